/*
 * Sends the town view the events that reach it from outside and checks what changes on screen:
 * nation and age changes, alliance help replies, the attack alarm and a changed free window. The
 * first tests step the ReplacePeriod popup through its timeline and watch when callbacks run,
 * input is blocked and the popup closes. The others open the town, hang icons under build points
 * by hand where needed, call one handler and look at which parts remain.
 */
#include <string>

#include "core/Delegates.h"
#include "support/RoutineFakes.h"
#include "support/TownFakes.h"
#include "tables/enums/EffectEnums.h"
#include "town/ReplacePeriodPopup.h"
#include "town/TownViewTestSupport.h"
#include "ui/Sound.h"

namespace town::testing {
namespace {

using nDataTables::AllianceHelpType;

class TownEventsTest : public TownViewTest {
 protected:
  // Runs the time in frames of 0.1 s. Adding 0.5 rounds to the nearest frame, so 1.3 gives 13
  // frames even if the product falls just below a whole number.
  void Seconds(double s) { Frames(static_cast<int>(s * 10 + 0.5), 0.1); }
  bool Open() const { return ui_->IsOpenPopup(ui::PopupType::ReplacePeriod); }
};

TEST_F(TownEventsTest, NationChangeShowsItsToastTwiceAndRebuildsTheTownAtOneAndAHalfSeconds) {
  MyTownUI* town = OpenTown();
  town->RemoveBuildingObject(3);  // only a rebuild draws it again
  ui_->MakePopup(ui::PopupType::BuildingInfo);
  Frames(1);
  town->OnChangeNationType();
  Frames(1);
  ASSERT_TRUE(Open());
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::BuildingInfo));  // ordinary popups closed first
  EXPECT_EQ(actions_.toasts.size(), 1u);
  EXPECT_TRUE(ui_->IsBlockedInput());
  // Stops short of the one and a half second mark; the 0.3 s step below crosses it, and the
  // rebuild, the second toast and the release of input must all show by then.
  Seconds(1.3);
  EXPECT_EQ(town->FindBuildingObj(3), nullptr);
  EXPECT_TRUE(ui_->IsBlockedInput());
  Seconds(0.3);
  EXPECT_NE(town->FindBuildingObj(3), nullptr);
  ASSERT_EQ(actions_.toasts.size(), 2u);
  EXPECT_EQ(actions_.toasts[0], actions_.toasts[1]);
  EXPECT_FALSE(ui_->IsBlockedInput());
  Seconds(1);
  EXPECT_FALSE(Open());
}

TEST_F(TownEventsTest, AnAgeUpRunsBothCallbacksBeforeClosingAndUnblocksInput) {
  OpenTown();
  std::vector<std::string> calls;
  core::voidDelegate swap = [&calls] { calls.push_back("swap"); };
  core::voidDelegate levelUp = [&calls] { calls.push_back("levelup"); };
  std::vector<std::string> sounds;
  // Set before the popup is made so that its opening sound is recorded. The loader returns a
  // one-second clip, so no sound file is needed.
  ui::Sound::SetClipLoader([&sounds](const std::string& path, const std::string&) {
    sounds.push_back(path);
    return std::make_shared<engine::AudioClip>(path, 1.0f);
  });
  ui_->MakePopup(ui::PopupType::ReplacePeriod, true, {swap, true, levelUp});
  Frames(1);
  // Its own sound, and none of the popup manager's for opening.
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NE(sounds[0].find("civilization_evolution"), std::string::npos);
  Seconds(1.6);
  EXPECT_EQ(calls, std::vector<std::string>{"swap"});
  EXPECT_TRUE(ui_->IsBlockedInput());
  // The template's close delay (0 here) never cuts the show short.
  Seconds(1.8);
  EXPECT_TRUE(Open());
  // About 3.7 s in, the second callback has run and input is free while the popup may still be up;
  // it has to be gone 0.2 s later.
  Seconds(0.3);
  EXPECT_EQ(calls, (std::vector<std::string>{"swap", "levelup"}));
  EXPECT_FALSE(ui_->IsBlockedInput());
  Seconds(0.2);
  EXPECT_FALSE(Open());
  EXPECT_EQ(sounds.size(), 1u);  // nor for closing
}

TEST_F(TownEventsTest, ClosingTheShowEarlyGivesInputBack) {
  OpenTown();
  bool swapped = false;
  core::voidDelegate swap = [&swapped] { swapped = true; };
  ui_->MakePopup(ui::PopupType::ReplacePeriod, true, {swap, false});
  Frames(1);
  ASSERT_TRUE(ui_->IsBlockedInput());
  ui_->ClosePopup(ui::PopupType::ReplacePeriod);
  Frames(1);
  EXPECT_FALSE(ui_->IsBlockedInput());
  // Runs past the moment the swap would have come, showing that closing the popup also cancels its
  // pending callback.
  Seconds(2);
  EXPECT_FALSE(swapped);
}

TEST_F(TownEventsTest, HelpRequestRepliesRemoveTheAskIconOnlyWhereTheHelpWasAsked) {
  MyTownUI* town = OpenTown();
  // The academy asks for help; no work runs in the second hammer slot.
  engine::Object* parts = town->FindBuildingPartsTarget(3);
  ASSERT_NE(parts, nullptr);
  parts->CreateChild("allianceHelp");
  // This type stands for the second hammer slot. With no work there it leads to no building, so
  // the academy keeps its icon.
  town->OnRequestAllianceHelp(AllianceHelpType::ALHT_Hammer1);
  EXPECT_NE(town->FindBuildingParts(3, "allianceHelp"), nullptr);
  town->OnRequestAllianceHelp(AllianceHelpType::ALHT_TownTech);
  EXPECT_EQ(town->FindBuildingParts(3, "allianceHelp"), nullptr);
}

TEST_F(TownEventsTest, AGreatmanResearchHelpReplyTakesOnlyTheUniversitysAskIcon) {
  Buildings()[5] = Building(25, BuildingType::BT_University, 1);  // in the depot's place
  MyTownUI* town = OpenTown();
  // The academy on point 3 gets an icon as well, as a control: a handler that cleared every icon
  // would fail the last check.
  for (int pos : {3, 25}) town->FindBuildingPartsTarget(pos)->CreateChild("allianceHelp");
  // A type the town knows no building for takes nothing.
  town->OnRequestAllianceHelp(AllianceHelpType::ALHT_None);
  EXPECT_NE(town->FindBuildingParts(25, "allianceHelp"), nullptr);
  town->OnRequestAllianceHelp(AllianceHelpType::ALHT_GreatmanResearch);
  EXPECT_EQ(town->FindBuildingParts(25, "allianceHelp"), nullptr);
  EXPECT_NE(town->FindBuildingParts(3, "allianceHelp"), nullptr);
}

// A treatment's help reply takes the ask icon from every hospital, the one not tapped too.
TEST_F(TownEventsTest, ATreatmentHelpReplyTakesTheAskIconFromEveryHospital) {
  // Two hospitals replace sample entries before the town is opened, so both are drawn with it and
  // have parts to hang an icon on.
  Buildings()[5] = Building(15, BuildingType::BT_Hospital, 1);
  Buildings()[6] = Building(16, BuildingType::BT_Hospital, 1);
  MyTownUI* town = OpenTown();
  for (int pos : {3, 15, 16}) town->FindBuildingPartsTarget(pos)->CreateChild("allianceHelp");
  town->OnRequestAllianceHelp(AllianceHelpType::ALHT_Treat);
  EXPECT_EQ(town->FindBuildingParts(15, "allianceHelp"), nullptr);
  EXPECT_EQ(town->FindBuildingParts(16, "allianceHelp"), nullptr);
  EXPECT_NE(town->FindBuildingParts(3, "allianceHelp"), nullptr);
}

TEST_F(TownEventsTest, TheWatchTowerAlarmFollowsTheCloseMarchWatch) {
  Buildings()[5] = Building(6, BuildingType::BT_WatchTower, 1);  // in the depot's place
  MyTownUI* town = OpenTown();
  town->OnCangeExistBeCloseBeAttackMarch(true);
  engine::Object* alarm =
      town->FindBuildingParts(6, nDataTables::DisplayEffect::DE_effect_watchtower);
  ASSERT_NE(alarm, nullptr);
  EXPECT_TRUE(alarm->ActiveSelf());
  // The pointer taken while the alarm was showing is compared below, so a part that was destroyed
  // and made anew would not pass.
  town->OnCangeExistBeCloseBeAttackMarch(false);
  // Hidden, not removed: the next alarm shows the same part.
  EXPECT_EQ(town->FindBuildingParts(6, nDataTables::DisplayEffect::DE_effect_watchtower), alarm);
  EXPECT_FALSE(alarm->ActiveSelf());
}

TEST_F(TownEventsTest, AShrunkFreeWindowTakesTheFreeIconOnlyFromWorkNowOutsideIt) {
  test::ScopedRoutineServices net;  // server tick 0
  test::ScopedHubTown hubTown;      // free window 300 s
  MyTownUI* town = OpenTown();
  auto hammers = std::make_shared<packet_client2continent::RspMyHammerInfo_data>();
  // Takes the end in seconds and stores it in nanosecond ticks. As the server tick is 0, the end
  // is also the time left.
  auto hammer = [](int pos, int64_t endSec) {
    packet_client2continent::HammerObj h;
    h.BuildingPos = pos;
    h.EndTick = endSec * 1'000'000'000LL;
    return h;
  };
  // Against the 300 s window, 200 s left is inside, while 400 s and 1000 s are outside. Point 11
  // gets no icon below, which checks that the handler copes with work that has none to remove and
  // does not add one.
  hammers->Hammers = std::vector{hammer(3, 200), hammer(4, 400), hammer(11, 1000)};
  core::GameData::MyTownInfo->MyHammerInfo_data = hammers;
  for (int pos : {3, 4}) town->FindBuildingPartsTarget(pos)->CreateChild("freeBuildIcon");
  town->OnChangeEffect();
  EXPECT_NE(town->FindBuildingParts(3, "freeBuildIcon"), nullptr);  // still within the window
  EXPECT_EQ(town->FindBuildingParts(4, "freeBuildIcon"), nullptr);
  EXPECT_EQ(town->FindBuildingParts(11, "freeBuildIcon"), nullptr);  // never had one
}

}  // namespace
}  // namespace town::testing
