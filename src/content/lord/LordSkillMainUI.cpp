/*
 * Builds and redraws the lord skill screen from the skill table and the player's skill data.
 * ListDataUpdate is the full path: MakeLists makes one node list per category,
 * DrawSkillTreeByGameData copies the chosen one into CurrentTreeList() and draws it, and SetLabels
 * writes the point counts. A tab tap only switches the category and redraws from the lists already
 * made. Upgrades, resets and item use arrive through LordSkillMainObserver, which runs the full
 * path again. Cells and the detail popup address nodes by index, so an index holds only until the
 * shared list is next replaced.
 */
#include "content/lord/LordSkillMainUI.h"

#include <cmath>
#include <cstdlib>

#include "content/artifacts/ArtifactKit.h"
#include "content/lord/LordScreens.h"
#include "content/lord/LordSkillDetailUI.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "protocol/DataLoadCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/item/HubItemPopups.h"
#include "tables/enums/ItemEnums.h"
#include "tables/groups/LordSkillTable.h"
#include "ui/UIText.h"

namespace content::lord {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using C = nDataTables::LordSkillCategoryType;
using nDataTables::LordSkillType;

std::vector<Node_LordSkill>& CurrentTreeList() {
  static std::vector<Node_LordSkill> list;
  return list;
}

namespace {

const pc::RspGetLordSkillInfoList_data* SkillInfo() {
  const auto& s = core::GameData::LordSkillInfo;
  return s && s->SkillInfo ? s->SkillInfo.get() : nullptr;
}

// Makes sure slots 0, 1 and 2 (combat, grow, resource) can be indexed: a missing list becomes
// three zeros and a short one is padded, so {5, 3} turns into {5, 3, 0}. A longer list is never
// cut. The result refers to the game data itself, not to a copy.
std::vector<int32_t>& PerCategory() {
  auto& s = core::GameData::LordSkillInfo;
  if (!s->SkillPointPerCategory)
    s->SkillPointPerCategory = std::make_shared<std::vector<int32_t>>(3, 0);
  s->SkillPointPerCategory->resize(std::max<std::size_t>(s->SkillPointPerCategory->size(), 3), 0);
  return *s->SkillPointPerCategory;
}

}  // namespace

// ---- the connector and the cell ---------------------------------------------------------------

void LordSkillTechTreeLine::SetActive(bool active) {
  sprite->SetDepth(active ? 1 : 0);
  sprite->SetSpriteName(active ? activeSpriteName : inactiveSpriteName);
}

void LordSkillFloorItem::Awake() {
  View::Awake();
  auto* b = GetObject().GetComponent<widgets::UIButton>();
  artifacts::OnClick(b ? b : GetObject().AddComponent<widgets::UIButton>(), this,
                     &LordSkillFloorItem::OnClickSkillIcon);
}

void LordSkillFloorItem::SetData(int nodeIdx) {
  curNodeIdx = nodeIdx;
  const auto& list = CurrentTreeList();
  if (nodeIdx < 0 || nodeIdx >= static_cast<int>(list.size())) return;
  const Node_LordSkill& node = list[nodeIdx];
  const int max = node.AttrData->SkillMaxLev;
  SkillIcon->SetSpriteName(node.AttrData->LordSkillIMG);
  SkillNameLabel->SetText(
      ui::LocalText("String_Name_LordSkill", node.AttrData->LordSkillNameString));
  // The cast makes this a float division: level 3 of 10 fills 0.3 of the bar. A maximum of 0 gives
  // an empty bar instead of a division by zero.
  SkillProgress->SetValue(max > 0 ? static_cast<float>(node.CurrentSkillLevel) / max : 0.f);
  SkillProgressLabel->SetText(std::to_string(node.CurrentSkillLevel) + "/" + std::to_string(max));
  artifacts::Show(LockPart.Get(), node.CurrentSkillLevel < 1);
  // Filling a cell hides its open effect, so StartOpenEffect has to come after SetData.
  artifacts::Show(openEffect.Get(), false);
}

void LordSkillFloorItem::StartOpenEffect() {
  widgets::UISprite* eff = openEffect.Get();
  if (!eff) return;
  if (eff->SpriteName().empty()) eff->SetSpriteName("effect_lordskill_open");
  artifacts::Show(&eff->GetObject(), true);
}

void LordSkillFloorItem::OnClickSkillIcon() {
  if (auto* d = artifacts::Open<LordSkillDetailUI>(ui::PopupType::LordSkillDetail))
    d->SetData(curNodeIdx);
}

// ---- the screen --------------------------------------------------------------------------------

void LordSkillMainUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<LordSkillMainObserver>())
    GetObject().AddComponent<LordSkillMainObserver>();
  auto weak = WeakAs<LordSkillMainUI>();
  // A tap that turns a tab on runs its handler, which sets all three toggles while
  // settingCategoryToggles_ makes the validators answer true. The tap itself is answered false, so
  // it changes no toggle on its own. The weak handle lets a validator simply refuse once the
  // screen is gone.
  auto bind = [weak](widgets::UIToggle* t, void (LordSkillMainUI::*fn)()) {
    t->validator = [weak, fn](bool on) {
      auto* s = weak.Get();
      if (s && s->settingCategoryToggles_) return true;
      if (s && on) (s->*fn)();
      return false;  // the screen sets the toggles itself
    };
  };
  bind(CombatToggleBtn.Get(), &LordSkillMainUI::OnClickCombatBtn);
  bind(GrowToggleBtn.Get(), &LordSkillMainUI::OnClickGrowBtn);
  bind(ResourceToggleBtn.Get(), &LordSkillMainUI::OnClickResourceBtn);
  // The visible area: the scroll view's clip, or the whole screen where it does not clip.
  if (widgets::UIPanel* panel = MainScrollView->Panel(); panel && panel->HasClipping()) {
    scrollRect->SetDimensions(static_cast<int>(panel->baseClipRegion.width),
                              static_cast<int>(panel->baseClipRegion.height));
  } else {
    const engine::Vec2 screen = widgets::ScreenSizeInUnits(GetObject());
    scrollRect->SetDimensions(static_cast<int>(screen.x), static_cast<int>(screen.y));
  }
  artifacts::OnClickAt(this, "ResetButton", &LordSkillMainUI::OnClickSkillPointReset);
  artifacts::OnClickAt(this, "BackButton", &LordSkillMainUI::OnClickBackButton);
  artifacts::OnClickAt(this, "CloseButton", &LordSkillMainUI::OnCloseAllPopup);
}

void LordSkillMainUI::Start() {
  PopupController::Start();
  // The screen opens on resources whatever the template has on.
  curCatogory = C::LSCT_Combat;
  // curCatogory starts out as resources, and SwitchCategoryToggle returns at once for the category
  // already set. Without the other value assigned just before, the toggles would stay as the
  // template left them.
  SwitchCategoryToggle(C::LSCT_Resource);
  ListDataUpdate();
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UILordSkill);
}

void LordSkillMainUI::MakeLists() {
  auto table = datatables::LordSkillTable();
  const auto* info = SkillInfo();
  const std::vector<pc::LordSkillInfo> none;
  const auto& learnt = info && info->LordSkillInfoList ? *info->LordSkillInfoList : none;
  std::span<const nDataTables::cLordSkillAttribute> rows;
  if (table) rows = table->LordSkillAttribute;
  auto& used = PerCategory();
  skillTreeList_Combat = GU::MakeSkillListTree(C::LSCT_Combat, rows, learnt, used[0]);
  skillTreeList_Grow = GU::MakeSkillListTree(C::LSCT_Grow, rows, learnt, used[1]);
  skillTreeList_Resource = GU::MakeSkillListTree(C::LSCT_Resource, rows, learnt, used[2]);
}

void LordSkillMainUI::ListDataUpdate() {
  MakeLists();
  DrawSkillTreeByGameData();
  SetLabels();
}

void LordSkillMainUI::DrawSkillTreeByGameData() {
  artifacts::DestroyChildren(MainGridObj->GetObject());
  artifacts::DestroyChildren(*ConnectorBoard);
  // The list is copied, so the positions DrawSkillIcon writes go into the shared copy and the
  // member lists stay as MakeLists left them. cells_ still refers to the removed cells until
  // DrawSkillIcon resets it.
  if (curCatogory == C::LSCT_Grow) CurrentTreeList() = skillTreeList_Grow;
  if (curCatogory == C::LSCT_Resource) CurrentTreeList() = skillTreeList_Resource;
  if (curCatogory == C::LSCT_Combat) CurrentTreeList() = skillTreeList_Combat;
  DrawSkillIcon();
}

void LordSkillMainUI::DrawSkillIcon() {
  auto& list = CurrentTreeList();
  cells_.assign(list.size(), nullptr);
  std::vector<widgets::UIGrid*> floorOf(list.size(), nullptr);
  widgets::UIGrid* target = nullptr;
  std::size_t b = 0;
  // Takes the list as runs of equal Floor, counting up from 0, so nodes must be sorted by floor
  // without a gap: a missing floor ends the loop and later nodes get no cell. Floors 0, 1, 1, 2
  // give runs of 1, 2 and 1, with cell widths of 500, 250 and 500.
  for (int f = 0; b < list.size(); ++f) {
    std::size_t count = 0;
    while (b + count < list.size() && list[b + count].Floor == f) ++count;
    if (count == 0) break;
    engine::Object* fo = MainGridObj->GetObject().CreateChild("Floor" + std::to_string(f));
    auto* floorGrid = fo->AddComponent<widgets::UIGrid>();
    floorGrid->cellWidth = FloorWidth / static_cast<float>(count);
    for (std::size_t i = 0; i < count; ++i) {
      const Node_LordSkill& node = list[b + i];
      engine::Object* co =
          fo->CreateChild(std::to_string(static_cast<int>(node.AttrData->LordSkillType)));
      auto* cell = co->AddComponent<LordSkillFloorItem>();
      cell->BindParts();
      cell->SetData(static_cast<int>(b + i));
      cells_[b + i] = cell;
      floorOf[b + i] = floorGrid;
      // The last assignment wins, so target ends as the highest floor with a learnt skill.
      if (node.CurrentSkillLevel > 0) target = floorGrid;
    }
    floorGrid->Reposition();
    b += count;
  }
  MainGridObj->Reposition();
  const engine::Vec3 main = MainGridObj->GetObject().LocalPosition();
  // Cell positions are final only after both Reposition calls. Adding the local positions of cell,
  // floor and grid gives a point in the space of the grid's parent, which is also the connector
  // board's parent: x values of 125, 1000 and 40 give 1165.
  for (std::size_t k = 0; k < list.size() && cells_[k]; ++k) {
    const engine::Vec3 c = cells_[k]->GetObject().LocalPosition();
    const engine::Vec3 fl = floorOf[k]->GetObject().LocalPosition();
    list[k].ObjectPosition = {c.x + fl.x + main.x, c.y + fl.y + main.y + 21, c.z + fl.z + main.z};
  }
  int n = 0;
  // A second pass, because a connector needs the positions of both ends and DOWN may name nodes
  // later in the list. The count runs on across the whole tree, so connectors are named 1, 2, 3
  // and so on.
  for (std::size_t k = 0; k < list.size(); ++k) {
    const auto& node = list[k];
    const engine::Vec3 from{node.ObjectPosition[0], node.ObjectPosition[1], node.ObjectPosition[2]};
    for (int d : node.DOWN) {
      const auto& p = list[d].ObjectPosition;
      DrawSkillConnector(from, {p[0], p[1], p[2]},
                         node.CurrentSkillLevel >= node.AttrData->SkillMaxLev, ++n);
    }
    SetOpenEffect(static_cast<int>(k));
  }
  if (target) {
    // The scroll to the learnt floor happens once after a category switch; later redraws keep the
    // player's place. A floor at x 1000 moves the content by -1000 from the start, and
    // RestrictWithinBounds pulls it back if that runs past the end.
    if (bMoveToTarget) {
      bMoveToTarget = false;
      MainScrollView->ResetPosition();
      MainScrollView->MoveRelative({-target->GetObject().LocalPosition().x, 0, 0});
      MainScrollView->RestrictWithinBounds(true);
    }
  } else {
    MainScrollView->ResetPosition();
  }
}

// A level connector is only placed; a bent one also gets the height between its ends. From y 71 to
// y -79 that is 150 plus addedBreakSameLineHeight, pointing down because the target is lower.
void LordSkillMainUI::DrawSkillConnector(engine::Vec3 from, engine::Vec3 to, bool on, int n) {
  engine::Object* o = ConnectorBoard->CreateChild(std::to_string(n));
  auto* line = o->AddComponent<LordSkillTechTreeLine>();
  line->BindParts();
  if (from.y == to.y) {
    o->SetLocalPosition({from.x + addedStraigntLinePos.x, from.y + addedStraigntLinePos.y,
                         from.z + addedStraigntLinePos.z});
  } else {
    o->SetLocalPosition(
        {from.x + addedBreakLinePos.x, from.y + addedBreakLinePos.y, from.z + addedBreakLinePos.z});
    line->SetHeight(std::abs(static_cast<int>(to.y - from.y)) + addedBreakSameLineHeight);
    if (!(to.y - from.y > 0)) line->SetDirection(town::TechTreeLine::DirectionType::Down);
  }
  line->SetActive(on);
}

void LordSkillMainUI::SetOpenEffect(int nodeIdx) {
  const auto& list = CurrentTreeList();
  const Node_LordSkill& node = list[nodeIdx];
  // An effect needs a skill just upgraded and a node still at level 0. The node must also name
  // that skill among its four prerequisites, with at least one of the four passing CheckMaster.
  if (curOpenLordSkillType == LordSkillType::LST_None || node.CurrentSkillLevel != 0) return;
  const LordSkillType reqs[] = {node.AttrData->SkillReq1, node.AttrData->SkillReq2,
                                node.AttrData->SkillReq3, node.AttrData->SkillReq4};
  bool names = false, mastered = false;
  for (LordSkillType r : reqs) {
    names = names || r == curOpenLordSkillType;
    mastered = mastered || GU::CheckMaster(list, r);
  }
  if (!names || !mastered || !cells_[nodeIdx]) return;
  cells_[nodeIdx]->StartOpenEffect();
  MoveEffectPos(*cells_[nodeIdx]);
}

void LordSkillMainUI::MoveEffectPos(const LordSkillFloorItem& cell) {
  const engine::Object& area = scrollRect->GetObject();
  const widgets::Bounds r = widgets::CalculateRelativeWidgetBounds(area, area);
  const widgets::Bounds c = widgets::CalculateRelativeWidgetBounds(area, cell.GetObject());
  // Puts the cell's right edge half a cell inside the area's right edge. With the area ending at
  // 400 and a 200 wide cell ending at 650, the shift is -(250 + 100) = -350 and the cell ends at
  // 300.
  MainScrollView->MoveRelative({-((c.Max().x - r.Max().x) + c.size.x * 0.5f), 0, 0});
}

std::string LordSkillMainUI::DumpText() const {
  auto* self = const_cast<LordSkillMainUI*>(this);
  widgets::UIScrollView* scroll = self->MainScrollView.Get();
  return scroll ? "scroll=" + widgets::DumpFixed2(scroll->GetObject().LocalPosition().x) : "";
}

// Changes only the state and the toggles; the caller has to redraw. Choosing the current category
// again does not ask for a new scroll to the target.
void LordSkillMainUI::SwitchCategoryToggle(C category) {
  if (category == curCatogory) return;
  curCatogory = category;
  bMoveToTarget = true;
  settingCategoryToggles_ = true;
  CombatToggleBtn->Set(category == C::LSCT_Combat, false);
  GrowToggleBtn->Set(category == C::LSCT_Grow, false);
  ResourceToggleBtn->Set(category == C::LSCT_Resource, false);
  settingCategoryToggles_ = false;
}

void LordSkillMainUI::SetLabels() {
  const auto* info = SkillInfo();
  const int freePoints = info ? info->TotalSkillPoint - info->SpendSkillPoint : 0;
  SkillPointLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10057, freePoints));
  const auto& used = PerCategory();
  CombatBtnLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10054, used[0]));
  GrowBtnLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10055, used[1]));
  ResourceBtnLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10056, used[2]));
}

void LordSkillMainUI::OnClickCombatBtn() {
  SwitchCategoryToggle(C::LSCT_Combat);
  DrawSkillTreeByGameData();
}
void LordSkillMainUI::OnClickGrowBtn() {
  SwitchCategoryToggle(C::LSCT_Grow);
  DrawSkillTreeByGameData();
}
void LordSkillMainUI::OnClickResourceBtn() {
  SwitchCategoryToggle(C::LSCT_Resource);
  DrawSkillTreeByGameData();
}

void LordSkillMainUI::OnClickSkillPointReset() {
  const auto* info = SkillInfo();
  // With nothing spent there is nothing to give back. Otherwise this only opens the item popup,
  // and the tree changes when the observer hears of the item's use or the reset.
  if (!info || info->SpendSkillPoint < 1) {
    artifacts::Notice(ui::LocalText(kLordInfoSheet, 10106));
    return;
  }
  if (auto* hub = routine::Hub<routine::HubItemPopups>())
    hub->OpenPopupItemUseBuy(static_cast<uint16_t>(nDataTables::ItemType::IT_ResetLordSkill));
}

void LordSkillMainUI::OnNotiLordSkillUpgrade(LordSkillType skillType) {
  // Clearing bMoveToTarget keeps the redraw from scrolling away from an opened cell. The skill
  // type is set only for the length of the update, so a later refresh does not play the effect
  // again.
  bMoveToTarget = false;
  curOpenLordSkillType = skillType;
  ListDataUpdate();
  curOpenLordSkillType = LordSkillType::LST_None;
}

void LordSkillMainUI::OnClickBackButton() { artifacts::Close(ui::PopupType::LordSkillMain); }
void LordSkillMainUI::OnCloseAllPopup() { artifacts::CloseAll(); }

void LordSkillMainObserver::Refresh() {
  if (auto* s = GetObject().GetComponent<LordSkillMainUI>()) s->ListDataUpdate();
}

void LordSkillMainObserver::OnNotiLordSkillUpgrade(int32_t, LordSkillType type) {
  if (auto* s = GetObject().GetComponent<LordSkillMainUI>()) s->OnNotiLordSkillUpgrade(type);
}

}  // namespace content::lord
