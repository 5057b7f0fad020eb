/*
 * Swaps whatever stands under an anchor for the model a path names, and hands back an object even
 * when no template could be built.
 */
#include "town/troops/TroopModels.h"

#include <vector>

#include "core/Resmanager.h"
#include "engine/AssetBundle.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "widgets/ViewTemplate.h"

namespace town {

engine::Object* ShowModel(engine::Object& anchor, const std::string& path) {
  engine::Engine& e = anchor.GetEngine();
  const std::vector<engine::Object*> old = anchor.Children();
  for (engine::Object* child : old) e.Destroy(child);
  engine::Object* model = nullptr;
  if (const auto asset = core::Resmanager::Load(path, "json")) {
    model = widgets::ViewTemplates::InstantiateText(e, asset->Text(), &anchor, path);
  }
  // The name is what follows the last slash: "a/b" gives "b". Without a slash, npos + 1 wraps to 0
  // and the whole path is used.
  if (!model) model = e.CreateObject(path.substr(path.find_last_of('/') + 1), &anchor);
  model->SetLayer(anchor.Layer());
  return model;
}

}  // namespace town
