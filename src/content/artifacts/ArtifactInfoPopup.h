// The artifact information popup (PopupType::ArtifactInfo): one artifact's picture on its grade
// colour, level and name, grade and effects. As a preview (artifactInfo) it shows the grade's top
// level; as the announcement of a restored artifact (artifactRecieve) its effects appear one by
// one under the grade's shine while input is blocked, it offers equip or change, and a grade of 4
// or more is shared once in the alliance chat when it closes, if the sharing toggle (kept on the
// device per lord) is on.
//
//   auto* p = ui->MakePopup<content::artifacts::ArtifactInfoPopup>(ui::PopupType::ArtifactInfo);
//   p->SetData(artifact, content::artifacts::artifactInfopopupType::artifactRecieve);
#pragma once

#include <memory>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "engine/Routine.h"
#include "tables/groups/ArtifactTable.h"
#include "ui/UIManager.h"
#include "widgets/View.h"

namespace nDataTables {
struct cArtifact_Attribute;
struct cArtifactDisplay;
}  // namespace nDataTables

namespace widgets {
class TweenScale;
}

namespace content::artifacts {

enum class artifactInfopopupType { artifactInfo = 0, artifactRecieve = 1 };

class ArtifactInfoPopup : public ui::PopupController {
 public:
  // The opening tween's length when the template brings none.
  static constexpr float kOpenSeconds = 0.3f;

  widgets::TweenScale* twOpenPopup = nullptr;

  widgets::Part<widgets::UISprite> ItemSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> ItemBGSprite{this, "GradeBG"};
  widgets::Part<widgets::UILabel> ItemName{this, "Name"};
  widgets::Part<widgets::UILabel> ItemGrade{this, "Grade"};
  widgets::Part<engine::Object> objRecievePart{this, "Receive"};
  widgets::Part<engine::Object> equipBtnObj{this, "Receive/EquipButton"};
  widgets::Part<engine::Object> equipChangeBtnObj{this, "Receive/ChangeButton"};
  widgets::Part<engine::Object> objUpgradePart{this, "Upgrade"};
  widgets::Part<widgets::UIToggle> sharingToggleBtn{this, "Receive/Sharing"};
  widgets::Part<engine::Object> objEffectLabel{this, "EffectLabel"};
  std::vector<widgets::UILabel*> AbilityNameLabelList, AbilityValueLabelList;
  std::vector<engine::Object*> objArtifactShine;

  Artifact artifactData;
  artifactInfopopupType popupType = artifactInfopopupType::artifactInfo;
  const nDataTables::cArtifact_Attribute* artifactAttribute = nullptr;
  std::shared_ptr<nDataTables::cArtifactTable::cArtifactEffect> artifactEff;
  const nDataTables::cArtifactDisplay* displayData = nullptr;
  bool AllianceSharing = true;
  bool isEffectPlaying = false;

  void SetData(const Artifact& artifact, artifactInfopopupType mode);
  void InitUI();
  void OnClickEquipBtn();
  void OnClickEquipChangeBtn();
  void OnClickBackButton() override;
  void SelectUpgradeBtn();
  void OnChangeToggle();
  void AllianceChannelSharing();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine PlayRecieveEffect(ArtifactInfoPopup* self);
  // Closes as back does; false while the effect plays.
  bool CloseWithSharing();
};

}  // namespace content::artifacts
