/*
 * Fills the two-tab wonder popup and its rows. SetPopup is the single redraw path: Start, a tab
 * change and a field-object reply all go through it, and it rebuilds the chosen tab from data
 * already held. Wonder rows combine the table's wonder kinds with the stored alliance records,
 * while the history tab draws from one growing list that SetInfo starts and later pages extend.
 * SetInfo stores the first page without drawing it, so it has to run before the redraw that is to
 * show it. Callbacks that may fire later hold weak handles to the popup.
 */
#include "alliance/wonder/WonderOverallInfoPopup.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceNotification.h"
#include "alliance/AllianceScreenKit.h"
#include "alliance/territory/TerritoryTermsPopup.h"
#include "alliance/wonder/WonderHistroyUI.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/WonderRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::WonderFieldObjStateType;
using TabType = WonderOverallInfoPopup::WonderOverallInfoPopupTabType;

namespace {

constexpr float kWonderListRowHeight = 160;
constexpr int kWonderTabGroup = 336;

// Null until an alliance field-object reply is held. The pointer is borrowed from that reply, so
// use it at once and do not store it.
const pc::AllianceFieldObjInfo* OverviewFieldObjects() {
  const auto& held = core::GameData::MyAllianceInfo;
  if (!held || !held->rspGetAllianceFieldObjInfo_data) return nullptr;
  return held->rspGetAllianceFieldObjInfo_data->AlFOInfo.get();
}

// Sits on the same object as the popup and passes the notification on. It looks the popup up at
// each call, so it holds no pointer that could go stale.
class WonderOverviewObserver : public core::GameNotification {
 public:
  void OnGetAllianceFieldObjInfo() override {
    if (auto* p = GetObject().GetComponent<WonderOverallInfoPopup>())
      p->OnGetAllianceFieldObjInfo();
  }
};

}  // namespace

// ---- A wonder row -----------------------------------------------------------------------------

void AllianceTerritoryWonderList::Awake() {
  View::Awake();
  OnClick(detailButton.Get(), this, &AllianceTerritoryWonderList::OnDetailInfo);
  OnClick(questionButton.Get(), this, &AllianceTerritoryWonderList::OnQuestion);
  OnClick(moveButton.Get(), this, &AllianceTerritoryWonderList::OnMove);
}

// The completion flag, a record and the owner check must all hold, so a kind that is merely being
// built is not owned, even when the builder is the player's alliance.
bool AllianceTerritoryWonderList::OwnedByMe(const pc::WonderInfoForAllianceView& view) {
  return view.IsCompleted && view.WonderInfo &&
         GU::CheckMyAlliance(wonder::Str(view.WonderInfo->OwnerAllianceUUID));
}

void AllianceTerritoryWonderList::SetInfo(const nDataTables::cAllianceBuilding_Attribute& row) {
  // Must come first: Kind() reads attr, and the lookups below depend on it.
  attr = row;
  wonderInfo = OwnWonderRecord(Kind());
  // Rows are reused, so the view starts blank again. If the reply has no entry for this kind, the
  // row keeps this blank view with just the kind filled in, not the data of an earlier fill.
  worldWonderInfo = pc::WonderInfoForAllianceView{};
  worldWonderInfo.FOType = static_cast<uint16_t>(Kind());
  if (const auto* info = OverviewFieldObjects(); info && info->WonderInfoForView)
    for (const auto& view : *info->WonderInfoForView)
      if (view.FOType == static_cast<uint16_t>(Kind())) worldWonderInfo = view;
  // Drawn after both records are in place, because SetUI chooses its layout by comparing them.
  SetUI();
  SetNoti();
}

void AllianceTerritoryWonderList::SetNoti() {
  engine::Object* o = widgets::FindOrCreatePath(GetObject(), "Noti");
  auto* marker = o->GetComponent<AllianceWonderNotification>();
  // The marker and its red dot are set up on the first fill and reused afterwards; just its kind
  // and owner are refreshed, since a reused row may be given another kind.
  if (!marker) {
    marker = o->AddComponent<AllianceWonderNotification>();
    marker->noti = widgets::FindOrCreatePath(*o, "RedDot")->Weak();
    marker->notiType = AllianceBaseNotification::NotiType::List;
  }
  marker->type = Kind();
  if (worldWonderInfo.WonderInfo)
    marker->allianceUUID = wonder::Str(worldWonderInfo.WonderInfo->OwnerAllianceUUID);
  marker->Set();
}

void AllianceTerritoryWonderList::SetAction(int key,
                                            void (AllianceTerritoryWonderList::*handler)()) {
  lbBtnAction->SetText(wonder::AllianceText(key));
  OnClick(btnAction.Get(), this, handler);
}

// Picks one of three layouts, in this order: the wonder is completed, the player's alliance has
// its own record of it, or neither. Each branch sets every section on or off, because a reused row
// may still show a different layout.
void AllianceTerritoryWonderList::SetUI() {
  spWonder->SetSpriteName(attr.AllianceBuildingIMG);
  lbWonderName->SetText(GU::GetFieldObjectName(Kind()));
  // Turned on before the branches because the last one may have turned it off in an earlier draw.
  wonder::SetButtonEnabled(btnAction.Get(), true);
  const pc::AllianceWonderInfo* done = worldWonderInfo.WonderInfo.get();
  if (worldWonderInfo.IsCompleted && done) {
    Show(objComplete.Get(), true);
    Show(objCoordinate.Get(), true);
    Show(objBuilding.Get(), false);
    Show(objOther.Get(), false);
    Show(&lbConstructCondition->GetObject(), false);
    lbCoordinate->SetText(wonder::PosLink(done->Pos));
    DrawSymbol(*allianceSymbolPos, done->OwnerAllianceSymbol);
    lbAliceName->SetText(rules::LocalText(
        "String_UI_Alliance", 24,
        wonder::AllianceName(done->OwnerAllianceInitial, done->OwnerAllianceName)));
    lbAliceLeaderName->SetText(
        rules::LocalText("String_UI_Alliance", 40001,
                         widgets::EscapeMarkup(wonder::Str(done->OwnerAllianceLeaderNickname))));
    // Protection time and alliance power take turns in the same block: while the wonder is
    // protected the countdown shows, afterwards the owner's power.
    if (GU::CheckProtectedWonder(done->ConstructedTick)) {
      Show(objAllaincePower.Get(), false);
      Show(objProtectedTime.Get(), true);
      StartProtectedTimer(done->ConstructedTick);
    } else {
      Show(objProtectedTime.Get(), false);
      Show(objAllaincePower.Get(), true);
      lbAlicePower->SetText(rules::LocalText("String_UI_Alliance", 40002,
                                             GU::GetNumberString(done->OwnerAlliancePower, true)));
    }
    // The button carries the support action for the player's own wonder and the declare action for
    // another alliance's.
    if (OwnedByMe(worldWonderInfo))
      SetAction(17, &AllianceTerritoryWonderList::OnSupport);
    else
      SetAction(100019, &AllianceTerritoryWonderList::OnDeclare);
  } else if (wonderInfo) {
    Show(objComplete.Get(), false);
    Show(objBuilding.Get(), true);
    Show(objOther.Get(), false);
    Show(objCoordinate.Get(), false);
    Show(&lbConstructCondition->GetObject(), false);
    lbCoordinate2->SetText(wonder::PosLink(wonderInfo->Pos));
    lbMyAllianceName->SetText(rules::LocalText(
        "String_UI_Alliance", 24,
        wonder::AllianceName(wonderInfo->OwnerAllianceInitial, wonderInfo->OwnerAllianceName)));
    DrawSymbol(*myAllianceSymbolPos, wonderInfo->OwnerAllianceSymbol);
    const auto state = static_cast<WonderFieldObjStateType>(wonderInfo->StateType);
    // Building and destroying run towards an end tick and get a countdown. An incomplete wonder
    // gets a fixed text instead.
    if (state == WonderFieldObjStateType::WFST_Building ||
        state == WonderFieldObjStateType::WFST_Destroying)
      StartTimer(wonderInfo->CurrentStateEndTick, wonderInfo->StateType);
    else if (state == WonderFieldObjStateType::WFST_Incomplete)
      lbRamainTime->SetText(wonder::AllianceText(10035));
    SetAction(100023, &AllianceTerritoryWonderList::OnSupport);
  } else {
    Show(objComplete.Get(), false);
    Show(objBuilding.Get(), false);
    Show(objCoordinate.Get(), false);
    Show(objOther.Get(), true);
    Show(&lbConstructCondition->GetObject(), true);
    lbWorldConstructing->SetText(
        worldWonderInfo.Count >= 1
            ? rules::LocalText("String_UI_Alliance", 100020, worldWonderInfo.Count)
            : wonder::AllianceText(25));
    SetAction(10022, &AllianceTerritoryWonderList::SetPositionObject);
    // One check drives both the condition text and the button, so the text always explains why the
    // button is on or off.
    const bool buildable = GU::CheckPossibleAllianceBuildingBuild(Kind());
    lbConstructCondition->SetText(wonder::AllianceText(buildable ? 10021 : 10024));
    wonder::SetButtonEnabled(btnAction.Get(), buildable);
  }
  // Runs after the branches so that it replaces the text chosen there. The label is visible in the
  // third layout alone, so for the other two this changes nothing on screen, and the button keeps
  // its state.
  if (GU::CheckExistWonder()) lbConstructCondition->SetText(wonder::AllianceText(18));
}

void AllianceTerritoryWonderList::StartTimer(int64_t endTick, uint16_t state) {
  // A row inside a hidden tab starts no countdown. It gets one when SetUI runs again with the row
  // active, so whoever fills rows must show them first.
  if (GetObject().ActiveInHierarchy()) countdowns_.StartState(endTick, state, lbRamainTime.Get());
}

void AllianceTerritoryWonderList::StartProtectedTimer(int64_t constructedTick) {
  if (GetObject().ActiveInHierarchy())
    countdowns_.StartProtected(constructedTick, lbProtectedTime.Get());
}

void AllianceTerritoryWonderList::Update() {
  View::Update();
  // When Step returns true, the row is drawn again from the records it already holds, without
  // asking the server. SetUI then repeats the protection check and can switch from the countdown
  // to the power.
  if (countdowns_.Step(wonder::ServerTick())) SetUI();
}

void AllianceTerritoryWonderList::OnDisable() {
  View::OnDisable();
  // Hiding the row or its tab ends the countdowns; the next SetUI on an active row starts them
  // again.
  countdowns_.Stop();
}

void AllianceTerritoryWonderList::OnMove() {
  if (worldWonderInfo.WonderInfo) MoveToWonder(worldWonderInfo.WonderInfo->Pos);
}
// Does the same as the move button: it leads to the wonder, and no declaration is sent from here.
void AllianceTerritoryWonderList::OnDeclare() { OnMove(); }
void AllianceTerritoryWonderList::OnSupport() {
  // Before completion there is no completed record; my alliance's own one leads there.
  if (worldWonderInfo.WonderInfo)
    OnMove();
  else if (wonderInfo)
    MoveToWonder(wonderInfo->Pos);
}
void AllianceTerritoryWonderList::OnDetailInfo() {
  if (auto* hub = routine::Hub<routine::HubWorldWonder>())
    hub->OpenPopup_WonderDetailInfoPopup(Kind());
}
void AllianceTerritoryWonderList::SetPositionObject() { PlaceWonder(Kind()); }
void AllianceTerritoryWonderList::OnQuestion() { OpenTerritoryTerms(Kind()); }

// ---- The popup --------------------------------------------------------------------------------

void WonderOverallInfoPopup::Awake() {
  PopupController::Awake();
  // The check keeps a second observer off the object, which would redraw the popup twice for each
  // reply.
  if (!GetObject().GetComponent<WonderOverviewObserver>())
    GetObject().AddComponent<WonderOverviewObserver>();
  SetUpWonderHistoryScroll(*historyListScrollView, *historyGrid,
                           historyListScrollView.Synthesized());
  SetUpWonderHistoryScroll(*wonderListScrollView, *wonderGrid, wonderListScrollView.Synthesized());
  // The drag and toggle callbacks hold this weak handle and not `this`, so a call arriving after
  // the popup is gone does nothing.
  auto weak = WeakAs<WonderOverallInfoPopup>();
  historyListScrollView->onDragFinished = [weak] {
    if (auto* self = weak.Get()) self->OnDragFinished();
  };
  lbHistoryInfo->SetText(
      rules::LocalText("String_UI_Alliance", 100031, wonder::kWonderHistoryMaxCount));
  historyEmptyLabel->SetText(wonder::AllianceText(wonder::kWonderHistoryEmptyText));
  // Shown once the history tab finds no line.
  Show(objHistoryEmpty.Get(), false);
  for (widgets::UIToggle* toggle : {wonderListToggle.Get(), historyListToggle.Get()}) {
    // Both toggles share one group number, which makes them alternatives to each other.
    toggle->group = kWonderTabGroup;
    auto handle = toggle->WeakAs<widgets::UIToggle>();
    widgets::EventDelegate::Set(toggle->onChange, [weak, handle] {
      auto* s = weak.Get();
      auto* t = handle.Get();
      if (s && t) s->OnChangeTab(*t);
    });
  }
  // Start reads the toggles to choose the first tab, so the wonder list is preselected here when
  // both of them report Synthesized().
  if (wonderListToggle.Synthesized() && historyListToggle.Synthesized())
    wonderListToggle->Set(true, false);
  OnClick(backButton.Get(), this, &WonderOverallInfoPopup::OnClickBackButton);
  OnClick(closeButton.Get(), this, &WonderOverallInfoPopup::OnCloseAllPopup);
}

void WonderOverallInfoPopup::Start() {
  PopupController::Start();
  SetType(historyListToggle->Value() ? TabType::HistoryList : TabType::WonderList);
  SetPopup();
}

void WonderOverallInfoPopup::OnDestroy() {
  // The hub may already be gone when the object is destroyed, so its existence is checked before
  // the notification state is saved.
  if (routine::HubExists()) routine::Hub<routine::HubAllianceNoti>()->SaveAllianceWonderNotiInfo();
  PopupController::OnDestroy();
}

void WonderOverallInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast gives null on a type mismatch instead of throwing. The argument
  // must hold exactly this vector type; anything else leaves the list as it was.
  if (const auto* list = std::any_cast<std::vector<pc::WonderHistoryInfo>>(&args[0]))
    SetInfo(*list);
}

void WonderOverallInfoPopup::SetInfo(const std::vector<pc::WonderHistoryInfo>& list) {
  wonderHistoryList = list;
  // Paging starts over and the given list counts as the first page. With 30 records another page
  // may be requested; with 12 the page was short, so no request will follow.
  paging = {};
  paging.Received(list.size());
}

void WonderOverallInfoPopup::OnChangeTab(widgets::UIToggle& toggle) {
  // The toggle being switched off reports a change too. Ignoring it leaves one redraw per tab
  // change.
  if (!toggle.Value()) return;
  const std::string& name = toggle.GetObject().Name();
  // The tab is recognised by its object's name, so renaming either toggle object stops that tab
  // from opening.
  if (name == "WonderList")
    SetType(TabType::WonderList);
  else if (name == "HistoryList")
    SetType(TabType::HistoryList);
  else
    return;
  SetPopup();
}

void WonderOverallInfoPopup::SetPopup() {
  SetNoti();
  const bool history = wonderOverallInfoPopupTabType == TabType::HistoryList;
  // The scroll views are switched before they are filled. Rows filled inside a hidden view would
  // not start their countdowns, because StartTimer and StartProtectedTimer refuse inactive rows.
  Show(&historyListScrollView->GetObject(), history);
  Show(&wonderListScrollView->GetObject(), !history);
  if (history) {
    SetHistoryList();
    ResetScrollNextStep(*historyListScrollView);
  } else {
    SetWonderList();
    ResetScrollNextStep(*wonderListScrollView);
  }
}

void WonderOverallInfoPopup::SetNoti() {
  for (auto* marker : GetObject().GetComponentsInChildren<AllianceWonderNotification>(true))
    marker->Set();
}

void WonderOverallInfoPopup::SetWonderList() {
  std::vector<nDataTables::cAllianceBuilding_Attribute> kinds;
  if (const auto table = datatables::AllianceBuildingTable())
    for (const auto& row : table->AllianceBuilding_Attribute)
      if (GU::CheckFieldTypeWonder(row.FieldObjType)) kinds.push_back(row);
  int i = 0;
  for (const auto& row : kinds)
    RowAt<AllianceTerritoryWonderList>(*wonderGrid, i++, kWonderListRowHeight)->SetInfo(row);
  // Rows left from a longer earlier fill are hidden, not destroyed: with four kinds, rows 0 to 3
  // are filled and those from 4 on disappear.
  HideRowsFrom(*wonderGrid, i);
  RepositionWonderListObjectPool();
}

// Changes positions, not the order of the grid's children, so RowAt can go on addressing rows by
// the same index. Needs SetInfo to have run on the rows, as the sort reads their records. Hidden
// rows are left out and so leave no gap.
void WonderOverallInfoPopup::RepositionWonderListObjectPool() {
  std::vector<AllianceTerritoryWonderList*> rows;
  for (engine::Object* child : wonderGrid->Children())
    if (child->ActiveSelf())
      if (auto* row = child->GetComponent<AllianceTerritoryWonderList>()) rows.push_back(row);
  // Wonders my alliance holds first, then by kind.
  std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
    const bool ma = AllianceTerritoryWonderList::OwnedByMe(a->worldWonderInfo);
    const bool mb = AllianceTerritoryWonderList::OwnedByMe(b->worldWonderInfo);
    if (ma != mb) return ma;
    return a->attr.FieldObjType < b->attr.FieldObjType;
  });
  // Each row is centred in its slot, counting downwards: with a height of 160 the centres lie at
  // -80, -240, -400 and so on.
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i]->GetObject().SetLocalPosition(
        {0, -kWonderListRowHeight * (static_cast<float>(i) + 0.5f), 0});
}

void WonderOverallInfoPopup::SetHistoryList() {
  // Clears the grid before adding from index 0; otherwise each return to this tab would repeat the
  // lines. The list holds all pages received so far, so none has to be fetched again.
  GetEngine().DestroyChildren(historyGrid.Get());
  AddHitoryList(0);
}

void WonderOverallInfoPopup::AddHitoryList(std::size_t startIndex) {
  // The empty sign is updated before the early return, so it appears for an empty list and goes
  // away once there are records.
  Show(objHistoryEmpty.Get(), wonderHistoryList.empty());
  if (wonderHistoryList.empty()) return;
  // A new page passes the old list size as startIndex, so just the added records get lines. An
  // empty page makes startIndex equal to the size, and the loop adds nothing.
  for (std::size_t i = startIndex; i < wonderHistoryList.size(); ++i) {
    const auto& record = wonderHistoryList[i];
    WonderHistoryItem::Make(
        *historyGrid, static_cast<int>(i),
        GU::GetFieldObjectName(static_cast<nDataTables::FieldObjType>(record.FOType)), record);
  }
  // The content has grown, so the old bounds no longer fit it.
  historyListScrollView->InvalidateBounds();
}

void WonderOverallInfoPopup::OnDragFinished() {
  // The drag test comes last because it measures the content again; the cheap checks before it
  // rule out most needless measuring, such as when a request is already under way.
  if (wonderOverallInfoPopupTabType != TabType::HistoryList || wonderHistoryList.empty() ||
      !paging.CanRequest() || !wonder::DraggedPastEnd(*historyListScrollView))
    return;
  auto* hub = routine::Hub<routine::HubWorldWonder>();
  // Leaves before `requesting` is set, so a later drag can try again.
  if (!hub) return;
  // Set before the call: if the reply came back during it, setting the flag afterwards would block
  // every later page.
  paging.requesting = true;
  auto weak = WeakAs<WonderOverallInfoPopup>();
  // The number of records held is the offset of the next page: with 30 held, the request starts at
  // 30.
  hub->ReqGetWonderHistoryPage(
      static_cast<int64_t>(wonderHistoryList.size()),
      [weak](const std::shared_ptr<pc::RspGetWonderHistoryPage_data>& rsp) {
        if (auto* self = weak.Get()) self->HistoryDataRecieve(rsp);
      });
}

void WonderOverallInfoPopup::HistoryDataRecieve(
    const std::shared_ptr<pc::RspGetWonderHistoryPage_data>& rsp) {
  // Taken before the insert, as it marks where the new lines begin.
  const std::size_t from = wonderHistoryList.size();
  // A null reply or one without a list counts as zero records. Received then treats it as a short
  // page, which ends paging until SetInfo resets it.
  const std::size_t count =
      rsp && rsp->WonderHistoryInfoList ? rsp->WonderHistoryInfoList->size() : 0;
  if (count > 0)
    wonderHistoryList.insert(wonderHistoryList.end(), rsp->WonderHistoryInfoList->begin(),
                             rsp->WonderHistoryInfoList->end());
  // Example: 30 held plus a page of 5 makes 35 and ends the paging. Full pages continue up to the
  // limit: at 180 another may be asked for, and the 210 that result stop further requests.
  paging.Received(count);
  AddHitoryList(from);
  // Released after the list, the count and the lines agree again, so the next request starts from
  // the right offset.
  paging.requesting = false;
}

void WonderOverallInfoPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::WonderOverallInfo);
}

void WonderOverallInfoPopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void RegisterWonderOverallInfoPopup() {
  // Ties the popup type to this class; the back button closes the popup by the same type.
  ui::UIManager::RegisterPopupController<WonderOverallInfoPopup>(ui::PopupType::WonderOverallInfo);
}

}  // namespace alliance
