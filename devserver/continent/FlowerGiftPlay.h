// The continent's flower gift contest as the server keeps it: the season on the server clock,
// every lord's popularity and passion, the gifts sent with both sides' histories, and the
// popularity ranking. Points per item and the passion grades come from the client's gift sheets.
//
//   devserver::FlowerGiftPlay flowers;
//   flowers.Load(fixture["flowerGift"], now);
//   // {"season": {"startedSecondsAgo": 3600} | {"startsInSeconds": 20},
//   //  "lords": [{"LordID": "lord-friend-1", "PopularPoint": 120, "PassionPoint": 40}],
//   //  "history": [{"from": "lord-friend-1", "to": "lord-sample-1", "ItemType": 6631,
//   //               "ItemCount": 1, "secondsAgo": 60, "repeat": 34}]}
//   auto reply = flowers.Reply(lordID, CommandID::SendBouquetGift, request, now, items, lords);
//
// A gift is refused for an unknown nickname (EC_ObjectNotFound), the sender's own or a count
// below 1 (EC_InvalidParam), outside a season (EC_ActionProhibited) and short of the material
// (EC_InsufficientItem); a refusal changes nothing. Not thread-safe: the server plays it on its
// I/O thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "protocol/Commands.h"

namespace devserver {

class ContinentItems;
class ContinentLords;

class FlowerGiftPlay {
 public:
  FlowerGiftPlay();
  ~FlowerGiftPlay();

  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& fixture, int64_t now);

  // The reply of a flower command (491-495, and the rankings of the popularity type) for the
  // lord; none for other commands.
  std::optional<base::Json> Reply(const std::string& lordID, packet_client2continent::CommandID cmd,
                                  const base::Json& request, int64_t now, ContinentItems* items,
                                  const ContinentLords& lords);
  // The most popular lords, at most `count`, as lord profiles (Nickname, MainGreatmanType).
  base::Json PopularityTop(std::size_t count, const ContinentLords& lords) const;
  // The flowers the last successful SendBouquetGift gave: whom, how many points, to which of
  // their great men. Taken once; the server pushes them to the receiver.
  struct Gift {
    std::string to;
    int64_t points = 0;
    uint16_t greatman = 0;
  };
  std::optional<Gift> TakeLastGift() { return std::exchange(lastGift_, std::nullopt); }
  // Another lord's public information carries the points kept here.
  void Overlay(packet_client2continent::CommandID cmd, const base::Json& request,
               base::Json& reply) const;

 private:
  struct Standing {
    int64_t popular = 0, passion = 0;
    int grade = 0;
    uint16_t greatman = 0;
  };
  struct Entry {
    std::string uuid, otherLord;
    int64_t time = 0;
    uint16_t itemType = 0;
    int32_t count = 0;
  };
  struct Tables;

  base::Json Season(int64_t now) const;
  base::Json RankingRow(const std::string& lordID, const ContinentLords& lords) const;
  std::vector<std::string> Ranked() const;
  base::Json HistoryPage(const std::string& lordID, int type, int page,
                         const ContinentLords& lords) const;
  base::Json Send(const std::string& lordID, const base::Json& request, int64_t now,
                  ContinentItems* items, const ContinentLords& lords);
  void File(const std::string& owner, int type, Entry e);

  std::unique_ptr<Tables> tables_;
  int64_t start_ = 0, uptime_ = 0, cycle_ = 0;
  std::map<std::string, Standing> lords_;
  // Per lord, per history type (1 sent, 2 received), newest last.
  std::map<std::string, std::map<int, std::vector<Entry>>> history_;
  int64_t nextId_ = 1;
  std::optional<Gift> lastGift_;
};

}  // namespace devserver
