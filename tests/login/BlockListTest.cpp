/*
 * Runs the block list popup headless against a fake network and a record of the notices shown.
 * Tests put the blocked lords into the shared MyTownInfo first, then open the popup, which makes a
 * row for each, and press its handlers or a row's buttons. Server replies are given by hand,
 * addressed by the request's place in the order sent. The removal test follows the longest path:
 * confirmation, deletion, a second fetch and rebuilt rows.
 */
#include <gtest/gtest.h>

#include "OptionUITest.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "login/BlockList.h"
#include "login/OtherLordInfo.h"
#include "protocol/EventCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/HubCore.h"
#include "support/RoutineFakes.h"

namespace login {
namespace {

namespace pc = packet_client2continent;

// The nickname follows from the id, so "a" becomes "Nicka". The town level stays 0, which the rows
// take as a lord no longer on the continent.
pc::LordRelation Lord(const std::string& id) {
  pc::LordRelation r;
  r.DstLordID = id;
  r.Nickname = "Nick" + id;
  return r;
}

class BlockListTest : public testing::OptionUITest {
 protected:
  void SetUp() override {
    OptionUITest::SetUp();
    // GameData is shared between tests, so a fresh object keeps one test's block list out of the
    // next.
    core::GameData::MyTownInfo = std::make_shared<core::cMyTownInfo>();
  }
  // Fill BlockLordList before calling this; the tests read the rows straight after its single
  // frame.
  BlockUserPopup* Open() {
    auto* p = ui_->MakePopup<BlockUserPopup>(ui::PopupType::BlockUser);
    Frames(1);
    return p;
  }
};

TEST_F(BlockListTest, AnEmptyListAnswersBothButtonsWithANotice) {
  auto* p = Open();
  EXPECT_TRUE(p->emptyBlock->ActiveSelf());
  // A text not set in the fake localization comes out as its table and number, which shows exactly
  // which text was picked.
  EXPECT_EQ(p->blockCountLabel->Text(), "String_UI_LordInfo:54");
  p->OnCheckAll();
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_LordInfo:47");
  p->OnRemoveBlock();
  EXPECT_EQ(svc_->popups.Last(), "notify:String_UI_LordInfo:48");
}

TEST_F(BlockListTest, CheckAllFillsThenClears) {
  core::GameData::MyTownInfo->BlockLordList = {Lord("a"), Lord("b"), Lord("c")};
  auto* p = Open();
  p->rows[0]->OnCheckBox();
  p->rows[1]->OnCheckBox();
  // Two of three are already checked, so this must complete the selection; flipping each row would
  // leave only "c".
  p->OnCheckAll();
  EXPECT_EQ(p->GetLordRelationList(true).size(), 3u);
  p->OnCheckAll();
  EXPECT_TRUE(p->GetLordRelationList(true).empty());
}

TEST_F(BlockListTest, APartialRemovalReportsWhatTheServerRemoved) {
  // The count is visible only through a text with a placeholder.
  svc_->localization.texts[{"String_UI_LordInfo", 57}] = "removed {0}";
  core::GameData::MyTownInfo->BlockLordList = {Lord("a"), Lord("b"), Lord("c")};
  auto* p = Open();
  p->OnCheckAll();
  p->OnRemoveBlock();
  // The removal puts up a confirmation, answered here before the request is looked for.
  ui_->GetPopupObj<ui::OKPopup>(ui::PopupType::OK)->OnClickOKButton();
  auto del = svc_->net.Request<pc::ReqDelLordRelationList_data>(0);
  ASSERT_NE(del, nullptr);
  EXPECT_EQ(del->TargetLordIDList->size(), 3u);
  auto rsp = std::make_shared<pc::RspDelLordRelationList_data>();
  rsp->SuccessCount = 2;
  svc_->net.Reply(0, rsp);
  // The server kept one: the list is fetched again.
  ASSERT_NE(svc_->net.Request<pc::ReqGetLordRelationList_data>(1), nullptr);
  auto got = std::make_shared<pc::RspGetLordRelationList_data>();
  got->Lords = std::vector<pc::LordRelation>{Lord("b")};
  svc_->net.Reply(1, got);
  // The notice gives the server's count of 2, not the 3 asked for.
  EXPECT_EQ(svc_->popups.Last(), "notify:removed 2");
  ASSERT_EQ(p->rows.size(), 1u);
  EXPECT_EQ(p->rows[0]->lordRelation.DstLordID, "b");
  // "b" was checked before the removal, but the fetched list starts unchecked.
  EXPECT_FALSE(p->rows[0]->check);
}

TEST_F(BlockListTest, RowsShowPortraitAndOnlineMarkOnlyForALordOnTheContinent) {
  auto here = Lord("a");
  here.DstTownLevel = 3;
  here.Online = true;
  here.AllianceInitial = "DAWN";
  auto gone = Lord("b");  // town level 0
  core::GameData::MyTownInfo->BlockLordList = {here, gone};
  auto* p = Open();
  auto* a = p->rows[0];
  EXPECT_EQ(a->lordIDLabel->Text(), "(DAWN)Nicka");
  EXPECT_TRUE(a->greatmanTexture->GetObject().ActiveSelf());
  EXPECT_TRUE(a->onlineLabelObj->GetObject().ActiveSelf());
  EXPECT_FALSE(a->offlineLabelObj->GetObject().ActiveSelf());
  auto* b = p->rows[1];
  EXPECT_EQ(b->lordIDLabel->Text(), "Nickb");
  EXPECT_FALSE(b->greatmanTexture->GetObject().ActiveSelf());
  EXPECT_FALSE(b->townLevelLebel->GetObject().ActiveSelf());
  EXPECT_FALSE(b->onlineLabelObj->GetObject().ActiveSelf());
  // A lord without a town gets neither mark, not the offline one.
  EXPECT_FALSE(b->offlineLabelObj->GetObject().ActiveSelf());
}

TEST_F(BlockListTest, ARowsProfileButtonOpensThatLordOverTheList) {
  LogInAs("me");
  core::GameData::MyTownInfo->BlockLordList = {Lord("a"), Lord("b")};
  auto* p = Open();
  p->rows[1]->profileButton->Click();
  auto req = svc_->net.Request<pc::ReqGetNeighborLordInfo_data>(0);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->LordID, "b");
  auto rsp = std::make_shared<pc::RspGetNeighborLordInfo_data>();
  rsp->LordInfo = std::make_shared<pc::NeighborLordInfo>();
  // The reply sets no lord id, so the "b" expected below has to come from the row that was tapped.
  rsp->LordInfo->Nickname = "Nickb";
  svc_->net.Reply(0, rsp);
  Frames(1);
  auto* info = ui_->GetPopupObj<OtherLordInfoPopup>(ui::PopupType::OtherLordInfo);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->LordID, "b");
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::BlockUser));
  EXPECT_FALSE(p->rows[1]->check);  // the profile tap is not a check
}

}  // namespace
}  // namespace login
