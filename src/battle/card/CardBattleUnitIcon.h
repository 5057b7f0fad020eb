// One card of the card battle: the units of one unit group on one side, with its picture, a
// tier-tinted frame, a unit counter and bar, and its effect controller, which moves the card
// (to the centre for a duel, forward for a hit, back when struck, home to rest), shows hit and
// buff pictures and instantiates the screen's effect templates under the card.
//
//   auto* card = widgets::CreateView<CardBattleUnitIcon>(engine, "", grid, "Card");
//   card->SetInfo(data, /*isLeft=*/true, &screen);
//   float wait = card->BeHit(deaths, skill, counter, weapon, &lostPower);   // movement seconds
//
// No meshes or particles here: every movement and effect is a record the screen dump shows
// ("Card/Action" names the kind, the movement and its seconds; the instantiated effects are
// labels under "Effects"). Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Routine.h"
#include "rules/battle/CardBattleTypes.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace battle {

class CardBattleUI;
class CardBattleUnitIcon;

// A movement template: where the card goes (computed by InitTweens) and how long it takes (the
// view template's settings; these are the defaults).
struct CardTweenTemplate {
  std::string name;
  engine::Vec3 to{};
  float delay = 0;
  float duration = 0.3f;
};

class CardBattleEffectController {
 public:
  explicit CardBattleEffectController(CardBattleUnitIcon& card) : card_(card) {}

  // The card's one position tween, reused by every movement with a template's settings.
  struct Tween {
    std::string name;
    engine::Vec3 from{}, to{};
    float delay = 0, duration = 0, elapsed = 0;
    bool playing = false;
    std::function<void()> onFinished;
  } curTweenPosition;

  CardTweenTemplate hitTweenPos{"hitTweenPos", {}, 0, 0.4f};
  CardTweenTemplate beHitTweenPos{"beHitTweenPos", {}, 0, 0.3f};
  CardTweenTemplate returnTweenPos{"returnTweenPos", {}, 0, 0.3f};
  CardTweenTemplate counterHitTweenPos{"counterHitTweenPos", {}, 0, 0.4f};
  CardTweenTemplate counterBeHitTweenPos{"counterBeHitTweenPos", {}, 0, 0.3f};
  CardTweenTemplate skillHitTweenPos{"skillHitTweenPos", {}, 0, 0.5f};
  CardTweenTemplate skillBeHitTweenPos{"skillBeHitTweenPos", {}, 0, 0.4f};
  CardTweenTemplate skillCounterHitTweenPos{"skillCounterHitTweenPos", {}, 0, 0.5f};
  CardTweenTemplate skillCounterBeHitTweenPos{"skillCounterBeHitTweenPos", {}, 0, 0.4f};
  CardTweenTemplate moveCenterForFightTweenPos{"moveCenterForFightTweenPos", {}, 0, 0.5f};
  CardTweenTemplate moveOriginForFightTweenPos{"moveOriginForFightTweenPos", {}, 0, 0.5f};

  engine::Vec3 hitMoveAmount{60, 0, 0};
  engine::Vec3 beHitMoveAmount{30, 0, 0};
  engine::Vec3 skillHitMoveAmount{80, 0, 0};
  engine::Vec3 skillBeHitMoveAmount{40, 0, 0};

  engine::Vec3 centerFightLocalPos{};
  CardBattleUI* cardBattleUI = nullptr;
  bool isLeftSideTroop = false;
  bool isOriginPos = true;
  bool isCenterPos = false;
  int curDepthOffset = 0;
  CardBattleBuffType curBuff = CardBattleBuffType::None;  // the buff picture shown, if any

  void SetInfo(bool isLeft, CardBattleUI* ui);
  void InitCard();
  void InitTweens();
  void InitTweenPosition();
  bool MoveCenterPos(bool toCenter);
  void PlayEffect(CardBattleControllType kind, nDataTables::UnitGroupSkill skill, int deaths,
                  double lostPower);
  void PlayBuffEffect(CardBattleBuffType type);
  float GetBuffEffectDelay() const;
  float GetTweenDelay() const;
  void PlayDeathEffect(int deaths);
  void PlayCardDestroyEffect();
  void ResetPosition();
  void SetWidgetDepthForTween(int offset);
  // Advances the position tween by the frame's scaled seconds.
  void Step(float seconds);

 private:
  void StartTween(const CardTweenTemplate& t, engine::Vec3 to, std::function<void()> onFinished);
  void Instantiate(const std::string& effect, const std::string& text);
  CardBattleUnitIcon& card_;
};

class CardBattleUnitIcon : public widgets::View {
 public:
  widgets::Part<engine::Object> cardUIObj{this, "Card"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Card/Icon"};
  widgets::Part<widgets::UISprite> iconGradeBGSprite{this, "Card/Grade"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Card/Name"};
  widgets::Part<widgets::UILabel> unitCntLabel{this, "Card/Count"};
  widgets::Part<widgets::UIProgressBar> unitCntSlider{this, "Card/Bar"};
  widgets::Part<widgets::UISprite> unitCntSliderForeground{this, "Card/Bar/Foreground"};
  // The last movement as a record: kind, template and seconds.
  widgets::Part<widgets::UILabel> actionLabel{this, "Card/Action"};
  widgets::Part<widgets::UILabel> hitEffObj{this, "Card/HitEff"};
  widgets::Part<widgets::UILabel> beHitEffObj{this, "Card/BeHitEff"};
  widgets::Part<widgets::UILabel> skillHitEffObj{this, "Card/SkillHitEff"};
  widgets::Part<widgets::UILabel> counterHitEffObj{this, "Card/CounterHitEff"};
  widgets::Part<widgets::UILabel> DEF_BuffEffObj{this, "Card/Buff/DEF"};
  widgets::Part<widgets::UILabel> ATK_BuffEffObj{this, "Card/Buff/ATK"};
  widgets::Part<widgets::UILabel> Reduce_BuffEffObj{this, "Card/Buff/Reduce"};
  widgets::Part<widgets::UILabel> ATK_DEF_BuffEffectObj{this, "Card/Buff/ATKplusDEF"};
  widgets::Part<widgets::UILabel> DEF_Reduce_BuffEffectObj{this, "Card/Buff/DEFpluReduce"};
  widgets::Part<engine::Object> effectTarget{this, "Effects"};

  CardBattleEffectController effectConttoller{*this};
  BattleCardData battleCardData;
  int originUnitCnt = 0;
  int curUnitCnt = 0;
  bool isLeftSideTroop = false;
  CardBattleUI* cardBattleUI = nullptr;

  void SetInfo(BattleCardData data, bool isLeft, CardBattleUI* ui);
  void InitCard();
  void SetHpUI();
  float SetBuff(CardBattleBuffType type);
  float Hit(nDataTables::UnitGroupSkill skill, bool counter);
  // Takes the deaths from the units, lowest tier first; `lostPower` gets the power lost.
  float BeHit(int deaths, nDataTables::UnitGroupSkill skill, bool counter, bool defenseWeapon,
              double* lostPower);
  // The end-of-turn counter run-down; the seconds it takes, the card's removal included.
  float UpdageUnitCntUI();
  bool MoveCenterPos(bool toCenter) { return effectConttoller.MoveCenterPos(toCenter); }
  void InitEffectController() { effectConttoller.InitTweens(); }
  void InitSepecialUnitBuff() { battleCardData.InitSpecialBuff(); }

 protected:
  void Start() override;
  void Update() override;

 private:
  static engine::Routine CountDown(CardBattleUnitIcon* self, int deaths);
};

}  // namespace battle
