// A box on a reward bar: received, ready to open, or not yet reached. Its state shows as the
// "State" sprite (and the button's), its need as "Label"; a ready box lights its "Effect" and
// turns its rotation tween, when it has them. A tap hands `data` to the open callback when the
// box is ready, to the close callback otherwise (`onTap` serves boxes with no callbacks).
//
//   box->SetInfo(ui::RewardState::Receivable, "320", step, [](const std::any& d) { ... });
//
// Used by the alliance missions and the event reward bars. Main thread only.
#pragma once

#include <any>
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
  using OnClickBoxIconCB = std::function<void(const std::any&)>;

  RewardBoxIcon() = default;
  RewardBoxIcon(const RewardBoxIcon& other)
      : widgets::View(other),
        recievedSpriteName(other.recievedSpriteName),
        receivableSpriteName(other.receivableSpriteName),
        cantReceiveSpriteName(other.cantReceiveSpriteName),
        data(other.data),
        openBoxCB(other.openBoxCB),
        closeBoxCB(other.closeBoxCB),
        state(other.state),
        onTap(other.onTap) {}

  widgets::Part<widgets::UISprite> stateSprite{this, "State"};
  widgets::Part<widgets::UILabel> label{this, "Label"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  std::string recievedSpriteName = "icon_DailyMission_BoxOpen";
  std::string receivableSpriteName = "icon_DailyMission_BoxOpen_02";
  std::string cantReceiveSpriteName = "icon_DailyMission_BoxClose";
  std::any data;
  OnClickBoxIconCB openBoxCB;
  OnClickBoxIconCB closeBoxCB;
  RewardState state = RewardState::CantReceive;
  std::function<void()> onTap;

  void SetInfo(RewardState s, const std::string& text);
  void SetInfo(RewardState s, const std::string& text, std::any _data, OnClickBoxIconCB cb);
  void SetInfo(RewardState s, const std::string& text, std::any _data, OnClickBoxIconCB open,
               OnClickBoxIconCB close);
  void OnClickBoxIcon();

 protected:
  void Awake() override;
};

}  // namespace ui
