// A model's renderer that wears a material asset, and the dump's word for it
// ("material=<name>"), so that a run shows which sail or flag a ship wears.
//
//   engine::Renderer* hull = town::ModelRenderer(*shipObj);
//   town::WearMaterial(hull, rules::GameUtils::GetWorldConquestShipMaterial(area));
#pragma once

#include <memory>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "widgets/ScreenDump.h"

namespace town {

class MaterialLook : public engine::Clonable<MaterialLook>, public widgets::DumpDetail {
 public:
  std::string DumpText() const override {
    const auto* r = GetObject().GetComponent<engine::Renderer>();
    return r && r->material && !r->material->name.empty() ? "material=" + r->material->name
                                                          : std::string();
  }
};

// The object's renderer, made with its dump word when it has none.
inline engine::Renderer* ModelRenderer(engine::Object& o) {
  auto* r = o.GetComponent<engine::Renderer>();
  if (!r) r = o.AddComponent<engine::Renderer>();
  if (!o.GetComponent<MaterialLook>()) o.AddComponent<MaterialLook>();
  return r;
}

// No asset leaves the renderer's own material.
inline void WearMaterial(engine::Renderer* r, const std::shared_ptr<engine::Asset>& material) {
  if (!r || !material) return;
  auto m = std::make_shared<engine::Material>();
  m->name = material->Name();
  r->material = std::move(m);
}

}  // namespace town
