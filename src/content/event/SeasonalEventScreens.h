// The seasonal event screen (item, combine and buff events: one tab each, shown by the event's
// display type) and the first-charge popup (the offer's reward items and the time to the next
// reward rotation).
//
//   ui->MakePopup<SeasonalEventUI>(PopupType::SeasonalEvent)->SetInfo(subInfo);
//   ui->MakePopup<FirstChargeEventPopup>(PopupType::FirstChargeEvent)->SetData(schedule);
//   OpenRewardItems(items);   // one item's details, or a box's contents
//
// Seasonal parts: Tabs/<i> (i = display type - 1: 0 combine, 1 item, 2 buff), each with Name,
// Info, Perform, Time and Table; Tabs/0/Table/Grid and Tabs/1/Table/Grid hold the reward cells
// (Grid/<n>, a CommonList each, copied from the hidden CellTemplate), Tabs/1/Picture and
// Tabs/2/Picture; BackButton, CloseButton.
// First-charge parts: Name, Time, Grid (Grid/<n>: Icon, Grade, Name, Amount, Count),
// GoButton, BackButton, CloseButton; rows copied from the hidden ItemTemplate. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/EventInfo.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/SeasonalEventTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

class SeasonalEventUI : public ui::PopupController {
 public:
  static constexpr int kTabCount = 3;
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  // The hidden reward cell each reward item is copied from.
  widgets::Part<engine::Object> listObj{this, "CellTemplate"};
  core::SeasonEventSubInfo eventSubInfo;
  packet_client2continent::SeasonalEventInfo eventInfo;
  std::optional<nDataTables::cSeasonalEvent_Display> display;
  int32_t type = 0;  // SeasonalEventDisplayType
  int typeIndex = -1;

  void SetInfo(const core::SeasonEventSubInfo& info);
  void SetQueuedArgs(const std::vector<std::any>& args) override;  // a SeasonEventSubInfo
  void OnClickItemList(const packet_client2continent::InvenItem& item);
  void OnClickCloseButton();
  // The event left the held list: this screen and an open item popup close.
  void OnEventsChanged();

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Object* Tab(int index);
  widgets::UILabel* TabLabel(int index, const char* name);
  void FillRewardGrid(int index);
  std::string shownTime_;
};

class FirstChargeEventPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  // The hidden reward row each reward item is copied from.
  widgets::Part<engine::Object> listObj{this, "ItemTemplate"};
  widgets::Part<widgets::UIButton> goButton{this, "GoButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  packet_client2continent::CashChargeEventScheduleInfo cashChargeData;

  void SetData(const packet_client2continent::CashChargeEventScheduleInfo& data);
  void SetQueuedArgs(const std::vector<std::any>& args) override;  // a CashChargeEventScheduleInfo
  void OnClickGoToCashChargeBtn();
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The countdown shown, kept apart from the clock so that it steps once a second.
  int64_t remain_ = 0;
  int64_t nextStep_ = 0;
  bool running_ = false;
  void ShowRemain();
};

class FirstChargeEventItem : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> icon{this, "Icon"};
  widgets::Part<widgets::UISprite> grade{this, "Grade"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> amountLabel{this, "Amount"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  uint16_t itemType = 0;
  int64_t itemCount = 0;
  std::optional<nDataTables::cItem_List> itemData;

  void SetData(uint16_t type, int64_t count);
  void OnClickItem();

 protected:
  void Awake() override;
};

// One item opens its details (RewardItemInfo), several a group (RewardItemGroupInfo).
void OpenRewardItems(const std::vector<packet_client2continent::InvenItem>& items);

void RegisterSeasonalEventScreens();

}  // namespace content
