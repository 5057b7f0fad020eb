/*
 * Draws artifact cells and the rows that hold them, and turns taps into equip, change, upgrade,
 * promotion or restore steps. A list pushes artifacts into a row; each push fills the next free
 * cell and gives it a callback into the row. A tap runs from the cell's button through that
 * callback to OnClickArtifactIconCB, which opens or closes the detail panel and then tells the
 * list through tableUpdatCB. slotType must be set before the first tap, because SetInfoUI chooses
 * the action buttons from it. The handlers hold the row weakly, so one that outlives it does
 * nothing.
 */
#include "content/artifacts/ArtifactInventorySlot.h"

#include "base/Format.h"
#include "content/artifacts/ArtifactEquipChangePopup.h"
#include "content/artifacts/ArtifactKit.h"
#include "content/artifacts/ArtifactPromotionPopup.h"
#include "content/artifacts/ArtifactRestorePopup.h"
#include "content/artifacts/ArtifactUpgradeUI.h"
#include "core/GameConst.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/artifact/HubArtifact.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;

namespace {

// Takes two lookups: the artifact type gives its display row, whose category gives the category
// row with the text key. A miss in either yields an empty string.
std::string CategoryName(const Artifact& a) {
  const auto* d = GU::GetArtifactDisplay(static_cast<nDataTables::ArtifactType>(a.ArtifactType));
  const auto* c = d ? CategoryRow(d->ArtifactDisplayCategoryType) : nullptr;
  return c ? ui::LocalText("String_Name_ArtifactCategory", c->CategoryString) : std::string();
}

}  // namespace

// ---- the cell --------------------------------------------------------------------------------

void ArtifactInventoryItem::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  OnClick(b ? b : GetObject().AddComponent<widgets::UIButton>(), this,
          &ArtifactInventoryItem::OnClickItemIcon);
  Show(objPresetIcon.Get(), false);
}

// A cell filled before Start already has its itemType and was drawn by its setter, so only an
// untouched cell is drawn here.
void ArtifactInventoryItem::Start() {
  View::Start();
  if (itemType == artifactItemType::none) SetUI();
}

void ArtifactInventoryItem::SetArtifactData(const Artifact& artifact) {
  itemType = artifactItemType::artifact;
  curArtifact = artifact;
  SetUI();
}

// isInventory is what separates this from SetFragmentDataMaterial: set, SetUI shows the count
// label; cleared, it hides it. It must be set before SetUI runs.
void ArtifactInventoryItem::SetFragmentData(const pc::InvenSlot& fragment) {
  itemType = artifactItemType::fragment;
  curFragment = fragment;
  isInventory = true;
  SetUI();
}

void ArtifactInventoryItem::SetFragmentDataMaterial(const pc::InvenSlot& fragment) {
  itemType = artifactItemType::fragment;
  curFragment = fragment;
  isInventory = false;
  SetUI();
}

void ArtifactInventoryItem::SetEmpty() {
  itemType = artifactItemType::none;
  SetUI();
}

// Redraws the whole cell from itemType and the matching record. It also drops the selection mark,
// so a caller that wants the cell selected must call SetSelected afterwards.
void ArtifactInventoryItem::SetUI() {
  SetSelected(false);
  auto* button = GetObject().GetComponent<widgets::UIButton>();
  if (button) button->SetIsEnabled(itemType != artifactItemType::none);
  const bool filled = itemType != artifactItemType::none;
  Show(spArtifact.Get(), filled);
  Show(spGrade.Get(), filled);
  if (!filled) {
    Show(lbCount.Get(), false);
    Show(objFragmentIcon.Get(), false);
    Show(lbLevel.Get(), false);
    Show(objPresetIcon.Get(), false);
    return;
  }
  // A fragment is drawn as the artifact its table row names: a temporary Artifact carrying only
  // type and grade feeds ImageOf and PaintGrade. A slot without an Item is looked up as type 0,
  // and when no row matches, the default-built Artifact is drawn.
  if (itemType == artifactItemType::fragment) {
    const uint16_t type = curFragment.Item ? curFragment.Item->ItemType : 0;
    const auto* row = FragmentRowOf(type);
    Artifact shown;
    if (row) {
      shown.ArtifactType = static_cast<uint16_t>(row->ArtifactType);
      shown.ArtifactGrade = row->ArtifactGradeType;
    }
    spArtifact->SetSpriteName(ImageOf(shown));
    PaintGrade(spGrade.Get(), shown.ArtifactGrade);
    Show(lbCount.Get(), isInventory);
    Show(objFragmentIcon.Get(), true);
    Show(lbLevel.Get(), false);
    Show(objPresetIcon.Get(), false);
    lbCount->SetText(base::Format("{0:n0}", curFragment.Item ? curFragment.Item->ItemCount : 0));
    return;
  }
  spArtifact->SetSpriteName(ImageOf(curArtifact));
  PaintGrade(spGrade.Get(), curArtifact.ArtifactGrade);
  Show(lbCount.Get(), false);
  Show(objFragmentIcon.Get(), false);
  Show(lbLevel.Get(), true);
  lbLevel->SetText(ui::LocalFormat(kArtifactSheet, 30010, LevelOf(curArtifact)));
  // EquipEntryOf searches all presets, so the mark can name one that is not active. An artifact
  // worn in several presets shows the first entry found.
  if (const auto* e = EquipEntryOf(curArtifact.ArtifactUUID.value_or(""))) {
    Show(objPresetIcon.Get(), true);
    lbPreset->SetText(GU::GetArtifactPresetStr(
                          static_cast<nDataTables::ArtifactPresetType>(e->ArtifactPresetType))
                          .value_or(""));
  }
}

void ArtifactInventoryItem::SetSelected(bool on) {
  isSeleted = on;
  Show(objSelectedIcon.Get(), on);
}

// Only the callback matching the cell's current type fires, and an unset one is skipped, so a cell
// without a callback ignores the tap.
void ArtifactInventoryItem::OnClickItemIcon() {
  if (itemType == artifactItemType::fragment && fragmentOnClickCB) fragmentOnClickCB(curFragment);
  if (itemType == artifactItemType::artifact && artifactOnClickCB) artifactOnClickCB(curArtifact);
}

// ---- the row ---------------------------------------------------------------------------------

ArtifactInventorySlot* ArtifactInventorySlot::Make(engine::Object& parent,
                                                   const std::string& name) {
  engine::Object* o = parent.CreateChild(name);
  return o->AddComponent<ArtifactInventorySlot>();
}

void ArtifactInventorySlot::Awake() {
  View::Awake();
  // PushArtifact may call Awake itself, so this must bear running twice. Clearing the lists keeps
  // cells from being listed double, the path lookup finds the same objects again, and cells that
  // already hold an artifact are not redrawn as empty.
  listItem.clear();
  for (int i = 1; i <= kCells; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Items/" + std::to_string(i));
    auto* cell = o->GetComponent<ArtifactInventoryItem>();
    listItem.push_back(cell ? cell : o->AddComponent<ArtifactInventoryItem>());
    // Until an artifact is pushed the cell draws empty, its button off.
    if (listItem.back()->itemType == artifactItemType::none) listItem.back()->SetUI();
  }
  lbEffectNameList.clear();
  lbEffectValueList.clear();
  // Names and values are collected in the same order, so index 0 of both lists belongs to
  // "Info/Effects/1" and index 3 to "Info/Effects/4". SetEffectLabels relies on this pairing.
  for (int i = 1; i <= kEffects; ++i) {
    const std::string pair = "Info/Effects/" + std::to_string(i);
    for (auto [list, leaf] :
         {std::pair{&lbEffectNameList, "/Name"}, {&lbEffectValueList, "/Value"}}) {
      engine::Object* o = widgets::FindOrCreatePath(GetObject(), pair + leaf);
      auto* l = o->GetComponent<widgets::UILabel>();
      list->push_back(l ? l : o->AddComponent<widgets::UILabel>());
    }
  }
  Show(objInfo.Get(), false);
}

// The result says whether room is left, not whether this artifact was placed. With four cells,
// pushes one to three return true, the fourth is placed and returns false, and a fifth is dropped
// and also returns false. A caller therefore starts a new row after the first false. Each push
// also closes the detail panel and clears the selection marks.
bool ArtifactInventorySlot::PushArtifact(const Artifact& artifact) {
  // Without cells MaxSlotCount would be 0 and the artifact would be refused, so they are built
  // here if Awake has not run yet.
  if (listItem.empty()) Awake();
  MaxSlotCount = static_cast<int>(listItem.size());
  Show(objInfo.Get(), false);
  AllOffArtifactItemSelectIcon();
  if (curSlotCount >= MaxSlotCount) return false;
  ArtifactInventoryItem* cell = listItem[curSlotCount];
  auto weak = WeakAs<ArtifactInventorySlot>();
  cell->itemType = artifactItemType::artifact;
  cell->curArtifact = artifact;
  cell->SetUI();
  // SetOnClickCB is overloaded for artifact and fragment callbacks; wrapping the lambda names the
  // artifact one.
  cell->SetOnClickCB(ArtifactInventoryItem::OnClickArtifactIcon([weak](const Artifact& a) {
    if (auto* s = weak.Get()) s->OnClickArtifactIconCB(a);
  }));
  ++curSlotCount;
  return curSlotCount < MaxSlotCount;
}

// A second tap on the same artifact closes its panel; any other tap opens the panel or refills it.
// The UUID alone cannot decide this, because it is kept after closing: tapping A, A, A opens,
// closes and opens again.
void ArtifactInventorySlot::OnClickArtifactIconCB(const Artifact& artifact) {
  const std::string uuid = artifact.ArtifactUUID.value_or("");
  if (curSelectArtifactUUID == uuid && IsOpenInfo()) {
    AllOffArtifactItemSelectIcon();
    Show(objInfo.Get(), false);
  } else {
    // Setting every artifact cell, not just the tapped one, moves the mark away from the previous
    // choice in this row. Other rows are left to the table callback.
    for (ArtifactInventoryItem* cell : listItem)
      if (cell->itemType == artifactItemType::artifact)
        cell->SetSelected(cell->curArtifact.ArtifactUUID.value_or("") == uuid);
    SetInfoUI(artifact);
  }
  // Stored before the callback runs and also when the panel was just closed, so a callback must
  // ask IsOpenInfo to tell the two cases apart.
  curSelectArtifactUUID = uuid;
  if (tableUpdatCB) tableUpdatCB(*this);
}

void ArtifactInventorySlot::SetInfoUI(const Artifact& artifact) {
  Show(objInfo.Get(), true);
  lbArtifactName->SetText(
      ui::LocalFormat(kArtifactSheet, 30030, LevelOf(artifact), NameOf(artifact)));
  lbArtifactNation->SetText(CategoryName(artifact));
  SetEffectLabels(lbEffectNameList, lbEffectValueList, artifact);
  // The handlers below are added, not set. Without clearing, each artifact viewed would leave its
  // handler behind and one tap would act on all of them.
  btnAction1->onClick.clear();
  btnAction2->onClick.clear();
  // A restore row wires only the first button; the second is left without a handler.
  if (slotType == artifactSlotType::inRestore) {
    lbAction1->SetText(ui::LocalText(kArtifactSheet, 30018));
    auto weak = WeakAs<ArtifactInventorySlot>();
    widgets::EventDelegate::Add(btnAction1->onClick, [weak, artifact] {
      if (auto* s = weak.Get()) s->ArtifactRestore(artifact);
    });
    return;
  }
  if (slotType != artifactSlotType::inInventory) return;
  const std::string uuid = artifact.ArtifactUUID.value_or("");
  // Only the active preset counts here, unlike the cell's preset mark. An artifact worn only in
  // preset 2 while preset 1 is active carries the mark yet offers equip or change. Unequip is
  // tested first, so a worn artifact gets it even when the preset is full.
  const auto entries = PresetEntries();
  bool inPreset = false;
  for (const auto& e : entries) inPreset = inPreset || e.ArtifactUUID.value_or("") == uuid;
  if (inPreset)
    SetAction(btnAction1.Get(), spAction1.Get(), lbAction1.Get(),
              ui::LocalText(kArtifactSheet, 30017), "button_red",
              &ArtifactInventorySlot::ArtifactUnEquip, artifact);
  // Full means six worn artifacts, as on the equip popup: an empty-slot entry leaves room.
  else if (GU::CheckEquipSameArtifactType(uuid) || GU::CheckFullEquipArtifact())
    SetAction(btnAction1.Get(), spAction1.Get(), lbAction1.Get(),
              ui::LocalText(kArtifactSheet, 30008), "button_blue",
              &ArtifactInventorySlot::ArtifactChange, artifact);
  else
    SetAction(btnAction1.Get(), spAction1.Get(), lbAction1.Get(),
              ui::LocalText(kArtifactSheet, 30007), "button_blue",
              &ArtifactInventorySlot::ArtifactEquip, artifact);
  const auto state =
      GU::GetArtifactStateType(static_cast<nDataTables::ArtifactType>(artifact.ArtifactType),
                               artifact.ArtifactGrade, artifact.ArtifactAccumulratedCurrentExp);
  // The state comes from type, grade and accumulated experience. Every state other than
  // AST_Promotion leads to the upgrade button.
  if (state == nDataTables::ArtifactStateType::AST_Promotion)
    SetAction(btnAction2.Get(), spAction2.Get(), lbAction2.Get(), ui::LocalText(kArtifactSheet, 3),
              "button_green", &ArtifactInventorySlot::ArtifactPromotion, artifact);
  else
    SetAction(btnAction2.Get(), spAction2.Get(), lbAction2.Get(),
              ui::LocalText(kArtifactSheet, 30009), "button_green",
              &ArtifactInventorySlot::ArtifactUpgrade, artifact);
}

// Binds one action button. A missing label or sprite is skipped, but a missing button ends the
// call. The handler keeps its own copy of the artifact, so it acts on the values from when the
// panel was filled until SetInfoUI runs again.
void ArtifactInventorySlot::SetAction(widgets::UIButton* button, widgets::UISprite* sprite,
                                      widgets::UILabel* label, const std::string& text,
                                      const char* spriteName, Target target,
                                      const Artifact& artifact) {
  if (!button) return;
  if (label) label->SetText(text);
  if (sprite) sprite->SetSpriteName(spriteName);
  auto weak = WeakAs<ArtifactInventorySlot>();
  widgets::EventDelegate::Add(button->onClick, [weak, target, artifact] {
    if (auto* s = weak.Get()) (s->*target)(artifact);
  });
}

// Does not call tableUpdatCB, so a table callback can close other rows with it without being
// entered again.
void ArtifactInventorySlot::InfoObjOff() {
  curSelectArtifactUUID.clear();
  Show(objInfo.Get(), false);
  AllOffArtifactItemSelectIcon();
}

void ArtifactInventorySlot::AllOffArtifactItemSelectIcon() {
  for (ArtifactInventoryItem* cell : listItem) cell->SetSelected(false);
}

// A row without a panel object counts as closed.
bool ArtifactInventorySlot::IsOpenInfo() { return objInfo && objInfo->ActiveSelf(); }

// Only sends the request; nothing in the row is redrawn here. Without a HubArtifact the tap has no
// effect.
void ArtifactInventorySlot::ArtifactEquip(const Artifact& artifact) {
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqEquipArtifact(artifact.ArtifactUUID.value_or(""));
}

void ArtifactInventorySlot::ArtifactChange(const Artifact& artifact) { OpenEquipChange(artifact); }

void ArtifactInventorySlot::ArtifactUnEquip(const Artifact& artifact) {
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqUnequipArtifact(artifact.ArtifactUUID.value_or(""));
}

void ArtifactInventorySlot::ArtifactUpgrade(const Artifact& artifact) { OpenUpgrade(artifact); }

void ArtifactInventorySlot::ArtifactPromotion(const Artifact& artifact) { OpenPromotion(artifact); }

// Restoration is opened for the artifact's type, not for this one artifact: UUID, grade and
// experience are not passed on.
void ArtifactInventorySlot::ArtifactRestore(const Artifact& artifact) {
  OpenRestore(static_cast<nDataTables::ArtifactType>(artifact.ArtifactType));
}

// Without a popup from Open, for instance when there is no UI manager, the call ends quietly.
void OpenEquipChange(const Artifact& artifact) {
  if (auto* p = Open<ArtifactEquipChangePopup>(ui::PopupType::ArtifactEquipChange))
    p->SetInfo(artifact);
}

void OpenPromotion(const Artifact& artifact) {
  if (artifact.ArtifactGrade >= core::GameConst::ArtifactMaxGrade) {
    Notice(ui::LocalText(kArtifactSheet, 8));
    return;
  }
  if (auto* p = Open<ArtifactPromotionPopup>(ui::PopupType::ArtifactPromotion))
    p->SetInfo(artifact);
}

void OpenUpgrade(const Artifact& artifact) {
  if (auto* p = Open<ArtifactUpgradeUI>(ui::PopupType::ArtifactUpgrade)) p->SetData(artifact, true);
}

}  // namespace content::artifacts
