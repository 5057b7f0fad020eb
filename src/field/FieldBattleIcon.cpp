/*
 * Turns march and farm lists into short-lived battle icons on the map's tiles. Both
 * CreateFieldBattleIcon overloads reduce their lists to pairs of type and cell with the enemy
 * tests, then hand them to CreateBattleIcon, which replaces whatever icon the tile had. An icon is
 * found again by the name of its root among the tile's children, so clearing and carrying over
 * search for that name. Around a new layout, GetMoveInfoList has to run while the tiles still have
 * their old cells and SetMoveInfoList once they have the new ones, because both go by the tiles'
 * coordinates.
 */
#include "field/FieldBattleIcon.h"
#include "field/MarchInfo.h"

#include <algorithm>

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/MoveObj.h"
#include "field/Tile.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/field/FieldCoordinates.h"
#include "tables/groups/FieldTable.h"
#include "ui/Timers.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

using namespace marchcode;
// Lifetime in seconds of an icon that comes without its own DestroyTimer; a nonzero
// BattleIconShowTimeSec in the table still replaces it.
constexpr float kBareIconSeconds = 5;

bool InField() {
  auto* ui = ui::UIManager::instance();
  return ui && ui->GetCurGameState() == ui::GameState::Field;
}

// An absent id reads as empty, which the enemy tests take as no alliance, no owner or no occupier.
std::string S(const std::optional<std::string>& s) { return s.value_or(""); }

// Lists with fewer than two entries match nothing, not even each other, so two records without a
// position are never taken for the same cell.
bool SameCell(const std::vector<int32_t>& a, const std::vector<int32_t>& b) {
  return a.size() >= 2 && b.size() >= 2 && a[0] == b[0] && a[1] == b[1];
}

// The result points into the march's own line and lives no longer than that record; null when the
// line or its target position is missing.
const std::vector<float>* PosTo(const pc::MarchLineInfo* line) {
  return line && line->PosTo && line->PosTo->Pos ? &*line->PosTo->Pos : nullptr;
}

// The targets of the marches that pass their test, one entry per march.
template <class Record>
std::vector<FieldBattleIconInfo> BattlePositions(const std::vector<Record>& list, bool checkEndTick,
                                                 int64_t now) {
  std::vector<FieldBattleIconInfo> out;
  for (const auto& m : list) {
    const auto* to = PosTo(m.Line.get());
    // Short positions are dropped first, since both the battle test and ConvertIconPos turn the
    // position into a cell.
    if (!to || to->size() < 2 || !FieldBattleIcon::CheckBattleMarch(m, checkEndTick, now)) continue;
    const auto type = static_cast<FieldObjType>(m.DstFOType);
    out.push_back({type, FieldBattleIcon::ConvertIconPos(*to, type)});
  }
  return out;
}

// The icons are kept across a new layout through the view's opaque handle.
struct Carried {
  // Holds weak handles, so an icon root destroyed before the new layout is ready is simply
  // skipped.
  std::vector<FieldBattleIconMoveInfo> list;
};

}  // namespace

// The hooks capture nothing; those that need the view look it up at each call, so they keep
// working after the view is replaced and do nothing while there is none.
void FieldBattleIcon::Install() {
  auto& icons = FieldObject::battleIcons;
  icons.GetMoveInfoList = []() -> std::shared_ptr<void> {
    FieldObject* v = FieldObject::Current();
    if (!v) return nullptr;
    auto carried = std::make_shared<Carried>();
    carried->list = GetMoveInfoList(v->liTile);
    return carried;
  };
  icons.SetMoveInfoList = [](const std::shared_ptr<void>& handle) {
    FieldObject* v = FieldObject::Current();
    if (!v || !handle) return;
    // The cast is valid only for a handle made by the GetMoveInfoList hook above.
    SetMoveInfoList(v->liTile, static_cast<Carried*>(handle.get())->list);
  };
  icons.Clear = [](Tile& tile) { Clear(&tile); };
  auto& hub = routine::GetFieldHooks();
  hub.createFarmBattleIcon = [](const std::vector<pc::FieldFarmShortInfo>& before,
                                const std::vector<pc::FieldFarmShortInfo>& after) {
    CreateFieldBattleIcon(before, after);
  };
  hub.createMarchBattleIcon = [](const std::vector<core::FieldSingleMarch_Cla>& singles,
                                 const std::vector<pc::FieldMultiMarch>& multis,
                                 bool checkEndTick) {
    CreateFieldBattleIcon(singles, multis, checkEndTick);
  };
}

// --- Enemy tests --------------------------------------------------------------------------------

bool FieldBattleIcon::CheckEnemy(const std::string& owner, const std::string& occupierAlliance,
                                 const std::string& occupier, const std::string& marchAlliance,
                                 const std::string& marchLord) {
  // The order of these tests decides. A lord's own target is not hostile, even when he has no
  // alliance. An unoccupied target is judged by its owner: owned by alliance A it is hostile to a
  // march of B, friendly to one of A, and with no owner hostile to neither. Once a lord occupies
  // it, only his alliance counts and the owner is ignored.
  if (occupier == marchLord) return false;
  if (marchAlliance.empty()) return true;  // a lord without an alliance is everyone's enemy
  if (occupier.empty()) return !owner.empty() && owner != marchAlliance;
  return occupierAlliance.empty() || occupierAlliance != marchAlliance;
}

// With no owner to pass on, an unoccupied target is hostile only to a march without an alliance.
bool FieldBattleIcon::CheckEnemy(const std::string& occupierAlliance, const std::string& occupier,
                                 const std::string& marchAlliance, const std::string& marchLord) {
  return CheckEnemy("", occupierAlliance, occupier, marchAlliance, marchLord);
}

bool FieldBattleIcon::CheckEnemy_FarmCamp(const std::string& occupierAlliance,
                                          const std::string& occupier,
                                          const std::string& marchAlliance,
                                          const std::string& marchLord) {
  // The occupier is tested first because CheckEnemy would call an empty farm or camp hostile to a
  // lord without an alliance, though nobody is there to fight.
  return !occupier.empty() && CheckEnemy(occupierAlliance, occupier, marchAlliance, marchLord);
}

// --- Farm takeovers -----------------------------------------------------------------------------

void FieldBattleIcon::CreateFieldBattleIcon(
    const std::vector<pc::FieldFarmShortInfo>& _OldFarmList,
    const std::vector<pc::FieldFarmShortInfo>& _NewFarmList) {
  if (!InField()) return;
  // A farm that was free before or is free now gives no icon: both sides of a takeover need an
  // occupier.
  auto held = [](const pc::FieldFarmShortInfo& f) { return !S(f.OccupierLordUUID).empty(); };
  std::vector<FieldBattleIconInfo> icons;
  for (const auto& now : _NewFarmList) {
    if (!held(now)) continue;
    for (const auto& old : _OldFarmList) {
      if (!held(old) || !SameCell(old.Pos.value_or(std::vector<int32_t>{}),
                                  now.Pos.value_or(std::vector<int32_t>{})))
        continue;
      if (S(old.OccupierLordUUID) == S(now.OccupierLordUUID)) continue;
      // The old holder stands as the target and the new holder as the marching lord, so a field
      // passed between members of one alliance gets no icon.
      if (!CheckEnemy(S(old.AllianceUUID), S(old.OccupierLordUUID), S(now.AllianceUUID),
                      S(now.OccupierLordUUID)))
        continue;
      icons.push_back(
          {static_cast<FieldObjType>(old.Type), old.Pos.value_or(std::vector<int32_t>{})});
      // The first old entry that qualifies is enough; going on could add a second icon for the
      // same farm.
      break;
    }
  }
  CreateBattleIcon(icons);
}

// --- Marches that reached a hostile target ------------------------------------------------------

void FieldBattleIcon::CreateFieldBattleIcon(
    const std::vector<core::FieldSingleMarch_Cla>& _OldSingleList,
    const std::vector<pc::FieldMultiMarch>& _OldMultiList, bool _CheckEndTick) {
  if (!InField()) return;
  // Read once, so single and multi marches are measured against the same moment.
  const int64_t now = ObservedServerTick();
  std::vector<FieldBattleIconInfo> all = GetBattlePos(_OldSingleList, _CheckEndTick, now);
  for (auto& i : GetBattlePos(_OldMultiList, _CheckEndTick, now)) all.push_back(std::move(i));
  if (all.empty()) return;
  // Several marches can end on one cell. The first entry for a cell is kept, single marches before
  // multi ones, so CreateBattleIcon does not build an icon only to clear it for the next.
  std::vector<FieldBattleIconInfo> kept;
  for (auto& i : all)
    if (std::none_of(kept.begin(), kept.end(),
                     [&](const auto& k) { return SameCell(k.pos, i.pos); }))
      kept.push_back(std::move(i));
  CreateBattleIcon(kept);
}

std::vector<FieldBattleIconInfo> FieldBattleIcon::GetBattlePos(
    const std::vector<core::FieldSingleMarch_Cla>& _List, bool _CheckEndTick, int64_t now) {
  return BattlePositions(_List, _CheckEndTick, now);
}

std::vector<FieldBattleIconInfo> FieldBattleIcon::GetBattlePos(
    const std::vector<pc::FieldMultiMarch>& _List, bool _CheckEndTick, int64_t now) {
  return BattlePositions(_List, _CheckEndTick, now);
}

std::vector<int32_t> FieldBattleIcon::ConvertIconPos(const std::vector<float>& _CenterPos,
                                                     FieldObjType _Type) {
  return GU::ConvertCenterPosToCoordinate(_CenterPos, _Type);
}

// A march counts while its recorded state is still moving to the target. With the end check on,
// its end tick must also be set and reached: an end of 1000 fails at now 999 and passes at 1000.
// Without the check the state and the target alone decide.
bool FieldBattleIcon::CheckBattleMarch(const pc::FieldSingleMarch& m, bool _CheckEndTick,
                                       int64_t now) {
  if (m.CurrentState != kMovingToDest) return false;
  const int64_t end = m.Line ? m.Line->EndTick : 0;
  if (_CheckEndTick && (end == 0 || now < end)) return false;
  const auto type = static_cast<FieldObjType>(m.DstFOType);
  const auto* to = PosTo(m.Line.get());
  if (!to) return false;
  const auto cell = GU::ConvertCenterPosToCoordinate(*to, type);
  if (m.Purpose == kAttack || m.Purpose == kAutoHunt)
    return CheckBattleMarch(type, S(m.AllianceUUID), cell, S(m.LordID));
  // Support troops count only at these contested places, and the target must still prove hostile,
  // so support sent to a friendly holder shows no fight.
  if (m.Purpose == kSupportTroop &&
      (GU::CheckFieldTypeWonder(type) || GU::CheckFieldTypeAllianceFortress(type) ||
       type == FieldObjType::FO_Palace || GU::CheckFieldTypePalaceBallista(type)))
    return CheckBattleMarch(type, S(m.AllianceUUID), cell, S(m.LordID));
  return false;
}

// Unlike the single march, the end tick is tested whatever the flag says: a multi march without
// one never counts, and one that ends exactly at now does.
bool FieldBattleIcon::CheckBattleMarch(const pc::FieldMultiMarch& m, bool, int64_t now) {
  if (m.CurrentState != kMultiMovingToDest) return false;
  const int64_t end = m.Line ? m.Line->EndTick : 0;
  if (end == 0 || end > now) return false;
  if (m.Purpose < 1 || m.Purpose > 4)
    return false;  // plunder, capture, elite bandit, alliance monster
  const auto type = static_cast<FieldObjType>(m.DstFOType);
  const auto* to = PosTo(m.Line.get());
  if (!to) return false;
  return CheckBattleMarch(type, S(m.AllianceUUID), GU::ConvertCenterPosToCoordinate(*to, type),
                          S(m.LordID));
}

// Judges the target by the last viewport reply or the field lookups, according to its type. For
// the types looked up here, a target that is not found gives false and so no icon.
bool FieldBattleIcon::CheckBattleMarch(FieldObjType type, const std::string& alliance,
                                       const std::vector<int32_t>& pos, const std::string& lord) {
  if (GU::CheckFieldTypeResource(type)) {
    const auto& reply = core::GameData::FieldInfo()->RspFieldViewport_data;
    if (!reply || !reply->FieldFarmObjs) return false;
    // Both type and cell must match, and the first match gives the answer.
    for (const auto& f : *reply->FieldFarmObjs)
      if (f.Type == static_cast<uint16_t>(type) &&
          SameCell(f.Pos.value_or(std::vector<int32_t>{}), pos))
        return CheckEnemy_FarmCamp(S(f.AllianceUUID), S(f.OccupierLordUUID), alliance, lord);
    return false;
  }
  if (type == FieldObjType::FO_Palace) {
    const auto& reply = core::GameData::FieldInfo()->RspFieldViewport_data;
    const auto* p = reply ? reply->FieldPalace.get() : nullptr;
    // A palace record with FOType 0 is treated as no palace.
    return p && p->FOType != 0 &&
           CheckEnemy(S(p->AllianceUUID), S(p->OccupierLordUUID), alliance, lord);
  }
  // A ballista is found by its type alone; the march's cell plays no part.
  if (GU::CheckFieldTypePalaceBallista(type)) {
    const auto& reply = core::GameData::FieldInfo()->RspFieldViewport_data;
    if (!reply || !reply->FieldPalaceFortress) return false;
    for (const auto& b : *reply->FieldPalaceFortress)
      if (b.FOType == static_cast<uint16_t>(type))
        return CheckEnemy(S(b.AllianceUUID), S(b.OccupierLordUUID), alliance, lord);
    return false;
  }
  if (type == FieldObjType::FO_Town) {
    const auto* t = GU::GetFieldTownShortInfo(pos);
    return t && CheckEnemy(S(t->AllianceUUID), S(t->LordID), alliance, lord);
  }
  if (type == FieldObjType::FO_Camp) {
    const auto* c = GU::GetFieldCampShortInfo(pos);
    return c && CheckEnemy_FarmCamp(S(c->AllianceUUID), S(c->OccupierLordUUID), alliance, lord);
  }
  // Fortresses and wonders pass their owner as well, so one that belongs to another alliance is
  // hostile even while no lord occupies it.
  if (GU::CheckFieldTypeAllianceFortress(type)) {
    const auto* f = GU::GetFieldAlFortressShortInfo(pos);
    return f && CheckEnemy(S(f->OwnerAllianceUUID), S(f->OccupierAllianceUUID),
                           S(f->OccupierLordUUID), alliance, lord);
  }
  if (GU::CheckFieldTypeWonder(type)) {
    const auto* w = GU::GetFieldAllianceWonderShortInfo(pos);
    return w && CheckEnemy(S(w->OwnerAllianceUUID), S(w->OccupierAllianceUUID),
                           S(w->OccupierLordUUID), alliance, lord);
  }
  // The remaining types have no occupier to compare, so reaching one counts as a battle unless it
  // is a treasure box.
  return type != FieldObjType::FO_TreasureBox;
}

// --- The icons on the tiles ---------------------------------------------------------------------

void FieldBattleIcon::CreateBattleIcon(const std::vector<FieldBattleIconInfo>& _IconInfoList) {
  FieldObject* v = FieldObject::Current();
  if (!v) return;
  const auto field = datatables::FieldTable();
  for (const auto& info : _IconInfoList) {
    // Cells that no tile shows at the moment are skipped; their icons are not made up for later.
    Tile* tile = v->GetTile(info.pos);
    if (!tile) continue;
    // Has to come before the new root is created: the new one has the same name and would be
    // destroyed along with the old.
    Clear(tile);
    engine::Object* root = tile->GetObject().CreateChild(battleIconRootName);
    root->SetLayer(MoveObj::kTileActionBtnLayer);
    root->SetLocalPosition({});
    root->SetLocalScale(engine::Vec3::One());
    const auto& paths = core::GameData::PathData();
    engine::Object* icon =
        InstantiateOrBare(*root, paths ? paths->FieldBattleIconPath : "", "FieldBattleIcon");
    // Without its art the icon is a bare sprite, so the screen shows where fights were.
    if (!icon->GetComponent<widgets::UISprite>())
      icon->AddComponent<widgets::UISprite>()->SetSpriteName("icon_field_battle");
    v->LookCamera(*icon);
    auto* timer = icon->GetComponent<ui::DestroyTimer>();
    if (!timer) {
      // A bare icon stands in for the art and its animation's length.
      timer = icon->AddComponent<ui::DestroyTimer>();
      timer->SetOnTime(kBareIconSeconds);
    }
    if (const auto* row = field->GetFieldObject_Attribute(info.type)) {
      // The lift is added to the icon's current local position, so an offset that came with the
      // art is kept.
      if (row->Object_Size_X == 1)
        icon->SetLocalPosition(icon->LocalPosition() + engine::Vec3{0, 20, 0});
      // Zero in the table leaves the timer as it is, with the art's own time or the bare icon's
      // five seconds.
      if (row->BattleIconShowTimeSec != 0)
        timer->SetOnTime(static_cast<float>(row->BattleIconShowTimeSec));
    }
  }
}

void FieldBattleIcon::Clear(Tile* _Tile) {
  // Walks the copied list rather than the tile's live children, so destroying roots cannot upset
  // the loop. A null tile gives an empty list.
  for (engine::Object* o : GetIconList(_Tile)) o->GetEngine().Destroy(o);
}

engine::Object* FieldBattleIcon::GetIcon(Tile* _Tile) {
  const auto list = GetIconList(_Tile);
  return list.empty() ? nullptr : list.front();
}

std::vector<engine::Object*> FieldBattleIcon::GetIconList(Tile* _Tile) {
  std::vector<engine::Object*> out;
  if (!_Tile) return out;
  // A root already marked destroyed can still be among the children; skipping it lets GetIcon find
  // the new one after a clear and rebuild.
  for (engine::Object* c : _Tile->GetObject().Children())
    if (c->Name() == battleIconRootName && !c->IsDestroyed()) out.push_back(c);
  return out;
}

std::vector<FieldBattleIconMoveInfo> FieldBattleIcon::GetMoveInfoList(
    const std::vector<Tile*>& _TileList) {
  std::vector<FieldBattleIconMoveInfo> out;
  for (Tile* t : _TileList) {
    engine::Object* icon = GetIcon(t);
    if (!icon || t->coordinate.size() < 2) continue;
    // One record per cell: when several tiles show the same cell, the first with an icon supplies
    // it.
    if (std::any_of(out.begin(), out.end(),
                    [&](const auto& r) { return SameCell(r.pos, t->coordinate); }))
      continue;
    out.push_back({t->coordinate, icon->Weak()});
  }
  return out;
}

// Moves each noted root under the tile that now shows its cell: a root noted at (510, 505) goes to
// whichever tile now has (510, 505). If two tiles show that cell, the later one in the list ends
// up with it.
void FieldBattleIcon::SetMoveInfoList(const std::vector<Tile*>& _TileList,
                                      std::vector<FieldBattleIconMoveInfo>& _MoveInfoList) {
  if (_MoveInfoList.empty()) return;
  std::vector<bool> placed(_MoveInfoList.size(), false);
  for (Tile* t : _TileList) {
    if (t->coordinate.size() < 2) continue;
    for (std::size_t n = 0; n < _MoveInfoList.size(); ++n)
      if (SameCell(_MoveInfoList[n].pos, t->coordinate)) {
        if (engine::Object* icon = _MoveInfoList[n].transform.Get()) {
          icon->SetParent(&t->GetObject(), false);
          // The same reset as at creation, so the root sits at the origin of its new tile.
          icon->SetLocalPosition({});
          icon->SetLocalScale(engine::Vec3::One());
        }
        // Set even when the handle is dead, as there is then nothing left to destroy below.
        placed[n] = true;
        break;
      }
  }
  // Roots whose cell has left the layout are destroyed; left alone they would stay on their old
  // tile, which may now show a different cell.
  for (std::size_t n = 0; n < _MoveInfoList.size(); ++n)
    if (!placed[n])
      if (engine::Object* icon = _MoveInfoList[n].transform.Get()) icon->GetEngine().Destroy(icon);
}

}  // namespace field
