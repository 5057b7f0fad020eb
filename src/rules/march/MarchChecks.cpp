/*
 * Decides on the client whether a march may be sent, by pairing small rule functions with notices
 * in one table, kChecks. A chain fills an argument record for each check and passes it to
 * CheckMarch, which finds the row, verifies the record's kind, runs the rule and shows the notice
 * on failure. The rules read the lord's town data and the game tables and change neither. Order
 * matters in the chains: the first failure ends them, and the shield check comes last because its
 * popup takes over the send callback.
 */
#include "rules/march/MarchChecks.h"

#include <memory>
#include <string>

#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/WonderRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/Capacities.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/FieldTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/TroopTable.h"
#include "tables/readers/WorldReaders.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using nDataTables::MarchUniqueType;
using nDataTables::MultiMarchPurpose;
using nDataTables::SingleMarchPurpose;
using Pos = std::vector<int32_t>;

namespace {

constexpr std::string_view kField = "String_UI_Field";
constexpr std::string_view kAlliance = "String_UI_Alliance";
constexpr const char* kIconToast = "icon_mail_notice";

// Widens an enum to a signed 64-bit number, so it compares by value with the integer fields of the
// march records and can be printed in logs.
template <class E>
int64_t N(E e) {
  return static_cast<int64_t>(e);
}

// The first row whose purpose and target are the keys; a missing row passes the check that
// reads it (the tables cover every caller's keys, and a gap must not block marching).
template <class Row, class Purpose>
const Row* ConditionRow(const std::vector<Row>& rows, FieldObjType target, Purpose purpose) {
  for (const auto& row : rows)
    if (row.TargetFieldObjectType == target && row.MarchPurpose == purpose) return &row;
  return nullptr;
}

const std::vector<nDataTables::cSingleMarchStartCondition>& SingleRows() {
  return datatables::TroopTable()->SingleMarchStartCondition;
}
const std::vector<nDataTables::cMultiMarchStartCondition>& MultiRows() {
  return datatables::RallyTable()->MultiMarchStartCondition;
}

// A view into the town's own list, not a copy, so use it at once and do not hold it across a town
// update. Missing town data gives an empty view, which the rules read as no marches out.
std::span<const pc::SingleMarchInfo> MySingles() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyMarchList_data || !town->MyMarchList_data->SingleInfoList) return {};
  return *town->MyMarchList_data->SingleInfoList;
}
std::span<const pc::MultiMarchInfo> MyRallies() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyMarchList_data || !town->MyMarchList_data->MultiInfoList) return {};
  return *town->MyMarchList_data->MultiInfoList;
}

// Missing lord data counts as 0 stamina, so a march with a cost above 0 is then refused.
int32_t MyStamina() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return 0;
  return town->MyLordInfo_data->LordInfo->Stamina;
}

// The send callback, runnable once however many buttons reach it.
MarchSendCallback Once(MarchSendCallback cb) {
  // Copies of the returned function share this one callback through the pointer, so running one
  // copy uses up all of them.
  auto shared = std::make_shared<MarchSendCallback>(std::move(cb));
  return [shared] {
    if (!*shared) return;
    // The callback is moved out and the shared slot cleared before the run, so a second press, or
    // a call made from inside run() itself, finds it empty and does nothing.
    auto run = std::move(*shared);
    *shared = nullptr;
    run();
  };
}

// The popup gets its own copy of the callback and may run it long after the chain has returned
// false, so whatever the callback captures must still be alive then.
void ShieldWarning(const MarchSendCallback& cb) {
  const auto cool = GetConstIntValue(nDataTables::ConstValueType::CVT_CastleShieldCoolTime);
  ShowActionPopup(LocalText(kField, 10151, GetTimeTextUseSec4(cool)), "", Once(cb));
}

// Joining a rally is looked up under the town rows whatever the rally's real target is; other
// purposes use the target's own type.
FieldObjType TargetOf(FieldObjType type, SingleMarchPurpose purpose) {
  return purpose == SingleMarchPurpose::SMPP_JoinMultiMarch ? FieldObjType::FO_Town : type;
}

// --- the inner rules, each with its own record; the notice is shown by the table below ---

bool JoinAlliance(const JoinAllianceInfo&) { return CheckJoinAlliance(); }

// True means too late to join: any state but waiting counts as started. Its table row negates the
// answer.
bool AlreadyStarted(const AlreadyStartMultiMarchInfo& i) {
  return i.state != nDataTables::MultiMarchCurrentState::MMCS_Waiting;
}

// Only a shielded town reads the table, and the row is found by purpose alone.
bool TownShield(const AbleOpponentTownShieldInfo& i) {
  if (i.type != FieldObjType::FO_Town || !i.onShield) return true;
  for (const auto& row : datatables::TroopTable()->SingleMarch_TownSpecialCheck)
    if (row.MarchPurpose == i.purpose) return row.AbleWhenTargetShieldOn == 1;
  // Like every other row-reading check, a purpose without its row passes; the server still
  // refuses a march on a shield.
  return true;
}

// Blocks only when all three hold: the target is a wonder, it is an enemy's, and its protection
// still runs.
bool WonderShield(const AbleOpponentWonderShieldInfo& i) {
  return !(CheckFieldTypeWonder(i.type) && i.isEnemy && CheckProtectedWonder(i.constructedTick));
}

// Unlike the condition rows, a tile without its attribute row fails the check.
bool Occupationable(const OccupationableTileInfo& i) {
  const auto* row = GetTileAttribute(i.pos);
  return row && row->Tile_UserObject == 1;
}

bool StaminaMulti(const AbleStaminaForMultiInfo& i) {
  return MyStamina() >= GetStaminaForMulti(i.type, i.lv);
}
// Stamina equal to the cost is enough. A cost without a table row comes back as 0, so the check
// then passes.
bool StaminaSingle(const AbleStaminaForSingleInfo& i) {
  return MyStamina() >= GetStaminaForSingle(i.type, i.lv, i.purpose);
}

bool ShieldOn() { return CheckApplyEffect(nDataTables::BuffEffectGroupType::BEGT_SpecialShield); }

// Answers whether the march would cost the lord an active shield; with no shield up there is
// nothing to lose and the table is not read.
bool BreaksShieldMulti(const BreakMyShieldForMultiInfo& i) {
  if (!ShieldOn()) return false;
  const auto* row = ConditionRow(MultiRows(), i.type, i.purpose);
  return row && row->BreakMyShield != 0;
}

// Narrows down from the shield to the row to the target itself, and returns true only when a
// warning is due; the table row turns that into a blocked march.
bool BreaksShieldSingle(const BreakMyShieldForSingleInfo& i) {
  if (!ShieldOn()) return false;
  const auto* row = ConditionRow(SingleRows(), i.type, i.purpose);
  if (!row || row->BreakMyShield_Cla == 0) return false;
  // A resource field whose occupier is not identified as an enemy leaves the shield up, even when
  // the row says the march breaks it.
  if (const auto* farm = GetFieldFarmShortInfo(i.pos);
      farm && GetIdentificationFriendOrFoeTypeUseLordID(farm->OccupierLordUUID.value_or("")) !=
                  nDataTables::IdentificationFriendOrFoeType::IFFT_Enemy)
    return false;
  // A camp target with no camp record on the tile, or with no occupier, is free ground, so taking
  // it does not break the shield.
  if (i.type == FieldObjType::FO_Camp) {
    const auto* camp = GetFieldCampShortInfo(i.pos);
    if (!camp || camp->OccupierLordUUID.value_or("").empty()) return false;
  }
  return true;
}

// Shared by the building check and its notice, so the building named in the message is the one
// that failed the check.
const nDataTables::cSingleMarchStartCondition* RequireRow(FieldObjType type,
                                                          SingleMarchPurpose purpose) {
  return ConditionRow(SingleRows(), TargetOf(type, purpose), purpose);
}

// A required level of 0 means no requirement. Otherwise the lord must have the building, and a
// level equal to the requirement passes.
bool RequireBuilding(const MyRequireBuildingLVInfo& i) {
  const auto* row = RequireRow(i.type, i.purpose);
  if (!row || row->MyRequiredBuildingLevel == 0) return true;
  const auto* b = FirstBuilding(row->MyRequiredBuildingType);
  return b && b->Level >= row->MyRequiredBuildingLevel;
}

// True when no slot is free, so the table negates it: 3 marches on 3 slots is full, 2 on 3 is not.
// Marches returning home are in the list too and still hold their slot.
bool FullTroop(const FullActiveTroopInfo&) {
  return static_cast<int>(MySingles().size()) >= GetTroopMaxSlot();
}

// The row's unique type picks how strict the rule is: no limit, one march per purpose, or one per
// purpose and destination. A missing row counts as no limit.
bool UniqueSingle(const AbleUniqueSingleMarchInfo& i) {
  const auto* row = RequireRow(i.type, i.purpose);
  const auto unique = row ? row->MarchUniqueType : MarchUniqueType::MUT_NonUnique;
  if (unique == MarchUniqueType::MUT_NonUnique) return true;
  bool anyA = false, anyB = false;
  for (const auto& m : MySingles()) {
    // Marches on their way home are skipped, so the same purpose can be sent again before the
    // troops are back.
    if (m.Purpose != N(i.purpose) ||
        m.CurrentState == N(nDataTables::SingleMarchCurrentState::SMCS_ReturningToHome))
      continue;
    anyA = true;
    // value_or returns a temporary, and binding it to a const reference keeps it alive for the
    // rest of this loop pass.
    const auto& dst = m.DstPos.value_or(Pos{});
    // Same destination means same object type and same first two coordinates. With an attack under
    // way to 10,20, UniquePurposeAndDestFO refuses another to that object but allows one to 10,21.
    // A position with fewer than two numbers matches nothing.
    if (m.FOType == N(i.type) && dst.size() >= 2 && i.pos.size() >= 2 && dst[0] == i.pos[0] &&
        dst[1] == i.pos[1])
      anyB = true;
  }
  if (unique == MarchUniqueType::MUT_UniquePurpose) return !anyA;
  if (unique == MarchUniqueType::MUT_UniquePurposeAndDestFO) return !anyB;
  // A unique type other than the three handled above blocks the march.
  return false;
}

// Works like UniqueSingle over the rallies, but the destination is compared by object type alone
// and a rally counts in any state.
bool UniqueMulti(const AbleUniqueMultiMarchInfo& i) {
  const auto* row = ConditionRow(MultiRows(), i.type, i.purpose);
  const auto unique = row ? row->MarchUniqueType : MarchUniqueType::MUT_NonUnique;
  if (unique == MarchUniqueType::MUT_NonUnique) return true;
  bool anyA = false, anyB = false;
  for (const auto& m : MyRallies()) {
    if (m.Purpose != N(i.purpose)) continue;
    anyA = true;
    if (m.FOType == N(i.type)) anyB = true;
  }
  if (unique == MarchUniqueType::MUT_UniquePurpose) return !anyA;
  if (unique == MarchUniqueType::MUT_UniquePurposeAndDestFO) return !anyB;
  return false;
}

const nDataTables::cResource_Attribute* ResourceRow(nDataTables::StackableType type) {
  for (const auto& row : datatables::ResourceTable()->Resource_Attribute)
    if (row.ResourceType == type) return &row;
  return nullptr;
}

// A resource without a row needs no building. With a row, missing town data or a missing building
// fails the check just as a low level does.
bool GatherLevel(const EnoughResourceGatherLevelInfo& i) {
  const auto* row = ResourceRow(i.type);
  if (!row) return true;
  const auto& town = core::GameData::MyTownInfo;
  const auto* b = town ? town->GetBuildingObj(row->RequireBuildingType) : nullptr;
  return b && b->Level >= row->RequireBuildingLevel;
}

// True when the tile no longer holds what the player picked, which the table turns into a refusal.
// While either of these two popups is open the tile is not compared at all.
bool Changed(const ChangedObjectInfo& i) {
  if (IsPopupShown("AllianceMemberActionBtn") || IsPopupShown("AllianceWarDetailInfo"))
    return false;
  const auto now = ConvertFieldDataToFieldObjType(GetFieldData(i.pos));
  if (now == i.type) return false;
  // A camp is aimed at ground that may still be empty, so finding nothing there is not a change.
  if (now == FieldObjType::FO_None && i.type == FieldObjType::FO_Camp) return false;
  return true;
}

// --- the notices ---

void Toast(std::string_view sheet, int key) { ShowToast(LocalText(sheet, key)); }

void StaminaLack() {
  ShowActionPopup(LocalText(kField, 10145), LocalText(kField, 10146),
                  [] { ShowPopupByName("FieldShop:Stamina"); });
}

// Without a row nothing is shown, but then RequireBuilding has passed and this notice is not
// reached through CheckMarch.
void LackBuilding(const MyRequireBuildingLVInfo& i) {
  if (const auto* row = RequireRow(i.type, i.purpose))
    ShowIconToast(GetLackBuildingLVText(row->MyRequiredBuildingType, row->MyRequiredBuildingLevel),
                  kIconToast);
}

void TroopsOut() {
  // At exactly ActiveTroop_Max the lord gets a plain message with the count; at another number the
  // MarchCountLack popup opens instead.
  const int n = static_cast<int>(MySingles().size());
  if (n == core::GameConst::ActiveTroop_Max)
    ShowOKPopup(LocalText(kField, 10124, n));
  else
    ShowPopupByName("MarchCountLack");
}

void LackGatherLevel(const EnoughResourceGatherLevelInfo& i) {
  if (const auto* row = ResourceRow(i.type))
    ShowIconToast(GetLackBuildingLVText(row->RequireBuildingType, row->RequireBuildingLevel),
                  kIconToast);
}

// One row per check: its record, its rule, whether the rule's truth blocks the march, and the
// notice of a blocked march. The records are checked by kind, so a wrong record answers false.
struct CheckRow {
  CheckMarchType type;
  bool (*run)(const BaseCheckMarchInfo&);  // the inner rule; false for a record of another kind
  // Must be asked before run or notice, since both cast the record without checking it.
  bool (*isRecord)(const BaseCheckMarchInfo&);
  // True for rules that answer yes to a reason against marching, such as FullTroop; false for
  // rules that answer yes to marching.
  bool negate;
  void (*notice)(const BaseCheckMarchInfo&);
};

// Adapts a typed rule to the common function pointer. The static_cast is valid only for a record
// that Is<R> has accepted.
template <class R, bool (*Rule)(const R&)>
bool Run(const BaseCheckMarchInfo& info) {
  return Rule(static_cast<const R&>(info));
}
// The dynamic_cast works because the base record has a virtual destructor; a type derived from R
// is accepted as well.
template <class R>
bool Is(const BaseCheckMarchInfo& info) {
  return dynamic_cast<const R*>(&info) != nullptr;
}

// The lambda captures nothing, so it converts to the plain function pointer in the row. It names
// the typed record `i`, which the NOTICE argument can use, as ShieldWarning(i.cb) does; notices
// that ignore it are covered by maybe_unused.
#define MARCH_CHECK(NAME, RECORD, RULE, NEGATE, NOTICE)                       \
  CheckRow {                                                                  \
    CheckMarchType::NAME, &Run<RECORD, RULE>, &Is<RECORD>, NEGATE,            \
        [](const BaseCheckMarchInfo& info_) {                                 \
          [[maybe_unused]] const auto& i = static_cast<const RECORD&>(info_); \
          NOTICE;                                                             \
        }                                                                     \
  }

// Rows are found by type, so their order is free. OverlapSupportTroop, ObjectExistForSingle and
// ObjectExistForMulti have no row, and CheckMarch answers false for them.
const CheckRow kChecks[] = {
    MARCH_CHECK(JoinAlliance, JoinAllianceInfo, JoinAlliance, false, Toast(kAlliance, 40124)),
    MARCH_CHECK(AlreadyStartMultiMarch, AlreadyStartMultiMarchInfo, AlreadyStarted, true,
                Toast(kAlliance, 10197)),
    MARCH_CHECK(AbleOpponentTownShield, AbleOpponentTownShieldInfo, TownShield, false,
                Toast(kField, 10108)),
    MARCH_CHECK(AbleOpponentWonderShield, AbleOpponentWonderShieldInfo, WonderShield, false,
                Toast(kField, 4)),
    MARCH_CHECK(OccupationableTile, OccupationableTileInfo, Occupationable, false,
                Toast(kField, 10163)),
    MARCH_CHECK(AbleStaminaForMulti, AbleStaminaForMultiInfo, StaminaMulti, false, StaminaLack()),
    MARCH_CHECK(BreakMyShieldForMulti, BreakMyShieldForMultiInfo, BreaksShieldMulti, true,
                ShieldWarning(i.cb)),
    MARCH_CHECK(AbleStaminaForSingle, AbleStaminaForSingleInfo, StaminaSingle, false,
                StaminaLack()),
    MARCH_CHECK(BreakMyShieldForSingle, BreakMyShieldForSingleInfo, BreaksShieldSingle, true,
                ShieldWarning(i.cb)),
    MARCH_CHECK(MyRequireBuildingLV, MyRequireBuildingLVInfo, RequireBuilding, false,
                LackBuilding(i)),
    MARCH_CHECK(FullActiveTroop, FullActiveTroopInfo, FullTroop, true, TroopsOut()),
    MARCH_CHECK(AbleUniqueSingleMarch, AbleUniqueSingleMarchInfo, UniqueSingle, false,
                Toast(kField, 10156)),
    MARCH_CHECK(AbleUniqueMultiMarch, AbleUniqueMultiMarchInfo, UniqueMulti, false,
                Toast(kField, 10156)),
    MARCH_CHECK(EnoughResourceGatherLevel, EnoughResourceGatherLevelInfo, GatherLevel, false,
                LackGatherLevel(i)),
    MARCH_CHECK(ChangedObject, ChangedObjectInfo, Changed, true, Toast(kField, 10105)),
};
#undef MARCH_CHECK

const CheckRow* RowOf(CheckMarchType type) {
  for (const auto& row : kChecks)
    if (row.type == type) return &row;
  return nullptr;
}

// A chain runs the single checks in order through CheckMarch, so every caller sees one rule.
template <class R>
bool Step(CheckMarchType type, R info) {
  return CheckMarch(type, info);
}

}  // namespace

bool CheckMarch(CheckMarchType _CheckType, const BaseCheckMarchInfo& _Info) {
  const CheckRow* row = RowOf(_CheckType);
  if (!row) return false;  // the checks without a rule, and values outside the table
  if (!row->isRecord(_Info)) {
    core::Debug::Log("CheckMarch: wrong record for check " +
                     std::to_string(static_cast<int>(_CheckType)));
    return false;
  }
  const bool inner = row->run(_Info);
  // For FullActiveTroop with all slots in use, inner is true and negate is true, so pass is false
  // and the notice shows.
  const bool pass = row->negate ? !inner : inner;
  // For the two shield checks the notice is also what keeps the callback, so with openNoti off a
  // failed check leaves no way to go on.
  if (!pass && _Info.openNoti) row->notice(_Info);
  return pass;
}

// The building comes before the slots, and && stops at the first failure, so the player sees one
// notice at a time.
bool CheckMarch_Common(FieldObjType _FOType, SingleMarchPurpose _SinglePurpose) {
  MyRequireBuildingLVInfo building;
  building.type = _FOType;
  building.purpose = _SinglePurpose;
  return Step(CheckMarchType::MyRequireBuildingLV, building) &&
         Step(CheckMarchType::FullActiveTroop, FullActiveTroopInfo{});
}

// Runs building, slots, uniqueness, stamina and shield in that order. The shield check must stay
// last: OK on its popup runs the callback directly, so a check placed after it would be skipped on
// that path.
bool CheckMarch_Single(FieldObjType _FOType, int32_t _FOLv, SingleMarchPurpose _Purpose,
                       const Pos& _Pos, MarchSendCallback _CB) {
  if (!CheckMarch_Common(_FOType, _Purpose)) return false;
  AbleUniqueSingleMarchInfo unique;
  unique.type = _FOType, unique.purpose = _Purpose, unique.pos = _Pos;
  if (!Step(CheckMarchType::AbleUniqueSingleMarch, unique)) return false;
  AbleStaminaForSingleInfo stamina;
  stamina.type = _FOType, stamina.lv = _FOLv, stamina.purpose = _Purpose;
  if (!Step(CheckMarchType::AbleStaminaForSingle, stamina)) return false;
  BreakMyShieldForSingleInfo shield;
  // The callback is copied rather than moved into the record, because the line that runs it below
  // still needs it when no warning is due.
  shield.type = _FOType, shield.purpose = _Purpose, shield.pos = _Pos, shield.cb = _CB;
  if (!Step(CheckMarchType::BreakMyShieldForSingle, shield)) return false;
  // An empty callback is allowed; the chain then only answers whether the march may go.
  if (_CB) _CB();
  return true;
}

// Same order as CheckMarch_Single, with the rally rules. The common step is asked for the join
// purpose, so TargetOf makes it read the town row whatever _FOType is.
bool CheckMarch_Multi(FieldObjType _FOType, uint8_t _FOLv, MultiMarchPurpose _Purpose,
                      const Pos& _Pos, MarchSendCallback _CB) {
  if (!CheckMarch_Common(_FOType, SingleMarchPurpose::SMPP_JoinMultiMarch)) return false;
  AbleUniqueMultiMarchInfo unique;
  unique.type = _FOType, unique.purpose = _Purpose, unique.pos = _Pos;
  if (!Step(CheckMarchType::AbleUniqueMultiMarch, unique)) return false;
  AbleStaminaForMultiInfo stamina;
  stamina.type = _FOType, stamina.lv = _FOLv;
  if (!Step(CheckMarchType::AbleStaminaForMulti, stamina)) return false;
  BreakMyShieldForMultiInfo shield;
  shield.type = _FOType, shield.purpose = _Purpose, shield.cb = _CB;
  if (!Step(CheckMarchType::BreakMyShieldForMulti, shield)) return false;
  if (_CB) _CB();
  return true;
}

namespace {
// Both checks can run for any target, since each passes for object types it does not concern.
// isEnemy is fixed to true, so a protected wonder is refused here whoever holds it.
bool TownAndWonder(FieldObjType type, SingleMarchPurpose purpose, bool shield, int64_t tick) {
  AbleOpponentTownShieldInfo town;
  town.type = type, town.purpose = purpose, town.onShield = shield;
  if (!Step(CheckMarchType::AbleOpponentTownShield, town)) return false;
  AbleOpponentWonderShieldInfo wonder;
  wonder.constructedTick = tick, wonder.type = type, wonder.isEnemy = true;
  return Step(CheckMarchType::AbleOpponentWonderShield, wonder);
}
}  // namespace

// The target's protection is tested first, so a shielded target is reported before the lord's own
// lacks such as slots or stamina.
bool CheckMarch_Attack(FieldObjType _FOType, int32_t _FOLv, bool _TownShield,
                       int64_t _WonderConstructedTick, const Pos& _Pos, MarchSendCallback _CB) {
  return TownAndWonder(_FOType, SingleMarchPurpose::SMPP_Attack, _TownShield,
                       _WonderConstructedTick) &&
         CheckMarch_Single(_FOType, _FOLv, SingleMarchPurpose::SMPP_Attack, _Pos, std::move(_CB));
}

// Takes the shield flag before the level, the other way round from CheckMarch_Attack; bool and
// int32_t convert silently, so swapped arguments would still compile.
bool CheckMarch_Scout(FieldObjType _FOType, bool _OnShield, int32_t _Lv, int64_t _ConstructedTick,
                      const Pos& _Pos, MarchSendCallback _CB) {
  return TownAndWonder(_FOType, SingleMarchPurpose::SMPP_Scout, _OnShield, _ConstructedTick) &&
         CheckMarch_Single(_FOType, _Lv, SingleMarchPurpose::SMPP_Scout, _Pos, std::move(_CB));
}

// A camp has no level of its own, so the stamina row is looked up for level 1 with the attack
// purpose.
bool CheckMarch_Camp(const Pos& _Pos, MarchSendCallback _CB) {
  OccupationableTileInfo tile;
  tile.pos = _Pos;
  return Step(CheckMarchType::OccupationableTile, tile) &&
         CheckMarch_Single(FieldObjType::FO_Camp, 1, SingleMarchPurpose::SMPP_Attack, _Pos,
                           std::move(_CB));
}

bool CheckMarch_Farm(FieldObjType _FOType, int32_t _FOLv, nDataTables::StackableType _StackableType,
                     const Pos& _Pos, MarchSendCallback _CB) {
  EnoughResourceGatherLevelInfo level;
  level.type = _StackableType;
  if (!Step(CheckMarchType::EnoughResourceGatherLevel, level)) return false;
  // The purpose is part of the key for the building, uniqueness, stamina and shield rows, so an
  // alliance resource is judged by its support rows and other fields by their attack rows.
  const auto purpose = CheckFieldTypeAllianceResource(_FOType)
                           ? SingleMarchPurpose::SMPP_SupportTroop
                           : SingleMarchPurpose::SMPP_Attack;
  return CheckMarch_Single(_FOType, _FOLv, purpose, _Pos, std::move(_CB));
}

// Adds no check of its own; the caller's purpose picks the rows that apply to the depot.
bool CheckMarch_AlStorage(int32_t _Lv, SingleMarchPurpose _Purpose, const Pos& _Pos,
                          MarchSendCallback _CB) {
  return CheckMarch_Single(FieldObjType::FO_AllianceDepot, _Lv, _Purpose, _Pos, std::move(_CB));
}

bool CheckMarch_Assemble(FieldObjType _FOType, uint8_t _FOLv, const Pos& _Pos,
                         MultiMarchPurpose _Purpose, bool _OnTownShield,
                         int64_t _WonderConstrcutedTick, MarchSendCallback _CB) {
  // Refuses on the flag alone, for any target type and without the town table that TownShield
  // reads, but with the same message as that check.
  if (_OnTownShield) {
    Toast(kField, 10108);
    return false;
  }
  AbleOpponentWonderShieldInfo wonder;
  wonder.constructedTick = _WonderConstrcutedTick, wonder.type = _FOType, wonder.isEnemy = true;
  return Step(CheckMarchType::AbleOpponentWonderShield, wonder) &&
         Step(CheckMarchType::JoinAlliance, JoinAllianceInfo{}) &&
         CheckMarch_Multi(_FOType, _FOLv, _Purpose, _Pos, std::move(_CB));
}

// Uniqueness is tested here and again inside CheckMarch_Multi. The early test puts its notice
// ahead of those for building level and slots.
bool CheckMarch_JoinMultiMarch(nDataTables::MultiMarchCurrentState _State,
                               MultiMarchPurpose _Purpose, const Pos& _Pos, FieldObjType _Type,
                               uint8_t _FOLv, MarchSendCallback _CB) {
  AlreadyStartMultiMarchInfo state;
  state.state = _State;
  if (!Step(CheckMarchType::AlreadyStartMultiMarch, state)) return false;
  AbleUniqueMultiMarchInfo unique;
  unique.type = _Type, unique.purpose = _Purpose, unique.pos = _Pos;
  return Step(CheckMarchType::AbleUniqueMultiMarch, unique) &&
         CheckMarch_Multi(_Type, _FOLv, _Purpose, _Pos, std::move(_CB));
}

// Level 0 is looked up as level 1. A missing row is logged and costs 0, so a gap in the table lets
// the march through the stamina check.
int GetStaminaForSingle(FieldObjType _Type, int _Lv, SingleMarchPurpose _Purpose) {
  const int lv = _Lv == 0 ? 1 : _Lv;
  for (const auto& row : datatables::TroopTable()->SingleMarch_UseStamina)
    if (row.TargetFieldObjectType == _Type && row.FieldObjLevel == lv &&
        row.MarchPurpose == _Purpose)
      return row.UseStemina;
  core::Debug::Log("SingleMarch_UseStamina is null : " + std::to_string(N(_Type)) + " / " +
                   std::to_string(lv) + " / " + std::to_string(N(_Purpose)));
  return 0;
}

// The level goes to the lookup unchanged, without the 0 to 1 step of the single version. A cost of
// 0 or less is logged as a missing row and still returned.
int GetStaminaForMulti(FieldObjType _Type, int _Lv) {
  const int cost =
      datatables::RallyEntryStamina(datatables::RallyTable()->MultiMarch_UseStamina, _Type, _Lv);
  if (cost > 0)
    core::Debug::Log("Get Stamina = " + std::to_string(cost) +
                     " / Obj: " + std::to_string(N(_Type)) + "/ Level: " + std::to_string(_Lv));
  else
    core::Debug::Log("MultiMarch_UseStamina is null : " + std::to_string(N(_Type)) + " / " +
                     std::to_string(_Lv) + " / ");
  return cost;
}

// The first row for the reason supplies the text; a reason without one shows the player nothing
// and leaves only a log line.
void OpenNotiPopupForMarchFail(nDataTables::MarchFailReasonType _Type) {
  for (const auto& row : datatables::TroopTable()->MarchFailStringMapping)
    if (row.MarchFailReasonType == _Type) {
      ShowToast(LocalText("String_Name_NotiMarchFail", row.StirngMappingKey));
      return;
    }
  core::Debug::Log("MarchFailStringMapping has no row for " + std::to_string(N(_Type)));
}

// CheckMarch_Farm uses this to choose between sending support and attacking, so a type added here
// changes the purpose of marches to it.
bool CheckFieldTypeAllianceResource(FieldObjType _FieldObjType) {
  return _FieldObjType == FieldObjType::FO_AllianceFarm1;
}

}  // namespace rules::GameUtils
