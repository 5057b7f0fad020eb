// Localizes the widget on its own object from a sheet and key set in the view template: a
// label gets the text (an input field's label gets it as the placeholder), a sprite the
// sprite name, a texture the picture "LordImage/<text>", and a button on the same object its
// normal sprite.
//
//   auto* l = obj->AddComponent<text::QorLocalize>();
//   l->LocalFileName = "String_UI_Login";  l->key = "5";   // localized when enabled
//   l->OnLocalize(7);                                        // code may re-localize it
//
// With fixEnabled false the component disables itself after localizing once; enabling it
// again localizes again. An empty key takes the label's current text as the key.
// Hazards: main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace engine {
class Object;
}
namespace widgets {
class UILabel;
}

namespace text {

class QorLocalize : public engine::Clonable<QorLocalize> {
 public:
  QorLocalize() = default;
  QorLocalize(const QorLocalize&) = default;

  std::string LocalFileName;
  std::string key;
  bool fixEnabled = false;

  void OnLocalize(std::string _key);
  void OnLocalize(int32_t _key) { OnLocalize(std::to_string(_key)); }
  // Shows a localized value on the object's widget and button.
  void set_value(const std::string& value);

 protected:
  void OnEnable() override;
  void Start() override;
};

// Re-localizes the label through its component (added when missing) with the sheet's `key`.
void LocalizeLabel(widgets::UILabel& label, std::string_view sheet, int32_t key);

// A fixed caption made in code where no view template gives one: the label at `path` under
// `root` (made when missing) shows the sheet's text for `key` and follows the language.
widgets::UILabel* KeyedLabel(engine::Object& root, std::string_view path, std::string_view sheet,
                             int32_t key);

}  // namespace text
