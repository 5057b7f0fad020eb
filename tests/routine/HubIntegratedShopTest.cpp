// The integrated shop's requests: every group fetched before the popup opens, the kept records
// closed locally, and an exchange's toast and follow-ups.
#include <memory>
#include <string>
#include <vector>

#include "HubItemFixture.h"
#include "core/SmallHolders.h"
#include "protocol/ItemShopCommands.h"
#include "support/Ticks.h"
#include "tables/groups/IntegratedShopTable.h"

namespace hubtest {
namespace {

using nDataTables::ErrorCode;
using nDataTables::IntegrateShopGroupType;
using nDataTables::IntegrateShopType;
using testsupport::kSec;

// Installs a small shop table and helps the tests answer group requests by index. The alliance
// coin shop is always open and the first event shop is seasonal; a type without a match row is
// unknown to the hub.
class HubIntegratedShopTest : public HubItemFixture {
 protected:
  void SetUp() override {
    HubItemFixture::SetUp();
    shop_ = std::make_shared<nDataTables::cIntegratedShopTable>();
    Match(IntegrateShopType::IST_AllianceCoin, IntegrateShopGroupType::ISGT_Always);
    Match(IntegrateShopType::IST_Event1, IntegrateShopGroupType::ISGT_Seasonal);
    shop_->IntegratedShop_ScheduleMatch.push_back(
        {IntegrateShopGroupType::ISGT_Always, nDataTables::IntegrateShopScheduleType::ISST_Always});
    shop_->IntegratedShop_ScheduleMatch.push_back(
        {IntegrateShopGroupType::ISGT_Seasonal,
         nDataTables::IntegrateShopScheduleType::ISST_Insert});
    nDataTables::cIntegratedShop_Attribute product;
    product.ProductIDX = 7;
    // One purchase of product 7 gives 10 pieces, so the exchange test's count of 3 must be
    // announced as 30.
    product.BuyCount = 10;
    shop_->IntegratedShop_Attribute.push_back(product);
    datatables::Install(shop_);
  }
  void Match(IntegrateShopType type, IntegrateShopGroupType group) {
    nDataTables::cIntegratedShop_GroupMatch row;
    row.IntegrateShopType = type;
    row.IntegrateShopGroupType = group;
    row.IntegrateShopUseType = nDataTables::IntegrateShopUseType::ISUT_MainShop;
    shop_->IntegratedShop_GroupMatch.push_back(row);
  }
  static pc::IntegratedShopInfo Info(IntegrateShopType type, IntegrateShopGroupType group,
                                     int64_t close) {
    pc::IntegratedShopInfo i;
    i.ShopType = static_cast<uint16_t>(type);
    i.ShopGroupType = static_cast<uint16_t>(group);
    i.CloseTime = close;
    return i;
  }
  // The index is the request's place in sending order. The error defaults to none, and a list can
  // be sent along with either outcome.
  void AnswerGroup(std::size_t i, std::vector<pc::IntegratedShopInfo> list,
                   ErrorCode error = ErrorCode::EC_None) {
    auto rsp = std::make_shared<pc::RspGetIntegratedShopInfoByShopGroupType_data>();
    rsp->Error = error;
    rsp->ShopInfoList = std::move(list);
    svc_.net.Reply(i, rsp);
  }
  // Returns the live list, not a copy, so each call shows what the hub holds at that moment.
  std::vector<pc::IntegratedShopInfo>& Kept() {
    return core::GameData::integratedShopInfo->integrateShopInfoList;
  }
  std::shared_ptr<nDataTables::cIntegratedShopTable> shop_;
};

TEST_F(HubIntegratedShopTest, OpensOnlyOnceTheSeasonalGroupIsApplied) {
  hub_->OpenIntegratedShopPopup(IntegrateShopType::IST_AllianceCoin);
  ASSERT_EQ(svc_.net.sent.size(), 3u);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetIntegratedShopInfoByShopGroupType_data>(2)->ShopGroupType,
            3);
  AnswerGroup(0,
              {Info(IntegrateShopType::IST_AllianceCoin, IntegrateShopGroupType::ISGT_Always, 0)});
  // This error still counts as the group's answer and does not block the popup, which is only
  // waiting for the third group now.
  AnswerGroup(1, {}, ErrorCode::EC_ActionProhibited);  // taken as an answer
  EXPECT_TRUE(svc_.popups.events.empty());
  AnswerGroup(2, {});
  ASSERT_EQ(svc_.popups.events.size(), 1u);
  EXPECT_EQ(svc_.popups.events[0], "popup:200");
  ASSERT_EQ(svc_.popups.popupArgs.size(), 2u);
  // The cast throws if the argument holds another type, so this also checks that the enum itself
  // was passed and not its number.
  EXPECT_EQ(std::any_cast<IntegrateShopType>(svc_.popups.popupArgs[0]),
            IntegrateShopType::IST_AllianceCoin);
}

TEST_F(HubIntegratedShopTest, NothingOpenShowsTheToastAndNoPopup) {
  hub_->OpenIntegratedShopPopup();
  // All three groups answer without a shop. The toast then shows its table name and number, as no
  // text is registered for it.
  for (std::size_t i = 0; i < 3; ++i) AnswerGroup(i, {});
  EXPECT_EQ(svc_.popups.events, (std::vector<std::string>{"notify:String_UI_IntegratedShop:25"}));
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].text, "String_UI_IntegratedShop:25");
}

TEST_F(HubIntegratedShopTest, ASeasonalErrorKeepsThePopupClosed) {
  hub_->OpenIntegratedShopPopup();
  AnswerGroup(0,
              {Info(IntegrateShopType::IST_AllianceCoin, IntegrateShopGroupType::ISGT_Always, 0)});
  AnswerGroup(1, {});
  // Unlike the prohibited action above, this error on the last group is reported and stops the
  // popup. The shop from the first group stays in the kept list all the same.
  AnswerGroup(2, {}, ErrorCode::EC_InvalidParam);
  EXPECT_TRUE(svc_.popups.events.empty());
  ASSERT_EQ(svc_.net.errors.size(), 1u);
  EXPECT_EQ(Kept().size(), 1u);
}

TEST_F(HubIntegratedShopTest, TheClosingRoutineDropsEndedAndUnknownShops) {
  svc_.net.time = 100 * kSec;
  hub_->RspGetIntegratedShopInfoByShopType(
      Info(IntegrateShopType::IST_AllianceCoin, IntegrateShopGroupType::ISGT_Always, 0));
  hub_->RspGetIntegratedShopInfoByShopType(
      Info(IntegrateShopType::IST_Event1, IntegrateShopGroupType::ISGT_Seasonal, 102 * kSec));
  hub_->RspGetIntegratedShopInfoByShopType(
      Info(IntegrateShopType::IST_CrownCoin, IntegrateShopGroupType::ISGT_Always, 900 * kSec));
  // No row names the crown shop: gone within a second. The always shop never closes locally.
  Frames(2, 0.6);
  ASSERT_EQ(Kept().size(), 2u);
  // After 1.2 s the clock is near 101.2 s and the event shop, due at 102 s, was still kept. Six
  // more frames bring the total to 4.8 s, past its end.
  Frames(6, 0.6);
  ASSERT_EQ(Kept().size(), 1u);
  EXPECT_EQ(Kept()[0].ShopType, static_cast<uint16_t>(IntegrateShopType::IST_AllianceCoin));
  // A record arriving again replaces the old one and moves it to the end.
  hub_->RspGetIntegratedShopInfoByShopType(
      Info(IntegrateShopType::IST_Event1, IntegrateShopGroupType::ISGT_Seasonal, 900 * kSec));
  // The alliance shop was first in the list, so finding its new close time at index 1 proves the
  // move. No frame follows, so the closing routine plays no part.
  hub_->RspGetIntegratedShopInfoByShopType(
      Info(IntegrateShopType::IST_AllianceCoin, IntegrateShopGroupType::ISGT_Always, 5));
  ASSERT_EQ(Kept().size(), 2u);
  EXPECT_EQ(Kept()[1].CloseTime, 5);
}

TEST_F(HubIntegratedShopTest, AnExchangeTellsTheGainAndRefreshes) {
  svc_.localization.texts[{"String_UI_IntegratedShop", 14}] = "Received {0} x{1}";
  hub_->ReqExchangeIntegratedShop(IntegrateShopType::IST_AllianceCoin, 7, 3);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqExchangeIntegratedShop_data>(0)->PurchaseCount, 3);
  svc_.net.Reply(0, std::make_shared<pc::RspExchangeIntegratedShop_data>());
  ASSERT_EQ(svc_.popups.notices.size(), 1u);
  EXPECT_EQ(svc_.popups.notices[0].text, "Received  x30");  // the product's item has no name row
  EXPECT_EQ(svc_.net.sent[1].command, pc::CommandID::GetIntegratedShopInfoByShopType);
  EXPECT_GT(svc_.net.sent.size(), 2u);  // and the inventories
  // A count the request cannot carry is not sent.
  const auto before = svc_.net.sent.size();
  // The value is 8589934592, more than 32 bits can hold. The call is dropped whole, with no
  // request sent for a shortened count. The 64-bit literal is needed because shifting a 32-bit int
  // by 33 is undefined.
  hub_->ReqExchangeIntegratedShop(IntegrateShopType::IST_AllianceCoin, 7, int64_t{1} << 33);
  EXPECT_EQ(svc_.net.sent.size(), before);
}

}  // namespace
}  // namespace hubtest
