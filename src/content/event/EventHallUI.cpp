/*
 * Lists events in two popups, a hall and a list, and opens the matching screen when a row is
 * clicked. Both popups rebuild their rows on start and when their observer calls back: they fetch
 * the event groups, drop those without a display row, then copy a hidden template row per event
 * and fill it. Hall rows refresh their times in Update; list rows run a one-second routine chosen
 * by event kind, and the plain countdown removes its row when time is up. TextsOf and OpenEvent
 * serve both popups, so a new event kind needs a case in each.
 */
#include "content/event/EventHallUI.h"

#include <limits>
#include <string>

#include "content/event/SeasonalEventScreens.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "engine/Log.h"
#include "routine/HubAccess.h"
#include "routine/event/HubEvents.h"
#include "routine/session/HubDailyReset.h"
#include "routine/session/HubHudRequests.h"
#include "rules/event/EventSchedule.h"
#include "rules/field/MonsterInvade.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AccumAttendEventTable.h"
#include "tables/groups/CashchargeEventTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/SeasonalEventTable.h"
#include "tables/readers/QuestReaders.h"
#include "widgets/Markup.h"
#include "widgets/ViewTemplate.h"

namespace content {

namespace G = rules::GameUtils;
using Cat = G::EventCategoryType;
using nDataTables::UserActionType;

namespace {

constexpr const char* kEventHallTexts = "String_UI_EventHall";

// The event clock in nanoseconds, the same unit as the start and end times it is compared with.
int64_t EventNow() { return G::GetEventServerTime(); }

// Key 0 stands for no text and gives an empty string without a lookup.
std::string EventName(int key) { return key ? rules::LocalText("String_Name_Event", key) : ""; }
std::string EventExplain(int key) {
  return key ? rules::LocalText("String_Explain_Event", key) : "";
}

// Touches the label only on a change. Hall rows come through here from Update, often with the text
// they already show, and those calls then cost no SetText.
void SetEventLabel(widgets::UILabel* label, const std::string& text) {
  if (label && label->Text() != text) label->SetText(text);
}

// Copies the template under the grid. Awake has switched the template off, so the copy must be
// switched on to be seen.
engine::Object* NewEventRow(engine::Engine& engine, engine::Object& cell, widgets::UIGrid& grid,
                            int index) {
  engine::Object* o = engine.Instantiate(cell, &grid.GetObject());
  o->SetName(std::to_string(index));
  o->SetActive(true);
  return o;
}

void ClearEventRows(engine::Engine& engine, widgets::UIGrid& grid) {
  engine.DestroyChildren(&grid.GetObject());
}

void EventNotice(const std::string& text) {
  if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(text);
}

// A seasonal or accrue event of a kind without a display row has no name or picture to show;
// both screens leave it out rather than list a blank row.
bool WithoutDisplayRow(const G::EventDataGroup& e) {
  if (e.eventCategoryType != Cat::SeasonalEvent && e.eventCategoryType != Cat::AccrueEvent)
    return false;
  // Missing event data counts like an unknown DisplayType: either way TextsOf would return empty
  // texts.
  return !e.seasonalEventData ||
         !datatables::FindSeasonalEvent(datatables::SeasonalEventTable()->SeasonalEvent_Display,
                                        e.seasonalEventData->DisplayType);
}

// False for events without ranking data, so callers need no check of their own.
bool IsInvadeRow(const G::EventDataGroup& e) {
  return e.actionRankingData &&
         e.actionRankingData->RankingGroupType ==
             static_cast<uint16_t>(G::ActionPointRankingGroupType::APRGT_MonsterInvadeEvent);
}

}  // namespace

// Collects name, explanation and picture, with a separate source for nearly each event kind. Where
// the data is missing or no row matches, the fields stay empty and the row shows blanks. In the
// loops the first matching row wins.
EventTexts TextsOf(const G::EventDataGroup& e) {
  EventTexts t;
  switch (e.eventCategoryType) {
    case Cat::MissionEvent:
      if (e.missionEventData) {
        t.name = EventName(e.missionEventData->MissionEventNameString);
        t.picture = e.missionEventData->MissionEventActionTypeImg;
        // The explanation follows the mission type in the held server info, not the event's own
        // data. That info has to be loaded before a mission event gets here.
        const auto type = UserActionType(
            core::GameData::EventInfo->rspGetMissionEventInfo_data->CurrentMissionType);
        for (const auto& row : datatables::MissonEventTable()->MissionEvent_MissionDisplay)
          if (row.MissionEventUserActionType == type) {
            t.explain = EventExplain(row.MissionEventExplainString);
            break;
          }
      }
      break;
    case Cat::NewbieEvent:
      if (e.newbieEventData) {
        t.name = EventName(e.newbieEventData->EventName);
        t.explain = EventExplain(e.newbieEventData->EventShortInfo);
        t.picture = e.newbieEventData->EventImg;
      }
      break;
    case Cat::CashCharge:
      if (e.cashChargeEventData)
        for (const auto& row : datatables::CashchargeEventTable()->CashChargeEvent)
          if (static_cast<int32_t>(row.CashChargeEventType) ==
              e.cashChargeEventData->CashChargeEventType) {
            t = {EventName(row.EventName), EventExplain(row.EventShortInfo), row.EventImg};
            break;
          }
      break;
    case Cat::AccrueEvent:
    case Cat::SeasonalEvent:
      // For rows of the two popups this lookup succeeds, because WithoutDisplayRow has dropped the
      // events for which it would not.
      if (e.seasonalEventData)
        if (const auto* row = datatables::FindSeasonalEvent(
                datatables::SeasonalEventTable()->SeasonalEvent_Display,
                e.seasonalEventData->DisplayType))
          t = {EventName(row->EventName), EventExplain(row->EventShortInfo), row->EventImg};
      break;
    case Cat::ActionRanking:
      if (e.actionRankingData)
        for (const auto& row : datatables::RankingTable()->RankingGroup_Display)
          if (static_cast<uint16_t>(row.ActionPointRankingGroupType) ==
              e.actionRankingData->RankingGroupType) {
            t = {EventName(row.EventName), EventExplain(row.SummaryInfo), row.EventTexture};
            break;
          }
      break;
    case Cat::AccumAttendance:
      if (e.accumAttendanceEventData)
        for (const auto& row : datatables::AccumAttendEventTable()->AccumAttendEvent_DIsplay)
          if (row.EventNum == e.accumAttendanceEventData->EventNum) {
            t = {EventName(row.EventName), EventExplain(row.EventInfo), row.EventTexture1};
            break;
          }
      break;
  }
  return t;
}

// Opens the screen for the event's kind. The argument active matters for mission events alone;
// hall tells the two popups apart and matters for newbie and accrue events. Cash charge, accrue,
// ranking, seasonal and attendance events do nothing when their data is missing.
void OpenEvent(const G::EventDataGroup& e, bool active, bool hall) {
  auto* ui = ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
  switch (e.eventCategoryType) {
    case Cat::MissionEvent: {
      auto* daily = routine::Hub<routine::HubDailyReset>();
      // Comes before the active test: when the guard returns true for this reset, the click ends
      // here, without the notice below.
      if (daily && daily->GuardDelayedResetData(
                       nDataTables::RepeatWorkType::RWT_MissionEventMissionPointCalculateEndTime))
        return;
      if (!active) return EventNotice(rules::LocalText(kEventHallTexts, 22));
      if (auto* hud = routine::Hub<routine::HubHudRequests>())
        hud->ReqGetMyMissionEventInfoForOpenPopup();
      return;
    }
    case Cat::NewbieEvent:
      // A newbie event opens from the hall; a click in the list has no effect.
      if (!hall) return;
      if (auto* hud = routine::Hub<routine::HubHudRequests>())
        hud->ReqGetEventNewbieLordInfoForOpenPopup();
      return;
    case Cat::CashCharge:
      if (ui && e.cashChargeEventData)
        if (auto* p = ui->MakePopup<FirstChargeEventPopup>(ui::PopupType::FirstChargeEvent))
          p->SetData(*e.cashChargeEventData);
      return;
    case Cat::AccrueEvent:
      if (!e.seasonalEventData) return;
      // In the hall, an accrue event that has yet to begin gives the same notice as an inactive
      // mission event: with a start of 500, a click at 400 stops here. From the list the request
      // goes on without this test.
      if (hall && EventNow() < e.seasonalEventData->StartTime)
        return EventNotice(rules::LocalText(kEventHallTexts, 22));
      if (auto* events = routine::Hub<routine::HubEvents>())
        events->OpenPopupForAccrueEvent(e.seasonalEventData->EventID.value_or(""));
      return;
    case Cat::ActionRanking:
      if (!ui || !e.actionRankingData) return;
      // Ranking groups other than the two named here have no screen, so a click on them does
      // nothing.
      if (IsInvadeRow(e)) {
        ui->MakePopup(ui::PopupType::EventMonsterInvade);
      } else if (e.actionRankingData->RankingGroupType ==
                 static_cast<uint16_t>(G::ActionPointRankingGroupType::APRGT_RaidEvent)) {
        ui->MakePopup(ui::PopupType::RaidEvent);
      }
      return;
    case Cat::SeasonalEvent: {
      if (!ui || !e.seasonalEventData) return;
      const std::string id = e.seasonalEventData->EventID.value_or("");
      // Captures a copy of the id and not a reference to e, because it may run later with the
      // server's answer, when the clicked row could be gone. For the same reason it asks for the
      // UI manager again.
      const auto open = [id] {
        if (!ui::UIManager::HasInstance()) return;
        auto* shownUi = ui::UIManager::instance();
        // If no entry of the list has this id, the popup still opens, with the bare id and a null
        // second field.
        core::SeasonEventSubInfo shown{id, nullptr};
        for (const auto& sub : core::GameData::EventInfo->seasonEventSubInfoList)
          if (sub.eventID == id) {
            shown = sub;
            break;
          }
        if (auto* p = shownUi->MakePopup<SeasonalEventUI>(ui::PopupType::SeasonalEvent))
          p->SetInfo(shown);
      };
      // An event past those asked ahead is asked now and opens with its answer.
      if (auto* events = routine::Hub<routine::HubEvents>())
        events->EnsureSeasonEventSubInfo(id, open);
      else
        open();
      return;
    }
    case Cat::AccumAttendance:
      if (ui && e.accumAttendanceEventData)
        ui->MakePopup(ui::PopupType::AttendanceEvent, false, {*e.accumAttendanceEventData});
      return;
  }
}

// ---- The hall ------------------------------------------------------------------------------

void EventHallList::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  // Adds the button when the row has none, so the row can be clicked whatever its template holds.
  if (!b) b = GetObject().AddComponent<widgets::UIButton>();
  auto weak = WeakAs<EventHallList>();
  widgets::EventDelegate::Set(b->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickList();
  });
}

// Fills the row from its own copy of the event data, so it does not depend on the popup's list
// afterwards. It ends with Refresh, which sets time and state before the first Update.
void EventHallList::SetInfo(const G::EventDataGroup& _data) {
  BindParts();  // a fresh copy of the row is filled before it starts
  data = _data;
  const EventTexts t = TextsOf(data);
  // Escaping makes markup characters in a text appear as written instead of being read as
  // formatting.
  SetEventLabel(nameLabel.Get(), widgets::EscapeMarkup(t.name));
  SetEventLabel(explainLabel.Get(), widgets::EscapeMarkup(t.explain));
  rules::GameUtils::SetEventTexture(picture.Get(), t.picture);
  if (auto* n = newObj.Get()) n->SetActive(false);
  if (data.eventCategoryType == Cat::MissionEvent)
    userActionType =
        UserActionType(core::GameData::EventInfo->rspGetMissionEventInfo_data->CurrentMissionType);
  Refresh();
}

// Recomputes from the clock at each update, so a row switches from coming to running by itself,
// without a rebuild of the hall.
void EventHallList::Update() { Refresh(); }

void EventHallList::Refresh() {
  const int64_t now = EventNow();
  switch (data.eventCategoryType) {
    case Cat::MissionEvent:
      // For missions the order of the two times tells the state, not the clock. An end of 100
      // before a start of 500 means the event is running and starts again later; an end of 900
      // after a start of 500 means it has yet to begin.
      isActiveEvent = data.endTime < data.startTime;
      break;
    case Cat::NewbieEvent:
    case Cat::CashCharge:
      // Taken as running whatever the clock says, so these rows count down to endTime.
      isActiveEvent = true;
      break;
    case Cat::ActionRanking:
      isActiveEvent = data.actionRankingData &&
                      G::CheckOpenActionEvent(
                          G::ActionPointRankingGroupType(data.actionRankingData->RankingGroupType));
      break;
    default:
      isActiveEvent = now >= data.startTime;
      break;
  }
  // Stands after the switch, so isActiveEvent is set for invade rows too. Their time text has its
  // own source and their state text is fixed, which is why they skip the start and end arithmetic
  // below.
  if (IsInvadeRow(data)) {
    SetEventLabel(timeLabel.Get(), G::GetRemainTimeTextMonsterInvade(now));
    SetEventLabel(stateLabel.Get(), rules::LocalText(kEventHallTexts, 1));
    return;
  }
  // Counts to the end of a running event or to the start of a coming one. At 1000 s with a start
  // at 1600 s, left is 600 s, shown with texts 9 and 21; from the start on, texts 8 and 1 appear
  // with the time to endTime.
  const int64_t left = isActiveEvent ? data.endTime - now : data.startTime - now;
  SetEventLabel(timeLabel.Get(), rules::LocalText(kEventHallTexts, isActiveEvent ? 8 : 9,
                                                  G::GetTimeTextUseNanoSec(left)));
  SetEventLabel(stateLabel.Get(), rules::LocalText(kEventHallTexts, isActiveEvent ? 1 : 21));
}

void EventHallList::OnClickList() { OpenEvent(data, isActiveEvent, true); }

void EventHallUI::Awake() {
  PopupController::Awake();
  // Completes the template before a copy is made: missing labels, picture and marker are created,
  // then the row is hidden. The copies carry these parts, so SetInfo has something to bind and
  // fill.
  if (auto* r = row.Get()) {
    for (const char* name : {"Name", "Explain", "Time", "State"}) {
      engine::Object* o = widgets::FindOrCreatePath(*r, name);
      if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
    }
    engine::Object* pic = widgets::FindOrCreatePath(*r, "Picture");
    if (!pic->GetComponent<widgets::UITexture>()) pic->AddComponent<widgets::UITexture>();
    widgets::FindOrCreatePath(*r, "New");
    if (!r->GetComponent<EventHallList>()) r->AddComponent<EventHallList>();
    r->SetActive(false);
  }
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
  // Reuses an observer that is already there, so this step does not add a second one. The callback
  // holds a weak reference, and a hook that fires after the popup is gone does nothing.
  auto* o = GetObject().GetComponent<EventObserver>();
  if (!o) o = GetObject().AddComponent<EventObserver>();
  o->hall = true;
  auto weak = WeakAs<EventHallUI>();
  o->on = [weak](std::string_view hook) {
    auto* self = weak.Get();
    if (!self) return;
    self->Init();
    engine::log::Info("event hall: rebuilt on " + std::string(hook) + ", " +
                      std::to_string(self->list.size()) + " rows");
  };
}

void EventHallUI::Start() {
  PopupController::Start();
  Init();
}

// Rebuilds the hall from nothing and can run any number of times. The old rows go first and the
// names restart at 0; changes made to a row alone are lost, since the new rows are filled from the
// fresh event list.
void EventHallUI::Init() {
  ClearEventRows(GetEngine(), *grid);
  list = G::GetEventHallDataGroupList();
  std::erase_if(list, WithoutDisplayRow);
  int index = 0;
  for (const auto& e : list) {
    engine::Object* o = NewEventRow(GetEngine(), *row, *grid, index++);
    auto* r = o->GetComponent<EventHallList>();
    if (!r) r = o->AddComponent<EventHallList>();  // a copy need not carry the component
    r->SetInfo(e);
  }
  // Done once after the loop, when the new rows are in the grid. The empty marker then follows the
  // filtered list, so it also shows when the filter removed the last event.
  grid->Reposition();
  if (auto* e = empty.Get()) e->SetActive(list.empty());
}

void EventHallUI::OnClickCloseButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

// ---- The list ------------------------------------------------------------------------------

void EventListItem::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  if (!b) b = GetObject().AddComponent<widgets::UIButton>();
  auto weak = WeakAs<EventListItem>();
  widgets::EventDelegate::Set(b->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickEventListItem();
  });
}

// Fills a fresh row and starts the routine that keeps its time label current. Call it once per
// row: the routine's handle is not kept, so a second call would run another routine beside the
// first. The callback is for a row that removes itself.
void EventListItem::SetData(const G::EventDataGroup& _data, std::function<void()> _listUpdateCB) {
  BindParts();  // a fresh copy of the row is filled before it starts
  data = _data;
  listUpdateCB = std::move(_listUpdateCB);
  cashChargeData = data.cashChargeEventData;
  seasonalEventInfo = data.seasonalEventData;
  missionEventData = data.missionEventData;
  if (data.eventCategoryType == Cat::MissionEvent)
    missionEventUserActionType =
        UserActionType(core::GameData::EventInfo->rspGetMissionEventInfo_data->CurrentMissionType);
  if (auto* n = objNoti.Get()) n->SetActive(false);
  // A newbie row gets neither texts nor a routine; it keeps what its template shows.
  if (data.eventCategoryType == Cat::NewbieEvent) return;
  const EventTexts t = TextsOf(data);
  SetEventLabel(lbTitle.Get(), widgets::EscapeMarkup(t.name));
  rules::GameUtils::SetEventTexture(txEvent.Get(), t.picture);
  switch (data.eventCategoryType) {
    case Cat::MissionEvent:
      StartRoutine(MissionRoutine(this));
      return;
    case Cat::ActionRanking:
      StartRoutine(RankingRoutine(this));
      return;
    default:
      StartRoutine(RemainRoutine(this));
      return;
  }
}

// Nanoseconds left before the row should go; anything below 1 means the event is over. Events
// without their data, and kinds not named here, give 0. Mission events get the lowest possible
// value, but MissionRoutine handles them and does not ask.
int64_t EventListItem::GetDisplayRemainTick() const {
  const int64_t now = EventNow();
  switch (data.eventCategoryType) {
    case Cat::CashCharge:
      return data.cashChargeEventData
                 ? G::GetFirstChrgetDisplayRemainTick(*data.cashChargeEventData, now)
                 : 0;
    case Cat::AccrueEvent:
    case Cat::SeasonalEvent:
      return data.seasonalEventData ? data.seasonalEventData->EndTime - now : 0;
    case Cat::AccumAttendance:
      return data.endTime - now;
    case Cat::MissionEvent:
      return std::numeric_limits<int64_t>::min();
    default:
      return 0;
  }
}

void EventListItem::SetTime(const std::string& text) { SetEventLabel(lbTime.Get(), text); }

// Counts down in its own variable and reads the event clock again only when that runs out. From
// 2.5 s it shows 2.5, 1.5 and 0.5, then reaches -0.5 and asks again: if time is left, because the
// waits drifted or the data changed, it goes on from the new value, otherwise the row ends.
engine::Routine EventListItem::RemainRoutine(EventListItem* self) {
  constexpr int64_t kSecond = 1'000'000'000;
  int64_t remain = self->GetDisplayRemainTick();
  engine::WaitSeconds second{1.0};
  for (bool first = true;; first = false) {
    // The first pass shows the time without a test, even for 0, so a row that is already over goes
    // after one second. ScheduleEnd thus cannot run inside SetData, while SetUI is still adding
    // rows.
    if (!first) {
      remain -= kSecond;
      if (remain < 1) {
        remain = self->GetDisplayRemainTick();
        if (remain < 1) {
          self->ScheduleEnd();
          co_return;
        }
      }
    }
    self->SetTime(rules::LocalText(kEventHallTexts, 49, G::GetTimeTextUseNanoSec(remain)));
    co_await second;
  }
}

// Works out both times again at each pass, so it moves from one mission period to the next without
// help and has no end of its own. The mission type was fixed in SetData; a new one arrives with
// the next rebuild.
engine::Routine EventListItem::MissionRoutine(EventListItem* self) {
  engine::WaitSeconds second{1.0};
  for (;;) {
    const auto t = self->missionEventUserActionType;
    const base::DateTime now = G::ConvertNanoToUTCDateTime(EventNow());
    const base::DateTime end = G::GetCurMissionEventEndTick(t);
    const base::DateTime next = G::GetNextMissionEventStartTick(t);
    // Running if the coming end is not later than the next start. With an end at 12:00 today and
    // the next start at 9:00 tomorrow it is running, and at 10:00 text 8 shows two hours; with the
    // start at 9:00 and the end at 12:00, both tomorrow, text 9 counts to the start.
    // OnClickEventListItem passes this flag on.
    self->isActiveMissionEvent = !(end > next);
    self->SetTime(self->isActiveMissionEvent
                      ? rules::LocalText(kEventHallTexts, 8, G::GetTimeText(end - now))
                      : rules::LocalText(kEventHallTexts, 9, G::GetTimeText(next - now)));
    co_await second;
  }
}

// Asks for the state and the time left at each pass, so the label changes from text 9 to text 8
// when the group opens. It does not remove the row; without ranking data the label stays as it is.
engine::Routine EventListItem::RankingRoutine(EventListItem* self) {
  engine::WaitSeconds second{1.0};
  for (;;) {
    if (IsInvadeRow(self->data)) {
      self->SetTime(G::GetRemainTimeTextMonsterInvade(EventNow()));
    } else if (self->data.actionRankingData) {
      const auto group =
          G::ActionPointRankingGroupType(self->data.actionRankingData->RankingGroupType);
      self->SetTime(
          rules::LocalText(kEventHallTexts, G::CheckOpenActionEvent(group) ? 8 : 9,
                           G::GetTimeTextUseNanoSec(G::GetRemainActionRankingTime(group))));
    }
    co_await second;
  }
}

// Hides the row, then has it destroyed, and last lets the popup close the gap. RemainRoutine
// returns right after this call and does not touch the row again.
void EventListItem::ScheduleEnd() {
  GetObject().SetActive(false);
  GetEngine().Destroy(&GetObject());
  if (listUpdateCB) listUpdateCB();
}

// The flag is kept current by MissionRoutine; for the other kinds OpenEvent does not read it.
void EventListItem::OnClickEventListItem() { OpenEvent(data, isActiveMissionEvent, false); }

void EventListPopup::Awake() {
  PopupController::Awake();
  // Same preparation as in the hall, with the fewer parts a list row needs. The component goes on
  // the template, so copies can bring it along.
  if (auto* r = item.Get()) {
    for (const char* name : {"Title", "Time"}) {
      engine::Object* o = widgets::FindOrCreatePath(*r, name);
      if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
    }
    engine::Object* pic = widgets::FindOrCreatePath(*r, "Picture");
    if (!pic->GetComponent<widgets::UITexture>()) pic->AddComponent<widgets::UITexture>();
    widgets::FindOrCreatePath(*r, "Noti");
    if (!r->GetComponent<EventListItem>()) r->AddComponent<EventListItem>();
    r->SetActive(false);
  }
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  auto* o = GetObject().GetComponent<EventObserver>();
  if (!o) o = GetObject().AddComponent<EventObserver>();
  auto weak = WeakAs<EventListPopup>();
  o->on = [weak](std::string_view) {
    if (auto* self = weak.Get()) self->SetUI();
  };
}

void EventListPopup::Start() {
  PopupController::Start();
  SetUI();
}

// Rebuilds the rows like the hall does. The row callback holds a weak reference, as a row's
// routine may end when the popup is already gone. The closing ListUpdate lays out the grid after
// the last row is filled.
void EventListPopup::SetUI() {
  ClearEventRows(GetEngine(), *grid);
  list = G::GetEventListDataGroupList();
  std::erase_if(list, WithoutDisplayRow);
  auto weak = WeakAs<EventListPopup>();
  int index = 0;
  for (const auto& e : list) {
    engine::Object* o = NewEventRow(GetEngine(), *item, *grid, index++);
    auto* r = o->GetComponent<EventListItem>();
    if (!r) r = o->AddComponent<EventListItem>();  // a copy need not carry the component
    r->SetData(e, [weak] {
      if (auto* self = weak.Get()) self->ListUpdate();
    });
  }
  ListUpdate();
}

// Called after a rebuild and after a row has removed itself. In both cases the scroll position
// goes back to its start, as the content may have become shorter.
void EventListPopup::ListUpdate() {
  grid->Reposition();
  scroll->ResetPosition();
}

// Ties the popup types to their controllers and makes the two row components known by name to the
// view templates. It has to run before either popup is made.
void RegisterEventHallScreens() {
  ui::UIManager::RegisterPopupController<EventHallUI>(ui::PopupType::EventHall);
  ui::UIManager::RegisterPopupController<EventListPopup>(ui::PopupType::EventList);
  widgets::ViewTemplates::RegisterComponentType<EventHallList>("EventHallList");
  widgets::ViewTemplates::RegisterComponentType<EventListItem>("EventListItem");
}

}  // namespace content
