#include "platform/PlatformSdk.h"

namespace platform {

std::string_view SdkLoginTypeName(SdkLoginType type) {
  switch (type) {
    case SdkLoginType::None:
      return "None";
    case SdkLoginType::Google:
      return "Google";
    case SdkLoginType::GooglePlay:
      return "GooglePlay";
    case SdkLoginType::Facebook:
      return "Facebook";
    case SdkLoginType::Naver:
      return "Naver";
    case SdkLoginType::GameCenter:
      return "GameCenter";
    case SdkLoginType::Guest:
      return "Guest";
  }
  return "Unknown";
}

std::string_view SdkLinkingTypeName(SdkLinkingType type) {
  switch (type) {
    case SdkLinkingType::GooglePlay:
      return "GooglePlay";
    case SdkLinkingType::GameCenter:
      return "GameCenter";
    case SdkLinkingType::Google:
      return "Google";
    case SdkLinkingType::Facebook:
      return "Facebook";
    case SdkLinkingType::Naver:
      return "Naver";
  }
  return "Unknown";
}

SdkLoginType LoginTypeOfLinking(SdkLinkingType type) {
  switch (type) {
    case SdkLinkingType::GooglePlay:
      return SdkLoginType::GooglePlay;
    case SdkLinkingType::GameCenter:
      return SdkLoginType::GameCenter;
    case SdkLinkingType::Google:
      return SdkLoginType::Google;
    case SdkLinkingType::Facebook:
      return SdkLoginType::Facebook;
    case SdkLinkingType::Naver:
      return SdkLoginType::Naver;
  }
  return SdkLoginType::None;
}

std::string SdkUserInfo::ToLogText() const { return "user \"" + Name + "\""; }

}  // namespace platform
