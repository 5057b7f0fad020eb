/*
 * Rebuilds the tab from the held time-quest info and keeps its clocks running between rebuilds.
 * SetQuestList sorts the held list, creates the rows and starts a routine that clicks one of them
 * a frame later. That click returns through the row's callback to QuestListClickCB, which stores
 * the selection and fills the reward grid. Each row works out its state when it starts, and the
 * running one follows the server tick every frame. Requests go to the hub, and a notification of
 * new info starts the whole rebuild again.
 */
#include "content/quest/TimeQuestUI.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "content/items/UseBoostItemUI.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/item/HubItemPopups.h"
#include "routine/quest/HubTimeQuest.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "ui/UseGoldCoinUI.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using State = GU::TimeQuestState;

namespace {

constexpr const char* kTimeQuestSheet = "String_UI_TimeQuest";
constexpr const char* kTimeQuestNameSheet = "String_Name_TimeQuest";
constexpr const char* kTimeQuestGoldSheet = "String_UI_UseGoldCoin";

void TqShow(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}
void TqShow(widgets::UIButton* b, bool on) {
  if (b) TqShow(&b->GetObject(), on);
}

// Compares before writing because the countdown labels pass through here every frame, while their
// text changes far less often.
void TqLabel(widgets::UILabel* l, const std::string& text) {
  if (l && l->Text() != text) l->SetText(text);
}

// Lays the grid's rows out again; the list also goes back to its start when asked. The grid and
// the scroll view belong to the art: a page without them stands still.
void TqReposition(engine::Object* grid, bool toStart) {
  if (!grid) return;
  if (auto* g = grid->GetComponent<widgets::UIGrid>()) g->Reposition();
  if (!toStart) return;
  if (auto* scroll = grid->GetComponentInParent<widgets::UIScrollView>()) scroll->ResetPosition();
}

// Unlike the show and label helpers, this one needs its button to exist.
void TqClick(widgets::UIButton* b, std::function<void()> f) {
  widgets::EventDelegate::Set(b->onClick, std::move(f));
}

// Returns a pointer into GameData, null while nothing is held. Callers fetch it for each use and
// do not store it.
const pc::MyTimeQuestInfo* HeldTimeQuestInfo() {
  const auto& q = core::GameData::QuestInfo;
  return q ? q->myTimeQuestInfo.get() : nullptr;
}

int64_t TimeQuestServerTick() { return routine::HubNet::CurrentServerTick(); }

// Tells the tab of every new time-quest info.
class TimeQuestObserver : public core::GameNotification {
 public:
  // Empty until the tab's Awake fills it; a notification before that is ignored.
  std::function<void()> updated;
  void OnUpdateTimeQuestInfo() override {
    if (updated) updated();
  }
};

}  // namespace

// With quest 7 running, quest 9 of grade 3 and quest 3 of grade 2, the order is 7, 9, 3, whatever
// the grade of 7.
void SortTimeQuests(std::vector<pc::TimeQuest>& list, int32_t currentID) {
  struct Key {
    bool current;
    int grade, castle;
    int32_t id;
  };
  // A quest without a table row gets grade 0 and castle level 0 instead of failing; SetQuestList
  // leaves it out later.
  auto keyOf = [currentID](const pc::TimeQuest& q) {
    const auto* row = GU::FindTimeQuestData(q.TimeQuestID);
    return Key{q.TimeQuestID == currentID, row ? static_cast<int>(row->TimeQuestGrade) : 0,
               row ? row->CastleLevel : 0, q.TimeQuestID};
  };
  // Each step decides only when the two keys differ, and equal entries compare false both ways, as
  // the sort requires. Returning true for equals would break it.
  std::stable_sort(list.begin(), list.end(), [&](const pc::TimeQuest& a, const pc::TimeQuest& b) {
    const Key x = keyOf(a), y = keyOf(b);
    if (x.current != y.current) return x.current;
    if (x.grade != y.grade) return x.grade > y.grade;
    if (x.castle != y.castle) return x.castle > y.castle;
    return x.id < y.id;
  });
}

// ---- The tab -----------------------------------------------------------------------------------

void TimeQuestUI::Awake() {
  View::Awake();
  // The callbacks hold weak handles, so a notification or click that arrives after the tab is gone
  // does nothing.
  auto weak = WeakAs<TimeQuestUI>();
  auto* obs = GetObject().GetComponent<TimeQuestObserver>();
  if (!obs) obs = GetObject().AddComponent<TimeQuestObserver>();
  obs->updated = [weak] {
    if (auto* s = weak.Get()) s->OnUpdateTimeQuestInfo();
  };
  TqClick(btnRefresh.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickRefreshTimeQuestBtn();
  });
  // These texts never depend on the data, so they are set once here; rebuilds only show or hide
  // their panels.
  TqLabel(questEmptyLabel.Get(), rules::LocalText(kTimeQuestSheet, 12));
  TqLabel(rewardEmptyLabel.Get(), rules::LocalText(kTimeQuestSheet, 13));
}

void TimeQuestUI::Start() {
  View::Start();
  Init();
}

void TimeQuestUI::Update() { SetQuestTimeUI(); }

void TimeQuestUI::InitUI() {
  // A rebuild drops the selection, so SetRewardList below empties the reward grid.
  // SelectFirstQuest fills it again a frame later.
  curSelectTimeQuestData.reset();
  SetQuestTimeUI();
  SetQuestList();
  SetRewardList();
}

void TimeQuestUI::SetQuestTimeUI() {
  const auto* info = HeldTimeQuestInfo();
  // The saturating subtraction cannot wrap round at the ends of the 64-bit range, and the lower
  // bound turns a reset time already passed into 0. Without held info the time left is 0 as well.
  const int64_t left =
      info ? std::max<int64_t>(base::SaturatingSub(info->NextResetTick, TimeQuestServerTick()), 0)
           : 0;
  TqLabel(lbResetTime.Get(), rules::LocalText(kTimeQuestSheet, 3, GU::GetTimeTextUseNanoSec(left)));
}

void TimeQuestUI::SetQuestList() {
  engine::Object* grid = questGrid.Get();
  // The rows die here while questList still holds raw pointers to them, so the list must be
  // cleared before anything reads it.
  GetEngine().DestroyChildren(grid);
  questList.clear();
  auto& quests = core::GameData::QuestInfo;
  if (quests && quests->myTimeQuestInfo && quests->myTimeQuestInfo->CurrentQuestList) {
    auto& info = *quests->myTimeQuestInfo;
    // Sorts GameData's own list, not a copy, so other readers of it see the new order too.
    SortTimeQuests(*info.CurrentQuestList, info.CurrentQuestID);
    int index = 0;
    for (const pc::TimeQuest& q : *info.CurrentQuestList) {
      // Rewarded quests and those without a table row get no row. The index grows only past both
      // checks, so five quests with one of each kind give rows "1" to "3".
      if (q.IsReward) continue;
      const auto* row = GU::FindTimeQuestData(q.TimeQuestID);
      if (!row) continue;
      engine::Object* o = GetEngine().CreateObject(std::to_string(++index), grid);
      auto* item = o->AddComponent<TimeQuestList>();
      auto weak = WeakAs<TimeQuestUI>();
      // Hands over the data right after creation because the row's Start draws from it. The
      // callback holds the tab weakly, so a row does not depend on the tab still being there.
      item->SetInfo(*row, [weak](const nDataTables::cTimeQuest_Data& r) {
        if (auto* s = weak.Get()) s->QuestListClickCB(r);
      });
      questList.push_back(item);
    }
  }
  TqShow(questEmpty.Get(), questList.empty());
  TqReposition(grid, true);
  // Starts only while the tab is active; rebuilding a hidden tab makes no automatic selection.
  if (GetObject().ActiveInHierarchy()) StartRoutine(SelectFirstQuest(WeakAs<TimeQuestUI>()));
}

// Static and given a weak handle because the tab may be destroyed during the wait; the handle is
// resolved only after it. The wait also puts the click behind the rest of InitUI, which would
// otherwise run after it.
engine::Routine TimeQuestUI::SelectFirstQuest(engine::WeakHandle<TimeQuestUI> weak) {
  co_await engine::NextFrame{};
  auto* self = weak.Get();
  if (!self || self->questList.empty()) co_return;
  TimeQuestList* pick = self->questList.front();
  // InitUI has cleared the selection, so one found here was made during the wait. It is kept
  // instead of being replaced by the first row.
  if (self->curSelectTimeQuestData) {
    for (TimeQuestList* row : self->questList)
      if (row->timeQuestData.TimeQuestID == self->curSelectTimeQuestData->TimeQuestID) pick = row;
  }
  // Goes through the row's click handler, so toggle, selection and rewards change together just as
  // on a player's click.
  pick->OnClickQuestList();
}

void TimeQuestUI::QuestListClickCB(const nDataTables::cTimeQuest_Data& row) {
  // Stores a copy: the argument is the clicked row's own data, which goes away with the row on the
  // next rebuild.
  curSelectTimeQuestData = row;
  SetRewardList();
}

void TimeQuestUI::SetRewardList() {
  engine::Object* grid = rewardGrid.Get();
  GetEngine().DestroyChildren(grid);
  // Stays 0 without a selection, a reward table or any reward items; each of these cases shows the
  // empty panel.
  int cells = 0;
  if (curSelectTimeQuestData) {
    if (auto rewards = datatables::RewardTable()) {
      for (const auto& item :
           rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward,
                                      curSelectTimeQuestData->FixRewardIDX)) {
        engine::Object* cell = GetEngine().CreateObject(std::to_string(++cells), grid);
        // The row template's parts: the item's icon and its name with the count.
        GetEngine().CreateObject("ItemIcon", cell)->AddComponent<widgets::UISprite>();
        GetEngine().CreateObject("ItemNameCount", cell)->AddComponent<widgets::UILabel>();
        auto* list = cell->AddComponent<ui::CommonList>();
        // Set before SetInfoForItem so that the flag already holds when the item is filled in.
        list->WithoutAmountXSign = true;
        list->SetInfoForItem(item);
      }
    }
  }
  TqShow(rewardEmpty.Get(), cells == 0);
  TqReposition(grid, false);
}

void TimeQuestUI::OnClickRefreshTimeQuestBtn() {
  auto items = datatables::ItemTable();
  if (!items || items->Item_TimeQuestReset.empty()) return;
  // The first row of the reset table decides which ticket is used. With none in stock the
  // use-or-buy popup opens, otherwise the use popup; no refresh is requested directly from here.
  const auto ticket = static_cast<uint16_t>(items->Item_TimeQuestReset.front().ItemTypeNum);
  auto* hub = routine::Hub<routine::HubItemPopups>();
  if (!hub) return;
  if (GU::GetItemCount(static_cast<nDataTables::ItemType>(ticket)) < 1)
    hub->OpenPopupItemUseBuy(ticket);
  else
    hub->OpenPopupForItemUsePopup(ticket);
}

// ---- A row -------------------------------------------------------------------------------------

void TimeQuestList::SetInfo(const nDataTables::cTimeQuest_Data& data, QuestListClickCB cb) {
  timeQuestData = data;
  questListClickCB = std::move(cb);
  // Seconds become nanoseconds, the unit of the time texts: 600 s gives 600,000,000,000, far
  // beyond 32 bits, hence the widening before the conversion.
  questTotalTick = GU::ChangeSecToNanoSec(int64_t{data.QuestTimeSec});
  // Cleared first, so a grade without a display entry does not keep the look of earlier data. The
  // first entry of the grade wins.
  display = {};
  if (auto table = datatables::TimeQuestTable()) {
    for (const auto& row : table->TimeQuest_Display)
      if (row.TimeQuestGrade == data.TimeQuestGrade) {
        display = row;
        break;
      }
  }
}

void TimeQuestList::Awake() {
  View::Awake();
  auto weak = WeakAs<TimeQuestList>();
  TqClick(btnSelect.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickQuestList();
  });
  TqClick(btnReceive.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickReceiveButton();
  });
  TqClick(btnStart.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickStartButton();
  });
  TqClick(btnGoldBoost.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickGoldBoostBtn();
  });
  TqClick(btnItemBoost.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickItemBoostBtn();
  });
  // Hidden from the first frame: only the running quest offers its speed-ups.
  TqShow(btnGoldBoost.Get(), false);
  TqShow(btnItemBoost.Get(), false);
}

void TimeQuestList::Start() {
  View::Start();
  InitUI();
}

void TimeQuestList::Update() {
  // Other states show a fixed bar, so only the running quest needs work per frame.
  if (timeQuestState == State::Current) SetCurrentQuestSlider();
}

void TimeQuestList::InitUI() {
  // Has to come first: SetButton and InitSlider choose by this state, and Update and the start
  // button read it later.
  timeQuestState = GU::GetTimeQuestState(timeQuestData.TimeQuestID);
  SetListUI();
  SetButton();
  InitSlider();
}

void TimeQuestList::SetListUI() {
  TqLabel(lbName.Get(),
          rules::LocalText(kTimeQuestSheet, 2,
                           rules::LocalText(kTimeQuestNameSheet, timeQuestData.QuestTitle)));
  spIcon->SetSpriteName(display.TimeQuestIcon);
  widgets::Color c = widgets::Color::White();
  // The background takes a new colour only if the hex text parses; otherwise it keeps the one it
  // has.
  if (widgets::Color::ParseHex(display.TimeQuestIconBG, c)) spIconBG->color = c;
}

void TimeQuestList::SetButton() {
  TqShow(btnReceive.Get(), timeQuestState == State::Receivable);
  // The button also shows when the quest can't start, because its click then tells the player the
  // reason.
  TqShow(btnStart.Get(), timeQuestState == State::CanStart || timeQuestState == State::CantStart);
  // Only a running quest can be sped up, for gold or with speed-up items.
  TqShow(btnGoldBoost.Get(), timeQuestState == State::Current);
  TqShow(btnItemBoost.Get(), timeQuestState == State::Current);
}

void TimeQuestList::InitSlider() {
  switch (timeQuestState) {
    case State::Receivable:
      slider->SetValue(1.f);
      TqLabel(lbSlider.Get(), rules::LocalText(kTimeQuestSheet, 9));
      break;
    case State::Current:
      SetCurrentQuestSlider();
      break;
    case State::CanStart:
    case State::CantStart:
      // A quest not yet started shows an empty bar and its full duration instead of a time left.
      slider->SetValue(0.f);
      TqLabel(lbSlider.Get(), GU::GetTimeTextUseNanoSec(questTotalTick));
      break;
  }
}

void TimeQuestList::SetCurrentQuestSlider() {
  const auto* info = HeldTimeQuestInfo();
  if (!info) return;
  questRemainTick = base::SaturatingSub(info->CurrentQuestEndTick, TimeQuestServerTick());
  // The time is up, so the state is read again and the row redrawn from it. Returning here keeps
  // the old state's bar from being drawn over the result.
  if (questRemainTick < 1) {
    InitUI();
    return;
  }
  // The share already done: with 600 s in total and 150 s left it is 1 - 0.25 = 0.75. A total of 0
  // counts as done and avoids the division.
  const double done = questTotalTick > 0 ? 1.0 - static_cast<double>(questRemainTick) /
                                                     static_cast<double>(questTotalTick)
                                         : 1.0;
  // The clamp matters when the time left exceeds the total, which would make the share negative.
  slider->SetValue(static_cast<float>(std::clamp(done, 0.0, 1.0)));
  TqLabel(lbSlider.Get(), GU::GetTimeTextUseNanoSec(questRemainTick));
}

void TimeQuestList::OnClickQuestList() {
  if (!toggle->Value()) toggle->Set(true, true);
  // Called even if the toggle was already on, so a repeated click still selects the quest and
  // refills the rewards.
  if (questListClickCB) questListClickCB(timeQuestData);
}

void TimeQuestList::OnClickReceiveButton() {
  if (auto* hub = routine::Hub<routine::HubTimeQuest>()) hub->ReqTakeTimeQuestReward();
}

void TimeQuestList::OnClickStartButton() {
  auto* hub = routine::Hub<routine::HubTimeQuest>();
  if (!hub) return;
  // The stored state dates from the last InitUI, and another quest may have started since. The
  // fresh lookup must agree before a request goes out.
  if (timeQuestState == State::CanStart &&
      GU::GetTimeQuestState(timeQuestData.TimeQuestID) == State::CanStart) {
    hub->ReqStartTimeQuest(timeQuestData.TimeQuestID);
    return;
  }
  const auto* info = HeldTimeQuestInfo();
  // Chooses the message: 11 while the current quest's end has not passed, 10 once it has or when
  // no info is held.
  const bool running = info && info->CurrentQuestEndTick >= TimeQuestServerTick();
  hub->OpenNotifyPopup(rules::LocalText(kTimeQuestSheet, running ? 11 : 10));
}

void TimeQuestList::OnClickGoldBoostBtn() {
  auto* popup = ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  if (!popup) return;
  // Time text and price both come from the same questRemainTick, which Update keeps current while
  // the quest runs, so they match each other at the moment of the click.
  popup->SetData(
      rules::LocalText(kTimeQuestGoldSheet, 50008),
      rules::LocalText(kTimeQuestGoldSheet, 50028, GU::GetTimeTextUseNanoSec(questRemainTick)),
      rules::LocalText(kTimeQuestGoldSheet, 50009), GU::ExchangeNanoSecToGoldCoin(questRemainTick),
      ui::UseGoldCoinUI::eTimerType::TimeQuest, 0, [] {
        // Captures nothing and looks the hub up when called, so it still works if a rebuild has
        // destroyed this row while the popup was open.
        if (auto* hub = routine::Hub<routine::HubTimeQuest>()) hub->ReqFinishTimeQuest();
      });
}

void TimeQuestList::OnClickItemBoostBtn() {
  auto* popup = ui::UIManager::instance()->MakePopup<UseBoostItemUI>(ui::PopupType::UseBoostItem);
  if (popup)
    popup->SetData(UseBoostItemUI::eBoostType::TimeQuest,
                   GU::FirstBuilding(nDataTables::BuildingType::BT_Pub));
}

}  // namespace content
