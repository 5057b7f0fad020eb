// The secretary's play-time steps and the elder's tip: the town component that shows and hides
// the two NPCs' reward marks, the play-time popup (PopupType::PlayTimeReward) with one icon per
// reward item of each step, and the tip popup (PopupType::TipReward) with its reward and a tip.
//
//   setter->playTimeRewardNPC = secretary; setter->tipRewardNPC = elder; setter->Init();
//   ui->MakePopup(ui::PopupType::PlayTimeReward);
//   ui->MakePopup(ui::PopupType::TipReward, false, {std::any(invenItem)});   // none: a tip only
//
// The dump shows play-time icons as "Grid/<step>_<n>". Steps are collected in order: tapping
// any ready icon asks for the step after the last collected one.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/ShopEventEnums.h"
#include "ui/ObjectPool.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace town {

class PlayTimeAndTipRewardSetter : public core::GameNotification {
 public:
  engine::WeakHandle<engine::Object> playTimeRewardNPC;
  engine::WeakHandle<engine::Object> tipRewardNPC;

  void Init();
  void SetPlayTimeRewardIconActive(bool active);
  void SetTipRewardIconActive(bool active);
  void OnPlayTimeReward();
  void OnNotiFinishPlayTimeRewardTimer() override { SetPlayTimeRewardIconActive(true); }
  void OnNotiFinishTipRewardTimer() override { SetTipRewardIconActive(true); }
  void OnNotiCollectionPlayTimeReward() override;
  void OnNotiCollectionTipReward() override;
};

class PlayTimeRewardIcon : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<engine::Object> itemCell{this, "Item"};
  widgets::Part<widgets::UISprite> checkReceive{this, "CheckReceive"};
  widgets::Part<widgets::UISprite> effect{this, "Effect"};
  widgets::Part<widgets::UILabel> playTimeRewardTypeLabel{this, "Step"};

  nDataTables::PlayTimeRewardType playTimeRewardType = nDataTables::PlayTimeRewardType::PTRT_None;
  packet_client2continent::InvenItem invenItem;

  void SetInfo(const packet_client2continent::InvenItem& item,
               nDataTables::PlayTimeRewardType step);
  void Reset() { SetInfo(invenItem, playTimeRewardType); }
  void OnReceive();

 protected:
  void Awake() override;
  void Update() override;
};

class PlayTimeRewardPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> todayPlayTimeLabel{this, "TodayPlayTime"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> refreshTimeLabel{this, "RefreshTime"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  // The icons, copies of the hidden IconTemplate kept under the grid and reused on each build.
  widgets::Part<engine::Object> iconTemplate{this, "IconTemplate"};
  ui::ObjectPool* objectPool = nullptr;
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  std::vector<PlayTimeRewardIcon*> playTimeRewardIconList;

  void Init();
  void UpdatePlayTimeText();
  void SetBottomLabel();
  void OnNotiCollectionPlayTimeReward();
  // A finished work on this building point rebuilds the steps when it is the castle's.
  void OnFinishWorkAt(int32_t buildingPos);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
};

class TipRewardPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> tipLabel{this, "Tip"};
  widgets::Part<widgets::UISprite> rewardSprite{this, "Reward"};
  widgets::Part<widgets::UILabel> rewardCountLabel{this, "Reward/Count"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  std::optional<packet_client2continent::InvenItem> invenItem;

  // {InvenItem} from the tip reply; none for a tip only.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void SetInfo();
  void SetInfo(const packet_client2continent::InvenItem& item);
  void SetUI();
  void OnNotiFinishTipRewardTimer();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// Hands the hub's hooks to the two popups on their objects.
class PlayTimeRewardObserver : public core::GameNotification {
 public:
  void OnNotiCollectionPlayTimeReward() override;
  void OnNotiFinishTipRewardTimer() override;
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& building,
                           bool demolish) override;
  void OnFinishPeriodHammerTimer(const packet_client2continent::HammerObj& hammer) override;
};

// The tap on the elder's mark: the tip when one is ready, else the tip popup alone.
void OpenTipReward();
void RegisterPlayTimeRewardPopups();

}  // namespace town
