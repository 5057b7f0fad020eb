/*
 * Fills the previews opened from a fragment reward, one for artifacts and one for great men. Both
 * find the table row that belongs to the fragment's item type and show what it leads to at its
 * highest values, not at the player's own progress. The base popup's SetInfo runs first, so an
 * item without such a row still gets the general item details.
 */
#include "content/package/RewardPreviewPopups.h"

#include <algorithm>
#include <vector>

#include "rules/device/TableCache.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ItemTable.h"

namespace content {

namespace {

using namespace nDataTables;
namespace G = rules::GameUtils;

// Does nothing when no UI manager exists.
void ClosePreview(ui::PopupType type) {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->ClosePopup(type);
}

}  // namespace

void RewardItemInfo_ArtifactUI::SetInfo(const packet_client2continent::InvenItem& item) {
  ui::RewardItemInfoPopup::SetInfo(item);
  const auto& rows = datatables::ItemTable()->Item_Artifactfragment;
  const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) {
    return static_cast<int>(r.ItemTypeNum) == static_cast<int>(item.ItemType);
  });
  if (it == rows.end()) return;
  const int32_t grade = it->ArtifactGradeType;
  GradeLabel->SetText(rules::LocalText("String_UI_Package", 139, grade));
  const auto nation = G::GetArtifactNationType(static_cast<uint16_t>(it->ArtifactType));
  // The highest experience for this nation and grade, so the ability values below are the best
  // this grade reaches.
  const int exp = G::GetArtifactMaxAccumulrateExp(nation, grade);
  // Collects plain pointers from the bound labels; names and values keep their list order, so
  // entries at the same index belong together.
  std::vector<widgets::UILabel*> names, values;
  for (auto& l : AbilityNameLabelList) names.push_back(&*l);
  for (auto& l : AbilityValueLabelList) values.push_back(&*l);
  G::SetArtifactEffectLabels(names, values, it->ArtifactType, grade, exp);
}

void RewardItemInfo_ArtifactUI::OnClickBackButton() {
  ClosePreview(ui::PopupType::RewardItemInfo_Artifact);
}

void RewardItemInfo_GreatmanUI::SetInfo(const packet_client2continent::InvenItem& item) {
  ui::RewardItemInfoPopup::SetInfo(item);
  const auto tables = datatables::GreatmanTable();
  const auto& buy = tables->GreatmanGet_BuyCondition;
  const auto found = std::find_if(buy.begin(), buy.end(), [&](const auto& r) {
    return static_cast<int>(r.UseFragmentItem) == static_cast<int>(item.ItemType);
  });
  if (found == buy.end()) return;
  const GreatManType type = found->GreatManType;
  pgGrade->SetStarGrade(1, G::GetGreatManMaxGrade(type));
  GroupSprite->SetSpriteName(G::GetGreatmanClassIconName(type));
  GroupLabel->SetText(G::GetGreatmanClassName(type));
  // Hides every cell first, so with two skills and four cells the last two stay hidden, whatever
  // was shown before.
  for (auto& cell : SkillList) cell->GetObject().SetActive(false);
  std::vector<const cGreatman_SkillMapping*> skills;
  for (const auto& r : tables->Greatman_SkillMapping)
    if (r.GreatManType == type) skills.push_back(&r);
  // Sorts by skill slot; the stable sort keeps table order for skills that share a slot.
  std::stable_sort(skills.begin(), skills.end(), [](const auto* a, const auto* b) {
    return a->GreatmanSkillSlotType < b->GreatmanSkillSlotType;
  });
  const int level = G::GetGreatManMaxLevel(type);
  // More skills than cells: the cells hold the lowest slots.
  for (std::size_t i = 0; i < skills.size() && i < SkillList.size(); ++i) {
    SkillList[i]->SetData(*skills[i], level);
    SkillList[i]->GetObject().SetActive(true);
  }
  const auto* effect = G::GetGreatman_ClassEffect(type, level);
  // The cell's position is also the column number, so cell 0 shows column 0. Reordering the cells
  // or the enum changes which effect each cell shows.
  for (std::size_t i = 0; i < ClassEffList.size(); ++i)
    ClassEffList[i]->SetData_InDictionary(effect, static_cast<G::GreatManClassColumnType>(i));
}

void RewardItemInfo_GreatmanUI::OnClickBackButton() {
  ClosePreview(ui::PopupType::RewardItemInfo_Greatman);
}

// Registers both controllers under the types that a tapped reward cell opens for artifacts and
// great men.
void RegisterRewardPreviewPopups() {
  ui::UIManager::RegisterPopupController<RewardItemInfo_ArtifactUI>(
      ui::PopupType::RewardItemInfo_Artifact);
  ui::UIManager::RegisterPopupController<RewardItemInfo_GreatmanUI>(
      ui::PopupType::RewardItemInfo_Greatman);
}

}  // namespace content
