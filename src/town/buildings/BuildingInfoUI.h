// The information screen of one building (PopupType::BuildingInfo): name, picture,
// explanation, how many of its kind stand against the limit, the abilities of a level the
// player browses, one function button chosen from the building's state (cancel its work or
// demolish it) and the level table.
//
//   auto* info = ui->MakePopup<town::BuildingInfoUI>(ui::PopupType::BuildingInfo, true);
//   info->SetData(point, building, levelRow);   // rows "Table/<n>/Title", "Table/<n>/Value"
//
// The screen closes every popup when a work slot starts a task (the demolish it asked for).
#pragma once

#include <functional>

#include "core/GameNotification.h"
#include "engine/Math.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/BuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

class BuildingInfoIcon : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> valueLabel{this, "Value"};
  void SetData(const std::string& title, const std::string& value1);
};

class BuildingInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UISprite> BuildingSprite{this, "Picture"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> LevelLabel{this, "Level"};
  widgets::Part<widgets::UIButton> FuncButton{this, "FuncButton"};
  widgets::Part<widgets::UILabel> FuncLabel{this, "FuncButton/Label"};
  widgets::Part<widgets::UILabel> CountLabel{this, "Count"};
  widgets::Part<widgets::UITable> m_Table{this, "Table"};
  widgets::Part<widgets::UIButton> LeftButton{this, "LeftButton"};
  widgets::Part<widgets::UIButton> RightButton{this, "RightButton"};
  widgets::Part<widgets::UIButton> DetailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  packet_client2continent::BuildingObj curBuildingObjData;
  const nDataTables::cBuild_Buildings* curBuild_BuildingData = nullptr;
  const nDataTables::cBuildingDisplay_Data* curBuildingDisplayData = nullptr;
  int buildingLevel = 1;
  engine::WeakHandle<engine::Object> curBuildPoint;
  engine::Vec3 OriginCamPos;
  float OriginCamZoom = 0;
  // The handler the function button runs (its name, for the dump and tests).
  std::string funcHandler;

  void SetData(engine::Object* buildPoint, const packet_client2continent::BuildingObj& building,
               const nDataTables::cBuild_Buildings* build_BuildingData);
  void SetCurrentLevelDetailInfo(int level);
  void SelectLeftBtn() { SetCurrentLevelDetailInfo(buildingLevel - 1); }
  void SelectRightBtn() { SetCurrentLevelDetailInfo(buildingLevel + 1); }
  void SelectDetailBtn();
  void SelectDemolishBuildingBtn();
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetBuildingInfo();
  void SetFuncBtn();
  void OpenCancel(int title, int text, int ok, std::function<void()> send);
  bool savedCamera_ = false;
};

class BuildingInfoObserver : public core::GameNotification {
 public:
  void OnStartHammerTimer(const packet_client2continent::HammerObj& hammer) override;
};

}  // namespace town
