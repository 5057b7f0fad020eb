/*
 * Runs the troop selection for a march: it stores the target, builds one pooled row per troop
 * entry in town, fills the rows by a chosen strategy and refreshes the information labels. Both
 * SetInfo forms store the target and limits first, then call SetList, whose Sort makes the
 * starting selection, and end with a recount. A row change travels through the hub back to
 * OnChangeSelectUnitList, which recomputes the total that the labels, the clear button and the
 * send check all read. OnMarch checks the selection and hands over to OnMarch_CB, which the target
 * variants override; the default completion closes the popups and reloads the field view.
 */
#include "field/troops/SelectUnitPopup_Base.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MarchPreset.h"
#include "core/MyTownInfo.h"
#include "field/FieldHub.h"
#include "field/troops/SelectUnitList.h"
#include "field/troops/SelectUnitPopup_Manager.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/UnitRules.h"
#include "rules/march/AutoTroopSelection.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchTime.h"
#include "rules/text/Notices.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/LeaderBuffTable.h"
#include "tables/groups/RallyTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"

namespace field {

namespace {

namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::UnitType;
using Info = SelectUnitPopup_Manager::MarchInfoType;
using Sort = SelectUnitPopup_Manager::SortType;
constexpr const char* kSelectField = "String_UI_Field";

// Values outside the 32-bit range stick at its limit instead of wrapping: 3,000,000,000 becomes
// 2,147,483,647.
int32_t SaturateTo32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// Null when the table has no row for the type, so callers must test the result.
const nDataTables::cUnit_Attribute* UnitAttr(uint16_t type) {
  return datatables::UnitTable()->FindUnitAttribute(static_cast<UnitType>(type));
}

// The copy of the town's troops that the speed and load fills walk: by the first key, then
// power (both higher first), then unit type (lower first).
template <class Key>
std::vector<packet_client2continent::UnitObj> SortedTroops(
    std::vector<packet_client2continent::UnitObj> units, Key key) {
  // A type without an attribute row counts as 0 for both key and power. The final comparison by
  // type makes the order independent of how the town lists its troops.
  std::stable_sort(units.begin(), units.end(), [&](const auto& a, const auto& b) {
    const auto* ra = UnitAttr(a.Type);
    const auto* rb = UnitAttr(b.Type);
    const double ka = ra ? key(*ra) : 0, kb = rb ? key(*rb) : 0;
    if (ka != kb) return ka > kb;
    const double pa = ra ? ra->Power : 0, pb = rb ? rb->Power : 0;
    if (pa != pb) return pa > pb;
    return a.Type < b.Type;
  });
  return units;
}

}  // namespace

SelectUnitPopup_Manager* SelectUnitPopup_Base::Host() const { return manager.Get(); }

// Returns a copy, so callers can sort it without disturbing the shared town data. The list is
// empty while any link in the chain of town data is absent.
std::vector<SelectUnitPopup_Base::UnitObj> SelectUnitPopup_Base::TownTroops() {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyTroopInTown_data && town->MyTroopInTown_data->Troop &&
      town->MyTroopInTown_data->Troop->Units)
    return *town->MyTroopInTown_data->Troop->Units;
  return {};
}

void SelectUnitPopup_Base::StoreCommon(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                       int32_t _MaxSupportUnitCount,
                                       const std::vector<int32_t>& _Pos, int32_t _FOLv) {
  // The host is the manager component on this same object. The lookup is repeated on later calls
  // only while the handle is still empty.
  if (!manager.Get())
    if (auto* host = GetObject().GetComponent<SelectUnitPopup_Manager>())
      manager = host->WeakAs<SelectUnitPopup_Manager>();
  foType = _Type;
  foLv = _FOLv;
  pos = _Pos;
  curSupportUnitCount = _CurSupportUnitCount;
  maxSupportUnitCount = _MaxSupportUnitCount;
}

void SelectUnitPopup_Base::SetInfo(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                   int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
                                   nDataTables::SingleMarchPurpose _Purpose, int32_t _FOLv) {
  StoreCommon(_Type, _CurSupportUnitCount, _MaxSupportUnitCount, _Pos, _FOLv);
  // Must be set before SetOnceUnitCount, which applies the rally join limit only when this flag is
  // true.
  isAssemble = false;
  SetOnceUnitCount();
  // The smaller of the per-march cap and the room left at the target. With a cap of 5,000 and
  // 18,000 of 20,000 places taken, 2,000 can march. The subtraction is done in 64 bits so that it
  // cannot overflow.
  marchableUnitCount =
      std::min<int64_t>(onceUnitCount, int64_t{_MaxSupportUnitCount} - _CurSupportUnitCount);
  // Needed before SetList: filling the rows can already trigger a recount, and the stamina and
  // march time labels depend on the purpose.
  singlePurpose = _Purpose;
  core::Debug::Log("SelectUnitPopup_Base.SetInfo_Single");
  AlertUnitCount();
  SetList();
  OnChangeSelectUnitList();
}

void SelectUnitPopup_Base::SetInfo(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                   int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
                                   nDataTables::RallyStandbyTimeType _TimeType, int32_t _FOLv,
                                   const std::string& _Nickname, const std::string& _OccupierAlName,
                                   const std::string& _OwnerAlName) {
  StoreCommon(_Type, _CurSupportUnitCount, _MaxSupportUnitCount, _Pos, _FOLv);
  nickname = _Nickname;
  occupierAlName = _OccupierAlName;
  ownerAlName = _OwnerAlName;
  isAssemble = true;
  SetOnceUnitCount();
  marchableUnitCount =
      std::min<int64_t>(onceUnitCount, int64_t{_MaxSupportUnitCount} - _CurSupportUnitCount);
  // A rally's purpose is not passed in but looked up by target type; the first matching row wins.
  // Both the march time and the attack leader offer use it, so it has to be known before the rows
  // are filled.
  if (const auto rally = datatables::RallyTable())
    for (const auto& row : rally->MultiMarchStartCondition)
      if (row.TargetFieldObjectType == _Type) {
        multiPurpose = row.MarchPurpose;
        break;
      }
  timeType = _TimeType;
  core::Debug::Log("SelectUnitPopup_Base.SetInfo_Multi");
  AlertUnitCount();
  SetList();
  OnChangeSelectUnitList();
}

void SelectUnitPopup_Base::SetOnceUnitCount() {
  onceUnitCount = GU::GetOnceMarchMaxUnitCount();
  // A rally is bound by two limits and the lower one counts: a march cap of 8,000 with a join
  // limit of 6,000 gives 6,000.
  if (isAssemble) onceUnitCount = std::min(onceUnitCount, GU::GetMaxMultiMarchJoinUnit());
}

void SelectUnitPopup_Base::AlertUnitCount() {
  // Equal values mean the target has room for a full march, so there is nothing to tell. The popup
  // is information only; the caller carries on building the list.
  if (marchableUnitCount >= onceUnitCount) return;
  rules::ShowOKPopup(
      ui::LocalText(kSelectField, 60),
      ui::LocalFormat(kSelectField, 59, GU::GetNumberString(marchableUnitCount, true)));
}

std::vector<SelectUnitList*> SelectUnitPopup_Base::Rows() const {
  std::vector<SelectUnitList*> out;
  // The list holds weak handles, so rows that no longer exist are skipped and the result can be
  // shorter than unitList.
  for (const auto& h : unitList)
    if (auto* r = h.Get()) out.push_back(r);
  return out;
}

SelectUnitList* SelectUnitPopup_Base::RowOf(UnitType type) const {
  for (auto* r : Rows())
    if (r->unitObj.Type == static_cast<uint16_t>(type)) return r;
  // Callers must expect null: the town's troops can contain a type that has no row here.
  return nullptr;
}

void SelectUnitPopup_Base::SetRowValue(UnitType type, int64_t count) {
  if (auto* r = RowOf(type)) r->SetValue(count);
}

void SelectUnitPopup_Base::SetList() {
  SelectUnitPopup_Manager* host = Host();
  ui::ObjectPool* pool = host ? host->unitObjectPool.Get() : nullptr;
  if (!pool) return;
  // The earlier rows go back to the pool before new ones are taken, so the same objects can serve
  // again.
  pool->ReturnAll(false);
  unitList.clear();
  auto weak = WeakAs<SelectUnitPopup_Base>();
  // Sort_List is virtual, so a variant can change the order in which rows appear, as the gathering
  // one does.
  for (const auto& unit : Sort_List()) {
    engine::Object* o = pool->GetObject(0, true);
    if (!o) break;
    o->SetName(base::EnumName(static_cast<UnitType>(unit.Type)));
    auto* row = o->GetComponent<SelectUnitList>();
    // Pooled objects are reused, so the component is added only when the object does not carry one
    // yet.
    if (!row) row = o->AddComponent<SelectUnitList>();
    // Through the hub, so every view that shows the selection recounts with the popup; a
    // popup the hub does not reach (none running, or not registered with it) recounts itself.
    row->onChanged = [weak] {
      auto* s = weak.Get();
      if (!s) return;
      // Cleared before the hub is told; OnChangeSelectUnitList sets it again. If it is still false
      // afterwards, the hub did not reach this popup and the recount is made directly, so a change
      // is not counted twice.
      s->recounted_ = false;
      if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
        hub->NotifyChangeSelectUnitList();
      // The handle is resolved again because the popup may have gone away while the hub's
      // listeners ran.
      if (auto* again = weak.Get(); again && !again->recounted_) again->OnChangeSelectUnitList();
    };
    row->SetInfo(unit, 0, onceUnitCount);
    unitList.push_back(row->WeakAs<SelectUnitList>());
  }
  pool->Reposition();
  // Comes last because the fills work on the finished rows.
  Sort();
}

std::vector<SelectUnitPopup_Base::UnitObj> SelectUnitPopup_Base::Sort_List() {
  auto units = TownTroops();
  // SortUnitObj is a three-way comparison: a negative result puts the first unit ahead. Units that
  // compare equal keep the town's order.
  std::stable_sort(units.begin(), units.end(),
                   [](const auto& a, const auto& b) { return GU::SortUnitObj(a, b) < 0; });
  return units;
}

void SelectUnitPopup_Base::Sort() {
  // The starting pick uses the marchable count rather than the full march cap, so it allows for
  // the room left at the target.
  OnSort_Power(marchableUnitCount);
  if (auto* host = Host()) host->SetSortMenu(Sort::Power);
}

void SelectUnitPopup_Base::SetCurSelectedUnitCount() {
  // Added up in 64 bits and clamped at the end, so a very large selection cannot wrap to a
  // negative total.
  int64_t sum = 0;
  for (auto* r : Rows()) sum += r->Count();
  curSelectedUnitCount = SaturateTo32(sum);
}

// The order matters. The total comes first because the labels show it, and SetMarchInfo refreshes
// onceUnitCount before the rows receive it. Setting recounted_ tells the row callback that this
// popup has been served.
void SelectUnitPopup_Base::OnChangeSelectUnitList() {
  recounted_ = true;
  SetCurSelectedUnitCount();
  SetMarchInfo();
  for (auto* r : Rows()) r->SetUnitCount(curSelectedUnitCount, onceUnitCount);
}

// --- Fills ---------------------------------------------------------------------------------

void SelectUnitPopup_Base::OnSort_Clear() {
  // With nothing selected the rows are left alone, which also avoids needless change callbacks.
  if (curSelectedUnitCount <= 0) return;
  for (auto* r : Rows()) r->SetValue(0);
}

void SelectUnitPopup_Base::OnSort_Power(int32_t _MaxUnitCount) {
  OnSort_Clear();
  const auto picks = GU::GetAutoUnitObj(GetAllUnitObjList(), _MaxUnitCount);
  for (auto* r : Rows()) {
    int64_t n = 0;
    // Counts are summed because the picks may name a type more than once; a row without a pick is
    // set to 0.
    for (const auto& p : picks)
      if (p.Type == r->unitObj.Type) n += p.Count;
    r->SetValue(n);
  }
}

// Gives each row an equal share, then hands the leftover to the strongest types. With a cap of
// 1,000 and rows holding 100, 500 and 900, the share is 333 and the rows get 100, 333 and 333. Of
// the 234 left, the 500 row, if strongest, takes 167 and the 900 row the last 67, ending at 100,
// 500 and 400.
void SelectUnitPopup_Base::OnSort_Balance() {
  OnSort_Clear();
  const auto rows = Rows();
  // Without this check the share below would divide by zero.
  if (rows.empty()) {
    core::Debug::Log("SelectUnitPopup_Base.OnSort_Balance: no rows, nothing to share");
    return;
  }
  // Rounded down so that the shares together stay within the cap; what the rounding drops is given
  // out in the second pass.
  const float share =
      std::floor((1.0f / static_cast<float>(rows.size())) * static_cast<float>(onceUnitCount));
  const int64_t each = static_cast<int64_t>(share);
  int64_t given = 0;
  for (auto* r : rows) {
    r->SetValue(std::min<int64_t>(std::max(r->unitObj.Count, 0), each));
    given += r->Count();
  }
  int64_t remaining = int64_t{onceUnitCount} - given;
  // The constant key makes all types tie, so the order falls through to power, then type.
  for (const auto& u : SortedTroops(TownTroops(), [](const auto&) { return 0.0; })) {
    if (remaining <= 0) break;
    SelectUnitList* r = RowOf(static_cast<UnitType>(u.Type));
    if (!r) continue;
    const int64_t before = r->Count();
    const int64_t add =
        std::min<int64_t>(int64_t{std::max(r->unitObj.Count, 0)} - before, remaining);
    if (add <= 0) continue;
    r->SetValue(before + add);
    // Subtracts what the row reports as taken, not what was asked of it.
    remaining -= r->Count() - before;
  }
}

// Takes as much as possible from each type in turn until the cap is used up. With a cap of 1,000
// and types of 600, 700 and 500, the first gives 600, the second 400 and the third is not reached.
// Rows after the stop are not written, so callers must clear the selection first.
void SelectUnitPopup_Base::FillInOrder(const std::vector<UnitObj>& order) {
  int64_t remaining = onceUnitCount;
  for (const auto& u : order) {
    SelectUnitList* r = RowOf(static_cast<UnitType>(u.Type));
    if (!r) continue;
    // Limited by the town's current count, the row's own count and what is left of the cap. A
    // negative row count is treated as 0.
    const int64_t n = std::min<int64_t>({u.Count, std::max(r->unitObj.Count, 0), remaining});
    r->SetValue(n);
    if (n == remaining) break;
    remaining -= n;
  }
}

void SelectUnitPopup_Base::OnSort_Speed() {
  OnSort_Clear();
  FillInOrder(SortedTroops(TownTroops(), [](const auto& a) { return double{a.Speed * 1.0}; }));
}

void SelectUnitPopup_Base::OnSort_Loadge() {
  OnSort_Clear();
  FillInOrder(SortedTroops(TownTroops(), [](const auto& a) { return double{a.CargoCapacity}; }));
}

void SelectUnitPopup_Base::OnSort_Preset(nDataTables::MarchPresetType type) {
  OnSort_Clear();
  const auto& town = core::GameData::MyTownInfo;
  // A missing preset, or a type the preset does not name, leaves n at 0 and so empties the row.
  const auto preset = town ? town->GetPresetData(type) : nullptr;
  for (auto* r : Rows()) {
    int64_t n = 0;
    if (preset)
      for (const auto& e : preset->unitList)
        if (e.Type == r->unitObj.Type) n = e.Count;
    // A preset can ask for more than is at home: 500 saved with 300 available selects 300.
    r->SetValue(std::min<int64_t>(n, std::max(r->unitObj.Count, 0)));
  }
}

void SelectUnitPopup_Base::OnSort_Clear_Set() {
  // Works as a toggle: any selection is cleared, while an empty one is refilled by the sort the
  // host currently has chosen.
  if (curSelectedUnitCount > 0) return OnSort_Clear();
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  switch (host->sortType) {
    case Sort::Power:
      return host->OnSort_Power();
    case Sort::Balance:
      return host->OnSort_Balance();
    case Sort::Speed:
      return host->OnSort_Speed();
    case Sort::Loadage:
      return host->OnSort_Loadge();
    case Sort::None:
      return;
  }
}

std::vector<SelectUnitPopup_Base::UnitObj> SelectUnitPopup_Base::GetAllUnitObjList() const {
  std::vector<UnitObj> out;
  for (auto* r : Rows()) out.push_back(r->unitObj);
  return out;
}

std::vector<SelectUnitPopup_Base::UnitObj> SelectUnitPopup_Base::GetSelectedUnitObjList() const {
  std::vector<UnitObj> out;
  for (auto* r : Rows()) {
    // Unselected types are left out, so the result holds no entries with a zero count. Only the
    // type and count are filled in.
    if (r->Count() <= 0) continue;
    UnitObj u;
    u.Type = r->unitObj.Type;
    u.Count = r->Count();
    out.push_back(u);
  }
  return out;
}

// --- Information rows ----------------------------------------------------------------------

void SelectUnitPopup_Base::SetMarchInfo() {
  // The cap is read again on every refresh, so the unit count label that follows shows the current
  // value.
  SetOnceUnitCount();
  SetUnitCount();
  SetStamina();
  SetPower();
  SetAttackLeader();
  SetTime();
}

void SelectUnitPopup_Base::SetUnitCount() {
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  std::string cap = GU::GetNumberString(onceUnitCount, true);
  // While a march extension effect is active, the cap is wrapped in its own text before it goes
  // into the label.
  if (GU::CheckApplyEffect(nDataTables::BuffEffectGroupType::BEGT_MarchExtend,
                           GU::CurrentServerTick()))
    cap = ui::LocalFormat("String_ui_field", 10029, cap);
  host->SetMarchLabel(
      Info::UnitCount,
      ui::LocalFormat(kSelectField, 10028, GU::GetNumberString(curSelectedUnitCount, true), cap));
}

void SelectUnitPopup_Base::SetStamina() {
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  const int cost = isAssemble ? GU::GetStaminaForMulti(foType, foLv)
                              : GU::GetStaminaForSingle(foType, foLv, singlePurpose);
  // When there is no cost to show, the label is not set at all.
  if (cost > 0) host->SetMarchLabel(Info::Stamina, std::to_string(cost));
}

void SelectUnitPopup_Base::SetPower() {
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  float power = 0;
  for (auto* r : Rows()) {
    UnitObj u;
    u.Type = r->unitObj.Type;
    u.Count = r->Count();
    power += GU::GetPower(u);
  }
  // A sum past what a float holds shows as the largest one, not as infinity.
  if (!std::isfinite(power)) power = std::numeric_limits<float>::max();
  host->SetMarchLabel(Info::Power, base::Format("{0:#,0.##}", power));
}

// True only when three tests pass: a table row fits the target type, rally purpose and level; the
// castle is high enough; and the target is not the lord's own alliance's object held by that
// alliance or without a nickname. If another alliance occupies the lord's alliance's object and a
// nickname is given, the offer stands.
bool SelectUnitPopup_Base::AttackLeaderOffered() const {
  const auto table = datatables::LeaderBuffTable();
  if (!table) return false;
  bool row = false;
  for (const auto& r : table->LeaderBuff_Data)
    if (r.BattleRollTypeGroup == nDataTables::BattleRollTypeGroup::BRTG_Attack &&
        r.FOType == foType && r.MultiMarchPurpose == multiPurpose &&
        r.LeaderBuffConditionLevel <= foLv) {
      row = true;
      break;
    }
  if (!row) return false;
  if (GU::GetBuildingLevel(nDataTables::BuildingType::BT_Castle) <
      GU::GetConstIntValue(nDataTables::ConstValueType::CVT_AttackLeaderBuffConditionCastleLV))
    return false;
  // The lord's own alliance holding its own object has no one to lead against.
  return !(GU::CheckMyAllianceByName(ownerAlName) &&
           (occupierAlName == ownerAlName || nickname.empty()));
}

void SelectUnitPopup_Base::SetAttackLeader() {
  SelectUnitPopup_Manager* host = Host();
  // Only rallies can show this row. It displays the price; whether the gold is asked for depends
  // on attackLeader in OnMarch.
  if (!host || !isAssemble || !AttackLeaderOffered()) return;
  host->SetMarchLabel(
      Info::AttackLeader,
      GU::GetNumberString(
          GU::GetConstIntValue(nDataTables::ConstValueType::CVT_AttackLeaderGoldCost), true));
}

// Times are kept per unit type because every recount asks for them again. An entry holds only for
// the current target, purpose and effects, which is why the buff and effect events empty the map.
float SelectUnitPopup_Base::GetTime(UnitType type) {
  if (auto it = marchTimeDic.find(type); it != marchTimeDic.end()) return it->second;
  const float secs =
      isAssemble
          ? static_cast<float>(GU::CalcEffectedMultiMarchSpeed(
                GU::ConvertCoordinateToCenterPos(pos, foType), multiPurpose, type))
          : static_cast<float>(GU::CalcEffectedSingleMarchSpeed(singlePurpose, pos, foType, type));
  marchTimeDic[type] = secs;
  return secs;
}

void SelectUnitPopup_Base::SetTime() {
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  // The whole march moves at the pace of its slowest unit: types needing 90 and 150 seconds give
  // 150. The value -1 marks an empty selection, shown as 00:00.
  float slowest = -1;
  for (auto* r : Rows())
    if (r->Count() > 0)
      slowest = std::max(slowest, GetTime(static_cast<UnitType>(r->unitObj.Type)));
  host->SetMarchLabel(Info::MarchTime,
                      slowest < 0 ? std::string("00:00") : GU::GetTimeTextUseSec(slowest));
}

// --- Sending -------------------------------------------------------------------------------

void SelectUnitPopup_Base::OnMarch() {
  if (curSelectedUnitCount < 1) {
    rules::ShowToast(ui::LocalText(kSelectField, 10032));
    return;
  }
  // Without an attack leader there is nothing to pay or check, so the variant sends straight away.
  if (!attackLeader) return OnMarch_CB();
  const auto table = datatables::LeaderBuffTable();
  // The first row for this target type decides the level check. With no table or no such row, the
  // check is passed.
  if (table)
    for (const auto& r : table->LeaderBuff_Data)
      if (r.FOType == foType) {
        if (foLv < r.LeaderBuffConditionLevel) {
          rules::ShowOKPopup(
              ui::LocalFormat("String_UI_LeaderBuff", 6, r.LeaderBuffConditionLevel));
          return;
        }
        break;
      }
  auto* ui = ui::UIManager::instance();
  auto* gold = ui ? ui->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin) : nullptr;
  if (!gold) return;
  // The gold dialog can outlive this popup, so its callback holds a weak handle and does nothing
  // once the popup is gone.
  auto weak = WeakAs<SelectUnitPopup_Base>();
  gold->SetData(ui::LocalText("String_UI_LeaderBuff", 1), ui::LocalText("String_UI_LeaderBuff", 2),
                ui::LocalText("String_UI_LeaderBuff", 4),
                GU::GetConstIntValue(nDataTables::ConstValueType::CVT_AttackLeaderGoldCost),
                core::voidDelegate([weak] {
                  if (auto* s = weak.Get()) s->OnMarch_CB();
                }));
}

void SelectUnitPopup_Base::FinishSend() {
  // Closing all popups includes this one, so no member is used after this call.
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
  const auto centre = core::GameData::FieldInfo()->centerCoordinate;
  // A centre with fewer than two coordinates cannot be asked for, so the reload is skipped.
  if (centre.size() >= 2) FieldRequests::Get().ReqFieldViewport(centre);
}

void SelectUnitPopup_Base::OnMarch_CB_CB() { FinishSend(); }

// --- Hub events ----------------------------------------------------------------------------

void SelectUnitPopup_Base::OnFieldViewport() {
  // After a field reload, checks the stored type against the stored position. If the check fails,
  // the host is sent back, since the selection was made for that target.
  rules::ChangedObjectInfo info;
  info.type = foType;
  info.pos = pos;
  if (rules::GameUtils::CheckMarch(rules::CheckMarchType::ChangedObject, info)) return;
  if (auto* host = Host()) host->OnClickBackButton();
}

void SelectUnitPopup_Base::OnUpdateTownUnit() {
  // SetList rebuilds the rows and Sort overwrites them with a fresh pick, so the player's counts
  // are saved by type first and restored at the end.
  std::map<uint16_t, int32_t> kept;
  for (auto* r : Rows()) kept[r->unitObj.Type] = r->Count();
  const size_t before = kept.size();
  SetList();
  SelectUnitPopup_Manager* host = Host();
  const size_t now = Rows().size();
  // The scroll is reset only when the list shrinks from more rows than fit to a number that fits.
  // With five visible, going from seven to five resets it, but seven to six does not.
  if (host && now < before && before > static_cast<size_t>(host->viewListCount) &&
      now <= static_cast<size_t>(host->viewListCount))
    host->ResetUnitScroll();
  Sort();
  OnChangeSelectUnitList();
  for (auto* r : Rows()) {
    auto it = kept.find(r->unitObj.Type);
    // Types that had no row before go to 0, which undoes what Sort has just picked for them.
    r->SetValue(it == kept.end() ? 0 : it->second);
  }
  // Trims the restored counts to what the town still has: 300 chosen with 200 left becomes 200.
  // Types that have left the town have no row and are skipped.
  for (const auto& [type, count] : kept)
    if (auto* r = RowOf(static_cast<UnitType>(type)))
      r->SetValue(std::min(count, std::max(r->unitObj.Count, 0)));
}

void SelectUnitPopup_Base::OnChangeBuffInfo() {
  // A march-speed buff changes every unit's time.
  marchTimeDic.clear();
  SetMarchInfo();
}

void SelectUnitPopup_Base::OnChangeEffect() {
  // The cached times were calculated with the earlier effects, so they must go before the labels
  // are refreshed.
  marchTimeDic.clear();
  SetMarchInfo();
}

}  // namespace field
