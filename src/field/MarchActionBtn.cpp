/*
 * Runs the ring of action buttons that hangs on a march's troops on the world map. Open finds the
 * march by its id, moves the one shared ring onto its troops and hands it a copy of the record;
 * GetBtnCount turns that copy into buttons using the data tables. A click is deferred and then
 * dispatched by RunAction to a handler, which closes the ring and opens a popup, moves the view or
 * starts a return or speed-up. Update compares the copy with the live march list and closes the
 * ring once the march scrolls away, changes state or arrives. The flag isMulti says which of the
 * two records, single or multi, is the valid one.
 */
#include "field/MarchActionBtn.h"

#include <limits>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/DelayedCall.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "field/DraggableObject.h"
#include "field/FieldMarches.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/FieldUI.h"
#include "field/MarchInfo.h"
#include "field/MarchInfoPopup.h"
#include "field/MarchUI.h"
#include "protocol/FieldCommands.h"
#include "protocol/MarchRecords.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldTroops.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/march/MarchKinds.h"
#include "rules/march/MyMarches.h"
#include "rules/text/Notices.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "text/QorLocal.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/Label.h"

namespace field {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::MultiMarchCurrentState;
using nDataTables::SingleMarchCurrentState;
using nDataTables::SingleMarchPurpose;
using nDataTables::TroopActionButtonType;
using IFFT = nDataTables::IdentificationFriendOrFoeType;

namespace {

constexpr const char* kMarchRingSheet = "String_UI_Field";

// One ring serves every march. The handle is weak because the ring is a child of some march's
// troops and can be destroyed with them; Get then builds a new one.
engine::WeakHandle<engine::Object>& MarchRingObject() {
  static engine::WeakHandle<engine::Object> ring;
  return ring;
}

std::string MarchText(const std::optional<std::string>& s) { return s.value_or(""); }

// A march without a line ends at tick 0, which Update reads as long arrived.
int64_t MarchRingEnd(const std::shared_ptr<pc::MarchLineInfo>& line) {
  return line ? line->EndTick : 0;
}

// Empty when any link of the chain is missing. Callers check that the converted cell has two
// numbers before using it.
std::vector<float> MarchRingPosTo(const std::shared_ptr<pc::MarchLineInfo>& line) {
  if (!line || !line->PosTo || !line->PosTo->Pos) return {};
  return *line->PosTo->Pos;
}

bool MarchHasUnits(const pc::FieldSingleMarch& m) {
  return m.Troop && m.Troop->Units && !m.Troop->Units->empty();
}

// One of the lord's own marches (not one sent to someone else's rally).
bool IsLordsOwnMarch(const std::string& uuid) {
  // Any missing level of the town data counts as "not mine", which sends a single march down the
  // participant path in OnTABT_MarchAcc.
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyMarchList_data || !town->MyMarchList_data->SingleInfoList) return false;
  for (const auto& m : *town->MyMarchList_data->SingleInfoList)
    if (MarchText(m.MarchUUID) == uuid) return true;
  return false;
}

}  // namespace

// Moves the existing ring to the new parent instead of making a second, so opening one march takes
// the ring away from the previous one. The component is reused too and still holds the earlier
// march until SetInfo runs.
MarchActionBtn* MarchActionBtn::Get(engine::Object& parent) {
  engine::Object* ring = MarchRingObject().Get();
  if (!ring) {
    ring = parent.CreateChild("MarchActionBtn");
    MarchRingObject() = ring->Weak();
  }
  ring->SetParent(&parent, false);
  // Position and scale are reset after the reparenting so that the ring sits at the new troops'
  // origin in its normal local size.
  ring->SetLocalPosition({0, 0, 0});
  ring->SetLocalScale({1, 1, 1});
  auto* btn = ring->GetComponent<MarchActionBtn>();
  return btn ? btn : ring->AddComponent<MarchActionBtn>();
}

bool MarchActionBtn::Shown() {
  engine::Object* ring = MarchRingObject().Get();
  return ring && ring->ActiveSelf();
}

// Closes by way of the back handler, not by hiding the object, so that the drag state and the
// camera are settled as well.
void MarchActionBtn::Close() {
  engine::Object* ring = MarchRingObject().Get();
  if (!ring || !ring->ActiveSelf()) return;
  if (auto* btn = ring->GetComponent<MarchActionBtn>()) btn->OnClickBackButton();
}

// Returns true only when the ring was really filled. The first object with the id decides: if it
// has no troops or no record in the list, the search ends with false.
bool MarchActionBtn::Open(const std::string& marchUUID) {
  if (marchUUID.empty()) return false;
  for (MarchObject* m : FieldMarches::Objects()) {
    const MarchInfo& info = m->marchInfo;
    const bool rally = info.isMulti;
    // A rally is known by its rally id and a single march by its own, so the flag must be read
    // before comparing.
    if ((rally ? info.multiMarchUUID : info.MarchUUID) != marchUUID) continue;
    engine::Object* troops = m->Troops();
    if (!troops) return false;
    if (rally) {
      const pc::FieldMultiMarch* record = FieldMarches::FindMulti(marchUUID);
      if (!record) return false;
      // Copied before the ring is touched, so that nothing done while opening it depends on the
      // list entry staying in place.
      const pc::FieldMultiMarch copy = *record;
      Get(*troops)->SetInfo(copy);
    } else {
      const core::FieldSingleMarch_Cla* record = FieldMarches::FindSingle(marchUUID);
      if (!record) return false;
      const pc::FieldSingleMarch copy = *record;
      Get(*troops)->SetInfo(copy);
    }
    return true;
  }
  return false;
}

// Only the record matching isMulti is replaced; the other pointer may still hold an earlier march.
// Code that reads either one must therefore test the flag first.
void MarchActionBtn::SetInfo(const pc::FieldSingleMarch& march) {
  GetObject().SetActive(true);
  isMulti = false;
  single = std::make_shared<pc::FieldSingleMarch>(march);
  fieldObjType = static_cast<FieldObjType>(march.DstFOType);
  FieldPart<widgets::UILabel>(GetObject(), "nicknameLabel")
      ->SetText(GU::GetAllianceInitialWithText(MarchText(march.AllianceInitial),
                                               MarchText(march.LordNickname)));
  // Comes last, when the flag, the record and the target type are all those of the new march.
  InitAnimation();
}

void MarchActionBtn::SetInfo(const pc::FieldMultiMarch& rally) {
  GetObject().SetActive(true);
  isMulti = true;
  multi = std::make_shared<pc::FieldMultiMarch>(rally);
  fieldObjType = static_cast<FieldObjType>(rally.DstFOType);
  FieldPart<widgets::UILabel>(GetObject(), "nicknameLabel")
      ->SetText(GU::GetAllianceInitialWithText(MarchText(rally.AllianceInitial),
                                               MarchText(rally.LordNickname)));
  InitAnimation();
}

// The relation is worked out from the leader's nickname each time it is asked for. A missing
// record gives IFFT_None.
IFFT MarchActionBtn::Owner() const {
  if (isMulti)
    return multi ? GU::GetIdentificationFriendOrFoeTypeUseNickname(MarchText(multi->LordNickname))
                 : IFFT::IFFT_None;
  return single ? GU::GetIdentificationFriendOrFoeTypeUseNickname(MarchText(single->LordNickname))
                : IFFT::IFFT_None;
}

// Builds shownTypes, labels, icons and events as parallel lists, where one index means one button,
// and returns their common length. If three types match but one has no display row, all four lists
// end with two entries and the result is 2.
int MarchActionBtn::GetBtnCount() {
  shownTypes.clear();
  // Everything below dereferences the record chosen by isMulti without a further check, so this
  // return must stay ahead of it.
  if (isMulti ? !multi : !single) return 0;
  const IFFT iff = Owner();
  if (!isMulti) SetCoordinateLabel();
  const auto table = datatables::ActionButtonTable();
  std::vector<TroopActionButtonType> types;
  if (table) {
    if (isMulti) {
      // A row gives a button only if state, purpose and relation all match. The buttons keep the
      // order of the table rows.
      for (const auto& row : table->MultiTroopActionButton)
        if (static_cast<uint16_t>(row.MultiMarchCurrentState) == multi->CurrentState &&
            static_cast<uint16_t>(row.MultiMarchPurpose) == multi->Purpose &&
            row.IdentificationFriendOrFoeType == iff)
          types.push_back(row.TroopActionButtonType);
    } else {
      for (const auto& row : table->SingleTroopActionButton)
        if (static_cast<uint16_t>(row.SingleMarchCurrentState) == single->CurrentState &&
            static_cast<uint16_t>(row.SingleMarchPurpose) == single->Purpose &&
            row.IdentificationFriendOrFoeType == iff)
          types.push_back(row.TroopActionButtonType);
    }
  }
  // The hunt may have ended since the march set out.
  if (!isMulti)
    std::erase_if(types, [this](TroopActionButtonType t) {
      return t == TroopActionButtonType::TABT_StopAutoHunt &&
             !GU::CheckExistAutoHunt(MarchText(single->MarchUUID));
    });
  std::vector<std::string> labels, icons;
  std::vector<std::function<void()>> events;
  // The click and the deferred call both go through a weak handle, since the ring may be destroyed
  // between them.
  auto weak = WeakAs<MarchActionBtn>();
  for (TroopActionButtonType type : types) {
    const nDataTables::cTroopActionButton_Display* display = nullptr;
    if (table)
      for (const auto& d : table->TroopActionButton_Display)
        if (d.TroopActionButtonType == type) {
          display = &d;
          break;
        }
    if (!display) {
      core::Debug::LogWarning("MarchActionBtn: no display row for " + base::EnumName(type));
      // Skipped before anything is added, which keeps the four lists in step.
      continue;
    }
    shownTypes.push_back(type);
    labels.push_back(text::QorLocal::Get("String_Name_TroopActionButton", display->NameString));
    icons.push_back(display->IconIMG);
    events.push_back([weak, type] {
      MarchActionBtn* self = weak.Get();
      if (!self) return;
      FieldMarches::StopMoveCamera();
      // Not inside the click: the handler closes the ring.
      engine::CallLater(*self, 0.0, [weak, type] {
        if (MarchActionBtn* s = weak.Get()) s->RunAction(type);
      });
    });
  }
  SetActionButtonLBs(labels);
  SetActionButtonEvent(events);
  SetActionButtonIcons(icons);
  const int count = static_cast<int>(shownTypes.size());
  // A single march gets its state text even with no buttons, and its coordinate label was set near
  // the top. A rally gets both labels only when it has at least one button.
  if (!isMulti || count > 0) SetStateLabel();
  if (isMulti && count > 0) SetCoordinateLabel();
  return count;
}

// Picks the text in a fixed order: returning first, then any state other than moving (the leader's
// name), then troops, then purpose. A moving scout without units gets 10170, but with units it
// gets 10165, because the troop test comes before the switch. No value means there is no text for
// the case.
std::optional<std::string> MarchActionBtn::MarchStateText(const pc::FieldSingleMarch& march) {
  const auto state = static_cast<SingleMarchCurrentState>(march.CurrentState);
  if (state == SingleMarchCurrentState::SMCS_ReturningToHome)
    return ui::LocalText(kMarchRingSheet, 10171);
  if (state != SingleMarchCurrentState::SMCS_MovingToDest)
    return GU::GetAllianceInitialWithText(MarchText(march.AllianceInitial),
                                          MarchText(march.LordNickname));
  if (MarchHasUnits(march)) return ui::LocalText(kMarchRingSheet, 10165);
  const auto dst = static_cast<FieldObjType>(march.DstFOType);
  switch (static_cast<SingleMarchPurpose>(march.Purpose)) {
    case SingleMarchPurpose::SMPP_Attack:
      return ui::LocalText(kMarchRingSheet, 10165);
    case SingleMarchPurpose::SMPP_SupportResource:
      if (dst == FieldObjType::FO_AllianceDepot) return ui::LocalText(kMarchRingSheet, 10166);
      if (dst == FieldObjType::FO_Town) return ui::LocalText(kMarchRingSheet, 10167);
      // Resources sent to any other kind of target have no text of their own.
      return std::nullopt;
    case SingleMarchPurpose::SMPP_WithdrawResource:
      return ui::LocalText(kMarchRingSheet, 10168);
    case SingleMarchPurpose::SMPP_DonateResource:
      return ui::LocalText(kMarchRingSheet, 10169);
    case SingleMarchPurpose::SMPP_Scout:
      return ui::LocalText(kMarchRingSheet, 10170);
    default:
      return std::nullopt;
  }
}

void MarchActionBtn::SetStateLabel() {
  auto* label = FieldPart<widgets::UILabel>(GetObject(), "lbMarchState");
  if (isMulti) {
    label->SetText(static_cast<MultiMarchCurrentState>(multi->CurrentState) ==
                           MultiMarchCurrentState::MMCS_MovingToDest
                       ? ui::LocalText(kMarchRingSheet, 10165)
                       : GU::GetAllianceInitialWithText(MarchText(multi->AllianceInitial),
                                                        MarchText(multi->LordNickname)));
    return;
  }
  // Without a text the label keeps what it had.
  if (auto text = MarchStateText(*single)) label->SetText(*text);
}

// The conversion from a line's end point to a cell depends on the type of object standing there. A
// returning single march is therefore converted as ending at a town, whatever type the record
// names as its target.
std::vector<int32_t> MarchActionBtn::DestinationCell() const {
  if (isMulti)
    return multi ? GU::ConvertCenterPosToCoordinate(MarchRingPosTo(multi->Line), fieldObjType)
                 : std::vector<int32_t>{};
  if (!single) return {};
  const bool home = static_cast<SingleMarchCurrentState>(single->CurrentState) ==
                    SingleMarchCurrentState::SMCS_ReturningToHome;
  return GU::ConvertCenterPosToCoordinate(MarchRingPosTo(single->Line),
                                          home ? FieldObjType::FO_Town : fieldObjType);
}

// The same label has two uses: for the player's own march it is a coordinate link, for anyone
// else's it is the time left.
void MarchActionBtn::SetCoordinateLabel() {
  auto* label = FieldPart<widgets::UILabel>(GetObject(), "lbCoordinate");
  if (Owner() == IFFT::IFFT_User) {
    // The label names where the line ends, whatever the march is doing there.
    const auto& line = isMulti ? multi->Line : single->Line;
    const auto cell = GU::ConvertCenterPosToCoordinate(MarchRingPosTo(line), fieldObjType);
    if (cell.size() >= 2) GU::SetCoordinateLinkURLText(label, cell[0], cell[1]);
    return;
  }
  // With an end of 12,000,000,000 and a server tick of 7,000,000,000, the 5,000,000,000
  // nanoseconds between them are shown as five seconds. Update repeats this each frame.
  const int64_t end = MarchRingEnd(isMulti ? multi->Line : single->Line);
  label->SetText(GU::GetTimeTextUseNanoSec(end - ObservedServerTick()));
}

// Closing must leave isMulti, single and multi as they are: most handlers call this first and read
// the march afterwards. The camera is stopped even when there is no view or drag object.
void MarchActionBtn::OnClickBackButton() {
  BaseTileActionBtn::OnClickBackButton();
  FieldObject* view = FieldObject::Current();
  DraggableObject* drag = view ? view->GetDraggableObject() : nullptr;
  if (drag) drag->SetMoveToMarchState();
  FieldMarches::StopMoveCamera();
  if (drag) drag->SetDragStop();
}

// Relies on the parent chain of ring, troops, march object. When the drag object or the march
// cannot be found the answer is true, so a failed lookup does not close the ring.
bool MarchActionBtn::MarchOnScreen() const {
  FieldObject* view = FieldObject::Current();
  DraggableObject* drag = view ? view->GetDraggableObject() : nullptr;
  engine::Object* troops = GetObject().Parent();
  engine::Object* marchObj = troops ? troops->Parent() : nullptr;
  const MarchObject* march = marchObj ? marchObj->GetComponent<MarchObject>() : nullptr;
  if (!drag || !march) return true;
  // The ring hangs on the troops, which walk the march's line: test where the march stands.
  const engine::Vec2 at =
      drag->GetFieldScreenPos(march->GetCurPos(), view->actionButtonCamera.Get());
  const auto& screen = GetEngine().GetScreen();
  const auto w = static_cast<float>(screen.Width()), h = static_cast<float>(screen.Height());
  // The ring counts as gone only when its whole extent, slots and margins included, is past an
  // edge. With a slot radius of 100 and a screen 1000 wide, that is x above 1180 or below -180.
  // The vertical margins differ, 90 past the height and 140 below zero.
  return !(at.x - kSlotRadius - 80 > w || at.x + kSlotRadius + 80 < 0 ||
           at.y - kSlotRadius - 90 > h || at.y + kSlotRadius + 140 < 0);
}

// Each test that closes the ring returns at once or stands last, so the back handler runs at most
// once per frame.
void MarchActionBtn::Update() {
  if (!GetObject().ActiveSelf()) return;
  StepSpin();
  if (!MarchOnScreen()) {
    engine::log::Info("MarchActionBtn: closed, scrolled off the screen");
    OnClickBackButton();
    return;
  }
  const bool present = isMulti ? multi != nullptr : single != nullptr;
  // The player's own march shows a fixed coordinate in this label, so only the others need the
  // countdown refreshed.
  if (present && Owner() != IFFT::IFFT_User) {
    const int64_t end = MarchRingEnd(isMulti ? multi->Line : single->Line);
    lbCoordinate_.On(GetObject(), "lbCoordinate")
        ->SetText(GU::GetTimeTextUseNanoSec(end - ObservedServerTick()));
  }
  // A march that left the list or changed its state there is not the one the ring shows.
  bool listed = false;
  if (isMulti && multi) {
    // Looked up by id every frame, with no pointer into the list kept, because entries can go or
    // be replaced between frames.
    const auto* now = FieldMarches::FindMulti(MarchText(multi->MultiMarchUUID));
    listed = now && now->CurrentState == multi->CurrentState;
  } else if (!isMulti && single) {
    const auto* now = FieldMarches::FindSingle(MarchText(single->MarchUUID));
    listed = now && now->CurrentState == single->CurrentState;
  }
  FieldObject* view = FieldObject::Current();
  DraggableObject* drag = view ? view->GetDraggableObject() : nullptr;
  // While the drag object is in its move-to-march state, a march absent from the list does not
  // close the ring.
  if (!listed && !(drag && drag->isMoveToMarchState)) {
    engine::log::Info(isMulti ? "멀티 행군 뷰포트 정보에서 없어짐"
                              : "싱글 행군 뷰포트 정보에서 없어짐");
    OnClickBackButton();
    return;
  }
  const int64_t end =
      isMulti ? (multi ? MarchRingEnd(multi->Line) : 0) : (single ? MarchRingEnd(single->Line) : 0);
  // An end equal to the current tick still counts as under way; the ring closes once the tick has
  // passed it. A missing record or line gives 0 and closes it too.
  if (end < ObservedServerTick()) {
    engine::log::Info("MarchActionBtn: closed, the march has arrived");
    OnClickBackButton();
  }
}

void MarchActionBtn::RunAction(TroopActionButtonType type) {
  using T = TroopActionButtonType;
  switch (type) {
    case T::TABT_TroopInfo:
      return OnTABT_TroopInfo();
    case T::TABT_MoveDestination:
      return OnTABT_MoveDestination();
    case T::TABT_RallyInfo:
      return OnTABT_RallyInfo();
    case T::TABT_Return:
      return OnTABT_Return();
    case T::TABT_MarchAcc:
      return OnTABT_MarchAcc();
    case T::TABT_StopAutoHunt:
      return OnTABT_StopAutoHunt();
    default:
      break;
  }
}

// The ring closes first, and the popup is then filled from the copy it still holds, so this works
// even if the march has left the list.
void MarchActionBtn::OnTABT_TroopInfo() {
  OnClickBackButton();
  auto* popup = ui::UIManager::instance()->MakePopup<MarchInfoPopup>(ui::PopupType::MarchInfo);
  if (!popup) return;
  if (isMulti && multi)
    popup->SetInfo(*multi);
  else if (!isMulti && single)
    popup->SetInfo(*single);
}

void MarchActionBtn::OnTABT_RallyInfo() { OnTABT_TroopInfo(); }

void MarchActionBtn::OnTABT_MoveDestination() {
  OnClickBackButton();
  // A march without an end point gives no cell, and the view then stays where it is.
  const auto cell = DestinationCell();
  if (FieldObject* view = FieldObject::Current(); view && cell.size() >= 2)
    view->MoveViewport(cell);
}

// The popup hands the id back to the callback, so nothing of the ring is captured and the ring may
// be gone by then. The hub is fetched only once the stop is confirmed.
void MarchActionBtn::OnTABT_StopAutoHunt() {
  OnClickBackButton();
  if (!single) return;
  GU::OpenPopupForStopAutoHunt(MarchText(single->MarchUUID), [](const std::string& uuid) {
    if (auto* hub = routine::HubIfAny<routine::HubFieldTroops>()) hub->RemoveAutoHuntMonster(uuid);
  });
}

// First step of a recall: OnTABT_Return, then Return_CB, then ReturnToShop. Only a rally can meet
// the buff warning here and only a single march the hunt warning in the next step, so the player
// answers one question at most.
void MarchActionBtn::OnTABT_Return() {
  OnClickBackButton();
  // A rally under its leader's buff warns first that the buff ends with the return.
  if (isMulti && multi && multi->LeaderBuffInfo &&
      GU::CheckMarchLeaderBuff(*multi->LeaderBuffInfo)) {
    // The ring may be destroyed while the popup waits. Confirming then does nothing.
    auto weak = WeakAs<MarchActionBtn>();
    rules::ShowActionPopup(ui::LocalText("String_UI_LeaderBuff", 10), "", [weak] {
      if (MarchActionBtn* s = weak.Get()) s->Return_CB();
    });
    return;
  }
  Return_CB();
}

// Asks first when a single march against a small monster belongs to a running auto hunt; otherwise
// goes straight on.
void MarchActionBtn::Return_CB() {
  if (!isMulti && single && fieldObjType == FieldObjType::FO_SmallMonster &&
      GU::CheckExistAutoHunt(MarchText(single->MarchUUID))) {
    auto weak = WeakAs<MarchActionBtn>();
    rules::ShowActionPopup(base::Format("{0}\n{1}", ui::LocalText(kMarchRingSheet, 10130),
                                        ui::LocalText(kMarchRingSheet, 10131)),
                           "", [weak] {
                             if (MarchActionBtn* s = weak.Get()) s->ReturnToShop();
                           });
    return;
  }
  ReturnToShop();
}

// Opens the return popup, then passes the march's id, end tick and base duration to the hook for
// its kind. The popup has to be made before the hook is called. A missing line is passed as zeros,
// and an unset hook is skipped.
void MarchActionBtn::ReturnToShop() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::FieldShopMarchReturn);
  // The march leaves the auto-hunt list when the recall goes through, not here: the player may
  // still close the return popup.
  if (isMulti && multi) {
    if (returnMultiMarch)
      returnMultiMarch(MarchText(multi->MultiMarchUUID), MarchRingEnd(multi->Line),
                       multi->Line ? multi->Line->BaseDuration : 0);
  } else if (!isMulti && single) {
    if (returnSingleMarch)
      returnSingleMarch(MarchText(single->MarchUUID), MarchRingEnd(single->Line),
                        single->Line ? single->Line->BaseDuration : 0);
  }
}

// Unlike the other handlers, this one closes the ring last. The march goes to one of three hooks:
// rally, own single march, or a single march that is part of another lord's rally.
void MarchActionBtn::OnTABT_MarchAcc() {
  ui::UIManager::instance()->MakePopup(ui::PopupType::FieldShopMarchAcc);
  if (isMulti && multi) {
    if (MarchUI::setInfoForMultiMarch)
      MarchUI::setInfoForMultiMarch(MarchText(multi->MultiMarchUUID), MarchRingEnd(multi->Line),
                                    multi->Line ? multi->Line->BaseDuration : 0);
  } else if (!isMulti && single) {
    const std::string uuid = MarchText(single->MarchUUID);
    const int64_t base = single->Line ? single->Line->BaseDuration : 0;
    // The town's own list settles this, since the field record alone is the same kind for both
    // sorts of single march.
    if (IsLordsOwnMarch(uuid)) {
      if (MarchUI::setInfoForSingleMarch)
        MarchUI::setInfoForSingleMarch(uuid, MarchRingEnd(single->Line), base);
    } else if (speedUpParticipantMarch) {
      // A march sent to someone else's rally speeds up as part of it.
      speedUpParticipantMarch(uuid, MarchText(single->DstMultiMarchUUID),
                              MarchRingEnd(single->Line), base);
    }
  }
  OnClickBackButton();
}

// FieldObject and FieldUI reach the ring only through these pointers. Until this has run, the
// field HUD has no way to test for an open march ring or to close it.
void InstallMarchActionBtn() {
  FieldObject::openMarchActionButton = &MarchActionBtn::Open;
  FieldUI::marchActionBtnShown = &MarchActionBtn::Shown;
  FieldUI::closeMarchActionBtn = &MarchActionBtn::Close;
}

}  // namespace field
