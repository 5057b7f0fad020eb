// What the local continent plays of the world map's content beyond plain marches: scouts and
// treasure-box collections go out without troops, a collected box leaves the map, and every
// ruin exploration starts its reward cycle at an index the world fixture names
// ("ruinRewardStart", a list taken in turn; 0 without one).
//
//   if (!devserver::fieldcontent::GoesWithoutUnits(purpose, foType)) ... check the units ...
//   devserver::fieldcontent::TakeTreasureBox(viewport, {498, 506});
//
// Not thread-safe: the world calls it on its I/O thread only.
#pragma once

#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace devserver::fieldcontent {

// A scout (any target) or a treasure-box collection needs no units.
bool GoesWithoutUnits(uint16_t purpose, uint16_t foType);
// Takes the box at the cell off the viewport; false when none was there.
bool TakeTreasureBox(nlohmann::ordered_json& viewport, const std::vector<int32_t>& cell);
// The reward index the n-th exploration (from 0) starts at.
int32_t RuinRewardStart(const nlohmann::ordered_json& starts, int64_t n);

}  // namespace devserver::fieldcontent
