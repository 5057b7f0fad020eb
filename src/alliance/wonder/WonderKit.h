// Pieces the wonder screens share: the server tick, alliance texts, the paging of the wonder
// history (the history popup and the overview's history tab page the same way), the drag test
// that asks for the next page, and the building-alliance ranking.
//
//   wonder::HistoryPaging paging;
//   paging.Received(page.size());                 // after every page
//   if (paging.CanRequest() && wonder::DraggedPastEnd(*scroll)) Ask(paging.received);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tables/enums/WorldEnums.h"
#include "widgets/Controls.h"

namespace packet_client2continent {
struct AllianceWonderInfo;
struct WonderHistoryInfo;
}  // namespace packet_client2continent
namespace widgets {
class UIButton;
class UIScrollView;
}  // namespace widgets

namespace alliance::wonder {

namespace pc = packet_client2continent;

constexpr int32_t kWonderHistoryPageCount = 30;
constexpr int32_t kWonderHistoryMaxCount = 200;
// The sign of a history with no line yet.
constexpr int kWonderHistoryEmptyText = 101871;
constexpr int64_t kWonderNanoPerSec = 1000000000;

int64_t ServerTick();
std::string AllianceText(int key);
const std::string& Str(const std::optional<std::string>& s);
// "({0}){1}", or the name alone without an initial.
std::string AllianceName(const std::optional<std::string>& initial,
                         const std::optional<std::string>& name);
// The map link of a position; nothing for a position without two values.
std::string PosLink(const std::optional<std::vector<int32_t>>& pos);

// A button that ignores taps while off, with or without its template's collider.
using widgets::SetButtonEnabled;

// Another page may exist until a page shorter than a full one (an empty one too) arrives;
// nothing is asked at the most records kept or beyond, and only one page at a time.
struct HistoryPaging {
  int32_t received = 0;
  bool remain = true;
  bool requesting = false;

  bool CanRequest() const { return remain && !requesting && received < kWonderHistoryMaxCount; }
  void Received(std::size_t count) {
    if (count < static_cast<std::size_t>(kWonderHistoryPageCount)) remain = false;
    received += static_cast<int32_t>(count);
  }
};

// The content has been dragged beyond its lower edge: the panel would pull it back down.
bool DraggedPastEnd(widgets::UIScrollView& scroll);

// The history line's text by what happened; empty for an action that is not shown.
std::string HistoryMessage(const pc::WonderHistoryInfo& record, const std::string& wonderName);

// Work still to do: for a wonder being built, what its workers did since its state began is
// taken off.
float RemainWork(const pc::AllianceWonderInfo& record, int64_t now);
// The building ranking: true when `a` ranks before `b`.
bool RanksBefore(const pc::AllianceWonderInfo& a, const pc::AllianceWonderInfo& b, int64_t now);
void SortBuildingAlliances(std::vector<pc::AllianceWonderInfo>& list, int64_t now);

// The wonder kind's requirement at level 1; 0 without its row.
float WonderWorkAmount(nDataTables::FieldObjType type);
// Progress of a building alliance in percent (0 to 100) and its text key; key 0 for a state
// that shows no progress. A work amount of 0 shows 0.
struct WonderProgress {
  float ratio = 0;
  int key = 0;
};
WonderProgress BuildProgress(const pc::AllianceWonderInfo& record, float maxWork, int64_t now);

}  // namespace alliance::wonder
