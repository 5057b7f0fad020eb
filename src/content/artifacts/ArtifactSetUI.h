// The set information of a country's artifacts: the banner at the head of the category screen's
// list (ArtifactSetInfoItem: the set's picture, name and explanation, and a detail button), and
// the popup it opens (PopupType::ArtifactSet): one row per piece count of the lowest-grade set
// ("Effects/<n>"), each with the three grades and that grade's bonus. Both fill themselves once
// when they start; a category without set rows shows none.
//
//   auto* banner = row->AddComponent<ArtifactSetInfoItem>();
//   banner->SetData(nDataTables::ArtifactDisplayCategoryType::ADCT_Korea);   // before it starts
//
// Main thread only.
#pragma once

#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace nDataTables {
struct cArtifactSet_Attribute;
}

namespace content::artifacts {

// The set rows of a category, by grade ascending (table order among equal grades).
std::vector<const nDataTables::cArtifactSet_Attribute*> SetRowsOf(
    nDataTables::ArtifactDisplayCategoryType category);

class ArtifactSetInfoItem : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> texture{this, "Picture"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};

  nDataTables::ArtifactDisplayCategoryType curCategoryType{};

  void SetData(nDataTables::ArtifactDisplayCategoryType type) { curCategoryType = type; }
  void SetUI();
  void OnClickDetailInfoBtn();

 protected:
  void Awake() override;
  void Start() override;
};

class ArtifactSetEffectInfoItem : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> lbArtifactSet{this, "Pieces"};
  widgets::Part<widgets::UILabel> lbEffectName{this, "EffectName"};
  std::vector<widgets::UILabel*> lbGrades, lbEffectValues;

  void SetData(nDataTables::ArtifactDisplayCategoryType cateType, int equipCount);

 protected:
  void Awake() override;
};

class ArtifactSetUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UIGrid> grEffect{this, "Effects"};
  widgets::Part<widgets::UILabel> lbSetName{this, "SetName"};

  nDataTables::ArtifactDisplayCategoryType curCategorytype{};
  std::vector<ArtifactSetEffectInfoItem*> rows;

  void SetData(nDataTables::ArtifactDisplayCategoryType type) { curCategorytype = type; }
  void SetUI();
  void OnClickArtifactIconCB(const Artifact& artifact);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace content::artifacts
