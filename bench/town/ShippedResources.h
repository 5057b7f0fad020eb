// The shipped asset folder (under CLIENT_SOURCE_DIR, else the working folder) as the process's
// built-in resources and view templates, for benchmarks that build the town from its real
// templates and sheets. The caller keeps the returned folder alive while the town lives.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "widgets/ViewTemplate.h"

namespace town::bench {

inline std::unique_ptr<engine::Resources> UseShippedResources() {
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  auto resources = std::make_unique<engine::Resources>(std::filesystem::path(root ? root : ".") /
                                                       "resources/3_AssetBundle");
  core::Resmanager::SetBuiltInResources(resources.get());
  widgets::ViewTemplates::ClearCache();
  widgets::ViewTemplates::UseResources(*resources);
  return resources;
}

}  // namespace town::bench
