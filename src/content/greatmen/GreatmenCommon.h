// What the great man screens share: the sheet rows they read (grade, level, buy condition), the
// fragment count, the bar fill that never divides by zero, numbered rows, button binding, and
// the hub and UI manager they reach.
//
//   content::greatmen::SetBar(*pgExp, man.Exp, need);           // need 0: full, never NaN
//   auto* row = content::greatmen::ShowRow<GreatManManageList>(*grid, 1);
#pragma once

#include <cstdint>
#include <string>

#include "tables/enums/HeroEnums.h"
#include "tables/enums/ItemEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"
#include "widgets/Widget.h"

namespace nDataTables {
struct cGreatman_Grade;
struct cGreatman_Level;
struct cGreatman_Attribute;
struct cGreatmanGet_BuyCondition;
}  // namespace nDataTables

namespace packet_client2continent {
struct GreatmanInfo;
}

namespace ui {
class UIManager;
}

namespace routine {
class GameRoutine;
}

namespace content::greatmen {

inline constexpr const char* kSheet = "String_UI_GreatMan";

const nDataTables::cGreatman_Grade* GradeRow(int grade);
const nDataTables::cGreatman_Level* LevelRow(int level);
const nDataTables::cGreatman_Attribute* AttributeRow(nDataTables::GreatManType type);
// The type's first buy condition (any action type).
const nDataTables::cGreatmanGet_BuyCondition* BuyRow(nDataTables::GreatManType type);
// The first buy condition that spends this fragment item.
const nDataTables::cGreatmanGet_BuyCondition* BuyRowOfFragment(nDataTables::ItemType item);
// The held count of the type's fragment item (0 without a buy condition).
int64_t FragmentCount(nDataTables::GreatManType type);
// Whether an item is a great man fragment (its item row's group).
bool IsFragmentItem(nDataTables::ItemType item);
// The fragments the grade after `grade` needs; none without its row.
bool PromotionReady(const packet_client2continent::GreatmanInfo& man);

// value / need on the bar; a need of 0 fills it (nothing is missing), a negative need empties it.
void SetBar(widgets::UIProgressBar& bar, int64_t value, int64_t need);
// "{0}/{1}" or the sheet's 50003 form, on the bar's label.
std::string CountText(int64_t have, int64_t need);
std::string Text(int key);
template <class... A>
std::string Text(int key, const A&... args);

// The frame colour of a grade: the item-grade colour two steps above it.
widgets::Color GradeColor(int grade);
// The time text of a nanosecond remainder.
std::string TimeText(int64_t nanoSec);

ui::UIManager* Manager();
routine::GameRoutine* Hub();
void Notice(const std::string& text);
void ClosePopupOf(int popupType);

// Row n (from 1) under `list`, made on first use and shown; rows past `count` hidden.
template <class T>
T* ShowRow(engine::Object& list, std::size_t n) {
  engine::Object* o = widgets::FindOrCreatePath(list, std::to_string(n));
  if (!o) return nullptr;
  o->SetActive(true);
  auto* row = o->template GetComponent<T>();
  return row ? row : o->template AddComponent<T>();
}
void HideRowsAfter(engine::Object& list, std::size_t count);

template <class T, class B>
void BindClick(widgets::UIButton* button, T* self, void (B::*method)()) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

// A button is switched on and off through its collider; a synthesized one has none, so give it
// one before its disabled state is relied on.
void MakeSwitchable(widgets::UIButton* button);

// Shows or hides a part's object.
template <class P>
void Show(P& part, bool on) {
  if (auto* c = part.Get()) c->GetObject().SetActive(on);
}
inline void Show(widgets::Part<engine::Object>& part, bool on) {
  if (auto* o = part.Get()) o->SetActive(on);
}

}  // namespace content::greatmen

#include "rules/text/LocalText.h"

namespace content::greatmen {
template <class... A>
std::string Text(int key, const A&... args) {
  return rules::LocalText(kSheet, key, args...);
}
}  // namespace content::greatmen
