/*
 * Teaches the view templates to build two component types from JSON settings. Each registered
 * function adds the component first, then overwrites its fields through Text or Flag, passing the
 * field's present value as the fallback, so the defaults live in the component classes alone.
 */
#include "text/TextComponents.h"

#include <nlohmann/json.hpp>

#include "engine/Object.h"
#include "text/ArabicModifier.h"
#include "text/QorLocalize.h"
#include "widgets/ViewTemplate.h"

namespace text {

namespace {

using nlohmann::json;

// Whole numbers are taken as text, so a key written as 5 becomes "5". A missing name falls back
// silently; a wrong type, such as 5.5 or null, also warns.
std::string Text(const json& j, const char* name, const std::string& fallback,
                 widgets::TemplateContext& ctx) {
  const auto it = j.find(name);
  if (it == j.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
  ctx.Warn(std::string("bad value of ") + name);
  return fallback;
}

bool Flag(const json& j, const char* name, bool fallback, widgets::TemplateContext& ctx) {
  const auto it = j.find(name);
  if (it == j.end()) return fallback;
  if (it->is_boolean()) return it->get<bool>();
  ctx.Warn(std::string("bad value of ") + name);
  return fallback;
}

}  // namespace

void RegisterTextComponents() {
  widgets::ViewTemplates::RegisterComponentType(
      "QorLocalize", typeid(QorLocalize),
      [](engine::Object& o, const json& j, widgets::TemplateContext& ctx) -> engine::Component* {
        auto* c = o.AddComponent<QorLocalize>();
        // Settings that are not an object leave the component in place with its defaults.
        if (!j.is_object()) return c;
        c->LocalFileName = Text(j, "LocalFileName", c->LocalFileName, ctx);
        c->key = Text(j, "key", c->key, ctx);
        c->fixEnabled = Flag(j, "fixEnabled", c->fixEnabled, ctx);
        return c;
      });
  widgets::ViewTemplates::RegisterComponentType(
      "ArabicModifier", typeid(ArabicModifier),
      [](engine::Object& o, const json& j, widgets::TemplateContext& ctx) -> engine::Component* {
        auto* c = o.AddComponent<ArabicModifier>();
        if (!j.is_object()) return c;
        c->debug = Flag(j, "debug", c->debug, ctx);
        c->isChatting = Flag(j, "isChatting", c->isChatting, ctx);
        return c;
      });
}

}  // namespace text
