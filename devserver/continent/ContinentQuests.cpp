/*
 * Plays one lord's normal, daily, recommended, achievement and board quests. Load fills the state
 * from the fixture, Observe counts each command the lord played and queues pushes for what it
 * completed, and Reply lists the state and pays rewards into the wallet and the items. Phase
 * quests go to phase_, which also supplies sheet rewards for achievements and recommended quests
 * without their own; time_ is loaded here and dealt again when a reset ticket is used. Board times
 * are server times in nanoseconds.
 */
#include "devserver/continent/ContinentQuests.h"

#include <algorithm>

#include "base/SaturatingCast.h"
#include "devserver/continent/ContinentItems.h"

namespace devserver {

namespace pc = packet_client2continent;
using pc::CommandID;
using pc::NotiID;

namespace {

// The states of a board slot: kWait can be started, kProgress is being counted, kComplete has
// reached its purpose but is not yet paid, and kWaitClose is shut until nextReset.
constexpr uint16_t kWait = 1, kProgress = 2, kComplete = 3, kWaitClose = 4;
constexpr int64_t kNanoPerSec = 1'000'000'000;
constexpr int kQuestCompleteAchievement = 1;  // AQT_QuestComplete

base::Json Refused(const char* name) { return base::Json{{"Error", name}}; }

// Training counts by units and other commands count once. A TrainUnit with Count 20 gives 20; a
// Count of 0 or a missing one gives 1.
int64_t Amount(const base::Json& request, CommandID cmd) {
  if (cmd == CommandID::TrainUnit && request.is_object() && request.contains("Unit") &&
      request["Unit"].is_object())
    return std::max<int64_t>(request["Unit"].value("Count", int64_t{1}), 1);
  return 1;
}

}  // namespace

ContinentQuests::BoardQuest ContinentQuests::ReadBoardQuest(const base::Json& j) {
  BoardQuest q;
  q.idx = j.value("QuestIDX", 0);
  q.progress = j.value("Progress", kWait);
  q.quantity = j.value("ProgressQuantity", int64_t{0});
  q.action = j.value("action", std::string());
  q.resource = j.value("resource", uint16_t{0});
  q.item = j.value("item", uint16_t{0});
  // At least 1, so a quest that is counted cannot be complete before anything was done.
  q.purpose = std::max<int64_t>(j.value("purpose", int64_t{1}), 1);
  // The fixture gives seconds: 90 becomes 90,000,000,000. It stays a duration here because Load
  // knows no server time; BoardReply turns it into an end time.
  q.closedFor = std::max<int64_t>(j.value("closedFor", int64_t{0}), 0) * kNanoPerSec;
  if (j.contains("reward") && j["reward"].is_array()) q.reward = j["reward"];
  return q;
}

// Returns an empty string on success. Sections that are missing or of the wrong kind are skipped,
// but a board quest without its index refuses the fixture. The lists are appended to, not cleared,
// so this expects a fresh object.
std::string ContinentQuests::Load(const base::Json& quests) {
  if (!quests.is_object()) return "\"quests\" is not an object";
  if (auto it = quests.find("normal"); it != quests.end() && it->is_array()) normal_ = *it;
  if (auto it = quests.find("daily"); it != quests.end() && it->is_object()) {
    dailyGroup_ = it->value("CurrentPointRewardGroupIdx", 0);
    if (it->contains("steps") && (*it)["steps"].is_array()) dailySteps_ = (*it)["steps"];
    for (const auto& m : it->value("missions", base::Json::array())) {
      Mission mission;
      mission.id = m.value("QuestID", 0);
      mission.action = m.value("action", std::string());
      mission.purpose = std::max<int64_t>(m.value("purpose", int64_t{1}), 1);
      mission.repeat = std::max(m.value("repeat", 1), 1);
      mission.points = m.value("points", 0);
      // A mission behind an unmet building condition is neither open nor closed today.
      mission.locked = m.value("locked", false);
      // The day's points are derived from the repeats, not read. With repeat 3 and 10 points each,
      // a RepeatCount of 2 gives 20 points; a RepeatCount of 5 is cut to 3, gives 30 and closes
      // the mission.
      mission.repeats = std::clamp(m.value("RepeatCount", 0), 0, mission.repeat);
      dailyPoints_ += mission.points * mission.repeats;
      if (mission.repeats >= mission.repeat) closedMissions_.push_back(mission.id);
      missions_.push_back(mission);
    }
    for (const auto& s : it->value("PointRewardStep2RewardInfo", base::Json::array()))
      if (s.is_number_unsigned()) takenSteps_.push_back(s.get<uint16_t>());
  }
  time_.Load(quests.value("time", base::Json::object()));
  phase_.Load(quests.value("phase", base::Json::object()));
  if (auto it = quests.find("recommend"); it != quests.end() && it->is_object()) {
    lastRewardIdx_ = it->value("LastRewardIdx", 0);
    chainCount_ = std::max<int64_t>(it->value("CurrentCount", int64_t{0}), 0);
    for (const auto& c : it->value("chain", base::Json::array())) {
      Chain link;
      link.id = c.value("QuestID", 0);
      link.action = c.value("action", std::string());
      link.purpose = std::max<int64_t>(c.value("purpose", int64_t{1}), 1);
      if (c.contains("reward") && c["reward"].is_array()) link.reward = c["reward"];
      chain_.push_back(link);
    }
  }
  if (auto it = quests.find("achievements"); it != quests.end() && it->is_array())
    achievements_ = *it;
  if (auto it = quests.find("board"); it != quests.end() && it->is_object()) {
    regenGold_ = it->value("regenGold", int64_t{0});
    resetNanos_ = it->value("resetSeconds", int64_t{60}) * kNanoPerSec;
    for (const auto& q : it->value("quests", base::Json::array())) {
      if (!q.is_object() || !q.contains("QuestIDX")) return "a board quest lacks \"QuestIDX\"";
      board_.push_back(ReadBoardQuest(q));
      // The follow-up quests of all slots share one queue in fixture order, so a slot may be dealt
      // a quest that was listed under another.
      for (const auto& n : q.value("next", base::Json::array()))
        nextBoard_.push_back(ReadBoardQuest(n));
    }
  }
  return {};
}

// Points into board_. Dealing overwrites a slot in place, so the pointer stays valid but may then
// hold a different quest.
ContinentQuests::BoardQuest* ContinentQuests::Find(int32_t idx) {
  for (auto& q : board_)
    if (q.idx == idx) return &q;
  return nullptr;
}

// An entry with a "resource" key pays its Amount into the wallet; any other is an item stack,
// which is dropped when there is no inventory.
void ContinentQuests::Grant(const base::Json& reward, base::Json& wallet, ContinentItems* items) {
  for (const auto& r : reward) {
    if (r.contains("resource")) {
      AddToWallet(wallet, r.value("resource", uint16_t{0}), r.value("Amount", int64_t{0}));
    } else if (items) {
      items->Grant(r.value("ItemType", uint16_t{0}), r.value("ItemCount", int64_t{0}));
    }
  }
}

// Brings the slots up to date before listing them: first the fixture's closing times start, then
// the slots that are due are dealt. Nothing runs on a timer, so a slot reopens when a reply is
// built at or after its time.
base::Json ContinentQuests::BoardReply(int64_t now) {
  // A slot the fixture closes waits from the first reply on.
  for (auto& q : board_)
    if (q.progress == kWaitClose && q.closedFor > 0) {
      q.nextReset = now + q.closedFor;
      // Zeroed so that the wait starts once; otherwise each later reply would push the end further
      // away.
      q.closedFor = 0;
    }
  // A closed slot whose time has come is dealt anew.
  for (auto& q : board_) {
    // A slot due exactly at `now` is dealt, which the gold regeneration relies on.
    if (q.progress != kWaitClose || q.nextReset > now) continue;
    if (!nextBoard_.empty()) {
      q = nextBoard_.front();
      nextBoard_.pop_front();
    } else {
      // With the queue used up, the same quest comes back with its count at 0.
      q.progress = kWait;
      q.quantity = 0;
    }
    q.nextReset = 0;
  }
  base::Json list = base::Json::array();
  for (const auto& q : board_)
    list.push_back(base::Json{{"QuestIDX", q.idx},
                              {"Progress", q.progress},
                              {"ProgressQuantity", q.quantity},
                              {"NextResetTime", q.nextReset}});
  return base::Json{{"InfoList", list}};
}

std::optional<base::Json> ContinentQuests::Reply(CommandID cmd, const base::Json& request,
                                                 int64_t now, base::Json& wallet,
                                                 ContinentItems* items, std::vector<Push>& pushes) {
  (void)pushes;
  // The phase quests get the command first. A refusal from them is an answer too, so just none
  // passes on to the switch.
  if (auto played = phase_.Reply(cmd, request, items, wallet)) return played;
  switch (cmd) {
    case CommandID::GetQuestList: {
      // Recycle type 1 asks for the daily missions; any other value gets the normal quests.
      if (request.value("QuestRecycleType", 0) == 1) {
        base::Json opened = base::Json::array();
        for (const auto& m : missions_)
          if (!m.locked && std::find(closedMissions_.begin(), closedMissions_.end(), m.id) ==
                               closedMissions_.end())
            opened.push_back(base::Json{
                {"QuestID", m.id}, {"CurrentCount", m.count}, {"RepeatCount", m.repeats}});
        return base::Json{{"OpenedQuestList", opened},
                          {"ClosedQuestList", closedMissions_},
                          {"LordQuestPoint", dailyPoints_},
                          {"CurrentPointRewardGroupIdx", dailyGroup_},
                          {"PointRewardStep2RewardInfo", takenSteps_}};
      }
      base::Json opened = base::Json::array();
      for (const auto& q : normal_)
        opened.push_back(base::Json{{"QuestID", q.value("QuestID", 0)},
                                    {"CurrentCount", q.value("CurrentCount", int64_t{0})},
                                    {"RepeatCount", 0}});
      return base::Json{{"OpenedQuestList", opened}};
    }
    case CommandID::GetQuestReward: {
      const int32_t id = request.value("QuestID", 0);
      for (auto it = normal_.begin(); it != normal_.end(); ++it) {
        if (it->value("QuestID", 0) != id) continue;
        // Both sides have defaults: a quest without a purpose needs a count of 1.
        if (it->value("CurrentCount", int64_t{0}) < it->value("purpose", int64_t{1}))
          return Refused("EC_InvalidParam");
        Grant(it->value("reward", base::Json::array()), wallet, items);
        // Paid first, then removed, so the same quest cannot be claimed twice. The erase
        // invalidates the iterator, so the loop must be left right here.
        normal_.erase(it);
        return base::Json::object();
      }
      return Refused("EC_InvalidParam");
    }
    case CommandID::TakeQuestPointReward: {
      // Points are a threshold and are not spent. With 50 points, steps needing 20 and 50 can both
      // be claimed, in any order, but each just once.
      const auto step = request.value("RewardStep", uint16_t{0});
      if (std::find(takenSteps_.begin(), takenSteps_.end(), step) != takenSteps_.end())
        return Refused("EC_InvalidParam");
      for (const auto& s : dailySteps_)
        if (s.value("step", 0) == step) {
          if (dailyPoints_ < s.value("need", 0)) return Refused("EC_InvalidParam");
          Grant(s.value("reward", base::Json::array()), wallet, items);
          takenSteps_.push_back(step);
          return base::Json::object();
        }
      return Refused("EC_InvalidParam");
    }
    case CommandID::GetRecommendQuestList: {
      base::Json list = base::Json::array();
      // The current task is the one after the last rewarded: with lastRewardIdx_ at 4 it is quest
      // 5, so the chain relies on consecutive ids.
      list.push_back(base::Json{{"QuestID", lastRewardIdx_ + 1}, {"CurrentCount", chainCount_}});
      return base::Json{{"LastRewardIdx", lastRewardIdx_}, {"RecommandQuestList", list}};
    }
    case CommandID::GetRecommendQuestReward: {
      const int32_t id = request.value("QuestID", 0);
      for (const auto& c : chain_) {
        if (c.id != id) continue;
        // Only the current link can be claimed, which rules out skipping ahead as well as claiming
        // an old link again.
        if (id != lastRewardIdx_ + 1 || chainCount_ < c.purpose) return Refused("EC_InvalidParam");
        // A link without its own reward pays its sheet row's, as the detail popup shows it.
        if (c.reward.empty()) {
          if (const auto idx = phase_.RecommendRewardIdx(id))
            phase_.GrantFixReward(*idx, items, wallet);
        } else {
          Grant(c.reward, wallet, items);
        }
        lastRewardIdx_ = id;
        // The count belongs to the current link, so the next one starts from 0.
        chainCount_ = 0;
        // A finished task counts for the quest-completion achievement.
        for (auto& a : achievements_)
          if (a.is_object() && a.value("AchievementType", 0) == kQuestCompleteAchievement)
            CountAchievement(a, 1, pushes);
        return base::Json::object();
      }
      return Refused("EC_InvalidParam");
    }
    case CommandID::GetAchievementList: {
      base::Json list = base::Json::array();
      for (const auto& a : achievements_)
        list.push_back(
            base::Json{{"AchievementType", a.value("AchievementType", 0)},
                       {"LastRewardAchievementIdx", a.value("LastRewardAchievementIdx", 0)},
                       {"AchievementCount", a.value("AchievementCount", int64_t{0})}});
      return base::Json{{"AchievementList", list}};
    }
    case CommandID::GetAchievementReward: {
      for (auto& a : achievements_) {
        if (a.value("AchievementType", 0) != request.value("AchievementType", 0)) continue;
        const int32_t seq = request.value("AchievementIdx", 0);
        // Stages are claimed in order: after stage 2 just 3 is accepted. The count is not reduced
        // by a claim, so one large count can pay several stages in turn.
        if (seq != a.value("LastRewardAchievementIdx", 0) + 1 || seq < 1)
          return Refused("EC_InvalidParam");
        const auto purpose = AchievementPurpose(a, seq);
        if (!purpose || a.value("AchievementCount", int64_t{0}) < *purpose)
          return Refused("EC_InvalidParam");
        // AchievementPurpose has already found an object at seq - 1 in these steps, so the index
        // is in range.
        if (a.contains("steps")) {
          Grant(a["steps"][seq - 1].value("reward", base::Json::array()), wallet, items);
        } else if (const auto stage =
                       phase_.AchievementStage(a.value("AchievementType", uint16_t{0}), seq)) {
          phase_.GrantFixReward(stage->fixRewardIdx, items, wallet);
        }
        a["LastRewardAchievementIdx"] = seq;
        return base::Json::object();
      }
      return Refused("EC_InvalidParam");
    }
    case CommandID::GetQuestBoardInfo:
      return BoardReply(now);
    case CommandID::StartQuestBoardQuest: {
      BoardQuest* q = Find(request.value("QuestIDX", 0));
      // At most two quests run at once, and a completed one keeps its place until it is paid.
      const auto active = std::count_if(board_.begin(), board_.end(), [](const BoardQuest& b) {
        return b.progress == kProgress || b.progress == kComplete;
      });
      if (!q || q->progress != kWait || active >= 2) return Refused("EC_InvalidParam");
      q->progress = kProgress;
      q->quantity = 0;
      return base::Json::object();
    }
    case CommandID::CancelQuestBoardQuest: {
      BoardQuest* q = Find(request.value("QuestIDX", 0));
      // A completed quest can no longer be cancelled, just turned in.
      if (!q || q->progress != kProgress) return Refused("EC_InvalidParam");
      q->progress = kWaitClose;
      q->nextReset = now + resetNanos_;
      return base::Json::object();
    }
    // A quest is turned in by handing over items, by paying a resource, or by having counted
    // enough commands; the first kind that is set decides. The hand-over kinds do not look at the
    // count. For a resource purpose of 100, a wallet of 99 is refused and one of 100 goes to 0.
    // The price is taken before the reward is granted, so a refusal leaves the quest open.
    case CommandID::TryCompleteQuestBoardQuest: {
      BoardQuest* q = Find(request.value("QuestIDX", 0));
      if (!q || (q->progress != kProgress && q->progress != kComplete))
        return Refused("EC_InvalidParam");
      if (q->item) {
        if (!items || !items->Take(q->item, q->purpose)) return Refused("EC_InsufficientItem");
      } else if (q->resource) {
        if (WalletAmount(wallet, q->resource) < q->purpose) return Refused("EC_InsufficientWallet");
        AddToWallet(wallet, q->resource, -q->purpose);
      } else if (q->quantity < q->purpose) {
        return Refused("EC_InvalidParam");
      }
      Grant(q->reward, wallet, items);
      // The reply lists just the items; resource rewards show up in the wallet alone.
      base::Json taken = base::Json::array();
      for (const auto& r : q->reward)
        if (!r.contains("resource")) taken.push_back(r);
      q->progress = kWaitClose;
      q->nextReset = now + resetNanos_;
      return base::Json{{"TakeItemList", taken}};
    }
    case CommandID::RegenQuestBoardQuestByGold: {
      BoardQuest* q = Find(request.value("QuestIDX", 0));
      // The state is checked before the gold is taken, so a slot that is not closed costs nothing.
      if (!q || q->progress != kWaitClose) return Refused("EC_InvalidParam");
      if (!PayGoldFrom(wallet, regenGold_)) return Refused("EC_InsufficientWallet");
      q->nextReset = now;  // dealt anew by the reply below
      return BoardReply(now);
    }
    default:
      return std::nullopt;
  }
}

// Stages count from 1. An achievement with its own steps uses those alone, and one without them
// uses the sheet. None means there is no such stage, which ends the loop in CountAchievement.
std::optional<int64_t> ContinentQuests::AchievementPurpose(const base::Json& a, int32_t seq) {
  if (seq < 1) return std::nullopt;
  if (a.contains("steps")) {
    const auto& steps = a["steps"];
    if (!steps.is_array() || seq > static_cast<int32_t>(steps.size()) ||
        !steps[seq - 1].is_object())
      return std::nullopt;
    return steps[seq - 1].value("purpose", int64_t{1});
  }
  const auto stage = phase_.AchievementStage(a.value("AchievementType", uint16_t{0}), seq);
  if (!stage) return std::nullopt;
  return stage->purpose;
}

// Adds to the count and pushes once for each stage it newly reaches. With purposes 10, 20 and 50,
// going from 5 to 25 pushes stages 1 and 2 and stops at 3. The addition saturates rather than
// overflowing.
void ContinentQuests::CountAchievement(base::Json& a, int64_t amount, std::vector<Push>& pushes) {
  const int64_t before = a.value("AchievementCount", int64_t{0});
  const int64_t after = base::SaturatingAdd(before, amount);
  a["AchievementCount"] = after;
  // Each stage the count now reaches, from the first one not yet claimed, is complete.
  for (int32_t seq = a.value("LastRewardAchievementIdx", 0) + 1;; ++seq) {
    const auto purpose = AchievementPurpose(a, seq);
    // Stopping at the first unreached stage relies on the purposes rising from stage to stage.
    if (!purpose || *purpose > after) break;
    // A stage reached earlier but not yet claimed is passed over, so it is not announced again.
    if (*purpose > before)
      pushes.push_back({NotiID::CompleteAchievement,
                        base::Json{{"AchievementType", a.value("AchievementType", 0)},
                                   {"AchievementIdx", seq}}});
  }
}

// The fixture names actions by command, so the command's enum name is what achievements, chain
// links, missions and board quests are matched against. One command can advance several of them.
void ContinentQuests::Observe(CommandID cmd, const base::Json& request, std::vector<Push>& pushes) {
  const std::string action(base::EnumNameView(cmd));
  const int64_t amount = Amount(request, cmd);
  // Using a reset ticket, whether owned or bought on the spot, deals the time quests again.
  if ((cmd == CommandID::UseItem || cmd == CommandID::BuyAndUseItem) && request.is_object()) {
    const base::Json used = request.value("UseItem", base::Json::object());
    if (used.is_object() && time_.IsResetTicket(used.value("ItemType", uint16_t{0})))
      time_.Redeal();
  }
  if (base::Json done = phase_.Observe(cmd, request); !done.empty())
    pushes.push_back({NotiID::PahseQuestComplete, base::Json{{"CompleteList", std::move(done)}}});
  for (auto& a : achievements_)
    if (a.is_object() && a.value("action", std::string()) == action)
      CountAchievement(a, amount, pushes);
  if (chain_.size() > 0)
    for (const auto& c : chain_)
      if (c.id == lastRewardIdx_ + 1 && c.action == action) {
        // Capped at the link's purpose: 8 plus 5 of 10 gives 10. The push goes out for each
        // matching command, even when the count is already full.
        chainCount_ = std::min(chainCount_ + amount, c.purpose);
        pushes.push_back({NotiID::ProceedRecommendQuest,
                          base::Json{{"QuestID", c.id}, {"CurrentQuantity", chainCount_}}});
      }
  for (auto& m : missions_) {
    if (m.action != action || m.locked ||
        std::find(closedMissions_.begin(), closedMissions_.end(), m.id) != closedMissions_.end())
      continue;
    m.count += amount;
    int32_t completed = 0;
    // One command can finish several repeats. With purpose 3, repeat 2 and a count raised from 2
    // to 10, two repeats complete and 4 is left over; the repeat limit stops the loop there.
    while (m.count >= m.purpose && m.repeats + completed < m.repeat) {
      m.count -= m.purpose;
      ++completed;
    }
    if (completed == 0) continue;
    m.repeats += completed;
    dailyPoints_ += m.points * completed;
    // Once closed, a mission is skipped by the test above and moves from the opened to the closed
    // list of the daily reply.
    if (m.repeats >= m.repeat) closedMissions_.push_back(m.id);
    pushes.push_back(
        {NotiID::CompleteNormalQuest,
         base::Json{{"QuestRecycleType", 1}, {"QuestID", m.id}, {"CompleteCount", completed}}});
  }
  for (auto& q : board_) {
    // Slots in progress are the ones that count. Reaching the purpose changes the state, so the
    // completion is pushed once.
    if (q.progress != kProgress || q.action != action) continue;
    q.quantity = std::min(q.quantity + amount, q.purpose);
    if (q.quantity >= q.purpose) {
      q.progress = kComplete;
      pushes.push_back({NotiID::CompleteQuestBoardQuest, base::Json{{"QuestID", q.idx}}});
    }
  }
}

}  // namespace devserver
