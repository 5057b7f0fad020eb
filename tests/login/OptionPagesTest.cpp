/*
 * Drives the option pages (settings rows, push groups, community links, gift codes, terms and
 * languages) through their widgets and checks what they show, store and send. A test opens a
 * popup, runs a frame, works a toggle or button, then inspects the request that the fake net
 * recorded and feeds it a reply by index. State lives in process-wide places: the data tables,
 * GameData and the device store. The fixtures therefore swap table rows in during setup and put
 * the shipped ones back at teardown. Replies have to be given by hand, so the state before and
 * after the server's answer can be compared.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "OptionUITest.h"
#include "core/ApplicationData.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "login/OptionCommunity.h"
#include "login/OptionPages.h"
#include "platform/AndroidServices.h"
#include "protocol/DataLoadCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/device/LocalSave.h"
#include "rules/text/TextCheck.h"
#include "support/RoutineFakes.h"
#include "tables/groups/GameConfigTable.h"
#include "tables/groups/Push_DataTable.h"
#include "text/ArabicFixer.h"
#include "ui/UIText.h"

namespace login {
namespace {

namespace pc = packet_client2continent;
using nDataTables::LocalSaveKey;
using nDataTables::SystemLanguageType;
using ui::PopupType;

// Guards the two tables that the pages sort in place and the tests refill. Without the copies,
// rows cleared or reordered in one test would reach the next.
class OptionPagesTest : public testing::OptionUITest {
 protected:
  // The base setup comes first because it installs the hub and the fakes. A new town holder then
  // keeps flags such as checkShowArtifact from carrying over between tests.
  void SetUp() override {
    OptionUITest::SetUp();
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
    savedLanguages_ = datatables::GameConfigTable()->SupportLanguage;
    savedPush_ = datatables::Push_DataTable()->Push_Display;
  }
  // Restoring here rather than at the end of a test body also covers a test that an ASSERT ends
  // early, since gtest still runs TearDown.
  void TearDown() override {
    datatables::GameConfigTable()->SupportLanguage = savedLanguages_;
    datatables::Push_DataTable()->Push_Display = savedPush_;
    OptionUITest::TearDown();
  }
  test::FakeHubNet& net() { return svc_->net; }

  std::vector<nDataTables::cSupportLanguage> savedLanguages_;
  std::vector<nDataTables::cPush_Display> savedPush_;
};

// Follows a slider and two toggles from the widget to the device store. BGM_Mute is the inverted
// one: the row shows sound on, while the store holds muted.
TEST_F(OptionPagesTest, SettingRowsStoreWhatTheyShow) {
  auto* page = ui_->MakePopup<OptionInGameUI>(PopupType::OptionInGame);
  auto* volume = page->AddRow(OptionItemType::BGM_Volume);
  auto* mute = page->AddRow(OptionItemType::BGM_Mute);
  auto* color = page->AddRow(OptionItemType::ColorCorrection);
  Frames(1);
  EXPECT_FLOAT_EQ(volume->ratioValue, 1.0f);  // first-read default
  EXPECT_EQ(volume->lbProgress->Text(), "100%");
  EXPECT_TRUE(mute->isOn);

  // 0.333 is stored as it stands; the label alone is cut to a whole percent, giving 33%.
  volume->progressBar->SetValue(0.333f);
  float stored = 0;
  rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_VolumeBGM, stored);
  EXPECT_FLOAT_EQ(stored, 0.333f);
  EXPECT_EQ(volume->lbProgress->Text(), "33%");

  mute->toggle->SetValue(false);
  // Starting at -1 makes a load that writes nothing fail the check, as neither 0 nor 1 would be
  // found.
  int32_t muted = -1;
  rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_MuteBGM, muted);
  EXPECT_EQ(muted, 1);
  mute->toggle->SetValue(true);
  rules::GameUtils::LoadDeviceOption(LocalSaveKey::LSK_MuteBGM, muted);
  EXPECT_EQ(muted, 0);

  // Colour correction is kept twice, in the town info for the running game and under a device key,
  // and the toggle has to update both.
  color->toggle->SetValue(true);
  EXPECT_TRUE(core::GameData::MyTownInfo->checkCorrectionColor);
  EXPECT_TRUE(rules::GameUtils::HasKey(LocalSaveKey::LSK_CorrectionColor));
}

// Counts the notifications so that a test can tell none, one and a repeated one apart.
struct VisibilityHeard : core::GameNotification {
  int heard = 0;
  void OnSetLordOptionDataForGreatmanArtifact() override { ++heard; }
};

TEST_F(OptionPagesTest, VisibilityChangesOnlyWithTheReply) {
  VisibilityHeard observer;
  routine::Hub<routine::HubCore>()->GameNotificationList.Attach(observer);
  auto* page = ui_->MakePopup<OptionInGameUI>(PopupType::OptionInGame);
  auto* artifact = page->AddRow(OptionItemType::ArtifactVisible);
  Frames(1);
  // The click does no more than send a request. The flag and the observers wait for the reply, so
  // a refused change would have nothing to undo.
  artifact->toggle->SetValue(true);
  auto req = net().Request<pc::ReqSetLordOptionData_data>(0);
  ASSERT_NE(req, nullptr);
  // The option value travels as text, hence the string "true" and not a bool.
  EXPECT_EQ(*req->OptionData, "true");
  EXPECT_FALSE(core::GameData::MyTownInfo->checkShowArtifact);
  EXPECT_EQ(observer.heard, 0);
  net().Reply(0, std::make_shared<pc::RspSetLordOptionData_data>());
  EXPECT_TRUE(core::GameData::MyTownInfo->checkShowArtifact);
  // The page calls the hub's request, so the screens that show the flag hear of it.
  EXPECT_EQ(observer.heard, 1);
  routine::Hub<routine::HubCore>()->GameNotificationList.Detach(observer);
}

// Push groups missing from the server's list count as on, and a click sends the clicked group
// alone instead of the whole list.
TEST_F(OptionPagesTest, PushRowsStartOnAndSendOneGroupPerClick) {
  auto& rows = datatables::Push_DataTable()->Push_Display;
  rows.clear();
  // The rows go in against their index order: index 2 with type 5, then index 1 with type 2. After
  // sorting, type 2 has to come first.
  for (auto [idx, type] : {std::pair{2, 5}, {1, 2}}) {
    nDataTables::cPush_Display r{};
    r.PushGroupIDX = idx;
    r.PushGroupType = static_cast<nDataTables::PushGroupType>(type);
    rows.push_back(r);
  }
  // A server group the table lacks is neither shown nor sent.
  core::GameData::pushConfigInfo = std::make_shared<pc::RspGetLordPushConfigGroup_data>();
  core::GameData::pushConfigInfo->PushConfigGroupList = std::vector<pc::PushConfigGroupInfo>{};
  // Type 9 has no table row, so it must not add a third option, and its off state must not spill
  // over to types 2 and 5.
  pc::PushConfigGroupInfo off;
  off.Type = 9;
  off.IsActive = false;
  core::GameData::pushConfigInfo->PushConfigGroupList->push_back(off);

  auto* page = ui_->MakePopup<OptionPushUI>(PopupType::OptionPush);
  Frames(1);
  ASSERT_EQ(page->options.size(), 2u);
  EXPECT_EQ(page->options[0]->pushType, 2);  // table order by index
  EXPECT_EQ(rows[0].PushGroupIDX, 1);        // and the shared list is left in that order
  EXPECT_TRUE(page->options[0]->isOn);
  EXPECT_TRUE(page->options[1]->isOn);

  widgets::ScreenDriver screen(*engine_);
  // The row object is named after its push type, so Grid/5 is the group of type 5 whatever its
  // place in the list.
  const std::string row = "UI Root/OptionPushPopup(Clone)/Grid/5/Button";
  ASSERT_TRUE(screen.Tap(row));
  ASSERT_TRUE(screen.Tap(row));
  ASSERT_EQ(net().sent.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const auto& list = *net().Request<pc::ReqSetLordPushConfigGroup_data>(i)->PushConfigGroupList;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Type, 5);
    // The row starts on, so the first tap (i = 0) sends false and the second (i = 1) sends true.
    EXPECT_EQ(list[0].IsActive, i == 1);
  }
}

// Rows that match the country win. The default word is tried when there are none, and if that
// matches nothing either, the result is empty.
TEST_F(OptionPagesTest, CommunityRowsFollowTheCountryThenTheDefaultWord) {
  std::vector<nDataTables::cWebSiteLink_Community> table(5);
  const char* codes[] = {"KR", "US", "KR", "ALL", "KR"};
  for (int i = 0; i < 5; ++i) {
    table[i].IPCode = codes[i];
    table[i].URL_Title = "https://c/" + std::to_string(i);
  }
  struct Case {
    std::string country, word;
    std::vector<int> rows;
  };
  // KR takes rows 0, 2 and 4 and leaves out the ALL row. FR has no row of its own and falls back
  // to row 3. With the word XX there is nothing to fall back to.
  for (const Case& c :
       {Case{"KR", "ALL", {0, 2, 4}}, Case{"FR", "ALL", {3}}, Case{"FR", "XX", {}}}) {
    std::vector<int> got;
    // SelectRows returns pointers into the table passed in, so subtracting its start gives the row
    // index. The table must outlive the result.
    for (const auto* r : OptionCommunityUI::SelectRows(table, c.country, c.word))
      got.push_back(static_cast<int>(r - table.data()));
    EXPECT_EQ(got, c.rows) << c.country << " " << c.word;
  }
}

TEST_F(OptionPagesTest, GiftCodePageClosesOnARedeemedCodeAndSendsNoEmptyCode) {
  // The gift code page is opened between two other popups, which lets the end of the test show
  // that a redeemed code closes that page and not the one opened after it.
  ui_->MakePopup(PopupType::OptionMain);
  auto* page = ui_->MakePopup<OptionGiftCodeUI>(PopupType::OptionGiftCode);
  ui_->MakePopup(PopupType::OptionInGame);
  Frames(1);
  platform::LocalAndroidServices device;
  device.SetClipboardText("GIFT-42");
  // clipboardText is a static hook and the lambda holds the local device by reference. It is set
  // back to null once the pasting is done, before the device goes out of scope.
  OptionGiftCodeUI::clipboardText = [&device] { return device.GetClipboardText(); };
  page->input->SetValue("abc");
  page->OnPaste();
  EXPECT_EQ(page->input->Value(), "GIFT-42");
  device.SetClipboardText("");
  page->OnPaste();  // an empty clipboard empties the input
  EXPECT_EQ(page->input->Value(), "");
  OptionGiftCodeUI::clipboardText = nullptr;
  // The second paste left the input empty, so this press ends in the notice and not in a redeemed
  // code.
  page->OnUse();
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OptionSetting:30013");

  // Stands in for a successful redemption: the page reacts to the hub's notification, so no
  // request or reply is needed here.
  routine::Hub<routine::HubCore>()->Notify([](core::GameNotification& v) { v.OnUseCoupon(); });
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::OptionGiftCode));
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::OptionInGame));
}

// A gift code and a typed account id are bounded before anything is sent: empty, too long (in
// UTF-8 bytes) or, for an id, holding a space or a control character, each refused with why.
TEST_F(OptionPagesTest, GiftCodesAndAccountIdsAreBoundedWithAReason) {
  // Texts set here are formatted with their arguments. One that is not set shows as its group and
  // number, which is why an empty code is expected as String_UI_OptionSetting:30013.
  svc_->localization.texts[{"String_UI_OptionSetting", 30038}] = "code: at most {0}";
  svc_->localization.texts[{"String_UI_Login", 30}] = "id: enter one";
  svc_->localization.texts[{"String_UI_Login", 31}] = "id: at most {0}";
  const std::string at64(64, 'A');
  // An empty optional means the text is accepted. The two columns differ on purpose: "GIFT & 42"
  // passes as a code but not as an account id, because of its spaces. The limit is inclusive, so
  // 64 bytes pass and 65 do not.
  const struct {
    std::string text;
    std::optional<std::string> coupon, account;
  } cases[] = {
      {"", "String_UI_OptionSetting:30013", "id: enter one"},
      {"GIFT & 42", std::nullopt, "id: at most 64"},  // a code's spaces are the server's
      {at64, std::nullopt, std::nullopt},
      {at64 + "A", "code: at most 64", "id: at most 64"},
      {std::string(300, 'x'), "code: at most 64", "id: at most 64"},
      {"guest\t", std::nullopt, "id: at most 64"},
      {"\xED\x95\x9C", std::nullopt, std::nullopt},  // one Hangul syllable, three bytes
      {std::string(62, 'x') + "\xED\x95\x9C", "code: at most 64", "id: at most 64"},  // 65 bytes
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rules::GameUtils::CouponRefusal(c.text), c.coupon);
    EXPECT_EQ(rules::GameUtils::AccountIdRefusal(c.text), c.account);
  }
  auto* page = ui_->MakePopup<OptionGiftCodeUI>(PopupType::OptionGiftCode);
  Frames(1);
  // The page has to apply the same rule as CouponRefusal and show its reason as the notice.
  page->input->SetValue(std::string(300, 'x'));
  page->OnUse();
  EXPECT_EQ(svc_->popups.Last(), "notify:code: at most 64");
}

// The terms and the privacy policy open in the browser; a language without their address shows
// them in the game instead.
TEST_F(OptionPagesTest, TermsWithoutAWebAddressOpenInTheGame) {
  // links refers to the live table, so assigning to it changes what the page reads; the copy puts
  // the rows back at the end.
  auto& links = datatables::LanguageTable()->WebSiteLink_LanguageMapping;
  const auto saved = links;
  // US has both addresses and FR has neither, so the language alone decides between the browser
  // and the in-game page.
  links = {{.SystemLanguageType = SystemLanguageType::SLT_US,
            .URL_Terms_Service_Brassel = "https://example.com/terms",
            .URL_Terms_PersonalInfomation_Brassel = "https://example.com/privacy"},
           {.SystemLanguageType = SystemLanguageType::SLT_FR}};
  auto* main = ui_->MakePopup<OptionMainUI>(PopupType::OptionMain);
  core::ApplicationData::SetGameLanguage("SLT_US");
  main->OnClickTermsBtn();
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::OptionTerms));

  core::ApplicationData::SetGameLanguage("SLT_FR");
  // Pairs a click handler with the number of the body text it should show: 1 for the terms, 3 for
  // the privacy policy.
  for (auto [click, body] : {std::pair{&OptionMainUI::OnClickTermsBtn, 1},
                             {&OptionMainUI::OnClickPrivateInfoPlociyBtn, 3}}) {
    (main->*click)();
    auto* page = ui_->GetPopupObj<OptionTermsUI>(PopupType::OptionTerms);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->textList->paragraphs().size(), 1u);
    EXPECT_EQ(page->textList->paragraphs()[0]->text,
              ui::LocalText("String_UI_OptionSetting", body));
    // Closes the page before the next click, so the second round cannot find the one left by the
    // first.
    page->OnClickBackButton();
  }
  links = saved;
}

// Replaces the language sheet with three rows out of order: FR second, US first and DE third but
// inactive. The inherited teardown brings the shipped sheet back.
class OptionLanguageTest : public OptionPagesTest {
 protected:
  void SetUp() override {
    OptionPagesTest::SetUp();
    datatables::GameConfigTable()->SupportLanguage.clear();
    for (auto [order, lang, active] : {std::tuple{2, SystemLanguageType::SLT_FR, 1},
                                       {1, SystemLanguageType::SLT_US, 1},
                                       {3, SystemLanguageType::SLT_DE, 0}})
      AddRow(order, lang, active);
  }
  static void AddRow(int order, SystemLanguageType lang, int active) {
    nDataTables::cSupportLanguage r{};
    r.LanguageOrder = order;
    r.SystemLanguageType = lang;
    r.LanguageActive = active;
    datatables::GameConfigTable()->SupportLanguage.push_back(r);
  }
  // The language is set before the popup is made, because the page takes its current row from it
  // on opening.
  OptionLanguageUI* Open(const std::string& language) {
    core::ApplicationData::SetGameLanguage(language);
    auto* page = ui_->MakePopup<OptionLanguageUI>(PopupType::OptionLanguage);
    Frames(1);
    return page;
  }
};

// DE is current but has active 0, so two rows are listed and the US row is turned on in its place.
TEST_F(OptionLanguageTest, AnInactiveLanguageShowsEnglishWhichNeedsNoConfirmation) {
  auto* page = Open("SLT_DE");
  ASSERT_EQ(page->items.size(), 2u);
  EXPECT_EQ(page->items[0]->languageType, SystemLanguageType::SLT_US);
  // The sheet itself now reads in LanguageOrder for every later reader.
  const auto& sheet = datatables::GameConfigTable()->SupportLanguage;
  EXPECT_EQ(sheet[0].LanguageOrder, 1);
  EXPECT_EQ(sheet[2].LanguageOrder, 3);
  EXPECT_TRUE(page->items[0]->toggle->Value());
  // Choosing the row that already counts as current passes validation at once, with no question
  // and no request.
  EXPECT_TRUE(page->items[0]->OnToggleValidate(true));
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::OK));
  EXPECT_TRUE(net().sent.empty());
}

// A row neither active (1) nor inactive (0) is not listed, yet as the current language it keeps
// its place: no row turns on in its stead.
TEST_F(OptionLanguageTest, AnUnlistedLanguageOtherThanInactiveIsNotReplacedByEnglish) {
  AddRow(4, SystemLanguageType::SLT_JP, 2);
  auto* page = Open("SLT_JP");
  ASSERT_EQ(page->items.size(), 2u);
  for (auto* item : page->items) {
    EXPECT_NE(item->languageType, SystemLanguageType::SLT_JP);
    EXPECT_FALSE(item->toggle->Value()) << base::EnumName(item->languageType);
  }
  EXPECT_EQ(page->curLangType, SystemLanguageType::SLT_JP);
}

TEST_F(OptionLanguageTest, ChoosingAsksThenRestartsOnlyWhenTheServerTookIt) {
  auto* page = Open("SLT_US");
  auto* fr = page->items[1];
  // Validation refuses the change and asks first, so FR stays off and US stays on until the server
  // has agreed.
  fr->toggle->SetValue(true);
  EXPECT_FALSE(fr->toggle->Value());
  EXPECT_TRUE(page->items[0]->toggle->Value());
  ASSERT_TRUE(ui_->IsOpenPopup(PopupType::OK));
  EXPECT_TRUE(net().sent.empty());

  // A failed save: no restart, and the login background stays as it was.
  ui_->GetPopupObj<ui::OKPopup>(PopupType::OK)->OnClickOKButton();
  auto req = net().Request<pc::ReqSetLordOptionData_data>(0);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(*req->OptionData, "SLT_FR");
  auto failed = std::make_shared<pc::RspSetLordOptionData_data>();
  failed->Error = nDataTables::ErrorCode::EC_Apifail;
  net().Reply(0, failed);
  EXPECT_EQ(core::ApplicationData::GameLanguage(), "SLT_US");
  EXPECT_FALSE(rules::GameUtils::HasKey(LocalSaveKey::LSK_LoginBG));

  // The failed attempt left the page usable: the same choice asks again, and its request is the
  // second one recorded, hence index 1.
  fr->toggle->SetValue(true);
  ui_->GetPopupObj<ui::OKPopup>(PopupType::OK)->OnClickOKButton();
  net().Reply(1, std::make_shared<pc::RspSetLordOptionData_data>());
  EXPECT_EQ(core::ApplicationData::GameLanguage(), "SLT_FR");
  std::string bg;
  rules::GameUtils::LoadLocalData(LocalSaveKey::LSK_LoginBG, bg);
  EXPECT_EQ(bg, "SLT_FR");
  // The page closes as part of the restart, which needs more than the reply itself to run through.
  Settle();
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::OptionLanguage));
}

// The name in the Arabic row is passed through ArabicFixer while the game runs in another
// language, and shown as stored when the game itself is in Arabic.
TEST_F(OptionLanguageTest, TheArabicRowIsShapedUnlessTheGameIsInArabic) {
  AddRow(4, SystemLanguageType::SLT_AR, 1);
  const std::string name = "\u0627\u0644\u0639\u0631\u0628\u064a\u0629";
  svc_->localization.texts[{"String_UI_Language", static_cast<int>(SystemLanguageType::SLT_AR)}] =
      name;
  const std::string shaped = text::ArabicFixer::Fix(name, true, false);
  // If shaping changed nothing, both passes below would expect the same text and prove nothing.
  ASSERT_NE(shaped, name);
  for (auto [language, shown] : {std::pair{"SLT_US", shaped}, {"SLT_AR", name}}) {
    auto* page = Open(language);
    // US, FR and AR are listed; DE is inactive, so AR with order 4 lands at index 2.
    ASSERT_EQ(page->items.size(), 3u);
    EXPECT_EQ(page->items[2]->lbLanguageName->Text(), shown) << language;
    ui_->CloseAllPopup();
    Frames(1);
  }
}

}  // namespace
}  // namespace login
