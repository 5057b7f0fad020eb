/*
 * Drives the detail popup of one owned great man: experience bar, stars, class effects, skills,
 * and the level-up, promotion and class buttons. SetData stores a copy of the held record with its
 * table rows, and Start draws from that copy. The button handlers change nothing locally; they
 * send a request or open another popup, and the observer on the same object later forwards the
 * resulting notifications. A level-up or promotion notification reloads the record first, then
 * starts a coroutine that animates from old to new. While effectRunning is set, other updates are
 * flagged or skipped, and the end of the sequence catches up on them.
 */
#include "content/greatmen/GreatManManageDetail.h"

#include <algorithm>
#include <cmath>

#include "content/greatmen/GreatManConditions.h"
#include "content/greatmen/GreatManSkillInfo.h"
#include "content/greatmen/GreatmenCommon.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "protocol/HeroCommands.h"
#include "routine/GameRoutine.h"
#include "rules/device/TableCache.h"
#include "rules/hero/EffectTexts.h"
#include "rules/hero/GreatmanSkillRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/EffectTable.h"
#include "ui/PopupType.h"
#include "ui/Sound.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
namespace gm = greatmen;
using Column = GU::GreatManClassColumnType;
using nDataTables::GreatManType;

namespace {

// The effect row's display form of an effect type (none without its row).
nDataTables::EffectDisplayType GreatmanEffectDisplay(nDataTables::EffectTypeID id) {
  for (const auto& row : datatables::EffectTable()->Effect_Attribute)
    if (row.EffectTypeID == id) return row.EffectDisplayType;
  return nDataTables::EffectDisplayType{};
}

// Picks one of the row's three numbered effect columns as a type and value pair, so the cells can
// treat the columns alike.
GU::GreatManclassEffectData GreatmanColumnOf(const nDataTables::cGreatman_ClassEffect& row,
                                             Column column) {
  switch (column) {
    case Column::ColumnType1:
      return {row.EffectTypeID_1, row.EffectValue_1};
    case Column::ColumnType2:
      return {row.EffectTypeID_2, row.EffectValue_2};
    case Column::ColumnType3:
      return {row.EffectTypeID_3, row.EffectValue_3};
  }
  return {};
}

// Level-up: the bar fills (a level gained) or counts up, then the effects flash, then a newly
// opened skill is shown.
engine::Routine GreatmanLevelUpSequence(engine::WeakHandle<GreatManManageDetailPopup> weak) {
  // The popup can be destroyed during a wait, so the weak handle is resolved again after each
  // co_await, and pointers taken from the popup earlier must not be used past one.
  auto* self = weak.Get();
  if (!self) co_return;
  if (auto* hub = gm::Hub()) hub->ResetPower();
  self->effectRunning = true;
  self->effectAttached = false;
  // data already holds the state after the gain, so the old level is level - addedLv.
  const int level = self->data.Level;
  const int addedLv = self->addedLv;
  const int64_t addedExp = self->addedExp;
  int unlock = -1;
  // With several skills opening in the same step, the last cell in slot order wins, because later
  // matches overwrite unlock. Without a gained level nothing can match, as the range tested by
  // IsUnlockThisLvUp is then empty.
  for (std::size_t i = 0; i < self->skillItemList.size(); ++i)
    if (self->skillItemList[i]->IsUnlockThisLvUp(level - addedLv, level))
      unlock = static_cast<int>(i);
  self->lvData = gm::LevelRow(level);
  const int64_t need = self->lvData ? self->lvData->NeedEXP : 0;
  // Starts the bar where it stood before the gain. After a gained level this figure mixes the new
  // level's need with the old gain and may be negative, but it is overwritten below before the
  // first wait.
  self->SetExpBar(need > 0 ? static_cast<double>(self->data.Exp - addedExp) / need : 1.0,
                  self->data.Exp - addedExp, need);
  // Must be set before EffectSkipped, whose floating text depends on it.
  self->isLevelUp = addedLv > 0;
  if (unlock < 0) {
    // With no skill to reveal, the final labels, skills and button appear at once and input stays
    // open, while the bar goes on animating.
    self->EffectSkipped();
  } else {
    // A skill reveal runs for several seconds with the old labels still showing, so taps are held
    // back until the sequence ends or the popup is destroyed.
    self->BlockInput(true);
  }
  if (self->isLevelUp) {
    const auto* before = gm::LevelRow(level - addedLv);
    const double beforeNeed = before ? static_cast<double>(before->NeedEXP) : 0.0;
    // The bar starts addedExp short of the old level's need: with a need of 1000 and a gain of 300
    // it starts at 700, or 0.7, and climbs to 1.0. A missing row or a need of zero gives 1.0
    // straight away, which skips the loop and its division.
    double gauge = beforeNeed - static_cast<double>(addedExp);
    double shown = beforeNeed > 0 ? gauge / beforeNeed : 1.0;
    while (shown < 1.0) {
      gauge += beforeNeed * GreatManManageDetailPopup::AddExpPercentPerFrame;
      shown = gauge / beforeNeed;
      self->SetExpBar(shown, static_cast<int64_t>(gauge), static_cast<int64_t>(beforeNeed));
      engine::NextFrame frame;
      co_await frame;
      self = weak.Get();
      if (!self) co_return;
    }
    self->SetExpBar(0.0, 0, need);
    self->SetLevelLabel();
    // Does nothing if EffectSkipped has already attached the text for this sequence.
    self->AttachLevelUpEff(addedExp, addedLv);
    self->SetClassEffects(true);
    {
      engine::WaitSeconds wait{0.8};
      co_await wait;
    }
    self = weak.Get();
    if (!self) co_return;
    if (unlock >= 0 && static_cast<std::size_t>(unlock) < self->skillItemList.size()) {
      gm::Show(self->objSkillUnlockEff, true);
      {
        engine::WaitSeconds wait{3.0};
        co_await wait;
      }
      self = weak.Get();
      if (!self) co_return;
      GreatManManageDetailSkill* cell = self->skillItemList[static_cast<std::size_t>(unlock)];
      cell->SetUnlockEffect(true);
      {
        engine::WaitSeconds wait{1.1};
        co_await wait;
      }
      self = weak.Get();
      if (!self) co_return;
      cell = self->skillItemList[static_cast<std::size_t>(unlock)];
      // The cell still shows its locked look here, since EffectSkipped was not run on this path.
      // Passing the new level in the middle of the unlock effect swaps in the skill's name and
      // removes the lock.
      cell->SetLevel(self->data.Level);
      {
        engine::WaitSeconds wait{1.9};
        co_await wait;
      }
      self = weak.Get();
      if (!self) co_return;
      self->skillItemList[static_cast<std::size_t>(unlock)]->SetUnlockEffect(false);
      gm::Show(self->objSkillUnlockEff, false);
    }
    self->HideEffectFlashes();
  } else {
    self->AttachLevelUpEff(addedExp, addedLv);
    const int64_t target = self->data.Exp;
    int64_t current = target - addedExp;
    // The step is a fixed share of the level's need, at most the whole gain and at least 1, so the
    // loop ends even when need is zero. If that share came to 20, a gain of 50 would be shown as
    // 20, 40, 50, the last step being cut off at the target.
    const int64_t step = std::max<int64_t>(
        1, std::min<int64_t>(
               addedExp, static_cast<int64_t>(static_cast<double>(need) *
                                              GreatManManageDetailPopup::AddExpPercentPerFrame)));
    while (current < target) {
      current = std::min(target, current + step);
      self->SetExpBar(need > 0 ? static_cast<double>(current) / need : 1.0, current, need);
      engine::NextFrame frame;
      co_await frame;
      self = weak.Get();
      if (!self) co_return;
    }
    // Draws the final value even when the gain is zero and the loop never ran.
    self->SetExpBar(need > 0 ? static_cast<double>(target) / need : 1.0, target, need);
  }
  self->SetLevelLabel();
  self->RefreshSkills();
  self->SetLevelUpButton();
  self->BlockInput(false);
  // Has to be cleared before the check below and before later updates, which hold back their
  // redraws and the closing of the popup while it is set.
  self->effectRunning = false;
  self->GreatmanDataUpdateCheck();
}

// Promotion: the new star flashes, lights, and the raised cap is named.
engine::Routine GreatmanGradeUpSequence(engine::WeakHandle<GreatManManageDetailPopup> weak) {
  auto* self = weak.Get();
  if (!self) co_return;
  self->effectRunning = true;
  self->BlockInput(true);
  // data already carries the new grade. Stars are indexed from 0, so the star just won is grade -
  // 1: reaching grade 3 flashes index 2, the child named "3".
  const int grade = self->data.Grade;
  const int oldCap = GU::GetGreatmanGradeMaxLevel(grade - 1);
  const int newCap = GU::GetGreatmanGradeMaxLevel(grade);
  gm::Show(self->objPromotionEff, true);
  if (engine::Object* flash = self->StarEffect(grade - 1)) flash->SetActive(true);
  {
    engine::WaitSeconds wait{3.5};
    co_await wait;
  }
  self = weak.Get();
  if (!self) co_return;
  // effectRunning is still set, so SetStars lights the new star without switching off its flash,
  // which is turned off by hand further down.
  self->SetStars(self->data.Grade);
  {
    engine::WaitSeconds wait{0.5};
    co_await wait;
  }
  self = weak.Get();
  if (!self) co_return;
  gm::Show(self->objPromotionEff, false);
  if (engine::Object* text = self->AddFloatingText()) {
    // The floating text is shared with the level-up, so the parts that belong to experience are
    // hidden and the level label carries the number of levels the cap rose by. Caps of 20 and 30
    // would show 10.
    if (auto* o = text->Find("LvUpEffect")) o->SetActive(false);
    if (auto* o = text->Find("lbExp")) o->SetActive(false);
    if (auto* o = text->Find("lbLevel"))
      if (auto* l = o->GetComponent<widgets::UILabel>())
        l->SetText(gm::Text(50093, newCap - oldCap));
  }
  if (engine::Object* flash = self->StarEffect(grade - 1)) flash->SetActive(false);
  self->SetLevelLabel();
  self->SetLevelUpButton();
  self->BlockInput(false);
  self->effectRunning = false;
  self->GreatmanDataUpdateCheck();
}

}  // namespace

// --- Effect cell ---------------------------------------------------------------------------------

void GreatManManageDetailEffect::PartsOff() {
  gm::Show(lbSkillExplain, false);
  gm::Show(objNotMaxLevel, false);
  gm::Show(lbMaxLevel, false);
}

namespace {
// The effect's name for a column that has one; false for none (the cell then hides its parts).
bool ShowGreatmanEffectName(GreatManManageDetailEffect& cell,
                            const nDataTables::cGreatman_ClassEffect* effData, Column column,
                            GU::GreatManclassEffectData& pair) {
  // A true result guarantees that effData is not null, which lets the callers read it without a
  // test of their own.
  const int c = static_cast<int>(column);
  if (!effData || c < 0 || c > 2) return false;
  pair = GreatmanColumnOf(*effData, column);
  // A column with no effect type or with a value of zero counts as empty.
  if (pair.ETID == nDataTables::EffectTypeID{} || pair.value == 0) return false;
  gm::Show(cell.lbSkillExplain, true);
  cell.lbSkillExplain->SetText(GU::GetEffectExplainString(pair.ETID));
  return true;
}
}  // namespace

void GreatManManageDetailEffect::SetData_InManage(const nDataTables::cGreatman_ClassEffect* effData,
                                                  Column column, bool effectOn) {
  GU::GreatManclassEffectData pair;
  if (!ShowGreatmanEffectName(*this, effData, column, pair)) return PartsOff();
  // The limit is the type's overall maximum, not the cap of the current grade, so a great man
  // halted at his grade's cap still shows his next value. It also keeps the lookup of GreatmanLV +
  // 1 from going past the last level.
  if (effData->GreatmanLV < GU::GetGreatManMaxLevel(effData->GreatManType)) {
    gm::Show(objNotMaxLevel, true);
    gm::Show(lbMaxLevel, false);
    lbBeforeVal->SetText(GU::GetEffectValueString(pair.ETID, pair.value));
    const GU::GreatManclassEffectData next =
        GU::GetGreatManClassEffect(effData->GreatManType, effData->GreatmanLV + 1, column);
    lbNextVal->SetText(GU::GetEffectValueString(next.ETID, next.value));
  } else {
    gm::Show(objNotMaxLevel, false);
    gm::Show(lbMaxLevel, true);
    lbMaxLevel->SetText(gm::Text(50039, GU::GetEffectValueString(pair.ETID, pair.value)));
  }
  gm::Show(objEffect, effectOn);
}

// Shows a single value without the current and next pair, reusing the label that the manage view
// keeps for the maximum level. The maximum-level wording is added only at the type's last level.
void GreatManManageDetailEffect::SetData_InDictionary(
    const nDataTables::cGreatman_ClassEffect* effData, Column column) {
  GU::GreatManclassEffectData pair;
  if (!ShowGreatmanEffectName(*this, effData, column, pair)) return PartsOff();
  gm::Show(objNotMaxLevel, false);
  gm::Show(lbMaxLevel, true);
  const std::string value = GU::GetEffectValueString(pair.ETID, pair.value);
  lbMaxLevel->SetText(effData->GreatmanLV < GU::GetGreatManMaxLevel(effData->GreatManType)
                          ? value
                          : gm::Text(50039, value));
}

// --- Skill cell ----------------------------------------------------------------------------------

void GreatManManageDetailSkill::Awake() {
  View::Awake();
  gm::BindClick(button.Get(), this, &GreatManManageDetailSkill::OnClickSkillIcon);
}

void GreatManManageDetailSkill::SetData(const nDataTables::cGreatman_SkillMapping& mapping,
                                        int level) {
  // The row is copied because RefreshSkills passes one from a temporary list. It must be stored
  // before SetLevel, which reads the skill's group and type from it.
  data = mapping;
  GU::SetGreatmanSkillSprite(spSkill.Get(), data.GreatmanSkillType);
  SetLevel(level);
  SetUnlockEffect(false);
}

int GreatManManageDetailSkill::UnlockLevel() const {
  // A skill without an opening level gets 0 and so is not shown as locked at any level from 0 up.
  return GU::GetGreatmanSkillOpenLevel(data.GreatmanSkillGroup, data.GreatmanSkillType).value_or(0);
}

void GreatManManageDetailSkill::SetLevel(int level) {
  // Kept for OnClickSkillIcon, which hands the level to the skill popup.
  greatmanLevel = level;
  // Cells are reused from level to level, so the old value is cleared first; the empty text then
  // decides below whether the line is shown.
  SkillEffValueLabel->SetText(std::string());
  const int unlock = UnlockLevel();
  if (data.GreatmanSkillGroup == nDataTables::GreatmanSkillTypeGroup::GSTG_Passive)
    for (const auto& row : datatables::GreatmanTable()->GreatmanSkill_Passive)
      if (row.GreatmanSkillType == data.GreatmanSkillType) {
        SkillEffValueLabel->SetText(
            GU::GetEffectValueString(GreatmanEffectDisplay(row.EffectTypeID), row.EffectValue));
        break;
      }
  // Only a passive skill has a value to show; the others leave no empty value line.
  gm::Show(SkillEffValueLabel, !SkillEffValueLabel->Text().empty());
  // The opening level itself counts as open: with an unlock level of 20, level 19 shows the locked
  // text naming 20 and level 20 shows the skill's name.
  const bool locked = level < unlock;
  lbSkillName->SetText(locked ? gm::Text(50032, unlock)
                              : GU::GetGreatmanSkillName(data.GreatmanSkillType));
  SkillExplainLabel->SetText(GU::GetGreatmanSkillExplainString(data.GreatmanSkillType));
  gm::Show(objLocked, locked);
}

// Tests whether the opening level lies above the old level and not above the new one, so a jump
// over several levels still counts. For a skill opening at 20, going from 18 to 21 is true and
// from 20 to 21 is false. Unlike UnlockLevel, a skill with no opening level gives false here.
bool GreatManManageDetailSkill::IsUnlockThisLvUp(int beforeLevel, int nextLevel) const {
  const auto open = GU::GetGreatmanSkillOpenLevel(data.GreatmanSkillGroup, data.GreatmanSkillType);
  return open && beforeLevel < *open && *open <= nextLevel;
}

void GreatManManageDetailSkill::SetUnlockEffect(bool on) { gm::Show(objUnLockEff, on); }

void GreatManManageDetailSkill::OnClickSkillIcon() {
  auto* ui = gm::Manager();
  if (!ui) return;
  if (auto* p = ui->MakePopup<GreatManSkillInfoPopup>(ui::PopupType::GreatManSkillInfo))
    p->SetData(data.GreatmanSkillType, data.GreatmanSkillGroup, greatmanLevel);
}

std::vector<nDataTables::cGreatman_SkillMapping> GreatmanSkillRowsBySlot(GreatManType type) {
  std::vector<nDataTables::cGreatman_SkillMapping> rows;
  for (const auto& row : datatables::GreatmanTable()->Greatman_SkillMapping)
    if (row.GreatManType == type) rows.push_back(row);
  // The stable sort keeps table order for rows that share a slot, so the cells come out in the
  // same order each time.
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return a.GreatmanSkillSlotType < b.GreatmanSkillSlotType;
  });
  return rows;
}

// --- Popup ---------------------------------------------------------------------------------------

void GreatManManageDetailPopup::Awake() {
  PopupController::Awake();
  // The observer finds the popup through their common object, so it has to sit on this one; the
  // test avoids a second observer handling the same notification twice.
  if (!GetObject().GetComponent<GreatManManageDetailObserver>())
    GetObject().AddComponent<GreatManManageDetailObserver>();
  gm::BindClick(BtnLevelUp.Get(), this, &GreatManManageDetailPopup::OnClickLevelUpBtn);
  gm::MakeSwitchable(btnPromote.Get());
  gm::BindClick(btnPromote.Get(), this, &GreatManManageDetailPopup::OnClickPromoteBtn);
  gm::BindClick(btnSetClass.Get(), this, &GreatManManageDetailPopup::OnClickSetGreatmanClassBtn);
  gm::BindClick(pageButton.Get(), this, &GreatManManageDetailPopup::OnClickPageBtn);
  gm::BindClick(backButton.Get(), this, &GreatManManageDetailPopup::OnClickBackButton);
  gm::BindClick(closeAllButton.Get(), this, &GreatManManageDetailPopup::OnCloseAllPopup);
}

void GreatManManageDetailPopup::Start() {
  PopupController::Start();
  // The first draw uses what SetData stored, so the great man has to be set before this point.
  SetUI();
}

void GreatManManageDetailPopup::OnDestroy() {
  // A close mid-sequence (a close-all) takes the sequence's input block with it.
  BlockInput(false);
  PopupController::OnDestroy();
}

void GreatManManageDetailPopup::BlockInput(bool on) {
  // Passes on changes only. Without this test OnDestroy would send an unblock even when this popup
  // had blocked nothing, and could lift a block set elsewhere.
  if (blocking == on) return;
  blocking = on;
  if (auto* ui = gm::Manager()) ui->SetBlockInput(on);
}

void GreatManManageDetailPopup::SetData(const pc::GreatmanInfo& info) {
  // Record, type and table rows are replaced together, because the drawing code combines them, for
  // example data.Exp with lvData->NeedEXP. lvData can be null when the level has no row, and its
  // readers check for that.
  data = info;
  greatmanType = static_cast<GreatManType>(info.GreatmanType);
  attr = gm::AttributeRow(greatmanType);
  lvData = gm::LevelRow(info.Level);
}

void GreatManManageDetailPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  // The pointer form of any_cast yields null for another type, so a wrong first argument is
  // ignored instead of throwing. Further arguments are not read.
  if (const auto* type = std::any_cast<GreatManType>(&args[0])) SetData(*type);
}

void GreatManManageDetailPopup::SetData(GreatManType type) {
  // If the great man is not held, the previous record stays in place.
  if (const pc::GreatmanInfo* held = routine::HeldGreatman(type)) SetData(*held);
}

// Gates the level-up, promotion and class buttons; up to state 2 they answer with a notice
// instead.
bool GreatManManageDetailPopup::CheckGreatmanActionAble() const { return data.State > 2; }

void GreatManManageDetailPopup::SetUI() {
  FillGreatmanDetailHeader(*this, greatmanType);
  // The -1 separates a missing row from a need of zero: a missing row leaves the bar empty, zero
  // fills it, and 250 of 1000 gives 0.25.
  const int64_t need = lvData ? lvData->NeedEXP : -1;
  SetExpBar(need > 0 ? static_cast<double>(data.Exp) / need : (need == 0 ? 1.0 : 0.0), data.Exp,
            lvData ? lvData->NeedEXP : 0);
  SetLevelLabel();
  SetStars(data.Grade);
  SetInfoPage();
  SetLevelUpButton();
  SetClassEffects(false);
  RefreshSkills();
  SetClassButtonLabel();
  gm::Show(objSkillUnlockEff, false);
  gm::Show(objPromotionEff, false);
}

void GreatManManageDetailPopup::SetExpBar(double fraction, int64_t value, int64_t need) {
  // A division by zero would give infinity or NaN, which is drawn as an empty bar.
  pgExp->SetValue(std::isfinite(fraction) ? static_cast<float>(fraction) : 0.0f);
  lbExp->SetText(std::to_string(value) + "/" + std::to_string(need));
}

void GreatManManageDetailPopup::SetLevelLabel() {
  lbLevel->SetText(gm::Text(50086, data.Level, GU::GetGreatmanGradeMaxLevel(data.Grade)));
}

engine::Object* GreatManManageDetailPopup::StarEffect(int index) {
  // The promotion passes grade - 1, which is negative for grade 0. Valid indexes start at 0 while
  // the children are named from 1, so index 2 is "3/Effect".
  if (index < 0) return nullptr;
  return widgets::FindOrCreatePath(*gridStarGrade, std::to_string(index + 1) + "/Effect");
}

void GreatManManageDetailPopup::SetStars(int grade) {
  const int max = GU::GetGreatManMaxGrade(greatmanType);
  engine::Object& stars = *gridStarGrade;
  // Front marks the grade reached and Back the sockets the type can fill. Grade 2 of 4 lights
  // stars 1 and 2, leaves 3 and 4 as empty sockets and hides the fifth.
  for (int i = 0; i < 5; ++i) {
    const std::string star = std::to_string(i + 1);
    if (auto* o = widgets::FindOrCreatePath(stars, star + "/Front")) o->SetActive(i < grade);
    if (auto* o = widgets::FindOrCreatePath(stars, star + "/Back")) o->SetActive(i < max);
    if (auto* o = StarEffect(i); o && !effectRunning) o->SetActive(false);
  }
  if (auto* b = btnPromote.Get()) b->SetIsEnabled(data.Grade < max);
  gm::Show(objPromoteAble, gm::PromotionReady(data));
}

// isInfoPage holds the page to draw in this call and is flipped afterwards for the next one. Each
// call therefore turns the page, including the one from SetUI.
void GreatManManageDetailPopup::SetInfoPage() {
  gm::Show(objInfoPage, isInfoPage);
  lbInfoPage->SetText(std::to_string(isInfoPage ? 2 : 1) + "/2");
  isInfoPage = !isInfoPage;
}

void GreatManManageDetailPopup::OnClickPageBtn() { SetInfoPage(); }

namespace {
// The quest's pointer drawn on the button once, however often the button is redrawn.
void QuestPointerOn(engine::Object& button) {
  if (!button.Find("QuestEff")) widgets::AddQuestNaviEffect(button);
}
}  // namespace

void GreatManManageDetailPopup::SetLevelUpButton() {
  const auto navi = GU::GetQuestNaviEffectValue<GreatManType>();
  // The default value stands for no great man, and without the second test it would match a popup
  // whose type has not been set yet.
  const bool highlight = navi == greatmanType && navi != GreatManType{};
  // Compares with the cap of the current grade, so the level-up button gives way to the
  // maximum-level one until a promotion raises the cap.
  if (data.Level < GU::GetGreatmanGradeMaxLevel(data.Grade)) {
    gm::Show(objMaxLevelBtn, false);
    gm::Show(BtnLevelUp, true);
    const int64_t missing = (lvData ? lvData->NeedEXP : 0) - data.Exp;
    const int64_t silver = GU::GetMyTotalResourceAmount(nDataTables::StackableType::RT_SilverCoin);
    // Shows the smaller of the two amounts: with 300 missing, 500 silver shows 300 and 120 silver
    // shows 120 together with the other caption.
    lbLevelUpCost->SetText(std::to_string(silver >= missing ? missing : silver));
    lbLevelUpBtn->SetText(gm::Text(silver < missing ? 50095 : 50082));
    if (highlight) QuestPointerOn(BtnLevelUp->GetObject());
  } else {
    gm::Show(objMaxLevelBtn, true);
    gm::Show(BtnLevelUp, false);
    if (highlight) QuestPointerOn(*objMaxLevelBtn);
  }
}

void GreatManManageDetailPopup::SetClassEffects(bool flash) {
  const auto* effData = GU::GetGreatman_ClassEffect(greatmanType, data.Level);
  // The three cells are made on the first call and reused later. A cell that could not be made
  // stays in the list as null, so that the index still equals the column.
  if (effectItemList.empty()) {
    for (int c = 0; c < 3; ++c)
      effectItemList.push_back(gm::ShowRow<GreatManManageDetailEffect>(*gridEff, c + 1));
    if (auto* g = gridEff->GetComponent<widgets::UIGrid>()) g->Reposition();
  }
  for (std::size_t i = 0; i < effectItemList.size(); ++i)
    if (effectItemList[i])
      effectItemList[i]->SetData_InManage(effData, static_cast<Column>(i), flash);
}

void GreatManManageDetailPopup::HideEffectFlashes() {
  for (auto* cell : effectItemList)
    if (cell) gm::Show(cell->objEffect, false);
}

void GreatManManageDetailPopup::RefreshSkills() {
  // Cells are built once, for the great man set at that time, and later calls pass them just the
  // new level. Showing another great man in the same popup would need this list rebuilt.
  if (skillItemList.empty()) {
    std::size_t n = 0;
    for (const auto& row : GreatmanSkillRowsBySlot(greatmanType)) {
      auto* cell = gm::ShowRow<GreatManManageDetailSkill>(*gridSkill, ++n);
      // Failed cells are left out, so the loops over skillItemList need no null test.
      if (!cell) continue;
      cell->SetData(row, data.Level);
      skillItemList.push_back(cell);
    }
    if (auto* g = gridSkill->GetComponent<widgets::UIGrid>()) g->Reposition();
    return;
  }
  for (auto* cell : skillItemList) cell->SetLevel(data.Level);
}

void GreatManManageDetailPopup::SetClassButtonLabel() {
  lbBtnSetClass->SetText(gm::Text(GU::IsSetGreatmanClass(greatmanType) ? 50087 : 50029));
}

void GreatManManageDetailPopup::OnClickLevelUpBtn() {
  if (!CheckGreatmanActionAble())
    return gm::Notice(gm::Text(50040, GU::GetGreatmanLevelName(data.Level, greatmanType)));
  const int64_t silver = GU::GetMyTotalResourceAmount(nDataTables::StackableType::RT_SilverCoin);
  const int64_t missing = (lvData ? lvData->NeedEXP : 0) - data.Exp;
  const int64_t price = GU::ExchangeGreatmanExpToSilverCoin(missing);
  auto* hub = gm::Hub();
  if (!hub) return;
  // Requires enough silver for at least one point of experience; below that the silver purchase is
  // offered instead.
  if (GU::ExchangeSilverCoinToGreatmanExp(silver) > 0) {
    // Silver short of the full price is spent whole for part of the experience: a price of 300
    // with 120 held sends 120.
    hub->ReqPurchaseGreatmanExpBySliverCoin(greatmanType, std::min(silver, price));
    return;
  }
  // The callback captures nothing, so it does not depend on this popup still being open.
  hub->OpenUI_BuyPackagePopup(nDataTables::BuyGoldActionType::BGAT_Silver_Resource,
                              [] { gm::Notice(gm::Text(50094)); });
}

void GreatManManageDetailPopup::OnClickPromoteBtn() {
  if (!CheckGreatmanActionAble())
    return gm::Notice(gm::Text(50041, GU::GetGreatmanLevelName(data.Level, greatmanType)));
  auto* ui = gm::Manager();
  if (!ui) return;
  if (auto* p = ui->MakePopup<GreatManPromotionPopup>(ui::PopupType::GreatManPromotion))
    p->SetData(greatmanType, data.Grade);
}

void GreatManManageDetailPopup::OnClickSetGreatmanClassBtn() {
  if (!CheckGreatmanActionAble())
    return gm::Notice(gm::Text(50042, GU::GetGreatmanLevelName(data.Level, greatmanType)));
  auto* hub = gm::Hub();
  if (!hub) return;
  const auto classType = GU::GetGreatmanClass(greatmanType);
  const auto& men = core::GameData::GreatmanInfo;
  const auto* list =
      men && men->getGreatmanClassList_data ? &men->getGreatmanClassList_data->ClassList : nullptr;
  // list is null without class data, and *list is empty when the data carries no slots list; both
  // end in the notice below.
  if (list && *list) {
    // The slots are searched for the great man himself before a free one is looked for. In a
    // single pass, a free slot listed ahead of his own would be taken and the button would appoint
    // him again instead of removing him.
    for (const pc::GreatmanClassSlotInfo& slot : **list)
      if (slot.GreatmanType == static_cast<uint16_t>(greatmanType))
        return hub->ReqSetGreatmanClass(false, classType, slot.SlotNum, greatmanType);
    for (const pc::GreatmanClassSlotInfo& slot : **list)
      if (slot.ClassType == static_cast<uint16_t>(classType) && slot.GreatmanType == 0)
        return hub->ReqSetGreatmanClass(true, classType, slot.SlotNum, greatmanType);
  }
  gm::Notice(gm::Text(50088));
}

void GreatManManageDetailPopup::OnCloseAllPopup() {
  if (auto* ui = gm::Manager()) ui->CloseAllPopup();
}

void GreatManManageDetailPopup::OnUpdateWalletInfo() {
  // Skipped during a sequence, since both sequences redraw this button when they end.
  if (!effectRunning) SetLevelUpButton();
}

void GreatManManageDetailPopup::OnUpdateGreatmanClassSet() { SetClassButtonLabel(); }

void GreatManManageDetailPopup::OnPromoteGreatman(GreatManType type) {
  if (type != greatmanType) return;
  // The record is reloaded before the sequence starts, which takes data.Grade as the new grade.
  SetData(greatmanType);
  StartRoutine(GreatmanGradeUpSequence(WeakAs<GreatManManageDetailPopup>()));
}

void GreatManManageDetailPopup::OnLevelUpGreatman(GreatManType type, int64_t exp, int32_t lv) {
  if (type != greatmanType) return;
  // Two running sequences would write to the same bar and labels, so the earlier one is stopped
  // before its gain is replaced.
  LevelUpEffect.Stop();
  addedExp = exp;
  addedLv = lv;
  SetData(greatmanType);
  LevelUpEffect = StartRoutine(GreatmanLevelUpSequence(WeakAs<GreatManManageDetailPopup>()));
}

void GreatManManageDetailPopup::OnChangeGreatmanInfo() {
  // During a sequence the change is just flagged, so the record is not replaced between its steps;
  // GreatmanDataUpdateCheck then loads it.
  isDataUpdate = true;
  if (!effectRunning) SetData(greatmanType);
}

void GreatManManageDetailPopup::OnPlunderGreatman(GreatManType type) {
  if (type != greatmanType) return;
  // Leaving the popup waits for a running sequence to reach its data check, which comes early when
  // EffectSkipped runs and otherwise at the end.
  isNewPlundered = true;
  if (!effectRunning) GreatmanDataUpdateCheck();
}

void GreatManManageDetailPopup::GreatmanDataUpdateCheck() {
  if (isDataUpdate) SetData(greatmanType);
  if (isNewPlundered) OnClickBackButton();
}

engine::Object* GreatManManageDetailPopup::AddFloatingText() {
  engine::Object* target = objLevelUpEffectTarget.Get();
  if (!target) return nullptr;
  // The counter gives each text its own child object, so a new text does not overwrite one still
  // on screen.
  engine::Object* text = widgets::FindOrCreatePath(*target, std::to_string(++floatingTexts));
  if (!text) return nullptr;
  for (const char* child : {"lbExp", "lbLevel"})
    if (auto* o = widgets::FindOrCreatePath(*text, child)) {
      o->SetActive(true);
      if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
    }
  if (auto* o = widgets::FindOrCreatePath(*text, "LvUpEffect")) o->SetActive(true);
  return text;
}

void GreatManManageDetailPopup::AttachLevelUpEff(int64_t exp, int32_t lv) {
  // Both EffectSkipped and the sequence call this; the flag, reset when a sequence starts, keeps
  // the text and the sound to one per gain.
  if (effectAttached) return;
  engine::Object* text = AddFloatingText();
  if (ui::Sound::HasInstance()) ui::Sound::instance()->PlaySEOneShot("GreatmanLvup");
  if (text) {
    auto label = [text](const char* name) {
      engine::Object* o = text->Find(name);
      return o ? o->GetComponent<widgets::UILabel>() : nullptr;
    };
    if (auto* l = label("lbExp")) l->SetText(gm::Text(50092, exp));
    if (isLevelUp) {
      if (auto* l = label("lbLevel")) l->SetText(gm::Text(50091, lv));
    } else {
      // Experience without a new level hides the level line and its effect, which AddFloatingText
      // switches on by default.
      if (auto* o = text->Find("lbLevel")) o->SetActive(false);
      if (auto* o = text->Find("LvUpEffect")) o->SetActive(false);
    }
  }
  effectAttached = true;
}

// Brings everything except the bar to its final state at once, from the data already loaded.
void GreatManManageDetailPopup::EffectSkipped() {
  AttachLevelUpEff(addedExp, addedLv);
  GreatmanDataUpdateCheck();
  SetLevelLabel();
  RefreshSkills();
  SetLevelUpButton();
}

// --- Observer ------------------------------------------------------------------------------------

namespace {
GreatManManageDetailPopup* DetailOf(engine::Component& c) {
  // Looked up at each notification instead of stored; without a popup on the object the
  // notification is dropped.
  return c.GetObject().GetComponent<GreatManManageDetailPopup>();
}
}  // namespace

void GreatManManageDetailObserver::OnUpdateWalletInfo() {
  if (auto* p = DetailOf(*this)) p->OnUpdateWalletInfo();
}
void GreatManManageDetailObserver::OnUpdateGreatmanClassSet(nDataTables::GreatManGroupType,
                                                            uint16_t) {
  // The arguments are ignored because the label is worked out again from the current class data,
  // whichever group changed.
  if (auto* p = DetailOf(*this)) p->OnUpdateGreatmanClassSet();
}
void GreatManManageDetailObserver::OnPromoteGreatman(GreatManType type) {
  if (auto* p = DetailOf(*this)) p->OnPromoteGreatman(type);
}
void GreatManManageDetailObserver::OnLevelUpGreatman(GreatManType type, int64_t exp, int32_t lv) {
  if (auto* p = DetailOf(*this)) p->OnLevelUpGreatman(type, exp, lv);
}
void GreatManManageDetailObserver::OnChangeGreatmanInfo() {
  if (auto* p = DetailOf(*this)) p->OnChangeGreatmanInfo();
}
void GreatManManageDetailObserver::OnPlunderGreatman(GreatManType type) {
  if (auto* p = DetailOf(*this)) p->OnPlunderGreatman(type);
}

}  // namespace content
