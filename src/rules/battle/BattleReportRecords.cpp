/*
 * Builds one side's view of a battle or hunting mail and groups unit and weapon records for the
 * report screens. The constructors copy the leader, town, lords and effects out of the mail, then
 * add up power, losses and kills from the side's total record. A battle shares that record with
 * the mail body, so gaps filled here show up in the body too, while a hunt gets a fresh one. The
 * grouping functions find each entry's group through the data tables, and the order of the input
 * decides the order of the groups.
 */
#include "rules/battle/BattleReportRecords.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "protocol/LoginCommands.h"
#include "rules/field/FieldNames.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/UnitTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::UnitGroupType;
using nDataTables::UnitType;

namespace {

const nDataTables::cUnit_Attribute* RecordUnitRow(uint16_t type) {
  return datatables::UnitTable()->FindUnitAttribute(static_cast<UnitType>(type));
}

// The product is formed in double and narrowed to float at the end: a row with Power 3 and a count
// of 200 gives 600.
float RecordPower(uint16_t type, int64_t count) {
  const auto* row = RecordUnitRow(type);
  return row ? static_cast<float>(row->Power * static_cast<double>(count)) : 0.0f;
}

// Empty when there is no login response yet or it carries no lord ID.
std::string LoggedInLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login && login->LordID ? *login->LordID : std::string();
}

bool HasLord(const std::vector<pc::BattleLordInfo>& lords, const std::string& id) {
  return std::any_of(lords.begin(), lords.end(),
                     [&](const pc::BattleLordInfo& l) { return l.LordID.value_or("") == id; });
}

// Losses and strength of a side over its unit entries.
void AddPowers(MarchInfoInBattleReportMail& side, const std::vector<pc::BattleUnitInfo>& units) {
  // Adds to the side's fields, which start at 0. With Power 2, 1000 troops, 100 dead and 50
  // injured, power grows by 2000 and losePower by 300. DeathCount is widened first so the sum is
  // made in 64 bits.
  for (const auto& u : units) {
    side.losePower += RecordPower(u.Type, int64_t{u.DeathCount} + u.InjuredCount);
    side.power += RecordPower(u.Type, u.OriginCount);
  }
}

}  // namespace

MarchInfoInBattleReportMail::MarchInfoInBattleReportMail(pc::BattleReportMailBody& b,
                                                         bool _IsAttacker) {
  checkAttack = _IsAttacker;
  battleTypeGroup = static_cast<nDataTables::BattleTypeGroup>(b.BattleType);
  fieldObjType = b.BattleFOType;
  defenderNationType = b.DefenserNation;
  // Role 2 is a win for the defending side and role 1 for the attacking side; with any other value
  // neither side has won, so checkWin is false for both.
  checkWin = b.BattleWinnerRole == 2 ? !_IsAttacker : b.BattleWinnerRole == 1 && _IsAttacker;
  if (_IsAttacker) {
    leaderNickname = b.AttackerLordNickname.value_or("");
    leaderID = b.AttackerLordID.value_or("");
    // The attacking leader's alliance and portrait are read from the leader's own entry in the
    // lord list, whereas the defender's have fields of their own in the body. Without a matching
    // entry they stay empty and 0.
    for (const auto& l : b.Attackers.value_or(std::vector<pc::BattleLordInfo>{}))
      if (l.LordID.value_or("") == leaderID) {
        allianceInit = l.AllianceInitial.value_or("");
        greatManType = l.LordGreatmanType;
      }
    liEffect = b.AttackerApplyEffect.value_or(std::vector<pc::Effect>{});
    townPos = b.AttackerTownPos.value_or(std::vector<int32_t>{});
    // The new record is stored in the body before it is shared, so both point to the same object
    // and battleTotalInfo can be dereferenced below.
    if (!b.AttackerTotalBattleInfo)
      b.AttackerTotalBattleInfo = std::make_shared<pc::BattleTotalInfo>();
    battleTotalInfo = b.AttackerTotalBattleInfo;
    lordInfoList = b.Attackers.value_or(std::vector<pc::BattleLordInfo>{});
  } else {
    leaderNickname = b.DefenserLordNickname.value_or("");
    leaderID = b.DefenserLordID.value_or("");
    allianceInit = b.DefenserAllianceInitial.value_or("");
    greatManType = b.DefenserGreatmanType;
    liEffect = b.DefenserApplyEffect.value_or(std::vector<pc::Effect>{});
    townPos = b.DefenserTownPos.value_or(std::vector<int32_t>{});
    totalKillCountByDefenseWeapon = b.KillCountFromDefenseWeapon;
    totalKillCountByArcherTower = b.KillCountFromArcherTower;
    defenserTownLV = b.DefenserTownLv;
    if (!b.DefenserTotalBattleInfo)
      b.DefenserTotalBattleInfo = std::make_shared<pc::BattleTotalInfo>();
    battleTotalInfo = b.DefenserTotalBattleInfo;
    lordInfoList = b.Defensers.value_or(std::vector<pc::BattleLordInfo>{});
  }
  // The kill loop below dereferences this list without a check, so it has to exist first. Units
  // gets no such treatment and may remain unset.
  if (!battleTotalInfo->KillUnit) battleTotalInfo->KillUnit.emplace();
  // The player's own details go only to the side the logged-in lord fought on. On the other side
  // myBattleLordInfo stays null, so readers must test it.
  if (HasLord(lordInfoList, LoggedInLordID()) && b.MyBattleLordInfo) {
    myBattleLordInfo = b.MyBattleLordInfo;
    if (!myBattleLordInfo->KillUnit) myBattleLordInfo->KillUnit.emplace();
  }
  AddPowers(*this, battleTotalInfo->Units.value_or(std::vector<pc::BattleUnitInfo>{}));
  for (const auto& k : *battleTotalInfo->KillUnit)
    totalKillCount = base::SaturatingAdd(totalKillCount, k.KillCount);
  // Tower and weapon kills belong to the defenders alone. With unit kills of 120 and 30, tower
  // kills of 10 and weapon kills of 5, a defending side totals 165, an attacking one 150.
  // Saturating adds stop at the type's limit instead of wrapping.
  if (!_IsAttacker)
    totalKillCount = base::SaturatingAdd(
        totalKillCount,
        base::SaturatingAdd(b.KillCountFromArcherTower, b.KillCountFromDefenseWeapon));
}

MarchInfoInBattleReportMail::MarchInfoInBattleReportMail(const pc::HuntingResultMailBody& h,
                                                         bool _CheckMonster) {
  checkMonsterMail = true;
  checkMonster = _CheckMonster;
  battleTypeGroup = nDataTables::BattleTypeGroup::BTG_MonsterBattle;
  // Only the first entry of each list counts; an empty list is a side without troops.
  const auto& entries = _CheckMonster ? h.MonsterUnits : h.AttackerUnits;
  // A copy, with a default entry standing in for a missing or empty list, so the code below needs
  // no further check on the list itself.
  const pc::BattleMonsterInfo first =
      entries && !entries->empty() ? entries->front() : pc::BattleMonsterInfo{};
  battleTotalInfo = std::make_shared<pc::BattleTotalInfo>();
  battleTotalInfo->Units = first.Units;
  // Unlike in a battle, the kill list may remain unset here, which is why the sum at the end tests
  // it.
  battleTotalInfo->KillUnit = first.KillUnit;
  if (_CheckMonster) {
    leaderNickname =
        GetMonsterLevelName(static_cast<nDataTables::FieldObjType>(h.MonsterType), h.MonsterLv);
    townPos = h.Pos.value_or(std::vector<int32_t>{});
    fieldObjType = h.MonsterType;
    monsterLV = h.MonsterLv;
    checkAttack = false;
    // The mail holds a single result, seen from the lord; the monster's side is its inverse, so
    // exactly one side of a hunt wins.
    checkWin = !h.IsWin;
  } else {
    greatManType = h.AttackerGreatmanType;
    leaderNickname = h.AttackerNickname.value_or("");
    townPos = h.AttackerTownPos.value_or(std::vector<int32_t>{});
    // The hunter's ID comes from the login response; the other details come from the mail.
    leaderID = LoggedInLordID();
    myBattleLordInfo = std::make_shared<pc::BattleLordDetailInfo>();
    myBattleLordInfo->Units = first.Units;
    myBattleLordInfo->KillUnit = first.KillUnit;
    // A one-entry list gives a hunt the same lordInfoList shape as a battle side.
    pc::BattleLordInfo lord;
    lord.AllianceInitial = h.AttackerAlIni;
    lord.LordGreatmanType = h.AttackerGreatmanType;
    lord.LordID = leaderID;
    lord.LordNickname = h.AttackerNickname;
    lordInfoList = {lord};
    liEffect = h.AttackerApplyEffect.value_or(std::vector<pc::Effect>{});
    checkAttack = true;
    checkWin = h.IsWin;
  }
  AddPowers(*this, first.Units.value_or(std::vector<pc::BattleUnitInfo>{}));
  if (first.KillUnit)
    for (const auto& k : *first.KillUnit)
      totalKillCount = base::SaturatingAdd(totalKillCount, k.KillCount);
}

bool IsAttackerInBattleReport(const pc::BattleReportMailBody& body, const std::string& lordID) {
  return body.Attackers && HasLord(*body.Attackers, lordID);
}

std::optional<MarchInfoInBattleReportMail> GetEnemyOrMyMarchInfoInBattleReportMail(
    pc::BattleReportMailBody& body, nDataTables::IdentificationFriendOrFoeType kind,
    const std::string& lordID) {
  using K = nDataTables::IdentificationFriendOrFoeType;
  // Only the attackers are searched, so a lord who is in neither list is treated as a defender:
  // IFFT_User then yields the defending side and IFFT_Enemy the attacking one.
  const bool attacker = IsAttackerInBattleReport(body, lordID);
  if (kind == K::IFFT_User) return MarchInfoInBattleReportMail(body, attacker);
  if (kind == K::IFFT_Enemy) return MarchInfoInBattleReportMail(body, !attacker);
  return std::nullopt;
}

std::vector<UnitGroupInfo> GetUnitGroupInfoList(const std::vector<pc::BattleUnitInfo>& units,
                                                const std::vector<pc::KillUnitInfo>* kills,
                                                bool sorted) {
  std::vector<UnitGroupInfo> groups;
  for (const auto& u : units) {
    const auto* row = RecordUnitRow(u.Type);
    if (!row) continue;
    const UnitGroupType g = row->UnitGroupTypeName;
    auto it = std::find_if(groups.begin(), groups.end(),
                           [g](const UnitGroupInfo& i) { return i.unitGroupType == g; });
    if (it == groups.end()) {
      UnitGroupInfo info;
      info.unitGroupType = g;
      // Type in a kill entry is a unit group, not a unit type. The count is looked up once, when
      // the group is created, and the first match is taken; kills for a group with no unit entry
      // are dropped. Null `kills` leaves 0.
      if (kills)
        for (const auto& k : *kills)
          if (static_cast<UnitGroupType>(k.Type) == g) {
            info.killCount = k.KillCount;
            break;
          }
      groups.push_back(std::move(info));
      // push_back may move the storage, so the iterator is taken anew.
      it = groups.end() - 1;
    }
    it->battleUnitInfoList.push_back(u);
  }
  if (sorted) SortUnitGroupInfoList(groups);
  return groups;
}

std::vector<UnitGroupInfo> GetUnitGroupInfoList(const pc::BattleMonsterInfo& monster) {
  return GetUnitGroupInfoList(monster.Units.value_or(std::vector<pc::BattleUnitInfo>{}),
                              monster.KillUnit ? &*monster.KillUnit : nullptr, false);
}

void SortUnitGroupInfoList(std::vector<UnitGroupInfo>& groups) {
  std::stable_sort(groups.begin(), groups.end(),
                   [](const auto& a, const auto& b) { return a.unitGroupType < b.unitGroupType; });
}

void SortDefenseWeaponObjLIst(std::vector<pc::DefenseWeaponObj>& lost) {
  std::stable_sort(lost.begin(), lost.end(),
                   [](const auto& a, const auto& b) { return a.Type > b.Type; });
}

std::vector<DefenseWeaponGroupInfo> GetDefenseWeaponGroupInfoList(
    std::vector<pc::DefenseWeaponObj>& lost,
    const std::vector<pc::DefenseWeaponKillUnitInfo>& kills) {
  // Must come before the grouping: the first weapon met creates its group and becomes
  // bestDefenseWeaponType, which is the highest only in descending order.
  SortDefenseWeaponObjLIst(lost);
  const auto table = datatables::DefenseWeaponTable();
  std::vector<DefenseWeaponGroupInfo> groups;
  for (const auto& w : lost) {
    const auto& rows = table->DefenseWeapon_Attribute;
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
      return static_cast<uint16_t>(r.DefenseWeaponType) == w.Type;
    });
    if (row == rows.end()) continue;
    // Say types 12 and 11 share a group, with 3 and 5 lost and 7 and 2 kills. Type 12 creates the
    // group with 3 and 7, then type 11 raises it to 8 lost and 9 kills. Kills of a weapon that is
    // not in `lost` are not counted.
    int32_t killed = 0;
    for (const auto& k : kills)
      if (k.Type == w.Type) {
        killed = k.KillCount;
        break;
      }
    auto it = std::find_if(groups.begin(), groups.end(), [&](const DefenseWeaponGroupInfo& g) {
      return g.defenseWeaponGroupType == row->DefenseWeaponGroupType;
    });
    if (it == groups.end()) {
      groups.push_back({row->DefenseWeaponGroupType,
                        static_cast<nDataTables::DefenseWeaponType>(w.Type), w.Count, killed});
    } else {
      it->loseCount = base::SaturatingAdd(it->loseCount, w.Count);
      it->killCount = base::SaturatingAdd(it->killCount, killed);
    }
  }
  return groups;
}

}  // namespace rules::GameUtils
