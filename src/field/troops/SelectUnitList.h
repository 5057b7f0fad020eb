// One unit row of the troop selection: the unit's picture, name and tier, a slider, a number
// field and plus and minus buttons. The row keeps its count within what the town holds of the
// unit and what still fits under the popup's cap, and tells its popup of every change at once,
// so the next row already sees the new total.
//
//   row->onChanged = [] { hub->NotifyChangeSelectUnitList(); };  // the popup recounts
//   row->SetInfo(unit, 0, onceUnitCount);
//   row->SetValue(500);                  // held to the town's count and the cap
//
// Hazards: main thread only; the popup writes curSelectedUnitCount and maxSelectedUnitCount back
// from inside onChanged, before SetValue returns.
#pragma once

#include <cstdint>
#include <functional>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace nDataTables {
struct cUnit_Attribute;
}

namespace field {

class SelectUnitList : public widgets::ClonableView<SelectUnitList> {
 public:
  widgets::Part<widgets::UISprite> unitIconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> lbName{this, "Name"};
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<widgets::UIInput> inputCurTroopCount{this, "Input"};
  widgets::Part<widgets::UISlider> slider{this, "Slider"};
  widgets::Part<widgets::UIButton> plusButton{this, "Plus"};
  widgets::Part<widgets::UIButton> minusButton{this, "Minus"};

  int32_t curTroopCount = -1;
  packet_client2continent::UnitObj unitObj;
  const nDataTables::cUnit_Attribute* unit_Attribute = nullptr;
  int32_t curSelectedUnitCount = 0;
  int32_t maxSelectedUnitCount = 0;
  bool isInit = false;
  // The popup's refresh after every change of the count.
  std::function<void()> onChanged;

  void SetInfo(const packet_client2continent::UnitObj& _UnitObj, int32_t _CurSelectedUnitCount,
               int32_t _MaxSelectedUnitCount);
  void SetList();
  void SetValue(int64_t count);
  void SetUnitCount(int32_t _CurSelectedUnitCount, int32_t _MaxSelectedUnitCount);
  // The hub's word of the popup's new total and cap: stored as SetUnitCount does.
  void OnChangeTotalUnitCountInSelectUnitPopup(int32_t _CurSelectedUnitCount,
                                               int32_t _MaxSelectedUnitCount) {
    SetUnitCount(_CurSelectedUnitCount, _MaxSelectedUnitCount);
  }
  void OnChangeSlider();
  void OnChangeInput();
  void OnIncrease() { SetValue(int64_t{curTroopCount} + 1); }
  void OnDecrease() { SetValue(int64_t{curTroopCount} - 1); }
  // The count the row shows; 0 before its first value.
  int32_t Count() const { return curTroopCount < 0 ? 0 : curTroopCount; }

 protected:
  void Awake() override;

 private:
  bool showing_ = false;
};

// Beside each row: takes the hub's total-count notice for it (a view is not itself an observer).
class SelectUnitListObserver : public core::GameNotification {
 public:
  engine::WeakHandle<SelectUnitList> row;
  void OnChangeTotalUnitCountInSelectUnitPopup(int32_t _CurSelectedUnitCount,
                                               int32_t _MaxSelectedUnitCount) override {
    if (auto* r = row.Get())
      r->OnChangeTotalUnitCountInSelectUnitPopup(_CurSelectedUnitCount, _MaxSelectedUnitCount);
  }
};

}  // namespace field
