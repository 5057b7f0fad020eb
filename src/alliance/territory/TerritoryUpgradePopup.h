// What an alliance fortress or the depot needs for its next level: one row per need (a
// fortress level, each resource from the alliance's common wallet, bricks), each met or
// lacking, a lacking resource offering the trading post; the upgrade is sent only when every
// need is met.
//
//   auto* up =
//   ui->MakePopup<AllianceTerritoryUpgradePopup>(ui::PopupType::AllianceTerritoryUpgrade);
//   up->SetInfo(fortressRecord);
//
// No screen opens it yet (the territory rows keep their upgrade button hidden). Filled once;
// the rows do not follow later wallet changes. Main thread only.
#pragma once

#include <vector>

#include "protocol/AllianceRecords.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceTerritoryUpgradeList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> needValueLabel{this, "NeedValue"};
  widgets::Part<widgets::UISprite> needBuildingIconSprite{this, "BuildingIcon"};
  widgets::Part<widgets::UISprite> needResourceIconSprite{this, "ResourceIcon"};
  widgets::Part<widgets::UISprite> checkSprite{this, "Check"};
  widgets::Part<engine::Object> contributionButton{this, "ContributionButton"};
  bool check = false;

  void SetListForFortress(nDataTables::FieldObjType kind, int level);
  void SetListForResource(nDataTables::FieldObjType kind, int level,
                          nDataTables::StackableType resource);
  void SetListForBrick(nDataTables::FieldObjType kind, int level);
  bool GetCheck() const { return check; }
  void OnContribution();

 protected:
  void Awake() override;
};

class AllianceTerritoryUpgradePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> upgradedBuildingInfoLabel{this, "UpgradedBuildingInfo"};
  widgets::Part<widgets::UILabel> upgradeEffectLabel{this, "UpgradeEffect"};
  widgets::Part<widgets::UISprite> territoryIconSprite{this, "TerritoryIcon"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  std::vector<AllianceTerritoryUpgradeList*> allianceTerritoryUpgradeListList;

  void SetInfo(const packet_client2continent::AllianceFortressInfo& fortress);
  void SetInfo(const packet_client2continent::AllianceDepotInfo& depot);
  void AddListForFortress(nDataTables::FieldObjType kind, int level);
  void AddListForResource(nDataTables::FieldObjType kind, int level,
                          nDataTables::StackableType resource);
  void AddListForBrick(nDataTables::FieldObjType kind, int level);
  void OnUpdate();
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  AllianceTerritoryUpgradeList* NextRow();
  void AddNeedRows(nDataTables::FieldObjType kind, int target);
};

void RegisterTerritoryUpgradePopup();

}  // namespace alliance
