// Table group Nation: its container and the records of its sheets.
// Readers: datatables::NationTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/TownEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cAges(F) \
  F(::nDataTables::AgeType, AgeType, NONE) \
  F(::nDataTables::BuildingType, BuildingType, NONE) \
  F(int32_t, AgeReqLv, NONE) \
  F(::nDataTables::SelectNationType, SelectNation, NONE) \
  F(std::string, TownBackGroundImg, NONE) \
  F(int32_t, StringKey, NONE)
#define NDT_REC_cNation(F) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(::nDataTables::NationType, NationReq, NONE) \
  F(int32_t, CastleLv, NONE) \
  F(std::string, ThumbnailIMG, NONE) \
  F(int32_t, String_Key_Nation, NONE) \
  F(int32_t, String_Key_nationalTreasure, NONE) \
  F(int32_t, String_Key_nationalTreasure_Explain, NONE)
#define NDT_REC_cNation_Choice(F) \
  F(::nDataTables::NationType, NationType, NONE) \
  F(std::string, NationIMG, NONE) \
  F(int32_t, String_Key_NationExplain, NONE) \
  F(std::string, NationGreatmanPrefab, NONE) \
  F(int32_t, String_Key_GreatManExplain, NONE) \
  F(std::string, NationalTeasureIMG, NONE) \
  F(int32_t, String_Key_nationalTreasure_Explain, NONE) \
  F(std::string, NationalUnitPrefab, NONE) \
  F(int32_t, String_Key_NationUnit_TitleExplain, NONE) \
  F(int32_t, String_Key_NationUnit_DetailExplain, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Nation(SHEET, GATHER, PART) \
  SHEET(Ages) \
  SHEET(Nation) \
  SHEET(Nation_Choice)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Nation)

class cNationTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_Nation)

  // The last row, in sheet order, whose AgeReqLv is at most the level (the row itself, shared);
  // null when none is. The row's BuildingType is not consulted.
  const cAges* GetAge(int _TownLV) const;
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cNationTable> NationTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cNationTable> table);
}  // namespace datatables
