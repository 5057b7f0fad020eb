// The detail popup of one quest: its goal, progress and fixed rewards, with the claim. The
// recommended-quest tab opens it for a task (form Recommand) and for the next stage of the
// quest-completion achievement (form Accumulate); the normal form serves the normal quests.
//
//   auto* d =
//   ui::UIManager::instance()->MakePopup<QuestDetailInfoUI>(ui::PopupType::QuestDetailInfo);
//   d->SetData(recommendRow, count);   // or SetData(achievementRow)
//
// Parts: QuestType, Quest (Icon, Explain, Progress/Bar, Progress/Label), Accum (Explain,
// Progress/Bar, Progress/Label), GetRewardButton (Label), Rewards/Grid/<n> (ItemIcon, ItemName,
// ItemCount), BackButton. It shows what it was given and follows no hook; the claim closes it
// at once, and the reply's lists refresh the tab beneath.
#pragma once

#include <cstdint>

#include "protocol/EventCommands.h"
#include "tables/groups/QuestTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace ui {
class CommonList;
}

namespace content {

// A reward cell with the parts of the reward row template, the n-th under the grid.
ui::CommonList* MakeQuestRewardCell(engine::Object& grid, int n);

class QuestDetailInfoUI : public ui::PopupController {
 public:
  enum class QuestPopupType { Normal = 0, Recommand = 1, Accumulate = 2 };

  widgets::Part<widgets::UILabel> QuestTypeLabel{this, "QuestType"};
  widgets::Part<engine::Object> questObj{this, "Quest"};
  widgets::Part<widgets::UISprite> IconSprite{this, "Quest/Icon"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Quest/Explain"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Quest/Progress/Bar"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Quest/Progress/Label"};
  widgets::Part<engine::Object> accumQuestObj{this, "Accum"};
  widgets::Part<widgets::UILabel> accumExplainLabel{this, "Accum/Explain"};
  widgets::Part<widgets::UIProgressBar> accumProgressBar{this, "Accum/Progress/Bar"};
  widgets::Part<widgets::UILabel> accumProgressLabel{this, "Accum/Progress/Label"};
  widgets::Part<widgets::UIButton> GetRewardBtn{this, "GetRewardButton"};
  widgets::Part<widgets::UILabel> GetRewardLabel{this, "GetRewardButton/Label"};
  widgets::Part<engine::Object> GridObj{this, "Rewards/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  QuestPopupType popupType = QuestPopupType::Normal;
  nDataTables::cQuest_Normal quest_NormalData;
  nDataTables::cQuest_Recommend quest_RecommendData;
  nDataTables::cQuest_Achievement quest_AchievementData;
  packet_client2continent::Achievement achievement;
  int64_t curCount = 0;
  int64_t questPurposeCount = 0;

  void SetData(const nDataTables::cQuest_Normal& row, int64_t count);
  void SetData(const nDataTables::cQuest_Recommend& row, int64_t count);
  void SetData(const nDataTables::cQuest_Achievement& row);
  void InitUI();
  void SelectGetRewardBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  void SetProgress(widgets::UIProgressBar* bar, widgets::UILabel* label, int64_t count,
                   int64_t purpose);
  void SetRewards(int32_t rewardIdx, bool withPoints);
};

}  // namespace content
