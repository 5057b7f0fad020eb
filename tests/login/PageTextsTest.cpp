// Every option, profile and other-lord page opened over the shipped texts shows no text by its
// key, in the first two languages the game offers (their templates' fixed labels are checked by
// the options run of the client, tests/app).
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "OptionUITest.h"
#include "support/ShippedData.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "login/OtherLordInfo.h"
#include "protocol/LoginCommands.h"

namespace login {
namespace {

namespace pc = packet_client2continent;
using ui::PopupType;

class PageTextsTest : public testing::OptionUITest {
 protected:
  void SetUp() override {
    OptionUITest::SetUp();
    LogInAs("me");
  }
  // The lines of the dump that show a text by its sheet and key.
  std::string KeyTexts() {
    static const std::regex key(R"(String_[A-Za-z_]+ ?: ?-?\d+)");
    std::istringstream in(Dump());
    std::string out;
    for (std::string line; std::getline(in, line);)
      if (std::regex_search(line, key)) out += line + "\n";
    return out;
  }
};

TEST_F(PageTextsTest, NoPageShowsATextByItsKey) {
  for (const char* language : {"SLT_US", "SLT_KR"}) {
    test::ShippedData shipped(language);
    const PopupType pages[] = {PopupType::OptionMain,
                               PopupType::OptionInGame,
                               PopupType::OptionLanguage,
                               PopupType::OptionPush,
                               PopupType::OptionAccount,
                               PopupType::OptionCommunity,
                               PopupType::OptionGiftCode,
                               PopupType::BlockUser,
                               PopupType::SelectLord,
                               PopupType::ProfileImageChange,
                               PopupType::ProfileImageCantChange};
    for (PopupType type : pages) {
      ui_->MakePopup(type);
      Frames(2);
      EXPECT_EQ(KeyTexts(), "") << language << " " << base::EnumName(type);
      ui_->CloseAllPopup();
      Frames(1);
    }
    auto lord = std::make_shared<pc::NeighborLordInfo>();
    lord->Nickname = "Brenna";
    lord->MainGreatManType = 1;
    lord->TownLevel = 4;
    lord->ActiveMedalInfo = std::make_shared<pc::ActiveMedalInfo>();
    lord->ActiveMedalInfo->MedalType = 1;
    lord->ActiveMedalInfo->Grade = 3;
    lord->IsShowGreatman = true;
    auto* info = ui_->MakePopup<OtherLordInfoPopup>(PopupType::OtherLordInfo);
    info->SetInfo(lord, "lord-friend-1");
    info->OnDetail();
    info->OnGreatmanInfo();
    Frames(2);
    EXPECT_EQ(KeyTexts(), "") << language << " other lord";
    ui_->CloseAllPopup();
    Frames(1);
  }
}

}  // namespace
}  // namespace login
