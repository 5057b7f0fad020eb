/*
 * Runs the ring buttons that lead to a march, a recall, a trade, a depot transfer, a town move or
 * a treasure skill. RunTroopAction copies the ring into a RingTarget, closes the ring for the
 * types it handles and passes the copy to one handler. A handler reads the typed short record
 * through As and the staying troops through a Stationed, then opens a popup by way of a hub, often
 * only after a rule check has called back. Those callbacks can run after the handler has returned,
 * so they capture values and not the target. InstallTroopSelection connects all this to the ring
 * and the march popups, and UninstallTroopSelection clears those hooks.
 */
#include "field/TileActionTroopHandlers.h"

#include <string>
#include <vector>

#include "base/Enum.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "engine/Log.h"
#include "field/MoveObj.h"
#include "field/RuinPopups.h"
#include "field/TileActionBtn.h"
#include "field/troops/SelectMultiMarchTimePopup.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "field/troops/SelectUnitPopup_Manager.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/world/HubWorldSkill.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/SkillUseChecks.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MarchSupport.h"
#include "rules/march/MarchWarnings.h"
#include "rules/text/Notices.h"
#include "rules/town/Capacities.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/RallyTable.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace field {

namespace {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldActionButtonType;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;
using Coordinate = std::vector<int32_t>;

// What the ring opened on, copied before the ring closes (its records belong to the viewport).
struct RingTarget {
  // The object type as the ring had it. Handlers use it to choose a popup or a table row, and to
  // tell apart objects that share a record type.
  FieldObjType type = FieldObjType::FO_None;
  int32_t level = 0;
  Coordinate cell;
  // The variant holds pointers, so copying it does not copy the records behind them. Anything
  // needed in a later callback has to be copied out by value.
  rules::FieldData data;
  // The short and detail records the ring fetched (shared, so the copy is cheap).
  TileActionRecords rec;
};

// A positive ring level wins; otherwise the level comes from the record. With ring level 0 and a
// town whose CastleLevel is 12 the result is 12. An empty variant, a null pointer or a record
// without a Level gives 0.
int32_t LevelOfRecord(const rules::FieldData& data, int32_t ringLevel) {
  if (ringLevel > 0) return ringLevel;
  return std::visit(
      [](const auto& v) -> int32_t {
        using V = std::decay_t<decltype(v)>;
        // The order of the branches matters: monostate is not a pointer, and the town keeps its
        // level under another name, so both are settled before the general test for a Level
        // member.
        if constexpr (std::is_same_v<V, std::monostate>)
          return 0;
        else if constexpr (std::is_same_v<V, pc::FieldTownShortInfo*>)
          return v ? v->CastleLevel : 0;
        else if constexpr (requires { v->Level; })
          return v ? v->Level : 0;
        else
          return 0;
      },
      data);
}

// Must run before the ring is closed, since every field is read from it.
RingTarget TakeTarget(TileActionBtn& ring) {
  RingTarget t;
  t.type = ring.fieldObjType;
  t.cell = ring.coordinate;
  t.data = ring.fieldData;
  t.level = LevelOfRecord(ring.fieldData, ring.level);
  // The cast picks out the records part of the ring, so the shared pointers are copied and the
  // details stay alive as long as the target does.
  t.rec = static_cast<const TileActionRecords&>(ring);
  return t;
}

// Who stands on a held object, from its detail record: the staying marches, the holder's
// nickname, the object's state and, for a ballista, the stay cap.
struct Stationed {
  // Points into a detail record that the RingTarget keeps alive, so a Stationed must not outlive
  // the target it was made from. Null means the detail had no list.
  const GU::OccupyingMarchList* list = nullptr;
  std::string nickname;
  int32_t state = 0;
  // Stays 0 for everything but a ballista, whose detail brings its own limit.
  int32_t cap = 0;
  // Tells a missing detail from one with nobody on it. Callers that choose between two popups test
  // this, not the list.
  bool found = false;

  // A missing list is replaced by a shared empty one, so the count rule runs the same way with or
  // without a detail.
  int32_t Cur() const {
    static const GU::OccupyingMarchList kNone;
    return GU::GetCurSupportUnitCount(list ? *list : kNone, nickname);
  }
  int32_t Max() const {
    static const GU::OccupyingMarchList kNone;
    return GU::GetMaxSupportUnitCount(list ? *list : kNone, nickname, cap);
  }
};

// Works for any detail with an occupying list and an occupier nickname. The state is passed in
// because each kind of object names its state field differently.
template <class D>
Stationed FromDetail(const D* d, int32_t state) {
  // Without a detail the result is the default: not found, no list, state 0.
  Stationed s;
  if (!d) return s;
  s.found = true;
  s.list = d->OccupyingMarchInfoList ? &*d->OccupyingMarchInfoList : nullptr;
  s.nickname = d->OccupierLordNickname.value_or("");
  s.state = state;
  return s;
}

Stationed FortressStay(const RingTarget& t) {
  const auto& d = t.rec.fortressDetail;
  const auto* f = d ? d->FortressInfo.get() : nullptr;
  // The state is read before FromDetail makes its own null check, so the pointer has to be tested
  // here as well.
  return FromDetail(f, f ? f->FortressStateType : 0);
}

Stationed WonderStay(const RingTarget& t) {
  const auto* w = t.rec.wonderDetail.get();
  return FromDetail(w, w ? w->StateType : 0);
}

// Filled by hand because the ballista's detail names its holder DefLeaderNickname and carries a
// troop limit. The state is left at 0.
Stationed BallistaStay(const RingTarget& t) {
  Stationed s;
  const auto* b = t.rec.ballistaDetail.get();
  if (!b) return s;
  s.found = true;
  s.list = b->OccupyingMarchInfoList ? &*b->OccupyingMarchInfoList : nullptr;
  s.nickname = b->DefLeaderNickname.value_or("");
  s.cap = b->MaxStayTroopCnt;
  return s;
}

// Building on an alliance object: each kind keeps its list in its own detail.
Stationed BuildStay(const RingTarget& t) {
  if (GU::CheckFieldTypeAllianceFortress(t.type)) return FortressStay(t);
  if (t.type == FieldObjType::FO_AllianceFarm1) {
    const auto& d = t.rec.alFarmDetail;
    const auto* f = d ? d->FarmInfo.get() : nullptr;
    return FromDetail(f, f ? f->FarmStateType : 0);
  }
  if (t.type == FieldObjType::FO_AllianceDepot) {
    const auto& d = t.rec.alDepotDetail;
    const auto* f = d ? d->DepotInfo.get() : nullptr;
    return FromDetail(f, f ? f->DepotStateType : 0);
  }
  if (GU::CheckFieldTypeWonder(t.type)) {
    Stationed s = WonderStay(t);
    // The short record's state takes precedence over the detail's; the detail's is used only when
    // there is no short record.
    s.state = t.rec.wonderShort ? t.rec.wonderShort->StateType : s.state;
    return s;
  }
  if (t.type == FieldObjType::FO_AllianceMonster1) {
    const auto* m = t.rec.alMonsterDetail.get();
    return FromDetail(m, m ? m->StateType : 0);
  }
  // Other types get an empty result, with which Build still opens the popup.
  return {};
}

// Null when the ring holds another kind of record, which is how the handlers find out what they
// are dealing with.
template <class T>
const T* As(const RingTarget& t) {
  return rules::FieldDataAs<T>(t.data);
}

// Turns a missing text into an empty one, since the popups take plain strings.
std::string Str(const std::optional<std::string>& s) { return s.value_or(""); }

// The troop selection for the ring's type, in its single-march form.
void OpenSingleSelection(FieldObjType ringType, FieldObjType type, int32_t level,
                         const Coordinate& cell, SingleMarchPurpose purpose) {
  // Does nothing when the hub is not there, as can happen when a check calls back late. The ring
  // type picks the popup, while the second type is the target that popup is set up for.
  auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>();
  if (!hub) return;
  if (auto* popup = hub->OpenPopup_SelectUnit(ringType))
    popup->SetInfo(type, 0, GU::GetOnceMarchMaxUnitCount(), cell, purpose, level);
}

// Last step before the troop selection. Only an attack is checked against the shield and the
// wonder's tick; any other purpose goes through the single-march check as a reinforcement. The
// selection itself receives the purpose unchanged.
void OnFABT_Attack_CB_CB(FieldObjType ringType, FieldObjType type, int32_t level, bool shield,
                         int64_t wonderTick, SingleMarchPurpose purpose, const Coordinate& cell) {
  // Captures by value, cell included, because the check may call back after this function has
  // returned.
  auto open = [=] { OpenSingleSelection(ringType, type, level, cell, purpose); };
  if (purpose == SingleMarchPurpose::SMPP_Attack)
    GU::CheckMarch_Attack(type, level, shield, wonderTick, cell, open);
  else
    GU::CheckMarch_Single(type, level, SingleMarchPurpose::SMPP_SupportTroop, cell, open);
}

// First step of an attack: looks up the battle type of the ring's object, shows the warning that
// belongs to its group and goes on to the march check from there. Skipping this function would
// skip the warning.
void OnFABT_Attack_CB(FieldObjType ringType, FieldObjType type, int32_t level, bool shield,
                      int64_t wonderTick, SingleMarchPurpose purpose, const Coordinate& cell) {
  const auto battle = datatables::BattleTable();
  const nDataTables::cBattleType_Mapping* row = nullptr;
  if (battle)
    for (const auto& r : battle->BattleType_Mapping)
      if (r.FOType == ringType) {
        // The first row for the type wins.
        row = &r;
        break;
      }
  auto next = [=] {
    OnFABT_Attack_CB_CB(ringType, type, level, shield, wonderTick, purpose, cell);
  };
  // An object without a battle row has no warning group, so the march goes straight on to its
  // check.
  if (!row) return next();
  GU::CheckAttackWarning(row->BattleTypeGroup, level, next);
}

// The reinforcement popup with no stationed list: the town's counts or one march's room.
void SupportSingle(const RingTarget& t, int32_t cur, int32_t max, int32_t state,
                   SingleMarchPurpose purpose, int64_t constructedTick = 0) {
  if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
    hub->OpenPopup_SupportTroop_Single(t.cell, t.type, t.level, cur, max, state, purpose,
                                       constructedTick);
}

// For log lines only: a cell of 12 and 34 gives "12,34", and one with fewer than two numbers gives
// "?".
std::string CellText(const Coordinate& cell) {
  return cell.size() >= 2 ? std::to_string(cell[0]) + "," + std::to_string(cell[1]) : "?";
}

// Collects the holder's details from whichever record the ring has and opens the scouting popup.
// If no record fits, the popup still opens with empty names and zeros.
void Scout(const RingTarget& t) {
  std::string initial, nickname, lordId;
  int32_t greatman = 0;
  bool shield = false;
  int64_t built = 0;
  // The farm and ballista branches also test the object type, since the record alone does not
  // settle what the object is. If the type test fails, the search goes on with the next branch.
  if (const auto* farm = As<pc::FieldFarmShortInfo>(t);
      farm && GU::CheckFieldTypeResource(t.type)) {
    initial = Str(farm->AllianceInitial), greatman = farm->LordGreatmanType,
    lordId = Str(farm->OccupierLordUUID), nickname = Str(farm->LordNickname);
  } else if (const auto* camp = As<pc::FieldCampShortInfo>(t)) {
    initial = Str(camp->AllianceInitial), greatman = camp->LordGreatmanType,
    lordId = Str(camp->OccupierLordUUID), nickname = Str(camp->LordNickname);
  } else if (const auto* town = As<pc::FieldTownShortInfo>(t)) {
    // The town is the only branch that sets the shield.
    initial = Str(town->AllianceInitial), greatman = town->LordGreatmanType,
    lordId = Str(town->LordID), nickname = Str(town->LordNickname), shield = town->IsShieldOn;
  } else if (const auto* fort = As<pc::FieldAllianceFortressShortInfo>(t)) {
    initial = Str(fort->OccupierAllianceInitial), greatman = fort->OccupierLordGreatmanType,
    lordId = Str(fort->OccupierLordUUID), nickname = Str(fort->OccupierLordNickname);
  } else if (const auto* ballista = As<pc::FieldPalaceObjShortInfo>(t);
             ballista && GU::CheckFieldTypePalaceBallista(t.type)) {
    initial = Str(ballista->AllianceInitial), greatman = ballista->OccupierGreatmanType,
    lordId = Str(ballista->OccupierLordUUID), nickname = Str(ballista->OccupierNickname);
  } else if (const auto* wonder = As<pc::FieldAllianceWonderShortInfo>(t)) {
    // The wonder is the only branch that passes on a construction tick; for the others it stays 0.
    initial = Str(wonder->OccupierAllianceInitial), greatman = wonder->OccupierLordGreatmanType,
    lordId = Str(wonder->OccupierLordUUID), nickname = Str(wonder->OccupierLordNickname),
    built = wonder->ConstructedTick;
  }
  if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
    hub->OpenPopup_FieldScoutInfo(t.type, t.level, t.cell, greatman, initial, nickname, lordId,
                                  shield, built);
}

// Chooses between two routes. An object whose detail shows its garrison goes to the reinforcement
// popup with the troop counts, and the rest go through the warning and march checks to the plain
// selection. Each record type returns from its own branch, so the last line serves what is left.
void Attack(const RingTarget& t) {
  if (const auto* wonder = As<pc::FieldAllianceWonderShortInfo>(t)) {
    // An occupied wonder (the ring fetched its detail) is reinforced or attacked in one step.
    if (const Stationed stay = WonderStay(t); stay.found)
      return SupportSingle(t, stay.Cur(), stay.Max(), stay.state, SingleMarchPurpose::SMPP_Attack);
    const auto owner =
        GU::GetIdentificationFriendOrFoeTypeUseAllianceUUID(Str(wonder->OwnerAllianceUUID));
    // Only an enemy owner makes this an attack. Any other relation sends the troops as support,
    // which also changes the check they go through.
    const auto purpose = owner == nDataTables::IdentificationFriendOrFoeType::IFFT_Enemy
                             ? SingleMarchPurpose::SMPP_Attack
                             : SingleMarchPurpose::SMPP_SupportTroop;
    return OnFABT_Attack_CB(t.type, t.type, t.level, false, wonder->ConstructedTick, purpose,
                            t.cell);
  }
  if (const auto* fort = As<pc::FieldAllianceFortressShortInfo>(t)) {
    // Worked out before looking at the detail, because both routes below need the same purpose.
    const auto purpose = GU::CheckMyAlliance(Str(fort->OwnerAllianceUUID))
                             ? SingleMarchPurpose::SMPP_SupportTroop
                             : SingleMarchPurpose::SMPP_Attack;
    if (const Stationed stay = FortressStay(t); stay.found)
      return SupportSingle(t, stay.Cur(), stay.Max(), stay.state, purpose);
    return OnFABT_Attack_CB(t.type, t.type, t.level, false, 0, purpose, t.cell);
  }
  // The target type is given as FO_Town while the ring's own type still picks the warning row and
  // the popup. The shield comes from the town's record.
  if (const auto* town = As<pc::FieldTownShortInfo>(t))
    return OnFABT_Attack_CB(t.type, FieldObjType::FO_Town, t.level, town->IsShieldOn, 0,
                            SingleMarchPurpose::SMPP_Attack, t.cell);
  // A ballista without a detail falls through to the plain attack below.
  if (GU::CheckFieldTypePalaceBallista(t.type))
    if (const Stationed stay = BallistaStay(t); stay.found)
      return SupportSingle(t, stay.Cur(), stay.Max(), 0, SingleMarchPurpose::SMPP_Attack);
  OnFABT_Attack_CB(t.type, t.type, t.level, false, 0, SingleMarchPurpose::SMPP_Attack, t.cell);
}

// Opens the choice of gathering time for a joint attack. The names are only filled in as far as
// the record has them, so a town, for instance, leaves both alliance names empty.
void Declare(const RingTarget& t) {
  bool shield = false;
  int64_t built = 0;
  int32_t level = t.level;
  std::string nickname, occupierAl, ownerAl;
  if (const auto* town = As<pc::FieldTownShortInfo>(t)) {
    shield = town->IsShieldOn, nickname = Str(town->LordNickname);
  } else if (const auto* wonder = As<pc::FieldAllianceWonderShortInfo>(t)) {
    built = wonder->ConstructedTick, nickname = Str(wonder->OccupierLordNickname),
    occupierAl = Str(wonder->OccupierAllianceName), ownerAl = Str(wonder->OwnerAllianceName);
  } else if (const auto* fort = As<pc::FieldAllianceFortressShortInfo>(t)) {
    nickname = Str(fort->OccupierLordNickname), occupierAl = Str(fort->OccupierAllianceName),
    ownerAl = Str(fort->OwnerAllianceName);
  } else if (const auto* ballista = As<pc::FieldPalaceObjShortInfo>(t);
             ballista && GU::CheckFieldTypePalaceBallista(t.type)) {
    nickname = Str(ballista->OccupierNickname), occupierAl = Str(ballista->AllianceName);
  } else if (const auto* monster = As<pc::FieldAllianceMonsterShortInfo>(t)) {
    // The monster's own level replaces the one taken with the target.
    level = monster->AllianceMonsterLevel;
  }
  // The popup takes the level as one byte, so it is clamped first: 300 becomes 255, where a bare
  // cast would wrap to 44, and a negative level becomes 0.
  if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
    hub->OpenPopup_SelectMultiMarchTime(
        t.cell, t.type, 0, GU::GetMaxMultiMarchJoinUnit(), 0, shield, built,
        static_cast<uint8_t>(std::clamp(level, 0, 255)), nickname, occupierAl, ownerAl);
}

// Each kind of object finds its room in a different place: the town in its count reply, ballista,
// fortress and wonder in the list of staying marches. Objects of other kinds are opened with
// zeros.
void SupportTroop(const RingTarget& t) {
  if (As<pc::FieldTownShortInfo>(t)) {
    // The town's stay counts come with the ring's count request, a refusal's zeros included;
    // when the request failed there are none and no room to offer.
    const auto& counts = t.rec.townDetail;
    // Without counts the popup is not opened at all, as zeros here would look like a real answer.
    if (!counts) {
      engine::log::Info("TileActionBtn: no stay counts for the town at " + CellText(t.cell));
      return;
    }
    return SupportSingle(t, counts->CurrentStayTroopCnt, counts->MaxStayTroopCnt, 0,
                         SingleMarchPurpose::SMPP_SupportTroop);
  }
  if (GU::CheckFieldTypePalaceBallista(t.type)) {
    const Stationed stay = BallistaStay(t);
    // A ballista is sent to with the attack purpose even when reinforcing, unlike a town or an own
    // fortress.
    return SupportSingle(t, stay.Cur(), stay.Max(), 0, SingleMarchPurpose::SMPP_Attack);
  }
  if (const auto* fort = As<pc::FieldAllianceFortressShortInfo>(t)) {
    Stationed stay = FortressStay(t);
    // Only the state can be taken from the short record; the counts are then worked out from an
    // empty list.
    if (!stay.found) stay.state = fort->FortressStateType;
    return SupportSingle(t, stay.Cur(), stay.Max(), stay.state,
                         GU::CheckMyAlliance(Str(fort->OwnerAllianceUUID))
                             ? SingleMarchPurpose::SMPP_SupportTroop
                             : SingleMarchPurpose::SMPP_Attack);
  }
  if (GU::CheckFieldTypeWonder(t.type)) {
    // A wonder's reinforcement needs its detail.
    if (const Stationed stay = WonderStay(t); stay.found)
      SupportSingle(t, stay.Cur(), stay.Max(), stay.state, SingleMarchPurpose::SMPP_Attack);
    // Returns whether or not there was a detail, so that a wonder never reaches the zero counts
    // below.
    return;
  }
  SupportSingle(t, 0, 0, 0, SingleMarchPurpose::SMPP_SupportTroop);
}

// Stationing (and repairing) holds a fortress or a wonder; elsewhere one march's room.
Stationed StationStay(const RingTarget& t) {
  if (GU::CheckFieldTypeAllianceFortress(t.type)) return FortressStay(t);
  if (GU::CheckFieldTypeWonder(t.type)) return WonderStay(t);
  // The empty result still gives usable counts, because Cur and Max put an empty list in place of
  // the missing one.
  return {};
}

// Also serves Repair: both send one march with the support purpose, and the object's state goes
// along to the popup.
void Station(const RingTarget& t) {
  const Stationed stay = StationStay(t);
  SupportSingle(t, stay.Cur(), stay.Max(), stay.state, SingleMarchPurpose::SMPP_SupportTroop);
}

// Differs from Station only in where the garrison is read, since farms, depots and monsters can be
// built on as well.
void Build(const RingTarget& t) {
  const Stationed stay = BuildStay(t);
  SupportSingle(t, stay.Cur(), stay.Max(), stay.state, SingleMarchPurpose::SMPP_SupportTroop);
}

// The joint form of stationing, building and repairing; all three buttons end here. The march
// purpose is not fixed in code but comes from the rally table's row for the object type.
void AssembleStation(const RingTarget& t) {
  std::string occupierAl, ownerAl;
  if (const auto* fort = As<pc::FieldAllianceFortressShortInfo>(t))
    occupierAl = Str(fort->OccupierAllianceName), ownerAl = Str(fort->OwnerAllianceName);
  else if (const auto* wonder = As<pc::FieldAllianceWonderShortInfo>(t))
    occupierAl = Str(wonder->OccupierAllianceName), ownerAl = Str(wonder->OwnerAllianceName);
  // The garrison is taken from StationStay for all three buttons, so a type other than a fortress
  // or a wonder has no stationed troops to show.
  const Stationed stay = StationStay(t);
  const auto rally = datatables::RallyTable();
  const nDataTables::cMultiMarchStartCondition* row = nullptr;
  if (rally)
    for (const auto& r : rally->MultiMarchStartCondition)
      if (r.TargetFieldObjectType == t.type) {
        // The first row for the type decides, so a second row with the same target would have no
        // effect.
        row = &r;
        break;
      }
  // A target without a rally row has no rally to join.
  if (!row) {
    engine::log::Warning("TileActionBtn: no rally row for " + base::EnumName(t.type));
    return;
  }
  if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
    hub->OpenPopup_SupportTroop_Multi(t.cell, t.type, t.level, stay.Cur(), stay.Max(), stay.state,
                                      row->MarchPurpose, stay.nickname, occupierAl, ownerAl);
}

void Gather(const RingTarget& t) {
  SingleMarchPurpose purpose;
  nDataTables::StackableType resource;
  // Stays at -1 when the record has no remaining amount, which keeps unknown apart from a farm
  // that is down to 0.
  int64_t amount = -1;
  if (t.type == FieldObjType::FO_AllianceFarm1) {
    const auto* farm = As<pc::FieldAllianceFarmShortInfo>(t);
    // An alliance farm is joined as support, while a resource field is taken with the attack
    // purpose.
    purpose = SingleMarchPurpose::SMPP_SupportTroop;
    resource = farm ? static_cast<nDataTables::StackableType>(farm->ResourceType)
                    : nDataTables::StackableType{};
    if (farm) amount = farm->RemainResourceAmount;
  } else if (GU::CheckFieldTypeResource(t.type)) {
    const auto* farm = As<pc::FieldFarmShortInfo>(t);
    purpose = SingleMarchPurpose::SMPP_Attack;
    // A resource field's yield follows from its object type; an alliance farm names its resource
    // in the record instead.
    resource = GU::ConvertFieldObjTypeToStackableType(t.type);
    if (farm && farm->RemainResource) amount = farm->RemainResource->Amount;
  } else {
    // Has to leave here: purpose and resource have no value yet for any other type.
    return;
  }
  // Plain copies, so that the callback captures these few values and not the whole target with its
  // records.
  const auto type = t.type;
  const int32_t level = t.level;
  const Coordinate cell = t.cell;
  GU::CheckMarch_Farm(type, level, resource, cell, [=] {
    auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>();
    if (!hub) return;
    // The cast gives null both for no popup and for one that is not the farm form, so the resource
    // arguments only go to a popup that can take them.
    if (auto* farm = dynamic_cast<SelectUnitPopup_Farm*>(hub->OpenPopup_SelectUnit(type)))
      farm->SetInfo(type, 0, GU::GetOnceMarchMaxUnitCount(), cell, purpose, level, amount,
                    resource);
  });
}

void Occupy(const RingTarget& t) {
  // Camps are opened at a fixed level of 1, whatever level the ring had, so the cell is all the
  // callback needs.
  const Coordinate cell = t.cell;
  GU::CheckMarch_Camp(cell, [cell] {
    OpenSingleSelection(FieldObjType::FO_Camp, FieldObjType::FO_Camp, 1, cell,
                        SingleMarchPurpose::SMPP_Attack);
  });
}

void Explore(const RingTarget& t) {
  const auto* found = As<pc::FieldRuinsShortInfo>(t);
  // A full copy, since the start screen opens from a callback. Without a record an empty one is
  // used, and the cell fills in a missing position so that the screen knows where the ruin is.
  pc::FieldRuinsShortInfo ruin = found ? *found : pc::FieldRuinsShortInfo{};
  if (!ruin.Pos) ruin.Pos = t.cell;
  GU::CheckMarch_Single(FieldObjType::FO_Ruins, t.level, SingleMarchPurpose::SMPP_Explore, t.cell,
                        [ruin] {
                          // The exploration start screen chooses the length, then the troops.
                          OpenRuinStartPopup(ruin);
                        });
}

void Return(const RingTarget& t) {
  bool buff = false, occupier = false;
  // Leaves both flags alone when the record is null. The ring holds one kind of record at a time,
  // so at most one of the calls below sets them; for farms, depots and other objects they stay
  // false.
  auto flags = [&](const auto* r) {
    if (!r) return;
    buff = r->LeaderBuffInfo && GU::CheckMarchLeaderBuff(*r->LeaderBuffInfo);
    occupier = GU::CheckMeUseLordID(Str(r->OccupierLordUUID));
  };
  flags(As<pc::FieldAllianceFortressShortInfo>(t));
  flags(As<pc::FieldAllianceWonderShortInfo>(t));
  if (GU::CheckFieldTypePalaceBallista(t.type)) flags(As<pc::FieldPalaceObjShortInfo>(t));
  std::string id;
  const auto& staying = core::GameData::FieldInfo()->rspMySingleMarchStayingInfo_data;
  // Alliance farms and depots take the id from the staying information, using its first entry. Any
  // other object is matched through the town's march list by cell and arrived state, and the first
  // match is recalled.
  if (t.type == FieldObjType::FO_AllianceFarm1) {
    if (staying && staying->AlFarmInfo && !staying->AlFarmInfo->empty())
      id = Str(staying->AlFarmInfo->front().MarchUUID);
  } else if (t.type == FieldObjType::FO_AllianceDepot) {
    if (staying && staying->AlDepotInfo && !staying->AlDepotInfo->empty())
      id = Str(staying->AlDepotInfo->front().MarchUUID);
  } else if (const auto& town = core::GameData::MyTownInfo;
             town && town->MyMarchList_data && town->MyMarchList_data->SingleInfoList) {
    for (const auto& m : *town->MyMarchList_data->SingleInfoList)
      if (m.DstPos && GU::CheckSamePos(*m.DstPos, t.cell) &&
          m.CurrentState ==
              static_cast<uint16_t>(nDataTables::SingleMarchCurrentState::SMCS_ArrivedAtDest)) {
        id = Str(m.MarchUUID);
        break;
      }
  }
  // No id means no march was found to call back, so no request is sent.
  if (id.empty()) return;
  if (auto* hub = routine::HubIfAny<routine::HubFieldSingleMarch>())
    hub->ReqRecallSingleMarch(id, occupier, buff);
}

// Trading needs the member's entry from the alliance list, not just the town record, so the town's
// lord is looked up there first.
void SupportResource(const RingTarget& t) {
  const auto* town = As<pc::FieldTownShortInfo>(t);
  const auto& alliance = core::GameData::MyAllianceInfo;
  if (!town || !alliance || !alliance->AllianceMemberPrivateList_data ||
      !alliance->AllianceMemberPrivateList_data->List)
    return;
  for (const auto& member : *alliance->AllianceMemberPrivateList_data->List)
    if (member.LordID && member.LordID == town->LordID) {
      if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
        hub->OpenPopup_TradingPost(member);
      return;
    }
  // Not (or no longer) a member the list knows: nothing to trade with.
}

// Shared by withdrawing and depositing; the purpose alone tells the storage screen which of the
// two it is.
void Depot(const RingTarget& t, SingleMarchPurpose purpose) {
  // The storage screen works from the depot's detail, which the ring fetched on opening.
  const auto& detail = t.rec.alDepotDetail;
  if (!detail || !detail->DepotInfo) {
    engine::log::Warning("TileActionBtn: no depot detail at " + CellText(t.cell));
    return;
  }
  // Works on a copy, so filling in the position does not change the record that the ring's shared
  // pointer refers to.
  pc::FieldAllianceDepotDetailInfo depot = *detail->DepotInfo;
  if (!depot.Pos) depot.Pos = t.cell;
  if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
    hub->OpenPopup_AllianceStorage(depot, purpose);
}

// The move object is created only when the confirmation calls back, by which time the target is
// gone; hence the copied cell.
void TownMove(const RingTarget& t) {
  const Coordinate cell = t.cell;
  GU::CheckConfirmMoveTown([cell] {
    GU::CreateMoveObj(FieldObjType::FO_Town, nDataTables::StackableType::ST_None, cell, false);
  });
}

void WorldTreasureSkillAttack(const RingTarget& t) {
  const auto* town = As<pc::FieldTownShortInfo>(t);
  if (!town) return;
  // The request goes out when the button is pressed, long after this function has returned, so the
  // town record is kept by value.
  const pc::FieldTownShortInfo kept = *town;
  rules::ShowActionPopup(
      ui::LocalFormat(
          "String_UI_WorldTreasure", 24,
          GU::GetAllianceInitialWithText(Str(town->AllianceInitial), Str(town->LordNickname))),
      ui::LocalText("String_UI_OK", 50003), [kept] {
        if (auto* hub = routine::HubIfAny<routine::HubWorldSkill>())
          // The running timed skill, not a fixed level: a holder of a higher Mjolnir level
          // would otherwise be told the skill is not active.
          hub->ReqUseWorldTreasureDurationSkill(rules::GameUtils::GetRunningDurationSkill(), kept);
      });
}

}  // namespace

// Returns true when the button was one of these, even if its handler then found nothing to do.
// False means that nothing was run and the ring was not closed.
bool RunTroopAction(TileActionBtn& ring, FieldActionButtonType type) {
  using F = FieldActionButtonType;
  // Has to come before Close, as the handlers work only from this copy.
  const RingTarget t = TakeTarget(ring);
  // Handled ahead of the list below and returns before Close, so this function leaves the ring
  // open under the confirmation.
  if (type == F::FABT_WorldTreasureSkillAttack) {
    WorldTreasureSkillAttack(t);
    return true;
  }
  // This first switch only decides whether the type belongs here, so that the ring is not closed
  // for a foreign button. A new button has to be added to both switches: only here, it would close
  // the ring and do nothing; only below, it would never be reached.
  switch (type) {
    case F::FABT_Scout:
    case F::FABT_Attack:
    case F::FABT_Declare:
    case F::FABT_SupportTroop:
    case F::FABT_SupportResource:
    case F::FABT_Occupy:
    case F::FABT_Return:
    case F::FABT_Explore:
    case F::FABT_TownMove:
    case F::FABT_Station:
    case F::FABT_Repair:
    case F::FABT_AssembleStation:
    case F::FABT_AssembleBuild:
    case F::FABT_AssembleRepair:
    case F::FABT_Build:
    case F::FABT_Gather:
    case F::FABT_Withdraw:
    case F::FABT_Deposit:
      break;
    default:
      return false;
  }
  TileActionBtn::Close();
  switch (type) {
    case F::FABT_Scout:
      Scout(t);
      break;
    case F::FABT_Attack:
      Attack(t);
      break;
    case F::FABT_Declare:
      Declare(t);
      break;
    case F::FABT_SupportTroop:
      SupportTroop(t);
      break;
    case F::FABT_SupportResource:
      SupportResource(t);
      break;
    case F::FABT_Occupy:
      Occupy(t);
      break;
    case F::FABT_Return:
      Return(t);
      break;
    case F::FABT_Explore:
      Explore(t);
      break;
    case F::FABT_TownMove:
      TownMove(t);
      break;
    case F::FABT_Station:
    case F::FABT_Repair:
      Station(t);
      break;
    case F::FABT_Build:
      Build(t);
      break;
    // Three buttons share one handler, because the object's state and the rally row already carry
    // the difference.
    case F::FABT_AssembleStation:
    case F::FABT_AssembleBuild:
    case F::FABT_AssembleRepair:
      AssembleStation(t);
      break;
    case F::FABT_Gather:
      Gather(t);
      break;
    case F::FABT_Withdraw:
      Depot(t, SingleMarchPurpose::SMPP_WithdrawResource);
      break;
    // Depositing is a march with the resource support purpose; there is no separate purpose for it
    // here.
    case F::FABT_Deposit:
      Depot(t, SingleMarchPurpose::SMPP_SupportResource);
      break;
    default:
      break;
  }
  return true;
}

// Until this has run, neither the ring's troop buttons nor the march hub's unit selection lead to
// the code here.
void InstallTroopSelection() {
  ui::UIManager::RegisterPopupController<SelectUnitPopup_Manager>(ui::PopupType::SelectUnit);
  routine::GetMarchPopupHooks().selectUnit = &OpenSelectUnitPopup;
  TileActionBtn::troopActions = &RunTroopAction;
  InstallSelectMultiMarchTimePopup();
}

// Clears the function pointers, so that the ring and the hub no longer point at these functions.
void UninstallTroopSelection() {
  routine::GetMarchPopupHooks().selectUnit = nullptr;
  TileActionBtn::troopActions = nullptr;
  UninstallSelectMultiMarchTimePopup();
}

}  // namespace field
