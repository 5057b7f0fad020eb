// Small helpers the mail screens share: showing an optional view, binding a button to a method
// of a view that may be gone by the click, and a messenger group's id.
#pragma once

#include <string>
#include <vector>

#include "core/SmallHolders.h"
#include "engine/Object.h"
#include "protocol/SocialRecords.h"
#include "ui/CommonList.h"
#include "widgets/Controls.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace social::mailui {

// The mail screens' text sheet.
inline constexpr const char* kMail = "String_UI_Mail";

inline void Show(engine::Object* o, bool active) {
  if (o) o->SetActive(active);
}
template <class T>
void Show(T* c, bool active) {
  if (c) c->GetObject().SetActive(active);
}

template <class T, class U>
void Bind(widgets::UIButton* button, T* self, void (U::*method)()) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

// The widget of type W on the child at `path`, made when missing.
template <class W>
W* PartAt(engine::Object& root, const char* path) {
  engine::Object* o = widgets::FindOrCreatePath(root, path);
  auto* w = o->GetComponent<W>();
  return w ? w : o->AddComponent<W>();
}

// An effect row template with the explanation and value labels its common cell fills, made
// when the view's template does not bring them.
inline void EffectCell(engine::Object* row) {
  if (!row) return;
  PartAt<widgets::UILabel>(*row, "BuffExplain");
  PartAt<widgets::UILabel>(*row, "BuffValue");
}

inline void ClearChildren(engine::Object* parent) {
  if (!parent) return;
  std::vector<engine::Object*> kids(parent->Children().begin(), parent->Children().end());
  for (engine::Object* c : kids) c->GetEngine().Destroy(c);
}

// A shown copy of the row template `cell` as the last child of `grid`, with its common cell.
inline ui::CommonList* AddCommonCell(engine::Object& cell, widgets::UIGrid& grid) {
  engine::Object* o = cell.GetEngine().Instantiate(cell, &grid.GetObject());
  o->SetActive(true);
  auto* list = o->GetComponent<ui::CommonList>();
  return list ? list : o->AddComponent<ui::CommonList>();
}

inline std::string GroupUUID(const core::ClaQuillTalkGroup& g) {
  return g.QuillTalkGroupInfo ? g.QuillTalkGroupInfo->GroupUUID.value_or("") : std::string();
}

}  // namespace social::mailui
