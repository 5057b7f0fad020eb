// One cell of the world map's recycled tile pool: the ground and overlay pictures of its cell,
// grey outside the continent, the burning limit line along the continent's edge, at most one
// field object or mountain, the alliance territory border pieces, and the tap on the cell.
//
//   tile->InitInfo({500, 500});     // lay it on a cell: terrain, limit line, object, territory
//   tile->SetTileObject();          // rebuild the object from the stored viewport reply
//   tile->OnTileClick();            // the popup or action ring of what stands there
//
// An unchanged viewport record changes nothing: the object shown is kept, so a refresh with
// an identical reply leaves every instance in place.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/WeakHandle.h"
#include "field/Territory.h"
#include "rules/field/FieldCoordinates.h"
#include "widgets/UICamera.h"

namespace widgets {
class UISprite;
}

namespace field {

class FieldObject;

class Tile : public engine::Clonable<Tile> {
 public:
  static inline bool checkSignalFromFindFieldObject = false;

  std::vector<int32_t> coordinate{0, 0};
  uint8_t tileNum = 0;
  uint8_t numberAlphaTile = 0;
  float timeAttackAndMove = 7.0f;
  engine::WeakHandle<engine::Object> fieldObj;
  // The record now shown (at most one kind is set); its class is the kind.
  rules::FieldData shownData;
  // Keeps the reply that shownData points into alive after a newer reply replaces it.
  std::shared_ptr<const void> shownReply;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  engine::WeakHandle<engine::Object> limitLineXEffect, limitLineYEffect;
  engine::WeakHandle<engine::Object> allianceBookmarkObject;
  int32_t allianceBookmarkMark = -1;  // the mark image shown, -1 for none
  std::vector<engine::WeakHandle<engine::Object>> allianceTerritoryTileList;
  // The piece types of allianceTerritoryTileList, in the same order (the dump names them).
  std::vector<AllianceTerritoryTileType> allianceTerritoryTypes;

  void InitInfo(const std::vector<int32_t>& _Coordinate);
  void SetTileImage(const std::vector<int32_t>& _Coordinate);
  void InitSpriteColor();
  void InitLocalPos();
  void SetLimitLine();
  static std::string GetSpriteName(int index) { return "t_" + std::to_string(index); }

  std::string GetFieldMountainObjPath(int alphaIndex) const;
  bool CheckExistMountainObj() const;
  bool SetMountainObj();

  void SetTileObject();
  // The delayed second half of a treasure box: shown once the monster's death has played.
  void CreateTreasureBox();
  void Clear();
  void ClearFieldObj();
  void SetFieldObj(engine::Object* obj) {
    fieldObj = obj ? obj->Weak() : engine::WeakHandle<engine::Object>{};
  }
  engine::Object* GetMonsterObj();
  void SetMonsterObj(engine::Object* monster);
  // A march fights the monster on this tile now.
  bool CheckBattleMonster() const;
  // Destroys every child but the overlay (the tutorial's simulated field replaces them).
  void ClearUnderTileObject();

  // My town's landing after a forced relocation, once, on its new cell.
  void IsSetMyTownDropEffectObj();
  void SetAllianceBookmarkObj();
  void ClearAllianceBookmark();
  // A fighting march took the monster's object from this tile.
  bool CheckMonsterAttacked() const;
  void SetTileClickSound(nDataTables::FieldObjType kind, const std::vector<int32_t>& c);

  void SetAllianceTerritory();
  void ClearAllianceTerritory();
  // One border piece for this cell; none where another alliance's older territory owns it.
  void CreateTerritoryTile(TerritoryRotation rotation, bool dotted, bool enemy, bool blocked,
                           nDataTables::FieldObjType kind, int size);

  void OnTileClick();

 private:
  FieldObject* View() const;
  void AddChildFieldObject(const rules::FieldData& data);
  widgets::UISprite* Sprite();
  widgets::UISprite* AlphaSprite();
  bool OnTileClick_Ruin(bool observing);

 public:
  void OpenActionRing();
  // Slides the map so the whole ring stands on screen.
  void MoveForActionButton(engine::Object& ring);
};

// The overlay sprite of a tile: value 70 shows none.
class AlphaTile : public engine::Clonable<AlphaTile> {
 public:
  void Init(uint8_t index);
};

// The stand-in action ring on the last tapped tile (shown, closed by the back key).
bool ActionRingShown();
void CloseActionRing();
// Closes the tile and march action buttons when one is shown (through the field HUD, or the
// ring itself without a HUD); false when none was.
bool CloseActionButtons();

// The ground collider's marker on a tile; its touches drive the field camera and the drag.
class FieldButton : public engine::Clonable<FieldButton>, public widgets::UIEventHandler {
 public:
  void OnPress(bool pressed) override;
  void OnDrag(engine::Vec2 delta) override;
};

}  // namespace field
