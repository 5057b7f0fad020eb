/*
 * Reads the lord's defence weapons from the held town data and looks up their display rows, and
 * turns a deck flag into decoration rows. The weapon functions go through MyDefenseWeapons, which
 * hides missing town data behind an empty list. The deck functions build on
 * ConvertDeckDisplayList, so they agree on which rows a flag selects.
 */
#include "rules/town/DefenseWeaponDeck.h"

#include <algorithm>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TroopCommands.h"
#include "rules/hero/PowerRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/readers/DeckReaders.h"

namespace rules::GameUtils {
namespace pc = packet_client2continent;

namespace {

// The span is a view into the held town data, not a copy, so it must not be kept across a change
// of that data.
std::span<const pc::DefenseWeaponObj> MyDefenseWeapons() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->DefenseWeaponInfo_data || !town->DefenseWeaponInfo_data->DefenseWeapon)
    return {};
  return *town->DefenseWeaponInfo_data->DefenseWeapon;
}

}  // namespace

int GetCurDefensWeaponCount() {
  int64_t count = 0;
  for (const auto& w : MyDefenseWeapons()) count += w.Count;
  // Summed in 64 bits and clamped, so a huge total stops at the int limit instead of wrapping.
  return static_cast<int>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX));
}

double GetDefenseWeaponPower() {
  return GetDefenseWeaponPower(datatables::DefenseWeaponTable()->DefenseWeapon_Attribute,
                               MyDefenseWeapons());
}

void SetDefenseWeaponSprite(widgets::UISprite& sprite, nDataTables::DefenseWeaponType type) {
  for (const auto& row : datatables::DefenseWeaponTable()->DefenseWeaponLineUp) {
    if (row.DefenseWeaponType != type) continue;
    sprite.SetAtlas(GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Unit));
    sprite.SetSpriteName(row.DefenseWeaponImage_File);
    return;
  }
}

std::string GetDefenseWeaponGroupName(nDataTables::DefenseWeaponGroupType _DefenseWeaponGroupType) {
  for (const auto& row : datatables::DefenseWeaponTable()->DefenseWeaponGroup_Attribute) {
    if (row.DefenseWeaponGroupType == _DefenseWeaponGroupType)
      return LocalText("String_Name_DefenseWeaponType", row.GroupTypeName);
  }
  // An unknown group gives an empty name.
  return {};
}

std::vector<const nDataTables::cDeck_Display*> ConvertDeckDisplayList(uint64_t _DeckFlag) {
  // No bits means no rows, so the table is not consulted. A flag of 5 has bits 0 and 2 set and
  // selects ranks 0 and 2.
  if (_DeckFlag == 0) return {};
  return datatables::LordDecorations(datatables::DeckManagerTable()->Deck_Display, _DeckFlag);
}

const nDataTables::cDeck_Display* ConvertDeckDisplay(uint64_t _DeckFlag) {
  const auto list = ConvertDeckDisplayList(_DeckFlag);
  // The list is sorted by priority, so its front is the decoration to show.
  return list.empty() ? nullptr : list.front();
}

const nDataTables::cDeck_Display* ConvertShowableFlagDeckList(uint64_t _DeckFlag) {
  return datatables::MarchFlagDecoration(ConvertDeckDisplayList(_DeckFlag));
}

}  // namespace rules::GameUtils
