// The initial data chain that runs between the bundle download and the entry into the game: a
// table of request groups (ChainStep), each a run of requests sent back to back whose last
// reply starts the next step, with three forks (the forced tutorial, alliance membership, the
// seasonal events at the end), paged friend, block and chat lists, an error state and one
// completion.
//
//   login::LoginChain chain(transport);            // outlives the login screen
//   chain.onComplete = [] { /* preload check, then the town */ };
//   chain.onError = [](CommandID, ErrorCode) { /* error popup with a restart */ };
//   chain.Start();                                 // ReqBeforeTutoRequiredData1
//
// Replies write GameData's holders (or, for holders that have no home yet, the chain's kept
// replies) and may arrive after the login screen is gone: the chain, not the screen, owns them.
// onComplete runs exactly once per Start, after the last step of the way taken; an error reply
// on a request that ends its group stops the chain in the Error state instead.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Random.h"
#include "base/RecordJson.h"
#include "core/ClaMessage.h"
#include "core/Delegates.h"
#include "net/NetDefine.h"
#include "protocol/Client.h"
#include "tables/enums/SystemEnums.h"

namespace packet_client2continent {
struct ChattingMessage;
}

namespace login {

using CommandID = packet_client2continent::CommandID;
using ErrorCode = nDataTables::ErrorCode;

// What the chain needs of the network manager and of the hub.
class ChainTransport {
 public:
  using RefusedDelegate = std::function<void(CommandID, ErrorCode)>;
  virtual ~ChainTransport() = default;
  // Sends `body` on `command`. With a send type that uses the common error action, an error
  // reply runs that action and never reaches `callback`; otherwise `callback` sees every reply.
  virtual void Send(CommandID command, protocol::AnyRecord body, net::SendType type,
                    core::NetworkCallBack callback) = 0;
  // An error reply the chain received itself: runs the common error action for it.
  virtual void CommonErrorAction(CommandID command, ErrorCode error) = 0;
  // The hub's own operations at their places in the chain: each sends, stores and handles its
  // errors as it does for every caller.
  // The lord's own profile picture.
  virtual void ReqGetPortraitInfo(const std::string& lordId) = 0;
  // The alliance's missions: kept, their countdown started and the open views told.
  virtual void ReqGetAllianceMissionInfo() = 0;
  // The resting place's spirits, sorted, with the holy water's recharge watched.
  virtual void ReqGetRestingPlaceInfo_Login() = 0;
  // The alliances recommended to a lord who has none, with the one shown first drawn.
  virtual void ReqGetRecommendAllianceInfoList() = 0;
  // The seasonal events and their sub information; `done` after the last reply, `refused` for an
  // error reply once its common error action has run.
  virtual void ReqGetSeasonEventMainInfoList(core::voidDelegate done, RefusedDelegate refused) = 0;
};

// The chain's steps. Groups of requests first, then the steps that decide or page.
enum class ChainStepId {
  BeforeTuto1,
  BeforeTuto2,
  BeforeTuto3,
  BeforeTuto4,
  BeforeTuto5,
  BeforeTuto6,
  BeforeTuto7,
  FinishTutorial,  // FinishForcedTutorial and the language save, together
  SaveLanguage,    // the language save alone (the forced tutorial is played)
  LoadLanguage,
  AfterTuto1,
  AfterTuto2,
  AfterTuto3,
  AfterTuto4,
  AfterTuto5,
  AfterTuto6,
  AfterTuto7,
  AfterTuto8,
  MyAlliance,
  FriendPage,
  BlockPage,
  NoAlliance,  // recommended alliances, then the continent chat
  Alliance1,
  Alliance2,
  Alliance3,
  Alliance4,
  Alliance4Names,
  Alliance5,
  Alliance6,
  AllianceChat,
  ContinentChat,
  Common1,
  Common2,
  Common3,
  Common4,
  Common5,
  Common6,
  Common7,
  Common8,
  // Not groups: where a step's last reply leads.
  TutorialBranch,
  AllianceBranch,
  SeasonEvents,
  Complete,
  None,
};

class LoginChain;

// One request of a group.
struct ChainRequest {
  const char* method;  // the request method's name
  CommandID command;
  const base::RecordDesc* body = nullptr;  // null: the command's own request record
  const char* fields = "";                 // JSON set on the body
  net::SendType sendType = net::SendType::None;
  const char* target = "";  // the holder field the reply fills ("" when none)
  // Set when the target has no holder yet: the later feature that gives it one. Until then the
  // chain keeps the reply under its target (Kept).
  const char* waitsFor = nullptr;
  bool next = false;  // this reply starts the step's `next`
  // Set for a hub operation that stands in the group: it is called in place of sending the
  // row's own request (the row names its command for the order; its reply is the hub's).
  std::function<void(ChainTransport&)> viaHub;
  // Fields that depend on what the holders hold (paging, the alliance id, the language).
  std::function<base::Json(const LoginChain&)> dynamicFields;
  // Stores the reply (std::any of the reply's shared_ptr) and runs its shaping.
  std::function<void(const std::any& reply, LoginChain&)> store;
  std::function<ErrorCode(const std::any& reply)> error;
};

struct ChainStep {
  ChainStepId id;
  const char* name;  // the group method's name
  std::vector<ChainRequest> requests;
  ChainStepId next;  // where the reply marked `next` leads
};

// The table, in chain order; every step appears once.
std::span<const ChainStep> ChainSteps();
const ChainStep* FindChainStep(ChainStepId id);

// Which way the forced-tutorial step reply leads.
enum class TutorialPath { Finished, Play, FinishNow };

class LoginChain {
 public:
  enum class State { Idle, Running, Error, Complete };

  // Chat rooms want 20 messages each (the lord lists page as login::AddRelationPage says).
  static constexpr int kOnceGetChatCount = 20;

  explicit LoginChain(ChainTransport& transport);
  ~LoginChain();
  LoginChain(const LoginChain&) = delete;
  LoginChain& operator=(const LoginChain&) = delete;

  // The table's end: the preload check of the frame. Runs once per Start.
  core::voidDelegate onComplete;
  // A request that ends its group failed; the chain is in its Error state.
  std::function<void(CommandID, ErrorCode)> onError;
  // The forced tutorial is played: the tutorial engine builds its data, then calls `done`.
  std::function<void(core::voidDelegate done)> onForcedTutorial;
  // The game language saved on the server (a SystemLanguageType member name); by default
  // ApplicationData::GameLanguage.
  std::function<std::string()> gameLanguage;
  // A stored game language read back after the tutorial was finished now; by default it becomes
  // ApplicationData::GameLanguage and the texts' language.
  std::function<void(const std::string&)> applyLanguage;
  // Overrides the tutorial decision (by default the rule over the forced-tutorial scenario).
  std::function<TutorialPath(bool isFinished, int currentStep)> tutorialPath;

  // Draws the thieves that arrive with the login (seeded anew by whoever needs a replay).
  base::Random random{std::random_device{}()};

  // Starts at ReqBeforeTutoRequiredData1; a running or finished chain starts anew.
  void Start();
  // Sends the table's requests of these methods again (a method name, with or without its
  // "GameRoutine::"), in this order, outside any run: each reply fills its holder as at the
  // login and leads nowhere; the continent chat loads its first page. A name the table lacks is
  // logged and skipped. Meant for a chain that is not running (the tutorial's restore).
  void Refetch(std::span<const std::string_view> methods);
  State state() const { return state_; }
  // The steps started, in order (their group names).
  const std::vector<std::string>& StepsRun() const { return stepsRun_; }

  // Replies whose holders wait for a later feature (rows with `waitsFor`), by target.
  const std::any* Kept(const std::string& target) const;
  void Keep(const std::string& target, const std::any& reply) { kept_[target] = reply; }

  // The chat history loaded for a room, oldest first, as the chat holder keeps it
  // (GameData::ChattingInfo); a start-of-history placeholder (ID = INT64_MIN) ends the paging of
  // a room that has no older message.
  const std::vector<core::ClaMessage>& Chats(nDataTables::ChattingType room) const;

  // The default tutorial decision: finished, played from a known step, or finished now (the
  // tutorial is switched off, or the saved step lies past the scenario's last row).
  static TutorialPath DefaultTutorialPath(bool isFinished, int currentStep);

 private:
  friend struct ChainAccess;
  void Run(ChainStepId id);
  void SendRequest(const ChainRequest& row);
  void OnReply(uint64_t generation, const ChainStep* step, const ChainRequest* row,
               const std::any& reply);
  void Fail(CommandID command, ErrorCode error);
  // An error reply on a request the chain waits for: the common error action, then Error.
  bool Refused(CommandID command, ErrorCode error);
  void Finish();
  void OnTutorialStep(const std::any& reply);
  void AllianceBranchStep();
  void SendFriendPage(bool block);
  void SendChat(nDataTables::ChattingType room, bool backward);
  // Before the first chat page: the alliance snapshot is loaded and pruned.
  void LoadAllianceSnapshotOnce();
  void OnChat(uint64_t generation, nDataTables::ChattingType room, bool backward,
              const std::any& reply);
  void SendSeasonEvents();

  ChainTransport& transport_;
  State state_ = State::Idle;
  uint64_t generation_ = 0;  // replies of an earlier Start are ignored
  bool chainEnded_ = false;
  bool waitLanguageSave_ = false;
  std::vector<std::string> stepsRun_;
  bool allianceSnapshotLoaded_ = false;
  std::map<std::string, std::any> kept_;
  std::shared_ptr<bool> alive_;
};

// Over the client's network manager.
class NetworkChainTransport : public ChainTransport {
 public:
  void Send(CommandID command, protocol::AnyRecord body, net::SendType type,
            core::NetworkCallBack callback) override;
  void CommonErrorAction(CommandID command, ErrorCode error) override;
  void ReqGetPortraitInfo(const std::string& lordId) override;
  void ReqGetAllianceMissionInfo() override;
  void ReqGetRestingPlaceInfo_Login() override;
  void ReqGetRecommendAllianceInfoList() override;
  void ReqGetSeasonEventMainInfoList(core::voidDelegate done, RefusedDelegate refused) override;
};

}  // namespace login
