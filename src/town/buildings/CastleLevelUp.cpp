/*
 * Runs two castle popups: a timed level-up show that blocks input while it is up, and a reward
 * screen with one row and one box per level milestone. The reward screen loads its milestones once
 * at start, sorted by level, and names each row and box object after that level, which is how
 * later code finds them again. Claiming a reward only sends a request. The row and box change when
 * the notification comes back through the observer to the popup, which passes it on to them.
 */
#include "town/buildings/CastleLevelUp.h"

#include <algorithm>
#include <any>
#include <cstdlib>
#include <string>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/RewardTable.h"
#include "town/buildings/ScreenParts.h"
#include "town/buildings/TownScreenRequests.h"
#include "ui/CommonList.h"
#include "ui/RewardItemInfoPopup.h"
#include "ui/Sound.h"
#include "ui/UIText.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::AchievementQuestType;
using nDataTables::cQuest_Achievement;

namespace {

// The largest int, so any real level is smaller under std::min. Left in place, it means no row to
// scroll to.
constexpr int kNoFocus = 2147483647;

// Null means that the list is not there or that it has no entry for this type; GetRewardState
// treats both alike.
const pc::Achievement* RecordOf(AchievementQuestType type) {
  const auto& quest = core::GameData::QuestInfo;
  if (!quest || !quest->AchievementList_data || !quest->AchievementList_data->AchievementList) {
    return nullptr;
  }
  for (const pc::Achievement& a : *quest->AchievementList_data->AchievementList) {
    if (a.AchievementType == static_cast<uint16_t>(type)) return &a;
  }
  return nullptr;
}

// 0 without a town or a castle, so only milestones of 0 or less would count as reached.
int CastleBuildingLevel() {
  const auto& town = core::GameData::MyTownInfo;
  const pc::BuildingObj* castle =
      town ? town->GetBuildingObj(nDataTables::BuildingType::BT_Castle) : nullptr;
  return castle ? castle->Level : 0;
}

// Names the row and box objects and is also the key that Row and Box search by, so both uses must
// go through it.
std::string LevelName(int64_t level) { return std::to_string(level); }

}  // namespace

// Without a record, progress counts as zero: a milestone of 5 gives CantReceive, and only one of 0
// or less is Receivable.
RewardState GetRewardState(const cQuest_Achievement& row, const pc::Achievement* record) {
  if (record) return rules::GameUtils::GetRewardState(row, *record);
  return row.AchievementPurposeCount <= 0 ? RewardState::Receivable : RewardState::CantReceive;
}

// Returns copies of the table rows, so the caller may keep them. Without the quest table the list
// is empty.
std::vector<cQuest_Achievement> CastleLevelMilestones() {
  std::vector<cQuest_Achievement> out;
  const auto quests = datatables::QuestTable();
  if (!quests) return out;
  for (const auto& display : quests->Achievement_UI_Display) {
    if (display.AchievementUIType != nDataTables::AchievementUIType::AUIT_CastleLevelUpReward_UI) {
      continue;
    }
    for (const cQuest_Achievement& row : quests->Quest_Achievement) {
      if (row.AchievementQuestType == display.AchievementQuestType) {
        out.push_back(row);
        // One milestone per display row: the first quest row of the type is taken and later ones
        // are ignored.
        break;
      }
    }
  }
  // The display order need not follow the levels. Box positions, the bar's fill and the first
  // focus all rely on this ascending order.
  std::sort(out.begin(), out.end(), [](const cQuest_Achievement& a, const cQuest_Achievement& b) {
    return a.AchievementPurposeCount < b.AchievementPurposeCount;
  });
  return out;
}

// ---------------------------------------------------------------------------------------------
// The level-up show

void CastleLevelUpPopup::SetData(int level) { lbLevel->SetText(std::to_string(level)); }

// std::any_cast matches the exact type, so a level queued as uint8_t is not found by asking for
// int, and both are tried. With no arguments or another type the label keeps its text.
void CastleLevelUpPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* b = std::any_cast<uint8_t>(&args[0])) {
    SetData(*b);
  } else if (const auto* i = std::any_cast<int>(&args[0])) {
    SetData(*i);
  }
}

void CastleLevelUpPopup::Start() {
  PopupController::Start();
  ui::Sound::instance()->PlaySE("castle_level_up");
  StartRoutine(LordLevelUpPopupEnd(this));
}

// Input is blocked from the first step until the wait ends or the popup is destroyed, whichever
// comes first.
engine::Routine CastleLevelUpPopup::LordLevelUpPopupEnd(CastleLevelUpPopup* self) {
  // Set along with the block, so that Unblock knows there is one to lift.
  self->blocking_ = true;
  ui::UIManager::instance()->SetBlockInput(true);
  co_await engine::WaitSeconds{kShowSeconds};
  ui::UIManager::instance()->ClosePopup(ui::PopupType::CastleLevelUp);
  self->Unblock();
}

// Can be reached both from the end of the routine and from OnDestroy. The flag lets just the first
// call lift the block, so a later one can't cancel a block that someone else has set since.
void CastleLevelUpPopup::Unblock() {
  if (!blocking_) return;
  blocking_ = false;
  // During shutdown the manager may be gone before the popup.
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->SetBlockInput(false);
}

void CastleLevelUpPopup::OnDestroy() {
  // Closed before the show ended (restart, state change): input must not stay blocked.
  Unblock();
  PopupController::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// A reward row

void CastleLevelUpRewardItemGroup::Awake() {
  widgets::View::Awake();
  auto weak = WeakAs<CastleLevelUpRewardItemGroup>();
  // The handler holds a weak handle, so a click that comes after the row is destroyed does
  // nothing.
  widgets::EventDelegate::Set(recieveButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickReceiveButton();
  });
}

// The row and state are stored first because the three steps below read them from the fields.
void CastleLevelUpRewardItemGroup::SetInfo(const cQuest_Achievement& row, RewardState state) {
  quest_Achievement = row;
  rewardState = state;
  SetLabel();
  SetButton();
  SetItemList();
}

void CastleLevelUpRewardItemGroup::SetLabel() {
  levelLabel->SetText(
      ui::LocalFormat("String_UI_CaslteLevel", 2, quest_Achievement.AchievementPurposeCount));
}

void CastleLevelUpRewardItemGroup::SetButton() {
  engine::Object& o = recieveButton->GetObject();
  switch (rewardState) {
    case RewardState::Recieved:
      o.SetActive(false);
      break;
    case RewardState::Receivable:
      // Switched on again explicitly, since an earlier Recieved state may have hidden the button.
      o.SetActive(true);
      SetButtonEnabled(*recieveButton, true);
      break;
    case RewardState::CantReceive:
      o.SetActive(true);
      SetButtonEnabled(*recieveButton, false);
      break;
  }
}

void CastleLevelUpRewardItemGroup::SetItemList() {
  engine::Object& grid = *itemGrid;
  // Walks a copy of the child list, so that destroying children can't upset the loop.
  const std::vector<engine::Object*> old = grid.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  const auto rewards = datatables::RewardTable();
  // Without the reward table the list is empty and the row shows no items.
  invenItemList =
      rewards ? rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward,
                                           quest_Achievement.FixRewardIDX)
              : std::vector<pc::InvenItem>{};
  int index = 0;
  for (const pc::InvenItem& item : invenItemList) {
    auto* cell = widgets::CreateView<ui::CommonList>(GetEngine(), "", &grid,
                                                     "Item" + std::to_string(index++));
    cell->SetInfoForItem(item);
    auto* button = cell->GetObject().GetComponent<widgets::UIButton>();
    // A cell may come without a button of its own; one is added so that the item can be clicked.
    if (!button) button = cell->GetObject().AddComponent<widgets::UIButton>();
    // The item is captured by value, so the click doesn't depend on invenItemList, which the next
    // SetInfo replaces.
    widgets::EventDelegate::Set(button->onClick, [item] {
      auto* popup = ui::UIManager::instance()->MakePopup<ui::RewardItemInfoPopup>(
          ui::PopupType::RewardItemInfo);
      if (popup) popup->SetInfo(item);
    });
  }
  // Runs after the loop, so the layout takes in all the new cells.
  if (auto* g = grid.GetComponent<widgets::UIGrid>()) g->Reposition();
}

// The state is left as it is here; the button goes away when OnNotiRecievedCastleLevelUpReward
// runs for this type.
void CastleLevelUpRewardItemGroup::OnClickReceiveButton() {
  SendScreenRequest(ScreenRequests().reqGetAchievementReward, "ReqGetAchievementReward",
                    quest_Achievement.AchievementQuestType, quest_Achievement.AchievementSequence);
}

void CastleLevelUpRewardItemGroup::OnNotiRecievedCastleLevelUpReward(
    AchievementQuestType _achieveType, int32_t) {
  // The popup passes each notification to all its rows, so a row must drop those of other types.
  // The type alone decides; the sequence is not used.
  if (_achieveType != quest_Achievement.AchievementQuestType) return;
  rewardState = RewardState::Recieved;
  SetButton();
}

// ---------------------------------------------------------------------------------------------
// A box

void CastleLevelUpRewardBoxIcon::Awake() {
  widgets::View::Awake();
  auto weak = WeakAs<CastleLevelUpRewardBoxIcon>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickIcon();
  });
}

// Takes the callback by value, which lets the popup pass the box's own cb back in when it
// refreshes the box.
void CastleLevelUpRewardBoxIcon::SetInfo(const cQuest_Achievement& row, RewardState s,
                                         OnClickBoxIconCB callback) {
  quest_Achievement = row;
  cb = std::move(callback);
  levelLabel->SetText(ui::LocalFormat("String_UI_CaslteLevel", 3, row.AchievementPurposeCount));
  SetIcon(s);
}

void CastleLevelUpRewardBoxIcon::SetIcon(RewardState s) {
  state = s;
  // Closed, open with a reward waiting, or open and emptied; the last case takes any state other
  // than the first two.
  const char* sprite = s == RewardState::CantReceive  ? "icon_DailyMission_BoxClose"
                       : s == RewardState::Receivable ? "icon_DailyMission_BoxOpen_02"
                                                      : "icon_DailyMission_BoxOpen";
  iconSprite->SetSpriteName(sprite);
  // The button holds a normal sprite of its own, so it is changed together with the icon to keep
  // the two in step.
  button->SetNormalSprite(sprite);
  effectObj->SetActive(s == RewardState::Receivable);
  // Puts the box back to its starting angle before the tween stops; otherwise a claimed box could
  // stay tilted.
  if (s == RewardState::Recieved) tweenRotation->ResetToBeginning();
  tweenRotation->SetEnabled(s == RewardState::Receivable);
}

void CastleLevelUpRewardBoxIcon::OnClickIcon() {
  // Hands over the milestone's level, not its place in the list, because the popup finds rows by
  // level.
  if (cb) cb(static_cast<int>(quest_Achievement.AchievementPurposeCount));
}

// ---------------------------------------------------------------------------------------------
// The reward popup

void CastleLevelUpRewardPopup::Awake() {
  PopupController::Awake();
  // The observer passes notifications to the popup on the same object. The check keeps a second
  // one from being added, which would handle each of them twice.
  if (!GetObject().GetComponent<CastleLevelUpRewardObserver>()) {
    GetObject().AddComponent<CastleLevelUpRewardObserver>();
  }
  auto weak = WeakAs<CastleLevelUpRewardPopup>();
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickCloseButton();
  });
}

void CastleLevelUpRewardPopup::Start() {
  PopupController::Start();
  // Must come before SetAllRewardItems, which builds from this list.
  quest_AchievementList = CastleLevelMilestones();
  SetAllRewardItems(true);
}

// Null when no row bears that level, which is how an unset focus ends without scrolling.
CastleLevelUpRewardItemGroup* CastleLevelUpRewardPopup::Row(int64_t level) {
  engine::Object* o = widgets::FindByPath(table->GetObject(), LevelName(level));
  return o ? o->GetComponent<CastleLevelUpRewardItemGroup>() : nullptr;
}

CastleLevelUpRewardBoxIcon* CastleLevelUpRewardPopup::Box(int64_t level) {
  engine::Object* o = widgets::FindByPath(*boxes, LevelName(level));
  return o ? o->GetComponent<CastleLevelUpRewardBoxIcon>() : nullptr;
}

// Rebuilds everything from quest_AchievementList and the current records. Pass false to leave both
// scroll positions alone.
void CastleLevelUpRewardPopup::SetAllRewardItems(bool ScrollReset) {
  for (engine::Object* parent : {&table->GetObject(), boxes.Get()}) {
    const std::vector<engine::Object*> old = parent->Children();
    for (engine::Object* child : old) GetEngine().Destroy(child);
  }
  SetProgressBar();
  // Reset before the loop, since CalStartFocusingRewardIndex builds on the value left by the rows
  // before.
  startFocusingIndex = kNoFocus;
  for (std::size_t i = 0; i < quest_AchievementList.size(); ++i) {
    const cQuest_Achievement& row = quest_AchievementList[i];
    const RewardState state = GetRewardState(row, RecordOf(row.AchievementQuestType));
    SetRewardList(row, state);
    // The position is counted from 1, so the first box stands one gap in from the start of the
    // bar.
    CastleLevelUpRewardBoxIcon* box = SetRewardBoxIcon(row, state, static_cast<int>(i) + 1);
    // The last box has no box after it, so its point icon is hidden.
    if (i + 1 == quest_AchievementList.size()) box->pointIcon->SetActive(false);
    CalStartFocusingRewardIndex(row, state);
  }
  // The rows need their final places before the scrolling below, which reads their local
  // positions.
  table->Reposition();
  if (ScrollReset) {
    SetListScrollPosition(startFocusingIndex, false);
    SetBoxScrollPosition(startFocusingIndex);
  }
}

// The bar is measured in boxes, not levels, so uneven level steps still line up. With a gap of 100
// and milestones 5, 10, 20 and 30, the foreground is 400 wide and the boxes stand at 100 to 400.
// At castle level 22 three are reached, the value is 0.75, and the fill ends at 300, on the third
// box.
void CastleLevelUpRewardPopup::SetProgressBar() {
  const int n = static_cast<int>(quest_AchievementList.size());
  maxPurposeCount = n;
  // The gap may be negative, which lays the boxes out to the left, but a width must be positive.
  const int gap = std::abs(boxIconGap);
  if (progressBar->backgroundWidget) progressBar->backgroundWidget->SetWidth(gap * n + 12);
  if (progressBar->foregroundWidget) progressBar->foregroundWidget->SetWidth(gap * n);
  const int level = CastleBuildingLevel();
  const auto reached = std::count_if(
      quest_AchievementList.begin(), quest_AchievementList.end(),
      [level](const cQuest_Achievement& r) { return r.AchievementPurposeCount <= level; });
  // No milestone: an empty bar.
  progressBar->SetValue(n > 0 ? static_cast<float>(reached) / static_cast<float>(n) : 0.0f);
}

void CastleLevelUpRewardPopup::SetRewardList(const cQuest_Achievement& row, RewardState state) {
  auto* group = widgets::CreateView<CastleLevelUpRewardItemGroup>(
      GetEngine(), "", &table->GetObject(), LevelName(row.AchievementPurposeCount));
  group->SetInfo(row, state);
}

CastleLevelUpRewardBoxIcon* CastleLevelUpRewardPopup::SetRewardBoxIcon(
    const cQuest_Achievement& row, RewardState state, int _Index) {
  auto* box = widgets::CreateView<CastleLevelUpRewardBoxIcon>(
      GetEngine(), "", boxes.Get(), LevelName(row.AchievementPurposeCount));
  auto weak = WeakAs<CastleLevelUpRewardPopup>();
  // Despite its name, index is the level that OnClickIcon sends. The weak handle keeps a box from
  // calling a popup that is gone.
  box->SetInfo(row, state, [weak](int index) {
    if (auto* self = weak.Get()) self->SetListScrollPosition(index);
  });
  engine::Vec3 p = box->GetObject().LocalPosition();
  // Only x is changed; y and z stay as the template set them.
  p.x = static_cast<float>(_Index * boxIconGap);
  box->GetObject().SetLocalPosition(p);
  return box;
}

// Picks the lowest receivable level, or else the first one not yet reached. With 5 received, 10
// receivable and 15 out of reach, 5 changes nothing, 10 replaces kNoFocus, and 15 is passed over
// because a focus is set. If all are received, kNoFocus stays.
void CastleLevelUpRewardPopup::CalStartFocusingRewardIndex(const cQuest_Achievement& row,
                                                           RewardState state) {
  const int level = static_cast<int>(row.AchievementPurposeCount);
  if (state == RewardState::CantReceive) {
    if (startFocusingIndex == kNoFocus) startFocusingIndex = level;
  } else if (state == RewardState::Receivable) {
    startFocusingIndex = std::min(startFocusingIndex, level);
  }
}

// _Index is a level, as in Row. A level without a row leaves the list where it is.
void CastleLevelUpRewardPopup::SetListScrollPosition(int _Index, bool _WithSpring) {
  CastleLevelUpRewardItemGroup* row = Row(_Index);
  if (!row) return;
  auto* widget = row->GetObject().GetComponent<widgets::UIWidget>();
  const float h = widget ? static_cast<float>(widget->Height()) : 0.0f;
  const float y = row->GetObject().LocalPosition().y;
  // Rows further down have a lower y, so the list must move up by as much, less 0.6 of a row's
  // height. A row at y -300 with height 100 gives 300 - 60 = 240.
  const float target = -y - h * 0.6f;
  engine::Object& scroll = listScrollView->GetObject();
  if (_WithSpring) {
    // The spring takes the end position itself, while MoveRelative below takes the distance still
    // to go: from 40 to a target of 240 that is 200.
    widgets::SpringPanel::Begin(scroll, {scroll.LocalPosition().x, target, 0}, 10);
  } else {
    listScrollView->MoveRelative({0, target - scroll.LocalPosition().y, 0});
  }
}

// Moves the strip so that the box comes half a view width in. With a positive gap, no clip offset,
// a box at x 500 and a view 400 wide, t is 500 - 200 = 300 and the strip moves by -300. For a
// negative gap the half width is added instead, as x is negative there.
void CastleLevelUpRewardPopup::SetBoxScrollPosition(int _Index) {
  CastleLevelUpRewardBoxIcon* box = Box(_Index);
  if (!box) return;
  const float x = box->GetObject().LocalPosition().x;
  widgets::UIPanel* panel = boxScrollView->Panel();
  const float w = panel ? panel->GetViewSize().x * 0.5f : 0.0f;
  const float c = panel ? panel->ClipOffset().x : 0.0f;
  const float t = boxIconGap >= 1 ? x - w + 2 * c : x + w;
  boxScrollView->MoveRelative({-t, 0, 0});
  // Boxes near either end could pull the strip past its edge; this brings it back within bounds at
  // once.
  boxScrollView->RestrictWithinBounds(true);
}

// Closes this popup alone, whereas the close button closes all open popups.
void CastleLevelUpRewardPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::CastleLevelUpReward);
}

void CastleLevelUpRewardPopup::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

void CastleLevelUpRewardPopup::OnNotiRecievedCastleLevelUpReward(AchievementQuestType _achieveType,
                                                                 int32_t _sequence) {
  for (engine::Object* child : table->GetObject().Children()) {
    if (auto* row = child->GetComponent<CastleLevelUpRewardItemGroup>()) {
      row->OnNotiRecievedCastleLevelUpReward(_achieveType, _sequence);
    }
  }
  // The box is found in two steps, from type to milestone and from its level to the box. A type
  // that is not a castle milestone ends here.
  const auto it = std::find_if(quest_AchievementList.begin(), quest_AchievementList.end(),
                               [_achieveType](const cQuest_Achievement& r) {
                                 return r.AchievementQuestType == _achieveType;
                               });
  if (it == quest_AchievementList.end()) return;
  if (CastleLevelUpRewardBoxIcon* box = Box(it->AchievementPurposeCount)) {
    // Sets the new state directly without reading the record again, and keeps the box's click
    // callback.
    box->SetInfo(*it, RewardState::Recieved, box->cb);
  }
}

void CastleLevelUpRewardObserver::OnNotiRecievedCastleLevelUpReward(
    AchievementQuestType _achieveType, int32_t _sequence) {
  // Does nothing if the object has no reward popup.
  if (auto* p = GetObject().GetComponent<CastleLevelUpRewardPopup>()) {
    p->OnNotiRecievedCastleLevelUpReward(_achieveType, _sequence);
  }
}

}  // namespace town
