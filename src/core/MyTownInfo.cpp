/*
 * Answers questions about the lord's own town from the server replies stored in this object:
 * units, buildings, buffs, VIP level and market goods. Replies or their nested parts may be
 * absent, so the methods check each step and fall back to zero, false, null or an empty list.
 * Static game tables come from a service that may also be absent. Most building lookups pass
 * through IsLocked, which compares the table's opening level with the castle's, and unit totals
 * are built from per-state lists chosen by a table. Returned pointers and references lead into the
 * stored replies, so they last only as long as those lists stay unchanged.
 */
#include "core/MyTownInfo.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MarchPreset.h"
#include "core/MyAllianceInfo.h"
#include "core/services/HolderTables.h"
#include "core/services/Services.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"

namespace core {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::TroopState;
using nDataTables::UnitType;
using Tables = services::HolderTables;

namespace {

const Tables* HolderTables() { return services::Get<Tables>(); }

// Takes a pointer to a table-reading member function and calls it on the service. Without the
// service the result is an empty vector, so loops over rows simply do nothing.
template <class Row, class F>
std::vector<Row> Rows(F read) {
  const Tables* t = HolderTables();
  return t ? (t->*read)() : std::vector<Row>{};
}

// A list filtered by unit type; UT_None keeps every unit.
std::vector<pc::UnitObj> OfType(const std::optional<std::vector<pc::UnitObj>>& units,
                                UnitType type) {
  // The matching units are copied, so callers may change the result without touching the stored
  // troop. An absent list reads the same as an empty one.
  std::vector<pc::UnitObj> out;
  if (!units) return out;
  for (const pc::UnitObj& u : *units) {
    if (type == UnitType::UT_None || u.Type == static_cast<uint16_t>(type)) out.push_back(u);
  }
  return out;
}

// Gives a writable reference in every case. A troop without a unit list gets an empty one stored
// in it, so later additions are kept.
std::vector<pc::UnitObj>& StoredUnits(const std::shared_ptr<pc::TroopObj>& troop) {
  static std::vector<pc::UnitObj> none;
  if (!troop) {
    // The shared fallback is emptied on each call without a troop, so units written to it by an
    // earlier caller do not show up again.
    none.clear();
    return none;
  }
  if (!troop->Units) troop->Units.emplace();
  return *troop->Units;
}

}  // namespace

// Each reply listed here starts as an empty record instead of null, so it can be dereferenced
// before the server has answered. Its nested parts may still be absent, which is why the methods
// below test those as well.
cMyTownInfo::cMyTownInfo()
    : MyTownInfo_data(std::make_shared<pc::RspMyTownInfo_data>()),
      MyBuffEffectInfo_data(std::make_shared<pc::RspMyBuffEffectInfo_data>()),
      MyWalletInfo_data(std::make_shared<pc::RspMyWalletInfo_data>()),
      MyBuildingInfo_data(std::make_shared<pc::RspMyBuildingInfo_data>()),
      MyHammerInfo_data(std::make_shared<pc::RspMyHammerInfo_data>()),
      MyTownFarmInfoList_data(std::make_shared<pc::RspMyTownFarmInfoList_data>()),
      MyTroopInTown_data(std::make_shared<pc::RspMyTroopInTown_data>()),
      MyMarchList_data(std::make_shared<pc::RspMyMarchList_data>()),
      MyTownTrainingInfoList_data(std::make_shared<pc::RspMyTownTrainingInfoList_data>()),
      DefenseWeaponInfo_data(std::make_shared<pc::RspGetMyDefenseWeaponInfo_data>()),
      DefenseWeaponCraftInfo_data(std::make_shared<pc::RspGetDefenseWeaponCraftInfo_data>()),
      MyTownTreatmentInfo_data(std::make_shared<pc::RspMyTownTreatmentInfo_data>()),
      MyLearnedTechnologies_data(std::make_shared<pc::RspMyLearnedTechnologies_data>()),
      MyTownTechResearchInfo_data(std::make_shared<pc::RspMyTownTechResearchInfo_data>()),
      MyLordInfo_data(std::make_shared<pc::RspMyLordInfo_data>()),
      Inventory_data(std::make_shared<pc::RspInventory_data>()),
      TownCoachInfo_data(std::make_shared<pc::RspTownCoachInfo_data>()),
      marketInfo(std::make_shared<pc::RspTownMarketInfo_data>()),
      StatueInfo(std::make_shared<pc::RspGetStatueInfo_data>()),
      MonthlyRewardInfo(std::make_shared<pc::RspGetLordMonthlyRewardInfo_data>()),
      sequentialAttendanceInfo(std::make_shared<pc::SequentialAttendanceInfo>()),
      MyTownTerritoryInfoList(std::make_shared<pc::RspMyTownTerritoryInfoList_data>()),
      TownRuinsInfo_data(std::make_shared<pc::RspTownRuinsInfo_data>()),
      MyArtifactList(std::make_shared<pc::RspGetMyArtifactList_data>()),
      FountainInfo(std::make_shared<pc::RspGetFountainInfo_data>()),
      TownShipwreck(std::make_shared<pc::RspTownShipwreckInfo_data>()),
      GetGoldShopFreeGiftInfo_data(std::make_shared<pc::RspGetGoldShopFreeGiftInfo_data>()),
      SlotmachinePlayData(std::make_shared<pc::RspGetLordMiniGameInfo_data>()),
      CardGamePlayData(std::make_shared<pc::RspGetLordMiniGameInfo_data>()),
      SpiritInfo(std::make_shared<pc::RspGetRestingPlaceInfo_data>()),
      rspGetBankInfo(std::make_shared<pc::RspGetBankInfo_data>()),
      RecommendAllianceInfoList(std::make_shared<pc::RspGetRecommendAllianceInfoList_data>()) {}

cMyTownInfo::~cMyTownInfo() = default;

std::shared_ptr<MarchPresetData> cMyTownInfo::GetPresetData(
    nDataTables::MarchPresetType type) const {
  // A type without an entry gives null, and the lookup adds no entry for it.
  auto it = TroopPresetList.find(type);
  return it == TroopPresetList.end() ? nullptr : it->second;
}

int cMyTownInfo::GetCastleLevel() const {
  if (MyBuildingInfo_data && MyBuildingInfo_data->Buildings) {
    for (const pc::BuildingObj& b : *MyBuildingInfo_data->Buildings) {
      // The first castle in the list decides. The 0 returned without one keeps every building type
      // with an opening level above 0 locked in IsLocked.
      if (b.Type == static_cast<uint16_t>(BuildingType::BT_Castle)) return b.Level;
    }
  }
  return 0;
}

bool cMyTownInfo::CheckVIPActivated(int64_t serverTick) const {
  // The end tick itself is already outside the period: with VipEndTick 1000, tick 999 is active
  // and tick 1000 is not.
  return MyLordInfo_data && MyLordInfo_data->LordInfo &&
         serverTick < MyLordInfo_data->LordInfo->VipEndTick;
}

int cMyTownInfo::GetVIPLevel() const {
  const bool has = MyLordInfo_data && MyLordInfo_data->LordInfo;
  // Without lord data the points count as 0, which still yields a level if the table has a row
  // requiring 0 points.
  return GetVIPLevel(has ? MyLordInfo_data->LordInfo->VipPoint : 0);
}

int cMyTownInfo::GetVIPLevel(int point) {
  int level = 0;
  for (const auto& row : Rows<Tables::VipLevel>(&Tables::VipLevels)) {
    // Taking the maximum over all reached rows makes the table's order irrelevant. If levels 1, 2
    // and 3 require 0, 100 and 500 points, 250 points give level 2. With no rows reached the level
    // stays 0.
    if (row.VipPointRequired <= point) level = std::max(level, static_cast<int>(row.VipLevel));
  }
  return level;
}

bool cMyTownInfo::CheckApplyBuffEff(nDataTables::BuffEffectIDType buffType,
                                    int64_t serverTick) const {
  if (!MyBuffEffectInfo_data || !MyBuffEffectInfo_data->BuffEffectInfo ||
      !MyBuffEffectInfo_data->BuffEffectInfo->BuffList) {
    return false;
  }
  for (const pc::Buff& b : *MyBuffEffectInfo_data->BuffEffectInfo->BuffList) {
    // The first entry with this ID settles the answer, even if it has run out; later entries with
    // the same ID are not looked at.
    if (b.BuffID == static_cast<uint16_t>(buffType)) return serverTick < b.EndTick;
  }
  return false;
}

bool cMyTownInfo::CheckAllowedRequestAllianceHelp(nDataTables::AllianceHelpType type,
                                                  bool inAlliance) const {
  using H = nDataTables::AllianceHelpType;
  // GetBuildingObj also returns null for a locked type, so an embassy that is present but locked
  // refuses the request too.
  if (!inAlliance || !GetBuildingObj(BuildingType::BT_Embassy)) return false;
  // Fresh means that no request of this type is reported as already made. Without an alliance
  // object there is nothing to ask, and the request counts as fresh.
  const bool fresh =
      !(GameData::MyAllianceInfo && GameData::MyAllianceInfo->CheckMyRequestAllianceHelp(type));
  // Only the first building of the type is tested. The list is empty when the type is missing or
  // locked, so the emptiness test must come before front().
  const auto firstBuildingIn = [this](BuildingType t, nDataTables::BuildingState state) {
    auto list = GetBuildingObjList(t);
    return !list.empty() && list.front()->State == static_cast<uint16_t>(state);
  };
  const auto firstHammerUpgrading = [this](uint16_t hammerType) {
    if (!MyHammerInfo_data || !MyHammerInfo_data->Hammers) return false;
    for (const pc::HammerObj& h : *MyHammerInfo_data->Hammers) {
      // The first hammer of the wanted type decides, whatever state any later one is in.
      if (h.Type == hammerType) {
        return h.State ==
               static_cast<uint16_t>(nDataTables::TownBuildHammerWorkState::TBHWS_Upgrading);
      }
    }
    return false;
  };
  bool job = false;
  switch (type) {
    case H::ALHT_Treat:
      // A town may hold several hospitals, and one of them treating injured units is enough.
      for (const BuildingObj* b : GetBuildingObjList(BuildingType::BT_Hospital)) {
        job = job || b->State == static_cast<uint16_t>(
                                     nDataTables::BuildingState::BuildingState_TreatmentInjured);
      }
      break;
    case H::ALHT_TownTech:
      job = firstBuildingIn(BuildingType::BT_Academy,
                            nDataTables::BuildingState::BuildingState_Research);
      break;
    case H::ALHT_Hammer0:
      job =
          firstHammerUpgrading(static_cast<uint16_t>(nDataTables::BuildHammerType::BHT_Permanent));
      break;
    case H::ALHT_Hammer1:
      job = firstHammerUpgrading(static_cast<uint16_t>(nDataTables::BuildHammerType::BHT_Period));
      break;
    case H::ALHT_GreatmanResearch:
      job = firstBuildingIn(BuildingType::BT_University,
                            nDataTables::BuildingState::BuildingState_GreatmanResearch);
      break;
    // A help type without a case leaves job false, so the request is refused.
    default:
      break;
  }
  // Both conditions must hold: work of this type is in progress, and help for it has not been
  // requested yet.
  return job && fresh;
}

// Maps a troop state to the reply that holds its units. A state without a case gives an empty
// list, so a table row naming such a state adds nothing to the totals in SumUnits.
std::vector<pc::UnitObj> cMyTownInfo::UnitsOfState(UnitType type, TroopState state) {
  switch (state) {
    case TroopState::TS_BeingMade:
      return GetTotalTrainingUnitList(type);
    case TroopState::TS_ReadyInTown:
      return GetTotalReadyInTownUnitList(type);
    case TroopState::TS_InMarch:
      return GetTotalInMarchUnitList(type);
    case TroopState::TS_WaitTreatment:
      return GetTotalWaitTreatmentUnitList(type);
    case TroopState::TS_InTreatment:
      return GetTotalTreatmentUnitList(type);
    default:
      return {};
  }
}

std::vector<pc::UnitObj> cMyTownInfo::GetTroopStateUnitList(UnitType type,
                                                            const std::vector<TroopState>& states) {
  std::vector<pc::UnitObj> out;
  for (TroopState s : states) {
    auto part = UnitsOfState(type, s);
    // Lists are joined in the order of the states and not merged, so a unit type can appear
    // several times. A state passed twice contributes its units twice.
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

// Lets the table decide which troop states count. Column 0 reads the flag for the troop total, 1
// the one for injured units, and any other value the one for power. If the chosen flag is 1 for
// units in town and on march, with 500 and 200 units there, the result is 700.
int64_t cMyTownInfo::SumUnits(UnitType type, int column) const {
  std::vector<TroopState> states;
  for (const auto& row : Rows<Tables::TroopStateAttribute>(&Tables::TroopStateAttributes)) {
    const int32_t flag = column == 0   ? row.IncludedMaxTroop
                         : column == 1 ? row.IncludeMaxTreatmentTroop
                                       : row.IncludePower;
    // Only the exact value 1 includes a state. Without the table service no state is chosen and
    // the sum is 0.
    if (flag == 1) states.push_back(static_cast<TroopState>(row.TroopState));
  }
  int64_t total = 0;
  // The lists are read, never changed, through the non-const accessors.
  for (const pc::UnitObj& u : const_cast<cMyTownInfo*>(this)->GetTroopStateUnitList(type, states)) {
    total += u.Count;
  }
  return total;
}

int64_t cMyTownInfo::GetTotalUnitCount(UnitType type) const { return SumUnits(type, 0); }
int64_t cMyTownInfo::GetTotalInjuredUnitCount(UnitType type) const { return SumUnits(type, 1); }
int64_t cMyTownInfo::GetTotalIncludePowerUnitCount(UnitType type) const {
  return SumUnits(type, 2);
}

std::vector<pc::UnitObj> cMyTownInfo::GetTotalTrainingUnitList(UnitType type) const {
  std::vector<pc::UnitObj> out;
  if (!MyTownTrainingInfoList_data || !MyTownTrainingInfoList_data->InfoList) return out;
  for (const pc::TownTrainingInfo& t : *MyTownTrainingInfoList_data->InfoList) {
    // An entry without a unit is skipped before its type is read. UT_None accepts every type, as
    // in OfType.
    if (t.Unit && (type == UnitType::UT_None || t.Unit->Type == static_cast<uint16_t>(type))) {
      out.push_back(*t.Unit);
    }
  }
  return out;
}

std::vector<pc::UnitObj>& cMyTownInfo::GetTotalReadyInTownUnitList() {
  // The reference leads into the stored troop, not to a copy: adding or removing units through it
  // changes what the overload below and the unit totals report. It must not be kept after the
  // troop or its list is replaced.
  return StoredUnits(MyTroopInTown_data ? MyTroopInTown_data->Troop : nullptr);
}

std::vector<pc::UnitObj> cMyTownInfo::GetTotalReadyInTownUnitList(UnitType type) {
  // Unlike the overload above, this one returns copies and does not create a missing unit list.
  return OfType(MyTroopInTown_data && MyTroopInTown_data->Troop ? MyTroopInTown_data->Troop->Units
                                                                : std::nullopt,
                type);
}

std::vector<pc::UnitObj> cMyTownInfo::GetTotalInMarchUnitList(UnitType type) const {
  std::vector<pc::UnitObj> out;
  if (!MyMarchList_data || !MyMarchList_data->SingleInfoList) return out;
  for (const pc::SingleMarchInfo& m : *MyMarchList_data->SingleInfoList) {
    // A march without troop data is passed over, and the others still count. Units of the same
    // type in two marches stay separate entries.
    if (!m.Troop) continue;
    auto part = OfType(m.Troop->Units, type);
    out.insert(out.end(), part.begin(), part.end());
  }
  return out;
}

std::vector<pc::UnitObj> cMyTownInfo::GetTotalWaitTreatmentUnitList(UnitType type) {
  const auto& info = MyTownTreatmentInfo_data ? MyTownTreatmentInfo_data->Info : nullptr;
  // Waiting and treated units are two troops of the same treatment record. This reads the waiting
  // one, and the next method reads the one under treatment.
  return OfType(info && info->WaitingTroop ? info->WaitingTroop->Units : std::nullopt, type);
}

std::vector<pc::UnitObj> cMyTownInfo::GetTotalTreatmentUnitList(UnitType type) {
  const auto& info = MyTownTreatmentInfo_data ? MyTownTreatmentInfo_data->Info : nullptr;
  return OfType(info && info->TreatingTroop ? info->TreatingTroop->Units : std::nullopt, type);
}

int64_t cMyTownInfo::GetMaxInjured() const {
  // The rows are fetched once, before the loop, because each Rows call returns a whole vector.
  const auto rows = Rows<Tables::HospitalAbility>(&Tables::HospitalAbilities);
  int64_t total = 0;
  if (!MyBuildingInfo_data || !MyBuildingInfo_data->Buildings) return 0;
  for (const pc::BuildingObj& b : *MyBuildingInfo_data->Buildings) {
    if (b.Type != static_cast<uint16_t>(BuildingType::BT_Hospital)) continue;
    for (const auto& row : rows) {
      if (row.Level == b.Level) {
        // Each hospital adds the capacity of its own level, and a level without a row adds
        // nothing. Hospitals of levels 3 and 5 with capacities 300 and 800 give 1100. The first
        // matching row ends the search, so a duplicate row is not added.
        total += row.MaxInjured;
        break;
      }
    }
  }
  return total;
}

bool cMyTownInfo::IsLocked(uint16_t buildingType) const {
  const Tables* t = HolderTables();
  // Without the tables no opening level is known, and every type counts as unlocked.
  if (!t) return false;
  // A castle level is never below 0: a type that opens at 0 or has no row needs no castle read.
  const int32_t open = t->OpenCastleLevel(buildingType);
  // Reaching the level is enough: a type opening at 10 is locked at castle level 9 and open at 10.
  // The left test comes first, so the building list is not searched for types that are open from
  // the start.
  return open > 0 && open > GetCastleLevel();
}

// The lock is asked only of a type the town holds: it reads the castle and the tables.
std::vector<pc::BuildingObj*> cMyTownInfo::GetBuildingObjList(BuildingType type) const {
  std::vector<pc::BuildingObj*> out;
  const auto t = static_cast<uint16_t>(type);
  if (!MyBuildingInfo_data || !MyBuildingInfo_data->Buildings) return out;
  for (pc::BuildingObj& b : *MyBuildingInfo_data->Buildings) {
    // These point at the stored elements, so a change made through them is seen by every other
    // lookup. Anything that replaces or resizes the building list makes them invalid.
    if (b.Type == t) out.push_back(&b);
  }
  // The lock belongs to the type, not to one building, so either all buildings of the type are
  // returned or none.
  if (!out.empty() && IsLocked(t)) out.clear();
  return out;
}

pc::BuildingObj* cMyTownInfo::GetBuildingObj(BuildingType type) const {
  const auto t = static_cast<uint16_t>(type);
  if (!MyBuildingInfo_data || !MyBuildingInfo_data->Buildings) return nullptr;
  pc::BuildingObj* best = nullptr;
  for (pc::BuildingObj& b : *MyBuildingInfo_data->Buildings) {
    // Picks the highest level, and the >= lets the later building win a tie: of levels 4, 7 and 7
    // the second 7 is returned.
    if (b.Type == t && (!best || b.Level >= best->Level)) best = &b;
  }
  return best && !IsLocked(t) ? best : nullptr;
}

pc::BuildingObj* cMyTownInfo::GetBuildingObj(BuildingType type, int level) const {
  const auto t = static_cast<uint16_t>(type);
  // The level is compared in 8 bits, so callers must pass a value from 0 to 255.
  const auto wanted = static_cast<uint8_t>(level);
  if (!MyBuildingInfo_data || !MyBuildingInfo_data->Buildings) return nullptr;
  for (pc::BuildingObj& b : *MyBuildingInfo_data->Buildings) {
    // Returns the first building in list order that reaches the level, not the highest or the
    // closest. With levels 3, 8 and 6 and a wanted level of 5, the one of level 8 is returned.
    if (b.Type == t && b.Level >= wanted) return IsLocked(t) ? nullptr : &b;
  }
  return nullptr;
}

pc::BuildingObj* cMyTownInfo::GetBuildingObjAt(int32_t pos) const {
  if (!MyBuildingInfo_data || !MyBuildingInfo_data->Buildings) return nullptr;
  for (pc::BuildingObj& b : *MyBuildingInfo_data->Buildings) {
    // The lock is checked for the type of the building found there. A locked building therefore
    // gives null, just like a position without one.
    if (b.Pos == pos) return IsLocked(b.Type) ? nullptr : &b;
  }
  return nullptr;
}

pc::TownTrainingInfo* cMyTownInfo::GetTrainingAt(int32_t pos) const {
  if (!MyTownTrainingInfoList_data || !MyTownTrainingInfoList_data->InfoList) return nullptr;
  for (pc::TownTrainingInfo& t : *MyTownTrainingInfoList_data->InfoList) {
    // The first entry for the position is returned as a pointer into the stored list, so it can be
    // edited in place. No lock is checked here.
    if (t.BuildingPos == pos) return &t;
  }
  return nullptr;
}

int cMyTownInfo::GetHighestCatchMonsterLevel(nDataTables::FieldObjType type) {
  if (!MyLordInfo_data || !MyLordInfo_data->LordInfo ||
      !MyLordInfo_data->LordInfo->MonsterKillInfo) {
    return 0;
  }
  auto& kills = *MyLordInfo_data->LordInfo->MonsterKillInfo;
  // Sorting by falling level makes the first entry of the wanted type its highest. Kills of type A
  // at level 3, B at 9 and A at 5 become 9, 5, 3, so A gives 5. The stored list itself is
  // reordered, which is why this method is not const; entries of equal level keep their order.
  std::stable_sort(kills.begin(), kills.end(),
                   [](const auto& a, const auto& b) { return a.Level > b.Level; });
  for (const auto& k : kills) {
    if (k.FOType == static_cast<uint16_t>(type)) return k.Level;
  }
  return 0;
}

std::vector<int32_t> cMyTownInfo::GetPermissionMarketItem() const {
  std::vector<int32_t> out;
  if (!marketInfo || !marketInfo->Info || !marketInfo->Info->GoodsList) return out;
  // Goods IDs keep the order of the market's list, and repeated ones are kept too.
  for (const auto& g : *marketInfo->Info->GoodsList) out.push_back(g.GoodsID);
  return out;
}

}  // namespace core
