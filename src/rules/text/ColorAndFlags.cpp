/*
 * Converts colour codes to and from Color32, passes change-flag masks on to the net layer, and
 * picks a toast layout for a notice kind. The functions keep no state here, and a colour code that
 * cannot be read gives the default transparent black instead of an error.
 */
#include "rules/text/ColorAndFlags.h"

#include <charconv>

#include "base/Enum.h"
#include "base/Format.h"
#include "net/NetDebugLog.h"
#include "net/NotificationHandlers.h"

namespace rules::GameUtils {

namespace {

// Reads two hex digits at `at`. Both must be consumed: "1G" parses as 1 but stops early, so it is
// refused and `out` stays untouched.
bool Pair(std::string_view s, size_t at, uint8_t& out) {
  if (s.size() < at + 2) return false;
  unsigned v = 0;
  const auto r = std::from_chars(s.data() + at, s.data() + at + 2, v, 16);
  if (r.ec != std::errc() || r.ptr != s.data() + at + 2) return false;
  out = static_cast<uint8_t>(v);
  return true;
}

}  // namespace

Color32 ConvertHexCodeToColor32(std::string_view code) {
  // The length counts the digits alone, so "#RRGGBB" and "0xRRGGBB" are colours too.
  if (code.substr(0, 2) == "0x")
    code.remove_prefix(2);
  else if (code.substr(0, 1) == "#")
    code.remove_prefix(1);
  if (code.size() != 6 && code.size() != 8) return {};
  Color32 c;
  // Six digits carry no alpha, so the colour starts opaque: "#FF8000" gives 255, 128, 0, 255. With
  // eight digits the last pair replaces this value.
  c.a = 255;
  if (!Pair(code, 0, c.r) || !Pair(code, 2, c.g) || !Pair(code, 4, c.b)) return {};
  if (code.size() == 8 && !Pair(code, 6, c.a)) return {};
  return c;
}

std::string ConvertColor32ToHexCode(const Color32& c) {
  return base::Format("{0:X2}{1:X2}{2:X2}{3:X2}", c.r, c.g, c.b, c.a);
}

std::vector<nDataTables::ChangeDataFlag> GetULongToArrChangeDataFlag(uint64_t noti) {
  return net::SplitChangedFlags(noti);
}

std::string GetChangeDataFlagLog(uint64_t noti) {
  return net::NetDebugLog::ChangeDataFlagLog(noti);
}

NotifyObjType GetNotifyObjTypeByNotifyType(eNotifyType type, bool separate) {
  using E = eNotifyType;
  switch (type) {
    case E::Experience:
    case E::AllianceFameExp:
      return NotifyObjType::ExperiencePower;
    case E::Power:
      // Power shares the experience layout unless the caller asks for the two to be shown
      // separately.
      return separate ? NotifyObjType::Power : NotifyObjType::ExperiencePower;
    case E::DailyMissionClear:
    case E::AllianceTechnologyFinish:
      return NotifyObjType::DailyMissionClear;
    case E::RaidMonsterGen:
    case E::ChattingNotice:
    case E::GMNotice:
    case E::AllianceAdvertise:
    case E::AddAllianceBookmark:
      return NotifyObjType::Notice;
    case E::BattleResult:
    case E::LackAlliancePrivilege:
    case E::QuestBoardCompleteAble:
      return NotifyObjType::BattleResult;
    case E::RaidMonster:
      return NotifyObjType::Raidmonster;
    case E::MonsterInvade:
      return NotifyObjType::MonsterInvade;
    case E::ContentsOpen:
      return NotifyObjType::ContentsOpen;
    case E::FlowerGift:
      return NotifyObjType::FlowerGift;
    default:
      break;
  }
  // 31 is FlowerGift, the last notice kind. Known kinds without a case above get IconText and
  // numbers outside the enum get BattleResult, so a kind appended as 32 would get BattleResult
  // until this bound is raised or it gets its own case.
  return static_cast<int32_t>(type) > 31 || static_cast<int32_t>(type) < 0
             ? NotifyObjType::BattleResult
             : NotifyObjType::IconText;
}

}  // namespace rules::GameUtils
