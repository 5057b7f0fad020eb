/*
 * Fills one row of the player's march list from a single march or a rally: state text, icon,
 * progress bar and one button. SetInfo copies the march and looks up a slot row by target type,
 * state and purpose; the slot type found there then steers SetState (button), UpdateState (text
 * and bar on each shown frame) and OnClick (where the map goes). Either singleMarchInfo or
 * multiMarchInfo is filled and the other is empty. Numbers for a march that stays on its target
 * come from the staying lists, matched by march UUID and held as copies. Clear empties the row
 * before it is reused.
 */
#include "field/MarchUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "field/DraggableObject.h"
#include "field/FieldObject.h"
#include "field/FieldPopupBinding.h"
#include "field/FieldUI.h"
#include "field/OwnMarchLists.h"
#include "protocol/FieldCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/march/HubFieldTownMove.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/EffectEngine.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MarchPath.h"
#include "rules/march/MyMarches.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/RallyTable.h"
#include "text/QorLocal.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace field {

namespace pc = packet_client2continent;
using namespace ownmarch;
using nDataTables::FieldObjType;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;
using nDataTables::SingleMarchPurpose;
using nDataTables::TroopSlotType;

namespace {

// Sheet of the state texts. The small numbers passed along with it below (3, 4 and 7 to 11) are
// keys in this sheet, as is a slot row's MarchUIStateStringKey.
constexpr const char* kTroopSlot = "String_UI_TroopSlot";
constexpr const char* kRowFieldSheet = "String_UI_Field";

// Patterns mostly come from the text tables and this runs inside the frame update, so a pattern
// that does not fit its arguments shows a marker text instead of throwing out of the update.
template <class... A>
std::string Fmt(const std::string& pattern, const A&... args) {
  try {
    return base::Format(pattern, args...);
  } catch (const base::FormatError&) {
    return "ERR:FormatException";
  }
}

// Ticks are in nanoseconds, so the difference of two ticks can be passed as it is.
std::string Time(int64_t nanoSec) { return rules::GameUtils::GetTimeTextUseNanoSec(nanoSec); }

// The entry of that march in one of the staying lists.
template <class Entry>
const Entry* FindEntry(const std::optional<std::vector<Entry>>& list, const std::string& uuid) {
  // An absent list counts as one without the march. The result points into the list itself, so use
  // it at once or copy the entry; do not keep it.
  if (!list) return nullptr;
  for (const Entry& e : *list)
    if (Str(e.MarchUUID) == uuid) return &e;
  return nullptr;
}

// Gives the row an entry of its own, which stays valid when the staying list is replaced.
template <class Entry>
std::optional<Entry> CopyEntry(const std::optional<std::vector<Entry>>& list,
                               const std::string& uuid) {
  if (const Entry* e = FindEntry(list, uuid)) return *e;
  return std::nullopt;
}

// A row keeps its own copy of the line, so a merge into the stored list is seen as a change.
template <class March>
March Detached(const March& m) {
  // Line is a shared pointer, so a plain copy still points to the stored march's line; the next
  // step clones it. A march without a line stays without one.
  March copy = m;
  if (m.Line) copy.Line = std::make_shared<pc::MarchLineInfo>(*m.Line);
  return copy;
}

// A march without a line reads as a default MarchLineInfo, so callers need no null check. The
// reference is good only while the march keeps that line.
const pc::MarchLineInfo& LineOf(const std::shared_ptr<pc::MarchLineInfo>& line) {
  static const pc::MarchLineInfo none;
  return line ? *line : none;
}

bool IsAllianceResource(FieldObjType t) {
  return rules::GameUtils::CheckFieldTypeAllianceResource(t);
}
bool IsFortress(FieldObjType t) { return rules::GameUtils::CheckFieldTypeAllianceFortress(t); }
bool IsWonder(FieldObjType t) { return rules::GameUtils::CheckFieldTypeWonder(t); }

// An empty span gives 0 instead of a division by zero. The result is not limited: 30 of 120 gives
// 0.25, but -5 of 120 is negative and is left to SetBar to clamp.
double Ratio(int64_t part, int64_t whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

}  // namespace

// Returns the first row in which all three keys match, or null when the table is absent or has no
// such row. The enum columns are cast to uint16_t so that they compare with the raw numbers a
// march carries.
const nDataTables::cTroopSlotUI_SingleMarch* MarchUI::SingleSlotRow(uint16_t foType, uint16_t state,
                                                                    uint16_t purpose) {
  const auto troop = datatables::TroopTable();
  if (!troop) return nullptr;
  for (const auto& row : troop->TroopSlotUI_SingleMarch)
    if (static_cast<uint16_t>(row.FieldObjType) == foType &&
        static_cast<uint16_t>(row.SingleMarchCurrentState) == state &&
        static_cast<uint16_t>(row.SingleMarchPurpose) == purpose)
      return &row;
  return nullptr;
}

// Rallies have their own table and their own state enum, so a state number must be looked up on
// the matching side: the same number can mean something else for a single march.
const nDataTables::cTroopSlotUI_MultiMarch* MarchUI::MultiSlotRow(uint16_t foType, uint16_t state,
                                                                  uint16_t purpose) {
  const auto troop = datatables::TroopTable();
  if (!troop) return nullptr;
  for (const auto& row : troop->TroopSlotUI_MultiMarch)
    if (static_cast<uint16_t>(row.FieldObjType) == foType &&
        static_cast<uint16_t>(row.MultiMarchCurrentState) == state &&
        static_cast<uint16_t>(row.MultiMarchPurpose) == purpose)
      return &row;
  return nullptr;
}

void MarchUI::Awake() {
  View::Awake();
  // The row itself is the tap target.
  auto* tap = GetObject().GetComponent<widgets::UIButton>();
  // A button already on the object is reused; one is added only when there is none.
  if (!tap) tap = GetObject().AddComponent<widgets::UIButton>();
  BindClick(tap, this, &MarchUI::OnClick);
}

void MarchUI::Update() {
  // A hidden row does no work, and its tutorial hold does not grow either.
  if (Shown()) UpdateState();
}

// How far the end ticks are pushed back while the forced tutorial holds its timers. The call
// itself adds the frame's pause, so it belongs once in a frame's update. With an end of 1000 and
// now at 900, 100 is left; after three held frames of 16, now is 948, the hold is 48, and 1000 +
// 48 - 948 is still 100.
int64_t MarchUI::TutorialHold() {
  auto* town = core::services::Get<core::services::HubTown>();
  if (!town || !town->IsPlayingForcedTuto()) return 0;
  // The field view sets the tick to each frame's length while the tutorial holds its timers.
  tutoFlowTick = base::SaturatingAdd(tutoFlowTick, town->TutoTimerPauseTick());
  return tutoFlowTick;
}

// Callers pass raw ratios. A countdown past its end gives a negative value, which shows as an
// empty bar, and anything above 1 shows as a full one.
void MarchUI::SetBar(double value) {
  progressBar->SetValue(static_cast<float>(std::clamp(value, 0.0, 1.0)));
}

void MarchUI::SetInfo(const pc::SingleMarchInfo& march) {
  // While observeContinentConn is set the row keeps what it had; nothing is copied or shown.
  if (core::GameData::FieldInfo()->observeContinentConn) return;
  // The hold is summed for the march in the row, so it starts again here; otherwise an earlier
  // march's pause would lengthen this one's countdown.
  tutoFlowTick = 0;
  GetObject().SetActive(true);
  singleMarchInfo = Detached(march);
  multiMarchInfo.reset();
  SetBar(1);
  marchUIType = MarchUIType::Single;
  fieldObjType = static_cast<FieldObjType>(march.FOType);
  pos = march.DstPos;
  const std::string uuid = Str(march.MarchUUID);
  const bool autoHunt = rules::GameUtils::CheckExistAutoHunt(uuid);
  // An auto hunt with the destination (-1, -1) has no cell to name, so the row uses the cell of
  // the line's start point. The conversion needs fieldObjType, which is why that is set first.
  if (pos && pos->size() >= 2 && (*pos)[0] == -1 && (*pos)[1] == -1 && autoHunt && march.Line &&
      march.Line->PosFrom)
    pos = rules::GameUtils::ConvertCenterPosToCoordinate(
        march.Line->PosFrom->Pos.value_or(std::vector<float>{}), fieldObjType);
  troopSlotUI_SingleMarch.reset();
  troopSlotType = TroopSlotType::TST_None;
  if (const auto* row = SingleSlotRow(march.FOType, march.CurrentState, march.Purpose)) {
    troopSlotUI_SingleMarch = *row;
    troopSlotType = row->TroopSlotType;
  }
  // A running hunt overrides the slot type from the table, while the text and icon still come from
  // the row found above.
  if (autoHunt) {
    troopSlotType = TroopSlotType::TST_AutoHunt;
  } else if (troopSlotType == TroopSlotType::TST_AutoHunt) {
    // The hunt is over: the march shows as the attack it now is.
    const auto* attack = SingleSlotRow(march.FOType, march.CurrentState,
                                       static_cast<uint16_t>(SingleMarchPurpose::SMPP_Attack));
    troopSlotType = attack ? attack->TroopSlotType : TroopSlotType::TST_None;
    if (attack) troopSlotUI_SingleMarch = *attack;
  }
  marchUIStateText =
      troopSlotUI_SingleMarch
          ? text::QorLocal::Get(kTroopSlot, troopSlotUI_SingleMarch->MarchUIStateStringKey)
          : std::string();
  if (troopSlotUI_SingleMarch)
    spMarchIcon->SetSpriteFromAtlases(troopSlotUI_SingleMarch->MarchUIIconName);
  // All entries are dropped first, so a row that changes to another target type cannot go on
  // showing numbers of the earlier one.
  myFieldFarmGatheringInfo.reset();
  myFieldRuinsDetailInfo.reset();
  myFieldAllianceFarmOccupyingInfo.reset();
  myFieldAllianceFortressOccupyingInfo.reset();
  myFieldAllianceDepotOccupyingInfo.reset();
  myFieldAllianceWonderOccupyingInfo.reset();
  myFieldAllianceMonsterOccupyingInfo.reset();
  // At most one list is searched, chosen by target type, and the entry may still be missing if the
  // staying reply has not come. Alliance monsters have no branch here; their entry is taken by
  // RefreshStayingEntries on a camping update.
  if (const auto* staying = Staying()) {
    if (rules::GameUtils::CheckFieldTypeResource(fieldObjType))
      myFieldFarmGatheringInfo = CopyEntry(staying->FarmInfo, uuid);
    else if (fieldObjType == FieldObjType::FO_Ruins)
      myFieldRuinsDetailInfo = CopyEntry(staying->RuinsInfo, uuid);
    else if (IsAllianceResource(fieldObjType))
      myFieldAllianceFarmOccupyingInfo = CopyEntry(staying->AlFarmInfo, uuid);
    else if (IsFortress(fieldObjType))
      myFieldAllianceFortressOccupyingInfo = CopyEntry(staying->AlFortressInfo, uuid);
    else if (fieldObjType == FieldObjType::FO_AllianceDepot)
      myFieldAllianceDepotOccupyingInfo = CopyEntry(staying->AlDepotInfo, uuid);
    else if (IsWonder(fieldObjType))
      myFieldAllianceWonderOccupyingInfo = CopyEntry(staying->AlWonderInfo, uuid);
  }
  // Must come before UpdateState, whose marching bar divides by the span set here.
  SetMarchTimeBeforeAccelerate();
  SetState();
  UpdateState();
}

// The rally form needs no staying entries: its texts and bars use only the rally's line, its start
// tick and the standby time from the table.
void MarchUI::SetInfo(const pc::MultiMarchInfo& rally) {
  if (core::GameData::FieldInfo()->observeContinentConn) return;
  GetObject().SetActive(true);
  multiMarchInfo = Detached(rally);
  singleMarchInfo.reset();
  SetBar(1);
  marchUIType = MarchUIType::Multi;
  fieldObjType = static_cast<FieldObjType>(rally.FOType);
  pos = rally.DstPos;
  troopSlotUI_MultiMarch.reset();
  const auto* row = MultiSlotRow(rally.FOType, rally.CurrentState, rally.Purpose);
  if (!row) {
    engine::log::Info("MarchUI: no rally slot row for target " + std::to_string(rally.FOType) +
                      ", state " + std::to_string(rally.CurrentState) + ", purpose " +
                      std::to_string(rally.Purpose));
    return;
  }
  troopSlotUI_MultiMarch = *row;
  troopSlotType = row->TroopSlotType;
  marchUIStateText = text::QorLocal::Get(kTroopSlot, row->MarchUIStateStringKey);
  spMarchIcon->SetSpriteFromAtlases(row->MarchUIIconName);
  SetMarchTimeBeforeAccelerate();
  SetState();
  UpdateState();
}

// Keeps the end the march would have without a speed-up, which gives the marching bar its full
// length. With BeginTick 1000 and BaseDuration 600 it is 1600; if EndTick is now 1300, then at
// 1100 the bar shows 200 of 600, a third, instead of 200 of 300.
void MarchUI::SetMarchTimeBeforeAccelerate() {
  if (singleMarchInfo) {
    const auto state = static_cast<SingleMarchCurrentState>(singleMarchInfo->CurrentState);
    if (state == SingleMarchCurrentState::SMCS_MovingToDest ||
        state == SingleMarchCurrentState::SMCS_ReturningToHome) {
      const auto& line = LineOf(singleMarchInfo->Line);
      endtickBeforeAccelerate = line.BaseDuration + line.BeginTick;
    }
    return;
  }
  if (!multiMarchInfo || static_cast<MultiMarchCurrentState>(multiMarchInfo->CurrentState) !=
                             MultiMarchCurrentState::MMCS_MovingToDest)
    return;
  // A rally sets the value only if one of my own marches belongs to it. The numbers still come
  // from the rally's line, not from that march's.
  const auto* marches = MyMarches();
  if (!marches || !marches->SingleInfoList) return;
  const std::string rally = Str(multiMarchInfo->MultiMarchUUID);
  for (const auto& m : *marches->SingleInfoList)
    if (Str(m.MultiMarchUUID) == rally) {
      const auto& line = LineOf(multiMarchInfo->Line);
      endtickBeforeAccelerate = line.BaseDuration + line.BeginTick;
      return;
    }
}

// Label and handler are set together, so the text on the button agrees with what a tap does.
void MarchUI::SetButton(int labelKey, void (MarchUI::*handler)()) {
  buttonLabel->SetText(ui::LocalText(kRowFieldSheet, labelKey));
  BindClick(button.Get(), this, handler);
}

void MarchUI::SetState() {
  button->GetObject().SetActive(true);
  switch (troopSlotType) {
    case TroopSlotType::TST_MarchingTime:
      SetButton(10138, &MarchUI::OnAccelerate);
      break;
    // The three staying kinds share one button, which calls the march back.
    case TroopSlotType::TST_GatheringTime:
    case TroopSlotType::TST_Camping:
    case TroopSlotType::TST_DestroyingTime:
      SetButton(10052, &MarchUI::OnReturn);
      break;
    case TroopSlotType::TST_RallyStandbyTime:
      SetButton(10140, &MarchUI::OnOpenHallOfWarPopup);
      break;
    case TroopSlotType::TST_AutoHunt:
      SetButton(10138, &MarchUI::OnAccelerate);
      // The hunt's text is set once here, because UpdateSingle moves only the bar for this slot
      // type.
      if (pos && pos->size() >= 2)
        lbMarchState->SetText(ui::LocalFormat(kTroopSlot, 11, (*pos)[0], (*pos)[1]));
      break;
    default:
      break;
  }
}

// Called on each camping or destroying update, so an entry is copied only when the row has none or
// the end tick differs. An entry that has left the list is not removed here: the row keeps its
// last copy.
void MarchUI::RefreshStayingEntries() {
  const auto* staying = Staying();
  if (!staying || !singleMarchInfo) return;
  const std::string uuid = Str(singleMarchInfo->MarchUUID);
  // The server's newer state replaces the row's copy.
  auto refresh = [&uuid](auto& held, const auto& list) {
    const auto* e = FindEntry(list, uuid);
    if (e && (!held || held->CurrentStateEndTick != e->CurrentStateEndTick)) held = *e;
  };
  if (IsAllianceResource(fieldObjType))
    refresh(myFieldAllianceFarmOccupyingInfo, staying->AlFarmInfo);
  if (IsFortress(fieldObjType))
    refresh(myFieldAllianceFortressOccupyingInfo, staying->AlFortressInfo);
  if (fieldObjType == FieldObjType::FO_AllianceDepot)
    refresh(myFieldAllianceDepotOccupyingInfo, staying->AlDepotInfo);
  if (rules::GameUtils::CheckFieldTypeAllianceMonster(fieldObjType))
    refresh(myFieldAllianceMonsterOccupyingInfo, staying->AlMonsterInfo);
  if (IsWonder(fieldObjType)) refresh(myFieldAllianceWonderOccupyingInfo, staying->AlWonderInfo);
}

void MarchUI::UpdateState() {
  const int64_t now = Now();
  // Rally rows are handled completely in this block and return, so UpdateSingle can rely on
  // singleMarchInfo being filled.
  if (marchUIType == MarchUIType::Multi && multiMarchInfo) {
    const auto& line = LineOf(multiMarchInfo->Line);
    if (troopSlotType == TroopSlotType::TST_RallyStandbyTime) {
      // Held at zero, so the text does not run below zero while the row waits for the rally's next
      // state.
      const int64_t left = std::max<int64_t>(0, multiMarchInfo->MultiMarchStartTick - now);
      lbMarchState->SetText(Fmt(marchUIStateText, Time(left)));
      const auto rally = datatables::RallyTable();
      // The full standby length comes from the table by the rally's standby type. With 300 seconds
      // there and 75 left the bar shows a quarter; without the table the length is 0 and the bar
      // is empty.
      const int64_t whole =
          rally ? rally->GetRallyStandByTime(static_cast<nDataTables::RallyStandbyTimeType>(
                      multiMarchInfo->RallyStandbyType))
                : 0;
      SetBar(Ratio(left, whole));
    } else if (troopSlotType == TroopSlotType::TST_MarchingTime) {
      const int64_t left = std::max<int64_t>(0, line.EndTick - now);
      const int x = pos && pos->size() >= 2 ? (*pos)[0] : 0;
      const int y = pos && pos->size() >= 2 ? (*pos)[1] : 0;
      // The pattern gets x, y and time in that order; a rally without a destination shows 0, 0.
      lbMarchState->SetText(Fmt(marchUIStateText, x, y, Time(left)));
      SetBar(Ratio(left, endtickBeforeAccelerate - line.BeginTick));
    }
    return;
  }
  if (marchUIType == MarchUIType::Single && singleMarchInfo) UpdateSingle(now);
}

void MarchUI::UpdateSingle(int64_t now) {
  const auto& march = *singleMarchInfo;
  const auto& line = LineOf(march.Line);
  switch (troopSlotType) {
    case TroopSlotType::TST_MarchingTime: {
      const int64_t left = std::max<int64_t>(0, line.EndTick + TutorialHold() - now);
      // The key tells which places the text has: key 0 takes the cell and the time, key 1 only the
      // time. With another key, or with key 0 and no position, the text stays as it was and only
      // the bar moves.
      const int key = troopSlotUI_SingleMarch ? troopSlotUI_SingleMarch->MarchUIStateStringKey : -1;
      if (key == 0 && pos && pos->size() >= 2)
        lbMarchState->SetText(Fmt(marchUIStateText, (*pos)[0], (*pos)[1], Time(left)));
      else if (key == 1)
        lbMarchState->SetText(Fmt(marchUIStateText, Time(left)));
      // A march with no length shows a full bar; Ratio alone would give an empty one.
      SetBar(endtickBeforeAccelerate == line.BeginTick
                 ? 1.0
                 : Ratio(left, endtickBeforeAccelerate - line.BeginTick));
      break;
    }
    case TroopSlotType::TST_GatheringTime: {
      // Without a gathering entry, text and bar stay as they were.
      if (!myFieldFarmGatheringInfo) return;
      const auto& g = *myFieldFarmGatheringInfo;
      const int64_t left = g.EndTick + TutorialHold() - now;
      lbMarchState->SetText(ui::LocalFormat(kTroopSlot, 3, Time(left)));
      SetBar(Ratio(left, g.EndTick - g.StartTick));
      break;
    }
    case TroopSlotType::TST_Camping:
      UpdateCamping(now);
      break;
    case TroopSlotType::TST_AutoHunt:
      // Measured against the line's own BaseDuration, without the tutorial hold and without
      // endtickBeforeAccelerate.
      SetBar(Ratio(line.EndTick - now, line.BaseDuration));
      break;
    case TroopSlotType::TST_DestroyingTime:
      UpdateDestroying(now);
      break;
    default:
      break;
  }
}

// Each branch shows one kind of target. singleMarchInfo must be filled; UpdateState checks this
// before the call gets here.
void MarchUI::UpdateCamping(int64_t now) {
  const auto& march = *singleMarchInfo;
  // Empty by default, so the branches below that return early or set only a text leave no bar from
  // an earlier state.
  SetBar(0);
  // Must run before the branches, because they read only the row's own copies.
  RefreshStayingEntries();
  const int dx = march.DstPos && march.DstPos->size() >= 2 ? (*march.DstPos)[0] : 0;
  const int dy = march.DstPos && march.DstPos->size() >= 2 ? (*march.DstPos)[1] : 0;
  // Shared countdown for states with a start and an end. With start 100, end 500 and now 400, the
  // text shows 100 left and the bar a quarter.
  auto timed = [&](int key, int64_t start, int64_t end) {
    const int64_t left = end - now;
    lbMarchState->SetText(ui::LocalFormat(kTroopSlot, key, Time(left)));
    SetBar(Ratio(left, end - start));
  };
  if (fieldObjType == FieldObjType::FO_Ruins) {
    // The arrival's march list can come before the staying reply that holds the exploration;
    // the row takes the entry once it is there.
    if (const auto* staying = Staying(); !myFieldRuinsDetailInfo && staying)
      myFieldRuinsDetailInfo = CopyEntry(staying->RuinsInfo, Str(march.MarchUUID));
    if (!myFieldRuinsDetailInfo) return;
    const auto& r = *myFieldRuinsDetailInfo;
    // Exploration counts up, unlike the other timed states: with start 100, end 300 and now 150
    // the text shows 50 and the bar has filled to a quarter.
    const int64_t spent = now - r.ExploreStartTick;
    lbMarchState->SetText(ui::LocalFormat(kTroopSlot, 4, Time(spent)));
    SetBar(Ratio(spent, r.ExploreEndTick - r.ExploreStartTick));
  } else if (IsAllianceResource(fieldObjType)) {
    if (!myFieldAllianceFarmOccupyingInfo) return;
    const auto& f = *myFieldAllianceFarmOccupyingInfo;
    // Gathering has its own text; every other state of the alliance resource uses the text with
    // key 8.
    const bool gathering = static_cast<nDataTables::AllianceFarmStateType>(f.FarmStateType) ==
                           nDataTables::AllianceFarmStateType::AFAST_Gathering;
    timed(gathering ? 3 : 8, f.CurrentStateStartTick, f.CurrentStateEndTick);
  } else if (IsFortress(fieldObjType)) {
    if (!myFieldAllianceFortressOccupyingInfo) return;
    const auto& f = *myFieldAllianceFortressOccupyingInfo;
    using S = nDataTables::AllanceFortressStateType;
    const auto state = static_cast<S>(f.FortressStateType);
    // An end tick below 1 means the state has no end. Subtracting now from it would give a huge
    // negative time, so the time left is 0 and the bar below stays empty.
    const int64_t left = f.CurrentStateEndTick < 1 ? 0 : f.CurrentStateEndTick - now;
    if (state == S::AFST_Building)
      lbMarchState->SetText(ui::LocalFormat(kTroopSlot, 8, Time(left)));
    else if (state == S::AFST_Occupied)
      lbMarchState->SetText(ui::LocalFormat(kTroopSlot, 7, dx, dy));
    else if (state == S::AFST_Repairing)
      lbMarchState->SetText(ui::LocalFormat(kTroopSlot, 10, Time(left)));
    SetBar(f.CurrentStateEndTick < 1
               ? 0.0
               : Ratio(left, f.CurrentStateEndTick - f.CurrentStateStartTick));
  } else if (fieldObjType == FieldObjType::FO_AllianceDepot) {
    if (!myFieldAllianceDepotOccupyingInfo) return;
    const auto& d = *myFieldAllianceDepotOccupyingInfo;
    timed(8, d.CurrentStateStartTick, d.CurrentStateEndTick);
  } else if (fieldObjType == FieldObjType::FO_Palace ||
             rules::GameUtils::CheckFieldTypePalaceBallista(fieldObjType)) {
    // Shows the time since the state last changed, on a second line under the state text. It has
    // no end to measure against, so the bar stays empty.
    lbMarchState->SetText(Fmt("{0}\n{1}", marchUIStateText, Time(now - march.StateChangedTick)));
    SetBar(0);
  } else if (rules::GameUtils::CheckFieldTypeAllianceMonster(fieldObjType)) {
    if (!myFieldAllianceMonsterOccupyingInfo) return;
    const auto& m = *myFieldAllianceMonsterOccupyingInfo;
    // Only the building state has a countdown. In any other state the text stays as it was and the
    // bar keeps the zero set at the top.
    if (static_cast<nDataTables::AllianceMonsterStateType>(m.DepotStateType) !=
        nDataTables::AllianceMonsterStateType::AMST_Building)
      return;
    timed(8, m.CurrentStateStartTick, m.CurrentStateEndTick);
  } else if (IsWonder(fieldObjType)) {
    if (!myFieldAllianceWonderOccupyingInfo) return;
    const auto& w = *myFieldAllianceWonderOccupyingInfo;
    using W = nDataTables::WonderFieldObjStateType;
    // Each of the three timed states has its own text key; any other state just names the cell the
    // march stays on.
    switch (static_cast<W>(w.StateType)) {
      case W::WFST_Destroying:
        timed(9, w.CurrentStateStartTick, w.CurrentStateEndTick);
        break;
      case W::WFST_Repairing:
        timed(10, w.CurrentStateStartTick, w.CurrentStateEndTick);
        break;
      case W::WFST_Building:
        timed(8, w.CurrentStateStartTick, w.CurrentStateEndTick);
        break;
      default:
        lbMarchState->SetText(ui::LocalFormat(kTroopSlot, 7, dx, dy));
        SetBar(0);
        break;
    }
  } else {
    // A support or a fight names the cell it stays on; other texts have no place to fill.
    lbMarchState->SetText(Fmt(marchUIStateText, dx, dy));
  }
}

// Only fortresses and wonders are handled. Both supply a start and an end tick from their own
// entry, and the text and bar at the end are then the same for the two.
void MarchUI::UpdateDestroying(int64_t now) {
  const bool fortress = IsFortress(fieldObjType);
  if (!fortress && !IsWonder(fieldObjType)) return;
  // Done before the entries are tested, so one that arrived after SetInfo is found in the same
  // frame.
  RefreshStayingEntries();
  int64_t start = 0, end = 0;
  if (fortress) {
    if (!myFieldAllianceFortressOccupyingInfo) {
      engine::log::Info("MarchUI: no fortress entry for a destroying march");
      return;
    }
    start = myFieldAllianceFortressOccupyingInfo->CurrentStateStartTick;
    end = myFieldAllianceFortressOccupyingInfo->CurrentStateEndTick;
  } else {
    if (!myFieldAllianceWonderOccupyingInfo) {
      engine::log::Info("MarchUI: no wonder entry for a destroying march");
      return;
    }
    start = myFieldAllianceWonderOccupyingInfo->CurrentStateStartTick;
    end = myFieldAllianceWonderOccupyingInfo->CurrentStateEndTick;
  }
  lbMarchState->SetText(ui::LocalFormat(kTroopSlot, 9, Time(end - now)));
  SetBar(Ratio(end - now, end - start));
}

// Needed because the row holds a detached copy: a new EndTick in the stored list does not reach it
// by itself. endtickBeforeAccelerate is left alone, so the bar keeps its full length and drops to
// the shorter time left. If the march is no longer listed, the old copy stays.
void MarchUI::SetAccelerate() {
  const auto* marches = MyMarches();
  if (!marches) return;
  if (singleMarchInfo && marches->SingleInfoList) {
    for (const auto& m : *marches->SingleInfoList)
      if (m.MarchUUID == singleMarchInfo->MarchUUID) {
        singleMarchInfo = Detached(m);
        return;
      }
  }
  if (multiMarchInfo && marches->MultiInfoList) {
    for (const auto& m : *marches->MultiInfoList)
      if (m.MultiMarchUUID == multiMarchInfo->MultiMarchUUID) {
        multiMarchInfo = Detached(m);
        return;
      }
  }
}

// With the type at None and both marches empty, UpdateState and OnClick find nothing to work on
// until SetInfo fills the row again.
void MarchUI::Clear() {
  troopSlotType = TroopSlotType::TST_None;
  GetObject().SetActive(false);
  marchUIType = MarchUIType::None;
  singleMarchInfo.reset();
  multiMarchInfo.reset();
  troopSlotUI_SingleMarch.reset();
  troopSlotUI_MultiMarch.reset();
  pos.reset();
  myFieldFarmGatheringInfo.reset();
  myFieldRuinsDetailInfo.reset();
  myFieldAllianceFarmOccupyingInfo.reset();
  myFieldAllianceWonderOccupyingInfo.reset();
  myFieldAllianceMonsterOccupyingInfo.reset();
  myFieldAllianceFortressOccupyingInfo.reset();
  myFieldAllianceDepotOccupyingInfo.reset();
  marchUIStateText.clear();
  // The pool hands the row to the next march, whose state may set no text of its own.
  lbMarchState->SetText("");
}

// Tests the gathering entry, not the row's own march: a row without such an entry answers false
// even for its own march's UUID.
bool MarchUI::CheckSameMarchUUIDWithFarmGathing(const std::string& _MarchUUID) const {
  return myFieldFarmGatheringInfo && Str(myFieldFarmGatheringInfo->MarchUUID) == _MarchUUID;
}

// Compares the state type in the row's copy with the one in the staying list, for fortresses and
// alliance resources only. An entry missing on either side counts as no change.
bool MarchUI::CheckChangeAllianceBuildingState() const {
  if (!singleMarchInfo) return false;
  const auto* staying = Staying();
  if (IsFortress(fieldObjType)) {
    if (!myFieldAllianceFortressOccupyingInfo) {
      engine::log::Info("MarchUI: no fortress entry to compare");
      return false;
    }
    const auto* now = staying ? FindEntry(staying->AlFortressInfo,
                                          Str(myFieldAllianceFortressOccupyingInfo->MarchUUID))
                              : nullptr;
    return now && now->FortressStateType != myFieldAllianceFortressOccupyingInfo->FortressStateType;
  }
  if (IsAllianceResource(fieldObjType)) {
    if (!myFieldAllianceFarmOccupyingInfo) return false;
    const auto* now =
        staying ? FindEntry(staying->AlFarmInfo, Str(myFieldAllianceFarmOccupyingInfo->MarchUUID))
                : nullptr;
    return now && now->FarmStateType != myFieldAllianceFarmOccupyingInfo->FarmStateType;
  }
  return false;
}

// An empty string means a cleared row.
std::string MarchUI::SortUUID() const {
  if (singleMarchInfo) return Str(singleMarchInfo->MarchUUID);
  if (multiMarchInfo) return Str(multiMarchInfo->MultiMarchUUID);
  return {};
}

void MarchUI::OnClick() {
  // Whatever else holds the view is stopped first: a pending tile move, a drag, the move object
  // and open action buttons. The ones that need no map are closed even when there is none.
  if (auto* hub = routine::Hub<routine::HubFieldTownMove>()) hub->StopTileActionButtonMoved();
  FieldObject* map = FieldObject::Current();
  if (map && map->GetDraggableObject()) map->GetDraggableObject()->SetDragStop();
  core::GameData::FieldInfo()->CloseMoveObj();
  FieldUI::ClearActionBtn();
  if (!map) return;
  const int64_t now = Now();
  if (marchUIType == MarchUIType::Multi && multiMarchInfo) {
    if (troopSlotType == TroopSlotType::TST_MarchingTime) {
      // A moving rally is followed to the cell it is over right now, worked out from its path; if
      // there is no such cell, the view does not move.
      if (auto cell = rules::GameUtils::GetCoordinateUnderMarch(*multiMarchInfo, now))
        map->MoveViewportWithMarchActionButton(*cell, Str(multiMarchInfo->MultiMarchUUID));
    } else if (troopSlotType == TroopSlotType::TST_RallyStandbyTime && multiMarchInfo->DstPos) {
      map->MoveViewportWithTileActionButton(*multiMarchInfo->DstPos);
    }
    return;
  }
  if (marchUIType != MarchUIType::Single || !singleMarchInfo) return;
  // Marches on the way are shown at their current cell with march buttons; staying ones at their
  // destination with tile buttons.
  switch (troopSlotType) {
    case TroopSlotType::TST_MarchingTime:
    case TroopSlotType::TST_AutoHunt:
      if (auto cell = rules::GameUtils::GetCoordinateUnderMarch(*singleMarchInfo, now))
        map->MoveViewportWithMarchActionButton(*cell, Str(singleMarchInfo->MarchUUID));
      break;
    case TroopSlotType::TST_GatheringTime:
    case TroopSlotType::TST_Camping:
    case TroopSlotType::TST_DestroyingTime:
      if (singleMarchInfo->DstPos) map->MoveViewportWithTileActionButton(*singleMarchInfo->DstPos);
      break;
    default:
      break;
  }
}

// The pointer leads into the row or into the stored march list, either of which can change later,
// so use it at once and do not keep it.
const pc::SingleMarchInfo* MarchUI::RecallMarch() const {
  if (singleMarchInfo) return &*singleMarchInfo;
  if (!multiMarchInfo) return nullptr;
  // A rally row calls back my own march in the rally.
  if (const auto* marches = MyMarches(); marches && marches->SingleInfoList)
    for (const auto& m : *marches->SingleInfoList)
      if (m.MultiMarchUUID == multiMarchInfo->MultiMarchUUID) return &m;
  return nullptr;
}

std::string MarchUI::RecallUUID() const {
  if (const auto* march = RecallMarch()) return Str(march->MarchUUID);
  // Without a march of mine in it, the rally's own id goes.
  return multiMarchInfo ? Str(multiMarchInfo->MultiMarchUUID) : std::string();
}

void MarchUI::OnReturn() {
  if (multiMarchInfo)
    engine::log::Info("MarchUI: recall from the rally " + Str(multiMarchInfo->MultiMarchUUID));
  const pc::SingleMarchInfo* march = RecallMarch();
  // The UUID is captured by value, because the row may be cleared or given to another march before
  // the player confirms.
  auto recall = [uuid = RecallUUID()] {
    if (auto* hub = routine::Hub<routine::HubFieldSingleMarch>()) hub->ReqRecallSingleMarch(uuid);
  };
  using nDataTables::BattleRollTypeGroup;
  // A leader buff changes only the question: defense and attack buffs each have their own text.
  // With no march or no buff info the plain one is shown, and the recall is the same in all three.
  const auto buff = march && march->LeaderBuffInfo
                        ? rules::GameUtils::GetMarchLeaderBuffType(*march->LeaderBuffInfo)
                        : BattleRollTypeGroup::BRTG_None;
  if (buff == BattleRollTypeGroup::BRTG_Defense) {
    rules::ShowActionPopup(ui::LocalText("String_UI_LeaderBuff", 14), "", recall);
  } else if (buff == BattleRollTypeGroup::BRTG_Attack) {
    rules::ShowActionPopup(ui::LocalText("String_UI_LeaderBuff", 10), "", recall);
  } else {
    rules::ShowActionPopup(ui::LocalText(kRowFieldSheet, 10139), "", recall);
  }
}

void MarchUI::OnAccelerate() {
  auto* mgr = ui::UIManager::instance();
  if (singleMarchInfo) {
    const auto state = static_cast<SingleMarchCurrentState>(singleMarchInfo->CurrentState);
    if (state == SingleMarchCurrentState::SMCS_MovingToDest ||
        state == SingleMarchCurrentState::SMCS_ReturningToHome) {
      const auto& line = LineOf(singleMarchInfo->Line);
      // The popup is made first; then the callback, if one is set, receives the march's id, end
      // tick and base duration.
      mgr->MakePopup(ui::PopupType::FieldShopMarchAcc);
      if (setInfoForSingleMarch)
        setInfoForSingleMarch(Str(singleMarchInfo->MarchUUID), line.EndTick, line.BaseDuration);
      return;
    }
  } else if (multiMarchInfo && static_cast<MultiMarchCurrentState>(multiMarchInfo->CurrentState) ==
                                   MultiMarchCurrentState::MMCS_MovingToDest) {
    const auto& line = LineOf(multiMarchInfo->Line);
    mgr->MakePopup(ui::PopupType::FieldShopMarchAcc);
    if (setInfoForMultiMarch)
      setInfoForMultiMarch(Str(multiMarchInfo->MultiMarchUUID), line.EndTick, line.BaseDuration);
    return;
  }
  // Reached by marches that are not on the move, and by a row with no march at all.
  mgr->OpenNotYetRealization();
}

void MarchUI::OnOpenHallOfWarPopup() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenPopupForAllianceWarInfo();
}

}  // namespace field
