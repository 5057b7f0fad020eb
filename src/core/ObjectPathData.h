// Which view template stands for which kind of object: the fixed paths and the lookup lists of
// the built-in "PathData" file, read once into a record.
//
//   auto data = core::LoadObjectPathData();              // null when the file is missing or bad
//   const auto* row = core::FindPathRow(data->FieldTownPathList, [&](const core::cFieldTownPath& r)
//   {
//     return r.type == nation && r.level == castleLevel;
//   });
//   if (row) Resmanager::Load(row->path, "json");
//
// A lookup uses the first row, in list order, whose keys all match; no row means no path.
// Keys typed int32_t hold values of enumerations the UI and field layers declare (PopupType,
// FieldMountainType, GatherNPCType).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Record.h"
#include "tables/enums/AllEnums.h"

namespace core {
// Each record is written once as a field list: a macro that applies its parameter F to a (type,
// name, NONE) triple per field. The macro passed as F decides what the triples become, so one list
// serves both CLIENT_RECORD here and CLIENT_RECORD_DEFINE in the source file. Each line of a list
// but its last must end in a backslash, and a // comment inside a list would swallow the fields
// after it, because lines are joined before comments are removed. A type with a bare comma, such
// as std::map<int, int>, would be split into two macro arguments.
#define REC_cUIPath(F)   \
  F(int32_t, type, NONE) \
  F(std::string, path, NONE)
// A new row type needs a field list, a line like this one, its CLIENT_RECORD_DEFINE, and a vector
// field in ObjectPathData, which comes last because its vectors name the row types. Rows hold
// their keys first and the path after them. Many have the single key type, but resource, monster
// and town rows add level, march rows add step, ship material rows pair an area with a day, and
// bandit rows have level alone. A predicate has to test each key of its row; testing only type on
// a town row would return whichever level is listed first.
CLIENT_RECORD(cUIPath, REC_cUIPath)
#define REC_cAllianceMarkPath(F)                \
  F(nDataTables::AllianceMarkImage, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cAllianceMarkPath, REC_cAllianceMarkPath)
#define REC_cAllianceBuildingPath(F)       \
  F(nDataTables::FieldObjType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cAllianceBuildingPath, REC_cAllianceBuildingPath)
#define REC_cAllianceResourceBuilingPath(F) \
  F(nDataTables::StackableType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cAllianceResourceBuilingPath, REC_cAllianceResourceBuilingPath)
#define REC_cFieldObjectNameTagPath(F)     \
  F(nDataTables::FieldObjType, type, NONE) \
  F(std::string, path, NONE)               \
  F(std::string, arabPath, NONE)
CLIENT_RECORD(cFieldObjectNameTagPath, REC_cFieldObjectNameTagPath)
#define REC_cFieldResourceObjectPath(F)    \
  F(nDataTables::FieldObjType, type, NONE) \
  F(int32_t, level, NONE)                  \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldResourceObjectPath, REC_cFieldResourceObjectPath)
#define REC_cFieldMonsterPath(F)           \
  F(nDataTables::FieldObjType, type, NONE) \
  F(int32_t, level, NONE)                  \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldMonsterPath, REC_cFieldMonsterPath)
#define REC_cFieldMountainPath(F) \
  F(int32_t, type, NONE)          \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldMountainPath, REC_cFieldMountainPath)
#define REC_cFieldRaidmonsterPath(F)          \
  F(nDataTables::RaidMonsterType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldRaidmonsterPath, REC_cFieldRaidmonsterPath)
#define REC_cFieldTownPath(F)            \
  F(nDataTables::NationType, type, NONE) \
  F(int32_t, level, NONE)                \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldTownPath, REC_cFieldTownPath)
#define REC_cFieldUnitPath(F)          \
  F(nDataTables::UnitType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldUnitPath, REC_cFieldUnitPath)
#define REC_cFieldScoutUnitPath(F)    \
  F(nDataTables::AgeType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldScoutUnitPath, REC_cFieldScoutUnitPath)
#define REC_cFieldGreatmanUnitPath(F)      \
  F(nDataTables::GreatManType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldGreatmanUnitPath, REC_cFieldGreatmanUnitPath)
#define REC_cFieldGatherNPCPath(F) \
  F(int32_t, type, NONE)           \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldGatherNPCPath, REC_cFieldGatherNPCPath)
#define REC_cFieldWagonGoodsPath(F)        \
  F(nDataTables::FieldObjType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldWagonGoodsPath, REC_cFieldWagonGoodsPath)
#define REC_cFieldUnitMarchPath(F)          \
  F(nDataTables::UnitGroupType, type, NONE) \
  F(int32_t, step, NONE)                    \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldUnitMarchPath, REC_cFieldUnitMarchPath)
#define REC_cGroundUnitPath(F)         \
  F(nDataTables::UnitType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cGroundUnitPath, REC_cGroundUnitPath)
#define REC_cFieldPalacePath(F)                        \
  F(nDataTables::ContinentPalaceTypeGroup, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldPalacePath, REC_cFieldPalacePath)
#define REC_cFieldPalaceBallistaPath(F)    \
  F(nDataTables::FieldObjType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldPalaceBallistaPath, REC_cFieldPalaceBallistaPath)
#define REC_cFieldAllianceWonderPath(F)    \
  F(nDataTables::FieldObjType, type, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldAllianceWonderPath, REC_cFieldAllianceWonderPath)
#define REC_cFieldBanditPath(F) \
  F(int32_t, level, NONE)       \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldBanditPath, REC_cFieldBanditPath)
#define REC_cFieldMonsterInvadePath(F) \
  F(int32_t, invadeStage, NONE)        \
  F(std::string, path, NONE)
CLIENT_RECORD(cFieldMonsterInvadePath, REC_cFieldMonsterInvadePath)
#define REC_cWorldConquestIslandPath(F)                                  \
  F(nDataTables::WorldConquestIslandType, worldConquestIslandType, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cWorldConquestIslandPath, REC_cWorldConquestIslandPath)
#define REC_cWorldConquestShipMaterialPath(F)                          \
  F(nDataTables::WorldConquestAreaType, worldConquestAreaType, NONE)   \
  F(nDataTables::ContentScheduleDayType, contentScheduleDayType, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cWorldConquestShipMaterialPath, REC_cWorldConquestShipMaterialPath)
#define REC_cWorldConquestFlagMaterialPath(F)                        \
  F(nDataTables::WorldConquestAreaType, worldConquestAreaType, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cWorldConquestFlagMaterialPath, REC_cWorldConquestFlagMaterialPath)
#define REC_cWorldConquestIslandCoinMaterialPath(F)                      \
  F(nDataTables::WorldConquestIslandType, worldConquestIslandType, NONE) \
  F(std::string, path, NONE)
CLIENT_RECORD(cWorldConquestIslandCoinMaterialPath, REC_cWorldConquestIslandCoinMaterialPath)

#define REC_ObjectPathData(F)                                                                   \
  F(std::string, EmoticonSpritePath, NONE)                                                      \
  F(std::string, EmoticonLabelPath, NONE)                                                       \
  F(std::string, FieldMonsterPointerPath, NONE)                                                 \
  F(std::string, FieldCampPath, NONE)                                                           \
  F(std::string, FieldTreasureBoxPath, NONE)                                                    \
  F(std::string, FieldRuinPath, NONE)                                                           \
  F(std::string, FieldMoveObjPath, NONE)                                                        \
  F(std::string, FieldMoveObjListPath, NONE)                                                    \
  F(std::string, FieldCamelPath, NONE)                                                          \
  F(std::string, FieldWagonPath, NONE)                                                          \
  F(std::string, FieldBattlePosRootPath, NONE)                                                  \
  F(std::string, FieldMarchEffectPath, NONE)                                                    \
  F(std::string, FieldGatherPosRootPath, NONE)                                                  \
  F(std::string, FieldMoveForGathering, NONE)                                                   \
  F(std::string, FieldGreatmanMarchPath, NONE)                                                  \
  F(std::string, FieldMonsterInvadeMarchPath, NONE)                                             \
  F(std::string, FieldBallistaAttackPath, NONE)                                                 \
  F(std::string, FieldBattleIconPath, NONE)                                                     \
  F(std::string, FieldFlunderedArtifactIconPath, NONE)                                          \
  F(std::string, FieldAllianceMonsterPath, NONE)                                                \
  F(std::string, FieldMarchLeaderIconPath, NONE)                                                \
  F(std::vector<cUIPath>, UIPathList, NONE)                                                     \
  F(std::vector<cAllianceMarkPath>, AllianceMarkPathList, NONE)                                 \
  F(std::vector<cAllianceBuildingPath>, AllianceBuildingPathList, NONE)                         \
  F(std::vector<cAllianceResourceBuilingPath>, AllianceResourceBuilingPathList, NONE)           \
  F(std::vector<cFieldObjectNameTagPath>, FieldObjectNameTagPathList, NONE)                     \
  F(std::vector<cFieldResourceObjectPath>, FieldResourceObjectPathList, NONE)                   \
  F(std::vector<cFieldMonsterPath>, FieldMonsterPathList, NONE)                                 \
  F(std::vector<cFieldMountainPath>, FieldMountainPathList, NONE)                               \
  F(std::vector<cFieldRaidmonsterPath>, FieldRaidmonsterPathList, NONE)                         \
  F(std::vector<cFieldTownPath>, FieldTownPathList, NONE)                                       \
  F(std::vector<cFieldUnitPath>, FieldUnitPathList, NONE)                                       \
  F(std::vector<cFieldScoutUnitPath>, FieldScoutUnitPathList, NONE)                             \
  F(std::vector<cFieldGreatmanUnitPath>, FieldGreatmanUnitPath, NONE)                           \
  F(std::vector<cFieldGatherNPCPath>, FieldGatherNPCPathList, NONE)                             \
  F(std::vector<cFieldWagonGoodsPath>, FieldWagonGoodsPathList, NONE)                           \
  F(std::vector<cFieldUnitMarchPath>, FieldUnitMarchPathList, NONE)                             \
  F(std::vector<cGroundUnitPath>, GroundUnitPathList, NONE)                                     \
  F(std::vector<cFieldPalacePath>, FieldPalacePathList, NONE)                                   \
  F(std::vector<cFieldPalaceBallistaPath>, FieldPalaceBallistaPath, NONE)                       \
  F(std::vector<cFieldAllianceWonderPath>, FieldAllianceWonderPathList, NONE)                   \
  F(std::vector<cFieldBanditPath>, FieldBanditPathList, NONE)                                   \
  F(std::vector<cFieldMonsterInvadePath>, FieldMonsterInvadePathList, NONE)                     \
  F(std::vector<cWorldConquestIslandPath>, WorldConquestIslandPathList, NONE)                   \
  F(std::vector<cWorldConquestShipMaterialPath>, WorldConquestShipMaterialPathList, NONE)       \
  F(std::vector<cWorldConquestFlagMaterialPath>, WorldConquestFlagMaterialPathList, NONE)       \
  F(std::vector<cWorldConquestIslandCoinMaterialPath>, WorldConquestIslandCoinMaterialPathList, \
    NONE)
CLIENT_RECORD(ObjectPathData, REC_ObjectPathData)

// The fixed paths' own values; the stored file may hold others.
ObjectPathData MakeDefaultObjectPathData();

// Reads the built-in "PathData" (JSON of ObjectPathData); null, with a log line, when it is
// missing or does not read.
std::shared_ptr<ObjectPathData> LoadObjectPathData();

// Row is deduced from the vector, so one template serves all the row types; the predicate must
// accept a const Row& and return something usable as a bool. The result points into the list
// itself and nothing is copied. It stays valid only while the ObjectPathData that owns the list is
// alive and the list is not changed, so keep the shared pointer for as long as the row is in use,
// or copy the path out. FieldGreatmanUnitPath and FieldPalaceBallistaPath are lists too, though
// their names lack the List ending, and are searched the same way.
template <class Row, class Pred>
const Row* FindPathRow(const std::vector<Row>& rows, Pred&& matches) {
  // Walks from front to back, so the cost grows with the length of the list and the position of a
  // row is its priority: a general row placed before a specific one would win whenever both match.
  // The loop variable has to be a reference, since the address returned from the body must be that
  // of the stored row and not of a copy that ends with the loop.
  for (const Row& row : rows) {
    // With rows (A, level 1), (A, level 5), (A, level 5) and a predicate asking for A and 5, the
    // predicate runs twice and the second row is returned; the third is not looked at. There is no
    // nearest match: asking the same list for level 3 by equality finds nothing. The predicate is
    // called by name and not forwarded, because it may run many times and a call on an rvalue
    // could use it up.
    if (matches(row)) return &row;
  }
  // Reached when the predicate refused each row, and for an empty list, where it is not called at
  // all. Nothing is logged, since a key without a row is an ordinary outcome, so callers must test
  // the pointer before they read the path.
  return nullptr;
}

}  // namespace core
