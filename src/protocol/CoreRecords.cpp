/*
 * Expands the REC_ field lists of the header into one descriptor per record, kClientRecordDesc,
 * and gathers the addresses of those descriptors in a table that CoreRecordDescs() hands out as a
 * span. The same REC_ list feeds both CLIENT_RECORD in the header and CLIENT_RECORD_DEFINE here,
 * so a field is added or reordered in the list alone. A new record takes three more steps: its
 * CLIENT_RECORD, its CLIENT_RECORD_DEFINE and its table entry. Records, definitions and table
 * entries all follow one order, which keeps the three lists easy to compare.
 */
#include "protocol/CoreRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(WorldObj, REC_WorldObj)
CLIENT_RECORD_DEFINE(Resource, REC_Resource)
CLIENT_RECORD_DEFINE(Wallet, REC_Wallet)
CLIENT_RECORD_DEFINE(BuildingObj, REC_BuildingObj)
CLIENT_RECORD_DEFINE(UnitObj, REC_UnitObj)
CLIENT_RECORD_DEFINE(DefenseWeaponObj, REC_DefenseWeaponObj)
CLIENT_RECORD_DEFINE(TerritoryInfo, REC_TerritoryInfo)
CLIENT_RECORD_DEFINE(HammerObj, REC_HammerObj)
CLIENT_RECORD_DEFINE(TownTrainingInfo, REC_TownTrainingInfo)
CLIENT_RECORD_DEFINE(TownFarmInfo, REC_TownFarmInfo)
CLIENT_RECORD_DEFINE(TechnologyInfo, REC_TechnologyInfo)
CLIENT_RECORD_DEFINE(TownTechResearchInfo, REC_TownTechResearchInfo)
CLIENT_RECORD_DEFINE(TroopObj, REC_TroopObj)
CLIENT_RECORD_DEFINE(TownTreatmentInfo, REC_TownTreatmentInfo)
CLIENT_RECORD_DEFINE(MonsterHighestKillInfo, REC_MonsterHighestKillInfo)
CLIENT_RECORD_DEFINE(ActiveMedalInfo, REC_ActiveMedalInfo)
CLIENT_RECORD_DEFINE(ContentTutorial, REC_ContentTutorial)
CLIENT_RECORD_DEFINE(MyLordObj, REC_MyLordObj)
CLIENT_RECORD_DEFINE(Buff, REC_Buff)
CLIENT_RECORD_DEFINE(Effect, REC_Effect)
CLIENT_RECORD_DEFINE(MyBuffEffectObj, REC_MyBuffEffectObj)
CLIENT_RECORD_DEFINE(NoticeContent, REC_NoticeContent)
CLIENT_RECORD_DEFINE(NoticeInfo, REC_NoticeInfo)
CLIENT_RECORD_DEFINE(MyTownObj, REC_MyTownObj)
CLIENT_RECORD_DEFINE(CollectedResource, REC_CollectedResource)
CLIENT_RECORD_DEFINE(InvenItem, REC_InvenItem)
CLIENT_RECORD_DEFINE(MyTownCoachInfo, REC_MyTownCoachInfo)
CLIENT_RECORD_DEFINE(StatueSkillInfo, REC_StatueSkillInfo)
CLIENT_RECORD_DEFINE(MyTownShipwreckInfo, REC_MyTownShipwreckInfo)
CLIENT_RECORD_DEFINE(InvenSlot, REC_InvenSlot)
CLIENT_RECORD_DEFINE(TownMarketGoodsInfo, REC_TownMarketGoodsInfo)
CLIENT_RECORD_DEFINE(MyTownMarketInfo, REC_MyTownMarketInfo)
CLIENT_RECORD_DEFINE(MyTownRuinsInfo, REC_MyTownRuinsInfo)
CLIENT_RECORD_DEFINE(MyTownBattleWorkshopInfo, REC_MyTownBattleWorkshopInfo)
CLIENT_RECORD_DEFINE(PrayCountByResourceType, REC_PrayCountByResourceType)
CLIENT_RECORD_DEFINE(FieldPos, REC_FieldPos)
CLIENT_RECORD_DEFINE(BuildingMoveInfo, REC_BuildingMoveInfo)
CLIENT_RECORD_DEFINE(PushConfigGroupInfo, REC_PushConfigGroupInfo)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Holds addresses only, so the table is a compile-time constant and reads no descriptor while it
// is built; it therefore does not depend on the order in which objects are initialized at startup.
// Nothing ties an entry to its CLIENT_RECORD_DEFINE: a record left out here still compiles and
// works as a type, but callers of CoreRecordDescs() do not see it. Keep the declared order, since
// the header promises it: WorldObj is entry 0, Resource entry 1, Wallet entry 2, and
// PushConfigGroupInfo comes last as entry 37.
constexpr const ::base::RecordDesc* kCoreRecordDescs[] = {
    &WorldObj::kClientRecordDesc,
    &Resource::kClientRecordDesc,
    &Wallet::kClientRecordDesc,
    &BuildingObj::kClientRecordDesc,
    &UnitObj::kClientRecordDesc,
    &DefenseWeaponObj::kClientRecordDesc,
    &TerritoryInfo::kClientRecordDesc,
    &HammerObj::kClientRecordDesc,
    &TownTrainingInfo::kClientRecordDesc,
    &TownFarmInfo::kClientRecordDesc,
    &TechnologyInfo::kClientRecordDesc,
    &TownTechResearchInfo::kClientRecordDesc,
    &TroopObj::kClientRecordDesc,
    &TownTreatmentInfo::kClientRecordDesc,
    &MonsterHighestKillInfo::kClientRecordDesc,
    &ActiveMedalInfo::kClientRecordDesc,
    &ContentTutorial::kClientRecordDesc,
    &MyLordObj::kClientRecordDesc,
    &Buff::kClientRecordDesc,
    &Effect::kClientRecordDesc,
    &MyBuffEffectObj::kClientRecordDesc,
    &NoticeContent::kClientRecordDesc,
    &NoticeInfo::kClientRecordDesc,
    &MyTownObj::kClientRecordDesc,
    &CollectedResource::kClientRecordDesc,
    &InvenItem::kClientRecordDesc,
    &MyTownCoachInfo::kClientRecordDesc,
    &StatueSkillInfo::kClientRecordDesc,
    &MyTownShipwreckInfo::kClientRecordDesc,
    &InvenSlot::kClientRecordDesc,
    &TownMarketGoodsInfo::kClientRecordDesc,
    &MyTownMarketInfo::kClientRecordDesc,
    &MyTownRuinsInfo::kClientRecordDesc,
    &MyTownBattleWorkshopInfo::kClientRecordDesc,
    &PrayCountByResourceType::kClientRecordDesc,
    &FieldPos::kClientRecordDesc,
    &BuildingMoveInfo::kClientRecordDesc,
    &PushConfigGroupInfo::kClientRecordDesc,
};

}  // namespace

// The span takes its length from the array type, 38 at present, so adding an entry needs no count
// to be updated. It views static storage, so it stays valid for the whole run, and the call
// neither allocates nor copies, which is why it can be noexcept.
std::span<const ::base::RecordDesc* const> CoreRecordDescs() noexcept { return kCoreRecordDescs; }

}  // namespace protocol
