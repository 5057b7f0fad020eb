// The construction and upgrade screen (PopupType::BuildingUpgrade): the level to be reached,
// what it unlocks, one requirement row per condition, the work time and two actions, the
// normal upgrade on a work slot and the immediate one for gold. With no building it builds
// level 1 of the type and previews it on the point.
//
//   auto* ui = ui::UIManager::instance()->MakePopup<town::BuildingUpgradeUI>(
//       ui::PopupType::BuildingUpgrade, true);
//   ui->SetData(1, point, &castle, BuildingType::BT_Castle);   // before it starts
//   ui->SetData(13, point, nullptr, BuildingType::BT_Farm);    // a new farm
//
// The dump shows "Title", "CurLevel", "NextLevel", "Grid/<n>" rows, "UpgradeButton/time" and
// "ImmediateButton/Price/GoldCoin". The screen redraws only from the hub's hooks.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "rules/hero/EffectValueData.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/NationTable.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace town {

class CommonConditionIcon;

class BuildingUpgradeUI : public ui::PopupController {
 public:
  enum class eNationUpgradeType { Upgrade = 0, UpgradeImmediate = 1, BuyRes = 2 };

  // The civilization or nation choice: opens the chooser and calls back with the choice
  // (town::OpenNationChoice in the running client); unset, the popup opens by type alone.
  static inline std::function<void(ui::PopupType, std::function<void(nDataTables::NationType)>)>
      openNationChoice;

  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> CurLevelLabel{this, "CurLevel"};
  widgets::Part<widgets::UILabel> NextLevelLabel{this, "NextLevel"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<engine::Object> Grid{this, "Grid"};
  widgets::Part<engine::Object> OpenInfoText{this, "OpenInfo/Text"};
  widgets::Part<widgets::UILabel> OpenInfoTextLabel{this, "OpenInfo/Text/Label"};
  widgets::Part<engine::Object> OpenInfoIcon{this, "OpenInfo/Icon"};
  widgets::Part<widgets::UIButton> OpenInfoButton{this, "OpenInfo/Icon/Button"};
  widgets::Part<widgets::UISprite> OpenInfoBuilding{this, "OpenInfo/Icon/Button/Building"};
  widgets::Part<widgets::UISprite> OpenInfoSkill{this, "OpenInfo/Icon/Button/Skill"};
  widgets::Part<widgets::UISprite> OpenInfoUnit{this, "OpenInfo/Icon/Button/Unit"};
  widgets::Part<widgets::UILabel> OpenInfoName{this, "OpenInfo/Icon/Name"};
  widgets::Part<widgets::UILabel> OpenInfoCount{this, "OpenInfo/Icon/Count"};
  widgets::Part<engine::Object> OpenInfoArrows{this, "OpenInfo/Icon/Arrows"};
  widgets::Part<widgets::UIButton> LeftButton{this, "OpenInfo/Icon/Arrows/Left"};
  widgets::Part<widgets::UIButton> RightButton{this, "OpenInfo/Icon/Arrows/Right"};
  widgets::Part<widgets::UIButton> UpgradeButton{this, "UpgradeButton"};
  widgets::Part<widgets::UILabel> UpgradeLabel{this, "UpgradeButton/Label"};
  widgets::Part<widgets::UILabel> UpgradeTime{this, "UpgradeButton/time"};
  widgets::Part<widgets::UIButton> ImmediateButton{this, "ImmediateButton"};
  widgets::Part<widgets::UILabel> ImmediateLabel{this, "ImmediateButton/Label"};
  widgets::Part<engine::Object> FreeObj{this, "ImmediateButton/Free"};
  widgets::Part<engine::Object> PriceObj{this, "ImmediateButton/Price"};
  widgets::Part<widgets::UILabel> GoldLabel{this, "ImmediateButton/Price/GoldCoin"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  engine::WeakHandle<engine::Object> curBuildPoint;
  int32_t curBuildPointIdx = -1;
  packet_client2continent::BuildingObj curBuildingObjData;
  const nDataTables::cBuild_Buildings* nextBuild_BuildingData = nullptr;
  std::vector<const nDataTables::cBuildnextLevelInfo_Buildings*> nextOpenInfoList;
  int nextOpenInfoIdx = 0;
  bool bConstruction = false;
  std::map<uint16_t, engine::WeakHandle<engine::Object>> updateBuildConditionIconDic;
  nDataTables::SelectNationType selectNationType = nDataTables::SelectNationType::SNT_NotSelect;
  nDataTables::NationType selectWannabeNation{};
  const nDataTables::cBuildingDisplay_Data* displayData = nullptr;
  rules::EffectValueData foodReduceEffect, woodReduceEffect, stoneReduceEffect, ironReduceEffect,
      timeReduceEffect;

  void SetData(int32_t buildPos, engine::Object* buildPoint,
               const packet_client2continent::BuildingObj* buildingObjData,
               nDataTables::BuildingType buildingType);

  std::vector<packet_client2continent::Resource> GetNeedResList() const;
  std::vector<packet_client2continent::Resource> GetScarceResources() const;
  double GetWorkSeconds() const;
  // The work seconds rounded down, bounded where the work never ends.
  int64_t GetWholeWorkSeconds() const;
  // None when the build has no gold price (effects keep it from ever ending).
  std::optional<int64_t> GetNeedGoldCoin() const;

  void SelectOpenInfoBtn();
  void SelectLeftOpenInfoBtn() { SetBuildingNextLevelInfo(nextOpenInfoIdx - 1); }
  void SelectRightOpenInfoBtn() { SetBuildingNextLevelInfo(nextOpenInfoIdx + 1); }
  void OnClickCloseAllButton();
  void OnClickBackButton() override { OnClickCloseAllButton(); }
  // The button handlers: the beginner-shield check, then the action.
  void OnClickUpgradeButton();
  void OnClickImmediateButton();
  void SelectUpgradeBtn();
  void SelectUpgradeImmediateBtn();

  bool CheckBuildingTree() const;
  bool CheckTechnologyTree() const;
  bool CheckItemTree() const;
  bool CheckResourcesTree() const;

  // The hooks, through the observer on the popup's object.
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer);
  void RefreshConditionAndButtons();
  void RefreshButtons();
  void RefreshEffects();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void InitUI();
  void SetEffectValue();
  void SetBuildingInfo();
  void SetBuildingNextLevelInfo(int idx);
  void SetCondition();
  void SetUpgradeBtn();
  void SetImmediateBtn();
  void SelectAlertNewbieShield(std::function<void()> callback);
  void OpenBuyResPopup();
  void OpenCivilizationPopup(eNationUpgradeType kind);
  // The choice needs nothing of the screen, which the purchase closes before it goes on.
  static void OpenCivilizationPopup(nDataTables::SelectNationType select, eNationUpgradeType kind,
                                    engine::WeakHandle<BuildingUpgradeUI> screen);
  void SendImmediate();
  void ImmediateFinalStep();
  void RemovePreview();
  CommonConditionIcon* AddRow();
  int rowCount_ = 0;
};

class BuildingUpgradeObserver : public core::GameNotification {
 public:
  void OnFinishHammerTimer(const packet_client2continent::HammerObj& hammer,
                           const packet_client2continent::BuildingObj& building,
                           bool demolish) override;
  void OnExtendPeriodHammer() override;
  void OnStartResearchTownTechTimer(const packet_client2continent::BuildingObj& b) override;
  void OnCollectedTownTech(const packet_client2continent::BuildingObj& b) override;
  void OnUpdateWalletInfo() override;
  void OnChangeBuffInfo() override;
  void OnChangeEffect() override;

 private:
  BuildingUpgradeUI* Screen() const { return GetObject().GetComponent<BuildingUpgradeUI>(); }
};

}  // namespace town
