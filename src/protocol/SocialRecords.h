// Shared records of mails, chat, the messenger, relations, lord cards, rankings, portraits and
// the lord's collection (great men, lord skills, artifacts, equipment).
//
// See base/Record.h for the declaration form: EMPTY lists start engaged and empty, NEW records
// start with their own defaults, everything else zero, false or absent.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/Record.h"
#include "protocol/CoreRecords.h"

namespace packet_client2continent {

// clang-format off

#define REC_MailObj(F) \
  F(int64_t, ID, NONE) \
  F(std::optional<std::string>, UUID, NONE) \
  F(int64_t, SendTime, NONE) \
  F(uint16_t, MailType, NONE) \
  F(std::optional<std::string>, Body, SECRET) \
  F(bool, IsRead, NONE) \
  F(bool, IsProtectedByDelete, NONE) \
  F(bool, AttachItemsReceived, NONE) \
  F(std::optional<std::string>, AttachItems, NONE) \
  F(bool, CommonRewardReceived, NONE) \
  F(uint16_t, CommonRewardType, NONE) \
  F(int32_t, CommonRewardIDX, NONE)
// The list is passed by name, not expanded, so the record macros can apply it with an F of their
// own; each F row gives type, field name and flag. Commas inside angle brackets would split a
// macro argument, so a type such as a two-parameter map can't be written directly in a row. Every
// row but the last ends in a backslash, with nothing after it. An optional string starts
// disengaged, which keeps "absent" distinct from an empty text. Records held by value in another
// record's vector, such as LordShortInfo in QuillTalkGroupInfo, are declared before the record
// that uses them.
CLIENT_RECORD(MailObj, REC_MailObj)

#define REC_ChattingMessage(F) \
  F(int64_t, ID, NONE) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, GreatmanType, NONE) \
  F(int32_t, VipPoint, NONE) \
  F(uint16_t, ChatMessageType, NONE) \
  F(std::optional<std::string>, Msg, NONE) \
  F(int64_t, SendTime, NONE) \
  F(uint64_t, DecorationFlag, NONE)
CLIENT_RECORD(ChattingMessage, REC_ChattingMessage)

#define REC_HornMessage(F) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, GreatmanType, NONE) \
  F(int32_t, VipPoint, NONE) \
  F(std::optional<std::string>, Msg, NONE) \
  F(int64_t, SendTime, NONE)
CLIENT_RECORD(HornMessage, REC_HornMessage)

#define REC_AllianceAdvertiseMessage(F) \
  F(std::optional<std::string>, SendAllianceName, NONE) \
  F(int64_t, SendTime, NONE)
CLIENT_RECORD(AllianceAdvertiseMessage, REC_AllianceAdvertiseMessage)

#define REC_QuillTalkMessage(F) \
  F(int64_t, ID, NONE) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, GreatmanType, NONE) \
  F(int32_t, VipPoint, NONE) \
  F(std::optional<std::string>, Msg, SECRET) \
  F(int64_t, WriteTime, NONE) \
  F(uint64_t, DecorationFlag, NONE)
CLIENT_RECORD(QuillTalkMessage, REC_QuillTalkMessage)

#define REC_LordShortInfo(F) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, GreatmanType, NONE) \
  F(int32_t, VipPoint, NONE)
CLIENT_RECORD(LordShortInfo, REC_LordShortInfo)

#define REC_QuillTalkGroupInfo(F) \
  F(std::optional<std::string>, GroupUUID, NONE) \
  F(int32_t, UnreadCount, NONE) \
  F(std::shared_ptr<::packet_client2continent::QuillTalkMessage>, LastMsg, NEW) \
  F(std::optional<std::vector<::packet_client2continent::LordShortInfo>>, MemberShortInfo, EMPTY)
CLIENT_RECORD(QuillTalkGroupInfo, REC_QuillTalkGroupInfo)

#define REC_LordRelation(F) \
  F(uint16_t, RelType, NONE) \
  F(std::optional<std::string>, DstLordID, NONE) \
  F(uint8_t, DstTownLevel, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, GreatmanType, NONE) \
  F(bool, Online, NONE) \
  F(int64_t, RelTime, NONE)
CLIENT_RECORD(LordRelation, REC_LordRelation)

#define REC_RecommendFriendLordInfo(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, MainGreatmanType, NONE) \
  F(int64_t, Power, NONE) \
  F(bool, Online, NONE) \
  F(uint8_t, TownLevel, NONE) \
  F(std::optional<std::string>, UserLanguageData, NONE)
CLIENT_RECORD(RecommendFriendLordInfo, REC_RecommendFriendLordInfo)

#define REC_LordProfile(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, MainGreatmanType, NONE) \
  F(int32_t, VipPoint, NONE) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceName, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE)
CLIENT_RECORD(LordProfile, REC_LordProfile)

#define REC_SearchLordInfo(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, MainGreatmanType, NONE) \
  F(int64_t, Power, NONE) \
  F(std::optional<std::string>, UserLanguageData, NONE)
CLIENT_RECORD(SearchLordInfo, REC_SearchLordInfo)

#define REC_LordInfo4Ranking(F) \
  F(std::optional<std::string>, LordID, NONE) \
  F(std::optional<std::string>, Nickname, NONE) \
  F(uint16_t, MainGreatmanType, NONE) \
  F(bool, IsUsePortrait, NONE) \
  F(std::optional<std::string>, AllianceUUID, NONE) \
  F(std::optional<std::string>, AllianceName, NONE) \
  F(std::optional<std::string>, AllianceInitial, NONE) \
  F(int64_t, Power, NONE) \
  F(int64_t, KillCount, NONE) \
  F(uint8_t, TownLevel, NONE) \
  F(uint8_t, LordLevel, NONE) \
  F(int64_t, GreatmanPower, NONE) \
  F(int64_t, WorldConquestTotalScore, NONE) \
  F(int64_t, WorldConquestRelicScore, NONE) \
  F(int64_t, WorldConquestBuildingScore, NONE) \
  F(int64_t, WorldConquestGreatManScore, NONE) \
  F(int64_t, WorldConquestTechnologyScore, NONE) \
  F(int64_t, WorldConquestGemMuseumScore, NONE)
CLIENT_RECORD(LordInfo4Ranking, REC_LordInfo4Ranking)

#define REC_LordSkillInfo(F) \
  F(uint16_t, SkillType, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(LordSkillInfo, REC_LordSkillInfo)

#define REC_GreatmanSkillCoolTimeInfo(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(uint16_t, GreatmanSkillSlotType, NONE) \
  F(uint16_t, SkillType, NONE) \
  F(int64_t, CooldownEndTick, NONE)
CLIENT_RECORD(GreatmanSkillCoolTimeInfo, REC_GreatmanSkillCoolTimeInfo)

#define REC_GreatmanSkillInfo(F) \
  F(uint16_t, GreatmanSkillSlotType, NONE) \
  F(bool, IsOpen, NONE)
CLIENT_RECORD(GreatmanSkillInfo, REC_GreatmanSkillInfo)

#define REC_GreatmanPlunderHistory(F) \
  F(uint16_t, HistoryType, NONE) \
  F(int64_t, HistoryTime, NONE) \
  F(std::optional<std::string>, ActorNickname, NONE) \
  F(std::optional<std::string>, ActorAllianceName, NONE) \
  F(std::optional<std::string>, ActorAllianceInitial, NONE)
CLIENT_RECORD(GreatmanPlunderHistory, REC_GreatmanPlunderHistory)

#define REC_GreatmanInfo(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(int32_t, Grade, NONE) \
  F(uint16_t, Level, NONE) \
  F(int64_t, Exp, NONE) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanSkillInfo>>, SkillList, EMPTY) \
  F(bool, IsNew, NONE) \
  F(bool, SceneViewed, NONE) \
  F(uint16_t, State, NONE) \
  F(int64_t, RestoreEndTick, NONE) \
  F(std::optional<std::string>, PlunderLordUUID, NONE) \
  F(std::optional<std::string>, PlunderLordNickname, NONE) \
  F(uint16_t, PlunderLordGreatmanType, NONE) \
  F(int64_t, PlunderEndTick, NONE) \
  F(std::shared_ptr<::packet_client2continent::FieldPos>, PlunderTownPos, NEW) \
  F(std::optional<std::vector<::packet_client2continent::GreatmanPlunderHistory>>, PlunderHistory, EMPTY)
CLIENT_RECORD(GreatmanInfo, REC_GreatmanInfo)

#define REC_GreatmanTrainingSlotInfo(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(int64_t, AddExp, NONE) \
  F(uint16_t, SlotNum, NONE) \
  F(bool, IsOpen, NONE) \
  F(int64_t, EndTime, NONE)
CLIENT_RECORD(GreatmanTrainingSlotInfo, REC_GreatmanTrainingSlotInfo)

#define REC_GreatmanClassSlotInfo(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(uint16_t, ClassType, NONE) \
  F(uint16_t, SlotNum, NONE)
CLIENT_RECORD(GreatmanClassSlotInfo, REC_GreatmanClassSlotInfo)

#define REC_GreatmanShortInfo(F) \
  F(uint16_t, GreatmanType, NONE)
CLIENT_RECORD(GreatmanShortInfo, REC_GreatmanShortInfo)

#define REC_GreatmanBuyConditionInfo(F) \
  F(uint16_t, GreatmanType, NONE) \
  F(int64_t, Quantity, NONE)
CLIENT_RECORD(GreatmanBuyConditionInfo, REC_GreatmanBuyConditionInfo)

#define REC_Artifact(F) \
  F(std::optional<std::string>, ArtifactUUID, NONE) \
  F(uint16_t, ArtifactType, NONE) \
  F(int32_t, ArtifactGrade, NONE) \
  F(int32_t, ArtifactAccumulratedCurrentExp, NONE)
CLIENT_RECORD(Artifact, REC_Artifact)

#define REC_MyEquipArtifactInfo(F) \
  F(uint16_t, ArtifactPresetType, NONE) \
  F(uint16_t, ArtifactEquipmentSlotType, NONE) \
  F(std::optional<std::string>, ArtifactUUID, NONE)
CLIENT_RECORD(MyEquipArtifactInfo, REC_MyEquipArtifactInfo)

#define REC_NeighborEquipArtifactInfo(F) \
  F(uint16_t, ArtifactEquipmentSlotType, NONE) \
  F(uint16_t, ArtifactType, NONE) \
  F(int32_t, ArtifactGrade, NONE) \
  F(int32_t, ArtifactAccumulratedCurrentExp, NONE)
CLIENT_RECORD(NeighborEquipArtifactInfo, REC_NeighborEquipArtifactInfo)

#define REC_ArtifactCollection(F) \
  F(uint16_t, ArtifactType, NONE) \
  F(bool, Rewarded, NONE)
CLIENT_RECORD(ArtifactCollection, REC_ArtifactCollection)

#define REC_GreatmanDocumentaryCollection(F) \
  F(uint16_t, GreatmanDocumentaryType, NONE) \
  F(bool, IsNew, NONE)
CLIENT_RECORD(GreatmanDocumentaryCollection, REC_GreatmanDocumentaryCollection)

#define REC_LordPortraitInfo(F) \
  F(std::optional<std::string>, LordUUID, NONE) \
  F(bool, IsUse, NONE) \
  F(int64_t, LastUpdateTime, NONE)
CLIENT_RECORD(LordPortraitInfo, REC_LordPortraitInfo)

#define REC_MultiLanguageContent(F) \
  F(uint16_t, SystemLanguageType, NONE) \
  F(std::optional<std::string>, Content, NONE)
CLIENT_RECORD(MultiLanguageContent, REC_MultiLanguageContent)

#define REC_OpenSlotEQItemInfo(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, CategoryType, NONE) \
  F(uint16_t, UseType, NONE) \
  F(uint16_t, SlotType, NONE) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE) \
  F(uint8_t, Level, NONE)
CLIENT_RECORD(OpenSlotEQItemInfo, REC_OpenSlotEQItemInfo)

#define REC_SlotEQItemInvenInfo(F) \
  F(uint16_t, GroupType, NONE) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE) \
  F(uint8_t, Level, NONE) \
  F(int32_t, Count, NONE)
CLIENT_RECORD(SlotEQItemInvenInfo, REC_SlotEQItemInvenInfo)

#define REC_SlotEQItemCraftInfo(F) \
  F(uint16_t, EquipItemType, NONE) \
  F(uint8_t, Grade, NONE)
CLIENT_RECORD(SlotEQItemCraftInfo, REC_SlotEQItemCraftInfo)

#define REC_LordRankingInfo(F) \
  F(uint16_t, RankingType, NONE) \
  F(int32_t, Ranking, NONE)
CLIENT_RECORD(LordRankingInfo, REC_LordRankingInfo)

// clang-format on

}  // namespace packet_client2continent

namespace protocol {

// Every record declared above, in declared order.
std::span<const ::base::RecordDesc* const> SocialRecordDescs() noexcept;

}  // namespace protocol
