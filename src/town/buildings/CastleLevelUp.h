// The castle's level screens: the short level-up show (PopupType::CastleLevelUp, queued by the
// town view with the new level) and the level-reward popup (PopupType::CastleLevelUpReward):
// one row and one box per castle milestone, a progress bar, and a claim per reached milestone.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::CastleLevelUp, true, {uint8_t{12}});
//   ui::UIManager::instance()->MakePopup(ui::PopupType::CastleLevelUpReward, true);
//
// The dump shows rows as "Scroll/Table/<level>" and boxes as "BoxScroll/Boxes/<level>".
// Hazards: the level-up show blocks input while it runs; it gives input back also when it is
// destroyed early (a restart or a state change closes it).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/QuestTable.h"
#include "ui/RewardState.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace packet_client2continent {
struct Achievement;
}

namespace town {

using ui::RewardState;

// Claimed once the record's last rewarded sequence reached the row's; else reached or not by
// the record's count. A missing record counts as nothing reached.
RewardState GetRewardState(const nDataTables::cQuest_Achievement& row,
                           const packet_client2continent::Achievement* record);

// The castle milestones: the first achievement row of each castle-reward display type, by
// level ascending.
std::vector<nDataTables::cQuest_Achievement> CastleLevelMilestones();

class CastleLevelUpPopup : public ui::PopupController {
 public:
  static constexpr float kShowSeconds = 2.5f;
  widgets::Part<widgets::UILabel> lbLevel{this, "Level"};

  void SetData(int level);
  // {uint8_t level} from the queued opener.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine LordLevelUpPopupEnd(CastleLevelUpPopup* self);
  void Unblock();
  bool blocking_ = false;
};

class CastleLevelUpRewardItemGroup : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> recieveButton{this, "ReceiveButton"};
  widgets::Part<widgets::UILabel> levelLabel{this, "Level"};
  widgets::Part<engine::Object> itemGrid{this, "Items"};

  nDataTables::cQuest_Achievement quest_Achievement{};
  RewardState rewardState = RewardState::CantReceive;
  std::vector<packet_client2continent::InvenItem> invenItemList;

  void SetInfo(const nDataTables::cQuest_Achievement& row, RewardState state);
  void SetLabel();
  void SetButton();
  void SetItemList();
  void OnClickReceiveButton();
  void OnNotiRecievedCastleLevelUpReward(nDataTables::AchievementQuestType _achieveType,
                                         int32_t _sequence);

 protected:
  void Awake() override;
};

class CastleLevelUpRewardBoxIcon : public widgets::View {
 public:
  using OnClickBoxIconCB = std::function<void(int _Index)>;
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> levelLabel{this, "Level"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<engine::Object> effectObj{this, "Effect"};
  widgets::Part<engine::Object> pointIcon{this, "Point Icon"};
  widgets::Part<widgets::TweenRotation> tweenRotation{this, "Icon"};

  OnClickBoxIconCB cb;
  nDataTables::cQuest_Achievement quest_Achievement{};
  RewardState state = RewardState::CantReceive;

  void SetInfo(const nDataTables::cQuest_Achievement& row, RewardState state, OnClickBoxIconCB cb);
  void SetIcon(RewardState state);
  void OnClickIcon();

 protected:
  void Awake() override;
};

class CastleLevelUpRewardPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> listScrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  widgets::Part<widgets::UIScrollView> boxScrollView{this, "BoxScroll"};
  widgets::Part<engine::Object> boxes{this, "BoxScroll/Boxes"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  int boxIconGap = 120;  // from the view template; negative runs the strip right to left
  std::vector<nDataTables::cQuest_Achievement> quest_AchievementList;
  int64_t maxPurposeCount = 0;
  int startFocusingIndex = 2147483647;

  void SetAllRewardItems(bool ScrollReset);
  void SetProgressBar();
  void SetRewardList(const nDataTables::cQuest_Achievement& row, RewardState state);
  CastleLevelUpRewardBoxIcon* SetRewardBoxIcon(const nDataTables::cQuest_Achievement& row,
                                               RewardState state, int _Index);
  void CalStartFocusingRewardIndex(const nDataTables::cQuest_Achievement& row, RewardState state);
  void SetListScrollPosition(int _Index, bool _WithSpring);
  void SetListScrollPosition(int _Index) { SetListScrollPosition(_Index, true); }
  void SetBoxScrollPosition(int _Index);
  void OnClickBackButton() override;
  void OnClickCloseButton();
  void OnNotiRecievedCastleLevelUpReward(nDataTables::AchievementQuestType _achieveType,
                                         int32_t _sequence);

  CastleLevelUpRewardItemGroup* Row(int64_t level);
  CastleLevelUpRewardBoxIcon* Box(int64_t level);

 protected:
  void Awake() override;
  void Start() override;
};

// Hands the hub's claim hook to the reward popup on its object.
class CastleLevelUpRewardObserver : public core::GameNotification {
 public:
  void OnNotiRecievedCastleLevelUpReward(nDataTables::AchievementQuestType _achieveType,
                                         int32_t _sequence) override;
};

}  // namespace town
