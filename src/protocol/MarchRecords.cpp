/*
 * Defines the march and war record types by passing each one's REC_ field list to
 * CLIENT_RECORD_DEFINE, then gathers the addresses of their kClientRecordDesc objects into one
 * constant table. MarchRecordDescs hands that table out as a read-only span, so a caller can walk
 * the descriptors without naming the types. The definitions and the table are two separate
 * hand-kept lists, now matching in both content and order, and a new record has to be added to
 * both. Nothing here changes at run time, and the accessor needs no setup call before it.
 */
#include "protocol/MarchRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(MarchLineInfo, REC_MarchLineInfo)
CLIENT_RECORD_DEFINE(SingleMarchInfo, REC_SingleMarchInfo)
CLIENT_RECORD_DEFINE(MultiMarchInfo, REC_MultiMarchInfo)
CLIENT_RECORD_DEFINE(FieldSingleMarch, REC_FieldSingleMarch)
CLIENT_RECORD_DEFINE(EntryMarchObj, REC_EntryMarchObj)
CLIENT_RECORD_DEFINE(FieldMultiMarch, REC_FieldMultiMarch)
CLIENT_RECORD_DEFINE(FieldMonsterMarch, REC_FieldMonsterMarch)
CLIENT_RECORD_DEFINE(SingleMarchInfoFromWatchTower, REC_SingleMarchInfoFromWatchTower)
CLIENT_RECORD_DEFINE(MultiMarchInfoFromWatchTower, REC_MultiMarchInfoFromWatchTower)
CLIENT_RECORD_DEFINE(MonsterMarchInfoFromWatchTower, REC_MonsterMarchInfoFromWatchTower)
CLIENT_RECORD_DEFINE(BaseSingleWarInfo, REC_BaseSingleWarInfo)
CLIENT_RECORD_DEFINE(EntryMarchInfo, REC_EntryMarchInfo)
CLIENT_RECORD_DEFINE(TownSingleWarInfo, REC_TownSingleWarInfo)
CLIENT_RECORD_DEFINE(CampSingleWarInfo, REC_CampSingleWarInfo)
CLIENT_RECORD_DEFINE(FarmSingleWarInfo, REC_FarmSingleWarInfo)
CLIENT_RECORD_DEFINE(AllianceFortressSingleWarInfo, REC_AllianceFortressSingleWarInfo)
CLIENT_RECORD_DEFINE(PalaceSingleWarInfo, REC_PalaceSingleWarInfo)
CLIENT_RECORD_DEFINE(AllianceWonderSingleWarInfo, REC_AllianceWonderSingleWarInfo)
CLIENT_RECORD_DEFINE(AllianceSingleWarInfo, REC_AllianceSingleWarInfo)
CLIENT_RECORD_DEFINE(BaseMultiWarInfo, REC_BaseMultiWarInfo)
CLIENT_RECORD_DEFINE(TownMultiWarInfo, REC_TownMultiWarInfo)
CLIENT_RECORD_DEFINE(RaidMonsterMultiWarInfo, REC_RaidMonsterMultiWarInfo)
CLIENT_RECORD_DEFINE(BanditNestMultiWarInfo, REC_BanditNestMultiWarInfo)
CLIENT_RECORD_DEFINE(AllianceFortressMultiWarInfo, REC_AllianceFortressMultiWarInfo)
CLIENT_RECORD_DEFINE(PalaceMultiWarInfo, REC_PalaceMultiWarInfo)
CLIENT_RECORD_DEFINE(AllianceWonderMultiWarInfo, REC_AllianceWonderMultiWarInfo)
CLIENT_RECORD_DEFINE(AllianceMonsterMultiWarInfo, REC_AllianceMonsterMultiWarInfo)
CLIENT_RECORD_DEFINE(AllianceMultiWarInfo, REC_AllianceMultiWarInfo)
CLIENT_RECORD_DEFINE(AllianceWarResult, REC_AllianceWarResult)
CLIENT_RECORD_DEFINE(SupportTroopInfo, REC_SupportTroopInfo)
CLIENT_RECORD_DEFINE(BaseMonsterWarInfo, REC_BaseMonsterWarInfo)
CLIENT_RECORD_DEFINE(MonsterInvadeWarInfo, REC_MonsterInvadeWarInfo)
CLIENT_RECORD_DEFINE(AllianceMonsterWarInfo, REC_AllianceMonsterWarInfo)
CLIENT_RECORD_DEFINE(MonsterMarchJsonMonsterInvade, REC_MonsterMarchJsonMonsterInvade)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// The array takes its length from its initialiser, now 34 entries, with MarchLineInfo at index 0
// and MonsterMarchJsonMonsterInvade at index 33. A record left out still compiles and is simply
// missing from the span, because nothing here compares the table with the definitions above.
// Inserting an entry in the middle moves each later one up by an index, which matters to code that
// relies on position. Since the array is constexpr, each entry must be the address of an object
// with static storage, and the pointers are fixed before any dynamic initialisation runs.
constexpr const ::base::RecordDesc* kMarchRecordDescs[] = {
    &MarchLineInfo::kClientRecordDesc,
    &SingleMarchInfo::kClientRecordDesc,
    &MultiMarchInfo::kClientRecordDesc,
    &FieldSingleMarch::kClientRecordDesc,
    &EntryMarchObj::kClientRecordDesc,
    &FieldMultiMarch::kClientRecordDesc,
    &FieldMonsterMarch::kClientRecordDesc,
    &SingleMarchInfoFromWatchTower::kClientRecordDesc,
    &MultiMarchInfoFromWatchTower::kClientRecordDesc,
    &MonsterMarchInfoFromWatchTower::kClientRecordDesc,
    &BaseSingleWarInfo::kClientRecordDesc,
    &EntryMarchInfo::kClientRecordDesc,
    &TownSingleWarInfo::kClientRecordDesc,
    &CampSingleWarInfo::kClientRecordDesc,
    &FarmSingleWarInfo::kClientRecordDesc,
    &AllianceFortressSingleWarInfo::kClientRecordDesc,
    &PalaceSingleWarInfo::kClientRecordDesc,
    &AllianceWonderSingleWarInfo::kClientRecordDesc,
    &AllianceSingleWarInfo::kClientRecordDesc,
    &BaseMultiWarInfo::kClientRecordDesc,
    &TownMultiWarInfo::kClientRecordDesc,
    &RaidMonsterMultiWarInfo::kClientRecordDesc,
    &BanditNestMultiWarInfo::kClientRecordDesc,
    &AllianceFortressMultiWarInfo::kClientRecordDesc,
    &PalaceMultiWarInfo::kClientRecordDesc,
    &AllianceWonderMultiWarInfo::kClientRecordDesc,
    &AllianceMonsterMultiWarInfo::kClientRecordDesc,
    &AllianceMultiWarInfo::kClientRecordDesc,
    &AllianceWarResult::kClientRecordDesc,
    &SupportTroopInfo::kClientRecordDesc,
    &BaseMonsterWarInfo::kClientRecordDesc,
    &MonsterInvadeWarInfo::kClientRecordDesc,
    &AllianceMonsterWarInfo::kClientRecordDesc,
    &MonsterMarchJsonMonsterInvade::kClientRecordDesc,
};

}  // namespace

// The span is built straight from the array, so its size follows the table (34 now) with no count
// to maintain, and no pointers are copied. It refers to static storage and therefore stays valid
// for the rest of the program; callers must not free anything reached through it. Both const
// qualifiers matter: a caller can neither replace an entry nor alter a descriptor through it.
// Building the span only stores an address and a length, so nothing can throw and noexcept holds.
// Repeated calls give views of the same array.
std::span<const ::base::RecordDesc* const> MarchRecordDescs() noexcept { return kMarchRecordDescs; }

}  // namespace protocol
