// The slot-equipment dictionary (PopupType::GemMuseumDictionary, later the emblems' own): every
// item type of one group, a section per grade from the highest down ("Sections/<grade>"), each
// with its level stepped by arrows, and the chosen entry on the board with the effects the
// dictionary shows. Reads only tables.
//
//   auto* d = manager->MakePopup<content::SlotEQItemDictionaryUI>(PopupType::GemMuseumDictionary);
//   d->SetInfo(nDataTables::SlotEquipmentGroupType::SEGT_GemMuseum);
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "tables/enums/HeroEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace content {

class SlotEQItemDictionaryGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<widgets::UILabel> levelLabel{this, "Level"};
  widgets::Part<widgets::UIButton> leftArrow{this, "Left"};
  widgets::Part<widgets::UIButton> rightArrow{this, "Right"};
  widgets::Part<engine::Object> iconGrid{this, "Icons"};

  nDataTables::SlotEquipmentGroupType groupType{};
  int32_t curGrade = 0, curLevel = 1, maxLevel = 1;
  std::vector<nDataTables::SlotEquipItemType> groupList;
  bool isMaxGrade = false;
  nDataTables::SlotEquipItemType chosen{};
  std::function<void(const ui::ClaSlotEQItemInfo&)> cb;

  void SetInfo(nDataTables::SlotEquipmentGroupType group, int32_t grade,
               std::vector<nDataTables::SlotEquipItemType> types, bool maxGrade,
               std::function<void(const ui::ClaSlotEQItemInfo&)> onIcon);
  void OnClickRight();
  void OnClickLeft();

 private:
  void SetGroupUI();
  void SetIconList(bool isInit);
};

class SlotEQItemDictionaryUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> groupTable{this, "Sections"};
  widgets::Part<widgets::UILabel> boardName{this, "Board/Name"};
  widgets::Part<ui::EffectListGroup> effectListGroup{this, "Board/Effects"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::SlotEquipmentGroupType slotEquipmentGroupType{};
  std::map<int32_t, std::vector<nDataTables::SlotEquipItemType>> gradeItemDic;

  void SetInfo(nDataTables::SlotEquipmentGroupType group) { slotEquipmentGroupType = group; }
  void InitData();
  void SetList();
  void OnClickList(const ui::ClaSlotEQItemInfo& record);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace content
