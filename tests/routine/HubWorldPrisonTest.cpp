/*
 * Checks how the hub runs the prison screens and the release of prisoners. A test calls a hub
 * method, answers its request with ReplyLast, and then compares journal_, where view callbacks
 * (prefixed "v:") and screens opened or closed land in one ordered list. A release takes two
 * steps: the confirmation popup comes first, and the request goes out only once the test runs
 * okButton. Popup texts and net errors are recorded apart from the journal, so a failure case
 * checks them separately.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "protocol/WorldContentCommands.h"

namespace hubtest {
namespace {

// The initial is optional because an absent one and an empty one are different inputs, and the
// tests use both.
pc::PrisonerInfo Prisoner(int32_t slot, std::optional<std::string> initial, std::string nick) {
  pc::PrisonerInfo p;
  p.PrisonerSlotIndex = slot;
  p.GreatmanOwnerAllianceInitial = std::move(initial);
  p.GreatmanOwnerNickname = std::move(nick);
  return p;
}

struct PrisonView : View {
  void OnUpdatePrisonerInfoList(const std::vector<pc::PrisonerInfo>& l) override {
    Write("list " + std::to_string(l.size()));
  }
  void OnDeletePrisoner(const pc::PrisonerInfo& p) override {
    Write("deleted " + std::to_string(p.PrisonerSlotIndex));
    // Keeps the address, not a copy, so a test can compare identity. It owns nothing: read through
    // it only while the record's owner is alive.
    deleted = &p;
  }
  const pc::PrisonerInfo* deleted = nullptr;
  void OnReleaseAllPrisoner() override { Write("releasedall"); }
  void OnAddPrisonerHistory(const std::vector<pc::TownPrisonResult>& l) override {
    Write("history " + std::to_string(l.size()));
  }
};

class HubWorldPrisonTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    view_ = engine_->CreateObject("v")->AddComponent<PrisonView>();
    view_->journal = &journal_;
    view_->name = "v";
    // Two placeholders, so the popup text shows how the name was split: for "Nick" with an empty
    // initial, {0} is "Nick" and {1} is empty, which leaves the space before the question mark.
    svc_.localization.texts[{"String_UI_OK", 50010}] = "release {0} {1}?";
    svc_.localization.texts[{"String_UI_OK", 50008}] = "release {0}?";
    svc_.localization.texts[{"String_UI_Prison", 20013}] = "released {0}{1}";
    Frame(0.1);
  }
  PrisonView* view_ = nullptr;
};

TEST_F(HubWorldPrisonTest, TheTwoListScreensReplaceEachOther) {
  hub_->OpenUI_PrisonerInfoList();
  auto list = std::make_shared<pc::RspGetPrisonerInfoList_data>();
  list->PrisonerInfoList =
      std::vector<pc::PrisonerInfo>{Prisoner(1, "AB", "x"), Prisoner(2, {}, "y")};
  ReplyLast(list);
  hub_->OpenUI_PrisonerHistoryList();
  // Index 1 is the second request sent; the prisoner list took index 0. Opening the history screen
  // starts at page 0.
  EXPECT_EQ(svc_.net.Request<pc::ReqGetPrisonHistory_data>(1)->Page, 0);
  auto history = std::make_shared<pc::RspGetPrisonHistory_data>();
  history->TownPrisonResultList = std::vector<pc::TownPrisonResult>(3);
  ReplyLast(history);
  // Each screen closes the other one's popup before it opens, and does so even when that popup was
  // not open, as the first entry shows.
  EXPECT_EQ(journal_, (Journal{"close:293", "open:PrisonerInfoList 2", "close:291",
                               "open:PrisonerHistoryList 3"}));
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::None);
}

TEST_F(HubWorldPrisonTest, RefreshesAndPagesGoToTheViews) {
  hub_->ReqGetPrisonerInfoList();
  auto list = std::make_shared<pc::RspGetPrisonerInfoList_data>();
  ReplyLast(list);  // an absent list reads as an empty one
  hub_->ReqGetPrisonHistory(4);
  EXPECT_EQ(svc_.net.Request<pc::ReqGetPrisonHistory_data>(1)->Page, 4);
  auto history = std::make_shared<pc::RspGetPrisonHistory_data>();
  history->TownPrisonResultList = std::vector<pc::TownPrisonResult>(2);
  ReplyLast(history);
  // Plain requests reach the views as callbacks and open no screen, unlike the OpenUI calls.
  EXPECT_EQ(journal_, (Journal{"v:list 0", "v:history 2"}));
}

TEST_F(HubWorldPrisonTest, ReleaseAllConfirmsWithTheCountThenSends) {
  hub_->OpenOkPupupForReleaseAllPrisoner(3);
  EXPECT_EQ(svc_.popups.Last(), "ok:String_UI_OK:50007|release 3?|String_UI_OK:50009");
  // Nothing may be sent before the player confirms.
  EXPECT_TRUE(svc_.net.sent.empty());
  svc_.popups.okButton();
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::AllReleasedPrisoner);
  ReplyLast(std::make_shared<pc::RspAllReleasedPrisoner_data>());
  EXPECT_EQ(journal_, (Journal{"v:releasedall"}));
}

TEST_F(HubWorldPrisonTest, ReleaseBySlotUsesThePrisonerChosenLastAndNamesTheOwner) {
  hub_->OpenOkPopupForReleasePrisonerBySlot(Prisoner(5, "", "Nick"));
  // An empty initial shows the nickname alone.
  EXPECT_EQ(svc_.popups.Last(), "ok:String_UI_OK:50007|release Nick ?|String_UI_OK:50009");
  // A second choice before any confirmation replaces the first, so OK must release slot 7 and not
  // slot 5.
  hub_->OpenOkPopupForReleasePrisonerBySlot(Prisoner(7, "KR", "Lee"));
  // A list refresh in between leaves the choice alone.
  hub_->ReqGetPrisonerInfoList();
  ReplyLast(std::make_shared<pc::RspGetPrisonerInfoList_data>());
  svc_.popups.okButton();
  // The list refresh took index 0, so the release is request 1.
  EXPECT_EQ(svc_.net.Request<pc::ReqReleaseImprisonmentBySlot_data>(1)->Slot, 7);
  ReplyLast(std::make_shared<pc::RspReleaseImprisonmentBySlot_data>());
  EXPECT_EQ(journal_, (Journal{"v:list 0", "v:deleted 7", "close:292"}));
  EXPECT_EQ(svc_.popups.Last(), "notify:released (KR)Lee");
}

// The list removes the record it shows by identity: the reply must name that record, not a copy.
TEST_F(HubWorldPrisonTest, ReleaseBySlotOfAListedRecordNamesThatVeryRecord) {
  auto shown = std::make_shared<pc::PrisonerInfo>(Prisoner(3, {}, "Ann"));
  hub_->OpenOkPopupForReleasePrisonerBySlot(shown);
  svc_.popups.okButton();
  ReplyLast(std::make_shared<pc::RspReleaseImprisonmentBySlot_data>());
  EXPECT_EQ(view_->deleted, shown.get());
}

TEST_F(HubWorldPrisonTest, AFailedReleaseRaisesNothingAndKeepsTheManagementPopup) {
  hub_->OpenOkPopupForReleasePrisonerBySlot(Prisoner(2, {}, "a"));
  svc_.popups.okButton();
  auto rsp = std::make_shared<pc::RspReleaseImprisonmentBySlot_data>();
  rsp->Error = nDataTables::ErrorCode::EC_InvalidParam;
  // Counted after the confirmation popup was recorded, so an unchanged size means that the failed
  // reply added no toast.
  const std::size_t events = svc_.popups.events.size();
  ReplyLast(rsp);
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(svc_.popups.events.size(), events);
  EXPECT_EQ(svc_.net.errors.size(), 1u);
}

TEST_F(HubWorldPrisonTest, ARefusedHistoryPageTellsThePlayerAndTheScreen) {
  int failed = 0;
  hub_->ReqGetPrisonHistory(2, [&failed] { ++failed; });
  EXPECT_EQ(svc_.net.sent.back().sendType, net::SendType::NotUseCommonErrorAction);
  auto rsp = std::make_shared<pc::RspGetPrisonHistory_data>();
  rsp->Error = nDataTables::ErrorCode::EC_InvalidParam;
  ReplyLast(rsp);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(journal_.empty());
  ASSERT_EQ(svc_.net.errors.size(), 1u);
  EXPECT_EQ(svc_.net.errors[0].first, CommandID::GetPrisonHistory);
  // The same call answered without an error: the failure callback must stay at one, and the absent
  // list reaches the view as zero entries.
  hub_->ReqGetPrisonHistory(2, [&failed] { ++failed; });
  ReplyLast(std::make_shared<pc::RspGetPrisonHistory_data>());
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(journal_, (Journal{"v:history 0"}));
}

}  // namespace
}  // namespace hubtest
