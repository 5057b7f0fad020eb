/*
 * Answers questions about the player's artifacts by joining the town's artifact data with the
 * static artifact and item tables. Small readers at the top fetch the owned list, the equip
 * records and the active preset, and give empty values while the town data is absent, so the rules
 * built on them need no null checks for it. An artifact's level is derived from its type, grade
 * and experience, and power, set tiers and effects all rest on that lookup. Results are computed
 * anew on each call, so they follow the current town data, and artifact pointers handed out point
 * into the owned list.
 */
#include "rules/hero/ArtifactRules.h"

#include <algorithm>
#include <array>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/HeroCommands.h"
#include "rules/device/KeptOnce.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/town/BuildingRules.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/groups/ItemTable.h"
#include "widgets/Label.h"

namespace rules::GameUtils {

using nDataTables::ArtifactDisplayCategoryType;
using nDataTables::ArtifactFragmentNationType;
using nDataTables::ArtifactType;
using packet_client2continent::MyEquipArtifactInfo;

namespace {

const nDataTables::cArtifactTable& Table() { return *datatables::ArtifactTable(); }

// Null stands for no town or no artifact list. The pointer is borrowed from the town's data, so
// use it at once and do not keep it across an update.
const packet_client2continent::RspGetMyArtifactList_data* Holdings() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->MyArtifactList.get() : nullptr;
}

// Returns a reference to the live list. The fallback is a static empty vector because a local one
// would be destroyed before the caller could read it.
const std::vector<Artifact>& Owned() {
  static const std::vector<Artifact> kNone;
  const auto* h = Holdings();
  return h && h->HaveArtifactList ? *h->HaveArtifactList : kNone;
}

const std::vector<MyEquipArtifactInfo>& EquipRecords() {
  static const std::vector<MyEquipArtifactInfo> kNone;
  const auto* h = Holdings();
  return h && h->EquipArtifactList ? *h->EquipArtifactList : kNone;
}

// Without holdings the preset reads as 0. The equip records are empty in that case too, so no
// record can match it by accident.
uint16_t ActivePreset() {
  const auto* h = Holdings();
  return h ? h->EquipPresetType : 0;
}

// Besides matching the preset, this proves that ArtifactUUID is present and not empty. Callers
// dereference the UUID right after this test, so the presence check must stay part of it.
bool InActivePreset(const MyEquipArtifactInfo& r) {
  return r.ArtifactPresetType == ActivePreset() && r.ArtifactUUID && !r.ArtifactUUID->empty();
}

// The owned artifacts of the active preset's records, in record order.
std::vector<const Artifact*> EquippedArtifacts() {
  std::vector<const Artifact*> list;
  for (const auto& r : EquipRecords()) {
    if (!InActivePreset(r)) continue;
    if (const auto* a = GetArtifact(*r.ArtifactUUID)) list.push_back(a);
  }
  return list;
}

ArtifactType TypeOf(const Artifact& a) { return static_cast<ArtifactType>(a.ArtifactType); }

// The level comes from the experience curve of the artifact's nation and grade, and is 0 when the
// curve has no row for it.
int LevelOf(const Artifact& a) {
  return GetArtifactLevel(TypeOf(a), a.ArtifactGrade, a.ArtifactAccumulratedCurrentExp);
}

// Collects the level rows of one nation and grade in table order. Nothing sorts them by level, so
// callers must not take the last row for the highest one.
std::vector<const nDataTables::cArtifact_Attribute*> Curve(ArtifactFragmentNationType nation,
                                                           int32_t grade) {
  std::vector<const nDataTables::cArtifact_Attribute*> rows;
  for (const auto& r : Table().Artifact_Attribute)
    if (r.ArtifactFragmentNationType == nation && r.ArtifactGradeType == grade) rows.push_back(&r);
  return rows;
}

ArtifactFragmentNationType NationOf(ArtifactType type) {
  return GetArtifactNationType(static_cast<uint16_t>(type));
}

const nDataTables::cItem_Artifactfragment* FragmentRowOfType(ArtifactType type) {
  for (const auto& r : datatables::ItemTable()->Item_Artifactfragment)
    if (r.ArtifactType == type) return &r;
  return nullptr;
}

const nDataTables::cItem_Artifactfragment* FragmentRowOfItem(uint16_t item) {
  for (const auto& r : datatables::ItemTable()->Item_Artifactfragment)
    if (static_cast<uint16_t>(r.ItemTypeNum) == item) return &r;
  return nullptr;
}

// Searches the records of all presets, not just the active one. An artifact equipped in two
// presets is represented by whichever record comes first in the list.
const MyEquipArtifactInfo* FirstRecordOf(const std::optional<std::string>& uuid) {
  // An empty UUID is an empty slot's entry or a display-only artifact: it names no artifact.
  if (!uuid || uuid->empty()) return nullptr;
  for (const auto& r : EquipRecords())
    if (r.ArtifactUUID == uuid) return &r;
  return nullptr;
}

// Gives -1, 0 or 1 for ascending order. Callers swap the arguments for descending order: grades 5
// and 3 compared as Compare(3, 5) give -1, which puts the grade 5 artifact first.
int Compare(auto a, auto b) { return a < b ? -1 : (b < a ? 1 : 0); }

// A type without a display row gets the zero category, which lies outside the 1 to 9 range that
// IsShownArtifact accepts.
ArtifactDisplayCategoryType CategoryOf(ArtifactType type) {
  const auto* row = GetArtifactDisplay(type);
  return row ? row->ArtifactDisplayCategoryType : ArtifactDisplayCategoryType{};
}

}  // namespace

// Linear search that returns a pointer into the owned list, or null for an unknown UUID. The
// pointer is good only as long as that list is unchanged.
const Artifact* GetArtifact(const std::string& uuid) {
  for (const auto& a : Owned())
    if (a.ArtifactUUID && *a.ArtifactUUID == uuid) return &a;
  return nullptr;
}

// Looks at the records alone, so it does not ask whether the UUID names an owned artifact.
bool CheckEquipArtifact(const std::string& uuid) {
  if (uuid.empty()) return false;
  return std::any_of(EquipRecords().begin(), EquipRecords().end(),
                     [&](const auto& r) { return InActivePreset(r) && *r.ArtifactUUID == uuid; });
}

// Compares types, not UUIDs, so an artifact that is itself equipped in the active preset also
// yields true. An unknown UUID yields false.
bool CheckEquipSameArtifactType(const std::string& uuid) {
  const auto* named = GetArtifact(uuid);
  if (!named) return false;
  const auto equipped = EquippedArtifacts();
  return std::any_of(equipped.begin(), equipped.end(),
                     [&](const Artifact* a) { return a->ArtifactType == named->ArtifactType; });
}

// Full means at least six usable records in the active preset. Records are counted here, whereas
// GetEmptyArtifactEquipSlot looks at the slot numbers they carry.
bool CheckFullEquipArtifact() {
  return std::count_if(EquipRecords().begin(), EquipRecords().end(), InActivePreset) > 5;
}

// Returns the lowest free slot from 1 to 6. With slots 1, 2 and 4 filled the answer is 3; with all
// six filled it is AEST_None.
nDataTables::ArtifactEquipmentSlotType GetEmptyArtifactEquipSlot() {
  for (int slot = 1; slot <= 6; ++slot) {
    const bool filled = std::any_of(
        EquipRecords().begin(), EquipRecords().end(),
        [&](const auto& r) { return InActivePreset(r) && r.ArtifactEquipmentSlotType == slot; });
    if (!filled) return static_cast<nDataTables::ArtifactEquipmentSlotType>(slot);
  }
  return nDataTables::ArtifactEquipmentSlotType::AEST_None;
}

// Presets 1 to 3 use the text ids 30061 to 30063. Any other value has no text and gives nullopt
// rather than an empty string.
std::optional<std::string> GetArtifactPresetStr(nDataTables::ArtifactPresetType preset) {
  const int value = static_cast<int>(preset);
  if (value < 1 || value > 3) return std::nullopt;
  return LocalText("String_UI_Artifact", 30060 + value);
}

// Two nation values share the common category, which is why the later nations sit one lower in the
// category enum than in the nation enum.
ArtifactDisplayCategoryType GetArtifactDisplayCategoryType(nDataTables::NationType nation) {
  const int n = static_cast<int>(nation);
  if (n == 1 || n == 2) return ArtifactDisplayCategoryType::ADCT_Common;
  // NT_Korea (3) … NT_Persia (10) map onto ADCT_Korea (2) … ADCT_Persia (9).
  if (n >= 3 && n <= 10) return static_cast<ArtifactDisplayCategoryType>(n - 1);
  return ArtifactDisplayCategoryType::ADCT_None;
}

std::string GetArtifatctTypeString(ArtifactType type) {
  const int category = static_cast<int>(CategoryOf(type));
  if (category == static_cast<int>(ArtifactDisplayCategoryType::ADCT_Common))
    return LocalText("String_UI_Artifact", 10006);
  // ADCT_Korea (2) … ADCT_Persia (9) name the nations NT_Korea (3) … NT_Persia (10).
  if (category >= 2 && category <= 9)
    return LocalText("String_UI_Artifact", 40002,
                     GetNationName(static_cast<nDataTables::NationType>(category + 1)));
  return {};
}

// Needs an exact match of nation, grade and level, and returns null when the table has no such
// row. It does not fall back to a neighbouring level.
const nDataTables::cArtifact_Attribute* GetArtifactAttribute_usingLevel(
    ArtifactFragmentNationType nation, int32_t grade, int32_t level) {
  for (const auto& r : Table().Artifact_Attribute)
    if (r.ArtifactFragmentNationType == nation && r.ArtifactLevel == level &&
        r.ArtifactGradeType == grade)
      return &r;
  return nullptr;
}

int GetArtifactLevel(ArtifactType type, int32_t grade, int32_t exp) {
  const auto* row = GetArtifactAttribute_usingExp(NationOf(type), grade, exp);
  return row ? row->ArtifactLevel : 0;
}

// Scans the whole curve because its rows come in table order. The flag lets the first row set the
// maximum whatever its value; an empty curve gives 0.
int GetArtifactMaxLevel(ArtifactFragmentNationType nation, int32_t grade) {
  int max = 0;
  bool any = false;
  for (const auto* r : Curve(nation, grade)) {
    if (!any || r->ArtifactLevel > max) max = r->ArtifactLevel;
    any = true;
  }
  return max;
}

int GetArtifactMaxLevel(ArtifactType type, int32_t grade) {
  return GetArtifactMaxLevel(NationOf(type), grade);
}

// ArtifactRequiredExp is the cost of a single level, so the total is a running sum up to and
// including the asked level. If levels 1, 2 and 3 require 0, 100 and 250, level 2 takes 100 and
// level 3 takes 350.
int GetArtifactAccumulrateExp(ArtifactType type, int32_t grade, int32_t level) {
  int sum = 0;
  for (const auto* r : Curve(NationOf(type), grade))
    if (r->ArtifactLevel <= level) sum += r->ArtifactRequiredExp;
  return sum;
}

// The same sum over the complete curve, that is, the experience at which the grade's highest level
// is reached.
int GetArtifactMaxAccumulrateExp(ArtifactFragmentNationType nation, int32_t grade) {
  int sum = 0;
  for (const auto* r : Curve(nation, grade)) sum += r->ArtifactRequiredExp;
  return sum;
}

// An artifact at the highest level of its present grade is up for promotion; below that level it
// can still be upgraded.
nDataTables::ArtifactStateType GetArtifactStateType(ArtifactType type, int32_t grade, int32_t exp) {
  return GetArtifactLevel(type, grade, exp) == GetArtifactMaxLevel(type, grade)
             ? nDataTables::ArtifactStateType::AST_Promotion
             : nDataTables::ArtifactStateType::AST_Upgrade;
}

// The promotion row, found by the grade before promotion, names the experience the artifact has in
// the next grade. That experience is then read on the next grade's curve, so a promotion from
// grade 2 is looked up with grade 3. Without a promotion row the result is 0.
int GetArtifactLevelAfterPromotion(ArtifactType type, int32_t gradeBefore) {
  const auto nation = NationOf(type);
  for (const auto& r : Table().ArtifactPromotion_Data)
    if (r.ArtifactFragmentNationType == nation && r.ArtifactGrade == gradeBefore)
      return GetArtifactLevel(type, gradeBefore + 1, r.ArtifactPromotionExp);
  return 0;
}

double GetEquipArtifactPower(PowerScale scale) {
  double power = 0;
  for (const Artifact* a : EquippedArtifacts()) {
    const auto* row = GetArtifactAttribute_usingExp(NationOf(TypeOf(*a)), a->ArtifactGrade,
                                                    a->ArtifactAccumulratedCurrentExp);
    if (!row) continue;
    // Ordinary power drops the fraction of each artifact before adding: 10.9 and 20.9 give 10 + 20
    // = 30, not 31. Truncating the finished sum instead would change the total.
    power += scale == PowerScale::WorldConquest
                 ? static_cast<double>(row->WorldConquestPower)
                 : static_cast<double>(base::TruncSaturate<int64_t>(row->Artifactpower));
  }
  return power;
}

namespace {
std::vector<ArtifactType> Pieces(const nDataTables::cArtifactSet_Attribute& row) {
  return {row.ArtifactType1, row.ArtifactType2, row.ArtifactType3,
          row.ArtifactType4, row.ArtifactType5, row.ArtifactType6};
}
// A piece counts for a set row only in exactly the row's grade, so a higher grade does not stand
// in for a lower one. Within that grade its level must reach the row's minimum.
bool Qualifies(const Artifact& a, const nDataTables::cArtifactSet_Attribute& row) {
  return a.ArtifactGrade == row.ArtifactGradeType && LevelOf(a) >= row.ActiveLimitLevel_Min;
}
}  // namespace

// The first row of the group decides and later rows of the same group are not consulted, so this
// relies on a group's rows listing the same six types.
bool CheckContainArtifactInSet(nDataTables::ArtifactSetGroupType group, ArtifactType type) {
  for (const auto& row : Table().ArtifactSet_Attribute) {
    if (row.ArtifactSetGroupType != group) continue;
    const auto pieces = Pieces(row);
    return std::find(pieces.begin(), pieces.end(), type) != pieces.end();
  }
  return false;
}

// Resolves the UUIDs first and leaves out those that name no owned artifact, then counts the
// qualifying artifacts for each set row. A UUID passed twice is counted twice, so pass each one
// once.
std::vector<nDataTables::cArtifactSet_Effect> GetLiArtifactSetEffectInSet(
    const std::vector<std::string>& uuids) {
  std::vector<const Artifact*> artifacts;
  for (const auto& uuid : uuids)
    if (const auto* a = GetArtifact(uuid)) artifacts.push_back(a);
  std::vector<nDataTables::cArtifactSet_Effect> tiers;
  for (const auto& row : Table().ArtifactSet_Attribute) {
    const auto pieces = Pieces(row);
    const int count =
        static_cast<int>(std::count_if(artifacts.begin(), artifacts.end(), [&](const Artifact* a) {
          return std::find(pieces.begin(), pieces.end(), TypeOf(*a)) != pieces.end() &&
                 Qualifies(*a, row);
        }));
    // Adds each tier within reach, not just the best. With four qualifying pieces and tiers at 2,
    // 4 and 6, the tiers at 2 and 4 are returned, and GetArtifactSetEffectDictionary sums both.
    for (const auto& tier : Table().ArtifactSet_Effect)
      if (tier.ArtifactSetGroupType == row.ArtifactSetGroupType && tier.PartEquipCount <= count)
        tiers.push_back(tier);
  }
  return tiers;
}

std::vector<nDataTables::cArtifactSet_Effect> GetLiArtifactSetEffectInSet() {
  std::vector<std::string> uuids;
  for (const auto& r : EquipRecords())
    if (InActivePreset(r)) uuids.push_back(*r.ArtifactUUID);
  return GetLiArtifactSetEffectInSet(uuids);
}

std::vector<nDataTables::cArtifactSet_Effect> GetHaveArtifactSetEffect() {
  return GetLiArtifactSetEffectInSet();
}

bool CheckHaveArtifactSetEffect() { return !GetLiArtifactSetEffectInSet().empty(); }

// Maps each set group with at least one reached tier to its number of qualifying pieces. A group
// below its first tier has no entry at all, rather than an entry of 0.
std::map<nDataTables::ArtifactSetGroupType, int> GetEffectedArtifactSetInfo() {
  std::map<nDataTables::ArtifactSetGroupType, int> pieces;
  std::vector<const Artifact*> equipped;
  for (const auto& r : EquipRecords()) {
    if (r.ArtifactPresetType != ActivePreset() || !r.ArtifactUUID) continue;
    if (const auto* a = GetArtifact(*r.ArtifactUUID)) equipped.push_back(a);
  }
  for (const auto& row : Table().ArtifactSet_Attribute) {
    int count = 0;
    for (ArtifactType piece : Pieces(row))
      for (const Artifact* a : equipped)
        if (TypeOf(*a) == piece && Qualifies(*a, row)) ++count;
    const bool reached = std::any_of(
        Table().ArtifactSet_Effect.begin(), Table().ArtifactSet_Effect.end(), [&](const auto& t) {
          return t.ArtifactSetGroupType == row.ArtifactSetGroupType && t.PartEquipCount <= count;
        });
    // One group can have several set rows, and the counts of those that reach a tier are added up.
    // Rows with 3 and 2 pieces, both past a tier at 2, give 5.
    if (reached) pieces[row.ArtifactSetGroupType] += count;
  }
  return pieces;
}

// Three-way comparison in which the first difference decides, so the order of the tests is the
// sort order. The counts matter just for fragment stacks; for owned artifacts both are 0 and that
// step is a tie.
int ArtifactSortRule(const Artifact& a, const Artifact& b, int64_t countA, int64_t countB) {
  if (&a == &b) return 0;
  const auto* ra = FirstRecordOf(a.ArtifactUUID);
  const auto* rb = FirstRecordOf(b.ArtifactUUID);
  // Both are equipped somewhere: the lower preset goes first, then the lower slot. Grade and
  // experience are not looked at here.
  if (ra && rb) {
    if (ra->ArtifactPresetType != rb->ArtifactPresetType)
      return Compare(ra->ArtifactPresetType, rb->ArtifactPresetType);
    return Compare(ra->ArtifactEquipmentSlotType, rb->ArtifactEquipmentSlotType);
  }
  if (ra) return -1;
  if (rb) return 1;
  const auto* fa = FragmentRowOfType(TypeOf(a));
  const auto* fb = FragmentRowOfType(TypeOf(b));
  // Types without a fragment row go last and tie with each other. Past this point both rows exist,
  // which the type comparison below depends on.
  if (!fa) return fb ? 1 : 0;
  if (!fb) return -1;
  if (a.ArtifactGrade != b.ArtifactGrade) return Compare(b.ArtifactGrade, a.ArtifactGrade);
  if (a.ArtifactAccumulratedCurrentExp != b.ArtifactAccumulratedCurrentExp)
    return Compare(b.ArtifactAccumulratedCurrentExp, a.ArtifactAccumulratedCurrentExp);
  if (countA != countB) return Compare(countB, countA);
  if (fa->ArtifactType != fb->ArtifactType) return Compare(fa->ArtifactType, fb->ArtifactType);
  return Compare(a.ArtifactUUID.value_or(""), b.ArtifactUUID.value_or(""));
}

int ArtifactSortRule(const Artifact& a, const Artifact& b) { return ArtifactSortRule(a, b, 0, 0); }

int ArtifactSortRule(const packet_client2continent::InvenSlot& a,
                     const packet_client2continent::InvenSlot& b) {
  if (&a == &b) return 0;
  auto asArtifact = [](const packet_client2continent::InvenSlot& s) {
    Artifact art;
    art.ArtifactUUID = std::string();
    if (const auto* row = s.Item ? FragmentRowOfItem(s.Item->ItemType) : nullptr) {
      art.ArtifactGrade = row->ArtifactGradeType;
      art.ArtifactType = static_cast<uint16_t>(row->ArtifactType);
    }
    return art;
  };
  const Artifact artA = asArtifact(a), artB = asArtifact(b);
  return ArtifactSortRule(artA, artB, a.Item ? a.Item->ItemCount : 0,
                          b.Item ? b.Item->ItemCount : 0);
}

// The range 1 to 9 has to agree with the one in IsShownArtifact; otherwise an artifact could be
// shown that no nation filter selects, or the reverse.
std::vector<ArtifactDisplayCategoryType> GetAllArtifactNationTypeList() {
  std::vector<ArtifactDisplayCategoryType> list;
  for (int v = 1; v <= 9; ++v) list.push_back(static_cast<ArtifactDisplayCategoryType>(v));
  return list;
}

bool IsShownArtifact(const Artifact& artifact) {
  const bool grade =
      artifact.ArtifactGrade >= 1 && artifact.ArtifactGrade <= core::GameConst::ArtifactMaxGrade;
  // Without the display sheet (not loaded yet) only the grade can be judged.
  if (Table().ArtifactDisplay.empty()) return grade;
  const int category = static_cast<int>(CategoryOf(TypeOf(artifact)));
  return grade && GetArtifactDisplay(TypeOf(artifact)) != nullptr && category >= 1 && category <= 9;
}

// A missing UUID and an empty one both give the key "", so the second callback turns such
// artifacts down instead of letting unrelated ones count as duplicates.
std::vector<Artifact> KeptArtifacts(std::vector<Artifact> list) {
  return rules::KeptOnce(
      std::move(list), "artifacts", [](const Artifact& a) { return a.ArtifactUUID.value_or(""); },
      [](const Artifact& a) {
        return a.ArtifactUUID && !a.ArtifactUUID->empty() && IsShownArtifact(a);
      });
}

std::vector<int> GetAllArtifactGradeList() {
  std::vector<int> grades;
  for (int g = 1; g <= core::GameConst::ArtifactMaxGrade; ++g) grades.push_back(g);
  return grades;
}

// Both lists must contain the value. An empty list therefore lets nothing through; it does not
// mean that the filter is off.
bool CheckArtifactFilteringPass(const std::vector<ArtifactDisplayCategoryType>& nations,
                                const std::vector<int>& grades,
                                ArtifactDisplayCategoryType category, int grade) {
  return std::find(nations.begin(), nations.end(), category) != nations.end() &&
         std::find(grades.begin(), grades.end(), grade) != grades.end();
}

bool CheckArtifactFilteringPass(const std::vector<ArtifactDisplayCategoryType>& nations,
                                const std::vector<int>& grades, const Artifact& artifact) {
  return CheckArtifactFilteringPass(nations, grades, CategoryOf(TypeOf(artifact)),
                                    artifact.ArtifactGrade);
}

// A slot that is empty or holds an item without a fragment row does not pass, whatever the filter
// says.
bool CheckArtifactFilteringPass(const std::vector<ArtifactDisplayCategoryType>& nations,
                                const std::vector<int>& grades,
                                const packet_client2continent::InvenSlot& fragment) {
  const auto* row = fragment.Item ? FragmentRowOfItem(fragment.Item->ItemType) : nullptr;
  if (!row) return false;
  return CheckArtifactFilteringPass(nations, grades, CategoryOf(row->ArtifactType),
                                    row->ArtifactGradeType);
}

nDataTables::StackableType GetArtifactRestoreResourceInfo(
    const std::vector<packet_client2continent::InvenItem>& fragments, int32_t& amount) {
  int32_t points = 0;
  bool national = false;
  for (const auto& item : fragments) {
    const auto* row = FragmentRowOfItem(item.ItemType);
    // Items that are not fragments add no points and leave the choice of cost column alone.
    if (!row) continue;
    // Counts come from the server: the total stops at the int range instead of wrapping.
    const int64_t add = base::SaturatingMul(int64_t{row->ArtifactPoint}, item.ItemCount);
    points = static_cast<int32_t>(
        std::clamp<int64_t>(base::SaturatingAdd(int64_t{points}, add), INT32_MIN, INT32_MAX));
    // The last recognised fragment decides whether the national or the normal cost columns apply.
    national = row->ArtifactFragmentNationType == ArtifactFragmentNationType::AFNT_National;
  }
  // Cleared before the search so that the caller reads a cost of 0 when no row matches.
  amount = 0;
  for (const auto& row : Table().ArtifactGrade_UseResource) {
    // The total must equal a row's points exactly. Three fragments worth 10 points give 30 and
    // need a row of 30; a total of 31 does not fall back to it.
    if (row.ArtifactPoint != points) continue;
    if (national) {
      amount = row.NationalArtifactRestorationNeedResourceCount;
      return row.NationalArtifactRestorationNeedResourceType;
    }
    amount = row.NormalArtifactRestorationNeedResourceCount;
    return row.NormalArtifactRestorationNeedResourceType;
  }
  return nDataTables::StackableType{};
}

ArtifactEffectDictionary GetArtifactEffectDictionary(const Artifact& artifact) {
  ArtifactEffectDictionary effects;
  const auto row =
      Table().GetArtifactEffect(TypeOf(artifact), artifact.ArtifactGrade, LevelOf(artifact));
  if (!row) return effects;
  const std::pair<nDataTables::EffectTypeID, float> slots[] = {
      {row->EffectTypeID1, row->EffectValue1},
      {row->EffectTypeID2, row->EffectValue2},
      {row->EffectTypeID3, row->EffectValue3},
      {row->EffectTypeID4, row->EffectValue4}};
  // Effect id 0 marks an unused slot. Adding instead of assigning keeps both values when two slots
  // carry the same effect: 5 and 3 become 8.
  for (const auto& [id, value] : slots)
    if (static_cast<int>(id) != 0) effects[id] += value;
  return effects;
}

// Merges the effects of the equipped artifacts by effect id. Set bonuses are not included; they
// come from GetArtifactSetEffectDictionary.
ArtifactEffectDictionary GetArtifactEquipEffectDictionary() {
  ArtifactEffectDictionary effects;
  for (const Artifact* a : EquippedArtifacts())
    for (const auto& [id, value] : GetArtifactEffectDictionary(*a)) effects[id] += value;
  return effects;
}

ArtifactEffectDictionary GetArtifactSetEffectDictionary() {
  ArtifactEffectDictionary effects;
  for (const auto& tier : GetLiArtifactSetEffectInSet())
    effects[tier.EffectTypeID] += tier.EffectValue;
  return effects;
}

void SetArtifactEffectLabels(std::vector<widgets::UILabel*>& titles,
                             std::vector<widgets::UILabel*>& values, ArtifactType type,
                             int32_t grade, int32_t exp) {
  struct ArtifactEffOpenData {
    int32_t openGrade = 0;
    nDataTables::EffectTypeID etid{};
    float effectValue = 0;
  };
  // A missing effect row becomes four slots with id 0, which the loops below treat as unused, so
  // no separate null handling is needed.
  auto slotsOf = [](const std::shared_ptr<nDataTables::cArtifactTable::cArtifactEffect>& row) {
    std::array<std::pair<nDataTables::EffectTypeID, float>, 4> slots{};
    if (row)
      slots = {{{row->EffectTypeID1, row->EffectValue1},
                {row->EffectTypeID2, row->EffectValue2},
                {row->EffectTypeID3, row->EffectValue3},
                {row->EffectTypeID4, row->EffectValue4}}};
    return slots;
  };
  const int level = GetArtifactLevel(type, grade, exp);
  const auto current = slotsOf(Table().GetArtifactEffect(type, grade, level));
  std::array<std::optional<ArtifactEffOpenData>, 4> opened;
  // Walks from the present grade upwards and keeps, for each slot, the first grade that fills it.
  // A grade 2 artifact whose third slot is first filled at grade 4 records 4 there. The level
  // stays that of the present grade throughout.
  for (int g = grade; g <= core::GameConst::ArtifactMaxGrade; ++g) {
    const auto slots = slotsOf(Table().GetArtifactEffect(type, g, level));
    for (size_t i = 0; i < slots.size(); ++i)
      if (static_cast<int>(slots[i].first) != 0 && !opened[i])
        opened[i] = ArtifactEffOpenData{g, slots[i].first, current[i].second};
  }
  // Only the level is compared with the highest level of the top grade. The result selects the
  // text format for open slots.
  const bool top = level >= GetArtifactMaxLevel(NationOf(type), core::GameConst::ArtifactMaxGrade);
  for (size_t i = 0; i < opened.size(); ++i) {
    // Unused slots are skipped, as are slots beyond either label list, so callers may pass fewer
    // than four labels. Single null labels are tolerated below.
    if (!opened[i] || i >= titles.size() || i >= values.size()) continue;
    const auto& slot = *opened[i];
    const std::string name = GetEffectExplainString(slot.etid);
    // The slot is still locked, so its texts give the effect's name and the grade that opens it.
    // The stored value belongs to the present grade and is not shown here.
    if (slot.openGrade > grade) {
      if (titles[i]) titles[i]->SetText(LocalText("String_UI_Artifact", 50106, name));
      if (values[i]) values[i]->SetText(LocalText("String_UI_Artifact", 50104, slot.openGrade));
      continue;
    }
    const std::string value = GetEffectValueString(slot.etid, slot.effectValue);
    if (titles[i]) titles[i]->SetText(name);
    if (values[i])
      values[i]->SetText(top ? LocalText("String_UI_GreatMan", 50039, value)
                             : LocalText("String_UI_Artifact", 50105, value));
  }
}

void SetArtifactEffectLabels(std::vector<widgets::UILabel*>& titles,
                             std::vector<widgets::UILabel*>& values, const Artifact& artifact) {
  SetArtifactEffectLabels(titles, values, TypeOf(artifact), artifact.ArtifactGrade,
                          artifact.ArtifactAccumulratedCurrentExp);
}

}  // namespace rules::GameUtils
