/*
 * Drives the resting-place popups: a status view, a revival view with a row per unit type, and a
 * purchase view for missing holy water. Figures are read afresh from core::GameData and the data
 * tables at each refresh, so the views keep little state beyond the rows' selections. A change in
 * a row goes through SetNum to the hub, comes back through SpiritObserver and ends in SetCost,
 * which prices the selection. Server, wallet, item and effect changes enter by the same observer.
 * The revival buttons check the selection, ask for confirmation or open the purchase view, and
 * then send a screen request; the rows change when the next spirit update arrives.
 */
#include "town/defence/SpiritPopup.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "engine/DelayedCall.h"
#include "protocol/TroopCommands.h"
#include "routine/HubAccess.h"
#include "routine/town/HubTownSpirit.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectEngine.h"
#include "rules/item/WalletUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/BattleTable.h"
#include "tables/groups/HolyWaterTable.h"
#include "tables/groups/UnitTable.h"
#include "town/MyTownUI.h"
#include "town/TownActions.h"
#include "town/TownCamera.h"
#include "town/TownCameraTrips.h"
#include "town/buildings/ScreenParts.h"
#include "town/buildings/TownScreenRequests.h"
#include "town/troops/TroopPopupsOpen.h"
#include "ui/Popups.h"
#include "ui/UIText.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::ConstValueType;
using nDataTables::StackableType;

namespace {

constexpr const char* kSheet = "String_UI_Spirit";

// Null until both the town info and its spirit part exist. The helpers below turn that into an
// empty list or 0, so the popups can be drawn before the data is there.
const pc::RspGetRestingPlaceInfo_data* Info() {
  const auto& t = core::GameData::MyTownInfo;
  return t ? t->SpiritInfo.get() : nullptr;
}

// Returns a copy, so a caller may keep or loop over the list without depending on the town info
// staying in place.
std::vector<pc::UnitObj> SpiritUnits() {
  const auto* info = Info();
  return info && info->SpiritUnits ? *info->SpiritUnits : std::vector<pc::UnitObj>{};
}

int64_t CurrentHoly() { return Info() ? Info()->CurrentHolyWater : 0; }
int64_t MaxHoly() { return Info() ? Info()->MaxHolyWater : 0; }

// Linear search by type number; null for a type that has no row, which callers must test.
const nDataTables::cUnit_Attribute* UnitRow(uint16_t type) {
  for (const auto& row : datatables::UnitTable()->Unit_Attribute) {
    if (static_cast<uint16_t>(row.UnitTypeName) == type) return &row;
  }
  return nullptr;
}

std::string N2(double v) { return base::Format("{0:#,0.##}", v); }

// Rounds costs up, so a fraction is charged as a whole unit: 5.05 becomes 6.
int32_t Ceil(double v) { return base::TruncSaturate<int32_t>(std::ceil(v)); }

// Fill of a bar. A maximum below 1, as when no info is loaded, gives 0 instead of a division by
// zero.
float Quotient(double a, double b) {
  return b < 1 ? 0.0f : static_cast<float>(a) / static_cast<float>(b);
}

// Both ints are text ids in kSheet: title first, then body. If the popup can't be made, ok is
// dropped and the action doesn't happen.
void Confirm(int title, int text, core::voidDelegate ok) {
  auto* popup = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (popup) {
    popup->SetPopupTitle(ui::LocalText(kSheet, title), ui::LocalText(kSheet, text),
                         ui::LocalText(kSheet, 24), std::move(ok));
  }
}

void OpenBuyGold(nDataTables::BuyGoldActionType reason) {
  if (auto* popups = core::services::Get<core::services::HubPopups>())
    popups->OpenBuyGoldCoin(reason);
}

// The click handler holds a weak reference, so a click that arrives after the view is gone does
// nothing. The button itself is used just while binding and isn't captured.
template <class Self>
void Bind(Self* self, widgets::UIButton& button, void (Self::*fn)()) {
  auto weak = self->template WeakAs<Self>();
  widgets::EventDelegate::Set(button.onClick, [weak, fn] {
    if (auto* s = weak.Get()) (s->*fn)();
  });
}

template <class T>
T* PopupOn(const engine::Object& o) {
  return o.GetComponent<T>();
}

}  // namespace

// A type without a table row costs 0, so FastSelect takes all of its spirits and they add nothing
// to the price.
float SpiritCosts::HolyWaterOf(uint16_t unitType) {
  const auto* row = UnitRow(unitType);
  return row ? row->HolyWater : 0.0f;
}

// Greedy pass in row order: take the whole row if it fits, else as many units as the rest of the
// budget pays for, else 0. With budget 100 and rows (2, 30), (5, 20), (3, 10), the first costs 60
// and leaves 40, the second gets 40 / 5 = 8 and leaves 0, the third gets 0. The result has one
// entry per row, in the same order, and OnFastSelect relies on that when it pairs them by index.
std::vector<int64_t> SpiritCosts::FastSelect(const std::vector<std::pair<float, int64_t>>& rows,
                                             float budget) {
  std::vector<int64_t> out;
  float h = budget;
  for (const auto& [w, m] : rows) {
    if (static_cast<float>(m) * w <= h) {
      out.push_back(m);
      h -= static_cast<float>(m) * w;
    } else if (w <= h) {
      // Rounded down so that a part of a unit is not picked and the cost stays within what is
      // left.
      const auto k = base::TruncSaturate<int64_t>(std::floor(h / w));
      out.push_back(k);
      h -= w * static_cast<float>(k);
    } else {
      out.push_back(0);
    }
  }
  return out;
}

// The ratio raises only the standard × power part; the fixed bonus is added unscaled. With
// standard 100, power 0.7, fixed 20 and ratio 50 the result is 20 + 1.5 × 70 = 125.
float HolyWaterProduction(float standard, float power, float fixed, float ratioPercent) {
  return fixed + (1.0f + ratioPercent / 100.0f) * (standard * power);
}

// ---------------------------------------------------------------------------------------------
// The status

void SpiritPopup::Awake() {
  PopupController::Awake();
  // The observer finds the popup through the object they share, so it must sit on this same
  // object. The test keeps a second one from being added, which would run each refresh twice.
  if (!GetObject().GetComponent<SpiritObserver>()) GetObject().AddComponent<SpiritObserver>();
  Bind(this, *revivalButton, &SpiritPopup::OnRevival);
  Bind(this, *packageButton, &SpiritPopup::OnPackage);
  BindCloseAll(closeButton.Get());
}

namespace {

UIDraggableTownCamera* TownCam() {
  MyTownUI* town = MyTownUI::Current();
  return town ? town->TownCamera() : nullptr;
}

}  // namespace

void SpiritPopup::Start() {
  PopupController::Start();
  // The camera's place is stored before MoveTownCamera changes it; the other way round, the popup
  // would record its own zoomed view as the place to return to.
  if (UIDraggableTownCamera* cam = TownCam()) {
    OriginCamPos = cam->GetObject().LocalPosition();
    OriginCamZoom = cam->ZoomSize();
    camSaved_ = true;
  }
  MoveTownCamera();
  SetPopup();
  SetPackageButton();
}

void SpiritPopup::OnDestroy() {
  // Without a camera at Start the saved position is still the zero default, and zooming to that
  // would throw the view off. The camera is looked up again here because the town may have gone
  // since.
  if (camSaved_) {
    if (UIDraggableTownCamera* cam = TownCam())
      cam->ZoomToTarget(OriginCamPos, OriginCamZoom, 0.3f);
  }
  PopupController::OnDestroy();
}

void SpiritPopup::MoveTownCamera() { ZoomTownCameraTo(nDataTables::BuildingType::BT_RestingPlace); }

void SpiritPopup::SetPackageButton() {
  const auto& buyable = ScreenRequests().buyableVoucherPackage;
  // The button stays hidden when no one has supplied the buyable callback, as well as when the
  // callback says no. The observer runs this again when package info arrives.
  packageButton->GetObject().SetActive(
      buyable && buyable(nDataTables::VoucherPackageBuyPopup::VPBP_RestingPlace));
}

void SpiritPopup::OnPackage() {
  SendScreenRequest(ScreenRequests().openVoucherBuffPopup, "OpenUI_VoucherBuffPopup",
                    nDataTables::VoucherPackageBuyPopup::VPBP_RestingPlace);
}

// Rebuilds the whole status view from current data and keeps nothing between calls, so it can be
// run at any time after the popup's parts exist. Start and several observer hooks call it.
void SpiritPopup::SetPopup() {
  const int64_t cur = CurrentHoly(), max = MaxHoly();
  holyLabel->SetText(ui::LocalFormat(kSheet, 32, base::Grouped(cur), base::Grouped(max)));
  const float f = Quotient(static_cast<double>(cur), static_cast<double>(max));
  holyBar->SetValue(f);
  const int64_t spirits = rules::GameUtils::GetSpiritCurrentCount();
  const int64_t capacity = rules::GameUtils::GetSpiritTotalCount();
  spiritLabel->SetText(ui::LocalFormat(kSheet, 32, base::Grouped(spirits), base::Grouped(capacity)));
  spiritBar->SetValue(Quotient(static_cast<double>(spirits), static_cast<double>(capacity)));
  const std::vector<pc::UnitObj> units = SpiritUnits();
  spiritEffect->SetActive(!units.empty());

  const auto& holy = *datatables::HolyWaterTable();
  int castle = rules::GameUtils::GetBuildingLevel(nDataTables::BuildingType::BT_Castle);
  // A missing castle is treated as level 1, so a charge row can still be found.
  if (castle < 1) castle = 1;
  // A castle level without a charge row, or a fill below every speed row's bound, shows 0.
  int32_t standard = 0;
  for (const auto& row : holy.HolyWater_StandardChargeAmount) {
    if (row.CastleLevel == castle) {
      standard = row.HolyWater;
      break;
    }
  }
  float g1 = 0, g2 = 0;
  // There is no break: the last row whose bound is not above the fill wins, so the rows must be in
  // ascending order. With bounds 0, 0.5 and 0.8, a fill of 0.6 ends on the 0.5 row. The hospital
  // loop below works the same way.
  for (const auto& row : holy.HolyWaterChargeSpeed_HolyWater) {
    if (row.HolyWaterAmountRate <= f) g1 = row.HolyWaterChargePower;
  }
  int64_t waiting = 0;
  const auto& t = core::GameData::MyTownInfo;
  // Each link of this chain may be null; a gap anywhere leaves the waiting count at 0, which reads
  // as an empty hospital.
  if (t && t->MyTownTreatmentInfo_data && t->MyTownTreatmentInfo_data->Info &&
      t->MyTownTreatmentInfo_data->Info->WaitingTroop &&
      t->MyTownTreatmentInfo_data->Info->WaitingTroop->Units) {
    for (const auto& u : *t->MyTownTreatmentInfo_data->Info->WaitingTroop->Units)
      waiting += u.Count;
  }
  const float h =
      Quotient(static_cast<double>(waiting), rules::GameUtils::GetMaxInjuredUnitCount());
  for (const auto& row : holy.HolyWaterChargeSpeed_HospitalCapacity) {
    if (row.HospitalCapacityRate <= h) g2 = row.HolyWaterChargePower;
  }
  // The float product read back at seven digits, so 0.7 stays 0.7 and shows 70.
  const float pf = g1 * g2;
  // Widened directly, the float 0.7 is about 0.69999999, and the truncating cast after × 100 would
  // show 69. The same cleaned value also feeds the production figure below.
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(pf));
  const double p = std::strtod(digits, nullptr);
  basicProductionLabel->SetText(
      ui::LocalFormat(kSheet, 39, base::Grouped(standard), base::TruncSaturate<int16_t>(p * 100)));
  holyStageLabel->SetText(rules::GameUtils::GetSpiritEffectString(g1));
  hospitalStageLabel->SetText(rules::GameUtils::GetSpiritEffectString(g2));

  const auto amountInt =
      rules::GameUtils::GetEffectValue(nDataTables::EffectGroupType::EG_HolyWaterChargeAmount_Int);
  const auto amountPer =
      rules::GameUtils::GetEffectValue(nDataTables::EffectGroupType::EG_HolyWaterChargeAmount_Per);
  // Effect ratios are per cents already: shown as they are.
  bonusLabel->SetText(
      ui::LocalFormat(kSheet, 43, N2(amountInt.fixedValue), N2(amountPer.ratioValue)));
  double production = 0;
  // Production shows 0 when there are no spirits or the store is full, whatever the bonuses are.
  if (!units.empty() && cur != max) {
    const float v = HolyWaterProduction(static_cast<float>(standard), static_cast<float>(p),
                                        static_cast<float>(amountInt.fixedValue),
                                        static_cast<float>(amountPer.ratioValue));
    // A negative result is shown as -1, regardless of its size.
    production = v < 0 ? -1 : v;
  }
  currentProductionLabel->SetText(ui::LocalFormat(kSheet, 44, N2(production)));

  float rate = 0;
  for (const auto& row : datatables::BattleTable()->BattleInjureRate) {
    if (row.BattleTypeGroup == nDataTables::BattleTypeGroup::BTG_TownBattle) {
      rate = row.DefenderSpiritRate;
      break;
    }
  }
  // Both effects add percentage points to the table rate and neither multiplies it: 30 with a
  // ratio of 5.5 and a fixed 2 makes 37.5, shown as 37 after rounding down.
  rate += static_cast<float>(
      rules::GameUtils::GetEffectValue(nDataTables::EffectGroupType::EG_SpiritRate_Per).ratioValue);
  rate += static_cast<float>(
      rules::GameUtils::GetEffectValue(nDataTables::EffectGroupType::EG_SpiritRate_Int).fixedValue);
  conversionLabel->SetText(
      ui::LocalFormat(kSheet, 57, base::TruncSaturate<int64_t>(std::floor(rate))));
}

void SpiritPopup::OnRevival() {
  // With no spirits the revival view would open without rows, so a notice is shown in its place.
  if (SpiritUnits().empty()) {
    TownActions::Get().Notify(ui::LocalText(kSheet, 38));
    return;
  }
  ui::UIManager::instance()->MakePopup(ui::PopupType::SpiritUnit);
}

void SpiritPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::Spirit);
}

// ---------------------------------------------------------------------------------------------
// A revival row

void SpiritUnitList::Awake() {
  widgets::View::Awake();
  auto weak = WeakAs<SpiritUnitList>();
  widgets::EventDelegate::Set(slider->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnSlider();
  });
  widgets::EventDelegate::Set(input->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnInput();
  });
  Bind(this, *minusButton, &SpiritUnitList::OnDecrease);
  Bind(this, *plusButton, &SpiritUnitList::OnIncrease);
  Bind(this, *dismissButton, &SpiritUnitList::OnDismiss);
}

void SpiritUnitList::OnDismiss() {
  // A row that was created but not yet given a unit has no type to open.
  if (!hasInfo) return;
  // Spirits are dismissed from the unit information popup, paging through all of them.
  std::vector<nDataTables::UnitType> types;
  for (const pc::UnitObj& u : SpiritUnits())
    types.push_back(static_cast<nDataTables::UnitType>(u.Type));
  OpenUnitInfo(types, static_cast<nDataTables::UnitType>(info.Type), UnitInfoPopupType::Spirit);
}

// hasInfo must be set before SetMaxCount, which returns early without it. The selection isn't
// touched here, so a new row stays at 0 until someone calls SetNum.
void SpiritUnitList::SetInfo(const pc::UnitObj& unit) {
  info = unit;
  hasInfo = true;
  SetMaxCount(unit.Count);
  list->SetInfoForUnit(unit);
}

// Keeps info.Count and maxCount equal. It doesn't clamp the current selection, so a caller that
// may lower the maximum has to call SetNum afterwards.
void SpiritUnitList::SetMaxCount(int n) {
  if (!hasInfo) return;
  info.Count = n;
  maxCount = n;
  maxCountLabel->SetText(ui::LocalFormat(kSheet, 33, n));
}

// The single way to change a selection: slider, text, plus, minus and the popup's quick buttons
// all end here, so clamping here covers them all. With a maximum of 40, a request for 55 gives 40,
// and minus at 0 stays at 0.
void SpiritUnitList::SetNum(int64_t n) {
  // The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when
  // its bounds are reversed.
  selectedCount = std::clamp<int64_t>(n, 0, std::max<int64_t>(maxCount, 0));
  // Writing the slider or the text can fire their change handlers. While quiet_ is set those
  // return at once; otherwise one change would re-enter SetNum and notify the hub again.
  quiet_ = true;
  slider->SetValue(maxCount < 1 ? 0.0f
                                : static_cast<float>(selectedCount) / static_cast<float>(maxCount));
  input->Set(std::to_string(selectedCount), false);
  quiet_ = false;
  // The hub tells every observer, so the revival popup prices the new selection.
  if (routine::HubExists()) routine::Hub<routine::HubTownSpirit>()->NotifyChangeSpiritUnitList();
}

void SpiritUnitList::OnSlider() {
  if (quiet_) return;
  // Rounds to the nearest whole unit, with halves going to the even number in the default rounding
  // mode: a maximum of 5 at 0.5 gives 2.5 and selects 2.
  SetNum(static_cast<int64_t>(std::nearbyint(static_cast<double>(maxCount) * slider->Value())));
}

void SpiritUnitList::OnInput() {
  if (quiet_) return;
  const std::string& text = input->Value();
  int32_t v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // The number counts only if the whole text was parsed. Empty text, "12a" or a value too big for
  // 32 bits becomes 0; "-3" parses and is then clamped to 0. SetNum writes the accepted number
  // back into the field.
  SetNum(r.ec == std::errc() && r.ptr == text.data() + text.size() ? v : 0);
}

// ---------------------------------------------------------------------------------------------
// The revival popup

void SpiritUnitPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<SpiritObserver>()) GetObject().AddComponent<SpiritObserver>();
  Bind(this, *fastButton, &SpiritUnitPopup::OnFastSelect);
  Bind(this, *allButton, &SpiritUnitPopup::OnAllSelect);
  Bind(this, *holyButton, &SpiritUnitPopup::OnRevival_Holy);
  Bind(this, *goldButton, &SpiritUnitPopup::OnRevival_Gold);
  Bind(this, *coinButton, &SpiritUnitPopup::OnRevival_Coin);
  Bind(this, *chargeButton, &SpiritUnitPopup::OnChargeHoly);
  Bind(this, *closeButton, &SpiritUnitPopup::OnCloseAllPopup);
}

// Leaves the resting place entirely and sends the camera back to its origin, whereas the back
// button closes just this popup.
void SpiritUnitPopup::OnCloseAllPopup() {
  if (UIDraggableTownCamera* cam = TownCam()) cam->MoveToOriginPos();
  ui::UIManager::instance()->CloseAllPopup();
}

void SpiritUnitPopup::Start() {
  PopupController::Start();
  // Rows must exist before OnFastSelect, which reads spiritList to choose the opening selection
  // from the holy water at hand.
  SetUnit();
  OnFastSelect();
  SetProgress();
}

// The child is named after the unit type number. spiritList keeps a raw pointer to it, so whoever
// destroys a row must also take it out of the list.
SpiritUnitList* SpiritUnitPopup::AddRow(const pc::UnitObj& unit) {
  auto* row = widgets::CreateView<SpiritUnitList>(GetEngine(), "", &grid->GetObject(),
                                                  std::to_string(unit.Type));
  row->SetInfo(unit);
  spiritList.push_back(row);
  return row;
}

void SpiritUnitPopup::SetUnit() {
  for (const pc::UnitObj& u : SpiritUnits()) AddRow(u);
  grid->Reposition();
}

void SpiritUnitPopup::OnFastSelect() {
  std::vector<std::pair<float, int64_t>> rows;
  for (SpiritUnitList* r : spiritList)
    rows.emplace_back(SpiritCosts::HolyWaterOf(r->info.Type), r->maxCount);
  const std::vector<int64_t> picks =
      SpiritCosts::FastSelect(rows, static_cast<float>(CurrentHoly()));
  // Each SetNum already prices through the hub when there is one; the SetCost after the loop gives
  // the final price even without a hub.
  for (std::size_t i = 0; i < spiritList.size(); ++i) spiritList[i]->SetNum(picks[i]);
  SetCost();
}

void SpiritUnitPopup::OnAllSelect() {
  // Makes the button a toggle: if every row is at its maximum, all go to 0, otherwise all are
  // filled. The state has to be taken before the loop starts changing rows.
  const bool allFull = std::all_of(spiritList.begin(), spiritList.end(), [](SpiritUnitList* r) {
    return r->selectedCount == r->maxCount;
  });
  for (SpiritUnitList* r : spiritList) r->SetNum(allFull ? 0 : r->maxCount);
  SetCost();
}

void SpiritUnitPopup::SetProgress() {
  const int64_t cur = CurrentHoly(), max = MaxHoly();
  holyLabel->SetText(ui::LocalFormat(kSheet, 32, base::Grouped(cur), base::Grouped(max)));
  holyBar->SetValue(Quotient(static_cast<double>(cur), static_cast<double>(max)));
  const int64_t spirits = rules::GameUtils::GetSpiritCurrentCount();
  const int64_t capacity = rules::GameUtils::GetSpiritTotalCount();
  spiritLabel->SetText(ui::LocalFormat(kSheet, 32, spirits, capacity));
  spiritBar->SetValue(Quotient(static_cast<double>(spirits), static_cast<double>(capacity)));
}

// Skips rows with nothing selected and fills in only type and count. The cast to 32 bits can't
// lose anything, because a selection is clamped to a maximum that came from an int.
std::vector<pc::UnitObj> SpiritUnitPopup::GetSelectedUnitObjList() const {
  std::vector<pc::UnitObj> out;
  for (const SpiritUnitList* r : spiritList) {
    if (r->selectedCount > 0) {
      pc::UnitObj u;
      u.Type = r->info.Type;
      u.Count = static_cast<int32_t>(r->selectedCount);
      out.push_back(u);
    }
  }
  return out;
}

int64_t SpiritUnitPopup::GetSelectedUnitCount() const {
  int64_t n = 0;
  for (const pc::UnitObj& u : GetSelectedUnitObjList()) n += u.Count;
  return n;
}

// need is the full price of the selection, not the shortfall, and both outputs are reset first. An
// empty selection needs 0 and so counts as enough.
bool SpiritUnitPopup::CheckEnoughHoly(float& need, int64_t& count) const {
  need = 0;
  count = 0;
  for (const pc::UnitObj& u : GetSelectedUnitObjList()) {
    need += SpiritCosts::HolyWaterOf(u.Type) * static_cast<float>(u.Count);
    count += u.Count;
  }
  return static_cast<float>(CurrentHoly()) >= need;
}

// Reprices everything that depends on the selection, the store, the wallet or the items. Gold and
// coins cover just the shortfall: needing 250.5 with 200 stored lacks 50.5, and at 0.1 gold per
// unit that is 5.05, charged as 6. It doesn't call SetNum, so the hub notification that leads here
// can't loop.
void SpiritUnitPopup::SetCost() {
  float need = 0;
  int64_t count = 0;
  const bool enough = CheckEnoughHoly(need, count);
  selectedCountLabel->SetText(base::Grouped(count));
  const std::string holy = base::Grouped(Ceil(need));
  // Text 34 is the form used for an amount the player can't cover; the coin price below follows
  // the same rule.
  holyCostLabel->SetText(enough ? holy : ui::LocalFormat(kSheet, 34, holy));
  const float lack = std::max(need - static_cast<float>(CurrentHoly()), 0.0f);
  goldCostLabel->SetText(rules::GameUtils::CheckNeedAmountStr(
      StackableType::ST_GoldCoin,
      Ceil(lack * rules::GameUtils::GetConstFloatValue(ConstValueType::CVT_GoldPerHolyWater))));
  const int32_t coins = Ceil(lack * rules::GameUtils::GetConstFloatValue(
                                        ConstValueType::CVT_RestingPlaceCoinPerHolyWater));
  const int64_t held = rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_RestingPlaceCoin);
  coinCostLabel->SetText(held < coins ? ui::LocalFormat(kSheet, 34, base::Grouped(coins)) : base::Grouped(coins));
  // Paying for a shortfall makes sense only when there is one, so both buttons are off while the
  // stored holy water is enough, including when nothing is selected.
  SetButtonEnabled(*goldButton, !enough);
  SetButtonEnabled(*coinButton, !enough);
  core::Debug::Log("resting-place coins held: " + std::to_string(held));
}

void SpiritUnitPopup::OnRevival_Holy() {
  if (!rules::GameUtils::CheckPossibleRevival(GetSelectedUnitCount())) return;
  float need = 0;
  int64_t count = 0;
  const std::vector<pc::UnitObj> units = GetSelectedUnitObjList();
  if (CheckEnoughHoly(need, count)) {
    // The list is captured by value: the request carries the selection as it was when the dialog
    // opened, even if rows change before the answer.
    Confirm(30, 45, [units] {
      SendScreenRequest(ScreenRequests().reqRiseSpirit, "ReqRiseSpirit", units, false);
    });
    return;
  }
  auto* lack =
      ui::UIManager::instance()->MakePopup<SpiritLackHolyPopup>(ui::PopupType::SpiritLackHoly);
  // Passes on the missing part only, as the purchase view turns that directly into gold.
  if (lack) lack->SetInfo(need - static_cast<float>(CurrentHoly()), units);
}

void SpiritUnitPopup::OnRevival_Gold() {
  if (!rules::GameUtils::CheckPossibleRevival(GetSelectedUnitCount())) return;
  auto weak = WeakAs<SpiritUnitPopup>();
  // Unlike the holy-water path, price and units are worked out when the player confirms, so a
  // server update during the dialog is taken into account and both come from the same selection.
  // If the popup has gone by then, nothing is sent.
  Confirm(30, 23, [weak] {
    auto* self = weak.Get();
    if (!self) return;
    float need = 0;
    int64_t count = 0;
    self->CheckEnoughHoly(need, count);
    const int64_t gold =
        Ceil((need - static_cast<float>(CurrentHoly())) *
             rules::GameUtils::GetConstFloatValue(ConstValueType::CVT_GoldPerHolyWater));
    // The revival request goes out only if this check passes.
    if (rules::GameUtils::OpenPopupAfterCheckTotalAmount(rules::GameUtils::MyWallet(),
                                                         StackableType::ST_GoldCoin, gold)) {
      SendScreenRequest(ScreenRequests().reqRiseSpiritWithGoldCoin, "ReqRiseSpiritWithGoldCoin",
                        self->GetSelectedUnitObjList());
    }
  });
}

void SpiritUnitPopup::OnRevival_Coin() {
  if (!rules::GameUtils::CheckPossibleRevival(GetSelectedUnitCount())) return;
  auto weak = WeakAs<SpiritUnitPopup>();
  Confirm(52, 46, [weak] {
    auto* self = weak.Get();
    if (!self) return;
    float need = 0;
    int64_t count = 0;
    self->CheckEnoughHoly(need, count);
    const int32_t coins = Ceil(
        (need - static_cast<float>(CurrentHoly())) *
        rules::GameUtils::GetConstFloatValue(ConstValueType::CVT_RestingPlaceCoinPerHolyWater));
    // Too few coins leads to the package purchase and ends here without a revival request; the
    // player has to press the button again after buying.
    if (rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_RestingPlaceCoin) < coins) {
      SendScreenRequest(
          ScreenRequests().openBuyPackage, "OpenUI_BuyPackagePopup",
          nDataTables::BuyGoldActionType::BGAT_BuyItem_RestingPlaceCoin,
          core::voidDelegate([] { TownActions::Get().Notify(ui::LocalText(kSheet, 50)); }));
      return;
    }
    // The last argument tells the two uses of this request apart: true here for coins, false in
    // OnRevival_Holy.
    SendScreenRequest(ScreenRequests().reqRiseSpirit, "ReqRiseSpirit",
                      self->GetSelectedUnitObjList(), true);
  });
}

void SpiritUnitPopup::OnChargeHoly() {
  // Only a full store has something to say; charging itself runs on the server.
  if (CurrentHoly() == MaxHoly()) TownActions::Get().Notify(ui::LocalText(kSheet, 21));
}

// Brings the rows in line with the server's list while the popup is open: update or add first,
// then sort, then remove types that are gone. Existing rows keep their selection as far as it
// still fits.
void SpiritUnitPopup::OnUpdateSpiritInfo() {
  const std::vector<pc::UnitObj> units = SpiritUnits();
  bool added = false;
  for (const pc::UnitObj& u : units) {
    auto it = std::find_if(spiritList.begin(), spiritList.end(),
                           [&u](SpiritUnitList* r) { return r->info.Type == u.Type; });
    // The maximum is set first so that SetNum clamps the old selection against it: 10 chosen of 12
    // becomes 7 when only 7 spirits remain.
    if (it != spiritList.end()) {
      (*it)->SetMaxCount(u.Count);
      (*it)->SetNum((*it)->selectedCount);
    } else {
      AddRow(u);
      added = true;
    }
  }
  if (added) {
    auto power = [](const SpiritUnitList* r) {
      const auto* row = UnitRow(r->info.Type);
      return row ? row->Power : 0.0;
    };
    // The list order is also the order in which OnFastSelect spends holy water, so stronger types
    // come first. A type without a table row counts as power 0, and equal powers keep their order.
    std::stable_sort(spiritList.begin(), spiritList.end(),
                     [&](SpiritUnitList* a, SpiritUnitList* b) { return power(a) > power(b); });
  }
  bool removed = false;
  // Walks backwards because erasing shifts the later entries down; the indexes still to be visited
  // stay valid.
  for (std::size_t i = spiritList.size(); i-- > 0;) {
    const uint16_t type = spiritList[i]->info.Type;
    if (std::none_of(units.begin(), units.end(),
                     [type](const pc::UnitObj& u) { return u.Type == type; })) {
      // Destroyed before the erase, as the pointer is read from the slot that the erase removes.
      GetEngine().Destroy(&spiritList[i]->GetObject());
      spiritList.erase(spiritList.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  }
  SetProgress();
  // Removing a row sends no hub notification, so the price has to be refreshed here.
  SetCost();
  auto weak = WeakAs<SpiritUnitPopup>();
  // The layout runs as a delayed call, after this method has returned; the popup may be gone by
  // then, hence the weak reference.
  GetEngine().GetDelayedCalls().Add(*this, 0, engine::TimeKind::Scaled, [weak, removed] {
    auto* self = weak.Get();
    if (!self) return;
    self->grid->Reposition();
    // The scroll position is reset only after a removal, when the old offset may lie past the
    // shorter list. Updates and additions leave the player where they were.
    if (removed) {
      if (auto* scroll =
              self->grid->GetObject().Parent()
                  ? self->grid->GetObject().Parent()->GetComponent<widgets::UIScrollView>()
                  : nullptr) {
        scroll->ResetPosition();
      }
    }
  });
}

void SpiritUnitPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::SpiritUnit);
}

// ---------------------------------------------------------------------------------------------
// Missing holy water

void SpiritLackHolyPopup::Awake() {
  PopupController::Awake();
  Bind(this, *buyButton, &SpiritLackHolyPopup::OnBuy);
}

// Copies the units and fixes the gold price at this moment. OnBuy uses both as stored and doesn't
// recompute the shortfall.
void SpiritLackHolyPopup::SetInfo(float lack, const std::vector<pc::UnitObj>& units) {
  revivalUnitList = units;
  titleLabel->SetText(ui::LocalText(kSheet, 47));
  explainLabel->SetText(ui::LocalText(kSheet, 48));
  buttonLabel->SetText(ui::LocalText(kSheet, 49));
  needGold =
      Ceil(rules::GameUtils::GetConstFloatValue(ConstValueType::CVT_GoldPerHolyWater) * lack);
  const bool short_ =
      rules::GameUtils::GetMyTotalResourceAmount(StackableType::ST_GoldCoin) < needGold;
  goldLabel->SetText(short_ ? ui::LocalFormat(kSheet, 34, base::Grouped(needGold)) : base::Grouped(needGold));
  lackLabel->SetText(base::Grouped(Ceil(lack)));
}

int64_t SpiritLackHolyPopup::GetSelectedUnitCount() const {
  int64_t n = 0;
  for (const pc::UnitObj& u : revivalUnitList) n += u.Count;
  return n;
}

// With too little gold it opens the gold purchase and leaves this popup open, so the player can
// return to the same offer.
void SpiritLackHolyPopup::OnBuy() {
  if (!rules::GameUtils::CheckPossibleRevival(GetSelectedUnitCount())) return;
  if (rules::GameUtils::GetMyTotalResourceAmount(StackableType::ST_GoldCoin) < needGold) {
    OpenBuyGold(nDataTables::BuyGoldActionType::BGAT_BuyResource_HolyWater);
    return;
  }
  // The request is sent before the popup closes, because the list it sends belongs to this popup.
  SendScreenRequest(ScreenRequests().reqRiseSpiritWithGoldCoin, "ReqRiseSpiritWithGoldCoin",
                    revivalUnitList);
  ui::UIManager::instance()->ClosePopup(ui::PopupType::SpiritLackHoly);
}

void SpiritLackHolyPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::SpiritLackHoly);
}

// ---------------------------------------------------------------------------------------------

void SpiritObserver::OnUpdateSpiritInfo() {
  if (auto* p = PopupOn<SpiritPopup>(GetObject())) p->SetPopup();
  if (auto* p = PopupOn<SpiritUnitPopup>(GetObject())) p->OnUpdateSpiritInfo();
}
void SpiritObserver::OnGetVoucherCashPackageInfo() {
  if (auto* p = PopupOn<SpiritPopup>(GetObject())) p->SetPackageButton();
}
// Reached from SpiritUnitList::SetNum by way of the hub, which spares the rows a pointer to their
// popup.
void SpiritObserver::OnChangeSpiritUnitList() {
  if (auto* p = PopupOn<SpiritUnitPopup>(GetObject())) p->SetCost();
}
void SpiritObserver::OnUpdateWalletInfo() {
  if (auto* p = PopupOn<SpiritUnitPopup>(GetObject())) p->SetCost();
}
void SpiritObserver::OnChangeInvenItem() {
  if (auto* p = PopupOn<SpiritUnitPopup>(GetObject())) p->SetCost();
}
// SetPopup reads effect values for the bonus, the production and the conversion rate, so an effect
// change makes all three stale.
void SpiritObserver::OnChangeEffect() {
  if (auto* p = PopupOn<SpiritPopup>(GetObject())) p->SetPopup();
}
// The status depends on the castle level, which a finished building work can change.
void SpiritObserver::OnFinishHammerTimer(const packet_client2continent::HammerObj&,
                                         const packet_client2continent::BuildingObj&, bool) {
  if (auto* p = PopupOn<SpiritPopup>(GetObject())) p->SetPopup();
}
void SpiritObserver::OnFinishPeriodHammerTimer(const packet_client2continent::HammerObj&) {
  if (auto* p = PopupOn<SpiritPopup>(GetObject())) p->SetPopup();
}

}  // namespace town
