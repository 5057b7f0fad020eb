// The mailbox through the hub: pages of seven with the end marker, one copy of a mail that comes
// twice, newer mail pulled only for loaded categories, a delete that pulls an older page before
// its toast, the first-kill popup of a forward page, receipts of attachments and rewards, the
// version block, protection with a failure and a letter to nobody.
#include "HubFixture.h"
#include "core/MailInfo.h"
#include "core/SmallHolders.h"
#include "protocol/AdminCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/social/MailRules.h"
#include "tables/DataTables.h"
#include "tables/groups/MailTable.h"

namespace hubtest {
namespace {

using nDataTables::MailCategoryType;
constexpr auto kPvE = MailCategoryType::MCT_PvEReport;
constexpr auto kSys = MailCategoryType::MCT_System;

// UUID and send time follow from the id: 20 gives "mail-20" and 20000, so a higher id is also a
// newer mail. The default body is an empty JSON object.
pc::MailObj StoreMail(int64_t id, uint16_t type = 10, std::string body = "{}") {
  pc::MailObj m;
  m.ID = id;
  m.UUID = "mail-" + std::to_string(id);
  m.SendTime = id * 1000;
  m.MailType = type;
  m.Body = std::move(body);
  return m;
}

// Ids run downwards from first: MailPage(20, 7) holds 20 to 14. A count under seven makes a short
// page, which for recent and backward replies brings the end marker. Mails is set even for a count
// of zero.
template <class Rsp>
std::shared_ptr<Rsp> MailPage(int64_t first, int count, uint16_t type = 10) {
  auto rsp = std::make_shared<Rsp>();
  rsp->Mails = std::vector<pc::MailObj>{};
  for (int i = 0; i < count; ++i) rsp->Mails->push_back(StoreMail(first - i, type));
  return rsp;
}

// Returns the live list, so later changes by the hub show through it. A category that was never
// loaded reads as empty.
std::vector<core::ClaMailObj>& Stored(MailCategoryType c) {
  return core::GameData::MailInfo->DicClaMailObj[c];
}

// Journals the notifications in the order they arrive, without their category. The journal pointer
// starts null and has to be set before the first notification, as SetUp does.
struct MailView : core::GameNotification {
  std::vector<std::string>* journal = nullptr;
  void OnRecentMailList(MailCategoryType) override { journal->push_back("recent"); }
  void OnBackwardMailList(MailCategoryType) override { journal->push_back("backward"); }
  void OnNewMailExceptQuillTalkGroup(MailCategoryType) override { journal->push_back("new"); }
  void OnDeleteMail() override { journal->push_back("deleted"); }
  void OnReceiveItemUseMail(MailCategoryType) override { journal->push_back("received"); }
  void OnSetMailProtectedByDelete(const std::vector<std::string>& uuids, bool on) override {
    journal->push_back("protect " + std::to_string(uuids.size()) + (on ? " on" : " off"));
  }
};

class HubMailTest : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    core::GameData::rspLogin_data = std::make_shared<pc::RspLogin_data>();
    // The player's own lord differs from "lord-sharer", so the shared report test can tell whose
    // side was read.
    core::GameData::rspLogin_data->LordID = "lord-me";
    auto* v = engine_->CreateObject("mailview")->AddComponent<MailView>();
    v->journal = &journal_;
    // The view registers when it starts, which takes a frame; without it the journal would stay
    // empty.
    Frame(0.01);
  }
  void TearDown() override {
    // The tables live in a singleton, so a mail table installed by one test would otherwise reach
    // the next.
    datatables::DataTables::instance().Reset();
    HubTest::TearDown();
  }
  // Sends and answers in one go, using up one index of the sent list. After a single call the
  // test's own next request is therefore number 1.
  void LoadRecent(MailCategoryType c, int64_t first, int count) {
    hub_->ReqRecentdMailList(c);
    svc_.net.Reply(svc_.net.sent.size() - 1, MailPage<pc::RspRecentMailList_data>(first, count));
  }
  std::size_t Sent(CommandID c) const {
    std::size_t n = 0;
    for (const auto& s : svc_.net.sent) n += s.command == c;
    return n;
  }
};

TEST_F(HubMailTest, AShortPageEndsTheCategoryAndAFullOneDoesNot) {
  // Seven mails, 20 to 14, fill a page exactly, so more may exist and no end marker is stored.
  LoadRecent(kSys, 20, 7);
  EXPECT_EQ(Stored(kSys).size(), 7u);
  EXPECT_FALSE(Stored(kSys).front().IsEndMarker());
  EXPECT_EQ(Stored(kSys).front().mailObj->ID, 20);  // newest first
  hub_->ReqBackwardMailList(kSys);
  // An older page is asked from the oldest id held: 20 - 7 + 1 = 14.
  EXPECT_EQ(svc_.net.Request<pc::ReqBackwardMailList_data>(1)->BaseID, 14);
  svc_.net.Reply(1, MailPage<pc::RspBackwardMailList_data>(13, 6));
  // Six mails fall one short of a page, so the marker comes too: 7 + 6 + 1 = 14. It stands at the
  // front, so index 0 is then the marker and not the newest mail.
  ASSERT_EQ(Stored(kSys).size(), 14u);
  EXPECT_TRUE(Stored(kSys).front().IsEndMarker());
  // Nothing older to ask for: the callback still runs.
  int done = 0;
  hub_->ReqBackwardMailList(kSys, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(journal_, (std::vector<std::string>{"recent", "backward"}));
}

TEST_F(HubMailTest, AMailThatComesTwiceIsStoredOnce) {
  LoadRecent(kSys, 20, 7);
  hub_->ReqForwardMailList(kSys);
  // A newer page is asked from the highest id held.
  EXPECT_EQ(svc_.net.Request<pc::ReqForwardMailList_data>(1)->BaseID, 20);
  svc_.net.Reply(1, MailPage<pc::RspForwardMailList_data>(21, 2));  // 21 and 20 again
  // Only 21 is new, so 7 + 1 = 8; a short forward page does not add an end marker.
  EXPECT_EQ(Stored(kSys).size(), 8u);
  EXPECT_EQ(journal_.back(), "new");
}

TEST_F(HubMailTest, AMailIsKnownByItsIdAndTheHeldCopyStays) {
  LoadRecent(kSys, 20, 7);
  // The read mark is set only on the held copy, so an overwrite by the unread one would show.
  hub_->SetClaMailObjRead(kSys, "mail-20");
  pc::MailObj again = StoreMail(20);  // the server's copy, still unread
  pc::MailObj renamed = StoreMail(19);
  // Id 19 is already held. Were mails matched by UUID, this one would be stored as an eighth.
  renamed.UUID = "mail-19-other";
  routine::HubMail::AddClaMailObjList(kSys,
                                      {routine::HubMail::ConvertMailObjToClaMailObj(again),
                                       routine::HubMail::ConvertMailObjToClaMailObj(renamed)});
  ASSERT_EQ(Stored(kSys).size(), 7u);
  EXPECT_TRUE(Stored(kSys).front().mailObj->IsRead);  // the local read mark is kept
  EXPECT_EQ(Stored(kSys)[1].UUID(), "mail-19");
}

TEST_F(HubMailTest, TheEndMarkerWidensTheKnownIdsSoBackwardPagesStop) {
  LoadRecent(kSys, 20, 3);  // short: the end marker comes with it
  // The three mails alone would give {18, 20}; the marker's id of -1 lowers the first value.
  ASSERT_EQ(core::GameData::MailInfo->firstAndLastID[kSys], (std::vector<int64_t>{-1, 20}));
  // A second short page stores no second marker.
  hub_->ReqForwardMailList(kSys);
  svc_.net.Reply(1, MailPage<pc::RspForwardMailList_data>(22, 2));
  routine::HubMail::AddClaMailObjList(kSys, {core::ClaMailObj::EndMarker()});
  // Three mails, one marker and the two new ones, 22 and 21, make six; the marker added by hand is
  // dropped as known.
  EXPECT_EQ(Stored(kSys).size(), 6u);
  // Emptied by a category delete, the ids stay and older pages are still not asked.
  hub_->ReqDeleteMailByCategory(kSys);
  svc_.net.Reply(svc_.net.sent.size() - 1, std::make_shared<pc::RspDeleteMailByCategory_data>());
  EXPECT_TRUE(Stored(kSys).empty());
  const std::size_t sent = svc_.net.sent.size();
  int done = 0;
  // The first known id is still -1, so the hub takes the category as complete and runs the
  // callback without a request.
  hub_->ReqBackwardMailList(kSys, [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_EQ(svc_.net.sent.size(), sent);
}

TEST_F(HubMailTest, ClearingSelectionsUnticksEveryCategoryAndEveryMessengerGroup) {
  LoadRecent(kSys, 20, 2);
  LoadRecent(kPvE, 9, 2);
  // Both pages are short, so the end markers are ticked and must be cleared along with the mails.
  for (auto c : {kSys, kPvE})
    for (auto& m : Stored(c)) m.isChecked = true;
  ASSERT_TRUE(core::GameData::QuillTalkInfo);
  // Messenger groups are kept in a list apart from the mail categories, so clearing has to visit
  // both.
  core::GameData::QuillTalkInfo->claQuillTalkGroupList.resize(2);
  for (auto& g : core::GameData::QuillTalkInfo->claQuillTalkGroupList) g.isChecked = true;
  routine::HubMail::SetCheckOffAllMail();
  for (auto c : {kSys, kPvE})
    for (const auto& m : Stored(c)) EXPECT_FALSE(m.isChecked);
  for (const auto& g : core::GameData::QuillTalkInfo->claQuillTalkGroupList)
    EXPECT_FALSE(g.isChecked);
}

TEST_F(HubMailTest, GrowingCountsPullNewerMailOnlyForLoadedCategories) {
  // Only this category is loaded; the system count below grows as well but must not cause a
  // request.
  LoadRecent(kPvE, 5, 3);
  auto counts = std::make_shared<pc::RspGetUnreadMailCount_data>();
  counts->PvEReportMailCount = 2;
  counts->SystemMailCount = 4;  // never opened: left for the mailbox
  hub_->ReqGetUnreadMailCount();
  // The indexes run: 0 the recent page, 1 the counts, 2 the forward page the hub asks for by
  // itself, 3 the second counts.
  svc_.net.Reply(1, counts);
  ASSERT_EQ(Sent(CommandID::ForwardMailList), 1u);
  EXPECT_EQ(svc_.net.Request<pc::ReqForwardMailList_data>(2)->MailCategoryType, U16(kPvE));
  EXPECT_EQ(core::GameData::MailInfo->rspGetUnreadMailCount, counts);
  // The same counts again: nothing grew.
  hub_->ReqGetUnreadMailCount();
  // A copy is sent, not the same object, so the hub has to compare the numbers and not the
  // pointers.
  svc_.net.Reply(3, std::make_shared<pc::RspGetUnreadMailCount_data>(*counts));
  EXPECT_EQ(Sent(CommandID::ForwardMailList), 1u);
}

TEST_F(HubMailTest, DeletingBelowAPagePullsAnOlderPageBeforeTheToast) {
  LoadRecent(kSys, 20, 7);
  hub_->ReqDeleteMailByUUID({"mail-20", "mail-19"}, kSys);
  auto rsp = std::make_shared<pc::RspDeleteMailByUUID_data>();
  rsp->FailedList = std::vector<std::string>{"mail-19"};
  svc_.net.Reply(1, rsp);
  // The server refused mail-19, so only mail-20 goes: 7 - 1 = 6. That is below a page of seven, so
  // the hub asks for older mail first.
  EXPECT_EQ(Stored(kSys).size(), 6u);
  EXPECT_EQ(svc_.popups.Count("notify:"), 0);  // not yet
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::BackwardMailList);
  svc_.net.Reply(svc_.net.sent.size() - 1, MailPage<pc::RspBackwardMailList_data>(13, 7));
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Mail:10232");
  // The views hear of the delete after the older page is stored, so they redraw from a refilled
  // list.
  EXPECT_EQ(journal_.back(), "deleted");
  // A delete also asks for the unread counts again, once.
  EXPECT_EQ(Sent(CommandID::GetUnreadMailCount), 1u);
}

TEST_F(HubMailTest, AForwardPageOpensTheLaterFirstKillOnceAfterSevenSeconds) {
  LoadRecent(kPvE, 5, 7);
  hub_->ReqForwardMailList(kPvE);
  auto rsp = std::make_shared<pc::RspForwardMailList_data>();
  // Mails 6 and 7 are both first kills and 8 is not. The popup must take 7, the later kill, and
  // not simply the newest mail.
  rsp->Mails = std::vector<pc::MailObj>{StoreMail(6, 8, R"({"IsFirstKill":true,"MonsterLv":2})"),
                                        StoreMail(7, 8, R"({"IsFirstKill":true,"MonsterLv":3})"),
                                        StoreMail(8, 8, R"({"IsFirstKill":false})")};
  svc_.net.Reply(1, rsp);
  // Six seconds are too few; two more carry the clock past seven.
  Frames(6, 1.0);
  EXPECT_EQ(svc_.popups.Count("popup:144"), 0);
  Frames(2, 1.0);
  // One popup in all: the level 2 kill gets none of its own.
  ASSERT_EQ(svc_.popups.Count("popup:144"), 1);
  // any_cast throws unless the stored type matches exactly, so this also fixes the argument type
  // handed to the popup.
  auto body = std::any_cast<std::shared_ptr<pc::HuntingResultMailBody>>(svc_.popups.popupArgs[0]);
  EXPECT_EQ(body->MonsterLv, 3);
}

// A false flag leaves its field unset, so Pending(id, false, false) is a mail with nothing to
// take.
core::ClaMailObj Pending(int64_t id, bool attached, bool reward) {
  pc::MailObj m = StoreMail(id);
  if (attached) m.AttachItems = R"([{"ItemType":7,"ItemCount":2}])";
  if (reward) m.CommonRewardType = 1;
  return routine::HubMail::ConvertMailObjToClaMailObj(m);
}

TEST_F(HubMailTest, AttachmentsAndARewardAreTakenInOneReceiptWithOnePopup) {
  auto mailTable = std::make_shared<nDataTables::cMailTable>();
  mailTable->Mail_CategoryMapping = {
      {.MailType = nDataTables::MailType::MT_System, .MailCategoryType = kSys}};
  datatables::Install(mailTable);
  // The list is kept newest first, so afterwards index 0 is mail-3, 1 is mail-2 and 2 is mail-1.
  routine::HubMail::AddClaMailObjList(
      kSys, {Pending(1, true, false), Pending(2, false, true), Pending(3, false, false)});
  int done = 0;
  hub_->ReqReceiveMailItem(Stored(kSys), [&] { ++done; });
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetMailAttachedItems);
  // Mail-2 holds only a reward, so it is left out here and served by the second request.
  EXPECT_EQ(*svc_.net.Request<pc::ReqGetMailAttachedItems_data>(0)->MailUUIDs,
            std::vector<std::string>{"mail-1"});
  svc_.net.Reply(0, std::make_shared<pc::RspGetMailAttachedItems_data>());
  ASSERT_EQ(svc_.net.sent[1].command, CommandID::GetAttachedCommonRewardFromMail);
  // The two requests go one after the other; callback and popup wait for the second reply, which
  // keeps it to one popup for the whole receipt.
  EXPECT_EQ(done, 0);
  svc_.net.Reply(1, std::make_shared<pc::RspGetAttachedCommonRewardFromMail_data>());
  EXPECT_EQ(done, 1);
  EXPECT_EQ(svc_.popups.Count("popup:170"), 1);
  EXPECT_TRUE(Stored(kSys)[2].mailObj->AttachItemsReceived);  // mail-1, the oldest
  EXPECT_TRUE(Stored(kSys)[1].mailObj->CommonRewardReceived);
  EXPECT_TRUE(Stored(kSys)[1].mailObj->IsRead);
  // Mail-3 had nothing to take, so the receipt does not mark it read.
  EXPECT_FALSE(Stored(kSys)[0].mailObj->IsRead);
  EXPECT_EQ(journal_.back(), "received");
  // Nothing left to take: nothing is sent, the callback runs at once.
  const std::size_t before = svc_.net.sent.size();
  hub_->ReqReceiveMailItem(Stored(kSys), [&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_EQ(svc_.net.sent.size(), before);
}

TEST_F(HubMailTest, AnUpdateMailForANewerVersionBlocksTheWholeReceipt) {
  core::ApplicationData::GameVersion = "1.2.0";
  svc_.localization.texts[{"String_UI_Mail", 32}] = "Needs {0}";
  // Builds a mail whose body is {"Version":"1.3.0"} or the like, with an attachment, so that
  // without the version check there would be something to request.
  auto update = [](int64_t id, const char* version) {
    pc::MailObj m = StoreMail(id, 64, std::string(R"({"Version":")") + version + "\"}");
    m.AttachItems = R"([{"ItemType":7,"ItemCount":1}])";
    return routine::HubMail::ConvertMailObjToClaMailObj(m);
  };
  int done = 0;
  // Against game version 1.2.0 the first and third mails are too new and the second is not. One
  // such mail stops them all, and the notice names the highest version, 1.4.0.
  hub_->ReqReceiveMailItem({update(1, "1.3.0"), update(2, "1.1.0"), update(3, "1.4.0")},
                           [&] { ++done; });
  EXPECT_TRUE(svc_.net.sent.empty());
  // A blocked receipt does not run the callback, unlike one with nothing left to take.
  EXPECT_EQ(done, 0);
  EXPECT_EQ(svc_.popups.Last(), "notify:Needs 1.4.0");
  // GameVersion is static and outlives this test, so it is set again for those that follow.
  core::ApplicationData::GameVersion = "0.0.1";
}

TEST_F(HubMailTest, ProtectingReportsOnlyTheMailsThatChanged) {
  LoadRecent(kSys, 3, 3);
  hub_->ReqSetMailProtectedByDelete(true, kSys, {"mail-1", "mail-2", "mail-3"});
  auto rsp = std::make_shared<pc::RspSetMailProtectedByDelete_data>();
  rsp->FailedList = std::vector<std::string>{"mail-2"};
  svc_.net.Reply(1, rsp);
  // Three were asked for and one failed, so the views are told of two.
  EXPECT_EQ(journal_.back(), "protect 2 on");
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Mail:10040");
  int protectedCount = 0;
  // A page of three is short, so this loop also meets the end marker, which has to carry a mailObj
  // too.
  for (const auto& m : Stored(kSys)) protectedCount += m.mailObj->IsProtectedByDelete;
  EXPECT_EQ(protectedCount, 2);
}

TEST_F(HubMailTest, ALetterToNobodyTakesNoItem) {
  hub_->ReqComposeMailUseLetter(pc::InvenItem{}, 5, "Nobody", "hello");
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  // The common error action is kept out so that the hub can answer EC_ObjectNotFound with its own
  // notice.
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotUseCommonErrorAction);
  auto rsp = std::make_shared<pc::RspComposeMailUseLetter_data>();
  rsp->Error = nDataTables::ErrorCode::EC_ObjectNotFound;
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Mail:10139");
}

TEST_F(HubMailTest, ASharedBattleReportIsReadFromTheSharersSide) {
  // The sharer is the defender here and the attacker gained 30, so from the sharer's side the
  // amount reads -30. The player's own "lord-me" takes no part in this battle.
  const std::string body =
      R"({"BattleType":2,"DefenserLordID":"lord-sharer","Defensers":[{"LordID":"lord-sharer"}],)"
      R"("AttackerTotalBattleInfo":{"Resources":[{"Type":2,"Amount":30}]}})";
  hub_->ReqGetSharedMail(nDataTables::ChattingMessageType::CMT_BattleReportSystemLink,
                         MailCategoryType::MCT_PvPReport, "mail-9", "lord-sharer");
  auto rsp = std::make_shared<pc::RspGetSharedMail_data>();
  rsp->MailInfo = std::make_shared<pc::MailObj>(StoreMail(9, 4, body));
  svc_.net.Reply(0, rsp);
  ASSERT_EQ(svc_.popups.Count("popup:156"), 1);
  const auto entry = std::any_cast<core::ClaMailObj>(svc_.popups.popupArgs[0]);
  EXPECT_EQ(entry.lordID, "lord-sharer");
  ASSERT_EQ(entry.resourceList.size(), 1u);
  EXPECT_EQ(entry.resourceList[0].Amount, -30);
  EXPECT_TRUE(Stored(MailCategoryType::MCT_PvPReport).empty());  // not kept in the mailbox
  // A battle link without a lord is not fetched.
  hub_->ReqGetSharedMail(nDataTables::ChattingMessageType::CMT_BattleReportSystemLink,
                         MailCategoryType::MCT_PvPReport, "mail-9");
  EXPECT_EQ(svc_.net.sent.size(), 1u);
}

// A category holding only the end marker has no mail: the popup says so; a real mail answers yes.
TEST_F(HubMailTest, AListOfOnlyTheEndMarkerHasNoMailAndSaysSo) {
  // Nothing is loaded yet, so this covers the category without any entry; the marker alone comes
  // further down.
  EXPECT_FALSE(rules::GameUtils::CheckHaveMail(MailCategoryType::MCT_System));
  ASSERT_EQ(svc_.popups.Count("ok:"), 1);
  EXPECT_NE(svc_.popups.Last().find("String_UI_Mail:10233"), std::string::npos);
  LoadRecent(MailCategoryType::MCT_System, 1, 3);  // a short page: three mails and the marker
  EXPECT_TRUE(rules::GameUtils::CheckHaveMail(MailCategoryType::MCT_System));
  auto& list = core::GameData::MailInfo->DicClaMailObj[MailCategoryType::MCT_System];
  list = {core::ClaMailObj::EndMarker()};
  EXPECT_FALSE(rules::GameUtils::CheckHaveMail(MailCategoryType::MCT_System));
  // The count went from 1 to 2 over three calls, so the yes answer opened no popup.
  EXPECT_EQ(svc_.popups.Count("ok:"), 2);
}

}  // namespace
}  // namespace hubtest
