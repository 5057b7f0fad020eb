// What each pushed notification changes in GameData and asks of the hub, dispatched through the
// network manager as the protocol client hands them over.
#include <gtest/gtest.h>

#include <limits>

#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "engine/Engine.h"
#include "net/NetworkManager.h"
#include "net/NotificationHandlers.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/HolderFakes.h"
#include "support/ManualClock.h"
#include "support/NetworkFakes.h"
#include "support/NotificationFakes.h"

namespace {

namespace pc = packet_client2continent;
using core::GameData;
using core::services::HubEvent;
using core::services::HubRequest;
using NotiID = pc::NotiID;

// Pairs the pointer with T's static record description, so the receiver can tell what an untyped
// record holds. T must therefore be a protocol record that has kClientRecordDesc.
template <class T>
protocol::AnyRecord Record(std::shared_ptr<T> r) {
  return {&T::kClientRecordDesc, std::move(r)};
}

// Notifications go straight into the manager without any socket, so a handler's immediate effects
// can be checked as soon as Push returns. Work that waits for a reply or a delay is held by the
// hub fake until the test releases it. The engine is declared after the clock it uses, and the
// manager pointer is fetched once the engine exists.
class NotificationHandlersTest : public ::testing::Test {
 protected:
  test::ScopedGameDataReset gameData;
  test::ScopedCoreServices core;
  test::ScopedNetworkServices net;
  test::ScopedNotificationHub hub;
  test::ScopedHolderTables tables;
  test::ManualClock clock;
  engine::Engine engine{clock};
  net::NetworkManager* manager = net::NetworkManager::instance();

  template <class T>
  void Push(NotiID id, std::shared_ptr<T> r) {
    manager->OnNotification(id, Record(std::move(r)));
  }
  // Pushes a default record, for handlers whose outcome in the test does not depend on the fields.
  template <class T>
  void Push(NotiID id) {
    Push(id, std::make_shared<T>());
  }
};

// Runs one row per notification and then checks that no member of NotiID was left out. The rows
// share one GameData that is not reset between them, so a row that depends on a start value has to
// set it itself.
TEST_F(NotificationHandlersTest, EveryNotificationDoesWhatItsHandlerSays) {
  using R = std::vector<HubRequest>;
  // Trailing fields left out of a row are empty vectors and a null check. A row with just an id
  // and a push thus asserts that nothing was requested, handed over or called on the hub fake.
  struct Case {
    NotiID id;
    std::function<void()> push;
    R requests;
    std::vector<NotiID> handedOver;
    std::vector<std::string> calls;
    std::function<void()> check;
  };
  auto lord = [] { GameData::rspLogin_data->LordID = "me"; };
  const std::vector<Case> cases = {
      {NotiID::Levelup,
       [&] { Push<pc::NotiLevelup_data>(NotiID::Levelup); },
       {},
       {NotiID::Levelup}},
      {NotiID::EnterChatRoom,
       [&] {
         // A count other than zero beforehand makes the later zero show that the old holder was
         // replaced, not merely given a room number.
         GameData::ChattingInfo->ReportMessageCount = 3;
         auto r = std::make_shared<pc::NotiEnterChatRoom_data>();
         r->RoomNumber = 7;
         Push(NotiID::EnterChatRoom, r);
       },
       {},
       {},
       {},
       [] {
         EXPECT_EQ(GameData::ChattingInfo->RoomNumber, 7);
         EXPECT_EQ(GameData::ChattingInfo->ReportMessageCount, 0) << "a fresh chat holder";
       }},
      {NotiID::LeaveChatRoom, [&] { Push<pc::NotiLeaveChatRoom_data>(NotiID::LeaveChatRoom); }},
      {NotiID::ChangeMultiMarch,
       [&] { Push<pc::NotiChangeMultiMarch_data>(NotiID::ChangeMultiMarch); },
       {HubRequest::ReqMyMarchList, HubRequest::ReqMyTroopInTown}},
      {NotiID::TownBattleResult,
       [&] {
         auto r = std::make_shared<pc::NotiTownBattleResult_data>();
         r->RemainDefenseWeapon = std::vector<pc::DefenseWeaponObj>(2);
         Push(NotiID::TownBattleResult, r);
       },
       {},
       {},
       {},
       [] { EXPECT_EQ(GameData::MyTownInfo->DefenseWeaponInfo_data->DefenseWeapon->size(), 2u); }},
      {NotiID::ChangeBuffInfo,
       [&] {
         // The buff is not in the list beforehand, so this covers the insert: the list ends with
         // one entry that carries the pushed end tick.
         auto r = std::make_shared<pc::NotiChangeBuffInfo_data>();
         r->BuffInfo->BuffID = 9;
         r->BuffInfo->EndTick = 500;
         Push(NotiID::ChangeBuffInfo, r);
       },
       {HubRequest::ReqGetRestingPlaceInfo},
       {},
       {"ProgressAfterChagneBuff 9"},
       [] {
         const auto& list = *GameData::MyTownInfo->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
         ASSERT_EQ(list.size(), 1u);
         EXPECT_EQ(list[0].EndTick, 500);
       }},
      {NotiID::RemoveBuffInfo,
       [&] {
         // Replaces the list that the previous row left behind. With ids 9 and 4 in it and 9
         // removed, the one left must be 4, which shows that removal goes by id and not by
         // position.
         auto& effects = GameData::MyTownInfo->MyBuffEffectInfo_data->BuffEffectInfo;
         effects->BuffList = std::vector<pc::Buff>(2);
         (*effects->BuffList)[0].BuffID = 9;
         (*effects->BuffList)[1].BuffID = 4;
         auto r = std::make_shared<pc::NotiRemoveBuffInfo_data>();
         r->BuffInfo->BuffID = 9;
         Push(NotiID::RemoveBuffInfo, r);
       },
       {},
       {NotiID::RemoveBuffInfo},
       {"ProgressAfterChagneBuff 9"},
       [] {
         const auto& list = *GameData::MyTownInfo->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
         ASSERT_EQ(list.size(), 1u);
         EXPECT_EQ(list[0].BuffID, 4);
       }},
      {NotiID::TakeNewGreatman,
       [&] { Push<pc::NotiTakeNewGreatman_data>(NotiID::TakeNewGreatman); },
       {HubRequest::ReqGetGreatmanInfoList},
       {},
       {},
       [&] {
         // The row's empty hand-over list has already been compared at this point, so the entry
         // that appears now can only come from applying the held reply.
         hub.fake.ApplyAll();  // the appearance scene is the hub's once the list is stored
         EXPECT_EQ(hub.fake.handedOver, std::vector<NotiID>{NotiID::TakeNewGreatman});
       }},
      {NotiID::UpdateAllianceMarchWarInfoList,
       [&] {
         // Starts at 4 so that the zero in the check is the handler's doing.
         GameData::MyAllianceInfo->warListCount = 4;
         Push<pc::NotiUpdateAllianceMarchWarInfoList_data>(NotiID::UpdateAllianceMarchWarInfoList);
       },
       {},
       {},
       {"SetAssembleEndTick 0"},
       [] { EXPECT_EQ(GameData::MyAllianceInfo->warListCount, 0); }},
      {NotiID::CompleteQuestBoardQuest,
       [&] { Push<pc::NotiCompleteQuestBoardQuest_data>(NotiID::CompleteQuestBoardQuest); },
       {HubRequest::ReqGetQuestBoardInfo}},
      {NotiID::UnlockGreatman,
       [&] { Push<pc::NotiUnlockGreatman_data>(NotiID::UnlockGreatman); },
       {HubRequest::ReqGetGreatmanBuyConditionInfo}},
      {NotiID::KickedLogin, [&] { Push<pc::NotiKickedLogin_data>(NotiID::KickedLogin); }},
      {NotiID::SeasonalEventStart,
       [&] { Push<pc::NotiSeasonalEventStart_data>(NotiID::SeasonalEventStart); }},
      {NotiID::PahseQuestComplete,
       [&] { Push<pc::NotiPahseQuestComplete_data>(NotiID::PahseQuestComplete); },
       {HubRequest::ReqGetPhaseQuestInfo}},
      {NotiID::EndDurationActiveSkill,
       [&] { Push<pc::NotiEndDurationActiveSkill_data>(NotiID::EndDurationActiveSkill); },
       {HubRequest::ReqGetDurationActiveSkillInfo}},
      {NotiID::KickedFromAlliance,
       [&] { Push<pc::NotiKickedFromAlliance_data>(NotiID::KickedFromAlliance); },
       {HubRequest::ReqGetRecommendAllianceInfoList},
       {},
       {"ClearAllianceInfo"}},
      {NotiID::CancelSingleMarchFromWatchTower,
       [&] {
         auto r = std::make_shared<pc::NotiCancelSingleMarchFromWatchTower_data>();
         // No entry has this id, so the row expects no removal call. The watch tower test below
         // covers an id that is listed.
         r->SingleMarchUUID = "not listed";
         Push(NotiID::CancelSingleMarchFromWatchTower, r);
       }},
      {NotiID::RecvAllianceHelp,
       [&] {
         // The help entry carries the player's own lord id and the same help type as the push,
         // which is how the handler finds it and raises its count to 1.
         lord();
         pc::AllianceHelp help;
         help.LordID = "me";
         help.HelpType =
             static_cast<uint16_t>(nDataTables::AllianceHelpType::ALHT_GreatmanResearch);
         GameData::MyAllianceInfo->AllianceHelpList_data->HelpList = std::vector{help};
         // The treatment ends at 11 and the push says 99. Research help must not touch the
         // treatment, so 11 has to survive.
         GameData::MyTownInfo->MyTownTreatmentInfo_data->Info->EndTick = 11;
         auto r = std::make_shared<pc::NotiRecvAllianceHelp_data>();
         r->HelpType = help.HelpType;
         r->EndTick = 99;
         r->HelperNickname = "Friend";
         Push(NotiID::RecvAllianceHelp, r);
       },
       {},
       {},
       {},
       [&] {
         EXPECT_EQ((*GameData::MyAllianceInfo->AllianceHelpList_data->HelpList)[0].RecvCount, 1);
         EXPECT_EQ(GameData::MyTownInfo->MyTownTreatmentInfo_data->Info->EndTick, 11)
             << "no end tick changes";
         EXPECT_EQ(net.hub.toasts, std::vector<std::string>{"help 5 Friend"})
             << "the help toast names the helper and the kind of job";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(base::EnumName(c.id));
    // Clears what the fakes recorded, so each row is compared with its own effects alone. The
    // toasts live in a separate fake and need their own clear.
    hub.fake.Clear();
    net.hub.toasts.clear();
    c.push();
    EXPECT_EQ(hub.fake.requests, c.requests);
    EXPECT_EQ(hub.fake.handedOver, c.handedOver);
    EXPECT_EQ(hub.fake.calls, c.calls);
    // Runs after the comparisons because a check may apply held replies, which adds to the very
    // lists compared above.
    if (c.check) c.check();
  }
  // Every notification has its row here, in the hand-over list or a test of its own below.
  std::vector<NotiID> covered = {NotiID::KickedByDoubleLogin,
                                 NotiID::UpdateChangedFlags,
                                 NotiID::CatchingBeganSingleMarchFromWatchTower,
                                 NotiID::CatchingBeganMultiMarchFromWatchTower,
                                 NotiID::CancelMultiMarchFromWatchTower,
                                 NotiID::CatchingBeganMonsterMarchFromWatchTower,
                                 NotiID::CancelMonsterMarchFromWatchTower,
                                 NotiID::ChangeSingleMarch,
                                 NotiID::RemoveBuffInfo,
                                 NotiID::TakeNewGreatman};
  for (const Case& c : cases) covered.push_back(c.id);
  const auto handedOver = net::HandedOverNotifications();
  covered.insert(covered.end(), handedOver.begin(), handedOver.end());
  // Walks the enum itself, so a newly added NotiID fails here until it gets a row, a hand-over
  // entry or a place in the list above. Ids that appear in more than one of these sources do no
  // harm, since only presence counts.
  for (const base::EnumMember& m : base::EnumMembers<NotiID>()) {
    EXPECT_NE(std::count(covered.begin(), covered.end(), static_cast<NotiID>(m.value)), 0)
        << m.name << " has no case";
  }
  // Levelup is handed over with its own record; the rest of the list the same way.
  for (NotiID id : handedOver) {
    SCOPED_TRACE(base::EnumName(id));
    hub.fake.Clear();
    // The record's type does not matter to the dispatch; the hub gets what came.
    Push<pc::NotiLevelup_data>(id);
    // Exactly one hand-over and no request: the handler passes the notification on and does
    // nothing more with the hub.
    EXPECT_EQ(hub.fake.handedOver, std::vector<NotiID>{id});
    EXPECT_TRUE(hub.fake.requests.empty());
  }
}

// The hub fake holds each reply until ApplyAll, which separates what a handler does at once from
// what has to wait for fresh data. A step that ran too early would show up in the events before
// that call.
TEST_F(NotificationHandlersTest, FollowUpStepsRunOnceTheReplyIsStored) {
  auto unlock = std::make_shared<pc::NotiUnlockGreatman_data>();
  // The type travels from the push through the waiting request to the event, where 12 appears
  // again as the argument.
  unlock->GreatmanType = 12;
  Push(NotiID::UnlockGreatman, unlock);
  EXPECT_TRUE(hub.fake.events.empty());
  hub.fake.ApplyAll();
  EXPECT_EQ(
      hub.fake.events,
      (std::vector<std::pair<HubEvent, int64_t>>{{HubEvent::OnGreatmanCompleteBuyCondition, 12}}));

  hub.fake.Clear();
  net.ui.open[core::services::NetPopup::NetworkError] = true;
  Push<pc::NotiKickedFromAlliance_data>(NotiID::KickedFromAlliance);
  hub.fake.ApplyAll();
  EXPECT_EQ(net.ui.closeAll, 1);
  EXPECT_EQ(net.hub.toasts, std::vector<std::string>{"String_UI_Alliance:10138"});
  // The first call is made at the push itself, as the row in the table above shows. The other
  // three belong to the follow-up and come only after the reply is applied, and the order matters
  // to the comparison.
  EXPECT_EQ(hub.fake.calls,
            (std::vector<std::string>{"ClearAllianceInfo", "ClearAllianceNotiInfo",
                                      "SetRepresentativePackageData false", "SetPalaceWarType"}));
  // The second request is sent by the follow-up, so it is missing from this notification's row in
  // the table, which never applies the reply.
  EXPECT_EQ(hub.fake.requests, (std::vector<HubRequest>{HubRequest::ReqGetRecommendAllianceInfoList,
                                                        HubRequest::ReqMyTownTerritoryInfoList}));
}

// Single marches and monster marches are both keyed by their UUID, so a repeated sighting must not
// leave two entries. The warning is a different matter: it is given for every sighting.
TEST_F(NotificationHandlersTest, WatchTowerEntriesAreReplacedByKey) {
  auto scout = std::make_shared<pc::NotiCatchingBeganSingleMarchFromWatchTower_data>();
  scout->Info->SingleMarchUUID = "m1";
  scout->Info->Purpose = static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_Scout);
  Push(NotiID::CatchingBeganSingleMarchFromWatchTower, scout);
  Push(NotiID::CatchingBeganSingleMarchFromWatchTower, scout);
  auto& single = GameData::FieldInfo()->watchMarchInfo.single;
  EXPECT_EQ(single.size(), 1u) << "the repeated march replaces its entry";
  // The same record was pushed twice. The list holds one entry, yet the sound and the event both
  // came twice.
  EXPECT_EQ(std::count(hub.fake.calls.begin(), hub.fake.calls.end(),
                       "PlaySEOneShot warning_reconnaissance"),
            2);
  EXPECT_EQ(hub.fake.events.size(), 2u);

  auto cancel = std::make_shared<pc::NotiCancelSingleMarchFromWatchTower_data>();
  cancel->SingleMarchUUID = "m1";
  Push(NotiID::CancelSingleMarchFromWatchTower, cancel);
  // Only the last call is compared, because the two warning sounds are still in the recorded list.
  EXPECT_EQ(hub.fake.calls.back(), "RemoveSingleMarchFromWatchTower m1");

  auto monster = std::make_shared<pc::NotiCatchingBeganMonsterMarchFromWatchTower_data>();
  monster->Info->MarchUUID = "x";
  // March type 2 is ignored and type 1 is listed. The same record object is reused for both, with
  // just the type changed, so the type alone decides.
  monster->Info->MarchType = 2;
  Push(NotiID::CatchingBeganMonsterMarchFromWatchTower, monster);
  EXPECT_TRUE(GameData::FieldInfo()->watchMarchInfo.monsterInvade.empty()) << "not an invasion";
  monster->Info->MarchType = 1;
  Push(NotiID::CatchingBeganMonsterMarchFromWatchTower, monster);
  Push(NotiID::CatchingBeganMonsterMarchFromWatchTower, monster);
  EXPECT_EQ(GameData::FieldInfo()->watchMarchInfo.monsterInvade.size(), 1u);
  // A repeated sighting goes to the end of the list.
  auto other = std::make_shared<pc::NotiCatchingBeganMonsterMarchFromWatchTower_data>();
  // The pushes are x, x, y, x. Overwriting in place would give x, y; the expected y, x shows that
  // the old entry is erased and the new one appended.
  other->Info->MarchUUID = "y";
  other->Info->MarchType = 1;
  Push(NotiID::CatchingBeganMonsterMarchFromWatchTower, other);
  Push(NotiID::CatchingBeganMonsterMarchFromWatchTower, monster);
  const auto& invade = GameData::FieldInfo()->watchMarchInfo.monsterInvade;
  ASSERT_EQ(invade.size(), 2u);
  EXPECT_EQ(invade[0].monster.MarchUUID, "y");
  EXPECT_EQ(invade[1].monster.MarchUUID, "x");
}

// Covers three ways a march change can go: it is home and the recall ends at once, it is still
// under way and a refresh is delayed, or it is a teleport that was already noted.
TEST_F(NotificationHandlersTest, SingleMarchChanges) {
  using S = nDataTables::SingleMarchCurrentState;
  // Builds a change with just the fields that the decision rests on: state, id and the end tick of
  // the march line.
  auto march = [](S state, const char* uuid, int64_t endTick) {
    auto r = std::make_shared<pc::NotiChangeSingleMarch_data>();
    r->MarchInfo->CurrentState = static_cast<uint16_t>(state);
    r->MarchInfo->MarchUUID = uuid;
    r->MarchInfo->Line->EndTick = endTick;
    return r;
  };
  // Returning with its line already ended: the march is home.
  Push(NotiID::ChangeSingleMarch, march(S::SMCS_ReturningToHome, "home", 0));
  // An end tick of 0 is not later than the clock's start, so the march counts as arrived and no
  // refresh is scheduled.
  EXPECT_EQ(hub.fake.calls, (std::vector<std::string>{"EndRecallMarchOfMe home"}));
  EXPECT_TRUE(hub.fake.delayed.empty());

  // With time left it is an ordinary change: marches and troops again after half a second.
  hub.fake.Clear();
  // The end tick is in nanoseconds: the rally check further down turns 60 seconds into
  // 60000000000. This one lies 5 seconds ahead of a clock that has not moved.
  Push(NotiID::ChangeSingleMarch, march(S::SMCS_ReturningToHome, "away", 5'000'000'000));
  ASSERT_EQ(hub.fake.delayed.size(), 1u);
  EXPECT_EQ(hub.fake.delayed[0].first, 0.5f);
  // The fake only stores delayed work, so the test runs it by hand. The exact float comparison
  // above holds because 0.5 has an exact binary form.
  hub.fake.delayed[0].second();
  EXPECT_EQ(hub.fake.requests, (std::vector<HubRequest>{HubRequest::ReqMyMarchList,
                                                        HubRequest::ReqMySingleMarchStayingInfo,
                                                        HubRequest::ReqMyTroopInTown}));

  // The same teleport twice refreshes nothing the second time.
  hub.fake.Clear();
  // The end tick is 0 here too, but the state differs, so this is not treated as a march coming
  // home. The id is remembered on the first push, and finding it there is what stops a second
  // refresh.
  Push(NotiID::ChangeSingleMarch, march(S::SMCS_BeingTeleported, "tp", 0));
  Push(NotiID::ChangeSingleMarch, march(S::SMCS_BeingTeleported, "tp", 0));
  EXPECT_EQ(hub.fake.delayed.size(), 1u);
  EXPECT_EQ(GameData::FieldInfo()->arrivalTownSingleMarchUUIDList, std::vector<std::string>{"tp"});
}

// One notification carries a word of flags, and each known flag leads to its own action. The rows
// check single flags, combinations and bits that mean nothing; the two parts after the loop call
// the handler directly.
TEST_F(NotificationHandlersTest, ChangedFlags) {
  using F = nDataTables::ChangeDataFlag;
  // The enum value is a bit position, not a mask. The 64-bit one matters, since shifting a plain
  // int would fail for high positions.
  auto bit = [](F f) { return uint64_t{1} << static_cast<int>(f); };
  // Stands for the map. Its active state decides whether the field flags may send viewport
  // requests, as the two field rows show with identical flags.
  engine::Object* field = engine.CreateObject("FieldObject");
  GameData::FieldObject = field;
  // The war field is the state expected afterwards. Every row starts at Protected, so Protected
  // there means that the flags left it alone.
  struct Case {
    const char* name;
    uint64_t flags;
    bool fieldActive;
    std::vector<HubRequest> requests;
    core::PalaceWarType war;
  };
  using P = core::PalaceWarType;
  // An OR of flags keeps no order, so the expected order of requests is the handler's own and not
  // that of the row's terms. The last row sets bits 60 to 63, which no flag uses, and must do
  // nothing.
  const Case cases[] = {
      {"nothing", 0, true, {}, P::Protected},
      {"field bits with the map shown",
       bit(F::CDF_Fieldobj) | bit(F::CDF_March),
       true,
       {HubRequest::ReqObjectByFieldViewportBoth, HubRequest::ReqFieldViewport},
       P::Protected},
      {"field bits with the map hidden",
       bit(F::CDF_Fieldobj) | bit(F::CDF_March),
       false,
       {},
       P::Protected},
      {"ready",
       bit(F::CDF_ReadyPalaceSiegeDefense),
       true,
       {HubRequest::ReqGetDetailPalaceSummaryInfo},
       P::WarReady},
      {"siege",
       bit(F::CDF_StartPalaceSiege),
       true,
       {HubRequest::ReqGetDetailPalaceSummaryInfo},
       P::War},
      {"end",
       bit(F::CDF_EndPalaceSiege),
       true,
       {HubRequest::ReqGetDetailPalaceSummaryInfo},
       P::EnthronmentReady},
      {"detail only",
       bit(F::CDF_PalaceChangeDetailData),
       true,
       {HubRequest::ReqGetDetailPalaceSummaryInfo},
       P::Protected},
      {"bits in order",
       bit(F::CDF_ItemChange) | bit(F::CDF_NewMail) | bit(F::CDF_ChangeResource),
       true,
       {HubRequest::ReqGetUnreadMailCount, HubRequest::UpdateWalletInfo},
       P::Protected},
      {"two follow-ups, then a flag with no action",
       bit(F::CDF_AllianceWarUpdated) | bit(F::CDF_TownCoachReady) | bit(F::CDF_VIPLevelUp),
       true,
       {HubRequest::UpdateAllianceWarInfo, HubRequest::ReqMyMarchList},
       P::Protected},
      {"bits without a member", uint64_t{0xF} << 60, true, {}, P::Protected},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hub.fake.Clear();
    net.hub.toasts.clear();
    // An earlier row may have left a war state behind, which would hide a row that fails to set or
    // keep it.
    GameData::PalaceInfo->palaceWarType = P::Protected;
    field->SetActive(c.fieldActive);
    auto r = std::make_shared<pc::NotiUpdateChangedFlags_data>();
    r->Flags = c.flags;
    Push(NotiID::UpdateChangedFlags, r);
    EXPECT_EQ(hub.fake.requests, c.requests);
    EXPECT_EQ(GameData::PalaceInfo->palaceWarType, c.war);
    // Compares the whole word, so just the siege row expects a toast; the ready and end rows
    // change the state without one.
    EXPECT_EQ(net.hub.toasts.size(), c.flags == bit(F::CDF_StartPalaceSiege) ? 1u : 0u);
  }

  // Alliance chat: the recent part right after joining, else what is newer than the last id.
  hub.fake.Clear();
  // No message ids are stored yet, so the recent part is requested. That request is recorded by
  // the network fake and not by the notification hub, whose calls stay empty.
  net::OnNotiUpdateChangedFlags(bit(F::CDF_AllianceChat));
  EXPECT_EQ(net.hub.Count("ReqRecentChatting 2"), 1);
  EXPECT_TRUE(hub.fake.calls.empty());
  // The pair is the first and last known id. The next request must start from 40, the last one,
  // and not from 5.
  GameData::ChattingInfo->chattingFirstAndLastID[nDataTables::ChattingType::CTT_Alliance] = {5, 40};
  net::OnNotiUpdateChangedFlags(bit(F::CDF_AllianceChat));
  EXPECT_EQ(hub.fake.calls, std::vector<std::string>{"ReqForwardChatListByRoom 40 2"});

  // Rally assembly: the shortest standby time from now.
  hub.fake.Clear();
  // The smallest of 300, 60 and 600 is neither first nor last, so picking by position would fail.
  // On a clock still at its start, 60 seconds give an end tick of 60000000000.
  tables.fake.rallyStandbySeconds = {300, 60, 600};
  net::OnNotiUpdateChangedFlags(bit(F::CDF_MyAllianceMultiMarchNoti));
  EXPECT_EQ(hub.fake.calls, std::vector<std::string>{"SetAssembleEndTick 60000000000"});
}

}  // namespace
