// The card battle on a replayed town battle (the archer tower, two defence weapons and two rounds;
// tests/battle/fixtures/pvp_tower_weapon.log): the cards each side gets and their order, the
// steps as they play with their waits, the log lines and their sides, speed, pause, back and the
// leave check, the result with its figures and the replay from it.
#include "CardBattleFixture.h"

namespace cardbattletest {
namespace {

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

// The kill power swells, takes its new text at full size and shrinks back, on the battle's clock.
class KillPowerSwellTest : public CardBattleTest, public ::testing::WithParamInterface<float> {};

TEST_P(KillPowerSwellTest, TakesItsNewTextAtFullSizeAndShrinksBackAtTheBattlesSpeed) {
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  const float speed = GetParam();
  while (ui->timeScale != speed) Press("CardBattlePopup(Clone)/TimeScale");
  const std::string label = "CardBattlePopup(Clone)/My/KillPower";
  engine::Object& obj = ui->myKillPowerLabel->GetObject();
  for (int i = 0; i < 30 * 30 && !ui->myKillPowerTweenScale->IsPlaying(); ++i) Frames(1);
  ASSERT_TRUE(ui->myKillPowerTweenScale->IsPlaying());
  const std::string before = Text(label);
  const float peak = ui->labelTweenScale.x, time = ui->labelTweenTime;
  // Scale and text at each battle time since the hit (the tween's first frame does not move it).
  struct At {
    double seconds;
    float low, high;
    bool newText;
  };
  const double frame = speed / 30.0;
  double t = 0;
  for (const At& at :
       {At{time / 2, 1.05f, peak - 0.05f, false}, At{time + 2 * frame, 1.05f, peak, true},
        At{2 * time + 3 * frame, 1, 1, true}}) {
    while (t < at.seconds - 1e-6) {
      Frames(1);
      t += frame;
    }
    EXPECT_GE(obj.LocalScale().x, at.low - 1e-4f) << at.seconds;
    EXPECT_LE(obj.LocalScale().x, at.high + 1e-4f) << at.seconds;
    EXPECT_EQ(Text(label) != before, at.newText) << at.seconds;
  }
  EXPECT_EQ(Text(label), "9");
  EXPECT_FALSE(ui->myKillPowerTweenScale->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Speeds, KillPowerSwellTest, ::testing::Values(1.0f, 2.0f));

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

// The watch tower's alert slides in from above and out again, hidden once it is out.
TEST_F(CardBattleTest, TheIncomingAttackAlertSlidesInAndOut) {
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  engine::Object& alert = ui->attackMarchAlertObj->GetObject();
  EXPECT_FALSE(alert.ActiveSelf());
  ui->OnCangeExistMarchToWatchTower(true, true);
  EXPECT_TRUE(alert.ActiveSelf());
  EXPECT_FLOAT_EQ(alert.LocalPosition().y, ui->alertHiddenPos.y);
  Frames(3, ui->alertSlideTime / 6);
  EXPECT_LT(alert.LocalPosition().y, ui->alertHiddenPos.y);
  EXPECT_GT(alert.LocalPosition().y, ui->alertShownPos.y);
  Frames(6, ui->alertSlideTime / 6);
  EXPECT_FLOAT_EQ(alert.LocalPosition().y, ui->alertShownPos.y);
  ui->OnCangeExistMarchToWatchTower(true, false);
  Frames(3, ui->alertSlideTime / 6);
  EXPECT_TRUE(alert.ActiveSelf());
  EXPECT_GT(alert.LocalPosition().y, ui->alertShownPos.y);
  Frames(6, ui->alertSlideTime / 6);
  EXPECT_FALSE(alert.ActiveSelf());
}

}  // namespace
}  // namespace cardbattletest
