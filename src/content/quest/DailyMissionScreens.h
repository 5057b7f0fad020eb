// The daily-mission page of the mission popup: the day's missions (cleared and not yet seen
// first, then running, locked, cleared and seen), the day's points on a bar with a box per
// point step, and the time to the daily reset; a running mission's detail popup with its move
// button, and a box's reward popup with its claim.
//
//   panelObject.AddComponent<content::DailyMissionInfoUI>();   // builds when it first starts
//   content::RegisterDailyMissionPopups();                      // once, with the other popups
//
// What the lord has seen (cleared ids and points) is kept on the device until the next daily
// reset; the bar counts up once from the seen value when something is new. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Routine.h"
#include "rules/quest/DailyMissionRules.h"
#include "tables/groups/QuestTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace content {

void RegisterDailyMissionPopups();

// Numeric order is the display order.
enum class QuestState { UncheckCompleted = 0, Progressing = 1, Inactive = 2, Completed = 3 };

class DailyMissionInfoIcon : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UISprite> QuestIcon{this, "Button/Icon"};
  widgets::Part<widgets::UILabel> NameLabel{this, "NameLabel"};
  widgets::Part<widgets::UILabel> PointLabel{this, "PointLabel"};
  widgets::Part<widgets::UILabel> lockLabel{this, "PartInActive/LockLabel"};
  widgets::Part<widgets::UIProgressBar> progress{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Label"};
  widgets::Part<engine::Object> PartInActive{this, "PartInActive"};
  widgets::Part<engine::Object> PartCompleted{this, "PartCompleted"};

  QuestState questState = QuestState::Progressing;
  nDataTables::cQuest_Normal curTableData;
  int32_t totalRepeatCount = 1;
  int32_t clearedRepeatCount = 0;

  void SetData(const nDataTables::cQuest_Normal& tableData, QuestState state);
  void OnClickQuestIconBtn();
  // Room for a clear effect; nothing plays yet.
  void StartClearEffect() {}

 protected:
  void Awake() override;
};

class DailyMissionBoxIcon : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "BoxIcon"};
  widgets::Part<widgets::UISprite> BoxIcon{this, "BoxIcon"};
  widgets::Part<widgets::UILabel> pointLabel{this, "PointLabel"};
  widgets::Part<engine::Object> effect{this, "Effect"};
  widgets::Part<engine::Object> pointIcon{this, "Point Icon"};

  rules::GameUtils::DailyMissionRewardBoxState boxState =
      rules::GameUtils::DailyMissionRewardBoxState::RecieveInable;
  nDataTables::cQuest_StepReward DaillyPointRewardData;
  int32_t PointAmount = 0;

  void SetData(const nDataTables::cQuest_StepReward& rewardData, int32_t curPoint);
  void UpdateIcon(int32_t point);
  void OnClickBox();

 protected:
  void Awake() override;
};

class DailyMissionInfoUI : public widgets::View {
 public:
  widgets::Part<widgets::UIScrollView> QuestScrollView{this, "QuestScrollView"};
  widgets::Part<engine::Object> BottomGrid{this, "QuestScrollView/BottomGrid"};
  widgets::Part<widgets::UIScrollView> BoxScrollView{this, "BoxScrollView"};
  widgets::Part<engine::Object> BoxGrid{this, "BoxScrollView/BoxGrid"};
  widgets::Part<widgets::UIProgressBar> Progress{this, "Progress"};
  widgets::Part<widgets::UISprite> ProgressSprite{this, "Progress/ProgressSprite"};
  widgets::Part<widgets::UILabel> TimerLabel{this, "TimerLabel"};
  widgets::Part<widgets::UILabel> PointLabel{this, "PointLabel"};

  std::vector<nDataTables::cQuest_Normal> curDataTableList, prosesseList, lockList, clearedList;
  int32_t curPoint = 0;
  int32_t checkedPoint = 0;
  std::vector<int32_t> checkClearedList;
  std::vector<DailyMissionInfoIcon*> questIconList;
  std::vector<DailyMissionBoxIcon*> rewardIconList;
  bool isFirstOpen = true;
  int64_t NextResetTick = 0;  // server ticks

  void Init();
  void UIRefresh();
  void SetProgress(int32_t point);
  bool ExistNewClearedQuest() const;
  void LoadQuestCheckData();
  void SaveQuestCheckData();
  // Closes the hosting mission popup.
  void OnClickBackButton();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void SetQuestList();
  void SetQuestIcons();
  void SetBoxIcons();
  std::vector<int32_t> StepNeeds() const;
  static engine::Routine PlayEffect(DailyMissionInfoUI* self, int32_t start, int32_t end);
  engine::RoutineHandle effect_;
};

class DailyMissionDetailUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> QuestIcon{this, "QuestIcon"};
  widgets::Part<widgets::UILabel> NameLabel{this, "NameLabel"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "ExplainLabel"};
  widgets::Part<widgets::UILabel> PointExplainLabel{this, "PointExplainLabel"};
  widgets::Part<widgets::UILabel> PointLabel{this, "PointLabel"};
  widgets::Part<widgets::UIProgressBar> progress{this, "Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Progress/Label"};
  widgets::Part<widgets::UIButton> MoveBtn{this, "MoveBtn"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  std::optional<nDataTables::cQuest_Normal> curTableData;
  int32_t totalRepeatCount = 1;
  int32_t clearedRepeatCount = 0;

  void SetData(const nDataTables::cQuest_Normal& tableData);
  void OnClickMoveBtn();

 protected:
  void Awake() override;
};

class DailyMissionRewardUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> ItemListGrid{this, "ItemListGrid"};
  widgets::Part<widgets::UIButton> RecieveBtn{this, "RecieveBtn"};
  widgets::Part<widgets::UILabel> RecieveBtnLabel{this, "RecieveBtn/Label"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  std::optional<nDataTables::cQuest_StepReward> DaillyPointRewardData;

  void SetData(const nDataTables::cQuest_StepReward& rewardData,
               rules::GameUtils::DailyMissionRewardBoxState boxState);
  void OnClickRecieveBtn();

 protected:
  void Awake() override;
};

}  // namespace content
