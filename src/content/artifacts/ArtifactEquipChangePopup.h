// The equip change popup (PopupType::ArtifactEquipChange): the incoming artifact on top
// ("Select") and below it ("Grid/1".."Grid/n") the artifacts of the active preset it may
// replace: only the one of its own type when the preset wears one, else every entry of the
// preset in the store's order. Change sends the equip request for the chosen row's slot; any
// equip or unequip reply closes the popup.
//
//   auto* p = ui->MakePopup<content::artifacts::ArtifactEquipChangePopup>(
//       ui::PopupType::ArtifactEquipChange);
//   p->SetInfo(artifact);
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "ui/UIManager.h"
#include "widgets/View.h"

namespace content::artifacts {

class ArtifactEquipChangeList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> spArtifact{this, "Icon"};
  widgets::Part<widgets::UISprite> spArtifactGradeBG{this, "GradeBG"};
  widgets::Part<widgets::UILabel> lbArtifactLVAndName{this, "Name"};
  widgets::Part<widgets::UILabel> artifactLevelLabel{this, "Level"};
  widgets::Part<widgets::UIToggle> toggle{this, "Toggle"};
  std::vector<widgets::UILabel*> liLbArtifactAbilityName, liLbArtifactAbilityValue;

  std::optional<Artifact> artifact;
  uint16_t slot = 0;
  bool checkSelect = false;

  virtual void SetInfo(const Artifact* a);
  virtual void SetUI();
  void OnCheck();
  void Clear() { artifact.reset(); }

 protected:
  void Awake() override;
};

class ArtifactEquipChangePopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Grid"};

  Artifact artifact;
  ArtifactEquipChangeList* selectArtifactEquipChangeList = nullptr;
  std::vector<ArtifactEquipChangeList*> liEquipArtifactEquipChangeList;

  void SetInfo(const Artifact& a);
  void SetScroll();
  void OnChange();
  void OnClickBackButton() override;

 protected:
  void Awake() override;

 private:
  void OnHook(ArtifactHook hook);
};

}  // namespace content::artifacts
