// Donations to the alliance monster's summon points, summons and their announcement.
#include "routine/alliance/HubAllianceSummon.h"

#include <memory>

#include "base/RecordJson.h"
#include "core/ChatLinks.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "routine/HubSend.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceSteps.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "routine/social/HubChat.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/text/LocalText.h"
#include "tables/enums/SystemEnums.h"

namespace routine {

namespace {
namespace pc = packet_client2continent;
}  // namespace

// Sends the summon requests and brings local state up to date once the server has accepted them. A
// donation takes one item off the inventory and a summon posts a chat link; both then reload the
// own alliance's record through HubAllianceMembership. Clearing the cooldown edits the held record
// in place instead and refreshes the wallet. The fan-outs for these three wait in the callback of
// a follow-up request, while the history goes straight to the views and is not kept.
void HubAllianceSummon::ReqGetSummonHistory() {
  Send(pc::ReqGetSummonHistory_data{},
       [this](const std::shared_ptr<pc::RspGetSummonHistory_data>& rsp) {
         // A reply without a list becomes an empty one, so views can show "no history" without a
         // special case.
         const auto list = rsp->HistoryList.value_or(std::vector<pc::AllianceSummonHistory>{});
         Notify([&list](core::GameNotification& v) { v.OnGetSummonHistory(list); });
       });
}

void HubAllianceSummon::ReqContributeSummonsPoint(nDataTables::ItemType itemType) {
  pc::ReqContributeSummonsPoint_data req;
  req.ItemType = static_cast<uint16_t>(itemType);
  Send(req,
       [this, item = req.ItemType](const std::shared_ptr<pc::RspContributeSummonsPoint_data>&) {
         // One item went, whatever the server counted: its own count comes with the next inventory.
         As<HubItems>().DecreaseItem(item, 1);
         // The fan-out waits for the reloaded record, so views that read the summon points from it
         // see the state after the donation.
         As<HubAllianceMembership>().ReqGetMyAllianceInfo(
             [this] { Notify([](core::GameNotification& v) { v.OnContributeSummonsPoint(); }); });
       });
}

void HubAllianceSummon::ReqSummonMonster(int32_t level, const std::vector<int32_t>& pos) {
  pc::ReqSummonMonster_data req;
  // Only the level is sent. `pos` is not part of the request; it is captured for the chat link
  // alone.
  req.AllianceMonsterLevel = level;
  Send(req, [this, level, pos](const std::shared_ptr<pc::RspSummonMonster_data>&) {
    SendChatForSummonMonster(level, pos);
    As<HubAllianceMembership>().ReqGetMyAllianceInfo();
    // The fan-out waits for the field objects, not for the record reload started above, so a view
    // must not count on the new record being there yet.
    As<HubWorldWonder>().ReqGetAllianceFieldObjInfo([this] { NotifySummonMonster(); });
  });
}

void HubAllianceSummon::NotifySummonMonster() {
  Notify([](core::GameNotification& v) { v.OnSummonMonster(); });
}

void HubAllianceSummon::SendChatForSummonMonster(int32_t level, const std::vector<int32_t>& pos) {
  core::AllianceMonsterSummonLink link;
  link.level = level;
  link.pos = pos;
  As<HubChat>().ReqSendChatForShare(nDataTables::ChattingType::CTT_Alliance,
                                    nDataTables::ChattingMessageType::CMT_AllianceMonsterSummon,
                                    base::ToJsonText(link));
}

void HubAllianceSummon::ReqResetSummonsPointCooldownWithGoldCoin() {
  // The command's body is the technology cooldown's record: both carry one Dummy.
  SendAs<pc::ReqResetSummonsPointCooldownWithGoldCoin_data>(
      pc::ReqResetContributeCooldownWithGoldCoin_data{},
      [this](const std::shared_ptr<pc::RspResetSummonsPointCooldownWithGoldCoin_data>&) {
        const auto& mine = alliance_steps::Holder().MyAllianceInfo_data;
        // Without a held record there is nothing to clear, but the wallet refresh, the notice and
        // the fan-out still follow.
        if (mine && mine->Info) {
          // The cooldown and its block flag change together, so the held record does not show one
          // without the other.
          mine->Info->MyAlSummonsPointCooldown = 0;
          mine->Info->MyAlBlockSummonsPoint = false;
        }
        // The reset is paid in gold coins, so the notice and the fan-out wait until the wallet has
        // been refreshed.
        As<HubWallet>().UpdateWalletInfo([this] {
          OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 86));
          Notify([](core::GameNotification& v) { v.OnResetSummonsPointCooldownWithGoldCoin(); });
        });
      });
}

void HubAllianceSummon::NotifyUpdateAllianceMonsterCoolTime() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceMonsterCoolTime(); });
}

}  // namespace routine
