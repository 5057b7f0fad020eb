/*
 * Fills and runs the seasonal event popups: the two accrue popups, and the reward history. An
 * accrue popup gets its event id and amount through SetQueuedArgs, and SetInfo then rebuilds all
 * that it shows, calling the subclass hook SetRecieveAll on the way. Update counts down to the
 * event's end and closes the popups, as does an observer when the event leaves the shared event
 * list. The history starts from one page; its row callback asks for the next one, which comes back
 * through HistoryObserver to AddList. Both kinds read core::GameData::EventInfo, and Awake must
 * have prepared the layout parts before SetInfo runs.
 */
#include "content/event/AccrueRewardPopups.h"

#include "content/event/EventHallUI.h"
#include "content/event/SeasonalEventScreens.h"
#include "core/EventInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "routine/HubAccess.h"
#include "routine/event/HubEvents.h"
#include "routine/package/HubCashPackage.h"
#include "rules/event/EventRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/QuestTexts.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/SeasonalEventTable.h"
#include "tables/groups/UserTable.h"
#include "tables/readers/QuestReaders.h"
#include "ui/CommonList.h"
#include "ui/RecyclingScroll.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"

namespace content {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;

namespace {

constexpr const char* kAccrueTexts = "String_UI_EventHall";
constexpr int kSeasonalHistoryRowHeight = 90;
constexpr float kAccrueCellWidth = 110;

// The list's line in a dump adds how far it was scrolled to bring its target step up.
class AccrueScrollMark : public engine::Clonable<AccrueScrollMark>, public widgets::DumpDetail {
 public:
  float scrolled = 0;
  std::string DumpText() const override {
    // A list that was not scrolled adds an empty text, so only a real shift shows in the dump.
    return scrolled == 0.0f ? std::string() : "scrolled=" + widgets::DumpFixed2(scrolled);
  }
};

// Closes both types, since the observer and the base class do not track which of the two is open.
// Does nothing when there is no UIManager.
void CloseBothAccruePopups() {
  if (!ui::UIManager::HasInstance()) return;
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AccrueChargeReward);
  ui::UIManager::instance()->ClosePopup(ui::PopupType::AccrueConsumeReward);
}


widgets::UILabel* AccrueLabelAt(engine::Object& parent, const char* path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  auto* l = o->GetComponent<widgets::UILabel>();
  return l ? l : o->AddComponent<widgets::UILabel>();
}

// Returns a pointer to the table's row, or null when the display type has none, so callers check
// it before use.
const nDataTables::cSeasonalEvent_Display* AccrueDisplayRow(int32_t displayType) {
  return datatables::FindSeasonalEvent(datatables::SeasonalEventTable()->SeasonalEvent_Display,
                                       displayType);
}

// Shuts the accrue popups once their event is gone.
class AccrueObserver : public core::GameNotification {
 public:
  std::string eventID;
  void OnUpdateSeasonalEventInfo() override {
    // Runs on each event list update. As long as an event with this id is still listed nothing
    // happens; otherwise the popups close first and the message opens after them, so that it is
    // not left behind an accrue popup.
    for (const auto& e : core::GameData::EventInfo->seasonalEventList)
      if (e.EventID.value_or("") == eventID) return;
    CloseBothAccruePopups();
    if (ui::UIManager::HasInstance())
      ui::UIManager::instance()->OpenOkPopup(rules::LocalText(kAccrueTexts, 52),
                                             rules::LocalText(kAccrueTexts, 53),
                                             rules::LocalText("String_UI_Common", 100005), nullptr);
  }
};

class HistoryObserver : public core::GameNotification {
 public:
  // Held weakly, so a page that arrives after the popup is gone is dropped.
  engine::WeakHandle<SeasonalEventHistoryUI> popup;
  void OnAddSeasonalEventHistory(const std::vector<pc::SeasonalEventActionResult>& list) override {
    if (auto* p = popup.Get()) p->AddList(list);
  }
};

std::string SeasonalHistoryText(const pc::SeasonalEventActionResult& e) {
  // The first table row for the action type supplies the text key; without a match the key stays
  // 0. A missing display row or item name becomes an empty string, so the line is still built.
  int key = 0;
  for (const auto& row : datatables::UserTable()->UserActionType_Attribute)
    if (row.UserActionType == nDataTables::UserActionType(e.UserActionType)) {
      key = row.EventHistoryString;
      break;
    }
  const auto* display = AccrueDisplayRow(e.DisplayType);
  const std::string eventName =
      display ? rules::LocalText("String_Name_Event", display->EventName) : std::string();
  const std::string item =
      G::GetItemName(nDataTables::ItemType(e.RewardItemType)).value_or(std::string());
  // The arguments fill the text by position: purpose, event name, item name, count. Their order
  // must match the placeholders of the history strings.
  return rules::LocalText(
      "String_Explain_EventHistory", key,
      G::GetPurposeStr(nDataTables::UserActionType(e.UserActionType), e.Purpose), eventName, item,
      std::to_string(e.RewardItemCount));
}

}  // namespace

// ---- Accrue ------------------------------------------------------------------------------

void AccrueBaseRewardPopup::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnCloseAllPopup(); });
  // Added here so that SetInfo finds the observer and can hand it the event id.
  if (!GetObject().GetComponent<AccrueObserver>()) GetObject().AddComponent<AccrueObserver>();
  engine::Object& area = itemScroll->GetObject();
  auto* clip = area.GetComponent<widgets::UIPanel>();
  if (!clip) clip = area.AddComponent<widgets::UIPanel>();
  // A panel that already clips keeps its own region; the 900 by 400 area is only the fallback for
  // a screen without one.
  if (!clip->HasClipping()) {
    clip->clipping = widgets::Clipping::SoftClip;
    clip->baseClipRegion = {0, 0, 900, 400};
  }
  if (!area.GetComponent<AccrueScrollMark>()) area.AddComponent<AccrueScrollMark>();
  itemScroll->movement = widgets::Movement::Vertical;
  // One column with 8 units of vertical padding stacks the step groups; a table that already has a
  // layout is left as it is.
  if (!table->GetComponent<widgets::UITable>()) {
    auto* layout = table->AddComponent<widgets::UITable>();
    layout->columns = 1;
    layout->padding = {0, 8};
  }
}

void AccrueBaseRewardPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The types must
  // match exactly: std::string, int64_t, bool. An amount queued as a plain int, or a short list,
  // means SetInfo is not called.
  const auto* id = args.size() > 0 ? std::any_cast<std::string>(&args[0]) : nullptr;
  const auto* amount = args.size() > 1 ? std::any_cast<int64_t>(&args[1]) : nullptr;
  const auto* charge = args.size() > 2 ? std::any_cast<bool>(&args[2]) : nullptr;
  if (id && amount && charge) SetInfo(*id, *amount, *charge);
}

void AccrueBaseRewardPopup::SetInfo(const std::string& _EventID, int64_t _value,
                                    bool _isChargeEvent) {
  eventID = _EventID;
  value = _value;
  isChargeEvent = _isChargeEvent;
  if (auto* o = GetObject().GetComponent<AccrueObserver>()) o->eventID = eventID;
  // Cleared first, so an event that is no longer listed does not keep the data of an earlier call.
  seasonalEventInfo.reset();
  display.reset();
  seasonEventSubInfo = {eventID, nullptr};
  for (const auto& e : core::GameData::EventInfo->seasonalEventList)
    if (e.EventID.value_or("") == eventID) {
      seasonalEventInfo = e;
      if (const auto* row = AccrueDisplayRow(e.DisplayType)) display = *row;
      break;
    }
  for (const auto& sub : core::GameData::EventInfo->seasonEventSubInfoList)
    if (sub.eventID == eventID) {
      seasonEventSubInfo = sub;
      break;
    }
  // The sorted order is relied on below: box i and group i both stand for steps[i], and AllReached
  // looks at the last step alone.
  steps = G::GetSortedAccrueSteps(eventID);
  // An event that is not listed gets end time 0, so the Update call below finds no time left and
  // closes the popup.
  endTime = seasonalEventInfo ? seasonalEventInfo->EndTime : 0;
  if (display) {
    titleLabel->SetText(rules::LocalText("String_Name_Event", display->EventName));
    helpLabel->SetText(rules::LocalText("String_Explain_Event", display->EventShortInfo));
    G::SetEventTexture(picture.Get(), display->EventImg);
  }
  // Called directly so that the remaining time is right at once, without waiting for the next
  // frame.
  Update();
  // Must follow the display block: once all steps are reached it replaces the event's help text
  // set there.
  SetRecieveAll();

  // One box per step along the bar, open once reached; the bar fills whole steps and the part
  // of the step under way.
  widgets::UIProgressBar* progress = bar.Get();
  if (!progress->foregroundWidget) {
    auto* fg = barForeground->GetComponent<widgets::UISprite>();
    if (!fg) fg = barForeground->AddComponent<widgets::UISprite>();
    // With the default widthPerOnce of 150 this makes a bar 450 wide and 20 high, and only when
    // the progress bar has no foreground yet.
    fg->SetDimensions(static_cast<int>(widthPerOnce) * 3, 20);
    progress->foregroundWidget = fg;
  }
  GetEngine().DestroyChildren(&progress->foregroundWidget->GetObject());
  std::vector<int64_t> points;
  for (const auto& step : steps) points.push_back(step.CompleteValue);
  engine::Object* boxTemplate = boxObj.Get();
  if (!boxTemplate->GetComponent<AccrueBoxIcon>()) boxTemplate->AddComponent<AccrueBoxIcon>();
  boxTemplate->SetActive(false);
  const auto icons =
      G::GetSliderBoxIconList<AccrueBoxIcon>(progress, boxTemplate, points, value, widthPerOnce);
  auto weak = WeakAs<AccrueBaseRewardPopup>();
  for (std::size_t i = 0; i < icons.size() && i < steps.size(); ++i) {
    AccrueBoxIcon* icon = icons[i];
    icon->GetObject().SetActive(true);
    const pc::SeasonalEventAccumulateInfo& step = steps[i];
    // Reaching the value exactly counts as received. With an amount of 500 and steps at 300, 500
    // and 1000, the first two boxes are open and the third is not.
    icon->SetInfo(
        value < step.CompleteValue ? ui::RewardState::CantReceive : ui::RewardState::Recieved,
        std::to_string(step.CompleteValue), step, [weak](const std::any& d) {
          auto* self = weak.Get();
          const auto* tapped = std::any_cast<pc::SeasonalEventAccumulateInfo>(&d);
          if (self && tapped) self->OnClickBoxIcon(*tapped);
        });
  }

  // The rewards of each step; the list then scrolls to the first one not yet reached.
  GetEngine().DestroyChildren(table.Get());
  groupObj->SetActive(false);
  itemObj->SetActive(false);
  if (!itemObj->GetComponent<ui::CommonList>()) itemObj->AddComponent<ui::CommonList>();
  // Stays empty when every step is reached, and then the list remains at its top.
  std::optional<std::size_t> target;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    engine::Object* group = GetEngine().Instantiate(*groupObj, table.Get());
    // Groups are made in step order, so the child index in the table equals the step index that
    // ScrollToStep receives.
    group->SetName(std::to_string(i));
    group->SetActive(true);
    AccrueLabelAt(*group, "Header")
        ->SetText(rules::LocalText(kAccrueTexts, isChargeEvent ? 48 : 63,
                                   base::Grouped(steps[i].CompleteValue)));
    if (!target && !G::IsAccrueStepReached(steps[i], value)) target = i;
    engine::Object* grid = widgets::FindOrCreatePath(*group, "Grid");
    int m = 0;
    for (const auto& item : G::GetAccrueStepRewardItems(steps[i])) {
      auto* list =
          widgets::CopyTemplate<ui::CommonList>(GetEngine(), *itemObj, grid, std::to_string(m++));
      list->SetInfoForItem(item);
      // m was already raised when the cell was named, hence m - 1: cells "0", "1" and "2" stand at
      // x = 0, 110 and 220.
      list->GetObject().SetLocalPosition({kAccrueCellWidth * static_cast<float>(m - 1), 0, 0});
    }
  }
  // The groups are laid out and the scroll goes back to its start before the routine runs, because
  // ScrollToStep measures the laid out groups and moves relative to the current position.
  if (auto* layout = table->GetComponent<widgets::UITable>()) layout->Reposition();
  itemScroll->ResetPosition();
  if (auto* mark = itemScroll->GetObject().GetComponent<AccrueScrollMark>()) mark->scrolled = 0;
  if (target) StartRoutine(ScrollToStep(this, *target));
}

// Waits a frame, then measures the first group and the target group in the table's space and moves
// the list by the distance between their top edges.
engine::Routine AccrueBaseRewardPopup::ScrollToStep(AccrueBaseRewardPopup* self, std::size_t step) {
  co_await engine::NextFrame{};
  engine::Object& table = *self->table;
  // The table may have changed during the wait, so the index is checked again before a child is
  // read.
  if (step >= table.Children().size() || table.Children().empty()) co_return;
  const widgets::Bounds first = widgets::CalculateRelativeWidgetBounds(table, *table.Children()[0]);
  const widgets::Bounds target =
      widgets::CalculateRelativeWidgetBounds(table, *table.Children()[step]);
  // With y pointing up, a first group whose top is at 0 and a target whose top is at -300 give
  // 300, which lifts the target to where the first group was. Step 0 gives 0 and nothing moves.
  const float distance = first.Max().y - target.Max().y;
  if (distance != 0.0f) self->itemScroll->MoveRelative({0, distance, 0});
  if (auto* mark = self->itemScroll->GetObject().GetComponent<AccrueScrollMark>())
    mark->scrolled = distance;
}

bool AccrueBaseRewardPopup::AllReached() const {
  // Testing the last step is enough because steps are sorted. An event without steps does not
  // count as reached.
  return !steps.empty() && G::IsAccrueStepReached(steps.back(), value);
}

void AccrueBaseRewardPopup::Update() {
  // Idle until SetInfo has given an event id, and again once closing has begun.
  if (eventID.empty() || closing_) return;
  const int64_t remain = endTime - G::GetEventServerTime();
  if (remain < 1) {
    // Set before the notice opens, so later frames do not open it again while the popup is going
    // away.
    closing_ = true;
    if (auto* hub = routine::Hub<routine::HubCore>())
      hub->OpenNotifyPopup(rules::LocalText(kAccrueTexts, 53));
    CloseBothAccruePopups();
    return;
  }
  const std::string text = rules::LocalText(kAccrueTexts, 49, G::GetTimeTextUseNanoSec(remain));
  // The text is compared first, so the label is touched only when the shown time changes and not
  // on every frame.
  if (remainTimeLabel->Text() != text) remainTimeLabel->SetText(text);
}

void AccrueBaseRewardPopup::OnClickBackButton() { CloseBothAccruePopups(); }

void AccrueBaseRewardPopup::OnCloseAllPopup() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

void AccrueBaseRewardPopup::OnClickBoxIcon(const pc::SeasonalEventAccumulateInfo& step) {
  // A temporary item carrying just the step's reward type and count, made for the reward view;
  // tapping a box claims nothing here.
  pc::InvenItem item;
  item.ItemType = step.RewardItemType;
  item.ItemCount = step.RewardItemCount;
  OpenRewardItems({item});
}

void AccrueChargeRewardPopup::Awake() {
  // The base must run too: it wires the back and close buttons and prepares the list that SetInfo
  // fills.
  AccrueBaseRewardPopup::Awake();
  widgets::EventDelegate::Set(button->onClick, [this] { OnCharege(); });
}

void AccrueChargeRewardPopup::SetRecieveAll() {
  // The label shows the shared total in EventInfo, while AllReached uses the amount given to
  // SetInfo.
  accrueStateLabel->SetText(
      rules::LocalText(kAccrueTexts, 46, base::Grouped(core::GameData::EventInfo->accrueCharge)));
  if (AllReached()) {
    widgets::SetButtonEnabled(button.Get(), false);
    helpLabel->SetText(rules::LocalText(kAccrueTexts, 60));
  }
}

void AccrueChargeRewardPopup::OnCharege() {
  if (auto* hud = routine::Hub<routine::HubCashPackage>()) hud->OpenGoldShop();
}

// Works like the charge popup's version but reads the consumed total, and has no button to turn
// off.
void AccrueConsumeRewardPopup::SetRecieveAll() {
  accrueStateLabel->SetText(
      rules::LocalText(kAccrueTexts, 54, base::Grouped(core::GameData::EventInfo->accrueConsume)));
  if (AllReached()) helpLabel->SetText(rules::LocalText(kAccrueTexts, 60));
}

// ---- History -----------------------------------------------------------------------------

void SeasonalEventHistoryUI::Awake() {
  PopupController::Awake();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeButton->onClick, [this] { OnClickCloseButton(); });
  auto* o = GetObject().GetComponent<HistoryObserver>();
  if (!o) o = GetObject().AddComponent<HistoryObserver>();
  o->popup = WeakAs<SeasonalEventHistoryUI>();
  // The empty list says so in words; it shows only while no reward is listed.
  if (auto* e = empty.Get()) {
    widgets::UILabel* label = AccrueLabelAt(*e, "Label");
    // A text already set on the label is kept; the localized one only fills a blank.
    if (label->Text().empty()) label->SetText(rules::LocalText(kAccrueTexts, 127));
    e->SetActive(false);
  }
  engine::Object& area = scroll->GetObject();
  if (!area.GetComponent<widgets::UIPanel>()) {
    auto* clip = area.AddComponent<widgets::UIPanel>();
    clip->clipping = widgets::Clipping::SoftClip;
    // Six rows of 90 make a window 540 high.
    clip->baseClipRegion = {0, 0, 900, 6.0f * kSeasonalHistoryRowHeight};
  }
  scroll->movement = widgets::Movement::Vertical;
  engine::Object* row = area.Find("Row");
  if (!row) row = area.CreateChild("Row");
  // "Date" and "Text" are the paths that SeasonalEventHistoryList looks up, so the row template
  // must carry both before it is copied. The template itself stays hidden.
  AccrueLabelAt(*row, "Date");
  AccrueLabelAt(*row, "Text");
  row->SetActive(false);
  auto* list = grid->GetComponent<ui::RecyclingScroll>();
  if (!list) list = grid->AddComponent<ui::RecyclingScroll>();
  list->itemObject = row->Weak();
  list->columnLimit = 1;
  list->cellWidth = 900;
  list->cellHeight = kSeasonalHistoryRowHeight;
}

void SeasonalEventHistoryUI::SetQueuedArgs(const std::vector<std::any>& args) {
  const auto* list =
      args.empty() ? nullptr : std::any_cast<std::vector<pc::SeasonalEventActionResult>>(&args[0]);
  if (list) SetInfo(*list);
}

void SeasonalEventHistoryList::SetInfo(const pc::SeasonalEventActionResult& data) {
  dateLabel->SetText(G::GetTimeTextUseNanoSec2(data.RewardTime, false));
  infoLabel->SetText(SeasonalHistoryText(data));
}

void SeasonalEventHistoryUI::SetInfo(const std::vector<pc::SeasonalEventActionResult>& list) {
  // The flag is cleared before the notification, so listeners that read it see the history as
  // already viewed.
  core::GameData::EventInfo->checkNewSeasonalEventHistory = false;
  if (auto* events = routine::Hub<routine::HubEvents>())
    events->NotifyUpdateNewSeasonalEventHistory();
  historyList = list;
  // A page that is not full is the last one. If a page holds 20, a first list of 13 ends the
  // history, while exactly 20 leaves it open. Set before SetScroll, because the row callback reads
  // it.
  endOfList = list.size() < static_cast<std::size_t>(core::GameConst::OnceGetSEventHistoryCount);
  if (auto* e = empty.Get()) e->SetActive(historyList.empty());
  auto weak = WeakAs<SeasonalEventHistoryUI>();
  grid->GetComponent<ui::RecyclingScroll>()->SetScroll(
      static_cast<int>(historyList.size()), [weak](engine::Object* cell, int index) {
        // The callback can outlive the popup; it then returns false and fills nothing.
        auto* self = weak.Get();
        return self && self->SetDataCB(cell, index);
      });
}

bool SeasonalEventHistoryUI::SetDataCB(engine::Object* row, int index) {
  if (!row) return false;
  // If a page holds 20, rows 18 and 19, 38 and 39 and so on ask for more. With 40 entries held,
  // the number sent is 40 / 20 = 2. requestNewList keeps neighbouring rows from asking for the
  // same page twice.
  const int page = core::GameConst::OnceGetSEventHistoryCount;
  // One page at a time, asked as the rows near a page's end.
  if (index % page >= page - 2 && !endOfList && !requestNewList)
    if (auto* events = routine::Hub<routine::HubEvents>()) {
      requestNewList = true;
      events->ReqGetLordSeasonalEventItemRewardHistory(static_cast<int>(historyList.size()) / page);
    }
  // Checked after the request, so an index with no entry can still ask for a page but leaves the
  // row unfilled.
  if (index < 0 || index >= static_cast<int>(historyList.size())) return false;
  auto* view = row->GetComponent<SeasonalEventHistoryList>();
  if (!view) view = row->AddComponent<SeasonalEventHistoryList>();
  view->SetInfo(historyList[static_cast<std::size_t>(index)]);
  return true;
}

void SeasonalEventHistoryUI::AddList(const std::vector<pc::SeasonalEventActionResult>& list) {
  const std::size_t page = static_cast<std::size_t>(core::GameConst::OnceGetSEventHistoryCount);
  const std::size_t most = static_cast<std::size_t>(core::GameConst::MaxEventHistoryCount);
  // The answer has arrived, so a later row may ask again. This and the short page test come before
  // rows are added, so a row callback sees the current state.
  requestNewList = false;
  if (list.size() < page) endOfList = true;
  auto* recycled = grid->GetComponent<ui::RecyclingScroll>();
  for (const auto& e : list) {
    historyList.push_back(e);
    // The entry is stored first, since SetDataCB refuses an index beyond the end of historyList.
    recycled->AddItem(static_cast<int>(historyList.size()) - 1);
  }
  // The limit is tested after the whole page is in, so the list may end slightly above it; nothing
  // is cut off.
  if (historyList.size() >= most) endOfList = true;
  if (auto* e = empty.Get()) e->SetActive(historyList.empty());
}

void SeasonalEventHistoryUI::OnClickCloseButton() {
  if (ui::UIManager::HasInstance()) ui::UIManager::instance()->CloseAllPopup();
}

// Ties each popup type to the class that runs it. AccrueBaseRewardPopup has no type of its own and
// is used only through its two subclasses.
void RegisterAccrueRewardScreens() {
  ui::UIManager::RegisterPopupController<AccrueChargeRewardPopup>(
      ui::PopupType::AccrueChargeReward);
  ui::UIManager::RegisterPopupController<AccrueConsumeRewardPopup>(
      ui::PopupType::AccrueConsumeReward);
  ui::UIManager::RegisterPopupController<SeasonalEventHistoryUI>(
      ui::PopupType::SeasonalEventHistory);
}

}  // namespace content
