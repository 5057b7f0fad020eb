/*
 * Shows the alliances a lord can join, or can pick one from, and fetches more pages as rows near
 * the end are drawn. Both SetInfo forms set the mode and go through Open, which stores the first
 * page, builds the scroll and sets the frame. From then on SetDataCB fills the cells and may call
 * RequestPage; the hub's answer comes back through the observer on the popup's object, and
 * AppendPage adds the rows. Browsing and searching share the scroll but not their data:
 * isSearchMode picks the list, the end flag and the pending flag together.
 */
#include "alliance/AllianceListPopup.h"

#include <algorithm>
#include <any>
#include <utility>

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "protocol/AllianceCommands.h"
#include "protocol/BattleRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/text/TextFormat.h"
#include "tables/enums/ShopEventEnums.h"
#include "text/QorLocalize.h"
#include "ui/RecyclingScroll.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;

namespace {

constexpr int kRowHeight = 110;
// Must match the number of rows in a full server page: a shorter page is read as the last one, and
// the next page number is the list's length divided by this.
constexpr int kPageSize = core::GameConst::OncePagingAllianceInfoCount4Join;

class AllianceListObserver : public core::GameNotification {
 public:
  void OnAllianceListByPower4Join(const std::vector<pc::AllianceInfo4Join>& list) override {
    if (auto* p = Popup()) p->OnAllianceListByPower4Join(list);
  }
  void OnSearchAllianceNameIniByPower4Join(
      const std::string& word, const std::vector<pc::AllianceInfo4Join>& list) override {
    if (auto* p = Popup()) p->OnSearchAllianceNameIniByPower4Join(word, list);
  }
  void OnGetDetailPalaceSummaryInfo() override {
    if (auto* p = Popup()) p->OnGetDetailPalaceSummaryInfo();
  }
  void OnFinishReconnect() override {
    if (auto* p = Popup()) p->OnFinishReconnect();
  }

 private:
  AllianceListPopup* Popup() { return GetObject().GetComponent<AllianceListPopup>(); }
};

class AllianceListRowObserver : public core::GameNotification {
 public:
  void OnModifiedAllianceInfo() override {
    if (auto* row = GetObject().GetComponent<AllianceList>()) row->OnModifiedAllianceInfo();
  }
};

}  // namespace

// ---- The popup ------------------------------------------------------------------------------

void AllianceListPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AllianceListObserver>())
    GetObject().AddComponent<AllianceListObserver>();
  OnClick(createAllianceButton.Get(), this, &AllianceListPopup::OnCreate);
  OnClick(searchButton.Get(), this, &AllianceListPopup::OnSearch);
  OnClick(backButton.Get(), this, &AllianceListPopup::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceListPopup::OnclickCloseButton);
  OnInputChange(inputSearch.Get(), this, &AllianceListPopup::OnChangeInput);
  createLabel->SetText(rules::LocalText("String_UI_Alliance", 29001));
  searchLabel->SetText(rules::LocalText("String_UI_Alliance", 29002));
  inputSearch->SetDefaultText(rules::LocalText("String_UI_Alliance", 29003));
  // The marker says why the list is bare: a search that matched nothing, or no alliance yet.
  text::KeyedLabel(*gEmptyAllianceList, "Label", "String_UI_Alliance", 29018);
}

void AllianceListPopup::Start() {
  PopupController::Start();
  if (allianceListPopupType != AllianceListPopupType::Common) return;
  if (auto* tutorial = core::services::Get<core::services::HubTutorial>())
    tutorial->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIJoinAlliance);
}

// Takes the list alone for the join mode, or list, callback and count for the select mode.
// any_cast needs the exact stored type, so a count put in as int64_t fails the cast and the popup
// opens in the join mode.
void AllianceListPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  const auto* list = std::any_cast<AllianceInfos>(&args[0]);
  if (!list) return;
  if (args.size() >= 3) {
    const auto* cb = std::any_cast<routine::HubAllianceLookup::SelectAllianceCB>(&args[1]);
    const auto* count = std::any_cast<int32_t>(&args[2]);
    if (cb && count) {
      SetInfo(*list, *cb, *count);
      return;
    }
  }
  SetInfo(*list);
}

void AllianceListPopup::SetInfo(AllianceInfos _LiAllianceInfo) {
  allianceListPopupType = AllianceListPopupType::Common;
  Open(std::move(_LiAllianceInfo));
  // The benefit popup comes up once for a lord without an alliance. The flag is set even if that
  // popup was already open, and SetshownBenefitPopup(false) lets it come up again.
  if (!rules::GameUtils::CheckJoinAlliance() && !shownBenefitPopup) {
    auto* ui = ui::UIManager::instance();
    if (ui && !ui->IsOpenPopup(ui::PopupType::AllianceBenefit))
      ui->MakePopup(ui::PopupType::AllianceBenefit);
    shownBenefitPopup = true;
  }
}

void AllianceListPopup::SetInfo(AllianceInfos _AllianceInfo4JoinList, SelectAllianceCB _CB,
                                int32_t _RemainLiberationCount) {
  allianceListPopupType = AllianceListPopupType::SelectAlliance;
  selectAllianceCB = std::move(_CB);
  remainLiverationCount = _RemainLiberationCount;
  Open(std::move(_AllianceInfo4JoinList));
}

void AllianceListPopup::Open(AllianceInfos list) {
  // Judged on the server's page alone: before the list is moved away, and before
  // PutRecommendedFirst adds rows that could make a short last page look full.
  endOfAllList = static_cast<int>(list.size()) < kPageSize;
  allAllianceInfoDataList = std::move(list);
  searchAllianceDataList.clear();
  isSearchMode = false;
  PutRecommendedFirst();
  SetScrollView();
  SetFrame();
  opened_ = true;
}

// Puts the recommended alliances at the top in their own order, replacing a row with the same
// UUID. With the list A, B, C and the recommendations C, X: C is erased and put in at 0, giving C,
// A, B; X is not found and goes in at 1, giving C, X, A, B.
void AllianceListPopup::PutRecommendedFirst() {
  if (rules::GameUtils::CheckJoinAlliance()) return;
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->RecommendAllianceInfoList || !town->RecommendAllianceInfoList->AllianceList)
    return;
  const auto& recommended = *town->RecommendAllianceInfoList->AllianceList;
  auto& list = allAllianceInfoDataList;
  for (std::size_t i = 0; i < recommended.size(); ++i) {
    const std::string uuid = recommended[i].UUID.value_or("");
    auto same = std::find_if(list.begin(), list.end(), [&uuid](const pc::AllianceInfo4Join& a) {
      return a.UUID.value_or("") == uuid;
    });
    if (same != list.end()) list.erase(same);
    const auto at = std::min(i, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at),
                rules::GameUtils::RecommendAllianceInfo4RankingToAllianceInfo4Join(recommended[i]));
  }
}

void AllianceListPopup::SetScrollView() {
  if (!recyclingScroll) recyclingScroll = SetUpRowScroll(*scrollObj, kRowHeight, &scroll);
  auto weak = WeakAs<AllianceListPopup>();
  recyclingScroll->SetScroll(static_cast<int>(CurrentList().size()),
                             [weak](engine::Object* cell, int index) {
                               auto* s = weak.Get();
                               return s && s->SetDataCB(cell, index);
                             });
}

void AllianceListPopup::SetFrame() {
  gEmptyAllianceList->SetActive(CurrentList().empty());
  if (allianceListPopupType == AllianceListPopupType::Common) {
    topInfo->SetActive(false);
    const bool joined = rules::GameUtils::CheckJoinAlliance();
    createAllianceButton->GetObject().SetActive(!joined);
    bottomNoticeLabel->SetText(rules::LocalText("String_UI_Alliance", joined ? 20002 : 20003));
  } else {
    createAllianceButton->GetObject().SetActive(false);
    topInfo->SetActive(true);
    topInfoLabel->SetText(rules::LocalText("String_UI_Palace", 150, remainLiverationCount));
    bottomNoticeLabel->SetText(rules::LocalText("String_UI_Palace", 149));
  }
}

void AllianceListPopup::RequestPage() {
  auto* hub = routine::Hub<routine::HubAllianceLookup>();
  if (!hub) return;
  // Pages count from 0, and the division drops the extra recommended rows: were a page 20 rows, 20
  // from the server and 2 recommended give 22 / 20 = 1, the second page. This holds while the
  // extras are fewer than a page.
  const auto page = static_cast<int32_t>(CurrentList().size() / kPageSize);
  if (isSearchMode) {
    searchPending_ = true;
    hub->ReqSearchAllianceNameIniByPower4Join(page, sSearchText);
  } else {
    allPending_ = true;
    hub->ReqAllianceListByPower4Join(page);
  }
}

bool AllianceListPopup::SetDataCB(engine::Object* cell, int index) {
  const auto& list = CurrentList();
  const auto count = static_cast<int>(list.size());
  const bool ended = isSearchMode ? endOfSearchList : endOfAllList;
  // Asks ahead when one of the last two rows is drawn: with 20 rows, 18 and 19 are above 17. The
  // test stands before the range check because a new search starts with no rows; index 0 then
  // passes 0 > -3 and asks for page 0, though the cell itself is refused.
  if (index > count - 3 && !RequestPending() && !ended) RequestPage();
  if (index < 0 || index >= count || !cell) return false;
  auto* row = cell->GetComponent<AllianceList>();
  if (!row) row = cell->AddComponent<AllianceList>();
  // An empty callback is passed in the join mode because the popup may still hold one from an
  // earlier select mode, and a row takes any callback as the sign to select.
  row->SetInfo(list[static_cast<std::size_t>(index)],
               allianceListPopupType == AllianceListPopupType::SelectAlliance ? selectAllianceCB
                                                                              : SelectAllianceCB{});
  return true;
}

// The page's request stays pending until every row is in: a cell drawn meanwhile would otherwise
// ask again for the page that is arriving.
void AllianceListPopup::AppendPage(AllianceInfos& target, const AllianceInfos& page) {
  const bool wasEmpty = target.empty();
  // Compares addresses, not contents: a page for the list that is not shown now is stored without
  // adding rows to the scroll.
  const bool shown = &target == &CurrentList();
  for (const auto& a : page) {
    target.push_back(a);
    if (shown && recyclingScroll) recyclingScroll->AddItem(static_cast<int>(target.size()) - 1);
  }
  if (shown && wasEmpty && scroll) scroll->ResetPosition();
  SetFrame();
}

void AllianceListPopup::OnAllianceListByPower4Join(const AllianceInfos& list) {
  // An empty page ends the list too. When the total is an exact multiple of the page size, the
  // last full page leaves the flag off and one more request brings the empty page that sets it.
  if (static_cast<int>(list.size()) < kPageSize) endOfAllList = true;
  AppendPage(allAllianceInfoDataList, list);
  allPending_ = false;
}

void AllianceListPopup::OnSearchAllianceNameIniByPower4Join(const std::string& word,
                                                            const AllianceInfos& list) {
  // A late page of an earlier search has no place in this one, and the new word's own request
  // is still to be answered.
  if (word != sSearchText) return;
  if (static_cast<int>(list.size()) < kPageSize) endOfSearchList = true;
  AppendPage(searchAllianceDataList, list);
  searchPending_ = false;
}

void AllianceListPopup::OnGetDetailPalaceSummaryInfo() {
  const auto& palace = core::GameData::PalaceInfo;
  if (palace && palace->shortPalaceSummaryInfo)
    remainLiverationCount = palace->shortPalaceSummaryInfo->GreatmanAmnestyCount;
  SetFrame();
}

// The lists stay as they are. Since RequestPage derives the page from the length, the next cell
// drawn near the end asks for the lost page again.
void AllianceListPopup::OnFinishReconnect() {
  // Whatever was asked before the link dropped will not be answered.
  allPending_ = searchPending_ = false;
}

void AllianceListPopup::SetshownBenefitPopup(bool value) {
  shownBenefitPopup = value;
  auto* ui = ui::UIManager::instance();
  if (value && ui && ui->IsOpenPopup(ui::PopupType::AllianceBenefit))
    ui->ClosePopup(ui::PopupType::AllianceBenefit);
}

void AllianceListPopup::OnChangeInput() {
  rules::GameUtils::SetUIInputLimitText(*inputSearch, core::GameConst::MaxAllianceFullNameByteLen);
}

void AllianceListPopup::SetSearchMode(bool on) {
  isSearchMode = on;
  // Cleared before the redraw below: a flag left from the last search would keep SetDataCB from
  // asking for the first page. The browse flag is left alone, as its rows are kept.
  if (on) endOfSearchList = false;
  if (recyclingScroll) recyclingScroll->ResetAllItems(static_cast<int>(CurrentList().size()), true);
  SetFrame();
}

void AllianceListPopup::OnSearch() {
  const std::string input = inputSearch->Value();
  if (input.empty() && isSearchMode) {
    // Forgetting the word makes a late answer to the abandoned search fail the word test, and lets
    // the same word be searched again.
    sSearchText.clear();
    SetSearchMode(false);
    return;
  }
  if (rules::GameUtils::CheckStringAllianceSearchName(sSearchText, input) && input != sSearchText) {
    sSearchText = input;
    searchAllianceDataList.clear();
    // A request for the old word may still be open, and its answer will be dropped without
    // clearing the flag; left set, it would block the new word's first page. The word, list and
    // flag are all reset before SetSearchMode, whose redraw may ask for that page.
    searchPending_ = false;
    SetSearchMode(true);
  }
}

void AllianceListPopup::OnCreate() {
  if (rules::GameUtils::CheckJoinAlliance()) {
    OkPopup("", rules::LocalText("String_UI_Alliance", 20014), OkText());
    return;
  }
  const auto& town = core::GameData::MyTownInfo;
  // A missing town record counts as level 0, so any minimum above 0 turns the lord away.
  const int castle = town ? town->GetCastleLevel() : 0;
  if (castle >= core::GameConst::MakeAllianceLimitCastleLevel_Min) {
    if (auto* ui = ui::UIManager::instance()) ui->MakePopup(ui::PopupType::AllianceCreate);
    return;
  }
  OkPopup("",
          rules::LocalText("String_UI_Alliance", 20015,
                           core::GameConst::MakeAllianceLimitCastleLevel_Min),
          OkText());
}

void AllianceListPopup::OnclickCloseButton() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceListPopup::OnClickBackButton() {
  if (isSearchMode) {
    // The first press only leaves the search: OnSearch reads the field, so it is emptied first.
    // The next press closes the popup.
    inputSearch->Set("", false);
    OnSearch();
    return;
  }
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceList);
}

// ---- A row ----------------------------------------------------------------------------------

void AllianceList::Awake() {
  View::Awake();
  if (!GetObject().GetComponent<AllianceListRowObserver>())
    GetObject().AddComponent<AllianceListRowObserver>();
  OnClick(rowButton.Get(), this, &AllianceList::OnAllianceInfoPopup);
}

void AllianceList::SetInfo(const pc::AllianceInfo4Join& _AllianceInfo,
                           AllianceListPopup::SelectAllianceCB _CB) {
  allianceInfo = _AllianceInfo;
  selectAllianceCB = std::move(_CB);
  // The callback decides the row's look. The parts are set both ways each time because a recycled
  // cell may last have served the other mode.
  const bool select = static_cast<bool>(selectAllianceCB);
  admissionType->SetActive(!select);
  language->SetActive(!select);
  member->SetActive(!select);
  Draw();
}

void AllianceList::Draw() {
  // Names and nicknames are other players' texts: escaped before any mark-up.
  lbAllianceName->SetText(rules::GameUtils::GetAllianceInitialWithText(
      widgets::EscapeMarkup(allianceInfo.Initial.value_or("")),
      widgets::EscapeMarkup(allianceInfo.Name.value_or(""))));
  lbLanguage->SetText(rules::GameUtils::GetLanguageString(allianceInfo.Language));
  lbLeaderNickName->SetText(
      rules::LocalText("String_UI_Alliance", 20005,
                       widgets::EscapeMarkup(allianceInfo.LeaderNickname.value_or(""))));
  lbMemberCount->SetText(
      base::Format("{0} / {1}", allianceInfo.MemberCount, allianceInfo.MaxMemberCount));
  lbPower->SetText(base::Format("{0:##,0}", allianceInfo.Power));
  lbAdmissionType->SetText(
      rules::LocalText("String_UI_Alliance", allianceInfo.AdmissionType == 0 ? 20006 : 20007));
  DrawSymbol(*symbolPos, allianceInfo.Symbol);
}

void AllianceList::OnAllianceInfoPopup() {
  if (selectAllianceCB) {
    selectAllianceCB(allianceInfo.UUID.value_or(""), allianceInfo.Name.value_or(""));
    return;
  }
  if (auto* hub = routine::Hub<routine::HubAllianceLookup>())
    hub->OpenAllianceInfoPopupByUUID(allianceInfo.UUID.value_or(""));
}

// Each row's observer calls this, but only a row showing the lord's own alliance takes the new
// record. It calls Draw rather than SetInfo, so the row keeps its callback and its mode.
void AllianceList::OnModifiedAllianceInfo() {
  const auto* own = rules::MyAllianceRecord();
  if (!rules::GameUtils::CheckJoinAlliance() || !own ||
      own->UUID.value_or("") != allianceInfo.UUID.value_or(""))
    return;
  allianceInfo = *own;
  Draw();
}

void RegisterAllianceListPopup() {
  ui::UIManager::RegisterPopupController<AllianceListPopup>(ui::PopupType::AllianceList);
}

}  // namespace alliance
