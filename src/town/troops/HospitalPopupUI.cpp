/*
 * Lists the town's injured units with a count per type, prices the treatment of the chosen counts
 * and passes the player's choice to TroopHub. Waiting and, during a treatment, treating units
 * merge into InjuredUnits; each row reports its count through OnChangeCountValue into
 * TreatmentUnits, and UpdateTreatmentResources turns those counts into costs. The per-unit costs
 * must be cached before the totals are computed, since a type without a cached cost adds nothing.
 * Treatment events refill the screen and reset the chosen counts, while wallet and effect events
 * only recompute the prices and leave the choice alone.
 */
#include "town/troops/HospitalPopupUI.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/TroopCommands.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/UnitRules.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/TownHolder.h"
#include "rules/town/WorkTimes.h"
#include "tables/groups/UnitTable.h"
#include "town/buildings/WorkingListPopup.h"
#include "town/troops/ScreenBinding.h"
#include "town/troops/TroopHub.h"
#include "town/troops/TroopPopupsOpen.h"
#include "town/troops/TroopState.h"
#include "town/troops/WorkCosts.h"
#include "ui/Popups.h"
#include "ui/SmallPopups.h"
#include "ui/UIText.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Label.h"

namespace town {

namespace {

namespace pc = packet_client2continent;
using nDataTables::EffectGroupType;
using nDataTables::StackableType;
using nDataTables::TownUnitTreatmentWorkState;
using nDataTables::UnitType;
using ui::LocalFormat;
using ui::LocalText;

// Forwards game events to the screen in three strengths: a progress tick, a full refill when the
// treatment or the injured change, and a price update when the wallet or an effect changes. A new
// hook should use the weakest one that fits, because a refill discards the counts the player has
// set.
class HospitalObserver : public ScreenObserver<HospitalPopupUI> {
 public:
  void OnUpdateUnitTreatmentTimer(int64_t, int64_t, int64_t remain, float progress) override {
    With([&](HospitalPopupUI& s) { s.OnUpdateUnitTreatmentTimer(remain, progress); });
  }
  void OnUpdateMyWaitTreatmentTroop() override { Refill(); }
  void OnCancelUnitTreatmentTimer() override { Refill(); }
  void OnFinishUnitTreatmentTimer() override { Refill(); }
  void OnCollectedTreatedTroop() override { Refill(); }
  // The wallet matters to the prices as well as to the labels: a resource shortfall is part of the
  // gold price, so a change in stock can change NeedGoldCoin.
  void OnUpdateWalletInfo() override {
    With([](HospitalPopupUI& s) { s.UpdateTreatmentResources(); });
  }
  void OnChangeBuffInfo() override { Effects(); }
  void OnChangeEffect() override { Effects(); }
  void OnNotiUseLordSkill(nDataTables::LordSkillType) override { Effects(); }
  void OnStartVIPActiveTimer() override { Effects(); }
  void OnFinishVIPActiveTimer() override { Effects(); }
  void OnCollectedTownTech(const pc::BuildingObj&) override { Effects(); }
  void OnUpdateEquipArtifact() override { Effects(); }
  void OnFinishHammerTimer(const pc::HammerObj&, const pc::BuildingObj&, bool) override {
    Effects();
  }

 private:
  // Rebuilds the list from the treatment record, which puts every row back to its default count.
  void Refill() {
    With([](HospitalPopupUI& s) { s.UpdateInjuredUnits(); });
  }
  // Drops the cached per-unit costs, since they were computed with the old effects, but keeps rows
  // and counts.
  void Effects() {
    With([](HospitalPopupUI& s) { s.OnEffectsChanged(); });
  }
};

// Without a treatment record the state reads as TUTWS_None, so callers need no null check of their
// own.
TownUnitTreatmentWorkState TreatmentState() {
  const pc::TownTreatmentInfo* t = troops::Treatment();
  return t ? static_cast<TownUnitTreatmentWorkState>(t->State)
           : TownUnitTreatmentWorkState::TUTWS_None;
}

// A finished treatment still counts as running until its units are collected, so the treating
// board stays up to offer the collect button.
bool Running(TownUnitTreatmentWorkState s) {
  return s == TownUnitTreatmentWorkState::TUTWS_Treating ||
         s == TownUnitTreatmentWorkState::TUTWS_TreatmentDone;
}

// The result points into the troop and is valid only while that troop lives and its list is
// unchanged. It is null when either the troop or its list is absent.
const std::vector<pc::UnitObj>* UnitsOf(const std::shared_ptr<pc::TroopObj>& troop) {
  return troop && troop->Units ? &*troop->Units : nullptr;
}

// Takes the first entry of the type, so it relies on a list with one entry per type. A null list
// or a type not in it gives 0.
int32_t CountOf(const std::vector<pc::UnitObj>* units, uint16_t type) {
  if (!units) return 0;
  for (const auto& u : *units)
    if (u.Type == type) return u.Count;
  return 0;
}

// Drops the fraction toward zero and holds the result to the 32-bit range: 12.9 gives 12, and 5e9
// gives 2147483647. The finite check comes first because clamping does not remove a NaN, and
// converting one to an integer is undefined.
int64_t Truncated32(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(std::clamp<double>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// Looks up the waiting state's row in the troop state table. If the table has no such row, the
// healed units are counted in full, which is the stricter answer for the troop limit.
int64_t TroopsHealingAdds(int64_t chosen) {
  for (const auto& row : datatables::UnitTable()->TroopState_Attribute) {
    if (row.TroopState == nDataTables::TroopState::TS_WaitTreatment)
      return row.IncludedMaxTroop == 1 ? 0 : chosen;
  }
  return chosen;
}

// ---------------------------------------------------------------------------------------------
// A row

void InjuredUnitIcon::Awake() {
  View::Awake();
  auto weak = WeakAs<InjuredUnitIcon>();
  // The picker reads the row through these callbacks and hands every request to SetUnitCount, so
  // slider, input and buttons share one path. The weak handle keeps a callback that outlives the
  // row from touching it; the getters then answer 0.
  picker_.Bind(
      CountSlider.Get(), CountInput.Get(), SubButton.Get(), AddButton.Get(),
      [weak] { return weak.Get() ? weak.Get()->InjuredUnit.Count : 0; },
      [weak] { return weak.Get() ? weak.Get()->treatmentCount : 0; },
      [weak](int32_t asked) {
        if (auto* self = weak.Get()) self->SetUnitCount(asked);
      });
  widgets::EventDelegate::Set(InfoButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->SelectDismissTroopBtn();
  });
}

// Used for a new row. Fill selects the full injured count and reports it through onChangeCount, so
// that callback must be stored before Fill runs.
void InjuredUnitIcon::SetData(const pc::UnitObj& unit, OnChangeCount change,
                              OnClickUnitInfoCB info) {
  InjuredUnit = unit;
  onChangeCount = std::move(change);
  onClickUnitInfoCB = std::move(info);
  Fill();
}

// Used for a row that is being reused; the info callback from its creation stays in place. Fill
// first reports the full count, then selectedCount replaces it, so the change callback fires
// twice.
void InjuredUnitIcon::SetData(const pc::UnitObj& unit, OnChangeCount change,
                              int32_t selectedCount) {
  InjuredUnit = unit;
  onChangeCount = std::move(change);
  Fill();
  SetUnitCount(selectedCount);
}

// Tolerates gaps in the unit table: without a display entry the sprite stays as it was, and
// without an attribute entry the tier shows 0.
void InjuredUnitIcon::Fill() {
  const auto type = static_cast<UnitType>(InjuredUnit.Type);
  const auto& units = *datatables::UnitTable();
  NameLabel->SetText(nDataTables::cUnitTable::GetUnitName(type));
  if (const auto* d = units.FindUnitDisplay(type)) UnitSprite->SetSpriteName(d->UnitImage_File);
  TotalLabel->SetText(base::Format("/ {0}", InjuredUnit.Count));
  const auto* attr = units.FindUnitAttribute(type);
  tierLabel->SetText(base::Format("{0}", attr ? attr->UnitTier : 0));
  SetUnitCount(InjuredUnit.Count);
}

// The one place that changes treatmentCount. The count is clamped against the injured count before
// the picker shows it and the screen hears of it, so widgets, row and TreatmentUnits agree on the
// same number.
void InjuredUnitIcon::SetUnitCount(int32_t num) {
  treatmentCount = ClampCount(num, InjuredUnit.Count);
  picker_.Show(treatmentCount, InjuredUnit.Count);
  if (onChangeCount) onChangeCount(GetUnitType(), treatmentCount);
}

UnitType InjuredUnitIcon::GetUnitType() const { return static_cast<UnitType>(InjuredUnit.Type); }

void InjuredUnitIcon::SelectDismissTroopBtn() {
  if (onClickUnitInfoCB) onClickUnitInfoCB(GetUnitType());
}

// ---------------------------------------------------------------------------------------------
// The screen

void HospitalPopupUI::Awake() {
  PopupController::Awake();
  // A grid the template does not arrange itself lists the injured units downwards.
  if (GridObj.Synthesized()) {
    GridObj->arrangement = widgets::Arrangement::Vertical;
    GridObj->cellHeight = 110;
  }
  // The check keeps the object at one observer; a second would run each event's handler twice.
  if (!GetObject().GetComponent<HospitalObserver>()) GetObject().AddComponent<HospitalObserver>();
  auto weak = WeakAs<HospitalPopupUI>();
  BindClick(*this, ChooseAllButton.Get(), &HospitalPopupUI::OnClickChooseAllBtn);
  BindClick(*this, TreatButton.Get(), &HospitalPopupUI::OnClickTreatmentBtn);
  BindClick(*this, ImmediateButton.Get(), &HospitalPopupUI::OnClickImmediateBtn);
  BindClick(*this, AccButton.Get(), &HospitalPopupUI::OnClickTreatmentAcc);
  BindClick(*this, GoldAccButton.Get(), &HospitalPopupUI::OnClickGoldCoinTreatmentAcc);
  BindClick(*this, CancelButton.Get(), &HospitalPopupUI::OnClickTreatmentCancelBtn);
  BindClick(*this, CollectBtnObj.Get(), &HospitalPopupUI::OnClickCollectUnit);
  BindClick(*this, HelpButton.Get(), &HospitalPopupUI::SelectHospitalInfoBut);
  BindClick(*this, CloseButton.Get(), &HospitalPopupUI::OnClickBackButton);
  BindClick(*this, CloseAllButton.Get(), &HospitalPopupUI::OnCloseAllPopup);
}

void HospitalPopupUI::Start() {
  PopupController::Start();
  Init();
}

// Clears the handles without destroying any row objects, so it suits a grid that has no rows yet,
// as when Start calls it.
void HospitalPopupUI::Init() {
  treatmentTimePerUnitTypeDic.clear();
  injuredUnitIconList.clear();
  UpdateInjuredUnits();
}

// Builds the list from copies, so merging below leaves the town's own record untouched. With no
// treatment record the list is empty and InitUI shows the empty state.
void HospitalPopupUI::UpdateInjuredUnits() {
  curTreatmentState = TreatmentState();
  InjuredUnits.clear();
  TreatmentUnits.clear();
  const pc::TownTreatmentInfo* t = troops::Treatment();
  if (t)
    if (const auto* waiting = UnitsOf(t->WaitingTroop)) InjuredUnits = *waiting;
  const bool running = Running(curTreatmentState);
  BlindObj->SetActive(running);
  if (running && t) {
    if (const auto* treating = UnitsOf(t->TreatingTroop)) {
      // Adds the units under treatment to the waiting ones so that a type keeps a single row. With
      // 30 waiting and 20 treating the entry becomes 50; a type that is only being treated gets an
      // entry of its own.
      for (const pc::UnitObj& u : *treating) {
        auto it = std::find_if(InjuredUnits.begin(), InjuredUnits.end(),
                               [&](const pc::UnitObj& e) { return e.Type == u.Type; });
        if (it != InjuredUnits.end())
          it->Count += u.Count;
        else
          InjuredUnits.push_back(u);
      }
    }
  }
  // SortUnitObj gives a signed comparison; testing it for below zero yields the strict ordering
  // the sort requires. Types that compare equal keep their relative order.
  std::stable_sort(InjuredUnits.begin(), InjuredUnits.end(), [](const auto& a, const auto& b) {
    return rules::GameUtils::SortUnitObj(a, b) < 0;
  });
  // Must run before InitUI: filling the rows already triggers UpdateTreatmentResources, which
  // skips any type not in the cache.
  SetTreatmentTimePerUnitType(false);
  InitUI();
}

// Caches effect-adjusted time and costs for one unit of each injured type. With false only missing
// types are computed; with true the cache is emptied first, as needed after an effect change. A
// type without attributes or without a rate for its tier is left out and so counts as free in the
// totals.
void HospitalPopupUI::SetTreatmentTimePerUnitType(bool bChangeEff) {
  if (bChangeEff) treatmentTimePerUnitTypeDic.clear();
  const auto& units = *datatables::UnitTable();
  for (const pc::UnitObj& u : InjuredUnits) {
    const auto type = static_cast<UnitType>(u.Type);
    if (treatmentTimePerUnitTypeDic.count(type)) continue;
    const auto* attr = units.FindUnitAttribute(type);
    if (!attr) continue;
    const nDataTables::cUnit_TreatmentRate* rate = nullptr;
    for (const auto& r : units.Unit_TreatmentRate)
      if (r.UnitTier == attr->UnitTier) {
        rate = &r;
        break;
      }
    if (!rate) continue;
    UnitTreatmentEffectValueData d;
    // The rate is applied as a percentage before the effects: a WorkAmount of 200 at a rate of 50
    // gives 100 units of work, which is then converted to a time.
    const float work = attr->WorkAmount * rate->TreatmentPerSec * 0.01f;
    d.treatmentTime = rules::GameUtils::CalcEffectedWorkAmountTime(
        work, nDataTables::WorkSpeedTypeGroup::WSTG_TreatmentSpeed);
    const auto cost = [&](int64_t base, EffectGroupType g) {
      // Resources follow the same pattern: a base of 80 at a rate of 25 gives 20 before effects.
      // The result stays fractional here and is cut only after multiplying by the count.
      const float b = static_cast<float>(base) * rate->TreatmentPerResource * 0.01f;
      return rules::GameUtils::CalcEffectedValue(b, g);
    };
    d.foodCost = cost(attr->Food, EffectGroupType::EG_TreatmentFoodResource);
    d.woodCost = cost(attr->Wood, EffectGroupType::EG_TreatmentWoodResource);
    d.stoneCost = cost(attr->Stone, EffectGroupType::EG_TreatmentStoneResource);
    d.ironCost = cost(attr->Iron, EffectGroupType::EG_TreatmentIronResource);
    treatmentTimePerUnitTypeDic[type] = d;
  }
}

// Brings the row widgets in line with InjuredUnits, then sets counts and boards from
// curTreatmentState. UpdateInjuredUnits must have refreshed both first.
void HospitalPopupUI::InitUI() {
  // Rows of types no longer injured go, last first.
  for (auto i = injuredUnitIconList.size(); i-- > 0;) {
    // Walking backwards keeps the indices still to be visited valid after an erase. A handle whose
    // row no longer exists is removed as well.
    InjuredUnitIcon* row = injuredUnitIconList[i].Get();
    const bool keep =
        row && std::any_of(InjuredUnits.begin(), InjuredUnits.end(),
                           [&](const pc::UnitObj& u) { return u.Type == row->InjuredUnit.Type; });
    if (!keep) {
      if (row) GetEngine().Destroy(&row->GetObject());
      injuredUnitIconList.erase(injuredUnitIconList.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  auto weak = WeakAs<HospitalPopupUI>();
  // Rows hold this callback, so it captures a weak handle instead of the screen itself.
  const auto change = [weak](UnitType type, int32_t count) {
    if (auto* self = weak.Get()) self->OnChangeCountValue(type, count);
  };
  for (const pc::UnitObj& u : InjuredUnits) {
    InjuredUnitIcon* row = nullptr;
    for (auto& h : injuredUnitIconList)
      if (h.Get() && h.Get()->InjuredUnit.Type == u.Type) row = h.Get();
    if (row) {
      // TreatmentUnits was emptied before a refill, so this count is provisional; the loop further
      // down sets the final one for old and new rows alike.
      row->SetData(u, change, CountOf(&TreatmentUnits, u.Type));
    } else {
      engine::Object* o = GridObj->GetObject().CreateChild(
          std::string(base::EnumNameView(static_cast<UnitType>(u.Type))));
      row = o->AddComponent<InjuredUnitIcon>();
      row->SetData(u, change, [weak](UnitType type) {
        if (auto* self = weak.Get()) self->OnClickUnitInfo(type);
      });
      injuredUnitIconList.push_back(row->WeakAs<InjuredUnitIcon>());
    }
  }
  // Next frame, once the rows of types no longer injured are gone; the list starts at its top.
  GridObj->repositionNow = true;
  if (auto* scroll = GridObj->GetObject().GetComponentInParent<widgets::UIScrollView>())
    scroll->ResetPosition();
  UpdateTreatmentResources();
  const bool running = Running(curTreatmentState);
  const pc::TownTreatmentInfo* t = troops::Treatment();
  // During a treatment each row shows how many of its units are being treated, for example 20 of
  // 50 when 30 more are waiting, and 0 for a type that only waits. Otherwise each row starts fully
  // selected. Each call also updates TreatmentUnits through the change callback.
  for (auto& h : injuredUnitIconList) {
    InjuredUnitIcon* row = h.Get();
    if (!row) continue;
    row->SetUnitCount(running
                          ? CountOf(t ? UnitsOf(t->TreatingTroop) : nullptr, row->InjuredUnit.Type)
                          : row->InjuredUnit.Count);
  }
  // A finished treatment has nothing left to speed up or cancel, so only collecting is offered.
  // While treating, the bar and its texts are left to the timer hook. In other states these
  // buttons keep their setting, as their board is hidden.
  if (curTreatmentState == TownUnitTreatmentWorkState::TUTWS_TreatmentDone) {
    ProgressBar->SetValue(1.f);
    ProgressTime->SetText(LocalText("String_UI_Hospital", 40028));
    ProgressLabel->SetText(LocalText("String_UI_Hospital", 40027));
    for (widgets::UIButton* b : {AccButton.Get(), GoldAccButton.Get(), CancelButton.Get()})
      b->GetObject().SetActive(false);
    CollectBtnObj->GetObject().SetActive(true);
  } else if (curTreatmentState == TownUnitTreatmentWorkState::TUTWS_Treating) {
    CollectBtnObj->GetObject().SetActive(false);
    for (widgets::UIButton* b : {AccButton.Get(), GoldAccButton.Get(), CancelButton.Get()})
      b->GetObject().SetActive(true);
  }
  // The two boards exclude each other: exactly one is active after this, whatever the state.
  TreatBoardObj->SetActive(!running);
  EmptyObj->SetActive(InjuredUnits.empty());
  if (!running)
    for (widgets::UIButton* b : {ChooseAllButton.Get(), TreatButton.Get(), ImmediateButton.Get()})
      b->SetIsEnabled(!InjuredUnits.empty());
  TreatingBoardObj->SetActive(running);
  BlindObj->SetActive(running);
}

// Keeps one entry per type, overwriting the count. A count of 0 stays in the list as an entry,
// which is why RequestUnits filters before sending.
void HospitalPopupUI::OnChangeCountValue(UnitType unitType, int32_t count) {
  auto it = std::find_if(TreatmentUnits.begin(), TreatmentUnits.end(), [&](const pc::UnitObj& u) {
    return u.Type == static_cast<uint16_t>(unitType);
  });
  if (it != TreatmentUnits.end()) {
    it->Count = count;
  } else {
    pc::UnitObj u;
    u.Type = static_cast<uint16_t>(unitType);
    u.Count = count;
    TreatmentUnits.push_back(u);
  }
  UpdateTreatmentResources();
}

// Sums in 64 bits, so several large 32-bit counts cannot overflow the total.
int64_t HospitalPopupUI::ChosenCount() const {
  int64_t n = 0;
  for (const auto& u : TreatmentUnits) n += u.Count;
  return n;
}

// Recomputes every total from zero, so it can be called at any time and any number of times.
// NeedGoldCoin ends up as the price of the time plus the price of the missing resources, which is
// what immediate treatment charges.
void HospitalPopupUI::UpdateTreatmentResources() {
  NeedFood = NeedWood = NeedStone = NeedIron = NeedGoldCoin = 0;
  NeedTime = 0;
  for (const pc::UnitObj& u : TreatmentUnits) {
    auto it = treatmentTimePerUnitTypeDic.find(static_cast<UnitType>(u.Type));
    if (it == treatmentTimePerUnitTypeDic.end()) continue;
    const UnitTreatmentEffectValueData& d = it->second;
    const int32_t c = u.Count;
    // The fraction is dropped per type, not on the sum: two types that each need 4.5 food add 4
    // and 4, giving 8 instead of 9.
    NeedFood += Truncated32(d.foodCost * c);
    NeedWood += Truncated32(d.woodCost * c);
    NeedStone += Truncated32(d.stoneCost * c);
    NeedIron += Truncated32(d.ironCost * c);
    const double time = d.treatmentTime * c;
    // The summed time keeps its fractions and is floored once for the label, so two types of 10.6
    // s show 21 s while their gold price is taken from 10 s each.
    NeedTime += time;
    // Each type's time is priced on its own: two of 59 s cost twice the price of 59 s.
    NeedGoldCoin += rules::GameUtils::ExchangeSecToGoldCoin(
        std::isfinite(time) ? base::TruncSaturate<int64_t>(std::floor(time)) : int64_t{0});
  }
  TotalLabel->SetText(
      base::Format("{0}/{1}", ChosenCount(), rules::GameUtils::GetMaxInjuredUnitCount()));
  FoodLabel->SetText(rules::GameUtils::CheckAmountStr(StackableType::RT_Food, NeedFood));
  WoodLabel->SetText(rules::GameUtils::CheckAmountStr(StackableType::RT_Wood, NeedWood));
  StoneLabel->SetText(rules::GameUtils::CheckAmountStr(StackableType::RT_Stone, NeedStone));
  IronLabel->SetText(rules::GameUtils::CheckAmountStr(StackableType::RT_Iron, NeedIron));
  TimeLabel->SetText(rules::GameUtils::GetTimeTextUseSec(
      std::isfinite(NeedTime) ? base::TruncSaturate<int64_t>(std::floor(NeedTime)) : int64_t{0}));
  // The shortfalls of all four resources are priced together in one conversion, and only the
  // missing part is passed on, not the full need.
  std::vector<pc::Resource> scarce;
  for (auto [type, need] :
       {std::pair{StackableType::RT_Food, NeedFood}, std::pair{StackableType::RT_Wood, NeedWood},
        std::pair{StackableType::RT_Stone, NeedStone},
        std::pair{StackableType::RT_Iron, NeedIron}}) {
    pc::Resource r;
    r.Type = static_cast<uint16_t>(type);
    r.Amount = ShortfallOf(type, need);
    scarce.push_back(r);
  }
  NeedGoldCoin += rules::GameUtils::ExchangeResourceToGoldCoin(scarce);
  GoldLabel->SetText(
      rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, NeedGoldCoin));
}

// Acts as a toggle: if every row is at its maximum all go to 0, otherwise all go to their maximum.
// The check finishes before any row changes, because changing a row would alter the answer for the
// rest.
void HospitalPopupUI::OnClickChooseAllBtn() {
  bool allChosen = true;
  for (auto& h : injuredUnitIconList)
    if (auto* row = h.Get(); row && !row->CheckMaxCount()) allChosen = false;
  for (auto& h : injuredUnitIconList)
    if (auto* row = h.Get()) row->SetUnitCount(allChosen ? 0 : row->InjuredUnit.Count);
}

// The common gate for normal and immediate treatment. Choosing nothing is refused silently, while
// exceeding the troop limit tells the player why.
bool HospitalPopupUI::PassesTreatChecks() {
  const int64_t chosen = ChosenCount();
  if (chosen <= 0) return false;
  const auto& town = core::GameData::MyTownInfo;
  const int64_t owned = town ? town->GetTotalUnitCount(UnitType::UT_None) : 0;
  // Reaching the limit exactly is allowed: with a maximum of 1000 and 950 owned, healing 50 passes
  // and 51 is refused, provided the injured do not already count as troops.
  if (rules::GameUtils::GetMaxUnitCount() < TroopsHealingAdds(chosen) + owned) {
    TroopHub::Get().Notify(LocalText("String_UI_OK", 40019));
    return false;
  }
  return true;
}

std::vector<pc::UnitObj> HospitalPopupUI::RequestUnits() const {
  std::vector<pc::UnitObj> out;
  for (const auto& u : TreatmentUnits)
    if (u.Count > 0) out.push_back(u);
  return out;
}

// Pays from stock when all four resources suffice, otherwise offers to cover the gap with gold.
// The unit list is copied up front, so the order sent after a confirmation is the one the player
// saw priced at the click.
void HospitalPopupUI::OnClickTreatmentBtn() {
  if (!PassesTreatChecks()) return;
  const auto units = RequestUnits();
  const bool enough =
      rules::GameUtils::GetMyTotalResourceAmount(StackableType::RT_Food) >= NeedFood &&
      rules::GameUtils::GetMyTotalResourceAmount(StackableType::RT_Wood) >= NeedWood &&
      rules::GameUtils::GetMyTotalResourceAmount(StackableType::RT_Stone) >= NeedStone &&
      rules::GameUtils::GetMyTotalResourceAmount(StackableType::RT_Iron) >= NeedIron;
  if (enough) {
    TroopHub::Get().TreatTroop(TroopHub::Pay::Resources, units);
    ui::UIManager::instance()->CloseAllPopup();
    return;
  }
  auto* buy =
      ui::UIManager::instance()->MakePopup<ui::BuyNeedResUI>(ui::PopupType::BuyNeedResources);
  if (!buy) return;
  // Passes the full needs, not the shortfalls.
  const std::vector<ui::BuyNeedResUI::Need> needs = {
      {static_cast<uint16_t>(StackableType::RT_Food), NeedFood},
      {static_cast<uint16_t>(StackableType::RT_Wood), NeedWood},
      {static_cast<uint16_t>(StackableType::RT_Stone), NeedStone},
      {static_cast<uint16_t>(StackableType::RT_Iron), NeedIron}};
  buy->SetData(needs, LocalText("String_UI_Hospital", 40016),
               nDataTables::BuyGoldActionType::BGAT_Cure_Resource, [units] {
                 TroopHub::Get().TreatTroop(TroopHub::Pay::GoldForResources, units);
                 ui::UIManager::instance()->CloseAllPopup();
               });
}

// Skips the waiting time for NeedGoldCoin. Units and price are both taken at the click, so later
// changes to the rows do not alter what the popup confirms.
void HospitalPopupUI::OnClickImmediateBtn() {
  if (!PassesTreatChecks()) return;
  auto* pay = OpenGoldPayment(NeedGoldCoin, nDataTables::BuyGoldActionType::BGAT_Immediately_Cure);
  if (!pay) return;
  const auto units = RequestUnits();
  pay->SetData(LocalText("String_UI_Hospital", 40004), NeedGoldCoin, [units] {
    // Closes only the payment popup; the hospital stays open and is refilled by the treatment
    // events.
    ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
    TroopHub::Get().TreatTroop(TroopHub::Pay::Immediately, units);
  });
}

void HospitalPopupUI::OnClickTreatmentAcc() { OpenBoostItems(BoostItemKind::UnitTreatment); }

void HospitalPopupUI::OnClickGoldCoinTreatmentAcc() {
  auto* pay = ui::UIManager::instance()->MakePopup<ui::UseGoldCoinUI>(ui::PopupType::UseGoldCoin);
  if (!pay) return;
  pay->SetData(ui::UseGoldCoinUI::eTimerType::UnitTreatment,
               [] { TroopHub::Get().FinishTreatment(); });
}

// Nothing is cancelled by the click itself; the request goes out only from the confirmation's
// callback.
void HospitalPopupUI::OnClickTreatmentCancelBtn() {
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  ok->SetPopupTitle(
      LocalText("String_UI_BuildingInfo", 40026), LocalText("String_UI_BuildingInfo", 40027),
      LocalText("String_UI_BuildingInfo", 40028), [] { TroopHub::Get().CancelTreatment(); });
}

void HospitalPopupUI::OnClickCollectUnit() { TroopHub::Get().CollectTreatedTroop(); }

void HospitalPopupUI::SelectHospitalInfoBut() {
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  ok->SetPopupTitle(LocalText("String_UI_OK", 40020), LocalText("String_UI_OK", 40021),
                    LocalText("String_UI_OK", 40001));
}

// Hands over all listed types in row order along with the clicked one.
void HospitalPopupUI::OnClickUnitInfo(UnitType unitType) {
  std::vector<UnitType> types;
  for (const auto& u : InjuredUnits) types.push_back(static_cast<UnitType>(u.Type));
  OpenUnitInfo(types, unitType, UnitInfoPopupType::Hospital);
}

void HospitalPopupUI::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

// The remaining time is in nanoseconds, unlike NeedTime, which is in seconds. The price of
// finishing now is recomputed on each tick, so it follows the time left.
void HospitalPopupUI::OnUpdateUnitTreatmentTimer(int64_t remain, float progress) {
  ProgressBar->SetValue(progress);
  ProgressTime->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
  ProgressLabel->SetText(LocalText("String_UI_Hospital", 40021));
  GoldAccLabel->SetText(rules::GameUtils::CheckNeedAmountStr(
      StackableType::ST_GoldCoin, rules::GameUtils::ExchangeNanoSecToGoldCoin(remain)));
}

// The cache must be rebuilt before the totals, which read only from it.
void HospitalPopupUI::OnEffectsChanged() {
  SetTreatmentTimePerUnitType(true);
  UpdateTreatmentResources();
}

}  // namespace town
