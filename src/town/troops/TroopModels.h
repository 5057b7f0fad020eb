// The model a troop or weapon screen shows: a view template loaded through the resource manager
// and put under the screen's model anchor.
//
//   town::ShowModel(*ModelAnchor, "Town_DefenseWeapon/" + row.DefenseWeaponImage_File);
#pragma once

#include <string>

namespace engine {
class Object;
}

namespace town {

// Empties the anchor and puts the template at path under it, on the anchor's layer. A missing
// template leaves a bare object of the model's name, so the screen's parts are the same with or
// without the art.
engine::Object* ShowModel(engine::Object& anchor, const std::string& path);

}  // namespace town
