#include "login/ProfileImageUI.h"

#include "core/GameData.h"
#include "engine/Log.h"
#include "net/NetworkManager.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "rules/TimeUtils.h"
#include "ui/UIText.h"

namespace login {

namespace pc = packet_client2continent;
using ui::PopupType;

namespace {
constexpr const char* kSheet = "String_UI_LordInfo";
constexpr int64_t kNs = 1'000'000'000;

int64_t ServerTime() {
  auto* net = net::NetworkManager::instance();
  return net ? net->GetServerTime() : 0;
}

std::string MyLordId() {
  const auto& login = core::GameData::rspLogin_data;
  return login && login->LordID ? *login->LordID : std::string();
}

widgets::UIRoot* Root(engine::Engine& e) {
  for (auto* o : e.Roots())
    if (auto* r = o->GetComponent<widgets::UIRoot>()) return r;
  return nullptr;
}
}  // namespace

void ReqSetPortrait(std::vector<uint8_t> bytes) {
  pc::ReqSetPortrait_data req;
  req.PictureData = bytes;
  routine::GameRoutine::instance()->Send(
      req, [bytes](const std::shared_ptr<pc::RspSetPortrait_data>& rsp) {
        ProfileImageInfo info = MyProfileImage::info.value_or(ProfileImageInfo{});
        info.LordID = MyLordId();
        info.TextureDataList = bytes;
        info.IsUsed = true;
        info.ChangeTime = rsp->LastUpdateTime;
        MyProfileImage::info = info;
        auto* hub = routine::GameRoutine::instance();
        hub->OpenNotifyPopup(ui::LocalText(kSheet, 5));
        const std::string id = info.LordID;
        hub->Notify([&id](core::GameNotification& v) { v.OnChangeProfileImage(id); });
      });
}

// --- Change popup ---

ProfileImageChangePopup::ThisPopupType ProfileImageChangePopup::GetThisPopupType(
    const std::optional<ProfileImageInfo>& info, int64_t serverTime) {
  if (!info) return ThisPopupType::Select;
  if (info->IsUsed) return ThisPopupType::Change;
  return info->ChangeTime + kProfileImageChangeTimeSec * kNs <= serverTime ? ThisPopupType::Select
                                                                           : ThisPopupType::Change;
}

void ProfileImageChangePopup::Start() {
  profileImageInfo = MyProfileImage::info;
  thisPopupType = GetThisPopupType(profileImageInfo, ServerTime());
  SetPopup(thisPopupType);
}

void ProfileImageChangePopup::SetPopup(ThisPopupType type) {
  thisPopupType = type;
  auto weak = WeakAs<ProfileImageChangePopup>();
  if (type == ThisPopupType::Select) {
    titleLabel->SetText(ui::LocalText(kSheet, 1));
    contentLabel->SetText(ui::LocalText(kSheet, 2));
    btn1Label->SetText(ui::LocalText(kSheet, 3));
    btn2Label->SetText(ui::LocalText(kSheet, 4));
    // The camera and gallery plug-ins are not part of this client; the buttons stay unbound.
    btn1Button->onClick.clear();
    btn2Button->onClick.clear();
    return;
  }
  titleLabel->SetText(ui::LocalText(kSheet, 6));
  btn1Label->SetText(ui::LocalText(kSheet, 8));
  btn2Label->SetText(ui::LocalText(kSheet, 9));
  widgets::EventDelegate::Set(btn1Button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnChange();
  });
  Update();
}

void ProfileImageChangePopup::Update() {
  if (thisPopupType != ThisPopupType::Change || !profileImageInfo) return;
  int64_t remaining =
      profileImageInfo->ChangeTime + kProfileImageChangeTimeSec * kNs - ServerTime();
  std::string left =
      remaining >= 1
          ? ui::LocalFormat(kSheet, 46, rules::GameUtils::GetTimeTextUseNanoSec(remaining))
          : std::string();
  contentLabel->SetText(ui::LocalFormat(kSheet, 7, left));
}

void ProfileImageChangePopup::OnChange() {
  if (profileImageInfo &&
      rules::GameUtils::CheckCanModifyProfileImage(profileImageInfo->ChangeTime, ServerTime(),
                                                   kProfileImageChangeTimeSec)) {
    SetPopup(ThisPopupType::Select);
    return;
  }
  routine::GameRoutine::instance()->OpenNotifyPopup(
      ui::LocalText(kSheet, profileImageInfo ? 20 : 21));
}

void ProfileImageChangePopup::OnPicture(const rules::Image& photo) {
  if (photo.width > kProfileImageCuttingMinimumSize &&
      photo.height > kProfileImageCuttingMinimumSize) {
    if (auto* cut =
            ui::UIManager::instance()->MakePopup<ProfileImageCutPopup>(PopupType::ProfileImageCut))
      cut->SetTexture(photo);
  } else {
    engine::log::Info("photo too small " + std::to_string(photo.width) + "x" +
                      std::to_string(photo.height));
  }
  OnClickBackButton();
}

// --- Cut popup ---

void ProfileImageCutPopup::SetTexture(const rules::Image& image) {
  photo = image;
  auto* root = Root(GetEngine());
  const float W = root ? static_cast<float>(root->manualWidth) : 1280.f;
  const float H = root ? static_cast<float>(root->manualHeight) : 720.f;
  float w = static_cast<float>(image.width), h = static_cast<float>(image.height);
  if (w > W || h > H) {
    if (w - W > h - H) {
      h = W / w * h;
      w = W;
    } else {
      w = H / h * w;
      h = H;
    }
  }
  texture->SetDimensions(static_cast<int>(w), static_cast<int>(h));
  texture->GetObject().SetLocalPosition({0, 0, 0});
}

bool ProfileImageCutPopup::OnSelect() {
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  const auto tp = texture->GetObject().LocalPosition();
  const auto sp = cutterSprite->GetObject().LocalPosition();
  const float sw = static_cast<float>(cutterSprite->Width()),
              sh = static_cast<float>(cutterSprite->Height());
  auto cut = rules::GameUtils::CutProfileImage(photo, {tp.x - w / 2, tp.y - h / 2, w, h},
                                               {sp.x - sw / 2, sp.y - sh / 2, sw, sh},
                                               kProfileImageServerSaveSize);
  // Nothing to show: sending it would only start the waiting time.
  if (cut.bytes.empty()) {
    engine::log::Info("profile cut empty: " + cut.error);
    return false;
  }
  ReqSetPortrait(std::move(cut.bytes));
  OnClickBackButton();
  return true;
}

void RegisterProfileImagePopups() {
  ui::UIManager::RegisterPopupController<ProfileImageChangePopup>(PopupType::ProfileImageChange);
  ui::UIManager::RegisterPopupController<ProfileImageCutPopup>(PopupType::ProfileImageCut);
}

}  // namespace login
