/*
 * Holds a lord's VIP points and the tick at which the VIP time ends, and lays them over outgoing
 * replies. Use raises them from items, Overlay copies them into the lord record, and
 * OverlayEffects adds the effects of the current level while the time runs. The level itself is
 * not stored: LevelOf derives it from the points whenever it is needed.
 */
#include "devserver/continent/ContinentVIP.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Resmanager.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/VIPTable.h"

namespace devserver {

struct ContinentVIP::Tables {
  datatables::DataTables::ThreadStore store;
};

namespace {

constexpr int64_t kSecond = 1'000'000'000;

// Takes the highest level whose requirement is met, so the rows may stand in any order. With 100
// points needed for level 1 and 300 for level 2, 150 points give level 1; below 100 the result is
// 0.
int32_t LevelOf(const nDataTables::cVIPTable& vip, int32_t point) {
  int32_t level = 0;
  for (const auto& row : vip.VIP_Attribute)
    if (row.VipPointRequired <= point) level = std::max(level, row.VipLevel);
  return level;
}

}  // namespace

ContinentVIP::ContinentVIP() : tables_(std::make_unique<Tables>()) {}
// Placed after Tables because unique_ptr needs the complete type to delete it.
ContinentVIP::~ContinentVIP() = default;

std::string ContinentVIP::Load(const base::Json& vip) {
  if (!vip.is_object()) return "the VIP is not an object";
  point_ = vip.value("VipPoint", int32_t{0});
  endTick_ = vip.value("VipEndTick", int64_t{0});
  if (point_ < 0) return "VipPoint below 0";
  return {};
}

// Returns true only when a point item was found; a time item extends endTick_ and still returns
// false.
bool ContinentVIP::Use(const base::Json& request, int64_t now) {
  if (!request.is_object() || !request.contains("UseItem") || !request["UseItem"].is_object())
    return false;
  if (!core::Resmanager::BuiltInResources()) return false;
  const auto type =
      static_cast<nDataTables::ItemType>(request["UseItem"].value("ItemType", uint16_t{0}));
  const int64_t count = std::max<int64_t>(0, request["UseItem"].value("ItemCount", int64_t{0}));
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto items = datatables::ItemTable();
  for (const auto& row : items->Item_VIPTimeAtiveItem) {
    if (row.ItemTypeNum != type) continue;
    // Adds to the time left, or starts from now if it has run out. With 100 s left, two items of
    // 3600 s end 7300 s from now; with none left, 7200 s.
    endTick_ = std::max(endTick_, now) + int64_t{row.ActivTimeSec} * kSecond * count;
    return false;
  }
  for (const auto& row : items->Item_VIPpointItem) {
    if (row.ItemTypeNum != type) continue;
    const auto vip = datatables::VIPTable();
    // Read before point_ changes, so that the levels gained can be told afterwards.
    const int32_t before = LevelOf(*vip, point_);
    // Summed in 64 bits and capped at the sheet's maximum before it is narrowed back to 32.
    const int64_t raised = int64_t{point_} + int64_t{row.VIPpointAmount} * count;
    point_ = static_cast<int32_t>(std::min<int64_t>(raised, vip->GetMaxVIPPoint()));
    const int32_t after = LevelOf(*vip, point_);
    // Each level passed gives its own bonus: going from 2 to 4 adds those of 3 and 4.
    for (const auto& level : vip->VIP_Attribute)
      if (level.VipLevel > before && level.VipLevel <= after && level.VipLvUpBonusTime > 0)
        endTick_ = std::max(endTick_, now) + int64_t{level.VipLvUpBonusTime} * kSecond;
    return true;
  }
  return false;
}

void ContinentVIP::OverlayEffects(base::Json& buffReply, int64_t now) const {
  if (endTick_ <= now || !buffReply.is_object()) return;
  if (!core::Resmanager::BuiltInResources()) return;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto vip = datatables::VIPTable();
  const int32_t level = LevelOf(*vip, point_);
  // Indexing creates a missing key as null, which the type checks then turn into an empty object
  // or list. Effects already in the list are kept.
  base::Json& info = buffReply["BuffEffectInfo"];
  if (!info.is_object()) info = base::Json::object();
  base::Json& list = info["LordEffectList"];
  if (!list.is_array()) list = base::Json::array();
  for (const auto& row : vip->VIP_Effect)
    if (row.VipLevel == level)
      list.push_back(base::Json{{"EffectTypeID", static_cast<int>(row.VipEffect)},
                                {"EffectValue", row.VipEffectArg}});
}

// Reports the change from active to ended once, by comparing with the previous call. It has to be
// called regularly: a period that begins and ends between two calls goes unreported.
bool ContinentVIP::Lapsed(int64_t now) {
  const bool active = endTick_ > now;
  const bool lapsed = wasActive_ && !active;
  wasActive_ = active;
  return lapsed;
}

void ContinentVIP::Overlay(base::Json& lordReply) const {
  if (!lordReply.is_object() || !lordReply.contains("LordInfo") ||
      !lordReply["LordInfo"].is_object())
    return;
  lordReply["LordInfo"]["VipPoint"] = point_;
  lordReply["LordInfo"]["VipEndTick"] = endTick_;
}

}  // namespace devserver
