// The action ring of a tapped tile: one ring, moved from tile to tile, that names what stands
// there and offers what can be done with it. Its buttons are the field action-button sheet's
// rows for the situation (TileActionButtons.h): one special button apart ("SpecialBtn") and up
// to seven on the arc ("Btn0" … "Btn6"). A click runs the handler of the button's type a frame
// later, by the type's name; types whose handlers come with the troop selection or with the
// field's information screens go to the hooks below, and a type without any handler only logs.
// While another continent is observed the ring offers only the move to another continent.
// Every cell offers the bookmark button, which opens the add-bookmark popup for it.
// Every frame the shown ring counts a gathered field down ("lbResourceValue"), closes when the
// field, town or camp at its cell is no longer the one it opened on, when a gathering it showed
// has ended or a march has arrived at the cell, and rebuilds itself when a ring opened on an
// empty cell sees an object arrive there.
//
//   auto* ring = field::TileActionBtn::Get();          // made on first use
//   ring->InitInfo(rules::GameUtils::GetFieldData(cell), tile);
//   field::TileActionBtn::Close();                      // the back key or the next tap
//
// Hazards: main thread only; the ring follows the tile it was opened on until it closes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "rules/field/FieldCoordinates.h"
#include "tables/enums/WorldEnums.h"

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

  using ActionHandler =
      std::function<bool(TileActionBtn& ring, nDataTables::FieldActionButtonType type)>;
  // The troop and march buttons (scout, attack, rally, support, station, …); true when handled.
  static ActionHandler troopActions;
  // The information, alliance and palace buttons; true when handled.
  static ActionHandler infoActions;

  std::vector<int32_t> coordinate{-1, -1};
  rules::FieldData fieldData;
  // The handler names of the shown slots, arc first, then the special button (empty if none).
  std::vector<std::string> shownHandlers;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  uint8_t level = 0;

  void InitInfo(const rules::FieldData& data, Tile* tile);
  void Update() override;
  // The button's handler, as a click runs it after its frame ("On" + the type's member name).
  void RunAction(nDataTables::FieldActionButtonType type);
  void OnFABT_Gather() { OnClickGather(); }
  void OnFABT_TownMove() { OnClickTownMove(); }
  // Observing another continent: the checks for leaving it, then the continent list.
  void MoveOutContinent_CB();
  // Gather: the troop selection for the field, through the troop handlers.
  void OnClickGather();
  // Bookmark: the add popup for the ring's cell.
  void OnClickBookMark();
  // My town: relocation with the targeted relocation item.
  void OnClickTownMove();
  static bool IsMyTown(const std::vector<int32_t>& cell);

 private:
  // What the ring opened on, copied: the viewport's records are replaced by every reply.
  struct Opened {
    bool farm = false, town = false, camp = false;
    std::string occupier, townUUID;
    int64_t gatherStart = 0, gatherEnd = 0, amount = 0;
    float weightPerSec = 0;
  };
  Opened opened_;
  void Remember(const rules::FieldData& data);
  void UpdateDecreaseResources(int64_t now);
  bool ObjectChanged(int64_t now) const;
  bool MarchArrived(int64_t now) const;
  // Fills the arc and the special button; returns the arc count.
  int GetBtnCount();
  void Clear();
  void SetSlot(const std::string& name, const std::string& icon, const std::string& label,
               std::function<void()> click, int count, int slot);
  void SetButton(const char* name, int textKey, bool shown, void (TileActionBtn::*handler)());
};

}  // namespace field
