/*
 * Turns a list of symbol options into a picture made of shared sprites and one effect host. The
 * slots are bound once, then SetInfo or SetInfo_Mine resets the tints, fits the icon to its parent
 * on the first call, stores the list and has SetIcon draw it. SetIcon looks each entry up in the
 * symbol sheets, and the category found there decides whether the entry becomes a sprite name, a
 * colour or an effect. The ratio and base depth kept from the one-time fitting are used again
 * whenever an effect is created.
 */
#include "alliance/AllianceSymbolIcon.h"

#include <cmath>
#include <string_view>

#include "alliance/AllianceSymbol3DIcon.h"
#include "alliance/AllianceSymbolRows.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/text/ColorAndFlags.h"
#include "tables/groups/SymbolManagerTable.h"
#include "ui/RenderOrder.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AllianceSymbolContentsType;
using nDataTables::AllianceSymbolOptionType;
using nDataTables::AllianceSymbolValueType;

namespace {

// Shape and colour of one piece draw on the same sprite; the effect has a host and no sprite.
struct SlotPlace {
  const char* sprite;
  AllianceSymbolOptionType type;
  const char* effect;
};
// Paths go through find-or-create, so the second entry of a pair gets the object that the first
// one found or made.
constexpr SlotPlace kSlots[] = {
    {"Symbol/Fabric", AllianceSymbolOptionType::ASOT_Fabric, nullptr},
    {"Symbol/Fabric", AllianceSymbolOptionType::ASOT_FabricColor, nullptr},
    {"Symbol/Part", AllianceSymbolOptionType::ASOT_FabricPart, nullptr},
    {"Symbol/Part", AllianceSymbolOptionType::ASOT_FabricPartColor, nullptr},
    {"Symbol/Edge", AllianceSymbolOptionType::ASOT_Fabric_Edge, nullptr},
    {"Symbol/Edge", AllianceSymbolOptionType::ASOT_Fabric_EdgeColor, nullptr},
    {"Symbol/Pattern", AllianceSymbolOptionType::ASOT_Fabric_Pattern, nullptr},
    {"Symbol/Pattern", AllianceSymbolOptionType::ASOT_Fabric_PatternColor, nullptr},
    {nullptr, AllianceSymbolOptionType::ASOT_Fabric_Effect, "Symbol/Effect"},
};

// Whole numbers nearest, halves to the even neighbour.
int Scaled(int width, float ratio) {
  // A width of 5 at ratio 0.5 is 2.5 and gives 2, while 7 at 0.5 is 3.5 and gives 4.
  return static_cast<int>(std::nearbyint(static_cast<float>(width) * ratio));
}

}  // namespace

const nDataTables::cSymbolManager_Attribute* SymbolAttributeOf(uint16_t value) {
  const auto table = datatables::SymbolManagerTable();
  if (!table) return nullptr;
  // The result points at the table's own row, not at a copy, so it must not be kept beyond the
  // life of the loaded table.
  for (const auto& row : table->SymbolManager_Attribute)
    if (static_cast<uint16_t>(row.AllianceSymbolValueType) == value) return &row;
  return nullptr;
}

const nDataTables::cSymbolManager_CategoryDisplay* SymbolCategoryOf(uint16_t part) {
  const auto table = datatables::SymbolManagerTable();
  if (!table) return nullptr;
  for (const auto& row : table->SymbolManager_CategoryDisplay)
    if (static_cast<uint16_t>(row.AllianceSymbolOptionType) == part) return &row;
  return nullptr;
}

void AllianceSymbolIcon::Awake() {
  GameNotification::Awake();
  BindSlots();
}

void AllianceSymbolIcon::BindSlots() {
  // Awake, Create and SetInit all come through here, in whichever order the icon is built. The
  // filled list is the guard that keeps a later call from adding each slot twice.
  if (!SymbolInfoList.empty()) return;
  engine::Object& root = GetObject();
  if (auto* w = root.GetComponent<widgets::UIWidget>()) thisWidget = w->WeakAs<widgets::UIWidget>();
  for (const SlotPlace& place : kSlots) {
    SymbolInfo info;
    info.optionType = place.type;
    if (place.sprite) {
      engine::Object* o = widgets::FindOrCreatePath(root, place.sprite);
      auto* sprite = o->GetComponent<widgets::UISprite>();
      if (!sprite) sprite = o->AddComponent<widgets::UISprite>();
      info.sprite = sprite->WeakAs<widgets::UISprite>();
    }
    if (place.effect) info.effectPos = widgets::FindOrCreatePath(root, place.effect)->Weak();
    SymbolInfoList.push_back(std::move(info));
  }
}

void AllianceSymbolIcon::SetInfo(const std::vector<pc::AllianceSymbolOptionData>& options) {
  // Clear also drops `mine`, so an icon that followed the player's alliance stops redrawing on
  // alliance changes once it is given an explicit list.
  Clear();
  SetInit();
  optionList = options;
  SetIcon();
}

void AllianceSymbolIcon::SetInfo_Mine() {
  Clear();
  SetInit();
  // Outside an alliance the icon keeps what it drew.
  if (rules::GameUtils::CheckJoinAlliance()) {
    // Inside an alliance but with no record or no symbol in it, the list becomes empty and SetIcon
    // hides every slot.
    const auto* record = rules::MyAllianceRecord();
    optionList =
        record && record->Symbol ? *record->Symbol : std::vector<pc::AllianceSymbolOptionData>{};
  }
  // Has to come after Clear, which resets it.
  mine = true;
  SetIcon();
}

void AllianceSymbolIcon::SetInit() {
  // The fitting must not run twice. With a parent 200 wide and an icon 100 wide the first run
  // stores ratio 2; a second would compare 200 with 200, store 1, and later effects would be drawn
  // at half their size.
  if (init) return;
  init = true;
  BindSlots();
  engine::Object& root = GetObject();
  parentWidget = {};
  if (engine::Object* parent = root.Parent())
    if (auto* w = parent->GetComponent<widgets::UIWidget>())
      parentWidget = w->WeakAs<widgets::UIWidget>();
  widgetList.clear();
  // Only the first child's subtree is collected. Its order in the list becomes the drawing order
  // in SetDepth.
  if (!root.Children().empty()) {
    widgets::UIWidget* own = thisWidget.Get();
    for (auto* w : root.Children().front()->GetComponentsInChildren<widgets::UIWidget>(true))
      if (w != own) widgetList.push_back(w->WeakAs<widgets::UIWidget>());
  }
  SetSize();
  SetDepth();
}

void AllianceSymbolIcon::SetSize() {
  widgets::UIWidget* parent = parentWidget.Get();
  widgets::UIWidget* own = thisWidget.Get();
  // Without a parent widget, or with a zero width that cannot be divided by, the sizes stay as
  // they are and ratio keeps its value of 1.
  if (!parent || !own || own->Width() == 0) return;
  // A parent 120 wide over an icon 80 wide gives 1.5, so the icon becomes 120 and an inner widget
  // of 50 becomes 75. The ratio is taken before the icon's own width changes.
  ratio = static_cast<float>(parent->Width()) / static_cast<float>(own->Width());
  own->SetWidth(Scaled(own->Width(), ratio));
  for (auto& handle : widgetList)
    if (auto* w = handle.Get()) w->SetWidth(Scaled(w->Width(), ratio));
}

void AllianceSymbolIcon::SetDepth() {
  // A parent at depth 4 gives base 5, and the collected widgets get 6, 7, 8 and so on. With no
  // parent widget the base stays at its default of 10. The counter also advances past widgets that
  // are gone, so the others keep their places.
  if (auto* parent = parentWidget.Get()) baseDepth = parent->Depth() + 1;
  int i = 0;
  for (auto& handle : widgetList) {
    if (auto* w = handle.Get()) w->SetDepth(baseDepth + 1 + i);
    ++i;
  }
}

void AllianceSymbolIcon::Clear() {
  mine = false;
  // SetIcon tints a sprite only when the list holds a colour for it, so without this reset a part
  // with no colour would keep the tint of the symbol drawn before.
  for (auto& slot : SymbolInfoList)
    if (auto* s = slot.sprite.Get()) s->color = widgets::Color::White();
}

void AllianceSymbolIcon::SetIcon() {
  // Everything is hidden in a pass of its own, before any drawing. Shape and colour slots share a
  // sprite, so hiding slot by slot while drawing could switch off a piece that had just been
  // shown. Parts absent from the new list simply stay hidden.
  for (auto& slot : SymbolInfoList) {
    if (auto* s = slot.sprite.Get()) s->GetObject().SetActive(false);
    if (auto* host = slot.effectPos.Get()) host->SetActive(false);
  }
  for (const auto& entry : optionList) {
    const auto* row = SymbolAttributeOf(entry.ValueType);
    SymbolInfo* slot = nullptr;
    for (auto& s : SymbolInfoList)
      if (static_cast<uint16_t>(s.optionType) == entry.OptionType) {
        slot = &s;
        break;
      }
    if (!slot || !row) continue;  // a part this icon does not draw, or a value without a row
    auto* sprite = slot->sprite.Get();
    if (sprite) sprite->GetObject().SetActive(true);
    // The category comes from the part named in the value's own row, not from the part in the
    // entry. With no category row the default case is taken: the sprite is shown but neither its
    // image nor its colour is set.
    const auto* category = SymbolCategoryOf(static_cast<uint16_t>(row->AllianceSymbolOptionType));
    switch (category ? category->AllianceSymbolContentsType
                     : AllianceSymbolContentsType::ASCT_None) {
      case AllianceSymbolContentsType::ASCT_Shape:
        if (sprite) sprite->SetSpriteFromAtlases(row->ImageFileName);
        break;
      case AllianceSymbolContentsType::ASCT_Color:
        if (sprite) {
          const rules::Color32 c = rules::GameUtils::ConvertHexCodeToColor32(row->ColorCode);
          sprite->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
        }
        break;
      case AllianceSymbolContentsType::ASCT_Effect: {
        widgets::UIWidget* own = thisWidget.Get();
        const int width = own ? own->Width() : 0;
        // The width is the one left by SetSize, so the same symbol can have its effect on a large
        // icon and lack it on a small one. An icon without a widget counts as width 0. SetIcon
        // does not put a destroyed panel back.
        if (width < rules::GameUtils::GetConstIntValue(
                        nDataTables::ConstValueType::CVT_EffectConditionSymbolSize)) {
          // Too small for the effect: the widgets draw in the enclosing panel instead.
          if (auto* panel = GetObject().GetComponent<widgets::UIPanel>())
            GetEngine().Destroy(panel);
          break;
        }
        engine::Object* host = slot->effectPos.Get();
        if (!host) break;
        // An icon enlarged 1.5 times with effectSize 1 scales its effect by 1.5 on all axes, in
        // step with the widgets.
        const float s = ratio * effectSize;
        host->SetLocalScale({s, s, s});
        CreateEffect(*host, row->AllianceSymbolValueType, baseDepth);
        break;
      }
      default:
        break;
    }
  }
}

void AllianceSymbolIcon::OnModifiedAllianceInfo() {
  if (mine) SetInfo_Mine();
}

AllianceSymbolIcon* AllianceSymbolIcon::Create(engine::Object& parent) {
  engine::Engine& engine = parent.GetEngine();
  engine.DestroyChildren(&parent);
  engine::Object* o = widgets::AddChild(parent, kTemplate);
  if (!o) {
    o = engine.CreateObject("AllianceSymbolIcon", &parent);
    o->SetLayer(parent.Layer());
    o->AddComponent<widgets::UIWidget>();
    o->AddComponent<widgets::UIPanel>();
  }
  // The icon's own panel draws just above the screen it is placed on.
  if (auto* panel = o->GetComponent<widgets::UIPanel>())
    if (auto* below = parent.GetComponentInParent<widgets::UIPanel>(true))
      panel->depth = below->depth + 1;
  // The template may already carry the component; a second one would bind and draw the same slots
  // again.
  auto* icon = o->GetComponent<AllianceSymbolIcon>();
  if (!icon) icon = o->AddComponent<AllianceSymbolIcon>();
  // Makes sure the slots exist when the caller gets the icon, whether or not Awake has run by
  // then.
  icon->BindSlots();
  return icon;
}

void AllianceSymbolIcon::CreateEffect(engine::Object& host, AllianceSymbolValueType value,
                                      int32_t depth) {
  const auto* row = SymbolAttributeOf(static_cast<uint16_t>(value));
  engine::Engine& engine = host.GetEngine();
  // The old effect goes before the row is checked, so an unknown value leaves the host active and
  // empty instead of showing the previous effect.
  engine.DestroyChildren(&host);
  host.SetActive(true);
  if (!row) {
    core::Debug::Log("AllianceSymbolEffect: no attribute row for the value");
    return;
  }
  engine::Object* effect = widgets::AddChild(host, "Effect/Symbol/" + row->ImageFileName);
  // With no template for the effect, an empty object named after the image takes its place under
  // the host.
  if (!effect) {
    effect = engine.CreateObject(row->ImageFileName, &host);
    effect->SetLayer(host.Layer());
  }
  // A negative depth leaves the particle widgets at the depths they already have.
  if (depth < 0) return;
  for (auto* keeper : host.GetComponentsInChildren<ui::UIParticleManager>(true))
    if (keeper->m_Target) keeper->m_Target->SetDepth(depth);
}

void RegisterAllianceTemplateKinds() {
  widgets::ViewTemplates::RegisterComponentType<AllianceSymbolIcon>("AllianceSymbolIcon");
  widgets::ViewTemplates::RegisterComponentType<AllianceSymbol3DIcon>("AllianceSymbol3DIcon");
}

}  // namespace alliance
