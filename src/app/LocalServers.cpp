#include "app/LocalServers.h"

#include <fstream>
#include <system_error>

#include "devserver/content/ContentServer.h"
#include "devserver/continent/ContinentServer.h"
#include "devserver/login/LoginServer.h"
#include "engine/Log.h"

namespace app {

LocalServers::LocalServers() = default;
LocalServers::~LocalServers() { Stop(); }

bool LocalServers::Start(const std::filesystem::path& contentFolder) {
  return Start(contentFolder, {});
}

bool LocalServers::Start(const std::filesystem::path& contentFolder,
                         const std::filesystem::path& fixture) {
  std::error_code ec;
  std::filesystem::create_directories(contentFolder, ec);
  // A fresh data folder has no bundles: an empty asset list lets the bundle check pass.
  const auto list = contentFolder / "AssetList_and.csv";
  if (!std::filesystem::exists(list, ec))
    std::ofstream(list) << "Type,Name,Hash\n@,,\nType,Name,Hash\n@,,\n";
  continent_ = std::make_unique<devserver::ContinentServer>();
  login_ = std::make_unique<devserver::LoginServer>();
  content_ = std::make_unique<devserver::ContentServer>(contentFolder);
  if (!fixture.empty()) {
    const std::string error = continent_->LoadFixtureFile(fixture.string());
    if (!error.empty()) engine::log::Error("local servers: the fixture did not load: " + error);
  }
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
  // The versions reply names the local content server as the bundles' address.
  continent_->SetReply(packet_client2continent::CommandID::GetServerVersions,
                       "{\"CDN\":\"" + ContentUrl() + "\"}");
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

void LocalServers::SetMaintenance(int64_t startTick, int64_t endTick) {
  if (login_) login_->SetMaintenance(startTick, endTick);
}

std::string LocalServers::LoginUrl() const { return login_ ? login_->BaseUrl() : std::string(); }
std::string LocalServers::ContentUrl() const {
  return content_ ? content_->BaseUrl() : std::string();
}
uint16_t LocalServers::ContinentPort() const { return continent_ ? continent_->Port() : 0; }

}  // namespace app
