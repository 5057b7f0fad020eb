/*
 * Edits one troop preset: how many of each unit in town a march should take. TroopPresetSelection
 * holds the rows and keeps their sum within the march capacity; the row widgets merely report what
 * the player asks for. The editor passes each request to SetValue, then Redraw copies the counts
 * back to the widgets and UpdateTroopInfo renews the totals. The mode in selectType decides what
 * the auto button does next. Saving merges the rows with the stored preset, so units that are away
 * from town are not lost. The rename popup hands its text back through a callback.
 */
#include "town/troops/DrillGroundPresetUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/ItemCounts.h"
#include "rules/march/TroopPresets.h"
#include "rules/text/Notices.h"
#include "rules/text/TextCheck.h"
#include "rules/town/Capacities.h"
#include "tables/enums/BuffEnums.h"
#include "tables/groups/UnitTable.h"
#include "town/troops/CountPicker.h"
#include "town/troops/ScreenBinding.h"
#include "town/troops/TroopHub.h"
#include "town/troops/TroopState.h"
#include "ui/UIText.h"
#include "widgets/Label.h"

namespace town {

namespace {

namespace pc = packet_client2continent;
using nDataTables::AgeType;
using nDataTables::MarchPresetType;
using nDataTables::UnitType;
using ui::LocalFormat;
using ui::LocalText;

constexpr const char* kDrill = "String_UI_DrillGround";

const nDataTables::cUnitTable& Units() { return *datatables::UnitTable(); }

// Holds a 64-bit value to the 32-bit range instead of wrapping: 3000000000 becomes 2147483647.
int32_t To32(int64_t v) {
  return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}

// A row's typed count is a 32-bit integer; anything else, a number too long for one included,
// asks for nothing.
int64_t ParseRowCount(std::string_view text) {
  // Differs from ParseCount, which holds a number that is too long to the nearest bound: here
  // 3000000000 gives 0, and the row is then emptied.
  const int64_t typed = rules::ParseCount64(text);
  return typed < INT32_MIN || typed > INT32_MAX ? 0 : typed;
}

// A change of units rebuilds the rows and carries the player's counts over; buffs and effects
// share one handler that reads the capacity again.
class PresetObserver : public ScreenObserver<DrillGroundPresetUI> {
 public:
  void OnUpdateTownUnit() override {
    With([](DrillGroundPresetUI& s) { s.OnUpdateTownUnit(); });
  }
  void OnChangeBuffInfo() override {
    With([](DrillGroundPresetUI& s) { s.OnBuffsChanged(); });
  }
  void OnChangeEffect() override {
    With([](DrillGroundPresetUI& s) { s.OnBuffsChanged(); });
  }
};

bool MarchExtendActive() {
  // The buff is judged at the current server tick, and without town data it counts as inactive.
  const auto& town = core::GameData::MyTownInfo;
  return town && town->CheckApplyBuffEff(nDataTables::BuffEffectIDType::BEIT_MarchExtend_25,
                                         rules::GameUtils::CurrentServerTick());
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The selection

void TroopPresetSelection::SetValue(size_t i, int64_t count) {
  // Sets one row as near to the asked count as the town and the capacity allow, and moves total by
  // the same change so that it stays the sum of the rows. An index past the end is ignored.
  if (i >= rows.size()) return;
  Row& row = rows[i];
  // A negative unit count is read as 0, since std::clamp needs an upper bound that is not below
  // the lower one.
  const int64_t inTown = std::max(row.unit.Count, 0);
  int64_t a = std::clamp<int64_t>(count, 0, inTown);
  // The row's own count is taken out before the capacity test. With capacity 1000, total 900 and
  // this row at 300, the others hold 600; a request for 500 is cut to 400 and total becomes 1000.
  const int64_t others = int64_t{total} - row.count;
  if (a + others > capacity) a = capacity - others;
  // Clamped a second time because the capacity may have dropped below what the other rows hold,
  // which makes the value negative; the row then goes to 0.
  row.count = To32(std::clamp<int64_t>(a, 0, inTown));
  total = To32(others + row.count);
}

void TroopPresetSelection::Reset() {
  // Goes through SetValue so that total follows the rows down; the touched marks stay as they are.
  for (size_t i = 0; i < rows.size(); ++i) SetValue(i, 0);
}

void TroopPresetSelection::SortByUnitIdx() {
  // Moves the rows themselves, so a row index kept from before the sort may point at another unit.
  // The widgets' callbacks therefore look their row up by unit type.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return a.unitIdx < b.unitIdx; });
}

void TroopPresetSelection::GreedyFill(int64_t r) {
  // Fills from the highest unitIdx down, giving each row as much as the town has. With 1000 to
  // place and empty rows of 500, 300 and 400 in rising order, the last takes 400, the middle 300
  // and the first the remaining 300.
  SortByUnitIdx();
  for (size_t i = rows.size(); i-- > 0;) {
    Row& row = rows[i];
    int64_t d = r;
    if (row.count + r > row.unit.Count) d = int64_t{row.unit.Count} - row.count;
    SetValue(i, row.count + d);
    // The budget falls by the amount asked for, even where SetValue granted less because the
    // capacity was reached.
    r -= d;
    if (r < 1) break;
  }
}

void TroopPresetSelection::BalancedFill() {
  // Old counts are cleared first, as they would otherwise use up capacity while the shares are
  // being set one by one.
  Reset();
  int64_t sum = 0;
  for (const Row& row : rows) sum += row.unit.Count;
  if (sum > capacity) {
    int64_t asked = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      // Single precision, as the shares are shown: 1000 of 1800 at 1200 is 666.
      const float share = static_cast<float>(rows[i].unit.Count) / static_cast<float>(sum) *
                          static_cast<float>(capacity);
      // The fraction is cut off, so the shares can add up to less than the capacity. For 1000 and
      // 800 units at capacity 1200 they are 666 and 533, and the missing 1 goes to GreedyFill.
      const int64_t s = static_cast<int64_t>(share);
      SetValue(i, s);
      asked += s;
    }
    if (asked < capacity) GreedyFill(capacity - asked);
  } else {
    for (size_t i = 0; i < rows.size(); ++i) SetValue(i, rows[i].unit.Count);
  }
}

void TroopPresetSelection::ScalePresetFill() {
  // The starting total is kept aside because each SetValue in the loop changes total, and all rows
  // must be scaled against the same base.
  const int64_t p = total;
  SortByUnitIdx();
  for (size_t i = rows.size(); i-- > 0;) {
    Row& row = rows[i];
    // Rows at 0 take no part in the scaling, though GreedyFill may still use them; the test on p
    // also prevents a division by zero.
    if (row.count <= 0 || p <= 0) continue;
    // Spreads the free room in proportion to the counts. At capacity 1000, rows of 300 and 200
    // have 500 free and grow by 300 and 200, to 600 and 400. If the town has just 450 of the
    // first, it stops there and 150 are left for GreedyFill.
    const float g =
        static_cast<float>(capacity - p) * (static_cast<float>(row.count) / static_cast<float>(p));
    const int64_t grow = static_cast<int64_t>(g);
    if (row.count + grow < row.unit.Count)
      SetValue(i, row.count + grow);
    else
      SetValue(i, row.unit.Count);
  }
  // Asks for the whole capacity, not the gap that is left; SetValue stops the rows once the sum
  // reaches the capacity.
  GreedyFill(capacity);
}

int64_t TroopPresetSelection::LoadPreset(const std::vector<core::UnitObj_Serialized>& stored) {
  int64_t applied = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    // Rows are served in their current order until the stored counts reach the capacity. With
    // capacity 1000 and stored counts of 800 and 400 for the first two rows, a third row is not
    // loaded.
    if (applied >= capacity) break;
    for (const auto& entry : stored) {
      if (entry.Type != rows[i].unit.Type) continue;
      SetValue(i, entry.Count);
      applied += entry.Count;  // the stored count, not what the row took
      // If a type were stored twice, the first entry would count.
      break;
    }
  }
  return applied;
}

// Merges the rows with the stored preset. An untouched row keeps the larger of its own and the
// stored count: with 500 stored and 200 in town it saves 500, but once the player has touched it,
// it saves 200.
std::vector<core::UnitObj_Serialized> TroopPresetSelection::SaveList(
    const std::vector<core::UnitObj_Serialized>& stored) const {
  std::vector<core::UnitObj_Serialized> out;
  const auto storedCount = [&](uint16_t type) {
    for (const auto& e : stored)
      if (e.Type == type) return e.Count;
    return 0;
  };
  for (const Row& row : rows) {
    int32_t count = row.count;
    if (!row.touched) count = std::max(count, storedCount(row.unit.Type));
    if (count > 0) out.push_back({row.unit.Type, count});
  }
  // Stored types that have no row, such as units that are all away from town, are carried over
  // unchanged.
  for (const auto& e : stored) {
    const bool hasRow =
        std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return r.unit.Type == e.Type; });
    if (!hasRow && e.Count > 0) out.push_back(e);
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// A row

void DrillGroundPresetListIcon::Awake() {
  View::Awake();
  // The row's slider is built without its template: a drag needs a bar to measure against.
  widgets::GiveSliderABar(*Slider);
  auto weak = WeakAs<DrillGroundPresetListIcon>();
  // Show moves the slider too, and showing_ keeps that movement from coming back as a request by
  // the player.
  widgets::EventDelegate::Set(Slider->onChange, [weak] {
    auto* self = weak.Get();
    if (self && !self->showing_ && self->onSlide) self->onSlide(self->Slider->Value());
  });
  // Leaving the field submits the number just as confirming it does, so a typed count is not
  // dropped.
  CountInput->submitOnUnselect = true;
  CountInput->selectAllTextOnFocus = true;
  widgets::EventDelegate::Set(CountInput->onSubmit, [weak] {
    auto* self = weak.Get();
    if (self && !self->showing_ && self->onAsk)
      self->onAsk(ParseRowCount(self->CountInput->Value()));
  });
  // The minus and plus buttons ask without checking limits: -1 from an empty row is turned into 0
  // by SetValue. The count is widened first so that adding or taking 1 cannot overflow.
  widgets::EventDelegate::Set(SubButton->onClick, [weak] {
    if (auto* self = weak.Get(); self && self->onAsk) self->onAsk(int64_t{self->count_} - 1);
  });
  widgets::EventDelegate::Set(AddButton->onClick, [weak] {
    if (auto* self = weak.Get(); self && self->onAsk) self->onAsk(int64_t{self->count_} + 1);
  });
}

// Sets what stays the same for a unit type; Redraw calls it once, when the row widget is made, and
// uses Show for the changing parts.
void DrillGroundPresetListIcon::InitInfo(const pc::UnitObj& unit) {
  type = static_cast<UnitType>(unit.Type);
  const auto* attr = Units().FindUnitAttribute(type);
  TierLabel->SetText(base::Format("{0}", attr ? attr->UnitTier : 0));
  const auto* display = Units().FindUnitDisplay(type);
  NameLabel->SetText(display ? LocalText("String_Name_Unit", display->Unit_Namestring_IDX)
                             : std::string());
  if (display) Icon->SetSpriteName(display->UnitImage_File);
}

void DrillGroundPresetListIcon::Show(int32_t count, int32_t inTown, int32_t capacity) {
  count_ = count;
  // Raised around both control updates and lowered again before returning, so later input from the
  // player gets through.
  showing_ = true;
  Slider->SetValue(SliderValueOf(count, inTown));
  CountInput->Set(std::to_string(count), false);
  showing_ = false;
  // The percentage is a share of the march capacity, while the slider shows a share of the units
  // in town. For 300 chosen of 400 at capacity 1200 the slider stands at 0.75 and the label reads
  // 25%.
  const float percent = count < 1 || capacity <= 0
                            ? 0.f
                            : static_cast<float>(count) / static_cast<float>(capacity) * 100.f;
  PercentLabel->SetText(base::Format("{0:f0}%", percent));
}

// ---------------------------------------------------------------------------------------------
// The editor

int32_t DrillGroundPresetUI::ReadCapacity() { return rules::GameUtils::GetOnceMarchMaxUnitCount(); }

std::string DrillGroundPresetUI::DefaultName() const {
  return LocalFormat(kDrill, 20024, static_cast<int>(presetType));
}

void DrillGroundPresetUI::SetData(MarchPresetType _type) {
  if (!GetObject().GetComponent<PresetObserver>()) GetObject().AddComponent<PresetObserver>();
  auto weak = WeakAs<DrillGroundPresetUI>();
  BindClick(*this, AutoButton.Get(), &DrillGroundPresetUI::OnAutoSelect);
  BindClick(*this, BalanceButton.Get(), &DrillGroundPresetUI::OnBalanceSelect);
  BindClick(*this, RenameButton.Get(), &DrillGroundPresetUI::OnClickRenameBtn);
  BindClick(*this, SaveButton.Get(), &DrillGroundPresetUI::OnClickSavePresetBtn);
  BindClick(*this, AddGoWarLimitButton.Get(), &DrillGroundPresetUI::OnClickAddGoWarLimitBtn);
  BindClick(*this, BackButton.Get(), &DrillGroundPresetUI::OnClickBackButton);
  BindClick(*this, CloseButton.Get(), &DrillGroundPresetUI::OnClickCloseButton);

  // The old selection and mode are dropped before the new preset is read, so reopening the editor
  // for another preset starts clean.
  selection = {};
  presetType = _type;
  selectType = SelectType::None;
  const auto& town = core::GameData::MyTownInfo;
  // Stays null when there is no town or no stored preset; the rows then start at 0 and the default
  // name is shown.
  presetData = town ? town->GetPresetData(_type) : nullptr;
  selection.capacity = ReadCapacity();
  curPresetUnitCount = 0;
  SetUnitList();
  NameLabel->SetText(presetData ? presetData->presetName : DefaultName());
  // Must come last: SetUnitList ends in UpdateTroopInfo, which marks the data as changed, and a
  // freshly opened preset has nothing to save.
  isDataChanged = false;
}

void DrillGroundPresetUI::SetUnitList() {
  const std::vector<engine::Object*> old = Table->GetObject().Children();
  for (engine::Object* o : old) GetEngine().Destroy(o);
  icons_.clear();
  selection.capacity = ReadCapacity();
  selection.rows.clear();
  selection.total = 0;
  // Rows newest age first, each age by the units' display order.
  std::map<int, std::vector<pc::UnitObj>, std::greater<int>> byAge;
  for (const pc::UnitObj& u : troops::TroopsInTown()) {
    const auto* attr = Units().FindUnitAttribute(static_cast<UnitType>(u.Type));
    const AgeType age = troops::AgeOfTier(attr ? attr->UnitTier : 0);
    // Units without an age get no row here; if the preset has them stored, SaveList keeps them.
    if (age != AgeType::AT_None) byAge[static_cast<int>(age)].push_back(u);
  }
  for (auto& [age, list] : byAge) {
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      return rules::GameUtils::SortUnitObj(a, b) < 0;
    });
    for (const pc::UnitObj& u : list) {
      const auto* attr = Units().FindUnitAttribute(static_cast<UnitType>(u.Type));
      // New rows start at 0 and untouched, which lets SaveList prefer a larger stored count until
      // the player changes something.
      selection.rows.push_back({u, 0, attr ? attr->Unit_IDX : 0, false});
    }
  }
  if (presetData) {
    curPresetUnitCount = selection.LoadPreset(presetData->unitList);
    // Tells the auto button to scale the loaded preset instead of filling from nothing.
    if (!selection.rows.empty()) selectType = SelectType::Preset;
  }
  Redraw();
  Reposition();
  UpdateTroopInfo();
}

void DrillGroundPresetUI::Reposition() {
  // A table the template does not lay out itself stacks the rows downwards.
  if (Table.Synthesized()) Table->columns = 1;
  StartRoutine(LayOutNextFrame(WeakAs<DrillGroundPresetUI>()));
}

// Takes a weak handle because the popup may be closed during the frame it waits; the routine then
// ends without touching anything.
engine::Routine DrillGroundPresetUI::LayOutNextFrame(engine::WeakHandle<DrillGroundPresetUI> weak) {
  co_await engine::NextFrame{};
  auto* self = weak.Get();
  if (!self) co_return;
  engine::Object& table = self->Table->GetObject();
  // The rows' own tables first, then the row table that stacks them.
  for (widgets::UITable* inner : table.GetComponentsInChildren<widgets::UITable>())
    if (&inner->GetObject() != &table) inner->Reposition();
  self->Table->Reposition();
  // Follows the layout so that the scroll view returns to its start with the rows already in
  // place.
  if (auto* scroll = table.GetComponentInParent<widgets::UIScrollView>()) scroll->ResetPosition();
}

void DrillGroundPresetUI::Redraw() {
  // One row object per unit type; the fills re-sort the selection, not the table.
  auto weak = WeakAs<DrillGroundPresetUI>();
  for (size_t i = 0; i < selection.rows.size(); ++i) {
    const auto& row = selection.rows[i];
    const std::string name(base::EnumNameView(static_cast<UnitType>(row.unit.Type)));
    // Rows are found by the unit type's name, so a later redraw reuses the widget and just shows
    // the new count.
    engine::Object* o = Table->GetObject().Find(name);
    DrillGroundPresetListIcon* icon = o ? o->GetComponent<DrillGroundPresetListIcon>() : nullptr;
    if (!icon) {
      icon = Table->GetObject().CreateChild(name)->AddComponent<DrillGroundPresetListIcon>();
      icon->InitInfo(row.unit);
      const uint16_t type = row.unit.Type;
      // Finds the row at the time of the event, since the fills may have sorted the rows. SIZE_MAX
      // means there is none, and both callbacks end up ignoring it.
      const auto indexOf = [weak, type]() -> size_t {
        auto* self = weak.Get();
        if (!self) return SIZE_MAX;
        for (size_t k = 0; k < self->selection.rows.size(); ++k)
          if (self->selection.rows[k].unit.Type == type) return k;
        return SIZE_MAX;
      };
      icon->onAsk = [weak, indexOf](int64_t count) {
        if (auto* self = weak.Get()) self->OnRowAsked(indexOf(), count, false);
      };
      icon->onSlide = [weak, indexOf](float value) {
        auto* self = weak.Get();
        const size_t k = indexOf();
        if (!self || k >= self->selection.rows.size()) return;
        // Turns the slider position into a count of the units in town, halves to even: 5 units at
        // 0.5 give 2.5 and ask for 2.
        self->OnRowAsked(
            k, RoundHalfEven(static_cast<double>(self->selection.rows[k].unit.Count) * value),
            true);
      };
      icons_.push_back(icon->WeakAs<DrillGroundPresetListIcon>());
    }
    icon->Show(row.count, row.unit.Count, selection.capacity);
  }
}

void DrillGroundPresetUI::OnRowAsked(size_t row, int64_t count, bool keepMode) {
  if (row >= selection.rows.size()) return;
  // A typed count or a button press ends the current mode, so the next auto press fills from zero.
  // A slide keeps it: after an auto fill and a slide, auto clears the selection.
  if (!keepMode) selectType = SelectType::None;
  selection.rows[row].touched = true;
  selection.SetValue(row, count);
  Redraw();
  UpdateTroopInfo();
}

void DrillGroundPresetUI::UpdateTroopInfo() {
  // Every redraw of the totals after opening counts as a change, the hooks' refreshes too.
  isDataChanged = true;
  int64_t total = 0;
  float cargo = 0;
  std::vector<pc::UnitObj> units;
  for (const auto& row : selection.rows) {
    total += row.count;
    const auto* attr = Units().FindUnitAttribute(static_cast<UnitType>(row.unit.Type));
    // Cargo is each unit's capacity times its count; a unit without an attribute row adds nothing.
    cargo += (attr ? attr->CargoCapacity : 0.f) * static_cast<float>(row.count);
    units.push_back({row.unit.Type, row.count});
  }
  const float power = rules::GameUtils::GetPower(std::optional(units));
  TotalLabel->SetText(MarchExtendActive()
                          ? base::Format("{0} / [85FF38FF]{1}", total, selection.capacity)
                          : base::Format("{0} / {1}", total, selection.capacity));
  CargoLabel->SetText(base::Format("{0}", static_cast<int64_t>(cargo)));
  PowerLabel->SetText(base::Format("{0}", static_cast<int64_t>(power)));
}

// Leaves the totals on screen alone, so callers run UpdateTroopInfo afterwards. It also sets the
// mode to None, so a caller that wants another mode must set it after this call.
void DrillGroundPresetUI::SetTotalUnitCountZero() {
  selection.Reset();
  selectType = SelectType::None;
  Redraw();
}

void DrillGroundPresetUI::OnAutoSelect() {
  // The fill decides every row, so all are marked touched and SaveList writes the shown counts
  // instead of larger stored ones.
  for (auto& row : selection.rows) row.touched = true;
  switch (selectType) {
    case SelectType::None:
    case SelectType::Balance:
      SetTotalUnitCountZero();
      selection.GreedyFill(selection.capacity);
      selectType = SelectType::Auto;
      break;
    case SelectType::Auto:
      SetTotalUnitCountZero();  // a second press clears the selection
      break;
    case SelectType::Preset:
      // Works from the counts now in the rows, so there is no reset before it as in the other
      // fill.
      selection.ScalePresetFill();
      selectType = SelectType::Auto;
      break;
  }
  Redraw();
  UpdateTroopInfo();
}

void DrillGroundPresetUI::OnBalanceSelect() {
  for (auto& row : selection.rows) row.touched = true;
  SetTotalUnitCountZero();
  // Read again before the shares are worked out, since they depend directly on the capacity.
  selection.capacity = ReadCapacity();
  selection.BalancedFill();
  selectType = SelectType::Balance;
  Redraw();
  UpdateTroopInfo();
}

void DrillGroundPresetUI::OnClickSavePresetBtn() {
  if (!isDataChanged) return;
  const std::vector<core::UnitObj_Serialized> stored =
      presetData ? presetData->unitList : std::vector<core::UnitObj_Serialized>{};
  // Cleared before saving, so another tap on the button returns at the top unless something has
  // changed since.
  isDataChanged = false;
  rules::GameUtils::SaveMarchPresetData(presetType, NameLabel->Text(), selection.SaveList(stored));
  TroopHub::Get().Notify(LocalText(kDrill, 20029));
  OnClickBackButton();
}

void DrillGroundPresetUI::OnClickRenameBtn() {
  auto* rename = ui::UIManager::instance()->MakePopup<DrillGroundnitPresetRenameUI>(
      ui::PopupType::DrillGroundPresetRename);
  if (!rename) return;
  auto weak = WeakAs<DrillGroundPresetUI>();
  // The callback holds the editor weakly, as the editor may be gone when the new name is
  // submitted.
  rename->stringReturnCB = [weak](const std::string& str) {
    if (auto* self = weak.Get()) self->ChangeTroopName(str);
  };
  rename->SetInfo(presetType);
}

void DrillGroundPresetUI::ChangeTroopName(const std::string& str) {
  if (str == NameLabel->Text()) return;
  isDataChanged = true;
  // An empty name falls back to the numbered default. The label is the name's working copy: saving
  // reads it from there.
  NameLabel->SetText(str.empty() ? DefaultName() : str);
  TroopHub::Get().Notify(LocalText(kDrill, 20028));
}

void DrillGroundPresetUI::OnClickAddGoWarLimitBtn() {
  rules::ShowPopupByName("FieldShop:IncreaseMarchUnitCount");
}

void DrillGroundPresetUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

void DrillGroundPresetUI::OnUpdateTownUnit() {
  // Counts and touched marks are remembered by unit type, because the rebuilt rows may come in
  // another order or number.
  std::map<uint16_t, std::pair<int32_t, bool>> before;
  for (const auto& row : selection.rows) before[row.unit.Type] = {row.count, row.touched};
  // The mode comes back as the opening leaves it: a stored preset is the base again.
  selectType = SelectType::None;
  curPresetUnitCount = 0;
  SetUnitList();
  // SetUnitList has just loaded the stored preset; those counts are cleared so they do not take
  // capacity from the player's own.
  selection.Reset();
  for (size_t i = 0; i < selection.rows.size(); ++i) {
    auto it = before.find(selection.rows[i].unit.Type);
    // A type new to the town starts at 0, and a count above what is now there is cut: 500 chosen
    // with 350 left gives 350.
    selection.SetValue(i, it == before.end() ? 0 : it->second.first);
    if (it != before.end()) selection.rows[i].touched = it->second.second;
  }
  Redraw();
  UpdateTroopInfo();
}

void DrillGroundPresetUI::OnBuffsChanged() {
  if (!MarchExtendActive()) return;
  // The chosen counts are left alone; the new capacity takes effect from the next SetValue.
  selection.capacity = ReadCapacity();
  UpdateTroopInfo();
}

// ---------------------------------------------------------------------------------------------
// Renaming

void DrillGroundnitPresetRenameUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<DrillGroundnitPresetRenameUI>();
  widgets::EventDelegate::Set(Input->onChange, [weak] {
    if (auto* self = weak.Get()) self->OnChangeInput();
  });
  widgets::EventDelegate::Set(ChangeButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickSubmit();
  });
  widgets::EventDelegate::Set(CloseButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickBackButton();
  });
}

void DrillGroundnitPresetRenameUI::SetInfo(MarchPresetType _MarchPresetType) {
  const auto& town = core::GameData::MyTownInfo;
  if (auto preset = town ? town->GetPresetData(_MarchPresetType) : nullptr) {
    beforeName = preset->presetName;
    Input->SetValue(beforeName);
  }
  // Called directly so that the button, mark and byte count are also right when there was no
  // stored name to put in.
  OnChangeInput();
  const int max = core::GameConst::MaxTroopFreeSetNameByteLen;
  // The last figure is a third of the byte limit, rounded down but at least 1: a limit of 20 gives
  // 6.
  HelpLabel->SetText(LocalFormat(kDrill, 20022, 1, max, 1, std::max(1, max / 3)));
}

void DrillGroundnitPresetRenameUI::OnChangeInput() {
  const int max = core::GameConst::MaxTroopFreeSetNameByteLen;
  // The limit is applied before the text is read, so InputStr and the checks below work on the
  // shortened text.
  rules::GameUtils::SetUIInputLimitText(*Input, max);
  InputStr = Input->Value();
  const bool valid = rules::GameUtils::CheckStringTroopPresetName(beforeName, InputStr);
  ChangeButton->SetIsEnabled(valid);
  Mark->SetSpriteName(valid ? "icon_ok" : "icon_no");
  ByteLabel->SetText(
      rules::GameUtils::GetByteCountText(rules::GameUtils::GetByteCount(InputStr), max));
}

void DrillGroundnitPresetRenameUI::OnClickSubmit() {
  // The button is off for a name the rule refuses; a tap that still arrives changes nothing.
  if (!rules::GameUtils::CheckStringTroopPresetName(beforeName, InputStr)) return;
  // The name is handed over before the popup closes, and closing affects this popup alone, so the
  // editor stays open.
  if (stringReturnCB) stringReturnCB(InputStr);
  OnClickBackButton();
}

void DrillGroundnitPresetRenameUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::DrillGroundPresetRename);
}

}  // namespace town
