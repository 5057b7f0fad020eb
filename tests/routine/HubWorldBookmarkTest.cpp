/*
 * Drives the hub's bookmark list, field object search, ruin timer and battle result handling
 * against fake services. A test calls the hub, answers the newest recorded request with ReplyLast,
 * then compares three places: the shared GameData state, the journal the views write into, and the
 * popup and error records. The battle result tests build on the bookmark fixture and start from a
 * pushed notification instead of a hub call. GameData and the field hooks are global, so tests put
 * in place the values they depend on before they act.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "HubWorldFixture.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/MyTownInfo.h"
#include "core/services/NotificationHub.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "routine/march/HubFieldHooks.h"

namespace hubtest {
namespace {

using core::BookMarkInfo;
using core::BookMarkType;
using nDataTables::ErrorCode;
using Marks = std::vector<BookMarkInfo>;

// Leaving the name as nullopt is a case of its own: such a mark is written out with a null name,
// as the second entry of kTwo shows.
BookMarkInfo Mark(BookMarkType type, std::vector<int32_t> at, std::optional<std::string> name) {
  BookMarkInfo b;
  b.BookMarkType = type;
  b.Coordinate = std::move(at);
  b.Name = std::move(name);
  return b;
}

// Turns the two notices under test into journal entries, so a test can compare which notices came,
// how often and in what order. With the name "v" they read "v:bookmarks" and "v:found".
struct BookmarkView : View {
  void OnUpdateBookMarkInfo() override { Write("bookmarks"); }
  void OnSearchFO() override { Write("found"); }
};

class HubWorldBookmarkTest : public HubWorldTest {
 protected:
  void SetUp() override {
    HubWorldTest::SetUp();
    view_ = engine_->CreateObject("v")->AddComponent<BookmarkView>();
    // The journal and the name are set before the frame runs, so whatever the view writes from
    // then on has a target and a prefix.
    view_->journal = &journal_;
    view_->name = "v";
    Frame(0.1);
  }
  // This is the live list the hub works on, not a copy, so assigning to it sets the starting state
  // and reading it shows the hub's result.
  Marks& List() { return core::GameData::FieldInfo()->bookMarkInfoList; }
  // The index counts all requests sent so far, whatever their command, so 0 is right only when the
  // save is the first request of the test.
  std::string SentText(std::size_t i) {
    return svc_.net.Request<pc::ReqSetLordOptionData_data>(i)->OptionData.value_or("");
  }
  BookmarkView* view_ = nullptr;
};

// The expected text is compared character for character, so key order, the absence of spaces and
// the numeric types (1 for Bookmark, 3 for Enemy) are all part of the format. The second entry
// pins that a missing name is written as null and not left out.
constexpr const char* kTwo =
    R"([{"BookMarkType":1,"Coordinate":[120,455],"Name":"A"},{"BookMarkType":3,"Coordinate":[7,9],"Name":null}])";

TEST_F(HubWorldBookmarkTest, TheTextIsCompactOrderedAndReadsBack) {
  const Marks two = {Mark(BookMarkType::Bookmark, {120, 455}, "A"),
                     Mark(BookMarkType::Enemy, {7, 9}, std::nullopt)};
  EXPECT_EQ(routine::HubWorldBookmark::BookMarkText(two), kTwo);
  // The way back is checked by writing the parsed list again: if parsing lost the null name or
  // swapped a coordinate, the second text would differ from kTwo.
  auto back = routine::HubWorldBookmark::ParseBookMarkText(kTwo);
  ASSERT_TRUE(back);
  EXPECT_EQ(routine::HubWorldBookmark::BookMarkText(*back), kTwo);
  EXPECT_TRUE(routine::HubWorldBookmark::ParseBookMarkText("")->empty());
  // The top level has to be an array. A single bookmark object gives no value, and so does an
  // array that breaks off in the middle.
  EXPECT_FALSE(routine::HubWorldBookmark::ParseBookMarkText("{\"BookMarkType\":1}"));
  EXPECT_FALSE(routine::HubWorldBookmark::ParseBookMarkText("[1,"));
}

TEST_F(HubWorldBookmarkTest, LoadReplacesTheListAndABadTextGivesNone) {
  // An entry is already there so that replacing can be told from appending: after the first load
  // the size must be 2, not 3.
  List() = {Mark(BookMarkType::Ally, {1, 1}, "old")};
  hub_->ReqLoadBookMarkData();
  EXPECT_EQ(svc_.net.Request<pc::ReqGetLordOptionData_data>(0)->LordOptionDataType, 1);
  auto rsp = std::make_shared<pc::RspGetLordOptionData_data>();
  rsp->OptionData = kTwo;
  ReplyLast(rsp);
  ASSERT_EQ(List().size(), 2u);
  EXPECT_EQ(List()[0].Name, "A");
  hub_->ReqLoadBookMarkData();
  // The same reply object is used again with its text changed, after the second request went out
  // and before it is answered.
  rsp->OptionData = "not json";
  ReplyLast(rsp);
  // Text that cannot be parsed empties the list; the two marks from the first load are not kept.
  EXPECT_TRUE(List().empty());
  // Both loads notify the views, the failed one too, so a screen showing the old marks learns that
  // they are gone.
  EXPECT_EQ(journal_, (Journal{"v:bookmarks", "v:bookmarks"}));
}

TEST_F(HubWorldBookmarkTest, RefreshMovesTheBookmarkToTheEndRenamedAndSaves) {
  List() = {Mark(BookMarkType::Bookmark, {1, 1}, "1"), Mark(BookMarkType::Bookmark, {2, 2}, "2"),
            Mark(BookMarkType::Bookmark, {3, 3}, "3")};
  bool saved = false;
  // The argument is an element of the live list itself, the same list the call reorders. Marks 1,
  // 2, 3 become 2, 3 and then the first one under its new name.
  hub_->RefreshBookMarkInfo(List()[0], "Town of X", [&] { saved = true; });
  // The order is read from the request, which shows that the list was rearranged before it was
  // sent.
  const auto sent = routine::HubWorldBookmark::ParseBookMarkText(SentText(0));
  // An ASSERT, because the lines below index three entries and would read past the end of a
  // shorter list.
  ASSERT_TRUE(sent && sent->size() == 3u);
  EXPECT_EQ((*sent)[0].Name, "2");
  EXPECT_EQ((*sent)[1].Name, "3");
  EXPECT_EQ((*sent)[2].Name, "Town of X");
  // The coordinate stays {1, 1}: the entry at the end is the old first mark renamed, not a new
  // one.
  EXPECT_EQ((*sent)[2].Coordinate, (std::vector<int32_t>{1, 1}));
  ReplyLast(std::make_shared<pc::RspSetLordOptionData_data>());
  EXPECT_TRUE(saved);
  EXPECT_EQ(journal_, (Journal{"v:bookmarks"}));
}

TEST_F(HubWorldBookmarkTest, ARefusedSavePutsTheListBackToWhatTheServerHolds) {
  // Sets what the hub takes as the last state the server accepted. The live list is then given one
  // mark more, so the rollback has something to remove.
  hub_->SetSavedBookMarks({Mark(BookMarkType::Bookmark, {5, 5}, "kept")});
  List() = {Mark(BookMarkType::Bookmark, {5, 5}, "kept"), Mark(BookMarkType::Ally, {6, 6}, "new")};
  bool called = false;
  hub_->ReqSaveBookMarkData([&] { called = true; });
  auto rsp = std::make_shared<pc::RspSetLordOptionData_data>();
  rsp->Error = ErrorCode::EC_InvalidParam;
  ReplyLast(rsp);
  // Going from two marks back to one shows that the list is restored from the saved copy rather
  // than left as it was edited.
  ASSERT_EQ(List().size(), 1u);
  EXPECT_EQ(List()[0].Name, "kept");
  // The completion belongs to a successful save. After a refusal the caller hears nothing through
  // it, while the views are still told because the list changed back.
  EXPECT_FALSE(called);
  EXPECT_EQ(journal_, (Journal{"v:bookmarks"}));
  EXPECT_EQ(svc_.net.errors.size(), 1u);  // and the common error action
}

TEST_F(HubWorldBookmarkTest, SearchNotFoundToastsAndNotifiesOtherErrorsOnlyTakeTheCommonAction) {
  // 77 is a marker value: a search stores its level in the same record, and this proves that it
  // leaves the tick alone.
  core::GameData::FieldInfo()->findFieldObjectInfo.lastFindTick = 77;
  int cleared = 0;
  // The hook is global and holds a reference to a local counter, so it has to be taken out again
  // before the test returns.
  routine::GetFieldHooks().clearActionBtn = [&] { ++cleared; };
  struct Case {
    ErrorCode error;
    Journal heard;
    std::size_t toasts;
    std::size_t commonErrors;
  };
  // Three kinds of answer: success notifies the views; not found notifies them as well and adds a
  // toast, without the common error action; another error leaves the views alone and goes to the
  // common action.
  const std::vector<Case> cases = {{ErrorCode::EC_None, {"v:found"}, 0, 0},
                                   {ErrorCode::EC_ObjectNotFound, {"v:found"}, 1, 0},
                                   {ErrorCode::EC_InvalidParam, {}, 0, 1}};
  for (const Case& c : cases) {
    journal_.clear();
    svc_.popups.events.clear();
    svc_.net.errors.clear();
    hub_->ReqSearchFO({10, 10}, nDataTables::FieldObjType(3), 4, {{1, 2}});
    // The sent list is not cleared between rounds, so the request of this round is the last one
    // and not number 0.
    auto req = svc_.net.Request<pc::ReqSearchFO_data>(svc_.net.sent.size() - 1);
    EXPECT_EQ(req->ExcludePos->size(), 1u);
    auto rsp = std::make_shared<pc::RspSearchFO_data>();
    rsp->Error = c.error;
    ReplyLast(rsp);
    EXPECT_EQ(journal_, c.heard);
    EXPECT_EQ(static_cast<std::size_t>(svc_.popups.Count("notify:")), c.toasts);
    // The events were cleared at the start of the round, so the last popup is looked at only when
    // one is expected.
    if (c.toasts) {
      EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_FindFieldObject:20017");
    }
    EXPECT_EQ(svc_.net.errors.size(), c.commonErrors);
    // The level of the search is stored in all three cases, the refused one included.
    EXPECT_EQ(core::GameData::FieldInfo()->findFieldObjectInfo.level, 4);
    EXPECT_EQ(core::GameData::FieldInfo()->findFieldObjectInfo.lastFindTick, 77);
  }
  EXPECT_EQ(cleared, 3);  // the action buttons close whatever the answer
  routine::GetFieldHooks().clearActionBtn = nullptr;
}

// The caller's own search: nothing excluded or stored, no notice to the views; the flag picks
// whether a refusal still takes the common action.
TEST_F(HubWorldBookmarkTest, ACallerSearchAnswersOnlyItsCallback) {
  // 9 differs from the level 4 searched for below, so a stored level would show up at the end.
  core::GameData::FieldInfo()->findFieldObjectInfo.level = 9;
  for (bool ownErrors : {false, true}) {
    int answers = 0;
    // This overload takes a callback where the other one takes the positions to exclude.
    hub_->ReqSearchFO(
        {10, 10}, nDataTables::FieldObjType(3), 4,
        [&](const std::shared_ptr<pc::RspSearchFO_data>& rsp) {
          ++answers;
          EXPECT_EQ(rsp->FoundPos->size(), 1u);
        },
        ownErrors);
    ASSERT_FALSE(svc_.net.sent.empty());
    EXPECT_EQ(svc_.net.sent.back().command, CommandID::SearchFO);
    // With the flag set the request opts out of the common error action, which leaves the refusal
    // to the caller.
    EXPECT_EQ(svc_.net.sent.back().sendType,
              ownErrors ? net::SendType::NotUseCommonErrorAction : net::SendType::None);
    const auto req = svc_.net.Request<pc::ReqSearchFO_data>(svc_.net.sent.size() - 1);
    EXPECT_EQ(req->FOLevel, 4);
    // The list of excluded positions is present but empty, which is not the same as an absent one.
    EXPECT_TRUE(req->ExcludePos && req->ExcludePos->empty());
    auto rsp = std::make_shared<pc::RspSearchFO_data>();
    rsp->FoundPos = std::vector<pc::SearchFOPos>(1);
    ReplyLast(rsp);
    EXPECT_EQ(answers, 1);
  }
  // Checked after both rounds, so neither value of the flag lets a notice through to the views.
  EXPECT_TRUE(journal_.empty());
  EXPECT_EQ(core::GameData::FieldInfo()->findFieldObjectInfo.level, 9);
}

struct RuinView : View {
  void OnUpdateRuinTimer() override { Write("ruin"); }
};

// The counts tell a restart from a second timer: two starts give 2 ticks and three frames add one
// each, which makes 5. Two timers running side by side would make 8.
TEST_F(HubWorldBookmarkTest, TheRuinTimerTicksAtOnceThenEachFrameUntilStopped) {
  AddView<RuinView>();
  // Adding the view runs a frame, so the journal is emptied to let the count start from zero.
  journal_.clear();
  const auto ticks = [&] { return std::count(journal_.begin(), journal_.end(), "v:ruin"); };
  hub_->StartRuinTimer();
  EXPECT_EQ(ticks(), 1);
  hub_->StartRuinTimer();  // a second popup restarts the timer rather than doubling it
  EXPECT_EQ(ticks(), 2);
  Frames(3, 0.1);
  EXPECT_EQ(ticks(), 5);
  hub_->StopRuinTimer();
  // Frames go on after the stop, so a tick that was still scheduled would raise the count above 5.
  Frames(2, 0.1);
  EXPECT_EQ(ticks(), 5);
}

// Gives the player one troop in town, one march in the field and a hospital queue, so that a
// pushed result can be matched to either troop by its UUID.
class FieldBattleResultTest : public HubWorldBookmarkTest {
 protected:
  void SetUp() override {
    HubWorldBookmarkTest::SetUp();
    auto& town = core::GameData::MyTownInfo;
    // A new town record for each test keeps the unit counts changed by one test out of the next.
    town = std::make_shared<core::cMyTownInfo>();
    town->MyTroopInTown_data = std::make_shared<pc::RspMyTroopInTown_data>();
    town->MyTroopInTown_data->Troop = std::make_shared<pc::TroopObj>();
    town->MyTroopInTown_data->Troop->TroopUUID = "town";
    // The starting numbers matter below: 100 units of kind 1 in town, and further down 10 units of
    // kind 3 waiting for treatment.
    town->MyTroopInTown_data->Troop->Units = std::vector<pc::UnitObj>{Unit(1, 100)};
    town->MyMarchList_data = std::make_shared<pc::RspMyMarchList_data>();
    pc::SingleMarchInfo march;
    march.MarchUUID = "m1";
    march.Troop = std::make_shared<pc::TroopObj>();
    march.Troop->TroopUUID = "field";
    town->MyMarchList_data->SingleInfoList = std::vector<pc::SingleMarchInfo>{march};
    town->MyTownTreatmentInfo_data = std::make_shared<pc::RspMyTownTreatmentInfo_data>();
    auto& treat = town->MyTownTreatmentInfo_data;
    treat->Info = std::make_shared<pc::TownTreatmentInfo>();
    treat->Info->WaitingTroop = std::make_shared<pc::TroopObj>();
    treat->Info->WaitingTroop->Units = std::vector<pc::UnitObj>{Unit(3, 10)};
  }
  // The entry points at march m1 from SetUp, while the troop is given by the test. It is appended
  // to a global list, so a test that hunts more than once clears the list first.
  void Hunt(const std::string& troop) {
    auto entry = std::make_shared<core::AutoHuntMonster>();
    entry->marchUUID = "m1";
    entry->troopUUID = troop;
    core::GameData::FieldInfo()->autoHuntMonsterList.push_back(entry);
  }
  // Handed over the way the transport's handler does.
  void Push(const std::string& troop, nDataTables::BattleResultType result,
            std::vector<pc::UnitObj> remain = {}, std::vector<pc::UnitObj> treated = {}) {
    // The hub is not called directly here. The result goes through the notification service, so
    // the hub's subscription is tested along with its handler.
    auto noti = std::make_shared<pc::NotiFieldBattleResult_data>();
    noti->TroopUUID = troop;
    noti->BattleResult = static_cast<uint16_t>(result);
    noti->RemainUnits = std::move(remain);
    noti->TreatmentUnits = std::move(treated);
    core::services::Get<core::services::NotificationHub>()->HandOver(
        pc::NotiID::FieldBattleResult, {&pc::NotiFieldBattleResult_data::kClientRecordDesc, noti});
  }
};

// Losing and hunting must both hold. A loss without a hunt shows no toast, and a win leaves the
// hunt in the list.
TEST_F(FieldBattleResultTest, OnlyALostHuntEndsTheAutoHuntWithAToast) {
  using nDataTables::BattleResultType;
  struct Case {
    bool hunting;
    BattleResultType result;
    int toasts;
  };
  for (const Case& c :
       {Case{true, BattleResultType::BRT_Lose, 1}, Case{false, BattleResultType::BRT_Lose, 0},
        Case{true, BattleResultType::BRT_Win, 0}}) {
    auto& hunts = core::GameData::FieldInfo()->autoHuntMonsterList;
    hunts.clear();
    svc_.popups.events.clear();
    if (c.hunting) Hunt("field");
    Push("field", c.result);
    EXPECT_EQ(svc_.popups.Count("notify:"), c.toasts);
    if (c.toasts) {
      EXPECT_EQ(svc_.popups.Last(), "notify:String_UI_Field:10102");
    }
    // One entry survives only in the case of a win while hunting. In the other two the list is
    // empty, either because the hunt was ended or because there was none.
    EXPECT_EQ(hunts.size(), c.hunting && !c.toasts ? 1u : 0u);
  }
}

TEST_F(FieldBattleResultTest, TheTownTroopTakesTheRemainingUnitsWithoutAskingForMarches) {
  Push("town", nDataTables::BattleResultType::BRT_Win, {Unit(1, 40)}, {Unit(3, 5), Unit(9, 0)});
  // Read after the push, so it does not matter whether the handler edits the unit list or puts a
  // new one in its place.
  const auto& units = *core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units;
  ASSERT_EQ(units.size(), 1u);
  // The remaining units replace the old count, so 100 becomes 40 and not 140 or 60.
  EXPECT_EQ(units[0].Count, 40);
  EXPECT_EQ(svc_.net.Count(CommandID::MyMarchList), 0u);
  EXPECT_EQ(svc_.net.Count(CommandID::MyTownInfo), 1u);
  EXPECT_EQ(svc_.net.Count(CommandID::GetRestingPlaceInfo), 1u);
  // The wounded join the hospital's queue; a zero count of a new kind adds nothing.
  const auto& waiting =
      *core::GameData::MyTownInfo->MyTownTreatmentInfo_data->Info->WaitingTroop->Units;
  ASSERT_EQ(waiting.size(), 1u);
  // The wounded are added to what already waits: 10 from SetUp and 5 from the result make 15.
  EXPECT_EQ(waiting[0].Count, 15);
}

TEST_F(FieldBattleResultTest, CountsAtTheTopOfTheirTypeStayThere) {
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  // The queue starts at 10, so the first push would already exceed int32_t by 10, and the second
  // adds the largest value to the largest value. A plain addition would be signed overflow, which
  // is undefined in C++.
  Push("town", nDataTables::BattleResultType::BRT_Win, {Unit(1, kTop)}, {Unit(3, kTop)});
  Push("town", nDataTables::BattleResultType::BRT_Win, {Unit(1, kTop)}, {Unit(3, kTop)});
  EXPECT_EQ(core::GameData::MyTownInfo->MyTroopInTown_data->Troop->Units->at(0).Count, kTop);
  const auto& waiting =
      *core::GameData::MyTownInfo->MyTownTreatmentInfo_data->Info->WaitingTroop->Units;
  ASSERT_EQ(waiting.size(), 1u);
  EXPECT_EQ(waiting[0].Count, kTop);
}

// Two marches of one troop: the first decides (the last once did, and its rally was missed).
TEST_F(FieldBattleResultTest, TheFirstMarchOfTheTroopDecides) {
  // The viewport request is expected with the game in the field state, a centre set and the field
  // eye on, so all three are in place before the push.
  svc_.ui.state = core::services::NetGameState::Field;
  core::GameData::FieldInfo()->centerCoordinate = {10, 10};
  core::GameData::FieldInfo()->onFieldEye = true;
  auto& list = *core::GameData::MyTownInfo->MyMarchList_data->SingleInfoList;
  list.front().MultiMarchUUID = "gone rally";
  // The copy shares the Troop pointer, so both marches carry the troop UUID "field". The strings
  // are copies, which is why the march and rally ids can be changed on the second entry alone.
  list.push_back(list.front());
  list.back().MarchUUID = "m2";
  list.back().MultiMarchUUID = "";
  Push("field", nDataTables::BattleResultType::BRT_Win);
  EXPECT_EQ(svc_.net.Count(CommandID::FieldViewport), 1u);  // its rally is not listed
}

TEST_F(FieldBattleResultTest, AFieldMarchRefreshesTheMarchListsAndAnUnknownTroopOnlyTheTown) {
  // The troop is found in the march list, so besides the town both the marches and the staying
  // march are asked for again.
  Push("field", nDataTables::BattleResultType::BRT_Win);
  EXPECT_EQ(svc_.net.Count(CommandID::MyMarchList), 1u);
  EXPECT_EQ(svc_.net.Count(CommandID::MySingleMarchStayingInfo), 1u);
  // Emptied so that the counts below belong to the unknown troop alone.
  svc_.net.sent.clear();
  Push("nobody", nDataTables::BattleResultType::BRT_Win);
  EXPECT_EQ(svc_.net.Count(CommandID::MyMarchList), 0u);
  EXPECT_EQ(svc_.net.Count(CommandID::MyTownInfo), 1u);
}

}  // namespace
}  // namespace hubtest
