/*
 * Forwards field and world requests to the routine hubs that carry them out, so callers need not
 * know which hub serves which request. The hub is looked up at the time of the call and no pointer
 * to it is kept here. Completion callbacks are moved on to the hub, which decides when they run.
 * Two methods differ: HasViewportMarches reads the cached march reply from core::GameData, and
 * CloseSubConnection goes to the network manager.
 */
#include "app/FieldRequestsHub.h"

#include <utility>

#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "net/NetworkManager.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "routine/march/HubFieldTownMove.h"
#include "routine/march/HubFieldViewport.h"
#include "routine/world/HubWorldBookmark.h"
#include "routine/world/HubWorldObserve.h"
#include "routine/world/HubWorldPalaceAdmin.h"

namespace app {

namespace {}  // namespace

void FieldRequestsHub::ReqFieldViewport(const field::Coordinate& coordinate) {
  routine::Hub<routine::HubFieldViewport>()->ReqFieldViewport(coordinate);
}

void FieldRequestsHub::ReqObjectByFieldViewportBoth(const field::Coordinate& coordinate) {
  routine::Hub<routine::HubFieldViewport>()->ReqObjectByFieldViewportBoth(coordinate);
}

// Passes nullptr as the callback because this form has nobody to notify. The object request above
// instead uses a hub overload that takes the coordinate alone.
void FieldRequestsHub::ReqMarchListByViewportOfBoth(const field::Coordinate& coordinate) {
  routine::Hub<routine::HubFieldViewport>()->ReqMarchListByViewportOfBoth(coordinate, nullptr);
}

// The callback is taken by value and moved, so it is handed over without a second copy; `done`
// must not be used after the call.
void FieldRequestsHub::ReqObjectByFieldViewportBoth(const field::Coordinate& coordinate,
                                                    std::function<void()> done) {
  routine::Hub<routine::HubFieldViewport>()->ReqObjectByFieldViewportBoth(coordinate,
                                                                          std::move(done));
}

void FieldRequestsHub::ReqMarchListByViewportOfBoth(const field::Coordinate& coordinate,
                                                    std::function<void()> done) {
  routine::Hub<routine::HubFieldViewport>()->ReqMarchListByViewportOfBoth(coordinate,
                                                                          std::move(done));
}

// Kind, stackable type and preview flag go through unchanged; no check is made here that they fit
// together.
void FieldRequestsHub::ReqMarchListByViewportOfBothForCreateMoveObj(
    const field::Coordinate& coordinate, nDataTables::FieldObjType kind,
    nDataTables::StackableType stackable, bool preview) {
  routine::Hub<routine::HubFieldViewport>()->ReqMarchListByViewportOfBothForCreateMoveObj(
      coordinate, kind, stackable, preview);
}

void FieldRequestsHub::ReqMarchListByViewportOfBothForInitField() {
  routine::Hub<routine::HubFieldViewport>()->ReqMarchListByViewportOfBothForInitField();
}

void FieldRequestsHub::ReqMarchListByViewportOfBothForLogin() {
  routine::Hub<routine::HubFieldViewport>()->ReqMarchListByViewportOfBothForLogin();
}

// The item, gold coin and alliance moves share one hub. The alliance form takes no coordinate, so
// the target is not chosen by this caller.
void FieldRequestsHub::ReqMoveHomeTownXYByItem(const field::Coordinate& coordinate) {
  routine::Hub<routine::HubFieldTownMove>()->ReqMoveHomeTownXYByItem(coordinate);
}

void FieldRequestsHub::ReqMoveHomeTownXYByGoldCoin(const field::Coordinate& coordinate) {
  routine::Hub<routine::HubFieldTownMove>()->ReqMoveHomeTownXYByGoldCoin(coordinate);
}

void FieldRequestsHub::ReqMoveHomeTownAlliance() {
  routine::Hub<routine::HubFieldTownMove>()->ReqMoveHomeTownAlliance();
}

void FieldRequestsHub::ReqPlaceAllianceFieldObj(nDataTables::FieldObjType kind,
                                                const field::Coordinate& coordinate) {
  routine::Hub<routine::HubAllianceTerritory>()->ReqPlaceAllianceFieldObj(kind, coordinate);
}

// The hub takes the coordinate before the resource, the reverse of this signature. Keep the swap
// when changing either side.
void FieldRequestsHub::ReqPlaceAllianceFarm(nDataTables::FieldObjType kind,
                                            nDataTables::StackableType resource,
                                            const field::Coordinate& coordinate) {
  routine::Hub<routine::HubAllianceTerritory>()->ReqPlaceAllianceFarm(kind, coordinate, resource);
}

// Returning from this call does not tell that the save is finished; work that depends on it
// belongs in `done`.
void FieldRequestsHub::ReqSaveBookMarkData(std::function<void()> done) {
  routine::Hub<routine::HubWorldBookmark>()->ReqSaveBookMarkData(std::move(done));
}

void FieldRequestsHub::RefreshBookMarkInfo(const core::BookMarkInfo& bookmark,
                                           const std::string& name, std::function<void()> done) {
  routine::Hub<routine::HubWorldBookmark>()->RefreshBookMarkInfo(bookmark, name, std::move(done));
}

// An empty excludePos is passed on like any other list, and the level is not range-checked here.
void FieldRequestsHub::ReqSearchFO(const field::Coordinate& startPos,
                                   nDataTables::FieldObjType kind, int32_t level,
                                   const std::vector<field::Coordinate>& excludePos) {
  routine::Hub<routine::HubWorldBookmark>()->ReqSearchFO(startPos, kind, level, excludePos);
}

void FieldRequestsHub::ReqObserveOtherContinent(int32_t continentNumber,
                                                const field::Coordinate& coordinate) {
  routine::Hub<routine::HubWorldObserve>()->ReqObserveOtherContinent(continentNumber, coordinate);
}

// The result is true whatever the hub does with the request, so it says that the call was
// forwarded, not that a popup is open.
bool FieldRequestsHub::OpenPopupForFieldPalace(const field::Coordinate& coordinate,
                                               const std::string& lordID) {
  routine::Hub<routine::HubWorldPalaceAdmin>()->OpenPopupForFieldPalace(coordinate, lordID);
  return true;
}

void FieldRequestsHub::ReqCloseEye() { routine::Hub<routine::HubFieldViewport>()->ReqCloseEye(); }

// Answers from the last stored viewport reply and sends no request. Without field info or a reply
// it returns false, so false can mean "not loaded yet" as well as "no marches".
bool FieldRequestsHub::HasViewportMarches() const {
  const auto& field = core::GameData::FieldInfo();
  // The order of the tests matters: the reply can be read only once the field info is known to
  // exist.
  if (!field || !field->rspMarchListByViewport_data) return false;
  const auto& marches = *field->rspMarchListByViewport_data;
  // Either list is enough: no single marches and two multi marches give true.
  return !marches.SingleMarchList.empty() || !marches.MultiMarchList.empty();
}

// The one request here that bypasses the routine hubs and acts on the connection itself.
void FieldRequestsHub::CloseSubConnection() {
  net::NetworkManager::instance()->CloseSubConnection();
}

// The WorldFieldHub forms take no coordinate, which leaves the position to HubFieldViewport, the
// same hub that serves the coordinate forms above.
void WorldFieldHub::ReqFieldViewport() {
  routine::Hub<routine::HubFieldViewport>()->ReqFieldViewport();
}

// The argument type selects the hub overload: a lone callback here, a lone coordinate in
// FieldRequestsHub. Changing the parameter type could silently pick another one.
void WorldFieldHub::ReqObjectByFieldViewportBoth(core::voidDelegate done) {
  routine::Hub<routine::HubFieldViewport>()->ReqObjectByFieldViewportBoth(std::move(done));
}

// Hands over the callback as above; here the hub gets no coordinate and no nullptr placeholder.
void WorldFieldHub::ReqMarchListByViewportOfBoth(core::voidDelegate done) {
  routine::Hub<routine::HubFieldViewport>()->ReqMarchListByViewportOfBoth(std::move(done));
}

}  // namespace app
