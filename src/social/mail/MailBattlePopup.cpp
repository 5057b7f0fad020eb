/*
 * Fills the report of a battle between lords, and gives the other battle mails their coordinate
 * text, result colours, detail view and replay prompt. SetInfo picks out the owner's and the
 * enemy's march, then SetBattleResult works out the owner's role, the outcome, both leaders and
 * the matching table row. The later steps read those members, so that call has to stay ahead of
 * them. The ally column stands for the mail's owner, whether attacking or defending, and data
 * stored by role is swapped to fit. The table row decides the title, the resources shown and
 * whether items or spirits appear.
 */
#include "social/mail/MailBattlePopup.h"

#include <cmath>

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/battle/BattleReportDetail.h"
#include "rules/battle/BattleReportRules.h"
#include "rules/battle/CardBattleReplay.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldNames.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/town/SpiritsAndNation.h"
#include "social/mail/MailBattleBuffInfoPopup.h"
#include "social/mail/MailBattleDetailInfoPopup.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/FieldTable.h"
#include "ui/CommonList.h"
#include "ui/Popups.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"

namespace social {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using mailui::Bind;
using mailui::kMail;
using mailui::Show;
using nDataTables::BattleResultType;
using nDataTables::BattleRollTypeGroup;
using nDataTables::GreatManType;

namespace {

// Gives null when no UI manager exists, which the openers below treat as nothing to do.
ui::UIManager* BattleUi() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

// Parts missing from the layout come in as null and are passed over.
void SetBattleText(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

// An absent list becomes an empty copy, which lets callers loop over it directly.
template <class T>
std::vector<T> BattleList(const std::optional<std::vector<T>>& list) {
  return list ? *list : std::vector<T>{};
}

// Finds a lord by nickname and returns a copy, so it outlives the list. No list and no match both
// give an empty result, which for the enemy means a field object without a lord.
std::optional<pc::BattleLordInfo> LordNamed(
    const std::optional<std::vector<pc::BattleLordInfo>>& lords,
    const std::optional<std::string>& nickname) {
  if (!lords) return std::nullopt;
  for (const auto& l : *lords)
    if (l.LordNickname.value_or("") == nickname.value_or("")) return l;
  return std::nullopt;
}

std::vector<pc::BattleUnitInfo> TotalUnitsOf(const std::shared_ptr<pc::BattleTotalInfo>& t) {
  return t ? BattleList(t->Units) : std::vector<pc::BattleUnitInfo>{};
}

}  // namespace

// Builds the part paths of one column by plain joining, so the prefix must bring its own slash:
// "Ally/" and "Name" become "Ally/Name". Both columns thus share one set of part names.
MailBattleSide::MailBattleSide(widgets::View* owner, const std::string& at)
    : portrait(owner, at + "Portrait"),
      name(owner, at + "Name"),
      losePower(owner, at + "LosePower"),
      coordinate(owner, at + "Coordinate"),
      kill(owner, at + "Kill"),
      loss(owner, at + "Loss"),
      wounded(owner, at + "Wounded"),
      survivor(owner, at + "Survivor"),
      total(owner, at + "Total"),
      result(owner, at + "Result"),
      band(owner, at + "Band"),
      leaderBuff(owner, at + "LeaderBuff") {}

// A loss of exactly zero gets a text of its own without a number; any other loss is put into the
// usual line.
std::string GetLosedPower(float _LosedPower) {
  if (_LosedPower == 0) return rules::LocalText(kMail, 10064);
  return rules::LocalText(kMail, 10065, base::Format("{0:#,0.##}", _LosedPower));
}

std::string MailCoordinateText(const std::vector<int32_t>& pos) {
  // A position needs both coordinates, so a shorter list gives an empty text instead of reading
  // past its end.
  if (pos.size() < 2) return {};
  // Only a place inside the continent becomes a link; others are shown as plain coordinates.
  if (!GU::IsInsideContinent(pos[0], pos[1])) return GU::GetCoordinateText(pos[0], pos[1]);
  return GU::GetCoordinateLinkURLText(pos[0], pos[1]);
}

widgets::Color MailResultWidgetColor(BattleResultType result) {
  const rules::Color32 c = GU::GetMailResultColor(result);
  // The rules give channels from 0 to 255 while widgets want 0 to 1, so 51 becomes 0.2.
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

void OpenBattleMailDetail(const core::ClaMailObj& mail) {
  ui::UIManager* ui = BattleUi();
  if (!ui) return;
  // The popup is made first and then filled by the rules, so nothing is computed when it cannot
  // open.
  if (auto* detail = ui->MakePopup<MailBattleDetailInfoPopup>(ui::PopupType::MailBattleDetailInfo))
    GU::SetBattleMailDetailPopupInfo(mail, *detail);
}

// Asks before replaying: the battle opens from the callback given to the OK popup, not from this
// call.
void AskBattleMailReplay(const core::ClaMailObj& mail) {
  ui::UIManager* ui = BattleUi();
  if (!ui) return;
  auto* ok = ui->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  // The callback may run after the mail passed in is gone, so it holds its own copies of the data
  // and the lord's ID and must not capture the reference.
  const protocol::MailBody data = mail.data;
  const std::string lordID = mail.lordID;
  ok->SetPopup(rules::LocalText(kMail, 10066),
               [data, lordID] { GU::CheckAndOpenCardBattlePopup(data, lordID); });
}

void MailBattlePopup::Awake() {
  MailBasePopup::Awake();
  Bind(backButton.Get(), this, &MailBasePopup::OnClickBackButton);
  Bind(lockButton.Get(), this, &MailBasePopup::OnLock);
  Bind(shareButton.Get(), this, &MailBasePopup::OnShared);
  Bind(moveBackButton.Get(), this, &MailBasePopup::OnMoveBackMail);
  Bind(moveForwardButton.Get(), this, &MailBasePopup::OnMoveForwardMail);
  Bind(detailButton.Get(), this, &MailBattlePopup::OnDetailBattleMail);
  Bind(buffButton.Get(), this, &MailBattlePopup::OnBuffInfo);
  Bind(replayButton.Get(), this, &MailBattlePopup::OnReplay);
  // Without the art the item cell is bare: give it the parts an item cell fills.
  if (engine::Object* cell = itemListObj.Get()) {
    // Only missing pieces are created: an existing path is reused, and a label is added just where
    // the object has none, so real art is not doubled.
    for (const char* label : {"ItemName", "ItemCount"})
      if (engine::Object* o = widgets::FindOrCreatePath(*cell, label);
          o && !o->GetComponent<widgets::UILabel>())
        o->AddComponent<widgets::UILabel>();
    if (engine::Object* o = widgets::FindOrCreatePath(*cell, "ItemIcon");
        o && !o->GetComponent<widgets::UISprite>())
      o->AddComponent<widgets::UISprite>();
  }
}

void MailBattlePopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  body = mail.data.As<pc::BattleReportMailBody>();
  // A mail of another kind leaves the popup as it stood. The remaining steps read the body without
  // checking, so they must not run past here.
  if (!body) {
    core::Debug::Log("battle report without its body");
    return;
  }
  using K = nDataTables::IdentificationFriendOrFoeType;
  // The owner's lord ID decides which march is the user's and which the enemy's. Copies are kept
  // as members for the two columns.
  myMarchInfoInBattleReportMail =
      *GU::GetEnemyOrMyMarchInfoInBattleReportMail(*body, K::IFFT_User, mail.lordID);
  enemyMarchInfoInBattleReportMail =
      *GU::GetEnemyOrMyMarchInfoInBattleReportMail(*body, K::IFFT_Enemy, mail.lordID);
  // Sets the role, outcome, leaders and table row that the steps after it depend on.
  SetBattleResult();
  SetResource();
  SetTimeLabel(timeLabel.Get());
  SetTableLabel();
  SetArtifact();
  SetUnitColumn(true);
  SetUnitColumn(false);
  SetSpirit();
  SetLeader();
}

void MailBattlePopup::SetBattleResult() {
  // The owner's role settles the rest: which lord is ally or enemy, and what counts as a win.
  const bool attacked = GU::IsAttackerInBattleReport(*body, claMailObj.lordID);
  rollTypeGroup = attacked ? BattleRollTypeGroup::BRTG_Attack : BattleRollTypeGroup::BRTG_Defense;
  allyLeader = attacked ? LordNamed(body->Attackers, body->AttackerLordNickname)
                        : LordNamed(body->Defensers, body->DefenserLordNickname);
  enemyLeader = attacked ? LordNamed(body->Defensers, body->DefenserLordNickname)
                         : LordNamed(body->Attackers, body->AttackerLordNickname);
  // The winner is sent as a role, 1 for the attacker and 2 for the defender. An owner who defended
  // therefore wins on 2, and any other value counts as a loss.
  const bool won = body->BattleWinnerRole == (attacked ? 1 : 2);
  resultType = won ? BattleResultType::BRT_Win : BattleResultType::BRT_Lose;
  // Cleared first, so a mail without a matching row does not show the texts of the one before.
  pvpTable.reset();
  const auto mailType = static_cast<nDataTables::MailType>(claMailObj.mailObj->MailType);
  // A row must agree on mail type, battle type, outcome and role, and the first that does is
  // taken. With none, the resources and both panels are hidden and the texts stay unset.
  for (const auto& row : datatables::MailTable()->MailForm_PVPBattleReport)
    if (row.MailType == mailType &&
        row.BattleTypeGroup == static_cast<nDataTables::BattleTypeGroup>(body->BattleType) &&
        row.BattleResultType == resultType && row.BattleRollTypeGroup == rollTypeGroup) {
      pvpTable = row;
      break;
    }
}

void MailBattlePopup::SetResource() {
  using nDataTables::StackableType;
  // Ties each label to the table flag that shows it, held as a member pointer, and to its resource
  // type, so one loop serves all five.
  const struct {
    widgets::UILabel* label;
    int32_t nDataTables::cMailForm_PVPBattleReport::*flag;
    StackableType type;
  } cells[] = {
      {foodLabel.Get(), &nDataTables::cMailForm_PVPBattleReport::IsDisplayFood,
       StackableType::RT_Food},
      {woodLabel.Get(), &nDataTables::cMailForm_PVPBattleReport::IsDisplayWood,
       StackableType::RT_Wood},
      {stoneLabel.Get(), &nDataTables::cMailForm_PVPBattleReport::IsDisplayStone,
       StackableType::RT_Stone},
      {ironLabel.Get(), &nDataTables::cMailForm_PVPBattleReport::IsDisplayIron,
       StackableType::RT_Iron},
      {silverLabel.Get(), &nDataTables::cMailForm_PVPBattleReport::IsDisplaySilverCoin,
       StackableType::RT_SilverCoin},
  };
  for (const auto& cell : cells) {
    if (!cell.label) continue;
    // A resource shows only if a row was found and its flag is exactly 1.
    const bool shown = pvpTable && (*pvpTable).*cell.flag == 1;
    cell.label->GetObject().SetActive(shown);
    if (!shown) continue;
    int64_t amount = 0;
    // If a type occurs twice the last entry counts, not the sum; if it is absent the cell still
    // shows, with 0.
    for (const auto& r : claMailObj.resourceList)
      if (r.Type == static_cast<uint16_t>(cell.type)) amount = r.Amount;
    // What the owner lost shows as a bare negative number.
    cell.label->SetText(amount < 0 ? base::Format("{0:N0}", amount)
                                   : rules::LocalText(kMail, 78, base::Format("{0:N0}", amount)));
  }
  // Runs after the cells are switched on or off, so the grid closes the gaps left by hidden ones.
  if (auto* grid = resourceGrid.Get()) grid->Reposition();
}

// The name of the object fought over, as mails word it. It needs a body, and an object type
// without a table row gives an empty name.
std::string MailBattlePopup::ObjectName() const {
  const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(
      static_cast<nDataTables::FieldObjType>(body->BattleFOType));
  return row ? rules::LocalText("String_Name_FieldObject", row->ObjectNameKeyForMail)
             : std::string();
}

void MailBattlePopup::SetTableLabel() {
  if (!pvpTable) return;
  const std::string object = ObjectName();
  // The object's name is passed as an argument to the title text.
  SetBattleText(titleLabel.Get(), rules::LocalText(kMail, pvpTable->MailTitleStringKey, object));
  // The arguments go in a fixed order, defender, attacker, outcome word, which the table's texts
  // count on. Both nicknames are escaped because players choose them.
  SetBattleText(
      explainLabel.Get(),
      rules::LocalText(
          kMail, pvpTable->MailBattleResultStringKey,
          widgets::EscapeMarkup(body->DefenserLordNickname.value_or("")),
          widgets::EscapeMarkup(body->AttackerLordNickname.value_or("")),
          rules::LocalText(kMail, resultType == BattleResultType::BRT_Win ? 10019 : 10020)));
}

// Shows either the spirits or the items, never both, as the table row tells; without a row neither
// panel appears.
void MailBattlePopup::SetArtifact() {
  if (!pvpTable) {
    Show(itemPanel.Get(), false);
    Show(spiritPanel.Get(), false);
    return;
  }
  const bool spirits = pvpTable->IsDisplayRestingPlace == 1;
  Show(spiritPanel.Get(), spirits);
  Show(itemPanel.Get(), !spirits);
  if (spirits) {
    // The empty-items notice is hidden separately here, since it belongs to the item view.
    Show(itemEmptyLabel.Get(), false);
    return;
  }
  const auto items = body->MyBattleLordInfo ? BattleList(body->MyBattleLordInfo->Items)
                                            : std::vector<pc::InvenItem>{};
  widgets::UIGrid* grid = itemGrid.Get();
  engine::Object* cell = itemListObj.Get();
  Show(itemEmptyLabel.Get(), items.empty());
  if (items.empty()) {
    // With no items the notice depends on the defender's town level: against a limit of 10, level
    // 9 takes the "less" text and level 10 the "over" text.
    const int key = body->DefenserTownLv < pvpTable->DefenceOccupierTownLv
                        ? pvpTable->LessLvMailBlankItemSlotStringKey
                        : pvpTable->OverLvMailBlankItemSlotStringKey;
    SetBattleText(itemEmptyLabel.Get(), rules::LocalText(kMail, key, ObjectName()));
    return;
  }
  if (!grid || !cell) return;
  // A fixed number of cells: items beyond it are not shown.
  const int cells =
      GU::GetConstIntValue(nDataTables::ConstValueType::CVT_TownBattleMailArtifactListCount);
  // Runs over the cells, not the items, so the row keeps its length: five cells and three items
  // give three filled and two blank.
  for (int i = 0; i < cells; ++i) {
    ui::CommonList* list = mailui::AddCommonCell(*cell, *grid);
    if (i >= static_cast<int>(items.size())) {
      engine::Object& o = list->GetObject();
      o.SetName("Blank");
      // A blank cell stays in the grid to hold its place, with only the count and icon hidden.
      for (const char* part : {"ItemCount", "ItemIcon"}) Show(widgets::FindByPath(o, part), false);
      continue;
    }
    list->SetInfoForItem(items[static_cast<size_t>(i)]);
  }
  grid->Reposition();
}

// Fills one column, the owner's or the enemy's. The counts come from that side's march info,
// except the enemy's total.
void MailBattlePopup::SetUnitColumn(bool mine) {
  const auto& side = mine ? myMarchInfoInBattleReportMail : enemyMarchInfoInBattleReportMail;
  MailBattleSide& col = mine ? ally : enemy;
  const auto& info = *side.battleTotalInfo;
  using S = GU::BattleReportMailUnitSituation;
  int64_t kills = GU::GetUnitCountBySituationInBattleReportMail(info, S::Kill);
  // A side that did not attack is also credited with the kills of its archer towers and defence
  // weapons, which its units' own count leaves out.
  if (!side.checkAttack)
    kills += side.totalKillCountByArcherTower + side.totalKillCountByDefenseWeapon;
  const int64_t wounded = GU::GetUnitCountBySituationInBattleReportMail(info, S::injured);
  const int64_t losses = GU::GetUnitCountBySituationInBattleReportMail(info, S::Losed);
  int64_t total = GU::GetUnitCountBySituationInBattleReportMail(info, S::Total);
  if (!mine) {
    const bool attacked = rollTypeGroup == BattleRollTypeGroup::BRTG_Attack;
    // The enemy's total is read from the body under the role opposite to the owner's, so an
    // attacking owner sees the defender's total. A missing record counts as 0.
    const auto& other = attacked ? body->DefenserTotalBattleInfo : body->AttackerTotalBattleInfo;
    total = other ? GU::GetUnitCountBySituationInBattleReportMail(*other, S::Total) : 0;
  }
  SetBattleText(col.name.Get(), widgets::EscapeMarkup(GU::GetAllianceInitialWithText(
                                    side.allianceInit, side.leaderNickname)));
  SetBattleText(col.losePower.Get(), GetLosedPower(side.losePower));
  SetBattleText(col.kill.Get(), base::Format("{0:##,0}", kills));
  SetBattleText(col.loss.Get(), base::Format("{0:##,0}", losses));
  SetBattleText(col.wounded.Get(), base::Format("{0:##,0}", wounded));
  // Derived from the total, so it must follow the replacement above: 1,000 less 150 wounded and 50
  // lost shows 800.
  SetBattleText(col.survivor.Get(), base::Format("{0:##,0}", total - wounded - losses));
  SetBattleText(col.total.Get(), base::Format("{0:N0}", total));
  SetBattleText(col.coordinate.Get(), MailCoordinateText(side.townPos));
  // The word follows the side's own win flag, while the band's colour below follows the outcome
  // found in SetBattleResult.
  if (auto* word = col.result.Get())
    word->SetSpriteName(GU::GetMailResultSpriteName(side.checkWin ? BattleResultType::BRT_Win
                                                                  : BattleResultType::BRT_Lose));
  const bool won = resultType == BattleResultType::BRT_Win;
  // The enemy's colour is the reverse of the owner's result.
  const BattleResultType colour =
      mine ? resultType : (won ? BattleResultType::BRT_Lose : BattleResultType::BRT_Win);
  if (auto* band = col.band.Get()) {
    band->color = MailResultWidgetColor(colour);
    // The band tells the result by colour alone.
    widgets::ShowColourOnDump(band->GetObject());
  }
  if (mine) {
    if (auto* t = col.portrait.Get())
      t->mainTexture = GU::GetBigGreatManImage(static_cast<GreatManType>(side.greatManType));
    // The rest concerns only the enemy, who may be a field object and not a lord.
    return;
  }
  // A field object without a defending lord shows itself in place of a portrait.
  Show(col.portrait.Get(), enemyLeader.has_value());
  Show(fieldObjectSprite.Get(), !enemyLeader.has_value());
  if (enemyLeader) {
    if (auto* t = col.portrait.Get())
      t->mainTexture =
          GU::GetBigGreatManImage(static_cast<GreatManType>(enemyLeader->LordGreatmanType));
  } else {
    GU::SetFieldObjectSprite(fieldObjectSprite.Get(),
                             static_cast<nDataTables::FieldObjType>(body->BattleFOType));
  }
}

void MailBattlePopup::SetSpirit() {
  int64_t count = 0;
  uint16_t reason = 0;
  if (const auto& mine = body->MyBattleLordInfo) {
    // The sum stops at the largest value instead of wrapping round. Without a record for the owner
    // both the count and the reason stay 0.
    for (const auto& s : BattleList(mine->SpiritUnits))
      count = base::SaturatingAdd(count, int64_t{s.Count});
    reason = mine->CreateSpiritCaseType;
  }
  SetBattleText(spiritCountLabel.Get(),
                rules::LocalText(kMail, 10214, base::Format("{0:N0}", count)));
  SetBattleText(
      spiritReasonLabel.Get(),
      GU::GetCreateSpiritCaseText(static_cast<nDataTables::CreateSpiritCaseType>(reason)));
}

// Marks the columns whose leader brought a buff. The icons are chosen by role, so a defending
// owner gets the defence icon and the enemy the attack one.
void MailBattlePopup::SetLeader() {
  const bool attacked = rollTypeGroup == BattleRollTypeGroup::BRTG_Attack;
  Show(ally.leaderBuff.Get(), false);
  Show(enemy.leaderBuff.Get(), false);
  if (auto* s = ally.leaderBuff.Get())
    s->SetSpriteName(attacked ? "Leader_Attack" : "Leader_Defense");
  if (auto* s = enemy.leaderBuff.Get())
    s->SetSpriteName(attacked ? "Leader_Defense" : "Leader_Attack");
  // The buff flags are stored for attacker and defender, so they are swapped when the owner
  // defended.
  Show(ally.leaderBuff.Get(), attacked ? body->AtkLeaderBuff : body->DefLeaderBuff);
  Show(enemy.leaderBuff.Get(), attacked ? body->DefLeaderBuff : body->AtkLeaderBuff);
}

void MailBattlePopup::OnDetailBattleMail() { OpenBattleMailDetail(claMailObj); }

void MailBattlePopup::OnBuffInfo() {
  ui::UIManager* ui = BattleUi();
  if (!ui || !body) return;
  auto* buff = ui->MakePopup<MailBattleBuffInfoPopup>(ui::PopupType::MailBattleBuffInfo);
  if (!buff) return;
  // Powers and effects are gathered by role first and assigned to left or right afterwards.
  const float attackerPower = GU::GetPower(TotalUnitsOf(body->AttackerTotalBattleInfo));
  const float defenderPower = GU::GetPower(TotalUnitsOf(body->DefenserTotalBattleInfo));
  const auto attackerEffects = BattleList(body->AttackerApplyEffect);
  const auto defenderEffects = BattleList(body->DefenserApplyEffect);
  // These capture the popup by reference and are used only within this call, while it is known to
  // exist.
  const auto left = [&](const pc::BattleLordInfo& l, float power, const auto& effects) {
    buff->SetInfo_Left(l.AllianceInitial.value_or(""), l.LordNickname.value_or(""), power,
                       static_cast<GreatManType>(l.LordGreatmanType), effects);
  };
  const auto right = [&](const pc::BattleLordInfo& l, float power, const auto& effects) {
    buff->SetInfo_Right(l.AllianceInitial.value_or(""), l.LordNickname.value_or(""), power,
                        static_cast<GreatManType>(l.LordGreatmanType), effects);
  };
  if (rollTypeGroup == BattleRollTypeGroup::BRTG_Attack) {
    // The owner goes on the left whatever the role. A leader who was not found leaves that side
    // unfilled.
    if (allyLeader) left(*allyLeader, attackerPower, attackerEffects);
    if (enemyLeader) {
      right(*enemyLeader, defenderPower, defenderEffects);
    } else {
      const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(
          static_cast<nDataTables::FieldObjType>(body->BattleFOType));
      // An attacked object without a lord still gets a side: the names come from the body and the
      // picture from the object's table row. Without a row there is no atlas and the sprite name
      // is empty.
      buff->SetInfo_Right(body->DefenserAllianceInitial.value_or(""),
                          body->DefenserLordNickname.value_or(""), defenderPower,
                          row ? GU::GetAtlas(row->IconDisplayAtlasType) : nullptr,
                          row ? row->FieldObjSpriteName : std::string(), defenderEffects);
    }
  } else {
    if (allyLeader) left(*allyLeader, defenderPower, defenderEffects);
    // When the owner defended, the enemy is the attacking lord, so no field object stands in for a
    // missing one.
    if (enemyLeader) right(*enemyLeader, attackerPower, attackerEffects);
  }
}

void MailBattlePopup::OnReplay() { AskBattleMailReplay(claMailObj); }

}  // namespace social
