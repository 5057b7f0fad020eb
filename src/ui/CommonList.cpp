/*
 * Fills one list cell from a unit, item, resource, weapon, buff, piece of slot equipment or
 * effect. Each setter looks its parts up by path below the cell and skips those the cell lacks, so
 * one class serves many layouts. Names, values and some actions come from the replaceable
 * functions in texts(), whose defaults read the tables. SetInfoForItem also stores the item, which
 * OnClickList and OnRewardPopup use later. EffectListGroup takes pooled rows and fills each
 * through a CommonList.
 */
#include "ui/CommonList.h"

#include "base/Format.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "protocol/SocialRecords.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldNames.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/SlotEquipmentCrafting.h"
#include "rules/hero/SlotEquipmentRules.h"
#include "rules/item/IconUtils.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/DisplayNames.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/DefenseWeaponDeck.h"
#include "tables/groups/DefenseWeaponTable.h"
#include "tables/groups/EffectTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/QuestTable.h"
#include "tables/groups/UnitTable.h"
#include "ui/ItemInfoButton.h"
#include "ui/ObjectPool.h"
#include "ui/UIText.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace ui {

// Picks the list to open for a reward box that may appear in several tables. If the fixed row has
// flag 0 and the fixed-random row has flag 1, the result is the fixed-random group with that row's
// index. Without a flagged row there is no choice.
std::optional<RewardListChoice> ChooseRewardList(const std::optional<RewardBoxRow>& fixed,
                                                 const std::optional<RewardBoxRow>& randomFix,
                                                 const std::optional<RewardBoxRow>& random) {
  using G = nDataTables::CommonRewardTypeGroup;
  // The array order is the priority: fixed, then fixed-random, then random. It holds pointers, so
  // the optionals are not copied.
  const std::pair<const std::optional<RewardBoxRow>*, G> order[] = {
      {&fixed, G::CRTG_FixReward},
      {&randomFix, G::CRTG_FixedRandomReward},
      {&random, G::CRTG_RandomReward}};
  // A row without the flag passes on to the next table.
  for (const auto& [row, group] : order)
    if (*row && (*row)->IsRewardListPopup == 1) return RewardListChoice{group, (*row)->rewardIdx};
  return std::nullopt;
}

// The set is built on the first call and handed out by mutable reference, so replacing one
// function changes it for all cells from then on.
CommonList::Texts& CommonList::texts() {
  static Texts t = [] {
    Texts d;
    // The rows' names where the sheets have them; a plain stand-in that names the thing
    // otherwise, so a gap in the sheets shows.
    d.itemName = [](uint16_t type) {
      // Type 17 without a name becomes "Item 17".
      return rules::GameUtils::GetItemName(nDataTables::ItemType(type))
          .value_or("Item " + std::to_string(type));
    };
    d.resourceName = [](uint16_t type) {
      // The service is asked for at each call, so a hub registered after the first use of texts()
      // still takes effect.
      auto* hub = core::services::Get<core::services::HubRules>();
      return hub ? hub->GetResourceName(nDataTables::StackableType(type))
                 : "Resource " + std::to_string(type);
    };
    d.effectExplain = [](uint16_t id) {
      const auto* row = rules::GameUtils::GetEffect_Attribute(nDataTables::EffectTypeID(id));
      return row ? LocalText("String_Explain_Effect", row->EffectNameStringKey)
                 : "Effect " + std::to_string(id);
    };
    d.effectValue = [](uint16_t id, float v) {
      const auto* row = rules::GameUtils::GetEffect_Attribute(nDataTables::EffectTypeID(id));
      // Without a row the number is formatted directly: 1.5 gives "+1.5" and -2 gives "-2", where
      // the minus comes from the number itself.
      if (!row) return (v >= 0 ? "+" : "") + base::Format("{0:0.##}", static_cast<double>(v));
      return rules::GameUtils::GetEffectValueWithSignString(row->EffectDisplayType, v);
    };
    d.effectIsRed = [](uint16_t id) {
      const auto* row = rules::GameUtils::GetEffect_Attribute(nDataTables::EffectTypeID(id));
      // An effect without a row counts as not red, so SetInfoForEffect tags it green.
      return row && row->StringColorValue == 1;
    };
    d.unitName = [](uint16_t type) {
      // A unit the tables do not know still gets a row a player can tell apart.
      std::string name = rules::GameUtils::GetMonsterUnitName(type);
      return name.empty() ? "Unit " + std::to_string(type) : name;
    };
    d.slotEQSprite = [](nDataTables::SlotEquipItemType t, int32_t g) {
      return rules::GameUtils::GetSlotEQSprite(t, g);
    };
    d.slotEQBGColor = [](nDataTables::SlotEquipItemType t, int32_t g) {
      const rules::Color32 c = rules::GameUtils::GetSlotEQBGColor(t, g);
      // Brings the 0 to 255 channels into the 0 to 1 range of the widget colour; 51 becomes 0.2.
      return widgets::Color{c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
    };
    d.slotEQName = [](nDataTables::SlotEquipItemType t, int32_t g) {
      return rules::GameUtils::GetSlotEQName(t, g);
    };
    d.slotEQExplain = [](nDataTables::SlotEquipItemType t, int32_t g) {
      return rules::GameUtils::GetSlotEQExplain(t, g);
    };
    d.slotEQCraftUnlocked = [](nDataTables::SlotEquipItemType t, int32_t g) {
      return rules::GameUtils::CheckSlotEQCraftUnLockState(t, g);
    };
    d.rewardBoxRows = [](uint16_t itemType) {
      const auto items = datatables::ItemTable();
      const auto type = nDataTables::ItemType(itemType);
      // The index field has a different name in each table, so it is passed as a member pointer.
      // The first row of the item type wins, and its values are copied out of the table.
      auto first = [type](const auto& rows, auto idx) -> std::optional<RewardBoxRow> {
        for (const auto& r : rows)
          if (r.ItemTypeNum == type) return RewardBoxRow{r.IsRewardListPopup, r.*idx};
        return std::nullopt;
      };
      // The order must match the parameters of ChooseRewardList, because OnRewardPopup passes the
      // entries on by position.
      return std::vector<std::optional<RewardBoxRow>>{
          first(items->Item_FixedRewardBox, &nDataTables::cItem_FixedRewardBox::FixRewardIDX),
          first(items->Item_RandomFixRewardBox,
                &nDataTables::cItem_RandomFixRewardBox::RandomFixRewardIDX),
          first(items->Item_RandomRewardBox, &nDataTables::cItem_RandomRewardBox::RandomRewardIDX)};
    };
    d.openRewardList = [](RewardListChoice, uint16_t) {
      // The default ignores the choice and the item type and opens the same popup for all; without
      // a UI manager it does nothing.
      if (UIManager::HasInstance()) UIManager::instance()->MakePopup(PopupType::MailReward);
    };
    return d;
  }();
  return t;
}

// Null when either the path or the component is missing. The helpers below accept null, which is
// what lets a setter name parts that a given cell does not have.
template <class T>
T* CommonList::Find(const char* path) const {
  engine::Object* o = widgets::FindByPath(GetObject(), path);
  return o ? o->GetComponent<T>() : nullptr;
}

namespace {
// Groups the thousands: 1234567 becomes "1,234,567", and 0 still shows as "0".
std::string Count(int64_t n) { return base::Format("{0:##,0}", n); }
void SetText(widgets::UILabel* l, const std::string& t) {
  if (l) l->SetText(t);
}
void Show(engine::Object* o, bool on) {
  if (o) o->SetActive(on);
}
void ShowLabel(widgets::UILabel* l, bool on) {
  if (l) l->GetObject().SetActive(on);
}
widgets::Color ToColor(rules::Color32 c) {
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}
void Tint(widgets::UISprite* s, widgets::Color c) {
  if (s) s->color = c;
}
// A linear search in which the first of several matching rows wins. The pointer leads into the
// given vector, so it is good only as long as those rows live.
template <class Row, class Key, class KeyOf>
const Row* FirstRow(const std::vector<Row>& rows, Key key, KeyOf keyOf) {
  for (const Row& r : rows)
    if (keyOf(r) == key) return &r;
  return nullptr;
}
}  // namespace

void CommonList::SetInfoForUnit(const packet_client2continent::UnitObj& unit) {
  const auto type = nDataTables::UnitType(unit.Type);
  SetText(Find<widgets::UILabel>("UnitName"), texts().unitName(unit.Type));
  SetText(Find<widgets::UILabel>("UnitCount"), Count(unit.Count));
  // A cell can carry both unit and item labels, so the item ones are hidden here to keep an
  // earlier item's text from showing next to the unit.
  ShowLabel(Find<widgets::UILabel>("ItemName"), false);
  ShowLabel(Find<widgets::UILabel>("ItemCount"), false);
  if (auto* s = Find<widgets::UISprite>("UnitIcon")) rules::GameUtils::SetUnitIconSprite(s, type);
  if (auto* s = Find<widgets::UISprite>("MonsterUnitIcon")) {
    // The atlas is set before the sprite is chosen, so the monster icon is looked up among the
    // unit icons.
    s->SetAtlas(rules::GameUtils::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Unit));
    rules::GameUtils::SetMonsterUnitSprite(s, unit.Type);
  }
  // The tier label can sit at either of two paths. The object is remembered only if it carries a
  // label, which is why the code below uses the component without a test; the weak handle leads to
  // a new search once the object is gone.
  if (!unitTearLabel_.Get()) {
    engine::Object* tear = widgets::FindByPath(GetObject(), "UnitTear");
    if (!tear) tear = widgets::FindByPath(GetObject(), "flag/tear");
    if (tear && tear->GetComponent<widgets::UILabel>()) unitTearLabel_ = tear->Weak();
  }
  if (engine::Object* tear = unitTearLabel_.Get())
    tear->GetComponent<widgets::UILabel>()->SetText(
        rules::GameUtils::GetUnitTierText(datatables::UnitTable()->Unit_Attribute, type));
  // The fragment frame belongs to items; switching it off clears what an earlier item left on a
  // reused cell.
  Show(widgets::FindByPath(GetObject(), "FragmentFrame"), false);
}

void CommonList::SetInfoForResource(uint16_t type, int64_t amount, bool _WithX) {
  rules::GameUtils::SetResourceIcon(Find<widgets::UISprite>("ResourceIcon"),
                                    nDataTables::StackableType(type));
  std::string value = Count(amount);
  // Text 10026 adds the amount sign around the formatted number; without _WithX the plain number
  // is shown.
  SetText(Find<widgets::UILabel>("ResourceValue"),
          _WithX ? LocalFormat("String_UI_InventoryShop", 10026, value) : value);
  SetText(Find<widgets::UILabel>("ResourceName"), texts().resourceName(type));
  Show(widgets::FindByPath(GetObject(), "FragmentFrame"), false);
}

void CommonList::SetInfoForItem(uint16_t itemType) {
  packet_client2continent::InvenItem item;
  item.ItemType = itemType;
  // A bare type counts as a stack of one, so the count label shows and the click callback receives
  // a usable item.
  item.ItemCount = 1;
  SetInfoForItem(item);
}

void CommonList::SetInfoForItem(const packet_client2continent::InvenItem& item) {
  // Kept for OnClickList and OnRewardPopup, which act on the last item shown.
  invenItem = item;
  std::string name = texts().itemName(item.ItemType);
  std::string count = Count(item.ItemCount);
  // The sign is added before both uses, so ItemCount and ItemNameCount follow the same setting.
  if (!WithoutAmountXSign) count = LocalFormat("String_UI_InventoryShop", 10026, count);
  SetText(Find<widgets::UILabel>("ItemName"), name);
  SetText(Find<widgets::UILabel>("ItemNameCount"),
          LocalFormat("String_UI_InventoryShop", 10027, name, count));
  // A count of zero or less hides the label. The active state is written on each call, so a reused
  // cell shows its count again with the next real stack.
  if (auto* l = Find<widgets::UILabel>("ItemCount")) {
    if (item.ItemCount > 0) l->SetText(count);
    l->GetObject().SetActive(item.ItemCount > 0);
  }
  const auto type = nDataTables::ItemType(item.ItemType);
  if (auto* s = Find<widgets::UISprite>("ItemIcon")) rules::GameUtils::SetItemIconSprite(s, type);
  // Without a display row the icon text and background stay as they were.
  if (const auto* display = rules::GameUtils::GetItem_Display(type)) {
    Tint(Find<widgets::UISprite>("ItemBG"),
         ToColor(rules::GameUtils::GetItemBGColor(display->ItemIconGrade)));
    SetText(Find<widgets::UILabel>("ItemInit"),
            LocalText("String_Explain_ItemIcon", display->ItemIconStringKey));
  }
  if (auto* l = Find<widgets::UILabel>("ItemExplain"))
    l->SetText(rules::GameUtils::GetItemExplain(type));
  const auto* listRow = rules::GameUtils::GetItem_List(type);
  // Written for items of every kind, true only for those kept in the artifact fragment storeroom,
  // so a reused cell loses the frame again.
  Show(widgets::FindByPath(GetObject(), "FragmentFrame"),
       listRow && listRow->InventoryLocationType ==
                      nDataTables::InventoryLocationType::ILT_ArtifactFragmentStoreroom);
  SetItemInfoButton(&GetObject(), type);
}

void CommonList::SetBlockForItem(bool value) {
  Show(widgets::FindByPath(GetObject(), "BlockIcon"), value);
}

void CommonList::SetInfoForItemGroup(nDataTables::ItemDisplayGroupType type) {
  const auto items = datatables::ItemTable();
  const auto* display = FirstRow(items->ItemGroup_Display, type,
                                 [](const auto& r) { return r.ItemDisplayGroupType; });
  // A group without a display row gets an empty name instead of keeping the previous one; the icon
  // is set either way.
  SetText(Find<widgets::UILabel>("ItemGroupName"),
          display ? LocalText("String_Name_ItemGroup", display->GroupNameStringKey) : "");
  rules::GameUtils::SetItemDisplayGroupIcon(Find<widgets::UISprite>("ItemGroupIcon"), type);
}

void CommonList::SetInfoForItemGroup(nDataTables::ItemDisplayGroupType type,
                                     const std::vector<packet_client2continent::InvenItem>& items) {
  SetInfoForItemGroup(type);
  const auto table = datatables::ItemTable();
  // Sums only the stacks that belong to the group: 5 and 7 of this group and 3 of another give 12.
  // An item without a group row adds nothing.
  int64_t sum = 0;
  for (const auto& item : items) {
    const auto* group = FirstRow(table->ItemGroup_List, nDataTables::ItemType(item.ItemType),
                                 [](const auto& r) { return r.ItemTypeNum; });
    if (group && group->ItemDisplayGroupType == type) sum += item.ItemCount;
  }
  SetText(Find<widgets::UILabel>("ItemGroupCount"), Count(sum));
}

void CommonList::SetInfoForPoint(const rules::QuestPointInfo& info) {
  const auto quests = datatables::QuestTable();
  // Quest points borrow the item labels of the cell. Without a row for the recycle type the name,
  // icon and background stay as they were, while the amount is still written.
  const auto* row = FirstRow(quests->Quest_AllianceQuestPointTarget, info.recycleType,
                             [](const auto& r) { return r.QuestRecycleType; });
  if (row) {
    SetText(Find<widgets::UILabel>("ItemName"), LocalText("String_UI_Alliance", row->FameEXPName));
    if (auto* s = Find<widgets::UISprite>("ItemIcon")) s->SetSpriteName(row->SpriteName);
    Tint(Find<widgets::UISprite>("ItemBG"),
         ToColor(rules::GameUtils::GetItemBGColor(row->ItemGradeType)));
  }
  SetText(Find<widgets::UILabel>("ItemCount"),
          rules::GameUtils::GetNumberString(info.amount, true));
  // Points have no icon text, so the one an earlier item may have left is cleared.
  SetText(Find<widgets::UILabel>("ItemInit"), "");
}

void CommonList::SetInfoForDefenseweapon(const packet_client2continent::DefenseWeaponObj& weapon) {
  SetInfoForDefenseweapon(weapon, Count(weapon.Count));
}

// Takes the count as finished text, so a caller can show something other than the grouped number
// the shorter overload passes.
void CommonList::SetInfoForDefenseweapon(const packet_client2continent::DefenseWeaponObj& weapon,
                                         const std::string& _Count) {
  const auto type = nDataTables::DefenseWeaponType(weapon.Type);
  const auto table = datatables::DefenseWeaponTable();
  // A type without a line-up row leaves the sprite alone.
  if (auto* s = Find<widgets::UISprite>("DefenseWeaponIcon"))
    rules::GameUtils::SetDefenseWeaponSprite(*s, type);
  // A weapon without a name clears the label.
  SetText(Find<widgets::UILabel>("DefenseWeaponName"),
          rules::GameUtils::GetDefenseWeponName(table->DefenseWeaponLineUp, type).value_or(""));
  SetText(Find<widgets::UILabel>("DefenseWeaponCount"), _Count);
}

void CommonList::SetInfoForBuff(nDataTables::BuffEffectIDType type, int32_t _applySecond) {
  const auto effects = datatables::EffectTable();
  const auto* row =
      FirstRow(effects->Buff_Attribute, type, [](const auto& r) { return r.BuffEffectIDType; });
  // An unknown buff leaves the whole cell untouched, the time label included.
  if (!row) return;
  const auto effectId = static_cast<uint16_t>(row->EffectTypeID);
  const std::string explain = texts().effectExplain(effectId);
  const std::string value = texts().effectValue(effectId, row->BuffEffectValue);
  if (auto* s = Find<widgets::UISprite>("BuffIcon")) {
    s->SetAtlas(rules::GameUtils::GetAtlas(row->IconDisplayAtlasType));
    s->SetSpriteName(row->BuffIcon);
  }
  SetText(Find<widgets::UILabel>("BuffExplain"), explain);
  SetText(Find<widgets::UILabel>("BuffValue"), value);
  // The explanation and value are written both apart and joined, so a layout can use either form.
  SetText(Find<widgets::UILabel>("BuffExplainValue"), explain + " " + value);
  // The kNoBuffTime value means that no time was given: the label keeps its text and is not
  // hidden. SetActiveBuffTimeLabel does the hiding.
  if (_applySecond != kNoBuffTime)
    SetText(Find<widgets::UILabel>("BuffActiveTimeLabel"),
            rules::GameUtils::GetTimeTextUseSec4(_applySecond));
}

// A stack from the inventory keeps its own count and is marked neither as equipped nor as a craft.
ClaSlotEQItemInfo::ClaSlotEQItemInfo(const packet_client2continent::SlotEQItemInvenInfo& stack)
    : slotEquipItemType(static_cast<nDataTables::SlotEquipItemType>(stack.EquipItemType)),
      grade(stack.Grade),
      level(stack.Level),
      count(stack.Count) {}

// A slot holds a single piece, hence the count of 1. The equipped flag makes SetInfoForSlotEQItem
// hide that count and show the equipped mark.
ClaSlotEQItemInfo::ClaSlotEQItemInfo(const packet_client2continent::OpenSlotEQItemInfo& slot)
    : slotEquipItemType(static_cast<nDataTables::SlotEquipItemType>(slot.EquipItemType)),
      grade(slot.Grade),
      level(slot.Level),
      count(1),
      isEquiped(true) {}

// The craft record supplies only type and grade here; the piece is shown as one item of level 1.
// The craft flag brings the lock mark into play.
ClaSlotEQItemInfo::ClaSlotEQItemInfo(const packet_client2continent::SlotEQItemCraftInfo& craft)
    : slotEquipItemType(static_cast<nDataTables::SlotEquipItemType>(craft.EquipItemType)),
      grade(craft.Grade),
      level(1),
      count(1),
      isCraft(true) {}

// Describes a piece by type and grade alone. It is shown like a craft at level 1, while the count
// is not set and keeps its default.
ClaSlotEQItemInfo ClaSlotEQItemInfo::Design(nDataTables::SlotEquipItemType type, int32_t grade) {
  ClaSlotEQItemInfo design;
  design.slotEquipItemType = type;
  design.grade = grade;
  design.level = 1;
  design.isCraft = true;
  return design;
}

void CommonList::SetInfoForSlotEQItem(const ClaSlotEQItemInfo& info) {
  slotEQItemCBInfo = info;
  const auto type = info.slotEquipItemType;
  const int32_t grade = info.grade;
  const std::string name = texts().slotEQName(type, grade);
  if (auto* s = Find<widgets::UISprite>("SlotEQIcon"))
    s->SetSpriteName(texts().slotEQSprite(type, grade));
  Tint(Find<widgets::UISprite>("SlotEQBG"), texts().slotEQBGColor(type, grade));
  SetText(Find<widgets::UILabel>("SlotEQName"), name);
  SetText(Find<widgets::UILabel>("SlotEQExplain"), texts().slotEQExplain(type, grade));
  // Equipped pieces hide the count. The state is written both ways, so a cell reused for a stack
  // shows it again.
  if (auto* l = Find<widgets::UILabel>("SlotEQCount")) {
    l->GetObject().SetActive(!info.isEquiped);
    if (!info.isEquiped) l->SetText(std::to_string(info.count));
  }
  // The level or grade is the first argument of these texts and the name the second; the order has
  // to fit the placeholders in the text table.
  SetText(Find<widgets::UILabel>("SlotEQNameLevel"),
          LocalFormat("String_UI_GemMuseum", 8, info.level, name));
  SetText(Find<widgets::UILabel>("SlotEQNameGrade"),
          LocalFormat("String_UI_GemMuseum", 41, grade, name));
  SetText(Find<widgets::UILabel>("SlotEQLevel"), LocalFormat("String_UI_GemMuseum", 7, info.level));
  Show(widgets::FindByPath(GetObject(), "SlotEQEquipped"), info.isEquiped);
  // The lock mark is updated for crafts alone and shown while the type and grade cannot be crafted
  // yet. For other pieces it stays as the cell has it.
  if (info.isCraft)
    Show(widgets::FindByPath(GetObject(), "SlotEQUnLock"),
         !texts().slotEQCraftUnlocked(type, grade));
}

void CommonList::SetInfoForEffect(const packet_client2continent::Effect& effect,
                                  bool _HaveExplainColor, bool _HaveValueColor) {
  // The tag is a colour code in front of the text, red or green by the effect's row. A value "+5"
  // of a green effect becomes "[00FF00]+5" when value colour is on.
  std::string tag = texts().effectIsRed(effect.EffectTypeID) ? "[FF0000]" : "[00FF00]";
  std::string explain = texts().effectExplain(effect.EffectTypeID);
  std::string value = texts().effectValue(effect.EffectTypeID, effect.EffectValue);
  // A bare cell (no template) gets the two labels it shows.
  for (const char* part : {"BuffExplain", "BuffValue"}) {
    // This has to come before the texts are set, because Find would return null for a missing
    // label and the text would be dropped.
    engine::Object* o = widgets::FindOrCreatePath(GetObject(), part);
    if (o && !o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
  }
  SetText(Find<widgets::UILabel>("BuffExplain"), _HaveExplainColor ? tag + explain : explain);
  SetText(Find<widgets::UILabel>("BuffValue"), _HaveValueColor ? tag + value : value);
}

void CommonList::SetInfoForEffect(uint16_t effectTypeId) {
  SetText(Find<widgets::UILabel>("BuffExplain"), texts().effectExplain(effectTypeId));
  // An effect given by type alone has no value, so the value label is hidden to keep an old number
  // from showing. No colour tag is added in this form.
  if (auto* v = Find<widgets::UILabel>("BuffValue")) v->GetObject().SetActive(false);
}

void CommonList::SetActiveBuffTimeLabel(bool value) {
  Show(widgets::FindByPath(GetObject(), "BuffActiveTime"), value);
  Show(widgets::FindByPath(GetObject(), "BuffActiveTimeLabel"), value);
}

void CommonList::InactvieObject(bool value) {
  // The value is the active state itself: false hides the listed objects and true shows them. Null
  // entries are skipped.
  for (engine::Object* o : InactiveObjList) Show(o, value);
}

void CommonList::OnClickList() {
  if (CB_Item) CB_Item(invenItem);
}

void CommonList::OnRewardPopup() {
  // Without an item or with an empty stack there is no box to look into.
  if (invenItem.ItemType == 0 || invenItem.ItemCount <= 0) return;
  auto rows = texts().rewardBoxRows(invenItem.ItemType);
  // The function behind rewardBoxRows can be replaced and may return fewer entries. Resizing to
  // three fills the gaps with empty optionals, so the three indices below are valid.
  rows.resize(3);
  auto choice = ChooseRewardList(rows[0], rows[1], rows[2]);
  if (choice) texts().openRewardList(*choice, invenItem.ItemType);
}

// ---------------------------------------------------------------------------------------------

void EffectListGroup::SetInfo(const std::vector<packet_client2continent::Effect>& effects) {
  // Both the explanation and the value are coloured unless the caller says otherwise.
  SetInfo(effects, true, true);
}

void EffectListGroup::SetInfo(const std::vector<packet_client2continent::Effect>& effects,
                              bool explainColor, bool valueColor) {
  // The effects are copied into the group, so SetList does not depend on the caller's vector
  // living on.
  effectList = effects;
  haveExplainColor = explainColor;
  haveValueColor = valueColor;
  SetList();
}

ObjectPool* EffectListGroup::Pool() {
  // A pool supplied by the layout is used as it is; the rest of the method builds a plain one for
  // a group that has none.
  if (auto* pool = GetObject().GetComponentInChildren<ObjectPool>(true)) return pool;
  engine::Object* row = GetObject().CreateChild("EffectRow");
  // The template row stays inactive so that it does not show up as an entry of its own.
  row->SetActive(false);
  row->CreateChild("BuffExplain")->AddComponent<widgets::UILabel>();
  engine::Object* value = row->CreateChild("BuffValue");
  value->AddComponent<widgets::UILabel>();
  // Puts the value 240 units to the right of the explanation; the grid below stacks the rows 36
  // units apart.
  value->SetLocalPosition({240, 0, 0});
  auto* grid = GetObject().AddComponent<widgets::UIGrid>();
  grid->arrangement = widgets::Arrangement::Vertical;
  grid->cellHeight = 36;
  auto* pool = GetObject().AddComponent<ObjectPool>();
  pool->Objects = {row->Weak()};
  return pool;
}

void EffectListGroup::SetList() {
  ObjectPool* pool = Pool();
  // Rows go back before the test for an empty list, so setting no effects also clears the rows of
  // the previous call.
  pool->ReturnAll(false);
  Show(empty, effectList.empty());
  if (effectList.empty()) return;
  int n = 0;
  for (const auto& e : effectList) {
    engine::Object* row = pool->GetObject(0, true);
    if (!row) return;
    // Rows are taken back in the same order, so a row keeps its place and its name.
    row->SetName(std::to_string(++n));
    // A row taken back from the pool already has its CommonList, so one is added only on first
    // use. SetInfoForEffect then creates any label the row lacks.
    auto* list = row->GetComponent<CommonList>();
    if (!list) list = row->AddComponent<CommonList>();
    list->SetInfoForEffect(e, haveExplainColor, haveValueColor);
  }
  // Laid out once after the last row is filled, not once per row.
  pool->Reposition();
}

}  // namespace ui
