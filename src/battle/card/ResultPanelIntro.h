// The intro of a battle result's panel: it rises into place while it grows and, when it has a
// sprite, fades in; three tweens on the panel played forward together.
//
//   battle::ResultPanelIntro intro;           // the panel's own motion, tunable per screen
//   intro.Play(*tweenTargetObj);              // when the view starts
#pragma once

#include "engine/Math.h"

namespace engine {
class Object;
}

namespace battle {

struct ResultPanelIntro {
  engine::Vec3 fromPos{0, -80, 0}, toPos{0, 0, 0};
  engine::Vec3 fromScale{0.8f, 0.8f, 1}, toScale{1, 1, 1};
  float fromAlpha = 0, toAlpha = 1;
  float time = 0.3f;

  // Puts the target at the start of each tween and plays them forward.
  void Play(engine::Object& target) const;
};

}  // namespace battle
