// The alliance list's paging, recommended alliances and search; founding an alliance with its
// name rules, price and gold; and the information popup's buttons and join refusals.
#include "alliance/AllianceEntryFixture.h"

#include "alliance/AllianceCreatePopup.h"
#include "alliance/AllianceInfoPopup.h"
#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMemberPopup.h"
#include "protocol/ItemShopCommands.h"

namespace alliance_test {
namespace {

using pc::CommandID;

class AllianceListTest : public AllianceEntryTest {
 protected:
  alliance::AllianceListPopup* OpenList(std::vector<pc::AllianceInfo4Join> page) {
    auto* list = ui_->MakePopup<alliance::AllianceListPopup>(ui::PopupType::AllianceList);
    list->SetInfo(std::move(page));
    Frames(2);
    // The benefit popup that comes up over it is tested on its own.
    ui_->ClosePopup(ui::PopupType::AllianceBenefit);
    Frames(1);
    return list;
  }
  int ListRequests() const {
    int n = 0;
    for (auto c : Commands()) n += c == CommandID::AllianceListByPower4Join;
    return n;
  }
  // Draws every row, as scrolling to the end would.
  static void DrawAll(alliance::AllianceListPopup& list) {
    for (int i = 0; i < static_cast<int>(list.CurrentList().size()); ++i)
      list.SetDataCB(nullptr, i);
  }
};

TEST_F(AllianceListTest, PagesAtTwentyAndNotAtNineteen) {
  auto* short_ = OpenList(Page(19));
  DrawAll(*short_);
  EXPECT_EQ(ListRequests(), 0);
  ui_->ClosePopup(ui::PopupType::AllianceList);
  Frames(1);

  auto* full = OpenList(Page(20));
  DrawAll(*full);
  ASSERT_EQ(ListRequests(), 1);
  EXPECT_EQ(LastSent<pc::ReqAllianceListByPower4Join_data>()->Page, 1);
  // One pending page at a time.
  DrawAll(*full);
  EXPECT_EQ(ListRequests(), 1);
  // The next page joins the list; a short one ends it.
  full->OnAllianceListByPower4Join(Page(3, "more-"));
  EXPECT_EQ(full->CurrentList().size(), 23u);
  DrawAll(*full);
  EXPECT_EQ(ListRequests(), 1);
}

// A page whose reply never comes (the common error action took it) stops the list's paging
// however long one waits; a new link, or the popup opened again, asks again.
TEST_F(AllianceListTest, AFailedPageStopsPagingUntilTheListOpensAgain) {
  auto* list = OpenList(Page(20));
  DrawAll(*list);
  ASSERT_EQ(ListRequests(), 1);
  Frames(30 * 60);
  DrawAll(*list);
  EXPECT_EQ(ListRequests(), 1);
  list->OnFinishReconnect();
  DrawAll(*list);
  EXPECT_EQ(ListRequests(), 2);
  ui_->ClosePopup(ui::PopupType::AllianceList);
  Frames(1);
  DrawAll(*OpenList(Page(20)));
  EXPECT_EQ(ListRequests(), 3);
  EXPECT_EQ(LastSent<pc::ReqAllianceListByPower4Join_data>()->Page, 1);
}

// A search changed while the earlier word's page is on its way: the late page is left out, the
// new word's first page is asked at once and its reply still pages the list.
TEST_F(AllianceListTest, AnEarlierWordsLatePageStaysOutOfTheNewSearch) {
  auto* list = OpenList(Page(20));
  engine::Object& o = list->GetObject();
  Type(o, "SearchInput", "Dawn");
  Press(o, "SearchButton");
  Type(o, "SearchInput", "Dusk");
  Press(o, "SearchButton");
  auto asked = LastSent<pc::ReqSearchAllianceNameIniByPower4Join_data>();
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->SearchWord, "Dusk");
  EXPECT_EQ(asked->Page, 0);
  list->OnSearchAllianceNameIniByPower4Join("Dawn", Page(20, "dawn-"));
  EXPECT_TRUE(list->CurrentList().empty());
  EXPECT_TRUE(list->RequestPending());
  list->OnSearchAllianceNameIniByPower4Join("Dusk", Page(20, "dusk-"));
  ASSERT_EQ(list->CurrentList().size(), 20u);
  EXPECT_EQ(list->CurrentList()[0].UUID, "dusk-0");
  EXPECT_FALSE(list->RequestPending());
  DrawAll(*list);
  asked = LastSent<pc::ReqSearchAllianceNameIniByPower4Join_data>();
  EXPECT_EQ(asked->SearchWord, "Dusk");
  EXPECT_EQ(asked->Page, 1);
}

TEST_F(AllianceListTest, ARecommendedAllianceOnThePageIsListedOnceAtItsPlace) {
  auto rec = std::make_shared<pc::RspGetRecommendAllianceInfoList_data>();
  pc::RecommendAllianceInfo4Ranking r;
  r.UUID = "al-7";
  r.Name = "Alliance7";
  r.LeaderNickname = "Recommended leader";
  rec->AllianceList = std::vector<pc::RecommendAllianceInfo4Ranking>{r};
  core::GameData::MyTownInfo->RecommendAllianceInfoList = rec;
  auto* list = ui_->MakePopup<alliance::AllianceListPopup>(ui::PopupType::AllianceList);
  list->SetInfo(Page(10));
  Frames(2);
  const auto& shown = list->CurrentList();
  ASSERT_EQ(shown.size(), 10u);
  EXPECT_EQ(shown[0].UUID, "al-7");
  EXPECT_EQ(shown[0].LeaderNickname, "Recommended leader");
  int sevens = 0;
  for (const auto& a : shown) sevens += a.UUID == "al-7";
  EXPECT_EQ(sevens, 1);
  // The benefit popup comes up once for a lord without an alliance.
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceBenefit));
}

TEST_F(AllianceListTest, SearchKeepsItsOwnListAndBackLeavesItThenCloses) {
  auto* list = OpenList(Page(20));
  engine::Object& o = list->GetObject();
  Type(o, "SearchInput", "Dawn");
  Press(o, "SearchButton");
  ASSERT_TRUE(list->isSearchMode);
  // The emptied search list asks for its first page from its first cell.
  auto search = LastSent<pc::ReqSearchAllianceNameIniByPower4Join_data>();
  ASSERT_NE(search, nullptr);
  EXPECT_EQ(search->SearchWord, "Dawn");
  EXPECT_EQ(search->Page, 0);
  list->OnSearchAllianceNameIniByPower4Join("Dawn", Page(2, "dawn-"));
  EXPECT_EQ(list->CurrentList().size(), 2u);
  EXPECT_TRUE(list->endOfSearchList);
  EXPECT_FALSE(list->endOfAllList);

  // The same text again, and a text too short: the rule's toast, nothing else.
  const auto sent = svc_.net.sent.size();
  Press(o, "SearchButton");
  Type(o, "SearchInput", "Da");
  Press(o, "SearchButton");
  EXPECT_EQ(svc_.net.sent.size(), sent);
  EXPECT_EQ(notices_.shown.size(), 2u);
  EXPECT_EQ(list->sSearchText, "Dawn");
  EXPECT_TRUE(list->isSearchMode);

  list->OnClickBackButton();
  EXPECT_FALSE(list->isSearchMode);
  EXPECT_EQ(list->CurrentList().size(), 20u);
  list->OnClickBackButton();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceList));
}

TEST_F(AllianceListTest, FoundingNeedsCastleLevelFour) {
  Castle(3);
  auto* list = OpenList(Page(1));
  Press(list->GetObject(), "CreateButton");
  EXPECT_EQ(OkText(), Local("String_UI_Alliance", 20015)
                          .replace(Local("String_UI_Alliance", 20015).find("{0}"), 3, "4"));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceCreate));
  PressOk();
  Castle(4);
  Press(list->GetObject(), "CreateButton");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceCreate));
}

// ---- Founding -------------------------------------------------------------------------------

class AllianceCreateTest : public AllianceEntryTest {
 protected:
  alliance::AllianceCreatePopup* OpenCreate() {
    return Open<alliance::AllianceCreatePopup>(ui::PopupType::AllianceCreate);
  }
  static std::string Sprite(engine::Object& o) {
    return o.Find("NameCheck")->GetComponent<widgets::UISprite>()->SpriteName();
  }
};

TEST_F(AllianceCreateTest, NameRulesDecideTheButtonAndTheServerMayStillRefuse) {
  auto* p = OpenCreate();
  engine::Object& o = p->GetObject();
  const std::string wide = "\xea\xb0\x80";  // one three-byte character
  const struct {
    std::string typed, kept;
    bool ok;
  } cases[] = {
      {"Ab", "Ab", false},
      {"Abc", "Abc", true},
      {"Iron Wolves", "Iron Wolves", false},
      {wide + wide + wide + wide + wide + wide + wide, "", true},
      {wide + wide + wide + wide + wide + wide + wide + wide, "", true},
  };
  for (const auto& c : cases) {
    Type(o, "NameInput", c.typed);
    const std::string value = o.Find("NameInput")->GetComponent<widgets::UIInput>()->Value();
    if (!c.kept.empty()) {
      EXPECT_EQ(value, c.kept);
    }
    EXPECT_LE(value.size(), 21u) << c.typed;
    EXPECT_EQ(Sprite(o), c.ok ? "icon_ok" : "icon_no") << c.typed;
    EXPECT_EQ(Enabled(o, "ConsumeButton"), c.ok) << c.typed;
  }
  // The eighth wide character was cut.
  EXPECT_EQ(o.Find("NameInput")->GetComponent<widgets::UIInput>()->Value().size(), 21u);
  EXPECT_EQ(Text(o, "Byte"), "21/21");

  // A taken name disables the button; a free one with a space stays refused.
  p->OnRspCheckAllianceName(false);
  EXPECT_FALSE(Enabled(o, "ConsumeButton"));
  EXPECT_EQ(Text(o, "Rule"), Local("String_UI_Alliance", 40051));
  Type(o, "NameInput", "Iron Wolves");
  p->OnRspCheckAllianceName(true);
  EXPECT_FALSE(Enabled(o, "ConsumeButton"));
  EXPECT_EQ(Text(o, "Rule"),
            "Name of 3 to 21 letters (1 to 7 wide characters), without spaces or symbols.");
}

TEST_F(AllianceCreateTest, PriceShowsOneButtonAndShortGoldOpensTheOffer) {
  Castle(3);  // free in the sample sheet
  auto* free = OpenCreate();
  EXPECT_TRUE(Shown(free->GetObject(), "FreeButton"));
  EXPECT_FALSE(Shown(free->GetObject(), "ConsumeButton"));
  ui_->ClosePopup(ui::PopupType::AllianceCreate);
  Frames(1);

  Castle(10);  // 300 gold coins
  auto* paid = OpenCreate();
  engine::Object& o = paid->GetObject();
  EXPECT_FALSE(Shown(o, "FreeButton"));
  EXPECT_EQ(Text(o, "ConsumeButton/Price"), "300");
  Type(o, "NameInput", "IronWolves");
  Press(o, "ConsumeButton");
  EXPECT_EQ(LastSent<pc::ReqMakeAlliance_data>(), nullptr);
  // Short of gold and no package offered: the hub asks first, then fetches the shop's offers
  // before it opens the gold shop.
  EXPECT_EQ(LastSent<pc::ReqGetNormalRecommendCashPackageInfo_data>(), nullptr);
  PressOk();
  EXPECT_NE(LastSent<pc::ReqGetNormalRecommendCashPackageInfo_data>(), nullptr);
  Frames(1);

  // Enough gold and an empty declaration: everything closes and the founding goes out.
  Gold(300);
  Press(o, "ConsumeButton");
  auto made = LastSent<pc::ReqMakeAlliance_data>();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name, "IronWolves");
  EXPECT_EQ(made->Declare.value_or(""), "");
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceCreate));
}

// ---- Information ----------------------------------------------------------------------------

class AllianceInfoTest : public AllianceEntryTest {
 protected:
  alliance::AllianceInfoPopup* OpenInfo(const pc::AllianceInfo4Join& a) {
    auto* p = Open<alliance::AllianceInfoPopup>(ui::PopupType::AllianceInfo);
    alliance::AllianceMemberPopup::On(*p->memberPanel);
    p->SetInfo(a, {}, {}, false);
    Frames(1);
    return p;
  }
};

TEST_F(AllianceInfoTest, AFullAllianceRefusesTheJoinWhateverItsAdmission) {
  for (uint16_t admission : {0, 1}) {
    auto full = Alliance("al-full", "Full");
    full.MemberCount = full.MaxMemberCount = 120;
    full.AdmissionType = admission;
    auto* p = OpenInfo(full);
    Press(p->GetObject(), "JoinButton");
    EXPECT_NE(Dump().find("text=\"" + Local("String_Explain_NotiPopUp", 48) + "\""),
              std::string::npos);
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OK));
    EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceAdmissionLetter));
    ui_->ClosePopup(ui::PopupType::AllianceInfo);
    Frames(1);
  }
}

TEST_F(AllianceInfoTest, ARequisiteAllianceLeadsToTheLetterOrTheRefusal) {
  auto strict = Alliance("al-strict", "Strict");
  strict.AdmissionType = 1;
  strict.RequisiteTownLevel = 12;
  auto* p = OpenInfo(strict);
  Press(p->GetObject(), "JoinButton");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceNoAdmission));
  EXPECT_EQ(Text(*ui_->GetPopupObj(ui::PopupType::AllianceNoAdmission), "Level"),
            "Castle level 12 or higher");
  ui_->ClosePopup(ui::PopupType::AllianceNoAdmission);
  Castle(12);
  Press(p->GetObject(), "JoinButton");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::AllianceAdmissionLetter));
  EXPECT_EQ(LastSent<pc::ReqApplyToAlliance_data>(), nullptr);
}

TEST_F(AllianceInfoTest, OtherPlayersTextsCannotOpenTags) {
  auto a = Alliance("al-red", "[ff0000]Red[-]");
  a.Declare = "[url=evil]Click[/url]";
  auto* p = OpenInfo(a);
  EXPECT_EQ(Text(p->GetObject(), "Name"), "[[]ff0000]Red[[]-]");
  EXPECT_EQ(Text(p->GetObject(), "Declare"), "[[]url=evil]Click[[]/url]");
}

TEST_F(AllianceInfoTest, AFreeAllianceAsksThenApplies) {
  auto* p = OpenInfo(Alliance("al-free", "Free"));
  Press(p->GetObject(), "JoinButton");
  EXPECT_EQ(OkText(), Local("String_UI_Alliance", 20026));
  PressOk();
  auto apply = LastSent<pc::ReqApplyToAlliance_data>();
  ASSERT_NE(apply, nullptr);
  EXPECT_EQ(apply->AllianceUUID, "al-free");
  EXPECT_EQ(apply->Intro.value_or(""), "");
}

TEST_F(AllianceInfoTest, ButtonsFollowOwnershipRankAndLeader) {
  // 8: the declaration may be changed by rank 4 and up.
  const pc::AllianceInfo4Join own =
      Join(4, {{4, 8}, {5, 8}});  // a copy: Join replaces the stored one
  auto* mine = OpenInfo(own);
  EXPECT_TRUE(Shown(mine->GetObject(), "DeclareButton"));
  EXPECT_FALSE(Shown(mine->GetObject(), "JoinButton"));
  EXPECT_TRUE(Shown(mine->GetObject(), "MemberPanel/MemberButton"));
  EXPECT_TRUE(Shown(mine->GetObject(), "MemberPanel/SettingsButton"));
  ui_->ClosePopup(ui::PopupType::AllianceInfo);
  Frames(1);
  auto* foreign = OpenInfo(Alliance("al-other", "Other"));
  EXPECT_FALSE(Shown(foreign->GetObject(), "DeclareButton"));
  EXPECT_TRUE(Shown(foreign->GetObject(), "MessageButton"));
  // Another alliance's applications and rights are none of this lord's business.
  for (const char* path :
       {"MemberPanel/MemberButton", "MemberPanel/SettingsButton", "MemberPanel/DetailButton"})
    EXPECT_FALSE(Shown(foreign->GetObject(), path)) << path;
  ui_->ClosePopup(ui::PopupType::AllianceInfo);
  Frames(1);

  // A new join replaces the stored record: read the one it stores, not the old one.
  EXPECT_FALSE(Shown(OpenInfo(Join(3, {{4, 8}, {5, 8}}))->GetObject(), "DeclareButton"));
  ui_->ClosePopup(ui::PopupType::AllianceInfo);
  Frames(1);
  // The leader looking at his own alliance has nobody to write to.
  auto lord = std::make_shared<pc::RspMyLordInfo_data>();
  lord->LordInfo = std::make_shared<pc::MyLordObj>();
  lord->LordInfo->Nickname = "Aldwin";
  core::GameData::MyTownInfo->MyLordInfo_data = lord;
  EXPECT_FALSE(Shown(OpenInfo(own)->GetObject(), "MessageButton"));
}

// Shown with the online flag the popup offers no button at all; a member's join, however it is
// reached, does nothing; and an alliance that filled up while the question stood gets no
// application.
TEST_F(AllianceInfoTest, OnlineViewsMembersAndAFilledAllianceSendNothing) {
  auto* p = Open<alliance::AllianceInfoPopup>(ui::PopupType::AllianceInfo);
  alliance::AllianceMemberPopup::On(*p->memberPanel);
  p->SetInfo(Alliance("al-other", "Other"), {}, {}, true);
  Frames(1);
  for (const char* path : {"DeclareButton", "JoinButton", "MessageButton"})
    EXPECT_FALSE(Shown(p->GetObject(), path)) << path;
  ui_->ClosePopup(ui::PopupType::AllianceInfo);
  Frames(1);

  auto* free = OpenInfo(Alliance("al-free", "Free"));
  Press(free->GetObject(), "JoinButton");
  ASSERT_TRUE(ui_->IsOpenPopup(ui::PopupType::OK));
  free->allianceInfo.MemberCount = free->allianceInfo.MaxMemberCount;
  PressOk();
  EXPECT_EQ(LastSent<pc::ReqApplyToAlliance_data>(), nullptr);
  ui_->ClosePopup(ui::PopupType::OK);
  ui_->ClosePopup(ui::PopupType::AllianceInfo);
  Frames(1);

  Join(1, {});
  auto* member = OpenInfo(Alliance("al-free", "Free"));
  member->OnAdmission();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::OK));
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::AllianceAdmissionLetter));
  EXPECT_EQ(Dump().find("text=\"" + Local("String_Explain_NotiPopUp", 48) + "\""),
            std::string::npos);
  EXPECT_EQ(LastSent<pc::ReqApplyToAlliance_data>(), nullptr);
}

// The declaration opened turns its arrow sideways when the tween ends; closed, upright again.
TEST_F(AllianceInfoTest, TheDeclarationsArrowTurnsWhenItsTweenEnds) {
  auto* p = OpenInfo(Alliance("al-other", "Other"));
  const auto scale = [&] { return p->arrowSprite->GetObject().LocalScale(); };
  p->OnClickDeclare();
  Frames(60);
  EXPECT_EQ(scale().x, -1);
  EXPECT_EQ(scale().y, 1);
  p->OnClickDeclare();
  Frames(60);
  EXPECT_EQ(scale().x, 1);
  EXPECT_EQ(scale().y, -1);
}

}  // namespace
}  // namespace alliance_test
