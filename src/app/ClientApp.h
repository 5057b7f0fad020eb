// The client executable's run: settings, engine with the real clock, device store, services,
// local servers, the start scene, and frames until quit.
//
//   return app::RunClient(argc, argv);
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Math.h"
#include "platform/AndroidServices.h"
#include "tables/enums/ShopEventEnums.h"

namespace app {

struct ClientOptions {
  std::optional<std::filesystem::path> settingsFile;  // none: the shipped defaults
  std::optional<std::filesystem::path> scriptFile;
  std::filesystem::path dataFolder;
  std::filesystem::path resourceFolder;  // holds settings.default.json and 3_AssetBundle
  // The local login server is under maintenance for this many minutes from the start.
  std::optional<double> maintenanceMinutes;
  // The device refuses the camera and the gallery their permissions.
  bool denyPhotos = false;
  // The town's random source starts from this (thieves' hit points and blows, the town's
  // shuffles), so a script plays one walk; none: the clock's.
  std::optional<uint32_t> townSeed;
  // The phone's own language (the first game language and the target of translations).
  std::optional<engine::SystemLanguage> deviceLanguage;
  // The local continent server plays the sample world around the town (marches on its clock):
  // the plain run too, so that a new player meets a living map.
  bool world = true;
  // A case on that world: `sample_world_<worldCase>.json` beside it names what it changes.
  std::string worldCase;
  // The lord of the local servers that the typed id signs in as, unless it names another.
  std::string lord = "sample";
  // The local servers listen on this port and the next two, for a second client; 0: free ports.
  uint16_t port = 0;
  bool help = false;
  std::string error;  // a bad command line
};

ClientOptions ParseClientOptions(int argc, char** argv);

// The settings the run takes beyond ApplicationData and the server set.
struct RunSettings {
  bool LocalServers = false;
  std::string AttributionDevKey;
  std::string AttributionAppId;
  // The start scene's switches that have no home in ApplicationData.
  bool useAPKExpansionFiles = false;
  bool SaveDebug = false;
  bool ShutdownTutorial = false;
  bool ForcedTutoStartIdx = false;
  nDataTables::ForcedTutorialGroupType StartTutoIdx =
      nDataTables::ForcedTutorialGroupType::FTGT_ViewTown;
  // The phone the run stands for ("Device": {"NetworkCountry", "Screen": [w, h],
  // "SafeArea": [x, y, w, h], "ExpansionFile", "StoragePermission"}): what its network reports,
  // its screen and the part a notch leaves, the expansion file its downloader delivers, and how
  // it answers for its storage ("granted", "when asked", "refused").
  std::string NetworkCountry;
  int ScreenWidth = 1280;
  int ScreenHeight = 720;
  std::optional<engine::Rect> SafeArea;
  std::string ExpansionFile;
  platform::StorageAnswer StoragePermission = platform::StorageAnswer::Granted;
};
RunSettings ReadRunSettings(const std::string& jsonText);

int RunClient(int argc, char** argv);

}  // namespace app
