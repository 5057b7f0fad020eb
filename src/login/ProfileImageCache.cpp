// The pictures held in memory and the portrait requests: information for one lord and for a
// batch, the paced downloads and the report.
#include <algorithm>
#include <memory>

#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "protocol/CoreRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/text/TimeUtils.h"
#include "ui/UIText.h"

namespace login {

namespace {

namespace pc = packet_client2continent;

// Server times here are in nanoseconds, while the report cool time is configured in seconds.
constexpr int64_t kPortraitNanoPerSec = 1'000'000'000;
// A batch whose request never came back (dropped while offline, say) stops holding the next
// ones after this long.
constexpr float kPortraitBatchGiveUpSec = 30.f;

engine::RoutineHandle batchRoutine;
engine::RoutineHandle downloadRoutine;
// Numbers the batches, so that a late give-up timer can tell whether its own batch is still the
// latest.
uint64_t batchGeneration = 0;

routine::GameRoutine* PortraitHub() { return routine::GameRoutine::instance(); }

int64_t PortraitNow() { return routine::HubNet::CurrentServerTime(); }

// The iterator points into a vector, so it is valid only until an entry is added or erased.
std::vector<ProfileImageInfo>::iterator FindOther(const std::string& lordId) {
  auto& others = ProfileImageCache::others;
  return std::find_if(others.begin(), others.end(),
                      [&](const ProfileImageInfo& e) { return e.LordID == lordId; });
}

// The own lord's entry, made for this lord when none is held or it is another account's.
ProfileImageInfo& MineFor(const std::string& lordId) {
  // Replacing the entry on a change of account also drops the picture bytes of the previous lord.
  auto& mine = MyProfileImage::info;
  if (!mine || mine->LordID != lordId) mine = ProfileImageInfo{lordId, {}, 0, 0, false};
  return *mine;
}

// The own entry for the own lord, else the cached entry of that lord, or none.
ProfileImageInfo* HeldEntry(const std::string& lordId) {
  // The own picture is the own one even before the sign-in named the lord.
  if (lordId == MyLordID()) return &MineFor(lordId);
  auto it = FindOther(lordId);
  return it != ProfileImageCache::others.end() ? &*it : nullptr;
}

// The vector is kept in order of arrival, so the front is the oldest. Updating an entry does not
// move it, which makes this first in, first out. With a cap of 3 and 3 entries held, one is
// dropped before the new one goes in; the loop drops more if the cap has shrunk.
void AppendEvictingOldest(ProfileImageInfo info) {
  auto& others = ProfileImageCache::others;
  while (!others.empty() && others.size() >= ProfileImageCache::MaxLocalSaveCount())
    others.erase(others.begin());
  others.push_back(std::move(info));
}

// Waiting one frame lets the ids asked for in the same frame, such as by a list of rows being
// filled, leave in a single request.
engine::Routine SendBatchNextFrame(routine::GameRoutine* hub) {
  engine::NextFrame frame;
  co_await frame;
  pc::ReqGetPortraitInfoList_data req;
  req.DstLordIDList = hub->cashedLordIDForProfileInfo;
  // Clearing after the copy lets ids that come in from now on gather for a later batch.
  hub->cashedLordIDForProfileInfo.clear();
  const uint64_t generation = ++batchGeneration;
  hub->Send(
      req,
      [](const std::shared_ptr<pc::RspGetPortraitInfoList_data>& rsp) {
        for (const auto& info : rsp->InfoList.value_or(std::vector<pc::LordPortraitInfo>{})) {
          ProfileImageInfo entry;
          entry.LordID = info.LordUUID.value_or("");
          entry.IsUsed = info.IsUse;
          entry.ChangeTime = info.LastUpdateTime;
          // Stamped with the time of the reply, not the time the picture was changed, which has
          // its own field.
          entry.NetworkTime = PortraitNow();
          // AddProfileImageInfo compares with what is held and decides on the download. An entry
          // without a lord id could not be found again and is skipped.
          if (!entry.LordID.empty()) ProfileImageCache::AddProfileImageInfo(std::move(entry));
        }
        ProfileImageRequests::bGetCashedProfileInfo = false;
      },
      net::SendType::NotUseCommonErrorActionNotIndicator);
  hub->DelayVoidDelegate(kPortraitBatchGiveUpSec, [generation] {
    // If batch 5 has started when the timer of batch 4 fires, the numbers differ and the flag of
    // batch 5 stays untouched.
    if (generation == batchGeneration) ProfileImageRequests::bGetCashedProfileInfo = false;
  });
}

// Sends one queued portrait request per UpdateTimeStamp seconds until the queue is empty. With a
// pace of 1 second, two ids go out at 0 and 1, and the routine ends at 2.
engine::Routine DownloadPaced(routine::GameRoutine* hub) {
  for (;;) {
    auto& queue = hub->cashedLordIDForProfileData;
    if (!queue.empty()) {
      const std::string id = queue.front();
      queue.pop_front();
      if (!id.empty()) ReqGetPortraitData(id);
    }
    // The wait follows the last request too, so an id queued during it is still sent at the proper
    // distance by this same routine.
    engine::WaitSeconds pace{core::ApplicationData::UpdateTimeStamp};
    co_await pace;
    // There is no suspension between this check and clearing the flag, so a new id is either seen
    // here or starts a new routine.
    if (hub->cashedLordIDForProfileData.empty()) {
      ProfileImageRequests::bGetPortraitDataTimer = false;
      co_return;
    }
  }
}

}  // namespace

std::size_t ProfileImageCache::MaxLocalSaveCount() {
  const int32_t cap = core::GameConst::ProfileImage_MaxLocalSaveCount;
  // A configured cap of zero or less falls back to the built-in one, so the cache can hold at
  // least something.
  return cap > 0 ? static_cast<std::size_t>(cap) : kMaxLocalSaveCount;
}

// Takes in information about a picture, without its bytes, and queues a download when the picture
// is in use and new or changed.
void ProfileImageCache::AddProfileImageInfo(ProfileImageInfo info) {
  const std::string id = info.LordID;
  ProfileImageInfo* held = HeldEntry(id);
  if (held) {
    // The comparison must come before the next line overwrites the held change time, or no change
    // would be noticed.
    if (info.IsUsed && info.ChangeTime != held->ChangeTime) ReqDelayedGetPortraitData(id);
    held->ChangeTime = info.ChangeTime;
    held->NetworkTime = info.NetworkTime;
    // The held bytes are left alone, so the old picture can be shown until the new one arrives.
    held->IsUsed = info.IsUsed;
    return;
  }
  // Read before the move, after which the record's contents can no longer be relied on.
  const bool download = info.IsUsed;
  AppendEvictingOldest(std::move(info));
  if (download) ReqDelayedGetPortraitData(id);
}

// Stores a record together with its picture bytes, replacing the held ones, and tells the
// listeners. Unlike AddProfileImageInfo it queues no download, because the bytes are already here.
void ProfileImageCache::UpdateProfileImageData(ProfileImageInfo info) {
  const std::string id = info.LordID;
  ProfileImageInfo* held = HeldEntry(id);
  if (held) {
    held->ChangeTime = info.ChangeTime;
    held->NetworkTime = info.NetworkTime;
    held->TextureDataList = std::move(info.TextureDataList);
    held->IsUsed = info.IsUsed;
  } else {
    AppendEvictingOldest(std::move(info));
  }
  if (core::ApplicationData::bShowDebugLog()) core::Debug::Log(DebugProfileImageData(others));
  NotifyChangeProfileImage(id);
}

// Writes one line per entry, or nothing while debug logging is off. An entry without bytes gets a
// note in place of a size.
std::string DebugProfileImageData(std::span<const ProfileImageInfo> data) {
  if (!core::ApplicationData::bShowDebugLog()) return {};
  std::string out;
  for (const ProfileImageInfo& info : data) {
    out += "로드ID-> " + info.LordID + ", 사용여부-> " + (info.IsUsed ? "True" : "False") +
           ", 바뀐시간-> " + std::to_string(info.ChangeTime) + ", 통신시간-> " +
           std::to_string(info.NetworkTime) + ", 이미지크기-> " +
           (info.TextureDataList.empty() ? std::string("데이터가 null임")
                                         : std::to_string(info.TextureDataList.size())) +
           "\n";
  }
  return out;
}

void ProfileImageCache::RemoveProfileImageData(const std::string& lordId) {
  if (auto it = FindOther(lordId); it != others.end()) others.erase(it);
}

// Works on the player's own entry alone; an id of another lord is ignored. The entry itself stays,
// with its change time, and just loses its picture.
void ProfileImageCache::ReleaseProfileImageData(const std::string& lordId) {
  if (lordId != MyLordID()) return;
  ProfileImageInfo& mine = MineFor(lordId);
  mine.IsUsed = false;
  mine.TextureDataList.clear();
}

void ProfileImageRequests::Reset() {
  bGetCashedProfileInfo = false;
  bGetPortraitDataTimer = false;
  // Makes the give-up timers still running harmless, as their number no longer matches.
  ++batchGeneration;
  if (auto* hub =
          routine::GameRoutine::HasInstance() ? routine::GameRoutine::instance() : nullptr) {
    // A stopped routine does not reach the lines that clear its flag, which is why both flags are
    // cleared above.
    hub->StopCoroutineAfterNullCheck(batchRoutine);
    hub->StopCoroutineAfterNullCheck(downloadRoutine);
    hub->cashedLordIDForProfileInfo.clear();
    hub->cashedLordIDForProfileData.clear();
  }
}

void NotifyChangeProfileImage(const std::string& lordId) {
  if (auto* hub = PortraitHub())
    hub->Notify([&lordId](core::GameNotification& v) { v.OnChangeProfileImage(lordId); });
}

// For another lord a held entry answers without a request, while the player's own picture is asked
// for from the server each time. With an empty id or no hub the callback is not called.
void ReqGetPortraitInfo(const std::string& lordId, std::function<void(bool)> callback) {
  if (lordId.empty()) return;
  const bool mine = lordId == MyLordID();
  // A held entry answers at once with what it says: answering "not used" would hide the
  // report button of every lord whose picture a chat line has already shown.
  if (auto it = FindOther(lordId); !mine && it != ProfileImageCache::others.end()) {
    if (callback) callback(it->IsUsed);
    return;
  }
  auto* hub = PortraitHub();
  if (!hub) return;
  pc::ReqGetPortraitInfo_data req;
  req.DstLordID = lordId;
  hub->Send(
      req,
      [lordId,
       callback = std::move(callback)](const std::shared_ptr<pc::RspGetPortraitInfo_data>& rsp) {
        // The reply is processed before the callback runs, so the callback sees its effects.
        RspGetPortraitInfo(lordId, *rsp);
        if (callback) callback(rsp->IsUse);
      },
      net::SendType::NotUseCommonErrorActionNotIndicator);
}

void GetProfileImageInfoList(const std::string& lordId) {
  auto* hub = PortraitHub();
  if (!hub || lordId.empty()) return;
  auto& ids = hub->cashedLordIDForProfileInfo;
  // The id is noted before the flag is checked, so one asked for while a batch waits for its frame
  // still joins it. An id already waiting is not added twice.
  if (std::find(ids.begin(), ids.end(), lordId) == ids.end()) ids.push_back(lordId);
  if (ProfileImageRequests::bGetCashedProfileInfo) return;
  ProfileImageRequests::bGetCashedProfileInfo = true;
  hub->StartCoroutine(batchRoutine, SendBatchNextFrame(hub));
}

void ReqDelayedGetPortraitData(const std::string& lordId) {
  auto* hub = PortraitHub();
  if (!hub) return;
  hub->cashedLordIDForProfileData.push_back(lordId);
  if (ProfileImageRequests::bGetPortraitDataTimer) return;
  ProfileImageRequests::bGetPortraitDataTimer = true;
  hub->StartCoroutine(downloadRoutine, DownloadPaced(hub));
}

// Sends the request at once; DownloadPaced calls it to keep the spacing, which a direct call would
// bypass.
void ReqGetPortraitData(const std::string& lordId) {
  auto* hub = PortraitHub();
  if (!hub) return;
  pc::ReqGetPortraitData_data req;
  req.DstLordID = lordId;
  hub->Send(
      req,
      [lordId](const std::shared_ptr<pc::RspGetPortraitData_data>& rsp) {
        RspGetPortraitData(lordId, *rsp);
      },
      net::SendType::NotUseCommonErrorActionNotIndicator);
}

void RspGetPortraitData(const std::string& lordId, const pc::RspGetPortraitData_data& rsp) {
  // On an error the held picture stays as it was and no listener is told.
  if (rsp.Error != nDataTables::ErrorCode::EC_None) {
    core::Debug::Log("network error RspGetPortraitData " + base::EnumName(rsp.Error) + " " +
                     lordId);
    return;
  }
  ProfileImageInfo* held = HeldEntry(lordId);
  // The lord may have no entry, for example if it was evicted while the download was under way.
  // The new entry is appended last, so back() is the right one.
  if (!held) {
    ProfileImageInfo fresh;
    fresh.LordID = lordId;
    fresh.IsUsed = true;
    AppendEvictingOldest(std::move(fresh));
    held = &ProfileImageCache::others.back();
  }
  held->LordID = lordId;
  // A picture past the size any portrait may have is not kept: the hero portrait shows instead.
  const auto& bytes = rsp.PictureData;
  if (bytes && bytes->size() <= rules::kMaxImageBytes) {
    held->TextureDataList = *bytes;
  } else {
    held->TextureDataList.clear();
  }
  held->NetworkTime = PortraitNow();
  // Listeners are told even when the bytes were cleared, so a view can fall back to the hero
  // portrait.
  NotifyChangeProfileImage(lordId);
}

void ReqReportPortrait(const std::string& lordId) {
  auto* hub = PortraitHub();
  if (!hub) return;
  pc::ReqReportPortrait_data req;
  req.DstLordID = lordId;
  hub->Send(
      req,
      [hub](const std::shared_ptr<pc::RspReportPortrait_data>& rsp) {
        using nDataTables::ErrorCode;
        if (rsp->Error == ErrorCode::EC_ActionProhibited) {
          // The next report is allowed one cool time after the last: with 60 seconds, at the last
          // report time plus 60,000,000,000.
          const int64_t until =
              rsp->LastReportTime +
              static_cast<int64_t>(core::GameConst::ProfileImage_ReportCoolTimeSec) *
                  kPortraitNanoPerSec;
          const int64_t remain = until - PortraitNow();
          auto* ui = core::services::Get<core::services::HubPopups>();
          // If the cool time has run out by the time the reply is handled, there is nothing left
          // to count down and no popup opens.
          if (!ui || remain < 1) return;
          ui->OpenTimerOkPopup(
              ui::LocalText("String_UI_Chatting", 40054),
              [until] {
                return ui::LocalFormat(
                    "String_UI_Chatting", 2,
                    rules::GameUtils::GetTimeTextUseNanoSec(until - PortraitNow()));
              },
              ui::LocalText("String_UI_Chatting", 40008), remain);
          return;
        }
        // Other errors go to the general network handling, which shows or acts on them.
        if (rsp->Error != ErrorCode::EC_None) {
          if (auto* net = routine::HubNet::Current())
            net->IsError(pc::CommandID::ReportPortrait, rsp->Error);
          return;
        }
        hub->OpenNotifyPopup(ui::LocalText("String_UI_LordInfo", 15));
      },
      net::SendType::NotUseCommonErrorAction);
}

void SetProfileImageTexture(widgets::UITexture* texture, const std::string& lordId,
                            nDataTables::GreatManType greatManType, bool checkedProfileInfo,
                            bool isUsed) {
  // Without a hero or a lord id nothing is requested and the texture keeps what it shows.
  if (greatManType == nDataTables::GreatManType{} || lordId.empty()) return;
  // Unchecked information is asked for in the next batch. Once checked, a download is queued only
  // for a picture that is in use but has no held entry.
  if (!checkedProfileInfo) {
    GetProfileImageInfoList(lordId);
  } else if (!GetProfileImageInfo(lordId) && isUsed) {
    ReqDelayedGetPortraitData(lordId);
  }
  if (!texture) return;
  // A ProfileTexture component takes over the choice of picture; a plain texture gets just the
  // hero portrait.
  if (auto* portrait = texture->GetObject().GetComponent<ProfileTexture>()) {
    portrait->SetInfo(lordId, greatManType);
    return;
  }
  texture->mainTexture = rules::GameUtils::GetSmallGreatManImage(greatManType);
}

void SetProfileImageTexture(widgets::UITexture* texture) {
  const auto& town = core::GameData::MyTownInfo;
  nDataTables::GreatManType hero{};
  if (town && town->MyLordInfo_data && town->MyLordInfo_data->LordInfo)
    hero =
        static_cast<nDataTables::GreatManType>(town->MyLordInfo_data->LordInfo->MainGreatManType);
  // Passing "checked" and "not used" means that no request is sent for the own lord here. Before
  // the lord's data is loaded the hero is the default value, and the call leaves the texture
  // unchanged.
  SetProfileImageTexture(texture, MyLordID(), hero, true, false);
}

void ShowOwnPortrait(widgets::UITexture& texture) {
  // The component has to exist before the call below, which otherwise shows just the hero
  // portrait.
  if (!texture.GetObject().GetComponent<ProfileTexture>())
    texture.GetObject().AddComponent<ProfileTexture>();
  SetProfileImageTexture(&texture);
}

}  // namespace login
