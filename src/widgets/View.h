// Views: components that declare the parts they use once, as members, and bind them to the
// objects of their template; a part the template lacks (or every part, without a template)
// is synthesized, so every view runs headless.
//
//   class OKPopup : public widgets::View {
//    public:
//     widgets::Part<widgets::UILabel> title{this, "Title"};
//     widgets::Part<widgets::UIButton> okButton{this, "OkButton"};
//     widgets::Part<widgets::UILabel> okLabel{this, "OkButton/Label"};
//     widgets::Part<engine::Object> logo{this, "Logo"};        // a plain object
//   };
//   OKPopup* v = widgets::CreateView<OKPopup>(engine, "UI/Common/OKPopup", uiRoot, "OKPopup");
//   v->title->SetText("Notice");
//
// Paths are relative to the view's object ("A/B[1]/C" picks the second B). Binding happens
// when the view wakes, and lazily on first use; a synthesized part is an object created at
// the path with the part's component added. Copies of a view (Instantiate) bind afresh.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "widgets/ViewTemplate.h"

namespace engine {
class Engine;
}

namespace widgets {

class View;

// Object at a path below `from` ("[n]" picks the n-th of same-named children).
engine::Object* FindByPath(const engine::Object& from, std::string_view path);
// The same, creating missing objects on the way.
engine::Object* FindOrCreatePath(engine::Object& from, std::string_view path,
                                 bool* created = nullptr);

class PartBase {
 public:
  PartBase(View* owner, std::string path);
  PartBase(const PartBase& other);
  PartBase& operator=(const PartBase&) = delete;
  virtual ~PartBase() = default;

  const std::string& Path() const { return path_; }
  virtual std::type_index Type() const = 0;
  bool Synthesized() const { return synthesized_; }
  virtual void Bind() = 0;

 protected:
  View* Owner() const;
  std::string path_;
  std::ptrdiff_t offset_;
  bool synthesized_ = false;
};

template <class T>
class Part : public PartBase {
 public:
  Part(View* owner, std::string path) : PartBase(owner, std::move(path)) {}
  Part(const Part& other) : PartBase(other) {}

  T* Get() {
    if (!handle_) Bind();
    return handle_.Get();
  }
  T* operator->() { return Get(); }
  T& operator*() { return *Get(); }
  explicit operator bool() { return Get() != nullptr; }
  std::type_index Type() const override { return typeid(T); }
  void Bind() override;

 private:
  engine::WeakHandle<T> handle_;
};

class View : public engine::Component {
 public:
  // Binds every declared part (idempotent).
  void BindParts();
  const std::vector<PartBase*>& Parts() const { return parts_; }

 protected:
  View() = default;
  View(const View& other) : engine::Component(other) {}
  void Awake() override { BindParts(); }

 private:
  friend class PartBase;
  std::vector<PartBase*> parts_;
};

// Views that are copied by Instantiate derive from ClonableView<Derived>.
template <class Derived>
using ClonableView = engine::Clonable<Derived, View>;

template <class T>
void Part<T>::Bind() {
  View* v = Owner();
  if (!v || v->IsDestroyed()) return;
  engine::Object& root = v->GetObject();
  bool created = false;
  engine::Object* o = FindOrCreatePath(root, path_, &created);
  if (!o) return;
  if constexpr (std::is_same_v<T, engine::Object>) {
    handle_ = o->Weak();
    synthesized_ = synthesized_ || created;
  } else {
    T* c = o->GetComponent<T>();
    if (!c) {
      c = o->AddComponent<T>();
      created = true;
    }
    synthesized_ = synthesized_ || created;
    handle_ = c->template WeakAs<T>();
  }
}

// The view's template instantiated under parent when it exists (its T, added if the
// template lacks it), otherwise a new object named `name` with a T; parts bound.
template <class T>
T* CreateView(engine::Engine& engine, std::string_view templatePath, engine::Object* parent,
              std::string name) {
  engine::Object* o =
      templatePath.empty() ? nullptr : ViewTemplates::Instantiate(engine, templatePath, parent);
  if (!o) o = engine.CreateObject(std::move(name), parent);
  T* v = o->GetComponent<T>();
  if (!v) v = o->AddComponent<T>();
  v->BindParts();
  return v;
}

// An active copy of a hidden template object under parent, named `name`, with its T (added
// when the copy lacks one; a view gets its parts bound).
template <class T>
T* CopyTemplate(engine::Engine& engine, const engine::Object& original, engine::Object* parent,
                std::string name) {
  engine::Object* o = engine.Instantiate(original, parent);
  o->SetName(std::move(name));
  o->SetActive(true);
  T* c = o->GetComponent<T>();
  if (!c) c = o->AddComponent<T>();
  if constexpr (std::is_base_of_v<View, T>) c->BindParts();
  return c;
}

}  // namespace widgets
