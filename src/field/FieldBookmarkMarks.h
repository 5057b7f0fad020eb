// The alliance's marks on the continent map: a folding panel that lists them and one mark icon
// per mark on the map's mark layer. The continent map adds this component to its popup object
// and sets its icon hook; the app sets the row hook. The panel redraws on start and whenever a
// mark is added or removed.
//
//   auto* marks = popupObj.AddComponent<field::AllianceBookmarkModifyInContinentMap>();
//   marks->setMarkIcon = [](engine::Object& icon, const pc::AllianceBookmark& m) { ... };
//
// Hazards: main thread only; nothing is drawn while another continent is observed.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Math.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct AllianceBookmark;
struct RspGetContinentMinimap_data;
}  // namespace packet_client2continent

namespace field {

class AllianceBookmarkModifyInContinentMap : public widgets::View {
 public:
  widgets::Part<engine::Object> group_AllianceBookmark{this, "Map/AllianceBookmark"};
  widgets::Part<widgets::BoxCollider> mapCollider{this, "Map"};
  widgets::Part<engine::Object> allianceBookmarkModify{this, "AllianceBookmarkModify"};
  widgets::Part<widgets::UISprite> arrowSprite{this, "AllianceBookmarkModify/Arrow"};
  widgets::Part<widgets::UIButton> arrowButton{this, "AllianceBookmarkModify/Arrow"};
  widgets::Part<widgets::TweenScale> foldTween{this, "AllianceBookmarkModify/Table"};
  widgets::Part<widgets::UILabel> titleLabel{this, "AllianceBookmarkModify/Title"};
  widgets::Part<widgets::UITable> table{this, "AllianceBookmarkModify/Table"};

  std::shared_ptr<packet_client2continent::RspGetContinentMinimap_data> continentMinimapInfo;

  // Set by the continent map: fills a mark icon (its own icon class).
  std::function<void(engine::Object& icon, const packet_client2continent::AllianceBookmark&)>
      setMarkIcon;
  // Set by the app: makes one row of the panel, the alliance's own mark row (its move button
  // moves the open continent map).
  static inline std::function<void(engine::Object& row,
                                   const packet_client2continent::AllianceBookmark&)>
      fillMarkRow;

  void Init();
  void SetAllianceMarkModify();
  void SetAllianceBookmarkIcon();
  engine::Vec3 CoordinateToPosition(const std::vector<int32_t>& _coordinate);
  // The panel's fold tween ended at `factor` (1: unfolded).
  void OnFinishTween(float factor);
  // The arrow folds the mark rows away, or back.
  void OnClickArrow();

 protected:
  void Start() override;
};

// Redraws the marks when the server adds or removes one.
class AllianceBookmarkMarksObserver : public core::GameNotification {
 public:
  void OnAddAllianceBookmark(const std::vector<int32_t>& _Coordinate) override;
  void OnRemoveAllianceBookmark(const std::vector<int32_t>& _Coordinate) override;
};

}  // namespace field
