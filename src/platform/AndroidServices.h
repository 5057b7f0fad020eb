// The device services the game reaches through the platform bridge: the network country,
// runtime permissions, the camera and gallery pickers, the clipboard, the expansion-file
// downloader and the system browser. Asynchronous results (permission requests, pictures)
// arrive on a later frame on the main thread, from Update.
//
//   platform::LocalAndroidServices device({.networkCountry = "de"});
//   device.AttachTo(engine);
//   device.RequestPermissions({kReadStorage}, [](const std::vector<PermissionResult>& r) {...});
//   device.PickImage("", "image/*", [](std::optional<std::string> path) {...});
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/FrameQueue.h"

namespace engine {
class Engine;
}

namespace platform {

enum class PermissionState { Denied, Granted, ShouldAsk };

// How a device answers for its shared storage, where a phone build's data file lives: already
// granted, granted once asked, or refused when asked.
enum class StorageAnswer { Granted, GrantedWhenAsked, Refused };

struct PermissionResult {
  std::string permission;
  bool granted = false;
  bool operator==(const PermissionResult&) const = default;
};

using PermissionCallback = std::function<void(const std::vector<PermissionResult>&)>;
// The picture's file path, or nothing when the player backed out or it failed.
using PictureCallback = std::function<void(std::optional<std::string>)>;

class AndroidServices {
 public:
  virtual ~AndroidServices() = default;

  // The ISO country of the mobile network as the device reports it (any case); empty when
  // unknown.
  virtual std::string GetNetworkCountryIso() = 0;

  virtual bool IsPermissionGranted(const std::string& permission) const = 0;
  virtual void RequestPermissions(const std::vector<std::string>& permissions,
                                  PermissionCallback done) = 0;

  virtual PermissionState CameraPermission() const = 0;
  virtual PermissionState GalleryPermission() const = 0;
  virtual void TakePicture(PictureCallback done) = 0;
  virtual void PickImage(const std::string& title, const std::string& mimeFilter,
                         PictureCallback done) = 0;
  virtual void OpenAppSettings() = 0;

  virtual std::string GetClipboardText() const = 0;
  virtual void SetClipboardText(const std::string& text) = 0;

  // The main expansion file's path; empty while the device has none.
  virtual std::string GetMainExpansionFilePath() = 0;
  virtual void FetchExpansionFile() = 0;

  virtual void OpenUrl(const std::string& url) = 0;

  // Delivers due results; once per frame on the main thread.
  virtual void Update() = 0;
  virtual void AttachTo(engine::Engine& engine) = 0;
};

struct LocalAndroidServicesOptions {
  std::string networkCountry;
  // The expansion file the device has; empty: none until FetchExpansionFile, which then
  // provides fetchedExpansionFilePath.
  std::string expansionFilePath;
  std::string fetchedExpansionFilePath;
  // What the camera and the gallery hand back; empty: the player backs out.
  std::string pictureFile;
  // The player refused the camera and the gallery their permissions.
  bool photosDenied = false;
  StorageAnswer storage = StorageAnswer::Granted;
};

// The executable's: every permission granted (the camera and the gallery unless refused by the
// options), an in-memory clipboard, pickers that return the configured file, a browser that only
// logs.
class LocalAndroidServices final : public AndroidServices {
 public:
  explicit LocalAndroidServices(LocalAndroidServicesOptions options = {});

  std::string GetNetworkCountryIso() override { return options_.networkCountry; }
  bool IsPermissionGranted(const std::string& permission) const override;
  void RequestPermissions(const std::vector<std::string>& permissions,
                          PermissionCallback done) override;
  // Whether the device's shared storage, and the data file on it, may be read.
  bool StorageReadable() const { return storageGranted_; }
  PermissionState CameraPermission() const override { return PhotoPermission(); }
  PermissionState GalleryPermission() const override { return PhotoPermission(); }
  void TakePicture(PictureCallback done) override;
  void PickImage(const std::string& title, const std::string& mimeFilter,
                 PictureCallback done) override;
  void OpenAppSettings() override;
  // What the camera and the gallery hand back from now on; empty: the player backs out.
  void SetPictureFile(std::string path) { options_.pictureFile = std::move(path); }
  std::string GetClipboardText() const override { return clipboard_; }
  void SetClipboardText(const std::string& text) override { clipboard_ = text; }
  std::string GetMainExpansionFilePath() override { return options_.expansionFilePath; }
  void FetchExpansionFile() override;
  void OpenUrl(const std::string& url) override;
  const std::vector<std::string>& OpenedUrls() const { return opened_; }
  // Whether the device has a network link; the headless device's link is loopback's until a
  // script cuts it.
  bool InternetReachable() const { return reachable_; }
  void SetInternetReachable(bool reachable) { reachable_ = reachable; }
  void Update() override { queue_.Pump(); }
  void AttachTo(engine::Engine& engine) override { queue_.AttachTo(engine); }

 private:
  PermissionState PhotoPermission() const {
    return options_.photosDenied ? PermissionState::Denied : PermissionState::Granted;
  }
  LocalAndroidServicesOptions options_;
  bool storageGranted_ = true;
  std::string clipboard_;
  std::vector<std::string> opened_;
  bool reachable_ = true;
  FrameQueue queue_;
};

// For tests: every call recorded; permission and picture answers scripted per call, delivered
// after the given number of frames or never.
class ScriptedAndroidServices final : public AndroidServices {
 public:
  struct PermissionAnswer {
    bool grant = true;
    int delayFrames = 1;  // 0: never answers
  };
  struct PictureAnswer {
    std::optional<std::string> path;
    int delayFrames = 1;  // 0: never answers
  };

  void SetNetworkCountry(std::string country) { country_ = std::move(country); }
  void SetPermission(const std::string& permission, bool granted) {
    granted_[permission] = granted;
  }
  void SetCameraPermission(PermissionState s) { camera_ = s; }
  void SetGalleryPermission(PermissionState s) { gallery_ = s; }
  void SetExpansionFilePath(std::string path) { expansion_ = std::move(path); }
  // What the next request answers (first in first out); without one: grant / no picture, on
  // the next frame. A granting answer also marks the permissions granted.
  void ScriptPermissions(PermissionAnswer answer) { permissionAnswers_.push_back(answer); }
  void ScriptPicture(PictureAnswer answer) { pictureAnswers_.push_back(std::move(answer)); }

  const std::vector<std::string>& Calls() const { return calls_; }
  std::size_t PendingResults() const { return queue_.Pending(); }

  std::string GetNetworkCountryIso() override;
  bool IsPermissionGranted(const std::string& permission) const override;
  void RequestPermissions(const std::vector<std::string>& permissions,
                          PermissionCallback done) override;
  PermissionState CameraPermission() const override { return camera_; }
  PermissionState GalleryPermission() const override { return gallery_; }
  void TakePicture(PictureCallback done) override;
  void PickImage(const std::string& title, const std::string& mimeFilter,
                 PictureCallback done) override;
  void OpenAppSettings() override { calls_.push_back("OpenAppSettings"); }
  std::string GetClipboardText() const override { return clipboard_; }
  void SetClipboardText(const std::string& text) override;
  std::string GetMainExpansionFilePath() override;
  void FetchExpansionFile() override { calls_.push_back("FetchExpansionFile"); }
  void OpenUrl(const std::string& url) override { calls_.push_back("OpenUrl " + url); }
  void Update() override { queue_.Pump(); }
  void AttachTo(engine::Engine& engine) override { queue_.AttachTo(engine); }

 private:
  void AnswerPicture(PictureCallback done);

  std::string country_;
  std::map<std::string, bool> granted_;
  PermissionState camera_ = PermissionState::Granted;
  PermissionState gallery_ = PermissionState::Granted;
  std::string expansion_;
  std::string clipboard_;
  std::vector<PermissionAnswer> permissionAnswers_;
  std::vector<PictureAnswer> pictureAnswers_;
  std::vector<std::string> calls_;
  FrameQueue queue_;
};

}  // namespace platform
