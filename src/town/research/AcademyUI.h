// The academy (PopupType::Academy): a card per research category with its learned progress
// and a marker for the running research, the lord's overall progress, and the running
// research with its time, its gold price and the finish, speed-up and collect buttons. A card
// opens its category's tech tree.
//
//   ui->MakePopup_AfterBuildingCheck(ui::PopupType::Academy, BuildingType::BT_Academy);
//   // cards "Categories/<category>/Button", "Research/InProgress/ImmediateButton"
#pragma once

#include <cstdint>

#include "tables/groups/TechnologyTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace town {

// One category card. Its controls are named by paths relative to the card itself, so the same
// names repeat under each category without clashing.
class AcademyCategoryIcon : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> BGTexture{this, "BG"};
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> InProgressEff{this, "InProgress"};
  widgets::Part<widgets::UILabel> TechProgressLabel{this, "Progress"};
  widgets::Part<widgets::UILabel> TechExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> Button{this, "Button"};
  // Belongs to this card alone; the popup keeps a separate flag of the same name. It starts false.
  bool bInProgress = false;
  // Held by value rather than as a pointer into the table, so the card's row does not depend on
  // the table's lifetime.
  nDataTables::cTechnologyCategory_Attribute TechnologyCategory_Attribute;

  void SetData(const nDataTables::cTechnologyCategory_Attribute& attribute);
  void InitUI();
  void SelectIcon();
  void OnUpdateResearch();

 protected:
  void Awake() override;
  void Start() override;
};

// The popup controller. Its paths nest: the names that begin with "Research/" lie below the object
// "Research", so renaming or moving that object means changing each of those strings too.
class AcademyUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> CategoryGrid{this, "Categories"};
  widgets::Part<widgets::UILabel> TechProgressLabel{this, "TechProgress"};
  // A sibling of "Research", not a child of it, so the notice can show while the research block is
  // hidden.
  widgets::Part<engine::Object> NoResearchLabelObj{this, "NoResearch"};
  widgets::Part<engine::Object> ResearchProgress{this, "Research"};
  widgets::Part<widgets::UIProgressBar> ResearchBar{this, "Research/Progress"};
  widgets::Part<widgets::UILabel> ResearchTime{this, "Research/Progress/Time"};
  widgets::Part<widgets::UISprite> ResearchIconSprite{this, "Research/Icon"};
  widgets::Part<widgets::UILabel> ResearchNameLabel{this, "Research/Name"};
  // The finish and speed-up buttons sit below this object and the collect button below
  // "Research/Done", so switching these two parents swaps the whole set of buttons.
  widgets::Part<engine::Object> InProgressObj{this, "Research/InProgress"};
  widgets::Part<widgets::UIButton> ImmediateButton{this, "Research/InProgress/ImmediateButton"};
  widgets::Part<widgets::UILabel> GoldCoinLabel{this, "Research/InProgress/ImmediateButton/Gold"};
  widgets::Part<widgets::UIButton> BoostButton{this, "Research/InProgress/BoostButton"};
  widgets::Part<engine::Object> ProgressDoneObj{this, "Research/Done"};
  widgets::Part<widgets::UIButton> CollectButton{this, "Research/Done/CollectButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> CloseAllButton{this, "CloseAllButton"};

  bool bInProgress = false;
  // The price as a number, next to the text in GoldCoinLabel. It is 0 until one is set.
  int64_t NeedGoldCoin = 0;

  void Init();
  void AddCategoryIcon();
  void SetTechProgressLabel();
  // The caller supplies the remaining time and the progress, unlike the card's method of the same
  // name, which takes nothing.
  void OnUpdateResearch(int64_t remain, float progress);
  void OnFinishResearch();
  void OnClickImmediateButton();
  void OnClickUseBoostItemButton();
  void OnClickCollectButton();
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace town
