// The second sample lord fetched from the local continent server (her profile from her own
// records) and shown in the other lord's popups, through the UI manager.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "login/LordRelations.h"
#include "login/OptionPages.h"
#include "login/OtherLordInfo.h"
#include "net/NetFixture.h"
#include "routine/HubCore.h"
#include "support/ShippedData.h"
#include "ui/UIManager.h"
#include "widgets/Widget.h"

namespace {

class OtherLordInfoServerTest : public nettest::NetFixture {
 protected:
  void TearDown() override {
    NetFixture::TearDown();
    routine::HubCore::UninstallServices();
  }
};

TEST_F(OtherLordInfoServerTest, TheSecondSampleLordShowsItsRateAndMedal) {
  test::ShippedData shipped;
  const auto fixture = test::SourceDir() / "devserver/fixtures/sample_lord.json";
  ASSERT_EQ(continent_.LoadFixtureFile(fixture.string()), "");
  // Brenna is a lord of the server: her profile is read from her own records.
  ASSERT_EQ(continent_.AddLord({"sample", "lord-sample-1", {"sample"}, {}}), "");
  ASSERT_EQ(continent_.AddLord(
                {"brenna",
                 "lord-friend-1",
                 {"brenna"},
                 {(test::SourceDir() / "devserver/fixtures/sample_lord_brenna.json").string()}}),
            "");
  LoginChain();
  routine::HubCore::InstallServices();
  auto* root = engine_->CreateObject("UI Root");
  root->AddComponent<widgets::UIRoot>();
  auto* ui = ui::UIManager::instance();
  ui->SetUIRoot(root);
  login::RegisterOptionPopups();

  login::OpenLordPopup("lord-friend-1");
  ASSERT_TRUE(PumpUntil([&] { return ui->IsOpenPopup(ui::PopupType::OtherLordInfo); }))
      << logs_.All();
  auto* info = ui->GetPopupObj<login::OtherLordInfoPopup>(ui::PopupType::OtherLordInfo);
  ASSERT_TRUE(info->neighborLordInfo);
  EXPECT_EQ(info->neighborLordInfo->Nickname, "Brenna");
  info->detailButton->Click();
  auto* detail =
      ui->GetPopupObj<login::OtherLordDetailInfoPopup>(ui::PopupType::OtherLordDetailInfo);
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->GetItemValue(nDataTables::LordDetailGroupData::LDGD_WinningRate), "75%");
  EXPECT_TRUE(detail->starHaveNumSprite->GetObject().ActiveSelf());
  EXPECT_EQ(detail->starNumLabel->Text(), "7");
  EXPECT_EQ(detail->medalInfoLabel->Text(), "Farmer: Food production +14%");
  EXPECT_EQ(detail->lvAndNicknameLabel->Text(), "Lv.12 Brenna");
}

}  // namespace
