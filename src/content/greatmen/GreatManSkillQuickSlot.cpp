/*
 * Shows great man and world treasure skills as a strip of buttons and opens a detail popup for the
 * one tapped. BuildQuickSlotList gathers both kinds as ActiveSkillDataGroup records and sorts
 * them, and SetList gives each record a button. Buttons and the great man detail register hooks
 * and reload their state from the held data when one fires, while their Update only rewrites the
 * remaining time. End times are server ticks, so they are measured against QuickSlotTick. A great
 * man skill is requested from the hub only after the player confirms.
 */
#include "content/greatmen/GreatManSkillQuickSlot.h"

#include <algorithm>
#include <string>

#include "content/greatmen/GreatManDictionary.h"
#include "content/greatmen/GreatManManageDetail.h"
#include "content/greatmen/GreatManPlunderInfo.h"
#include "content/greatmen/GreatmenCommon.h"
#include "content/greatmen/GreatmenHooks.h"
#include "core/GameData.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "field/WorldTreasurePopups.h"
#include "protocol/LoginCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/hero/SkillUseChecks.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/WorldTreasureTable.h"
#include "ui/Popups.h"
#include "widgets/Layout.h"
#include "widgets/UICamera.h"

namespace content {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatmanSkillType;
using nDataTables::GreatmanSkillTypeGroup;
using nDataTables::GreatManType;
using nDataTables::WorldTreasureSkillType;
using nDataTables::WorldTreasureSkillTypeGroup;

namespace {

int64_t QuickSlotTick() { return routine::HubNet::CurrentServerTick(); }

GreatManType QuickSlotOwnerOf(GreatmanSkillType skill) {
  return datatables::GreatmanTable()->GetGreatmanType(skill);
}

// Gives a pointer into the table, or nullptr for a skill with no mapping row, which callers have
// to test for.
const nDataTables::cWorldTreasure_SkillMapping* QuickSlotMappingOf(WorldTreasureSkillType skill) {
  for (const auto& row : datatables::WorldTreasureTable()->WorldTreasure_SkillMapping)
    if (row.WorldTreasureSkillType == skill) return &row;
  return nullptr;
}

// Cool-down records are keyed by great man and slot, not by skill, so a caller first turns the
// skill into its slot. The pointer reaches into the held list; the detail popup copies the record
// instead of keeping the pointer.
const pc::GreatmanSkillCoolTimeInfo* QuickSlotCoolRecord(GreatManType owner,
                                                         nDataTables::GreatmanSkillSlotType slot) {
  const auto& men = core::GameData::GreatmanInfo;
  if (!men) return nullptr;
  for (const auto& c : men->greatmanSkillCoolTimeInfoList)
    if (c.GreatmanType == static_cast<uint16_t>(owner) &&
        c.GreatmanSkillSlotType == static_cast<uint16_t>(slot))
      return &c;
  return nullptr;
}

// Any link of this chain may be absent, so each is tested before the next is followed, and a gap
// gives nullptr. The result is the held list itself, not a copy.
const std::vector<pc::WorldTreasureSkillCoolTimeInfo>* QuickSlotWorldTreasureSkills() {
  const auto& data = core::GameData::WorldTreasureData;
  if (!data || !data->skillCoolTimeInfo || !data->skillCoolTimeInfo->SkillCoolTimeList)
    return nullptr;
  return &*data->skillCoolTimeInfo->SkillCoolTimeList;
}

std::string QuickSlotRemainText(int64_t endTick) {
  return GU::GetTimeTextUseNanoSec(endTick - QuickSlotTick());
}

}  // namespace

// ---- The row's records and order ------------------------------------------------------------

bool QuickSlotBefore(const ActiveSkillDataGroup& a, const ActiveSkillDataGroup& b, int64_t now) {
  // Each test decides only when the two records differ on it, so an earlier test outranks the
  // later ones. A learned skill that is cooling down therefore still comes before an unlearned
  // one.
  if (a.isLearned != b.isLearned) return a.isLearned;
  if (a.isGreatmanSkill && b.isGreatmanSkill) {
    const bool ca = GU::CheckGreatmanPlunderState(QuickSlotOwnerOf(a.greatmanSkillType), now);
    const bool cb = GU::CheckGreatmanPlunderState(QuickSlotOwnerOf(b.greatmanSkillType), now);
    if (ca != cb) return !ca;
    const bool ia = GU::CheckGreatmanRestoreState(QuickSlotOwnerOf(a.greatmanSkillType), now);
    const bool ib = GU::CheckGreatmanRestoreState(QuickSlotOwnerOf(b.greatmanSkillType), now);
    if (ia != ib) return !ia;
  }
  if (a.isCoolDown != b.isCoolDown) return !a.isCoolDown;
  // A running skill is also flagged as cooling down, so this test splits the cooling ones: those
  // still in effect go ahead of those merely waiting.
  if (a.isDurationTime != b.isDurationTime) return a.isDurationTime;
  if (a.isGreatmanSkill != b.isGreatmanSkill) return !a.isGreatmanSkill;
  // A sort comparator has to answer false for records that tie, whichever way round they are
  // passed.
  return false;
}

// One tick serves the whole build, so the time does not move on between two comparisons of the
// same sort.
std::vector<ActiveSkillDataGroup> BuildQuickSlotList(int64_t now) {
  std::vector<ActiveSkillDataGroup> list;
  // Without treasure data this part is skipped and the list holds great man skills only.
  if (const auto* treasures = QuickSlotWorldTreasureSkills())
    for (const auto& t : *treasures)
      list.push_back(GU::GetWorldTreasureActiveSkillDataGroup(
          static_cast<WorldTreasureSkillType>(t.SkillType)));
  auto add = [&](GreatmanSkillType skill) {
    // A skill on several rows, or in both sheets, gives one button.
    for (const auto& g : list)
      if (g.isGreatmanSkill && g.greatmanSkillType == skill) return;
    // A zero type means no great man owns the skill. Such a skill gets no button, since its
    // capture state, recovery state and slot are all looked up through the owner.
    if (QuickSlotOwnerOf(skill) == GreatManType{}) return;
    list.push_back(GU::GetGreatmanActiveSkillDataGroup(skill, now));
  };
  const auto& table = *datatables::GreatmanTable();
  // Active skills go in ahead of buff skills, and the stable sort keeps that order among ties.
  for (const auto& row : table.GreatmanSkill_Active) add(row.GreatmanSkillType);
  for (const auto& row : table.GreatmanSkill_Buff) add(row.GreatmanSkillType);
  std::stable_sort(list.begin(), list.end(),
                   [now](const auto& a, const auto& b) { return QuickSlotBefore(a, b, now); });
  return list;
}

// ---- The popup ------------------------------------------------------------------------------

void GreatManSkillQuickSlotPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(leftButton.Get(), this, &GreatManSkillQuickSlotPopup::OnClickLeftButton);
  gm::BindClick(rightButton.Get(), this, &GreatManSkillQuickSlotPopup::OnClickRightButton);
  gm::BindClick(backButton.Get(), this, &GreatManSkillQuickSlotPopup::OnClickBackButton);
  // The hook goes through a weak handle, so a call that arrives after the popup is gone does
  // nothing.
  auto weak = WeakAs<GreatManSkillQuickSlotPopup>();
  gm::HooksOf(GetObject())->onWorldTreasureCoolTime = [weak] {
    if (auto* self = weak.Get()) self->OnChangeWorldTreasureSkillCoolTime();
  };
}

void GreatManSkillQuickSlotPopup::Start() {
  PopupController::Start();
  SetList();
}

void GreatManSkillQuickSlotPopup::SetList() {
  activeSkillDataGroupList = BuildQuickSlotList(QuickSlotTick());
  // Hiding every row first keeps buttons of a longer, earlier list from staying on screen.
  // Reposition comes last, once the rows to lay out are showing.
  gm::HideRowsAfter(*grid, 0);
  std::size_t n = 0;
  for (const auto& g : activeSkillDataGroupList)
    if (auto* b = gm::ShowRow<SkillQuickSlotList>(*grid, ++n)) b->SetInfo(g);
  if (auto* g = grid->GetComponent<widgets::UIGrid>()) g->Reposition();
}

void GreatManSkillQuickSlotPopup::OnClickRightButton() {
  if (auto* s = scrollview.Get()) s->MoveRelative({arrowButtonMoveValue, 0, 0});
}

void GreatManSkillQuickSlotPopup::OnClickLeftButton() {
  if (auto* s = scrollview.Get()) s->MoveRelative({-arrowButtonMoveValue, 0, 0});
}

// A button redraws its own cool-down through its hook but cannot leave the strip. The whole list
// is therefore rebuilt only when it holds a treasure skill whose treasure now has another owner; a
// skill without a mapping is passed over.
void GreatManSkillQuickSlotPopup::OnChangeWorldTreasureSkillCoolTime() {
  const auto& login = core::GameData::rspLogin_data;
  const std::string me = login && login->LordID ? *login->LordID : std::string();
  for (const auto& g : activeSkillDataGroupList) {
    if (g.isGreatmanSkill) continue;
    const auto* mapping = QuickSlotMappingOf(g.worldTreasureSkillType);
    if (mapping && GU::GetWorldTreasureOwnerUUID(mapping->WorldTreasureType) != me) {
      SetList();
      // SetList has just replaced the vector this loop walks, so its iterators are no longer valid
      // and the loop has to end here.
      return;
    }
  }
}

// ---- One button -----------------------------------------------------------------------------

void SkillQuickSlotList::Awake() {
  View::Awake();
  gm::BindClick(button.Get(), this, &SkillQuickSlotList::OnListClick);
  auto weak = WeakAs<SkillQuickSlotList>();
  auto* hooks = gm::HooksOf(GetObject());
  // Makes a hook out of a test. The test runs on the record the button holds when the event
  // arrives, so a button given another record by SetInfo needs no new hooks.
  auto when = [weak](auto test) {
    return [weak, test] {
      auto* self = weak.Get();
      if (self && test(self->skillDataGroup)) self->Rebuild();
    };
  };
  // The great man's type is ignored because the skill alone identifies the button: the list holds
  // each great man skill once.
  hooks->onFinishSkillCool = [weak](GreatManType, GreatmanSkillType skill) {
    auto* self = weak.Get();
    if (self && self->skillDataGroup.isGreatmanSkill &&
        self->skillDataGroup.greatmanSkillType == skill)
      self->Rebuild();
  };
  hooks->onChangeGreatmanInfo =
      when([](const ActiveSkillDataGroup& g) { return g.isGreatmanSkill; });
  hooks->onWorldTreasureCoolTime =
      when([](const ActiveSkillDataGroup& g) { return !g.isGreatmanSkill; });
  auto groupIs = [](WorldTreasureSkillTypeGroup want) {
    return [want](const ActiveSkillDataGroup& g) {
      // A great man skill is given no mapping, and a treasure skill may lack one; both answer
      // false, so the button stays as it is.
      const auto* m = g.isGreatmanSkill ? nullptr : QuickSlotMappingOf(g.worldTreasureSkillType);
      return m && m->WorldTreasureSkillGroup == want;
    };
  };
  hooks->onWorldTreasureDurationEnd = when(groupIs(WorldTreasureSkillTypeGroup::WTSTG_Buff));
  hooks->onDurationActive = when(groupIs(WorldTreasureSkillTypeGroup::WTSTG_DurationActive));
  hooks->onChangeBuff = when([](const ActiveSkillDataGroup& g) { return g.isDurationTime; });
}

// The stored record is a snapshot, so a fresh one is worked out for the same skill and fed through
// SetInfo. The button keeps its place in the strip, because sorting happens only when the list is
// built.
void SkillQuickSlotList::Rebuild() {
  SetInfo(
      skillDataGroup.isGreatmanSkill
          ? GU::GetGreatmanActiveSkillDataGroup(skillDataGroup.greatmanSkillType, QuickSlotTick())
          : GU::GetWorldTreasureActiveSkillDataGroup(skillDataGroup.worldTreasureSkillType));
}

void SkillQuickSlotList::SetInfo(const ActiveSkillDataGroup& group) {
  // Stored before branching, since both branches and the later label updates read the member and
  // not the argument.
  skillDataGroup = group;
  if (group.isGreatmanSkill)
    SetInfoForGreatman();
  else
    SetInfoForWorldTreasure();
}

void SkillQuickSlotList::SetInfoForGreatman() {
  buttonFrameSprite->SetSpriteName("ActionIcon_button");
  const GreatmanSkillType skill = skillDataGroup.greatmanSkillType;
  const GreatManType owner = QuickSlotOwnerOf(skill);
  GU::SetGreatmanSkillSprite(skillSprite.Get(), skill);
  const auto group = datatables::GreatmanTable()->GetGreatmanSkillTypeGroup(skill);
  // SetInfo runs repeatedly on the same button, so every sign is switched off before at most one
  // is switched on.
  gm::Show(lockIcon, false);
  gm::Show(coolTime, false);
  gm::Show(skillDuration, false);
  gm::Show(grille, false);
  gm::Show(restoreSign, false);
  // The order of this chain decides which state wins when several hold. A learned skill that is
  // cooling down while its owner is captive shows the countdown, not the bars.
  if (!skillDataGroup.isLearned) {
    gm::Show(lockIcon, true);
  } else if (skillDataGroup.isCoolDown) {
    // A buff skill can still be in effect during its cool-down, and the held buff is what tells.
    // If there is one, the button shows the time left of the effect; otherwise it shows the wait
    // until the next use.
    const pc::Buff* b = group == GreatmanSkillTypeGroup::GSTG_Buff
                            ? GU::GetBuffByGreatmanTypeAndSkillType(owner, skill)
                            : nullptr;
    if (b) {
      gm::Show(skillDuration, true);
      durationEndTick = b->EndTick;
      UpdateLabels();
      return;
    }
    gm::Show(coolTime, true);
    const auto* cool = QuickSlotCoolRecord(owner, GU::GetGreatmanSkillSlotType(owner, skill));
    // Without a record the end tick becomes 0, so no end time from an earlier state lingers.
    coolDownEndTick = cool ? cool->CooldownEndTick : 0;
  } else if (GU::CheckGreatmanPlunderState(owner, QuickSlotTick())) {
    gm::Show(grille, true);
  } else if (GU::CheckGreatmanRestoreState(owner, QuickSlotTick())) {
    gm::Show(restoreSign, true);
  }
  // Writes the label now; otherwise the text of the previous state would stay until the next
  // Update.
  UpdateLabels();
}

void SkillQuickSlotList::SetInfoForWorldTreasure() {
  buttonFrameSprite->SetSpriteName("ActionIcon_button2");
  gm::Show(lockIcon, false);
  gm::Show(coolTime, false);
  gm::Show(skillDuration, false);
  gm::Show(grille, false);
  gm::Show(restoreSign, false);
  const WorldTreasureSkillType skill = skillDataGroup.worldTreasureSkillType;
  for (const auto& row : datatables::WorldTreasureTable()->WorldTreasureSkillDisplay)
    if (row.WorldTreasureSkillType == skill) {
      skillSprite->SetSpriteName(row.WorldTreasureSkillIcon);
      break;
    }
  // A skill that is not cooling down has no countdown, so only its effect object is decided here,
  // by whether the rules allow the skill to be used now.
  if (!skillDataGroup.isCoolDown) {
    gm::Show(worldTreasureEffObj, GU::CheckUseWorldTreasureSkill(skill, false));
    return;
  }
  // Running time is told apart only within the cool-down, as a running skill carries both flags.
  // Just the end tick is stored here; the next Update writes the text.
  if (skillDataGroup.isDurationTime) {
    gm::Show(skillDuration, true);
    durationEndTick = GU::GetWorldTreasureSkillDurationTime(skill);
  } else {
    gm::Show(coolTime, true);
    coolDownEndTick = GU::GetWorldTreasureSkillCoolDownTick(skill);
  }
}

void SkillQuickSlotList::Update() {
  View::Update();
  UpdateLabels();
}

void SkillQuickSlotList::UpdateLabels() {
  // Runs each frame, and a skill without a cool-down has nothing to count. Otherwise the text is
  // worked out anew from the end tick, so skipped frames cause no drift: with an end of 9000 and a
  // current tick of 8400, 600 goes to the formatter.
  if (!skillDataGroup.isCoolDown) return;
  if (skillDataGroup.isDurationTime)
    skillDurationLabel->SetText(QuickSlotRemainText(durationEndTick));
  else
    coolTimeLabel->SetText(QuickSlotRemainText(coolDownEndTick));
}

void SkillQuickSlotList::OnListClick() {
  auto* ui = gm::Manager();
  if (!ui) return;
  // Both kinds of detail are closed first, so a tap on a great man skill does not leave a treasure
  // skill's detail open, or the other way round.
  ui->ClosePopup(ui::PopupType::GreatManSkillQuickSlotDetail);
  ui->ClosePopup(ui::PopupType::WorldTreasureSkillQuickSlotDetail);
  if (skillDataGroup.isGreatmanSkill) {
    if (auto* p = ui->MakePopup<GreatManSkillQuickSlotDetailPopup>(
            ui::PopupType::GreatManSkillQuickSlotDetail))
      p->SetInfo(skillDataGroup.greatmanSkillType);
  } else {
    field::WorldTreasureSkillQuickSlotDetailUI::Open(skillDataGroup.worldTreasureSkillType);
  }
}

// ---- The detail -----------------------------------------------------------------------------

void GreatManSkillQuickSlotDetailPopup::Awake() {
  PopupController::Awake();
  gm::MakeSwitchable(useButton.Get());
  gm::BindClick(useButton.Get(), this, &GreatManSkillQuickSlotDetailPopup::OnUse);
  gm::BindClick(restoreStateBtn.Get(), this,
                &GreatManSkillQuickSlotDetailPopup::OnClickRestoreStateButton);
  gm::BindClick(greatmanButton.Get(), this,
                &GreatManSkillQuickSlotDetailPopup::OnClickGreatmanInfoBtn);
  gm::BindClick(backButton.Get(), this, &GreatManSkillQuickSlotDetailPopup::OnClickBackButton);
  auto weak = WeakAs<GreatManSkillQuickSlotDetailPopup>();
  auto* hooks = gm::HooksOf(GetObject());
  // While a buff runs, the state line belongs to its remaining time, which Update writes; a
  // cool-down tick must not overwrite it.
  hooks->onUpdateSkillCool = [weak](GreatManType type, GreatmanSkillType skill) {
    auto* self = weak.Get();
    if (self && type == self->greatManType && skill == self->greatmanSkillType && !self->buff)
      self->SetCurrentCooltimeText();
  };
  hooks->onFinishSkillCool = [weak](GreatManType type, GreatmanSkillType skill) {
    auto* self = weak.Get();
    if (!self || type != self->greatManType || skill != self->greatmanSkillType) return;
    self->greatmanSkillCoolTimeInfo.reset();
    self->SetInfo(self->greatmanSkillType);
  };
  // A changed buff may have started or ended this skill's effect, and only skills of the buff
  // group show one, so the others skip the reload.
  hooks->onChangeBuff = [weak] {
    auto* self = weak.Get();
    if (self && self->greatmanSkillTypeGroup == GreatmanSkillTypeGroup::GSTG_Buff)
      self->SetInfo(self->greatmanSkillType);
  };
  hooks->onChangeGreatmanInfo = [weak] {
    if (auto* self = weak.Get()) self->SetInfo(self->greatmanSkillType);
  };
}

void GreatManSkillQuickSlotDetailPopup::Update() {
  PopupController::Update();
  // Only the buff's time is refreshed each frame. The cool-down text moves on when the
  // onUpdateSkillCool hook fires.
  if (buff) SetCurrentDurationTime();
}

void GreatManSkillQuickSlotDetailPopup::SetInfo(GreatmanSkillType skill) {
  // SetInfo is the opener's entry and also the refresh the hooks use, so every state object is
  // hidden before SetButton and SetTexture show the ones that apply.
  gm::Show(waitSkillBtn, false);
  gm::Show(notYetResearchBtn, false);
  gm::Show(grille, false);
  gm::Show(cross, false);
  gm::Show(plunderStateBtn, false);
  gm::Show(restoreStateBtn, false);
  greatmanSkillType = skill;
  const auto& table = *datatables::GreatmanTable();
  // The lookups build on each other: the skill gives the great man, both give the slot, and great
  // man and slot give the cool-down record. SetButton, SetTexture and SetText read these members,
  // so they come last.
  greatManType = table.GetGreatmanType(skill);
  greatmanSkillSlotType = GU::GetGreatmanSkillSlotType(greatManType, skill);
  greatmanNameLabel->SetText(GU::GetGreatmanName(greatManType));
  skillNameLabel->SetText(GU::GetGreatmanSkillName(skill));
  GU::SetGreatmanSkillSprite(skillIconSprite.Get(), skill);
  greatmanSkillTypeGroup = table.GetGreatmanSkillTypeGroup(skill);
  // Filled with a copy of the held record, and left empty if the lord does not have this great
  // man. The later steps and the click handlers test for that.
  greatmanInfo.reset();
  if (const pc::GreatmanInfo* man = GU::GetMyGreatman(greatManType)) greatmanInfo = *man;
  greatmanSkillCoolTimeInfo.reset();
  if (const auto* cool = QuickSlotCoolRecord(greatManType, greatmanSkillSlotType))
    greatmanSkillCoolTimeInfo = *cool;
  skillExplainLabel->SetText(GU::GetGreatmanSkillExplainString(skill));
  // Cleared before SetText, which fills it again only if a buff is running. A leftover value would
  // keep Update counting down a buff that has ended.
  buff.reset();
  SetButton();
  SetTexture();
  SetText();
}

void GreatManSkillQuickSlotDetailPopup::SetButton() {
  // The early returns make the states exclusive, so one of the four button objects is showing at
  // the end: not usable, captive, recovering or ready for use.
  if (!GU::CheckPossibleUseGreatmanSkill(greatmanSkillType)) {
    gm::Show(notYetResearchBtn, true);
    return;
  }
  if (GU::CheckGreatmanPlunderState(greatManType, QuickSlotTick())) {
    gm::Show(plunderStateBtn, true);
    return;
  }
  if (greatmanInfo && QuickSlotTick() < greatmanInfo->RestoreEndTick) {
    gm::Show(restoreStateBtn, true);
    return;
  }
  gm::Show(waitSkillBtn, true);
  // The end tick itself already counts as ready: with an end of 1000 the button is off at tick 999
  // and on at 1000. No record at all also means ready.
  if (auto* b = useButton.Get())
    b->SetIsEnabled(!greatmanSkillCoolTimeInfo ||
                    QuickSlotTick() >= greatmanSkillCoolTimeInfo->CooldownEndTick);
}

void GreatManSkillQuickSlotDetailPopup::SetTexture() {
  greatmanTexture->mainTexture = GU::GetBigGreatManImage(greatManType);
  grayShader = false;
  // The colour is reset ahead of the early returns, or a freed great man would keep the darkened
  // portrait of his captivity.
  greatmanTexture->color = widgets::Color{};
  if (!greatmanInfo || !GU::CheckPossibleUseGreatmanSkill(greatmanSkillType)) return;
  if (GU::CheckGreatmanPlunderState(greatManType, QuickSlotTick())) {
    gm::Show(grille, true);
    grayShader = true;
    greatmanTexture->color = widgets::Color{0.5f, 0.5f, 0.5f, 1};
    return;
  }
  // A recovering great man gets the cross but keeps the normal colour; only captivity darkens the
  // portrait.
  if (QuickSlotTick() < greatmanInfo->RestoreEndTick) gm::Show(cross, true);
}

void GreatManSkillQuickSlotDetailPopup::SetText() {
  if (!GU::CheckPossibleUseGreatmanSkill(greatmanSkillType)) {
    skillStateLabel->SetText(gm::Text(20006));
    return;
  }
  if (greatmanSkillCoolTimeInfo && greatmanSkillCoolTimeInfo->CooldownEndTick > QuickSlotTick()) {
    // An active skill's line waits for the hub's next cool-down tick.
    if (greatmanSkillTypeGroup != GreatmanSkillTypeGroup::GSTG_Buff) return;
    // Filling buff is what starts the refresh in Update. The first text is written here, so the
    // line is right before the next frame.
    if (const pc::Buff* b =
            GU::GetBuffByGreatmanTypeAndSkillType(greatManType, greatmanSkillType)) {
      buff = *b;
      SetCurrentDurationTime();
    } else {
      SetCurrentCooltimeText();
    }
    return;
  }
  // With no cool-down running, the line shows the full cool-down the skill would have, taken from
  // the table.
  SetMaxCooltimeText();
}

void GreatManSkillQuickSlotDetailPopup::SetCurrentDurationTime() {
  if (buff) skillStateLabel->SetText(gm::Text(20008, QuickSlotRemainText(buff->EndTick)));
}

void GreatManSkillQuickSlotDetailPopup::SetCurrentCooltimeText() {
  // The stored copy may still be empty when a cool-down tick arrives, so the held list is searched
  // once more. If it has no record either, the line keeps its present text.
  if (!greatmanSkillCoolTimeInfo)
    if (const auto* cool = QuickSlotCoolRecord(
            greatManType, GU::GetGreatmanSkillSlotType(greatManType, greatmanSkillType)))
      greatmanSkillCoolTimeInfo = *cool;
  if (!greatmanSkillCoolTimeInfo) return;
  skillStateLabel->SetText(
      gm::Text(20007, QuickSlotRemainText(greatmanSkillCoolTimeInfo->CooldownEndTick)));
}

void GreatManSkillQuickSlotDetailPopup::SetMaxCooltimeText() {
  // Stays 0 for a skill of another group or one without a row. The table counts in seconds, so the
  // text comes from the seconds formatter and not from the one used for tick differences.
  int32_t sec = 0;
  const auto& table = *datatables::GreatmanTable();
  if (greatmanSkillTypeGroup == GreatmanSkillTypeGroup::GSTG_Active) {
    for (const auto& r : table.GreatmanSkill_Active)
      if (r.GreatmanSkillType == greatmanSkillType) {
        sec = r.CoolTimeSec;
        break;
      }
  } else if (greatmanSkillTypeGroup == GreatmanSkillTypeGroup::GSTG_Buff) {
    for (const auto& r : table.GreatmanSkill_Buff)
      if (r.GreatmanSkillType == greatmanSkillType) {
        sec = r.CoolTimeSec;
        break;
      }
  }
  skillStateLabel->SetText(gm::Text(20007, GU::GetTimeTextUseSec(sec)));
}

void GreatManSkillQuickSlotDetailPopup::OnUse() {
  auto* ui = gm::Manager();
  auto* ok = ui ? ui->MakePopup<ui::OKPopup>(ui::PopupType::OK) : nullptr;
  if (!ok) return;
  // Type and slot are copied into the closure, so the request names the skill the player was asked
  // about, even if this popup has closed or switched to another skill by then.
  const GreatManType type = greatManType;
  const auto slot = greatmanSkillSlotType;
  ok->SetPopup(gm::Text(20009, GU::GetGreatmanSkillName(greatmanSkillType)), [type, slot] {
    if (auto* m = gm::Manager()) m->ClosePopup(ui::PopupType::OK);
    if (auto* hub = gm::Hub()) hub->ReqUseGreatmanSkill(type, slot);
  });
}

void GreatManSkillQuickSlotDetailPopup::OnClickGreatmanInfoBtn() {
  auto* ui = gm::Manager();
  if (!ui) return;
  // A great man the lord does not have has no record to manage, so his dictionary entry opens
  // instead.
  if (!greatmanInfo) {
    if (auto* p =
            ui->MakePopup<GreatManDictionaryDetailPopup>(ui::PopupType::GreatManDictionaryDetail))
      p->SetData(greatManType);
    return;
  }
  // A captive or recovering great man leads to the state popup, the same one the restore button
  // opens, and not to the management screen.
  if (GU::CheckGreatmanPlunderState(greatManType, QuickSlotTick()) ||
      QuickSlotTick() < greatmanInfo->RestoreEndTick)
    return OnClickRestoreStateButton();
  if (auto* p = ui->MakePopup<GreatManManageDetailPopup>(ui::PopupType::GreatManManageDetail))
    p->SetData(*greatmanInfo);
}

void GreatManSkillQuickSlotDetailPopup::OnClickRestoreStateButton() {
  auto* ui = gm::Manager();
  // The state popup needs a held record to show, so without one the tap does nothing.
  if (!ui || !greatmanInfo) return;
  if (auto* p = ui->MakePopup<GreatManPlunderInfoPopup>(ui::PopupType::GreatManPlunderInfo))
    p->SetInfo(*greatmanInfo);
}

}  // namespace content
