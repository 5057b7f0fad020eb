// The operators' notices, the push-group settings, the developer builds' log hook and trace
// request, the one-time review prompt and the working-list flags.
#include <algorithm>
#include <string_view>
#include <thread>

#include "base/Enum.h"
#include "base/Format.h"
#include "core/ApplicationData.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/services/HubRules.h"
#include "core/services/Localization.h"
#include "core/services/Services.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"

namespace routine {

namespace pc = packet_client2continent;

namespace {

std::string Text(std::string_view sheet, int key) {
  auto* texts = core::services::Get<core::services::Localization>();
  return texts ? texts->Get(sheet, key) : std::string();
}

// The notice's text in the game language, else in English, else empty.
std::string NoticeText(const pc::NoticeInfo& notice) {
  if (!notice.ContentList) return {};
  const auto language = core::ApplicationData::GameLanguageType();
  // Returns the first entry in that language as a pointer into the notice's own list, so it is
  // good only while the notice lives.
  auto find = [&notice](nDataTables::SystemLanguageType l) -> const pc::NoticeContent* {
    for (const pc::NoticeContent& c : *notice.ContentList) {
      if (c.SystemLanguageType == static_cast<uint16_t>(l)) return &c;
    }
    return nullptr;
  };
  // An unset game language goes straight to the English lookup. A notice with only English and
  // Korean entries shows English to a player using French.
  const pc::NoticeContent* hit = language ? find(*language) : nullptr;
  if (!hit) hit = find(nDataTables::SystemLanguageType::SLT_US);
  return hit ? hit->Content.value_or(std::string()) : std::string();
}

}  // namespace

void HubNotices::ReqGetNoticeList() {
  Send(
      pc::ReqGetNoticeList_data{},
      [this](const std::shared_ptr<pc::RspGetNoticeList_data>& rsp) { RspGetNoticeList(rsp); },
      net::SendType::NotIndicator);
}

// Opens one toast for each notice, in the list's order. A notice with no fitting language still
// opens one, with empty text.
void HubNotices::RspGetNoticeList(const std::shared_ptr<pc::RspGetNoticeList_data>& rsp) {
  if (!rsp->NoticeList) return;
  for (const pc::NoticeInfo& notice : *rsp->NoticeList) {
    core::services::NotifyObj toast;
    toast.notifyType = core::services::NotifyKind::GMNotice;
    toast.text = NoticeText(notice);
    OpenNotifyPopup(toast);
  }
}

// Sends a single group and changes the local copy only in the reply's handler, so the stored
// settings don't run ahead of the server. The request is captured by value because the local one
// is gone by then.
void HubNotices::ReqSetLordPushConfigGroup(const pc::PushConfigGroupInfo& config) {
  pc::ReqSetLordPushConfigGroup_data req;
  req.PushConfigGroupList = std::vector<pc::PushConfigGroupInfo>{config};
  Send(req, [req](const std::shared_ptr<pc::RspSetLordPushConfigGroup_data>&) {
    auto& stored = core::GameData::pushConfigInfo;
    // The settings may not have been read yet, so the first change creates the record and its
    // list.
    if (!stored) stored = std::make_shared<pc::RspGetLordPushConfigGroup_data>();
    if (!stored->PushConfigGroupList) stored->PushConfigGroupList.emplace();
    auto& list = *stored->PushConfigGroupList;
    for (const pc::PushConfigGroupInfo& sent : *req.PushConfigGroupList) {
      // Groups are matched by Type, which keeps one entry for each sent type. Sending B off to a
      // stored A on, B on leaves A on, B off; sending C appends it.
      auto it = std::find_if(list.begin(), list.end(), [&sent](const pc::PushConfigGroupInfo& g) {
        return g.Type == sent.Type;
      });
      if (it != list.end()) {
        // Only the active flag is taken over; the stored entry's other fields stay.
        it->IsActive = sent.IsActive;
      } else {
        list.push_back(sent);
      }
    }
  });
}

// Errors and exceptions open a popup whose button quits the app; other kinds only have their stack
// trace logged.
void HubNotices::LogCallback(const std::string& condition, const std::string& stackTrace,
                             LogType type) {
  (void)condition;
  // The lines written here reach this hook again through the platform's log: ignore them.
  if (inLogCallback_) return;
  // Every path below must reach the reset at the end. An early return in between would leave the
  // hook deaf for the rest of the run.
  inLogCallback_ = true;
  if (type == LogType::Error || type == LogType::Exception) {
    const std::string text =
        "치명적인 오류가 발견되어 앱을 종료합니다.\n재시작 하여 주세요.\n"
        "테스트기간에만 나타나는 팝업입니다.\n발생 상황을 개발팀에 전달해주세요";
    if (HubNet* road = HubNet::Current()) {
      road->ShowErrorPopup(text, [] {
        if (auto* engine = engine::Engine::Current()) engine->Quit();
      });
    }
  }
  // A line without a stack trace has nothing more to say: logging it again would print every
  // debug line twice.
  if (!stackTrace.empty()) core::Debug::Log(stackTrace);
  inLogCallback_ = false;
}

void HubNotices::RegisterLogCallback() {
  // A listener number of zero or more means the hook is already in place, so a repeated call adds
  // no second one.
  if (logListener_ >= 0) return;
  // The calling thread is taken as the main one, so this has to be called on the main thread.
  const std::thread::id main = std::this_thread::get_id();
  // The listener holds the hub weakly, so a line logged after the hub is gone is dropped.
  engine::WeakHandle<GameRoutine> self = Self().WeakAs<GameRoutine>();
  logListener_ = engine::log::AddListener(
      [main, self](std::string_view message, std::string_view stackTrace, engine::LogLevel level) {
        // Checked before the hub handle is touched, because log lines can come from any thread.
        if (std::this_thread::get_id() != main) return;
        GameRoutine* hub = self.Get();
        if (!hub) return;
        // Only three kinds come out of this mapping: any level besides error and warning counts as
        // Log. Assert and Exception reach LogCallback only from direct callers.
        const LogType type = level == engine::LogLevel::Error     ? LogType::Error
                             : level == engine::LogLevel::Warning ? LogType::Warning
                                                                  : LogType::Log;
        hub->LogCallback(std::string(message), std::string(stackTrace), type);
      });
}

void HubNotices::ReqAdminTraceLog(const std::string& condition, const std::string& stackTrace,
                                  LogType type) {
  pc::ReqAdminTraceLog_data req;
  const std::string name = base::EnumName(type);
  req.TraceMsg =
      base::Format("condition : {0} stackTrace : {1} type : {2}", condition, stackTrace, name);
  // The request is kept for the reply's handler, which logs the text that was sent, not anything
  // from the reply.
  Send(req, [req](const std::shared_ptr<pc::RspAdminTraceLog_data>&) {
    core::Debug::Log(req.TraceMsg.value_or(std::string()));
  });
}

// Shown once for each lord on a device, since the flag is stored under the lord's key.
void HubNotices::OpenUI_ReviewInduce() {
  if (LoadLocalData(nDataTables::LocalSaveKey::LSK_ReviewPopup) != 0) return;
  // Saved before the popup opens, so leaving the app while it is up does not bring it back.
  SaveLocalData(nDataTables::LocalSaveKey::LSK_ReviewPopup, 1);
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (!ui) return;
  ui->OpenOkPopup(Text("String_UI_OK", 60000), Text("String_UI_OK", 60001),
                  Text("String_UI_OK", 60002), [] {
                    // The button can be pressed much later, so the hub is looked up again instead
                    // of being captured.
                    if (GameRoutine::HasInstance()) GameRoutine::instance()->OpenMarketPage();
                  });
}

void HubNotices::OpenMarketPage() {
  auto* rules = core::services::Get<core::services::HubRules>();
  auto* popups = core::services::Get<core::services::HubPopups>();
  if (!rules || !popups) return;
  // The address comes from the login server's reply: nothing but a web page is opened.
  const std::string address = rules->GetMarketAddress();
  if (address.rfind("https://", 0) != 0 && address.rfind("http://", 0) != 0) {
    core::Debug::Log("OpenMarketPage: not a web address; nothing opened");
    return;
  }
  popups->OpenUrl(address);
}

// This is a flag, not a count: two adds followed by one minus leave 0. The views are told on each
// call, even when the value did not change.
void HubNotices::AddWorkingListNotiCount(nDataTables::WorkinglistNotiCountType type) {
  core::GameData::WorkingListCountList[type] = 1;
  NotiOnChangeWorkingListCount();
}

void HubNotices::MinusWorkingListNotiCount(nDataTables::WorkinglistNotiCountType type) {
  core::GameData::WorkingListCountList[type] = 0;
  NotiOnChangeWorkingListCount();
}

void HubNotices::NotiOnChangeWorkingListCount() {
  Notify([](core::GameNotification& v) { v.OnChangeWorkingListCount(); });
}

}  // namespace routine
