// Display look-ups of heroes and artifacts over the table store: names, portraits, whether a
// hero is one of the basic ones, and the artifact level reached by accumulated experience.
//
//   label->SetText(rules::GameUtils::GetGreatmanName(type));
//   texture->mainTexture = rules::GameUtils::GetSmallGreatManImage(type);
//
// The picture look-ups fall back to the row of great-man type 16, so a lord with an unknown
// main hero still shows a face; the name is empty instead.
#pragma once

#include <cstdint>
#include <string>

#include "tables/enums/HeroEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/GreatmanTable.h"

namespace rules::GameUtils {

std::string GetGreatmanName(nDataTables::GreatManType type);
// The row the pictures of a great man come from: his own, else type 16's, else none.
const nDataTables::cGreatman_Attribute* GetGreatmanPictureRow(nDataTables::GreatManType type);
// "LordImage/<GreatmanIMG>" when that picture loads, else empty.
// "<folder>/<name>" when that picture loads, else empty.
std::string LoadedGreatmanPicture(const std::string& folder, const std::string& name);
std::string GetBigGreatManImage(nDataTables::GreatManType type);
// "LordProfileImage/<GreatmanProfileIMG>" when that picture loads, else empty.
std::string GetSmallGreatManImage(nDataTables::GreatManType type);
bool CheckBaseGreatmanType(nDataTables::GreatManType type);

// The artifact's display row, or null.
const nDataTables::cArtifactDisplay* GetArtifactDisplay(nDataTables::ArtifactType type);
// The localized name, else the type's member name.
std::string GetArtifactName(nDataTables::ArtifactType type);
nDataTables::ArtifactFragmentNationType GetArtifactNationType(uint16_t artifactType);
// The attribute row the accumulated experience has reached (rows of the nation and grade by
// level, the last whose summed required experience fits), or null.
const nDataTables::cArtifact_Attribute* GetArtifactAttribute_usingExp(
    nDataTables::ArtifactFragmentNationType nation, int32_t grade, int32_t exp);
// The same; `remainExp` receives the experience gathered toward the next level (it keeps
// growing past the maximum level).
const nDataTables::cArtifact_Attribute* GetArtifactAttribute_usingExp(
    nDataTables::ArtifactFragmentNationType nation, int32_t grade, int32_t exp, int32_t& remainExp);

}  // namespace rules::GameUtils
