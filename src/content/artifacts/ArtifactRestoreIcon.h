// The category screen's restore icon: one artifact type at its best (grade 6 at that grade's top
// level) with its category, four effects and a restore button that opens the restoration popup.
// While fewer fragments of the type than one restoration takes are held, the disabled-looking
// button shows instead, and it opens the popup all the same. Also the fragment choice popup
// (PopupType::ChooseFragment): every fragment kind of a type with the count held; a tap reports
// the kind to the caller and closes it, back runs the cancel callback.
//
//   auto* icon = row->AddComponent<ArtifactRestoreIcon>();
//   icon->BindParts();
//   icon->SetData(nDataTables::ArtifactType::AFT_East1);
#pragma once

#include <functional>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace content::artifacts {

class ArtifactRestoreIcon : public widgets::View {
 public:
  static constexpr int defaultDisplayGrade = 6;

  widgets::Part<widgets::UISprite> gradeSprite{this, "GradeBG"};
  widgets::Part<widgets::UISprite> artifactSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> artifactLvNameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> artifactCategoryLabel{this, "Category"};
  widgets::Part<widgets::UIButton> restoreBtn{this, "RestoreButton"};
  widgets::Part<widgets::UILabel> restoreBtnLabel{this, "RestoreButton/Label"};
  widgets::Part<widgets::UIButton> disableBtn{this, "DisableButton"};
  widgets::Part<widgets::UIButton> viewBtn{this, "ViewButton"};
  std::vector<widgets::UILabel*> artifactEffectLabel, artifactEffectValueLabel;

  nDataTables::ArtifactType curType{};

  void SetData(nDataTables::ArtifactType type) { curType = type; }
  void Init() { InitUI(); }
  void InitUI();
  void OnRestoreBtnParts();
  void OnDisableBtnParts();
  void OnViewBtnParts();
  void OnClickRestoreBtn();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnHook(ArtifactHook hook);
  void ShowOnly(widgets::UIButton* shown);
};

class ChooseFragmentPopup : public ui::PopupController {
 public:
  using OnClickFragmentCB = std::function<void(int)>;

  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  core::voidDelegate del_cancel;

  void SetData(nDataTables::ArtifactType type,
               const std::vector<packet_client2continent::InvenItem>& itemList,
               OnClickFragmentCB callback, core::voidDelegate cancel);
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

class ChooseFragmentIcon : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> fragmentSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> gradeSprite{this, "GradeBG"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};

  packet_client2continent::InvenItem curItem;
  ChooseFragmentPopup::OnClickFragmentCB callback;

  void SetData(const packet_client2continent::InvenItem& item, nDataTables::ArtifactType type,
               ChooseFragmentPopup::OnClickFragmentCB cb);
  void OnClickFragment();

 protected:
  void Awake() override;
};

}  // namespace content::artifacts
