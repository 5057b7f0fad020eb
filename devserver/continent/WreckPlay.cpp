/*
 * Adjusts scripted replies so that gathering at the shipwreck alternates between the scripted
 * goods and a bottle holding a documentary page. A successful gather flips bottleNext_, the info
 * reply announces the bottle when it is due, and pages handed out are merged into later collection
 * lists.
 */
#include "devserver/continent/WreckPlay.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace devserver {

using packet_client2continent::CommandID;

namespace {

bool Has(const std::vector<uint16_t>& list, uint16_t v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// Puts an empty object in place of a missing or non-object Info, so callers can assign into the
// result directly.
base::Json& InfoOf(base::Json& reply) {
  if (!reply.contains("Info") || !reply["Info"].is_object()) reply["Info"] = base::Json::object();
  return reply["Info"];
}

}  // namespace

bool WreckPlay::Overlay(CommandID cmd, base::Json& reply) {
  if (!reply.is_object()) return false;
  switch (cmd) {
    case CommandID::TownShipwreckInfo:
      if (!bottleNext_) return false;
      InfoOf(reply)["NextReward"] = kBottle;
      return true;
    case CommandID::GatherTownShipwreckItem: {
      // A failed gather returns before the flip, so the bottle's turn is not lost.
      if (reply.value("Error", std::string("EC_None")) != "EC_None") return false;
      const bool bottle = bottleNext_;
      bottleNext_ = !bottleNext_;
      if (!bottle) {
        // The goods as scripted; a bottle drifts in next.
        InfoOf(reply)["NextReward"] = kBottle;
        return true;
      }
      uint16_t page = 0;
      // Picks the lowest page neither found nor already owned; the page == 0 test ends the search
      // at the first hit.
      for (uint16_t p = kFirstPage; p <= kLastPage && page == 0; ++p)
        if (!Has(found_, p) && !Has(known_, p)) page = p;
      // When no page is left, 0 is sent as the type and nothing is recorded, while the rewards are
      // still emptied.
      if (page != 0) found_.push_back(page);
      reply["RewardGreatmanDocumentaryType"] = page;
      reply["Rewards"] = base::Json::array();
      return true;
    }
    case CommandID::GetGreatmanDocumentaryCollectionList: {
      if (!reply.contains("CollectionList") || !reply["CollectionList"].is_array())
        reply["CollectionList"] = base::Json::array();
      base::Json& list = reply["CollectionList"];
      // The pages the lord already had are never a bottle's.
      for (const base::Json& e : list)
        if (e.is_object() && !Has(known_, e.value("GreatmanDocumentaryType", uint16_t{0})))
          known_.push_back(e.value("GreatmanDocumentaryType", uint16_t{0}));
      // Comes after the loop above so that the lord's own pages are remembered even when there is
      // nothing to add.
      if (found_.empty()) return false;
      for (uint16_t page : found_) {
        bool listed = false;
        for (const base::Json& e : list)
          if (e.is_object() && e.value("GreatmanDocumentaryType", 0) == page) listed = true;
        // Added only if the scripted list lacks it, so a page doesn't show twice.
        if (!listed) list.push_back({{"GreatmanDocumentaryType", page}, {"IsNew", true}});
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace devserver
