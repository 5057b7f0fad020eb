// The great man fragment summons: the normal and rare draws, what their replies patch and pay,
// and the free-summon countdown that keeps the University's bubble right.
#include <algorithm>
#include <any>

#include "base/NanoTicks.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "engine/Log.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/HeroCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubPopupsAccess.h"
#include "routine/HubSend.h"
#include "routine/hero/HubHero.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::GreatmanFragmentSummonStateType;
using nDataTables::GreatmanFragmentSummonType;

namespace {

// Scans the sheet for the first row of the kind. The pointer leads into the loaded table, and a
// null means the sheet has no such row; NextFreeGreatmanFragmentTick then leaves that kind out of
// the countdown.
const nDataTables::cGreatmanFragment_SummonAttribute* SummonAttributeRow(
    GreatmanFragmentSummonType type) {
  for (const auto& row : datatables::GreatmanTable()->GreatmanFragment_SummonAttribute)
    if (row.GreatmanFragmentSummonType == type) return &row;
  return nullptr;
}

// The summon ticket of a kind (no item when the sheet has no row).
uint16_t SummonTicketOf(GreatmanFragmentSummonType type) {
  for (const auto& row : datatables::ItemTable()->Item_GreatmanSummon)
    if (row.GreatmanFragmentSummonType == type) return static_cast<uint16_t>(row.ItemTypeNum);
  return 0;
}

// The tick at which the next free draw of this row falls due. With FreeSummonRegenTimeSec at 3600
// the result is last plus 3,600,000,000,000 nanoseconds. The addition saturates, so an extreme
// last tick stays at the limit and does not wrap round into the past.
int64_t RegenEnd(int64_t last, const nDataTables::cGreatmanFragment_SummonAttribute& row) {
  return base::SaturatingAdd(last, base::SecToNano(int64_t{row.FreeSummonRegenTimeSec}));
}

// Started by StartFreeGreatmanFragementTimer with a due tick fixed at that moment. It notifies
// once and ends, so a later draw has to start a new routine with its own tick.
engine::Routine FreeFragmentBubbleRoutine(GameRoutine* self, int64_t due) {
  // Asleep until the due tick, then the bubble learns the summon is free.
  engine::WaitUntil until{[due] { return HubNet::CurrentServerTick() >= due; }};
  co_await until;
  self->NotifyOnUpdateUniversityBubbleIcon();
}

}  // namespace

// Sends the draw that fits the kind; a kind other than normal or rare sends nothing. Both replies
// first patch the kept summon record and then go through RspGachaGreatman. That order matters,
// because RspGachaGreatman restarts the countdown from the very ticks patched here.
void HubHero::ReqGachaGreatman(GreatmanFragmentSummonType _gachaType,
                               GreatmanFragmentSummonStateType _summonType, int _gachaCount) {
  const auto state = static_cast<uint16_t>(_summonType);
  if (_gachaType == GreatmanFragmentSummonType::GFST_Normal) {
    pc::ReqNormalGachaGreatman_data req;
    req.GreatmanFragmentSummonStateType = state;
    req.Count = _gachaCount;
    Send(req, [this, _summonType,
               _gachaCount](const std::shared_ptr<pc::RspNormalGachaGreatman_data>& rsp) {
      const auto& men = core::GameData::GreatmanInfo;
      // The record exists only once the summon info has been fetched. Without it the patch is
      // skipped, but the payment and the rewards below are still handled.
      if (men && men->getGachaGreatmanInfo_data) {
        men->getGachaGreatmanInfo_data->FreeNormalGachaCount = rsp->FreeNormalGachaCount;
        men->getGachaGreatmanInfo_data->LastFreeNormalGachaGreatmanTick =
            rsp->LastFreeNormalGachaGreatmanTick;
      }
      // A reply without a reward list counts as an empty one, so the shared handler need not tell
      // the two apart.
      RspGachaGreatman(GreatmanFragmentSummonType::GFST_Normal, _summonType, _gachaCount,
                       rsp->RewardItemList.value_or(std::vector<pc::InvenItem>{}));
    });
  } else if (_gachaType == GreatmanFragmentSummonType::GFST_Rare) {
    pc::ReqRareGachaGreatman_data req;
    req.GreatmanFragmentSummonStateType = state;
    req.Count = _gachaCount;
    Send(req, [this, _summonType,
               _gachaCount](const std::shared_ptr<pc::RspRareGachaGreatman_data>& rsp) {
      const auto& men = core::GameData::GreatmanInfo;
      // The rare draw has only a last tick to patch. Unlike the normal draw it has no count of
      // free draws, which is why NextFreeGreatmanFragmentTick checks no limit for it.
      if (men && men->getGachaGreatmanInfo_data)
        men->getGachaGreatmanInfo_data->LastFreeRareGachaGreatmanTick =
            rsp->LastFreeRareGachaGreatmanTick;
      RspGachaGreatman(GreatmanFragmentSummonType::GFST_Rare, _summonType, _gachaCount,
                       rsp->RewardItemList.value_or(std::vector<pc::InvenItem>{}));
    });
  }
}

// Common end of both draws: settle the cost, show or add the rewards, then refresh the views and
// the countdown. A state that is neither gold nor ticket, such as a free draw, takes nothing off
// here.
void HubHero::RspGachaGreatman(GreatmanFragmentSummonType _gachaType,
                               GreatmanFragmentSummonStateType _summonType, int _gachaCount,
                               const std::vector<pc::InvenItem>& rewards) {
  if (_summonType == GreatmanFragmentSummonStateType::GFSST_Gold) {
    Self().UpdateWalletInfo();
  } else if (_summonType == GreatmanFragmentSummonStateType::GFSST_Ticket) {
    // Ticket 0 means no row for this kind, and then no item is taken. Otherwise one ticket goes
    // per draw, so a count of 10 takes 10.
    if (const uint16_t ticket = SummonTicketOf(_gachaType))
      Self().DecreaseItem(ticket, _gachaCount);
  }
  // The result popup adds the rewards as it shows them; without it they are added here, so
  // nothing won is lost.
  auto* ui = Popups();
  const auto popup = core::services::HubPopup::GreatManFragmentSummonResult;
  // The three arguments are type-erased, so the popup must read them back in this order and with
  // exactly these types: the kind, an int count and a vector of items.
  if (ui)
    ui->OpenPopupWithArgs(popup, false,
                          {std::any(_gachaType), std::any(_gachaCount), std::any(rewards)});
  // Asked after the opening, because a popup service that is present may still not have the popup
  // open. Testing ui alone would miss that case.
  if (!ui || !ui->IsPopupOfTypeOpen(popup)) Self().IncreaseItem(rewards);
  NotifyUpdateGachaGreatmanInfo();
  StartFreeGreatmanFragementTimer();
  Self().SendAttributionLog(AttributionLogType::Gatcha);
}

void HubHero::NotifyUpdateGachaGreatmanInfo() {
  Notify([](core::GameNotification& v) { v.OnUpdateGachaGreatmanInfo(); });
}

void HubHero::NotifyOnUpdateUniversityBubbleIcon() {
  Notify([](core::GameNotification& v) { v.OnUpdateUniversityBubbleIcon(); });
}

// The earliest tick at which either kind is free. It may already lie in the past; the caller
// decides what that means. Nothing is returned when the summon info is not held or when neither
// kind can add a time.
std::optional<int64_t> HubHero::NextFreeGreatmanFragmentTick() {
  const auto& men = core::GameData::GreatmanInfo;
  const pc::RspGetGachaGreatmanInfo_data* gacha =
      men ? men->getGachaGreatmanInfo_data.get() : nullptr;
  if (!gacha) return std::nullopt;
  const auto* normal = SummonAttributeRow(GreatmanFragmentSummonType::GFST_Normal);
  const auto* rare = SummonAttributeRow(GreatmanFragmentSummonType::GFST_Rare);
  std::optional<int64_t> due;
  if (rare) due = RegenEnd(gacha->LastFreeRareGachaGreatmanTick, *rare);
  // Normal draws drop out once the free ones are used up. With MaxFreeSummonCount at 5, a count of
  // 4 still gives a time, while at 5 only the rare draw's time remains.
  if (normal && gacha->FreeNormalGachaCount < normal->MaxFreeSummonCount) {
    const int64_t n = RegenEnd(gacha->LastFreeNormalGachaGreatmanTick, *normal);
    // With rare due at 900 and normal at 700 the result is 700; without a rare row the normal time
    // stands alone.
    due = due ? std::min(*due, n) : n;
  }
  return due;
}

// Has to run after each change of the summon record, since the running routine holds a fixed tick.
// The old routine is stopped first, even when no new one follows, so that it cannot fire for a
// time that no longer holds.
void HubHero::StartFreeGreatmanFragementTimer() {
  StopCoroutineAfterNullCheck(FreeGreatmanFragementTimer);
  const std::optional<int64_t> due = NextFreeGreatmanFragmentTick();
  if (!due) return;
  // A due time still ahead: the bubble hides now and shows again when it arrives.
  if (*due < HubNet::CurrentServerTick()) return;
  NotifyOnUpdateUniversityBubbleIcon();
  StartCoroutine(FreeGreatmanFragementTimer, FreeFragmentBubbleRoutine(&Self(), *due));
}

}  // namespace routine
