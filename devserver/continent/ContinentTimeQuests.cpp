/*
 * Runs a lord's time quests as a small state machine over current_ and endTick_, both 0 while no
 * quest runs. The info command deals the list when the reset is due, and a start picks an entry
 * from it, so the list must be dealt before anything can start. Paying gold or using speed-up
 * items only moves endTick_. Taking the reward is what closes the quest and frees the lord to
 * start another.
 */
#include "devserver/continent/ContinentTimeQuests.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "rules/item/WalletUtils.h"
#include "rules/quest/QuestRules.h"
#include "tables/DataTables.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ResourceTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/TimeQuestTable.h"

namespace devserver {

namespace pc = packet_client2continent;
namespace nd = nDataTables;
using pc::CommandID;

// Defined here so that the header needs no table headers. The table reads in Reply, IsResetTicket
// and Deal happen while a Use of this store is in scope.
struct ContinentTimeQuests::Tables {
  datatables::DataTables::ThreadStore store;
};

ContinentTimeQuests::ContinentTimeQuests() : tables_(std::make_unique<Tables>()) {}
// The destructor and the moves must stand below Tables, because unique_ptr needs the complete type
// to delete it. A moved-from object has a null tables_ and must be assigned to before it is used
// again.
ContinentTimeQuests::~ContinentTimeQuests() = default;
ContinentTimeQuests::ContinentTimeQuests(ContinentTimeQuests&&) noexcept = default;
ContinentTimeQuests& ContinentTimeQuests::operator=(ContinentTimeQuests&&) noexcept = default;

namespace {

constexpr int64_t kNanoPerSec = 1'000'000'000;

base::Json Refused(const char* name) { return base::Json{{"Error", name}}; }

}  // namespace

void ContinentTimeQuests::Load(const base::Json& time) {
  const int64_t sec = time.is_object() ? time.value("resetSeconds", int64_t{86400}) : 86400;
  // At least one second, since a length of 0 would make each info request deal a new list. The
  // product saturates, so a huge setting stays at the limit instead of wrapping.
  resetNanos_ = base::SaturatingMul(std::max<int64_t>(sec, 1), kNanoPerSec);
  doneToday_ = time.is_object() ? std::max(time.value("doneToday", 0), 0) : 0;
}

bool ContinentTimeQuests::IsResetTicket(uint16_t itemType) {
  if (!core::Resmanager::BuiltInResources()) return false;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto& rows = datatables::ItemTable()->Item_TimeQuestReset;
  return !rows.empty() && static_cast<uint16_t>(rows.front().ItemTypeNum) == itemType;
}

// Has no Use of its own and relies on the one Reply opened.
void ContinentTimeQuests::Deal(int64_t now, int castleLevel) {
  // The highest quests the castle allows; a quest still running stays on the list.
  std::vector<const nd::cTimeQuest_Data*> open;
  // The running quest is left out here because it goes to the front of the list below; otherwise
  // it could appear twice.
  for (const auto& row : datatables::TimeQuestTable()->TimeQuest_Data)
    if (row.CastleLevel <= castleLevel && row.TimeQuestID != current_) open.push_back(&row);
  // At castle level 10, rows of level 3, 10, 7 and 12 come out as 10, 7, 3. The stable sort keeps
  // the sheet's order among rows of equal level.
  std::stable_sort(open.begin(), open.end(),
                   [](const auto* a, const auto* b) { return a->CastleLevel > b->CastleLevel; });
  list_.clear();
  if (current_ != 0) list_.push_back(Entry{current_, false});
  for (const auto* row : open) {
    if (list_.size() >= kDealt) break;
    list_.push_back(Entry{row->TimeQuestID, false});
  }
  // The quests the lord finished and took before the server started count only for the first
  // list of the day.
  for (std::size_t k = 0; k < list_.size() && doneToday_ > 0; ++k, --doneToday_)
    list_[k].rewarded = true;
  // Drops what the list could not use up, so that a later deal marks nothing: with 7 done and five
  // entries, the other 2 are forgotten.
  doneToday_ = 0;
  // Counted from the moment of this deal, so an info request that comes late also moves the next
  // reset.
  nextReset_ = base::SaturatingAdd(now, resetNanos_);
}

base::Json ContinentTimeQuests::Info() const {
  base::Json list = base::Json::array();
  for (const Entry& e : list_)
    list.push_back(base::Json{{"TimeQuestID", e.id}, {"IsReward", e.rewarded}});
  return base::Json{{"CurrentQuestList", list},
                    {"NextResetTick", nextReset_},
                    {"CurrentQuestID", current_},
                    {"CurrentQuestEndTick", endTick_}};
}

std::optional<base::Json> ContinentTimeQuests::Reply(CommandID cmd, const base::Json& request,
                                                     int64_t now, base::Json& wallet,
                                                     ContinentItems* items, int castleLevel) {
  // Commands of other handlers leave here with no reply, before the resource check could answer
  // them with an error.
  switch (cmd) {
    case CommandID::TimeQuestInfo:
    case CommandID::StartTimeQuest:
    case CommandID::TakeTimeQuestReward:
    case CommandID::FinishTimeQuest:
    case CommandID::AccelerateTimeQuest:
      break;
    default:
      return std::nullopt;
  }
  if (!core::Resmanager::BuiltInResources()) return Refused("EC_DataSheetError");
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  switch (cmd) {
    case CommandID::TimeQuestInfo:
      // Only the info request deals. The other commands work on the list as last dealt, even when
      // its reset time has passed.
      if (now >= nextReset_) Deal(now, castleLevel);
      return base::Json{{"Info", Info()}};
    case CommandID::StartTimeQuest: {
      const int32_t id = request.value("TimeQuestID", 0);
      const auto it = std::find_if(list_.begin(), list_.end(),
                                   [id](const Entry& e) { return e.id == id && !e.rewarded; });
      const auto* row = rules::GameUtils::FindTimeQuestData(id);
      if (it == list_.end() || !row) return Refused("EC_InvalidParam");
      // A quest that has run out but whose reward is not yet taken also blocks a start, as
      // current_ is cleared only when the reward is taken.
      if (current_ != 0) return Refused("EC_InvalidObjectState");
      current_ = id;
      endTick_ = base::SaturatingAdd(
          now, base::SaturatingMul(int64_t{std::max(row->QuestTimeSec, 0)}, kNanoPerSec));
      return base::Json::object();
    }
    case CommandID::FinishTimeQuest: {
      if (current_ == 0 || endTick_ <= now) return Refused("EC_InvalidObjectState");
      // The price is worked out from the time still left, not from the quest's full length.
      const int64_t price = rules::GameUtils::ExchangeNanoSecToGoldCoin(
          datatables::ResourceTable()->AccelerationTimeToGoldCoin, endTick_ - now);
      if (!PayGoldFrom(wallet, price)) return Refused("EC_InsufficientWallet");
      // The quest is now due but still current; its reward has to be taken with a separate
      // command.
      endTick_ = now;
      return base::Json::object();
    }
    case CommandID::AccelerateTimeQuest: {
      const base::Json use = request.value("UseItem", base::Json::object());
      const auto type = use.is_object() ? use.value("ItemType", uint16_t{0}) : uint16_t{0};
      const auto count = use.is_object() ? use.value("ItemCount", int64_t{0}) : int64_t{0};
      if (current_ == 0 || endTick_ <= now) return Refused("EC_InvalidObjectState");
      const nd::cItem_AccelerationItem* speed = nullptr;
      for (const auto& row : datatables::ItemTable()->Item_AccelerationItem)
        if (static_cast<uint16_t>(row.ItemTypeNum) == type) speed = &row;
      // Checked before Take, so that an item which is no speed-up is not used up.
      if (!speed || count <= 0) return Refused("EC_InvalidParam");
      if (!items || !items->Take(type, count)) return Refused("EC_InsufficientItem");
      // With TimeShorten 60 and a count of 3 the end moves 180 s earlier. It may land before now,
      // which simply counts as finished.
      endTick_ = base::SaturatingSub(
          endTick_, base::SaturatingMul(base::SaturatingMul(int64_t{speed->TimeShorten}, count),
                                        kNanoPerSec));
      return base::Json::object();
    }
    case CommandID::TakeTimeQuestReward: {
      if (current_ == 0 || endTick_ > now) return Refused("EC_InvalidObjectState");
      if (const auto* row = rules::GameUtils::FindTimeQuestData(current_); row && items) {
        for (const auto& item : datatables::RewardTable()->GetRewardItemList(
                 nd::CommonRewardTypeGroup::CRTG_FixReward, row->FixRewardIDX))
          items->Grant(item.ItemType, item.ItemCount);
      }
      // Must run before current_ is cleared, since it finds the entry by that id. The mark keeps
      // the quest from being started again until the next deal.
      for (Entry& e : list_)
        if (e.id == current_) e.rewarded = true;
      current_ = 0;
      endTick_ = 0;
      return base::Json::object();
    }
    default:
      return std::nullopt;
  }
}

}  // namespace devserver
