// The palace post or emperor title of the lord whose profile holds it (the own profile, or
// another lord's OtherLordInfoPopup), with the effects it grants in a balloon that a tap shows
// for 5 seconds. A lord with neither shows no icon. Placed from the template kind
// "LordInfoPostIcon" under a profile's panel; it redraws when a palace summary arrives.
//
//   content::lord::PlacePostIcon(engine, panel);   // on the own profile
//
// Main thread only.
#pragma once

#include <string>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content::lord {

class LordInfoPostIcon : public widgets::View {
 public:
  static constexpr double kBalloonSeconds = 5.0;

  widgets::Part<engine::Object> postIcon{this, "Icon"};
  widgets::Part<widgets::UISprite> postSprite{this, "Icon/Post"};
  widgets::Part<widgets::UISprite> postFrameSprite{this, "Icon/Frame"};
  widgets::Part<widgets::UILabel> postLabel{this, "Icon/Label"};
  widgets::Part<widgets::UIButton> iconButton{this, "Icon/Button"};
  widgets::Part<engine::Object> positiveEffect{this, "Icon/Positive"};
  widgets::Part<engine::Object> negativeEffect{this, "Icon/Negative"};
  widgets::Part<engine::Object> postInfo{this, "Info"};
  widgets::Part<widgets::UISprite> infoBGSprite{this, "Info/BG"};
  widgets::Part<engine::Object> effectGrid{this, "Info/Grid"};

  void Set();
  void OnInfo();
  // Another lord's popup above it names that lord; the own profile the player's lord.
  std::string GetLordID() const;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetPostFrame(bool positive);
  void HideInfo();
  engine::RoutineHandle balloon_;
};

class LordInfoPostIconObserver : public core::GameNotification {
 public:
  void OnGetDetailPalaceSummaryInfo() override;
};

}  // namespace content::lord
