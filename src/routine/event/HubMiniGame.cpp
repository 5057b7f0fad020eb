// The mini-game requests: the free-ticket charge and the counters it reloads, the two plays,
// crown-coin purchases, and the jackpot notice shown as a game-master toast.
#include "routine/event/HubMiniGame.h"

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/QuestEventRecords.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/item/HubItems.h"
#include "routine/session/HubSdk.h"
#include "routine/town/HubTownCommon.h"
#include "rules/item/ItemUtils.h"
#include "rules/shop/CrownCoinGoods.h"
#include "rules/text/LocalText.h"
#include "tables/groups/MiniGameTable.h"
#include "tables/groups/ShopTable.h"
#include "tables/readers/ShopReaders.h"
#include "widgets/Markup.h"

namespace routine {

using nDataTables::GoodsType;
using nDataTables::MiniGameType;

namespace {

// Changes the stored reply object in place, so whoever shares that pointer sees the new count. The
// addition saturates: 41 becomes 42, and a count already at the type's maximum stays there and
// does not wrap.
void RaiseDailyPlayCount(std::shared_ptr<pc::RspGetLordMiniGameInfo_data>& counter) {
  // Before the first counter load there is nothing to raise: the load brings the server's count.
  if (counter) counter->DailyPlayCount = base::SaturatingAdd(counter->DailyPlayCount, int64_t{1});
}

// One sender serves both games: slot is a pointer to the cMyTownInfo member that receives the
// reply. The type and the slot must name the same game, or one game's count would land in the
// other's counter.
void SendLordMiniGameInfo(
    HubCore& hub, MiniGameType type,
    std::shared_ptr<pc::RspGetLordMiniGameInfo_data> core::cMyTownInfo::*slot) {
  pc::ReqGetLordMiniGameInfo_data req;
  req.MiniGameType = static_cast<uint16_t>(type);
  hub.Send(req, [slot](const std::shared_ptr<pc::RspGetLordMiniGameInfo_data>& rsp) {
    // The town is tested when the reply arrives, not when the request leaves, since it may be gone
    // by then; the reply is then dropped.
    if (core::GameData::MyTownInfo) (*core::GameData::MyTownInfo).*slot = rsp;
  });
}

}  // namespace

void HubMiniGame::ReqResetMiniGameFreeTicket() { ReqResetMiniGameFreeTicket(net::SendType::None); }

void HubMiniGame::ReqResetMiniGameFreeTicket(net::SendType sendType) {
  Send(
      pc::ReqResetMiniGameFreeTicket_data{},
      [this](const std::shared_ptr<pc::RspResetMiniGameFreeTicket_data>& rsp) {
        // Each charged game is handled in turn: its ticket item is credited locally, then its own
        // notice goes out, so views told of it already find the new amount.
        const auto& frees = datatables::MiniGameTable()->MiniGame_Free;
        for (uint16_t raw : rsp->ChargedMiniGameList.value_or(std::vector<uint16_t>{})) {
          const auto type = static_cast<MiniGameType>(raw);
          const nDataTables::cMiniGame_Free* row = datatables::FreeTicketRow(frees, type);
          // A game type without a free-ticket row is passed over, with neither credit nor notice.
          // With two games charged and one row missing, there is one credit and one typed notice,
          // then the general one.
          if (!row) continue;
          As<HubItems>().IncreaseItem(static_cast<uint16_t>(row->ChargeItem), row->ChargeCount);
          NotifyResetMiniGameFreeTicket(type);
        }
        // Runs once per reply, even when the charged list is empty or absent, and so do the two
        // counter loads after it.
        NotifyResetMiniGameFreeTicket();
        ReqGetSlotMachineInfo();
        ReqGetCardGameInfo();
      },
      sendType);
}

void HubMiniGame::ReqGetSlotMachineInfo() {
  SendLordMiniGameInfo(*this, MiniGameType::MGT_SlotMachine,
                       &core::cMyTownInfo::SlotmachinePlayData);
}

void HubMiniGame::ReqGetCardGameInfo() {
  SendLordMiniGameInfo(*this, MiniGameType::MGT_CardGame, &core::cMyTownInfo::CardGamePlayData);
}

// The reply goes straight to the caller's callback and this class does not look at it, which is
// why the count is raised here and not in a reply handler as for the card game.
void HubMiniGame::ReqPlayMiniGameSlotMachine(PlayCallback onReply) {
  // Counted as sent: a refused play keeps the raised count until the next counter load.
  if (core::GameData::MyTownInfo) RaiseDailyPlayCount(town::TownInfo().SlotmachinePlayData);
  pc::ReqPlayMiniGame_data req;
  req.MiniGameType = static_cast<uint16_t>(MiniGameType::MGT_SlotMachine);
  Send(req, std::move(onReply));
  // Logged once the request has been handed to Send, without waiting for the reply.
  As<HubSdk>().SendAttributionLog(AttributionLogType::Slot_machine);
}

void HubMiniGame::ReqPlayCardGame() {
  pc::ReqPlayMiniGame_data req;
  req.MiniGameType = static_cast<uint16_t>(MiniGameType::MGT_CardGame);
  Send(req, [this](const std::shared_ptr<pc::RspPlayMiniGame_data>& rsp) { RspPlayCardGame(rsp); });
}

void HubMiniGame::RspPlayCardGame(const std::shared_ptr<pc::RspPlayMiniGame_data>& rsp) {
  // Raised before the notice below, so a view that reads the counter while showing the result
  // finds this play included.
  if (core::GameData::MyTownInfo) RaiseDailyPlayCount(town::TownInfo().CardGamePlayData);
  const pc::MiniGamePlayResult none;
  // A reply without a result passes on a default-built one, so the views still hear that the play
  // was answered.
  NotifyPlayCardGameResult(rsp->MiniGamePlayResult ? *rsp->MiniGamePlayResult : none);
}

// The local inventory changes only in the reply handler, so a purchase that gets no reply leaves
// the counts as they were.
void HubMiniGame::ReqBuyAtShopByCrownCoin(GoodsType goodsType, int goodsCount) {
  pc::ReqBuyAtShopByCrownCoin_data req;
  req.GoodsType = static_cast<uint16_t>(goodsType);
  req.Count = goodsCount;
  Send(req, [this, goodsType,
             goodsCount](const std::shared_ptr<pc::RspBuyAtShopByCrownCoin_data>&) {
    const auto goods = rules::GameUtils::GetCrownCoinGoods(goodsType);
    const auto* mapping = goods.mapping;
    const auto* price = goods.price;
    // Without both rows the local inventory cannot follow the purchase: reload it instead of
    // guessing what the server credited.
    if (!mapping || !price) {
      engine::log::Warning("GameRoutine: crown-coin goods " +
                           std::to_string(static_cast<int>(goodsType)) +
                           " without a mapping or price row; reloading the inventory");
      As<HubItems>().UpdateInventory(nDataTables::InventoryLocationType::ILT_Inventory);
      return;
    }
    // Widened to 64 bits before the multiplications, which saturate. With an Amount of 10, a price
    // of 5 crown coins and a count of 3, the item rises by 30 and the coins fall by 15.
    const int64_t count = goodsCount;
    As<HubItems>().IncreaseItem(static_cast<uint16_t>(mapping->ItemType),
                                base::SaturatingMul(static_cast<int64_t>(mapping->Amount), count));
    As<HubItems>().DecreaseItem(static_cast<uint16_t>(nDataTables::ItemType::IT_CrownCoin),
                                base::SaturatingMul(static_cast<int64_t>(price->CrownCoin), count));
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::BuyItem;
    notice.value = static_cast<int64_t>(mapping->ItemType);
    notice.count = count;
    OpenNotifyPopup(notice);
    As<HubSdk>().SendAttributionLog(AttributionLogType::Use_slot_machine_coin);
  });
}

void HubMiniGame::OnContinentJackpotNoti(const pc::NotiMinigameJackpot_data& data) {
  pc::InvenItem item;
  // The reward is wrapped as a one-item list because GetItemNameAndValue takes a list.
  item.ItemType = data.JackpotRewardType;
  item.ItemCount = static_cast<int64_t>(data.JackpotRewardValue);
  const std::vector<pc::InvenItem> list{item};
  const std::string nickname = data.LordNickname.value_or("");
  // Another lord's name is outside text: shown plain.
  const std::string msg =
      rules::LocalText("String_Name_ChattingFormat", 34, widgets::EscapeMarkup(nickname),
                       rules::GameUtils::GetItemNameAndValue(list));
  std::string mine;
  if (core::GameData::MyTownInfo) {
    const auto& lord = town::TownInfo().MyLordInfo_data;
    // Without town or lord data the name stays empty, and the toast is shown without the winner's
    // delay.
    if (lord && lord->LordInfo) mine = lord->LordInfo->Nickname.value_or("");
  }
  // The winner's own toast waits for the slot machine's reels to settle.
  const float delay = !nickname.empty() && nickname == mine ? 5.0f : 0.0f;
  // The message is captured by value, because it may be shown seconds after this method and its
  // data have gone.
  SetNotiDelayRoutine(delay, [this, msg] {
    core::services::NotifyObj notice;
    notice.notifyType = core::services::NotifyKind::GMNotice;
    notice.text = msg;
    OpenNotifyPopup(notice);
  });
}

// Sent once for each charged game; the overload without a type follows once per reply, after all
// credits are made.
void HubMiniGame::NotifyResetMiniGameFreeTicket(MiniGameType type) {
  Notify([type](core::GameNotification& v) { v.OnResetMiniGameFreeTicket(type); });
}

void HubMiniGame::NotifyResetMiniGameFreeTicket() {
  Notify([](core::GameNotification& v) { v.OnResetMiniGameFreeTicket(); });
}

void HubMiniGame::NotifyPlayCardGameResult(const pc::MiniGamePlayResult& result) {
  Notify([&result](core::GameNotification& v) { v.OnPlayCardGameResult(result); });
}

void HubMiniGame::SetNotiDelayRoutine(float delaySec, core::voidDelegate del) {
  // The delay runs as a routine on the GameRoutine object, so the caller returns at once; del is
  // moved into the routine, which then owns it.
  Self().StartRoutine(GameRoutine::NotiDelayRoutine(&Self(), delaySec, std::move(del)));
}

}  // namespace routine
