#include "platform/AndroidServices.h"

#include "engine/Log.h"

namespace platform {

namespace {

bool IsStoragePermission(const std::string& permission) {
  return permission == "android.permission.READ_EXTERNAL_STORAGE" ||
         permission == "android.permission.WRITE_EXTERNAL_STORAGE";
}

}  // namespace

// Reads options_ rather than the parameter, which has been moved from by then; this relies on
// options_ being declared before storageGranted_.
LocalAndroidServices::LocalAndroidServices(LocalAndroidServicesOptions options)
    : options_(std::move(options)), storageGranted_(options_.storage == StorageAnswer::Granted) {}

bool LocalAndroidServices::IsPermissionGranted(const std::string& permission) const {
  return !IsStoragePermission(permission) || storageGranted_;
}

void LocalAndroidServices::RequestPermissions(const std::vector<std::string>& permissions,
                                              PermissionCallback done) {
  std::vector<PermissionResult> results;
  bool asksStorage = false;
  // The storage answer is the device's own; every other permission is granted.
  const bool grantStorage = options_.storage != StorageAnswer::Refused;
  for (const auto& p : permissions) {
    asksStorage = asksStorage || IsStoragePermission(p);
    results.push_back({p, !IsStoragePermission(p) || grantStorage});
  }
  if (asksStorage) {
    engine::log::Info(std::string("the device asks the player for its storage: ") +
                      (grantStorage ? "granted" : "refused"));
  }
  // The queue is this object's own, so the work never outlives it.
  queue_.Post(1, [this, done = std::move(done), results, grant = asksStorage && grantStorage] {
    // Set before the callback, so code in it already sees the storage as readable. With
    // GrantedWhenAsked, IsPermissionGranted stays false between the request and this point. A
    // refusal changes nothing.
    if (grant) storageGranted_ = true;
    if (done) done(results);
  });
}

void LocalAndroidServices::OpenAppSettings() {
  engine::log::Info("the device would open the application's settings");
}

void LocalAndroidServices::TakePicture(PictureCallback done) {
  std::optional<std::string> path;
  // The path is taken at the time of the call, so a later SetPictureFile does not alter a picture
  // already pending.
  if (!options_.pictureFile.empty()) path = options_.pictureFile;
  queue_.Post(1, [done = std::move(done), path] {
    if (done) done(path);
  });
}

void LocalAndroidServices::PickImage(const std::string&, const std::string&, PictureCallback done) {
  TakePicture(std::move(done));
}

void LocalAndroidServices::FetchExpansionFile() {
  // Takes effect at once, without the queue, and keeps a path that is already there.
  if (options_.expansionFilePath.empty())
    options_.expansionFilePath = options_.fetchedExpansionFilePath;
}

void LocalAndroidServices::OpenUrl(const std::string& url) {
  // The address is kept for OpenedUrls and left out of the log line.
  opened_.push_back(url);
  engine::log::Info("a web page would open in the browser here");
}

std::string ScriptedAndroidServices::GetNetworkCountryIso() {
  calls_.push_back("GetNetworkCountryIso");
  return country_;
}

// A permission never set or granted counts as refused, unlike in the local class, which grants
// everything but storage. Being const, this query leaves no entry in the call list.
bool ScriptedAndroidServices::IsPermissionGranted(const std::string& permission) const {
  auto it = granted_.find(permission);
  return it != granted_.end() && it->second;
}

void ScriptedAndroidServices::RequestPermissions(const std::vector<std::string>& permissions,
                                                 PermissionCallback done) {
  std::string call = "RequestPermissions";
  for (const auto& p : permissions) call += " " + p;
  calls_.push_back(call);
  PermissionAnswer answer;
  if (!permissionAnswers_.empty()) {
    answer = permissionAnswers_.front();
    permissionAnswers_.erase(permissionAnswers_.begin());
  }
  // The scripted answer is used up all the same, and the callback is dropped without being called.
  if (answer.delayFrames <= 0) return;
  queue_.Post(answer.delayFrames, [this, permissions, answer, done = std::move(done)] {
    std::vector<PermissionResult> results;
    for (const auto& p : permissions) {
      if (answer.grant) granted_[p] = true;
      // Reports the resulting state, not the answer: a permission granted earlier still comes back
      // as granted when the answer is a refusal.
      results.push_back({p, IsPermissionGranted(p)});
    }
    if (done) done(results);
  });
}

// Camera and gallery draw from the same list of answers, so scripts must be queued in the order of
// the calls, whichever picker they go to.
void ScriptedAndroidServices::AnswerPicture(PictureCallback done) {
  PictureAnswer answer;
  if (!pictureAnswers_.empty()) {
    answer = std::move(pictureAnswers_.front());
    pictureAnswers_.erase(pictureAnswers_.begin());
  }
  if (answer.delayFrames <= 0) return;
  queue_.Post(answer.delayFrames, [path = answer.path, done = std::move(done)] {
    if (done) done(path);
  });
}

void ScriptedAndroidServices::TakePicture(PictureCallback done) {
  calls_.push_back("TakePicture");
  AnswerPicture(std::move(done));
}

void ScriptedAndroidServices::PickImage(const std::string& title, const std::string& mimeFilter,
                                        PictureCallback done) {
  calls_.push_back("PickImage \"" + title + "\" " + mimeFilter);
  AnswerPicture(std::move(done));
}

void ScriptedAndroidServices::SetClipboardText(const std::string& text) {
  // Only the call is recorded; the text is read back through GetClipboardText.
  calls_.push_back("SetClipboardText");
  clipboard_ = text;
}

std::string ScriptedAndroidServices::GetMainExpansionFilePath() {
  calls_.push_back("GetMainExpansionFilePath");
  return expansion_;
}

}  // namespace platform
