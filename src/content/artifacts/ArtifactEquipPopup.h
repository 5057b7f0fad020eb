// The artifact equip popup (PopupType::ArtifactEquip): the three preset toggles
// ("Presets/1".."Presets/3"), the six slot cells of the active preset ("Slots/1".."Slots/6",
// ArtifactInventoryList) and every owned artifact that passes the filter, in lines of
// `artifactGroupIconCount` icons ("Table/Line<n>/Icons/<m>") with a detail panel under the line
// ("Table/Line<n>/Info") offering equip, substitute or unequip and upgrade or promotion. Equip
// and unequip ask first; the preset toggles send at once. Every artifact hook refreshes it whole.
//
//   auto* p = ui->MakePopup<content::artifacts::ArtifactEquipPopup>(ui::PopupType::ArtifactEquip);
//   p->SetPreSelectArtifact(cell.artifactData);   // the lord screen's slot cell, or none
//
// The slot cell is shared with the lord information screen. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "content/items/ItemSlot.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace content::artifacts {

// An artifact slot cell: the item cell drawn from an artifact instead of an item. The cell's own
// object takes the tap, so an empty slot can still be chosen.
class ArtifactInventoryList : public ItemSlot {
 public:
  enum class eItemType { Artifact = 0, Fragment = 1 };
  using OnSelectIcon = std::function<void(ArtifactInventoryList&)>;

  widgets::Part<engine::Object> empty{this, "Empty"};
  widgets::Part<widgets::UILabel> equipLabel{this, "Item/Equip"};

  eItemType type = eItemType::Artifact;
  std::optional<Artifact> artifactData;
  OnSelectIcon OnSelect;

  void SetArtifactData(const Artifact* artifact, OnSelectIcon onSelect);
  void SetFragmentData(std::shared_ptr<packet_client2continent::InvenSlot> slot,
                       OnSelectIcon onSelect);
  void SetIcon() override;
  void SetCheckSprite(bool on) { Show(SelectObj.Get(), on); }
  void SetSelectIcon(OnSelectIcon cb) { OnSelect = std::move(cb); }
  void SelectIcon();
  void OnUnEquipArtifact_CB();

 protected:
  void Awake() override;
  void Start() override;
};

class ArtifactEquipGroupList;
class ArtifactEquipPopup;

class ArtifactEquipList : public ArtifactInventoryList {
 public:
  widgets::Part<engine::Object> selectSprite{this, "Selected"};
  widgets::Part<engine::Object> equiped{this, "Equiped"};
  ArtifactEquipGroupList* artifactEquipGroupList = nullptr;
  ArtifactEquipPopup* artifactEquipPopup = nullptr;
  Artifact artifact;

  void SetArtifactData(const Artifact& a);
  void SetEquiped();
  void OnClickList();
  bool CheckAlreadyOpen() const;
  void SelectObjSetActive(bool on) { Show(selectSprite.Get(), on); }

 protected:
  void Awake() override;
};

class ArtifactEquipGroupList : public widgets::View {
 public:
  widgets::Part<engine::Object> selectArtifactInfo{this, "Info"};
  widgets::Part<widgets::UIGrid> artifactIconGrid{this, "Icons"};
  widgets::Part<widgets::UILabel> artifactNationLabel{this, "Info/Nation"};
  widgets::Part<widgets::UILabel> artifactLvAndNameLabel{this, "Info/Name"};
  widgets::Part<widgets::UIButton> equipButton{this, "Info/Equip"};
  widgets::Part<widgets::UIButton> substituteButton{this, "Info/Substitute"};
  widgets::Part<widgets::UIButton> unEquipButton{this, "Info/UnEquip"};
  widgets::Part<widgets::UIButton> reinforceButton{this, "Info/Reinforce"};
  widgets::Part<widgets::UIButton> promotionButton{this, "Info/Promotion"};
  std::vector<widgets::UILabel*> artifactEffectTitleLabel, artifactEffectValueLabel;

  std::vector<ArtifactEquipList*> artifactEquipList;
  std::optional<Artifact> artifact;
  ArtifactEquipPopup* popup = nullptr;

  void SetArtifactsList(const std::vector<Artifact>& list);
  void SetArtifactInfo(const Artifact* a);
  void SetAllActiveFalse();
  const std::optional<Artifact>& GetSelectArtifact() const { return artifact; }
  void OnEquip();
  void OnUnEquip();
  void OnSubstitute();
  void OnReinforce();
  void OnPromotion();
  void OnEquip_CB();
  void OnUnEquipArtifact_CB();

 protected:
  void Awake() override;
};

class ArtifactEquipPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UITable> table{this, "Scroll/Table"};
  widgets::Part<engine::Object> notHaveArtifact{this, "NotHave"};
  widgets::Part<widgets::UILabel> artifactCountLabel{this, "Count"};
  widgets::Part<engine::Object> ArtifactCategoryButtonObj{this, "CategoryButton"};
  std::vector<ArtifactInventoryList*> equipArtifactInventoryList;
  std::vector<widgets::UIToggle*> PresetToggleBtns;
  int artifactGroupIconCount = 4;

  std::vector<ArtifactEquipGroupList*> artifactEquipGroupList;
  nDataTables::ArtifactPresetType curPreset{};
  std::optional<Artifact> preSelectArtifact;
  std::vector<nDataTables::ArtifactDisplayCategoryType> nationFilterList;
  std::vector<int> gradeFilterList;

  void SetPreSelectArtifact(const Artifact* a);
  void SetInfo();
  void SetUI();
  void SetPresetToggle();
  void SetEquipArtifactList();
  void SetHaveArtifactList();
  void SetHaveArtifactList(std::vector<Artifact> list);
  void OnSelectArtifact(const Artifact* a);
  void OnSelectEquipArtifactCB(ArtifactInventoryList& cell);
  void OnActiveFalseSelectedArtifactInfo();
  void OnArtifactPreset1() { Preset(nDataTables::ArtifactPresetType::APT_First); }
  void OnArtifactPreset2() { Preset(nDataTables::ArtifactPresetType::APT_Second); }
  void OnArtifactPreset3() { Preset(nDataTables::ArtifactPresetType::APT_Third); }
  void OnClickFilterButton();
  void artifactFilterCB(std::vector<nDataTables::ArtifactDisplayCategoryType> nations,
                        std::vector<int> grades);
  void OnClickEquipEffectedInfoPopup();
  void OnArtifactCategoryPopup() { OpenCategoryAfterBuildingCheck(); }
  void OnClickBackButton() override;
  void OnCloseAllPopup() { CloseAll(); }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Preset(nDataTables::ArtifactPresetType type);
  void OnHook(ArtifactHook hook);
};

}  // namespace content::artifacts
