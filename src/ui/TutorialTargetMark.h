// A control a tutorial scene may point at, with the actions that point at it. View templates
// mark controls ("TutorialTarget": {"actions": [...]}); a screen that makes its controls at run
// time marks them itself:
//
//   ui::AddTutorialTarget(button->GetObject(), TSAT_Cursor_NormalArtifact);
//
// The tutorial finds them (tutorial::FindTutorialTarget). Main thread only.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "tables/enums/ShopEventEnums.h"

namespace ui {

class TutorialTarget : public engine::Component {
 public:
  std::vector<nDataTables::TutorialSpecialAtionType> actions;
};

// Adds the action to the object's target list (once), making the list when it has none.
inline void AddTutorialTarget(engine::Object& o, nDataTables::TutorialSpecialAtionType action) {
  auto* t = o.GetComponent<TutorialTarget>();
  if (!t) t = o.AddComponent<TutorialTarget>();
  if (std::find(t->actions.begin(), t->actions.end(), action) == t->actions.end())
    t->actions.push_back(action);
}

}  // namespace ui
