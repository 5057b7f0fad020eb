// The tutorial popup on a headless UI: speech cut into pages, the reveal and the tap that turns
// a page, the skip timer and the taps it lets through, and the sudden tutorial that waits for a
// level-up popup.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "protocol/LoginCommands.h"
#include "support/ShippedData.h"
#include "tables/groups/TutorialTable.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPopup.h"
#include "ui/UITestSupport.h"
#include "widgets/ViewTemplate.h"

namespace tutorial::testing {
namespace {

namespace pc = packet_client2continent;
using nDataTables::ContentsTutorialGroupType;
using nDataTables::ForcedTutorialGroupType;

// Collects scenario rows in table_, which the popup sees only once the table is installed. A test
// therefore adds its rows first, then calls Open, then starts a step or a group on the popup and
// lets frames run.
class TutorialPopupTest : public ui::testing::UITest {
 protected:
  // The base fixture comes first because it provides the UI. The popup type has to be registered
  // before MakePopup can be asked for it.
  void SetUp() override {
    UITest::SetUp();
    TutorialManager::instance()->Clear();
    RegisterTutorialPopup();
    table_ = std::make_shared<nDataTables::cTutorialTable>();
  }
  // The manager is cleared while the base fixture's UI still stands; the base TearDown goes last.
  void TearDown() override {
    TutorialManager::instance()->Clear();
    datatables::Install(std::make_shared<nDataTables::cTutorialTable>());
    UITest::TearDown();
  }
  // All rows go to the same group and step, so SetForcedData(1) plays them as one run of scenes.
  // The returned reference points into the vector, and the next AddForced may move its storage, so
  // finish changing one row before adding another.
  nDataTables::cForcedTutorial_Scenario& AddForced(int scene, int speaks, int speech, float skip) {
    nDataTables::cForcedTutorial_Scenario row;
    row.ForcedTutorialGroupType = ForcedTutorialGroupType::FTGT_ViewTown;
    row.StepIDX = 1;
    row.SceneNum = scene;
    row.RunSpeech = speaks;
    row.SpeechCsv = speech;
    row.SkipTime = skip;
    table_->ForcedTutorial_Scenario.push_back(row);
    return table_->ForcedTutorial_Scenario.back();
  }
  // A popup whose speech label holds two lines of 20 characters.
  TutorialPopup* Open() {
    // Rows added after this point still land in the same shared table, but the popup should find
    // them complete when a step is started.
    datatables::Install(table_);
    auto* popup = ui_->MakePopup<TutorialPopup>(ui::PopupType::Tutorial);
    // An EXPECT with an explicit return, because ASSERT macros work only in functions that return
    // void. Callers check the pointer themselves.
    EXPECT_TRUE(popup);
    if (!popup) return nullptr;
    popup->SpeechLabel->SetFontSize(20);
    // With font size 20, a height of 40 leaves room for two lines, which is the page size the
    // splitting test counts on.
    popup->SpeechLabel->SetDimensions(200, 40);
    popup->SpeechLabel->SetOverflow(widgets::Overflow::ClampContent);
    return popup;
  }
  std::shared_ptr<nDataTables::cTutorialTable> table_;
};

TEST_F(TutorialPopupTest, ShippedTemplateHoldsEveryPart) {
  test::ShippedData shipped;
  // Templates cached from other resources would otherwise be used again and the shipped ones never
  // read.
  widgets::ViewTemplates::ClearCache();
  widgets::ViewTemplates::UseResources(shipped.resources());
  auto* popup = ui_->MakePopup<TutorialPopup>(ui::PopupType::Tutorial);
  ASSERT_TRUE(popup);
  for (const widgets::PartBase* part : std::initializer_list<const widgets::PartBase*>{
           &popup->ScreenBtn, &popup->SkipBtnObj, &popup->battleSimulationSkipBtn,
           &popup->SpeechObj, &popup->CharLeft, &popup->CharRight, &popup->NameLabel,
           &popup->SpeechLabel, &popup->TypeEffect, &popup->SpecialObjTarget,
           &popup->continuingObjectRoot, &popup->OKPopupObj, &popup->OkButton, &popup->CloseButton})
    EXPECT_FALSE(part->Synthesized()) << part->Path();
  // The shipped data lives only in this test, so the templates must stop referring to it before it
  // goes out of scope.
  widgets::ViewTemplates::SetLoader(nullptr);
  widgets::ViewTemplates::ClearCache();
}

TEST_F(TutorialPopupTest, TheCursorsEffectFollowsTheRowOfEachSceneItIsShownIn) {
  using T = nDataTables::TutorialSpecialAtionType;
  test::ShippedData shipped;
  widgets::ViewTemplates::ClearCache();
  widgets::ViewTemplates::UseResources(shipped.resources());
  const struct {
    T action;
    int effect;
  } scenes[] = {
      {T::TSAT_Cursor_Vertical, 1}, {T::TSAT_Cursor_Horizon, 0}, {T::TSAT_Cursor_Vertical, 1}};
  int scene = 0;
  for (const auto& s : scenes) {
    // No speech and no skip time, so a single tap is enough to reach the next scene.
    auto& row = AddForced(++scene, 0, 0, 0);
    row.RunSPAction = 1;
    row.TutorialSpecialAtionType = s.action;
    row.CursorEffect = s.effect;
  }
  TutorialPopup* popup = Open();
  ASSERT_TRUE(popup);
  popup->SetForcedData(1);
  Frames(2);
  // Vertical and horizontal actions share this one cursor object, so its effect state carries over
  // from scene to scene unless each scene sets it.
  engine::Object* cursor = popup->SpecialActionObjDic["TSAT_Cursor"].Get();
  ASSERT_TRUE(cursor && cursor->GetComponent<TutorialCursor>());
  engine::Object* effect = cursor->Find("Effect");
  ASSERT_TRUE(effect);
  for (std::size_t i = 0; i < std::size(scenes); ++i) {
    EXPECT_EQ(popup->ScenarioSceneIdx, static_cast<int>(i));
    EXPECT_EQ(effect->ActiveSelf(), scenes[i].effect == 1) << "scene " << i;
    // Stops before tapping on the last scene, as there is no further one to compare.
    if (i + 1 == std::size(scenes)) break;
    popup->SelectScreenBtn();
    Frames(1);
  }
  widgets::ViewTemplates::SetLoader(nullptr);
  widgets::ViewTemplates::ClearCache();
}

TEST_F(TutorialPopupTest, SplitStringCutsASpeechIntoLabelHeights) {
  TutorialPopup* popup = Open();
  ASSERT_TRUE(popup);
  const std::string line = "aaaa bbbb cccc dddd";  // 19 characters: one line each
  std::string text;
  // Six copies joined by spaces. After 19 characters the next word no longer fits into 20, so each
  // copy fills one line, and six lines at two per page make three pages.
  for (int i = 0; i < 6; ++i) text += (i ? " " : "") + line;
  std::string wrapped;
  popup->SpeechLabel->Wrap(text, wrapped, 1000000);
  // SplitString is given text that already has its line breaks; it only groups the lines into
  // pages.
  const auto pages = popup->SplitString(wrapped);
  ASSERT_EQ(pages.size(), 3u);
  for (const auto& page : pages) EXPECT_EQ(page, line + "\n" + line);
  // Text of nothing but blanks and line breaks gives no page at all, not one empty page.
  EXPECT_TRUE(popup->SplitString("  \n ").empty());
}

TEST_F(TutorialPopupTest, OneCharacterPageStartsRevealedAndATapAdvances) {
  AddForced(1, 1, 1, 0);
  AddForced(2, 0, 0, 0);
  TutorialPopup* popup = Open();
  ASSERT_TRUE(popup);
  popup->SetForcedData(1);
  ASSERT_EQ(popup->ScenarioList.size(), 2u);
  // Replaces the text after the scenes are built but before a frame runs, so the first scene is
  // already shown with it. A single character leaves nothing to reveal step by step.
  popup->ScenarioList[0].text = "!";
  Frames(2);
  EXPECT_TRUE(popup->bFinishTypeEffect);
  EXPECT_EQ(Text("TutorialPopup(Clone)/SpeechObj/SpeechLabel"), "!");
  popup->SelectScreenBtn();
  // The index counts from 0 while SceneNum starts at 1, so index 1 is the second scene. That scene
  // is silent, which is why the speech box disappears.
  EXPECT_EQ(popup->ScenarioSceneIdx, 1);
  EXPECT_FALSE(Shown("TutorialPopup(Clone)/SpeechObj"));
}

TEST_F(TutorialPopupTest, ASpeakerWithoutAPictureLeavesTheCharacterBare) {
  // The shipped pictures only: the scenes are this test's own.
  const engine::Resources pictures{test::SourceDir() / "resources/3_AssetBundle"};
  // Kept so it can be put back at the end; the replacement is a local object and must not stay set
  // after the test.
  const engine::Resources* before = core::Resmanager::BuiltInResources();
  core::Resmanager::SetBuiltInResources(&pictures);
  auto& shown = AddForced(1, 1, 1, 0);
  shown.Character = "Advisor";
  shown.CharacterPostionType = nDataTables::CharacterPostionType::CPT_Left;
  auto& missing = AddForced(2, 1, 1, 0);
  missing.Character = "Nobody";
  missing.CharacterPostionType = nDataTables::CharacterPostionType::CPT_Left;
  TutorialPopup* popup = Open();
  ASSERT_TRUE(popup);
  popup->SetForcedData(1);
  ASSERT_EQ(popup->ScenarioList.size(), 2u);
  popup->ScenarioList[0].text = "!";
  popup->ScenarioList[1].text = "?";
  Frames(2);
  EXPECT_EQ(popup->CharLeft->mainTexture, "LordImage/Advisor");
  // One tap is enough, because the one-character text is revealed from the start.
  popup->SelectScreenBtn();
  Frames(2);
  EXPECT_EQ(popup->ScenarioSceneIdx, 1);
  // Both speakers stand on the left. Without clearing, the second would appear with the picture of
  // the first.
  EXPECT_EQ(popup->CharLeft->mainTexture, "");
  core::Resmanager::SetBuiltInResources(before);
}

TEST_F(TutorialPopupTest, TapDuringSkipTimerAdvancesOnlyASpeakingForcedScene) {
  AddForced(1, 0, 0, 5);
  AddForced(2, 0, 0, 0);
  AddForced(3, 0, 0, 0);
  TutorialPopup* popup = Open();
  ASSERT_TRUE(popup);
  popup->SetForcedData(1);
  Frames(2);
  // The skip time of 5 on the first scene starts the timer, and two frames are not enough to end
  // it.
  ASSERT_TRUE(popup->waitSkipTime);
  popup->SelectScreenBtn();
  EXPECT_EQ(popup->ScenarioSceneIdx, 0);  // silent: the timer decides
  // The same timer on a speaking scene lets the tap through.
  popup->ScenarioList[0].forcedTutoData->RunSpeech = 1;
  // The current scene is set again from the list entry whose row was just made to speak.
  popup->curScenario = popup->ScenarioList[0];
  // No text was revealed in this scene, so the effect is marked as finished by hand and the tap
  // goes to turning the scene.
  popup->bFinishTypeEffect = true;
  popup->SelectScreenBtn();
  EXPECT_EQ(popup->ScenarioSceneIdx, 1);
}

TEST_F(TutorialPopupTest, OnlyTheBattleVisualizationShowsItsOwnSkipButton) {
  for (auto group : {ContentsTutorialGroupType::CTGT_BattleVisualization,
                     ContentsTutorialGroupType::CTGT_UITechCategory}) {
    nDataTables::cContents_Tutorial scene;
    scene.ContentsTutorialGroupType = group;
    scene.SceneNum = 1;
    table_->Contents_Tutorial.push_back(scene);
  }
  TutorialPopup* popup = Open();
  ASSERT_TRUE(popup);
  popup->SetContentsData(ContentsTutorialGroupType::CTGT_BattleVisualization);
  Frames(2);
  ASSERT_TRUE(popup->curScenario);
  EXPECT_TRUE(popup->battleSimulationSkipBtn->GetObject().ActiveSelf());
  // The same popup is reused for another group. The button must go at once, as no frame runs
  // before the check, and must not remain from the battle group.
  popup->SetContentsData(ContentsTutorialGroupType::CTGT_UITechCategory);
  EXPECT_FALSE(popup->battleSimulationSkipBtn->GetObject().ActiveSelf());
}

TEST_F(TutorialPopupTest, SuddenTutorialWaitsForTheLevelUpPopupAndIsQueuedOnce) {
  nDataTables::cContents_Tutorial scene;
  scene.ContentsTutorialGroupType = ContentsTutorialGroupType::CTGT_UIDailyQuest;
  table_->Contents_Tutorial = {scene};
  datatables::Install(table_);
  auto& lord = *core::GameData::MyTownInfo->MyLordInfo_data;
  // Creates the lord only if the base fixture has not, so existing data is kept.
  if (!lord.LordInfo) lord.LordInfo = std::make_shared<pc::MyLordObj>();
  pc::ContentTutorial entry;
  entry.ContentType = static_cast<uint16_t>(ContentsTutorialGroupType::CTGT_UIDailyQuest);
  lord.LordInfo->ContentTutorialInfo = std::vector<pc::ContentTutorial>{entry};
  core::GameData::isLoginStateComplete = true;
  TutorialManager& manager = *TutorialManager::instance();
  // Set returns the service that was registered before; it is kept so that the last line can put
  // it back.
  core::services::Tutorial* previous = core::services::Set<core::services::Tutorial>(&manager);

  ui_->MakePopup(ui::PopupType::LordLevelUp);
  Frames(2);
  manager.PlayContentsTuto(ContentsTutorialGroupType::CTGT_UIDailyQuest);
  // The second request must not add another entry: one waiting popup is expected, and none is open
  // while the level-up popup is shown.
  manager.PlayContentsTuto(ContentsTutorialGroupType::CTGT_UIDailyQuest);
  EXPECT_FALSE(ui_->IsOpenPopup(ui::PopupType::Tutorial));
  EXPECT_EQ(ui_->WaitPopupList().size(), 1u);

  // Closing the level-up popup is what releases the waiting tutorial; the frames give the UI time
  // to open it. The wait list must then be empty, or the tutorial would play a second time.
  ui_->ClosePopup(ui::PopupType::LordLevelUp);
  Frames(2);
  EXPECT_TRUE(ui_->IsOpenPopup(ui::PopupType::Tutorial));
  EXPECT_TRUE(manager.IsPlayingContentsTuto());
  EXPECT_TRUE(ui_->WaitPopupList().empty());
  core::services::Set<core::services::Tutorial>(previous);
}

}  // namespace
}  // namespace tutorial::testing
