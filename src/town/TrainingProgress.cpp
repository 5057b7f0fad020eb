// The town view's drawing of troop work: training in the barracks (one countdown each),
// defence-weapon crafting in the battle workshop, and treatment, which every hospital shows
// from one countdown.
#include <string>
#include <vector>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "tables/enums/EffectEnums.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/UnitTable.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownData.h"
#include "town/TownWorkParts.h"
#include "ui/Animations.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::AllianceHelpType;
using nDataTables::BuildingState;
using nDataTables::BuildingType;
using nDataTables::UnitGroupType;

namespace {

constexpr std::string_view kCollectDefenseWeaponIcon = "UI/MyTown/Common/CollectDefenseWeaponIcon";

// The first table row with this type wins. A type without a row, including the 0 used for a
// training without a unit, yields UGT_None, and its name then goes into the template path.
UnitGroupType GroupOf(uint16_t unitType) {
  for (const auto& row : datatables::UnitTable()->Unit_Attribute) {
    if (static_cast<uint16_t>(row.UnitTypeName) == unitType) return row.UnitGroupTypeName;
  }
  return UnitGroupType::UGT_None;
}

constexpr int kTownLayer = 8;  // the "Town" layer of the town's models

// Sets the layer on the object itself and on its whole subtree as it is now. Children attached
// later are not covered, so call it once the model is complete.
void SetLayerRecursively(engine::Object& o, int layer) {
  o.SetLayer(layer);
  for (engine::Object* c : o.Children()) SetLayerRecursively(*c, layer);
}

// An empty string means either that no path data is loaded or that the type is not listed.
// DrawTrainingUnits treats both as having no model.
std::string UnitModelPath(uint16_t unitType) {
  const auto& paths = core::GameData::PathData();
  if (!paths) return {};
  for (const auto& row : paths->FieldUnitPathList) {
    if (static_cast<uint16_t>(row.type) == unitType) return row.path;
  }
  return {};
}

// The drilling or waiting soldiers over a barrack: one model per slot of the template.
void DrawTrainingUnits(MyTownUI& town, const pc::TownTrainingInfo& info,
                       ui::UnitAnimationType animation) {
  const uint16_t unitType = info.Unit ? info.Unit->Type : 0;
  const std::string path =
      base::Format("Town_Unit/Unit_Training_{0}", base::EnumName(GroupOf(unitType)));
  // A missing template is logged and ends the drawing here. Parts added before the call, such as
  // the gauge, stay.
  if (!widgets::ViewTemplates::Exists(path)) {
    core::Debug::Log(base::Format("Not Exist : {0}", path));
    return;
  }
  engine::Object* units = AddNamedPart(town, info.BuildingPos, path, "trainingUnit");
  if (!units) return;
  const std::string model = UnitModelPath(unitType);
  // Without a model the template part remains at the building with its slots unfilled.
  if (model.empty() || !widgets::ViewTemplates::Exists(model)) return;
  // The direct children of the template are the places to stand, so the template decides how many
  // soldiers appear. Each copy is attached below its slot, which leaves the list being walked
  // unchanged.
  for (engine::Object* slot : units->Children()) {
    engine::Object* copy = widgets::ViewTemplates::Instantiate(town.GetEngine(), model, slot);
    if (!copy) continue;
    if (auto* anim = copy->GetComponentInChildren<ui::UnitAnimation>(true)) {
      // Cleared before the animation starts, because training plays the Attack animation and would
      // otherwise use the effect.
      anim->fieldAtkEffect = nullptr;  // drilling spawns no attack effects
      anim->PlayUnitAnimation(animation);
    }
    SetLayerRecursively(*copy, kTownLayer);
  }
}

// The pointers refer to the live building records, and OnUpdateUnitTreatmentTimer writes a state
// through them. Without town info the list is empty, so the loops over it do nothing.
std::vector<pc::BuildingObj*> Hospitals() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->GetBuildingObjList(BuildingType::BT_Hospital) : std::vector<pc::BuildingObj*>{};
}

// The pointer is borrowed from the town info, so fetch it anew for each use instead of keeping it.
const pc::TownTreatmentInfo* Treatment() {
  const auto& t = core::GameData::MyTownInfo;
  if (!t || !t->MyTownTreatmentInfo_data) return nullptr;
  return t->MyTownTreatmentInfo_data->Info.get();
}

// An idle hospital counts too, because it takes part in a treatment as soon as one runs. Any other
// state, TreatmentInjuredDone for example, keeps the hospital out of the gauge drawing.
bool TreatsNow(const pc::BuildingObj& b) {
  return HasState(b, BuildingState::BuildingState_None) ||
         HasState(b, BuildingState::BuildingState_TreatmentInjured);
}

// The gauge and, while the alliance may be asked, the help icon of a treating hospital.
void AddTreatmentParts(MyTownUI& town, int pos, bool gauge) {
  // Callers pass false when the gauge already stands, so that only the help icon is looked after
  // and no second gauge is added.
  if (gauge)
    AddWorkGauge(town, pos, WorkGauge::Short, "upgradeGauge", town.GetBuildingObjAtPoint(pos));
  if (engine::Object* help = AddAllianceHelpIcon(town, pos, AllianceHelpType::ALHT_Treat, true)) {
    help->SetLocalPosition({0, -50, 0});
  }
}

}  // namespace

// The point comes from the building group and not from a building record, so callers that need the
// workshop itself look it up separately and test it for null.
int WorkshopPoint() { return GroupPoint(nDataTables::BuildingGroupType::BG_BattleWorkshop); }

// ---- Training ------------------------------------------------------------------------------

void MyTownUI::OnStartUnitTrainingTimer(const pc::TownTrainingInfo& info) {
  const int pos = info.BuildingPos;
  // The hub can start the same training again for a fresh view. Clearing first keeps a repeated
  // start from stacking a second gauge and a second squad.
  ClearBuildingParts(pos);
  // The part name is the link to OnUpdateUnitTrainingTimer, which finds the gauge by it; change
  // both together.
  AddWorkGauge(*this, pos, WorkGauge::Normal, "upgradeGauge", GetBuildingObjAtPoint(pos), &info);
  DrawTrainingUnits(*this, info, ui::UnitAnimationType::Attack);
}

// An empty result means that the building type has no collect icon, and the finish hook then
// leaves the icon out.
std::string_view MyTownUI::GetUnitTrainingIconObj(BuildingType buildingType) {
  switch (buildingType) {
    case BuildingType::BT_FootmanBarrack:
      return "UI/MyTown/Common/CollectUnitIcon_Footman";
    case BuildingType::BT_ArcheryBarrack:
      return "UI/MyTown/Common/CollectUnitIcon_Archery";
    case BuildingType::BT_RiderBarrack:
      return "UI/MyTown/Common/CollectUnitIcon_Rider";
    case BuildingType::BT_SiegeBarrack:
      return "UI/MyTown/Common/CollectUnitIcon_Siege";
    default:
      return {};
  }
}

void MyTownUI::OnUpdateUnitTrainingTimer(const pc::TownTrainingInfo& info, int64_t remain,
                                         float progress) {
  // Only the gauge is touched on an update. The soldiers from the start hook keep playing and are
  // not rebuilt.
  SetWorkGauge(FindBuildingParts(info.BuildingPos, "upgradeGauge"), progress, remain);
}

void MyTownUI::OnFinishUnitTrainingTimer(const pc::TownTrainingInfo& info) {
  const int pos = info.BuildingPos;
  // Removes the gauge and the drilling soldiers together, before the same squad is drawn again
  // standing idle.
  ClearBuildingParts(pos);
  DrawTrainingUnits(*this, info, ui::UnitAnimationType::Idle);
  const pc::BuildingObj* barrack = GetBuildingObjAtPoint(pos);
  const std::string_view icon =
      barrack ? GetUnitTrainingIconObj(static_cast<BuildingType>(barrack->Type))
              : std::string_view{};
  if (icon.empty()) return;
  if (engine::Object* collect = AddNamedPart(*this, pos, icon, "collectUnitIcon")) {
    // The tap can come after the view is gone, so the handler keeps a weak handle and resolves it
    // at the moment of the tap.
    auto self = WeakAs<MyTownUI>();
    SetPartTap(
        *collect,
        [self, pos] {
          // The tap selects the building and sends no request itself, unlike the crafting and
          // treatment icons.
          if (MyTownUI* v = self.Get()) v->SelectBuildPoint(pos);
        },
        true);
  }
}

void MyTownUI::OnCollectedUnitTrainining(const pc::RspCollectTrainedUnit_data& res) {
  // Clearing comes before the choice below, so the waiting squad and the icon go away whether or
  // not the reply names a unit.
  ClearBuildingParts(res.BuildingPos);
  // The new units walk out of the barrack; the walk-out redraws the point itself.
  if (res.TrainedUnit)
    MoveTraningUnit(res.BuildingPos, static_cast<nDataTables::UnitType>(res.TrainedUnit->Type));
  else
    SetBuildingAtPoint(res.BuildingPos);
}

void MyTownUI::OnCancelUnitTrainingTimer(const pc::TownTrainingInfo& info) {
  // The parts go first and the point is drawn afterwards, so that whatever the redraw adds is not
  // cleared again.
  ClearBuildingParts(info.BuildingPos);
  SetBuildingAtPoint(info.BuildingPos);
}

void FinishTrainingForGold(int pos) {
  // This only sends the request and closes the popups. The gauge stays until a finish hook clears
  // it.
  TownActions::Get().Request("ReqFinishTrainingInPos", pos);
  ui::UIManager::instance()->CloseAllPopup();
}

// Acts on the building held in curBuildingObjData, so that must be the barrack in question when
// this is called.
void MyTownUI::GoldCoinBoostUnitTraining() { FinishTrainingForGold(curBuildingObjData.Pos); }

// ---- Crafting ------------------------------------------------------------------------------

void MyTownUI::OnNotiBattleWorkShopCraftingStart() {
  const int pos = WorkshopPoint();
  ClearBuildingParts(pos);
  SetBuildingAtPoint(pos);
  // The gauge is added last, after both the clearing and the redraw, so neither of them can remove
  // it. The update hook finds it again by this name.
  AddWorkGauge(*this, pos, WorkGauge::Normal, "upgradeGauge", GetBuildingObjAtPoint(pos));
}

void MyTownUI::OnNotiBattleWorkShopCrafting(int64_t remain, float progress) {
  SetWorkGauge(FindBuildingParts(WorkshopPoint(), "upgradeGauge"), progress, remain);
}

void MyTownUI::OnNotiBattleWorkShopCraftDone() {
  const int pos = WorkshopPoint();
  ClearBuildingParts(pos);
  SetBuildingAtPoint(pos);
  const pc::BuildingObj* workshop = GetBuildingObjAtPoint(pos);
  // The building state is checked once more after the redraw, so the collect icon appears only
  // when the record itself says the craft is done.
  if (!workshop || !HasState(*workshop, BuildingState::BuildingState_CraftingDone)) return;
  if (engine::Object* collect =
          AddNamedPart(*this, pos, kCollectDefenseWeaponIcon, "collectDefenseWeaponIconObj")) {
    // The handler needs the position alone and goes through TownActions, so it holds no handle to
    // the view.
    SetPartTap(
        *collect, [pos] { TownActions::Get().Request("ReqCollectDefenseWeapon", pos); }, true);
  }
}

void MyTownUI::OnCollectedDefenseWeapon() {
  ClearBuildingParts(WorkshopPoint());
  // The clearing above works from the group's point, while the power gain needs the building
  // record and is left out without one.
  if (const pc::BuildingObj* w = GetBuildingObjByType(BuildingType::BT_BattleWorkshop)) {
    ShowPowerGain(*this, w->Pos);
  }
}

void MyTownUI::OnCancelCraftDefenseWeaponTimer() {
  if (const pc::BuildingObj* w = GetBuildingObjByType(BuildingType::BT_BattleWorkshop)) {
    // The position is copied first, so the record is not read again after the clearing and the
    // redraw.
    const int pos = w->Pos;
    ClearBuildingParts(pos);
    SetBuildingAtPoint(pos);
  }
}

void FinishCraftingForGold() {
  TownActions::Get().Request("ReqFinishCraftDefenseWeapon", WorkshopPoint());
}

void MyTownUI::GoldCoinBoostCraftDefenseWeapone() { FinishCraftingForGold(); }

// ---- Treatment -----------------------------------------------------------------------------

void MyTownUI::OnStartUnitTreatmentTimer() {
  for (pc::BuildingObj* h : Hospitals()) {
    // One treatment is shared by the whole town, so every hospital able to take part gets its own
    // gauge, and the others keep what they show.
    if (!TreatsNow(*h)) continue;
    ClearBuildingParts(h->Pos);
    AddTreatmentParts(*this, h->Pos, true);
  }
}

void MyTownUI::OnUpdateUnitTreatmentTimer(int64_t last, int64_t total, int64_t remain,
                                          float progress) {
  (void)last;
  (void)total;
  for (pc::BuildingObj* h : Hospitals()) {
    if (!TreatsNow(*h)) continue;
    // A hospital built while the treatment runs joins it.
    h->State = static_cast<uint16_t>(BuildingState::BuildingState_TreatmentInjured);
    // Suppose two hospitals treat and a third has just been built. The two find their gauges and
    // move them; the third finds none and gets a gauge with a help icon, whose progress is set
    // from the next update on.
    if (engine::Object* gauge = FindBuildingParts(h->Pos, "upgradeGauge")) {
      SetWorkGauge(gauge, progress, remain);
      // The help icon is handled on every update, since whether the alliance may be asked can
      // change while the gauge stands.
      AddTreatmentParts(*this, h->Pos, false);
    } else {
      AddTreatmentParts(*this, h->Pos, true);
    }
  }
}

void MyTownUI::OnFinishUnitTreatmentTimer() {
  for (pc::BuildingObj* h : Hospitals()) {
    // Relies on the done state being set before this hook runs; a hospital still marked as
    // treating would be passed over.
    if (!HasState(*h, BuildingState::BuildingState_TreatmentInjuredDone)) continue;
    const int pos = h->Pos;
    ClearBuildingParts(pos);
    SetBuildingAtPoint(pos);  // draws the treated-troop collect icon
  }
}

// The hub has already put the treating hospitals back to idle; their gauges and help icons go.
void MyTownUI::OnCancelUnitTreatmentTimer() {
  for (pc::BuildingObj* h : Hospitals()) {
    // State None does not tell a cancelled hospital from one that was idle all along, so both are
    // cleared and redrawn.
    if (!HasState(*h, BuildingState::BuildingState_None)) continue;
    ClearBuildingParts(h->Pos);
    SetBuildingAtPoint(h->Pos);
  }
}

void MyTownUI::OnCollectedTreatedTroop() {
  const std::vector<pc::BuildingObj*> hospitals = Hospitals();
  for (pc::BuildingObj* h : hospitals) {
    // Both states are accepted, so the redraw works whether or not the done state has already been
    // reset by the time of this call.
    if (!HasState(*h, BuildingState::BuildingState_None) &&
        !HasState(*h, BuildingState::BuildingState_TreatmentInjuredDone)) {
      continue;
    }
    const int pos = h->Pos;
    ClearBuildingParts(pos);
    SetBuildingAtPoint(pos);
  }
  // The gain is shown once for the whole collection, at the first hospital in the list, even if
  // the loop skipped that one. The test protects front() on an empty list.
  if (!hospitals.empty()) ShowPowerGain(*this, hospitals.front()->Pos);
}

void MyTownUI::OnUpdateMyWaitTreatmentTroop() {
  for (pc::BuildingObj* h : Hospitals()) SetTreatmentBuildingWaitEffect(*h);
}

void MyTownUI::SetTreatmentBuildingWaitEffect(const pc::BuildingObj& building) {
  // Hospitals that are treating, finished or otherwise busy are left alone, so callers may pass
  // any hospital.
  if (!HasState(building, BuildingState::BuildingState_None)) return;
  const pc::TownTreatmentInfo* treatment = Treatment();
  // Counts the entries of the waiting list. A missing link anywhere along the way counts as nobody
  // waiting.
  const size_t waiting = treatment && treatment->WaitingTroop && treatment->WaitingTroop->Units
                             ? treatment->WaitingTroop->Units->size()
                             : 0;
  const auto effect = nDataTables::DisplayEffect::DE_effect_Common_Hospital_00;
  // The effect drawn at the building serves as the record of what is shown, so no separate flag
  // has to be kept in step.
  const bool shown = FindBuildingParts(building.Pos, effect) != nullptr;
  // With 0 entries and the effect shown, the building is cleared; with 3 entries and no effect, it
  // is played. In the other two cases nothing happens, so repeated calls do not restart the
  // effect. The clearing takes all parts of the building, not just the effect.
  if (waiting == 0 && shown) {
    ClearBuildingParts(building.Pos);
  } else if (waiting > 0 && !shown) {
    PlayBuildingEffect(*this, building.Pos, effect);
  }
}

// The hospital's notices when it is drawn: the waiting effect, and the collect icon once the
// treatment is done.
void DrawHospitalParts(MyTownUI& town, int pos, const pc::BuildingObj& hospital) {
  // Runs before the state check because an idle hospital needs it even when there is no treatment
  // at all.
  town.SetTreatmentBuildingWaitEffect(hospital);
  const pc::TownTreatmentInfo* treatment = Treatment();
  if (!treatment ||
      treatment->State !=
          static_cast<uint16_t>(nDataTables::TownUnitTreatmentWorkState::TUTWS_TreatmentDone)) {
    return;
  }
  // Removes the waiting effect that may just have been added above, leaving the collect icon alone
  // on the building.
  town.ClearBuildingParts(pos);
  if (engine::Object* collect =
          AddNamedPart(town, pos, "UI/MyTown/Common/CollectTreatIcon", "collectUnitIcon")) {
    collect->SetLocalPosition({0, -50, 0});
    SetPartTap(
        *collect, [pos] { TownActions::Get().Request("ReqCollectTreatedTroop", pos); }, false);
  }
}

}  // namespace town
