// The reward boxes name the rules' reward-step state in their own namespace.
#pragma once

#include "rules/town/RewardState.h"

namespace ui {

using rules::GameUtils::RewardState;

}  // namespace ui
