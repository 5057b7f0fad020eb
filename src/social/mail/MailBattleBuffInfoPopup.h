// The buffs that were applied to the two sides of a reported battle (PopupType::
// MailBattleBuffInfo): each side's leader with name, picture and power above its list of
// effects. The report popup that opens it fills the left side once and one form of the right.
//
//   auto* buff = ui->MakePopup<social::MailBattleBuffInfoPopup>(ui::PopupType::MailBattleBuffInfo);
//   buff->SetInfo_Left("DAWN", "Aldwin", 1200, GreatManType(3), report.AttackerApplyEffect);
//   buff->SetInfo_Right("", "Lv.1 Goblin", 40, atlas, "Img_Goblin", {});   // a monster
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "protocol/CoreRecords.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace social {

class MailBattleBuffInfoPopup : public ui::PopupController {
 public:
  using Effects = std::vector<packet_client2continent::Effect>;

  widgets::Part<engine::Object> effectRow{this, "EffectRow"};
  widgets::Part<widgets::UITexture> allyPortrait{this, "Ally/Portrait"};
  widgets::Part<widgets::UITexture> allyLordIcon{this, "Ally/Drawer/LordIcon"};
  widgets::Part<widgets::UILabel> allyName{this, "Ally/Name"};
  widgets::Part<widgets::UILabel> allyListName{this, "Ally/Drawer/Name"};
  widgets::Part<widgets::UILabel> allyPower{this, "Ally/Power"};
  widgets::Part<widgets::UISprite> allyArrow{this, "Ally/Drawer/Arrow"};
  widgets::Part<widgets::UIGrid> allyGrid{this, "Ally/Drawer/Grid"};
  widgets::Part<widgets::UITexture> enemyPortrait{this, "Enemy/Portrait"};
  widgets::Part<widgets::UITexture> enemyLordIcon{this, "Enemy/Drawer/LordIcon"};
  widgets::Part<widgets::UISprite> enemyMonsterSprite{this, "Enemy/MonsterSprite"};
  widgets::Part<widgets::UISprite> enemyMonsterIcon{this, "Enemy/Drawer/MonsterIcon"};
  widgets::Part<widgets::UILabel> enemyName{this, "Enemy/Name"};
  widgets::Part<widgets::UILabel> enemyListName{this, "Enemy/Drawer/Name"};
  widgets::Part<widgets::UILabel> enemyPower{this, "Enemy/Power"};
  widgets::Part<widgets::UISprite> enemyArrow{this, "Enemy/Drawer/Arrow"};
  widgets::Part<widgets::UIGrid> enemyGrid{this, "Enemy/Drawer/Grid"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  // A side's drawer header: a tap folds or unfolds its effect list.
  widgets::Part<widgets::UIButton> allyDrawerButton{this, "Ally/Drawer/Button"};
  widgets::Part<widgets::UIButton> enemyDrawerButton{this, "Enemy/Drawer/Button"};

  void SetInfo_Left(const std::string& _AllianceInit, const std::string& _LordName, float _Power,
                    nDataTables::GreatManType _GreatmanType, const Effects& _EffectList);
  void SetInfo_Right(const std::string& _AllianceInit, const std::string& _LordName, float _Power,
                     nDataTables::GreatManType _GreatmanType, const Effects& _EffectList);
  void SetInfo_Right(const std::string& _AllianceInit, const std::string& _LordName, float _Power,
                     std::shared_ptr<widgets::UIAtlas> _Atlas, const std::string& _SpriteName,
                     const Effects& _EffectList);
  // The drawer named `drawer` ("Ally..." or the enemy's) finished opening or closing.
  void OnFinishDrawer(const std::string& drawer, bool open);
  // Folds the side's open effect list, or unfolds a folded one.
  void OnDrawer(bool ally);
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  void SetSide(bool ally, const std::string& init, const std::string& name, float power,
               const Effects& effects);
};

}  // namespace social
