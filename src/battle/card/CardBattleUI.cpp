/*
 * Plays a finished battle back as a card screen. SetInfo turns the player's log into a list of
 * scenario steps; Start calls Init, which builds both sides' cards from the first troop counts and
 * starts PlaySteps. That coroutine runs the steps in order through PlayStep and finishes in
 * BattleEnd. SetInfo has to come before Start, because Init reads the sides and the steps from it.
 * Cards are kept as weak handles, so a lookup can come back empty. PlayReplay clears the screen
 * and runs Init again on the same step list.
 */
#include "battle/card/CardBattleUI.h"

#include <algorithm>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "battle/card/CardBattleLog.h"
#include "battle/card/MailReplayCardBattleResultUI.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "engine/DelayedCall.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "rules/battle/CardBattleCards.h"
#include "rules/battle/CardBattleScenario.h"
#include "rules/device/LocalSave.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/EffectManager.h"
#include "ui/Sound.h"
#include "widgets/Tween.h"

namespace battle {

namespace {

namespace GU = rules::GameUtils;
using Kind = CardBattleControllType;
using nDataTables::UnitGroupSkill;
using nDataTables::UnitGroupType;
using Dic = std::map<UnitGroupType, engine::WeakHandle<CardBattleUnitIcon>>;

constexpr const char* kSheet = "String_UI_CardBattle";
// How long the arrow tower's effect object stays before the delayed call in PlayStep destroys it.
constexpr float kVolleyEffectSeconds = 1.0f;

std::string Power(double value) { return GU::GetNumberString(value, 2, true); }

bool IsCounter(BattleAttackType t) {
  return t == BattleAttackType::Counter || t == BattleAttackType::S_Counter;
}

// Finds the army a side started with. The result points into the player's own log, so it is valid
// only while the player lives and its log is unchanged. Null means no player or no such entry.
const BattleLogEntry_TroopCount* FirstTroopCount(const BattleLogicPlayer* player,
                                                 nDataTables::BattleRollTypeGroup side) {
  if (!player) return nullptr;
  for (const auto& e : player->GetBattleLog()) {
    if (e.logType != BattleLogType::TroopCount) continue;
    // The variant is checked as well as logType, so an entry whose payload is of another type is
    // passed over.
    const auto* t = std::get_if<BattleLogEntry_TroopCount>(&e.logObj);
    if (t && t->rollType == side) return t;
  }
  return nullptr;
}

// The watch tower's alert reaches the screen through the observer list.
class CardBattleObserver : public core::GameNotification {
 public:
  engine::WeakHandle<CardBattleUI> screen;
  void OnCangeExistMarchToWatchTower(bool isComing, bool withAttackMarch) override {
    if (auto* s = screen.Get()) s->OnCangeExistMarchToWatchTower(isComing, withAttackMarch);
  }
};

// The weak handle lets a click outlive the screen: once the screen is gone, the handler does
// nothing.
void Bind(widgets::UIButton* b, engine::WeakHandle<CardBattleUI> weak, void (CardBattleUI::*fn)()) {
  widgets::EventDelegate::Set(b->onClick, [weak, fn] {
    if (auto* s = weak.Get()) (s->*fn)();
  });
}

}  // namespace

void CardBattleUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<CardBattleUI>();
  Bind(pauseButton.Get(), weak, &CardBattleUI::OnClickPause);
  Bind(timeScaleButton.Get(), weak, &CardBattleUI::OnClickTimeScale);
  Bind(backButton.Get(), weak, &CardBattleUI::OnClickBackButton);
  for (auto* grid : {leftShortDistanceUnitGrid.Get(), leftLongDistanceUnitGrid.Get(),
                     rightShortDistanceUnitGrid.Get(), rightLongDistanceUnitGrid.Get()}) {
    grid->arrangement = widgets::Arrangement::Vertical;
    grid->cellHeight = 120;
  }
  // The rows face each other across the centre.
  widgets::FindByPath(GetObject(), "Left")->SetLocalPosition({-400, 200, 0});
  widgets::FindByPath(GetObject(), "Right")->SetLocalPosition({400, 200, 0});
  leftLongDistanceUnitGrid->GetObject().SetLocalPosition({-150, 0, 0});
  rightLongDistanceUnitGrid->GetObject().SetLocalPosition({150, 0, 0});
  roundDisplayEffect->GetObject().SetActive(false);
  // Label tweens run on the battle's clock, so the speed setting shortens them too.
  auto swell = [this](widgets::UILabel* label) {
    auto* t = label->GetObject().AddComponent<widgets::TweenScale>();
    t->from = engine::Vec3::One();
    t->to = labelTweenScale;
    t->duration = labelTweenTime;
    t->ignoreTimeScale = false;
    // The tweens stay off until LabelTween plays them, so the labels do not swell when the screen
    // opens.
    t->SetEnabled(false);
    return t;
  };
  roundLabelTweenScale = swell(roundLabel.Get());
  myKillPowerTweenScale = swell(myKillPowerLabel.Get());
  enemyKillPowerTweenScale = swell(enemyKillPowerLabel.Get());
  // The observer is a component of this screen's object and forwards the tower's notice through a
  // weak handle.
  GetObject().AddComponent<CardBattleObserver>()->screen = weak;
}

void CardBattleUI::Start() {
  PopupController::Start();
  Init();
}

void CardBattleUI::SetInfo(std::shared_ptr<BattleLogicPlayer> player, protocol::MailBody mail,
                           bool win, bool myAttack, CardBattleUIType type) {
  // The mail is kept for the end of the battle, where BattleEnd passes it to the result popup.
  claMailObj = std::move(mail);
  SetInfo(std::move(player), win, myAttack, type);
}

void CardBattleUI::SetInfo(std::shared_ptr<BattleLogicPlayer> player, bool win, bool myAttack,
                           CardBattleUIType type) {
  battleLogicPlayer = std::move(player);
  isWin = win;
  isMyAttackBattle = myAttack;
  cardBattleUIType = type;
  cardBattleScenarioList.clear();
  // Without a player the step list stays empty, so PlaySteps goes to BattleEnd after its first
  // frame.
  if (battleLogicPlayer)
    cardBattleScenarioList =
        GU::GetCardBattleScenarioList(battleLogicPlayer->GetBattleLog(), isMyAttackBattle);
}

// Sets up the whole playback from the data SetInfo stored. It runs from Start and again from
// PlayReplay, so everything that changes during a battle has to be reset here or in PlayReplay.
void CardBattleUI::Init() {
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlayBGM("bgm_battle");
  beforeGameState = ui::UIManager::instance()->GetCurGameState();
  using R = nDataTables::BattleRollTypeGroup;
  const auto* attack = FirstTroopCount(battleLogicPlayer.get(), R::BRTG_Attack);
  const auto* defense = FirstTroopCount(battleLogicPlayer.get(), R::BRTG_Defense);
  // The player's army stands on the left whichever role it had. If the player defended, the
  // defence troop count fills the left side and the attack count the right.
  InitBattleCardList(isMyAttackBattle ? attack : defense, LeftTroopUnitDic, true);
  InitBattleCardList(isMyAttackBattle ? defense : attack, RightTroopUnitDic, false);
  UpdateUnitCntPower();
  // The totals are taken once, before a step has run. They are the second number in the power
  // labels and the base for the kill power: a total of 1000 with 850 left means 150 killed.
  totalMyUnitPower = curMyUnitPower;
  totalEnemyUnitPower = curEnemyUnitPower;
  backGroundObj->SetActive(cardBattleUIType != CardBattleUIType::StoryDungeonBoss);
  const auto& field = core::GameData::FieldInfo();
  displayAlertBtn = field && field->ExistBeAttackMarch;
  attackMarchAlertObj->GetObject().SetActive(displayAlertBtn);
  attackMarchAlertObj->GetObject().SetLocalPosition(displayAlertBtn ? alertShownPos
                                                                    : alertHiddenPos);
  curStep_ = 0;
  // Zero is no real round, so SetRoundUI(1) below is not dropped as a repeat. It writes the label
  // at once, and a TurnStart for round 1 then changes nothing.
  curRound = 0;
  curDisplayMyKillPower = curDisplayEnemyKillPower = 0;
  UpdateUI();
  player_ = StartRoutine(PlaySteps(this));
  InitTimeScale();
  SetRoundUI(1);
}

// Builds one side's cards: old cards are removed, units are gathered by group, the groups are
// sorted by formation, and each group's card goes into the melee or the long-distance grid.
void CardBattleUI::InitBattleCardList(const BattleLogEntry_TroopCount* troop, Dic& side,
                                      bool isLeft) {
  widgets::UIGrid* shortGrid =
      isLeft ? leftShortDistanceUnitGrid.Get() : rightShortDistanceUnitGrid.Get();
  widgets::UIGrid* longGrid =
      isLeft ? leftLongDistanceUnitGrid.Get() : rightLongDistanceUnitGrid.Get();
  for (auto* grid : {shortGrid, longGrid}) {
    // The children are put in a list of their own first, so destroying them does not disturb the
    // loop.
    const auto children = grid->GetObject().Children();
    for (auto* c : children) GetEngine().Destroy(c);
  }
  side.clear();
  // A side without its troop count shows no cards (the log was cut short).
  if (!troop) return;
  const auto& unitRows = datatables::UnitTable()->Unit_Attribute;
  std::vector<BattleCardData> cards;
  for (const auto& u : troop->unitList) {
    const auto row = std::find_if(unitRows.begin(), unitRows.end(),
                                  [&](const auto& r) { return r.UnitTypeName == u.unitType; });
    if (row == unitRows.end()) continue;  // a unit the tables do not know has no card
    UnitDataInBattleCard unit;
    unit.Unit.Type = static_cast<uint16_t>(u.unitType);
    unit.Unit.Count = static_cast<int32_t>(u.originCount);
    unit.UnitAttr = *row;
    // Units of one group share a card. Two unit types of the same group give one card with two
    // entries in CardUnitList, while a type of another group starts a new card.
    auto card = std::find_if(cards.begin(), cards.end(), [&](const BattleCardData& c) {
      return c.CardUnitGroupType == row->UnitGroupTypeName;
    });
    if (card == cards.end()) {
      cards.emplace_back();
      // emplace_back can move the vector's storage, so the iterator is taken afresh instead of
      // reusing the old one.
      card = cards.end() - 1;
      card->CardUnitGroupType = row->UnitGroupTypeName;
    }
    card->CardUnitList.push_back(std::move(unit));
  }
  // Card order: the formation row of the battle type for the side that stands here.
  std::vector<UnitGroupType> order;
  const auto want = isLeft ? nDataTables::BattleRollTypeGroup::BRTG_Attack
                           : nDataTables::BattleRollTypeGroup::BRTG_Defense;
  // battleLogicPlayer is not null here, because the troop count came from its log and a null troop
  // has already returned.
  for (const auto& f : datatables::BattleTable()->Battle_Formation)
    if (f.BattleTypeGroup == battleLogicPlayer->battleType && f.BattleRollTypeGroup == want) {
      order = {f.BattleOder1, f.BattleOder2, f.BattleOder3, f.BattleOder4,
               f.BattleOder5, f.BattleOder6, f.BattleOder7, f.BattleOder8};
      break;
    }
  auto place = [&order](UnitGroupType g) {
    const auto it = std::find(order.begin(), order.end(), g);
    // A group missing from the formation gets -1 and so sorts ahead of the listed ones. The sort
    // is stable, so without a matching formation row all cards tie at -1 and keep the order of the
    // log.
    return it == order.end() ? -1 : static_cast<int>(it - order.begin());
  };
  std::stable_sort(cards.begin(), cards.end(), [&](const auto& a, const auto& b) {
    return place(a.CardUnitGroupType) < place(b.CardUnitGroupType);
  });
  const auto& groupRows = datatables::UnitTable()->UnitGroup_Attribute;
  for (auto& data : cards) {
    data.InitCard();
    const auto g = std::find_if(groupRows.begin(), groupRows.end(), [&](const auto& r) {
      return r.UnitGroupTypeName == data.CardUnitGroupType;
    });
    // A group without an attribute row is not taken as melee, so its card goes to the
    // long-distance grid.
    const bool melee =
        g != groupRows.end() && g->UnitRangeType == nDataTables::UnitRangeType::URT_Melee;
    widgets::UIGrid* grid = melee ? shortGrid : longGrid;
    // The group is copied before data is moved into the card, since it is still needed as the key
    // of the side's map.
    const auto group = data.CardUnitGroupType;
    auto* card = widgets::CreateView<CardBattleUnitIcon>(GetEngine(), "", &grid->GetObject(),
                                                         base::EnumName(group));
    card->SetInfo(std::move(data), isLeft, this);
    side[group] = card->WeakAs<CardBattleUnitIcon>();
  }
  shortGrid->Reposition();
  longGrid->Reposition();
}

// Null covers both a group that had no card on this side and a card destroyed since, so callers
// have to check the result.
CardBattleUnitIcon* CardBattleUI::Card(bool left, UnitGroupType group) {
  Dic& side = left ? LeftTroopUnitDic : RightTroopUnitDic;
  const auto it = side.find(group);
  return it == side.end() ? nullptr : it->second.Get();
}

// Gathers the living cards in a new list, left side first. Raw pointers are good only for direct
// use; after a wait the list has to be fetched again, as PlayStep does.
std::vector<CardBattleUnitIcon*> CardBattleUI::AllCards() {
  std::vector<CardBattleUnitIcon*> out;
  for (Dic* side : {&LeftTroopUnitDic, &RightTroopUnitDic})
    for (auto& [group, card] : *side)
      if (auto* c = card.Get()) out.push_back(c);
  return out;
}

void CardBattleUI::UpdateUnitCntPower() {
  // The sums are built from zero out of the cards' present data rather than reduced by each loss,
  // so they cannot drift. A destroyed card adds nothing, and the unit counts stop at the limit of
  // their type instead of overflowing.
  curMyUnitPower = curEnemyUnitPower = 0;
  curMyUnitCnt = curEnemyUnitCnt = 0;
  for (auto& [group, card] : LeftTroopUnitDic)
    if (auto* c = card.Get()) {
      curMyUnitPower += c->battleCardData.Power;
      curMyUnitCnt = base::SaturatingAdd(curMyUnitCnt, c->battleCardData.UnitCnt);
    }
  for (auto& [group, card] : RightTroopUnitDic)
    if (auto* c = card.Get()) {
      curEnemyUnitPower += c->battleCardData.Power;
      curEnemyUnitCnt = base::SaturatingAdd(curEnemyUnitCnt, c->battleCardData.UnitCnt);
    }
}

void CardBattleUI::UpdateUI() {
  myTotalPowerLabel->SetText(
      rules::LocalText(kSheet, 53, Power(curMyUnitPower), Power(totalMyUnitPower)));
  enemyTotalPowerLabel->SetText(
      rules::LocalText(kSheet, 53, Power(curEnemyUnitPower), Power(totalEnemyUnitPower)));
  // One side's kill power is what the other side has lost, so the player's label uses the enemy
  // totals and the enemy's label the player's.
  SetKillPower(myKillPowerLabel.Get(), myKillPowerTweenScale,
               totalEnemyUnitPower - curEnemyUnitPower, curDisplayMyKillPower);
  SetKillPower(enemyKillPowerLabel.Get(), enemyKillPowerTweenScale,
               totalMyUnitPower - curMyUnitPower, curDisplayEnemyKillPower);
}

// Zero is written at once and without a tween, which is how a new battle resets the label. An
// unchanged value does nothing, so repeated UpdateUI calls start no second tween. With 0 shown, a
// value of 150 starts one tween, and the next call with 150 returns early.
void CardBattleUI::SetKillPower(widgets::UILabel* label, widgets::TweenScale* tween, double value,
                                double& shown) {
  std::string text = rules::LocalText(kSheet, 13, Power(value));
  if (value == 0) {
    label->SetText(text);
    shown = 0;
    return;
  }
  if (value == shown) return;
  // Stored before the label shows it, so a tween still running at the end does not keep BattleEnd
  // from passing on the latest value.
  shown = value;
  labelTweens_.push_back(StartRoutine(LabelTween(label, tween, std::move(text))));
}

// The label swells, takes its new text at full size, and shrinks back.
engine::Routine CardBattleUI::LabelTween(widgets::UILabel* label, widgets::TweenScale* tween,
                                         std::string text) {
  // The label may be destroyed during the wait. The tween is a component of the same object, so
  // the one check below covers both.
  auto weak = label->WeakAs<widgets::UILabel>();
  tween->PlayForward();
  tween->ResetToBeginning();
  co_await engine::WaitSeconds{tween->delay + tween->duration};
  if (auto* l = weak.Get()) {
    l->SetText(text);
    tween->PlayReverse();
  }
}

void CardBattleUI::SetRoundUI(int round) {
  // A repeated round is ignored, which keeps the effect and the label tween from running twice.
  if (round == curRound) return;
  curRound = round;
  const int total = battleLogicPlayer ? battleLogicPlayer->totalRoundCount : 0;
  std::string text = rules::LocalText(kSheet, 25, round, total);
  if (round == 1) {
    roundLabel->SetText(text);
    return;
  }
  ui::EffectManager::instance()->Play(&roundDisplayEffect->GetObject(), roundDisplayTime, nullptr);
  labelTweens_.push_back(
      StartRoutine(LabelTween(roundLabel.Get(), roundLabelTweenScale, std::move(text))));
}

// ---------------------------------------------------------------------------------------------
// Speed, pause and leaving

void CardBattleUI::InitTimeScale() {
  // Stays 0 when nothing was saved. With speeds 1, 2 and 3 on offer, a saved 2 is kept, while 0 or
  // 5 falls back to 1, the first entry. With an empty list the stored value goes on as it is, and
  // ApplyTimeScale turns 0 into 1.
  float stored = 0;
  if (GU::HasKey(nDataTables::LocalSaveKey::LSK_CardBattleAccSetting))
    GU::LoadLocalData(nDataTables::LocalSaveKey::LSK_CardBattleAccSetting, stored);
  const bool offered =
      std::find(timeScaleList.begin(), timeScaleList.end(), stored) != timeScaleList.end();
  ApplyTimeScale(offered || timeScaleList.empty() ? stored : timeScaleList.front(), true);
}

void CardBattleUI::ApplyTimeScale(float speed, bool save) {
  // Written as a negated test so that NaN is caught along with zero and negative speeds. A speed
  // of zero would stop the battle's clock.
  if (!(speed > 0)) speed = 1;
  timeScale = speed;
  GetEngine().SetTimeScale(speed);
  curTimeScaleLabel->SetText(rules::LocalText(kSheet, 13, base::Format("X{0:0.#}", speed)));
  if (save) GU::SaveLocalData(nDataTables::LocalSaveKey::LSK_CardBattleAccSetting, speed);
}

void CardBattleUI::OnClickTimeScale() {
  if (timeScaleList.empty()) return;
  auto it = std::find(timeScaleList.begin(), timeScaleList.end(), timeScale);
  // Steps to the next speed and wraps at the end: with 1, 2 and 3, a press at 2 gives 3 and a
  // press at 3 gives 1. A current speed that is not in the list also leads to the first entry.
  const float next = (it == timeScaleList.end() || it + 1 == timeScaleList.end())
                         ? timeScaleList.front()
                         : *(it + 1);
  ApplyTimeScale(next, true);
}

void CardBattleUI::OnClickPause() {
  // PlaySteps looks at this flag between steps, so a step already under way runs to its end before
  // the pause takes hold.
  isPause = !isPause;
  pauseState->Set(isPause, false);
}

void CardBattleUI::OnClickBackButton() {
  // The battle is held while the question is open. resume undoes this, and its weak handle makes
  // it harmless if the screen has gone by then.
  isPause = true;
  pauseState->Set(true, false);
  auto weak = WeakAs<CardBattleUI>();
  auto resume = [weak] {
    if (auto* s = weak.Get()) {
      s->isPause = false;
      s->pauseState->Set(false, false);
    }
  };
  if (cardBattleUIType == CardBattleUIType::StoryDungeonBoss) {
    if (storyHooks.openLeaveCheck)
      storyHooks.openLeaveCheck(resume);
    else
      engine::log::Info("card battle: battle::CardBattleUI::storyHooks.openLeaveCheck not built");
    return;
  }
  if (auto* check = ui::UIManager::instance()->MakePopup<CardBattleReturnCheckUI>(
          ui::PopupType::CardBattleReturnCheck))
    check->SetCancleCB(resume);
}

void CardBattleUI::OnCangeExistMarchToWatchTower(bool /*isComing*/, bool withAttackMarch) {
  // A notice that changes nothing is dropped, so a slide already in progress is not started over.
  if (withAttackMarch == displayAlertBtn) return;
  displayAlertBtn = withAttackMarch;
  engine::Object& alert = attackMarchAlertObj->GetObject();
  if (withAttackMarch) {
    // The alert must be active to be seen sliding in. On the way out the order is reversed: it
    // slides first and is switched off when the slide has finished.
    alert.SetActive(true);
    alert.SetLocalPosition(alertHiddenPos);
    widgets::TweenPosition::Begin(alert, alertSlideTime, alertShownPos);
    return;
  }
  alert.SetLocalPosition(alertShownPos);
  auto* slide = widgets::TweenPosition::Begin(alert, alertSlideTime, alertHiddenPos);
  widgets::EventDelegate::Add(slide->onFinished, [weak = WeakAs<CardBattleUI>()] {
    // A later alert may have come back in before the slide out ended.
    if (auto* self = weak.Get(); self && !self->displayAlertBtn)
      self->attackMarchAlertObj->GetObject().SetActive(false);
  });
}

void CardBattleUI::OnDestroy() {
  // beforeGameState was recorded in Init. The field gets its own music back, and other states get
  // the town's.
  if (ui::Sound::HasInstance() && ui::Sound::instance()->bInit)
    ui::Sound::instance()->PlayBGM(beforeGameState == ui::GameState::Field ? "bgm_worldmap"
                                                                           : "bgm_town");
  // Whatever took the screen away (back, the leave check, a state change, the end), the game
  // runs at normal speed again.
  GetEngine().SetTimeScale(1);
  PopupController::OnDestroy();
}

// ---------------------------------------------------------------------------------------------
// Playback

engine::Routine CardBattleUI::PlaySteps(CardBattleUI* self) {
  co_await engine::NextFrame{};  // the speed is in force before the first step
  for (size_t i = 0; i < self->cardBattleScenarioList.size(); ++i) {
    while (self->isPause) co_await engine::NextFrame{};
    // curStep_ follows the step being played and ends equal to the list's size once the last one
    // is done.
    self->curStep_ = i;
    co_await PlayStep(self, i);
  }
  self->curStep_ = self->cardBattleScenarioList.size();
  self->BattleEnd();
}

// Sends the cards back and returns the longest of their delays. They move at the same time, so one
// wait of that length covers them: delays of 0.2 and 0.5 need 0.5, not 0.7.
float CardBattleUI::ResetAllPositions() {
  float wait = 0;
  for (auto* c : AllCards()) {
    c->effectConttoller.ResetPosition();
    wait = std::max(wait, c->effectConttoller.GetTweenDelay());
  }
  return wait;
}

engine::Routine CardBattleUI::PlayStep(CardBattleUI* self, size_t index) {
  using D = CardBattleDirectionOption;
  // A changeable reference into the stored list, because the buff log raises the BuffType marks
  // and BeHit is given the address of DeathPower. What is written here is still there when
  // PlayReplay runs the same list.
  CardBattleScenarioStep& step = self->cardBattleScenarioList[index];
  // Names the side that strikes. Struck cards are therefore looked up with !left throughout.
  const bool left = step.isLeftTroopsHit;
  switch (step.DirectionOption) {
    case D::CardBattleStart:
      co_await engine::WaitSeconds{self->cardBattleStartDelay};
      break;
    case D::TurnStart:
      self->SetRoundUI(step.round);
      break;
    case D::AttackStart: {
      CardBattleUnitIcon* hitter =
          step.HitActorCard ? self->Card(left, step.HitActorCard->UnitGroup) : nullptr;
      // (a) positioning
      if (step.AttackType == BattleAttackType::Normal) {
        // A normal attack brings the hitter forward, while types other than Normal and Counter
        // send cards back to their rows. A plain Counter moves nobody here, since its positions
        // are reset with the hit below. The wait is skipped if nothing moved.
        if (hitter && hitter->MoveCenterPos(true))
          co_await engine::WaitSeconds{self->moveOriginToCenterDelay};
      } else if (step.AttackType != BattleAttackType::Counter) {
        bool moved = false;
        // The call stands before the || so that it runs for each card; the other way round, the
        // first card that moved would stop the rest from moving.
        for (auto* c : self->AllCards()) moved = c->MoveCenterPos(false) || moved;
        if (moved) co_await engine::WaitSeconds{self->moveCenterToOriginDelay};
      }
      // (b) buffs
      self->AddSpecialUnitBuffLog(step);
      self->AddTurnBuffLog(step);
      float buff = 0;
      // Has to follow AddSpecialUnitBuffLog, which may raise the BuffType marks that SetBuff reads
      // here.
      if (hitter && step.HitActorCard)
        buff = std::max(buff, hitter->SetBuff(step.HitActorCard->BuffType));
      for (const auto& e : step.beHitActorCardList)
        if (auto* c = self->Card(!left, e.UnitGroup)) buff = std::max(buff, c->SetBuff(e.BuffType));
      // The value only tells whether some card shows a buff. The wait itself is the fixed
      // animation time.
      if (buff > 0) {
        GU::PlayCardBattleSE("Select_monster");
        co_await engine::WaitSeconds{self->turnBuffAnimationTime};
      }
      // (c) the hit
      self->AddAttackLog(step);
      const bool counter = IsCounter(step.AttackType);
      // Reset, strike and being struck overlap, so wait collects the longest of them instead of
      // their sum.
      float wait = counter ? self->ResetAllPositions() : 0;
      // Looked up again because the waits above give other code time to destroy the card, which
      // would leave the first pointer dangling.
      hitter = step.HitActorCard ? self->Card(left, step.HitActorCard->UnitGroup) : nullptr;
      if (hitter) wait = std::max(wait, hitter->Hit(step.skillType, counter));
      for (auto& e : step.beHitActorCardList)
        if (auto* c = self->Card(!left, e.UnitGroup))
          wait =
              std::max(wait, c->BeHit(e.DeathCount, step.skillType, counter, false, &e.DeathPower));
      // Runs after the BeHit calls, so the sums and the kill power are read from cards that have
      // taken this step's hit.
      self->UpdateUnitCntPower();
      self->UpdateUI();
      if (wait > 0) co_await engine::WaitSeconds{wait};
      break;
    }
    case D::AttackEnd: {
      const float back = self->ResetAllPositions();
      if (back > 0) co_await engine::WaitSeconds{back};
      bool moved = false;
      // Only cards still marked as standing in the centre are sent home; the position reset above
      // has its own wait and comes first.
      for (auto* c : self->AllCards())
        if (c->effectConttoller.isCenterPos) moved = c->MoveCenterPos(false) || moved;
      if (moved) co_await engine::WaitSeconds{self->moveCenterToOriginDelay};
      co_await engine::WaitSeconds{self->atkByatkDelayTime};
      break;
    }
    case D::TurnEnd: {
      float wait = 0;
      for (auto* c : self->AllCards()) wait = std::max(wait, c->UpdageUnitCntUI());
      if (wait > 0) co_await engine::WaitSeconds{wait};
      // The special buffs are reset after the count animations have ended. AllCards is called anew
      // because cards may have gone during the wait.
      for (auto* c : self->AllCards()) c->InitSepecialUnitBuff();
      break;
    }
    case D::ArcherTowerAttack:
    case D::DefenseWeaponAttack: {
      const bool weapon = step.DirectionOption == D::DefenseWeaponAttack;
      bool moved = false;
      for (auto& e : step.beHitActorCardList)
        if (auto* c = self->Card(!left, e.UnitGroup))
          moved =
              c->BeHit(e.DeathCount, UnitGroupSkill::UGS_None, false, weapon, &e.DeathPower) > 0 ||
              moved;
      if (!moved) break;  // nothing shows: no sound, no lines, no wait
      if (!weapon) {
        // The volley appears on the struck side: if the left side shoots, the effect is placed
        // around the right target.
        engine::Object* around =
            left ? self->aroundEffTarget_R.Get() : self->aroundEffTarget_L.Get();
        engine::Object* fx = self->GetEngine().CreateObject(
            left ? self->archerTowerEffect_R : self->archerTowerEffect_L, around);
        fx->AddComponent<widgets::UILabel>();
        // The effect may already be gone when the delayed call fires, for example along with its
        // parent, so it is held weakly.
        auto weak = fx->Weak();
        engine::CallLater(*self, kVolleyEffectSeconds, [weak] {
          if (auto* o = weak.Get()) o->GetEngine().Destroy(o);
        });
      }
      GU::PlayCardBattleSE(weapon ? "battle_explosion" : "battle_arrowtower");
      self->AddLogMessage(step);
      self->UpdateUnitCntPower();
      self->UpdateUI();
      co_await engine::WaitSeconds{weapon ? self->defenseWeaponAttackDelay
                                          : self->archerTowerAttackDelay};
      break;
    }
    case D::CardBattleEnd:
      co_await engine::WaitSeconds{self->cardBattleEndDelay};
      break;
  }
}

void CardBattleUI::BattleEnd() {
  // The speed drops to the first one on offer without being saved, so the player's chosen speed is
  // still there for the next battle.
  ApplyTimeScale(timeScaleList.empty() ? 1.0f : timeScaleList.front(), false);
  auto* mgr = ui::UIManager::instance();
  switch (cardBattleUIType) {
    case CardBattleUIType::MailReplay:
      if (auto* result = mgr->MakePopup<MailReplayCardBattleResultUI>(
              ui::PopupType::MailReplayCardBattleResult))
        result->SetInfo(claMailObj, isWin, isMyAttackBattle, curDisplayMyKillPower,
                        curDisplayEnemyKillPower);
      break;
    case CardBattleUIType::StoryDungeonBoss: {
      // The lambda captures nothing and storyHooks is static, so the reward callback can call it
      // even after this screen is gone.
      auto open = [](bool win, bool increase) {
        if (storyHooks.openResult)
          storyHooks.openResult(win, true, increase);
        else
          engine::log::Info("card battle: battle::CardBattleUI::storyHooks.openResult not built");
      };
      // A first win takes the reward and opens the result from its callback. A loss opens the
      // result at once. A replay passes increase as false, whereas the other two pass true.
      if (isReplay) {
        open(isWin, false);  // a replay never asks for the reward again
      } else if (isWin) {
        if (storyHooks.takeReward)
          storyHooks.takeReward([open] { open(true, true); });
        else
          engine::log::Info("card battle: battle::CardBattleUI::storyHooks.takeReward not built");
      } else {
        open(false, true);
      }
      break;
    }
    case CardBattleUIType::None:
      break;
  }
}

void CardBattleUI::PlayReplay() {
  isReplay = true;
  // Routines and delayed calls are stopped before the cards and log lines go, so none of them
  // wakes up in the middle of the new run.
  StopAllRoutines();
  engine::CancelDelayedCalls(*this);
  labelTweens_.clear();
  for (auto* t : {roundLabelTweenScale, myKillPowerTweenScale, enemyKillPowerTweenScale}) {
    t->SetEnabled(false);
    // A label tween cut off halfway would leave its label enlarged, so the scale is put back by
    // hand.
    t->GetObject().SetLocalScale(engine::Vec3::One());
  }
  LeftTroopUnitDic.clear();
  RightTroopUnitDic.clear();
  const auto lines = battleLogTable->GetObject().Children();
  for (auto* l : lines) GetEngine().Destroy(l);
  logLines_ = 0;
  for (auto* grid : {leftShortDistanceUnitGrid.Get(), leftLongDistanceUnitGrid.Get(),
                     rightShortDistanceUnitGrid.Get(), rightLongDistanceUnitGrid.Get()}) {
    const auto cards = grid->GetObject().Children();
    for (auto* c : cards) GetEngine().Destroy(c);
  }
  battleLogScrollView->ResetPosition();
  // The step list is kept from SetInfo; Init builds fresh cards from the log's first troop counts
  // and starts again at step 0.
  Init();
}

void CardBattleUI::DestroyCard(CardBattleUnitIcon* card) {
  if (!card) return;
  for (Dic* side : {&LeftTroopUnitDic, &RightTroopUnitDic}) {
    const auto it = side->find(card->battleCardData.CardUnitGroupType);
    // The entry is removed only if it still refers to this very card, so another card of the same
    // group keeps its place in the map.
    if (it != side->end() && it->second.Get() == card) side->erase(it);
  }
  GetEngine().Destroy(&card->GetObject());
  leftShortDistanceUnitGrid->Reposition();
  leftLongDistanceUnitGrid->Reposition();
  rightShortDistanceUnitGrid->Reposition();
  rightLongDistanceUnitGrid->Reposition();
  // Comes after the grids are laid out again, so the remaining cards set up their effects from
  // their new places.
  for (auto* c : AllCards()) c->InitEffectController();
}

// ---------------------------------------------------------------------------------------------
// Effect lookups

std::vector<std::string> CardBattleUI::GetEffect(Kind kind, bool isLeft, UnitGroupSkill skill,
                                                 int deaths) const {
  std::vector<std::string> out;
  // The skill's position in unitGroupSkillList is the index into the effect lists, so these lists
  // have to keep the same order. An unknown skill or a list that is too short adds no skill
  // effect.
  const auto at = std::find(unitGroupSkillList.begin(), unitGroupSkillList.end(), skill);
  const size_t idx = static_cast<size_t>(at - unitGroupSkillList.begin());
  switch (kind) {
    case Kind::BeHit:
    case Kind::CounterBeHit:
      out.push_back(beHitEffect);
      out.push_back(isLeft ? normalAttackEff_R : normalAttackEff_L);
      break;
    case Kind::SkillBeHit:
    case Kind::SkillCounterBeHit: {
      const auto& list = isLeft ? rightSkillEffectList : leftSkillEffectList;
      if (at != unitGroupSkillList.end() && idx < list.size()) out.push_back(list[idx]);
      break;
    }
    case Kind::DefenseWeaponBeHit:
      out.push_back(defenseWeaponBeHitEffect);
      break;
    default:
      break;
  }
  const bool missable = kind == Kind::BeHit || kind == Kind::CounterBeHit ||
                        kind == Kind::SkillBeHit || kind == Kind::SkillCounterBeHit ||
                        kind == Kind::DefenseWeaponBeHit;
  // A hit that kills nobody gets the miss effect on top of the others: a BeHit with 0 deaths
  // returns three names, with 5 deaths two.
  if (missable && deaths <= 0) out.push_back(missEffect);
  return out;
}

std::vector<std::string> CardBattleUI::GetEffectSound(Kind kind, UnitGroupSkill skill,
                                                      int /*deaths*/) const {
  switch (kind) {
    case Kind::Hit:
    case Kind::CounterHit:
      return {"battle_card_att"};
    case Kind::BeHit:
    case Kind::CounterBeHit:
      return {"battle_card_hit"};
    case Kind::SkillHit:
    case Kind::SkillCounterHit: {
      const auto at = std::find(unitGroupSkillList.begin(), unitGroupSkillList.end(), skill);
      const size_t idx = static_cast<size_t>(at - unitGroupSkillList.begin());
      // Uses the same index rule as GetEffect. The sound of a skill belongs to the striking card;
      // the struck card's skill kinds fall to the default and give none.
      if (at != unitGroupSkillList.end() && idx < skillSoundList.size())
        return {skillSoundList[idx]};
      return {};
    }
    default:
      return {};
  }
}

// ---------------------------------------------------------------------------------------------
// The log

namespace {
CardBattleLog* NewLine(CardBattleUI& ui, engine::Object& table) {
  return widgets::CreateView<CardBattleLog>(ui.GetEngine(), "", &table, "Line");
}
}  // namespace

// Lays the table out once per batch instead of once per line. A batch of zero leaves the table and
// the scroll position alone.
void CardBattleUI::EndLogLines(size_t added) {
  if (added == 0) return;
  logLines_ += static_cast<int>(added);
  battleLogTable->Reposition();
  battleLogScrollView->ResetPosition();
}

void CardBattleUI::AddSpecialUnitBuffLog(CardBattleScenarioStep& step) {
  const bool left = step.isLeftTroopsHit;
  size_t added = 0;
  engine::Object& table = battleLogTable->GetObject();
  if (step.HitActorCard)
    if (auto* c = Card(left, step.HitActorCard->UnitGroup);
        c && c->battleCardData.specialBuff_ATK > 0) {
      NewLine(*this, table)
          ->SetLogForSpecialBuff(left, c->battleCardData.CardUnitGroupType,
                                 c->battleCardData.specialBuffType,
                                 c->battleCardData.specialBuff_ATK, true);
      ++added;
      // The special buff is merged into the mark the step already has: None becomes ATK and DEF
      // becomes ATKplusDEF. Other marks stay, so a second pass over the same step during a replay
      // does not change them again.
      auto& mark = step.HitActorCard->BuffType;
      if (mark == CardBattleBuffType::None)
        mark = CardBattleBuffType::ATK;
      else if (mark == CardBattleBuffType::DEF)
        mark = CardBattleBuffType::ATKplusDEF;
    }
  for (auto& e : step.beHitActorCardList) {
    auto* c = Card(!left, e.UnitGroup);
    if (!c || !(c->battleCardData.specialBuff_DEF > 0)) continue;
    NewLine(*this, table)
        ->SetLogForSpecialBuff(!left, c->battleCardData.CardUnitGroupType,
                               c->battleCardData.specialBuffType, c->battleCardData.specialBuff_DEF,
                               false);
    ++added;
    // The struck side follows the same scheme with the defence buff: None becomes DEF, and Reduce
    // becomes DEFpluReduce.
    if (e.BuffType == CardBattleBuffType::None)
      e.BuffType = CardBattleBuffType::DEF;
    else if (e.BuffType == CardBattleBuffType::Reduce)
      e.BuffType = CardBattleBuffType::DEFpluReduce;
  }
  EndLogLines(added);
}

void CardBattleUI::AddTurnBuffLog(const CardBattleScenarioStep& step) {
  const bool left = step.isLeftTroopsHit;
  size_t added = 0;
  engine::Object& table = battleLogTable->GetObject();
  if (step.HitActorCard)
    for (auto skill : step.HitActorCard->BuffSkillList) {
      // The left side is the player's, so the striking side is the attacking army when left equals
      // isMyAttackBattle. If the right side strikes while the player defends, both are false and
      // the result is true.
      NewLine(*this, table)
          ->SetLogForBuff(left, step.HitActorCard->UnitGroup, skill, left == isMyAttackBattle,
                          true);
      ++added;
    }
  for (const auto& e : step.beHitActorCardList)
    for (auto skill : e.BuffSkillList) {
      // The struck army is the opposite one, so the comparison is turned round: left strikes in
      // the player's own attack, and the struck right side is not the attacking army.
      NewLine(*this, table)
          ->SetLogForBuff(!left, e.UnitGroup, skill, left != isMyAttackBattle, false);
      ++added;
    }
  EndLogLines(added);
}

void CardBattleUI::AddAttackLog(const CardBattleScenarioStep& step) {
  // An attack line names both cards, so a step without a hitter adds none.
  if (!step.HitActorCard) return;
  engine::Object& table = battleLogTable->GetObject();
  for (const auto& e : step.beHitActorCardList)
    NewLine(*this, table)
        ->SetLogForAttack(step.isLeftTroopsHit, *step.HitActorCard, e, step.skillType);
  EndLogLines(step.beHitActorCardList.size());
}

void CardBattleUI::AddLogMessage(const CardBattleScenarioStep& step) {
  using D = CardBattleDirectionOption;
  // Other kinds of step are ignored, which leaves the loop below with just the tower and the
  // weapon to tell apart.
  if (step.DirectionOption != D::ArcherTowerAttack &&
      step.DirectionOption != D::DefenseWeaponAttack)
    return;
  engine::Object& table = battleLogTable->GetObject();
  // Lines come from the step's list and not from the cards, so a struck group gets its line even
  // if its card is no longer on the screen.
  for (const auto& e : step.beHitActorCardList) {
    auto* line = NewLine(*this, table);
    if (step.DirectionOption == D::ArcherTowerAttack)
      line->SetLogForArcherTower(step.isLeftTroopsHit, e);
    else
      line->SetLogForDefenseWeapon(step.isLeftTroopsHit, e);
  }
  EndLogLines(step.beHitActorCardList.size());
}

}  // namespace battle
