// The shipped asset folder (ShippedFolder.h) as the process's built-in resources and view
// templates, for benchmarks that build screens from their real templates and sheets. The caller
// keeps the returned folder alive while its screens live.
#pragma once

#include <memory>

#include "ShippedFolder.h"
#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "widgets/ViewTemplate.h"

namespace bench {

inline std::unique_ptr<engine::Resources> UseShippedResources() {
  auto resources = std::make_unique<engine::Resources>(ShippedAssetFolder());
  core::Resmanager::SetBuiltInResources(resources.get());
  widgets::ViewTemplates::ClearCache();
  widgets::ViewTemplates::UseResources(*resources);
  return resources;
}

}  // namespace bench
