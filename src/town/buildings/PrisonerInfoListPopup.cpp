/*
 * Lists the prisoners held in the town, with their countdowns and the bonus their summed levels
 * give, and opens a page for one prisoner and a table of the bonus steps. The list popup copies
 * the incoming records into shared ones, which its rows and the opened page then point at.
 * Whatever changes the list ends in SetBG, which recomputes the counts, the bonus and the rows
 * together. News of updates and releases reaches the popups through a PrisonerObserver that the
 * list and the page each add to their own object.
 */
#include "town/buildings/PrisonerInfoListPopup.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "rules/device/TableCache.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/BuildingTable.h"
#include "town/TownActions.h"
#include "town/TownRandom.h"
#include "town/buildings/ScreenParts.h"
#include "town/buildings/TownScreenRequests.h"
#include "ui/HudSupport.h"
#include "ui/Popups.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::GreatManType;

namespace {

constexpr const char* kSheet = "String_UI_Prison";

using Shared = std::shared_ptr<pc::PrisonerInfo>;

// Copies every record, so the popup does not depend on the caller's vector. The pointers also give
// each prisoner an identity, which OnDeletePrisoner relies on.
std::vector<Shared> Share(const std::vector<pc::PrisonerInfo>& list) {
  std::vector<Shared> out;
  for (const pc::PrisonerInfo& p : list) out.push_back(std::make_shared<pc::PrisonerInfo>(p));
  return out;
}

// The subtraction saturates, so an extreme end tick cannot wrap round into a false remaining time.
std::string Clock(int64_t endTick) {
  return rules::GameUtils::GetTimeTextUseNanoSec(
      base::SaturatingSub(endTick, ui::hud::ServerTick()));
}

// The prison's capacity: its level row raised by the prison effects, truncated.
int Capacity() {
  const auto* prison = rules::GameUtils::FirstBuilding(nDataTables::BuildingType::BT_Prison);
  // A town without a prison shows a capacity of 0, as does a prison whose level has no row in the
  // table.
  if (!prison) return 0;
  for (const auto& row : datatables::BuildingTable()->BuildingAbility_Prison) {
    if (row.Level == prison->Level)
      return rules::GameUtils::CalcPrisonMaxCount(row.MaxPrisoncampCount);
  }
  return 0;
}

// Ties a button to a method through a weak reference, so a click that arrives after the view is
// gone does nothing.
template <class Self>
void Bind(Self* self, widgets::UIButton& button, void (Self::*fn)()) {
  auto weak = self->template WeakAs<Self>();
  widgets::EventDelegate::Set(button.onClick, [weak, fn] {
    if (auto* s = weak.Get()) (s->*fn)();
  });
}

// An update from the server brings new objects, so a prisoner is recognised by owner name and
// great man type instead of by address.
bool SamePrisoner(const pc::PrisonerInfo& a, const pc::PrisonerInfo& b) {
  return a.GreatmanOwnerNickname == b.GreatmanOwnerNickname && a.GreatmanType == b.GreatmanType;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A row

void PrisonerInfoList::Awake() {
  widgets::View::Awake();
  Bind(this, *button, &PrisonerInfoList::OnClickPrisonerList);
}

// The record must not be null, as it is read at once. It is stored first because Update takes the
// countdown from it.
void PrisonerInfoList::SetInfo(Shared info) {
  prisonerInfo = std::move(info);
  portrait->mainTexture =
      rules::GameUtils::GetBigGreatManImage(static_cast<GreatManType>(prisonerInfo->GreatmanType));
  // The owner's name is a player's text, so markup characters in it are escaped and show as typed.
  ownerLabel->SetText(
      widgets::EscapeMarkup(rules::GameUtils::GetGreatmanOwnerNickname(*prisonerInfo)));
  Update();
}

// Works the remaining time out afresh from the end tick on each run, so the countdown does not
// drift. A row that has no record yet is left alone.
void PrisonerInfoList::Update() {
  if (!prisonerInfo) return;
  deportTimeInfoLabel->SetText(
      IsHeldWithoutTerm(*prisonerInfo)
          ? ui::LocalText(kSheet, 20025)
          : ui::LocalFormat(kSheet, 20002, Clock(prisonerInfo->PlunderEndTick)));
}

void PrisonerInfoList::OnClickPrisonerList() {
  auto* page =
      ui::UIManager::instance()->MakePopup<PrisonerManagePopup>(ui::PopupType::PrisonerManage);
  // The page gets the row's own shared record, not a copy.
  if (page) page->SetInfo(prisonerInfo);
}

// ---------------------------------------------------------------------------------------------
// The list

void PrisonerInfoListPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<PrisonerObserver>()) GetObject().AddComponent<PrisonerObserver>();
  Bind(this, *releaseAllButton, &PrisonerInfoListPopup::OnClickAllRealesedPrisonerButton);
  Bind(this, *historyButton, &PrisonerInfoListPopup::OnClickPrisonerHistoryButton);
  Bind(this, *effectDetailButton, &PrisonerInfoListPopup::OnClickEffectDetailPopup);
  widgets::EventDelegate::Set(closeButton->onClick,
                              [] { ui::UIManager::instance()->CloseAllPopup(); });
}

void PrisonerInfoListPopup::SetInfo(const std::vector<pc::PrisonerInfo>& prisoners) {
  prisonerInfoList = Share(prisoners);
  SetBG();
}

void PrisonerInfoListPopup::FillRows() {
  engine::Object& parent = *list;
  // The children are copied out first, since destroying them may change the parent's list during
  // the loop.
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  for (std::size_t i = 0; i < prisonerInfoList.size(); ++i) {
    auto* row = widgets::CreateView<PrisonerInfoList>(GetEngine(), "", &parent, std::to_string(i));
    row->SetInfo(prisonerInfoList[i]);
  }
}

// Recomputes everything shown from prisonerInfoList, so each change to the list has to be followed
// by this call. The count and the level total are set before the parts that use them: the button,
// the bonus and an open confirmation.
void PrisonerInfoListPopup::SetBG() {
  tipLabel->SetText(ui::LocalText(kSheet, RandomInclusive(0, 1) == 0 ? 100001 : 100003));
  // Prisoners held without a term do not count as releasable. If only such prisoners are left, the
  // release button is off although the list is not empty.
  canReleaseCount =
      static_cast<int>(std::count_if(prisonerInfoList.begin(), prisonerInfoList.end(),
                                     [](const Shared& p) { return !IsHeldWithoutTerm(*p); }));
  SetButtonEnabled(*releaseAllButton, canReleaseCount > 0);
  emptyObj->SetActive(prisonerInfoList.empty());
  prisonerCntLabel->SetText(
      ui::LocalFormat(kSheet, 1, static_cast<int>(prisonerInfoList.size()), Capacity()));
  totalPrisonerLevel = 0;
  for (const Shared& p : prisonerInfoList) totalPrisonerLevel += p->TotalGreatmanLevel;

  // Picks the row with the highest starting level that the total reaches, whatever the table's
  // order. With rows starting at 10, 50 and 100, a total of 70 picks 50 and a total of 5 picks
  // none. An empty prison gets no bonus, even from a row that starts at 0.
  const nDataTables::cPrison_Incarcerate_Effect* effect = nullptr;
  if (!prisonerInfoList.empty()) {
    for (const auto& row : datatables::BuildingTable()->Prison_Incarcerate_Effect) {
      if (row.PrisonGreatmanLv <= totalPrisonerLevel &&
          (!effect || row.PrisonGreatmanLv > effect->PrisonGreatmanLv)) {
        effect = &row;
      }
    }
  }
  effectInfoObj->SetActive(effect != nullptr);
  effectTipLabelObj->SetActive(effect == nullptr);
  if (effect) {
    const std::pair<nDataTables::EffectTypeID, float> effects[] = {
        {effect->EffectTypeID1, effect->Effect1Value},
        {effect->EffectTypeID2, effect->Effect2Value},
        {effect->EffectTypeID3, effect->Effect3Value}};
    for (int i = 0; i < 3; ++i) {
      const float v = effects[i].second;
      engine::Object* o = widgets::FindOrCreatePath(*effectInfoObj, "Label" + std::to_string(i));
      auto* label = o->GetComponent<widgets::UILabel>();
      if (!label) label = o->AddComponent<widgets::UILabel>();
      // A positive value is shown with one decimal in its own wording; any other value reads as a
      // plain 0.
      label->SetText(v > 0 ? ui::LocalFormat(kSheet, 8, base::Format("{0:N1}", v))
                           : ui::LocalFormat(kSheet, 7, std::string("0")));
      engine::Object* iconObj =
          widgets::FindOrCreatePath(*effectInfoObj, "Icon" + std::to_string(i));
      auto* icon = iconObj->GetComponent<widgets::UISprite>();
      if (!icon) icon = iconObj->AddComponent<widgets::UISprite>();
      // The first display row for the effect wins. An effect without one leaves the icon as it
      // was.
      for (const auto& d : datatables::BuildingTable()->Prison_Incarcerate_Effect_Display) {
        if (d.EffectTypeID == effects[i].first) {
          icon->SetSpriteName(d.EffectIconName);
          break;
        }
      }
    }
  }
  FillRows();
  // A confirmation that is still open is filled again, so that the number it asks about matches
  // the list.
  if (auto* ok = allReleaseOKPopup_.Get()) FillReleaseAll(*ok);
}

// Drops prisoners whose term has run out. With an end tick of 100 a prisoner is still listed at
// 100 and goes at 101; one held without a term is kept whatever the end tick says.
void PrisonerInfoListPopup::Update() {
  const int64_t now = ui::hud::ServerTick();
  const auto before = prisonerInfoList.size();
  std::erase_if(prisonerInfoList, [now](const Shared& p) {
    return !IsHeldWithoutTerm(*p) && base::SaturatingSub(p->PlunderEndTick, now) < 0;
  });
  // SetBG destroys and remakes every row, so it runs only when someone was removed.
  if (prisonerInfoList.size() != before) SetBG();
}

// The popup is remembered by its base type, hence the cast; any other kind is ignored. The confirm
// action captures nothing, so it works even if this list has closed meanwhile. The list itself
// changes only when OnReleaseAllPrisoner arrives.
void PrisonerInfoListPopup::FillReleaseAll(ui::PopupController& popup) {
  auto* ok = dynamic_cast<ui::OKPopup*>(&popup);
  if (!ok) return;
  ok->SetPopupTitle(
      ui::LocalText("String_UI_OK", 50007), ui::LocalFormat("String_UI_OK", 50008, canReleaseCount),
      ui::LocalText("String_UI_OK", 50009), [] {
        ui::UIManager::instance()->ClosePopup(ui::PopupType::OK);
        SendScreenRequest(ScreenRequests().reqAllReleasedPrisoner, "ReqAllReleasedPrisoner");
      });
}

void PrisonerInfoListPopup::OnClickAllRealesedPrisonerButton() {
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  // Kept weakly, so SetBG can refresh the confirmation while it exists and finds null afterwards.
  allReleaseOKPopup_ = ok->WeakAs<ui::PopupController>();
  FillReleaseAll(*ok);
}

void PrisonerInfoListPopup::OnClickPrisonerHistoryButton() {
  TownActions::Get().Request("OpenUI_PrisonerHistoryList", -1);
}

void PrisonerInfoListPopup::OnClickEffectDetailPopup() {
  auto* detail = ui::UIManager::instance()->MakePopup<PrisonerEffectDetailPopup>(
      ui::PopupType::PrisonerEffectDetail);
  // Passes on the total from the latest SetBG, so the table highlights the step that the list
  // shows.
  if (detail) detail->SetInfo(totalPrisonerLevel);
}

void PrisonerInfoListPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::PrisonerInfoList);
}

// Replaces all the records with new shared copies, so pointers handed out earlier no longer match
// an entry of the list.
void PrisonerInfoListPopup::OnUpdatePrisonerInfoList(
    const std::vector<pc::PrisonerInfo>& prisoners) {
  prisonerInfoList = Share(prisoners);
  SetBG();
}

void PrisonerInfoListPopup::OnDeletePrisoner(const pc::PrisonerInfo* prisoner) {
  // Matches by address, so the prisoner must be one of this list's own shared records; anything
  // else leaves the list unchanged.
  auto it = std::find_if(prisonerInfoList.begin(), prisonerInfoList.end(),
                         [prisoner](const Shared& p) { return p.get() == prisoner; });
  if (it == prisonerInfoList.end()) return;
  prisonerInfoList.erase(it);
  SetBG();
}

void PrisonerInfoListPopup::OnReleaseAllPrisoner() {
  // The message comes first because SetBG recounts. With five prisoners, two of them without a
  // term, it reports 3, and the recount then gives 0.
  TownActions::Get().Notify(ui::LocalFormat(kSheet, 20015, canReleaseCount));
  std::erase_if(prisonerInfoList, [](const Shared& p) { return !IsHeldWithoutTerm(*p); });
  SetBG();
}

// ---------------------------------------------------------------------------------------------
// A prisoner's page

void PrisonerManagePopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<PrisonerObserver>()) GetObject().AddComponent<PrisonerObserver>();
  Bind(this, *releaseButton, &PrisonerManagePopup::OnClickReleaseImprisonmentBySlot);
}

// Also runs again when an update brings a newer record for the same prisoner, so it sets every
// label afresh. The record must not be null.
void PrisonerManagePopup::SetInfo(Shared info) {
  prisonerInfo = std::move(info);
  const auto type = static_cast<GreatManType>(prisonerInfo->GreatmanType);
  portrait->mainTexture = rules::GameUtils::GetBigGreatManImage(type);
  greatmanLabel->SetText(ui::LocalFormat(kSheet, 20006, rules::GameUtils::GetGreatmanName(type)));
  stateLabel->SetText(ui::LocalText(kSheet, IsHeldWithoutTerm(*prisonerInfo) ? 20026 : 20027));
  historyLabel->SetText(ui::LocalFormat(
      kSheet, 20008, rules::GameUtils::GetTimeTextUseNanoSec2(prisonerInfo->PlunderTime, false),
      rules::GameUtils::GetGreatmanOwnerNickname(*prisonerInfo)));
  Update();
}

void PrisonerManagePopup::Update() {
  if (!prisonerInfo) return;
  termLabel->SetText(IsHeldWithoutTerm(*prisonerInfo)
                         ? ui::LocalText(kSheet, 20028)
                         : ui::LocalFormat(kSheet, 20007, Clock(prisonerInfo->PlunderEndTick)));
}

// Only hands the record on for the release; the page stays open until an updated list comes
// without this prisoner.
void PrisonerManagePopup::OnClickReleaseImprisonmentBySlot() {
  if (prisonerInfo) {
    SendScreenRequest(ScreenRequests().openOkPopupForReleasePrisonerBySlot,
                      "OpenOkPopupForReleasePrisonerBySlot", prisonerInfo);
  }
}

void PrisonerManagePopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::PrisonerManage);
}

void PrisonerManagePopup::OnUpdatePrisonerInfoList(const std::vector<pc::PrisonerInfo>& prisoners) {
  // Without a record nothing matches, so the page closes just as it does for a prisoner who has
  // left the list.
  auto it = std::find_if(prisoners.begin(), prisoners.end(), [this](const pc::PrisonerInfo& p) {
    return prisonerInfo && SamePrisoner(p, *prisonerInfo);
  });
  if (it == prisoners.end()) {
    OnClickBackButton();
    return;
  }
  // The found entry belongs to the caller's vector, so the page keeps a copy of its own.
  SetInfo(std::make_shared<pc::PrisonerInfo>(*it));
}

// ---------------------------------------------------------------------------------------------
// The effect table

bool InPrisonEffectRange(int rowLevel, const int* nextLevel, int total) {
  // A step runs from its own level up to one below the next. With steps at 10 and 50, a total of
  // 49 is in the first and 50 in the second. The last step has no upper end, and a total below the
  // first step is in none.
  return rowLevel <= total && (!nextLevel || total <= *nextLevel - 1);
}

void PrisonerEffectDetailPopup::Awake() {
  PopupController::Awake();
  // A grid the template does not arrange itself lists the level rows downwards.
  if (rows.Synthesized()) {
    rows->arrangement = widgets::Arrangement::Vertical;
    rows->cellHeight = 60;
  }
}

// Rebuilds the whole table for the given total. Each step's upper end is read from the following
// row, so the table has to be in ascending order of PrisonGreatmanLv.
void PrisonerEffectDetailPopup::SetInfo(int total) {
  totalLevel = total;
  titleLabel->SetText(ui::LocalText(kSheet, 9));
  levelCountLabel->SetText(ui::LocalFormat(kSheet, 4, total));
  explainLabel->SetText(ui::LocalText(kSheet, 3));
  levelExplainLabel->SetText(ui::LocalText(kSheet, 10));
  engine::Object& parent = rows->GetObject();
  const std::vector<engine::Object*> old = parent.Children();
  for (engine::Object* child : old) GetEngine().Destroy(child);
  const auto building = datatables::BuildingTable();
  const auto& table = building->Prison_Incarcerate_Effect;
  auto label = [](engine::Object& row, const std::string& path) {
    engine::Object* o = widgets::FindOrCreatePath(row, path);
    auto* l = o->GetComponent<widgets::UILabel>();
    return l ? l : o->AddComponent<widgets::UILabel>();
  };
  // The header names the three effects of the first row with their icons.
  if (!table.empty()) {
    // The first row's effects head the columns for the whole table; the rows below give only their
    // values.
    const nDataTables::EffectTypeID ids[] = {table[0].EffectTypeID1, table[0].EffectTypeID2,
                                             table[0].EffectTypeID3};
    for (int i = 0; i < 3; ++i) {
      engine::Object* head = widgets::FindOrCreatePath(GetObject(), "Header" + std::to_string(i));
      engine::Object* iconObj = widgets::FindOrCreatePath(*head, "Icon");
      auto* icon = iconObj->GetComponent<widgets::UISprite>();
      if (!icon) icon = iconObj->AddComponent<widgets::UISprite>();
      for (const auto& d : building->Prison_Incarcerate_Effect_Display) {
        if (d.EffectTypeID != ids[i]) continue;
        icon->SetSpriteName(d.EffectIconName);
        label(*head, "Label")->SetText(ui::LocalText(kSheet, d.EffectStringKey));
        break;
      }
    }
  }
  engine::Object* lit = nullptr;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const auto& r = table[i];
    const int* next = i + 1 < table.size() ? &table[i + 1].PrisonGreatmanLv : nullptr;
    engine::Object* row = GetEngine().CreateObject(std::to_string(i), &parent);
    label(*row, "Range")
        ->SetText(ui::LocalFormat(kSheet, 14, std::to_string(r.PrisonGreatmanLv),
                                  next ? std::to_string(*next - 1) : std::string()));
    const float values[] = {r.Effect1Value, r.Effect2Value, r.Effect3Value};
    for (int v = 0; v < 3; ++v)
      label(*row, "Value" + std::to_string(v))->SetText(ui::LocalFormat(kSheet, 7, values[v]));
    const bool active = InPrisonEffectRange(r.PrisonGreatmanLv, next, total);
    // Set on every row, because the part may have just been made and must be switched off where
    // the step does not apply.
    widgets::FindOrCreatePath(*row, "Highlight")->SetActive(active);
    if (active) lit = row;
  }
  // The new rows get their places here, so this has to come before the highlighted row's position
  // is read.
  rows->Reposition();
  // The highlighted row comes into view.
  if (lit) {
    const engine::Vec3 p = lit->LocalPosition();
    // Shifts the content by the opposite of the row's position, so a row at y -300 moves it by
    // 300. The restriction then pulls it back if that goes past the end of the list.
    scrollView->MoveRelative({-p.x, -p.y, -p.z});
    scrollView->RestrictWithinBounds(true);
  }
}

void PrisonerEffectDetailPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::PrisonerEffectDetail);
}

// ---------------------------------------------------------------------------------------------

void PrisonerObserver::OnUpdatePrisonerInfoList(const std::vector<pc::PrisonerInfo>& list) {
  // The observer sits on either popup's object, so each kind is looked up and the one that is
  // absent is skipped.
  if (auto* p = GetObject().GetComponent<PrisonerInfoListPopup>())
    p->OnUpdatePrisonerInfoList(list);
  if (auto* p = GetObject().GetComponent<PrisonerManagePopup>()) p->OnUpdatePrisonerInfoList(list);
}

void PrisonerObserver::OnDeletePrisoner(const pc::PrisonerInfo& prisoner) {
  // Passes the address of the very record it was given, since the list compares addresses.
  if (auto* p = GetObject().GetComponent<PrisonerInfoListPopup>()) p->OnDeletePrisoner(&prisoner);
}

void PrisonerObserver::OnReleaseAllPrisoner() {
  if (auto* p = GetObject().GetComponent<PrisonerInfoListPopup>()) p->OnReleaseAllPrisoner();
}

}  // namespace town
