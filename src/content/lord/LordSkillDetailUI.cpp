/*
 * Shows one node of the current skill tree as locked, upgradable or mastered, and sends the
 * upgrade requests. SetData stores the node, writes the shared labels, hides all three parts and
 * then shows the one that fits. The buttons go through Upgrade to the hub and change nothing on
 * screen themselves; OnNotiLordSkillUpgrade later redraws the node or closes the popup. The click
 * handlers test curNode.AttrData first, because they depend on SetData having stored a node.
 */
#include "content/lord/LordSkillDetailUI.h"

#include "content/artifacts/ArtifactKit.h"
#include "content/lord/LordScreens.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "protocol/DataLoadCommands.h"
#include "routine/HubAccess.h"
#include "routine/lord/HubLord.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "tables/groups/EffectTable.h"
#include "ui/UIText.h"

namespace content::lord {

namespace GU = rules::GameUtils;

namespace {

// Gives null when the table is not there or has no row for that skill and level, so callers have
// to supply a value of their own, here 0.
const nDataTables::cLordSkill_EffectInfo* EffectRow(nDataTables::LordSkillType type, int level) {
  auto table = datatables::LordSkillTable();
  if (!table) return nullptr;
  for (const auto& r : table->LordSkill_EffectInfo)
    if (r.LordSkillType == type && r.SkillLev == level) return &r;
  return nullptr;
}

// A missing row or attribute yields the default display type, so the callers can still format a
// value.
nDataTables::EffectDisplayType KindOf(const nDataTables::cLordSkill_EffectInfo* row) {
  const auto* attr = row ? GU::GetEffect_Attribute(row->EffectTypeID) : nullptr;
  return attr ? attr->EffectDisplayType : nDataTables::EffectDisplayType{};
}

// With 12 points in total and 9 spent, 3 are free. Before the skill info has arrived the answer is
// 0, which makes Upgrade show its notice and send nothing.
int FreePoints() {
  const auto& s = core::GameData::LordSkillInfo;
  if (!s || !s->SkillInfo) return 0;
  return s->SkillInfo->TotalSkillPoint - s->SkillInfo->SpendSkillPoint;
}

}  // namespace

void LordSkillLockItem::SetData(int nodeIdx) {
  curNodeIdx = nodeIdx;
  const auto& list = CurrentTreeList();
  if (nodeIdx < 0 || nodeIdx >= static_cast<int>(list.size())) return;
  const auto& row = *list[nodeIdx].AttrData;
  SkillIcon->SetSpriteName(row.LordSkillIMG);
  SkillLevelLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10101, row.SkillMaxLev));
  // Writes the maximum on both sides, such as "5/5" for a SkillMaxLev of 5: this is not the level
  // the lord has in that skill.
  GradeLevelLabel->SetText(std::to_string(row.SkillMaxLev) + "/" + std::to_string(row.SkillMaxLev));
}

void LordSkillDetailUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<LordSkillDetailObserver>())
    GetObject().AddComponent<LordSkillDetailObserver>();
  artifacts::OnClickAt(this, "Upgrade/OnePointButton", &LordSkillDetailUI::OnClickOnePointBtn);
  artifacts::OnClickAt(this, "Upgrade/AllPointButton", &LordSkillDetailUI::OnClickAllPointBtn);
  artifacts::OnClickAt(this, "BackButton", &LordSkillDetailUI::OnClickBackButton);
  artifacts::OnClickAt(this, "BGBtn", &LordSkillDetailUI::OnClickBackButton);
}

void LordSkillDetailUI::SetData(int nodeIdx) {
  const auto& list = CurrentTreeList();
  // The index is tested before anything is stored, so a bad one leaves the node already shown in
  // place.
  if (nodeIdx < 0 || nodeIdx >= static_cast<int>(list.size())) return;
  curNodeIdx = nodeIdx;
  // This is a copy of the tree's node, so a level that changes in the tree shows here only after
  // another SetData.
  curNode = list[nodeIdx];
  SetLabel();
  OffAllPart();
  const int level = curNode.CurrentSkillLevel;
  // With a maximum of 5, level 5 is mastered and level 3 upgradable, while level 0 depends on the
  // unlock check. Testing for a level above 0 keeps an unlearned skill out of the master part even
  // if its maximum is 0.
  if (level > 0 && level >= curNode.AttrData->SkillMaxLev)
    OnMasterPart();
  else if (level > 0 || GU::CheckCurrendSkilUnlock(list, nodeIdx))
    OnUpgradePart();
  else
    OnLockPart();
}

void LordSkillDetailUI::SetLabel() {
  const auto& row = *curNode.AttrData;
  TitleLabel->SetText(ui::LocalText("String_Name_LordSkill", row.LordSkillNameString));
  SkillSprite->SetSpriteName(row.LordSkillIMG);
  SkillExplainLabel->SetText(ui::LocalText("String_Explain_LordSkill", row.LordSkillExplainString));
  SkillGradeLabel->SetText(std::to_string(curNode.CurrentSkillLevel) + "/" +
                           std::to_string(row.SkillMaxLev));
}

// SetData can run again on an open popup, so the part shown before has to be hidden first or two
// would be visible.
void LordSkillDetailUI::OffAllPart() {
  artifacts::Show(PartLock.Get(), false);
  artifacts::Show(PartUpgrade.Get(), false);
  artifacts::Show(PartMaster.Get(), false);
}

void LordSkillDetailUI::OnLockPart() {
  artifacts::Show(PartLock.Get(), true);
  LockMsgLabel->SetText(ui::LocalText(kLordInfoSheet, 10102));
  artifacts::DestroyChildren(LockGrid->GetObject());
  int n = 0;
  // UP holds indexes into the same tree list, and each gets a cell that looks its node up there.
  for (int up : curNode.UP) {
    engine::Object* o = LockGrid->GetObject().CreateChild(std::to_string(++n));
    auto* cell = o->AddComponent<LordSkillLockItem>();
    cell->BindParts();
    cell->SetData(up);
  }
  LockGrid->Reposition();
}

void LordSkillDetailUI::OnUpgradePart() {
  artifacts::Show(PartUpgrade.Get(), true);
  UpgradeOnePointLabel->SetText(ui::LocalText(kLordInfoSheet, 10060));
  UpgradeAllPointLabel->SetText(ui::LocalText(kLordInfoSheet, 10061));
  const int level = curNode.CurrentSkillLevel;
  const int max = curNode.AttrData->SkillMaxLev;
  // The divisor falls back to 1 so that a maximum of 0 does not divide by zero. Level 2 of 5 sets
  // the bars to 0.4 and 0.6.
  const float m = max > 0 ? static_cast<float>(max) : 1.f;
  UpgradeCurrentProgress->SetValue(static_cast<float>(level) / m);
  UpgradeNextProgress->SetValue(static_cast<float>(level + 1) / m);
  const auto type = curNode.AttrData->LordSkillType;
  const auto* next = EffectRow(type, level + 1);
  // The display type comes from the next level's row and serves both values, so level 0, which
  // shows 0, is written in the same form as the value after it.
  const auto kind = KindOf(next);
  const auto* now = EffectRow(type, level);
  UpgradeCurrentLevLabel->SetText(
      GU::GetEffectValueString(kind, level == 0 || !now ? 0.f : now->EffectValue));
  UpgradeNextLevLabel->SetText(GU::GetEffectValueString(kind, next ? next->EffectValue : 0.f));
  UpgradeProgressLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10086, level, max));
}

void LordSkillDetailUI::OnMasterPart() {
  artifacts::Show(PartMaster.Get(), true);
  const int max = curNode.AttrData->SkillMaxLev;
  MasterLevLabel->SetText(ui::LocalFormat(kLordInfoSheet, 10086, max, max));
  const auto* row = EffectRow(curNode.AttrData->LordSkillType, curNode.CurrentSkillLevel);
  MasterProgressLabel->SetText(GU::GetEffectValueString(KindOf(row), row ? row->EffectValue : 0.f));
}

// Having no free points is reported to the player, while a level count below 1 ends silently. The
// request leaves curNode untouched.
void LordSkillDetailUI::Upgrade(int levels) {
  if (FreePoints() < 1) {
    artifacts::Notice(ui::LocalText(kLordInfoSheet, 10104));
    return;
  }
  if (levels < 1) return;
  if (auto* hub = routine::Hub<routine::HubLord>())
    hub->ReqLordSkillUpgrade(curNode.AttrData->LordSkillType, levels);
}

void LordSkillDetailUI::OnClickOnePointBtn() {
  if (curNode.AttrData) Upgrade(1);
}

void LordSkillDetailUI::OnClickAllPointBtn() {
  if (!curNode.AttrData) return;
  // The level count is worked out from the free points, the current level and the maximum; a
  // result below 1 sends no request.
  Upgrade(
      GU::AllPointsLevels(FreePoints(), curNode.CurrentSkillLevel, curNode.AttrData->SkillMaxLev));
}

void LordSkillDetailUI::OnNotiLordSkillUpgrade(int upgradeCount) {
  if (!curNode.AttrData) return;
  // curNode still holds the level from the last SetData, so the upgrade is added to it. From level
  // 2 of 5, a gain of 2 gives 4 and redraws, while a gain of 3 reaches 5 and closes the popup.
  if (curNode.CurrentSkillLevel + upgradeCount < curNode.AttrData->SkillMaxLev)
    SetData(curNodeIdx);
  else
    OnClickBackButton();
}

void LordSkillDetailUI::OnClickBackButton() { artifacts::Close(ui::PopupType::LordSkillDetail); }

}  // namespace content::lord
