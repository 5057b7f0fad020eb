/*
 * Plays a recurring gift contest from a JSON fixture and JSON requests. Load sets the season times
 * and seeds lords_ and history_; Reply then routes a command to a read-only view or to Send, the
 * one request that changes standings. Send spends the material, raises the sender's passion and
 * the receiver's popularity, files the gift under both lords and leaves lastGift_ for pickup.
 * Rankings are not stored: Ranked sorts lords_ anew, so a gift shows in the next reply. Load has
 * to come first, since without its times Season reports no running season and Send refuses.
 */
#include "devserver/continent/FlowerGiftPlay.h"

#include <algorithm>
#include <limits>

#include "devserver/continent/ContinentItems.h"
#include "devserver/continent/ContinentLords.h"
#include "tables/DataTables.h"
#include "tables/groups/FlowerGiftTable.h"

namespace devserver {

namespace pc = packet_client2continent;
namespace nd = nDataTables;
using pc::CommandID;

// Kept behind a pointer so that the header needs no table includes.
struct FlowerGiftPlay::Tables {
  datatables::DataTables::ThreadStore store;
};

namespace {

// Fixture times are in seconds, while now, start_, uptime_, cycle_ and the entry times are in
// nanoseconds.
constexpr int64_t kNanoPerSec = 1'000'000'000;
constexpr int kHistoryPage = 30;
constexpr int kRankingPage = 30;
constexpr int kPopularityRanking = 5;  // APRT_PopularityPoint_Lord
// These are the inner keys of history_, are matched against the requested GiftHistorySaveType and
// go out again as ActionType.
constexpr int kSent = 1, kReceived = 2;

base::Json Refusal(const char* name) { return base::Json{{"Error", name}}; }

// Multiplies without overflow by testing against max / perItem first, and caps at the int64
// maximum. A zero or negative factor gives 0, so a gift cannot lower anyone's points.
int64_t Times(int64_t count, int64_t perItem) {
  if (count <= 0 || perItem <= 0) return 0;
  if (count > std::numeric_limits<int64_t>::max() / perItem)
    return std::numeric_limits<int64_t>::max();
  return count * perItem;
}

// Caps at the maximum too. b must not be negative, or max - b would itself overflow; the callers
// pass results of Times, which are at least 0.
int64_t Plus(int64_t a, int64_t b) {
  return a > std::numeric_limits<int64_t>::max() - b ? std::numeric_limits<int64_t>::max() : a + b;
}

}  // namespace

FlowerGiftPlay::FlowerGiftPlay() : tables_(std::make_unique<Tables>()) {}
// Defined here because unique_ptr needs the complete Tables to destroy it.
FlowerGiftPlay::~FlowerGiftPlay() = default;

std::string FlowerGiftPlay::Load(const base::Json& fixture, int64_t now) {
  if (!fixture.is_object()) return "flowerGift: not an object";
  const base::Json season = fixture.value("season", base::Json::object());
  uptime_ = season.value("uptimeSeconds", int64_t{7 * 86400}) * kNanoPerSec;
  cycle_ = season.value("cycleSeconds", int64_t{14 * 86400}) * kNanoPerSec;
  // Equal lengths pass and make the seasons follow each other without a gap. Season relies on this
  // check: each step by cycle_ moves past at least one whole uptime.
  if (uptime_ <= 0 || cycle_ < uptime_) return "flowerGift: a season longer than its cycle";
  if (season.contains("startsInSeconds"))
    start_ = now + season.value("startsInSeconds", int64_t{0}) * kNanoPerSec;
  else
    start_ = now - season.value("startedSecondsAgo", int64_t{0}) * kNanoPerSec;
  for (const auto& l : fixture.value("lords", base::Json::array())) {
    // A lord listed twice keeps the values of the later item.
    Standing& s = lords_[l.value("LordID", std::string())];
    s.popular = l.value("PopularPoint", int64_t{0});
    s.passion = l.value("PassionPoint", int64_t{0});
    s.greatman = l.value("MainGreatManType", uint16_t{0});
  }
  {
    datatables::DataTables::ThreadStore::Use use(tables_->store);
    for (auto& [id, s] : lords_) {
      (void)id;
      // The highest grade whose threshold is reached wins, whatever the order of the rows. This
      // needs the points read above, hence the second pass.
      for (const auto& row : datatables::FlowerGiftTable()->Gift_PassionAttribute)
        if (s.passion >= row.PassionPoint) s.grade = std::max(s.grade, row.PassionGrade);
    }
  }
  // Seeded history only fills the lists; it adds no points to either lord.
  for (const auto& h : fixture.value("history", base::Json::array())) {
    const int repeat = std::max(1, h.value("repeat", 1));
    for (int i = 0; i < repeat; ++i) {
      Entry e;
      // Repeats lie one second apart, oldest first, to keep the lists newest last. With secondsAgo
      // 60 and repeat 34 they run from 94 down to 61 seconds ago.
      e.time = now - (h.value("secondsAgo", int64_t{0}) + repeat - i) * kNanoPerSec;
      e.itemType = h.value("ItemType", uint16_t{0});
      e.count = h.value("ItemCount", 1);
      e.otherLord = h.value("to", std::string());
      File(h.value("from", std::string()), kSent, e);
      e.otherLord = h.value("from", std::string());
      File(h.value("to", std::string()), kReceived, e);
    }
  }
  return {};
}

// Each call draws a new number, so the sender's and the receiver's copy of one gift have different
// uuids. Appending keeps the newest entry last, which HistoryPage counts on.
void FlowerGiftPlay::File(const std::string& owner, int type, Entry e) {
  e.uuid = "flower-" + std::to_string(nextId_++);
  history_[owner][type].push_back(std::move(e));
}

// Works out the season from now without moving start_. With a start at day 0, 7 days of uptime and
// a 14 day cycle, day 10 gives not running, last start 0 and next 14; day 15 gives running, start
// 14 and next 28.
base::Json FlowerGiftPlay::Season(int64_t now) const {
  // Past the season, the next one starts a cycle after this one.
  int64_t start = start_;
  while (now >= start + uptime_ && cycle_ > 0) start += cycle_;
  const bool running = now >= start && now < start + uptime_;
  const int64_t next = now < start ? start : start + cycle_;
  return base::Json{{"IsStartPopularRankEvent", running},
                    {"StartPopularRankEventTime", running || now >= start ? start : start - cycle_},
                    {"NextStartPopularRankEventTime", next}};
}

// Lords without popularity are left out. Equal points stay in LordID order, because the map yields
// ids sorted and the sort is stable.
std::vector<std::string> FlowerGiftPlay::Ranked() const {
  std::vector<std::string> ids;
  for (const auto& [id, s] : lords_)
    if (s.popular > 0) ids.push_back(id);
  std::stable_sort(ids.begin(), ids.end(), [this](const std::string& a, const std::string& b) {
    return lords_.at(a).popular > lords_.at(b).popular;
  });
  return ids;
}

base::Json FlowerGiftPlay::PopularityTop(std::size_t count, const ContinentLords& lords) const {
  base::Json out = base::Json::array();
  for (const std::string& id : Ranked()) {
    if (out.size() >= count) break;
    const ContinentLords::Lord* lord = lords.FindLord(id);
    out.push_back({{"LordID", id},
                   {"Nickname", lord ? lord->nickname : std::string()},
                   {"MainGreatmanType", lords_.at(id).greatman}});
  }
  return out;
}

// Works for a lord with no standing as well: the points are then 0. Ranking counts from 1, and 0
// means unranked.
base::Json FlowerGiftPlay::RankingRow(const std::string& lordID,
                                      const ContinentLords& lords) const {
  const auto it = lords_.find(lordID);
  const Standing s = it == lords_.end() ? Standing{} : it->second;
  const ContinentLords::Lord* lord = lords.FindLord(lordID);
  const ContinentLords::Alliance* alliance = lords.AllianceOfLord(lordID);
  const std::vector<std::string> ranked = Ranked();
  const auto at = std::find(ranked.begin(), ranked.end(), lordID);
  return base::Json{{"TargetUUID", lordID},
                    {"TargetName", lord ? lord->nickname : std::string()},
                    {"TargetMainGreatManType", s.greatman},
                    {"TargetInitial", alliance ? alliance->initial : std::string()},
                    {"TargetAllianceName", alliance ? alliance->name : std::string()},
                    {"Ranking", at == ranked.end() ? 0 : static_cast<int>(at - ranked.begin()) + 1},
                    {"Point", s.popular}};
}

base::Json FlowerGiftPlay::HistoryPage(const std::string& lordID, int type, int page,
                                       const ContinentLords& lords) const {
  base::Json out = base::Json::array();
  const auto owner = history_.find(lordID);
  // A negative page has to stop here, before the cast to an unsigned type turns it into a huge
  // index.
  if (owner == history_.end() || page < 0) return out;
  const auto list = owner->second.find(type);
  if (list == owner->second.end()) return out;
  const auto& entries = list->second;
  // Newest first.
  const std::size_t first = static_cast<std::size_t>(page) * kHistoryPage;
  for (std::size_t k = first; k < entries.size() && k < first + kHistoryPage; ++k) {
    // Counts back from the end: of 34 entries, page 0 shows indexes 33 to 4 and page 1 shows 3 to
    // 0.
    const Entry& e = entries[entries.size() - 1 - k];
    const ContinentLords::Lord* other = lords.FindLord(e.otherLord);
    const auto standing = lords_.find(e.otherLord);
    out.push_back({{"HistoryUUID", e.uuid},
                   {"ActionTime", e.time},
                   {"ActionType", type},
                   {"TargetLordUUID", e.otherLord},
                   {"TargetGreatManType", standing == lords_.end() ? 0 : standing->second.greatman},
                   {"TargetNickname", other ? other->nickname : std::string()},
                   {"ItemType", e.itemType},
                   {"ItemCount", e.count}});
  }
  return out;
}

// All checks come before the first change, and taking the material is the last of them, so a
// refused gift costs nothing and a paid one always goes through.
base::Json FlowerGiftPlay::Send(const std::string& lordID, const base::Json& request, int64_t now,
                                ContinentItems* items, const ContinentLords& lords) {
  const ContinentLords::Lord* target =
      lords.FindLordByNickname(request.value("TargetLordNickName", std::string()));
  if (!target) return Refusal("EC_ObjectNotFound");
  const int32_t count = request.value("ItemCount", 0);
  if (target->lordID == lordID || count < 1) return Refusal("EC_InvalidParam");
  if (!Season(now).value("IsStartPopularRankEvent", false)) return Refusal("EC_ActionProhibited");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto type = static_cast<nd::GiftType>(request.value("GifType", 0));
  const nd::cGift_Attribute* row = nullptr;
  for (const auto& r : datatables::FlowerGiftTable()->Gift_Attribute)
    if (r.GiftType == type) row = &r;
  if (!row) return Refusal("EC_InvalidParam");
  const auto material = static_cast<uint16_t>(row->GiftMaterialItemType);
  // Without an item store the gift is refused just like one short of material.
  if (!items || !items->Take(material, count)) return Refusal("EC_InsufficientItem");
  // Creates the sender's standing on a first gift. The reference survives the insertion of the
  // receiver below, since std::map does not move its elements.
  Standing& me = lords_[lordID];
  me.passion = Plus(me.passion, Times(count, row->AddPassionPoint));
  for (const auto& g : datatables::FlowerGiftTable()->Gift_PassionAttribute)
    if (me.passion >= g.PassionPoint) me.grade = std::max(me.grade, g.PassionGrade);
  Standing& them = lords_[target->lordID];
  const int64_t points = Times(count, row->AddPopularityPoint);
  them.popular = Plus(them.popular, points);
  // Replaces a gift not yet taken, so the server has to call TakeLastGift after each successful
  // send. The lord's own Greatman() is preferred when nonzero, otherwise the one from the standing
  // is used.
  lastGift_ = Gift{target->lordID, points, target->Greatman() ? target->Greatman() : them.greatman};
  Entry e;
  e.time = now;
  e.itemType = material;
  e.count = count;
  e.otherLord = target->lordID;
  // One entry is filed twice, with otherLord naming the opposite side each time.
  File(lordID, kSent, e);
  e.otherLord = lordID;
  File(target->lordID, kReceived, e);
  return base::Json{{"LordUUID", target->lordID}};
}

std::optional<base::Json> FlowerGiftPlay::Reply(const std::string& lordID, CommandID cmd,
                                                const base::Json& request, int64_t now,
                                                ContinentItems* items,
                                                const ContinentLords& lords) {
  switch (cmd) {
    case CommandID::GetBouquetGiftInfo:
      return Season(now);
    case CommandID::GetLordBouquetGiftInfo: {
      // Only the rank is taken from this row; the passion values are not in it and come from the
      // standing.
      const base::Json row = RankingRow(lordID, lords);
      const auto it = lords_.find(lordID);
      const Standing s = it == lords_.end() ? Standing{} : it->second;
      return base::Json{{"MyBouquetGiftInfo",
                         {{"Ranking", row["Ranking"]},
                          {"PopularPoint", s.popular},
                          {"PassionPoint", s.passion},
                          {"PassionGrade", s.grade}}}};
    }
    case CommandID::SendBouquetGift:
      return Send(lordID, request, now, items, lords);
    case CommandID::GetBouquetGiftHistoryList:
      return base::Json{{"LordBouquetGiftHistoryInfoList",
                         HistoryPage(lordID, request.value("GiftHistorySaveType", 0),
                                     request.value("Page", 0), lords)}};
    case CommandID::GetNeighborBouquetGiftHistoryList:
      return base::Json{
          {"LordBouquetGiftHistoryInfoList",
           HistoryPage(request.value("LordUUID", std::string()),
                       request.value("GiftHistorySaveType", 0), request.value("Page", 0), lords)}};
    case CommandID::GetCurrentRankingBy:
      // Other ranking types get no reply here, which leaves them to the caller.
      if (request.value("RankingType", 0) != kPopularityRanking) return std::nullopt;
      return base::Json{{"RankingType", kPopularityRanking},
                        {"RankingInfo", RankingRow(lordID, lords)}};
    case CommandID::GetCurrentRankingList: {
      if (request.value("RankingType", 0) != kPopularityRanking) return std::nullopt;
      base::Json list = base::Json::array();
      const std::vector<std::string> ranked = Ranked();
      // Pages hold 30 rows, so page 1 starts at index 30, which is rank 31. A negative page is
      // read as page 0, and one past the end gives an empty list.
      const std::size_t first =
          static_cast<std::size_t>(std::max(0, request.value("Page", 0))) * kRankingPage;
      for (std::size_t k = first; k < ranked.size() && k < first + kRankingPage; ++k)
        list.push_back(RankingRow(ranked[k], lords));
      return base::Json{{"RankingType", kPopularityRanking}, {"RankingInfoList", list}};
    }
    default:
      return std::nullopt;
  }
}

void FlowerGiftPlay::Overlay(CommandID cmd, const base::Json& request, base::Json& reply) const {
  // The type and key checks come first because operator[] on a mutable JSON object would insert a
  // missing LordInfo.
  if (cmd != CommandID::GetNeighborLordInfo || !reply.is_object() || !reply.contains("LordInfo") ||
      !reply["LordInfo"].is_object())
    return;
  const auto it = lords_.find(request.value("LordID", std::string()));
  // For a lord without a standing the reply keeps whatever points it already had.
  if (it == lords_.end()) return;
  reply["LordInfo"]["PopularPoint"] = it->second.popular;
  reply["LordInfo"]["PassionPoint"] = it->second.passion;
}

}  // namespace devserver
