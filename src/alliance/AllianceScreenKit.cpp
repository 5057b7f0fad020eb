#include "alliance/AllianceScreenKit.h"

#include <string>
#include <utility>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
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

ui::RecyclingScroll* SetUpRowScroll(engine::Object& area, int rowHeight,
                                    widgets::UIScrollView** scroll) {
  if (!area.GetComponent<widgets::UIPanel>()) {
    auto* panel = area.AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 900, 5.0f * static_cast<float>(rowHeight)};
  }
  auto* view = area.GetComponent<widgets::UIScrollView>();
  if (!view) {
    view = area.AddComponent<widgets::UIScrollView>();
    view->movement = widgets::Movement::Vertical;
  }
  if (scroll) *scroll = view;
  engine::Object* grid = area.Find("Grid");
  if (!grid) grid = area.CreateChild("Grid");
  engine::Object* rowTemplate = area.Find("Row");
  if (!rowTemplate) rowTemplate = area.CreateChild("Row");
  rowTemplate->SetActive(false);
  auto* list = grid->GetComponent<ui::RecyclingScroll>();
  if (!list) list = grid->AddComponent<ui::RecyclingScroll>();
  list->itemObject = rowTemplate->Weak();
  list->columnLimit = 1;
  list->cellWidth = 900;
  list->cellHeight = rowHeight;
  return list;
}

engine::Object& RowObjectAt(engine::Object& grid, int index, float rowHeight) {
  const std::string name = std::to_string(index + 1);
  engine::Object* row = grid.Find(name);
  if (!row) row = grid.CreateChild(name);
  row->SetActive(true);
  row->SetLocalPosition({0, -rowHeight * static_cast<float>(index), 0});
  return *row;
}

void HideRowsFrom(engine::Object& grid, int count) {
  for (engine::Object* child : grid.Children()) {
    int n = 0;
    try {
      n = std::stoi(child->Name());
    } catch (...) {
      continue;
    }
    if (n > count) child->SetActive(false);
  }
}

}  // namespace alliance
