// What a tutorial scene may point at: a view template marks a control with the actions that
// point at it ("TutorialTarget": {"actions": ["TSAT_Cursor_Train"]}), and the action ring
// lists its buttons itself. The special-action placement asks a view for the first target of
// an action.
//
//   engine::Object* at = tutorial::FindTutorialTarget(hudObject, TSAT_Cursor_FieldIcon);
//
// Main thread only; inactive controls are never targets.
#pragma once

#include "tables/enums/ShopEventEnums.h"
#include "ui/TutorialTargetMark.h"

namespace engine {
class Object;
}

namespace tutorial {

using ui::TutorialTarget;

// The first active object under `view` (itself included) that is a target of the action.
engine::Object* FindTutorialTarget(engine::Object& view,
                                   nDataTables::TutorialSpecialAtionType action);
// Reads the object's own name as an action ("TSAT_Cursor_Train") and adds it to the target's
// list; false, and nothing added, for a name that is no action. A template asks for it with
// "TutorialTarget": {"fromName": true}.
bool SetTutorialTargetType(TutorialTarget& target);
// The template kind "TutorialTarget" (once; the tutorial registers it at start-up).
void RegisterTutorialTargetKind();

}  // namespace tutorial
