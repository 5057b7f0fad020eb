/*
 * Walks the login's requests as a chain of steps: a step sends its requests, and the reply to one
 * marked next starts the following step, until the chain completes or fails. Some steps are built
 * in code instead: paging friends, blocked lords and chat, and branching on the tutorial and on
 * alliance membership. Callbacks carry a weak alive flag and the generation of their Start, so
 * replies that come after destruction or a restart are dropped. state_ gates progress: once it
 * leaves Running, a late reply may still write game data but leads nowhere.
 */
#include "login/LoginChain.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/ApplicationData.h"
#include "core/ChattingInfo.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/HubTutorial.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "login/InitialDataShaping.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "login/SocialData.h"
#include "net/NetworkManager.h"
#include "net/RecordAny.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/Dispatch.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMission.h"
#include "routine/event/HubEvents.h"
#include "routine/social/HubChat.h"
#include "routine/town/HubTownSpirit.h"
#include "rules/social/ChatRules.h"
#include "tables/groups/TutorialTable.h"
#include "text/QorLocal.h"

namespace login {

namespace p = packet_client2continent;
using nDataTables::ChattingType;

namespace {

// Marked as the start of a room's history: nothing older exists.
p::ChattingMessage Placeholder() {
  p::ChattingMessage m;
  // OnChat compares the ID of a page's first message with this smallest int64_t to know that
  // paging must stop.
  m.ID = std::numeric_limits<int64_t>::min();
  return m;
}

template <class Rsp>
std::shared_ptr<Rsp> As(const std::any& reply) {
  // The pointer form of any_cast gives null instead of throwing, so an empty reply or one of
  // another type becomes a null result that callers must test.
  const auto* rsp = std::any_cast<std::shared_ptr<Rsp>>(&reply);
  return rsp ? *rsp : nullptr;
}

protocol::AnyRecord MakeBody(CommandID command, const base::RecordDesc* desc,
                             const base::Json& fields) {
  // A row may name its own body record; without one the command table's request record is used,
  // and if that is missing too the body stays empty.
  if (!desc) {
    const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(command));
    desc = row ? row->request : nullptr;
  }
  if (!desc) return {};
  protocol::AnyRecord body = protocol::AnyRecord::Create(*desc);
  // Null fields leave the record as it was created.
  if (!fields.is_null()) base::RecordFromJson(*desc, body.ptr.get(), fields);
  return body;
}

}  // namespace

LoginChain::LoginChain(ChainTransport& transport)
    : transport_(transport), alive_(std::make_shared<bool>(true)) {
  // The device's language as the start-up chose it (or the player picked it since).
  gameLanguage = [] { return core::ApplicationData::GameLanguage(); };
  // Saved on the device at once; the texts follow when it differs from the current language.
  applyLanguage = [](const std::string& language) {
    core::ApplicationData::SetGameLanguage(language);
    text::QorLocal::set_language(language);
  };
}

// Callbacks hold alive_ weakly and ask expired(), which turns true once the chain's own reference
// is gone.
LoginChain::~LoginChain() { *alive_ = false; }

void LoginChain::Start() {
  // Raised before anything is sent: a reply to run 1 that arrives during run 2 carries the old
  // number and is dropped.
  ++generation_;
  state_ = State::Running;
  chainEnded_ = false;
  waitLanguageSave_ = false;
  stepsRun_.clear();
  allianceSnapshotLoaded_ = false;
  kept_.clear();
  // Cleared so that lines of an earlier run do not count towards the number OnChat pages for.
  for (ChattingType type : {ChattingType::CTT_Continent, ChattingType::CTT_Alliance})
    routine::HubChat::ClearChattingInfo(type);
  Run(ChainStepId::BeforeTuto1);
}

// The pointer leads into kept_, which Start clears, so it must not be held across a restart.
const std::any* LoginChain::Kept(const std::string& target) const {
  auto it = kept_.find(target);
  return it == kept_.end() ? nullptr : &it->second;
}

const std::vector<core::ClaMessage>& LoginChain::Chats(ChattingType room) const {
  return core::GameData::ChattingInfo->Chats[room];
}

TutorialPath LoginChain::DefaultTutorialPath(bool isFinished, int currentStep) {
  // The order decides: a finished tutorial wins over the shutdown switch, and a step is played
  // only if the table has a group to resume it from. An unfinished step without such a group is
  // finished at once.
  if (isFinished) return TutorialPath::Finished;
  if (core::GameData::bShutdownTutorial) return TutorialPath::FinishNow;
  return datatables::TutorialTable()->GetResumeGroup(currentStep) ? TutorialPath::Play
                                                                  : TutorialPath::FinishNow;
}

// Enters one step. It does nothing unless the chain is Running, so callers need not test for an
// earlier failure. The ids in the first switch need no table row; the others are looked up.
void LoginChain::Run(ChainStepId id) {
  if (state_ != State::Running) return;
  switch (id) {
    case ChainStepId::TutorialBranch:
      return;  // started from the forced-tutorial reply
    case ChainStepId::AllianceBranch:
      stepsRun_.push_back("AllianceBranch");
      return AllianceBranchStep();
    case ChainStepId::SeasonEvents:
      stepsRun_.push_back("GameRoutine::ReqGetSeasonEventMainInfoList");
      return SendSeasonEvents();
    case ChainStepId::Complete:
      // Set before Finish, which tests it. If the language save is still awaited, Finish returns
      // and the save's reply completes the login later.
      chainEnded_ = true;
      return Finish();
    case ChainStepId::None:
      return;
    default:
      break;
  }
  const ChainStep* step = FindChainStep(id);
  if (!step) return;
  stepsRun_.push_back(step->name);
  // Runs before this step's requests go out and writes into MyTownInfo, so an earlier step must
  // have filled the town.
  if (id == ChainStepId::BeforeTuto7) LoadDeviceStoredOptions(random);
  switch (id) {
    case ChainStepId::FriendPage:
      return SendFriendPage(false);
    case ChainStepId::BlockPage:
      return SendFriendPage(true);
    case ChainStepId::AllianceChat:
      LoadAllianceSnapshotOnce();
      return SendChat(ChattingType::CTT_Alliance, false);
    case ChainStepId::ContinentChat:
      LoadAllianceSnapshotOnce();
      return SendChat(ChattingType::CTT_Continent, false);
    default:
      break;
  }
  // The rows go out together, without waiting for each other. Each reply marked next calls Run for
  // the following step, so a step should hold at most one such row.
  for (const ChainRequest& row : step->requests) SendRequest(row);
  // A group whose replies are not waited for hands over at once.
  const bool waits = std::any_of(step->requests.begin(), step->requests.end(),
                                 [](const ChainRequest& r) { return r.next; });
  if (!waits) Run(step->next);
}

// Sends requests again by method name. It belongs outside a running chain: while state_ is
// Running, the reply to a row marked next would lead the chain on a second time.
void LoginChain::Refetch(std::span<const std::string_view> methods) {
  const auto named = [](const char* method, std::string_view name) {
    const std::string_view m(method ? method : "");
    // Matches the whole method or its part after "::". For "ReqMail" (7) and "Hub::ReqMail" (12),
    // 12 > 9 and the two characters at 12 - 7 - 2 = 3 are "::", so they match; "HubReqMail" does
    // not.
    return m == name || (m.size() > name.size() + 2 && m.ends_with(name) &&
                         m.substr(m.size() - name.size() - 2, 2) == "::");
  };
  for (const std::string_view name : methods) {
    // Once the chain is no longer Running, OnChat stores this one page and asks for no older ones.
    if (name == "ReqRecentChatListByContinent") {
      SendChat(ChattingType::CTT_Continent, false);
      continue;
    }
    const ChainRequest* found = nullptr;
    for (const ChainStep& step : ChainSteps()) {
      for (const ChainRequest& row : step.requests)
        if (named(row.method, name)) {
          found = &row;
          break;
        }
      if (found) break;
    }
    if (!found) {
      core::Debug::LogWarning("LoginChain: no request " + std::string(name) + " to send again");
      continue;
    }
    SendRequest(*found);
  }
}

void LoginChain::SendRequest(const ChainRequest& row) {
  // Such a row skips all that follows, so its reply does not come through OnReply.
  if (row.viaHub) return row.viaHub(transport_);
  const ChainStep* owner = nullptr;
  for (const ChainStep& step : ChainSteps()) {
    // Finds the owning step by address, so the row must be the table's own element. A copy would
    // leave owner null, and OnReply would then not lead on.
    if (!step.requests.empty() && &row >= &step.requests.front() && &row <= &step.requests.back()) {
      owner = &step;
    }
  }
  base::Json fields = row.fields && *row.fields ? base::Json::parse(row.fields) : base::Json();
  // These replace the row's fixed fields; the two sets are not merged.
  if (row.dynamicFields) fields = row.dynamicFields(*this);
  // The reply that leads on must reach the chain even when it is an error, so that the
  // screen can offer a restart rather than wait for ever.
  net::SendType type = row.sendType;
  // The language save leads on only while the finish-now path waits for it; at other times it is
  // an ordinary request.
  const bool leadsOn =
      row.next || (row.command == CommandID::SetLordOptionData && waitLanguageSave_);
  if (leadsOn) type = net::WithoutCommonErrorAction(type);
  std::weak_ptr<bool> alive = alive_;
  const uint64_t generation = generation_;
  // The callback keeps the row's address, so the step table must outlive the request.
  transport_.Send(
      row.command, MakeBody(row.command, row.body, fields), type,
      [this, alive, generation, owner, row = &row](const std::any&, const std::any& reply) {
        // Tested first, because OnReply and generation_ belong to the chain and must not be
        // touched once it is gone.
        if (alive.expired()) return;
        OnReply(generation, owner, row, reply);
      });
}

void LoginChain::OnReply(uint64_t generation, const ChainStep* step, const ChainRequest* row,
                         const std::any& reply) {
  if (generation != generation_) return;
  // A row without an error reader counts as successful.
  const ErrorCode error = row->error ? row->error(reply) : ErrorCode::EC_None;
  if (error != ErrorCode::EC_None) {
    // This request cannot fail the login: EC_ActionProhibited passes silently, and other errors
    // get the common action only.
    if (row->command == CommandID::ChargeItemForRankingByLord) {
      if (error != ErrorCode::EC_ActionProhibited)
        transport_.CommonErrorAction(row->command, error);
      return;
    }
    // These were sent with the common error action switched off, so it is run here before Fail
    // reports the error.
    if (row->next || (row->command == CommandID::SetLordOptionData && waitLanguageSave_)) {
      transport_.CommonErrorAction(row->command, error);
      return Fail(row->command, error);
    }
    return;  // the common error action has run; the holder keeps what it held
  }
  // Late replies (after an error or the end) still only write GameData.
  if (row->store) row->store(reply, *this);
  if (row->command == CommandID::SetLordOptionData && waitLanguageSave_) {
    // The finish-now way: the language save only ticks its box; the chain goes on.
    waitLanguageSave_ = false;
    return Finish();
  }
  if (!row->next || state_ != State::Running || !step) return;
  // The table's next step is not used here, because the reply decides the branch.
  if (step->id == ChainStepId::BeforeTuto7) return OnTutorialStep(reply);
  Run(step->next);
}

void LoginChain::OnTutorialStep(const std::any& reply) {
  const auto rsp = As<p::RspGetForcedTutorialStep_data>(reply);
  // A reply without a usable record counts as unfinished at step 0.
  const bool finished = rsp && rsp->IsFinished;
  const int step = rsp ? rsp->CurrentStep : 0;
  auto* tutorial = core::services::Get<core::services::HubTutorial>();
  // The hub gets the step before the path is chosen, because ResumeForcedTuto may be called on it
  // below.
  if (tutorial) tutorial->SetForcedTutorialStep(rsp);
  const TutorialPath path =
      tutorialPath ? tutorialPath(finished, step) : DefaultTutorialPath(finished, step);
  stepsRun_.push_back("TutorialBranch");
  switch (path) {
    case TutorialPath::Finished:
      return Run(ChainStepId::AfterTuto1);
    case TutorialPath::Play: {
      std::weak_ptr<bool> alive = alive_;
      const uint64_t generation = generation_;
      // The tutorial may call this long after the reply, when the chain may be gone or restarted,
      // so it makes the same two tests as a network callback.
      auto save = [this, alive, generation] {
        if (alive.expired() || generation != generation_) return;
        Run(ChainStepId::SaveLanguage);
      };
      // The onForcedTutorial hook takes precedence over the hub. With neither, the language is
      // saved at once so that the login does not stall.
      if (onForcedTutorial)
        onForcedTutorial(save);
      else if (tutorial)
        tutorial->ResumeForcedTuto(save);
      else
        save();
      return;
    }
    case TutorialPath::FinishNow:
      // Must be set before Run: SendRequest reads it to route the save's errors back to the chain,
      // and Finish holds completion until the reply clears it.
      waitLanguageSave_ = true;
      return Run(ChainStepId::FinishTutorial);
  }
}

void LoginChain::AllianceBranchStep() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  // A missing alliance record counts as not being a member.
  const bool member = alliance && alliance->IsAllianceMember();
  Run(member ? ChainStepId::Alliance1 : ChainStepId::NoAlliance);
}

void LoginChain::SendFriendPage(bool block) {
  const auto type =
      block ? nDataTables::LordRelationType::LRT_Block : nDataTables::LordRelationType::LRT_Friend;
  const auto* list = RelationList(type);
  // Paging starts after what is already held: 40 entries ask from index 40, and no list asks from
  // 0.
  const int64_t baseIndex = list ? static_cast<int64_t>(list->size()) : 0;
  std::weak_ptr<bool> alive = alive_;
  const uint64_t generation = generation_;
  // The chain's own transport, so that a refusal ends the login instead of the common action.
  auto send = [this, alive, generation](
                  const p::ReqGetLordRelationList_data& req,
                  std::function<void(const std::vector<p::LordRelation>&)> page) {
    base::Json fields = base::Json::object();
    fields["RelType"] = req.RelType;
    fields["BaseIndex"] = req.BaseIndex;
    transport_.Send(CommandID::GetLordRelationList,
                    MakeBody(CommandID::GetLordRelationList, nullptr, fields),
                    net::SendType::NotUseCommonErrorAction,
                    [this, alive, generation, page](const std::any&, const std::any& reply) {
                      if (alive.expired() || generation != generation_) return;
                      const auto rsp = As<p::RspGetLordRelationList_data>(reply);
                      // A reply of another type becomes EC_Apifail and is refused, so rsp is not
                      // null when the page is read below.
                      const ErrorCode error = rsp ? rsp->Error : ErrorCode::EC_Apifail;
                      if (Refused(CommandID::GetLordRelationList, error)) return;
                      // Another request may have failed in the meantime; the page is then dropped
                      // and paging ends.
                      if (state_ != State::Running) return;
                      page(rsp->Lords.value_or(std::vector<p::LordRelation>{}));
                    });
  };
  // Friends come first, then blocked lords, then the alliance branch. The block list has to be in
  // before the chat steps, because OnChat filters messages by it.
  PageLordRelations(type, baseIndex, send, {}, [this, block] {
    Run(block ? ChainStepId::AllianceBranch : ChainStepId::BlockPage);
  });
}

void LoginChain::LoadAllianceSnapshotOnce() {
  // The alliance data is all in by the first chat page, so the seen-content snapshot can be
  // checked against it.
  if (allianceSnapshotLoaded_) return;
  // Both chat steps call this method; the flag lets only the first through, and Start resets it.
  allianceSnapshotLoaded_ = true;
  if (auto* hub = core::services::Get<core::services::NotificationHub>())
    hub->LoadAllianceNotiInfo();
}

void LoginChain::SendChat(ChattingType room, bool backward) {
  base::Json fields = base::Json::object();
  fields["ChatType"] = static_cast<int>(room);
  CommandID command = CommandID::RecentChatListByRoom;
  if (backward) {
    command = CommandID::BackwardChatListByRoom;
    // Older than anything a page brought, kept or blocked: a page of blocked lords alone
    // still moves the paging on.
    fields["BaseChatID"] = core::GameData::ChattingInfo->FirstKnownID(room);
  }
  std::weak_ptr<bool> alive = alive_;
  const uint64_t generation = generation_;
  transport_.Send(
      command, MakeBody(command, nullptr, fields), net::SendType::NotUseCommonErrorAction,
      [this, alive, generation, room, backward](const std::any&, const std::any& reply) {
        if (alive.expired()) return;
        OnChat(generation, room, backward, reply);
      });
}

void LoginChain::OnChat(uint64_t generation, ChattingType room, bool backward,
                        const std::any& reply) {
  if (generation != generation_) return;
  std::optional<std::vector<p::ChattingMessage>> chats;
  // Begins as a failure, so a reply of an unexpected type is refused instead of being read as an
  // empty page.
  ErrorCode error = ErrorCode::EC_Apifail;
  CommandID command =
      backward ? CommandID::BackwardChatListByRoom : CommandID::RecentChatListByRoom;
  if (backward) {
    if (const auto rsp = As<p::RspBackwardChatListByRoom_data>(reply)) {
      error = rsp->Error;
      chats = rsp->Chats;
    }
  } else if (const auto rsp = As<p::RspRecentChatListByRoom_data>(reply)) {
    error = rsp->Error;
    chats = rsp->Chats;
  }
  if (Refused(command, error)) return;
  using routine::HubChat;
  auto& store = *core::GameData::ChattingInfo;
  std::vector<p::ChattingMessage> page =
      HubChat::AddChattingMessageForLoadingTime(chats.value_or(std::vector<p::ChattingMessage>{}));
  // An empty older page means that the history is exhausted; the placeholder lets the next test
  // see that. A first page gets none, so it can still lead to a request for older lines.
  if (backward && page.empty()) page.push_back(Placeholder());
  // Tested before blocked lords are filtered out, which could remove the front message.
  const bool reachedStart = !page.empty() && page.front().ID == std::numeric_limits<int64_t>::min();
  // Read before SetChattingFirstAndLastID updates it; afterwards movedBack would compare the value
  // with itself.
  const int64_t firstBefore = store.FirstKnownID(room);
  HubChat::SetChattingFirstAndLastID(page, room);
  // A page that brings nothing older than what is known (the same lines again, or newer ones)
  // would ask for the same page for ever: the room's history ends there.
  const bool movedBack = store.FirstKnownID(room) < firstBefore;
  // Blocked lords' messages are never shown.
  const auto& blocked = core::GameData::MyTownInfo->BlockLordList;
  std::erase_if(page, [&](const p::ChattingMessage& m) {
    // A message without a LordID has no sender to compare and is kept.
    return m.LordID && std::any_of(blocked.begin(), blocked.end(), [&](const p::LordRelation& b) {
             return b.DstLordID == m.LordID;
           });
  });
  std::vector<core::ClaMessage> lines = rules::GameUtils::ConvertChattingMessageToClaMessage(page);
  HubChat::RemoveBlockMessage(lines);
  // Taken now, because the next call moves the lines away.
  const size_t kept = lines.size();
  HubChat::AddChattingMessage(std::move(lines), room);
  const auto& held = store.Chats[room];
  // The lines are stored even after an error or the end; only paging and the next step stop here.
  if (state_ != State::Running) return;
  // The first page counts what it brought, later pages what the room holds.
  const size_t count = backward ? held.size() : kept;
  // For a kOnceGetChatCount of 20, a first page that keeps 12 lines asks for an older one. If the
  // room then holds 25, the chain moves on; if it holds 15, it asks again only when the page moved
  // back and did not reach the start.
  if (static_cast<int>(count) < kOnceGetChatCount && !reachedStart && (!backward || movedBack))
    return SendChat(room, true);
  Run(room == ChattingType::CTT_Alliance ? ChainStepId::ContinentChat : ChainStepId::Common1);
}

void LoginChain::SendSeasonEvents() {
  std::weak_ptr<bool> alive = alive_;
  const uint64_t generation = generation_;
  const auto current = [this, alive, generation] {
    return !alive.expired() && generation == generation_;
  };
  // The hub's walk; a refusal has had its common error action and stops the login.
  transport_.ReqGetSeasonEventMainInfoList(
      [this, current] {
        if (current()) Run(ChainStepId::Complete);
      },
      [this, current](CommandID command, ErrorCode error) {
        if (current()) Fail(command, error);
      });
}

// True tells the caller to stop: the common action has run and the chain has failed. It serves
// requests sent with NotUseCommonErrorAction, which would otherwise get no such action.
bool LoginChain::Refused(CommandID command, ErrorCode error) {
  if (error == ErrorCode::EC_None) return false;
  transport_.CommonErrorAction(command, error);
  Fail(command, error);
  return true;
}

void LoginChain::Fail(CommandID command, ErrorCode error) {
  if (state_ != State::Running) return;
  // Set before onError, so that a handler that calls Start is not overwritten with Error
  // afterwards. It also means that only the first failure of a run is reported.
  state_ = State::Error;
  if (onError) onError(command, error);
}

void LoginChain::Finish() {
  // The finish-now way ends twice (the language save and the last group): enter once, after
  // both.
  if (state_ != State::Running || !chainEnded_ || waitLanguageSave_) return;
  // Set before the callback, so a second call to Finish from inside it returns at the test above.
  state_ = State::Complete;
  if (onComplete) onComplete();
}

void NetworkChainTransport::Send(CommandID command, protocol::AnyRecord body, net::SendType type,
                                 core::NetworkCallBack callback) {
  // A row that names another record's body sends that record as it is: the server reads its
  // keys, not the command's own.
  if (auto* manager = net::NetworkManager::instance()) {
    manager->SendRecord(command, std::move(body), std::move(callback), type,
                        net::NetworkClientType::None);
  }
}

void NetworkChainTransport::CommonErrorAction(CommandID command, ErrorCode error) {
  if (auto* manager = net::NetworkManager::instance()) manager->IsError(command, error, true);
}

void NetworkChainTransport::ReqGetPortraitInfo(const std::string& lordId) {
  // The qualified name reaches the free function; without it the call would find this method and
  // recurse without end.
  login::ReqGetPortraitInfo(lordId);
}

namespace {

// The hub family a chain row calls; without one the row sends nothing, and says so.
template <class Family>
Family* ChainHub(const char* what) {
  auto* hub = routine::Hub<Family>();
  if (!hub) core::Debug::LogError(std::string("LoginChain: no hub for ") + what);
  return hub;
}

}  // namespace

void NetworkChainTransport::ReqGetAllianceMissionInfo() {
  if (auto* hub = ChainHub<routine::HubAllianceMission>("the alliance missions"))
    hub->ReqGetAllianceMissionInfo(true);
}

void NetworkChainTransport::ReqGetRestingPlaceInfo_Login() {
  if (auto* hub = ChainHub<routine::HubTownSpirit>("the resting place"))
    hub->ReqGetRestingPlaceInfo_Login();
}

void NetworkChainTransport::ReqGetRecommendAllianceInfoList() {
  if (auto* hub = ChainHub<routine::HubAllianceLookup>("the recommended alliances"))
    hub->ReqGetRecommendAllianceInfoList();
}

void NetworkChainTransport::ReqGetSeasonEventMainInfoList(core::voidDelegate done,
                                                          RefusedDelegate refused) {
  auto* hub = ChainHub<routine::HubEvents>("the seasonal events");
  if (!hub) return;
  // The season step ends through one of these two: done runs the Complete step, and refused fails
  // the chain.
  hub->ReqGetSeasonEventMainInfoList(net::SendType::None, std::move(done), std::move(refused));
}

}  // namespace login
