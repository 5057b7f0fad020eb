/*
 * Shows one alliance building in full and keeps it current. A record arrives through SetQueuedArgs
 * or a hub reply, a SetInfo overload copies it into common fields, and Finish rebuilds the labels,
 * rows and buttons from those. Update then moves the progress and durability between records by
 * server time, and feeds the work boost popup while it is open. A viewport notification looks the
 * building up again by position and either refreshes it or closes the popup. Kind() picks the
 * branch nearly everywhere, so a new kind of building has to be handled in each switch.
 */
#include "alliance/territory/TerritoryDetailInfoPopup.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceScreenKit.h"
#include "alliance/territory/StayTroopPopup.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "engine/Engine.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "routine/march/HubFieldViewport.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/WonderRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/UnitRules.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MarchSupport.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceBuildingTable.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using territory::TerritoryKind;

namespace {

constexpr float kTerritoryMarchRowHeight = 110;

// Passes game notifications to the popup on the same engine object, looking it up each time so
// that no stale pointer is kept.
class TerritoryDetailObserver : public core::GameNotification {
 public:
  void OnFieldViewport() override {
    if (auto* p = GetObject().GetComponent<AllianceTerritoryDetailInfoPopup>())
      p->OnFieldViewport();
  }
  void OnTransferOccpier() override {
    if (auto* p = GetObject().GetComponent<AllianceTerritoryDetailInfoPopup>())
      p->OnTransferOccpier();
  }
  void OnRecallSingleMarch(const std::string& marchUUID) override {
    if (auto* p = GetObject().GetComponent<AllianceTerritoryDetailInfoPopup>())
      p->OnRecallSingleMarch(marchUUID);
  }
};

std::string TerritoryAllianceText(int key) { return rules::LocalText("String_UI_Alliance", key); }

const std::string& TerritoryStr(const std::optional<std::string>& s) {
  static const std::string empty;
  return s ? *s : empty;
}

// Compares the first two numbers only. A position that is absent or shorter than two matches
// nothing, not even another empty one.
bool TerritorySamePos(const std::optional<std::vector<int32_t>>& a, const std::vector<int32_t>& b) {
  return a && a->size() >= 2 && b.size() >= 2 && (*a)[0] == b[0] && (*a)[1] == b[1];
}

// The viewport's short record of a kind at `pos`, or null.
template <class T>
const T* TerritoryAt(const std::optional<std::vector<T>>& list, const std::vector<int32_t>& pos) {
  // The result points into the caller's list, so it must be used before the viewport data is
  // replaced. The first record at the position wins.
  if (!list) return nullptr;
  for (const auto& r : *list)
    if (TerritorySamePos(r.Pos, pos)) return &r;
  return nullptr;
}

std::string TerritoryDurabilityText(float d, float max) {
  return rules::LocalText("String_UI_Alliance", 10067, GU::GetNumberString(d, 3, true),
                          GU::GetNumberString(max, 3, true));
}

}  // namespace

void AllianceTerritoryDetailInfoPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<TerritoryDetailObserver>())
    GetObject().AddComponent<TerritoryDetailObserver>();
  OnClick(backButton.Get(), static_cast<PopupController*>(this),
          &PopupController::OnClickBackButton);
  OnClick(closeAllButton.Get(), this, &AllianceTerritoryDetailInfoPopup::OnCloseAllPopup);
  OnClick(accButton.Get(), this, &AllianceTerritoryDetailInfoPopup::OnAccButton);
  OnClick(demolishButton.Get(), this, &AllianceTerritoryDetailInfoPopup::OnDemolish);
  OnClick(transferButton.Get(), this, &AllianceTerritoryDetailInfoPopup::OnTransfer);
  // The row objects hidden here are templates. NewRow copies them and switches each copy on, so
  // the templates themselves stay out of sight.
  progressUI->GetObject().SetActive(false);
  Show(NoListLabelObj.Get(), false);
  Show(allianceTerritoryDetailInfoListObj.Get(), false);
  Show(allianceTerritoryDetailDepotInfoListObj.Get(), false);
}

void AllianceTerritoryDetailInfoPopup::OnDestroy() {
  // The boost popup lives on the work figures this popup reports each frame, so the hub is told
  // when they end.
  PopupController::OnDestroy();
  if (auto* hub = routine::Hub<routine::HubAllianceTerritory>())
    hub->NotifyFinishAllianceBuildingForBoostPopup();
}

void AllianceTerritoryDetailInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // Only the first argument is read, and its stored type alone decides which SetInfo runs.
  if (args.empty()) return;
  const std::any& a = args[0];
  // The argument is a typed null pointer used just to name T; it is never dereferenced. any_cast
  // matches the exact type, so each record is tried both as a shared pointer and as a plain value.
  // An empty shared pointer still counts as a match, which ends the search without setting
  // anything.
  auto take = [&](auto* tag) -> bool {
    using T = std::remove_pointer_t<decltype(tag)>;
    if (const auto* p = std::any_cast<std::shared_ptr<T>>(&a)) {
      if (*p) SetInfo(**p);
      return true;
    }
    if (const auto* r = std::any_cast<T>(&a)) {
      SetInfo(*r);
      return true;
    }
    return false;
  };
  // The chain stops at the first type that fits, and its result is dropped. An argument of another
  // type changes nothing.
  take(static_cast<pc::FieldAllianceFortressDetailInfo*>(nullptr)) ||
      take(static_cast<pc::FieldAllianceFortressShortInfo*>(nullptr)) ||
      take(static_cast<pc::FieldAllianceWonderDetailInfo*>(nullptr)) ||
      take(static_cast<pc::FieldAllianceWonderShortInfo*>(nullptr)) ||
      take(static_cast<pc::FieldAllianceFarmDetailInfo*>(nullptr)) ||
      take(static_cast<pc::FieldAllianceDepotDetailInfo*>(nullptr)) ||
      take(static_cast<pc::FieldAllianceMonsterDetailInfo*>(nullptr));
}

// ---- Set-up ----

void AllianceTerritoryDetailInfoPopup::Copy(uint8_t lv, uint16_t type,
                                            const std::optional<std::vector<int32_t>>& position,
                                            float remainWork, int64_t start, int64_t end, float wps,
                                            const std::optional<std::string>& occupierNickname) {
  // Name and icon are derived from the kind, so a caller wanting another icon must set it after
  // this call, as the farm does. Durability is not set here: it comes from CopyHeld or from
  // SetWorkValue.
  level = lv;
  fieldObjType = static_cast<FieldObjType>(type);
  pos = position.value_or(std::vector<int32_t>{});
  work.remainWorkAmount = remainWork;
  work.currentStateStartTick = start;
  work.currentStateEndTick = end;
  work.currentWorkerWps = wps;
  leaderNickname = TerritoryStr(occupierNickname);
  buildingName = GU::GetFieldObjectName(fieldObjType);
  iconName = GU::GetAllianceBuildingSpriteName(fieldObjType);
}

// For fortresses and wonders, whose records carry their own durability and leader buff. The
// occupier id and the marches are passed separately because the detail and short records name the
// id differently and the short ones come without marches. A missing buff is reset to an empty one,
// so that of an earlier record does not linger.
template <class R>
void AllianceTerritoryDetailInfoPopup::CopyHeld(
    const R& info, const std::optional<std::string>& occupierId,
    const std::vector<pc::OccupyingMarchInfo>& marches) {
  Copy(info.Level, info.Type, info.Pos, info.RemainWorkAmount, info.CurrentStateStartTick,
       info.CurrentStateEndTick, info.CurrentWorkerWps, info.OccupierLordNickname);
  occupierLordUUID = TerritoryStr(occupierId);
  occupyingMarchInfoList = marches;
  work.curDurability = info.Durability;
  leaderBuffInfo = info.LeaderBuffInfo ? *info.LeaderBuffInfo : pc::LeaderBuffInfo{};
}

void AllianceTerritoryDetailInfoPopup::SetInfo(const pc::FieldAllianceWonderDetailInfo& info) {
  // Hub replies can arrive late, so each overload gives up once the popup is destroyed.
  if (IsDestroyed()) return;
  wonderDetail = std::make_shared<pc::FieldAllianceWonderDetailInfo>(info);
  // One form replaces the other. SetIsOwner looks at the short record first, so a leftover one
  // would win over the newer detail.
  wonderShort.reset();
  CopyHeld(info, info.OccupierLord,
           info.OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{}));
  wonderType = info.StateType;
  Finish();
}

void AllianceTerritoryDetailInfoPopup::SetInfo(const pc::FieldAllianceWonderShortInfo& info) {
  if (IsDestroyed()) return;
  wonderShort = std::make_shared<pc::FieldAllianceWonderShortInfo>(info);
  wonderDetail.reset();
  // The empty list also clears marches left from an earlier detail record.
  CopyHeld(info, info.OccupierLordUUID, {});
  wonderType = info.StateType;
  Finish();
}

void AllianceTerritoryDetailInfoPopup::SetInfo(const pc::FieldAllianceFortressDetailInfo& info) {
  if (IsDestroyed()) return;
  alFortressDetail = std::make_shared<pc::FieldAllianceFortressDetailInfo>(info);
  alFortressShort.reset();
  CopyHeld(info, info.OccupierLord,
           info.OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{}));
  fortressStateType = info.FortressStateType;
  Finish();
}

void AllianceTerritoryDetailInfoPopup::SetInfo(const pc::FieldAllianceFortressShortInfo& info) {
  if (IsDestroyed()) return;
  alFortressShort = std::make_shared<pc::FieldAllianceFortressShortInfo>(info);
  alFortressDetail.reset();
  CopyHeld(info, info.OccupierLordUUID, {});
  fortressStateType = info.FortressStateType;
  progressUI->GetObject().SetActive(false);
  Finish();
}

void AllianceTerritoryDetailInfoPopup::SetInfo(const pc::FieldAllianceMonsterDetailInfo& info) {
  if (IsDestroyed()) return;
  alMonstDetail = std::make_shared<pc::FieldAllianceMonsterDetailInfo>(info);
  Copy(info.Level, static_cast<uint16_t>(FieldObjType::FO_AllianceMonster1), info.Pos,
       info.RemainWorkAmount, info.CurrentStateStartTick, info.CurrentStateEndTick,
       info.CurrentWorkerWps, info.OccupierLordNickname);
  // Both fields get the state: OwnState reads the one that belongs to the kind, while StateText
  // and UpdateProgress read fortressStateType for this kind too. Farm and depot do the same, and
  // setting only one would let the label and the buttons disagree.
  fortressStateType = monsterStateType = info.StateType;
  occupierLordUUID = TerritoryStr(info.OccupierLord);
  occupyingMarchInfoList =
      info.OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{});
  progressUI->GetObject().SetActive(false);
  Show(NoListLabelObj.Get(), false);
  Finish();
}

void AllianceTerritoryDetailInfoPopup::SetInfo(const pc::FieldAllianceFarmDetailInfo& info) {
  if (IsDestroyed()) return;
  alFarmDetail = std::make_shared<pc::FieldAllianceFarmDetailInfo>(info);
  allianceFarm_Attribute.reset();
  // A record whose gathering is still over (a server a moment behind) keeps the pause.
  const int64_t end = info.MyFarmingInfo ? info.MyFarmingInfo->EndTick : 0;
  // With the server at tick 1000, an end of 0 or 1001 calls Replaced, while 1000 counts as over
  // and does not.
  if (end == 0 || end > GU::CurrentServerTick()) farmReset_.Replaced();
  Copy(info.Level, static_cast<uint16_t>(FieldObjType::FO_AllianceFarm1), info.Pos,
       info.RemainWorkAmount, info.CurrentStateStartTick, info.CurrentStateEndTick,
       info.CurrentWorkerWps, info.OccupierLordNickname);
  fortressStateType = farmStateType = info.FarmStateType;
  occupierLordUUID = TerritoryStr(info.OccupierLord);
  occupyingMarchInfoList =
      info.OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{});
  // Runs after Copy, which has just set the icon of the building kind. A table row for the
  // resource replaces it; without one the building's icon stays and the attribute stays empty from
  // the reset above.
  const auto resource = static_cast<nDataTables::StackableType>(info.ResourceType);
  for (const auto& row : datatables::AllianceBuildingTable()->AllianceFarm_Attribute)
    if (row.StackableType == resource) {
      iconName = row.IconName;
      allianceFarm_Attribute = row;
      break;
    }
  progressUI->GetObject().SetActive(false);
  Show(NoListLabelObj.Get(), false);
  Finish();
}

void AllianceTerritoryDetailInfoPopup::SetInfo(const pc::FieldAllianceDepotDetailInfo& info) {
  if (IsDestroyed()) return;
  depotDetail = std::make_shared<pc::FieldAllianceDepotDetailInfo>(info);
  Copy(info.Level, static_cast<uint16_t>(FieldObjType::FO_AllianceDepot), info.Pos,
       info.RemainWorkAmount, info.CurrentStateStartTick, info.CurrentStateEndTick,
       info.CurrentWorkerWps, info.OccupierLordNickname);
  fortressStateType = depotStateType = info.DepotStateType;
  occupierLordUUID = TerritoryStr(info.OccupierLord);
  occupyingMarchInfoList =
      info.OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{});
  progressUI->GetObject().SetActive(false);
  Show(NoListLabelObj.Get(), false);
  Finish();
}

// The order matters. SetWorkValue needs the kind and level from Copy and supplies the maxima that
// later labels print. SetIsOwner comes before the steps that read IsOwner, such as the troop
// panel, the speed-up button and the demolish button. The list is laid out before SetAdviceList,
// which may override the empty-list label that SetList has set.
void AllianceTerritoryDetailInfoPopup::Finish() {
  SetWorkValue();
  SetIsOwner();
  const TerritoryKind kind = Kind();
  if (kind == TerritoryKind::Fortress || kind == TerritoryKind::Wonder ||
      kind == TerritoryKind::Monster)
    SetActiveInfo();
  SetPopup();
  if (kind == TerritoryKind::Depot) {
    SetListForDepot();
    SetDepot();
  } else {
    SetList();
    if (kind == TerritoryKind::Farm) SetFarm();
  }
  SetDurabilityAndTroopCount();
  SetDemolishButton();
  SetHelpLabel();
  UpdateProgress();
  // SetAdviceList hides the support entry before it looks at the kind, so running it for a depot
  // would blank an entry that the depot's own set-up uses.
  if (kind != TerritoryKind::Depot) SetAdviceList();
  SetTransfer();
}

// Finds the table row for this kind and level. Without a row both maxima become 0, so figures from
// a previous building or level are not carried over.
void AllianceTerritoryDetailInfoPopup::SetWorkValue() {
  const nDataTables::cAllianceBuilding_RequirementsPerLevel* row = nullptr;
  for (const auto& r : datatables::AllianceBuildingTable()->AllianceBuilding_RequirementsPerLevel)
    if (r.FieldObjType == fieldObjType && r.AllianceBuildingLevel == level) {
      row = &r;
      break;
    }
  allianceBuilding_RequirementsPerLevel.reset();
  if (row) allianceBuilding_RequirementsPerLevel = *row;
  work.maxDurability = row ? row->Durability : 0.f;
  work.maxWorkAmount = row ? row->WorkAmount : 0.f;
  // The level's row as it stands: its work to reach the level over its durability, the same
  // ratio the work left is turned into durability with below.
  work.workAmountPerDurability =
      territory::TerritoryWorkPerDurability(work.maxWorkAmount, work.maxDurability);
  const TerritoryKind kind = Kind();
  // Fortress and wonder records bring their durability, already stored by CopyHeld, and deriving
  // it here would overwrite it. The other kinds get theirs from the work still left.
  if (kind != TerritoryKind::Fortress && kind != TerritoryKind::Wonder)
    work.curDurability = territory::TerritoryDurabilityFromWork(
        work.maxWorkAmount, work.remainWorkAmount, work.workAmountPerDurability);
}

// IsOwner is the wider test and also weighs the occupier's alliance and lord, while IsOnlyOwner
// asks just whether the owning alliance is the player's. The first opens the panels and buttons,
// the second the forced return in the rows. A kind that matches no building leaves both flags as
// they were.
void AllianceTerritoryDetailInfoPopup::SetIsOwner() {
  switch (Kind()) {
    case TerritoryKind::Fortress:
      if (alFortressShort) {
        IsOwner = GU::CheckAlBuildingIsMyAl(TerritoryStr(alFortressShort->OwnerAllianceUUID),
                                            TerritoryStr(alFortressShort->OccupierAllianceUUID),
                                            TerritoryStr(alFortressShort->OccupierLordUUID));
        IsOnlyOwner = GU::CheckMyAlliance(TerritoryStr(alFortressShort->OwnerAllianceUUID));
      } else if (alFortressDetail) {
        // OnFieldViewport requests the detail only after the three-id check has passed, so holding
        // a detail is taken as proof of access here. The owning alliance is still compared, since
        // an occupier need not be the owner.
        IsOwner = true;
        IsOnlyOwner = GU::CheckMyAlliance(TerritoryStr(alFortressDetail->OwnerAllianceUUID));
      } else {
        core::Debug::Log("AllianceFortress ???");
      }
      break;
    case TerritoryKind::Wonder:
      if (wonderShort) {
        IsOwner = GU::CheckAlBuildingIsMyAl(TerritoryStr(wonderShort->OwnerAllianceUUID),
                                            TerritoryStr(wonderShort->OccupierAllianceUUID),
                                            TerritoryStr(wonderShort->OccupierLordUUID));
        IsOnlyOwner = GU::CheckMyAlliance(TerritoryStr(wonderShort->OwnerAllianceUUID));
      } else if (wonderDetail) {
        IsOwner = true;
        IsOnlyOwner = GU::CheckMyAlliance(TerritoryStr(wonderDetail->OwnerAllianceUUID));
      } else {
        core::Debug::Log("FieldTypeWonder ???");
      }
      break;
    case TerritoryKind::Farm:
    case TerritoryKind::Depot:
    case TerritoryKind::Monster:
      IsOwner = IsOnlyOwner = true;
      break;
    case TerritoryKind::Other:
      break;
  }
}

// Switches off the panels of other kinds, which an earlier record may have left on, before showing
// the building panel. Needs SetIsOwner to have run, as the troop panel follows IsOwner.
void AllianceTerritoryDetailInfoPopup::SetActiveInfo() {
  Show(buildingInfo.Get(), false);
  Show(farmInfo.Get(), false);
  Show(depotInfo.Get(), false);
  Show(buildingInfo.Get(), true);
  Show(troopInfo.Get(), IsOwner);
}

// Answers with the field of the current kind, and with 0 for a kind that is no territory building.
// The state fields share numeric values such as Building, which is why callers can compare the
// result with the common constants.
uint16_t AllianceTerritoryDetailInfoPopup::OwnState() const {
  switch (Kind()) {
    case TerritoryKind::Farm:
      return farmStateType;
    case TerritoryKind::Wonder:
      return wonderType;
    case TerritoryKind::Fortress:
      return fortressStateType;
    case TerritoryKind::Depot:
      return depotStateType;
    case TerritoryKind::Monster:
      return monsterStateType;
    case TerritoryKind::Other:
      break;
  }
  return 0;
}

std::string AllianceTerritoryDetailInfoPopup::StateText() const {
  switch (Kind()) {
    case TerritoryKind::Farm:
      // The farm's text also depends on the resource, passed as 0 when there is no detail. The
      // state is the copy that the farm's SetInfo put into fortressStateType.
      return GU::GetAllianceBuildingStateText(
          fieldObjType, fortressStateType,
          static_cast<nDataTables::StackableType>(alFarmDetail ? alFarmDetail->ResourceType : 0));
    case TerritoryKind::Wonder:
      return GU::GetWonderStateString(
          static_cast<nDataTables::WonderFieldObjStateType>(wonderType));
    case TerritoryKind::Fortress:
    case TerritoryKind::Depot:
    case TerritoryKind::Monster:
      return GU::GetAllianceBuildingStateText(fieldObjType, fortressStateType);
    case TerritoryKind::Other:
      break;
  }
  return {};
}

// Says whether the work can be sped up with an item. The first table row for the kind decides, and
// a kind without a row cannot. A fortress under construction whose row has AccItemAble 1 passes if
// IsOwner holds; a farm carrying the Repairing value is turned away before the table is read.
bool AllianceTerritoryDetailInfoPopup::CheckUseableAcc(uint16_t state) const {
  if (state != territory::kTerritoryStateBuilding && state != territory::kTerritoryStateRepairing)
    return false;
  // Farm, depot and monster have no Repairing member: their 6 is not a state.
  const TerritoryKind kind = Kind();
  if (state == territory::kTerritoryStateRepairing && kind != TerritoryKind::Fortress &&
      kind != TerritoryKind::Wonder)
    return false;
  bool able = false;
  for (const auto& r : datatables::AllianceBuildingTable()->AllianceFieldBuilding_StartCondition)
    if (r.FieldObjType == fieldObjType) {
      able = r.AccItemAble == 1;
      break;
    }
  return able && IsOwner;
}

void AllianceTerritoryDetailInfoPopup::SetPopup() {
  buildingIconSprite->SetSpriteName(iconName);
  buildingNameLabel->SetText(buildingName);
  titleLabel->SetText(buildingName);
  // Switched on again each time because the wonder branch below hides it.
  levelLabel->GetObject().SetActive(true);
  levelLabel->SetText(rules::LocalText("String_UI_Alliance", 10086, static_cast<int32_t>(level)));
  auto* hub = routine::Hub<routine::HubAllianceTerritory>();
  const TerritoryKind kind = Kind();
  if (kind == TerritoryKind::Other) {
    stateLabel->SetText("");
    accButton->GetObject().SetActive(false);
    if (hub) hub->NotifyFinishAllianceBuildingForBoostPopup();
    return;
  }
  stateLabel->SetText(StateText());
  if (kind == TerritoryKind::Wonder) levelLabel->GetObject().SetActive(false);
  const bool acc = CheckUseableAcc(OwnState());
  accButton->GetObject().SetActive(acc);
  // Once the work can no longer be sped up, the boost popup has nothing to follow, so the hub is
  // told to finish it.
  if (!acc && hub) hub->NotifyFinishAllianceBuildingForBoostPopup();
}

void AllianceTerritoryDetailInfoPopup::ClearGrid() {
  engine::Object* g = grid.Get();
  if (!g) return;
  // Renamed first: a row made in the same frame must not find one that is going.
  for (engine::Object* child : g->Children()) {
    child->SetName(child->Name() + "~");
    child->SetActive(false);
  }
  GetEngine().DestroyChildren(g);
}

// The index counts from 0, but the name counts from 1: index 2 with a height of 110 makes row "3"
// at y -220. Returns null when the grid or the template is missing, so callers must check.
engine::Object* AllianceTerritoryDetailInfoPopup::NewRow(engine::Object* rowTemplate, int index,
                                                         float height) {
  engine::Object* g = grid.Get();
  if (!g || !rowTemplate) return nullptr;
  engine::Object* row = GetEngine().Instantiate(*rowTemplate, g);
  row->SetName(std::to_string(index + 1));
  row->SetActive(true);
  row->SetLocalPosition({0, -height * static_cast<float>(index), 0});
  return row;
}

void AllianceTerritoryDetailInfoPopup::SetList() {
  ClearGrid();
  SetDefLeaderInfo();
  const std::string state = StateText();
  const std::string leader = leaderNickname;
  // The leader's marches come first whatever their power, then the rest by falling power. A leader
  // with 50 beside marches of 80 and 120 gives 50, 120, 80. The stable sort keeps equal marches in
  // the order they arrived, so rows do not swap on a refresh. The member list itself is sorted.
  std::stable_sort(occupyingMarchInfoList.begin(), occupyingMarchInfoList.end(),
                   [&](const pc::OccupyingMarchInfo& a, const pc::OccupyingMarchInfo& b) {
                     const bool la = TerritoryStr(a.LordNickname) == leader;
                     const bool lb = TerritoryStr(b.LordNickname) == leader;
                     if (la != lb) return la;
                     return GU::GetPower(a.Units) > GU::GetPower(b.Units);
                   });
  const bool buff = GU::CheckMarchLeaderBuff(leaderBuffInfo);
  for (size_t i = 0; i < occupyingMarchInfoList.size(); ++i) {
    engine::Object* o = NewRow(allianceTerritoryDetailInfoListObj.Get(), static_cast<int>(i),
                               kTerritoryMarchRowHeight);
    // A missing grid or template would fail for the following rows as well.
    if (!o) break;
    auto* row = o->AddComponent<AllianceTerritoryDetailInfoList>();
    const auto& m = occupyingMarchInfoList[i];
    row->SetInfo(m, state, static_cast<int32_t>(i + 1), TerritoryStr(m.LordNickname) == leader,
                 fieldObjType, buff, IsOnlyOwner);
  }
  // A first answer only: for the kinds that SetAdviceList handles, it may switch this label again
  // later in Finish.
  Show(NoListLabelObj.Get(), occupyingMarchInfoList.empty() && !IsOwner);
  RepositionList();
}

void AllianceTerritoryDetailInfoPopup::SetDefLeaderInfo() {
  const TerritoryKind kind = Kind();
  // These two kinds are the ones whose records fill leaderBuffInfo.
  const bool shown = kind == TerritoryKind::Fortress || kind == TerritoryKind::Wonder;
  leaderList->GetObject().SetActive(shown);
  if (shown)
    leaderList->SetInfo(leaderNickname, leaderBuffInfo, pos, !occupyingMarchInfoList.empty());
}

void AllianceTerritoryDetailInfoPopup::SetDurabilityAndTroopCount() {
  durabilityLabel->SetText(TerritoryDurabilityText(work.curDurability, work.maxDurability));
  // Here "mine" is the leader's share, not the player's. A leader march of 400 with others of 200
  // and 300 gives 400 and 500, and the capacity is read from the leader's first march.
  int64_t mine = 0, others = 0;
  const pc::OccupyingMarchInfo* leaderMarch = nullptr;
  for (const auto& m : occupyingMarchInfoList) {
    const int64_t n = TerritoryMarchUnitCount(m);
    if (TerritoryStr(m.LordNickname) == leaderNickname) {
      mine += n;
      if (!leaderMarch) leaderMarch = &m;
    } else {
      others += n;
    }
  }
  // Without a known leader, or with no march of theirs in the list, as with a short record, there
  // is no capacity to print and a general text is used.
  if (!leaderNickname.empty() && leaderMarch)
    troopCountLabel->SetText(rules::LocalText(
        "String_UI_Field", 28, base::Format("{0:##,0}", mine), base::Format("{0:##,0}", others),
        base::Format("{0:##,0}", static_cast<int64_t>(leaderMarch->MaxStayTroopCnt))));
  else
    troopCountLabel->SetText(rules::LocalText("String_UI_Alliance", 10079, buildingName));
}

// Farm, depot and monster keep the button in every state; what the tap may do is left to the hub
// request.
void AllianceTerritoryDetailInfoPopup::SetDemolishButton() {
  bool shown = true;
  const TerritoryKind kind = Kind();
  if (kind == TerritoryKind::Fortress || kind == TerritoryKind::Wonder)
    shown = OwnState() != territory::kTerritoryStateDestroying && IsOwner;
  demolishButton->GetObject().SetActive(shown);
}

// The help text goes by lord id, while the support entry uses the nickname test below.
bool AllianceTerritoryDetailInfoPopup::OwnMarchByLordID() const {
  for (const auto& m : occupyingMarchInfoList)
    if (GU::CheckMeUseLordID(TerritoryStr(m.LordUUID))) return true;
  return false;
}

bool AllianceTerritoryDetailInfoPopup::OwnMarchByNickname() const {
  for (const auto& m : occupyingMarchInfoList)
    if (GU::CheckMeUseLordNickname(TerritoryStr(m.LordNickname))) return true;
  return false;
}

void AllianceTerritoryDetailInfoPopup::SetHelpLabel() {
  const int key = territory::TerritoryHelpKey(Kind(), OwnMarchByLordID(), IsOwner, OwnState());
  helpLabel->SetText(key ? TerritoryAllianceText(key) : std::string());
}

void AllianceTerritoryDetailInfoPopup::SetAdviceList() {
  auto* entry = supportList.Get();
  // Hidden first, so a branch that has nothing to offer can simply leave it alone.
  entry->GetObject().SetActive(false);
  const bool ownMarch = OwnMarchByNickname();
  const int maxCount = GU::GetMaxSupportUnitCount(occupyingMarchInfoList, leaderNickname);
  const int curCount = GU::GetCurSupportUnitCount(occupyingMarchInfoList, leaderNickname);
  auto buildOrAttack = [&](uint16_t state) {
    Show(NoListLabelObj.Get(), false);
    // A player with a march already here is not offered to send another.
    if (ownMarch) return;
    entry->GetObject().SetActive(true);
    // IsOwner decides the offer: join the work on one's own building, or attack someone else's.
    if (IsOwner)
      entry->SetInfoForBuild(fieldObjType, level, pos, maxCount, curCount, state);
    else
      entry->SetInfoForAttack(fieldObjType, level, pos, maxCount, curCount, state);
  };
  switch (Kind()) {
    case TerritoryKind::Wonder:
      if (!wonderDetail) return;  // nothing more, the list stays as laid out
      buildOrAttack(wonderDetail->StateType);
      break;
    case TerritoryKind::Fortress:
      if (alFortressDetail)
        buildOrAttack(alFortressDetail->FortressStateType);
      else
        Show(NoListLabelObj.Get(), true);
      break;
    case TerritoryKind::Monster:
      if (alMonstDetail) {
        Show(NoListLabelObj.Get(), false);
        if (!ownMarch) {
          entry->GetObject().SetActive(true);
          entry->SetInfoForBuild(fieldObjType, level, pos, maxCount, curCount,
                                 alMonstDetail->StateType);
        }
      } else {
        Show(NoListLabelObj.Get(), true);
      }
      break;
    case TerritoryKind::Farm: {
      if (!alFarmDetail) break;
      const uint16_t s = alFarmDetail->FarmStateType;
      const auto farmState = static_cast<nDataTables::AllianceFarmStateType>(s);
      if (s == territory::kTerritoryStateIncomplete || s == territory::kTerritoryStateBuilding) {
        if (!ownMarch) {
          entry->GetObject().SetActive(true);
          entry->SetInfoForBuild(fieldObjType, level, pos, maxCount, curCount, s);
        }
      } else if (farmState == nDataTables::AllianceFarmStateType::AFAST_Idle ||
                 farmState == nDataTables::AllianceFarmStateType::AFAST_Gathering) {
        // The rate stands for "already gathering". Without farming info it is set to exactly 0, so
        // the comparison with 0 is reliable and the gather entry appears; any other rate leaves it
        // hidden.
        const float rate =
            alFarmDetail->MyFarmingInfo ? alFarmDetail->MyFarmingInfo->GatheringAmountPerSec : 0.f;
        if (rate == 0.f) {
          entry->GetObject().SetActive(true);
          entry->SetInfoForGatherFarm(
              fieldObjType, level, pos,
              static_cast<nDataTables::StackableType>(alFarmDetail->ResourceType),
              alFarmDetail->RemainResourceAmount);
        }
      }
      break;
    }
    case TerritoryKind::Depot:
    case TerritoryKind::Other:
      return;
  }
  RepositionList();
}

// The depot's counterpart to SetAdviceList, working on the same entry. Unfinished depots ask for
// builders unless the player has a march there; an active depot shows its own entry whether or not
// marches are present. In other states the entry stays hidden.
void AllianceTerritoryDetailInfoPopup::SetAdviceListForDepot() {
  auto* entry = supportList.Get();
  entry->GetObject().SetActive(false);
  if (!depotDetail) return;
  const uint16_t s = depotDetail->DepotStateType;
  if (s == territory::kTerritoryStateIncomplete || s == territory::kTerritoryStateBuilding) {
    if (!OwnMarchByNickname()) {
      entry->GetObject().SetActive(true);
      entry->SetInfoForBuild(fieldObjType, level, pos,
                             GU::GetMaxSupportUnitCount(occupyingMarchInfoList, leaderNickname),
                             GU::GetCurSupportUnitCount(occupyingMarchInfoList, leaderNickname), s);
    }
  } else if (static_cast<nDataTables::AllianceDepotStateType>(s) ==
             nDataTables::AllianceDepotStateType::ADST_Active) {
    entry->GetObject().SetActive(true);
    entry->SetInfoForDepot(*depotDetail);
  }
  RepositionList();
}

// Fortress and wonder need just the detail record, whatever the state, while the other kinds can
// change occupier only while being built. A short record is not enough, as it carries no marches
// to choose from.
bool AllianceTerritoryDetailInfoPopup::TransferAllowed() const {
  switch (Kind()) {
    case TerritoryKind::Fortress:
      return alFortressDetail != nullptr;
    case TerritoryKind::Wonder:
      return wonderDetail != nullptr;
    case TerritoryKind::Farm:
      return alFarmDetail && farmStateType == territory::kTerritoryStateBuilding;
    case TerritoryKind::Depot:
      return depotDetail && depotStateType == territory::kTerritoryStateBuilding;
    case TerritoryKind::Monster:
      return alMonstDetail && monsterStateType == territory::kTerritoryStateBuilding;
    case TerritoryKind::Other:
      break;
  }
  return false;
}

void AllianceTerritoryDetailInfoPopup::SetTransfer() {
  transfer->SetLocalScale({1, TransferAllowed() ? 1.f : 0.f, 1});
  // A collapsed button takes no taps either.
  transfer->SetActive(TransferAllowed());
}

void AllianceTerritoryDetailInfoPopup::RepositionList() {
  // Rows are placed as they are made; the list starts at its top again.
  if (engine::Object* g = grid.Get()) g->SetLocalPosition({0, 0, 0});
}

// ---- Every frame ----

void AllianceTerritoryDetailInfoPopup::Update() {
  // No record has been set yet, so there is nothing to advance.
  if (fieldObjType == FieldObjType::FO_None) return;
  UpdateProgress();
  if (Kind() == TerritoryKind::Farm) UpdateFarm();
  UpdateNotifyAllianceBuilding();
}

// Computes the current figures from the stored work and the server clock, so the bar moves without
// new replies. Finish calls it too, which makes the bar right at once and not only from the next
// frame.
void AllianceTerritoryDetailInfoPopup::UpdateProgress() {
  const TerritoryKind kind = Kind();
  if (kind == TerritoryKind::Other) return;
  const uint16_t state = kind == TerritoryKind::Wonder ? wonderType : fortressStateType;
  // A wonder needs its detail record; the other kinds go by IsOwner.
  const bool gate = kind == TerritoryKind::Wonder ? wonderDetail != nullptr : IsOwner;
  const auto p = territory::WorkProgress(state, work, GU::CurrentServerTick());
  const bool shown = gate && p.working;
  progressUI->GetObject().SetActive(shown);
  if (shown) {
    progressUI->SetValue(p.progress);
    progressUIForeSprite->SetSpriteName(p.sprite);
    progressText->SetText(
        rules::LocalText("String_UI_Alliance", p.textKey, GU::GetTimeTextUseNanoSec(p.remainNano)));
  }
  // Replaces the stored value written by SetDurabilityAndTroopCount with the one for this moment,
  // even when the bar is hidden.
  durabilityLabel->SetText(TerritoryDurabilityText(p.durability, work.maxDurability));
}

void AllianceTerritoryDetailInfoPopup::UpdateNotifyAllianceBuilding() {
  const uint16_t state = OwnState();
  if (Kind() == TerritoryKind::Other || !CheckUseableAcc(state)) return;
  auto* ui = ui::UIManager::instance();
  auto* hub = routine::Hub<routine::HubAllianceTerritory>();
  // Runs each frame, so the amounts are computed only while the boost popup is open to receive
  // them.
  if (!ui || !hub || !ui->IsOpenPopup(ui::PopupType::UseWorkAmountBoostItem)) return;
  float c = 0;
  // Construction is measured from the remaining work and the workers' speed, repair from the
  // durability and the start and end of the state. CheckUseableAcc above lets only these two
  // states through.
  if (state == territory::kTerritoryStateBuilding)
    c = GU::GetAllianceBuildingCurrentWorkAmount(work.remainWorkAmount, work.maxWorkAmount,
                                                 work.currentWorkerWps, work.currentStateStartTick);
  else
    c = GU::GetAllianceBuildingCurrentWorkAmount(work.curDurability, work.currentStateStartTick,
                                                 work.currentStateEndTick, fieldObjType, level);
  // Passes the work left, the work done, the total and the done share. A total of 1000 with 250
  // done sends 750, 250, 1000 and 0.25; a total of 0 sends a share of 0 to avoid dividing by it.
  hub->NotifyUpdateAllianceBuildingForBoostPopup(
      work.maxWorkAmount - c, c, work.maxWorkAmount,
      work.maxWorkAmount > 0 ? c / work.maxWorkAmount : 0.f);
}

// ---- Buttons ----

void AllianceTerritoryDetailInfoPopup::OnAccButton() {
  // The popup follows the work this popup reports every frame (UpdateNotifyAllianceBuilding).
  auto* ui = ui::UIManager::instance();
  engine::Object* popup = ui ? ui->MakePopup(ui::PopupType::UseWorkAmountBoostItem) : nullptr;
  // The set-up is a replaceable hook, so it is tested before the call; without it the boost popup
  // opens unfilled.
  if (popup && setUpWorkAmountBoost) setUpWorkAmountBoost(*popup, fieldObjType);
}

void AllianceTerritoryDetailInfoPopup::OnDemolish() {
  if (auto* hub = routine::Hub<routine::HubAllianceTerritory>())
    hub->ReqUnplaceAllianceFieldObj(fieldObjType, GU::CheckMarchLeaderBuff(leaderBuffInfo));
}

void AllianceTerritoryDetailInfoPopup::OnTransfer() {
  // The button is visible to others too, so a player who is not the occupier gets a message here.
  if (!GU::CheckMeUseLordID(occupierLordUUID)) {
    Toast(TerritoryAllianceText(100));
    return;
  }
  // Checked again at the tap, because SetTransfer runs only when a record is set. The arguments
  // below go by position and exact type, so the receiving screen must unpack them in this order:
  // marches, position, kind, buff flag.
  if (!TransferAllowed()) return;
  // The transfer list lives with the palace screens: it opens by type with its set-up queued.
  if (auto* ui = ui::UIManager::instance())
    ui->OpenPopupWithArgs(
        static_cast<core::services::HubPopup>(ui::PopupType::FieldObjOccupierTransfer), false,
        {std::any(occupyingMarchInfoList), std::any(pos), std::any(fieldObjType),
         std::any(GU::CheckMarchLeaderBuff(leaderBuffInfo))});
}

void AllianceTerritoryDetailInfoPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

// ---- Hooks ----

// The records held stay until a reply replaces them (each set-up drops the other form), so a
// refused re-fetch leaves the popup as it was.
void AllianceTerritoryDetailInfoPopup::OnFieldViewport() {
  if (IsDestroyed()) return;
  const auto& field = core::GameData::FieldInfo();
  const pc::RspFieldViewport_data* view =
      field && field->RspFieldViewport_data ? field->RspFieldViewport_data.get() : nullptr;
  auto* hub = routine::Hub<routine::HubCore>();
  // The replies may come after the popup has closed, so the callbacks hold a weak handle and check
  // it before touching the popup.
  auto weak = WeakAs<AllianceTerritoryDetailInfoPopup>();
  bool found = false;
  switch (Kind()) {
    case TerritoryKind::Fortress: {
      const auto* f = view ? TerritoryAt(view->FieldAlFortress, pos) : nullptr;
      // Means that the viewport still has the building, not that fresh details have come. It must
      // be set before any early break, or the popup would close itself below.
      found = f != nullptr;
      if (!f) break;
      // For a building the player's side neither owns nor holds, the short record from the
      // viewport is shown directly. Otherwise the detail is requested and the old content stays
      // until it arrives.
      if (!GU::CheckAlBuildingIsMyAl(TerritoryStr(f->OwnerAllianceUUID),
                                     TerritoryStr(f->OccupierAllianceUUID),
                                     TerritoryStr(f->OccupierLordUUID))) {
        SetInfo(*f);
      } else if (hub) {
        routine::Hub<routine::HubWorldAllianceObjects>()->ReqGetAllianceFortressDetailInfo(
            pos, [weak](const std::shared_ptr<pc::RspGetAllianceFortressDetailInfo_data>& rsp) {
              if (auto* s = weak.Get(); s && rsp && rsp->FortressInfo)
                s->SetInfo(*rsp->FortressInfo);
            });
      }
      break;
    }
    case TerritoryKind::Wonder: {
      const auto* w = view ? TerritoryAt(view->FieldAlWonder, pos) : nullptr;
      found = w != nullptr;
      if (!w) break;
      if (!GU::CheckAlBuildingIsMyAl(TerritoryStr(w->OwnerAllianceUUID),
                                     TerritoryStr(w->OccupierAllianceUUID),
                                     TerritoryStr(w->OccupierLordUUID))) {
        SetInfo(*w);
      } else if (hub) {
        routine::Hub<routine::HubWorldWonder>()->ReqGetAllianceWonderDetailInfo(
            pos, [weak](const std::shared_ptr<pc::RspGetAllianceWonderDetailInfo_data>& rsp) {
              if (auto* s = weak.Get(); s && rsp && rsp->WonderInfo) s->SetInfo(*rsp->WonderInfo);
            });
      }
      break;
    }
    case TerritoryKind::Farm:
      // Farms and depots have no short form to display, so the viewport serves only as proof that
      // the building still stands.
      found = view && TerritoryAt(view->FieldAlFarm, pos);
      if (found && hub)
        routine::Hub<routine::HubWorldAllianceObjects>()->ReqGetAllianceFarmDetailInfo(
            pos, [weak](const std::shared_ptr<pc::RspGetAllianceFarmDetailInfo_data>& rsp) {
              if (auto* s = weak.Get(); s && rsp && rsp->FarmInfo) s->SetInfo(*rsp->FarmInfo);
            });
      break;
    case TerritoryKind::Depot:
      found = view && TerritoryAt(view->FieldAlDepot, pos);
      if (found && hub)
        routine::Hub<routine::HubWorldAllianceObjects>()->ReqGetAllianceDepotDetailInfo(
            pos, [weak](const std::shared_ptr<pc::RspGetAllianceDepotDetailInfo_data>& rsp) {
              if (auto* s = weak.Get(); s && rsp && rsp->DepotInfo) s->SetInfo(*rsp->DepotInfo);
            });
      break;
    case TerritoryKind::Monster: {
      const auto* m = view ? TerritoryAt(view->FieldAlMonster, pos) : nullptr;
      found = m != nullptr;
      if (!m || !hub) break;
      // Copied out now, because the record belongs to the viewport data, which may be replaced
      // before the reply arrives.
      const auto shortState = static_cast<nDataTables::AllianceMonsterStateType>(m->StateType);
      routine::Hub<routine::HubWorldAllianceObjects>()->ReqGetAllianceMonsterDetailInfo(
          pos,
          [weak, shortState](const std::shared_ptr<pc::RspGetAllianceMonsterDetailInfo_data>& rsp) {
            auto* s = weak.Get();
            if (!s || !rsp || !rsp->AlMonsterInfo) return;
            // A completed monster has its own popup. This one is closed first, and the other opens
            // from the reply alone, so nothing is read from the closed popup.
            if (GU::CheckCompleteAllianceMonster(shortState)) {
              s->OnClickBackButton();
              OpenWithArgs(ui::PopupType::AllianceTerritoryMonsterActive,
                           {std::any(rsp->AlMonsterInfo)});
            } else {
              s->SetInfo(*rsp->AlMonsterInfo);
            }
          });
      break;
    }
    case TerritoryKind::Other:
      // Returns and does not break, so a popup without a known kind is not closed as missing.
      return;
  }
  // Reached when the viewport holds no building of this kind at the position, or when there is no
  // viewport data at all. The message is built before closing because it uses buildingName.
  if (!found) {
    Toast(rules::LocalText("String_UI_Field", 12, buildingName));
    OnClickBackButton();
  }
}

// The new occupier is not patched into the stored record. A fresh viewport is requested, and
// OnFieldViewport rebuilds the popup when its notification comes.
void AllianceTerritoryDetailInfoPopup::OnTransferOccpier() {
  if (auto* hub = routine::Hub<routine::HubFieldViewport>()) hub->ReqObjectByFieldViewportBoth();
}

// The march id is ignored: any single march recalled while this popup is open closes it, whether
// or not the march is listed here.
void AllianceTerritoryDetailInfoPopup::OnRecallSingleMarch(const std::string&) {
  OnClickBackButton();
}

void RegisterTerritoryDetailInfoPopup() {
  ui::UIManager::RegisterPopupController<AllianceTerritoryDetailInfoPopup>(
      ui::PopupType::AllianceTerritoryDetailInfo);
}

}  // namespace alliance
