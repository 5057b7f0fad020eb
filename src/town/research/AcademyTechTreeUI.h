// The tech tree of one research category (PopupType::AcademyTechTree): a node per technology
// with its learned level and the running research, line pieces to its successors, and a tap
// that opens the technology's information, its running research or its maximum level, or
// collects a finished research.
//
//   auto* tree = ui->MakePopup<town::AcademyTechTreeUI>(ui::PopupType::AcademyTechTree);
//   tree->SetData(TechnologyCategoryType::TCT_Combat);          // nodes "Scroll/Container/<type>"
#pragma once

#include <cstdint>
#include <string>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/TechnologyTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

class TechTreeLine : public widgets::View {
 public:
  enum class DirectionType { Up = 0, Down = 1 };
  std::string activeSpriteName = "tech_line_on";
  std::string inactiveSpriteName = "tech_line_off";
  widgets::Part<widgets::UISprite> sprite{this, ""};
  virtual void SetActive(bool _Active);
  void SetDirection(DirectionType _Type);
  void SetHeight(int _Height);
};

class AcademyTechIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> IconSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> IconBGSprite{this, "BG"};
  widgets::Part<engine::Object> ReserchingEffObj{this, "Researching"};
  widgets::Part<engine::Object> CompleteEffObj{this, "Complete"};
  widgets::Part<widgets::UILabel> TechNameLabel{this, "Name"};
  widgets::Part<widgets::UIProgressBar> TechProgress{this, "Progress"};
  widgets::Part<widgets::UILabel> TechProgressText{this, "Progress/Text"};
  widgets::Part<engine::Object> TechProgressThumb{this, "Progress/Thumb"};
  widgets::Part<widgets::UIButton> Button{this, "Button"};

  nDataTables::TechnologyType curTechType = nDataTables::TechnologyType::TTG_None;
  const nDataTables::cTechnology_Attribute* curTechnology_Attribute = nullptr;
  packet_client2continent::TechnologyInfo curTechInfo;
  packet_client2continent::TownTechResearchInfo curResearchInfo;

  void SetData(nDataTables::TechnologyType type);
  void InitUI();
  void SelectTechIcon();
  void OnUpdateResearch(int64_t remain, float progress);

 protected:
  void Awake() override;
  void Start() override;
};

class AcademyTechTreeUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> TechProgressLabel{this, "TechProgress"};
  widgets::Part<widgets::UIScrollView> ScrollView{this, "Scroll"};
  widgets::Part<engine::Object> ContainerObj{this, "Scroll/Container"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> CloseAllButton{this, "CloseAllButton"};

  float ObjWidth = 400;
  float ObjHeight = 60;
  float StartPosX = 0;
  float StartPosY = 180;
  float LineStartX = 240;
  float BreakLineStartY = 240;
  int AddY = 0;
  nDataTables::TechnologyCategoryType CategoryType{};
  nDataTables::TechnologyType TargetTechType = nDataTables::TechnologyType::TTG_None;
  bool bSetPointObj = false;

  void SetData(nDataTables::TechnologyCategoryType type);
  void SetData(nDataTables::TechnologyCategoryType type, nDataTables::TechnologyType targetType);
  void Init();
  void InitUI();
  void MoveScrollToTechTarget(engine::Object* _target, bool _setPointObj);
  void SetTechProgressLabel();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool built_ = false;
};

// Opens the tree of the category, scrolled to `target` with its pointer when one is given.
void OpenAcademyTechTree(
    nDataTables::TechnologyCategoryType category,
    nDataTables::TechnologyType target = nDataTables::TechnologyType::TTG_None);

}  // namespace town
