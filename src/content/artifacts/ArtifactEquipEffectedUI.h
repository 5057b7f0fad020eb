// The equipped-effects popup (PopupType::ArtifactEquipEffected): what the artifacts of the
// active preset give, summed per effect type, in two sections: the set effects the preset earns
// ("SetEffects/Grid/<n>") and the artifacts' own effects ("Effects/Grid/<n>"), each row a name
// and a value, types in ascending order; "Empty" shows when there is neither. Filled once when
// it starts: it shows the sums as they were then.
//
//   ui->MakePopup(ui::PopupType::ArtifactEquipEffected);
#pragma once

#include "content/artifacts/ArtifactKit.h"
#include "rules/hero/ArtifactRules.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"

namespace content::artifacts {

class ArtifactEquipEffectedList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> effectNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> effectValueLabel{this, "Value"};
  void SetInfo(nDataTables::EffectTypeID type, float value);
};

class ArtifactEquipEffectedUI : public ui::PopupController {
 public:
  widgets::Part<engine::Object> emptyObj{this, "Empty"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  widgets::Part<engine::Object> setEffectObj{this, "Scroll/Table/SetEffects"};
  widgets::Part<widgets::UIGrid> setGrid{this, "Scroll/Table/SetEffects/Grid"};
  widgets::Part<engine::Object> normalEffectObj{this, "Scroll/Table/Effects"};
  widgets::Part<widgets::UIGrid> normalGrid{this, "Scroll/Table/Effects/Grid"};
  int listCnt = 0;

  void SetArtifactSetEffect();
  void SetArtifactNormalEffect();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  widgets::UILabel* lbEmpty();
  void Fill(const rules::GameUtils::ArtifactEffectDictionary& sums, engine::Object* section,
            widgets::UIGrid* grid);
};

}  // namespace content::artifacts
