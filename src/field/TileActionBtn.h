// The action ring of a tapped tile: one ring, moved from tile to tile, that names what stands
// there and offers what can be done with it. A resource field offers the gather button, which
// sends a gather march with the automatic troop pick through the march pre-checks; every cell
// offers the bookmark button, which opens the add-bookmark popup for it.
//
//   auto* ring = field::TileActionBtn::Get();          // made on first use
//   ring->InitInfo(rules::GameUtils::GetFieldData(cell), tile);
//   field::TileActionBtn::Close();                      // the back key or the next tap
//
// Hazards: main thread only; the ring follows the tile it was opened on until it closes.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "rules/field/FieldCoordinates.h"

namespace field {

class Tile;

class TileActionBtn : public engine::Clonable<TileActionBtn> {
 public:
  // The one ring, hung under `tile` (made on first use); null without a tile.
  static TileActionBtn* Get(Tile* tile);
  static bool Shown();
  static void Close();
  // Closes the ring when it stands on that tile (the tile moves to another cell).
  static void CloseOn(const engine::Object& tile);

  std::vector<int32_t> coordinate{-1, -1};
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  uint8_t level = 0;

  void InitInfo(const rules::FieldData& data, Tile* tile);
  // Gather: the strongest troop the march can carry, through the gathering checks.
  void OnClickGather();
  // Bookmark: the add popup for the ring's cell.
  void OnClickBookMark();
  // My town: relocation with the targeted relocation item.
  void OnClickTownMove();
  static bool IsMyTown(const std::vector<int32_t>& cell);

 private:
  void SetButton(const char* name, int textKey, bool shown, void (TileActionBtn::*handler)());
  void SetButton(const char* name, const char* sheet, int textKey, bool shown,
                 void (TileActionBtn::*handler)());
};

}  // namespace field
