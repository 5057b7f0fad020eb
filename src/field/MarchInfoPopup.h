// Who leads a march and which troops it carries (PopupType::MarchInfo): one row per unit type
// with its count, sorted by type, and the total; a rally adds up its participants' units by
// type. Opened on a gathering march (PopupType::ResourceMarchInfo) it also shows the amount left
// on the field, what has been gathered so far, the base and extra speed per hour and the time
// left, with a button to the gathering-speed shop.
//
//   auto* p =
//   ui::UIManager::instance()->MakePopup<field::MarchInfoPopup>(ui::PopupType::MarchInfo);
//   p->SetInfo(march);                       // or SetInfoForResource(farm, march)
//
// It closes itself when a moving march arrives, when the gathering ends, or when the march
// leaves the viewport list. Rows are "Grid/<n>" (ui::CommonList). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace field {

enum class MarchInfoPopupType : int32_t { Multi = 0, Single = 1, Resource = 2 };

class MarchInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbTroopTotalCount{this, "TroopTotalCount"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UILabel> lbUserName{this, "UserName"};
  widgets::Part<engine::Object> resourceRoot{this, "Resource"};
  widgets::Part<widgets::UISprite> resourceIcon{this, "Resource/Icon"};
  widgets::Part<widgets::UILabel> totalResourceValueLabel{this, "Resource/TotalValue"};
  widgets::Part<widgets::UILabel> gatherResourceValueLabel{this, "Resource/GatherValue"};
  widgets::Part<widgets::UILabel> gatherSpeedLabel{this, "Resource/GatherSpeed"};
  widgets::Part<widgets::UILabel> addedGatherSpeedLabel{this, "Resource/AddedGatherSpeed"};
  widgets::Part<widgets::UILabel> remainGatherTimeLabel{this, "Resource/RemainTime"};
  widgets::Part<widgets::UIButton> gatherSpeedShopButton{this, "Resource/ShopButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  MarchInfoPopupType marchInfoPopupType = MarchInfoPopupType::Single;
  packet_client2continent::FieldSingleMarch fieldSingleMarch;
  packet_client2continent::FieldMultiMarch fieldMultiMarch;
  packet_client2continent::FieldFarmShortInfo fieldFarmShortInfo;
  int32_t resourceWeight = 1;
  // Every resource icon of the resource layout (the template may carry more than one).
  std::vector<widgets::UISprite*> resourceIconSpriteList;

  void SetInfo(const packet_client2continent::FieldMultiMarch& _FieldMultiMarch);
  void SetInfo(const packet_client2continent::FieldSingleMarch& _FieldSingleMarch);
  void SetInfoForResource(const packet_client2continent::FieldFarmShortInfo& _FieldFarmShortInfo,
                          const packet_client2continent::FieldSingleMarch& _FieldSingleMarch);
  void SetMarchInfoPopupType(MarchInfoPopupType type) { marchInfoPopupType = type; }
  void OnOpenGatherSpeedShopPopup();
  void OnClickBackButton() override;

  // The shown units: a rally's merged by type in the order first met, then sorted by type.
  std::vector<packet_client2continent::UnitObj> Units() const;
  // Seconds gathered times the rate per second, to the nearest whole amount (halves to even).
  static int64_t GatheredAmount(int64_t seconds, float weightPerSec, int32_t resourceWeight);

  // The hooks of the hub that concern it.
  void OnUpdateFieldUnit();
  void OnChangeGatherEffect();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void InitScroll();
  void UpdateGathering(int64_t now);
  bool Arrived(int64_t now) const;
};

class MarchInfoObserver : public core::GameNotification {
 public:
  void OnUpdateFieldUnit() override;
  void OnChangeBuffInfo() override;
  void OnChangeEffect() override;
};

void RegisterMarchInfoPopup();

}  // namespace field
