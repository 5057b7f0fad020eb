// What a renderer of a model or particle system keeps for the drawing order: its sorting layer
// and order and its material's render queue and float properties. Nothing draws headless; the
// values are what a device would sort by.
//
//   auto* r = obj->AddComponent<engine::Renderer>();
//   r->material = std::make_shared<engine::Material>();
//   r->material->renderQueue = 3001;   // just in front of a queue-3000 panel
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct Material {
  std::string name;
  int renderQueue = 3000;
  std::map<std::string, float> floats;
  // Colour (r, g, b, a from 0 to 1) and texture-name properties, by property name.
  std::map<std::string, std::array<float, 4>> colors;
  std::map<std::string, std::string> textures;
};

class Renderer : public Clonable<Renderer> {
 public:
  Renderer() = default;
  // A copy shares the material, as a copied renderer shares its material asset.
  Renderer(const Renderer&) = default;

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  std::shared_ptr<Material> material;  // null when it has none
};

// A particle system: its renderer sits on the same object; the list of particles is data.
class ParticleSystem : public Clonable<ParticleSystem> {
 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem&) = default;

  float duration = 1;              // seconds of the main module
  float startDelayMultiplier = 0;  // seconds before it starts emitting
  bool loop = false;
  std::vector<std::string> particles;  // what it emits, by name
};

}  // namespace engine
