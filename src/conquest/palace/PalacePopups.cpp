/*
 * Draws four popups: the palace screen, the popup of the palace tile on the field, a ballista's
 * popup and the tabbed help. The first three read shared game data (palace war state, short
 * summary, field viewport) and are redrawn by one observer on their object, which forwards data
 * notifications to the popup it finds there. Their draw methods hide or reset the panels first and
 * then show what the war state and the occupier's relation to the player call for. In between, the
 * palace screen and the tile popup rewrite just their countdown text in Update, while the
 * ballista's time comes by notification. Server requests go through hubs that may be absent, and
 * callbacks that return to a popup hold it weakly, because it can close before the answer comes.
 */
#include "conquest/palace/PalacePopups.h"

#include <algorithm>

#include "base/Format.h"
#include "conquest/palace/PalaceKit.h"
#include "conquest/palace/PalaceOccupierLists.h"
#include "conquest/palace/PalacePosts.h"
#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Log.h"
#include "field/FieldBookmark.h"
#include "field/FieldPopupBinding.h"
#include "field/troops/SelectUnitPopup_Base.h"
#include "login/LordRelations.h"
#include "protocol/AllianceRecords.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/march/HubFieldMarchPopups.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/world/HubWorldBookmark.h"
#include "routine/world/HubWorldPalaceAdmin.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/PalaceRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/march/MarchChecks.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MarchSupport.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/Capacities.h"
#include "tables/groups/PalaceTable.h"
#include "tables/readers/WorldReaders.h"
#include "text/QorLocalize.h"
#include "ui/CommonList.h"
#include "ui/PopupType.h"
#include "ui/UIText.h"
#include "widgets/Markup.h"

namespace conquest {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using core::PalaceWarType;
using field::BindClick;
using nDataTables::FieldObjType;
using nDataTables::IdentificationFriendOrFoeType;
using nDataTables::PalaceHelpType;

using palace::ArgAs;
using palace::BindBack;
using palace::Confirm;
using palace::EffectRow;
using palace::NameWithInitial;
using palace::Plain;
using palace::ServerTick;
using palace::ServerTime;
using palace::SetPicture;
using palace::ShowAllianceSymbol;
using palace::Str;
using palace::Summary;

namespace {

constexpr const char* kPalaceSheet = "String_UI_Palace";
constexpr int kHelpToggleGroup = 320;

// Before any palace info has arrived the state counts as Protected, so the popups draw their
// peaceful branch instead of offering attacks.
PalaceWarType WarType() {
  const auto& palace = core::GameData::PalaceInfo;
  return palace ? palace->palaceWarType : PalaceWarType::Protected;
}
// The pointer is borrowed from the field info, so use it within the calling function and do not
// store it. Null means that there is no field info or no viewport in it yet.
const pc::RspFieldViewport_data* Viewport() {
  const auto& field = core::GameData::FieldInfo();
  return field ? field->RspFieldViewport_data.get() : nullptr;
}
// Returned as a shared pointer, unlike the viewport itself, so a popup can keep the palace record
// between redraws even if the viewport data is replaced.
std::shared_ptr<pc::FieldPalaceObjShortInfo> ViewportPalace() {
  const auto* view = Viewport();
  return view ? view->FieldPalace : nullptr;
}

// Gives the lord's relation to the player. The callers here read IFFT_None as "no lord", which is
// how an empty throne and an unoccupied palace are recognised.
IdentificationFriendOrFoeType Class(const std::optional<std::string>& lordId) {
  return GU::GetIdentificationFriendOrFoeTypeUseLordID(Str(lordId));
}

void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}
// For a widget part, the object the widget sits on is switched. Parts that hold a plain object
// take the overload below, which is the more specific match. In both cases a part that is not
// found is skipped.
template <class W>
void Show(widgets::Part<W>& part, bool on) {
  if (auto* w = part.Get()) w->GetObject().SetActive(on);
}
void Show(widgets::Part<engine::Object>& part, bool on) { Show(part.Get(), on); }

void SetText(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// Takes nanoseconds, so times held in seconds must be multiplied up before they come here.
std::string TimeText(int64_t nanoSec) { return GU::GetTimeTextUseNanoSec(nanoSec); }

void Caption(engine::Object& root, std::string_view path, int key) {
  text::KeyedLabel(root, path, kPalaceSheet, key);
}

ui::UIManager* UI() { return ui::UIManager::instance(); }

// Compares just the first two coordinates, so {10, 20, 1} and {10, 20} are the same cell. A
// missing or shorter position matches nothing, not even another one like it.
bool SameCell(const std::optional<std::vector<int32_t>>& a, const std::vector<int32_t>& b) {
  return a && a->size() >= 2 && b.size() >= 2 && (*a)[0] == b[0] && (*a)[1] == b[1];
}

// The palace screens' hooks, forwarded to whichever popup the object carries.
class PalaceObserver : public core::GameNotification {
 public:
  void OnGetShortPalaceSummaryInfo() override { Rebuild(); }
  void OnGetDetailPalaceSummaryInfo() override {
    Rebuild();
    // The ballista's Firing() depends on the summary's IsStartSiege, so a new detailed summary can
    // change its attack text although the ballista record is the same.
    if (auto* b = GetObject().GetComponent<PalaceBallistaFieldPopup>()) b->Refresh();
  }
  void OnChangeFieldShortPalaceInfo() override {
    if (auto* f = GetObject().GetComponent<PalaceFieldPopup>()) f->ResetInfo();
    if (auto* b = GetObject().GetComponent<PalaceBallistaFieldPopup>()) b->Refresh();
  }
  void OnChangeFieldPalaceBallistaInfo() override {
    if (auto* b = GetObject().GetComponent<PalaceBallistaFieldPopup>()) b->Refresh();
  }
  void OnMarchListByViewportOfBoth() override {
    if (auto* f = GetObject().GetComponent<PalaceFieldPopup>()) f->ResetInfo();
  }
  void OnNotifyReqGetPalaceFieldObjDetailInfo(
      const std::vector<int32_t>&, FieldObjType type,
      const pc::RspGetPalaceFieldObjDetailInfo_data& rsp) override {
    // The notification carries the object type, and details of other types, such as a ballista,
    // must not overwrite the palace detail.
    if (type != FieldObjType::FO_Palace) return;
    if (auto* f = GetObject().GetComponent<PalaceFieldPopup>()) {
      // The reply is passed by reference, so the popup keeps its own copy for the button handlers
      // that run later.
      f->palaceDetail = std::make_shared<pc::RspGetPalaceFieldObjDetailInfo_data>(rsp);
      // Calls SetPopup and not ResetInfo, because ResetInfo can itself request this detail again.
      f->SetPopup();
    }
  }
  // Once a march has been sent to the palace, the tile popup has done its job and closes. Marches
  // to other objects leave it open.
  void OnSingleMarch(FieldObjType type, const std::string&) override {
    if (type == FieldObjType::FO_Palace) CloseField();
  }
  // The march id is not compared here, so a recall notification for a different march closes the
  // tile popup as well.
  void OnRecallSingleMarch(const std::string&) override { CloseField(); }
  void OnUpdateBookMarkInfo() override {
    if (auto* f = GetObject().GetComponent<PalaceFieldPopup>()) f->SetBookmark();
  }
  void OnUpdatePalaceBallistaAttackSec(int64_t remainSec) override {
    if (auto* b = GetObject().GetComponent<PalaceBallistaFieldPopup>())
      b->OnUpdatePalaceBallistaAttackSec(remainSec);
  }

 private:
  // GetComponent finds at most the popup this object carries, so calling both lines is harmless on
  // either screen and does nothing on a ballista.
  void Rebuild() {
    if (auto* p = GetObject().GetComponent<PalacePopup>()) p->Init();
    if (auto* f = GetObject().GetComponent<PalaceFieldPopup>()) f->ResetInfo();
  }
  void CloseField() {
    if (auto* f = GetObject().GetComponent<PalaceFieldPopup>()) f->OnClickBackButton();
  }
};

}  // namespace

void OpenPalaceHelp(PalaceHelpType type) {
  if (auto* help = UI()->MakePopup<PalaceHelpPopup>(ui::PopupType::PalaceHelp))
    help->SetStartTab(type);
}

// ---------------------------------------------------------------------------------------------
// The palace screen

void PalacePopup::Awake() {
  PopupController::Awake();
  // The observer is put on the popup's own object because it reaches the popup through
  // GetComponent on that object.
  field::AddObserverOnce<PalaceObserver>(GetObject());
  BindClick(positionButton.Get(), this, &PalacePopup::OnPosition);
  BindClick(depotButton.Get(), this, &PalacePopup::OnDepot);
  BindClick(liberationButton.Get(), this, &PalacePopup::OnGreatmanLiberation);
  BindClick(messageButton.Get(), this, &PalacePopup::OnEmperorMessage);
  BindClick(settingButton.Get(), this, &PalacePopup::OnSetting);
  BindClick(hallButton.Get(), this, &PalacePopup::OnEmperorHall);
  BindClick(battleRecordButton.Get(), this, &PalacePopup::OnBattleRecord);
  BindClick(privilegeButton.Get(), this, &PalacePopup::OnHelpEmperorPrivilege);
  BindClick(helpButton.Get(), this, &PalacePopup::OnHelpPalace);
  BindBack(backButton.Get(), this);
  BindClick(closeAllButton.Get(), this, &PalacePopup::OnCloseAllPopup);
  engine::Object& root = GetObject();
  Caption(root, "Buttons/PositionButton/Label", 160);
  Caption(root, "Buttons/DepotButton/Label", 161);
  Caption(root, "Buttons/LiberationButton/Label", 162);
  Caption(root, "Buttons/MessageButton/Label", 163);
  Caption(root, "Buttons/SettingButton/Label", 164);
  Caption(root, "Buttons/HallButton/Label", 165);
  Caption(root, "Buttons/BattleRecordButton/Label", 166);
  Caption(root, "Buttons/PrivilegeButton/Label", 167);
}

void PalacePopup::Start() {
  PopupController::Start();
  Init();
}

// Runs from Start and again from the observer whenever a summary arrives, so everything reached
// from here must be repeatable.
void PalacePopup::Init() {
  BindParts();
  SetPopup();
}

// Takes a fresh snapshot of war state, viewport palace and summary into the members, then draws
// from it. Update works from the same snapshot, so a changed war state shows only after this has
// run again.
void PalacePopup::SetPopup() {
  // The branches below only switch blocks on. Hiding them first removes what an earlier state left
  // behind, and in the War state it is the whole result.
  Show(lordObj, false);
  Show(messageObj, false);
  Show(allianceObj, false);
  warType = WarType();
  fieldPalaceInfo = ViewportPalace();
  shortPalaceInfo = Summary();
  // With no summary yet, an empty one is read instead, which spares a null check at each field. It
  // lives on the stack, so the reference must not outlast this call.
  const pc::ShortPalaceSummaryInfo empty;
  const pc::ShortPalaceSummaryInfo& s = shortPalaceInfo ? *shortPalaceInfo : empty;
  identificationFromFieldPalaceType = Class(s.EmperorLordUUID);
  switch (warType) {
    case PalaceWarType::Protected:
    case PalaceWarType::WarReady: {
      // IFFT_None here means that there is no emperor: the lord block stays hidden and text 106
      // takes the place of the generation number.
      if (identificationFromFieldPalaceType != IdentificationFriendOrFoeType::IFFT_None) {
        Show(lordObj, true);
        Show(messageObj, !Str(s.OneWord).empty());
        // An emperor without an alliance is possible, so the alliance block is shown only when
        // there is an id for it.
        if (!Str(s.AllianceUUID).empty()) {
          Show(allianceObj, true);
          SetText(allianceNameLabel.Get(), Plain(s.AllianceName));
          ShowAllianceSymbol(symbolAnchor.Get(), s.AllianceSymbolType);
        }
        SetText(generationLabel.Get(), ui::LocalFormat(kPalaceSheet, 2, s.Generation));
        SetText(nicknameLabel.Get(),
                ui::LocalFormat(kPalaceSheet, 4,
                                NameWithInitial(s.AllianceInitial, s.EmperorNickname)));
        SetText(messageLabel.Get(), Plain(s.OneWord));
        SetPicture(lordTexture.Get(), s.EmperorGreatmanType);
      } else {
        SetText(generationLabel.Get(), ui::LocalText(kPalaceSheet, 106));
      }
      // Zero means that no siege time is set, so fixed text 107 is written instead of a countdown.
      // Otherwise the two states differ only in the sentence around the time: 141 for WarReady, 36
      // for Protected.
      if (s.SiegeNextTime != 0)
        SetText(stateLabel.Get(),
                ui::LocalFormat(kPalaceSheet, warType == PalaceWarType::WarReady ? 141 : 36,
                                TimeText(GU::GetPalaceProtectTime(ServerTime()))));
      else
        SetText(stateLabel.Get(), ui::LocalText(kPalaceSheet, 107));
      break;
    }
    case PalaceWarType::EnthronmentReady: {
      // The lord shown in this state is the present occupier from the viewport, not the emperor
      // named in the summary. Without an occupier the lord, message and alliance blocks stay
      // hidden.
      const auto& p = fieldPalaceInfo;
      if (!p || Str(p->OccupierLordUUID).empty()) break;
      Show(lordObj, true);
      SetText(generationLabel.Get(), ui::LocalText(kPalaceSheet, 22));
      if (!Str(p->AllianceUUID).empty()) {
        Show(allianceObj, true);
        SetText(allianceNameLabel.Get(), Plain(p->AllianceName));
        ShowAllianceSymbol(symbolAnchor.Get(), p->AllianceSymbolType);
      }
      SetText(nicknameLabel.Get(),
              ui::LocalFormat(kPalaceSheet, 4,
                              NameWithInitial(p->AllianceInitial, p->OccupierNickname)));
      SetText(stateLabel.Get(),
              ui::LocalFormat(kPalaceSheet, 23,
                              TimeText(GU::GetRemainEmperorEnthronmentTick(ServerTick()))));
      SetPicture(lordTexture.Get(), p->OccupierGreatmanType);
      break;
    }
    case PalaceWarType::War:
      break;
  }
}

// Writes only the state label each frame. The text keys (23, 141, 36) repeat those in SetPopup, so
// change both places together, or the wording would switch one frame after a redraw.
void PalacePopup::Update() {
  PopupController::Update();
  if (!shortPalaceInfo) return;
  switch (warType) {
    case PalaceWarType::War:
      break;
    case PalaceWarType::EnthronmentReady:
      // Keeps the same condition as SetPopup, so no enthronement countdown appears while there is
      // no occupier.
      if (fieldPalaceInfo && !Str(fieldPalaceInfo->OccupierLordUUID).empty())
        SetText(stateLabel.Get(),
                ui::LocalFormat(kPalaceSheet, 23,
                                TimeText(GU::GetRemainEmperorEnthronmentTick(ServerTick()))));
      break;
    case PalaceWarType::WarReady:
      SetText(stateLabel.Get(),
              ui::LocalFormat(kPalaceSheet, 141, TimeText(GU::GetPalaceProtectTime(ServerTime()))));
      break;
    case PalaceWarType::Protected:
      if (shortPalaceInfo->SiegeNextTime != 0)
        SetText(
            stateLabel.Get(),
            ui::LocalFormat(kPalaceSheet, 36, TimeText(GU::GetPalaceProtectTime(ServerTime()))));
      break;
  }
}

void PalacePopup::OnPosition() { UI()->MakePopup(ui::PopupType::PalacePosition); }
void PalacePopup::OnDepot() { UI()->MakePopup(ui::PopupType::PalaceDepot); }

void PalacePopup::OnGreatmanLiberation() {
  // Passing this check is needed just to open the alliance list. It is made once more when an
  // alliance has been picked, since the player may have lost the throne meanwhile.
  if (!GU::CheckEmperor(true)) return;
  auto* hub = routine::HubIfAny<routine::HubAllianceLookup>();
  if (!hub) return;
  // The alliance list is a separate popup and may report its choice after this one has been
  // destroyed, so the callback holds a weak reference.
  auto weak = WeakAs<PalacePopup>();
  hub->OpenPopupForAllianceList(
      [weak](const std::string& uuid, const std::string& name) {
        if (auto* self = weak.Get()) self->OnGreatmanLiberation_CB(uuid, name);
      },
      shortPalaceInfo ? shortPalaceInfo->GreatmanAmnestyCount : 0);
}

void PalacePopup::OnGreatmanLiberation_CB(const std::string& allianceUUID,
                                          const std::string& allianceName) {
  if (!GU::CheckEmperor(true)) return;
  // The name is escaped because the confirm text is markup, and brackets in an alliance's name
  // would otherwise be read as tags. The id is captured by value, since the parameter is gone by
  // the time the player confirms.
  Confirm(100034, ui::LocalFormat(kPalaceSheet, 90, widgets::EscapeMarkup(allianceName)), 100035,
          [allianceUUID] {
            if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
              hub->ReqExecuteGreatmanAmnesty(allianceUUID);
          });
}

void PalacePopup::OnEmperorMessage() {
  if (GU::CheckEmperor(true)) UI()->MakePopup(ui::PopupType::EmperorMessage);
}
void PalacePopup::OnSetting() { UI()->MakePopup(ui::PopupType::PalaceSetting); }
void PalacePopup::OnEmperorHall() {
  if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
    hub->OpenPopupForEmperorHallPopup();
}
void PalacePopup::OnBattleRecord() {
  if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
    hub->OpenPopupForPalaceBattleRecord(FieldObjType::FO_Palace);
}
void PalacePopup::OnHelpEmperorPrivilege() { UI()->MakePopup(ui::PopupType::EmperorPrivilege); }
void PalacePopup::OnHelpPalace() { OpenPalaceHelp(PalaceHelpType::PHT_Palace); }
void PalacePopup::OnCloseAllPopup() { UI()->CloseAllPopup(); }

// ---------------------------------------------------------------------------------------------
// The palace tile's popup

void PalaceFieldPopup::Awake() {
  PopupController::Awake();
  field::AddObserverOnce<PalaceObserver>(GetObject());
  BindClick(showPalaceButton.Get(), this, &PalaceFieldPopup::OnShowPalace);
  BindClick(assembleAttackButton.Get(), this, &PalaceFieldPopup::OnAssembleAttack);
  BindClick(attackButton.Get(), this, &PalaceFieldPopup::OnAttack);
  BindClick(scoutButton.Get(), this, &PalaceFieldPopup::OnScout);
  BindClick(appointmentEmperorButton.Get(), this, &PalaceFieldPopup::OnAppointmentEmperor);
  BindClick(enthronmentEmperorButton.Get(), this, &PalaceFieldPopup::OnEnthronmentEmperor);
  BindClick(supportTroopButton.Get(), this, &PalaceFieldPopup::OnSupportTroop);
  BindClick(showOccupierUnitButton.Get(), this, &PalaceFieldPopup::OnShowOccupierUnit);
  BindClick(returnMarchButton.Get(), this, &PalaceFieldPopup::OnReturn);
  BindClick(transferButton.Get(), this, &PalaceFieldPopup::OnTransfer);
  BindClick(bookmarkButton.Get(), this, &PalaceFieldPopup::OnAddBookmark);
  BindClick(battleRecordButton.Get(), this, &PalaceFieldPopup::OnBattleRecord);
  BindClick(helpButton.Get(), this, &PalaceFieldPopup::OnHelp);
  BindBack(backButton.Get(), this);
  engine::Object& root = GetObject();
  Caption(root, "Buttons/ShowPalaceButton/Label", 168);
  Caption(root, "Buttons/RallyButton/Label", 169);
  Caption(root, "Buttons/AttackButton/Label", 170);
  Caption(root, "Buttons/ScoutButton/Label", 171);
  Caption(root, "Buttons/AppointButton/Label", 172);
  Caption(root, "Buttons/EnthroneButton/Label", 173);
  Caption(root, "Buttons/ReinforceButton/Label", 174);
  Caption(root, "Buttons/OccupiersButton/Label", 175);
  Caption(root, "Buttons/ReturnButton/Label", 176);
  Caption(root, "Buttons/TransferButton/Label", 177);
  Caption(root, "BattleRecordButton/Label", 166);
}

// Only stores a copy of the detail, or clears it on null, and draws nothing. The drawing follows
// in Start, so a caller sets the detail before that or triggers a redraw afterwards.
void PalaceFieldPopup::SetInfo(const pc::RspGetPalaceFieldObjDetailInfo_data* detail) {
  palaceDetail =
      detail ? std::make_shared<pc::RspGetPalaceFieldObjDetailInfo_data>(*detail) : nullptr;
}

void PalaceFieldPopup::Start() {
  PopupController::Start();
  Init();
}

// The viewport palace has to be fetched before SetPopup, which reads palaceShort but does not
// refresh it.
void PalaceFieldPopup::Init() {
  BindParts();
  palaceShort = ViewportPalace();
  SetPopup();
}

// Only switches buttons on and skips the ones that are null. It relies on SetPopup having hidden
// the whole set beforehand, or buttons from an earlier state would remain.
void PalaceFieldPopup::ShowButtons(std::initializer_list<widgets::UIButton*> buttons) {
  for (widgets::UIButton* b : buttons)
    if (b) b->GetObject().SetActive(true);
}

// Chooses between the layouts with and without an alliance and points commonNicknameLabel and
// commonStateLabel at the labels of the chosen one. It does not fill them: callers write nickname
// and state through these pointers afterwards, and the countdown follows the same pointer each
// frame.
void PalaceFieldPopup::SetOccupierLabels(
    const std::optional<std::string>& allianceUUID, const std::optional<std::string>& initial,
    const std::optional<std::string>& name,
    const std::optional<std::vector<pc::AllianceSymbolOptionData>>& symbol) {
  const bool alliance = !Str(allianceUUID).empty();
  Show(noAllianceObj, !alliance);
  Show(allianceObj, alliance);
  if (alliance) {
    SetText(allianceNameLabel.Get(), NameWithInitial(initial, name));
    ShowAllianceSymbol(symbolAnchor.Get(), symbol);
    commonNicknameLabel = nicknameLabel.Get();
    commonStateLabel = stateLabel.Get();
  } else {
    commonNicknameLabel = noAllianceNicknameLabel.Get();
    commonStateLabel = noAllianceStateLabel.Get();
  }
}

// Answers false while the detail has not arrived, so the return button first appears with the
// redraw that follows the reply.
bool PalaceFieldPopup::MyMarchStationed() const {
  if (!palaceDetail || !palaceDetail->OccupyingMarchInfoList) return false;
  for (const auto& m : *palaceDetail->OccupyingMarchInfoList)
    if (Class(m.LordUUID) == IdentificationFriendOrFoeType::IFFT_User) return true;
  return false;
}

// Redraws the whole popup from palaceShort, palaceDetail and the current war state. It runs when
// the popup opens, after ResetInfo and after each palace detail reply, so it starts by clearing
// everything and lets each branch show only its own parts.
void PalaceFieldPopup::SetPopup() {
  // A reply or notification can still arrive while the popup is being torn down, when its widgets
  // must no longer be touched.
  if (IsDestroyed()) return;
  Show(occupierObj, false);
  Show(emptyOccupierObj, false);
  Show(generationLabel, false);
  for (widgets::UIButton* b :
       {showPalaceButton.Get(), assembleAttackButton.Get(), attackButton.Get(), scoutButton.Get(),
        appointmentEmperorButton.Get(), enthronmentEmperorButton.Get(), supportTroopButton.Get(),
        showOccupierUnitButton.Get(), returnMarchButton.Get(), transferButton.Get()})
    if (b) b->GetObject().SetActive(false);
  Show(allianceObj, false);
  Show(noAllianceObj, false);
  Show(bookmarkMark, false);
  Show(lordTexture, false);
  // A null state label also stops WriteCountdown. Branches that show no state leave it null, so
  // Update cannot write into a label of the previous layout.
  commonNicknameLabel = nullptr;
  commonStateLabel = nullptr;
  warType = WarType();
  shortPalaceInfo = Summary();
  identificationFromFieldPalaceType =
      palaceShort ? Class(palaceShort->OccupierLordUUID) : IdentificationFriendOrFoeType::IFFT_None;
  // The cell comes from the game constants and not from the viewport, so the bookmark and the
  // attack work even before the palace record has arrived.
  palacePos = {core::GameConst::PalacePositioX, core::GameConst::PalacePositioY};
  SetBookmark();

  using F = IdentificationFriendOrFoeType;
  const F who = identificationFromFieldPalaceType;
  const pc::ShortPalaceSummaryInfo empty;
  const pc::ShortPalaceSummaryInfo& s = shortPalaceInfo ? *shortPalaceInfo : empty;
  const pc::FieldPalaceObjShortInfo noPalace;
  const pc::FieldPalaceObjShortInfo& p = palaceShort ? *palaceShort : noPalace;
  auto showPicture = [this](uint16_t greatman) {
    Show(lordTexture, true);
    SetPicture(lordTexture.Get(), greatman);
  };
  // Transfer is offered only when the player is the occupier, and return only when one of the
  // player's own marches is stationed. For example, an ally's palace that holds a march of mine
  // gives reinforce, occupiers and return, and without my march the last one is left out.
  auto friendButtons = [this, who] {
    const bool mine = MyMarchStationed();
    if (who == F::IFFT_User) {
      if (mine)
        ShowButtons({returnMarchButton.Get(), showOccupierUnitButton.Get(), transferButton.Get(),
                     supportTroopButton.Get()});
      else
        ShowButtons({showOccupierUnitButton.Get(), supportTroopButton.Get(), transferButton.Get()});
    } else if (mine) {
      ShowButtons(
          {supportTroopButton.Get(), showOccupierUnitButton.Get(), returnMarchButton.Get()});
    } else {
      ShowButtons({supportTroopButton.Get(), showOccupierUnitButton.Get()});
    }
  };
  // SetOccupierLabels has to come before the two text lines, since it decides which labels the
  // common pointers mean. The lambda captures by reference and is therefore for use within this
  // call only.
  auto occupied = [&](int stateKey, const std::string& left) {
    Show(occupierObj, true);
    SetOccupierLabels(p.AllianceUUID, p.AllianceInitial, p.AllianceName, p.AllianceSymbolType);
    SetText(commonStateLabel, ui::LocalFormat(kPalaceSheet, stateKey, left));
    SetText(commonNicknameLabel, ui::LocalFormat(kPalaceSheet, 4, Plain(p.OccupierNickname)));
    showPicture(p.OccupierGreatmanType);
  };

  switch (warType) {
    // Peace time shows the emperor from the summary, not the occupier from the viewport, and
    // offers nothing but the way to the palace screen.
    case PalaceWarType::Protected: {
      // The difference is in nanoseconds: a next siege at 65,000,000,000 with server time
      // 5,000,000,000 leaves 60,000,000,000, shown as one minute. A siege time of zero gives fixed
      // text 107.
      const std::string state =
          s.SiegeNextTime != 0
              ? ui::LocalFormat(kPalaceSheet, 5, TimeText(s.SiegeNextTime - ServerTime()))
              : ui::LocalText(kPalaceSheet, 107);
      if (Class(s.EmperorLordUUID) == F::IFFT_None) {
        Show(emptyOccupierObj, true);
        ShowButtons({showPalaceButton.Get()});
        SetText(helpLabel.Get(), ui::LocalText(kPalaceSheet, 7));
        // The panel for an empty throne has its own state label. Pointing the common pointer at it
        // lets the countdown go on there.
        commonStateLabel = emptyStateLabel.Get();
        SetText(commonStateLabel, state);
        break;
      }
      Show(occupierObj, true);
      ShowButtons({showPalaceButton.Get()});
      Show(generationLabel, true);
      SetText(generationLabel.Get(), ui::LocalFormat(kPalaceSheet, 2, s.Generation));
      SetOccupierLabels(s.AllianceUUID, s.AllianceInitial, s.AllianceName, s.AllianceSymbolType);
      SetText(commonStateLabel, state);
      SetText(commonNicknameLabel, ui::LocalFormat(kPalaceSheet, 4, Plain(s.EmperorNickname)));
      showPicture(s.EmperorGreatmanType);
      break;
    }
    case PalaceWarType::WarReady:
      // Before the war only the occupier's side gets a view. For other relations the panels and
      // buttons stay hidden and the state label stays null, so no countdown is written either.
      if (who != F::IFFT_User && who != F::IFFT_Ally) break;
      occupied(141, TimeText(s.SiegeNextTime - ServerTime()));
      friendButtons();
      break;
    case PalaceWarType::War:
      // An unoccupied palace can be attacked, rallied against or scouted like an enemy one. Its
      // state is fixed text 9, which WriteCountdown leaves alone because it skips IFFT_None in
      // this state.
      if (who == F::IFFT_None) {
        Show(emptyOccupierObj, true);
        ShowButtons({attackButton.Get(), assembleAttackButton.Get(), scoutButton.Get()});
        SetText(helpLabel.Get(), ui::LocalText(kPalaceSheet, 8));
        commonStateLabel = emptyStateLabel.Get();
        SetText(commonStateLabel, ui::LocalText(kPalaceSheet, 9));
        break;
      }
      occupied(105, TimeText(GU::GetRemainOccupierTick(ServerTick())));
      if (who == F::IFFT_Enemy)
        ShowButtons({attackButton.Get(), assembleAttackButton.Get(), scoutButton.Get()});
      else
        friendButtons();
      break;
    case PalaceWarType::EnthronmentReady: {
      if (who == F::IFFT_None) break;
      const std::string left = TimeText(GU::GetRemainEmperorEnthronmentTick(ServerTick()));
      // The occupier chooses here between taking the throne and naming another lord. This view
      // reuses the panel of the unoccupied palace, with help text 18 and countdown 19. Other
      // players see the occupier with countdown 23 and can only open the palace screen.
      if (who == F::IFFT_User) {
        Show(emptyOccupierObj, true);
        ShowButtons({enthronmentEmperorButton.Get(), appointmentEmperorButton.Get()});
        SetText(helpLabel.Get(), ui::LocalText(kPalaceSheet, 18));
        commonStateLabel = emptyStateLabel.Get();
        SetText(commonStateLabel, ui::LocalFormat(kPalaceSheet, 19, left));
        showPicture(p.OccupierGreatmanType);
        break;
      }
      occupied(23, left);
      ShowButtons({showPalaceButton.Get()});
      Show(generationLabel, true);
      SetText(generationLabel.Get(), ui::LocalText(kPalaceSheet, 22));
      break;
    }
  }
}

// Rewrites the remaining time each frame into the label the last SetPopup chose. Text keys and
// conditions mirror those in SetPopup, so a key changed there has to change here as well, or the
// next frame would overwrite it.
void PalaceFieldPopup::WriteCountdown() {
  if (!commonStateLabel) return;
  using F = IdentificationFriendOrFoeType;
  const auto& s = shortPalaceInfo;
  const F who = identificationFromFieldPalaceType;
  switch (warType) {
    case PalaceWarType::Protected:
      if (!s) return;
      SetText(commonStateLabel,
              s->SiegeNextTime != 0
                  ? ui::LocalFormat(kPalaceSheet, 5, TimeText(s->SiegeNextTime - ServerTime()))
                  : ui::LocalText(kPalaceSheet, 107));
      break;
    case PalaceWarType::WarReady:
      if (s && (who == F::IFFT_User || who == F::IFFT_Ally))
        SetText(commonStateLabel,
                ui::LocalFormat(kPalaceSheet, 141, TimeText(s->SiegeNextTime - ServerTime())));
      break;
    case PalaceWarType::War:
      if (who != F::IFFT_None)
        SetText(
            commonStateLabel,
            ui::LocalFormat(kPalaceSheet, 105, TimeText(GU::GetRemainOccupierTick(ServerTick()))));
      break;
    case PalaceWarType::EnthronmentReady:
      // Key 19 belongs to the occupier's own view and 23 to everyone else's, the same split as in
      // SetPopup.
      if (who != F::IFFT_None)
        SetText(commonStateLabel,
                ui::LocalFormat(kPalaceSheet, who == F::IFFT_User ? 19 : 23,
                                TimeText(GU::GetRemainEmperorEnthronmentTick(ServerTick()))));
      break;
  }
}

void PalaceFieldPopup::Update() {
  PopupController::Update();
  WriteCountdown();
}

// Takes the newest palace from the viewport, then redraws either at once or, where the stationed
// marches matter, after their detail has been fetched. The buttons for return, transfer and
// reinforcement depend on that detail.
void PalaceFieldPopup::ResetInfo() {
  if (IsDestroyed()) return;
  palaceShort = ViewportPalace();
  using F = IdentificationFriendOrFoeType;
  const F who = palaceShort ? Class(palaceShort->OccupierLordUUID) : F::IFFT_None;
  const PalaceWarType war = WarType();
  // In War the detail is fetched only when the player or an ally holds the palace. In WarReady it
  // is fetched whoever the occupier is, because the second half of the condition stands alone.
  if (((who == F::IFFT_User || who == F::IFFT_Ally) && war == PalaceWarType::War) ||
      war == PalaceWarType::WarReady) {
    auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>();
    if (!hub || !palaceShort) return;
    // The popup may be closed while the request is under way. The weak reference then yields null
    // and the reply is dropped.
    auto weak = WeakAs<PalaceFieldPopup>();
    hub->ReqGetPalaceFieldObjDetailInfo(
        palaceShort->Pos.value_or(std::vector<int32_t>{}),
        [weak](const pc::ReqGetPalaceFieldObjDetailInfo_data&,
               const pc::RspGetPalaceFieldObjDetailInfo_data& rsp) {
          if (auto* self = weak.Get()) {
            self->palaceDetail = std::make_shared<pc::RspGetPalaceFieldObjDetailInfo_data>(rsp);
            self->SetPopup();
          }
        });
    return;
  }
  SetPopup();
}

// Needs palacePos, so SetPopup sets that first. It is also called by the observer when the
// bookmarks change, which is how a newly added one gets its mark.
void PalaceFieldPopup::SetBookmark() {
  bool marked = false;
  if (const auto& field = core::GameData::FieldInfo(); field && palacePos.size() >= 2)
    for (const auto& b : field->bookMarkInfoList)
      if (SameCell(b.Coordinate, palacePos)) marked = true;
  Show(bookmarkMark, marked);
}

void PalaceFieldPopup::OnShowPalace() { UI()->MakePopup(ui::PopupType::Palace); }

void PalaceFieldPopup::OnAttack() {
  // Copied so that the continuation does not depend on this popup: the march check decides when to
  // run it, and the popup may be gone by then.
  const std::vector<int32_t> pos = palacePos;
  // The unit selection opens only from inside the continuation, so nothing opens unless the check
  // calls it.
  GU::CheckMarch_Attack(FieldObjType::FO_Palace, 1, false, 0, pos, [pos] {
    auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>();
    if (!hub) return;
    if (auto* popup = hub->OpenPopup_SelectUnit(FieldObjType::FO_Palace))
      popup->SetInfo(FieldObjType::FO_Palace, 0, GU::GetOnceMarchMaxUnitCount(), pos,
                     nDataTables::SingleMarchPurpose::SMPP_Attack, 1);
  });
}

void PalaceFieldPopup::OnAssembleAttack() {
  if (!palaceShort) return;
  // The record's own position is preferred, and the constant palace cell steps in when the record
  // has none. Scouting, reinforcing, transferring and the occupier list do the same.
  if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
    hub->OpenPopup_SelectMultiMarchTime(palaceShort->Pos.value_or(palacePos),
                                        FieldObjType::FO_Palace, 0, GU::GetMaxMultiMarchJoinUnit(),
                                        0, false, 0, 1, Str(palaceShort->OccupierNickname),
                                        Str(palaceShort->AllianceName), std::string());
}

void PalaceFieldPopup::OnScout() {
  if (!palaceShort) return;
  if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
    hub->OpenPopup_FieldScoutInfo(
        FieldObjType::FO_Palace, 1, palaceShort->Pos.value_or(palacePos),
        palaceShort->OccupierGreatmanType, Str(palaceShort->AllianceInitial),
        Str(palaceShort->OccupierNickname), Str(palaceShort->OccupierLordUUID), false, 0);
}

void PalaceFieldPopup::OnSupportTroop() {
  // The viewport record gives the cell and the detail gives the stationed marches. Until both are
  // present the button does nothing.
  if (!palaceShort || !palaceDetail) return;
  // A missing list counts as no marches stationed. The current and the maximum unit count must
  // both be worked out from this same list and leader, or the room left for support would not add
  // up.
  const auto marches = palaceDetail->OccupyingMarchInfoList.value_or(GU::OccupyingMarchList{});
  const std::string leader = Str(palaceDetail->DefLeaderNickname);
  if (auto* hub = routine::HubIfAny<routine::HubFieldMarchPopups>())
    hub->OpenPopup_SupportTroop_Single(
        palaceShort->Pos.value_or(palacePos), FieldObjType::FO_Palace, 1,
        GU::GetCurSupportUnitCount(marches, leader),
        GU::GetMaxSupportUnitCount(marches, leader, palaceDetail->MaxStayTroopCnt), 0,
        nDataTables::SingleMarchPurpose::SMPP_Attack, 0);
}

// Looks for the player's first stationed march in the detail and asks for its recall, passing on
// whether the player is the occupier and whether the leader buff check holds.
void PalaceFieldPopup::OnReturn() {
  if (!palaceDetail || !palaceDetail->OccupyingMarchInfoList) return;
  for (const auto& m : *palaceDetail->OccupyingMarchInfoList) {
    if (Class(m.LordUUID) != IdentificationFriendOrFoeType::IFFT_User) continue;
    const bool occupier =
        Class(palaceDetail->OccupierLordUUID) == IdentificationFriendOrFoeType::IFFT_User;
    const bool buff =
        palaceDetail->LeaderBuffInfo && GU::CheckMarchLeaderBuff(*palaceDetail->LeaderBuffInfo);
    if (auto* hub = routine::HubIfAny<routine::HubFieldSingleMarch>())
      hub->ReqRecallSingleMarch(Str(m.MarchUUID), occupier, buff);
    // Stops after the first own march, so one click sends at most one recall even when several are
    // stationed.
    return;
  }
}

void PalaceFieldPopup::OnShowOccupierUnit() {
  if (!palaceDetail || !palaceShort) return;
  // The arguments are read back by position and by exact type: std::any does not convert. The
  // detail therefore travels as the shared pointer itself, followed by the cell and the object
  // type.
  UI()->OpenPopupWithArgs(static_cast<core::services::HubPopup>(ui::PopupType::PalaceOccupier),
                          false,
                          {std::any(palaceDetail), std::any(palaceShort->Pos.value_or(palacePos)),
                           std::any(FieldObjType::FO_Palace)});
}

void PalaceFieldPopup::OnTransfer() {
  if (!palaceDetail || !palaceShort) return;
  const bool buff =
      palaceDetail->LeaderBuffInfo && GU::CheckMarchLeaderBuff(*palaceDetail->LeaderBuffInfo);
  // The order is marches, cell, object type, leader buff. A missing march list is sent as an empty
  // vector, so the first argument still holds the type the receiver expects.
  UI()->OpenPopupWithArgs(
      static_cast<core::services::HubPopup>(ui::PopupType::FieldObjOccupierTransfer), false,
      {std::any(
           palaceDetail->OccupyingMarchInfoList.value_or(std::vector<pc::OccupyingMarchInfo>{})),
       std::any(palaceShort->Pos.value_or(palacePos)), std::any(FieldObjType::FO_Palace),
       std::any(buff)});
}

// Two steps: the player picks a lord, then confirms, and only then is the request sent. Neither
// callback touches this popup, so both work after it has closed; the id is captured by value for
// that reason.
void PalaceFieldPopup::OnAppointmentEmperor() {
  login::OpenPopup_SelectLord_AlMemeber(
      [](const std::string& lordId, const std::string& nickname) {
        Confirm(100021, ui::LocalText(kPalaceSheet, 25), 100022, [lordId] {
          if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
            hub->ReqChangeEmperor(lordId);
        });
        (void)nickname;
      },
      1);
}

void PalaceFieldPopup::OnEnthronmentEmperor() {
  // Unlike the appointment, this request carries no lord id.
  Confirm(100023, ui::LocalText(kPalaceSheet, 26), 100024, [] {
    if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>()) hub->ReqChangeEmperor();
  });
}

// Works as a toggle. A palace that is already bookmarked loses its entry at once, otherwise the
// popup for adding one opens and the mark appears later through the observer.
void PalaceFieldPopup::OnAddBookmark() {
  const auto& field = core::GameData::FieldInfo();
  if (field && palacePos.size() >= 2) {
    auto& list = field->bookMarkInfoList;
    const auto it = std::find_if(list.begin(), list.end(), [this](const auto& b) {
      return SameCell(b.Coordinate, palacePos);
    });
    if (it != list.end()) {
      // The entry is removed from the shared list before the save is requested, because the
      // request takes no arguments and so is not told which entry went.
      list.erase(it);
      if (auto* hub = routine::HubIfAny<routine::HubWorldBookmark>()) hub->ReqSaveBookMarkData();
      SetBookmark();
      // Leaves before the popup for adding a bookmark, which would otherwise open right after the
      // removal.
      return;
    }
  }
  if (auto* popup = UI()->MakePopup<field::AddBookMarkPopup>(ui::PopupType::AddBookMark))
    popup->SetInfo(palacePos, GU::GetFieldData(palacePos));
}

void PalaceFieldPopup::OnBattleRecord() {
  if (auto* hub = routine::HubIfAny<routine::HubWorldPalaceAdmin>())
    hub->OpenPopupForPalaceBattleRecord(FieldObjType::FO_Palace);
}

void PalaceFieldPopup::OnHelp() { OpenPalaceHelp(PalaceHelpType::PHT_Palace); }

// ---------------------------------------------------------------------------------------------
// A ballista

void PalaceBallistaFieldPopup::Awake() {
  PopupController::Awake();
  field::AddObserverOnce<PalaceObserver>(GetObject());
  BindClick(helpButton.Get(), this, &PalaceBallistaFieldPopup::OnHelp);
  BindBack(backButton.Get(), this);
}

// Expects the ballista record as the first argument. If it is absent or of another type, the popup
// is left unfilled.
void PalaceBallistaFieldPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* info = ArgAs<pc::FieldPalaceObjShortInfo>(args, 0)) SetInfo(*info);
}

// The attack time counts as running only if the siege has begun, the ballista is occupied and the
// ally check for its type fails. In any other case the callers show fixed text 108.
bool PalaceBallistaFieldPopup::Firing() const {
  const auto s = Summary();
  const auto type = static_cast<FieldObjType>(fieldPalaceFortressInfo.FOType);
  return s && s->IsStartSiege && !GU::CheckAllyPalaceAndBallista(type) &&
         !Str(fieldPalaceFortressInfo.OccupierLordUUID).empty();
}

void PalaceBallistaFieldPopup::SetInfo(const pc::FieldPalaceObjShortInfo& info) {
  BindParts();
  // Stored before anything else because Firing() judges by this member, not by the parameter.
  fieldPalaceFortressInfo = info;
  std::size_t n = 0;
  if (const auto table = datatables::PalaceTable())
    for (const auto& row : table->Ballista_Effect)
      if (static_cast<uint16_t>(row.FieldObjType) == info.FOType)
        EffectRow(*effectGrid, ++n, static_cast<uint16_t>(row.EffectTypeID), row.EffectValue_Per);
  field::HideNumberedRowsAfter(*effectGrid, n);
  // While firing, the label is left as it is. The next attack time notification fills it, and
  // writing here would wipe the running time on each refresh.
  if (!Firing()) SetText(attackTimeLabel.Get(), ui::LocalText(kPalaceSheet, 108));
  if (Str(info.OccupierLordUUID).empty()) {
    Show(emptyOccupierObj, true);
    Show(occupierObj, false);
    return;
  }
  Show(emptyOccupierObj, false);
  Show(occupierObj, true);
  const bool alliance = !Str(info.AllianceUUID).empty();
  Show(allianceObj, alliance);
  Show(noAllianceNicknameLabel, !alliance);
  if (alliance) {
    SetText(allianceNameLabel.Get(), Plain(info.AllianceName));
    ShowAllianceSymbol(symbolAnchor.Get(), info.AllianceSymbolType);
  }
  const std::string name = NameWithInitial(info.AllianceInitial, info.OccupierNickname);
  SetText(nicknameLabel.Get(), name);
  SetText(noAllianceNicknameLabel.Get(), name);
}

// Finds this ballista again in the viewport by its type, which serves as its identity. If the
// viewport or the entry is missing, the last known record stays on screen.
void PalaceBallistaFieldPopup::Refresh() {
  const auto* view = Viewport();
  if (!view || !view->FieldPalaceFortress) return;
  for (const auto& b : *view->FieldPalaceFortress)
    if (b.FOType == fieldPalaceFortressInfo.FOType) return SetInfo(b);
}

void PalaceBallistaFieldPopup::OnUpdatePalaceBallistaAttackSec(int64_t remainSec) {
  // The notification counts in seconds and the formatter takes nanoseconds, so 90 becomes
  // 90,000,000,000. The state is checked each time because the siege may have ended or the
  // ballista changed hands since the last one.
  if (Firing())
    SetText(attackTimeLabel.Get(), GU::GetTimeTextUseNanoSec(remainSec * 1'000'000'000));
  else
    SetText(attackTimeLabel.Get(), ui::LocalText(kPalaceSheet, 108));
}

void PalaceBallistaFieldPopup::OnHelp() { OpenPalaceHelp(PalaceHelpType::PHT_Ballista); }

// ---------------------------------------------------------------------------------------------
// The help

void PalaceHelpList::SetInfo(PalaceHelpType type, int32_t titleKey, int32_t helpKey,
                             int32_t detailKey) {
  BindParts();
  palaceHelpType = type;
  const std::string title = ui::LocalText("String_Name_PalaceHelp", titleKey);
  SetText(tabLabel.Get(), title);
  SetText(titleLabel.Get(), title);
  SetText(helpLabel.Get(), ui::LocalText("String_Explain_PalaceHelp", helpKey));
  SetText(detailLabel.Get(), ui::LocalText("String_Explain_PalaceHelp", detailKey));
  toggle->group = kHelpToggleGroup;
}

// Only the content is switched, so the tab itself stays visible and can be clicked. Once Build has
// moved the content under the scroll view, it no longer follows the row.
void PalaceHelpList::Show(bool on) {
  if (auto* c = contentObj.Get()) c->SetActive(on);
}

void PalaceHelpPopup::Awake() {
  PopupController::Awake();
  BindBack(backButton.Get(), this);
  // Filled as it opens: a help waiting for its first frame would show bare tabs.
  Build();
}

// PHT_None falls back to the first tab of the table. The rows must exist by now, since Select
// works on those that Build has collected.
void PalaceHelpPopup::SetStartTab(PalaceHelpType type) {
  startPalaceHelpType = type;
  Select(type != PalaceHelpType::PHT_None ? type : firstType_);
}

void PalaceHelpPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (const auto* type = ArgAs<PalaceHelpType>(args, 0)) SetStartTab(*type);
}

// Makes one tab per table row, moves each tab's content into the common scroll view and ends with
// the first tab selected, so the help is never left with several contents open at once.
void PalaceHelpPopup::Build() {
  BindParts();
  rows_.clear();
  firstType_ = PalaceHelpType::PHT_None;
  if (!grid) return;
  std::size_t n = 0;
  if (const auto table = datatables::PalaceTable())
    for (const auto& row : table->PalaceHelp_Display) {
      auto* list = field::ShowNumberedRow<PalaceHelpList>(*grid, ++n);
      if (!list) continue;
      list->SetInfo(row.PalaceHelpType, row.HelpTitleName, row.HelpString, row.HelpDetailString);
      // The contents share one scroll view, so each is taken out of its row. Naming it after the
      // row number keeps them apart under their new parent.
      if (auto* content = list->contentObj.Get(); content && contentScroll) {
        content->SetParent(&contentScroll->GetObject(), false);
        content->SetName(std::to_string(n));
      }
      const PalaceHelpType type = row.PalaceHelpType;
      auto weak = WeakAs<PalaceHelpPopup>();
      // A toggle also reports when it goes off, and the value test lets only the one that was
      // switched on select its tab. The raw toggle pointer is used solely in that toggle's own
      // handler.
      widgets::EventDelegate::Set(list->toggle->onChange, [weak, type, t = list->toggle.Get()] {
        if (auto* self = weak.Get(); self && t->Value()) self->Select(type);
      });
      rows_.push_back(list->WeakAs<PalaceHelpList>());
      // The first usable row becomes the default, so the order of the table decides which tab
      // opens when none is asked for.
      if (firstType_ == PalaceHelpType::PHT_None) firstType_ = type;
    }
  field::HideNumberedRowsAfter(*grid, n);
  if (contentScroll) contentScroll->movement = widgets::Movement::Vertical;
  Select(firstType_);
}

void PalaceHelpPopup::Select(PalaceHelpType type) {
  for (auto& weak : rows_)
    if (auto* row = weak.Get()) {
      const bool on = row->palaceHelpType == type;
      // Toggles that already have the right value are left alone. If tab 1 is open and tab 3 is
      // clicked, 3 is already on and is skipped, and only 1 is switched off.
      if (on != row->toggle->Value()) row->toggle->Set(on, false);
      row->Show(on);
    }
  // Done after the contents have been switched, so that the new one starts from its top and not at
  // the previous one's scroll offset.
  if (contentScroll) contentScroll->ResetPosition();
}

// The popups are opened by type through the UI manager, so this has to run before the first of
// them is requested. It also registers the position popup and the occupier lists, which are opened
// from the screens here.
void RegisterPalacePopups() {
  ui::UIManager::RegisterPopupController<PalacePopup>(ui::PopupType::Palace);
  ui::UIManager::RegisterPopupController<PalaceFieldPopup>(ui::PopupType::PalaceField);
  ui::UIManager::RegisterPopupController<PalaceBallistaFieldPopup>(
      ui::PopupType::PalaceBallistaField);
  ui::UIManager::RegisterPopupController<PalaceHelpPopup>(ui::PopupType::PalaceHelp);
  RegisterPalaceOccupierLists();
  ui::UIManager::RegisterPopupController<PalacePositionPopup>(ui::PopupType::PalacePosition);
}

}  // namespace conquest
