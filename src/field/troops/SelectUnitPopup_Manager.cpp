/*
 * Runs the frame around a troop selection: it picks the component for the target kind, adds it to
 * the popup's own object and passes button and toggle events on to it. OpenSelectUnitPopup makes
 * the host, GetPopup attaches the component, and the caller then starts it with SetInfo. Host and
 * component hold each other through weak handles, so the handlers here test selectUnitPopup before
 * using it. The fill menu's look and the preset markers belong to the host, so a fill updates both
 * sides.
 */
#include "field/troops/SelectUnitPopup_Manager.h"

#include "core/GameData.h"
#include "core/MarchPreset.h"
#include "core/MyTownInfo.h"
#include "field/troops/SelectUnitList.h"
#include "field/troops/SelectUnitPopupVariants.h"
#include "field/troops/SelectUnitPopup_Base.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/device/LocalSave.h"
#include "rules/text/Notices.h"
#include "ui/UIText.h"

namespace field {

namespace {

using nDataTables::FieldObjType;
using nDataTables::MarchPresetType;
using Kind = SelectUnitPopup_Manager::ComponentKind;
using Info = SelectUnitPopup_Manager::MarchInfoType;
constexpr const char* kSelectUnitField = "String_UI_Field";

// Both ends count as inside, so a single kind is written with lo equal to hi. The test compares
// the enum's numbers, so a FieldObjType value inserted between two bounds joins that range.
bool KindIn(FieldObjType t, FieldObjType lo, FieldObjType hi) {
  return static_cast<int>(t) >= static_cast<int>(lo) && static_cast<int>(t) <= static_cast<int>(hi);
}

// The first row whose test holds gives the component; the order matters.
struct SelectUnitKindRow {
  FieldObjType lo, hi;
  Kind kind;
};
// Two rows lead to Palace, because the ballista kinds have bounds of their own but share its
// selection component.
constexpr SelectUnitKindRow kSelectUnitKinds[] = {
    {FieldObjType::FO_Town, FieldObjType::FO_Town, Kind::Town},
    {FieldObjType::FO_Food, FieldObjType::FO_Stone, Kind::Farm},
    {FieldObjType::FO_Camp, FieldObjType::FO_Camp, Kind::Camp},
    {FieldObjType::FO_SmallMonster, FieldObjType::FO_Event2Monster, Kind::Monster},
    {FieldObjType::FO_Ruins, FieldObjType::FO_Ruins, Kind::Ruin},
    {FieldObjType::FO_AllianceFortress1, FieldObjType::FO_AllianceFortress5, Kind::AlFortress},
    {FieldObjType::FO_AllianceFarm1, FieldObjType::FO_AllianceFarm1, Kind::AlFarm},
    {FieldObjType::FO_AllianceDepot, FieldObjType::FO_AllianceDepot, Kind::AlDepot},
    {FieldObjType::FO_AllianceMonster1, FieldObjType::FO_AllianceMonster1, Kind::AlMonster},
    {FieldObjType::FO_BanditNest, FieldObjType::FO_BanditNest, Kind::Bandit},
    {FieldObjType::FO_Palace, FieldObjType::FO_Palace, Kind::Palace},
    {FieldObjType::FO_FootmanBallista, FieldObjType::FO_SiegeBallista, Kind::Palace},
    {FieldObjType::FO_Wonder1, FieldObjType::FO_Wonder7, Kind::Wonder},
    {FieldObjType::FO_RaidMonster, FieldObjType::FO_RaidMonster, Kind::Raid},
};

// Without a default label, a compiler that warns about unhandled enum values can point at a new
// Kind left out here. Base reaches the last return and gets the plain component, whose OnMarch_CB
// does nothing.
SelectUnitPopup_Base* AddSelectUnitComponent(engine::Object& o, Kind kind) {
  switch (kind) {
    case Kind::Town:
      return o.AddComponent<SelectUnitPopup_Town>();
    case Kind::Farm:
      return o.AddComponent<SelectUnitPopup_Farm>();
    case Kind::Camp:
      return o.AddComponent<SelectUnitPopup_Camp>();
    case Kind::Monster:
      return o.AddComponent<SelectUnitPopup_Monster>();
    case Kind::Ruin:
      return o.AddComponent<SelectUnitPopup_Ruin>();
    case Kind::AlFortress:
      return o.AddComponent<SelectUnitPopup_AlFortress>();
    case Kind::AlFarm:
      return o.AddComponent<SelectUnitPopup_AlFarm>();
    case Kind::AlDepot:
      return o.AddComponent<SelectUnitPopup_AlDepot>();
    case Kind::AlMonster:
      return o.AddComponent<SelectUnitPopup_AlMonster>();
    case Kind::Bandit:
      return o.AddComponent<SelectUnitPopup_Bandit>();
    case Kind::Palace:
      return o.AddComponent<SelectUnitPopup_Palace>();
    case Kind::Wonder:
      return o.AddComponent<SelectUnitPopup_Wonder>();
    case Kind::Raid:
      return o.AddComponent<SelectUnitPopup_Raid>();
    case Kind::Tutorial:
      return o.AddComponent<SelectUnitPopup_Tutorial>();
    case Kind::Base:
      break;
  }
  return o.AddComponent<SelectUnitPopup_Base>();
}

// The click holds a weak handle, so one that arrives after the host is gone does nothing. A null
// button is skipped, which lets Awake bind the whole set without testing each one.
template <class T>
void BindSelectUnitClick(SelectUnitPopup_Manager& host, widgets::UIButton* button,
                         void (SelectUnitPopup_Manager::*fn)()) {
  if (!button) return;
  auto weak = host.WeakAs<SelectUnitPopup_Manager>();
  widgets::EventDelegate::Set(button->onClick, [weak, fn] {
    if (auto* s = weak.Get()) (s->*fn)();
  });
}

}  // namespace

SelectUnitPopup_Manager::ComponentKind SelectUnitPopup_Manager::GetPopupComponentType(
    FieldObjType _Type) {
  for (const auto& row : kSelectUnitKinds)
    if (KindIn(_Type, row.lo, row.hi)) return row.kind;
  // FO_None is looked at after the table and means the tutorial selection; other kinds without a
  // row get Base. FO_Town, by contrast, returns Town from the first row and never gets here.
  return _Type == FieldObjType::FO_None ? Kind::Tutorial : Kind::Base;
}

void SelectUnitPopup_Manager::Awake() {
  PopupController::Awake();
  BuildLists();
  using M = SelectUnitPopup_Manager;
  BindSelectUnitClick<M>(*this, sortMenuButton.Get(), &M::OnSort_Menu);
  BindSelectUnitClick<M>(*this, sortPowerButton.Get(), &M::OnSort_Power);
  BindSelectUnitClick<M>(*this, sortBalanceButton.Get(), &M::OnSort_Balance);
  BindSelectUnitClick<M>(*this, sortSpeedButton.Get(), &M::OnSort_Speed);
  BindSelectUnitClick<M>(*this, sortLoadageButton.Get(), &M::OnSort_Loadge);
  BindSelectUnitClick<M>(*this, clearButton.Get(), &M::OnSort_Clear);
  BindSelectUnitClick<M>(*this, preset1Button.Get(), &M::OnSort_Preset1);
  BindSelectUnitClick<M>(*this, preset2Button.Get(), &M::OnSort_Preset2);
  BindSelectUnitClick<M>(*this, preset3Button.Get(), &M::OnSort_Preset3);
  BindSelectUnitClick<M>(*this, marchButton.Get(), &M::OnMarch);
  BindSelectUnitClick<M>(*this, backButton.Get(), &M::OnClickBackButton);
  BindSelectUnitClick<M>(*this, closeButton.Get(), &M::OnCloseAllPopup);
  BindSelectUnitClick<M>(*this, loadageHelpButton.Get(), &M::OnLoadageHelp);
  BindSelectUnitClick<M>(*this, shopTroopCountButton.Get(), &M::OnShop_IncreaseTroopCount);
  BindSelectUnitClick<M>(*this, shopStaminaButton.Get(), &M::OnShop_Stamina);
  BindSelectUnitClick<M>(*this, shopAutoHuntButton.Get(), &M::OnShop_AutoHunt);
  auto weak = WeakAs<SelectUnitPopup_Manager>();
  widgets::EventDelegate::Set(autoHuntToggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnToggle_AutoHunt();
  });
  widgets::EventDelegate::Set(addRewardToggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnToggle_BanditAddReward();
  });
  widgets::EventDelegate::Set(attackLeaderToggle->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnToggle_AttackLeader();
  });
}

// Both Awake and GetPopup call this. A filled infoList marks the work as done, so whichever comes
// second adds no rows and leaves the pool as it is.
void SelectUnitPopup_Manager::BuildLists() {
  if (!infoList.empty()) return;
  // A name's position is its MarchInfoType value, because the loop casts the index: index 5 is
  // RaidTicket in both. Reordering one list alone would put texts in the wrong rows, and a new
  // entry also needs the loop bound raised. The names double as object names in paths such as
  // MarchInfoGrid/AutoHunt/Toggle.
  static constexpr const char* kNames[] = {"UnitCount", "Stamina",         "Loadage",
                                           "AutoHunt",  "BanditAddReward", "RaidTicket",
                                           "Power",     "AttackLeader",    "MarchTime"};
  for (int i = 0; i < 9; ++i) {
    engine::Object* row = widgets::FindOrCreatePath(marchInfoGrid->GetObject(), kNames[i]);
    engine::Object* text = widgets::FindOrCreatePath(*row, "Label");
    auto* label = text->GetComponent<widgets::UILabel>();
    if (!label) label = text->AddComponent<widgets::UILabel>();
    infoList.push_back(
        {static_cast<MarchInfoType>(i), row->Weak(), label->WeakAs<widgets::UILabel>()});
  }
  presetList = {{MarchPresetType::MPT_First, preset1Selected->Weak()},
                {MarchPresetType::MPT_Second, preset2Selected->Weak()},
                {MarchPresetType::MPT_Third, preset3Selected->Weak()}};
  // The row template stays hidden under the grid's parent; the pool copies it.
  engine::Object& gridObject = unitGrid->GetObject();
  engine::Object* rowTemplate = gridObject.Parent()->Find("SelectUnitList");
  if (!rowTemplate) {
    rowTemplate = gridObject.Parent()->CreateChild("SelectUnitList");
    rowTemplate->AddComponent<SelectUnitList>();
  }
  rowTemplate->SetActive(false);
  auto* pool = gridObject.GetComponent<ui::ObjectPool>();
  if (!pool) pool = gridObject.AddComponent<ui::ObjectPool>();
  pool->Objects = {rowTemplate->Weak()};
  pool->Grid = unitGrid->WeakAs<widgets::UIGrid>();
  unitObjectPool = pool->WeakAs<ui::ObjectPool>();
}

// Each call adds another component and moves selectUnitPopup to it, so call it once per opening.
// The manager handle is set before the return, so the component knows its host by the time the
// caller runs SetInfo.
SelectUnitPopup_Base* SelectUnitPopup_Manager::GetPopup(FieldObjType _Type) {
  BuildLists();
  auto* popup = AddSelectUnitComponent(GetObject(), GetPopupComponentType(_Type));
  selectUnitPopup = popup->WeakAs<SelectUnitPopup_Base>();
  popup->manager = WeakAs<SelectUnitPopup_Manager>();
  // All rows start hidden, so the ones seen later are those this target kind asks for;
  // SetMarchLabel turns them on one at a time.
  for (auto& info : infoList)
    if (auto* o = info.info.Get()) o->SetActive(false);
  sortMenu->SetActive(false);
  return popup;
}

// Writing a text is also what makes a row visible, and nothing here hides it again. The grid is
// laid out afresh afterwards, since a row that has just appeared needs a place among the others.
void SelectUnitPopup_Manager::SetMarchLabel(MarchInfoType _Type, const std::string& _Msg) {
  for (auto& info : infoList) {
    if (info.type != _Type) continue;
    if (auto* o = info.info.Get()) o->SetActive(true);
    if (auto* l = info.label.Get()) l->SetText(_Msg);
  }
  marchInfoGrid->Reposition();
}

// Returns the row whether hidden or shown. Null means the type isn't listed or the object is gone.
engine::Object* SelectUnitPopup_Manager::GetMarchInfo(MarchInfoType _Type) {
  for (auto& info : infoList)
    if (info.type == _Type) return info.info.Get();
  return nullptr;
}

void SelectUnitPopup_Manager::SetSortMenu(SortType _Type) {
  titleLabel->SetText(ui::LocalText("String_UI_field", 10001));
  sortType = _Type;
  struct Look {
    SortType type;
    int key;
    const char* sprite;
  };
  // One entry per fill, with its text key and icon: Speed takes key 69 and speed_i. SortType::None
  // has no entry, so it leaves the button's caption and icon as they were.
  static constexpr Look kLooks[] = {{SortType::Power, 67, "attack_i"},
                                    {SortType::Balance, 68, "scale_i"},
                                    {SortType::Speed, 69, "speed_i"},
                                    {SortType::Loadage, 70, "loadage_i"}};
  for (const auto& look : kLooks) {
    if (look.type != _Type) continue;
    sortMenuLabel->SetText(ui::LocalText(kSelectUnitField, look.key));
    sortMenuSprite->SetSpriteName(look.sprite);
  }
}

void SelectUnitPopup_Manager::OnSort_Menu() { sortMenu->SetActive(!sortMenu->ActiveSelf()); }
void SelectUnitPopup_Manager::OnSort_CloseMenu() { sortMenu->SetActive(false); }

// The component does the filling, capped at its own onceUnitCount, and the host records which fill
// was used. Presets are unmarked because the selection no longer comes from one. The other fills
// follow the same steps.
void SelectUnitPopup_Manager::OnSort_Power() {
  OnSort_CloseMenu();
  if (auto* p = selectUnitPopup.Get()) p->OnSort_Power(p->onceUnitCount);
  SetSortMenu(SortType::Power);
  ClearPreset();
}

void SelectUnitPopup_Manager::OnSort_Balance() {
  OnSort_CloseMenu();
  if (auto* p = selectUnitPopup.Get()) p->OnSort_Balance();
  SetSortMenu(SortType::Balance);
  ClearPreset();
}

void SelectUnitPopup_Manager::OnSort_Speed() {
  OnSort_CloseMenu();
  if (auto* p = selectUnitPopup.Get()) p->OnSort_Speed();
  SetSortMenu(SortType::Speed);
  ClearPreset();
}

void SelectUnitPopup_Manager::OnSort_Loadge() {
  OnSort_CloseMenu();
  if (auto* p = selectUnitPopup.Get()) p->OnSort_Loadge();
  SetSortMenu(SortType::Loadage);
  ClearPreset();
}

void SelectUnitPopup_Manager::OnSort_Clear() {
  if (auto* p = selectUnitPopup.Get()) p->OnSort_Clear_Set();
  ClearPreset();
}

void SelectUnitPopup_Manager::OnSort_Preset(MarchPresetType type) {
  if (!CheckExistPreset(type)) return;
  if (auto* p = selectUnitPopup.Get()) p->OnSort_Preset(type);
  SetActivePreset(type);
}

// Missing town data counts as a missing preset. The toast is shown from in here, so a caller just
// stops on false, as OnSort_Preset does before it touches the rows or markers.
bool SelectUnitPopup_Manager::CheckExistPreset(MarchPresetType type) {
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->GetPresetData(type)) return true;
  rules::ShowToast(ui::LocalText(kSelectUnitField, 10036));
  return false;
}

// All markers go off first, so at most one is lit afterwards. The title keeps its text if the town
// data or the preset is absent.
void SelectUnitPopup_Manager::SetActivePreset(MarchPresetType type) {
  ClearPreset();
  for (auto& p : presetList)
    if (p.type == type)
      if (auto* o = p.selected.Get()) o->SetActive(true);
  const auto& town = core::GameData::MyTownInfo;
  if (auto preset = town ? town->GetPresetData(type) : nullptr)
    titleLabel->SetText(preset->presetName);
}

void SelectUnitPopup_Manager::ClearPreset() {
  for (auto& p : presetList)
    if (auto* o = p.selected.Get()) o->SetActive(false);
}

void SelectUnitPopup_Manager::OnMarch() {
  if (auto* p = selectUnitPopup.Get()) p->OnMarch();
}

void SelectUnitPopup_Manager::OnLoadageHelp() {
  rules::ShowOKPopup(ui::LocalText(kSelectUnitField, 10004),
                     ui::LocalText(kSelectUnitField, 10009));
}

// The first call is swallowed: it sets initAutoHunt and returns before the value is read, so
// nothing reaches the component or the local save. From the second call on, the toggle's state
// goes to both, and it is saved even when the component is gone.
void SelectUnitPopup_Manager::OnToggle_AutoHunt() {
  if (!initAutoHunt) {
    initAutoHunt = true;
    return;
  }
  const bool value = autoHuntToggle->Value();
  if (auto* p = selectUnitPopup.Get()) p->OnToggle_AutoHunt(value);
  rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_AutoHunt, value);
}

// Drops its first event too, through a flag of its own, so neither toggle uses up the other's.
// This choice is not written to the local save.
void SelectUnitPopup_Manager::OnToggle_BanditAddReward() {
  if (!initAddReward) {
    initAddReward = true;
    return;
  }
  if (auto* p = selectUnitPopup.Get()) p->OnToggle_BanditAddReward(addRewardToggle->Value());
}

void SelectUnitPopup_Manager::OnToggle_AttackLeader() {
  if (auto* p = selectUnitPopup.Get()) p->OnToggle_AttackLeader(attackLeaderToggle->Value());
}

void SelectUnitPopup_Manager::OnShop_IncreaseTroopCount() {
  rules::ShowPopupByName("FieldShop:IncreaseMarchUnitCount");
}
void SelectUnitPopup_Manager::OnShop_Stamina() { rules::ShowPopupByName("FieldShop:Stamina"); }
void SelectUnitPopup_Manager::OnShop_AutoHunt() { rules::ShowPopupByName("FieldShop:AutoTicket"); }

void SelectUnitPopup_Manager::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::SelectUnit);
}

void SelectUnitPopup_Manager::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

// The grid sits at Scroll/Grid, so its parent is the object expected to carry the scroll view.
// Without a parent or a view nothing happens.
void SelectUnitPopup_Manager::ResetUnitScroll() {
  engine::Object* scroll = unitGrid->GetObject().Parent();
  if (auto* view = scroll ? scroll->GetComponent<widgets::UIScrollView>() : nullptr)
    view->ResetPosition();
}

// Null also comes back when the popup could not be made, so test the result before calling SetInfo
// on it.
SelectUnitPopup_Base* OpenSelectUnitPopup(FieldObjType type) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return nullptr;
  auto* host = ui->MakePopup<SelectUnitPopup_Manager>(ui::PopupType::SelectUnit);
  return host ? host->GetPopup(type) : nullptr;
}

}  // namespace field
