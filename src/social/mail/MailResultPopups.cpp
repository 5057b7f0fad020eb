/*
 * Fills the popups for raid monster, ruins and support troop mails, and the reward list popup. The
 * three mail popups hand the mail to MailBasePopup::SetInfo first, then read its typed body and
 * write labels and grid rows from it. The raid popup keeps the body and the computed power as
 * members, because its buff button reads them long after SetInfo has returned. Grids are emptied
 * and then refilled through ResultRow, which names rows by the child count.
 */
#include "social/mail/MailResultPopups.h"

#include <any>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "protocol/MailBodies.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldRaid.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/hero/UnitRules.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "social/mail/MailBattleBuffInfoPopup.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/RaidMonsterTable.h"
#include "tables/groups/RewardTable.h"
#include "widgets/Markup.h"

namespace social {

namespace pc = packet_client2continent;
using mailui::Bind;
using mailui::ClearChildren;
using mailui::kMail;
using mailui::Show;
namespace GU = rules::GameUtils;

namespace {

// Gives an empty string when the position is absent or has fewer than two numbers, and ignores
// numbers past the second. {120, 45} becomes the link text for 120 and 45, while {120} becomes "".
std::string ResultPos(const std::optional<std::vector<int32_t>>& p) {
  return p && p->size() >= 2 ? GU::GetCoordinateLinkURLText((*p)[0], (*p)[1]) : std::string();
}

// A fresh row under `parent` with the labels a common row fills.
ui::CommonList& ResultRow(engine::Object& parent, std::initializer_list<const char*> labels) {
  // The name is the current child count, so rows become "0", "1", "2". This stays unique only
  // while rows are added at the end of a fully cleared grid: with "0" and "2" left, the count 2
  // would find the old "2" again.
  const std::string id = std::to_string(parent.Children().size());
  engine::Object* row = widgets::FindOrCreatePath(parent, id.c_str());
  for (const char* name : labels) {
    engine::Object* o = widgets::FindOrCreatePath(*row, name);
    if (!o->GetComponent<widgets::UILabel>()) o->AddComponent<widgets::UILabel>();
  }
  auto* list = row->GetComponent<ui::CommonList>();
  return list ? *list : *row->AddComponent<ui::CommonList>();
}

// Copies the attacker's units with either their starting or their lost count. A unit with
// OriginCount 1000, DeathCount 30 and InjuredCount 120 yields 150 when lost is true, otherwise
// 1000. A missing lord or unit list yields no units.
std::vector<pc::UnitObj> RaidUnits(const pc::RaidMonsterAttackResultMailBody& body, bool lost) {
  std::vector<pc::UnitObj> units;
  if (body.MyBattleLordInfo && body.MyBattleLordInfo->Units)
    for (const auto& u : *body.MyBattleLordInfo->Units)
      units.push_back({u.Type, lost ? u.DeathCount + u.InjuredCount : u.OriginCount});
  return units;
}

std::string RaidPowerText(float p) { return base::Format("{0:#,0.##}", p); }

}  // namespace

// Appends without clearing, so the caller empties the grid first. The layout runs once, after the
// last row.
void AddUnitRows(widgets::UIGrid& grid, const std::vector<pc::UnitObj>& units) {
  for (const auto& u : units)
    ResultRow(grid.GetObject(), {"UnitName", "UnitCount"}).SetInfoForUnit(u);
  grid.Reposition();
}

// Sums ExpAmount times ItemCount over the items found in Item_ExpItem; other items add nothing.
// Three items worth 500 and two worth 1000 give 3500.
int64_t RaidGainedExp(const std::vector<pc::InvenItem>& items) {
  const auto table = datatables::ItemTable();
  int64_t exp = 0;
  for (const auto& item : items)
    for (const auto& row : table->Item_ExpItem)
      if (static_cast<uint16_t>(row.ItemTypeNum) == item.ItemType) {
        // Both steps saturate, so a huge count stops at the int64_t limit instead of wrapping to a
        // negative total.
        exp = base::SaturatingAdd(
            exp, base::SaturatingMul(static_cast<int64_t>(row.ExpAmount), item.ItemCount));
        // Only the first matching row counts, so a type listed twice in the table is not added
        // twice.
        break;
      }
  return exp;
}

float RaidTroopPower(const pc::RaidMonsterAttackResultMailBody& body) {
  return GU::GetPower(std::optional(RaidUnits(body, false)));
}

// Injured units count as lost here, not just the dead.
float RaidLostPower(const pc::RaidMonsterAttackResultMailBody& body) {
  return GU::GetPower(std::optional(RaidUnits(body, true)));
}

// ---- Raid monster ----------------------------------------------------------------------------

void MailRaidMonsterPopup::Awake() {
  MailButtonsPopup::Awake();
  Bind(buffButton.Get(), this, &MailRaidMonsterPopup::OnBuff);
  Bind(rankingButton.Get(), this, &MailRaidMonsterPopup::OnRanking);
}

void MailRaidMonsterPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  HideItemParts();
  if (auto raid = mail.data.As<pc::RaidMonsterAttackResultMailBody>()) body = *raid;
  const auto type = static_cast<nDataTables::RaidMonsterType>(body.MonType);
  monsterTexture->mainTexture = GU::GetRaidMonsterSpriteName(type, body.Level);
  monsterNameLabel->SetText(GU::GetRaidMonsterName(type));
  posLabel->SetText(ResultPos(body.Pos));
  SetTimeLabel(timeLabel.Get());
  gainExpLabel->SetText(base::Format(
      "{0:N0}", RaidGainedExp(body.GainItemList.value_or(std::vector<pc::InvenItem>{}))));
  // Kept as a member because OnBuff shows the same figure on the attacker's side.
  power = RaidTroopPower(body);
  powerLabel->SetText(RaidPowerText(power));
  attackDmgLabel->SetText(base::Format("{0:N0}", body.ReducePower));
  gainDmgLabel->SetText(RaidPowerText(RaidLostPower(body)));
}

// Looks up the composition row for the monster's type and level. The scan runs to the end, so the
// last match would win, and with no match the power stays 0.
void MailRaidMonsterPopup::OnBuff() {
  const auto type = static_cast<nDataTables::RaidMonsterType>(body.MonType);
  float monsterPower = 0;
  const auto raids = datatables::RaidMonsterTable();
  for (const auto& row : raids->RaidMonster_Composition)
    if (row.RaidMonsterType == type && row.MonsterLevel == body.Level)
      monsterPower =
          GU::GetPower(std::optional(nDataTables::cRaidMonsterTable::GetCompositionUnitObj(row)));
  // Left: the attacker; right: the monster with its army's power and no effects.
  if (!ui::UIManager::HasInstance()) return;
  auto* buff = ui::UIManager::instance()->MakePopup<MailBattleBuffInfoPopup>(
      ui::PopupType::MailBattleBuffInfo);
  if (!buff) return;
  buff->SetInfo_Left(body.AllianceInitial.value_or(""), body.AttackerLordNickname.value_or(""),
                     power, static_cast<nDataTables::GreatManType>(body.AttackerMainGreatmanType),
                     body.AttackerApplyEffect.value_or(std::vector<pc::Effect>{}));
  buff->SetInfo_Right("", GU::GetRaidMonsterName(type), monsterPower,
                      GU::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Unit),
                      GU::GetRaidMonsterSpriteName(type, body.Level), {});
}

void MailRaidMonsterPopup::OnRanking() {
  routine::Hub<routine::HubWorldRaid>()->OpenRaidEventRewardPopup();
}

// ---- Ruins -----------------------------------------------------------------------------------

void MailRuinPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  if (auto ruin = mail.data.As<pc::RuinsResultMailBody>()) ruinsResultMailBody = *ruin;
  const auto& body = ruinsResultMailBody;
  titleLabel->SetText(rules::LocalText(kMail, 10089));
  // The two ticks are subtracted as nanoseconds: a difference of 90,000,000,000 is shown as 90
  // seconds' worth of time.
  contentLabel->SetText(
      rules::LocalText(kMail, 10196, ResultPos(body.Pos),
                       GU::GetTimeTextUseNanoSec(body.ExploreEndTick - body.ExploreStartTick)));
  SetItem();
  // Depends on whether the list is present, not on its length.
  Show(emptyUnit.Get(), !body.InjuredUnits.has_value());
  // Runs even without a list, so rows from an earlier mail don't remain.
  ClearChildren(&troopGrid->GetObject());
  int64_t count = 0;
  if (body.InjuredUnits) {
    AddUnitRows(*troopGrid, *body.InjuredUnits);
    // Widened to 64 bits before adding; 40 and 25 injured give 65.
    for (const auto& u : *body.InjuredUnits) count = base::SaturatingAdd(count, int64_t{u.Count});
  }
  troopCountLabel->SetText(rules::LocalText(kMail, 10081, count));
  SetTimeLabel(timeLabel.Get());
}

// ---- Support troops --------------------------------------------------------------------------

void MailSupportTroopPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  HideItemParts();
  // A mail with neither body then ends with an empty grid rather than the previous mail's units.
  unitList.clear();
  if (auto recv = mail.data.As<pc::SupportTroopRecvMailBody>()) {
    titleLabel->SetText(rules::LocalText(kMail, 10202));
    // The nickname is player text, so its markup is escaped. The position goes in unescaped
    // because its link has to work as markup.
    contentLabel->SetText(rules::LocalText(kMail, 10221,
                                           widgets::EscapeMarkup(recv->LordNickname.value_or("")),
                                           ResultPos(recv->SrcTownPos)));
    unitList = recv->Units.value_or(std::vector<pc::UnitObj>{});
  } else if (auto sent = mail.data.As<pc::SupportTroopSendMailBody>()) {
    titleLabel->SetText(rules::LocalText(kMail, 10202));
    contentLabel->SetText(
        rules::LocalText(kMail, 10256, widgets::EscapeMarkup(sent->LordNickname.value_or(""))));
    unitList = sent->Units.value_or(std::vector<pc::UnitObj>{});
  }
  ClearChildren(&troopGrid->GetObject());
  AddUnitRows(*troopGrid, unitList);
  SetTimeLabel(timeLabel.Get());
}

// ---- Reward list -----------------------------------------------------------------------------

void MailRewardPopup::Awake() {
  PopupController::Awake();
  Bind(backButton.Get(), this, &PopupController::OnClickBackButton);
}

// The group picks the help text and, with rewardIdx, the rows; itemType only supplies the name
// shown above them.
void MailRewardPopup::SetInfo(nDataTables::CommonRewardTypeGroup group, int32_t rewardIdx,
                              uint16_t itemType) {
  using G = nDataTables::CommonRewardTypeGroup;
  switch (group) {
    case G::CRTG_RandomReward:
      helpLabel->SetText(rules::LocalText(kMail, 43));
      break;
    case G::CRTG_FixedRandomReward:
      helpLabel->SetText(rules::LocalText(kMail, 47));
      break;
    case G::CRTG_FixReward:
      helpLabel->SetText(rules::LocalText(kMail, 44));
      break;
    default:
      break;  // the label keeps its text
  }
  itemNameLabel->SetText(
      GU::GetItemName(static_cast<nDataTables::ItemType>(itemType)).value_or(""));
  // Must come before the loop, since ResultRow numbers rows from the children already there.
  ClearChildren(&grid->GetObject());
  const auto rewards = datatables::RewardTable();
  for (const auto& item : rewards->GetRewardItemList(group, rewardIdx))
    ResultRow(grid->GetObject(), {"ItemName", "ItemCount"}).SetInfoForItem(item);
  grid->Reposition();
}

// Does nothing when there is no UIManager or the popup can't be made.
void OpenRewardList(ui::RewardListChoice choice, uint16_t itemType) {
  if (!ui::UIManager::HasInstance()) return;
  if (auto* popup =
          ui::UIManager::instance()->MakePopup<MailRewardPopup>(ui::PopupType::MailReward))
    popup->SetInfo(choice.group, choice.rewardIdx, itemType);
}

}  // namespace social
