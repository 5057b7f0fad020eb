// Redeeming a gift code against the local login server.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "login/OptionCommunity.h"
#include "net/NetFixture.h"
#include "routine/HubCore.h"

namespace {

class OptionCouponServerTest : public nettest::NetFixture {
 protected:
  void SetUp() override {
    NetFixture::SetUp();
    routine::HubCore::InstallServices();
    auto login = std::make_shared<nettest::pl::RspLoginByExtAuthkey>();
    std::string base = login_.BaseUrl();
    // Cuts the last character off the base URL, so a base ending in "/" loses that slash.
    login->CouponUrl = base.substr(0, base.size() - 1);
    // No login runs in these tests, so the reply holding the coupon URL is put in place by hand.
    core::GameData::rspLoginByExtAuthkey = login;
  }
  void TearDown() override {
    NetFixture::TearDown();
    routine::HubCore::UninstallServices();
  }
};

TEST_F(OptionCouponServerTest, ACodeWithAnAmpersandAndASpaceArrivesAsOneValue) {
  login_.SetCouponReply("0,ok");
  auto* observer = engine_->CreateObject("GiftCode")->AddComponent<login::GiftCodeObserver>();
  int used = 0;
  observer->onUseCoupon = [&] { ++used; };
  Frame(0.01);
  login::ReqUseCoupon("SPRING 26&GIFT");
  ASSERT_TRUE(PumpUntil([&] { return used > 0; })) << logs_.All();
  auto seen = login_.Requests("coupon");
  ASSERT_EQ(seen.size(), 1u);
  // The expected text includes the "&" after the value, so a code with its end cut off or extended
  // does not match.
  EXPECT_NE(seen[0].find("couponid=SPRING 26&GIFT&"), std::string::npos) << seen[0];
  EXPECT_EQ(used, 1);
}

TEST_F(OptionCouponServerTest, ARefusedCodeNotifiesNobody) {
  // The text after the comma is what the player sees as the error, while the "0" reply in the test
  // above leads to the observer's callback.
  login_.SetCouponReply("12,used up");
  auto* observer = engine_->CreateObject("GiftCode")->AddComponent<login::GiftCodeObserver>();
  int used = 0;
  observer->onUseCoupon = [&] { ++used; };
  Frame(0.01);
  login::ReqUseCoupon("X");
  // Waiting for the error text proves the reply was handled; checking the counter straight after
  // the request would pass too early.
  ASSERT_TRUE(PumpUntil([&] { return !svc_.ui.errorTexts.empty(); })) << logs_.All();
  EXPECT_EQ(svc_.ui.errorTexts.back(), "used up");
  EXPECT_EQ(used, 0);
}

}  // namespace
