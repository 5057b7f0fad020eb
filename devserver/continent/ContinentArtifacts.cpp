/*
 * Answers a lord's artifact and ruins-dig commands from state held in memory: artifacts, equipped
 * slots, collections, fragments and one dig. Load fills that state from a fixture, then Reply
 * routes a command to its handler, which returns the reply body or an "Error" object and changes
 * the caller's wallet in place. Handlers do their checks before they take or give anything.
 * Restoring, collecting a dig and the fragment skill share one seed and one draw counter, so the
 * same commands in the same order give the same results. A dig goes from Explore, through an
 * optional early finish, to collection, which frees it for the next.
 */
#include "devserver/continent/ContinentArtifacts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "base/NanoTicks.h"
#include "core/GameConst.h"
#include "devserver/continent/ContinentItems.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/WorkTimes.h"
#include "tables/DataTables.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/ResourceTable.h"

namespace devserver {

// Defined here rather than in the header, so the sheet store's type stays out of code that only
// uses the class.
struct ContinentArtifacts::Tables {
  datatables::DataTables::ThreadStore store;
};

ContinentArtifacts::ContinentArtifacts() : tables_(std::make_unique<Tables>()) {}
// The destructor and the moves are defaulted in this file because tables_ can only be destroyed
// where Tables is a complete type. Defaulting them in the header would not compile for its users.
ContinentArtifacts::~ContinentArtifacts() = default;
// Moving hands over tables_, so a moved-from object has no store, and the handlers that open one
// must not be called on it.
ContinentArtifacts::ContinentArtifacts(ContinentArtifacts&&) noexcept = default;
ContinentArtifacts& ContinentArtifacts::operator=(ContinentArtifacts&&) noexcept = default;

namespace pc = packet_client2continent;
using pc::CommandID;

namespace {

constexpr uint16_t kFragmentStoreroom = 3;  // InventoryLocationType ILT_ArtifactFragmentStoreroom

// A refusal is an ordinary reply with an "Error" key, distinct from the nullopt with which Reply
// declines a command.
base::Json Error(const char* name) { return base::Json{{"Error", name}}; }

// Gives an empty string when the id is missing or not a string. Callers must therefore reject an
// empty id before comparing, or two entries without ids would match each other.
std::string UuidOf(const base::Json& entry) {
  const auto it = entry.find("ArtifactUUID");
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The common fragment kinds of one grade, in sheet order.
std::vector<uint16_t> CommonFragmentKinds(const nDataTables::cItemTable& items, int grade) {
  // Draws pick an index into this list, so its order decides which kind a given random number
  // lands on.
  std::vector<uint16_t> kinds;
  for (const auto& r : items.Item_Artifactfragment)
    if (r.ArtifactGradeType == grade &&
        r.ArtifactFragmentNationType == nDataTables::ArtifactFragmentNationType::AFNT_Common)
      kinds.push_back(static_cast<uint16_t>(r.ItemTypeNum));
  return kinds;
}

}  // namespace

std::string ContinentArtifacts::Load(const base::Json& artifacts) {
  if (!artifacts.is_object()) return "\"artifacts\" is not an object";
  // A missing list is fine and loads as empty; only one present with the wrong type is refused.
  for (const char* list : {"HaveArtifactList", "EquipArtifactList", "CollectionList", "fragments"})
    if (artifacts.contains(list) && !artifacts[list].is_array())
      return std::string("\"artifacts\" \"") + list + "\" is not an array";
  const int preset = artifacts.value("EquipPresetType", 1);
  if (preset < 1 || preset > 3) return "\"artifacts\" \"EquipPresetType\" is not 1 to 3";
  // The Inventory reply reads f["ItemType"] without a lookup check, so the key has to exist from
  // here on. The test wants an unsigned JSON number: a negative value is refused, and so is one
  // built in code from a signed int.
  for (const base::Json& f : artifacts.value("fragments", base::Json::array()))
    if (!f.is_object() || !f.contains("ItemType") || !f["ItemType"].is_number_unsigned())
      return "an artifact fragment lacks \"ItemType\"";
  preset_ = preset;
  have_ = artifacts.value("HaveArtifactList", base::Json::array());
  equipped_ = artifacts.value("EquipArtifactList", base::Json::array());
  collections_ = artifacts.value("CollectionList", base::Json::array());
  fragments_ = artifacts.value("fragments", base::Json::array());
  seed_ = artifacts.value("seed", 121u);
  refuseRestore_ = artifacts.value("refuseRestore", 0);
  if (const auto it = artifacts.find("ruins"); it != artifacts.end()) {
    if (!it->is_object()) return "\"artifacts\" \"ruins\" is not an object";
    // Only the count of early finishes left is read from "ruins", with a negative one taken as 0;
    // no running dig is loaded.
    ruins_.remainFinishCount = std::max(0, it->value("RemainFinishCount", 0));
  }
  return {};
}

// An empty id owns nothing, even if a held entry lacks its own id.
bool ContinentArtifacts::Owns(const std::string& uuid) const {
  for (const base::Json& a : have_)
    if (!uuid.empty() && UuidOf(a) == uuid) return true;
  return false;
}

// Returns nullopt for a command it does not handle, leaving the caller to answer it. `now` matters
// only to the dig commands and `castleLevel` only to starting a dig.
std::optional<base::Json> ContinentArtifacts::Reply(CommandID cmd, const base::Json& request,
                                                    base::Json& wallet, int64_t now,
                                                    int castleLevel) {
  switch (cmd) {
    case CommandID::TownRuinsInfo:
      return base::Json{{"Info", RuinsInfo()}};
    case CommandID::ExploreTownRuins:
      return Explore(request, now, castleLevel);
    case CommandID::FinishExploreTownRuins:
      return FinishExplore(now, wallet);
    case CommandID::CollectTownRuinsReward:
      return CollectExplore(now);
    case CommandID::RestoreArtifact:
      return Restore(request, wallet);
    case CommandID::UpgradeArtifact:
      return Upgrade(request, wallet);
    case CommandID::ArtifactPromotion:
      return Promote(request, wallet);
    case CommandID::ComposeArtifactFragment:
      return Compose(request);
    case CommandID::TakeArtifactCollectionReward:
      return TakeReward(request, wallet);
    case CommandID::GetMyArtifactList:
      return base::Json{{"HaveArtifactList", have_},
                        {"EquipPresetType", preset_},
                        {"EquipArtifactList", equipped_}};
    case CommandID::GetArtifactCollectionList:
      return base::Json{{"CollectionList", collections_}};
    case CommandID::Inventory: {
      // Only the fragment storeroom is answered here; a request for another inventory type is
      // declined, not refused.
      if (request.value("InventoryType", uint16_t{0}) != kFragmentStoreroom) return std::nullopt;
      base::Json inven = base::Json::array();
      // Spending leaves entries with a count of 0 in fragments_, so they are filtered out here
      // instead of being shown as empty stacks.
      for (const base::Json& f : fragments_)
        if (f.value("ItemCount", int64_t{0}) > 0)
          inven.push_back(base::Json{
              {"Item", {{"ItemType", f["ItemType"]}, {"ItemCount", f.value("ItemCount", 0)}}}});
      return base::Json{{"Inven", inven}};
    }
    case CommandID::EquipPreset: {
      const int preset = request.value("EquipPresetType", 0);
      if (preset < 1 || preset > 3) return Error("EC_InvalidParam");
      preset_ = preset;
      return base::Json::object();
    }
    case CommandID::EquipArtifact:
      return Equip(request);
    case CommandID::UnequipArtifact:
      return Unequip(request);
    default:
      return std::nullopt;
  }
}

// Puts an owned artifact into one of six slots of one of three presets. It does not change which
// preset is active; EquipPreset does that.
base::Json ContinentArtifacts::Equip(const base::Json& request) {
  const base::Json info = request.value("EquipArtifact", base::Json::object());
  if (!info.is_object()) return Error("EC_InvalidParam");
  const int preset = info.value("ArtifactPresetType", 0);
  const int slot = info.value("ArtifactEquipmentSlotType", 0);
  const std::string uuid = UuidOf(info);
  if (preset < 1 || preset > 3 || slot < 1 || slot > 6) return Error("EC_InvalidParam");
  if (!Owns(uuid)) return Error("EC_ObjectNotFound");
  // An artifact is worn in one preset at most.
  for (const base::Json& e : equipped_)
    if (UuidOf(e) == uuid) return Error("EC_ResourceAlreadyUsed");
  // An occupied slot takes the new id in its existing entry, so a preset and slot pair gains no
  // second entry. The artifact that was there stays in have_ and becomes free to equip elsewhere
  // or to use as material.
  for (base::Json& e : equipped_) {
    if (e.value("ArtifactPresetType", 0) == preset &&
        e.value("ArtifactEquipmentSlotType", 0) == slot) {
      e["ArtifactUUID"] = uuid;
      return base::Json::object();
    }
  }
  equipped_.push_back(base::Json{
      {"ArtifactPresetType", preset}, {"ArtifactEquipmentSlotType", slot}, {"ArtifactUUID", uuid}});
  return base::Json::object();
}

base::Json ContinentArtifacts::Unequip(const base::Json& request) {
  const int preset = request.value("ArtifactPresetType", 0);
  const int slot = request.value("ArtifactEquipmentSlotType", 0);
  for (auto it = equipped_.begin(); it != equipped_.end(); ++it) {
    // A slot entry without an id counts as empty, so unequipping it ends in EC_ObjectNotFound.
    if (it->value("ArtifactPresetType", 0) != preset ||
        it->value("ArtifactEquipmentSlotType", 0) != slot || UuidOf(*it).empty())
      continue;
    // The erase invalidates the iterator, so the loop has to return straight after it.
    equipped_.erase(it);
    return base::Json::object();
  }
  return Error("EC_ObjectNotFound");
}

// A kind with no entry counts as 0, so callers can compare the result with a needed count without
// first checking that the kind is held.
int64_t ContinentArtifacts::Fragments(uint16_t itemType) const {
  for (const base::Json& f : fragments_)
    if (f.value("ItemType", uint16_t{0}) == itemType) return f.value("ItemCount", int64_t{0});
  return 0;
}

// Turns a fixed number of fragments of one artifact type into a new artifact. The fragments'
// points select the chance and price rows, and a seeded draw then picks the grade. The checks run
// first and payment last among the steps that can refuse, so a refused request keeps its
// fragments.
base::Json ContinentArtifacts::Restore(const base::Json& request, base::Json& wallet) {
  // The sheet lookups and rules calls below work from this object's own store while `use` is in
  // scope, so it has to come before the first of them.
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const base::Json used = request.value("UseItemList", base::Json::array());
  if (!used.is_array()) return Error("EC_InvalidParam");
  // The kinds and counts asked for, each kind once.
  std::map<uint16_t, int64_t> counts;
  int64_t total = 0;
  for (const base::Json& f : used) {
    if (!f.is_object()) return Error("EC_InvalidParam");
    const auto type = f.value("ItemType", uint16_t{0});
    const auto count = f.value("ItemCount", int64_t{0});
    // A negative count could otherwise offset a larger one in the total and add fragments when the
    // counts are subtracted.
    if (count <= 0) return Error("EC_InvalidParam");
    // Repeated kinds are merged so the holding is tested against their sum: 3 and then 2 of one
    // kind need 5 held, where separate tests would pass with only 3.
    counts[type] += count;
    total += count;
  }
  if (total != core::GameConst::ArtifactUseFragmentCount) return Error("EC_InvalidParam");
  auto items = datatables::ItemTable();
  auto artifacts = datatables::ArtifactTable();
  if (!items || !artifacts) return Error("EC_DataSheetError");
  std::optional<nDataTables::ArtifactType> artifactType;
  bool national = false;
  int64_t points = 0;
  for (const auto& [type, count] : counts) {
    const nDataTables::cItem_Artifactfragment* row = nullptr;
    for (const auto& r : items->Item_Artifactfragment)
      if (static_cast<uint16_t>(r.ItemTypeNum) == type) row = &r;
    if (!row) return Error("EC_InvalidParam");
    // Mixed kinds are allowed as long as they all belong to the same artifact type, which becomes
    // the type of the result.
    if (artifactType && *artifactType != row->ArtifactType) return Error("EC_InvalidParam");
    artifactType = row->ArtifactType;
    national =
        row->ArtifactFragmentNationType == nDataTables::ArtifactFragmentNationType::AFNT_National;
    // Points add up per fragment: 3 of a kind worth 1 point and 2 of a kind worth 2 give 7, and
    // only a rate row for exactly 7 points will match below.
    points += row->ArtifactPoint * count;
    if (Fragments(type) < count) return Error("EC_InsufficientItem");
  }
  // One artifact is about to be added, so a list already at the maximum is full.
  if (have_.size() >= static_cast<std::size_t>(core::GameConst::MaxArtifactInventoryCount))
    return Error("EC_NoSpace");
  const nDataTables::cArtifactGrade_Rate* rate = nullptr;
  for (const auto& r : artifacts->ArtifactGrade_Rate)
    if (r.ArtifactPoint == points) rate = &r;
  if (!rate) return Error("EC_DataSheetError");
  nDataTables::StackableType costType{};
  int64_t cost = 0;
  // The price depends on the same point total, with separate columns for national and normal
  // fragments. Without a matching row the cost stays 0 and nothing is charged.
  for (const auto& r : artifacts->ArtifactGrade_UseResource)
    if (r.ArtifactPoint == points) {
      costType = national ? r.NationalArtifactRestorationNeedResourceType
                          : r.NormalArtifactRestorationNeedResourceType;
      cost = national ? r.NationalArtifactRestorationNeedResourceCount
                      : r.NormalArtifactRestorationNeedResourceCount;
    }
  const auto costKey = static_cast<uint16_t>(costType);
  const bool gold = costType == nDataTables::StackableType::ST_GoldCoin;
  // Gold is left out of this check because PayGoldFrom does its own when it takes the payment.
  if (cost > 0 && !gold && WalletAmount(wallet, costKey) < cost)
    return Error("EC_InsufficientWallet");
  // The fixture can ask for a number of refusals. Each one is used up by a request that passed the
  // checks above, and it comes before payment so that the wallet and fragments stay untouched and
  // the same request can be sent again.
  if (refuseRestore_ > 0) {
    --refuseRestore_;
    return Error("EC_TooEarlyRequest");
  }
  if (cost > 0 && gold && !PayGoldFrom(wallet, cost)) return Error("EC_InsufficientWallet");
  if (cost > 0 && !gold) AddToWallet(wallet, costKey, -cost);
  // The grade by the row's chances, from the seeded sequence of this lord's restorations.
  const float rates[] = {rate->Grade1Rate, rate->Grade2Rate, rate->Grade3Rate,
                         rate->Grade4Rate, rate->Grade5Rate, rate->Grade6Rate};
  float sum = 0;
  // Negative rates count as 0 here and are skipped in the loop below, so the sum and the walk
  // cover the same grades.
  for (float r : rates) sum += std::max(0.f, r);
  // Each draw gets a new generator seeded by the counter, so its result depends on how many draws
  // came before and not on how many numbers each of them used.
  std::mt19937 draw(seed_ + draws_++);
  const float roll = sum > 0 ? std::uniform_real_distribution<float>(0.f, sum)(draw) : 0.f;
  int grade = 1;
  float acc = 0;
  // Walks the running total until it passes the roll. With rates 50, 30, 20 and a roll of 85, the
  // totals 50 and 80 are too low and 100 gives grade 3. If rounding keeps the roll at or above the
  // last total, the last grade with a chance stands; with no chances at all it stays grade 1.
  for (int g = 1; g <= 6; ++g) {
    if (rates[g - 1] <= 0) continue;
    grade = g;
    acc += rates[g - 1];
    if (roll < acc) break;
  }
  for (base::Json& f : fragments_) {
    const auto it = counts.find(f.value("ItemType", uint16_t{0}));
    if (it != counts.end()) f["ItemCount"] = f.value("ItemCount", int64_t{0}) - it->second;
  }
  const auto typeNumber = static_cast<int>(*artifactType);
  // draws_ has already moved on and does not go back, so each restoration gets a different number.
  // Other draws use the same counter, so the numbers can have gaps.
  base::Json artifact{{"ArtifactUUID", "restored-" + std::to_string(draws_)},
                      {"ArtifactType", typeNumber},
                      {"ArtifactGrade", grade},
                      {"ArtifactAccumulratedCurrentExp", 0}};
  have_.push_back(artifact);
  // The collection holds one entry per artifact type, added with its first restoration. Adding it
  // again for a later copy would offer the first-find reward a second time.
  const bool known = std::any_of(collections_.begin(), collections_.end(), [&](const auto& c) {
    return c.value("ArtifactType", 0) == typeNumber;
  });
  if (!known) collections_.push_back(base::Json{{"ArtifactType", typeNumber}, {"Rewarded", false}});
  return base::Json{{"CollectArtifact", artifact}};
}

// Feeds other held artifacts to the target: their supply exp is added to it, their summed silver
// cost is paid, and they are removed. All materials are checked before the wallet or have_
// changes.
base::Json ContinentArtifacts::Upgrade(const base::Json& request, base::Json& wallet) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const std::string target = request.value("TargetUUID", std::string());
  const base::Json materials = request.value("MaterialUUIDList", base::Json::array());
  if (!materials.is_array() || materials.empty()) return Error("EC_InvalidParam");
  base::Json* targetEntry = nullptr;
  for (base::Json& a : have_)
    if (!target.empty() && UuidOf(a) == target) targetEntry = &a;
  if (!targetEntry) return Error("EC_ObjectNotFound");
  std::vector<std::string> uuids;
  int64_t supply = 0, silver = 0;
  for (const base::Json& m : materials) {
    const std::string uuid = m.is_string() ? m.get<std::string>() : std::string();
    // Refuses the target as its own material and refuses repeats, since a repeated id would supply
    // its exp twice while only one artifact is used up.
    if (uuid.empty() || uuid == target ||
        std::find(uuids.begin(), uuids.end(), uuid) != uuids.end())
      return Error("EC_InvalidParam");
    // Only materials must be unequipped; the target may be worn while it is upgraded. Consuming a
    // worn one would leave its slot pointing to an artifact that no longer exists.
    for (const base::Json& e : equipped_)
      if (UuidOf(e) == uuid) return Error("EC_ResourceAlreadyUsed");
    const base::Json* held = nullptr;
    for (const base::Json& a : have_)
      if (UuidOf(a) == uuid) held = &a;
    if (!held) return Error("EC_ObjectNotFound");
    const auto type = static_cast<nDataTables::ArtifactType>(held->value("ArtifactType", 0));
    const int grade = held->value("ArtifactGrade", 0);
    // Artifacts store accumulated exp and no level, so the level is worked out first to find the
    // material's attribute row. A material without a row supplies and costs nothing but is still
    // consumed.
    const int level = rules::GameUtils::GetArtifactLevel(
        type, grade, held->value("ArtifactAccumulratedCurrentExp", 0));
    if (const auto* row = rules::GameUtils::GetArtifactAttribute_usingLevel(
            rules::GameUtils::GetArtifactNationType(static_cast<uint16_t>(type)), grade, level)) {
      supply += row->ArtifactSupplyExp;
      silver += row->ArtifactLevelUpSilverCoinCost;
    }
    uuids.push_back(uuid);
  }
  constexpr uint16_t kSilver = 6;  // StackableType RT_SilverCoin
  if (WalletAmount(wallet, kSilver) < silver) return Error("EC_InsufficientWallet");
  AddToWallet(wallet, kSilver, -silver);
  (*targetEntry)["ArtifactAccumulratedCurrentExp"] =
      targetEntry->value("ArtifactAccumulratedCurrentExp", int64_t{0}) + supply;
  // This has to follow the exp update: targetEntry points into have_, and removing entries shifts
  // the rest, after which the pointer may refer to another artifact.
  have_.erase(std::remove_if(have_.begin(), have_.end(),
                             [&](const base::Json& a) {
                               return std::find(uuids.begin(), uuids.end(), UuidOf(a)) !=
                                      uuids.end();
                             }),
              have_.end());
  return base::Json::object();
}

// Raises an artifact by one grade for silver, once its type, grade and exp put it in the promotion
// state.
base::Json ContinentArtifacts::Promote(const base::Json& request, base::Json& wallet) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const std::string target = request.value("TargetUUID", std::string());
  base::Json* entry = nullptr;
  for (base::Json& a : have_)
    if (!target.empty() && UuidOf(a) == target) entry = &a;
  if (!entry) return Error("EC_ObjectNotFound");
  const auto type = static_cast<nDataTables::ArtifactType>(entry->value("ArtifactType", 0));
  const int grade = entry->value("ArtifactGrade", 0);
  const int32_t exp = entry->value("ArtifactAccumulratedCurrentExp", 0);
  if (grade >= core::GameConst::ArtifactMaxGrade) return Error("EC_InvalidParam");
  if (rules::GameUtils::GetArtifactStateType(type, grade, exp) !=
      nDataTables::ArtifactStateType::AST_Promotion)
    return Error("EC_InvalidParam");
  const auto nation = rules::GameUtils::GetArtifactNationType(static_cast<uint16_t>(type));
  auto artifacts = datatables::ArtifactTable();
  if (!artifacts) return Error("EC_DataSheetError");
  const nDataTables::cArtifactPromotion_Data* row = nullptr;
  // The row is looked up by the current grade, not the next. A grade 3 artifact pays the grade 3
  // row's price and becomes grade 4 with the exp that row gives, which replaces its old exp.
  for (const auto& r : artifacts->ArtifactPromotion_Data)
    if (r.ArtifactFragmentNationType == nation && r.ArtifactGrade == grade) row = &r;
  if (!row) return Error("EC_DataSheetError");
  constexpr uint16_t kSilver = 6;  // StackableType RT_SilverCoin
  if (WalletAmount(wallet, kSilver) < row->ArtifactPromotionsilverPrice)
    return Error("EC_InsufficientWallet");
  AddToWallet(wallet, kSilver, -static_cast<int64_t>(row->ArtifactPromotionsilverPrice));
  (*entry)["ArtifactGrade"] = grade + 1;
  (*entry)["ArtifactAccumulratedCurrentExp"] = row->ArtifactPromotionExp;
  return base::Json::object();
}

// Also takes fragments away when given a negative count. It does not stop at 0, so the caller must
// first check the holding with Fragments.
void ContinentArtifacts::AddFragments(uint16_t itemType, int64_t count) {
  for (base::Json& f : fragments_)
    if (f.value("ItemType", uint16_t{0}) == itemType) {
      f["ItemCount"] = f.value("ItemCount", int64_t{0}) + count;
      return;
    }
  fragments_.push_back(base::Json{{"ItemType", itemType}, {"ItemCount", count}});
}

// Exchanges fragments of one kind for fewer of the same artifact type, one grade higher.
base::Json ContinentArtifacts::Compose(const base::Json& request) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const base::Json item = request.value("CompseArtifactFragment", base::Json::object());
  if (!item.is_object()) return Error("EC_InvalidParam");
  const auto type = item.value("ItemType", uint16_t{0});
  const auto count = item.value("ItemCount", int64_t{0});
  const int64_t per = core::GameConst::ComposeArtifactFragmentCount;
  // Only whole sets are accepted, so the division below loses nothing. At 4 to a set, 8 fragments
  // would become 2, and 6 would be refused.
  if (count <= 0 || count % per != 0) return Error("EC_InvalidParam");
  auto items = datatables::ItemTable();
  if (!items) return Error("EC_DataSheetError");
  const nDataTables::cItem_Artifactfragment* from = nullptr;
  for (const auto& r : items->Item_Artifactfragment)
    if (static_cast<uint16_t>(r.ItemTypeNum) == type) from = &r;
  if (!from || from->ArtifactGradeType >= core::GameConst::ArtifactMaxGrade)
    return Error("EC_InvalidParam");
  const nDataTables::cItem_Artifactfragment* to = nullptr;
  for (const auto& r : items->Item_Artifactfragment)
    if (r.ArtifactType == from->ArtifactType && r.ArtifactGradeType == from->ArtifactGradeType + 1)
      to = &r;
  if (!to) return Error("EC_DataSheetError");
  // This is the last check, so the two changes after it happen together or not at all.
  if (Fragments(type) < count) return Error("EC_InsufficientItem");
  AddFragments(type, -count);
  AddFragments(static_cast<uint16_t>(to->ItemTypeNum), count / per);
  return base::Json::object();
}

// Pays the gold for a collected artifact type once; the Rewarded flag kept in the entry is what
// refuses a second claim.
base::Json ContinentArtifacts::TakeReward(const base::Json& request, base::Json& wallet) {
  const int type = request.value("ArtifactType", 0);
  for (base::Json& c : collections_) {
    if (c.value("ArtifactType", 0) != type) continue;
    if (c.value("Rewarded", false)) return Error("EC_ResourceAlreadyUsed");
    c["Rewarded"] = true;
    GiveGoldTo(wallet, core::GameConst::FirstArtifactGetGoldCoinReward);
    return base::Json::object();
  }
  return Error("EC_ObjectNotFound");
}

// ---- The ruins dig --------------------------------------------------------------------------

base::Json ContinentArtifacts::RuinsInfo() const {
  return base::Json{{"ExploreTimeType", ruins_.timeType},
                    {"ExploreStartTick", ruins_.startTick},
                    {"ExploreEndTick", ruins_.endTick},
                    {"RemainFinishCount", ruins_.remainFinishCount}};
}

// Starts a dig of the chosen length and returns its end tick. Only one dig can exist at a time,
// and one that has ended still counts until its reward is collected.
base::Json ContinentArtifacts::Explore(const base::Json& request, int64_t now, int castleLevel) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  const auto type = request.value("ExploreTimeType", uint16_t{0});
  auto artifacts = datatables::ArtifactTable();
  if (!artifacts) return Error("EC_DataSheetError");
  const nDataTables::cArtifactFragment_Explore* row = nullptr;
  // Type 0 is excluded because timeType 0 marks that there is no dig; a dig stored under it would
  // look idle.
  for (const auto& r : artifacts->ArtifactFragment_Explore)
    if (type != 0 && static_cast<uint16_t>(r.ArtifactFragmentExploreTimeType) == type) row = &r;
  if (!row) return Error("EC_InvalidParam");
  if (ruins_.timeType != 0) return Error("EC_InvalidObjectState");
  if (castleLevel < row->LimtTownLevel) return Error("EC_NeedBuildingPrerequisite");
  const float seconds = rules::GameUtils::CalcEffectedArtifactExploreTime(row->ExploreWorkAmount);
  // Written as a negated comparison so that NaN is refused too, since NaN fails every ordered
  // comparison. Neither NaN nor infinity can be turned into a tick count.
  if (!(seconds >= 0) || std::isinf(seconds)) return Error("EC_DataSheetError");
  ruins_.timeType = type;
  ruins_.startTick = now;
  // The sum is capped instead of overflowing, so a very long dig cannot wrap round to an end in
  // the past.
  ruins_.endTick = base::SaturatingAdd(now, base::SecToNano(static_cast<double>(seconds)));
  return base::Json{{"EndTick", ruins_.endTick}};
}

base::Json ContinentArtifacts::FinishExplore(int64_t now, base::Json& wallet) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  // A dig that has already reached its end is refused, so no gold or finish is spent on a reward
  // that can be collected anyway.
  if (ruins_.timeType == 0 || ruins_.endTick <= now) return Error("EC_InvalidObjectState");
  if (ruins_.remainFinishCount <= 0) return Error("EC_ResourceAlreadyUsed");
  auto resources = datatables::ResourceTable();
  if (!resources) return Error("EC_DataSheetError");
  // The price follows the time still left, so finishing later in the dig is charged for a shorter
  // span.
  const int64_t price = rules::GameUtils::ExchangeNanoSecToGoldCoin(
      resources->AccelerationTimeToGoldCoin, ruins_.endTick - now);
  if (price > 0 && !PayGoldFrom(wallet, price)) return Error("EC_InsufficientWallet");
  --ruins_.remainFinishCount;
  // Ending the dig at `now` lets CollectExplore accept it at this same tick. timeType stays set,
  // because the reward is still due.
  ruins_.endTick = now;
  return base::Json::object();
}

base::Json ContinentArtifacts::CollectExplore(int64_t now) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  if (ruins_.timeType == 0 || now < ruins_.endTick) return Error("EC_InvalidObjectState");
  auto artifacts = datatables::ArtifactTable();
  auto items = datatables::ItemTable();
  if (!artifacts || !items) return Error("EC_DataSheetError");
  int32_t count = 0;
  for (const auto& r : artifacts->ArtifactFragment_Explore)
    if (static_cast<uint16_t>(r.ArtifactFragmentExploreTimeType) == ruins_.timeType)
      count = std::max(0, r.ExploreRewardCount);
  std::vector<std::pair<int, float>> grades;  // grade, chance
  float sum = 0;
  for (const auto& r : artifacts->ArtifactFragment_RewardGradeRate)
    if (static_cast<uint16_t>(r.ArtifactFragmentExploreTimeType) == ruins_.timeType &&
        r.BasicRewardGradeRate > 0) {
      grades.emplace_back(r.ArtifactGradeType, r.BasicRewardGradeRate);
      sum += r.BasicRewardGradeRate;
    }
  // The draws need at least one grade, both for the range of the roll and for the fallback. With a
  // reward count of 0 there are no draws, and the dig closes with an empty list.
  if (count > 0 && grades.empty()) return Error("EC_DataSheetError");
  // Each fragment: a grade by the option's chances, then a common kind of that grade.
  std::map<uint16_t, int64_t> rewards;
  std::vector<uint16_t> order;
  for (int32_t i = 0; i < count; ++i) {
    std::mt19937 draw(seed_ + draws_++);
    float roll = std::uniform_real_distribution<float>(0.f, sum)(draw);
    int grade = grades.back().first;
    // Subtracts each chance until the roll falls inside one. With chances 70, 25 and 5, a roll of
    // 80 passes the first, leaves 10, and lands in the second. The last grade is the fallback if
    // rounding carries the roll past them all.
    for (const auto& [g, chance] : grades) {
      if (roll < chance) {
        grade = g;
        break;
      }
      roll -= chance;
    }
    const std::vector<uint16_t> kinds = CommonFragmentKinds(*items, grade);
    // Rewards are only gathered during this loop, so an error here adds no fragments and leaves
    // the dig in place.
    if (kinds.empty()) return Error("EC_DataSheetError");
    const uint16_t kind = kinds[draw() % kinds.size()];
    // The map sums by kind while `order` remembers when each first came up: draws A, B, A are
    // reported as 2 of A, then 1 of B.
    if (rewards[kind]++ == 0) order.push_back(kind);
  }
  base::Json list = base::Json::array();
  for (uint16_t kind : order) {
    AddFragments(kind, rewards[kind]);
    list.push_back(base::Json{{"ItemType", kind}, {"ItemCount", rewards[kind]}});
  }
  // Clearing timeType allows the next Explore and blocks a second collection; the finishes left
  // carry over.
  ruins_ = Ruins{0, 0, 0, ruins_.remainFinishCount};
  return base::Json{{"ExploreRewardList", list}};
}

// ---- Great men's skills ------------------------------------------------------------------------

std::string ContinentArtifacts::FinishDigBySkill(int64_t now) {
  // As the client shows it: one finish fewer, the dig over from this moment.
  if (ruins_.timeType == 0 || ruins_.endTick <= now) return {};
  // Unlike FinishExplore this takes no gold and works with no finishes left, so the count is held
  // at 0.
  ruins_.remainFinishCount = std::max(0, ruins_.remainFinishCount - 1);
  ruins_.endTick = now;
  return "the ruins dig finished";
}

// Grants `count` fragments of a single drawn kind, from the lowest grade that has common
// fragments. It returns the reward list, empty when the count is not positive or the sheet gives
// nothing.
base::Json ContinentArtifacts::FragmentsBySkill(int64_t count) {
  datatables::DataTables::ThreadStore::Use use(tables_->store);
  base::Json list = base::Json::array();
  auto items = datatables::ItemTable();
  if (!items || count <= 0) return list;
  std::optional<int> lowest;
  for (const auto& r : items->Item_Artifactfragment)
    if (r.ArtifactFragmentNationType == nDataTables::ArtifactFragmentNationType::AFNT_Common)
      lowest = std::min(lowest.value_or(r.ArtifactGradeType), r.ArtifactGradeType);
  if (!lowest) return list;
  const std::vector<uint16_t> kinds = CommonFragmentKinds(*items, *lowest);
  std::mt19937 draw(seed_ + draws_++);
  // `lowest` came from a common row, so `kinds` holds at least that row and the remainder never
  // divides by zero.
  const uint16_t kind = kinds[draw() % kinds.size()];
  AddFragments(kind, count);
  list.push_back(base::Json{{"ItemType", kind}, {"ItemCount", count}});
  return list;
}

}  // namespace devserver
