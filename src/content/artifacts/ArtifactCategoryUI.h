// The artifact category screen (PopupType::ArtifactCategory), the entry of restoration: a
// column of buttons ("Categories/<ADCT_...>", the restorable list's "Categories/ADCT_None"
// first, then one per category by display order) and the list of the chosen button
// ("Items/..."). The restorable list shows, per artifact type with four fragments held, the
// best grade a restoration from its four highest-grade fragments could reach, in the
// inventory's rows with a restore button; it is rebuilt when the fragments change.
//
//   ui->MakePopup(ui::PopupType::ArtifactCategory);   // the restoration building's ring button
#pragma once

#include <functional>
#include <vector>

#include "content/artifacts/ArtifactInventorySlot.h"
#include "content/artifacts/ArtifactKit.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/ItemTable.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"

namespace content::artifacts {

class ArtifactCategoryBtn : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> spNation{this, "Icon"};
  widgets::Part<widgets::UILabel> lbNationBtn{this, "Label"};
  widgets::Part<engine::Object> objSelected{this, "Selected"};

  nDataTables::ArtifactDisplayCategoryType type{};
  std::function<void(nDataTables::ArtifactDisplayCategoryType)> onClick;

  void SetBtn(nDataTables::ArtifactDisplayCategoryType t);
  void SetUI();
  // The restorable list's, the common category's and the first nation's buttons are where the
  // restoration tutorial points.
  void SetTutoTarget();
  void SetOnClickCB(std::function<void(nDataTables::ArtifactDisplayCategoryType)> cb) {
    onClick = std::move(cb);
  }
  void SetSelectedObjOnOff(bool on) { Show(objSelected.Get(), on); }
  void SetOnClickCategoryBtn();

 protected:
  void Awake() override;
};

class ArtifactCategoryUI : public ui::PopupController {
 public:
  struct RestoreableFindEntry {
    const nDataTables::cItem_Artifactfragment* itemInfo = nullptr;
    int64_t itemCount = 0;
  };

  widgets::Part<widgets::UIScrollView> scCategoryBtn{this, "Categories"};
  widgets::Part<widgets::UIGrid> grCategoryBtn{this, "Categories"};
  widgets::Part<widgets::UIScrollView> scItems{this, "Items"};
  widgets::Part<widgets::UITable> tbItems{this, "Items"};
  widgets::Part<engine::Object> objEmptyRestorable{this, "EmptyRestorable"};
  widgets::Part<widgets::UILabel> lbEmptyRestorable{this, "EmptyRestorable/Label"};

  nDataTables::ArtifactDisplayCategoryType curListType{};
  std::vector<ArtifactCategoryBtn*> categoryBtnList;
  std::vector<ArtifactInventorySlot*> listArtifactSlot;

  void Init();
  void SetUI();
  void OnClickCategoryBtnCB(nDataTables::ArtifactDisplayCategoryType type);
  void SetCategoryBtnSelect(nDataTables::ArtifactDisplayCategoryType type);
  void ClearItemListAndData();
  // The display artifacts the held fragments could restore, each at its best grade.
  static std::vector<Artifact> GetRestoreAbleArtifactList();
  void AtifactTableReposition(ArtifactInventorySlot& row);
  void OnClickArtifactInventoryBtn();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnHook(ArtifactHook hook);
};

}  // namespace content::artifacts
