// The login server's side of the transport that needs no state: the server set and its
// addresses (settings, with the local servers as the default), the URLs of the operations, the
// login request built from the platform SDK's user, the continent address in a login reply, the
// coupon service's "code,message" reply, and a secret-free copy of a reply text for the log.
//
//   net::ServerSettings s;                                  // Developer, local login server
//   s.Load(R"({"GameServer":"Commercial","LoginServerAddress":{"Commercial":"https://..."}})");
//   net::GetWorldURL(s, net::WorldPacketType::ObserveContinent);   // ".../observeContinent"
//   if (auto hp = net::ParseConnectionString("127.0.0.1:7000")) connect(hp->host, hp->port);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "net/NetDefine.h"
#include "protocol/LoginServerRecords.h"

namespace platform {
struct SdkUserInfo;
}

namespace net {

// The local login server of the default run.
inline constexpr const char* kLocalLoginServerAddress = "http://127.0.0.1:18080/";

struct ServerSettings {
  eGameServer GameServer = eGameServer::Developer;
  // Base address (scheme, host, port, optional path) of the login server of each server set.
  std::array<std::string, 9> LoginServerAddress;

  ServerSettings();
  // Reads "GameServer" (a member name or number) and "LoginServerAddress" (an object keyed by
  // member names) of a JSON settings text; other keys are other subsystems'. False, with a log
  // line, on a text that is not JSON or a value of the wrong kind (the rest is still read).
  bool Load(std::string_view jsonText);
  const std::string& BaseAddress(eGameServer server) const;
};

// The base address of the set followed by the operation's name, first letter lower-case;
// empty for a set outside the known ones.
std::string GetWorldURL(const ServerSettings& settings, WorldPacketType operation);

// The coupon request (made by the client, never sent as a body).
struct ReqUseCoupon_data {
  std::string CouponURL;
  std::string Code;
  int32_t ContinentNum = 0;
  std::string LordUUID;

  // Coupon address and continent from the login server reply, lord from the continent login.
  static ReqUseCoupon_data FromGameData(std::string code);
};

// "{url}/coupon?couponid=..&continentnum=..&lorduuid=..", the values URL-escaped; empty for
// other operations.
std::string GetLoginGetURL(LoginGetPacketType operation, const ReqUseCoupon_data& request);
std::string UrlEscape(std::string_view text);

// The test login that bypasses the platform SDK, and the typed login id, are developer tools:
// never on the live service.
bool IsTestLoginAllowed(eGameServer server);

// The login request of a signed-in SDK user: its member id as ExtAuthkey; Token goes out empty
// whatever the SDK gave.
std::shared_ptr<packet_client2login::ReqLoginByExtAuthkey> MakeWorldLoginRequest(
    const platform::SdkUserInfo& user, int32_t demandContinentNum);

struct HostPort {
  std::string host;
  uint16_t port = 0;
};
// "host:port" with a port from 1 to 65535 (an IPv6 host in brackets); nullopt otherwise.
std::optional<HostPort> ParseConnectionString(std::string_view text);
// The home continent's address from a login reply; nullopt with `fault` naming the field that
// is missing or unusable, for the log.
std::optional<HostPort> ContinentAddressOf(
    const std::shared_ptr<packet_client2login::RspLoginByExtAuthkey>& reply, std::string& fault);

// The error text a login-server call gives when the server answered with a body it cannot read:
// a fault of the server, not of the network.
inline constexpr std::string_view kUnreadableReply = "unreadable reply";

struct CouponReply {
  bool empty = true;     // no piece at all
  bool success = false;  // the code is the number 0
  bool numeric = false;  // the first piece is a decimal number
  int32_t code = 0;
  std::string message;  // the second piece, if any
};
// Splits at commas (empty pieces dropped). A first piece that is not a number is a failure.
CouponReply ParseCouponReply(std::string_view text);

// A reply text for the log: a JSON text with the values of secret keys (every field name marked
// secret in a record, in any letter case) removed at any depth; a text that is not JSON, or
// nested deeper than kMaxScrubDepth, is replaced by its length.
inline constexpr int kMaxScrubDepth = 32;
std::string ScrubSecretsForLog(std::string_view text);
bool IsSecretFieldName(std::string_view name);
// An address for the log: its query and fragment (codes, ids) cut off.
std::string UrlWithoutQuery(std::string_view url);

}  // namespace net
