// The class popup (PopupType GreatManClass): every class as a group ("Table/<n>", large for more
// than one slot, small for one) with its slot cells ("Grid/<n>", GreatManClassList), and below
// them the effects of every appointed great man summed by effect ("Buffs/<n>"). A cell opens the
// appointment popup (PopupType GreatManSetClass) for its slot: the great men of the class who
// may sit there ("Scroll/Grid/<n>"), the occupant's and the selected one's effects side by side,
// each value marked against the other's, and one button that appoints, replaces or releases.
//
//   ui->MakePopup(ui::PopupType::GreatManClass);   // from the University's ring
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/EffectEnums.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"
#include "widgets/Widget.h"

namespace content {

class GreatManGradeProgress;
class GreatManManageList;

struct EffectCompare {
  nDataTables::EffectTypeID etid{};
  int compare = 0;  // 1: the other side is higher, -1: lower, 0: equal or absent there
};

// Effects summed by id in order of first appearance; ids of 0 skipped.
std::vector<packet_client2continent::Effect> SumEffects(
    const std::vector<packet_client2continent::Effect>& effects);
// The three effects of a class-effect row (none: empty).
std::vector<packet_client2continent::Effect> ClassEffectsOf(
    const nDataTables::cGreatman_ClassEffect* row);
// One entry per `main` effect: how the other side's value of the same id compares with it.
std::vector<EffectCompare> GetCompareList(
    const std::vector<packet_client2continent::Effect>& main,
    const std::vector<packet_client2continent::Effect>& other);
// The effects of every appointed, held great man at his level, summed.
std::vector<packet_client2continent::Effect> SummedClassEffects(
    const std::vector<packet_client2continent::GreatmanClassSlotInfo>& slots);

class GreatManClassBuffList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbEffectName{this, "Name"};
  widgets::Part<widgets::UILabel> lbEffectValue{this, "Value"};

  void SetData(const std::optional<packet_client2continent::Effect>& effect,
               const std::vector<EffectCompare>* compareList);
};

class GreatManClassList : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Portrait"};
  widgets::Part<widgets::UILabel> lbGreatmanName{this, "Name"};
  widgets::Part<GreatManGradeProgress> pgGrade{this, "Grade"};
  widgets::Part<widgets::UISprite> spGrade{this, "GradeFrame"};
  widgets::Part<widgets::UILabel> lbGreatmanType{this, "Class/Name"};
  widgets::Part<widgets::UISprite> spClass{this, "Class/Icon"};
  widgets::Part<widgets::UIProgressBar> pgExp{this, "Exp"};
  widgets::Part<widgets::UILabel> lbExp{this, "Exp/Label"};
  widgets::Part<engine::Object> objMaxLevel{this, "MaxLevel"};
  widgets::Part<engine::Object> objEquipped{this, "Equipped"};
  widgets::Part<engine::Object> objEmpty{this, "Empty"};
  widgets::Part<engine::Object> objExistGreatman{this, "ExistGreatman"};

  packet_client2continent::GreatmanClassSlotInfo slotInfo;
  std::optional<packet_client2continent::GreatmanInfo> greatmanInfo;
  bool existEquipAble = false;
  bool hasSlot = false;

  void SetData(const packet_client2continent::GreatmanClassSlotInfo* slot);
  void SetUI();
  void SetEquipAble();
  void OnClickListIcon();

 protected:
  void Awake() override;
};

class GreatManClassGroupList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbTitle{this, "Title"};
  widgets::Part<widgets::UISprite> spClass{this, "Icon"};
  // The group's frame: the small one for a single slot, the large one for more.
  widgets::Part<widgets::UISprite> spFrame{this, "Frame"};
  widgets::Part<engine::Object> grid{this, "Grid"};

  const nDataTables::cGreatmanClass_Attribute* classAttr = nullptr;
  std::vector<GreatManClassList*> childList;

  void SetData(const nDataTables::cGreatmanClass_Attribute& attr);
  std::vector<GreatManClassList*> GetChildList();
};

class GreatManClassPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> tableClass{this, "Table"};
  widgets::Part<engine::Object> tableBuff{this, "Buffs"};
  widgets::Part<engine::Object> objBuffEmpty{this, "BuffEmpty"};
  widgets::Part<widgets::UIButton> dictionaryButton{this, "DictionaryButton"};
  widgets::Part<widgets::UIButton> manageButton{this, "ManageButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<GreatManClassList*> slotList;

  void SetUI();
  void SetUI_Buff();
  void OnClickGreatmanDictionaryBtn();
  void OnClickGreatmanManageBtn();
  void OnClickCloseAllButton();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManSetClassBuffList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbGreatmanName{this, "Name"};
  widgets::Part<engine::Object> grid{this, "Effects"};

  void SetData(nDataTables::GreatManType mainType, nDataTables::GreatManType compareType);
};

class GreatManSetClassPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIPanel> scGreataman{this, "Scroll"};
  widgets::Part<engine::Object> gridGreatman{this, "Scroll/Grid"};
  widgets::Part<engine::Object> objGreatmanEmpty{this, "GreatmanEmpty"};
  widgets::Part<widgets::UILabel> lbGreatmanEmpty{this, "GreatmanEmpty/Label"};
  widgets::Part<engine::Object> objEquipEmpty{this, "EquipEmpty"};
  widgets::Part<engine::Object> tableBuff{this, "Buffs"};
  widgets::Part<GreatManSetClassBuffList> equippedBuff{this, "Buffs/Equipped"};
  widgets::Part<GreatManSetClassBuffList> selectedBuff{this, "Buffs/Selected"};
  widgets::Part<engine::Object> objBtns{this, "Buttons"};
  widgets::Part<widgets::UIButton> equipButton{this, "Buttons/EquipButton"};
  widgets::Part<widgets::UILabel> lbEquipBtn{this, "Buttons/EquipButton/Label"};
  widgets::Part<widgets::UIButton> infoButton{this, "Buttons/InfoButton"};
  widgets::Part<engine::Object> objChangeClassEff{this, "ChangeEffect"};
  widgets::Part<widgets::UIButton> summonButton{this, "SummonButton"};
  widgets::Part<widgets::UIButton> dictionaryButton{this, "DictionaryButton"};
  widgets::Part<widgets::UIButton> manageButton{this, "ManageButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  nDataTables::GreatManType equippedType{};
  nDataTables::GreatManType selectedType{};
  packet_client2continent::GreatmanClassSlotInfo slotInfo;
  std::map<nDataTables::GreatManType, GreatManManageList*> greatmanItemList;
  bool isSet = true;
  engine::Rect baseClipRegion;
  int clipRegionSize = 60;

  void SetData(const packet_client2continent::GreatmanClassSlotInfo& slot);
  void SetUI();
  void OnClickGreatmanCB(nDataTables::GreatManType type);
  void SelectObjUpdate();
  void UpdateEquippedBuffInfo();
  void UpdateBuffInfoOnSelected();
  void OnClickGreatmaSetClass();
  void OnClickGreatManInfoBtn();
  void OnClickGreatmanFragmentSummon();
  void OnClickGreatmanDictionaryBtn();
  void OnClickGreatmanManageBtn();
  void OnClickCloseAllButton();
  void OnUpdateGreatmanClassSet(nDataTables::GreatManGroupType classType, uint16_t slotNum);
  void OnUpdateGreatmanClass();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace content
