// The lord's own profile (PopupType::LordInfo): nickname and level, the main great man, the
// experience and stamina bars, the three artifact presets with the artifacts of the active one
// ("Artifacts/1".."Artifacts/6", the equip popup's slot cells), three red dots and the buttons
// to every lord screen. It follows the lord's, the skills' and the artifacts' hooks while open.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::LordInfo);
//
// Main thread only.
#pragma once

#include <vector>

#include "content/artifacts/ArtifactEquipPopup.h"
#include "core/GameNotification.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace nDataTables {
// Declared only: the header uses these types through pointers, so their definitions are needed
// just in the source file.
struct cLordStatus;
}
namespace packet_client2continent {
struct MyLordObj;
}

namespace content::lord {

// Keeps borrowed pointers to the lord record and the level rows between hooks, so that a single
// hook can redraw its own part without a full InitUI.
class LordInfoUI : public ui::PopupController {
 public:
  // Also the highest slot number: cells are named 1 to 6, matching the slot types of the preset
  // entries.
  static constexpr int kArtifactSlots = 6;

  widgets::Part<widgets::UILabel> NickNameLabel{this, "NickName"};
  widgets::Part<widgets::UILabel> MainGreatmanNameLabel{this, "MainGreatmanName"};
  widgets::Part<widgets::UITexture> LordTexture{this, "LordTexture"};
  widgets::Part<widgets::UILabel> LevelLabel{this, "Level"};
  widgets::Part<widgets::UILabel> ExpLabel{this, "Exp/Label"};
  widgets::Part<widgets::UIProgressBar> ExpProgress{this, "Exp"};
  widgets::Part<widgets::UILabel> StaminaLabel{this, "Stamina/Label"};
  widgets::Part<widgets::UIProgressBar> StaminaProgress{this, "Stamina"};
  widgets::Part<engine::Object> StaminaProgressEffectObj{this, "Stamina/Glow"};
  widgets::Part<engine::Object> StaminaInfoObj{this, "StaminaInfo"};
  widgets::Part<widgets::UILabel> StaminaExplainLabel{this, "StaminaInfo/Label"};
  widgets::Part<engine::Object> panel{this, "Panel"};
  widgets::Part<engine::Object> CompleteAchievementObj{this, "AchievementButton/RedDot"};
  widgets::Part<engine::Object> NewLordSkillPointObj{this, "SkillButton/RedDot"};
  widgets::Part<engine::Object> RecieveAbleArtifactCollectionObj{this, "CollectionButton/RedDot"};
  // In preset order, index 0 being preset 1. The toggles belong to their objects; the list only
  // refers to them.
  std::vector<widgets::UIToggle*> PresetToggleBtns;
  // In slot order, index i being slot i + 1. A different order would put artifacts into the wrong
  // cells.
  std::vector<artifacts::ArtifactInventoryList*> liArtifactInventoryList;

  // Borrowed from the town data and null until that is loaded; the setters then fall back to
  // zeros. Refreshed by InitUI, the level-up and OnUpdateLordInfo.
  packet_client2continent::MyLordObj* LordInfo = nullptr;
  // Row of the current level, read for the stamina cap. It must change together with the level, or
  // the bar is measured against the old cap.
  const nDataTables::cLordStatus* curLordStatus = nullptr;
  // Row of level + 1, read for the experience goal; null means there is no further level to show.
  const nDataTables::cLordStatus* nextLordStatus = nullptr;
  // Nonzero while a quest hint still waits for an empty artifact slot; 0 once it is placed or when
  // there is none.
  int targetArtifactGrade = 0;

  void InitUI();
  void SetExp();
  void OnUpdateLordStamina();
  void SetRedDots();
  // Safe to call repeatedly in the sense that each call sets every cell anew, lock and glow
  // included.
  void SetEquipArtifact();
  void SetPresetToggle();
  void SetStaminaProgressEffect();
  // Accepts null and then does nothing.
  void ReplaySetGlow(engine::Object* glow);
  void SetMainGreatman();
  // Fetches the record itself, so it does not depend on OnUpdateLordInfo having run before.
  void OnUpdateLordLevelUp();
  void SelectEquipArtifact(artifacts::ArtifactInventoryList& cell);

  void OnChangeProfileImageButton();
  void OnClickEXPShopButton();
  void OnClickStaminaShopButton();
  void SelectRankingBtn();
  void SelectOptionBtn();
  void SelectChangeNickNameBtn();
  void SelectChangeLordBtn();
  void SelectLordSkillBtn();
  void SelectArtifactCollectionbtn();
  void SelectOpenStaminaInfo();
  void SelectCloseStaminaInfo();
  void SelectStaminaClick();
  void SelectDetailInfoBtn();
  void SelectArchievementsBtn();
  void SelectDisableBtn();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnClickEquipEffectedInfoPopup();
  void OnPassionInfo();

 protected:
  // Creates the cells, toggles and click bindings and adds the observer if the object has none
  // yet, so that hooks are not handled twice.
  void Awake() override;
  void Start() override;
};

// The hooks the profile follows, heard on the profile's object.
class LordInfoObserver : public core::GameNotification {
 public:
  // The overrides below each find the screen on their own object and do nothing if it is not
  // there.
  void OnUpdateLordInfo() override;
  void OnUpdateLordStamina() override;
  void OnUpdateLordLevelUp(const packet_client2continent::NotiLevelup_data&) override;
  void OnUpdateLordExperience() override;
  void OnNotiLordSkillReset() override;
  void OnNotiLordSkillUpgrade(int32_t, nDataTables::LordSkillType) override;
  void OnNotiChangeNicknameSuccess() override;
  void OnUpdateEquipArtifact() override;
  void OnUpgradeArtifact() override;
  void OnNotiArtifactPresetChanged() override;
  void OnNotiTakeArtifactCollectionReward(nDataTables::ArtifactType) override;
  void OnChangeMainGreatman() override;
  void OnFinishGreatmanBuffSkill(nDataTables::GreatmanSkillType) override;
  void OnCompleteAchievement(nDataTables::AchievementUIType type) override;

 private:
  LordInfoUI* Screen();
};

}  // namespace content::lord
