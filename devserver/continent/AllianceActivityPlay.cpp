/*
 * Answers a lord's alliance commands: lookup, invitations, help, shop, polls, bookmarks and war
 * history. Reply resolves the lord through the Roster callbacks, then answers in its switch or
 * hands over to Buy, Help or Bookmark; commands it does not handle give back the `played` answer
 * passed in. Load keeps the fixture, and State copies parts of it into an alliance's own record on
 * first use, so Load has to run before the first command that touches that alliance. Notices for
 * other lords are appended to `out`, while the return value goes to the one who asked.
 */
#include "devserver/continent/AllianceActivityPlay.h"

#include <algorithm>
#include <set>
#include <utility>

#include "devserver/continent/WorldCodes.h"
#include "engine/Log.h"
#include "tables/enums/SystemEnums.h"

namespace devserver {

namespace {

using packet_client2continent::CommandID;
using packet_client2continent::NotiID;

constexpr int32_t kAlliancesPerPage = 20;
constexpr int32_t kLordsPerPage = 20;
constexpr uint16_t kAllianceRoom = 2;    // CTT_Alliance
constexpr uint16_t kPollStartLine = 23;  // CMT_AlliancePollSystemStartMessage
constexpr uint16_t kPollEndLine = 24;    // CMT_AlliancePollSystemEndMessage

// A missing key, a value of another type and a non-object `j` all read as the empty string, so
// callers can pass client requests straight in without checking their shape first.
std::string Text(const base::Json& j, const char* key) {
  return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>()
                                                                : std::string();
}

// The same leniency as Text: anything but a JSON number gives `fallback`. A boolean is not a
// number here, and a fraction is cut to its whole part.
int64_t Number(const base::Json& j, const char* key, int64_t fallback = 0) {
  return j.is_object() && j.contains(key) && j[key].is_number() ? j[key].get<int64_t>() : fallback;
}

// A refusal is an ordinary reply whose one key is "Error"; a success with nothing to tell is an
// empty object.
base::Json Error(const char* code) { return base::Json{{"Error", code}}; }

// An empty word matches every text, which is how the unfiltered lists reuse the search functions.
// The match is case-sensitive and may lie anywhere in the text.
bool Contains(const std::string& text, const std::string& word) {
  return word.empty() || text.find(word) != std::string::npos;
}

// Returns a copy, never a reference into `reply`. Help relies on this when it loops over the list
// of a temporary reply.
base::Json ListOf(const base::Json& reply, const char* key) {
  return reply.is_object() && reply.contains(key) && reply[key].is_array() ? reply[key]
                                                                           : base::Json::array();
}

// The array test keeps two absent positions from counting as equal: null equals null, so a request
// without "Pos" would otherwise match a bookmark without one.
bool SamePos(const base::Json& a, const base::Json& b) { return a.is_array() && a == b; }

}  // namespace

// The callbacks hold `lords` by reference, so it must outlive the roster and whatever
// AllianceActivityPlay is built from it.
AllianceActivityPlay::Roster AllianceRosterOf(ContinentLords& lords) {
  AllianceActivityPlay::Roster roster;
  roster.lords = [&lords] {
    std::vector<AllianceActivityPlay::Member> out;
    // Built anew on each call, so a lord who joins or leaves an alliance is seen so by the next
    // command. The price is a full copy for each lookup.
    for (const ContinentLords::Lord& l : lords.AllLords())
      out.push_back(
          {l.lordID, l.nickname, l.allianceUUID, l.allianceName, l.allianceInitial, l.privilege});
    return out;
  };
  // Hands out a pointer, not a copy: Help writes the raised "RecvCount" and the shortened
  // "EndTick" through it.
  roster.helps = [&lords](const std::string& lordID) { return lords.AllianceHelpsOf(lordID); };
  roster.settings = [&lords](const std::string& uuid) {
    base::Json record = lords.AllianceRecord(uuid);
    // Info4Join merges this into its own object, and merging needs an object, so a record of any
    // other kind becomes an empty one.
    return record.is_object() ? record : base::Json::object();
  };
  roster.foundedInPlay = [&lords](const std::string& uuid) {
    const ContinentLords::Alliance* a = lords.FindAlliance(uuid);
    return a && a->founded;
  };
  roster.fileMail = [&lords](const std::string& to, uint16_t category, base::Json mail,
                             ContinentLords::Pushes& out) {
    // Looked up when mail is sent, not when the roster is made, so a `fileMail` set on `lords`
    // later still takes effect. Without one the mail is dropped.
    if (lords.fileMail) lords.fileMail(to, category, std::move(mail), out);
  };
  roster.say = [&lords](const std::string& lordID, uint16_t chatType, const std::string& text,
                        int64_t now, uint16_t lineType, ContinentLords::Pushes& out) {
    // SayLine takes the pushes before the line type, the reverse of this callback's order.
    lords.SayLine(lordID, chatType, text, now, out, lineType);
  };
  return roster;
}

AllianceActivityPlay::AllianceActivityPlay(Roster roster) : roster_(std::move(roster)) {}

// Returns an empty string on success, else what is wrong with the fixture. A null activity is
// accepted and leaves the present fields as they are. Alliances that State has already seeded keep
// their own copies and do not take up newly loaded values.
std::string AllianceActivityPlay::Load(const base::Json& activity) {
  if (activity.is_null()) return {};
  if (!activity.is_object()) return "allianceActivity is not an object";
  // Each missing section falls back to an empty object or list, so a fixture need only name what
  // it uses.
  const base::Json shop = activity.value("shop", base::Json::object());
  // The object test has to come first, since `value` throws when called on anything else.
  if (!shop.is_object() || !shop.value("goods", base::Json::array()).is_array())
    return "allianceActivity.shop.goods is not a list";
  shop_ = shop;
  support_ = activity.value("support", base::Json::object());
  warHistory_ = activity.value("warHistory", base::Json::array());
  otherAlliances_ = activity.value("otherAlliances", base::Json::array());
  if (!otherAlliances_.is_array()) return "allianceActivity.otherAlliances is not a list";
  otherLords_ = activity.value("otherLords", base::Json::array());
  if (!otherLords_.is_array()) return "allianceActivity.otherLords is not a list";
  if (!support_.is_object()) return "allianceActivity.support is not an object";
  if (!warHistory_.is_array()) return "allianceActivity.warHistory is not a list";
  return {};
}

// A linear search through a fresh roster. The member is returned by value because the list it was
// found in is gone once the function returns.
std::optional<AllianceActivityPlay::Member> AllianceActivityPlay::Find(
    const std::string& lordID) const {
  if (!roster_.lords) return std::nullopt;
  for (const Member& m : roster_.lords())
    if (m.lordID == lordID) return m;
  return std::nullopt;
}

std::vector<AllianceActivityPlay::Member> AllianceActivityPlay::MembersOf(
    const std::string& uuid) const {
  std::vector<Member> out;
  // Lords outside any alliance carry an empty uuid; without this test they would all come back as
  // members of one alliance.
  if (uuid.empty() || !roster_.lords) return out;
  for (const Member& m : roster_.lords())
    if (m.allianceUUID == uuid) out.push_back(m);
  return out;
}

// The alliance's changeable record, created on first access. Token, goods and war history are
// copied from the fixture, so with an "AllianceToken" of 500 two alliances start with 500 each and
// one's purchases leave the other's untouched. Callers must rule out an empty uuid first, or lords
// without an alliance would share a record. Bookmarks are seeded apart, in Bookmark, because they
// come from the script.
AllianceActivityPlay::Alliance& AllianceActivityPlay::State(const std::string& uuid) {
  Alliance& a = alliances_[uuid];
  if (!a.seeded) {
    // Set once and never cleared here, so later calls do not overwrite spent tokens or changed
    // stock with the fixture's values.
    a.seeded = true;
    a.token = Number(shop_, "AllianceToken");
    a.goods = shop_.value("goods", base::Json::array());
    a.warHistory = warHistory_;
  }
  return a;
}

// Builds the public record from the current members. An unknown uuid gives a record with a
// "MemberCount" of 0 and no name taken from members, so AllianceInfoByUUID checks for members
// before it calls this.
base::Json AllianceActivityPlay::Info4Join(const std::string& uuid) const {
  const auto members = MembersOf(uuid);
  base::Json info{{"UUID", uuid},
                  {"MemberCount", members.size()},
                  {"MaxMemberCount", worldcodes::kAllianceMaxMembers}};
  for (const Member& m : members) {
    info["Name"] = m.allianceName;
    info["Initial"] = m.allianceInitial;
    // Rank 5 marks the leader; the reply for a fixture alliance's member list uses the same level.
    if (m.privilege == 5) info["LeaderNickname"] = m.nickname;
  }
  // The list and the information show the same admission rule the application meets.
  if (roster_.settings) info.update(roster_.settings(uuid));
  return info;
}

// The pointer leads into `otherAlliances_` and holds only until Load replaces that list. Null
// means no such alliance, and an empty uuid finds none even if a fixture record lacks its "UUID".
const base::Json* AllianceActivityPlay::OtherAlliance(const std::string& uuid) const {
  for (const base::Json& a : otherAlliances_)
    if (a.is_object() && !uuid.empty() && Text(a, "UUID") == uuid) return &a;
  return nullptr;
}

// Merges the alliances found through the roster with the fixture's, sorts them together and only
// then cuts out the page; paging either source before the sort would put alliances on the wrong
// pages. Pages count from 0.
base::Json AllianceActivityPlay::AllianceList(const std::string& word, int32_t page) const {
  std::vector<std::string> uuids;
  if (roster_.lords)
    for (const Member& m : roster_.lords())
      if (!m.allianceUUID.empty() &&
          std::find(uuids.begin(), uuids.end(), m.allianceUUID) == uuids.end() &&
          (Contains(m.allianceName, word) || Contains(m.allianceInitial, word)))
        uuids.push_back(m.allianceUUID);
  // The lists go by power, the strongest first; alliances of equal power keep the roster's order.
  std::vector<base::Json> records;
  // One record for each distinct uuid: the roster lists lords, so an alliance of 30 members turns
  // up 30 times there and is kept once.
  for (const std::string& uuid : uuids) records.push_back(Info4Join(uuid));
  for (const base::Json& a : otherAlliances_)
    if (a.is_object() && (Contains(Text(a, "Name"), word) || Contains(Text(a, "Initial"), word)))
      records.push_back(a);
  // A record without "Power" counts as 0 and sinks below those with a positive power.
  std::stable_sort(records.begin(), records.end(), [](const base::Json& a, const base::Json& b) {
    return Number(a, "Power") > Number(b, "Power");
  });
  base::Json list = base::Json::array();
  // With 45 records, page 2 starts at index 40 and returns 5, and page 3 starts at 60 and returns
  // an empty list. A negative page is read as page 0, which keeps the unsigned index from wrapping
  // round.
  for (std::size_t i = static_cast<std::size_t>(std::max(page, 0)) * kAlliancesPerPage;
       i < records.size() && list.size() < kAlliancesPerPage; ++i)
    list.push_back(records[i]);
  return list;
}

// Lords of the roster come first, in its order and shown as online; the fixture's follow exactly
// as written there. The word is looked for in the nickname alone.
base::Json AllianceActivityPlay::LordsWithoutAlliance(const std::string& word, int32_t page) const {
  base::Json all = base::Json::array();
  if (roster_.lords)
    for (const Member& m : roster_.lords())
      if (m.allianceUUID.empty() && Contains(m.nickname, word))
        all.push_back({{"LordID", m.lordID}, {"Nickname", m.nickname}, {"Online", true}});
  for (const base::Json& l : otherLords_)
    if (l.is_object() && Contains(Text(l, "Nickname"), word)) all.push_back(l);
  base::Json list = base::Json::array();
  for (std::size_t i = static_cast<std::size_t>(std::max(page, 0)) * kLordsPerPage;
       i < all.size() && list.size() < kLordsPerPage; ++i)
    list.push_back(all[i]);
  return list;
}

// Reaches the member who caused the event too; Buy loops for itself because it leaves the buyer
// out.
void AllianceActivityPlay::PushToMembers(const std::string& uuid, NotiID id, const base::Json& body,
                                         ContinentLords::Pushes& out) const {
  for (const Member& m : MembersOf(uuid)) out.push_back({m.lordID, id, body});
}

// One purchase by either of two ways. With honour a member takes goods out of the stock; with
// tokens the alliance pays and the stock grows. At a "Token" price of 10, an amount of 3 takes 30
// tokens and adds 3 to the stock. The checks of each way come before its first change, so a
// refused purchase alters nothing.
std::optional<base::Json> AllianceActivityPlay::Buy(const Member& me, const base::Json& request,
                                                    bool byHonor, int64_t now,
                                                    ContinentLords::Pushes& out) {
  Alliance& a = State(me.allianceUUID);
  const int64_t type = Number(request, "GoodsType");
  const int64_t amount = Number(request, "Amount");
  // The fixture's goods are the alliance's price list; their amounts the stock.
  auto goods = std::find_if(a.goods.begin(), a.goods.end(),
                            [&](const base::Json& g) { return Number(g, "GoodsType") == type; });
  // An amount below 1 is refused here; a negative one would turn the cost negative and pay the
  // buyer.
  if (amount < 1 || goods == a.goods.end()) return Error("EC_ObjectNotFound");
  const int64_t cost = Number(*goods, byHonor ? "Honor" : "Token") * amount;
  if (byHonor) {
    // A member buys out of the stock with honour.
    if (Number(*goods, "Amount") < amount) return Error("EC_InsufficientItem");
    auto held = honour_.find(me.lordID);
    // `honour_` is filled by GetMyAllianceInfo, so a lord who has not yet asked for that
    // information has no known honour and cannot buy.
    if (held == honour_.end()) return Error("EC_InsufficientWallet");
    if (held->second < cost) return Error("EC_InsufficientWallet");
    held->second -= cost;
    (*goods)["Amount"] = Number(*goods, "Amount") - amount;
  } else {
    // The alliance's tokens stock the shop; the other members hear of the new stock.
    if (a.token < cost) return Error("EC_InsufficientWallet");
    a.token -= cost;
    (*goods)["Amount"] = Number(*goods, "Amount") + amount;
    // The flag's enum value is a bit position: a value of 3 would be sent as 8.
    const base::Json flag{{"Flags", uint64_t{1} << static_cast<int>(
                                        nDataTables::ChangeDataFlag::CDF_NewAllianceShop)}};
    for (const Member& m : MembersOf(me.allianceUUID))
      if (m.lordID != me.lordID) out.push_back({m.lordID, NotiID::UpdateChangedFlags, flag});
  }
  (byHonor ? a.honorHistory : a.tokenHistory)
      .push_back({{"LordNickname", me.nickname},
                  {"GoodsType", type},
                  {"Amount", amount},
                  {"BuyTick", now}});
  // Both ways record the purchase in their own history, appended at the end, so the oldest entry
  // comes first.
  return base::Json::object();
}

// Keeps, for each helper, the ids he has helped and the script's last help list. Ids in `given`
// stay hidden from that lord alone; other members still see the request.
std::optional<base::Json> AllianceActivityPlay::Help(const Member& me, CommandID cmd,
                                                     const base::Json& request,
                                                     const std::optional<base::Json>& played,
                                                     const base::Json& scripted, int64_t now,
                                                     ContinentLords::Pushes& out) {
  // The lords' state and the script together are the alliance's open requests.
  auto& given = helped_[me.lordID];
  // The requests a lord sees: the lords' state's and the script's, less those he has helped.
  // The lord's own are among them: the client finds there what a help given to it counts.
  // The script's requests are those of its help list, which a help given to all counts too.
  base::Json& scriptedHelps = scriptedHelps_[me.lordID];
  // Only this command refreshes the remembered list. The give commands work from the copy kept
  // here, so a help given to all before any list was asked for covers just the requests in the
  // lords' state.
  if (cmd == CommandID::GetAllianceHelpList) scriptedHelps = ListOf(scripted, "HelpList");
  auto visible = [&] {
    base::Json reply = scripted.is_object() ? scripted : base::Json::object();
    base::Json all = base::Json::array();
    // Played requests are added before the scripted ones, so of two with the same id the played
    // one, with its live counts, is kept.
    if (base::Json* helps = roster_.helps ? roster_.helps(me.lordID) : nullptr)
      for (const auto& h : *helps) all.push_back(h);
    // One request to an id: a scripted one under the id of a played one is that one.
    for (const auto& h : scriptedHelps)
      if (std::none_of(all.begin(), all.end(),
                       [&](const base::Json& x) { return Text(x, "UUID") == Text(h, "UUID"); }))
        all.push_back(h);
    base::Json list = base::Json::array();
    for (const auto& h : all)
      if (!given.contains(Text(h, "UUID"))) list.push_back(h);
    reply["HelpList"] = list;
    return reply;
  };
  // Marks the request as helped by this lord, then credits it to the asker.
  auto count = [&](const std::string& uuid) {
    // Done before the lookup, so a request known only from the script is hidden as well, although
    // there is no stored state to change for it.
    given.insert(uuid);
    base::Json* helps = roster_.helps ? roster_.helps(me.lordID) : nullptr;
    if (!helps || !helps->is_array()) return;
    constexpr int64_t kHelpShortens = 60'000'000'000;  // a minute off the asker's work
    for (auto& h : *helps) {
      if (Text(h, "UUID") != uuid) continue;
      h["RecvCount"] = Number(h, "RecvCount") + 1;
      // The end never falls before `now`: work with 150 seconds left drops to 90, and work with 30
      // seconds left ends at once.
      const int64_t end = std::max(now, Number(h, "EndTick") - kHelpShortens);
      h["EndTick"] = end;
      // The new end goes to the asker, whose client cannot otherwise tell that the work got
      // shorter.
      out.push_back({Text(h, "LordID"),
                     packet_client2continent::NotiID::RecvAllianceHelp,
                     {{"HelperNickname", me.nickname},
                      {"HelpType", Number(h, "HelpType")},
                      {"EndTick", end}}});
    }
  };
  switch (cmd) {
    case CommandID::GetAllianceHelpList:
      return visible();
    case CommandID::GetMyRequestAllianceHelpList: {
      // The kinds of work the lord has asked help for while that work still runs and can
      // still be helped: the town offers no second request for them.
      std::set<uint16_t> asked;
      // The set merges the script's kinds with the played ones, so a kind named by both is sent
      // once.
      for (const auto& t : ListOf(scripted, "AlreadyRequestHelpTypes"))
        if (t.is_number()) asked.insert(t.get<uint16_t>());
      // A request with "RecvCount" 4 of "MaxCount" 5 still blocks its kind; the fifth help frees
      // it, even if the work goes on.
      if (base::Json* helps = roster_.helps ? roster_.helps(me.lordID) : nullptr)
        for (const auto& h : *helps)
          if (Text(h, "LordID") == me.lordID && Number(h, "EndTick") > now &&
              Number(h, "RecvCount") < Number(h, "MaxCount"))
            asked.insert(static_cast<uint16_t>(Number(h, "HelpType")));
      base::Json reply = scripted.is_object() ? scripted : base::Json::object();
      reply["AlreadyRequestHelpTypes"] =
          base::Json(std::vector<uint16_t>(asked.begin(), asked.end()));
      return reply;
    }
    case CommandID::GiveAllianceHelp:
      count(Text(request, "HelpUUID"));
      return base::Json::object();
    case CommandID::GiveAllAllianceHelp:
      if (me.allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      // The loop runs over a copy, so `count` may change `given` and the stored requests
      // meanwhile. The lord's own requests are in the visible list and have to be skipped here.
      for (const auto& h : ListOf(visible(), "HelpList"))
        if (Text(h, "LordID") != me.lordID) count(Text(h, "UUID"));
      return base::Json::object();
    default:
      return played;
  }
}

// The marks belong to the alliance, and a position identifies a mark: no two can be added at the
// same place.
std::optional<base::Json> AllianceActivityPlay::Bookmark(const Member& me, CommandID cmd,
                                                         const base::Json& request,
                                                         const base::Json& scripted,
                                                         ContinentLords::Pushes& out) {
  if (me.allianceUUID.empty()) return Error("EC_NoAllianceJoined");
  Alliance& a = State(me.allianceUUID);
  // The script's list is taken once, at the alliance's first bookmark command. Reading it again
  // later would bring back deleted marks and lose added ones.
  if (!a.bookmarksSeeded) {
    a.bookmarksSeeded = true;
    a.bookmarks = ListOf(scripted, "BookmarkList");
  }
  const base::Json pos = request.is_object() ? request.value("Pos", base::Json()) : base::Json();
  // Searched before the switch because adding and deleting both depend on it. The iterator is
  // valid only until `a.bookmarks` changes, so neither case uses it after its change.
  auto at = std::find_if(a.bookmarks.begin(), a.bookmarks.end(), [&](const base::Json& b) {
    return SamePos(b.value("Pos", base::Json()), pos);
  });
  switch (cmd) {
    case CommandID::GetAllianceBookmarkList:
      return base::Json{{"BookmarkList", a.bookmarks}};
    case CommandID::AddAllianceBookmark: {
      if (!pos.is_array() || pos.size() != 2) return Error("EC_InvalidParam");
      if (at != a.bookmarks.end()) return Error("EC_FieldObjExist");
      // The same object is stored and pushed, so members see in the notice what the list will
      // later show. "AlPlv" is the rank of the lord who set the mark.
      base::Json mark{{"Pos", pos},
                      {"MarkImageType", Number(request, "MarkImageType")},
                      {"AlPlv", me.privilege},
                      {"Msg", Text(request, "Msg")}};
      a.bookmarks.push_back(mark);
      PushToMembers(me.allianceUUID, NotiID::AllianceBookmarkAdd, mark, out);
      return base::Json::object();
    }
    case CommandID::DelAllianceBookmark:
      if (at == a.bookmarks.end()) return Error("EC_ObjectNotFound");
      a.bookmarks.erase(at);
      // `pos` is a copy taken from the request, so it is still good after the mark has been
      // erased.
      PushToMembers(me.allianceUUID, NotiID::AllianceBookmarkDel, base::Json{{"Pos", pos}}, out);
      return base::Json::object();
    default:
      return std::nullopt;
  }
}

// `played` is the answer already worked out elsewhere, if there is one, and `scripted` the
// prepared reply. Some cases ignore both, some build on them, and GetMyAllianceInfo prefers
// `played` over `scripted`.
std::optional<base::Json> AllianceActivityPlay::Reply(const std::string& lordID, CommandID cmd,
                                                      const base::Json& request,
                                                      const std::optional<base::Json>& played,
                                                      const base::Json& scripted, int64_t now,
                                                      ContinentLords::Pushes& out) {
  const std::optional<Member> me = Find(lordID);
  // A lord the roster does not know gets the answer passed in; the cases below may therefore use
  // `me` unchecked.
  if (!me) return played;
  // Needs the exact name or initial, unlike the searches, which accept part of one. It looks
  // through the roster's alliances only, not the fixture's.
  auto byName = [&](const std::string& key, bool initial) -> base::Json {
    if (roster_.lords)
      for (const Member& m : roster_.lords())
        if (!m.allianceUUID.empty() && (initial ? m.allianceInitial : m.allianceName) == key)
          return base::Json{{"Info", Info4Join(m.allianceUUID)}};
    return Error("EC_ObjectNotFound");
  };
  switch (cmd) {
    // ---- Lookup and invitations ----
    case CommandID::AllianceListByPower4Join:
      return base::Json{{"List", AllianceList({}, static_cast<int32_t>(Number(request, "Page")))}};
    case CommandID::SearchAllianceNameIniByPower4Join:
      return base::Json{{"List", AllianceList(Text(request, "SearchWord"),
                                              static_cast<int32_t>(Number(request, "Page")))}};
    case CommandID::AllianceInfoByName:
      return byName(Text(request, "AllianceName"), false);
    case CommandID::AllianceInfoByInitial:
      return byName(Text(request, "AllianceInitial"), true);
    case CommandID::AllianceInfoByUUID: {
      const std::string uuid = Text(request, "AllianceUUID");
      // An alliance with members in the roster wins over a fixture record of the same uuid.
      if (!MembersOf(uuid).empty()) return base::Json{{"Info", Info4Join(uuid)}};
      // The alliances led by lords who never come here answer with the record the list shows.
      if (const base::Json* other = OtherAlliance(uuid)) return base::Json{{"Info", *other}};
      return Error("EC_ObjectNotFound");
    }
    case CommandID::AlliancePrivilegeLevelNamesByAllianceUUID:
      // Such an alliance keeps the ranks' default names and shows its leader as its one member.
      if (OtherAlliance(Text(request, "AllianceUUID")))
        return base::Json{{"Names", base::Json::array()}};
      return played;
    case CommandID::AllianceMemberPublicList:
      // The leader's id is made up from the alliance's: "A7" gives "A7-leader". No lord of that id
      // needs to exist in the roster.
      if (const base::Json* other = OtherAlliance(Text(request, "AllianceUUID")))
        return base::Json{{"List", base::Json::array({base::Json{
                                       {"LordID", Text(*other, "UUID") + "-leader"},
                                       {"Nickname", Text(*other, "LeaderNickname")},
                                       {"PGLevel", 5}}})}};
      return played;
    case CommandID::GetRecommendAllianceInfoList: {
      base::Json list = base::Json::array();
      // Draws on the first page only, so at most 20 are recommended, and the lord's own alliance
      // is taken out after the cut. A lord without an alliance has an empty uuid and sees the
      // whole page.
      for (const auto& a : AllianceList({}, 0))
        if (Text(a, "UUID") != me->allianceUUID)
          list.push_back({{"UUID", a["UUID"]},
                          {"Name", a.value("Name", "")},
                          {"Initial", a.value("Initial", "")},
                          {"LeaderNickname", a.value("LeaderNickname", "")},
                          {"Symbol", a.value("Symbol", base::Json::array())},
                          {"Power", a.value("Power", int64_t{0})},
                          {"AdmissionType", a.value("AdmissionType", 0)},
                          {"Alanguage", a.value("Language", 0)},
                          {"Declare", a.value("Declare", "")},
                          {"MemberCount", a["MemberCount"]},
                          {"MaxMemberCount", a["MaxMemberCount"]}});
      return base::Json{{"AllianceList", list}};
    }
    case CommandID::NoAllianceLordList:
      return base::Json{
          {"LordList", LordsWithoutAlliance({}, static_cast<int32_t>(Number(request, "Page")))}};
    case CommandID::SearchNoAllianceLordList:
      return base::Json{
          {"LordList", LordsWithoutAlliance(Text(request, "SearchWord"),
                                            static_cast<int32_t>(Number(request, "Page")))}};
    case CommandID::NoAllianceRecommendLordList: {
      base::Json first = LordsWithoutAlliance({}, 0);
      // At most three are recommended, the first in list order.
      if (first.size() > 3) first.erase(first.begin() + 3, first.end());
      return base::Json{{"LordList", first}};
    }
    case CommandID::SendAllianceInviteMail:
    case CommandID::SendAllianceInviteTownMoveNearfield: {
      if (me->allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      // The two commands name the invited lord under different keys. Only lords of the roster can
      // be invited; the fixture's other lords are listed but not found here.
      const auto to =
          Find(Text(request, cmd == CommandID::SendAllianceInviteMail ? "LordID" : "InviteLordID"));
      if (!to) return Error("EC_ObjectNotFound");
      // Moving near is asked of a fellow member; the invitation mail of a lord outside any.
      if (cmd == CommandID::SendAllianceInviteTownMoveNearfield)
        return to->allianceUUID == me->allianceUUID && to->lordID != me->lordID
                   ? base::Json::object()
                   : Error("EC_ActionProhibited");
      if (!to->allianceUUID.empty()) return Error("EC_AllianceJoined");
      if (cmd == CommandID::SendAllianceInviteMail) {
        // Besides this immediate notice the lord gets a mail, which carries the code.
        out.push_back({to->lordID,
                       NotiID::RecvAllianceInvite,
                       {{"LordNickname", me->nickname}, {"AllianceName", me->allianceName}}});
        // The invitation mail whose code lets the lord in (AcceptAllianceInviteMail).
        if (roster_.fileMail) {
          constexpr uint16_t kAllianceMails = 5;  // MCT_Alliance
          const base::Json settings =
              roster_.settings ? roster_.settings(me->allianceUUID) : base::Json::object();
          // The counter makes each code differ: the first invitation of alliance "A7" could read
          // "INVITE-A7-1" and the next "INVITE-A7-2". It is shared by all alliances, so the
          // numbers within one may have gaps.
          const base::Json body{
              {"CouponCode", "INVITE-" + me->allianceUUID + "-" + std::to_string(++invites_)},
              {"AllianceName", me->allianceName},
              {"AllianceUUID", me->allianceUUID},
              {"AllianceSymbol", settings.value("Symbol", base::Json::array())},
              {"LordNickname", me->nickname}};
          // "Body" is a string holding JSON text, not a nested object, hence the `dump`.
          roster_.fileMail(to->lordID, kAllianceMails,
                           base::Json{{"MailType", 15}, {"SendTime", now}, {"Body", body.dump()}},
                           out);
        }
      }
      return base::Json::object();
    }
    case CommandID::AllianceAdvertiseByGoldCoin: {
      // The advertisement reaches every lord, whose client then asks for it.
      if (me->allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      // There is one advertisement for the whole server object; a new one replaces the last,
      // whichever alliance sent it.
      advertisement_ = {{"SendAllianceName", me->allianceName}, {"SendTime", now}};
      const base::Json flag{{"Flags", uint64_t{1} << static_cast<int>(
                                          nDataTables::ChangeDataFlag::CDF_AllianceAdvertise)}};
      // The notice carries just a flag and goes to lords of all alliances and of none, the sender
      // included. The text itself is fetched with GetAllianceAdvertiseMessage.
      if (roster_.lords)
        for (const Member& m : roster_.lords())
          out.push_back({m.lordID, NotiID::UpdateChangedFlags, flag});
      return base::Json::object();
    }
    case CommandID::GetAllianceAdvertiseMessage:
      // Null until the first advertisement, and then the reply has no "AlAdMsg" key at all.
      if (advertisement_.is_null()) return base::Json::object();
      return base::Json{{"AlAdMsg", advertisement_}};

    // ---- Help ----
    case CommandID::GetAllianceHelpList:
    case CommandID::GetMyRequestAllianceHelpList:
    case CommandID::GiveAllianceHelp:
    case CommandID::GiveAllAllianceHelp:
      return Help(*me, cmd, request, played, scripted, now, out);

    // ---- Shop and honour ----
    case CommandID::GetListShopByAllianceHonor: {
      if (me->allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      const Alliance& a = State(me->allianceUUID);
      base::Json goods = base::Json::array();
      // Goods that have run out are left off the list but stay in `a.goods`, where a purchase with
      // tokens can still find and restock them.
      for (const auto& g : a.goods)
        if (Number(g, "Amount") > 0)
          goods.push_back({{"GoodsType", g["GoodsType"]}, {"Amount", g["Amount"]}});
      return base::Json{{"AllianceToken", a.token}, {"GoodsInfo", goods}};
    }
    case CommandID::BuyAtShopByAllianceToken:
    case CommandID::BuyAtShopByAllianceHonor: {
      if (me->allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      // The honour held is what the alliance information last told the lord.
      return Buy(*me, request, cmd == CommandID::BuyAtShopByAllianceHonor, now, out);
    }
    case CommandID::GetHistoryShopByAllianceToken:
    case CommandID::GetHistoryShopByAllianceHonor: {
      if (me->allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      const Alliance& a = State(me->allianceUUID);
      return base::Json{{"ShopHistory", cmd == CommandID::GetHistoryShopByAllianceToken
                                            ? a.tokenHistory
                                            : a.honorHistory}};
    }
    case CommandID::GetMyAllianceInfo: {
      // A purchase lowered the honour the script names.
      base::Json reply =
          played ? *played : (scripted.is_object() ? scripted : base::Json::object());
      if (reply.contains("Info") && reply["Info"].is_object()) {
        // The first reply fixes the lord's honour, and from then on the held value overrides the
        // one in the reply. If the script says 100 and the lord spends 30, the next answer says 70
        // even though the script still says 100.
        auto held = honour_.find(lordID);
        if (held == honour_.end()) {
          honour_[lordID] = Number(reply["Info"], "MyAlHonor");
        } else {
          reply["Info"]["MyAlHonor"] = held->second;
        }
        // The token count comes from the alliance's record as well, so it agrees with the shop
        // after a purchase.
        if (!me->allianceUUID.empty())
          reply["Info"]["AllianceToken"] = State(me->allianceUUID).token;
      }
      return reply;
    }

    // ---- Support troops ----
    case CommandID::GetAllianceSupportTroopCount: {
      const auto host = Find(Text(request, "LordID"));
      // Support goes only to a town of the own alliance, and never to the own town.
      if (!host || me->allianceUUID.empty() || host->allianceUUID != me->allianceUUID ||
          host->lordID == lordID)
        return Error("EC_ActionProhibited");
      // The fixture keys its rooms by the host's lord id. A town it does not name has 0 troops
      // staying and room for 5.
      const base::Json room = support_.value(host->lordID, base::Json::object());
      return base::Json{{"CurrentStayTroopCnt", Number(room, "CurrentStayTroopCnt")},
                        {"MaxStayTroopCnt", Number(room, "MaxStayTroopCnt", 5)}};
    }

    // ---- Polls ----
    case CommandID::AllianceStartNewPoll: {
      if (me->allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      // One counter serves all alliances, so a poll id is not reused by another alliance.
      const int32_t id = nextPoll_++;
      const std::string text = Text(request, "Msg");
      // Indexing alone creates the poll with no votes. AlliancePollVote looks polls up here, so
      // without this entry each vote would be refused as not found.
      State(me->allianceUUID).votes[id];
      State(me->allianceUUID).pollTexts[id] = text;
      engine::log::Info("alliance play: poll " + std::to_string(id) + " started: " + text);
      PushToMembers(me->allianceUUID, NotiID::StartNewPoll,
                    {{"PollID", id}, {"Msg", text}, {"StartTime", now}}, out);
      // The alliance's room carries the poll too, in its starter's name.
      if (roster_.say) roster_.say(lordID, kAllianceRoom, text, now, kPollStartLine, out);
      return base::Json::object();
    }
    case CommandID::AlliancePollVote: {
      if (me->allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      auto& votes = State(me->allianceUUID).votes;
      // Looked up among the lord's own alliance's polls only, so a poll of another alliance is
      // reported as not found.
      auto poll = votes.find(static_cast<int32_t>(Number(request, "PollID")));
      if (poll == votes.end()) return Error("EC_ObjectNotFound");
      // One vote for each lord; a second one is refused and the first stands.
      if (poll->second.contains(lordID)) return Error("EC_ResourceAlreadyUsed");
      poll->second[lordID] = request.value("Vote", false);
      // Once every member has voted the poll is over: the room hears of it with the votes cast.
      if (poll->second.size() >= MembersOf(me->allianceUUID).size()) {
        // The count is tested with "at least" because members may leave after voting, which can
        // put the votes above the number of members. The line joins text and vote count: "Move?"
        // with 3 votes reads "Move?,3". It gives the total cast, not how many were in favour.
        const std::string text = State(me->allianceUUID).pollTexts[poll->first] + "," +
                                 std::to_string(poll->second.size());
        engine::log::Info("alliance play: poll " + std::to_string(poll->first) + " closed");
        if (roster_.say) roster_.say(lordID, kAllianceRoom, text, now, kPollEndLine, out);
        // The text goes first because its key is read through `poll`, which is invalid once the
        // votes are erased. After that a late vote finds no poll.
        State(me->allianceUUID).pollTexts.erase(poll->first);
        votes.erase(poll);
      }
      return base::Json::object();
    }

    // ---- Bookmarks ----
    case CommandID::GetAllianceBookmarkList:
    case CommandID::AddAllianceBookmark:
    case CommandID::DelAllianceBookmark:
      return Bookmark(*me, cmd, request, scripted, out);

    // ---- War history ----
    case CommandID::AllianceWarHistoryList:
      if (me->allianceUUID.empty()) return Error("EC_NoAllianceJoined");
      // The fixture's history as copied when the alliance's record was seeded; no command here
      // adds to it.
      return base::Json{{"WarList", State(me->allianceUUID).warHistory}};

    default:
      return played;
  }
}

}  // namespace devserver
