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
#include <string>
#include <vector>

#include "tables/enums/HeroEnums.h"
#include "ui/CommonList.h"
#include "ui/UIManager.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"

namespace content {

class SlotEQItemDictionaryGroup : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<widgets::UILabel> gradeNameLabel{this, "GradeName"};
  widgets::Part<widgets::UILabel> levelLabel{this, "Level"};
  widgets::Part<widgets::UIButton> leftArrow{this, "Left"};
  widgets::Part<widgets::UIButton> rightArrow{this, "Right"};
  widgets::Part<widgets::UIGrid> iconGrid{this, "Icons"};

  nDataTables::SlotEquipmentGroupType groupType{};
  int32_t curGrade = 0, curLevel = 1, maxLevel = 1;
  std::vector<nDataTables::SlotEquipItemType> groupList;
  bool isMaxGrade = false;
  // The icons' toggles, in list order; the one on is the section's choice.
  std::vector<engine::WeakHandle<widgets::UIToggle>> iconToggleList;
  std::function<void(const ui::ClaSlotEQItemInfo&)> cb;
  std::function<void()> tableUpdateCB;

  void SetInfo(nDataTables::SlotEquipmentGroupType group, int32_t grade,
               std::vector<nDataTables::SlotEquipItemType> types, bool maxGrade,
               std::function<void(const ui::ClaSlotEQItemInfo&)> onIcon,
               std::function<void()> onTable = {});
  void OnClickRight();
  void OnClickLeft();
  void UpdateTable();

 private:
  nDataTables::SlotEquipItemType Chosen() const;
  void SetGroupUI();
  void SetIconList(bool isInit);
  std::vector<nDataTables::SlotEquipItemType> shownTypes_;
};

class SlotEQItemDictionaryUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UITable> groupTable{this, "Sections"};
  widgets::Part<widgets::UIScrollView> groupScrollView{this, "Sections"};
  widgets::Part<widgets::UILabel> boardName{this, "Board/Name"};
  widgets::Part<engine::Object> infoBoardItem{this, "Board/Item"};
  widgets::Part<ui::EffectListGroup> effectListGroup{this, "Board/Effects"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::SlotEquipmentGroupType slotEquipmentGroupType{};
  std::map<int32_t, std::vector<nDataTables::SlotEquipItemType>> gradeItemDic;

  void SetInfo(nDataTables::SlotEquipmentGroupType group) { slotEquipmentGroupType = group; }
  void InitData();
  void SetList();
  void OnClickList(const ui::ClaSlotEQItemInfo& record);
  void OnUpdateTable();
  // Closes the popup type the view's name stands for (letters in any case).
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

// The popup type a view object's name stands for once every "_Ar" and "Popup(Clone)" is taken
// out ("EmblemDictionaryPopup(Clone)"); None when it names none.
ui::PopupType PopupTypeOfViewName(std::string name, bool ignoreCase);
// Closes the popup type the view's name stands for; a name that stands for none is logged and
// the view's own type closed.
void CloseViewNamedPopup(ui::PopupController& view, bool ignoreCase);

}  // namespace content
