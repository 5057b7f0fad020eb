/*
 * Sets the start position, scale and, with a sprite, alpha before the matching tween begins,
 * because Begin is handed only the duration and the end value.
 */
#include "battle/card/ResultPanelIntro.h"

#include "engine/Object.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace battle {

void ResultPanelIntro::Play(engine::Object& target) const {
  target.SetLocalPosition(fromPos);
  target.SetLocalScale(fromScale);
  widgets::TweenPosition::Begin(target, time, toPos);
  widgets::TweenScale::Begin(target, time, toScale);
  if (auto* sprite = target.GetComponent<widgets::UISprite>()) {
    sprite->SetAlpha(fromAlpha);
    widgets::TweenAlpha::Begin(target, time, toAlpha);
  }
}

}  // namespace battle
