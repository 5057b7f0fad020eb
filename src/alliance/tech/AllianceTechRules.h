// The alliance technology's rules that its screen and its detail popup share: a technology's
// state from the category reply, the order of the icons, the stars and the experience bar, the
// research bar, the contribution cooldown and the checks before a contribution. Pure functions
// over table rows and server records; the forms without a table read the table store.
//
//   auto state = alliance::tech::checkPopupState(attrRow, *reply->CategoryInfo);
//   auto bar = alliance::tech::ExpBarOf(exp, state.groupInfo->NeedContributeExp, split);
//
// Nothing here divides by a zero: a level split into no segments, a level that needs less
// experience than it has stars and a research shorter than a second all have their own answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/services/HubPopups.h"
#include "protocol/AllianceRecords.h"
#include "routine/alliance/HubAllianceTech.h"
#include "rules/hero/EffectValueData.h"
#include "tables/groups/AllianceTable.h"

namespace alliance::tech {

using TechState = routine::AllianceTechState;
using TechPopupState = routine::AllianceTechPopupState;

// Seconds of cooldown above which contributing is blocked, and after joining before the first.
inline constexpr int64_t kContributeBlockCoolSec = 14400;
inline constexpr int64_t kContributeJoinWaitSec = 14400;

const nDataTables::cAllianceTechnologyCategoryAttribute* CategoryRowOf(
    const nDataTables::cAllianceTable& table, nDataTables::AllianceTechnologyCategoryType category);

// The technology's state in the category the server sent.
TechPopupState checkPopupState(const nDataTables::cAllianceTable& table,
                               const nDataTables::cAllianceTechnologyAttribute& attrData,
                               const packet_client2continent::AllianceTechnologyCategoryInfo& info);
TechPopupState checkPopupState(const nDataTables::cAllianceTechnologyAttribute& attrData,
                               const packet_client2continent::AllianceTechnologyCategoryInfo& info);

// The category's technologies as the screen lists them: recommended first, each group by
// OrderIndex.
std::vector<nDataTables::cAllianceTechnologyAttribute> SortedTechRows(
    const std::vector<nDataTables::cAllianceTechnologyAttribute>& rows,
    nDataTables::AllianceTechnologyCategoryType category, const std::vector<uint16_t>& recommended);

// Stars: `front` filled of `back` slots; the star at `front` blinks while exp > 0.
struct StarGauge {
  bool shown = true;
  int front = 0;
  int back = 0;
  int64_t exp = 0;
};
// The icon's stars. The detail popup counts `detailExp` where the icon counts the short record,
// and shows a running research full.
StarGauge IconStars(const TechPopupState& state, int splitPhase);
StarGauge DetailStars(const TechPopupState& state, int splitPhase, int64_t detailExp);

// The experience bar: the progress inside the segment reached, full once the level's need is.
struct ExpBar {
  int64_t expPoint = 0;  // capped at the need once full
  bool full = false;
  int64_t shown = 0;
  int64_t per = 0;
  float progress = 0;
};
ExpBar ExpBarOf(int64_t exp, int64_t need, int splitPhase);

// The research bar: the share of `workAmount` seconds done with `remaining` nanoseconds left.
float ResearchProgress(float workAmount, int64_t remaining);

// The contribution timer: its text, its colour and whether contributing is now blocked.
struct CooldownView {
  std::string text;
  std::string colour;
  bool blocked = false;
};
CooldownView ContributeCooldown(int64_t remainingNanos, bool wasBlocked);
// The cooldown after one more contribution of `accrueSec` seconds.
int64_t CooldownAfterContribution(int64_t cooldown, int64_t serverTick, int64_t accrueSec);

// What a tap on an open slot does.
enum class ContributeStep {
  Refuse,
  ResearchReady,
  PayCooldown,
  Send,
  TooNew,
  LackResource,
  LackGold
};
struct ContributeCheck {
  ContributeStep step = ContributeStep::Refuse;
  int64_t waitNanos = 0;  // TooNew: the wait left
};
ContributeCheck CheckContribute(TechState state, bool blocked, bool enough,
                                nDataTables::StackableType type, int64_t joinTime,
                                int64_t serverTime);

// Whether another recommendation is refused: the category already holds the most allowed.
bool RecommendRefused(const packet_client2continent::AllianceTechnologyCategoryInfo& info);

// The resource shop's tab for a lacking resource.
core::services::ResourcesShopTab ShopTabOf(nDataTables::StackableType type);

// One contribution slot as its button shows it.
struct SlotBuffs {
  rules::EffectValueData exp, food, wood, stone, iron;
};
struct SlotView {
  nDataTables::AllianceContributeSlotType slotType{};
  bool opened = false;
  bool special = false;
  int exp = 0;
  int honor = 0;
  nDataTables::StackableType rscType{};
  int64_t rscAmount = 0;
};
// The slot of each type 1..3: open when the server offers it and the state takes contributions.
std::vector<SlotView> SlotViews(
    const nDataTables::cAllianceTable& table, nDataTables::AllianceTechnologyCategoryType category,
    TechState state, const packet_client2continent::AllianceTechnologyDetailInfo& detail,
    const std::vector<packet_client2continent::AllianceContributeSlotInfo>& offered,
    const SlotBuffs& buffs);

}  // namespace alliance::tech
