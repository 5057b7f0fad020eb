// Profile pictures: the change popup (which page, the waiting time between changes), the cut
// popup that fits the photo to the screen and sends the square under the selector, and the
// own lord's cached picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "login/OptionPages.h"
#include "rules/ProfileImage.h"
#include "widgets/Sprite.h"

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

inline constexpr int32_t kProfileImageChangeTimeSec = 14400;
inline constexpr int kProfileImageCuttingMinimumSize = 50;
inline constexpr int kProfileImageServerSaveSize = 256;

// Sends the picture; the reply makes it the own picture in use and tells every observer.
void ReqSetPortrait(std::vector<uint8_t> bytes);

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
  // A picked photo: offered for cutting when larger than the minimum on both sides.
  void OnPicture(const rules::Image& photo);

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
};

void RegisterProfileImagePopups();

}  // namespace login
