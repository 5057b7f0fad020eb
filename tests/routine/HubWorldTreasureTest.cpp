/*
 * Plays world treasure requests and notices through the hub and answers them by hand, so the state
 * before and after a reply can be compared. The view's events and the popup openings land in one
 * journal, which makes a single comparison prove both content and order. Toasts go to a separate
 * log in svc_.popups and are checked on their own.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/QuestEventHolders.h"
#include "protocol/NotificationRecords.h"
#include "protocol/WorldContentCommands.h"

namespace hubtest {
namespace {

struct TreasureView : View {
  void OnUpdateWorldtreasureInfo() override { Write("treasure"); }
  void OnAddWorldTreasureHistory(const std::vector<pc::WorldTreasureHistoryInfo>& l) override {
    Write("history " + std::to_string(l.size()));
  }
};

class HubWorldTreasureTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    view_ = engine_->CreateObject("v")->AddComponent<TreasureView>();
    // The name becomes the prefix of the view's entries, so a history of two records is journalled
    // as "v:history 2".
    view_->journal = &journal_;
    view_->name = "v";
    Frame(0.1);
  }
  TreasureView* view_ = nullptr;
};

TEST_F(HubWorldTreasureTest, ThePopupOpensOnlyAfterTheStateIsStoredAndAnnounced) {
  hub_->OpenWorldTreasurePopup();
  // Opening only sends the request; the popup has to wait for the reply.
  EXPECT_TRUE(journal_.empty());
  auto rsp = std::make_shared<pc::RspGetWorldTreasureInfo_data>();
  rsp->IsOn = true;
  ReplyLast(rsp);
  EXPECT_EQ(journal_, (Journal{"v:treasure", "open:WorldTreasure"}));
  // Shared pointers compare by address, so the stored state must be the very object that was
  // replied.
  EXPECT_EQ(core::GameData::WorldTreasureData->RspGetWorldTreasureInfo, rsp);
}

TEST_F(HubWorldTreasureTest, HistoryStartsAtZeroAndEveryPageIsAnnounced) {
  hub_->OpenWorldTreasureHistoryPopup();
  EXPECT_EQ(svc_.net.Request<pc::ReqGetWorldTreasureHistory_data>(0)->Offset, 0);
  auto page = std::make_shared<pc::RspGetWorldTreasureHistory_data>();
  page->Historys = std::vector<pc::WorldTreasureHistoryInfo>(2);
  ReplyLast(page);
  hub_->ReqGetWorldTreasureHistory(20);  // no callback: still heard
  EXPECT_EQ(svc_.net.Request<pc::ReqGetWorldTreasureHistory_data>(1)->Offset, 20);
  ReplyLast(page);
  // Two pages are heard but only one popup opens, because the second request did not come from the
  // popup's opener.
  EXPECT_EQ(journal_, (Journal{"v:history 2", "open:WorldTreasureRecord 2", "v:history 2"}));
}

TEST_F(HubWorldTreasureTest, ATakenTreasureShowsItsPopupAndToastOnceTheStateIsIn) {
  struct Case {
    bool byField;
    std::string toast;
  };
  for (const Case& c : {Case{true, "notify:String_UI_WorldTreasure:18"},
                        Case{false, "notify:String_UI_WorldTreasure:19"}}) {
    // Both logs are emptied for each case, since the checks below index requests from 0 and
    // compare the whole journal.
    journal_.clear();
    svc_.net.sent.clear();
    pc::NotiTakeWorldTreasure_data noti;
    noti.IsByField = c.byField, noti.WorldTreasureType = 1;
    noti.OldOwnerAllianceInitial = "DAWN", noti.OldOwnerLordNickname = "Brenna";
    hub_->OnNotiTakeWorldTreasure(noti);
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetWorldTreasureInfo);
    EXPECT_TRUE(journal_.empty());
    ReplyLast(std::make_shared<pc::RspGetWorldTreasureInfo_data>());
    // The popup's text is put together from the notice: type 1, the old owner's alliance initial
    // in brackets, then the nickname.
    EXPECT_EQ(journal_, (Journal{"v:treasure", "open:WorldTreasure 1 (DAWN)Brenna"}));
    EXPECT_EQ(svc_.popups.Last(), c.toast);
    // The new holder's skills have cool-downs of their own.
    ASSERT_EQ(svc_.net.sent.size(), 2u);
    EXPECT_EQ(svc_.net.sent[1].command, CommandID::GetWorldTreasureSkillCoolTimeInfo);
  }
}

TEST_F(HubWorldTreasureTest, TheContentStartToastWaitsForTheState) {
  hub_->OnNotiStartWorldTreasureContent(pc::NotiStartWorldTreasureContent_data{});
  // The notice alone must not toast, as the stored state is still the old one.
  EXPECT_EQ(svc_.popups.Count("notify:"), 0);
  ReplyLast(std::make_shared<pc::RspGetWorldTreasureInfo_data>());
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_WorldTreasure:17");
  EXPECT_EQ(journal_, (Journal{"v:treasure"}));
}

}  // namespace
}  // namespace hubtest
