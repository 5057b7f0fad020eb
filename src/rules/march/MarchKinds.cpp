/*
 * Sorts marches by whose they are or whom they threaten, and answers smaller questions about march
 * records for the map, the watch tower and the leader buff. GetMarchType turns the march's end
 * point into a map coordinate, fetches the record of the object there and passes it to a helper
 * that compares its lord and alliance with the player's. The leader buff tests measure an end tick
 * against the transport's server tick. The two Clear functions change the viewport holder in
 * GameData, which MarchPath.cpp searches for a march's position.
 */
#include "rules/march/MarchKinds.h"

#include <string>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/ObjectPathData.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/MonsterInvade.h"
#include "rules/text/LocalText.h"
#include "tables/groups/FieldTable.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using IFFT = nDataTables::IdentificationFriendOrFoeType;

namespace {

// The view points into the record's own string, so it must not outlive the record. An unset value
// reads as empty, which lets the helpers below treat both as nobody.
std::string_view Text(const std::optional<std::string>& s) {
  return s ? std::string_view(*s) : std::string_view();
}

// An empty UUID is answered here without asking the friend-or-foe lookup, so an object without an
// alliance never counts as an ally's.
bool MyAlliance(std::string_view uuid) {
  return !uuid.empty() && GetIdentificationFriendOrFoeTypeUseAllianceUUID(uuid) == IFFT::IFFT_Ally;
}

// Both ends are included. The test relies on the numeric order of FieldObjType, so a value added
// between lo and hi joins the group wherever that range is used.
bool Between(FieldObjType t, FieldObjType lo, FieldObjType hi) {
  return static_cast<int>(t) >= static_cast<int>(lo) && static_cast<int>(t) <= static_cast<int>(hi);
}

template <class R>
MarchType ByOccupant(const R* record) {
  // A missing record and an unoccupied object both give Else.
  if (!record) return MarchType::Else;
  const auto occupier = Text(record->OccupierLordUUID);
  if (occupier.empty()) return MarchType::Else;
  if (CheckMeUseLordID(occupier)) return MarchType::AttackToMe;
  return MyAlliance(Text(record->AllianceUUID)) ? MarchType::AttackToAlly : MarchType::Else;
}

template <class R>
MarchType ByHolder(const R* record) {
  // The occupying alliance outranks the owner: a building my alliance owns but a foreign alliance
  // occupies gives Else. The record is read without a null test, which ByBuilding has already
  // made.
  const auto occupier = Text(record->OccupierAllianceUUID);
  const auto holder = occupier.empty() ? Text(record->OwnerAllianceUUID) : occupier;
  return MyAlliance(holder) ? MarchType::AttackToAlly : MarchType::Else;
}

// A town is an attack on me whether or not I am in an alliance.
MarchType ByTown(const pc::FieldTownShortInfo* town) {
  if (!town) return MarchType::Else;
  if (CheckMeUseLordID(Text(town->LordID))) return MarchType::AttackToMe;
  return MyAlliance(Text(town->AllianceUUID)) ? MarchType::AttackToAlly : MarchType::Else;
}

// Fortresses and wonders; a rally on one nobody occupies is never a threat to us.
template <class R>
MarchType ByBuilding(const R* record, bool multi) {
  if (!record) return MarchType::Else;
  // With no occupying lord the owner's alliance decides, and only for a single march. Once a lord
  // occupies the building, single marches and rallies are judged alike.
  if (Text(record->OccupierLordUUID).empty())
    return !multi && MyAlliance(Text(record->OwnerAllianceUUID)) ? MarchType::AttackToAlly
                                                                 : MarchType::Else;
  return ByHolder(record);
}

// A missing line, or an end without coordinates, makes the lines differ, even when both records
// lack the same part. The floats are compared exactly, which suits two copies of the same data but
// not recomputed positions.
bool SameLine(const std::shared_ptr<pc::MarchLineInfo>& a,
              const std::shared_ptr<pc::MarchLineInfo>& b) {
  auto pos = [](const std::shared_ptr<pc::MarchLinePos>& p) -> const std::vector<float>* {
    return p && p->Pos && !p->Pos->empty() ? &*p->Pos : nullptr;
  };
  if (!a || !b) return false;
  const auto *af = pos(a->PosFrom), *at = pos(a->PosTo), *bf = pos(b->PosFrom), *bt = pos(b->PosTo);
  if (!af || !at || !bf || !bt) return false;
  return a->BaseDuration == b->BaseDuration && a->BeginTick == b->BeginTick &&
         a->EndTick == b->EndTick && *af == *bf && *at == *bt;
}

// Without a transport the tick is 0, so CheckLeaderTime then takes any positive end tick as still
// running.
int64_t ServerTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTick() : 0;
}

}  // namespace

// The first matching test wins: whose march it is comes before what it is heading for, so my own
// march on an ally's town is Mine and not AttackToAlly.
MarchType GetMarchType(bool _Multi, FieldObjType _FieldObjType, const std::vector<float>& _PosTo,
                       std::string_view _AllianceUUID, std::string_view _LordID, bool _IsInvade) {
  // An end point with fewer than two numbers falls back to a default Coordinate, so the conversion
  // never reads past the vector.
  const Coordinate target =
      _PosTo.size() >= 2 ? ConvertCenterPosToCoordinate(_PosTo, _FieldObjType) : Coordinate{};
  const auto t = _FieldObjType;
  const bool ballista =
      Between(t, FieldObjType::FO_FootmanBallista, FieldObjType::FO_SiegeBallista);
  const bool fortress =
      Between(t, FieldObjType::FO_AllianceFortress1, FieldObjType::FO_AllianceFortress5);
  const bool wonder = Between(t, FieldObjType::FO_Wonder1, FieldObjType::FO_Wonder7);
  // Invasion, my own lord, farms and the camp are looked at only for single marches. _IsInvade
  // comes first because such a march belongs to no player.
  if (!_Multi) {
    if (_IsInvade) return MarchType::AttackFromMonsterInvade;
    if (!_LordID.empty() && CheckMeUseLordID(_LordID)) return MarchType::Mine;
    if (MyAlliance(_AllianceUUID)) return MarchType::Allys;
    if (Between(t, FieldObjType::FO_Food, FieldObjType::FO_Stone))
      return ByOccupant(GetFieldFarmShortInfo(target));
    if (t == FieldObjType::FO_Camp) return ByOccupant(GetFieldCampShortInfo(target));
  } else if (MyAlliance(_AllianceUUID)) {
    // The lord of a rally is not compared, so a rally of my own also comes out as Allys when its
    // alliance is mine.
    return MarchType::Allys;
  }
  // Single marches and rallies that are neither mine nor an ally's meet here. A foreign rally on
  // FO_Food or FO_Camp matches nothing below and ends as Else.
  if (t == FieldObjType::FO_Palace) return ByOccupant(GetFieldPalaceObjShortInfo(target));
  if (t == FieldObjType::FO_Town) return ByTown(GetFieldTownShortInfo(target));
  if (ballista) return ByOccupant(GetFieldPalaceBallistaInfo(target));
  if (fortress) return ByBuilding(GetFieldAlFortressShortInfo(target), _Multi);
  if (wonder) return ByBuilding(GetFieldAllianceWonderShortInfo(target), _Multi);
  return MarchType::Else;
}

// Puts a new holder in place instead of emptying the old one, so code that still shares the old
// pointer keeps its lists, while a plain reference into them may dangle.
void ClearFieldMarch() {
  core::Debug::Log("ClearFieldMarch");
  if (const auto& field = core::GameData::FieldInfo())
    field->rspMarchListByViewport_data = std::make_shared<core::RspMarchListByViewport_data>();
}

// Keeps the holder and its rallies. If there is no holder an empty one is made, so after either
// branch the pointer is set.
void ClearFieldSingleMarch() {
  core::Debug::Log("ClearFieldSingleMarch");
  const auto& field = core::GameData::FieldInfo();
  if (!field) return;
  if (!field->rspMarchListByViewport_data)
    field->rspMarchListByViewport_data = std::make_shared<core::RspMarchListByViewport_data>();
  else
    field->rspMarchListByViewport_data->SingleMarchList = {};
}

std::vector<core::FieldSingleMarch_Cla> GetFieldSingleMarch_ClaList(
    const std::vector<pc::FieldMonsterMarch>& list) {
  std::vector<core::FieldSingleMarch_Cla> out;
  out.reserve(list.size());
  for (const pc::FieldMonsterMarch& monster : list) {
    core::FieldSingleMarch_Cla march;
    march.MarchUUID = monster.MonsterMarchUUID;
    march.Line = monster.Line;
    march.CurrentState =
        static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_MovingToDest);
    march.DstFOType = static_cast<uint16_t>(nDataTables::FieldObjType::FO_Town);
    march.Purpose = static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_Attack);
    march.AllianceInitial = "";
    march.AllianceUUID = "";
    march.DstMultiMarchUUID = "";
    march.LordID = "";
    march.CargoStackableType = 0;
    march.DecorationFlag = 0;
    march.LootedGreatmanType = 0;
    // The unit list exists but is empty. The stop-short test in MarchPath.cpp requires units, so
    // such a march walks all the way to the town although its state, target and purpose are those
    // of an attack.
    march.Troop = std::make_shared<pc::TroopObj>();
    march.Troop->TroopUUID = "";
    march.Troop->Units = std::vector<pc::UnitObj>{};
    // The JSON is read for a stage only when the march is an invasion; other monster marches keep
    // the default stage, level and nickname.
    if (monster.MarchType ==
        static_cast<uint16_t>(nDataTables::MonsterMarchType::MMT_MonsterInvade)) {
      const int32_t stage = core::ReadMonsterInvadeStage(monster.MonsterMarchJson);
      march.InvadeStage = stage;
      march.LordTownLevel = static_cast<uint8_t>(stage);
      march.LordNickname = GetMonsterInvadeLevelName(stage);
    }
    out.push_back(std::move(march));
  }
  return out;
}

// A missing troop equals one whose UUID is unset or empty. Because SameLine needs coordinates on
// both sides, a march without a usable line differs even from itself.
bool CheckSameFieldSingleMarch(const pc::FieldSingleMarch& a, const pc::FieldSingleMarch& b) {
  const auto troop = [](const pc::FieldSingleMarch& m) {
    return m.Troop ? Text(m.Troop->TroopUUID) : std::string_view();
  };
  return a.MarchUUID == b.MarchUUID && a.LordID == b.LordID && a.LordNickname == b.LordNickname &&
         a.LordTownLevel == b.LordTownLevel && a.DstFOType == b.DstFOType &&
         a.CurrentState == b.CurrentState && a.Purpose == b.Purpose &&
         a.DstMultiMarchUUID == b.DstMultiMarchUUID && a.AllianceInitial == b.AllianceInitial &&
         a.LootedGreatmanType == b.LootedGreatmanType && troop(a) == troop(b) &&
         a.AllianceUUID == b.AllianceUUID && SameLine(a.Line, b.Line);
}

// Of the entry marches only the number counts, and a missing list counts as 0. Three entries
// compare equal to three others.
bool CheckSameFieldMultiMarch(const pc::FieldMultiMarch& a, const pc::FieldMultiMarch& b) {
  const auto entries = [](const pc::FieldMultiMarch& m) {
    return m.EntryMarchObjs ? m.EntryMarchObjs->size() : 0;
  };
  return a.MultiMarchUUID == b.MultiMarchUUID && a.LordID == b.LordID &&
         a.LordNickname == b.LordNickname && a.DstFOType == b.DstFOType &&
         a.CurrentState == b.CurrentState && a.Purpose == b.Purpose &&
         a.AllianceInitial == b.AllianceInitial && entries(a) == entries(b) &&
         a.AllianceUUID == b.AllianceUUID && SameLine(a.Line, b.Line);
}

bool CheckAttackMarchForAnimation(nDataTables::SingleMarchCurrentState _State, FieldObjType _Type,
                                  nDataTables::SingleMarchPurpose _Purpose) {
  if (_State != nDataTables::SingleMarchCurrentState::SMCS_MovingToDest) return false;
  // Farm targets, FO_Food to FO_Stone, qualify whatever the purpose is; towns and monsters need
  // SMPP_Attack as well.
  if (Between(_Type, FieldObjType::FO_Food, FieldObjType::FO_Stone)) return true;
  const bool target = _Type == FieldObjType::FO_Town ||
                      Between(_Type, FieldObjType::FO_SmallMonster, FieldObjType::FO_Event2Monster);
  return target && _Purpose == nDataTables::SingleMarchPurpose::SMPP_Attack;
}

// For a rally the state and the purpose decide, and the target's type plays no part.
// StopsShortOfTarget in MarchPath.cpp repeats this test for viewport records, so the two must
// change together.
bool CheckAttackMarchForAnimation(const pc::MultiMarchInfo& _Info) {
  return _Info.CurrentState ==
             static_cast<uint16_t>(nDataTables::MultiMarchCurrentState::MMCS_MovingToDest) &&
         _Info.Purpose == static_cast<uint16_t>(nDataTables::MultiMarchPurpose::MMPP_Plunder);
}

// The end tick itself is already over: with _Tick 1000 the buff runs at 999 and has ended at 1000.
bool CheckLeaderTime(int64_t _Tick, int64_t serverTick) {
  return _Tick == -1 || serverTick < _Tick;
}
bool CheckLeaderTime(int64_t _Tick) { return CheckLeaderTime(_Tick, ServerTick()); }

bool CheckMarchLeaderBuff(const pc::LeaderBuffInfo& _Info) {
  return CheckLeaderTime(_Info.LeaderBuffEndTick);
}

// The stored type counts only while the buff runs; afterwards the result is BRTG_None whatever the
// record still holds.
nDataTables::BattleRollTypeGroup GetMarchLeaderBuffType(const pc::LeaderBuffInfo& _Info) {
  return CheckMarchLeaderBuff(_Info)
             ? static_cast<nDataTables::BattleRollTypeGroup>(_Info.LeaderBuffType)
             : nDataTables::BattleRollTypeGroup::BRTG_None;
}

// The root path is a format text into which the anchor's name is put. A type without a table row
// uses the name BattlePosRoot.
std::string GetMarchBattleObjectPath(nDataTables::FieldObjType type) {
  const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(type);
  const auto& paths = core::GameData::PathData();
  const std::string root = paths ? paths->FieldBattlePosRootPath : std::string();
  const std::string pos = row ? row->FieldObjPos : std::string("BattlePosRoot");
  try {
    return base::Format(root, pos);
  } catch (const base::FormatError&) {
    return root;  // a damaged path text names no anchor; the march stays at the tile
  }
}

// A list absent from the reply leaves its part of info as constructed. Monster marches of other
// kinds yield no entry and are dropped.
core::MarchInfoFromWatchTower GetMarchInfoFromWatchTower(
    const packet_client2continent::RspDetectMarchingToWatchTower_data& rsp) {
  core::MarchInfoFromWatchTower info;
  if (rsp.SingleMarchList) info.single = *rsp.SingleMarchList;
  if (rsp.MultiMarchList) info.multi = *rsp.MultiMarchList;
  if (rsp.MonsterMarchList)
    for (const auto& m : *rsp.MonsterMarchList)
      if (auto entry = GetMonsterInavadeMarchInfoFromWatchTower(m))
        info.monsterInvade.push_back(std::move(*entry));
  return info;
}

std::optional<core::MarchInfoFromWatchTower_MonsterInvade> GetMonsterInavadeMarchInfoFromWatchTower(
    const packet_client2continent::MonsterMarchInfoFromWatchTower& info) {
  if (info.MarchType != static_cast<uint16_t>(nDataTables::MonsterMarchType::MMT_MonsterInvade))
    return std::nullopt;
  return core::MarchInfoFromWatchTower_MonsterInvade{
      info, {core::ReadMonsterInvadeStage(info.MonsterMarchJson)}};
}

void SetMarchLeaderBuffIcon(const packet_client2continent::LeaderBuffInfo* info,
                            widgets::UISprite* sprite, widgets::UILabel* label,
                            std::string_view nickname) {
  if (!sprite) return;
  // A null info counts as no buff. When the sprite is hidden the label keeps its former text.
  const bool on = info && CheckMarchLeaderBuff(*info);
  sprite->GetObject().SetActive(on);
  if (!on) return;
  constexpr std::string_view kSheet = "String_UI_LeaderBuff";
  // Type 1 selects the attack icon and texts 1 or 8; every other running type gets the defence
  // icon and texts 9 or 11. The higher number of each pair is the text that takes the nickname.
  const bool attack = info->LeaderBuffType == 1;
  sprite->SetSpriteName(attack ? "Leader_Attack" : "Leader_Defense");
  if (!label) return;
  if (nickname.empty())
    label->SetText(LocalText(kSheet, attack ? 1 : 9));
  else
    label->SetText(LocalText(kSheet, attack ? 8 : 11, std::string(nickname)));
}

}  // namespace rules::GameUtils
