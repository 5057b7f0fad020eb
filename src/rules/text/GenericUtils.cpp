/*
 * Computes where the box icons of a reward bar sit and how full the bar is, with the points evenly
 * spaced whatever their values; a point of 0 sits at the bar's start and takes no width.
 */
#include "rules/text/GenericUtils.h"

#include <algorithm>

namespace rules::GameUtils {

SliderBoxLayout GetSliderBoxLayout(std::vector<int64_t>& points, int64_t current, float step,
                                   bool arabic) {
  SliderBoxLayout out;
  if (points.empty()) return out;
  const bool hasZero = std::find(points.begin(), points.end(), 0) != points.end();
  std::sort(points.begin(), points.end());
  const float zeroStep = hasZero ? step : 0.f;
  out.width =
      static_cast<float>(static_cast<int>(static_cast<float>(points.size()) * step - zeroStep));
  float fill = 0;
  bool nextSeen = false;
  for (size_t i = 0; i < points.size(); ++i) {
    float x = static_cast<float>(hasZero ? i : i + 1) * step;
    if (arabic) x = out.width - x;
    out.iconX.push_back(x);
    if (points[i] <= current) {
      fill += step;
    } else if (!nextSeen) {
      nextSeen = true;
      const double prev = i == 0 ? 0.0 : static_cast<double>(points[i - 1]);
      // The part of a step covered between two points: with points 10, 20, 30, step 100 and
      // current 15, fill becomes 100 + 50 and value 150 / 300 = 0.5.
      fill += static_cast<float>((static_cast<double>(current) - prev) /
                                 (static_cast<double>(points[i]) - prev)) *
              step;
    }
  }
  out.value = out.width > 0 ? (fill - zeroStep) / out.width : 0.f;
  return out;
}

}  // namespace rules::GameUtils
