// The dictionary (PopupType GreatManDictionary): every collectible great man, owned or not, at
// his highest grade and level cap, the highest possible grade first, then by class and type,
// one entry each ("Scroll/Grid/<n>", GreatManDictionaryList) with its owned mark; an entry
// opens the dictionary detail (PopupType GreatManDictionaryDetail): the detail popup's layout
// without its actions, stepping through the grades with two arrows (wrapping both ways) to show
// each grade's level cap, class effects and skill openings, and the acquisition conditions.
//
//   ui->MakePopup(ui::PopupType::GreatManDictionary);
//   ui->MakePopup<content::GreatManDictionaryDetailPopup>(ui::PopupType::GreatManDictionaryDetail)
//       ->SetData(type);
#pragma once

#include <vector>

#include "content/greatmen/GreatManManage.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class GreatManManageDetailEffect;
class GreatManManageDetailSkill;

// The dictionary's order: collectible great men (no town characters), the highest maximum grade
// first, then class, then type. A great man without a buy condition sorts as class 0.
std::vector<nDataTables::GreatManType> DictionaryOrder();

class GreatManDictionaryList : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Portrait"};
  widgets::Part<widgets::UILabel> lbGreatmanName{this, "Name"};
  widgets::Part<GreatManGradeProgress> pgGrade{this, "Grade"};
  widgets::Part<widgets::UISprite> spGrade{this, "GradeFrame"};
  widgets::Part<widgets::UILabel> lbGreatmanType{this, "Class/Name"};
  widgets::Part<widgets::UISprite> spClass{this, "Class/Icon"};
  widgets::Part<engine::Object> objExist{this, "Owned"};
  widgets::Part<engine::Object> objNotExist{this, "NotOwned"};

  nDataTables::GreatManType greatmanType{};

  void SetData(nDataTables::GreatManType type);
  void SetUI();
  void SetQuestNaviEffect(bool on);
  void OnClickGreatmanIcon();

 protected:
  void Awake() override;
};

class GreatManDictionaryPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UIButton> manageButton{this, "ManageButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  void Init();
  void OnClickGreatmanManageBtn();
  void OnClickCloseAllButton();

 protected:
  void Awake() override;
  void Start() override;
};

class GreatManDictionaryDetailPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbGreatmanName{this, "Name"};
  widgets::Part<widgets::UILabel> lbGreatmanYear{this, "Year"};
  widgets::Part<widgets::UILabel> lbGreatmanExplain{this, "InfoPage/Explain"};
  widgets::Part<widgets::UITexture> txGreatman{this, "Portrait"};
  widgets::Part<widgets::UITexture> txGreatmanBG{this, "Background"};
  widgets::Part<GreatManGradeProgress> pgGrade{this, "Grade"};
  widgets::Part<widgets::UILabel> lbLevel{this, "Level"};
  widgets::Part<widgets::UILabel> lbClass{this, "Class/Name"};
  widgets::Part<widgets::UISprite> spClass{this, "Class/Icon"};
  widgets::Part<widgets::UISprite> spClass2{this, "ClassIcon"};
  widgets::Part<engine::Object> gridEff{this, "Effects"};
  widgets::Part<engine::Object> gridSkill{this, "Skills"};
  widgets::Part<engine::Object> objInfoPage{this, "InfoPage"};
  widgets::Part<widgets::UIButton> pageButton{this, "PageButton"};
  widgets::Part<widgets::UILabel> lbInfoPage{this, "PageButton/Label"};
  widgets::Part<widgets::UIButton> rightButton{this, "GradeRight"};
  widgets::Part<widgets::UIButton> leftButton{this, "GradeLeft"};
  widgets::Part<widgets::UIButton> conditionButton{this, "ConditionButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  std::vector<GreatManManageDetailEffect*> effList;
  std::vector<GreatManManageDetailSkill*> skillList;
  bool isInfoPage = false;
  nDataTables::GreatManType greatmanType{};
  const nDataTables::cGreatman_Attribute* attr = nullptr;
  int curGrade = 1;
  int curLevel = 1;

  void SetData(nDataTables::GreatManType type);
  void SetUI();
  void SetGrade();
  void OnClickLevelRightBtn();
  void OnClickLevelLeftBtn();
  void OnClickConditionBtn();
  void OnClickPageBtn();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
};

}  // namespace content
