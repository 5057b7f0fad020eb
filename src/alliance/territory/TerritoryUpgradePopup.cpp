/*
 * Lists what a fortress or depot needs for its next level and sends the upgrade request once all
 * of it is there. Either SetInfo takes the record's level plus one as the target; AddNeedRows then
 * makes one row per nonzero need, and each row compares the requirement with the territory
 * overview and keeps the outcome in check. OnUpdate reads those stored outcomes, not the present
 * stock, so they are as old as the last SetInfo. A lacking resource or brick row offers a button
 * that leads to the trading post, provided the alliance has a finished depot.
 */
#include "alliance/territory/TerritoryUpgradePopup.h"

#include "alliance/territory/AllianceTerritoryPopup.h"

#include <algorithm>
#include <string>

#include "alliance/AllianceActivityKit.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/CoreRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/EffectTable.h"
#include "widgets/Markup.h"

namespace alliance {

namespace {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using nDataTables::StackableType;

constexpr float kUpgradeRowHeight = 80;

// The requirement row of the kind at that level; an all-zero row when the sheet has none.
nDataTables::cAllianceBuilding_RequirementsPerLevel UpgradeRequirement(FieldObjType kind,
                                                                       int level) {
  // The row is returned by value, so callers can keep it after the table handle is released. The
  // all-zero fallback reads as no need at all, and AddNeedRows then adds nothing for that level.
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& row : t->AllianceBuilding_RequirementsPerLevel)
      if (row.FieldObjType == kind && row.AllianceBuildingLevel == level) return row;
  return {};
}

// Picks the cost column for one resource. A type outside these four costs 0, which AddNeedRows
// treats as not needed.
int64_t UpgradeNeedOf(const nDataTables::cAllianceBuilding_RequirementsPerLevel& row,
                      StackableType resource) {
  switch (resource) {
    case StackableType::RT_Iron:
      return row.Iron;
    case StackableType::RT_Food:
      return row.Food;
    case StackableType::RT_Wood:
      return row.Wood;
    case StackableType::RT_Stone:
      return row.Stone;
    default:
      return 0;
  }
}

std::string UpgradeAllianceText(int key, const std::string& a, const std::string& b) {
  return rules::LocalText("String_UI_Alliance", key, a, b);
}

}  // namespace

// --- Row ---

void AllianceTerritoryUpgradeList::Awake() {
  widgets::View::Awake();
  Bind(this, contributionButton.Get(), &AllianceTerritoryUpgradeList::OnContribution);
}

// One standing fortress of sufficient level is enough, whatever its type. With a need of level 3,
// a level 4 fortress at durability 0 does not count, while a level 3 one at durability 1 does. A
// missing overview or fortress list leaves the need unmet.
void AllianceTerritoryUpgradeList::SetListForFortress(FieldObjType kind, int level) {
  const auto row = UpgradeRequirement(kind, level);
  const auto* info = TerritoryOverview();
  bool met = false;
  if (info && info->FortressInfoList)
    for (const auto& f : *info->FortressInfoList)
      met = met || (f.Level >= row.RequiredFortressLevel && f.Durability > 0);
  // The text names this one fortress kind whichever kind is being upgraded; the loop above does
  // not look at the type either.
  const std::string name = rules::GameUtils::GetFieldObjectName(FieldObjType::FO_AllianceFortress1);
  needValueLabel->SetText(
      rules::LocalText("String_UI_Alliance", met ? 10191 : 10192, name, row.RequiredFortressLevel));
  checkSprite->SetSpriteName(met ? "icon_ok" : "icon_no");
  needResourceIconSprite->GetObject().SetActive(false);
  Show(contributionButton.Get(), false);
  check = met;
}

// A wallet without an entry for the resource counts as 0. An equal amount is enough here: 500 in
// the wallet meets a need of 500, and 499 does not.
void AllianceTerritoryUpgradeList::SetListForResource(FieldObjType kind, int level,
                                                      StackableType resource) {
  const int64_t need = UpgradeNeedOf(UpgradeRequirement(kind, level), resource);
  int64_t have = 0;
  if (const auto* info = TerritoryOverview(); info && info->PublicWallet)
    for (const auto& r : *info->PublicWallet)
      if (r.Type == static_cast<uint16_t>(resource)) {
        have = r.Amount;
        break;
      }
  const bool met = have >= need;
  needValueLabel->SetText(UpgradeAllianceText(met ? 10193 : 10194,
                                              rules::GameUtils::GetAmountStr(have),
                                              rules::GameUtils::GetAmountStr(need)));
  // A lacking resource hides the mark, where the fortress row switches it to another sprite. The
  // sprite name is therefore set only when the mark is visible.
  checkSprite->GetObject().SetActive(met);
  if (met) checkSprite->SetSpriteName("icon_ok");
  Show(contributionButton.Get(), !met);
  needBuildingIconSprite->GetObject().SetActive(false);
  needResourceIconSprite->GetObject().SetActive(true);
  needResourceIconSprite->SetSpriteName(rules::GameUtils::GetResourceIcon(resource));
  check = met;
}

// The brick stock is a field of the overview itself, not an entry of the public wallet that the
// resource rows search. Without an overview it is 0.
void AllianceTerritoryUpgradeList::SetListForBrick(FieldObjType kind, int level) {
  const int64_t need = UpgradeRequirement(kind, level).BrickCount;
  const auto* info = TerritoryOverview();
  const int64_t have = info ? info->Brick : 0;
  // Bricks must exceed the need: an equal count is still lacking, unlike the resource rows.
  const bool met = have > need;
  needResourceIconSprite->GetObject().SetActive(true);
  needResourceIconSprite->SetSpriteName("back_brick");
  needValueLabel->SetText(UpgradeAllianceText(met ? 10193 : 10194,
                                              rules::GameUtils::GetAmountStr(have),
                                              rules::GameUtils::GetAmountStr(need)));
  Show(contributionButton.Get(), !met);
  needBuildingIconSprite->GetObject().SetActive(false);
  check = met;
}

void AllianceTerritoryUpgradeList::OnContribution() {
  const auto* info = TerritoryOverview();
  // Looks at the first depot of the list only. A missing overview, a missing list and an empty
  // list all end as null, and front() is reached only after the empty test.
  const pc::AllianceDepotInfo* depot =
      info && info->DepotInfo && !info->DepotInfo->empty() ? &info->DepotInfo->front() : nullptr;
  // A depot record can be present without a usable depot: level 0, a first coordinate of -1 or the
  // incomplete state each rule it out. A record that has no position at all is judged by its level
  // and state alone.
  const bool exists =
      depot && depot->Level != 0 &&
      !(depot->Pos && !depot->Pos->empty() && (*depot->Pos)[0] == -1) &&
      depot->DepotStateType !=
          static_cast<uint16_t>(nDataTables::AllianceDepotStateType::ADST_Incomplete);
  if (!exists) {
    rules::ShowToast(rules::LocalText("String_UI_Alliance", 10170));
    return;
  }
  ui::UIManager::instance()->MakePopup(ui::PopupType::AllianceTradingPost);
}

// --- Popup ---

void AllianceTerritoryUpgradePopup::Awake() {
  PopupController::Awake();
  BindAt(this, "UpgradeButton", &AllianceTerritoryUpgradePopup::OnUpdate);
  BindAt(this, "BackButton", &AllianceTerritoryUpgradePopup::OnClickBackButton);
}

// The list's size serves as the index of the next row, so each row must be pushed exactly once and
// the list cleared before a refill. With two rows listed, the new one gets index 2.
AllianceTerritoryUpgradeList* AllianceTerritoryUpgradePopup::NextRow() {
  auto* row = RowAt<AllianceTerritoryUpgradeList>(
      *grid, static_cast<int>(allianceTerritoryUpgradeListList.size()), kUpgradeRowHeight);
  allianceTerritoryUpgradeListList.push_back(row);
  return row;
}

void AllianceTerritoryUpgradePopup::AddListForFortress(FieldObjType kind, int level) {
  NextRow()->SetListForFortress(kind, level);
}
void AllianceTerritoryUpgradePopup::AddListForResource(FieldObjType kind, int level,
                                                       StackableType resource) {
  NextRow()->SetListForResource(kind, level, resource);
}
void AllianceTerritoryUpgradePopup::AddListForBrick(FieldObjType kind, int level) {
  NextRow()->SetListForBrick(kind, level);
}

// Rebuilds the rows in a fixed order: fortress level, food, wood, stone, iron, bricks. Needs of 0
// get no row. Rows left over from a longer fill are hidden at the end: after five rows, a fill of
// three hides from index 3 on.
void AllianceTerritoryUpgradePopup::AddNeedRows(FieldObjType kind, int target) {
  allianceTerritoryUpgradeListList.clear();
  const auto row = UpgradeRequirement(kind, target);
  if (row.RequiredFortressLevel != 0) AddListForFortress(kind, target);
  const StackableType resources[] = {StackableType::RT_Food, StackableType::RT_Wood,
                                     StackableType::RT_Stone, StackableType::RT_Iron};
  for (StackableType r : resources)
    if (UpgradeNeedOf(row, r) != 0) AddListForResource(kind, target, r);
  if (row.BrickCount != 0) AddListForBrick(kind, target);
  HideRowsFrom(*grid, static_cast<int>(allianceTerritoryUpgradeListList.size()));
}

void AllianceTerritoryUpgradePopup::SetInfo(const pc::AllianceFortressInfo& fortress) {
  const int level = fortress.Level;
  const int target = level + 1;
  fieldObjType = static_cast<FieldObjType>(fortress.Type);
  AddNeedRows(fieldObjType, target);
  // The name comes from the fortress record, so it is escaped to keep markup characters in it from
  // being read as label formatting. An absent name is passed on as empty text.
  upgradedBuildingInfoLabel->SetText(
      base::Format("{0} : {1}Lv -> {2}Lv",
                   widgets::EscapeMarkup(rules::GameUtils::GetAllianceFieldObjectName(
                       fortress.FortressName.value_or(""), fieldObjType)),
                   level, target));
  territoryIconSprite->SetSpriteName(rules::GameUtils::GetAllianceBuildingSpriteName(fieldObjType));
  // A line per effect the next level adds or raises; one that stays or falls says nothing.
  std::string lines;
  if (const auto t = datatables::AllianceBuildingTable())
    for (const auto& next : t->AllianceTerritory_AllyEffect) {
      if (next.AllianceFortressLevel != target) continue;
      // Stays null when the current level has no entry for this effect, which counts as a new
      // effect and gets a line. A value going from 5 to 8 gets one too, while 5 to 5 is skipped.
      const nDataTables::cAllianceTerritory_AllyEffect* now = nullptr;
      for (const auto& r : t->AllianceTerritory_AllyEffect)
        if (r.AllianceFortressLevel == level && r.EffectTypeID == next.EffectTypeID) {
          now = &r;
          break;
        }
      if (now && !(next.EffectValuePerTile > now->EffectValuePerTile)) continue;
      const auto* effect = rules::GameUtils::GetEffect_Attribute(next.EffectTypeID);
      // The break goes before each line but the first, so the text neither starts nor ends with an
      // empty line.
      if (!lines.empty()) lines += '\n';
      lines += rules::LocalText("String_Explain_Effect", effect ? effect->EffectNameStringKey : 0);
    }
  upgradeEffectLabel->SetText(lines);
}

// The depot's counterpart: the kind is fixed instead of read from the record, and the effect text
// is one set string rather than a comparison of two levels.
void AllianceTerritoryUpgradePopup::SetInfo(const pc::AllianceDepotInfo& depot) {
  const int level = depot.Level;
  const int target = level + 1;
  fieldObjType = FieldObjType::FO_AllianceDepot;
  AddNeedRows(fieldObjType, target);
  upgradedBuildingInfoLabel->SetText(base::Format(
      "{0} : {1}Lv -> {2}Lv", rules::GameUtils::GetFieldObjectName(fieldObjType), level, target));
  territoryIconSprite->SetSpriteName(rules::GameUtils::GetAllianceBuildingSpriteName(fieldObjType));
  upgradeEffectLabel->SetText(rules::LocalText("String_UI_Alliance", 10171));
}

// The general check comes first and ends the call without a toast from here; then one unmet row is
// enough to stop with a toast. A target level without needs has no rows and passes, since all_of
// is true for an empty list.
void AllianceTerritoryUpgradePopup::OnUpdate() {
  if (!rules::GameUtils::CheckPossibleAllianceBuildingUpgrade()) return;
  const bool allMet =
      std::all_of(allianceTerritoryUpgradeListList.begin(), allianceTerritoryUpgradeListList.end(),
                  [](const AllianceTerritoryUpgradeList* r) { return r->GetCheck(); });
  if (!allMet) {
    rules::ShowToast(rules::LocalText("String_UI_Alliance", 10172));
    return;
  }
  // Closing does not depend on the request: the popup goes away even when there is no hub to send
  // through. The kind sent is the one the last SetInfo stored.
  OnClickBackButton();
  if (auto* hub = routine::Hub<routine::HubAllianceTerritory>())
    hub->ReqUpgradeAllianceFieldObj(fieldObjType);
}

void AllianceTerritoryUpgradePopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AllianceTerritoryUpgrade);
}

void RegisterTerritoryUpgradePopup() {
  ui::UIManager::RegisterPopupController<AllianceTerritoryUpgradePopup>(
      ui::PopupType::AllianceTerritoryUpgrade);
}

}  // namespace alliance
