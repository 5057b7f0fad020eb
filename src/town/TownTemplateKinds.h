// The town's component kinds for view templates, so that the town view, its figures and their
// walking paths come from template data ("UI/MyTown/MyTown", "Town_Unit/...").
//
//   town::RegisterTownTemplateKinds();   // once, before a town template is built
//
//   { "type": "WaypointFollower", "MoveSpeed": 40, "GroupRepeatType": "Circle",
//     "groups": [ { "repeatType": "PingPong", "repeatCount": 1000,
//                   "waypoints": [ { "path": "Path/P0" }, { "path": "Path/P1", "wait": 1 } ] } ] }
//
// Kinds: Camera, Animation, DestroyTimer, WaypointFollower, UnitAnimation, TownNPCObject, ThiefInfo, ResourceForest,
// CoachMoving, UIDraggableTownCamera, UIDragTownCamera (settings: docs/view-templates.md).
// Paths name objects from the template's root; a bad value is skipped with a warning.
#pragma once

namespace town {

void RegisterTownTemplateKinds();

}  // namespace town
