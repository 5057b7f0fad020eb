/*
 * Checks how lord relations are loaded page by page, removed in bulk and offered for picking. Each
 * test sends a request, answers it by its send index through the fake network, then looks at the
 * lists held in GameData, at the follow-up requests and at the order of the hooks. A listener
 * component writes each hook into one sequence, so both missing and misplaced notifications show.
 * The last test builds an alliance by hand and follows the picker from its member list to the
 * server's recommendations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionUITest.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "login/LordRelations.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/SocialCommands.h"

namespace login {
namespace {

namespace pc = packet_client2continent;
using nDataTables::LordRelationType;

// Keeps all three hooks in one list so that their relative order can be compared, not just their
// number.
struct RelationHooks : core::GameNotification {
  std::vector<std::string> seen;
  void OnGetLordRelationList(LordRelationType type) override {
    // Writes the numeric value of the type: a friend page reads "page 2" and an LRT_None page
    // "page 0".
    seen.push_back("page " + std::to_string(static_cast<int>(type)));
  }
  void OnUpdateFriendList() override { seen.push_back("friends"); }
  void OnUpdateBlockList() override { seen.push_back("blocks"); }
};

// Builds a reply with ids from "lord-<from>" up to but not including from + count, so
// RelationPage(20, 3) holds lord-20, lord-21 and lord-22. Consecutive ranges therefore act as
// consecutive pages without duplicates.
std::shared_ptr<pc::RspGetLordRelationList_data> RelationPage(int from, int count) {
  auto rsp = std::make_shared<pc::RspGetLordRelationList_data>();
  std::vector<pc::LordRelation> lords;
  for (int i = from; i < from + count; ++i) {
    pc::LordRelation r;
    r.DstLordID = "lord-" + std::to_string(i);
    lords.push_back(r);
  }
  rsp->Lords = lords;
  return rsp;
}

class LordRelationsTest : public testing::OptionUITest {
 protected:
  void SetUp() override {
    OptionUITest::SetUp();
    LogInAs("me");
    hooks_ = engine_->CreateObject("hooks")->AddComponent<RelationHooks>();
    Frames(1);
  }
  // Gives -1 when request i is not a relation list request. No expected base is negative, so a
  // wrong or absent request fails the comparison instead of crashing.
  int64_t SentBase(std::size_t i) {
    auto req = svc_->net.Request<pc::ReqGetLordRelationList_data>(i);
    return req ? req->BaseIndex : -1;
  }
  // Returns the live list by reference, so tests can preset it as well as read it.
  std::vector<pc::LordRelation>& Friends() { return core::GameData::MyTownInfo->FriendLordList; }
  RelationHooks* hooks_ = nullptr;
};

// Full pages pull the next from the list's length; the friend list stops at 50 even on a full
// page; the caller's completion follows the first page and the update hook the last.
TEST_F(LordRelationsTest, FullPagesPullMoreUntilTheCapAndTheHooksFollowThePages) {
  int done = 0;
  ReqGetLordRelationList(LordRelationType::LRT_Friend, 0, [&done] { ++done; });
  svc_->net.Reply(0, RelationPage(0, 20));
  EXPECT_EQ(done, 1);
  // The next base is the number of friends held: 20 after the first page, 40 after the second.
  EXPECT_EQ(SentBase(1), 20);
  svc_->net.Reply(1, RelationPage(20, 20));
  EXPECT_EQ(SentBase(2), 40);
  svc_->net.Reply(2, RelationPage(40, 20));
  // The cap of 50 decides only whether to ask again; the third page is kept whole and not cut to
  // 50.
  EXPECT_EQ(Friends().size(), 60u);
  EXPECT_EQ(svc_->net.sent.size(), 3u);  // 60 held: no fourth page
  EXPECT_EQ(done, 1);
  // On the last page the update hook comes before that page's own hook, hence "friends" ahead of
  // the third "page 2".
  EXPECT_EQ(hooks_->seen, (std::vector<std::string>{"page 2", "page 2", "friends", "page 2"}));
  // A page of 19 ends the load; a fresh load from 0 replaces the list.
  ReqGetLordRelationList(LordRelationType::LRT_Friend, 0);
  svc_->net.Reply(3, RelationPage(0, 19));
  EXPECT_EQ(Friends().size(), 19u);
  EXPECT_EQ(svc_->net.sent.size(), 4u);
}

TEST_F(LordRelationsTest, AnotherRelationTypeKeepsNothingAndRaisesOnlyThePageHook) {
  // Two blocked lords are put in beforehand so that a reply stored in the wrong list would show.
  core::GameData::MyTownInfo->BlockLordList = RelationPage(0, 2)->Lords.value();
  ReqGetLordRelationList(LordRelationType::LRT_None, 0);
  svc_->net.Reply(0, RelationPage(5, 20));
  // A page of 20 would pull another for friends; for this type it does not.
  EXPECT_EQ(svc_->net.sent.size(), 1u);
  EXPECT_EQ(core::GameData::MyTownInfo->BlockLordList.size(), 2u);
  EXPECT_EQ(hooks_->seen, (std::vector<std::string>{"page 0"}));
}

// All removed: only the first entry of each id goes, unknown ids are ignored. Fewer removed
// than asked: the list is loaded again from 0, the hook fires and then the completion.
TEST_F(LordRelationsTest, AMultiRemovalTrimsOnSuccessAndReloadsWhenPartial) {
  Friends() = RelationPage(0, 3)->Lords.value();
  // Repeats lord-0 at the end, making the list 0, 1, 2, 0.
  Friends().push_back(Friends()[0]);
  int removed = -1;
  ReqDelLordRelationList({"lord-0", "lord-9"}, LordRelationType::LRT_Friend,
                         [&removed](int n) { removed = n; });
  auto all = std::make_shared<pc::RspDelLordRelationList_data>();
  // Equals the number of ids asked for, so the removal counts as complete and the list is trimmed
  // locally, even though lord-9 was never in it.
  all->SuccessCount = 2;
  svc_->net.Reply(0, all);
  EXPECT_EQ(removed, 2);
  ASSERT_EQ(Friends().size(), 3u);
  // The first lord-0 is gone and the copy at the end stays, leaving 1, 2, 0.
  EXPECT_EQ(Friends().back().DstLordID, "lord-0");
  EXPECT_EQ(hooks_->seen, (std::vector<std::string>{"friends"}));

  hooks_->seen.clear();
  ReqDelLordRelationList({"lord-1", "lord-2"}, LordRelationType::LRT_Friend,
                         [&removed](int n) { removed = n; });
  auto partial = std::make_shared<pc::RspDelLordRelationList_data>();
  // One success for two ids does not tell which lord went, so the local list cannot be trimmed and
  // has to be fetched again.
  partial->SuccessCount = 1;
  svc_->net.Reply(1, partial);
  EXPECT_EQ(SentBase(2), 0);
  svc_->net.Reply(2, RelationPage(2, 1));
  // The completion receives the server's success count; removed still held 2 from the first
  // removal, so 1 proves that it ran again.
  EXPECT_EQ(removed, 1);
  ASSERT_EQ(Friends().size(), 1u);
  EXPECT_EQ(Friends()[0].DstLordID, "lord-2");
  // The first two entries come from the reload, which ends with its single short page; the final
  // "friends" is the removal's own hook.
  EXPECT_EQ(hooks_->seen, (std::vector<std::string>{"friends", "page 2", "friends"}));
}

TEST_F(LordRelationsTest, ThePopupLoadsPageWithoutHooksAndThenOpenTheirPopup) {
  Friends() = RelationPage(0, 5)->Lords.value();
  ReqGetLordRelationListForOpenFreindListPopup();
  // The old entries go as soon as the request is made, before any reply.
  EXPECT_TRUE(Friends().empty());
  svc_->net.Reply(0, RelationPage(0, 20));
  // A full page of 20 means more may follow, so the popup waits; the page of 3 ends the load and
  // opens it.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::FriendList));
  svc_->net.Reply(1, RelationPage(20, 3));
  EXPECT_EQ(Friends().size(), 23u);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::FriendList));
  EXPECT_TRUE(hooks_->seen.empty());
}

// The picker offers the alliance's members but the own lord, by privilege and then power; a lord
// alone in the alliance is offered the server's recommended lords instead.
TEST_F(LordRelationsTest, TheLordPickerOffersMembersByRankOrRecommendedLordsWhenAlone) {
  // A reference to the global pointer, so the assignment below installs the alliance for the code
  // under test.
  auto& alliance = core::GameData::MyAllianceInfo;
  alliance = std::make_shared<core::cMyAllianceInfo>();
  alliance->MyAllianceInfo_data = std::make_shared<pc::RspGetMyAllianceInfo_data>();
  alliance->MyAllianceInfo_data->Info = std::make_shared<pc::MyAllianceInfo>();
  alliance->MyAllianceInfo_data->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
  alliance->MyAllianceInfo_data->Info->MyAlliance->UUID = "al-1";
  alliance->AllianceMemberPrivateList_data =
      std::make_shared<pc::RspAllianceMemberPrivateList_data>();
  const auto member = [](const char* id, uint16_t level, int64_t power) {
    pc::AllianceLordProfile m;
    m.LordID = id;
    m.Nickname = std::string("N") + id;
    m.PGLevel = level;
    m.Power = power;
    return m;
  };
  // The own lord has the highest level and would lead the list if it were not left out. Among the
  // rest c wins by level 3 despite its power of 10, and d precedes b at equal level by 950 against
  // 900.
  alliance->AllianceMemberPrivateList_data->List = std::vector<pc::AllianceLordProfile>{
      member("b", 1, 900), member("me", 5, 1), member("c", 3, 10), member("d", 1, 950)};
  std::vector<std::string> order;
  for (const auto& l : AllianceMembersToPick()) order.push_back(l.LordID.value_or(""));
  EXPECT_EQ(order, (std::vector<std::string>{"c", "d", "b"}));
  OpenPopup_SelectLord_Common({});
  EXPECT_TRUE(svc_->net.sent.empty());
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectLord));

  // Closes the first picker so that the later checks can only see one opened by the second call.
  ui_->CloseAllPopup();
  alliance->AllianceMemberPrivateList_data->List =
      std::vector<pc::AllianceLordProfile>{member("me", 5, 1)};
  OpenPopup_SelectLord_Common({});
  ASSERT_NE(svc_->net.Request<pc::ReqGetRecommendFriendList_data>(0), nullptr);
  // With no members to offer, the picker opens only once the recommendations have arrived.
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::SelectLord));
  auto rsp = std::make_shared<pc::RspGetRecommendFriendList_data>();
  rsp->RecommendList =
      std::vector<pc::RecommendFriendLordInfo>{{.LordID = "x", .Nickname = "Xena"}};
  svc_->net.Reply(0, rsp);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::SelectLord));
}

}  // namespace
}  // namespace login
