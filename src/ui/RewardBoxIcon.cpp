/*
 * Shows one reward box in its current state and routes taps on it. Awake wires the button, the
 * longer SetInfo forms store the payload and callbacks and then call the short one to refresh the
 * art, and OnClickBoxIcon picks a callback by the state at the time of the tap.
 */
#include "ui/RewardBoxIcon.h"

#include "widgets/Tween.h"

namespace ui {

void RewardBoxIcon::Awake() {
  View::Awake();
  if (!button.Get()) return;
  auto weak = WeakAs<RewardBoxIcon>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickBoxIcon();
  });
}

void RewardBoxIcon::SetInfo(RewardState s, const std::string& text) {
  state = s;
  const std::string& sprite = s == RewardState::Recieved     ? recievedSpriteName
                              : s == RewardState::Receivable ? receivableSpriteName
                                                             : cantReceiveSpriteName;
  stateSprite->SetSpriteName(sprite);
  label->SetText(text);
  if (auto* b = button.Get()) b->SetNormalSprite(sprite);
  // The glow and the turning are optional parts of a box's art.
  if (engine::Object* effect = GetObject().Find("Effect"))
    effect->SetActive(s == RewardState::Receivable);
  if (auto* spin = GetObject().GetComponentInChildren<widgets::TweenRotation>(true)) {
    // A received box returns to the tween's starting pose; one not yet reached merely stops
    // turning.
    if (s == RewardState::Recieved) spin->ResetToBeginning();
    spin->SetEnabled(s == RewardState::Receivable);
  }
}

void RewardBoxIcon::SetInfo(RewardState s, const std::string& text, std::any _data,
                            OnClickBoxIconCB cb) {
  // One callback fills both slots, so it runs in whatever state the box is tapped.
  SetInfo(s, text, std::move(_data), cb, cb);
}

void RewardBoxIcon::SetInfo(RewardState s, const std::string& text, std::any _data,
                            OnClickBoxIconCB open, OnClickBoxIconCB close) {
  data = std::move(_data);
  openBoxCB = std::move(open);
  closeBoxCB = std::move(close);
  SetInfo(s, text);
}

// onTap serves only when both callbacks are empty. A box with just an open callback ignores taps
// until it is receivable.
void RewardBoxIcon::OnClickBoxIcon() {
  const OnClickBoxIconCB& cb = state == RewardState::Receivable ? openBoxCB : closeBoxCB;
  if (cb)
    cb(data);
  else if (!openBoxCB && !closeBoxCB && onTap)
    onTap();
}

}  // namespace ui
