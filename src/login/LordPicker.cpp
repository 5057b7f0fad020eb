/*
 * Shows lords in rows of a few cells and passes the id and nickname of the tapped one to the
 * opener's callback. SetInfo takes both the opener's list and a search reply: it stores the list,
 * wires the recycling scroll and has SetList build the rows. After that the scroll's top and
 * bottom events ask for neighbouring rows, which AddGroup supplies, reusing hidden ones first.
 * searchLordInfoList holds the full data, and a row finds its place in it by lord id. The first
 * list is kept aside so that an emptied search can bring it back.
 */
#include "login/LordPicker.h"

#include <algorithm>

#include "core/GameConst.h"
#include "core/GameData.h"
#include "login/LordRelations.h"
#include "net/NetworkErrorActionManager.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubSend.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/TextCheck.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"

namespace login {

namespace pc = packet_client2continent;
using Type = SelectLordPopup::SelectLordPopupType;

// The click handler holds a weak reference, so a click that outlives the cell does nothing.
void SelectLordList::Awake() {
  View::Awake();
  auto weak = WeakAs<SelectLordList>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickList();
  });
}

// Dropping the profile matters when a cell is reused: SetList blanks the language as long as one
// is set.
void SelectLordList::SetInfo(SelectLordCB cb, const pc::SearchLordInfo& info) {
  selectLordCB = std::move(cb);
  searchLordInfo = info;
  lordProfile.reset();
  SetList();
}

void SelectLordList::SetInfo(SelectLordCB cb, const pc::AllianceLordProfile& profile) {
  selectLordCB = std::move(cb);
  lordProfile = profile;
  // The click and the labels read one record whatever the source.
  searchLordInfo = pc::SearchLordInfo{};
  // These four fields go into a fresh record, so nothing of the cell's previous lord is left
  // behind.
  searchLordInfo.LordID = profile.LordID;
  searchLordInfo.Nickname = profile.Nickname;
  searchLordInfo.MainGreatmanType = profile.MainGreatmanType;
  searchLordInfo.Power = profile.Power;
  SetList();
}

void SelectLordList::SetList() {
  // The nickname is player text, so its markup is escaped before it reaches the label.
  nicknameLabel->SetText(widgets::EscapeMarkup(searchLordInfo.Nickname.value_or("")));
  powerLabel->SetText(std::to_string(searchLordInfo.Power));
  lordTexture->mainTexture = rules::GameUtils::GetBigGreatManImage(
      static_cast<nDataTables::GreatManType>(searchLordInfo.MainGreatmanType));
  // A member's profile carries no language to show.
  if (lordProfile) {
    languageLabel->SetText("");
    return;
  }
  std::string lang = searchLordInfo.UserLanguageData.value_or("");
  // A language name that does not parse falls back to SLT_None; the enum's number is then the text
  // key.
  auto type = base::ParseEnum<nDataTables::SystemLanguageType>(lang).value_or(
      nDataTables::SystemLanguageType::SLT_None);
  languageLabel->SetText(ui::LocalText("String_UI_Language", static_cast<int>(type)));
}

void SelectLordList::OnClickList() {
  if (selectLordCB)
    selectLordCB(searchLordInfo.LordID.value_or(""), searchLordInfo.Nickname.value_or(""));
}

// Grows the row to the wanted number of cells and never shrinks it, then hides all of them and
// shows one per entry. With two cells and one entry, Lord0 is filled and Lord1 stays hidden, so a
// reused row shows no earlier lord. Entries beyond the cells stay in infoList but are not shown.
void SelectLordListGroup::SetInfo(const SelectLordList::SelectLordCB& cb,
                                  std::vector<pc::SearchLordInfo> entries, int cells) {
  infoList = std::move(entries);
  while (static_cast<int>(list.size()) < cells) {
    list.push_back(widgets::CreateView<SelectLordList>(GetEngine(), "", &GetObject(),
                                                       "Lord" + std::to_string(list.size())));
  }
  for (auto* c : list) c->GetObject().SetActive(false);
  for (size_t i = 0; i < infoList.size() && i < list.size(); ++i) {
    list[i]->GetObject().SetActive(true);
    list[i]->SetInfo(cb, infoList[i]);
  }
}

// The popup uses the first and last ids to find a row's place in its full list. An empty row gives
// an empty id.
std::string SelectLordListGroup::GetFirstLordID() const {
  return infoList.empty() ? "" : infoList.front().LordID.value_or("");
}
std::string SelectLordListGroup::GetLastLordID() const {
  return infoList.empty() ? "" : infoList.back().LordID.value_or("");
}

// Goes through the back button's path, so the ranking refresh in OnClickBackButton happens here as
// well.
void SelectLordPalaceObserver::Close() {
  if (auto* popup = GetObject().GetComponent<SelectLordPopup>()) popup->OnClickBackButton();
}

void SelectLordPopup::OnClickBackButton() {
  OptionPage::OnClickBackButton();
  if (auto* hub = routine::HubIfAny<routine::HubFlowerGift>()) hub->RefreshFlowerGiftRankingOnTop();
}

void SelectLordPopup::Awake() {
  OptionPage::Awake();
  // Added only when the object has none, so one palace notification leads to one close.
  if (!GetObject().GetComponent<SelectLordPalaceObserver>())
    GetObject().AddComponent<SelectLordPalaceObserver>();
  // Without a view template: one column of group rows in a list area 640 units high.
  if (grid.Synthesized()) {
    grid->arrangement = widgets::Arrangement::Vertical;
    grid->cellHeight = 110;
  }
  if (scrollView.Synthesized()) {
    // The list area clips what scrolls past its edges, and drags move it up and down.
    engine::Object& area = scrollView->GetObject();
    auto* panel = area.GetComponent<widgets::UIPanel>();
    if (!panel) panel = area.AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 640, 640};
    scrollView->movement = widgets::Movement::Vertical;
  }
  // The markers sit 320 above and below the centre, matching the 640 high clip region.
  if (topMarker.Synthesized()) topMarker->SetLocalPosition({0, 320, 0});
  if (bottomMarker.Synthesized()) bottomMarker->SetLocalPosition({0, -320, 0});
  // Remembered before any scrolling, because OnSearch puts the grid back here when new results
  // arrive.
  gridStart_ = grid->GetObject().LocalPosition();
  BindButton("SearchButton", &SelectLordPopup::OnSearch);
  auto weak = WeakAs<SelectLordPopup>();
  widgets::EventDelegate::Set(input->onChange, [weak] {
    if (auto* s = weak.Get()) s->OnChangeInput();
  });
}

// Runs on every SetInfo. The scroll is looked up or made once, while the two event handlers are
// simply assigned again, which replaces the earlier ones.
void SelectLordPopup::FindRecyclingScroll() {
  if (!recyclingScroll)
    recyclingScroll = GetObject().GetComponentInChildren<ui::MailRecyclingScroll>(true);
  if (!recyclingScroll) {
    recyclingScroll = grid->GetObject().AddComponent<ui::MailRecyclingScroll>();
    recyclingScroll->top = topMarker->Weak();
    recyclingScroll->bottom = bottomMarker->Weak();
    // With the cell height of 110 set in Awake this gives an interval of 10.
    recyclingScroll->listInterval = grid->cellHeight - 100;
  }
  if (!recyclingScroll->content.Get()) recyclingScroll->content = grid->GetObject().Weak();
  auto weak = WeakAs<SelectLordPopup>();
  // Turns the scroll's row object into its group; a null row becomes a null group, which both
  // handlers ignore.
  auto group = [](engine::Object* row) {
    return row ? row->GetComponent<SelectLordListGroup>() : nullptr;
  };
  recyclingScroll->bottomEmptyEvent = [weak, group](engine::Object* row) {
    if (auto* s = weak.Get()) s->OnBottomEmptyList(group(row));
  };
  recyclingScroll->topEmptyEvent = [weak, group](engine::Object* row) {
    if (auto* s = weak.Get()) s->OnTopEmptyList(group(row));
  };
}

std::vector<SelectLordListGroup*> SelectLordPopup::ActiveGroups() const {
  std::vector<SelectLordListGroup*> out;
  for (auto* g : groups)
    if (g->GetObject().ActiveSelf()) out.push_back(g);
  return out;
}

void SelectLordPopup::SetInfo(std::vector<pc::SearchLordInfo> list, SelectLordPopupType type,
                              SelectLordCB cb) {
  // Only the first list is cached. Search replies come through here too and must not replace the
  // list that leaving the search restores. The copy is taken before the list is moved from below.
  if (!cachingListState) {
    cachingLordInfoList = list;
    cachingListState = true;
  }
  selectLordCB = std::move(cb);
  popupType = type;
  page = 0;
  searchLordInfoList = std::move(list);
  // A list of exactly one full server page suggests that more may follow; any other size stops
  // paging.
  getableState =
      static_cast<int>(searchLordInfoList.size()) == core::GameConst::OnceGetSearchingLordCount;
  ShowTexts();
  FindRecyclingScroll();
  SetList();
}

// Reads popupType and searchMode, so both must be set before the call.
void SelectLordPopup::ShowTexts() {
  switch (popupType) {
    case Type::Common:
      titleLabel->SetText(ui::LocalText("String_UI_FlowerGift", 4));
      emptyLabel->SetText(ui::LocalText("String_UI_Alliance", 20004));
      break;
    case Type::Palace: {
      titleLabel->SetText(ui::LocalText("String_UI_Alliance", 100028));
      // With no isInAlliance function installed the lord counts as having no alliance.
      bool inAlliance = isInAlliance && isInAlliance();
      emptyLabel->SetText(searchMode   ? ui::LocalText("String_UI_Alliance", 20004)
                          : inAlliance ? ui::LocalText("String_UI_Palace", 155)
                                       : ui::LocalText("String_UI_Alliance", 10162));
      break;
    }
    case Type::Friend:
      titleLabel->SetText(ui::LocalText("String_UI_OtherLordInfo", 10002));
      emptyLabel->SetText(ui::LocalText("String_UI_Docks", searchMode ? 0 : 1));
      break;
  }
}

// Takes the first hidden row, or makes one if all are showing. Edge::Top and Edge::Bottom hand the
// row to the recycling scroll for placing; Edge::None leaves that to the caller's grid Reposition.
SelectLordListGroup* SelectLordPopup::AddGroup(std::vector<pc::SearchLordInfo> entries, Edge edge) {
  SelectLordListGroup* g = nullptr;
  for (auto* free : groups)
    if (!free->GetObject().ActiveSelf()) {
      g = free;
      break;
    }
  if (!g) {
    g = widgets::CreateView<SelectLordListGroup>(GetEngine(), "", &grid->GetObject(), "Group");
    groups.push_back(g);
  }
  g->GetObject().SetActive(true);
  g->SetInfo(selectLordCB, std::move(entries), groupCount);
  if (recyclingScroll && edge == Edge::Top) recyclingScroll->AddTopList(&g->GetObject());
  if (recyclingScroll && edge == Edge::Bottom) recyclingScroll->AddBottomList(&g->GetObject());
  return g;
}

void SelectLordPopup::SetList() {
  empty->SetActive(searchLordInfoList.empty());
  // Hiding the rows is what frees them for AddGroup to reuse.
  for (auto* g : groups) g->GetObject().SetActive(false);
  // The minimum of 1 keeps the loop below from standing still on a zero group count. With five
  // lords and two per row, the rows hold entries 0-1, 2-3 and 4.
  const size_t n = searchLordInfoList.size(), per = static_cast<size_t>(std::max(1, groupCount));
  // Made in list order, so the grid lays them out top to bottom.
  for (size_t start = 0; start < n; start += per) {
    auto end = std::min(n, start + per);
    AddGroup({searchLordInfoList.begin() + start, searchLordInfoList.begin() + end}, Edge::None);
  }
  grid->Reposition();
}

void SelectLordPopup::OnChangeInput() { rules::GameUtils::SetUIInputLimitText(*input, 18); }

void SelectLordPopup::OnSearch() {
  const std::string text = input->Value();
  // Submitting an empty text while searching leaves the search and shows the cached list without
  // asking the server.
  if (searchMode && text.empty()) {
    searchMode = false;
    searchLordInfoList = cachingLordInfoList;
    ShowTexts();
    SetList();
    return;
  }
  if (!rules::GameUtils::CheckStringSearchLordNickname(text)) return;
  auto weak = WeakAs<SelectLordPopup>();
  routine::Hub<routine::HubWorldPalaceAdmin>()->ReqSearchLordListByNickname(
      text, 0, [weak, text](const std::shared_ptr<pc::RspSearchLordListByNickname_data>& rsp) {
        auto* s = weak.Get();
        if (!s) return;
        // Set before SetInfo, whose ShowTexts picks the empty text by this flag.
        s->searchMode = true;
        s->SetInfo(rsp->LordList.value_or(std::vector<pc::SearchLordInfo>{}), s->popupType,
                   s->selectLordCB);
        // Later pages must ask for the word that was searched, not for what the input holds by
        // then.
        s->searchNickname = text;
        s->scrollView->ResetPosition();  // back to the start
        s->grid->GetObject().SetLocalPosition(s->gridStart_);
        s->grid->Reposition();
      });
}

// Adds the row above the given one. With two per row and the row's first lord at index 6, entries
// 4 and 5 are added; at index 1 only entry 0 is left to add.
void SelectLordPopup::OnTopEmptyList(SelectLordListGroup* edge) {
  if (!edge || edge->infoList.empty()) return;
  const std::string first = edge->GetFirstLordID();
  auto it =
      std::find_if(searchLordInfoList.begin(), searchLordInfoList.end(),
                   [&](const pc::SearchLordInfo& i) { return i.LordID.value_or("") == first; });
  // Nothing is added when the row already starts the list, or when its lord is no longer in it.
  if (it == searchLordInfoList.begin() || it == searchLordInfoList.end()) return;
  auto from = it - std::min<std::ptrdiff_t>(groupCount, it - searchLordInfoList.begin());
  AddGroup({from, it}, Edge::Top);
}

// Adds the row below the given one from the lords already held, and asks the server for another
// page only when those have run out. Nothing happens while a page request is running.
void SelectLordPopup::OnBottomEmptyList(SelectLordListGroup* edge) {
  if (isNetworkState || !edge || edge->infoList.empty()) return;
  const std::string last = edge->GetLastLordID();
  auto it =
      std::find_if(searchLordInfoList.begin(), searchLordInfoList.end(),
                   [&](const pc::SearchLordInfo& i) { return i.LordID.value_or("") == last; });
  if (it == searchLordInfoList.end()) return;
  ++it;
  if (it != searchLordInfoList.end()) {
    auto end = it + std::min<std::ptrdiff_t>(groupCount, searchLordInfoList.end() - it);
    AddGroup({it, end}, Edge::Bottom);
    return;
  }
  // Only search results are paged; the opener's list ends where it ends.
  if (!searchMode || !getableState) return;
  isNetworkState = true;
  // Raised before sending and taken back on an error, so the next attempt asks for the same page
  // again.
  ++page;
  pc::ReqSearchLordListByNickname_data req;
  req.SearchWord = searchNickname;
  req.Page = page;
  auto weak = WeakAs<SelectLordPopup>();
  // Errors come back here too, so a failed page clears the running mark and later pages and
  // searches still work.
  routine::Hub<routine::HubCore>()->Send(
      req,
      [weak](const std::shared_ptr<pc::RspSearchLordListByNickname_data>& rsp) {
        auto* s = weak.Get();
        if (!s) return;
        s->isNetworkState = false;
        // The request opts out of the common error action so that this handler can reset its state
        // first; it then starts that action itself.
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          --s->page;
          net::NetworkErrorActionManager::UseCommonErrorAction(
              pc::CommandID::SearchLordListByNickname, rsp->Error);
          return;
        }
        auto lords = rsp->LordList.value_or(std::vector<pc::SearchLordInfo>{});
        if (static_cast<int>(lords.size()) < core::GameConst::OnceGetSearchingLordCount)
          s->getableState = false;
        // Only the data grows here. The rows are made by a later bottom event, which finds the new
        // lords in the list.
        s->searchLordInfoList.insert(s->searchLordInfoList.end(), lords.begin(), lords.end());
      },
      net::SendType::NotUseCommonErrorAction);
}

// Ties PopupType::SelectLord to this class, the pair that OpenPicker asks the UI manager for.
void RegisterLordPickerPopups() {
  ui::UIManager::RegisterPopupController<SelectLordPopup>(ui::PopupType::SelectLord);
}

}  // namespace login
