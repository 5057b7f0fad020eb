// The one cell that shows an item: icon on its grade-tinted background, the amount text of the
// icon, the count, the name, the "new" mark, the artifact-fragment frame and the dark cover of
// items that cannot be chosen. Filled from an inventory slot (shared, not copied), an item, or a
// type and count; a tap reaches the callback its owner installed.
//
//   auto* cell = obj->AddComponent<content::ItemSlot>();
//   cell->SetData(slot, /*_Blind=*/!attachable);
//   cell->SetOnClickCallBack([](content::ItemSlot& c) { ... });
//
// Parts: Item (the content, and the button), Item/Icon, Item/IconCopy, Item/New, Item/Amount,
// Item/BG, Item/Name, Item/Num, Item/FragmentFrame, Select, Blind. ItemGreatmanFragment is the
// card form: it turns over once when first shown, after its delay.
#pragma once

#include <functional>
#include <memory>

#include "protocol/CoreRecords.h"
#include "tables/enums/ItemEnums.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/View.h"

namespace nDataTables {
struct cItem_Display;
}

namespace content {

class ItemSlot : public widgets::View {
 public:
  using ItemOnClickCallBack = std::function<void(ItemSlot& _slot)>;

  widgets::Part<engine::Object> ItemObj{this, "Item"};
  widgets::Part<widgets::UIButton> ItemButton{this, "Item"};
  widgets::Part<engine::Object> SelectObj{this, "Select"};
  // The cover over a cell the current use cannot take (an item that cannot go by mail).
  widgets::Part<widgets::UISprite> blind{this, "Blind"};
  widgets::Part<widgets::UISprite> IconSprite{this, "Item/Icon"};
  widgets::Part<widgets::UISprite> IconSprite_copy{this, "Item/IconCopy"};
  widgets::Part<widgets::UISprite> NewSprite{this, "Item/New"};
  widgets::Part<widgets::UILabel> AmountLabel{this, "Item/Amount"};
  widgets::Part<widgets::UISprite> BGSprite{this, "Item/BG"};
  widgets::Part<widgets::UILabel> ItemNameLabel{this, "Item/Name"};
  widgets::Part<widgets::UILabel> NumLabel{this, "Item/Num"};
  widgets::Part<engine::Object> fragmentFrameObj{this, "Item/FragmentFrame"};
  widgets::Part<widgets::TweenScale> tweenScale{this, "Item/Icon"};

  // Null: blank.
  std::shared_ptr<packet_client2continent::InvenSlot> invenSlot;
  const nDataTables::cItem_Display* displayData = nullptr;

  void SetData(std::shared_ptr<packet_client2continent::InvenSlot> _invenSlot);
  void SetData(std::shared_ptr<packet_client2continent::InvenSlot> _InvenSlot, bool _Blind);
  void SetData(const packet_client2continent::InvenItem& _invenItem);
  virtual void SetData(nDataTables::ItemType _itemType, int64_t _itemCount);
  void SetBlank();
  void SetBlind(bool _Active);
  virtual void SetIcon();
  void SetOnClickCallBack(ItemOnClickCallBack _del) { onClickCB = std::move(_del); }
  void OnClickItem();

  nDataTables::ItemType Type() const;

 protected:
  void Awake() override;
  ItemOnClickCallBack onClickCB;
};

// The great-man summon's reward card: the cell on the card's front, turned over after a delay.
class ItemGreatmanFragment : public ItemSlot {
 public:
  widgets::Part<widgets::UISprite> spFrame{this, "Item/Frame"};
  widgets::Part<engine::Object> objFrontSide{this, "Front"};
  widgets::Part<engine::Object> objBackSide{this, "Back"};
  widgets::Part<engine::Object> objOpenEff{this, "OpenEff"};
  widgets::Part<engine::Object> objOpenEff2{this, "OpenEff2"};
  widgets::Part<widgets::TweenScale> tweenPlay{this, "Back"};
  // One per grade, entry 0 for IGT_Normal up to IGT_Legend; "Grade/<n>" with n from 1.
  static constexpr int kGradeEffects = 6;
  bool isGreatmanFragment = false;
  float effectDelayTime = 0;
  bool backSideSkip = false;

  // Before the card is first shown.
  void SetEffectDelayTime(float _dealyTime, bool _backSideSkip);
  void SetIcon() override;
  engine::Object* GradeEffect(int grade);

 protected:
  void Start() override;

 private:
  bool revealed_ = false;
};

}  // namespace content
