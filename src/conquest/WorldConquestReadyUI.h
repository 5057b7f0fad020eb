// The world conquest entry screen (PopupType::WorldConquestReady): one cell per conquest area
// with its day, power kinds and remaining time or lock, an information board for the selected
// area, and the way into it; beside it the progress popup (the lord's rank in every area,
// WorldConquestProgress) and the profit popup (an area's daily profit broken down, and in its
// collecting mode collected, WorldConquestProfitInfo).
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::WorldConquestReady, true);
//   auto* profit = ui->MakePopup<conquest::WorldConquestProfitInfoUI>(
//       ui::PopupType::WorldConquestProfitInfo);
//   profit->SetInfo(area, true);   // collecting mode
//
// The dump shows "Areas/Grid/<area>/Name" per cell, "Board/Power", "Board/EnterButton/Label",
// "Rows/<area>/Rank" in the progress popup and "Total" in the profit popup. Main thread only;
// the entry screen follows the hub through the conquest observer on its object.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "conquest/ConquestKit.h"
#include "protocol/BattleRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace conquest {

using nDataTables::WorldConquestAreaType;

// One area cell of the entry screen.
class WorldConquestReadyList : public widgets::ClonableView<WorldConquestReadyList> {
 public:
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  widgets::Part<widgets::UITexture> areaTexture{this, "Picture"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> dayLabel{this, "Day"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<engine::Object> lockedObj{this, "Locked"};
  widgets::Part<widgets::UILabel> lockedLabel{this, "Locked/Label"};
  widgets::Part<engine::Object> notTodayObj{this, "NotToday"};
  widgets::Part<widgets::UIButton> rewardButton{this, "Reward"};
  widgets::Part<widgets::UIButton> rankingButton{this, "RankingButton"};

  WorldConquestAreaType curConquestAreaType = WorldConquestAreaType::WCAT_None;
  std::function<void(WorldConquestAreaType)> CB;
  packet_client2continent::LordConquestInfo conquestInfo;
  bool isLocked = false;
  bool isToday = false;
  bool canRecieveReward = false;

  void SetInfo(WorldConquestAreaType area, std::function<void(WorldConquestAreaType)> callback);
  void SetUI();
  void SetTimeLabel();
  void OnClickList();
  void OnClickRecieveReward();
  void OnClickRankingButton();

 protected:
  void Update() override;

 private:
  std::string shownTime_;
};

class WorldConquestReadyUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> areaGrid{this, "Areas/Grid"};
  widgets::Part<widgets::UIScrollView> areaScroll{this, "Areas"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Board/Power"};
  widgets::Part<widgets::UILabel> needPowerLabel{this, "Board/NeedPower"};
  widgets::Part<widgets::UILabel> profitLabel{this, "Board/Profit"};
  widgets::Part<widgets::UILabel> islandLabel{this, "Board/Islands"};
  widgets::Part<widgets::UILabel> upgradeLabel{this, "Board/Upgrades"};
  widgets::Part<widgets::UILabel> percentLabel{this, "Board/Percent"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Board/Progress"};
  widgets::Part<widgets::UILabel> progressLabel{this, "Board/Progress/Label"};
  widgets::Part<widgets::UIButton> enterButton{this, "Board/EnterButton"};
  widgets::Part<widgets::UILabel> enterLabel{this, "Board/EnterButton/Label"};
  widgets::Part<widgets::UIButton> islandButton{this, "Board/IslandButton"};
  widgets::Part<widgets::UIButton> buffButton{this, "Board/BuffButton"};
  widgets::Part<widgets::UIButton> rankingButton{this, "RankingButton"};
  widgets::Part<widgets::UIButton> progressButton{this, "ProgressButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  // The ship models on the board; without a template one stand-in model.
  widgets::Part<engine::Object> shipModels{this, "Board/Ships"};
  // The selected area's resources, tickets and coins.
  widgets::Part<engine::Object> resourceBar{this, "ResourceBar"};

  WorldConquestAreaType selectAreaType = WorldConquestAreaType::WCAT_None;

  void Init();
  void SetAreaList(bool initial);
  void SetInfoBoard();
  void OnClickAreaList(WorldConquestAreaType area);

  // Hooks, forwarded by the conquest observer.
  void OnChangeIslandUpgradeStep(WorldConquestAreaType area);
  void OnFinishWorldConquestExplore(WorldConquestAreaType area);
  void OnRecieveWorldConquestProfit();
  void OnChangeCurrentWorldConquestAreaType();

  void OnClickExploreButton();
  void OnClickIslandInfoButton();
  void OnClickBuffInfoButton();
  void OnClickTotalRankingButton();
  void OnClickOpenProgressPopup();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  // Every ship model renderer under the board's ship holder.
  std::vector<engine::Renderer*> ShipRenderers();
  // The castle's level is below the area's opening level: says so and answers true.
  bool RefuseLocked() const;
};

class WorldConquestProgressList : public widgets::ClonableView<WorldConquestProgressList> {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> profitLabel{this, "Profit"};
  widgets::Part<widgets::UILabel> rankLabel{this, "Rank"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};
  widgets::Part<widgets::UISprite> progressSprite{this, "Progress/Bar"};
  widgets::Part<widgets::UILabel> percentLabel{this, "Percent"};

  WorldConquestAreaType worldConquestAreaType = WorldConquestAreaType::WCAT_None;
  int32_t myRank = 0;

  void SetInfo(WorldConquestAreaType area, int32_t rank);
  void InitUI();
};

class WorldConquestProgressUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Rows"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  std::vector<packet_client2continent::LordRankingInfo> rankingList;

  void SetInfo(std::vector<packet_client2continent::LordRankingInfo> list);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void InitList();
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
};

class WorldConquestProfitInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> exploreLabel{this, "Explore"};
  widgets::Part<widgets::UILabel> islandExploreLabel{this, "IslandOpen"};
  widgets::Part<widgets::UILabel> islandUpgradeLabel{this, "IslandUpgrade"};
  widgets::Part<widgets::UILabel> totalLabel{this, "Total"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UISprite> rewardIcon{this, "Reward/Icon"};
  widgets::Part<widgets::UILabel> rewardCount{this, "Reward/Count"};
  widgets::Part<widgets::UIButton> receiveButton{this, "ReceiveButton"};
  widgets::Part<widgets::UILabel> receiveLabel{this, "ReceiveButton/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  WorldConquestAreaType worldConquestAreaType = WorldConquestAreaType::WCAT_None;
  packet_client2continent::LordConquestInfo conquestInfo;
  bool recievePopup = false;

  void SetInfo(WorldConquestAreaType area, bool collecting);
  void SetUI();
  void OnClickReceiveButton();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// The area's record in the lord's conquest reply; null without one.
const packet_client2continent::LordConquestInfo* ConquestRecord(WorldConquestAreaType area);
// The castle is below the area's opening level.
bool IsAreaLocked(WorldConquestAreaType area);
// The areas in table order.
std::vector<WorldConquestAreaType> ConquestAreas();

}  // namespace conquest
