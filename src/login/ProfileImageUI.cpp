/*
 * Lets the player pick, cut, send and remove the own lord's profile picture, and paints lords'
 * portraits from the pictures held in memory. The change popup reads the own entry once when it
 * starts, shows either the waiting page or the picking page, and hands a decoded photo to the cut
 * popup, which sends the square under its selector. Server replies write to MyProfileImage::info
 * and ProfileImageCache::others, which GetProfileImageInfo reads back. A portrait repaints when
 * told that its lord's picture changed, so the held data has to be updated before the notification
 * goes out. Picker answers, button handlers and the delayed binding hold weak handles, because
 * their popup may be gone by the time they run.
 */
#include "login/ProfileImageUI.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/NanoTicks.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/services/Services.h"
#include "engine/Log.h"
#include "login/LordRelations.h"
#include "login/OtherLordInfo.h"
#include "platform/AndroidServices.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/TimeUtils.h"
#include "ui/Popups.h"
#include "ui/UIText.h"
#include "widgets/UICamera.h"

namespace login {

namespace pc = packet_client2continent;
using ui::PopupType;

namespace {
constexpr const char* kSheet = "String_UI_LordInfo";

// On the same nanosecond scale as ProfileImageInfo::ChangeTime, so the two are compared and
// subtracted without conversion.
int64_t ServerTime() { return routine::HubNet::CurrentServerTime(); }

std::string MyLordId() { return MyLordID(); }

platform::AndroidServices* Device() { return core::services::Get<platform::AndroidServices>(); }

// Used for the log line only; every state other than Denied and Granted reads as ShouldAsk.
std::string PermissionName(platform::PermissionState s) {
  switch (s) {
    case platform::PermissionState::Denied:
      return "Denied";
    case platform::PermissionState::Granted:
      return "Granted";
    default:
      return "ShouldAsk";
  }
}

// Returns the first root object that carries a UIRoot, or null. Both callers cope with null: the
// cut popup falls back to 1280 by 720, and the selector keeps minRootSize at 0, which turns its
// screen limit off.
widgets::UIRoot* Root(engine::Engine& e) {
  for (auto* o : e.Roots())
    if (auto* r = o->GetComponent<widgets::UIRoot>()) return r;
  return nullptr;
}
}  // namespace

// The bytes are needed twice, once in the request and once in the reply handler: the handler takes
// only the change time from the reply, so the picture it stores is the copy captured here. Nothing
// held in memory changes until the reply arrives.
void ReqSetPortrait(std::vector<uint8_t> bytes) {
  pc::ReqSetPortrait_data req;
  req.PictureData = bytes;
  routine::Hub<routine::HubCore>()->Send(
      req, [bytes](const std::shared_ptr<pc::RspSetPortrait_data>& rsp) {
        ProfileImageInfo info;
        info.LordID = MyLordId();
        info.TextureDataList = bytes;
        info.IsUsed = true;
        // The waiting time counts from the server's own change time, not from the moment the reply
        // is handled, which goes into NetworkTime instead.
        info.ChangeTime = rsp->LastUpdateTime;
        info.NetworkTime = ServerTime();
        ProfileImageCache::UpdateProfileImageData(info);
        routine::Hub<routine::HubCore>()->OpenNotifyPopup(ui::LocalText(kSheet, 5));
      });
}

void ReqDeletePortrait() {
  auto* hub = routine::Hub<routine::HubCore>();
  // An entry without bytes counts as no picture here, even when it is marked in use, which is the
  // state RspGetPortraitInfo describes before the download has come.
  if (!MyProfileImage::info || MyProfileImage::info->TextureDataList.empty()) {
    hub->OpenNotifyPopup(ui::LocalText(kSheet, 19));
    return;
  }
  hub->Send(pc::ReqDeletePortrait_data{}, [](const std::shared_ptr<pc::RspDeletePortrait_data>&) {
    // Released first, then announced: portraits re-read the entry inside the notification and
    // would paint the old picture again if the two calls were swapped.
    ProfileImageCache::ReleaseProfileImageData(MyLordId());
    routine::Hub<routine::HubCore>()->OpenNotifyPopup(ui::LocalText(kSheet, 10));
    NotifyChangeProfileImage(MyLordId());
  });
}

void RspGetPortraitInfo(const std::string& lordId, const pc::RspGetPortraitInfo_data& rsp) {
  // This error is taken to mean that the lord does not exist, so the held entry is dropped. Any
  // other error leaves the entry as it was, and the portrait keeps showing what it had.
  if (rsp.Error == nDataTables::ErrorCode::EC_InvalidParam) {
    core::Debug::Log("RspGetPortraitInfo this user not exist " + lordId);
    ProfileImageCache::RemoveProfileImageData(lordId);
    return;
  }
  if (rsp.Error != nDataTables::ErrorCode::EC_None) {
    core::Debug::Log("RspGetPortraitInfo etc error");
    return;
  }
  if (lordId.empty()) return;
  // Carries the state and times but no bytes; AddProfileImageInfo decides whether a download is
  // needed.
  ProfileImageInfo fresh;
  fresh.LordID = lordId;
  fresh.ChangeTime = rsp.LastUpdateTime;
  fresh.IsUsed = rsp.IsUse;
  fresh.NetworkTime = ServerTime();
  ProfileImageCache::AddProfileImageInfo(std::move(fresh));
  NotifyChangeProfileImage(lordId);
}

// Returns a copy, so a caller holding it, such as the change popup, does not see later changes to
// the held data. The own lord is never looked up among the others: if the own entry is missing or
// belongs to another id, the answer is none.
std::optional<ProfileImageInfo> GetProfileImageInfo(const std::string& lordId) {
  if (!lordId.empty() && lordId == MyLordId()) {
    // A picture kept from an account signed in before is not this lord's.
    const auto& mine = MyProfileImage::info;
    return mine && mine->LordID == lordId ? mine : std::nullopt;
  }
  for (const auto& e : ProfileImageCache::others)
    if (e.LordID == lordId) return e;
  return std::nullopt;
}

std::optional<rules::Image> LoadPictureFile(const std::string& path) {
  std::error_code ec;
  // The error_code overload reports a missing or unreadable file through ec instead of throwing,
  // so a bad path ends as an empty result.
  const auto size = std::filesystem::file_size(path, ec);
  // A picker hands back any file: the size is checked before anything is read.
  if (ec || size == 0 || size > rules::kMaxImageBytes) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  auto decoded = rules::DecodeImage(bytes);
  if (!decoded.image) return std::nullopt;
  return std::move(decoded.image);
}

// --- Change popup ---

ProfileImageChangePopup::ThisPopupType ProfileImageChangePopup::GetThisPopupType(
    const std::optional<ProfileImageInfo>& info, int64_t serverTime) {
  if (!info) return ThisPopupType::Select;
  if (info->IsUsed) return ThisPopupType::Change;
  return info->ChangeTime + base::SecToNano(kProfileImageChangeTimeSec) <= serverTime
             ? ThisPopupType::Select
             : ThisPopupType::Change;
}

void ProfileImageChangePopup::Start() {
  profileImageInfo = GetProfileImageInfo(MyLordId());
  thisPopupType = GetThisPopupType(profileImageInfo, ServerTime());
  SetPopup(thisPopupType);
}

// Switches the same two buttons between two meanings: camera and gallery on the Select page,
// change and remove on the Change page. It is called from Start and again from OnChange when the
// wait is over.
void ProfileImageChangePopup::SetPopup(ThisPopupType type) {
  thisPopupType = type;
  auto weak = WeakAs<ProfileImageChangePopup>();
  if (type == ThisPopupType::Select) {
    titleLabel->SetText(ui::LocalText(kSheet, 1));
    contentLabel->SetText(ui::LocalText(kSheet, 2));
    btn1Label->SetText(ui::LocalText(kSheet, 3));
    btn2Label->SetText(ui::LocalText(kSheet, 4));
    // Bound at the next frame, so the tap that opened this page cannot also pick.
    routine::Hub<routine::HubCore>()->DelayVoidDelegate(0, [weak] {
      auto* s = weak.Get();
      // A frame has passed since the request, so the popup may be closed or on the other page;
      // binding the pickers then would give the Change page's buttons the wrong actions.
      if (!s || s->thisPopupType != ThisPopupType::Select) return;
      widgets::EventDelegate::Set(s->btn1Button->onClick, [weak] {
        if (auto* p = weak.Get()) p->OnCamera();
      });
      widgets::EventDelegate::Set(s->btn2Button->onClick, [weak] {
        if (auto* p = weak.Get()) p->OnGallery();
      });
    });
    return;
  }
  titleLabel->SetText(ui::LocalText(kSheet, 6));
  btn1Label->SetText(ui::LocalText(kSheet, 8));
  btn2Label->SetText(ui::LocalText(kSheet, 9));
  widgets::EventDelegate::Set(btn1Button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnChange();
  });
  widgets::EventDelegate::Set(btn2Button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnRelease();
  });
  // Fills the content label at once; the Change branch above sets the title and buttons but not
  // this text.
  Update();
}

// Runs the countdown on the Change page and leaves the Select page's text alone. With a change
// made 3 hours ago, 14400 - 10800 leaves 3600 seconds, passed on in nanoseconds. At zero or below
// the time part becomes empty and the surrounding sentence stays.
void ProfileImageChangePopup::Update() {
  if (thisPopupType != ThisPopupType::Change || !profileImageInfo) return;
  int64_t remaining =
      profileImageInfo->ChangeTime + base::SecToNano(kProfileImageChangeTimeSec) - ServerTime();
  std::string left =
      remaining >= 1
          ? ui::LocalFormat(kSheet, 46, rules::GameUtils::GetTimeTextUseNanoSec(remaining))
          : std::string();
  contentLabel->SetText(ui::LocalFormat(kSheet, 7, left));
}

// Moves to the Select page in the same popup once the wait is over. Otherwise the popup stays
// where it is and shows a notice: text 20 when an entry exists but is still waiting, text 21 when
// there is no entry to judge by.
void ProfileImageChangePopup::OnChange() {
  if (profileImageInfo &&
      rules::GameUtils::CheckCanModifyProfileImage(profileImageInfo->ChangeTime, ServerTime(),
                                                   kProfileImageChangeTimeSec)) {
    SetPopup(ThisPopupType::Select);
    return;
  }
  routine::Hub<routine::HubCore>()->OpenNotifyPopup(
      ui::LocalText(kSheet, profileImageInfo ? 20 : 21));
}

// Closing right away is possible because the reply handler of ReqDeletePortrait works on the held
// data and the hub, not on this popup.
void ProfileImageChangePopup::OnRelease() {
  ReqDeletePortrait();
  OnClickBackButton();
}

void ProfileImageChangePopup::OnCamera() { Pick(true); }
void ProfileImageChangePopup::OnGallery() { Pick(false); }

void ProfileImageChangePopup::Pick(bool camera) {
  auto* device = Device();
  if (!device) return;
  const auto state = camera ? device->CameraPermission() : device->GalleryPermission();
  core::Debug::Log((camera ? "Camera permission 111_______" : "Gallery permission_______") +
                   PermissionName(state));
  // Only an outright denial stops here and points to the settings. ShouldAsk goes on to the device
  // call just as Granted does.
  if (state == platform::PermissionState::Denied) {
    OpenPermissionSettingPopup();
    return;
  }
  auto weak = WeakAs<ProfileImageChangePopup>();
  // The answer comes back later, possibly after the popup was closed; the weak handle then turns
  // it into nothing.
  auto arrived = [weak](std::optional<std::string> path) {
    if (auto* s = weak.Get()) s->OnPictureFile(path);
  };
  if (camera)
    device->TakePicture(std::move(arrived));
  else
    device->PickImage("", "image/*", std::move(arrived));
}

void ProfileImageChangePopup::OpenPermissionSettingPopup() {
  if (auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(PopupType::OK))
    ok->SetPopupTitle(ui::LocalText(kSheet, 22), ui::LocalText(kSheet, 58),
                      ui::LocalText(kSheet, 24), &ProfileImageChangePopup::OpenIOSSettingPopup_CB);
}

// Static, so the permission popup can hold it as a plain function without depending on the change
// popup that opened it.
void ProfileImageChangePopup::OpenIOSSettingPopup_CB() {
  if (auto* device = Device()) device->OpenAppSettings();
}

// A missing path and a file that fails to load are handled alike: a log line, and the popup stays
// open for another try.
void ProfileImageChangePopup::OnPictureFile(const std::optional<std::string>& path) {
  std::optional<rules::Image> photo;
  if (path) photo = LoadPictureFile(*path);
  if (!photo) {
    engine::log::Info("photo is null " + path.value_or(""));
    return;
  }
  OnPicture(*photo);
}

void ProfileImageChangePopup::OnPicture(const rules::Image& photo) {
  // Both sides must be strictly larger than the minimum: 51 by 51 is offered for cutting, 50 by
  // 400 is not. Either way this popup closes afterwards.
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
  // The photo is kept at its full pixel size. Only the widget is scaled for display, and OnSelect
  // cuts from this copy.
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
  // The anchors below are placed at plus and minus half the widget's size around the origin, so
  // the photo has to be centred there. Shown at 800 by 600, it puts them at (-400, 300) and (400,
  // -300).
  texture->GetObject().SetLocalPosition({0, 0, 0});
  texture->mainTexture = "ProfileImageCut";
  texture->textureWidth = image.width;
  texture->textureHeight = image.height;
  // The selector may cover the photo as shown, no more.
  const float hw = static_cast<float>(texture->Width()) / 2,
              hh = static_cast<float>(texture->Height()) / 2;
  if (auto* cutter = Cutter()) {
    if (cutter->offsetOfTopLeft) cutter->offsetOfTopLeft->SetLocalPosition({-hw, hh, 0});
    if (cutter->offsetOfBottomRight) cutter->offsetOfBottomRight->SetLocalPosition({hw, -hh, 0});
  }
  // The selector is a square inside the photo, so the shorter side limits it: on a photo shown at
  // 800 by 600 a selector of 700 shrinks to 600, while a smaller one keeps its size.
  const int side = std::min(texture->Width(), texture->Height());
  if (cutterSprite->Width() > side) cutterSprite->SetDimensions(side, side);
}

// --- Selector ---

void ProfileImageCutter::Start() {
  selectoreSprite = GetObject().GetComponent<widgets::UISprite>();
  if (auto* r = Root(GetEngine())) minRootSize = std::min(r->manualWidth, r->manualHeight);
  // Stays null when rect is not set yet; SetSelectorSize then looks the widget up itself.
  if (rect) widget = rect->GetComponent<widgets::UIWidget>();
}

void ProfileImageCutter::Update() {
  const auto& input = GetEngine().GetInput();
  const auto& touches = input.Touches();
  // Two or more fingers resize and a single one drags, never both in the same frame. The frame is
  // skipped unless every finger moved, yet only the first two are measured.
  if (touches.size() >= 2) {
    const bool allMoving = std::all_of(touches.begin(), touches.end(), [](const engine::Touch& t) {
      return t.phase == engine::TouchPhase::Moved;
    });
    if (!allMoving) return;
    const engine::Vec2 a = touches[0].position, b = touches[1].position;
    // Subtracting the frame's movement gives where each finger was before. Fingers now at x 100
    // and 300 that moved by -5 and +5 were at 105 and 295, so the gap went from 190 to 200 and the
    // selector grows.
    const engine::Vec2 pa{a.x - touches[0].deltaPosition.x, a.y - touches[0].deltaPosition.y};
    const engine::Vec2 pb{b.x - touches[1].deltaPosition.x, b.y - touches[1].deltaPosition.y};
    const float before = std::hypot(pa.x - pb.x, pa.y - pb.y);
    const float now = std::hypot(a.x - b.x, a.y - b.y);
    SetSelectorSize(now - before);
  } else if (touches.size() == 1 && touches[0].phase == engine::TouchPhase::Moved &&
             CheckPossibleInput(touches[0].position)) {
    moved = true;
    OnDrag(touches[0].position);
  }
}

// Only the direction of the pinch counts, not its strength: each call moves both sides by
// selectorSizeChangePower. The minimum is tested first, then the photo, then the screen. With the
// default step of 10, shrinking from 60 lands on the minimum of 50, and growing from 295 on a
// photo whose shorter side is 300 stops at 300 instead of 305.
void ProfileImageCutter::SetSelectorSize(float change) {
  if (!selectoreSprite) selectoreSprite = GetObject().GetComponent<widgets::UISprite>();
  if (!selectoreSprite) return;
  const int step = change > 0 ? selectorSizeChangePower : -selectorSizeChangePower;
  const int w = selectoreSprite->Width() + step, h = selectoreSprite->Height() + step;
  const auto* photo = widget ? widget : (rect ? rect->GetComponent<widgets::UIWidget>() : nullptr);
  const int photoSide = photo ? std::min(photo->Width(), photo->Height()) : 0;
  if (w <= kProfileImageCuttingMinimumSize || h <= kProfileImageCuttingMinimumSize) {
    selectoreSprite->SetDimensions(kProfileImageCuttingMinimumSize,
                                   kProfileImageCuttingMinimumSize);
  } else if (photo && (w >= photoSide || h >= photoSide)) {
    selectoreSprite->SetDimensions(photoSide, photoSide);
  } else if (minRootSize > 0 && (w > minRootSize || h > minRootSize)) {
    core::Debug::Log("selector larger than the screen");
  } else {
    selectoreSprite->SetDimensions(w, h);
  }
}

bool ProfileImageCutter::CheckPossibleInput(engine::Vec2 screen) const {
  // Only the photo itself takes the drag: anything drawn over it refuses it.
  const engine::Object* hit = widgets::UICamera::Raycast(GetEngine(), screen);
  return hit && hit == rect;
}

void ProfileImageCutter::OnDrag(engine::Vec2 screen) {
  if (!offsetOfTopLeft || !offsetOfBottomRight) return;
  engine::Object* parent = GetObject().Parent();
  if (!parent) return;
  const engine::Vec3 world = widgets::UICamera::ScreenToWorld(GetObject(), screen);
  const engine::Vec3 p = parent->InverseTransformPoint(world);
  const engine::Vec3 tl = parent->InverseTransformPoint(offsetOfTopLeft->Position());
  const engine::Vec3 br = parent->InverseTransformPoint(offsetOfBottomRight->Position());
  const float half = selectoreSprite ? static_cast<float>(selectoreSprite->Width()) / 2 : 0;
  // std::clamp is undefined when the low bound exceeds the high one, which happens when the
  // selector is larger than the space between the anchors; the low bound is used then.
  const auto clamp = [](float v, float lo, float hi) {
    return lo > hi ? lo : std::clamp(v, lo, hi);
  };
  const float x = clamp(p.x, tl.x + half, br.x - half);
  // The y axis points up, so the bottom anchor gives the low bound and the top anchor the high
  // one.
  const float y = clamp(p.y, br.y + half, tl.y - half);
  GetObject().SetLocalPosition({x, y, GetObject().LocalPosition().z});
}

// --- Portrait ---

void ProfileTexture::SetInfo(const std::string& _LordID, nDataTables::GreatManType _GreatManType) {
  if (!texture) texture = GetObject().GetComponent<widgets::UITexture>();
  lordID = _LordID;
  greatManType = _GreatManType;
  SetProfileImage();
}

// Works from the held data alone and sends no request, so it can be repeated on every change. It
// chooses between the lord's picture, a blank square and the hero portrait, and resets the decoded
// picture in each case so that none is left over from an earlier lord.
void ProfileTexture::SetProfileImage() {
  if (!texture) texture = GetObject().GetComponent<widgets::UITexture>();
  if (!texture) return;
  const auto entry = GetProfileImageInfo(lordID);
  if (entry && entry->IsUsed) {
    // Bytes still on their way leave the square blank until they arrive; bytes that do not
    // decode show the hero instead.
    picture = {};
    if (!entry->TextureDataList.empty()) {
      auto decoded = rules::DecodeImage(entry->TextureDataList);
      if (!decoded.image) {
        texture->mainTexture = rules::GameUtils::GetSmallGreatManImage(greatManType);
        texture->textureWidth = texture->textureHeight = 0;
        return;
      }
      picture = std::move(*decoded.image);
    }
    // The name carries the lord id, so each lord's picture has its own texture name.
    texture->mainTexture = "ProfileImage/" + lordID;
    texture->textureWidth = kProfileImageServerSaveSize;
    texture->textureHeight = kProfileImageServerSaveSize;
    return;
  }
  picture = {};
  texture->mainTexture = rules::GameUtils::GetSmallGreatManImage(greatManType);
  texture->textureWidth = texture->textureHeight = 0;
}

void ProfileTexture::OnChangeProfileImage(const std::string& _LordID) {
  // An empty id means SetInfo has not given this portrait a lord yet, so even a notification with
  // an empty id is ignored.
  if (!lordID.empty() && lordID == _LordID) SetProfileImage();
}

void ProfileImageCantChangePopup::Update() { label->SetText(ui::LocalFormat(kSheet, 12, 1)); }

void ProfileImageCutPopup::Awake() {
  OptionPage::Awake();
  auto& tex = texture->GetObject();
  // CheckPossibleInput accepts a drag only when the raycast hits this very object, and the
  // collider gives the raycast something to hit.
  if (!tex.GetComponent<widgets::BoxCollider>()) tex.AddComponent<widgets::BoxCollider>();
  auto& sel = cutterSprite->GetObject();
  // An existing selector, button or collider is reused and one is added only when missing, so none
  // of them is doubled.
  auto* cutter = sel.GetComponent<ProfileImageCutter>();
  if (!cutter) cutter = sel.AddComponent<ProfileImageCutter>();
  // The selector gets its photo area and anchors here; without both anchors OnDrag does nothing.
  // The anchors get their real places in SetTexture, once the photo's size is known.
  cutter->rect = &tex;
  cutter->offsetOfTopLeft = widgets::FindOrCreatePath(GetObject(), "TopLeft");
  cutter->offsetOfBottomRight = widgets::FindOrCreatePath(GetObject(), "BottomRight");
  // A sprite no wider than the minimum starts at 256 by 256, the size the cut is sent at.
  // SetTexture reduces it again if the photo is shown smaller than that.
  if (cutterSprite->Width() <= kProfileImageCuttingMinimumSize)
    cutterSprite->SetDimensions(kProfileImageServerSaveSize, kProfileImageServerSaveSize);
  auto weak = WeakAs<ProfileImageCutPopup>();
  auto* confirm = widgets::FindOrCreatePath(GetObject(), "SelectButton");
  auto* button = confirm->GetComponent<widgets::UIButton>();
  if (!button) button = confirm->AddComponent<widgets::UIButton>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* s = weak.Get()) s->OnSelect();
  });
}

ProfileImageCutter* ProfileImageCutPopup::Cutter() {
  return cutterSprite->GetObject().GetComponent<ProfileImageCutter>();
}

// Returns false and leaves the popup open when the cut gives no bytes, so the player can move the
// selector and try again.
bool ProfileImageCutPopup::OnSelect() {
  const float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
  const auto tp = texture->GetObject().LocalPosition();
  const auto sp = cutterSprite->GetObject().LocalPosition();
  const float sw = static_cast<float>(cutterSprite->Width()),
              sh = static_cast<float>(cutterSprite->Height());
  // Local positions are centres, so half the size is taken off to get each rectangle's low corner.
  // A photo shown at 800 by 600 at the origin becomes (-400, -300, 800, 600), and a selector of
  // 200 at (100, 50) becomes (0, -50, 200, 200). The two compare directly only while photo and
  // selector share a parent.
  auto cut = rules::GameUtils::CutProfileImage(photo, {tp.x - w / 2, tp.y - h / 2, w, h},
                                               {sp.x - sw / 2, sp.y - sh / 2, sw, sh},
                                               kProfileImageServerSaveSize);
  // Nothing to show: sending it would only start the waiting time.
  if (cut.bytes.empty()) {
    engine::log::Info("profile cut empty: " + cut.error);
    return false;
  }
  engine::log::Info("profile picture cut: " + std::to_string(static_cast<int>(sw)) + " square at " +
                    std::to_string(static_cast<int>(sp.x - tp.x)) + "," +
                    std::to_string(static_cast<int>(sp.y - tp.y)) + " of the photo shown at " +
                    std::to_string(static_cast<int>(w)) + "x" +
                    std::to_string(static_cast<int>(h)) + ", sent as " +
                    std::to_string(cut.bytes.size()) + " bytes of JPEG");
  // The bytes are moved away here, so the log line that reads their count has to come first.
  ReqSetPortrait(std::move(cut.bytes));
  OnClickBackButton();
  return true;
}

// Ties each popup type to its class. OnPicture asks MakePopup for the cut popup with the same
// pair, so the two places have to agree.
void RegisterProfileImagePopups() {
  ui::UIManager::RegisterPopupController<ProfileImageChangePopup>(PopupType::ProfileImageChange);
  ui::UIManager::RegisterPopupController<ProfileImageCutPopup>(PopupType::ProfileImageCut);
  ui::UIManager::RegisterPopupController<ProfileImageCantChangePopup>(
      PopupType::ProfileImageCantChange);
}

}  // namespace login
