// The bar of the lord's holdings (food, wood, stone, iron, silver and gold coins): keeps the
// figures current, hides the resources the lord cannot use yet and spreads the rest over
// the row, floats "+n" / "-n" over a figure that changed, and opens the matching shop.
//
//   auto* bar = obj->AddComponent<ui::ResourceViewUI>();   // children "Food/Label", ...
//   bar->UpdateResView();                                  // the hub calls it on changes
//
// Every button and label is optional: a bar shows what its template gives it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/GameNotification.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace ui {

class ResourceViewUI : public core::GameNotification {
 public:
  // StackableType values of the bar's rows.
  enum Kind {
    ST_GoldCoin = 1,
    RT_Iron = 2,
    RT_Food = 3,
    RT_Wood = 4,
    RT_Stone = 5,
    RT_SilverCoin = 6
  };

  bool unitStr = true;
  bool widthGrid = true;
  bool resize = true;
  bool onChangeEff = true;
  // Templates of the floating change labels; unset, the common ones.
  std::string IncreaseResEffObj;
  std::string DecreaseResEffObj;
  float totalGridInterval = -1;
  std::map<int, int64_t> BeforeRes;

  // Replaces the usable-resource check (tests); unset, the resource table and the lord's
  // buildings decide.
  static inline std::function<bool(int kind)> resourceUseAble;
  static bool ResourceUseAble(int kind);

  void SetResBtn();
  void SetUseableResource();
  void SetBeforeRes();
  void UpdateResView();
  void CheckDifferenceValue(int kind, engine::Object& target);
  void OnNotiCastleLevelUp() override { SetUseableResource(); }

 protected:
  // The figures follow every wallet the hub stores, through the hub's resource-view callback.
  void Init() override;
  void OnDestroy() override;

 private:
  widgets::UIButton* Button(const char* name) const;
  widgets::UILabel* Label(const char* name) const;
  void OpenResourcesShop(int tab);
  std::shared_ptr<std::function<void()>> resView_;
};

// A floating change label under `parent`: the view template at `path`, or a bare object named
// after its last segment, whose "Label" child shows `text`. A template that does not end its own
// life gets a short one, so changes never pile up under the figure.
engine::Object* MakeChangeLabel(engine::Engine& engine, const std::string& path,
                                engine::Object& parent, const std::string& text);

}  // namespace ui
