/*
 * Fills the ranking popups of the event hall: the rank table, the overview of rewards per rank
 * range, and the ranking event's reward popup with its raid variant. Data reaches a popup through
 * SetInfo, called directly or by SetQueuedArgs, which unpacks type-erased arguments and picks the
 * overload by their types. Lists are built by clearing a container, copying hidden templates into
 * it and then, for tables and grids, laying it out again. The reward popup also listens to ranking
 * hooks through an observer on its own object; a hook for its group makes it request both places
 * again and rewrite its labels. Callbacks that can outlive the reward popup hold weak handles to
 * it.
 */
#include "content/event/EventRankingPopups.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/EventCommands.h"
#include "routine/HubAccess.h"
#include "routine/event/HubEvents.h"
#include "routine/session/HubHudRequests.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/event/EventSchedule.h"
#include "rules/event/RankingEventRules.h"
#include "rules/event/RankingRows.h"
#include "rules/field/MonsterInvade.h"
#include "rules/item/IconUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/RaidMonsterTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using nDataTables::ActionPointRankingGroupType;
using nDataTables::ActionPointRankingType;

namespace {

// The text group of every label here; the bare numbers passed along with it are keys in this
// group.
constexpr const char* kRankTexts = "String_UI_EventHall";
// 86,400,000,000,000 ns. The LL operands keep the product in 64 bits, since it does not fit in 32.
constexpr int64_t kDayNs = 24LL * 3600 * 1000000000LL;
// The reward popups' tabs, one on at a time (toggle groups are shared by every open view).
constexpr int kRewardTabGroup = 306;

// Creates the object and its label where the layout lacks them, so callers can set the text
// without a null check.
widgets::UILabel* RankLabelAt(engine::Object& parent, const char* path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  auto* l = o->GetComponent<widgets::UILabel>();
  return l ? l : o->AddComponent<widgets::UILabel>();
}

// Takes the rows by value, so the caller's list keeps its order. The sort is stable: ranks 2, 1, 2
// become 1, 2, 2 with the two tied rows still in the order they arrived.
template <class Row, class Rank>
std::vector<Row> SortedByRank(std::vector<Row> rows, Rank rank) {
  std::stable_sort(rows.begin(), rows.end(),
                   [rank](const Row& a, const Row& b) { return rank(a) < rank(b); });
  return rows;
}

// Hands the reward popup the ranking hooks of the hub.
class RewardRankingObserver : public core::GameNotification {
 public:
  // Weak, so a hook that fires after the popup is gone finds nothing and does nothing.
  engine::WeakHandle<BaseEventRewardPopup> popup;
  void OnEndRankingEvent(ActionPointRankingGroupType g) override { Forward(g); }
  void OnStartRankingEvent(ActionPointRankingGroupType g) override { Forward(g); }
  void OnGetRankingEventTime(ActionPointRankingGroupType g) override { Forward(g); }
  // This hook carries no ranking group, so it cannot go through the group check in OnRankingHook
  // and has its own entry point on the popup.
  void OnAppearRaidMonster() override {
    if (auto* p = popup.Get()) p->OnAppearRaidMonster();
  }

 private:
  void Forward(ActionPointRankingGroupType g) {
    if (auto* p = popup.Get()) p->OnRankingHook(g);
  }
};

// Not ranked: the place reads "not ranked" rather than a 0 or nothing after the colon.
std::string NotRanked() { return rules::LocalText(kRankTexts, 126); }

// `key` selects the sentence (75 for the lord's place, 80 for the alliance's) and the place is its
// argument: Ranking 12 passes "12", Ranking 0 passes the "not ranked" text.
std::string PlaceText(int key, const pc::RankingInfoForActionPoint& e) {
  return rules::LocalText(kRankTexts, key,
                          e.Ranking == 0 ? NotRanked() : std::to_string(e.Ranking));
}

}  // namespace

// ---- The rank table --------------------------------------------------------------------------

void EventHallRankInfoList::SetRank(int32_t _Rank) {
  rankLabel->SetText(std::to_string(_Rank));
  // Medals exist for places 1 to 3 only, as EventRanking_star1 to EventRanking_star3. For 0, or 4
  // and up, the medal is hidden and its sprite name is left alone.
  const bool star = _Rank >= 1 && _Rank < 4;
  medal->GetObject().SetActive(star);
  if (star) medal->SetSpriteName("EventRanking_star" + std::to_string(_Rank));
}

// The name-only form of a row, used by the mission histories. The alliance initial is accepted but
// not shown; the call with a fourth argument, the points, selects the other overload.
void EventHallRankInfoList::SetInfo(const std::string& _Nickname, int32_t _Rank,
                                    const std::string&) {
  one->SetActive(true);
  two->SetActive(false);
  oneName->SetText(widgets::EscapeMarkup(_Nickname));
  SetRank(_Rank);
}

// The form with name and points. Rows are switched between the two forms by turning one object on
// and the other off, so both calls must set both.
void EventHallRankInfoList::SetInfo(const std::string& _Nickname, int32_t _Rank,
                                    const std::string& _AlInitial, int64_t _Point) {
  one->SetActive(false);
  two->SetActive(true);
  // A padded place shows its rank only.
  if (!_Nickname.empty()) {
    // The escape runs over the initial and the name together, after they are joined, so markup
    // characters in either one show as plain text.
    twoName->SetText(widgets::EscapeMarkup(G::GetAllianceInitialWithText(_AlInitial, _Nickname)));
    twoPoint->SetText(base::Format("{0:N0}", _Point));
  } else {
    twoName->SetText("");
    twoPoint->SetText("");
  }
  SetRank(_Rank);
}

// Also hides the row template that AddRow copies, so it must not be left out when a group is
// filled.
void EventHallRankInfoGroup::SetTitles(const std::string& _LeftTitle,
                                       const std::string& _RightTitle) {
  leftTitle->SetText(_LeftTitle);
  rightTitle->SetText(_RightTitle);
  if (auto* t = listObj.Get()) t->SetActive(false);
}

// Copies the row template into the grid, naming the copy by its index. The caller lays the grid
// out once after the last row instead of after each one.
EventHallRankInfoList* EventHallRankInfoGroup::AddRow(int index) {
  return widgets::CopyTemplate<EventHallRankInfoList>(GetEngine(), *listObj, &grid->GetObject(),
                                                      std::to_string(index));
}

// Adds rows without removing earlier ones, so it expects a freshly copied group, which
// EventHallRankInfoUI::AddGroup provides. A record without a nickname gets an empty name but still
// keeps its row and rank.
void EventHallRankInfoGroup::SetInfo(const std::vector<pc::MissionEventHistoryInfo>& list,
                                     const std::string& _LeftTitle,
                                     const std::string& _RightTitle) {
  SetTitles(_LeftTitle, _RightTitle);
  int m = 0;
  for (const auto& e :
       SortedByRank(list, [](const pc::MissionEventHistoryInfo& r) { return r.Rank; }))
    AddRow(m++)->SetInfo(e.LordNickname.value_or(""), e.Rank, e.AlInitial.value_or(""));
  grid->Reposition();
}

// Same path as the mission overload, but the rows carry points. A row without a TargetName passes
// an empty name, which is what makes SetInfo show the rank alone.
void EventHallRankInfoGroup::SetInfo(const std::vector<pc::RankingInfoForActionPoint>& list,
                                     const std::string& _LeftTitle,
                                     const std::string& _RightTitle) {
  SetTitles(_LeftTitle, _RightTitle);
  int m = 0;
  for (const auto& e :
       SortedByRank(list, [](const pc::RankingInfoForActionPoint& r) { return r.Ranking; }))
    AddRow(m++)->SetInfo(e.TargetName.value_or(""), e.Ranking, e.TargetInitial.value_or(""),
                         e.Point);
  grid->Reposition();
}

void EventHallRankInfoUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  if (auto* g = groupObj.Get()) {
    // The component goes onto the template before anything is copied, so that each copy made by
    // AddGroup already has it. The check avoids adding a second one.
    if (!g->GetComponent<EventHallRankInfoGroup>()) g->AddComponent<EventHallRankInfoGroup>();
    g->SetActive(false);
  }
}

void EventHallRankInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::EventHallRankInfo);
}

// The type held by the first argument decides the view: current rows need title and group texts
// after them, past cycles also need the number of places as a fourth argument, and the two mission
// replies stand alone. The pointer form of any_cast yields null on a mismatch instead of throwing,
// so arguments that do not fit leave the popup unchanged.
void EventHallRankInfoUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  const std::string* title = args.size() > 1 ? std::any_cast<std::string>(&args[1]) : nullptr;
  const std::string* group = args.size() > 2 ? std::any_cast<std::string>(&args[2]) : nullptr;
  if (const auto* rows = std::any_cast<std::vector<pc::RankingInfoForActionPoint>>(&args[0])) {
    if (title && group) SetInfo(*rows, *title, *group);
    return;
  }
  if (const auto* past =
          std::any_cast<std::vector<pc::RankingHistoryInfoForActionPoint>>(&args[0])) {
    // any_cast matches the exact type, so the count must have been queued as an int; a size_t or
    // int64_t would give null here and nothing would be shown.
    const int* shown = args.size() > 3 ? std::any_cast<int>(&args[3]) : nullptr;
    if (title && group && shown) SetInfo(*past, *title, *group, *shown);
    return;
  }
  if (const auto* m =
          std::any_cast<std::shared_ptr<pc::RspGetMissionEventMissionHistory_data>>(&args[0])) {
    // A null reply is ignored, while a reply without a HistoryList counts as an empty list and so
    // shows the empty text. The flag tells mission history (false) from rotation history (true).
    if (*m) SetInfo((*m)->HistoryList.value_or(decltype(historyList){}), false);
    return;
  }
  if (const auto* r =
          std::any_cast<std::shared_ptr<pc::RspGetMissionEventRotationHistory_data>>(&args[0])) {
    if (*r) SetInfo((*r)->HistoryList.value_or(decltype(historyList){}), true);
  }
}

// The copy is named by the table's child count before it is added, so the groups in a cleared
// table are numbered from 0.
EventHallRankInfoGroup* EventHallRankInfoUI::AddGroup() {
  return widgets::CopyTemplate<EventHallRankInfoGroup>(
      GetEngine(), *groupObj, &table->GetObject(), std::to_string(table->GetObject().ChildCount()));
}

// Only turns the message on; callers clear the table first, so that old groups do not stay beside
// it.
void EventHallRankInfoUI::ShowEmpty(int key) {
  emptyObj->SetActive(true);
  emptyLabel->SetText(rules::LocalText(kRankTexts, key));
}

void EventHallRankInfoUI::SetInfo(const std::vector<pc::MissionEventHistoryListInfo>& list,
                                  bool rotation) {
  historyList = list;
  titleLabel->SetText(rules::LocalText(kRankTexts, rotation ? 16 : 15));
  GetEngine().DestroyChildren(&table->GetObject());
  if (list.empty()) {
    ShowEmpty(rotation ? 19 : 18);
    return;
  }
  // An earlier call on the same popup may have turned the empty message on.
  emptyObj->SetActive(false);
  // A copy is sorted, so historyList keeps the order it was received in. Newest comes first:
  // rotations 3, 5, 4 show as 5, 4, 3, and mission days go by RegisterDate in the same descending
  // way.
  std::vector<pc::MissionEventHistoryListInfo> sorted = list;
  if (rotation)
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.RotationNum > b.RotationNum; });
  else
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.RegisterDate > b.RegisterDate; });
  // One group per entry, with the date as its right title. An entry registered at 00:05 on the 2nd
  // is moved back by kDayNs to 00:05 on the 1st, the day it ranks. An entry without a RankList
  // still gets a group with its titles.
  for (const auto& entry : sorted)
    // A day's ranking is registered just after that day.
    AddGroup()->SetInfo(
        entry.RankList.value_or(std::vector<pc::MissionEventHistoryInfo>{}),
        rotation ? rules::LocalText(kRankTexts, 17) : G::GetMissionEventHistoryTitleText(entry),
        G::GetTimeTextUseNanoSec4(entry.RegisterDate - kDayNs));
  table->Reposition();
  // Only this history view centres on a group; the other two overloads switch centring off, so it
  // has to be switched on again here. It follows Reposition because the groups need their final
  // places first.
  centerOnChild->SetEnabled(true);
  centerOnChild->Recenter();
}

// The current ranking is a single group, so there is no date to tell groups apart and its right
// title stays empty.
void EventHallRankInfoUI::SetInfo(const std::vector<pc::RankingInfoForActionPoint>& list,
                                  const std::string& _Title, const std::string& _Group) {
  titleLabel->SetText(_Title);
  GetEngine().DestroyChildren(&table->GetObject());
  if (list.empty()) {
    ShowEmpty(70);
    return;
  }
  emptyObj->SetActive(false);
  AddGroup()->SetInfo(list, _Group, "");
  table->Reposition();
  centerOnChild->SetEnabled(false);
}

// One group per past cycle, in the order given, with the cycle's time as right title. Each cycle
// is sorted by place before it is padded to `shown` places, and a cycle without a RankingList is
// padded from an empty one.
void EventHallRankInfoUI::SetInfo(const std::vector<pc::RankingHistoryInfoForActionPoint>& list,
                                  const std::string& _Title, const std::string& _Group, int shown) {
  titleLabel->SetText(_Title);
  centerOnChild->SetEnabled(false);
  emptyObj->SetActive(false);
  GetEngine().DestroyChildren(&table->GetObject());
  for (const auto& cycle : list)
    AddGroup()->SetInfo(
        G::PadRankingRows(
            SortedByRank(cycle.RankingList.value_or(std::vector<pc::RankingInfoForActionPoint>{}),
                         [](const pc::RankingInfoForActionPoint& r) { return r.Ranking; }),
            shown),
        _Group, G::GetTimeTextUseNanoSec4(cycle.HistoryTime));
  table->Reposition();
}

// ---- The reward overview ---------------------------------------------------------------------

void AllRewardInfoUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
}

void AllRewardInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AllRewardInfo);
}

// Turns the ranking table's entries for one type into the ranges SetInfo takes, in table order. Of
// the two reward indexes carried over, SetInfo reads only fixRewardIDX.
std::vector<AllRewardInfoUI::RankRewardInfo> AllRewardInfoUI::RangesOf(
    ActionPointRankingType type) {
  std::vector<RankRewardInfo> list;
  for (const auto& e : datatables::RankingTable()->GetRankRewardEntries(type))
    list.push_back({e.FirstRank, e.LastRank, e.RewardGroupIDX, e.FixRewardIDX});
  return list;
}

// The title is optional and falls back to text 14 in the one-argument SetInfo. Without a list of
// the right type nothing happens.
void AllRewardInfoUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* list = args.empty() ? nullptr : std::any_cast<std::vector<RankRewardInfo>>(&args[0]);
  if (!list) return;
  const auto* title = args.size() > 1 ? std::any_cast<std::string>(&args[1]) : nullptr;
  if (title)
    SetInfo(*list, *title);
  else
    SetInfo(*list);
}

void AllRewardInfoUI::SetInfo(const std::vector<RankRewardInfo>& list) {
  SetInfo(list, rules::LocalText(kRankTexts, 14));
}

void AllRewardInfoUI::SetInfo(const std::vector<RankRewardInfo>& list, const std::string& title) {
  titleLabel->SetText(title);
  // Both objects are templates, for a range and for an item. They are hidden here and copied
  // below.
  titleObj->SetActive(false);
  listObj->SetActive(false);
  GetEngine().DestroyChildren(table.Get());
  int n = 0;
  for (const auto& e : list) {
    engine::Object* row = GetEngine().Instantiate(*titleObj, table.Get());
    row->SetName(std::to_string(n++));
    // The copy comes from a template that was just hidden, so it has to be turned on.
    row->SetActive(true);
    // A range of one place uses text 12 with a single number, a wider one text 108 with both ends:
    // 1 to 1 passes "1", 4 to 10 passes "4" and "10".
    RankLabelAt(*row, "Header")
        ->SetText(e.minRank == e.maxRank
                      ? rules::LocalText(kRankTexts, 12, std::to_string(e.minRank))
                      : rules::LocalText(kRankTexts, 108, std::to_string(e.minRank),
                                         std::to_string(e.maxRank)));
    engine::Object* grid = widgets::FindOrCreatePath(*row, "Grid");
    int m = 0;
    for (const auto& item : datatables::RewardTable()->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, e.fixRewardIDX)) {
      widgets::CopyTemplate<ui::CommonList>(GetEngine(), *listObj, grid, std::to_string(m++))
          ->SetInfoForItem(item);
    }
  }
}

// ---- The ranking-event reward popup ------------------------------------------------------------

void BaseEventRewardPopup::Awake() {
  PopupController::Awake();
  listObj->SetActive(false);
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  // Pairs each button's path with its handler, so that one loop can bind all of them and create
  // those the layout lacks.
  const std::pair<const char*, void (BaseEventRewardPopup::*)()> buttons[] = {
      {"Tables/Personal/CurrentRank", &BaseEventRewardPopup::OnPersonalCurrentRank},
      {"Tables/Personal/LastRank", &BaseEventRewardPopup::OnPersonalLastRank},
      {"Tables/Personal/Reward", &BaseEventRewardPopup::OnPersonalReward},
      {"Tables/Alliance/CurrentRank", &BaseEventRewardPopup::OnAllianceCurrentRank},
      {"Tables/Alliance/LastRank", &BaseEventRewardPopup::OnAllianceLastRank},
      {"Tables/Alliance/Reward", &BaseEventRewardPopup::OnAllianceReward},
  };
  auto weak = WeakAs<BaseEventRewardPopup>();
  for (const auto& [path, method] : buttons) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), path);
    auto* b = o->GetComponent<widgets::UIButton>();
    if (!b) b = o->AddComponent<widgets::UIButton>();
    // The init-capture copies the member pointer into the handler, because C++17 does not allow a
    // structured binding to be captured by name.
    widgets::EventDelegate::Set(b->onClick, [weak, m = method] {
      if (auto* s = weak.Get()) (s->*m)();
    });
  }
  // The tabs show one table each.
  for (TabType tab : {TabType::Basic, TabType::Personal, TabType::Alliance}) {
    widgets::UIToggle* t = GetToggle(tab);
    if (!t) continue;
    t->group = kRewardTabGroup;
    t->startsActive = tab == tabType;
    // Each table follows its own toggle. Going from Basic to Alliance therefore takes two changes:
    // Basic's toggle goes off and hides its table, Alliance's goes on and shows its own.
    widgets::EventDelegate::Set(t->onChange, [weak, tab] {
      auto* s = weak.Get();
      if (!s) return;
      if (auto* table = s->GetTable(tab); table && s->GetToggle(tab))
        table->GetObject().SetActive(s->GetToggle(tab)->Value());
    });
  }
  // Sets the first state directly, so it does not depend on whether a toggle reports a change when
  // it starts.
  for (TabType tab : {TabType::Basic, TabType::Personal, TabType::Alliance})
    if (auto* table = GetTable(tab)) table->GetObject().SetActive(tab == tabType);
  // An existing observer is reused, so that one hook does not lead to two requests.
  auto* o = GetObject().GetComponent<RewardRankingObserver>();
  if (!o) o = GetObject().AddComponent<RewardRankingObserver>();
  o->popup = weak;
}

void BaseEventRewardPopup::OnDestroy() {
  // Checked by the reply handler in Reset in addition to its weak handle, so it is set before the
  // rest of the teardown.
  destroyed = true;
  timer_.Stop();
  PopupController::OnDestroy();
}

// Null when the popup has no such table, so callers test the result; GetToggle below works the
// same way.
widgets::UITable* BaseEventRewardPopup::GetTable(TabType tab) {
  switch (tab) {
    case TabType::Basic:
      return basicTable.Get();
    case TabType::Personal:
      return personalTable.Get();
    case TabType::Alliance:
      return allianceTable.Get();
  }
  return nullptr;
}

widgets::UIToggle* BaseEventRewardPopup::GetToggle(TabType tab) {
  switch (tab) {
    case TabType::Basic:
      return basicToggle.Get();
    case TabType::Personal:
      return personalToggle.Get();
    case TabType::Alliance:
      return allianceToggle.Get();
  }
  return nullptr;
}

// Both arguments must hold a Ranking, lord first and alliance second. A Ranking that is null is
// valid input and becomes a default row, whereas an absent argument or one of another type leaves
// the popup as it is.
void BaseEventRewardPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* lord = args.size() > 0 ? std::any_cast<Ranking>(&args[0]) : nullptr;
  const auto* al = args.size() > 1 ? std::any_cast<Ranking>(&args[1]) : nullptr;
  if (!lord || !al) return;
  // A lord without a row (or an alliance) counts as not ranked.
  SetInfo(*lord ? **lord : pc::RankingInfoForActionPoint{},
          *al ? **al : pc::RankingInfoForActionPoint{});
}

void BaseEventRewardPopup::SetInfo(const pc::RankingInfoForActionPoint& _myRankInfo,
                                   const pc::RankingInfoForActionPoint& _alRankInfo) {
  myRankInfo = _myRankInfo;
  alRankInfo = _alRankInfo;
  // SetInfo can run again on an open popup; stopping the old countdown first keeps a single one
  // running.
  timer_.Stop();
  timer_ = StartRoutine(TimerEverySecond(WeakAs<BaseEventRewardPopup>()));
  personalRankLabel->SetText(PlaceText(75, myRankInfo));
  SetFirstReward(TabType::Personal, personalRankType);
  alRankLabel->SetText(PlaceText(80, alRankInfo));
  SetFirstReward(TabType::Alliance, alRankType);
}

// Rewrites the places only. The reward cells come from the tables and do not depend on the lord's
// or the alliance's place, so Reset need not rebuild them.
void BaseEventRewardPopup::SetRankLabels() {
  personalRankLabel->SetText(PlaceText(75, myRankInfo));
  alRankLabel->SetText(PlaceText(80, alRankInfo));
}

// Shows what place 1 of the ranking wins. It takes the first Ranking_Reward row of this type with
// ActionPointRanking 1 and stops there, so a second such row would be ignored.
void BaseEventRewardPopup::SetFirstReward(TabType tab, ActionPointRankingType type) {
  widgets::UITable* t = GetTable(tab);
  if (!t) return;
  engine::Object* cells = widgets::FindOrCreatePath(t->GetObject(), "First");
  // SetInfo may run more than once, and without this the items would be listed again after the old
  // ones.
  GetEngine().DestroyChildren(cells);
  for (const auto& row : datatables::RankingTable()->Ranking_Reward) {
    if (row.ActionPointRankingType != type || row.ActionPointRanking != 1) continue;
    for (const auto& item : datatables::RewardTable()->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, row.FixRewardIDX))
      AddList(*cells, item);
    break;
  }
  t->Reposition();
}

// Skips items with type 0 or without a positive count, so no blank cell appears. Naming by child
// count continues the numbering across calls on the same parent.
void BaseEventRewardPopup::AddList(engine::Object& parent, const pc::InvenItem& item) {
  if (item.ItemType == 0 || item.ItemCount <= 0) return;
  widgets::CopyTemplate<ui::CommonList>(GetEngine(), *listObj, &parent,
                                        std::to_string(parent.ChildCount()))
      ->SetInfoForItem(item);
}

// Text 8 is used while the event of groupType is open and text 9 otherwise; both take the
// remaining time of the same group.
void BaseEventRewardPopup::Timer() {
  const bool open = G::CheckOpenActionEvent(groupType);
  remainTimeLabel->SetText(
      rules::LocalText(kRankTexts, open ? 8 : 9,
                       G::GetTimeTextUseNanoSec(G::GetRemainActionRankingTime(groupType))));
}

// The flag passed to the hub separates the current ranking (false) from the last one (true). The
// two texts are the popup's title and the group's heading. Without a hub the tap does nothing.
void BaseEventRewardPopup::OnPersonalCurrentRank() {
  if (auto* hub = routine::Hub<routine::HubEvents>())
    hub->OpenEventHallRankInfoPopup(personalRankType, false, rules::LocalText(kRankTexts, 76),
                                    rules::LocalText(kRankTexts, 88));
}

void BaseEventRewardPopup::OnPersonalLastRank() {
  if (auto* hub = routine::Hub<routine::HubEvents>())
    hub->OpenEventHallRankInfoPopup(personalRankType, true, rules::LocalText(kRankTexts, 77),
                                    rules::LocalText(kRankTexts, 88));
}

// The alliance buttons differ from the personal ones only in ranking type and texts; their group
// heading is 89 instead of 88.
void BaseEventRewardPopup::OnAllianceCurrentRank() {
  if (auto* hub = routine::Hub<routine::HubEvents>())
    hub->OpenEventHallRankInfoPopup(alRankType, false, rules::LocalText(kRankTexts, 81),
                                    rules::LocalText(kRankTexts, 89));
}

void BaseEventRewardPopup::OnAllianceLastRank() {
  if (auto* hub = routine::Hub<routine::HubEvents>())
    hub->OpenEventHallRankInfoPopup(alRankType, true, rules::LocalText(kRankTexts, 82),
                                    rules::LocalText(kRankTexts, 89));
}

// The ranges come from the local tables, so the overview is filled at once without a request.
void BaseEventRewardPopup::OpenRanges(ActionPointRankingType type, int titleKey) {
  if (auto* popup =
          ui::UIManager::instance()->MakePopup<AllRewardInfoUI>(ui::PopupType::AllRewardInfo))
    popup->SetInfo(AllRewardInfoUI::RangesOf(type), rules::LocalText(kRankTexts, titleKey));
}

void BaseEventRewardPopup::OnPersonalReward() { OpenRanges(personalRankType, 78); }
void BaseEventRewardPopup::OnAllianceReward() { OpenRanges(alRankType, 83); }

// The observer forwards the hooks of all ranking groups; only those of this popup's own group
// cause a request.
void BaseEventRewardPopup::OnRankingHook(ActionPointRankingGroupType group) {
  if (group == groupType) Reset();
}

// Asks for both places in one request. The labels keep their old text until the reply arrives, and
// a null row in the reply turns into "not ranked".
void BaseEventRewardPopup::Reset() {
  auto* hub = routine::Hub<routine::HubHudRequests>();
  if (!hub) return;
  auto weak = WeakAs<BaseEventRewardPopup>();
  hub->ReqGetCurrentRankings(personalRankType, alRankType,
                             [weak](const Ranking& lord, const Ranking& al) {
                               auto* self = weak.Get();
                               // Closed meanwhile: the late places change nothing.
                               if (!self || self->destroyed) return;
                               self->myRankInfo = lord ? *lord : pc::RankingInfoForActionPoint{};
                               self->alRankInfo = al ? *al : pc::RankingInfoForActionPoint{};
                               self->SetRankLabels();
                             });
}

// ---- The raid's reward popup -------------------------------------------------------------------

RaidEventRewardPopup::RaidEventRewardPopup() {
  // These three values steer the base class: the types select the rankings and rewards to show,
  // and groupType selects the countdown and the hooks that count. They are set in the constructor
  // so that they hold before Awake or SetInfo runs.
  personalRankType = ActionPointRankingType::APRT_RaidEvent_Lord;
  alRankType = ActionPointRankingType::APRT_RaidEvent_Alliance;
  groupType = ActionPointRankingGroupType::APRGT_RaidEvent;
}

void RaidEventRewardPopup::SetInfo(const pc::RankingInfoForActionPoint& _MyRankInfo,
                                   const pc::RankingInfoForActionPoint& _AlRankInfo) {
  // The base call stores the rows, starts the countdown and fills the place labels and first-place
  // rewards; the rest adds what only the raid shows.
  BaseEventRewardPopup::SetInfo(_MyRankInfo, _AlRankInfo);
  // The test is on the place, not on the points: a row with Ranking 0 reads "not ranked" even if
  // its Point is above 0.
  const auto points = [](const pc::RankingInfoForActionPoint& e) {
    return e.Ranking == 0 ? NotRanked() : base::Format("{0:N0}", e.Point);
  };
  personalKillLabel->SetText(rules::LocalText(kRankTexts, 74, points(_MyRankInfo)));
  alKillLabel->SetText(rules::LocalText(kRankTexts, 79, points(_AlRankInfo)));
  SetBasic();
}

// Fills the basic tab with the reward for joining, found through the ranking group of the personal
// type. If no group is found the grid stays empty, but the icon and layout steps still run.
void RaidEventRewardPopup::SetBasic() {
  GetEngine().DestroyChildren(&joinGrid->GetObject());
  if (const auto* group = rules::GameUtils::FindRankingGroupOfRanking(personalRankType))
    for (const auto& item : datatables::RewardTable()->GetRewardItemList(
             nDataTables::CommonRewardTypeGroup::CRTG_FixReward, group->JoinFixRewardIDX))
      AddList(joinGrid->GetObject(), item);
  const auto icons = datatables::RaidMonsterTable();
  if (icons && !icons->RaidMonster_IconMapping.empty()) {
    // The first mapping row supplies both the sprite and the grade behind the background colour;
    // later rows are not read.
    const auto& row = icons->RaidMonster_IconMapping.front();
    basicRewardSprite->SetSpriteName(row.NormalReward);
    const rules::Color32 c = rules::GameUtils::GetItemBGColor(row.NormalRewardGrade);
    // Scales channels from 0..255 to 0..1. The float divisor matters: with integers 128 / 255
    // would be 0, here it is about 0.5.
    basicRewardBGSprite->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    widgets::ShowColourOnDump(basicRewardBGSprite->GetObject());
  }
  joinGrid->Reposition();
  if (auto* t = GetTable(TabType::Basic)) t->Reposition();
}

void RaidEventRewardPopup::Awake() {
  // The base goes first, since it binds the back button, the tabs and the observer; only the
  // close-all button is added here.
  BaseEventRewardPopup::Awake();
  BindCloseAll(closeAllButton.Get());
}

void RaidEventRewardPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::RaidEventReward);
}

void RaidEventRewardPopup::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// Ties each popup type to its controller class; OpenRanges asks the UI manager for AllRewardInfo
// by the type registered here.
void RegisterEventRankingScreens() {
  ui::UIManager::RegisterPopupController<EventHallRankInfoUI>(ui::PopupType::EventHallRankInfo);
  ui::UIManager::RegisterPopupController<AllRewardInfoUI>(ui::PopupType::AllRewardInfo);
  ui::UIManager::RegisterPopupController<RaidEventRewardPopup>(ui::PopupType::RaidEventReward);
}

}  // namespace content
