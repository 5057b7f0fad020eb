/*
 * Turns a battle mail's typed body into the labels, pictures and bars of the reports on fights
 * with non-player enemies. SetInfo passes the mail to the base class, takes out the body and stops
 * there if none is found. The two-column reports then fill the player's side, which stores
 * myPower, and after it the enemy's side, which stores monPower and returns the power lost. Rally
 * reports look up the leader first and turn that loss into a contribution percentage. OnBuff runs
 * later, on a click, and relies on the body, names and powers SetInfo left behind. The invasion
 * report does its own filling from power totals.
 */
#include "social/mail/MailBattleMonsterPopups.h"

#include "base/Format.h"
#include "core/Debug.h"
#include "engine/AssetBundle.h"
#include "routine/HubAccess.h"
#include "routine/world/HubWorldInvasion.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/battle/BattleReportRules.h"
#include "rules/field/BanditRules.h"
#include "rules/field/FieldNames.h"
#include "rules/field/MonsterInvade.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconWidgets.h"
#include "rules/item/ItemGroups.h"
#include "rules/text/LocalText.h"
#include "social/mail/MailBattleBuffInfoPopup.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "tables/groups/MailTable.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"

namespace social {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using mailui::Bind;
using mailui::kMail;
using mailui::Show;
using nDataTables::BattleResultType;
using nDataTables::GreatManType;

namespace {

using Units = std::vector<pc::BattleUnitInfo>;
using Kills = std::vector<pc::KillUnitInfo>;

// Copies an optional list out of a mail body, an absent one becoming empty, so callers can loop or
// convert without checking. The copy also means that changing the result leaves the mail
// untouched.
template <class T>
std::vector<T> MonsterList(const std::optional<std::vector<T>>& list) {
  return list ? *list : std::vector<T>{};
}

// The great man an alliance monster of the level shows: its first attribute row's.
GreatManType MonsterGreatman(int level) {
  // Several rows may carry the same level; the first in table order decides.
  for (const auto& row : datatables::AllianceBuildingTable()->AllianceMonster_Attribute)
    if (row.AllianceMonsterLevel == level) return row.GreatManType;
  // A level without a row yields no great man, and the callers pass that on as it is.
  return GreatManType::GMT_None;
}

// Groups thousands and keeps at most two decimals, so 1234.5 reads 1,234.5 and a zero still prints
// its digit.
std::string PowerText(double value) { return base::Format("{0:#,0.##}", value); }

// Power of the dead and wounded: all units' power less the survivors'.
float LostPower(const Units& units) {
  // The two flags leave the wounded and the dead out of the second sum. Units worth 1,000 with 700
  // still standing give 300. The invasion report relies on this when it clears the wounded to get
  // the dead alone.
  return GU::GetPower(units) - GU::GetPower(units, true, true);
}

// A missing total and a total without a unit list both come out as no units, so a rally column
// shows zero counts instead of failing.
Units TotalUnits(const std::shared_ptr<pc::BattleTotalInfo>& t) {
  return t ? MonsterList(t->Units) : Units{};
}
// Kills travel in a list of their own beside the units, and a missing one likewise counts as no
// kills.
Kills TotalKills(const std::shared_ptr<pc::BattleTotalInfo>& t) {
  return t ? MonsterList(t->KillUnit) : Kills{};
}

// A part the layout does not have is skipped, and the rest of the report still fills.
void SetMonsterText(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// The picture widgets take a texture by name, so a missing asset becomes an empty name instead of
// a null access.
std::string TextureName(const std::shared_ptr<engine::Asset>& asset) {
  return asset ? asset->Name() : std::string();
}

// Asks whether the manager exists before fetching it, so a click without one does nothing.
ui::UIManager* MonsterUi() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// Folds two failures, no manager and no popup made, into one null that the callers test once.
MailBattleBuffInfoPopup* OpenBuff() {
  ui::UIManager* ui = MonsterUi();
  return ui ? ui->MakePopup<MailBattleBuffInfoPopup>(ui::PopupType::MailBattleBuffInfo) : nullptr;
}

// The share of the enemy's power this side destroyed, as a percentage; 0 when the enemy had no
// power to lose.
double Contribution(float enemyLost, float enemyPower, float startPowerRate) {
  // Only an exact zero is caught here, which is the one value the division below cannot take.
  if (enemyPower == 0) return 0;
  // The rate scales the whole side's damage down to one lord's part. A loss of 300 out of 1,000
  // with a rate of 0.5 gives 0.3 * 0.5 * 100 = 15.
  return static_cast<double>(enemyLost) / enemyPower * startPowerRate * 100.0;
}

}  // namespace

// ---- The shared layout ---------------------------------------------------------------------

void MailBattleMonsterLayout::Awake() {
  MailBasePopup::Awake();
  Bind(backButton.Get(), this, &MailBasePopup::OnClickBackButton);
  Bind(lockButton.Get(), this, &MailBasePopup::OnLock);
  Bind(shareButton.Get(), this, &MailBasePopup::OnShared);
  Bind(replayButton.Get(), this, &MailBattleMonsterLayout::OnReplay);
  Bind(detailButton.Get(), this, &MailBattleMonsterLayout::OnDetail);
  // OnBuff is pure virtual in this class, so the click reaches the version of whichever report is
  // open.
  Bind(buffButton.Get(), this, &MailBattleMonsterLayout::OnBuff);
}

// Looks for the rally's leader among its lords by nickname, the first match winning. Missing
// nicknames compare as empty strings on both sides.
void MailBattleMonsterLayout::FindLeader(
    const std::optional<std::vector<pc::BattleLordInfo>>& lords,
    const std::optional<std::string>& nickname) {
  // Cleared first, so a popup filled a second time cannot keep the leader of the mail before.
  leader.reset();
  for (const auto& l : MonsterList(lords))
    if (l.LordNickname.value_or("") == nickname.value_or("")) {
      // A copy, because the list being walked is a temporary that ends with the loop, while OnBuff
      // needs the leader later.
      leader = l;
      break;
    }
}

// Fills the player's column and stores myPower for the buff popup. The counts are summed over all
// units in 64 bits, so large rallies do not overflow the per-unit type.
void MailBattleMonsterLayout::SetPlayer(const std::string& name, const std::vector<int32_t>& pos,
                                        const Units& units, const Kills& kills, uint16_t greatMan) {
  int64_t total = 0, wounded = 0, dead = 0, killed = 0;
  for (const auto& u : units) {
    total += u.OriginCount;
    wounded += u.InjuredCount;
    dead += u.DeathCount;
  }
  for (const auto& k : kills) killed += k.KillCount;
  // The power of the whole force, fallen included; the loss line below is worked out separately
  // from the same units.
  myPower = GU::GetPower(units);
  // The name is chosen by a player, so its markup characters are escaped to show as plain text.
  SetMonsterText(ally.name.Get(), widgets::EscapeMarkup(name));
  SetMonsterText(ally.coordinate.Get(), MailCoordinateText(pos));
  SetMonsterText(ally.losePower.Get(), rules::LocalText(kMail, 10065, PowerText(LostPower(units))));
  SetMonsterText(ally.total.Get(), PowerText(static_cast<double>(total)));
  SetMonsterText(ally.kill.Get(), PowerText(static_cast<double>(killed)));
  SetMonsterText(ally.wounded.Get(), PowerText(static_cast<double>(wounded)));
  // Survivors are derived, not sent: 1,000 troops with 200 wounded and 100 dead leave 700.
  SetMonsterText(ally.survivor.Get(), PowerText(static_cast<double>(total - wounded - dead)));
  if (auto* t = ally.portrait.Get())
    t->mainTexture = GU::GetBigGreatManImage(GreatManType(greatMan));
}

// Fills the enemy's column from monName, which the caller must therefore set beforehand. It stores
// monPower and returns the lost power, the two figures a contribution is worked out from.
float MailBattleMonsterLayout::SetEnemy(const std::vector<int32_t>& pos, const Units& units,
                                        bool withLostPowerLine) {
  SetMonsterText(enemyName.Get(), monName);
  SetMonsterText(enemyCoordinate.Get(), MailCoordinateText(pos));
  const float lost = LostPower(units);
  monPower = GU::GetPower(units);
  // Hiding the line does not affect the result: the alliance-monster report shows no loss here but
  // still uses the returned value.
  Show(enemyLosePower.Get(), withLostPowerLine);
  if (withLostPowerLine)
    SetMonsterText(enemyLosePower.Get(), rules::LocalText(kMail, 10065, PowerText(lost)));
  return lost;
}

// Takes the player's outcome and mirrors it for the enemy. An empty value means a battle without a
// winner, and then the result words and colour bands of both sides are hidden.
void MailBattleMonsterLayout::SetResults(std::optional<bool> won) {
  for (auto* s : {ally.result.Get(), ally.band.Get(), enemyResult.Get(), enemyBand.Get()})
    Show(s, won.has_value());
  // The sprites are already hidden at this point, so their old words and colours may stay.
  if (!won) return;
  const auto mine = *won ? BattleResultType::BRT_Win : BattleResultType::BRT_Lose;
  const auto theirs = *won ? BattleResultType::BRT_Lose : BattleResultType::BRT_Win;
  if (auto* s = ally.result.Get()) s->SetSpriteName(GU::GetMailResultSpriteName(mine));
  if (auto* s = enemyResult.Get()) s->SetSpriteName(GU::GetMailResultSpriteName(theirs));
  if (auto* s = ally.band.Get()) s->color = MailResultWidgetColor(mine);
  if (auto* s = enemyBand.Get()) s->color = MailResultWidgetColor(theirs);
  // The bands tell the result by colour alone.
  for (auto* s : {ally.band.Get(), enemyBand.Get()})
    if (s) widgets::ShowColourOnDump(s->GetObject());
}

// Shows what the contribution earned in the four basic resources, counting the reward items that
// belong to each.
void MailBattleMonsterLayout::SetContributionResources(
    const std::optional<std::vector<pc::InvenItem>>& items) {
  const auto rows = datatables::ItemTable()->Item_ResourceItem;
  using S = nDataTables::StackableType;
  // Kept in a named variable because the counting call below takes its address for each cell.
  const std::vector<pc::InvenItem> list = MonsterList(items);
  // Pairs each label with its resource; showing a further resource takes just one more row here.
  const std::pair<widgets::UILabel*, S> cells[] = {{foodLabel.Get(), S::RT_Food},
                                                   {woodLabel.Get(), S::RT_Wood},
                                                   {stoneLabel.Get(), S::RT_Stone},
                                                   {ironLabel.Get(), S::RT_Iron}};
  for (const auto& [label, type] : cells)
    SetMonsterText(
        label, rules::LocalText(
                   kMail, 78, base::Format("{0:N0}", GU::GetCountResourceItem(rows, &list, type))));
}

// Replay and detail work on the mail held by the base class, not on a body, so the shared layout
// need not know which report it belongs to.
void MailBattleMonsterLayout::OnReplay() { AskBattleMailReplay(claMailObj); }
void MailBattleMonsterLayout::OnDetail() { OpenBattleMailDetail(claMailObj); }

// ---- Hunting -------------------------------------------------------------------------------

void MailBattleMonsterPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  // Assigned before the check, so a mail with another kind of body also clears the previous one
  // and OnBuff then does nothing.
  body = mail.data.As<pc::HuntingResultMailBody>();
  if (!body) return;
  SetMonsterText(titleLabel.Get(), rules::LocalText(kMail, body->IsWin ? 10031 : 10030));
  SetTimeLabel(timeLabel.Get());
  // A hunt lists the attacker's units once, and that list is converted twice below, for the counts
  // and for the kills. The rallies instead read both from a total record.
  const auto attackers = MonsterList(body->AttackerUnits);
  const auto monsters = MonsterList(body->MonsterUnits);
  SetPlayer(body->AttackerNickname.value_or(""), MonsterList(body->AttackerTownPos),
            GU::ToBattleUnitInfoList(attackers), GU::ToKillUnitInfoList(attackers),
            body->AttackerGreatmanType);
  const auto type = static_cast<nDataTables::FieldObjType>(body->MonsterType);
  // Must come before SetEnemy, which writes this name into the enemy column.
  monName = GU::GetMonsterLevelName(type, body->MonsterLv);
  monSpriteName = GU::GetMonsterSpriteName(type, body->MonsterLv);
  // The returned loss is dropped, since a hunt shows no contribution.
  SetEnemy(MonsterList(body->Pos), GU::ToBattleUnitInfoList(monsters), true);
  if (auto* t = enemyPicture.Get())
    t->mainTexture = TextureName(GU::GetMonsterTexture(type, body->MonsterLv));
  SetResults(body->IsWin);
  // The shared layout has contribution and resource cells that a hunt has no figures for, so they
  // are hidden instead of left with stale text.
  Show(contributionLabel.Get(), false);
  for (auto* cell : {foodLabel.Get(), woodLabel.Get(), stoneLabel.Get(), ironLabel.Get()})
    Show(cell, false);
  SetItem(1);
}

void MailBattleMonsterPopup::OnBuff() {
  // The body is tested first, so no empty buff popup opens for a mail that could not be read.
  auto* buff = body ? OpenBuff() : nullptr;
  if (!buff) return;
  buff->SetInfo_Left("", body->AttackerNickname.value_or(""), myPower,
                     GreatManType(body->AttackerGreatmanType),
                     MonsterList(body->AttackerApplyEffect));
  buff->SetInfo_Right("", monName, monPower,
                      GU::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Unit), monSpriteName,
                      MonsterList(body->MonsterApplyEffect));
}

// ---- Elite bandit --------------------------------------------------------------------------

void MailBattleBanditPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  body = mail.data.As<pc::EliteBanditAttackResultMailBody>();
  if (!body) return;
  SetMonsterText(titleLabel.Get(), rules::LocalText(kMail, body->IsWin ? 76 : 77));
  // Must run before SetPlayer, whose name and portrait come from the leader found here.
  FindLeader(body->Attackers, body->AttackerLordNickname);
  SetTimeLabel(timeLabel.Get());
  SetPlayer(leader ? GU::GetAllianceInitialWithText(leader->AllianceInitial.value_or(""),
                                                    leader->LordNickname.value_or(""))
                   : std::string(),
            MonsterList(body->RallyPos), TotalUnits(body->AttackerTotalBattleInfo),
            TotalKills(body->AttackerTotalBattleInfo), leader ? leader->LordGreatmanType : 0);
  const auto bandit = static_cast<nDataTables::EliteBanditType>(body->EliteBanditType);
  monName = GU::GetBanditLevelName(bandit);
  monSpriteName = GU::GetBanditSpriteName(bandit);
  // Keeps the loss and sets monPower in one call, so the contribution below divides figures taken
  // from the same units.
  const float lost = SetEnemy(MonsterList(body->Pos),
                              GU::ToBattleUnitInfoList(MonsterList(body->MonsterUnits)), true);
  if (auto* t = enemyPicture.Get()) t->mainTexture = TextureName(GU::GetBanditTexture(bandit));
  SetResults(body->IsWin);
  // The rate belongs to the mail owner's own record; without that record it is 0 and so is the
  // contribution.
  const float rate = body->MyBattleLordInfo ? body->MyBattleLordInfo->StartPowerRate : 0.0f;
  // A lost battle earns no contribution however much of the bandit's power was destroyed, so the
  // figure is computed only for a win.
  SetMonsterText(contributionLabel.Get(),
                 rules::LocalText(kMail, 36,
                                  body->IsWin ? PowerText(Contribution(lost, monPower, rate))
                                              : std::string("0")));
  SetContributionResources(body->ContributionRewardItems);
  SetItem(2);
}

void MailBattleBanditPopup::OnBuff() {
  auto* buff = body ? OpenBuff() : nullptr;
  if (!buff) return;
  // The name is taken from the body and not from the leader, so it still shows when the leader is
  // not among the attackers; only the portrait then falls back to type 0.
  buff->SetInfo_Left(body->AllianceInitial.value_or(""), body->AttackerLordNickname.value_or(""),
                     myPower, GreatManType(leader ? leader->LordGreatmanType : 0),
                     MonsterList(body->AttackerApplyEffect));
  buff->SetInfo_Right("", monName, monPower,
                      GU::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Unit), monSpriteName,
                      MonsterList(body->MonsterApplyEffect));
}

// ---- Alliance monster ----------------------------------------------------------------------

void MailBattleAllianceMonsterPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  body = mail.data.As<pc::AllianceMonsterAttackResultMailBody>();
  if (!body) return;
  // The other two-column reports put win or defeat in the title; this battle has no such outcome,
  // so the title is hidden.
  Show(titleLabel.Get(), false);
  SetTimeLabel(timeLabel.Get());
  FindLeader(body->Attackers, body->AttackerLordNickname);
  SetPlayer(leader ? GU::GetAllianceInitialWithText(leader->AllianceInitial.value_or(""),
                                                    leader->LordNickname.value_or(""))
                   : std::string(),
            MonsterList(body->RallyPos), TotalUnits(body->AttackerTotalBattleInfo),
            TotalKills(body->AttackerTotalBattleInfo), leader ? leader->LordGreatmanType : 0);
  monName = GU::GetAllianceMonsterName(body->AllianceMonsterLevel);
  // Converted once and used twice, for the enemy column and for the power that remains.
  const Units monsters = GU::ToBattleUnitInfoList(MonsterList(body->MonsterUnits));
  const float lost = SetEnemy(MonsterList(body->Pos), monsters, false);
  // An alliance monster is pictured by a great man chosen from its level, not by a monster
  // texture.
  const GreatManType monsterMan = MonsterGreatman(body->AllianceMonsterLevel);
  monSpriteName = GU::GetSmallGreatManImage(monsterMan);
  if (auto* t = enemyPicture.Get()) t->mainTexture = GU::GetBigGreatManImage(monsterMan);
  SetResults(std::nullopt);
  // A full power of 0 (no table row) shows nothing left rather than dividing by it.
  const float full = GU::GetAllianceMonsterPower(body->AllianceMonsterLevel);
  // With both flags set only the standing units count, which is the power left after this battle.
  const float remain = GU::GetPower(monsters, true, true);
  // Measured against the full power of the level, whereas the contribution divides by what the
  // monster brought into this battle. With 250 left of 1,000 the ratio is 0.25: the label gets 25
  // and the bar fills to a quarter.
  const double ratio = full == 0 ? 0.0 : static_cast<double>(remain) / full;
  SetMonsterText(remainPowerLabel.Get(), rules::LocalText(kMail, 45, PowerText(ratio * 100)));
  if (auto* bar = remainPowerBar.Get()) bar->SetFillAmount(static_cast<float>(ratio));
  const float rate = body->MyBattleLordInfo ? body->MyBattleLordInfo->StartPowerRate : 0.0f;
  // Unlike the bandit report there is no test for a win, so damage counts in any case.
  SetMonsterText(contributionLabel.Get(),
                 rules::LocalText(kMail, 36, PowerText(Contribution(lost, monPower, rate))));
  SetItem(2);
  SetContributionResources(body->ContributionRewardItems);
}

void MailBattleAllianceMonsterPopup::OnBuff() {
  auto* buff = body ? OpenBuff() : nullptr;
  if (!buff) return;
  buff->SetInfo_Left(body->AllianceInitial.value_or(""), body->AttackerLordNickname.value_or(""),
                     myPower, GreatManType(leader ? leader->LordGreatmanType : 0),
                     MonsterList(body->AttackerApplyEffect));
  // Uses the form of the call that takes a great man in place of an atlas and sprite name,
  // matching the picture in the report.
  buff->SetInfo_Right("", monName, monPower, MonsterGreatman(body->AllianceMonsterLevel),
                      MonsterList(body->MonsterApplyEffect));
}

// ---- Monster invasion ----------------------------------------------------------------------

void MailBattleInvadeMonsterPopup::Awake() {
  MailBasePopup::Awake();
  // Binds this class's own override, which closes the popup directly.
  Bind(backButton.Get(), this, &MailBattleInvadeMonsterPopup::OnClickBackButton);
  Bind(buffButton.Get(), this, &MailBattleInvadeMonsterPopup::OnBuff);
  Bind(rankingButton.Get(), this, &MailBattleInvadeMonsterPopup::OnRanking);
}

void MailBattleInvadeMonsterPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  HideItemParts();  // an invasion's report has no items
  body = mail.data.As<pc::MonsterInvadeBattleResultMailBody>();
  if (!body) return;
  SetTimeLabel(timeLabel.Get());
  const std::string picture = TextureName(GU::GetMonsterInvadeTexture(body->InvadeStage));
  if (auto* t = monsterPicture.Get()) t->mainTexture = picture;
  // A defeat greys the backdrop.
  if (auto* t = background.Get()) t->grey = !body->IsWin;
  // The defender type picks the title row, and the word for victory or defeat is inserted into its
  // text. Without a matching row the title keeps what it had.
  for (const auto& row : datatables::MailTable()->Mail_MonsterInvadeBattleResult)
    if (static_cast<uint16_t>(row.MonsterInvadeDefenderType) == body->DefenderType) {
      SetMonsterText(titleLabel.Get(),
                     rules::LocalText("String_Name_Mail", row.RankMailListTitleStringKey,
                                      rules::LocalText(kMail, body->IsWin ? 10019 : 10020)));
      break;
    }
  SetMonsterText(coordinateLabel.Get(), MailCoordinateText(MonsterList(body->SummonPos)));
  SetMonsterText(nicknameLabel.Get(),
                 body->MyBattleLordInfo
                     ? widgets::EscapeMarkup(body->MyBattleLordInfo->LordNickname.value_or(""))
                     : "");
  SetMonsterText(defeatCountLabel.Get(), rules::LocalText(kMail, 71, body->MyLoseCount));
  if (auto* s = resultSprite.Get())
    s->SetSpriteName(GU::GetMailResultSpriteName(body->IsWin ? BattleResultType::BRT_Win
                                                             : BattleResultType::BRT_Lose));
  const auto monsters = MonsterList(body->MonsterUnits);
  // Only the first monster entry is used; with no entries the unit figures below come out as zero.
  const Units first = monsters.empty() ? Units{} : MonsterList(monsters.front().Units);
  Units deadOnly = first;
  // Clearing the wounded in a copy makes them count as survivors, so the loss of this copy is the
  // dead alone. If 200 of power was wounded and 100 killed, the first list gives 300 and this one
  // 100.
  for (auto& u : deadOnly) u.InjuredCount = 0;
  SetMonsterText(lordTotalLabel.Get(), PowerText(body->TotalPower));
  SetMonsterText(lordKillLabel.Get(), PowerText(LostPower(first)));
  // The lord's loss comes from the body's totals, not from units: 5,000 with 4,200 remaining gives
  // 800. The same figure appears below as the monster's kills.
  SetMonsterText(lordDeathLabel.Get(), PowerText(body->TotalPower - body->RemainPower));
  SetMonsterText(pointLabel.Get(), base::Format("{0:N0}", body->MyAddPoint));
  // This rate is shown as it is, as a percentage, and is not multiplied by damage: 0.25 reads as
  // 25.
  const float rate =
      body->MyBattleLordDetailInfo ? body->MyBattleLordDetailInfo->StartPowerRate : 0.0f;
  SetMonsterText(contributionLabel.Get(), rules::LocalText(kMail, 45, PowerText(rate * 100.0)));
  // The monster's total is the fixed power of its stage, not a sum over the units in the mail.
  SetMonsterText(monsterTotalLabel.Get(), PowerText(GU::GetMonsterInvadePower(body->InvadeStage)));
  SetMonsterText(monsterKillLabel.Get(), PowerText(body->TotalPower - body->RemainPower));
  SetMonsterText(monsterDeathLabel.Get(), PowerText(LostPower(deadOnly)));
  SetMonsterText(monsterNameLabel.Get(), GU::GetMonsterInvadeLevelName(body->InvadeStage));
}

void MailBattleInvadeMonsterPopup::OnBuff() {
  auto* buff = body ? OpenBuff() : nullptr;
  if (!buff) return;
  const auto& lord = body->MyBattleLordInfo;
  // In an invasion the lord is the defender, so the defender's effects go on the left. A missing
  // lord record gives blank names and type 0.
  buff->SetInfo_Left(
      lord ? lord->AllianceInitial.value_or("") : "", lord ? lord->LordNickname.value_or("") : "",
      static_cast<float>(body->TotalPower), GreatManType(lord ? lord->LordGreatmanType : 0),
      MonsterList(body->DefenserApplyEffect));
  // The monster's effects follow from the stage, not from the mail. They are converted to the
  // record type a mail uses, because the buff popup takes that type for both sides.
  std::vector<pc::Effect> effects;
  for (const auto& e : GU::GetMonsterInvadeEffectList(body->InvadeStage))
    effects.push_back(
        {.EffectTypeID = static_cast<uint16_t>(e.EffectTypeID), .EffectValue = e.EffectValue});
  buff->SetInfo_Right("", GU::GetMonsterInvadeLevelName(body->InvadeStage),
                      GU::GetMonsterInvadePower(body->InvadeStage),
                      GU::GetAtlas(nDataTables::IconDisplayAtlasType::IDAT_Unit),
                      GU::GetMonsterInvadeSprite(body->InvadeStage), effects);
}

void MailBattleInvadeMonsterPopup::OnRanking() {
  // Reads nothing from the mail, so the button works even when the body was not found.
  routine::Hub<routine::HubWorldInvasion>()->OpenEventRewardMonsterInvadePopup();
}

void MailBattleInvadeMonsterPopup::OnClickBackButton() {
  // Closes by popup type, so this must stay the type the popup was opened under.
  if (ui::UIManager* ui = MonsterUi()) ui->ClosePopup(ui::PopupType::MailBattleInvadeMonster);
}

}  // namespace social
