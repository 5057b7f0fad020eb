/*
 * Runs the training screen from the hub's slot records. The popup hands each cell a pointer to its
 * record. A cell chooses its look and its button's action from that record, and a per-frame
 * countdown takes over while a great man trains. Picking runs from the cell to the picker, then to
 * the length popup, which sends the request. Results come back through the hooks on each object,
 * which redraw the cells and recount the label. Callbacks that outlive a click hold weak handles
 * or copied slot numbers, since the cell may be gone by then.
 */
#include "content/greatmen/GreatManTraining.h"

#include <string>

#include "content/greatmen/GreatManSelect.h"
#include "content/greatmen/GreatmenCommon.h"
#include "content/greatmen/GreatmenHooks.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubTutorial.h"
#include "engine/Log.h"
#include "protocol/HeroCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/Popups.h"
#include "widgets/Layout.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatmanGetExpType;
using nDataTables::GreatmanTrainingSlotType;
using nDataTables::GreatManType;

namespace {

// The training lengths the option list offers, in order.
constexpr int kTrainingLengthOptions = 4;
// Cells 1 to 4 are drawn however many records the hub holds; a number without a record gets a null
// one.
constexpr int kTrainingSlotCells = 4;

// Null when any link of the chain is missing, so callers check once. The pointer reaches into
// shared data and owns nothing; whoever keeps an element must also keep the list alive, as the
// cells do with heldList.
std::vector<pc::GreatmanTrainingSlotInfo>* HeldTrainingSlots() {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men || !men->getTrainingGreatmanInfoList || !men->getTrainingGreatmanInfoList->TrainingList)
    return nullptr;
  return &*men->getTrainingGreatmanInfoList->TrainingList;
}

void TrainingGridReposition(engine::Object& grid) {
  if (auto* g = grid.GetComponent<widgets::UIGrid>()) g->Reposition();
}

// Looks the cell up again each frame, so the loop ends by itself once the cell is gone or
// TimerStep reports the end.
engine::Routine TrainingCountdown(engine::WeakHandle<GreatManTrainingList> weak) {
  for (;;) {
    auto* self = weak.Get();
    if (!self || !self->TimerStep(routine::HubNet::CurrentServerTime())) co_return;
    co_await engine::NextFrame{};
  }
}

// The handle is resolved again after the 1.3 second wait, because the cell can disappear while the
// effect plays.
engine::Routine CompleteSequence(engine::WeakHandle<GreatManTrainingList> weak) {
  if (auto* self = weak.Get()) self->CompleteAniStart();
  engine::WaitSeconds wait{1.3};
  co_await wait;
  if (auto* self = weak.Get()) self->CompleteAniEnd();
}

}  // namespace

// ---- The popup ---------------------------------------------------------------------------

void GreatManTrainingPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(dictionaryButton.Get(), this, &GreatManTrainingPopup::OnClickGreatmanDictionaryBtn);
  gm::BindClick(backButton.Get(), this, &GreatManTrainingPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManTrainingPopup::OnCloseAllPopup);
  // The slot argument is ignored, since the label is always recounted from the whole list. These
  // handlers sit on the popup's own object and so don't overwrite the ones the cells set on
  // theirs.
  auto weak = WeakAs<GreatManTrainingPopup>();
  auto recount = [weak](GreatmanTrainingSlotType) {
    if (auto* self = weak.Get()) self->TrainingLabelUpdate();
  };
  // A completion empties a slot too: the count follows it.
  gm::HooksOf(GetObject())->onTrainInfo = recount;
  gm::HooksOf(GetObject())->onCompleteTrained = recount;
}

void GreatManTrainingPopup::Start() {
  PopupController::Start();
  SetUI();
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UIGreatmanTraining);
}

// Matches records to cells by SlotNum, not by position in the list, so the hub may send them in
// any order. If a number occurs twice the later record wins.
void GreatManTrainingPopup::SetUI() {
  TrainingLabelUpdate();
  std::vector<pc::GreatmanTrainingSlotInfo>* slots = HeldTrainingSlots();
  for (int value = 1; value <= kTrainingSlotCells; ++value) {
    pc::GreatmanTrainingSlotInfo* record = nullptr;
    if (slots)
      for (auto& s : *slots)
        if (s.SlotNum == value) record = &s;
    if (auto* cell = gm::ShowRow<GreatManTrainingList>(*grid, static_cast<std::size_t>(value)))
      cell->SetData(static_cast<GreatmanTrainingSlotType>(value), record);
  }
  TrainingGridReposition(*grid);
}

// Counts a slot as used when its GreatmanType isn't 0; locked slots still count in the total.
// Records with types 0, 5, 0, 7 give 2 used of 4, and no list at all gives 0 of 0.
void GreatManTrainingPopup::TrainingLabelUpdate() {
  std::size_t used = 0, all = 0;
  if (const auto* slots = HeldTrainingSlots()) {
    all = slots->size();
    for (const auto& s : *slots) used += s.GreatmanType != 0;
  }
  lbTrainingCount->SetText(gm::Text(50060, used, all));
}

void GreatManTrainingPopup::OnClickGreatmanDictionaryBtn() {
  if (auto* ui = gm::Manager()) ui->MakePopup(ui::PopupType::GreatManDictionary);
}

void GreatManTrainingPopup::OnCloseAllPopup() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

// ---- A slot cell --------------------------------------------------------------------------

void GreatManTrainingList::Awake() {
  View::Awake();
  gm::Show(CompleteEffObj, false);
  gm::BindClick(btnAction.Get(), this, &GreatManTrainingList::OnClickAction);
  auto weak = WeakAs<GreatManTrainingList>();
  auto* hooks = gm::HooksOf(GetObject());
  // The record has already been changed behind the same pointer, so redrawing with the cell's own
  // values is enough. Cells of other slots ignore the call.
  hooks->onTrainInfo = [weak](GreatmanTrainingSlotType slot) {
    auto* self = weak.Get();
    if (self && self->trainInfo && static_cast<int>(slot) == self->trainInfo->SlotNum)
      self->SetData(self->slotType, self->trainInfo);
  };
  hooks->onCompleteTrained = [weak](GreatmanTrainingSlotType slot) {
    auto* self = weak.Get();
    if (self && self->trainInfo && static_cast<int>(slot) == self->trainInfo->SlotNum) {
      // Stops a sequence still running, so that its end step can't hide the effect and release
      // input in the middle of the new one.
      self->completeAni.Stop();
      self->completeAni = self->StartRoutine(CompleteSequence(weak));
    }
  };
}

void GreatManTrainingList::SetData(GreatmanTrainingSlotType slot,
                                   pc::GreatmanTrainingSlotInfo* info) {
  slotType = slot;
  trainInfo = info;
  // The list is taken on the first fill only, when `info` has just been looked up in it. Refreshes
  // pass the same pointer again, so swapping in a newer list here would release the one trainInfo
  // points into.
  if (const auto& men = core::GameData::GreatmanInfo; men && !heldList)
    heldList = men->getTrainingGreatmanInfoList;
  // Everything is hidden first and each branch shows only its own parts. Hiding objTimer also
  // matters to TimerStep, which takes a hidden timer as the sign to set the button's label and
  // action again.
  for (auto* part : {&objGreatman, &objLock, &objEmpty, &objTimer, &objComplete})
    gm::Show(*part, false);
  action = nullptr;
  if (!info) {
    // No record for this slot: drawn empty, its button does nothing.
    engine::log::Warning("GreatManTrainingList: no training record for slot " +
                         std::to_string(static_cast<int>(slot)));
    StopTimer();
    gm::Show(objEmpty, true);
    lbBtnAction->SetText(gm::Text(50055));
    return;
  }
  auto weak = WeakAs<GreatManTrainingList>();
  if (!info->IsOpen) {
    gm::Show(objLock, true);
    lbBtnAction->SetText(gm::Text(50067));
    action = [] {
      auto* ui = gm::Manager();
      auto* ok = ui ? ui->MakePopup<ui::OKPopup>(ui::PopupType::OK) : nullptr;
      if (!ok) return;
      ok->SetPopupTitle(gm::Text(50070), gm::Text(50071), rules::LocalText("String_UI_Bank", 28),
                        [] {
                          if (auto* m = gm::Manager()) m->ClosePopup(ui::PopupType::OK);
                          if (auto* hub = gm::Hub()) hub->OpenGoldShop();
                        });
    };
    return;
  }
  // Type 0 means nobody trains here. The countdown must stop, or it would go on reading this
  // record's EndTime and draw a timer or a finished mark over the empty cell.
  if (info->GreatmanType == 0) {
    StopTimer();
    gm::Show(objEmpty, true);
    lbBtnAction->SetText(gm::Text(50055));
    // Checks for a trainable great man before opening the picker, so the player gets a notice
    // instead of an empty choice. The picker's callback holds the cell weakly, as the cell may go
    // first.
    action = [weak] {
      if (!GU::ExistTraingAbleGreatman()) return gm::Notice(gm::Text(50068));
      auto* ui = gm::Manager();
      auto* picker =
          ui ? ui->MakePopup<GreatManSelectPopup>(ui::PopupType::GreatManSelect) : nullptr;
      if (picker)
        picker->SetCallBack([weak](GreatManType type) {
          if (auto* self = weak.Get()) self->GreatmanSelectCB(type);
        });
    };
    return;
  }
  // The button's label and action are not set here: the first TimerStep chooses between cancel and
  // complete from the time left.
  StartTimer();
  gm::Show(objGreatman, true);
  const auto type = static_cast<GreatManType>(info->GreatmanType);
  txGreatman->mainTexture = GU::GetBigGreatManImage(type);
  txGreatmanBG->mainTexture = GU::GetGreatmanBGTexture(type);
  lbExp->SetText(std::to_string(info->AddExp));
}

// Stops the old countdown first, so repeated refreshes leave one routine per cell.
void GreatManTrainingList::StartTimer() {
  StopTimer();
  Timer = StartRoutine(TrainingCountdown(WeakAs<GreatManTrainingList>()));
}

void GreatManTrainingList::StopTimer() { Timer.Stop(); }

// With EndTime 5000, a `now` of 5000 leaves 0 and still counts as training; 5001 leaves -1 and
// finishes. Both times are in nanoseconds, as the label's formatter expects.
bool GreatManTrainingList::TimerStep(int64_t now) {
  if (!trainInfo) return false;
  const int64_t remain = trainInfo->EndTime - now;
  if (remain >= 0) {
    // Label and action are set only when the timer first appears; later frames just rewrite the
    // time text.
    if (!objTimer.Get() || !objTimer->ActiveSelf()) {
      gm::Show(objTimer, true);
      gm::Show(objComplete, false);
      lbBtnAction->SetText(gm::Text(50063));
      // Copied by value, so the cancel question can still be answered after the cell is gone.
      const GreatmanTrainingSlotType slot = slotType;
      action = [slot] {
        auto* ui = gm::Manager();
        auto* ok = ui ? ui->MakePopup<ui::OKPopup>(ui::PopupType::OK) : nullptr;
        if (!ok) return;
        ok->SetPopupTitle(gm::Text(50072), gm::Text(50073), gm::Text(50074), [slot] {
          if (auto* m = gm::Manager()) m->ClosePopup(ui::PopupType::OK);
          if (auto* hub = gm::Hub()) hub->ReqCancleTrainingGreatman(slot);
        });
      };
    }
    lbTimer->SetText(GU::GetTimeTextUseNanoSec(remain));
    return true;
  }
  // Time is up: the button now asks the hub to complete, and false ends the countdown. The cell
  // stays like this until a hook redraws it.
  gm::Show(objTimer, false);
  gm::Show(objComplete, true);
  lbBtnAction->SetText(gm::Text(50064));
  const GreatmanTrainingSlotType slot = slotType;
  action = [slot] {
    if (auto* hub = gm::Hub()) hub->ReqCompleteTrainedGreatman(slot);
  };
  return false;
}

// The action is empty for a slot without a record, and then a click does nothing.
void GreatManTrainingList::OnClickAction() {
  if (action) action();
}

// Second step of the choice, called by the picker. The picker stays open beneath the length popup
// until a length is tapped.
void GreatManTrainingList::GreatmanSelectCB(GreatManType type) {
  auto* ui = gm::Manager();
  auto* popup =
      ui ? ui->MakePopup<GreatManTrainingTimeSelectPopup>(ui::PopupType::GreatManTrainingTimeSelect)
         : nullptr;
  if (popup) popup->SetData(slotType, type);
}

// Input is blocked for the length of the effect; CompleteAniEnd lifts the block.
void GreatManTrainingList::CompleteAniStart() {
  if (auto* ui = gm::Manager()) ui->SetBlockInput(true);
  gm::Show(CompleteEffObj, true);
}

// The redraw waits for the effect to finish, then reads the record as it now stands. Input is
// released last, so the old action can't be pressed before SetData has replaced it.
void GreatManTrainingList::CompleteAniEnd() {
  gm::Show(CompleteEffObj, false);
  SetData(slotType, trainInfo);
  if (auto* ui = gm::Manager()) ui->SetBlockInput(false);
}

// ---- The length popup ---------------------------------------------------------------------

void GreatManTrainingTimeSelectPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(backButton.Get(), this, &GreatManTrainingTimeSelectPopup::OnClickBackButton);
}

// Fill runs from here and from Start, so the popup ends up right whichever comes first. Filling
// twice is harmless: the numbered rows are reused and their values overwritten.
void GreatManTrainingTimeSelectPopup::SetData(GreatmanTrainingSlotType slot, GreatManType type) {
  slotType = slot;
  greatmanType = type;
  Fill();
}

void GreatManTrainingTimeSelectPopup::Start() {
  PopupController::Start();
  Fill();
}

void GreatManTrainingTimeSelectPopup::Fill() {
  auto weak = WeakAs<GreatManTrainingTimeSelectPopup>();
  // Row name and enum value are both i + 1, so i = 0 fills row "1" with length type 1, and the
  // last is 4.
  for (int i = 0; i < kTrainingLengthOptions; ++i)
    if (auto* option = gm::ShowRow<GreatManTrainingTimeSelectList>(*trainingTypeList,
                                                                   static_cast<std::size_t>(i + 1)))
      option->SetData(static_cast<GreatmanGetExpType>(i + 1), [weak](GreatmanGetExpType t) {
        if (auto* self = weak.Get()) self->OnClickTimeIconCB(t);
      });
  TrainingGridReposition(*trainingTypeList);
  lbTitle->SetText(gm::Text(50075, GU::GetGreatmanName(greatmanType)));
  txGreatman->mainTexture = GU::GetBigGreatManImage(greatmanType);
  txGreatmanBG->mainTexture = GU::GetGreatmanBGTexture(greatmanType);
}

// The request goes out first, while this popup's slot and type are still there to read; then the
// length popup and the picker under it are closed.
void GreatManTrainingTimeSelectPopup::OnClickTimeIconCB(GreatmanGetExpType trainType) {
  // No question: the length is the choice.
  if (auto* hub = gm::Hub()) hub->ReqTrainGreatman(slotType, greatmanType, trainType);
  if (auto* ui = gm::Manager()) {
    ui->ClosePopup(ui::PopupType::GreatManTrainingTimeSelect);
    ui->ClosePopup(ui::PopupType::GreatManSelect);
  }
}

void GreatManTrainingTimeSelectList::Awake() {
  View::Awake();
  gm::BindClick(button.Get(), this, &GreatManTrainingTimeSelectList::OnClickTimeIcon);
}

// Takes the first table row of this type. Without a matching row both labels keep their earlier
// text, yet a tap still reports the type.
void GreatManTrainingTimeSelectList::SetData(GreatmanGetExpType type,
                                             TrainingTimeSelectCallBack cb) {
  trainType = type;
  callBack = std::move(cb);
  for (const auto& row : datatables::GreatmanTable()->Greatman_GetEXP) {
    if (row.GreatmanGetExpType != type) continue;
    lbExp->SetText(std::to_string(row.GetExpAmount));
    lbTime->SetText(GU::GetTimeTextUseSec(row.TrainingTimeSec));
    break;
  }
}

void GreatManTrainingTimeSelectList::OnClickTimeIcon() {
  if (callBack) callBack(trainType);
}

}  // namespace content
