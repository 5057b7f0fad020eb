// The flat alliance emblem: sprite slots, one per part of the symbol (shape and colour of the
// cloth, its part, edge and pattern) and a host for the symbol effect. Screens make one through
// rules::GameUtils::CreateAllianceSymbolIcon, which replaces the parent's children with it.
//
//   auto* icon = static_cast<alliance::AllianceSymbolIcon*>(
//       rules::GameUtils::CreateAllianceSymbolIcon(symbolPos, &record.Symbol.value()));
//   icon->SetInfo_Mine();   // follow my alliance from now on (redraws on OnModifiedAllianceInfo)
//
// The icon sizes itself once to its parent widget (every inner width scaled by the same ratio)
// and draws its widgets from the parent's depth upward. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "protocol/AllianceRecords.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Object;
}
namespace widgets {
class UISprite;
class UIWidget;
}  // namespace widgets

namespace alliance {

class AllianceSymbolIcon : public core::GameNotification {
 public:
  static constexpr const char* kTemplate = "UI/Alliance/Manage/AllianceSymbolIcon";

  struct SymbolInfo {
    engine::WeakHandle<widgets::UISprite> sprite;
    nDataTables::AllianceSymbolOptionType optionType =
        nDataTables::AllianceSymbolOptionType::ASOT_None;
    engine::WeakHandle<engine::Object> effectPos;
  };

  std::vector<SymbolInfo> SymbolInfoList;
  engine::WeakHandle<widgets::UIWidget> thisWidget;
  float effectSize = 1.0f;
  std::vector<packet_client2continent::AllianceSymbolOptionData> optionList;
  std::vector<engine::WeakHandle<widgets::UIWidget>> widgetList;
  engine::WeakHandle<widgets::UIWidget> parentWidget;
  bool mine = false;
  bool init = false;
  float ratio = 1.0f;
  int baseDepth = 10;

  void SetInfo(const std::vector<packet_client2continent::AllianceSymbolOptionData>& options);
  void SetInfo_Mine();
  void SetInit();
  void SetSize();
  void SetDepth();
  void Clear();
  void SetIcon();

  void OnModifiedAllianceInfo() override;

  // Makes the icon under `parent` (its children replaced): the template, or the same slots
  // made bare when the template is missing.
  static AllianceSymbolIcon* Create(engine::Object& parent);
  // Replaces the host's children with the value's effect; a depth of 0 or more goes to every
  // particle widget of it.
  static void CreateEffect(engine::Object& host, nDataTables::AllianceSymbolValueType value,
                           int32_t depth);

 protected:
  void Awake() override;

 private:
  void BindSlots();
};

// The template kinds of the alliance screens (before any of their templates is instantiated).
void RegisterAllianceTemplateKinds();

}  // namespace alliance
