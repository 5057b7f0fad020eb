// The restoration popup (PopupType::ArtifactRestore): fragments of one artifact type go into its
// four slots ("Slots/<n>", filled from the highest grades held when it opens, changed by tapping
// a selector cell "Selectors/<item type>" or a slot); it shows each grade's chance for the
// fragments in the slots ("Percents/<grade>"), previews the artifact at any grade ("Grades/<g>"
// toggles) and level, and the cost. A confirmed restore blocks input while a highlight spins over
// the grades and stops on the grade obtained; then the information popup announces the artifact.
//
//   auto* p = ui->MakePopup<ArtifactRestorePopup>(ui::PopupType::ArtifactRestore);
//   p->SetData(nDataTables::ArtifactType::AFT_East1);   // before the view starts
//
// A refused restoration clears the playing flag, so the popup stays usable. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "content/artifacts/ArtifactKit.h"
#include "engine/Routine.h"
#include "rules/hero/EffectValueData.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"
#include "ui/UIManager.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace content::artifacts {

using packet_client2continent::InvenItem;

class ArtifactRestoreSlot : public widgets::View {
 public:
  using OnClickSlotIconCB = std::function<void(int)>;

  widgets::Part<widgets::UISprite> fragmentSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> fragmentGradeSprite{this, "GradeBG"};
  widgets::Part<engine::Object> minusParts{this, "Minus"};
  widgets::Part<engine::Object> SelectedParts{this, "Selected"};

  int slotIdx = 0;
  OnClickSlotIconCB callback;
  std::optional<InvenItem> curItem;

  void SetData(nDataTables::ArtifactType type, int idx, OnClickSlotIconCB cb);
  void SetItem(const InvenItem* item);
  const std::optional<InvenItem>& GetItem() const { return curItem; }
  int GetSlotIdx() const { return slotIdx; }
  void SetSelectParts(bool on) { Show(SelectedParts.Get(), on); }
  void OnClickSlotIcon();

 protected:
  void Awake() override;
};

class ArtifactRestoreSelector : public widgets::View {
 public:
  using OnClickFragmentSelectorCB = std::function<void(int)>;

  widgets::Part<widgets::UISprite> fragmentSprite{this, "Icon"};
  widgets::Part<widgets::UISprite> gradeSprite{this, "GradeBG"};
  widgets::Part<widgets::UISprite> gradeNameBackSprite{this, "GradeNameBG"};
  widgets::Part<widgets::UILabel> gradeLabel{this, "Grade"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<engine::Object> blockObj{this, "Block"};

  InvenItem invenItem;
  OnClickFragmentSelectorCB CB;
  int inSlotCnt = 0;

  void SetInfo(const InvenItem& item, OnClickFragmentSelectorCB cb);
  void InitUI();
  void SetItemCntUI();
  int64_t GetRemainFragmentCnt() const { return invenItem.ItemCount - inSlotCnt; }
  void SlotIn();
  void SlotOut();
  void OnClickSelector();

 protected:
  void Awake() override;
};

class ArtifactRestorePopup : public ui::PopupController {
 public:
  static constexpr int kGradeCount = 6;

  widgets::Part<widgets::UIGrid> fragmentSelectrtGrid{this, "Selectors"};
  widgets::Part<widgets::UISprite> artifactSprite{this, "Artifact/Icon"};
  widgets::Part<widgets::UILabel> artifactNameLabel{this, "Artifact/Name"};
  widgets::Part<widgets::UISprite> artifactGradeSprite{this, "Artifact/GradeBG"};
  widgets::Part<widgets::UILabel> artifactGradeLabel{this, "Artifact/Grade"};
  widgets::Part<widgets::UILabel> maxLvLabel{this, "Level/Max"};
  widgets::Part<widgets::UILabel> selectorLvLabel{this, "Level/Label"};
  widgets::Part<widgets::UIButton> btnRestore{this, "RestoreButton"};
  widgets::Part<widgets::UILabel> needResourceLabel{this, "RestoreButton/Cost"};
  widgets::Part<engine::Object> restoreMainEffObj{this, "RestoreEffect"};
  widgets::Part<engine::Object> artifactIconEffect{this, "Artifact/Effect"};
  std::vector<widgets::UIToggle*> gradeToggles;
  std::vector<ArtifactRestoreSlot*> fragmentSlotList;
  std::vector<widgets::UILabel*> gradePercentLabels;
  std::vector<widgets::UILabel*> effectNameLabels, effectValueLabels;

  nDataTables::ArtifactType curType{};
  int curGrade = 1;
  int curLevel = 1;
  int maxLevel = 1;
  std::vector<InvenItem> fragmentItemList;
  std::vector<InvenItem> curSelectedFragment;
  std::vector<bool> slotFillCheckList;
  std::map<int, ArtifactRestoreSelector*> fragmentSelectorDic;
  bool isEffectPlaying = false;
  nDataTables::StackableType needResourceType{};
  int32_t needResourceAmount = 0;
  rules::EffectValueData decreaseResourceEffectData;

  void SetData(nDataTables::ArtifactType type) { curType = type; }
  void Init();
  void InitUI();
  void InitFragmentList();
  void InitSlot();
  void InitSelector(bool isInit);
  void FragmentAutoSelect();
  void SetDeatilUI();
  void UpdateNeedResource();
  void SetNeedResourceButton();
  void SetGradePercent();
  void SetEffectLabels();
  std::vector<InvenItem> GetSelectedFragmentList() const;
  void SetFragmentSelectorItem(int slotIdx, int itemType);
  void RemoveFragmentSelectorItem(int slotIdx, int itemType);
  bool CheckArtifactFull() const;

  void OnClickToggleBtn();
  void OnClickLvSelectorLeftBtn();
  void OnClickLvSelectorRightBtn();
  void OnClickFragmentSelectorCB(int itemType);
  void OnClickFragmentSlotClickCB(int slotIdx);
  void OnClickRestoreBtn();
  void OnClickBackButton() override;
  void OnClickCloseAllButton();

  void SetActiveRestoreMainEffObj(bool on);
  void PointRestoringAllOff();
  void PointRestoringGrade(int grade);
  void AllSlotPartOff();
  void SelectedSlotPartOn(int slotIdx);

  // The hooks the popup follows (its hook component calls them).
  void OnArtifactRestore(const Artifact& result);
  void OnUpdateArtifactFragmentInventory();
  void OnChangeBuffInfo();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Routine PlayToggleButtonEffect(ArtifactRestorePopup* self, Artifact result);
  ArtifactRestoreSlot* SlotAt(int slotIdx) const;
  ArtifactRestoreSelector* SelectorOf(int itemType) const;
  const InvenItem* FragmentEntryOf(int itemType) const;
  void SendRestore();
  bool blockedInput_ = false;
};

// Opens the restoration popup for the type.
void OpenRestore(nDataTables::ArtifactType type);

}  // namespace content::artifacts
