/*
 * Runs the HUD over the field map: the list of the lord's own marches and rallies, the arrow back
 * to the town, and the field buttons. The march list is a fixed pool of rows filled from the
 * shared march data. SetMarchUI is the single way to refresh it: it drops outdated rows, updates
 * the arrival times of moving ones, gives free rows to new marches, then folds and lays out the
 * list. A row counts as free when its object is inactive, so row data and active flag must agree.
 * The arrow is worked out anew each frame from the shared centre coordinate, while the buttons
 * follow the tutorial state and whether another continent is being observed.
 */
#include "field/FieldUI.h"
#include "field/OwnMarchLists.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Log.h"
#include "field/ContinentMap.h"
#include "field/DraggableObject.h"
#include "field/FieldHub.h"
#include "field/FieldObject.h"
#include "field/FieldPopupBinding.h"
#include "field/MoveToCoordinate.h"
#include "field/TileActionBtn.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldTownMove.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/EffectEngine.h"
#include "rules/march/MyMarches.h"
#include "rules/text/TextFormat.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/FieldTable.h"
#include "ui/MainUI.h"
#include "ui/PopupType.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace field {

namespace pc = packet_client2continent;
using namespace ownmarch;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;
using nDataTables::TroopSlotType;

namespace {

constexpr const char* kHudFieldSheet = "String_UI_Field";

// The HUD that Current() returns, set at the end of Awake. The handle is weak, so it does not keep
// the HUD alive.
engine::WeakHandle<FieldUI> g_fieldHud;

// The result points into the shared march list, so use it at once and don't keep it over an update
// of that list. Null means there is no list or no such march.
const pc::SingleMarchInfo* FindSingle(const std::string& uuid) {
  const auto* marches = MyMarches();
  if (!marches || !marches->SingleInfoList) return nullptr;
  for (const auto& m : *marches->SingleInfoList)
    if (Str(m.MarchUUID) == uuid) return &m;
  return nullptr;
}

const pc::MultiMarchInfo* FindMulti(const std::string& uuid) {
  const auto* marches = MyMarches();
  if (!marches || !marches->MultiInfoList) return nullptr;
  for (const auto& m : *marches->MultiInfoList)
    if (Str(m.MultiMarchUUID) == uuid) return &m;
  return nullptr;
}

bool InFieldState() {
  auto* mgr = ui::UIManager::instance();
  return mgr && mgr->GetCurGameState() == ui::GameState::Field;
}

// Accepts null and skips objects already in the wanted state, so callers such as the per-frame
// arrow code can call it freely.
void SetActive(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

}  // namespace

FieldUI* FieldUI::Current() { return g_fieldHud.Get(); }

// The parts must be bound before the table, marker and buttons are reached through the view. The
// global handle is set last, so Current() never gives out a HUD that is half set up.
void FieldUI::Awake() {
  view = GetObject().GetComponent<FieldUIView>();
  if (!view) view = GetObject().AddComponent<FieldUIView>();
  view->BindParts();
  // The template's rows, or a pool of our own without one.
  engine::Object& table = view->marchListTable->GetObject();
  // Only direct children of the table are taken as rows. Their number is the most marches the list
  // can show at once.
  for (engine::Object* child : table.Children())
    if (auto* row = child->GetComponent<MarchUI>()) liMarchUI.push_back(row);
  if (liMarchUI.empty())
    for (int i = 0; i < FieldUIView::kRows; ++i)
      liMarchUI.push_back(
          widgets::CreateView<MarchUI>(GetEngine(), "", &table, "MarchUI" + std::to_string(i)));
  for (MarchUI* row : liMarchUI) row->Clear();
  if (widgets::UISprite* marker = view->buttonPointerObj.Get()) {
    // The marker stays hidden because it is only the pattern that SetButtonPointer copies onto
    // other buttons.
    if (marker->SpriteName().empty()) marker->SetSpriteName("icon_BuildingPointer");
    marker->GetObject().SetActive(false);
  }
  if (auto* second = GetObject().GetComponentInChildren<TileActionBtn>(true))
    tileActionBtn_33 = second->WeakAs<TileActionBtn>();
  BindClick(view->returnTownButton.Get(), this, &FieldUI::OnReturnTown);
  BindClick(view->ReturnMyContinentButton.Get(), this, &FieldUI::OnReturnMyContinentTown);
  BindClick(view->marchListMoreInfoButton.Get(), this, &FieldUI::OnMarchListMoreInfo);
  g_fieldHud = WeakAs<FieldUI>();
}

// The handle is dropped only if it still names this HUD; if a newer one has already put itself
// there in Awake, that one must stay current.
void FieldUI::OnDestroy() {
  if (g_fieldHud.Get() == this) g_fieldHud = {};
  core::GameNotification::OnDestroy();
}

void FieldUI::OnEnable() {
  // The margin is added to the markers' present position, so it may be applied only once: a marker
  // at 0 would go to 32 on the first enable and to 64 on the second.
  if (!enabledOnce_) {
    enabledOnce_ = true;
    // The range markers sit a margin inside the view's corners.
    for (auto [marker, step] : {std::pair{view->tRangeLeftBottom.Get(), 32.0f},
                                std::pair{view->tRangeRightTop.Get(), -32.0f}}) {
      const engine::Vec3 p = marker->LocalPosition();
      marker->SetLocalPosition({p.x + step, p.y + step, p.z});
    }
    view->marchListTable->onCustomSort = &FieldUI::SortMarchListTable;
    view->marchListTable->sorting = widgets::Sorting::Custom;
  }
  // Emptied first, since this runs on each enable and the offsets would otherwise pile up as
  // duplicates.
  liViewPortOffset.clear();
  if (const auto fieldTable = datatables::FieldTable())
    for (const auto& row : fieldTable->TileViewPort)
      liViewPortOffset.push_back(
          {static_cast<float>(row.ViewPortX), static_cast<float>(row.ViewPortY)});
  InitMarchUI();
  SetActive(&view->ReturnMyContinentButton->GetObject(), false);
  SetFieldButtons();
  // A notched screen keeps the HUD inside its safe area. The HUD is built under the screen's
  // UI root rather than one of its own, so the root above it is the one widened.
  auto* mgr = ui::UIManager::instance();
  // The ratio is checked because it is a divisor. A base width of 900 at a ratio of 0.75 gives
  // 1200. The sum starts from the stored base width, not from the root's present one, so enabling
  // again does not widen it further.
  if (mgr && mgr->isNotchPhone && mgr->safeareaWidthRatio > 0) {
    auto* root = GetObject().GetComponentInChildren<widgets::UIRoot>(true);
    if (!root) root = GetObject().GetComponentInParent<widgets::UIRoot>(true);
    if (root)
      root->manualWidth = static_cast<int>(static_cast<float>(mgr->basicUIRootManualWidth) /
                                           mgr->safeareaWidthRatio);
  }
}

// The main HUD's field panel shows what the tutorial lets through.
void FieldUI::SetFieldButtons() {
  ui::MainUI* hud = ui::MainUI::Current();
  if (!hud || !hud->view) return;
  // The forced tutorial's state, not its popup: between two of its popups the buttons stay hidden.
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  auto& v = *hud->view;
  // In the forced state the coordinate button is hidden throughout, while the other three are
  // hidden only during the view-field group and shown in the other groups.
  if (tutorial && tutorial->IsForcedTutoState()) {
    SetActive(&v.CoordinateBtn->GetObject(), false);
    const bool viewField = tutorial->CurForcedTutorialGroup() ==
                           nDataTables::ForcedTutorialGroupType::FTGT_ViewField;
    for (widgets::UIButton* b : {v.ContinentMapBtn.Get(), v.FindBtn.Get(), v.BookMarkBtn.Get()})
      SetActive(&b->GetObject(), !viewField);
    return;
  }
  // Turns all four back on, which also undoes what the forced branch hid earlier. Nothing here
  // watches the tutorial, so this must be called again when its state changes.
  for (widgets::UIButton* b :
       {v.BookMarkBtn.Get(), v.CoordinateBtn.Get(), v.ContinentMapBtn.Get(), v.FindBtn.Get()})
    SetActive(&b->GetObject(), true);
}

void FieldUI::Update() { UpdateTownArrow(); }

void FieldUI::UpdateTownArrow() {
  engine::Object* group = view->gMoveBackMyTownGroup.Get();
  auto* tutorial = core::services::Get<core::services::Tutorial>();
  // A group number of 0 or more means a forced group is playing, and the arrow stays hidden
  // meanwhile.
  if (tutorial && tutorial->PlayingForcedTutorialGroup() >= 0) {
    SetActive(group, false);
    return;
  }
  const auto& centre = core::GameData::FieldInfo()->centerCoordinate;
  const auto town = ownmarch::TownCell();
  // Without a map, a full centre coordinate or a town cell, the arrow keeps the state it had in
  // the frame before.
  if (!FieldObject::Current() || centre.size() < 2 || !town) return;
  const engine::Vec2 cur{static_cast<float>(centre[0]), static_cast<float>(centre[1])};
  const engine::Vec2 home{static_cast<float>((*town)[0]), static_cast<float>((*town)[1])};
  const engine::Vec2 d = home - cur;
  const float length = std::sqrt(d.x * d.x + d.y * d.y);
  // One cell counts as one kilometre, rounded to the nearest whole: 3 cells across and 4 up give a
  // length of 5 and the text "5km".
  const auto dist = static_cast<int64_t>(std::nearbyint(length));
  engine::Object* arrow = view->MoveBackMyTown.Get();
  // The town is straight up. The formula below would reach 180 + 45 = 225 degrees, the same turn
  // as -135, but only through the sign of a zero in atan2, so the angle is fixed here.
  if (home.y > cur.y && home.x == cur.x) {
    arrow->SetLocalEulerAngles({0, 0, -135});
  } else if (length > 0) {
    // The arrow's up axis points away from the town; its art is drawn 45 degrees off.
    const float ux = -d.x / length, uy = -d.y / length;
    // A town to the right, d = (10, 0), gives ux = -1 and uy = 0, so atan2 yields 90 and z is 135.
    // A town straight below gives 0 + 45 = 45. With length 0 neither branch runs, which avoids
    // dividing by zero.
    const float z = std::atan2(-ux, uy) * 180.0f / 3.14159265f + 45.0f;
    arrow->SetLocalEulerAngles({0, 0, z});
  }
  view->lbCastleOffsetDistance->SetText(std::to_string(dist) + "km");
  bool inView = false;
  // The offsets list the cells visible around the centre. From centre (100, 100) a town at (105,
  // 98) is in view if (5, -2) is listed. The comparison is exact, so the offset must hit the very
  // cell.
  for (const auto& offset : liViewPortOffset)
    if (cur + offset == home) {
      inView = true;
      break;
    }
  // While another continent is observed the group is not turned on here; OnObserveOtherContinent
  // has hidden it, and this keeps the next frame from bringing it back.
  if (inView)
    SetActive(group, false);
  else if (!core::GameData::FieldInfo()->observeContinentConn)
    SetActive(group, true);
}

// The centre is bound by reference, so the range correction and the label work on the same shared
// coordinate that UpdateTownArrow reads.
void FieldUI::SetCurPos() {
  auto& centre = core::GameData::FieldInfo()->centerCoordinate;
  if (!FieldObject::Current() || centre.size() < 2) return;
  rules::GameUtils::GetCorrectRangeCoordinate(centre);
  view->coordinateLabel->SetText(rules::GameUtils::GetCoordinateText(centre[0], centre[1]));
}

// Brings each row's active flag in line with its data first, because FirstHiddenRow looks at the
// flag alone when SetMarchUI asks for a free row.
void FieldUI::InitMarchUI() {
  for (MarchUI* row : liMarchUI) row->GetObject().SetActive(row->Shown());
  SetMarchUI();
}

void FieldUI::ClearAllMarchUI() {
  for (MarchUI* row : liMarchUI) row->Clear();
}

// Looks at single marches only, so a rally's id finds nothing here. Returns true if a row was
// cleared; the list is not laid out again until the next SetMarchUI.
bool FieldUI::ClearMarchUI(const std::string& marchUUID) {
  for (MarchUI* row : liMarchUI)
    if (row->singleMarchInfo && Str(row->singleMarchInfo->MarchUUID) == marchUUID) {
      row->Clear();
      return true;
    }
  return false;
}

// Null means the pool is full. SetMarchUI then leaves the march out, and it can get a row in a
// later pass once one is free.
MarchUI* FieldUI::FirstHiddenRow() {
  for (MarchUI* row : liMarchUI)
    if (!row->GetObject().ActiveSelf()) return row;
  return nullptr;
}

// The order matters: outdated rows are cleared first so that their places are free for the marches
// added below, and arrival times are updated only on the rows that survive. Does nothing if this
// is not the current HUD or the game is not in the field state.
void FieldUI::SetMarchUI() {
  if (Current() != this || !InFieldState()) return;
  ClearMarchUI();
  CheckAccelerate();
  const int64_t now = Now();
  const auto* marches = MyMarches();
  if (marches && marches->SingleInfoList) {
    for (const auto& march : *marches->SingleInfoList) {
      const auto* slot = MarchUI::SingleSlotRow(march.FOType, march.CurrentState, march.Purpose);
      if (!slot) {
        engine::log::Info("FieldUI: no slot row for target " + std::to_string(march.FOType) +
                          ", state " + std::to_string(march.CurrentState) + ", purpose " +
                          std::to_string(march.Purpose));
        continue;
      }
      // A march being teleported gets no row, nor does one that follows a rally; the rally itself
      // can be listed by the second loop.
      if (static_cast<SingleMarchCurrentState>(march.CurrentState) ==
              SingleMarchCurrentState::SMCS_BeingTeleported ||
          slot->TroopSlotType == TroopSlotType::TST_FollowMultiMarch)
        continue;
      MarchUI* held = nullptr;
      for (MarchUI* row : liMarchUI)
        if (row->singleMarchInfo && row->singleMarchInfo->MarchUUID == march.MarchUUID) {
          held = row;
          break;
        }
      // A march without a row takes a free one. A march that has one is filled again only if one
      // of the two checks reports a change, so unchanged rows are left alone.
      if (!held) {
        if (MarchUI* row = FirstHiddenRow()) row->SetInfo(march);
      } else if (CheckModifyedMarchUI(march, *held) ||
                 CheckChangeGatheringResourceMarch(march, *held)) {
        held->SetInfo(march);
      }
    }
  }
  if (marches && marches->MultiInfoList) {
    for (const auto& rally : *marches->MultiInfoList) {
      // The lord's own march in a waiting rally already stands for it, so a second row for the
      // same rally is avoided.
      if (CheckExistSingleMarchInWaitMultiMarch(rally)) continue;
      const bool held = std::any_of(liMarchUI.begin(), liMarchUI.end(), [&](MarchUI* row) {
        return row->multiMarchInfo && row->multiMarchInfo->MultiMarchUUID == rally.MultiMarchUUID;
      });
      if (held) continue;
      const bool waiting = static_cast<MultiMarchCurrentState>(rally.CurrentState) ==
                           MultiMarchCurrentState::MMCS_Waiting;
      // A waiting rally is live until its start tick, a moving one until its line ends. With a
      // start tick of 1000 it is still added at 999 but no longer at 1000.
      const bool live = waiting ? now < rally.MultiMarchStartTick : now < EndOf(rally.Line);
      if (!live) continue;
      if (MarchUI* row = FirstHiddenRow()) row->SetInfo(rally);
    }
  }
  // Counted after both loops, so that the fold button reflects the rows just filled.
  const int shown = static_cast<int>(
      std::count_if(liMarchUI.begin(), liMarchUI.end(), [](MarchUI* r) { return r->Shown(); }));
  engine::Object& fold = view->marchListMoreInfoButton->GetObject();
  if (shown > marchListFoldCount) {
    SetActive(&fold, true);
    engine::Object& arrow = view->marchListMoreInfoArrowSprite->GetObject();
    if (checkMarchListMoreInfo) {
      view->marchListMoreInfoLabel->SetText(ui::LocalText(kHudFieldSheet, 10077));
      arrow.SetLocalScale({1, 1, 1});
    } else {
      view->marchListMoreInfoLabel->SetText(
          ui::LocalFormat(kHudFieldSheet, 10078, shown - marchListFoldCount));
      arrow.SetLocalScale({1, -1, 1});
      // With a fold count of 3 and 5 rows shown, the label says 2 and the sorted rows from index 3
      // on are cleared. Empty rows sort last, so the first three are filled ones. Folded rows lose
      // their data; the next SetMarchUI fills them again, and folds them again unless the list was
      // opened.
      const auto rows = SortedRows();
      for (std::size_t i = static_cast<std::size_t>(marchListFoldCount); i < rows.size(); ++i)
        rows[i]->Clear();
    }
  } else {
    SetActive(&fold, false);
  }
  // Comes last, because filling, clearing and folding all change which rows take up space.
  view->marchListTable->Reposition();
}

// Uses the table's own comparison, so folding cuts the list at the same place the player sees. The
// sort is stable: rows with equal keys keep their pool order.
std::vector<MarchUI*> FieldUI::SortedRows() {
  std::vector<engine::Object*> objects;
  for (MarchUI* row : liMarchUI) objects.push_back(&row->GetObject());
  std::stable_sort(objects.begin(), objects.end(), &FieldUI::SortMarchListTable);
  std::vector<MarchUI*> rows;
  for (engine::Object* o : objects) rows.push_back(o->GetComponent<MarchUI>());
  return rows;
}

// Objects without a march row go behind those with one, and two such objects count as equal, which
// keeps the ordering valid for std::stable_sort.
bool FieldUI::SortMarchListTable(engine::Object* a, engine::Object* b) {
  const MarchUI* ra = a ? a->GetComponent<MarchUI>() : nullptr;
  const MarchUI* rb = b ? b->GetComponent<MarchUI>() : nullptr;
  if (!ra || !rb) return ra && !rb;
  const auto& order = core::GameData::FieldInfo()->marchUUIDForMarchListSort;
  // With the order list {A, B}, A gets 0 and B gets 1. A march not yet in the list gets -1 and
  // comes first, and an empty row gets the largest value and comes last.
  auto key = [&order](const MarchUI& row) -> int32_t {
    if (!row.Shown()) return INT32_MAX;
    const auto it = std::find(order.begin(), order.end(), row.SortUUID());
    return it == order.end() ? -1 : static_cast<int32_t>(it - order.begin());
  };
  return key(*ra) < key(*rb);
}

// Decides for each filled row whether its copy of the march still holds. Clearing a row is also
// how it gets refreshed: SetMarchUI calls this first and then gives a march that still exists a
// new row with current data.
void FieldUI::ClearMarchUI() {
  const int64_t now = Now();
  const auto* staying = Staying();
  for (MarchUI* row : liMarchUI) {
    if (row->marchUIType == MarchUIType::Single && row->singleMarchInfo) {
      const auto& held = *row->singleMarchInfo;
      // Only an entry in the same state as the row counts as found, so a change of state clears
      // the row. The search goes on after a match, because another entry with the same id may
      // already be returning home.
      const pc::SingleMarchInfo* found = nullptr;
      bool returning = false;
      if (const auto* marches = MyMarches(); marches && marches->SingleInfoList)
        for (const auto& m : *marches->SingleInfoList) {
          if (m.MarchUUID != held.MarchUUID) continue;
          if (m.CurrentState == held.CurrentState && !found) found = &m;
          if (static_cast<SingleMarchCurrentState>(m.CurrentState) ==
              SingleMarchCurrentState::SMCS_ReturningToHome)
            returning = true;
        }
      if (!found) {
        row->Clear();
        continue;
      }
      // Any state but arrived is judged by time alone: the row goes once the end of its own line
      // has passed. The checks further down concern marches standing at their target.
      if (static_cast<SingleMarchCurrentState>(found->CurrentState) !=
          SingleMarchCurrentState::SMCS_ArrivedAtDest) {
        if (EndOf(row->singleMarchInfo->Line) < now) row->Clear();
        continue;
      }
      // An arrived march loses its row once its gathering or its exploring has run out, even if
      // the march list still holds it.
      if ((row->myFieldFarmGatheringInfo && row->myFieldFarmGatheringInfo->EndTick < now) ||
          (row->myFieldRuinsDetailInfo && row->myFieldRuinsDetailInfo->ExploreEndTick < now)) {
        row->Clear();
        continue;
      }
      if (row->CheckChangeAllianceBuildingState()) {
        engine::log::Info("FieldUI: the building of march " + held.MarchUUID.value_or("") +
                          " changed state; its row is filled anew");
        row->Clear();
        continue;
      }
      if (returning) {
        row->Clear();
        continue;
      }
      // A different end tick for the same march means the gathering time was changed, so the row
      // is dropped and filled with the new end.
      if (staying && row->myFieldFarmGatheringInfo && staying->FarmInfo) {
        const auto& mine = *row->myFieldFarmGatheringInfo;
        const bool changed = std::any_of(
            staying->FarmInfo->begin(), staying->FarmInfo->end(), [&mine](const auto& e) {
              return e.MarchUUID == mine.MarchUUID && e.EndTick != mine.EndTick;
            });
        if (changed) {
          row->Clear();
          continue;
        }
      }
      // End ticks are compared only if both sides are in the gathering state; in other states the
      // tick belongs to something else and a difference says nothing about gathering.
      if (staying && row->myFieldAllianceFarmOccupyingInfo && staying->AlFarmInfo) {
        const auto& mine = *row->myFieldAllianceFarmOccupyingInfo;
        constexpr auto kGathering =
            static_cast<uint16_t>(nDataTables::AllianceFarmStateType::AFAST_Gathering);
        const bool changed = std::any_of(
            staying->AlFarmInfo->begin(), staying->AlFarmInfo->end(), [&mine](const auto& e) {
              return e.MarchUUID == mine.MarchUUID && e.FarmStateType == kGathering &&
                     mine.FarmStateType == kGathering &&
                     e.CurrentStateEndTick != mine.CurrentStateEndTick;
            });
        if (changed) row->Clear();
      }
    } else if (row->marchUIType == MarchUIType::Multi && row->multiMarchInfo) {
      const auto& held = *row->multiMarchInfo;
      const auto* found = FindMulti(Str(held.MultiMarchUUID));
      // A rally keeps its row if its state is unchanged, its start tick has not passed while it
      // waits, and its line has not ended. A line end of 0 is not taken as passed.
      const bool stays = found && found->CurrentState == held.CurrentState &&
                         (static_cast<MultiMarchCurrentState>(found->CurrentState) !=
                              MultiMarchCurrentState::MMCS_Waiting ||
                          found->MultiMarchStartTick >= now) &&
                         (EndOf(found->Line) == 0 || EndOf(found->Line) >= now);
      if (!stays) row->Clear();
    }
  }
}

// A moving march whose end tick in the shared list differs from the row's copy has had its travel
// time changed. Only the row is told; the march keeps its place, as its state is the same.
void FieldUI::CheckAccelerate() {
  for (MarchUI* row : liMarchUI) {
    if (row->singleMarchInfo) {
      const auto state = static_cast<SingleMarchCurrentState>(row->singleMarchInfo->CurrentState);
      if (state != SingleMarchCurrentState::SMCS_MovingToDest &&
          state != SingleMarchCurrentState::SMCS_ReturningToHome)
        continue;
      const auto* m = FindSingle(Str(row->singleMarchInfo->MarchUUID));
      if (m && EndOf(m->Line) != EndOf(row->singleMarchInfo->Line)) row->SetAccelerate();
    } else if (row->multiMarchInfo) {
      if (static_cast<MultiMarchCurrentState>(row->multiMarchInfo->CurrentState) !=
          MultiMarchCurrentState::MMCS_MovingToDest)
        continue;
      const auto* m = FindMulti(Str(row->multiMarchInfo->MultiMarchUUID));
      if (m && EndOf(m->Line) != EndOf(row->multiMarchInfo->Line)) row->SetAccelerate();
    }
  }
}

// True means the row no longer tells the truth about this march and must be filled again. It
// compares the hunt state, the leader's buff and the state of an occupied wonder with what the row
// holds.
bool FieldUI::CheckModifyedMarchUI(const pc::SingleMarchInfo& march, const MarchUI& row) const {
  using nDataTables::FieldObjType;
  using nDataTables::SingleMarchPurpose;
  const std::string uuid = Str(march.MarchUUID);
  const bool hunts = rules::GameUtils::CheckExistAutoHunt(uuid);
  const bool attacksMonster =
      static_cast<SingleMarchPurpose>(march.Purpose) == SingleMarchPurpose::SMPP_Attack &&
      static_cast<FieldObjType>(march.FOType) == FieldObjType::FO_SmallMonster;
  // The attack on a monster has become an auto-hunt since the row was filled; the reverse case is
  // checked further down.
  if (attacksMonster && !row.CheckAutoHunt() && hunts) return true;
  if (row.singleMarchInfo) {
    const auto* a = march.LeaderBuffInfo.get();
    const auto* b = row.singleMarchInfo->LeaderBuffInfo.get();
    // A missing buff counts as end 0 and type 0, so gaining or losing one shows up as a difference
    // while two missing ones are equal.
    const int64_t endA = a ? a->LeaderBuffEndTick : 0, endB = b ? b->LeaderBuffEndTick : 0;
    const uint16_t typeA = a ? a->LeaderBuffType : 0, typeB = b ? b->LeaderBuffType : 0;
    if (endA != endB || typeA != typeB) return true;
  }
  if (static_cast<SingleMarchPurpose>(march.Purpose) == SingleMarchPurpose::SMPP_AutoHunt && !hunts)
    return true;
  if (attacksMonster && row.CheckAutoHunt() && !hunts) return true;
  if (rules::GameUtils::CheckFieldTypeWonder(static_cast<FieldObjType>(march.FOType)) &&
      row.myFieldAllianceWonderOccupyingInfo) {
    using W = nDataTables::WonderFieldObjStateType;
    const auto& w = *row.myFieldAllianceWonderOccupyingInfo;
    const auto state = static_cast<W>(w.StateType);
    // Building, repairing and destroying run out at a set tick. Once it has passed, the row shows
    // a finished state and needs new data.
    if ((state == W::WFST_Building || state == W::WFST_Repairing || state == W::WFST_Destroying) &&
        w.CurrentStateEndTick < Now()) {
      engine::log::Info("FieldUI: the wonder's state " + std::to_string(w.StateType) +
                        " has ended");
      return true;
    }
  }
  return false;
}

// Catches a march that has begun to gather since its row was filled: the row has no gathering
// record for it, but the staying list holds one that has not ended.
bool FieldUI::CheckChangeGatheringResourceMarch(const pc::SingleMarchInfo& march,
                                                const MarchUI& row) const {
  const std::string uuid = Str(march.MarchUUID);
  if (row.CheckSameMarchUUIDWithFarmGathing(uuid)) return false;
  const auto* staying = Staying();
  if (!staying || !staying->FarmInfo) return false;
  const int64_t now = Now();
  return std::any_of(staying->FarmInfo->begin(), staying->FarmInfo->end(),
                     [&](const auto& e) { return Str(e.MarchUUID) == uuid && e.EndTick > now; });
}

// Applies to waiting rallies only; once a rally is on the move, its own row is not held back by
// this. A single march whose line has already ended does not count.
bool FieldUI::CheckExistSingleMarchInWaitMultiMarch(const pc::MultiMarchInfo& rally) const {
  if (static_cast<MultiMarchCurrentState>(rally.CurrentState) !=
      MultiMarchCurrentState::MMCS_Waiting)
    return false;
  const auto* marches = MyMarches();
  if (!marches || !marches->SingleInfoList) return false;
  const int64_t now = Now();
  return std::any_of(marches->SingleInfoList->begin(), marches->SingleInfoList->end(),
                     [&](const auto& m) {
                       return m.MultiMarchUUID == rally.MultiMarchUUID && EndOf(m.Line) >= now;
                     });
}

// The march button is reached through a hook that may be unset, so the hook is tested before it is
// called.
bool FieldUI::CheckActiveActionBtn() {
  return CheckActiveTileActionBtn() || (marchActionBtnShown && marchActionBtnShown());
}

// There can be two tile buttons: the one TileActionBtn tracks itself and the one found under this
// HUD in Awake. Either being open counts.
bool FieldUI::CheckActiveTileActionBtn() {
  if (TileActionBtn::Shown()) return true;
  const FieldUI* hud = Current();
  const TileActionBtn* second = hud ? hud->tileActionBtn_33.Get() : nullptr;
  return second && second->GetObject().ActiveSelf();
}

// Closes both tile buttons and the march button. The first two steps work without a HUD; the last
// needs a current one.
void FieldUI::ClearActionBtn() {
  TileActionBtn::Close();
  if (closeMarchActionBtn) closeMarchActionBtn();
  if (FieldUI* hud = Current())
    if (TileActionBtn* second = hud->tileActionBtn_33.Get()) second->OnClickBackButton();
}

// Removes an earlier marker before adding one, so repeated calls don't stack copies. With flag
// false it only removes.
void FieldUI::SetButtonPointer(engine::Object* buttonObj, bool flag) {
  if (!buttonObj) return;
  widgets::UISprite* marker = view->buttonPointerObj.Get();
  if (!marker) return;
  engine::Object* pointer = &marker->GetObject();
  for (engine::Object* child : buttonObj->Children())
    if (child->Name() == pointer->Name()) {
      GetEngine().Destroy(child);
      break;
    }
  if (!flag) return;
  engine::Object* copy = GetEngine().Instantiate(*pointer, buttonObj);
  // The copy must carry the pattern's name, since the next call finds it by that name. It is
  // turned on because the pattern itself is kept inactive.
  copy->SetName(pointer->Name());
  copy->SetActive(true);
}

// The pending move is ended first, even if there turns out to be no map or town to go to. The drag
// is stopped after the jump, so leftover scrolling does not carry the view away from the town.
void FieldUI::OnReturnTown() {
  core::GameData::FieldInfo()->CloseMoveObj();
  if (auto* hub = routine::Hub<routine::HubFieldTownMove>()) hub->StopTileActionButtonMoved();
  FieldObject* map = FieldObject::Current();
  const auto town = ownmarch::TownCell();
  if (!map || !town) return;
  map->DestroyMonsterPointer();
  map->MoveViewport(*town, true, false, nullptr);
  if (map->GetDraggableObject()) map->GetDraggableObject()->SetDragStop();
}

void FieldUI::OnMoveCoordinatePopup() {
  if (FieldObject::Current()) OpenMoveCoordinate();
}

// Flips the fold and rebuilds the list, as rows that were folded away have been cleared and must
// be filled from the march data again.
void FieldUI::OnMarchListMoreInfo() {
  checkMarchListMoreInfo = !checkMarchListMoreInfo;
  SetMarchUI();
}

void FieldUI::OnMyLordInfo() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::LordInfo, true);
}

// Opening the search has done what the marker on the button asked for, so the marker is taken off.
void FieldUI::OnFindFieldObject() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::FindFieldObject);
  if (ui::MainUI* hud = ui::MainUI::Current(); hud && hud->view)
    SetButtonPointer(&hud->view->FindBtn->GetObject(), false);
}

void FieldUI::OnBookMarkListObject() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::BookMarkList);
}

void FieldUI::OnContinentMapObject() {
  if (auto& req = ContinentMapHooks::hooks().ReqGetContinentMinimap) req();
}

// Going home is the same request as observing another continent, with the lord's own continent
// number and town cell as the target. Without login data or a town nothing is sent.
void FieldUI::OnReturnMyContinentTown() {
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  const auto town = ownmarch::TownCell();
  if (!login || !login->ContinentConn || !town) return;
  FieldRequests::Get().ReqObserveOtherContinent(login->ContinentConn->ContinentNumber, *town);
}

// The rows are emptied because the lord's marches do not belong to the continent now in view;
// OnReturnMyContinent fills them again.
void FieldUI::OnObserveOtherContinent() {
  SetActive(&view->ReturnMyContinentButton->GetObject(), true);
  SetActive(view->gMoveBackMyTownGroup.Get(), false);
  SetActive(&view->marchListMoreInfoButton->GetObject(), false);
  if (ui::MainUI* hud = ui::MainUI::Current(); hud && hud->view) {
    SetActive(&hud->view->FindBtn->GetObject(), false);
    SetActive(&hud->view->BookMarkBtn->GetObject(), false);
  }
  ClearAllMarchUI();
}

// SetMarchUI comes last and has the final say on the fold button: it hides it again if the list is
// short enough. The arrow group is likewise judged anew by the next Update.
void FieldUI::OnReturnMyContinent() {
  SetActive(&view->ReturnMyContinentButton->GetObject(), false);
  SetActive(view->gMoveBackMyTownGroup.Get(), true);
  SetActive(&view->marchListMoreInfoButton->GetObject(), true);
  if (ui::MainUI* hud = ui::MainUI::Current(); hud && hud->view) {
    SetActive(&hud->view->FindBtn->GetObject(), true);
    SetActive(&hud->view->BookMarkBtn->GetObject(), true);
  }
  SetMarchUI();
}

void RegisterFieldUI() {
  // The field HUD's slot among the state views.
  ui::UIManager::SetStateViewFactory(ui::GameState::Title, [](engine::Object* parent) {
    if (!parent) return static_cast<engine::Object*>(nullptr);
    engine::Engine& e = parent->GetEngine();
    engine::Object* o = widgets::ViewTemplates::Instantiate(
        e, ui::UIManager::LayoutPath("UI/Field/Common/FieldUI"), parent);
    // Without a template an empty object takes its place. FieldUI is added only if the template
    // did not bring one, so the object does not end up with two.
    if (!o) o = e.CreateObject("FieldUI", parent);
    if (!o->GetComponent<FieldUI>()) o->AddComponent<FieldUI>();
    return o;
  });
}

}  // namespace field
