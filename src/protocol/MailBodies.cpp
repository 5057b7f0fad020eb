#include "protocol/MailBodies.h"

#include <charconv>
#include <exception>
#include <iterator>

#include "base/RecordJson.h"
#include "engine/Log.h"
#include "protocol/CoreRecords.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/QuestEventRecords.h"

namespace packet_client2continent {

CLIENT_RECORD_DEFINE(CouponRewardMailBody, REC_CouponRewardMailBody)
CLIENT_RECORD_DEFINE(OutsideLinkRewardMailBody, REC_OutsideLinkRewardMailBody)

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;
using nDataTables::MailType;

// Parses `text` as JSON; false, with the reason, on a syntax error or too deep a nesting.
bool ParseBounded(std::string_view text, base::Json& out, std::string& error) {
  if (base::JsonNestingDepth(text, kMaxMailBodyDepth) > kMaxMailBodyDepth) {
    error = "nested deeper than " + std::to_string(kMaxMailBodyDepth);
    return false;
  }
  try {
    out = base::Json::parse(text.begin(), text.end());
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
  return true;
}

MailBody Fresh(const base::RecordDesc& desc) {
  MailBody body;
  body.desc = &desc;
  body.record = base::MakeSharedRecord(desc);
  return body;
}

void Skip(MailType type, const std::string& why) {
  engine::log::Warning("mail body of " + base::EnumName(type) + " skipped: " + why);
}

MailBody DecodeAs(MailType type, const MailBodyKind& kind, std::string_view text) {
  base::Json json;
  std::string error;
  if (!ParseBounded(text, json, error)) {
    Skip(type, error);
    return {};
  }
  if (json.is_null()) return {};
  if (kind.form == MailBodyForm::kText) {
    if (!json.is_string()) {
      Skip(type, "expected a string");
      return {};
    }
    MailBody body;
    body.text = json.get<std::string>();
    return body;
  }
  MailBody body = Fresh(*kind.desc);
  base::TypeDesc record_type{base::FieldKind::kRecord};
  record_type.record = kind.desc;
  if (base::ReadStatus st = base::ValueFromJson(record_type, body.record.get(), json); !st) {
    Skip(type, st.error);
    return {};
  }
  return body;
}

}  // namespace

MailBodyKind MailBodyKindOf(MailType type) noexcept {
  switch (type) {
    case MailType::MT_TownAttackWin:
      return {MailBodyForm::kRecord, &BattleReportMailBody::kClientRecordDesc};
    case MailType::MT_TownAttackLose:
      return {MailBodyForm::kRecord, &BattleReportMailBody::kClientRecordDesc};
    case MailType::MT_TownDefenseWin:
      return {MailBodyForm::kRecord, &BattleReportMailBody::kClientRecordDesc};
    case MailType::MT_TownDefenseLose:
      return {MailBodyForm::kRecord, &BattleReportMailBody::kClientRecordDesc};
    case MailType::MT_FieldBattle:
      return {MailBodyForm::kRecord, &BattleReportMailBody::kClientRecordDesc};
    case MailType::MT_Scout:
      return {MailBodyForm::kRecord, &ScoutReportMailBody::kClientRecordDesc};
    case MailType::MT_SufferedScout:
      return {MailBodyForm::kRecord, &SufferedScoutMailBody::kClientRecordDesc};
    case MailType::MT_HuntingResult:
      return {MailBodyForm::kRecord, &HuntingResultMailBody::kClientRecordDesc};
    case MailType::MT_GatheringResult:
      return {MailBodyForm::kRecord, &GatheringReportMailBody::kClientRecordDesc};
    case MailType::MT_System:
      return {MailBodyForm::kRecord, &SystemMailBody::kClientRecordDesc};
    case MailType::MT_Update:
      return {MailBodyForm::kRecord, &SystemUpdateMailBody::kClientRecordDesc};
    case MailType::MT_UserSendItem:
      return {MailBodyForm::kRecord, &SystemUseLetterMailBody::kClientRecordDesc};
    case MailType::MT_InviteMoveTown:
      return {MailBodyForm::kRecord, &InviteMoveTownMailBody::kClientRecordDesc};
    case MailType::MT_AllianceInviteMail:
      return {MailBodyForm::kRecord, &InviteToJoinAllianceMailBody::kClientRecordDesc};
    case MailType::MT_AllianceJoinAgree:
      return {MailBodyForm::kRecord, &AllianceAdmissionMailBody::kClientRecordDesc};
    case MailType::MT_AllianceJoinRejection:
      return {MailBodyForm::kRecord, &AllianceAdmissionMailBody::kClientRecordDesc};
    case MailType::MT_RuinsResult:
      return {MailBodyForm::kRecord, &RuinsResultMailBody::kClientRecordDesc};
    case MailType::MT_AllianceContributionRank:
      return {MailBodyForm::kRecord, &AllianceContributionRankingMailBody::kClientRecordDesc};
    case MailType::MT_AllianceMemberKickOut:
      return {MailBodyForm::kRecord, &AllianceMemberKickMailBody::kClientRecordDesc};
    case MailType::MT_AlliancePrivilegeLevelUp:
      return {MailBodyForm::kRecord, &AllianceChangePrivilegeGroupLevelMailBody::kClientRecordDesc};
    case MailType::MT_AlliancePrivilegeLevelDown:
      return {MailBodyForm::kRecord, &AllianceChangePrivilegeGroupLevelMailBody::kClientRecordDesc};
    case MailType::MT_ChangeAlliancePrivilegeLevel5:
      return {MailBodyForm::kRecord, &AllianceChangeLeaderMailBody::kClientRecordDesc};
    case MailType::MT_AllianceContributionRankMailToRanker:
      return {MailBodyForm::kRecord, &AllianceContributionRankingRewardMailBody::kClientRecordDesc};
    case MailType::MT_FirstJoinAlliance:
      return {MailBodyForm::kRecord, &Alliance1stJoinMailBody::kClientRecordDesc};
    case MailType::MT_GiveResource:
      return {MailBodyForm::kRecord, &GiveResourceRecvMailBody::kClientRecordDesc};
    case MailType::MT_TreasureBoxResult:
      return {MailBodyForm::kRecord, &TreasureBoxResultMailBody::kClientRecordDesc};
    case MailType::MT_RaidMonsterAttackResult:
      return {MailBodyForm::kRecord, &RaidMonsterAttackResultMailBody::kClientRecordDesc};
    case MailType::MT_RaidMonsterFinishAttackReward:
      return {MailBodyForm::kRecord, &RaidMonsterFinishAttackRewardMailBody::kClientRecordDesc};
    case MailType::MT_RaidMonsterAttackRankReward:
      return {MailBodyForm::kRecord, &RaidMonsterAttackRankRewardMailBody::kClientRecordDesc};
    case MailType::MT_TownMovedBySystem:
      return {MailBodyForm::kRecord, &TownMovedBySystemMailBody::kClientRecordDesc};
    case MailType::MT_MarchFailReport:
      return {MailBodyForm::kRecord, &MarchFailReportMailBody::kClientRecordDesc};
    case MailType::MT_SupportTroop:
      return {MailBodyForm::kRecord, &SupportTroopRecvMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanBePlunder:
      return {MailBodyForm::kRecord, &GreatmanBePlunderMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanPlunder:
      return {MailBodyForm::kRecord, &GreatmanPlunderMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanBePlunderReturnDeport:
      return {MailBodyForm::kRecord, &GreatmanBePlunderReturnDeportMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanPlunderReturnDeport:
      return {MailBodyForm::kRecord, &GreatmanPlunderReturnDeportMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanBePlunderReturnRelease:
      return {MailBodyForm::kRecord, &GreatmanBePlunderReturnReleaseMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanPlunderReturnRelease:
      return {MailBodyForm::kRecord, &GreatmanPlunderReturnReleaseMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanBePlunderReturnLiberation:
      return {MailBodyForm::kRecord, &GreatmanBePlunderReturnLiberationMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanPlunderReturnLiberation:
      return {MailBodyForm::kRecord, &GreatmanPlunderReturnLiberationMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanSuccessLiberation:
      return {MailBodyForm::kRecord, &GreatmanSuccessLiberationMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanPlunderReleaseAll:
      return {MailBodyForm::kRecord, &GreatmanPlunderReleaseAllMailBody::kClientRecordDesc};
    case MailType::MT_GMSendMaill:
      return {MailBodyForm::kText, nullptr};
    case MailType::MT_MissionEventStepReward:
      return {MailBodyForm::kRecord, &MissionEventPointRewardMailBody::kClientRecordDesc};
    case MailType::MT_MissionEventMissionRankReward:
      return {MailBodyForm::kRecord, &MissionEventRankRewardMailBody::kClientRecordDesc};
    case MailType::MT_MissionEventRotationRankReward:
      return {MailBodyForm::kRecord, &MissionEventRankRewardMailBody::kClientRecordDesc};
    case MailType::MT_SendSupportResource:
      return {MailBodyForm::kRecord, &GiveResourceSendMailBody::kClientRecordDesc};
    case MailType::MT_SendSupportTroop:
      return {MailBodyForm::kRecord, &SupportTroopSendMailBody::kClientRecordDesc};
    case MailType::MT_GetRoyalGift:
      return {MailBodyForm::kRecord, &SystemPalaceTreasureMailBody::kClientRecordDesc};
    case MailType::MT_NotCollectReward:
      return {MailBodyForm::kRecord, &EventNewbieEndRewardMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanBePlunderReturnAmnesty:
      return {MailBodyForm::kRecord, &GreatmanBePlunderReturnAmnestyMailBody::kClientRecordDesc};
    case MailType::MT_GreatmanPlunderReturnAmnesty:
      return {MailBodyForm::kRecord, &GreatmanPlunderReturnAmnestyMailBody::kClientRecordDesc};
    case MailType::MT_CashChargeEventReward:
      return {MailBodyForm::kRecord, &CashChargeEventMailBody::kClientRecordDesc};
    case MailType::MT_CouponRewardMail:
      return {MailBodyForm::kStandIn, &CouponRewardMailBody::kClientRecordDesc};
    case MailType::MT_OutsideLinkRewardMail:
      return {MailBodyForm::kStandIn, &OutsideLinkRewardMailBody::kClientRecordDesc};
    case MailType::MT_AccumulateEventMail:
      return {MailBodyForm::kRecord, &SeasonalEventAccumulateReward::kClientRecordDesc};
    case MailType::MT_DestroyWonder:
      return {MailBodyForm::kRecord, &DestroyWonderMailBody::kClientRecordDesc};
    case MailType::MT_BuildCompleteWonder:
      return {MailBodyForm::kRecord, &CompleteWonderMailBody::kClientRecordDesc};
    case MailType::MT_GMSendMail_MultiLanguage:
      return {MailBodyForm::kRecord, &GMSendMailMultiLanguageBody::kClientRecordDesc};
    case MailType::MT_AccessEventMail:
      return {MailBodyForm::kRecord, &AccessEventRewardBody::kClientRecordDesc};
    case MailType::MT_UpdateMail:
      return {MailBodyForm::kRecord, &UpdateMailBody::kClientRecordDesc};
    case MailType::MT_EliteBanditAttackResult:
      return {MailBodyForm::kRecord, &EliteBanditAttackResultMailBody::kClientRecordDesc};
    case MailType::MT_AllianceMonsterAttackResult:
      return {MailBodyForm::kRecord, &AllianceMonsterAttackResultMailBody::kClientRecordDesc};
    case MailType::MT_AllianceMonsterWinReward:
      return {MailBodyForm::kRecord, &AllianceMonsterWinResultMailBody::kClientRecordDesc};
    case MailType::MT_ChangeWonderStateMail:
      return {MailBodyForm::kRecord, &ChangeWonderStateMailBody::kClientRecordDesc};
    case MailType::MT_AllianceAssemble_Disperse:
      return {MailBodyForm::kRecord, &UserCancelRallyMultiMarchMailBody::kClientRecordDesc};
    case MailType::MT_NormalCashPackage_AllianceReward:
      return {MailBodyForm::kRecord, &NormalCashPackageAllianceRewardMailBody::kClientRecordDesc};
    case MailType::MT_ActionPointRankingRewardMail:
      return {MailBodyForm::kRecord, &ActionPointRankingRewardMailBody::kClientRecordDesc};
    case MailType::MT_AllianceBuildingForcedReturn:
      return {MailBodyForm::kRecord, &AllianceMemberForceRecallMarchMailBody::kClientRecordDesc};
    case MailType::MT_RankingJoinReward:
      return {MailBodyForm::kRecord, &ActionPointRankingJoinRewardMailBody::kClientRecordDesc};
    case MailType::MT_WorldTreasureGetMail:
      return {MailBodyForm::kRecord, &WorldTreasureByFieldBoxBody::kClientRecordDesc};
    case MailType::MT_WorldTreasurePlunderGetMail:
      return {MailBodyForm::kRecord, &WorldTreasurePlunderGetBody::kClientRecordDesc};
    case MailType::MT_WorldTreasurePlunderLoseMail:
      return {MailBodyForm::kRecord, &WorldTreasurePlunderLostBody::kClientRecordDesc};
    case MailType::MT_WorldTreasureSleepUserMail:
      return {MailBodyForm::kRecord, &WorldTreasureSleepUserBody::kClientRecordDesc};
    case MailType::MT_WorldTreasureAllianceMemberGetMail:
      return {MailBodyForm::kRecord, &WorldTreasureByFieldBoxToAllianceBody::kClientRecordDesc};
    case MailType::MT_WorldTreasureAllianceMemberPlunderGetMail:
      return {MailBodyForm::kRecord, &WorldTreasurePlunderGetToAllianceBody::kClientRecordDesc};
    case MailType::MT_WorldTreasureAllianceMemberPlunderLoseMail:
      return {MailBodyForm::kRecord, &WorldTreasurePlunderLostToAllianceBody::kClientRecordDesc};
    case MailType::MT_WorldTreasureMjolnirSkillDamage:
      return {MailBodyForm::kRecord, &WorldTreasureSkillMjolnirDamageBody::kClientRecordDesc};
    case MailType::MT_MonsterInvadeBattleResult:
      return {MailBodyForm::kRecord, &MonsterInvadeBattleResultMailBody::kClientRecordDesc};
    case MailType::MT_MonsterInvadeFail:
      return {MailBodyForm::kRecord, &MonsterInvadeFailMailBody::kClientRecordDesc};
    case MailType::MT_MonsterInvade_PointReward:
      return {MailBodyForm::kRecord, &MonsterInvadeRewardMailBody::kClientRecordDesc};
    case MailType::MT_AllianceFameGrade_Up:
      return {MailBodyForm::kRecord, &AllianceFameGradeUpMailBody::kClientRecordDesc};
    case MailType::MT_AllianceAchievementReward:
      return {MailBodyForm::kRecord, &AllianceAchieveRewardMailBody::kClientRecordDesc};
    case MailType::MT_ReliefGoods:
      return {MailBodyForm::kRecord, &ReliefGoodsMailBody::kClientRecordDesc};
    case MailType::MT_AllianceDefenseLeaderBuffOn:
      return {MailBodyForm::kRecord, &AllianceDefenseLeaderBuffOnMailBody::kClientRecordDesc};
    case MailType::MT_Annihilation:
      return {MailBodyForm::kRecord, &BattleReportMailBody::kClientRecordDesc};
    case MailType::MT_ManyGiftMail:
      return {MailBodyForm::kRecord, &ManyGiftMailBody::kClientRecordDesc};
    case MailType::MT_SeasonEndPopularityPointResult:
      return {MailBodyForm::kRecord, &PopularPointRankResultMailBody::kClientRecordDesc};
    case MailType::MT_GroupCashPackage_AllianceReward:
      return {MailBodyForm::kRecord, &GroupCashPackageAllianceRewardMailBody::kClientRecordDesc};
    default:
      return {};
  }
}

MailBody DecodeMailBody(MailType type, std::string_view text) {
  const MailBodyKind kind = MailBodyKindOf(type);
  switch (kind.form) {
    case MailBodyForm::kNone:
      return {};
    case MailBodyForm::kStandIn:
      return Fresh(*kind.desc);
    case MailBodyForm::kRecord:
    case MailBodyForm::kText:
      break;
  }
  MailBody body = DecodeAs(type, kind, text);
  if (body.Empty()) {
    if (type == MailType::MT_AllianceBuildingForcedReturn ||
        (type == MailType::MT_TownMovedBySystem && text == "null")) {
      return Fresh(*kind.desc);
    }
  }
  return body;
}

std::optional<std::vector<InvenItem>> DecodeAttachItems(std::string_view text) {
  base::Json json;
  std::string error;
  std::optional<std::vector<InvenItem>> items;
  if (!ParseBounded(text, json, error)) {
    engine::log::Warning("mail attachment skipped: " + error);
    return std::nullopt;
  }
  if (base::ReadStatus st = base::FromJson(json, items); !st) {
    engine::log::Warning("mail attachment skipped: " + st.error);
    return std::nullopt;
  }
  return items;
}

bool CanTakeUpdateMailItems(std::string_view mail_version, std::string_view app_version) noexcept {
  if (mail_version == app_version) return true;
  auto parts = [](std::string_view v) {
    std::size_t n = 1;
    for (char c : v) n += c == '.' ? 1 : 0;
    return n;
  };
  if (parts(mail_version) != parts(app_version)) return false;
  while (true) {
    const std::size_t mail_dot = mail_version.find('.');
    const std::size_t app_dot = app_version.find('.');
    const std::string_view mail_part = mail_version.substr(0, mail_dot);
    const std::string_view app_part = app_version.substr(0, app_dot);
    uint64_t mail_number = 0;
    uint64_t app_number = 0;
    const auto mail_read =
        std::from_chars(mail_part.data(), mail_part.data() + mail_part.size(), mail_number);
    const auto app_read =
        std::from_chars(app_part.data(), app_part.data() + app_part.size(), app_number);
    if (mail_part.empty() || app_part.empty() || mail_read.ec != std::errc() ||
        app_read.ec != std::errc() || mail_read.ptr != mail_part.data() + mail_part.size() ||
        app_read.ptr != app_part.data() + app_part.size()) {
      return false;
    }
    if (app_number != mail_number) return app_number > mail_number;
    if (mail_dot == std::string_view::npos) return false;
    mail_version.remove_prefix(mail_dot + 1);
    app_version.remove_prefix(app_dot + 1);
  }
}

}  // namespace protocol
