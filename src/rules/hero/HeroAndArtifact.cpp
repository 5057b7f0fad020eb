/*
 * Looks up great men and artifacts in their table sheets by scanning for the first matching row.
 * Pictures take two steps, first a row with a fallback and then a trial load of the file it names,
 * while names and nations are read straight from the row. The artifact level is not stored but
 * worked out by spending the experience on the levels in turn.
 */
#include "rules/hero/HeroAndArtifact.h"

#include <algorithm>
#include <vector>

#include "base/Enum.h"
#include "core/GameConst.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "tables/groups/GreatmanTable.h"

namespace rules::GameUtils {

namespace {
// Type 16 is the stand-in face for a great man the sheet does not know.
constexpr nDataTables::GreatManType kFallbackPortraitType{16};

// Has no fallback, so that GetGreatmanName can tell an unknown type; the pictures add theirs in
// GetGreatmanPictureRow.
const nDataTables::cGreatman_Attribute* GreatmanRow(nDataTables::GreatManType type) {
  const auto& rows = datatables::GreatmanTable()->Greatman_Attribute;
  for (const auto& r : rows)
    if (r.GreatManType == type) return &r;
  return nullptr;
}
}  // namespace

// Null remains possible when type 16 has no row either, so callers still check.
const nDataTables::cGreatman_Attribute* GetGreatmanPictureRow(nDataTables::GreatManType type) {
  const auto* row = GreatmanRow(type);
  return row ? row : GreatmanRow(kFallbackPortraitType);
}

std::string GetGreatmanName(nDataTables::GreatManType type) {
  const auto* row = GreatmanRow(type);
  return row ? LocalText("String_Name_Greatman", row->GreatmanNameString) : std::string();
}

// The empty name is turned away first, since the path would otherwise be just the folder and a
// slash. The returned path has no extension; "png" is passed to the loader separately.
std::string LoadedGreatmanPicture(const std::string& folder, const std::string& name) {
  if (name.empty()) return {};
  std::string path = folder + "/" + name;
  // The texture widget takes the picture by its path; a missing file or one that is no picture
  // leaves it without one.
  return LoadTexture({path, "png"}) ? path : std::string();
}

std::string GetBigGreatManImage(nDataTables::GreatManType type) {
  const auto* row = GetGreatmanPictureRow(type);
  return row ? LoadedGreatmanPicture("LordImage", row->GreatmanIMG) : std::string();
}

std::string GetSmallGreatManImage(nDataTables::GreatManType type) {
  const auto* row = GetGreatmanPictureRow(type);
  return row ? LoadedGreatmanPicture("LordProfileImage", row->GreatmanProfileIMG) : std::string();
}

// Basic types are those numbered from the constant upwards, the constant included.
bool CheckBaseGreatmanType(nDataTables::GreatManType type) {
  return static_cast<int32_t>(type) >= core::GameConst::BasicGreatmanStartEnumIDX;
}

const nDataTables::cArtifactDisplay* GetArtifactDisplay(nDataTables::ArtifactType type) {
  for (const auto& r : datatables::ArtifactTable()->ArtifactDisplay)
    if (r.ArtifactType == type) return &r;
  return nullptr;
}

std::string GetArtifactName(nDataTables::ArtifactType type) {
  const auto* row = GetArtifactDisplay(type);
  return row ? LocalText("String_Name_Artifact", row->ArtifactNameString) : base::EnumName(type);
}

nDataTables::ArtifactFragmentNationType GetArtifactNationType(uint16_t artifactType) {
  const auto* row = GetArtifactDisplay(static_cast<nDataTables::ArtifactType>(artifactType));
  return row ? row->ArtifactFragmentNationType : nDataTables::ArtifactFragmentNationType{};
}

// ArtifactRequiredExp is the cost of one level, not a running total. With costs 0, 100 and 200 and
// exp 250, the first two rows are paid, the second is returned and remainExp is 150.
const nDataTables::cArtifact_Attribute* GetArtifactAttribute_usingExp(
    nDataTables::ArtifactFragmentNationType nation, int32_t grade, int32_t exp,
    int32_t& remainExp) {
  std::vector<const nDataTables::cArtifact_Attribute*> rows;
  for (const auto& r : datatables::ArtifactTable()->Artifact_Attribute)
    if (r.ArtifactFragmentNationType == nation && r.ArtifactGradeType == grade) rows.push_back(&r);
  // The loop below needs rising levels, whatever the sheet's order; the stable sort keeps sheet
  // order among equal levels.
  std::stable_sort(rows.begin(), rows.end(),
                   [](auto* a, auto* b) { return a->ArtifactLevel < b->ArtifactLevel; });
  // Stays null when the first level already costs more than exp; remainExp is then the whole of
  // exp.
  const nDataTables::cArtifact_Attribute* reached = nullptr;
  int64_t remain = exp;
  for (const auto* r : rows) {
    // Stops at the first level that cannot be paid, so a cheaper one further on is never reached
    // by skipping.
    if (remain - r->ArtifactRequiredExp < 0) break;
    remain -= r->ArtifactRequiredExp;
    reached = r;
  }
  remainExp = static_cast<int32_t>(remain);
  return reached;
}

const nDataTables::cArtifact_Attribute* GetArtifactAttribute_usingExp(
    nDataTables::ArtifactFragmentNationType nation, int32_t grade, int32_t exp) {
  int32_t remain = 0;
  return GetArtifactAttribute_usingExp(nation, grade, exp, remain);
}

}  // namespace rules::GameUtils
