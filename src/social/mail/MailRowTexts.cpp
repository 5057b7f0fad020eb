/*
 * Builds a mail row's title, text and optional portrait from a decoded mail, in passes where a
 * later one overwrites an earlier one. MailRowTexts first fills the mail table's mapped keys with
 * the values DefaultValues picks for the mail's type. It then offers the mail to SpecialTexts, and
 * if that declines, looks for a row in the Replacements table. Body fields are found by name at
 * run time through the record's type descriptor, and one that is absent or of an unsuitable kind
 * reads as an empty string or 0. An Arg pairs a field name with the way to print it, so the table
 * can stay plain data.
 */
#include "social/mail/MailRowTexts.h"
#include "rules/alliance/AlliancePrivileges.h"

#include <algorithm>
#include <vector>

#include "base/Format.h"
#include "base/Record.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/SocialRecords.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/battle/BattleReportRules.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/ItemUtils.h"
#include "rules/social/MailNames.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "social/mail/MailTables.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/FieldTable.h"

namespace social {

namespace pc = packet_client2continent;
using nDataTables::MailType;

namespace mailbody {

using mailui::kMail;

// ---- Reading a body's fields by name --------------------------------------------------------

const void* FieldValue(const protocol::MailBody& body, std::string_view name,
                       const base::TypeDesc** type) {
  // Returns an untyped pointer to the field plus the descriptor of what it points at. On an early
  // null return *type is not written, so callers have to test the pointer before they look at the
  // type. Names are matched as text at run time: a misspelt one still compiles and then reads as a
  // missing field.
  if (!body.desc || !body.record) return nullptr;
  const base::FieldDesc* f = body.desc->FindField(name);
  if (!f) return nullptr;
  const void* p = f->In(body.record.get());
  const base::TypeDesc* t = f->type;
  // An optional is looked through here, so callers see the element's kind and not kOptional. The
  // pointer has to be moved before t is reassigned, because the accessor belongs to the outer
  // descriptor.
  if (t->kind == base::FieldKind::kOptional) {
    p = t->optional->get(p);
    t = t->elem;
  }
  *type = t;
  // The result points into the body's own record and not at a copy, so it must not be kept longer
  // than that record lives.
  return p;
}

std::string Text(const protocol::MailBody& body, std::string_view name) {
  const base::TypeDesc* t = nullptr;
  const void* p = FieldValue(body, name, &t);
  // The kind test is what makes the cast below valid: a void pointer carries no type, and reading
  // another kind of field as std::string would be undefined behaviour.
  if (!p || t->kind != base::FieldKind::kString) return {};
  return *static_cast<const std::string*>(p);
}

// Missing fields and kinds that are not handled here give 0, so a caller cannot tell an absent
// field from a stored 0. Code that gives 0 or another number a meaning has to allow for that.
int64_t Int(const protocol::MailBody& body, std::string_view name) {
  const base::TypeDesc* t = nullptr;
  const void* p = FieldValue(body, name, &t);
  if (!p) return 0;
  // A bool is read through its own type and becomes 1 or 0, which is why callers test flags such
  // as IsWin with != 0.
  if (t->kind == base::FieldKind::kBool) return *static_cast<const bool*>(p) ? 1 : 0;
  if (base::IsInteger(t->kind) || t->kind == base::FieldKind::kEnum) return base::LoadSigned(*t, p);
  // The cast drops the fraction towards zero: 2.9 gives 2 and -2.9 gives -2.
  if (t->kind == base::FieldKind::kDouble)
    return static_cast<int64_t>(*static_cast<const double*>(p));
  return 0;
}


// A value a body could not give reads as a dash: a mail whose body did not decode still shows
// its kind's text, never an unfilled "{0}".
constexpr const char* kMissingValue = "-";

// Reads the raw pattern first to learn how many places it has, then fetches the text again with
// the arguments filled in. The digit after each brace sets the count: "{0} and {2}" wants 3
// arguments, so a call with one value gets two dashes added. One digit is read, so places 0 to 9
// are counted. Surplus values are passed on as they are, and an empty string in values counts as
// given.
std::string Localized(std::string_view sheet, int key, const std::vector<std::string>& values) {
  std::vector<base::FormatArg> args(values.begin(), values.end());
  const std::string pattern = rules::LocalText(sheet, key);
  std::size_t wanted = 0;
  for (std::size_t at = pattern.find('{'); at != std::string::npos; at = pattern.find('{', at + 1))
    if (at + 1 < pattern.size() && pattern[at + 1] >= '0' && pattern[at + 1] <= '9')
      wanted = std::max<std::size_t>(wanted, std::size_t(pattern[at + 1] - '0') + 1);
  while (args.size() < wanted) args.emplace_back(std::string(kMissingValue));
  return rules::LocalText(sheet, key, std::span<const base::FormatArg>(args));
}

// ---- Values by kind --------------------------------------------------------------------------

Arg FText(const char* f) { return {ArgKind::Text, f}; }
// These helpers store the pointer and do not copy the name, so the characters must outlive the
// Arg. The static Replacements table depends on this and passes string literals.
Arg FNum(const char* f) { return {ArgKind::Number, f}; }
Arg FLord(const char* initial, const char* nick) { return {ArgKind::Lord, initial, nick}; }
Arg FHero(const char* f) { return {ArgKind::Hero, f}; }
Arg FField(const char* f) { return {ArgKind::Field, f}; }
Arg FTreasure(const char* f) { return {ArgKind::Treasure, f}; }
Arg FGroup(const char* f) { return {ArgKind::Grouped, f}; }
Arg FPos(const char* f) { return {ArgKind::Pos, f}; }
Arg FTime(const char* f) { return {ArgKind::Time, f}; }

std::string PosText(const protocol::MailBody& body, std::string_view name) {
  const base::TypeDesc* t = nullptr;
  const void* p = FieldValue(body, name, &t);
  // Both the list kind and its element kind must match before the cast, since a vector of any
  // other element type cannot be read as std::vector<int32_t>.
  if (!p || t->kind != base::FieldKind::kList || !t->elem ||
      t->elem->kind != base::FieldKind::kInt32)
    return {};
  const auto& v = *static_cast<const std::vector<int32_t>*>(p);
  if (v.size() < 2) return {};
  return rules::GameUtils::GetCoordinateLinkURLText(v[0], v[1]);
}

// Turns one Arg into display text. The name lookups for heroes, fields and treasures receive the
// number cast to their enum, so a field that is missing is looked up as type 0. Lord is the kind
// that reads arg.b as well as arg.a.
std::string Value(const protocol::MailBody& body, const Arg& arg) {
  switch (arg.kind) {
    case ArgKind::Text:
      return Text(body, arg.a);
    case ArgKind::Number:
      return std::to_string(Int(body, arg.a));
    case ArgKind::Grouped:
      return base::Grouped(Int(body, arg.a));
    case ArgKind::Pos:
      return PosText(body, arg.a);
    case ArgKind::Lord:
      return LordName(Text(body, arg.a), Text(body, arg.b));
    case ArgKind::Hero:
      return rules::GameUtils::GetGreatmanName(
          static_cast<nDataTables::GreatManType>(Int(body, arg.a)));
    case ArgKind::Field:
      return rules::GameUtils::GetFieldObjectName(
          static_cast<nDataTables::FieldObjType>(Int(body, arg.a)));
    case ArgKind::Treasure:
      return rules::GameUtils::GetWorldTreasureNameString(
          static_cast<nDataTables::WorldTreasureType>(Int(body, arg.a)));
    case ArgKind::Time:
      return rules::GameUtils::GetTimeTextUseSec(Int(body, arg.a));
  }
  // Reached when the kind matches no case. With no default in the switch, compilers that check
  // enum switches can point out a newly added ArgKind that has no case.
  return {};
}

// Gives one string per Arg in the same order, so the position in the list decides the place it
// fills: the first goes to {0}, the second to {1}.
std::vector<std::string> Values(const protocol::MailBody& body, const std::vector<Arg>& args) {
  std::vector<std::string> out;
  for (const Arg& a : args) out.push_back(Value(body, a));
  return out;
}

// With key 0 the front value is shown as it stands and further values are ignored. With any other
// key the same values become format arguments, so DefaultValues has to match the kind of key its
// mail type is mapped to.
std::string MappedText(std::string_view sheet, int key, const std::vector<std::string>& values) {
  if (key != 0) return Localized(sheet, key, values);
  return values.empty() ? std::string() : values.front();
}

}  // namespace mailbody

namespace {

using namespace mailbody;
using mailui::kMail;
constexpr const char* kName = "String_Name_Mail";
constexpr const char* kExplain = "String_Explain_Mail";
std::string Win(bool won) { return rules::LocalText(kMail, won ? 10019 : 10020); }

// A text of "String_UI_Mail" by key, a field's own text, or nothing.
constexpr int kEmpty = -1;
// The markers are negative because 0 is a real key in this table: MT_MissionEventStepReward uses 0
// for its title and 1 for its text. That differs from MappedText, where 0 means there is no key.
constexpr int kFieldText = -2;  // the first argument's field is the text

// A matching row replaces both strings, so kEmpty blanks a mapped text and does not leave it in
// place. A null portrait leaves the row without one.
struct Replace {
  MailType type;
  int title;
  std::vector<Arg> titleArgs;
  int text;
  std::vector<Arg> textArgs;
  const char* portrait = nullptr;  // a GreatManType field; "" for the player's main hero
};

// The search in MailRowTexts stops at the first row of a type, so a second row for the same type
// would have no effect. Neither would a row for a type on which SpecialTexts returns true, because
// the table is then not consulted.
const std::vector<Replace>& Replacements() {
  using M = MailType;
  // Built once on the first call and shared afterwards. The order of the arguments matters:
  // MT_WorldTreasureAllianceMemberPlunderGetMail puts PlunderOwnerNickname in {0} and
  // LostOwnerNickname in {1}, while MT_WorldTreasureAllianceMemberPlunderLoseMail has the two the
  // other way round.
  static const std::vector<Replace> rows = {
      {M::MT_GatheringResult, 10187, {}, 10188, {}},
      {M::MT_System, kFieldText, {FText("Subject")}, kFieldText, {FText("Content")}},
      {M::MT_Update, 10083, {FText("UpdateVer")}, kFieldText, {FText("UpdateContent")}},
      {M::MT_UserSendItem,
       10149,
       {FText("LordNickname")},
       kFieldText,
       {FText("Content")},
       "LordGreatmanType"},
      {M::MT_InviteMoveTown, 10084, {}, kFieldText, {FText("LordNickname")}},
      {M::MT_AllianceInviteMail, 10085, {}, 10086, {FText("AllianceName")}},
      {M::MT_AllianceJoinAgree, 10087, {}, 10198, {FText("AllianceName")}},
      {M::MT_AllianceJoinRejection, 10088, {}, 10199, {FText("AllianceName")}},
      {M::MT_RuinsResult, 10089, {}, kEmpty, {}},
      {M::MT_AllianceContributionRank, 10090, {}, 10200, {}},
      {M::MT_AllianceMemberKickOut, 10091, {}, 10201, {FText("LordNickname")}},
      {M::MT_AlliancePrivilegeLevelUp, 10092, {}, 10239, {}, "LordGreatmanType"},
      {M::MT_AlliancePrivilegeLevelDown, 10093, {}, 10240, {}, "LordGreatmanType"},
      {M::MT_ChangeAlliancePrivilegeLevel5, 10094, {}, 10222, {FText("LordNickname")}},
      {M::MT_AllianceContributionRankMailToRanker, 10095, {}, kEmpty, {}},
      {M::MT_FirstJoinAlliance, 10096, {}, kEmpty, {}},
      {M::MT_GiveResource, 10103, {}, 10104, {FText("LordNickname")}},
      {M::MT_TreasureBoxResult, 10189, {}, 10190, {}},
      {M::MT_TownMovedBySystem, 10101, {}, kEmpty, {}},
      {M::MT_MarchFailReport, 10014, {}, kEmpty, {}},
      {M::MT_SupportTroop, 10202, {}, 10203, {FText("LordNickname")}},
      {M::MT_GreatmanBePlunder,
       10154,
       {},
       10155,
       {FHero("PlunderedGreatmanType")},
       "PlunderMainGreatmanType"},
      {M::MT_GreatmanPlunder,
       10156,
       {},
       10157,
       {FHero("PlunderedGreatmanType")},
       "PlunderedMainGreatmanType"},
      {M::MT_GreatmanBePlunderReturnDeport,
       10158,
       {},
       10159,
       {FHero("PlunderedGreatmanType")},
       "PlunderMainGreatmanType"},
      {M::MT_GreatmanPlunderReturnDeport,
       10160,
       {},
       10161,
       {FHero("PlunderedGreatmanType")},
       "PlunderedMainGreatmanType"},
      {M::MT_GreatmanBePlunderReturnRelease,
       10162,
       {},
       10163,
       {FHero("PlunderedGreatmanType")},
       "PlunderMainGreatmanType"},
      {M::MT_GreatmanPlunderReturnRelease,
       10164,
       {},
       10165,
       {FHero("PlunderedGreatmanType")},
       "PlunderedMainGreatmanType"},
      {M::MT_GreatmanBePlunderReturnLiberation,
       10168,
       {},
       10169,
       {FHero("PlunderedGreatmanType")},
       "LiberaterMainGreatmanType"},
      {M::MT_GreatmanPlunderReturnLiberation,
       10166,
       {},
       10167,
       {FText("LiberaterNickname")},
       "LiberaterMainGreatmanType"},
      {M::MT_GreatmanSuccessLiberation, 10172, {}, 10173, {FNum("LiberationGreatmanCount")}, ""},
      {M::MT_GreatmanPlunderReleaseAll, 10170, {}, 10171, {FNum("ReleaseGreatmanCount")}, ""},
      {M::MT_MissionEventStepReward, 0, {}, 1, {FNum("Point")}},
      {M::MT_MissionEventMissionRankReward, 2, {}, 3, {FNum("Ranking")}},
      {M::MT_MissionEventRotationRankReward, 4, {}, 5, {FNum("Ranking")}},
      {M::MT_SendSupportResource, 10103, {}, 10257, {FText("LordNickname")}},
      {M::MT_SendSupportTroop, 10202, {}, 10256, {FText("LordNickname")}},
      {M::MT_GreatmanBePlunderReturnAmnesty, 8, {}, 9, {FHero("PlunderedGreatmanType")}},
      {M::MT_GreatmanPlunderReturnAmnesty, 8, {}, 10, {}},
      {M::MT_CouponRewardMail, 13, {}, 14, {}},
      {M::MT_OutsideLinkRewardMail, 100002, {}, 100003, {}},
      {M::MT_BuildCompleteWonder, 17, {FField("FOType")}, 18, {FField("FOType")}},
      {M::MT_AllianceMonsterAttackResult, 35, {}, kEmpty, {}},
      {M::MT_AllianceAssemble_Disperse, 10260, {}, 10261, {FText("LordNickname")}},
      {M::MT_WorldTreasureGetMail, 40000, {}, 40001, {FTreasure("WorldTreasureType")}},
      {M::MT_WorldTreasurePlunderGetMail,
       40002,
       {},
       40003,
       {FText("LostOwnerNickname"), FTreasure("WorldTreasureType")}},
      {M::MT_WorldTreasurePlunderLoseMail,
       40004,
       {},
       40005,
       {FText("PlunderOwnerNickname"), FTreasure("WorldTreasureType")}},
      {M::MT_WorldTreasureSleepUserMail, 40006, {}, 40007, {FTreasure("WorldTreasureType")}},
      {M::MT_WorldTreasureAllianceMemberGetMail,
       40008,
       {},
       40009,
       {FText("OwnerNickname"), FTreasure("WorldTreasureType")}},
      {M::MT_WorldTreasureAllianceMemberPlunderGetMail,
       40008,
       {},
       40010,
       {FText("PlunderOwnerNickname"), FText("LostOwnerNickname"), FTreasure("WorldTreasureType")}},
      {M::MT_WorldTreasureAllianceMemberPlunderLoseMail,
       40008,
       {},
       40011,
       {FText("LostOwnerNickname"), FText("PlunderOwnerNickname"), FTreasure("WorldTreasureType")}},
      {M::MT_WorldTreasureMjolnirSkillDamage,
       40012,
       {},
       40013,
       {FTreasure("WorldTreasureType"), FText("OwnerNickname")}},
  };
  return rows;
}

// The markers must be handled before Localized, which would take them for sheet keys. For
// kFieldText the first argument's value is the finished text and is not treated as a pattern, so
// braces typed by a player are not expanded here.
std::string Apply(int key, const protocol::MailBody& body, const std::vector<Arg>& args) {
  if (key == kEmpty) return {};
  if (key == kFieldText) return args.empty() ? std::string() : Value(body, args.front());
  return Localized(kMail, key, Values(body, args));
}

// Gives 0 while any link of the player's data is not loaded. The caller stores that result, so the
// portrait then holds 0 and is not an empty optional.
uint16_t MainHero() {
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data || !town->MyLordInfo_data->LordInfo) return 0;
  return town->MyLordInfo_data->LordInfo->MainGreatManType;
}

// ---- The default texts' values ---------------------------------------------------------------

int64_t Sum(const std::optional<std::vector<pc::KillUnitInfo>>& kills) {
  // An absent list counts as no kills, the same as an empty one.
  int64_t n = 0;
  if (kills)
    for (const auto& k : *kills) n += k.KillCount;
  return n;
}

int64_t Lost(const std::optional<std::vector<pc::BattleUnitInfo>>& units) {
  int64_t n = 0;
  // One operand is widened before the addition, so two large 32-bit counts cannot wrap before they
  // reach the 64-bit total.
  if (units)
    for (const auto& u : *units) n += static_cast<int64_t>(u.DeathCount) + u.InjuredCount;
  return n;
}

// Uses the name key the field table keeps for mails, unlike ArgKind::Field, which goes through
// GetFieldObjectName. A type with no row gives an empty name.
std::string FieldNameForMail(uint16_t foType) {
  const auto* row = datatables::FieldTable()->GetFieldObject_Attribute(
      static_cast<nDataTables::FieldObjType>(foType));
  return row ? rules::LocalText("String_Name_FieldObject", row->ObjectNameKeyForMail)
             : std::string();
}

// The column is passed as a pointer to member, so one search serves the different mapping tables.
// Both sides are compared as int64_t because the wanted value comes from Int. The first match
// wins, and the pointer refers into rows, so it is valid only while that vector is unchanged.
template <class Row, class Key>
const Row* FindRow(const std::vector<Row>& rows, Key Row::*column, int64_t value) {
  for (const Row& r : rows)
    if (static_cast<int64_t>(r.*column) == value) return &r;
  return nullptr;
}

// The two lists fill the mapped title and text separately. An empty list makes a keyed text show
// dashes in its places, and makes a text with key 0 come out empty.
struct Defaults {
  std::vector<std::string> title, text;
};

// Picks the values for the mapped texts by mail type. When the body does not give the expected
// record, or a needed mapping row is not found, several cases return empty lists, and MappedText
// decides what is shown then.
Defaults DefaultValues(const core::ClaMailObj& mail, MailType type) {
  const protocol::MailBody& body = mail.data;
  const auto mailTable = datatables::MailTable();
  switch (type) {
    case MailType::MT_TownAttackWin:
    case MailType::MT_TownAttackLose:
    case MailType::MT_TownDefenseWin:
    case MailType::MT_TownDefenseLose:
    case MailType::MT_FieldBattle: {
      const auto report = body.As<pc::BattleReportMailBody>();
      if (!report) return {};
      const BattleFigures f = BattleReportFigures(mail);
      return {{FieldNameForMail(report->BattleFOType), Win(f.won)},
              {base::Grouped(f.kills), base::Grouped(f.losses)}};
    }
    case MailType::MT_HuntingResult: {
      const auto hunt = body.As<pc::HuntingResultMailBody>();
      if (!hunt) return {};
      // Totals run over the units of all attackers in the report. The wounded figure includes the
      // dead, because Lost adds both: 3 dead and 5 injured raise it by 8.
      int64_t kills = 0, wounded = 0;
      if (hunt->AttackerUnits)
        for (const auto& u : *hunt->AttackerUnits) {
          kills += Sum(u.KillUnit);
          wounded += Lost(u.Units);
        }
      return {{Win(hunt->IsWin)}, {base::Grouped(kills), base::Grouped(wounded)}};
    }
    case MailType::MT_RaidMonsterAttackResult: {
      const auto raid = body.As<pc::RaidMonsterAttackResultMailBody>();
      if (!raid) return {};
      // GetPower takes a list of units, so the losses are rebuilt as one. Each entry keeps the
      // unit's type and carries the lost number as its OriginCount: 3 dead and 4 injured become a
      // count of 7, and the power is that of the losses and not of the army that set out.
      std::vector<pc::BattleUnitInfo> lost;
      if (raid->MyBattleLordInfo && raid->MyBattleLordInfo->Units)
        for (const auto& u : *raid->MyBattleLordInfo->Units) {
          pc::BattleUnitInfo one;
          one.Type = u.Type;
          one.OriginCount = u.DeathCount + u.InjuredCount;
          lost.push_back(one);
        }
      return {{},
              {base::Grouped(raid->ReducePower),
               base::Format("{0:#,0.##}", rules::GameUtils::GetPower(lost))}};
    }
    case MailType::MT_EliteBanditAttackResult:
      return {{Win(Int(body, "IsWin") != 0)}, {}};
    case MailType::MT_ActionPointRankingRewardMail: {
      const auto* row = FindRow(mailTable->Mail_RankMailMapping,
                                &nDataTables::cMail_RankMailMapping::ActionPointRankingType,
                                Int(body, "RankingType"));
      if (!row) return {};
      // Both strings are already finished texts from the ranking's own row, not values for a
      // pattern, which is the case MappedText passes through under key 0.
      return {
          {rules::LocalText(kName, row->RankMailListTitleStringKey)},
          {Localized(kExplain, row->RankMailListExplainStringKey,
                     {base::Grouped(Int(body, "RankingPoint")), std::to_string(Int(body, "Ranking"))})}};
    }
    case MailType::MT_AllianceBuildingForcedReturn:
      return {{}, {Value(body, FField("FieldObjType"))}};
    case MailType::MT_RankingJoinReward: {
      // A mail that names its ranking is grouped by that ranking's group.
      int64_t group = Int(body, "RankingGroupType");
      // A RankingType of 0, which is also what a missing field reads as, keeps the group the mail
      // itself gave.
      if (const int64_t ranking = Int(body, "RankingType"); ranking != 0)
        group = static_cast<int64_t>(rules::GameUtils::ConvertRankTypeToRankGroupType(
            static_cast<nDataTables::ActionPointRankingType>(ranking)));
      const auto* row =
          FindRow(mailTable->Mail_RankJoinRewardMapping,
                  &nDataTables::cMail_RankJoinRewardMapping::ActionPointRankingGroupType, group);
      if (!row) return {};
      return {{rules::LocalText(kName, row->RankMailListTitleStringKey)},
              {rules::LocalText(kExplain, row->RankMailListExplainStringKey)}};
    }
    case MailType::MT_MonsterInvadeBattleResult: {
      const bool won = Int(body, "IsWin") != 0;
      const auto* row =
          FindRow(mailTable->Mail_MonsterInvadeBattleResult,
                  &nDataTables::cMail_MonsterInvadeBattleResult::MonsterInvadeDefenderType,
                  Int(body, "DefenderType"));
      // Unlike the neighbouring cases, a missing row does not end this one early: the stage name
      // and the result text do not depend on the row, so they are still supplied.
      return {
          {row ? Localized(kName, row->RankMailListTitleStringKey, {Win(won)}) : std::string()},
          {rules::GameUtils::GetMonsterInvadeLevelName(static_cast<int>(Int(body, "InvadeStage"))),
           rules::LocalText(kMail, won ? 10265 : 10266)}};
    }
    case MailType::MT_MonsterInvadeFail: {
      const auto* row = FindRow(mailTable->Mail_MonsterInvadeFail,
                                &nDataTables::cMail_MonsterInvadeFail::MonsterInvadeFailType,
                                Int(body, "MonsterInvadeFailType"));
      if (!row) return {};
      return {{rules::LocalText(kName, row->RankMailListTitleStringKey)},
              {rules::LocalText(kExplain, row->RankMailListExplainStringKey)}};
    }
    case MailType::MT_AllianceAchievementReward:
      return {
          {},
          {rules::GameUtils::GetAllianceAchievementName(
               static_cast<nDataTables::AllianceAchievementType>(Int(body, "AllianceAchieveType"))),
           std::to_string(Int(body, "Step"))}};
    case MailType::MT_AllianceDefenseLeaderBuffOn:
      return {{}, {Text(body, "LordNickName"), Value(body, FField("FieldObjType"))}};
    case MailType::MT_Annihilation:
      return {{}, {Value(body, FLord("DefenserAllianceInitial", "DefenserLordNickname"))}};
    case MailType::MT_ManyGiftMail:
      return {{Text(body, "LordNickName")}, {}};
    case MailType::MT_GroupCashPackage_AllianceReward: {
      const auto type =
          static_cast<nDataTables::GroupCashPackageType>(Int(body, "GroupCashPacketType"));
      std::string item;
      // The first row for this package type supplies the item. With no such row, or no name for
      // the item, the second value stays an empty string.
      for (const auto& row : datatables::CashPackageTable()->AllianceGroupCashPackageMapping)
        if (row.GroupCashPackageType == type) {
          item = rules::GameUtils::GetItemName(row.ItemType).value_or("");
          break;
        }
      return {{}, {rules::GameUtils::GetGroupCashPackageName(type), item}};
    }
    default:
      // Types that need no values end here, as do those whose texts are set by a later pass.
      return {};
  }
}

// ---- Texts that depend on more than the table ------------------------------------------------

// A wonder lost: by an alliance alone, or by one of its lords.
void WonderDestroyedTexts(const protocol::MailBody& body, bool byLord, MailRowText& out) {
  // The two forms differ in their places as well as their keys. Without a lord, {0} is the field
  // and {1} the alliance. With one, {1} is the lord with the alliance initial and the alliance
  // moves to {2}.
  const std::string field = Value(body, FField("FOType"));
  const std::string alliance = Text(body, "LordAllianceName");
  if (!byLord) {
    out.title = Localized(kMail, 25, {field, alliance});
    out.text = Localized(kMail, 26, {field, alliance});
    return;
  }
  const std::string lord = Value(body, FLord("LordAllianceInitial", "LordNickname"));
  out.title = Localized(kMail, 21, {field, lord, alliance});
  out.text = Localized(kMail, 22, {field, lord, alliance});
}

// Returning true means out is complete and the Replacements table is skipped. Returning false must
// leave out untouched, because the mapped texts already in it may be what the row finally shows.
bool SpecialTexts(const core::ClaMailObj& mail, MailType type, MailRowText& out) {
  const protocol::MailBody& body = mail.data;
  switch (type) {
    case MailType::MT_Scout: {
      // Only a Result of 2 counts as failed, so any other number, including the 0 of a missing
      // field, takes the success texts. The keys do not pair in order: failure uses title 10025
      // with text 10024, success title 10022 with text 10023.
      const bool failed = Int(body, "Result") == 2;
      const std::string target =
          Value(body, FLord("TargetLordAllianceInitial", "TargetLordNickname"));
      out.title = rules::LocalText(kMail, failed ? 10025 : 10022);
      out.text = Localized(kMail, failed ? 10024 : 10023, {target});
      return true;
    }
    case MailType::MT_SufferedScout: {
      // Same rule as for MT_Scout, seen from the scouted side: failure uses title 10029 with text
      // 10028, success title 10026 with text 10027.
      const bool failed = Int(body, "Result") == 2;
      const std::string scout = Value(body, FLord("AllianceInitial", "Nickname"));
      out.title = rules::LocalText(kMail, failed ? 10029 : 10026);
      out.text = Localized(kMail, failed ? 10028 : 10027, {scout});
      return true;
    }
    case MailType::MT_GMSendMaill:
      out.title = rules::LocalText(kMail, 10247);
      // The content here is the body's own text and not a named field of a record, so Text cannot
      // read it.
      out.text = body.text.value_or("");
      return true;
    case MailType::MT_GetRoyalGift:
      out.title = rules::LocalText("String_UI_Palace", 143);
      // The mapping pass may already have written a text, so it has to be removed explicitly.
      out.text.clear();
      return true;
    case MailType::MT_GMSendMail_MultiLanguage:
    case MailType::MT_UpdateMail: {
      std::optional<std::vector<pc::MultiLanguageContent>> contents;
      // Two record types can carry the list, so both are tried. If the body gives neither,
      // contents stays empty and is passed on that way.
      if (auto gm = body.As<pc::GMSendMailMultiLanguageBody>()) contents = gm->ContentList;
      if (auto update = body.As<pc::UpdateMailBody>()) contents = update->ContentList;
      out.title = type == MailType::MT_UpdateMail ? Localized(kMail, 10083, {Text(body, "Version")})
                                                  : rules::LocalText(kMail, 10247);
      out.text = rules::GameUtils::GetGMSendMailMultiLanguageMailContent(contents);
      return true;
    }
    case MailType::MT_AccessEventMail:
      out.title = rules::GameUtils::GetAccessEventMailTitleString(Text(body, "TitleKey"));
      out.text = rules::GameUtils::GetAccessEventMailContentString(Text(body, "ContentKey"));
      return true;
    case MailType::MT_DestroyWonder:
      // The lord form is chosen by whether a nickname is present. MT_ChangeWonderStateMail makes
      // the same choice from its ActionType, 5 or 6.
      WonderDestroyedTexts(body, !Text(body, "LordNickname").empty(), out);
      return true;
    case MailType::MT_AllianceMonsterWinReward:
      out.title = rules::LocalText(kMail, 38);
      out.text = Localized(kMail, 39,
                           {rules::GameUtils::GetAllianceMonsterName(
                               static_cast<int>(Int(body, "AllianceMonsterLevel")))});
      return true;
    case MailType::MT_NotCollectReward:
    case MailType::MT_AccumulateEventMail: {
      // Both types share the shape of their texts but read the event's number from different
      // fields and look it up in different name lists, so the flag has to steer the lookup and
      // both keys together.
      const bool newbie = type == MailType::MT_NotCollectReward;
      const std::string event =
          newbie ? rules::GameUtils::GetNewbieEventName(static_cast<int>(Int(body, "EventIDX")))
                 : rules::GameUtils::GetSeasonEventName(static_cast<int>(Int(body, "DiaplayType")));
      out.title = Localized(kMail, newbie ? 100010 : 100006, {event});
      out.text = Localized(kMail, newbie ? 100011 : 100007, {event});
      return true;
    }
    case MailType::MT_CashChargeEventReward: {
      const std::string event =
          rules::GameUtils::GetCashChargeEventName(Int(body, "CashChargeEventType"));
      out.title = Localized(kMail, 11, {event});
      out.text = Localized(kMail, 12, {event});
      return true;
    }
    case MailType::MT_NormalCashPackage_AllianceReward: {
      std::string package;
      const auto table = datatables::CashPackageTable();
      // The loop does not stop at a match, so if several rows had the same type the last one would
      // give the name.
      for (const auto& row : table->NormalCashPackageDisplay)
        if (static_cast<int64_t>(row.NormalCashPackageType) == Int(body, "NormalCashPacketType"))
          package = rules::LocalText("String_Name_CashPackage", row.PackageName);
      std::string items;
      if (auto reward = body.As<pc::NormalCashPackageAllianceRewardMailBody>();
          reward && reward->ItemList)
        for (const auto& item : *reward->ItemList) {
          // The separator goes in front of each name once the string has content, which avoids a
          // trailing comma: two names become "A, B".
          if (!items.empty()) items += ", ";
          items += rules::GameUtils::GetItemName(static_cast<nDataTables::ItemType>(item.ItemType))
                       .value_or("");
        }
      out.title = rules::LocalText(kMail, 30000);
      out.text = Localized(kMail, 30001, {package, items});
      return true;
    }
    case MailType::MT_ChangeWonderStateMail: {
      int title = 0, text = 0;
      switch (Int(body, "ActionType")) {
        case 2:
          title = 17, text = 18;
          break;
        // A wonder lost names the alliance (and the lord) that took it, as the destroy mail does:
        // the field alone left those places as dashes.
        case 5:
          WonderDestroyedTexts(body, false, out);
          return true;
        case 6:
          WonderDestroyedTexts(body, true, out);
          return true;
        case 7:
          title = 49, text = 50;
          break;
        default:
          // The caller goes on to Replacements, which has no row for this type, so the mapped
          // texts stay.
          return false;  // the mapping's default texts
      }
      const std::vector<std::string> field{Value(body, FField("FOType"))};
      out.title = Localized(kMail, title, field);
      out.text = Localized(kMail, text, field);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

std::string LordName(const std::string& initial, const std::string& nickname) {
  return rules::GameUtils::GetAllianceInitialWithText(initial, nickname);
}

// Decides which side the mail's owner fought on, then reads the result and totals for that side.
// An unreadable or different body gives the defaults: not won, with zero kills and losses.
BattleFigures BattleReportFigures(const core::ClaMailObj& mail) {
  BattleFigures f;
  const auto report = mail.data.As<pc::BattleReportMailBody>();
  if (!report) return f;
  bool attacker = false;
  if (report->Attackers)
    for (const auto& a : *report->Attackers)
      if (a.LordID && *a.LordID == mail.lordID) attacker = true;
  // The owner is an attacker if the mail's lordID is among the Attackers, and otherwise counts as
  // a defender. Role 1 is a win for attackers and role 2 for defenders: with role 2, an owner who
  // is not listed has won and gets the DefenserTotalBattleInfo figures. Any other role is a loss
  // for either side.
  f.won = attacker ? report->BattleWinnerRole == 1 : report->BattleWinnerRole == 2;
  const auto& total = attacker ? report->AttackerTotalBattleInfo : report->DefenserTotalBattleInfo;
  if (total) {
    f.kills = Sum(total->KillUnit);
    f.losses = Lost(total->Units);
  }
  return f;
}

// The order of the passes is the contract: mapped texts, then SpecialTexts or one table row, then
// the notice for an unreadable body. The notice comes last so that it replaces the text whichever
// pass wrote it, while title and portrait remain.
MailRowText MailRowTexts(const core::ClaMailObj& mail) {
  MailRowText out;
  // The type is read from mailObj, so without it nothing can be chosen and the row stays blank.
  if (!mail.mailObj) return out;
  const auto type = static_cast<MailType>(mail.mailObj->MailType);
  const auto* mapping = MailMappingOf(type);
  const Defaults values = DefaultValues(mail, type);
  if (mapping) {
    out.title = MappedText(kName, mapping->MailListTitleStringKey, values.title);
    out.text = MappedText(kExplain, mapping->MailListExplainStringKey, values.text);
  }
  if (!SpecialTexts(mail, type, out))
    for (const Replace& r : Replacements()) {
      if (r.type != type) continue;
      out.title = Apply(r.title, mail.data, r.titleArgs);
      out.text = Apply(r.text, mail.data, r.textArgs);
      // A null pointer and an empty string mean different things: null sets no portrait, "" takes
      // the player's main hero, and any other string names the body field that holds the hero
      // type.
      if (r.portrait)
        out.portrait = *r.portrait ? static_cast<uint16_t>(Int(mail.data, r.portrait)) : MainHero();
      break;
    }
  // A body that did not read leaves the kind's name and says so, not the empty record's blanks.
  if (mail.data.unreadable) out.text = rules::LocalText("String_UI_Mail", 10330);
  return out;
}

}  // namespace social
