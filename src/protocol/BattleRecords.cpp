/*
 * Expands the REC_ field lists from the header a second time, through CLIENT_RECORD_DEFINE, so a
 * record's declaration and its definition come from one list and cannot name different fields. The
 * address of each record's static kClientRecordDesc then goes into one constant table, which
 * BattleRecordDescs hands out as a span. A new record needs its list and CLIENT_RECORD line in the
 * header, then a define line and a table entry here. Leaving out only the table entry still
 * compiles, but the record is then missing from what BattleRecordDescs returns.
 */
#include "protocol/BattleRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(PrisonerInfo, REC_PrisonerInfo)
CLIENT_RECORD_DEFINE(TownPrisonResult, REC_TownPrisonResult)
CLIENT_RECORD_DEFINE(PalacePostInfo, REC_PalacePostInfo)
CLIENT_RECORD_DEFINE(PalaceTreasureInfo, REC_PalaceTreasureInfo)
CLIENT_RECORD_DEFINE(ShortPalaceSummaryInfo, REC_ShortPalaceSummaryInfo)
CLIENT_RECORD_DEFINE(PalaceHistoryBattleInfo, REC_PalaceHistoryBattleInfo)
CLIENT_RECORD_DEFINE(PalaceHistoryTreasureInfo, REC_PalaceHistoryTreasureInfo)
CLIENT_RECORD_DEFINE(PalaceHistoryEmperorInfo, REC_PalaceHistoryEmperorInfo)
CLIENT_RECORD_DEFINE(WonderHistoryInfo, REC_WonderHistoryInfo)
CLIENT_RECORD_DEFINE(WonderGuardianInfo, REC_WonderGuardianInfo)
CLIENT_RECORD_DEFINE(BattleUnitInfo, REC_BattleUnitInfo)
CLIENT_RECORD_DEFINE(KillUnitInfo, REC_KillUnitInfo)
CLIENT_RECORD_DEFINE(BattleMonsterInfo, REC_BattleMonsterInfo)
CLIENT_RECORD_DEFINE(StoryDungeonBattleResult, REC_StoryDungeonBattleResult)
CLIENT_RECORD_DEFINE(WorldTreasureOwnerInfo, REC_WorldTreasureOwnerInfo)
CLIENT_RECORD_DEFINE(WorldTreasureHistoryInfo, REC_WorldTreasureHistoryInfo)
CLIENT_RECORD_DEFINE(WorldTreasureSkillCoolTimeInfo, REC_WorldTreasureSkillCoolTimeInfo)
CLIENT_RECORD_DEFINE(DurationActive, REC_DurationActive)
CLIENT_RECORD_DEFINE(BattleLordInfo, REC_BattleLordInfo)
CLIENT_RECORD_DEFINE(MonsterInvadeBattleResult, REC_MonsterInvadeBattleResult)
CLIENT_RECORD_DEFINE(IslandInfo, REC_IslandInfo)
CLIENT_RECORD_DEFINE(LordConquestInfo, REC_LordConquestInfo)
CLIENT_RECORD_DEFINE(BattleTotalInfo, REC_BattleTotalInfo)
CLIENT_RECORD_DEFINE(BattleLordDetailInfo, REC_BattleLordDetailInfo)
CLIENT_RECORD_DEFINE(DefenseWeaponKillUnitInfo, REC_DefenseWeaponKillUnitInfo)
CLIENT_RECORD_DEFINE(SupportLordTroopInfo, REC_SupportLordTroopInfo)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// The entries are addresses of static members, which are constant expressions, so the table is
// filled at compile time and does not depend on the order in which static objects are initialised.
// Its length is taken from the list: 26 entries, in the same order as the define lines above. Keep
// that order when adding one, because the header promises declared order.
constexpr const ::base::RecordDesc* kBattleRecordDescs[] = {
    &PrisonerInfo::kClientRecordDesc,
    &TownPrisonResult::kClientRecordDesc,
    &PalacePostInfo::kClientRecordDesc,
    &PalaceTreasureInfo::kClientRecordDesc,
    &ShortPalaceSummaryInfo::kClientRecordDesc,
    &PalaceHistoryBattleInfo::kClientRecordDesc,
    &PalaceHistoryTreasureInfo::kClientRecordDesc,
    &PalaceHistoryEmperorInfo::kClientRecordDesc,
    &WonderHistoryInfo::kClientRecordDesc,
    &WonderGuardianInfo::kClientRecordDesc,
    &BattleUnitInfo::kClientRecordDesc,
    &KillUnitInfo::kClientRecordDesc,
    &BattleMonsterInfo::kClientRecordDesc,
    &StoryDungeonBattleResult::kClientRecordDesc,
    &WorldTreasureOwnerInfo::kClientRecordDesc,
    &WorldTreasureHistoryInfo::kClientRecordDesc,
    &WorldTreasureSkillCoolTimeInfo::kClientRecordDesc,
    &DurationActive::kClientRecordDesc,
    &BattleLordInfo::kClientRecordDesc,
    &MonsterInvadeBattleResult::kClientRecordDesc,
    &IslandInfo::kClientRecordDesc,
    &LordConquestInfo::kClientRecordDesc,
    &BattleTotalInfo::kClientRecordDesc,
    &BattleLordDetailInfo::kClientRecordDesc,
    &DefenseWeaponKillUnitInfo::kClientRecordDesc,
    &SupportLordTroopInfo::kClientRecordDesc,
};

}  // namespace

// The span refers to the static table itself, so nothing is allocated and callers may keep it for
// the life of the program. Its size follows the array's, so adding an entry needs no change here.
std::span<const ::base::RecordDesc* const> BattleRecordDescs() noexcept {
  return kBattleRecordDescs;
}

}  // namespace protocol
