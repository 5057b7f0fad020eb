/*
 * Answers a lord's alliance requests (buildings, research, fame, missions, the summoned monster)
 * and portrait requests from state held in memory. Load takes the world's JSON, and State copies
 * its sections into an alliance the first time that alliance is touched. Reply is the way in: the
 * first handler that knows the command answers, and an unknown command gets back the reply the
 * caller brought along. Handlers queue change flags for the members in the caller's push list and
 * leave a price in spent_, which TakeSpent collects. No timer runs here: a wait or a research ends
 * when Advance or a later request compares it with the caller's now.
 */
#include "devserver/continent/AllianceWorldPlay.h"

#include <zlib.h>

#include <algorithm>
#include <utility>

#include "base/SaturatingCast.h"
#include "core/GameConst.h"
#include "devserver/continent/TownWorkRules.h"
#include "engine/Log.h"
#include "net/wire/Zlib.h"
#include "rules/device/ProfileImage.h"
#include "tables/enums/SystemEnums.h"
#include "tables/groups/ItemTable.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

// Every tick and now is in nanoseconds, while the durations below and those in the fixture are in
// seconds. Multiply a duration by this before adding it to a tick.
constexpr int64_t kWorldNanoPerSec = 1'000'000'000;
// A member who donated waits this long before the next donation.
constexpr int64_t kSummonCooldownSec = 600;
// From an empty pool a summon takes 100 donations: 100 times 10 makes the 1000 points it costs.
constexpr int64_t kSummonPointsPerItem = 10;
// What a summon costs and how long the monster stays (the client's GameConst values).
constexpr int64_t kSummonCost = 1000;
// Read by the summon, by the check for fled monsters and by the level lookup, which have to agree
// on when the hour is over.
constexpr int64_t kMonsterLifeSec = 3600;
// AllianceMonsterHistoryType
constexpr int kHistorySummon = 1, kHistoryWin = 2, kHistoryLose = 3;
// AllianceMonsterStateType
constexpr int kMonsterIncomplete = 1, kMonsterBuilding = 2, kMonsterIdle = 3, kMonsterSummoned = 4;
// The same 38 is written out in StateKeyOfType, ListOfType, FieldObjects and WithAddedWork, so a
// change here has to be made there too.
constexpr int64_t kAllianceMonsterFo = 38;  // FieldObjType
// The highest level the sample gate may summon.
constexpr int32_t kSummonableMaxLevel = 1;
constexpr int64_t kContributeCooldownSec = 300;
// The limit is on the wait already piled up and is tested with "greater than". At 300 seconds
// each, 48 contributions in a row reach exactly 14400, the 49th still passes, and the 50th is
// refused at 14700.
constexpr int64_t kContributeBlockSec = 14400;
constexpr int64_t kTechFoodType = 3;  // RT_Food
constexpr int64_t kReportCoolSec = 43200;
// Four hours between two changes of a lord's picture, a removal included.
constexpr int64_t kPortraitChangeSec = 14400;
constexpr int kPortraitSide = 256;
constexpr int32_t kFameExpPerGrade = 100;

// A missing key, a value that is not a number and a j that is not an object all give the fallback,
// so handlers can read request fields without checking them first. A fractional number is cut to
// its whole part.
int64_t WorldNumber(const base::Json& j, const char* key, int64_t fallback = 0) {
  return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<int64_t>() : fallback;
}

// Absent, wrongly typed and empty text all come back as the empty string, so a caller cannot tell
// them apart.
std::string WorldText(const base::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>()
                                                                : std::string();
}

// A refusal is an ordinary filled reply. It ends the chain of handlers in PlayedReply just as a
// success does, unlike nullopt, which passes the command on.
base::Json Refusal(const char* code) { return base::Json{{"Error", code}}; }

// Keeps the list free of duplicates, so a lord who changes a picture twice is still listed once.
void Changed(std::vector<std::string>& lords, const std::string& lordID) {
  if (std::find(lords.begin(), lords.end(), lordID) == lords.end()) lords.push_back(lordID);
}

// Writes as well as reads: a missing key or a value that is not an array is replaced by an empty
// array. The reference points into j, which has to be an object or null, and elements taken from
// the list can move when it grows.
base::Json& ListIn(base::Json& j, const char* key) {
  if (!j.contains(key) || !j[key].is_array()) j[key] = base::Json::array();
  return j[key];
}

// The state field of a field-object type's entries.
const char* StateKeyOfType(int64_t type) {
  // The last return also catches types that belong to no list, so check ListOfType first, as
  // entryOf does.
  if (type == 24 || type == 25) return "FarmStateType";
  if (type == 26) return "DepotStateType";
  if (type == 38) return "StateType";
  return "FortressStateType";
}

// The building list of a field-object type and whether its entries carry a Type.
const char* ListOfType(int64_t type) {
  // A null result is how the callers recognise a type that is no alliance building and refuse it.
  if (type >= 19 && type <= 23) return "FortressInfoList";
  if (type == 24 || type == 25) return "FarmInfoList";
  if (type == 26) return "DepotInfo";
  if (type == 38) return "MonsterInfo";
  return nullptr;
}

// PNG stores its numbers with the highest byte first: 16 becomes the bytes 0, 0, 0, 16.
void AppendBE32(std::vector<uint8_t>& out, uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

// The length counts the data alone, while the checksum covers the type and the data but not the
// length. That is why the two are joined in body first. The type has to have at least four
// characters.
void Chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  AppendBE32(png, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  AppendBE32(png, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace

// Builds a one-colour square as a complete PNG. Each row is one filter byte plus three bytes per
// pixel, so a side of 16 gives 16 times 49, or 784 bytes, before compression.
std::vector<uint8_t> AllianceWorldPlay::SolidPng(int size, uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  AppendBE32(header, static_cast<uint32_t>(size));
  AppendBE32(header, static_cast<uint32_t>(size));
  // These five bytes complete the 13 of the header. The three zeros are the compression, filter
  // and interlace methods.
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8-bit RGB
  Chunk(png, "IHDR", header);
  std::vector<uint8_t> rows;
  for (int y = 0; y < size; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < size; ++x) rows.insert(rows.end(), {r, g, b});
  }
  Chunk(png, "IDAT", net::Deflate(rows));
  Chunk(png, "IEND", {});
  return png;
}

// The roster is a set of callbacks asked on each lookup, so no member list is cached here. A
// callback may be unset, which is why each is tested before it is called.
AllianceWorldPlay::AllianceWorldPlay(Roster roster) : roster_(std::move(roster)) {}

// An empty string means success, anything else is the error text. A null world also counts as
// success but loads nothing, and until a world has been loaded Reply hands back whatever it was
// given.
std::string AllianceWorldPlay::Load(const base::Json& world) {
  if (world.is_null()) return {};
  if (!world.is_object()) return "allianceWorld is not an object";
  // State and the handlers later call value on these sections, which throws on anything but an
  // object. A section that is absent is fine, since an empty object stands in for it.
  for (const char* key : {"fieldObjects", "mission", "weeklyQuests", "fame", "technology"})
    if (world.contains(key) && !world[key].is_object())
      return std::string("allianceWorld.") + key + " is not an object";
  const base::Json portraits = world.value("portraits", base::Json::object());
  if (!portraits.is_object()) return "allianceWorld.portraits is not an object";
  fixture_ = world;
  loaded_ = true;
  // Each alliance holds its own copy of the earlier fixture's sections. Dropping them makes State
  // seed again from the new one.
  alliances_.clear();
  portraits_.clear();
  changedPortraits_.clear();
  lords_.clear();
  const base::Json points = world.value("summonPoints", base::Json::object());
  if (!points.is_object()) return "allianceWorld.summonPoints is not an object";
  // The fixture gives the points lord by lord, and SummonPoints later adds them up for the
  // alliance. Entries that are not whole numbers are skipped without an error.
  for (auto it = points.begin(); it != points.end(); ++it)
    if (it->is_number_integer()) lords_[it.key()].summonPoints = it->get<int64_t>();
  const base::Json waits = world.value("contributeCooldownSec", base::Json::object());
  if (!waits.is_object()) return "allianceWorld.contributeCooldownSec is not an object";
  // Kept as a duration because no clock is at hand while loading. Reply turns it into a tick when
  // the lord first asks for something.
  for (auto it = waits.begin(); it != waits.end(); ++it)
    if (it->is_number_integer()) lords_[it.key()].startContributeWaitSec = it->get<int64_t>();
  for (auto it = portraits.begin(); it != portraits.end(); ++it) {
    Portrait p;
    p.isUse = it->value("IsUse", false);
    p.lastUpdate = WorldNumber(*it, "LastUpdateTime");
    // A fixture portrait is drawn as a 16 pixel PNG, unlike the 256 pixel JPEG that SetPortrait
    // accepts. Without exactly three colour values no picture is drawn.
    const base::Json colour = it->value("color", base::Json::array());
    if (p.isUse && colour.is_array() && colour.size() == 3)
      p.bytes = SolidPng(16, colour[0].get<uint8_t>(), colour[1].get<uint8_t>(),
                         colour[2].get<uint8_t>());
    portraits_[it.key()] = std::move(p);
  }
  return {};
}

// Walks the roster and returns a copy. A lord who is found may still have an empty allianceUUID,
// so callers test for that as well.
std::optional<AllianceWorldPlay::Member> AllianceWorldPlay::Find(const std::string& lordID) const {
  if (!roster_.lords) return std::nullopt;
  for (const Member& m : roster_.lords())
    if (m.lordID == lordID) return m;
  return std::nullopt;
}

// The empty uuid is turned away first. Otherwise all lords without an alliance would match each
// other and be treated as one.
std::vector<std::string> AllianceWorldPlay::MembersOf(const std::string& uuid) const {
  std::vector<std::string> out;
  if (uuid.empty() || !roster_.lords) return out;
  for (const Member& m : roster_.lords())
    if (m.allianceUUID == uuid) out.push_back(m.lordID);
  return out;
}

// The experience is the alliance's total; each grade needs another hundred.
void AllianceWorldPlay::RaiseFameGrade(Alliance& a) {
  while (a.fameExp >= kFameExpPerGrade * a.fameGrade) ++a.fameGrade;
}

// Use this rather than alliances_ directly wherever the fixture's data is needed, because the
// first call for a uuid does the seeding. Later calls return the state as play has left it.
AllianceWorldPlay::Alliance& AllianceWorldPlay::State(const std::string& uuid) {
  Alliance& a = alliances_[uuid];
  if (!a.seeded) {
    a.seeded = true;
    // An alliance founded during play has no buildings, missions or research of the fixture's.
    if (roster_.foundedInPlay && roster_.foundedInPlay(uuid)) {
      // Empty objects rather than null, because GetAllianceMissionInfo erases a key from its copy
      // of the mission and erasing from a null throws.
      a.fieldObjects = a.mission = a.weekly = a.fame = base::Json::object();
      return a;
    }
    a.fieldObjects = fixture_.value("fieldObjects", base::Json::object());
    a.mission = fixture_.value("mission", base::Json::object());
    a.weekly = fixture_.value("weeklyQuests", base::Json::object());
    a.fame = fixture_.value("fame", base::Json::object());
    // A world may start the alliance part-way up the fame grades.
    a.fameExp = WorldNumber(a.fame, "exp", 0);
    // Brings the grade in line with the starting experience. With 250 points a grade of 1 climbs
    // to 3, since 250 reaches 100 and 200 but not 300.
    RaiseFameGrade(a);
    const base::Json tech = fixture_.value("technology", base::Json::object());
    a.categories = tech.value("categories", base::Json::object());
  }
  return a;
}

// The flag is a bit position, not a mask: 5 is sent as 32, and it has to stay below 64. Every
// member gets the push, including the one whose request caused it.
void AllianceWorldPlay::FlagMembers(const std::string& uuid, int flag,
                                    ContinentLords::Pushes& out) const {
  const base::Json body{{"Flags", uint64_t{1} << flag}};
  for (const std::string& id : MembersOf(uuid))
    out.push_back({id, NotiID::UpdateChangedFlags, body});
}

// Finishes each category whose research time is over, raises the tech by one level and tells all
// members. Advance calls it, and so does PlayedReply before an alliance request is handled.
void AllianceWorldPlay::PushDueResearch(const std::string& uuid, int64_t now,
                                        ContinentLords::Pushes& out) {
  Alliance& a = State(uuid);
  // True means that no category has research running, so there is nothing to look for until
  // ResearchAllianceTechnology clears it.
  if (a.researchPushed) return;
  for (auto it = a.categories.begin(); it != a.categories.end(); ++it) {
    base::Json& category = *it;
    const int64_t tech = WorldNumber(category, "ResearchingTechType");
    // Research is due from the exact end tick on. An entry without an end tick reads as 0 and is
    // due at once.
    if (tech == 0 || WorldNumber(category, "ResearchingEndTick") > now) continue;
    // Stays 1 when the fixture names a tech that is not in its list. Research begun in play has an
    // entry, so a tech at level 4 is announced as 5 and its experience starts again from 0.
    int64_t level = 1;
    for (base::Json& t : ListIn(category, "TechList"))
      if (WorldNumber(t, "TechType") == tech) {
        level = WorldNumber(t, "TechLevel") + 1;
        t["TechLevel"] = level;
        t["TechExp"] = 0;
      }
    // Clearing both fields frees the category for new research and keeps the next call from
    // finishing the same tech again.
    category["ResearchingTechType"] = 0;
    category["ResearchingEndTick"] = 0;
    // The category's key is turned back into a number here, and stoi throws on text that does not
    // start with one. Keys therefore have to be decimal numbers, as Technology writes them.
    const base::Json body{
        {"CategoryType", std::stoi(it.key())}, {"TechType", tech}, {"TechLv", level}};
    for (const std::string& id : MembersOf(uuid))
      out.push_back({id, NotiID::CompleteAllianceResearch, body});
  }
  // Assume that all is done, then take it back if any category is still researching, so that a
  // later call looks again.
  a.researchPushed = true;
  for (auto it = a.categories.begin(); it != a.categories.end(); ++it)
    if (WorldNumber(*it, "ResearchingTechType") != 0) a.researchPushed = false;
}

// Lays what changed in play over the caller's alliance record. Fields not named here keep the
// values they came with.
void AllianceWorldPlay::PatchAllianceRecord(const Member& me, base::Json& reply) {
  Alliance& a = State(me.allianceUUID);
  base::Json& info = reply["Info"];
  if (!info.is_object()) return;
  const LordState& lord = lords_[me.lordID];
  // The points are the whole alliance's pool, while the cooldowns next to them are the asking
  // lord's own.
  info["MyAlSummonsPoint"] = SummonPoints(me.allianceUUID);
  info["MyAlSummonsPointCooldown"] = lord.summonCooldown;
  info["MyAlBlockSummonsPoint"] = lord.summonCooldown != 0;
  info["MyAlContributeCooldown"] = lord.contributeCooldown;
  // Notice and symbol stay unset until a member changes them, and until then the record's own
  // values show.
  if (a.notice) info["MyAlNotice"] = *a.notice;
  if (info.contains("MyAlliance") && info["MyAlliance"].is_object()) {
    if (a.symbol) info["MyAlliance"]["Symbol"] = *a.symbol;
    info["MyAlliance"]["FameInfo"] = {{"AlFameGrade", a.fameGrade}, {"AlFameExp", a.fameExp}};
  }
}

// Returns nullopt for a command that is not about a building, so that PlayedReply goes on to
// Technology.
std::optional<base::Json> AllianceWorldPlay::FieldObjects(const Member& me, CommandID cmd,
                                                          const base::Json& request,
                                                          ContinentLords::Pushes& out) {
  Alliance& a = State(me.allianceUUID);
  const int64_t type = WorldNumber(request, "FOType");
  const int building = static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeAllianceBuilding);
  // Finds the alliance's building of the requested type, or adds one at level 1 when create is
  // set. Null means an unknown type, or no such building when create is not set. The pointer goes
  // stale once the list grows or shrinks.
  auto entryOf = [&](bool create) -> base::Json* {
    const char* list = ListOfType(type);
    if (!list) return nullptr;
    base::Json& entries = ListIn(a.fieldObjects, list);
    // Depot and monster den entries carry no Type, so the first entry in their list is taken as
    // the building.
    const bool typed = type != 26 && type != 38;
    for (base::Json& e : entries)
      if (!typed || WorldNumber(e, "Type") == type) return &e;
    if (!create) return nullptr;
    base::Json fresh{{"Pos", request.value("Pos", base::Json::array())}, {"Level", 1}};
    if (typed) fresh["Type"] = type;
    // A placed building waits for its builders: every kind's state 1 is "incomplete".
    fresh[StateKeyOfType(type)] = 1;
    entries.push_back(std::move(fresh));
    return &entries.back();
  };
  switch (cmd) {
    case CommandID::GetAllianceFieldObjInfo: {
      // A copy, so that the member count is added to the reply and not to the stored buildings.
      base::Json info = a.fieldObjects;
      info["AllianceMemberCount"] = static_cast<int64_t>(MembersOf(me.allianceUUID).size());
      return base::Json{{"AlFOInfo", info}};
    }
    case CommandID::PlaceAllianceFieldObj:
    case CommandID::PlaceAllianceFarm: {
      // An alliance has at most one building of a type through this command. An unknown type also
      // gives null here and is refused by the second lookup.
      if (entryOf(false)) return Refusal("EC_NoNeedAction");
      base::Json* e = entryOf(true);
      if (!e) return Refusal("EC_InvalidParam");
      if (cmd == CommandID::PlaceAllianceFarm)
        (*e)["ResourceType"] = WorldNumber(request, "ResourceType");
      FlagMembers(me.allianceUUID, building, out);
      return base::Json::object();
    }
    case CommandID::UpgradeAllianceFieldObj: {
      base::Json* e = entryOf(false);
      if (!e) return Refusal("EC_ObjectNotFound");
      (*e)["Level"] = WorldNumber(*e, "Level") + 1;
      FlagMembers(me.allianceUUID, building, out);
      return base::Json::object();
    }
    case CommandID::UnplaceAllianceFieldObj: {
      const char* list = ListOfType(type);
      if (!list || !entryOf(false)) return Refusal("EC_ObjectNotFound");
      base::Json& entries = ListIn(a.fieldObjects, list);
      const bool typed = type != 26 && type != 38;
      for (auto it = entries.begin(); it != entries.end(); ++it)
        if (!typed || WorldNumber(*it, "Type") == type) {
          // Only the first match goes. The loop has to stop at once, because erasing makes the
          // iterator invalid.
          entries.erase(it);
          break;
        }
      FlagMembers(me.allianceUUID, building, out);
      return base::Json::object();
    }
    case CommandID::AccelerateAllianceFieldObj: {
      if (!entryOf(false)) return Refusal("EC_ObjectNotFound");
      // The items' work joins the building's, and every member's map fetches it again.
      const base::Json used = request.value("UseItem", base::Json::object());
      const int64_t item = WorldNumber(used, "ItemType");
      const int64_t count = WorldNumber(used, "ItemCount");
      // The work is stored per building type and the building's entry stays untouched;
      // WithAddedWork takes it off when a detail reply goes out. Three items of 500 work add 1500.
      // An item not in the table, or a count below 1, adds nothing.
      for (const auto& row : datatables::ItemTable()->Item_AccelerationItem)
        if (static_cast<int64_t>(row.ItemTypeNum) == item && count > 0)
          a.addedWork[type] += static_cast<double>(row.AddWorkAmount) * static_cast<double>(count);
      addedAny_ = !a.addedWork.empty();
      FlagMembers(me.allianceUUID, building, out);
      return base::Json::object();
    }
    case CommandID::ChangeAllianceFortressName: {
      base::Json* e = entryOf(false);
      // Types below 19 have no list and already gave null, so the test against 23 leaves just the
      // fortress types 19 to 23.
      if (!e || type > 23) return Refusal("EC_ObjectNotFound");
      // The name is a member's text: its length in bytes is checked here too.
      const std::string name = WorldText(request, "Name");
      if (name.size() < static_cast<std::size_t>(core::GameConst::MinAllianceFortressNameByteLen) ||
          name.size() > static_cast<std::size_t>(core::GameConst::MaxAllianceFortressNameByteLen))
        return Refusal("EC_InvalidParam");
      (*e)["FortressName"] = name;
      return base::Json::object();
    }
    // Acknowledged without changing any state.
    case CommandID::AllianceMemberForceRecall:
      return base::Json::object();
    default:
      return std::nullopt;
  }
}

// Handles the research commands and returns nullopt for others. The price of a contribution is
// left in spent_ and is not taken from anyone here.
std::optional<base::Json> AllianceWorldPlay::Technology(const Member& me, CommandID cmd,
                                                        const base::Json& request, int64_t now,
                                                        ContinentLords::Pushes& out) {
  Alliance& a = State(me.allianceUUID);
  // Categories are keyed by decimal text, and a request without a CategoryType falls to "1". A
  // category that does not exist yet is created on the spot.
  const std::string key = std::to_string(WorldNumber(request, "CategoryType", 1));
  base::Json& category = a.categories[key];
  if (!category.is_object()) category = base::Json::object();
  const int64_t tech = WorldNumber(request, "TechType");
  // Finds the tech in the category or adds it at level 0, so even a detail query leaves an entry
  // behind. The reference is good until another tech is added to the list.
  auto techOf = [&]() -> base::Json& {
    for (base::Json& t : ListIn(category, "TechList"))
      if (WorldNumber(t, "TechType") == tech) return t;
    ListIn(category, "TechList").push_back({{"TechType", tech}, {"TechLevel", 0}, {"TechExp", 0}});
    return ListIn(category, "TechList").back();
  };
  const base::Json tech_ = fixture_.value("technology", base::Json::object());
  // The slots offered for the next contribution, each with what it costs when special.
  base::Json slots = tech_.value("slots", base::Json::array());
  // A world that lists no slots still offers one ordinary slot of type 1, so that contributing is
  // possible.
  if (!slots.is_array() || slots.empty())
    slots = base::Json::array({{{"SlotType", 1}, {"IsSpecialContribute", false}}});
  // The reply shows just the type and the special mark of each slot. Cost and expRate stay on this
  // side and are read from slots.
  base::Json offered = base::Json::array();
  for (const base::Json& slot : slots)
    if (slot.is_object())
      offered.push_back({{"SlotType", WorldNumber(slot, "SlotType")},
                         {"IsSpecialContribute", slot.value("IsSpecialContribute", false)}});
  const int64_t useType = WorldNumber(tech_, "useRcsType", kTechFoodType);
  const int64_t useAmount = WorldNumber(tech_, "useRcsAmount", 1000);
  switch (cmd) {
    case CommandID::GetAllianceTechnologyListByCategory:
      return base::Json{{"CategoryInfo", category}};
    case CommandID::GetAllianceTechnologyDetailInfo: {
      const base::Json& t = techOf();
      return base::Json{{"TechInfo",
                         {{"TechType", tech},
                          {"TechLevel", WorldNumber(t, "TechLevel")},
                          {"TechExp", WorldNumber(t, "TechExp")},
                          {"UseRcsType", useType},
                          {"UseRcsAmount", useAmount},
                          {"MyAvailableContributeSlot", offered}}}};
    }
    case CommandID::ContributeAllianceTechnology: {
      LordState& lord = lords_[me.lordID];
      // Each contribution adds to the cooldown; above the limit contributing waits.
      if (lord.contributeCooldown - now > kContributeBlockSec * kWorldNanoPerSec)
        return Refusal("EC_ActionProhibited");
      const int64_t slotType = WorldNumber(request, "SlotType");
      const base::Json* slot = nullptr;
      // There is no break, so with two slots of the same type the later one counts.
      for (const base::Json& s : slots)
        if (s.is_object() && WorldNumber(s, "SlotType") == slotType) slot = &s;
      if (!slot) return Refusal("EC_InvalidParam");
      base::Json& t = techOf();
      // The gain is the base amount times the slot's rate: 10 with a rate of 5 gives 50. The
      // experience does not raise the level by itself; finishing the research does.
      t["TechExp"] = WorldNumber(t, "TechExp") + WorldNumber(tech_, "expPerContribution", 10) *
                                                     WorldNumber(*slot, "expRate", 1);
      const int64_t accrue = WorldNumber(tech_, "cooldownSec", kContributeCooldownSec);
      // A wait that is over starts again from now, and a running one is made longer. With now at
      // 1000 seconds and 300 to add, a wait until 1200 becomes 1500, and one that ended at 400
      // becomes 1300.
      lord.contributeCooldown = std::max(lord.contributeCooldown, now) + accrue * kWorldNanoPerSec;
      const base::Json cost = slot->value("cost", base::Json::object());
      // A special slot charges its own cost. One that lists no cost falls back to the ordinary
      // resource and amount.
      if (slot->value("IsSpecialContribute", false) && cost.is_object() && !cost.empty())
        spent_ = {static_cast<uint16_t>(WorldNumber(cost, "Type")), WorldNumber(cost, "Amount")};
      else
        spent_ = {static_cast<uint16_t>(useType), useAmount};
      return base::Json{{"SlotInfo", offered}};
    }
    case CommandID::ResearchAllianceTechnology: {
      if (me.privilege < 4) return Refusal("EC_PermissionDenied");
      if (WorldNumber(category, "ResearchingTechType") != 0) return Refusal("EC_ActionProhibited");
      // The time is looked up per tech first, then as the general researchSec, and is 60 seconds
      // if neither is given.
      const base::Json perTech = tech_.value("researchSecOf", base::Json::object());
      const int64_t sec =
          WorldNumber(perTech, std::to_string(tech).c_str(), WorldNumber(tech_, "researchSec", 60));
      const int64_t end = now + sec * kWorldNanoPerSec;
      // Called for its side effect: the entry has to exist so that PushDueResearch has a level to
      // raise when the time is over.
      techOf();
      category["ResearchingTechType"] = tech;
      category["ResearchingEndTick"] = end;
      // Without this PushDueResearch would return early and the research would not finish.
      a.researchPushed = false;
      return base::Json{{"EndTick", end}};
    }
    case CommandID::RecommendAllianceTechnology:
    case CommandID::RemoveRecommendAllianceTechnology: {
      // Any earlier mention is removed first. A repeated recommendation therefore moves the tech
      // to the end instead of listing it twice.
      base::Json& recommended = ListIn(category, "RecommendTechType");
      recommended.erase(std::remove(recommended.begin(), recommended.end(), base::Json(tech)),
                        recommended.end());
      if (cmd == CommandID::RecommendAllianceTechnology) recommended.push_back(tech);
      FlagMembers(me.allianceUUID,
                  static_cast<int>(nDataTables::ChangeDataFlag::CDF_NewAllianceTechnologyRecommend),
                  out);
      return base::Json::object();
    }
    case CommandID::ResetContributeCooldownWithGoldCoin:
      BuyOffWait(lords_[me.lordID].contributeCooldown, now);
      return base::Json::object();
    default:
      return std::nullopt;
  }
}

// Covers just the alliances that have been touched so far. The calls inside look up a uuid that is
// already present, so alliances_ does not grow while it is being walked.
void AllianceWorldPlay::Advance(int64_t now, ContinentLords::Pushes& out) {
  for (auto& [uuid, alliance] : alliances_) {
    if (!alliance.researchPushed) PushDueResearch(uuid, now, out);
    EndFledMonsters(uuid, now, out);
  }
}

// The pool is summed once, on first use, from the starting points of the members at that moment:
// 300, 200 and 0 give 500. Members who join later add nothing from their start. Callers add and
// subtract through the reference.
int64_t& AllianceWorldPlay::SummonPoints(const std::string& uuid) {
  Alliance& a = State(uuid);
  if (!a.summonPoints) {
    int64_t sum = 0;
    for (const std::string& id : MembersOf(uuid)) sum += lords_[id].summonPoints;
    a.summonPoints = sum;
  }
  return *a.summonPoints;
}

// Files a loss for each monster that stayed its full hour. It reads alliances_ without seeding,
// and an alliance with no den is left alone.
void AllianceWorldPlay::EndFledMonsters(const std::string& uuid, int64_t now,
                                        ContinentLords::Pushes& out) {
  Alliance& a = alliances_[uuid];
  if (!a.fieldObjects.is_object() || !a.fieldObjects.contains("MonsterInfo")) return;
  for (base::Json& den : a.fieldObjects["MonsterInfo"]) {
    if (!den.is_object() || WorldNumber(den, "StateType") != kMonsterSummoned) continue;
    const int64_t start = WorldNumber(den, "AllianceMonsterStartTick");
    // The monster still stands one tick before the hour is up and is gone at the hour itself.
    if (start > 0 && now < start + kMonsterLifeSec * kWorldNanoPerSec) continue;
    EndMonster(uuid, den, kHistoryLose, "", now, out);
  }
}

// Shared end of a summon, for a win and for a flight alike. The nickname is empty when the monster
// fled, since no lord beat it.
void AllianceWorldPlay::EndMonster(const std::string& uuid, base::Json& den, int history,
                                   const std::string& nickname, int64_t now,
                                   ContinentLords::Pushes& out) {
  // The history entry has to be made before the resets below, which set the den's level to 0.
  alliances_[uuid].summonHistory.push_back(
      {{"HistoryType", history},
       {"LordNickname", nickname},
       {"AllianceMonsterLevel", WorldNumber(den, "AllianceMonsterLevel")},
       {"ActionTime", now}});
  // Back to idle, the state from which the gate can summon again. The points already paid are not
  // returned.
  den["StateType"] = kMonsterIdle;
  den["AllianceMonsterLevel"] = 0;
  den["AllianceMonsterStartTick"] = 0;
  den["CurrentStateStartTick"] = now;
  den["CurrentStateEndTick"] = 0;
  FlagMembers(uuid, static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeAllianceBuilding), out);
}

// Gives the level of the monster standing at a position, or 0 when there is none. It leaves the
// den as it is and files nothing in the history.
int AllianceWorldPlay::SummonedMonsterLevel(const std::string& lordID,
                                            const std::vector<int32_t>& pos, int64_t now) {
  const auto me = Find(lordID);
  if (!loaded_ || !me || me->allianceUUID.empty()) return 0;
  for (const base::Json& den : ListIn(State(me->allianceUUID).fieldObjects, "MonsterInfo")) {
    if (!den.is_object() || WorldNumber(den, "StateType") != kMonsterSummoned) continue;
    // Past its hour the monster has fled, though no request has filed the flight yet.
    const int64_t start = WorldNumber(den, "AllianceMonsterStartTick");
    if (start > 0 && now >= start + kMonsterLifeSec * kWorldNanoPerSec) continue;
    const base::Json at = den.value("Pos", base::Json());
    // A den without a position matches whatever cell was asked for. One with a position has to
    // match it exactly.
    if (at.is_array() && !at.empty() && at != base::Json(pos)) continue;
    return static_cast<int>(WorldNumber(den, "AllianceMonsterLevel"));
  }
  return 0;
}

bool AllianceWorldPlay::MonsterBeaten(const std::string& lordID, const std::vector<int32_t>& pos,
                                      int64_t now, ContinentLords::Pushes& out) {
  const auto me = Find(lordID);
  if (!loaded_ || !me || me->allianceUUID.empty()) return false;
  // Flights are filed first. A win reported at or after the full hour therefore finds no summoned
  // monster, returns false and stands in the history as a loss.
  EndFledMonsters(me->allianceUUID, now, out);
  Alliance& a = State(me->allianceUUID);
  for (base::Json& den : ListIn(a.fieldObjects, "MonsterInfo")) {
    if (!den.is_object() || WorldNumber(den, "StateType") != kMonsterSummoned) continue;
    const base::Json at = den.value("Pos", base::Json());
    if (at.is_array() && !at.empty() && at != base::Json(pos)) continue;
    EndMonster(me->allianceUUID, den, kHistoryWin, me->nickname, now, out);
    return true;
  }
  return false;
}

// Copies the state of played dens onto the gates of a map reply, matching them by owner and
// position.
void AllianceWorldPlay::TagMonsterGates(base::Json& viewport) {
  if (!viewport.contains("FieldAlMonster") || !viewport["FieldAlMonster"].is_array()) return;
  for (base::Json& gate : viewport["FieldAlMonster"]) {
    // Uses find and not State, so that viewing the map does not seed an alliance. Its gates keep
    // what the map said until something else touches it.
    const auto it = alliances_.find(WorldText(gate, "OwnerAllianceUUID"));
    if (it == alliances_.end() || !it->second.fieldObjects.is_object()) continue;
    for (const base::Json& den : ListIn(it->second.fieldObjects, "MonsterInfo")) {
      if (!den.is_object() || den.value("Pos", base::Json()) != gate.value("Pos", base::Json()))
        continue;
      const int64_t state = WorldNumber(den, "StateType");
      // Only a built gate's summons are played; building work stays the map's own.
      if (state != kMonsterIdle && state != kMonsterSummoned) break;
      // Just these five fields are replaced, the rest of the gate stays the map's. A field the den
      // lacks is written as 0.
      for (const char* key : {"StateType", "CurrentStateStartTick", "CurrentStateEndTick",
                              "AllianceMonsterLevel", "AllianceMonsterStartTick"})
        gate[key] = WorldNumber(den, key);
      break;
    }
  }
}

// Describes the gate even if the alliance has no den entry: it then shows as an idle one of level
// 1 at the asked position.
base::Json AllianceWorldPlay::MonsterDetail(const Member& me, const base::Json& request) {
  Alliance& a = State(me.allianceUUID);
  const base::Json& dens = ListIn(a.fieldObjects, "MonsterInfo");
  // The den on the asked cell; an alliance's only den answers wherever it was asked.
  const base::Json* found = nullptr;
  for (const base::Json& d : dens)
    if (d.is_object() && d.value("Pos", base::Json()) == request.value("Pos", base::Json())) {
      found = &d;
      break;
    }
  if (!found && !dens.empty() && dens[0].is_object()) found = &dens[0];
  const base::Json den = found ? *found : base::Json::object();
  // Any state other than incomplete, building or summoned is reported as idle, a missing one
  // included. The work fields are filled just while building, the monster's fields just while
  // summoned.
  const int64_t state = WorldNumber(den, "StateType");
  const bool summoned = state == kMonsterSummoned;
  // A gate still being built says so, with the work it still needs.
  const bool building = state == kMonsterIncomplete || state == kMonsterBuilding;
  base::Json detail{
      {"AlMonsterInfo",
       {{"Pos", den.value("Pos", request.value("Pos", base::Json::array()))},
        {"Level", WorldNumber(den, "Level", 1)},
        {"Type", kAllianceMonsterFo},
        {"StateType", summoned || building ? state : kMonsterIdle},
        {"RemainWorkAmount", building ? WorldNumber(den, "RemainWorkAmount") : 0},
        {"CurrentStateStartTick", WorldNumber(den, "CurrentStateStartTick")},
        {"CurrentStateEndTick", WorldNumber(den, "CurrentStateEndTick")},
        {"CurrentWorkerWps", building ? WorldNumber(den, "CurrentWorkerWps") : 0},
        {"OwnerAllianceUUID", me.allianceUUID},
        // A world's gate may name its own highest summonable level.
        {"SummonableMonsterMaxLevel",
         WorldNumber(den, "SummonableMonsterMaxLevel", kSummonableMaxLevel)},
        {"AllianceMonsterLevel", summoned ? WorldNumber(den, "AllianceMonsterLevel") : 0},
        {"AllianceMonsterStartTick",
         summoned ? WorldNumber(den, "AllianceMonsterStartTick") : 0}}}};
  // The troops that work on it or hold it, as the den lists them.
  for (const char* key : {"OccupierLord", "OccupierLordNickname", "OccupyingMarchInfoList"})
    if (den.contains(key)) detail["AlMonsterInfo"][key] = den[key];
  return detail;
}

// Ends a wait, with the price worked out from the time still left. If the wait is already over
// nothing is charged. Reading the time left has to come before the reset.
void AllianceWorldPlay::BuyOffWait(int64_t& until, int64_t now) {
  if (until > now)
    spent_ = {static_cast<uint16_t>(nDataTables::StackableType::ST_GoldCoin),
              townwork::TimeGoldNs(until - now)};
  until = 0;
}

// Handing the price over also clears it, so it is collected once. A price left uncollected stays
// until the next one replaces it.
std::optional<std::pair<uint16_t, int64_t>> AllianceWorldPlay::TakeSpent() {
  return std::exchange(spent_, std::nullopt);
}

// Comes before the alliance test in PlayedReply, so lords without an alliance can use portraits
// too. Other commands give nullopt.
std::optional<base::Json> AllianceWorldPlay::Portraits(const std::string& lordID, CommandID cmd,
                                                       const base::Json& request, int64_t now) {
  const std::string dst = WorldText(request, "DstLordID");
  switch (cmd) {
    case CommandID::GetPortraitInfo: {
      // No target means the asking lord. A lord without an entry gets a fresh one, which reads as
      // having no picture.
      const Portrait& p = portraits_[dst.empty() ? lordID : dst];
      return base::Json{{"IsUse", p.isUse}, {"LastUpdateTime", p.lastUpdate}};
    }
    case CommandID::GetPortraitInfoList: {
      base::Json list = base::Json::array();
      for (const base::Json& id : request.value("DstLordIDList", base::Json::array())) {
        // Ids that are not text are left out, so the answer can be shorter than the list that was
        // asked for.
        if (!id.is_string()) continue;
        const Portrait& p = portraits_[id.get<std::string>()];
        list.push_back({{"LordUUID", id}, {"IsUse", p.isUse}, {"LastUpdateTime", p.lastUpdate}});
      }
      return base::Json{{"InfoList", list}};
    }
    case CommandID::GetPortraitData: {
      // Looks up without creating an entry. A lord who is unknown and one whose picture is not in
      // use get the same refusal.
      const auto it = portraits_.find(dst);
      if (it == portraits_.end() || !it->second.isUse) return Refusal("EC_ObjectNotFound");
      return base::Json{{"PictureData", it->second.bytes}};
    }
    case CommandID::SetPortrait: {
      Portrait& p = portraits_[lordID];
      // The waiting time holds whatever a client asks.
      if (p.lastUpdate != 0 && p.lastUpdate + kPortraitChangeSec * kWorldNanoPerSec > now)
        return Refusal("EC_ActionProhibited");
      // Only what every portrait can show is kept: a JPEG square of the stored side.
      auto bytes = request.value("PictureData", std::vector<uint8_t>{});
      // FF D8 is how a JPEG begins. It is tested before decoding, so that a picture in another
      // format is refused even if the decoder could read it.
      const bool jpeg = bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
      const auto decoded = jpeg ? rules::DecodeImage(bytes) : rules::DecodedImage{};
      if (!decoded.image || decoded.image->width != kPortraitSide ||
          decoded.image->height != kPortraitSide)
        return Refusal("EC_InvalidParam");
      engine::log::Info("continent server: " + lordID + "'s picture stored, a " +
                        std::to_string(kPortraitSide) + " square JPEG of " +
                        std::to_string(bytes.size()) + " bytes");
      // The log message above reads the size, so it has to stay ahead of this move, which empties
      // the buffer.
      p.bytes = std::move(bytes);
      p.isUse = true;
      p.lastUpdate = now;
      // From now on MarkPortraits corrects this lord's IsUsePortrait in the replies that go out.
      Changed(changedPortraits_, lordID);
      return base::Json{{"LastUpdateTime", now}};
    }
    case CommandID::DeletePortrait: {
      Portrait& p = portraits_[lordID];
      // Removing nothing starts no waiting time.
      if (!p.isUse) return base::Json::object();
      p.isUse = false;
      p.bytes.clear();
      // Removing a picture is not held back by a running wait, but it starts one for the next
      // SetPortrait.
      p.lastUpdate = now;
      Changed(changedPortraits_, lordID);
      return base::Json::object();
    }
    case CommandID::ReportPortrait: {
      // Kept per reporting lord, not per target: one report blocks that lord's reports on anyone
      // for twelve hours. The refusal is built by hand because it also carries the time of the
      // last report.
      int64_t& last = reports_[lordID];
      if (last != 0 && last + kReportCoolSec * kWorldNanoPerSec > now)
        return base::Json{{"Error", "EC_ActionProhibited"}, {"LastReportTime", last}};
      last = now;
      return base::Json{{"LastReportTime", now}};
    }
    default:
      return std::nullopt;
  }
}

// Names the object inside a detail reply that holds the building. Null marks a command that is not
// a detail query.
const char* AllianceWorldPlay::DetailKey(CommandID cmd) {
  switch (cmd) {
    case CommandID::GetAllianceFortressDetailInfo:
      return "FortressInfo";
    case CommandID::GetAllianceFarmDetailInfo:
      return "FarmInfo";
    case CommandID::GetAllianceDepotDetailInfo:
      return "DepotInfo";
    case CommandID::GetAllianceMonsterDetailInfo:
      return "AlMonsterInfo";
    default:
      return nullptr;
  }
}

// Returns true just when the reply was changed. A reply without a numeric RemainWorkAmount is left
// as it came.
bool AllianceWorldPlay::WithAddedWork(const std::string& lordID, CommandID cmd, base::Json& reply) {
  const auto me = Find(lordID);
  if (!addedAny_ || !me || me->allianceUUID.empty() || !reply.is_object()) return false;
  const Alliance& a = State(me->allianceUUID);
  const char* key = DetailKey(cmd);
  if (!key || !reply.contains(key) || !reply[key].is_object()) return false;
  base::Json& info = reply[key];
  // The depot and the monster den carry no type: one of each per alliance.
  const int64_t type = cmd == CommandID::GetAllianceDepotDetailInfo     ? 26
                       : cmd == CommandID::GetAllianceMonsterDetailInfo ? 38
                                                                        : WorldNumber(info, "Type");
  const auto added = a.addedWork.find(type);
  if (added == a.addedWork.end() || !info.contains("RemainWorkAmount") ||
      !info["RemainWorkAmount"].is_number())
    return false;
  // Stops at 0: 1000 left with 1500 added gives 0, not minus 500. The stored work is not used up,
  // so hand in each reply once; a second pass would subtract it again.
  info["RemainWorkAmount"] = std::max(0.0, info["RemainWorkAmount"].get<double>() - added->second);
  return true;
}

std::optional<base::Json> AllianceWorldPlay::Reply(const std::string& lordID, CommandID cmd,
                                                   const base::Json& request,
                                                   const std::optional<base::Json>& played,
                                                   int64_t now, ContinentLords::Pushes& out) {
  if (!loaded_) return played;
  // The fixture's starting wait begins with the lord's first request and not at load. The
  // saturating arithmetic keeps a huge number of seconds from overflowing into a tick in the past.
  if (auto lord = lords_.find(lordID);
      lord != lords_.end() && lord->second.startContributeWaitSec > 0) {
    lord->second.contributeCooldown = base::SaturatingAdd(
        now, base::SaturatingMul(lord->second.startContributeWaitSec, kWorldNanoPerSec));
    // Cleared so that the conversion happens once. Otherwise each request would start the wait
    // anew.
    lord->second.startContributeWaitSec = 0;
  }
  auto reply = PlayedReply(lordID, cmd, request, played, now, out);
  // Done last and on whatever reply came out, so that replies passed through from the caller are
  // corrected too.
  if (reply && !changedPortraits_.empty()) MarkPortraits(*reply);
  return reply;
}

// Goes through the whole reply, arrays and nested objects alike, since a lord's entry can sit at
// any depth.
void AllianceWorldPlay::MarkPortraits(base::Json& reply) const {
  if (reply.is_array()) {
    for (base::Json& e : reply) MarkPortraits(e);
    return;
  }
  if (!reply.is_object()) return;
  if (reply.contains("IsUsePortrait")) {
    // An entry names its lord under either key; LordID wins when both are filled.
    const std::string lord = WorldText(reply, "LordID").empty() ? WorldText(reply, "LordUUID")
                                                                : WorldText(reply, "LordID");
    // Lords whose picture did not change in play keep the caller's value. The at below finds its
    // entry, because a lord is listed as changed just after portraits_ got one and Load clears
    // both together.
    if (std::find(changedPortraits_.begin(), changedPortraits_.end(), lord) !=
        changedPortraits_.end())
      reply["IsUsePortrait"] = portraits_.at(lord).isUse;
  }
  for (auto& e : reply.items()) MarkPortraits(e.value());
}

// The order of the steps matters: portraits and nation work without an alliance, everything after
// the membership test may rely on one.
std::optional<base::Json> AllianceWorldPlay::PlayedReply(const std::string& lordID, CommandID cmd,
                                                         const base::Json& request,
                                                         const std::optional<base::Json>& played,
                                                         int64_t now, ContinentLords::Pushes& out) {
  if (auto portrait = Portraits(lordID, cmd, request, now)) return portrait;
  const auto me = Find(lordID);
  LordState& lord = lords_[lordID];
  switch (cmd) {
    case CommandID::ChangeNationByItem:
    case CommandID::ChangeNationByGoldCoin:
      lord.nation = static_cast<uint16_t>(WorldNumber(request, "Nation"));
      return base::Json::object();
    case CommandID::MyTownInfo: {
      // The caller's town record is passed on as it is until the lord has changed nation, and then
      // just that one field is replaced.
      if (!played || !lord.nation) return played;
      base::Json reply = *played;
      if (reply.contains("TownInfo") && reply["TownInfo"].is_object())
        reply["TownInfo"]["Nation"] = *lord.nation;
      return reply;
    }
    default:
      break;
  }
  if (!me || me->allianceUUID.empty()) return played;
  // Due research is finished before the request is looked at. The reply then shows the new level,
  // and new research in that category is not refused as still busy.
  PushDueResearch(me->allianceUUID, now, out);
  if (auto building = FieldObjects(*me, cmd, request, out)) return building;
  if (auto tech = Technology(*me, cmd, request, now, out)) return tech;
  Alliance& a = State(me->allianceUUID);
  switch (cmd) {
    case CommandID::GetMyAllianceInfo: {
      if (!played) return played;
      base::Json reply = *played;
      PatchAllianceRecord(*me, reply);
      return reply;
    }
    case CommandID::GetAllianceMissionInfo: {
      // A copy, with the reward amount taken out of what the client sees. The stored mission keeps
      // it for TakeAllianceMissionReward.
      base::Json reply = a.mission;
      reply.erase("RewardGoldCoin");
      return reply;
    }
    case CommandID::TakeAllianceMissionReward: {
      a.mission["RewardTakeCount"] = WorldNumber(a.mission, "RewardTakeCount") + 1;
      return base::Json{{"GoldCoin", WorldNumber(a.mission, "RewardGoldCoin", 50)}};
    }
    case CommandID::GetQuestList:
      // Recycle type 4 is answered from the alliance's weekly quests; lists of other types stay
      // the caller's.
      if (WorldNumber(request, "QuestRecycleType") != 4) return played;
      return a.weekly;
    case CommandID::TakeQuestPointReward: {
      base::Json& steps = ListIn(a.weekly, "PointRewardStep2RewardInfo");
      const int64_t step = WorldNumber(request, "RewardStep");
      // The steps taken are remembered for the whole alliance, so once one member has taken a step
      // it is refused to the others too.
      if (std::find(steps.begin(), steps.end(), base::Json(step)) != steps.end())
        return Refusal("EC_NoNeedAction");
      steps.push_back(step);
      return base::Json::object();
    }
    case CommandID::GetAllianceAchievementInfo:
      return base::Json{
          {"AchievemetnInfoList", fixture_.value("achievements", base::Json::array())}};
    case CommandID::GetAlFameGradeContributeInfo:
      return a.fame;
    case CommandID::ContributeForAlFameGrade:
      // Experience adds up and is not spent on a grade. At 40 each, three contributions make 120,
      // which lifts grade 1 to 2.
      a.fameExp +=
          WorldNumber(fixture_.value("fame", base::Json::object()), "expPerContribution", 40);
      RaiseFameGrade(a);
      return base::Json{{"AlFameGradeContributeSlotInfoList", base::Json::array()}};
    case CommandID::ResetAlFameGradeContributeCoolTime:
      return base::Json::object();
    case CommandID::GetSummonHistory:
      return base::Json{{"HistoryList", a.summonHistory}};
    case CommandID::GetAllianceMonsterDetailInfo:
      // Filed first, so that a monster whose hour is over is shown as an idle gate.
      EndFledMonsters(me->allianceUUID, now, out);
      return MonsterDetail(*me, request);
    case CommandID::ContributeSummonsPoint: {
      if (lord.summonCooldown > now) return Refusal("EC_ActionProhibited");
      // A donation fills the alliance's points; the history tells only of monsters.
      SummonPoints(me->allianceUUID) += kSummonPointsPerItem;
      // The wait is the donating lord's own, so other members can go on filling the pool.
      lord.summonCooldown = now + kSummonCooldownSec * kWorldNanoPerSec;
      return base::Json::object();
    }
    case CommandID::SummonMonster: {
      if (me->privilege < 4) return Refusal("EC_PermissionDenied");
      const int64_t level = WorldNumber(request, "AllianceMonsterLevel");
      // Summoning works on the first den in the list.
      base::Json& dens = ListIn(a.fieldObjects, "MonsterInfo");
      if (dens.empty()) return Refusal("EC_ObjectNotFound");
      if (WorldNumber(dens[0], "StateType") == kMonsterSummoned)
        return Refusal("EC_ActionProhibited");
      // A reference into the alliance's pool, so the subtraction below is kept. The balance is
      // tested first and a refusal costs nothing: 1250 points leave 250.
      int64_t& points = SummonPoints(me->allianceUUID);
      if (points < kSummonCost) return Refusal("EC_ActionProhibited");
      points -= kSummonCost;
      dens[0]["AllianceMonsterLevel"] = level;
      dens[0]["StateType"] = kMonsterSummoned;
      dens[0]["AllianceMonsterStartTick"] = now;
      dens[0]["CurrentStateStartTick"] = now;
      // Tells the client when the monster leaves. The server's own check uses the start tick and
      // kMonsterLifeSec, so both have to be set from the same now.
      dens[0]["CurrentStateEndTick"] = now + kMonsterLifeSec * kWorldNanoPerSec;
      a.summonHistory.push_back({{"HistoryType", kHistorySummon},
                                 {"LordNickname", me->nickname},
                                 {"AllianceMonsterLevel", level},
                                 {"ActionTime", now}});
      FlagMembers(me->allianceUUID,
                  static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeAllianceBuilding), out);
      return base::Json::object();
    }
    case CommandID::ResetSummonsPointCooldownWithGoldCoin:
      BuyOffWait(lord.summonCooldown, now);
      return base::Json::object();
    case CommandID::UpdateAllianceNotice:
      // A request without a Notice stores an empty text, which still counts as set and replaces
      // the record's own notice.
      a.notice = WorldText(request, "Notice");
      FlagMembers(me->allianceUUID,
                  static_cast<int>(nDataTables::ChangeDataFlag::CDF_ChangeAlliance), out);
      return base::Json::object();
    case CommandID::ChangeAllianceSymbol:
      // Shown through PatchAllianceRecord when a member next asks for the alliance record; no push
      // goes out.
      a.symbol = request.value("Symbol", base::Json::array());
      return base::Json::object();
    default:
      return played;
  }
}

}  // namespace devserver
