// What the training and crafting screens share: the four resource needs of a count of units or
// weapons at their effected costs each, the shortfalls against the lord's wallet, the gold
// payment, and the progress board of running work on each timer step.
//
//   auto needs = town::EffectedNeeds({food, wood, stone, iron}, {a.Food, a.Wood, a.Stone, a.Iron},
//   n); bool enough = town::HasResourcesFor(needs);
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "protocol/CoreRecords.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/TownEnums.h"
#include "ui/SmallPopups.h"

namespace nDataTables {
enum class BuyGoldActionType : int32_t;
}
namespace ui {
class UseGoldCoinUI;
}
namespace widgets {
class UIButton;
class UILabel;
class UIProgressBar;
}  // namespace widgets

namespace town {

// The need of n pieces at c per piece, truncated toward zero (2.5 × 3 needs 7).
int64_t TruncatedNeed(double perPiece, int32_t n);
// Food, Wood, Stone and Iron, each per piece raised by its effect, times n, truncated.
std::vector<packet_client2continent::Resource> EffectedNeeds(
    const std::array<rules::EffectValueData, 4>& effects, const std::array<int64_t, 4>& perPiece,
    int32_t n);
int64_t ShortfallOf(nDataTables::StackableType type, int64_t need);
std::vector<packet_client2continent::Resource> Shortfalls(
    std::vector<packet_client2continent::Resource> needs);
bool HasResourcesFor(const std::vector<packet_client2continent::Resource>& needs);
std::vector<ui::BuyNeedResUI::Need> AsBuyNeeds(
    const std::vector<packet_client2continent::Resource>& needs);

// The gold popup for paying `need` coins, or, when the wallet holds fewer, the offer to buy gold
// for `reason` and null.
ui::UseGoldCoinUI* OpenGoldPayment(int64_t need, nDataTables::BuyGoldActionType reason);

// Each need against the wallet ("owned/need", red when short), in the needs' order.
void ShowNeeds(const std::array<widgets::UILabel*, 4>& labels,
               const std::vector<packet_client2continent::Resource>& needs);

struct RunningWorkParts {
  widgets::UIProgressBar* bar = nullptr;
  widgets::UILabel* time = nullptr;
  widgets::UILabel* gold = nullptr;
  widgets::UIButton* boost = nullptr;
  widgets::UILabel* status = nullptr;
};
// One timer step of running work: progress, time left and the finishing price. Below one coin
// the boost goes and the status reads done before the finish arrives. Returns the price.
int64_t ShowRunningWork(const RunningWorkParts& parts, int64_t remain, float progress,
                        std::string_view sheet, int runningKey, int doneKey);
// The same step measured now from the work's record, for a board drawn before the timer's next
// step: the first frame shows the real time left rather than an empty clock.
int64_t ShowRunningWorkAt(const RunningWorkParts& parts, int64_t beginTick, int64_t endTick,
                          std::string_view sheet, int runningKey, int doneKey);

}  // namespace town
