/*
 * Lets the lord compose an alliance symbol from shapes, colours, effects and presets, and sends it
 * to the server on request. The popup edits a working copy, selectedOptionData, which starts as
 * the saved symbol and reaches the server only through OnModify. A tapped cell does not call the
 * popup: it notifies the hub, an observer component on the popup's object receives the notice, and
 * the popup changes the copy and refreshes the preview. Opening a category fills a grid of reused
 * cells and then switches on the cell that matches the copy.
 */
#include "alliance/AllianceSymbolChangePopup.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

#include "alliance/AllianceScreenKit.h"
#include "alliance/AllianceSymbol3DIcon.h"
#include "alliance/AllianceSymbolIcon.h"
#include "core/Delegates.h"
#include "core/GameNotification.h"
#include "engine/Animation.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceNotice.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/text/ColorAndFlags.h"
#include "rules/text/LocalText.h"
#include "tables/groups/SymbolManagerTable.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AllianceSymbolContentsType;
using nDataTables::AllianceSymbolOptionGroupType;
using nDataTables::AllianceSymbolOptionType;
using nDataTables::AllianceSymbolValueType;
using nDataTables::SymbolPresetType;
using nDataTables::UseImageGroupType;
using SymbolValues = std::vector<AllianceSymbolValueType>;

namespace {

constexpr const char* kSymbolSheet = "String_UI_Alliance";
// The three lists use different toggle groups, so switching on a shape or a colour leaves the
// chosen category on.
constexpr int kSymbolCategoryGroup = 2311;
constexpr int kSymbolShapeGroup = 2312;
constexpr int kSymbolColorGroup = 2313;
constexpr float kSymbolCategoryRowHeight = 70;
// Shape and colour cells are placed by hand from left to right: cell 0 stands at x 0, cell 1 at
// 110 and cell 2 at 220.
constexpr float kSymbolCellSize = 110;

// Callers can loop without a null check, since a table that is not there reads as one without
// rows. The fallback is static so that the returned reference stays valid.
const nDataTables::cSymbolManagerTable& SymbolTable() {
  static const nDataTables::cSymbolManagerTable kEmpty;
  const auto& t = datatables::SymbolManagerTable();
  return t ? *t : kEmpty;
}

// Returns the first matching row as a pointer into the table, or null when the part has none;
// callers have to test it.
const nDataTables::cSymbolManager_CategoryDisplay* SymbolCategoryOf(AllianceSymbolOptionType part) {
  for (const auto& row : SymbolTable().SymbolManager_CategoryDisplay)
    if (row.AllianceSymbolOptionType == part) return &row;
  return nullptr;
}

const nDataTables::cSymbolManager_UIGTMapping* SymbolMappingOf(AllianceSymbolOptionType part) {
  for (const auto& row : SymbolTable().SymbolManager_UIGTMapping)
    if (row.AllianceSymbolOptionType == part) return &row;
  return nullptr;
}

const nDataTables::cSymbolManager_Attribute* SymbolAttributeOf(AllianceSymbolValueType value) {
  for (const auto& row : SymbolTable().SymbolManager_Attribute)
    if (row.AllianceSymbolValueType == value) return &row;
  return nullptr;
}

// The values of one option group of an image group, in row order; only those a choice sets
// (UseCheck 1) when `setOnly`.
SymbolValues SymbolGroupValues(UseImageGroupType image, AllianceSymbolOptionGroupType group,
                               bool setOnly) {
  SymbolValues out;
  for (const auto& row : SymbolTable().SymbolManager_GroupMapping)
    if (row.UseImageGroupType == image && row.AllianceSymbolOptionGroupType == group &&
        (!setOnly || row.UseCheck == 1))
      out.push_back(row.AllianceSymbolValueType);
  return out;
}

SymbolValues SymbolPresetValues(SymbolPresetType preset) {
  SymbolValues out;
  for (const auto& row : SymbolTable().SymbolManager_PreSet)
    if (row.SymbolPresetType == preset) out.push_back(row.AllianceSymbolValueType);
  return out;
}

bool SymbolHolds(const SymbolOptionList& symbol, AllianceSymbolValueType value) {
  return std::any_of(symbol.begin(), symbol.end(),
                     [&](const auto& d) { return d.ValueType == static_cast<uint16_t>(value); });
}

// An empty list of values counts as held, since there is nothing to miss.
bool SymbolHoldsAll(const SymbolOptionList& symbol, const SymbolValues& values) {
  return std::all_of(values.begin(), values.end(),
                     [&](AllianceSymbolValueType v) { return SymbolHolds(symbol, v); });
}

// Returns a copy, so edits to the working symbol never touch the alliance record. Without an
// alliance or a symbol it is empty.
SymbolOptionList SavedAllianceSymbol() {
  const auto* mine = rules::MyAllianceRecord();
  return mine && mine->Symbol ? *mine->Symbol : SymbolOptionList{};
}

widgets::Color SymbolColorOf(AllianceSymbolValueType value) {
  const auto* row = SymbolAttributeOf(value);
  const rules::Color32 c =
      rules::GameUtils::ConvertHexCodeToColor32(row ? row->ColorCode : std::string());
  // Colour parts run from 0 to 255 in the table and from 0 to 1 in the widgets, so 51 becomes 0.2.
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// Only active children count, because the grids keep surplus cells hidden for reuse. The position
// in the result equals the index under which the cell was filled, and SwitchOnOnly relies on that.
template <class Cell>
std::vector<Cell*> ActiveSymbolCells(engine::Object& grid) {
  std::vector<Cell*> out;
  for (engine::Object* child : grid.Children())
    if (child->ActiveSelf())
      if (auto* c = child->GetComponent<Cell>()) out.push_back(c);
  return out;
}

// The cell at `selected` goes on (its tap runs); with none, every cell goes off.
template <class Cell>
void SwitchOnOnly(engine::Object& grid, int selected) {
  // A selected index of -1 fails the range test and leads to the loop that switches everything
  // off.
  const auto cells = ActiveSymbolCells<Cell>(grid);
  if (selected >= 0 && selected < static_cast<int>(cells.size())) {
    cells[static_cast<std::size_t>(selected)]->toggle->Set(true, true);
    return;
  }
  for (Cell* c : cells) c->toggle->Set(false, true);
}

// Receives the alliance notices on the popup's behalf and passes them on. It looks the popup up on
// the shared object for each notice and keeps no pointer to it.
class AllianceSymbolChangeObserver : public core::GameNotification {
 public:
  AllianceSymbolChangePopup* Popup() {
    return GetObject().GetComponent<AllianceSymbolChangePopup>();
  }
  void OnSelectAllianceSymbolCategoryList(AllianceSymbolContentsType c,
                                          AllianceSymbolOptionType o) override {
    if (auto* p = Popup()) p->OnSelectAllianceSymbolCategoryList(c, o);
  }
  void OnSelectAllianceSymbolShapeList(const SymbolValues& values) override {
    if (auto* p = Popup()) p->OnSelectAllianceSymbolShapeList(values);
  }
  void OnSelectAllianceSymbolColorList(AllianceSymbolValueType value) override {
    if (auto* p = Popup()) p->OnSelectAllianceSymbolColorList(value);
  }
  void OnSelectAllianceSymbolPresetList(SymbolPresetType type) override {
    if (auto* p = Popup()) p->OnSelectAllianceSymbolPresetList(type);
  }
  void OnChangeAllianceSymbol() override {
    if (auto* p = Popup()) p->OnChangeAllianceSymbol();
  }
};

void SymbolNotice(const std::string& text) {
  if (auto* hub = routine::Hub<routine::HubCore>()) hub->OpenNotifyPopup(text);
}

}  // namespace

// ---- Rules of the working symbol -----------------------------------------------------------

void AllianceSymbolChangePopup::ApplyValues(SymbolOptionList& symbol, const SymbolValues& values) {
  // Merges by option type: a part already in the symbol gets the new value in place, a new part is
  // appended, and parts not mentioned stay. With parts 1:10 and 2:20, applying 2:25 and 3:30 gives
  // 1:10, 2:25 and 3:30.
  for (const auto& entry : rules::GameUtils::GetAllianceSymbolOptionData(values)) {
    auto it = std::find_if(symbol.begin(), symbol.end(),
                           [&](const auto& d) { return d.OptionType == entry.OptionType; });
    if (it != symbol.end())
      it->ValueType = entry.ValueType;
    else
      symbol.push_back(entry);
  }
}

// Picks one option group at random for each image group and returns the values of all picks
// without repeats. Options that share an image group count once, so they cannot draw two competing
// groups.
SymbolValues AllianceSymbolChangePopup::RandomValueList(base::Random& random) {
  std::vector<UseImageGroupType> images;
  for (const auto& row : SymbolTable().SymbolManager_CategoryDisplay) {
    const auto* mapping = SymbolMappingOf(row.AllianceSymbolOptionType);
    if (mapping &&
        std::find(images.begin(), images.end(), mapping->UseImageGroupType) == images.end())
      images.push_back(mapping->UseImageGroupType);
  }
  SymbolValues out;
  for (const UseImageGroupType image : images) {
    std::vector<AllianceSymbolOptionGroupType> groups;
    for (const auto& row : SymbolTable().SymbolManager_GroupMapping)
      if (row.UseImageGroupType == image &&
          std::find(groups.begin(), groups.end(), row.AllianceSymbolOptionGroupType) ==
              groups.end())
        groups.push_back(row.AllianceSymbolOptionGroupType);
    // Walks from the end because erasing shifts the later entries down. With groups A, B, C and B
    // locked, C moves to index 1 only after it has been checked, and A and C remain to choose
    // from.
    for (auto i = groups.size(); i-- > 0;)
      if (rules::GameUtils::CheckLockedAllianceSymbolData(
              rules::GameUtils::GetAllianceSymbolOptionData(
                  SymbolGroupValues(image, groups[i], false))))
        groups.erase(groups.begin() + static_cast<std::ptrdiff_t>(i));
    // Tables leave a usable group per image group at every grade; without one, skip it.
    if (groups.empty()) continue;
    // The result is used as an index, so the upper bound has to be exclusive: two groups give 0 or
    // 1. The empty case has to be skipped before this.
    const auto pick =
        groups[static_cast<std::size_t>(random.Range(0, static_cast<int32_t>(groups.size())))];
    for (const auto v : SymbolGroupValues(image, pick, false))
      if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  }
  return out;
}

// ---- Popup -----------------------------------------------------------------------------------

void AllianceSymbolChangePopup::Awake() {
  PopupController::Awake();
  // Added only when absent, since a second observer would pass every notice on twice.
  if (!GetObject().GetComponent<AllianceSymbolChangeObserver>())
    GetObject().AddComponent<AllianceSymbolChangeObserver>();
  random.Seed(static_cast<uint32_t>(std::random_device{}()));
  OnClick(modifyButton.Get(), this, &AllianceSymbolChangePopup::OnModify);
  OnClick(resetButton.Get(), this, &AllianceSymbolChangePopup::OnReset);
  OnClick(diceButton.Get(), this, &AllianceSymbolChangePopup::OnDice);
  OnClick(backButton.Get(), this, &AllianceSymbolChangePopup::OnClickBackButton);
  engine::Object& flag = *preview;
  icon = flag.GetComponent<AllianceSymbol3DIcon>();
  if (!icon) {
    // An icon made here has to be switched to UI, because the default type is Town, which shows no
    // symbol effect. The effect also needs its host object, found or created under the flag.
    icon = flag.AddComponent<AllianceSymbol3DIcon>();
    icon->iconType = AllianceSymbol3DIcon::Symbol3DIconType::UI;
    icon->effectPos = widgets::FindOrCreatePath(flag, "EffectPos")->Weak();
  }
  animation = flag.GetComponent<engine::Animation>();
  if (!animation) {
    // The built-in flag comes without clips: a looping idle and a spawn that ends before the
    // idle is asked back stand in for the bundle's.
    animation = flag.AddComponent<engine::Animation>();
    animation->AddClip(
        std::make_shared<engine::AnimationClip>(idleAnimationName, 1.0f, engine::WrapMode::Loop));
    animation->AddClip(std::make_shared<engine::AnimationClip>(
        spawnAnimationName, spawnAnimationSec * 0.5f, engine::WrapMode::Once));
  }
}

void AllianceSymbolChangePopup::Start() {
  PopupController::Start();
  Init();
}

// Throws away unsaved choices by copying the saved symbol again, then rebuilds the category list.
// The remembered category is kept, so SetCategory can return to it.
void AllianceSymbolChangePopup::Init() {
  selectedOptionData = SavedAllianceSymbol();
  ShowPreview();
  SetCategory();
}

void AllianceSymbolChangePopup::ShowPreview() {
  if (icon) icon->SetInfo(selectedOptionData);
}

// Runs a step through the hub's delay, with the popup held weakly because it may be closed before
// the step comes. Without a hub the step is dropped. Steps get the popup as an argument and should
// not capture it themselves.
void AllianceSymbolChangePopup::Later(std::function<void(AllianceSymbolChangePopup&)> step) {
  auto* hub = routine::Hub<routine::HubCore>();
  if (!hub) return;
  auto weak = WeakAs<AllianceSymbolChangePopup>();
  hub->DelayVoidDelegate(0, [weak, step = std::move(step)] {
    if (auto* s = weak.Get(); s && !s->IsDestroyed()) step(*s);
  });
}

void AllianceSymbolChangePopup::SetCategory() {
  int count = 0;
  for (const auto& row : SymbolTable().SymbolManager_CategoryDisplay) {
    const bool preset = row.AllianceSymbolContentsType == AllianceSymbolContentsType::ASCT_PreSet;
    // A part without a mapping has no label or image group to show, so it gets no row. The count
    // grows only for rows shown, which leaves no gaps.
    if (!preset && !SymbolMappingOf(row.AllianceSymbolOptionType)) continue;
    RowAt<AllianceSymbolChangeInCategoryList>(*categoryGrid, count++, kSymbolCategoryRowHeight)
        ->SetInfo(row.AllianceSymbolContentsType, row.AllianceSymbolOptionType);
  }
  HideRowsFrom(*categoryGrid, count);
  Later([](AllianceSymbolChangePopup& s) {
    const auto cells = ActiveSymbolCells<AllianceSymbolChangeInCategoryList>(*s.categoryGrid);
    AllianceSymbolChangeInCategoryList* pick = nullptr;
    // A remembered part wins; with ASOT_None the first row is taken. If the remembered part is no
    // longer listed, nothing is switched on. The switched toggle's tap is what opens the category.
    if (s.curOptionType != AllianceSymbolOptionType::ASOT_None) {
      for (auto* c : cells)
        if (c->optionType == s.curOptionType) pick = c;
    } else if (!cells.empty()) {
      pick = cells.front();
    }
    if (pick) pick->toggle->Set(true, true);
  });
}

void AllianceSymbolChangePopup::OnSelectAllianceSymbolCategoryList(
    AllianceSymbolContentsType contentType, AllianceSymbolOptionType optionType) {
  // Remembered so that OnDice and Reset can open the same category again.
  curOptionType = optionType;
  OpenCategory(contentType, optionType);
}

void AllianceSymbolChangePopup::OpenCategory(AllianceSymbolContentsType contentType,
                                             AllianceSymbolOptionType optionType) {
  switch (contentType) {
    case AllianceSymbolContentsType::ASCT_Shape:
    case AllianceSymbolContentsType::ASCT_Effect:
      SetShape(optionType);
      break;
    case AllianceSymbolContentsType::ASCT_Color:
      SetColor(optionType);
      break;
    case AllianceSymbolContentsType::ASCT_PreSet:
      SetPreset();
      break;
    default:
      break;
  }
}

void AllianceSymbolChangePopup::SetShape(AllianceSymbolOptionType optionType) {
  // Shapes, effects and presets share this one grid, so every filling must hide the cells left
  // over from a longer list.
  shapeScrollRect->SetActive(true);
  colorScrollRect->SetActive(false);
  const auto* mapping = SymbolMappingOf(optionType);
  int count = 0;
  int selected = -1;
  if (mapping) {
    for (const auto group : rules::GameUtils::GetSortedSymbolOptionGroupTypeList(optionType)) {
      // The cell shows all values of its group, but only those with UseCheck 1 decide whether it
      // is the current one. A tap sends the same subset, so a group of values 11 (checked) and 12
      // (unchecked) is recognised again once the symbol holds 11.
      const SymbolValues set = SymbolGroupValues(mapping->UseImageGroupType, group, true);
      auto* cell = RowAt<AllianceSymbolChangeShapeList>(*shapeGrid, count, 0);
      cell->GetObject().SetLocalPosition({kSymbolCellSize * static_cast<float>(count), 0, 0});
      cell->SetInfo(group, SymbolGroupValues(mapping->UseImageGroupType, group, false));
      if (SymbolHoldsAll(selectedOptionData, set)) selected = count;
      ++count;
    }
  }
  HideRowsFrom(*shapeGrid, count);
  shapeScroll->ResetPosition();
  // Switching the cell on runs its tap, which applies the values again and plays the spawn. This
  // cannot loop, because the selection handler never reopens the category.
  Later([selected](AllianceSymbolChangePopup& s) {
    SwitchOnOnly<AllianceSymbolChangeShapeList>(*s.shapeGrid, selected);
  });
}

void AllianceSymbolChangePopup::SetColor(AllianceSymbolOptionType optionType) {
  colorScrollRect->SetActive(true);
  shapeScrollRect->SetActive(false);
  // The sprite shows the saved colour, while the cell to switch on is looked up in the working
  // symbol. After another colour is picked the two differ until the change is saved.
  for (const auto& d : SavedAllianceSymbol())
    if (d.OptionType == static_cast<uint16_t>(optionType))
      useColorSprite->color = SymbolColorOf(static_cast<AllianceSymbolValueType>(d.ValueType));
  std::optional<uint16_t> current;
  for (const auto& d : selectedOptionData)
    if (d.OptionType == static_cast<uint16_t>(optionType)) current = d.ValueType;
  const auto* mapping = SymbolMappingOf(optionType);
  int count = 0;
  int selected = -1;
  if (mapping) {
    for (const auto group : rules::GameUtils::GetSortedSymbolOptionGroupTypeList(optionType)) {
      // A colour cell stands for the first value of its group, both for display and for the
      // comparison, so a group without values cannot be shown.
      const SymbolValues all = SymbolGroupValues(mapping->UseImageGroupType, group, false);
      if (all.empty()) continue;
      auto* cell = RowAt<AllianceSymbolChangeColorList>(*colorGrid, count, 0);
      cell->GetObject().SetLocalPosition({kSymbolCellSize * static_cast<float>(count), 0, 0});
      cell->SetInfo(all.front());
      if (current && *current == static_cast<uint16_t>(all.front())) selected = count;
      ++count;
    }
  }
  HideRowsFrom(*colorGrid, count);
  colorScroll->ResetPosition();
  Later([selected](AllianceSymbolChangePopup& s) {
    SwitchOnOnly<AllianceSymbolChangeColorList>(*s.colorGrid, selected);
  });
}

void AllianceSymbolChangePopup::SetPreset() {
  shapeScrollRect->SetActive(true);
  colorScrollRect->SetActive(false);
  int count = 0;
  int selected = -1;
  for (const auto preset : rules::GameUtils::GetSortedSymbolPresetTypeList()) {
    const SymbolValues values = SymbolPresetValues(preset);
    auto* cell = RowAt<AllianceSymbolChangeShapeList>(*shapeGrid, count, 0);
    cell->GetObject().SetLocalPosition({kSymbolCellSize * static_cast<float>(count), 0, 0});
    cell->SetInfo(preset, values);
    // A preset is current only when the working symbol holds every one of its values; changing one
    // part of it leaves no cell on, unless another preset matches.
    if (SymbolHoldsAll(selectedOptionData, values)) selected = count;
    ++count;
  }
  HideRowsFrom(*shapeGrid, count);
  // The presets return to their start only after the remembered cell is switched on.
  Later([selected](AllianceSymbolChangePopup& s) {
    SwitchOnOnly<AllianceSymbolChangeShapeList>(*s.shapeGrid, selected);
    s.shapeScroll->ResetPosition();
  });
}

void AllianceSymbolChangePopup::OnSelectAllianceSymbolShapeList(const SymbolValues& values) {
  ApplyValues(selectedOptionData, values);
  ShowPreview();
  PlaySpawn();
}

void AllianceSymbolChangePopup::OnSelectAllianceSymbolColorList(AllianceSymbolValueType value) {
  // A colour is merged like a shape with a single value, so the other parts stay and the spawn
  // plays.
  OnSelectAllianceSymbolShapeList(SymbolValues{value});
}

void AllianceSymbolChangePopup::OnSelectAllianceSymbolPresetList(SymbolPresetType presetType) {
  // Replaces the whole working symbol, where the shape handler merges into it, so parts the preset
  // does not name are gone.
  selectedOptionData =
      rules::GameUtils::GetAllianceSymbolOptionData(SymbolPresetValues(presetType));
  ShowPreview();
}

void AllianceSymbolChangePopup::PlaySpawn() {
  if (!animation) return;
  animation->Play(idleAnimationName);
  animation->Play(spawnAnimationName);
  auto* hub = routine::Hub<routine::HubCore>();
  if (!hub) return;
  auto weak = WeakAs<AllianceSymbolChangePopup>();
  hub->DelayVoidDelegate(spawnAnimationSec, [weak] {
    auto* s = weak.Get();
    if (!s || s->IsDestroyed() || !s->animation) return;
    // A newer spawn may still be running when this delay ends, and its own delay will bring the
    // idle back. With spawnAnimationSec at 2 and a one-second clip, taps at 0 and 1.5 seconds make
    // the first delay end at 2 while the second spawn runs until 2.5; the idle returns at 3.5.
    if (s->animation->IsPlaying(s->spawnAnimationName)) return;
    s->animation->Play(s->idleAnimationName);
  });
}

// The roll merges into the working symbol, so parts it does not cover keep their values. The open
// category is then filled again, because its highlighted cell may no longer match.
void AllianceSymbolChangePopup::OnDice() {
  ApplyValues(selectedOptionData, RandomValueList(random));
  ShowPreview();
  PlaySpawn();
  if (const auto* row = SymbolCategoryOf(curOptionType))
    OpenCategory(row->AllianceSymbolContentsType, curOptionType);
  else if (curOptionType == AllianceSymbolOptionType::ASOT_None)
    SetPreset();
}

void AllianceSymbolChangePopup::OnModify() {
  // The checks run from the right to change the symbol, through a comparison with the saved one,
  // to the fame grade. Each failure ends the request before anything is sent.
  if (!rules::GameUtils::CheckPossiblePrivilegeGroup(
          nDataTables::AlliancePrivilegeFunction::ALPF_ChangeAllianceSymbol, true))
    return;
  const SymbolOptionList saved = SavedAllianceSymbol();
  if (rules::GameUtils::CheckUseAllianceSymbolData(saved, selectedOptionData)) {
    SymbolNotice(rules::LocalText(kSymbolSheet, 173));
    return;
  }
  // The check fills in the grade that the notice names. Locked values can be previewed freely, so
  // this is where they are stopped.
  int grade = 0;
  if (rules::GameUtils::CheckLockedAllianceSymbolData(selectedOptionData, grade)) {
    SymbolNotice(rules::LocalText(kSymbolSheet, 175, grade));
    return;
  }
  // Only sends the request; the working symbol stays as it is. The change notice later leads to
  // Reset, which reads the saved symbol again.
  if (auto* hub = routine::Hub<routine::HubAllianceNotice>())
    hub->ReqChangeAllianceSymbol(selectedOptionData);
}

void AllianceSymbolChangePopup::OnReset() { Reset(); }

// The saved symbol has changed, so the working copy starts over from it and choices not yet sent
// are dropped.
void AllianceSymbolChangePopup::OnChangeAllianceSymbol() { Reset(); }

void AllianceSymbolChangePopup::Reset() {
  Init();
  // Opens the category directly, so the grid is refreshed without waiting for the deferred toggle
  // from Init. ASOT_None stands for the presets here, as it does in OnDice.
  if (curOptionType == AllianceSymbolOptionType::ASOT_None) {
    OpenCategory(AllianceSymbolContentsType::ASCT_PreSet, curOptionType);
  } else if (const auto* row = SymbolCategoryOf(curOptionType)) {
    OpenCategory(row->AllianceSymbolContentsType, curOptionType);
  }
}

void AllianceSymbolChangePopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceSymbolChange);
}

// ---- Cells -----------------------------------------------------------------------------------

namespace {

// A cell acts only for the toggle that just went on.
// A value above the alliance's fame grade carries the lock mark.
void ShowLock(widgets::UISprite& lock, bool locked) {
  if (lock.SpriteName().empty()) lock.SetSpriteName("icon_lock");
  lock.GetObject().SetActive(locked);
}

template <class Cell>
void BindSymbolCellTap(Cell* cell, int group) {
  // The option to have none on is needed by SwitchOnOnly, which switches every cell off when the
  // working symbol matches none of them.
  cell->toggle->group = group;
  cell->toggle->optionCanBeNone = true;
  auto weak = cell->template WeakAs<Cell>();
  widgets::EventDelegate::Set(cell->toggle->onChange, [weak] {
    auto* s = weak.Get();
    // The toggle that goes off raises the event as well; testing the current toggle and its value
    // lets only the newly chosen cell act.
    if (!s || widgets::UIToggle::current != s->toggle.Get() || !s->toggle->Value()) return;
    s->OnClick();
  });
}

}  // namespace

void AllianceSymbolChangeInCategoryList::Awake() {
  View::Awake();
  toggle->group = kSymbolCategoryGroup;
  auto weak = WeakAs<AllianceSymbolChangeInCategoryList>();
  // Set replaces the earlier handlers, so one tap gives one notice. The cell is held weakly
  // because the handler may outlive it.
  widgets::EventDelegate::Set(toggle->onChange, [weak] {
    auto* s = weak.Get();
    if (!s || widgets::UIToggle::current != s->toggle.Get() || !s->toggle->Value()) return;
    s->OnClickList();
  });
}

void AllianceSymbolChangeInCategoryList::SetInfo(AllianceSymbolContentsType _ContentType,
                                                 AllianceSymbolOptionType _OptionType) {
  contentType = _ContentType;
  optionType = _OptionType;
  // Presets have no single part behind them, so their label is a fixed text; other rows take
  // theirs from the mapping.
  if (contentType == AllianceSymbolContentsType::ASCT_PreSet) {
    label->SetText(rules::LocalText(kSymbolSheet, 131));
  } else if (const auto* mapping = SymbolMappingOf(optionType)) {
    label->SetText(rules::LocalText(kSymbolSheet, mapping->NameString));
  }
}

void AllianceSymbolChangeInCategoryList::OnClickList() {
  if (auto* hub = routine::Hub<routine::HubAllianceNotice>())
    hub->NotifySelectAllianceSymbolCategoryList(contentType, optionType);
}

void AllianceSymbolChangeShapeList::Awake() {
  View::Awake();
  BindSymbolCellTap(this, kSymbolShapeGroup);
}

void AllianceSymbolChangeShapeList::SetInfo(AllianceSymbolOptionGroupType group,
                                            const SymbolValues& values) {
  // Both types have to be set before the shared SetInfo, which reads presetType to choose the
  // values a tap will send. Resetting the other one matters because a cell may have shown a preset
  // before.
  groupType = group;
  presetType = SymbolPresetType::SPT_None;
  SetInfo(values);
}

void AllianceSymbolChangeShapeList::SetInfo(SymbolPresetType preset, const SymbolValues& values) {
  presetType = preset;
  groupType = AllianceSymbolOptionGroupType{};
  SetInfo(values);
}

void AllianceSymbolChangeShapeList::SetInfo(const SymbolValues& values) {
  valueList = values;
  const auto entries = rules::GameUtils::GetAllianceSymbolOptionData(values);
  // The lock is judged on all values of the cell, including those a tap does not send, and the
  // grade needed is kept for the notice in OnClick.
  locked = rules::GameUtils::CheckLockedAllianceSymbolData(entries, useableMaxGrade);
  ShowLock(*lockIcon, locked);
  // The cell is reused between categories, so an existing icon is cleared and filled again;
  // creating another would stack two icons in the same place.
  if (!icon) {
    icon = static_cast<AllianceSymbolIcon*>(
        rules::GameUtils::CreateAllianceSymbolIcon(symbolPos.Get(), &entries));
  } else {
    icon->Clear();
    icon->SetInit();
    icon->optionList = entries;
    icon->SetIcon();
  }
  useCheckDataList.clear();
  // A preset hands over all its values, while an option group hands over only those marked with
  // UseCheck 1. The first mapping row with the value decides, hence the break.
  if (presetType != SymbolPresetType::SPT_None) {
    useCheckDataList = entries;
  } else {
    for (const auto& e : entries) {
      for (const auto& row : SymbolTable().SymbolManager_GroupMapping)
        if (row.AllianceSymbolValueType == static_cast<AllianceSymbolValueType>(e.ValueType)) {
          if (row.UseCheck == 1) useCheckDataList.push_back(e);
          break;
        }
    }
  }
  use->SetActive(rules::GameUtils::CheckUseAllianceSymbolData(useCheckDataList));
}

void AllianceSymbolChangeShapeList::OnClick() {
  auto* hub = routine::Hub<routine::HubAllianceNotice>();
  if (!hub) return;
  // The notice does not stop the choice: a locked shape still goes into the preview, and OnModify
  // refuses it later.
  if (locked) hub->OpenNotifyPopup(rules::LocalText(kSymbolSheet, 172, useableMaxGrade));
  SymbolValues values;
  for (const auto& d : useCheckDataList)
    values.push_back(static_cast<AllianceSymbolValueType>(d.ValueType));
  hub->NotifySelectAllianceSymbolShapeList(values);
}

void AllianceSymbolChangeColorList::Awake() {
  View::Awake();
  BindSymbolCellTap(this, kSymbolColorGroup);
}

void AllianceSymbolChangeColorList::SetInfo(AllianceSymbolValueType value) {
  type = value;
  colorSprite->color = SymbolColorOf(value);
  // Checked as a list of one value, which also yields the grade for the notice in OnClick.
  locked = rules::GameUtils::CheckLockedAllianceSymbolData(
      rules::GameUtils::GetAllianceSymbolOptionData({value}), useableGrade);
  ShowLock(*lockIcon, locked);
}

void AllianceSymbolChangeColorList::OnClick() {
  auto* hub = routine::Hub<routine::HubAllianceNotice>();
  if (!hub) return;
  // As with shapes, a locked colour brings up the notice and is still previewed.
  if (locked) hub->OpenNotifyPopup(rules::LocalText(kSymbolSheet, 172, useableGrade));
  hub->NotifySelectAllianceSymbolColorList(type);
}

// Ties the popup type to this class; OnClickBackButton closes the popup by the same type.
void RegisterAllianceSymbolChangePopup() {
  ui::UIManager::RegisterPopupController<AllianceSymbolChangePopup>(
      ui::PopupType::AllianceSymbolChange);
}

}  // namespace alliance
