/*
 * Runs the popup that lists continents page by page and lets the player tap one to observe it.
 * OpenWorldMapList logs in and asks for the first page, and ReqListContinentCB hands the reply to
 * SetData; later pages come through WorldMapListObserver to OnNotiWorldListUpdate. Both fill
 * continetnList, from which the recycling scroll draws its cells through SetDataCB, and drawing a
 * cell near the end is what asks for more. lastServerNum, endOfList and requestNewList steer that
 * paging. The hub's timer starts in Start, refreshes the rows' countdowns and is stopped by a
 * button or by OnDestroy.
 */
#include "field/WorldMapListPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "engine/Log.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldObserve.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/PalaceRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "ui/RecyclingScroll.h"
#include "ui/UIGameUtils.h"
#include "widgets/Layout.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace field {

namespace login = packet_client2login;

namespace {

constexpr int kRowHeight = 130;

// The country code has to match exactly, case included; a continent without a ban list bans
// nobody.
bool Banned(const login::ContinentConn& conn, const std::string& country) {
  if (!conn.BanCountryList) return false;
  const auto& list = *conn.BanCountryList;
  return std::find(list.begin(), list.end(), country) != list.end();
}

// Starts from the current number, so the result never falls: 20 with a page holding 18 and 19
// stays 20, and an empty page changes nothing.
int32_t HighestNumber(const std::vector<login::ContinentConn>& page, int32_t current) {
  for (const auto& c : page) current = std::max(current, c.ContinentNumber);
  return current;
}

// A page with fewer entries than WorldList_PageSize is taken as the last. Callers pass the page as
// received, because dropping banned continents first would make a full page look short.
bool ShortPage(const std::vector<login::ContinentConn>& page) {
  return static_cast<int32_t>(page.size()) < core::GameConst::WorldList_PageSize;
}

// Forwards the hub's hooks to the row or the list on the same object.
class WorldMapListIconObserver : public core::GameNotification {
 public:
  void OnNotiWorldListTimer() override {
    if (auto* icon = GetObject().GetComponent<WorldMapListIcon>()) icon->OnNotiWorldListTimer();
  }
};

class WorldMapListObserver : public core::GameNotification {
 public:
  void OnNotiWorldListUpdate(const std::vector<login::ContinentConn>& list) override {
    if (auto* popup = GetObject().GetComponent<WorldMapListPopup>())
      popup->OnNotiWorldListUpdate(list);
  }
};

}  // namespace

// ---- A row ------------------------------------------------------------------------------------

void WorldMapListIcon::Awake() {
  View::Awake();
  if (!GetObject().GetComponent<WorldMapListIconObserver>())
    GetObject().AddComponent<WorldMapListIconObserver>();
  // The click delegate holds a weak handle, so a tap handled after the row has gone does nothing.
  auto weak = WeakAs<WorldMapListIcon>();
  widgets::EventDelegate::Set(EnterBtn->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickEnterBtn();
  });
  NotReadyLabelObj->SetText(rules::LocalText("String_UI_WorldMap", 2));
}

// A connection string that is unset or empty makes the row not ready; the placeholders of
// FillNotReadyList carry just a number and end up here too. SetObjectActive has to run before
// SetUI, which ends in OnNotiWorldListTimer and so reads notReady_.
void WorldMapListIcon::SetData(const login::ContinentConn& _continentInfo) {
  continentConn = _continentInfo;
  SetObjectActive(!continentConn.ConnectionString || continentConn.ConnectionString->empty());
  SetUI();
}

// Cells are reused for other continents, so both sets of parts are written on each call, whatever
// the row showed before.
void WorldMapListIcon::SetObjectActive(bool notReady) {
  notReady_ = notReady;
  EnterBtn->GetObject().SetActive(!notReady);
  capitalObj->SetActive(!notReady);
  palaceSprite->GetObject().SetActive(!notReady);
  NotReadyBtn->GetObject().SetActive(notReady);
  NotReadyLabelObj->GetObject().SetActive(notReady);
  stateLabel->GetObject().SetActive(!notReady);
  stateSprite->GetObject().SetActive(!notReady);
}

void WorldMapListIcon::SetUI() {
  const int32_t number = continentConn.ContinentNumber;
  continentTypeLabel->SetText(rules::LocalText("String_Name_ServerType", number));
  continentName = continentConn.ContinentName.value_or("") + " #" + std::to_string(number);
  continentNameLabel->SetText(continentName);
  enperorNameLabel->SetText(
      rules::GameUtils::GetEmperorName(continentConn.EmperorNick.value_or("")));
  rules::GameUtils::SetPalaceTypeGroupSprite(
      palaceSprite.Get(),
      static_cast<nDataTables::ContinentPalaceTypeGroup>(continentConn.ContinentPalaceType));
  allianceNameLabel->SetText(
      rules::GameUtils::GetEmperorAllianceName(continentConn.EmperorAllianceName.value_or("")));
  const login::ContinentConn* shown = rules::GameUtils::GetCurContinentConn();
  // Its collider is what disabling turns off, so the shown continent's button takes no tap (a
  // row may be filled before it wakes).
  engine::Object& enter = EnterBtn->GetObject();
  if (!enter.GetComponent<widgets::BoxCollider>()) enter.AddComponent<widgets::BoxCollider>();
  // With no shown continent the button stays on; otherwise it goes off just for the row with the
  // shown number.
  EnterBtn->SetIsEnabled(!shown || shown->ContinentNumber != number);
  // Fills the state line at once, so a reused cell does not keep the previous continent's
  // countdown until the next tick.
  OnNotiWorldListTimer();
}

// A siege under way has a fixed text and needs no clock. Otherwise the label shows SiegeNextTick
// minus the continent's clock, so a tick 90 s ahead gives the text for 90 s.
void WorldMapListIcon::OnNotiWorldListTimer() {
  if (notReady_) return;
  if (continentConn.IsStartSiege) {
    stateLabel->SetText(rules::LocalText("String_UI_WorldMap", 20004));
    stateSprite->SetSpriteName("AttackBuff");
    return;
  }
  // The hub's copy of this continent carries its locally advanced clock.
  int64_t now = continentConn.ServerTick;
  // With no matching entry the ServerTick that came with the row is used; it does not advance, so
  // the countdown stands still.
  if (const auto& world = core::GameData::WorldInfo) {
    for (const auto& c : world->continentConnList)
      if (c.ContinentNumber == continentConn.ContinentNumber) {
        now = c.ServerTick;
        break;
      }
  }
  // The saturating subtraction stops at the 64-bit limit where a plain one would overflow.
  stateLabel->SetText(rules::LocalText("String_UI_Palace", 5,
                                       rules::GameUtils::GetTimeTextUseNanoSec(
                                           base::SaturatingSub(continentConn.SiegeNextTick, now))));
  stateSprite->SetSpriteName("Shield");
}

void WorldMapListIcon::OnClickEnterBtn() {
  if (notReady_) return;
  if (auto* hub = routine::Hub<routine::HubWorldObserve>())
    hub->ReqObserveOtherContinent(continentConn.ContinentNumber, {600, 600});
}

// ---- The list ---------------------------------------------------------------------------------

void WorldMapListPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<WorldMapListObserver>())
    GetObject().AddComponent<WorldMapListObserver>();
  auto weak = WeakAs<WorldMapListPopup>();
  widgets::EventDelegate::Set(backButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickBackButton();
  });
  widgets::EventDelegate::Set(closeButton->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnClickCloseButton();
  });
  titleLabel->SetText(rules::LocalText("String_UI_WorldMap", 1));
}

void WorldMapListPopup::Start() {
  PopupController::Start();
  if (auto* hub = routine::Hub<routine::HubWorldObserve>()) hub->StartWorldListTimer();
}

void WorldMapListPopup::OnDestroy() {
  // However it closes, the per-frame timer goes with it; the clocks of the listed continents
  // too, unless the continent map that opened the list still shows them.
  if (auto* hub = routine::Hub<routine::HubWorldObserve>()) {
    // The two buttons stop the timer themselves and set timerStopped_; a popup closed in another
    // way gets here with it still false.
    if (!timerStopped_) hub->StopWorldListTimer();
    auto* ui = ui::UIManager::instance();
    if (!ui || !ui->IsOpenPopup(ui::PopupType::ContinentMap)) hub->StopWorldTickCoroutine();
  }
  PopupController::OnDestroy();
}

// Finds the scroll parts and builds those the template lacks. It works once: a set recyclingScroll
// ends later calls at the first line. The clip region built here is 4 * 130 = 520 units high, four
// rows.
void WorldMapListPopup::FindRecyclingScroll() {
  if (recyclingScroll) return;
  engine::Object& area = *scrollObj.Get();
  if (!area.GetComponent<widgets::UIPanel>()) {
    auto* panel = area.AddComponent<widgets::UIPanel>();
    panel->clipping = widgets::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 900, 4 * kRowHeight};
  }
  scroll = area.GetComponent<widgets::UIScrollView>();
  if (!scroll) {
    scroll = area.AddComponent<widgets::UIScrollView>();
    scroll->movement = widgets::Movement::Vertical;
  }
  engine::Object* grid = area.Find("Grid");
  if (!grid) grid = area.CreateChild("Grid");
  iconObj = area.Find("IconObj");
  if (!iconObj) iconObj = area.CreateChild("IconObj");
  // Hidden, since it is the pattern for the cells and not a row itself.
  iconObj->SetActive(false);
  recyclingScroll = grid->GetComponent<ui::RecyclingScroll>();
  if (!recyclingScroll) recyclingScroll = grid->AddComponent<ui::RecyclingScroll>();
  recyclingScroll->itemObject = iconObj->Weak();
  recyclingScroll->columnLimit = 1;
  recyclingScroll->cellWidth = 900;
  recyclingScroll->cellHeight = kRowHeight;
}

// The page is measured and its highest number taken before banned continents are dropped, so these
// still move the paging on. If a page holds 1 to 20 and 20 is banned, 19 rows are listed, yet the
// next request starts at 21.
void WorldMapListPopup::SetData(std::vector<login::ContinentConn> page) {
  if (ShortPage(page)) endOfList = true;
  lastServerNum = HighestNumber(page, lastServerNum);
  const std::string country = ui::GameUtils::GetCountryCode();
  continetnList.clear();
  for (auto& c : page)
    if (!Banned(c, country)) continetnList.push_back(std::move(c));
  if (static_cast<int32_t>(continetnList.size()) < minListCount) FillNotReadyList();
  FindRecyclingScroll();
  auto weak = WeakAs<WorldMapListPopup>();
  // Called once the list is complete, since the callback reads continetnList by index.
  recyclingScroll->SetScroll(static_cast<int>(continetnList.size()),
                             [weak](engine::Object* cell, int index) {
                               auto* s = weak.Get();
                               return s && s->SetDataCB(cell, index);
                             });
}

// Numbers the placeholders on from the rows present: two rows and a minimum of four add 3 and 4.
void WorldMapListPopup::FillNotReadyList() {
  for (auto n = static_cast<int32_t>(continetnList.size()) + 1; n <= minListCount; ++n) {
    login::ContinentConn empty;
    empty.ContinentNumber = n;
    continetnList.push_back(std::move(empty));
  }
}

// requestNewList stays set until OnNotiWorldListUpdate clears it, so scrolling in the meantime
// sends no second request.
void WorldMapListPopup::RequestNextPage() {
  requestNewList = true;
  if (auto* hub = routine::Hub<routine::HubWorldObserve>())
    hub->ReqListContinentByPage(lastServerNum + 1, nullptr);
}

// Fills one cell, and near the end asks for the next page first: with 20 rows, from index 18 on.
// False means that the cell got no data.
bool WorldMapListPopup::SetDataCB(engine::Object* _obj, int _index) {
  const auto count = static_cast<int>(continetnList.size());
  if (count - _index <= 2 && !endOfList && !requestNewList) RequestNextPage();
  if (_index < 0 || _index >= count || !_obj) return false;
  auto* icon = _obj->GetComponent<WorldMapListIcon>();
  if (!icon) icon = _obj->AddComponent<WorldMapListIcon>();
  icon->SetData(continetnList[static_cast<std::size_t>(_index)]);
  return true;
}

void WorldMapListPopup::OnNotiWorldListUpdate(const std::vector<login::ContinentConn>& list) {
  // Cleared at the top because RequestNextPage at the bottom sets it again; clearing it after that
  // would let a second request out.
  requestNewList = false;
  if (ShortPage(list)) endOfList = true;
  // A page that brings no higher number ends the paging: asking again would loop.
  const int32_t before = lastServerNum;
  lastServerNum = HighestNumber(list, lastServerNum);
  if (lastServerNum <= before && !list.empty()) endOfList = true;
  const std::string country = ui::GameUtils::GetCountryCode();
  bool added = false;
  for (const auto& c : list) {
    if (Banned(c, country)) continue;
    continetnList.push_back(c);
    added = true;
    // The entry is already in the list, so its index is valid when the cell is filled.
    if (recyclingScroll) recyclingScroll->AddItem(static_cast<int>(continetnList.size()) - 1);
  }
  // A full page of banned continents adds no cell whose drawing could ask for more, so the next
  // page is requested from here until one adds a row or the list ends.
  if (!endOfList && !added) RequestNextPage();
}

void WorldMapListPopup::OnClickBackButton() {
  // Set before the popup closes, so OnDestroy does not stop the timer a second time.
  timerStopped_ = true;
  if (auto* hub = routine::Hub<routine::HubWorldObserve>()) hub->StopWorldListTimer();
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::WorldMapList);
}

void WorldMapListPopup::OnClickCloseButton() {
  timerStopped_ = true;
  if (auto* hub = routine::Hub<routine::HubWorldObserve>()) hub->StopWorldListTimer();
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

// ---- Opening ----------------------------------------------------------------------------------

namespace {

// The first page's reply: the continent list popup, given the page.
void ReqListContinentCB(const std::any&, const std::any& reply) {
  // The pointer form of any_cast gives null for a reply of another type instead of throwing; no
  // popup opens then.
  const auto* rsp = std::any_cast<std::shared_ptr<login::RspListContinent>>(&reply);
  auto* ui = ui::UIManager::instance();
  if (!rsp || !*rsp || !ui) return;
  if (auto* popup = ui->MakePopup<WorldMapListPopup>(ui::PopupType::WorldMapList))
    popup->SetData((*rsp)->List.value_or(std::vector<login::ContinentConn>{}));
}

}  // namespace

void OpenWorldMapList() {
  auto* hub = routine::Hub<routine::HubWorldObserve>();
  if (!hub) return;
  hub->WorldLogin([] {
    // Looked up anew, since the hub seen before the login may be gone when this runs.
    auto* hub = routine::Hub<routine::HubWorldObserve>();
    if (!hub) return;
    hub->ReqListContinentByPage(1, ReqListContinentCB);
  });
}

void RegisterWorldMapListPopup() {
  ui::UIManager::RegisterPopupController<WorldMapListPopup>(ui::PopupType::WorldMapList);
}

}  // namespace field
