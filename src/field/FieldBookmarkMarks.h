// The alliance's marks on the continent map: a folding panel that lists them and one mark icon
// per mark on the map's mark layer. The continent map adds this component to its popup object
// and sets the two hooks; the panel redraws on start and whenever a mark is added or removed.
//
//   auto* marks = popupObj.AddComponent<field::AllianceBookmarkModifyInContinentMap>();
//   marks->setMarkIcon = [](engine::Object& icon, const pc::AllianceBookmark& m) { ... };
//   marks->moveMapToCoordinate = [map](const std::vector<int32_t>& c) { map->MoveToCoordinate(c);
//   };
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
#include "widgets/UICamera.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct AllianceBookmark;
struct RspGetContinentMinimap_data;
}  // namespace packet_client2continent

namespace field {

// One mark of the panel: its message; a tap shows the mark on the continent map.
class AllianceBookmarkModifyList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> msgLabel{this, "Msg"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  // Members allowed to remove marks may remove one from the map's list.
  widgets::Part<widgets::UIButton> delAllianceBookmark{this, "DeleteButton"};
  // The mark was set by the leader.
  widgets::Part<engine::Object> leaderCheck{this, "Leader"};
  std::shared_ptr<const packet_client2continent::AllianceBookmark> allianceBookmark;
  std::function<void(const std::vector<int32_t>&)> moveMapToCoordinate;

  void SetList();
  void OnDelAllianceBookmark();

 protected:
  void Awake() override;
};

class AllianceBookmarkModifyInContinentMap : public widgets::View {
 public:
  widgets::Part<engine::Object> group_AllianceBookmark{this, "Map/AllianceBookmark"};
  widgets::Part<widgets::BoxCollider> mapCollider{this, "Map"};
  widgets::Part<engine::Object> allianceBookmarkModify{this, "AllianceBookmarkModify"};
  widgets::Part<widgets::UISprite> arrowSprite{this, "AllianceBookmarkModify/Arrow"};
  widgets::Part<widgets::UILabel> titleLabel{this, "AllianceBookmarkModify/Title"};
  widgets::Part<widgets::UITable> table{this, "AllianceBookmarkModify/Table"};

  std::shared_ptr<packet_client2continent::RspGetContinentMinimap_data> continentMinimapInfo;

  // Set by the continent map: fills a mark icon (its own icon class) and moves its camera.
  std::function<void(engine::Object& icon, const packet_client2continent::AllianceBookmark&)>
      setMarkIcon;
  std::function<void(const std::vector<int32_t>&)> moveMapToCoordinate;

  void Init();
  void SetAllianceMarkModify();
  void SetAllianceBookmarkIcon();
  engine::Vec3 CoordinateToPosition(const std::vector<int32_t>& _coordinate);
  // The panel's fold tween ended at `factor` (1: unfolded).
  void OnFinishTween(float factor);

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
