/*
 * Plays one story-dungeon run at a time. Enter checks the stage, tickets and units and opens the
 * run; after that Explore moves one step on and TakeReward must follow before the next step, while
 * Treat restores the units for gold. Battles are settled by the judge, and their losses carry over
 * to later steps through each unit's standing count. A lost battle closes the run to further
 * commands, and taking the last step's reward raises the highest cleared stage.
 */
#include "devserver/continent/ContinentDungeon.h"

#include <algorithm>
#include <limits>
#include <map>

#include "devserver/continent/BattlePlay.h"
#include "devserver/continent/ContinentItems.h"
#include "engine/Log.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

base::Json Error(const char* name) { return base::Json{{"Error", name}}; }

constexpr int kBossBattle = 5, kNormalBattle = 4;

// Reduces fixture entries to the two fields a reply carries; a missing field becomes 0 and an
// entry that is no object is dropped.
base::Json Items(const base::Json& list) {
  base::Json out = base::Json::array();
  if (!list.is_array()) return out;
  for (const auto& i : list)
    if (i.is_object())
      out.push_back({{"ItemType", i.value("ItemType", uint16_t{0})},
                     {"ItemCount", i.value("ItemCount", int64_t{0})}});
  return out;
}

}  // namespace

ContinentDungeon::ContinentDungeon() : judge_(std::make_unique<battleplay::Judge>()) {}
// The special members are defined where BattlePlay.h is included, since destroying the judge needs
// its complete type.
ContinentDungeon::~ContinentDungeon() = default;
ContinentDungeon::ContinentDungeon(ContinentDungeon&&) noexcept = default;
ContinentDungeon& ContinentDungeon::operator=(ContinentDungeon&&) noexcept = default;

std::string ContinentDungeon::Load(const base::Json& dungeon) {
  if (!dungeon.is_object()) return "\"dungeon\" is not an object";
  const base::Json stages = dungeon.value("stages", base::Json::array());
  if (!stages.is_array()) return "\"dungeon\" \"stages\" is not an array";
  for (const auto& s : stages) {
    if (!s.is_object() || !s.contains("StoryDungeonStageID"))
      return "a dungeon stage lacks \"StoryDungeonStageID\"";
    if (!s.value("steps", base::Json::array()).is_array())
      return "a dungeon stage's \"steps\" is not an array";
  }
  const base::Json treatment = dungeon.value("treatment", base::Json::array());
  if (!treatment.is_array()) return "\"dungeon\" \"treatment\" is not an array";
  // Members are written only after the shape checks above, so a fixture refused there leaves the
  // earlier state and run as they were.
  tickets_ = dungeon.value("DungeonTicket", 0);
  lastClear_ = dungeon.value("LastClearStoryDungeonStageID", 0);
  stages_ = stages;
  treatment_ = treatment;
  // An open run names a stage by its id, and Explore and TakeReward use the lookup without a null
  // check. Dropping the run whenever the stages change keeps that lookup from failing.
  run_.reset();
  return {};
}

std::optional<base::Json> ContinentDungeon::Reply(CommandID cmd, const base::Json& request,
                                                  base::Json& wallet) {
  switch (cmd) {
    case CommandID::GetLordDungeonInfo:
      return Info();
    case CommandID::EnterStoryDungeon:
      return Enter(request);
    case CommandID::StartStoryDungeonExplore:
      return Explore();
    case CommandID::TakeRewardStoryDungeonExplore:
      return TakeReward();
    case CommandID::StoryDungeonTreatment:
      return Treat(wallet);
    default:
      return std::nullopt;
  }
}

const base::Json* ContinentDungeon::Stage(int32_t id) const {
  // The first stage with the id wins. The pointer leads into stages_ and holds until the next
  // Load.
  for (const auto& s : stages_)
    if (s.value("StoryDungeonStageID", 0) == id) return &s;
  return nullptr;
}

void ContinentDungeon::AddTickets(int64_t count) {
  if (count <= 0) return;
  // Added in 64 bits and then capped, so a count near the 32-bit limit stays at the maximum
  // instead of turning negative.
  tickets_ = static_cast<int32_t>(
      std::min<int64_t>(std::numeric_limits<int32_t>::max(), int64_t{tickets_} + count));
}

base::Json ContinentDungeon::Info() const {
  return {{"DungeonTicket", tickets_}, {"LastClearStoryDungeonStageID", lastClear_}};
}

base::Json ContinentDungeon::Enter(const base::Json& request) {
  const int32_t id = request.value("StoryDungeonStageID", 0);
  const base::Json* stage = Stage(id);
  if (!stage) return Error("EC_InvalidParam");
  // With stage 3 as the highest cleared, stages up to 4 can be entered, so cleared ones may be
  // played again.
  if (id > lastClear_ + 1) return Error("EC_NotClearPriorDungeon");
  const int32_t cost = stage->value("ticket", 1);
  if (tickets_ < cost) return Error("EC_InsufficientDungeonTicket");
  Run run;
  run.stage = id;
  const base::Json units = request.value("Units", base::Json::array());
  for (const auto& u : units.is_array() ? units : base::Json::array()) {
    const int32_t count = u.value("Count", 0);
    if (count <= 0) continue;
    // The count is stored twice: as the number that entered, which Treat restores, and as the
    // number still standing, which Battle lowers.
    run.units.push_back({u.value("Type", uint16_t{0}), count, count});
  }
  if (run.units.empty()) return Error("EC_NoUnitEntryDungeon");
  // Charged only once nothing can refuse the entry any more. The new run replaces one still open,
  // along with any reward not yet taken from it.
  tickets_ -= cost;
  run_ = std::move(run);
  return base::Json::object();
}

namespace {

// A fixture's monster entry as the battle starts: each unit whole.
base::Json Monsters(const base::Json& units) {
  base::Json out = base::Json::array();
  for (const auto& u : units.is_array() ? units : base::Json::array()) {
    // The original count wins over the plain count when an entry has both; an entry left without a
    // positive type and count is dropped.
    const int64_t count = u.value("OriginCount", u.value("Count", int64_t{0}));
    if (u.value("Type", 0) > 0 && count > 0)
      out.push_back(
          {{"Type", u["Type"]}, {"OriginCount", count}, {"InjuredCount", 0}, {"DeathCount", 0}});
  }
  return out;
}

}  // namespace

base::Json ContinentDungeon::Battle(const base::Json& step, bool boss, bool& won) {
  base::Json mine = base::Json::array();
  // Units with nobody left standing are kept in the run, so that Treat can bring them back, but
  // are not sent into the battle.
  for (const auto& u : run_->units)
    if (u.standing > 0)
      mine.push_back(
          {{"Type", u.type}, {"OriginCount", u.standing}, {"InjuredCount", 0}, {"DeathCount", 0}});
  base::Json monsters = base::Json::array();
  monsters.push_back({{"Units", Monsters(step.value("monsters", base::Json::array()))}});
  base::Json attackers = base::Json::array();
  attackers.push_back({{"Units", mine}});
  // A second monster group gets an empty attacker entry beside it, which keeps the two lists the
  // same length.
  if (step.contains("monsters2")) {
    monsters.push_back({{"Units", Monsters(step["monsters2"])}});
    attackers.push_back({{"Units", base::Json::array()}});
  }
  base::Json result{{"IsWin", false},
                    {"AttackerUnits", attackers},
                    {"AttackerStartRandomIdx", step.value("attackerRandom", 1)},
                    {"MonsterUnits", monsters},
                    {"MonsterStartRandomIdx", step.value("monsterRandom", 2)}};
  // A battle the engine cannot play is lost with nobody lost: the run ends, nothing is made up.
  const auto fight = judge_->StoryDungeon(result, run_->stage, boss);
  won = fight.played && fight.attackerWins;
  std::map<int, int64_t> lost;
  // Summed by type, because the losses may name a type more than once.
  for (const auto& u : fight.attackerLost) lost[u.value("Type", 0)] += u.value("Count", int64_t{0});
  for (auto& u : run_->units) {
    // A reference, so what one entry cannot absorb passes to the next of its type. With 12 lost
    // and two entries of 10 and 5 standing, the first drops to 0 and the second to 3.
    int64_t& dead = lost[u.type];
    const int32_t take = static_cast<int32_t>(std::min<int64_t>(dead, u.standing));
    u.standing -= take;
    dead -= take;
  }
  return result;
}

base::Json ContinentDungeon::Explore() {
  if (!run_ || run_->lost) return Error("EC_InvalidParam");
  // A step's reward must be taken before the next step (a lost battle ends the run instead).
  if (run_->rewardDue) return Error("EC_InvalidParam");
  const base::Json steps = Stage(run_->stage)->value("steps", base::Json::array());
  if (run_->step >= steps.size()) return Error("EC_InvalidParam");
  const base::Json& step = steps[run_->step];
  // Moved on before the battle, so from here the step just played is at index step - 1, which is
  // where TakeReward looks.
  ++run_->step;
  const int type = step.value("ExploreType", 0);
  base::Json reply{{"ExploreType", type}};
  if (type == kNormalBattle || type == kBossBattle) {
    bool won = false;
    reply["BattleResult"] = Battle(step, type == kBossBattle, won);
    if (!won) {
      // No reward becomes due on this path, so TakeReward refuses as well as Explore and Treat,
      // and only a new Enter goes on.
      run_->lost = true;
      return reply;
    }
  }
  run_->rewardDue = true;
  return reply;
}

base::Json ContinentDungeon::TakeReward() {
  if (!run_ || !run_->rewardDue) {
    engine::log::Info("story dungeon: a reward asked for with none due is refused");
    return Error("EC_InvalidParam");
  }
  // Cleared at once, so the same step cannot pay twice; it also lets Explore go on.
  run_->rewardDue = false;
  const base::Json& stage = *Stage(run_->stage);
  const base::Json steps = stage.value("steps", base::Json::array());
  base::Json reply{
      {"RewardItemList", Items(steps[run_->step - 1].value("reward", base::Json::array()))},
      {"DungeonClearRewardItemList", base::Json::array()},
      {"FirstDungeonClear", false},
      {"FirstChapterClear", false}};
  if (run_->step == steps.size()) {
    // Has to be worked out before the highest cleared stage is raised below, or no clear would
    // count as the first.
    const bool first = run_->stage > lastClear_;
    reply["FirstDungeonClear"] = first;
    reply["FirstChapterClear"] = first && stage.value("chapterLast", false);
    if (!first)
      reply["DungeonClearRewardItemList"] = Items(stage.value("clearReward", base::Json::array()));
    // The larger value is kept, so replaying stage 2 with 5 cleared leaves 5.
    lastClear_ = std::max(lastClear_, run_->stage);
  }
  return reply;
}

base::Json ContinentDungeon::Treat(base::Json& wallet) {
  if (!run_ || run_->lost) return Error("EC_InvalidParam");
  bool injured = false;
  for (const auto& u : run_->units) injured = injured || u.standing < u.entered;
  if (!injured) return Error("EC_NoInjuredUnitInDungeon");
  int64_t price = -1;
  int32_t best = -1;
  // Picks the row with the highest count not above the cures already bought. With rows for 0 and
  // 3, the first three cures cost the first row's price and later ones the second's. A price of -1
  // means that no row applied, while 0 is a valid free cure.
  for (const auto& row : treatment_) {
    const int32_t count = row.value("TreatmentCount", 0);
    if (count <= run_->cures && count > best) {
      best = count;
      price = row.value("UseGoldCoinCount", int64_t{0});
    }
  }
  if (price < 0) return Error("EC_InvalidParam");
  if (!PayGoldFrom(wallet, price)) return Error("EC_InsufficientWallet");
  ++run_->cures;
  base::Json units = base::Json::array();
  for (auto& u : run_->units) {
    // Every unit returns to its full entered count, those with nobody standing included, and the
    // reply lists the unhurt ones too.
    u.standing = u.entered;
    units.push_back({{"Type", u.type}, {"Count", u.standing}});
  }
  return {{"Units", units}};
}

}  // namespace devserver
