// The pushed-notification handlers' side of the hub: follow-up requests whose replies land in
// the holders, the families that only log, and the observer events.
#include <gtest/gtest.h>

#include <limits>

#include "protocol/ItemShopCommands.h"

#include <functional>
#include <memory>
#include <optional>

#include "HubFixture.h"
#include "base/Enum.h"
#include "core/EventInfo.h"
#include "core/FieldInfo.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/GreatmanTable.h"

namespace hubtest {
namespace {

using core::services::HubEvent;
using core::services::HubRequest;

// Noti() asks the service registry on each call, so a test keeps no pointer of its own to the hub.
class HubNotificationTest : public HubTest {
 protected:
  core::services::NotificationHub* Noti() {
    return core::services::Get<core::services::NotificationHub>();
  }
};

// One row of the table below: what is asked of the hub, the command that must go out for it, how
// to answer it and how to tell that the answer was stored. The reply step takes the index of the
// request in the fake net's sent list, because the row can't know how many requests went out
// before it.
struct KeptCase {
  const char* name;
  HubRequest request;
  CommandID command;
  std::function<void(test::FakeHubNet&, std::size_t)> reply;
  std::function<bool()> kept;  // the holder holds a reply
};

TEST_F(HubNotificationTest, KeptRepliesLandInTheirHolderBeforeApplied) {
  ASSERT_NE(Noti(), nullptr);
  const KeptCase cases[] = {
      {"lord", HubRequest::ReqMyLordInfo, CommandID::MyLordInfo,
       [](auto& net, std::size_t i) { net.Reply(i, std::make_shared<pc::RspMyLordInfo_data>()); },
       [] { return core::GameData::MyTownInfo->MyLordInfo_data != nullptr; }},
      {"marches", HubRequest::ReqMyMarchList, CommandID::MyMarchList,
       [](auto& net, std::size_t i) { net.Reply(i, std::make_shared<pc::RspMyMarchList_data>()); },
       [] { return core::GameData::MyTownInfo->MyMarchList_data != nullptr; }},
      {"mail", HubRequest::ReqGetUnreadMailCount, CommandID::GetUnreadMailCount,
       [](auto& net, std::size_t i) {
         auto rsp = std::make_shared<pc::RspGetUnreadMailCount_data>();
         // The 4 ties the check to this very reply. A null check alone would also pass on an
         // object that was in the holder before.
         rsp->NoticeMailCount = 4;
         net.Reply(i, rsp);
       },
       [] {
         auto& r = core::GameData::MailInfo->rspGetUnreadMailCount;
         return r && r->NoticeMailCount == 4;
       }},
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(core::GameData::MyTownInfo && core::GameData::MailInfo);
    // The sent list is not cleared between the rows, so the index of this row's request is read
    // just before it is made.
    const std::size_t at = svc_.net.sent.size();
    bool keptAtApplied = false;
    int applied = 0;
    // The holder is looked at inside the callback, not after the reply returns. A check made
    // afterwards would also pass if the hub ran the step first and stored the reply second.
    Noti()->Request(c.request, [&] {
      ++applied;
      keptAtApplied = c.kept();
    });
    ASSERT_EQ(svc_.net.sent.size(), at + 1);
    EXPECT_EQ(svc_.net.sent[at].command, c.command);
    // Sending alone must not run the step; it belongs to the reply.
    EXPECT_EQ(applied, 0);
    c.reply(svc_.net, at);
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(keptAtApplied);
  }
}

TEST_F(HubNotificationTest, AFailedReplyKeepsTheHolderAndSkipsApplied) {
  // Taken before the request, so the last check holds whatever the holder starts with, an empty
  // one included.
  const auto before = core::GameData::MyTownInfo->MyTroopInTown_data;
  bool applied = false;
  Noti()->Request(
      HubRequest::ReqMyTroopInTown, [&] { applied = true; }, true);
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  // The true passed as the last argument of Request shows up here as the send type.
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotIndicator);
  auto rsp = std::make_shared<pc::RspMyTroopInTown_data>();
  rsp->Error = nDataTables::ErrorCode::EC_Apifail;
  // Straight to the callback: a reply the transport lets through must not be kept either.
  svc_.net.sent[0].callback(std::any(), std::any(rsp));
  EXPECT_FALSE(applied);
  EXPECT_EQ(core::GameData::MyTownInfo->MyTroopInTown_data, before);
}

// The record is empty, so there is nothing for a handler to read, and the push may leave no more
// than a log line with its name. With a filled record the same push can show a toast, as the
// warning test further down checks.
TEST_F(HubNotificationTest, PushesWithoutHubCodeOnlyLog) {
  // Set before the push, because the last check reads the log.
  core::ApplicationData::SetbShowDebugLog(true);
  Noti()->HandOver(pc::NotiID::ForewarnBuffEnd, protocol::AnyRecord{});
  EXPECT_TRUE(svc_.net.sent.empty());
  EXPECT_TRUE(logs_.Contains("ForewarnBuffEnd"));
}

// A changed composition asks for the running composition events, which replace the list.
TEST_F(HubNotificationTest, TheCompositionEventsAreAskedAndReplaced) {
  // Two entries to start with make the outcomes differ: a replaced list ends with 1 entry, an
  // appended one with 3 and an untouched one with 2.
  core::GameData::EventInfo->composeItemEventList.resize(2);
  // No step is passed here, so the reply must be handled with an empty callback as well.
  Noti()->Request(HubRequest::ReqGetComposeItemEventInfoList, {});
  ASSERT_EQ(svc_.net.sent.size(), 1u);
  EXPECT_EQ(svc_.net.sent[0].command, pc::CommandID::GetComposeItemEventInfoList);
  auto rsp = std::make_shared<pc::RspGetComposeItemEventInfoList_data>();
  rsp->EventList = std::vector<pc::ComposeItemEventInfo>(1);
  // The request argument is an empty std::any, so storing the list has to rest on the reply alone.
  svc_.net.sent[0].callback(std::any(), std::any(rsp));
  EXPECT_EQ(core::GameData::EventInfo->composeItemEventList.size(), 1u);
}

// The world families take their pushes whole: each reaches its family, which asks for its state.
TEST_F(HubNotificationTest, WorldPushesReachTheirFamilies) {
  core::ApplicationData::SetbShowDebugLog(true);
  // Takes the descriptor and the object from the same type T, which keeps the two from
  // disagreeing. The record shares ownership of a copy, so it doesn't depend on the temporary
  // passed in.
  auto record = [](auto noti) {
    using T = decltype(noti);
    return protocol::AnyRecord{&T::kClientRecordDesc, std::make_shared<T>(noti)};
  };
  Noti()->HandOver(pc::NotiID::TakeWorldTreasure, record(pc::NotiTakeWorldTreasure_data{}));
  Noti()->HandOver(pc::NotiID::StartWorldTreasureContent,
                   record(pc::NotiStartWorldTreasureContent_data{}));
  // Raised before the wonder push, since the requests expected below include one for the
  // alliance's field objects.
  svc_.rules.inAlliance = true;
  Noti()->HandOver(pc::NotiID::ChangeWonderState, record(pc::NotiChangeWonderState_data{}));
  Noti()->HandOver(pc::NotiID::WorldTreasureUseSkill, record(pc::NotiWorldTreasureUseSkill_data{}));
  Noti()->HandOver(pc::NotiID::StartDurationActiveSkill,
                   record(pc::NotiStartDurationActiveSkill_data{}));
  // Five pushes, three requests in all. The exact count also catches a push that asks twice.
  ASSERT_EQ(svc_.net.sent.size(), 3u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetWorldTreasureInfo);
  EXPECT_EQ(svc_.net.sent[1].command, CommandID::GetWorldTreasureInfo);
  EXPECT_EQ(svc_.net.sent[2].command, CommandID::GetAllianceFieldObjInfo);
  // A push that sends nothing looks the same in the sent list as one that no family took; the log
  // tells them apart.
  EXPECT_FALSE(logs_.Contains("is not part of the hub yet"));
}

// A new great man is handed over once its list is stored: the scene plays without asking again.
TEST_F(HubNotificationTest, ANewGreatmanPlaysItsSceneWithoutAskingForTheListAgain) {
  Noti()->HandOver(pc::NotiID::TakeNewGreatman,
                   protocol::AnyRecord{&pc::NotiTakeNewGreatman_data::kClientRecordDesc,
                                       std::make_shared<pc::NotiTakeNewGreatman_data>()});
  // Other requests may go out, and the loop also passes when nothing was sent. Just the list
  // request is ruled out.
  for (const auto& sent : svc_.net.sent)
    EXPECT_NE(sent.command, CommandID::GetGreatmanInfoList) << "the net asked for it already";
}

// The skill refreshes a push asks for run its step once their reply is in.
TEST_F(HubNotificationTest, SkillRefreshesRunAppliedAfterTheirReply) {
  // Both requests share the counter, so 2 at the end means that each reply ran its step; the check
  // for 0 comes while both are still open.
  int applied = 0;
  Noti()->Request(HubRequest::ReqGetDurationActiveSkillInfo, [&] { ++applied; });
  Noti()->Request(HubRequest::ReqGetWorldTreasureSkillCoolTimeInfo, [&] { ++applied; });
  // The second request doesn't wait for the first one's reply.
  ASSERT_EQ(svc_.net.sent.size(), 2u);
  EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetDurationActiveSkillInfo);
  EXPECT_EQ(svc_.net.sent[1].command, CommandID::GetWorldTreasureSkillCoolTimeInfo);
  EXPECT_EQ(applied, 0);
  svc_.net.Reply(0, std::make_shared<pc::RspGetDurationActiveSkillInfo_data>());
  svc_.net.Reply(1, std::make_shared<pc::RspGetWorldTreasureSkillCoolTimeInfo_data>());
  EXPECT_EQ(applied, 2);
}

// Turns each event into a line of text in the order of arrival. One comparison of the vector then
// covers which events came, their values and their order, and shows that nothing else was heard
// among the events it overrides.
struct HeardView : core::GameNotification {
  std::vector<std::string> heard;
  void OnGreatmanCompleteBuyCondition(nDataTables::GreatManType type) override {
    heard.push_back("greatman " + std::to_string(static_cast<int>(type)));
  }
  void OnQuestBoardQuestCompleteAble(int32_t quest) override {
    heard.push_back("quest " + std::to_string(quest));
  }
  void OnLeaveAlliance() override { heard.push_back("leave"); }
};

TEST_F(HubNotificationTest, EventsReachEveryObserverWithTheirValue) {
  // Two observers, so that an event which stops at the first one is noticed.
  auto* a = engine_->CreateObject("a")->AddComponent<HeardView>();
  auto* b = engine_->CreateObject("b")->AddComponent<HeardView>();
  Frame(0.02);  // the views attach to the hub's list
  // The value is passed as a plain integer and reaches the views in the type of their method: 7
  // arrives as a GreatManType, 1201 as an int32_t, and the last event carries none.
  Noti()->Notify(HubEvent::OnGreatmanCompleteBuyCondition, 7);
  Noti()->Notify(HubEvent::OnQuestBoardQuestCompleteAble, 1201);
  Noti()->Notify(HubEvent::OnLeaveAlliance);
  const std::vector<std::string> expected{"greatman 7", "quest 1201", "leave"};
  EXPECT_EQ(a->heard, expected);
  EXPECT_EQ(b->heard, expected);
}

// Wraps a push the way HandOver takes it: the descriptor of T next to a shared object of the same
// T. The argument is a copy, so the caller can change or reuse its own push afterwards.
template <class T>
protocol::AnyRecord PushedRecordOf(T noti) {
  return protocol::AnyRecord{&T::kClientRecordDesc, std::make_shared<T>(std::move(noti))};
}

// A changed march of mine asks for the lord after a hunt and for the field objects after it
// reached an alliance building or left a wonder or the alliance monster.
TEST_F(HubNotificationTest, AChangedMarchRefreshesWhatItsTargetChanged) {
  using F = nDataTables::FieldObjType;
  using S = nDataTables::SingleMarchCurrentState;
  // An empty sent means that the push must cause no request at all, not that the command doesn't
  // matter.
  struct Case {
    F target;
    S state;
    std::optional<CommandID> sent;
  };
  // Set once for all the rows: those that expect a viewport request run with the player on the
  // field and the map centred at 500, 500.
  core::GameData::FieldInfo()->onFieldEye = true;
  core::GameData::FieldInfo()->centerCoordinate = {500, 500};
  svc_.ui.state = core::services::NetGameState::Field;
  for (const Case& c :
       {Case{F::FO_SmallMonster, S::SMCS_ReturningToHome, CommandID::MyLordInfo},
        Case{F::FO_SmallMonster, S::SMCS_ArrivedAtDest, std::nullopt},
        Case{F::FO_AllianceDepot, S::SMCS_ArrivedAtDest, CommandID::FieldViewport},
        Case{F::FO_AllianceFarm1, S::SMCS_ArrivedAtDest, CommandID::FieldViewport},
        Case{F::FO_AllianceFortress2, S::SMCS_ReturningToHome, std::nullopt},
        Case{F::FO_Wonder3, S::SMCS_ReturningToHome, CommandID::FieldViewport},
        Case{F::FO_AllianceMonster1, S::SMCS_ReturningToHome, CommandID::FieldViewport},
        Case{F::FO_Wonder3, S::SMCS_ArrivedAtDest, std::nullopt}}) {
    SCOPED_TRACE(base::EnumName(c.target) + " " + base::EnumName(c.state));
    // Each row starts from an empty list, so the count below belongs to its own push and index 0
    // is its own request.
    svc_.net.sent.clear();
    pc::NotiChangeSingleMarch_data noti;
    noti.MarchInfo = std::make_shared<pc::SingleMarchInfo>();
    // The push carries the target and the state as 16-bit numbers, so the enum values are narrowed
    // here.
    noti.MarchInfo->FOType = U16(c.target);
    noti.MarchInfo->CurrentState = U16(c.state);
    Noti()->HandOver(pc::NotiID::ChangeSingleMarch, PushedRecordOf(noti));
    // Target and state decide together. The small monster asks for the lord on the way home and
    // for nothing on arrival, while the depot asks for the viewport on arrival. The assertion also
    // guards the access to the first request below.
    ASSERT_EQ(svc_.net.sent.size(), c.sent ? 1u : 0u);
    if (c.sent) {
      EXPECT_EQ(svc_.net.sent[0].command, *c.sent);
    }
  }
}

// Writes the ended skill to the shared journal, where the view's name comes first: skill 7 heard
// by the view called hud reads "hud:skillend 7".
struct BuffEndHud : View {
  void OnFinishGreatmanBuffSkill(nDataTables::GreatmanSkillType skill) override {
    Write("skillend " + std::to_string(static_cast<int>(skill)));
  }
};

// An ended buff ends its great-man skill and shows its end toast when its notice row asks.
TEST_F(HubNotificationTest, AnEndedBuffEndsItsSkillAndShowsItsEndNotice) {
  // The installed tables outlive the test, so the ones in place are kept here and installed again
  // at the end; otherwise later tests would read these few rows.
  const auto greatmenBefore = datatables::GreatmanTable();
  const auto effectsBefore = datatables::EffectTable();
  auto greatmen = std::make_shared<nDataTables::cGreatmanTable>();
  // The one skill row ties buff 41 to skill 7. Buff 42 gets no row, so its end has no skill to
  // report.
  nDataTables::cGreatmanSkill_Buff skill;
  skill.GreatmanSkillType = nDataTables::GreatmanSkillType(7);
  skill.BuffEffectIDType = nDataTables::BuffEffectIDType(41);
  greatmen->GreatmanSkill_Buff.push_back(skill);
  auto effects = std::make_shared<nDataTables::cEffectTable>();
  for (int id : {41, 42}) {
    nDataTables::cBuff_Attribute buff;
    buff.BuffEffectIDType = nDataTables::BuffEffectIDType(id);
    buff.BuffEffectGroupType = nDataTables::BuffEffectGroupType(id - 38);  // 3 and 4
    effects->Buff_Attribute.push_back(buff);
  }
  // Both groups have a notice row with the same text key and differ in UseEndNoti alone, so the
  // flag decides whether the toast shows, not a missing row or text.
  for (int group : {3, 4}) {
    nDataTables::cBuff_AdvenceInform inform;
    inform.BuffEffectGroupType = nDataTables::BuffEffectGroupType(group);
    inform.UseEndNoti = group == 3 ? 1 : 0;
    inform.EndStringKey = 12;
    effects->Buff_AdvenceInform.push_back(inform);
  }
  datatables::Install(greatmen);
  datatables::Install(effects);
  auto* view = engine_->CreateObject("buffs")->AddComponent<BuffEndHud>();
  view->journal = &journal_;
  view->name = "hud";
  Frame(0.01);  // Start registers it

  // The push names the buff by its id alone. The hub has to find the rest in the tables: 41 leads
  // to skill 7 and to group 3, whose notice row asks for the end toast.
  auto ended = [&](uint16_t id) {
    pc::NotiRemoveBuffInfo_data noti;
    noti.BuffInfo = std::make_shared<pc::Buff>();
    noti.BuffInfo->BuffID = id;
    Noti()->HandOver(pc::NotiID::RemoveBuffInfo, PushedRecordOf(noti));
  };
  ended(41);
  EXPECT_EQ(journal_, (std::vector<std::string>{"hud:skillend 7"}));
  EXPECT_EQ(svc_.popups.Count("notify:"), 1);
  ended(42);  // no skill, and its notice row shows nothing at the end
  // The journal and the popups are not cleared in between, so unchanged totals mean that the
  // second push added nothing.
  EXPECT_EQ(journal_.size(), 1u);
  EXPECT_EQ(svc_.popups.Count("notify:"), 1);
  datatables::Install(greatmenBefore);
  datatables::Install(effectsBefore);
}

// A buff that ends soon warns only when its notice row asks for it, with the time left; flowers
// from another lord show their toast with the sender and the points.
TEST_F(HubNotificationTest, ABuffAboutToEndWarnsAndFlowersFromAnotherLordShowTheirToast) {
  const auto effectsBefore = datatables::EffectTable();
  auto effects = std::make_shared<nDataTables::cEffectTable>();
  // Again two rows that differ in their flag alone: group 3 asks for the warning, group 4 doesn't.
  for (int group : {3, 4}) {
    nDataTables::cBuff_AdvenceInform inform;
    inform.BuffEffectGroupType = nDataTables::BuffEffectGroupType(group);
    inform.UseWarningNoti = group == 3 ? 1 : 0;
    inform.WarningStringKey = 11;
    effects->Buff_AdvenceInform.push_back(inform);
  }
  datatables::Install(effects);
  // This push carries the group itself, not a buff id, so the table needs no buff rows here.
  auto warn = [&](uint16_t group) {
    pc::NotiForewarnBuffEnd_data noti;
    noti.BuffEffectGroupType = group;
    noti.RemainTimeSec = 300;
    Noti()->HandOver(pc::NotiID::ForewarnBuffEnd, PushedRecordOf(noti));
  };
  warn(3);
  ASSERT_EQ(svc_.popups.Count("notify:"), 1);
  warn(4);  // its row shows no warning
  warn(9);  // no row at all
  EXPECT_EQ(svc_.popups.Count("notify:"), 1);
  // The earlier table is back before the gift is pushed, so the flower toast doesn't rest on the
  // rows built above.
  datatables::Install(effectsBefore);

  pc::NotiManyGift_data gift;
  gift.SendLordUUID = "lord-friend-1";
  gift.NickName = "Brenna";
  gift.GreatManType = 7;
  gift.Point = 2500;
  Noti()->HandOver(pc::NotiID::ManyGift, PushedRecordOf(gift));
  // The warning from group 3 is still in the list, so the gift is the second notice and stands at
  // the back.
  ASSERT_EQ(svc_.popups.notices.size(), 2u);
  // The toast has no fields of its own for a gift, so the checks pin where each part goes: the
  // points in value, the sender's id in text and the great man's type in count.
  const core::services::NotifyObj& shown = svc_.popups.notices.back();
  EXPECT_EQ(shown.notifyType, core::services::NotifyKind::FlowerGift);
  EXPECT_EQ(shown.value, 2500);
  EXPECT_EQ(shown.nickname, "Brenna");
  EXPECT_EQ(shown.text, "lord-friend-1");
  EXPECT_EQ(shown.count, 7);
  // Covers the whole test: neither the warnings nor the gift asks the server for anything.
  EXPECT_TRUE(svc_.net.sent.empty());
}

// More holy water than before shows its gain; the same amount shows nothing.
TEST_F(HubNotificationTest, AHolyWaterGainShowsOnlyWhenTheAmountGrew) {
  using nDataTables::ChangeDataFlag;
  auto spirit = std::make_shared<pc::RspGetRestingPlaceInfo_data>();
  // The amount known before the push, against which the reply is compared.
  spirit->CurrentHolyWater = 5;
  core::GameData::MyTownInfo->SpiritInfo = spirit;
  // The equal amount comes first on purpose: after it the known amount is 5 whether or not the
  // reply was stored, so 8 is a gain in the second pass. The other way round, 8 could become the
  // amount to compare with.
  for (int64_t now : {int64_t{5}, int64_t{8}}) {
    svc_.net.sent.clear();
    svc_.popups.events.clear();
    pc::NotiUpdateChangedFlags_data flags;
    // The enum value is the position of a bit, not a mask. The 1 is widened to 64 bits before the
    // shift, as a plain int could not reach the upper flags.
    flags.Flags = uint64_t{1} << static_cast<int>(ChangeDataFlag::CDF_HolyWaterAmountChange);
    Noti()->HandOver(pc::NotiID::UpdateChangedFlags, PushedRecordOf(flags));
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    // The push says only that the amount changed. The new amount comes with this reply, so the
    // toast can't be decided earlier.
    EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetRestingPlaceInfo);
    auto rsp = std::make_shared<pc::RspGetRestingPlaceInfo_data>();
    rsp->CurrentHolyWater = now;
    svc_.net.Reply(0, rsp);
    EXPECT_EQ(svc_.popups.Count("notify:"), now > 5 ? 1 : 0);
  }
}

// A new action offer opens the large limited-package popup on the first offer not known
// before; a list of known offers opens nothing.
TEST_F(HubNotificationTest, ANewActionOfferOpensTheLimitedPopupOnIt) {
  using nDataTables::ChangeDataFlag;
  // Builds an offer that can still be bought once. Half of the largest 64-bit value puts the
  // expiry far ahead and leaves room to add to it without overflow.
  auto state = [](const char* uuid, uint16_t type) {
    pc::LordActionCashPackageState s;
    s.ScheduleUUID = uuid;
    s.ActionCashPackageType = type;
    s.RemainBuyCnt = 1;
    s.ExpireTime = std::numeric_limits<int64_t>::max() / 2;
    return s;
  };
  // The hub starts out knowing a-1 alone.
  core::GameData::lordActionCashPackageStateList =
      std::make_shared<std::vector<pc::LordActionCashPackageState>>(
          std::vector<pc::LordActionCashPackageState>{state("a-1", 1)});
  // In the second pass a-1 is known in either case: it was in the starting list and in the first
  // reply.
  for (bool fresh : {true, false}) {
    SCOPED_TRACE(fresh ? "a new offer" : "known offers");
    svc_.net.sent.clear();
    svc_.popups.events.clear();
    pc::NotiUpdateChangedFlags_data flags;
    flags.Flags = uint64_t{1} << static_cast<int>(ChangeDataFlag::CDF_NewActionCashPackage);
    Noti()->HandOver(pc::NotiID::UpdateChangedFlags, PushedRecordOf(flags));
    ASSERT_EQ(svc_.net.sent.size(), 1u);
    EXPECT_EQ(svc_.net.sent[0].command, CommandID::GetActionCashPackageStateInfo);
    auto rsp = std::make_shared<pc::RspGetActionCashPackageStateInfo_data>();
    rsp->StateList = std::vector<pc::LordActionCashPackageState>{state("a-1", 1)};
    // The new offer stands behind the known one, so opening on the first entry of the list would
    // pick the wrong offer.
    if (fresh) rsp->StateList->push_back(state("a-2", 2));
    svc_.net.Reply(0, rsp);
    EXPECT_EQ(svc_.popups.Count("popup:347"), fresh ? 1 : 0);
    if (fresh) {
      ASSERT_EQ(svc_.popups.popupArgs.size(), 2u);
      EXPECT_EQ(std::any_cast<int>(svc_.popups.popupArgs[0]), 5);
      // This matches the type of a-2; the type of the known a-1 would give 1.
      EXPECT_EQ(std::any_cast<int>(svc_.popups.popupArgs[1]), 2);
    }
  }
}

}  // namespace
}  // namespace hubtest
