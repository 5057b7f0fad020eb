// What core needs of localization (QorLocal): texts by sheet and key, and the texts of a
// downloaded localization bundle.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class AssetBundle;
}

namespace core::services {

class Localization {
 public:
  virtual ~Localization() = default;
  // The text of that sheet and numeric key in the current language.
  virtual std::string Get(std::string_view sheet, int key) = 0;
  // Replaces every sheet the bundle carries with the bundle's rows.
  virtual void SetAssetLocalizeFile(const std::shared_ptr<engine::AssetBundle>& bundle) = 0;
};

}  // namespace core::services
