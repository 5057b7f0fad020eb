#include "field/Tile.h"
#include "base/SaturatingCast.h"
#include "field/TileActionBtn.h"

#include <cmath>

#include "base/Enum.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/ObjectPathData.h"
#include "core/Resmanager.h"
#include "core/SmallHolders.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "engine/AssetBundle.h"
#include "engine/DelayedCall.h"
#include "engine/Engine.h"
#include "field/BaseObject.h"
#include "field/DraggableObject.h"
#include "field/FieldCamera.h"
#include "field/FieldContentPopups.h"
#include "field/FieldHub.h"
#include "field/FieldMarches.h"
#include "field/FieldMonsterPopups.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/FieldRaidBanditPopups.h"
#include "field/MoveObj.h"
#include "field/RuinPopups.h"
#include "field/Territory.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/TownCommands.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldRaid.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/DeviceSettings.h"
#include "rules/field/BanditRules.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/FieldViewportChange.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MyMarches.h"
#include "rules/text/Notices.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/SoundTable.h"
#include "text/QorLocal.h"
#include "ui/EffectManager.h"
#include "ui/HudSupport.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/ViewTemplate.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

constexpr int kContinent = 1000;
constexpr float kGrey = 100.0f / 255.0f;

bool InForcedTutorial() {
  auto* t = core::services::Get<core::services::Tutorial>();
  return t && t->PlayingForcedTutorialGroup() >= 0;
}

void Toast(const std::string& text) {
  if (auto* sink = core::services::Get<rules::NoticeSink>()) sink->OpenNotifyPopup(text);
}

// The kinds a tile tries, in order; the last one found is shown.
struct KindStep {
  rules::FieldData (*find)(const GU::Coordinate&);
  bool (*same)(const rules::FieldData& shown, const rules::FieldData& found);
};

template <class R, R* (*Find)(const GU::Coordinate&)>
rules::FieldData FindAs(const GU::Coordinate& c) {
  R* r = Find(c);
  return r ? rules::FieldData{r} : rules::FieldData{};
}

template <class R, bool (*Same)(R*, R*)>
bool SameAs(const rules::FieldData& shown, const rules::FieldData& found) {
  R* a = rules::FieldDataAs<R>(shown);
  R* b = rules::FieldDataAs<R>(found);
  return a && b && Same(a, b);
}

// A palace and a ballista share their record class; the palace is told by the kind.
rules::FieldData FindBallista(const GU::Coordinate& c) {
  auto* r = GU::GetFieldPalaceBallistaInfo(c);
  return r ? rules::FieldData{r} : rules::FieldData{};
}

const KindStep kKinds[] = {
    {&FindAs<pc::FieldBanditNestShortInfo, &GU::GetFieldBanditNestShortInfo>,
     &SameAs<pc::FieldBanditNestShortInfo, &GU::CheckSameBanditInfo>},
    {&FindAs<pc::FieldAllianceMonsterShortInfo, &GU::GetFieldAllianceMonsterShortInfo>,
     &SameAs<pc::FieldAllianceMonsterShortInfo, &GU::CheckSameAllianceMonsterInfo>},
    {&FindAs<pc::FieldAllianceWonderShortInfo, &GU::GetFieldAllianceWonderShortInfo>,
     &SameAs<pc::FieldAllianceWonderShortInfo, &GU::CheckSameAllianceWonderInfo>},
    {&FindAs<pc::FieldTownShortInfo, &GU::GetFieldTownShortInfo>,
     &SameAs<pc::FieldTownShortInfo, &GU::CheckSameTownViewportInfo>},
    {&FindAs<pc::FieldCampShortInfo, &GU::GetFieldCampShortInfo>,
     &SameAs<pc::FieldCampShortInfo, &GU::CheckSameCampViewportInfo>},
    {&FindAs<pc::FieldFarmShortInfo, &GU::GetFieldFarmShortInfo>,
     &SameAs<pc::FieldFarmShortInfo, &GU::CheckSameFarmViewportInfo>},
    {&FindAs<pc::FieldMonsterShortInfo, &GU::GetFieldMonsterShortInfo>,
     &SameAs<pc::FieldMonsterShortInfo, &GU::CheckSameMonsterViewportInfo>},
    {&FindAs<pc::FieldTreasureBoxShortInfo, &GU::GetFieldTreasureBoxShortInfo>,
     &SameAs<pc::FieldTreasureBoxShortInfo, &GU::CheckSameTreasureBoxViewportInfo>},
    {&FindAs<pc::FieldRaidMonsterShortInfo, &GU::GetFieldRaidmonsterShortInfo>,
     &SameAs<pc::FieldRaidMonsterShortInfo, &GU::CheckSameRaidMonsterViewportInfo>},
    {&FindAs<pc::FieldAllianceFortressShortInfo, &GU::GetFieldAlFortressShortInfo>,
     &SameAs<pc::FieldAllianceFortressShortInfo, &GU::CheckSameAllianceFortressInfo>},
    {&FindAs<pc::FieldAllianceFarmShortInfo, &GU::GetFieldAlFarmShortInfo>,
     &SameAs<pc::FieldAllianceFarmShortInfo, &GU::CheckSameAllianceFarmInfo>},
    {&FindAs<pc::FieldAllianceDepotShortInfo, &GU::GetFieldAlDepotShortInfo>,
     &SameAs<pc::FieldAllianceDepotShortInfo, &GU::CheckSameAllianceDepotInfo>},
    {&FindAs<pc::FieldRuinsShortInfo, &GU::GetFieldRuinShortInfo>,
     &SameAs<pc::FieldRuinsShortInfo, &GU::CheckSameRuinViewportInfo>},
    {&FindAs<pc::FieldPalaceObjShortInfo, &GU::GetFieldPalaceObjShortInfo>,
     &SameAs<pc::FieldPalaceObjShortInfo, &GU::CheckSamePalaceBallistaInfo>},
    {&FindBallista, &SameAs<pc::FieldPalaceObjShortInfo, &GU::CheckSamePalaceBallistaInfo>},
};

// The Arabic UI has its own copy of some templates; an empty path stays empty.
std::string UIPath(const std::string& path) { return path.empty() ? path : GU::GetUIPath(path); }

template <class Rows, class Pred>
std::string PathOf(const Rows& rows, Pred pred) {
  const auto* row = core::FindPathRow(rows, pred);
  return row ? row->path : std::string{};
}

// The template of a kind from the path data; empty when it has no row.
std::string TemplatePath(FieldObjType kind, const rules::FieldData& data) {
  const auto& paths = core::GameData::PathData();
  if (!paths) return {};
  if (auto* town = rules::FieldDataAs<pc::FieldTownShortInfo>(data))
    return PathOf(paths->FieldTownPathList, [&](const core::cFieldTownPath& r) {
      return static_cast<int>(r.type) == town->NationType && r.level == town->CastleLevel;
    });
  if (auto* farm = rules::FieldDataAs<pc::FieldFarmShortInfo>(data))
    return PathOf(paths->FieldResourceObjectPathList, [&](const core::cFieldResourceObjectPath& r) {
      return r.type == kind && r.level == farm->Level;
    });
  if (auto* m = rules::FieldDataAs<pc::FieldMonsterShortInfo>(data))
    return PathOf(paths->FieldMonsterPathList, [&](const core::cFieldMonsterPath& r) {
      return r.type == kind && r.level == m->Level;
    });
  if (auto* nest = rules::FieldDataAs<pc::FieldBanditNestShortInfo>(data))
    return PathOf(paths->FieldBanditPathList,
                  [&](const core::cFieldBanditPath& r) { return r.level == nest->Level; });
  if (auto* raid = rules::FieldDataAs<pc::FieldRaidMonsterShortInfo>(data))
    return PathOf(paths->FieldRaidmonsterPathList, [&](const core::cFieldRaidmonsterPath& r) {
      return static_cast<int>(r.type) == raid->RaidMonsterType;
    });
  if (rules::FieldDataAs<pc::FieldAllianceWonderShortInfo>(data))
    return PathOf(paths->FieldAllianceWonderPathList,
                  [&](const core::cFieldAllianceWonderPath& r) { return r.type == kind; });
  if (auto* farm = rules::FieldDataAs<pc::FieldAllianceFarmShortInfo>(data)) {
    // The farm's look is keyed by the resource of its building row; a resource with no row
    // has no look.
    const nDataTables::cAllianceFarm_Attribute* attribute = nullptr;
    for (const auto& row : datatables::AllianceBuildingTable()->AllianceFarm_Attribute)
      if (static_cast<int>(row.StackableType) == farm->ResourceType) {
        attribute = &row;
        break;
      }
    if (!attribute) return {};
    return UIPath(PathOf(paths->AllianceResourceBuilingPathList,
                         [&](const core::cAllianceResourceBuilingPath& r) {
                           return r.type == attribute->StackableType;
                         }));
  }
  if (rules::FieldDataAs<pc::FieldAllianceFortressShortInfo>(data))
    return PathOf(paths->AllianceBuildingPathList,
                  [&](const core::cAllianceBuildingPath& r) { return r.type == kind; });
  if (rules::FieldDataAs<pc::FieldAllianceDepotShortInfo>(data))
    return UIPath(
        PathOf(paths->AllianceBuildingPathList, [&](const core::cAllianceBuildingPath& r) {
          return r.type == FieldObjType::FO_AllianceDepot;
        }));
  if (kind == FieldObjType::FO_Palace && rules::FieldDataAs<pc::FieldPalaceObjShortInfo>(data)) {
    // The palace's look follows the continent's palace type, not the record.
    const auto& palace = core::GameData::PalaceInfo;
    if (!palace || !palace->shortPalaceSummaryInfo) return {};
    const int type = palace->shortPalaceSummaryInfo->ContinentPalaceType;
    return PathOf(paths->FieldPalacePathList, [&](const core::cFieldPalacePath& r) {
      return static_cast<int>(r.type) == type;
    });
  }
  if (kind != FieldObjType::FO_Palace && rules::FieldDataAs<pc::FieldPalaceObjShortInfo>(data))
    return PathOf(paths->FieldPalaceBallistaPath,
                  [&](const core::cFieldPalaceBallistaPath& r) { return r.type == kind; });
  if (kind == FieldObjType::FO_Camp) return paths->FieldCampPath;
  if (kind == FieldObjType::FO_Ruins) return paths->FieldRuinPath;
  if (kind == FieldObjType::FO_TreasureBox) return paths->FieldTreasureBoxPath;
  if (kind == FieldObjType::FO_AllianceMonster1) return UIPath(paths->FieldAllianceMonsterPath);
  return {};
}

// Seconds for the monster's death to play before its treasure box appears.
double TreasureBoxDelay() {
  return double(core::GameConst::GatheringTroopSpreadingSec) +
         double(core::GameConst::AttackTroopSpreadingSec);
}

using ui::hud::ServerTick;

}  // namespace

FieldObject* Tile::View() const { return FieldObject::Current(); }

widgets::UISprite* Tile::Sprite() {
  auto* s = GetObject().GetComponent<widgets::UISprite>();
  if (!s) {
    s = GetObject().AddComponent<widgets::UISprite>();
    auto* col = GetObject().AddComponent<widgets::BoxCollider>();
    col->followWidget = false;
    GetObject().AddComponent<FieldButton>();
  }
  return s;
}

widgets::UISprite* Tile::AlphaSprite() {
  engine::Object* a = GetObject().Find("AlphaTile");
  if (!a) a = GetObject().CreateChild("AlphaTile");
  auto* s = a->GetComponent<widgets::UISprite>();
  return s ? s : a->AddComponent<widgets::UISprite>();
}

void Tile::InitInfo(const std::vector<int32_t>& c) {
  if (c.size() < 2) return;
  coordinate = {c[0], c[1]};
  GetObject().SetName("Tile(" + std::to_string(c[0]) + "," + std::to_string(c[1]) + ")");
  SetTileImage(coordinate);
  SetLimitLine();
  InitLocalPos();
  TileActionBtn::CloseOn(GetObject());
  SetTileObject();
  SetAllianceTerritory();
}

void Tile::SetTileImage(const std::vector<int32_t>& c) {
  FieldObject* view = View();
  tileNum = view ? view->GetTileIndex(c, datatables::TileMapType::Normal) : 2;
  Sprite()->SetSpriteName(GetSpriteName(tileNum));
  InitSpriteColor();
  numberAlphaTile = view ? view->GetTileIndex(c, datatables::TileMapType::Alpha) : 2;
  engine::Object& alpha = AlphaSprite()->GetObject();
  auto* overlay = alpha.GetComponent<AlphaTile>();
  (overlay ? overlay : alpha.AddComponent<AlphaTile>())->Init(numberAlphaTile);
}

void Tile::InitSpriteColor() {
  const bool inside = GU::CheckCorrectCoordinate(coordinate);
  const widgets::Color c =
      inside ? widgets::Color{1, 1, 1, 1} : widgets::Color{kGrey, kGrey, kGrey, 1};
  Sprite()->color = c;
  AlphaSprite()->color = c;
}

void Tile::InitLocalPos() {
  const int size = View() ? View()->tileSize : 128;
  GetObject().SetLocalPosition(
      {static_cast<float>(coordinate[0] * size), 0, static_cast<float>(coordinate[1] * size)});
}

void Tile::SetLimitLine() {
  const int half = (View() ? View()->tileSize : 128) / 2;
  const int x = coordinate[0], y = coordinate[1];
  auto place = [&](engine::WeakHandle<engine::Object>& line, bool needed, engine::Vec3 pos,
                   engine::Vec3 rot, const char* name) {
    if (!needed) {
      if (engine::Object* o = line.Get()) GetEngine().Destroy(o);
      line = {};
      return;
    }
    engine::Object* o = line.Get();
    if (!o) {
      engine::Object* fire = ui::EffectManager::instance()->GetOriginalObject(
          nDataTables::DisplayEffect::DE_fire_tile);
      o = fire ? GetEngine().Instantiate(*fire, &GetObject()) : GetObject().CreateChild(name);
      o->SetName(name);
      o->SetActive(true);
      line = o->Weak();
    }
    o->SetLocalPosition(pos);
    o->SetLocalEulerAngles(rot);
  };
  const bool yIn = y >= 0 && y <= kContinent - 1, xIn = x >= 0 && x <= kContinent - 1;
  const bool west = x == 0 && yIn, east = x == kContinent - 1 && yIn;
  const bool south = y == 0 && xIn, north = y == kContinent - 1 && xIn;
  place(limitLineXEffect, west || east, {west ? -float(half) : float(half), 0, 0}, {0, 90, -90},
        "DE_fire_tile_X");
  place(limitLineYEffect, south || north, {0, south ? -float(half) : float(half), 0}, {-90, 0, 0},
        "DE_fire_tile_Y");
}

// --- Mountains ---------------------------------------------------------------------------------

std::string Tile::GetFieldMountainObjPath(int alphaIndex) const {
  const auto& paths = core::GameData::PathData();
  if (!paths) return {};
  const auto* row =
      core::FindPathRow(paths->FieldMountainPathList,
                        [&](const core::cFieldMountainPath& r) { return r.type == alphaIndex; });
  return row ? row->path : std::string{};
}

bool Tile::CheckExistMountainObj() const {
  const std::string path = GetFieldMountainObjPath(numberAlphaTile);
  if (path.empty()) return false;
  engine::Object* o = fieldObj.Get();
  const std::string leaf = path.substr(path.rfind('/') + 1);
  return o && o->Name().find(leaf) != std::string::npos;
}

bool Tile::SetMountainObj() {
  const std::string path = GetFieldMountainObjPath(numberAlphaTile);
  if (path.empty()) return false;
  Clear();
  engine::Object* o = widgets::ViewTemplates::Instantiate(GetEngine(), path, &GetObject());
  if (!o) o = GetObject().CreateChild(path.substr(path.rfind('/') + 1));
  SetFieldObj(o);
  return true;
}

// --- Objects -----------------------------------------------------------------------------------

void Tile::Clear() {
  fieldObjType = FieldObjType::FO_None;
  shownData = {};
  shownReply.reset();
  ClearFieldObj();
}

void Tile::ClearFieldObj() {
  engine::Object* o = fieldObj.Get();
  fieldObj = {};
  if (!o) return;
  // The forced tutorial's simulated field keeps its objects for reuse.
  if (InForcedTutorial()) {
    o->SetActive(false);
  } else {
    GetEngine().Destroy(o);
  }
}

void Tile::IsSetMyTownDropEffectObj() {
  auto& town = core::GameData::MyTownInfo;
  if (!town || !town->checkForceMoveTownEffectReady || !town->MyLordInfo_data ||
      !town->MyLordInfo_data->LordInfo || town->MyLordInfo_data->LordInfo->ForceMoveTown == 0)
    return;
  const auto& info = town->MyTownInfo_data;
  if (!info || !info->TownInfo || !info->TownInfo->FieldPos ||
      !GU::CheckSamePos(*info->TownInfo->FieldPos, coordinate))
    return;
  // The landing plays once, on the town's new cell.
  if (MoveObj* m = GU::CreateMoveObj(FieldObjType::FO_Town, nDataTables::StackableType::ST_None,
                                     coordinate, false))
    m->MoveFieldObj();
  town->MyLordInfo_data->LordInfo->ForceMoveTown = 0;
  town->checkForceMoveTownEffectReady = false;
}

void Tile::AddChildFieldObject(const rules::FieldData& data) {
  const std::string path = TemplatePath(fieldObjType, data);
  if (path.empty())
    if (auto* town = rules::FieldDataAs<pc::FieldTownShortInfo>(data))
      core::Debug::Log("field town without a look: castle level " +
                       std::to_string(town->CastleLevel) + " nation " +
                       std::to_string(town->NationType) + " at " + std::to_string(coordinate[0]) +
                       "," + std::to_string(coordinate[1]));
  engine::Object* o =
      path.empty() ? nullptr : widgets::ViewTemplates::Instantiate(GetEngine(), path, &GetObject());
  // Without the art a bare object of the kind's name stands in, so taps and the dump see it.
  if (!o) o = GetObject().CreateChild(std::string(base::EnumName(fieldObjType)));
  SetFieldObj(o);
  AddFieldObjectScript(*o, data)->Init(coordinate, data);
}

void Tile::SetTileObject() {
  if (coordinate.size() < 2) return;
  SetAllianceBookmarkObj();
  const GU::Coordinate c = coordinate;
  bool anyFound = false;
  for (const KindStep& k : kKinds) {
    rules::FieldData found = k.find(c);
    if (std::holds_alternative<std::monostate>(found)) continue;
    // An unchanged record changes nothing, a mountain under it included.
    if (!anyFound && k.same(shownData, found)) return;
    anyFound = true;
    break;
  }
  if (!anyFound) {
    if (!CheckExistMountainObj() && !SetMountainObj()) Clear();
    return;
  }
  for (const KindStep& k : kKinds) {
    rules::FieldData found = k.find(c);
    if (std::holds_alternative<std::monostate>(found)) continue;
    if (k.same(shownData, found)) return;
    Clear();
    shownData = found;
    shownReply = core::GameData::FieldInfo()->RspFieldViewport_data;
    fieldObjType = GU::ConvertFieldDataToFieldObjType(found);
    if (&k == &kKinds[13]) fieldObjType = FieldObjType::FO_Palace;
    if (fieldObjType == FieldObjType::FO_Town) IsSetMyTownDropEffectObj();
    if (auto* camp = rules::FieldDataAs<pc::FieldCampShortInfo>(found);
        camp && camp->LordNickname.value_or("").empty())
      return;  // a camp nobody holds shows nothing
    if ((fieldObjType == FieldObjType::FO_SmallMonster ||
         fieldObjType == FieldObjType::FO_LargeMonster ||
         fieldObjType == FieldObjType::FO_Event1Monster ||
         fieldObjType == FieldObjType::FO_Event2Monster ||
         fieldObjType == FieldObjType::FO_RaidMonster) &&
        CheckMonsterAttacked())
      return;  // the fighting march holds its object and gives it back
    if (fieldObjType == FieldObjType::FO_TreasureBox) {
      // Shown once the monster's death has played.
      const double delay = InForcedTutorial() ? timeAttackAndMove : TreasureBoxDelay();
      if (!InForcedTutorial()) timeAttackAndMove = static_cast<float>(TreasureBoxDelay());
      auto* box = rules::FieldDataAs<pc::FieldTreasureBoxShortInfo>(found);
      const int64_t elapsed =
          box ? base::SaturatingSub(ServerTick(), box->LifeStartTick) / 1000000000 : 0;
      const double wait = elapsed < delay ? delay - static_cast<double>(elapsed) : 0;
      if (wait <= 0) {
        AddChildFieldObject(found);
      } else {
        // Not cancelled when the cell changes: it acts on whatever record the tile holds then.
        engine::CallLater(*this, wait, [this] { CreateTreasureBox(); });
      }
      continue;
    }
    AddChildFieldObject(found);
  }
}

void Tile::CreateTreasureBox() {
  if (!rules::FieldDataAs<pc::FieldTreasureBoxShortInfo>(shownData)) return;
  ClearFieldObj();
  AddChildFieldObject(shownData);
}

engine::Object* Tile::GetMonsterObj() {
  if (!GU::CheckFieldTypeMonster(fieldObjType)) return nullptr;
  engine::Object* o = fieldObj.Get();
  fieldObj = {};
  return o;
}

void Tile::SetMonsterObj(engine::Object* given) {
  if (!given) return;
  // The march may hand back a holder: the monster is the object that carries MonsterObject.
  auto* component = given->GetComponentInChildren<MonsterObject>(true);
  engine::Object* monster = component ? &component->GetObject() : given;
  monster->SetParent(&GetObject());
  SetFieldObj(monster);
  if (CheckBattleMonster()) return;
  // Off and on again restarts its idle display.
  monster->SetActive(false);
  monster->SetActive(true);
}

bool Tile::CheckMonsterAttacked() const {
  return FieldObject::marchHoldsMonster && FieldObject::marchHoldsMonster(coordinate, fieldObjType);
}

void Tile::SetAllianceBookmarkObj() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const pc::AllianceBookmark* found = nullptr;
  if (rules::GameUtils::CheckJoinAlliance() &&
      !core::GameData::FieldInfo()->checkObserveContinent && alliance &&
      alliance->rspGetAllianceBookmarkList && alliance->rspGetAllianceBookmarkList->BookmarkList) {
    for (const auto& b : *alliance->rspGetAllianceBookmarkList->BookmarkList)
      if (b.Pos && GU::CheckSamePos(*b.Pos, coordinate)) {
        found = &b;
        break;
      }
  }
  if (!found) {
    ClearAllianceBookmark();
    return;
  }
  if (allianceBookmarkObject.Get() && allianceBookmarkMark == found->MarkImageType) return;
  ClearAllianceBookmark();
  std::string path;
  if (const auto& paths = core::GameData::PathData())
    path = PathOf(paths->AllianceMarkPathList, [&](const core::cAllianceMarkPath& r) {
      return static_cast<int>(r.type) == found->MarkImageType;
    });
  engine::Object* o =
      path.empty() ? nullptr : widgets::ViewTemplates::Instantiate(GetEngine(), path, &GetObject());
  if (!o) o = GetObject().CreateChild("AllianceMark");
  allianceBookmarkObject = o->Weak();
  allianceBookmarkMark = found->MarkImageType;
  auto* flag = o->GetComponent<AllianceBookmarkObject>();
  (flag ? flag : o->AddComponent<AllianceBookmarkObject>())->SetInfo(*found->Pos);
}

void Tile::ClearAllianceBookmark() {
  if (engine::Object* o = allianceBookmarkObject.Get()) GetEngine().Destroy(o);
  allianceBookmarkObject = {};
  allianceBookmarkMark = -1;
}

void Tile::SetTileClickSound(FieldObjType kind, const std::vector<int32_t>& c) {
  const auto& rows = datatables::SoundTable()->Sound_FieldObj;
  const nDataTables::cSound_FieldObj* row = nullptr;
  if (kind == FieldObjType::FO_AllianceFarm1) {
    auto* farm = rules::FieldDataAs<pc::FieldAllianceFarmShortInfo>(GU::GetFieldData(c));
    for (const auto& r : rows)
      if (r.FieldObjType == kind && farm &&
          static_cast<int>(r.StackableType) == farm->ResourceType) {
        row = &r;
        break;
      }
  } else {
    for (const auto& r : rows)
      if (r.FieldObjType == kind) {
        row = &r;
        break;
      }
  }
  if (!row) return;
  core::Debug::Log("field tap sound " + row->SoundName);
  ui::Sound::instance()->PlaySE(row->SoundName);
}

bool Tile::CheckBattleMonster() const {
  if (!GU::CheckFieldTypeMonster(fieldObjType) || !FieldObject::marchFightsAt) return false;
  return FieldObject::marchFightsAt(GU::ConvertCoordinateToCenterPos(coordinate, fieldObjType));
}

void Tile::ClearUnderTileObject() {
  GetEngine().DestroyChildren(
      &GetObject(), [](const engine::Object& child) { return child.Name() == "AlphaTile"; });
}

void AlphaTile::Init(uint8_t index) {
  auto* sprite = GetObject().GetComponent<widgets::UISprite>();
  if (!sprite) return;
  // 70 marks a cell without an overlay.
  sprite->GetObject().SetActive(index != 70);
  if (index != 70) sprite->SetSpriteName(Tile::GetSpriteName(index));
}

// --- Territory ---------------------------------------------------------------------------------

void Tile::ClearAllianceTerritory() {
  for (auto& h : allianceTerritoryTileList)
    if (engine::Object* o = h.Get()) GetEngine().Destroy(o);
  allianceTerritoryTileList.clear();
  allianceTerritoryTypes.clear();
}

void Tile::SetAllianceTerritory() {
  ClearAllianceTerritory();
  const auto& reply = core::GameData::FieldInfo()->RspFieldViewport_data;
  if (!reply || !GU::CheckCorrectCoordinate(coordinate)) return;
  const auto list = BuildTerritoryList(*reply);
  const int size = View() ? View()->tileSize : 128;
  for (const auto& t : list) {
    const auto rotation = GetTerritoryRotation(t.range, coordinate);
    if (rotation == TerritoryRotation::None) continue;
    const auto iff = GU::GetIdentificationFriendOrFoeTypeUseAllianceUUID(t.allianceUUID);
    const bool enemy = iff == nDataTables::IdentificationFriendOrFoeType::IFFT_None ||
                       iff == nDataTables::IdentificationFriendOrFoeType::IFFT_Enemy;
    CreateTerritoryTile(rotation, CheckDotTerritory(coordinate, t, list), enemy,
                        CheckExistEnemyTerritoryFromThis(coordinate, t, list), t.fieldObjType,
                        size);
  }
}

void Tile::CreateTerritoryTile(TerritoryRotation rotation, bool dotted, bool enemy, bool blocked,
                               FieldObjType kind, int size) {
  // Another alliance's older territory owns the cell.
  if (blocked) return;
  const auto piece = GetTerritoryPiece(coordinate, rotation, dotted, enemy, kind);
  const std::string path = GetTerritoryTilePath(piece.type);
  // Kept for the run: the pool lays the same few pieces over and over as the map scrolls.
  std::shared_ptr<engine::Asset> piecePrefab = core::Resmanager::FindPreLoadObject(path);
  if (!piecePrefab) piecePrefab = core::Resmanager::SetPreLoadObject(path, "json");
  engine::Object* o = piecePrefab ? widgets::ViewTemplates::InstantiateText(
                                        GetEngine(), piecePrefab->Text(), &GetObject(), path)
                                  : nullptr;
  if (!o) {
    // Without the effect's template the piece still draws, as the sprite of its name.
    const std::string name = path.substr(path.rfind('/') + 1);
    o = GetObject().CreateChild(name);
    o->AddComponent<widgets::UISprite>()->SetSpriteName(name);
  }
  o->SetLocalPosition({0, 0, 0});
  o->SetLocalScale({float(size), float(size), float(size)});
  o->SetLocalEulerAngles({0, 180, piece.angle});
  allianceTerritoryTileList.push_back(o->Weak());
  allianceTerritoryTypes.push_back(piece.type);
}

// --- Tap ---------------------------------------------------------------------------------------

void Tile::OnTileClick() {
  auto& info = *core::GameData::FieldInfo();
  const bool observing = static_cast<bool>(info.observeContinentConn);
  auto* ui = ui::UIManager::instance();
  const auto kind = fieldObjType;
  SetTileClickSound(kind, coordinate);
  if (!observing) {
    if (kind == FieldObjType::FO_SmallMonster || kind == FieldObjType::FO_LargeMonster) {
      auto* monster = rules::FieldDataAs<pc::FieldMonsterShortInfo>(shownData);
      auto* tutorial = core::services::Get<core::services::Tutorial>();
      // A level the lord has not met yet is explained first; the popup follows the scenes.
      if (monster && tutorial) {
        pc::FieldMonsterShortInfo tapped = *monster;
        tapped.Pos = coordinate;
        if (tutorial->TryMonsterTutorial(tapped)) return;
      }
      if (monster)
        OpenFieldMonsterInfoPopup(*monster, coordinate);
      else
        ui->MakePopup(ui::PopupType::FieldMonsterInfo);
      return;
    }
    if (kind == FieldObjType::FO_Palace) {
      auto* palace = rules::FieldDataAs<pc::FieldPalaceObjShortInfo>(shownData);
      const std::string holder = palace ? palace->OccupierLordUUID.value_or("") : std::string();
      if (!FieldRequests::Get().OpenPopupForFieldPalace(coordinate, holder))
        ui->MakePopup(ui::PopupType::PalaceField);
      return;
    }
    if (kind == FieldObjType::FO_TreasureBox) {
      if (auto* hub = core::services::Get<core::services::HubTutorial>())
        hub->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_SelectOBJTreasurBox);
      if (auto* box = rules::FieldDataAs<pc::FieldTreasureBoxShortInfo>(shownData))
        OpenTreasureBoxPopup(*box);
      else
        ui->MakePopup(ui::PopupType::FieldTreasureBoxInfo);
      return;
    }
  }
  if (GU::CheckFieldTypeBanditMonster(kind)) {
    auto* nest = rules::FieldDataAs<pc::FieldBanditNestShortInfo>(shownData);
    if (nest && !nest->CanSendMarch) {
      GU::OpenNotiPopupForMarchFail(nDataTables::MarchFailReasonType::MFRT_ProgressMonsterInvade);
      return;
    }
    // The viewport reply may still hold a nest whose life has run out.
    if (nest &&
        GU::GetBanditNestLifeNanoSec(nest->Level) + nest->LifeStartTick - ServerTick() <= 0) {
      Toast(text::QorLocal::Get("String_UI_Field", 62));
      return;
    }
    if (nest)
      OpenFieldBanditPopup(*nest);
    else
      ui->MakePopup(ui::PopupType::FieldBandit);
    return;
  }
  if (!observing && kind == FieldObjType::FO_RaidMonster) {
    // The popup opens once its rankings and the monster's detail have come.
    if (routine::HubExists())
      routine::Hub<routine::HubWorldRaid>()->OpenFieldRaidMonsterInfoPopup(coordinate);
    return;
  }
  if (kind == FieldObjType::FO_Ruins && OnTileClick_Ruin(observing) && !observing) return;
  if (auto& clear = FieldHud::hooks().ClearActionBtn) clear();
  CloseActionRing();
  if (ui->IsOpenPopup(ui::PopupType::FindFieldObject) && !checkSignalFromFindFieldObject) {
    ui->ClosePopup(ui::PopupType::FindFieldObject);
  } else {
    OpenActionRing();
  }
  checkSignalFromFindFieldObject = false;
}

bool Tile::OnTileClick_Ruin(bool) {
  const auto* march = GU::GetRuinExploreMarchCoordinate();
  if (auto* hub = core::services::Get<core::services::HubTutorial>())
    hub->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_SelectOBJFieldRuin);
  if (!march) return false;
  if (march->DstPos && GU::CheckSamePos(*march->DstPos, coordinate)) {
    if (march->CurrentState == 2) {
      OpenRuinExploreInfoPopup(StayingRuinDetail(march->MarchUUID.value_or("")), coordinate);
      return true;
    }
    if (march->CurrentState == 1) {
      Toast(text::QorLocal::Get("String_UI_Field", 10161));
      return true;
    }
    return false;
  }
  Toast(text::QorLocal::Get("String_UI_Field", 10162));
  return true;
}

void Tile::OpenActionRing() {
  if (TileActionBtn* ring = TileActionBtn::Get(this)) {
    ring->InitInfo(GU::GetFieldData(coordinate), this);
    MoveForActionButton(ring->GetObject());
  }
}

void Tile::MoveForActionButton(engine::Object& ring) {
  FieldObject* view = View();
  DraggableObject* drag = view ? view->GetDraggableObject() : nullptr;
  if (!drag || coordinate.size() < 2) return;
  // The ring's buttons reach past its widgets: below, to the right and above.
  const float size = static_cast<float>(view->tileSize);
  const engine::Vec3 at{coordinate[0] * size, coordinate[1] * size, 0};
  widgets::Bounds bounds = widgets::CalculateRelativeWidgetBounds(ring, ring);
  bounds.center = bounds.center + at;
  engine::Vec3 lo = bounds.Min(), hi = bounds.Max();
  lo.y -= 96.4f;
  hi.x += 37;
  hi.y += 133.4f;
  bounds.SetMinMax(lo, hi);
  drag->ConstrainToBounds(drag->CalculateConstrainOffset(bounds, &ring, 0), false);
}

bool ActionRingShown() { return TileActionBtn::Shown(); }
void CloseActionRing() { TileActionBtn::Close(); }

bool CloseActionButtons() {
  auto& hud = FieldHud::hooks();
  const bool shown = hud.CheckActiveActionBtn ? hud.CheckActiveActionBtn() : ActionRingShown();
  if (!shown) return false;
  if (hud.ClearActionBtn) {
    hud.ClearActionBtn();
  } else {
    CloseActionRing();
  }
  return true;
}

// --- Touches -----------------------------------------------------------------------------------

namespace {

// A march object drawn over the cell takes the touch before the tile, as its collider does.
bool MarchOverCell(const std::vector<int32_t>& cell) {
  if (cell.size() < 2) return false;
  for (const MarchObject* m : FieldMarches::Objects()) {
    const auto& p = m->marchInfo.curPos;
    if (m->checkAllianceBookmarkMarch || p.size() < 2) continue;
    if (std::lround(p[0]) == cell[0] && std::lround(p[1]) == cell[1]) return true;
  }
  return false;
}

}  // namespace

void FieldButton::OnPress(bool pressed) {
  FieldObject* view = FieldObject::Current();
  auto* touch = widgets::UICamera::currentTouch;
  if (!view || !touch) return;
  const engine::Vec2 pos = touch->pos;
  auto* cam = view->GetFieldCamera();
  auto* drag = view->GetDraggableObject();
  if (pressed) {
    auto* tile = GetObject().GetComponent<Tile>();
    if (cam && tile) cam->TouchBegan(pos, tile->coordinate, MarchOverCell(tile->coordinate));
    if (drag && drag->CheckDraggable(pos)) drag->StartPress(pos);
  } else {
    if (drag && drag->checkPressStart) drag->EndPress(pos);
    if (cam) cam->TouchEnded(pos);
  }
}

void FieldButton::OnDrag(engine::Vec2) {
  FieldObject* view = FieldObject::Current();
  auto* touch = widgets::UICamera::currentTouch;
  if (!view || !touch) return;
  if (auto* cam = view->GetFieldCamera()) cam->TouchMoved(touch->pos);
  if (auto* drag = view->GetDraggableObject(); drag && drag->checkPressStart)
    drag->DragStep(touch->pos);
}

}  // namespace field
