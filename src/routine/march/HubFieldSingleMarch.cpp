// Single-march sends and their replies, the recall, and the local stamina charges.
#include "routine/march/HubFieldSingleMarch.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubSend.h"
#include "routine/item/HubWallet.h"
#include "routine/march/HubFieldCommon.h"
#include "routine/march/HubFieldMarchList.h"
#include "routine/march/HubFieldMarchRecall.h"
#include "routine/session/HubDailyReset.h"
#include "routine/session/HubSdk.h"
#include "routine/town/HubTownTroops.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/march/MarchChecks.h"

namespace routine {

using namespace field;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;

// Sends the single-march requests and mirrors accepted marches locally: the march joins the own
// list, its units leave the town, stamina is charged and the HUD is refreshed. TakeOnMarch bundles
// these steps for camps and ruins, while ReqSingleMarch runs them itself because it has other
// steps in between. Trading post sends take no town units, and the alliance depot sends ask for
// the whole march list again instead. A recall swaps the listed record for the returned one. The
// stamina methods at the end serve the rally family too.
void HubFieldSingleMarch::TakeOnMarch(const pc::SingleMarchInfo& march, FieldObjType type,
                                      int level, SingleMarchPurpose purpose) {
  As<HubFieldMarchList>().AddSingleMarchInfo(march);
  if (march.Troop) As<HubTownTroops>().RemoveTownUnit(List(march.Troop->Units));
  ConsumeSteminaForSinglemMarch(type, level, purpose);
  RefreshMarchHud();
}

void HubFieldSingleMarch::ReqSingleMarch(FieldObjType type, uint8_t level,
                                         SingleMarchPurpose purpose, const Coordinate& coordinate,
                                         const UnitList& units, core::voidDelegate callback) {
  // Naming SingleMarchCallback explicitly selects the other overload; this one only adapts a
  // callback without arguments to it.
  ReqSingleMarch(
      type, level, purpose, coordinate, units,
      SingleMarchCallback([callback = std::move(callback)](const pc::ReqSingleMarch_data&,
                                                           const pc::RspSingleMarch_data&) {
        // The wrapper itself is never empty, so the null test in the other overload always passes
        // and the caller's own callback has to be tested here.
        if (callback) callback();
      }));
}

// type and level aren't sent: the request holds only purpose, position and units. They stay on
// this side for the stamina charge, the sound and the notice, so the caller must pass those of the
// object at coordinate.
void HubFieldSingleMarch::ReqSingleMarch(FieldObjType type, uint8_t level,
                                         SingleMarchPurpose purpose, const Coordinate& coordinate,
                                         const UnitList& units, SingleMarchCallback callback) {
  pc::ReqSingleMarch_data req;
  req.Purpose = U16(purpose);
  req.FieldPos = coordinate;
  req.Units = units;
  Send(req, [this, req, type, level, purpose,
             callback = std::move(callback)](const std::shared_ptr<pc::RspSingleMarch_data>& rsp) {
    // A reply without a march changes nothing locally: no units leave, no stamina is charged, and
    // the callback isn't called.
    if (!rsp->MarchInfo) return;
    const pc::SingleMarchInfo& m = *rsp->MarchInfo;
    // The purpose in the reply may differ from the one asked for. If attack was requested and the
    // reply says SMPP_SupportTroop, the charge and the view move follow the support, while
    // PlaySound still gets the attack.
    const auto served = static_cast<SingleMarchPurpose>(m.Purpose);
    As<HubFieldMarchList>().AddSingleMarchInfo(m);
    if (m.Troop) As<HubTownTroops>().RemoveTownUnit(List(m.Troop->Units));
    if (served == SingleMarchPurpose::SMPP_SupportTroop) MoveField();
    // Charged for what the server made of the march; the sound is for what was asked.
    ConsumeSteminaForSinglemMarch(type, level, served);
    RefreshMarchHud();
    // Asked for after the local charge, so that the server's lord record replaces the estimate. A
    // record that arrived before the charge would have the cost taken off a second time.
    As<HubDailyReset>().ReqMyLordInfo();
    PlaySound(type, purpose);
    // List, units and stamina are already changed at this point, so the callback may read them.
    // Observers hear of the march only after it.
    if (callback) callback(req, *rsp);
    NotifySingleMarch(type, Str(m.MarchUUID));
    // Logged by the purpose in the reply; purposes other than scout and attack log nothing.
    if (served == SingleMarchPurpose::SMPP_Scout) {
      As<HubSdk>().SendAttributionLog(AttributionLogType::War_scout);
    } else if (served == SingleMarchPurpose::SMPP_Attack) {
      As<HubSdk>().SendAttributionLog(AttributionLogType::War_attack);
    }
  });
}

void HubFieldSingleMarch::ReqSingleMarchToCamp(const UnitList& units, const Coordinate& coordinate,
                                               uint8_t level, core::voidDelegate callback) {
  pc::ReqSingleMarchToCamp_data req;
  req.Purpose = U16(SingleMarchPurpose::SMPP_Attack);
  req.FieldPos = coordinate;
  req.Units = units;
  Send(req, [this, level, callback = std::move(callback)](
                const std::shared_ptr<pc::RspSingleMarchToCamp_data>& rsp) {
    if (!rsp->MarchInfo) return;
    // Object type and purpose are fixed here instead of being read from the reply, unlike in
    // ReqSingleMarch, so the charge is that of attacking a camp of this level.
    TakeOnMarch(*rsp->MarchInfo, FieldObjType::FO_Camp, level, SingleMarchPurpose::SMPP_Attack);
    if (callback) callback();
  });
}

void HubFieldSingleMarch::ReqSingleMarchToRuin(nDataTables::RuinsExploreTimeType time,
                                               const UnitList& units, const Coordinate& coordinate,
                                               uint8_t level, core::voidDelegate callback) {
  pc::ReqSingleMarchToRuins_data req;
  // The explore time goes to the server only; the local stamina charge doesn't depend on it.
  req.ExploreTime = U16(time);
  req.FieldPos = coordinate;
  req.Units = units;
  Send(req, [this, level, callback = std::move(callback)](
                const std::shared_ptr<pc::RspSingleMarchToRuins_data>& rsp) {
    if (!rsp->MarchInfo) return;
    TakeOnMarch(*rsp->MarchInfo, FieldObjType::FO_Ruins, level, SingleMarchPurpose::SMPP_Explore);
    if (callback) callback();
  });
}

void HubFieldSingleMarch::ReqSingleMarchToTradingpost(const ResourceList& resources,
                                                      const Coordinate& coordinate, uint8_t level,
                                                      TradingpostCallback callback) {
  pc::ReqSingleMarchToTradingpost_data req;
  req.Resources = resources;
  req.FieldPos = coordinate;
  Send(req, [this, req, level, callback = std::move(callback)](
                const std::shared_ptr<pc::RspSingleMarchToTradingpost_data>& rsp) {
    // Only the list entry depends on the reply's march; the steps below run without it too. No
    // town units are taken off, since this request carries resources and no units.
    if (rsp->MarchInfo) As<HubFieldMarchList>().AddSingleMarchInfo(*rsp->MarchInfo);
    MoveField(List(req.FieldPos));
    // For the stamina rule this march counts as resource support to a town, with the level the
    // caller gave.
    ConsumeSteminaForSinglemMarch(FieldObjType::FO_Town, level,
                                  SingleMarchPurpose::SMPP_SupportResource);
    RefreshMarchHud();
    As<HubWallet>().UpdateWalletInfo();
    PlaySE("trade_start");
    if (callback) callback(req, *rsp);
  });
}

void HubFieldSingleMarch::ReqSingleMarchDepositToAllianceDepot(const Coordinate& pos,
                                                               const ResourceList& curWallet) {
  pc::ReqSingleMarchDepositToAllianceDepot_data req;
  req.FieldPos = pos;
  req.Resources = curWallet;
  Send(req, [this](const std::shared_ptr<pc::RspSingleMarchDepositToAllianceDepot_data>&) {
    // The reply isn't read: wallet and march list are fetched whole rather than patched from it.
    As<HubWallet>().UpdateWalletInfo();
    As<HubFieldMarchList>().ReqMyMarchList({}, net::SendType::None);
  });
}

void HubFieldSingleMarch::ReqSingleMarchWithdrawToAllianceDepot(const Coordinate& pos,
                                                                const ResourceList& curWallet) {
  pc::ReqSingleMarchWithdrawToAllianceDepot_data req;
  req.FieldPos = pos;
  req.Resources = curWallet;
  Send(req, [this](const std::shared_ptr<pc::RspSingleMarchWithdrawToAllianceDepot_data>&) {
    // Only the march list is renewed here; the wallet isn't asked for, unlike after a deposit.
    As<HubFieldMarchList>().ReqMyMarchList({}, net::SendType::None);
  });
}

void HubFieldSingleMarch::ReqSingleMarchDonateToAllianceDepot(const Coordinate& pos,
                                                              const ResourceList& resources) {
  pc::ReqSingleMarchDonateToAllianceDepot_data req;
  req.FieldPos = pos;
  req.Resources = resources;
  Send(req, [this](const std::shared_ptr<pc::RspSingleMarchDonateToAllianceDepot_data>&) {
    RspSingleMarchDonateToAllianceDepot();
  });
}

// Can also be run without the request above. The refreshes are started one after another without
// completions, so none of them may count on the result of an earlier one.
void HubFieldSingleMarch::RspSingleMarchDonateToAllianceDepot() {
  As<HubFieldMarchList>().ReqMyMarchList({}, net::SendType::None);
  As<HubWorldWonder>().ReqGetAllianceFieldObjInfo();
  As<HubWallet>().UpdateWalletInfo();
  MoveField();
}

// Fills the caller's entry in place. Both ids are written in each case and become empty when the
// reply has no march or troop, so no id of an earlier hunt stays behind.
void HubFieldSingleMarch::RspSearchAndHuntMonster(const pc::ReqSearchAndHuntMonster_data& req,
                                                  const pc::RspSearchAndHuntMonster_data& rsp,
                                                  core::AutoHuntMonster& entry) {
  const std::string march = rsp.MarchInfo ? Str(rsp.MarchInfo->MarchUUID) : std::string();
  entry.marchUUID = march;
  entry.troopUUID =
      rsp.MarchInfo && rsp.MarchInfo->Troop ? Str(rsp.MarchInfo->Troop->TroopUUID) : std::string();
  // The HUD is redrawn only when the hook is set and returns true for this march; an unset hook is
  // skipped.
  if (auto& clear = GetFieldHooks().clearMarchUI; clear && clear(march)) RefreshMarchHud();
  // Type and level come from the request, with the auto-hunt purpose fixed. A request with FOLevel
  // 5 is charged as level 5 whatever the reply holds.
  ConsumeSteminaForSinglemMarch(static_cast<FieldObjType>(req.FOType), req.FOLevel,
                                SingleMarchPurpose::SMPP_AutoHunt);
  NotifyStartAutoHuntMarch(march);
  // Lowered before the notice below, so that listeners read the new count: 3 tickets show as 2
  // without waiting for the next lord record.
  if (pc::MyLordObj* lord = Lord()) lord->AutoHuntTicketCount -= 1;
  NotifyUpdateLordInfo();
}

// The recall is sent only from the popup's OK action. Without the popup service the method ends
// early and no recall goes out.
void HubFieldSingleMarch::ReqRecallSingleMarch(const std::string& singleUUID, bool occupierLord,
                                               bool onDefLeader) {
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (!ui) return;
  // Both flags must be set for the leader-buff text. An occupier without the buff, or the buff
  // without the occupier, gets the alliance text.
  const std::string text = occupierLord && onDefLeader ? Text("String_UI_LeaderBuff", 14)
                                                       : Text("String_UI_Alliance", 10087);
  ui->OpenOkPopup({}, text, {}, [this, singleUUID] { ReqRecallSingleMarch(singleUUID); });
}

// Sends at once, without asking. The reply first corrects the own list, then the staying marches
// are fetched, and only then do observers hear of the recall.
void HubFieldSingleMarch::ReqRecallSingleMarch(const std::string& singleMarchUUID) {
  pc::ReqRecallSingleMarch_data req;
  req.MarchUUID = singleMarchUUID;
  Send(req, [this, singleMarchUUID](const std::shared_ptr<pc::RspRecallSingleMarch_data>& rsp) {
    if (rsp->MarchInfo) {
      if (pc::RspMyMarchList_data* list = MyMarchList()) {
        const auto& singles = Singles(*list);
        auto it = std::find_if(singles.begin(), singles.end(), [&](const pc::SingleMarchInfo& m) {
          return m.MarchUUID == rsp->MarchInfo->MarchUUID;
        });
        // The returned march replaces a listed one and is never added on its own: a march that has
        // left the list in the meantime doesn't come back through this reply.
        if (it != singles.end()) {
          // Copied out first, because the iterator points into the list that the removal changes;
          // a reference to the record could dangle during that call.
          const pc::SingleMarchInfo old = *it;
          // The old record goes before the new one is added, so the list doesn't hold the same id
          // twice.
          As<HubFieldMarchList>().RemoveSinglemarchInfo(old);
          As<HubFieldMarchList>().AddSingleMarchInfo(*rsp->MarchInfo);
        }
      }
    }
    // Stands outside the tests above, so it also runs when the reply has no march or the list
    // doesn't hold it.
    As<HubFieldMarchList>().ReqMySingleMarchStayingInfo(
        [this, singleMarchUUID] { NotifyRecallSingleMarch(singleMarchUUID); });
  });
}

// The wallet follows a cancel paid in coins. No notice is sent here, unlike in the rally family's
// method for the same case.
void HubFieldSingleMarch::RspCancelSingleMarchByGoldCoin() {
  MoveField();
  As<HubWallet>().UpdateWalletInfo();
}

void HubFieldSingleMarch::RspCancelSingleMarchByItem() {
  MoveField();
  As<HubFieldMarchRecall>().UpdateInventoryAfterRecall();
}

void HubFieldSingleMarch::ReqGiveBackSupportMarchToOwner(const std::string& marchUUID) {
  pc::ReqGiveBackSupportMarchToOwner_data req;
  req.MarchUUID = marchUUID;
  Send(req, [this, marchUUID](const std::shared_ptr<pc::RspGiveBackSupportMarchToOwner_data>&) {
    auto& alliance = core::GameData::MyAllianceInfo;
    // The alliance record, the stored support reply and its troop list can each be missing, so
    // they are tested in turn. The notice at the end goes out whether or not an entry was removed.
    if (alliance && alliance->rspGetMyAllianceSupportTroops_data) {
      auto& troops = alliance->rspGetMyAllianceSupportTroops_data->SupportTroops;
      if (troops) {
        auto it = std::find_if(troops->begin(), troops->end(), [&](const pc::SupportTroopInfo& t) {
          return Str(t.MarchUUID) == marchUUID;
        });
        // Drops the first match only. The iterator is invalid after the erase and must not be used
        // again.
        if (it != troops->end()) troops->erase(it);
      }
    }
    NotifyGiveBackSupportMarchToOwner();
  });
}

void HubFieldSingleMarch::ReqImmediatelyScout(const Coordinate& tartgetPos) {
  pc::ReqImmediatelyScout_data req;
  req.FieldPos = tartgetPos;
  // The empty handler means the reply changes nothing on this side.
  Send(req, {});
}

void HubFieldSingleMarch::PlaySound(FieldObjType type, SingleMarchPurpose purpose) {
  // Either condition is enough: a treasure box with any purpose, or scouting any object. Other
  // marches make no sound here.
  if (type == FieldObjType::FO_TreasureBox || purpose == SingleMarchPurpose::SMPP_Scout)
    PlaySE("collect_treasure");
}

void HubFieldSingleMarch::NotifySingleMarch(FieldObjType type, const std::string& marchUUID) {
  // The lambda refers to this method's arguments, so it has to run before the method returns.
  Notify([&](core::GameNotification& v) { v.OnSingleMarch(type, marchUUID); });
}

void HubFieldSingleMarch::NotifyStartAutoHuntMarch(const std::string& singleMarchUUID) {
  Notify([&](core::GameNotification& v) { v.OnStartAutoHuntMarch(singleMarchUUID); });
}

void HubFieldSingleMarch::NotifyRecallSingleMarch(const std::string& marchUUID) {
  Notify([&](core::GameNotification& v) { v.OnRecallSingleMarch(marchUUID); });
}

void HubFieldSingleMarch::NotifyGiveBackSupportMarchToOwner() {
  Notify([](core::GameNotification& v) { v.OnGiveBackSupportMarchToOwner(); });
}

// ---- Stamina ---------------------------------------------------------------------------------

void HubFieldSingleMarch::ConsumeSteminaForSinglemMarch(FieldObjType type, int level,
                                                        SingleMarchPurpose purpose) {
  const int cost = rules::GameUtils::GetStaminaForSingle(type, level, purpose);
  // No lower bound: the next lord record from the server replaces the value.
  if (pc::MyLordObj* lord = Lord()) lord->Stamina = base::SaturatingSub(lord->Stamina, cost);
  core::Debug::Log("Consum Stamina = " + std::to_string(cost) + " / Obj: " +
                   std::to_string(static_cast<int>(type)) + "/ Level: " + std::to_string(level) +
                   "/ Purpose: " + std::to_string(static_cast<int>(purpose)));
  // Listeners are told only of a real charge. A cost of 10 on a stamina of 30 leaves 20 and sends
  // the notice; a cost of 0 is logged but sends none.
  if (cost > 0) NotifyUpdateLordStamina();
}

// Takes no purpose, since the rally cost depends on type and level alone. HubFieldRally calls it
// both for declaring and for joining, once the new march list is in.
void HubFieldSingleMarch::ConsumeSteminaForMultiMarch(FieldObjType type, int level) {
  const int cost = rules::GameUtils::GetStaminaForMulti(type, level);
  core::Debug::Log("Consum Stamina = " + std::to_string(cost) + " / Obj: " +
                   std::to_string(static_cast<int>(type)) + "/ Level: " + std::to_string(level));
  // Without a lord record only the subtraction is skipped; the log line and the notice don't
  // depend on it.
  if (pc::MyLordObj* lord = Lord()) lord->Stamina = base::SaturatingSub(lord->Stamina, cost);
  if (cost > 0) NotifyUpdateLordStamina();
}

void HubFieldSingleMarch::NotifyUpdateLordStamina() {
  Notify([](core::GameNotification& v) { v.OnUpdateLordStamina(); });
}

}  // namespace routine
