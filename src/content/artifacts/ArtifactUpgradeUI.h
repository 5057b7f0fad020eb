// The upgrade popup (PopupType::ArtifactUpgrade): the artifact being upgraded, ten material slots
// ("Slots/<n>", filled in order and compacted when one is taken out) and the lord's other
// artifacts that may be used up ("Candidates/<uuid>": never the artifact itself nor one any preset
// wears), with the preview of the level, progress, effects and silver cost the materials give.
// The upgrade button plays a 3.3 s effect with input blocked, then sends the materials' UUIDs in
// slot order; a reply that gains a level opens the result popup with the copy taken before.
// Also the result popup (PopupType::ArtifactUpgradeResult), before and after an upgrade or a
// promotion, with equip, change and upgrade-further buttons and the alliance share of a
// milestone.
//
//   auto* p = ui->MakePopup<ArtifactUpgradeUI>(ui::PopupType::ArtifactUpgrade);
//   p->SetData(artifact, true);   // a fresh filter
//
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "engine/Routine.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace nDataTables {
struct cArtifact_Attribute;
}

namespace content::artifacts {

class ArtifactInventoryItem;

class ArtifactSlot : public widgets::View {
 public:
  using OnClickSlotIconCB = std::function<void(int)>;
  static constexpr int DepthLayerCount = 5;

  widgets::Part<widgets::UISprite> spSlot{this, "Slot"};
  widgets::Part<widgets::UISprite> spArtifactGrade{this, "GradeBG"};
  widgets::Part<widgets::UISprite> spArtifactFrame{this, "Frame"};
  widgets::Part<widgets::UISprite> spArtifact{this, "Icon"};
  widgets::Part<widgets::UILabel> lbArtifactLevel{this, "Level"};

  int slotIdx = 0;
  OnClickSlotIconCB callback;
  std::optional<Artifact> curArtifact;

  void SetData(int idx, OnClickSlotIconCB cb);
  void PushArtifact(const Artifact* artifact);
  std::optional<Artifact> RemoveArtifact();
  bool CheckEmpty() const { return !curArtifact.has_value(); }
  void SetDepth(int startDepth);
  void OnClickSlotIcon();

 protected:
  void Awake() override;
};

class ArtifactUpgradeUI : public ui::PopupController {
 public:
  static constexpr int SLOT_COUNT = 10;
  // The upgrade effect's motions: the materials' slide onto the first slot, the moving copy's
  // fade, longer by half a second when a level is gained.
  static constexpr float kSlotSlideSeconds = 0.5f;
  static constexpr float kMoveFadeSeconds = 1.0f;
  static constexpr float kLevelUpFadeExtraSeconds = 0.5f;

  widgets::Part<ArtifactInventoryItem> upgradeArtifact{this, "Target"};
  widgets::Part<ArtifactInventoryItem> upgradeMoveEffArtifact{this, "MoveTarget"};
  widgets::Part<widgets::UILabel> lbArtifactName{this, "Name"};
  widgets::Part<widgets::UILabel> lbArtifactGrade{this, "Grade"};
  widgets::Part<engine::Object> objMaster{this, "Master"};
  widgets::Part<widgets::UIProgressBar> pgExp{this, "Exp"};
  widgets::Part<widgets::UILabel> pgExpLabel{this, "Exp/Label"};
  widgets::Part<widgets::UIScrollView> scSlot{this, "Slots"};
  widgets::Part<widgets::UIGrid> grSlot{this, "Slots"};
  widgets::Part<widgets::UIScrollView> scArtifact{this, "Candidates"};
  widgets::Part<widgets::UIGrid> grArtifact{this, "Candidates"};
  widgets::Part<widgets::UIButton> btnUpgrade{this, "UpgradeButton"};
  widgets::Part<widgets::UILabel> lbNeedCoinLabel{this, "UpgradeButton/Cost"};
  widgets::Part<engine::Object> objEmpty{this, "Empty"};
  widgets::Part<widgets::UILabel> lbArtifactHaveCount{this, "HaveCount"};
  widgets::Part<engine::Object> objUpgradeEff{this, "UpgradeEffect"};
  widgets::Part<engine::Object> objLevelUpEff{this, "LevelUpEffect"};
  widgets::Part<engine::Object> objArtifactMoveEff{this, "MoveEffect"};
  std::vector<widgets::UILabel*> lbEffectNames, lbEffectBeforeValue, lbEffectAfterValue;
  std::vector<engine::Object*> objEffArrow;

  Artifact curArtifact;
  int curLevel = 1;
  int ableMaxLevel = 1;
  std::string curName;
  int addedExpLevel = 1;
  double needSilver = 0;
  std::vector<nDataTables::ArtifactDisplayCategoryType> nationFilterList;
  std::vector<int> gradeFilterList;
  std::vector<ArtifactSlot*> slotList;
  std::vector<ArtifactInventoryItem*> artifactList;
  rules::EffectValueData silverCoinCostEffect;
  bool isEffectPlaying = false;

  void SetData(const Artifact& artifact, bool initFilter);
  void Init();
  void InitUI(bool initFilter);
  void UpdateFilteredArtifactList();
  void UpdateSlotInfoUI();
  bool CheckExistEmptySlot() const;
  void PushArtifactToSlot(const Artifact& artifact);
  void RemoveArtifactFromSlot(const Artifact& artifact);
  void SlotSort();
  void ReqUpgradeArtifact();
  void OnClickArtifactItemIconCB(const Artifact& artifact);
  void OnClickSlotIconCB(int slotIdx);
  void OnClickUpgradeBtn();
  void OnclickFilterButton();
  void ArtifactFilterCB(const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
                        const std::vector<int>& grades);
  void OnClickBackButton() override;
  void OnClickCloseAllButton();

  // The hooks the popup follows.
  void OnUpgradeArtifact();
  void OnChangeBuffInfo();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine PlayUpgradeEffect(ArtifactUpgradeUI* self);
  ArtifactInventoryItem* CellOf(const std::string& uuid) const;
  bool blockedInput_ = false;
};

enum class ArtifactResultUIType { Upgrade = 0, Promotion = 1 };

class ArtifactUpgradeResultUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UISprite> ItemSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> ItemBGSprite{this, "GradeBG"};
  widgets::Part<widgets::UILabel> ItemName{this, "Name"};
  widgets::Part<widgets::UILabel> ItemGrade{this, "Grade"};
  widgets::Part<widgets::UILabel> currentLevel{this, "Levels/Before"};
  widgets::Part<widgets::UILabel> UpLevel{this, "Levels/After"};
  widgets::Part<engine::Object> objBtns{this, "Buttons"};
  widgets::Part<engine::Object> equipBtnObj{this, "Buttons/EquipButton"};
  widgets::Part<engine::Object> equipChangeBtnObj{this, "Buttons/ChangeButton"};
  widgets::Part<engine::Object> objMaxLevel{this, "MaxLevel"};
  widgets::Part<widgets::UIToggle> sharingToggleBtn{this, "Sharing"};
  std::vector<widgets::UILabel*> AbilityNameLabelList, AbilityValueLabelList,
      AbilityUpValueLabelList;
  std::vector<engine::Object*> AbilityArrowList;

  Artifact beforeArtifact, afterArtifact;
  const nDataTables::cArtifact_Attribute* beforeArtifactAttribute = nullptr;
  const nDataTables::cArtifact_Attribute* afterArtifactAttribute = nullptr;
  ArtifactResultUIType UIType = ArtifactResultUIType::Upgrade;
  bool AllianceSharing = true;

  void SetData(const Artifact& before, const Artifact& after, ArtifactResultUIType type);
  void InitUI();
  void SetEffectLabel();
  void AllianceChannelSharing();
  void OnChangeToggle();
  void OnClickBackButton() override;
  void OnClickEquipBtn();
  void OnClickEquipChangeBtn();
  void SelectUpgradeBtn();

 protected:
  void Awake() override;
  void Start() override;

 private:
  bool AtMaxLevel() const;
};

}  // namespace content::artifacts
