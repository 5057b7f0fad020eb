/*
 * Turns grades, nations and resource types into colours, atlas names, sprite names and texture
 * paths. These are mostly pure lookups: the nation and resource tables come in as spans from the
 * caller, and only the item icon name is read from the table cache. An unknown input gives a
 * default such as white, an empty name or the gold coin icon.
 */
#include "rules/item/IconUtils.h"

#include "base/Format.h"
#include "rules/device/TableCache.h"

namespace rules::GameUtils {

using nDataTables::NationType;

Color32 GetItemBGColor(nDataTables::ItemGradeType grade) {
  return GetItemBGColor(static_cast<int>(grade));
}

// Grades 1 to 6 have their own opaque colour; any other number gives white, so an unexpected grade
// still draws.
Color32 GetItemBGColor(int grade) {
  switch (grade) {
    case 1:
      return {255, 253, 220, 255};
    case 2:
      return {138, 226, 107, 255};
    case 3:
      return {61, 154, 250, 255};
    case 4:
      return {190, 106, 255, 255};
    case 5:
      return {213, 90, 23, 255};
    case 6:
      return {255, 209, 26, 255};
    default:
      return {255, 255, 255, 255};
  }
}

// Builds era, side and, for nation atlases, country. "Midd_Nation" with an eastern nation whose
// enum value is 5 gives index 2 and so "Midd_East_China".
std::string GetBuildingAtlasName(std::string_view atlasName, NationType nation, NationType wannabe,
                                 std::span<const nDataTables::cNation> nations) {
  // Civilization is tested first, so a name containing both words gets no country part. A name
  // with neither word is returned unchanged.
  const bool civilization = atlasName.find("Civilization") != std::string_view::npos;
  const bool nationAtlas = !civilization && atlasName.find("Nation") != std::string_view::npos;
  if (!civilization && !nationAtlas) return std::string(atlasName);
  std::string era;
  if (atlasName == "Anci_Civilization")
    era = "Anci";
  else if (atlasName == "Midd_Civilization" || atlasName == "Midd_Nation")
    era = "Midd";
  else if (atlasName == "Rena_Civilization" || atlasName == "Rena_Nation")
    era = "Rena";
  // A nation is eastern either by being NT_East itself or by requiring it in its row. Only the
  // first row of the nation is read, and without a row the side is West.
  bool east = nation == NationType::NT_East;
  for (const nDataTables::cNation& row : nations) {
    if (row.NationType != nation) continue;
    east = east || row.NationReq == NationType::NT_East;
    break;
  }
  const std::string side = east ? "East" : "West";
  if (civilization) return base::Format("{0}_{1}", era, side);
  static const char* kCountries[] = {"Korea",   "Japan", "China", "India",
                                     "England", "Egypt", "Rome",  "Persia"};
  // A lord who has only a side has no country of their own, so the wished-for nation supplies it.
  const NationType country =
      (nation == NationType::NT_East || nation == NationType::NT_West) ? wannabe : nation;
  // Country values start at 3, in the order of kCountries; the enum and this array must change
  // together.
  const int index = static_cast<int>(country) - 3;
  // A side without a country yet keeps the era-and-side name.
  if (index < 0 || index >= 8) return base::Format("{0}_{1}", era, side);
  return base::Format("{0}_{1}_{2}", era, side, kCountries[index]);
}

std::string GetBuildingAtlasFolder(std::string_view name) {
  return base::Format("Building_Atlas_{0}", name);
}

std::string GetItemIconName(nDataTables::ItemType type) {
  const nDataTables::cItem_Display* row = GetItem_Display(type);
  return row ? row->ItemIconName : std::string();
}

// Returns the display number of the first mapping row for the type, or 0 without one. The display
// lookup then treats that 0 like any other number.
int32_t GetBuyConditionResourceType(
    std::span<const nDataTables::cBuyConditionResourceType_Mapping> rows,
    nDataTables::StackableType type) {
  for (const auto& row : rows)
    if (row.ResourceType == type) return static_cast<int32_t>(row.DisplayResourceEnum);
  return 0;
}

// A display number without a row falls back to the gold coin, so the result always names an icon.
std::string GetResourceIcon(std::span<const nDataTables::cBuyConditionResourceType_Display> rows,
                            int32_t displayType) {
  for (const auto& row : rows)
    if (static_cast<int32_t>(row.DisplayResourceEnum) == displayType) return row.Icon_name;
  return "icon_GoldCoin";
}

std::string GetResourceIcon(std::span<const nDataTables::cBuyConditionResourceType_Mapping> mapping,
                            std::span<const nDataTables::cBuyConditionResourceType_Display> display,
                            nDataTables::StackableType type) {
  return GetResourceIcon(display, GetBuyConditionResourceType(mapping, type));
}

// The path carries no extension; the file kind travels beside it because the loader takes the two
// separately.
TexturePath GetEventTexturePath(std::string_view n) {
  return {base::Format("EventTexture/{0}", n), "png"};
}
TexturePath GetBGTexturePath(std::string_view n) {
  return {base::Format("BackgroundImage/{0}", n), "png"};
}
TexturePath GetPackageTexturePath(std::string_view n) {
  return {base::Format("PackageTexture/{0}", n), "png"};
}
TexturePath GetGMProfileImagePath() { return {"LordProfileImage/King01", "png"}; }
TexturePath GetGMBigProfileImagePath() { return {"LordImage/King01", "psd"}; }

}  // namespace rules::GameUtils
