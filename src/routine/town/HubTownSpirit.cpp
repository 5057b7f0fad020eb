// Spirits of the resting place: loading the information with the spirits strongest first, the
// recharge routine that reloads it when holy water is due, raising and dismissing spirits.
#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "base/Format.h"
#include "core/Debug.h"
#include "core/services/Localization.h"
#include "protocol/TroopCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/town/HubTownCommon.h"

namespace routine {

using namespace town;

namespace {

void StoreRestingPlace(GameRoutine* hub,
                       const std::shared_ptr<pc::RspGetRestingPlaceInfo_data>& rsp) {
  // The list may be absent. It is sorted inside the reply before the reply is stored, so readers
  // of SpiritInfo find it in order; units of equal power keep the order in which they arrived.
  if (rsp->SpiritUnits) {
    std::stable_sort(rsp->SpiritUnits->begin(), rsp->SpiritUnits->end(),
                     [](const pc::UnitObj& a, const pc::UnitObj& b) {
                       return GameRoutine::SortSpiritUnitList(a, b) < 0;
                     });
  }
  // The information is stored before the countdown starts, because the countdown takes its end
  // from SpiritInfo.
  TownInfo().SpiritInfo = rsp;
  hub->StartCountdown(hub->spiritChargeTimer, GameRoutine::SpiritChargeTimer(hub));
}

// Adds up the units' counts, not the number of entries: entries of 3 and 5 give 8.
int64_t CountOf(const std::vector<pc::UnitObj>& units) {
  int64_t n = 0;
  for (const pc::UnitObj& u : units) n += u.Count;
  return n;
}

void SpiritToast(GameRoutine* hub, int key, const std::vector<base::FormatArg>& args) {
  auto* texts = core::services::Get<core::services::Localization>();
  const std::string format = texts ? texts->Get("String_UI_Spirit", key) : std::string();
  // The format comes from a text table and may not fit the arguments. Catching the error here
  // shows a fixed text and keeps the exception from leaving the reply handler.
  try {
    hub->OpenNotifyPopup(base::Format(format, std::span<const base::FormatArg>(args)));
  } catch (const base::FormatError&) {
    hub->OpenNotifyPopup(std::string("ERR:FormatException"));
  }
}

}  // namespace

// Negative puts a first, which orders by falling power: 80 against 50 gives -1, and 50 against 80
// gives 1. Two units without a row compare as equal.
int HubTownSpirit::SortSpiritUnitList(const pc::UnitObj& a, const pc::UnitObj& b) {
  auto* t = Town();
  // A unit without a row counts as the weakest.
  const double pa = (t ? t->UnitPower(a.Type) : std::nullopt).value_or(-1.0);
  const double pb = (t ? t->UnitPower(b.Type) : std::nullopt).value_or(-1.0);
  return pb < pa ? -1 : (pb > pa ? 1 : 0);
}

void HubTownSpirit::ReqGetRestingPlaceInfo(core::voidDelegate callback) {
  Send(pc::ReqGetRestingPlaceInfo_data{},
       [this, callback](const std::shared_ptr<pc::RspGetRestingPlaceInfo_data>& rsp) {
         // The information is stored and listeners are notified before the callback runs, so the
         // callback can rely on the new SpiritInfo. An empty callback is skipped.
         RspGetRestingPlaceInfo(rsp);
         if (callback) callback();
       });
}

void HubTownSpirit::ReqGetRestingPlaceInfo_Login() {
  Send(pc::ReqGetRestingPlaceInfo_data{},
       [this](const std::shared_ptr<pc::RspGetRestingPlaceInfo_data>& rsp) {
         RspGetRestingPlaceInfo_Login(rsp);
       });
}

// Stores the information and starts the recharge countdown as the ordinary reply does, but sends
// no OnUpdateSpiritInfo to listeners.
void HubTownSpirit::RspGetRestingPlaceInfo_Login(
    const std::shared_ptr<pc::RspGetRestingPlaceInfo_data>& rsp) {
  StoreRestingPlace(&Self(), rsp);
}

void HubTownSpirit::RspGetRestingPlaceInfo(
    const std::shared_ptr<pc::RspGetRestingPlaceInfo_data>& rsp) {
  StoreRestingPlace(&Self(), rsp);
  NotifyUpdateSpiritInfo();
}

std::shared_ptr<HubCore::Countdown> HubTownSpirit::SpiritChargeTimer(GameRoutine* self) {
  auto countdown = std::make_shared<Countdown>();
  countdown->interval = 1.0;
  // The end is derived from the stored information at each call, and the largest tick serves as an
  // end that is never reached.
  countdown->endTick = [self] {
    const auto& info = TownInfo().SpiritInfo;
    const int64_t recharge = info ? info->LastRechargeTick : 0;
    // No recharge yet, or one already reloaded for when the reply repeats it: nothing is due.
    if (recharge < 1 || recharge == self->spiritReloadedRechargeTick) {
      return std::numeric_limits<int64_t>::max();
    }
    return recharge;
  };
  countdown->finishInSameStep = true;
  countdown->onFinish = [self](bool) {
    // The tick is remembered before the reload is requested. If tick 5000 falls due and the reply
    // names 5000 again, endTick answers with the maximum and no reload loop arises; a reply naming
    // 9000 sets a new end.
    self->spiritReloadedRechargeTick = TownInfo().SpiritInfo->LastRechargeTick;
    self->ReqGetRestingPlaceInfo();
    core::Debug::Log("성수 충전!!");
  };
  return countdown;
}

void HubTownSpirit::ReqRiseSpirit(const UnitList& units, bool useCoin) {
  pc::ReqRiseSpirit_data req;
  req.Units = units;
  req.IsUseCoint = useCoin;
  // The reply's content is not used. The units come from the captured request, which outlives the
  // caller's list.
  Send(req, [this, req](const std::shared_ptr<pc::RspRiseSpirit_data>&) {
    ReqGetRestingPlaceInfo();
    const int64_t count = CountOf(*req.Units);
    // Raising with the coin option refreshes the inventory, while the gold coin request below
    // refreshes the wallet instead.
    if (req.IsUseCoint) {
      if (auto* t = Town()) t->UpdateInventory();
    }
    Self().ReqMyTroopInTown();
    SpiritToast(&Self(), 22, {count});
  });
}

void HubTownSpirit::ReqRiseSpiritWithGoldCoin(const UnitList& units) {
  pc::ReqRiseSpiritWithGoldCoin_data req;
  req.Units = units;
  // Spirits and town troops are both requested again, since raising moves units from one to the
  // other. The count shown is the one that was requested.
  Send(req, [this, req](const std::shared_ptr<pc::RspRiseSpiritWithGoldCoin_data>&) {
    ReqGetRestingPlaceInfo();
    const int64_t count = CountOf(*req.Units);
    Self().UpdateWalletInfo();
    Self().ReqMyTroopInTown();
    SpiritToast(&Self(), 22, {count});
  });
}

// Wraps the single unit in a list, so both forms share one request and one message.
void HubTownSpirit::ReqDismissSpirit(const pc::UnitObj& unit) { ReqDismissSpirit(UnitList{unit}); }

void HubTownSpirit::ReqDismissSpirit(const UnitList& units) {
  pc::ReqDismissSpirit_data req;
  req.Units = units;
  // As with raising, the lists are reloaded from the server and not edited here; the request is
  // kept only to word the message.
  Send(req, [this, req](const std::shared_ptr<pc::RspDismissSpirit_data>&) {
    ReqGetRestingPlaceInfo();
    Self().ReqMyTroopInTown();
    const int64_t count = CountOf(*req.Units);
    std::string names;
    auto* t = Town();
    // Separated by position, so a unit without a name still keeps its place in the list.
    for (size_t i = 0; i < req.Units->size(); ++i) {
      // Two units named A and B give "A , B".
      if (i > 0) names += " , ";
      names += t ? t->GetUnitName((*req.Units)[i].Type) : std::string();
    }
    SpiritToast(&Self(), 31, {names, count});
  });
}

void HubTownSpirit::NotifyUpdateSpiritInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateSpiritInfo(); });
}

void HubTownSpirit::NotifyChangeSpiritUnitList() {
  Notify([](core::GameNotification& v) { v.OnChangeSpiritUnitList(); });
}

}  // namespace routine
