/*
 * Runs one troop card in the card battle: its unit counts, its movements and the effects shown on
 * it. The card holds the data and passes hits, buffs and moves to its effect controller, which
 * keeps one current movement that Update advances each frame. Methods that start something return
 * its length in seconds, so that the caller can wait before the next step. BeHit lowers the real
 * count at once, while the shown count stays until UpdageUnitCntUI starts the countdown, which
 * also removes an emptied card. SetInfo has to come before Start, because Start builds the card
 * from that data.
 */
#include "battle/card/CardBattleUnitIcon.h"

#include <algorithm>
#include <cstdio>

#include "battle/card/CardBattleUI.h"
#include "engine/DelayedCall.h"
#include "engine/Engine.h"
#include "rules/battle/CardBattleCards.h"
#include "rules/text/ColorAndFlags.h"
#include "rules/text/LocalText.h"
#include "tables/groups/CardBattle_DataTable.h"
#include "tables/groups/UnitTable.h"
#include "tables/readers/DeckReaders.h"

namespace battle {

namespace {

using Kind = CardBattleControllType;

constexpr int kMovingDepth = 50;
constexpr float kBuffSeconds = 1.0f;    // a buff picture's length
constexpr float kEffectSeconds = 1.0f;  // an instantiated effect's life

// The kinds in which the card receives a blow. PlayEffect uses this to cancel the knock-back when
// no power was lost and to decide whether an effect carries the death count.
bool IsStruck(Kind k) {
  return k == Kind::BeHit || k == Kind::CounterBeHit || k == Kind::SkillBeHit ||
         k == Kind::SkillCounterBeHit || k == Kind::ArcherTowerBeHit ||
         k == Kind::DefenseWeaponBeHit;
}

const char* KindName(Kind k) {
  switch (k) {
    case Kind::None:
      return "None";
    case Kind::Hit:
      return "Hit";
    case Kind::BeHit:
      return "BeHit";
    case Kind::CounterHit:
      return "CounterHit";
    case Kind::CounterBeHit:
      return "CounterBeHit";
    case Kind::SkillHit:
      return "SkillHit";
    case Kind::SkillBeHit:
      return "SkillBeHit";
    case Kind::SkillCounterHit:
      return "SkillCounterHit";
    case Kind::SkillCounterBeHit:
      return "SkillCounterBeHit";
    case Kind::ArcherTowerBeHit:
      return "ArcherTowerBeHit";
    case Kind::DefenseWeaponBeHit:
      return "DefenseWeaponBeHit";
    case Kind::ReturnOriginPos:
      return "ReturnOriginPos";
  }
  return "None";
}

std::string Record(const char* action, const std::string& tween, float seconds) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%s %s %.2fs", action, tween.c_str(), seconds);
  return buf;
}

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// The position of `o` in the coordinates of `root` (the sum of local positions up to it).
engine::Vec3 PositionIn(const engine::Object* o, const engine::Object* root) {
  engine::Vec3 p{};
  for (; o && o != root; o = o->Parent()) p = p + o->LocalPosition();
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The effect controller

void CardBattleEffectController::SetInfo(bool isLeft, CardBattleUI* ui) {
  isLeftSideTroop = isLeft;
  cardBattleUI = ui;
  InitCard();
}

// Returns the card to its idle look: effect objects hidden, depth offset removed, movement times
// zeroed. Besides setup, it runs as the finish callback of every return movement, which is what
// clears the effect of the preceding hit.
void CardBattleEffectController::InitCard() {
  Show(&card_.beHitEffObj->GetObject(), false);
  Show(&card_.hitEffObj->GetObject(), false);
  Show(&card_.counterHitEffObj->GetObject(), false);
  Show(&card_.skillHitEffObj->GetObject(), false);
  SetWidgetDepthForTween(0);
  InitTweenPosition();
}

// Zeroing the times matters as much as stopping: GetTweenDelay adds them up, so a finished
// movement reports a length of 0. The finish callback is left in place, and StartTween relies on
// that.
void CardBattleEffectController::InitTweenPosition() {
  curTweenPosition.delay = 0;
  curTweenPosition.duration = 0;
  curTweenPosition.playing = false;
}

// Works out every movement's end point from where the card stands now, so it must run while the
// card is in its resting place; called on a displaced card, it would make that spot the new home.
void CardBattleEffectController::InitTweens() {
  const float s = isLeftSideTroop ? 1.0f : -1.0f;
  engine::Object& me = card_.GetObject();
  const engine::Object* popup = cardBattleUI ? &cardBattleUI->GetObject() : nullptr;
  const engine::Object* centre = cardBattleUI ? cardBattleUI->GetCenterFightTr() : nullptr;
  // Movements use the parent's coordinates, so the centre is converted by subtracting the parent's
  // own offset in the popup. With the centre at x 0 and the parent at x -300, the card's target is
  // x 300.
  centerFightLocalPos =
      (centre ? PositionIn(centre, popup) : engine::Vec3{}) - PositionIn(me.Parent(), popup);
  const engine::Vec3 rest = me.LocalPosition();
  const engine::Vec3 c = centerFightLocalPos;
  // Forward is towards the other side: +x for a left card, -x for a right one. A right card
  // resting at x 100 with a hit amount of 30 counters at x 70.
  auto fwd = [s](engine::Vec3 a) { return engine::Vec3{s * a.x, a.y, a.z}; };
  auto back = [s](engine::Vec3 a) { return engine::Vec3{-s * a.x, a.y, a.z}; };
  // The attacker strikes from the centre and takes the counter there, so these two are measured
  // from the centre. The defender is struck and counters at home, so the next two start from the
  // resting place, as do the skill movements.
  hitTweenPos.to = c + fwd(hitMoveAmount);
  counterBeHitTweenPos.to = c + back(beHitMoveAmount);
  beHitTweenPos.to = rest + back(beHitMoveAmount);
  counterHitTweenPos.to = rest + fwd(hitMoveAmount);
  skillHitTweenPos.to = skillCounterHitTweenPos.to = rest + fwd(skillHitMoveAmount);
  skillBeHitTweenPos.to = skillCounterBeHitTweenPos.to = rest + back(skillBeHitMoveAmount);
  moveCenterForFightTweenPos.to = c;
  moveOriginForFightTweenPos.to = returnTweenPos.to = rest;
}

// Shifts all the card's widgets by the difference from the current offset, which keeps their order
// among themselves. A widget at depth 3 goes to 53 for offset 50 and back to 3 for offset 0;
// repeating the same offset changes nothing, so the shift never adds up.
void CardBattleEffectController::SetWidgetDepthForTween(int offset) {
  if (offset == curDepthOffset) return;
  const int diff = offset - curDepthOffset;
  for (auto* w : card_.GetObject().GetComponentsInChildren<widgets::UIWidget>(true))
    w->SetDepth(w->Depth() + diff);
  curDepthOffset = offset;
}

// Replaces any movement still running, whose finish callback is then dropped. The new one starts
// from the card's present position, so an interrupted card does not jump.
void CardBattleEffectController::StartTween(const CardTweenTemplate& t, engine::Vec3 to,
                                            std::function<void()> onFinished) {
  curTweenPosition.name = t.name;
  curTweenPosition.from = card_.GetObject().LocalPosition();
  curTweenPosition.to = to;
  curTweenPosition.delay = t.delay;
  curTweenPosition.duration = t.duration;
  curTweenPosition.elapsed = 0;
  curTweenPosition.playing = true;
  curTweenPosition.onFinished = std::move(onFinished);
  // Already there: nothing moves, so the movement has no length and ends at once.
  if (curTweenPosition.from == to) {
    InitTweenPosition();
    if (auto done = std::move(curTweenPosition.onFinished)) done();
  }
}

void CardBattleEffectController::Step(float seconds) {
  Tween& t = curTweenPosition;
  if (!t.playing) return;
  t.elapsed += seconds;
  if (t.elapsed < t.delay) return;
  const float span = t.duration > 0 ? (t.elapsed - t.delay) / t.duration : 1.0f;
  const float f = std::min(1.0f, span);
  card_.GetObject().SetLocalPosition(t.from + (t.to - t.from) * f);
  if (f < 1.0f) return;
  t.playing = false;
  // The callback is moved out before it runs, so it may start another movement without overwriting
  // the function being executed.
  if (auto done = std::move(t.onFinished)) done();
}

// Sends the card to the fighting spot or home, and returns false when it is already there and
// there is nothing to wait for. The flag is set in both cases, because PlayEffect reads it to
// choose where a return movement ends.
bool CardBattleEffectController::MoveCenterPos(bool toCenter) {
  const CardTweenTemplate& t = toCenter ? moveCenterForFightTweenPos : moveOriginForFightTweenPos;
  isCenterPos = toCenter;
  if (card_.GetObject().LocalPosition() == t.to) {
    SetWidgetDepthForTween(0);
    return false;
  }
  SetWidgetDepthForTween(kMovingDepth);
  StartTween(t, t.to, [this] { InitTweenPosition(); });
  card_.actionLabel->SetText(
      Record(toCenter ? "MoveCenter" : "MoveOrigin", t.name, t.delay + t.duration));
  return true;
}

// Starts the movement first and shows effects afterwards. The order matters: a return movement
// with no distance to cover finishes inside StartTween and runs InitCard, which would hide an
// effect object shown earlier.
void CardBattleEffectController::PlayEffect(Kind kind, nDataTables::UnitGroupSkill skill,
                                            int deaths, double lostPower) {
  // 1. The movement.
  if (kind != Kind::None && kind != Kind::ReturnOriginPos) SetWidgetDepthForTween(kMovingDepth);
  // A blow that cost no power does not push the card back; it gets the return movement instead,
  // while effects, sounds and the action label still follow the original kind.
  Kind moving = (IsStruck(kind) && lostPower <= 0) ? Kind::ReturnOriginPos : kind;
  const CardTweenTemplate* t = &returnTweenPos;
  switch (moving) {
    case Kind::Hit:
      t = &hitTweenPos;
      break;
    case Kind::BeHit:
    case Kind::ArcherTowerBeHit:
    case Kind::DefenseWeaponBeHit:
      t = &beHitTweenPos;
      break;
    case Kind::CounterHit:
      t = &counterHitTweenPos;
      break;
    case Kind::CounterBeHit:
      t = &counterBeHitTweenPos;
      break;
    case Kind::SkillHit:
      t = &skillHitTweenPos;
      break;
    case Kind::SkillBeHit:
      t = &skillBeHitTweenPos;
      break;
    case Kind::SkillCounterHit:
      t = &skillCounterHitTweenPos;
      break;
    case Kind::SkillCounterBeHit:
      t = &skillCounterBeHitTweenPos;
      break;
    case Kind::None:
    case Kind::ReturnOriginPos:
      t = &returnTweenPos;
      break;
  }
  const bool rest = t == &returnTweenPos;
  isOriginPos = rest;
  engine::Vec3 to = t->to;
  // For a card fighting at the centre, a return ends at the centre and not at home; only
  // MoveCenterPos(false) takes it back to its row.
  if (rest && isCenterPos) to = centerFightLocalPos;
  if (rest)
    StartTween(*t, to, [this] { InitCard(); });
  else
    StartTween(*t, to, [this] { InitTweenPosition(); });
  // Read after StartTween, so a card that was already in place is recorded with 0.00s.
  card_.actionLabel->SetText(Record(KindName(kind), t->name, GetTweenDelay()));

  // 2. Effects and sounds.
  if (cardBattleUI) {
    const bool struck = IsStruck(kind);
    for (const auto& e : cardBattleUI->GetEffect(kind, isLeftSideTroop, skill, deaths))
      Instantiate(e, struck && deaths > 0 ? std::to_string(deaths) : std::string());
    for (const auto& s : cardBattleUI->GetEffectSound(kind, skill, deaths))
      rules::GameUtils::PlayCardBattleSE(s);
  }

  // 3. The card's own effect object.
  switch (kind) {
    case Kind::Hit:
      Show(&card_.hitEffObj->GetObject(), true);
      break;
    case Kind::CounterHit:
      Show(&card_.counterHitEffObj->GetObject(), true);
      break;
    case Kind::SkillHit:
    case Kind::SkillCounterHit:
      Show(&card_.skillHitEffObj->GetObject(), true);
      break;
    case Kind::BeHit:
    case Kind::CounterBeHit:
    case Kind::SkillBeHit:
    case Kind::SkillCounterBeHit:
    case Kind::ArcherTowerBeHit:
    case Kind::DefenseWeaponBeHit:
      Show(&card_.beHitEffObj->GetObject(), true);
      break;
    case Kind::None:
    case Kind::ReturnOriginPos:
      break;
  }
}

void CardBattleEffectController::Instantiate(const std::string& effect, const std::string& text) {
  engine::Object* parent = card_.effectTarget.Get();
  engine::Object* o = card_.GetEngine().CreateObject(effect, parent);
  o->AddComponent<widgets::UILabel>()->SetText(text);
  // An effect plays once and goes; the card may go first, and takes it along.
  auto weak = o->Weak();
  engine::CallLater(card_, kEffectSeconds, [weak] {
    if (auto* obj = weak.Get()) obj->GetEngine().Destroy(obj);
  });
}

// Shows the picture for one second, labelled with its object's name. curBuff is set for that time,
// and SetBuff reads it through GetBuffEffectDelay straight afterwards; a type without a picture
// leaves it unchanged, giving a delay of 0 if no buff is showing.
void CardBattleEffectController::PlayBuffEffect(CardBattleBuffType type) {
  widgets::UILabel* obj = nullptr;
  switch (type) {
    case CardBattleBuffType::DEF:
      obj = card_.DEF_BuffEffObj.Get();
      break;
    case CardBattleBuffType::ATK:
      obj = card_.ATK_BuffEffObj.Get();
      break;
    case CardBattleBuffType::Reduce:
      obj = card_.Reduce_BuffEffObj.Get();
      break;
    case CardBattleBuffType::ATKplusDEF:
      obj = card_.ATK_DEF_BuffEffectObj.Get();
      break;
    case CardBattleBuffType::DEFpluReduce:
      obj = card_.DEF_Reduce_BuffEffectObj.Get();
      break;
    case CardBattleBuffType::None:
      break;
  }
  if (!obj) return;
  curBuff = type;
  obj->SetText(obj->GetObject().Name());
  Show(&obj->GetObject(), true);
  auto weak = obj->GetObject().Weak();
  engine::CallLater(card_, kBuffSeconds, [this, weak] {
    if (auto* o = weak.Get()) o->SetActive(false);
    curBuff = CardBattleBuffType::None;
  });
}

float CardBattleEffectController::GetBuffEffectDelay() const {
  return curBuff == CardBattleBuffType::None ? 0.0f : kBuffSeconds;
}

float CardBattleEffectController::GetTweenDelay() const {
  return curTweenPosition.delay + curTweenPosition.duration;
}

void CardBattleEffectController::PlayDeathEffect(int deaths) {
  if (!cardBattleUI) return;
  Instantiate(cardBattleUI->GetDeathProgressEffect(),
              rules::LocalText("String_UI_CardBattle", 10, deaths));
}

void CardBattleEffectController::PlayCardDestroyEffect() {
  if (cardBattleUI) Instantiate(cardBattleUI->GetCardDestroyEffect(), std::string());
}

// Does nothing if the last effect already ended in a return, so it can be called on every card
// without replaying the movement.
void CardBattleEffectController::ResetPosition() {
  if (!isOriginPos) PlayEffect(Kind::ReturnOriginPos, nDataTables::UnitGroupSkill::UGS_None, 0, 0);
}

// ---------------------------------------------------------------------------------------------
// The card

void CardBattleUnitIcon::SetInfo(BattleCardData data, bool isLeft, CardBattleUI* ui) {
  battleCardData = std::move(data);
  isLeftSideTroop = isLeft;
  cardBattleUI = ui;
  originUnitCnt = curUnitCnt = battleCardData.UnitCnt;
}

void CardBattleUnitIcon::InitCard() {
  const auto& units = battleCardData.CardUnitList;
  unitCntSliderForeground->SetSpriteName(isLeftSideTroop ? "gauge_03" : "gauge_front5");
  SetHpUI();
  nameLabel->SetText(battleCardData.CardName);
  iconSprite->SetSpriteName(battleCardData.CardSpriteName);
  if (!units.empty()) {
    // The last unit in the list stands for the whole card: its type decides the mirroring and its
    // tier the background colour. With an empty list both stay as they were.
    const auto& lead = units.back().UnitAttr;
    // A card drawn for the other side is mirrored.
    const bool mirror = datatables::IsCardMirrored(datatables::CardBattle_DataTable()->CardDisplay,
                                                   lead.UnitTypeName, !isLeftSideTroop);
    engine::Object& icon = iconSprite->GetObject();
    engine::Vec3 scale = icon.LocalScale();
    // Taking the absolute value first makes the result independent of the present sign, so running
    // this again does not flip the picture back.
    scale.x = mirror ? -std::abs(scale.x) : std::abs(scale.x);
    icon.SetLocalScale(scale);
    for (const auto& row : datatables::UnitTable()->UnitTeir_DisPlay)
      if (row.UnitTier == lead.UnitTier) {
        const rules::Color32 c = rules::GameUtils::ConvertHexCodeToColor32(row.ColorCode);
        iconGradeBGSprite->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        break;
      }
  }
  // The controller needs its side and popup before InitTweens, which uses them for the direction
  // of movement and the position of the centre.
  effectConttoller.SetInfo(isLeftSideTroop, cardBattleUI);
  effectConttoller.InitTweens();
}

void CardBattleUnitIcon::SetHpUI() {
  curUnitCnt = battleCardData.UnitCnt;
  unitCntSlider->SetValue(originUnitCnt > 0 ? static_cast<float>(curUnitCnt) / originUnitCnt : 0);
  unitCntLabel->SetText(std::to_string(curUnitCnt) + "/" + std::to_string(originUnitCnt));
}

float CardBattleUnitIcon::SetBuff(CardBattleBuffType type) {
  effectConttoller.PlayBuffEffect(type);
  return effectConttoller.GetBuffEffectDelay();
}

float CardBattleUnitIcon::Hit(nDataTables::UnitGroupSkill skill, bool counter) {
  effectConttoller.PlayEffect(
      rules::GameUtils::GetCardBattleControllType(true, skill, counter, false), skill, 0, 0);
  return effectConttoller.GetTweenDelay();
}

// Takes the deaths from the units in list order, so the last unit, which gives the card its look,
// falls last. Counts of 10, 0 and 50 with 25 deaths become 0, 0 and 35. Negative deaths count as
// none, and deaths beyond the card's total are dropped, so the effect shows the number really
// taken.
float CardBattleUnitIcon::BeHit(int deaths, nDataTables::UnitGroupSkill skill, bool counter,
                                bool defenseWeapon, double* lostPower) {
  const double before = battleCardData.Power;
  int left = std::max(0, deaths), taken = 0;
  for (auto& u : battleCardData.CardUnitList) {
    if (left <= 0) break;
    if (u.Unit.Count <= 0) continue;
    const int take = std::min(u.Unit.Count, left);
    u.Unit.Count -= take;
    left -= take;
    taken += take;
  }
  battleCardData.UnitCnt = rules::GameUtils::GetBattleCardUnitCnt(battleCardData);
  battleCardData.Power = rules::GameUtils::GetBattleCardUnitPower(battleCardData);
  // The loss is the difference between the stored power and the recalculated one. It goes to the
  // caller and also decides in PlayEffect whether the card is knocked back.
  const double lost = before - battleCardData.Power;
  if (lostPower) *lostPower = lost;
  effectConttoller.PlayEffect(
      rules::GameUtils::GetCardBattleControllType(false, skill, counter, defenseWeapon), skill,
      taken, lost);
  return effectConttoller.GetTweenDelay();
}

// Deaths are the gap between the shown count and the real one: 100 shown and 70 left gives 30. The
// shown count catches up only when the countdown ends, so wait out the returned delay before
// calling again. With the default times an emptied card returns 0.1 + 2 + 0.5 = 2.6 seconds, the
// last half second being left for repositioning.
float CardBattleUnitIcon::UpdageUnitCntUI() {
  const int deaths = curUnitCnt - battleCardData.UnitCnt;
  float delay = 0;
  if (cardBattleUI) {
    if (deaths >= 1) delay = cardBattleUI->hpProgressDelay;
    if (battleCardData.UnitCnt < 1)
      delay += cardBattleUI->cardDestroyEffectTotalTime + cardBattleUI->cardRepositionDelay;
  }
  StartRoutine(CountDown(this, deaths));
  return delay;
}

engine::Routine CardBattleUnitIcon::CountDown(CardBattleUnitIcon* self, int deaths) {
  CardBattleUI* ui = self->cardBattleUI;
  const float span = ui ? ui->hpProgressDelay : 0.1f;
  if (deaths >= 1) {
    self->effectConttoller.PlayDeathEffect(deaths);
    float count = static_cast<float>(self->curUnitCnt);
    float elapsed = 0;
    for (;;) {
      const float dt = self->GetEngine().DeltaTime();
      // Spreads the loss evenly over the span: 30 deaths in 0.1 s with 0.02 s frames take off 6
      // per frame.
      count -= static_cast<float>(deaths) / span * dt;
      elapsed += dt;
      const int shown = std::max(0, static_cast<int>(count));
      self->unitCntSlider->SetValue(self->originUnitCnt > 0 ? count / self->originUnitCnt : 0);
      self->unitCntLabel->SetText(std::to_string(shown) + "/" +
                                  std::to_string(self->originUnitCnt));
      if (elapsed >= span) break;
      co_await engine::NextFrame{};
    }
    // Replaces the rounded running value with the exact count and updates curUnitCnt, which the
    // check below needs to see that the card is empty.
    self->SetHpUI();
  }
  if (self->curUnitCnt >= 1 || !ui) co_return;
  self->effectConttoller.PlayCardDestroyEffect();
  co_await engine::WaitSeconds{ui->cardDestroyUIInactiveTime};
  self->cardUIObj->SetActive(false);
  // Waits out the rest of the effect time, 1 + 1 = 2 seconds by default, so the card's object
  // outlives its destroy effect. DestroyCard comes last, and nothing here uses the card after it.
  co_await engine::WaitSeconds{ui->cardDestroyEffectTotalTime - ui->cardDestroyUIInactiveTime};
  ui->DestroyCard(self);
}

void CardBattleUnitIcon::Start() {
  View::Start();
  InitCard();
}

void CardBattleUnitIcon::Update() { effectConttoller.Step(GetEngine().DeltaTime()); }

}  // namespace battle
