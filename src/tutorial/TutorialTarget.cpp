/*
 * Links tutorial actions to the controls they point at. A view template creates a mark through the
 * registered factory, which fills its action list from JSON names, from the object's own name, or
 * from both. The lookup then scans the marks under a view and after them the lists kept by the
 * button rings, so the kind has to be registered before a template that uses it is built.
 */
#include "tutorial/TutorialTarget.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "base/Enum.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "town/ActionButtons.h"
#include "widgets/ViewTemplate.h"

namespace tutorial {

engine::Object* FindTutorialTarget(engine::Object& view,
                                   nDataTables::TutorialSpecialAtionType action) {
  // Marks win over ring entries. An inactive match does not end the search, since a later mark of
  // the same action may be active.
  for (TutorialTarget* t : view.GetComponentsInChildren<TutorialTarget>()) {
    if (std::find(t->actions.begin(), t->actions.end(), action) == t->actions.end()) continue;
    engine::Object& o = t->GetObject();
    if (o.ActiveInHierarchy()) return &o;
  }
  for (town::BuildingBtnChainUI* ring : view.GetComponentsInChildren<town::BuildingBtnChainUI>())
    for (const auto& entry : ring->tutorialTarget.targetList) {
      engine::Object* o = entry.target.Get();
      if (entry.action == action && o && o->ActiveInHierarchy()) return o;
    }
  return nullptr;
}

bool SetTutorialTargetType(TutorialTarget& target) {
  const auto action =
      base::ParseEnum<nDataTables::TutorialSpecialAtionType>(target.GetObject().Name());
  if (!action) {
    engine::log::Warning("TutorialTarget: " + target.GetObject().Name() + " names no action");
    return false;
  }
  ui::AddTutorialTarget(target.GetObject(), *action);
  return true;
}

void RegisterTutorialTargetKind() {
  widgets::ViewTemplates::RegisterComponentType(
      "TutorialTarget", typeid(TutorialTarget),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext&) -> engine::Component* {
        auto* t = o.AddComponent<TutorialTarget>();
        if (j.contains("actions") && j["actions"].is_array())
          for (const auto& name : j["actions"]) {
            const auto action = name.is_string()
                                    ? base::ParseEnum<nDataTables::TutorialSpecialAtionType>(
                                          name.get<std::string>())
                                    : std::nullopt;
            // A bad entry costs only itself: ["TSAT_Cursor_Train", 5] still yields one action and
            // one warning.
            if (action)
              t->actions.push_back(*action);
            else
              engine::log::Warning("TutorialTarget: an unknown action is left out");
          }
        // Runs after the explicit list, so a template may give both. The result is not needed: a
        // failed name has already been logged.
        if (j.contains("fromName") && j["fromName"].is_boolean() && j["fromName"].get<bool>())
          SetTutorialTargetType(*t);
        return t;
      });
}

}  // namespace tutorial
