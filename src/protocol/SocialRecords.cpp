/*
 * Turns the field lists of the social records into their out-of-class definitions and gathers the
 * descriptors of those records into one table for the rest of the program. The header pairs each
 * REC_ list with a record name, and the same pair is handed to CLIENT_RECORD_DEFINE here, so
 * fields are edited only in the header. The resulting kClientRecordDesc members are collected by
 * address in a file-local array, which SocialRecordDescs() exposes as a read-only span. A new
 * record therefore needs three matching entries: its declaration, its definition and its table
 * row.
 */
#include "protocol/SocialRecords.h"

#include <iterator>

namespace packet_client2continent {

// clang-format off
CLIENT_RECORD_DEFINE(MailObj, REC_MailObj)
CLIENT_RECORD_DEFINE(ChattingMessage, REC_ChattingMessage)
CLIENT_RECORD_DEFINE(HornMessage, REC_HornMessage)
CLIENT_RECORD_DEFINE(AllianceAdvertiseMessage, REC_AllianceAdvertiseMessage)
CLIENT_RECORD_DEFINE(QuillTalkMessage, REC_QuillTalkMessage)
CLIENT_RECORD_DEFINE(LordShortInfo, REC_LordShortInfo)
CLIENT_RECORD_DEFINE(QuillTalkGroupInfo, REC_QuillTalkGroupInfo)
CLIENT_RECORD_DEFINE(LordRelation, REC_LordRelation)
CLIENT_RECORD_DEFINE(RecommendFriendLordInfo, REC_RecommendFriendLordInfo)
CLIENT_RECORD_DEFINE(LordProfile, REC_LordProfile)
CLIENT_RECORD_DEFINE(SearchLordInfo, REC_SearchLordInfo)
CLIENT_RECORD_DEFINE(LordInfo4Ranking, REC_LordInfo4Ranking)
CLIENT_RECORD_DEFINE(LordSkillInfo, REC_LordSkillInfo)
CLIENT_RECORD_DEFINE(GreatmanSkillCoolTimeInfo, REC_GreatmanSkillCoolTimeInfo)
CLIENT_RECORD_DEFINE(GreatmanSkillInfo, REC_GreatmanSkillInfo)
CLIENT_RECORD_DEFINE(GreatmanPlunderHistory, REC_GreatmanPlunderHistory)
CLIENT_RECORD_DEFINE(GreatmanInfo, REC_GreatmanInfo)
CLIENT_RECORD_DEFINE(GreatmanTrainingSlotInfo, REC_GreatmanTrainingSlotInfo)
CLIENT_RECORD_DEFINE(GreatmanClassSlotInfo, REC_GreatmanClassSlotInfo)
CLIENT_RECORD_DEFINE(GreatmanShortInfo, REC_GreatmanShortInfo)
CLIENT_RECORD_DEFINE(GreatmanBuyConditionInfo, REC_GreatmanBuyConditionInfo)
CLIENT_RECORD_DEFINE(Artifact, REC_Artifact)
CLIENT_RECORD_DEFINE(MyEquipArtifactInfo, REC_MyEquipArtifactInfo)
CLIENT_RECORD_DEFINE(NeighborEquipArtifactInfo, REC_NeighborEquipArtifactInfo)
CLIENT_RECORD_DEFINE(ArtifactCollection, REC_ArtifactCollection)
CLIENT_RECORD_DEFINE(GreatmanDocumentaryCollection, REC_GreatmanDocumentaryCollection)
CLIENT_RECORD_DEFINE(LordPortraitInfo, REC_LordPortraitInfo)
CLIENT_RECORD_DEFINE(MultiLanguageContent, REC_MultiLanguageContent)
CLIENT_RECORD_DEFINE(OpenSlotEQItemInfo, REC_OpenSlotEQItemInfo)
CLIENT_RECORD_DEFINE(SlotEQItemInvenInfo, REC_SlotEQItemInvenInfo)
CLIENT_RECORD_DEFINE(SlotEQItemCraftInfo, REC_SlotEQItemCraftInfo)
CLIENT_RECORD_DEFINE(LordRankingInfo, REC_LordRankingInfo)
// clang-format on

}  // namespace packet_client2continent

namespace protocol {
namespace {

using namespace ::packet_client2continent;

// Holds addresses only, so the table is a compile-time constant and needs no start-up code of its
// own. The 32 rows follow the declaration order in the header, which the accessor promises to its
// callers, so a new record belongs at the same position in both. A record left out here still
// compiles but is absent from the span.
constexpr const ::base::RecordDesc* kSocialRecordDescs[] = {
    &MailObj::kClientRecordDesc,
    &ChattingMessage::kClientRecordDesc,
    &HornMessage::kClientRecordDesc,
    &AllianceAdvertiseMessage::kClientRecordDesc,
    &QuillTalkMessage::kClientRecordDesc,
    &LordShortInfo::kClientRecordDesc,
    &QuillTalkGroupInfo::kClientRecordDesc,
    &LordRelation::kClientRecordDesc,
    &RecommendFriendLordInfo::kClientRecordDesc,
    &LordProfile::kClientRecordDesc,
    &SearchLordInfo::kClientRecordDesc,
    &LordInfo4Ranking::kClientRecordDesc,
    &LordSkillInfo::kClientRecordDesc,
    &GreatmanSkillCoolTimeInfo::kClientRecordDesc,
    &GreatmanSkillInfo::kClientRecordDesc,
    &GreatmanPlunderHistory::kClientRecordDesc,
    &GreatmanInfo::kClientRecordDesc,
    &GreatmanTrainingSlotInfo::kClientRecordDesc,
    &GreatmanClassSlotInfo::kClientRecordDesc,
    &GreatmanShortInfo::kClientRecordDesc,
    &GreatmanBuyConditionInfo::kClientRecordDesc,
    &Artifact::kClientRecordDesc,
    &MyEquipArtifactInfo::kClientRecordDesc,
    &NeighborEquipArtifactInfo::kClientRecordDesc,
    &ArtifactCollection::kClientRecordDesc,
    &GreatmanDocumentaryCollection::kClientRecordDesc,
    &LordPortraitInfo::kClientRecordDesc,
    &MultiLanguageContent::kClientRecordDesc,
    &OpenSlotEQItemInfo::kClientRecordDesc,
    &SlotEQItemInvenInfo::kClientRecordDesc,
    &SlotEQItemCraftInfo::kClientRecordDesc,
    &LordRankingInfo::kClientRecordDesc,
};

}  // namespace

// The span points into an array with static storage, so callers may keep it for the life of the
// program and must not free anything. Both the pointers and the descriptors are const through it.
std::span<const ::base::RecordDesc* const> SocialRecordDescs() noexcept {
  // The array converts to a span that takes its length from the array type, 32 at present, so
  // adding a row needs no separate count.
  return kSocialRecordDescs;
}

}  // namespace protocol
