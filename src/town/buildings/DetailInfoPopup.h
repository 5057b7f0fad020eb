// The level table of a building kind (PopupType::BuildingDetailInfo) or of a technology
// (PopupType::EffectDetailInfo): one heading row and one row per level, each cell placed in
// its column by the column's width ratio over the first row's background width.
//
//   auto* p = ui->MakePopup<town::DetailInfoPopup>(ui::PopupType::BuildingDetailInfo);
//   p->SetData(building);          // rows "Grid/<level>/<column>", headings "Title/<column>"
//
// The right-to-left variant (isArabUI) runs the columns from right to left.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "protocol/CoreRecords.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace nDataTables {
struct cTechnology_Attribute;
struct cBuildingDisplay_Data;
}  // namespace nDataTables

namespace town {

class DetailInfoPopup : public ui::PopupController {
 public:
  // The row width used when no template gives the row background one.
  static constexpr int kDefaultRowWidth = 1000;

  widgets::Part<widgets::UILabel> Label_Name{this, "Label_Name"};
  widgets::Part<widgets::UILabel> Label_Explain{this, "Label_Explain"};
  widgets::Part<engine::Object> TitleRoot{this, "Title"};
  widgets::Part<widgets::UIGrid> GridRoot{this, "Grid"};

  bool isArabUI = false;
  engine::Object* ValuePool = nullptr;  // the level row being filled
  widgets::UISprite* Sprite_GridBackground = nullptr;
  float LastRatioPositionX = 0;
  bool isValue = false;
  packet_client2continent::BuildingObj curBuildingObjData;
  const nDataTables::cBuildingDisplay_Data* curDisplayData = nullptr;

  float DirectionValue() const { return isArabUI ? -1.0f : 1.0f; }
  void SetData(const packet_client2continent::BuildingObj& obj);
  void SetData(const nDataTables::cTechnology_Attribute& attribute);
  // Places one cell of a column whose width is `ratio` percent of the row.
  void PlaceCell(widgets::UILabel& label, const std::string& text, float ratio);
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  engine::Object* NewRow(int level);
  void LayOut();
  widgets::UILabel* NewLabel(engine::Object& parent, int column);
  void FillBuildingLevel(int level);
  int BackgroundWidth() const;
};

// A compact level row with up to three values; the labels move to fit how many are shown.
class BuildingDetailInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbLv{this, "Lv"};
  widgets::Part<widgets::UILabel> lbValue1{this, "Value1"};
  widgets::Part<widgets::UILabel> lbValue2{this, "Value2"};
  widgets::Part<widgets::UILabel> lbValue3{this, "Value3"};
  int attributeCount = 0;
  void InitInfo(const std::array<int, 4>& values);
};

}  // namespace town
