// View templates: JSON descriptions of object trees (names, active flags, transforms,
// layers, components and their settings), loaded by path and instantiated as objects. The
// format is described in docs/view-templates.md.
//
//   widgets::ViewTemplates::UseResources(resources);            // or SetLoader(...)
//   engine::Object* popup = widgets::ViewTemplates::Instantiate(engine, "UI/Common/OKPopup",
//   uiRoot); widgets::AddChild(parent, "UI/Common/Row");                  // the same, parent first
//
// Component kinds are registered by name; the toolkit registers its own, the game adds its
// controllers (RegisterComponentType<OKPopup>("OKPopup")) and may read their settings with
// an applier. References between components name objects by path from the template's root.
//
// Safety: templates may come from downloaded bundles. A malformed file gives nullptr and a
// log line; unknown kinds and bad values are skipped with a warning; nesting is bounded.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class Object;
class Resources;
}  // namespace engine

namespace widgets {

// Passed to appliers: resolves object paths from the template's root once the whole tree
// exists (Later runs after every object was built, before anything is activated).
class TemplateContext {
 public:
  explicit TemplateContext(engine::Object* root) : root_(root) {}
  engine::Object* Root() const { return root_; }
  // "" is the root; "A/B" is below it; "$parent" never appears here (use GetObject()).
  engine::Object* Resolve(std::string_view path) const;
  void Later(std::function<void()> fn) { later_.push_back(std::move(fn)); }
  void RunLater();
  void Warn(std::string_view message) const;
  std::string sourcePath;

 private:
  engine::Object* root_;
  std::vector<std::function<void()>> later_;
};

using ComponentApplier =
    std::function<engine::Component*(engine::Object&, const nlohmann::json&, TemplateContext&)>;

class ViewTemplates {
 public:
  // Where template text comes from: path without extension to the JSON text.
  using Loader = std::function<std::optional<std::string>(std::string_view path)>;
  // What a loaded template was read from may change under the cache (a downloaded bundle taking
  // over a folder): a generation that moves drops every parsed template.
  using Generation = std::function<uint64_t()>;
  static void SetLoader(Loader loader, Generation generation = {});
  static bool HasLoader();
  static void UseResources(const engine::Resources& resources);
  static bool Exists(std::string_view path);
  // The template's root under parent (inactive while it is built), or nullptr.
  static engine::Object* Instantiate(engine::Engine& engine, std::string_view path,
                                     engine::Object* parent = nullptr);
  // The same, left hidden and never woken: for a template kept only to be copied, whose
  // components (a self-destroy timer, say) must not react to it being switched off.
  static engine::Object* InstantiateHidden(engine::Engine& engine, std::string_view path,
                                           engine::Object* parent = nullptr);
  // Builds from JSON text directly (tests, nested use).
  static engine::Object* InstantiateText(engine::Engine& engine, std::string_view jsonText,
                                         engine::Object* parent = nullptr,
                                         std::string_view sourcePath = "<text>");
  static void ClearCache();

  static void RegisterComponentType(std::string name, std::type_index type,
                                    ComponentApplier applier);
  template <class T>
  static void RegisterComponentType(std::string name) {
    RegisterComponentType(
        std::move(name), typeid(T),
        [](engine::Object& o, const nlohmann::json&, TemplateContext&) -> engine::Component* {
          return o.AddComponent<T>();
        });
  }
  // A kind whose settings `apply` reads onto each new component.
  template <class T>
  static void RegisterComponentType(std::string name,
                                    void (*apply)(T&, const nlohmann::json&, TemplateContext&)) {
    RegisterComponentType(
        std::move(name), typeid(T),
        [apply](auto& o, const nlohmann::json& j, TemplateContext& ctx) -> engine::Component* {
          T* c = o.template AddComponent<T>();
          apply(*c, j, ctx);
          return c;
        });
  }
  // The registered name of a component's kind ("" when not registered).
  static std::string_view NameOf(const engine::Component& c);
  static std::string_view NameOf(std::type_index type);
};

// The settings readers of the toolkit's own kinds, for the appliers of game kinds: a missing
// key or a value of the wrong type gives the default.
struct TemplateValues {
  static float Float(const nlohmann::json& j, const char* key, float def);
  static int Int(const nlohmann::json& j, const char* key, int def);
  static bool Bool(const nlohmann::json& j, const char* key, bool def);
  static std::string String(const nlohmann::json& j, const char* key, std::string def = {});
  // The texts of an array; entries of another type are left out.
  static std::vector<std::string> Strings(const nlohmann::json& j, const char* key);
  static engine::Vec3 Vector3(const nlohmann::json& j, const char* key, engine::Vec3 def);
  // A member name among `names` (in value order) as its position; else a warning and `def`.
  static int Named(const nlohmann::json& j, const char* key, int def,
                   std::span<const std::string_view> names, TemplateContext& ctx);
  // Calls `use` with the object at `path` once the whole tree exists (a warning when none).
  static void Later(TemplateContext& ctx, const std::string& path,
                    std::function<void(engine::Object&)> use);
};

// Instantiates a template under parent and gives it the parent's layer.
engine::Object* AddChild(engine::Object& parent, std::string_view templatePath);

// The quest navigation's marker on what it points at, shown; a bare "QuestEff" object when the
// template is missing, so the mark is still found by name.
engine::Object& AddQuestNaviEffect(engine::Object& parent);

}  // namespace widgets
