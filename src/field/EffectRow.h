// One line of a numbered effect list (a CommonList row, "<list>/<n>"), as the palace posts, the
// emperor's privileges and the lord's post balloon show them.
//
//   field::EffectRow(*grid, ++n, effectTypeId, value);
#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/Object.h"

namespace field {

// Line `n` (from 1) of `list` shows an effect; its two labels are made when no template has them.
void EffectRow(engine::Object& list, std::size_t n, uint16_t effect, float value);

}  // namespace field
