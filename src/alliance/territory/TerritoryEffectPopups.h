// What a fortress or a wonder spreads over its territory: one row per effect, with its icon,
// name and its value over the area of a town, marked while the building works. The fortress
// shows every effect type (an enemy value before an ally one, 0 without either); the wonder
// every ally and then every enemy effect of its level. Both follow the viewport's record of
// the same building.
//
//   OpenQueued(PopupType::AllianceTerritoryFortressEffectInfo, {std::any(fortressShort)});
//
// Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "protocol/FieldObjectRecords.h"
#include "tables/enums/BuffEnums.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace alliance {

class AllianceTerritoryFortressEffectInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> effectIconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> effectTitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> effectExplainLabel{this, "Explain"};
  widgets::Part<widgets::UISprite> listSprite{this, "Background"};
  widgets::Part<widgets::UISprite> active{this, "Active"};

  void SetInfo(const nDataTables::cAllianceTerritory_EffectAttribute& row, float valuePerTile,
               bool isActive);
};

class AllianceTerritoryWonderEffectInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> effectIconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> effectTitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> effectExplainLabel{this, "Explain"};
  widgets::Part<widgets::UISprite> active{this, "Active"};

  void SetInfo(nDataTables::EffectTypeID type, float valuePerTile, bool isActive);
};

class AllianceTerritoryFortressEffectInfoPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::shared_ptr<packet_client2continent::FieldAllianceFortressShortInfo>
      fieldAllianceFortressShortInfo;

  void SetInfo(const packet_client2continent::FieldAllianceFortressShortInfo& info);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnFieldViewport();

 protected:
  void Awake() override;
};

class AllianceTerritoryWonderEffectInfoPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  std::shared_ptr<packet_client2continent::FieldAllianceWonderShortInfo>
      fieldAllianceWonderShortInfo;

  void SetInfo(const packet_client2continent::FieldAllianceWonderShortInfo& info);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void OnFieldViewport();

 protected:
  void Awake() override;
};

// The value per tile a fortress of `level` shows for `type`: the enemy row's, else the ally
// row's, else 0.
float TerritoryFortressEffectValue(
    const std::vector<nDataTables::cAllianceTerritory_AllyEffect>& ally,
    const std::vector<nDataTables::cAllianceTerritory_EnemyEffect>& enemy, int32_t level,
    nDataTables::EffectTypeID type);

void RegisterTerritoryEffectPopups();

}  // namespace alliance
