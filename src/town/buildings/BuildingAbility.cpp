/*
 * Reads a building kind's level sheet through its record descriptor, so a single routine serves
 * sheets of different row types. SheetOf picks the sheet and reduces it to an untyped SheetView;
 * AbilityColumns finds the row for a level in it and turns the fields into cells. The text
 * functions then join a cell with its description row. Cells and descriptions are paired by
 * position alone, so whatever adds or drops a cell shifts the titles of those behind it. Views and
 * descriptions point into the loaded table and own nothing.
 */
#include "town/buildings/BuildingAbility.h"

#include <cstring>
#include <string_view>

#include "base/Format.h"
#include "base/Record.h"
#include "text/QorLocal.h"

namespace town {

namespace {

using nDataTables::BuildingType;
using nDataTables::NationType;

// One level sheet seen through its descriptor.
struct SheetView {
  const base::RecordDesc* desc = nullptr;
  // Row i begins at rows + i * stride. The row type is lost here, so fields may be read only
  // through desc, which must belong to the same type.
  const char* rows = nullptr;
  std::size_t count = 0, stride = 0;
  // Null when the sheet has no text column; a field called LocalTable is then read as a plain
  // number.
  const char* textSheet = nullptr;  // the sheet of its LocalTable column
  // When set, the level alone does not pick the row: the nation must match as well.
  bool matchNation = false;
};

// Works for row types that carry a static kClientRecordDesc. The view borrows the vector's
// storage, so it holds only as long as the vector is neither changed nor freed. An empty vector
// gives count 0, and rows is then not read.
template <class R>
SheetView View(const std::vector<R>& rows, const char* textSheet = nullptr, bool nation = false) {
  return {&R::kClientRecordDesc,
          reinterpret_cast<const char*>(rows.data()),
          rows.size(),
          sizeof(R),
          textSheet,
          nation};
}

// The one place that ties a kind to its sheet. HasAbilitySheet and AbilityColumns both ask here,
// so a kind without a case counts as having no sheet in either.
std::optional<SheetView> SheetOf(BuildingType type) {
  const auto t = datatables::BuildingTable();
  switch (type) {
    case BuildingType::BT_Castle:
      return View(t->BuildingAbilityDisplay_Castle);
    case BuildingType::BT_Gate:
      return View(t->BuildingAbilityDisplay_Gate);
    case BuildingType::BT_Hospital:
      return View(t->BuildingAbilityDisplay_Hospital);
    case BuildingType::BT_ArmyCamp:
      return View(t->BuildingAbilityDisplay_ArmyCamp);
    case BuildingType::BT_HallOfWar:
      return View(t->BuildingAbilityDisplay_HallOfWar);
    case BuildingType::BT_CallUpStation:
      return View(t->BuildingAbilityDisplay_CallUpStation);
    case BuildingType::BT_Prison:
      return View(t->BuildingAbilityDisplay_Prison);
    // The watch tower's LocalTable is a plain value, unlike the barracks' text keys.
    case BuildingType::BT_WatchTower:
      return View(t->BuildingAbilityDisplay_WatchTower);
    case BuildingType::BT_FootmanBarrack:
      return View(t->BuildingAbilityDisplay_FootmanBarrack, "String_Explain_FootmanBarrack");
    case BuildingType::BT_ArcheryBarrack:
      return View(t->BuildingAbilityDisplay_ArcheryBarrack, "String_Explain_ArcheryBarrack");
    case BuildingType::BT_RiderBarrack:
      return View(t->BuildingAbilityDisplay_RiderBarrack, "String_Explain_RiderBarrack");
    case BuildingType::BT_SiegeBarrack:
      return View(t->BuildingAbilityDisplay_SiegeBarrack, "String_Explain_SiegeBarrack");
    case BuildingType::BT_Farm:
      return View(t->BuildingAbilityDisplay_Farm);
    case BuildingType::BT_LumberCamp:
      return View(t->BuildingAbilityDisplay_LumberCamp);
    case BuildingType::BT_Quarry:
      return View(t->BuildingAbilityDisplay_Quarry);
    case BuildingType::BT_IronMine:
      return View(t->BuildingAbilityDisplay_IronMine);
    case BuildingType::BT_BattleWorkshop:
      return View(t->BuildingAbilityDisplay_BattleWorkShop);
    // Both archer towers read the first tower's sheet.
    case BuildingType::BT_ArcherTower:
    case BuildingType::BT_ArcherTower2:
      return View(t->BuildingAbilityDisplay_ArcherTower);
    case BuildingType::BT_TradingPost:
      return View(t->BuildingAbilityDisplay_TradingPost);
    case BuildingType::BT_RestorationOfRelic:
      return View(t->BuildingAbilityDisplay_RestorationOfRelic);
    case BuildingType::BT_Depot:
      return View(t->BuildingAbilityDisplay_Depot);
    case BuildingType::BT_Embassy:
      return View(t->BuildingAbilityDisplay_Embassy);
    case BuildingType::BT_NationalTreasure:
      // The only sheet viewed with the nation match on; it has no text column, hence the null.
      return View(t->BuildingAbilityDisplay_NationalTreasure, nullptr, true);
    case BuildingType::BT_FountainOfGoddess:
      return View(t->BuildingAbilityDisplay_FountainOfGoddess);
    case BuildingType::BT_Academy:
      return View(t->BuildingAbilityDisplay_Academy);
    case BuildingType::BT_University:
      return View(t->BuildingAbilityDisplay_University);
    default:
      return std::nullopt;
  }
}

bool IsNationField(const base::FieldDesc& f) { return std::strcmp(f.name, "NationType") == 0; }

// Brings a field to a double by its descriptor kind, so that level, nation and values can all be
// compared and stored alike. Integers beyond 2^53 would lose their last digits on the way.
double NumberOf(const base::FieldDesc& f, const void* row) {
  const base::TypeDesc& t = *f.type;
  if (t.kind == base::FieldKind::kFloat) return *static_cast<const float*>(f.In(row));
  if (t.kind == base::FieldKind::kDouble) return *static_cast<const double*>(f.In(row));
  if (base::IsInteger(t.kind) || t.kind == base::FieldKind::kEnum) {
    return static_cast<double>(base::LoadSigned(t, f.In(row)));
  }
  // Other kinds, such as strings, read as 0 but still fill their position among the cells.
  return 0;
}

}  // namespace

bool HasAbilitySheet(BuildingType type) { return SheetOf(type).has_value(); }

std::optional<std::vector<AbilityCell>> AbilityColumns(BuildingType type, int level,
                                                       NationType nation) {
  const auto sheet = SheetOf(type);
  if (!sheet) return std::nullopt;
  // Fields are found by name, not by place. Without BuildingLevel no row can be chosen, so there
  // are no columns; without NationType the nation test is merely dropped.
  const base::FieldDesc* levelField = sheet->desc->FindField("BuildingLevel");
  const base::FieldDesc* nationField = sheet->desc->FindField("NationType");
  if (!levelField) return std::nullopt;
  // The first matching row wins; later rows with the same level are not looked at.
  for (std::size_t i = 0; i < sheet->count; ++i) {
    const void* row = sheet->rows + i * sheet->stride;
    if (NumberOf(*levelField, row) != level) continue;
    if (sheet->matchNation && nationField &&
        NumberOf(*nationField, row) != static_cast<double>(nation)) {
      continue;
    }
    std::vector<AbilityCell> cells;
    for (const base::FieldDesc& f : sheet->desc->Fields()) {
      // Skipped in every sheet, matched by nation or not, to keep positions steady: fields
      // BuildingLevel, NationType, A, B give cell 0 = level, 1 = A, 2 = B.
      if (IsNationField(f)) continue;
      AbilityCell cell;
      cell.value = NumberOf(f, row);
      // Tested before the number kinds, and only for sheets with a text sheet. The cell's value
      // already holds the key, which AbilityValueText later looks up in this sheet.
      if (sheet->textSheet && std::strcmp(f.name, "LocalTable") == 0) {
        cell.kind = AbilityCell::Kind::Text;
        cell.sheet = sheet->textSheet;
      } else if (f.type->kind == base::FieldKind::kFloat ||
                 f.type->kind == base::FieldKind::kDouble) {
        cell.kind = AbilityCell::Kind::Fraction;
      }
      cells.push_back(std::move(cell));
    }
    return cells;
  }
  // A sheet without the wanted row answers like a kind without a sheet; HasAbilitySheet tells the
  // two apart.
  return std::nullopt;
}

// Table order is kept because it is what pairs a description with its column. The list can be
// shorter than the cells, so check the index before using it.
std::vector<const nDataTables::cBuildingAbility_Display*> AbilityDescriptions(BuildingType type,
                                                                              NationType nation) {
  std::vector<const nDataTables::cBuildingAbility_Display*> out;
  for (const auto& row : datatables::BuildingTable()->BuildingAbility_Display) {
    if (row.BuildingType == type && row.NationType == nation) out.push_back(&row);
  }
  return out;
}

// A null desc is allowed and leaves sign and unit empty. A text cell ignores desc altogether.
std::string AbilityValueText(const nDataTables::cBuildingAbility_Display* desc,
                             const AbilityCell& cell) {
  if (cell.kind == AbilityCell::Kind::Text) {
    return text::QorLocal::Format(cell.sheet, static_cast<int>(cell.value));
  }
  const std::string sign = desc ? desc->PlusOrMinus : std::string();
  const std::string unit = desc ? desc->ConstOrPer : std::string();
  // The column's type decides, not the amount: 5.0 from a float column is still passed as a float,
  // while 5 from an integer column goes in as an integer.
  if (cell.kind == AbilityCell::Kind::Fraction) {
    return text::QorLocal::Format("String_UI_Common", 10004, sign, static_cast<float>(cell.value),
                                  unit);
  }
  // Whole amounts read as the plain integer ("+3000").
  return text::QorLocal::Format("String_UI_Common", 10004, sign, static_cast<int64_t>(cell.value),
                                unit);
}

std::string AbilityTitleText(const nDataTables::cBuildingAbility_Display* desc) {
  return desc ? text::QorLocal::Format("String_Explain_BuildingAbility",
                                       desc->BuildingAbility_Info_Key)
              : std::string();
}

}  // namespace town
