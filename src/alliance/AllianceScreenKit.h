// Small pieces the alliance entry screens share: button binding that dies with the view, the
// hub and UI manager, toasts and one-button popups, and a reusable row list under a grid.
//
//   alliance::OnClick(createButton.Get(), this, &AllianceListPopup::OnCreate);
//   alliance::Toast(rules::LocalText("String_UI_Alliance", 10210));
//   auto* row = alliance::RowAt<AllianceFlagRow>(*grid, i);   // made once, reused after
//
// Main thread only.
#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "engine/Object.h"
#include "ui/PopupType.h"
#include "ui/RecyclingScroll.h"
#include "widgets/Controls.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace ui {
class RecyclingScroll;
}
namespace widgets {
class UIScrollView;
}
namespace packet_client2continent {
struct AllianceSymbolOptionData;
struct MyAllianceInfo;
}  // namespace packet_client2continent

namespace alliance {

template <class T>
void OnClick(widgets::UIButton* button, T* self, void (T::*method)()) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

template <class T>
void OnInputChange(widgets::UIInput* input, T* self, void (T::*method)()) {
  if (!input) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(input->onChange, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

// Shows or hides an object that may be missing.
void Show(engine::Object* o, bool on);
// The own alliance's record of the lord; null outside an alliance or before the reply.
const packet_client2continent::MyAllianceInfo* OwnAllianceInfo();

// The notify toast with a text.
void Toast(const std::string& text);

// Puts the scroll view back at its start on the hub's next step, once the rows built this step
// have settled; at once when there is no hub.
void ResetScrollNextStep(widgets::UIScrollView& scroll);
// The one-button popup; `title` may be empty.
void OkPopup(const std::string& title, const std::string& text, const std::string& button,
             core::voidDelegate onOk = {});
// Opens the popup of that type and hands it what it shows (its SetInfo's arguments).
void OpenWithArgs(ui::PopupType type, const std::vector<std::any>& args);
// The shared OK button's text.
std::string OkText();

// An alliance's emblem under `parent`; an alliance without options gets the bare emblem, not
// the lord's own.
void DrawSymbol(
    engine::Object& parent,
    const std::optional<std::vector<packet_client2continent::AllianceSymbolOptionData>>& symbol);

using ui::SetUpRowScroll;
using ui::SetUpRowScrollOnGrid;

// Row `index` of a list laid out under `grid`: made with a T the first time, shown and reused
// later, so a redraw makes nothing while the rows it keeps stay where they are.
engine::Object& RowObjectAt(engine::Object& grid, int index, float rowHeight);
template <class T>
T* RowAt(engine::Object& grid, int index, float rowHeight = 100) {
  engine::Object& o = RowObjectAt(grid, index, rowHeight);
  T* row = o.GetComponent<T>();
  return row ? row : o.AddComponent<T>();
}
// The T at `path` below `root`, the object and the component made when missing.
template <class T>
T* ComponentAt(engine::Object& root, const std::string& path) {
  engine::Object* o = widgets::FindOrCreatePath(root, path);
  if (!o) return nullptr;
  T* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}
// Hides the rows from `count` on.
void HideRowsFrom(engine::Object& grid, int count);

}  // namespace alliance
