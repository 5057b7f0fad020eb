/*
 * Chat lines take one path here: the raw fields are copied into a ClaMessage, then
 * SetClaMessageByChattingMessageType reads Msg by line type and writes the final text back into
 * it. The mail sheet decides, through CheckShareMailBeSendedCla, whether Msg is a JSON payload
 * (ReadPayload) or a separated list (ReadList). Both readers fill an ordered parameter list and
 * may set link fields on the message; a false result makes the caller restore the copy it took
 * beforehand. The parameters then fill the format text of the line type, and links are marked
 * last. The remaining functions answer questions from the data tables and the shared
 * core::GameData, and load the background picture from disk.
 */
#include "rules/social/ChatRules.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/SaturatingCast.h"
#include "core/ChatLinks.h"
#include "core/ChattingInfo.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/device/TableCache.h"
#include "rules/field/FieldNames.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/ItemUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "rules/text/TextFormat.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/SpiritsAndNation.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "tables/groups/ChatingTable.h"
#include "tables/groups/EmoticonManagerTable.h"
#include "tables/groups/FlowerGiftTable.h"
#include "tables/groups/MailTable.h"
#include "widgets/Markup.h"

namespace rules::GameUtils {

namespace {

namespace pc = packet_client2continent;
using nDataTables::ChattingMessageType;
using T = ChattingMessageType;
using Params = std::vector<std::string>;

// The cast is unchecked: a number the enum does not name passes through and ends up in the default
// branches below.
T Type(uint16_t value) { return static_cast<T>(value); }

// Other players' words, made inert before they go into the client's own text.
std::string Esc(const std::optional<std::string>& text) {
  // Absent text becomes an empty string, so the parameter keeps its place in the list.
  return widgets::EscapeMarkup(text.value_or(""));
}

// Reads the text as JSON into the link and reduces the result to yes or no; callers learn that a
// payload failed, not why.
template <class Link>
bool Read(const std::string& msg, Link& link) {
  return static_cast<bool>(base::FromJsonText(msg, link));
}

// A template because the report links are separate types that merely share these two member names.
template <class Link>
void CopyMailLink(core::ClaMessage& m, const Link& link) {
  m.mailUUID = link.uuid.value_or("");
  m.mailCategoryType = static_cast<uint16_t>(link.mailCategoryType);
}

// Missing numbers become -1: no list gives (-1, -1) and a list of just 7 gives (7, -1). The empty
// vector is a temporary whose life the reference extends to the end of the function.
std::string Coordinate(const std::optional<std::vector<int32_t>>& pos) {
  const auto& p = pos ? *pos : std::vector<int32_t>{};
  return GetCoordinateText(p.size() > 0 ? p[0] : -1, p.size() > 1 ? p[1] : -1);
}

// The whole text has to be one number in the int64_t range: "12" reads, while "12a", "+5", " 12"
// and an empty text give none.
std::optional<int64_t> Integer(std::string_view text) {
  int64_t v = 0;
  const auto* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return v;
}

template <class E>
std::optional<E> EnumOf(std::string_view text) {
  return base::ParseEnum<E>(text);
}

// The pieces of `text` between any of backslash, double quote and comma.
Params SplitSeparators(std::string_view text, bool keepEmpty) {
  // The input a,"b" gives {a, b} without empties and {a, "", b, ""} with them, since each quote
  // also ends a piece. An empty text gives no piece in the first case and one empty piece in the
  // second.
  Params out;
  std::string piece;
  for (char c : text) {
    if (c == '\\' || c == '"' || c == ',') {
      if (keepEmpty || !piece.empty()) out.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (keepEmpty || !piece.empty()) out.push_back(piece);
  return out;
}

std::string Wrapped(const std::string& init, const std::string& name) {
  return GetAllianceInitialWithText(init, name);
}

// A rally call: the cell, the target lord and alliance, the monster's grade and great man (for
// an alliance monster of a known level), its level and the target's name.
bool ReadRally(core::ClaMessage& m, Params& p) {
  core::StartRallyMarchLink link = core::NewStartRallyMarchLink();
  if (!Read(m.Msg, link)) return false;
  // A rally line gets at least one number in m.coordinate: an absent or empty cell is replaced
  // here, before it is copied there.
  if (!link.pos || link.pos->empty()) link.pos = std::vector<int32_t>{-1, -1};
  std::string grade, greatman;
  // For other targets, a level of -1, an unloaded table or a level without a row, grade and
  // greatman stay empty strings but still take their slots below. The first row with the level
  // wins.
  if (link.fieldObjType == nDataTables::FieldObjType::FO_AllianceMonster1 && link.lv != -1) {
    const auto table = datatables::AllianceBuildingTable();
    if (table)
      for (const auto& row : table->AllianceMonster_Attribute)
        if (row.AllianceMonsterLevel == link.lv) {
          grade = GetAllianceMonsterGradeText(row.AllianceMonsterGrade);
          greatman = GetGreatmanName(row.GreatManType);
          break;
        }
  }
  m.coordinate = *link.pos;
  // The slots are positional: the format text of the sheet counts on this order, so a new value in
  // the middle would shift every later one.
  p = {Coordinate(link.pos),
       Esc(link.dstLordNickname),
       Esc(link.dstAllianceName),
       grade,
       greatman,
       std::to_string(link.lv),
       GetFieldObjectName(link.fieldObjType)};
  return true;
}

// The payload branch; false leaves the line as received.
bool ReadPayload(core::ClaMessage& m, Params& p) {
  // This is a reference to m.Msg, not a copy, so a case must not assign m.Msg before it has
  // finished reading.
  const std::string& msg = m.Msg;
  switch (Type(m.ChatMessageType)) {
    case T::CMT_BattleReportSystemLink: {
      core::BattleReportMailBodyLink l;
      if (!Read(msg, l)) return false;
      CopyMailLink(m, l);
      // Any result other than BRT_Win takes the second text.
      p = {Esc(l.oppponenLordAllianceInit), Esc(l.opponentLordNickname),
           LocalText("String_UI_Chatting",
                     l.battleResultType == nDataTables::BattleResultType::BRT_Win ? 10001 : 10002)};
      return true;
    }
    case T::CMT_ScoutReportSystemLink: {
      core::ScoutReportMailBodyLink l;
      if (!Read(msg, l)) return false;
      CopyMailLink(m, l);
      p = {Esc(l.opponentLordAllianceInit), Esc(l.opponentLordNickname)};
      return true;
    }
    case T::CMT_RaidBattleReportSystemLink: {
      core::RaidMonsterAttackResultMailBodyLink l;
      if (!Read(msg, l)) return false;
      CopyMailLink(m, l);
      // The named attacker comes with the lord count less one: 5 lords give "4". The subtraction
      // saturates, so the smallest count cannot wrap round to a huge one.
      p = {Esc(l.allianceInit), Esc(l.attackerLordNickname),
           std::to_string(base::SaturatingSub(l.attackLordCount, 1))};
      return true;
    }
    case T::CMT_MonsterReportSystemLink: {
      core::HuntingResultMailBodyLink l;
      if (!Read(msg, l)) return false;
      CopyMailLink(m, l);
      p = {GetMonsterLevelName(l.fieldObjType, l.level)};
      return true;
    }
    case T::CMT_BookMarkShareMessage: {
      core::BookMarkMessageLink l;
      if (!Read(msg, l)) return false;
      m.BookmarkName = l.name.value_or("");
      m.bookmarkCoordinate = l.coordinate.value_or(std::vector<int32_t>{});
      return true;
    }
    case T::CMT_ScoutProtectReportSystemLink:
    case T::CMT_ScoutProtectFailSystemLink:
    case T::CMT_ScoutFailSystemLink: {
      // These three types share the scout link but pass initial and nickname joined in one
      // parameter, where the scout report above passes two.
      core::ScoutReportMailBodyLink l;
      if (!Read(msg, l)) return false;
      CopyMailLink(m, l);
      p = {
          GetAllianceInitialWithText(Esc(l.opponentLordAllianceInit), Esc(l.opponentLordNickname))};
      return true;
    }
    case T::CMT_ScoutNotOccupyLordSystemLink: {
      core::ScoutNotOccupyLordMailBodyLink l;
      if (!Read(msg, l)) return false;
      CopyMailLink(m, l);
      const auto c = l.coordinate.value_or(std::vector<int32_t>{});
      // Both numbers are indexed next, so a shorter list has to stop here. The mail fields copied
      // just above are undone by the caller, which restores the received line.
      if (c.size() < 2) return false;
      p = {std::to_string(c[0]), std::to_string(c[1])};
      return true;
    }
    case T::CMT_MinigameReward:
    case T::CMT_SlotMachineJackPot: {
      // Held by shared pointer because the message keeps the whole decoded link, not just the two
      // parameters taken from it.
      auto l = std::make_shared<core::MinigameResultLink>();
      if (!Read(msg, *l)) return false;
      m.minigameResultLink = l;
      const auto reward = l->reward.value_or(std::vector<pc::InvenItem>{});
      p = {Esc(l->nickname), GetItemNameAndValue(reward)};
      return true;
    }
    case T::CMT_AllianceCallofEliteBanditMultiMarchJoin:
    case T::CMT_AllianceCallofAllianceMonsterMultiMarchJoin:
    case T::CMT_AllianceCallofETCMultiMarchJoin: {
      // A join line carries the same link as a rally call but needs just the cell and the target.
      // Unlike in ReadRally, an absent cell leaves m.coordinate empty, though the text shows -1,
      // -1.
      core::StartRallyMarchLink l = core::NewStartRallyMarchLink();
      if (!Read(msg, l)) return false;
      m.coordinate = l.pos.value_or(std::vector<int32_t>{});
      p = {Coordinate(l.pos), GetFieldObjectName(l.fieldObjType)};
      return true;
    }
    case T::CMT_AllianceMonsterSummon: {
      core::AllianceMonsterSummonLink l;
      if (!Read(msg, l)) return false;
      p = {Coordinate(l.pos), GetAllianceMonsterName(l.level)};
      return true;
    }
    case T::CMT_CastleLvUp12:
    case T::CMT_CastleLvUp23: {
      core::BuildingLevelUpLink l;
      if (!Read(msg, l)) return false;
      p = {GetNationName(l.nationType)};
      return true;
    }
    case T::CMT_WorldTreasureGet:
    case T::CMT_WorldTreasurePlunderGet: {
      auto l = std::make_shared<core::WorldTreasureShareLink>();
      if (!Read(msg, *l)) return false;
      m.worldTreasureShareLink = l;
      // The list has one or two entries: with a former owner it is {owner, treasure}, without one
      // it is {treasure}, so the treasure name moves to slot 0.
      if (l->oldUserName && !l->oldUserName->empty()) p.push_back(Esc(l->oldUserName));
      p.push_back(GetWorldTreasureNameString(l->worldTreasureType));
      return true;
    }
    case T::CMT_Annihilation: {
      core::AnnihilationMailLink l;
      if (!Read(msg, l)) return false;
      CopyMailLink(m, l);
      p = {GetAllianceInitialWithText(Esc(l.alInit), Esc(l.nickname))};
      return true;
    }
    default:
      // Rally types are listed in a sheet rather than in this switch, so they are looked up after
      // the fixed cases. Any other type succeeds with no parameters, and its format text is then
      // filled with nothing.
      if (IsStartMultiChattingMessageType(Type(m.ChatMessageType))) return ReadRally(m, p);
      return true;
  }
}

// A poll line's payload without the count the server puts after the last comma of an end line;
// none when the end line has no count.
std::optional<std::string> PollBody(std::string body, bool withCount) {
  if (!withCount) return body;
  // The last comma is the one that counts, since the poll text may hold commas itself: a,b,12
  // leaves a,b.
  const size_t comma = body.rfind(',');
  if (comma == std::string::npos) return std::nullopt;
  body.erase(comma);
  return body;
}

// A poll line read once: the parameter list the chat shows and the kind of poll it names
// (VT_None when the payload does not read).
struct PollLine {
  // Holds the text first and, for an end line, the count second; it stays empty when an end line
  // has no usable count.
  std::vector<std::string> list;
  nDataTables::VoteType kind{};
};

PollLine ReadPollLine(const std::string& msg, bool ended) {
  PollLine line;
  const auto stripped = PollBody(msg, ended);
  if (!stripped) return line;
  const std::string& body = *stripped;
  std::optional<uint16_t> count;
  if (ended) {
    // The body is a prefix of msg, so its length plus one steps over the comma: for Yes,12 the
    // body is 3 long and the count starts at 4. A count that is no number or does not fit 16 bits
    // returns the empty list, which ReadList then rejects.
    const auto n = Integer(std::string_view(msg).substr(body.size() + 1));
    if (!n || *n < 0 || *n > 65535) return line;
    count = static_cast<uint16_t>(*n);
  }
  // The text is chosen in three steps: the body itself when it is not JSON, the link's own msg
  // when it is, and the localized text when the sheet has a row for the vote type.
  std::string text = body;
  core::AllianceVoteBodyLink vote;
  if (Read(body, vote)) {
    line.kind = vote.voteType;
    text = vote.msg.value_or("");
    if (const auto chat = datatables::ChatingTable())
      for (const auto& row : chat->VoteChatting_Mapping)
        if (row.VoteType == vote.voteType) {
          text = LocalText("String_UI_Alliance", row.StringKey);
          break;
        }
  }
  line.list.push_back(std::move(text));
  // Printed from the number and not copied from the message, so 007 shows as 7.
  if (count) line.list.push_back(std::to_string(*count));
  return line;
}

bool IsPollLine(T type) {
  return type == T::CMT_AlliancePollSystemStartMessage ||
         type == T::CMT_AlliancePollSystemEndMessage;
}

// The parameter-list branch; false leaves the line as received.
bool ReadList(core::ClaMessage& m, Params& p) {
  const T type = Type(m.ChatMessageType);
  PollLine poll;
  // Polls are read here and not through GetShareContentListInChattingMessage because that returns
  // the list alone, and the kind is needed for the links below. An empty poll message takes the
  // other branch and gives an empty list.
  if (IsPollLine(type) && !m.Msg.empty()) {
    poll = ReadPollLine(m.Msg, type == T::CMT_AlliancePollSystemEndMessage);
    p = poll.list;
  } else {
    p = GetShareContentListInChattingMessage(m.Msg, type);
  }
  // The list is the server's copy of players' words: inert before the client adds its own.
  auto escapeFrom = [&](size_t first) {
    for (size_t i = first; i < p.size(); ++i) p[i] = widgets::EscapeMarkup(p[i]);
  };
  switch (type) {
    case T::CMT_StartAllianceTechnology:
    case T::CMT_EndAllianceTechnology: {
      // The first piece names the technology. The list is replaced by the localized name alone, so
      // none of the received text remains in it.
      const auto tech =
          p.empty() ? std::nullopt : EnumOf<nDataTables::AllianceTechnologyType>(p[0]);
      if (!tech) return false;
      p = {GetAllianceTechnologyName(*tech)};
      return true;
    }
    case T::CMT_AllianceAdvertise:
      if (!p.empty()) m.allianceName = p[0];
      break;
    case T::CMT_RaidMonsterKill:
      // Empty pieces are dropped by the splitting, so a line with an empty first value arrives one
      // short. The inserted slot turns {a, b} into {"", a, b}, which puts the others back in place
      // and lets the caller remove the empty brackets later.
      if (p.size() == 2) {
        core::Debug::Log("CMT_RaidMonsterKill: " + p[0] + "," + p[1]);
        p.insert(p.begin(), "");
      }
      if (!p.empty()) m.allianceName = p[0];
      break;
    case T::CMT_AllianceShareToArtifactRestoreComplete:
    case T::CMT_AllianceShareToArifactMaxLevelComplete:
    case T::CMT_AllianceShareToArtifactPromotionComplete: {
      const bool promotion = type == T::CMT_AllianceShareToArtifactPromotionComplete;
      // Checked before any indexing: a promotion line also carries the level in its third piece,
      // the other two kinds need just artifact and grade.
      if (p.size() < (promotion ? 3u : 2u)) return false;
      const auto artifact = EnumOf<nDataTables::ArtifactType>(p[0]);
      const auto grade = Integer(p[1]);
      // The other two kinds get a stand-by 0 so that the joint test below does not reject them;
      // their level is worked out separately.
      const auto level = promotion ? Integer(p[2]) : std::optional<int64_t>(0);
      if (!artifact || !grade || !level) return false;
      m.artifactType = static_cast<uint16_t>(*artifact);
      m.artifactGrade = static_cast<int32_t>(*grade);
      // A restored artifact shows level 1, a promoted one the level sent, and a finished one the
      // maximum for its grade. That last lookup reads m.artifactGrade, so the grade has to be set
      // first.
      m.artifactLV = type == T::CMT_AllianceShareToArtifactRestoreComplete ? 1
                     : promotion ? static_cast<int32_t>(*level)
                                 : GetArtifactMaxLevel(*artifact, m.artifactGrade);
      // Slot 0 is about to be replaced by the client's own artifact name, so escaping starts at
      // slot 1.
      escapeFrom(1);
      p[0] = GetArtifactName(*artifact);
      return true;
    }
    case T::CMT_AlliancePollSystemStartMessage: {
      // The link is set even when the poll gave no parameters; its kind is then the default one.
      auto start = std::make_shared<core::AlliancePollSystemStartMessage>();
      start->voteType = poll.kind;
      start->voteMessage = LocalText("String_Name_ChattingFormat", 46);
      m.alliancePollSystemStartMessageLink = start;
      break;
    }
    case T::CMT_AlliancePollSystemEndMessage: {
      // An end line needs both text and count, and a missing count shows up as an empty list. The
      // count was printed from a 16-bit number, so p[1] is digits alone when it goes into the
      // localized text.
      if (p.size() < 2) return false;
      auto end = std::make_shared<core::AlliancePollSystemEndMessage>();
      end->voteType = poll.kind;
      end->voteMessage = LocalText("String_UI_Alliance", 10102, p[1]);
      m.alliancePollSystemEndMessageLink = end;
      break;
    }
    case T::CMT_GreatmanPlunderReleaseAllMessage:
      // Three pieces {initial, name, rest} become {initial with name, rest}. Escaping comes before
      // the joining so that what the client adds around the initial is left alone. Other sizes
      // keep their pieces and are escaped at the end.
      if (p.size() == 3) {
        escapeFrom(0);
        p[1] = GetAllianceInitialWithText(p[0], p[1]);
        p.erase(p.begin());
        return true;
      }
      break;
    case T::CMT_GreatmanSuccessLiberationMessage: {
      // Split afresh with empties kept: an empty alliance initial must hold its place, or the
      // names after it would move up. For A,x,g,B,y the result is {B with y, A with x, g}.
      Params q = SplitSeparators(m.Msg, true);
      if (q.size() < 5) return false;
      for (auto& piece : q) piece = widgets::EscapeMarkup(piece);
      p = {Wrapped(q[3], q[4]), Wrapped(q[0], q[1]), q[2]};
      return true;
    }
    case T::CMT_GreatmanAmnesty:
      // Two pieces {a, b} become {a, "", b}, the three slots a full line has.
      if (p.size() == 2) p.insert(p.begin() + 1, "");
      break;
    case T::CMT_ManyGiftNoti: {
      const auto n = p.empty() ? std::nullopt : Integer(p[0]);
      if (!n) return false;
      m.secondMsg = GetNumberString(*n, true);
      m.type = 0;
      // There is no break, so the last row whose need is met decides; this relies on rows ordered
      // by rising NeedItemCount. With needs of 10, 50 and 100, a count of 60 takes the grade of
      // the 50 row, and a count of 5 keeps type 0.
      if (const auto gifts = datatables::FlowerGiftTable())
        for (const auto& row : gifts->Gift_ManyGiftFunction)
          if (row.NeedItemCount <= *n) m.type = static_cast<uint16_t>(row.Grade);
      p[0] = m.secondMsg;
      return true;
    }
    default:
      break;
  }
  // Cases that end with break have their whole list escaped here; those that return earlier have
  // already built their parameters.
  escapeFrom(0);
  return true;
}

}  // namespace

std::vector<core::ClaMessage> ConvertChattingMessageToClaMessage(
    const std::vector<pc::ChattingMessage>& lines) {
  std::vector<core::ClaMessage> out;
  out.reserve(lines.size());
  for (const auto& r : lines) {
    core::ClaMessage m;
    m.ChatMessageType = r.ChatMessageType;
    m.ID = r.ID;
    m.Msg = r.Msg.value_or("");
    m.SendLordNickname = r.Nickname.value_or("");
    m.SendLordID = r.LordID.value_or("");
    m.SendTime = r.SendTime;
    m.vipPoint = r.VipPoint;
    m.targetAllinaceInit = r.AllianceInitial.value_or("");
    m.greatManType = r.GreatmanType;
    m.deckFlag = r.DecorationFlag;
    // Has to come after ChatMessageType and Msg are filled, since it picks the reader from the
    // first and rewrites the second.
    SetClaMessageByChattingMessageType(m);
    out.push_back(std::move(m));
  }
  return out;
}

std::vector<core::ClaMessage> ConvertChattingMessageToClaMessage(
    const std::optional<std::vector<pc::ChattingMessage>>& lines) {
  if (!lines) return {};
  return ConvertChattingMessageToClaMessage(*lines);
}

void SetClaMessageByChattingMessageType(core::ClaMessage& m) {
  const T type = Type(m.ChatMessageType);
  // Taken before the first change, so that any failure below can undo link fields a reader has
  // half filled. It also holds the unescaped text, which keeps a plain line from being escaped
  // twice on the way back.
  const core::ClaMessage received = m;
  if (type == T::CMT_None) m.Msg = widgets::EscapeMarkup(m.Msg);
  Params p;
  const bool read = CheckShareMailBeSendedCla(type) ? ReadPayload(m, p) : ReadList(m, p);
  if (!read) {
    m = received;
    m.Msg = widgets::EscapeMarkup(m.Msg);  // shown as received, but never as mark-up
    return;
  }
  // These four types have no format row to fill and keep the text already in m.Msg.
  if (type != T::CMT_None && type != T::CMT_UserMessage && type != T::CMT_Horn &&
      type != T::CMT_LoadingTime) {
    const auto chat = datatables::ChatingTable();
    const nDataTables::cSystemChatingFormat* row = nullptr;
    // The first row for the type wins. Without the sheet or a row there is no text to put the
    // parameters in, so the line goes back to what was received, as after a failed read.
    if (chat)
      for (const auto& r : chat->SystemChatingFormat)
        if (r.ChattingMessageType == type) {
          row = &r;
          break;
        }
    if (!row) {
      core::Debug::Log(base::EnumName(type) +
                       "타입이 ChatingTable.SystemChatingFormat 테이블에 없음");
      m = received;
      m.Msg = widgets::EscapeMarkup(m.Msg);
      return;
    }
    std::vector<base::FormatArg> args(p.begin(), p.end());
    std::string text = LocalText("String_Name_ChattingFormat", row->StringIDX,
                                 std::span<const base::FormatArg>(args));
    // A format that puts the alliance initial in brackets leaves "()" when slot 0 is empty:
    // "()Name won" becomes "Name won". With a single parameter nothing is removed.
    if (p.size() > 1 && p[0].empty())
      for (size_t at; (at = text.find("()")) != std::string::npos;) text.erase(at, 2);
    m.Msg = std::move(text);
  }
  // Runs on the finished text. The two early returns above skip it, so a line that fell back to
  // its received form gets no links.
  SetURLText(m);
}

// Picks the reader for a line: true means payload, false means list. Plain lines count as payload
// even without the sheet; a missing sheet or row means list, and the first row for a type decides.
bool CheckShareMailBeSendedCla(nDataTables::ChattingMessageType type) {
  if (type == T::CMT_None) return true;
  const auto mail = datatables::MailTable();
  if (!mail) return false;
  for (const auto& row : mail->Mail_ChattingMessageTypeDisplayMapping)
    if (row.ChattingMessageType == type) return row.SharePossibility == 1;
  return false;
}

// Without the sheet no type counts as a rally call, and ReadPayload then leaves such a line
// without parameters.
bool IsStartMultiChattingMessageType(nDataTables::ChattingMessageType type) {
  const auto chat = datatables::ChatingTable();
  if (!chat) return false;
  return std::any_of(chat->JoinMultiMarchChatting_Mapping.begin(),
                     chat->JoinMultiMarchChatting_Mapping.end(),
                     [&](const auto& row) { return row.ChattingMessageType == type; });
}

std::vector<std::string> GetShareContentListInChattingMessage(
    const std::optional<std::string>& msg, nDataTables::ChattingMessageType type) {
  if (!msg || msg->empty()) return {};
  // Ordinary lists lose their empty pieces, so a position is reliable only when all earlier values
  // were filled; ReadList repairs the known short forms.
  if (!IsPollLine(type)) return SplitSeparators(*msg, false);
  return ReadPollLine(*msg, type == T::CMT_AlliancePollSystemEndMessage).list;
}

std::vector<std::string> GetShareContentListAllinaceVoteMsg(std::string_view text) {
  // The text a,b,c gives {a,b} joined as one piece and then c. Without a comma the whole text goes
  // to the second slot and the first is empty, so there are two entries either way.
  const size_t comma = text.rfind(',');
  if (comma == std::string_view::npos) return {"", std::string(text)};
  return {std::string(text.substr(0, comma)), std::string(text.substr(comma + 1))};
}

std::string GetTextWithColor(nDataTables::ChattingMessageType type, std::string_view text) {
  const auto& info = core::GameData::ChattingInfo;
  // Used until ChattingInfo is loaded. The text itself goes between the tags unchanged.
  std::string color = "FFFFFFFF";
  if (info)
    color = type == T::CMT_UserMessage ? info->normalTextHexCode
            : type == T::CMT_Horn      ? info->noticeTextHexCode
                                       : info->systemTextHexCode;
  return base::Format("[{0}]{1}[-]", color, text);
}

EmoticonShortInfo GetEmoticonShortInfo(std::string_view text) {
  EmoticonShortInfo info;
  const auto table = datatables::EmoticonManagerTable();
  if (!table) return info;
  for (const auto& row : table->Emoticon_Attribute) {
    const std::string& word = row.ReseverdWord;
    if (word.empty()) continue;  // an empty word would match everywhere
    // The search resumes after the found word, so matches of one word do not overlap: aa is
    // counted once in aaa. Every row scans the whole text, so a word contained in another is
    // counted for both.
    for (size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + word.size())) {
      ++info.count;
      if (row.EmoticonGroupType == nDataTables::EmoticonGroupType::EGT_Stickercon) {
        info.existSticker = true;
        // A sticker stands alone only when its word is the entire text; a space or a second
        // sticker beside it already counts as combined.
        if (word.size() != text.size()) info.combineWithSticker = true;
      }
    }
  }
  return info;
}

std::optional<core::ClaMessage> GetNextClaMessage(nDataTables::ChattingType type, int64_t id,
                                                  int offset) {
  const auto& info = core::GameData::ChattingInfo;
  const std::vector<core::ClaMessage>* room = nullptr;
  if (info)
    if (const auto it = info->Chats.find(type); it != info->Chats.end()) room = &it->second;
  if (room) {
    // Searched from the newest line backwards, so when an id occurs twice the later line is the
    // starting point.
    for (size_t i = room->size(); i-- > 0;) {
      if ((*room)[i].ID != id) continue;
      // Signed arithmetic lets a negative offset fall below 0 and be caught: index 0 with offset
      // -1 gives -1. In a room of 3, index 2 with offset 1 gives 3, which is also outside.
      const auto next = static_cast<int64_t>(i) + offset;
      if (next >= 0 && next < static_cast<int64_t>(room->size())) return (*room)[next];
      break;
    }
  }
  core::Debug::Log("나오면 안됨 (GetNextClaMessage 함수)");
  return std::nullopt;
}

// Not a pure question: a refusal shows a toast, so ask when the lord acts and not on every redraw.
// Before the town data arrives the castle counts as level 0.
bool CheckCanChatting(nDataTables::ChattingType type) {
  if (type != nDataTables::ChattingType::CTT_Continent) return true;
  const int need = GetConstIntValue(nDataTables::ConstValueType::CVT_ContinentChattingUseTownLv);
  const int castle = core::GameData::MyTownInfo ? core::GameData::MyTownInfo->GetCastleLevel() : 0;
  if (castle >= need) return true;
  ShowToast(LocalText("String_UI_Chatting", 40068, need));
  return false;
}

std::optional<std::string> ChattingBackGroundFileName() {
  const auto& login = core::GameData::rspLogin_data;
  if (!login || !login->LordID || login->LordID->empty()) return std::nullopt;
  // The id is the server's text: only letters, digits, '-' and '_' make a file name.
  for (char c : *login->LordID)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return std::nullopt;
  return *login->LordID;
}

std::optional<std::filesystem::path> ChattingBackGroundFolder() {
  engine::Engine* e = engine::Engine::Current();
  const auto& info = core::GameData::ChattingInfo;
  if (!e || !info) return std::nullopt;
  const std::filesystem::path& root = e->GetApplication().PersistentDataPath();
  if (root.empty()) return std::nullopt;
  return root / info->BackgroundPicturePath;
}

std::optional<std::vector<uint8_t>> LoadChattingBackGround() {
  const auto found = ChattingBackGroundFolder();
  if (!found) return std::nullopt;
  const std::filesystem::path& folder = *found;
  std::error_code ec;
  // A missing folder is made for later use, and the call ends there because a new folder holds no
  // picture. The error code overloads keep disk errors from throwing.
  if (!std::filesystem::is_directory(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    return std::nullopt;
  }
  const auto name = ChattingBackGroundFileName();
  if (!name) return std::nullopt;
  const std::filesystem::path file = folder / *name;
  // A missing file is reported through ec. The size is checked before the buffer is allocated, so
  // an oversized file costs no memory.
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > static_cast<uintmax_t>(core::GameConst::MaxChattingBgCapacity))
    return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A read that comes up short, for instance when the file shrank after it was measured, gives no
  // picture instead of a partly filled one. An empty file gives an empty vector.
  if (!in) return std::nullopt;
  return bytes;
}

}  // namespace rules::GameUtils
