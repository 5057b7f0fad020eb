/*
 * Shows the history of one wonder kind as a scrolling list that grows page by page. The first page
 * comes in through the queued arguments and later ones through the hub's answer to a drag past the
 * end; both end in AddHitoryList, which records the page in the paging state, appends its entries
 * and creates lines for the new ones only. The paging state decides whether a further drag may
 * send a request.
 */
#include "alliance/wonder/WonderHistroyUI.h"

#include <any>

#include "alliance/AllianceScreenKit.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "widgets/Widget.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;

namespace {

// The visible height of 400 holds five lines of 80.
constexpr float kWonderHistoryLineHeight = 80;
constexpr float kWonderHistoryWidth = 900;
constexpr float kWonderHistoryVisibleHeight = 400;

}  // namespace

void WonderHistoryItem::SetData(const std::string& name, const pc::WonderHistoryInfo& data) {
  wonderName = name;
  historyData = data;
}

void WonderHistoryItem::Start() {
  View::Start();
  SetUI();
}

void WonderHistoryItem::SetUI() {
  lbTime->SetText(GU::GetTimeOfDate(historyData.HistoryTime));
  const std::string text = wonder::HistoryMessage(historyData, wonderName);
  // An entry that yields no message leaves the label's text as it is; its time is still shown.
  if (!text.empty()) lbMsg->SetText(text);
}

WonderHistoryItem* WonderHistoryItem::Make(engine::Object& grid, int index, const std::string& name,
                                           const pc::WonderHistoryInfo& data) {
  engine::Object* o = grid.CreateChild(std::to_string(index + 1));
  // Lines are placed by their centre, downwards from the grid's origin: index 0 sits at -40, index
  // 1 at -120, index 4 at -360.
  o->SetLocalPosition({0, -kWonderHistoryLineHeight * (static_cast<float>(index) + 0.5f), 0});
  auto* line = o->AddComponent<WonderHistoryItem>();
  // The parts are bound here because bg is used just below, before the line starts.
  line->BindParts();
  // The line's back gives the list its height, so the drag knows where its end is.
  if (line->bg.Synthesized())
    line->bg->SetDimensions(static_cast<int>(kWonderHistoryWidth),
                            static_cast<int>(kWonderHistoryLineHeight));
  line->SetData(name, data);
  return line;
}

void SetUpWonderHistoryScroll(widgets::UIScrollView& scroll, engine::Object& grid,
                              bool synthesized) {
  // A scroll view that was not synthesized keeps its own panel, clipping and grid position.
  if (!synthesized) return;
  engine::Object& area = scroll.GetObject();
  auto* panel = area.GetComponent<widgets::UIPanel>();
  if (!panel) panel = area.AddComponent<widgets::UIPanel>();
  panel->clipping = widgets::Clipping::SoftClip;
  panel->baseClipRegion = {0, 0, kWonderHistoryWidth, kWonderHistoryVisibleHeight};
  scroll.movement = widgets::Movement::Vertical;
  // Puts the grid's origin at the top edge of the clip region, 200 above its centre. The first
  // line's centre then lies at 200 - 40 = 160, and its upper edge meets the clip edge.
  grid.SetLocalPosition({0, kWonderHistoryVisibleHeight / 2, 0});
}

void WonderHistroyUI::Awake() {
  PopupController::Awake();
  SetUpWonderHistoryScroll(*scrollView, *grid, scrollView.Synthesized());
  auto weak = WeakAs<WonderHistroyUI>();
  scrollView->onDragFinished = [weak] {
    if (auto* self = weak.Get()) self->OnDragFinished();
  };
  lbinfo->SetText(rules::LocalText("String_UI_Alliance", 100031, wonder::kWonderHistoryMaxCount));
  emptyLabel->SetText(wonder::AllianceText(wonder::kWonderHistoryEmptyText));
  OnClick(backButton.Get(), this, &WonderHistroyUI::OnClickBackButton);
  OnClick(closeButton.Get(), this, &WonderHistroyUI::OnCloseAllPopup);
}

void WonderHistroyUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* type = args.size() > 0 ? std::any_cast<nDataTables::FieldObjType>(&args[0]) : nullptr;
  const auto* list =
      args.size() > 1 ? std::any_cast<std::vector<pc::WonderHistoryInfo>>(&args[1]) : nullptr;
  if (type) SetData(*type, list ? *list : std::vector<pc::WonderHistoryInfo>{});
}

void WonderHistroyUI::SetData(nDataTables::FieldObjType type,
                              const std::vector<pc::WonderHistoryInfo>& list) {
  wonderType = type;
  // The name must be set before the list is added, since each line copies it when it is made.
  wonderName = GU::GetFieldObjectName(type);
  AddHitoryList(list);
}

void WonderHistroyUI::AddHitoryList(const std::vector<pc::WonderHistoryInfo>& list) {
  // Remembers where the new entries begin. With 20 held and 5 arriving, from is 20 and lines are
  // made for indexes 20 to 24, below the existing ones.
  const std::size_t from = wonderHistoryList.size();
  paging.Received(list.size());
  wonderHistoryList.insert(wonderHistoryList.end(), list.begin(), list.end());
  Show(objEmpty.Get(), wonderHistoryList.empty());
  if (wonderHistoryList.empty()) return;
  for (std::size_t i = from; i < wonderHistoryList.size(); ++i)
    WonderHistoryItem::Make(*grid, static_cast<int>(i), wonderName, wonderHistoryList[i]);
  // The new lines make the content taller, so the cached bounds have to be worked out again before
  // the next drag is measured.
  scrollView->InvalidateBounds();
}

void WonderHistroyUI::OnDragFinished() {
  if (!paging.CanRequest() || !wonder::DraggedPastEnd(*scrollView)) return;
  auto* hub = routine::Hub<routine::HubWorldWonder>();
  if (!hub) return;
  // Raised only once a hub is found, and before the request goes out. An answer delivered during
  // the call could then still clear it; raised afterwards, the flag would stay set.
  paging.requesting = true;
  auto weak = WeakAs<WonderHistroyUI>();
  // The answer may come after the popup is gone, so the callback holds a weak handle and then does
  // nothing.
  hub->ReqGetWonderHistoryPage(
      wonderType, paging.received,
      [weak](const std::shared_ptr<pc::RspGetWonderHistoryPageByFOType_data>& rsp) {
        if (auto* self = weak.Get()) self->HistoryDataRecieve(rsp);
      });
}

// A null answer or one without a list counts as an empty page. The requesting flag is cleared
// either way, after the page has been recorded.
void WonderHistroyUI::HistoryDataRecieve(
    const std::shared_ptr<pc::RspGetWonderHistoryPageByFOType_data>& rsp) {
  static const std::vector<pc::WonderHistoryInfo> kNoWonderHistory;
  AddHitoryList(rsp && rsp->WonderHistoryInfoList ? *rsp->WonderHistoryInfoList : kNoWonderHistory);
  paging.requesting = false;
}

void WonderHistroyUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::WonderHistory);
}

void WonderHistroyUI::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void RegisterWonderHistroyUI() {
  ui::UIManager::RegisterPopupController<WonderHistroyUI>(ui::PopupType::WonderHistory);
}

}  // namespace alliance
