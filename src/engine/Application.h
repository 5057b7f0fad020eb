// Facts about the application and the device, and the few calls the program makes to its
// host: quit, open a web address, target frame rate.
//
//   engine::ApplicationConfig cfg;
//   cfg.persistentDataPath = dir.Path();            // tests: a temporary folder
//   engine.GetApplication().Configure(cfg);
//   app.OpenURL("https://example.com/help");        // recorded and logged; true
//   app.OpenURL("file:///etc/passwd");              // refused; false, a warning
//
// Hazards: only http and https addresses are opened. Values here are given at start-up;
// nothing reads the real device except the defaults of DeviceName/OperatingSystem.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer, WindowsEditor, OSXEditor };

enum class SystemLanguage {
  Unknown,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Romanian,
  Russian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
};

struct ApplicationConfig {
  std::filesystem::path persistentDataPath;
  std::filesystem::path temporaryCachePath;  // empty: persistentDataPath / "cache"
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
  std::string deviceModel = "headless";
  std::string deviceName = "headless";
  std::string deviceUniqueIdentifier;
  std::string operatingSystem = "Linux";
  SystemLanguage systemLanguage = SystemLanguage::English;
  std::string version = "0.0.1";
  std::string identifier = "com.example.client";
};

class Application {
 public:
  explicit Application(Engine& engine) : engine_(engine) {}

  void Configure(ApplicationConfig config) { config_ = std::move(config); }
  const ApplicationConfig& Config() const { return config_; }

  const std::filesystem::path& PersistentDataPath() const { return config_.persistentDataPath; }
  std::filesystem::path TemporaryCachePath() const;
  RuntimePlatform Platform() const { return config_.platform; }
  bool IsMobilePlatform() const;
  const std::string& DeviceModel() const { return config_.deviceModel; }
  const std::string& DeviceName() const { return config_.deviceName; }
  const std::string& OperatingSystem() const { return config_.operatingSystem; }
  SystemLanguage GetSystemLanguage() const { return config_.systemLanguage; }
  void SetSystemLanguage(SystemLanguage l) { config_.systemLanguage = l; }
  const std::string& Version() const { return config_.version; }

  // Frames per second the executable's loop aims at; -1 or 0 means as fast as possible.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  // Requests the end of the run (OnApplicationQuit goes out once).
  void Quit();
  bool IsQuitting() const;

  // Records and logs the address for the host to open; only http:// and https:// are accepted.
  bool OpenURL(std::string_view url);
  const std::vector<std::string>& OpenedURLs() const { return openedUrls_; }

 private:
  Engine& engine_;
  ApplicationConfig config_;
  int targetFrameRate_ = -1;
  std::vector<std::string> openedUrls_;
};

}  // namespace engine
