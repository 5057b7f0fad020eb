// The artifact inventory (PopupType::ArtifactInventory): three tabs ("Tabs/Fragment",
// "Tabs/Artifact", "Tabs/Promotion") over the fragment grid ("FragmentPanel/Grid/<n>"), the
// owned artifacts and the artifacts ready for promotion, both in rows of four
// ("ArtifactPanel/Table/Row<n>", "PromotionPanel/Table/Row<n>", ArtifactInventorySlot). A
// filter by category and grade holds while the popup is open; the count label shows every owned
// artifact against the inventory's capacity. Every tab change, filter change and artifact
// hook rebuilds the shown tab whole.
//
//   ui->MakePopup(ui::PopupType::ArtifactInventory);   // the town's locker button
#pragma once

#include <vector>

#include "content/artifacts/ArtifactInventorySlot.h"
#include "content/artifacts/ArtifactKit.h"
#include "tables/enums/HeroEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"

namespace content::artifacts {

enum class ArtifactInventoryUIType { Fragment = 0, Artifact = 1, Promotion = 2 };

class ArtifactInventoryPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> emptyArtifact{this, "ArtifactPanel/Empty"};
  widgets::Part<engine::Object> emptyFragment{this, "FragmentPanel/Empty"};
  widgets::Part<engine::Object> emptyPromotion{this, "PromotionPanel/Empty"};
  widgets::Part<widgets::UIScrollView> scArtifact{this, "ArtifactPanel"};
  widgets::Part<widgets::UIScrollView> scFragment{this, "FragmentPanel"};
  widgets::Part<widgets::UIScrollView> promotionScrollView{this, "PromotionPanel"};
  widgets::Part<widgets::UITable> tbArtifact{this, "ArtifactPanel/Table"};
  widgets::Part<widgets::UIGrid> grFragment{this, "FragmentPanel/Grid"};
  widgets::Part<widgets::UITable> tbPromotion{this, "PromotionPanel/Table"};
  widgets::Part<widgets::UIToggle> fragmentToggle{this, "Tabs/Fragment"};
  widgets::Part<widgets::UIToggle> artifactToggle{this, "Tabs/Artifact"};
  widgets::Part<widgets::UIToggle> promotionToggle{this, "Tabs/Promotion"};
  widgets::Part<engine::Object> objArtifactCount{this, "Count"};
  widgets::Part<widgets::UILabel> lbArtifactHaveCount{this, "Count/Label"};
  widgets::Part<engine::Object> ArtifactRestoreBtnObj{this, "RestoreButton"};
  widgets::Part<engine::Object> objQuestNaviTarget{this, "PromotionTab/NaviTarget"};

  ArtifactInventoryUIType UIType = ArtifactInventoryUIType::Fragment;
  std::vector<ArtifactInventorySlot*> listArtifactSlot;
  std::vector<nDataTables::ArtifactDisplayCategoryType> nationFilterList;
  std::vector<int> gradeFilterList;

  void Init();
  void SetUI();
  void RemoveItemList();
  void SetEmptyLabel(int count);
  void OnClickFragmentTabButton() { OnTab(ArtifactInventoryUIType::Fragment); }
  void OnClickArtifactTabButton() { OnTab(ArtifactInventoryUIType::Artifact); }
  void OnClickPromotionTabButton() { OnTab(ArtifactInventoryUIType::Promotion); }
  void OnClickFilterButton();
  void ArtifactFilterCB(std::vector<nDataTables::ArtifactDisplayCategoryType> nations,
                        std::vector<int> grades);
  void OnClickArtifactRestorButton();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();
  void OpenFragmentComposePopup(const packet_client2continent::InvenSlot& fragment);
  void AtifactTableReposition(ArtifactInventorySlot& row);
  // Moves the tab's scroll view so that the row's opened panel ends on the visible bottom.
  static void ScrollIntoView(ArtifactInventorySlot& row);
  static Artifact InvenSlotToArtifact(const packet_client2continent::InvenSlot& fragment, int key);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnTab(ArtifactInventoryUIType type);
  void OnHook(ArtifactHook hook);
  int BuildFragments();
  int BuildArtifacts();
  bool started_ = false;
};

// Pushes `list` into rows of four made under `table`, each row given the type and callback;
// returns the number of artifacts placed. The inventory and the category screen share it.
int FillArtifactRows(engine::Object& table, const std::vector<Artifact>& list,
                     artifactSlotType type, ArtifactInventorySlot::UITableUpdateCB cb,
                     std::vector<ArtifactInventorySlot*>& rows);
// The display artifact a fragment stands for (its row's type and grade).
Artifact FragmentAsArtifact(const packet_client2continent::InvenSlot& fragment);

}  // namespace content::artifacts
