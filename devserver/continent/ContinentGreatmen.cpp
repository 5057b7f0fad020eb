/*
 * Answers great man commands by editing the JSON records that Load copied from the fixture. Reply
 * picks the handler by command, and the handler finds the great man by type, runs its refusals
 * first and only then changes the roster, the slots, the wallet or the items. A great man's
 * "State" ties the parts together: seating, training, injury and capture each read or write it, so
 * a change in one handler shows in the checks of the others. Times passed in as `now` are
 * nanoseconds, while fixture lengths are seconds. Advance plays the timed raids and homecomings,
 * and does nothing until a roster reply has started its clock.
 */
#include "devserver/continent/ContinentGreatmen.h"

#include <algorithm>
#include <cmath>

#include "devserver/continent/ContinentItems.h"
#include "tables/groups/GreatmanTable.h"

namespace devserver {

using packet_client2continent::CommandID;

namespace {

constexpr int kNotHaveGreatman = 46;  // EC_NotHaveGreatman
constexpr int kMaxGrade = 47;         // EC_MaxGradeGreatman
constexpr int kMaxLevel = 48;         // EC_MaxLevelGreatman
constexpr int kInvalidState = 14;     // EC_InvalidObjectState
constexpr int kInsufficientItem = 6;  // EC_InsufficientItem
constexpr int kInsufficientWallet = 8;
// Fixture lengths in seconds are multiplied by this before they are compared with or added to
// `now`.
constexpr int64_t kNanoPerSec = 1000000000LL;
constexpr uint16_t kSilver = 6;  // RT_SilverCoin
// Values of a great man's "State". kPlunderMove and kPlunder both count as captive in the checks
// below, and kInjury goes with "RestoreEndTick".
constexpr uint16_t kIdle = 5, kInjury = 3, kPlunderMove = 1, kPlunder = 2, kTraining = 4,
                   kClass = 6;

base::Json Refused(int code) { return base::Json{{"Error", code}}; }

// The silver held, from the first wallet row of that type. A wallet without rows, or without a
// silver row, counts as 0, so a purchase is refused rather than failing on the missing key.
int64_t Silver(const base::Json& wallet) {
  if (!wallet.is_object() || !wallet.contains("RcsWallet") || !wallet["RcsWallet"].is_array())
    return 0;
  for (const auto& r : wallet["RcsWallet"])
    if (r.value("Type", 0) == kSilver) return r.value("Amount", int64_t{0});
  return 0;
}

// The client's price of time: linear between the sections' points, single precision, floored.
int64_t GoldOfTime(const base::Json& sections, int64_t nanoSec) {
  // Time already run out costs nothing, so a restore asked for after the end is free.
  if (nanoSec < 1) return 0;
  if (!sections.is_array() || sections.empty()) return 1;
  auto at = [&](std::size_t i) { return sections[i].value("Sec", int64_t{0}) * kNanoPerSec; };
  auto gold = [&](std::size_t i) { return sections[i].value("Gold", int64_t{0}); };
  // Up to and including the first point the price is a flat 1, whatever "Gold" that point names.
  if (nanoSec <= at(0)) return 1;
  // Starts at the last section, so a time past every point is priced by extending the last line.
  // With points 60 s for 1 and 3600 s for 20, 7200 s gives 1 + 7140 / 186.3 = 39.3, so 39. The
  // search expects the sections in rising "Sec" order.
  std::size_t c = sections.size() - 1;
  for (std::size_t i = 1; i < sections.size(); ++i)
    if (at(i) >= nanoSec) {
      c = i;
      break;
    }
  // A lone section has no point before it, so its line starts at zero time and zero gold: with 60
  // s for 1, 180 s costs 3.
  const bool single = sections.size() == 1;
  const float pValue = single ? 0.f : static_cast<float>(at(c - 1));
  const float pGold = single ? 0.f : static_cast<float>(gold(c - 1));
  // Gold at the lower point plus the time past it divided by the time one gold buys. With points
  // 60 s for 1 and 3600 s for 20, 1830 s gives 1 + 1770 / (3540 / 19) = 10.5, floored to 10. The
  // order of the float operations is part of the rule, since regrouping them could move a result
  // across a whole number.
  const float price =
      pGold + (static_cast<float>(nanoSec) - pValue) /
                  ((static_cast<float>(at(c)) - pValue) / (static_cast<float>(gold(c)) - pGold));
  const float r = std::floor(price);
  // Two sections with the same "Sec" lead to a division by zero and a price that is not finite.
  // Casting that to an integer would be undefined, so the section's own gold is used.
  return std::isfinite(r) ? static_cast<int64_t>(r) : gold(c);
}

}  // namespace

// Copies the optional lists one by one and stops at the first error. The lists taken before that
// error stay replaced, so a non-empty result means the object is only partly loaded.
std::string ContinentGreatmen::Load(const base::Json& greatmen) {
  if (!greatmen.is_object()) return "\"greatmen\" is not an object";
  auto list = [&](const char* key, base::Json& into) -> std::string {
    // A missing key is no error: the member keeps its present value, an empty array on a new
    // object.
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
        std::pair{"goldSections", &goldSections_}, std::pair{"training", &training_},
        std::pair{"getExp", &getExp_}, std::pair{"skills", &skills_},
        std::pair{"coolTimes", &coolTimes_}})
    if (std::string err = list(key, *into); !err.empty()) return err;
  // Find and Held look at these entries by "GreatmanType", and reading a key with a default throws
  // on a JSON value that is not an object, so bad roster entries are turned away here.
  for (const auto& man : list_)
    if (!man.is_object() || !man.contains("GreatmanType"))
      return "a great man of \"greatmen\".\"list\" has no \"GreatmanType\"";
  // A raid or a homecoming: {"GreatmanType", "after": seconds from the first roster}.
  auto raids = [&](const char* key, std::vector<Capture>& into) -> std::string {
    if (!greatmen.contains(key)) return {};
    if (!greatmen[key].is_array())
      return std::string("\"greatmen\".\"") + key + "\" is not an array";
    for (const auto& c : greatmen[key]) {
      if (!c.is_object() || !c.contains("GreatmanType"))
        return std::string("an entry of \"greatmen\".\"") + key + "\" has no \"GreatmanType\"";
      // A negative "after" becomes 0, which makes the entry due at the first Advance once the
      // clock runs.
      into.push_back({c.value("GreatmanType", uint16_t{0}),
                      std::max<int64_t>(0, c.value("after", int64_t{0}))});
    }
    return {};
  };
  if (std::string err = raids("captures", captures_); !err.empty()) return err;
  if (std::string err = raids("returns", returns_); !err.empty()) return err;
  if (greatmen.contains("summon")) return summon_.Load(greatmen["summon"]);
  return {};
}

// Captures are played before returns. When both entries of one great man fall due in the same
// call, he is carried off and brought home at once and ends idle; the other order would leave him
// captive.
bool ContinentGreatmen::Advance(int64_t now) {
  if (!startedAt_) return false;
  bool changed = false;
  // Plays each due entry on its great man (when still held) and drops it.
  auto play = [&](std::vector<Capture>& due, auto&& change) {
    for (auto it = due.begin(); it != due.end();) {
      // An entry is due from the exact tick on: "after" 12 plays once `now` is 12,000,000,000 or
      // more past the start. Entries not yet due stay for a later call.
      if (now - *startedAt_ < it->afterSec * 1'000'000'000) {
        ++it;
        continue;
      }
      if (base::Json* man = Find(it->type)) {
        const auto state = man->value("State", kIdle);
        // The change is called on the left of the "or" on purpose. With `changed` first,
        // short-circuiting would skip the remaining great men after the first one changed.
        changed = change(*man, state == kPlunderMove || state == kPlunder) || changed;
      }
      // The entry is dropped even if the great man was not held or his state did not allow the
      // change, so it plays at most once. Erasing yields the next entry, which is why this path
      // does not advance the iterator.
      it = due.erase(it);
    }
  };
  // One already carried off or held stays as he is.
  play(captures_, [](base::Json& man, bool captive) {
    if (captive) return false;
    man["State"] = kPlunderMove;
    return true;
  });
  // Only a captive comes home; the captor's marks go with him.
  play(returns_, [](base::Json& man, bool captive) {
    if (!captive) return false;
    man["State"] = kIdle;
    for (const char* key : {"PlunderLordUUID", "PlunderLordNickname", "PlunderLordGreatmanType",
                            "PlunderEndTick", "PlunderTownPos"})
      man.erase(key);
    return true;
  });
  return changed;
}

// The pointer leads into the roster itself, so writes through it are the change. It holds only
// until the roster grows, which BuyByFragment does, so look the great man up again after that.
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

// Gives -1 when the level has no row, which callers take as "no further level"; a row without
// "NeedEXP" gives 0 instead.
int64_t ContinentGreatmen::NeedExp(int level) const {
  for (const auto& row : levels_)
    if (row.value("Lv", -1) == level) return row.value("NeedEXP", int64_t{0});
  return -1;
}

// Hands commands it does not know to the summons, whose answer, including none, becomes the reply.
// `now` must be in nanoseconds, on the same clock as the one given to Advance.
std::optional<base::Json> ContinentGreatmen::Reply(CommandID cmd, const base::Json& request,
                                                   int64_t now, base::Json& wallet,
                                                   ContinentItems* items) {
  switch (cmd) {
    case CommandID::GetGreatmanInfoList:
      // Only the first roster reply starts the raid clock; asking again must not push the raids
      // back.
      if (!startedAt_) startedAt_ = now;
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
    case CommandID::GetTrainingGreatmanInfoList:
      return base::Json{{"TrainingList", training_}};
    case CommandID::TrainGreatman:
      return Train(request, now);
    case CommandID::CancleTrainingGreatman:
      return CancelTraining(request);
    case CommandID::CompleteTrainedGreatman:
      return CompleteTraining(request, now);
    case CommandID::UseGreatmanSkill:
      return UseSkill(request, now);
    case CommandID::GetGreatmanSkillCoolTimeInfo: {
      // Filters a copy and leaves the kept list alone; ended cool-downs are dropped for good when
      // the next skill is used.
      base::Json live = base::Json::array();
      for (const auto& c : coolTimes_)
        if (c.value("CooldownEndTick", int64_t{0}) > now) live.push_back(c);
      return base::Json{{"SkillCoolTimeList", live}};
    }
    case CommandID::ViewSceneGreatman: {
      base::Json* man = Find(request.value("TargetGreatmanType", uint16_t{0}));
      if (!man) return Refused(kNotHaveGreatman);
      (*man)["SceneViewed"] = true;
      return base::Json::object();
    }
    default:
      return summon_.Reply(cmd, request, now, items);
  }
}

base::Json ContinentGreatmen::Restore(const base::Json& request, int64_t now, base::Json& wallet) {
  base::Json* man = Find(request.value("GreatmanType", uint16_t{0}));
  if (!man) return Refused(kNotHaveGreatman);
  if (man->value("State", 0) != kInjury) return Refused(kInvalidState);
  const int64_t left = man->value("RestoreEndTick", int64_t{0}) - now;
  // Payment comes after the other refusals and before the state changes, so a short wallet leaves
  // him injured. With no time left the price is 0.
  if (!PayGoldFrom(wallet, GoldOfTime(goldSections_, left))) return Refused(kInsufficientWallet);
  (*man)["State"] = kIdle;
  (*man)["RestoreEndTick"] = now;
  return base::Json::object();
}

base::Json ContinentGreatmen::BuyByFragment(const base::Json& request, ContinentItems* items) {
  const uint16_t type = request.value("TargetType", uint16_t{0});
  const base::Json* row = BuyRow(type);
  if (!row) return Refused(kNotHaveGreatman);
  // One record per type is a rule of the roster: Find returns the first match, so a second record
  // would never be reached.
  if (Find(type)) return Refused(kInvalidState);
  const uint16_t item = row->value("Item", uint16_t{0});
  const int64_t cost = row->value("Cost", int64_t{0});
  // Taking the fragments is the last check. Placed earlier, a later refusal would cost the lord
  // fragments for nothing.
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
  // A captive cannot be promoted, but one who is injured, training or seated can.
  if (state == kPlunderMove || state == kPlunder) return Refused(kInvalidState);
  const int grade = man->value("Grade", 0);
  if (grade >= row->value("MaxGrade", 0)) return Refused(kMaxGrade);
  // The cost stands in the row of the grade being reached, not the present one: going from grade 1
  // to 2 with a row of grade 2 and 10 "Fragments" takes 10. The item comes from the great man's
  // buy row. A missing next row counts as the top grade.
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
  // At the cap the purchase is refused before any silver is spent. A grade without a row sets no
  // cap here; the missing level row below then ends the climb.
  if (grade && level >= grade->value("MaxLv", 0)) return Refused(kMaxLevel);
  const int64_t silver = request.value("UseSilverCoin", int64_t{0});
  // An amount below 1 is refused because the sum is negated for the wallet, so a negative one
  // would add silver.
  if (silver < 1 || Silver(wallet) < silver) return Refused(kInsufficientWallet);
  const int64_t need = NeedExp(level);
  if (need < 0) return Refused(kMaxLevel);
  AddToWallet(wallet, kSilver, -silver);
  // One level at most per purchase; what passes the level's need is not kept.
  const int64_t exp = man->value("Exp", int64_t{0}) + silver;
  // One silver buys one experience. With a need of 100, 70 held and 50 paid, the sum of 120
  // reaches the next level with "Exp" 0; with 20 paid it stays at the level with 90.
  if (exp < need) {
    (*man)["Exp"] = exp;
  } else {
    (*man)["Level"] = level + 1;
    (*man)["Exp"] = 0;
  }
  return base::Json::object();
}

// 0 means no class is known, for want of a buy row or of its "Class", and SetClass then allows a
// seat of any class.
int ContinentGreatmen::ClassOf(uint16_t type) const {
  const base::Json* row = BuyRow(type);
  return row ? row->value("Class", 0) : 0;
}

base::Json ContinentGreatmen::SetClass(const base::Json& request) {
  const uint16_t type = request.value("GreatmanType", uint16_t{0});
  base::Json* man = Find(type);
  if (!man) return Refused(kNotHaveGreatman);
  const bool set = request.value("IsSet", false);
  const int classType = request.value("ClassType", 0);
  const int slotNum = request.value("SlotNum", 0);
  base::Json* target = nullptr;
  // The loop goes on after the target is found, since a seat held elsewhere may come later in the
  // list. That check applies only when seating.
  for (auto& slot : classList_) {
    const bool same =
        slot.value("ClassType", 0) == classType && slot.value("SlotNum", 0) == slotNum;
    if (same) target = &slot;
    // One seat per great man: a seat elsewhere refuses the appointment.
    else if (set && slot.value("GreatmanType", 0) == type)
      return Refused(kInvalidState);
  }
  if (!target) return Refused(kInvalidState);
  if (set) {
    if (ClassOf(type) != 0 && ClassOf(type) != classType) return Refused(kInvalidState);
    // A replacement: the one seated before goes back to idle.
    const uint16_t before = target->value("GreatmanType", uint16_t{0});
    // Seating the great man who already holds this slot skips this step, so he is not sent idle by
    // his own appointment.
    if (before != 0 && before != type)
      if (base::Json* old = Find(before)) (*old)["State"] = kIdle;
    (*target)["GreatmanType"] = type;
    // Only an idle great man takes the class state. One injured or in training gets the seat while
    // his state keeps telling of the other matter.
    if (man->value("State", 0) == kIdle) (*man)["State"] = kClass;
  } else {
    // The request must name the one who sits there; an empty slot or another great man is refused.
    if (target->value("GreatmanType", 0) != type) return Refused(kInvalidState);
    (*target)["GreatmanType"] = 0;
    // The counterpart of seating: a state other than the class one is left as it is.
    if (man->value("State", 0) == kClass) (*man)["State"] = kIdle;
  }
  return base::Json::object();
}

base::Json* ContinentGreatmen::TrainingSlot(uint16_t slot) {
  for (auto& s : training_)
    if (s.value("SlotNum", 0) == slot) return &s;
  return nullptr;
}

base::Json ContinentGreatmen::Train(const base::Json& request, int64_t now) {
  base::Json* slot = TrainingSlot(request.value("SlotType", uint16_t{0}));
  const uint16_t type = request.value("GreatmanType", uint16_t{0});
  base::Json* man = Find(type);
  if (!man) return Refused(kNotHaveGreatman);
  // A free slot is an open one whose "GreatmanType" is 0; a slot without "IsOpen" counts as
  // locked.
  if (!slot || !slot->value("IsOpen", false) || slot->value("GreatmanType", 0) != 0)
    return Refused(kInvalidState);
  const int state = man->value("State", 0);
  if (state != kIdle && state != kClass) return Refused(kInvalidState);
  // The state check does not cover a fixture that lists a great man in a slot while his roster
  // state says idle, so the slots are searched too. This keeps him out of two slots at once.
  for (const auto& s : training_)
    if (s.value("GreatmanType", 0) == type) return Refused(kInvalidState);
  const base::Json* row = nullptr;
  // The loop does not stop at a match, so of several rows with the same "Type" the last one
  // counts. Its length and experience are copied into the slot, and completion reads them from
  // there.
  for (const auto& r : getExp_)
    if (r.value("Type", 0) == request.value("TrainType", 0)) row = &r;
  if (!row) return Refused(kInvalidState);
  (*slot)["GreatmanType"] = type;
  (*slot)["EndTime"] = now + row->value("Sec", int64_t{0}) * kNanoPerSec;
  (*slot)["AddExp"] = row->value("Exp", int64_t{0});
  (*man)["State"] = kTraining;
  return base::Json::object();
}

base::Json ContinentGreatmen::CancelTraining(const base::Json& request) {
  base::Json* slot = TrainingSlot(request.value("SlotType", uint16_t{0}));
  if (!slot || slot->value("GreatmanType", 0) == 0) return Refused(kInvalidState);
  // The slot is freed even when its great man is not in the roster, so it cannot stay blocked by
  // him.
  if (base::Json* man = Find(slot->value("GreatmanType", uint16_t{0}))) (*man)["State"] = kIdle;
  // Nothing is given for a training broken off.
  (*slot)["GreatmanType"] = 0;
  (*slot)["AddExp"] = 0;
  return base::Json::object();
}

base::Json ContinentGreatmen::CompleteTraining(const base::Json& request, int64_t now) {
  base::Json* slot = TrainingSlot(request.value("SlotType", uint16_t{0}));
  if (!slot || slot->value("GreatmanType", 0) == 0) return Refused(kInvalidState);
  // A training is complete at its exact end tick; only a later end is refused.
  if (slot->value("EndTime", int64_t{0}) > now) return Refused(kInvalidState);
  base::Json* man = Find(slot->value("GreatmanType", uint16_t{0}));
  if (!man) return Refused(kNotHaveGreatman);
  // The experience crosses as many levels as it pays for, up to the grade's cap.
  int level = man->value("Level", 1);
  int64_t exp = man->value("Exp", int64_t{0}) + slot->value("AddExp", int64_t{0});
  const base::Json* grade = GradeRow(man->value("Grade", 0));
  // Without a grade row the cap is his own level, so the experience is added but no level is
  // crossed.
  const int cap = grade ? grade->value("MaxLv", level) : level;
  // Unlike a purchase, the rest carries over. At level 1 with 30 held, 250 gained and needs of 100
  // and 120, 280 becomes 180, then 60 at level 3. A missing row (-1) or a need of 0 ends the loop,
  // so levels are not crossed for free. At the cap the surplus stays in "Exp".
  for (int64_t need = NeedExp(level); need > 0 && exp >= need && level < cap;
       need = NeedExp(level)) {
    exp -= need;
    ++level;
  }
  (*man)["Level"] = level;
  (*man)["Exp"] = exp;
  (*man)["State"] = kIdle;
  (*slot)["GreatmanType"] = 0;
  return base::Json{{"Info", *man}};
}

// Builds a row with the same keys as the fixture's skills, so UseSkill can read either kind. The
// result is JSON null when the table is absent, the slot has no skill, or the skill has no row in
// the two sheets searched.
base::Json ContinentGreatmen::SheetSkill(uint16_t type, int slot) {
  const auto table = datatables::GreatmanTable();
  if (!table) return nullptr;
  const auto skill = table->GetGreatmanSkillType(type, static_cast<uint16_t>(slot));
  if (skill == nDataTables::GreatmanSkillType::GST_None) return nullptr;
  base::Json row{{"GreatmanType", type}, {"Slot", slot}, {"SkillType", static_cast<int>(skill)}};
  // Active skills are searched before buff skills. Only a buff row gets "BuffID" and
  // "DurationSec", and UseSkill grants a buff by the presence of that ID.
  for (const auto& a : table->GreatmanSkill_Active)
    if (a.GreatmanSkillType == skill) {
      row["Level"] = a.ActivSkillGreatmanLv;
      row["CoolTimeSec"] = a.CoolTimeSec;
      return row;
    }
  for (const auto& b : table->GreatmanSkill_Buff)
    if (b.GreatmanSkillType == skill) {
      row["Level"] = b.ActivSkillGreatmanLv;
      row["CoolTimeSec"] = b.CoolTimeSec;
      row["BuffID"] = static_cast<int>(b.BuffEffectIDType);
      row["DurationSec"] = b.DurationTimeSec;
      return row;
    }
  return nullptr;
}

base::Json ContinentGreatmen::UseSkill(const base::Json& request, int64_t now) {
  const uint16_t type = request.value("GreatmanType", uint16_t{0});
  const int slotType = request.value("SlotType", 0);
  base::Json* man = Find(type);
  if (!man) return Refused(kNotHaveGreatman);
  const base::Json* skill = nullptr;
  // The last matching fixture row counts, as the loop does not stop at the first.
  for (const auto& s : skills_)
    if (s.value("GreatmanType", 0) == type && s.value("Slot", 0) == slotType) skill = &s;
  // Without the world's own row, the skill is the one the client's sheets give the slot.
  const base::Json sheetRow = SheetSkill(type, slotType);
  // The pointer may now lead to the local row, which therefore has to live until the function
  // ends.
  if (!skill && !sheetRow.is_null()) skill = &sheetRow;
  if (!skill) return Refused(kInvalidState);
  const int state = man->value("State", 0);
  // An injury whose end tick has passed no longer blocks the skill, even though the state still
  // says injured.
  const bool injured = state == kInjury && man->value("RestoreEndTick", int64_t{0}) > now;
  // The row's "Level" is the level the great man must have reached, not a level of the skill.
  if (man->value("Level", 0) < skill->value("Level", 0) || state == kPlunderMove ||
      state == kPlunder || injured)
    return Refused(kInvalidState);
  // Cool-downs are kept per great man and slot, so his other slots stay usable. One ending exactly
  // at `now` is over.
  for (const auto& c : coolTimes_)
    if (c.value("GreatmanType", 0) == type && c.value("GreatmanSkillSlotType", 0) == slotType &&
        c.value("CooldownEndTick", int64_t{0}) > now)
      return Refused(kInvalidState);
  // The list is rebuilt with the running cool-downs of every great man plus the new one, which
  // keeps ended entries from piling up.
  base::Json left = base::Json::array();
  for (const auto& c : coolTimes_)
    if (c.value("CooldownEndTick", int64_t{0}) > now) left.push_back(c);
  left.push_back(
      base::Json{{"GreatmanType", type},
                 {"GreatmanSkillSlotType", slotType},
                 {"SkillType", skill->value("SkillType", 0)},
                 {"CooldownEndTick", now + skill->value("CoolTimeSec", int64_t{0}) * kNanoPerSec}});
  coolTimes_ = std::move(left);
  // The callback is tested because calling an empty std::function throws. Without it the skill
  // still succeeds and its cool-down still runs.
  if (skill->value("BuffID", 0) != 0 && grantBuff)
    grantBuff(base::Json{{"BuffID", skill->value("BuffID", 0)},
                         {"seconds", skill->value("DurationSec", int64_t{0})}},
              now);
  return base::Json{{"RewardItemList", base::Json::array()}};
}

}  // namespace devserver
