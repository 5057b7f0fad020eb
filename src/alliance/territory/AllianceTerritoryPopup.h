// The alliance's territory screen: one tab per kind of alliance building (fortresses, farms, the
// depot, the monster gate) and one row per building slot of the chosen tab, with its name, level
// and state and either the coordinate link or the build button. Fortress rows also open the
// start conditions and the rename popup.
//
//   hub->ReqGetAllianceFieldObjInfoForPopup(cell);   // the overview, then this screen on `cell`
//
// The screen reads only the stored overview reply; each reply rebuilds the current tab, and a
// row whose state has run out asks for one fresh overview until the reply lands. Main thread
// only.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace widgets {
class UIScrollView;
}

namespace alliance {

class AllianceTerritoryList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> territoryName{this, "Name"};
  widgets::Part<widgets::UILabel> territoryLV{this, "Level"};
  widgets::Part<widgets::UILabel> territoryState{this, "State"};
  widgets::Part<widgets::UILabel> remainReousrceLabel{this, "Remain"};
  widgets::Part<widgets::UILabel> buildingLabel{this, "BuildingButton/Label"};
  widgets::Part<widgets::UISprite> territoryIcon{this, "Icon"};
  widgets::Part<widgets::UIButton> buildingButton{this, "BuildingButton"};
  widgets::Part<engine::Object> questionButton{this, "QuestionButton"};
  widgets::Part<engine::Object> upgradeButton{this, "UpgradeButton"};
  widgets::Part<engine::Object> changeNameButton{this, "ChangeNameButton"};
  widgets::Part<engine::Object> search{this, "BuildingButton/Search"};

  widgets::Color achieveColor{0.4f, 0.8f, 0.2f, 1};
  widgets::Color lackColor{0.8f, 0.1f, 0.1f, 1};
  widgets::Color idleColor = widgets::Color::White();

  std::optional<packet_client2continent::AllianceMonsterInfo> allianceMonsterInfo;
  std::optional<packet_client2continent::AllianceFortressInfo> allianceFortressInfo;
  std::optional<packet_client2continent::AllianceFarmInfo> allianceFarmInfo;
  std::optional<packet_client2continent::AllianceDepotInfo> allianceDepotInfo;
  std::vector<int32_t> pos;
  nDataTables::StackableType stackableType = nDataTables::StackableType::ST_None;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  int32_t lv = 0;
  std::string buildingName, iconName;
  rules::AllianceBuildingStateType allianceBuildingStateType =
      rules::AllianceBuildingStateType::Incomplete;
  int64_t currentStateEndTick = 0;
  bool checkNetwork = false;
  uint16_t type = 0;
  nDataTables::AllianceMonsterStateType monsterStateType{};

  void SetInfo(const packet_client2continent::AllianceFortressInfo& info);
  void SetInfo(const packet_client2continent::AllianceFarmInfo& info,
               nDataTables::StackableType resource);
  void SetInfo(const packet_client2continent::AllianceMonsterInfo& info);
  void SetInfo(const packet_client2continent::AllianceDepotInfo& info);
  void SetNoti(nDataTables::FieldObjCategoryType category, nDataTables::FieldObjType kind,
               nDataTables::StackableType resource);
  void SetPopup();
  void SetState();
  void SetPos();
  void UpdateFarmRemainResourceLabel();

  void OnMove();
  void OnBuilding();
  void OnQuestion();
  void OnChangeName();
  void OnUpgradePopup();
  void OnGetAllianceFieldObjInfo() { checkNetwork = false; }

  // What the build button does in the state last shown (nothing while disabled).
  enum class BuildingAction { None, Move, Build };
  BuildingAction buildingAction = BuildingAction::None;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnMoveOrBuild();
  void FillSingleKind(nDataTables::FieldObjType kind, nDataTables::FieldObjCategoryType category);
  void SetLinkColor(const widgets::Color& c);
  void KeepCommon(const std::optional<std::vector<int32_t>>& recordPos, int32_t level,
                  int64_t endTick);
};

class AllianceTerritoryPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> fortressGrid{this, "Scroll/FortressGrid"};
  widgets::Part<engine::Object> farmGrid{this, "Scroll/FarmGrid"};
  widgets::Part<engine::Object> depotGrid{this, "Scroll/DepotGrid"};
  widgets::Part<engine::Object> monsterGrid{this, "Scroll/MonsterGrid"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIScrollView> contentScrollView{this, "Scroll"};
  widgets::Part<widgets::UIToggle> fortressToggle{this, "Tabs/FOCT_AllianceFortress"};
  widgets::Part<widgets::UIToggle> farmToggle{this, "Tabs/FOCT_AllianceFarm"};
  widgets::Part<widgets::UIToggle> depotToggle{this, "Tabs/FOCT_AllianceDepot"};
  widgets::Part<widgets::UIToggle> monsterToggle{this, "Tabs/FOCT_AllianceMonster"};

  std::optional<std::vector<int32_t>> buildingCoordinate;
  std::vector<AllianceTerritoryList*> fortressListList;
  std::vector<AllianceTerritoryList*> farmListList;
  AllianceTerritoryList* depotList = nullptr;
  nDataTables::FieldObjCategoryType fieldObjCategoryType =
      nDataTables::FieldObjCategoryType::FOCT_AllianceFortress;

  void Init();
  void SetType(nDataTables::FieldObjCategoryType type) { fieldObjCategoryType = type; }
  void SetPopup();
  void SetNoti();
  void OnChangeTab(widgets::UIToggle* toggle);
  void OnGetAllianceFieldObjInfo();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  // The hub's opener hands over the cell where a new building is placed first.
  void SetQueuedArgs(const std::vector<std::any>& args) override;

  // The open screen, or null.
  static AllianceTerritoryPopup* Current();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetFortressTab();
  void SetFarmTab();
  void SetDepotTab();
  void SetMonsterTab();
};

// The alliance's field buildings as the last overview reply left them; null before one.
const packet_client2continent::AllianceFieldObjInfo* TerritoryOverview();

void RegisterAllianceTerritoryPopup();

}  // namespace alliance
