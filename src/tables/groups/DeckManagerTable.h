// Table group DeckManager: its container and the records of its sheets.
// Readers: datatables::DeckManagerTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cDeck_Display(F) \
  F(::nDataTables::DecorationFlagType, DecorationFlagType, NONE) \
  F(int32_t, Rank, NONE) \
  F(std::string, Frame, NONE) \
  F(std::string, NameTag, NONE) \
  F(int32_t, MarchFlag, NONE) \
  F(int32_t, RankFlag, NONE) \
  F(int32_t, Priority, NONE) \
  F(::nDataTables::PalacePostType, PalacePostType, NONE) \
  F(std::string, PreviewIconFrameName, NONE) \
  F(int32_t, FrameWidth, NONE) \
  F(int32_t, FrameHeight, NONE) \
  F(std::string, PreviewMarchPrefabName, NONE) \
  F(int32_t, PreviewPriority, NONE) \
  F(std::string, Effect, NONE) \
  F(int32_t, CastleFlag, NONE) \
  F(std::string, CenterCastleDeckPrefabName, NONE) \
  F(std::string, LeftCastleDeckPrefabName, NONE) \
  F(std::string, RightCastleDeckPrefabName, NONE)
#define NDT_REC_cDeckMapping(F) \
  F(::nDataTables::DeckCategory, DeckCategory, NONE) \
  F(::nDataTables::DecorationFlagType, DecorationFlagType, NONE)
#define NDT_REC_cMarchFlag_Display(F) \
  F(::nDataTables::DecorationFlagType, DecorationFlagType, NONE) \
  F(int32_t, Rank, NONE) \
  F(::nDataTables::UnitGroupType, UnitGroupType, NONE) \
  F(int32_t, ModelNumber, NONE) \
  F(std::string, FolderName, NONE) \
  F(std::string, FirstMarchPrefabName, NONE) \
  F(std::string, OddMarchPrefabName, NONE) \
  F(std::string, EvenMarchPrefabName, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_DeckManager(SHEET, GATHER, PART) \
  SHEET(Deck_Display) \
  SHEET(DeckMapping) \
  SHEET(MarchFlag_Display)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_DeckManager)

class cDeckManagerTable {
 public:
  NDT_GROUP_LISTS(NDT_GROUP_DeckManager)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
std::shared_ptr<nDataTables::cDeckManagerTable> DeckManagerTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cDeckManagerTable> table);
}  // namespace datatables
