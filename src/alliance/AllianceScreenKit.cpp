/*
 * Gives the alliance screens null-tolerant shortcuts to the hub, the UI manager and the own
 * alliance record, and a reusable row list. A redraw calls RowObjectAt for each index it needs and
 * then HideRowsFrom with the count, so leftover rows are hidden and kept for later. Both rely on
 * rows being named by their number counted from 1.
 */
#include "alliance/AllianceScreenKit.h"

#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "engine/Component.h"
#include "engine/WeakHandle.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/text/LocalText.h"
#include "ui/RecyclingScroll.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace alliance {

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}

// The pointer is borrowed from the held record, so fetch it again rather than storing it across a
// change of that record.
const packet_client2continent::MyAllianceInfo* OwnAllianceInfo() {
  const auto& held = core::GameData::MyAllianceInfo;
  return held && held->MyAllianceInfo_data ? held->MyAllianceInfo_data->Info.get() : nullptr;
}

void Toast(const std::string& text) {
  if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(text);
}

void OkPopup(const std::string& title, const std::string& text, const std::string& button,
             core::voidDelegate onOk) {
  if (auto* ui = ui::UIManager::instance()) ui->OpenOkPopup(title, text, button, std::move(onOk));
}

// AllianceScreens::CreateAllianceSymbolIcon reads a null list as the lord's own emblem, so a
// missing list is passed as a pointer to an empty one.
void DrawSymbol(
    engine::Object& parent,
    const std::optional<std::vector<packet_client2continent::AllianceSymbolOptionData>>& symbol) {
  static const std::vector<packet_client2continent::AllianceSymbolOptionData> kNone;
  rules::GameUtils::CreateAllianceSymbolIcon(&parent, symbol ? &*symbol : &kNone);
}

void OpenWithArgs(ui::PopupType type, const std::vector<std::any>& args) {
  if (auto* ui = ui::UIManager::instance())
    ui->OpenPopupWithArgs(static_cast<core::services::HubPopup>(type), false, args);
}

std::string OkText() { return rules::LocalText("String_UI_OK", 50003); }

namespace {

// The number a row is named by; 0 for any other child.
int RowNumber(const engine::Object& o) {
  const std::string& name = o.Name();
  int n = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  return ec == std::errc{} && end == name.data() + name.size() && n > 0 ? n : 0;
}

// The rows of a grid by index, so a list of any length finds each row without a search over the
// grid's children. Not copied with the grid: a copy builds its own.
class RowIndex : public engine::Component {
 public:
  std::vector<engine::WeakHandle<engine::Object>> rows;
};

}  // namespace

// `index` counts from 0 and must not be negative, since it is cast to an unsigned position. With a
// row height of 100, index 2 is the child named "3", placed at y = -200.
engine::Object& RowObjectAt(engine::Object& grid, int index, float rowHeight) {
  auto* rows = grid.GetComponent<RowIndex>();
  if (!rows) {
    rows = grid.AddComponent<RowIndex>();
    // Rows the template made are taken in once.
    for (engine::Object* child : grid.Children()) {
      const int n = RowNumber(*child);
      if (n < 1) continue;
      if (rows->rows.size() < static_cast<std::size_t>(n)) rows->rows.resize(n);
      // When two children carry the same number, the first live one keeps the place.
      if (!rows->rows[n - 1].Get()) rows->rows[n - 1] = child->Weak();
    }
  }
  const auto at = static_cast<std::size_t>(index);
  if (rows->rows.size() <= at) rows->rows.resize(at + 1);
  engine::Object* row = rows->rows[at].Get();
  // The index holds weak handles, so a row may have been destroyed or moved to another parent
  // since. A new child then takes its place.
  if (!row || row->IsDestroyed() || row->Parent() != &grid) {
    row = grid.CreateChild(std::to_string(index + 1));
    rows->rows[at] = row->Weak();
  }
  row->SetActive(true);
  row->SetLocalPosition({0, -rowHeight * static_cast<float>(index), 0});
  return *row;
}

void HideRowsFrom(engine::Object& grid, int count) {
  // Names count from 1, so a count of 3 keeps "1" to "3" and hides "4" onwards. Children without a
  // row number read as 0 and stay as they are.
  for (engine::Object* child : grid.Children())
    if (RowNumber(*child) > count) child->SetActive(false);
}

void ResetScrollNextStep(widgets::UIScrollView& scroll) {
  auto* hub = routine::Hub<routine::HubCore>();
  if (!hub) {
    scroll.ResetPosition();
    return;
  }
  auto weak = scroll.WeakAs<widgets::UIScrollView>();
  // The view may be destroyed before the step runs, so the callback holds it weakly.
  hub->DelayVoidDelegate(0, [weak] {
    if (auto* s = weak.Get()) s->ResetPosition();
  });
}

}  // namespace alliance
