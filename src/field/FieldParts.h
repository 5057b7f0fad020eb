// The parts of a field object a script reaches by path: found, or made when missing, and held
// where a frame writes them.
#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/WeakHandle.h"

namespace field {

// A child of a field object by path, made segment by segment when missing.
engine::Object* FieldChild(engine::Object& root, const std::string& name);
// A child part of a field object: found by path, else made with the widget kind.
template <class T>
T* FieldPart(engine::Object& root, const std::string& name) {
  engine::Object* o = FieldChild(root, name);
  auto* c = o->template GetComponent<T>();
  return c ? c : o->template AddComponent<T>();
}
// The same part, held once found: a frame that writes it walks no path and asks no type. A
// copy (the holder of a cloned component) starts empty and never writes the original's part.
template <class T>
class HeldFieldPart {
 public:
  HeldFieldPart() = default;
  HeldFieldPart(const HeldFieldPart&) {}
  HeldFieldPart& operator=(const HeldFieldPart&) {
    held_ = {};
    return *this;
  }
  T* On(engine::Object& root, const std::string& name) {
    if (T* t = held_.Get()) return t;
    T* t = FieldPart<T>(root, name);
    held_ = t->template WeakAs<T>();
    return t;
  }

 private:
  engine::WeakHandle<T> held_;
};

}  // namespace field
