/*
 * Turns a field object's kind and level, or its short-info record, into a table row, and the row
 * into localized text, a sprite name, a texture or a list of units. The private lookups scan a
 * sheet from the top and return a pointer to the first matching row, or null; the functions built
 * on them turn that null into an empty string or a null asset. The bookmark name picks a builder
 * by record type and reuses the name functions. No state is kept here: sheets, paths and the UI
 * language setting are read at each call.
 */
#include "rules/field/FieldNames.h"

#include "base/Enum.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/DeviceSettings.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/MonsterTable.h"
#include "tables/groups/RaidMonsterTable.h"
#include "tables/groups/UnitTable.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::IconDisplayAtlasType;

namespace {

// The result points into the sheet itself, so it is borrowed and must not outlive the loaded
// table. Without a level the first row of the kind wins, whatever its level; with one, both must
// match.
const nDataTables::cMonster* Monster(FieldObjType kind, std::optional<int> level) {
  for (const auto& row : datatables::MonsterTable()->Monster)
    if (row.FieldObjType == kind && (!level || row.MonsterLevel == *level)) return &row;
  return nullptr;
}

const nDataTables::cRaidMonster_Composition* Raid(nDataTables::RaidMonsterType type, int level) {
  for (const auto& row : datatables::RaidMonsterTable()->RaidMonster_Composition)
    if (row.RaidMonsterType == type && row.MonsterLevel == level) return &row;
  return nullptr;
}

const nDataTables::cFieldResourceObject_Display* ResourceDisplay(FieldObjType kind, int level) {
  for (const auto& row : datatables::FieldTable()->FieldResourceObject_Display)
    if (row.FieldObjType == kind && row.ObjectLevel == level) return &row;
  return nullptr;
}

const nDataTables::cUnitDisplay* UnitDisplay(nDataTables::UnitType type) {
  for (const auto& row : datatables::UnitTable()->UnitDisplay)
    if (row.UnitTypeName == type) return &row;
  return nullptr;
}

// Gives the sprite its atlas and then the name of a picture in it. A null sprite is ignored. An
// empty name is still set, so a failed row lookup replaces the earlier picture's name instead of
// leaving it in place.
void Sprite(widgets::UISprite* sprite, IconDisplayAtlasType atlas, const std::string& name) {
  if (!sprite) return;
  sprite->SetAtlas(GetAtlas(atlas));
  sprite->SetSpriteName(name);
}

// An absent optional becomes an empty string, so records without an initial or a nickname can go
// straight to the text builders.
std::string Text(const std::optional<std::string>& s) { return s.value_or(""); }

}  // namespace

// Takes the text key from the first row of the kind, so the name fits other levels only while the
// rows of a kind share one MonsterDisplayStringKey.
std::string GetMonsterName(FieldObjType kind) {
  const auto* row = Monster(kind, std::nullopt);
  return row ? LocalText("String_Name_FieldMonster", row->MonsterDisplayStringKey) : std::string();
}

// The inner lookup gives the monster's name, which the level text then takes as its argument. A
// level without a row gives an empty string, not the bare name.
std::string GetMonsterLevelName(FieldObjType kind, int level) {
  const auto* row = Monster(kind, level);
  if (!row) return {};
  return LocalText("String_Name_MonsterLevel", row->MonsterLvDisplayStringKey,
                   LocalText("String_Name_FieldMonster", row->MonsterDisplayStringKey));
}

std::string GetRaidMonsterLevelName(nDataTables::RaidMonsterType type, int level) {
  const auto* row = Raid(type, level);
  if (!row) return {};
  return LocalText("String_Name_MonsterLevel", row->MonsterLvDisplayStringKey,
                   LocalText("String_Name_RaidMonster", row->MonsterDisplayStringKey));
}

// Reads no level row, so any level number is accepted. Level 3 of a kind named Food gives "LV. 3"
// first and then "LV. 3 Food"; the LV. part is fixed text and not localized.
std::string GetFieldObjectLevelName(FieldObjType kind, int level) {
  const base::FormatArg lv[] = {base::FormatArg(level)};
  const std::string levelText = base::Format("LV. {0}", lv);
  const std::string name = GetFieldObjectName(kind);
  const base::FormatArg both[] = {base::FormatArg(levelText), base::FormatArg(name)};
  return base::Format("{0} {1}", both);
}

// The kind decides the source, tested in order: monster row, resource row, treasure-box text, then
// the plain kind name, which ignores the level. A monster or resource whose row is missing returns
// an empty string at once and does not fall back to the kind name.
std::string GetFieldObjectDetailName(FieldObjType kind, int level) {
  if (CheckFieldTypeNormalMonster(kind)) {
    const auto* row = Monster(kind, level);
    return row ? LocalText("String_Name_FieldMonster", row->MonsterDisplayStringKey)
               : std::string();
  }
  if (CheckFieldTypeResource(kind)) {
    const auto* row = ResourceDisplay(kind, level);
    return row ? LocalText("String_Name_ResourceFieldObect", row->StringKey, row->ObjectLevel)
               : std::string();
  }
  if (kind == FieldObjType::FO_TreasureBox) return LocalText("String_UI_Field", 10060, level);
  return GetFieldObjectName(kind);
}

std::string GetAllianceBuildingNameForBookmark(FieldObjType kind, std::string_view initial,
                                               int level) {
  // The level is cut to one byte and widened again, so the text receives a number rather than a
  // character type; 7 stays 7, while 260 would come out as 4.
  return LocalText("String_UI_Field", 20033, std::string(initial),
                   static_cast<int>(static_cast<uint8_t>(level)), GetFieldObjectName(kind));
}

std::string GetMonsterUnitName(nDataTables::UnitType type) {
  const auto* row = UnitDisplay(type);
  return row ? LocalText("String_Name_Unit", row->Unit_Namestring_IDX) : std::string();
}
std::string GetMonsterUnitName(uint16_t type) {
  return GetMonsterUnitName(static_cast<nDataTables::UnitType>(type));
}

std::string GetMonsterExplainText(FieldObjType kind, int level) {
  const auto* row = Monster(kind, level);
  return row ? LocalText("String_Explain_MonsterDialogue", row->MonsterDialogueStringKey)
             : std::string();
}

// std::visit calls the overload for the alternative the variant holds, so a new alternative in
// FieldData needs an overload here before this compiles. Most record pointers are read directly:
// an empty tile must come as monostate, not as a null pointer.
std::string GetBookMarkDefaultText(const FieldData& data, int storedBookmarks) {
  struct Visit {
    int stored;
    std::string operator()(std::monostate) const {
      // The new bookmark is numbered after the ones kept: with 4 stored, the text gets 5.
      return LocalText("String_UI_Field", 9, stored + 1);
    }
    std::string operator()(const pc::FieldTownShortInfo* r) const {
      return GetAllianceInitialWithText(Text(r->AllianceInitial), Text(r->LordNickname));
    }
    std::string operator()(const pc::FieldFarmShortInfo* r) const {
      return GetFieldObjectLevelName(FieldObjType(r->Type), r->Level);
    }
    std::string operator()(const pc::FieldCampShortInfo* r) const {
      return LocalText("String_UI_Field", 20032,
                       GetAllianceInitialWithText(Text(r->AllianceInitial), Text(r->LordNickname)));
    }
    std::string operator()(const pc::FieldMonsterShortInfo* r) const {
      return GetMonsterLevelName(FieldObjType(r->Type), r->Level);
    }
    std::string operator()(const pc::FieldRaidMonsterShortInfo* r) const {
      return GetRaidMonsterLevelName(nDataTables::RaidMonsterType(r->RaidMonsterType), r->Level);
    }
    std::string operator()(const pc::FieldAllianceFortressShortInfo* r) const {
      // This record carries its own Type, so the kind comes from it; the depot and
      // alliance-monster records below have theirs fixed in code.
      return GetAllianceBuildingNameForBookmark(FieldObjType(r->Type),
                                                Text(r->OwnerAllianceInitial), r->Level);
    }
    std::string operator()(const pc::FieldAllianceFarmShortInfo* r) const {
      return GetAllianceBuildingNameForBookmark(FieldObjType(r->Type),
                                                Text(r->OwnerAllianceInitial), r->Level);
    }
    std::string operator()(const pc::FieldAllianceDepotShortInfo* r) const {
      return GetAllianceBuildingNameForBookmark(FieldObjType::FO_AllianceDepot,
                                                Text(r->OwnerAllianceInitial), r->Level);
    }
    std::string operator()(const pc::FieldAllianceMonsterShortInfo* r) const {
      return GetAllianceBuildingNameForBookmark(FieldObjType::FO_AllianceMonster1,
                                                Text(r->OwnerAllianceInitial), r->Level);
    }
    std::string operator()(const pc::FieldTreasureBoxShortInfo*) const {
      return GetFieldObjectName(FieldObjType::FO_TreasureBox);
    }
    std::string operator()(const pc::FieldRuinsShortInfo*) const {
      return GetFieldObjectName(FieldObjType::FO_Ruins);
    }
    std::string operator()(const pc::FieldPalaceObjShortInfo* r) const {
      return GetFieldObjectName(FieldObjType(r->FOType));
    }
    std::string operator()(const pc::FieldAllianceWonderShortInfo* r) const {
      return GetFieldObjectName(FieldObjType(r->Type));
    }
    std::string operator()(const pc::FieldBanditNestShortInfo*) const {
      core::Debug::Log("GetBookMarkDefaultText: FieldBanditNestShortInfo 아직 없는 데이터 타입");
      return {};
    }
  };
  return std::visit(Visit{storedBookmarks}, data);
}

std::string GetMonsterSpriteName(FieldObjType kind, int level) {
  const auto* row = Monster(kind, level);
  return row ? row->MonsterSmallImg : std::string();
}

void SetMonsterSprite(widgets::UISprite* sprite, FieldObjType kind, int level) {
  Sprite(sprite, IconDisplayAtlasType::IDAT_Unit, GetMonsterSpriteName(kind, level));
}

std::shared_ptr<engine::Asset> GetMonsterTexture(FieldObjType kind, int level) {
  const auto* row = Monster(kind, level);
  return row ? GetMonsterTexture(row->MonsterBigImg) : nullptr;
}

std::shared_ptr<engine::Asset> GetMonsterTexture(const std::string& name) {
  return LoadTexture({"MonsterTexture/" + name, "png"});
}

void SetMonsterUnitSprite(widgets::UISprite* sprite, nDataTables::UnitType type) {
  const auto* row = UnitDisplay(type);
  Sprite(sprite, IconDisplayAtlasType::IDAT_Unit, row ? row->UnitImage_File : std::string());
}
void SetMonsterUnitSprite(widgets::UISprite* sprite, uint16_t type) {
  SetMonsterUnitSprite(sprite, static_cast<nDataTables::UnitType>(type));
}

void SetFieldResourceSprite(widgets::UISprite* sprite, FieldObjType kind, int level) {
  const auto* row = ResourceDisplay(kind, level);
  Sprite(sprite, IconDisplayAtlasType::IDAT_FieldIcon, row ? row->ImgName : std::string());
}

void SetTownSprite(widgets::UISprite* sprite, int level, nDataTables::NationType nation) {
  Sprite(sprite, IconDisplayAtlasType::IDAT_FieldBuilding,
         datatables::FieldTable()->GetTownImageFile(level, nation));
}

// The atlas comes from the row as well, so without a row there is nothing to set; the monster,
// unit and resource setters blank the name instead.
void SetFieldObjectSprite(widgets::UISprite* sprite, FieldObjType kind) {
  const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(kind);
  if (row) Sprite(sprite, row->IconDisplayAtlasType, row->FieldObjSpriteName);
}

std::optional<nDataTables::DisplayEffect> FieldGatheringEffect(FieldObjType kind) {
  using E = nDataTables::DisplayEffect;
  switch (kind) {
    case FieldObjType::FO_Food:
      return E::DE_Field_gather_foodmeat;
    case FieldObjType::FO_Wood:
      return E::DE_Field_gather_wood;
    case FieldObjType::FO_Iron:
      return E::DE_Field_gather_Metal;
    case FieldObjType::FO_Stone:
      return E::DE_Field_gather_Stone;
    default:
      return std::nullopt;
  }
}

std::string GetObjectNameTagPath(FieldObjType kind) {
  const auto& paths = core::GameData::PathData();
  if (!paths) return {};
  // The first row of the kind settles the result, even if its path is empty. An empty arabPath
  // falls back to path, so a row needs one only where the template differs.
  for (const auto& row : paths->FieldObjectNameTagPathList)
    if (row.type == kind) return CheckIsArabUI() && !row.arabPath.empty() ? row.arabPath : row.path;
  return {};
}

std::vector<pc::UnitObj> GetMonsterUnitObjList(const nDataTables::cMonster& m) {
  const std::pair<nDataTables::UnitType, int32_t> slots[] = {
      {m.UnitType1, m.UnitType1Count}, {m.UnitType2, m.UnitType2Count},
      {m.UnitType3, m.UnitType3Count}, {m.UnitType4, m.UnitType4Count},
      {m.UnitType5, m.UnitType5Count}, {m.UnitType6, m.UnitType6Count},
      {m.UnitType7, m.UnitType7Count}, {m.UnitType8, m.UnitType8Count}};
  std::vector<pc::UnitObj> out;
  // Slots with a zero count are kept, so an entry's index still tells its column: index 0 is
  // UnitType1 and index 7 is UnitType8. Dropping empty ones would shift those after them.
  for (const auto& [type, count] : slots) {
    pc::UnitObj u;
    u.Type = static_cast<uint16_t>(type);
    u.Count = count;
    out.push_back(u);
  }
  return out;
}

}  // namespace rules::GameUtils
