/*
 * Drives the popup about another lord and what hangs off it: the detail popup, the hero
 * dictionary, friend and block requests and the alliance button. Opening a foreign lord sends a
 * request, and the popup appears once the fake net is given the reply. Buttons that change a
 * relation go through an OK popup first, then a request, its reply and, after an add, a reloaded
 * relation list. Tests note the index or count of sent requests before a step, since replies can
 * send more. The own lord is "me" throughout, and friend and block lists live in the shared
 * MyTownInfo.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "support/ShippedData.h"

#include "OptionUITest.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "login/LordRelations.h"
#include "login/OtherLordInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/EventCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/MedalTable.h"

namespace login {
namespace {

namespace pc = packet_client2continent;
using nDataTables::LordDetailGroup;
using nDataTables::LordDetailGroupData;
using nDataTables::LordRelationType;
using ui::PopupType;

// The id is what ties a relation to a lord; the nickname is there for display.
pc::LordRelation Relation(const std::string& id, const std::string& nick) {
  pc::LordRelation r;
  r.DstLordID = id;
  r.Nickname = nick;
  return r;
}

// The figures are picked for later checks: 3 wins and 1 loss make a 75% rate, and the power reads
// 1,234,567 once grouped. The alliance and the show flags are left at their defaults for the tests
// to set.
std::shared_ptr<pc::NeighborLordInfo> Lord() {
  auto l = std::make_shared<pc::NeighborLordInfo>();
  l->Nickname = "Brenna";
  l->LordLevel = 7;
  l->BattleVictories = 3;
  l->BattleLosses = 1;
  l->Power = 1234567;
  return l;
}

// The slot is what decides the cell, counted from 1; the grade is fixed because no test here
// depends on it.
pc::NeighborEquipArtifactInfo Artifact(uint16_t slot, uint16_t type) {
  pc::NeighborEquipArtifactInfo a;
  a.ArtifactEquipmentSlotType = slot;
  a.ArtifactType = type;
  a.ArtifactGrade = 2;
  return a;
}

// Logging in as "me" lets the code under test tell the own lord from others. Two texts get real
// formats; the remaining ones show as group and number, which the label checks rely on.
class OtherLordInfoTest : public testing::OptionUITest {
 protected:
  void SetUp() override {
    OptionUITest::SetUp();
    LogInAs("me");
    auto& loc = svc_->localization.texts;
    loc[{"String_UI_OtherLordInfo", 10020}] = "Lv.{0} {1}";
    loc[{"String_UI_OtherLordInfo", 10029}] = "{0}%";
  }
  // Opens the popup the way the game does, by request and reply. The id must not be the own
  // lord's, because that path sends nothing that could be answered. The record is shared and not
  // copied here, so a test that keeps its pointer can change the lord afterwards.
  OtherLordInfoPopup* Open(std::shared_ptr<pc::NeighborLordInfo> info, const std::string& id) {
    OpenLordPopup(id);
    auto rsp = std::make_shared<pc::RspGetNeighborLordInfo_data>();
    rsp->LordInfo = std::move(info);
    svc_->net.Reply(svc_->net.sent.size() - 1, rsp);
    Frames(1);
    return ui_->GetPopupObj<OtherLordInfoPopup>(PopupType::OtherLordInfo);
  }
  // The ASSERT ends this helper alone, not the test that called it; it keeps a missing popup from
  // being dereferenced.
  void ConfirmOk() {
    auto* ok = ui_->GetPopupObj<ui::OKPopup>(PopupType::OK);
    ASSERT_NE(ok, nullptr);
    ok->OKButton->Click();
  }
};

// The own id leads to the profile without a request. A foreign one is fetched, and a second lord
// reuses or replaces the open popup instead of stacking another.
TEST_F(OtherLordInfoTest, TheOwnLordOpensTheProfileAndAnotherIsFetchedIntoOnePopup) {
  OpenLordPopup("me");
  EXPECT_TRUE(ui_->IsOpenPopup(PopupType::LordInfo));
  EXPECT_TRUE(svc_->net.sent.empty());

  auto* first = Open(Lord(), "lord-2");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(svc_->net.Request<pc::ReqGetNeighborLordInfo_data>(0)->LordID, "lord-2");
  EXPECT_EQ(first->lvAndnickNameLabel->Text(), "Lv.7 Brenna");
  auto other = Lord();
  other->Nickname = "Cedric";
  auto* second = Open(other, "lord-3");
  int open = 0;
  // Adds one for each open popup of this type, so a stacked duplicate would make the sum 2.
  for (const auto& p : ui_->PopupList()) open += p.popupType == PopupType::OtherLordInfo;
  EXPECT_EQ(open, 1);
  EXPECT_EQ(second->LordID, "lord-3");
  // Filling the popup again has to renew the post icon; if the old one stayed, the panel would
  // hold two children.
  second->SetInfo(other, "lord-3");
  Frames(1);
  EXPECT_EQ(second->panel->Children().size(), 1u);  // one post icon, renewed per lord
}

TEST_F(OtherLordInfoTest, ArtifactsFillTheirSlotsOnlyWhenShown) {
  auto lord = Lord();
  // Slot numbers start at 1 and there are six cells, so slot 2 goes to cells[1] and slot 6 to
  // cells[5]. Slots 9 and 0 lie outside both ends and must be dropped without touching a cell.
  lord->EquipArtifactList = {Artifact(2, 5), Artifact(6, 7), Artifact(9, 8), Artifact(0, 9)};
  lord->IsShowArtifact = false;
  auto* p = Open(lord, "lord-2");
  ASSERT_EQ(p->otherLordArtifactEquipList.size(), 6u);
  for (auto* cell : p->otherLordArtifactEquipList) {
    EXPECT_FALSE(cell->neighborEquipArtifactInfo);
    EXPECT_TRUE(cell->empty->ActiveSelf());
  }
  // The same record is shown again with the flag on, so the flag alone accounts for the
  // difference.
  lord->IsShowArtifact = true;
  p->SetInfo(lord, "lord-2");
  const auto& cells = p->otherLordArtifactEquipList;
  EXPECT_TRUE(cells[1]->neighborEquipArtifactInfo);
  EXPECT_TRUE(cells[5]->neighborEquipArtifactInfo);
  EXPECT_TRUE(cells[1]->notEmpty->ActiveSelf());
  EXPECT_FALSE(cells[0]->neighborEquipArtifactInfo);  // slots 0 and 9 have no cell

  // A press shows only the pressed cell's name; the release hides it.
  cells[1]->OnPressList();
  // The first cell is still pressed at this point; pressing another has to hide its name without
  // waiting for a release.
  cells[5]->OnPressList();
  EXPECT_FALSE(cells[1]->infoIcon->ActiveSelf());
  EXPECT_TRUE(cells[5]->infoIcon->ActiveSelf());
  cells[5]->OnReleaseList();
  EXPECT_FALSE(cells[5]->infoIcon->ActiveSelf());
}

// The one button serves both actions: after each change its label and its handler swap, while the
// popup stays open.
TEST_F(OtherLordInfoTest, BlockingAndUnblockingFlipTheButtonWithoutReopening) {
  auto* p = Open(Lord(), "lord-2");
  EXPECT_EQ(p->blockLabel->Text(), "String_UI_OtherLordInfo:10004");
  p->blockButton->Click();  // OnAddBlock
  ConfirmOk();
  // The index is kept because the add reply triggers a list request, which then becomes the latest
  // one and is answered at add + 1.
  const std::size_t add = svc_->net.sent.size() - 1;
  auto req = svc_->net.Request<pc::ReqAddLordRelation_data>(add);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->RelType, static_cast<uint16_t>(LordRelationType::LRT_Block));
  svc_->net.Reply(add, std::make_shared<pc::RspAddLordRelation_data>());
  auto list = std::make_shared<pc::RspGetLordRelationList_data>();
  list->Lords = std::vector<pc::LordRelation>{Relation("lord-2", "Brenna")};
  svc_->net.Reply(add + 1, list);
  // The label follows the reloaded block list, so it changes after the list has named lord-2, and
  // the notice comes with it.
  EXPECT_EQ(p->blockLabel->Text(), "String_UI_OtherLordInfo:10034");
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OtherLordInfo:10021");

  p->blockButton->Click();  // now OnCancelBlock
  ConfirmOk();
  const std::size_t del = svc_->net.sent.size() - 1;
  ASSERT_NE(svc_->net.Request<pc::ReqDelLordRelation_data>(del), nullptr);
  // Removal needs no list reload: its reply alone takes the lord out of BlockLordList and turns
  // the label back.
  svc_->net.Reply(del, std::make_shared<pc::RspDelLordRelation_data>());
  EXPECT_EQ(p->blockLabel->Text(), "String_UI_OtherLordInfo:10004");
  EXPECT_TRUE(core::GameData::MyTownInfo->BlockLordList.empty());
}

TEST_F(OtherLordInfoTest, TheAllianceButtonFollowsWhoseAllianceItIs) {
  auto mine = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  mine->Info = std::make_shared<pc::MyAllianceInfo>();
  mine->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  mine->Info->MyAlliance->UUID = "al-own";
  core::GameData::MyAllianceInfo = std::make_shared<core::cMyAllianceInfo>();
  core::GameData::MyAllianceInfo->MyAllianceInfo_data = mine;
  // The own alliance reloads itself into a fresh lobby (one already open goes first); another
  // is fetched by its UUID; none is a notice and no request.
  struct Case {
    // An empty UUID stands for a lord without an alliance, and an empty optional for a click that
    // sends nothing.
    const char* uuid;
    std::optional<pc::CommandID> sends;
  };
  for (const Case& c : {Case{"", std::nullopt}, Case{"al-own", pc::CommandID::GetMyAllianceInfo},
                        Case{"al-other", pc::CommandID::AllianceInfoByUUID}}) {
    auto lord = Lord();
    lord->AllianceUUID = c.uuid;
    auto* p = Open(lord, "lord-2");
    // A lobby is open before the click, so the checks can see whether it is closed. For the own
    // alliance it has to be gone while the reload is pending; for another it stays.
    ui_->MakePopup(PopupType::AllianceLobby);
    // Taken after Open, whose own request would otherwise count as one sent by the button.
    const size_t before = svc_->net.sent.size();
    p->allianceButton->Click();
    if (!c.sends) {
      EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OtherLordInfo:10016");
      EXPECT_EQ(svc_->net.sent.size(), before);
    } else {
      ASSERT_GT(svc_->net.sent.size(), before) << c.uuid;
      EXPECT_EQ(svc_->net.sent.back().command, *c.sends) << c.uuid;
      EXPECT_EQ(ui_->IsOpenPopup(PopupType::AllianceLobby),
                *c.sends != pc::CommandID::GetMyAllianceInfo)
          << c.uuid;
    }
    // Request gives null when the recorded command is of another type, so the UUID is compared
    // just in the case that asks for a foreign alliance.
    if (auto req = svc_->net.Request<pc::ReqAllianceInfoByUUID_data>(svc_->net.sent.size() - 1))
      EXPECT_EQ(req->AllianceUUID.value_or(""), c.uuid);
    ui_->CloseAllPopup();
    Frames(1);
  }
}

// Befriending follows the block flow with other texts: confirm, add, reload the list, then notice
// and label.
TEST_F(OtherLordInfoTest, FriendsAreAskedForAndRemovedWithTheirNotices) {
  auto* p = Open(Lord(), "lord-2");
  EXPECT_EQ(p->friendLabel->Text(), "String_UI_OtherLordInfo:10002");
  p->friendButton->Click();
  ConfirmOk();
  // Again the add's index is fixed first, as the list request that follows its reply sits one
  // place later.
  const std::size_t add = svc_->net.sent.size() - 1;
  ASSERT_EQ(svc_->net.Request<pc::ReqAddLordRelation_data>(add)->RelType,
            static_cast<uint16_t>(LordRelationType::LRT_Friend));
  svc_->net.Reply(add, std::make_shared<pc::RspAddLordRelation_data>());
  auto list = std::make_shared<pc::RspGetLordRelationList_data>();
  list->Lords = std::vector<pc::LordRelation>{Relation("lord-2", "Brenna")};
  svc_->net.Reply(add + 1, list);
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OtherLordInfo:20005");
  EXPECT_EQ(p->friendLabel->Text(), "String_UI_OtherLordInfo:10037");

  p->friendButton->Click();  // now OnRemoveFriend
  ConfirmOk();
  const std::size_t del = svc_->net.sent.size() - 1;
  // The deletion reply is enough for both the notice and the label; no list is supplied.
  svc_->net.Reply(del, std::make_shared<pc::RspDelLordRelation_data>());
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OtherLordInfo:10039");
  EXPECT_EQ(p->friendLabel->Text(), "String_UI_OtherLordInfo:10002");

  // A refused request runs no completion: no notice, the label stays.
  p->friendButton->Click();
  ConfirmOk();
  auto refused = std::make_shared<pc::RspAddLordRelation_data>();
  refused->Error = nDataTables::ErrorCode::EC_InvalidParam;
  // Counting events, not comparing the last one, also catches a repeat of a notice with the same
  // text.
  const std::size_t events = svc_->popups.events.size();
  svc_->net.Reply(svc_->net.sent.size() - 1, refused);
  EXPECT_EQ(svc_->popups.events.size(), events);
  EXPECT_EQ(p->friendLabel->Text(), "String_UI_OtherLordInfo:10002");
}

// The popup filled with the player's own lord (as a reply could name it) never befriends,
// blocks or writes to itself.
TEST_F(OtherLordInfoTest, TheOwnLordIsNeitherBefriendedBlockedNorWrittenTo) {
  // OpenLordPopup("me") would lead to the profile, so the popup is opened for someone else and
  // then filled with the own id.
  auto* p = Open(Lord(), "lord-2");
  p->SetInfo(Lord(), "me");
  Frames(1);
  const std::size_t sent = svc_->net.sent.size();
  const std::size_t events = svc_->popups.events.size();
  // All three buttons are clicked in one go; the counts taken before must hold for events as well
  // as requests, so not even a notice may appear.
  for (auto* button : {p->friendButton.Get(), p->blockButton.Get(), p->mailButton.Get()})
    button->Click();
  Frames(1);
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::OK));
  EXPECT_FALSE(ui_->IsOpenPopup(PopupType::MailWrite));
  EXPECT_EQ(svc_->net.sent.size(), sent);
  EXPECT_EQ(svc_->popups.events.size(), events);
}

// The two limits differ in where they sit and when they are checked. Friends are refused at 50
// already, after the confirmation; blocks are refused beyond 50, before any confirmation is
// offered.
TEST_F(OtherLordInfoTest, TheListLimitsAreCheckedBeforeSending) {
  auto& town = *core::GameData::MyTownInfo;
  for (int i = 0; i < 50; ++i) {
    town.FriendLordList.push_back(Relation("f" + std::to_string(i), "F"));
    town.BlockLordList.push_back(Relation("b" + std::to_string(i), "B" + std::to_string(i)));
  }
  auto* p = Open(Lord(), "lord-2");
  const std::size_t before = svc_->net.sent.size();
  // With 50 friends held the question still comes up, and confirming it ends in the notice with
  // nothing sent.
  p->friendButton->Click();
  ConfirmOk();
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OtherLordInfo:100001");
  EXPECT_EQ(svc_->net.sent.size(), before);

  // Exactly 50 blocked lords: a further block is still offered; 51 refuse it.
  p->blockButton->Click();
  ConfirmOk();
  EXPECT_EQ(svc_->net.sent.size(), before + 1);
  town.BlockLordList.push_back(Relation("b50", "B50"));
  ui_->CloseAllPopup();
  p = Open(Lord(), "lord-2");
  const std::size_t now = svc_->net.sent.size();
  // With 51 blocked lords the OK popup carries the refusal text in place of the question.
  p->blockButton->Click();
  EXPECT_EQ(svc_->net.sent.size(), now);
  EXPECT_EQ(ui_->GetPopupObj<ui::OKPopup>(PopupType::OK)->ExplainLabel->Text(),
            "String_UI_Chatting:40035");

  // The own lord: neither friend nor block requests.
  p->LordID = "me";
  // Called directly, past the buttons, to show that the handlers themselves check for the own id.
  p->OnAddFriend();
  p->OnAddBlock();
  EXPECT_EQ(svc_->net.sent.size(), now);
}

// Relation lists arrive in pages. A full page of 20 means there may be more, so the next is
// requested from the index reached, until enough relations are held.
TEST_F(OtherLordInfoTest, FullRelationPagesAskForTheNextUntilTheCap) {
  // Builds a reply of n relations with consecutive ids starting at from, so no page repeats an id
  // of an earlier one.
  auto page = [](int n, int from) {
    auto r = std::make_shared<pc::RspGetLordRelationList_data>();
    std::vector<pc::LordRelation> lords;
    for (int i = 0; i < n; ++i) lords.push_back(Relation(std::to_string(from + i), "x"));
    r->Lords = lords;
    return r;
  };
  int done = 0;
  // The completion belongs to the whole chain and not to a page: three replies come in and it runs
  // once, after the last.
  ReqGetLordRelationList(LordRelationType::LRT_Friend, 0, [&] { ++done; });
  svc_->net.Reply(0, page(20, 0));
  ASSERT_EQ(svc_->net.sent.size(), 2u);
  EXPECT_EQ(svc_->net.Request<pc::ReqGetLordRelationList_data>(1)->BaseIndex, 20);
  svc_->net.Reply(1, page(20, 20));
  svc_->net.Reply(2, page(20, 40));  // 60 held: past the cap, no further page
  EXPECT_EQ(svc_->net.sent.size(), 3u);
  EXPECT_EQ(core::GameData::MyTownInfo->FriendLordList.size(), 60u);
  EXPECT_EQ(done, 1);
}

TEST_F(OtherLordInfoTest, TheDetailPopupShowsRateMedalStarsAndGroups) {
  auto medals = std::make_shared<nDataTables::cMedalTable>();
  // Two ranks of one medal type, with a gap between them, cover the numbered star, the plain stars
  // and a grade that has no row.
  for (int rank : {3, 7}) {
    nDataTables::cMedal_DATA m;
    m.MedalType = nDataTables::MedalType::MDT_AdvanceFarm;
    m.MedalRank = rank;
    m.MedalIcon = "medal_farm";
    medals->Medal_DATA.push_back(m);
  }
  datatables::Install(medals);
  // Groups and items are both listed out of order and span two groups, so the popup has to gather
  // an item under its own group.
  auto lordTable = std::make_shared<nDataTables::cLordTable>();
  lordTable->AnotherDetailGroupDisplay = {{2, LordDetailGroup::LDG_BattleRecord, 2},
                                          {1, LordDetailGroup::LDG_DetailPower, 1}};
  lordTable->AnotherDetailItemDisplay = {
      {2, LordDetailGroup::LDG_BattleRecord, LordDetailGroupData::LDGD_WinningRate, 13},
      {1, LordDetailGroup::LDG_BattleRecord, LordDetailGroupData::LDGD_Victories, 8},
      {1, LordDetailGroup::LDG_DetailPower, static_cast<LordDetailGroupData>(2), 2}};
  datatables::Install(lordTable);

  auto lord = Lord();
  lord->ActiveMedalInfo = std::make_shared<pc::ActiveMedalInfo>();
  lord->ActiveMedalInfo->MedalType = 1;
  // Grade 7 finds the row of rank 7, which is shown as one star with a number on it.
  lord->ActiveMedalInfo->Grade = 7;
  auto* info = Open(lord, "lord-2");
  info->detailButton->Click();
  auto* d = ui_->GetPopupObj<OtherLordDetailInfoPopup>(PopupType::OtherLordDetailInfo);
  ASSERT_NE(d, nullptr);
  Frames(1);
  EXPECT_TRUE(d->starHaveNumSprite->GetObject().ActiveSelf());
  EXPECT_FALSE(d->starNumlessSprite->GetObject().ActiveSelf());
  EXPECT_EQ(d->starNumLabel->Text(), "7");
  // The dump shows the object tree as text, so a path in it proves both that a value label exists
  // and which group it hangs under.
  const std::string dump = Dump();
  EXPECT_NE(dump.find("LDG_BattleRecord/Grid/LDGD_WinningRate/value UILabel"), std::string::npos)
      << dump;
  // 3 wins out of 4 battles is 75, put into the "{0}%" text from the fixture.
  EXPECT_NE(dump.find("text=\"75%\""), std::string::npos);
  EXPECT_NE(dump.find("LDGD_Victories/value UILabel"), std::string::npos);
  // A kind without a value keeps its title and shows nothing.
  EXPECT_EQ(d->GetItemValue(static_cast<LordDetailGroupData>(2)), "");
  EXPECT_EQ(d->GetItemValue(LordDetailGroupData::LDGD_TotalPower), "1,234,567");

  // At rank 3 the number gives way to the sprite without one, whose width has to fit the rank. The
  // record is changed in place and SetInfo called to redraw it.
  lord->ActiveMedalInfo->Grade = 3;
  d->SetInfo(lord);
  EXPECT_TRUE(d->starNumlessSprite->GetObject().ActiveSelf());
  EXPECT_EQ(d->starNumlessSprite->Width(), 114);
  lord->ActiveMedalInfo->Grade = 4;  // no such row: the empty medal
  d->SetInfo(lord);
  EXPECT_TRUE(d->emptyMedalLabel->GetObject().ActiveSelf());
  EXPECT_FALSE(d->medalSprite->GetObject().ActiveSelf());
}

// These are static functions on plain numbers, so no fixture is needed. No battles at all gives 0
// and never divides by zero; 1 of 3 is 33.3 and goes down to 33, 2 of 3 is 66.7 and goes up to 67.
TEST(OtherLordDetailRulesTest, RatesRoundToTheNearestPercent) {
  struct Case {
    int32_t won, lost;
    int rate;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{3, 1, 75}, Case{1, 2, 33}, Case{2, 1, 67}})
    EXPECT_EQ(OtherLordDetailInfoPopup::WinningRate(c.won, c.lost), c.rate) << c.won << c.lost;
  // A total of 0 gives 0 here too, whatever the count. 1 of 8 is 12.5, and the half goes up to 13.
  EXPECT_EQ(OtherLordDetailInfoPopup::AchievementShare(5, 0), 0);
  EXPECT_EQ(OtherLordDetailInfoPopup::AchievementShare(1, 8), 13);
}

// The dictionary draws on the whole hero table, not on the lord's own list, which decides just
// which portraits stay coloured.
TEST_F(OtherLordInfoTest, TheDictionaryListsNonBasicHeroesGreyWhenNotOwned) {
  auto heroes = std::make_shared<nDataTables::cGreatmanTable>();
  // Type 1000 is the one that must be left out, so three table rows give two cells.
  for (int type : {1, 2, 1000}) {
    nDataTables::cGreatman_Attribute a;
    a.GreatManType = static_cast<nDataTables::GreatManType>(type);
    // The picture name is built from the type, so type 2 gives greatman02_profile, the name
    // checked on the second cell.
    a.GreatmanProfileIMG = "greatman0" + std::to_string(type) + "_profile";
    heroes->Greatman_Attribute.push_back(a);
  }
  datatables::Install(heroes);
  // The portraits are the shipped pictures.
  engine::Resources shipped{test::SourceDir() / "resources/3_AssetBundle"};
  core::Resmanager::SetBuiltInResources(&shipped);
  auto lord = Lord();
  // The lord owns one hero, type 2, so the cell for type 1 is the one to turn grey.
  lord->GreatmanShortInfoList = std::vector<pc::GreatmanShortInfo>(1);
  (*lord->GreatmanShortInfoList)[0].GreatmanType = 2;
  auto* info = Open(lord, "lord-2");
  info->OnGreatmanInfo();  // hidden by the lord
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_OtherLordInfo:10010");
  // The popup holds the same record, so flipping the flag is enough and SetInfo is not called
  // again.
  lord->IsShowGreatman = true;
  info->OnGreatmanInfo();
  auto* dict =
      ui_->GetPopupObj<OtherLordGreatmanDictionaryPopup>(PopupType::OtherLordGreatmanDictionary);
  ASSERT_NE(dict, nullptr);
  ASSERT_EQ(dict->cells.size(), 2u);
  // Checked before any frame has run: the portrait starts in colour and fades from there.
  EXPECT_FALSE(dict->cells[0]->greatmanTexture->grey);
  Frames(30);  // a hero not owned greys in over half a second
  EXPECT_TRUE(dict->cells[0]->greatmanTexture->grey);
  EXPECT_FALSE(dict->cells[1]->greatmanTexture->grey);
  EXPECT_EQ(dict->cells[1]->greatmanTexture->mainTexture, "LordProfileImage/greatman02_profile");
  // Clicking a hero that the lord lacks answers with a notice.
  dict->cells[0]->OnListClick();
  EXPECT_EQ(svc_->popups.Last(), "notify:String_Explain_NotiPopUp:44");
  core::Resmanager::SetBuiltInResources(nullptr);
}

}  // namespace
}  // namespace login
