/*
 * Turns the body text of a mail into a typed record or a plain string, and tells which popup shows
 * each mail type. One table, `kMailKinds`, drives both: a row gives the mail type, the form of its
 * body with the record descriptor, and the popup choice. `DecodeMailBody` looks up the form,
 * parses the JSON under a depth limit and fills a fresh record through its descriptor. A body that
 * cannot be read is reported and dropped without an exception for bad JSON, and a shared atomic
 * counter thins out the log lines. Attachments take a shorter path that uses the same bounded
 * parser but not the counter.
 */
#include "protocol/MailBodies.h"

#include <atomic>
#include <charconv>
#include <cstdint>
#include <exception>
#include <iterator>
#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/QuestEventRecords.h"

namespace packet_client2continent {

// The descriptors of the first two records serve the `StandIn` rows of `kMailKinds`. The other
// record types of the table come from the included record headers.
CLIENT_RECORD_DEFINE(CouponRewardMailBody, REC_CouponRewardMailBody)
CLIENT_RECORD_DEFINE(OutsideLinkRewardMailBody, REC_OutsideLinkRewardMailBody)
CLIENT_RECORD_DEFINE(GreatmanLiverationToEmperorMailBody, REC_GreatmanLiverationToEmperorMailBody)

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;
using nDataTables::MailType;

// Parses `text` as JSON; false, with the reason, on a syntax error or too deep a nesting.
bool ParseBounded(std::string_view text, base::Json& out, std::string& error) {
  // The depth is measured on the raw text before parsing, so no JSON tree is built for input that
  // is nested too deep. A text exactly `kMaxMailBodyDepth` deep passes; one level more is refused.
  if (base::JsonNestingDepth(text, kMaxMailBodyDepth) > kMaxMailBodyDepth) {
    error = "nested deeper than " + std::to_string(kMaxMailBodyDepth);
    return false;
  }
  // The parser's own message quotes the text it read; a body may hold a coupon code.
  try {
    // The parser must consume the whole range, so empty text and trailing characters after a
    // complete value are both syntax errors. Passing iterators matters because a `string_view`
    // need not end in a null character. `out` is assigned only when parsing succeeds, so a failure
    // leaves it as it was.
    out = base::Json::parse(text.begin(), text.end());
  } catch (const base::Json::parse_error& e) {
    // Only the byte position goes into the reason, which is enough to find the spot without
    // showing any of the body.
    error = "not JSON at byte " + std::to_string(e.byte);
    return false;
  } catch (const std::exception&) {
    // Not every parser failure is a `parse_error`. A number too large for a double, such as 1e999,
    // raises `out_of_range` and ends up here. Without this handler it would escape to the caller
    // of `DecodeMailBody`.
    error = "not JSON";
    return false;
  }
  return true;
}

// Makes a body with a new, unfilled record of the described type. `desc` and `record` are set
// together because the record is handled without its static type, and the descriptor is what tells
// a reader which type it is.
MailBody Fresh(const base::RecordDesc& desc) {
  MailBody body;
  body.desc = &desc;
  body.record = base::MakeSharedRecord(desc);
  return body;
}

// A mailbox of broken bodies must not flood the log: the first few are logged in full, then only
// a count at each power of ten.
constexpr uint64_t kSkipsLoggedInFull = 10;
// Counts the skipped bodies of all mail types together and is atomic so that decoding on several
// threads loses no count.
std::atomic<uint64_t> skippedBodies{0};

// Reports a body that could not be used. `why` goes to the log as it stands, so callers must not
// put body text in it.
void Skip(MailType type, const std::string& why) {
  // The increment and the read are one atomic step. Each caller gets a number of its own, so a
  // given milestone is logged by one thread only.
  const uint64_t n = ++skippedBodies;
  if (n <= kSkipsLoggedInFull) {
    engine::log::Warning("mail body of " + base::EnumName(type) + " skipped: " + why);
    return;
  }
  // Finds the first power of ten that is not below `n`, and logs only on an exact hit. For n = 100
  // the value goes 10, 100 and matches; for n = 150 it goes 10, 100, 1000 and stays silent. The
  // second loop condition stops before the multiplication could wrap: 10^19 is the last power that
  // fits in 64 bits.
  uint64_t power = kSkipsLoggedInFull;
  while (power < n && power <= UINT64_MAX / 10) power *= 10;
  if (power == n)
    engine::log::Warning(std::to_string(n) + " mail bodies skipped so far; the last, of " +
                         base::EnumName(type) + ": " + why);
}

// Decodes a body of form `kText` or `kRecord`. An empty result means either a JSON null or a
// failure that `Skip` has already been told about; `DecodeMailBody` separates the two afterwards
// by looking at the text.
MailBody DecodeAs(MailType type, const MailBodyKind& kind, std::string_view text) {
  base::Json json;
  std::string error;
  if (!ParseBounded(text, json, error)) {
    Skip(type, error);
    return {};
  }
  // A JSON null means the mail has no body, which is not an error, so it is neither logged nor
  // counted.
  if (json.is_null()) return {};
  // Text has to be handled before the record code below, because a `kText` row has a null `desc`
  // that must not be dereferenced.
  if (kind.form == MailBodyForm::kText) {
    if (!json.is_string()) {
      Skip(type, "expected a string");
      return {};
    }
    MailBody body;
    // The body is a quoted JSON string, so quotes and escapes are resolved here: "a\nb" in the
    // JSON becomes two lines. Bare words without quotes have already failed in the parser.
    body.text = json.get<std::string>();
    return body;
  }
  // Only `kRecord` gets this far, and those rows are built from a descriptor reference, so `desc`
  // is not null.
  MailBody body = Fresh(*kind.desc);
  // `ValueFromJson` reads a value by its type description. The whole body is therefore described
  // as a value of kind record, pointing at the descriptor of this mail type, and is written
  // straight into the memory of the new record.
  base::TypeDesc record_type{base::FieldKind::kRecord};
  record_type.record = kind.desc;
  if (base::ReadStatus st = base::ValueFromJson(record_type, body.record.get(), json); !st) {
    // Names the place of the mismatch: the path if there is one, otherwise `where`. The partly
    // filled record goes away with `body`, so a caller never sees half-read fields.
    Skip(type, "a field that does not fit at " + (st.path.empty() ? st.where : st.path));
    return {};
  }
  return body;
}

}  // namespace

namespace {

// Popup type numbers of the UI manager that mail details open.
namespace P {
// `MailText` takes its number from `kMailTextPopup` instead of a literal, so the two cannot
// disagree.
constexpr int32_t MailBattle = 156, MailBattleAllianceMonster = 157, MailBattleBandit = 158,
                  MailBattleInvadeMonster = 159, MailScout = 163, MailText = kMailTextPopup,
                  MailTextImage = 167, MailTextItem = 168, MailTextItemImage = 169,
                  MailSupportTroop = 178, MailRuin = 180, MailBattleRaidMonster = 181,
                  MailBattleMonster = 182, MailEmperorsWay = 183;
}  // namespace P

// Body and popup share one row, so a mail type is added or removed in one place and the two
// lookups cover the same set of types.
struct MailKindRow {
  MailType type;
  MailBodyKind kind;
  MailPopupKind popup;
};

// Holds two popup numbers and the rule that goes with them. Nothing here applies the rule;
// `MailPopupKindOf` passes all three on to its caller.
constexpr MailPopupKind ByScoutResult() {
  return {P::MailScout, MailPopupRule::kScoutResult, P::MailText};
}
constexpr MailPopupKind ByItems() { return {P::MailTextItem, MailPopupRule::kItems, P::MailText}; }
// Both popup numbers are 0, so for an alliance invitation the caller has only the rule to go by.
constexpr MailPopupKind Invitation() { return {0, MailPopupRule::kAllianceInvitation, 0}; }

// Stores the address of `desc`, so the descriptor must outlive the table. Because the table is
// `constexpr`, an object without static storage would not compile.
constexpr MailKindRow Record(MailType type, const base::RecordDesc& desc, MailPopupKind popup) {
  return {type, {MailBodyForm::kRecord, &desc}, popup};
}
// For mail types with one fixed popup: only the number is given, and the rest of `MailPopupKind`
// keeps its defaults.
constexpr MailKindRow Record(MailType type, const base::RecordDesc& desc, int32_t popup) {
  return Record(type, desc, MailPopupKind{popup});
}
// For mail whose text is not decoded at all: `DecodeMailBody` answers these rows with a fresh
// record of the given type, whatever the text holds.
constexpr MailKindRow StandIn(MailType type, const base::RecordDesc& desc, int32_t popup) {
  return {type, {MailBodyForm::kStandIn, &desc}, MailPopupKind{popup}};
}
// A text body has no record, hence the null descriptor. Code that follows `desc` has to check the
// form first.
constexpr MailKindRow Text(MailType type, MailPopupKind popup) {
  return {type, {MailBodyForm::kText, nullptr}, popup};
}

// The body each mail type carries; a type not listed has none.
constexpr MailKindRow kMailKinds[] = {
    Record(MailType::MT_TownAttackWin, BattleReportMailBody::kClientRecordDesc, P::MailBattle),
    Record(MailType::MT_TownAttackLose, BattleReportMailBody::kClientRecordDesc, P::MailBattle),
    Record(MailType::MT_TownDefenseWin, BattleReportMailBody::kClientRecordDesc, P::MailBattle),
    Record(MailType::MT_TownDefenseLose, BattleReportMailBody::kClientRecordDesc, P::MailBattle),
    Record(MailType::MT_FieldBattle, BattleReportMailBody::kClientRecordDesc, P::MailBattle),
    Record(MailType::MT_Scout, ScoutReportMailBody::kClientRecordDesc, ByScoutResult()),
    Record(MailType::MT_SufferedScout, SufferedScoutMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_HuntingResult, HuntingResultMailBody::kClientRecordDesc,
           P::MailBattleMonster),
    Record(MailType::MT_GatheringResult, GatheringReportMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_System, SystemMailBody::kClientRecordDesc, ByItems()),
    Record(MailType::MT_Update, SystemUpdateMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_UserSendItem, SystemUseLetterMailBody::kClientRecordDesc,
           P::MailTextItemImage),
    Record(MailType::MT_InviteMoveTown, InviteMoveTownMailBody::kClientRecordDesc,
           P::MailTextImage),
    Record(MailType::MT_AllianceInviteMail, InviteToJoinAllianceMailBody::kClientRecordDesc,
           Invitation()),
    Record(MailType::MT_AllianceJoinAgree, AllianceAdmissionMailBody::kClientRecordDesc,
           P::MailTextImage),
    Record(MailType::MT_AllianceJoinRejection, AllianceAdmissionMailBody::kClientRecordDesc,
           P::MailTextImage),
    Record(MailType::MT_RuinsResult, RuinsResultMailBody::kClientRecordDesc, P::MailRuin),
    Record(MailType::MT_AllianceContributionRank,
           AllianceContributionRankingMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_AllianceMemberKickOut, AllianceMemberKickMailBody::kClientRecordDesc,
           P::MailTextImage),
    Record(MailType::MT_AlliancePrivilegeLevelUp,
           AllianceChangePrivilegeGroupLevelMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_AlliancePrivilegeLevelDown,
           AllianceChangePrivilegeGroupLevelMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_ChangeAlliancePrivilegeLevel5,
           AllianceChangeLeaderMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_AllianceContributionRankMailToRanker,
           AllianceContributionRankingRewardMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_FirstJoinAlliance, Alliance1stJoinMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_GiveResource, GiveResourceRecvMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_TreasureBoxResult, TreasureBoxResultMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_RaidMonsterAttackResult, RaidMonsterAttackResultMailBody::kClientRecordDesc,
           P::MailBattleRaidMonster),
    Record(MailType::MT_RaidMonsterFinishAttackReward,
           RaidMonsterFinishAttackRewardMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_RaidMonsterAttackRankReward,
           RaidMonsterAttackRankRewardMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_TownMovedBySystem, TownMovedBySystemMailBody::kClientRecordDesc,
           P::MailText),
    Record(MailType::MT_MarchFailReport, MarchFailReportMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_SupportTroop, SupportTroopRecvMailBody::kClientRecordDesc,
           P::MailSupportTroop),
    Record(MailType::MT_GreatmanBePlunder, GreatmanBePlunderMailBody::kClientRecordDesc,
           P::MailTextImage),
    Record(MailType::MT_GreatmanPlunder, GreatmanPlunderMailBody::kClientRecordDesc,
           P::MailTextImage),
    Record(MailType::MT_GreatmanBePlunderReturnDeport,
           GreatmanBePlunderReturnDeportMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_GreatmanPlunderReturnDeport,
           GreatmanPlunderReturnDeportMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_GreatmanBePlunderReturnRelease,
           GreatmanBePlunderReturnReleaseMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_GreatmanPlunderReturnRelease,
           GreatmanPlunderReturnReleaseMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_GreatmanBePlunderReturnLiberation,
           GreatmanBePlunderReturnLiberationMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_GreatmanPlunderReturnLiberation,
           GreatmanPlunderReturnLiberationMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_GreatmanSuccessLiberation,
           GreatmanSuccessLiberationMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_GreatmanPlunderReleaseAll,
           GreatmanPlunderReleaseAllMailBody::kClientRecordDesc, P::MailText),
    Text(MailType::MT_GMSendMaill, ByItems()),
    Record(MailType::MT_MissionEventStepReward, MissionEventPointRewardMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_MissionEventMissionRankReward,
           MissionEventRankRewardMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_MissionEventRotationRankReward,
           MissionEventRankRewardMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_SendSupportResource, GiveResourceSendMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_SendSupportTroop, SupportTroopSendMailBody::kClientRecordDesc,
           P::MailSupportTroop),
    Record(MailType::MT_GetRoyalGift, SystemPalaceTreasureMailBody::kClientRecordDesc,
           P::MailTextItemImage),
    Record(MailType::MT_NotCollectReward, EventNewbieEndRewardMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_GreatmanBePlunderReturnAmnesty,
           GreatmanBePlunderReturnAmnestyMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_GreatmanPlunderReturnAmnesty,
           GreatmanPlunderReturnAmnestyMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_CashChargeEventReward, CashChargeEventMailBody::kClientRecordDesc,
           P::MailTextItem),
    StandIn(MailType::MT_CouponRewardMail, CouponRewardMailBody::kClientRecordDesc,
            P::MailTextItem),
    StandIn(MailType::MT_OutsideLinkRewardMail, OutsideLinkRewardMailBody::kClientRecordDesc,
            P::MailText),
    Record(MailType::MT_AccumulateEventMail, SeasonalEventAccumulateReward::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_DestroyWonder, DestroyWonderMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_BuildCompleteWonder, CompleteWonderMailBody::kClientRecordDesc,
           P::MailText),
    Record(MailType::MT_GMSendMail_MultiLanguage, GMSendMailMultiLanguageBody::kClientRecordDesc,
           ByItems()),
    Record(MailType::MT_AccessEventMail, AccessEventRewardBody::kClientRecordDesc, ByItems()),
    Record(MailType::MT_UpdateMail, UpdateMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_EliteBanditAttackResult, EliteBanditAttackResultMailBody::kClientRecordDesc,
           P::MailBattleBandit),
    Record(MailType::MT_AllianceMonsterAttackResult,
           AllianceMonsterAttackResultMailBody::kClientRecordDesc, P::MailBattleAllianceMonster),
    Record(MailType::MT_AllianceMonsterWinReward,
           AllianceMonsterWinResultMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_ChangeWonderStateMail, ChangeWonderStateMailBody::kClientRecordDesc,
           P::MailText),
    Record(MailType::MT_AllianceAssemble_Disperse,
           UserCancelRallyMultiMarchMailBody::kClientRecordDesc, P::MailTextImage),
    Record(MailType::MT_NormalCashPackage_AllianceReward,
           NormalCashPackageAllianceRewardMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_ActionPointRankingRewardMail,
           ActionPointRankingRewardMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_AllianceBuildingForcedReturn,
           AllianceMemberForceRecallMarchMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_RankingJoinReward, ActionPointRankingJoinRewardMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_WorldTreasureGetMail, WorldTreasureByFieldBoxBody::kClientRecordDesc,
           P::MailText),
    Record(MailType::MT_WorldTreasurePlunderGetMail, WorldTreasurePlunderGetBody::kClientRecordDesc,
           P::MailText),
    Record(MailType::MT_WorldTreasurePlunderLoseMail,
           WorldTreasurePlunderLostBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_WorldTreasureSleepUserMail, WorldTreasureSleepUserBody::kClientRecordDesc,
           P::MailText),
    Record(MailType::MT_WorldTreasureAllianceMemberGetMail,
           WorldTreasureByFieldBoxToAllianceBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_WorldTreasureAllianceMemberPlunderGetMail,
           WorldTreasurePlunderGetToAllianceBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_WorldTreasureAllianceMemberPlunderLoseMail,
           WorldTreasurePlunderLostToAllianceBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_WorldTreasureMjolnirSkillDamage,
           WorldTreasureSkillMjolnirDamageBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_MonsterInvadeBattleResult,
           MonsterInvadeBattleResultMailBody::kClientRecordDesc, P::MailBattleInvadeMonster),
    Record(MailType::MT_MonsterInvadeFail, MonsterInvadeFailMailBody::kClientRecordDesc,
           P::MailText),
    Record(MailType::MT_MonsterInvade_PointReward, MonsterInvadeRewardMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_AllianceFameGrade_Up, AllianceFameGradeUpMailBody::kClientRecordDesc,
           P::MailEmperorsWay),
    Record(MailType::MT_AllianceAchievementReward, AllianceAchieveRewardMailBody::kClientRecordDesc,
           P::MailTextItem),
    Record(MailType::MT_ReliefGoods, ReliefGoodsMailBody::kClientRecordDesc, P::MailTextItem),
    Record(MailType::MT_AllianceDefenseLeaderBuffOn,
           AllianceDefenseLeaderBuffOnMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_Annihilation, BattleReportMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_ManyGiftMail, ManyGiftMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_SeasonEndPopularityPointResult,
           PopularPointRankResultMailBody::kClientRecordDesc, P::MailText),
    Record(MailType::MT_GroupCashPackage_AllianceReward,
           GroupCashPackageAllianceRewardMailBody::kClientRecordDesc, P::MailTextItem),
};

// Compares every pair of rows, starting the inner loop at i + 1 so that no row meets itself. The
// cost is quadratic but is paid while compiling, not at run time.
constexpr bool EachTypeOnce() {
  for (std::size_t i = 0; i < std::size(kMailKinds); ++i)
    for (std::size_t j = i + 1; j < std::size(kMailKinds); ++j)
      if (kMailKinds[i].type == kMailKinds[j].type) return false;
  return true;
}
// The lookups below stop at the first matching row, so a second row for the same type would be
// ignored without notice. This turns such a duplicate into a build error.
static_assert(EachTypeOnce(), "a mail type is listed twice");

}  // namespace

// Scans the table from the top. The row builders produce `kRecord`, `kStandIn` and `kText` but not
// `kNone`, so a type without a row is answered with a default-made kind. The result is a copy, but
// its `desc` still points to the static descriptor.
MailBodyKind MailBodyKindOf(MailType type) noexcept {
  for (const MailKindRow& row : kMailKinds)
    if (row.type == type) return row.kind;
  return {};
}

// Works on the same rows as `MailBodyKindOf`, and a type without a row gets a default-made popup
// kind. It depends on the mail type alone, so it can be asked without decoding the body first.
MailPopupKind MailPopupKindOf(MailType type) noexcept {
  for (const MailKindRow& row : kMailKinds)
    if (row.type == type) return row.popup;
  return {};
}

// Starts the thinning afresh: the next ten skipped bodies are logged in full again, and the powers
// of ten count from this point.
void ResetMailBodySkipCount() { skippedBodies = 0; }

// Entry point for a mail body. It does not throw on malformed JSON; the result is a filled body, a
// fresh record or an empty body, which is marked `unreadable` if there was text that could not be
// used.
MailBody DecodeMailBody(MailType type, std::string_view text) {
  const MailBodyKind kind = MailBodyKindOf(type);
  // The switch names each form and has no default case, so a compiler that warns about unhandled
  // enum values will point here when a form is added.
  switch (kind.form) {
    case MailBodyForm::kNone:
      return {};
    case MailBodyForm::kStandIn:
      // Returns before any parsing, so these mails are never counted as skipped or marked
      // unreadable.
      return Fresh(*kind.desc);
    case MailBodyForm::kRecord:
    case MailBodyForm::kText:
      // Both forms need the JSON parsed, and `DecodeAs` tells them apart itself.
      break;
  }
  MailBody body = DecodeAs(type, kind, text);
  if (body.Empty()) {
    // Two mail types still get a record when decoding yields nothing. A forced return gets one for
    // any such text, even a broken one. A town moved by the system gets one only when the text is
    // exactly null; if its text is cut off, as in a lone opening brace, it goes on to the mark
    // below. Both types have `Record` rows, so `kind.desc` can be followed.
    if (type == MailType::MT_AllianceBuildingForcedReturn ||
        (type == MailType::MT_TownMovedBySystem && text == "null")) {
      return Fresh(*kind.desc);
    }
    // Lets the caller tell a mail without a body from one whose body was lost. Empty text and null
    // give false, while a cut-off text such as [1 gives true. Empty text is still reported through
    // `Skip`, because the parser rejects it.
    body.unreadable = !text.empty() && text != "null";
  }
  return body;
}

// Reads the item list attached to a mail. Failures return `nullopt` and log one line each time;
// they neither use nor change `skippedBodies`.
std::optional<std::vector<InvenItem>> DecodeAttachItems(std::string_view text) {
  base::Json json;
  std::string error;
  std::optional<std::vector<InvenItem>> items;
  if (!ParseBounded(text, json, error)) {
    engine::log::Warning("mail attachment skipped: " + error);
    return std::nullopt;
  }
  // Conversion can fail on well-formed JSON whose shape does not match the item list. Returning
  // `nullopt` instead of `items` keeps anything read before the mismatch from reaching the caller.
  if (base::ReadStatus st = base::FromJson(json, items); !st) {
    engine::log::Warning("mail attachment skipped: " + st.error);
    return std::nullopt;
  }
  return items;
}

}  // namespace protocol
