/*
 * Fills and reads back the text inputs of two camera option panels through parameter lists that
 * other code registers per panel. Sources live in one process-wide map, so registration needs no
 * panel instance. Opening and accepting each ask Current() for the panel, then call its source
 * afresh to get the getters and setters.
 */
#include "ui/DragTest.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "base/Format.h"
#include "engine/Object.h"
#include "ui/UIManager.h"
#include "widgets/UIInput.h"
#include "widgets/ViewTemplate.h"

namespace ui {

namespace {

// Built on first call, so a source may be registered even while other static objects are still
// being set up.
std::map<DragTest::Panel, DragTest::ParamSource>& Sources() {
  static std::map<DragTest::Panel, DragTest::ParamSource> sources;
  return sources;
}

// A panel with no source, or with an empty function as its source, has no parameters: opening just
// shows it and accepting just closes it.
std::vector<DragTest::Param> ParamsOf(DragTest::Panel panel) {
  auto it = Sources().find(panel);
  return it != Sources().end() && it->second ? it->second() : std::vector<DragTest::Param>{};
}

// The input of a parameter; made when the panel's template lacks it, so it can be read and typed.
widgets::UIInput* InputOf(engine::Object& panel, const std::string& name) {
  engine::Object* o = widgets::FindOrCreatePath(panel, name);
  if (!o) return nullptr;
  auto* input = o->GetComponent<widgets::UIInput>();
  return input ? input : o->AddComponent<widgets::UIInput>();
}

// A whole decimal number, nothing before or after it.
std::optional<float> ParseNumber(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // strtod sets errno on a range error but never clears it, so an old value would reject good
  // input.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // The end check refuses "1.5x", where parsing stops at the x; isfinite refuses "inf" and "nan",
  // which strtod accepts.
  if (errno != 0 || end != text.c_str() + text.size() || !std::isfinite(v)) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

void DragTest::SetParamSource(Panel panel, ParamSource source) {
  Sources()[panel] = std::move(source);
}

void DragTest::Awake() {
  View::Awake();
  townOption->SetActive(false);
  fieldOption->SetActive(false);
}

DragTest::Panel DragTest::Current() const {
  const bool town =
      UIManager::HasInstance() && UIManager::instance()->GetCurGameState() == GameState::MyTown;
  return town ? Panel::Town : Panel::Field;
}

void DragTest::OpenDragOption() {
  const Panel panel = Current();
  engine::Object* shown = panel == Panel::Town ? townOption.Get() : fieldOption.Get();
  shown->SetActive(true);
  for (const Param& p : ParamsOf(panel))
    if (auto* input = InputOf(*shown, p.input); input && p.get)
      input->SetValue(base::Format("{0}", p.get()));
}

void DragTest::OnAccept() {
  const Panel panel = Current();
  engine::Object* shown = panel == Panel::Town ? townOption.Get() : fieldOption.Get();
  // Parsing finishes before the first setter runs. With "1.5" and "abc" the second input returns
  // early, so the first parameter keeps its old value too. Each pass adds exactly one value or
  // returns, which keeps values[i] paired with params[i].
  const std::vector<Param> params = ParamsOf(panel);
  std::vector<float> values;
  for (const Param& p : params) {
    auto* input = InputOf(*shown, p.input);
    auto v = input ? ParseNumber(input->Value()) : std::nullopt;
    if (!v) return;  // all or nothing
    values.push_back(*v);
  }
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].set) params[i].set(values[i]);
  OnClickBackButton();
}

void DragTest::OnClickBackButton() {
  townOption->SetActive(false);
  fieldOption->SetActive(false);
}

}  // namespace ui
