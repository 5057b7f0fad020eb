// A box's contents from a mail on the shipped sheets and texts: the supply box's row in an item
// mail opens the reward list with what the box gives, a row of an item that is no box opens
// nothing, and the list's help follows the reward group (another group keeps the label's text).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/GameData.h"
#include "protocol/LoginCommands.h"
#include "routine/HubCore.h"
#include "routine/social/HubMail.h"
#include "social/mail/MailReportScreens.h"
#include "social/mail/MailResultPopups.h"
#include "social/mail/MailTextPopups.h"
#include "support/RoutineFakes.h"
#include "support/ShippedData.h"
#include "tables/StoreServices.h"
#include "ui/CommonList.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace {

namespace pc = packet_client2continent;
using nDataTables::CommonRewardTypeGroup;

// The first item row of the open item mail.
const std::string kRewardMailRow = "MailTextItemPopup(Clone)/Items/Grid/ItemListObj";

class MailRewardListTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    shipped_.emplace();
    routine::HubCore::InstallServices();
    previousOpener_ = ui::CommonList::texts().openRewardList;
    social::RegisterMailDetailPopups();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    core::GameData::rspLogin_data->LordID = "lord-me";
  }
  void TearDown() override {
    ui::CommonList::texts().openRewardList = previousOpener_;
    engine_.reset();
    routine::HubCore::UninstallServices();
    shipped_.reset();
    UITest::TearDown();
  }
  // A game master's mail holding `items` (JSON), open in its item popup.
  void OpenItemMail(const std::string& items) {
    pc::MailObj m;
    m.ID = 1;
    m.UUID = "mail-supplies";
    m.MailType = static_cast<uint16_t>(nDataTables::MailType::MT_System);
    m.Body = R"({"AdminNickname":"GM","Subject":"s","Content":"c"})";
    m.AttachItems = items;
    auto* p = ui_->MakePopup<social::MailTextItemPopup>(ui::PopupType::MailTextItem);
    ASSERT_NE(p, nullptr);
    Frames(1);
    p->SetInfo(routine::HubMail::ConvertMailObjToClaMailObj(m, "lord-me"));
    Frames(1);
  }
  void Press(const std::string& path) {
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap(path)) << path << ": " << screen.LastError();
    Frames(1);
  }

  test::ScopedRoutineServices svc_;
  std::optional<test::ShippedData> shipped_;
  datatables::StoreServices storeServices_;
  decltype(ui::CommonList::Texts::openRewardList) previousOpener_;
};

TEST_F(MailRewardListTest, TheBoxRowOfAMailOpensWhatTheBoxGives) {
  OpenItemMail(R"([{"ItemType":10200,"ItemCount":1}])");
  ASSERT_EQ(Text(kRewardMailRow + "/ItemName"), "Supply Box");
  Press("UI Root/" + kRewardMailRow + "/RewardButton");
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::MailReward)) << Dump();
  EXPECT_EQ(Text("MailRewardPopup(Clone)/ItemName"), "Supply Box");
  EXPECT_EQ(Text("MailRewardPopup(Clone)/Help"), "All of these items:");
  EXPECT_EQ(Text("MailRewardPopup(Clone)/Grid/0/ItemName"), "Food 1000");
  EXPECT_EQ(Text("MailRewardPopup(Clone)/Grid/1/ItemName"), "Wood 1000");
  EXPECT_EQ(Text("MailRewardPopup(Clone)/Grid/2/ItemName"), "-");
  Press("UI Root/MailRewardPopup(Clone)/BackButton");
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::MailReward));
}

TEST_F(MailRewardListTest, ARowOfAnItemThatIsNoBoxOpensNothing) {
  OpenItemMail(R"([{"ItemType":3,"ItemCount":2}])");
  Press("UI Root/" + kRewardMailRow + "/RewardButton");
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::MailReward));
}

TEST_F(MailRewardListTest, TheHelpFollowsTheRewardGroup) {
  auto* p = ui_->MakePopup<social::MailRewardPopup>(ui::PopupType::MailReward);
  ASSERT_NE(p, nullptr);
  Frames(1);
  const struct {
    CommonRewardTypeGroup group;
    const char* help;
  } cases[] = {{CommonRewardTypeGroup::CRTG_FixReward, "All of these items:"},
               {CommonRewardTypeGroup::CRTG_FixedRandomReward, "Some of these items, at random:"},
               {CommonRewardTypeGroup::CRTG_RandomReward, "One of these items, at random:"},
               // Another group keeps what the label said before.
               {CommonRewardTypeGroup::CRTG_None, "One of these items, at random:"}};
  for (const auto& c : cases) {
    p->SetInfo(c.group, 901, 10200);
    EXPECT_EQ(p->helpLabel->Text(), c.help) << static_cast<int>(c.group);
  }
}

}  // namespace
