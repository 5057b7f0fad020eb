#include "app/FieldRequestsHub.h"

#include <utility>

#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "net/NetworkManager.h"
#include "routine/GameRoutine.h"

namespace app {

namespace {

routine::GameRoutine& Hub() { return *routine::GameRoutine::instance(); }

}  // namespace

void FieldRequestsHub::ReqFieldViewport(const field::Coordinate& coordinate) {
  Hub().ReqFieldViewport(coordinate);
}

void FieldRequestsHub::ReqObjectByFieldViewportBoth(const field::Coordinate& coordinate) {
  Hub().ReqObjectByFieldViewportBoth(coordinate);
}

void FieldRequestsHub::ReqMarchListByViewportOfBoth(const field::Coordinate& coordinate) {
  Hub().ReqMarchListByViewportOfBoth(coordinate, nullptr);
}

void FieldRequestsHub::ReqObjectByFieldViewportBoth(const field::Coordinate& coordinate,
                                                    std::function<void()> done) {
  Hub().ReqObjectByFieldViewportBoth(coordinate, std::move(done));
}

void FieldRequestsHub::ReqMarchListByViewportOfBoth(const field::Coordinate& coordinate,
                                                    std::function<void()> done) {
  Hub().ReqMarchListByViewportOfBoth(coordinate, std::move(done));
}

void FieldRequestsHub::ReqMarchListByViewportOfBothForCreateMoveObj(
    const field::Coordinate& coordinate, nDataTables::FieldObjType kind,
    nDataTables::StackableType stackable, bool preview) {
  Hub().ReqMarchListByViewportOfBothForCreateMoveObj(coordinate, kind, stackable, preview);
}

void FieldRequestsHub::ReqMarchListByViewportOfBothForInitField() {
  Hub().ReqMarchListByViewportOfBothForInitField();
}

void FieldRequestsHub::ReqMarchListByViewportOfBothForLogin() {
  Hub().ReqMarchListByViewportOfBothForLogin();
}

void FieldRequestsHub::ReqMoveHomeTownXYByItem(const field::Coordinate& coordinate) {
  Hub().ReqMoveHomeTownXYByItem(coordinate);
}

void FieldRequestsHub::ReqMoveHomeTownXYByGoldCoin(const field::Coordinate& coordinate) {
  Hub().ReqMoveHomeTownXYByGoldCoin(coordinate);
}

void FieldRequestsHub::ReqMoveHomeTownAlliance() { Hub().ReqMoveHomeTownAlliance(); }

void FieldRequestsHub::ReqPlaceAllianceFieldObj(nDataTables::FieldObjType kind,
                                                const field::Coordinate& coordinate) {
  Hub().ReqPlaceAllianceFieldObj(kind, coordinate);
}

void FieldRequestsHub::ReqPlaceAllianceFarm(nDataTables::FieldObjType kind,
                                            nDataTables::StackableType resource,
                                            const field::Coordinate& coordinate) {
  Hub().ReqPlaceAllianceFarm(kind, coordinate, resource);
}

void FieldRequestsHub::ReqSaveBookMarkData(std::function<void()> done) {
  Hub().ReqSaveBookMarkData(std::move(done));
}

void FieldRequestsHub::RefreshBookMarkInfo(const core::BookMarkInfo& bookmark,
                                           const std::string& name) {
  Hub().RefreshBookMarkInfo(bookmark, name);
}

void FieldRequestsHub::ReqSearchFO(const field::Coordinate& startPos,
                                   nDataTables::FieldObjType kind, int32_t level,
                                   const std::vector<field::Coordinate>& excludePos) {
  Hub().ReqSearchFO(startPos, kind, level, excludePos);
}

void FieldRequestsHub::ReqObserveOtherContinent(int32_t continentNumber,
                                                const field::Coordinate& coordinate) {
  Hub().ReqObserveOtherContinent(continentNumber, coordinate);
}

bool FieldRequestsHub::OpenPopupForFieldPalace(const field::Coordinate& coordinate,
                                               const std::string& lordID) {
  Hub().OpenPopupForFieldPalace(coordinate, lordID);
  return true;
}

void FieldRequestsHub::ReqCloseEye() { Hub().ReqCloseEye(); }

bool FieldRequestsHub::HasViewportMarches() const {
  const auto& field = core::GameData::FieldInfo();
  if (!field || !field->rspMarchListByViewport_data) return false;
  const auto& marches = *field->rspMarchListByViewport_data;
  return !marches.SingleMarchList.empty() || !marches.MultiMarchList.empty();
}

void FieldRequestsHub::CloseSubConnection() {
  net::NetworkManager::instance()->CloseSubConnection();
}

void WorldFieldHub::ReqFieldViewport() { Hub().ReqFieldViewport(); }

void WorldFieldHub::ReqObjectByFieldViewportBoth(core::voidDelegate done) {
  Hub().ReqObjectByFieldViewportBoth(std::move(done));
}

void WorldFieldHub::ReqMarchListByViewportOfBoth(core::voidDelegate done) {
  Hub().ReqMarchListByViewportOfBoth(std::move(done));
}

}  // namespace app
