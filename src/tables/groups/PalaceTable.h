// Table group Palace: its container and the records of its sheets.
// Readers: datatables::PalaceTable()->ListName, searched by the reader itself.
#pragma once

#include <memory>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/SheetGroup.h"
#include "tables/enums/BuffEnums.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {

// clang-format off
#define NDT_REC_cBallista_Attribute(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, PositionX, NONE) \
  F(int32_t, PositionY, NONE) \
  F(std::string, DisplayPrefab, NONE) \
  F(::nDataTables::DisplayEffect, DisplayEffectType, NONE) \
  F(std::string, DisplayIcon, NONE)
// FieldObjType links these rows to cBallista_Attribute. Each row holds one effect, so an object
// with several effects takes several rows.
#define NDT_REC_cBallista_Effect(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, EffectValue_Per, NONE)
// Unlike cBallista_Effect, this record has no FieldObjType, so its effects are not tied to a field
// object.
#define NDT_REC_cEmperor_Effect(F) \
  F(int32_t, EmperorEffectOder, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, Value, NONE)
// GenResourceValue_per is an int32_t and cannot hold a fraction, whereas EffectValue_Per above is
// a float.
#define NDT_REC_cEmperor_SelectGenResource(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, GenResourceValue_per, NONE)
// MaxPalaceBattleTimeSec appears with the same type in cPalace_OccupyTime, so rows of both can be
// compared on it, but nothing here guarantees that the two sheets list the same times.
#define NDT_REC_cPalace_BallistaDmg(F) \
  F(int32_t, MaxPalaceBattleTimeSec, NONE) \
  F(float, BalistaAtkKillPer, NONE)
#define NDT_REC_cPalace_OccupyTime(F) \
  F(int32_t, MaxPalaceBattleTimeSec, NONE) \
  F(int32_t, OccupyTimeSec, NONE)
// This time is int64_t while the other second counts in this group are int32_t; widen those before
// doing arithmetic across them.
#define NDT_REC_cPalaceBattle_NotiTime(F) \
  F(int64_t, NotiTimeSec, NONE)
// A row is told apart by battle type and field object together, so a reader matching on just one
// of them may meet several rows.
#define NDT_REC_cPalaceBattleHistory_Display(F) \
  F(::nDataTables::PalaceHistoryBattleType, PalaceHistoryBattleType, NONE) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, PalaceHistoryStringIDX, NONE)
// HelpTitleName, HelpString and HelpDetailString are int32_t despite their names: the record
// carries numbers, not the text itself.
#define NDT_REC_cPalaceHelp_Display(F) \
  F(::nDataTables::PalaceHelpType, PalaceHelpType, NONE) \
  F(int32_t, HelpTitleName, NONE) \
  F(int32_t, HelpString, NONE) \
  F(int32_t, HelpDetailString, NONE)
#define NDT_REC_cPalaceImg_Display(F) \
  F(::nDataTables::ContinentPalaceTypeGroup, ContinentPalaceTypeGroup, NONE) \
  F(std::string, PalacePrefab, NONE) \
  F(std::string, PalaceIcon, NONE)
// The icon is stored as a string, but PalacePostName is an int32_t and cannot be shown as text
// directly.
#define NDT_REC_cPalacePost_Display(F) \
  F(::nDataTables::PalacePostType, PalacePostType, NONE) \
  F(std::string, PalacePostIconImg, NONE) \
  F(int32_t, PalacePostName, NONE) \
  F(int32_t, PalacePostClass, NONE)
// PalacePostType connects an effect to its cPalacePost_Display row; a reader has to collect all
// matching rows, since one post can have more than one.
#define NDT_REC_cPalacePost_Effect(F) \
  F(::nDataTables::PalacePostType, PalacePostType, NONE) \
  F(::nDataTables::EffectTypeID, EffectTypeID, NONE) \
  F(float, Value, NONE)
// DisplayOrder is ordinary data, and nothing in this definition arranges the rows by it.
#define NDT_REC_cPalaceResourceSelect_Display(F) \
  F(::nDataTables::FieldObjType, FieldObjType, NONE) \
  F(int32_t, DisplayOrder, NONE) \
  F(std::string, DisplayImg, NONE)
// AbleGiftCount belongs to a pairing of RoyalGiftType and ItemType, so look it up with both.
#define NDT_REC_cPalaceTreasure_Attribute(F) \
  F(::nDataTables::RoyalGiftType, RoyalGiftType, NONE) \
  F(::nDataTables::ItemType, ItemType, NONE) \
  F(int32_t, AbleGiftCount, NONE)
// The group's lists in load order (tables/SheetGroup.h).
#define NDT_GROUP_Palace(SHEET, GATHER, PART) \
  SHEET(Ballista_Attribute) \
  SHEET(Ballista_Effect) \
  SHEET(Emperor_Effect) \
  SHEET(Emperor_SelectGenResource) \
  SHEET(Palace_BallistaDmg) \
  SHEET(Palace_OccupyTime) \
  SHEET(PalaceBattle_NotiTime) \
  SHEET(PalaceBattleHistory_Display) \
  SHEET(PalaceHelp_Display) \
  SHEET(PalaceImg_Display) \
  SHEET(PalacePost_Display) \
  SHEET(PalacePost_Effect) \
  SHEET(PalaceResourceSelect_Display) \
  SHEET(PalaceTreasure_Attribute)
// clang-format on

NDT_GROUP_RECORDS(NDT_GROUP_Palace)

class cPalaceTable {
 public:
  // Expands the group list into the container's members, so the SHEET names are part of what
  // readers compile against, and renaming one breaks them.
  NDT_GROUP_LISTS(NDT_GROUP_Palace)
};

}  // namespace nDataTables

// The store's container of this group, for a reader that needs nothing else of the store
// (tables/DataTables.h); never null.
namespace datatables {
// The result shares ownership: a caller still holding an earlier pointer goes on reading that
// container even if the store is later given another, so fetch it again to see new data.
std::shared_ptr<nDataTables::cPalaceTable> PalaceTable();
// Tests: hand the store a container of this group, as a load would.
void Install(std::shared_ptr<nDataTables::cPalaceTable> table);
}  // namespace datatables
