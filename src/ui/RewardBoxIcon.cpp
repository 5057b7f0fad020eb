#include "ui/RewardBoxIcon.h"

namespace ui {

void RewardBoxIcon::Awake() {
  View::Awake();
  if (!button.Get()) return;
  auto weak = WeakAs<RewardBoxIcon>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* s = weak.Get(); s && s->onTap) s->onTap();
  });
}

void RewardBoxIcon::SetInfo(RewardState s, const std::string& text) {
  state = s;
  static const char* kSprites[] = {"box_open", "box_glow", "box_closed"};
  stateSprite->SetSpriteName(kSprites[static_cast<int>(s)]);
  label->SetText(text);
}

}  // namespace ui
