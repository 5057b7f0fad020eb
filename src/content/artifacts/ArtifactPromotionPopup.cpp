/*
 * Lets the player choose a held artifact that is ready for promotion, previews the next grade and
 * sends the request. Init builds the cells, then SetSelectArtifact works out afterArtifact and
 * promotionCost, which SetInfoBoard and SetButton draw from, so those two come after it. The
 * promotion button starts a coroutine that plays the effect and then calls the hub. The answer
 * arrives through PromotionHooks in OnPromotionArtifact, which still needs the before and after
 * copies left by the earlier steps. The choice is held as a UUID and looked up afresh through
 * Current.
 */
#include "content/artifacts/ArtifactPromotionPopup.h"

#include <algorithm>

#include "content/artifacts/ArtifactFilterUI.h"
#include "content/artifacts/ArtifactInventorySlot.h"
#include "content/artifacts/ArtifactUpgradeUI.h"
#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/UIText.h"
#include "widgets/Tween.h"

namespace content::artifacts {

namespace GU = rules::GameUtils;
using nDataTables::ArtifactType;

namespace {

ArtifactType PromotedTypeOf(const Artifact& a) { return static_cast<ArtifactType>(a.ArtifactType); }

// Readiness is derived from type, grade and accumulated experience at each call. The same test
// selects the cells, decides on the tutorial and finds the next artifact after a promotion, so all
// three agree.
bool Promotable(const Artifact& a) {
  return GU::GetArtifactStateType(PromotedTypeOf(a), a.ArtifactGrade,
                                  a.ArtifactAccumulratedCurrentExp) ==
         nDataTables::ArtifactStateType::AST_Promotion;
}

// The row is matched by the artifact's nation type and its present grade: for a grade 3 artifact
// the grade 3 row describes the step to grade 4. Null comes back when the display entry, the table
// or a matching row is absent, and SetSelectArtifact then uses 0 for both price and experience.
const nDataTables::cArtifactPromotion_Data* PromotionRow(const Artifact& a) {
  const auto* display = GU::GetArtifactDisplay(PromotedTypeOf(a));
  auto t = datatables::ArtifactTable();
  if (!display || !t) return nullptr;
  for (const auto& r : t->ArtifactPromotion_Data)
    if (r.ArtifactFragmentNationType == display->ArtifactFragmentNationType &&
        r.ArtifactGrade == a.ArtifactGrade)
      return &r;
  return nullptr;
}

// Passes game notifications on to the popup. The handle is weak, so a notification that arrives
// after the popup is gone does nothing.
class PromotionHooks : public core::GameNotification {
 public:
  engine::WeakHandle<ArtifactPromotionPopup> popup;
  void OnUpdateWalletInfo() override {
    if (auto* p = popup.Get()) p->OnUpdateWalletInfo();
  }
  void OnUpdateEquipArtifact() override {
    if (auto* p = popup.Get()) p->OnUpdateEquipArtifact();
  }
  void OnPromotionArtifact() override {
    if (auto* p = popup.Get()) p->OnPromotionArtifact();
  }
};

}  // namespace

void ArtifactPromotionPopup::Awake() {
  PopupController::Awake();
  engine::Object& root = GetObject();
  LabelAt(root, "Empty/Label")->SetText(ui::LocalText(kArtifactSheet, 30110));
  Show(emptyLabelObj.Get(), false);  // until the list is filtered
  // The four lists grow together in the loop below, so one index means the same row in each:
  // "Effects/1" is index 0 everywhere. SetInfoBoard relies on this. Clearing first keeps the rows
  // from being added twice.
  effectNameList.clear();
  beforeEffectValueList.clear();
  afterEffectValueList.clear();
  afterEffectArrowList.clear();
  for (int i = 1; i <= kEffectRows; ++i) {
    const std::string at = "Effects/" + std::to_string(i);
    effectNameList.push_back(WidgetAt<widgets::UILabel>(root, at + "/Name"));
    beforeEffectValueList.push_back(WidgetAt<widgets::UILabel>(root, at + "/Before"));
    afterEffectArrowList.push_back(widgets::FindOrCreatePath(root, at + "/Arrow"));
    afterEffectValueList.push_back(WidgetAt<widgets::UILabel>(root, at + "/After"));
  }
  // Bound before Start, because Init fills both cells through SetSelectArtifact.
  for (ArtifactInventoryItem* cell : {curArtifactItem.Get(), afterArtifactItem.Get()})
    if (cell) cell->BindParts();
  Show(EffectObj.Get(), false);
  OnClickAt(this, "PromotionButton", &ArtifactPromotionPopup::OnPromotion);
  // A disabled button takes no touch only through its collider.
  if (!promotionBtn->GetObject().GetComponent<widgets::BoxCollider>())
    promotionBtn->GetObject().AddComponent<widgets::BoxCollider>();
  OnClickAt(this, "FilterButton", &ArtifactPromotionPopup::OnClickFilterButton);
  OnClickAt(this, "BackButton", &ArtifactPromotionPopup::OnClickBackButton);
  OnClickAt(this, "CloseButton", &ArtifactPromotionPopup::OnCloseAllPopup);
  WidgetAt<widgets::UILabel>(root, "PromotionButton/Label")
      ->SetText(ui::LocalText(kArtifactSheet, 3));
  // An existing hook component is reused, so the root does not gain a second one that would handle
  // each notification twice.
  auto* hooks = root.GetComponent<PromotionHooks>();
  if (!hooks) hooks = root.AddComponent<PromotionHooks>();
  hooks->popup = WeakAs<ArtifactPromotionPopup>();
}

// Init waits for Start so that the caller can name the artifact through SetInfo first.
void ArtifactPromotionPopup::Start() {
  PopupController::Start();
  Init();
}

// The input block belongs to the UI manager and outlives this popup. If the popup is destroyed
// during the effect, the coroutine may not reach its own unblock, so it is lifted here;
// blockedInput_ tells whether this popup had set it.
void ArtifactPromotionPopup::OnDestroy() {
  if (blockedInput_)
    if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  PopupController::OnDestroy();
}

// Only the UUID is kept. An artifact without one leaves the string empty, which counts as no
// choice.
void ArtifactPromotionPopup::SetInfo(const Artifact& artifact) {
  curArtifact = artifact.ArtifactUUID.value_or("");
}

// Use the result at once and do not store it: SetInventoryList sorts the held list in place, which
// moves its entries.
const Artifact* ArtifactPromotionPopup::Current() const {
  return curArtifact.empty() ? nullptr : GU::GetArtifact(curArtifact);
}

// The filters are filled first because SetInventoryList ends by applying them. The cells come
// before the selection, but the board does not depend on them.
void ArtifactPromotionPopup::Init() {
  nationFilterList = GU::GetAllArtifactNationTypeList();
  gradeFilterList = GU::GetAllArtifactGradeList();
  SetInventoryList(true);
  SetSelectArtifact();
  InitTuto();
}

// The tutorial plays only if there is something to promote; none_of is also true for an empty
// list, so that case returns as well.
void ArtifactPromotionPopup::InitTuto() {
  const std::vector<Artifact>* held = HeldArtifacts();
  if (!held || std::none_of(held->begin(), held->end(), Promotable)) return;
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIArtifactPromotion);
}

ArtifactInventoryItem* ArtifactPromotionPopup::CellOf(const std::string& uuid) const {
  for (ArtifactInventoryItem* cell : artifactList)
    if (cell->curArtifact.ArtifactUUID.value_or("") == uuid) return cell;
  return nullptr;
}

// Rebuilds the cells from the held list. artifactList holds plain pointers to components on the
// grid's children, so it is emptied together with them.
void ArtifactPromotionPopup::SetInventoryList(bool scrollReset) {
  DestroyChildren(artifactGrid->GetObject());
  artifactList.clear();
  std::vector<Artifact>* held = HeldArtifacts();
  auto weak = WeakAs<ArtifactPromotionPopup>();
  if (held) {
    // This reorders the held list itself, not a copy. A negative rule result puts a first, and
    // equal artifacts keep their order.
    std::stable_sort(held->begin(), held->end(), [](const Artifact& a, const Artifact& b) {
      return GU::ArtifactSortRule(a, b) < 0;
    });
    for (const Artifact& a : *held) {
      if (!Promotable(a)) continue;
      const std::string uuid = a.ArtifactUUID.value_or("");
      engine::Object* o = artifactGrid->GetObject().CreateChild(uuid);
      auto* cell = o->AddComponent<ArtifactInventoryItem>();
      cell->BindParts();
      cell->SetArtifactData(a);
      // The weak handle lets a tap on a cell do nothing once the popup is gone.
      cell->SetOnClickCB(ArtifactInventoryItem::OnClickArtifactIcon([weak](const Artifact& picked) {
        if (auto* s = weak.Get()) s->OnClickArtifactItemIconCB(picked);
      }));
      // The empty check stops an artifact without a UUID from matching "no choice" and appearing
      // selected.
      cell->SetSelected(!curArtifact.empty() && uuid == curArtifact);
      artifactList.push_back(cell);
    }
  }
  // The count covers all held artifacts, not just the cells: with 40 held and 3 ready for
  // promotion it shows 40.
  artifactCntLabel->SetText(ui::LocalFormat(kArtifactSheet, 30056,
                                            static_cast<int>(held ? held->size() : 0),
                                            core::GameConst::MaxArtifactInventoryCount));
  UpdateFilteredArtifactList(scrollReset);
}

// Filtering only shows or hides cells. Hidden ones stay in artifactList, so a later filter can
// bring them back without a rebuild.
void ArtifactPromotionPopup::UpdateFilteredArtifactList(bool scrollReset) {
  bool any = false;
  for (ArtifactInventoryItem* cell : artifactList) {
    const bool pass =
        GU::CheckArtifactFilteringPass(nationFilterList, gradeFilterList, cell->curArtifact);
    Show(&cell->GetObject(), pass);
    any = any || pass;
  }
  Show(emptyLabelObj.Get(), !any);
  // Laid out after visibility is settled, since the filter has just changed which cells are shown.
  artifactGrid->Reposition();
  if (scrollReset) artifactScrollView->ResetPosition();
}

// Builds the preview and redraws everything that depends on the choice. Without a current artifact
// it returns early and leaves the board as it was.
void ArtifactPromotionPopup::SetSelectArtifact() {
  const Artifact* cur = Current();
  if (!cur) return;
  const nDataTables::cArtifactPromotion_Data* promotionData = PromotionRow(*cur);
  promotionCost = promotionData ? promotionData->ArtifactPromotionsilverPrice : 0;
  // Only identity, type, grade and experience are set; the other fields keep their defaults. A
  // grade 3 artifact previews as grade 4 with the experience given by the promotion row, and
  // LevelOf derives its level from that.
  afterArtifact = Artifact{};
  afterArtifact.ArtifactUUID = cur->ArtifactUUID;
  afterArtifact.ArtifactType = cur->ArtifactType;
  afterArtifact.ArtifactGrade = cur->ArtifactGrade + 1;
  afterArtifact.ArtifactAccumulratedCurrentExp =
      promotionData ? promotionData->ArtifactPromotionExp : 0;

  const int curLevel = LevelOf(*cur);
  const int afterLevel = LevelOf(afterArtifact);
  artifactNameLabel->SetText(NameOf(*cur));
  const int curMax = GU::GetArtifactMaxLevel(PromotedTypeOf(*cur), cur->ArtifactGrade);
  const int afterMax = GU::GetArtifactMaxLevel(PromotedTypeOf(*cur), afterArtifact.ArtifactGrade);
  // Below the cap the text carries the number; at the cap a fixed text replaces it. With a cap of
  // 10, level 9 shows 9 and level 10 shows the fixed text.
  auto levelText = [](int level, int max) {
    return level < max ? ui::LocalFormat(kArtifactSheet, 12, level)
                       : ui::LocalText(kArtifactSheet, 14);
  };
  curGradeLabel->SetText(
      ui::LocalFormat(kArtifactSheet, 11, cur->ArtifactGrade, levelText(curLevel, curMax)));
  afterGradeLabel->SetText(ui::LocalFormat(kArtifactSheet, 11, afterArtifact.ArtifactGrade,
                                           levelText(afterLevel, afterMax)));
  // Shows the gain, not the new cap: going from 20 to 25 shows 5.
  changeMaxLevelLabel->SetText(ui::LocalFormat(kArtifactSheet, 13, afterMax - curMax));
  if (curArtifactItem) curArtifactItem->SetArtifactData(*cur);
  if (afterArtifactItem) afterArtifactItem->SetArtifactData(afterArtifact);
  SetInfoBoard();
  SetButton();
}

// Compares the effect slots of the held artifact with those of afterArtifact, which must already
// be up to date.
void ArtifactPromotionPopup::SetInfoBoard() {
  const Artifact* cur = Current();
  if (!cur) return;
  const EffectSlots now = EffectSlotsOf(PromotedTypeOf(*cur), cur->ArtifactGrade, LevelOf(*cur));
  const EffectSlots after = EffectSlotsOf(PromotedTypeOf(afterArtifact),
                                          afterArtifact.ArtifactGrade, LevelOf(afterArtifact));
  for (std::size_t i = 0; i < effectNameList.size(); ++i) {
    // Names follow the promoted row, so an effect that opens with the new grade is named.
    const bool named = i < after.size() && static_cast<int>(after[i].first) != 0;
    effectNameList[i]->SetText(named ? GU::GetEffectExplainString(after[i].first) : std::string());
    beforeEffectValueList[i]->SetText(EffectSlotValue(now, i));
    const std::string v = EffectSlotValue(after, i);
    afterEffectValueList[i]->SetText(v);
    // The arrow depends on the new value alone, so an effect that first appears at the next grade
    // has an arrow with nothing before it.
    Show(afterEffectArrowList[i], !v.empty());
  }
}

// Also runs on each wallet change, using the cost from the last selection. Having exactly the
// price is enough: 500 silver for a cost of 500 enables the button.
void ArtifactPromotionPopup::SetButton() {
  promotionBtnLabel->SetText(std::to_string(promotionCost));
  promotionBtn->SetIsEnabled(
      GU::GetMyTotalResourceAmount(nDataTables::StackableType::RT_SilverCoin) >= promotionCost);
}

void ArtifactPromotionPopup::OnClickArtifactItemIconCB(const Artifact& artifact) {
  // The held entry is preferred to the one passed in, which may date from when the cell was built.
  const Artifact* held = GU::GetArtifact(artifact.ArtifactUUID.value_or(""));
  const Artifact& now = held ? *held : artifact;
  if (now.ArtifactGrade >= core::GameConst::ArtifactMaxGrade) {
    Notice(ui::LocalText(kArtifactSheet, 8));
    return;
  }
  const std::string uuid = now.ArtifactUUID.value_or("");
  ArtifactInventoryItem* cell = CellOf(uuid);
  // A tap on the chosen cell is ignored, which avoids a needless redraw.
  if (!cell || cell->GetSeleted()) return;
  // The old cell must be found before curArtifact is overwritten, as that UUID is the only record
  // of it.
  if (ArtifactInventoryItem* old = CellOf(curArtifact)) old->SetSelected(false);
  curArtifact = uuid;
  cell->SetSelected(true);
  SetSelectArtifact();
}

// effectPlaying_ keeps a second press from starting another effect and sending a second request.
void ArtifactPromotionPopup::OnPromotion() {
  if (effectPlaying_ || !Current()) return;
  StartRoutine(PlayPromotionEffect(this));
}

engine::Routine ArtifactPromotionPopup::PlayPromotionEffect(ArtifactPromotionPopup* self) {
  self->effectPlaying_ = true;
  if (ui::UIManager* m = Manager()) m->SetBlockInput(true);
  // Mirrors the block just set, so that OnDestroy knows to undo it.
  self->blockedInput_ = true;
  Show(self->EffectObj.Get(), true);
  const Artifact* cur = self->Current();
  const int grade = cur ? cur->ArtifactGrade : 1;
  if (self->EffectIconSprite && self->curArtifactItem && self->curArtifactItem->spArtifact)
    self->EffectIconSprite->SetSpriteName(self->curArtifactItem->spArtifact->SpriteName());
  PaintGrade(self->EffectBGSprite.Get(), grade);
  // Every tween of the effect plays from its start each time.
  if (engine::Object* effect = self->EffectObj.Get())
    for (auto* tween : effect->GetComponentsInChildren<widgets::UITweener>(true)) {
      tween->ResetToBeginning();
      tween->PlayForward();
    }
  engine::WaitSeconds glow{3.0};
  co_await glow;
  // Purely visual: the backdrop moves from, say, grade 3 to grade 4 before any request has been
  // sent.
  PaintGrade(self->EffectBGSprite.Get(), grade + 1);
  engine::WaitSeconds settle{1.7};
  co_await settle;
  // Looked up again because the held list may have changed during the waits. If the artifact is
  // gone, nothing is sent and the effect still ends normally.
  if (const Artifact* now = self->Current()) {
    // Copied by value before the request, since the reply changes the held entry and the result
    // popup needs the old state.
    self->cachingOriginArtifact = *now;
    if (auto* hub = routine::Hub<routine::HubArtifact>())
      hub->ReqArtifactPromotion(now->ArtifactUUID.value_or(""));
  }
  if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  self->blockedInput_ = false;
  Show(self->EffectObj.Get(), false);
  // OnClickBackButton does nothing while this flag is set, so OnPromotionArtifact can close the
  // popup only once this line has run.
  self->effectPlaying_ = false;
}

// Hands the before and after copies to the result popup first, because the SetSelectArtifact call
// below overwrites afterArtifact for the next choice.
void ArtifactPromotionPopup::OnPromotionArtifact() {
  if (auto* result = Open<ArtifactUpgradeResultUI>(ui::PopupType::ArtifactUpgradeResult))
    result->SetData(cachingOriginArtifact, afterArtifact, ArtifactResultUIType::Promotion);
  curArtifact.clear();
  // The cells were built before the reply; the held list now carries the new grade.
  for (ArtifactInventoryItem* cell : artifactList) {
    // Cells are tried in their existing order, including those hidden by the filter. The artifact
    // just promoted can be chosen again if its new grade is already ready for promotion.
    const Artifact* a = GU::GetArtifact(cell->curArtifact.ArtifactUUID.value_or(""));
    if (a && a->ArtifactGrade < core::GameConst::ArtifactMaxGrade && Promotable(*a)) {
      curArtifact = a->ArtifactUUID.value_or("");
      break;
    }
  }
  if (curArtifact.empty()) {
    OnClickBackButton();
    return;
  }
  // curArtifact is already set, so the rebuild marks the right cell as selected.
  SetInventoryList(true);
  SetSelectArtifact();
}

void ArtifactPromotionPopup::OnUpdateWalletInfo() { SetButton(); }

// Keeps the scroll position, as the player may be in the middle of the list.
void ArtifactPromotionPopup::OnUpdateEquipArtifact() { SetInventoryList(false); }

void ArtifactPromotionPopup::OnClickFilterButton() {
  auto weak = WeakAs<ArtifactPromotionPopup>();
  OpenFilter(nationFilterList, gradeFilterList,
             [weak](const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
                    const std::vector<int>& grades) {
               if (auto* s = weak.Get()) s->ArtifactFilterCB(nations, grades);
             });
}

// A new filter leaves the choice alone: the chosen artifact stays on the board even if its cell is
// now hidden.
void ArtifactPromotionPopup::ArtifactFilterCB(
    const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
    const std::vector<int>& grades) {
  nationFilterList = nations;
  gradeFilterList = grades;
  UpdateFilteredArtifactList(true);
}

void ArtifactPromotionPopup::OnClickBackButton() {
  if (effectPlaying_) return;
  Close(ui::PopupType::ArtifactPromotion);
}

void ArtifactPromotionPopup::OnCloseAllPopup() { CloseAll(); }

}  // namespace content::artifacts
