/*
 * Checks the account pages of the options: linking and unlinking sign-in accounts, switching
 * account, starting a new one and deleting the current one. A fake SDK supplies the linked
 * accounts and logs the calls made to it, so the tests press buttons, confirm the dialogs and
 * count calls. SDK answers and page redraws need frames to pass, which is why Frames follows most
 * actions. The fixture also replaces the withdrawal words in the shared language table and puts
 * them back afterwards.
 */
#include <gtest/gtest.h>

#include "OptionUITest.h"
#include "core/ApplicationData.h"
#include "core/CashPackageHolders.h"
#include "core/GameData.h"
#include "login/OptionAccount.h"
#include "protocol/LoginServerRecords.h"
#include "routine/HubAccess.h"
#include "routine/session/HubSdk.h"
#include "rules/package/RepresentativePackage.h"
#include "support/RoutineFakes.h"
#include "tables/groups/LanguageTable.h"

namespace login {
namespace {

using platform::SdkLinkingType;
using platform::SdkOperation;
using platform::SdkOutcome;
using ui::PopupType;

class OptionAccountTest : public testing::OptionUITest {
 protected:
  void SetUp() override {
    OptionUITest::SetUp();
    // Initialises the SDK through the hub before a test opens any account page.
    routine::Hub<routine::HubSdk>()->ReqSDK_Init();
    auto login = std::make_shared<packet_client2login::RspLoginByExtAuthkey>();
    login->ContinentConn = std::make_shared<packet_client2login::ContinentConn>();
    // The deletion test expects this number back as the continent to return to.
    login->ContinentConn->ContinentNumber = 7;
    core::GameData::rspLoginByExtAuthkey = login;
    // A reference into the shared table, so the assignment below changes it for every reader; the
    // copy in savedWords_ is what TearDown restores.
    auto& words = datatables::LanguageTable()->Withdrawal_InputWord;
    savedWords_ = words;
    nDataTables::cWithdrawal_InputWord w;
    w.SystemLanguageType = nDataTables::SystemLanguageType::SLT_US;
    w.WithdrawalInputWord = "Delete";
    words = {w};
    // Must match the language of the row above, or the deletion page would not find "Delete" as
    // its word.
    core::ApplicationData::SetGameLanguage("SLT_US");
  }
  void TearDown() override {
    // Restored before the base class tears down, so later tests see the table's own words.
    datatables::LanguageTable()->Withdrawal_InputWord = savedWords_;
    OptionUITest::TearDown();
  }
  // Presses OK on every confirmation in turn; returns how many there were.
  int ConfirmAll() {
    int n = 0;
    // Looks the dialog up afresh each time, since confirming one may open the next; the frame in
    // between lets that happen.
    while (auto* ok = ui_->GetPopupObj<ui::OKPopup>(PopupType::OKCancel)) {
      ok->OnClickOKButton();
      Frames(1);
      // Gives up after six dialogs, so a confirmation that keeps coming back yields a wrong count
      // rather than an endless loop.
      if (++n > 5) break;
    }
    return n;
  }
  // Counts the logged SDK calls of that name. The tests never clear the log, so counts add up over
  // a whole test.
  int Calls(const std::string& method) const {
    int n = 0;
    for (const auto& c : svc_->sdk.Calls()) n += c.method == method;
    return n;
  }

  std::vector<nDataTables::cWithdrawal_InputWord> savedWords_;
};

TEST_F(OptionAccountTest, AGuestIsAskedTwiceALinkedAccountOnce) {
  struct Case {
    std::vector<SdkLinkingType> links;
    int confirmations;
  };
  // An empty link list stands for a guest, who is asked twice; a single link brings it down to one
  // question.
  for (const Case& c : {Case{{}, 2}, Case{{SdkLinkingType::Google}, 1}}) {
    svc_->sdk.SetLinkedAccounts(c.links);
    auto* change = ui_->MakePopup<OptionAccountChangeUI>(PopupType::OptionAccountChange);
    Frames(1);
    ASSERT_EQ(change->items.size(), 2u);
    change->items[1]->OnClickChangeBtn();  // Facebook
    EXPECT_EQ(ConfirmAll(), c.confirmations);
    EXPECT_FALSE(core::GameData::SDKLogined);
    ui_->CloseAllPopup();
  }
  // One logout for each of the two cases, so neither case ended without reaching the SDK.
  EXPECT_EQ(Calls("Logout"), 2);
}

// Each row offers the one button of its state, and the change and delete buttons lead on.
TEST_F(OptionAccountTest, EachRowOffersOneButtonAndThePageButtonsLeadOn) {
  svc_->sdk.SetLinkedAccounts({SdkLinkingType::Google});
  auto* page = ui_->MakePopup<OptionAccountUI>(PopupType::OptionAccount);
  Frames(1);
  ASSERT_EQ(page->bindItems.size(), 2u);
  auto* google = page->bindItems[0];
  // Google is linked and so offers unlinking only; the other row, not linked, offers linking.
  EXPECT_TRUE(google->unbindButton->GetObject().ActiveInHierarchy());
  EXPECT_FALSE(google->bindButton->GetObject().ActiveInHierarchy());
  EXPECT_TRUE(page->bindItems[1]->bindButton->GetObject().ActiveInHierarchy());

  page->changeButton->Click();
  Frames(1);
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::OptionAccountChange));
  page->deleteButton->Click();  // linked: asked first
  Frames(1);
  EXPECT_TRUE(ui_->GetPopupObj<ui::OKPopup>(PopupType::OKCancel));
}

TEST_F(OptionAccountTest, TheLastLinkCannotBeRemoved) {
  svc_->sdk.SetLinkedAccounts({SdkLinkingType::Google});
  auto* page = ui_->MakePopup<OptionAccountUI>(PopupType::OptionAccount);
  Frames(1);
  ASSERT_EQ(page->bindItems.size(), 2u);
  EXPECT_TRUE(page->bindItems[0]->objBind->ActiveSelf());
  EXPECT_FALSE(page->bindItems[1]->objBind->ActiveSelf());
  page->bindItems[0]->OnClickUnBindButton();
  // With one link left the click is refused with a notice, and the request never reaches the SDK.
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OptionSetting:100073");
  EXPECT_EQ(Calls("DeleteLinking"), 0);

  // Linking Facebook from the linking page redraws the account page's row too.
  auto* linkage = ui_->MakePopup<OptionAccountLinkageUI>(PopupType::OptionAccountLinkage);
  Frames(1);
  EXPECT_EQ(linkage->lbExplain->Text(), "String_UI_OptionSetting:100077");
  // The fake reports both links before the button is pressed, so the list read after linking
  // already contains Facebook.
  svc_->sdk.SetLinkedAccounts({SdkLinkingType::Google, SdkLinkingType::Facebook});
  Frames(1);
  linkage->items[1]->OnClickBindButton();
  // Both pages are open at once, and the rows of each must follow the one link action.
  Frames(2);
  EXPECT_TRUE(page->bindItems[1]->objBind->ActiveSelf());
  EXPECT_TRUE(linkage->items[1]->objBind->ActiveSelf());
  page->bindItems[0]->OnClickUnBindButton();
  // The same click that was refused above now goes through, because a second link remains.
  EXPECT_EQ(Calls("DeleteLinking"), 1);
}

TEST_F(OptionAccountTest, DeletionNeedsTheExactWordAndLeadsToAGuestLoginOnTheOldContinent) {
  svc_->sdk.SetLinkedAccounts({});
  auto* account = ui_->MakePopup<OptionAccountUI>(PopupType::OptionAccount);
  Frames(1);
  account->OnClickDestroyAccount();  // a guest has nothing to delete
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OptionSetting:100105");
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::OKCancel));

  // The page stays open while the link is added, and the next click takes the other path: the
  // links are looked up at the click, not kept from when the page opened.
  svc_->sdk.SetLinkedAccounts({SdkLinkingType::Google});
  account->OnClickDestroyAccount();
  EXPECT_EQ(ConfirmAll(), 1);
  auto* del = ui_->GetPopupObj<OptionDeleteAccountUI>(PopupType::OptionDeleteAccount);
  ASSERT_NE(del, nullptr);
  Frames(1);
  // One variant each for wrong case, a missing letter and a trailing space: the comparison is
  // exact and the input is not trimmed.
  for (const char* typed : {"delete", "Delet", "Delete "}) {
    del->ConfirmInput->SetValue(typed);
    EXPECT_FALSE(del->bCheckSpell) << typed;
    EXPECT_EQ(del->CheckSprite->SpriteName(), "icon_no") << typed;
  }
  // Pressing confirm with a wrong word is possible but must not reach the SDK; "Delete " is still
  // in the field here.
  del->OnClickConfirmBtn();
  EXPECT_EQ(Calls("DeleteMember"), 0);
  del->ConfirmInput->SetValue("Delete");
  EXPECT_TRUE(del->bCheckSpell);
  EXPECT_EQ(del->CheckSprite->SpriteName(), "icon_ok");
  del->OnClickConfirmBtn();
  Frames(2);
  EXPECT_EQ(Calls("DeleteMember"), 1);
  EXPECT_EQ(svc_->store.GetInt("LSK_LastSDKLoginType"), 0);
  // The continent of the ended login, 7 from SetUp, is carried over to the next one.
  EXPECT_EQ(core::GameData::DemandContinentNum, 7);
  // The account page did not start this deletion and does not act on it.
  EXPECT_EQ(Calls("Login"), 0);
}

TEST_F(OptionAccountTest, AnEndedNewAccountSequenceIgnoresLaterSignIns) {
  svc_->sdk.SetLinkedAccounts({SdkLinkingType::Google});
  auto* account = ui_->MakePopup<OptionAccountUI>(PopupType::OptionAccount);
  Frames(1);
  // Scripted before the click, so that the deletion at the end of the sequence is refused.
  svc_->sdk.Script(SdkOperation::DeleteMember, SdkOutcome::Fail({1, "no"}));
  account->OnClickNewAccountBtn();
  EXPECT_EQ(ConfirmAll(), 1);
  Frames(6);  // logout, guest login, member deletion (refused)
  EXPECT_EQ(Calls("Login"), 1);
  EXPECT_EQ(Calls("DeleteMember"), 1);
  // A refused deletion ends the sequence as well, so the page no longer counts itself as the one
  // that asked.
  EXPECT_FALSE(account->thisPopupRequest);

  // A sign-in started elsewhere reaches the page's hook but deletes nothing.
  routine::Hub<routine::HubSdk>()->ReqSDK_Login(platform::SdkLoginType::Google);
  Frames(2);
  // Still the one call from the sequence above; the later sign-in added none.
  EXPECT_EQ(Calls("DeleteMember"), 1);
}

// Each way out of the account leaves the package chosen for the lord behind.
TEST_F(OptionAccountTest, EveryAccountChangeForgetsTheRepresentativePackage) {
  svc_->sdk.SetLinkedAccounts({SdkLinkingType::Google});
  // The lambdas only describe the ways; each runs in the loop below, after a package has been set.
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"new account",
       [&] {
         auto* page = ui_->MakePopup<OptionAccountUI>(PopupType::OptionAccount);
         Frames(1);
         page->OnClickNewAccountBtn();
         ConfirmAll();
       }},
      {"deletion",
       [&] {
         ui_->MakePopup<OptionAccountUI>(PopupType::OptionAccount)->OnClickDestroyAccount();
         ConfirmAll();
         auto* del = ui_->GetPopupObj<OptionDeleteAccountUI>(PopupType::OptionDeleteAccount);
         Frames(1);
         // The deletion page acts on confirm only with the right word, so it is typed first.
         del->ConfirmInput->SetValue("Delete");
         del->OnClickConfirmBtn();
       }},
      {"change",
       [&] {
         auto* change = ui_->MakePopup<OptionAccountChangeUI>(PopupType::OptionAccountChange);
         Frames(1);
         change->items[0]->OnClickChangeBtn();
         ConfirmAll();
       }},
  };
  for (const auto& [name, way] : ways) {
    // A new package for each way, so a null pointer afterwards is the work of this way and not
    // left from the one before.
    core::CashPackageHolders::RepresentativePackage =
        std::make_shared<core::RepresentativePackageDataGroup>();
    way();
    // Enough frames for the longest way, the new account with its logout, guest login and member
    // deletion.
    Frames(8);
    EXPECT_EQ(core::CashPackageHolders::RepresentativePackage, nullptr) << name;
    ui_->CloseAllPopup();
    // Puts the single Google link back, so each way starts from the same linked account.
    svc_->sdk.SetLinkedAccounts({SdkLinkingType::Google});
  }
}

}  // namespace
}  // namespace login
