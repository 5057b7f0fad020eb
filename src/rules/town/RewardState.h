// The state of one reward step, shared by the reward boxes and the rules that place them.
#pragma once

namespace rules::GameUtils {

enum class RewardState { Recieved = 0, Receivable = 1, CantReceive = 2 };

}  // namespace rules::GameUtils
