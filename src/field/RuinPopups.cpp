/*
 * Runs the two ruin popups: one to choose how long to explore, one to follow an exploration that
 * is under way. Each is made by its open function and filled through SetData, then refreshed by
 * OnUpdateRuinTimer against the observed server tick. Both use the same ruin timer of
 * HubWorldBookmark, started when a popup is ready and stopped when it closes. A flag in each
 * popup, running or built, makes updates outside that span do nothing. Choosing a time leads on to
 * the march check and unit selection, while the exploration popup grows its reward list round by
 * round.
 */
#include "field/RuinPopups.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "engine/Log.h"
#include "field/FieldBookmark.h"
#include "field/FieldContentPopups.h"
#include "field/FieldObject.h"
#include "field/FieldPopupBinding.h"
#include "field/MarchInfo.h"
#include "field/Tile.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/world/HubWorldBookmark.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/RuinRewards.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MyMarches.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/TownHolder.h"
#include "tables/readers/WorldReaders.h"
#include "ui/PopupType.h"
#include "ui/UIGameUtils.h"
#include "ui/UIText.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::ItemType;
using nDataTables::RuinsExploreTimeType;
using nDataTables::SingleMarchPurpose;

namespace {

constexpr const char* kRuinSheet = "String_UI_Field";
// Ticks are counted in nanoseconds; dividing by this gives whole seconds.
constexpr int64_t kNanoPerSec = 1000000000LL;

// Returns a copy of the table rows, in table order. That order matters, as the start popup matches
// rows to its buttons by position. No table gives an empty list.
std::vector<nDataTables::cRuins_ExploreTime> ExploreTimes() {
  const auto table = datatables::RuinsTable();
  if (!table) return {};
  return {table->Ruins_ExploreTime.begin(), table->Ruins_ExploreTime.end()};
}

void StopTimer() {
  if (auto* hub = routine::Hub<routine::HubWorldBookmark>()) hub->StopRuinTimer();
}

void StartTimer() {
  if (auto* hub = routine::Hub<routine::HubWorldBookmark>()) hub->StartRuinTimer();
}

}  // namespace

// --- Start popup -------------------------------------------------------------------------------

void OpenRuinStartPopup(const pc::FieldRuinsShortInfo& ruin) {
  // MakePopup can come back without a popup, in which case there is nothing to fill.
  auto* popup = ui::UIManager::instance()->MakePopup<RuinStartPopup>(ui::PopupType::RuinStart);
  if (popup) popup->SetData(ruin);
}

void RuinStartPopup::Awake() {
  PopupController::Awake();
  AddObserverOnce<FieldContentObserver>(GetObject());
  BindClick(btn15Min.Get(), this, &RuinStartPopup::OnClick15MinBtn);
  BindClick(btn1Hour.Get(), this, &RuinStartPopup::OnClick1HourBtn);
  BindClick(btn4Hour.Get(), this, &RuinStartPopup::OnClick4HourBtn);
  BindClick(btn8Hour.Get(), this, &RuinStartPopup::OnClick8HourBtn);
  // The times the ruin no longer lives through are turned off through the buttons' colliders.
  for (auto* button : BtnExploreStart()) widgets::EnsureCollider(button);
  BindClick(bookmarkButton.Get(), this, &RuinStartPopup::OnAddBookmark);
  BindClick(explainButton.Get(), this, &RuinStartPopup::OnExplain);
  BindClick(backButton.Get(), this, &RuinStartPopup::OnClickBackButton);
}

// The order is a contract: index 0 to 3 stands for 15 minutes, 1, 4 and 8 hours here, in
// exploreTimeLabel, in exploreOpen, in the table rows and in the numbers the click handlers pass.
std::vector<widgets::UIButton*> RuinStartPopup::BtnExploreStart() {
  return {btn15Min.Get(), btn1Hour.Get(), btn4Hour.Get(), btn8Hour.Get()};
}

std::vector<widgets::UILabel*> RuinStartPopup::exploreTimeLabel() {
  return {label15Min.Get(), label1Hour.Get(), label4Hour.Get(), label8Hour.Get()};
}

// Stores the ruin before the first update, which reads its end tick. A ruin without a position
// gets an empty coordinate.
void RuinStartPopup::SetData(const pc::FieldRuinsShortInfo& fieldData) {
  BindParts();
  curRuinInfo = fieldData;
  coordinate = fieldData.Pos.value_or(std::vector<int32_t>{});
  OnUpdateBookMarkInfo();
  // Filled as it opens: waiting for the first frame would show bare times and no life left.
  const auto rows = ExploreTimes();
  auto labels = exploreTimeLabel();
  for (std::size_t i = 0; i < labels.size() && i < rows.size(); ++i)
    labels[i]->SetText(GU::GetTimeTextUseSec4(rows[i].Seconds));
  // Has to be set before the update below, which returns at once while it is false.
  running = true;
  // Started before the first update on purpose: if the ruin has already ended, that update closes
  // the popup and stops the timer. In the other order the timer would be left running without a
  // popup.
  StartTimer();
  OnUpdateRuinTimer();
}

// Refreshes the remaining life, switches off times that no longer fit and closes the popup when
// the ruin ends.
void RuinStartPopup::OnUpdateRuinTimer() {
  if (!running) return;
  const int64_t left = curRuinInfo.LifeEndTick - ObservedServerTick();
  // The clamp keeps an ended ruin at 0 and a very long life inside 32 bits. With 90,500,000,000 ns
  // left this gives 90 seconds.
  ruinRemainSec = static_cast<int32_t>(std::clamp<int64_t>(left / kNanoPerSec, 0, INT32_MAX));
  // A button without a table row is treated as too long, so a missing table switches off all four.
  const auto rows = ExploreTimes();
  auto buttons = BtnExploreStart();
  // A time the ruin no longer lives through is never offered again.
  for (std::size_t i = 0; i < buttons.size(); ++i)
    if (exploreOpen[i] &&
        (i >= rows.size() || datatables::RuinsDurationDisabled(rows[i], ruinRemainSec))) {
      // The flag goes from true to false only, and RuinMarch checks it again on a click.
      exploreOpen[i] = false;
      buttons[i]->SetIsEnabled(false);
    }
  TimerLabel->SetText(
      ui::LocalFormat(kRuinSheet, 10040, GU::GetTimeTextUseNanoSec(std::max<int64_t>(left, 0))));
  // Tested in ticks, not seconds: with half a second left ruinRemainSec is already 0, but the
  // popup stays open until the last tick is gone.
  if (left < 1) OnClickBackButton();
}

// Each handler pairs its duration type with the index of its own button; the two must be changed
// together.
void RuinStartPopup::OnClick15MinBtn() { RuinMarch(RuinsExploreTimeType::RETT_15min, 0); }
void RuinStartPopup::OnClick1HourBtn() { RuinMarch(RuinsExploreTimeType::RETT_60min, 1); }
void RuinStartPopup::OnClick4HourBtn() { RuinMarch(RuinsExploreTimeType::RETT_240min, 2); }
void RuinStartPopup::OnClick8HourBtn() { RuinMarch(RuinsExploreTimeType::RETT_480min, 3); }

void RuinStartPopup::RuinMarch(RuinsExploreTimeType _Type, std::size_t button) {
  // A time past the ruin's life is refused even where the button's look is all that changed.
  if (button >= exploreOpen.size() || !exploreOpen[button]) return;
  // The cell is copied because the popup is closed next, while the march callback still needs it
  // later.
  const auto cell = coordinate;
  OnClickBackButton();
  // A ruin is always explored as level 1.
  GU::CheckMarch_Single(
      FieldObjType::FO_Ruins, 1, SingleMarchPurpose::SMPP_Explore, cell, [cell, _Type] {
        auto* hub = routine::Hub<routine::HubFieldMarchPopups>();
        if (!hub) return;
        // If the opened popup is of another kind the cast gives null and no data is set.
        auto* ruin =
            dynamic_cast<SelectUnitPopup_Ruin*>(hub->OpenPopup_SelectUnit(FieldObjType::FO_Ruins));
        if (ruin)
          ruin->SetInfo(FieldObjType::FO_Ruins, 0, GU::GetOnceMarchMaxUnitCount(), cell,
                        SingleMarchPurpose::SMPP_Explore, 1, _Type);
      });
}

void RuinStartPopup::OnUpdateBookMarkInfo() {
  bookmarkSpriteObj->SetSpriteName("Icon_BookMark");
  bookmarkSpriteObj->GetObject().SetActive(CellIsBookmarked(coordinate));
}

void RuinStartPopup::OnAddBookmark() {
  // The icon's visibility doubles as the record of whether the cell is bookmarked, so it is read
  // before the refresh below changes it.
  ToggleCellBookmark(coordinate, bookmarkSpriteObj->GetObject().ActiveSelf());
  OnUpdateBookMarkInfo();
}

void RuinStartPopup::OnExplain() { ui::GameUtils::OpenPopup_HelpTab(FieldObjType::FO_Ruins); }

// Clearing the flag first makes any timer update that still arrives a no-op. The close on expiry
// and the start of a march both go through here.
void RuinStartPopup::OnClickBackButton() {
  running = false;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::RuinStart);
  StopTimer();
}

// --- Exploration rows --------------------------------------------------------------------------

void RuinExploreInfoItem::SetData(int32_t _round, const nDataTables::cRuins_Reward& reward,
                                  float _rewardValue, bool _receivable) {
  // These three fields must be stored before the other overload is called, since it builds its
  // texts from them. The round counts from 0 and is shown as round + 1.
  round = _round;
  // Fractions are dropped, so an amount of 12.9 is shown as 12.
  rewardValue = static_cast<int32_t>(std::floor(_rewardValue));
  receivable = _receivable;
  SetData(reward);
}

void RuinExploreInfoItem::SetData(const nDataTables::cRuins_Reward& reward) {
  BindParts();
  lbExploreGrade->SetText(ui::LocalFormat(kRuinSheet, 10051, round + 1));
  spItemIcon->GetObject().SetActive(reward.ItemType != ItemType::IT_None);
  if (reward.ItemType != ItemType::IT_None)
    spItemIcon->SetSpriteName("item_" + std::to_string(static_cast<int>(reward.ItemType)));
  // The lock marks a real reward the player can't receive. A round not yet found has no item and
  // therefore never shows it.
  const bool locked = reward.ItemType != ItemType::IT_None && !receivable;
  spNotReceivable->GetObject().SetActive(locked);
  if (locked) spNotReceivable->SetSpriteName("icon_lock");
  // Takes two text ids: the first names the reward, the second is the format that holds the
  // amount.
  auto show = [&](int info, int amount) {
    lbInfo->SetText(ui::LocalText(kRuinSheet, info));
    lbReward->SetText(ui::LocalFormat(kRuinSheet, amount, rewardValue));
  };
  switch (reward.ItemType) {
    case ItemType::IT_None:
      lbInfo->SetText(ui::LocalText(kRuinSheet, 10050));
      lbReward->SetText("");
      break;
    case ItemType::IT_GoldCoin1Reward:
      show(10066, 10067);
      break;
    case ItemType::IT_Food1:
      show(10068, 10069);
      break;
    case ItemType::IT_Wood1:
      show(10070, 10071);
      break;
    case ItemType::IT_Stone1:
      show(10072, 10073);
      break;
    case ItemType::IT_Iron1:
      show(10074, 10075);
      break;
    case ItemType::IT_Exp1:
      show(10065, 10064);
      break;
    default:
      // VIP points and anything else keep what the row showed.
      break;
  }
}

// --- Exploration popup -------------------------------------------------------------------------

pc::MyFieldRuinsDetailInfo StayingRuinDetail(const std::string& marchUUID) {
  // Finds the exploration of the given march in the staying reply. With no entries it returns a
  // blank detail that carries only the march id, so the caller still gets something to show.
  const auto& staying = core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data;
  if (!staying || !staying->RuinsInfo || staying->RuinsInfo->empty()) {
    engine::log::Warning("RuinExploreInfoPopup: no exploration in the staying reply");
    pc::MyFieldRuinsDetailInfo none;
    none.MarchUUID = marchUUID;
    return none;
  }
  for (const auto& r : *staying->RuinsInfo)
    if (r.MarchUUID.value_or("") == marchUUID) return r;
  // No entry matches the march, so the first one stands in for it.
  return staying->RuinsInfo->front();
}

void OpenRuinExploreInfoPopup(const pc::MyFieldRuinsDetailInfo& detail,
                              const std::vector<int32_t>& coordinate) {
  auto* popup =
      ui::UIManager::instance()->MakePopup<RuinExploreInfoPopup>(ui::PopupType::RuinExploreInfo);
  if (popup) popup->SetData(detail, coordinate);
}

// This and the next two functions only pass on to the shared rules, which hold the reward order,
// round count and amounts.
std::vector<nDataTables::cRuins_Reward> RuinExploreInfoPopup::GetRuinRewardList(
    std::vector<nDataTables::cRuins_Reward>& rows, int32_t startIdx, int32_t count) {
  return GU::GetRuinRewardList(rows, startIdx, count);
}

int32_t RuinExploreInfoPopup::ClearedRounds(int64_t startTick, int64_t now) {
  return GU::RuinClearedRounds(startTick, now);
}

int32_t RuinExploreInfoPopup::RewardAmount(const nDataTables::cRuins_Reward& reward,
                                           int32_t castleLevel) {
  return GU::RuinRewardAmount(reward, castleLevel);
}

std::vector<nDataTables::cRuins_Reward> RuinExploreInfoPopup::RewardRows() const {
  const auto table = datatables::RuinsTable();
  if (!table) return {};
  return {table->Ruins_Reward.begin(), table->Ruins_Reward.end()};
}

// Builds the row for the round still being explored. It keeps the index of the reward to come but
// hides the item, so the timer can look up the real reward by that index later.
nDataTables::cRuins_Reward RuinExploreInfoPopup::Placeholder() const {
  const auto rows = RewardRows();
  int32_t idx = rewardStartIndex;
  if (!viewRewardList.empty()) {
    // The next round takes the index after the last one. If the table has no such row the sequence
    // wraps to 0: with a last index of 7 and no row 8, the next is 0.
    idx = viewRewardList.back().IDX + 1;
    if (std::none_of(rows.begin(), rows.end(), [idx](const auto& r) { return r.IDX == idx; }))
      idx = 0;
  }
  nDataTables::cRuins_Reward out{};
  for (const auto& r : rows)
    if (r.IDX == idx) out = r;
  // Set after the copy, so the index holds even without a matching row and the item type stays
  // hidden even with one.
  out.IDX = idx;
  out.ItemType = ItemType::IT_None;
  return out;
}

void RuinExploreInfoPopup::Awake() {
  PopupController::Awake();
  AddObserverOnce<FieldContentObserver>(GetObject());
  // The layout is set up in code only when the scroll view was synthesized; one that came with a
  // template keeps its own.
  if (ScrollView.Synthesized()) {
    // Without a template the rounds run down a clipped column, the newest at the bottom.
    engine::Object& area = ScrollView->GetObject();
    auto* panel = area.GetComponent<widgets::UIPanel>();
    if (!panel) panel = area.AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, kRowWidth, kVisibleHeight};
    ScrollView->movement = widgets::Movement::Vertical;
    objGrid->arrangement = widgets::Arrangement::Vertical;
    objGrid->cellWidth = kRowWidth;
    objGrid->cellHeight = kRowHeight;
    // Puts the first row's upper edge at the top of the view. In a view 400 high with rows of 100,
    // its centre would lie at 150.
    objGrid->GetObject().SetLocalPosition({0, kVisibleHeight / 2 - kRowHeight / 2, 0});
  }
  // The bar follows the list: a drag let go with it at the top asks for the older rounds.
  if (!ScrollView->verticalScrollBar) ScrollView->verticalScrollBar = ScrollViewProgrsss.Get();
  BindClick(withdrawButton.Get(), this, &RuinExploreInfoPopup::OnClickWithdraw);
  BindClick(backButton.Get(), this, &RuinExploreInfoPopup::OnClickBackButton);
}

// Must run before Start, which builds the list from the start index and round count stored here.
void RuinExploreInfoPopup::SetData(const pc::MyFieldRuinsDetailInfo& _ruinInfo,
                                   const std::vector<int32_t>& coordinate) {
  BindParts();
  RuinInfo = _ruinInfo;
  curCoordinate = coordinate;
  rewardStartIndex = _ruinInfo.RandomRewardStartedIndex;
  exploreStartTick = _ruinInfo.ExploreStartTick;
  exploreEndTick = _ruinInfo.ExploreEndTick;
  myCastleLevel = GU::GetBuildingLevel(nDataTables::BuildingType::BT_Castle);
  // Counts the rounds finished up to now; from here on the timer update raises the number one at a
  // time.
  recieveTotalRewardCount = ClearedRounds(exploreStartTick, ObservedServerTick());
  // The scroll view's callback holds the popup weakly, so a drag that ends after the popup is gone
  // does nothing.
  auto weak = WeakAs<RuinExploreInfoPopup>();
  ScrollView->onDragFinished = [weak] {
    if (auto* self = weak.Get()) self->OnDragFinished();
  };
}

// Builds the finished rounds plus one placeholder, then shows the newest page. Without the table
// the list holds just the placeholder.
void RuinExploreInfoPopup::Start() {
  PopupController::Start();
  viewRewardList.clear();
  if (const auto table = datatables::RuinsTable())
    viewRewardList =
        GetRuinRewardList(table->Ruins_Reward, rewardStartIndex, recieveTotalRewardCount);
  viewRewardList.push_back(Placeholder());
  pageStart = static_cast<int32_t>(viewRewardList.size()) - 1;
  SetViewRewardListToScrollView(pageStart);
  SetAnchor();
  // Opens the gate for the timer update, so it comes after the list exists and before the first
  // update. As in the start popup, the timer starts first, because that update may close the popup
  // again.
  built = true;
  StartTimer();
  OnUpdateRuinTimer();
}

// Rows are numbered from 1, the name under which Rows looks them up. The timer update calls this
// again for the placeholder's round once its reward is known.
void RuinExploreInfoPopup::AddInfoItem(int32_t round, const nDataTables::cRuins_Reward& reward) {
  auto* row = ShowNumberedRow<RuinExploreInfoItem>(objGrid->GetObject(), round + 1);
  if (!row) return;
  row->BindParts();
  if (row->bg.Synthesized())
    row->bg->SetDimensions(static_cast<int>(kRowWidth), static_cast<int>(kRowHeight));
  row->SetData(round, reward, static_cast<float>(RewardAmount(reward, myCastleLevel)),
                 GU::RuinRewardReceivable(reward.ItemType, myCastleLevel));
}

// Adds one page of rows, going from the given round back to older ones, and leaves pageStart at
// the next round to load. If kPageRows were 5, a start at 11 would add 11 to 7 and leave 6; after
// round 0 it is -1.
void RuinExploreInfoPopup::SetViewRewardListToScrollView(int32_t start) {
  start = std::min(start, static_cast<int32_t>(viewRewardList.size()) - 1);
  for (int added = 0; start >= 0 && added < kPageRows; --start, ++added) {
    AddInfoItem(start, viewRewardList[start]);
    pageStart = start - 1;
  }
  // Older pages are added after newer ones, so the grid has to sort by round and not by the order
  // in which rows were created.
  objGrid->onCustomSort = [](engine::Object* a, engine::Object* b) {
    auto* ra = a->GetComponent<RuinExploreInfoItem>();
    auto* rb = b->GetComponent<RuinExploreInfoItem>();
    return ra && rb && ra->round < rb->round;
  };
  objGrid->sorting = widgets::Sorting::Custom;
  objGrid->Reposition();
  // The bounds changed with the new rows and must be measured again before the scroll bar is
  // brought up to date.
  ScrollView->InvalidateBounds();
  ScrollView->UpdateScrollbars();
}

// Returns only rows that exist; rounds whose page has not been loaded yet are skipped.
std::vector<RuinExploreInfoItem*> RuinExploreInfoPopup::Rows() {
  std::vector<RuinExploreInfoItem*> out;
  for (std::size_t i = 1; i <= viewRewardList.size(); ++i)
    if (engine::Object* o = widgets::FindByPath(objGrid->GetObject(), std::to_string(i)))
      if (auto* row = o->GetComponent<RuinExploreInfoItem>()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->round < b->round; });
  return out;
}

// A short list hangs from the top and is reset each time. A longer one is anchored at the bottom
// and reset only when the pivot changes, so a later round doesn't reset a position the player has
// scrolled to.
void RuinExploreInfoPopup::SetAnchor() {
  const bool fromTop = static_cast<int>(viewRewardList.size()) < ViewItemCount;
  const auto pivot = fromTop ? widgets::Pivot::Top : widgets::Pivot::Bottom;
  // The newest round stays in sight once the list is longer than the view.
  if (fromTop || ScrollView->contentPivot != pivot) {
    ScrollView->contentPivot = pivot;
    ScrollView->ResetPosition();
  }
}

// Loads an older page when a drag ends with the bar at the very top. A negative pageStart means
// that the oldest round is already shown.
void RuinExploreInfoPopup::OnDragFinished() {
  if (pageStart < 0 || ScrollViewProgrsss->Value() > 0) return;
  SetViewRewardListToScrollView(pageStart);
}

// Updates the clock and the progress of the current round, adds a reward when a round is complete
// and closes the popup after the end tick.
void RuinExploreInfoPopup::OnUpdateRuinTimer() {
  if (!built) return;
  const int64_t now = ObservedServerTick();
  const bool over = exploreEndTick < now;
  const int64_t leftSec = std::max<int64_t>(exploreEndTick - now, 0) / kNanoPerSec;
  char clock[32];
  // Hours wrap at 24. For 3725 seconds left the text is 01:02:05.
  std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>((leftSec / 3600) % 24),
                static_cast<int>((leftSec / 60) % 60), static_cast<int>(leftSec % 60));
  lbTimer->SetText(ui::LocalFormat(kRuinSheet, 10053, std::string(clock)));
  // At least 1, so the divisions below can't divide by zero.
  const int64_t roundSec = std::max(core::GameConst::RuinsRoundSec, 1);
  const int64_t elapsedNano = std::max<int64_t>(now - exploreStartTick, 0);
  const int64_t e = elapsedNano / kNanoPerSec;
  // Rounds up to the number of the current round. With rounds of 900 s, 1000 s elapsed gives (1000
  // + 899) / 900 = 2; exactly 900 s still gives 1.
  const int32_t r = static_cast<int32_t>((e + roundSec - 1) / roundSec);
  // The part of the current round that has passed: in the same example 100 of 900 s, about 0.11,
  // shown as 11.
  const double f = static_cast<double>(elapsedNano % (roundSec * kNanoPerSec)) /
                   static_cast<double>(roundSec * kNanoPerSec);
  lbProgress->SetText(
      ui::LocalFormat(kRuinSheet, 10046, r, static_cast<int>(std::nearbyint(f * 100))));
  Progress->SetValue(static_cast<float>(f));
  // The current round isn't finished, hence the - 1: in round 2 one reward is due. Each update
  // adds one at most, so if several rounds passed in between, the following updates catch up.
  if (recieveTotalRewardCount < r - 1 && !viewRewardList.empty()) {
    // A round has just been found: the placeholder becomes its real reward, and a new one
    // follows for the next round.
    const int32_t last = static_cast<int32_t>(viewRewardList.size()) - 1;
    nDataTables::cRuins_Reward found = viewRewardList[last];
    // The placeholder's index leads to the full row. If the table lacks it, the entry stays
    // without an item.
    for (const auto& row : RewardRows())
      if (row.IDX == found.IDX) found = row;
    viewRewardList[last] = found;
    AddInfoItem(last, found);
    // Must follow the replacement above, because the new placeholder takes its index from the last
    // entry of the list.
    viewRewardList.push_back(Placeholder());
    AddInfoItem(last + 1, viewRewardList.back());
    objGrid->Reposition();
    SetAnchor();
    ++recieveTotalRewardCount;
  }
  // Comes last, so a round completed by this update is entered before the popup closes.
  if (over) OnClickBackButton();
}

// Asks for confirmation and recalls the march only then. The march id is looked up afresh, and
// without one no question is asked.
void RuinExploreInfoPopup::OnClickWithdraw() {
  const std::string uuid = GU::GetRuinExploreMarchUUID();
  if (uuid.empty()) return;
  // The callback carries its own copies and doesn't touch the popup object, which may be gone by
  // the time the player confirms.
  const auto cell = curCoordinate;
  rules::ShowActionPopup(ui::LocalText(kRuinSheet, 10063), "", [uuid, cell] {
    if (auto* hub = routine::Hub<routine::HubFieldSingleMarch>()) hub->ReqRecallSingleMarch(uuid);
    // The tile is set again after the recall request, provided a field is showing and has that
    // cell.
    if (auto* view = FieldObject::Current())
      if (Tile* tile = view->GetTile(cell)) tile->SetTileObject();
    if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::RuinExploreInfo);
    StopTimer();
  });
}

// As in the start popup, the flag is cleared first so that later timer updates return at once.
void RuinExploreInfoPopup::OnClickBackButton() {
  built = false;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::RuinExploreInfo);
  StopTimer();
}

// Ties each popup type to its controller class, the same pairs the two open functions ask
// MakePopup for.
void RegisterRuinPopups() {
  ui::UIManager::RegisterPopupController<RuinStartPopup>(ui::PopupType::RuinStart);
  ui::UIManager::RegisterPopupController<RuinExploreInfoPopup>(ui::PopupType::RuinExploreInfo);
}

}  // namespace field
