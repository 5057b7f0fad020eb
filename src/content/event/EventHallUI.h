// The event hall (every event the lord can see, running or still to start) and the event list
// (the started ones, each with its own countdown). Both rebuild from the event rules' entries
// (rules/event/EventRules.h) when a hook of their events fires; a row's tap opens its event.
//
//   hub->OpenEventHallPopup();      // the rotation's reply opens PopupType::EventHall
//   ui->MakePopup(PopupType::EventList);
//
// Hall parts: Scroll/Grid (rows "Grid/<n>"), the hidden row template Row, Empty, BackButton,
// CloseButton. A row: Picture, Name, Explain, Time, State, New (always hidden).
// List parts: Scroll/Grid, the hidden row template Item, BackButton. An item: Picture, Title,
// Time, Noti (always hidden). Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameNotification.h"
#include "rules/event/EventRules.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

// Calls `on` for each hook of the event screens.
// The list follows four of them; the hall (`hall` set) also the mission, raid and ranking ones.
class EventObserver : public core::GameNotification {
 public:
  // Given the hook's name, so that a rebuild can say what caused it.
  std::function<void(std::string_view hook)> on;
  bool hall = false;
  void OnUpdateMissionEventRotationInfo() override { FireInHall("mission rotation"); }
  void OnFinishMissionEvent() override { FireInHall("mission end"); }
  void OnUpdateNewbieEventInfo() override { Fire("newbie event"); }
  void OnUpdateGetCashChargeEventInfo() override { Fire("cash charge"); }
  void OnUpdateSeasonalEventInfo() override { Fire("seasonal events"); }
  void OnAppearRaidMonster() override { FireInHall("raid monster appeared"); }
  void OnEndRankingEvent(nDataTables::ActionPointRankingGroupType) override {
    FireInHall("ranking event end");
  }
  void OnGetRankingEventTime(nDataTables::ActionPointRankingGroupType) override {
    FireInHall("ranking event time");
  }
  void OnUpdateAccumAttendEventInfo() override { Fire("attendance event"); }

 private:
  void Fire(std::string_view hook) {
    if (on) on(hook);
  }
  void FireInHall(std::string_view hook) {
    if (hall) Fire(hook);
  }
};

// The name, explanation and picture of an entry, from its category's display row.
struct EventTexts {
  std::string name, explain, picture;
};
EventTexts TextsOf(const rules::GameUtils::EventDataGroup& e);
// What a tap on an entry opens; `hall` checks the start of an accrue event first.
void OpenEvent(const rules::GameUtils::EventDataGroup& e, bool active, bool hall);

class EventHallList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> picture{this, "Picture"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<engine::Object> newObj{this, "New"};
  rules::GameUtils::EventDataGroup data;
  bool isActiveEvent = false;
  // The mission type current at fill, kept by mission rows.
  nDataTables::UserActionType userActionType{};

  void SetInfo(const rules::GameUtils::EventDataGroup& _data);
  void OnClickList();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Refresh();
};

class EventHallUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> row{this, "Row"};
  widgets::Part<engine::Object> empty{this, "Empty"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  std::vector<rules::GameUtils::EventDataGroup> list;

  void Init();
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
};

class EventListItem : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> txEvent{this, "Picture"};
  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UILabel> lbTime{this, "Time"};
  widgets::Part<engine::Object> objNoti{this, "Noti"};
  rules::GameUtils::EventDataGroup data;
  // The entry's own record, kept apart for its category.
  std::optional<packet_client2continent::CashChargeEventScheduleInfo> cashChargeData;
  std::optional<packet_client2continent::SeasonalEventInfo> seasonalEventInfo;
  std::optional<nDataTables::cMissionEventRotations> missionEventData;
  nDataTables::UserActionType missionEventUserActionType{};
  bool isActiveMissionEvent = false;
  std::function<void()> listUpdateCB;

  void SetData(const rules::GameUtils::EventDataGroup& _data, std::function<void()> _listUpdateCB);
  void OnClickEventListItem();
  int64_t GetDisplayRemainTick() const;
  void ScheduleEnd();

 protected:
  void Awake() override;

 private:
  static engine::Routine RemainRoutine(EventListItem* self);
  static engine::Routine MissionRoutine(EventListItem* self);
  static engine::Routine RankingRoutine(EventListItem* self);
  void SetTime(const std::string& text);
};

class EventListPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> item{this, "Item"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::vector<rules::GameUtils::EventDataGroup> list;

  void SetUI();
  void ListUpdate();

 protected:
  void Awake() override;
  void Start() override;
};

void RegisterEventHallScreens();

}  // namespace content
