// The world map's requests answered by the hub's field families: the map asks through
// field::FieldRequests and the world families through core::services::WorldField, both of which
// live below the hub's headers, and these forward each call.
//
//   app::FieldRequestsHub requests;
//   field::FieldRequests* previous = field::FieldRequests::Set(&requests);
//
// Hazards: main thread only; the hub must outlive the forwarder's use.
#pragma once

#include "core/services/WorldViews.h"
#include "field/FieldHub.h"

namespace app {

class FieldRequestsHub final : public field::FieldRequests {
 public:
  void ReqFieldViewport(const field::Coordinate& coordinate) override;
  void ReqObjectByFieldViewportBoth(const field::Coordinate& coordinate) override;
  void ReqMarchListByViewportOfBoth(const field::Coordinate& coordinate) override;
  void ReqObjectByFieldViewportBoth(const field::Coordinate& coordinate,
                                    std::function<void()> done) override;
  void ReqMarchListByViewportOfBoth(const field::Coordinate& coordinate,
                                    std::function<void()> done) override;
  void ReqMarchListByViewportOfBothForCreateMoveObj(const field::Coordinate& coordinate,
                                                    nDataTables::FieldObjType kind,
                                                    nDataTables::StackableType stackable,
                                                    bool preview) override;
  void ReqMarchListByViewportOfBothForInitField() override;
  void ReqMarchListByViewportOfBothForLogin() override;
  void ReqMoveHomeTownXYByItem(const field::Coordinate& coordinate) override;
  void ReqMoveHomeTownXYByGoldCoin(const field::Coordinate& coordinate) override;
  void ReqMoveHomeTownAlliance() override;
  void ReqPlaceAllianceFieldObj(nDataTables::FieldObjType kind,
                                const field::Coordinate& coordinate) override;
  void ReqPlaceAllianceFarm(nDataTables::FieldObjType kind, nDataTables::StackableType resource,
                            const field::Coordinate& coordinate) override;
  void ReqSaveBookMarkData(std::function<void()> done) override;
  void RefreshBookMarkInfo(const core::BookMarkInfo& bookmark, const std::string& name,
                           std::function<void()> done) override;
  void ReqSearchFO(const field::Coordinate& startPos, nDataTables::FieldObjType kind, int32_t level,
                   const std::vector<field::Coordinate>& excludePos) override;
  void ReqObserveOtherContinent(int32_t continentNumber,
                                const field::Coordinate& coordinate) override;
  bool OpenPopupForFieldPalace(const field::Coordinate& coordinate,
                               const std::string& lordID) override;
  void ReqCloseEye() override;
  bool HasViewportMarches() const override;
  void CloseSubConnection() override;
};

// The world families' field requests (palace shots, skill after-effects), answered the same way.
class WorldFieldHub final : public core::services::WorldField {
 public:
  void ReqFieldViewport() override;
  void ReqObjectByFieldViewportBoth(core::voidDelegate done) override;
  void ReqMarchListByViewportOfBoth(core::voidDelegate done) override;
};

}  // namespace app
