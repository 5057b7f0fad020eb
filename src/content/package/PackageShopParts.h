// What every package screen shares: the category tab of the package shops (PackageShopTab), the
// reward cell of package rows (CashPackageItemSlot) and the rows' view templates by name.
//
//   auto* tab = AddPackageView<PackageShopTab>(engine, "", &grid, "0");
//   tab->SetTitle("Limited");  tab->SetData([] { ... });   // runs when the tab switches on
//   cell->SetData(ItemType(15), 3);  cell->IsAlliancePackageReward(true);
//
// Templates are looked up under "UI/Package/" (or "UI/GoldShop/"); a missing one gives a bare
// object of the expected name, so rows run headless before their art exists.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "content/items/ItemSlot.h"
#include "core/Delegates.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace ui {
class CommonList;
}

namespace content {

// "UI/Package/<name>" or "UI/GoldShop/<name>"; empty for a name that is no plain file name.
std::string GetPackagePrefabPath(std::string_view name, bool goldShopFolder = false);

// The labels and icons a bare reward line (a CommonList) fills, added where its template has
// none, so a line without art still shows what it gives.
enum class RewardLineKind { Item, Resource, Buff };
void EnsureRewardLineParts(engine::Object& line, RewardLineKind kind);
// A bare reward line named `index` under `parent`, its parts bound.
ui::CommonList* AddRewardLine(engine::Engine& engine, engine::Object& parent, int index,
                              RewardLineKind kind);

// A package's reward as a line: an alliance gift box shows its extra objects and opens the box's
// contents on a tap; a plain reward hides them and takes no tap.
ui::CommonList* AddPackageRewardLine(
    engine::Engine& engine, engine::Object& parent, int index,
    const packet_client2continent::InvenItem& item, bool gift,
    std::function<void(const packet_client2continent::InvenItem&)> onGift);

// A reward of a package row as an item and its count.
packet_client2continent::InvenItem PackageRewardItem(nDataTables::ItemType type, int64_t count);
// Whether a list of taken levels or days holds one.
bool HoldsStep(const std::vector<int32_t>& steps, int step);

// A disabled button refuses taps only through its collider, which a bare row lacks.
void EnsureButtonCollider(engine::Object& button);

// Destroys the rows under `parent` (at the end of the frame).
void ClearChildren(engine::Engine& engine, engine::Object& parent);

// A row of a package screen from its template under `parent`.
template <class T>
T* AddPackageView(engine::Engine& engine, std::string_view prefabName, engine::Object* parent,
                  std::string name, bool goldShopFolder = false) {
  return widgets::CreateView<T>(engine, GetPackagePrefabPath(prefabName, goldShopFolder), parent,
                                std::move(name));
}

// A receive button with its label, one per reward step of a detail body.
class PackageReceiveButton : public widgets::View {
 public:
  widgets::Part<widgets::UIButton> button{this, ""};
  widgets::Part<widgets::UILabel> label{this, "Label"};
};

class PackageShopTab : public widgets::View {
 public:
  widgets::Part<widgets::UIToggle> TabToggle{this, ""};
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> NewMarkObj{this, "New"};

  void SetData(const std::string& title, core::voidDelegate callback);
  void SetData(core::voidDelegate callback);
  void SetTitle(const std::string& title);
  void SetNewMarkActive(bool value);
  // Only a switch on runs the callback.
  void OnChageToggle();

 protected:
  void Awake() override;

 private:
  core::voidDelegate OnChangeCallback;
};

class CashPackageItemSlot : public ItemSlot {
 public:
  widgets::Part<widgets::UILabel> NumWithMultiLabel{this, "NumWithMulti"};
  widgets::Part<engine::Object> ArtifactFragmanetObj{this, "ArtifactFragment"};
  widgets::Part<engine::Object> EffObj{this, "Eff"};
  widgets::Part<widgets::UIButton> DetailInfoBtn{this, "DetailInfo"};

  void SetData(nDataTables::ItemType _itemType, int64_t _itemCount) override;
  void IsAlliancePackageReward(bool isAlliancePackageReward);
  void SetEffActive(bool active);
  void SetDetailInfoBtnActive(bool active);
  bool CheckOpenableGreatmanFragmentPreview() const;
  void OpenAllianceGiftBoxDetailPopup();
  void OpenGreatmanFragmentPreview();
  void OnClickRewardIconCB(ItemSlot& _item);

  bool alliancePackageReward = false;
};

}  // namespace content
