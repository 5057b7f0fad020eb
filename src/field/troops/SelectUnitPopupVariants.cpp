/*
 * Supplies what differs between march targets in the troop selection: the info rows, the
 * cargo-based fill, the checks before sending and the request itself. Each SetInfo that has fields
 * of its own stores them before calling the base, so that overrides called from there read current
 * values. OnMarch_CB then checks and sends through a hub, and the reply returns through a weak
 * handle to OnMarch_CB_CB, which ends the send. A declared rally is shared in the alliance chat
 * between those two steps. Hubs are looked up at each use, and a missing one skips its step.
 */
#include "field/troops/SelectUnitPopupVariants.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "field/troops/SelectUnitList.h"
#include "field/troops/SelectUnitPopup_Manager.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/item/HubItems.h"
#include "routine/march/HubFieldHooks.h"
#include "routine/march/HubFieldRally.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/march/HubFieldTroops.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/LocalSave.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/ItemUtils.h"
#include "rules/march/GatherLoad.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchWarnings.h"
#include "rules/text/Notices.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/ResourceRules.h"
#include "rules/town/ResourceWeight.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/UIText.h"

namespace field {

namespace {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::ItemType;
using nDataTables::SingleMarchPurpose;
using Info = SelectUnitPopup_Manager::MarchInfoType;
constexpr const char* kVariantField = "String_UI_Field";

// Requests carry the level as one byte. Clamping turns 300 into 255 and -1 into 0, where a bare
// cast would wrap 300 to 44.
uint8_t Level8(int32_t lv) { return static_cast<uint8_t>(std::clamp(lv, 0, 255)); }

// The completion of a send: runs on the popup only while it lives.
template <class T>
core::voidDelegate Completion(T& popup) {
  auto weak = popup.template WeakAs<T>();
  return core::voidDelegate([weak] {
    if (auto* s = weak.Get()) s->OnMarch_CB_CB();
  });
}

// Reads target and selected units at the moment of the call, so a send delayed by a confirmation
// uses the counts chosen by then. Without the hub nothing is sent and the completion never runs.
template <class T>
void SendSingle(T& popup, SingleMarchPurpose purpose) {
  if (auto* hub = routine::HubIfAny<routine::HubFieldSingleMarch>())
    hub->ReqSingleMarch(popup.foType, Level8(popup.foLv), purpose, popup.pos,
                        popup.GetSelectedUnitObjList(), Completion(popup));
}

// The rally request, then the call to arms in the alliance chat; share runs only once the
// rally was accepted.
template <class T, class Share>
void SendRally(T& popup, Share share) {
  auto* hub = routine::HubIfAny<routine::HubFieldRally>();
  if (!hub) return;
  auto weak = popup.template WeakAs<T>();
  hub->ReqRallyMultiMarch(popup.attackLeader, popup.foType, Level8(popup.foLv), popup.multiPurpose,
                          popup.pos, popup.GetSelectedUnitObjList(), popup.timeType,
                          core::voidDelegate([weak, share] {
                            // The popup may have gone while the request was under way, so it is
                            // looked up again here. The share goes before OnMarch_CB_CB because it
                            // still reads the popup's target and names, and that call ends the
                            // send.
                            auto* s = weak.Get();
                            if (!s) return;
                            share(*s);
                            s->OnMarch_CB_CB();
                          }));
}

// The purposes that towns and alliance fortresses send as a plain single march; their handlers
// treat the rest separately or ignore them.
bool AttackOrSupport(SingleMarchPurpose p) {
  return p == SingleMarchPurpose::SMPP_Attack || p == SingleMarchPurpose::SMPP_SupportTroop;
}

int32_t AutoHuntTickets() {
  // Any missing link in the lord data counts as no tickets, so callers take the path for an empty
  // stock.
  const auto& town = core::GameData::MyTownInfo;
  return town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo
             ? town->MyLordInfo_data->LordInfo->AutoHuntTicketCount
             : 0;
}

int64_t HeldItems(ItemType type) { return GU::GetItemCount(type); }

std::string ItemNameOf(ItemType type) { return GU::GetItemName(type).value_or(""); }

// A toggle's starting state: its change is the one the host lets pass unforwarded; a toggle
// already showing the value raises none, so the host is told it has had it.
void ShowStartingToggle(widgets::UIToggle& toggle, bool& hostSawFirstChange, bool value) {
  // Going from off to on, Set raises one change and the host uses it up as the first. Going from
  // off to off raises none; without the flag set here, the player's first real press would be the
  // one that is skipped.
  if (toggle.Value() == value) {
    hostSawFirstChange = true;
    return;
  }
  toggle.Set(value, true);
}

// The extra-reward row of bandit-nest rallies: the item and how many the lord holds.
void ShowAddRewardRow(SelectUnitPopup_Manager* host) {
  if (!host) return;
  const auto item = ItemType::IT_BanditScretDocument;
  host->SetMarchLabel(Info::BanditAddReward,
                      ui::LocalFormat(kVariantField, 20, ItemNameOf(item),
                                      GU::GetNumberString(HeldItems(item), true)));
}

}  // namespace

// --- Gathering -----------------------------------------------------------------------------

void SelectUnitPopup_Farm::SetInfo(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                   int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
                                   SingleMarchPurpose _Purpose, int32_t _FOLv,
                                   int64_t _FarmableAmount,
                                   nDataTables::StackableType _StackableType) {
  // Stored ahead of the base call because Sort_List, Sort and SetMarchInfo all branch on
  // farmableAmount.
  farmableAmount = _FarmableAmount;
  stackableType = _StackableType;
  SelectUnitPopup_Base::SetInfo(_Type, _CurSupportUnitCount, _MaxSupportUnitCount, _Pos, _Purpose,
                                _FOLv);
}

double SelectUnitPopup_Farm::ResourceWeight() const { return GU::GetResourceWeight(stackableType); }

std::vector<SelectUnitPopup_Base::UnitObj> SelectUnitPopup_Farm::Sort_List() {
  // An amount of -1 switches the cargo logic off throughout this class: listing and sorting fall
  // back to the base, and the load row is left out.
  if (farmableAmount == -1) return SelectUnitPopup_Base::Sort_List();
  auto units = TownTroops();
  const auto* table = datatables::UnitTable().get();
  auto cargo = [table](const UnitObj& u) {
    const auto* a = table->FindUnitAttribute(static_cast<nDataTables::UnitType>(u.Type));
    return a ? a->CargoCapacity : 0.f;
  };
  // Biggest carriers come first, and equal cargo goes by the higher type number. A unit without an
  // attribute row counts as cargo 0 and lands behind the carriers.
  std::stable_sort(units.begin(), units.end(), [&](const auto& a, const auto& b) {
    if (cargo(a) != cargo(b)) return cargo(a) > cargo(b);
    return a.Type > b.Type;
  });
  return units;
}

void SelectUnitPopup_Farm::Sort() {
  if (farmableAmount == -1) return SelectUnitPopup_Base::Sort();
  // The rows are filled first, then the host's menu is set to the sort that was applied.
  OnSort_Loadge();
  if (auto* host = Host()) host->SetSortMenu(SelectUnitPopup_Manager::SortType::Loadage);
}

// The shown load and the automatic fill both pass cargo through this, so a change here moves both.
double SelectUnitPopup_Farm::GetAmountEffectedValue(double _Amount) const {
  return GU::GetEffectValue(nDataTables::EffectGroupType::EG_GatheringMarchTroopMaxCargoCount)
      .GetEffectedValue(_Amount);
}

int64_t SelectUnitPopup_Farm::GetLoadageSec(double _Amount,
                                            nDataTables::StackableType _Type) const {
  if (farmableAmount == -1) return 0;
  const double perSec = GU::GetResourceGatheringAmountPerSec(_Type, AllianceFarm());
  // A field nobody can gather from takes no time to show, not an endless one.
  if (!(perSec > 0)) return 0;
  // 5000 at 2.5 per second gives 2000 seconds, and 100 at 3 gives 33, as the cast drops the
  // fraction. Converting a double outside the integer's range is undefined in C++, so endless or
  // huge results are capped before the cast.
  const double secs = _Amount / perSec;
  if (!std::isfinite(secs) || secs >= static_cast<double>(std::numeric_limits<int64_t>::max()))
    return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(secs);
}

void SelectUnitPopup_Farm::SetMarchInfo() {
  SelectUnitPopup_Base::SetMarchInfo();
  if (farmableAmount != -1) SetLoadage();
}

void SelectUnitPopup_Farm::SetLoadage() {
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  std::vector<std::pair<nDataTables::UnitType, int64_t>> units;
  // Rows whose unit has no attribute row are left out, since the load is worked out per unit type.
  for (auto* r : Rows())
    if (r->unit_Attribute) units.emplace_back(r->unit_Attribute->UnitTypeName, r->Count());
  const double amount = GU::GatherLoad(units, stackableType, static_cast<double>(farmableAmount),
                                       [this](double a) { return GetAmountEffectedValue(a); });
  // The time follows from the load these troops bring back, not from everything the field holds.
  std::string time = GU::GetTimeTextUseSec(GetLoadageSec(amount, stackableType));
  // While the effect is active the time text is wrapped in another string; the number of seconds
  // is not changed here.
  if (GU::CheckApplyEffect(nDataTables::BuffEffectGroupType::BEGT_FieldGatherAllResource,
                           GU::CurrentServerTick()))
    time = ui::LocalFormat("String_ui_field", 10029, time);
  host->SetMarchLabel(Info::Loadage, ui::LocalFormat(kVariantField, 10028,
                                                     base::Format("{0:#,0.##}", amount), time));
}

// Picks troops greedily: the biggest carriers are taken first, until the field's amount is covered
// or the march cap is used up. The choices go through SetValue, so each row still applies its own
// limits and reports its change.
void SelectUnitPopup_Farm::OnSort_Loadge() {
  if (farmableAmount == -1) return SelectUnitPopup_Base::OnSort_Loadge();
  // Has to come before the fill. SetValue counts the other rows' picks against the cap, so
  // leftovers would cut the new counts short.
  OnSort_Clear();
  const double weight = ResourceWeight();
  // The weight is a divisor below. Written as a negated test, this also catches a value that is
  // not a number.
  if (!(weight > 0)) {
    core::Debug::Log(
        "SelectUnitPopup_Farm.OnSort_Loadge: the resource has no weight, nothing filled");
    return;
  }
  const auto* table = datatables::UnitTable().get();
  auto units = TownTroops();
  auto attr = [table](const UnitObj& u) {
    return table->FindUnitAttribute(static_cast<nDataTables::UnitType>(u.Type));
  };
  // This order decides who is filled first, not how the rows are listed. Equal cargo goes to the
  // greater power, then to the lower type number.
  std::stable_sort(units.begin(), units.end(), [&](const auto& a, const auto& b) {
    const auto *ra = attr(a), *rb = attr(b);
    const float ca = ra ? ra->CargoCapacity : 0, cb = rb ? rb->CargoCapacity : 0;
    if (ca != cb) return ca > cb;
    const double pa = ra ? ra->Power : 0, pb = rb ? rb->Power : 0;
    if (pa != pb) return pa > pb;
    return a.Type < b.Type;
  });
  int64_t cap = GU::GetOnceMarchMaxUnitCount();
  double left = static_cast<double>(farmableAmount);
  for (const auto& u : units) {
    SelectUnitList* r = RowOf(static_cast<nDataTables::UnitType>(u.Type));
    if (!r) continue;
    const auto* a = attr(u);
    // How much of the resource one unit brings: cargo after effects over the weight per piece.
    // Cargo 12 at weight 4 gives 3.
    const double per = GetAmountEffectedValue(a ? a->CargoCapacity : 0.f) / weight;
    // A unit that carries nothing adds nothing to the load.
    if (!(per > 0) || !std::isfinite(per)) continue;
    // The town's list and the row's own record may differ. Taking the smaller keeps the running
    // sums in line with what the row can accept.
    const int64_t n = std::min<int64_t>(u.Count, std::max(r->unitObj.Count, 0));
    int64_t d = std::min(cap, n);
    // Takes only as many units as the rest needs, rounded up so nothing stays behind. With 1000
    // left and 30 per unit, 50 units would carry 1500, so 34 go; they carry 1020, left drops to
    // -20 and the loop ends.
    if (left < static_cast<double>(d) * per) d = static_cast<int64_t>(std::ceil(left / per));
    r->SetValue(d);
    // This row used up what remained of the cap. With cap 100 and 60 units at hand the row takes
    // 60 and 40 pass on to the next; with 300 at hand it takes 100 and the fill stops.
    if (d == cap) break;
    left -= per * static_cast<double>(d);
    if (left <= 0) break;
    cap -= d;
  }
}

void SelectUnitPopup_Farm::Send() { SendSingle(*this, singlePurpose); }

// Looks for another lord before sending: first the field's occupier, then a march already heading
// for it. The player's own lord or an ally ends in a toast, anyone else in a confirmation, and a
// field with neither occupier nor march is sent to at once.
void SelectUnitPopup_Farm::OnMarch_CB() {
  std::string other;
  int warning = 0, allyNotice = 0;
  const auto data = GU::GetFieldData(pos);
  if (const auto* farm = rules::FieldDataAs<pc::FieldFarmShortInfo>(data);
      farm && !farm->OccupierLordUUID.value_or("").empty()) {
    other = *farm->OccupierLordUUID;
    warning = 10037;
    allyNotice = 10177;
  } else {
    const auto& reply = core::GameData::FieldInfo()->rspMarchListByViewport_data;
    // March ends are compared with the target's centre, so the stored position is converted first.
    // The size tests here and below guard the two indexes.
    const auto centre = GU::ConvertCoordinateToCenterPos(pos, foType);
    const pc::FieldSingleMarch* found = nullptr;
    if (reply && centre.size() >= 2)
      for (const auto& m : reply->SingleMarchList) {
        // The line, its end point and the position are each optional; a march lacking one of them
        // is passed over.
        const auto* to =
            m.Line && m.Line->PosTo && m.Line->PosTo->Pos ? &*m.Line->PosTo->Pos : nullptr;
        if (to && to->size() >= 2 && (*to)[0] == centre[0] && (*to)[1] == centre[1]) {
          found = &m;
          break;
        }
      }
    if (!found) return Send();
    other = found->LordID.value_or("");
    warning = 10175;
    allyNotice = 10176;
  }
  // Both toasts return without sending, so the confirmation below is reached only for a lord who
  // is neither the player nor an ally.
  if (GU::CheckMeUseLordID(other)) return rules::ShowToast(ui::LocalText(kVariantField, 100012));
  if (GU::CheckMyAllianceMemberUseID(other))
    return rules::ShowToast(ui::LocalText(kVariantField, allyNotice));
  // The confirmation can outlast this popup, so its action holds a weak handle and does nothing
  // once the popup is gone.
  auto weak = WeakAs<SelectUnitPopup_Farm>();
  rules::ShowTitledActionPopup(ui::LocalText(kVariantField, 10178),
                               ui::LocalText(kVariantField, warning),
                               ui::LocalText(kVariantField, 10150), [weak] {
                                 if (auto* s = weak.Get()) s->Send();
                               });
}

void SelectUnitPopup_Camp::OnMarch_CB() {
  auto weak = WeakAs<SelectUnitPopup_Camp>();
  // The request sits in the callback, so it goes out only if the camp check calls back. Popup and
  // hub are both looked up there, as either may be missing by then. The camp request takes no
  // march purpose.
  GU::CheckMarch_Camp(pos, [weak] {
    auto* s = weak.Get();
    auto* hub = routine::HubIfAny<routine::HubFieldSingleMarch>();
    if (s && hub)
      hub->ReqSingleMarchToCamp(s->GetSelectedUnitObjList(), s->pos, Level8(s->foLv),
                                Completion(*s));
  });
}

void SelectUnitPopup_AlDepot::OnMarch_CB() { SendSingle(*this, singlePurpose); }

// --- Towns and rally joins -----------------------------------------------------------------

void SelectUnitPopup_Town::SetInfo(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                   int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
                                   SingleMarchPurpose _Purpose, int32_t _FOLv,
                                   const std::string& _MultiMarchUUID, FieldObjType _RallyTarget) {
  // Both are set before the base call; SetMarchInfo picks its rows by rallyTarget_.
  multiMarchUUID = _MultiMarchUUID;
  rallyTarget_ = _RallyTarget;
  SelectUnitPopup_Base::SetInfo(_Type, _CurSupportUnitCount, _MaxSupportUnitCount, _Pos, _Purpose,
                                _FOLv);
  // The reward option depends on what the rally is aimed at, which is kept apart from foType, the
  // kind sent with the join request. It starts switched on when at least one item is held.
  if (rallyTarget_ == FieldObjType::FO_BanditNest) {
    const bool held = HeldItems(ItemType::IT_BanditScretDocument) >= 1;
    banditAddReward = held;
    if (auto* host = Host()) ShowStartingToggle(*host->addRewardToggle, host->initAddReward, held);
  }
}

void SelectUnitPopup_Town::SetAddReward() { ShowAddRewardRow(Host()); }

void SelectUnitPopup_Town::SetMarchInfo() {
  // Other targets use the base rows. A bandit nest lists its rows itself so that the reward row
  // can follow the time.
  if (rallyTarget_ != FieldObjType::FO_BanditNest) return SelectUnitPopup_Base::SetMarchInfo();
  SetUnitCount();
  SetPower();
  SetAttackLeader();
  SetTime();
  SetAddReward();
}

// Chooses the request in a fixed order: declaring a rally, then a plain attack or support march,
// then joining a rally. Any other purpose sends nothing.
void SelectUnitPopup_Town::OnMarch_CB() {
  if (isAssemble)
    return SendRally(*this, [](SelectUnitPopup_Town& s) {
      if (auto* hub = routine::HubIfAny<routine::HubFieldRally>())
        hub->SendRallyMarchShareChatting(s.pos, s.foType, s.nickname, "");
    });
  if (AttackOrSupport(singlePurpose)) return SendSingle(*this, singlePurpose);
  if (singlePurpose != SingleMarchPurpose::SMPP_JoinMultiMarch) return;
  // The stock can have dropped since SetInfo switched the option on, so it is counted again before
  // the join is sent.
  if (banditAddReward && HeldItems(ItemType::IT_BanditScretDocument) < 1)
    return rules::ShowToast(
        ui::LocalFormat(kVariantField, 23, ItemNameOf(ItemType::IT_BanditScretDocument)));
  if (auto* hub = routine::HubIfAny<routine::HubFieldRally>())
    hub->ReqJoinMultiMarch(foType, Level8(foLv), multiMarchUUID, GetSelectedUnitObjList(),
                           banditAddReward, Completion(*this));
}

// --- Monsters ------------------------------------------------------------------------------

void SelectUnitPopup_Monster::SetInfo(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                      int32_t _MaxSupportUnitCount,
                                      const std::vector<int32_t>& _Pos, SingleMarchPurpose _Purpose,
                                      int32_t _FOLv) {
  SelectUnitPopup_Base::SetInfo(_Type, _CurSupportUnitCount, _MaxSupportUnitCount, _Pos, _Purpose,
                                _FOLv);
  // The auto hunt tutorial plays only for a lord with a ticket, since OnMarch_CB refuses an auto
  // hunt without one.
  const bool tickets = AutoHuntTickets() >= 1;
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>(); tutorial && tickets)
    tutorial->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_MonsterAutoHunting);
}

void SelectUnitPopup_Monster::SetMarchInfo() {
  SetUnitCount();
  SetPower();
  SetTime();
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  // The saved choice is loaded on every refresh, so autoHunt follows the stored value, while the
  // toggle itself is set only the first time.
  GU::LoadLocalData(nDataTables::LocalSaveKey::LSK_AutoHunt, autoHunt);
  const int32_t tickets = AutoHuntTickets();
  host->SetMarchLabel(Info::AutoHunt,
                      ui::LocalFormat(kVariantField, 10030, GU::GetNumberString(tickets, true)));
  // The saved choice shows without being written back: the host skips the first change.
  if (!autoHuntShown_) {
    autoHuntShown_ = true;
    ShowStartingToggle(*host->autoHuntToggle, host->initAutoHunt, autoHunt);
  }
}

void SelectUnitPopup_Monster::OnMarch_CB() {
  const int32_t tickets = AutoHuntTickets();
  // An auto hunt without a ticket is not sent; the player is offered the shop instead.
  if (autoHunt && tickets < 1) {
    // The handle is copied so that the shop action depends on the host alone and works even if
    // this popup has gone.
    auto host = manager;
    rules::ShowActionPopup(ui::LocalText(kVariantField, 10017),
                           ui::LocalText("String_UI_OK", 50003), [host] {
                             if (auto* h = host.Get()) h->OnShop_AutoHunt();
                           });
    return;
  }
  auto weak = WeakAs<SelectUnitPopup_Monster>();
  GU::CheckAttackWarning(nDataTables::BattleTypeGroup::BTG_MonsterBattle, foLv, [weak] {
    auto* s = weak.Get();
    auto* hub = routine::HubIfAny<routine::HubFieldSingleMarch>();
    if (!s || !hub) return;
    // The raw pointer holds only for this callback. The reply comes later still, so it gets a weak
    // handle of its own.
    auto again = s->WeakAs<SelectUnitPopup_Monster>();
    // Uses the callback that receives request and reply, because RspSingleMarch needs the march
    // and troop ids from the reply.
    hub->ReqSingleMarch(
        s->foType, Level8(s->foLv), SingleMarchPurpose::SMPP_Attack, s->pos,
        s->GetSelectedUnitObjList(),
        routine::HubFieldSingleMarch::SingleMarchCallback(
            [again](const pc::ReqSingleMarch_data& req, const pc::RspSingleMarch_data& rsp) {
              if (auto* p = again.Get()) p->RspSingleMarch(req, rsp);
            }));
  });
}

void SelectUnitPopup_Monster::RspSingleMarch(const pc::ReqSingleMarch_data&,
                                             const pc::RspSingleMarch_data& _Rsp) {
  // The entry holds what a repeated hunt needs, namely level, kind and the units that marched,
  // along with the ids of this march. A reply without march data registers nothing.
  if (autoHunt && _Rsp.MarchInfo) {
    auto entry = std::make_shared<core::AutoHuntMonster>();
    entry->reqSearchAndHuntMonster_data.FOLevel = Level8(foLv);
    entry->reqSearchAndHuntMonster_data.FOType = static_cast<uint16_t>(foType);
    if (_Rsp.MarchInfo->Troop)
      entry->reqSearchAndHuntMonster_data.Units = _Rsp.MarchInfo->Troop->Units;
    // Ids missing from the reply are stored as empty strings.
    entry->marchUUID = _Rsp.MarchInfo->MarchUUID.value_or("");
    entry->troopUUID = _Rsp.MarchInfo->Troop ? _Rsp.MarchInfo->Troop->TroopUUID.value_or("") : "";
    if (auto* hub = routine::HubIfAny<routine::HubFieldTroops>()) hub->AddAutoHunt(entry);
    // Comes after the entry is added, so a redraw can already find it.
    if (auto& setMarchUI = routine::GetFieldHooks().setMarchUI) setMarchUI();
  }
  // Runs with or without auto hunt, since this is what ends the send.
  OnMarch_CB_CB();
}

// --- Raids ---------------------------------------------------------------------------------

void SelectUnitPopup_Raid::SetRaidTicket() {
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  // The first ranking group that uses the raid ticket supplies the maximum; if there is none, the
  // maximum shows as 0.
  int32_t most = 0;
  for (const auto& r : datatables::RankingTable()->RankingGroup_Attribute)
    if (r.TicketItem == ItemType::IT_RaidTicket) {
      most = r.TicketItemMaxcount;
      break;
    }
  host->SetMarchLabel(Info::RaidTicket,
                      ui::LocalFormat(kVariantField, 10028, GU::GetRaidTicketCount(), most));
}

void SelectUnitPopup_Raid::SetMarchInfo() {
  SetUnitCount();
  SetPower();
  SetAttackLeader();
  SetTime();
  SetRaidTicket();
}

// A raid is sent as an attack whatever purpose the popup was opened with.
void SelectUnitPopup_Raid::OnMarch_CB() { SendSingle(*this, SingleMarchPurpose::SMPP_Attack); }

// The ticket is taken off the held items here, once the send has completed, so a march that was
// never sent costs none.
void SelectUnitPopup_Raid::OnMarch_CB_CB() {
  FinishSend();
  if (auto* hub = routine::HubIfAny<routine::HubItems>())
    hub->DecreaseItem(static_cast<uint16_t>(ItemType::IT_RaidTicket), 1);
}

// --- Bandit nests --------------------------------------------------------------------------

void SelectUnitPopup_Bandit::SetInfo(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                     int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
                                     nDataTables::RallyStandbyTimeType _TimeType,
                                     nDataTables::EliteBanditType _BanditType, int32_t _FOLv) {
  // Set before the base call like the other variants' own fields; OnMarch_CB sends it with the
  // rally request.
  banditType = _BanditType;
  // Passing the waiting time instead of a purpose selects the base's rally form. The three names
  // stay empty, as this SetInfo receives none.
  SelectUnitPopup_Base::SetInfo(_Type, _CurSupportUnitCount, _MaxSupportUnitCount, _Pos, _TimeType,
                                _FOLv, "", "", "");
  const bool held = HeldItems(ItemType::IT_BanditScretDocument) >= 1;
  // The option starts on when at least one item is held, and the toggle is brought in line without
  // counting as a player's press.
  banditAddReward = held;
  if (auto* host = Host()) ShowStartingToggle(*host->addRewardToggle, host->initAddReward, held);
}

void SelectUnitPopup_Bandit::SetAddReward() { ShowAddRewardRow(Host()); }

void SelectUnitPopup_Bandit::SetMarchInfo() {
  SetUnitCount();
  SetPower();
  SetAttackLeader();
  SetTime();
  SetAddReward();
}

void SelectUnitPopup_Bandit::OnMarch_CB() {
  // Bandit nests are only rallied.
  if (!isAssemble) return;
  // Counted again at sending, because the items may have been used up while the popup was open.
  if (banditAddReward && HeldItems(ItemType::IT_BanditScretDocument) < 1)
    return rules::ShowToast(
        ui::LocalFormat(kVariantField, 23, ItemNameOf(ItemType::IT_BanditScretDocument)));
  auto* hub = routine::HubIfAny<routine::HubFieldRally>();
  if (!hub) return;
  auto weak = WeakAs<SelectUnitPopup_Bandit>();
  // Does not go through SendRally, because this request also carries the bandit type and the
  // reward choice.
  hub->ReqRallyMultiMarch(attackLeader, foType, Level8(foLv), multiPurpose, pos,
                          GetSelectedUnitObjList(), timeType, static_cast<uint16_t>(banditType),
                          banditAddReward, core::voidDelegate([weak] {
                            auto* s = weak.Get();
                            if (!s) return;
                            // The hub is fetched anew, as the reply arrives after the outer call
                            // has ended. Grade and great man are default values, there only to
                            // reach the level argument behind them.
                            if (auto* h = routine::HubIfAny<routine::HubFieldRally>())
                              h->SendRallyMarchShareChatting(s->pos, s->foType, "", "",
                                                             nDataTables::AllianceMonsterGrade{},
                                                             nDataTables::GreatManType{}, s->foLv);
                            s->OnMarch_CB_CB();
                          }));
}

void SelectUnitPopup_Bandit::OnMarch_CB_CB() {
  // Read before FinishSend, after which no member is touched. The item is taken off only when the
  // reward option was on.
  const bool used = banditAddReward;
  FinishSend();
  if (used)
    if (auto* hub = routine::HubIfAny<routine::HubItems>())
      hub->DecreaseItem(static_cast<uint16_t>(ItemType::IT_BanditScretDocument), 1);
}

// Reacts to fresh field data while troops are still being picked. If the nest no longer takes
// marches, the player is told why and the popup finishes; with no nest data at this position it
// stays as it is.
void SelectUnitPopup_Bandit::OnFieldViewport() {
  SelectUnitPopup_Base::OnFieldViewport();
  const auto* nest = rules::FieldDataAs<pc::FieldBanditNestShortInfo>(GU::GetFieldData(pos));
  if (!nest || nest->CanSendMarch) return;
  GU::OpenNotiPopupForMarchFail(nDataTables::MarchFailReasonType::MFRT_ProgressMonsterInvade);
  FinishSend();
}

// --- Alliance objects, wonders and the palace ----------------------------------------------

void SelectUnitPopup_AlMonster::OnMarch_CB() {
  if (!isAssemble) return SendSingle(*this, singlePurpose);
  // The chat message names the monster by grade and great man, which the popup does not hold. They
  // come from the first table row of the same level; without a match the default values are sent.
  SendRally(*this, [](SelectUnitPopup_AlMonster& s) {
    nDataTables::AllianceMonsterGrade grade{};
    nDataTables::GreatManType greatman{};
    for (const auto& r : datatables::AllianceBuildingTable()->AllianceMonster_Attribute)
      if (r.AllianceMonsterLevel == s.foLv) {
        grade = r.AllianceMonsterGrade;
        greatman = r.GreatManType;
        break;
      }
    if (auto* hub = routine::HubIfAny<routine::HubFieldRally>())
      hub->SendRallyMarchShareChatting(s.pos, s.foType, "", s.ownerAlName, grade, greatman, s.foLv);
  });
}

void SelectUnitPopup_AlFortress::OnMarch_CB() {
  if (!isAssemble) {
    // Purposes other than attack and support send nothing here.
    if (AttackOrSupport(singlePurpose)) SendSingle(*this, singlePurpose);
    return;
  }
  SendRally(*this, [](SelectUnitPopup_AlFortress& s) {
    auto* hub = routine::HubIfAny<routine::HubFieldRally>();
    if (!hub) return;
    // With a lord's name the message carries that name and the occupier's alliance; without one it
    // carries only the owner's alliance.
    if (!s.nickname.empty())
      hub->SendRallyMarchShareChatting(s.pos, s.foType, s.nickname, s.occupierAlName);
    else
      hub->SendRallyMarchShareChatting(s.pos, s.foType, "", s.ownerAlName);
  });
}

void SelectUnitPopup_Palace::OnMarch_CB() {
  // Unlike the fortress, the palace passes every purpose on to the single march.
  if (!isAssemble) return SendSingle(*this, singlePurpose);
  SendRally(*this, [](SelectUnitPopup_Palace& s) {
    if (auto* hub = routine::HubIfAny<routine::HubFieldRally>())
      hub->SendRallyMarchShareChatting(s.pos, s.foType, s.nickname, s.occupierAlName);
  });
}

// --- Ruins ---------------------------------------------------------------------------------

void SelectUnitPopup_Ruin::SetInfo(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                   int32_t _MaxSupportUnitCount, const std::vector<int32_t>& _Pos,
                                   SingleMarchPurpose _Purpose, int32_t _FOLv,
                                   nDataTables::RuinsExploreTimeType _TimeType) {
  // Kept for OnMarch_CB, where it goes out with the request.
  ruinTimeType = _TimeType;
  SelectUnitPopup_Base::SetInfo(_Type, _CurSupportUnitCount, _MaxSupportUnitCount, _Pos, _Purpose,
                                _FOLv);
}

void SelectUnitPopup_Ruin::OnMarch_CB() {
  // The ruin request carries the exploring time where other single marches carry a purpose.
  if (auto* hub = routine::HubIfAny<routine::HubFieldSingleMarch>())
    hub->ReqSingleMarchToRuin(ruinTimeType, GetSelectedUnitObjList(), pos, Level8(foLv),
                              Completion(*this));
}

// --- The tutorial --------------------------------------------------------------------------

void SelectUnitPopup_Tutorial::SetInfo(FieldObjType _Type, int32_t _CurSupportUnitCount,
                                       int32_t _MaxSupportUnitCount,
                                       const std::vector<int32_t>& _Pos,
                                       SingleMarchPurpose _Purpose, int32_t _FOLv,
                                       int32_t _ForcedMarchSec,
                                       nDataTables::ForcedTutorialGroupType _TutoGroupType) {
  // Set before the base call because SetTime and SetMarchInfo read these two.
  forcedMarchSec = _ForcedMarchSec;
  tutoGroupType = _TutoGroupType;
  SelectUnitPopup_Base::SetInfo(_Type, _CurSupportUnitCount, _MaxSupportUnitCount, _Pos, _Purpose,
                                _FOLv);
}

void SelectUnitPopup_Tutorial::SetMarchInfo() {
  SetUnitCount();
  SetPower();
  SetTime();
  // The wood gathering step is the only one that shows a load.
  if (tutoGroupType == nDataTables::ForcedTutorialGroupType::FTGT_GatherWood) SetLoadage();
}

// Shows the time the tutorial was given, whatever the target or the chosen troops.
void SelectUnitPopup_Tutorial::SetTime() {
  if (auto* host = Host())
    host->SetMarchLabel(Info::MarchTime, GU::GetTimeTextUseSec(forcedMarchSec));
}

// A simpler load than the gathering popup's: always wood, with no effects, no limit by the field's
// amount and no gathering time. Cargo 10 at weight 2 with 30 units adds 150.
void SelectUnitPopup_Tutorial::SetLoadage() {
  SelectUnitPopup_Manager* host = Host();
  if (!host) return;
  const auto weight =
      static_cast<float>(GU::GetResourceWeight(nDataTables::StackableType::RT_Wood));
  float amount = 0;
  // Guards the division; with no weight the row shows an amount of 0.
  if (weight > 0)
    for (auto* r : Rows())
      if (r->unit_Attribute)
        amount += r->unit_Attribute->CargoCapacity / weight * static_cast<float>(r->Count());
  host->SetMarchLabel(Info::Loadage, base::Format("{0:#,0.##}", amount));
}

}  // namespace field
