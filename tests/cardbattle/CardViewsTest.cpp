// A card's data and view on their own (units, special buff, hits, mirroring, effect records), the
// result screen's figures for a report the player defended, the leave check's ways out and the
// boss fight's result routes.
#include <cmath>

#include "CardBattleFixture.h"
#include "battle/card/CardBattleUnitIcon.h"
#include "battle/card/ResultPanelIntro.h"
#include "tables/groups/CardBattle_DataTable.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace cardbattletest {
namespace {

namespace nd = nDataTables;
using battle::BattleCardData;
using battle::CardBattleUnitIcon;
using battle::UnitDataInBattleCard;
using replaytest::kSpear;
using replaytest::kSwordA;
using replaytest::kSwordB;

constexpr uint16_t kKorean = 25;  // a special unit of the swordmen

UnitDataInBattleCard Unit(uint16_t type, int count, int tier, nd::NationType nation,
                          double power = 1) {
  UnitDataInBattleCard u;
  u.Unit.Type = type;
  u.Unit.Count = count;
  u.UnitAttr = replaytest::UnitRow(type, nd::UnitGroupType::UGT_Swordman, tier, 10, 1, 1, power);
  u.UnitAttr.NationType = nation;
  return u;
}

class CardViewsTest : public CardBattleTest {
 protected:
  void SetUp() override {
    CardBattleTest::SetUp();
    auto units = std::make_shared<nd::cUnitTable>(tables_.units);
    units->SpecialUnit_PassiveSkill = {{.UnitGroupSkill = nd::UnitGroupSkill::UGS_SwordmanSkill1,
                                        .UnitType1 = static_cast<nd::UnitType>(kKorean),
                                        .IncreaseATKPerUnit_Per = 0.5f,
                                        .IncreaseDEFPerUnit_Per = 0.25f}};
    nd::cUnitDisplay display;
    display.UnitTypeName = static_cast<nd::UnitType>(kSwordB);
    display.UnitImage_File = "Img_SwordB";
    units->UnitDisplay = {display};
    datatables::Install(units);
    auto cards = std::make_shared<nd::cCardBattle_DataTable>();
    nd::cCardDisplay drawn;
    drawn.UnitType = static_cast<nd::UnitType>(kSwordB);
    drawn.Standard = 1;  // drawn facing left: the right side's way
    cards->CardDisplay = {drawn};
    datatables::Install(cards);
  }
  BattleCardData Card() {
    BattleCardData card;
    card.CardUnitGroupType = nd::UnitGroupType::UGT_Swordman;
    card.CardUnitList = {Unit(kSwordB, 20, 2, nd::NationType::NT_None, 3),
                         Unit(kKorean, 40, 1, nd::NationType::NT_Korea, 2),
                         Unit(kSwordA, 10, 1, nd::NationType::NT_None, 1)};
    card.InitCard();
    return card;
  }
};

TEST_F(CardViewsTest, ACardSortsByTierAndNationCountsItsUnitsAndShrinksItsSpecialBuff) {
  BattleCardData card = Card();
  // Tier 1 first (no nation before Korea), the tier-2 unit last: it stands for the card.
  ASSERT_EQ(card.CardUnitList.size(), 3u);
  EXPECT_EQ(card.CardUnitList[0].Unit.Type, kSwordA);
  EXPECT_EQ(card.CardUnitList[2].Unit.Type, kSwordB);
  EXPECT_EQ(card.CardSpriteName, "Img_SwordB");
  EXPECT_EQ(card.CardName, "Swordman");
  EXPECT_EQ(card.UnitCnt, 70);
  EXPECT_EQ(card.Power, 10 * 1 + 40 * 2 + 20 * 3);
  EXPECT_EQ(card.specialBuffType, nd::UnitGroupSkill::UGS_SwordmanSkill1);
  EXPECT_FLOAT_EQ(card.specialBuff_ATK, 20);
  EXPECT_FLOAT_EQ(card.specialBuff_DEF, 10);
  // A quarter of the special units dead: a quarter off both buffs.
  card.CardUnitList[1].Unit.Count = 30;
  card.InitSpecialBuff();
  EXPECT_FLOAT_EQ(card.specialBuff_ATK, 15);
  EXPECT_FLOAT_EQ(card.specialBuff_DEF, 7.5f);
  // All dead: the skill stays, at 0.
  card.CardUnitList[1].Unit.Count = 0;
  card.InitSpecialBuff();
  EXPECT_EQ(card.specialBuffType, nd::UnitGroupSkill::UGS_SwordmanSkill1);
  EXPECT_FLOAT_EQ(card.specialBuff_ATK, 0);
}

TEST_F(CardViewsTest, HitsTakeTheLowestTiersFirstAndADeadCardShowsAMissWithoutMoving) {
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  auto* card = widgets::CreateView<CardBattleUnitIcon>(*engine_, "", root_, "Probe");
  card->SetInfo(Card(), /*isLeft=*/true, ui);
  Frames(1);
  // Drawn for the right side, so mirrored on the left.
  EXPECT_LT(card->iconSprite->GetObject().LocalScale().x, 0);
  EXPECT_EQ(Text("Probe/Card/Count"), "70/70");

  double lost = 0;
  const float wait = card->BeHit(15, nd::UnitGroupSkill::UGS_None, false, false, &lost);
  EXPECT_EQ(lost, 10 * 1 + 5 * 2);  // all 10 of the first, 5 of the second
  EXPECT_GT(wait, 0);
  EXPECT_EQ(card->battleCardData.UnitCnt, 55);
  EXPECT_EQ(Text("Probe/Card/Action"), "BeHit beHitTweenPos 0.30s");
  EXPECT_EQ(Text("Probe/Effects/beHitEffect"), "15");
  EXPECT_EQ(Text("Probe/Effects/normalAttackEff_R"), "15");  // struck on the left
  EXPECT_EQ(Text("Probe/Effects/missEffect"), "-");
  EXPECT_EQ(Text("Probe/Card/Count"), "70/70");  // the counter waits for the turn's end

  // More deaths than units: the card empties, losing all its power, then is removed.
  card->BeHit(500, nd::UnitGroupSkill::UGS_None, false, false, &lost);
  EXPECT_EQ(lost, 35 * 2 + 20 * 3);
  EXPECT_EQ(card->battleCardData.UnitCnt, 0);
  card->effectConttoller.ResetPosition();
  Frames(40);
  // A card with nothing left: no loss, the rest movement of no length, a miss and no number.
  const float none = card->BeHit(3, nd::UnitGroupSkill::UGS_None, false, false, &lost);
  EXPECT_EQ(lost, 0);
  EXPECT_EQ(none, 0);
  EXPECT_EQ(Text("Probe/Card/Action"), "BeHit returnTweenPos 0.00s");
  EXPECT_EQ(Text("Probe/Effects/missEffect"), "");

  const float countdown = card->UpdageUnitCntUI();
  EXPECT_FLOAT_EQ(countdown,
                  ui->hpProgressDelay + ui->cardDestroyEffectTotalTime + ui->cardRepositionDelay);
  Frames(10);
  EXPECT_EQ(Text("Probe/Card/Count"), "0/70");
  EXPECT_EQ(Text("Probe/Effects/deathProgressEffect"), "-70");
}

TEST_F(CardViewsTest, TheResultShowsTheDefendersSideAndItsFiguresTruncatedAndNegative) {
  auto report = std::make_shared<pc::BattleReportMailBody>();
  report->AttackerLordNickname = "Corvin";
  report->AttackerLordLv = 9;
  report->DefenserLordNickname = "Aldwin";
  report->DefenserLordLv = 12;
  report->AttackerTotalBattleInfo = replaytest::Army({{.Type = kSwordA, .OriginCount = 1000}});
  report->DefenserTotalBattleInfo = replaytest::Army({{.Type = kSpear, .OriginCount = 1234}});
  protocol::MailBody mail{.desc = &pc::BattleReportMailBody::kClientRecordDesc, .record = report};
  auto* result = ui_->MakePopup<battle::MailReplayCardBattleResultUI>(
      ui::PopupType::MailReplayCardBattleResult);
  ASSERT_NE(result, nullptr);
  // The spearmen's power is 1 each: 1,234 in all; the enemy's swordmen 2 each.
  result->SetInfo(mail, /*win=*/false, /*myAttack=*/false, /*myKillPower=*/1500,
                  /*enemyKillPower=*/0.1);
  Frames(1);
  const std::string panel = "MailReplayCardBattleResultPopup(Clone)/Panel/";
  EXPECT_EQ(Text(panel + "My/Nick"), "Aldwin");
  EXPECT_EQ(Text(panel + "My/Level"), "Lv.12");
  EXPECT_EQ(Text(panel + "Enemy/Nick"), "Corvin");
  EXPECT_EQ(Text(panel + "Enemy/Level"), "Lv.9");
  EXPECT_EQ(Text(panel + "My/TotalPower"), "1,234");
  EXPECT_EQ(Text(panel + "My/LosePower"), "-0.1");
  EXPECT_EQ(Text(panel + "My/RemainPower"), "Remaining 1,233");  // 1,233.9 cut, not rounded
  EXPECT_EQ(Text(panel + "Enemy/TotalPower"), "2,000");
  EXPECT_EQ(Text(panel + "Enemy/LosePower"), "-1,500");
  EXPECT_EQ(Text(panel + "Enemy/RemainPower"), "Remaining 500");
  EXPECT_FALSE(Shown(panel + "Win"));
  EXPECT_TRUE(Shown(panel + "Defeat"));
  // The panel rises into place and grows to full size over the intro.
  engine::Object& target = *result->tweenTargetObj;
  const auto y = [&] { return target.LocalPosition().y; };
  EXPECT_LT(y(), -40.f);
  Frames(3, 0.05);
  EXPECT_GT(y(), result->intro.fromPos.y);
  EXPECT_LT(y(), result->intro.toPos.y);
  EXPECT_GT(target.LocalScale().x, result->intro.fromScale.x);
  EXPECT_LT(target.LocalScale().x, 1.f);
  Frames(6, 0.05);
  EXPECT_FLOAT_EQ(y(), result->intro.toPos.y);
  EXPECT_FLOAT_EQ(target.LocalScale().x, 1.f);
}

TEST_F(CardViewsTest, AResultPanelRisesGrowsAndFadesInOverItsIntro) {
  engine::Object* panel = root_->CreateChild("Panel");
  auto* sprite = panel->AddComponent<widgets::UISprite>();
  const battle::ResultPanelIntro intro;
  intro.Play(*panel);
  // Share of the way at each time (the tweens' first frame does not move them).
  struct At {
    int frames;
    float share;
  };
  int done = 0;
  for (const At& at : {At{0, 0}, At{1, 0}, At{4, 0.5f}, At{7, 1}, At{9, 1}}) {
    Frames(at.frames - done, intro.time / 6);
    done = at.frames;
    const auto lerp = [&](float a, float b) { return a + (b - a) * at.share; };
    EXPECT_NEAR(panel->LocalPosition().y, lerp(intro.fromPos.y, intro.toPos.y), 0.5f) << at.frames;
    EXPECT_NEAR(panel->LocalScale().x, lerp(intro.fromScale.x, intro.toScale.x), 0.01f)
        << at.frames;
    EXPECT_NEAR(sprite->Alpha(), lerp(intro.fromAlpha, intro.toAlpha), 0.01f) << at.frames;
  }
}

TEST_F(CardViewsTest, LeavingToTheFieldFromTheFieldOnlyClosesThePopups) {
  ui_->ChangeGameState(ui::GameStateChangeType::Field);
  Settle();
  ASSERT_EQ(ui_->GetCurGameState(), ui::GameState::Field);
  ASSERT_NE(Open(), nullptr);
  Press("CardBattlePopup(Clone)/BackButton");
  Frames(1);
  Press("CardBattleReturnCheckPopup(Clone)/GoToField");
  Frames(2);
  EXPECT_TRUE(Stack().empty());  // no cloud either: no state change
  EXPECT_EQ(ui_->GetCurGameState(), ui::GameState::Field);
  EXPECT_EQ(engine_->TimeScale(), 1.0f);
}

TEST_F(CardViewsTest, TheBossFightAsksForItsRewardOnceAndAReplayOpensTheResultDirectly) {
  std::vector<std::string> calls;
  battle::CardBattleUI::storyHooks.openResult = [&](bool win, bool canReplay, bool increase) {
    calls.push_back(std::string("result") + (win ? " win" : " lose") +
                    (canReplay ? " replay" : "") + (increase ? " reward" : ""));
  };
  battle::CardBattleUI::storyHooks.takeReward = [&](std::function<void()> done) {
    calls.push_back("take reward");
    done();
  };
  CardBattleUI* ui = Open();
  ASSERT_NE(ui, nullptr);
  ui->cardBattleUIType = battle::CardBattleUIType::StoryDungeonBoss;
  ui->isWin = true;
  UntilStep(ui, ui->cardBattleScenarioList.size(), 60);
  ui->PlayReplay();
  EXPECT_FALSE(Shown("CardBattlePopup(Clone)/BackGround"));  // the dungeon's scene shows
  UntilStep(ui, ui->cardBattleScenarioList.size(), 60);
  ui->isWin = false;
  ui->isReplay = false;
  ui->PlayReplay();
  ui->isReplay = false;
  UntilStep(ui, ui->cardBattleScenarioList.size(), 60);
  battle::CardBattleUI::storyHooks = {};
  EXPECT_EQ(calls, (std::vector<std::string>{"take reward", "result win replay reward",
                                             "result win replay", "result lose replay reward"}));
}

}  // namespace
}  // namespace cardbattletest
