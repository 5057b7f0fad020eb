// The hero-quest popup: a hero tab and a nation tab, each showing the current step of its
// chain (the step's quests, each with its own reward, and the step reward with its claim), or,
// on the nation tab without a running nation chain, a lock board with a nation chain's first
// reward. A chain that is complete marks its tab and refuses taps on it.
//
//   hub->OpenUI_HeroQuestPopup();   // fetches the groups, then opens popup HeroQuest
//
// Parts: Tabs/Hero, Tabs/Nation (toggles, each with Label and Complete), QuestBoard (Title,
// Explain/Label, Scroll/Grid/<n> rows), Lock/Label, Reward (Title, Grid/<n> cells, ClaimButton),
// RewardDetail (Item, Name, Explain, CloseButton), BackButton. Rows: Label, Cleared,
// Rewards/<n>, ActionButton/Label. Every board is rebuilt from GameData; the rows send through
// the hub only.
#pragma once

#include <vector>

#include "protocol/QuestEventRecords.h"
#include "tables/groups/PhaseQuestTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

class ItemSlot;

void RegisterPhaseQuestPopups();

class HeroQuest : public ui::PopupController {
 public:
  enum class HeroPopupType { None = 0, HeroQuestType = 1, NationQuestType = 2 };
  enum class HeroQuestQuestState { RecieveAble = 1, Progressing = 2, Recieved = 3 };
  struct HeroQuestDataStruct {
    packet_client2continent::PhaseQuestInfo questData;
    nDataTables::cPhaseQuest_Quest tableData;
    HeroQuestQuestState state = HeroQuestQuestState::Progressing;
  };

  widgets::Part<widgets::UIToggle> heroToggle{this, "Tabs/Hero"};
  widgets::Part<widgets::UILabel> heroTabLabel{this, "Tabs/Hero/Label"};
  widgets::Part<engine::Object> heroCompleteMark{this, "Tabs/Hero/Complete"};
  widgets::Part<widgets::UIToggle> nationToggle{this, "Tabs/Nation"};
  widgets::Part<widgets::UILabel> nationTabLabel{this, "Tabs/Nation/Label"};
  widgets::Part<engine::Object> nationCompleteMark{this, "Tabs/Nation/Complete"};
  widgets::Part<engine::Object> questBoard{this, "QuestBoard"};
  widgets::Part<widgets::UILabel> questTitle{this, "QuestBoard/Title"};
  widgets::Part<engine::Object> questExplainObj{this, "QuestBoard/Explain"};
  widgets::Part<widgets::UILabel> questExplain{this, "QuestBoard/Explain/Label"};
  widgets::Part<widgets::UIScrollView> questScroll{this, "QuestBoard/Scroll"};
  widgets::Part<engine::Object> questGrid{this, "QuestBoard/Scroll/Grid"};
  widgets::Part<engine::Object> lockPanel{this, "Lock"};
  widgets::Part<widgets::UILabel> lockLabel{this, "Lock/Label"};
  widgets::Part<widgets::UILabel> rewardTitle{this, "Reward/Title"};
  widgets::Part<engine::Object> rewardGrid{this, "Reward/Grid"};
  widgets::Part<widgets::UIButton> claimButton{this, "Reward/ClaimButton"};
  widgets::Part<engine::Object> rewardDetail{this, "RewardDetail"};
  widgets::Part<widgets::UILabel> rewardDetailName{this, "RewardDetail/Name"};
  widgets::Part<widgets::UILabel> rewardDetailExplain{this, "RewardDetail/Explain"};
  widgets::Part<widgets::UIButton> rewardDetailClose{this, "RewardDetail/CloseButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  HeroPopupType curPopupType = HeroPopupType::None;
  std::vector<packet_client2continent::PhaseQuestGroupInfo>* questData = nullptr;
  const packet_client2continent::PhaseQuestGroupInfo* targetQuest = nullptr;

  void Init();
  void SetToggleUI();
  void SetLabels();
  void UpdateBoard();
  void SetRewardBoard(const packet_client2continent::PhaseQuestGroupInfo& _targetQuest);
  void SetQuestBoard(const packet_client2continent::PhaseQuestGroupInfo& _targetQuest);
  void SetLockBoard();
  static bool ExistHeroQuestCheck(const packet_client2continent::PhaseQuestGroupInfo* _quest);
  static bool ExistProgressAbleNationQuest();
  void OnChangeToggleToHeroQuestTab();
  void OnChangeToggleToHeroNationTab();
  void OnClickRewardItem(ItemSlot& _slot);
  void OnClickRewardDetailClose();
  void OnClickGetQuestReward();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnUpdatePhaseQuestData();

  // The rows of a step in the order shown: claimable, in progress, received; then by id.
  static std::vector<HeroQuestDataStruct> StepRows(
      const packet_client2continent::PhaseQuestGroupInfo& group);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void FillRewardCells(int32_t fixRewardIdx);
  bool heroComplete_ = false, nationComplete_ = false, closing_ = false;
};

class HeroQuestItem : public widgets::View {
 public:
  static constexpr int kRewardCells = 2;
  widgets::Part<widgets::UILabel> label{this, "Label"};
  widgets::Part<engine::Object> clearedMark{this, "Cleared"};
  widgets::Part<engine::Object> rewards{this, "Rewards"};
  widgets::Part<widgets::UIButton> actionButton{this, "ActionButton"};
  widgets::Part<widgets::UILabel> actionLabel{this, "ActionButton/Label"};

  HeroQuest::HeroQuestDataStruct data;

  void SetData(const HeroQuest::HeroQuestDataStruct& _data);
  void OnClickGetReward();

 protected:
  void Awake() override;
};

}  // namespace content
