/*
 * Checks the hub's palace commands: who may open the details, handing the palace over, crowning,
 * posts, gifts, one-time and daily limits, and the history popups. The tests fill the palace,
 * alliance and viewport data in core::GameData, call the hub, and answer the newest request with
 * success or an error. A refusal shows as a toast or an unchanged request count, an accepted call
 * as changed data or a line in the journal that views and popups share. Stored data carries over
 * within a test, so later steps often depend on earlier replies.
 */
#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "base/DateTime.h"
#include "core/FieldInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/NotificationHub.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialRecords.h"
#include "protocol/WorldContentCommands.h"

namespace hubtest {
namespace {

using nDataTables::FieldObjType;
using nDataTables::PalacePostType;
using nDataTables::RoyalGiftType;
using pc::CommandID;

// Gives server ticks for a UTC time, at noon unless an hour is named, so dates can be compared
// without standing at the edge of a day.
int64_t At(int year, int month, int day, int hour = 12) {
  return base::DateTime(year, month, day, hour, 0, 0, base::DateTimeKind::Utc).ToServerTicks();
}

// Writes one journal line for each palace callback. The detail line holds the number of
// coordinates and the object type as an integer; the emperor line holds the lord's id.
struct PalaceHooks : View {
  void OnNotifyReqGetPalaceFieldObjDetailInfo(
      const std::vector<int32_t>& pos, FieldObjType type,
      const pc::RspGetPalaceFieldObjDetailInfo_data&) override {
    Write("detail " + std::to_string(pos.size()) + " " + std::to_string(static_cast<int>(type)));
  }
  void OnTransferOccpier() override { Write("transfer"); }
  void OnChangeEmperor(const std::string& id) override { Write("emperor " + id); }
  void OnSetPalacePost() override { Write("post"); }
  void OnClearPalacePostByType() override { Write("clear"); }
  void OnSendPalaceTreasure() override { Write("treasure"); }
  void OnChangeResourceRate() override { Write("resource"); }
  void OnChangeContinentName() override { Write("name"); }
  void OnChangePalaceImage() override { Write("image"); }
  void OnSetOneWord() override { Write("word"); }
  void OnGetDetailPalaceSummaryInfo() override { Write("summary"); }
};

class HubWorldPalaceAdminTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    view_ = engine_->CreateObject("v")->AddComponent<PalaceHooks>();
    view_->journal = &journal_;
    view_->name = "v";
    Frame(0.1);
    // The friends in these tests are "me" and the single member "ally". The member list is emptied
    // first so that no one from the base fixture counts as well.
    core::GameData::rspLogin_data->LordID = "me";
    auto& alliance = *core::GameData::MyAllianceInfo;
    alliance.MyAllianceInfo_data->Info->MyAlliance->UUID = "crown";
    alliance.AllianceMemberPrivateList_data->List->clear();
    pc::AllianceLordProfile ally;
    ally.LordID = "ally";
    alliance.AllianceMemberPrivateList_data->List->push_back(ally);
    // A fresh summary for each test, so a one-time limit used up in one test cannot refuse a call
    // in the next.
    core::GameData::PalaceInfo->shortPalaceSummaryInfo =
        std::make_shared<pc::ShortPalaceSummaryInfo>();
    // These entries have a placeholder, so the toasts show which name was filled in. A text
    // without an entry appears as table and number, such as "String_UI_Palace:129".
    svc_.localization.texts[{"String_Explain_NotiPopup", 57}] = "moved to {0}";
    svc_.localization.texts[{"String_UI_Palace", 128}] = "renamed {0}";
    svc_.localization.texts[{"String_UI_Palace", 142}] = "dismissed {0}";
    svc_.localization.texts[{"String_UI_OK", 100039}] = "give to {0}?";
    journal_.clear();
  }
  pc::ShortPalaceSummaryInfo& Summary() {
    return *core::GameData::PalaceInfo->shortPalaceSummaryInfo;
  }
  // Fills the viewport with the palace at {499, 499} and one ballista at {494, 494}, both under
  // the same holder. An empty string stands for nobody. Calling it again replaces the whole
  // viewport.
  void PalaceHeldBy(const std::string& holder) {
    auto view = std::make_shared<pc::RspFieldViewport_data>();
    view->FieldPalace = std::make_shared<pc::FieldPalaceObjShortInfo>();
    view->FieldPalace->FOType = static_cast<uint16_t>(FieldObjType::FO_Palace);
    view->FieldPalace->Pos = std::vector<int32_t>{499, 499};
    view->FieldPalace->OccupierLordUUID = holder;
    pc::FieldPalaceObjShortInfo ballista;
    ballista.FOType = static_cast<uint16_t>(FieldObjType::FO_FootmanBallista);
    ballista.Pos = std::vector<int32_t>{494, 494};
    ballista.OccupierLordUUID = holder;
    view->FieldPalaceFortress = std::vector<pc::FieldPalaceObjShortInfo>{ballista};
    core::GameData::FieldInfo()->RspFieldViewport_data = view;
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    // rfind with position 0 tests for the prefix only, and substr(7) drops the seven characters of
    // "notify:". Confirm dialogs begin with "ok:" and so are left out.
    for (const auto& e : svc_.popups.events)
      if (e.rfind("notify:", 0) == 0) out.push_back(e.substr(7));
    return out;
  }
  template <class Rsp>
  void Ok() {
    ReplyLast(std::make_shared<Rsp>());
  }
  // Answers the newest request with an error, to show that the hub changes no stored data and
  // opens nothing on a refusal.
  template <class Rsp>
  void Fail() {
    auto rsp = std::make_shared<Rsp>();
    rsp->Error = nDataTables::ErrorCode::EC_Apifail;
    ReplyLast(rsp);
  }
  // A total since the start of the test, so tests that loop take it before the call and compare
  // the difference.
  std::size_t Sent() const { return svc_.net.sent.size(); }

  PalaceHooks* view_ = nullptr;
};

// For an enemy's or an unheld palace the popup opens at once without details. For the ally and for
// me the request goes out first, and the popup waits for its reply.
TEST_F(HubWorldPalaceAdminTest, ThePalaceTileAsksForDetailsOnlyWhenAFriendHoldsIt) {
  struct Case {
    const char* holder;
    bool sent;
  } cases[] = {{"enemy", false}, {"", false}, {"ally", true}, {"me", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.holder);
    PalaceHeldBy(c.holder);
    journal_.clear();
    const std::size_t before = Sent();
    hub_->OpenPopupForFieldPalace({499, 499}, c.holder);
    ASSERT_EQ(Sent(), before + (c.sent ? 1 : 0));
    if (!c.sent) {
      EXPECT_EQ(journal_, (Journal{"open:PalaceField"}));
      continue;
    }
    EXPECT_EQ(svc_.net.sent.back().command, CommandID::GetPalaceFieldObjDetailInfo);
    // Nothing may open yet; otherwise the popup would appear twice, without and then with its
    // details.
    EXPECT_TRUE(journal_.empty());
    Ok<pc::RspGetPalaceFieldObjDetailInfo_data>();
    // The view hears of the details before the popup opens. The 2 is the number of coordinates and
    // 17 the object type.
    EXPECT_EQ(journal_, (Journal{"v:detail 2 17", "open:PalaceField detail"}));
  }
}

TEST_F(HubWorldPalaceAdminTest, TheDetailGateForBallistasAndTheSiegeEve) {
  PalaceHeldBy("enemy");
  // The gate looks up the holder of the object at the given position, so {494, 494} is judged by
  // the ballista's entry.
  hub_->ReqGetPalaceFieldObjDetailInfo({494, 494}, {});
  EXPECT_EQ(Sent(), 0u);  // a ballista held by an enemy
  PalaceHeldBy("");
  hub_->ReqGetPalaceFieldObjDetailInfo({494, 494}, {});
  EXPECT_EQ(Sent(), 0u);  // nobody holds it
  PalaceHeldBy("ally");
  hub_->ReqGetPalaceFieldObjDetailInfo({494, 494}, {});
  EXPECT_EQ(Sent(), 1u);

  // Before a siege my ally's emperor opens the palace although the map shows no holder.
  PalaceHeldBy("");
  Summary().EmperorLordUUID = "ally";
  core::GameData::PalaceInfo->palaceWarType = core::PalaceWarType::WarReady;
  hub_->ReqGetPalaceFieldObjDetailInfo({499, 499}, {});
  EXPECT_EQ(Sent(), 2u);
  // Holder and emperor stay as they were and only the war phase changes, so it is the phase that
  // lets the emperor stand in for a missing holder.
  core::GameData::PalaceInfo->palaceWarType = core::PalaceWarType::Protected;
  hub_->ReqGetPalaceFieldObjDetailInfo({499, 499}, {});
  EXPECT_EQ(Sent(), 2u);
}

TEST_F(HubWorldPalaceAdminTest, ATransferConfirmsThenToastsOnlyAfterTheMarchList) {
  // With 0 as the fourth argument the hub answers with a toast. There is no dialog and no request.
  hub_->ReqTransferOccupier({499, 499}, "ally", "Bo", 0, false);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"String_UI_Field:10180"}));
  EXPECT_EQ(svc_.popups.Count("ok:"), 0);
  EXPECT_EQ(Sent(), 0u);

  hub_->ReqTransferOccupier({499, 499}, "ally", "Bo", 2, false);
  EXPECT_EQ(svc_.popups.Last(), "ok:String_UI_OK:100038|give to Bo?|String_UI_LeaderBuff:18");
  // The request is sent by the OK button and not by the call itself, so it is pressed before the
  // count is checked.
  svc_.popups.okButton();
  ASSERT_EQ(Sent(), 1u);
  const auto req = svc_.net.Request<pc::ReqTransferOccupier_data>(0);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->LordID.value_or(""), "ally");
  Ok<pc::RspTransferOccupier_data>();
  // The transfer's reply triggers a request for the march list, and the success toast and the
  // view's notice wait for that second reply.
  ASSERT_EQ(Sent(), 2u);
  EXPECT_EQ(svc_.net.sent[1].command, CommandID::MyMarchList);
  EXPECT_EQ(Toasts().size(), 1u);  // only the refusal so far
  Ok<pc::RspMyMarchList_data>();
  EXPECT_EQ(Toasts().back(), "moved to Bo");
  EXPECT_EQ(journal_.back(), "v:transfer");
}

TEST_F(HubWorldPalaceAdminTest, EnthroningMyselfAndTheHistories) {
  // Called without an id, so the hub has to fill in the own lord, and the view is told the same id
  // after the reply.
  hub_->ReqChangeEmperor();
  ASSERT_EQ(svc_.net.Request<pc::ReqChangeEmperor_data>(0)->LordUUID.value_or(""), "me");
  Ok<pc::RspChangeEmperor_data>();
  EXPECT_EQ(journal_, (Journal{"v:emperor me"}));

  journal_.clear();
  hub_->OpenPopupForPalaceBattleRecord(FieldObjType::FO_SiegeBallista);
  auto battle = std::make_shared<pc::RspGetPalaceHistoryBattleRecentPage_data>();
  // Three default records are enough, since the journal shows only the type and the count: "16 3".
  battle->PalaceHistoryBattleInfoList = std::vector<pc::PalaceHistoryBattleInfo>(3);
  ReplyLast(battle);
  hub_->OpenPopupForEmperorHallPopup();
  // The hall starts from the first page, and a reply without a list still opens it, with 0.
  EXPECT_EQ(svc_.net.Request<pc::ReqGetPalaceHistoryEmperorPage_data>(Sent() - 1)->Offset, 0);
  Ok<pc::RspGetPalaceHistoryEmperorPage_data>();
  hub_->OpenPopupForPalaceGrantHistory(RoyalGiftType::RGT_RoyalGift2);
  Fail<pc::RspGetPalaceHistoryTreasureRecentPage_data>();  // an error opens nothing
  EXPECT_EQ(journal_, (Journal{"open:PalaceBattleRecord 16 3", "open:EmperorHall 0"}));
}

TEST_F(HubWorldPalaceAdminTest, ARefusedOlderPageTellsThePagerInsteadOfGoingQuiet) {
  // A pager waits for its page; a refusal must end that wait, or no page is asked again.
  int pages = 0, failed = 0;
  // Shared by all three pagers, so the count shows that each refusal was reported exactly once.
  auto fail = [&] { ++failed; };
  hub_->ReqGetPalaceHistoryBattleBackwardPage(
      FieldObjType::FO_Palace, 30, [&](const auto&) { ++pages; }, fail);
  Fail<pc::RspGetPalaceHistoryBattleBackwardPage_data>();
  hub_->ReqPalaceHistoryTreasureList(
      RoyalGiftType::RGT_RoyalGift1, 9, [&](const auto&) { ++pages; }, fail);
  Fail<pc::RspGetPalaceHistoryTreasureBackwardPage_data>();
  hub_->ReqPalaceHistoryEmperorList(
      10, [&](const auto&) { ++pages; }, fail);
  Fail<pc::RspGetPalaceHistoryEmperorPage_data>();
  EXPECT_EQ(pages, 0);
  EXPECT_EQ(failed, 3);
  // The same request with a good reply: the page callback runs and the failure callback stays
  // silent, so one reply never triggers both.
  hub_->ReqPalaceHistoryEmperorList(
      10, [&](const auto&) { ++pages; }, fail);
  Ok<pc::RspGetPalaceHistoryEmperorPage_data>();
  EXPECT_EQ(pages, 1);
  EXPECT_EQ(failed, 3);
}

TEST_F(HubWorldPalaceAdminTest, OneTimeLimitsAreCheckedBeforeSending) {
  hub_->ReqChangeContinentName("North");
  Ok<pc::RspChangeContinentName_data>();
  EXPECT_TRUE(Summary().UsedChangeContinentName);
  EXPECT_EQ(Summary().ContinentName.value_or(""), "North");
  // The first reply set the used flag, so the second name is refused before sending and the count
  // stays at 1.
  hub_->ReqChangeContinentName("South");
  EXPECT_EQ(Sent(), 1u);
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"renamed North", "String_UI_Palace:129"}));

  // The look already shown is refused even though it was never changed.
  Summary().ContinentPalaceType = 1;
  hub_->ReqChangePalaceImage(1);
  EXPECT_EQ(Toasts().back(), "String_Explain_NotiPopup:55");
  // A different look is accepted once. Its reply makes the change count as used, so look 3 gets
  // another toast than the repeated look 1 did.
  hub_->ReqChangePalaceImage(2);
  Ok<pc::RspChangeContinentPalaceType_data>();
  EXPECT_EQ(Summary().ContinentPalaceType, 2);
  hub_->ReqChangePalaceImage(3);
  EXPECT_EQ(Toasts().back(), "String_UI_Palace:133");

  // One amnesty is left. The reply lowers the count to 0, and the next call is then refused
  // without a request.
  Summary().GreatmanAmnestyCount = 1;
  hub_->ReqExecuteGreatmanAmnesty("crown");
  Ok<pc::RspExecuteGreatmanAmnesty_data>();
  EXPECT_EQ(Summary().GreatmanAmnestyCount, 0);
  hub_->ReqExecuteGreatmanAmnesty("crown");
  EXPECT_EQ(Toasts().back(), "String_UI_Palace:134");

  hub_->ReqSetOneWord("Peace");
  Fail<pc::RspSetOneWord_data>();  // an error stores nothing
  EXPECT_FALSE(Summary().OneWord.has_value());
  // The failed attempt did not use up the limit, so the same word may be sent again; only the
  // stored word blocks "War".
  hub_->ReqSetOneWord("Peace");
  Ok<pc::RspSetOneWord_data>();
  hub_->ReqSetOneWord("War");
  EXPECT_EQ(Toasts().back(), "String_UI_Palace:130");
  // The five are name, look, amnesty and the word twice, once failed and once accepted.
  EXPECT_EQ(Sent(), 5u);
  // The amnesty is announced through the summary callback, which is why "v:summary" stands between
  // the look and the word.
  EXPECT_EQ(journal_, (Journal{"v:name", "v:image", "v:summary", "v:word"}));
}

// Both limits were used on 3 May 2026 at 01:00. The same day at 23:00 is refused, while noon on 4
// May passes after 35 hours. The later cases share the day number, or the day and month, so
// comparing only part of the date would refuse them.
TEST_F(HubWorldPalaceAdminTest, DatedLimitsCompareWholeUtcDates) {
  pc::PalacePostInfo post;
  post.PalacePostType = static_cast<uint16_t>(PalacePostType::PPT_Chancellor);
  post.ChangeTime = At(2026, 5, 3, 1);
  core::GameData::PalaceInfo->palacePostList = {post};
  Summary().ChangedResourceRateTime = At(2026, 5, 3, 1);
  Summary().ResourceFOType = static_cast<uint16_t>(FieldObjType::FO_Food);
  struct Case {
    int64_t now;
    bool allowed;
  } cases[] = {{At(2026, 5, 3, 23), false},
               {At(2026, 5, 4), true},
               {At(2026, 6, 3), true},
               {At(2027, 5, 3), true}};
  for (const Case& c : cases) {
    svc_.net.time = c.now;
    const std::size_t before = Sent();
    // No reply is given in this loop, so the stored times stay at 3 May for every case.
    hub_->ReqSetPalacePost(PalacePostType::PPT_Chancellor, "ally", "Bo");
    hub_->ReqChangeResourceRate(FieldObjType::FO_Wood);
    // The two calls are limited separately but must agree here, so either both requests go out or
    // neither does.
    EXPECT_EQ(Sent(), before + (c.allowed ? 2 : 0)) << c.now;
  }
  // One toast for each limit, both from the first case; the allowed dates add none.
  EXPECT_EQ(Toasts(),
            (std::vector<std::string>{"String_UI_Palace:132", "String_Explain_NotiPopup:54"}));
}

TEST_F(HubWorldPalaceAdminTest, RepliesEditTheStoredPalaceInPlace) {
  svc_.net.time = At(2026, 5, 3);
  hub_->ReqChangeResourceRate(FieldObjType::FO_Wood);
  Ok<pc::RspChangeResourceRate_data>();
  EXPECT_EQ(Summary().ResourceFOType, static_cast<uint16_t>(FieldObjType::FO_Wood));
  // The stored time comes from the server clock set above, and it is what the daily limit reads on
  // the next call.
  EXPECT_EQ(Summary().ChangedResourceRateTime, At(2026, 5, 3));
  hub_->ReqChangeResourceRate(FieldObjType::FO_Wood);
  EXPECT_EQ(Sent(), 1u);

  pc::PalaceTreasureInfo gift;
  gift.RoyalGiftType = 2;
  gift.AbleGiftCount = 0;  // sent anyway: the server judges
  core::GameData::PalaceInfo->palaceTreasureList = {gift};
  hub_->ReqSendPalaceTreasure(RoyalGiftType::RGT_RoyalGift2, "ally", "Bo");
  // The count falls with the reply and not with the request. It then goes from 0 to -1, as nothing
  // holds it at zero.
  EXPECT_EQ(core::GameData::PalaceInfo->palaceTreasureList[0].AbleGiftCount, 0);
  Ok<pc::RspUsePalaceTreasure_data>();
  EXPECT_EQ(core::GameData::PalaceInfo->palaceTreasureList[0].AbleGiftCount, -1);

  pc::PalacePostInfo post;
  post.PalacePostType = 3;
  post.ChangeTime = 7;
  post.LordProfile = std::make_shared<pc::LordProfile>();
  post.LordProfile->Nickname = "Cy";
  core::GameData::PalaceInfo->palacePostList = {post};
  // The toast needs the old holder's nickname, so the hub must read it before emptying the
  // profile. The entry stays in the list with its profile object, and only the nickname is gone.
  hub_->ReqClearPalacePostByType(static_cast<PalacePostType>(3));
  Ok<pc::RspClearPalacePostByType_data>();
  const auto& cleared = core::GameData::PalaceInfo->palacePostList[0];
  EXPECT_FALSE(cleared.LordProfile->Nickname.has_value());
  EXPECT_EQ(cleared.ChangeTime, 7);  // a dismissal keeps the appointment day
  EXPECT_EQ(Toasts().back(), "dismissed Cy");

  hub_->ReqSetPalacePost(PalacePostType::PPT_Chancellor, "ally", "Bo");
  Ok<pc::RspSetPalacePost_data>();
  // An appointment is followed by a request for the whole summary. It stays unanswered here, so
  // the journal has "v:post" but no "v:summary".
  EXPECT_EQ(svc_.net.sent.back().command, CommandID::GetDetailPalaceSummaryInfo);
  EXPECT_EQ(journal_, (Journal{"v:resource", "v:treasure", "v:clear", "v:post"}));
}

TEST_F(HubWorldPalaceAdminTest, AnEmperorChangeIsAnnouncedOnceTheNewSummaryIsIn) {
  auto* noti = core::services::Get<core::services::NotificationHub>();
  ASSERT_NE(noti, nullptr);
  auto flags = std::make_shared<pc::NotiUpdateChangedFlags_data>();
  // Each change has its own bit, numbered by the enum value. The shift starts from a 64-bit one
  // because the flags field is 64 bits wide.
  flags->Flags = uint64_t{1} << static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeEmperor);
  noti->HandOver(pc::NotiID::UpdateChangedFlags,
                 {&pc::NotiUpdateChangedFlags_data::kClientRecordDesc, flags});
  // The notification carries only a flag and no name, so the hub must fetch the summary first.
  // Until the reply is in, nothing may be announced.
  ASSERT_EQ(Sent(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetDetailPalaceSummaryInfo);
  EXPECT_TRUE(journal_.empty());
  auto rsp = std::make_shared<pc::RspGetDetailPalaceSummaryInfo_data>();
  rsp->ShortPalaceSummaryInfo = std::make_shared<pc::ShortPalaceSummaryInfo>();
  rsp->ShortPalaceSummaryInfo->EmperorLordUUID = "ally";
  ReplyLast(rsp);
  // Every lord is told of the new emperor (the own lord is "me"), then the screens hear of it.
  EXPECT_EQ(journal_, (Journal{"v:summary", "announce:me", "v:emperor ally"}));
}

}  // namespace
}  // namespace hubtest
