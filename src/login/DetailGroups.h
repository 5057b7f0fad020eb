// The statistics of a lord's detail popup, drawn from the lord sheets: under `table` one object
// per group row (named by its group, by SortOrder) with a "title" and a "Grid" of the group's
// item rows (named by their data member, by SortOrder), each a "title" and a "value".
//
//   login::BuildDetailGroups(GetEngine(), *table, groups, items,
//                            [&](const auto& row) { return GetItemValue(row); });
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "ui/UIText.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace login {

inline widgets::UILabel* DetailChildLabel(engine::Object& parent, const std::string& name) {
  auto* obj = widgets::FindOrCreatePath(parent, name);
  auto* label = obj->GetComponent<widgets::UILabel>();
  return label ? label : obj->AddComponent<widgets::UILabel>();
}

template <class GroupRow, class ItemRow, class ValueOf>
void BuildDetailGroups(engine::Engine& engine, widgets::UITable& table,
                       std::vector<GroupRow> groups, const std::vector<ItemRow>& items,
                       ValueOf valueOf) {
  auto& root = table.GetObject();
  const std::vector<engine::Object*> old = root.Children();
  for (auto* child : old) engine.Destroy(child);
  const auto bySort = [](const auto& a, const auto& b) { return a.SortOrder < b.SortOrder; };
  std::stable_sort(groups.begin(), groups.end(), bySort);
  for (const auto& g : groups) {
    engine::Object* obj = engine.CreateObject(base::EnumName(g.LordDetailGroup), &root);
    DetailChildLabel(*obj, "title")
        ->SetText(ui::LocalText("String_Name_LordInfoDetailGroupName", g.String_Key));
    engine::Object* gridObj = widgets::FindOrCreatePath(*obj, "Grid");
    auto* grid = gridObj->GetComponent<widgets::UIGrid>();
    if (!grid) grid = gridObj->AddComponent<widgets::UIGrid>();
    std::vector<ItemRow> mine;
    for (const auto& i : items)
      if (i.LordDetailGroup == g.LordDetailGroup) mine.push_back(i);
    std::stable_sort(mine.begin(), mine.end(), bySort);
    for (const auto& i : mine) {
      auto* item = engine.CreateObject(base::EnumName(i.LordDetailGroupData), gridObj);
      DetailChildLabel(*item, "title")
          ->SetText(ui::LocalText("String_Name_LordInfoDetailItemName", i.String_Key));
      DetailChildLabel(*item, "value")->SetText(valueOf(i));
    }
    grid->Reposition();
  }
  table.Reposition();
}

}  // namespace login
