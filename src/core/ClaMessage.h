// One chat line as the chat holder keeps it and the screens show it: the received record's
// fields, the display text made from its payload, and what a tap on it opens (a mail, a cell,
// a bookmark, an artifact, a poll, a mini-game win, a world treasure). Made from the wire's
// ChattingMessage by rules::GameUtils::ConvertChattingMessageToClaMessage.
//
// Two kinds exist only on the client: the end of a room's history (ID the smallest 64-bit
// value, nothing else set) and the date divider (CMT_LoadingTime, the ID of its day's first
// line, the local date as text).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace core {

struct AlliancePollSystemStartMessage;
struct AlliancePollSystemEndMessage;
struct MinigameResultLink;
struct WorldTreasureShareLink;

struct ClaMessage {
  int64_t ID = 0;
  std::string SendLordID;
  std::string SendLordNickname;
  uint16_t ChatMessageType = 0;  // ChattingMessageType
  std::string Msg;               // after conversion: the display text, links marked
  std::string secondMsg;
  uint16_t type = 0;
  int64_t SendTime = 0;
  int32_t vipPoint = 0;
  uint16_t greatManType = 0;
  std::shared_ptr<AlliancePollSystemStartMessage> alliancePollSystemStartMessageLink;
  std::shared_ptr<AlliancePollSystemEndMessage> alliancePollSystemEndMessageLink;
  std::shared_ptr<MinigameResultLink> minigameResultLink;
  std::shared_ptr<WorldTreasureShareLink> worldTreasureShareLink;
  uint16_t allianceTechnologyType = 0;  // AllianceTechnologyType
  uint16_t artifactType = 0;            // ArtifactType
  int32_t artifactLV = 0;
  int32_t artifactGrade = 0;
  std::string tartgetNickName;
  int32_t beforeLvInAlliance = 0;
  int32_t afterLvInAlliance = 0;
  std::string allianceName;
  std::string targetAllinaceInit;
  std::vector<int32_t> coordinate;
  int32_t lordCountExceptLeaderLord = 0;
  uint16_t battleResultType = 0;  // BattleResultType
  std::string mailUUID;
  uint16_t mailCategoryType = 0;  // MailCategoryType
  uint16_t fieldObjType = 0;      // FieldObjType
  std::string BookmarkName;
  std::vector<int32_t> bookmarkCoordinate;
  uint64_t deckFlag = 0;
  std::string translateMsg;
  bool isTranslateState = false;
};

}  // namespace core
