/*
 * Fills the lord's ranking menu from the cached town and alliance data, and builds the list of one
 * ranking from replies that arrive page by page. A menu button asks the events hub for a ranking;
 * the screen gets the first request and reply as a pair in SetData, which settles the kind of
 * ranking and writes the captions. Each accepted reply then runs through RankingListUpdate, which
 * appends its rows, refreshes the own place and requests the next page. The rows are created in
 * one go after the last page. Observer components on the popups' objects pass notifications on
 * through weak handles.
 */
#include "social/ranking/RankingScreens.h"
#include "social/ranking/RankerDecorationInfoPopup.h"
#include "social/ranking/RankingIcon.h"

#include <cmath>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/SocialRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "routine/event/HubEvents.h"
#include "routine/event/HubFlowerGift.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/device/LordRules.h"
#include "rules/event/RankingRows.h"
#include "rules/field/WorldConquestAreas.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/WorldConquestTable.h"
#include "widgets/Markup.h"

namespace social {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using G::eRankingInfoType;

namespace {

constexpr const char* kLordInfoTexts = "String_UI_LordInfo";
constexpr const char* kConquestTexts = "String_UI_WorldConquest";
// Paging multiplies this by the page number and does not count the rows received, so it has to
// agree with the page size of the replies.
constexpr int kPageRows = rules::GameUtils::kRankingPageRows;
constexpr int kMostRows = core::GameConst::LordInfoMaxDisplayCount4Ranking;  // rows a ranking shows


std::string LordText(int key) { return rules::LocalText(kLordInfoTexts, key); }

// Reuses a button already on the object, so asking twice for the same object gives the same button
// and not a second one.
widgets::UIButton* RankingButtonOn(engine::Object& o) {
  auto* b = o.GetComponent<widgets::UIButton>();
  return b ? b : o.AddComponent<widgets::UIButton>();
}

widgets::UIButton* RankingButtonAt(engine::Object& parent, const char* path) {
  return RankingButtonOn(*widgets::FindOrCreatePath(parent, path));
}

// Null when a link of the chain down to the record is absent. The pointer is borrowed from the
// cached game data, so callers use it at once and do not keep it.
const pc::AllianceInfo4Join* MyAllianceRecord() {
  const auto& a = core::GameData::MyAllianceInfo;
  if (!a || !a->MyAllianceInfo_data || !a->MyAllianceInfo_data->Info) return nullptr;
  return a->MyAllianceInfo_data->Info->MyAlliance.get();
}

// Borrowed from the cached town data like the alliance record; null until the lord's data is
// there, and SetLordInfo then shows zeros.
const pc::MyLordObj* MyLordRecord() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

int64_t MyTownPower() {
  const auto& town = core::GameData::MyTownInfo;
  return town ? town->GetPower() : 0;
}

// Redraws the menu when the alliance data changes, so that joining or leaving an alliance swaps
// the alliance panel and the join prompt while the menu is open.
class RankingMenuObserver : public core::GameNotification {
 public:
  // Weak, so a notification that comes after the menu is gone finds nothing and does nothing.
  engine::WeakHandle<LordRankingInfoUI> menu;
  void OnModifiedAllianceInfo() override {
    if (auto* m = menu.Get()) m->InitUI();
  }
};

// Hands ranking replies to the screen. It does not filter them: the screen itself decides whether
// a reply belongs to its ranking.
class RankingPageObserver : public core::GameNotification {
 public:
  engine::WeakHandle<RankingInfoUI> screen;
  void OnUpdateRankingData(const std::any& result) override {
    if (auto* s = screen.Get()) s->OnUpdateRankingData(result);
  }
};

// Text keys for the four captions of the ranking screen. A conquest flag takes that key from the
// world conquest texts instead of the lord texts; main has no flag because its key is looked up in
// the lord texts for every kind.
struct Caption {
  int title, score, main, sub;
  bool conquestTitle = false, conquestScore = false, conquestSub = false;
};

// For WorldConquest_All the title is text 57 and the score name text 125 of the conquest texts,
// while the main caption 10039 still comes from the lord texts. The areas of the conquest do not
// pass through here; InitUI writes their captions directly.
Caption CaptionOf(eRankingInfoType kind) {
  switch (kind) {
    case eRankingInfoType::LordRankingByTownLevel:
      return {10022, 10041, 10039, 10033};
    case eRankingInfoType::LordRankingByLordLevel:
      return {10023, 10042, 10039, 10033};
    case eRankingInfoType::LordRankingByPower:
      return {10020, 10097, 10039, 10033};
    case eRankingInfoType::LordRankingByKillCount:
      return {10021, 10040, 10039, 10033};
    case eRankingInfoType::AllianceRankingByPower:
      return {10018, 10035, 10033, 10034};
    case eRankingInfoType::AllianceRankingByKillCount:
      return {10019, 10037, 10033, 10034};
    case eRankingInfoType::LordRankingByGreatman:
      return {10127, 10128, 10039, 10033};
    case eRankingInfoType::WorldConquest_All:
      return {57, 125, 10039, 58, true, true, true};
  }
  // Reached by a kind the switch does not list: all keys are 0 and all flags false. A new kind
  // needs its own case above to get captions.
  return {};
}

}  // namespace

// ---- The ranking menu ---------------------------------------------------------------------------

void LordRankingInfoUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<LordRankingInfoUI>();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeAllButton->onClick, [this] { OnClickCloseAllButton(); });
  const std::pair<const char*, eRankingInfoType> kinds[] = {
      {"Buttons/TownLevel", eRankingInfoType::LordRankingByTownLevel},
      {"Buttons/LordLevel", eRankingInfoType::LordRankingByLordLevel},
      {"Buttons/Power", eRankingInfoType::LordRankingByPower},
      {"Buttons/KillCount", eRankingInfoType::LordRankingByKillCount},
      {"Buttons/AlliancePower", eRankingInfoType::AllianceRankingByPower},
      {"Buttons/AllianceKillCount", eRankingInfoType::AllianceRankingByKillCount},
      {"Buttons/Greatman", eRankingInfoType::LordRankingByGreatman},
  };
  // The init capture copies the kind into the handler. The array is local to Awake, so a reference
  // to its entry would dangle by the time the button is pressed.
  for (const auto& [path, kind] : kinds)
    widgets::EventDelegate::Set(RankingButtonAt(GetObject(), path)->onClick, [weak, k = kind] {
      if (auto* s = weak.Get()) s->OpenRanking(k);
    });
  widgets::EventDelegate::Set(RankingButtonAt(GetObject(), "JoinAlliance/Button")->onClick, [weak] {
    if (auto* s = weak.Get()) s->SelectJoinAllianceBtn();
  });
  widgets::EventDelegate::Set(RankingButtonAt(GetObject(), "DecorationButton")->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnRankerDecorationInfoPopup();
  });
  // Looks for an observer before adding one, so the object carries a single observer and one
  // notification does not redraw the menu twice.
  auto* o = GetObject().GetComponent<RankingMenuObserver>();
  if (!o) o = GetObject().AddComponent<RankingMenuObserver>();
  o->menu = weak;
}

void LordRankingInfoUI::Start() {
  PopupController::Start();
  InitUI();
}

// Runs at the start and again on each change of the alliance data, so both halves have to be
// repeatable and set everything they show from the current data.
void LordRankingInfoUI::InitUI() {
  SetLordInfo();
  SetAllianceInfo();
}

void LordRankingInfoUI::SetLordInfo() {
  const pc::MyLordObj* lord = MyLordRecord();
  // Castle level, power and picture do not depend on the lord record, so they are written even
  // when that record is null.
  LordTexture->mainTexture = G::GetMyBigGreatManImage();
  // A castle level below 1 is shown as 1.
  CastleLavelLabel->SetText(rules::LocalText(
      kLordInfoTexts, 10027,
      std::to_string(std::max(1, G::GetBuildingLevel(nDataTables::BuildingType::BT_Castle)))));
  LordLavelLabel->SetText(
      rules::LocalText(kLordInfoTexts, 10028, std::to_string(lord ? lord->Level : 0)));
  PowerLabel->SetText(rules::LocalText(kLordInfoTexts, 10025, base::Grouped(MyTownPower())));
  LordKillLabel->SetText(
      rules::LocalText(kLordInfoTexts, 10026, base::Grouped(lord ? lord->KillUnitCount : 0)));
  greatmanPowerLabel->SetText(rules::LocalText(
      kLordInfoTexts, 10131,
      // Written without decimals the figure rounds; a broken sum shows as 0, never undefined.
      base::Grouped(base::TruncSaturate<int64_t>(std::round(G::GetGreatmanPower())))));
}

void LordRankingInfoUI::SetAllianceInfo() {
  // Membership is checked as well as the record, so a record left in the cache is not shown once
  // the lord is in no alliance. The one pointer then drives all three objects: the panel and
  // symbol, or the join prompt, but not both.
  const pc::AllianceInfo4Join* al = G::CheckJoinAlliance() ? MyAllianceRecord() : nullptr;
  AllianceInfoObj->SetActive(al != nullptr);
  symbolPos->SetActive(al != nullptr);
  JoinAllianceObj->SetActive(al == nullptr);
  if (!al) return;
  if (al->Symbol) G::CreateAllianceSymbolIcon(symbolPos.Get(), &*al->Symbol);
  // Initial and name are text chosen by players and the label reads markup, so they are escaped
  // after being joined. Otherwise a name with markup characters would change how the label is
  // drawn.
  AllianceNameLabel->SetText(widgets::EscapeMarkup(
      G::GetAllianceInitialWithText(al->Initial.value_or(""), al->Name.value_or(""))));
  AllianceMasterNameLabel->SetText(rules::LocalText(
      kLordInfoTexts, 10024, widgets::EscapeMarkup(al->LeaderNickname.value_or(""))));
  AlliancePowerLabel->SetText(rules::LocalText(kLordInfoTexts, 10130, base::Grouped(al->Power)));
  AllianceKillLabel->SetText(rules::LocalText(kLordInfoTexts, 10029, base::Grouped(al->KillCount)));
}

// Opens nothing by itself: the hub fetches the first page and the screen comes up with that
// request and its reply. Without a hub the press has no effect.
void LordRankingInfoUI::OpenRanking(eRankingInfoType kind) {
  if (auto* hub = routine::Hub<routine::HubEvents>()) hub->OpenUI_RankingInfoUI(kind);
}

void LordRankingInfoUI::SelectJoinAllianceBtn() {
  if (auto* hub = routine::Hub<routine::HubAllianceMembership>()) hub->OpenAlliancePopup();
}

void LordRankingInfoUI::OnRankerDecorationInfoPopup() {
  if (auto* hub = routine::Hub<routine::HubEvents>()) hub->OpenPopup_RankerDecorationInfo();
}

// Closes the menu first and then asks for the flower gift ranking to be refreshed. No member is
// touched after the close, so the rest does not depend on the menu still being alive.
void LordRankingInfoUI::OnClickBackButton() {
  auto* ui = ui::UIManager::instance();
  ui->ClosePopup(ui::PopupType::LordRankingInfo);
  if (auto* hub = routine::Hub<routine::HubFlowerGift>()) hub->RefreshFlowerGiftRankingOnTop();
}

void LordRankingInfoUI::OnClickCloseAllButton() { ui::UIManager::instance()->CloseAllPopup(); }

// ---- The ranking screen -----------------------------------------------------------------------

void RankingInfoUI::Awake() {
  PopupController::Awake();
  auto weak = WeakAs<RankingInfoUI>();
  widgets::EventDelegate::Set(backButton->onClick, [this] { OnClickBackButton(); });
  widgets::EventDelegate::Set(closeAllButton->onClick, [this] { OnClickCloseAllButton(); });
  widgets::EventDelegate::Set(RankingButtonAt(GetObject(), "JoinAlliance/Button")->onClick, [weak] {
    if (auto* s = weak.Get()) s->SelectJoinAllianceBtn();
  });
  auto* o = GetObject().GetComponent<RankingPageObserver>();
  if (!o) o = GetObject().AddComponent<RankingPageObserver>();
  // Set on each Awake, also when the observer was already there, so it points at this screen.
  o->screen = weak;
}

void RankingInfoUI::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::RankingInfo);
}

void RankingInfoUI::OnClickCloseAllButton() { ui::UIManager::instance()->CloseAllPopup(); }

void RankingInfoUI::SelectJoinAllianceBtn() {
  if (auto* hub = routine::Hub<routine::HubAllianceMembership>()) hub->OpenAlliancePopup();
}

// The first argument is the request and the second its reply. With fewer than two the screen stays
// as it was, and further ones are ignored.
void RankingInfoUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() >= 2) SetData(args[0], args[1]);
}

// The area form is tested first because an area has no kind of its own and leaves
// curRankingInfoType empty. Before SetData has settled a kind the answer is false.
bool RankingInfoUI::IsAlliance() const {
  return !useLordRankingType && curRankingInfoType && G::IsAllianceRanking(*curRankingInfoType);
}

// The type held by the request picks the branch, and the reply must hold the matching type. The
// cast of std::any needs the exact type, here the shared pointer and not the record it points to.
// A null or mismatched pair returns before anything is drawn. Past the branches either
// useLordRankingType is set or curRankingInfoType has a value, which InitUI and the later
// dereferences rely on.
void RankingInfoUI::SetData(const std::any& request, const std::any& result) {
  if (const auto* req = std::any_cast<std::shared_ptr<pc::ReqRankLordListBy_data>>(&request)) {
    const auto* rsp = std::any_cast<std::shared_ptr<pc::RspRankLordListBy_data>>(&result);
    if (!*req || !rsp || !*rsp) return;
    resLordRankingData = *rsp;
    curRankingInfoType = G::KindOfRequest(false, (*req)->RankingType);
    if (!curRankingInfoType) {
      // An area of the world conquest ranks by its own type when the area is shown.
      const auto type = static_cast<nDataTables::LordRankingType>((*req)->RankingType);
      // The request's number counts as an area only if a row of the area table names it. A number
      // found neither among the kinds nor here leaves the screen without captions and rows.
      for (const auto& row : datatables::WorldConquestTable()->WorldConquest_AreaDisplay)
        if (row.LordRankingType == type) {
          useLordRankingType = true;
          lordRankingType = type;
          break;
        }
      if (!useLordRankingType) return;
    }
  } else if (const auto* areq =
                 std::any_cast<std::shared_ptr<pc::ReqRankingAllianceListBy_data>>(&request)) {
    const auto* rsp = std::any_cast<std::shared_ptr<pc::RspRankingAllianceListBy_data>>(&result);
    if (!*areq || !rsp || !*rsp) return;
    resAllianceRankingData = *rsp;
    curRankingInfoType = G::KindOfRequest(true, (*areq)->RankingType);
    if (!curRankingInfoType) return;
  } else {
    return;
  }
  InitUI();
  RankingListUpdate();
}

// Tells this screen's replies from those for other rankings, since the notification carries
// whichever ranking reply arrived. Lord and alliance requests number their rankings separately, so
// the request's type is compared before its number. An area compares the raw number because it has
// no kind.
bool RankingInfoUI::IsOwnRequest(const std::any& request) const {
  if (const auto* req = std::any_cast<std::shared_ptr<pc::ReqRankLordListBy_data>>(&request)) {
    if (!*req || IsAlliance()) return false;
    if (useLordRankingType) return (*req)->RankingType == static_cast<uint16_t>(lordRankingType);
    return G::KindOfRequest(false, (*req)->RankingType) == curRankingInfoType;
  }
  if (const auto* req = std::any_cast<std::shared_ptr<pc::ReqRankingAllianceListBy_data>>(&request))
    return *req && IsAlliance() &&
           G::KindOfRequest(true, (*req)->RankingType) == curRankingInfoType;
  return false;
}

// Takes the pages after the first. The reply carries its request along, and that request decides
// whether the page is used. The stored reply is replaced, while the rows of earlier pages stay in
// the lists.
void RankingInfoUI::OnUpdateRankingData(const std::any& result) {
  const auto* reply = std::any_cast<G::RankingReply>(&result);
  if (!reply || !IsOwnRequest(reply->request)) return;
  if (IsAlliance()) {
    const auto* rsp =
        std::any_cast<std::shared_ptr<pc::RspRankingAllianceListBy_data>>(&reply->result);
    if (!rsp || !*rsp) return;
    resAllianceRankingData = *rsp;
  } else {
    const auto* rsp = std::any_cast<std::shared_ptr<pc::RspRankLordListBy_data>>(&reply->result);
    if (!rsp || !*rsp) return;
    resLordRankingData = *rsp;
  }
  RankingListUpdate();
}

// Writes captions only, once per SetData; later pages do not change them. The area form differs
// from WorldConquest_All in its title, which is text 56 with the area's name filled in.
void RankingInfoUI::InitUI() {
  if (useLordRankingType) {
    const auto area = G::ConvertRankingTypeToAreaType(lordRankingType);
    TitleLabel->SetText(rules::LocalText(kConquestTexts, 56, G::GetWorldConquestAreaNameStr(area)));
    MainText->SetText(LordText(10039));
    SubText->SetText(rules::LocalText(kConquestTexts, 58));
    ScoreNameLabel->SetText(rules::LocalText(kConquestTexts, 125));
    return;
  }
  const Caption c = CaptionOf(*curRankingInfoType);
  TitleLabel->SetText(c.conquestTitle ? rules::LocalText(kConquestTexts, c.title)
                                      : LordText(c.title));
  ScoreNameLabel->SetText(c.conquestScore ? rules::LocalText(kConquestTexts, c.score)
                                          : LordText(c.score));
  MainText->SetText(LordText(c.main));
  SubText->SetText(c.conquestSub ? rules::LocalText(kConquestTexts, c.sub) : LordText(c.sub));
}

// Called once per page received, the first included. It appends the page, rewrites the own place
// and then either requests the next page or builds the rows.
void RankingInfoUI::RankingListUpdate() {
  // The table store keeps the table alive after the temporary pointer is gone, so the reference
  // holds through this call.
  const auto& looks = datatables::RankingTable()->RankDisplay;
  if (!IsAlliance()) {
    if (!resLordRankingData) return;
    // The reply counts places from 0 and the screen from 1: a Ranking of 0 is shown as place 1.
    MyRanking = resLordRankingData->Ranking + 1;
    // A page without a list adds no rows but still moves the paging on.
    if (resLordRankingData->LordList)
      LordRankingList.insert(LordRankingList.end(), resLordRankingData->LordList->begin(),
                             resLordRankingData->LordList->end());
    MyRankLabel->SetText(rules::LocalText(kLordInfoTexts, 10132, std::to_string(MyRanking),
                                          G::GetRankDisplay(looks, MyRanking).MyRankLabelColor));
  } else {
    if (!resAllianceRankingData) return;
    MyRanking = resAllianceRankingData->Ranking + 1;
    if (resAllianceRankingData->AllianceList)
      AllianceRankingList.insert(AllianceRankingList.end(),
                                 resAllianceRankingData->AllianceList->begin(),
                                 resAllianceRankingData->AllianceList->end());
    // Without an alliance there is no own place to show, so the join prompt takes its position.
    // The ranking itself is still gathered and listed.
    const pc::AllianceInfo4Join* al = G::CheckJoinAlliance() ? MyAllianceRecord() : nullptr;
    MyRankingObj->SetActive(al != nullptr);
    JoinAllianceObj->SetActive(al == nullptr);
    if (al)
      MyRankLabel->SetText(rules::LocalText(
          kLordInfoTexts, 10043, widgets::EscapeMarkup(al->Name.value_or("")),
          std::to_string(MyRanking), G::GetRankDisplay(looks, MyRanking).MyRankLabelColor));
  }
  // A lord has an own place whether or not he is in an alliance, so lord rankings show it and hide
  // the prompt.
  if (!IsAlliance()) {
    MyRankingObj->SetActive(true);
    JoinAllianceObj->SetActive(false);
  }
  // currentPage is the page just taken in and starts at 1 for the one SetData brought. With 10
  // rows a page and 100 shown, page 1 gives 10 < 100 and asks for page 2, page 9 gives 90 < 100
  // and asks for page 10, and page 10 gives 100 < 100, which is false, so the rows are built.
  if (currentPage * kPageRows < kMostRows) {
    // Raised before the request so that the reply, when it comes, is counted as the new page.
    ++currentPage;
    auto* hub = routine::Hub<routine::HubEvents>();
    if (!hub) return;
    if (useLordRankingType)
      hub->ReqRankingData(lordRankingType, currentPage);
    else
      hub->ReqRankingData(*curRankingInfoType, currentPage);
    return;
  }
  AddRankingItems();
}

// Old rows are removed first, so building again replaces the list. A screen shows one ranking, so
// one of the two lists is empty and the place counter can run through both loops.
void RankingInfoUI::AddRankingItems() {
  GetEngine().DestroyChildren(RankingGrid.Get());
  int place = 0;
  const auto makeIcon = [this](int at) {
    // The child is named after its place, which gives the grid the children 1, 2, 3 and so on in
    // list order.
    return RankingGrid->CreateChild(std::to_string(at))->AddComponent<RankingIcon>();
  };
  for (const auto& e : LordRankingList) {
    // The last page may carry more rows than the limit leaves room for; the surplus is dropped
    // here.
    if (place >= kMostRows) break;
    ++place;
    auto* icon = makeIcon(place);
    if (useLordRankingType)
      icon->SetData(lordRankingType, place, e);
    else
      icon->SetData(*curRankingInfoType, place, e);
  }
  for (const auto& e : AllianceRankingList) {
    if (place >= kMostRows) break;
    ++place;
    makeIcon(place)->SetData(*curRankingInfoType, place, e);
  }
}

// Ties each controller to the popup type under which it is also closed, and registers the
// decoration screens along with them.
void RegisterRankingScreens() {
  ui::UIManager::RegisterPopupController<LordRankingInfoUI>(ui::PopupType::LordRankingInfo);
  ui::UIManager::RegisterPopupController<RankingInfoUI>(ui::PopupType::RankingInfo);
  RegisterRankerDecorationScreens();
}

}  // namespace social
