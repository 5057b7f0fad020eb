#include "engine/Application.h"

#include <algorithm>
#include <cctype>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

std::filesystem::path Application::TemporaryCachePath() const {
  if (!config_.temporaryCachePath.empty()) return config_.temporaryCachePath;
  return config_.persistentDataPath / "cache";
}

bool Application::IsMobilePlatform() const {
  return config_.platform == RuntimePlatform::Android ||
         config_.platform == RuntimePlatform::IPhonePlayer;
}

void Application::Quit() { engine_.Quit(); }

bool Application::IsQuitting() const { return engine_.QuitRequested(); }

bool Application::OpenURL(std::string_view url) {
  std::string lower(url.substr(0, std::min<size_t>(url.size(), 8)));
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
  bool web = (lower.starts_with("http://") && url.size() > 7) ||
             (lower.starts_with("https://") && url.size() > 8);
  // Control characters would let an address smuggle a second command to the host.
  bool clean = std::none_of(url.begin(), url.end(),
                            [](char ch) { return static_cast<unsigned char>(ch) < 0x20; });
  if (!web || !clean) {
    log::Warning("OpenURL refused: only http and https addresses are opened");
    return false;
  }
  openedUrls_.emplace_back(url);
  // Headless there is no browser: the log is where a player sees that the page opened.
  log::Info("the browser would open " + std::string(url));
  return true;
}

}  // namespace engine
