// One unit type of a scout report's troop grid: its icon and name, and the count text the report
// has already formatted (exact or approximate, as the scout level allows), or no count.
//
//   row->SetInfo(UnitType::UT_Archer, "~1,200");   // with a count
//   row->SetInfo(UnitType::UT_Archer);             // name only: the count text is hidden
//
// A unit type without a UnitDisplay row leaves the name and icon as they were.
#pragma once

#include <string>

#include "tables/enums/UnitEnums.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace social {

class MailDetailScoutList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> unitNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<widgets::UISprite> unitIcon{this, "Icon"};

  void SetInfo(nDataTables::UnitType _UnitType, const std::string& _Count);
  void SetInfo(nDataTables::UnitType _UnitType);

 private:
  void SetUnit(nDataTables::UnitType type);
};

}  // namespace social
