// The component of a type on the object at a path below `root`, both made when missing (the
// town's templates may leave out a label or a sprite that the view writes to).
#pragma once

#include <string_view>

#include "engine/Object.h"
#include "widgets/View.h"

namespace town {

template <class T>
T* EnsureComponentAt(engine::Object& root, std::string_view path) {
  engine::Object* o = path.empty() ? &root : widgets::FindOrCreatePath(root, path);
  T* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}

}  // namespace town
