// The icons of the continent map: one plain icon kind per instance (ContinentMapIcon), the raid
// monster with its area and countdown (ContinentMapIcon_Raid), and the world treasure of the
// world-treasure screen's own map (ContinentMapIcon_WorldTreasure). A tap on an icon closes the
// map and sends the field view to the icon's cell.
//
//   auto* icon = widgets::CreateView<field::ContinentMapIcon>(engine, "", group, "Icon(3,4)");
//   int widgets = icon->SetWorldTreasure({3, 4}, type, depth);   // depth raised by `depth`
//
// Every set-up raises the depth of the icon's widgets by an offset, so icons built later lie
// above the layers built before them. Hazards: main thread only; a raid icon whose event is
// over removes itself at the next tick of the raid routine.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameNotification.h"
#include "tables/enums/WorldEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct AllianceBookmark;
struct FieldPos;
struct WorldTreasureOwnerInfo;
}  // namespace packet_client2continent

namespace field {

// Adds `offset` to the depth of every widget on and under `object`; answers how many changed.
int RaiseWidgetDepths(engine::Object& object, int offset);

class ContinentMapIcon : public widgets::View {
 public:
  enum class MapIconType {
    ViewPort = 0,
    MyTown = 1,
    AllianceBuilding = 2,
    AllianceLeaderTown = 3,
    AllianceMemberTown = 4,
    AllianceBookmark = 5,
    Wonder = 6,
    WorldTreasure = 7,
  };

  widgets::Part<widgets::UIButton> ViewPortObj{this, "ViewPortObj"};
  widgets::Part<widgets::UIButton> MyTownObj{this, "MyTownObj"};
  widgets::Part<widgets::UIButton> AllianceBuildingObj{this, "AllianceBuildingObj"};
  widgets::Part<widgets::UIButton> AllianceLeaderTownObj{this, "AllianceLeaderTownObj"};
  widgets::Part<widgets::UIButton> AllianceMemberTownObj{this, "AllianceMemberTownObj"};
  widgets::Part<widgets::UIButton> WonderObj{this, "WonderObj"};
  widgets::Part<widgets::UIButton> WorldTreasureObj{this, "WorldTreasureObj"};
  widgets::Part<widgets::UIButton> AllianceBookmark{this, "AllianceBookmark"};
  widgets::Part<widgets::UISprite> AllianceTerritorySprite{this,
                                                           "AllianceBuildingObj/AllianceTerritory"};
  widgets::Part<widgets::UILabel> worldTreasureNameLabel{this, "WorldTreasureObj/Name"};
  std::vector<int32_t> curCoord;

  // ViewPort, MyTown, AllianceLeaderTown, AllianceMemberTown and Wonder; the other kinds have
  // their own set-ups and are refused here.
  void SetSprite(MapIconType _type, const std::vector<int32_t>& _coord, int _offsetDepth);
  void SetAllianceBuilding(const std::vector<int32_t>& _coord, float _tileSizeX, float _tileSizeY,
                           int _offsetDepth);
  int SetWorldTreasure(const std::vector<int32_t>& _coord,
                       nDataTables::WorldTreasureType _worldTreasureType, int _offsetDepth);
  void SetSpriteForAllianceBookmark(const packet_client2continent::AllianceBookmark& _mark);
  int SetDepth(engine::Object& object, int offset) { return RaiseWidgetDepths(object, offset); }
  void OnClickIcon();
  // The kind shown, or -1 before a set-up.
  int shownType = -1;

 protected:
  void Awake() override;

 private:
  engine::Object* KindObject(MapIconType type);
  void Show(MapIconType type);
};

class ContinentMapIcon_Raid : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> RaidObj{this, "RaidObj"};
  widgets::Part<widgets::UISprite> RaidAreaSprite{this, "RaidObj/Area"};
  widgets::Part<widgets::UISprite> RaidIconSprite{this, "RaidObj/Icon"};
  widgets::Part<widgets::UISprite> RaidTimeSprite{this, "RaidObj/TimeBG"};
  widgets::Part<widgets::UILabel> RaidTimeLabel{this, "RaidObj/TimeBG/Time"};
  std::vector<int32_t> curCoord;

  void SetSprite(const packet_client2continent::FieldPos& _raidInfo, float tile1SizeX,
                 float tile1SizeY, int _raidNum, int _offsetDepth);
  int SetDepth(engine::Object& object, int offset) { return RaiseWidgetDepths(object, offset); }
  // One tick of the continent map's raid routine.
  void OnUpdateContinentMapRaidTimer();
  void OnClickIcon();

 protected:
  void Awake() override;
};

// Registers the raid icon with the hub while it exists.
class ContinentMapRaidObserver : public core::GameNotification {
 public:
  void OnUpdateContinentMapRaidTimer() override;
};

class ContinentMapIcon_WorldTreasure : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UIButton> button{this, "Icon"};
  std::vector<int32_t> curCoord;

  void SetIcon(const packet_client2continent::WorldTreasureOwnerInfo& _info, int _offsetDepth);
  void OnClickIcon();

 protected:
  void Awake() override;
};

}  // namespace field
