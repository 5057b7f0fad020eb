// The reward, effect and unit rows of the alliance activity screens: CommonList rows laid out
// under a grid with the parts their kind shows.
//
//   int n = alliance::FillStepRewards(*grid, stepRow, greyed);
//   alliance::ItemRow(*grid, i)->SetInfoForItem(item);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/CommonList.h"

namespace nDataTables {
struct cQuest_StepReward;
}
namespace widgets {
class UIAtlas;
}

namespace alliance {

// Row `index` under `grid` with an item's parts (icon, background, name, count).
ui::CommonList* ItemRow(engine::Object& grid, int index);
// Row `index` with an effect's parts (explanation and value).
ui::CommonList* EffectRow(engine::Object& grid, int index);
// Row `index` with a unit's parts (name and count).
ui::CommonList* UnitRow(engine::Object& grid, int index);
// A row of an icon and a plain count, its background tinted by a grade (0: none). The icon
// comes from the atlas, or from the sheet of its group that holds the sprite.
void SetPlainRewardRow(engine::Object& grid, int index,
                       const std::shared_ptr<widgets::UIAtlas>& atlas, const std::string& sprite,
                       int64_t count, int grade);
// The step's fixed items, then holy water and fame experience when it gives them; the rows'
// extra objects show `greyed`. Returns the number of rows.
int FillStepRewards(engine::Object& grid, const nDataTables::cQuest_StepReward& step, bool greyed);
// The integrated shop on its alliance-coin page.
void OpenAllianceCoinShop();

}  // namespace alliance
