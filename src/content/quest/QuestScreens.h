// The quest screen and its quest-board page: the frame with its three tabs (the board hidden
// behind a lock below its castle level) and their reward markers; the board page with one row
// per entry of GameData::QuestInfo.QuestBoardData; the detail popup of one board quest with the
// action that fits its state; and the great man's closing speech after a hand-in.
//
//   content::RegisterQuestPopups();   // once, with the other popups of the composition root
//   hub->OpenUI_QuestInfoPopup_QuestBoardTab();   // opens the frame on the board tab
//
// The rows and the popups read the holder the hub fills; they send through the hub only.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "content/quest/RecommendQuestUI.h"
#include "content/quest/TimeQuestUI.h"
#include "core/QuestEventHolders.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace content {

void RegisterQuestPopups();

// The quest-board page: a greeting and one row per board entry, in the hub's order.
class QuestBoardInfo : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbNPCMsg{this, "NPCMsg"};
  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  bool built = false;

  void Init();
  void SetUI();

 protected:
  void Awake() override;
  void OnEnable() override;
};

// One board row: the quest part with its state button, or the waiting part with the reset
// countdown and the price of a new quest.
class QuestBoardItem : public widgets::View {
 public:
  widgets::Part<engine::Object> objQustProgress{this, "Quest"};
  widgets::Part<engine::Object> objQuestWait{this, "Wait"};
  widgets::Part<widgets::UISprite> spQuestGrade{this, "Quest/Grade"};
  widgets::Part<widgets::UISprite> spQuestGradeBG{this, "Quest/GradeBG"};
  widgets::Part<widgets::UISprite> txNpc{this, "Quest/Npc"};
  widgets::Part<widgets::UILabel> lbQuestTitle{this, "Quest/Title"};
  widgets::Part<widgets::UILabel> lbQuestExplain{this, "Quest/Progress"};
  widgets::Part<widgets::UIButton> btnDetail{this, "Quest/DetailButton"};
  widgets::Part<widgets::UILabel> lbDetailBtn{this, "Quest/DetailButton/Label"};
  widgets::Part<widgets::UILabel> lbRemainTimer{this, "Wait/Timer"};
  widgets::Part<widgets::UILabel> lbCost{this, "Wait/Cost"};
  widgets::Part<widgets::UIButton> btnGetQuest{this, "Wait/GetQuestButton"};

  core::QuestBoardProgressData questData;
  engine::RoutineHandle QuestResetTimer;

  void SetData(const core::QuestBoardProgressData& entry) { questData = entry; }
  void SetUI();
  void OnClickDetailBtn();
  void OnClickGetQuestBtn();
  // Re-takes the entry from the holder by its index, without redrawing.
  void Retake();

 protected:
  void Awake() override;

 private:
  void StartResetTimer();
};

// The quest screen: three tabs, the board behind its lock.
class QuestInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIToggle> toggleQuest{this, "Tabs/Quest"};
  widgets::Part<widgets::UIToggle> toggleTimeQuest{this, "Tabs/TimeQuest"};
  widgets::Part<widgets::UIToggle> toggleQuestBoard{this, "Tabs/QuestBoard"};
  widgets::Part<widgets::UIButton> objLockQuestBoard{this, "Tabs/QuestBoardLock"};
  widgets::Part<engine::Object> questTabCntObj{this, "Tabs/Quest/Count"};
  widgets::Part<engine::Object> timeQeustTabCntObj{this, "Tabs/TimeQuest/Count"};
  widgets::Part<engine::Object> questboardTabCntObj{this, "Tabs/QuestBoard/Count"};
  widgets::Part<widgets::UILabel> questboardTabCntLabel{this, "Tabs/QuestBoard/Count/Label"};
  widgets::Part<RecommendQuestUI> pageQuest{this, "Pages/Quest"};
  widgets::Part<TimeQuestUI> pageTimeQuest{this, "Pages/TimeQuest"};
  widgets::Part<QuestBoardInfo> pageQuestBoard{this, "Pages/QuestBoard"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  void SetOpenRecommandQuestTab();
  void SetOpenTimeQuestTab();
  void SetOpenQuestBoardTab();
  void Init();
  void CheckContentsLimit();
  void SetQuestTab();
  void SetQuestTabRewardCnt();
  void SetTimeQuestTabRewardCnt();
  void SetQuestBoardTabCnt();
  void OnClickQuestBoardLockBtn();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowPage(widgets::UIToggle* toggle);
  bool boardOpen_ = false;
};

// One board quest in full, with the action of its state.
class QuestBoardDetailPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbQuestGrade{this, "Grade"};
  widgets::Part<widgets::UISprite> spGrade{this, "GradeIcon"};
  widgets::Part<widgets::UISprite> spGradeBG{this, "GradeBG"};
  widgets::Part<widgets::UISprite> txGreatman{this, "Greatman"};
  widgets::Part<widgets::UISprite> txGreatmanBG{this, "GreatmanBG"};
  widgets::Part<widgets::UILabel> lbGreatmanName{this, "GreatmanName"};
  widgets::Part<widgets::UILabel> lbQuestExplain{this, "Explain"};
  widgets::Part<widgets::UILabel> lbQuestProgress{this, "Progress"};
  widgets::Part<engine::Object> objRecieveAble{this, "RecieveAble"};
  widgets::Part<engine::Object> objProgress{this, "InProgress"};
  widgets::Part<engine::Object> objComplete{this, "Complete"};
  widgets::Part<engine::Object> objCancel{this, "Cancel"};
  widgets::Part<engine::Object> objClear{this, "Clear"};
  widgets::Part<widgets::UIButton> btnStart{this, "RecieveAble/ActionButton"};
  widgets::Part<widgets::UIButton> btnComplete{this, "Complete/ActionButton"};
  widgets::Part<widgets::UIButton> btnCancel{this, "Cancel/ActionButton"};
  widgets::Part<widgets::UIButton> btnCancelInProgress{this, "InProgress/ActionButton"};
  widgets::Part<widgets::UIButton> btnMove{this, "InProgress/MoveButton"};
  widgets::Part<engine::Object> objRandomRewardOnly{this, "RandomRewardOnly"};
  widgets::Part<engine::Object> objFixRewardOnly{this, "FixRewardOnly"};
  widgets::Part<engine::Object> gridFixRewardOnly{this, "FixRewardOnly/Scroll/Grid"};
  widgets::Part<engine::Object> objFixRndReward{this, "FixRndReward"};
  widgets::Part<engine::Object> objFixRndRandomTarget{this, "FixRndReward/RandomTarget"};
  widgets::Part<engine::Object> gridFixRndReward{this, "FixRndReward/Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  core::QuestBoardProgressData questData;
  // The move to the quest's target, which the field and town layers provide.
  static inline std::function<void(nDataTables::UserActionType, const std::string&, int64_t)>
      moveToQuestTarget;

  void SetData(nDataTables::GreatManType greatManType);
  void SetData(const core::QuestBoardProgressData& entry);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetUI();
  void OnClickActionBtn();
  void OnClickMoveToTargetBtn();
  void OnClickBackButton() override;
  // The board changed: the entry again, or closed when its quest left the board.
  void OnUpdateQuestBoardData();
  void OnQuestBoardQuestCompleteAble(int32_t questIDX);

 protected:
  void Awake() override;

 private:
  void SetBtnUI();
  void SetRewards();
};

// The great man's closing speech after a hand-in.
class QuestBoardNPCPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> txNPC{this, "NPC"};
  widgets::Part<widgets::UILabel> lbNPCName{this, "NPCName"};
  widgets::Part<widgets::UILabel> lbNPCSpeech{this, "NPCSpeech"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetData(int32_t questIDX, const std::vector<packet_client2continent::InvenItem>& items);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

}  // namespace content
