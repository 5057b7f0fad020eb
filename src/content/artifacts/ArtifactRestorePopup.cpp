/*
 * Runs the popup in which fragments of one artifact type are traded for an artifact of a random
 * grade. Awake binds the widgets and hooks, and Start builds the fragment list, slots and selector
 * cells for curType. Taps on cells and slots go through SetFragmentSelectorItem, which keeps the
 * slots, the cells' in-slot counts and slotFillCheckList in step; the odds and the cost are then
 * worked out again from the slots. The restore button checks space, fragment count and resources,
 * asks for confirmation and sends a request. The answer comes back as a notification that starts
 * the grade spin, after which the popup is rebuilt and the result is shown. From the request until
 * the spin ends or a refusal arrives, isEffectPlaying holds off most other actions.
 */
#include "content/artifacts/ArtifactRestorePopup.h"

#include <algorithm>

#include "base/Format.h"
#include "content/artifacts/ArtifactInfoPopup.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "routine/item/HubWallet.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/EffectEngine.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/TextFormat.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"
#include "widgets/UICamera.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::StackableType;

namespace {

// The grade toggles switch one another off.
constexpr int kToggleGroup = 1104;

// Gives an empty name when the type has no display row, so callers need no null check.
std::string ArtifactImgOf(nDataTables::ArtifactType type) {
  const auto* d = GU::GetArtifactDisplay(type);
  return d ? d->ArtifactImg : std::string();
}

// The sum of each kind's point times its count; kinds without a fragment row add nothing.
int64_t TotalPoint(const std::vector<InvenItem>& fragments) {
  // For example, three fragments worth 10 points and one worth 50 give 80, the number
  // SetGradePercent looks up in the rate table.
  int64_t points = 0;
  for (const InvenItem& f : fragments)
    if (const auto* row = FragmentRowOf(f.ItemType)) points += row->ArtifactPoint * f.ItemCount;
  return points;
}

// Given the list from GetSelectedFragmentList, this is the number of filled slots.
int64_t TotalCount(const std::vector<InvenItem>& fragments) {
  int64_t n = 0;
  for (const InvenItem& f : fragments) n += f.ItemCount;
  return n;
}

// The hooks the restoration popup follows.
class RestoreHooks : public core::GameNotification {
 public:
  // Weak, so a notification that comes after the popup is gone is dropped.
  engine::WeakHandle<ArtifactRestorePopup> popup;
  void OnArtifactRestore(const Artifact& result) override {
    if (auto* p = popup.Get()) p->OnArtifactRestore(result);
  }
  void OnUpdateArtifactFragmentInventory() override {
    if (auto* p = popup.Get()) p->OnUpdateArtifactFragmentInventory();
  }
  void OnChangeBuffInfo() override {
    if (auto* p = popup.Get()) p->OnChangeBuffInfo();
  }
  // An effect change can alter the restoration discount just as a buff change can, so both take
  // the same path.
  void OnChangeEffect() override {
    if (auto* p = popup.Get()) p->OnChangeBuffInfo();
  }
};

}  // namespace

// --- One fragment slot ---

void ArtifactRestoreSlot::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  OnClick(b ? b : GetObject().AddComponent<widgets::UIButton>(), this,
          &ArtifactRestoreSlot::OnClickSlotIcon);
}

// The artifact type is not used here; the index is what the slot hands back when tapped. The minus
// mark stays hidden until SetItem places a fragment.
void ArtifactRestoreSlot::SetData(nDataTables::ArtifactType, int idx, OnClickSlotIconCB cb) {
  slotIdx = idx;
  callback = std::move(cb);
  Show(minusParts.Get(), false);
}

// Null empties the slot. The fill flags and the selector's count are not touched here, so the
// popup changes slots through SetFragmentSelectorItem to keep all three in step.
void ArtifactRestoreSlot::SetItem(const InvenItem* item) {
  if (!item) {
    curItem.reset();
    Show(fragmentSprite.Get(), false);
    Show(fragmentGradeSprite.Get(), false);
    Show(minusParts.Get(), false);
    return;
  }
  // A slot holds one fragment whatever the size of the stack passed in. Keeping its own copy also
  // lets the slot outlive a rebuild of fragmentItemList, into which the pointer leads.
  InvenItem one;
  one.ItemType = item->ItemType;
  one.ItemCount = 1;
  curItem = one;
  Show(fragmentSprite.Get(), true);
  const auto* row = FragmentRowOf(item->ItemType);
  // A fragment without an icon of its own shows its artifact's picture, as the inventory does.
  std::string icon = GU::GetItemIconName(static_cast<nDataTables::ItemType>(item->ItemType));
  if (icon.empty() && row) icon = ArtifactImgOf(row->ArtifactType);
  GU::SetItemIconSprite(fragmentSprite.Get(), icon);
  // Off and on again, so the grade's pop plays for every new fragment.
  Show(fragmentGradeSprite.Get(), false);
  Show(fragmentGradeSprite.Get(), true);
  if (row) PaintGrade(fragmentGradeSprite.Get(), row->ArtifactGradeType);
  Show(minusParts.Get(), true);
}

void ArtifactRestoreSlot::OnClickSlotIcon() {
  if (callback) callback(slotIdx);
}

// --- One selector cell ---

void ArtifactRestoreSelector::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  OnClick(b ? b : GetObject().AddComponent<widgets::UIButton>(), this,
          &ArtifactRestoreSelector::OnClickSelector);
}

// inSlotCnt is deliberately not reset: a refresh with new held counts must still subtract the
// fragments already lying in slots.
void ArtifactRestoreSelector::SetInfo(const InvenItem& item, OnClickFragmentSelectorCB cb) {
  invenItem = item;
  CB = std::move(cb);
  InitUI();
}

// Without a table row the pictures and grade stay as they were, but the count is still updated.
void ArtifactRestoreSelector::InitUI() {
  if (const auto* row = FragmentRowOf(invenItem.ItemType)) {
    fragmentSprite->SetSpriteName(ArtifactImgOf(row->ArtifactType));
    PaintGrade(gradeSprite.Get(), row->ArtifactGradeType);
    PaintGrade(gradeNameBackSprite.Get(), row->ArtifactGradeType);
    gradeLabel->SetText(ui::LocalFormat(kArtifactSheet, 30090, row->ArtifactGradeType));
  }
  SetItemCntUI();
}

// Shows what can still be placed, not what is held: with 3 held and 2 in slots it reads 1, and
// placing the third brings it to 0 and turns the block cover on.
void ArtifactRestoreSelector::SetItemCntUI() {
  const int64_t free = GetRemainFragmentCnt();
  countLabel->SetText(ui::LocalFormat(kArtifactSheet, 30091, GU::GetNumberString(free, true)));
  Show(blockObj.Get(), free < 1);
}

// Must be matched by one SlotOut when the fragment leaves its slot, or the remaining count drifts
// from the real one.
void ArtifactRestoreSelector::SlotIn() {
  ++inSlotCnt;
  SetItemCntUI();
}

void ArtifactRestoreSelector::SlotOut() {
  --inSlotCnt;
  SetItemCntUI();
}

// Hands over the item type rather than the cell, so the popup looks up its current entry and cell
// for it.
void ArtifactRestoreSelector::OnClickSelector() {
  if (CB) CB(invenItem.ItemType);
}

// --- The popup ---

void ArtifactRestorePopup::Awake() {
  PopupController::Awake();
  engine::Object& root = GetObject();
  auto weak = WeakAs<ArtifactRestorePopup>();
  // The widget lists are filled in grade order, so index i stands for grade i + 1 throughout the
  // popup.
  gradeToggles.clear();
  gradePercentLabels.clear();
  for (int g = 1; g <= kGradeCount; ++g) {
    auto* t = WidgetAt<widgets::UIToggle>(root, "Grades/" + std::to_string(g));
    t->group = kToggleGroup;
    // Both children are created if absent because the spin looks them up by name to dim or light a
    // grade.
    widgets::FindOrCreatePath(t->GetObject(), "DiselectPart");
    widgets::FindOrCreatePath(t->GetObject(), "On");
    WidgetAt<widgets::UILabel>(t->GetObject(), "Label")
        ->SetText(ui::LocalFormat(kArtifactSheet, 30021, g));
    // The callback holds a weak handle, so it does nothing once the popup is gone.
    widgets::EventDelegate::Set(t->onChange, [weak] {
      // Only the toggle that turns on drives the preview.
      if (auto* s = weak.Get();
          s && widgets::UIToggle::current && widgets::UIToggle::current->Value())
        s->OnClickToggleBtn();
    });
    gradeToggles.push_back(t);
    gradePercentLabels.push_back(WidgetAt<widgets::UILabel>(root, "Percents/" + std::to_string(g)));
  }
  effectNameLabels.clear();
  effectValueLabels.clear();
  for (int i = 1; i <= 4; ++i) {
    effectNameLabels.push_back(
        WidgetAt<widgets::UILabel>(root, "Effects/" + std::to_string(i) + "/Name"));
    effectValueLabels.push_back(
        WidgetAt<widgets::UILabel>(root, "Effects/" + std::to_string(i) + "/Value"));
  }
  fragmentSlotList.clear();
  // The slot count comes from the same constant that the cost and restore checks compare against,
  // so a full set of slots is exactly enough to restore.
  for (int i = 1; i <= core::GameConst::ArtifactUseFragmentCount; ++i) {
    engine::Object* o = widgets::FindOrCreatePath(root, "Slots/" + std::to_string(i));
    auto* slot = o->GetComponent<ArtifactRestoreSlot>();
    if (!slot) slot = o->AddComponent<ArtifactRestoreSlot>();
    slot->BindParts();
    fragmentSlotList.push_back(slot);
  }
  OnClickAt(this, "RestoreButton", &ArtifactRestorePopup::OnClickRestoreBtn);
  // A disabled button takes no touch only through its collider.
  if (!btnRestore->GetObject().GetComponent<widgets::BoxCollider>())
    btnRestore->GetObject().AddComponent<widgets::BoxCollider>();
  OnClickAt(this, "Level/Left", &ArtifactRestorePopup::OnClickLvSelectorLeftBtn);
  OnClickAt(this, "Level/Right", &ArtifactRestorePopup::OnClickLvSelectorRightBtn);
  OnClickAt(this, "BackButton", &ArtifactRestorePopup::OnClickBackButton);
  OnClickAt(this, "CloseButton", &ArtifactRestorePopup::OnClickCloseAllButton);
  WidgetAt<widgets::UILabel>(root, "RestoreButton/Label")
      ->SetText(ui::LocalText(kArtifactSheet, 30018));
  // An existing hook component is reused, so one notification does not reach the popup twice.
  auto* hooks = root.GetComponent<RestoreHooks>();
  if (!hooks) hooks = root.AddComponent<RestoreHooks>();
  hooks->popup = weak;
}

// Init waits for Start rather than Awake because curType is set by SetData between the two, and
// the lists built here depend on it.
void ArtifactRestorePopup::Start() {
  PopupController::Start();
  Init();
}

// blockedInput_ records that this popup set the block, so closing it at any other time leaves a
// block set elsewhere alone.
void ArtifactRestorePopup::OnDestroy() {
  // Closed mid-spin (close-all): never leave the input blocked.
  if (blockedInput_)
    if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  PopupController::OnDestroy();
}

void ArtifactRestorePopup::Init() {
  // Must be sized before InitUI, because SetFragmentSelectorItem writes to it by slot index.
  slotFillCheckList.assign(fragmentSlotList.size(), false);
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIArtifactRestoration);
  InitUI();
}

// Runs on opening and again after each spin, and the order matters. Slots are emptied while the
// old cells still exist, so the fragments are given back to those cells; done after the rebuild,
// the new cells would count below zero and offer more than is held. Auto-select needs the new list
// and cells, and the cost is read from the filled slots, so it comes last.
void ArtifactRestorePopup::InitUI() {
  SetActiveRestoreMainEffObj(false);
  PointRestoringAllOff();
  AllSlotPartOff();
  OnClickToggleBtn();
  InitFragmentList();
  InitSlot();
  InitSelector(true);
  FragmentAutoSelect();
  SetDeatilUI();
  UpdateNeedResource();
}

// Builds one entry for each fragment kind of curType, including kinds with none held, so that
// those still get a cell. The order is highest grade first, which FragmentAutoSelect relies on,
// and the stable sort keeps table order within a grade.
void ArtifactRestorePopup::InitFragmentList() {
  fragmentItemList.clear();
  std::vector<std::pair<int, InvenItem>> graded;
  if (auto items = datatables::ItemTable())
    for (const auto& row : items->Item_Artifactfragment) {
      if (row.ArtifactType != curType) continue;
      InvenItem item;
      item.ItemType = static_cast<uint16_t>(row.ItemTypeNum);
      item.ItemCount = HeldFragments(item.ItemType);
      graded.emplace_back(row.ArtifactGradeType, item);
    }
  std::stable_sort(graded.begin(), graded.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  for (auto& [grade, item] : graded) fragmentItemList.push_back(item);
}

// Emptying goes through SetFragmentSelectorItem so that the cells and fill flags are updated along
// with the slots.
void ArtifactRestorePopup::InitSlot() {
  for (std::size_t i = 0; i < fragmentSlotList.size(); ++i)
    SetFragmentSelectorItem(static_cast<int>(i), 0);
  auto weak = WeakAs<ArtifactRestorePopup>();
  for (std::size_t i = 0; i < fragmentSlotList.size(); ++i)
    fragmentSlotList[i]->SetData(curType, static_cast<int>(i), [weak](int idx) {
      if (auto* s = weak.Get()) s->OnClickFragmentSlotClickCB(idx);
    });
}

void ArtifactRestorePopup::InitSelector(bool isInit) {
  // A refresh only feeds new counts into the existing cells, keeping their callbacks and in-slot
  // counts; the slots stay filled as they are.
  if (!isInit) {
    for (auto& [type, cell] : fragmentSelectorDic)
      if (const InvenItem* e = FragmentEntryOf(type)) cell->SetInfo(*e, cell->CB);
    return;
  }
  DestroyChildren(fragmentSelectrtGrid->GetObject());
  fragmentSelectorDic.clear();
  auto weak = WeakAs<ArtifactRestorePopup>();
  // Walked backwards, so the cells run from the lowest grade to the highest, the reverse of the
  // auto-select order.
  for (auto it = fragmentItemList.rbegin(); it != fragmentItemList.rend(); ++it) {
    engine::Object* o = fragmentSelectrtGrid->GetObject().CreateChild(std::to_string(it->ItemType));
    auto* cell = o->AddComponent<ArtifactRestoreSelector>();
    cell->BindParts();
    cell->SetInfo(*it, [weak](int itemType) {
      if (auto* s = weak.Get()) s->OnClickFragmentSelectorCB(itemType);
    });
    fragmentSelectorDic[it->ItemType] = cell;
  }
  fragmentSelectrtGrid->Reposition();
}

// Fills the slots from the best grade down. With four slots and 1 fragment of grade 5, none of
// grade 4 and 6 of grade 3, slot 0 gets the grade 5 one and slots 1 to 3 get grade 3. It expects
// empty slots and cells with nothing counted as placed, as InitUI leaves them.
void ArtifactRestorePopup::FragmentAutoSelect() {
  const int slots = static_cast<int>(fragmentSlotList.size());
  int p = 0;
  for (const InvenItem& e : fragmentItemList) {
    if (p >= slots) break;
    for (int64_t n = 0; n < e.ItemCount && p < slots; ++n) SetFragmentSelectorItem(p++, e.ItemType);
  }
  // Slots left over when the fragments run out are emptied explicitly.
  for (; p < slots; ++p) SetFragmentSelectorItem(p, 0);
  SetGradePercent();
}

void ArtifactRestorePopup::SetDeatilUI() {
  Show(artifactIconEffect.Get(), false);
  Show(btnRestore.Get(), true);
}

// Works out the cost from the slots, so it must run after each change to them. With fewer
// fragments than required the type becomes ST_None, which SetNeedResourceButton reads as a sign to
// disable the button and show 0.
void ArtifactRestorePopup::UpdateNeedResource() {
  const std::vector<InvenItem> selected = GetSelectedFragmentList();
  if (TotalCount(selected) < core::GameConst::ArtifactUseFragmentCount) {
    needResourceType = StackableType::ST_None;
    needResourceAmount = 0;
  } else {
    int32_t base = 0;
    needResourceType = GU::GetArtifactRestoreResourceInfo(selected, base);
    using EG = nDataTables::EffectGroupType;
    // Each resource has its own reduction effect, so the discount is fetched by the kind of
    // resource these fragments cost.
    std::optional<EG> group;
    switch (needResourceType) {
      case StackableType::RT_Iron:
        group = EG::EG_ArtifactRestorationResourceIron_Per;
        break;
      case StackableType::RT_Food:
        group = EG::EG_ArtifactRestorationResourceFood_Per;
        break;
      case StackableType::RT_Wood:
        group = EG::EG_ArtifactRestorationResourceWood_Per;
        break;
      case StackableType::RT_Stone:
        group = EG::EG_ArtifactRestorationResourceStone_Per;
        break;
      case StackableType::RT_SilverCoin:
        group = EG::EG_ArtifactRestorationResourceSilver_Per;
        break;
      default:
        break;  // the reduction stored last applies
    }
    // The effect is read afresh on each call, which is how OnChangeBuffInfo gets a new discount
    // into the price.
    if (group) decreaseResourceEffectData = GU::GetEffectValue(*group);
    needResourceAmount = static_cast<int32_t>(decreaseResourceEffectData.GetEffectedValue(base));
  }
  SetNeedResourceButton();
}

void ArtifactRestorePopup::SetNeedResourceButton() {
  const bool some = needResourceType != StackableType::ST_None;
  btnRestore->SetIsEnabled(some);
  needResourceLabel->SetText(
      some ? GU::CheckNeedAmountStr(needResourceType, needResourceAmount, false)
           : std::string("0"));
}

// The rate row must match the point total exactly; there is no rounding to a nearby row. Partly
// filled slots whose total has no row therefore show 0% for every grade.
void ArtifactRestorePopup::SetGradePercent() {
  const int64_t point = TotalPoint(GetSelectedFragmentList());
  float rates[kGradeCount] = {};
  if (auto t = datatables::ArtifactTable())
    for (const auto& r : t->ArtifactGrade_Rate)
      if (r.ArtifactPoint == point) {
        const float row[] = {r.Grade1Rate, r.Grade2Rate, r.Grade3Rate,
                             r.Grade4Rate, r.Grade5Rate, r.Grade6Rate};
        std::copy(std::begin(row), std::end(row), rates);
        break;
      }
  // For example, rates of 0, 0, 40, 40, 20 and 0 pick index 3, which is grade 4: the second 40
  // replaces the first, and the later, smaller values change nothing.
  int best = 0;
  float bestRate = 0;
  for (int i = 0; i < kGradeCount && i < static_cast<int>(gradePercentLabels.size()); ++i) {
    gradePercentLabels[i]->SetText(base::Format("{0}%", rates[i]));
    // Ties go to the higher grade, and with no chance anywhere the last grade is shown.
    if (rates[i] >= bestRate) {
      best = i;
      bestRate = rates[i];
    }
  }
  // The others go off first because OnClickToggleBtn takes the first toggle it finds on; a lower
  // grade left on would win over the best one.
  for (int i = 0; i < static_cast<int>(gradeToggles.size()); ++i)
    if (i != best) gradeToggles[i]->Set(false, true);
  if (best < static_cast<int>(gradeToggles.size())) {
    if (gradeToggles[best]->Value())
      OnClickToggleBtn();  // already on: the preview still follows the new fragments' best grade
    else
      gradeToggles[best]->Set(true, true);
  }
}

// Reads the grade from the toggles instead of taking it as an argument; if none is on, curGrade
// keeps its last value. The level returns to 1 because each grade can have its own maximum, and
// the old level might lie beyond the new one.
void ArtifactRestorePopup::OnClickToggleBtn() {
  for (std::size_t i = 0; i < gradeToggles.size(); ++i)
    if (gradeToggles[i]->Value()) {
      curGrade = static_cast<int>(i) + 1;
      break;
    }
  PaintGrade(artifactGradeSprite.Get(), curGrade);
  artifactGradeLabel->SetText(ui::LocalFormat(kArtifactSheet, 30021, curGrade));
  maxLevel = GU::GetArtifactMaxLevel(curType, curGrade);
  curLevel = 1;
  SetEffectLabels();
}

void ArtifactRestorePopup::SetEffectLabels() {
  // Type 0 means no artifact has been set, so there is nothing to preview.
  if (static_cast<int>(curType) == 0) return;
  PaintGrade(artifactGradeSprite.Get(), curGrade);
  if (maxLvLabel.Get())
    maxLvLabel->SetText(ui::LocalFormat(kArtifactSheet, 10008, curGrade, maxLevel));
  if (selectorLvLabel.Get())
    selectorLvLabel->SetText(ui::LocalFormat(kArtifactSheet, 10009, curLevel));
  artifactSprite->SetSpriteName(ArtifactImgOf(curType));
  artifactNameLabel->SetText(GU::GetArtifactName(curType));
  // The effect labels take experience rather than a level, so the previewed level is first turned
  // into the total experience it stands for.
  const int exp = GU::GetArtifactAccumulrateExp(curType, curGrade, curLevel);
  GU::SetArtifactEffectLabels(effectNameLabels, effectValueLabels, curType, curGrade, exp);
  ShowFilledEffectRows(effectNameLabels, effectValueLabels);
}

// Merges equal fragments into one entry with a count, in order of first appearance: slots holding
// A, B, A and nothing give A with 2 and B with 1.
std::vector<InvenItem> ArtifactRestorePopup::GetSelectedFragmentList() const {
  std::vector<InvenItem> out;
  for (const ArtifactRestoreSlot* slot : fragmentSlotList) {
    if (!slot->curItem) continue;
    auto it = std::find_if(out.begin(), out.end(), [&](const InvenItem& e) {
      return e.ItemType == slot->curItem->ItemType;
    });
    if (it != out.end()) {
      ++it->ItemCount;
    } else {
      InvenItem one;
      one.ItemType = slot->curItem->ItemType;
      one.ItemCount = 1;
      out.push_back(one);
    }
  }
  return out;
}

// Null for an index outside the slots, which callers take as nothing to do.
ArtifactRestoreSlot* ArtifactRestorePopup::SlotAt(int slotIdx) const {
  if (slotIdx < 0 || slotIdx >= static_cast<int>(fragmentSlotList.size())) return nullptr;
  return fragmentSlotList[slotIdx];
}

ArtifactRestoreSelector* ArtifactRestorePopup::SelectorOf(int itemType) const {
  auto it = fragmentSelectorDic.find(itemType);
  return it != fragmentSelectorDic.end() ? it->second : nullptr;
}

// The pointer leads into fragmentItemList and is good only until InitFragmentList rebuilds that
// list.
const InvenItem* ArtifactRestorePopup::FragmentEntryOf(int itemType) const {
  for (const InvenItem& e : fragmentItemList)
    if (e.ItemType == itemType) return &e;
  return nullptr;
}

// Gives the fragment back to the cell of the kind actually in the slot, so the type argument is
// ignored. The fill flag is left to SetFragmentSelectorItem.
void ArtifactRestorePopup::RemoveFragmentSelectorItem(int slotIdx, int /*itemType*/) {
  ArtifactRestoreSlot* slot = SlotAt(slotIdx);
  if (!slot) return;
  if (slot->curItem)
    if (ArtifactRestoreSelector* sel = SelectorOf(slot->curItem->ItemType)) sel->SlotOut();
  slot->SetItem(nullptr);
}

// The one way to fill or empty a slot; type 0 empties it. The old fragment is given back before
// the new one is checked, so with a single fragment held, putting the same kind into its own slot
// still finds one free.
void ArtifactRestorePopup::SetFragmentSelectorItem(int slotIdx, int itemType) {
  ArtifactRestoreSlot* slot = SlotAt(slotIdx);
  if (!slot) return;
  RemoveFragmentSelectorItem(slotIdx, itemType);
  if (itemType == 0) {
    slot->SetItem(nullptr);
    slotFillCheckList[slotIdx] = false;
    return;
  }
  const InvenItem* entry = FragmentEntryOf(itemType);
  ArtifactRestoreSelector* sel = SelectorOf(itemType);
  // Refuses a kind that is not listed, not held, or already placed in full.
  if (!entry || entry->ItemCount <= 0 || (sel && sel->GetRemainFragmentCnt() < 1)) return;
  slot->SetItem(entry);
  // The cell's count and the fill flag change together with the slot; the remaining count and the
  // search for a free slot depend on them.
  if (sel) sel->SlotIn();
  slotFillCheckList[slotIdx] = true;
}

// If no artifact list is available it counts as zero owned, so the restore is not stopped here.
bool ArtifactRestorePopup::CheckArtifactFull() const {
  const std::vector<Artifact>* held = HeldArtifacts();
  const std::size_t owned = held ? held->size() : 0;
  return owned >= static_cast<std::size_t>(core::GameConst::MaxArtifactInventoryCount);
}

void ArtifactRestorePopup::OnClickLvSelectorLeftBtn() {
  if (isEffectPlaying) return;
  // Wraps round: with a maximum of 10, left from level 1 goes to 10, and the right button goes
  // from 10 back to 1.
  curLevel = curLevel <= 1 ? maxLevel : curLevel - 1;
  SetEffectLabels();
}

void ArtifactRestorePopup::OnClickLvSelectorRightBtn() {
  if (isEffectPlaying) return;
  curLevel = curLevel >= maxLevel ? 1 : curLevel + 1;
  SetEffectLabels();
}

// Puts one fragment of the tapped kind into the first empty slot: with flags true, false, true,
// false that is slot 1. If the slots are full, or no fragment of this kind is left to place, a
// notice is shown instead and nothing changes.
void ArtifactRestorePopup::OnClickFragmentSelectorCB(int itemType) {
  const InvenItem* entry = FragmentEntryOf(itemType);
  ArtifactRestoreSelector* sel = SelectorOf(itemType);
  if (entry && sel && sel->GetRemainFragmentCnt() >= 1) {
    auto free = std::find(slotFillCheckList.begin(), slotFillCheckList.end(), false);
    if (free == slotFillCheckList.end()) {
      Notice(ui::LocalText(kArtifactSheet, 30086));
      return;
    }
    SetFragmentSelectorItem(static_cast<int>(free - slotFillCheckList.begin()), itemType);
    SetGradePercent();
    AllSlotPartOff();
    UpdateNeedResource();
    return;
  }
  const auto* row = FragmentRowOf(static_cast<uint16_t>(itemType));
  Notice(ui::LocalFormat(kArtifactSheet, 30092, row ? row->ArtifactGradeType : 0));
}

// Empties the tapped slot without moving the others up, so the gap is the first candidate for the
// next fragment chosen. Odds and cost follow at once.
void ArtifactRestorePopup::OnClickFragmentSlotClickCB(int slotIdx) {
  SetFragmentSelectorItem(slotIdx, 0);
  SetGradePercent();
  UpdateNeedResource();
}

void ArtifactRestorePopup::OnClickRestoreBtn() {
  if (isEffectPlaying) return;
  if (CheckArtifactFull()) {
    Notice(ui::LocalText(kArtifactSheet, 10010));
    return;
  }
  // The selection is stored at the moment it is checked, and SendRestore sends this copy, not
  // whatever the slots hold when the player confirms.
  curSelectedFragment = GetSelectedFragmentList();
  if (TotalCount(curSelectedFragment) < core::GameConst::ArtifactUseFragmentCount) {
    Notice(ui::LocalText(kArtifactSheet, 10011));
    return;
  }
  // Uses the discounted amount last computed by UpdateNeedResource. With enough of the resource
  // the player is asked to confirm; otherwise a purchase popup is offered and no request is sent.
  if (GU::GetMyTotalResourceAmount(needResourceType) >= needResourceAmount) {
    auto weak = WeakAs<ArtifactRestorePopup>();
    if (ui::UIManager* m = Manager())
      m->OpenOkPopup(ui::LocalText(kArtifactSheet, 30083), ui::LocalText(kArtifactSheet, 30084),
                     ui::LocalText(kArtifactSheet, 30085), [weak] {
                       if (auto* s = weak.Get()) s->SendRestore();
                     });
    return;
  }
  if (auto* hub = routine::Hub<routine::HubWallet>())
    hub->OpenUI_BuyPackagePopup(nDataTables::BuyGoldActionType::BGAT_RelicRestoration,
                                [] { Notice(ui::LocalText(kArtifactSheet, 30087)); });
}

void ArtifactRestorePopup::SendRestore() {
  // Raised before the request goes out, so a second tap on restore cannot send another. It falls
  // again on refusal or at the end of the spin.
  isEffectPlaying = true;
  auto weak = WeakAs<ArtifactRestorePopup>();
  if (auto* hub = routine::Hub<routine::HubArtifact>())
    hub->ReqRestoreArtifact(curType, curSelectedFragment, [weak] {
      // Refused: nothing plays, so the popup must take taps again.
      if (auto* s = weak.Get()) s->isEffectPlaying = false;
    });
}

void ArtifactRestorePopup::OnClickBackButton() {
  if (isEffectPlaying) return;
  Close(ui::PopupType::ArtifactRestore);
}

// Unlike the back button this works even during the spin, which is why OnDestroy has to be able to
// lift the input block.
void ArtifactRestorePopup::OnClickCloseAllButton() { CloseAll(); }

void ArtifactRestorePopup::SetActiveRestoreMainEffObj(bool on) {
  if (restoreMainEffObj.Get() && restoreMainEffObj->ActiveSelf() != on)
    restoreMainEffObj->SetActive(on);
}

void ArtifactRestorePopup::PointRestoringAllOff() {
  for (widgets::UIToggle* t : gradeToggles)
    if (engine::Object* d = t->GetObject().Find("DiselectPart")) Show(d, false);
}

// Lights one grade, counted from 1, and dims the rest. The toggles are set with false as second
// argument, unlike in SetGradePercent, so that the preview's level and effects do not change at
// every step of the spin.
void ArtifactRestorePopup::PointRestoringGrade(int grade) {
  PaintGrade(artifactGradeSprite.Get(), grade);
  for (int i = 0; i < static_cast<int>(gradeToggles.size()); ++i) {
    widgets::UIToggle* t = gradeToggles[i];
    engine::Object* d = t->GetObject().Find("DiselectPart");
    if (i + 1 == grade) {
      t->Set(true, false);
      Show(d, false);
    } else {
      t->Set(false, false);
      Show(d, true);
      Show(t->GetObject().Find("On"), false);
    }
  }
}

void ArtifactRestorePopup::AllSlotPartOff() {
  for (ArtifactRestoreSlot* s : fragmentSlotList) s->SetSelectParts(false);
}

void ArtifactRestorePopup::SelectedSlotPartOn(int slotIdx) {
  for (ArtifactRestoreSlot* s : fragmentSlotList) s->SetSelectParts(s->slotIdx == slotIdx);
}

void ArtifactRestorePopup::OnArtifactRestore(const Artifact& result) {
  StartRoutine(PlayToggleButtonEffect(this, result));
}

// Skipped while a restoration is under way, so the cells do not change beneath the spin; InitUI
// reads the held counts again when it ends.
void ArtifactRestorePopup::OnUpdateArtifactFragmentInventory() {
  if (isEffectPlaying) return;
  InitFragmentList();
  InitSelector(false);
}

// A buff can change both the discounted price and the displayed effect values.
void ArtifactRestorePopup::OnChangeBuffInfo() {
  UpdateNeedResource();
  SetEffectLabels();
}

// The result is taken by value because the routine goes on across waits, long after the reference
// given to the notification may have ended.
engine::Routine ArtifactRestorePopup::PlayToggleButtonEffect(ArtifactRestorePopup* self,
                                                             Artifact result) {
  if (ui::UIManager* m = Manager()) m->SetBlockInput(true);
  self->blockedInput_ = true;
  self->SetActiveRestoreMainEffObj(true);
  if (ui::UIManager* m = Manager()) m->PlaySE("artifact_restoration_start");
  // At least 1, so the remainder below never divides by zero.
  const int toggles = std::max<int>(1, static_cast<int>(self->gradeToggles.size()));
  // The last step lands on the grade obtained; a grade off the toggles' range adds no steps.
  const int grade = result.ArtifactGrade;
  // Three full rounds plus the grade: with 6 toggles and grade 4 that is 22 steps, and the last
  // one, k = 21, lights 21 % 6 + 1 = 4.
  const int steps = 3 * toggles + (grade >= 1 && grade <= toggles ? grade : 0);
  const double stepTime = (2.0 / steps) * (2.0 - 0.5);
  for (int k = 0; k < steps; ++k) {
    self->PointRestoringGrade(k % toggles + 1);
    // The wait grows with k, so the highlight slows down as it nears the result. For 22 steps it
    // goes from 0 to about 0.13 seconds, adding up to about 1.43; with the pause below, the show
    // takes just under 2 seconds.
    engine::WaitSeconds wait{stepTime * k / steps};
    co_await wait;
  }
  engine::WaitSeconds pause{0.5};
  co_await pause;
  // Input is released before the result popup opens, so the player can act on it.
  if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  self->blockedInput_ = false;
  self->isEffectPlaying = false;
  // Rebuilds from the fragments now held, refills the slots and turns the spin's effect object
  // off.
  self->InitUI();
  if (auto* info = Open<ArtifactInfoPopup>(ui::PopupType::ArtifactInfo))
    info->SetData(result, artifactInfopopupType::artifactRecieve);
}

// Setting the type after opening is in time because the popup first reads it in Start.
void OpenRestore(nDataTables::ArtifactType type) {
  if (auto* p = Open<ArtifactRestorePopup>(ui::PopupType::ArtifactRestore)) p->SetData(type);
}

}  // namespace content::artifacts
