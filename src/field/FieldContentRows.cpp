/*
 * Keeps list rows as children named by their number, so that a row hidden by one fill is found
 * again and refilled by the next. ContentRow supplies the row, its kind's parts and its common
 * list component for the caller to fill; rows left over from a longer fill stay visible unless the
 * list was cleared first.
 */
#include "field/FieldContentRows.h"

#include <algorithm>
#include <string>

#include "core/services/Services.h"
#include "field/FieldObjects.h"
#include "rules/text/Notices.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace field {

ui::CommonList* ContentRow(engine::Object& list, std::size_t n, RowKind kind,
                           const engine::Object* rowTemplate) {
  const std::string name = std::to_string(n);
  engine::Object* row = widgets::FindByPath(list, name);
  if (!row && rowTemplate) {
    row = list.GetEngine().Instantiate(*rowTemplate, &list);
    if (row) row->SetName(name);
  }
  // Also the way out when the copy from the template failed; null comes back only if this fails
  // too.
  if (!row) row = widgets::FindOrCreatePath(list, name);
  if (!row) return nullptr;
  row->SetActive(true);
  switch (kind) {
    case RowKind::Unit:
      FieldPart<widgets::UISprite>(*row, "UnitIcon");
      FieldPart<widgets::UILabel>(*row, "UnitName");
      FieldPart<widgets::UILabel>(*row, "UnitCount");
      break;
    case RowKind::Item:
      FieldPart<widgets::UISprite>(*row, "ItemIcon");
      FieldPart<widgets::UILabel>(*row, "ItemName");
      FieldPart<widgets::UILabel>(*row, "ItemCount");
      break;
    case RowKind::ItemGroup:
      FieldPart<widgets::UISprite>(*row, "ItemGroupIcon");
      FieldPart<widgets::UILabel>(*row, "ItemGroupName");
      break;
    case RowKind::Effect:
      FieldPart<widgets::UILabel>(*row, "BuffExplain");
      FieldPart<widgets::UILabel>(*row, "BuffValue");
      break;
  }
  auto* common = row->GetComponent<ui::CommonList>();
  return common ? common : row->AddComponent<ui::CommonList>();
}

void ClearContentRows(engine::Object& list) {
  // The children keep their names: after 3 rows are cleared, asking for row 2 shows that one
  // alone.
  for (engine::Object* child : list.Children()) child->SetActive(false);
}

std::size_t ShownContentRows(const engine::Object& list) {
  std::size_t n = 0;
  for (const engine::Object* child : list.Children())
    if (child->ActiveSelf()) ++n;
  return n;
}

void ShowFieldNotice(const std::string& text) {
  if (auto* sink = core::services::Get<rules::NoticeSink>()) sink->OpenNotifyPopup(text);
}

}  // namespace field
