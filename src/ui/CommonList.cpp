#include "ui/CommonList.h"

#include "base/Format.h"
#include "ui/ObjectPool.h"
#include "ui/UIText.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace ui {

std::optional<RewardListChoice> ChooseRewardList(const std::optional<RewardBoxRow>& fixed,
                                                 const std::optional<RewardBoxRow>& randomFix,
                                                 const std::optional<RewardBoxRow>& random) {
  using G = nDataTables::CommonRewardTypeGroup;
  const std::pair<const std::optional<RewardBoxRow>*, G> order[] = {
      {&fixed, G::CRTG_FixReward},
      {&randomFix, G::CRTG_FixedRandomReward},
      {&random, G::CRTG_RandomReward}};
  // A row without the flag passes on to the next table.
  for (const auto& [row, group] : order)
    if (*row && (*row)->IsRewardListPopup == 1) return RewardListChoice{group, (*row)->rewardIdx};
  return std::nullopt;
}

CommonList::Texts& CommonList::texts() {
  static Texts t = [] {
    Texts d;
    d.itemName = [](uint16_t type) { return "Item " + std::to_string(type); };
    d.resourceName = [](uint16_t type) { return "Resource " + std::to_string(type); };
    d.effectExplain = [](uint16_t id) { return "Effect " + std::to_string(id); };
    d.effectValue = [](uint16_t, float v) {
      return (v >= 0 ? "+" : "") + base::Format("{0:0.##}", static_cast<double>(v));
    };
    d.effectIsRed = [](uint16_t) { return false; };
    d.rewardBoxRows = [](uint16_t) { return std::vector<std::optional<RewardBoxRow>>(3); };
    d.openRewardList = [](RewardListChoice, uint16_t) {
      if (UIManager::HasInstance()) UIManager::instance()->MakePopup(PopupType::MailReward);
    };
    return d;
  }();
  return t;
}

template <class T>
T* CommonList::Find(const char* path) const {
  engine::Object* o = widgets::FindByPath(GetObject(), path);
  return o ? o->GetComponent<T>() : nullptr;
}

namespace {
std::string Count(int64_t n) { return base::Format("{0:##,0}", n); }
void SetText(widgets::UILabel* l, const std::string& t) {
  if (l) l->SetText(t);
}
void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void CommonList::SetInfoForResource(uint16_t type, int64_t amount, bool _WithX) {
  if (auto* s = Find<widgets::UISprite>("ResourceIcon"))
    s->SetSpriteName("resource_" + std::to_string(type));
  std::string value = Count(amount);
  SetText(Find<widgets::UILabel>("ResourceValue"),
          _WithX ? LocalFormat("String_UI_InventoryShop", 10026, value) : value);
  SetText(Find<widgets::UILabel>("ResourceName"), texts().resourceName(type));
  Show(widgets::FindByPath(GetObject(), "FragmentFrame"), false);
}

void CommonList::SetInfoForItem(uint16_t itemType) {
  packet_client2continent::InvenItem item;
  item.ItemType = itemType;
  item.ItemCount = 1;
  SetInfoForItem(item);
}

void CommonList::SetInfoForItem(const packet_client2continent::InvenItem& item) {
  invenItem = item;
  std::string name = texts().itemName(item.ItemType);
  std::string count = Count(item.ItemCount);
  if (!WithoutAmountXSign) count = LocalFormat("String_UI_InventoryShop", 10026, count);
  SetText(Find<widgets::UILabel>("ItemName"), name);
  SetText(Find<widgets::UILabel>("ItemNameCount"),
          LocalFormat("String_UI_InventoryShop", 10027, name, count));
  if (auto* l = Find<widgets::UILabel>("ItemCount")) {
    if (item.ItemCount > 0) l->SetText(count);
    l->GetObject().SetActive(item.ItemCount > 0);
  }
  if (auto* s = Find<widgets::UISprite>("ItemIcon"))
    s->SetSpriteName("item_" + std::to_string(item.ItemType));
}

void CommonList::SetBlockForItem(bool value) {
  Show(widgets::FindByPath(GetObject(), "BlockIcon"), value);
}

void CommonList::SetInfoForEffect(const packet_client2continent::Effect& effect,
                                  bool _HaveExplainColor, bool _HaveValueColor) {
  std::string tag = texts().effectIsRed(effect.EffectTypeID) ? "[FF0000]" : "[00FF00]";
  std::string explain = texts().effectExplain(effect.EffectTypeID);
  std::string value = texts().effectValue(effect.EffectTypeID, effect.EffectValue);
  SetText(Find<widgets::UILabel>("BuffExplain"), _HaveExplainColor ? tag + explain : explain);
  SetText(Find<widgets::UILabel>("BuffValue"), _HaveValueColor ? tag + value : value);
}

void CommonList::SetInfoForEffect(uint16_t effectTypeId) {
  SetText(Find<widgets::UILabel>("BuffExplain"), texts().effectExplain(effectTypeId));
  if (auto* v = Find<widgets::UILabel>("BuffValue")) v->GetObject().SetActive(false);
}

void CommonList::SetActiveBuffTimeLabel(bool value) {
  Show(widgets::FindByPath(GetObject(), "BuffActiveTime"), value);
  Show(widgets::FindByPath(GetObject(), "BuffActiveTimeLabel"), value);
}

void CommonList::InactvieObject(bool value) {
  for (engine::Object* o : InactiveObjList) Show(o, value);
}

void CommonList::OnClickList() {
  if (CB_Item) CB_Item(invenItem);
}

void CommonList::OnRewardPopup() {
  if (invenItem.ItemType == 0 || invenItem.ItemCount <= 0) return;
  auto rows = texts().rewardBoxRows(invenItem.ItemType);
  rows.resize(3);
  auto choice = ChooseRewardList(rows[0], rows[1], rows[2]);
  if (choice) texts().openRewardList(*choice, invenItem.ItemType);
}

// ---------------------------------------------------------------------------------------------

void EffectListGroup::SetInfo(const std::vector<packet_client2continent::Effect>& effects) {
  SetInfo(effects, true, true);
}

void EffectListGroup::SetInfo(const std::vector<packet_client2continent::Effect>& effects,
                              bool explainColor, bool valueColor) {
  effectList = effects;
  haveExplainColor = explainColor;
  haveValueColor = valueColor;
  SetList();
}

void EffectListGroup::SetList() {
  auto* pool = GetObject().GetComponentInChildren<ObjectPool>(true);
  if (pool) pool->ReturnAll(false);
  Show(empty, effectList.empty());
  if (effectList.empty() || !pool) return;
  for (const auto& e : effectList) {
    engine::Object* row = pool->GetObject(0, true);
    if (!row) return;
    auto* list = row->GetComponent<CommonList>();
    if (!list) list = row->AddComponent<CommonList>();
    list->SetInfoForEffect(e, haveExplainColor, haveValueColor);
  }
  pool->Reposition();
}

}  // namespace ui
