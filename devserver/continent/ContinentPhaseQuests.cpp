/*
 * Plays quest groups step by step against the PhaseQuest sheet. Load reads the groups and has Deal
 * fill in the quests of their current step; Observe then raises the counts as commands are played.
 * Reply pays a quest once its count reaches the row's target, and pays the step once all its
 * quests are paid, which moves the group to the next grade and deals again. Sheet reads run under
 * a Use of this object's own table store, and without built-in resources the groups can still be
 * listed but nothing is counted or paid.
 */
#include "devserver/continent/ContinentPhaseQuests.h"

#include <algorithm>
#include <string>

#include "base/Enum.h"
#include "base/SaturatingCast.h"
#include "core/Resmanager.h"
#include "devserver/continent/ContinentItems.h"
#include "protocol/CoreRecords.h"
#include "tables/DataTables.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/groups/PhaseQuestTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/RewardTable.h"

namespace devserver {

namespace pc = packet_client2continent;
namespace nd = nDataTables;
using pc::CommandID;

// Defined here, so the header needs just a forward declaration and does not pull in the table
// classes.
struct ContinentPhaseQuests::Tables {
  datatables::DataTables::ThreadStore store;
};

// The special members live in this file because unique_ptr can delete Tables only where the type
// is complete. A moved-from object has a null tables_ and must be assigned again before it is
// used.
ContinentPhaseQuests::ContinentPhaseQuests() : tables_(std::make_unique<Tables>()) {}
ContinentPhaseQuests::~ContinentPhaseQuests() = default;
ContinentPhaseQuests::ContinentPhaseQuests(ContinentPhaseQuests&&) noexcept = default;
ContinentPhaseQuests& ContinentPhaseQuests::operator=(ContinentPhaseQuests&&) noexcept = default;

namespace {

base::Json PhaseRefused(const char* name) { return base::Json{{"Error", name}}; }

}  // namespace

// Replaces whatever was loaded before. A value that is not an object leaves no groups, and Reply
// then answers none to every command.
void ContinentPhaseQuests::Load(const base::Json& phase) {
  groups_.clear();
  if (!phase.is_object()) return;
  for (const auto& g : phase.value("groups", base::Json::array())) {
    if (!g.is_object()) continue;
    Group group;
    group.type = g.value("QuestType", uint16_t{0});
    // Steps count from 1, so a Grade of 0 or less in the fixture plays step 1.
    group.grade = std::max(g.value("Grade", 1), 1);
    group.end = g.value("IsEnd", false);
    for (const auto& q : g.value("quests", base::Json::array()))
      group.quests.push_back(Quest{q.value("QuestID", 0),
                                   std::max<int64_t>(q.value("Quantity", int64_t{0}), 0),
                                   q.value("IsReward", false)});
    groups_.push_back(std::move(group));
  }
  // Without the sheets the quests stay exactly as the fixture lists them; with them, Deal makes
  // the sheet decide which quests the step has.
  if (groups_.empty() || !core::Resmanager::BuiltInResources()) return;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  for (Group& g : groups_) Deal(g);
}

// Rebuilds the list in sheet order and carries over the count and reward flag of quests already
// held. If the fixture holds 101 with 5 done and the step has rows 101 and 102, the result is 101
// at 5 and 102 at 0; a held quest without a row in this step is dropped. The caller must have a
// Use of the table store open. An empty result means the step has no rows.
void ContinentPhaseQuests::Deal(Group& g) {
  std::vector<Quest> quests;
  for (const auto& row : datatables::PhaseQuestTable()->PhaseQuest_Quest) {
    if (static_cast<uint16_t>(row.PhaseQuestGroupType) != g.type || row.PhaseQuestStep != g.grade)
      continue;
    Quest q{row.QuestID, 0, false};
    for (const Quest& held : g.quests)
      if (held.id == q.id) q = held;
    quests.push_back(q);
  }
  g.quests = std::move(quests);
}

// The pointer goes into groups_, so it holds only until that vector is changed.
ContinentPhaseQuests::Group* ContinentPhaseQuests::Find(uint16_t type) {
  for (Group& g : groups_)
    if (g.type == type) return &g;
  return nullptr;
}

base::Json ContinentPhaseQuests::Info() const {
  base::Json list = base::Json::array();
  for (const Group& g : groups_) {
    base::Json quests = base::Json::array();
    // Starts false for a group without quests; otherwise an empty list would count as fully
    // rewarded.
    bool all = !g.quests.empty();
    for (const Quest& q : g.quests) {
      quests.push_back(
          base::Json{{"QuestID", q.id}, {"Quantity", q.quantity}, {"IsReward", q.rewarded}});
      all = all && q.rewarded;
    }
    list.push_back(base::Json{{"QuestType", g.type},
                              {"Grade", g.grade},
                              {"IsGetGradeReward", all && !g.end},
                              {"IsEnd", g.end},
                              {"QuestList", quests}});
  }
  return base::Json{{"QuestManList", list}};
}

// Opens the store for the free function of the same name. The namespace qualifier is needed: a
// bare call would find this member again.
void ContinentPhaseQuests::GrantFixReward(int32_t fixRewardIdx, ContinentItems* items,
                                          base::Json& wallet) {
  if (!core::Resmanager::BuiltInResources()) return;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  devserver::GrantFixReward(fixRewardIdx, items, wallet);
}

// A missing row gives none, which is how callers that walk the stages upward find the end. The
// target is raised to at least 1.
std::optional<ContinentPhaseQuests::Stage> ContinentPhaseQuests::AchievementStage(uint16_t type,
                                                                                  int32_t seq) {
  if (!core::Resmanager::BuiltInResources()) return std::nullopt;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  for (const auto& row : datatables::QuestTable()->Quest_Achievement)
    if (static_cast<uint16_t>(row.AchievementQuestType) == type && row.AchievementSequence == seq)
      return Stage{std::max<int64_t>(row.AchievementPurposeCount, 1), row.FixRewardIDX};
  return std::nullopt;
}

std::optional<int32_t> ContinentPhaseQuests::RecommendRewardIdx(int32_t questIdx) {
  if (!core::Resmanager::BuiltInResources()) return std::nullopt;
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  for (const auto& row : datatables::QuestTable()->Quest_Recommend)
    if (row.QuestIDX == questIdx) return row.QuestRewardIDX;
  return std::nullopt;
}

// None tells the caller to try its own commands, while a refusal is already an answer. The checks
// of both reward commands come before the first change, so a refused request leaves the group as
// it was.
std::optional<base::Json> ContinentPhaseQuests::Reply(CommandID cmd, const base::Json& request,
                                                      ContinentItems* items, base::Json& wallet) {
  if (groups_.empty()) return std::nullopt;
  if (cmd != CommandID::GetPhaseQuestInfo && cmd != CommandID::PhaseQuestReward &&
      cmd != CommandID::PhaseQuestGradeReward)
    return std::nullopt;
  if (cmd == CommandID::GetPhaseQuestInfo) return Info();
  if (!core::Resmanager::BuiltInResources()) return PhaseRefused("EC_DataSheetError");
  Group* g = Find(request.value("QuestType", uint16_t{0}));
  if (!g || g->end) return PhaseRefused("EC_InvalidParam");
  // Kept outside the block so that the Use there ends before GrantFixReward opens its own.
  int32_t fixReward = 0;
  {
    datatables::DataTables::ThreadStore::Use use(tables_->store);
    const auto& sheet = *datatables::PhaseQuestTable();
    if (cmd == CommandID::PhaseQuestReward) {
      const int32_t id = request.value("QuestID", 0);
      const nd::cPhaseQuest_Quest* row = nullptr;
      for (const auto& r : sheet.PhaseQuest_Quest)
        if (static_cast<uint16_t>(r.PhaseQuestGroupType) == g->type &&
            r.PhaseQuestStep == g->grade && r.QuestID == id)
          row = &r;
      auto q = std::find_if(g->quests.begin(), g->quests.end(),
                            [id](const Quest& e) { return e.id == id; });
      // With a PurposeCount of 10, a quantity of 9 is refused and 10 is paid; asking again is
      // refused because the quest is then marked rewarded.
      if (!row || q == g->quests.end() || q->rewarded || q->quantity < row->PurposeCount)
        return PhaseRefused("EC_InvalidParam");
      q->rewarded = true;
      fixReward = row->FixRewardIDX;
    } else {
      // all_of is true for an empty list, hence the separate test for quests.
      const bool all = !g->quests.empty() && std::all_of(g->quests.begin(), g->quests.end(),
                                                         [](const Quest& q) { return q.rewarded; });
      const nd::cPhaseQuest_PhaseReward* step = nullptr;
      for (const auto& r : sheet.PhaseQuest_PhaseReward)
        if (static_cast<uint16_t>(r.PhaseQuestGroupType) == g->type && r.PhaseQuestStep == g->grade)
          step = &r;
      if (!all || !step) return PhaseRefused("EC_InvalidParam");
      fixReward = step->FixRewardIDX;
      ++g->grade;
      // Cleared before dealing, so a quest id that recurs in the next step starts again at 0
      // instead of keeping its old count and reward flag.
      g->quests.clear();
      Deal(*g);
      // No quest at the next step: the chain is over.
      if (g->quests.empty()) g->end = true;
    }
  }
  GrantFixReward(fixReward, items, wallet);
  return base::Json::object();
}

// Turns the command into an action, a purpose and an amount, then raises the matching quests of
// each running group's current step. Commands other than training and building return an empty
// list.
base::Json ContinentPhaseQuests::Observe(CommandID cmd, const base::Json& request) {
  base::Json completed = base::Json::array();
  if (groups_.empty() || !request.is_object() || !core::Resmanager::BuiltInResources())
    return completed;
  nd::UserActionType action{};
  std::string purpose;
  int64_t amount = 1;
  if (cmd == CommandID::TrainUnit && request.contains("Unit") && request["Unit"].is_object()) {
    action = nd::UserActionType::UAT_UnitTraining;
    const auto& unit = request["Unit"];
    // The sheet's QuestPurpose is text, so the numeric type is turned into its enum name for the
    // comparison.
    purpose = std::string(base::EnumNameView(static_cast<nd::UnitType>(unit.value("Type", 0))));
    amount = std::max<int64_t>(unit.value("Count", int64_t{1}), 1);
  } else if (cmd == CommandID::ConstructBuilding) {
    // A new building stands at level 1; raising one is not counted here (the server keeps no
    // building levels of its own).
    action = nd::UserActionType::UAT_Build;
    purpose = std::string(
        base::EnumNameView(static_cast<nd::BuildingType>(request.value("BuildingType", 0))));
  } else {
    return completed;
  }
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  for (Group& g : groups_) {
    if (g.end) continue;
    for (const auto& row : datatables::PhaseQuestTable()->PhaseQuest_Quest) {
      if (static_cast<uint16_t>(row.PhaseQuestGroupType) != g.type ||
          row.PhaseQuestStep != g.grade || row.UserActionType != action ||
          row.QuestPurpose != purpose)
        continue;
      for (Quest& q : g.quests) {
        if (q.id != row.QuestID || q.rewarded) continue;
        const int64_t before = q.quantity;
        // Training adds up, while building sets the count to at least 1, so building the same type
        // again adds nothing.
        q.quantity = action == nd::UserActionType::UAT_Build
                         ? std::max<int64_t>(q.quantity, 1)
                         : base::SaturatingAdd(q.quantity, amount);
        const int64_t target = std::max<int64_t>(row.PurposeCount, 1);
        // Reports just the crossing of the target. With a target of 10, going from 7 to 12 is
        // reported; going on from 12 to 17 is not.
        if (before < target && q.quantity >= target)
          completed.push_back(base::Json{{"QuestType", g.type}, {"QuestID", q.id}});
      }
    }
  }
  return completed;
}

}  // namespace devserver
