/*
 * Fills a popup with a table of one row per level, for a building kind or for a technology. Both
 * SetData overloads run the same way: NewRow finds or makes a row and zeroes the column cursor
 * LastRatioPositionX, then PlaceCell sets the cells side by side and moves the cursor on. The
 * headings come last, after the cursor is zeroed by hand, because column widths are taken from the
 * first row's background. A separate compact view shows one level and shifts its labels to suit
 * the number of values.
 */
#include "town/buildings/DetailInfoPopup.h"

#include <cmath>

#include "rules/device/DeviceSettings.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/DetailDisplayPopupTable.h"
#include "tables/groups/TechnologyTable.h"
#include "text/QorLocal.h"
#include "town/TownWidgets.h"
#include "town/buildings/BuildingAbility.h"
#include "widgets/Label.h"
#include "widgets/ScreenDump.h"

namespace town {

namespace {
using nDataTables::BuildingType;
}

void DetailInfoPopup::Awake() {
  PopupController::Awake();
  // A grid the template does not arrange itself stacks the level rows downwards.
  if (GridRoot.Synthesized()) {
    GridRoot->arrangement = widgets::Arrangement::Vertical;
    GridRoot->cellWidth = kDefaultRowWidth;
    // The same height FillBuildingLevel gives a row whose label wraps to two lines.
    GridRoot->cellHeight = 64;
    // Without a template of its own the popup is the variant of the game's language.
    isArabUI = rules::GameUtils::CheckIsArabUI();
  }
}

void DetailInfoPopup::LayOut() {
  GridRoot->Reposition();
  // The template's outer table, when it has one, holds the headings above the rows.
  if (auto* table = GridRoot->GetObject().GetComponentInParent<widgets::UITable>())
    table->Reposition();
}

int DetailInfoPopup::BackgroundWidth() const {
  return Sprite_GridBackground ? Sprite_GridBackground->Width() : kDefaultRowWidth;
}

// Works from the running cursor, so cells must be placed in column order and the cursor zeroed
// before each row. With a 1000 wide background and ratios 20 and 30, the first cell is centred at
// 100 and the second at 200 + 150 = 350, leaving the cursor at 500. Right to left, the same
// centres are -100 and -350.
void DetailInfoPopup::PlaceCell(widgets::UILabel& label, const std::string& text, float ratio) {
  label.GetObject().SetLocalScale({0.5f, 0.5f, 0.5f});
  const float w = static_cast<float>(BackgroundWidth());
  const float p = ratio / 100.0f * w * DirectionValue();
  label.GetObject().SetLocalPosition({p * 0.5f + LastRatioPositionX, 0, 0});
  // The label is drawn at half scale, so its own width is doubled to fill the column, less 10 for
  // a gap: a ratio of 20 over 1000 gives 390, which shows as 195.
  label.SetWidth(static_cast<int>(ratio / 100.0f * w * 2.0f - 10.0f));
  LastRatioPositionX += p;
  label.SetText(text);
}

// Rows are named by level and found again on a refill, so filling twice reuses them instead of
// adding more. A background that the template supplies keeps its width; one made here gets the
// default.
engine::Object* DetailInfoPopup::NewRow(int level) {
  engine::Object* row = widgets::FindOrCreatePath(GridRoot->GetObject(), std::to_string(level));
  row->SetActive(true);
  auto* background = row->GetComponent<widgets::UISprite>();
  if (!background) {
    background = row->AddComponent<widgets::UISprite>();
    background->SetWidth(kDefaultRowWidth);
  }
  // Only the first row ever made sets this, so all the columns share one width.
  if (!Sprite_GridBackground) Sprite_GridBackground = background;
  widgets::ShowSizeOnDump(*row);
  ValuePool = row;
  LastRatioPositionX = 0;
  return row;
}

widgets::UILabel* DetailInfoPopup::NewLabel(engine::Object& parent, int column) {
  const std::string name = std::to_string(column);
  // This must be read before the label is ensured, since afterwards the path exists in either case
  // and a template's label would be restyled.
  const bool made = !widgets::FindByPath(parent, name);
  auto* label = EnsureComponentAt<widgets::UILabel>(parent, name);
  if (made) {
    // Cells of their own making wrap within their column and grow a line at a time; shown at
    // half scale, like the template's.
    label->SetFontSize(42);
    label->SetOverflow(widgets::Overflow::ResizeHeight);
    widgets::ShowPlaceOnDump(label->GetObject(), parent);
  }
  label->GetObject().SetActive(true);
  return label;
}

void DetailInfoPopup::SetData(const packet_client2continent::BuildingObj& obj) {
  curBuildingObjData = obj;
  const auto table = datatables::BuildingTable();
  const auto type = static_cast<BuildingType>(obj.Type);
  int levels = 0;
  // The type's rows are counted and their level numbers are not read, so the loop below takes
  // levels to run from 1 to this count without gaps.
  for (const auto& row : table->Build_Buildings) levels += row.BuildingType == type;
  curDisplayData = table->GetBuildingDisplayData(type);
  if (curDisplayData) {
    Label_Name->SetText(
        text::QorLocal::Format("String_Name_Building", curDisplayData->Building_Name));
    Label_Explain->SetText(
        text::QorLocal::Format("String_Explain_Building", curDisplayData->Building_Explane1));
  }
  // FillBuildingLevel serves both passes: while this is set it writes values into ValuePool,
  // otherwise headings into TitleRoot.
  isValue = true;
  for (int level = 1; level <= levels; ++level) {
    NewRow(level);
    FillBuildingLevel(level);
  }
  isValue = false;
  LastRatioPositionX = 0;
  // The last level is passed only for its number of cells; the heading pass ignores the values in
  // them.
  FillBuildingLevel(levels);
  LayOut();
}

void DetailInfoPopup::FillBuildingLevel(int level) {
  const auto type = static_cast<BuildingType>(curBuildingObjData.Type);
  const auto nation = curDisplayData ? curDisplayData->NationType : nDataTables::NationType{};
  const auto cells = AbilityColumns(type, level, nation);
  if (!cells) return;
  const auto descs = AbilityDescriptions(type, nation);
  for (std::size_t n = 0; n < cells->size(); ++n) {
    // Cells and descriptions are paired by position. A cell beyond the last description gets ratio
    // 0 and so does not move the cursor.
    const auto* desc = n < descs.size() ? descs[n] : nullptr;
    const float ratio = desc ? desc->TapRatio : 0.0f;
    if (!isValue) {
      PlaceCell(*NewLabel(*TitleRoot, static_cast<int>(n)), AbilityTitleText(desc), ratio);
      continue;
    }
    widgets::UILabel* label = NewLabel(*ValuePool, static_cast<int>(n));
    PlaceCell(*label, AbilityValueText(desc, (*cells)[n]), ratio);
    // The row grows with a label that wraps to two or more lines.
    if (auto* bg = ValuePool->GetComponent<widgets::UISprite>()) {
      // A label height of 84 gives a row of 64, 126 gives 90 and 168 gives 132; a lower label
      // leaves the row's height alone.
      const int h = label->Height();
      if (h == 84)
        bg->SetHeight(64);
      else if (h >= 126)
        bg->SetHeight(h - 36);
    }
  }
}

void DetailInfoPopup::SetData(const nDataTables::cTechnology_Attribute& attribute) {
  const auto techs = datatables::TechnologyTable();
  const auto rows = techs->GetTechnologyDataList(&attribute);
  std::vector<const nDataTables::cDetailDisplayPopupAttribute*> descs;
  for (const auto& row : datatables::DetailDisplayPopupTable()->DetailDisplayPopupAttribute) {
    if (row.DetailDisplayPopup == attribute.DetailDisplayPopupDisplay) descs.push_back(&row);
  }
  const std::string name =
      text::QorLocal::Format("String_Name_Technology", attribute.TechNameStringKey);
  Label_Name->SetText(name);
  // The columns are fixed as level, effect and power, and take their widths from the first three
  // matching descriptions in table order.
  auto ratioOf = [&](std::size_t i) { return i < descs.size() ? descs[i]->TapRatio : 0.0f; };
  int i = 0;
  for (const auto& row : rows) {
    // Rows are named by their place in the list, while the first cell shows the level stored in
    // the table.
    engine::Object* r = NewRow(++i);
    PlaceCell(*NewLabel(*r, 0), std::to_string(row.TechnologyLevel), ratioOf(0));
    std::string value;
    switch (attribute.DetailDisplayPopupDisplay) {
      case nDataTables::DetailDisplayPopup::DDP_Academy_EffectValueInfo: {
        const auto* effect = rules::GameUtils::GetEffect_Attribute(row.EffectTypeID);
        value = rules::GameUtils::GetEffectValueString(
            effect ? effect->EffectDisplayType : nDataTables::EffectDisplayType{},
            row.IncreaseTechEffectValue);
        break;
      }
      case nDataTables::DetailDisplayPopup::DDP_Academy_EffectExplainInfo:
        value = text::QorLocal::Format("String_UI_Academy", 50010, name);
        break;
      default:
        break;
    }
    PlaceCell(*NewLabel(*r, 1), value, ratioOf(1));
    PlaceCell(*NewLabel(*r, 2), std::to_string(row.Power), ratioOf(2));
  }
  LastRatioPositionX = 0;
  for (std::size_t n = 0; n < descs.size(); ++n) {
    PlaceCell(*NewLabel(*TitleRoot, static_cast<int>(n)),
              text::QorLocal::Format("String_Explain_DetailDisplayInfo",
                                     descs[n]->BuildingAbility_Info_Key),
              descs[n]->TapRatio);
  }
  GridRoot->Reposition();
}

// One class serves both popup types, so both are closed and the popup need not know which one it
// was opened as.
void DetailInfoPopup::OnClickBackButton() {
  auto* ui = ui::UIManager::instance();
  ui->ClosePopup(ui::PopupType::BuildingDetailInfo);
  ui->ClosePopup(ui::PopupType::EffectDetailInfo);
}

// Expects the level first and then three values; a zero in either of the last two hides its label.
// For {3, 120, 40, 0} attributeCount ends at 3, and the labels go to x -225, -16 and 182.
void BuildingDetailInfoList::InitInfo(const std::array<int, 4>& values) {
  lbLv->SetText(std::to_string(values[0]));
  lbValue1->SetText(std::to_string(values[1]));
  attributeCount = 2;
  lbValue2->GetObject().SetActive(values[2] != 0);
  if (values[2] != 0) {
    lbValue2->SetText(std::to_string(values[2]));
    attributeCount = 3;
  }
  lbValue3->GetObject().SetActive(values[3] != 0);
  if (values[3] != 0) {
    lbValue3->SetText(std::to_string(values[3]));
    attributeCount = 4;
  }
  // One line of x positions for each attributeCount from 2 to 4, hence the index less 2. The zeros
  // belong to labels that are hidden in that layout.
  static constexpr float kX[3][4] = {{-118, 106, 0, 0}, {-225, -16, 182, 0}, {-229, -104, 44, 182}};
  const float* x = kX[attributeCount - 2];
  widgets::UILabel* labels[] = {lbLv.Get(), lbValue1.Get(), lbValue2.Get(), lbValue3.Get()};
  for (int i = 0; i < 4; ++i) {
    engine::Object& o = labels[i]->GetObject();
    const engine::Vec3 p = o.LocalPosition();
    o.SetLocalPosition({x[i], p.y, p.z});
  }
}

}  // namespace town
