/*
 * Lists the player's fragments, artifacts and promotable artifacts on three tabs, one of which is
 * built at a time. UIType names the current tab, and SetUI is the single way to redraw: it empties
 * all the lists, shows one panel and fills it. Init, tab changes, a confirmed filter and data
 * hooks all end in SetUI, so each of them rebuilds the tab from the current data and filter lists.
 * Artifacts sit in rows that can unfold an information part, and AtifactTableReposition keeps only
 * one unfolded.
 */
#include "content/artifacts/ArtifactInventoryPopup.h"

#include <algorithm>

#include "content/artifacts/ArtifactComposePopup.h"
#include "content/artifacts/ArtifactFilterUI.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "routine/HubCore.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIText.h"
#include "widgets/ScrollIntoView.h"
#include "widgets/ViewTemplate.h"

namespace content::artifacts {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
// Shared by the three tab toggles so that they behave as one radio group.
constexpr int kTabGroup = 1103;

namespace {

// Null when the slot holds no item or the item has no fragment row. A non-null result therefore
// also proves that slot.Item is set.
const nDataTables::cItem_Artifactfragment* SlotRow(const pc::InvenSlot& slot) {
  return slot.Item ? FragmentRowOf(slot.Item->ItemType) : nullptr;
}

}  // namespace

// Takes the type and grade from the fragment's row and sets experience to zero. Without a row,
// type and grade keep the defaults of Artifact.
Artifact FragmentAsArtifact(const pc::InvenSlot& fragment) {
  Artifact a;
  if (const auto* row = SlotRow(fragment)) {
    a.ArtifactType = static_cast<uint16_t>(row->ArtifactType);
    a.ArtifactGrade = row->ArtifactGradeType;
  }
  a.ArtifactAccumulratedCurrentExp = 0;
  return a;
}

// Adds a fixed identifier that is the same for every fragment, so it can't tell two of them apart.
Artifact ArtifactInventoryPopup::InvenSlotToArtifact(const pc::InvenSlot& fragment, int /*key*/) {
  Artifact a = FragmentAsArtifact(fragment);
  a.ArtifactUUID = "ArtifactInventoryFragment";
  return a;
}

// Fills rows in list order and makes a new one only when an artifact needs it, so an empty list
// leaves no empty row. If a row held four, nine artifacts would give rows of 4, 4 and 1. The
// result counts artifacts, not rows, which is what the empty label needs.
int FillArtifactRows(engine::Object& table, const std::vector<Artifact>& list,
                     artifactSlotType type, ArtifactInventorySlot::UITableUpdateCB cb,
                     std::vector<ArtifactInventorySlot*>& rows) {
  int placed = 0;
  ArtifactInventorySlot* row = nullptr;
  bool roomLeft = false;
  for (const Artifact& a : list) {
    if (!row || !roomLeft) {
      // Numbered from the size of rows, so appending to a list that already has two rows continues
      // with "Row3".
      row = ArtifactInventorySlot::Make(table, "Row" + std::to_string(rows.size() + 1));
      row->slotType = type;
      row->tableUpdatCB = cb;
      rows.push_back(row);
    }
    // PushArtifact reports whether another artifact still fits; false makes the next pass start a
    // new row.
    roomLeft = row->PushArtifact(a);
    ++placed;
  }
  if (auto* t = table.GetComponent<widgets::UITable>()) t->Reposition();
  return placed;
}

void ArtifactInventoryPopup::Awake() {
  PopupController::Awake();
  Observe(this, &ArtifactInventoryPopup::OnHook);
  auto weak = WeakAs<ArtifactInventoryPopup>();
  const std::pair<widgets::UIToggle*, ArtifactInventoryUIType> tabs[] = {
      {fragmentToggle.Get(), ArtifactInventoryUIType::Fragment},
      {artifactToggle.Get(), ArtifactInventoryUIType::Artifact},
      {promotionToggle.Get(), ArtifactInventoryUIType::Promotion}};
  for (auto [toggle, type] : tabs) {
    toggle->group = kTabGroup;
    // Switching tabs changes two toggles, the one going off and the one coming on. Only the latter
    // may select a tab, hence the test of Value.
    widgets::EventDelegate::Set(toggle->onChange,
                                [weak, toggle = toggle->WeakAs<widgets::UIToggle>(), type = type] {
                                  auto* s = weak.Get();
                                  auto* t = toggle.Get();
                                  if (s && t && t->Value()) s->OnTab(type);
                                });
  }
  // Each tab scrolls its own list; a rebuilt list starts at the top.
  for (widgets::UIScrollView* sc : {scArtifact.Get(), scFragment.Get(), promotionScrollView.Get()})
    MakeVerticalScroll(*sc, 900, 560);
  OnClickAt(this, "FilterButton", &ArtifactInventoryPopup::OnClickFilterButton);
  OnClickAt(this, "RestoreButton", &ArtifactInventoryPopup::OnClickArtifactRestorButton);
  OnClickAt(this, "BackButton", &ArtifactInventoryPopup::OnClickBackButton);
  OnClickAt(this, "CloseButton", &ArtifactInventoryPopup::OnClickCloseAllButton);
  for (auto [path, key] : {std::pair{"Tabs/Fragment/Label", 30101},
                           {"Tabs/Artifact/Label", 30102},
                           {"Tabs/Promotion/Label", 30103},
                           {"FilterButton/Label", 30104},
                           {"RestoreButton/Label", 30105},
                           {"ArtifactPanel/Empty/Label", 30110},
                           {"PromotionPanel/Empty/Label", 30110},
                           {"FragmentPanel/Empty/Label", 30112}})
    LabelAt(GetObject(), path)->SetText(ui::LocalText(kArtifactSheet, key));
  // Hidden until a tab is built, so the first frame never says the list is empty.
  SetEmptyLabel(1);
}

void ArtifactInventoryPopup::Start() {
  PopupController::Start();
  Init();
}

// Settles the starting tab and the filters before the single SetUI at the end. A playable tutorial
// forces the artifact tab and takes precedence over the quest pointer.
void ArtifactInventoryPopup::Init() {
  Show(ArtifactRestoreBtnObj.Get(), HasRestorationBuilding());
  // Taken now so that the pointer shows once, even when the tutorial wins.
  const auto navi = GU::GetQuestNaviEffectValue<nDataTables::UserActionType>();
  auto* tutor = core::services::Get<core::services::HubTutorial>();
  const auto tuto = nDataTables::ContentsTutorialGroupType::CTGT_UIArtifactInventory;
  const bool tutorial = tutor && tutor->CheckPlayableTutorial(tuto);
  if (tutorial) {
    UIType = ArtifactInventoryUIType::Artifact;
  } else if (navi == nDataTables::UserActionType::UAT_ArtifactPromotionCount) {
    engine::Object* target = objQuestNaviTarget.Get();
    // Added only if the target doesn't already carry the effect.
    if (target && !target->Find("QuestEff")) widgets::AddQuestNaviEffect(*target);
  }
  // The filters start with everything selected, so nothing is hidden until the player narrows
  // them.
  nationFilterList = GU::GetAllArtifactNationTypeList();
  gradeFilterList = GU::GetAllArtifactGradeList();
  started_ = true;
  // UIType is already final here, so if a handler does fire, OnTab sees its own tab as current and
  // returns without building the list twice.
  fragmentToggle->Set(UIType == ArtifactInventoryUIType::Fragment, false);
  artifactToggle->Set(UIType == ArtifactInventoryUIType::Artifact, false);
  promotionToggle->Set(UIType == ArtifactInventoryUIType::Promotion, false);
  if (tutorial) tutor->PlayContentsTuto(tuto);
  SetUI();
}

// Before Init has run, only the choice is stored; Init builds that tab later.
void ArtifactInventoryPopup::OnTab(ArtifactInventoryUIType type) {
  if (type == UIType) return;
  UIType = type;
  if (started_) SetUI();
}

void ArtifactInventoryPopup::RemoveItemList() {
  DestroyChildren(tbArtifact->GetObject());
  DestroyChildren(grFragment->GetObject());
  DestroyChildren(tbPromotion->GetObject());
  // These are plain pointers to the rows just destroyed, so they have to be dropped in the same
  // step.
  listArtifactSlot.clear();
}

// Switches all three labels alike; SetUI shows only one panel, so the others don't need a count of
// their own.
void ArtifactInventoryPopup::SetEmptyLabel(int count) {
  for (engine::Object* o : {emptyArtifact.Get(), emptyFragment.Get(), emptyPromotion.Get()})
    Show(o, count < 1);
}

void ArtifactInventoryPopup::SetUI() {
  RemoveItemList();
  Show(widgets::FindOrCreatePath(GetObject(), "FragmentPanel"),
       UIType == ArtifactInventoryUIType::Fragment);
  Show(widgets::FindOrCreatePath(GetObject(), "ArtifactPanel"),
       UIType == ArtifactInventoryUIType::Artifact);
  Show(widgets::FindOrCreatePath(GetObject(), "PromotionPanel"),
       UIType == ArtifactInventoryUIType::Promotion);
  // Artifacts and promotions share one builder, which looks at UIType itself. The builders return
  // how many entries passed the filter, so a filter that matches nothing also brings up the empty
  // label.
  SetEmptyLabel(UIType == ArtifactInventoryUIType::Fragment ? BuildFragments() : BuildArtifacts());
}

int ArtifactInventoryPopup::BuildFragments() {
  Show(objArtifactCount.Get(), false);
  const auto& town = core::GameData::MyTownInfo;
  if (!town) return 0;
  // A reference, so the sort below reorders the town's own fragment list. The stable sort keeps
  // equal fragments in their previous order, which stops them from swapping places between
  // rebuilds.
  auto& fragments = town->ArtifactFragmentList;
  std::stable_sort(fragments.begin(), fragments.end(),
                   [](const pc::InvenSlot& a, const pc::InvenSlot& b) {
                     return GU::ArtifactSortRule(a, b) < 0;
                   });
  int made = 0;
  auto weak = WeakAs<ArtifactInventoryPopup>();
  for (const pc::InvenSlot& slot : fragments) {
    if (!GU::CheckArtifactFilteringPass(nationFilterList, gradeFilterList, slot)) continue;
    // Only fragments that pass the filter are numbered: five fragments with two filtered out
    // become "1" to "3".
    engine::Object* o = grFragment->GetObject().CreateChild(std::to_string(++made));
    auto* cell = o->AddComponent<ArtifactInventoryItem>();
    cell->BindParts();
    cell->SetFragmentData(slot);
    // The cell passes the fragment to the handler, so the closure needn't hold a reference into a
    // list that later rebuilds reorder.
    cell->SetOnClickCB(ArtifactInventoryItem::OnClickFragmentIcon([weak](const pc::InvenSlot& f) {
      if (auto* s = weak.Get()) s->OpenFragmentComposePopup(f);
    }));
  }
  grFragment->Reposition();
  scFragment->ResetPosition();
  return made;
}

// Builds either artifact tab in the order select, sort, filter, lay out. If no held list is
// available, it shows nothing and a count of 0.
int ArtifactInventoryPopup::BuildArtifacts() {
  Show(objArtifactCount.Get(), true);
  std::vector<Artifact>* held = HeldArtifacts();
  const bool promotion = UIType == ArtifactInventoryUIType::Promotion;
  std::vector<Artifact> list;
  if (held) {
    if (promotion) {
      for (const Artifact& a : *held)
        if (GU::GetArtifactStateType(static_cast<nDataTables::ArtifactType>(a.ArtifactType),
                                     a.ArtifactGrade, a.ArtifactAccumulratedCurrentExp) ==
            nDataTables::ArtifactStateType::AST_Promotion)
          list.push_back(a);
    } else {
      // The artifact tab orders the store's own list.
      std::stable_sort(held->begin(), held->end(), [](const Artifact& a, const Artifact& b) {
        // A strict "less than zero" makes equal artifacts compare as false both ways, as
        // std::stable_sort requires.
        return GU::ArtifactSortRule(a, b) < 0;
      });
      list = *held;
    }
  }
  // The promotion tab sorts its own copy, leaving the order of the held list untouched.
  if (promotion)
    std::stable_sort(list.begin(), list.end(), [](const Artifact& a, const Artifact& b) {
      return GU::ArtifactSortRule(a, b) < 0;
    });
  std::vector<Artifact> shown;
  for (const Artifact& a : list)
    if (GU::CheckArtifactFilteringPass(nationFilterList, gradeFilterList, a)) shown.push_back(a);
  auto weak = WeakAs<ArtifactInventoryPopup>();
  const int made = FillArtifactRows(
      promotion ? tbPromotion->GetObject() : tbArtifact->GetObject(), shown,
      artifactSlotType::inInventory,
      [weak](ArtifactInventorySlot& row) {
        if (auto* s = weak.Get()) s->AtifactTableReposition(row);
      },
      listArtifactSlot);
  (promotion ? promotionScrollView : scArtifact)->ResetPosition();
  // Counts everything held, not what passed the filter: with 40 held and 10 shown it still says
  // 40.
  lbArtifactHaveCount->SetText(ui::LocalFormat(kArtifactSheet, 30056, held ? held->size() : 0,
                                               core::GameConst::MaxArtifactInventoryCount));
  return made;
}

// Rebuilds only when the event concerns the visible tab. A fragment change is ignored on the two
// artifact tabs, and an inventory or equip change is ignored on the fragment tab; switching tabs
// rebuilds anyway, so the change shows up then.
void ArtifactInventoryPopup::OnHook(ArtifactHook hook) {
  const bool fragmentTab = UIType == ArtifactInventoryUIType::Fragment;
  if (hook == ArtifactHook::Fragments
          ? fragmentTab
          : (!fragmentTab && (hook == ArtifactHook::Inventory || hook == ArtifactHook::Equip)))
    SetUI();
}

void ArtifactInventoryPopup::OnClickFilterButton() {
  auto weak = WeakAs<ArtifactInventoryPopup>();
  // Runs only when the filter is confirmed. The popup works on copies, so going back leaves both
  // lists here unchanged.
  OpenFilter(nationFilterList, gradeFilterList, [weak](auto nations, auto grades) {
    if (auto* s = weak.Get()) s->ArtifactFilterCB(std::move(nations), std::move(grades));
  });
}

void ArtifactInventoryPopup::ArtifactFilterCB(
    std::vector<nDataTables::ArtifactDisplayCategoryType> nations, std::vector<int> grades) {
  nationFilterList = std::move(nations);
  gradeFilterList = std::move(grades);
  SetUI();
}

void ArtifactInventoryPopup::OnClickArtifactRestorButton() { OpenCategoryAfterBuildingCheck(); }

void ArtifactInventoryPopup::OnClickBackButton() { Close(ui::PopupType::ArtifactInventory); }

void ArtifactInventoryPopup::OnClickCloseAllButton() { CloseAll(); }

// Composing leads to a higher grade, so the top grade is turned away: with a maximum of 6, a grade
// 5 fragment opens the compose popup and a grade 6 one gets the notice. A fragment without a row
// gets the same notice.
void ArtifactInventoryPopup::OpenFragmentComposePopup(const pc::InvenSlot& fragment) {
  const auto* row = SlotRow(fragment);
  if (row && row->ArtifactGradeType < core::GameConst::ArtifactMaxGrade) {
    OpenCompose(fragment.Item->ItemType);
    return;
  }
  Notice(ui::LocalFormat(kArtifactSheet, 30015, core::GameConst::ArtifactMaxGrade));
}

// Closes the information part of every row except the given one. Rows are visited from the top, so
// those above have been closed and the table laid out again by the time the given row is scrolled
// to. If Row1 is open and Row3 unfolds, Row1 closes first, and the scroll then works with Row3's
// new place.
void ArtifactInventoryPopup::AtifactTableReposition(ArtifactInventorySlot& row) {
  if (UIType == ArtifactInventoryUIType::Fragment) return;
  auto& table = UIType == ArtifactInventoryUIType::Artifact ? tbArtifact : tbPromotion;
  for (ArtifactInventorySlot* other : listArtifactSlot) {
    if (other == &row) {
      ScrollIntoView(row);
      continue;
    }
    if (!other->IsOpenInfo()) continue;
    other->InfoObjOff();
    table->Reposition();
  }
  table->Reposition();
}

void ArtifactInventoryPopup::ScrollIntoView(ArtifactInventorySlot& row) {
  // Aims at the lower edge of the unfolded part rather than the row, since that part is what may
  // reach past the view.
  if (engine::Object* info = row.objInfo.Get()) widgets::ScrollLowerEdgeIntoView(*info);
}

}  // namespace content::artifacts
