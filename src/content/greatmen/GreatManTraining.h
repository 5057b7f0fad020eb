// The training popup (PopupType GreatManTraining): the four training slots as cells
// ("Grid/<n>", GreatManTrainingList), each locked (its button offers the gold shop), empty (its
// button picks a great man, then a length), training (a countdown, its button cancels after a
// question) or finished (its button completes); and the count of slots in use over all slots.
// The length popup (PopupType GreatManTrainingTimeSelect) lists one option per training length
// ("Options/<n>": experience and time); a tap sends the training and closes it and the picker.
//
//   ui->MakePopup(ui::PopupType::GreatManTraining);   // from the University's ring
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Routine.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class GreatManTrainingList : public widgets::View {
 public:
  widgets::Part<engine::Object> objGreatman{this, "Greatman"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Greatman/Portrait"};
  widgets::Part<widgets::UITexture> txGreatmanBG{this, "Greatman/BG"};
  widgets::Part<widgets::UILabel> lbExp{this, "Greatman/Exp"};
  widgets::Part<engine::Object> objLock{this, "Lock"};
  widgets::Part<engine::Object> objEmpty{this, "Empty"};
  widgets::Part<engine::Object> objTimer{this, "Timer"};
  widgets::Part<widgets::UILabel> lbTimer{this, "Timer/Label"};
  widgets::Part<engine::Object> objComplete{this, "Complete"};
  widgets::Part<widgets::UISprite> CompleteEffObj{this, "CompleteEffect"};
  widgets::Part<widgets::UIButton> btnAction{this, "ActionButton"};
  widgets::Part<widgets::UILabel> lbBtnAction{this, "ActionButton/Label"};

  nDataTables::GreatmanTrainingSlotType slotType{};
  // The hub's record, patched in place; null when the list has none for this slot.
  packet_client2continent::GreatmanTrainingSlotInfo* trainInfo = nullptr;
  // Keeps the list that `trainInfo` points into alive when a new list replaces it.
  std::shared_ptr<void> heldList;
  engine::RoutineHandle Timer;
  engine::RoutineHandle completeAni;
  std::function<void()> action;

  void SetData(nDataTables::GreatmanTrainingSlotType slot,
               packet_client2continent::GreatmanTrainingSlotInfo* info);
  void StartTimer();
  void StopTimer();
  void GreatmanSelectCB(nDataTables::GreatManType type);
  // One step of the countdown at server time `now`: false once the training has finished.
  bool TimerStep(int64_t now);
  void OnClickAction();
  void CompleteAniStart();
  void CompleteAniEnd();

 protected:
  void Awake() override;
};

class GreatManTrainingPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbTrainingCount{this, "Count"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> dictionaryButton{this, "DictionaryButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  void SetUI();
  void TrainingLabelUpdate();
  void OnClickGreatmanDictionaryBtn();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManTrainingTimeSelectPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Portrait"};
  widgets::Part<widgets::UITexture> txGreatmanBG{this, "BG"};
  widgets::Part<engine::Object> trainingTypeList{this, "Options"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::GreatmanTrainingSlotType slotType{};
  nDataTables::GreatManType greatmanType{};

  void SetData(nDataTables::GreatmanTrainingSlotType slot, nDataTables::GreatManType type);
  void Fill();
  void OnClickTimeIconCB(nDataTables::GreatmanGetExpType trainType);

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManTrainingTimeSelectList : public widgets::View {
 public:
  using TrainingTimeSelectCallBack = std::function<void(nDataTables::GreatmanGetExpType)>;
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> lbExp{this, "Exp"};
  widgets::Part<widgets::UILabel> lbTime{this, "Time"};

  nDataTables::GreatmanGetExpType trainType{};
  TrainingTimeSelectCallBack callBack;

  void SetData(nDataTables::GreatmanGetExpType type, TrainingTimeSelectCallBack cb);
  void OnClickTimeIcon();

 protected:
  void Awake() override;
};

}  // namespace content
