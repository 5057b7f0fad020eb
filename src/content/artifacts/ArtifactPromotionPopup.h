// The promotion popup (PopupType::ArtifactPromotion): every held artifact at the last level of
// its grade as a cell ("Grid/<uuid>"), the chosen one before and after promotion (grades,
// levels, the rise of the highest level, four effect rows "Effects/<n>") and the silver price
// of the promotion row. The button plays a 4.7 s effect with input blocked, then sends the
// promotion; once the reply is applied the result popup opens with the copy taken before, and
// the popup moves on to the next promotable artifact below the top grade, or closes.
//
//   auto* p = ui->MakePopup<ArtifactPromotionPopup>(ui::PopupType::ArtifactPromotion);
//   p->SetInfo(artifact);   // before the popup starts
//
// Cells and the choice keep UUIDs and read the held list, which replies sort and replace.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "engine/Routine.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace content::artifacts {

class ArtifactInventoryItem;

class ArtifactPromotionPopup : public ui::PopupController {
 public:
  static constexpr int kEffectRows = 4;

  widgets::Part<widgets::UIGrid> artifactGrid{this, "Grid"};
  widgets::Part<widgets::UIScrollView> artifactScrollView{this, "Scroll"};
  widgets::Part<widgets::UILabel> artifactCntLabel{this, "Count"};
  widgets::Part<engine::Object> emptyLabelObj{this, "Empty"};
  widgets::Part<widgets::UILabel> artifactNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> curGradeLabel{this, "Board/CurGrade"};
  widgets::Part<widgets::UILabel> afterGradeLabel{this, "Board/AfterGrade"};
  widgets::Part<ArtifactInventoryItem> curArtifactItem{this, "Board/CurItem"};
  widgets::Part<ArtifactInventoryItem> afterArtifactItem{this, "Board/AfterItem"};
  widgets::Part<widgets::UILabel> changeMaxLevelLabel{this, "Board/MaxLevel"};
  widgets::Part<widgets::UIButton> promotionBtn{this, "PromotionButton"};
  widgets::Part<widgets::UILabel> promotionBtnLabel{this, "PromotionButton/Cost"};
  widgets::Part<engine::Object> EffectObj{this, "Effect"};
  widgets::Part<widgets::UISprite> EffectIconSprite{this, "Effect/Icon"};
  widgets::Part<widgets::UISprite> EffectBGSprite{this, "Effect/BG"};
  std::vector<widgets::UILabel*> effectNameList, beforeEffectValueList, afterEffectValueList;
  std::vector<engine::Object*> afterEffectArrowList;

  // The chosen artifact's UUID; empty after a promotion until the next is chosen.
  std::string curArtifact;
  Artifact afterArtifact;
  Artifact cachingOriginArtifact;
  std::vector<nDataTables::ArtifactDisplayCategoryType> nationFilterList;
  std::vector<int> gradeFilterList;
  int64_t promotionCost = 0;
  std::vector<ArtifactInventoryItem*> artifactList;

  void SetInfo(const Artifact& artifact);
  void Init();
  void SetInventoryList(bool scrollReset);
  void UpdateFilteredArtifactList(bool scrollReset);
  void SetSelectArtifact();
  void SetInfoBoard();
  void SetButton();
  void InitTuto();
  // The chosen artifact as the held list has it now, or null.
  const Artifact* Current() const;

  void OnPromotion();
  void OnClickFilterButton();
  void OnClickBackButton() override;
  void OnCloseAllPopup();
  void OnClickArtifactItemIconCB(const Artifact& artifact);
  void ArtifactFilterCB(const std::vector<nDataTables::ArtifactDisplayCategoryType>& nations,
                        const std::vector<int>& grades);

  // The hooks the popup follows.
  void OnUpdateWalletInfo();
  void OnUpdateEquipArtifact();
  void OnPromotionArtifact();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine PlayPromotionEffect(ArtifactPromotionPopup* self);
  ArtifactInventoryItem* CellOf(const std::string& uuid) const;
  bool blockedInput_ = false;
  bool effectPlaying_ = false;
};

}  // namespace content::artifacts
