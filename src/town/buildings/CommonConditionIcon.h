// One requirement row of the upgrade and research screens: a busy work slot, a building at a
// level, a resource amount, a learned technology or an item count. It checks its condition when
// filled, offers what helps meet it (go to the building, a shop, finish now, collect) and
// follows the hub's countdowns, wallet and inventory while it lives.
//
//   auto* row = town::CommonConditionIcon::Create(*grid, "1");
//   row->SetData(nDataTables::BuildingType::BT_Gate, 3);    // "Title", "Explain", "Button"
//
// The owner destroys its rows when it rebuilds the grid; a work-slot row never turns met by
// itself.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace town {

class CommonConditionIcon : public widgets::View {
 public:
  enum class eType { None = 0, Building, Hammer, Resource, Item, TownTech, GreatmanResearch };

  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<engine::Object> UnCheckObj{this, "UnCheck"};
  widgets::Part<engine::Object> CheckObj{this, "Check"};
  widgets::Part<widgets::UIButton> btn{this, "Button"};
  widgets::Part<widgets::UISprite> btnSprite{this, "Button/Sprite"};

  eType ConditionType = eType::None;
  packet_client2continent::HammerObj ConditionHammer;
  std::string ConditionBuildingName;
  int ConditionBuildingLevel = 0;
  nDataTables::StackableType ConditionStackableType{};
  std::vector<packet_client2continent::Resource> ConditionNeedResList;
  nDataTables::TechnologyType ConditionTechType{};
  int ConditionTechLevel = 0;
  std::string ConditionTechName;
  bool bCorrect = false;
  int itemCount = 0;
  nDataTables::ItemType itemType{};

  // A row made under `grid` from the row template, with its observer.
  static CommonConditionIcon* Create(engine::Object& grid, const std::string& name);

  void SetData(const packet_client2continent::HammerObj& hammer);
  void SetData(nDataTables::BuildingType type, int level);
  void SetData(nDataTables::StackableType type,
               const std::vector<packet_client2continent::Resource>& needResList);
  void SetData(nDataTables::TechnologyType type, int level);
  void SetData(nDataTables::ItemType type, int count);
  void UpdateCorrect(bool correct);
  void SetButton(std::function<void()> onClick);

  // Hooks, through the observer on the row's object.
  void OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t remain);
  void OnUpdateResearchTownTechTimer(int64_t remain);
  void OnTechChanged();
  void OnChangeInvenItem();
  void OnUpdateWalletInfo();

  // The go-to of a building row, also used by the town's other openers.
  static void MoveToBuildPoint(int32_t pos, nDataTables::BuildingType type);

 private:
  void Title(int key, const std::string& a, int b);
  void Unmet(const std::string& name, int level);
  void Explain(int key);
};

class CommonConditionIconObserver : public core::GameNotification {
 public:
  void OnUpdateHammerTimer(const packet_client2continent::HammerObj& hammer, int64_t last,
                           int64_t total, int64_t remain, float progress) override;
  void OnUpdateResearchTownTechTimer(const packet_client2continent::BuildingObj& building,
                                     int64_t remain, float progress) override;
  void OnFinishResearchTownTechTimer(const packet_client2continent::BuildingObj& b) override;
  void OnCollectedTownTech(const packet_client2continent::BuildingObj& b) override;
  void OnChangeInvenItem() override;
  void OnUpdateWalletInfo() override;

 private:
  CommonConditionIcon* Row() const { return GetObject().GetComponent<CommonConditionIcon>(); }
};

}  // namespace town
