// The statue popup (PopupType::StatueInfo): the nation's statue with one icon per buff skill,
// each running with its countdown, usable for free, usable for 200 gold, or used today.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::StatueInfo, true);
//
// Icons are "Grid/<skill type>" ("Title", "Explain", "Time", "UseButton", "IsUse", "GoldCoin",
// "GoldCoin/Label", "Free", "Disable"). The town camera zooms to the statue while it is open.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Math.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/StatueTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

class StatueBuffIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> TimeLabel{this, "Time"};
  widgets::Part<widgets::UIButton> useButton{this, "UseButton"};
  widgets::Part<engine::Object> isUseObj{this, "IsUse"};
  widgets::Part<engine::Object> goldCoinObj{this, "GoldCoin"};
  widgets::Part<widgets::UILabel> goldCoinValueLabel{this, "GoldCoin/Label"};
  widgets::Part<engine::Object> freeObj{this, "Free"};
  widgets::Part<engine::Object> disableObj{this, "Disable"};

  nDataTables::cStatueAttribute statueAttribute{};
  int buffDurationSec = 0;
  bool bUsedSkill = false;
  int64_t endTick = 0;
  bool bActive = false;

  void SetData(const nDataTables::cStatueAttribute& row);
  void InitUI();
  void SelectUseBtn();

 protected:
  void Awake() override;
  void Update() override;

 private:
  packet_client2continent::StatueSkillInfo* SkillInfo() const;
};

class StatueInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  engine::Vec3 OriginCamPos{};
  float OriginCamZoom = 0;

  void InitUI();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool camSaved_ = false;
};

// An icon's own ear on the hub: a started buff refills the icon.
class StatueBuffIconObserver : public core::GameNotification {
 public:
  void OnStartStatueBuff() override;
};

// Hands the hub's statue hooks to the popup, which rebuilds its icons.
class StatueObserver : public core::GameNotification {
 public:
  void OnResetStatueBuff() override { Rebuild(); }
  void OnStartStatueBuff() override { Rebuild(); }
  void OnFinishStatueBuff() override { Rebuild(); }
  void OnChangeFreeStatueBuff() override { Rebuild(); }

 private:
  void Rebuild();
};

}  // namespace town
