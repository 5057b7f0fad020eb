/*
 * Draws the equip screen from the artifact store and turns taps into requests. SetInfo redraws the
 * count, presets, slot cells and lines; it runs at Start and again on a hook. The held artifacts
 * are filtered, sorted and cut into lines, and each icon finds its line and popup by walking up
 * its parents. A tap on an icon first closes the panels of all lines through the popup, then opens
 * the one of its own line. Equip, unequip and preset taps change nothing here: they go to the hub,
 * and the screen follows once a hook arrives.
 */
#include "content/artifacts/ArtifactEquipPopup.h"

#include <algorithm>
#include <utility>

#include "content/artifacts/ArtifactFilterUI.h"
#include "content/artifacts/ArtifactInventorySlot.h"
#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "rules/hero/ArtifactRules.h"
#include "ui/UIText.h"
#include "widgets/ClippedScroll.h"
#include "widgets/ScreenDump.h"
#include "widgets/ScrollIntoView.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;

namespace {

// Size of the scroll area for the lines. Half the height also places the clip region in the
// popup's Awake, so both uses must keep sharing this constant.
constexpr float kEquipListWidth = 900, kEquipListHeight = 300;

// Takes the component already on the object, with whatever settings it has, and adds one only when
// there is none. Calling it twice for the same object therefore never stacks a second component.
template <class T>
T* ComponentOn(engine::Object& o) {
  auto* c = o.GetComponent<T>();
  return c ? c : o.AddComponent<T>();
}

void SetButtonText(widgets::UIButton* b, const std::string& text) {
  if (!b) return;
  engine::Object* o = widgets::FindOrCreatePath(b->GetObject(), "Label");
  ComponentOn<widgets::UILabel>(*o)->SetText(text);
}

}  // namespace

// ---- the slot cell ---------------------------------------------------------------------------

void ArtifactInventoryList::Awake() {
  ItemSlot::Awake();
  // Only the item forms are filled through SetData, which is what lifts the cover.
  SetBlind(false);
  auto* b = ComponentOn<widgets::UIButton>(GetObject());
  OnClick(b, this, &ArtifactInventoryList::SelectIcon);
  // An empty slot shows its frame: a bare object would show the player only a missing item.
  auto* frame = ComponentOn<widgets::UISprite>(*widgets::FindOrCreatePath(GetObject(), "Empty"));
  if (frame->SpriteName().empty()) frame->SetSpriteName("artifact_empty");
}

void ArtifactInventoryList::Start() {
  ItemSlot::Start();
  SetIcon();
}

// Only stores a copy of the artifact, so the cell doesn't depend on the caller's pointer
// afterwards; null empties the cell. Nothing is redrawn until SetIcon runs.
void ArtifactInventoryList::SetArtifactData(const Artifact* artifact, OnSelectIcon onSelect) {
  type = eItemType::Artifact;
  artifactData.reset();
  if (artifact) artifactData = *artifact;
  OnSelect = std::move(onSelect);
}

void ArtifactInventoryList::SetFragmentData(std::shared_ptr<pc::InvenSlot> slot,
                                            OnSelectIcon onSelect) {
  type = eItemType::Fragment;
  invenSlot = std::move(slot);
  OnSelect = std::move(onSelect);
}

void ArtifactInventoryList::SetIcon() {
  // The fragment form has no screen; it draws as an empty slot.
  if (type != eItemType::Artifact || !artifactData) {
    Show(empty.Get(), true);
    Show(ItemObj.Get(), false);
    return;
  }
  const Artifact& a = *artifactData;
  if (const auto* e = EquipEntryOf(a.ArtifactUUID.value_or("")))
    equipLabel->SetText(GU::GetArtifactPresetStr(
                            static_cast<nDataTables::ArtifactPresetType>(e->ArtifactPresetType))
                            .value_or(""));
  Show(empty.Get(), false);
  Show(ItemObj.Get(), true);
  IconSprite->SetSpriteName(ImageOf(a));
  PaintGrade(BGSprite.Get(), a.ArtifactGrade);
  NumLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10101, LevelOf(a)));
}

void ArtifactInventoryList::SelectIcon() {
  if (OnSelect) OnSelect(*this);
}

// Sends at once; the question to the player belongs to the caller.
void ArtifactInventoryList::OnUnEquipArtifact_CB() {
  if (!artifactData) return;
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqUnequipArtifact(artifactData->ArtifactUUID.value_or(""));
}

// ---- an icon of a line -----------------------------------------------------------------------

void ArtifactEquipList::Awake() {
  ArtifactInventoryList::Awake();
  auto* b = ComponentOn<widgets::UIButton>(GetObject());
  OnClick(b, this, &ArtifactEquipList::OnClickList);
  // Both marks are pictures over the icon; an empty object would show the player nothing.
  for (const auto& [path, sprite] : {std::pair{"Selected", "icon_select"},
                                     std::pair{"Equiped", "icon_equipped"}}) {
    auto* mark = ComponentOn<widgets::UISprite>(*widgets::FindOrCreatePath(GetObject(), path));
    if (mark->SpriteName().empty()) mark->SetSpriteName(sprite);
  }
}

// The icon must already hang under its line, and the line must already carry its
// ArtifactEquipGroupList, because both owners are looked up here through the parents.
void ArtifactEquipList::SetArtifactData(const Artifact& a) {
  // No select callback: the tap is handled by OnClickList, and SelectIcon does nothing while
  // OnSelect is empty.
  ArtifactInventoryList::SetArtifactData(&a, nullptr);
  artifact = a;
  SetIcon();
  SetEquiped();
  SelectObjSetActive(false);
  artifactEquipGroupList = nullptr;
  artifactEquipPopup = nullptr;
  // The nearest owner of each kind wins. For "Line1/Icons/2" the first step reaches the grid, the
  // second the line, and later ones the popup.
  for (engine::Object* p = GetObject().Parent(); p; p = p->Parent()) {
    if (!artifactEquipGroupList) artifactEquipGroupList = p->GetComponent<ArtifactEquipGroupList>();
    if (!artifactEquipPopup) artifactEquipPopup = p->GetComponent<ArtifactEquipPopup>();
  }
}

void ArtifactEquipList::SetEquiped() {
  Show(equiped.Get(), EquipEntryOf(artifact.ArtifactUUID.value_or("")) != nullptr);
}

// An icon counts as open when its line's panel shows the same UUID; the selection mark isn't
// consulted.
bool ArtifactEquipList::CheckAlreadyOpen() const {
  return artifactEquipGroupList && artifactEquipGroupList->artifact &&
         artifactEquipGroupList->artifact->ArtifactUUID == artifact.ArtifactUUID;
}

void ArtifactEquipList::OnClickList() {
  // Read before the panels are closed, since closing clears the artifact of every line and the
  // answer would then be false each time. This is what makes a second tap on an open icon close
  // it: wasOpen is true, everything is closed, and the method returns without opening anything.
  const bool wasOpen = CheckAlreadyOpen();
  if (artifactEquipPopup) artifactEquipPopup->OnActiveFalseSelectedArtifactInfo();
  if (wasOpen || !artifactEquipGroupList) return;
  artifactEquipGroupList->SetArtifactInfo(&artifact);
  SelectObjSetActive(true);
}

// ---- a line ----------------------------------------------------------------------------------

void ArtifactEquipGroupList::Awake() {
  View::Awake();
  artifactEffectTitleLabel.clear();
  artifactEffectValueLabel.clear();
  // Entry i - 1 of both vectors belongs to the same effect row, so names and values must be pushed
  // in step.
  for (int i = 1; i <= 4; ++i) {
    const std::string pair = "Info/Effects/" + std::to_string(i);
    artifactEffectTitleLabel.push_back(
        ComponentOn<widgets::UILabel>(*widgets::FindOrCreatePath(GetObject(), pair + "/Name")));
    artifactEffectValueLabel.push_back(
        ComponentOn<widgets::UILabel>(*widgets::FindOrCreatePath(GetObject(), pair + "/Value")));
  }
  OnClick(equipButton.Get(), this, &ArtifactEquipGroupList::OnEquip);
  OnClick(substituteButton.Get(), this, &ArtifactEquipGroupList::OnSubstitute);
  OnClick(unEquipButton.Get(), this, &ArtifactEquipGroupList::OnUnEquip);
  OnClick(reinforceButton.Get(), this, &ArtifactEquipGroupList::OnReinforce);
  OnClick(promotionButton.Get(), this, &ArtifactEquipGroupList::OnPromotion);
  SetButtonText(equipButton.Get(), ui::LocalText(kArtifactSheet, 30007));
  SetButtonText(substituteButton.Get(), ui::LocalText(kArtifactSheet, 30008));
  SetButtonText(unEquipButton.Get(), ui::LocalText(kArtifactSheet, 30017));
  SetButtonText(reinforceButton.Get(), ui::LocalText(kArtifactSheet, 30009));
  SetButtonText(promotionButton.Get(), ui::LocalText(kArtifactSheet, 3));
  Show(selectArtifactInfo.Get(), false);
}

// Reuses the icon objects of an earlier list by name. If the line had four icons and now gets two,
// "1" and "2" are shown and refilled while "3" and "4" stay hidden; artifactEquipList holds just
// the two in use.
void ArtifactEquipGroupList::SetArtifactsList(const std::vector<Artifact>& list) {
  artifactEquipList.clear();
  engine::Object& grid = artifactIconGrid->GetObject();
  for (engine::Object* c : grid.Children()) Show(c, false);
  for (std::size_t i = 0; i < list.size(); ++i) {
    engine::Object* o = grid.Find(std::to_string(i + 1));
    if (!o) o = grid.CreateChild(std::to_string(i + 1));
    Show(o, true);
    auto* icon = ComponentOn<ArtifactEquipList>(*o);
    icon->BindParts();
    icon->SetArtifactData(list[i]);
    artifactEquipList.push_back(icon);
  }
  artifactIconGrid->Reposition();
  Show(selectArtifactInfo.Get(), false);
}

// Opens or refreshes the panel for an artifact, or closes it on null. The pointer must not lead to
// this line's own artifact member, which is reset before the pointer is read; OnClickList passes
// the icon's copy.
void ArtifactEquipGroupList::SetArtifactInfo(const Artifact* a) {
  const std::optional<Artifact> before = artifact;
  artifact.reset();
  if (a) artifact = *a;
  if (!a) {
    Show(selectArtifactInfo.Get(), false);
  } else {
    Show(selectArtifactInfo.Get(), true);
    SetEffectLabels(artifactEffectTitleLabel, artifactEffectValueLabel, *a);
    artifactNationLabel->SetText(
        GU::GetArtifatctTypeString(static_cast<nDataTables::ArtifactType>(a->ArtifactType)));
    artifactLvAndNameLabel->SetText(
        ui::LocalFormat(kLordInfoSheet, 10088, LevelOf(*a), NameOf(*a)));
    const std::string uuid = a->ArtifactUUID.value_or("");
    const bool worn = GU::CheckEquipArtifact(uuid);
    // Exactly one of the three buttons shows. A worn artifact gets unequip. One that isn't worn
    // gets substitute when the preset is full or already wears its type, and equip otherwise.
    const bool substitute =
        !worn && (GU::CheckFullEquipArtifact() || GU::CheckEquipSameArtifactType(uuid));
    Show(unEquipButton.Get(), worn);
    Show(substituteButton.Get(), substitute);
    Show(equipButton.Get(), !worn && !substitute);
    const auto state =
        GU::GetArtifactStateType(static_cast<nDataTables::ArtifactType>(a->ArtifactType),
                                 a->ArtifactGrade, a->ArtifactAccumulratedCurrentExp);
    // The state can match at most one of these two; with any other state both buttons are hidden.
    Show(reinforceButton.Get(), state == nDataTables::ArtifactStateType::AST_Upgrade);
    Show(promotionButton.Get(), state == nDataTables::ArtifactStateType::AST_Promotion);
    // The opened panel is scrolled up into sight.
    if (popup && selectArtifactInfo) {
      // A spring still moving the view would work against the scroll on the next line.
      popup->scrollView->DisableSpring();
      widgets::ScrollLowerEdgeIntoView(*selectArtifactInfo);
    }
  }
  const bool changed = (before.has_value() != artifact.has_value()) ||
                       (before && artifact && before->ArtifactUUID != artifact->ArtifactUUID);
  if (changed && popup) popup->table->Reposition();
}

// Clears only the selection marks; the panel is closed separately through
// SetArtifactInfo(nullptr).
void ArtifactEquipGroupList::SetAllActiveFalse() {
  for (ArtifactEquipList* icon : artifactEquipList) icon->SelectObjSetActive(false);
}

void ArtifactEquipGroupList::OnEquip() {
  if (!artifact) return;
  // The line may be gone by the time the player answers, so the callback holds a weak handle and
  // does nothing if it no longer resolves.
  auto weak = WeakAs<ArtifactEquipGroupList>();
  OkMessage(ui::LocalFormat(kLordInfoSheet, 10114, NameOf(*artifact)), [weak] {
    if (auto* s = weak.Get()) s->OnEquip_CB();
  });
}

// Looks at the artifact again instead of relying on the check in OnEquip: a refresh while the
// question was open may have cleared it, and then nothing is sent.
void ArtifactEquipGroupList::OnEquip_CB() {
  if (!artifact) return;
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqEquipArtifact(artifact->ArtifactUUID.value_or(""));
}

void ArtifactEquipGroupList::OnUnEquip() {
  if (!artifact) return;
  auto weak = WeakAs<ArtifactEquipGroupList>();
  OkMessage(ui::LocalFormat(kLordInfoSheet, 10110, NameOf(*artifact)), [weak] {
    if (auto* s = weak.Get()) s->OnUnEquipArtifact_CB();
  });
}

void ArtifactEquipGroupList::OnUnEquipArtifact_CB() {
  if (!artifact) return;
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqUnequipArtifact(artifact->ArtifactUUID.value_or(""));
}

void ArtifactEquipGroupList::OnSubstitute() {
  if (artifact) OpenEquipChange(*artifact);
}

void ArtifactEquipGroupList::OnReinforce() {
  if (artifact) OpenUpgrade(*artifact);
}

void ArtifactEquipGroupList::OnPromotion() {
  if (artifact) OpenPromotion(*artifact);
}

// ---- the popup -------------------------------------------------------------------------------

void ArtifactEquipPopup::Awake() {
  PopupController::Awake();
  // The lines scroll within their area, so a panel opened under a low line is scrolled into it.
  const auto* own = scrollView->GetObject().GetComponent<widgets::UIPanel>();
  // Has to be read before MakeVerticalScroll, which may set up clipping itself. An area that
  // already had a clip region keeps its place; otherwise the centre moves to y = -150, so the 300
  // high area spans 0 down to -300.
  const bool sized = own && own->HasClipping();
  widgets::MakeVerticalScroll(*scrollView, kEquipListWidth, kEquipListHeight);
  // The lines hang down from the panel's origin, so the area starts there.
  if (!sized)
    scrollView->GetObject().GetComponent<widgets::UIPanel>()->baseClipRegion.y =
        -kEquipListHeight / 2;
  // One line a row: each line's panel opens under it.
  if (table->columns == 0) table->columns = 1;
  widgets::ShowScrollOnDump(scrollView->GetObject());
  LabelAt(GetObject(), "NotHave/Label")->SetText(ui::LocalText(kArtifactSheet, 30111));
  // Hidden until the list is counted, so the first frame never says nothing is held.
  Show(notHaveArtifact.Get(), false);
  Observe(this, &ArtifactEquipPopup::OnHook);
  equipArtifactInventoryList.clear();
  // The order matters: SetEquipArtifactList matches the cell at index i with slot number i + 1.
  for (int i = 1; i <= 6; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Slots/" + std::to_string(i));
    auto* cell = ComponentOn<ArtifactInventoryList>(*o);
    cell->BindParts();
    equipArtifactInventoryList.push_back(cell);
  }
  PresetToggleBtns.clear();
  auto weak = WeakAs<ArtifactEquipPopup>();
  for (int i = 1; i <= 3; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Presets/" + std::to_string(i));
    auto* t = ComponentOn<widgets::UIToggle>(*o);
    ComponentOn<widgets::UILabel>(*widgets::FindOrCreatePath(*o, "Label"))
        ->SetText(
            GU::GetArtifactPresetStr(static_cast<nDataTables::ArtifactPresetType>(i)).value_or(""));
    // A tap asks for the preset; the toggles follow the reply, not the tap.
    t->validator = [weak, i](bool on) {
      // A tap that would switch the toggle off sends nothing.
      if (auto* s = weak.Get(); s && on) s->Preset(static_cast<nDataTables::ArtifactPresetType>(i));
      return false;
    };
    PresetToggleBtns.push_back(t);
  }
  OnClickAt(this, "FilterButton", &ArtifactEquipPopup::OnClickFilterButton);
  OnClickAt(this, "EffectsButton", &ArtifactEquipPopup::OnClickEquipEffectedInfoPopup);
  OnClickAt(this, "CategoryButton", &ArtifactEquipPopup::OnArtifactCategoryPopup);
  OnClickAt(this, "BackButton", &ArtifactEquipPopup::OnClickBackButton);
  OnClickAt(this, "CloseButton", &ArtifactEquipPopup::OnCloseAllPopup);
}

void ArtifactEquipPopup::Start() {
  PopupController::Start();
  // Both filters start with every nation and grade, and must be set before SetInfo, which filters
  // through them. SetInfo leaves them alone, so the player's choice survives later refreshes.
  nationFilterList = GU::GetAllArtifactNationTypeList();
  gradeFilterList = GU::GetAllArtifactGradeList();
  SetInfo();
}

// Only remembers the choice; the next SetInfo opens its panel. Set it before Start runs, or it
// waits for the next hook.
void ArtifactEquipPopup::SetPreSelectArtifact(const Artifact* a) {
  preSelectArtifact.reset();
  if (a) preSelectArtifact = *a;
}

// The selection comes last because it searches the lines that SetHaveArtifactList has just built.
// The preselected artifact is used once and dropped even if the filter hides it, so a refresh
// without a new preselection leaves all panels closed.
void ArtifactEquipPopup::SetInfo() {
  curPreset = static_cast<nDataTables::ArtifactPresetType>(CurrentPreset());
  Show(ArtifactCategoryButtonObj.Get(), HasRestorationBuilding());
  SetUI();
  SetPresetToggle();
  SetEquipArtifactList();
  SetHaveArtifactList();
  const std::optional<Artifact> pre = preSelectArtifact;
  OnSelectArtifact(pre ? &*pre : nullptr);
  preSelectArtifact.reset();
}

void ArtifactEquipPopup::SetUI() {
  const std::vector<Artifact>* held = HeldArtifacts();
  // A missing store counts as zero. The count covers everything held, not what passes the filter,
  // so a filter that hides all lines doesn't bring up the notice.
  const std::size_t count = held ? held->size() : 0;
  artifactCountLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10115, count));
  Show(notHaveArtifact.Get(), count == 0);
}

void ArtifactEquipPopup::SetPresetToggle() { ShowActivePreset(PresetToggleBtns); }

void ArtifactEquipPopup::SetEquipArtifactList() {
  const auto entries = PresetEntries();
  auto weak = WeakAs<ArtifactEquipPopup>();
  for (std::size_t i = 0; i < equipArtifactInventoryList.size(); ++i) {
    ArtifactInventoryList* cell = equipArtifactInventoryList[i];
    const MyEquipArtifactInfo* entry = nullptr;
    for (const auto& e : entries)
      if (e.ArtifactEquipmentSlotType == i + 1) entry = &e;
    // A slot with no entry, with an empty UUID, or with a UUID the store can't resolve is drawn as
    // empty, and its cell gets no callback.
    const Artifact* worn = entry && entry->ArtifactUUID && !entry->ArtifactUUID->empty()
                               ? GU::GetArtifact(*entry->ArtifactUUID)
                               : nullptr;
    if (!worn) {
      cell->SetArtifactData(nullptr, nullptr);
    } else {
      cell->SetArtifactData(worn, [weak](ArtifactInventoryList& c) {
        if (auto* s = weak.Get()) s->OnSelectEquipArtifactCB(c);
      });
    }
    // SetArtifactData only stores, so the redraw has to be asked for here.
    cell->SetIcon();
  }
}

void ArtifactEquipPopup::SetHaveArtifactList() {
  std::vector<Artifact> list;
  if (const std::vector<Artifact>* held = HeldArtifacts())
    for (const Artifact& a : *held)
      if (GU::CheckArtifactFilteringPass(nationFilterList, gradeFilterList, a)) list.push_back(a);
  SetHaveArtifactList(std::move(list));
}

void ArtifactEquipPopup::SetHaveArtifactList(std::vector<Artifact> list) {
  // The rule gives a signed result, and only a negative one puts a first. The sort is stable, so
  // artifacts that rank equal keep the order of the incoming list.
  std::stable_sort(list.begin(), list.end(), [](const Artifact& a, const Artifact& b) {
    return GU::ArtifactSortRule(a, b) < 0;
  });
  engine::Object& t = table->GetObject();
  // Lines are reused by name like the icons in them: all are hidden first, and those needed are
  // shown again below.
  for (engine::Object* c : t.Children()) Show(c, false);
  artifactEquipGroupList.clear();
  // At least one icon per line, so the division below can't be by zero.
  const std::size_t n = static_cast<std::size_t>(std::max(1, artifactGroupIconCount));
  // Rounds up: nine artifacts at four a line give (9 + 3) / 4 = 3 lines, and an empty list gives
  // none.
  const std::size_t lines = (list.size() + n - 1) / n;
  for (std::size_t g = 0; g < lines; ++g) {
    const std::string name = "Line" + std::to_string(g + 1);
    engine::Object* o = t.Find(name);
    if (!o) o = t.CreateChild(name);
    Show(o, true);
    auto* line = ComponentOn<ArtifactEquipGroupList>(*o);
    line->BindParts();
    line->popup = this;
    // A rebuilt line forgets the artifact it showed, so the next tap opens it at once.
    line->artifact.reset();
    const auto from = list.begin() + static_cast<std::ptrdiff_t>(g * n);
    const auto to = list.begin() + static_cast<std::ptrdiff_t>(std::min(list.size(), (g + 1) * n));
    line->SetArtifactsList(std::vector<Artifact>(from, to));
    artifactEquipGroupList.push_back(line);
  }
  table->Reposition();
  scrollView->ResetPosition();
}

// Searches only the lines on screen, so an artifact the filter leaves out opens nothing.
void ArtifactEquipPopup::OnSelectArtifact(const Artifact* a) {
  if (!a) return;
  for (ArtifactEquipGroupList* line : artifactEquipGroupList)
    for (ArtifactEquipList* icon : line->artifactEquipList)
      if (icon->artifact.ArtifactUUID == a->ArtifactUUID) {
        // Must come before the click, because opening a panel scrolls it into sight and a later
        // reset would undo that.
        scrollView->ResetPosition();
        // OnClickList works as a switch, so calling it for an open icon would close the panel.
        if (!icon->CheckAlreadyOpen()) icon->OnClickList();
        return;
      }
}

void ArtifactEquipPopup::OnSelectEquipArtifactCB(ArtifactInventoryList& cell) {
  if (cell.artifactData) {
    const Artifact a = *cell.artifactData;
    OnSelectArtifact(&a);
  }
}

// Goes through all lines rather than tracking the open one; for closed lines
// SetArtifactInfo(nullptr) causes no new layout.
void ArtifactEquipPopup::OnActiveFalseSelectedArtifactInfo() {
  for (ArtifactEquipGroupList* line : artifactEquipGroupList) {
    line->SetAllActiveFalse();
    line->SetArtifactInfo(nullptr);
  }
}

void ArtifactEquipPopup::Preset(nDataTables::ArtifactPresetType type) {
  if (auto* hub = routine::Hub<routine::HubArtifact>()) hub->ReqEquipPreset(type);
}

void ArtifactEquipPopup::OnClickFilterButton() {
  // The filter may answer after this popup is gone, hence the weak handle.
  auto weak = WeakAs<ArtifactEquipPopup>();
  OpenFilter(nationFilterList, gradeFilterList, [weak](auto nations, auto grades) {
    if (auto* s = weak.Get()) s->artifactFilterCB(std::move(nations), std::move(grades));
  });
}

// Only the lines are rebuilt, which also closes an open panel; the count, presets and slot cells
// don't depend on the filter.
void ArtifactEquipPopup::artifactFilterCB(
    std::vector<nDataTables::ArtifactDisplayCategoryType> nations, std::vector<int> grades) {
  nationFilterList = std::move(nations);
  gradeFilterList = std::move(grades);
  SetHaveArtifactList();
}

void ArtifactEquipPopup::OnClickEquipEffectedInfoPopup() {
  if (ui::UIManager* m = Manager()) m->MakePopup(ui::PopupType::ArtifactEquipEffected);
}

void ArtifactEquipPopup::OnClickBackButton() { Close(ui::PopupType::ArtifactEquip); }

// A Fragments hook leaves the screen as it is. Any other hook rebuilds it, including the lines and
// their panels.
void ArtifactEquipPopup::OnHook(ArtifactHook hook) {
  if (hook != ArtifactHook::Fragments) SetInfo();
}

}  // namespace content::artifacts
