// The town's shipwrecks as the local server plays them for one lord: the shore takes turns
// between a goods wreck (the scripted one) and a bottle, and a bottle brings the next
// documentary page the lord has not found (nor had in the collection it was last shown), marked
// new in the lord's collection.
//
//   devserver::WreckPlay wreck;
//   wreck.Overlay(CommandID::TownShipwreckInfo, reply);         // the wreck now on the shore
//   wreck.Overlay(CommandID::GatherTownShipwreckItem, reply);   // gathers it, the next one waits
//   wreck.Overlay(CommandID::GetGreatmanDocumentaryCollectionList, reply);  // with found pages
//
// `reply` is the scripted (or played) reply of that command; other commands are left alone.
// Not thread-safe: the server keeps one per lord on its I/O thread.
#pragma once

#include <cstdint>
#include <vector>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class WreckPlay {
 public:
  // WreckItemType of the bottle wreck; the goods wreck is the scripted one.
  static constexpr uint16_t kBottle = 31;  // WIT_WreckBottle1
  // Pages a bottle may bring, in order (GreatmanDocumentaryType).
  static constexpr uint16_t kFirstPage = 1, kLastPage = 25;

  // The kind of the box waiting on the shore, given the goods box that would otherwise wait.
  uint16_t Waiting(uint16_t goods) const { return bottleNext_ ? kBottle : goods; }

  // True when the reply was changed.
  bool Overlay(packet_client2continent::CommandID cmd, base::Json& reply);

 private:
  bool bottleNext_ = false;      // the wreck now waiting is a bottle
  std::vector<uint16_t> found_;  // pages the bottles brought, in order
  std::vector<uint16_t> known_;  // pages the lord's collection listed before
};

}  // namespace devserver
