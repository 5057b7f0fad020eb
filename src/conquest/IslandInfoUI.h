// The island list of a conquest area (PopupType::IslandInfo: level, category, opening state,
// step, profit and points per island, and the way to a chosen one) and the island upgrade
// screen (PopupType::IslandUpgrade: eight step slots, current and next profit and points, tries
// and reset cost; an upgrade try with its result animation and sounds, and the reset with its
// cascade).
//
//   auto* list = ui->MakePopup<conquest::IslandInfoUI>(ui::PopupType::IslandInfo);
//   list->SetInfo(area, false);                 // from the entry screen
//   conquest::OpenIslandUpgrade(area, island);  // what the conquest scene's island tap opens
//
// The dump shows "Grid/<island>/Name" per cell and "EnterButton"; "Steps/<n>/Complete" or
// "/Close" per slot, "Tries", "UpgradeButton" and "ResetButton" on the upgrade screen. Input
// stays blocked from an upgrade's animation start to its end notification; without one the
// end comes once, 3 s after the longest variant, or when the screen closes. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Animation.h"
#include "engine/Routine.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/WorldConquestTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace conquest {

using nDataTables::WorldConquestAreaType;
using nDataTables::WorldConquestIslandType;

class IslandInfoList : public widgets::ClonableView<IslandInfoList> {
 public:
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  widgets::Part<widgets::UITexture> iconTexture{this, "Icon"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<engine::Object> lockedObj{this, "Locked"};
  widgets::Part<engine::Object> infoObj{this, "Info"};
  widgets::Part<widgets::UILabel> upgradeLabel{this, "Info/Upgrade"};
  widgets::Part<widgets::UILabel> profitLabel{this, "Info/Profit"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Info/Point"};
  widgets::Part<engine::Object> clearObj{this, "Info/Cleared"};
  widgets::Part<engine::Object> categoryFrame{this, "CategoryFrame"};

  nDataTables::cWorldConquestArea_IslandAttribute attribute;
  std::function<void(WorldConquestIslandType)> CB;
  bool isOpen = false;

  void SetInfo(const nDataTables::cWorldConquestArea_IslandAttribute& row,
               std::function<void(WorldConquestIslandType)> callback);
  void SetUI();
  void OnClickList();
};

class IslandInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIToggle> allToggle{this, "Tabs/All"};
  widgets::Part<widgets::UIToggle> category1Toggle{this, "Tabs/Category1"};
  widgets::Part<widgets::UIToggle> category2Toggle{this, "Tabs/Category2"};
  widgets::Part<widgets::UIButton> enterButton{this, "EnterButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  WorldConquestAreaType worldConquestAreaType = WorldConquestAreaType::WCAT_None;
  WorldConquestIslandType selectWorldConquestIslandType = WorldConquestIslandType::WCIT_None;
  nDataTables::IslandInfoCategoryType curCategoryType =
      nDataTables::IslandInfoCategoryType::IICT_None;
  bool isInArea = false;

  void SetInfo(WorldConquestAreaType area, bool inArea);
  void Init();
  void InitUI();
  void InitList(bool resetScroll);
  void InitButton();
  void OnClickIslandCB(WorldConquestIslandType island);
  void OnChangeCategory(widgets::UIToggle* changed, nDataTables::IslandInfoCategoryType category);
  void OnClickMoveToIsland();
  void OnClickBackButton() override;
  void OnChangeIslandUpgradeStep(WorldConquestAreaType area);

 protected:
  void Awake() override;
  void Start() override;
};

enum class IslandUpgradeStepState { Complete = 0, Incomplete = 1, Close = 2 };

class IslandUpgradeStepList : public widgets::ClonableView<IslandUpgradeStepList> {
 public:
  widgets::Part<widgets::UILabel> stepLabel{this, "Step"};
  widgets::Part<engine::Object> completeObj{this, "Complete"};
  widgets::Part<engine::Object> closeObj{this, "Close"};
  widgets::Part<engine::Object> startEffect{this, "StartEffect"};
  widgets::Part<engine::Object> resetEffect{this, "ResetEffect"};

  bool isOn = false;

  void SetInfo(int32_t step, IslandUpgradeStepState state);
  void SetEffect(bool on);
};

// The upgrade screen's effect animator: "StartAni" plays the variant's clip ("AnimationInt" 1
// to 3: "Upgrade1" to "Upgrade3") at once, "EndAni" returns it to "Idle". Entering and leaving
// a variant's clip tells the screen by name ("AnimationStartCB", "AnimationEndCB") through the
// animator events' listener on its object.
class IslandUpgradeAnimator : public engine::Component {
 public:
  static constexpr float kVariantSeconds[3] = {4.0f, 4.5f, 5.0f};
  static constexpr float kLongestVariantSeconds = 5.0f;

  int32_t AnimationInt = 0;
  bool IsSuccess = false;
  bool playing = false;
  // Set false by a test to play an animator that never reports its end.
  bool sendsEnd = true;

  void SetTrigger(const std::string& name);

 private:
  engine::Animation& Animator();
};

class IslandUpgradeUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> stepLabel{this, "StepLabel"};
  widgets::Part<widgets::UILabel> triesLabel{this, "Tries"};
  widgets::Part<widgets::UILabel> resetCostLabel{this, "ResetCost"};
  widgets::Part<engine::Object> stepGrid{this, "Steps"};
  widgets::Part<engine::Object> notMaxGroup{this, "NotMax"};
  widgets::Part<widgets::UILabel> curProfitLabel{this, "NotMax/CurProfit"};
  widgets::Part<widgets::UILabel> nextProfitLabel{this, "NotMax/NextProfit"};
  widgets::Part<widgets::UILabel> curPointLabel{this, "NotMax/CurPoint"};
  widgets::Part<widgets::UILabel> nextPointLabel{this, "NotMax/NextPoint"};
  widgets::Part<engine::Object> maxGroup{this, "Max"};
  widgets::Part<widgets::UILabel> maxProfitLabel{this, "Max/Profit"};
  widgets::Part<widgets::UILabel> maxPointLabel{this, "Max/Point"};
  widgets::Part<widgets::UIButton> resetButton{this, "ResetButton"};
  widgets::Part<engine::Object> resetLabelGroup{this, "ResetButton/Cost"};
  widgets::Part<widgets::UILabel> disableResetLabel{this, "ResetButton/Disabled"};
  widgets::Part<widgets::UIButton> upgradeButton{this, "UpgradeButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<IslandUpgradeAnimator> effectAnimator{this, "Effect"};
  // The coin model wears the island's coin material; without a template one stand-in model.
  widgets::Part<engine::Object> coinModel{this, "CoinModel"};

  WorldConquestAreaType worldConquestAreaType = WorldConquestAreaType::WCAT_None;
  WorldConquestIslandType worldConquestIslandType = WorldConquestIslandType::WCIT_None;
  int32_t maxUpgradeCnt = 0;
  int32_t curUpgradeCnt = 0;
  std::vector<engine::WeakHandle<IslandUpgradeStepList>> stepList;
  bool isPlayAnimation = false;
  bool isUpgradeSuccess = false;

  void SetInfo(WorldConquestAreaType area, WorldConquestIslandType island);
  void Init();
  void InitUI();
  void SetInfoUI();
  void InitStepList();
  void OnClickUpgrade();
  void OnClickUpgradeReset();
  void OnClickBackButton() override;
  void PlayAnimation(bool isSuccess);
  void StopAnimation();
  void AnimationStartCB();
  void AnimationEndCB();
  void OnChangeIslandUpgradeTryCnt(WorldConquestAreaType area, WorldConquestIslandType island);
  void OnChangeIslandUpgradeStep(WorldConquestAreaType area, WorldConquestIslandType island);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool Mine(WorldConquestAreaType area, WorldConquestIslandType island) const {
    return area == worldConquestAreaType && island == worldConquestIslandType;
  }
  void RunResetCascade();
  engine::RoutineHandle soundRoutine_, stopRoutine_, endFallback_, cascade_;
  bool awaitingEnd_ = false;  // input blocked until the end notification
  bool blockedByCascade_ = false;
};

// Opens the upgrade screen of an opened island.
void OpenIslandUpgrade(WorldConquestAreaType area, WorldConquestIslandType island);

}  // namespace conquest
