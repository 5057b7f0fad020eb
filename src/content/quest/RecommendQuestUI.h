// The recommended-quest tab of the quest screen: the chain's current task with its progress and
// its go-or-claim button, the next few tasks, and the box of the quest-completion achievement,
// which turns once its next stage is reached. After the chain's last task the all-complete
// panel shows instead.
//
//   Part<RecommendQuestUI> page{this, "Pages/Quest"};   // builds itself when it starts
//
// Parts: QuestPanel (Name, Icon, Progress/Bar, Progress/Label, FuncButton/Label, DetailButton),
// AllComplete/Label, Cumulative (Box with Effect, Progress/Bar, Progress/Label),
// Next/Scroll/Grid/<n> rows (Icon, Name, DetailButton), Next/Empty. Everything is read again from
// GameData on each hook; the buttons send through the hub only.
#pragma once

#include <memory>
#include <optional>

#include <cstdint>

#include "protocol/EventCommands.h"
#include "tables/groups/QuestTable.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/View.h"

namespace content {

class RecommendQuestUI : public widgets::View {
 public:
  widgets::Part<engine::Object> questPanel{this, "QuestPanel"};
  widgets::Part<engine::Object> allCompletePanel{this, "AllComplete"};
  widgets::Part<widgets::UILabel> allCompleteLabel{this, "AllComplete/Label"};
  widgets::Part<widgets::UILabel> questLabel{this, "QuestPanel/Name"};
  widgets::Part<widgets::UISprite> questIcon{this, "QuestPanel/Icon"};
  widgets::Part<widgets::UIProgressBar> questBar{this, "QuestPanel/Progress/Bar"};
  widgets::Part<widgets::UILabel> questBarLabel{this, "QuestPanel/Progress/Label"};
  widgets::Part<widgets::UIButton> funcButton{this, "QuestPanel/FuncButton"};
  widgets::Part<widgets::UILabel> funcLabel{this, "QuestPanel/FuncButton/Label"};
  widgets::Part<widgets::UIButton> detailButton{this, "QuestPanel/DetailButton"};
  widgets::Part<widgets::UIButton> boxButton{this, "Cumulative/Box"};
  widgets::Part<widgets::UISprite> boxSprite{this, "Cumulative/Box"};
  widgets::Part<engine::Object> boxEffect{this, "Cumulative/Box/Effect"};
  widgets::Part<widgets::TweenRotation> boxTween{this, "Cumulative/Box"};
  widgets::Part<widgets::UIProgressBar> cumulativeBar{this, "Cumulative/Progress/Bar"};
  widgets::Part<widgets::UILabel> cumulativeLabel{this, "Cumulative/Progress/Label"};
  widgets::Part<widgets::UIGrid> nextGrid{this, "Next/Scroll/Grid"};
  widgets::Part<engine::Object> nextEmpty{this, "Next/Empty"};

  // The list reply the tab shows (read again on each hook).
  std::shared_ptr<packet_client2continent::RspGetRecommendQuestList_data> questInfo;
  const nDataTables::cQuest_Recommend* curQuest_RecommendData = nullptr;
  const nDataTables::cQuest_Achievement* quest_AchievementData = nullptr;

  void Init();
  void InitUI();
  void SetNextQuestList();
  void SetQuestCumulative();
  void SelectDetailInfo();
  void SelectFuncBtn();
  void SelectQuestCumulativeInfoBtn();
  void OnUpdateRecommendQuest() {
    InitUI();
    SetNextQuestList();
  }
  void OnUpdateAchievement() { SetQuestCumulative(); }

 protected:
  void Awake() override;
  void Start() override;
};

class RecommendQuestList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> icon{this, "Icon"};
  widgets::Part<widgets::UILabel> label{this, "Name"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  // Its progress entry, when the server sent one.
  std::optional<packet_client2continent::RecommendQuest> questInfo;
  const nDataTables::cQuest_Recommend* questData = nullptr;

  void SetInfo(const nDataTables::cQuest_Recommend& _cQuest_Recommend);
  void OnClickDetailBtn();

 protected:
  void Awake() override;
};

}  // namespace content
