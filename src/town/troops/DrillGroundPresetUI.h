// The troop preset editor: one row per unit type in town with a count, limited by the march
// capacity; automatic, balanced and preset-scaled fills, the totals (units, cargo, power), the
// rename popup and the save. A stored preset is never made smaller behind the player's back:
// stored entries of units not in town, and stored counts above what the editor could show,
// are written again by a save unless the player changed that row.
//
//   town::OpenPresetEditor(MarchPresetType::MPT_First);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "core/MarchPreset.h"
#include "engine/Routine.h"
#include "protocol/CoreRecords.h"
#include "tables/enums/UnitEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/UIInput.h"

namespace town {

class DrillGroundPresetListIcon;

// The rows' counts and the fills, apart from the widgets.
class TroopPresetSelection {
 public:
  struct Row {
    packet_client2continent::UnitObj unit;  // the type and its count in town
    int32_t count = 0;
    int32_t unitIdx = 0;
    bool touched = false;  // changed by the player since the preset was loaded
  };
  std::vector<Row> rows;
  int32_t capacity = 0;  // C, the most units one march carries
  int32_t total = 0;

  // The row rule: held to the units in town and to what the other rows leave of C.
  void SetValue(size_t i, int64_t count);
  void Reset();
  void SortByUnitIdx();
  // Places r units, rows with the highest Unit_IDX first.
  void GreedyFill(int64_t r);
  void BalancedFill();
  // The loaded preset's mix scaled up toward C, then topped up.
  void ScalePresetFill();
  // Applies stored counts in row order until the applied stored counts reach C.
  int64_t LoadPreset(const std::vector<core::UnitObj_Serialized>& stored);
  // What a save writes: the rows with a count, a stored count above an untouched row's count
  // kept, then the stored entries of units without a row.
  std::vector<core::UnitObj_Serialized> SaveList(
      const std::vector<core::UnitObj_Serialized>& stored) const;
};

class DrillGroundPresetListIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> Icon{this, "Unit"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> TierLabel{this, "Tier"};
  widgets::Part<widgets::UIInput> CountInput{this, "Input"};
  widgets::Part<widgets::UISlider> Slider{this, "Slider"};
  widgets::Part<widgets::UILabel> PercentLabel{this, "Percent"};
  widgets::Part<widgets::UIButton> SubButton{this, "Sub"};
  widgets::Part<widgets::UIButton> AddButton{this, "Add"};
  nDataTables::UnitType type = nDataTables::UnitType::UT_None;
  std::function<void(int64_t)> onAsk;  // the count the player asked for
  std::function<void(float)> onSlide;  // the slider's value
  void Show(int32_t count, int32_t inTown, int32_t capacity);
  void InitInfo(const packet_client2continent::UnitObj& unit);

 protected:
  void Awake() override;

 private:
  bool showing_ = false;
  int32_t count_ = 0;
};

class DrillGroundPresetUI : public ui::PopupController {
 public:
  enum class SelectType { None = 0, Auto = 1, Preset = 2, Balance = 3 };
  widgets::Part<widgets::UITable> Table{this, "Scroll/Table"};
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> TotalLabel{this, "Total"};
  widgets::Part<widgets::UILabel> CargoLabel{this, "Cargo"};
  widgets::Part<widgets::UILabel> PowerLabel{this, "Power"};
  widgets::Part<widgets::UIButton> RenameButton{this, "RenameButton"};
  widgets::Part<widgets::UIButton> SaveButton{this, "SaveButton"};
  widgets::Part<widgets::UIButton> AutoButton{this, "AutoButton"};
  widgets::Part<widgets::UIButton> BalanceButton{this, "BalanceButton"};
  widgets::Part<widgets::UIButton> AddGoWarLimitButton{this, "AddGoWarLimitButton"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  nDataTables::MarchPresetType presetType = nDataTables::MarchPresetType::MPT_None;
  std::shared_ptr<core::MarchPresetData> presetData;
  TroopPresetSelection selection;
  int64_t curPresetUnitCount = 0;
  bool isDataChanged = false;
  SelectType selectType = SelectType::None;

  void SetData(nDataTables::MarchPresetType _type);
  void OnAutoSelect();
  void OnBalanceSelect();
  void OnClickRenameBtn();
  void OnClickSavePresetBtn();
  void OnClickAddGoWarLimitBtn();
  void OnClickCloseButton();
  void ChangeTroopName(const std::string& str);
  void SetTotalUnitCountZero();
  void UpdateTroopInfo();
  void SetSelectType(SelectType type) { selectType = type; }
  // Lays the row table out on the next frame and brings its scroll view back to the start.
  void Reposition();
  // The rows' player edits.
  void OnRowAsked(size_t row, int64_t count, bool keepMode);
  void OnUpdateTownUnit();
  void OnBuffsChanged();

 private:
  static engine::Routine LayOutNextFrame(engine::WeakHandle<DrillGroundPresetUI> weak);
  static int32_t ReadCapacity();
  std::string DefaultName() const;
  void SetUnitList();
  void Redraw();
  std::vector<engine::WeakHandle<DrillGroundPresetListIcon>> icons_;
};

class DrillGroundnitPresetRenameUI : public ui::PopupController {
 public:
  using StringReturnCB = std::function<void(const std::string&)>;
  widgets::Part<widgets::UIInput> Input{this, "Input"};
  widgets::Part<widgets::UILabel> ByteLabel{this, "Bytes"};
  widgets::Part<widgets::UILabel> HelpLabel{this, "Help"};
  widgets::Part<widgets::UISprite> Mark{this, "Mark"};
  widgets::Part<widgets::UIButton> ChangeButton{this, "ChangeButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  std::string InputStr;
  std::string beforeName;
  StringReturnCB stringReturnCB;

  void SetInfo(nDataTables::MarchPresetType _MarchPresetType);
  void SetCB(StringReturnCB cb) { stringReturnCB = std::move(cb); }
  void OnChangeInput();
  void OnClickSubmit();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

}  // namespace town
