/*
 * Turns a command line into one complete run of the client. ParseClientOptions and ReadRunSettings
 * reduce the arguments and the settings JSON to two plain structs, and RunClient uses both to
 * build the device store, engine, local servers, composition root and GameStarter, in that order,
 * before it drives ClientLoop frame by frame. A detached thread feeds typed lines to the loop,
 * while the signal handler, a watcher thread and the frame loop share gStopSignal. Most of the
 * objects are locals of RunClient lent out as raw pointers or references, so their declaration
 * order decides which outlives which.
 */
#include "app/ClientApp.h"

#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <thread>
#include <utility>

#include "app/ClientLoop.h"
#include "app/CompositionRoot.h"
#include "app/DataFolder.h"
#include "app/GameStarter.h"
#include "app/LocalServers.h"
#include "base/Enum.h"
#include "core/ApplicationData.h"
#include "core/AssetManager.h"
#include "core/GameData.h"
#include "core/MonoSingleton.h"
#include "core/Resmanager.h"
#include "core/services/Services.h"
#include "engine/Application.h"
#include "engine/BundleCache.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "net/NetworkManager.h"
#include "platform/AndroidServices.h"
#include "protocol/LoginCommands.h"
#include "routine/package/HubCashPackage.h"
#include "social/ChatTranslation.h"
#include "town/TownRandom.h"
#include "ui/UIManager.h"
#include "widgets/ViewTemplate.h"
#include "widgets/Widget.h"

#ifndef CLIENT_RESOURCE_DIR
// Used when the build names no folder; being relative, it is looked up from the directory the
// client is started in.
#define CLIENT_RESOURCE_DIR "resources"
#endif

namespace app {

namespace {

// Written by the signal handler and read by the watcher thread and the frame loop, hence atomic.
std::atomic<bool> gStopSignal{false};
// Stores the flag and nothing more, because very little may be called from inside a signal
// handler.
extern "C" void OnStopSignal(int) { gStopSignal = true; }

// The loop sees a stop signal between frames; a frame or a shutdown that runs long must not keep
// it waiting, so past a grace time the process ends without the rest of its shutdown.
void WatchForStopSignal() {
  // Detached, so a run that ends in time does not have to join it; it simply goes with the
  // process.
  std::thread([] {
    using namespace std::chrono_literals;
    while (!gStopSignal) std::this_thread::sleep_for(20ms);
    std::this_thread::sleep_for(800ms);
    // Written with a raw write, as the main thread may be stuck while holding a stream; the size
    // minus one leaves out the closing zero byte.
    static constexpr char kLine[] = "stopped by a signal: the client did not end in time\n";
    (void)!write(STDERR_FILENO, kLine, sizeof kLine - 1);
    // _exit skips static destructors and exit handlers, which would otherwise run here while the
    // main thread still uses the same objects.
    _exit(0);
  }).detach();
}

// Pause and quit save the device store, so nothing typed into settings or consents is lost.
class DeviceStoreSaver : public engine::Component {
 public:
  // Not owned. RunClient sets it right after adding the component; while it is null both callbacks
  // do nothing.
  engine::DeviceStore* store = nullptr;

 protected:
  // Only the way into the background saves, since the system may end a paused app without a
  // further call; the resume (false) is ignored.
  void OnApplicationPause(bool paused) override {
    if (paused && store) store->SaveIfDirty();
  }
  void OnApplicationQuit() override {
    if (store) store->SaveIfDirty();
  }
};

// Tells a file that cannot be opened (nullopt) from an empty one (an empty string). Binary mode
// keeps the bytes as they are on disk.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// A phone language by its English name.
std::optional<engine::SystemLanguage> DeviceLanguageNamed(std::string_view name) {
  using L = engine::SystemLanguage;
  // Names are compared exactly, so "German" matches while "german" or "de" gives nullopt.
  static constexpr std::pair<std::string_view, L> kNames[] = {
      {"Arabic", L::Arabic},
      {"Chinese", L::Chinese},
      {"ChineseSimplified", L::ChineseSimplified},
      {"ChineseTraditional", L::ChineseTraditional},
      {"English", L::English},
      {"French", L::French},
      {"German", L::German},
      {"Indonesian", L::Indonesian},
      {"Italian", L::Italian},
      {"Japanese", L::Japanese},
      {"Korean", L::Korean},
      {"Portuguese", L::Portuguese},
      {"Romanian", L::Romanian},
      {"Russian", L::Russian},
      {"Spanish", L::Spanish},
      {"Swedish", L::Swedish},
      {"Thai", L::Thai},
      {"Turkish", L::Turkish},
      {"Ukrainian", L::Ukrainian},
      {"Vietnamese", L::Vietnamese}};
  for (const auto& [n, l] : kNames)
    if (n == name) return l;
  return std::nullopt;
}

}  // namespace

// Fills in the defaults, then walks the arguments once, so a later option overrides an earlier one
// of the same name. The first bad argument ends the walk with its message in error; --help does
// not end it, and RunClient looks at help before error.
ClientOptions ParseClientOptions(int argc, char** argv) {
  ClientOptions o;
  o.resourceFolder = CLIENT_RESOURCE_DIR;
  // An unset or empty HOME falls back to a folder in the working directory.
  if (const char* home = std::getenv("HOME"); home && *home) {
    o.dataFolder = std::filesystem::path(home) / ".local/share/quill-client";
  } else {
    o.dataFolder = ".quill-client";
  }
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Takes the next argument as the option's value and moves i past it, whatever it looks like.
    // When there is none it sets error and leaves out untouched, so the branches below may run on
    // with an empty p: the check at the end of the loop body stops the parse.
    auto value = [&](std::filesystem::path& out) {
      if (i + 1 >= argc) {
        o.error = a + " needs a value";
        return;
      }
      out = argv[++i];
    };
    std::filesystem::path p;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--settings") {
      value(p);
      o.settingsFile = p;
    } else if (a == "--script") {
      value(p);
      o.scriptFile = p;
    } else if (a == "--data") {
      value(o.dataFolder);
    } else if (a == "--resources") {
      value(o.resourceFolder);
    } else if (a == "--world") {
      o.world = true;
      // The case is optional: "--world march" takes march, while "--world --seed 5" leaves the
      // case empty because the next argument starts with '-'. A settings file placed right after
      // --world would be read as the case, and its '.' refused.
      if (i + 1 < argc && argv[i + 1][0] != '-') {
        // The case names a fixture file: letters, digits and '_' only, so it stays a name.
        const std::string name = argv[++i];
        // The cast to unsigned char matters: isalnum is undefined for the negative values a plain
        // char can have outside ASCII.
        const bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        if (plain) {
          o.worldCase = name;
        } else {
          o.error = "--world takes a case name of letters, digits and '_'";
        }
      }
    } else if (a == "--lord") {
      value(p);
      o.lord = p.string();
      const bool plain = !o.lord.empty() && std::all_of(o.lord.begin(), o.lord.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
      });
      // Only the form is checked here, not whether such a lord exists. A missing value keeps its
      // own "needs a value" message.
      if (!plain && o.error.empty())
        o.error = "--lord takes a lord's name (sample, brenna, no_alliance, edda)";
    } else if (a == "--port") {
      value(p);
      char* end = nullptr;
      const std::string text = p.string();
      const long port = std::strtol(text.c_str(), &end, 10);
      // The whole text must be a number, so "8080x" is refused. The top is 65533 because the next
      // two ports are used as well: 65533 + 2 = 65535, the highest there is. The 0 that means free
      // ports cannot be typed, only left as the default.
      if (o.error.empty() && (text.empty() || *end != '\0' || port < 1024 || port > 65533)) {
        o.error = "--port needs a port from 1024 to 65533";
      } else {
        o.port = static_cast<uint16_t>(port);
      }
    } else if (a == "--seed") {
      value(p);
      char* end = nullptr;
      const std::string text = p.string();
      const unsigned long seed = std::strtoul(text.c_str(), &end, 10);
      // strtoul accepts a minus sign and wraps the value round, so "-1" has to be refused by its
      // first character.
      if (text.empty() || *end != '\0' || text[0] == '-' || seed > 0xffffffffUL) {
        o.error = "--seed needs a whole number from 0 to 4294967295";
      } else {
        o.townSeed = static_cast<uint32_t>(seed);
      }
    } else if (a == "--deny-photos") {
      o.denyPhotos = true;
    } else if (a == "--device-language") {
      value(p);
      o.deviceLanguage = DeviceLanguageNamed(p.string());
      if (!o.deviceLanguage && o.error.empty())
        o.error = "--device-language takes a language's English name, such as German";
    } else if (a == "--maintenance") {
      value(p);
      char* end = nullptr;
      const std::string text = p.string();
      const double minutes = std::strtod(text.c_str(), &end);
      // Written as !(minutes > 0) so that "nan", which strtod accepts, is refused too. Fractions
      // are fine: 0.5 is half a minute. 525600 is 365 * 24 * 60.
      if (text.empty() || *end != '\0' || !(minutes > 0) || minutes > 525600) {
        o.error = "--maintenance needs minutes (more than 0, at most a year)";
      } else {
        o.maintenanceMinutes = minutes;
      }
    } else if (!a.empty() && a[0] != '-' && !o.settingsFile) {
      // The first bare argument is the settings file. A second one, or one that follows
      // --settings, ends up as an unknown argument.
      o.settingsFile = a;
    } else {
      o.error = "unknown argument " + a;
    }
    if (!o.error.empty()) break;
  }
  return o;
}

// Each key counts only when it has the expected JSON type; otherwise the default of RunSettings
// stays, without a message.
RunSettings ReadRunSettings(const std::string& jsonText) {
  RunSettings s;
  // With exceptions turned off, malformed text gives a discarded value that is not an object, so
  // the result is all defaults plus the environment's key.
  auto j = nlohmann::json::parse(jsonText, nullptr, false);
  if (j.is_object()) {
    if (auto it = j.find("LocalServers"); it != j.end() && it->is_boolean()) {
      s.LocalServers = it->get<bool>();
    }
    if (auto it = j.find("AttributionDevKey"); it != j.end() && it->is_string()) {
      s.AttributionDevKey = it->get<std::string>();
    }
    if (auto it = j.find("AttributionAppId"); it != j.end() && it->is_string()) {
      s.AttributionAppId = it->get<std::string>();
    }
    auto flag = [&j](const char* key, bool& out) {
      if (auto it = j.find(key); it != j.end() && it->is_boolean()) out = it->get<bool>();
    };
    flag("useAPKExpansionFiles", s.useAPKExpansionFiles);
    flag("SaveDebug", s.SaveDebug);
    flag("ShutdownTutorial", s.ShutdownTutorial);
    flag("ForcedTutoStartIdx", s.ForcedTutoStartIdx);
    if (auto it = j.find("StartTutoIdx"); it != j.end() && it->is_string()) {
      if (auto group =
              base::ParseEnum<nDataTables::ForcedTutorialGroupType>(it->get<std::string>()))
        s.StartTutoIdx = *group;
    }
    // Device is a nested object: the same names at the top level of the settings have no effect
    // here.
    if (auto d = j.find("Device"); d != j.end() && d->is_object()) {
      if (auto it = d->find("NetworkCountry"); it != d->end() && it->is_string())
        s.NetworkCountry = it->get<std::string>();
      if (auto it = d->find("ExpansionFile"); it != d->end() && it->is_string())
        s.ExpansionFile = it->get<std::string>();
      if (auto it = d->find("StoragePermission"); it != d->end() && it->is_string()) {
        // "granted" needs no branch, as it is the default; an unknown word leaves that default
        // too.
        const std::string answer = it->get<std::string>();
        if (answer == "when asked") s.StoragePermission = platform::StorageAnswer::GrantedWhenAsked;
        if (answer == "refused") s.StoragePermission = platform::StorageAnswer::Refused;
      }
      // Sizes outside a phone's are ignored rather than trusted.
      auto number = [](const nlohmann::json& v, float& out) {
        // Writes out only on success. The bounds also keep the later cast to int within range.
        if (!v.is_number()) return false;
        const double x = v.get<double>();
        if (!(x >= 0 && x <= 16384)) return false;
        out = static_cast<float>(x);
        return true;
      };
      if (auto it = d->find("Screen"); it != d->end() && it->is_array() && it->size() == 2) {
        float w = 0, h = 0;
        // Both sides must pass before either is stored, so [1920, 0] keeps the full 1280 x 720
        // instead of mixing the two.
        if (number((*it)[0], w) && number((*it)[1], h) && w >= 1 && h >= 1) {
          s.ScreenWidth = static_cast<int>(w);
          s.ScreenHeight = static_cast<int>(h);
        }
      }
      if (auto it = d->find("SafeArea"); it != d->end() && it->is_array() && it->size() == 4) {
        // Zeros are allowed here, since a safe area may start at the screen's corner. One bad
        // number drops the whole rectangle.
        engine::Rect r;
        if (number((*it)[0], r.x) && number((*it)[1], r.y) && number((*it)[2], r.width) &&
            number((*it)[3], r.height))
          s.SafeArea = r;
      }
    }
  }
  // A key given at run time wins over the file's.
  if (const char* key = std::getenv("CLIENT_ATTRIBUTION_KEY"); key && *key) {
    s.AttributionDevKey = key;
  }
  return s;
}

// Returns 2 for a command line, settings file or script it cannot use, 1 when the local servers do
// not start, and otherwise the loop's exit code.
int RunClient(int argc, char** argv) {
  ClientOptions options = ParseClientOptions(argc, argv);
  if (options.help) {
    std::cout << ClientLoop::HelpText();
    return 0;
  }
  if (!options.error.empty()) {
    std::cerr << "error: " << options.error << "\n" << ClientLoop::HelpText();
    return 2;
  }
  // The shipped defaults are looked up in the resource folder, so --resources changes which
  // defaults are read as well.
  const std::filesystem::path settingsPath =
      options.settingsFile.value_or(options.resourceFolder / "settings.default.json");
  std::optional<std::string> settingsText = ReadText(settingsPath);
  if (!settingsText) {
    std::cerr << "error: cannot read the settings file " << settingsPath << "\n";
    return 2;
  }
  std::vector<std::string> scriptLines;
  if (options.scriptFile) {
    std::ifstream in(*options.scriptFile);
    if (!in) {
      std::cerr << "error: cannot read the script " << *options.scriptFile << "\n";
      return 2;
    }
    // The script is read whole before anything is started, so a wrong file name fails at once.
    for (std::string line; std::getline(in, line);) scriptLines.push_back(line);
  }

  // Only a warning: the run goes on, and settings or consents given in it are lost at the end.
  if (std::string why = FolderProblem(options.dataFolder); !why.empty()) {
    std::cerr << "warning: the data folder " << options.dataFolder << " cannot be written (" << why
              << "); nothing is saved this run\n";
  }
  engine::DeviceStore store(options.dataFolder / "DeviceStore.json");
  core::ApplicationData::SetDeviceStore(&store);
  if (!core::ApplicationData::LoadSettings(*settingsText)) return 2;
  // The same text goes to three readers: ApplicationData above, this one for the keys without a
  // home there, and the network manager's server settings below.
  const RunSettings run = ReadRunSettings(*settingsText);

  engine::RealClock clock;
  engine::Engine engine(clock);
  {
    // The device's persistent data folder: the debug file, the chat background picture and the
    // like belong beside the device store, never in the folder the client was started from.
    engine::ApplicationConfig app = engine.GetApplication().Config();
    app.persistentDataPath = options.dataFolder;
    if (options.deviceLanguage) app.systemLanguage = *options.deviceLanguage;
    engine.GetApplication().Configure(std::move(app));
  }
  engine.GetScreen().SetSize(run.ScreenWidth, run.ScreenHeight);
  if (run.SafeArea) engine.GetScreen().SetSafeArea(*run.SafeArea);
  engine::Resources resources(options.resourceFolder / "3_AssetBundle");
  core::Resmanager::SetBuiltInResources(&resources);

  LocalServers servers;
  engine::BundleCache bundleCache(options.dataFolder / "bundles");
  net::NetworkManager* network = net::NetworkManager::instance();
  network->serverSettings.Load(*settingsText);
  if (run.LocalServers) {
    LocalServers::Options local;
    local.world = options.world;
    local.worldCase = options.worldCase;
    local.lord = options.lord;
    local.port = options.port;
    // Start has to succeed before the URLs are asked for: with port 0 the servers listen on free
    // ports that are not known earlier.
    if (!servers.Start(options.dataFolder / "content", CLIENT_SAMPLE_FIXTURE, local)) return 1;
    // Comes after serverSettings.Load, so that the loopback address replaces every login address
    // the settings gave.
    for (auto& address : network->serverSettings.LoginServerAddress) address = servers.LoginUrl();
    if (auto* assets = core::AssetManager::instance()) assets->SetCDNIP(servers.ContentUrl());
    // The local content server stands in for the translation service, over plain loopback HTTP.
    social::ConfigureChatTranslation(network->Http(), servers.ContentUrl(), true);
    if (options.maintenanceMinutes) {
      // The window is given in nanoseconds of wall-clock time: 1.5 minutes is 1.5 * 60e9 = 90e9
      // ns, so it closes 90 seconds from now.
      const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
      servers.SetMaintenance(now, now + static_cast<int64_t>(*options.maintenanceMinutes * 60e9));
    }
  }
  // The bundle check of the login reads the asset list over the network manager's HTTP client.
  if (auto* assets = core::AssetManager::instance()) {
    // Outside the LocalServers branch, because a run against remote servers needs the HTTP client
    // and the bundle cache as well.
    assets->Configure(&network->Http(), &bundleCache);
  }

  engine::Object* managers = core::ManagerRoot(engine);
  managers->AddComponent<DeviceStoreSaver>()->store = &store;

  // The UI manager's root, and the start scene's popup root (inactive until the start-up
  // activates it).
  engine::Object* uiRoot = engine.CreateObject("UI Root");
  uiRoot->AddComponent<widgets::UIRoot>();
  uiRoot->AddComponent<engine::Camera>();
  engine::Object* depthPopup = engine.CreateObject("StandardDepthPopup");
  depthPopup->AddComponent<engine::Camera>();
  engine.CreateObject("UI Root", depthPopup)->AddComponent<widgets::UIRoot>();
  depthPopup->SetActive(false);
  // Every service, hook, source and opener the client runs with.
  platform::LocalAndroidServicesOptions device;
  device.networkCountry = run.NetworkCountry;
  device.fetchedExpansionFilePath = run.ExpansionFile;
  device.photosDenied = options.denyPhotos;
  // Seeded before the composition root exists and before the first frame, so that a seeded run
  // starts its draws from the same point each time.
  if (options.townSeed) town::TownRandom().Seed(*options.townSeed);
  device.storage = run.StoragePermission;
  CompositionRoot root(engine, uiRoot,
                       {&bundleCache, [] { return gStopSignal.load(); }, servers.StoreProducts(),
                        servers.SdkServiceStatus(), device});
  // Installed only when storage is not granted from the start. The lambda asks the device on each
  // call, so an answer that changes during the run is seen.
  if (run.StoragePermission != platform::StorageAnswer::Granted) {
    core::Resmanager::SetBuiltInReadable(
        [&device = root.Device()] { return device.StorageReadable(); });
  }
  if (run.LocalServers) {
    // The local store: a purchase is granted by the local continent server before it succeeds.
    routine::GetCashPackageHooks().purchase =
        [&servers](const std::string& productId, std::function<void(const std::string&)> done) {
          // Before a login there is no lord, and the server is asked with an empty id. done runs
          // inside this call, before purchase returns.
          const auto& login = core::GameData::rspLogin_data;
          done(servers.PurchaseCashPackage(login ? login->LordID.value_or("") : "", productId));
        };
  }

  // The fields are filled in before RunRealTime starts the frames, so the start-up code that runs
  // in them finds its settings in place.
  auto* starter = engine.CreateObject("GameStarter")->AddComponent<GameStarter>();
  {
    using A = core::ApplicationData;
    starter->GameServer = network->serverSettings.GameServer;
    starter->MarketType = A::MarketType;
    starter->GameVersion = A::GameVersion;
    starter->QAVersion = A::QAVersion;
    starter->UpdateTimeStamp = A::UpdateTimeStamp;
    starter->LoginBG = A::LoginBG;
    starter->CurrencyCode = A::CurrencyCode;
    starter->BypassSDK = A::bBypassSDK;
    starter->ShowFps = A::bShowFps;
    starter->ShowDebugLog = A::bShowDebugLog();
    starter->ShowDebugNetwork = A::bShowDebugNetwork;
    starter->LocalizeDebugMode = A::bLocalizeDebugMode;
    starter->IgnoreNetworkResponseTime = A::bIgnoreNetworkResponseTime;
    starter->IphoneHeadTest = A::bPhoneHeadTest;
    starter->DisableMarketingLoginDepth = A::bDisableMarketingLoginDepth;
    starter->FieldPreload = A::bFieldPreload;
    starter->NotShowAppearGreatman = A::NotShowAppearGreatman;
    starter->arabTest = A::arabTest;
    starter->TableCheck = A::TableCheck;
    starter->useAPKExpansionFiles = run.useAPKExpansionFiles;
    starter->SaveDebug = run.SaveDebug;
    starter->ShutdownTutorial = run.ShutdownTutorial;
    starter->ForcedTutoStartIdx = run.ForcedTutoStartIdx;
    starter->StartTutoIdx = run.StartTutoIdx;
    starter->standardDepthPopup = depthPopup;
    starter->AttributionDevKey = run.AttributionDevKey;
    starter->AttributionAppId = run.AttributionAppId;
    starter->android = &root.Device();
    starter->bundleCache = &bundleCache;
  }

  ClientLoop loop(engine, std::cout, std::cerr);
  // Every opened popup has a fresh serial, so the sum moves with each open and close.
  loop.SetChangeCounter([] {
    // Asking HasInstance first means that counting popups does not itself touch a UI manager that
    // is not there yet.
    if (!ui::UIManager::HasInstance()) return 0;
    const ui::UIManager* m = ui::UIManager::instance();
    uint64_t sum = static_cast<uint64_t>(m->GetCurGameState()) * 1000003u;
    // Popups with serials 4 and 7 add 125 + 218 = 343, and closing the second leaves 125. The
    // result is only compared with the previous one, so losing high bits in the cast to int does
    // no harm.
    for (const auto& p : m->PopupList()) sum += p.serial * 31u + 1;
    return static_cast<int>(sum);
  });
  // The camera and the gallery stand in for the phone's: they hand back the named file.
  const std::filesystem::path pictureBase =
      options.scriptFile ? options.scriptFile->parent_path() : std::filesystem::path();
  // An empty answer means success; any other text is the error that ClientLoop reports for the
  // line. A relative name counts from the script's folder, or from the working directory when
  // there is no script.
  loop.SetPictureSink([&root, pictureBase](const std::string& file) -> std::string {
    if (file.empty()) {
      root.Device().SetPictureFile("");
      return {};
    }
    std::filesystem::path path(file);
    if (path.is_relative()) path = pictureBase / path;
    std::error_code ec;
    // The error_code overload keeps an unreadable path from throwing out of a frame; it simply
    // counts as no file.
    if (!std::filesystem::is_regular_file(path, ec)) return "picture: no file at " + path.string();
    root.Device().SetPictureFile(path.string());
    return {};
  });
  loop.SetNetworkSink([&root](bool reachable) { root.Device().SetInternetReachable(reachable); });
  loop.AddScriptLines(std::move(scriptLines));
  // Only a terminal's quit may cut a wait short. Piped input is queued far ahead of its execution,
  // so a quit at its end would otherwise cancel waits that come before it.
  loop.QuitEndsWaits(isatty(STDIN_FILENO) == 1);
  // getline can block for good, so this thread is detached and holds the input queue rather than
  // the loop.
  std::thread([input = loop.Input()] {
    for (std::string line; std::getline(std::cin, line);) input->Push(line);
    // Marks the end of input; the loop quits once the lines queued before it are used up.
    input->Close();
  }).detach();

  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
  WatchForStopSignal();
  // The flag is tested before Step, so no further script line runs after a signal.
  engine.RunRealTime([&] { return !gStopSignal && loop.Step(); });
  if (gStopSignal) engine::log::Info("stopped by a signal");

  engine.Quit();  // OnApplicationQuit: the device store is saved
  // Saves again for whatever other components stored in their own quit handling after the saver
  // had its turn.
  store.SaveIfDirty();
  servers.Stop();
  // These two are static and would keep pointing at the device and the store, which are destroyed
  // when this function returns.
  core::Resmanager::SetBuiltInReadable(nullptr);
  core::ApplicationData::SetDeviceStore(nullptr);
  std::cout << std::flush;
  return loop.ExitCode();
}

}  // namespace app
