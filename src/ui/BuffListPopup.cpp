/*
 * Builds the buff popup's rows from one of three sources and runs a countdown in each row. Start
 * sets the texts, InitData gathers and sorts the buffs for UIType, and SetList replaces the rows
 * with one per entry. Event rows are measured in server time, the other two views in server ticks.
 * The observer on the same object forwards change hooks, which repeat InitData and SetList for the
 * views they concern. UIType has to be set before Start, and a row's data before the row starts.
 */
#include "ui/BuffListPopup.h"

#include <algorithm>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/EventInfo.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/QuestEventRecords.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/EffectTable.h"
#include "ui/HudSupport.h"
#include "ui/UIText.h"

namespace ui {

namespace {

namespace pc = packet_client2continent;
using Type = LobbyBuffInfoUI::LobbyBuffInfoUIType;

using hud::ServerTick;
using hud::ServerTime;

// Null for an id the table lacks; the row's SetUI then leaves its name and icon as they were.
const nDataTables::cBuff_Attribute* BuffRow(int32_t id) {
  const auto table = datatables::EffectTable();
  for (const auto& row : table->Buff_Attribute) {
    if (static_cast<int32_t>(row.BuffEffectIDType) == id) return &row;
  }
  return nullptr;
}

const nDataTables::cBuffPopupList_Display* DisplayRow(nDataTables::BuffEffectGroupType group) {
  const auto table = datatables::EffectTable();
  for (const auto& row : table->BuffPopupList_Display) {
    if (row.BuffEffectGroupType == group) return &row;
  }
  return nullptr;
}

std::string ValueText(nDataTables::EffectDisplayType type, float value) {
  return rules::GameUtils::GetEffectValueWithSignString(type, value);
}

void SetIcon(widgets::UISprite* sprite, nDataTables::IconDisplayAtlasType atlas,
             const std::string& name) {
  // Without an atlas the sprite keeps its current one, but the sprite name is still changed.
  if (auto a = rules::GameUtils::GetAtlas(atlas)) sprite->SetAtlas(a);
  sprite->SetSpriteName(name);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A row

void LobbyBuffInfoList::SetInfoForTick(int32_t type, int64_t start, int64_t end, bool townBuff) {
  // Only stores the values. SetUI and Countdown read them when the row starts, so this has to be
  // called before that.
  buffEffectIDType = type;
  startTick = start;
  endTick = end;
  isTownBuff = townBuff;
  isUseTick = true;
}

// Leaves isTownBuff at its default of false, so an event row takes its name and icon from the buff
// row and not from the town display table.
void LobbyBuffInfoList::SetInfoForTime(int32_t type, int64_t start, int64_t end) {
  buffEffectIDType = type;
  startTime = start;
  endTime = end;
  isUseTick = false;
}

void LobbyBuffInfoList::Start() {
  widgets::View::Start();
  SetUI();
  StartRoutine(Countdown(this));
}

void LobbyBuffInfoList::SetUI() {
  const nDataTables::cBuff_Attribute* buff = BuffRow(buffEffectIDType);
  if (!buff) return;
  const nDataTables::cEffect_Attribute* effect =
      rules::GameUtils::GetEffect_Attribute(buff->EffectTypeID);
  const std::string value = ValueText(
      effect ? effect->EffectDisplayType : nDataTables::EffectDisplayType{}, buff->BuffEffectValue);
  if (isTownBuff) {
    const auto* display = DisplayRow(buff->BuffEffectGroupType);
    if (!display) return;
    std::string name = LocalText("String_Name_TownBuff", display->TownBuffName);
    // A value of 0 or 100 shows the bare name; 50, for example, is joined to the name through text
    // 3.
    if (buff->BuffEffectValue != 0 && buff->BuffEffectValue != 100) {
      name = LocalFormat("String_UI_TownBuff", 3, name, value);
    }
    nameLabel->SetText(name);
    SetIcon(iconSprite.Get(), display->IconDisplayAtlasType, display->TownBuffIcon);
    return;
  }
  std::string name = rules::GameUtils::GetEffectExplainString(buff->EffectTypeID);
  // The special buff shows its explanation alone; other effects get their signed value added.
  if (buff->EffectTypeID != nDataTables::EffectTypeID::ETI_User_SpecialBuff) {
    name = LocalFormat("String_UI_TownBuff", 3, name, value);
  }
  nameLabel->SetText(name);
  SetIcon(iconSprite.Get(), buff->IconDisplayAtlasType, buff->BuffIcon);
}

engine::Routine LobbyBuffInfoList::Countdown(LobbyBuffInfoList* self) {
  // Start and end are read once, so later SetInfo calls do not reach a countdown that is already
  // running.
  const int64_t end = self->isUseTick ? self->endTick : self->endTime;
  const int64_t start = self->isUseTick ? self->startTick : self->startTime;
  // Saturating subtraction keeps extreme start and end values from overflowing the signed result.
  const int64_t total = base::SaturatingSub(end, start);
  for (;;) {
    // The clock must match the unit of the span, ticks with ticks and time with time, or the
    // remainder and the bar's share mean nothing.
    const int64_t now = self->isUseTick ? ServerTick() : ServerTime();
    // With start 100, end 300 and now 250, remaining is 50 of 200 and the bar stands at 0.25.
    const int64_t remaining = base::SaturatingSub(end, now);
    // A buff without a span shows an empty bar rather than a division by zero.
    self->slider->SetValue(total > 0 ? static_cast<float>(remaining) / static_cast<float>(total)
                                     : 0.0f);
    self->timeLabel->SetText(
        LocalFormat("String_UI_TownBuff", 6, rules::GameUtils::GetTimeTextUseNanoSec(remaining)));
    co_await engine::NextFrame{};
    // The row keeps its last texts once the end was shown.
    if (remaining < 1) co_return;
  }
}

// ---------------------------------------------------------------------------------------------
// The popup

std::vector<LordBuff> LobbyBuffInfoUI::GetBuffPopupDIsplayBuffList() {
  std::vector<LordBuff> out;
  for (const pc::Buff& b : rules::GameUtils::GetBuffPopupDIsplayBuffList()) {
    out.push_back({b.BuffID, b.StartTick, b.EndTick, b.RemainCount});
  }
  return out;
}

void LobbyBuffInfoUI::Awake() {
  PopupController::Awake();
  // Added only when the object has none, so a template that already carries an observer does not
  // get each hook twice.
  if (!GetObject().GetComponent<LobbyBuffInfoObserver>()) {
    GetObject().AddComponent<LobbyBuffInfoObserver>();
  }
  // The click handlers hold the popup weakly, so a click that arrives after its destruction does
  // nothing.
  auto weak = WeakAs<LobbyBuffInfoUI>();
  widgets::EventDelegate::Set(moveButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickMoveButton();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void LobbyBuffInfoUI::Start() {
  PopupController::Start();
  // The order counts: SetList draws what InitData gathered, and InitData may already have closed
  // the popup when its list is empty.
  SetUI();
  InitData();
  SetList(true);
}

void LobbyBuffInfoUI::SetUI() {
  struct Texts {
    int title, button;
  };
  // The numbers are text ids in String_UI_TownBuff; the town and voucher views share button text
  // 8.
  const Texts t = UIType == Type::EventBuff  ? Texts{2, 5}
                  : UIType == Type::TownBuff ? Texts{7, 8}
                                             : Texts{9, 8};
  titleLabel->SetText(LocalText("String_UI_TownBuff", t.title));
  buttonLabel->SetText(LocalText("String_UI_TownBuff", t.button));
}

void LobbyBuffInfoUI::InitData() {
  // Both lists are emptied because the change hooks run this again on an open popup.
  eventBuffList.clear();
  buffList.clear();
  switch (UIType) {
    case Type::EventBuff: {
      const auto& events = core::GameData::EventInfo;
      const int64_t now = ServerTime();
      for (const SeasonEventSubInfo& sub :
           seasonEventSubInfos ? seasonEventSubInfos() : std::vector<SeasonEventSubInfo>{}) {
        const auto& rsp = sub.rspGetSeasonEventSubInfo_data;
        // A sub-information without an answer or a buff list adds no rows, and neither does any
        // while the event info is not loaded.
        if (!rsp || !rsp->BuffTypeEventList || !events) continue;
        const pc::SeasonalEventInfo* event = nullptr;
        for (const auto& e : events->seasonalEventList) {
          if (e.EventID.value_or("") == sub.eventID) {
            event = &e;
            break;
          }
        }
        if (!event) continue;  // an event the lord's list lacks is left out
        for (const pc::SeasonalEventBuffInfo& buff : *rsp->BuffTypeEventList) {
          // Only events that have begun are listed; one that starts exactly now is still left out.
          // An event that grants three buffs gives three rows with the same times.
          if (event->StartTime < now) {
            eventBuffList.push_back({event->StartTime, event->EndTime, sub.eventID, buff.BuffType});
          }
        }
      }
      std::stable_sort(eventBuffList.begin(), eventBuffList.end(),
                       [](const EventBuff& a, const EventBuff& b) {
                         // The soonest end comes first. Event id and buff type settle ties, so a
                         // refresh with the same data keeps the rows in place.
                         if (a.EndTime != b.EndTime) return a.EndTime < b.EndTime;
                         if (a.EventID != b.EventID) return a.EventID < b.EventID;
                         return a.BuffType < b.BuffType;
                       });
      listEmpty = eventBuffList.empty();
      break;
    }
    case Type::TownBuff:
      buffList = GetBuffPopupDIsplayBuffList();
      std::stable_sort(buffList.begin(), buffList.end(), [](const LordBuff& a, const LordBuff& b) {
        if (a.EndTick != b.EndTick) return a.EndTick < b.EndTick;
        return a.BuffID < b.BuffID;
      });
      listEmpty = buffList.empty();
      break;
    case Type::VoucherPackageBuff:
      // Without the hook the list stays empty and the popup closes. Buffs with equal ends keep the
      // order the hook gave them.
      if (voucherPackageBuffs) buffList = voucherPackageBuffs();
      std::stable_sort(buffList.begin(), buffList.end(),
                       [](const LordBuff& a, const LordBuff& b) { return a.EndTick < b.EndTick; });
      listEmpty = buffList.empty();
      break;
  }
  if (listEmpty) OnClickBackButton();
}

void LobbyBuffInfoUI::SetList(bool resetScrollView) {
  // A popup that closed itself on an empty list has no rows to build.
  if (IsDestroyed() || !grid) return;
  engine::Object& parent = grid->GetObject();
  // Works on a copy of the child list, since destroying a child may change the parent's own list
  // during the loop.
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  int index = 0;
  // The counter names the rows Row0, Row1 and so on in sorted order, starting over with each
  // rebuild.
  auto row = [&]() {
    return widgets::CreateView<LobbyBuffInfoList>(GetEngine(), "", &parent,
                                                  "Row" + std::to_string(index++));
  };
  if (UIType == Type::EventBuff) {
    for (const EventBuff& e : eventBuffList)
      row()->SetInfoForTime(e.BuffType, e.StartTime, e.EndTime);
  } else {
    for (const LordBuff& b : buffList) {
      // Voucher buffs also run on ticks, but pass false for the town flag and so show their effect
      // text.
      row()->SetInfoForTick(b.BuffID, b.StartTick, b.EndTick, UIType == Type::TownBuff);
    }
  }
  grid->Reposition();
  // The change hooks pass false, so a refresh keeps the place the player has scrolled to.
  if (resetScrollView) scrollView->ResetPosition();
}

void LobbyBuffInfoUI::OnClickMoveButton() {
  switch (UIType) {
    case Type::EventBuff:
      UIManager::instance()->MakePopup(PopupType::EventHall);
      return;
    case Type::TownBuff:
      UIManager::instance()->MakePopup(PopupType::TownBuff);
      return;
    case Type::VoucherPackageBuff:
      // Without a hub service the click does nothing.
      if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenLimitPackageShop();
      return;
  }
}

void LobbyBuffInfoUI::OnClickBackButton() {
  UIManager::instance()->ClosePopup(PopupType::LobbyBuffInfo);
}

void LobbyBuffInfoUI::OnUpdateSeasonalEventInfo() {
  // Event news concerns the event view alone; OnChangeBuffInfo is the counterpart for the two
  // tick-based views.
  if (UIType != Type::EventBuff) return;
  InitData();
  SetList(false);
}

void LobbyBuffInfoUI::OnChangeBuffInfo() {
  if (UIType == Type::EventBuff) return;
  InitData();
  SetList(false);
}

void LobbyBuffInfoObserver::OnUpdateSeasonalEventInfo() {
  // The popup is looked up at each hook, so the observer holds no pointer that could go stale.
  if (auto* p = GetObject().GetComponent<LobbyBuffInfoUI>()) p->OnUpdateSeasonalEventInfo();
}
void LobbyBuffInfoObserver::OnChangeBuffInfo() {
  if (auto* p = GetObject().GetComponent<LobbyBuffInfoUI>()) p->OnChangeBuffInfo();
}

}  // namespace ui
