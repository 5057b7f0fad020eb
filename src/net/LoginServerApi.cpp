/*
 * Turns settings, game data and server replies into the addresses, request records and log texts
 * that login traffic needs. Load fills the per-set addresses that GetWorldURL reads through
 * BaseAddress; ContinentAddressOf checks a login reply step by step and hands its connection
 * string to ParseConnectionString. Bad input shows in the return value: false, an empty string,
 * nullopt or a CouponReply flag. For the log, ScrubSecretsForLog checks the nesting, parses, then
 * lets Scrub blank the keys found in a name set gathered once from the record descriptions.
 */
#include "net/LoginServerApi.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <set>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "engine/Log.h"
#include "platform/PlatformSdk.h"
#include "protocol/Dispatch.h"
#include "protocol/LoginCommands.h"
#include "protocol/LoginServerRecords.h"

namespace net {

// Every slot starts with the local address, so a set that the settings do not mention still has
// one.
ServerSettings::ServerSettings() { LoginServerAddress.fill(kLocalLoginServerAddress); }

bool ServerSettings::Load(std::string_view jsonText) {
  // The false argument turns parse exceptions off; a broken text comes back as a discarded value
  // instead.
  const nlohmann::json j = nlohmann::json::parse(jsonText, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::log::Error("ServerSettings: the settings text is not a JSON object");
    return false;
  }
  bool ok = true;
  if (auto it = j.find("GameServer"); it != j.end()) {
    std::optional<eGameServer> v;
    if (it->is_string()) v = base::ParseEnum<eGameServer>(it->get<std::string>());
    // Read wide and checked: a number that wrapped would name another server set.
    if (it->is_number_unsigned()) {
      // The unsigned case comes first because is_number_integer is also true for unsigned values.
      // Cut to 32 bits without the range check, 4294967297 would become 1.
      const uint64_t n = it->get<uint64_t>();
      if (n <= static_cast<uint64_t>(INT32_MAX)) v = static_cast<eGameServer>(n);
    } else if (it->is_number_integer()) {
      const int64_t n = it->get<int64_t>();
      if (n >= INT32_MIN && n <= INT32_MAX) v = static_cast<eGameServer>(n);
    }
    // A wrong kind, an out-of-range number or an undefined member leaves GameServer as it was, and
    // reading goes on to the addresses.
    if (v && base::IsDefined(*v)) {
      GameServer = *v;
    } else {
      engine::log::Error("ServerSettings: GameServer names no server set");
      ok = false;
    }
  }
  if (auto it = j.find("LoginServerAddress"); it != j.end()) {
    if (!it->is_object()) {
      engine::log::Error("ServerSettings: LoginServerAddress is not an object");
      return false;
    }
    for (auto e = it->begin(); e != it->end(); ++e) {
      auto server = base::ParseEnum<eGameServer>(e.key());
      if (!server || !base::IsDefined(*server) || !e->is_string()) {
        engine::log::Error("ServerSettings: LoginServerAddress." + e.key() + " skipped");
        ok = false;
        continue;
      }
      LoginServerAddress[static_cast<std::size_t>(*server)] = e->get<std::string>();
    }
  }
  return ok;
}

const std::string& ServerSettings::BaseAddress(eGameServer server) const {
  static const std::string kEmpty;
  // The cast turns a negative value into a huge index, so the single comparison below covers both
  // ends of the array.
  const auto i = static_cast<std::size_t>(server);
  return i < LoginServerAddress.size() ? LoginServerAddress[i] : kEmpty;
}

std::string GetWorldURL(const ServerSettings& settings, WorldPacketType operation) {
  const std::string& base = settings.BaseAddress(settings.GameServer);
  if (base.empty()) return {};
  const std::string name = core::EditorUtil::ToLowerInit(base::EnumName(operation));
  // Joins with a slash only when the base lacks one: "host" and "host/" give the same URL.
  return base.back() == '/' ? base + name : base + "/" + name;
}

ReqUseCoupon_data ReqUseCoupon_data::FromGameData(std::string code) {
  ReqUseCoupon_data r;
  r.Code = std::move(code);
  // Either reply may be absent; the fields it would supply then keep an empty string or 0.
  if (const auto& rsp = core::GameData::rspLoginByExtAuthkey) {
    r.CouponURL = rsp->CouponUrl.value_or("");
    if (rsp->ContinentConn) r.ContinentNum = rsp->ContinentConn->ContinentNumber;
  }
  if (const auto& login = core::GameData::rspLogin_data) r.LordUUID = login->LordID.value_or("");
  return r;
}

std::string UrlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Read as unsigned char, since a negative char would break the shift and the table index. A
  // space (0x20) becomes "%20", byte 0xC3 becomes "%C3".
  for (unsigned char c : text) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string GetLoginGetURL(LoginGetPacketType operation, const ReqUseCoupon_data& r) {
  if (operation != LoginGetPacketType::UseCoupon) return {};
  // CouponURL goes in as it stands because it is the address itself; only the code and the lord id
  // are escaped.
  return r.CouponURL + "/coupon?couponid=" + UrlEscape(r.Code) +
         "&continentnum=" + std::to_string(r.ContinentNum) + "&lorduuid=" + UrlEscape(r.LordUUID);
}

bool IsTestLoginAllowed(eGameServer server) { return server != eGameServer::Commercial; }

std::shared_ptr<packet_client2login::ReqLoginByExtAuthkey> MakeWorldLoginRequest(
    const platform::SdkUserInfo& user, int32_t demandContinentNum) {
  auto r = std::make_shared<packet_client2login::ReqLoginByExtAuthkey>();
  r->ExtAuthkey = user.MemberId;
  r->Token = std::string();  // the member id alone names the account
  r->ProtocolVersion = packet_client2login::ProtocolInfo::Version;
  r->APKVersion = core::ApplicationData::GameVersion;
  r->CountryCode = core::ApplicationData::phoneState.Country;
  r->AppMarketType = static_cast<uint16_t>(core::ApplicationData::MarketType);
  r->DemandContinentNum = demandContinentNum;
  return r;
}

std::optional<HostPort> ParseConnectionString(std::string_view text) {
  // Splitting at the last colon keeps a bracketed IPv6 host whole, since its own colons come
  // earlier.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  const std::string_view port = text.substr(colon + 1);
  if (host.front() == '[') {
    // Fewer than three characters means nothing stands between the brackets.
    if (host.size() < 3 || host.back() != ']') return std::nullopt;
    host = host.substr(1, host.size() - 2);
  } else if (host.find(':') != std::string_view::npos) {
    return std::nullopt;  // a bare IPv6 address is ambiguous
  }
  if (port.empty() || port.size() > 5) return std::nullopt;
  unsigned value = 0;
  auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
  // The whole port must be digits: "80x" stops early and fails, "70000" passes the length test but
  // not the range, and "00080" gives 80.
  if (ec != std::errc() || end != port.data() + port.size() || value < 1 || value > 65535) {
    return std::nullopt;
  }
  for (char c : host) {
    if (static_cast<unsigned char>(c) <= ' ' || c == '/') return std::nullopt;
  }
  return HostPort{std::string(host), static_cast<uint16_t>(value)};
}

std::optional<HostPort> ContinentAddressOf(
    const std::shared_ptr<packet_client2login::RspLoginByExtAuthkey>& reply, std::string& fault) {
  if (!reply) {
    fault = "the login reply is missing";
    return std::nullopt;
  }
  if (!reply->ContinentConn) {
    fault = "the login reply has no ContinentConn";
    return std::nullopt;
  }
  // value_or returns a temporary; binding it to a const reference keeps it alive to the end of the
  // function.
  const std::string& text = reply->ContinentConn->ConnectionString.value_or("");
  if (text.empty()) {
    fault = "the login reply has no ContinentConn.ConnectionString";
    return std::nullopt;
  }
  auto hp = ParseConnectionString(text);
  if (!hp) fault = "the login reply's ContinentConn.ConnectionString is not host:port";
  return hp;
}

CouponReply ParseCouponReply(std::string_view text) {
  CouponReply r;
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  // The bound is inclusive, and the last piece ends at text.size(), which moves start past it and
  // ends the loop. "0,,done" gives "0" and "done".
  while (start <= text.size()) {
    std::size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) comma = text.size();
    if (comma > start) pieces.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  if (pieces.empty()) return r;
  r.empty = false;
  if (pieces.size() > 1) r.message = std::string(pieces[1]);
  const std::string_view first = pieces[0];
  int32_t value = 0;
  auto [end, ec] = std::from_chars(first.data(), first.data() + first.size(), value);
  // Trailing characters or an overflow make the piece non-numeric. "12x" gives code 0 with success
  // false, so code 0 alone does not mean success.
  r.numeric = ec == std::errc() && end == first.data() + first.size();
  r.code = r.numeric ? value : 0;
  r.success = r.numeric && value == 0;
  return r;
}

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  }
  return out;
}

void CollectSecretNames(const base::RecordDesc& desc, std::set<std::string>& names,
                        std::set<const base::RecordDesc*>& seen) {
  // A record already visited is not walked again, which also ends the recursion for records that
  // contain themselves.
  if (!seen.insert(&desc).second) return;
  for (const base::FieldDesc& f : desc.Fields()) {
    if (f.Secret()) names.insert(Lower(f.name));
    // Follows element types down to a record, so a list of lists of records is searched too.
    const base::TypeDesc* t = f.type;
    while (t && !t->record && t->elem) t = t->elem;
    if (t && t->record) CollectSecretNames(*t->record, names, seen);
  }
}

// Every field name marked secret in the records of the login server and the continent, in lower
// case: the server's spelling of a key's case is not ours to trust.
const std::set<std::string>& SecretNames() {
  // Built on the first call and reused afterwards; the walk over all the records runs once.
  static const std::set<std::string> names = [] {
    std::set<std::string> out;
    std::set<const base::RecordDesc*> seen;
    for (const base::RecordDesc* d : protocol::LoginServerRecords())
      CollectSecretNames(*d, out, seen);
    for (const protocol::CommandRow& row : protocol::CommandRows()) {
      if (row.request) CollectSecretNames(*row.request, out, seen);
      if (row.reply) CollectSecretNames(*row.reply, out, seen);
    }
    for (const protocol::NotiRow& row : protocol::NotiRows()) {
      if (row.record) CollectSecretNames(*row.record, out, seen);
    }
    return out;
  }();
  return names;
}

void Scrub(nlohmann::json& j, int depth) {
  if (depth > kMaxScrubDepth) return;  // unreachable: the text's depth is checked first
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (IsSecretFieldName(it.key())) {
        // The key stays and its whole value becomes null, even an object or array, so nothing
        // below it needs a visit.
        it.value() = nullptr;
      } else {
        Scrub(it.value(), depth + 1);
      }
    }
  } else if (j.is_array()) {
    for (auto& e : j) Scrub(e, depth + 1);
  }
}

}  // namespace

bool IsSecretFieldName(std::string_view name) { return SecretNames().count(Lower(name)) != 0; }

std::string ScrubSecretsForLog(std::string_view text) {
  // Both the scrub and the JSON library's dump recurse once per level: bound the depth first.
  if (base::JsonNestingDepth(text, kMaxScrubDepth) > kMaxScrubDepth) {
    return "(" + std::to_string(text.size()) + " bytes, nested too deeply)";
  }
  nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
  // Only the length is logged, because without parsed keys the secrets in the text cannot be
  // found.
  if (j.is_discarded()) return "(" + std::to_string(text.size()) + " bytes, not JSON)";
  Scrub(j, 0);
  // Compact output on one line; the replace handler keeps dump from throwing on invalid UTF-8.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string UrlWithoutQuery(std::string_view url) {
  // With neither mark present, cut is npos and substr returns the whole address. "host/a?x=1#y"
  // becomes "host/a".
  const std::size_t cut = url.find_first_of("?#");
  return std::string(url.substr(0, cut));
}

}  // namespace net
