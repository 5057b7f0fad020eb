/*
 * Derives a technology's state from a table row and the category reply, and from that state the
 * stars, the contribution step and the slots to draw. checkPopupState comes first: IconStars and
 * DetailStars read the records it puts into the state, while CheckContribute and SlotViews take
 * just the state value. Ticks and remaining times are int64 nanoseconds, whereas limits and
 * accruals are in seconds and get multiplied by kTechNanoPerSec. Nothing is remembered between
 * calls, so a caller that needs continuity, as with the cooldown's blocked flag, has to pass the
 * earlier result back in.
 */
#include "alliance/tech/AllianceTechRules.h"

#include <algorithm>

#include "base/Format.h"
#include "core/GameConst.h"
#include "rules/alliance/AllianceDisplay.h"

namespace alliance::tech {

namespace {

namespace pc = packet_client2continent;
using nDataTables::AllianceContributeSlotType;
using nDataTables::StackableType;

// The 64-bit type matters: 14400 s becomes 14,400,000,000,000 ns, far beyond 32 bits.
constexpr int64_t kTechNanoPerSec = 1'000'000'000;

// The star rule is given ints, so both amounts are clamped instead of cut: 3,000,000,000 becomes
// 2,147,483,647 and cannot turn negative. Two amounts above that limit compare as equal.
int StarsReached(int splitCount, int64_t currentExp, int64_t totalExp) {
  auto narrow = [](int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
  };
  return rules::GameUtils::AllianceTechExpToStarValue(splitCount, narrow(currentExp),
                                                      narrow(totalExp));
}

// A list absent from the reply counts as an empty one.
bool ListedIn(const std::optional<std::vector<uint16_t>>& list, uint16_t type) {
  return list && std::find(list->begin(), list->end(), type) != list->end();
}

// The fallback is static so that the returned reference outlives the call. With it no category row
// is found, so the unlock need is 0.
const nDataTables::cAllianceTable& TechTableOrEmpty() {
  static const nDataTables::cAllianceTable kEmptyTechTable;
  const auto& table = datatables::AllianceTable();
  return table ? *table : kEmptyTechTable;
}

}  // namespace

// Points into `table`, so the result lasts only as long as that row stays in place. Null when the
// category has no row; callers here then use 0 for its numbers.
const nDataTables::cAllianceTechnologyCategoryAttribute* CategoryRowOf(
    const nDataTables::cAllianceTable& table,
    nDataTables::AllianceTechnologyCategoryType category) {
  for (const auto& row : table.AllianceTechnologyCategoryAttribute)
    if (row.AllianceTechnologyCategoryType == category) return &row;
  return nullptr;
}

// Cases are tried in order: Locked, Researching, Master, ResearchReady, then ContributeAble for
// whatever is left. groupInfo is the row of the next level, or of the current one once mastered:
// at level 3 of 5 it is level 4's row, and its NeedContributeExp is what TechExp is measured
// against.
TechPopupState checkPopupState(const nDataTables::cAllianceTable& table,
                               const nDataTables::cAllianceTechnologyAttribute& attrData,
                               const pc::AllianceTechnologyCategoryInfo& info) {
  const auto category = attrData.AllianceTechnologyCategoryType;
  const auto type = attrData.AllianceTechnologyType;
  const auto* categoryRow = CategoryRowOf(table, category);
  const int need = categoryRow ? categoryRow->NeedCategoryUnlockTotalLowRankTechLevel : 0;

  // A technology missing from the reply keeps this blank record with just its type set, so
  // shortInfo is never null in the result.
  auto shortInfo = std::make_shared<pc::AllianceTechnologyShortInfo>();
  shortInfo->TechType = static_cast<uint16_t>(type);
  if (info.TechList)
    for (const auto& t : *info.TechList)
      if (t.TechType == static_cast<uint16_t>(type)) {
        *shortInfo = t;
        break;
      }
  const int level = shortInfo->TechLevel;
  const bool mastered = level >= attrData.AllianceTechMaxLevel;
  auto groupAt = [&](int lv) {
    return std::make_shared<nDataTables::cAllianceTechnologyGroup1>(
        table.GetAllianceTechnologyLevel(category, type, lv));
  };

  TechPopupState state;
  state.shortInfo = shortInfo;
  state.groupInfo = groupAt(mastered ? level : level + 1);
  // With a need of 20, a total of 19 locks and 20 opens. Leaving here keeps the recommendation
  // mark and a running research out of a locked technology's state.
  if (info.CurrentLowRankTechTotalLevel < need) {
    state.allianceTechState = TechState::Locked;
    state.researchingAnother = true;
    return state;
  }
  state.recommendState = ListedIn(info.RecommendTechType, static_cast<uint16_t>(type));
  if (info.ResearchingTechType != 0) {
    if (info.ResearchingTechType == static_cast<uint16_t>(type))
      state.allianceTechState = TechState::Researching;
    // Set for any running research in the category, including this technology's own;
    // allianceTechState tells the two apart.
    state.researchingAnother = true;
  }
  // Entered only if this technology is not the one being researched, so a running research wins
  // over experience that is already full.
  if (state.allianceTechState == TechState::None) {
    if (attrData.AllianceTechMaxLevel == level) {
      state.allianceTechState = TechState::Master;
      state.groupInfo = groupAt(level);
    } else if (shortInfo->TechExp >= state.groupInfo->NeedContributeExp) {
      state.allianceTechState = TechState::ResearchReady;
    }
  }
  // Below the maximum level this is the row already chosen; it differs only when the reply names a
  // technology at its maximum as researching.
  if (state.allianceTechState == TechState::Researching) state.groupInfo = groupAt(level + 1);
  if (state.allianceTechState == TechState::None)
    state.allianceTechState = TechState::ContributeAble;
  return state;
}

TechPopupState checkPopupState(const nDataTables::cAllianceTechnologyAttribute& attrData,
                               const pc::AllianceTechnologyCategoryInfo& info) {
  return checkPopupState(TechTableOrEmpty(), attrData, info);
}

std::vector<nDataTables::cAllianceTechnologyAttribute> SortedTechRows(
    const std::vector<nDataTables::cAllianceTechnologyAttribute>& rows,
    nDataTables::AllianceTechnologyCategoryType category,
    const std::vector<uint16_t>& recommended) {
  std::vector<nDataTables::cAllianceTechnologyAttribute> out;
  for (const auto& row : rows)
    if (row.AllianceTechnologyCategoryType == category) out.push_back(row);
  auto isRecommended = [&](const nDataTables::cAllianceTechnologyAttribute& r) {
    return std::find(recommended.begin(), recommended.end(),
                     static_cast<uint16_t>(r.AllianceTechnologyType)) != recommended.end();
  };
  // Stable, so rows with equal OrderIndex keep their table order. Orders 1, 2 and 3 with only the
  // third recommended come out as 3, 1, 2.
  std::stable_sort(out.begin(), out.end(), [&](const auto& a, const auto& b) {
    const bool ra = isRecommended(a), rb = isRecommended(b);
    if (ra != rb) return ra;
    return a.OrderIndex < b.OrderIndex;
  });
  return out;
}

// States without a case, Locked among them, keep the gauge shown with every slot empty. A missing
// groupInfo counts as a need of 0.
StarGauge IconStars(const TechPopupState& state, int splitPhase) {
  StarGauge g;
  g.back = splitPhase;
  const int64_t need = state.groupInfo ? state.groupInfo->NeedContributeExp : 0;
  switch (state.allianceTechState) {
    case TechState::ContributeAble: {
      const int64_t exp = state.shortInfo ? state.shortInfo->TechExp : 0;
      g.front = StarsReached(splitPhase, exp, need);
      g.exp = exp;
      break;
    }
    case TechState::ResearchReady:
    case TechState::Master:
      g.front = g.back;
      g.exp = need;
      break;
    case TechState::Researching:
      g.shown = false;
      break;
    default:
      break;
  }
  return g;
}

// `detailExp` matters only while contributions are open; the full states report the need instead,
// whatever the caller passes.
StarGauge DetailStars(const TechPopupState& state, int splitPhase, int64_t detailExp) {
  StarGauge g;
  g.back = splitPhase;
  const int64_t need = state.groupInfo ? state.groupInfo->NeedContributeExp : 0;
  switch (state.allianceTechState) {
    case TechState::ContributeAble:
      g.front = StarsReached(splitPhase, detailExp, need);
      g.exp = detailExp;
      break;
    case TechState::ResearchReady:
    case TechState::Researching:
    case TechState::Master:
      g.front = g.back;
      g.exp = need;
      break;
    default:
      break;
  }
  return g;
}

// A need of 1000 in 4 segments gives 250 each, so 620 shows 120 of 250, a progress of 0.48. A need
// of 0 is full for any exp from 0 up. A need of 3 in 5 segments makes `per` 0, and the bar stays
// at 0 until exp reaches 3.
ExpBar ExpBarOf(int64_t exp, int64_t need, int splitPhase) {
  ExpBar bar;
  const int n = std::max(splitPhase, 1);
  bar.per = need / n;
  bar.expPoint = exp;
  if (exp >= need) {
    bar.expPoint = need;
    bar.full = true;
    bar.shown = bar.per;
    bar.progress = 1;
    return bar;
  }
  int64_t d = 0;
  if (bar.per > 0 && exp >= 0 && exp < n * bar.per) d = exp - (exp / bar.per) * bar.per;
  bar.shown = d;
  bar.progress = bar.per > 0 ? static_cast<float>(d) / static_cast<float>(bar.per) : 0.f;
  return bar;
}

// Fractions of a second in `workAmount` are dropped before scaling. 120 s of work with 30 s left
// gives 0.75; the clamp holds the bar at 0 when more than the total remains and at 1 when
// `remaining` is negative.
float ResearchProgress(float workAmount, int64_t remaining) {
  const int64_t total = static_cast<int64_t>(workAmount) * kTechNanoPerSec;
  // A research shorter than a second is done as soon as it starts.
  if (total <= 0) return 1.f;
  const double ratio = static_cast<double>(total - remaining) / static_cast<double>(total);
  return static_cast<float>(std::clamp(ratio, 0.0, 1.0));
}

// Blocking latches: it starts above 14400 whole seconds and, as long as the caller passes the last
// `blocked` back, ends only when the time runs out. 14401 s blocks, a later 10000 s is still
// blocked and red, and 0 frees it. 14400 s alone does not block.
CooldownView ContributeCooldown(int64_t remainingNanos, bool wasBlocked) {
  CooldownView v;
  v.blocked = wasBlocked;
  int64_t s = 0;
  if (remainingNanos < 1) {
    v.blocked = false;
    v.text = "00:00:00";
  } else {
    s = remainingNanos / kTechNanoPerSec;
    v.text = base::Format("{0:d2}:{1:d2}:{2:d2}", (s / 3600) % 24, (s / 60) % 60, s % 60);
  }
  v.colour = "[DBB494]";
  if (s > kContributeBlockCoolSec || v.blocked) {
    v.blocked = true;
    v.colour = "[FF3232]";
  }
  return v;
}

// `cooldown` is the tick at which it ends, not a duration. Adding 600 s at server time 1200 s
// gives 1800 s if it ended at 1000 s, but 2100 s if it was due to end at 1500 s.
int64_t CooldownAfterContribution(int64_t cooldown, int64_t serverTick, int64_t accrueSec) {
  const int64_t add = accrueSec * kTechNanoPerSec;
  return cooldown < serverTick ? serverTick + add : cooldown + add;
}

// The order decides which obstacle is reported: a blocked cooldown comes before a lack of
// resources, and the join wait is looked at only when the cost is covered. Both times are in
// nanoseconds. ResearchReady is the one state tested here; SlotViews is what closes the slots of a
// locked technology.
ContributeCheck CheckContribute(TechState state, bool blocked, bool enough, StackableType type,
                                int64_t joinTime, int64_t serverTime) {
  ContributeCheck c;
  if (state == TechState::ResearchReady) {
    c.step = ContributeStep::ResearchReady;
  } else if (blocked) {
    c.step = ContributeStep::PayCooldown;
  } else if (enough) {
    const int64_t allowedFrom = joinTime + kContributeJoinWaitSec * kTechNanoPerSec;
    // Strict, so the exact end of the wait still yields TooNew with 0 left. Joined at 0 and asking
    // at 10000 s leaves 4400 s.
    if (allowedFrom < serverTime) {
      c.step = ContributeStep::Send;
    } else {
      c.step = ContributeStep::TooNew;
      c.waitNanos = allowedFrom - serverTime;
    }
  } else {
    c.step = type == StackableType::ST_GoldCoin ? ContributeStep::LackGold
                                                : ContributeStep::LackResource;
  }
  return c;
}

// Holding exactly the maximum already refuses; a missing list counts as holding none.
bool RecommendRefused(const pc::AllianceTechnologyCategoryInfo& info) {
  const std::size_t held = info.RecommendTechType ? info.RecommendTechType->size() : 0;
  return held >= static_cast<std::size_t>(core::GameConst::AllianceTechnologyMaxRecommend);
}

// Types without a case, gold included, land on the Food tab; CheckContribute reports missing gold
// as a step of its own, LackGold.
core::services::ResourcesShopTab ShopTabOf(StackableType type) {
  using Tab = core::services::ResourcesShopTab;
  switch (type) {
    case StackableType::RT_Wood:
      return Tab::Wood;
    case StackableType::RT_Stone:
      return Tab::Stone;
    case StackableType::RT_Iron:
      return Tab::Iron;
    default:
      return Tab::Food;
  }
}

// Returns three slots in a fixed order whether offered or not, so a closed slot still carries its
// gains and price.
std::vector<SlotView> SlotViews(const nDataTables::cAllianceTable& table,
                                nDataTables::AllianceTechnologyCategoryType category,
                                TechState state, const pc::AllianceTechnologyDetailInfo& detail,
                                const std::vector<pc::AllianceContributeSlotInfo>& offered,
                                const SlotBuffs& buffs) {
  const auto* cat = CategoryRowOf(table, category);
  const int baseExp = cat ? cat->GainContributeExpPoint : 0;
  const int baseHonor = cat ? cat->GainContributeHonorPoint : 0;
  const auto useType = static_cast<StackableType>(detail.UseRcsType);
  // Gold is never buffed; each resource has its own buff.
  const rules::EffectValueData* buff = nullptr;
  switch (useType) {
    case StackableType::RT_Iron:
      buff = &buffs.iron;
      break;
    case StackableType::RT_Food:
      buff = &buffs.food;
      break;
    case StackableType::RT_Wood:
      buff = &buffs.wood;
      break;
    case StackableType::RT_Stone:
      buff = &buffs.stone;
      break;
    default:
      break;
  }
  // Stays 0 for a type that is neither gold nor one of the four resources. The buffed amount loses
  // its fraction in the cast.
  int64_t cost = 0;
  if (buff)
    cost = static_cast<int64_t>(buff->GetEffectedValue(static_cast<double>(detail.UseRcsAmount)));
  else if (useType == StackableType::ST_GoldCoin)
    cost = static_cast<int32_t>(detail.UseRcsAmount);
  // A running research does not close the slots; only these two states do.
  const bool closedByState = state == TechState::ResearchReady || state == TechState::Locked;
  std::vector<SlotView> out;
  for (auto type : {AllianceContributeSlotType::ACST_NormalContribute,
                    AllianceContributeSlotType::ACST_NormalJacpot,
                    AllianceContributeSlotType::ACST_BigJacpot}) {
    SlotView v;
    v.slotType = type;
    for (const auto& s : offered)
      if (s.SlotType == static_cast<uint16_t>(type)) {
        v.opened = true;
        v.special = s.IsSpecialContribute;
        break;
      }
    const nDataTables::cAllianceContributeSlotAttribute* row = nullptr;
    for (const auto& r : table.AllianceContributeSlotAttribute)
      if (r.AllianceContributeType == nDataTables::AllianceContributeType::ACT_AllianceTechnology &&
          r.AllianceContributeSlotType == type) {
        row = &r;
        break;
      }
    const int expRate = row ? row->ContributeExpMultipleRate : 0;
    const int honorRate = row ? row->HonorPointMultipleRate : 0;
    // The base is multiplied by the rate first and the buff applied to the product: 10 at rate 2
    // sends 20 through it. Honor is never buffed. Without a slot row both rates are 0.
    v.exp =
        static_cast<int32_t>(buffs.exp.GetEffectedValue(static_cast<double>(baseExp) * expRate));
    v.honor = baseHonor * honorRate;
    if (closedByState) v.opened = false;
    // A special slot charges its row's own resource and amount, with no buff applied; lacking a
    // row, it falls back to the ordinary cost.
    if (v.special && row) {
      v.rscType = row->SpecialContributeCostRcsType;
      v.rscAmount = row->SpecialContributeCostAmount;
    } else {
      v.rscType = useType;
      v.rscAmount = cost;
    }
    out.push_back(v);
  }
  return out;
}

}  // namespace alliance::tech
