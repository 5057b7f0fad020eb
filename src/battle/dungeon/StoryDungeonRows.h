// What the story dungeon's screens share: the table group in
// stage order, a button bound to a member through a weak handle, a button that can be switched
// off, and a reward row (a common list row with its name and count labels, as the reward
// templates carry them).
#pragma once

#include "engine/WeakHandle.h"
#include "protocol/CoreRecords.h"
#include "widgets/Controls.h"

namespace engine {
class Object;
}
namespace ui {
class CommonList;
}
namespace nDataTables {
class cStoryDungeonTable;
}
namespace battle {

const nDataTables::cStoryDungeonTable& DungeonTable();

template <class T, class Fn>
void BindTo(widgets::UIButton* b, engine::WeakHandle<T> weak, Fn fn) {
  widgets::EventDelegate::Set(b->onClick, [weak, fn] {
    if (auto* s = weak.Get()) (s->*fn)();
  });
}

ui::CommonList* AddItemRow(engine::Object& under, const packet_client2continent::InvenItem& item);
ui::CommonList* AddResourceRow(engine::Object& under,
                               const packet_client2continent::Resource& resource);
}  // namespace battle
