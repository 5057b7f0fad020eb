/*
 * Draws the attendance popups from records held in core::GameData and sends their claims through
 * HubAttendance. Results come back in two ways: monthly and event claims pass a callback with the
 * request, while the continuous claim and refreshed state arrive as announcements.
 * AttendanceObserver, added to each popup's object, turns those announcements into rebuilds. The
 * build methods therefore run repeatedly on a live popup, and must replace or reuse the cells of
 * the previous pass. Click handlers copy the data they need, because the lists and cells behind
 * them can be rebuilt before a click comes.
 */
#include "content/event/AttendanceScreens.h"

#include <algorithm>

#include "content/event/SeasonalEventScreens.h"
#include "core/EventInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "protocol/EventCommands.h"
#include "routine/HubAccess.h"
#include "routine/event/HubAttendance.h"
#include "routine/event/HubEvents.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "routine/session/HubDailyReset.h"
#include "rules/device/TableCache.h"
#include "rules/event/AttendanceRules.h"
#include "rules/event/EventRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Layout.h"
#include "widgets/ScreenDump.h"
#include "widgets/ScrollIntoView.h"

namespace content {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using ui::PopupType;

namespace {

constexpr const char* kAttendDocks = "String_UI_Docks";
constexpr const char* kAttendHall = "String_UI_EventHall";
// Yields null while no UIManager exists, so callers test the result before opening or closing a
// popup.
ui::UIManager* AttendManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// Finds or creates the object and adds a label only when it has none, so a rebuild writes to the
// same label instead of stacking a second one.
widgets::UILabel* AttendLabelAt(engine::Object& parent, const char* path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  auto* l = o->GetComponent<widgets::UILabel>();
  return l ? l : o->AddComponent<widgets::UILabel>();
}

// A mark (claimed, today, an effect) is a sprite named after it, shown or hidden.
engine::Object* AttendMarkAt(engine::Object& parent, const char* path, bool shown) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  // The sprite name is given only once, when the sprite is added: path "Block" becomes
  // "attendance_Block". Later calls just switch the object on or off.
  if (!o->GetComponent<widgets::UISprite>())
    o->AddComponent<widgets::UISprite>()->SetSpriteName(std::string("attendance_") + path);
  o->SetActive(shown);
  return o;
}

// An item cell with its icon, name and count, so a reward reads without a view template.
ui::CommonList* AttendItemAt(engine::Object& parent, const char* path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  // A CommonList on the object means an earlier pass has already built the cell, so it is returned
  // with its children untouched.
  if (auto* c = o->GetComponent<ui::CommonList>()) return c;
  engine::Object* icon = widgets::FindOrCreatePath(*o, "ItemIcon");
  if (!icon->GetComponent<widgets::UISprite>()) icon->AddComponent<widgets::UISprite>();
  AttendLabelAt(*o, "ItemName");
  AttendLabelAt(*o, "ItemCount");
  return o->AddComponent<ui::CommonList>();
}

widgets::UIButton* AttendButtonOn(engine::Object& o) {
  auto* b = o.GetComponent<widgets::UIButton>();
  return b ? b : o.AddComponent<widgets::UIButton>();
}

// A fixed reward box stands for its contents.
std::vector<pc::InvenItem> AttendBoxOrItem(const pc::InvenItem& item) {
  // Needs a table row marked as a fixed reward box and a successful lookup of its contents. If
  // either is absent the item stands for itself, so callers need no separate case for unknown
  // items.
  const auto* row = G::GetItem_List(nDataTables::ItemType(item.ItemType));
  if (row && row->ItemUseType == nDataTables::ItemUseType::IUT_FixedRewardBox)
    if (auto items = G::GetFixedRewardBoxItems(item.ItemType)) return *items;
  return {item};
}

// A fixed reward box opens its contents, any other item its details.
void AttendOpenItemOrBox(const pc::InvenItem& item) { OpenRewardItems(AttendBoxOrItem(item)); }

// Adds the items to the held stock and plays the gathering effect for the same list. Without
// HubItems neither happens. Callers run it after a claim is answered, not when it is sent.
void AttendGather(const std::vector<pc::InvenItem>& items) {
  if (auto* hub = routine::HubIfAny<routine::HubItems>()) {
    hub->IncreaseItem(items);
    hub->MakeGatheringItemEff(items);
  }
}

// The pointer is borrowed from MyTownInfo, so fetch it afresh in each method rather than storing
// it. Null covers both no town and no attendance record.
const pc::SequentialAttendanceInfo* HeldSequential() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->sequentialAttendanceInfo.get() : nullptr;
}

const pc::RspGetLordMonthlyRewardInfo_data* HeldMonthly() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->MonthlyRewardInfo.get() : nullptr;
}

// Returns a copy, with an absent list read as empty, so "no list" and "nothing taken yet" lead to
// the same state for every caller.
template <class T>
std::vector<T> AttendListOf(const std::optional<std::vector<T>>& list) {
  return list.value_or(std::vector<T>{});
}

// The town's highest building of the type that the castle does not lock; a town without one
// meets no reward row.
const pc::BuildingObj* AttendDecidingBuilding(nDataTables::BuildingType type) {
  const auto* town = core::GameData::MyTownInfo.get();
  return town ? town->GetBuildingObj(type) : nullptr;
}

// Compares positions, because the hammer names the building it worked on by BuildingPos. Work on
// another building leaves the popup alone. The type compared is the one the popup's last Init
// stored.
void AttendDecidingWorkEnded(ContinuousRewardPopup* popup, const pc::HammerObj& hammer) {
  if (!popup) return;
  const pc::BuildingObj* deciding = AttendDecidingBuilding(popup->needBuildngType);
  if (deciding && deciding->Pos == hammer.BuildingPos) popup->Init();
}

// Forwards the hub's announcements to the attendance popup on its object.
class AttendanceObserver : public core::GameNotification {
 public:
  void OnGetSequentialAttendanceInfo() override {
    // The same observer class serves all three popups, so each handler looks for its own popup on
    // the object and does nothing when that component is absent.
    if (auto* p = GetObject().GetComponent<ContinuousRewardPopup>()) p->Init();
  }
  void OnSequentialAttendanceReward() override {
    if (auto* p = GetObject().GetComponent<ContinuousRewardPopup>())
      p->OnSequentialAttendanceReward();
  }
  // The reward of a day depends on the deciding building's level: its work ending rebuilds.
  void OnFinishHammerTimer(const pc::HammerObj& hammer, const pc::BuildingObj&, bool) override {
    AttendDecidingWorkEnded(GetObject().GetComponent<ContinuousRewardPopup>(), hammer);
  }
  void OnFinishPeriodHammerTimer(const pc::HammerObj& hammer) override {
    AttendDecidingWorkEnded(GetObject().GetComponent<ContinuousRewardPopup>(), hammer);
  }
  void OnNotiUpdateLordMonthlyRewardInfo() override {
    // Rebuilds the two lists but does not call Init, whose centring step would pull the calendar
    // back to today's cell while the player is looking elsewhere.
    if (auto* p = GetObject().GetComponent<MonthlyRewardPopup>()) {
      p->SetMonthlyRewardList();
      p->SetMonthlyRewardAccumulateList();
    }
  }
  void OnUpdateAccumAttendEventInfo() override {
    if (auto* p = GetObject().GetComponent<AttendanceEventUI>()) p->OnUpdateAccumAttendEventInfo();
  }
};

// Adding the observer only when absent keeps one announcement from being handled twice on the same
// object.
void AttendObserve(engine::Object& o) {
  if (!o.GetComponent<AttendanceObserver>()) o.AddComponent<AttendanceObserver>();
}

}  // namespace

// ---- Continuous --------------------------------------------------------------------------

void ContinuousRewardPopup::Awake() {
  PopupController::Awake();
  checkFullPopup = popupType == PopupType::ContinuousRewardFull;
  widgets::EventDelegate::Set(getRewardButton->onClick, [this] { OnGetReward(); });
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  AttendObserve(GetObject());
  Init();
}

// Runs at Awake, when attendance info arrives and when work on the deciding building ends. Each
// run recomputes the reward list and replaces every day cell, so nothing may keep a pointer to a
// cell between runs.
void ContinuousRewardPopup::Init() {
  checkFullPopup = popupType == PopupType::ContinuousRewardFull;
  const pc::SequentialAttendanceInfo* info = HeldSequential();
  auto table = datatables::RewardTable();
  needBuildngType =
      table ? table->GetNeedBuildingTypeForSequentialReward() : nDataTables::BuildingType::BT_None;
  rewardItemList.clear();
  // Without the table or the attendance record the list stays empty, and the loop below then draws
  // no day at all.
  if (table && info)
    rewardItemList = table->GetSequentialAttendanceRewardItemList(
        info->RewardGroupId, [](nDataTables::BuildingType t) {
          const pc::BuildingObj* b = AttendDecidingBuilding(t);
          return b ? static_cast<int>(b->Level) : -1;
        });
  GetEngine().DestroyChildren(days.Get());
  const int count = info ? info->AttendanceCount : 0;
  const int rewarded = info ? info->RewardCount : 0;
  for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
    engine::Object* cell = days->CreateChild(std::to_string(i));
    AttendItemAt(*cell, "Item")->SetInfoForItem(rewardItemList[i]);
    AttendLabelAt(*cell, "Day")
        ->SetText(rules::LocalText(kAttendDocks, 10006, std::to_string(i + 1)));
    // Days count from 1 while cell names count from 0. With count 3 and rewarded 2, days 1 and 2
    // get "Block", day 3 gets "Today" and later days get neither. Once rewarded reaches 3, day 3
    // changes to "Block" and no cell is marked as today.
    const int day = static_cast<int>(i) + 1;
    AttendMarkAt(*cell, "Block", rewarded >= day);
    AttendMarkAt(*cell, "Today", rewarded < day && count == day);
    // The click closure owns this copy, since the next Init clears rewardItemList.
    const pc::InvenItem item = rewardItemList[i];
    widgets::EventDelegate::Set(AttendButtonOn(*cell)->onClick,
                                [item] { AttendOpenItemOrBox(item); });
  }
  explainLabel->SetText(rules::LocalText(kAttendDocks, 10002, std::to_string(count)));
  // A true result means there is nothing to claim: it disables the button here and lets the back
  // button close the popup.
  widgets::SetButtonEnabled(getRewardButton.Get(), !rules::CheckGetSequentialReward(info));
  todayItem->SetActive(checkFullPopup);
  // AttendanceCount is one-based, so count 3 reads index 2. The range test keeps a count of 0, or
  // one beyond the list, from indexing outside it.
  if (checkFullPopup && count >= 1 && count <= static_cast<int>(rewardItemList.size()))
    AttendItemAt(*todayItem, "Item")->SetInfoForItem(rewardItemList[count - 1]);
}

// The flag goes up before the request, so a second press cannot send the claim twice, and
// OnSequentialAttendanceReward takes it down. With no hub it is never raised, which leaves a later
// press free to try again.
void ContinuousRewardPopup::OnGetReward() {
  if (claiming_) return;
  auto* hub = routine::HubIfAny<routine::HubAttendance>();
  if (!hub) return;
  claiming_ = true;
  hub->ReqSequentialAttendanceReward();
}

// Leaving collects first: while a reward is due, this sends the claim and keeps the popup open.
// The reply handler then calls this method again, and it closes once the held state shows nothing
// left to claim.
void ContinuousRewardPopup::OnClickBackButton() {
  // A claim under way decides; a refused claim (nothing arrives) lets the popup close.
  if (claiming_) {
    if (!routine::HubIfAny<routine::HubCore>()) ClosePopup();
    return;
  }
  if (rules::CheckGetSequentialReward(HeldSequential()))
    ClosePopup();
  else
    OnGetReward();
}

void ContinuousRewardPopup::OnClickCloseButton() { OnClickBackButton(); }

void ContinuousRewardPopup::ClosePopup() {
  // Both popup types are closed, so callers need not know which variant is open. The tutorial step
  // below runs even when there is no manager.
  if (auto* m = AttendManager()) {
    m->ClosePopup(PopupType::ContinuousRewardFull);
    m->ClosePopup(PopupType::ContinuousReward);
  }
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>())
    tutorial->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_EndForceTutorial);
}

void ContinuousRewardPopup::OnSequentialAttendanceReward() {
  // Must be cleared before OnClickBackButton is called, which would otherwise take the claim as
  // still under way and not go on to close.
  claiming_ = false;
  const pc::SequentialAttendanceInfo* info = HeldSequential();
  const int count = info ? info->AttendanceCount : 0;
  // Collected before the popup is asked to close, because the list belongs to the popup; the lines
  // after that call use only this local copy. A box is replaced by its contents, so the effect
  // shows what was really gained.
  std::vector<pc::InvenItem> today;
  if (count >= 1 && count <= static_cast<int>(rewardItemList.size()))
    today = AttendBoxOrItem(rewardItemList[count - 1]);
  OnClickBackButton();
  if (auto* wallet = routine::HubIfAny<routine::HubWallet>()) wallet->UpdateWalletInfo();
  // Plays only the effect. Unlike AttendGather, this path does not add the items to the held
  // stock.
  if (auto* hub = routine::HubIfAny<routine::HubItems>()) hub->MakeGatheringItemEff(today);
}

// ---- Monthly -----------------------------------------------------------------------------

void MonthlyRewardPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  // Closes every open popup, while the back button closes just the monthly one.
  widgets::EventDelegate::Set(closeButton->onClick, [] {
    if (auto* m = AttendManager()) m->CloseAllPopup();
  });
  AttendObserve(GetObject());
  Init();
}

// The order matters: centring looks for the cell named "Today", which exists only after the day
// list has been built.
void MonthlyRewardPopup::Init() {
  SetMonthlyRewardList();
  SetMonthlyRewardAccumulateList();
  SetCenterScrollview();
}

void MonthlyRewardPopup::SetCenterScrollview() {
  engine::Object* todayCell = grid->Find("Today");
  if (!todayCell) return;
  // The grid is laid out first, because the scroll is worked out from where today's cell sits.
  if (auto* layout = grid->GetComponent<widgets::UIGrid>()) layout->Reposition();
  widgets::ScrollLowerEdgeIntoView(*todayCell);
}

void MonthlyRewardPopup::SetMonthlyRewardList() {
  const auto* monthly = HeldMonthly();
  // Taken from server time in UTC, not the device clock, and stored even when no schedule is held.
  // OnClickDay judges a day against this stored value, so it moves on only when the list is
  // rebuilt.
  today = rules::DayOfMonthUtc(G::GetEventServerTime());
  if (!monthly || !monthly->Schedule) return;
  const auto dayRewards = AttendListOf(monthly->Schedule->DayRewards);
  const auto taken =
      monthly->TakeInfo ? AttendListOf(monthly->TakeInfo->TakeDayRewards) : std::vector<int32_t>{};
  // Cell i serves entry i whatever day it showed before, so a refresh after the date moved keeps
  // the calendar in order; it is renamed for the day it shows now ("Today" for today's).
  for (engine::Object* child : grid->Children())
    if (child->Name().rfind("Empty", 0) != 0) child->SetActive(false);
  // Dead handles go first, so that index i below means the i-th living cell. All day cells were
  // hidden just above and only those with an entry are shown again: going from 31 entries to 30
  // leaves the last cell hidden for later use.
  std::erase_if(dayCells_, [](const engine::WeakHandle<engine::Object>& c) { return !c.Get(); });
  for (std::size_t i = 0; i < dayRewards.size(); ++i) {
    const pc::MonthlyRewardDayInfo& d = dayRewards[i];
    const std::string name = d.Day == today ? "Today" : std::to_string(d.Day);
    engine::Object* cell = i < dayCells_.size() ? dayCells_[i].Get() : nullptr;
    if (!cell) {
      cell = grid->CreateChild(name);
      dayCells_.push_back(cell->Weak());
    }
    cell->SetName(name);
    cell->SetActive(true);
    // The state drives everything below: a missed day, one that can be collected now, one already
    // collected, and the rest. Collected and coming days share the normal label colour and differ
    // by the "Block" mark.
    const auto state = rules::MonthlyDayState(d.Day, today, taken);
    using S = rules::MonthlyRecieveState;
    auto* dayLabel = AttendLabelAt(*cell, "Day");
    dayLabel->SetText(rules::LocalText(kAttendDocks, 20002, std::to_string(d.Day)));
    dayLabel->color = state == S::Unreceived    ? passLabelColor
                      : state == S::RecieveAble ? todayLabelColor
                                                : normaLabellColor;
    widgets::ShowColourOnDump(dayLabel->GetObject());
    if (d.Reward) AttendItemAt(*cell, "Item")->SetInfoForItem(*d.Reward);
    AttendMarkAt(*cell, "Block", state == S::Recieved);
    AttendMarkAt(*cell, "TodayEffect", state == S::RecieveAble);
    AttendMarkAt(*cell, "PassEffect", state == S::Unreceived);
    auto* explain = AttendLabelAt(*cell, "Explain");
    // Only missed and collectable days carry a hint. The label is hidden for the others and its
    // text emptied, because a reused cell may still hold the hint of its previous day.
    explain->GetObject().SetActive(state == S::Unreceived || state == S::RecieveAble);
    explain->SetText(state == S::Unreceived    ? rules::LocalText(kAttendDocks, 20004)
                     : state == S::RecieveAble ? rules::LocalText(kAttendDocks, 20003)
                                               : std::string());
    // The handler is set on every refresh, since the cell may now serve another day. It owns a
    // copy of the entry and holds the popup weakly, so a click after the popup is gone does
    // nothing.
    const pc::MonthlyRewardDayInfo day = d;
    auto weak = WeakAs<MonthlyRewardPopup>();
    widgets::EventDelegate::Set(AttendButtonOn(*cell)->onClick, [weak, day] {
      if (auto* self = weak.Get()) self->OnClickDay(day);
    });
  }
  // Fillers are remade only when the month changes; month starts at 0, so the first build of a
  // real month comes through here. Remaking them after the day loop keeps them behind any day cell
  // that a longer month has just added.
  if (monthly->Schedule->Month != month) {
    month = monthly->Schedule->Month;
    // Runs with the old filler count, so it must come before fillers_ is overwritten.
    for (int i = 0; i < fillers_; ++i)
      if (engine::Object* f = grid->Find("Empty" + std::to_string(i))) GetEngine().Destroy(f);
    fillers_ = rules::MonthlyFillerCount(static_cast<int>(dayRewards.size()));
    for (int i = 0; i < fillers_; ++i) grid->CreateChild("Empty" + std::to_string(i));
  }
  if (auto* layout = grid->GetComponent<widgets::UIGrid>()) layout->Reposition();
}

void MonthlyRewardPopup::SetMonthlyRewardAccumulateList() {
  const auto* monthly = HeldMonthly();
  if (!monthly || !monthly->Schedule) return;
  const auto taken =
      monthly->TakeInfo ? AttendListOf(monthly->TakeInfo->TakeDayRewards) : std::vector<int32_t>{};
  const auto takenCounts =
      monthly->TakeInfo ? AttendListOf(monthly->TakeInfo->TakeAccRewards) : std::vector<int32_t>{};
  // Counts the day rewards taken, not the days that have passed: a missed day adds nothing until
  // it is claimed.
  const int claimed = static_cast<int>(taken.size());
  accureCntLabel->SetText(rules::LocalText(kAttendDocks, 20021, std::to_string(claimed)));
  auto list = AttendListOf(monthly->Schedule->AccRewards);
  // Puts the smallest required count in cell 0, whatever order the schedule arrived in.
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.Cnt < b.Cnt; });
  // The number of cells is fixed at kAccrueCells. With 3 entries, cells 0 to 2 show and cells 3
  // and 4 are hidden; entries past the fifth after sorting have no cell.
  for (int i = 0; i < kAccrueCells; ++i) {
    engine::Object* cell = widgets::FindOrCreatePath(*accrue, std::to_string(i));
    cell->SetActive(i < static_cast<int>(list.size()));
    if (i >= static_cast<int>(list.size())) continue;
    const auto& info = list[i];
    const auto state = rules::MonthlyAccrueStateOf(info.Cnt, claimed, takenCounts);
    if (info.Reward) AttendItemAt(*cell, "Item")->SetInfoForItem(*info.Reward);
    AttendLabelAt(*cell, "Count")
        ->SetText(rules::LocalText(kAttendDocks, 10006, std::to_string(info.Cnt)));
    AttendMarkAt(*cell, "Receivable", state == rules::MonthlyAccrueState::Receivable);
    AttendMarkAt(*cell, "Check", state == rules::MonthlyAccrueState::Recieved);
    auto weak = WeakAs<MonthlyRewardPopup>();
    widgets::EventDelegate::Set(AttendButtonOn(*cell)->onClick, [weak, info] {
      if (auto* self = weak.Get()) self->OnClickAccrue(info);
    });
  }
}

void MonthlyRewardPopup::OnClickDay(const pc::MonthlyRewardDayInfo& day) {
  // A true answer from the guard ends the click before any claim is sent or any popup opened.
  if (auto* reset = routine::HubIfAny<routine::HubDailyReset>())
    if (reset->GuardDelayedResetData(nDataTables::RepeatWorkType::RWT_MonthlyAttendanceReset))
      return;
  // The taken list is read again at the click, so a day collected since the cell was drawn opens
  // its details instead of sending a second claim.
  const auto* monthly = HeldMonthly();
  const auto taken = monthly && monthly->TakeInfo ? AttendListOf(monthly->TakeInfo->TakeDayRewards)
                                                  : std::vector<int32_t>{};
  const pc::InvenItem reward = day.Reward ? *day.Reward : pc::InvenItem{};
  // Captures the reward by value and nothing of the popup, so the gathering still works if the
  // popup has closed by the time the answer comes.
  auto gather = [reward] { AttendGather({reward}); };
  auto* hub = routine::HubIfAny<routine::HubAttendance>();
  switch (rules::MonthlyDayState(day.Day, today, taken)) {
    case rules::MonthlyRecieveState::Unreceived: {
      auto* m = AttendManager();
      // A missed day can still be had for gold. Nothing is sent here: the request leaves only from
      // the callback handed to the gold popup.
      auto* gold = m ? m->MakePopup<ui::UseGoldCoinUI>(PopupType::UseGoldCoin) : nullptr;
      if (!gold) return;
      const int d = day.Day;
      gold->SetData(rules::LocalText("String_UI_UseGoldCoin", 20011),
                    rules::LocalText("String_UI_UseGoldCoin", 20012),
                    rules::LocalText("String_UI_UseGoldCoin", 20006),
                    core::GameConst::MonthlyGoldAttendance, [d, gather] {
                      // The hub is looked up again when the player confirms, rather than captured
                      // now, because it may be gone by then.
                      if (auto* h = routine::HubIfAny<routine::HubAttendance>())
                        h->ReqTakeLordMonthlyRewardByGoldCoin(d, gather);
                    });
      return;
    }
    case rules::MonthlyRecieveState::RecieveAble:
      if (hub) hub->ReqTakeLordMonthlyReward(day.Day, gather);
      return;
    default:
      // Collected and coming days cannot be claimed, so a click just shows the reward, with a box
      // opened to its contents.
      AttendOpenItemOrBox(reward);
  }
}

void MonthlyRewardPopup::OnClickAccrue(const pc::MonthlyRewardAccumulateInfo& info) {
  const auto* monthly = HeldMonthly();
  const auto taken = monthly && monthly->TakeInfo ? AttendListOf(monthly->TakeInfo->TakeDayRewards)
                                                  : std::vector<int32_t>{};
  const auto takenCounts = monthly && monthly->TakeInfo
                               ? AttendListOf(monthly->TakeInfo->TakeAccRewards)
                               : std::vector<int32_t>{};
  const pc::InvenItem reward = info.Reward ? *info.Reward : pc::InvenItem{};
  // Judged from the current records rather than from the mark drawn on the cell, so a count
  // already collected falls through to the details below.
  if (rules::MonthlyAccrueStateOf(info.Cnt, static_cast<int>(taken.size()), takenCounts) ==
      rules::MonthlyAccrueState::Receivable) {
    if (auto* hub = routine::HubIfAny<routine::HubAttendance>())
      hub->ReqTakeLordMonthlyAccumulateReward(info.Cnt, [reward] { AttendGather({reward}); });
    return;
  }
  // Shows the reward itself; a box is not replaced by its contents here, unlike a click on a day
  // cell.
  OpenRewardItems({reward});
}

void MonthlyRewardPopup::OnClickBackButton() {
  if (auto* m = AttendManager()) m->ClosePopup(PopupType::MonthlyReward);
}

// ---- Attendance event --------------------------------------------------------------------

void AttendanceEventList::Awake() {
  View::Awake();
  // The template gets its item parts and button before it is hidden, so the copies SetUI makes
  // from it already carry both.
  engine::Object& cell = *ItemObj;
  AttendItemAt(cell, "Item");
  AttendButtonOn(cell);
  cell.SetActive(false);
  auto weak = WeakAs<AttendanceEventList>();
  widgets::EventDelegate::Set(Recevebtn->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickReceveBtn();
  });
}

// Only stores the two records. Nothing on screen changes until SetUI is called, and SetUI relies
// on both being set.
void AttendanceEventList::SetData(const pc::AccumAttendEventInfo& info,
                                  const nDataTables::cAccumAttendEvent_Reward& reward) {
  EventInfo = info;
  RewardData = reward;
}

void AttendanceEventList::SetUI() {
  TitleLabel->SetText(rules::LocalText(kAttendHall, RewardData.InfoString,
                                       std::to_string(RewardData.PurposeCount)));
  GetEngine().DestroyChildren(&ItemGrid->GetObject());
  auto table = datatables::RewardTable();
  const auto list =
      table ? table->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward,
                                       RewardData.FixRewardIDX)
            : std::vector<pc::InvenItem>{};
  auto weak = WeakAs<AttendanceEventList>();
  for (std::size_t m = 0; m < list.size(); ++m) {
    auto* b = widgets::CopyTemplate<widgets::UIButton>(GetEngine(), *ItemObj,
                                                       &ItemGrid->GetObject(), std::to_string(m));
    AttendItemAt(b->GetObject(), "Item")->SetInfoForItem(list[m]);
    const pc::InvenItem item = list[m];
    widgets::EventDelegate::Set(b->onClick, [weak, item] {
      if (auto* self = weak.Get()) self->OnClickItem(item);
    });
  }
  ItemGrid->Reposition();
  // Depends on the event record, the step's PurposeCount and the server time. Just the Receivable
  // state enables the button; the label has one text for that, one for Received and one for every
  // other state.
  const auto state =
      rules::AttendStepStateOf(EventInfo, RewardData.PurposeCount, G::GetEventServerTime());
  widgets::SetButtonEnabled(Recevebtn.Get(), state == rules::AttendStepState::Receivable);
  Btnlabel->SetText(rules::LocalText(kAttendHall, state == rules::AttendStepState::Receivable ? 122
                                                  : state == rules::AttendStepState::Received
                                                      ? 124
                                                      : 123));
}

void AttendanceEventList::OnClickReceveBtn() {
  auto* hub = routine::HubIfAny<routine::HubAttendance>();
  if (!hub) return;
  // The event popup destroys and recreates its rows on every rebuild, so the answer may come after
  // this row is gone. The weak handle turns that case into a no-op.
  auto weak = WeakAs<AttendanceEventList>();
  hub->ReqGetAccumAttendEventReward(EventInfo.EventNum, RewardData.PurposeCount, [weak] {
    if (auto* self = weak.Get()) self->RspGetAccumAttendEventReward();
  });
}

void AttendanceEventList::RspGetAccumAttendEventReward() {
  // The claim is recorded in the shared GameData record and then copied into this row, so that
  // both a later rebuild of the popup and the SetUI below see the step as taken.
  const auto& list = core::GameData::EventInfo->accumAttendEventInfo_data;
  if (list && list->AccumAttendInfoList)
    for (auto& e : *list->AccumAttendInfoList)
      if (e.EventNum == EventInfo.EventNum) {
        auto& taken = e.RewardedList;
        // An event with nothing claimed may have no list at all. Claiming step 5 then turns the
        // absent list into {5}; if 5 is already there, the check below keeps it from being added
        // twice.
        if (!taken) taken.emplace();
        if (std::find(taken->begin(), taken->end(), RewardData.PurposeCount) == taken->end())
          taken->push_back(RewardData.PurposeCount);
        EventInfo = e;
      }
  if (auto table = datatables::RewardTable())
    AttendGather(table->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward,
                                          RewardData.FixRewardIDX));
  SetUI();
}

void AttendanceEventList::OnClickItem(const pc::InvenItem& item) { OpenRewardItems({item}); }

void AttendanceEventUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  AttendObserve(GetObject());
  // The component goes on the template itself, because SetUI asks CopyTemplate for an
  // AttendanceEventList on every copy.
  if (!AttendanceListObj->GetComponent<AttendanceEventList>())
    AttendanceListObj->AddComponent<AttendanceEventList>();
  AttendanceListObj->SetActive(false);
}

void AttendanceEventUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing, which lets
  // both argument forms be tried in turn. The match is exact, so an event number passed as
  // int64_t, for example, is ignored.
  if (const auto* info = std::any_cast<pc::AccumAttendEventInfo>(&args[0])) {
    SetData(*info);
    return;
  }
  const auto* num = std::any_cast<int32_t>(&args[0]);
  const auto& list = core::GameData::EventInfo->accumAttendEventInfo_data;
  if (!num || !list) return;
  for (const auto& e : AttendListOf(list->AccumAttendInfoList))
    if (e.EventNum == *num) SetData(e);
}

void AttendanceEventUI::SetData(const pc::AccumAttendEventInfo& info) {
  EventInfo = info;
  SetUI();
}

void AttendanceEventUI::SetUI() {
  auto table = datatables::AccumAttendEventTable();
  std::vector<nDataTables::cAccumAttendEvent_Reward> rows;
  for (const auto& r : table->AccumAttendEvent_Reward)
    if (r.EventNum == EventInfo.EventNum) rows.push_back(r);
  // Rows must be in rising PurposeCount order, since the row index also decides which unclaimed
  // step counts as the first.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const auto& a, const auto& b) { return a.PurposeCount < b.PurposeCount; });
  for (const auto& d : table->AccumAttendEvent_DIsplay)
    if (d.EventNum == EventInfo.EventNum) {
      titleLabel->SetText(rules::LocalText("String_Name_Event", d.EventName));
      rules::GameUtils::SetEventTexture(eventTexture.Get(), d.EventTexture1);
      explainLabel->SetText(rules::LocalText("String_Explain_Event", d.EventDetailInfo));
      break;
    }
  GetEngine().DestroyChildren(&grid->GetObject());
  firstUnclaimed = -1;
  const auto taken = AttendListOf(EventInfo.RewardedList);
  std::vector<AttendanceEventList*> built;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    auto* row = widgets::CopyTemplate<AttendanceEventList>(GetEngine(), *AttendanceListObj,
                                                           &grid->GetObject(), std::to_string(i));
    row->SetData(EventInfo, rows[i]);
    row->SetUI();
    built.push_back(row);
    // Keeps the index of the first step missing from the taken list, whether or not it can be
    // collected yet. With steps 3, 7 and 14 and only 3 taken, the result is 1.
    if (firstUnclaimed < 0 &&
        std::find(taken.begin(), taken.end(), rows[i].PurposeCount) == taken.end())
      firstUnclaimed = static_cast<int>(i);
  }
  // Positions are read just below, so the grid has to lay out its rows first.
  grid->Reposition();
  // The first step still to collect shows at the start of the list.
  if (firstUnclaimed >= 0) {
    // Moving the list by the negated row position brings that row to the start: a row at y = -200
    // moves the content by +200.
    const engine::Vec3 at =
        built[static_cast<std::size_t>(firstUnclaimed)]->GetObject().LocalPosition();
    AttendanceScrollView->MoveRelative({-at.x, -at.y, -at.z});
    AttendanceScrollView->RestrictWithinBounds(true);
  }
  // A dump tells where the list was brought to.
  widgets::ShowScrollOnDump(AttendanceScrollView->GetObject());
  // Fills in the remaining time at once instead of leaving it to the next frame. It can also close
  // the popup straight away if the event is already over.
  Update();
}

void AttendanceEventUI::OnUpdateAccumAttendEventInfo() {
  const auto& list = core::GameData::EventInfo->accumAttendEventInfo_data;
  if (!list) return;
  for (const auto& e : AttendListOf(list->AccumAttendInfoList))
    if (e.EventNum == EventInfo.EventNum) {
      EventInfo = e;
      SetUI();
      return;
    }
}

void AttendanceEventUI::Update() {
  // Event number 0 means no data has been set yet, so there is no time to count down.
  if (EventInfo.EventNum == 0 || closing_) return;
  const int64_t now = G::GetEventServerTime();
  std::string text;
  // Before the start the text counts down to StartTime, afterwards to EndTime. With start 100 and
  // end 500, a time of 40 shows 60, a time of 450 shows 50, and 500 ends the event.
  if (now < EventInfo.StartTime) {
    text = rules::LocalText(kAttendHall, 9, G::GetTimeTextUseNanoSec(EventInfo.StartTime - now));
  } else {
    const int64_t remain = EventInfo.EndTime - now;
    if (remain < 1) {
      // Raised before the request and the close, so that further frames before the popup
      // disappears do not ask for the event list again.
      closing_ = true;
      if (auto* hub = routine::HubIfAny<routine::HubEvents>()) hub->ReqGetAccumAttendEventInfo();
      OnClickBackButton();
      return;
    }
    text = rules::LocalText(kAttendHall, 8, G::GetTimeTextUseNanoSec(remain));
  }
  // This runs every frame while the shown time changes far less often, so the label is written
  // only when its text differs.
  if (remainTimeLabel->Text() != text) remainTimeLabel->SetText(text);
}

void AttendanceEventUI::OnClickBackButton() {
  if (auto* m = AttendManager()) m->ClosePopup(PopupType::AttendanceEvent);
}

// Four popup types share three classes: ContinuousRewardPopup is registered twice and tells its
// variants apart by popupType. Must run before any of these types is requested from the UIManager.
void RegisterAttendanceScreens() {
  ui::UIManager::RegisterPopupController<ContinuousRewardPopup>(PopupType::ContinuousReward);
  ui::UIManager::RegisterPopupController<ContinuousRewardPopup>(PopupType::ContinuousRewardFull);
  ui::UIManager::RegisterPopupController<MonthlyRewardPopup>(PopupType::MonthlyReward);
  ui::UIManager::RegisterPopupController<AttendanceEventUI>(PopupType::AttendanceEvent);
}

}  // namespace content
