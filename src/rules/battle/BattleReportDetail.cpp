/*
 * Fills the battle detail popup from a mail body of one of four kinds: battle report, hunt, elite
 * bandit or alliance monster. The dispatcher tries the kinds in turn and hands the body to one
 * builder, which sets the explain label and then adds leaders and troop rows. These are put
 * together as plain values and reach the popup through two small setters, whose `ally` flag picks
 * the column. Rows are added in call order, so the order of calls in a builder is the order within
 * a column. The longer overloads add the short result figures after the detail.
 */
#include "rules/battle/BattleReportDetail.h"

#include <algorithm>
#include <optional>

#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodyRecords.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/battle/BattleReportRules.h"
#include "rules/field/BanditRules.h"
#include "rules/field/FieldNames.h"
#include "rules/item/IconWidgets.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/EliteBanditTable.h"
#include "tables/groups/FieldTable.h"

namespace rules::GameUtils {

namespace pc = packet_client2continent;
using nDataTables::BattleTypeGroup;
using nDataTables::GreatManType;
using Leader = BattleDetailLeader;
using Row = BattleDetailRow;

namespace {

using ReportLords = std::optional<std::vector<pc::BattleLordInfo>>;

// An absent list and an empty one are alike from here on, so the builders need no test of their
// own.
template <class T>
std::vector<T> OrEmpty(const std::optional<std::vector<T>>& list) {
  return list ? *list : std::vector<T>{};
}

// Copes with a missing total as well as a total without units; the power then comes from an empty
// list.
std::vector<pc::BattleUnitInfo> TotalUnits(const std::shared_ptr<pc::BattleTotalInfo>& t) {
  return t ? OrEmpty(t->Units) : std::vector<pc::BattleUnitInfo>{};
}
std::vector<pc::KillUnitInfo> TotalKills(const std::shared_ptr<pc::BattleTotalInfo>& t) {
  return t ? OrEmpty(t->KillUnit) : std::vector<pc::KillUnitInfo>{};
}

// The result points into the report's own list and is valid only while the body lives. Entries
// without an id are passed over.
const pc::BattleLordInfo* LordByID(const ReportLords& lords, const std::string& id) {
  if (!lords) return nullptr;
  for (const auto& l : *lords)
    if (l.LordID && *l.LordID == id) return &l;
  return nullptr;
}

// The bandit and alliance monster bodies name their leading attacker by nickname, so the id lookup
// cannot serve there.
const pc::BattleLordInfo* LordByNickname(const ReportLords& lords, const std::string& nickname) {
  if (!lords) return nullptr;
  for (const auto& l : *lords)
    if (l.LordNickname && *l.LordNickname == nickname) return &l;
  return nullptr;
}

int32_t LordCount(const ReportLords& lords) {
  return lords ? static_cast<int32_t>(lords->size()) : 0;
}

// Power is a parameter because the callers pass that of the whole side's units, not the leader's
// own share.
Leader GreatManLeader(const pc::BattleLordInfo& lord, double power) {
  return {Leader::Form::GreatMan, lord.AllianceInitial.value_or(""), lord.LordNickname.value_or(""),
          power, static_cast<GreatManType>(lord.LordGreatmanType)};
}

// The owner's own row: the owner's entry with the troops of MyBattleLordInfo.
Row OwnRow(const pc::BattleLordInfo& lord, const std::shared_ptr<pc::BattleLordDetailInfo>& mine) {
  // The name and great man come from the lord's list entry, the troops from `mine`. Without `mine`
  // the row still names the lord but has no units or kills.
  Row row;
  row.allianceInitial = lord.AllianceInitial.value_or("");
  row.nickname = lord.LordNickname.value_or("");
  row.greatMan = static_cast<GreatManType>(lord.LordGreatmanType);
  if (mine) {
    row.units = OrEmpty(mine->Units);
    row.kills = OrEmpty(mine->KillUnit);
  }
  return row;
}

// Stands for a whole side, so it carries no name; troopCount holds the number of lords.
Row TotalRow(int32_t lords, const std::shared_ptr<pc::BattleTotalInfo>& total) {
  Row row;
  row.troopCount = lords;
  row.units = TotalUnits(total);
  row.kills = TotalKills(total);
  return row;
}

// Turns a row that is already filled into the town form and adds the tower and defence weapon
// figures. Names and troops stay as they were, so it can follow either OwnRow or TotalRow.
void TownDefence(Row& row, const pc::BattleReportMailBody& b) {
  row.form = Row::Form::TownDefence;
  row.killCountFromArcherTower = b.KillCountFromArcherTower;
  row.defenserTownLv = b.DefenserTownLv;
  row.defenserNation = b.DefenserNation;
  row.loseDefenseWeapon = OrEmpty(b.LoseDefenseWeapon);
  row.defenseWeaponKillUnit = OrEmpty(b.DefenseWeaponKillUnit);
}

// Adds the defending leader, then the owner's row if the owner defends, then the side's total. The
// leader is looked up in the list by id, so no leader is set when the id matches no defender.
void FieldOrTownDefenders(const pc::BattleReportMailBody& b, const std::string& owner,
                          bool ownerAttacks, BattleMailDetailPopup& popup) {
  const bool ally = !ownerAttacks;
  const bool town = b.BattleType == static_cast<uint16_t>(BattleTypeGroup::BTG_TownBattle);
  const std::string leaderID = b.DefenserLordID.value_or("");
  if (const auto* leader = LordByID(b.Defensers, leaderID))
    SetInfoLeaderBattleDetailPopup(
        ally, popup, GreatManLeader(*leader, GetPower(TotalUnits(b.DefenserTotalBattleInfo))));
  if (!ownerAttacks) {
    if (const auto* own = LordByID(b.Defensers, owner)) {
      Row row = OwnRow(*own, b.MyBattleLordInfo);
      // The town's figures go on the owner's row only when the owner leads the defence. A helper
      // finds them on the total row instead.
      if (town && owner == leaderID) TownDefence(row, b);
      SetInfoBattleDetailPopup(ally, popup, row);
    }
    // A lone defender's total would repeat the owner's row. An attacking owner never reaches this
    // test, so a single enemy defender still gets a total row.
    if (LordCount(b.Defensers) < 2) return;
  }
  Row total = TotalRow(LordCount(b.Defensers), b.DefenserTotalBattleInfo);
  if (town) TownDefence(total, b);
  SetInfoBattleDetailPopup(ally, popup, total);
}

// Unlike FieldOrTownDefenders, this takes the leader from the body's own defender fields, and no
// row gets the town form.
void WonderOrPalaceDefenders(const pc::BattleReportMailBody& b, const std::string& owner,
                             bool ownerAttacks, BattleMailDetailPopup& popup) {
  const bool ally = !ownerAttacks;
  // With no defending lord, the place itself becomes the leader, with its icon from the field
  // table. The body's defender nickname is preferred and the field object's name is the fallback.
  if (LordCount(b.Defensers) == 0) {
    Leader target;
    target.form = Leader::Form::SpriteInAtlas;
    target.allianceInitial = b.DefenserAllianceInitial.value_or("");
    const auto type = static_cast<nDataTables::FieldObjType>(b.BattleFOType);
    target.name = b.DefenserLordNickname.value_or("");
    if (target.name.empty()) target.name = GetFieldObjectName(type);
    if (auto field = datatables::FieldTable())
      for (const auto& r : field->FieldObject_Attribute)
        if (r.FieldObjType == type) {
          target.sprite = r.FieldObjSpriteName;
          target.atlas = r.IconDisplayAtlasType;
          break;
        }
    // When the owner is not among the attackers, `ally` is true here and the setter refuses this
    // sprite leader, so the panel is left unset.
    SetInfoLeaderBattleDetailPopup(ally, popup, target);
  } else {
    // The power still covers all the defenders' units, although the name and great man are those
    // of one lord.
    SetInfoLeaderBattleDetailPopup(
        ally, popup,
        {Leader::Form::GreatMan, b.DefenserAllianceInitial.value_or(""),
         b.DefenserLordNickname.value_or(""), GetPower(TotalUnits(b.DefenserTotalBattleInfo)),
         static_cast<GreatManType>(b.DefenserGreatmanType)});
  }
  if (!ownerAttacks) {
    if (const auto* own = LordByID(b.Defensers, owner))
      SetInfoBattleDetailPopup(ally, popup, OwnRow(*own, b.MyBattleLordInfo));
    // The same rule as for field and town battles: a single defender's total adds nothing to the
    // owner's row.
    if (LordCount(b.Defensers) < 2) return;
  }
  SetInfoBattleDetailPopup(ally, popup,
                           TotalRow(LordCount(b.Defensers), b.DefenserTotalBattleInfo));
}

void ReportDetail(const pc::BattleReportMailBody& b, const std::string& owner,
                  BattleMailDetailPopup& popup) {
  const auto type = static_cast<BattleTypeGroup>(b.BattleType);
  popup.SetBattleExplainLabel(type);
  // Decides both columns at once: an owner who is not listed among the attackers is treated as
  // defending.
  const bool ownerAttacks = LordByID(b.Attackers, owner) != nullptr;
  if (const auto* leader = LordByID(b.Attackers, b.AttackerLordID.value_or("")))
    SetInfoLeaderBattleDetailPopup(
        ownerAttacks, popup,
        GreatManLeader(*leader, GetPower(TotalUnits(b.AttackerTotalBattleInfo))));
  // ownerAttacks came from this same lookup, so the pointer dereferenced here cannot be null.
  if (ownerAttacks)
    SetInfoBattleDetailPopup(true, popup,
                             OwnRow(*LordByID(b.Attackers, owner), b.MyBattleLordInfo));
  // Other battle types get no defender side, while the attackers' leader and rows are still shown.
  switch (type) {
    case BattleTypeGroup::BTG_FieldBattle:
    case BattleTypeGroup::BTG_TownBattle:
      FieldOrTownDefenders(b, owner, ownerAttacks, popup);
      break;
    case BattleTypeGroup::BTG_WonderBattle:
    case BattleTypeGroup::BTG_PalaceBattle:
      WonderOrPalaceDefenders(b, owner, ownerAttacks, popup);
      break;
    default:
      break;
  }
  // Left out only when the owner attacked alone, since the own row already says it all. With two
  // attackers, the owner sees the own row and then a total with troopCount 2.
  if (!ownerAttacks || LordCount(b.Attackers) > 1)
    SetInfoBattleDetailPopup(ownerAttacks, popup,
                             TotalRow(LordCount(b.Attackers), b.AttackerTotalBattleInfo));
}

// The hunt and monster builders receive no owner, so they use the lord from the login reply.
// Without that reply or its id the result is an empty string.
std::string DetailSignedInLord() {
  const auto& rsp = core::GameData::rspLogin_data;
  return rsp && rsp->LordID ? *rsp->LordID : std::string();
}

// The hunter is the ally and the monster the enemy, so no side has to be worked out. Names,
// sprites and units are prepared once and shared by leader and row, which keeps the two in
// agreement.
void HuntingDetail(const pc::HuntingResultMailBody& b, BattleMailDetailPopup& popup) {
  popup.SetBattleExplainLabel(BattleTypeGroup::BTG_MonsterBattle);
  const auto mine = ToBattleUnitInfoList(OrEmpty(b.AttackerUnits));
  const auto monsters = ToBattleUnitInfoList(OrEmpty(b.MonsterUnits));
  const auto type = static_cast<nDataTables::FieldObjType>(b.MonsterType);
  const std::string name = GetMonsterLevelName(type, b.MonsterLv);
  const std::string sprite = GetMonsterSpriteName(type, b.MonsterLv);
  const auto greatMan = static_cast<GreatManType>(b.AttackerGreatmanType);
  SetInfoLeaderBattleDetailPopup(true, popup,
                                 {Leader::Form::GreatMan, b.AttackerAlIni.value_or(""),
                                  b.AttackerNickname.value_or(""), GetPower(mine), greatMan});
  SetInfoLeaderBattleDetailPopup(
      false, popup, {Leader::Form::Sprite, "", name, GetPower(monsters), GreatManType{}, sprite});
  // The hunter's row is the signed-in lord's own, with the profile picture; the monster's row
  // names its lines by the monster's unit groups.
  Row ally;
  ally.form = Row::Form::Lord;
  ally.allianceInitial = b.AttackerAlIni.value_or("");
  ally.nickname = b.AttackerNickname.value_or("");
  ally.greatMan = greatMan;
  ally.units = mine;
  // Units and kills are two conversions of the same attacker list; the monster's row below does
  // likewise with its own list.
  ally.kills = ToKillUnitInfoList(OrEmpty(b.AttackerUnits));
  ally.lord.AllianceInitial = ally.allianceInitial;
  ally.lord.LordID = DetailSignedInLord();
  ally.lord.LordNickname = ally.nickname;
  ally.lord.LordGreatmanType = b.AttackerGreatmanType;
  SetInfoBattleDetailPopup(true, popup, ally);
  Row enemy;
  enemy.form = Row::Form::Monster;
  enemy.nickname = name;
  enemy.troopCount = 1;
  enemy.sprite = sprite;
  enemy.units = monsters;
  enemy.kills = ToKillUnitInfoList(OrEmpty(b.MonsterUnits));
  enemy.monsterType = type;
  enemy.monsterLv = b.MonsterLv;
  SetInfoBattleDetailPopup(false, popup, enemy);
}

// The elite bandit's and the alliance monster's reports share their ally column; the enemy row
// shows the first monster entry only.
template <class Body>
void AllyLeaderAgainstMonster(const Body& b, BattleMailDetailPopup& popup) {
  // When no attacker bears that nickname, the panel is still set from the body's fields, with a
  // default great man type.
  const auto* leader = LordByNickname(b.Attackers, b.AttackerLordNickname.value_or(""));
  SetInfoLeaderBattleDetailPopup(
      true, popup,
      {Leader::Form::GreatMan, b.AllianceInitial.value_or(""), b.AttackerLordNickname.value_or(""),
       GetPower(TotalUnits(b.AttackerTotalBattleInfo)),
       leader ? static_cast<GreatManType>(leader->LordGreatmanType) : GreatManType{}});
}

// Adds the signed-in lord's row if that lord took part, then the total. Unlike in a battle report,
// the total appears even for a lone attacker.
template <class Body>
void AllyRowsAgainstMonster(const Body& b, BattleMailDetailPopup& popup) {
  if (const auto* me = LordByID(b.Attackers, DetailSignedInLord())) {
    Row row = OwnRow(*me, b.MyBattleLordInfo);
    // OwnRow fills in the alliance initial; here the own row goes without it, while battle reports
    // keep it.
    row.allianceInitial.clear();
    SetInfoBattleDetailPopup(true, popup, row);
  }
  SetInfoBattleDetailPopup(true, popup,
                           TotalRow(LordCount(b.Attackers), b.AttackerTotalBattleInfo));
}

// Expects a row the caller has already given a name and picture, and adds the troops. Without a
// monster entry, units and kills stay empty but the count is still 1.
template <class Body>
Row FirstMonsterRow(const Body& b, Row row) {
  row.troopCount = 1;
  if (b.MonsterUnits && !b.MonsterUnits->empty()) {
    row.units = OrEmpty(b.MonsterUnits->front().Units);
    row.kills = OrEmpty(b.MonsterUnits->front().KillUnit);
  }
  return row;
}

void BanditDetail(const pc::EliteBanditAttackResultMailBody& b, BattleMailDetailPopup& popup) {
  popup.SetBattleExplainLabel(BattleTypeGroup::BTG_EliteBandit);
  const auto type = static_cast<nDataTables::EliteBanditType>(b.EliteBanditType);
  const std::string name = GetBanditLevelName(type);
  // Stays empty when the table or a matching row is missing; the leader and row are then built
  // without an image.
  std::string image;
  if (auto bandits = datatables::EliteBanditTable())
    for (const auto& r : bandits->EliteBandit_Attribute)
      if (r.EliteBanditType == type) {
        image = r.EliteBanditImg;
        break;
      }
  AllyLeaderAgainstMonster(b, popup);
  // The power is worked out from the whole MonsterUnits list, while the enemy row further down
  // reads the first entry, so the two need not agree when there are several.
  SetInfoLeaderBattleDetailPopup(
      false, popup,
      {Leader::Form::Sprite, "", name, GetPower(ToBattleUnitInfoList(OrEmpty(b.MonsterUnits))),
       GreatManType{}, image});
  AllyRowsAgainstMonster(b, popup);
  Row enemy;
  enemy.form = Row::Form::Sprite;
  enemy.nickname = name;
  enemy.sprite = image;
  SetInfoBattleDetailPopup(false, popup, FirstMonsterRow(b, enemy));
}

// Follows the same steps as BanditDetail, but the monster is shown by a great man type found by
// its level. The leader therefore uses the GreatMan form, and the row keeps its default form.
void AllianceMonsterDetail(const pc::AllianceMonsterAttackResultMailBody& b,
                           BattleMailDetailPopup& popup) {
  popup.SetBattleExplainLabel(BattleTypeGroup::BTG_AllianceMonster);
  const std::string name = GetAllianceMonsterName(b.AllianceMonsterLevel);
  GreatManType greatMan{};
  if (auto buildings = datatables::AllianceBuildingTable())
    for (const auto& r : buildings->AllianceMonster_Attribute)
      if (r.AllianceMonsterLevel == b.AllianceMonsterLevel) {
        greatMan = r.GreatManType;
        break;
      }
  AllyLeaderAgainstMonster(b, popup);
  SetInfoLeaderBattleDetailPopup(
      false, popup,
      {Leader::Form::GreatMan, "", name, GetPower(ToBattleUnitInfoList(OrEmpty(b.MonsterUnits))),
       greatMan});
  AllyRowsAgainstMonster(b, popup);
  Row enemy;
  enemy.nickname = name;
  enemy.greatMan = greatMan;
  SetInfoBattleDetailPopup(false, popup, FirstMonsterRow(b, enemy));
}

}  // namespace

void SetInfoLeaderBattleDetailPopup(bool ally, BattleMailDetailPopup& popup, const Leader& leader) {
  // Our own side must be shown by a great man; the logged text says that an ally's profile cannot
  // be a sprite. The call then changes nothing in the popup.
  if (ally && leader.form != Leader::Form::GreatMan) {
    core::Debug::Log("아군의 프로필이 스프라이트 일 수가 없음");
    return;
  }
  popup.SetLeader(ally, leader);
}

void SetInfoBattleDetailPopup(bool ally, BattleMailDetailPopup& popup, const Row& row) {
  popup.AddRow(ally, row);
}

namespace {

// Highest means the largest enum value, so the order of UnitType's values matters. The empty case
// must leave early, because max_element would then return the end iterator, which cannot be
// dereferenced.
std::optional<nDataTables::UnitType> HighestOfGroup(const std::vector<nDataTables::UnitType>& units,
                                                    nDataTables::UnitGroupType group) {
  const auto of = GetUnitTypeList(units, group);
  if (of.empty()) return std::nullopt;
  return *std::max_element(of.begin(), of.end());
}

}  // namespace

// Without a unit of the group the sprite is not touched, so a reused widget keeps its earlier icon
// unless the caller resets it.
void SetUnitGroupSprite(widgets::UISprite* sprite, const std::vector<nDataTables::UnitType>& units,
                        nDataTables::UnitGroupType group) {
  if (auto unit = HighestOfGroup(units, group)) SetUnitIconSprite(sprite, *unit);
}

// Picks the unit as SetUnitGroupSprite does, but draws it through the monster setter.
void SetMonsterUnitGroupSprite(widgets::UISprite* sprite,
                               const std::vector<nDataTables::UnitType>& units,
                               nDataTables::UnitGroupType group) {
  if (auto unit = HighestOfGroup(units, group)) SetMonsterUnitSprite(sprite, *unit);
}

// A body of any other kind matches no branch and leaves the popup as it was.
void SetBattleMailDetailPopupInfo(const protocol::MailBody& body, const std::string& owner,
                                  BattleMailDetailPopup& popup) {
  if (auto b = body.As<pc::BattleReportMailBody>())
    ReportDetail(*b, owner, popup);
  else if (auto b = body.As<pc::HuntingResultMailBody>())
    HuntingDetail(*b, popup);
  else if (auto b = body.As<pc::EliteBanditAttackResultMailBody>())
    BanditDetail(*b, popup);
  else if (auto b = body.As<pc::AllianceMonsterAttackResultMailBody>())
    AllianceMonsterDetail(*b, popup);
}

// The lord the mail belongs to serves as owner, which decides the ally column of a battle report.
void SetBattleMailDetailPopupInfo(const core::ClaMailObj& mail, BattleMailDetailPopup& popup) {
  SetBattleMailDetailPopupInfo(mail.data, mail.lordID, popup);
}

void SetBattleMailDetailPopupInfo(const protocol::MailBody& body, const std::string& owner,
                                  BattleMailDetailPopup& popup,
                                  const ShortBattleResultInBattleMail& mine,
                                  const ShortBattleResultInBattleMail& enemy, double myKilledPower,
                                  double enemyKilledPower) {
  SetBattleMailDetailPopupInfo(body, owner, popup);
  // The killed powers are crossed: each side's total is reduced by the other side's figure. With
  // mine.totalPower 500 and enemyKilledPower 120, my side shows 380.
  popup.SetShortBattleResultUI(true, mine.totalPower - enemyKilledPower, mine.injuredUnitCnt,
                               mine.deathUnitCnt, mine.remainUnitCnt, mine.killUnitCnt);
  popup.SetShortBattleResultUI(false, enemy.totalPower - myKilledPower, enemy.injuredUnitCnt,
                               enemy.deathUnitCnt, enemy.remainUnitCnt, enemy.killUnitCnt);
}

void SetBattleMailDetailPopupInfo(const core::ClaMailObj& mail, BattleMailDetailPopup& popup,
                                  const ShortBattleResultInBattleMail& mine,
                                  const ShortBattleResultInBattleMail& enemy, double myKilledPower,
                                  double enemyKilledPower) {
  SetBattleMailDetailPopupInfo(mail.data, mail.lordID, popup, mine, enemy, myKilledPower,
                               enemyKilledPower);
}

}  // namespace rules::GameUtils
