// Elite bandits and their nests: names, pictures, power, a nest's life span and the display
// order of a bandit battle's rewards. Reads the elite-bandit sheets only.
//
//   int64_t ends = nest.LifeStartTick + rules::GameUtils::GetBanditNestLifeNanoSec(nest.Level);
//   auto shown = rules::GameUtils::SortBanditRewardItemList(type, mail.RewardList);
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tables/enums/ItemEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Asset;
}
namespace widgets {
class UISprite;
}
namespace packet_client2continent {
struct InvenItem;
}
namespace nDataTables {
struct cEliteBandit_Reward;
}

namespace rules::GameUtils {

struct BanditRewardItemSortInfo {
  uint16_t order = 0;
  nDataTables::ItemType type{};
};

std::string GetBanditName(nDataTables::EliteBanditType _Type);
std::string GetBanditLevelName(nDataTables::EliteBanditType _Type);
std::string GetBanditSpriteName(nDataTables::EliteBanditType _Type);
void SetBanditSprite(widgets::UISprite* _Sprite, nDataTables::EliteBanditType _Type);
std::shared_ptr<engine::Asset> GetBanditTexture(nDataTables::EliteBanditType _Type);
// 0 for a bandit without unit rows.
float GetBanditPower(nDataTables::EliteBanditType _Type);
std::string GetBanditNestName(int _Level);
std::shared_ptr<engine::Asset> GetBanditNestTexture(int _Level);
int64_t GetBanditNestLifeSec(int _Level);
int64_t GetBanditNestLifeNanoSec(int _Level);
// Win item 0, win extra item 1, basic items 2-6, anything else 7 (the first match wins).
uint16_t GetOrderBanditRewardItem(nDataTables::ItemType _Type,
                                  const nDataTables::cEliteBandit_Reward* _RewardTable);
// A new list in display order without the entries of no count; the given list is unchanged.
std::vector<packet_client2continent::InvenItem> SortBanditRewardItemList(
    nDataTables::EliteBanditType _Type,
    const std::vector<packet_client2continent::InvenItem>& _InvenItemList);

}  // namespace rules::GameUtils
