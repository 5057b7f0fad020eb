// The accrue popups (gold coins bought, or spent, during a seasonal event): the amount so far,
// one box per reward step along the bar, open once reached, and the steps' rewards listed with
// the first step not yet reached in view; and the seasonal reward history, page by page.
//
//   hub->OpenPopupForAccrueEvent(id);   // the lord's amount opens AccrueChargeReward or
//                                        // AccrueConsumeReward with {id, amount, isCharge}
//   hub->ReqGetSeasonalEventHistoryForOpenPopup();   // the first page opens the history
//
// Accrue parts: Picture, Title, State, Time, Help, Bar (Bar/Boxes/<n>: Icon, Point), Table
// (Table/<n>: Header, Grid/<m>), ChargeButton (the charge popup only), BackButton, CloseButton;
// the hidden templates GroupTemplate, BoxTemplate and ItemTemplate.
// History parts: Scroll (Scroll/Grid/<n>: Date, Text), Empty, BackButton, CloseButton. Main
// thread only.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/EventInfo.h"
#include "engine/Routine.h"
#include "protocol/QuestEventRecords.h"
#include "tables/groups/SeasonalEventTable.h"
#include "ui/RewardBoxIcon.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

// A step's box on the accrue bar (received or not yet reached; never ready to open here).
class AccrueBoxIcon : public engine::Clonable<AccrueBoxIcon, ui::RewardBoxIcon> {};

class AccrueBaseRewardPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UITexture> picture{this, "Picture"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> accrueStateLabel{this, "State"};
  widgets::Part<widgets::UILabel> remainTimeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> helpLabel{this, "Help"};
  widgets::Part<widgets::UIProgressBar> bar{this, "Bar"};
  widgets::Part<widgets::UIScrollView> itemScroll{this, "Scroll"};
  widgets::Part<engine::Object> table{this, "Scroll/Table"};
  widgets::Part<engine::Object> barForeground{this, "Bar/Foreground"};
  // Hidden templates a step's group, its box and a reward cell are copied from.
  widgets::Part<engine::Object> groupObj{this, "GroupTemplate"};
  widgets::Part<engine::Object> boxObj{this, "BoxTemplate"};
  widgets::Part<engine::Object> itemObj{this, "ItemTemplate"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  float widthPerOnce = 150.f;  // the bar's length per step
  core::SeasonEventSubInfo seasonEventSubInfo;
  std::optional<packet_client2continent::SeasonalEventInfo> seasonalEventInfo;
  std::optional<nDataTables::cSeasonalEvent_Display> display;
  std::string eventID;
  int64_t value = 0;
  bool isChargeEvent = false;
  int64_t endTime = 0;
  std::vector<packet_client2continent::SeasonalEventAccumulateInfo> steps;

  void SetInfo(const std::string& _EventID, int64_t _value, bool _isChargeEvent);
  // {EventID, amount, isCharge}
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  virtual void SetRecieveAll() {}
  void OnClickBoxIcon(const packet_client2continent::SeasonalEventAccumulateInfo& step);

 protected:
  void Awake() override;
  void Update() override;
  bool AllReached() const;

 private:
  // On the frame after the layout: the first step not yet reached moves to the first one's place.
  static engine::Routine ScrollToStep(AccrueBaseRewardPopup* self, std::size_t step);
  bool closing_ = false;
};

class AccrueChargeRewardPopup : public AccrueBaseRewardPopup {
 public:
  widgets::Part<widgets::UIButton> button{this, "ChargeButton"};
  void SetRecieveAll() override;
  void OnCharege();

 protected:
  void Awake() override;
};

class AccrueConsumeRewardPopup : public AccrueBaseRewardPopup {
 public:
  void SetRecieveAll() override;
};

// One row of the seasonal reward history: when, and what was won for what.
class SeasonalEventHistoryList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> dateLabel{this, "Date"};
  widgets::Part<widgets::UILabel> infoLabel{this, "Text"};
  void SetInfo(const packet_client2continent::SeasonalEventActionResult& data);
};

class SeasonalEventHistoryUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> empty{this, "Empty"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  std::vector<packet_client2continent::SeasonalEventActionResult> historyList;
  // The last page was short, or the list is full: nothing more is asked.
  bool endOfList = false;
  // Set while a page is asked; a failed page leaves it set, so nothing more is asked.
  bool requestNewList = false;

  void SetInfo(const std::vector<packet_client2continent::SeasonalEventActionResult>& list);
  // The recycled list's row callback: asks the next page near a page's end, fills the row.
  bool SetDataCB(engine::Object* row, int index);
  void AddList(const std::vector<packet_client2continent::SeasonalEventActionResult>& list);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
};

void RegisterAccrueRewardScreens();

}  // namespace content
