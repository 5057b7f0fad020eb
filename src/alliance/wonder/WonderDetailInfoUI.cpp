/*
 * Runs the wonder detail popup and its list rows. A SetData overload picks the display type, Begin
 * caches the view, my alliance's record and the table row, and SetUI redraws everything from those
 * fields, either as a completed wonder with guardians or as a race of building alliances. An
 * observer on the same object forwards notifications: new lists are stored and redrawn, while
 * completion or destruction only sets a flag that the next field object notification turns into a
 * reopening through the hub. Update steps the countdowns and redraws when protection ends.
 */
#include "alliance/wonder/WonderDetailInfoUI.h"

#include <algorithm>
#include <any>

#include "alliance/AllianceScreenKit.h"
#include "alliance/territory/TerritoryTermsPopup.h"
#include "alliance/wonder/WonderGuardianItem.h"
#include "alliance/wonder/WonderKit.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "field/FieldMoves.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldCommon.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "rules/field/WonderRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::WonderFieldObjStateType;

namespace {

constexpr int kWonderEffectLabels = 6;
constexpr float kWonderAllianceRowHeight = 110;
constexpr float kWonderGuardianRowHeight = 130;

bool WonderStateIs(uint16_t state, WonderFieldObjStateType s) {
  return state == static_cast<uint16_t>(s);
}

// An end tick already passed gives the text for zero, not for a negative time.
std::string RemainText(int64_t endTick, int64_t now) {
  return GU::GetTimeTextUseNanoSec(std::max<int64_t>(endTick - now, 0));
}

// Sits on the popup's own object and looks the popup up for each notification, so it holds no
// pointer that could go stale. Without a popup component the notification is dropped.
class WonderDetailObserver : public core::GameNotification {
 public:
  void OnUpdateWonderGuardianData(const std::vector<pc::WonderGuardianInfo>& list) override {
    if (auto* p = Popup()) p->OnUpdateWonderGuardianData(list);
  }
  void OnUpdateWonderBuildingAlliance(const std::vector<pc::AllianceWonderInfo>& list) override {
    if (auto* p = Popup()) p->OnUpdateWonderBuildingAlliance(list);
  }
  void OnCompleteWonder(nDataTables::FieldObjType type) override {
    if (auto* p = Popup()) p->OnCompleteWonder(type);
  }
  void OnDestroyWonder(nDataTables::FieldObjType type) override {
    if (auto* p = Popup()) p->OnDestroyWonder(type);
  }
  void OnGetAllianceFieldObjInfo() override {
    if (auto* p = Popup()) p->OnGetAllianceFieldObjInfo();
  }

 private:
  WonderDetailInfoUI* Popup() { return GetObject().GetComponent<WonderDetailInfoUI>(); }
};

}  // namespace

// Lets the caller through once per whole server second, which keeps per-frame callers from
// rebuilding their text every frame. If the last pass was in second 41, calls return false until
// the quotient changes to 42. While fresh is set, the first call passes even in the same second.
bool WonderSecondTicker::Due(int64_t now) {
  if (!running) return false;
  const int64_t second = now / wonder::kWonderNanoPerSec;
  if (!fresh && second == lastSecond) return false;
  fresh = false;
  lastSecond = second;
  return true;
}

// Holds the label weakly, so a label destroyed during the countdown is skipped in Step. A null
// label leaves an empty handle and the countdown runs without drawing.
void WonderCountdowns::StartState(int64_t endTick, uint16_t state, widgets::UILabel* label) {
  stateEnd_ = endTick;
  stateType_ = state;
  stateLabel_ = label ? label->WeakAs<widgets::UILabel>() : engine::WeakHandle<widgets::UILabel>();
  state_.Start();
}

void WonderCountdowns::StartProtected(int64_t constructedTick, widgets::UILabel* label) {
  constructed_ = constructedTick;
  protectedLabel_ =
      label ? label->WeakAs<widgets::UILabel>() : engine::WeakHandle<widgets::UILabel>();
  protected_.Start();
}

// Ends both countdowns without touching the labels, which keep their last text.
void WonderCountdowns::Stop() {
  state_.Stop();
  protected_.Stop();
}

// Advances two independent countdowns. The result concerns protection alone: true tells the caller
// that it has just ended and the screen needs a redraw. The end of a building state is not
// reported.
bool WonderCountdowns::Step(int64_t now) {
  if (state_.Due(now)) {
    const int64_t remain = stateEnd_ - now;
    if (remain <= 0) {
      // The label keeps its last text.
      state_.Stop();
    } else if (auto* label = stateLabel_.Get()) {
      const bool building = WonderStateIs(stateType_, WonderFieldObjStateType::WFST_Building);
      label->SetText(rules::LocalText("String_UI_Alliance", building ? keys_.building : keys_.other,
                                      GU::GetTimeTextUseNanoSec(remain)));
    }
  }
  if (!protected_.Due(now)) return false;
  // The protection end is not stored; the time left is worked out from the construction tick on
  // each pass.
  const int64_t remain = GU::GetWonderProtectedRemainTick(constructed_, now);
  if (remain <= 0) {
    // Stopped before returning true, so the end is reported once per start and the caller does not
    // redraw every frame.
    protected_.Stop();
    return true;
  }
  if (auto* label = protectedLabel_.Get())
    label->SetText(rules::LocalText("String_UI_Alliance", keys_.protection,
                                    GU::GetTimeTextUseNanoSec(remain)));
  return false;
}

// Returns a copy of the first matching row. When the table or the row is absent, the result is a
// default row carrying just the type, so callers need no null test but may find empty fields such
// as the image name.
nDataTables::cAllianceBuilding_Attribute WonderAttribute(nDataTables::FieldObjType type) {
  if (const auto table = datatables::AllianceBuildingTable())
    for (const auto& row : table->AllianceBuilding_Attribute)
      if (row.FieldObjType == type) return row;
  nDataTables::cAllianceBuilding_Attribute bare;
  bare.FieldObjType = type;
  return bare;
}

// Gives null as soon as one level of the held response is absent. The match is copied, so the
// result stays valid when the held list is replaced, but does not follow its changes; Begin
// fetches it anew.
std::shared_ptr<pc::AllianceWonderInfo> OwnWonderRecord(nDataTables::FieldObjType type) {
  const auto& held = core::GameData::MyAllianceInfo;
  if (!held || !held->rspGetAllianceFieldObjInfo_data ||
      !held->rspGetAllianceFieldObjInfo_data->AlFOInfo)
    return nullptr;
  const auto& list = held->rspGetAllianceFieldObjInfo_data->AlFOInfo->WonderInfoList;
  if (!list) return nullptr;
  for (const auto& w : *list)
    if (w.FOType == static_cast<uint16_t>(type)) return std::make_shared<pc::AllianceWonderInfo>(w);
  return nullptr;
}

// A position with fewer than two values is ignored, as there is no tile to go to.
void MoveToWonder(const std::optional<std::vector<int32_t>>& pos) {
  if (pos && pos->size() >= 2) GU::MoveFieldWithActionBtn(*pos);
}

// The build check runs on the click itself, so the button may be offered even when placing is not
// possible at the moment.
void PlaceWonder(nDataTables::FieldObjType type) {
  if (!GU::CheckPossibleWonderBuild(type)) return;
  GU::MoveFieldWithMoveObj(routine::field::MyTownTile(), type, nDataTables::StackableType::ST_None,
                           false);
}

// ---- A building alliance ----------------------------------------------------------------------

void WonderDetailInfoAllianceItem::Awake() {
  View::Awake();
  OnClick(moveButton.Get(), this, &WonderDetailInfoAllianceItem::OnMove);
}

// Stores a copy and draws nothing. Start does the drawing, so the data has to be set before Start
// runs.
void WonderDetailInfoAllianceItem::SetData(const pc::AllianceWonderInfo& record, int32_t rank) {
  wonderInfo = record;
  ranking = rank;
  maxWorkAmount = wonder::WonderWorkAmount(static_cast<nDataTables::FieldObjType>(record.FOType));
}

void WonderDetailInfoAllianceItem::Start() {
  View::Start();
  SetUI();
}

void WonderDetailInfoAllianceItem::SetUI() {
  DrawSymbol(*symbolPos, wonderInfo.OwnerAllianceSymbol);
  lbAliceName->SetText(
      wonder::AllianceName(wonderInfo.OwnerAllianceInitial, wonderInfo.OwnerAllianceName));
  lbCoordinate->SetText(wonder::PosLink(wonderInfo.Pos));
  StartTimer();
  SetRankingLabel();
}

void WonderDetailInfoAllianceItem::SetRankingLabel() {
  RankLabel->SetText(std::to_string(ranking));
  const auto look = rules::GameUtils::GetRankMedal(ranking);
  // A rank without a medal keeps the sprite and label colour it already has.
  if (!look.medal) return;
  RankBGSprite->SetSpriteName(look.sprite);
  // The medal colour comes in 0 to 255 and the label takes 0 to 1: 255 becomes 1.0 and 51 becomes
  // 0.2.
  RankLabel->color = {look.r / 255.0f, look.g / 255.0f, look.b / 255.0f, 1};
}

// Takes a snapshot of the record for the ticker and steps at once, so the row need not wait for
// its next Update to show progress.
void WonderDetailInfoAllianceItem::StartTimer() {
  progressRecord_ = wonderInfo;
  ticker_.Start();
  StepProgress();
}

void WonderDetailInfoAllianceItem::Update() {
  View::Update();
  if (ticker_.running) StepProgress();
}

void WonderDetailInfoAllianceItem::StepProgress() {
  const int64_t now = wonder::ServerTick();
  if (!ticker_.Due(now)) return;
  const wonder::WonderProgress p = wonder::BuildProgress(progressRecord_, maxWorkAmount, now);
  lbRemainTime->SetText(rules::LocalText("String_UI_Alliance", p.key,
                                         GU::GetNumberString(p.ratio, 1, false),
                                         RemainText(progressRecord_.CurrentStateEndTick, now)));
  // An incomplete site gets its text drawn once and then stands still. Other states go on each
  // second, even past the end tick, where the remaining time stays at zero.
  if (WonderStateIs(progressRecord_.StateType, WonderFieldObjStateType::WFST_Incomplete))
    ticker_.Stop();
}

void WonderDetailInfoAllianceItem::OnMove() {
  if (wonderInfo.Pos && wonderInfo.Pos->size() >= 2) GU::MoveField(*wonderInfo.Pos);
}

// ---- The popup --------------------------------------------------------------------------------

void WonderDetailInfoUI::Awake() {
  PopupController::Awake();
  // Added only when absent, because a second observer on the object would forward each
  // notification twice.
  if (!GetObject().GetComponent<WonderDetailObserver>())
    GetObject().AddComponent<WonderDetailObserver>();
  // btnAction is left out here: its handler depends on the wonder's state and is set by SetAction
  // during SetUI.
  OnClick(btnAttack.Get(), this, &WonderDetailInfoUI::OnAttack);
  OnClick(historyButton.Get(), this, &WonderDetailInfoUI::OnClickHistory);
  OnClick(questionButton.Get(), this, &WonderDetailInfoUI::OnQuestion);
  OnClick(refreshButton.Get(), this, &WonderDetailInfoUI::OnClickAllianceInfoUpdate);
  OnClick(moveButton.Get(), this, &WonderDetailInfoUI::OnMove);
  OnClick(backButton.Get(), this, &WonderDetailInfoUI::OnClickBackButton);
  OnClick(closeButton.Get(), this, &WonderDetailInfoUI::OnCloseAllPopup);
}

void WonderDetailInfoUI::SetQueuedArgs(const std::vector<std::any>& args) {
  using View = std::shared_ptr<pc::WonderInfoForAllianceView>;
  // The pointer form of any_cast yields null on a type mismatch instead of throwing. Wrong or too
  // few arguments therefore leave the popup as it was.
  const auto* view = args.size() > 0 ? std::any_cast<View>(&args[0]) : nullptr;
  if (!view || !*view || args.size() < 2) return;
  // The exact vector type of the second argument selects the display: guardians for a guardian
  // list, building alliances for an alliance list. A sender must queue precisely one of these two
  // types.
  if (const auto* g = std::any_cast<std::vector<pc::WonderGuardianInfo>>(&args[1]))
    SetData(*view, *g);
  else if (const auto* b = std::any_cast<std::vector<pc::AllianceWonderInfo>>(&args[1]))
    SetData(*view, *b);
}

// Prepares the fields SetUI reads, so both SetData overloads call it first. The view must not be
// null, since it is dereferenced at once.
void WonderDetailInfoUI::Begin(std::shared_ptr<pc::WonderInfoForAllianceView> view) {
  // The old countdowns write to the same time label and would otherwise overwrite the text of the
  // newly set wonder.
  countdowns_.Stop();
  wonderType = static_cast<nDataTables::FieldObjType>(view->FOType);
  wonderInfo = OwnWonderRecord(wonderType);
  // The pointer is moved away here, so the type has to be read from it beforehand.
  worldWonderInfo = std::move(view);
  attr = WonderAttribute(wonderType);
}

void WonderDetailInfoUI::SetData(std::shared_ptr<pc::WonderInfoForAllianceView> view,
                                 const std::vector<pc::WonderGuardianInfo>& list) {
  // Also decides which list updates are accepted later: the update handlers ignore a list of the
  // other kind.
  popupDisplayType = diaplyType::Guardians;
  Begin(std::move(view));
  guardianList = list;
  SetUI();
}

void WonderDetailInfoUI::SetData(std::shared_ptr<pc::WonderInfoForAllianceView> view,
                                 const std::vector<pc::AllianceWonderInfo>& list) {
  popupDisplayType = diaplyType::BuildingAlliance;
  Begin(std::move(view));
  alliancenfoList = list;
  SetUI();
}

// The pointer belongs to worldWonderInfo and is good only until the next view is set. It is null
// when the view carries no record.
const pc::AllianceWonderInfo* WonderDetailInfoUI::ViewRecord() const {
  return worldWonderInfo && worldWonderInfo->WonderInfo ? worldWonderInfo->WonderInfo.get()
                                                        : nullptr;
}

// Sets caption and handler together, so the shared button never shows one action while running
// another.
void WonderDetailInfoUI::SetAction(int key, void (WonderDetailInfoUI::*handler)()) {
  lbBtnAction->SetText(wonder::AllianceText(key));
  // One handler at a time: the click list is replaced.
  OnClick(btnAction.Get(), this, handler);
}

// Can be called repeatedly: it redraws from the stored fields and does nothing before a view has
// been set.
void WonderDetailInfoUI::SetUI() {
  if (!worldWonderInfo) return;
  FillWonderEffectLabels(*effects, GU::GetWonderEffectStringList(wonderType), kWonderEffectLabels);
  spWonder->SetSpriteName(attr.AllianceBuildingIMG);
  const std::string name = GU::GetFieldObjectName(wonderType);
  lbTitle->SetText(name);
  lbWonderName->SetText(name);
  const pc::AllianceWonderInfo* r = ViewRecord();
  // A view marked completed but lacking its record is drawn as not completed, because everything
  // below the branch reads from the record.
  if (!worldWonderInfo->IsCompleted || !r) {
    Show(objComplete.Get(), false);
    Show(objNotComplete.Get(), true);
    Show(objCoordinate.Get(), false);
    Show(objFirstAllianceName.Get(), false);
    lbInfoEmpty->SetText(rules::LocalText("String_UI_Alliance", 31, name));
    // Must come before SetConstructStateInfo: it sorts the list, and the construction info takes
    // the front entry as the leading alliance.
    SetAllianceList();
    SetConstructStateInfo();
    return;
  }
  Show(objComplete.Get(), true);
  Show(objNotComplete.Get(), false);
  Show(objCoordinate.Get(), true);
  Show(&lbConstructState->GetObject(), false);
  Show(objTime.Get(), true);
  Show(objFirstAllianceName.Get(), false);
  lbAllianceName->SetText(wonder::AllianceName(r->OwnerAllianceInitial, r->OwnerAllianceName));
  lbAllianceLeaderName->SetText(
      rules::LocalText("String_UI_Alliance", 40001,
                       widgets::EscapeMarkup(wonder::Str(r->OwnerAllianceLeaderNickname))));
  lbAlliancePower->SetText(rules::LocalText("String_UI_Alliance", 40002,
                                            GU::GetNumberString(r->OwnerAlliancePower, true)));
  lbAllianceMember->SetText(rules::LocalText(
      "String_UI_Alliance", 40003, r->OwnerAllianceMemberCount, r->OwnerAllianceMaxMemberCount));
  DrawSymbol(*symbolPos, r->OwnerAllianceSymbol);
  lbCoordinate->SetText(wonder::PosLink(r->Pos));
  Show(&btnAttack->GetObject(), false);
  Show(&btnAction->GetObject(), true);
  // The one action button serves both sides: the owner's alliance gets support, anyone else gets
  // attack.
  if (GU::CheckMyAlliance(wonder::Str(r->OwnerAllianceUUID)))
    SetAction(17, &WonderDetailInfoUI::OnSupport);
  else
    SetAction(100019, &WonderDetailInfoUI::OnAttack);
  // A protected wonder shows a running countdown. When that ends, Update calls SetUI again and
  // this choice is made afresh.
  if (GU::CheckProtectedWonder(r->ConstructedTick))
    StartProtectedTimer(r->ConstructedTick);
  else
    lbTime->SetText(wonder::AllianceText(34));
  SetWonderGuardians();
}

void WonderDetailInfoUI::SetWonderGuardians() {
  // Rows are rebuilt from nothing on each redraw; without this, every update would add another set
  // beneath the grid.
  GetEngine().DestroyChildren(gridGuardian.Get());
  const auto table = datatables::AllianceBuildingTable();
  if (!table) return;
  std::shared_ptr<pc::AllianceWonderInfo> record =
      worldWonderInfo ? worldWonderInfo->WonderInfo : nullptr;
  int i = 0;
  // The table, not the received list, sets the number and order of slots. A guardian type absent
  // from guardianList still gets its slot, with a null guardian.
  for (const auto& display : table->WonderGuardian_Display) {
    const auto g = std::find_if(guardianList.begin(), guardianList.end(), [&](const auto& x) {
      return x.WOGType == static_cast<uint16_t>(display.WonderObjGuardianType);
    });
    engine::Object* o = gridGuardian->CreateChild(base::EnumName(display.WonderObjGuardianType));
    // Rows run downwards by 130 each: the first lies at 0, the second at -130, the third at -260.
    o->SetLocalPosition({0, -kWonderGuardianRowHeight * static_cast<float>(i++), 0});
    auto* slot = o->AddComponent<WonderGuardianItem>();
    // The guardian pointer leads into guardianList, whose elements are replaced by the next
    // update, while the record is passed as a shared pointer.
    slot->SetData(wonderType, display, g != guardianList.end() ? &*g : nullptr, record);
  }
}

void WonderDetailInfoUI::SetAllianceList() {
  GetEngine().DestroyChildren(gridAlliance.Get());
  Show(objAllianceListEmpty.Get(), alliancenfoList.empty());
  // Sorts the member list itself, so from here on its order is the ranking. The row at index 2 is
  // named "3", lies at -220 and shows rank 3.
  wonder::SortBuildingAlliances(alliancenfoList, wonder::ServerTick());
  for (std::size_t i = 0; i < alliancenfoList.size(); ++i) {
    engine::Object* o = gridAlliance->CreateChild(std::to_string(i + 1));
    o->SetLocalPosition({0, -kWonderAllianceRowHeight * static_cast<float>(i), 0});
    o->AddComponent<WonderDetailInfoAllianceItem>()->SetData(alliancenfoList[i],
                                                             static_cast<int32_t>(i + 1));
  }
}

// Covers three cases: nobody is building, my alliance leads, or another alliance leads. It expects
// the list to be sorted already.
void WonderDetailInfoUI::SetConstructStateInfo() {
  if (alliancenfoList.empty()) {
    Show(&btnAction->GetObject(), true);
    Show(&btnAttack->GetObject(), false);
    Show(objTime.Get(), false);
    Show(&lbConstructState->GetObject(), true);
    // Only the text depends on whether building is possible; the placing button appears either
    // way.
    lbConstructState->SetText(
        wonder::AllianceText(GU::CheckPossibleAllianceBuildingBuild(wonderType) ? 10021 : 10024));
    SetAction(10022, &WonderDetailInfoUI::SetPositionObject);
    return;
  }
  // The empty list has returned above, so a front entry exists.
  const pc::AllianceWonderInfo& f = alliancenfoList.front();
  Show(&btnAttack->GetObject(), false);
  Show(objTime.Get(), true);
  Show(&lbConstructState->GetObject(), false);
  Show(objFirstAllianceName.Get(), true);
  lbFirstAllianceName->SetText(rules::LocalText(
      "String_UI_Alliance", 24, wonder::AllianceName(f.OwnerAllianceInitial, f.OwnerAllianceName)));
  const pc::AllianceWonderInfo* r = ViewRecord();
  // Compares my alliance with the leader alone. An alliance that is building but lies second is
  // treated like an onlooker and gets no action button.
  if (wonderInfo &&
      wonder::Str(wonderInfo->OwnerAllianceUUID) == wonder::Str(f.OwnerAllianceUUID)) {
    // The view is expected to carry my alliance's record here; my own record stands in
    // when it does not.
    const pc::AllianceWonderInfo& mine = r ? *r : *wonderInfo;
    // An incomplete wonder of my alliance has no countdown to show, so a fixed text takes its
    // place and the button gets a different caption. Both captions lead to OnSupport.
    if (WonderStateIs(mine.StateType, WonderFieldObjStateType::WFST_Incomplete)) {
      lbTime->SetText(wonder::AllianceText(10035));
      SetAction(100023, &WonderDetailInfoUI::OnSupport);
    } else {
      StartTimer(mine.CurrentStateEndTick, mine.StateType);
      SetAction(17, &WonderDetailInfoUI::OnSupport);
    }
    Show(&btnAction->GetObject(), true);
    return;
  }
  Show(&btnAction->GetObject(), false);
  // An end tick of 0 means there is no end to count towards, so the fixed text is shown instead.
  if (f.CurrentStateEndTick != 0)
    StartTimer(f.CurrentStateEndTick, f.StateType);
  else
    lbTime->SetText(wonder::AllianceText(10035));
}

void WonderDetailInfoUI::StartTimer(int64_t endTick, uint16_t state) {
  countdowns_.StartState(endTick, state, lbTime.Get());
}

void WonderDetailInfoUI::StartProtectedTimer(int64_t constructedTick) {
  if (!GetObject().ActiveInHierarchy()) return;
  countdowns_.StartProtected(constructedTick, lbTime.Get());
}

void WonderDetailInfoUI::Update() {
  PopupController::Update();
  // Step returns true when protection has run out. The full redraw then replaces the countdown,
  // not just the time label.
  if (countdowns_.Step(wonder::ServerTick())) SetUI();
}

// Unlike OnAttack, this goes to the wonder only once it is completed and has a record.
void WonderDetailInfoUI::OnMove() {
  if (worldWonderInfo && worldWonderInfo->IsCompleted && ViewRecord())
    MoveToWonder(ViewRecord()->Pos);
}
// Starts no battle by itself: it moves the field view to the wonder's tile, and does nothing
// without a record.
void WonderDetailInfoUI::OnAttack() {
  if (ViewRecord()) MoveToWonder(ViewRecord()->Pos);
}
void WonderDetailInfoUI::OnDeclare() { OnAttack(); }
void WonderDetailInfoUI::OnSupport() {
  // Before completion the view may come without a record; my alliance's own one leads there.
  if (ViewRecord())
    MoveToWonder(ViewRecord()->Pos);
  else if (wonderInfo)
    MoveToWonder(wonderInfo->Pos);
}
void WonderDetailInfoUI::SetPositionObject() { PlaceWonder(wonderType); }
void WonderDetailInfoUI::OnQuestion() { OpenTerritoryTerms(wonderType); }

void WonderDetailInfoUI::OnClickHistory() {
  if (auto* hub = routine::Hub<routine::HubWorldWonder>())
    hub->OpenPopup_WondersHistoryPopup(wonderType);
}

// Only sends the request. The screen stays as it is until a notification brings a new list.
void WonderDetailInfoUI::OnClickAllianceInfoUpdate() {
  if (auto* hub = routine::Hub<routine::HubWorldWonder>())
    hub->ReqGetWonderInfoByFOType(wonderType);
}

void WonderDetailInfoUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::WonderDetailInfo);
}

void WonderDetailInfoUI::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void WonderDetailInfoUI::OnUpdateWonderGuardianData(
    const std::vector<pc::WonderGuardianInfo>& list) {
  // A guardian list arriving while the building alliances are shown is dropped, so it cannot
  // trigger a redraw there.
  if (popupDisplayType != diaplyType::Guardians) return;
  guardianList = list;
  SetUI();
}

void WonderDetailInfoUI::OnUpdateWonderBuildingAlliance(
    const std::vector<pc::AllianceWonderInfo>& list) {
  if (popupDisplayType != diaplyType::BuildingAlliance) return;
  // The list may come in any order, as SetUI sorts it again. Completion state and record still
  // come from the view given to SetData, so a new list alone does not switch the display.
  alliancenfoList = list;
  SetUI();
}

void WonderDetailInfoUI::OnCompleteWonder(nDataTables::FieldObjType type) {
  // Only marks the popup. The reopening waits for OnGetAllianceFieldObjInfo, since my alliance's
  // record is read from that held response and would be out of date now.
  if (type == wonderType) needUpdateWonderInfo = true;
}

void WonderDetailInfoUI::OnDestroyWonder(nDataTables::FieldObjType type) {
  if (type == wonderType) needUpdateWonderInfo = true;
}

void WonderDetailInfoUI::OnGetAllianceFieldObjInfo() {
  if (!needUpdateWonderInfo) return;
  // Cleared before the hub is looked up, so one completion or destruction leads to at most one
  // reopening, and later field object notifications pass without effect.
  needUpdateWonderInfo = false;
  auto* hub = routine::Hub<routine::HubWorldWonder>();
  if (!hub) return;
  // Without an alliance of one's own, the owner's id from the current view is passed along, or an
  // empty string when the view has no record.
  if (GU::CheckJoinAlliance())
    hub->OpenPopup_WonderDetailInfoPopup(wonderType);
  else
    hub->OpenPopup_WonderDetailInfoPopup(
        wonderType, ViewRecord() ? wonder::Str(ViewRecord()->OwnerAllianceUUID) : std::string());
}

void RegisterWonderDetailInfoUI() {
  // Uses the same popup type that OnClickBackButton closes; the two have to stay equal.
  ui::UIManager::RegisterPopupController<WonderDetailInfoUI>(ui::PopupType::WonderDetailInfo);
}

}  // namespace alliance
