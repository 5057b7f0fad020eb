// Small helpers the palace screens share: the set-up arguments a popup opened by type gets, the
// back button bound to a popup's own close, and absent texts read as empty.
//
//   if (const auto* detail = palace::ArgAs<Rsp>(args, 0)) SetInfo(*detail);
//
// Main thread only.
#pragma once

#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "widgets/Controls.h"

namespace conquest::palace {

// Argument `i` as a T, whether it was queued by value or as a shared record.
template <class T>
const T* ArgAs(const std::vector<std::any>& args, std::size_t i) {
  if (i >= args.size()) return nullptr;
  if (const auto* p = std::any_cast<std::shared_ptr<T>>(&args[i])) return p->get();
  return std::any_cast<T>(&args[i]);
}

// The button closes the popup as its own back does; nothing once the popup is gone.
template <class T>
void BindBack(widgets::UIButton* button, T* self) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (T* s = weak.Get()) s->OnClickBackButton();
  });
}

inline std::string Str(const std::optional<std::string>& s) { return s.value_or(std::string()); }

}  // namespace conquest::palace
