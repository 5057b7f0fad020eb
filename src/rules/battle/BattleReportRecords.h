// One side of a battle report mail as the report screens read it, and the groupings of a lord
// row's units and of a defending town's lost weapons.
//
//   auto mine = rules::GameUtils::GetEnemyOrMyMarchInfoInBattleReportMail(body, IFFT_User, owner);
//   label->SetText(std::to_string(mine->totalKillCount));
//
// The side shares the body's total record: a missing kill list is filled in there. A unit type
// without a Unit_Attribute row counts with power 0 and is left out of the groupings; so is a
// weapon without a DefenseWeapon_Attribute row.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "protocol/MailBodyRecords.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace rules::GameUtils {

struct MarchInfoInBattleReportMail {
  std::string leaderNickname;
  std::string leaderID;
  std::string allianceInit;
  uint16_t greatManType = 0;
  std::vector<int32_t> townPos;
  std::shared_ptr<packet_client2continent::BattleTotalInfo> battleTotalInfo;
  std::vector<packet_client2continent::BattleLordInfo> lordInfoList;
  std::vector<packet_client2continent::Effect> liEffect;
  float losePower = 0;
  float power = 0;
  int32_t totalKillCount = 0;
  int32_t totalKillCountByDefenseWeapon = 0;
  int32_t totalKillCountByArcherTower = 0;
  int32_t defenserTownLV = 0;
  bool checkWin = false;
  bool checkAttack = false;
  bool checkMonsterMail = false;
  bool checkMonster = false;
  nDataTables::BattleTypeGroup battleTypeGroup{};
  uint16_t defenderNationType = 0;
  std::shared_ptr<packet_client2continent::BattleLordDetailInfo> myBattleLordInfo;
  uint16_t fieldObjType = 0;
  int32_t monsterLV = 0;
  nDataTables::RaidMonsterType raidMonsterType{};

  MarchInfoInBattleReportMail() = default;
  // One side of a player battle; `_IsAttacker` picks the attacking side.
  MarchInfoInBattleReportMail(packet_client2continent::BattleReportMailBody& _BattleReportMailBody,
                              bool _IsAttacker);
  // The monster's side of a hunt, or the hunting lord's.
  MarchInfoInBattleReportMail(
      const packet_client2continent::HuntingResultMailBody& _HuntingResultMailBody,
      bool _CheckMonster);
};

// IFFT_User: the side `lordID` fought on (the attackers when one of them is that lord);
// IFFT_Enemy: the other side; any other kind: none.
std::optional<MarchInfoInBattleReportMail> GetEnemyOrMyMarchInfoInBattleReportMail(
    packet_client2continent::BattleReportMailBody& body,
    nDataTables::IdentificationFriendOrFoeType kind, const std::string& lordID);

// Whether `lordID` is among the attackers of the report.
bool IsAttackerInBattleReport(const packet_client2continent::BattleReportMailBody& body,
                              const std::string& lordID);

// A unit group of one lord row with its entries in the order met.
struct UnitGroupInfo {
  nDataTables::UnitGroupType unitGroupType{};
  std::vector<packet_client2continent::BattleUnitInfo> battleUnitInfoList;
  int32_t killCount = 0;
};

// A lost defence-weapon group of a defending town, named by its highest lost weapon.
struct DefenseWeaponGroupInfo {
  nDataTables::DefenseWeaponGroupType defenseWeaponGroupType{};
  nDataTables::DefenseWeaponType bestDefenseWeaponType{};
  int32_t loseCount = 0;
  int32_t killCount = 0;
};

// Groups in order of their first entry; `sorted` orders them by group type.
std::vector<UnitGroupInfo> GetUnitGroupInfoList(
    const std::vector<packet_client2continent::BattleUnitInfo>& units,
    const std::vector<packet_client2continent::KillUnitInfo>* kills, bool sorted);

// The groups of one monster entry's units and kills, in order of their first entry.
std::vector<UnitGroupInfo> GetUnitGroupInfoList(
    const packet_client2continent::BattleMonsterInfo& monster);
// Orders groups by group type, ascending (groups of equal type keep their order).
void SortUnitGroupInfoList(std::vector<UnitGroupInfo>& groups);
// Orders lost weapons by type, highest first.
void SortDefenseWeaponObjLIst(std::vector<packet_client2continent::DefenseWeaponObj>& lost);

// Sorts `lost` by weapon type, highest first, in place; groups in order of creation.
std::vector<DefenseWeaponGroupInfo> GetDefenseWeaponGroupInfoList(
    std::vector<packet_client2continent::DefenseWeaponObj>& lost,
    const std::vector<packet_client2continent::DefenseWeaponKillUnitInfo>& kills);

}  // namespace rules::GameUtils
