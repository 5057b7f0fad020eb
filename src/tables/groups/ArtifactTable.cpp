/*
 * Defines the Artifact group and turns an artifact's type, grade and level into its effects and
 * their display texts. The grade picks one of six lists, type and level pick the row, and the row
 * is copied into one common record, so callers don't deal with six row types. The text list starts
 * from that copy and takes its wording from callbacks passed by the caller.
 */
#include "tables/groups/ArtifactTable.h"

#include "tables/SheetGroupDefine.h"

NDT_DEFINE_GROUP(Artifact)

namespace nDataTables {

namespace {

// A template because each grade sheet has its own row type. If type and level occur twice, the
// first row wins.
template <class Row>
const Row* FindEffectRow(const std::vector<Row>& rows, ArtifactType type, int level) {
  for (const Row& row : rows) {
    if (row.ArtifactType == type && row.ArtifactLevel == level) return &row;
  }
  return nullptr;
}

template <class Row>
std::shared_ptr<cArtifactTable::cArtifactEffect> CopyEffect(const Row* row) {
  // Passes a failed search on as null, which keeps a missing row distinct from the zeroed object
  // given for an unknown grade.
  if (!row) return nullptr;
  auto effect = std::make_shared<cArtifactTable::cArtifactEffect>();
  // The six grade records share one layout: copy field by field, by name.
  effect->ArtifactType = row->ArtifactType;
  effect->ArtifactGradeType = row->ArtifactGradeType;
  effect->ArtifactLevel = row->ArtifactLevel;
  effect->EffectTypeID1 = row->EffectTypeID1;
  effect->EffectValue1 = row->EffectValue1;
  effect->EffectTypeID2 = row->EffectTypeID2;
  effect->EffectValue2 = row->EffectValue2;
  effect->EffectTypeID3 = row->EffectTypeID3;
  effect->EffectValue3 = row->EffectValue3;
  effect->EffectTypeID4 = row->EffectTypeID4;
  effect->EffectValue4 = row->EffectValue4;
  return effect;
}

}  // namespace

std::shared_ptr<cArtifactTable::cArtifactEffect> cArtifactTable::GetArtifactEffect(
    ArtifactType type, int grade, int level) const {
  switch (grade) {
    case 1:
      return CopyEffect(FindEffectRow(ArtifactEffect_Grade1, type, level));
    case 2:
      return CopyEffect(FindEffectRow(ArtifactEffect_Grade2, type, level));
    case 3:
      return CopyEffect(FindEffectRow(ArtifactEffect_Grade3, type, level));
    case 4:
      return CopyEffect(FindEffectRow(ArtifactEffect_Grade4, type, level));
    case 5:
      return CopyEffect(FindEffectRow(ArtifactEffect_Grade5, type, level));
    case 6:
      return CopyEffect(FindEffectRow(ArtifactEffect_Grade6, type, level));
    default:
      return std::make_shared<cArtifactEffect>();
  }
}

std::vector<cArtifactTable::ArtifactEffectString> cArtifactTable::GetArtifactEffectStringList(
    ArtifactType _ArtifactType, int _Grade, int _LV, const EffectText& name,
    const EffectText& value) const {
  std::vector<ArtifactEffectString> texts;
  const auto effect = GetArtifactEffect(_ArtifactType, _Grade, _LV);
  if (!effect) return texts;
  const std::pair<EffectTypeID, float> slots[] = {{effect->EffectTypeID1, effect->EffectValue1},
                                                  {effect->EffectTypeID2, effect->EffectValue2},
                                                  {effect->EffectTypeID3, effect->EffectValue3},
                                                  {effect->EffectTypeID4, effect->EffectValue4}};
  for (const auto& [id, v] : slots) {
    // Skipped slots leave no gap, so an entry's index is not its slot number: with only slots 1
    // and 3 filled, the entries are 0 and 1.
    if (id == EffectTypeID::ETI_None) continue;
    // Calling an empty std::function throws, so each callback is tested first; without one the
    // entry stays, with empty text.
    texts.push_back({name ? name(id, v) : std::string(), value ? value(id, v) : std::string()});
  }
  return texts;
}

}  // namespace nDataTables
