// Received items shown as a short animation: the icons pop into a small grid centred on the
// popup's target and then fly to a point on the screen, after which the popup closes itself.
//
//   auto* fx = ui::UIManager::instance()->MakePopup<ui::GatheringItemIconEffectUI>(
//       ui::PopupType::GatheringItemIconEff);
//   fx->SetData({{itemType, 3}, {otherType, 1}}, &bagButton);
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Routine.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"

namespace ui {

struct GatheredItem {
  int32_t itemType = 0;
  int64_t count = 0;
};

// One icon with its four tweens (from its template, or made with defaults). What it shows is
// the shared item cell, which lives above this layer: the root installs itemCell, which puts
// the cell on the icon and fills it as an old inventory slot of the item.
class GatheringItemIcon : public widgets::View {
 public:
  static inline std::function<void(engine::Object& icon, const GatheredItem& item)> itemCell;
  widgets::TweenPosition* MoveToGridTwPos = nullptr;
  widgets::TweenPosition* MoveToTargetTwPos = nullptr;
  widgets::TweenScale* MoveToGridTwScale = nullptr;
  widgets::TweenScale* MoveToTargetTwScale = nullptr;
  void SetData(const GatheredItem& item);

 protected:
  void Awake() override;
};

// The grid variant's icon: its grid entry scales through a list of tweens, the first two used.
class GatheringItemIcon2 : public GatheringItemIcon {
 public:
  std::vector<widgets::TweenScale*> MoveToGridTwScaleList;

 protected:
  void Awake() override;
};

class GatheringItemIconEffectUI : public PopupController {
 public:
  widgets::Part<engine::Object> Target{this, "Target"};
  float cellWidth = 130;
  float cellHeight = 130;
  int maxPerLine = 3;
  float MoveToGridDelay = 0.05f;
  engine::Vec3 aniTargetPos{0, 0, 0};
  std::vector<GatheringItemIcon*> GatheringItemList;
  // Seconds from the start to the close.
  float closingTime = 0;

  void SetData(const std::vector<GatheredItem>& items, engine::Object* target);
  void Execute();
  void Destory();
  void OnClickBackButton() override {}

 private:
  static engine::Routine CloseAfter(GatheringItemIconEffectUI* self, float seconds);
};

// The variant whose grid lays the icons out; they fly to a target of its own view.
class GatheringItemIconEffectUI2 : public PopupController {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<engine::Object> AniTarget{this, "AniTarget"};
  float MoveToGridDelay = 0.05f;
  std::vector<GatheringItemIcon2*> GatheringItemList;

  void SetData(const std::vector<GatheredItem>& items, engine::Object* target = nullptr);
  void Execute();
  void Destory();
  void OnClickBackButton() override {}

 private:
  engine::WeakHandle<engine::Object> target_;
};

}  // namespace ui
