/*
 * Gives the dungeon screens their sorted stage table and builds reward rows in code: a named
 * child, its labels, then the list component that fills them.
 */
#include "battle/dungeon/StoryDungeonRows.h"

#include <initializer_list>

#include "rules/battle/StoryDungeonRules.h"
#include "tables/groups/StoryDungeonTable.h"
#include "ui/CommonList.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/UICamera.h"

namespace battle {

namespace {

// The labels are created before the list component is added, so it already finds them under the
// row.
ui::CommonList* Row(engine::Object& under, const char* name,
                    std::initializer_list<const char*> labels) {
  engine::Object* row = under.CreateChild(name);
  for (const char* l : labels) row->CreateChild(l)->AddComponent<widgets::UILabel>();
  return row->AddComponent<ui::CommonList>();
}

}  // namespace

const nDataTables::cStoryDungeonTable& DungeonTable() {
  // Sorting on every fetch spares callers from depending on an earlier sort. The result refers to
  // the shared table, not a copy.
  rules::GameUtils::SortStoryDungeonTables();
  return *datatables::StoryDungeonTable();
}

ui::CommonList* AddItemRow(engine::Object& under, const packet_client2continent::InvenItem& item) {
  auto* list = Row(under, "Item", {"ItemNameCount"});
  // Set before SetInfoForItem, which writes the text.
  list->WithoutAmountXSign = true;  // the name-and-count text carries its own "x"
  list->SetInfoForItem(item);
  return list;
}

ui::CommonList* AddResourceRow(engine::Object& under,
                               const packet_client2continent::Resource& resource) {
  auto* list = Row(under, "Resource", {"ResourceName", "ResourceValue"});
  list->SetInfoForResource(resource.Type, resource.Amount);
  return list;
}

}  // namespace battle
