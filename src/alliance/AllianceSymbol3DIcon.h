// The alliance flag as a model: each part of the symbol colours or textures the material its
// category names (the renderers' object names without the digits 1 to 5), parts drawing in list
// order. A town flag shows its no-alliance decoration while the lord has no alliance and never
// an effect; a flag in a screen shows the symbol's effect. Both follow my alliance's symbol on
// OnModifiedAllianceInfo and OnChangeAllianceSymbol.
//
//   auto* flag = model->AddComponent<alliance::AllianceSymbol3DIcon>();
//   flag->iconType = alliance::AllianceSymbol3DIcon::Symbol3DIconType::UI;
//   flag->SetLink();            // once, on the model
//   flag->SetInfo(symbol);      // a private copy
//
// Materials and textures load from "Building_Atlas_Common/Common_RecommendAllianceFlag/".
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "protocol/AllianceRecords.h"

namespace engine {
class Asset;
class Object;
class Renderer;
struct Material;
}  // namespace engine

namespace alliance {

class AllianceSymbol3DIcon : public core::GameNotification {
 public:
  static constexpr const char* kFolder = "Building_Atlas_Common/Common_RecommendAllianceFlag/";

  enum class Symbol3DIconType { Town = 0, UI = 1 };
  struct RendererInfo {
    engine::WeakHandle<engine::Renderer> renderer;
    std::string materialName;
  };

  Symbol3DIconType iconType = Symbol3DIconType::Town;
  std::vector<RendererInfo> rendererList;
  engine::WeakHandle<engine::Object> effectPos;
  std::string textureName = "_Main_texture";
  std::string colorName = "_Color";
  std::vector<packet_client2continent::AllianceSymbolOptionData> optionList;

  void SetInfo(const std::vector<packet_client2continent::AllianceSymbolOptionData>& options);
  void SetInfo_Recommend();
  void Set();
  void SetLink();
  static std::shared_ptr<engine::Asset> LoadTexture(const std::string& name);
  static std::shared_ptr<engine::Material> LoadMaterial(const std::string& name);
  // The renderer's object name without the digits 1 to 5.
  static std::string MaterialNameOf(const std::string& objectName);

  void OnModifiedAllianceInfo() override;
  void OnChangeAllianceSymbol() override;

 protected:
  void Update() override;

 private:
  void ShowMine();
};

}  // namespace alliance
