// Profile pictures: the change popup (which page, the waiting time between changes, the camera
// and the gallery), the cut popup that fits the photo to the screen and sends the square under
// the selector, the selector itself, the portrait component that shows a lord's picture and
// follows its changes, and the pictures held in memory.
//
//   auto* portrait = textureObj->AddComponent<login::ProfileTexture>();
//   portrait->SetInfo(lordId, heroType);   // the picture when in use, else the hero portrait
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "login/OptionPages.h"
#include "rules/device/ProfileImage.h"
#include "tables/enums/HeroEnums.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspGetPortraitData_data;
struct RspGetPortraitInfo_data;
}  // namespace packet_client2continent

namespace login {

struct ProfileImageInfo {
  std::string LordID;
  std::vector<uint8_t> TextureDataList;  // JPEG
  int64_t ChangeTime = 0;                // server time, nanoseconds
  int64_t NetworkTime = 0;
  bool IsUsed = false;
};

// The own lord's picture, kept in memory only.
struct MyProfileImage {
  static inline std::optional<ProfileImageInfo> info;
};

// Other lords' pictures in insertion order, oldest first; past the cap the oldest goes first,
// whatever its age of use. Together with MyProfileImage this is the client's profile image
// holder (what the game calls GameData::ProfileImageData); nothing of it is written to the device.
struct ProfileImageCache {
  static constexpr std::size_t kMaxLocalSaveCount = 50;  // GameConst default
  static inline std::vector<ProfileImageInfo> others;
  // Fresh information (no bytes): a lord in use whose change time moved is downloaded again;
  // the bytes held stay until the download replaces them.
  static void AddProfileImageInfo(ProfileImageInfo info);
  // A complete entry (bytes included) merged in place or appended, and the lord's portraits told.
  static void UpdateProfileImageData(ProfileImageInfo info);
  static void RemoveProfileImageData(const std::string& lordId);
  // The own lord only: the picture is no longer in use and its bytes go.
  static void ReleaseProfileImageData(const std::string& lordId);
  static std::size_t MaxLocalSaveCount();
};

// A line per held picture for the debug log (lord, in use, change and network times, bytes);
// the empty text while the debug log is off.
std::string DebugProfileImageData(std::span<const ProfileImageInfo> _Data);

// The own entry for the own lord id, else the cached entry of that lord, or none.
std::optional<ProfileImageInfo> GetProfileImageInfo(const std::string& lordId);

inline constexpr int32_t kProfileImageChangeTimeSec = 14400;
inline constexpr int kProfileImageCuttingMinimumSize = 50;
inline constexpr int kProfileImageServerSaveSize = 256;

// The login's portrait state of the own lord: in use or not and the last change, so the change
// popup and its waiting time hold after a restart. The picture itself comes with its own request.
void RspGetPortraitInfo(const std::string& lordId,
                        const packet_client2continent::RspGetPortraitInfo_data& rsp);
// Sends the picture; the reply makes it the own picture in use and tells every observer.
void ReqSetPortrait(std::vector<uint8_t> bytes);
// Removes the own picture; without one held nothing is sent and a notice says so.
void ReqDeletePortrait();
void NotifyChangeProfileImage(const std::string& lordId);

// One lord's portrait information. A cached other lord answers false at once without a request;
// the own lord is always asked. An empty id does nothing.
void ReqGetPortraitInfo(const std::string& lordId, std::function<void(bool isUse)> callback = {});
// Joins the lord to the batch sent after this frame (one request for every id asked meanwhile).
void GetProfileImageInfoList(const std::string& lordId);
// Queues a picture download; downloads go one per ApplicationData::UpdateTimeStamp seconds, the
// first at once.
void ReqDelayedGetPortraitData(const std::string& lordId);
void ReqGetPortraitData(const std::string& lordId);
void RspGetPortraitData(const std::string& lordId,
                        const packet_client2continent::RspGetPortraitData_data& rsp);
// Reports another lord's picture; a report too soon after the last shows the time left.
void ReqReportPortrait(const std::string& lordId);
// Shows a lord's picture on the texture: through its ProfileTexture when it carries one, else the
// hero's small portrait. Unchecked lords join the next batch; a checked lord in use without an
// entry is downloaded directly. Nothing for an empty id or no hero.
void SetProfileImageTexture(widgets::UITexture* texture, const std::string& lordId,
                            nDataTables::GreatManType greatManType, bool checkedProfileInfo,
                            bool isUsed = false);
// The own lord, with the lord's main hero.
void SetProfileImageTexture(widgets::UITexture* texture);
// The own lord's portrait on a texture that then follows every change of the picture.
void ShowOwnPortrait(widgets::UITexture& texture);
// The hub's batch and download state (the game keeps these beside its request families).
struct ProfileImageRequests {
  static inline bool bGetCashedProfileInfo = false;
  static inline bool bGetPortraitDataTimer = false;
  // Forgets the batch and download state and empties the hub's queues.
  static void Reset();
};
// The picture file a picker handed back, decoded; none when missing, too large or damaged.
std::optional<rules::Image> LoadPictureFile(const std::string& path);

class ProfileImageChangePopup : public OptionPage {
 public:
  enum class ThisPopupType { Change = 0, Select = 1 };

  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> contentLabel{this, "Content"};
  widgets::Part<widgets::UILabel> btn1Label{this, "Button1/Label"};
  widgets::Part<widgets::UILabel> btn2Label{this, "Button2/Label"};
  widgets::Part<widgets::UIButton> btn1Button{this, "Button1"};
  widgets::Part<widgets::UIButton> btn2Button{this, "Button2"};
  ThisPopupType thisPopupType = ThisPopupType::Select;
  std::optional<ProfileImageInfo> profileImageInfo;

  static ThisPopupType GetThisPopupType(const std::optional<ProfileImageInfo>& info,
                                        int64_t serverTime);
  void SetPopup(ThisPopupType type);
  void OnChange();
  void OnRelease();
  void OnCamera();
  void OnGallery();
  void OpenPermissionSettingPopup();
  static void OpenIOSSettingPopup_CB();
  // A picker's answer: the file is loaded and offered for cutting.
  void OnPictureFile(const std::optional<std::string>& path);
  // A picked photo: offered for cutting when larger than the minimum on both sides.
  void OnPicture(const rules::Image& photo);

 protected:
  void Start() override;
  void Update() override;

 private:
  // The camera's or the gallery's picker, or the permission popup when it is denied.
  void Pick(bool camera);
};

// The square selector of the cut popup: pinched to resize, dragged within its two anchors.
class ProfileImageCutter : public engine::Component {
 public:
  int selectorSizeChangePower = 10;
  engine::Object* offsetOfTopLeft = nullptr;
  engine::Object* offsetOfBottomRight = nullptr;
  engine::Object* rect = nullptr;  // the photo area
  widgets::UISprite* selectoreSprite = nullptr;
  widgets::UIWidget* widget = nullptr;  // on `rect`
  bool moved = false;
  int minRootSize = 0;
  bool pressed = false;

  void SetSelectorSize(float change);
  bool CheckPossibleInput(engine::Vec2 screen) const;
  void OnDrag(engine::Vec2 screen);
  void OnPress() {
    pressed = true;
    moved = false;
  }
  void OnRelease() { pressed = false; }

 protected:
  void Start() override;
  void Update() override;
};

class ProfileImageCutPopup : public OptionPage {
 public:
  widgets::Part<widgets::UITexture> texture{this, "Texture"};
  widgets::Part<widgets::UISprite> cutterSprite{this, "Cutter"};
  rules::Image photo;

  // Shows the photo, scaled down to fit the UI root when larger.
  void SetTexture(const rules::Image& image);
  void SetInfo(const rules::Image& image) { SetTexture(image); }
  // Cuts and sends the square under the selector; an empty cut is not sent.
  bool OnSelect();
  ProfileImageCutter* Cutter();

 protected:
  void Awake() override;
};

// A lord's portrait: the lord's own picture while it is in use, else the hero's small portrait.
class ProfileTexture : public core::GameNotification {
 public:
  std::string lordID;
  nDataTables::GreatManType greatManType{};
  widgets::UITexture* texture = nullptr;
  rules::Image picture;  // the decoded picture shown, empty when none

  void SetInfo(const std::string& _LordID, nDataTables::GreatManType _GreatManType);
  void SetProfileImage();
  void OnChangeProfileImage(const std::string& _LordID) override;
};

class ProfileImageCantChangePopup : public OptionPage {
 public:
  widgets::Part<widgets::UILabel> label{this, "Label"};

 protected:
  void Update() override;
};

void RegisterProfileImagePopups();

}  // namespace login
