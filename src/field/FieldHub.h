// What the world map asks of the hub's viewport family and of the field HUD, both of which
// land beside the map. The composition root installs the hub's side; until then a stand-in
// logs each request by name and closes the eye itself, so the map runs without the family.
//
//   field::FieldRequests::Get().ReqFieldViewport(centre);     // objects, then marches
//   field::FieldHud::hooks.SetCurPos = [](auto& c) { ... };   // the HUD's coordinate label
//
// Hazards: main thread only; Set returns the previous service so tests can restore it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace core {
struct BookMarkInfo;
}

namespace field {

using Coordinate = std::vector<int32_t>;

class FieldRequests {
 public:
  virtual ~FieldRequests() = default;
  // Objects and then marches around a cell.
  virtual void ReqFieldViewport(const Coordinate& coordinate) = 0;
  virtual void ReqObjectByFieldViewportBoth(const Coordinate& coordinate) = 0;
  virtual void ReqMarchListByViewportOfBoth(const Coordinate& coordinate) = 0;
  // The same with a completion step run when the reply has been applied. Until the hub has
  // them the step is dropped with the plain request.
  virtual void ReqObjectByFieldViewportBoth(const Coordinate& coordinate,
                                            std::function<void()> done) {
    (void)done;
    ReqObjectByFieldViewportBoth(coordinate);
  }
  virtual void ReqMarchListByViewportOfBoth(const Coordinate& coordinate,
                                            std::function<void()> done) {
    (void)done;
    ReqMarchListByViewportOfBoth(coordinate);
  }
  // A march list whose reply notifies OnMarchListByViewportOfBothForCreateMoveObj.
  virtual void ReqMarchListByViewportOfBothForCreateMoveObj(const Coordinate& coordinate,
                                                            nDataTables::FieldObjType kind,
                                                            nDataTables::StackableType stackable,
                                                            bool preview) {
    (void)kind, (void)stackable, (void)preview;
    ReqMarchListByViewportOfBoth(coordinate);
  }
  // Around the own town, with the completion hook of that name.
  virtual void ReqMarchListByViewportOfBothForInitField() = 0;
  virtual void ReqMarchListByViewportOfBothForLogin() = 0;
  // Relocation and placement (the town-move and alliance families); logged until they land.
  virtual void ReqMoveHomeTownXYByItem(const Coordinate& coordinate) {
    NotYet("ReqMoveHomeTownXYByItem");
    (void)coordinate;
  }
  virtual void ReqMoveHomeTownXYByGoldCoin(const Coordinate& coordinate) {
    NotYet("ReqMoveHomeTownXYByGoldCoin");
    (void)coordinate;
  }
  virtual void ReqMoveHomeTownAlliance() { NotYet("ReqMoveHomeTownAlliance"); }
  virtual void ReqPlaceAllianceFieldObj(nDataTables::FieldObjType kind,
                                        const Coordinate& coordinate) {
    NotYet("ReqPlaceAllianceFieldObj");
    (void)kind, (void)coordinate;
  }
  virtual void ReqPlaceAllianceFarm(nDataTables::FieldObjType kind,
                                    nDataTables::StackableType resource,
                                    const Coordinate& coordinate) {
    NotYet("ReqPlaceAllianceFarm");
    (void)kind, (void)resource, (void)coordinate;
  }
  // The whole bookmark list as the lord's option data; `done` runs after a saved reply only.
  virtual void ReqSaveBookMarkData(std::function<void()> done) {
    NotYet("ReqSaveBookMarkData");
    (void)done;
  }
  // Renames a stored bookmark after the object on its cell, moves it last and saves.
  virtual void RefreshBookMarkInfo(const core::BookMarkInfo& bookmark, const std::string& name,
                                   std::function<void()> done = {}) {
    NotYet("RefreshBookMarkInfo");
    (void)bookmark, (void)name, (void)done;
  }
  // The field search around a cell; its reply lands in FieldInfo and notifies OnSearchFO.
  virtual void ReqSearchFO(const Coordinate& startPos, nDataTables::FieldObjType kind,
                           int32_t level, const std::vector<Coordinate>& excludePos) {
    NotYet("ReqSearchFO");
    (void)startPos, (void)kind, (void)level, (void)excludePos;
  }
  // Observing another continent, shown at a cell (the continent families).
  virtual void ReqObserveOtherContinent(int32_t continentNumber, const Coordinate& coordinate) {
    NotYet("ReqObserveOtherContinent");
    (void)continentNumber, (void)coordinate;
  }
  // The palace tile's popup, with its details when a friend holds it; false while the hub's
  // palace family is not there (the tile then opens the plain popup).
  virtual bool OpenPopupForFieldPalace(const Coordinate& coordinate, const std::string& lordID) {
    (void)coordinate, (void)lordID;
    return false;
  }
  // Sends only while the eye is open, and closes it.
  virtual void ReqCloseEye() = 0;
  // The stored viewport march reply holds at least one single or rally march.
  virtual bool HasViewportMarches() const = 0;
  // Closes the second connection while another continent is observed.
  virtual void CloseSubConnection() = 0;

  static FieldRequests& Get();
  static FieldRequests* Set(FieldRequests* requests);

 protected:
  static void NotYet(const char* name);
};

// The field HUD's parts the map uses (the HUD fills them while it lives).
struct FieldHud {
  std::function<void(const Coordinate&)> SetCurPos;
  std::function<bool()> CheckActiveActionBtn;
  std::function<void()> ClearActionBtn;
  static inline FieldHud* current = nullptr;
  static FieldHud& hooks();
};

}  // namespace field
