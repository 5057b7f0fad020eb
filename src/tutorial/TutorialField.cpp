/*
 * Turns forced tutorial table rows into the town, tile and march records that a server reply would
 * leave in core::GameData. InstallForcedField starts a step with an empty viewport, which
 * FieldObjectClock then fills and thins through AddFieldObject and RemoveFieldObject.
 * TutoMarchClock does the same for marches through AddMarchObject and RemoveMarchObject. The march
 * list it writes to must already exist: InitMarchData(0) creates it, so scene 0 has to be
 * initialised before a march clock is built. Both clocks compare row times with their own seconds,
 * while the ticks written into records come from the server clock. Viewport changes go into a new
 * reply, march changes into the lists in place.
 */
#include "tutorial/TutorialField.h"

#include <algorithm>
#include <cmath>

#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "rules/field/FieldCoordinates.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/UnitTable.h"
#include "tutorial/TutorialManager.h"

namespace tutorial {
namespace {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using nDataTables::IdentificationFriendOrFoeType;
using ObjRow = nDataTables::cForcedTutorial_Field_ObjPlace;
using MarchRow = nDataTables::cForcedTutorial_Field_March;

// Ticks are nanoseconds, so 1.5 seconds are 1'500'000'000 ticks.
constexpr int64_t kFieldNanoPerSec = 1'000'000'000;

// The ticks put into records are on the hub's server clock. They don't follow the tutorial clocks,
// so pausing a clock doesn't shift a tick already written.
int64_t FieldNow() { return routine::HubNet::CurrentServerTick(); }

// Fractions of a nanosecond are cut off toward zero, and a negative duration gives negative ticks.
int64_t SecToTicks(double seconds) { return static_cast<int64_t>(seconds * kFieldNanoPerSec); }

// The viewport to change, as a new reply in place of the shown one: tiles hold records of the
// reply they show (and keep that reply alive), so a list they point into must never grow or
// shrink under them.
pc::RspFieldViewport_data& Viewport() {
  // The field holder itself must exist here; only the reply inside it may be null.
  auto& field = core::GameData::FieldInfo();
  // The lists are copied entry by entry, but what an entry holds by shared pointer, such as a
  // farm's RemainResource, stays shared with the old reply. Replace such a member instead of
  // writing through it, or the shown tiles change too.
  field->RspFieldViewport_data =
      field->RspFieldViewport_data
          ? std::make_shared<pc::RspFieldViewport_data>(*field->RspFieldViewport_data)
          : std::make_shared<pc::RspFieldViewport_data>();
  // Each call makes another copy, so the reference belongs to the shown reply only until the next
  // call. Fetch it once per change and don't keep it.
  return *field->RspFieldViewport_data;
}

// A list that no reply has filled is absent, not empty; asking for it here creates it, so callers
// can push at once.
template <class T>
std::vector<T>& ListOf(std::optional<std::vector<T>>& list) {
  if (!list) list.emplace();
  return *list;
}

// A missing position or one with fewer than two numbers matches no cell.
bool AtCell(const std::optional<std::vector<int32_t>>& pos, int32_t x, int32_t y) {
  return pos && pos->size() >= 2 && (*pos)[0] == x && (*pos)[1] == y;
}

// Takes out one entry at most and keeps the order of the rest. Two objects on the same cell need
// two calls, and a cell without an object is left as it is.
template <class T>
void RemoveFirstAt(std::optional<std::vector<T>>& list, int32_t x, int32_t y) {
  if (!list) return;
  auto it =
      std::find_if(list->begin(), list->end(), [&](const T& e) { return AtCell(e.Pos, x, y); });
  if (it != list->end()) list->erase(it);
}

// The pointer is borrowed from the town holder and is null until the lord's record has arrived.
// Don't keep it across a change of LordInfo.
pc::MyLordObj* FieldLord() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

// A lord without a record or without a nickname gives an empty string, so the own town is still
// placed.
std::string LordNickname() {
  const pc::MyLordObj* lord = FieldLord();
  return lord && lord->Nickname ? *lord->Nickname : std::string();
}

std::optional<std::string> LoginLordId() {
  const auto& login = core::GameData::rspLogin_data;
  return login ? login->LordID : std::nullopt;
}

// The plain number allows the range tests below, where neighbouring types share one kind of
// record: 1 to 4 farms, 7 to 10 monsters, 19 to 23 fortresses, 30 to 36 wonders.
int FieldType(FieldObjType type) { return static_cast<int>(type); }

bool IsUser(IdentificationFriendOrFoeType iff) {
  return iff == IdentificationFriendOrFoeType::IFFT_User;
}

// The volume of a resource tile's level, from its kind's own table.
int64_t ResourceVolume(FieldObjType type, int level) {
  const auto table = datatables::ResourceTable();
  // Generic, so that one search serves all four lists whatever their row types. The first row of
  // the level wins.
  auto first = [level](const auto& rows) -> int64_t {
    for (const auto& row : rows)
      if (row.Grade == level) return row.Volume;
    // A level without a row gives an amount of 0; the tile is still placed.
    return 0;
  };
  switch (type) {
    case FieldObjType::FO_Food:
      return first(table->ResourceFood);
    case FieldObjType::FO_Wood:
      return first(table->ResourceWood);
    case FieldObjType::FO_Iron:
      return first(table->ResourceIron);
    case FieldObjType::FO_Stone:
      return first(table->ResourceStone);
    default:
      return 0;
  }
}

// Fills what a standing and a burning town have in common. The nation, the shield and the lord's
// id are left at their defaults for the caller to set.
pc::FieldTownShortInfo TownOf(const ObjRow& row) {
  pc::FieldTownShortInfo town;
  town.Pos = std::vector<int32_t>{row.PosX, row.PosY};
  town.CastleLevel = static_cast<uint8_t>(row.ObjLevel);
  if (IsUser(row.IdentificationFriendOrFoeType)) {
    // The own town carries the player's name; the row's TownLordName serves the other towns only.
    town.LordNickname = LordNickname();
  } else {
    town.LordNickname = row.TownLordName;
  }
  return town;
}

}  // namespace

// Chooses the record by type and appends it to that type's list. It doesn't look for an object
// already on the cell, so the same row added twice gives two entries. A type without a branch adds
// nothing, although the viewport has been copied by then.
void AddFieldObject(const ObjRow& row) {
  pc::RspFieldViewport_data& view = Viewport();
  const std::vector<int32_t> pos{row.PosX, row.PosY};
  const int type = FieldType(row.FieldObjType);
  if (row.FieldObjType == FieldObjType::FO_Town) {
    pc::FieldTownShortInfo town = TownOf(row);
    // Only the value 1 raises the shield; other numbers count as off.
    town.IsShieldOn = row.ShieldOn == 1;
    if (IsUser(row.IdentificationFriendOrFoeType)) {
      // The own town shows its nation only past the castle level the nation asks.
      const auto nation = TutorialManager::instance()->GetNationType();
      for (const auto& n : datatables::NationTable()->Nation)
        if (n.NationType == nation) {
          // The comparison is strict: with CastleLv 5, a level 5 town keeps the default nation and
          // a level 6 town shows its own.
          if (n.CastleLv < row.ObjLevel) town.NationType = static_cast<uint16_t>(nation);
          break;
        }
      // Only the own town gets a lord id, the one from the login reply.
      town.LordID = LoginLordId();
    } else {
      town.NationType = static_cast<uint16_t>(row.NationType);
    }
    ListOf(view.FieldTownObjs).push_back(std::move(town));
  } else if (type >= 7 && type <= 10) {
    pc::FieldMonsterShortInfo monster;
    monster.Pos = pos;
    monster.Level = static_cast<uint8_t>(row.ObjLevel);
    monster.Type = static_cast<uint16_t>(type);
    ListOf(view.FieldMonsterObjs).push_back(std::move(monster));
  } else if (type >= 1 && type <= 4) {
    pc::FieldFarmShortInfo farm;
    farm.Pos = pos;
    farm.Level = static_cast<uint8_t>(row.ObjLevel);
    farm.Type = static_cast<uint16_t>(type);
    // Every tile carries food, whatever its kind: the field shows the amount only.
    farm.RemainResource = std::make_shared<pc::Resource>();
    farm.RemainResource->Type = static_cast<uint16_t>(nDataTables::StackableType::RT_Food);
    farm.RemainResource->Amount = ResourceVolume(row.FieldObjType, row.ObjLevel);
    ListOf(view.FieldFarmObjs).push_back(std::move(farm));
  } else if (row.FieldObjType == FieldObjType::FO_Camp) {
    pc::FieldCampShortInfo camp;
    camp.Pos = pos;
    camp.LordNickname = row.TownLordName;
    ListOf(view.FieldCampObjs).push_back(std::move(camp));
  } else if (row.FieldObjType == FieldObjType::FO_TreasureBox) {
    pc::FieldTreasureBoxShortInfo box;
    box.Pos = pos;
    box.Level = static_cast<uint8_t>(row.ObjLevel);
    // The life starts at the moment of placing, unless the row is due from the very start.
    box.LifeStartTick = FieldNow();
    if (row.PlaceTime == 0) {
      // A box placed at once was opened before the scene: its attack and spread are over.
      const bool viewField = TutorialManager::instance()->curForcedTutorialGroupType ==
                             nDataTables::ForcedTutorialGroupType::FTGT_ViewField;
      const double a = viewField ? core::GameConst::AttackTroopAttackingSecForTutorial0
                                 : core::GameConst::AttackTroopAttackingSecForTutorial;
      const double s = viewField ? core::GameConst::AttackTroopSpreadingSecForTutorial0
                                 : core::GameConst::AttackTroopSpreadingSecForTutorial;
      // Moves the start back by both phases. With 3 seconds of attack and 2 of spread, the box
      // counts as 5 seconds old, or 5'000'000'000 ticks.
      box.LifeStartTick -= SecToTicks(a + s);
    }
    ListOf(view.FieldTreasureBoxObjs).push_back(std::move(box));
  } else if (row.FieldObjType == FieldObjType::FO_Ruins) {
    pc::FieldRuinsShortInfo ruins;
    ruins.Pos = pos;
    // A life from 0 to the largest tick holds whatever the server clock says, so ruins go only
    // when their row's LifeTime comes.
    ruins.LifeStartTick = 0;
    ruins.LifeEndTick = INT64_MAX;
    ListOf(view.FieldRuinsObjs).push_back(std::move(ruins));
  } else if (row.FieldObjType == FieldObjType::FO_RaidMonster) {
    pc::FieldRaidMonsterShortInfo raid;
    raid.Pos = pos;
    raid.RaidMonsterType = 1;
    raid.Level = static_cast<uint8_t>(row.ObjLevel);
    ListOf(view.FieldRaidMonsterObjs).push_back(std::move(raid));
  } else if (type >= 19 && type <= 23) {
    pc::FieldAllianceFortressShortInfo fortress;
    fortress.Pos = pos;
    fortress.Level = static_cast<uint8_t>(row.ObjLevel);
    fortress.Type = static_cast<uint16_t>(type);
    ListOf(view.FieldAlFortress).push_back(std::move(fortress));
  } else if (row.FieldObjType == FieldObjType::FO_Palace) {
    auto palace = std::make_shared<pc::FieldPalaceObjShortInfo>();
    palace->Pos = pos;
    palace->OccupierNickname = row.TownLordName;
    palace->FOType = static_cast<uint16_t>(type);
    // The viewport has room for one palace, so a later palace row replaces an earlier one.
    view.FieldPalace = palace;
    // The siege summary lives outside the viewport, so a new viewport doesn't reset it. It is
    // created here when no reply has filled it yet.
    auto& holder = core::GameData::PalaceInfo;
    if (!holder) holder = std::make_shared<core::cPalaceInfo>();
    if (!holder->shortPalaceSummaryInfo)
      holder->shortPalaceSummaryInfo = std::make_shared<pc::ShortPalaceSummaryInfo>();
    holder->shortPalaceSummaryInfo->ContinentPalaceType = 1;
    holder->shortPalaceSummaryInfo->IsStartSiege = true;
  } else if (row.FieldObjType == FieldObjType::FO_AllianceDepot) {
    pc::FieldAllianceDepotShortInfo depot;
    depot.Pos = pos;
    depot.Level = static_cast<uint8_t>(row.ObjLevel);
    depot.DepotStateType = 3;
    ListOf(view.FieldAlDepot).push_back(std::move(depot));
  } else if (type >= 30 && type <= 36) {
    pc::FieldAllianceWonderShortInfo wonder;
    wonder.Pos = pos;
    wonder.OccupierLordNickname = row.TownLordName;
    wonder.Type = static_cast<uint16_t>(type);
    wonder.StateType = 4;
    ListOf(view.FieldAlWonder).push_back(std::move(wonder));
  }
}

// Finds the object by its list and cell, not by identity, and so also finds a record that has
// replaced the placed one. It handles towns, monsters, farms and ruins; a row of another type
// changes no list.
void RemoveFieldObject(const ObjRow& row) {
  pc::RspFieldViewport_data& view = Viewport();
  const int type = FieldType(row.FieldObjType);
  if (row.FieldObjType == FieldObjType::FO_Town)
    RemoveFirstAt(view.FieldTownObjs, row.PosX, row.PosY);
  else if (type >= 7 && type <= 10)
    RemoveFirstAt(view.FieldMonsterObjs, row.PosX, row.PosY);
  else if (type >= 1 && type <= 4)
    RemoveFirstAt(view.FieldFarmObjs, row.PosX, row.PosY);
  else if (row.FieldObjType == FieldObjType::FO_Ruins)
    RemoveFirstAt(view.FieldRuinsObjs, row.PosX, row.PosY);
}

// Unlike Viewport(), this carries nothing over from the shown reply. It places no objects either:
// they come with the object clock. The first own town row of the step gives the centre, and
// without one the town's position and the centre stay as they were.
void InstallForcedField(int step) {
  auto& field = core::GameData::FieldInfo();
  field->RspFieldViewport_data = std::make_shared<pc::RspFieldViewport_data>();
  for (const ObjRow& row : datatables::TutorialTable()->ForcedTutorial_Field_ObjPlace) {
    if (row.StepIDX != step || row.FieldObjType != FieldObjType::FO_Town ||
        !IsUser(row.IdentificationFriendOrFoeType))
      continue;
    auto& town = core::GameData::MyTownInfo;
    // The centre is set below even when there is no town record to take the position.
    if (town && town->MyTownInfo_data && town->MyTownInfo_data->TownInfo)
      town->MyTownInfo_data->TownInfo->FieldPos = std::vector<int32_t>{row.PosX, row.PosY};
    field->centerCoordinate = {row.PosX, row.PosY};
    break;
  }
}

// First means first in the viewport's list. Rows due together are added from the last to the
// first, so of two such rows the later one in the table is found. The result is a copy, safe to
// keep when the viewport is replaced.
std::optional<std::vector<int32_t>> FirstLevelOneTarget(bool monster) {
  const auto& view = core::GameData::FieldInfo()->RspFieldViewport_data;
  if (!view) return std::nullopt;
  if (monster && view->FieldMonsterObjs)
    for (const auto& m : *view->FieldMonsterObjs)
      if (m.Level == 1) return m.Pos;
  if (!monster && view->FieldFarmObjs)
    for (const auto& f : *view->FieldFarmObjs)
      if (f.Level == 1 && f.Type == static_cast<uint16_t>(FieldObjType::FO_Wood)) return f.Pos;
  return std::nullopt;
}

// ---- The object clock ---------------------------------------------------------------------------

FieldObjectClock::FieldObjectClock(int step) {
  // Nothing is placed yet: rows with PlaceTime 0 wait for the first Tick.
  for (const ObjRow& row : datatables::TutorialTable()->ForcedTutorial_Field_ObjPlace)
    if (row.StepIDX == step) pending_.push_back(row);
}

// Row times are all seconds on this clock, not spans from the placing: PlaceTime 2 and LifeTime 6
// show an object for 4 seconds. Placing runs before burning and burning before removal, so after a
// long frame one Tick can take a row through all three. A Tick at 7 seconds leaves nothing of that
// row.
bool FieldObjectClock::Tick() {
  bool changed = false;
  // From the last row to the first: rows due together appear the later first.
  for (std::size_t i = pending_.size(); i-- > 0;) {
    if (pending_[i].PlaceTime > time_) continue;
    // Copied before the erase, since a reference would then name the row that moved into its
    // place.
    const ObjRow row = pending_[i];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    AddFieldObject(row);
    changed = true;
    // Zero stands for no end here and for no fire below. A row enters these lists only once
    // placed, so nothing burns or vanishes before it has appeared.
    if (row.LifeTime > 0) life_.push_back(row);
    if (row.FireStartTick > 0) fire_.push_back(row);
  }
  // Counting down keeps the remaining indices right while entries are erased.
  for (std::size_t i = fire_.size(); i-- > 0;) {
    // Refers into fire_, so the erase has to stay the last step done with it.
    const ObjRow& row = fire_[i];
    if (row.FireStartTick > time_) continue;
    changed = true;
    pc::RspFieldViewport_data& view = Viewport();
    const int type = FieldType(row.FieldObjType);
    if (row.FieldObjType == FieldObjType::FO_Town) {
      // The burning town is a new record built from the row and put at the end of the list. It
      // takes the row's nation directly, and the shield and lord id return to their defaults.
      RemoveFirstAt(view.FieldTownObjs, row.PosX, row.PosY);
      pc::FieldTownShortInfo town = TownOf(row);
      town.NationType = static_cast<uint16_t>(row.NationType);
      town.Fire = true;
      ListOf(view.FieldTownObjs).push_back(std::move(town));
      fire_.erase(fire_.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (type >= 30 && type <= 36) {
      auto& wonders = ListOf(view.FieldAlWonder);
      auto it = std::find_if(wonders.begin(), wonders.end(),
                             [&](const auto& w) { return AtCell(w.Pos, row.PosX, row.PosY); });
      // A wonder that has left the list isn't brought back; its row is dropped all the same.
      if (it != wonders.end()) {
        // Copied first, because the erase ends the iterator's validity. Only the state changes,
        // from the 4 set at placing to 7.
        pc::FieldAllianceWonderShortInfo copy = *it;
        wonders.erase(it);
        copy.StateType = 7;
        wonders.push_back(std::move(copy));
      }
      fire_.erase(fire_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (std::size_t i = life_.size(); i-- > 0;) {
    if (life_[i].LifeTime > time_) continue;
    RemoveFieldObject(life_[i]);
    life_.erase(life_.begin() + static_cast<std::ptrdiff_t>(i));
    changed = true;
  }
  return changed;
}

// ---- Marches ------------------------------------------------------------------------------------

void InitMarchData(int sceneIdx) {
  if (sceneIdx != 0) return;
  auto& town = core::GameData::MyTownInfo;
  // Emptied in place, so whoever holds the list object keeps the live one.
  if (town && town->MyMarchList_data && town->MyMarchList_data->SingleInfoList)
    town->MyMarchList_data->SingleInfoList->clear();
  auto& field = core::GameData::FieldInfo();
  // AddMarchObject, RemoveMarchObject and the TutoMarchClock constructor use this list without a
  // null check, so this has to run before them.
  field->rspMarchListByViewport_data = std::make_shared<core::RspMarchListByViewport_data>();
  field->rspMySingleMarchStayingInfo_data =
      std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
}

// Builds one troop and one line and shares them between the player's own record and the field's.
// The objects supply the type and level at both ends of the way.
void AddMarchObject(MarchRow& row, const std::vector<ObjRow>& objects) {
  // Static, because find returns a reference to it. An end with no object on its cell takes this
  // row's default type and level.
  static const ObjRow kBlank{};
  auto find = [&](int32_t x, int32_t y) -> const ObjRow& {
    for (const ObjRow& o : objects)
      if (o.PosX == x && o.PosY == y) return o;
    return kBlank;
  };
  const ObjRow& start = find(row.StartPosX, row.StartPosY);
  const ObjRow& dest = find(row.DestPosX, row.DestPosY);

  auto troop = std::make_shared<pc::TroopObj>();
  troop->Units.emplace();
  float cargo = 0;
  const auto units = datatables::UnitTable();
  // Each mapping row of the troop group adds a unit entry, and their capacities add up: 100 units
  // carrying 5 each make a cargo of 500.
  for (const auto& m : datatables::TutorialTable()->ForcedTutorial_TroopGroupMapping) {
    if (m.TroopGroupIDX != row.TroopGroupIDX) continue;
    pc::UnitObj unit;
    unit.Type = static_cast<uint16_t>(m.UnitType);
    unit.Count = m.UnitCount;
    troop->Units->push_back(unit);
    // A unit without attributes still marches but adds no cargo.
    if (const auto* attr = units->FindUnitAttribute(m.UnitType))
      cargo += attr->CargoCapacity * static_cast<float>(m.UnitCount);
  }
  // A march that attacks and has already arrived counts as gathering.
  const bool gathering =
      row.SingleMarchPurpose == nDataTables::SingleMarchPurpose::SMPP_Attack &&
      row.SingleMarchCurrentState == nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest;
  const float perSec = static_cast<float>(core::GameConst::ResourceCollectAmountPerSec);
  // Cargo 500 at 10 per second gives 50. The caller needs the value afterwards: TutoMarchClock
  // removes the march by it. The rate must not be zero.
  if (gathering && row.MarchingSec == 0) row.MarchingSec = cargo / perSec;

  const int64_t now = FieldNow();
  auto line = std::make_shared<pc::MarchLineInfo>();
  line->BeginTick = now;
  // Both values are seconds on the march clock, so their difference is the travel time: a start at
  // 2 and an arrival at 10 give a line of 8 seconds.
  line->EndTick = now + SecToTicks(row.MarchingSec - row.StartingSec);
  line->BaseDuration = line->EndTick - line->BeginTick;
  auto center = [](int32_t x, int32_t y, FieldObjType type) {
    auto pos = std::make_shared<pc::MarchLinePos>();
    const auto c = rules::GameUtils::ConvertCoordinateToCenterPos({x, y}, type);
    pos->Pos = std::vector<float>(c.begin(), c.end());
    return pos;
  };
  line->PosFrom = center(row.StartPosX, row.StartPosY, start.FieldObjType);
  line->PosTo = center(row.DestPosX, row.DestPosY, dest.FieldObjType);

  const bool user = IsUser(row.IdentificationFriendOrFoeType);
  // An own march goes into the player's list as well as the field's; other marches go into the
  // field's only.
  if (user) {
    pc::SingleMarchInfo own;
    own.MarchUUID = row.MarchUUID;
    own.Troop = troop;
    own.CurrentState = static_cast<uint16_t>(row.SingleMarchCurrentState);
    own.Purpose = static_cast<uint16_t>(row.SingleMarchPurpose);
    own.FOType = static_cast<uint16_t>(dest.FieldObjType);
    own.DstPos = std::vector<int32_t>{row.DestPosX, row.DestPosY};
    own.Line = line;
    // Without a hub the own list stays unchanged, but the field still gets its march below.
    if (auto* hub = routine::GameRoutine::instance()) hub->AddSingleMarchInfo(own);
    if (gathering) {
      auto& field = core::GameData::FieldInfo();
      if (!field->rspMySingleMarchStayingInfo_data)
        field->rspMySingleMarchStayingInfo_data =
            std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
      pc::MyFieldFarmGatheringInfo farm;
      farm.MarchUUID = row.MarchUUID;
      farm.StartTick = now;
      farm.EndTick = now + SecToTicks(cargo / perSec);
      ListOf(field->rspMySingleMarchStayingInfo_data->FarmInfo).push_back(farm);
    }
  }
  core::FieldSingleMarch_Cla march;
  march.MarchUUID = row.MarchUUID;
  if (user) march.LordID = LoginLordId();
  // The level is that of the town the march belongs to: its destination when it is returning home,
  // its start otherwise.
  march.LordTownLevel = static_cast<uint8_t>(
      row.SingleMarchCurrentState == nDataTables::SingleMarchCurrentState::SMCS_ReturningToHome
          ? dest.ObjLevel
          : start.ObjLevel);
  march.Troop = troop;
  march.DstFOType = static_cast<uint16_t>(dest.FieldObjType);
  march.CurrentState = static_cast<uint16_t>(row.SingleMarchCurrentState);
  march.Purpose = static_cast<uint16_t>(row.SingleMarchPurpose);
  march.Line = line;
  march.LootedGreatmanType = static_cast<uint16_t>(row.GreatManType);
  core::GameData::FieldInfo()->rspMarchListByViewport_data->SingleMarchList.push_back(
      std::move(march));
}

// Takes the march out of the three places AddMarchObject may have put it, matching by UUID.
// Records without a UUID never match.
void RemoveMarchObject(const MarchRow& row) {
  if (auto* hub = routine::GameRoutine::instance()) {
    const auto& town = core::GameData::MyTownInfo;
    if (town && town->MyMarchList_data && town->MyMarchList_data->SingleInfoList) {
      const auto& own = *town->MyMarchList_data->SingleInfoList;
      // The hub is asked only for marches in the own list, since others were added to the field
      // alone.
      if (std::any_of(own.begin(), own.end(), [&](const pc::SingleMarchInfo& m) {
            return m.MarchUUID && *m.MarchUUID == row.MarchUUID;
          }))
        hub->RemoveSinglemarchInfo(row.MarchUUID);
    }
  }
  auto& field = core::GameData::FieldInfo();
  if (field->rspMySingleMarchStayingInfo_data &&
      field->rspMySingleMarchStayingInfo_data->FarmInfo) {
    auto& farms = *field->rspMySingleMarchStayingInfo_data->FarmInfo;
    std::erase_if(farms, [&](const pc::MyFieldFarmGatheringInfo& f) {
      return f.MarchUUID && *f.MarchUUID == row.MarchUUID;
    });
  }
  auto& marches = field->rspMarchListByViewport_data->SingleMarchList;
  std::erase_if(marches, [&](const core::FieldSingleMarch_Cla& m) {
    return m.MarchUUID && *m.MarchUUID == row.MarchUUID;
  });
}

// Objects are taken for the whole step, whatever the scene, because they serve to look up what
// stands at each end of a march.
TutoMarchClock::TutoMarchClock(int stepIDX, int sceneNum) : step_(stepIDX) {
  auto& town = core::GameData::MyTownInfo;
  if (town && town->MyMarchList_data && town->MyMarchList_data->SingleInfoList)
    town->MyMarchList_data->SingleInfoList->clear();
  core::GameData::FieldInfo()->rspMarchListByViewport_data->SingleMarchList.clear();
  const auto table = datatables::TutorialTable();
  for (const MarchRow& row : table->ForcedTutorial_Field_March)
    if (row.StepIDX == stepIDX && row.SceneNum == sceneNum) pending_.push_back(row);
  for (const ObjRow& row : table->ForcedTutorial_Field_ObjPlace)
    if (row.StepIDX == stepIDX) objects_.push_back(row);
}

// Adds and then removes, with the same backward loops as the object clock.
bool TutoMarchClock::Tick() {
  bool changed = false;
  for (std::size_t i = pending_.size(); i-- > 0;) {
    if (pending_[i].StartingSec > time_) continue;
    // A changeable copy: AddMarchObject may fill in MarchingSec, and the row kept in live_ must
    // carry that value.
    MarchRow row = pending_[i];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    AddMarchObject(row, objects_);
    changed = true;
    // A march whose MarchingSec is still 0 is not tracked, so this clock never removes it.
    if (row.MarchingSec > 0) live_.push_back(row);
  }
  for (std::size_t i = live_.size(); i-- > 0;) {
    // The march stays a tenth of a second past its arrival: one due at 10 goes on the first Tick
    // at 10.1 or later.
    if (time_ < live_[i].MarchingSec + 0.1) continue;
    RemoveMarchObject(live_[i]);
    live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
    changed = true;
  }
  return changed;
}

}  // namespace tutorial
