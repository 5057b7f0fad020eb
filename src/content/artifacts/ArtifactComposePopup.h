// Fragment composition: every 4 fragments of a grade make one of the next grade of the same
// artifact. The compose popup (PopupType::ArtifactCompose) shows the artifact's grades as buttons
// ("Grades/<n>", grade and count held), the chosen grade and the next, the fragment made
// ("Target") and the material cells ("Materials/<n>") filled from the left with the fragments
// held. One composition's worth is sent at once; more open the count popup
// (PopupType::ArtifactComposeSelect), whose count stays within 1 and the compositions held.
//
//   auto* p = ui->MakePopup<ArtifactComposePopup>(ui::PopupType::ArtifactCompose);
//   p->SetData(fragmentItemType);
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "ui/UIManager.h"
#include "widgets/UIInput.h"
#include "widgets/View.h"

namespace nDataTables {
struct cItem_Artifactfragment;
}

namespace content::artifacts {

class ArtifactInventoryItem;

class ArtifactComposeGradeInfoItem : public widgets::View {
 public:
  using OnClickGradeInfoCB = std::function<void(const nDataTables::cItem_Artifactfragment&)>;

  widgets::Part<widgets::UILabel> lbGrade{this, "Grade"};
  widgets::Part<widgets::UILabel> lbCount{this, "Count"};
  widgets::Part<engine::Object> objSelected{this, "Selected"};

  const nDataTables::cItem_Artifactfragment* curFragmentInfo = nullptr;
  OnClickGradeInfoCB onClickGradeInfo;

  void SetData(const nDataTables::cItem_Artifactfragment& fragment);
  void UpdateInfo();
  void SetSelectedObj(bool onOff);
  void SetOnClickCB(OnClickGradeInfoCB cb) { onClickGradeInfo = std::move(cb); }
  void OnClickGradeInfoIcon();

 protected:
  void Awake() override;
};

class ArtifactComposePopup : public ui::PopupController {
 public:
  static constexpr int kMaterialCells = 4;
  static constexpr int kGradeButtons = 6;

  widgets::Part<widgets::UILabel> lbArtifactName{this, "Name"};
  widgets::Part<widgets::UILabel> lbBeforeGrade{this, "BeforeGrade"};
  widgets::Part<widgets::UILabel> lbNextGrade{this, "NextGrade"};
  widgets::Part<widgets::UIButton> composeButton{this, "ComposeButton"};
  widgets::Part<engine::Object> composeEffect{this, "ComposeEffect"};
  widgets::Part<ArtifactInventoryItem> targetFragment{this, "Target"};
  std::vector<ArtifactInventoryItem*> listResourceFragments;
  std::vector<ArtifactComposeGradeInfoItem*> listGradeInfo;

  uint16_t curFragmentType = 0;
  int64_t curFragmentCount = 0;

  void Init();
  void SetData(uint16_t fragmentItemType);
  void SetUI();
  void OnClickFragmentGradeIconCB(const nDataTables::cItem_Artifactfragment& fragmentInfo);
  void SetButton();
  void MakeEffect();

  void OnClickComposeButton();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();
  // The hook the popup follows.
  void OnNotiComposeArtifactFragment();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  bool blockedInput_ = false;
};

class ArtifactComposeSelectPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> bgSprite{this, "BG"};
  widgets::Part<widgets::UISprite> iconSprite{this, "Icon"};
  widgets::Part<widgets::UILabel> resultLabel{this, "Result"};
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<widgets::UILabel> maxCountLabel{this, "MaxCount"};
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UISlider> slider{this, "Slider"};

  uint16_t itemType = 0;
  int grade = 0;
  int64_t curCount = 1;
  int64_t maxCount = 1;
  int64_t minNum = 1;

  void SetInfo(uint16_t type);
  void SetNum(int64_t count);

  void OnFastSelect();
  void OnAddCount();
  void OnSubtractCount();
  void OnChangeSlider();
  void OnSubmitInput();
  void OnCompose();
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  bool settingNum_ = false;
};

// The compose popup on that fragment (the fragment tab's cells).
void OpenCompose(uint16_t fragmentItemType);

}  // namespace content::artifacts
