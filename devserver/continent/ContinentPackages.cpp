#include "devserver/continent/ContinentPackages.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;

// The entry of a list whose `column` holds `type`; null without one.
base::Json* EntryOf(base::Json& list, const char* column, int type) {
  for (auto& e : list)
    if (e.is_object() && e.value(column, -1) == type) return &e;
  return nullptr;
}

// One more buy in a list of {type column, BuyCnt} states.
void CountBuy(base::Json& list, const char* column, int type) {
  if (base::Json* e = EntryOf(list, column, type)) {
    (*e)["BuyCnt"] = e->value("BuyCnt", 0) + 1;
    return;
  }
  list.push_back({{column, type}, {"BuyCnt", 1}});
}

bool ListOrAbsent(const base::Json& j, const char* key) {
  return !j.contains(key) || j[key].is_array();
}

}  // namespace

std::string ContinentPackages::Load(const base::Json& j) {
  if (!j.is_object()) return "packages is not an object";
  for (const char* key : {"normal", "action", "gold", "group", "initialLimitUse", "recommend"})
    if (!ListOrAbsent(j, key)) return std::string("packages.") + key + " is not a list";
  for (const char* key : {"voucher", "growth"})
    if (j.contains(key) && !j[key].is_object())
      return std::string("packages.") + key + " is not an object";
  removeBand_ = j.value("IsRemoveBand", false);
  normal_ = j.value("normal", base::Json::array());
  action_ = j.value("action", base::Json::array());
  gold_ = j.value("gold", base::Json::array());
  group_ = j.value("group", base::Json::array());
  initialLimitUse_ = j.value("initialLimitUse", base::Json::array());
  recommend_ = j.value("recommend", base::Json::array());
  for (auto* kept : {&voucher_, &growth_}) {
    const char* key = kept == &voucher_ ? "voucher" : "growth";
    const base::Json part = j.value(key, base::Json::object());
    (*kept)["PackageList"] = part.value("PackageList", base::Json::array());
    (*kept)["StateList"] = part.value("StateList", base::Json::array());
  }
  return {};
}

std::optional<base::Json> ContinentPackages::Reply(CommandID cmd) const {
  switch (cmd) {
    case CommandID::GetNormalCashPackageInfo:
      return base::Json{{"IsRemoveBand", removeBand_}, {"PackageList", normal_}};
    case CommandID::GetActionCashPackageStateInfo:
      return base::Json{{"IsRemoveBand", removeBand_}, {"StateList", action_}};
    case CommandID::GetGoldCashPackageStateList:
      return base::Json{{"IsRemoveBand", removeBand_}, {"StateList", gold_}};
    case CommandID::GetNormalRecommendCashPackageInfo:
      return base::Json{{"IsRemoveBand", removeBand_}, {"NormalRecommend", recommend_}};
    case CommandID::GetGroupCashPackageStateList:
      return base::Json{{"StateList", group_}};
    case CommandID::GetInitialLimitUsePackageList:
      return base::Json{{"NormalCashPackageTypeList", initialLimitUse_}};
    case CommandID::GetVoucherCashPackageInfo:
      return base::Json{{"IsRemoveBand", removeBand_},
                        {"PackageList", voucher_["PackageList"]},
                        {"StateList", voucher_["StateList"]}};
    case CommandID::GetGrowthCashPackageInfo:
      return base::Json{{"IsRemoveBand", removeBand_},
                        {"PackageList", growth_["PackageList"]},
                        {"StateList", growth_["StateList"]}};
    case CommandID::GetLimitCashPackageList:
      return base::Json{{"IsRemoveBand", removeBand_},
                        {"NormalCashPackageList", normal_},
                        {"InitialLimitUsePackageList", initialLimitUse_},
                        {"GroupCashPackageStateList", group_},
                        {"VoucherCashPackageList", voucher_["PackageList"]},
                        {"VoucherCashPackageStateList", voucher_["StateList"]},
                        {"GrowthCashPackageList", growth_["PackageList"]},
                        {"GrowthCashPackageStateList", growth_["StateList"]}};
    default:
      return std::nullopt;
  }
}

std::string ContinentPackages::Buy(int group, int type, int maxBuy) {
  static const std::string kRefused = "EC_CashPackageBuyConditionFail";
  switch (group) {
    case 1:
      CountBuy(gold_, "GoldCashPackageType", type);
      return {};
    case 2: {
      base::Json* offer = EntryOf(normal_, "NormalCashPackageType", type);
      if (!offer) return kRefused;
      const int bought = offer->value("BuyCnt", 0);
      if (maxBuy > 0 && bought >= maxBuy) return kRefused;
      (*offer)["BuyCnt"] = bought + 1;
      return {};
    }
    case 3: {
      auto& states = growth_["StateList"];
      if (EntryOf(states, "GrowthCashPackageType", type)) return kRefused;  // bought once
      states.push_back(
          {{"GrowthCashPackageType", type}, {"TownLevelRewardList", base::Json::array()}});
      return {};
    }
    case 5: {
      for (auto it = action_.begin(); it != action_.end(); ++it) {
        if (!it->is_object() || it->value("ActionCashPackageType", -1) != type) continue;
        const int left = it->value("RemainBuyCnt", 0);
        if (left < 1) return kRefused;
        if (left == 1) {
          action_.erase(it);
        } else {
          (*it)["RemainBuyCnt"] = left - 1;
        }
        return {};
      }
      return kRefused;
    }
    case 6:
      CountBuy(group_, "GroupCashPackageGroupType", type);
      return {};
    default:
      // Vouchers are sold with the voucher packages.
      return kRefused;
  }
}

}  // namespace devserver
