/*
 * Shows the newbie event: day tabs, the missions of the chosen day and a points bar with reward
 * boxes. The data is read from the shared GameData::EventInfo, while the screen keeps the event
 * index, the chosen day and the end time. Start picks the tab for today, and InitUI rebuilds tabs,
 * missions and boxes from that data. Claims leave as requests through the events hub; when the
 * event info is updated, the observer added in Awake runs InitUI again for the same day and leaves
 * the scroll alone. If the day list is missing or empty, a notice is shown once and the screen
 * closes.
 */
#include "content/event/NewbieEventScreens.h"

#include <algorithm>
#include <functional>
#include <string>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/QuestEventHolders.h"
#include "core/services/Transport.h"
#include "field/QuestTargetMoves.h"
#include "protocol/EventCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/event/HubEvents.h"
#include "rules/event/EventSchedule.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/quest/QuestRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/RewardTable.h"
#include "ui/CommonList.h"
#include "ui/Popups.h"
#include "ui/RewardItemInfoPopup.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::UserActionType;
using ui::PopupType;

namespace {

constexpr const char* kHallSheet = "String_UI_EventHall";
// These match the server's RewardState and double as a sort key: ascending order puts claimable
// missions first, then unfinished ones, then claimed ones. Renumbering them would reorder the
// list.
constexpr uint16_t kAble = 1, kUnable = 2, kComplete = 3;

// Points into the shared event data and is null while the event info or its newbie part is absent.
// Fetch it anew for each use instead of keeping the pointer, as an update may replace what it
// points to.
pc::RspGetEventNewbieLordInfo_data* NewbieInfo() {
  const auto& events = core::GameData::EventInfo;
  return events ? events->rspGetEventNewbieLordInfo_data.get() : nullptr;
}

// Without data this is 0, which NewbieEventStartTab turns into the first tab and which makes a row
// of day 1 count as still to come.
int Today() { return NewbieInfo() ? GU::GetNewbieEventTodaysInfo().Day : 0; }

// Accepts null and skips the call when the object is already in the wanted state.
void ShowNewbiePart(engine::Object* o, bool on) {
  if (o && o->ActiveSelf() != on) o->SetActive(on);
}

void OnNewbieTap(widgets::UIButton* b, std::function<void()> f) {
  if (b) widgets::EventDelegate::Set(b->onClick, std::move(f));
}

std::vector<pc::InvenItem> FixRewardItems(int32_t idx) {
  return datatables::RewardTable()->GetRewardItemList(
      nDataTables::CommonRewardTypeGroup::CRTG_FixReward, idx);
}

// The row's size and colours on its dump lines: a widget's height and colour.
class NewbieRowLook : public engine::Component, public widgets::DumpDetail {
 public:
  std::string DumpText() const override {
    const auto* w = GetObject().GetComponent<widgets::UIWidget>();
    // An object without a widget adds nothing to the dump. A widget 120 high starts its text with
    // "height=120 color=".
    if (!w) return {};
    return "height=" + std::to_string(w->Height()) + " color=" + w->color.ToHex(true);
  }
};

void ShowRowLook(engine::Object& o) {
  // Added once per object, so a repeated call does not double the dump text.
  if (!o.GetComponent<NewbieRowLook>()) o.AddComponent<NewbieRowLook>();
}

// Forwards the event's hook to the screen on its object.
class NewbieEventObserver : public core::GameNotification {
 public:
  std::function<void()> updated;
  void OnUpdateNewbieEventInfo() override {
    // The hook may fire with no callback set, and calling an empty std::function throws.
    if (updated) updated();
  }
};

// A point box: its state sprite, its points, its tap.
class NewbieEventBox : public engine::Clonable<NewbieEventBox, widgets::View> {
 public:
  // Button and sprite name the same object, "Box", so the picture that changes with the state is
  // also what takes the tap.
  widgets::Part<widgets::UIButton> button{this, "Box"};
  widgets::Part<widgets::UISprite> sprite{this, "Box"};
  widgets::Part<widgets::UILabel> value{this, "Point"};
  widgets::Part<engine::Object> pointIcon{this, "Point Icon"};
};

}  // namespace

// Turns a day counted from 1 into a tab index counted from 0, held within the tabs. With 7 tabs,
// day 3 gives 2, day 9 gives 6 and day 0 gives 0. The early -1 is needed because std::clamp must
// not get an upper bound below its lower one.
int NewbieEventStartTab(int today, int tabCount) {
  if (tabCount <= 0) return -1;
  return std::clamp(today - 1, 0, tabCount - 1);
}

void RegisterNewbieEventPopups() {
  ui::UIManager::RegisterPopupController<NewbieEventUI>(PopupType::NewbieEvent);
}

// ---- The screen -------------------------------------------------------------------------------

void NewbieEventUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<NewbieEventUI>();
  // An update redraws the day the lord is looking at, without a scroll reset. If the day list has
  // gone, it ends the event instead, and once ended_ is set further updates are ignored, so
  // nothing is rebuilt behind the end notice.
  GetObject().AddComponent<NewbieEventObserver>()->updated = [weak] {
    auto* s = weak.Get();
    if (!s || s->ended_) return;
    const auto* info = NewbieInfo();
    if (!info || !info->DayInfo || info->DayInfo->empty()) return s->NewbieEventEnd();
    s->InitUI(s->currentDay, false);
  };
  OnNewbieTap(backButton.Get(), [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
  // Closes the whole popup stack, while the back button closes this screen alone.
  OnNewbieTap(closeButton.Get(), [] {
    if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
  });
}

void NewbieEventUI::Start() {
  PopupController::Start();
  Init();
}

void NewbieEventUI::Init() {
  const auto* info = NewbieInfo();
  if (!info || !info->DayInfo || info->DayInfo->empty()) return NewbieEventEnd();
  const int tabs = static_cast<int>(info->DayInfo->size());
  const int tab = NewbieEventStartTab(Today(), tabs);
  // InitUI counts days from 1, so tab index 0 becomes day 1. The day list is not empty at this
  // point, so the index cannot be -1.
  InitUI(tab + 1, true);
}

void NewbieEventUI::InitUI(int day, bool scrollReset) {
  const auto* info = NewbieInfo();
  if (!info) return;
  // Set before anything is built, because the title, the missions and the point steps are all
  // filtered by this index. The tabs are built before the mission list, since SetMissionListUI
  // marks the chosen one among them.
  eventNewbieIDX = info->EventIDX;
  for (const auto& a : datatables::SpecialEventTable()->EventNewbie_Attribute)
    if (a.EventNewbieIDX == eventNewbieIDX) {
      titleLabel->SetText(rules::LocalText("String_Name_Event", a.EventName));
      break;
    }
  // Kept so that Update can count down without reading the event info again.
  endTick = GU::GetNewbieEventEndTime().ToServerTicks();
  InitDayTabButton();
  SetMissionListUI(day, scrollReset);
  SetPointRewardUI();
}

void NewbieEventUI::InitDayTabButton() {
  const auto* info = NewbieInfo();
  engine::Object* grid = dayTabGrid.Get();
  const int count = info && info->DayInfo ? static_cast<int>(info->DayInfo->size()) : 0;
  for (int i = 0; i < count; ++i) {
    // Taken by position, while SetMissionListUI looks an entry up by its Day. Tab 3 therefore
    // shows the dot of the third entry, and tab and list agree when the entries run in day order
    // from 1.
    const auto& entry = (*info->DayInfo)[static_cast<size_t>(i)];
    const std::string name = std::to_string(i + 1);
    // Tabs are reused by name. A later call finds "1", "2" and so on, refreshes label and dot, and
    // leaves the button and its handler as first made.
    engine::Object* tab = grid->Find(name);
    if (!tab) tab = GetEngine().CreateObject(name, grid);
    if (!tab->GetComponent<widgets::UIButton>()) {
      auto weak = WeakAs<NewbieEventUI>();
      const int day = i + 1;
      OnNewbieTap(tab->AddComponent<widgets::UIButton>(), [weak, day] {
        if (auto* s = weak.Get()) s->OnClickDayTabButton(day);
      });
    }
    auto* label = widgets::FindOrCreatePath(*tab, "Label")->GetComponent<widgets::UILabel>();
    if (!label) label = widgets::FindOrCreatePath(*tab, "Label")->AddComponent<widgets::UILabel>();
    label->SetText(rules::LocalText(kHallSheet, 32, i + 1));
    // The dot lights when at least one reward of the day can be claimed; a day without a reward
    // list shows none.
    bool ready = false;
    if (entry.RewardList)
      for (const auto& r : *entry.RewardList) ready = ready || r.RewardState == kAble;
    engine::Object* dot = widgets::FindOrCreatePath(*tab, "Noti");
    ShowNewbiePart(dot, ready);
  }
}

void NewbieEventUI::OnClickDayTabButton(int day) { SetMissionListUI(day, true); }

void NewbieEventUI::SetMissionListUI(int day, bool scrollReset) {
  // Stored first, because the rows receive it below and the next update redraws this day.
  currentDay = day;
  engine::Object* table = missionTable.Get();
  GetEngine().DestroyChildren(table);
  const auto* info = NewbieInfo();
  const pc::EventNewbieLordInfo* entry = nullptr;
  if (info && info->DayInfo)
    for (const auto& d : *info->DayInfo)
      if (d.Day == day) entry = &d;
  std::vector<NewbieEventDataGroup> pairs;
  // The data table decides which missions appear, and the server's entry adds their state, matched
  // by MissionIDX. A mission without a match keeps an empty info, so the list is complete even
  // when the server sent nothing for the day.
  for (const auto& row : datatables::SpecialEventTable()->EventNewbie_Mission) {
    if (row.EventNewbieIDX != eventNewbieIDX || row.DayCount != day) continue;
    NewbieEventDataGroup pair{row, std::nullopt};
    if (entry && entry->RewardList)
      for (const auto& r : *entry->RewardList)
        if (r.MissionIDX == row.MissionIDX) pair.info = r;
    pairs.push_back(std::move(pair));
  }
  // A mission the server did not list is shown as not done.
  const auto shown = [](const NewbieEventDataGroup& g) {
    // The sort and the row's SetInfo both go through this lambda, so a row is placed by the same
    // state it displays.
    pc::EventNewbieLordRewardInfo reward;
    reward.MissionIDX = g.data.MissionIDX;
    reward.RewardState = kUnable;
    return g.info ? *g.info : reward;
  };
  // Orders by state, then by ListOder. Pairs of state and order (2,1), (1,5), (3,2), (1,4) come
  // out as (1,4), (1,5), (2,1), (3,2). Being stable, it leaves equal rows in table order, so they
  // do not swap places on a redraw.
  std::stable_sort(pairs.begin(), pairs.end(),
                   [&shown](const NewbieEventDataGroup& a, const NewbieEventDataGroup& b) {
                     const auto sa = shown(a).RewardState, sb = shown(b).RewardState;
                     if (sa != sb) return sa < sb;
                     return a.data.ListOder < b.data.ListOder;
                   });
  for (size_t i = 0; i < pairs.size(); ++i) {
    engine::Object* row = GetEngine().CreateObject(std::to_string(i + 1), table);
    row->AddComponent<NewbieEventList>()->SetInfo(pairs[i].data, shown(pairs[i]), currentDay);
  }
  if (auto* layout = table->GetComponent<widgets::UIGrid>()) layout->Reposition();
  widgets::ShowScrollOnDump(scrollView->GetObject());
  // Follows the layout, so the view returns to the start of rows that already have their places.
  // An update passes false and the lord's position in the list stays.
  if (scrollReset) scrollView->ResetPosition();
  // The chosen day's tab shows its selection mark.
  for (engine::Object* tab : dayTabGrid->Children())
    ShowNewbiePart(widgets::FindOrCreatePath(*tab, "Selected"), tab->Name() == std::to_string(day));
}

void NewbieEventUI::SetPointRewardUI() {
  const auto* info = NewbieInfo();
  if (!info) return;
  widgets::UIProgressBar* bar = slider.Get();
  // A layout that gives the bar no foreground gets one here, once; the next call finds it set.
  if (!bar->foregroundWidget) {
    auto* fg = widgets::FindOrCreatePath(bar->GetObject(), "Foreground")
                   ->AddComponent<widgets::UISprite>();
    fg->SetDimensions(600, 20);
    bar->foregroundWidget = fg;
  }
  // Clears what an earlier call left under the foreground, so a refresh starts from an empty bar.
  GetEngine().DestroyChildren(&bar->foregroundWidget->GetObject());
  std::vector<nDataTables::cEventNewbie_PointMission> steps;
  for (const auto& r : datatables::SpecialEventTable()->EventNewbie_PointMission)
    if (r.EventNewbieIDX == eventNewbieIDX) steps.push_back(r);
  // The grade order matters beyond looks: values, boxes and steps are paired by index from here
  // on.
  std::stable_sort(steps.begin(), steps.end(), [](const auto& a, const auto& b) {
    return a.PointMissionGrade < b.PointMissionGrade;
  });
  std::vector<int64_t> values;
  for (const auto& s : steps) values.push_back(s.PointMissionGradeValue);
  engine::Object* boxTemplate = widgets::FindOrCreatePath(GetObject(), "BoxTemplate");
  // The boxes are copied from this object. It is hidden itself, which is why the loop below
  // switches the boxes on.
  if (!boxTemplate->GetComponent<NewbieEventBox>()) boxTemplate->AddComponent<NewbieEventBox>();
  ShowNewbiePart(boxTemplate, false);
  auto boxes = GU::GetSliderBoxIconList<NewbieEventBox>(bar, boxTemplate, values, info->Point);
  auto weak = WeakAs<NewbieEventUI>();
  // Bounded by the shorter list, so neither index can run past its end.
  for (size_t i = 0; i < boxes.size() && i < steps.size(); ++i) {
    NewbieEventBox* box = boxes[i];
    const auto& row = steps[i];
    ShowNewbiePart(&box->GetObject(), true);
    // PointRewardStep is the highest grade already claimed. With step 2, 150 points and grades 1
    // to 4 at 50, 100, 150 and 200, boxes 1 and 2 are open, 3 is ready and 4 is closed.
    const bool claimed = info->PointRewardStep >= row.PointMissionGrade;
    const bool able = !claimed && info->Point >= row.PointMissionGradeValue;
    box->sprite->SetSpriteName(claimed ? "icon_reward_box_open"
                               : able  ? "icon_reward_box_ready"
                                       : "icon_reward_box_close");
    box->value->SetText(std::to_string(row.PointMissionGradeValue));
    // The last box goes without the point icon.
    ShowNewbiePart(box->pointIcon.Get(), i + 1 < steps.size());
    // The row and its state are copied into the handler, because the local list is gone by the
    // time of a tap. They describe the moment of this build, and an update builds new boxes with
    // new handlers.
    OnNewbieTap(box->button.Get(), [weak, row, able] {
      auto* s = weak.Get();
      if (!s) return;
      if (able)
        s->OnClickReceivePointReward(row);
      else
        s->OpenRewardGroupInfoPopup(row);
    });
  }
}

// Rewards are claimed in order. With step 2 claimed and points enough for 3 and 4, a tap on 3
// sends the request, while a tap on 4 shows the notice until 3 has been claimed.
void NewbieEventUI::OnClickReceivePointReward(const nDataTables::cEventNewbie_PointMission& row) {
  const auto* info = NewbieInfo();
  if (!info) return;
  // Only the next step may be claimed.
  if (row.PointMissionGrade == info->PointRewardStep + 1) {
    if (auto* hub = routine::Hub<routine::HubEvents>())
      hub->ReqGetEventNewbiePointReward(row.PointMissionGrade);
  } else if (auto* hub = routine::Hub<routine::HubCore>()) {
    hub->OpenNotifyPopup(rules::LocalText("String_Explain_NotiPopUp", 60));
  }
}

// Reached from boxes that cannot be claimed now, whether short of points or already claimed, and
// shows what the step holds.
void NewbieEventUI::OpenRewardGroupInfoPopup(const nDataTables::cEventNewbie_PointMission& row) {
  auto* ui = ui::UIManager::instance();
  auto* popup =
      ui ? ui->MakePopup<ui::RewardItemInfoPopup>(PopupType::RewardItemGroupInfo) : nullptr;
  if (!popup) return;
  popup->SetInfo(FixRewardItems(row.PointMissionFixReward));
  popup->SetPopupTitle(rules::LocalText(kHallSheet, 38, row.PointMissionGradeValue));
}

void NewbieEventUI::Update() {
  PopupController::Update();
  const auto* net = core::services::Get<core::services::Transport>();
  // Held at zero, so an end that has passed does not show as negative time.
  const int64_t left = std::max<int64_t>(endTick - (net ? net->CurServerTime() : 0), 0);
  const std::string text = rules::LocalText(kHallSheet, 8, GU::GetTimeTextUseNanoSec(left));
  // Runs each frame, so the label is set only when its text really changes.
  if (timeLabel->Text() != text) timeLabel->SetText(text);
}

void NewbieEventUI::NewbieEventEnd() {
  // Init and the update hook can both lead here; the flag keeps the notice from appearing twice.
  if (ended_) return;
  ended_ = true;
  auto* ui = ui::UIManager::instance();
  auto* ok = ui ? ui->MakePopup<ui::OKPopup>(PopupType::OK) : nullptr;
  auto weak = WeakAs<NewbieEventUI>();
  auto back = [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  };
  // Both callbacks of the notice lead back, so either one closes the screen. If the notice cannot
  // be made, the screen closes at once instead of staying open with no days to show.
  if (ok)
    ok->SetPopupTitle(rules::LocalText("String_UI_OK", 50003), rules::LocalText(kHallSheet, 52),
                      rules::LocalText(kHallSheet, 39), back, back);
  else
    back();
}

void NewbieEventUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(PopupType::NewbieEvent);
}

// ---- A mission row ------------------------------------------------------------------------------

void NewbieEventList::Awake() {
  View::Awake();
  // These three are the widgets whose height or colour the row changes by its state and rewards,
  // so their look is added to the dump.
  for (widgets::UIWidget* w : {static_cast<widgets::UIWidget*>(ListBGSprite.Get()),
                               static_cast<widgets::UIWidget*>(titleLabel.Get()),
                               static_cast<widgets::UIWidget*>(RewardAbleCountBGSprite.Get())})
    ShowRowLook(w->GetObject());
  auto weak = WeakAs<NewbieEventList>();
  OnNewbieTap(receiveBtn.Get(), [weak] {
    auto* s = weak.Get();
    if (!s) return;
    // One button does two jobs. claim_ is read at the tap, so SetInfo can switch the job without
    // binding a new handler.
    if (s->claim_)
      s->OnClickReceiveButton();
    else
      s->OnClickMoveToTargetButton();
  });
}

void NewbieEventList::SetInfo(const nDataTables::cEventNewbie_Mission& data,
                              const pc::EventNewbieLordRewardInfo& rewardInfo, int rowDay) {
  // Stored before the rest, since SetItemList reads the mission and the reward state from the
  // members, and later taps need them when the arguments are gone.
  eventNewbie_Mission = data;
  eventNewbieLordRewardInfo = rewardInfo;
  rewardState = rewardInfo.RewardState;
  day = rowDay;
  const int today = Today();
  const bool attendance = data.UserActionType == UserActionType::UAT_NewbieEventDaillyAttand;
  // Cleared first, so that only the claimable case below makes a tap send a claim.
  claim_ = false;
  switch (rewardState) {
    case kAble:
      receiveBtnLabel->SetText(rules::LocalText(kHallSheet, 33));
      receiveBtnSprite->SetSpriteName("button_gold");
      widgets::SetButtonEnabled(receiveBtn.Get(), true);
      claim_ = true;
      break;
    case kUnable:
      // A day still to come cannot be worked on yet, and an attendance has no target to go to, so
      // both get a disabled claim button. With today at 3, an ordinary mission of day 2 or 3 gets
      // the green button to its target, and one of day 4 does not.
      if (day > today || attendance) {
        receiveBtnLabel->SetText(rules::LocalText(kHallSheet, 33));
        widgets::SetButtonEnabled(receiveBtn.Get(), false);
      } else {
        receiveBtnLabel->SetText(rules::LocalText(kHallSheet, 67));
        receiveBtnSprite->SetSpriteName("button_green");
        widgets::SetButtonEnabled(receiveBtn.Get(), true);
      }
      break;
    case kComplete:
      receiveBtnLabel->SetText(rules::LocalText(kHallSheet, 60));
      widgets::SetButtonEnabled(receiveBtn.Get(), false);
      break;
    // Another state leaves the button as it stands, with claim_ false.
    default:
      break;
  }
  ShowNewbiePart(RewardAbleBGSprite.Get(), rewardState == kAble);
  // An attendance not earned on a day already past counts as missed. With today at 4, that of day
  // 2 is covered by the block and its text names day 2; that of day 4 is not covered.
  const bool missed = attendance && rewardState == kUnable && day < today;
  ShowNewbiePart(blockSprite.Get(), missed);
  if (missed) blockLabel->SetText(rules::LocalText(kHallSheet, 35, day));
  titleLabel->SetText(GU::_GetRecommenQuest(data.UserActionType, data.Purpose, data.PurposeValue,
                                            "String_Name_RecommendQuest", data.MissionStringIDX));
  // Progress past the goal is cut to it: 12 of 10 reads (10/10). The goal must not be negative, as
  // std::clamp needs ordered bounds.
  const int64_t shown = std::clamp<int64_t>(rewardInfo.Quantity, 0, data.PurposeValue);
  countLabel->SetText(base::Format("({0}/{1})", shown, data.PurposeValue));
  pointLabel->SetText(rules::LocalText(kHallSheet, 37, data.GetPoint));
  // Other states keep the colours of the layout. There is no reset, because SetMissionListUI
  // creates a new row for each fill.
  if (rewardState == kAble) {
    titleLabel->color = RewardAbleTextColor;
    RewardAbleCountBGSprite->color = RewardAblePointBGColor;
  }
  // The cells must exist before SetListSize counts them to choose the row's height.
  SetItemList();
  SetListSize();
}

void NewbieEventList::SetItemList() {
  widgets::UIGrid* grid = rewardItemGrid.Get();
  // One line holds four cells unless the row's template says otherwise.
  if (grid->maxPerLine <= 0) grid->maxPerLine = 4;
  GetEngine().DestroyChildren(&grid->GetObject());
  const auto items = FixRewardItems(eventNewbie_Mission.GetFixReward);
  auto weak = WeakAs<NewbieEventList>();
  for (size_t i = 0; i < items.size(); ++i) {
    engine::Object* cell = GetEngine().CreateObject(std::to_string(i + 1), &grid->GetObject());
    GetEngine().CreateObject("ItemIcon", cell)->AddComponent<widgets::UISprite>();
    GetEngine().CreateObject("ItemCount", cell)->AddComponent<widgets::UILabel>();
    GetEngine().CreateObject("BlockIcon", cell)->AddComponent<widgets::UISprite>();
    auto* item = cell->AddComponent<ui::CommonList>();
    item->SetInfoForItem(items[i]);
    // Rewards not yet claimable show blocked.
    item->SetBlockForItem(rewardState != kAble);
    item->SetOnClickListCB([weak](const pc::InvenItem& it) {
      if (auto* s = weak.Get()) s->OnClickItem(it);
    });
    // A tap on a cell passes from its button to the list's OnClickList, and the callback set above
    // brings the item back to OnClickItem. Both steps hold weak references, so a tap does nothing
    // once the cell or the row is gone.
    auto listWeak = item->WeakAs<ui::CommonList>();
    OnNewbieTap(cell->AddComponent<widgets::UIButton>(), [listWeak] {
      if (auto* l = listWeak.Get()) l->OnClickList();
    });
  }
  grid->Reposition();
}

void NewbieEventList::SetListSize() {
  const widgets::UIGrid* grid = rewardItemGrid.Get();
  int cells = 0;
  // Destroyed children can still be listed for a while, so they are left out; counting them would
  // make a refilled row look fuller than it is.
  for (const engine::Object* c : grid->GetObject().Children()) cells += c->IsDestroyed() ? 0 : 1;
  // The row is tall as soon as the cells need a second line: with 4 per line, 4 cells keep it
  // small and 5 make it tall.
  const bool tall = grid->maxPerLine > 0 && cells > grid->maxPerLine;
  ListBGSprite->SetDimensions(ListBGSprite->Width(), tall ? bigBGHeight : smallBGHeight);
  // Comes after the background's new height, so that widgets anchored to it follow the new size.
  for (widgets::UIWidget* w : {static_cast<widgets::UIWidget*>(titleLabelWidget.Get()),
                               static_cast<widgets::UIWidget*>(buttonWidget.Get()),
                               static_cast<widgets::UIWidget*>(RewardAbleCountBGSprite.Get())})
    w->ResetAndUpdateAnchors();
  // These two parts are plain objects, so their widget is looked up first and skipped when there
  // is none.
  for (engine::Object* o : {blockSprite.Get(), RewardAbleBGSprite.Get()})
    if (auto* w = o->GetComponent<widgets::UIWidget>()) w->ResetAndUpdateAnchors();
}

void NewbieEventList::OnClickItem(const pc::InvenItem& item) {
  auto* ui = ui::UIManager::instance();
  if (auto* info = ui ? ui->MakePopup<ui::RewardItemInfoPopup>(PopupType::RewardItemInfo) : nullptr)
    info->SetInfo(item);
}

void NewbieEventList::OnClickReceiveButton() {
  auto* hub = routine::Hub<routine::HubEvents>();
  if (!hub) return;
  // An attendance is claimed by its day, other missions by their index. The day is that of the
  // row, not today's, so a reward left from an earlier day is asked for under its own day.
  if (eventNewbie_Mission.UserActionType == UserActionType::UAT_NewbieEventDaillyAttand)
    hub->ReqGetEventNewbieAttendanceReward(day);
  else
    hub->ReqGetEventNewbieMissionReward(eventNewbie_Mission.MissionIDX);
}

void NewbieEventList::OnClickMoveToTargetButton() {
  // The button leads here while claim_ is false; in state kUnable that means an ordinary mission
  // of today or an earlier day.
  GU::MoveToQuestTarget(eventNewbie_Mission.UserActionType, eventNewbie_Mission.Purpose,
                        eventNewbie_Mission.PurposeValue);
}

}  // namespace content
