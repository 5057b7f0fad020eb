// The alliance symbol editor: categories of the flag's parts (and the presets), a list of shapes
// or colours per part, a preview flag, a random symbol, a reset, and the change request.
//
//   ui->MakePopup(ui::PopupType::AllianceSymbolChange);   // the lobby's flag button
//
// Every member may open it and preview any value, locked ones too; applying is refused without
// the symbol right, for an unchanged symbol, and for a value above the alliance's fame grade.
// Cells announce their choice through the hub; the popup hears it on its hooks. The working
// symbol lives only here until the server accepts it. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "protocol/AllianceRecords.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace engine {
class Animation;
}

namespace alliance {

class AllianceSymbol3DIcon;
class AllianceSymbolIcon;

using SymbolOptionList = std::vector<packet_client2continent::AllianceSymbolOptionData>;

class AllianceSymbolChangePopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> colorScrollRect{this, "ColorArea"};
  widgets::Part<engine::Object> shapeScrollRect{this, "ShapeArea"};
  // The two lists' scroll views; a refill returns each to its start.
  widgets::Part<widgets::UIPanel> colorClip{this, "ColorArea"};
  widgets::Part<widgets::UIPanel> shapeClip{this, "ShapeArea"};
  widgets::Part<widgets::UIScrollView> colorScroll{this, "ColorArea"};
  widgets::Part<widgets::UIScrollView> shapeScroll{this, "ShapeArea"};
  widgets::Part<widgets::UISprite> useColorSprite{this, "ColorArea/UseColor"};
  widgets::Part<engine::Object> categoryGrid{this, "Categories"};
  widgets::Part<engine::Object> shapeGrid{this, "ShapeArea/Grid"};
  widgets::Part<engine::Object> colorGrid{this, "ColorArea/Grid"};
  widgets::Part<engine::Object> preview{this, "Preview"};
  widgets::Part<widgets::UIButton> modifyButton{this, "ModifyButton"};
  widgets::Part<widgets::UIButton> resetButton{this, "ResetButton"};
  widgets::Part<widgets::UIButton> diceButton{this, "DiceButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  engine::Animation* animation = nullptr;
  std::string spawnAnimationName = "Spawn";
  std::string idleAnimationName = "Idle";
  float spawnAnimationSec = 1.0f;
  AllianceSymbol3DIcon* icon = nullptr;
  SymbolOptionList selectedOptionData;
  nDataTables::AllianceSymbolOptionType curOptionType =
      nDataTables::AllianceSymbolOptionType::ASOT_None;
  // The dice's numbers; a test seeds it.
  base::Random random;

  // The values a roll picks: one unlocked option group per image group, every value of it.
  static std::vector<nDataTables::AllianceSymbolValueType> RandomValueList(base::Random& random);
  // `values` laid over `symbol`, part by part; a part the symbol lacks is appended.
  static void ApplyValues(SymbolOptionList& symbol,
                          const std::vector<nDataTables::AllianceSymbolValueType>& values);

  void Init();
  void OnModify();
  void OnReset();
  void OnDice();
  void OnClickBackButton() override;

  void OnSelectAllianceSymbolCategoryList(nDataTables::AllianceSymbolContentsType contentType,
                                          nDataTables::AllianceSymbolOptionType optionType);
  void OnSelectAllianceSymbolShapeList(
      const std::vector<nDataTables::AllianceSymbolValueType>& values);
  void OnSelectAllianceSymbolColorList(nDataTables::AllianceSymbolValueType value);
  void OnSelectAllianceSymbolPresetList(nDataTables::SymbolPresetType presetType);
  void OnChangeAllianceSymbol();

  void SetCategory();
  void SetShape(nDataTables::AllianceSymbolOptionType optionType);
  void SetColor(nDataTables::AllianceSymbolOptionType optionType);
  void SetPreset();
  void Reset();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowPreview();
  void PlaySpawn();
  void OpenCategory(nDataTables::AllianceSymbolContentsType contentType,
                    nDataTables::AllianceSymbolOptionType optionType);
  // One frame later, unless the popup is gone.
  void Later(std::function<void(AllianceSymbolChangePopup&)> step);
};

class AllianceSymbolChangeInCategoryList : public widgets::View {
 public:
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  widgets::Part<widgets::UILabel> label{this, "Label"};
  nDataTables::AllianceSymbolOptionType optionType{};
  nDataTables::AllianceSymbolContentsType contentType{};

  void SetInfo(nDataTables::AllianceSymbolContentsType _ContentType,
               nDataTables::AllianceSymbolOptionType _OptionType);
  void OnClickList();

 protected:
  void Awake() override;
};

class AllianceSymbolChangeShapeList : public widgets::View {
 public:
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  widgets::Part<engine::Object> symbolPos{this, "SymbolPos"};
  widgets::Part<engine::Object> use{this, "Use"};
  widgets::Part<widgets::UISprite> lockIcon{this, "Lock"};
  std::vector<nDataTables::AllianceSymbolValueType> valueList;
  nDataTables::AllianceSymbolOptionGroupType groupType{};
  nDataTables::SymbolPresetType presetType{};
  bool locked = false;
  int useableMaxGrade = 0;
  AllianceSymbolIcon* icon = nullptr;
  SymbolOptionList useCheckDataList;

  void SetInfo(const std::vector<nDataTables::AllianceSymbolValueType>& values);
  void SetInfo(nDataTables::AllianceSymbolOptionGroupType group,
               const std::vector<nDataTables::AllianceSymbolValueType>& values);
  void SetInfo(nDataTables::SymbolPresetType preset,
               const std::vector<nDataTables::AllianceSymbolValueType>& values);
  void OnClick();

 protected:
  void Awake() override;
};

class AllianceSymbolChangeColorList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> colorSprite{this, "Color"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  widgets::Part<widgets::UISprite> lockIcon{this, "Lock"};
  nDataTables::AllianceSymbolValueType type{};
  bool locked = false;
  int useableGrade = 0;

  void SetInfo(nDataTables::AllianceSymbolValueType value);
  void OnClick();

 protected:
  void Awake() override;
};

void RegisterAllianceSymbolChangePopup();

}  // namespace alliance
