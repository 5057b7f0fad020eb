// The artifact row and cell shared by the artifact lists: a row (ArtifactInventorySlot) holds
// four cells (ArtifactInventoryItem, "Items/1".."Items/4") and a detail panel ("Info") with the
// artifact's name, category, four effect pairs and two action buttons. The inventory's rows
// offer equip, change or unequip and upgrade or promotion; the category screen's restorable
// rows offer restoration.
//
//   auto* row = content::artifacts::ArtifactInventorySlot::Make(*table, "Row1");
//   row->slotType = artifactSlotType::inInventory;
//   row->tableUpdatCB = [](ArtifactInventorySlot& r) { ... };
//   bool more = row->PushArtifact(artifact);     // false once the row is full
//
// Cells that get no artifact draw empty with their button disabled. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/CoreRecords.h"
#include "protocol/SocialRecords.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace content::artifacts {

enum class artifactSlotType { none = 0, inInventory = 1, inRestore = 2 };
enum class artifactItemType { none = 0, artifact = 1, fragment = 2 };

class ArtifactInventoryItem : public widgets::View {
 public:
  using OnClickArtifactIcon = std::function<void(const packet_client2continent::Artifact&)>;
  using OnClickFragmentIcon = std::function<void(const packet_client2continent::InvenSlot&)>;

  widgets::Part<widgets::UISprite> spArtifact{this, "Icon"};
  widgets::Part<widgets::UISprite> spGrade{this, "GradeBG"};
  widgets::Part<widgets::UILabel> lbCount{this, "Count"};
  widgets::Part<widgets::UILabel> lbLevel{this, "Level"};
  widgets::Part<engine::Object> objSelectedIcon{this, "Selected"};
  widgets::Part<engine::Object> objFragmentIcon{this, "FragmentMark"};
  widgets::Part<engine::Object> objPresetIcon{this, "Preset"};
  widgets::Part<widgets::UILabel> lbPreset{this, "Preset/Label"};

  artifactItemType itemType = artifactItemType::none;
  packet_client2continent::Artifact curArtifact;
  packet_client2continent::InvenSlot curFragment;
  bool isSeleted = false;
  bool isInventory = false;
  OnClickArtifactIcon artifactOnClickCB;
  OnClickFragmentIcon fragmentOnClickCB;

  void SetArtifactData(const packet_client2continent::Artifact& artifact);
  void SetFragmentData(const packet_client2continent::InvenSlot& fragment);
  void SetFragmentDataMaterial(const packet_client2continent::InvenSlot& fragment);
  void SetEmpty();
  void SetUI();
  void SetOnClickCB(OnClickArtifactIcon cb) { artifactOnClickCB = std::move(cb); }
  void SetOnClickCB(OnClickFragmentIcon cb) { fragmentOnClickCB = std::move(cb); }
  void SetSelected(bool on);
  bool GetSeleted() const { return isSeleted; }
  void OnClickItemIcon();

 protected:
  void Awake() override;
  void Start() override;
};

class ArtifactInventorySlot : public widgets::View {
 public:
  using UITableUpdateCB = std::function<void(ArtifactInventorySlot&)>;
  static constexpr int kCells = 4;
  static constexpr int kEffects = 4;

  // A new row named `name` under `parent`, its cells made.
  static ArtifactInventorySlot* Make(engine::Object& parent, const std::string& name);

  widgets::Part<engine::Object> objInfo{this, "Info"};
  widgets::Part<widgets::UILabel> lbArtifactName{this, "Info/Name"};
  widgets::Part<widgets::UILabel> lbArtifactNation{this, "Info/Nation"};
  widgets::Part<widgets::UIButton> btnAction1{this, "Info/Action1"};
  widgets::Part<widgets::UISprite> spAction1{this, "Info/Action1"};
  widgets::Part<widgets::UILabel> lbAction1{this, "Info/Action1/Label"};
  widgets::Part<widgets::UIButton> btnAction2{this, "Info/Action2"};
  widgets::Part<widgets::UISprite> spAction2{this, "Info/Action2"};
  widgets::Part<widgets::UILabel> lbAction2{this, "Info/Action2/Label"};

  artifactSlotType slotType = artifactSlotType::none;
  int MaxSlotCount = 0;
  int curSlotCount = 0;
  std::vector<ArtifactInventoryItem*> listItem;
  std::vector<widgets::UILabel*> lbEffectNameList, lbEffectValueList;
  UITableUpdateCB tableUpdatCB;
  std::string curSelectArtifactUUID;

  bool PushArtifact(const packet_client2continent::Artifact& artifact);
  void OnClickArtifactIconCB(const packet_client2continent::Artifact& artifact);
  void SetInfoUI(const packet_client2continent::Artifact& artifact);
  void InfoObjOff();
  void AllOffArtifactItemSelectIcon();
  bool IsOpenInfo();
  void SetArtifactSlotType(artifactSlotType type) { slotType = type; }
  void SetTableUpdateCB(UITableUpdateCB cb) { tableUpdatCB = std::move(cb); }

  void ArtifactEquip(const packet_client2continent::Artifact& artifact);
  void ArtifactChange(const packet_client2continent::Artifact& artifact);
  void ArtifactUnEquip(const packet_client2continent::Artifact& artifact);
  void ArtifactUpgrade(const packet_client2continent::Artifact& artifact);
  void ArtifactPromotion(const packet_client2continent::Artifact& artifact);
  void ArtifactRestore(const packet_client2continent::Artifact& artifact);

 protected:
  void Awake() override;

 private:
  using Target = void (ArtifactInventorySlot::*)(const packet_client2continent::Artifact&);
  void SetAction(widgets::UIButton* button, widgets::UISprite* sprite, widgets::UILabel* label,
                 const std::string& text, const char* spriteName, Target target,
                 const packet_client2continent::Artifact& artifact);
};

// The equip change popup for that artifact (the inventory's Change, the equip popup's
// Substitute, the information popup's change button).
void OpenEquipChange(const packet_client2continent::Artifact& artifact);
// Promotion of a top-grade artifact answers with a notice; otherwise the promotion popup.
void OpenPromotion(const packet_client2continent::Artifact& artifact);
void OpenUpgrade(const packet_client2continent::Artifact& artifact);

}  // namespace content::artifacts
