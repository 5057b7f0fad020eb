// Rows of the field content popups: a numbered child of a list with the parts that the common
// list row fills for a unit, an item, an item group or an effect.
//
//   field::ContentRow(*grid, 1, field::RowKind::Unit)->SetInfoForUnit(unit);
//   field::ClearContentRows(*grid);
#pragma once

#include <cstddef>

#include <span>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/ItemTable.h"
#include "ui/CommonList.h"

namespace field {

enum class RowKind { Unit, Item, ItemGroup, Effect };

// Row n (from 1) of the list, made with its kind's parts on first use and shown. With a row
// template, a missing row is a copy of it, and the kind's parts are added only where it lacks them.
ui::CommonList* ContentRow(engine::Object& list, std::size_t n, RowKind kind,
                           const engine::Object* rowTemplate = nullptr);
// Hides every row of the list; a hidden row is reused by the next ContentRow of its number.
void ClearContentRows(engine::Object& list);
// The shown rows of the list.
std::size_t ShownContentRows(const engine::Object& list);

// The short notice of the field popups (a refusal, an ended event).
void ShowFieldNotice(const std::string& text);

}  // namespace field
