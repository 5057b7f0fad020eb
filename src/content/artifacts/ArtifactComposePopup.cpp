/*
 * Lets the player turn fragments of one grade into fragments of the next, through a main popup and
 * a smaller one that picks how many compositions to make. SetData leads to SetUI, which fills the
 * grade buttons and then selects a grade by the same method a tap uses; that method repaints the
 * rest and reads the held count again. The compose button sends a request, opens the count popup
 * or shows a notice, depending on how many compositions the held fragments cover. Both popups send
 * through SendCompose, and the hub's notification makes the main popup play its effect and
 * refresh.
 */
#include "content/artifacts/ArtifactComposePopup.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "content/artifacts/ArtifactInventorySlot.h"
#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/artifact/HubArtifact.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemCounts.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/ItemTable.h"
#include "ui/EffectManager.h"
#include "ui/UIText.h"
#include "widgets/Sprite.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
using nDataTables::cItem_Artifactfragment;

namespace {

// The fragment row `step` grades above `row`, or null.
const cItem_Artifactfragment* GradeStep(const cItem_Artifactfragment& row, int step) {
  // Compares grade numbers and not list positions, so the order of the rows does not matter and a
  // missing grade gives null.
  for (const auto* r : FragmentRowsOf(row.ArtifactType))
    if (r->ArtifactGradeType == row.ArtifactGradeType + step) return r;
  return nullptr;
}

// Wraps a type and a count as an inventory slot, the form the fragment cells take. Each call makes
// a new item, so the slot shares nothing with the player's inventory.
pc::InvenSlot SlotOf(uint16_t itemType, int64_t count) {
  pc::InvenSlot slot;
  slot.Item = std::make_shared<pc::InvenItem>();
  slot.Item->ItemType = itemType;
  slot.Item->ItemCount = count;
  return slot;
}

// The count is the fragments to spend and not the pieces to make: three compositions at four
// fragments each send 12.
void SendCompose(uint16_t itemType, int64_t fragments) {
  pc::InvenItem item;
  item.ItemType = itemType;
  item.ItemCount = fragments;
  if (auto* hub = routine::Hub<routine::HubArtifact>()) hub->ReqComposeArtifactFragment(item);
}

class ComposeHooks : public core::GameNotification {
 public:
  engine::WeakHandle<ArtifactComposePopup> popup;
  void OnNotiComposeArtifactFragment() override {
    if (auto* p = popup.Get()) p->OnNotiComposeArtifactFragment();
  }
};

}  // namespace

// --- One grade button ---

void ArtifactComposeGradeInfoItem::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  OnClick(b ? b : GetObject().AddComponent<widgets::UIButton>(), this,
          &ArtifactComposeGradeInfoItem::OnClickGradeInfoIcon);
}

void ArtifactComposeGradeInfoItem::SetData(const cItem_Artifactfragment& fragment) {
  // Keeps the address of the row for later taps, so the row must stay loaded as long as the button
  // is used.
  curFragmentInfo = &fragment;
  lbGrade->SetText(ui::LocalFormat(kArtifactSheet, 30011, fragment.ArtifactGradeType));
  UpdateInfo();
  // Filling a button clears its selection mark, so the popup has to mark the chosen grade after
  // filling.
  SetSelectedObj(false);
}

void ArtifactComposeGradeInfoItem::UpdateInfo() {
  // Before SetData there is no row to count, and the label stays as it is.
  if (!curFragmentInfo) return;
  lbCount->SetText(
      std::to_string(HeldFragments(static_cast<uint16_t>(curFragmentInfo->ItemTypeNum))));
}

void ArtifactComposeGradeInfoItem::SetSelectedObj(bool onOff) { Show(objSelected.Get(), onOff); }

void ArtifactComposeGradeInfoItem::OnClickGradeInfoIcon() {
  if (onClickGradeInfo && curFragmentInfo) onClickGradeInfo(*curFragmentInfo);
}

// --- The compose popup ---

void ArtifactComposePopup::Awake() {
  PopupController::Awake();
  engine::Object& root = GetObject();
  listResourceFragments.clear();
  for (int i = 1; i <= kMaterialCells; ++i) {
    auto* cell = WidgetAt<ArtifactInventoryItem>(root, "Materials/" + std::to_string(i));
    cell->BindParts();
    listResourceFragments.push_back(cell);
  }
  listGradeInfo.clear();
  for (int i = 1; i <= kGradeButtons; ++i) {
    auto* item = WidgetAt<ArtifactComposeGradeInfoItem>(root, "Grades/" + std::to_string(i));
    item->BindParts();
    listGradeInfo.push_back(item);
  }
  if (targetFragment) targetFragment->BindParts();
  Show(composeEffect.Get(), false);
  OnClickAt(this, "ComposeButton", &ArtifactComposePopup::OnClickComposeButton);
  // A disabled button takes no touch only through its collider.
  if (!composeButton->GetObject().GetComponent<widgets::BoxCollider>())
    composeButton->GetObject().AddComponent<widgets::BoxCollider>();
  OnClickAt(this, "BackButton", &ArtifactComposePopup::OnClickBackButton);
  OnClickAt(this, "CloseButton", &ArtifactComposePopup::OnClickCloseAllButton);
  auto* hooks = root.GetComponent<ComposeHooks>();
  if (!hooks) hooks = root.AddComponent<ComposeHooks>();
  // The hook holds the popup weakly, so a late answer from the hub finds nothing to call once the
  // popup is gone.
  hooks->popup = WeakAs<ArtifactComposePopup>();
}

void ArtifactComposePopup::Start() {
  PopupController::Start();
  Init();
}

// The popup may be destroyed while its effect still plays. The flag shows that the input block is
// its own, so it lifts that block and leaves others alone.
void ArtifactComposePopup::OnDestroy() {
  if (blockedInput_)
    if (ui::UIManager* m = Manager()) m->SetBlockInput(false);
  PopupController::OnDestroy();
}

void ArtifactComposePopup::Init() {
  // The effect is built bare; without a picture the player would see nothing of it.
  if (engine::Object* eff = composeEffect.Get()) {
    auto* sprite = eff->GetComponent<widgets::UISprite>();
    if (!sprite) sprite = eff->AddComponent<widgets::UISprite>();
    if (sprite->SpriteName().empty()) sprite->SetSpriteName("effect_artifact_compose");
  }
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIArtifactFragment);
}

void ArtifactComposePopup::SetData(uint16_t fragmentItemType) {
  // The type is kept because SetUI runs again after a composition and must return to the same
  // grade.
  curFragmentType = fragmentItemType;
  SetUI();
}

void ArtifactComposePopup::SetUI() {
  const cItem_Artifactfragment* fragmentInfo = FragmentRowOf(curFragmentType);
  if (!fragmentInfo) return;
  std::vector<const cItem_Artifactfragment*> rows = FragmentRowsOf(fragmentInfo->ArtifactType);
  // The buttons take the rows back to front: the first button gets the last row that
  // FragmentRowsOf returns.
  std::reverse(rows.begin(), rows.end());
  auto weak = WeakAs<ArtifactComposePopup>();
  // An artifact with fewer rows than buttons leaves the buttons as they are.
  if (rows.size() >= listGradeInfo.size())
    for (std::size_t i = 0; i < listGradeInfo.size(); ++i) {
      listGradeInfo[i]->SetData(*rows[i]);
      listGradeInfo[i]->SetOnClickCB([weak](const cItem_Artifactfragment& row) {
        if (auto* s = weak.Get()) s->OnClickFragmentGradeIconCB(row);
      });
    }
  // Comes after the loop because SetData on the buttons clears their marks.
  OnClickFragmentGradeIconCB(*fragmentInfo);
}

void ArtifactComposePopup::OnClickFragmentGradeIconCB(const cItem_Artifactfragment& fragmentInfo) {
  // The top grade has nothing above it. Returning before anything is changed means that a tap on
  // its button leaves the earlier choice and its display in place.
  if (fragmentInfo.ArtifactGradeType >= core::GameConst::ArtifactMaxGrade) {
    Notice(ui::LocalFormat(kArtifactSheet, 30015, core::GameConst::ArtifactMaxGrade));
    return;
  }
  curFragmentType = static_cast<uint16_t>(fragmentInfo.ItemTypeNum);
  const int grade = fragmentInfo.ArtifactGradeType;
  // Marks by grade and clears the other buttons in the same pass; a button without a row is never
  // marked.
  for (ArtifactComposeGradeInfoItem* item : listGradeInfo)
    item->SetSelectedObj(item->curFragmentInfo &&
                         item->curFragmentInfo->ArtifactGradeType == grade);
  // NameOf takes an artifact, so one is filled with just the type and grade being shown.
  Artifact shown;
  shown.ArtifactType = static_cast<uint16_t>(fragmentInfo.ArtifactType);
  shown.ArtifactGrade = grade;
  lbArtifactName->SetText(ui::LocalFormat(kArtifactSheet, 30012, NameOf(shown)));
  lbBeforeGrade->SetText(ui::LocalFormat(kArtifactSheet, 30011, grade));
  lbNextGrade->SetText(ui::LocalFormat(kArtifactSheet, 30011, grade + 1));
  if (const cItem_Artifactfragment* next = GradeStep(fragmentInfo, 1); next && targetFragment)
    targetFragment->SetFragmentData(SlotOf(static_cast<uint16_t>(next->ItemTypeNum), 0));
  // Read again at each selection, because SetButton and OnClickComposeButton work from this stored
  // count.
  curFragmentCount = HeldFragments(curFragmentType);
  const pc::InvenSlot source = SlotOf(curFragmentType, curFragmentCount);
  for (std::size_t i = 0; i < listResourceFragments.size(); ++i) {
    // Cell i is filled when at least i + 1 fragments are held: three held fill the first three
    // cells and leave the fourth empty, and nine fill all four.
    if (curFragmentCount < static_cast<int64_t>(i + 1))
      listResourceFragments[i]->SetEmpty();
    else
      listResourceFragments[i]->SetFragmentDataMaterial(source);
  }
  SetButton();
}

void ArtifactComposePopup::SetButton() {
  composeButton->SetIsEnabled(curFragmentCount >= core::GameConst::ArtifactUseFragmentCount);
}

void ArtifactComposePopup::OnClickComposeButton() {
  // Whole compositions only. At four fragments each, 3 held give 0, 7 give 1 and 9 give 2, which
  // lead to the notice, the direct request and the count popup.
  const int64_t n = curFragmentCount / core::GameConst::ArtifactUseFragmentCount;
  if (n == 1) {
    SendCompose(curFragmentType, core::GameConst::ComposeArtifactFragmentCount);
  } else if (n > 1) {
    if (auto* p = Open<ArtifactComposeSelectPopup>(ui::PopupType::ArtifactComposeSelect))
      p->SetInfo(curFragmentType);
  } else {
    Notice(ui::LocalText(kArtifactSheet, 30016));
  }
}

void ArtifactComposePopup::MakeEffect() {
  ui::UIManager* m = Manager();
  if (m) m->SetBlockInput(true);
  blockedInput_ = true;
  // The callback looks up the manager again and lifts the block even if the popup is gone; only
  // the flag needs the popup alive.
  auto weak = WeakAs<ArtifactComposePopup>();
  auto done = [weak] {
    if (ui::UIManager* um = Manager()) um->SetBlockInput(false);
    if (auto* s = weak.Get()) s->blockedInput_ = false;
  };
  if (ui::EffectManager::HasInstance() && composeEffect) {
    ui::EffectManager::instance()->Play(composeEffect.Get(), 0.6f, done);
  } else {
    // Without an effect to wait for, the block is lifted at once, or input would stay blocked.
    done();
  }
}

// SetUI repaints from the current counts with curFragmentType unchanged, so the player stays on
// the same grade and can compose again if enough is left.
void ArtifactComposePopup::OnNotiComposeArtifactFragment() {
  MakeEffect();
  SetUI();
}

void ArtifactComposePopup::OnClickBackButton() { Close(ui::PopupType::ArtifactCompose); }

void ArtifactComposePopup::OnClickCloseAllButton() { CloseAll(); }

// --- The count popup ---

void ArtifactComposeSelectPopup::Awake() {
  PopupController::Awake();
  OnClickAt(this, "FastButton", &ArtifactComposeSelectPopup::OnFastSelect);
  OnClickAt(this, "AddButton", &ArtifactComposeSelectPopup::OnAddCount);
  OnClickAt(this, "SubtractButton", &ArtifactComposeSelectPopup::OnSubtractCount);
  OnClickAt(this, "ComposeButton", &ArtifactComposeSelectPopup::OnCompose);
  OnClickAt(this, "BackButton", &ArtifactComposeSelectPopup::OnClickBackButton);
  auto weak = WeakAs<ArtifactComposeSelectPopup>();
  widgets::EventDelegate::Set(slider->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeSlider();
  });
  widgets::EventDelegate::Set(input->onSubmit, [weak] {
    if (auto* s = weak.Get()) s->OnSubmitInput();
  });
}

void ArtifactComposeSelectPopup::SetInfo(uint16_t type) {
  itemType = type;
  const cItem_Artifactfragment* row = FragmentRowOf(type);
  // This is the grade being spent; the labels show grade + 1 for the result. An unknown type gives
  // 0 and the popup closes below.
  grade = row ? row->ArtifactGradeType : 0;
  const int64_t held = HeldFragments(type);
  // Rounds down: 11 fragments at four each allow two compositions, and the other three stay
  // unused.
  maxCount = held / core::GameConst::ComposeArtifactFragmentCount;
  // Fragments changed meanwhile: nothing left to choose from.
  if (!row || maxCount < 1) {
    OnClickBackButton();
    return;
  }
  PaintGrade(bgSprite.Get(), grade + 1);
  rules::GameUtils::SetItemIconSprite(iconSprite.Get(), static_cast<nDataTables::ItemType>(type));
  gradeLabel->SetText(ui::LocalFormat(kArtifactSheet, 30011, grade + 1));
  maxCountLabel->SetText(ui::LocalFormat(kArtifactSheet, 15, base::Format("{0:##,0}", maxCount)));
  rules::GameUtils::SetUIInput_Integer(input.Get());
  // Comes last, because SetNum needs maxCount and grade to limit and describe the count.
  SetNum(minNum);
}

// Buttons, slider and text field all change the count through here, which keeps the limits in one
// place and the three displays in step. With maxCount 5, a request for 0 becomes 1 and a request
// for 9 becomes 5.
void ArtifactComposeSelectPopup::SetNum(int64_t count) {
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  curCount = std::clamp(count, minNum, std::max(minNum, maxCount));
  // Moving the slider can fire onChange, which would call SetNum again with a count rounded from
  // the slider. OnChangeSlider returns while this flag is set.
  settingNum_ = true;
  slider->SetValue(rules::SliderPosition(curCount, maxCount, 0.f));
  input->Set(std::to_string(curCount), false);
  settingNum_ = false;
  // At grade 2 with three compositions of four fragments, the text gets 2, 12, 3 and 3: grade and
  // amount spent, then grade and amount made.
  const int64_t per = core::GameConst::ComposeArtifactFragmentCount;
  resultLabel->SetText(
      ui::LocalFormat(kArtifactSheet, 16, grade, curCount * per, grade + 1, curCount));
}

void ArtifactComposeSelectPopup::OnFastSelect() {
  // A second press goes back to the minimum; from any count in between, the first press goes to
  // the maximum.
  SetNum(curCount == maxCount ? minNum : maxCount);
}

void ArtifactComposeSelectPopup::OnAddCount() { SetNum(curCount + 1); }

void ArtifactComposeSelectPopup::OnSubtractCount() { SetNum(curCount - 1); }

void ArtifactComposeSelectPopup::OnChangeSlider() {
  if (settingNum_) return;
  // Rounds to the nearest whole count: with maxCount 5, position 0.5 gives 2.5 and so 3. A
  // position near the left end rounds to 0, which SetNum raises to 1.
  SetNum(static_cast<int64_t>(std::llround(static_cast<double>(maxCount) * slider->Value())));
}

void ArtifactComposeSelectPopup::OnSubmitInput() {
  // A submit while the field is still selected is ignored.
  if (input->IsSelected()) return;
  // Anything that is not a number counts as the smallest choice.
  const int64_t typed = rules::ParseCount64(input->Value());
  // A number above the maximum is passed on as typed, and SetNum lowers it.
  SetNum(typed > 0 ? typed : minNum);
}

void ArtifactComposeSelectPopup::OnCompose() {
  // Closes right after sending, without waiting for the answer; the compose popup hears the result
  // and refreshes.
  SendCompose(itemType, curCount * core::GameConst::ComposeArtifactFragmentCount);
  OnClickBackButton();
}

void ArtifactComposeSelectPopup::OnClickBackButton() {
  Close(ui::PopupType::ArtifactComposeSelect);
}

void OpenCompose(uint16_t fragmentItemType) {
  if (auto* p = Open<ArtifactComposePopup>(ui::PopupType::ArtifactCompose))
    p->SetData(fragmentItemType);
}

}  // namespace content::artifacts
