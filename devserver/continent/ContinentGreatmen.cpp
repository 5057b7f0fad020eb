#include "devserver/continent/ContinentGreatmen.h"

#include <algorithm>
#include <cmath>

#include "devserver/continent/ContinentItems.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr int kNotHaveGreatman = 46;  // EC_NotHaveGreatman
constexpr int kMaxGrade = 47;         // EC_MaxGradeGreatman
constexpr int kMaxLevel = 48;         // EC_MaxLevelGreatman
constexpr int kInvalidState = 14;     // EC_InvalidObjectState
constexpr int kInsufficientItem = 6;  // EC_InsufficientItem
constexpr int kInsufficientWallet = 8;
constexpr int64_t kNanoPerSec = 1000000000LL;
constexpr uint16_t kSilver = 6;  // RT_SilverCoin
constexpr uint16_t kIdle = 5, kInjury = 3, kPlunderMove = 1, kPlunder = 2;

base::Json Refused(int code) { return base::Json{{"Error", code}}; }

int64_t Silver(const base::Json& wallet) {
  if (!wallet.is_object() || !wallet.contains("RcsWallet") || !wallet["RcsWallet"].is_array())
    return 0;
  for (const auto& r : wallet["RcsWallet"])
    if (r.value("Type", 0) == kSilver) return r.value("Amount", int64_t{0});
  return 0;
}

// The client's price of time: linear between the sections' points, single precision, floored.
int64_t GoldOfTime(const base::Json& sections, int64_t nanoSec) {
  if (nanoSec < 1) return 0;
  if (!sections.is_array() || sections.empty()) return 1;
  auto at = [&](std::size_t i) { return sections[i].value("Sec", int64_t{0}) * kNanoPerSec; };
  auto gold = [&](std::size_t i) { return sections[i].value("Gold", int64_t{0}); };
  if (nanoSec <= at(0)) return 1;
  std::size_t c = sections.size() - 1;
  for (std::size_t i = 1; i < sections.size(); ++i)
    if (at(i) >= nanoSec) {
      c = i;
      break;
    }
  const bool single = sections.size() == 1;
  const float pValue = single ? 0.f : static_cast<float>(at(c - 1));
  const float pGold = single ? 0.f : static_cast<float>(gold(c - 1));
  const float price =
      pGold + (static_cast<float>(nanoSec) - pValue) /
                  ((static_cast<float>(at(c)) - pValue) / (static_cast<float>(gold(c)) - pGold));
  const float r = std::floor(price);
  return std::isfinite(r) ? static_cast<int64_t>(r) : gold(c);
}

}  // namespace

std::string ContinentGreatmen::Load(const base::Json& greatmen) {
  if (!greatmen.is_object()) return "\"greatmen\" is not an object";
  auto list = [&](const char* key, base::Json& into) -> std::string {
    if (!greatmen.contains(key)) return {};
    if (!greatmen[key].is_array())
      return std::string("\"greatmen\".\"") + key + "\" is not an array";
    into = greatmen[key];
    return {};
  };
  for (auto [key, into] :
       {std::pair{"list", &list_}, std::pair{"classList", &classList_},
        std::pair{"buyConditions", &buyConditions_}, std::pair{"collection", &collection_},
        std::pair{"levels", &levels_}, std::pair{"grades", &grades_}, std::pair{"buy", &buy_},
        std::pair{"goldSections", &goldSections_}})
    if (std::string err = list(key, *into); !err.empty()) return err;
  for (const auto& man : list_)
    if (!man.is_object() || !man.contains("GreatmanType"))
      return "a great man of \"greatmen\".\"list\" has no \"GreatmanType\"";
  return {};
}

base::Json* ContinentGreatmen::Find(uint16_t type) {
  for (auto& man : list_)
    if (man.value("GreatmanType", 0) == type) return &man;
  return nullptr;
}

const base::Json* ContinentGreatmen::BuyRow(uint16_t type) const {
  for (const auto& row : buy_)
    if (row.value("GreatmanType", 0) == type) return &row;
  return nullptr;
}

const base::Json* ContinentGreatmen::GradeRow(int grade) const {
  for (const auto& row : grades_)
    if (row.value("Grade", -1) == grade) return &row;
  return nullptr;
}

int64_t ContinentGreatmen::NeedExp(int level) const {
  for (const auto& row : levels_)
    if (row.value("Lv", -1) == level) return row.value("NeedEXP", int64_t{0});
  return -1;
}

std::optional<base::Json> ContinentGreatmen::Reply(CommandID cmd, const base::Json& request,
                                                   int64_t now, base::Json& wallet,
                                                   ContinentItems* items) {
  switch (cmd) {
    case CommandID::GetGreatmanInfoList:
      return base::Json{{"GreatmanInfoList", list_}};
    case CommandID::GetGreatmanBuyConditionInfoList:
      return base::Json{{"GreatmanBuyConditionInfoList", buyConditions_}};
    case CommandID::GetGreatmanDocumentaryCollectionList:
      return base::Json{{"CollectionList", collection_}};
    case CommandID::GetGreatmanClassList:
      return base::Json{{"ClassList", classList_}};
    case CommandID::ChangeMainGreatmanType: {
      const uint16_t type = request.value("TargetType", uint16_t{0});
      if (!Find(type)) return Refused(kNotHaveGreatman);
      main_ = type;
      return base::Json::object();
    }
    case CommandID::RestoreGreatmanImmediately:
      return Restore(request, now, wallet);
    case CommandID::BuyGreatmanByFragmentItem:
      return BuyByFragment(request, items);
    case CommandID::PromoteGreatman:
      return Promote(request, items);
    case CommandID::BuyGreatmanExpBySilverCoin:
      return BuyExp(request, wallet);
    case CommandID::SetGreatmanClass:
      return SetClass(request);
    default:
      return std::nullopt;
  }
}

base::Json ContinentGreatmen::Restore(const base::Json& request, int64_t now, base::Json& wallet) {
  base::Json* man = Find(request.value("GreatmanType", uint16_t{0}));
  if (!man) return Refused(kNotHaveGreatman);
  if (man->value("State", 0) != kInjury) return Refused(kInvalidState);
  const int64_t left = man->value("RestoreEndTick", int64_t{0}) - now;
  if (!PayGoldFrom(wallet, GoldOfTime(goldSections_, left))) return Refused(kInsufficientWallet);
  (*man)["State"] = kIdle;
  (*man)["RestoreEndTick"] = now;
  return base::Json::object();
}

base::Json ContinentGreatmen::BuyByFragment(const base::Json& request, ContinentItems* items) {
  const uint16_t type = request.value("TargetType", uint16_t{0});
  const base::Json* row = BuyRow(type);
  if (!row) return Refused(kNotHaveGreatman);
  if (Find(type)) return Refused(kInvalidState);
  const uint16_t item = row->value("Item", uint16_t{0});
  const int64_t cost = row->value("Cost", int64_t{0});
  if (!items || !items->Take(item, cost)) return Refused(kInsufficientItem);
  // A new great man: grade 1, level 1, idle, his appearance still to be seen.
  list_.push_back(base::Json{{"GreatmanType", type},
                             {"Grade", 1},
                             {"Level", 1},
                             {"Exp", 0},
                             {"SkillList", base::Json::array()},
                             {"IsNew", true},
                             {"SceneViewed", false},
                             {"State", kIdle}});
  return base::Json::object();
}

base::Json ContinentGreatmen::Promote(const base::Json& request, ContinentItems* items) {
  const uint16_t type = request.value("GreatmanType", uint16_t{0});
  base::Json* man = Find(type);
  const base::Json* row = BuyRow(type);
  if (!man || !row) return Refused(kNotHaveGreatman);
  const int state = man->value("State", 0);
  if (state == kPlunderMove || state == kPlunder) return Refused(kInvalidState);
  const int grade = man->value("Grade", 0);
  if (grade >= row->value("MaxGrade", 0)) return Refused(kMaxGrade);
  const base::Json* next = GradeRow(grade + 1);
  if (!next) return Refused(kMaxGrade);
  if (!items || !items->Take(row->value("Item", uint16_t{0}), next->value("Fragments", int64_t{0})))
    return Refused(kInsufficientItem);
  (*man)["Grade"] = grade + 1;
  return base::Json::object();
}

base::Json ContinentGreatmen::BuyExp(const base::Json& request, base::Json& wallet) {
  base::Json* man = Find(request.value("GreatmanType", uint16_t{0}));
  if (!man) return Refused(kNotHaveGreatman);
  const int state = man->value("State", 0);
  if (state == kPlunderMove || state == kPlunder) return Refused(kInvalidState);
  const int level = man->value("Level", 0);
  const base::Json* grade = GradeRow(man->value("Grade", 0));
  if (grade && level >= grade->value("MaxLv", 0)) return Refused(kMaxLevel);
  const int64_t silver = request.value("UseSilverCoin", int64_t{0});
  if (silver < 1 || Silver(wallet) < silver) return Refused(kInsufficientWallet);
  const int64_t need = NeedExp(level);
  if (need < 0) return Refused(kMaxLevel);
  AddToWallet(wallet, kSilver, -silver);
  // One level at most per purchase; what passes the level's need is not kept.
  const int64_t exp = man->value("Exp", int64_t{0}) + silver;
  if (exp < need) {
    (*man)["Exp"] = exp;
  } else {
    (*man)["Level"] = level + 1;
    (*man)["Exp"] = 0;
  }
  return base::Json::object();
}

base::Json ContinentGreatmen::SetClass(const base::Json& request) {
  const uint16_t type = request.value("GreatmanType", uint16_t{0});
  base::Json* man = Find(type);
  if (!man) return Refused(kNotHaveGreatman);
  const bool set = request.value("IsSet", false);
  for (auto& slot : classList_) {
    if (slot.value("ClassType", 0) != request.value("ClassType", 0) ||
        slot.value("SlotNum", 0) != request.value("SlotNum", 0))
      continue;
    if (set && slot.value("GreatmanType", 0) != 0) return Refused(kInvalidState);
    slot["GreatmanType"] = set ? type : 0;
    (*man)["State"] = set ? 6 : kIdle;
    return base::Json::object();
  }
  return Refused(kInvalidState);
}

}  // namespace devserver
