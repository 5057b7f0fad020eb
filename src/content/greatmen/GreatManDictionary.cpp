/*
 * Builds a grid of great men and a detail view that steps through one man's grades. Opening the
 * list popup runs Init, which walks DictionaryOrder, fills one pooled row per great man and hides
 * the rows left over. Clicking a row opens the detail popup and hands it the type through SetData,
 * which must run before the arrows or the condition button mean anything. In the detail popup
 * SetUI paints the fixed parts and makes the cells, while SetGrade repaints what depends on
 * curGrade, so the arrows change curGrade and call SetGrade alone.
 */
#include "content/greatmen/GreatManDictionary.h"

#include <algorithm>

#include "content/greatmen/GreatManConditions.h"
#include "content/greatmen/GreatManManage.h"
#include "content/greatmen/GreatManManageDetail.h"
#include "content/greatmen/GreatmenCommon.h"
#include "content/greatmen/GreatmenHooks.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "rules/device/TableCache.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "rules/town/TownNoticeRules.h"
#include "ui/HelpButton.h"
#include "widgets/Layout.h"

namespace content {

namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatManType;

namespace {

// Reads the class from the buy condition row. A great man without such a row is logged and still
// listed, since class 0 is only a sort key here.
int DictionaryClassOf(GreatManType type) {
  const auto* buy = gm::BuyRow(type);
  if (buy) return static_cast<int>(buy->GreatManGroupType);
  engine::log::Warning("GreatManDictionary: great man " + std::to_string(static_cast<int>(type)) +
                       " has no buy condition; sorted as class 0");
  return 0;
}

void ShowDictionaryStars(GreatManGradeProgress& stars, int filled, int max) {
  stars.SetStarGrade(filled, max);
}

}  // namespace

// Gathers the sort keys once per great man before sorting, so the table lookups, and the warning
// for a missing buy row, happen once per entry and not at each comparison.
std::vector<GreatManType> DictionaryOrder() {
  struct Entry {
    GreatManType type;
    int maxGrade;
    int cls;
  };
  std::vector<Entry> entries;
  for (const auto& row : datatables::GreatmanTable()->Greatman_Attribute) {
    if (GU::CheckBaseGreatmanType(row.GreatManType)) continue;
    entries.push_back(
        {row.GreatManType, row.MaxGreatmanGrade, DictionaryClassOf(row.GreatManType)});
  }
  // For example, grade 5 class 2, grade 5 class 1 and grade 6 class 3 come out as 6/3, 5/1, 5/2.
  // The type breaks the remaining ties, so the order does not hang on the order of the table rows.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.maxGrade != b.maxGrade) return a.maxGrade > b.maxGrade;
    if (a.cls != b.cls) return a.cls < b.cls;
    return a.type < b.type;
  });
  std::vector<GreatManType> out;
  for (const Entry& e : entries) out.push_back(e.type);
  return out;
}

// --- Entry ---------------------------------------------------------------------------------------

void GreatManDictionaryList::Awake() {
  View::Awake();
  gm::BindClick(button.Get(), this, &GreatManDictionaryList::OnClickGreatmanIcon);
  // A great man bought or lost while the dictionary is open turns his owned mark.
  auto weak = WeakAs<GreatManDictionaryList>();
  // The hook captures a weak handle and not this, so a notice that arrives after the entry is gone
  // finds null and does nothing. Hidden entries skip the repaint; SetData paints them when they
  // are next used.
  gm::HooksOf(GetObject())->onChangeGreatmanInfo = [weak] {
    auto* self = weak.Get();
    if (self && self->GetObject().ActiveInHierarchy()) self->SetUI();
  };
}

void GreatManDictionaryList::SetData(GreatManType type) {
  greatmanType = type;
  SetUI();
}

// Paints from greatmanType alone, so it can run again at any time. Name, stars and frame colour
// use the highest level and grade, not what the player holds; ownership touches only the two
// marks.
void GreatManDictionaryList::SetUI() {
  txGreatman->mainTexture = GU::GetSmallGreatManImage(greatmanType);
  lbGreatmanName->SetText(
      GU::GetGreatmanLevelName(GU::GetGreatManMaxLevel(greatmanType), greatmanType));
  const int maxGrade = GU::GetGreatManMaxGrade(greatmanType);
  ShowDictionaryStars(*pgGrade, maxGrade, maxGrade);
  spGrade->color = gm::GradeColor(maxGrade);
  lbGreatmanType->SetText(GU::GetGreatmanClassName(greatmanType));
  spClass->SetSpriteName(GU::GetGreatmanClassIconName(greatmanType));
  const bool owned = GU::CheckExistGreatman(greatmanType);
  gm::Show(objExist, owned);
  gm::Show(objNotExist, !owned);
}

// Called with false as well as true, because a reused row would otherwise keep the highlight of an
// earlier fill.
void GreatManDictionaryList::SetQuestNaviEffect(bool on) {
  if (engine::Object* o = widgets::FindOrCreatePath(GetObject(), "QuestNavi")) o->SetActive(on);
}

void GreatManDictionaryList::OnClickGreatmanIcon() {
  auto* ui = gm::Manager();
  if (!ui) return;
  if (auto* p =
          ui->MakePopup<GreatManDictionaryDetailPopup>(ui::PopupType::GreatManDictionaryDetail))
    p->SetData(greatmanType);
}

// --- Dictionary ----------------------------------------------------------------------------------

void GreatManDictionaryPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(manageButton.Get(), this, &GreatManDictionaryPopup::OnClickGreatmanManageBtn);
  gm::BindClick(backButton.Get(), this, &GreatManDictionaryPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManDictionaryPopup::OnClickCloseAllButton);
}

void GreatManDictionaryPopup::Start() {
  PopupController::Start();
  Init();
}

void GreatManDictionaryPopup::Init() {
  // The default value of the type means that no quest points at a great man. It is tested apart
  // below, so that a type equal to the default is not lit by accident.
  const GreatManType highlight = GU::GetQuestNaviEffectValue<GreatManType>();
  std::size_t n = 0;
  GreatManDictionaryList* remembered = nullptr;
  for (GreatManType type : DictionaryOrder()) {
    auto* entry = gm::ShowRow<GreatManDictionaryList>(*grid, ++n);
    if (!entry) continue;
    entry->SetData(type);
    const bool lit = highlight != GreatManType{} && type == highlight;
    entry->SetQuestNaviEffect(lit);
    if (lit) remembered = entry;
  }
  gm::HideRowsAfter(*grid, n);
  // The layout has to run before the scroll step below, which reads the lit entry's local
  // position.
  if (auto* g = grid->GetComponent<widgets::UIGrid>()) g->Reposition();
  if (remembered) {
    if (auto* scroll =
            grid->Parent() ? grid->Parent()->GetComponent<widgets::UIScrollView>() : nullptr) {
      // Moves the content by the entry's offset with the sign turned: an entry at y = -300 shifts
      // the content by +300. RestrictWithinBounds then pulls it back if that went past the end of
      // the list.
      scroll->MoveRelative({0, -remembered->GetObject().LocalPosition().y, 0});
      scroll->RestrictWithinBounds(true);
    }
  }
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIGreatmanlibrary);
}

void GreatManDictionaryPopup::OnClickGreatmanManageBtn() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManManage);
}

void GreatManDictionaryPopup::OnClickCloseAllButton() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

// --- Detail --------------------------------------------------------------------------------------

void GreatManDictionaryDetailPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(rightButton.Get(), this, &GreatManDictionaryDetailPopup::OnClickLevelRightBtn);
  gm::BindClick(leftButton.Get(), this, &GreatManDictionaryDetailPopup::OnClickLevelLeftBtn);
  gm::BindClick(conditionButton.Get(), this, &GreatManDictionaryDetailPopup::OnClickConditionBtn);
  gm::BindClick(pageButton.Get(), this, &GreatManDictionaryDetailPopup::OnClickPageBtn);
  gm::BindClick(backButton.Get(), this, &GreatManDictionaryDetailPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManDictionaryDetailPopup::OnCloseAllPopup);
  ui::HelpButton::Ensure(GetObject(), "HelpButton");
}

void GreatManDictionaryDetailPopup::SetData(GreatManType type) {
  greatmanType = type;
  attr = gm::AttributeRow(type);
  // The view opens on the highest grade. The floor of 1 keeps curGrade within the range the arrows
  // use, even if the table gives 0.
  curGrade = std::max(1, GU::GetGreatManMaxGrade(type));
  SetUI();
}

void GreatManDictionaryDetailPopup::SetUI() {
  FillGreatmanDetailHeader(*this, greatmanType);
  // Between clicks isInfoPage holds the page the next click will show, not the visible one.
  // Setting it to false and calling the click handler therefore shows page 1, writes "1/2" and
  // leaves the flag true for the first real click.
  isInfoPage = false;
  OnClickPageBtn();
  const int cap = GU::GetGreatManMaxLevel(greatmanType);
  // The effect cells are made once and kept. A cell that could not be made stays in the list as
  // null, because SetGrade takes the index as the effect column and a gap would shift the later
  // ones.
  if (effList.empty()) {
    for (int c = 0; c < 3; ++c)
      effList.push_back(gm::ShowRow<GreatManManageDetailEffect>(*gridEff, c + 1));
    if (auto* g = gridEff->GetComponent<widgets::UIGrid>()) g->Reposition();
  }
  if (skillList.empty()) {
    std::size_t n = 0;
    for (const auto& row : GreatmanSkillRowsBySlot(greatmanType))
      if (auto* cell = gm::ShowRow<GreatManManageDetailSkill>(*gridSkill, ++n)) {
        // The cell is given the great man's highest level cap here; the level of the grade on view
        // follows through SetLevel in SetGrade.
        cell->SetData(row, cap);
        skillList.push_back(cell);
      }
    if (auto* g = gridSkill->GetComponent<widgets::UIGrid>()) g->Reposition();
  }
  // Must come after both lists are filled, since it writes the level and effects into their cells.
  SetGrade();
  ui::HelpButton::SetHelpButton(
      *this, GU::CheckExistGreatman(greatmanType)
                 ? nDataTables::ContentHelpGroupType::CHGT_Greatman_Possession
                 : nDataTables::ContentHelpGroupType::CHGT_Greatman_NoPossession);
}

// Shows the man as he would be at the level cap of curGrade. Without a grade row the level falls
// back to 1, so the texts and cells still get a usable value.
void GreatManDictionaryDetailPopup::SetGrade() {
  pgGrade->SetStarGrade(curGrade, GU::GetGreatManMaxGrade(greatmanType));
  const auto* grade = gm::GradeRow(curGrade);
  curLevel = grade ? grade->GreatmanMaxLv : 1;
  lbLevel->SetText(gm::Text(50086, curLevel, GU::GetGreatManMaxLevel(greatmanType)));
  const auto* effData = GU::GetGreatman_ClassEffect(greatmanType, curLevel);
  for (std::size_t i = 0; i < effList.size(); ++i)
    if (effList[i])
      effList[i]->SetData_InDictionary(effData, static_cast<GU::GreatManClassColumnType>(i));
  for (auto* cell : skillList) cell->SetLevel(curLevel);
}

void GreatManDictionaryDetailPopup::OnClickLevelRightBtn() {
  const int max = std::max(1, GU::GetGreatManMaxGrade(greatmanType));
  // With a highest grade of 5, a step right from 5 gives 6, which is past the end and becomes 1.
  // The left arrow mirrors this: 1 gives 0, which becomes 5.
  curGrade = curGrade + 1 > max ? 1 : curGrade + 1;
  SetGrade();
}

void GreatManDictionaryDetailPopup::OnClickLevelLeftBtn() {
  const int max = std::max(1, GU::GetGreatManMaxGrade(greatmanType));
  curGrade = curGrade - 1 < 1 ? max : curGrade - 1;
  SetGrade();
}

void GreatManDictionaryDetailPopup::OnClickConditionBtn() {
  auto* ui = gm::Manager();
  if (!ui) return;
  if (auto* p = ui->MakePopup<GreatManGetConditionPopup>(ui::PopupType::GreatManGetCondition))
    p->SetInfo(greatmanType);
}

void GreatManDictionaryDetailPopup::OnClickPageBtn() {
  // Shows the page first and flips the flag last, so the label and the page agree within one call.
  gm::Show(objInfoPage, isInfoPage);
  lbInfoPage->SetText(std::to_string(isInfoPage ? 2 : 1) + "/2");
  isInfoPage = !isInfoPage;
}

void GreatManDictionaryDetailPopup::OnCloseAllPopup() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

}  // namespace content
