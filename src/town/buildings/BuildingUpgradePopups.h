// Two small popups of the upgrade screen: the unlock card (PopupType::BuildingUpgradeOpenInfo),
// which shows one thing the next level opens and closes itself after 3 seconds, and the
// work-slot rental offer (PopupType::BuyHammer), counted in whole rental items.
//
//   auto* buy = ui->MakePopup<town::BuyHammerUI>(ui::PopupType::BuyHammer);
//   buy->SetData(3LL * 3600 * 1000000000);   // the shortfall in ns: "Explain", "OkButton/Label"
#pragma once

#include <cstdint>

#include "engine/Routine.h"
#include "tables/groups/BuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace town {

class BuildingUpgradeOpenInfoUI : public ui::PopupController {
 public:
  static constexpr float kShowSeconds = 3.0f;
  widgets::Part<widgets::UISprite> ImageSprite_build{this, "Build"};
  widgets::Part<widgets::UISprite> ImageSprite_skill{this, "Skill"};
  widgets::Part<widgets::UISprite> ImageSprite_unit{this, "Unit"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  void SetData(const nDataTables::cBuildnextLevelInfo_Buildings& info);

 protected:
  void Awake() override;
  void Start() override;

 private:
  static engine::Routine CloseLater(BuildingUpgradeOpenInfoUI* self);
};

class BuyHammerUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> HammerSprite{this, "Hammer"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> OKButton{this, "OkButton"};
  widgets::Part<widgets::UILabel> OKLabel{this, "OkButton/Label"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  int32_t needItemCount = 0;
  int32_t needGoldCoin = 0;

  // needTime: the nanoseconds the work slots cannot cover.
  void SetData(int64_t needTime);
  void OnClickOKBtn();

 protected:
  void Awake() override;
};

}  // namespace town
