#include "platform/LocalPlatformSdk.h"

#include <algorithm>
#include <random>
#include <sstream>

#include "engine/DeviceStore.h"
#include "engine/Log.h"

namespace platform {

namespace {

std::string RandomHex(std::size_t digits) {
  std::random_device device;
  static const char* kHex = "0123456789abcdef";
  std::string out;
  while (out.size() < digits) {
    uint32_t bits = device();
    for (int i = 0; i < 8 && out.size() < digits; ++i, bits >>= 4) out += kHex[bits & 15];
  }
  return out;
}

std::vector<SdkLinkingType> ParseLinks(const std::string& text) {
  std::vector<SdkLinkingType> links;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item.size() != 1 || item[0] < '0' || item[0] > '4') continue;  // damaged value: skip
    auto type = static_cast<SdkLinkingType>(item[0] - '0');
    if (std::find(links.begin(), links.end(), type) == links.end()) links.push_back(type);
  }
  return links;
}

struct AwayMember {
  std::string id;
  std::string links;
};

std::vector<AwayMember> ParseAwayMembers(const std::string& text) {
  std::vector<AwayMember> members;
  std::istringstream in(text);
  std::string item;
  while (std::getline(in, item, '|')) {
    const auto colon = item.find(':');
    if (colon == 0 || colon == std::string::npos) continue;  // damaged entry: skip
    members.push_back({item.substr(0, colon), item.substr(colon + 1)});
  }
  return members;
}

std::string JoinAwayMembers(const std::vector<AwayMember>& members) {
  std::string text;
  for (const auto& m : members) {
    if (!text.empty()) text += '|';
    text += m.id + ':' + m.links;
  }
  return text;
}

}  // namespace

LocalPlatformSdk::LocalPlatformSdk(engine::DeviceStore& store, LocalPlatformSdkOptions options)
    : store_(store), options_(std::move(options)) {}

template <class F>
void LocalPlatformSdk::Deliver(F f) {
  queue_.Post(1, [listener = listener_, f = std::move(f)] {
    if (auto l = listener.lock()) f(*l);
  });
}

void LocalPlatformSdk::Init(std::weak_ptr<PlatformSdkListener> listener) {
  listener_ = std::move(listener);
  initialized_ = true;
  engine::log::Info("local platform SDK ready");
}

SdkUserInfo LocalPlatformSdk::User() {
  std::string id = store_.GetString(kMemberIdKey);
  if (id.empty()) {
    id = RandomHex(32);
    store_.SetString(kMemberIdKey, id);
    store_.Save();
  }
  if (token_.empty()) token_ = RandomHex(32);
  SdkUserInfo user;
  user.MemberId = id;
  user.Name = options_.displayName;
  user.Token = token_;
  user.UserId = id;
  return user;
}

void LocalPlatformSdk::Login(SdkLoginType type) {
  if (!initialized_) {
    Deliver([](PlatformSdkListener& l) {
      l.onLoginFailure({static_cast<int32_t>(SdkErrorCode::NotInitialized), "not initialised"});
    });
    return;
  }
  if (type == SdkLoginType::None) type = SdkLoginType::Guest;
  if (const auto& status = options_.serviceStatus) {
    // The service turns every sign-in away while it asks for an update or is closed.
    const bool update = status->Type == "needUpdate";
    engine::log::Info(std::string("local platform SDK: the service ") +
                      (update ? "asks for version " + status->UpdateVersion : "is in maintenance"));
    Deliver([update, s = *status](PlatformSdkListener& l) {
      if (update) {
        l.onNeedUpdate(s);
      } else {
        l.onMainternance(s);
      }
    });
    return;
  }
  if (type == SdkLoginType::Facebook) {
    // This device has no Facebook: its sign-in fails as a missing provider would, and nobody
    // stays signed in.
    loggedIn_ = false;
    token_.clear();
    engine::log::Info("local platform SDK refuses the sign-in: no Facebook on this device");
    Deliver([](PlatformSdkListener& l) {
      l.onLoginFailure({static_cast<int32_t>(SdkErrorCode::UnknownError), "no Facebook"});
    });
    return;
  }
  if (type != SdkLoginType::Guest && BacksOut(SdkLoginTypeName(type))) {
    Deliver([](PlatformSdkListener& l) { l.onLoginCancel(); });
    return;
  }
  if (type != SdkLoginType::Guest) TakeBackLinkedMember(type);
  SdkUserInfo user = User();
  loggedIn_ = true;
  store_.SetInt(kLastLoginTypeKey, static_cast<int32_t>(type));
  store_.Save();
  engine::log::Info("local platform SDK signs in " + user.ToLogText() + " as " +
                    std::string(SdkLoginTypeName(type)));
  Deliver([user](PlatformSdkListener& l) { l.onLoginSuccess(user); });
}

void LocalPlatformSdk::TakeBackLinkedMember(SdkLoginType type) {
  auto away = ParseAwayMembers(store_.GetString(kAwayMembersKey));
  const auto it = std::find_if(away.begin(), away.end(), [type](const AwayMember& m) {
    const auto links = ParseLinks(m.links);
    return std::any_of(links.begin(), links.end(),
                       [type](SdkLinkingType link) { return LoginTypeOfLinking(link) == type; });
  });
  if (it == away.end()) return;
  store_.SetString(kMemberIdKey, it->id);
  store_.SetString(kLinksKey, it->links);
  away.erase(it);
  store_.SetString(kAwayMembersKey, JoinAwayMembers(away));
  store_.Save();
  engine::log::Info(std::string("local platform SDK signs back in the member linked to ") +
                    std::string(SdkLoginTypeName(type)));
}

bool LocalPlatformSdk::HeldByAwayMember(SdkLinkingType type) const {
  for (const auto& m : ParseAwayMembers(store_.GetString(kAwayMembersKey))) {
    const auto links = ParseLinks(m.links);
    if (std::find(links.begin(), links.end(), type) != links.end()) return true;
  }
  return false;
}

SdkLoginType LocalPlatformSdk::GetLastLoginType() const {
  int32_t v = store_.GetInt(kLastLoginTypeKey, 0);
  if (v < 0 || v > static_cast<int32_t>(SdkLoginType::Guest)) return SdkLoginType::None;
  return static_cast<SdkLoginType>(v);
}

void LocalPlatformSdk::Logout() {
  if (FailsOnce(kLogoutFailKey, "sign-out")) {
    Deliver([](PlatformSdkListener& l) {
      l.onLogoutFailure({static_cast<int32_t>(SdkErrorCode::NetworkError), "network lost"});
    });
    return;
  }
  loggedIn_ = false;
  token_.clear();
  Deliver([](PlatformSdkListener& l) { l.onLogoutSuccess(); });
}

void LocalPlatformSdk::DeleteMember() {
  if (FailsOnce(kDeleteFailKey, "member deletion")) {
    Deliver([](PlatformSdkListener& l) {
      l.onDeleteMemberFailure({static_cast<int32_t>(SdkErrorCode::NetworkError), "network lost"});
    });
    return;
  }
  engine::log::Info("local platform SDK deletes the signed-in member");
  // Signed in as a guest, only the guest goes: a member linked to a service stays with it.
  // Every such member is kept: a later guest's deletion adds to them, never replaces one.
  if (GetLastLoginType() == SdkLoginType::Guest && !GetLinkedAccounts().empty()) {
    auto away = ParseAwayMembers(store_.GetString(kAwayMembersKey));
    away.push_back({store_.GetString(kMemberIdKey), store_.GetString(kLinksKey)});
    store_.SetString(kAwayMembersKey, JoinAwayMembers(away));
    engine::log::Info("local platform SDK: the linked member stays with its services");
  }
  loggedIn_ = false;
  token_.clear();
  store_.DeleteKey(kMemberIdKey);
  store_.DeleteKey(kLastLoginTypeKey);
  store_.DeleteKey(kLinksKey);
  store_.Save();
  Deliver([](PlatformSdkListener& l) { l.onDeleteMemberSuccess(); });
}

std::vector<SdkLinkingType> LocalPlatformSdk::GetLinkedAccounts() const {
  return ParseLinks(store_.GetString(kLinksKey));
}

void LocalPlatformSdk::SetLinks(const std::vector<SdkLinkingType>& links) {
  std::string text;
  for (auto t : links) {
    if (!text.empty()) text += ',';
    text += std::to_string(static_cast<int32_t>(t));
  }
  store_.SetString(kLinksKey, text);
  store_.Save();
}

void LocalPlatformSdk::CreateLinking(SdkLinkingType type) {
  if (!loggedIn_) {
    // A typed-id login never signs in here, so there is no member to link.
    engine::log::Info("local platform SDK refuses the link: nobody is signed in");
    Deliver([](PlatformSdkListener& l) {
      l.onCreateLinkingFailure({static_cast<int32_t>(SdkErrorCode::NotLoggedIn), "not signed in"});
    });
    return;
  }
  if (BacksOut(SdkLoginTypeName(LoginTypeOfLinking(type)))) {
    Deliver([](PlatformSdkListener& l) { l.onCreateLinkingCancel(); });
    return;
  }
  auto links = GetLinkedAccounts();
  if (std::find(links.begin(), links.end(), type) == links.end() && HeldByAwayMember(type)) {
    // A service signs in one member: the one left behind keeps it.
    engine::log::Info("local platform SDK refuses the link: the service holds another member");
    Deliver([](PlatformSdkListener& l) {
      l.onCreateLinkingFailure(
          {static_cast<int32_t>(SdkErrorCode::InvalidParameter), "linked to another member"});
    });
    return;
  }
  if (std::find(links.begin(), links.end(), type) == links.end()) links.push_back(type);
  SetLinks(links);
  store_.SetInt(kLastLoginTypeKey, static_cast<int32_t>(LoginTypeOfLinking(type)));
  store_.Save();
  SdkUserInfo user = User();
  Deliver([user](PlatformSdkListener& l) { l.onCreateLinkingSuccess(user); });
}

bool LocalPlatformSdk::FailsOnce(const char* key, std::string_view what) {
  const int32_t left = store_.GetInt(key, 0);
  if (left <= 0) return false;
  store_.SetInt(key, left - 1);
  store_.Save();
  engine::log::Info("local platform SDK: the " + std::string(what) + " fails, the network is gone");
  return true;
}

bool LocalPlatformSdk::BacksOut(std::string_view provider) {
  const int32_t left = store_.GetInt(kBackOutKey, 0);
  if (left <= 0) return false;
  store_.SetInt(kBackOutKey, left - 1);
  store_.Save();
  engine::log::Info("local platform SDK: the user backs out of the " + std::string(provider) +
                    " page");
  return true;
}

void LocalPlatformSdk::DeleteLinking(SdkLinkingType type) {
  if (FailsOnce(kUnlinkFailKey, "unlink")) {
    Deliver([](PlatformSdkListener& l) {
      l.onDeleteLinkingFailure({static_cast<int32_t>(SdkErrorCode::NetworkError), "network lost"});
    });
    return;
  }
  auto links = GetLinkedAccounts();
  links.erase(std::remove(links.begin(), links.end(), type), links.end());
  SetLinks(links);
  Deliver([](PlatformSdkListener& l) { l.onDeleteLinkingSuccess(); });
}

void LocalPlatformSdk::SetPush(bool) {
  Deliver([](PlatformSdkListener& l) { l.onPushSuccess(); });
}

void LocalPlatformSdk::SetPushNight(bool) {
  Deliver([](PlatformSdkListener& l) { l.onPushNightSuccess(); });
}

void LocalPlatformSdk::SetPushAd(bool) {
  Deliver([](PlatformSdkListener& l) { l.onPushAdSuccess(); });
}

void LocalPlatformSdk::RequestPushStatus() {
  Deliver([](PlatformSdkListener& l) { l.onPushStatusSuccess(); });
}

}  // namespace platform
