/*
 * Drives two event popups: one fills the tab that fits a seasonal event's display type, the other
 * shows a first-charge offer with its reward cells and a countdown. Their data comes in through
 * SetQueuedArgs, which hands it to SetInfo or SetData; until then Update has nothing to show.
 * Observers added in Awake close the popups when the held event information changes under them.
 * Clicks on reward cells in both popups end in OpenRewardItems, which picks the popup by the
 * number of items.
 */
#include "content/event/SeasonalEventScreens.h"

#include <string>

#include "core/GameData.h"
#include "routine/HubAccess.h"
#include "routine/package/HubCashPackage.h"
#include "rules/device/TableCache.h"
#include "rules/event/EventRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/CashchargeEventTable.h"
#include "tables/groups/SeasonalEventTable.h"
#include "tables/readers/QuestReaders.h"
#include "ui/CommonList.h"
#include "ui/RewardItemInfoPopup.h"
#include "widgets/Markup.h"

namespace content {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;

namespace {

constexpr const char* kSeasonalTexts = "String_UI_EventHall";
// Event times and spans are in nanoseconds, so this is one second.
constexpr int64_t kSeasonalSecond = 1'000'000'000;

ui::UIManager* SeasonalUIManager() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// Leaves the label alone when the text is the same, which lets callers run it often; a null label
// is ignored.
void SetSeasonalLabel(widgets::UILabel* label, const std::string& text) {
  if (label && label->Text() != text) label->SetText(text);
}

// Closes the seasonal screen once its event leaves the held list.
class SeasonalObserver : public core::GameNotification {
 public:
  engine::WeakHandle<SeasonalEventUI> popup;
  void OnUpdateSeasonalEventInfo() override {
    if (auto* p = popup.Get()) p->OnEventsChanged();
  }
};

// New cash-charge information replaces the offer shown: the popup closes.
class FirstChargeObserver : public core::GameNotification {
 public:
  void OnUpdateGetCashChargeEventInfo() override {
    if (auto* m = SeasonalUIManager()) m->ClosePopup(ui::PopupType::FirstChargeEvent);
  }
};

}  // namespace

// ---- Seasonal ------------------------------------------------------------------------------

void SeasonalEventUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
  // An observer already on the object is reused, so one notification does not run the check twice.
  auto* o = GetObject().GetComponent<SeasonalObserver>();
  if (!o) o = GetObject().AddComponent<SeasonalObserver>();
  o->popup = WeakAs<SeasonalEventUI>();
  for (int i = 0; i < kTabCount; ++i) Tab(i)->SetActive(false);
  // This cell is the template that FillRewardGrid copies. Its missing labels and button are added
  // here, and it is hidden so that only the copies show.
  engine::Object* cell = listObj.Get();
  for (const char* part : {"ItemName", "ItemCount"}) {
    engine::Object* o = widgets::FindOrCreatePath(*cell, part);
    if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
  }
  if (!cell->GetComponent<widgets::UIButton>()) cell->AddComponent<widgets::UIButton>();
  cell->SetActive(false);
}

// Tabs sit under "Tabs/0", "Tabs/1" and so on. A tab the layout lacks is created, which is why
// callers use the result without a null check.
engine::Object* SeasonalEventUI::Tab(int index) {
  return widgets::FindOrCreatePath(GetObject(), "Tabs/" + std::to_string(index));
}

widgets::UILabel* SeasonalEventUI::TabLabel(int index, const char* name) {
  engine::Object* o = widgets::FindOrCreatePath(*Tab(index), name);
  auto* l = o->GetComponent<widgets::UILabel>();
  return l ? l : o->AddComponent<widgets::UILabel>();
}

void SeasonalEventUI::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null on a different type instead of throwing, so an empty
  // list or a foreign argument leaves the screen as it was.
  if (const auto* info = args.empty() ? nullptr : std::any_cast<core::SeasonEventSubInfo>(&args[0]))
    SetInfo(*info);
}

void SeasonalEventUI::SetInfo(const core::SeasonEventSubInfo& info) {
  eventSubInfo = info;
  // Reset before the lookup, so that an early return below leaves typeIndex at -1 and Update idle.
  type = 0;
  typeIndex = -1;
  const pc::SeasonalEventInfo* found = nullptr;
  for (const auto& e : core::GameData::EventInfo->seasonalEventList)
    if (e.EventID.value_or("") == info.eventID) {
      found = &e;
      break;
    }
  display.reset();
  if (found) {
    // Copied, because Update goes on reading the start and end times after the held list may have
    // changed.
    eventInfo = *found;
    if (const auto* row = datatables::FindSeasonalEvent(
            datatables::SeasonalEventTable()->SeasonalEvent_Display, found->DisplayType))
      display = *row;
  }
  if (!display) return;  // an event the hall no longer holds: the screen stays empty
  type = static_cast<int32_t>(display->SeasonalEventDisplayType);
  // Display types count from one and tabs from zero: type 1 opens tab 0. Type 0 gives -1 and is
  // turned away below, as is any index from kTabCount up.
  typeIndex = type - 1;
  if (typeIndex < 0 || typeIndex >= kTabCount) return;
  for (int i = 0; i < kTabCount; ++i) Tab(i)->SetActive(i == typeIndex);
  TabLabel(typeIndex, "Name")
      ->SetText(widgets::EscapeMarkup(rules::LocalText("String_Name_Event", display->EventName)));
  TabLabel(typeIndex, "Info")
      ->SetText(
          widgets::EscapeMarkup(rules::LocalText("String_Explain_Event", display->EventInfo)));
  TabLabel(typeIndex, "Perform")
      ->SetText(
          widgets::EscapeMarkup(rules::LocalText("String_Explain_Event", display->Eventperform)));
  // Each tab has its own time label. Clearing the remembered text makes Update write to the newly
  // chosen one even when the text equals what was last shown. typeIndex and eventInfo must be set
  // before this call.
  shownTime_.clear();
  Update();
  using T = nDataTables::SeasonalEventDisplayType;
  const auto kind = display->SeasonalEventDisplayType;
  if (kind == T::SEDT_Buff || kind == T::SEDT_NormalItem) {
    engine::Object* o = widgets::FindOrCreatePath(*Tab(typeIndex), "Picture");
    auto* t = o->GetComponent<widgets::UITexture>();
    rules::GameUtils::SetEventTexture(t ? t : o->AddComponent<widgets::UITexture>(),
                                      display->EventImg);
  }
  // A normal item event gets both the picture and the grid, a buff event only the picture, and a
  // combine event only the grid.
  if (kind == T::SEDT_NormalItem || kind == T::SEDT_CombinItem) FillRewardGrid(typeIndex);
  engine::Object* table = widgets::FindOrCreatePath(*Tab(typeIndex), "Table");
  auto* layout = table->GetComponent<widgets::UITable>();
  if (!layout) {
    layout = table->AddComponent<widgets::UITable>();
    layout->columns = 1;
  }
  // Comes last because the table lays out the grid, whose cells have just been replaced.
  layout->Reposition();
}

void SeasonalEventUI::FillRewardGrid(int index) {
  engine::Object* grid = widgets::FindOrCreatePath(*Tab(index), "Table/Grid");
  auto* layout = grid->GetComponent<widgets::UIGrid>();
  if (!layout) layout = grid->AddComponent<widgets::UIGrid>();
  // The old cells go before the reply is checked, so an event without a reply shows an empty grid
  // and not the previous event's rewards.
  GetEngine().DestroyChildren(grid);
  const auto& reply = eventSubInfo.rspGetSeasonEventSubInfo_data;
  if (!reply) return;
  int n = 0;
  auto weak = WeakAs<SeasonalEventUI>();
  for (const auto& item : G::GetSeasonalRewardItems(reply->ItemRewardTypeEventList.value_or(
           std::vector<pc::SeasonalEventItemRewardInfo>{}))) {
    auto* list =
        widgets::CopyTemplate<ui::CommonList>(GetEngine(), *listObj, grid, std::to_string(n++));
    list->SetInfoForItem(item);
    auto* b = list->GetObject().GetComponent<widgets::UIButton>();
    if (!b) b = list->GetObject().AddComponent<widgets::UIButton>();
    // The item is captured by value, so the click does not depend on the reply it came from; the
    // weak handle makes it do nothing once the screen is gone.
    widgets::EventDelegate::Set(b->onClick, [weak, item] {
      if (auto* self = weak.Get()) self->OnClickItemList(item);
    });
  }
  layout->Reposition();
}

void SeasonalEventUI::Update() {
  if (typeIndex < 0 || typeIndex >= kTabCount) return;
  const int64_t now = G::GetEventServerTime();
  // The exact start time still counts as not started. With a start at 100 s and an end at 160 s,
  // 90 s shows text 9 with 10 s left, and 130 s shows text 8 with 30 s left.
  const bool started = now > eventInfo.StartTime;
  const std::string text = rules::LocalText(
      kSeasonalTexts, started ? 8 : 9,
      G::GetTimeTextUseNanoSec(started ? eventInfo.EndTime - now : eventInfo.StartTime - now));
  if (text == shownTime_) return;
  shownTime_ = text;
  SetSeasonalLabel(TabLabel(typeIndex, "Time"), text);
}

void SeasonalEventUI::OnClickItemList(const pc::InvenItem& item) {
  if (item.ItemType != 0) OpenRewardItems({item});
}

void SeasonalEventUI::OnClickCloseButton() {
  if (auto* m = SeasonalUIManager()) m->CloseAllPopup();
}

// An event still in the list leaves the screen as it is. Otherwise the item popup is closed along
// with the screen; RewardItemInfo is enough, since a cell click passes a single item.
void SeasonalEventUI::OnEventsChanged() {
  for (const auto& e : core::GameData::EventInfo->seasonalEventList)
    if (e.EventID.value_or("") == eventSubInfo.eventID) return;
  if (auto* m = SeasonalUIManager()) {
    m->ClosePopup(ui::PopupType::RewardItemInfo);
    m->ClosePopup(ui::PopupType::SeasonalEvent);
  }
}

// ---- First charge --------------------------------------------------------------------------

void FirstChargeEventPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
  widgets::EventDelegate::Set(goButton->onClick, [this] { OnClickGoToCashChargeBtn(); });
  // This observer needs no handle to the popup, as it closes it by type.
  if (!GetObject().GetComponent<FirstChargeObserver>())
    GetObject().AddComponent<FirstChargeObserver>();
  listObj->SetActive(false);
}

void FirstChargeEventPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* data =
          args.empty() ? nullptr : std::any_cast<pc::CashChargeEventScheduleInfo>(&args[0]))
    SetData(*data);
}

// May be called again for another offer: the cells are rebuilt and the countdown starts afresh.
// The name comes from the first row of the event's type, and stays unchanged if there is none,
// while every row of the reward type becomes a cell.
void FirstChargeEventPopup::SetData(const pc::CashChargeEventScheduleInfo& data) {
  cashChargeData = data;
  const auto tables = datatables::CashchargeEventTable();
  for (const auto& row : tables->CashChargeEvent)
    if (static_cast<int32_t>(row.CashChargeEventType) == data.CashChargeEventType) {
      nameLabel->SetText(
          widgets::EscapeMarkup(rules::LocalText("String_Name_Event", row.EventName)));
      break;
    }
  GetEngine().DestroyChildren(&grid->GetObject());
  int n = 0;
  for (const auto& row : tables->CashChargeEventRewardGroup) {
    if (static_cast<int32_t>(row.CashChargeEventRewardType) != data.CashChargeEventRewardType)
      continue;
    widgets::CopyTemplate<FirstChargeEventItem>(GetEngine(), *listObj, &grid->GetObject(),
                                                std::to_string(n++))
        ->SetData(static_cast<uint16_t>(row.ItemType), row.Amount);
  }
  grid->Reposition();
  const int64_t now = G::GetEventServerTime();
  remain_ = G::GetFirstChrgetDisplayRemainTick(data, now);
  // The first step is due a full second from now, since ShowRemain below already shows the
  // starting value.
  nextStep_ = now + kSeasonalSecond;
  running_ = true;
  ShowRemain();
}

void FirstChargeEventPopup::ShowRemain() {
  SetSeasonalLabel(timeLabel.Get(),
                   rules::LocalText(kSeasonalTexts, 56, G::GetTimeTextUseNanoSec(remain_)));
}

void FirstChargeEventPopup::Update() {
  if (!running_) return;
  const int64_t now = G::GetEventServerTime();
  if (now < nextStep_) return;
  // One step a second, as a countdown; at the rotation boundary it starts the next span.
  while (nextStep_ <= now) {
    // A late frame catches up. With nextStep_ at 10 s and now at 12.5 s, the loop runs three
    // times, takes 3 s off remain_ and leaves nextStep_ at 13 s.
    nextStep_ += kSeasonalSecond;
    remain_ -= kSeasonalSecond;
    if (remain_ < 1) remain_ = G::GetFirstChrgetDisplayRemainTick(cashChargeData, now);
  }
  // Reached only on a second's step, so the popup may close slightly after EndTime. Clearing
  // running_ first keeps later updates from asking for the close again.
  if (cashChargeData.EndTime < now) {
    running_ = false;
    if (auto* m = SeasonalUIManager()) m->ClosePopup(ui::PopupType::FirstChargeEvent);
    return;
  }
  ShowRemain();
}

void FirstChargeEventPopup::OnClickGoToCashChargeBtn() {
  if (auto* shop = routine::Hub<routine::HubCashPackage>()) shop->OpenGoldShop();
}

void FirstChargeEventPopup::OnClickCloseButton() {
  if (auto* m = SeasonalUIManager()) m->CloseAllPopup();
}

void FirstChargeEventItem::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  if (!b) b = GetObject().AddComponent<widgets::UIButton>();
  auto weak = WeakAs<FirstChargeEventItem>();
  widgets::EventDelegate::Set(b->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickItem();
  });
}

void FirstChargeEventItem::SetData(uint16_t type, int64_t count) {
  // SetData is called on a cell straight after it is copied, so the parts are bound before the
  // widgets are touched.
  BindParts();
  itemType = type;
  itemCount = count;
  const auto t = nDataTables::ItemType(type);
  // Cleared first, so that a type without a row does not keep the former item's row, which
  // OnClickItem reads to recognise a box.
  itemData.reset();
  if (const auto* row = G::GetItem_List(t)) itemData = *row;
  G::SetItemIconSprite(icon.Get(), t);
  if (const auto* display = G::GetItem_Display(t)) {
    const rules::Color32 c = G::GetItemBGColor(display->ItemIconGrade);
    // Turns byte channels into the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2.
    grade->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    amountLabel->SetText(display->ItemIconStringKey != 0 ? G::GetItemAmount(display)
                                                         : std::string());
  }
  nameLabel->SetText(widgets::EscapeMarkup(G::GetItemName(t).value_or("")));
  countLabel->SetText(rules::LocalText(kSeasonalTexts, 57, base::Format("{0:N0}", count)));
}

void FirstChargeEventItem::OnClickItem() {
  if (itemType == 0) return;
  // A fixed reward box opens on its contents. If the lookup yields none, the code falls through
  // and shows the box itself as a single item with its count.
  if (itemData && itemData->ItemUseType == nDataTables::ItemUseType::IUT_FixedRewardBox) {
    if (auto items = G::GetFixedRewardBoxItems(itemType)) return OpenRewardItems(*items);
  }
  pc::InvenItem item;
  item.ItemType = itemType;
  item.ItemCount = itemCount;
  OpenRewardItems({item});
}

// One item opens the item popup, two or more the group popup, and an empty list opens nothing.
void OpenRewardItems(const std::vector<pc::InvenItem>& items) {
  auto* m = SeasonalUIManager();
  if (!m || items.empty()) return;
  if (items.size() == 1) {
    if (auto* p = m->MakePopup<ui::RewardItemInfoPopup>(ui::PopupType::RewardItemInfo))
      p->SetInfo(items.front());
    return;
  }
  if (auto* p = m->MakePopup<ui::RewardItemInfoPopup>(ui::PopupType::RewardItemGroupInfo))
    p->SetInfo(items);
}

void RegisterSeasonalEventScreens() {
  ui::UIManager::RegisterPopupController<SeasonalEventUI>(ui::PopupType::SeasonalEvent);
  ui::UIManager::RegisterPopupController<FirstChargeEventPopup>(ui::PopupType::FirstChargeEvent);
  // The cell is a view inside a popup, so it is registered by name with the view templates and not
  // with the popup manager.
  widgets::ViewTemplates::RegisterComponentType<FirstChargeEventItem>("FirstChargeEventItem");
}

}  // namespace content
