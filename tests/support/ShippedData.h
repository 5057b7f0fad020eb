// The shipped sheets and localized texts for the life of the object, in one language: the
// table store and the texts read from resources/3_AssetBundle, as the running client reads them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/ApplicationData.h"
#include "core/Resmanager.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "engine/Resources.h"
#include "tables/DataTables.h"
#include "text/QorLocal.h"

namespace test {

// The source tree (CLIENT_SOURCE_DIR, set by CTest; else the working folder).
inline std::filesystem::path SourceDir() {
  const char* source = std::getenv("CLIENT_SOURCE_DIR");
  return std::filesystem::path(source ? source : ".");
}

class ShippedData {
 public:
  explicit ShippedData(const std::string& language = "SLT_US")
      : previous_(core::Resmanager::BuiltInResources()),
        previousText_(core::services::Get<core::services::Localization>()) {
    core::Resmanager::SetBuiltInResources(&shipped_);
    datatables::DataTables::instance().Reset();
    text::QorLocal::Reset();
    SetLanguage(language);
    text::QorLocal::InstallService();
  }
  ~ShippedData() {
    core::services::Set<core::services::Localization>(previousText_);
    text::QorLocal::Reset();
    core::ApplicationData::ResetToDefaults();
    datatables::DataTables::instance().Reset();
    core::Resmanager::SetBuiltInResources(previous_);
  }
  ShippedData(const ShippedData&) = delete;
  ShippedData& operator=(const ShippedData&) = delete;

  // The shipped bundle folder, for views and sheets read from it directly.
  const engine::Resources& resources() const { return shipped_; }

  static void SetLanguage(const std::string& name) {
    core::ApplicationData::SetGameLanguage(name);
    text::QorLocal::set_language(name);
  }

 private:
  engine::Resources shipped_{SourceDir() / "resources/3_AssetBundle"};
  const engine::Resources* previous_;
  core::services::Localization* previousText_;
};

}  // namespace test
