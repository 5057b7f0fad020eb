/*
 * Turns unit or weapon costs into whole resource amounts, compares them with the lord's wallet and
 * draws the progress of running work. EffectedNeeds builds a list in a fixed order of four
 * resources, and the shortfall, purchase and label helpers keep that order. ShowRunningWorkAt
 * derives time left and progress from a work's ticks and hands them to ShowRunningWork, which
 * prices the rest in gold. Nothing is stored here, so each call reads the wallet or server clock
 * afresh.
 */
#include "town/troops/WorkCosts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/SaturatingCast.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ShopEventEnums.h"
#include "town/TownData.h"
#include "town/troops/TroopHub.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::StackableType;

int64_t TruncatedNeed(double perPiece, int32_t n) {
  const double v = perPiece * n;
  if (!std::isfinite(v) || v <= 0) return 0;
  // The int64 maximum rounds up to 2^63 as a double, so >= stops every value the cast below could
  // not represent.
  if (v >= static_cast<double>(std::numeric_limits<int64_t>::max()))
    return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(v);
}

std::vector<pc::Resource> EffectedNeeds(const std::array<rules::EffectValueData, 4>& effects,
                                        const std::array<int64_t, 4>& perPiece, int32_t n) {
  constexpr StackableType kTypes[] = {StackableType::RT_Food, StackableType::RT_Wood,
                                      StackableType::RT_Stone, StackableType::RT_Iron};
  std::vector<pc::Resource> out;
  for (size_t i = 0; i < 4; ++i) {
    pc::Resource r;
    r.Type = static_cast<uint16_t>(kTypes[i]);
    // The effect applies to one piece and truncation comes once, on the total: 2.5 for each of 4
    // pieces needs 10, not 8.
    r.Amount = TruncatedNeed(effects[i].GetEffectedValue(static_cast<double>(perPiece[i])), n);
    out.push_back(r);
  }
  return out;
}

int64_t ShortfallOf(StackableType type, int64_t need) {
  const int64_t owned = rules::GameUtils::GetMyTotalResourceAmount(type);
  // Owning 30 of 100 leaves 70. A surplus counts as 0, so in HasResourcesFor spare food cannot
  // hide missing wood.
  return owned < need ? need - owned : 0;
}

std::vector<pc::Resource> Shortfalls(std::vector<pc::Resource> needs) {
  for (pc::Resource& r : needs)
    r.Amount = ShortfallOf(static_cast<StackableType>(r.Type), r.Amount);
  return needs;
}

bool HasResourcesFor(const std::vector<pc::Resource>& needs) {
  int64_t missing = 0;
  for (const pc::Resource& r : Shortfalls(needs)) missing += r.Amount;
  return missing < 1;
}

std::vector<ui::BuyNeedResUI::Need> AsBuyNeeds(const std::vector<pc::Resource>& needs) {
  std::vector<ui::BuyNeedResUI::Need> out;
  for (const pc::Resource& r : needs) out.push_back({r.Type, r.Amount});
  return out;
}

ui::UseGoldCoinUI* OpenGoldPayment(int64_t need, nDataTables::BuyGoldActionType reason) {
  // The need serves only this check and is not passed to the popup, so the caller must set up the
  // payment and handle null.
  if (rules::GameUtils::GetMyTotalResourceAmount(StackableType::ST_GoldCoin) < need) {
    TroopHub::Get().OpenBuyGoldCoin(reason);
    return nullptr;
  }
  return ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
}

void ShowNeeds(const std::array<widgets::UILabel*, 4>& labels,
               const std::vector<pc::Resource>& needs) {
  for (size_t i = 0; i < labels.size() && i < needs.size(); ++i)
    labels[i]->SetText(rules::GameUtils::CheckAmountStr(static_cast<StackableType>(needs[i].Type),
                                                        needs[i].Amount));
}

int64_t ShowRunningWork(const RunningWorkParts& parts, int64_t remain, float progress,
                        std::string_view sheet, int runningKey, int doneKey) {
  parts.bar->SetValue(progress);
  parts.time->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
  const int64_t price = rules::GameUtils::ExchangeNanoSecToGoldCoin(remain);
  parts.gold->SetText(rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, price));
  // A price below one coin overrides the bar and clock set above, even when a little time remains.
  if (price < 1) {
    parts.boost->GetObject().SetActive(false);
    parts.status->SetText(ui::LocalText(sheet, doneKey));
    parts.bar->SetValue(1.f);
    parts.time->SetText(rules::GameUtils::GetTimeTextUseNanoSec(0));
  } else if (!parts.boost->GetObject().ActiveSelf()) {
    parts.boost->GetObject().SetActive(true);
    // Written only when the boost button turns from hidden to shown; later steps leave the status
    // text alone.
    parts.status->SetText(ui::LocalText(sheet, runningKey));
  }
  return price;
}

int64_t ShowRunningWorkAt(const RunningWorkParts& parts, int64_t beginTick, int64_t endTick,
                          std::string_view sheet, int runningKey, int doneKey) {
  const int64_t total = base::SaturatingSub(endTick, beginTick);
  const int64_t remain = std::max<int64_t>(0, base::SaturatingSub(endTick, ServerTick()));
  // With begin 100, end 300 and now 250, 50 of 200 remain and the bar shows 0.75. A clock before
  // the begin clamps to 0, and work without a positive length shows full.
  const float progress =
      total > 0
          ? std::clamp(static_cast<float>(total - remain) / static_cast<float>(total), 0.f, 1.f)
          : 1.f;
  return ShowRunningWork(parts, remain, progress, sheet, runningKey, doneKey);
}

}  // namespace town
