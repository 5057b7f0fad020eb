// The action ring of a tapped tile: one ring, moved from tile to tile, that offers what can be
// done with what stands there. Its buttons are the field action-button sheet's rows for the
// situation (TileActionButtons.h), less those the live state rules out (TileActionPruning.h):
// the special button apart and up to seven on the arc (BaseTileActionBtn.h). Some objects
// need their detail from the server first (alliance objects, friendly ballistas and wonders,
// a town's stationed troops); until it arrives the ring stands open with no buttons. A click
// runs the handler of the button's type a frame later, by the type's name; types whose
// handlers come with the troop selection or with the field's information screens go to the
// hooks below, and a type without any handler only logs. While another continent is
// observed the ring offers only the move to another continent.
// Under the buttons the ring shows the cell as a map link ("commonCoordinateInfo"), or for
// a resource field its icon, cell and the amount left ("resourceCoordinateInfo"); a mark
// shows while the cell is in my bookmarks, and every cell offers the bookmark button.
// Every frame the shown ring counts a gathered field down, closes when the field, town or
// camp at its cell is no longer the one it opened on, when a gathering it showed has ended or
// a march has arrived at the cell; a ring opened on an empty cell rebuilds itself when a
// viewport reply brings an object there.
//
//   auto* ring = field::TileActionBtn::Get(tile);        // made on first use
//   ring->InitInfo(rules::GameUtils::GetFieldData(cell), tile);
//   field::TileActionBtn::Close();                      // the back key or the next tap
//
// Hazards: main thread only; the ring follows the tile it was opened on until it closes. A
// detail reply that comes after the ring closed or moved on is dropped.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Delegates.h"
#include "field/BaseTileActionBtn.h"
#include "field/TileActionPruning.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct RspGetAllianceSupportTroopCount_data;
}

namespace field {

class Tile;

class TileActionBtn : public engine::Clonable<TileActionBtn, BaseTileActionBtn>,
                      public TileActionRecords {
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
  // A town's stationed-troop counts; the callback gets every reply, refusals included.
  using SupportCountReply = std::function<void(
      const std::shared_ptr<packet_client2continent::RspGetAllianceSupportTroopCount_data>&)>;
  static std::function<void(const std::string& lordID, SupportCountReply)> supportTroopCount;

  std::vector<int32_t> coordinate{-1, -1};
  // The handler names of the shown slots, arc first, then the special button (empty if none).
  std::vector<std::string> shownHandlers;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  uint8_t level = 0;

  void InitInfo(const rules::FieldData& data, Tile* tile) override;
  int GetBtnCount() override;
  void Clear() override;
  void OnClickBackButton() override;
  void Update() override;
  void OnFieldViewport() override;
  void OnUpdateBookMarkInfo() override;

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
  // Town move: the placement object on the ring's cell, through the troop handlers.
  void OnClickTownMove();
  static bool IsMyTown(const std::vector<int32_t>& cell);

  void SetLocalPosition();
  void SetBookMarkSprite();
  void BookMarkObjSetActive(bool on);
  void SetShortFieldData(const rules::FieldData& data, nDataTables::FieldObjType type);
  // Asks for the object's detail when it needs one; `then` runs once it is in (at once when
  // none is needed), only for this opening and while the ring is open.
  void CheckNeedDetailInfo(nDataTables::FieldObjType type, const std::vector<int32_t>& cell,
                           const rules::FieldData& data, std::function<void()> then);
  void InitCoordinateInfo();
  void SetCoordinate();
  void InitTileSize();
  void UpdateDecreaseResources();
  void UpdateBlindFarm();
  void UpdateBlindTown();
  void UpdateBlindCamp();
  void UpdateMarchArrived();

 private:
  // Counts the openings: a reply of an earlier one finds a newer number and is dropped.
  uint64_t opening_ = 0;
  // The server tick the ring opened at: only a march arriving after it changes what it offers.
  int64_t openedTick_ = 0;
  void ShowButtons(const rules::FieldData& data, Tile* tile);
  // The refresh's closing, said once in the log.
  void CloseFor(const char* why);
  void SetButton(const char* name, int textKey, bool shown, void (TileActionBtn::*handler)());
  // Stores a detail reply and goes on, or drops it when the ring has moved on.
  std::function<void()> Later(std::function<void()> store, std::function<void()> then);
  core::voidDelegate Failed();
};

}  // namespace field
