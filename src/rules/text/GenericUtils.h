// Type-generic helpers: enumeration members from table texts, deep copies through JSON, and the
// layout of a progress bar with a box icon at each point threshold.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "base/RecordJson.h"

namespace rules::GameUtils {

// The member named exactly by the text (no numbers, no lists); the zero value otherwise.
template <base::ClientEnum T>
T TryParseEnum(std::string_view _Source) {
  for (const auto& member : base::EnumMembers<T>())
    if (member.name == _Source) return static_cast<T>(member.value);
  return T{};
}

// A new T2 read from the JSON of `source`'s public fields by name.
template <class T1, class T2>
bool CopyClass(const T1& source, T2& target) {
  T2 copy{};
  if (!base::FromJsonText(base::ToJsonText(source), copy)) return false;
  target = std::move(copy);
  return true;
}

// Every field of `_Source` into the existing `_Target`; members that are handles stay shared.
template <class T>
void CopyInnerValueable(const T& _Source, T& _Target) {
  _Target = _Source;
}

// Where the box icons of a reward bar go and how far the bar is filled. `points` is sorted in
// place, as the bar shows it.
struct SliderBoxLayout {
  float width = 0;           // the foreground's width; the background is 14 wider
  std::vector<float> iconX;  // one per point, in ascending point order
  float value = 0;           // 0 to 1
};
SliderBoxLayout GetSliderBoxLayout(std::vector<int64_t>& points, int64_t current, float step,
                                   bool arabic);
inline float SliderStep(float foregroundWidth, size_t pointCount) {
  return pointCount ? static_cast<float>(
                          static_cast<int>(foregroundWidth / static_cast<float>(pointCount)))
                    : 0;
}

}  // namespace rules::GameUtils
