/*
 * Draws the drill ground overview from the town's current data. Start leads through Init and
 * InitUI to three fills: the summary figures, the preset buttons and the list of troop groups. An
 * observer on the same object repeats the figures, and for unit changes the list too. The list
 * fill groups the units by age, lets each group widget sort its own part and make the icons, and
 * then flattens the sorted groups into the order the unit information pages through. Icon clicks
 * travel back up through a callback that holds the screen weakly.
 */
#include "town/troops/DrillGroundInfoUI.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/FieldCommands.h"
#include "rules/town/Capacities.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "rules/town/ResourceRules.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/UnitTable.h"
#include "town/troops/ScreenBinding.h"
#include "town/troops/TroopPopupsOpen.h"
#include "town/troops/TroopState.h"
#include "ui/UIText.h"
#include "widgets/Label.h"

namespace town {

namespace {

namespace pc = packet_client2continent;
using nDataTables::AgeType;
using nDataTables::MarchPresetType;
using nDataTables::UnitType;
using ui::LocalFormat;
using ui::LocalText;

const nDataTables::cUnitTable& Units() { return *datatables::UnitTable(); }

// A type with no line-up row gets slot 0 and so sorts ahead of the types whose slot is positive.
int LineUpSlot(uint16_t type) {
  for (const auto& r : Units().UnitLineUp)
    if (r.UnitTypeName == static_cast<UnitType>(type)) return r.UnitLineUp;
  return 0;
}

// Unit changes alter both the figures and the groups, so both are redrawn; buff and effect changes
// redraw the labels alone and leave the icons in place.
class DrillGroundObserver : public ScreenObserver<DrillGroundInfoUI> {
 public:
  void OnUpdateTownUnit() override {
    With([](DrillGroundInfoUI& s) {
      s.SetInfoLabel();
      s.SetUnitList();
    });
  }
  void OnChangeBuffInfo() override {
    With([](DrillGroundInfoUI& s) { s.SetInfoLabel(); });
  }
  void OnChangeEffect() override {
    With([](DrillGroundInfoUI& s) { s.SetInfoLabel(); });
  }
};

void Clear(engine::Object& parent) {
  // The child list is copied before anything is destroyed, so the loop does not depend on how
  // Destroy changes the parent's own list.
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* o : old) parent.GetEngine().Destroy(o);
}

}  // namespace

// Searches the groups made so far for each unit's age. Units of the ages Middle, Bronze, Middle
// give two groups: Middle with two units, then Bronze with one.
AgeUnits GroupUnitsByAge(const std::vector<pc::UnitObj>& units) {
  AgeUnits out;
  for (const pc::UnitObj& u : units) {
    const auto* attr = Units().FindUnitAttribute(static_cast<UnitType>(u.Type));
    // A unit without an attribute row counts as tier 0, which has no age, so the next line drops
    // it.
    const AgeType age = troops::AgeOfTier(attr ? attr->UnitTier : 0);
    if (age == AgeType::AT_None) continue;
    auto it = std::find_if(out.begin(), out.end(), [&](const auto& e) { return e.first == age; });
    if (it == out.end()) {
      out.push_back({age, {}});
      // push_back may move the vector's storage, so the iterator is taken again rather than kept
      // from the search.
      it = out.end() - 1;
    }
    it->second.push_back(u);
  }
  return out;
}

void DrillGroundUnitIcon::Awake() {
  View::Awake();
  // The click handler holds the icon weakly, because a refill of the list destroys the icons; a
  // click that comes later finds no icon and does nothing.
  auto weak = WeakAs<DrillGroundUnitIcon>();
  widgets::EventDelegate::Set(Button->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectIconBtn();
  });
}

void DrillGroundUnitIcon::SetData(const pc::UnitObj& data, std::function<void(UnitType)> cb) {
  curUnitObjData = data;
  onClickUnitInfoCB = std::move(cb);
  const auto type = static_cast<UnitType>(data.Type);
  // A type without a display row leaves the sprite as it was; the count and tier are still
  // written.
  if (const auto* d = Units().FindUnitDisplay(type)) Sprite->SetSpriteName(d->UnitImage_File);
  CountLabel->SetText(base::Format("{0:n0}", data.Count));
  const auto* attr = Units().FindUnitAttribute(type);
  TierLabel->SetText(std::to_string(attr ? attr->UnitTier : 0));
}

void DrillGroundUnitIcon::SelectIconBtn() {
  if (onClickUnitInfoCB) onClickUnitInfoCB(static_cast<UnitType>(curUnitObjData.Type));
}

void DrillGroundUnitGroup::SetData(AgeType age, std::vector<pc::UnitObj>& group,
                                   std::function<void(UnitType)> cb) {
  ageType = age;
  // Units that share a slot keep the order they came in. The caller's list is sorted too, and
  // SetUnitList relies on that when it builds the paging order.
  std::stable_sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
    return LineUpSlot(a.Type) < LineUpSlot(b.Type);
  });
  curGroup = group;
  int32_t total = 0;
  for (const auto& u : group) total += u.Count;
  TotalLabel->SetText(LocalFormat("String_UI_DrillGround", 20006, total));
  for (const auto& u : group) {
    // Icons are added without removing earlier ones, so SetData is meant for a fresh group;
    // SetUnitList makes a new group object for each fill.
    engine::Object* o = Grid->GetObject().CreateChild(
        std::string(base::EnumNameView(static_cast<UnitType>(u.Type))));
    o->AddComponent<DrillGroundUnitIcon>()->SetData(u, cb);
  }
  // The last branch takes whatever is not one of the three named ages, so a further age would
  // share text 20005 until it gets a branch of its own.
  const int key = age == AgeType::AT_Bronze    ? 20002
                  : age == AgeType::AT_Ancient ? 20003
                  : age == AgeType::AT_Middle  ? 20004
                                               : 20005;
  AgeLabel->SetText(LocalText("String_UI_DrillGround", key));
  Grid->Reposition();
}

namespace {
// A grid the template does not arrange itself sets its icons out in rows of five.
void IconRows(widgets::Part<widgets::UIGrid>& grid) {
  if (!grid.Synthesized()) return;
  // Five cells of 130 make a row 650 wide; a sixth icon starts the second row.
  grid->maxPerLine = 5;
  grid->cellWidth = 130;
  grid->cellHeight = 130;
}
}  // namespace

void DrillGroundUnitGroup::Awake() {
  View::Awake();
  IconRows(Grid);
}

void DrillGroundDefenseWeaponGroup::Awake() {
  View::Awake();
  IconRows(Grid);
}

void DrillGroundDefenseWeaponIcon::Awake() {
  View::Awake();
  auto weak = WeakAs<DrillGroundDefenseWeaponIcon>();
  widgets::EventDelegate::Set(Button->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectIconBtn();
  });
}

void DrillGroundDefenseWeaponIcon::SetData(const pc::DefenseWeaponObj& data) {
  curDefenseWeapon = data;
  // The loop runs to the end of the table, so if a type had two rows the later image would stay.
  for (const auto& r : datatables::DefenseWeaponTable()->DefenseWeaponLineUp)
    if (static_cast<uint16_t>(r.DefenseWeaponType) == data.Type)
      Sprite->SetSpriteName(r.DefenseWeaponImage_File);
  CountLabel->SetText(std::to_string(data.Count));
}

void DrillGroundDefenseWeaponIcon::SelectIconBtn() {
  // The first row of the type is opened; a weapon with no row in the table opens nothing.
  for (const auto& r : datatables::DefenseWeaponTable()->DefenseWeaponLineUp)
    if (static_cast<uint16_t>(r.DefenseWeaponType) == curDefenseWeapon.Type)
      return OpenDefenseWeaponInfo(r);
}

void DrillGroundDefenseWeaponGroup::SetData() {
  // Starts from zero so that the total covers this fill alone. With no weapons owned the group
  // still shows its title and a total of 0.
  totalCount = 0;
  for (const pc::DefenseWeaponObj& w : troops::OwnedDefenseWeapons()) {
    engine::Object* o = Grid->GetObject().CreateChild(std::to_string(w.Type));
    o->AddComponent<DrillGroundDefenseWeaponIcon>()->SetData(w);
    totalCount += w.Count;
  }
  GroupLabel->SetText(LocalText("String_UI_DrillGround", 20025));
  TotalLabel->SetText(LocalFormat("String_UI_DrillGround", 20006, totalCount));
  Grid->Reposition();
}

void DrillGroundInfoUI::Awake() {
  PopupController::Awake();
  // Layouts the template does not give: the groups one under the other, the presets in a row.
  if (Table.Synthesized()) Table->columns = 1;
  if (PresetGrid.Synthesized()) PresetGrid->cellWidth = 220;
  // One observer per object is enough; a second would redraw the screen twice for the same change.
  if (!GetObject().GetComponent<DrillGroundObserver>())
    GetObject().AddComponent<DrillGroundObserver>();
  auto weak = WeakAs<DrillGroundInfoUI>();
  widgets::EventDelegate::Set(BackButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickCloseButton();
  });
}

void DrillGroundInfoUI::Start() {
  PopupController::Start();
  Init();
}

void DrillGroundInfoUI::Init() { InitUI(); }

void DrillGroundInfoUI::InitUI() {
  SetInfoLabel();
  SetPresetButton();
  SetUnitList();
}

void DrillGroundInfoUI::SetInfoLabel() {
  // Before the town's data exists the troop, march and wounded counts read 0, while the limits
  // still come from the rules.
  const auto& town = core::GameData::MyTownInfo;
  const int64_t troops = town ? town->GetTotalIncludePowerUnitCount(UnitType::UT_None) : 0;
  TroopLabel->SetText(base::Format("{0}/{1}", troops, rules::GameUtils::GetMaxUnitCount()));
  FoodLabel->SetText(
      base::Format("{0}/h", base::Format("{0:##,0}", rules::GameUtils::GetTroopConsumeFood())));
  // Both the march record and the list inside it may be absent, and either case counts as no
  // marches.
  size_t marches = 0;
  if (town && town->MyMarchList_data && town->MyMarchList_data->SingleInfoList)
    marches = town->MyMarchList_data->SingleInfoList->size();
  MarchLabel->SetText(
      base::Format("{0}/{1}", static_cast<int64_t>(marches), rules::GameUtils::GetTroopMaxSlot()));
  const int64_t wounded = town ? town->GetTotalInjuredUnitCount(UnitType::UT_None) : 0;
  WoundedLabel->SetText(
      base::Format("{0}/{1}", wounded, rules::GameUtils::GetMaxInjuredUnitCount()));
  int64_t weapons = 0;
  // Summed from the owned weapons, not read from the weapon group, because InitUI fills the labels
  // before SetUnitList creates that group.
  for (const auto& w : troops::OwnedDefenseWeapons()) weapons += w.Count;
  WeaponLabel->SetText(
      base::Format("{0}/{1}", weapons, rules::GameUtils::GetMaxDefenseWeaponCount()));
}

void DrillGroundInfoUI::SetPresetButton() {
  Clear(PresetGrid->GetObject());
  auto weak = WeakAs<DrillGroundInfoUI>();
  const std::pair<MarchPresetType, int> presets[] = {{MarchPresetType::MPT_First, 20030},
                                                     {MarchPresetType::MPT_Second, 20031},
                                                     {MarchPresetType::MPT_Third, 20032}};
  for (const auto& [type, key] : presets) {
    engine::Object* o = PresetGrid->GetObject().CreateChild(std::to_string(static_cast<int>(type)));
    auto* button = o->AddComponent<widgets::UIButton>();
    widgets::FindOrCreatePath(*o, "Label")
        ->AddComponent<widgets::UILabel>()
        ->SetText(LocalText("String_UI_DrillGround", key));
    // The handler keeps its own copy of the preset type, since the loop's variable is gone by the
    // time of a click.
    widgets::EventDelegate::Set(button->onClick, [weak, type = type] {
      if (auto* self = weak.Get()) self->OnClickPresetIcon(type);
    });
  }
  // Next frame, once the buttons of the last fill are gone.
  PresetGrid->repositionNow = true;
}

void DrillGroundInfoUI::SetUnitList() {
  Clear(Table->GetObject());
  drillGroundUnitGroup = GroupUnitsByAge(troops::TroopsInTown());
  auto weak = WeakAs<DrillGroundInfoUI>();
  const auto info = [weak](UnitType type) {
    if (auto* self = weak.Get()) self->OnClickUnitInfo(type);
  };
  // Counts down from the highest age value to 1 to draw the newest age first, and skips ages with
  // no troops in town.
  for (int age = static_cast<int>(AgeType::AT_Renaissance); age >= 1; --age) {
    auto it = std::find_if(drillGroundUnitGroup.begin(), drillGroundUnitGroup.end(),
                           [&](const auto& e) { return static_cast<int>(e.first) == age; });
    if (it == drillGroundUnitGroup.end()) continue;
    engine::Object* o = Table->GetObject().CreateChild(std::string(base::EnumNameView(it->first)));
    o->AddComponent<DrillGroundUnitGroup>()->SetData(it->first, it->second, info);
  }
  // Created after the age loop, which puts the weapons at the bottom of the one-column table.
  Table->GetObject()
      .CreateChild("DefenseWeapons")
      ->AddComponent<DrillGroundDefenseWeaponGroup>()
      ->SetData();
  // The old groups were cleared in this same call, so the layout waits for the next frame as it
  // does for the preset buttons.
  Table->repositionNow = true;
  // Paging follows the order in which the ages were first met, not the drawn order.
  displayUnitTypeList.clear();
  // Has to follow the drawing loop: each group's SetData has by now sorted its units in place, so
  // within an age the pages match the icons.
  for (const auto& [age, units] : drillGroundUnitGroup)
    for (const auto& u : units) displayUnitTypeList.push_back(static_cast<UnitType>(u.Type));
}

void DrillGroundInfoUI::OnClickPresetIcon(MarchPresetType type) { OpenPresetEditor(type); }

void DrillGroundInfoUI::OnClickUnitInfo(UnitType unitType) {
  OpenUnitInfo(displayUnitTypeList, unitType, UnitInfoPopupType::DrillGround);
}

void DrillGroundInfoUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

}  // namespace town
