/*
 * Keeps the flower gift season's schedule and the lord's standing in one shared holder,
 * core::GameData::FlowerGift, and runs the requests and popups built on them. Replies write the
 * holder first and only then tell the views and the caller's callback, so both read the new data.
 * A schedule reply starts a wait; when the wait runs out it asks for the schedule again, and that
 * reply starts the next wait. The openers check the flower bed and the season before they send any
 * request, and those that need server data open their popup from the last reply in the chain.
 */
#include "routine/event/HubFlowerGift.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "routine/PastDueAsks.h"
#include "routine/event/HubEvents.h"
#include "routine/item/HubItems.h"
#include "routine/lord/HubLord.h"
#include "routine/session/HubHudRequests.h"
#include "rules/device/TableCache.h"
#include "rules/event/FlowerGiftRules.h"
#include "rules/event/RankingEventRules.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/RankingTable.h"

namespace routine {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using core::services::HubPopup;
using nDataTables::ActionPointRankingType;
using nDataTables::GiftHistorySaveType;
using nDataTables::GiftType;

namespace {

constexpr const char* kFlowerTexts = "String_UI_FlowerGift";

// Callers take a null result as no popup service and show nothing.
core::services::HubPopups* FlowerPopups() {
  return core::services::Get<core::services::HubPopups>();
}

// Creates the holder on first use, so a reply handler can store into it without a null test. Code
// that only reads, such as StartFlowergiftTimer, tests core::GameData::FlowerGift itself and does
// not create it.
core::cFlowerGiftInfo& Holder() {
  if (!core::GameData::FlowerGift)
    core::GameData::FlowerGift = std::make_shared<core::cFlowerGiftInfo>();
  return *core::GameData::FlowerGift;
}

// A schedule the server keeps reporting as past is asked about a few times only.
PastDueAsks& PastDueFlowerAsks() {
  // Static, so the record of asks outlives a single wait. Each schedule reply may start a new
  // FlowerScheduleTimer, and a record kept inside that coroutine would begin afresh every time.
  static PastDueAsks asks;
  return asks;
}

// A reply without a list becomes an empty one, so history callbacks need not tell the two apart.
std::vector<pc::LordBouquetGiftHistoryInfo> ListOf(
    const std::optional<std::vector<pc::LordBouquetGiftHistoryInfo>>& list) {
  return list.value_or(std::vector<pc::LordBouquetGiftHistoryInfo>{});
}

// The opener's popup: refilled in place when asked and open, else opened.
void ShowFlowerPopup(HubPopup popup, bool reset, const std::vector<std::any>& args) {
  auto* ui = FlowerPopups();
  if (!ui) return;
  // A refill that finds no open popup falls through to a normal open, so reset never leaves the
  // player without the popup.
  if (reset && ui->RefillOpenPopup(popup, args)) return;
  ui->OpenPopupWithArgs(popup, false, args);
}

// Polls once a second until the current clock runs out, then asks the server and ends. It reads
// timeInfo without a null test, so it must be started through StartFlowergiftTimer, which checks
// the holder and the schedule first.
engine::Routine FlowerScheduleTimer(HubFlowerGift* self) {
  // Asks refused as too soon are tried again a second later, a bounded number of times: a
  // reply that came a moment before the server's own turn must not end the season's clock.
  constexpr int kRetries =
      2 * PastDueAsks::kMaxAsks * static_cast<int>(PastDueAsks::kMinIntervalSec);
  int refused = 0;
  for (;;) {
    // Read again on every pass, so a season that starts or ends during the wait switches the clock
    // being watched.
    const bool running = G::FlowerGiftSeasonRuns();
    const int64_t left =
        running ? G::GetRemainFlowerGiftCheckNanoSec() : G::GetRemainNextFlowerGiftNanoSec();
    if (left <= 0) {
      const auto* info = core::GameData::FlowerGift->timeInfo.get();
      const int64_t due =
          running ? info->StartPopularRankEventTime : info->NextStartPopularRankEventTime;
      if (PastDueFlowerAsks().Allow(running ? "check" : "next", due,
                                    self->Self().GetEngine().Time(), "the flower gift season")) {
        // The schedule first, then the standing; the schedule's reply starts the next wait.
        self->ReqGetBouquetGiftInfo();
        self->ReqGetLordBouquetGiftInfo();
        co_return;
      }
      // The tally covers the whole life of this wait and is not reset between refusals. If
      // kRetries came to 60, the 61st refusal would end the wait, and only another
      // StartFlowergiftTimer call would bring it back.
      if (++refused > kRetries) co_return;
    }
    engine::WaitSeconds second{1.0};
    co_await second;
  }
}

}  // namespace

// Hands out a reference, so the installer assigns through it and CheckFlowerGiftBuilding reads the
// same object. Being a function-local static, it is built on first use and does not depend on the
// order in which source files are initialised.
std::function<void()>& HubFlowerGift::ShowFlowerBedHook() {
  static std::function<void()> hook;
  return hook;
}

void HubFlowerGift::ReqGetBouquetGiftInfo(core::voidDelegate _CB) {
  Send(pc::ReqGetBouquetGiftInfo_data{},
       [this, cb = std::move(_CB)](const std::shared_ptr<pc::RspGetBouquetGiftInfo_data>& rsp) {
         // Stored before the timer starts, because StartFlowergiftTimer and the wait it launches
         // read the schedule from the holder and not from the reply.
         Holder().timeInfo = rsp;
         StartFlowergiftTimer();
         Notify([](core::GameNotification& v) { v.OnGetBouquetGiftInfo(); });
         if (cb) cb();
       });
}

void HubFlowerGift::StartFlowergiftTimer() {
  if (!core::GameData::FlowerGift || !core::GameData::FlowerGift->timeInfo) return;
  // A server that has no season at all tells no time: nothing to wait for.
  const auto& info = *core::GameData::FlowerGift->timeInfo;
  // Both conditions are needed: a running season still needs its check clock when no next start is
  // known, and a known next start needs a countdown when nothing runs yet.
  if (!info.IsStartPopularRankEvent && info.NextStartPopularRankEventTime == 0) {
    flowerGiftTimer.Stop();
    return;
  }
  StartCoroutine(flowerGiftTimer, FlowerScheduleTimer(this));
}

void HubFlowerGift::ReqGetLordBouquetGiftInfo(core::voidDelegate _CB) {
  Send(pc::ReqGetLordBouquetGiftInfo_data{},
       [this, cb = std::move(_CB)](const std::shared_ptr<pc::RspGetLordBouquetGiftInfo_data>& rsp) {
         // OpenPopup_FlowerGiftMyPassion relies on this order: its popup arguments carry only the
         // ranking entry, and its callback runs once the standing is in the holder.
         Holder().myFlowerGiftInfo = rsp->MyBouquetGiftInfo;
         Notify([](core::GameNotification& v) { v.OnGetLordBouquetGiftInfo(); });
         if (cb) cb();
       });
}

void HubFlowerGift::ReqSendBouquetGift(const std::string& _Nickname, GiftType _Type,
                                       int32_t _Count) {
  // The refusals go from own name to season to castle level, and the first that applies shows its
  // popup and ends the call, so a refused gift sends nothing.
  if (G::CheckMeUseLordNickname(_Nickname)) {
    OpenNotifyPopup(rules::LocalText(kFlowerTexts, 82));
    return;
  }
  if (!CheckFlowerGiftTime(true)) return;
  const int32_t block =
      G::GetConstIntValue(nDataTables::ConstValueType::CVT_FlowerContentBlockCastleLv);
  // The constant is the lowest level that may send: with a value of 10, castle level 9 is refused
  // and level 10 passes.
  if (G::GetBuildingLevel(nDataTables::BuildingType::BT_Castle) < block) {
    OpenNotifyPopup(rules::LocalText(kFlowerTexts, 83, std::to_string(block)));
    return;
  }
  pc::ReqSendBouquetGift_data req;
  req.TargetLordNickName = _Nickname;
  req.GifType = static_cast<uint16_t>(_Type);
  req.ItemCount = _Count;
  Send(req, [this, _Type, _Count](const std::shared_ptr<pc::RspSendBouquetGift_data>& rsp) {
    OpenNotifyPopup(rules::LocalText(kFlowerTexts, _Type == GiftType::GFT_Egg ? 84 : 22,
                                     std::to_string(_Count)));
    const auto* row = G::FlowerGiftAttribute(_Type);
    // The gift's items are not subtracted locally; the inventory is loaded again from the server,
    // and so is the lord's own standing.
    As<HubItems>().UpdateInventory(nDataTables::InventoryLocationType::ILT_Inventory);
    ReqGetLordBouquetGiftInfo();
    const std::string target = rsp->LordUUID.value_or("");
    // Points for this gift alone, worked out from the count and the gift type's table row. A type
    // without a row counts as 0 points per item, so the notice still goes out.
    const int64_t added = G::FlowerPoints(_Count, row ? row->AddPopularityPoint : 0);
    // The views' notice needs the receiver's portrait type, name and popularity, which the gift's
    // reply is not used for, so it waits for this second reply. If that reply has no lord record,
    // OnSendBouquetGift is not raised, though the gift went through.
    As<HubLord>().ReqGetNeighborLordInfo(
        target,
        [this, target, _Type, added](const std::shared_ptr<pc::RspGetNeighborLordInfo_data>& n) {
          if (!n->LordInfo) return;
          const auto& lord = *n->LordInfo;
          NotifySendBouquetGift(nDataTables::GreatManType(lord.MainGreatManType), lord.PopularPoint,
                                lord.Nickname.value_or(""), _Type, added, target);
        });
  });
}

void HubFlowerGift::ReqGetBouquetGiftHistoryList(GiftHistorySaveType _Type, int32_t _Page,
                                                 HistoryCallBack _CB) {
  pc::ReqGetBouquetGiftHistoryList_data req;
  req.GiftHistorySaveType = static_cast<uint16_t>(_Type);
  req.Page = _Page;
  Send(req,
       [cb = std::move(_CB)](const std::shared_ptr<pc::RspGetBouquetGiftHistoryList_data>& rsp) {
         if (cb) cb(ListOf(rsp->LordBouquetGiftHistoryInfoList));
       });
}

void HubFlowerGift::ReqGetNeighborBouquetGiftHistoryList(const std::string& _LordID,
                                                         GiftHistorySaveType _Type, int32_t _Page,
                                                         HistoryCallBack _CB) {
  pc::ReqGetNeighborBouquetGiftHistoryList_data req;
  req.LordUUID = _LordID;
  req.GiftHistorySaveType = static_cast<uint16_t>(_Type);
  req.Page = _Page;
  Send(req, [cb = std::move(_CB)](
                const std::shared_ptr<pc::RspGetNeighborBouquetGiftHistoryList_data>& rsp) {
    if (cb) cb(ListOf(rsp->LordBouquetGiftHistoryInfoList));
  });
}

bool HubFlowerGift::CheckFlowerGiftTime(bool _Notice) {
  if (G::FlowerGiftSeasonRuns()) return true;
  if (_Notice)
    if (auto* ui = FlowerPopups())
      ui->OpenTimerOkPopup(
          rules::LocalText(kFlowerTexts, 55),
          [] {
            return rules::LocalText(kFlowerTexts, 56,
                                    G::GetTimeTextUseNanoSec(G::GetRemainNextFlowerGiftNanoSec()));
          },
          rules::LocalText("String_UI_OK", 50003), G::GetRemainNextFlowerGiftNanoSec());
  return false;
}

bool HubFlowerGift::CheckFlowerGiftBuilding() {
  const auto* town = core::GameData::MyTownInfo.get();
  // Town data that is not loaded counts as no flower bed, so the hook runs in that case too.
  if (town && town->GetBuildingObj(nDataTables::BuildingType::BT_FlowerBed)) return true;
  if (auto& hook = ShowFlowerBedHook()) hook();
  return false;
}

bool HubFlowerGift::CheckFlowerGiftEntry() {
  // The order matters: without a flower bed the second check is skipped, so the countdown popup
  // does not open over the town view.
  return CheckFlowerGiftBuilding() && CheckFlowerGiftTime(true);
}

void HubFlowerGift::OpenPopup_FlowerGiftRanking(bool _Reset) {
  if (!CheckFlowerGiftEntry()) return;
  const auto* row =
      rules::GameUtils::FindRankingAttribute(ActionPointRankingType::APRT_PopularityPoint_Lord);
  // Without a ranking row the limit is 0 and the popup gets an empty list. A negative limit leaves
  // the list uncut.
  const int shown = row ? row->RankDisplay : 0;
  As<HubHudRequests>().ReqGetCurrentRanking(
      ActionPointRankingType::APRT_PopularityPoint_Lord,
      [this, shown, _Reset](const std::shared_ptr<pc::RankingInfoForActionPoint>& mine) {
        As<HubEvents>().ReqGetCurrentRankingList(
            ActionPointRankingType::APRT_PopularityPoint_Lord, 0,
            [mine, shown, _Reset](std::vector<pc::RankingInfoForActionPoint> list) {
              // With a limit of 100, a list of 150 entries is cut to the first 100 and one of 40
              // stays as it is.
              if (shown >= 0 && list.size() > static_cast<std::size_t>(shown)) list.resize(shown);
              const pc::RankingInfoForActionPoint own =
                  mine ? *mine : pc::RankingInfoForActionPoint{};
              // Arguments travel as std::any, which gives a value back only under its exact type,
              // so a change of type or order here must be matched in the popup that reads them.
              ShowFlowerPopup(HubPopup::FlowerGiftRanking, _Reset, {std::any(list), std::any(own)});
            });
      });
}

void HubFlowerGift::RefreshFlowerGiftRankingOnTop() {
  auto* ui = FlowerPopups();
  // This passes through the opener's checks again, so if the season has ended meanwhile the
  // countdown popup opens and the ranking is not refilled.
  if (ui && ui->IsTopPopupOfType(HubPopup::FlowerGiftRanking)) OpenPopup_FlowerGiftRanking(true);
}

void HubFlowerGift::OpenPopup_FlowerGiftMyPassion(bool _Reset) {
  if (!CheckFlowerGiftEntry()) return;
  ReqGetLordBouquetGiftInfo([this, _Reset] {
    As<HubHudRequests>().ReqGetCurrentRanking(
        ActionPointRankingType::APRT_PopularityPoint_Lord,
        [_Reset](const std::shared_ptr<pc::RankingInfoForActionPoint>& mine) {
          const pc::RankingInfoForActionPoint own = mine ? *mine : pc::RankingInfoForActionPoint{};
          ShowFlowerPopup(HubPopup::FlowerGiftMyPassion, _Reset, {std::any(own)});
        });
  });
}

void HubFlowerGift::OpenPopup_FlowerGiftHistory() { OpenFlowerHistory(""); }

void HubFlowerGift::OpenPopup_FlowerGiftHistory(const std::string& _LordID) {
  OpenFlowerHistory(_LordID);
}

void HubFlowerGift::OpenFlowerHistory(const std::string& lordID) {
  if (!CheckFlowerGiftEntry()) return;
  // An empty lordID selects the lord's own history, any other value that lord's. Both kinds ask
  // for page 0 only.
  auto ask = [this, lordID](GiftHistorySaveType type, HistoryCallBack cb) {
    if (lordID.empty())
      ReqGetBouquetGiftHistoryList(type, 0, std::move(cb));
    else
      ReqGetNeighborBouquetGiftHistoryList(lordID, type, 0, std::move(cb));
  };
  ask(GiftHistorySaveType::GHST_Send,
      [ask, lordID](const std::vector<pc::LordBouquetGiftHistoryInfo>& sent) {
        ask(GiftHistorySaveType::GHST_Reception,
            [sent, lordID](const std::vector<pc::LordBouquetGiftHistoryInfo>& received) {
              if (auto* ui = FlowerPopups())
                ui->OpenPopupWithArgs(HubPopup::FlowerGiftHistory, false,
                                      {std::any(received), std::any(sent), std::any(lordID)});
            });
      });
}

void HubFlowerGift::OpenPopup_FlowerGiftSend(nDataTables::GreatManType _GreatmanType,
                                             int64_t _PopularPoint, const std::string& _Nickname,
                                             const std::string& _LordID) {
  if (!CheckFlowerGiftEntry()) return;
  // The same refusal as in ReqSendBouquetGift, made here by lord id, so the player learns of it
  // before choosing a gift.
  if (G::CheckMeUseLordID(_LordID)) {
    OpenNotifyPopup(rules::LocalText(kFlowerTexts, 82));
    return;
  }
  auto* ui = FlowerPopups();
  if (!ui) return;
  // A send popup still open for another lord is closed first, so the new one starts with this
  // lord's arguments.
  ui->ClosePopupOfType(HubPopup::FlowerGiftSend);
  ui->OpenPopupWithArgs(
      HubPopup::FlowerGiftSend, false,
      {std::any(_GreatmanType), std::any(_PopularPoint), std::any(_Nickname), std::any(_LordID)});
}

// _PopularPoint is the receiver's popularity as the server reported it, while _Point is what this
// one gift added.
void HubFlowerGift::NotifySendBouquetGift(nDataTables::GreatManType _GreatmanType,
                                          int64_t _PopularPoint, const std::string& _Nickname,
                                          GiftType _Type, int64_t _Point,
                                          const std::string& _LordID) {
  Notify([&](core::GameNotification& v) {
    v.OnSendBouquetGift(_GreatmanType, _PopularPoint, _Nickname, _Type, _Point, _LordID);
  });
}

}  // namespace routine
