// The alliance shop, support troops, polls and alliance bookmarks.
#include "routine/alliance/HubAllianceShop.h"

#include <algorithm>
#include <memory>

#include "base/RecordJson.h"
#include "core/ChatLinks.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/NotificationRecords.h"
#include "routine/HubSend.h"
#include "routine/alliance/AllianceActivityData.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/item/HubItems.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceWarReplies.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/text/LocalText.h"
#include "tables/groups/ShopTable.h"

namespace routine {

namespace {

namespace pc = packet_client2continent;
using core::services::HubPopup;
using core::services::NotifyKind;
using core::services::NotifyObj;
using nDataTables::GoodsType;

// The first row of a goods sheet for the goods; null without one.
template <class Rows>
auto FirstRowOfGoods(const Rows& rows, GoodsType goods) -> decltype(&*rows.begin()) {
  // Rows are tried in sheet order and the first match wins. The pointer returned aims into `rows`
  // itself, so it is good only while that sheet stays alive and unchanged.
  for (const auto& row : rows)
    if (row.GoodsType == goods) return &row;
  return nullptr;
}

// The notice names the item that the goods row maps to, not the goods, and passes the bought count
// through unscaled: 3 of a goods row mapped to item 6590 give value 6590 and count 3.
NotifyObj BoughtNotice(const nDataTables::cItem_Goods_Mapping& row, int32_t count) {
  NotifyObj notice;
  notice.notifyType = NotifyKind::BuyItem;
  notice.value = static_cast<int64_t>(row.ItemType);
  notice.count = count;
  return notice;
}

// The goods list replies carry the alliance's token balance as well.
void KeepGoods(const pc::RspGetListShopByAllianceHonor_data& rsp) {
  // The own-alliance holder must already exist here: it is dereferenced without being created,
  // unlike in alliance_steps::Holder.
  auto& alliance = *core::GameData::MyAllianceInfo;
  // A reply without a goods list empties the held one, so goods from an earlier reply do not
  // linger.
  alliance.goodsList =
      rsp.GoodsInfo ? *rsp.GoodsInfo : std::vector<pc::AllianceHonorShopGoodsInfo>{};
  // The balance has a place only inside the own alliance's record. Without that record the goods
  // are still kept and the balance is dropped.
  if (alliance.MyAllianceInfo_data && alliance.MyAllianceInfo_data->Info)
    alliance.MyAllianceInfo_data->Info->AllianceToken = rsp.AllianceToken;
}

// Does not return null: the held reply and its list are created on first use, so a bookmark push
// can be stored before the list was ever requested. The pointer aims into the held reply, so fetch
// it anew after RspGetAllianceBookmarkList has replaced that reply.
std::vector<pc::AllianceBookmark>* Bookmarks() {
  auto& rsp = core::GameData::MyAllianceInfo->rspGetAllianceBookmarkList;
  if (!rsp) rsp = std::make_shared<pc::RspGetAllianceBookmarkList_data>();
  if (!rsp->BookmarkList) rsp->BookmarkList.emplace();
  return &*rsp->BookmarkList;
}

// True only if the popup service exists, the game is in the field state and the cell lies in the
// viewport. The viewport is asked last, so it is not consulted outside the field.
bool FieldShows(const std::vector<int32_t>& pos) {
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  return ui && ui->CurrentGameState() == core::services::NetGameState::Field &&
         rules::GameUtils::CheckCoordinateInViewport(pos);
}

}  // namespace

// ---- Shop ---------------------------------------------------------------------------------

void HubAllianceShop::OpenUI_AllianceShop() {
  Send(pc::ReqGetListShopByAllianceHonor_data{},
       [this](const std::shared_ptr<pc::RspGetListShopByAllianceHonor_data>& rsp) {
         // Stored before the popup opens, so whatever the popup reads from the holder already
         // matches the reply it is handed.
         KeepGoods(*rsp);
         As<HubAllianceNoti>().RemoveAllianceShopNotiInfo();
         OpenHubPopup(HubPopup::AllianceShop, {rsp});
       });
}

// Sends the same request as OpenUI_AllianceShop and keeps the reply the same way, but ends in a
// fan-out instead of a popup, which suits a shop that is already open.
void HubAllianceShop::ReqGetListShopByAllianceHonor() {
  Send(pc::ReqGetListShopByAllianceHonor_data{},
       [this](const std::shared_ptr<pc::RspGetListShopByAllianceHonor_data>& rsp) {
         KeepGoods(*rsp);
         As<HubAllianceNoti>().RemoveAllianceShopNotiInfo();
         NotifyUpdateListShopByAllianceHonor(*rsp);
       });
}

void HubAllianceShop::OpenUI_AllianceShopHistoryTokenHistory() {
  Send(pc::ReqGetHistoryShopByAllianceToken_data{},
       [](const std::shared_ptr<pc::RspGetHistoryShopByAllianceToken_data>& rsp) {
         // The history popup's side: the token purchases are its item list.
         OpenHubPopup(HubPopup::AllianceShopHistory, {rsp->ShopHistory, std::string("ItemList")});
       });
}

// Opens the same popup as the token history. The string argument is what tells the popup which of
// the two histories it was given.
void HubAllianceShop::OpenUI_AllianceShopHistoryHonorHistory() {
  Send(pc::ReqGetHistoryShopByAllianceHonor_data{}, [](const std::shared_ptr<
                                                        pc::RspGetHistoryShopByAllianceHonor_data>&
                                                           rsp) {
    OpenHubPopup(HubPopup::AllianceShopHistory, {rsp->ShopHistory, std::string("AllianceShop")});
  });
}

void HubAllianceShop::ReqBuyAtShopByAllianceToken(GoodsType type, int32_t count) {
  pc::ReqBuyAtShopByAllianceToken_data req;
  req.GoodsType = static_cast<uint16_t>(type);
  req.Amount = count;
  Send(req, [this, type, count](const std::shared_ptr<pc::RspBuyAtShopByAllianceToken_data>&) {
    // The stock and the token balance come with the next goods list.
    const auto* row = FirstRowOfGoods(datatables::ShopTable()->Item_Goods_Mapping, type);
    // Goods without a mapping row get no notice, but the fan-out below still runs, because the
    // purchase itself succeeded.
    if (row) OpenNotifyPopup(BoughtNotice(*row, count));
    NotifyBuyAtShopByAllianceToken();
  });
}

void HubAllianceShop::ReqBuyAtShopByAllianceHonor(GoodsType type, int32_t count) {
  pc::ReqBuyAtShopByAllianceHonor_data req;
  req.GoodsType = static_cast<uint16_t>(type);
  req.Amount = count;
  Send(req, [this, type, count](const std::shared_ptr<pc::RspBuyAtShopByAllianceHonor_data>&) {
    // Both row pointers below aim into this table, so the handle is kept for the whole callback.
    const auto shop = datatables::ShopTable();
    const auto* item = FirstRowOfGoods(shop->Item_Goods_Mapping, type);
    const auto* price = FirstRowOfGoods(shop->AllianceTokenShop_GoodsMapping, type);
    // Goods the sheets do not know change nothing here; the next lists bring the truth.
    if (item && price) {
      auto& mine = core::GameData::MyAllianceInfo->MyAllianceInfo_data;
      // The price is widened before the multiplication, so the product is formed in 64 bits:
      // 100000 honour x 30000 pieces is 3000000000, more than an int32_t can hold. With a price of
      // 500 and a count of 3 the held honour falls by 1500.
      if (mine && mine->Info) mine->Info->MyAlHonor -= int64_t{price->Honor} * count;
      // The item is added even when no own-alliance record is held. Only the honour deduction
      // depends on that record.
      As<HubItems>().IncreaseItem(static_cast<uint16_t>(item->ItemType), count);
      OpenNotifyPopup(BoughtNotice(*item, count));
    }
    // Both fan-outs run whether or not the sheets knew the goods, so views can react to every
    // accepted purchase.
    NotifyBuyAtShopByAllianceHonor();
    NotifyUpdateAllianceTechHonor();
  });
}

// ---- Support troops -------------------------------------------------------------------------

void HubAllianceShop::ReqGetMyAllianceSupportTroops() { ReqGetMyAllianceSupportTroops(nullptr); }

// With a callback the reply is not stored here. A caller that also wants it in the holder has to
// put it there, as ReqGetMyAllianceSupportTroopsForPopup does.
void HubAllianceShop::ReqGetMyAllianceSupportTroops(
    ReplyCallback<pc::RspGetMyAllianceSupportTroops_data> callback) {
  Send(pc::ReqGetMyAllianceSupportTroops_data{},
       [callback = std::move(callback)](
           const std::shared_ptr<pc::RspGetMyAllianceSupportTroops_data>& rsp) {
         if (callback) {
           callback(rsp);
           return;
         }
         core::GameData::MyAllianceInfo->rspGetMyAllianceSupportTroops_data = rsp;
       });
}

void HubAllianceShop::ReqGetMyAllianceSupportTroopsForPopup() {
  ReqGetMyAllianceSupportTroops(
      [](const std::shared_ptr<pc::RspGetMyAllianceSupportTroops_data>& rsp) {
        // The popup is opened without arguments, so the reply has to be in the holder first.
        core::GameData::MyAllianceInfo->rspGetMyAllianceSupportTroops_data = rsp;
        OpenHubPopup(HubPopup::EmbassySupportTroop);
      });
}

void HubAllianceShop::ReqGetAllianceSupportTroopCount(
    const std::string& lordID, ReplyCallback<pc::RspGetAllianceSupportTroopCount_data> callback) {
  pc::ReqGetAllianceSupportTroopCount_data req;
  req.LordID = lordID;
  Send(
      req,
      [callback = std::move(callback)](
          const std::shared_ptr<pc::RspGetAllianceSupportTroopCount_data>& rsp) {
        // Replies with an error arrive here too, since the send type below turns the common error
        // action off. The callback has to look at Error before it uses the rest.
        if (callback) callback(rsp);
      },
      net::SendType::NotUseCommonErrorAction);
}

// ---- Polls ----------------------------------------------------------------------------------

void HubAllianceShop::ReqAllianceStartNewPll(nDataTables::VoteType voteType,
                                             const std::string& message) {
  // The poll's kind and its text travel together as JSON in the single Msg field.
  // OnNotiStartNewPoll reads the same record type back, so a change to AllianceVoteBodyLink
  // affects both directions.
  core::AllianceVoteBodyLink body;
  body.voteType = voteType;
  body.msg = message;
  pc::ReqAllianceStartNewPoll_data req;
  req.Msg = base::ToJsonText(body);
  // The request is captured by value because the reply comes after this method has returned. Views
  // receive it inside a std::any and must cast to exactly ReqAllianceStartNewPoll_data; its Msg is
  // the JSON text, not the bare message.
  Send(req, [this, req](const std::shared_ptr<pc::RspAllianceStartNewPoll_data>&) {
    NotifyAllianceStartNewPll(std::any(req));
  });
}

void HubAllianceShop::ReqAlliancePollVote(int32_t pollID, bool vote) {
  pc::ReqAlliancePollVote_data req;
  req.PollID = pollID;
  req.Vote = vote;
  Send(req, [this](const std::shared_ptr<pc::RspAlliancePollVote_data>&) {
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10196));
    NotifyAlliancePollVote();
  });
}

void HubAllianceShop::OnNotiStartNewPoll(const pc::NotiStartNewPoll_data& noti) {
  // Another member wrote the text: one that does not read as a poll opens nothing.
  core::AllianceVoteBodyLink body;
  // Msg is tested before it is dereferenced. The parsed body serves only as a check and is then
  // dropped: the popup gets the push as it came and has to read the text itself.
  if (!noti.Msg || !base::FromJsonText(*noti.Msg, body)) return;
  OpenHubPopup(HubPopup::AllianceVoteSelect, {noti});
}

// ---- Bookmarks -----------------------------------------------------------------------------

void HubAllianceShop::ReqGetAllianceBookmarkList() { ReqGetAllianceBookmarkList(nullptr); }

void HubAllianceShop::ReqGetAllianceBookmarkList(
    ReplyCallback<pc::RspGetAllianceBookmarkList_data> callback) {
  Send(pc::ReqGetAllianceBookmarkList_data{},
       [this, callback = std::move(callback)](
           const std::shared_ptr<pc::RspGetAllianceBookmarkList_data>& rsp) {
         // A callback gets the reply as it arrived: not stored, strays not dropped, default texts
         // not filled in. Passing it on to RspGetAllianceBookmarkList does all three.
         if (callback) {
           callback(rsp);
         } else {
           RspGetAllianceBookmarkList(rsp);
         }
       });
}

void HubAllianceShop::RspGetAllianceBookmarkList(
    const std::shared_ptr<pc::RspGetAllianceBookmarkList_data>& rsp) {
  // The holder and `rsp` share one record, so the two clean-up calls below also change the held
  // list. A null reply clears the held one and stops there; Bookmarks() builds a new one when
  // needed.
  core::GameData::MyAllianceInfo->rspGetAllianceBookmarkList = rsp;
  if (!rsp) return;
  rules::GameUtils::DropStrayBookmarks(*rsp);
  rules::GameUtils::SetDefaultBookmarkMsg(*rsp, rules::LocalText("String_UI_Alliance", 10129));
}

void HubAllianceShop::ReqAddAllianceBookmark(nDataTables::AllianceMarkImage markImage,
                                             const std::string& msg,
                                             const std::vector<int32_t>& pos) {
  pc::ReqAddAllianceBookmark_data req;
  req.MarkImageType = static_cast<uint16_t>(markImage);
  req.Msg = msg;
  req.Pos = pos;
  Send(req, [this](const std::shared_ptr<pc::RspAddAllianceBookmark_data>&) {
    if (auto* ui = core::services::Get<core::services::HubPopups>())
      ui->PlaySEOneShot("alliance_flag");
    // The list itself changes with the add push.
    NotifyAddAllianceBookmarkInPopup();
  });
}

void HubAllianceShop::ReqDelAllianceBookmark(const std::vector<int32_t>& coordinate) {
  pc::ReqDelAllianceBookmark_data req;
  req.Pos = coordinate;
  // Only the notice is shown here. The held list is left alone and loses the mark in
  // OnNotiAllianceBookmarkDel.
  Send(req, [this](const std::shared_ptr<pc::RspDelAllianceBookmark_data>&) {
    OpenNotifyPopup(rules::LocalText("String_UI_Alliance", 10124));
  });
}

void HubAllianceShop::AddAllianceBookmark(const pc::AllianceBookmark& bookmark) {
  const std::vector<int32_t> pos = bookmark.Pos.value_or(std::vector<int32_t>{});
  // One mark per cell: the first stays with its image and text, and a repeat raises neither notice
  // nor fan-out. To replace a mark, remove the old one first.
  if (rules::GameUtils::CheckAllianceBookmarkWhichHave(pos)) return;
  // Added before the fan-out, so a view that reads the list from its hook already finds the new
  // mark.
  Bookmarks()->push_back(bookmark);
  NotifyObj notice;
  notice.notifyType = NotifyKind::AddAllianceBookmark;
  notice.coordinate = pos;
  OpenNotifyPopup(notice);
  NotifyAddAllianceBookmark(pos);
}

void HubAllianceShop::RemoveAllianceBookmark(const std::vector<int32_t>& coordinate) {
  // An unknown cell ends here, without a fan-out and before Bookmarks() could create an empty
  // list.
  if (!rules::GameUtils::CheckAllianceBookmarkWhichHave(coordinate)) return;
  auto* list = Bookmarks();
  // The whole coordinate vector is compared, so length and order count: {120, 455} does not match
  // {455, 120}. A mark without a position is never matched.
  auto it = std::find_if(list->begin(), list->end(), [&](const pc::AllianceBookmark& b) {
    return b.Pos && *b.Pos == coordinate;
  });
  if (it != list->end()) list->erase(it);
  NotifyRemoveAllianceBookmark(coordinate);
}

void HubAllianceShop::OnNotiAllianceBookmarkAdd(const pc::NotiAllianceBookmarkAdd_data& noti) {
  const std::vector<int32_t> pos = noti.Pos.value_or(std::vector<int32_t>{});
  if (!rules::GameUtils::CheckOnContinent(pos)) return;
  pc::AllianceBookmark mark;
  mark.AlPlv = noti.AlPlv;
  mark.Pos = pos;
  mark.MarkImageType = noti.MarkImageType;
  // Missing and empty texts both get the default text that RspGetAllianceBookmarkList also uses,
  // so pushed and loaded marks read alike.
  mark.Msg =
      noti.Msg && !noti.Msg->empty() ? *noti.Msg : rules::LocalText("String_UI_Alliance", 10129);
  // Queued before AddAllianceBookmark, so the cell is already in bookmarkToCreated when that
  // method's fan-out reaches the views. Cells out of view are not queued.
  if (FieldShows(pos)) core::GameData::MyAllianceInfo->bookmarkToCreated.push_back(pos);
  AddAllianceBookmark(mark);
}

void HubAllianceShop::OnNotiAllianceBookmarkDel(const pc::NotiAllianceBookmarkDel_data& noti) {
  const std::vector<int32_t> pos = noti.Pos.value_or(std::vector<int32_t>{});
  if (!rules::GameUtils::CheckOnContinent(pos)) return;
  RemoveAllianceBookmark(pos);
}

// ---- Fan-outs --------------------------------------------------------------------------------

void HubAllianceShop::NotifyUpdateListShopByAllianceHonor(
    const pc::RspGetListShopByAllianceHonor_data& rsp) {
  // The lambda holds only a reference to the reply. A view that needs the data after its hook
  // returns has to copy it.
  Notify([&rsp](core::GameNotification& v) { v.OnUpdateListShopByAllianceHonor(rsp); });
}
void HubAllianceShop::NotifyBuyAtShopByAllianceToken() {
  Notify([](core::GameNotification& v) { v.OnBuyAtShopByAllianceToken(); });
}
void HubAllianceShop::NotifyBuyAtShopByAllianceHonor() {
  Notify([](core::GameNotification& v) { v.OnBuyAtShopByAllianceHonor(); });
}
void HubAllianceShop::NotifyUpdateAllianceTechHonor() {
  Notify([](core::GameNotification& v) { v.OnUpdateAllianceTechHonor(); });
}
void HubAllianceShop::NotifyAllianceStartNewPll(const std::any& request) {
  Notify([&request](core::GameNotification& v) { v.OnAllianceStartNewPll(request); });
}
void HubAllianceShop::NotifyAlliancePollVote() {
  Notify([](core::GameNotification& v) { v.OnAlliancePollVote(); });
}
void HubAllianceShop::NotifyAddAllianceBookmarkInPopup() {
  Notify([](core::GameNotification& v) { v.OnAddAllianceBookmarkInPopup(); });
}
void HubAllianceShop::NotifyAddAllianceBookmark(const std::vector<int32_t>& coordinate) {
  Notify([&coordinate](core::GameNotification& v) { v.OnAddAllianceBookmark(coordinate); });
}
void HubAllianceShop::NotifyRemoveAllianceBookmark(const std::vector<int32_t>& coordinate) {
  Notify([&coordinate](core::GameNotification& v) { v.OnRemoveAllianceBookmark(coordinate); });
}

}  // namespace routine
