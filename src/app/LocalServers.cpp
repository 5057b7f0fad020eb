#include "app/LocalServers.h"

#include <system_error>

#include "devserver/content/ContentServer.h"
#include "devserver/continent/ContinentServer.h"
#include "devserver/login/LoginServer.h"
#include "engine/Log.h"

namespace app {

LocalServers::LocalServers() = default;
LocalServers::~LocalServers() { Stop(); }

bool LocalServers::Start(const std::filesystem::path& contentFolder) {
  std::error_code ec;
  std::filesystem::create_directories(contentFolder, ec);
  continent_ = std::make_unique<devserver::ContinentServer>();
  login_ = std::make_unique<devserver::LoginServer>();
  content_ = std::make_unique<devserver::ContentServer>(contentFolder);
  if (!continent_->Start()) {
    engine::log::Error("local servers: the continent server could not listen");
    Stop();
    return false;
  }
  login_->SetContinent("127.0.0.1:" + std::to_string(continent_->Port()), 1);
  if (!login_->Start() || !content_->Start()) {
    engine::log::Error("local servers: the login or content server could not listen");
    Stop();
    return false;
  }
  running_ = true;
  engine::log::Info("local servers: login " + LoginUrl() + ", continent 127.0.0.1:" +
                    std::to_string(continent_->Port()) + ", content " + ContentUrl());
  return true;
}

void LocalServers::Stop() {
  if (content_) content_->Stop();
  if (login_) login_->Stop();
  if (continent_) continent_->Stop();
  if (running_) engine::log::Info("local servers stopped");
  running_ = false;
}

std::string LocalServers::LoginUrl() const { return login_ ? login_->BaseUrl() : std::string(); }
std::string LocalServers::ContentUrl() const {
  return content_ ? content_->BaseUrl() : std::string();
}
uint16_t LocalServers::ContinentPort() const { return continent_ ? continent_->Port() : 0; }

}  // namespace app
