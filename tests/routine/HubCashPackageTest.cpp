// A cash package purchase that cannot be made tells the player why; one that can goes to the
// store without a notice.
#include "HubFixture.h"
#include "routine/package/HubCashPackage.h"
#include "tables/DataTables.h"
#include "tables/groups/CashPackageTable.h"

namespace hubtest {
namespace {

using nDataTables::CashSalesGroupType;

class HubCashPackageTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    svc_.localization.texts[{"String_UI_Package", 3400}] = "no store here";
    auto t = std::make_shared<nDataTables::cCashPackageTable>();
    nDataTables::cGoldCashPackage row;
    row.GoldCashPackageType = static_cast<nDataTables::GoldCashPackageType>(2);
    row.GoogleProudctID = row.OneStoreProudctID = row.IOSProductID = "gold.pack.2";
    t->GoldCashPackage = {row};
    datatables::Install(t);
    saved_ = routine::GetCashPackageHooks().purchase;
  }
  void TearDown() override {
    routine::GetCashPackageHooks().purchase = saved_;
    datatables::DataTables::instance().Reset();
    HubTest::TearDown();
  }
  decltype(routine::CashPackageHooks::purchase) saved_;
};

TEST_F(HubCashPackageTest, APurchaseWithoutAStoreOrProductSaysWhy) {
  std::vector<std::string> bought;
  const struct {
    bool store;
    int type;
    bool notice;
  } cases[] = {{false, 2, true}, {true, 9, true}, {true, 2, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    svc_.popups.events.clear();
    bought.clear();
    routine::GetCashPackageHooks().purchase =
        c.store ? decltype(saved_)([&](const std::string& id, auto) { bought.push_back(id); })
                : nullptr;
    hub_->ReqPurchaseCashPackage(CashSalesGroupType::CSGT_GoldCashPackage, c.type);
    EXPECT_EQ(svc_.popups.Count("notify:no store here"), c.notice ? 1 : 0);
    EXPECT_EQ(bought,
              c.notice ? std::vector<std::string>{} : std::vector<std::string>{"gold.pack.2"});
  }
  // A store that refuses the product: its own words, and no result popup.
  routine::GetCashPackageHooks().purchase = [](const std::string&, auto done) {
    done("The payment was declined.");
  };
  svc_.popups.events.clear();
  hub_->ReqPurchaseCashPackage(CashSalesGroupType::CSGT_GoldCashPackage, 2);
  EXPECT_EQ(svc_.popups.events, std::vector<std::string>{"notify:The payment was declined."});
}

}  // namespace
}  // namespace hubtest
