// The card battle on a replayed town battle (the archer tower, two defence weapons and two rounds;
// tests/battle/fixtures/pvp_tower_weapon.log): the cards each side gets and their order, the
// steps as they play with their waits, the log lines and their sides, speed, pause, back and the
// leave check, the result with its figures and the replay from it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/BattleLogicPlayer.h"
#include "battle/ReplayFixture.h"
#include "battle/card/CardBattleLog.h"
#include "battle/card/CardBattlePopups.h"
#include "battle/card/CardBattleUI.h"
#include "battle/card/MailReplayCardBattleResultUI.h"
#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "engine/DeviceStore.h"
#include "engine/Resources.h"
#include "rules/device/LocalSave.h"
#include "support/TempDir.h"
#include "text/QorLocal.h"
#include "ui/UITestSupport.h"
#include "widgets/ScreenDump.h"

namespace cardbattletest {
namespace {

namespace pc = packet_client2continent;
using battle::CardBattleUI;
using replaytest::kArcher;
using replaytest::kSpear;
using replaytest::kSwordA;
using replaytest::kSwordB;
using Key = nDataTables::LocalSaveKey;

constexpr const char* kBattle = "UI Root/CardBattlePopup(Clone)";

class CardBattleTest : public ui::testing::UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    const char* root = std::getenv("CLIENT_SOURCE_DIR");
    resources_ = std::make_unique<engine::Resources>(std::filesystem::path(root ? root : ".") /
                                                     "resources/3_AssetBundle");
    core::Resmanager::SetBuiltInResources(resources_.get());
    text::QorLocal::Reset();
    core::ApplicationData::SetGameLanguage("SLT_US");
    text::QorLocal::set_language("SLT_US");
    text::QorLocal::InstallService();
    core::ApplicationData::SetDeviceStore(&store_);
    for (auto& g : tables_.units.UnitGroup_Attribute)
      g.UnitGroupNameStringKey = static_cast<int32_t>(g.UnitGroupTypeName);  // shipped names
    tables_.Install();
    battle::RegisterCardBattlePopups();
  }
  void TearDown() override {
    engine_.reset();
    core::ApplicationData::SetDeviceStore(nullptr);
    text::QorLocal::Reset();
    core::ApplicationData::ResetToDefaults();
    datatables::DataTables::instance().Reset();
    UITest::TearDown();
    resources_.reset();
  }

  // The report played and opened as the mail replay opens it; the player defended.
  CardBattleUI* Open(bool myAttack = false) {
    report_ = std::make_shared<pc::BattleReportMailBody>(replaytest::TowerWeaponReport());
    report_->DefenserLordNickname = "Aldwin";
    report_->DefenserLordLv = 12;
    report_->AttackerLordNickname = "Corvin";
    report_->AttackerLordLv = 9;
    auto player = std::make_shared<battle::BattleLogicPlayer>();
    player->SetData(*report_);
    player->PlayBattle();
    EXPECT_FALSE(player->Failed()) << player->FailureMessage();
    protocol::MailBody mail{.desc = &pc::BattleReportMailBody::kClientRecordDesc,
                            .record = report_};
    battle::CardBattlePopup::OpenPlayback(player, mail, /*win=*/true, myAttack);
    Frames(2);  // the screen starts, then its cards
    return ui_->GetPopupObj<CardBattleUI>(ui::PopupType::CardBattle);
  }
  // Runs frames of a 30th of a second until the screen plays the step (or the time is up).
  void UntilStep(CardBattleUI* ui, size_t step, double seconds = 30) {
    for (int i = 0; i < seconds * 30 && ui->CurrentStep() < step; ++i) Frames(1);
  }
  std::string Text(const std::string& path) {
    engine::Object* o = widgets::FindByPath(*root_, path);
    auto* l = o && o->ActiveInHierarchy() ? o->GetComponent<widgets::UILabel>() : nullptr;
    return l ? l->Text() : std::string("-");
  }
  bool Shown(const std::string& path) {
    engine::Object* o = widgets::FindByPath(*root_, path);
    return o && o->ActiveInHierarchy();
  }
  void Press(const std::string& path) {
    widgets::ScreenDriver screen(*engine_);
    EXPECT_TRUE(screen.Tap("UI Root/" + path)) << screen.LastError();
  }
  // The active log lines, oldest first, each with its side.
  std::vector<std::string> LogLines() {
    std::vector<std::string> out;
    engine::Object* table = widgets::FindByPath(*root_, "CardBattlePopup(Clone)/Log/Table");
    if (!table) return out;
    for (auto* line : table->Children()) {
      auto* view = line->GetComponent<battle::CardBattleLog>();
      if (view && view->curLabel)
        out.push_back((view->isLeftLog ? "L " : "R ") + view->curLabel->Text());
    }
    return out;
  }

  std::unique_ptr<engine::Resources> resources_;
  replaytest::Tables tables_;
  test::TempDir dir_;
  engine::DeviceStore store_{dir_.Path() / "store.json"};
  std::shared_ptr<pc::BattleReportMailBody> report_;
};

TEST_F(CardBattleTest, TheDefendersOwnTroopsStandLeftAsCardsByTheirFormationAndRange) {
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  const std::string left = "CardBattlePopup(Clone)/Left/", right = "CardBattlePopup(Clone)/Right/";
  // The defender's spearmen (melee) and archers (ranged); the attacker's two sword types make one
  // card, its spearmen another, both melee and ordered by the attack formation row.
  EXPECT_EQ(Text(left + "Short/UGT_Spearman/Card/Count"), "2/2");
  EXPECT_EQ(Text(left + "Long/UGT_Archer/Card/Count"), "4/4");
  EXPECT_EQ(Text(right + "Short/UGT_Swordman/Card/Count"), "4/4");
  EXPECT_EQ(Text(right + "Short/UGT_Spearman/Card/Count"), "2/2");
  auto* grid = widgets::FindByPath(*root_, right + "Short");
  ASSERT_EQ(grid->Children().size(), 2u);
  EXPECT_EQ(grid->Children()[0]->Name(), "UGT_Swordman");
  EXPECT_EQ(ui->LeftTroopUnitDic.size(), 2u);
  EXPECT_TRUE(Shown("CardBattlePopup(Clone)/BackGround"));
  EXPECT_EQ(Text("CardBattlePopup(Clone)/Round"), "Round 1/1");
  EXPECT_EQ(Text("CardBattlePopup(Clone)/TimeScale/Label"), "X1");
}

TEST_F(CardBattleTest, StepsPlayWithTheirWaitsLogOnTheFiringSideAndEndInTheResult) {
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  const auto& steps = ui->cardBattleScenarioList;
  ASSERT_GE(steps.size(), 6u);
  EXPECT_EQ(steps.front().DirectionOption, battle::CardBattleDirectionOption::CardBattleStart);
  // The opening pause holds the first step for two seconds.
  Frames(30);
  EXPECT_EQ(ui->CurrentStep(), 0u);
  // The tower's volley killed nobody: nothing shows and the weapons fire next; their lines are
  // the player's (left), since the player defended.
  size_t weapon = 0;
  while (steps[weapon].DirectionOption != battle::CardBattleDirectionOption::DefenseWeaponAttack)
    ++weapon;
  UntilStep(ui, weapon);
  Frames(1);
  const auto lines = LogLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "L Defense weapons hit Swordman: 4 fell");
  EXPECT_EQ(lines[1], "L Defense weapons hit Spearman: 1 fell");
  // The struck swordmen show their hit while their counter waits for the turn's end.
  const std::string sword = "CardBattlePopup(Clone)/Right/Short/UGT_Swordman/Card/";
  EXPECT_EQ(Text(sword + "Action"), "DefenseWeaponBeHit beHitTweenPos 0.30s");
  EXPECT_EQ(Text(sword + "Count"), "4/4");
  // The enemy's power falls at once (4 swordmen of power 2, a spearman of 1) and the kill power
  // follows after its label's tween.
  EXPECT_EQ(Text("CardBattlePopup(Clone)/Enemy/TotalPower"), "1 / 10");
  Frames(10);
  EXPECT_EQ(Text("CardBattlePopup(Clone)/My/KillPower"), "9");

  UntilStep(ui, steps.size(), 60);
  Frames(1);
  ASSERT_TRUE(ui_->GetPopupObj(ui::PopupType::MailReplayCardBattleResult));
  // The emptied swordman card is gone from its grid.
  EXPECT_EQ(ui->RightTroopUnitDic.count(nDataTables::UnitGroupType::UGT_Swordman), 0u);
  EXPECT_FALSE(Shown(sword));
  const std::string result = "MailReplayCardBattleResultPopup(Clone)/Panel/";
  EXPECT_EQ(Text(result + "My/Nick"), "Aldwin");
  EXPECT_EQ(Text(result + "My/Level"), "Lv.12");
  EXPECT_EQ(Text(result + "Enemy/Nick"), "Corvin");
  EXPECT_EQ(Text(result + "Enemy/Level"), "Lv.9");
  EXPECT_TRUE(Shown(result + "Win"));
  EXPECT_FALSE(Shown(result + "Defeat"));
}

TEST_F(CardBattleTest, ASpeedIsKeptOnTheDeviceAndTheScreenReturnsToNormalSpeedWhenItGoes) {
  rules::GameUtils::SaveLocalData(Key::LSK_CardBattleAccSetting, 3.0f);  // no longer offered
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(engine_->TimeScale(), 1.0f);
  float stored = 0;
  rules::GameUtils::LoadLocalData(Key::LSK_CardBattleAccSetting, stored);
  EXPECT_EQ(stored, 1.0f);

  Press("CardBattlePopup(Clone)/TimeScale");
  EXPECT_EQ(engine_->TimeScale(), 2.0f);
  EXPECT_EQ(Text("CardBattlePopup(Clone)/TimeScale/Label"), "X2");
  rules::GameUtils::LoadLocalData(Key::LSK_CardBattleAccSetting, stored);
  EXPECT_EQ(stored, 2.0f);
  // Double speed: the two-second opening pause is over after one real second.
  Frames(31);
  EXPECT_GE(ui->CurrentStep(), 1u);

  UntilStep(ui, ui->cardBattleScenarioList.size(), 60);
  EXPECT_EQ(engine_->TimeScale(), 1.0f);  // the screen shows the first speed again ...
  EXPECT_EQ(Text("CardBattlePopup(Clone)/TimeScale/Label"), "X1");
  rules::GameUtils::LoadLocalData(Key::LSK_CardBattleAccSetting, stored);
  EXPECT_EQ(stored, 2.0f);  // ... and the choice stays for the next battle

  // The next battle starts at the stored speed; leaving it by the leave check's way out puts
  // the game back at normal speed.
  Press("MailReplayCardBattleResultPopup(Clone)/Panel/BackButton");
  Frames(1);
  ui = Open();
  EXPECT_EQ(engine_->TimeScale(), 2.0f);
  Press("CardBattlePopup(Clone)/BackButton");
  Frames(1);
  EXPECT_TRUE(ui->isPause);
  Press("CardBattleReturnCheckPopup(Clone)/CardBattleOut");
  Frames(1);
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::CardBattle), nullptr);
  EXPECT_EQ(engine_->TimeScale(), 1.0f);
}

TEST_F(CardBattleTest, PauseLetsTheStepFinishAndHoldsTheNextUntilPressedAgain) {
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  Frames(10);
  Press("CardBattlePopup(Clone)/Pause");  // during the opening pause
  EXPECT_TRUE(Dump().find("CardBattlePopup(Clone)/Pause/State") != std::string::npos);
  Frames(120);
  EXPECT_EQ(ui->CurrentStep(), 0u);  // the opening step ended; the next one waits
  Press("CardBattlePopup(Clone)/Pause");
  Frames(5);
  EXPECT_GE(ui->CurrentStep(), 1u);

  // The back key pauses too, and the check's back resumes.
  Press("CardBattlePopup(Clone)/BackButton");
  Frames(1);
  ASSERT_TRUE(ui_->GetPopupObj(ui::PopupType::CardBattleReturnCheck));
  const size_t held = ui->CurrentStep();
  Frames(200);
  EXPECT_EQ(ui->CurrentStep(), held);
  Press("CardBattleReturnCheckPopup(Clone)/BackButton");
  Frames(1);
  EXPECT_FALSE(ui->isPause);
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::CardBattleReturnCheck), nullptr);
}

TEST_F(CardBattleTest, ReplayFromTheResultPlaysTheWholeBattleAgainToTheSameFigures) {
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  UntilStep(ui, ui->cardBattleScenarioList.size(), 60);
  Frames(1);
  const std::string result = "MailReplayCardBattleResultPopup(Clone)/Panel/";
  const std::string figures = Text(result + "My/TotalPower") + "|" + Text(result + "My/LosePower") +
                              "|" + Text(result + "Enemy/LosePower") + "|" +
                              Text(result + "Enemy/RemainPower");
  EXPECT_EQ(figures, "6|0|-10|Remaining 0");
  Press(result + "Replay");
  Frames(1);
  EXPECT_EQ(ui_->GetPopupObj(ui::PopupType::MailReplayCardBattleResult), nullptr);
  EXPECT_TRUE(ui->isReplay);
  EXPECT_EQ(ui->CurrentStep(), 0u);
  EXPECT_TRUE(LogLines().empty());
  EXPECT_EQ(Text("CardBattlePopup(Clone)/Right/Short/UGT_Swordman/Card/Count"), "4/4");
  UntilStep(ui, ui->cardBattleScenarioList.size(), 60);
  Frames(1);
  ASSERT_TRUE(ui_->GetPopupObj(ui::PopupType::MailReplayCardBattleResult));
  EXPECT_EQ(Text(result + "My/TotalPower") + "|" + Text(result + "My/LosePower") + "|" +
                Text(result + "Enemy/LosePower") + "|" + Text(result + "Enemy/RemainPower"),
            figures);
}

}  // namespace
}  // namespace cardbattletest
