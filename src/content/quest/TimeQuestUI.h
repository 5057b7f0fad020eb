// The time-quest tab of the quest screen: one row per unrewarded quest of
// GameData::QuestInfo.myTimeQuestInfo (the running one first, then by grade, castle level and
// id), the selected quest's fixed reward and the time left until the list is dealt anew.
//
//   Part<TimeQuestUI> page{this, "Pages/TimeQuest"};   // builds itself when first shown
//
// A row shows what its state allows: start, receive, or the running quest's bar with its gold
// finish. Starting while another quest runs or waits for its reward sends nothing and says why.
// The rows send through the hub only; every info reply rebuilds the tab.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "rules/quest/QuestRules.h"
#include "tables/groups/TimeQuestTable.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct TimeQuest;
}

namespace content {

class TimeQuestList : public widgets::View {
 public:
  using QuestListClickCB = std::function<void(const nDataTables::cTimeQuest_Data&)>;

  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UISprite> spIcon{this, "Icon"};
  widgets::Part<widgets::UISprite> spIconBG{this, "IconBG"};
  widgets::Part<widgets::UIProgressBar> slider{this, "Slider"};
  widgets::Part<widgets::UILabel> lbSlider{this, "Slider/Label"};
  widgets::Part<widgets::UIToggle> toggle{this, "Select"};
  widgets::Part<widgets::UIButton> btnSelect{this, "SelectButton"};
  widgets::Part<widgets::UIButton> btnReceive{this, "ReceiveButton"};
  widgets::Part<widgets::UIButton> btnStart{this, "StartButton"};
  widgets::Part<widgets::UIButton> btnGoldBoost{this, "GoldBoostButton"};
  widgets::Part<widgets::UIButton> btnItemBoost{this, "ItemBoostButton"};

  nDataTables::cTimeQuest_Data timeQuestData;
  nDataTables::cTimeQuest_Display display;
  rules::GameUtils::TimeQuestState timeQuestState = rules::GameUtils::TimeQuestState::CanStart;
  int64_t questTotalTick = 0;
  int64_t questRemainTick = 0;
  QuestListClickCB questListClickCB;

  void SetInfo(const nDataTables::cTimeQuest_Data& data, QuestListClickCB cb);
  void InitUI();
  void SetListUI();
  void SetButton();
  void InitSlider();
  void SetCurrentQuestSlider();
  void OnClickQuestList();
  void OnClickReceiveButton();
  void OnClickStartButton();
  // The speed-ups of a running quest: the gold finish shows on its row, the item popup's button
  // stays hidden.
  void OnClickGoldBoostBtn();
  void OnClickItemBoostBtn();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

class TimeQuestUI : public widgets::View {
 public:
  widgets::Part<engine::Object> questGrid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> questEmpty{this, "Empty"};
  widgets::Part<engine::Object> rewardGrid{this, "Reward/Grid"};
  widgets::Part<engine::Object> rewardEmpty{this, "Reward/Empty"};
  widgets::Part<widgets::UILabel> questEmptyLabel{this, "Empty/Label"};
  widgets::Part<widgets::UILabel> rewardEmptyLabel{this, "Reward/Empty/Label"};
  widgets::Part<widgets::UILabel> lbResetTime{this, "ResetTime"};
  widgets::Part<widgets::UIButton> btnRefresh{this, "RefreshButton"};

  std::vector<TimeQuestList*> questList;
  std::optional<nDataTables::cTimeQuest_Data> curSelectTimeQuestData;

  void Init() { InitUI(); }
  void InitUI();
  void SetQuestTimeUI();
  void SetQuestList();
  void SetRewardList();
  void QuestListClickCB(const nDataTables::cTimeQuest_Data& row);
  void OnClickRefreshTimeQuestBtn();
  void OnUpdateTimeQuestInfo() { InitUI(); }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  static engine::Routine SelectFirstQuest(engine::WeakHandle<TimeQuestUI> weak);
  engine::RoutineHandle selectRoutine_;
};

// The order of the list: the running quest first, then the higher grade, the higher castle
// level, the lower id. Sorts the held list in place.
void SortTimeQuests(std::vector<packet_client2continent::TimeQuest>& list, int32_t currentID);

}  // namespace content
