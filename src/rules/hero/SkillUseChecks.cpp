/*
 * Decides from table rows and the current GameData holders whether a great-man or world-treasure
 * skill can be used, and counts the usable ones. A great-man skill is resolved from type and slot
 * to its display row, whose direction picks the one town condition to test. World-treasure skills
 * go through cool time, skill group and castle level, and the overload that takes a target town
 * tests alliance, shield and running mode instead. Refusals are shown from inside the checks, so a
 * caller just stops on false. The two counters use silent tests only.
 */
#include "rules/hero/SkillUseChecks.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/GreatmanSkillRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/Capacities.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/WorldTreasureTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::BuildingType;
using nDataTables::DisplayDirection;
using nDataTables::WorldTreasureSkillType;
using nDataTables::WorldTreasureSkillTypeGroup;
using State = core::services::NetGameState;

namespace {

// These numbers are compared with the raw uint16_t State fields of protocol records. The two 2s
// belong to different records, a hammer and a tech research, so one can change without the other.
constexpr uint16_t kHammerUpgrading = 2;
constexpr uint16_t kResearching = 2;
constexpr uint16_t kWorkshopCrafting = 15;
constexpr uint16_t kWorkshopCraftDone = 16;

core::cMyTownInfo* Town() { return core::GameData::MyTownInfo.get(); }

// Also false while the town holder is absent, so a true result guarantees that Town() can be
// dereferenced straight after.
bool Owns(BuildingType type) {
  core::cMyTownInfo* town = Town();
  return town && town->GetBuildingObj(type) != nullptr;
}

// The refusal toasts of the great-man checks.
bool Refuse(int key) {
  // The constant false lets a check show its reason and end in one statement, as in return
  // Refuse(37).
  ShowToast(LocalText("String_Explain_NotiPopUp", key));
  return false;
}
bool RefuseMissing(BuildingType type) {
  // Key 40 takes the building's name as its argument, which is why it has a helper apart from
  // Refuse.
  ShowToast(LocalText("String_Explain_NotiPopUp", 40, GetBuildingName(type)));
  return false;
}

template <class T>
const std::vector<T>& Or(const std::optional<std::vector<T>>& list) {
  // An absent list reads as an empty one, so callers can loop without testing the optional. The
  // result is a reference, either to this static or into the argument, so the argument must
  // outlive its use.
  static const std::vector<T> none;
  return list ? *list : none;
}

const std::vector<pc::TownTrainingInfo>& Trainings() {
  static const std::vector<pc::TownTrainingInfo> none;
  core::cMyTownInfo* town = Town();
  // Both branches are const lvalues of the same type, so the list is returned by reference and not
  // copied. The reference points into the town holder and is meant for immediate use.
  return town && town->MyTownTrainingInfoList_data ? Or(town->MyTownTrainingInfoList_data->InfoList)
                                                   : none;
}

bool UnitRoomFor(BuildingType barrack) {
  // The ownership test must come first: it shows the missing-building notice and protects the
  // Town() dereference below.
  if (!Owns(barrack)) return RefuseMissing(barrack);
  int64_t units = Town()->GetTotalUnitCount(nDataTables::UnitType::UT_None);
  // Units still in training count towards the limit, and those of all trainings, not just this
  // barrack's. With 4800 units and trainings of 150 and 100 the total is 5050, so a maximum of
  // 5000 refuses with key 36.
  for (const pc::TownTrainingInfo& t : Trainings())
    if (t.Unit) units += t.Unit->Count;
  return GetMaxUnitCount() >= units ? true : Refuse(36);
}

bool WeaponRoom() {
  core::cMyTownInfo* town = Town();
  pc::BuildingObj* workshop =
      town ? town->GetBuildingObj(BuildingType::BT_BattleWorkshop) : nullptr;
  // A missing town leaves workshop null too, so this return also protects the uses of town below.
  if (!workshop) return RefuseMissing(BuildingType::BT_BattleWorkshop);
  int64_t weapons = 0;
  if (town->DefenseWeaponInfo_data)
    for (const pc::DefenseWeaponObj& w : Or(town->DefenseWeaponInfo_data->DefenseWeapon))
      weapons += w.Count;
  const auto& craft = town->DefenseWeaponCraftInfo_data;
  // The batch on the workbench counts only in these two workshop states; in any other state the
  // craft record is ignored even if present. With 900 stored and 50 in the craft, a maximum of 940
  // refuses in state 15 but accepts when the workshop is in another state.
  if ((workshop->State == kWorkshopCrafting || workshop->State == kWorkshopCraftDone) && craft &&
      craft->BattleWorkshopInfo && craft->BattleWorkshopInfo->CraftDefenseWeapon)
    weapons += craft->BattleWorkshopInfo->CraftDefenseWeapon->Count;
  return GetMaxDefenseWeaponCount() >= weapons ? true : Refuse(36);
}

const nDataTables::cWorldTreasureTable& Treasures() { return *datatables::WorldTreasureTable(); }

template <class Row>
const Row* TreasureRow(const std::vector<Row>& rows, WorldTreasureSkillType skill) {
  // Takes the first row of the skill, from any sheet whose rows have a WorldTreasureSkillType
  // column. The pointer refers into the table's own vector; null means no row.
  auto it = std::find_if(rows.begin(), rows.end(),
                         [skill](const Row& r) { return r.WorldTreasureSkillType == skill; });
  return it == rows.end() ? nullptr : &*it;
}

}  // namespace

bool CheckUseGreatmanSkill(nDataTables::GreatManType type,
                           nDataTables::GreatmanSkillSlotType slot) {
  const auto& table = *datatables::GreatmanTable();
  const nDataTables::GreatmanSkillType skill = table.GetGreatmanSkillType(type, slot);
  auto row = std::find_if(table.GreatmanSkillDisplay.begin(), table.GreatmanSkillDisplay.end(),
                          [skill](const auto& r) { return r.GreatmanSkillType == skill; });
  // A skill without a display row is refused silently, unlike the refusals below, which show a
  // toast.
  if (row == table.GreatmanSkillDisplay.end()) return false;
  core::cMyTownInfo* town = Town();
  switch (row->GreatmanDisplayDirection) {
    case DisplayDirection::DD_AccelerationTownBuildTime: {
      bool upgrading = false;
      if (town && town->MyHammerInfo_data)
        for (const pc::HammerObj& h : Or(town->MyHammerInfo_data->Hammers))
          upgrading |= h.State == kHammerUpgrading;
      return upgrading ? true : Refuse(37);
    }
    case DisplayDirection::DD_Recall:
      return town && town->MyMarchList_data && !Or(town->MyMarchList_data->SingleInfoList).empty()
                 ? true
                 : Refuse(38);
    case DisplayDirection::DD_DefenseWeaponCraft:
      return WeaponRoom();
    case DisplayDirection::DD_CompleteSearchingTownRuin: {
      const auto* ruins =
          town && town->TownRuinsInfo_data ? town->TownRuinsInfo_data->Info.get() : nullptr;
      // Having no exploration gives key 39, and one whose time is over gives key 43. The end tick
      // itself is already too late: with ExploreEndTick 500, tick 499 passes and tick 500 is
      // refused.
      if (!ruins ||
          ruins->ExploreTimeType ==
              static_cast<uint16_t>(nDataTables::ArtifactFragmentExploreTimeType::AFETT_None))
        return Refuse(39);
      return CurrentServerTick() < ruins->ExploreEndTick ? true : Refuse(43);
    }
    case DisplayDirection::DD_AccelerationTechResearchTime: {
      const auto* research = town && town->MyTownTechResearchInfo_data
                                 ? town->MyTownTechResearchInfo_data->Info.get()
                                 : nullptr;
      // Both a missing research record and one in another state end in the same notice.
      return research && research->State == kResearching ? true : Refuse(42);
    }
    case DisplayDirection::DD_CreatSiegeBarrackHighestTearUnit:
      return UnitRoomFor(BuildingType::BT_SiegeBarrack);
    case DisplayDirection::DD_CreatArcheryBarrackHighestTearUnit:
      return UnitRoomFor(BuildingType::BT_ArcheryBarrack);
    case DisplayDirection::DD_CreatFootmanBarrackHighestTearUnit:
      return UnitRoomFor(BuildingType::BT_FootmanBarrack);
    case DisplayDirection::DD_CreatRiderBarrackHighestTearUnit:
      return UnitRoomFor(BuildingType::BT_RiderBarrack);
    case DisplayDirection::DD_GetArtifactFragment:
      return Owns(BuildingType::BT_Ruins) ? true : RefuseMissing(BuildingType::BT_Ruins);
    case DisplayDirection::DD_AccTrainingTime:
      // Any running training will do, in whichever barrack.
      return !Trainings().empty() ? true : Refuse(59);
    case DisplayDirection::DD_IncreaseMaxInjured:
      return town && !town->GetBuildingObjList(BuildingType::BT_Hospital).empty()
                 ? true
                 : RefuseMissing(BuildingType::BT_Hospital);
    // Directions without a town condition pass here, so a new direction that needs one must get
    // its own case.
    default:
      return true;
  }
}

bool CheckUseWorldTreasureSkill(WorldTreasureSkillType skill, bool withNotice) {
  // Cool time, a missing mapping and the passive group refuse without a notice even when
  // withNotice is set; only the castle level has a toast.
  if (CheckWorldTreasureSkillCoolTime(skill)) return false;
  const auto* mapping = TreasureRow(Treasures().WorldTreasure_SkillMapping, skill);
  if (!mapping || mapping->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_Passive)
    return false;
  core::cMyTownInfo* town = Town();
  const int limit = GetWorldTreasureSkillLimitLevel(skill);
  // Without a town the castle level counts as 0, which passes only a limit of 0. With castle level
  // 12 and limit 15 the toast names 15.
  if ((town ? town->GetCastleLevel() : 0) >= limit) return true;
  if (withNotice) ShowToast(LocalText("String_UI_WorldTreasure", 21, limit));
  return false;
}

bool CheckUseWorldTreasureSkill(WorldTreasureSkillType skill, const pc::FieldTownShortInfo& town,
                                bool withNotice) {
  auto refuse = [withNotice](int key) {
    if (withNotice) ShowOKPopup(LocalText("String_UI_WorldTreasure", key));
    return false;
  };
  // The order decides which reason is shown when several apply: own alliance, then shield, then no
  // running mode. CheckMyAlliance is asked only once CheckJoinAlliance holds.
  if (CheckJoinAlliance() && CheckMyAlliance(town.AllianceUUID.value_or(std::string())))
    return refuse(25);
  if (town.IsShieldOn) return refuse(26);
  const auto* active = TreasureRow(Treasures().WorldTreasureSkill_Active, skill);
  // The skill must have a row in the active sheet and its timed mode must be running now. Cool
  // time and castle level are not tested in this overload.
  if (active && CheckDurationActiveskillActive(active->DurationActiveSkillType)) return true;
  return refuse(28);
}

int32_t GetWorldTreasureSkillLimitLevel(WorldTreasureSkillType skill) {
  const auto* mapping = TreasureRow(Treasures().WorldTreasure_SkillMapping, skill);
  if (!mapping) return 0;
  // The mapping's group tells which sheet holds the limit. Other groups, and skills without a row,
  // give 0, which any castle level satisfies.
  if (mapping->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_DurationActive) {
    const auto* row = TreasureRow(Treasures().WorldTreasureSkill_Active, skill);
    return row ? row->SkillLevelLimit : 0;
  }
  if (mapping->WorldTreasureSkillGroup == WorldTreasureSkillTypeGroup::WTSTG_Buff) {
    const auto* row = TreasureRow(Treasures().WorldTreasureSkill_Buff, skill);
    return row ? row->SkillLevelLimit : 0;
  }
  return 0;
}

bool CheckDurationActiveskillActive(nDataTables::DurationActiveSkillType type) {
  const auto& list = core::GameData::durationActiveSkillList;
  if (!list) return false;
  auto it = std::find_if(list->begin(), list->end(), [type](const pc::DurationActive& d) {
    return d.DurationActiveSkillType == static_cast<uint16_t>(type);
  });
  // Only the first entry of the type is judged, and it needs both time and uses left. The end tick
  // still counts as running: EndTick 500 is active at tick 500 and over at 501.
  return it != list->end() && it->EndTick >= CurrentServerTick() && it->RemainCount > 0;
}

WorldTreasureSkillType GetRunningDurationSkill() {
  // Table order decides if several modes run at once. The fallback is a real skill, so the result
  // alone cannot tell that nothing runs; CheckWorldtreasureDurationSkillActiveTime answers that.
  for (const auto& row : Treasures().WorldTreasureSkill_Active)
    if (CheckDurationActiveskillActive(row.DurationActiveSkillType))
      return row.WorldTreasureSkillType;
  return WorldTreasureSkillType::WTST_MjolnirSkill_1;
}

bool CheckWorldtreasureDurationSkillActiveTime() {
  for (const auto& row : Treasures().WorldTreasureSkill_Active)
    if (CheckDurationActiveskillActive(row.DurationActiveSkillType)) return true;
  return false;
}

State GetGameStateByDisplayDirection(DisplayDirection direction) {
  // The cases are the enum's numeric values, so renumbering DisplayDirection would silently send
  // skills to another state. For example 26 gives MyTown and 35 gives Field, while 4, 13 and 41
  // give None.
  const int d = static_cast<int>(direction);
  switch (d) {
    case 1:
    case 2:
    case 5:
    case 7:
    case 10:
    case 11:
    case 14:
    case 18:
    case 22:
    case 24:
      return State::MyTown;
    case 3:
    case 6:
    case 8:
    case 9:
    case 12:
    case 15:
    case 16:
    case 17:
    case 19:
    case 20:
    case 21:
    case 23:
      return State::Field;
    default:
      break;
  }
  if (d >= 25 && d <= 32) return State::MyTown;
  if (d >= 33 && d <= 40) return State::Field;
  return State::None;
}

int GetGreatmanUseableSkillCnt() {
  const auto& info = core::GameData::GreatmanInfo;
  if (!info) return 0;
  const auto& table = *datatables::GreatmanTable();
  // The tick is read once so that all skills are judged at the same moment.
  const int64_t now = CurrentServerTick();
  int count = 0;
  for (const pc::GreatmanInfo& man : info->greatmanInfoList) {
    const auto type = static_cast<nDataTables::GreatManType>(man.GreatmanType);
    for (const pc::GreatmanSkillInfo& s : Or(man.SkillList)) {
      if (!s.IsOpen) continue;
      const auto skill = table.GetGreatmanSkillType(man.GreatmanType, s.GreatmanSkillSlotType);
      const auto group = table.GetGreatmanSkillTypeGroup(skill);
      // Only open skills of the active and buff groups count, and only while neither the great
      // man's state nor a cool time blocks them. The town conditions of CheckUseGreatmanSkill are
      // not tested, so a counted skill can still be refused when used.
      if (group != nDataTables::GreatmanSkillTypeGroup::GSTG_Active &&
          group != nDataTables::GreatmanSkillTypeGroup::GSTG_Buff)
        continue;
      if (CheckGreatmanPlunderState(type, now) || CheckGreatmanRestoreState(type, now)) continue;
      if (CheckGreatmanSkillInCoolTime(skill, now)) continue;
      ++count;
    }
  }
  return count;
}

int GetWorldTreasureUseableSkillCnt() {
  const auto& data = core::GameData::WorldTreasureData;
  if (!data || !data->skillCoolTimeInfo) return 0;
  int count = 0;
  for (const pc::WorldTreasureSkillCoolTimeInfo& c : Or(data->skillCoolTimeInfo->SkillCoolTimeList))
    count += CheckUseWorldTreasureSkill(static_cast<WorldTreasureSkillType>(c.SkillType), false);
  return count;
}

}  // namespace rules::GameUtils
