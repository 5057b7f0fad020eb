// A box on a reward bar: received, ready to open, or not yet reached. Its state shows as the
// "State" sprite and its need as "Label"; a tap runs `onTap`.
//
//   box->SetInfo(ui::RewardState::Receivable, "320");
//   box->onTap = [weak] { ... };
//
// Used by the alliance missions and the event reward bars. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "ui/RewardState.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace ui {

class RewardBoxIcon : public widgets::View {
 public:
  RewardBoxIcon() = default;
  RewardBoxIcon(const RewardBoxIcon& other)
      : widgets::View(other), state(other.state), onTap(other.onTap) {}

  widgets::Part<widgets::UISprite> stateSprite{this, "State"};
  widgets::Part<widgets::UILabel> label{this, "Label"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  RewardState state = RewardState::CantReceive;
  std::function<void()> onTap;

  void SetInfo(RewardState s, const std::string& text);

 protected:
  void Awake() override;
};

}  // namespace ui
