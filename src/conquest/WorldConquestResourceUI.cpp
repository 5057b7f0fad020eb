/*
 * Fills the world conquest resource bar and the popup listing an area's upgrade buffs. The bar
 * reads its numbers from the rules layer, keeps the last shown value of each in a field, and
 * floats a change label when a later refresh differs. Its first fill happens in Start without such
 * effects; after that the conquest hook refreshes the power and Update keeps the free ticket
 * countdown moving. The popup groups the area's passive rows by point threshold, marks the highest
 * threshold reached and scrolls to it. It builds once started, whether the area was set before or
 * after that.
 */
#include "conquest/WorldConquestResourceUI.h"

#include <algorithm>
#include <limits>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "conquest/ConquestKit.h"
#include "conquest/WorldConquestReadyUI.h"
#include "engine/Engine.h"
#include "field/FieldPopupBinding.h"
#include "rules/device/TableCache.h"
#include "rules/field/WorldConquestAreas.h"
#include "rules/field/WorldConquestPower.h"
#include "rules/hero/EffectTexts.h"
#include "rules/town/TownHolder.h"
#include "ui/ResourceViewUI.h"
#include "ui/UIText.h"
#include "widgets/ScreenDump.h"

namespace conquest {

using nDataTables::WorldConquestAreaType;

namespace {

// Inventory counts are 64-bit; the bar keeps 32 bits and saturates.
int32_t Count32(int64_t v) {
  // The clamp runs in 64 bits before the cast, so a count of 3,000,000,000 becomes 2,147,483,647
  // instead of wrapping to a negative number.
  return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

int64_t AreaPower(WorldConquestAreaType area) {
  return base::TruncSaturate<int64_t>(rules::GameUtils::GetWorldConquestAreaPower(area));
}

void Bind(widgets::UIButton* button, std::function<void()> action) {
  if (button) widgets::EventDelegate::Set(button->onClick, std::move(action));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The bar

void WorldConquestResourceUI::Start() {
  View::Start();
  AddConquestObserver(GetObject());
  Init();
}

void WorldConquestResourceUI::Init() {
  InitButton();
  // The first fill passes true to hold back change labels, as the stored fields do not yet hold
  // values the player has seen.
  SetUI(true);
  // Update leaves the free ticket label alone until this is set.
  started_ = true;
}

void WorldConquestResourceUI::InitButton() {
  // The handlers hold a weak reference, so a click after the bar is gone does nothing. They read
  // the area at click time, so a later change of worldConquestAreaType needs no rebinding.
  auto weak = WeakAs<WorldConquestResourceUI>();
  Bind(ticketButton.Get(), [] { OpenIslandResetTicketShop(); });
  Bind(coinButton.Get(), [] { OpenConquestCoinShop(); });
  Bind(profitButton.Get(), [weak] {
    auto* self = weak.Get();
    if (!self) return;
    if (auto* popup = ui::UIManager::instance()->MakePopup<WorldConquestProfitInfoUI>(
            ui::PopupType::WorldConquestProfitInfo))
      popup->SetInfo(self->worldConquestAreaType, false);
  });
  Bind(upgradePointButton.Get(), [weak] {
    if (auto* self = weak.Get()) OpenUpgradeBuffInfo(self->worldConquestAreaType);
  });
}

void WorldConquestResourceUI::SetUI(bool initial) {
  // Without an area only the tickets and coins are filled; power, profit and upgrade points belong
  // to an area.
  if (worldConquestAreaType != WorldConquestAreaType::WCAT_None) SetConquestInfoUI(initial);
  SetCommonInfoUI(initial);
}

void WorldConquestResourceUI::SetConquestInfoUI(bool initial) {
  const auto area = worldConquestAreaType;
  SetPowerLabel(powerLabel.Get(), power, AreaPower(area), !initial);
  SetLabel(profitLabel.Get(), profit, rules::GameUtils::GetWorldConquestAreaTotalProfit(area),
           !initial);
  SetLabel(upgradePointLabel.Get(), upgradePoint,
           rules::GameUtils::GetWorldConquestAreaTotalUpgradePoint(area), !initial);
}

void WorldConquestResourceUI::SetCommonInfoUI(bool initial) {
  SetFreeTicketLabel(freeTicketLabel.Get(),
                     Count32(rules::GameUtils::GetIslandResetFreeTicketCnt()), !initial);
  SetLabel(ticketLabel.Get(), normalTicketCnt, Count32(rules::GameUtils::GetIslandResetTicketCnt()),
           !initial);
  SetLabel(coinLabel.Get(), coinCnt,
           Count32(rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_WorldConquestCoin)),
           !initial);
}

void WorldConquestResourceUI::SetPowerLabel(widgets::UILabel* label, int64_t& stored, int64_t value,
                                            bool effect) {
  const int64_t old = stored;
  stored = value;
  if (!label) return;
  // Saturating, so two far apart 64-bit values cannot overflow. Only a gain gets a change label:
  // 500 to 650 floats +150, while 650 to 500 just changes the text.
  const int64_t change = base::SaturatingSub(value, old);
  if (change > 0 && effect && !disableEffect) SetEffect(*label, change);
  std::string text = base::Format("{0:N0}", value);
  // When the area's power is too low to explore, the number is wrapped in sheet text 143. The
  // check uses the bar's current area, not the value passed in.
  if (!rules::GameUtils::CheckWorldConquestExploreEnoughPower(worldConquestAreaType))
    text = ui::LocalFormat(kConquestSheet, 143, text);
  if (label->Text() != text) label->SetText(text);
}

void WorldConquestResourceUI::SetLabel(widgets::UILabel* label, int32_t& stored, int32_t value,
                                       bool effect) {
  const int32_t old = stored;
  stored = value;
  if (!label) return;
  const std::string text = base::Format("{0:N0}", value);
  if (label->Text() != text) label->SetText(text);
  // Both sides are widened before subtracting, since the difference of two 32-bit values may not
  // fit in 32 bits. Unlike the power label, a loss is shown too.
  if (effect && !disableEffect && value != old)
    SetEffect(*label, static_cast<int64_t>(value) - static_cast<int64_t>(old));
}

void WorldConquestResourceUI::SetFreeTicketLabel(widgets::UILabel* label, int32_t value,
                                                 bool effect) {
  const int32_t old = freeTicketCnt;
  // Stored before the label check so the count stays right without a label; Update reads it to
  // decide whether the countdown runs.
  freeTicketCnt = value;
  if (!label) return;
  if (value != old && effect && !disableEffect)
    SetEffect(*label, static_cast<int64_t>(value) - static_cast<int64_t>(old));
  // At zero the label shows the time to the next reset instead of a count; otherwise it shows the
  // count with the maximum.
  const std::string text =
      value < 1 ? ui::LocalFormat(kConquestSheet, 136, TimeToScheduleReset())
                : ui::LocalFormat(kConquestSheet, 61, value,
                                  rules::GameUtils::GetConstIntValue(
                                      nDataTables::ConstValueType::CVT_WorldConquestMaxFreeTicket));
  if (label->Text() != text) label->SetText(text);
}

// Callers pass a nonzero change. A negative number brings its own sign, so -3 prints as -3 and 5
// gets the plus added, +5.
void WorldConquestResourceUI::SetEffect(widgets::UILabel& label, int64_t change) {
  ui::MakeChangeLabel(GetEngine(), change < 1 ? DecreaseResEffObj : IncreaseResEffObj,
                      label.GetObject(), base::Format(change < 1 ? "{0}" : "+{0}", change));
}

void WorldConquestResourceUI::OnFinishWorldConquestExplore(WorldConquestAreaType area) {
  // Results for other areas are ignored, since the bar shows one area's power.
  if (area == worldConquestAreaType) SetPowerLabel(powerLabel.Get(), power, AreaPower(area), true);
}

void WorldConquestResourceUI::Update() {
  // The countdown to the next free tickets moves while none is left.
  if (started_ && freeTicketCnt < 1 && freeTicketLabel)
    SetFreeTicketLabel(freeTicketLabel.Get(), freeTicketCnt, false);
}

// ---------------------------------------------------------------------------------------------
// The upgrade buffs

void WorldConquestUpgradeBuffList::SetInfo(
    const nDataTables::cWorldConquestArea_Island_Upgrade_Passive& row, bool active) {
  explainLabel->SetText(rules::GameUtils::GetEffectExplainString(row.EffectTypeID));
  valueLabel->SetText(rules::GameUtils::GetEffectValueString(row.EffectTypeID, row.EffectValue));
  GiveMarkLook(*inactiveObj, "wc_buff_row_inactive");
  inactiveObj->SetActive(!active);
}

void WorldConquestUpgradeBuffInfoGroup::SetInfo(
    WorldConquestAreaType area, int32_t threshold,
    const std::vector<nDataTables::cWorldConquestArea_Island_Upgrade_Passive>& rows, bool active) {
  engine::Object& list = *grid.Get();
  // Loops over a copy of the child list, so destroying children cannot disturb the iteration.
  for (engine::Object* child : std::vector<engine::Object*>(list.Children()))
    GetEngine().Destroy(child);
  int n = 0;
  for (const auto& row : rows) {
    auto* item = widgets::CreateView<WorldConquestUpgradeBuffList>(GetEngine(), "", &list,
                                                                   std::to_string(n++));
    item->SetInfo(row, active);
  }
  if (auto* layout = list.GetComponent<widgets::UIGrid>()) layout->Reposition();
  pointLabel->SetText(ui::LocalFormat(kConquestSheet, 42,
                                      rules::GameUtils::GetWorldConquestAreaNameStr(area),
                                      base::Format("{0:N0}", threshold)));
  GiveMarkLook(*activeObj, "wc_buff_tier_active");
  GiveMarkLook(*inactiveObj, "wc_buff_tier_inactive");
  activeObj->SetActive(active);
  inactiveObj->SetActive(!active);
}

void WorldConquestUpgradeBuffUI::Awake() {
  PopupController::Awake();
  field::BindClick(backButton.Get(), this, &WorldConquestUpgradeBuffUI::OnClickBackButton);
}

void WorldConquestUpgradeBuffUI::SetInfo(WorldConquestAreaType area) {
  worldConquestAreaType = area;
  // Before Start only the area is stored and Start does the building; afterwards a new area
  // rebuilds at once.
  if (HasStarted()) Build();
}

void WorldConquestUpgradeBuffUI::Start() {
  PopupController::Start();
  Build();
}

void WorldConquestUpgradeBuffUI::Build() {
  // Must come first: SetUI prints totalPoint, and SetList walks dataDic and compares against
  // totalPoint.
  InitData();
  SetUI();
  SetList();
}

void WorldConquestUpgradeBuffUI::InitData() {
  totalPoint = rules::GameUtils::GetWorldConquestAreaTotalUpgradePoint(worldConquestAreaType);
  // Cleared so that a rebuild for another area does not mix in the old rows. Rows sharing a
  // threshold end up in one group.
  dataDic.clear();
  for (const auto& row : datatables::WorldConquestTable()->WorldConquestArea_Island_Upgrade_Passive)
    if (row.WorldConquestAreaType == worldConquestAreaType)
      dataDic[row.WorldConquestUpgradePoint].push_back(row);
}

void WorldConquestUpgradeBuffUI::SetUI() {
  const std::string name = rules::GameUtils::GetWorldConquestAreaNameStr(worldConquestAreaType);
  titleLabel->SetText(ui::LocalFormat(kConquestSheet, 40, name));
  totalLabel->SetText(
      ui::LocalFormat(kConquestSheet, 41, name, base::Format("{0:N0}", totalPoint)));
}

void WorldConquestUpgradeBuffUI::SetList() {
  engine::Object& tiers = *table.Get();
  for (engine::Object* child : std::vector<engine::Object*>(tiers.Children()))
    GetEngine().Destroy(child);
  // The map keeps the thresholds ascending.
  curActivePoint = -1;
  // The last match wins, so this finds the highest threshold reached. With thresholds 10, 20 and
  // 30 and 25 points it ends at 20, and only that tier is marked active, not 10.
  for (const auto& [threshold, rows] : dataDic)
    if (threshold <= totalPoint) curActivePoint = threshold;
  // Reset so that a rebuild with no tier reached skips the scrolling below.
  activeGroup_ = {};
  for (const auto& [threshold, rows] : dataDic) {
    auto* group = widgets::CreateView<WorldConquestUpgradeBuffInfoGroup>(GetEngine(), "", &tiers,
                                                                         std::to_string(threshold));
    const bool active = threshold == curActivePoint;
    group->SetInfo(worldConquestAreaType, threshold, rows, active);
    if (active) activeGroup_ = group->GetObject().Weak();
  }
  // The layout has to place the groups before the active one's position is read for scrolling.
  if (auto* layout = tiers.GetComponent<widgets::UITable>()) layout->Reposition();
  if (engine::Object* active = activeGroup_.Get()) {
    const float y = active->LocalPosition().y;
    const float s = scroll->GetObject().LocalPosition().y;
    // Moves by the remaining distance to -y: with the group at -300 and the scroll view already at
    // 120, it moves 180 to reach 300. The bounds check then pulls it back if that overshoots the
    // content.
    scroll->MoveRelative({0, -y - s, 0});
    scroll->RestrictWithinBounds(true);
    widgets::ShowScrollOnDump(scroll->GetObject());
  }
}

void WorldConquestUpgradeBuffUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::WorldConquestUpgradeBuffInfo);
}

}  // namespace conquest
