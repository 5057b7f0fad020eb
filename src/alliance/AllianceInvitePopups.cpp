/*
 * Runs the popup for inviting lords without an alliance, its rows, and two popups that lead the
 * player towards joining one. The invite popup keeps one visible list that serves both browsing
 * and searching: SetDataCB asks for the next page as the scroll nears the end, and replies return
 * through an observer to be sorted and appended. A row confirms the invitation, looks up the
 * lord's present alliance, and then has the popup drop the entry by climbing its parent objects.
 * The recommendation popup applies to an alliance directly, while the benefit popup opens the
 * alliance list and closes itself.
 */
#include "alliance/AllianceInvitePopups.h"

#include <algorithm>
#include <utility>

#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMemberActionBtn.h"
#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "engine/Log.h"
#include "protocol/AllianceCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubSend.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "routine/lord/HubLord.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "rules/device/TableCache.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/WalletUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextCheck.h"
#include "rules/text/TextFormat.h"
#include "tables/enums/ItemEnums.h"
#include "ui/RecyclingScroll.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AlliancePrivilegeFunction;

namespace {

constexpr int kInviteRowHeight = 110;
// A reply with fewer lords than this is taken as the last page, and the search page number is
// worked out from it, so it has to match the size of the pages the replies carry.
constexpr int kLordPageSize = core::GameConst::OncePagingLordInfoCount4AllianceInvite;

class AllianceInviteObserver : public core::GameNotification {
 public:
  void OnUpdateNoAllianceLordList(const pc::RspNoAllianceLordList_data& res) override {
    if (auto* p = Popup()) p->OnUpdateNoAllianceLordList(res);
  }
  void OnUpdateSearchNoAllianceLordList(const std::any& request, const std::any& result) override {
    if (auto* p = Popup()) p->OnUpdateSearchNoAllianceLordList(request, result);
  }

 private:
  AllianceInvitePopup* Popup() { return GetObject().GetComponent<AllianceInvitePopup>(); }
};

// Looks for the player's own level among the grades that hold the invite privilege. Without an
// alliance record or a profile the answer is no.
bool MayInvite() {
  const auto& mine = core::GameData::MyAllianceInfo;
  const auto* profile = mine ? mine->GetMyProfile() : nullptr;
  if (!profile) return false;
  const auto grades =
      rules::GameUtils::GetListGradePrivilege(AlliancePrivilegeFunction::ALPF_SendAllianceInvite);
  return std::find(grades.begin(), grades.end(), static_cast<int>(profile->PGLevel)) !=
         grades.end();
}

}  // namespace

// ---- Invite popup -----------------------------------------------------------------------------

void AllianceInvitePopup::SortForBrowse(Lords& lords) {
  // Puts online lords first, then higher castle level, higher power and finally nickname. An
  // online lord of level 5 therefore stands above an offline one of level 20. Entries equal in
  // everything keep the order they came in.
  std::stable_sort(lords.begin(), lords.end(),
                   [](const pc::NoAllianceLordInfo& a, const pc::NoAllianceLordInfo& b) {
                     // Reached only when the flags differ, so returning a's flag puts the online
                     // lord first and keeps the comparison strict, as std::stable_sort requires.
                     if (a.Online != b.Online) return a.Online;
                     if (a.TownLevel != b.TownLevel) return a.TownLevel > b.TownLevel;
                     if (a.Power != b.Power) return a.Power > b.Power;
                     return rules::GameUtils::CompareNicknames(a.Nickname.value_or(""),
                                                               b.Nickname.value_or("")) < 0;
                   });
}

void AllianceInvitePopup::SortForSearch(Lords& lords) {
  std::stable_sort(lords.begin(), lords.end(),
                   [](const pc::NoAllianceLordInfo& a, const pc::NoAllianceLordInfo& b) {
                     if (a.Online != b.Online) return a.Online;
                     // IDs compare as text, not as numbers: "10" comes before "9". An absent ID
                     // counts as empty and leads its group.
                     return a.LordID.value_or("") < b.LordID.value_or("");
                   });
}

void AllianceInvitePopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AllianceInviteObserver>())
    GetObject().AddComponent<AllianceInviteObserver>();
  OnClick(searchButton.Get(), this, &AllianceInvitePopup::OnClickSearchButton);
  OnClick(noticeButton.Get(), this, &AllianceInvitePopup::OnClickAllianceInviteNoticeButton);
  OnClick(backButton.Get(), this, &AllianceInvitePopup::OnClickBackButton);
  OnClick(closeButton.Get(), this, &AllianceInvitePopup::OnClickCloseButton);
  OnInputChange(inputSearch.Get(), this, &AllianceInvitePopup::OnChangeInput);
  searchLabel->SetText(rules::LocalText("String_UI_Alliance", 29002));
}

void AllianceInvitePopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  // The recommended lords come first and the others second. Both have the same type, so swapped
  // arguments would pass the casts unnoticed.
  const auto* recommended = std::any_cast<Lords>(&args[0]);
  const auto* others = std::any_cast<Lords>(&args[1]);
  if (recommended && others) SetInfo(*recommended, *others);
}

// Keeps a recommended lord, already listed at the top, from appearing again in a browsed page.
// Lords are matched by LordID alone, and those that remain keep their order.
AllianceInvitePopup::Lords AllianceInvitePopup::WithoutRecommended(const Lords& lords) const {
  Lords out;
  for (const auto& l : lords) {
    const bool recommended =
        std::any_of(cachingRecommendList.begin(), cachingRecommendList.end(),
                    [&l](const pc::NoAllianceLordInfo& r) { return r.LordID == l.LordID; });
    if (!recommended) out.push_back(l);
  }
  return out;
}

void AllianceInvitePopup::SetInfo(const Lords& _recommendList, const Lords& _noAllianceInfoList) {
  // The lords handed in count as page 0, so the first request from SetDataCB, which increments
  // before sending, asks for page 1.
  requestPage = 0;
  cachingRecommendList = _recommendList;
  recommandUserCnt = static_cast<int>(_recommendList.size());
  currentLordInfoList = _recommendList;
  // Measured before the recommended lords are taken out. With a page size of 20, a full page
  // holding 3 of them would shrink to 17 and wrongly look like the last.
  endOfBrowse_ = static_cast<int>(_noAllianceInfoList.size()) < kLordPageSize;
  Lords rest = WithoutRecommended(_noAllianceInfoList);
  // Only the others are sorted; the recommended lords stay on top in the order they were given.
  SortForBrowse(rest);
  currentLordInfoList.insert(currentLordInfoList.end(), rest.begin(), rest.end());
  const auto* item = rules::GameUtils::GetItem_List(nDataTables::ItemType::IT_AllianceAdvertise);
  // A missing table entry gives a cost of 0, which is also what the label then shows.
  advertiseGoldCoinCost = item ? item->GoldCoinCost : 0;
  // The scroll is built once and kept; later calls only give it a new count and callback.
  if (!recyclingScroll) recyclingScroll = SetUpRowScroll(*scrollObj, kInviteRowHeight, nullptr);
  auto weak = WeakAs<AllianceInvitePopup>();
  recyclingScroll->SetScroll(static_cast<int>(currentLordInfoList.size()),
                             [weak](engine::Object* cell, int index) {
                               auto* s = weak.Get();
                               // With the popup gone the callback reports false, as it does for an
                               // index outside the list.
                               return s && s->SetDataCB(cell, index);
                             });
  SetFrame();
}

void AllianceInvitePopup::SetFrame() {
  // Depends on the current list, so this method has to follow every change to it, or the empty
  // notice would go stale.
  EmptyLabelObj->SetActive(currentLordInfoList.empty());
  goldCoinCostLabel->SetText(std::to_string(advertiseGoldCoinCost));
}

// A page that never gets its reply keeps its list waiting: no further page is asked for.
bool AllianceInvitePopup::Pending() const { return isSearchMode ? searchPending_ : browsePending_; }

// Does two jobs: it asks for the next page when the index is near the end, then fills the cell.
// The request comes before the bounds check, so a call with no cell and an empty list can still
// fetch the first page.
bool AllianceInvitePopup::SetDataCB(engine::Object* cell, int index) {
  const auto count = static_cast<int>(currentLordInfoList.size());
  auto* hub = routine::Hub<routine::HubAllianceLookup>();
  // With 20 entries the request starts at index 18, as 18 > 17, so either of the last two rows
  // triggers it. The pending test keeps neighbouring cells from asking for the same page twice.
  if (index > count - 3 && !EndOfList() && !Pending() && hub) {
    if (isSearchMode) {
      searchPending_ = true;
      // The page number follows from the length: an empty list asks for page 0, and one full page
      // asks for page 1.
      hub->ReqSearchNoAllianceLordList(count / kLordPageSize, searchText);
    } else {
      // Browsing needs its own counter, because its list holds the recommended lords and lacks the
      // filtered ones, so its length says nothing about the page reached.
      ++requestPage;
      browsePending_ = true;
      hub->ReqNoAllianceLordList(requestPage);
    }
  }
  if (index < 0 || index >= count || !cell) return false;
  // Cells are reused while scrolling, so a row component already on the cell is filled again
  // instead of a second one being added.
  auto* row = cell->GetComponent<AllianceInviteList>();
  if (!row) row = cell->AddComponent<AllianceInviteList>();
  row->SetInfo(currentLordInfoList[static_cast<std::size_t>(index)]);
  return true;
}

void AllianceInvitePopup::Append(const Lords& lords) {
  for (const auto& l : lords) {
    // Each entry is in the list before the scroll hears of its index, so a cell drawn for it at
    // once finds its data.
    currentLordInfoList.push_back(l);
    if (recyclingScroll) recyclingScroll->AddItem(static_cast<int>(currentLordInfoList.size()) - 1);
  }
  SetFrame();
}

void AllianceInvitePopup::OnUpdateNoAllianceLordList(const pc::RspNoAllianceLordList_data& res) {
  // While a search is showing, browse results must not be mixed into the visible list.
  if (isSearchMode) return;
  const Lords page = res.LordList.value_or(Lords{});
  // Judged on the raw page, before recommended lords are filtered out, and ahead of the pending
  // test, so a short page marks the end even when its lords are not appended here.
  if (static_cast<int>(page.size()) < kLordPageSize) endOfBrowse_ = true;
  // The first page reaches the hook before the popup holds it; SetInfo takes that one.
  if (!browsePending_) return;
  browsePending_ = false;
  Lords rest = WithoutRecommended(page);
  // Sorts the new page by itself. Rows already listed keep their places, so the order holds within
  // a page and not across the whole list.
  SortForBrowse(rest);
  Append(rest);
}

void AllianceInvitePopup::OnUpdateSearchNoAllianceLordList(const std::any& request,
                                                           const std::any& result) {
  if (!isSearchMode) return;
  const auto* req = std::any_cast<pc::ReqSearchNoAllianceLordList_data>(&request);
  const auto* rsp = std::any_cast<std::shared_ptr<pc::RspSearchNoAllianceLordList_data>>(&result);
  // The result is a shared pointer inside an std::any, so the cast and the pointer it yields are
  // both tested.
  if (!req || !rsp || !*rsp) return;
  // A late page of an earlier search has no place in this one.
  if (req->SearchWord.value_or("") != searchText) return;
  // Cleared only after the word has matched. Doing it earlier would let a late reply to an old
  // search reopen paging while the current request is still under way.
  searchPending_ = false;
  Lords page = (*rsp)->LordList.value_or(Lords{});
  SortForSearch(page);
  if (static_cast<int>(page.size()) < kLordPageSize) endOfSearch_ = true;
  // Page 0 replaces the list and resets the scroll; later pages are added below what is already
  // there.
  if (req->Page != 0) {
    Append(page);
    return;
  }
  currentLordInfoList = std::move(page);
  if (recyclingScroll)
    recyclingScroll->ResetAllItems(static_cast<int>(currentLordInfoList.size()), true);
  SetFrame();
}

void AllianceInvitePopup::OnFinishedTween(const pc::NoAllianceLordInfo& lord) {
  auto it =
      std::find_if(currentLordInfoList.begin(), currentLordInfoList.end(),
                   [&lord](const pc::NoAllianceLordInfo& l) { return l.LordID == lord.LordID; });
  // The lord may no longer be in the visible list, for example after a switch between browsing and
  // searching; then there is nothing to remove.
  if (it == currentLordInfoList.end()) return;
  // The index is taken before the erase, which invalidates the iterator. The scroll is told
  // afterwards, when the list already has its new length.
  const auto index = static_cast<int>(it - currentLordInfoList.begin());
  currentLordInfoList.erase(it);
  if (recyclingScroll) recyclingScroll->RemoveItem(index);
  SetFrame();
}

void AllianceInvitePopup::OnChangeInput() {
  rules::GameUtils::SetUIInputLimitText(*inputSearch, core::GameConst::MaxUserNickNameByteLen);
}

// Shows the refusal itself, so a caller only has to return when it gets false.
bool AllianceInvitePopup::SendAllowed() const {
  if (MayInvite()) return true;
  Toast(rules::LocalText("String_UI_Alliance", 20053));
  return false;
}

void AllianceInvitePopup::OnClickSearchButton() {
  const std::string input = inputSearch->Value();
  // Searching with an empty field leaves search mode and needs no request. Outside search mode an
  // empty field goes on to the nickname check below.
  if (isSearchMode && input.empty()) {
    isSearchMode = false;
    searchText.clear();
    // Brings back every page browsed before the search. requestPage is not touched by searching,
    // so paging goes on from where it stopped.
    currentLordInfoList = cachingLordInfoList;
    if (recyclingScroll)
      recyclingScroll->ResetAllItems(static_cast<int>(currentLordInfoList.size()), true);
    SetFrame();
    return;
  }
  if (!rules::GameUtils::CheckStringSearchLordNickname(input)) return;
  if (!SendAllowed()) return;
  // Saved only on entering search mode. On a second search in a row the visible list holds search
  // results, and saving those would lose the browse list.
  if (!isSearchMode) cachingLordInfoList = currentLordInfoList;
  // Set before the request goes out, since replies are matched against this word and later pages
  // are asked for with it.
  searchText = input;
  isSearchMode = true;
  // Both flags belong to the previous search; left set, either would stop SetDataCB from asking
  // for the first page of this one.
  endOfSearch_ = false;
  searchPending_ = false;
  currentLordInfoList.clear();
  if (recyclingScroll) recyclingScroll->ResetAllItems(0, true);
  SetFrame();
  // An empty list draws no cell to ask for its first page.
  SetDataCB(nullptr, 0);
}

void AllianceInvitePopup::OnClickAllianceInviteNoticeButton() {
  if (!SendAllowed()) return;
  const auto& town = core::GameData::MyTownInfo;
  const auto* wallet =
      town && town->MyWalletInfo_data ? town->MyWalletInfo_data->Wallet.get() : nullptr;
  // The offer is built only if the wallet exists and the amount check returns true.
  if (!wallet || !rules::GameUtils::OpenPopupAfterCheckTotalAmount(
                     *wallet, nDataTables::StackableType::ST_GoldCoin, advertiseGoldCoinCost))
    return;
  // Nothing is requested yet: the advertisement goes out only when the offer's callback runs. That
  // callback captures nothing, so it does not depend on this popup still being open.
  core::services::GoldCoinOffer offer{
      rules::LocalText("String_UI_UseGoldCoin", 20008),
      rules::LocalText("String_UI_UseGoldCoin", 20007),
      rules::LocalText("String_UI_UseGoldCoin", 20008), advertiseGoldCoinCost, [] {
        if (auto* hub = routine::Hub<routine::HubAllianceSettings>())
          hub->ReqAllianceAdvertiseByGoldCoin();
      }};
  if (auto* ui = ui::UIManager::instance())
    ui->OpenPopupWithArgs(core::services::HubPopup::UseGoldCoin, false, {offer});
}

void AllianceInvitePopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceInvite);
}

void AllianceInvitePopup::OnClickCloseButton() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

// ---- Invite row -----------------------------------------------------------------------------

void AllianceInviteList::Awake() {
  View::Awake();
  OnClick(inviteButton.Get(), this, &AllianceInviteList::OnListClick);
  OnClick(lordButton.Get(), this, &AllianceInviteList::OnClickLord);
  lbPowerTitle->SetText(rules::LocalText("String_UI_Alliance", 29013));
  inviteLabel->SetText(rules::LocalText("String_UI_Alliance", 29014));
}

// Writes every visible field again, because the row may last have shown another lord and anything
// skipped would keep that lord's value.
void AllianceInviteList::SetInfo(const pc::NoAllianceLordInfo& lord) {
  noAllianceLordInfo = lord;
  used = false;
  txLordIcon->mainTexture = rules::GameUtils::GetBigGreatManImage(
      static_cast<nDataTables::GreatManType>(lord.MainGreatmanType));
  lbPowerValue->SetText(base::Format("{0:##,0}", lord.Power));
  lbLordNickname->SetText(widgets::EscapeMarkup(lord.Nickname.value_or("")));
  checkOnline->SetActive(lord.Online);
  const std::string language = lord.UserLanguageData.value_or("");
  // A lord without language data gets the table's entry 0 instead of a lookup with an empty code.
  lbLordLanguage->SetText(language.empty() ? rules::LocalText("String_UI_Language", 0)
                                           : rules::GameUtils::GetLanguageString(language));
}

void AllianceInviteList::OnListClick() {
  auto weak = WeakAs<AllianceInviteList>();
  // The ID is copied out now, so the lookup and the invitation stay with the lord who was clicked
  // even if the row is refilled while the question is open.
  const std::string lordID = noAllianceLordInfo.LordID.value_or("");
  OkPopup(
      rules::LocalText("String_UI_OK", 20004), rules::LocalText("String_UI_OK", 20005),
      rules::LocalText("String_UI_OK", 20006), [weak, lordID] {
        auto* hub = routine::Hub<routine::HubLord>();
        if (!hub) return;
        // The listed entry may be old and the lord may have joined an alliance since, so the
        // current record is fetched before the mail is sent.
        hub->ReqGetNeighborLordInfo(
            lordID, [weak, lordID](const std::shared_ptr<pc::RspGetNeighborLordInfo_data>& rsp) {
              // A reply without lord information counts as free, just like an empty alliance UUID.
              const bool free = !rsp->LordInfo || rsp->LordInfo->AllianceUUID.value_or("").empty();
              if (free) {
                if (auto* hub = routine::Hub<routine::HubAllianceLookup>())
                  hub->ReqSendAllianceInviteMail(lordID);
              } else {
                Toast(rules::LocalText("String_UI_Alliance", 20055));
              }
              // Reached after an invitation and after the refusal toast alike. The row is held
              // weakly because the reply may arrive when it no longer exists.
              if (auto* row = weak.Get()) row->OnFinishedTween();
            });
      });
}

void AllianceInviteList::OnClickLord() {
  auto* ui = ui::UIManager::instance();
  if (auto* p = ui ? ui->MakePopup<AllianceMemberActionBtn>(ui::PopupType::AllianceMemberActionBtn)
                   : nullptr)
    p->SetInfo(noAllianceLordInfo);
}

void AllianceInviteList::OnFinishedTween() {
  used = true;
  // The row keeps no pointer to its popup. It climbs from its own object through the parents and
  // stops at the first one carrying the popup; if none does, the list is left alone.
  for (engine::Object* o = &GetObject(); o; o = o->Parent())
    if (auto* popup = o->GetComponent<AllianceInvitePopup>()) {
      popup->OnFinishedTween(noAllianceLordInfo);
      return;
    }
}

// ---- Recommendation -------------------------------------------------------------------------

void AllianceRecommendPopup::Awake() {
  PopupController::Awake();
  OnClick(listButton.Get(), this, &AllianceRecommendPopup::OnClickAllianceListBtn);
  OnClick(joinButton.Get(), this, &AllianceRecommendPopup::OnClickAllianceJoinBtn);
  OnClick(backButton.Get(), this, &AllianceRecommendPopup::OnClickBackButton);
  listLabel->SetText(rules::LocalText("String_UI_Alliance", 29015));
  joinLabel->SetText(rules::LocalText("String_UI_Alliance", 100040));
}

void AllianceRecommendPopup::Start() {
  PopupController::Start();
  const auto& town = core::GameData::MyTownInfo;
  // Becomes null if the town, its recommendation record or the list inside is absent, so one test
  // below covers all three.
  const auto* list =
      town && town->RecommendAllianceInfoList && town->RecommendAllianceInfoList->AllianceList
          ? &*town->RecommendAllianceInfoList->AllianceList
          : nullptr;
  const int idx = town ? town->recommendAllianceIdx : 0;
  // The index is checked at both ends: with 3 entries, 0 to 2 are accepted and 3 is not. The entry
  // is copied, so later changes to the town's list do not affect this popup.
  if (list && idx >= 0 && idx < static_cast<int>(list->size()))
    allianceInfo = (*list)[static_cast<std::size_t>(idx)];
  engine::log::Info("alliance recommendation: showing entry " + std::to_string(idx));
  lbTitle->SetText(widgets::EscapeMarkup(allianceInfo.LeaderNickname.value_or("")));
  lbAlName->SetText(rules::GameUtils::GetAllianceInitialWithText(
      widgets::EscapeMarkup(allianceInfo.Initial.value_or("")),
      widgets::EscapeMarkup(allianceInfo.Name.value_or(""))));
  lbAlPower->SetText(base::Format("{0:N0}", allianceInfo.Power));
  lbAlMembers->SetText(
      base::Format("{0}/{1}", allianceInfo.MemberCount, allianceInfo.MaxMemberCount));
  lbAlLanguage->SetText(rules::GameUtils::GetLanguageString(allianceInfo.Alanguage));
  txGreatman->mainTexture = rules::GameUtils::GetBigGreatManImage(
      static_cast<nDataTables::GreatManType>(allianceInfo.GreateMan));
  DrawSymbol(*symbolPos, allianceInfo.Symbol);
}

void AllianceRecommendPopup::OnClickAllianceListBtn() {
  if (auto* hub = routine::Hub<routine::HubAllianceLookup>()) hub->OpenPopupForAllianceList();
}

void AllianceRecommendPopup::OnClickAllianceJoinBtn() {
  // Only type 0 can be joined from here; for any other the tap does nothing.
  if (allianceInfo.AdmissionType != 0) return;
  // Converted up front because the apply request takes the other record type. The callback holds
  // this copy by value and so never touches the popup.
  const pc::AllianceInfo4Join join =
      rules::GameUtils::RecommendAllianceInfo4RankingToAllianceInfo4Join(allianceInfo);
  OkPopup(rules::LocalText("String_UI_OK", 50005), rules::LocalText("String_UI_Alliance", 20026),
          rules::LocalText("String_UI_OK", 50006), [join] {
            if (auto* hub = routine::Hub<routine::HubAllianceMembership>())
              hub->ReqApplyToAlliance(join, "");
            // Closes as soon as the request has been handed over, without waiting for its reply.
            if (auto* ui = ui::UIManager::instance())
              ui->ClosePopup(ui::PopupType::AllianceRecommend);
          });
}

void AllianceRecommendPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceRecommend);
}

// ---- Benefit --------------------------------------------------------------------------------

void AllianceBenefitPopup::Awake() {
  PopupController::Awake();
  OnClick(joinButton.Get(), this, &AllianceBenefitPopup::OnClickJoinButton);
  OnClick(backButton.Get(), this, &AllianceBenefitPopup::OnClickBackButton);
  lbExplain->SetText(rules::LocalText("String_UI_Alliance", 29016));
  joinLabel->SetText(rules::LocalText("String_UI_Alliance", 29015));
}

void AllianceBenefitPopup::OnClickJoinButton() {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  auto* hub = routine::Hub<routine::HubAllianceLookup>();
  // If the alliance list is already open it is not opened again, and this popup simply closes.
  if (hub && !ui->IsOpenPopup(ui::PopupType::AllianceList)) {
    // Captures nothing, since this popup is told to close straight after the call. The list is
    // looked up only when the callback runs and may be absent by then.
    hub->OpenPopupForAllianceList([] {
      if (auto* ui = ui::UIManager::instance())
        if (auto* list = ui->GetPopupObj<AllianceListPopup>(ui::PopupType::AllianceList))
          list->SetshownBenefitPopup(true);
    });
  }
  // Runs whether or not the list was opened; only a missing UI manager ends the method before it.
  OnClickBackButton();
}

void AllianceBenefitPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceBenefit);
}

// Registers the popups alone. The invite row needs no entry, because SetDataCB attaches it to the
// scroll's cells itself.
void RegisterAllianceInvitePopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<AllianceInvitePopup>(PopupType::AllianceInvite);
  ui::UIManager::RegisterPopupController<AllianceRecommendPopup>(PopupType::AllianceRecommend);
  ui::UIManager::RegisterPopupController<AllianceBenefitPopup>(PopupType::AllianceBenefit);
}

}  // namespace alliance
