/*
 * Shows the prison history as a recycled scroll list that loads further pages while the player
 * scrolls. SetInfo stores the first page and ShowRows sets up the scroll, which calls SetData for
 * each row coming into view. Near the end of a page SetData sends a request, and the reply comes
 * back through the observer to OnAddPrisonerHistory, which appends it and refreshes the rows. The
 * flags requestNewList and endOfList keep this loop to one request at a time and stop it after a
 * short page.
 */
#include "town/buildings/PrisonerHistoryListPopup.h"

#include "ui/RecyclingScroll.h"

#include <string>

#include "core/GameConst.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/SpiritsAndNation.h"
#include "town/TownActions.h"
#include "town/buildings/TownScreenRequests.h"
#include "ui/UIText.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::GreatManType;

namespace {

constexpr const char* kSheet = "String_UI_Prison";
constexpr int kPage = core::GameConst::OncePagingPlunderGreatmanHistoryCount;
constexpr int kRowHeight = 100;

}  // namespace

// The history type picks the sentence and which fields of the entry are read. An unknown type
// gives an empty text, so its row still appears with a time and a portrait.
std::string PrisonHistoryText(const pc::TownPrisonResult& e) {
  const std::string owner = rules::GameUtils::GetGreatmanOwnerNickname(e);
  const std::string name =
      rules::GameUtils::GetGreatmanName(static_cast<GreatManType>(e.GreatmanType));
  switch (e.HistoryType) {
    case 1:
      return ui::LocalFormat(kSheet, 20020, owner, name);
    case 2:
      return ui::LocalFormat(kSheet, 20021, rules::GameUtils::GetTimeTextUseSec(e.PlunderdDur),
                             owner, name);
    case 3: {
      const std::string text = ui::LocalFormat(kSheet, 20022, owner, name);
      // The finished sentence becomes the argument of a second one that adds the lost level.
      return e.IsLevelDown ? ui::LocalFormat(kSheet, 20023, text) : text;
    }
    case 4:
      return ui::LocalFormat(kSheet, 20024, std::to_string(e.ReleasedCnt));
    case 5:
      return ui::LocalText(kSheet, 0);
    default:
      return {};
  }
}

void PrisonerHistoryListPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<PrisonerHistoryObserver>()) {
    GetObject().AddComponent<PrisonerHistoryObserver>();
  }
  auto weak = WeakAs<PrisonerHistoryListPopup>();
  widgets::EventDelegate::Set(listButton->onClick, [weak] {
    if (auto* self = weak.Get()) self->OnClickPrisonerListButton();
  });
  widgets::EventDelegate::Set(closeButton->onClick,
                              [] { ui::UIManager::instance()->CloseAllPopup(); });
}

void PrisonerHistoryListPopup::SetInfo(const std::vector<pc::TownPrisonResult>& entries) {
  townPrisonerResultList = entries;
  // A page with fewer entries than a full one is the last. This is settled before ShowRows,
  // because filling the rows can already ask for the next page.
  if (entries.size() < static_cast<std::size_t>(kPage)) endOfList = true;
  emptyObj->SetActive(entries.empty());
  infoLabel->SetText(ui::LocalFormat(kSheet, 100002, core::GameConst::PlunderGreatmanHistoryCount));
  ShowRows();
}

void PrisonerHistoryListPopup::ShowRows() {
  const int n = static_cast<int>(townPrisonerResultList.size());
  // A row is filled only as it scrolls into view, so a page is asked for when its last rows show.
  if (rows_) return rows_->ResetAllItems(n, false);
  rows_ = ui::SetUpRowScrollOnGrid(*list, kRowHeight);
  // The list's own clip panel draws at the popup's depth, over its back.
  if (auto* mine = GetObject().GetComponent<widgets::UIPanel>())
    if (auto* clip = list->GetComponent<widgets::UIPanel>()) clip->depth = mine->depth;
  // The scroll keeps this callback, so it holds the popup weakly and reports an unfilled cell once
  // the popup is gone.
  auto weak = WeakAs<PrisonerHistoryListPopup>();
  rows_->SetScroll(n, [weak](engine::Object* cell, int index) {
    auto* self = weak.Get();
    return self && cell && self->SetData(*cell, index);
  });
}

bool PrisonerHistoryListPopup::SetData(engine::Object& row, int index) {
  // True for the last two rows of a page: with 20 a page, indexes 18, 19, 38, 39 and so on. The
  // flag goes up before the request is sent, so the neighbouring row does not send the same one
  // again.
  if (index % kPage >= kPage - 2 && !endOfList && !requestNewList) {
    requestNewList = true;
    // Pages count from 0 and the loaded ones are full here, so 20 entries ask for page 1 and 40
    // for page 2.
    const int page = static_cast<int>(townPrisonerResultList.size()) / kPage;
    auto weak = WeakAs<PrisonerHistoryListPopup>();
    // A page that fails is asked for again by the next row that needs it.
    SendScreenRequest(ScreenRequests().reqGetPrisonHistory, "ReqGetPrisonHistory", page,
                      std::function<void()>([weak] {
                        if (auto* self = weak.Get()) self->requestNewList = false;
                      }));
  }
  if (index < 0 || static_cast<std::size_t>(index) >= townPrisonerResultList.size()) return false;
  const pc::TownPrisonResult& e = townPrisonerResultList[static_cast<std::size_t>(index)];
  // Cells are recycled, so parts are looked up first and made only once per cell.
  auto label = [&row](const char* path) {
    engine::Object* o = widgets::FindOrCreatePath(row, path);
    auto* l = o->GetComponent<widgets::UILabel>();
    return l ? l : o->AddComponent<widgets::UILabel>();
  };
  label("Time")->SetText(rules::GameUtils::GetTimeTextUseNanoSec2(e.HistoryTime, false));
  label("Text")->SetText(PrisonHistoryText(e));
  engine::Object* p = widgets::FindOrCreatePath(row, "Portrait");
  auto* tex = p->GetComponent<widgets::UITexture>();
  if (!tex) tex = p->AddComponent<widgets::UITexture>();
  // A release of all has no great man of its own: the secretary tells it.
  tex->mainTexture = rules::GameUtils::GetSmallGreatManImage(
      e.HistoryType == 4 ? GreatManType::GMT_Secretary : static_cast<GreatManType>(e.GreatmanType));
  return true;
}

void PrisonerHistoryListPopup::OnAddPrisonerHistory(
    const std::vector<pc::TownPrisonResult>& entries) {
  // Both flags are settled before ShowRows, whose refilled rows may need to ask for the next page
  // at once. When the history ends exactly on a full page, an empty reply ends the loading.
  requestNewList = false;
  if (entries.size() < static_cast<std::size_t>(kPage)) endOfList = true;
  townPrisonerResultList.insert(townPrisonerResultList.end(), entries.begin(), entries.end());
  ShowRows();
}

void PrisonerHistoryListPopup::OnClickPrisonerListButton() {
  TownActions::Get().Request("OpenUI_PrisonerInfoList", -1);
}

void PrisonerHistoryListPopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::PrisonerHistoryList);
}

void PrisonerHistoryObserver::OnAddPrisonerHistory(
    const std::vector<pc::TownPrisonResult>& entries) {
  if (auto* p = GetObject().GetComponent<PrisonerHistoryListPopup>())
    p->OnAddPrisonerHistory(entries);
}

}  // namespace town
