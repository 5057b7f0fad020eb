// Three small components of the screens: a label drawn at twice its font size on a
// half-scaled object (crisper text, same size on screen), a label that shows a random
// loading tip, and the four resource rows (label, slider, number input) of the screens that
// send resources to the alliance.
//
//   obj->AddComponent<ui::UILabelSharp>();                  // sharpened when it wakes
//   tipObj->AddComponent<ui::SetGameTipLabel>();             // a tip when it starts
//   values->SetIsPostList({Be, Impossible, Impossible, Impossible});
#pragma once

#include <cstdint>
#include <vector>

#include "base/Random.h"
#include "engine/Component.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/UIInput.h"

namespace packet_client2continent {
struct Resource;
}

namespace ui {

class UILabelSharp : public engine::Clonable<UILabelSharp> {
 public:
  UILabelSharp() = default;
  UILabelSharp(const UILabelSharp&) = default;
  bool bActivate = true;
  bool start = false;
  bool awake = true;
  void SetSharp();

 protected:
  void Awake() override;
  void Start() override;
};

class SetGameTipLabel : public engine::Clonable<SetGameTipLabel> {
 public:
  SetGameTipLabel() = default;
  SetGameTipLabel(const SetGameTipLabel&) = default;
  static base::Random& TipRandom();
  widgets::UILabel* GameTipLabel = nullptr;

 protected:
  void Start() override;
};

class UIWidgetValue : public engine::Clonable<UIWidgetValue> {
 public:
  UIWidgetValue() = default;
  UIWidgetValue(const UIWidgetValue&) = default;
  enum class PostResourceState { None = 0, Be = 1, Impossible = 2 };
  enum class eType { User = 0, Storage = 1, Collect = 2 };

  std::vector<widgets::UILabel*> Labels;
  std::vector<widgets::UIButton*> Buttons1, Buttons2;
  std::vector<widgets::UISlider*> Sliders;
  std::vector<widgets::UIInput*> Inputs;
  std::vector<PostResourceState> isPostList;

  void SetIsPostList(std::vector<PostResourceState> list);
  void SetUILabel(const std::vector<packet_client2continent::Resource>& res, eType postType);
  void SetUISliderInput(const std::vector<packet_client2continent::Resource>& curRes,
                        const std::vector<packet_client2continent::Resource>& maxRes,
                        eType postType);
  // The row of a resource type: food, wood, stone, then every other type.
  static int SlotOf(uint16_t stackableType);

 protected:
  void Start() override;

 private:
  PostResourceState StateAt(std::size_t i) const;
};

}  // namespace ui
