// The continent move popup: its conditions and the account-age line on either side of the limit.
#include <memory>
#include <string>

#include "field/FieldTestSupport.h"
#include "field/MoveContinentPopup.h"
#include "protocol/LoginServerRecords.h"
#include "support/Ticks.h"
#include "tables/groups/ConstValueTable.h"

namespace field::testing {
namespace {

using testsupport::kSec;

// Sets the account's creation and the age limit to fixed seconds, so that a test picks an
// account's age just by where Open puts the server clock.
class MoveContinentPopupTest : public FieldViewTest {
 protected:
  void SetUp() override {
    FieldViewTest::SetUp();
    auto table = std::make_shared<nDataTables::cConstValueTable>(*datatables::ConstValueTable());
    // The rows of this type are taken out of the copied table first, which leaves the 3600 seconds
    // added below as the one limit a lookup can find.
    std::erase_if(table->ConstValue, [](const nDataTables::cConstValue& r) {
      return r.ConstValueType ==
             nDataTables::ConstValueType::CVT_ContinentMoveLimit_AccountCreateTime;
    });
    nDataTables::cConstValue row;
    row.ConstValueType = nDataTables::ConstValueType::CVT_ContinentMoveLimit_AccountCreateTime;
    row.Int_value = 3600;
    table->ConstValue.push_back(row);
    datatables::Install(table);
    core::GameData::rspLoginByExtAuthkey =
        std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
    core::GameData::rspLoginByExtAuthkey->AccountCreateTime = 1000 * kSec;
  }
  MoveContinentPopup* Open(int64_t ageSec) {
    // The account was created at second 1000, so an age of 600 puts the server clock at second
    // 1600.
    services_.transport.serverTick = (1000 + ageSec) * kSec;
    auto* popup = ui_->MakePopup<MoveContinentPopup>(ui::PopupType::MoveContinent);
    Frames(2);
    return popup;
  }
};

TEST_F(MoveContinentPopupTest, AccountAgeCountsDownToTheLimitThenShowsTheLimit) {
  auto* young = Open(600);
  // 3600 - 600 leaves 3000 seconds, shown as 50:00.
  EXPECT_EQ(young->createTimeLimitLabel->Text(), "Time left to move your town: 50:00");
  EXPECT_EQ(young->levelLimitLabel->Text(), "Castle level below 6");
  // A second later the line follows the clock.
  services_.transport.serverTick += kSec;
  Frames(35);
  EXPECT_EQ(young->createTimeLimitLabel->Text(), "Time left to move your town: 49:59");
  EXPECT_EQ(Dump().find("String_"), std::string::npos) << "a text shown by its key";
  young->OnClickBackButton();
  Frames(2);

  // An age equal to the limit already counts as too old: the countdown gives way to the limit
  // itself, 3600 seconds as 01:00:00.
  auto* old = Open(3600);
  EXPECT_EQ(old->createTimeLimitLabel->Text(), "Accounts younger than 01:00:00 only");
}

}  // namespace
}  // namespace field::testing
