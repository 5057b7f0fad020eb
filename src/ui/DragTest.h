// The developer panel of the camera's drag and zoom parameters: the town camera's in the town,
// the field drag's and the map camera's elsewhere. Each parameter is one text input, filled with
// its value when the panel opens and written back on accept.
//
//   ui::DragTest::SetParamSource(ui::DragTest::Panel::Town, [] { return townCameraParams(); });
//   panel->OpenDragOption();   // shows the panel of the current state
//   panel->OnAccept();         // every input a number: writes them all and closes
//
// The views that own the cameras give their parameters, so the panel needs no view of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "widgets/View.h"

namespace ui {

class DragTest : public widgets::ClonableView<DragTest> {
 public:
  enum class Panel { Town, Field };
  struct Param {
    std::string input;  // the input's name under its panel
    std::function<float()> get;
    std::function<void(float)> set;
  };
  using ParamSource = std::function<std::vector<Param>()>;
  static void SetParamSource(Panel panel, ParamSource source);

  widgets::Part<engine::Object> townOption{this, "TownOption"};
  widgets::Part<engine::Object> fieldOption{this, "FieldOption"};

  void OpenDragOption();
  // Writes nothing and stays open while any input is not a number.
  void OnAccept();
  void OnClickBackButton();

 protected:
  void Awake() override;

 private:
  Panel Current() const;
};

}  // namespace ui
