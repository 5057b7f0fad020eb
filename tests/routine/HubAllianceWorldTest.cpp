// The alliance's world families: the field buildings, the mission countdown, summons,
// technology, the nation change and the notice.
#include <algorithm>
#include <string>
#include <vector>

#include "HubItemFixture.h"
#include "base/RecordJson.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/SocialCommands.h"
#include "rules/device/LocalSave.h"
#include "tables/enums/ItemEnums.h"

namespace hubtest {
namespace {

using nDataTables::ErrorCode;
using nDataTables::FieldObjType;

// Drives the hub's alliance requests against a recording network and checks what is sent, what a
// reply changes in core::GameData and which notices the views hear. A test calls hub_, answers a
// request by its index in svc_.net.sent, then reads the records, the popups or the journal. The
// view below turns each notification into a journal word, and the fixture counts those words.
// Indices follow the sending order, so a request must be out before it is answered, and clearing
// sent starts the numbering at 0 again.
struct WorldView : View {
  void OnGetAllianceMissionInfo() override { Write("mission"); }
  void OnGetAllianceMissionInfo_NotNoti() override { Write("mission-quiet"); }
  void OnContributeSummonsPoint() override { Write("donated"); }
  void OnChangeNationType() override { Write("nation"); }
  void OnNotifyAllianceTechResearchStartFail() override { Write("research-refused"); }
  void OnGetAllianceFieldObjInfo() override { Write("overview"); }
  void OnModifiedAllianceInfo() override { Write("modified"); }
};

// Makes the player a member of "alliance-1" before each test, so that the alliance requests have a
// record to work on.
class HubAllianceWorldTest : public HubItemFixture {
 protected:
  void SetUp() override {
    HubItemFixture::SetUp();
    auto* v = engine_->CreateObject("v")->AddComponent<WorldView>();
    v->journal = &journal_;
    // Heard() looks for entries that start with "v:", so this name and that prefix must stay the
    // same.
    v->name = "v";
    Frame(0.01);
    // Membership is held in two places, this rule flag and the record below, and both are set.
    svc_.rules.inAlliance = true;
    // Each level of the record is a separate pointer, so Info and MyAlliance are created before
    // the UUID can be written.
    auto info = std::make_shared<pc::RspGetMyAllianceInfo_data>();
    info->Info = std::make_shared<pc::MyAllianceInfo>();
    info->Info->MyAlliance = std::make_shared<pc::AllianceInfo4Join>();
    info->Info->MyAlliance->UUID = "alliance-1";
    core::GameData::MyAllianceInfo->MyAllianceInfo_data = info;
  }
  void TearDown() override {
    // The hook is static and would outlive the test that set it, carrying its end time into the
    // next one.
    routine::HubAllianceMission::missionResetTick = nullptr;
    HubItemFixture::TearDown();
  }
  // Adds an inventory item row to the table under construction. The tests call it before Install()
  // and Hold().
  void AddRowFor(uint16_t type) {
    nDataTables::cItem_List row;
    row.ItemTypeNum = static_cast<nDataTables::ItemType>(type);
    row.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
    items_->Item_List.push_back(row);
  }
  std::size_t Sent(CommandID cmd) const { return svc_.net.Count(cmd); }
  // Needs at least one sent request: on an empty list the unsigned subtraction wraps to a huge
  // index.
  std::size_t LastIndex() const { return svc_.net.sent.size() - 1; }
  // Compares whole entries, so counting "mission" does not pick up "mission-quiet".
  int Heard(const std::string& what) const {
    return static_cast<int>(std::count(journal_.begin(), journal_.end(), "v:" + what));
  }
};

TEST_F(HubAllianceWorldTest, TheMissionCountdownAsksAgainAfterItsStepsAndAtThePeriodsEnd) {
  // Times are in nanoseconds: this end lies 100,000 seconds ahead, well past the 1,801 seconds the
  // first half runs.
  const int64_t far = svc_.net.time + 100'000LL * 1'000'000'000;
  routine::HubAllianceMission::missionResetTick = [far] { return far; };
  hub_->ReqGetAllianceMissionInfo(true);
  svc_.net.Reply(0, std::make_shared<pc::RspGetAllianceMissionInfo_data>());
  EXPECT_EQ(Heard("mission"), 1);
  // The repeat is due around 1,800 seconds: 1,799 one-second frames must not trigger it, and two
  // more, 1,801 in all, must.
  Frames(1799, 1.0);
  EXPECT_EQ(Sent(CommandID::GetAllianceMissionInfo), 1u);
  Frames(2, 1.0);
  ASSERT_EQ(Sent(CommandID::GetAllianceMissionInfo), 2u);
  svc_.net.Reply(LastIndex(), std::make_shared<pc::RspGetAllianceMissionInfo_data>());
  EXPECT_EQ(Heard("mission"), 2);

  // The period ends three seconds on: the quiet re-request, its reply heard without the notice.
  const int64_t end = svc_.net.time + 3'000'000'000LL;
  // The end is captured by value, so it stays fixed while the clock moves on and later reads as
  // past.
  routine::HubAllianceMission::missionResetTick = [end] { return end; };
  hub_->ReqGetAllianceMissionInfo(true);
  svc_.net.Reply(LastIndex(), std::make_shared<pc::RspGetAllianceMissionInfo_data>());
  // Taken after the third request (the first, the timed repeat and the one just made), so the
  // checks below count only what the countdown sends itself.
  const std::size_t before = Sent(CommandID::GetAllianceMissionInfo);
  // Four one-second frames carry the clock one second beyond the end.
  Frames(4, 1.0);
  ASSERT_EQ(Sent(CommandID::GetAllianceMissionInfo), before + 1);
  svc_.net.Reply(LastIndex(), std::make_shared<pc::RspGetAllianceMissionInfo_data>());
  EXPECT_EQ(Heard("mission-quiet"), 1);

  // A server whose period still reads as over is asked at most once a minute.
  Frames(30, 1.0);
  EXPECT_EQ(Sent(CommandID::GetAllianceMissionInfo), before + 1);
  // The end is still in the past. After 30 seconds nothing more has gone out, and after 61 exactly
  // one further request has.
  Frames(31, 1.0);
  EXPECT_EQ(Sent(CommandID::GetAllianceMissionInfo), before + 2);
}

TEST_F(HubAllianceWorldTest, ASummonIsAnnouncedWithTheGatePassedAndADonationTakesOneItem) {
  hub_->ReqSummonMonster(3, {120, 455});
  EXPECT_EQ(svc_.net.Request<pc::ReqSummonMonster_data>(0)->AllianceMonsterLevel, 3);
  // The reply sets no Error, which the hub takes as success, and the chat message follows as
  // request 1.
  svc_.net.Reply(0, std::make_shared<pc::RspSummonMonster_data>());
  const auto chat = svc_.net.Request<pc::ReqSendChat_data>(1);
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->ChatType, 2);          // the alliance room
  EXPECT_EQ(chat->ChatMessageType, 37);  // the summon link
  // Compared as exact text, so key order and the lack of spaces count. The level and position are
  // those of the request.
  EXPECT_EQ(chat->Chat.value_or(""), R"({"level":3,"pos":[120,455]})");

  // A refused summon says nothing in the chat.
  svc_.net.sent.clear();
  hub_->ReqSummonMonster(4, {120, 455});
  auto refused = std::make_shared<pc::RspSummonMonster_data>();
  refused->Error = ErrorCode::EC_PermissionDenied;
  svc_.net.Reply(0, refused);
  EXPECT_EQ(svc_.net.sent.size(), 1u);

  constexpr uint16_t kSummonItem = 6590;
  AddRowFor(kSummonItem);
  Install();
  Hold(kSummonItem, 5);
  svc_.net.sent.clear();
  hub_->ReqContributeSummonsPoint(static_cast<nDataTables::ItemType>(kSummonItem));
  svc_.net.Reply(0, std::make_shared<pc::RspContributeSummonsPoint_data>());
  // The reply is given no item count, so the hub takes the one item off itself: 5 becomes 4.
  EXPECT_EQ(Held(kSummonItem), 4);  // before the alliance record comes back
  EXPECT_EQ(Sent(CommandID::GetMyAllianceInfo), 1u);
  // The donation notice waits for the alliance record, whose request is still unanswered here.
  EXPECT_EQ(Heard("donated"), 0);
}

TEST_F(HubAllianceWorldTest, ANationChangeByItemTakesOneItemAndClearsTheFourBarracks) {
  constexpr uint16_t kNationItem = 5181;
  AddRowFor(kNationItem);
  Install();
  Hold(kNationItem, 2);
  // A reference, so the assignment below replaces the record that GameData itself holds.
  auto& buildings = core::GameData::MyTownInfo->MyBuildingInfo_data;
  buildings = std::make_shared<pc::RspMyBuildingInfo_data>();
  buildings->Buildings.emplace();
  int32_t pos = 11;
  for (auto b :
       {nDataTables::BuildingType::BT_FootmanBarrack, nDataTables::BuildingType::BT_ArcheryBarrack,
        nDataTables::BuildingType::BT_RiderBarrack, nDataTables::BuildingType::BT_SiegeBarrack}) {
    pc::BuildingObj obj;
    obj.Type = static_cast<uint16_t>(b);
    obj.Pos = pos;
    buildings->Buildings->push_back(obj);
    // The unit is saved under the same position as the building, and pos advances only afterwards:
    // the four barracks get 11 to 14, each with unit 7.
    rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, pos++,
                                    int32_t{7});
  }
  hub_->ReqChangeNationByItem(static_cast<nDataTables::NationType>(3));
  EXPECT_EQ(svc_.net.Request<pc::ReqChangeNationByItem_data>(0)->Nation, 3);
  svc_.net.Reply(0, std::make_shared<pc::RspChangeNationByItem_data>());
  EXPECT_EQ(Held(kNationItem), 1);
  // The reply carries no nation, so the 3 comes from the request.
  EXPECT_EQ(core::GameData::MyTownInfo->MyTownInfo_data->TownInfo->Nation, 3);
  EXPECT_EQ(Heard("nation"), 1);
  // The footman barrack keeps its carried-across unit; the other barracks forget theirs.
  for (int32_t p = 11; p < 15; ++p) {
    // Starts at -1 so that the expected 0 can only have been written by the load.
    int32_t unit = -1;
    rules::GameUtils::LoadLocalData(nDataTables::LocalSaveKey::LSK_LastTrainedUnit, p, unit);
    EXPECT_EQ(unit, p == 11 ? 7 : 0) << p;
  }
}

TEST_F(HubAllianceWorldTest, ARefusedResearchShowsItsOwnPopupAndNoCommonError) {
  using Category = nDataTables::AllianceTechnologyCategoryType;
  hub_->ReqAllianceTechResearchStart(Category::ATCT_Group1,
                                     static_cast<nDataTables::AllianceTechnologyType>(1));
  // This send type leaves the refusal to the hub, which shows its own popup for
  // EC_ActionProhibited. Other codes still reach net.errors, as the second half shows.
  EXPECT_EQ(svc_.net.sent[0].sendType, net::SendType::NotUseCommonErrorAction);
  auto rsp = std::make_shared<pc::RspResearchAllianceTechnology_data>();
  rsp->Error = ErrorCode::EC_ActionProhibited;
  svc_.net.Reply(0, rsp);
  EXPECT_EQ(svc_.popups.Last(), "ok:|String_UI_Alliance:10169|String_UI_OK:50004");
  EXPECT_EQ(Heard("research-refused"), 1);
  EXPECT_TRUE(svc_.net.errors.empty());

  // Any other refusal is the common error's.
  hub_->ReqAllianceTechResearchStart(Category::ATCT_Group1,
                                     static_cast<nDataTables::AllianceTechnologyType>(1));
  rsp->Error = ErrorCode::EC_InvalidParam;
  // The same reply object is reused with a new code. It answers index 1 because sent was not
  // cleared.
  svc_.net.Reply(1, rsp);
  ASSERT_EQ(svc_.net.errors.size(), 1u);
  EXPECT_EQ(svc_.net.errors[0].first, CommandID::ResearchAllianceTechnology);
}

TEST_F(HubAllianceWorldTest, TheOverviewAlwaysListsADenAndTheMonsterLevelIsAtLeastOne) {
  hub_->ReqGetAllianceFieldObjInfo();
  // The reply has no AlFOInfo, so the hub must build the record and its one-entry monster list
  // itself.
  svc_.net.Reply(0, std::make_shared<pc::RspGetAllianceFieldObjInfo_data>());
  const auto& overview = core::GameData::MyAllianceInfo->rspGetAllianceFieldObjInfo_data;
  ASSERT_TRUE(overview && overview->AlFOInfo && overview->AlFOInfo->MonsterInfo);
  ASSERT_EQ(overview->AlFOInfo->MonsterInfo->size(), 1u);
  EXPECT_EQ((*overview->AlFOInfo->MonsterInfo)[0].StateType, 0);
  EXPECT_EQ(Heard("overview"), 1);

  int32_t seen = -1;
  hub_->ReqGetAllianceMonsterDetailInfo(
      {120, 455}, [&](const std::shared_ptr<pc::RspGetAllianceMonsterDetailInfo_data>& r) {
        seen = r->AlMonsterInfo->SummonableMonsterMaxLevel;
      });
  // The callback dereferences AlMonsterInfo, so it is created here. Its maximum level is left
  // unset, and the callback must still see 1.
  auto detail = std::make_shared<pc::RspGetAllianceMonsterDetailInfo_data>();
  detail->AlMonsterInfo = std::make_shared<pc::FieldAllianceMonsterDetailInfo>();
  svc_.net.Reply(1, detail);
  EXPECT_EQ(seen, 1);
}

TEST_F(HubAllianceWorldTest, ANoticeIsHeldOnlyOnceTheServerTookIt) {
  // Points into the shared record and holds only while that record is not replaced. Both notice
  // replies leave it in place.
  auto* mine = core::GameData::MyAllianceInfo->MyAllianceInfo_data->Info.get();
  mine->MyAlNotice = "old";
  hub_->ReqUpdateAllianceNotice("Rally at dusk");
  auto refused = std::make_shared<pc::RspUpdateAllianceNotice_data>();
  refused->Error = ErrorCode::EC_PermissionDenied;
  svc_.net.Reply(0, refused);
  EXPECT_EQ(mine->MyAlNotice.value_or(""), "old");
  EXPECT_EQ(svc_.popups.Count("notify:"), 0);

  hub_->ReqUpdateAllianceNotice("Rally at dusk");
  // The reply carries no text: the new notice is the one kept from the request.
  svc_.net.Reply(1, std::make_shared<pc::RspUpdateAllianceNotice_data>());
  EXPECT_EQ(mine->MyAlNotice.value_or(""), "Rally at dusk");
  EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Alliance:40123");
  EXPECT_EQ(Heard("modified"), 1);
}

}  // namespace
}  // namespace hubtest
