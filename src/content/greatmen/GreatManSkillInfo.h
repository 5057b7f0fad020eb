// The skill information popup (PopupType GreatManSkillInfo): one great man skill's icon, name,
// explanation and group, its value rows ("Grid/<n>", GreatManSkillInfoList: cool-down, effect,
// applications, duration) and a lock notice while the great man is below its opening level.
//
//   ui->MakePopup<content::GreatManSkillInfoPopup>(ui::PopupType::GreatManSkillInfo)
//       ->SetData(skill, group, level);
#pragma once

#include <string>

#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content {

class GreatManSkillInfoList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbExplain{this, "Caption"};
  widgets::Part<widgets::UILabel> lbEffectValue{this, "Value"};
  widgets::Part<engine::Object> objBG{this, "Background"};

  void SetString(const std::string& caption, const std::string& value, bool background);
};

class GreatManSkillInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbSkillName{this, "Name"};
  widgets::Part<widgets::UILabel> lbSkillExplain{this, "Explain"};
  widgets::Part<widgets::UISprite> spSkill{this, "Icon"};
  widgets::Part<widgets::UILabel> lbSkillType{this, "Group"};
  widgets::Part<engine::Object> grid{this, "Grid"};
  widgets::Part<engine::Object> objLocked{this, "Locked"};
  widgets::Part<widgets::UILabel> lbLocked{this, "Locked/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetData(nDataTables::GreatmanSkillType skill, nDataTables::GreatmanSkillTypeGroup group,
               int greatmanLv);
  void AddEffItem(const std::string& caption, const std::string& value, bool background);

 protected:
  void Awake() override;

 private:
  std::size_t rows_ = 0;
};

}  // namespace content
