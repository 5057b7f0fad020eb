/*
 * Applies the server's notifications to the client: handlers write the news into GameData, ask the
 * notification hub for follow-up data and send events to listeners. InstallNotificationHandlers
 * connects notification ids to typed handlers, to plain requests or to a hand-over of the whole
 * record to the hub. The changed-flags notification takes its own path: its 64 bits are split into
 * flag numbers, and each number picks a row of kFlagRows holding up to two requests or an action.
 * GameData is the state shared by the handlers, so a handler that also informs the hub writes its
 * data first. Work that depends on a reply goes into the callback passed with the request.
 */
#include "net/NotificationHandlers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "base/Enum.h"
#include "base/NanoTicks.h"
#include "core/ChattingInfo.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HolderTables.h"
#include "core/services/Localization.h"
#include "core/services/NetworkHub.h"
#include "core/services/NetworkPopups.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "net/NetworkManager.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace net {

namespace {

namespace pc = packet_client2continent;
using core::GameData;
using core::services::HubEvent;
using core::services::HubRequest;
using NotiID = pc::NotiID;

// Looked up on each call and not kept, so a callback that runs later gets the hub installed at
// that moment. The result can be null, and callers test it before use.
core::services::NotificationHub* Hub() {
  return core::services::Get<core::services::NotificationHub>();
}
// A different service from Hub(): this one opens popups and notices, answers the alliance
// question, and takes the inventory, recent-chat and power calls.
core::services::NetworkHub* NetHub() { return core::services::Get<core::services::NetworkHub>(); }

// Without a hub the request is dropped and `applied` does not run, so a step that must happen in
// any case belongs outside the callback.
void Request(HubRequest r, core::voidDelegate applied = {}, bool notIndicator = false) {
  if (auto* hub = Hub()) hub->Request(r, std::move(applied), notIndicator);
}
// `value` carries the one number an event may need, such as a quest id or a greatman type. Events
// without one send 0.
void Notify(HubEvent e, int64_t value = 0) {
  if (auto* hub = Hub()) hub->Notify(e, value);
}
void Toast(const std::string& text) {
  if (auto* hub = NetHub()) hub->OpenNotifyPopup(text);
}
// Without a localization service the result names the text instead of failing: sheet
// "String_UI_Palace" and key 124 give "String_UI_Palace:124".
std::string Text(std::string_view sheet, int key) {
  auto* local = core::services::Get<core::services::Localization>();
  return local ? local->Get(sheet, key) : std::string(sheet) + ":" + std::to_string(key);
}
// False without a hub, so alliance-only requests are skipped then.
bool InAlliance() {
  auto* hub = NetHub();
  return hub && hub->IsInAlliance();
}
// Asks the popup service for the current game state. FieldViewActive below is a separate test that
// looks at the field object itself, and the two are not interchangeable.
bool InFieldState() {
  auto* ui = core::services::Get<core::services::NetworkPopups>();
  return ui && ui->CurrentGameState() == core::services::NetGameState::Field;
}
bool FieldViewActive() {
  return GameData::FieldObject && GameData::FieldObject->ActiveInHierarchy();
}
// Nanoseconds, or 0 without a transport. With 0, a march with a later end tick counts as still
// under way.
int64_t ServerTick() {
  auto* transport = core::services::Get<core::services::Transport>();
  return transport ? transport->CurServerTick() : 0;
}
// Returns a reference, so the empty value used before login has to be static to outlive the call.
// After login the reference points into the login record and is good only as long as that record
// is.
const std::optional<std::string>& MyLordId() {
  static const std::optional<std::string> none;
  return GameData::rspLogin_data ? GameData::rspLogin_data->LordID : none;
}

// Removes the first match only and tells whether there was one. The field is optional, and two
// empty optionals compare equal, so an empty key removes an entry that has no id.
template <class T, class Key>
bool EraseBy(std::vector<T>& list, const Key& key, std::optional<std::string> T::*field) {
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const T& e) { return e.*field == key; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// ---- Watch tower ----------------------------------------------------------------------------

void OnNotiCatchingBeganSingleMarchFromWatchTower(
    const pc::NotiCatchingBeganSingleMarchFromWatchTower_data& noti) {
  if (!noti.Info) return;
  auto& list = GameData::FieldInfo()->watchMarchInfo.single;
  // A repeated sighting replaces the old entry and moves to the end: with A and B listed, a new A
  // leaves B, A. Without this step the march would be listed twice.
  EraseBy(list, noti.Info->SingleMarchUUID, &pc::SingleMarchInfoFromWatchTower::SingleMarchUUID);
  // The sound depends on the purpose alone, so a repeated sighting of a scout plays it again.
  if (noti.Info->Purpose == static_cast<uint16_t>(nDataTables::SingleMarchPurpose::SMPP_Scout)) {
    if (auto* hub = Hub()) hub->PlaySEOneShot("warning_reconnaissance");
  }
  list.push_back(*noti.Info);
  Notify(HubEvent::OnUpdateMarchFromWatchTower);
}

// Rallies are kept like single marches, in a list of their own keyed by MultiMarchUUID, but
// without the scout warning.
void OnNotiCatchingBeganMultiMarchFromWatchTower(
    const pc::NotiCatchingBeganMultiMarchFromWatchTower_data& noti) {
  if (!noti.Info) return;
  auto& list = GameData::FieldInfo()->watchMarchInfo.multi;
  EraseBy(list, noti.Info->MultiMarchUUID, &pc::MultiMarchInfoFromWatchTower::MultiMarchUUID);
  list.push_back(*noti.Info);
  Notify(HubEvent::OnUpdateMarchFromWatchTower);
}

// The list is only searched here, not changed. The hub's call gets the UUID, and only when the
// march is listed, so a cancel for an unknown march does nothing. No event is sent from here
// either.
void OnNotiCancelSingleMarchFromWatchTower(
    const pc::NotiCancelSingleMarchFromWatchTower_data& noti) {
  const auto& list = GameData::FieldInfo()->watchMarchInfo.single;
  const bool found = std::any_of(list.begin(), list.end(), [&](const auto& m) {
    return m.SingleMarchUUID == noti.SingleMarchUUID;
  });
  if (found && Hub()) Hub()->RemoveSingleMarchFromWatchTower(noti.SingleMarchUUID.value_or(""));
}

// The rally counterpart of the single-march cancel: it searches the multi list and leaves the
// removal to the hub.
void OnNotiCancelMultiMarchFromWatchTower(const pc::NotiCancelMultiMarchFromWatchTower_data& noti) {
  const auto& list = GameData::FieldInfo()->watchMarchInfo.multi;
  const bool found = std::any_of(list.begin(), list.end(), [&](const auto& m) {
    return m.MultiMarchUUID == noti.MultiMarchUUID;
  });
  if (found && Hub()) Hub()->RemoveMultiMarchFromWatchTower(noti.MultiMarchUUID.value_or(""));
}

void OnNotiCatchingBeganMonsterMarchFromWatchTower(
    const pc::NotiCatchingBeganMonsterMarchFromWatchTower_data& noti) {
  // Only march type 1 goes into the invasion list. The event at the end is sent for other types
  // and for an empty Info too.
  if (noti.Info && noti.Info->MarchType == 1) {
    auto& list = GameData::FieldInfo()->watchMarchInfo.monsterInvade;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) {
      return m.monster.MarchUUID == noti.Info->MarchUUID;
    });
    // The entry joins a copy of the sighting with the stage read from its JSON text, so readers of
    // the list need not parse that text again.
    core::MarchInfoFromWatchTower_MonsterInvade entry{
        *noti.Info, {core::ReadMonsterInvadeStage(noti.Info->MonsterMarchJson)}};
    // A repeated sighting moves to the end, as the single and rally lists do.
    if (it != list.end()) list.erase(it);
    list.push_back(std::move(entry));
  }
  Notify(HubEvent::OnUpdateMarchFromWatchTower);
}

// Unlike the single and rally cancels, this one erases the entry itself, so it also sends the
// event, and only when something was removed.
void OnNotiCancelMonsterMarchFromWatchTower(
    const pc::NotiCancelMonsterMarchFromWatchTower_data& noti) {
  auto& list = GameData::FieldInfo()->watchMarchInfo.monsterInvade;
  const auto it = std::find_if(list.begin(), list.end(), [&](const auto& m) {
    return m.monster.MarchUUID == noti.MarchUUID;
  });
  if (it != list.end()) {
    list.erase(it);
    Notify(HubEvent::OnUpdateMarchFromWatchTower);
  }
}

// ---- Chat -----------------------------------------------------------------------------------

void OnNotiEnterChatRoom(const pc::NotiEnterChatRoom_data& noti) {
  // The whole object is replaced, not just the room number. The message id ranges that the two
  // chat flags read live in it, so they start over with the new room.
  GameData::ChattingInfo = std::make_shared<core::cChattingInfo>();
  GameData::ChattingInfo->RoomNumber = noti.RoomNumber;
}

// Leaves GameData::ChattingInfo as it is. The next room entered replaces it.
void OnNotiLeaveChatRoom(const pc::NotiLeaveChatRoom_data& noti) {
  core::Debug::Log("LeaveChatRoom " + std::to_string(noti.RoomNumber));
}

// ---- Alliance help --------------------------------------------------------------------------

void OnNotiRecvAllianceHelp(const pc::NotiRecvAllianceHelp_data& noti) {
  using H = nDataTables::AllianceHelpType;
  auto& alliance = GameData::MyAllianceInfo;
  // The search below needs both the help list and the player's own lord id. Until both are there
  // the notification is ignored.
  if (!alliance || !alliance->AllianceHelpList_data || !alliance->AllianceHelpList_data->HelpList ||
      !MyLordId()) {
    return;
  }
  auto& helps = *alliance->AllianceHelpList_data->HelpList;
  // Looks for the player's own request of this help type. Requests of other members are skipped,
  // and without an own one neither the popup nor the event follows.
  auto it = std::find_if(helps.begin(), helps.end(), [&](const pc::AllianceHelp& h) {
    return h.LordID == MyLordId() && h.HelpType == noti.HelpType;
  });
  if (it == helps.end()) return;
  // The count is raised here by one per notification, while the end tick is taken as sent. A
  // repeated notification would therefore count twice but leave the same end time.
  ++it->RecvCount;
  auto& town = GameData::MyTownInfo;
  // Sets the new end tick on the first hammer with this slot number. A missing hammer list or an
  // unknown slot changes nothing.
  const auto hammerSlot = [&](uint16_t slot) {
    if (!town->MyHammerInfo_data->Hammers) return;
    for (pc::HammerObj& h : *town->MyHammerInfo_data->Hammers) {
      if (h.Slot == slot) {
        h.EndTick = noti.EndTick;
        return;
      }
    }
  };
  // Only these four types have a timer to move here. The first two write to the one running
  // treatment or research, if there is one.
  switch (static_cast<H>(noti.HelpType)) {
    case H::ALHT_Treat:
      if (town->MyTownTreatmentInfo_data->Info)
        town->MyTownTreatmentInfo_data->Info->EndTick = noti.EndTick;
      break;
    case H::ALHT_TownTech:
      if (town->MyTownTechResearchInfo_data->Info)
        town->MyTownTechResearchInfo_data->Info->EndTick = noti.EndTick;
      break;
    // The help type's number is not the slot number: Hammer0 stands for slot 2 and Hammer1 for
    // slot 3.
    case H::ALHT_Hammer0:
      hammerSlot(2);
      break;
    case H::ALHT_Hammer1:
      hammerSlot(3);
      break;
    default:
      break;
  }
  // Reached for help types without a timer as well, so the player sees who helped and the list is
  // refreshed whatever the type.
  if (auto* net = NetHub())
    net->OpenAllianceHelpNotify(noti.HelpType, noti.HelperNickname.value_or(""));
  Notify(HubEvent::OnUpdateAllianceHelpList);
}

// ---- Marches --------------------------------------------------------------------------------

// The lists a march change asks for half a second later. One wait at a time: changes that come
// during it ask for one more round after it, so a storm of changes costs a round per wait, not
// a waiting call per change. The wait's call holds the token: when the hub drops the call (a
// restart stops its routines), the wait is over too.
struct MarchRefreshToken {
  // Set by a change that arrives during the wait, and read once when the wait ends. Ten such
  // changes still ask for one more round only.
  bool again = false;
};
// Holds the wait weakly, so it does not keep the token alive. With a shared pointer, a call
// dropped by the hub would leave a wait that never ends, and later changes would only set `again`
// on it.
std::weak_ptr<MarchRefreshToken>& MarchRefreshWait() {
  static std::weak_ptr<MarchRefreshToken> wait;
  return wait;
}

// Changes at 0.0, 0.1 and 0.3 seconds give one round at about 0.5 and one more at about 1.0: the
// first starts the wait, the other two only set `again`.
void DeferMarchRefresh(core::services::NotificationHub& hub) {
  if (auto waiting = MarchRefreshWait().lock()) {
    waiting->again = true;
    return;
  }
  auto token = std::make_shared<MarchRefreshToken>();
  MarchRefreshWait() = token;
  // The callback's copy of the token is the one that lasts, since the local one goes when this
  // function returns.
  hub.DelayVoidDelegate(0.5f, [token] {
    // This wait is over whatever happens now.
    if (MarchRefreshWait().lock() == token) MarchRefreshWait().reset();
    Request(HubRequest::ReqMyMarchList);
    Request(HubRequest::ReqMySingleMarchStayingInfo);
    Request(HubRequest::ReqMyTroopInTown);
    // Works only because the wait was reset above. This callback still holds its token, so without
    // the reset DeferMarchRefresh would find the old wait, set `again` on it and schedule nothing.
    if (token->again)
      if (auto* h = Hub()) DeferMarchRefresh(*h);
  });
}

void OnNotiChangeSingleMarch(const pc::NotiChangeSingleMarch_data& noti) {
  using S = nDataTables::SingleMarchCurrentState;
  if (!noti.MarchInfo) return;
  const pc::SingleMarchInfo& m = *noti.MarchInfo;
  // A march without a line gets end tick 0. Its remaining time then comes out at zero or less, so
  // a returning march without a line counts as home.
  const int64_t endTick = m.Line ? m.Line->EndTick : 0;
  // The subtraction saturates, so extreme ticks cannot wrap round and change sign. An end tick
  // 5,000,000,000 above the server's leaves 5 seconds.
  const int64_t remain = base::NanoToSec(base::SaturatingSub(endTick, ServerTick()));
  const std::string uuid = m.MarchUUID.value_or("");
  auto* hub = Hub();
  // Both conditions are needed: a returning march with time left goes on to the normal hand-over
  // and refresh below.
  if (m.CurrentState == static_cast<uint16_t>(S::SMCS_ReturningToHome) && remain <= 0) {
    // Home: the end routine's steps, without its wait.
    if (hub) hub->EndRecallMarchOfMe(uuid);
    return;
  }
  // A teleport is handled once per march UUID. The first notification stores the UUID and goes on
  // to the hand-over, and a repeat stops here without a refresh.
  if (m.CurrentState == static_cast<uint16_t>(S::SMCS_BeingTeleported)) {
    auto& arrived = GameData::FieldInfo()->arrivalTownSingleMarchUUIDList;
    if (std::find(arrived.begin(), arrived.end(), uuid) != arrived.end()) {
      core::Debug::Log("ChangeSingleMarch: teleport already handled " + uuid);
      return;
    }
    arrived.push_back(uuid);
    // New UUIDs go to the end, so the one dropped is the oldest. A teleport whose UUID has been
    // dropped would be handled again if it were repeated.
    if (arrived.size() > core::cFieldInfo::kMaxArrivalUUIDs) arrived.erase(arrived.begin());
  }
  // The field-type checks of the monster and alliance-building refreshes are the rules'.
  if (hub) {
    // The hub gets a shared copy because `noti` is only a reference for the length of this call,
    // while the record may be kept longer.
    protocol::AnyRecord record{&pc::NotiChangeSingleMarch_data::kClientRecordDesc,
                               std::make_shared<pc::NotiChangeSingleMarch_data>(noti)};
    hub->HandOver(NotiID::ChangeSingleMarch, record);
    DeferMarchRefresh(*hub);
  }
}

// Reads nothing from the record: its arrival alone means the lists are out of date. These requests
// go out at once, without the wait used for single marches, and the viewport is asked for only in
// the field state.
void OnNotiChangeMultiMarch(const pc::NotiChangeMultiMarch_data&) {
  Request(HubRequest::ReqMyMarchList);
  Request(HubRequest::ReqMyTroopInTown);
  if (InFieldState()) Request(HubRequest::ReqMarchListByViewportOfBoth);
}

// The notification carries what remains, not what was lost, so the stored value is replaced and
// not reduced.
void OnNotiTownBattleResult(const pc::NotiTownBattleResult_data& noti) {
  GameData::MyTownInfo->DefenseWeaponInfo_data->DefenseWeapon = noti.RemainDefenseWeapon;
}

// ---- Buffs ----------------------------------------------------------------------------------

void OnNotiChangeBuffInfo(const pc::NotiChangeBuffInfo_data& noti) {
  if (!noti.BuffInfo) return;
  // References into GameData, so the effect object and the list created below when missing stay
  // there for later readers.
  auto& effects = GameData::MyTownInfo->MyBuffEffectInfo_data->BuffEffectInfo;
  if (!effects) effects = std::make_shared<pc::MyBuffEffectObj>();
  auto& list = effects->BuffList ? *effects->BuffList : effects->BuffList.emplace();
  auto it = std::find_if(list.begin(), list.end(),
                         [&](const pc::Buff& b) { return b.BuffID == noti.BuffInfo->BuffID; });
  if (it == list.end()) {
    pc::Buff fresh;
    fresh.BuffID = noti.BuffInfo->BuffID;
    list.push_back(fresh);
    // push_back may move the list's storage, which makes the old iterator invalid. It is set again
    // to the new last entry.
    it = list.end() - 1;
  }
  // A known buff is updated in place and keeps its position, and a new one gets the same three
  // values. This comes before the hub's step and the event, so both find the new values in the
  // list.
  it->EndTick = noti.BuffInfo->EndTick;
  it->StartTick = noti.BuffInfo->StartTick;
  it->RemainCount = noti.BuffInfo->RemainCount;
  if (auto* hub = Hub()) hub->ProgressAfterChagneBuff(noti.BuffInfo->BuffID);
  Request(HubRequest::ReqGetRestingPlaceInfo);
  Notify(HubEvent::OnChangeBuffInfo);
}

void OnNotiRemoveBuffInfo(const pc::NotiRemoveBuffInfo_data& noti) {
  if (!noti.BuffInfo) return;
  auto& effects = GameData::MyTownInfo->MyBuffEffectInfo_data->BuffEffectInfo;
  // A missing list only skips the removal. The hub's step, the event and the hand-over still
  // follow, as they do for a buff that was not listed.
  if (effects && effects->BuffList) {
    auto& list = *effects->BuffList;
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const pc::Buff& b) { return b.BuffID == noti.BuffInfo->BuffID; }),
               list.end());
  }
  auto* hub = Hub();
  if (hub) hub->ProgressAfterChagneBuff(noti.BuffInfo->BuffID);
  Notify(HubEvent::OnChangeBuffInfo);
  // The hero-skill end and the end-of-buff notice read the buff tables: the hub's.
  if (hub) {
    hub->HandOver(NotiID::RemoveBuffInfo, {&pc::NotiRemoveBuffInfo_data::kClientRecordDesc,
                                           std::make_shared<pc::NotiRemoveBuffInfo_data>(noti)});
  }
}

// ---- Heroes, quests, alliance ---------------------------------------------------------------

void OnNotiTakeNewGreatman(const pc::NotiTakeNewGreatman_data& noti) {
  // Copied into shared ownership because the callback runs after the request, when `noti` may be
  // gone.
  auto record = std::make_shared<pc::NotiTakeNewGreatman_data>(noti);
  // The appearance scene is the hub's, once the new hero list is stored.
  Request(HubRequest::ReqGetGreatmanInfoList, [record] {
    if (auto* hub = Hub()) {
      hub->HandOver(NotiID::TakeNewGreatman,
                    {&pc::NotiTakeNewGreatman_data::kClientRecordDesc, record});
    }
  });
}

void OnNotiUnlockGreatman(const pc::NotiUnlockGreatman_data& noti) {
  // Copied out so that the callback holds a plain number and not a reference to the record. The
  // event waits for the request, so listeners can read the new conditions.
  const uint16_t type = noti.GreatmanType;
  Request(HubRequest::ReqGetGreatmanBuyConditionInfo,
          [type] { Notify(HubEvent::OnGreatmanCompleteBuyCondition, type); });
}

void OnNotiKickedFromAlliance(const pc::NotiKickedFromAlliance_data&) {
  // The alliance data is cleared at once. Everything the player sees of it waits for the
  // recommended alliances in the callback, and without a hub that part does not run.
  if (auto* hub = Hub()) hub->ClearAllianceInfo();
  Request(HubRequest::ReqGetRecommendAllianceInfoList, [] {
    Toast(Text("String_UI_Alliance", 10138));
    if (auto* ui = core::services::Get<core::services::NetworkPopups>()) ui->CloseAllPopups();
    // Fetched again because the callback may run much later than the handler that sent the
    // request.
    auto* hub = Hub();
    if (hub) hub->ClearAllianceNotiInfo();
    Request(HubRequest::ReqMyTownTerritoryInfoList);
    if (hub) hub->SetRepresentativePackageData(false);
    Notify(HubEvent::OnLeaveAlliance);
    if (hub) hub->SetPalaceWarType();
  });
}

// The event does not wait for the board's reply: listeners get the quest id at once, possibly
// before the new board data.
void OnNotiCompleteQuestBoardQuest(const pc::NotiCompleteQuestBoardQuest_data& noti) {
  Request(HubRequest::ReqGetQuestBoardInfo);
  Notify(HubEvent::OnQuestBoardQuestCompleteAble, noti.QuestID);
}

void OnNotiUpdateAllianceMarchWarInfoList(const pc::NotiUpdateAllianceMarchWarInfoList_data& noti) {
  GameData::MyAllianceInfo->warListCount = noti.ListCnt;
  Notify(HubEvent::OnUpdateAllianceMarchWarInfoListCount);
  // With no war left the assembly end is set to the current tick, which leaves no time to run.
  // MultiMarch below is the opposite case and sets it ahead.
  if (noti.ListCnt < 1) {
    if (auto* hub = Hub()) hub->SetAssembleEndTick(ServerTick());
  }
}

// T comes from the handler's own parameter, so an id cannot be given a handler with a mismatched
// cast. A record that does not hold a T is ignored at run time.
template <class T>
void Register(NetworkManager& manager, NotiID id, void (*handler)(const T&)) {
  manager.SetNotificationHandler(id, [handler](const protocol::AnyRecord& record) {
    if (auto typed = record.As<T>()) handler(*typed);
  });
}

// The id is captured because the hub's HandOver serves many notifications and needs it to tell
// them apart.
void RegisterHandOver(NetworkManager& manager, NotiID id) {
  manager.SetNotificationHandler(id, [id](const protocol::AnyRecord& record) {
    if (auto* hub = Hub()) hub->HandOver(id, record);
  });
}

// For notifications that only say that something changed: the record is not read, and the request
// fetches the new state.
void RegisterRequest(NetworkManager& manager, NotiID id, HubRequest request) {
  manager.SetNotificationHandler(id, [request](const protocol::AnyRecord&) { Request(request); });
}

// Gives the id a handler that does nothing, so the manager has an entry for it and the id is
// visibly accounted for.
void Nothing(NetworkManager& manager, NotiID id) {
  manager.SetNotificationHandler(id, [](const protocol::AnyRecord&) {});
}

// ---- Changed flags --------------------------------------------------------------------------

void PalaceFieldRefresh() {
  // Asks for the viewport's objects only when the field is showing and the palace is in view.
  // Elsewhere a change at the palace has nothing on screen to redraw.
  auto* hub = Hub();
  if (InFieldState() && hub && hub->FieldViewportHasPalace()) {
    Request(HubRequest::ReqObjectByFieldViewportBoth);
  }
}

void PalaceWar(core::PalaceWarType type) { GameData::PalaceInfo->palaceWarType = type; }

}  // namespace

namespace {

using F = nDataTables::ChangeDataFlag;
using R = HubRequest;

// ---- Flags whose action is more than follow-up requests ------------------------------------

void ContinentChat() {
  if (auto* hub = Hub()) {
    hub->ReqForwardChatListByRoom(
        GameData::ChattingInfo->chattingFirstAndLastID[nDataTables::ChattingType::CTT_Continent]
            .back(),
        nDataTables::ChattingType::CTT_Continent);
  }
}

void AllianceChat() {
  // A reference, so the reset below is stored. The second element is the last known message id,
  // and its minimum value marks that no message is known yet. With {40, 57} the request goes
  // forward from 57, and with an empty range the recent messages are asked for instead.
  auto& range =
      GameData::ChattingInfo->chattingFirstAndLastID[nDataTables::ChattingType::CTT_Alliance];
  if (range.size() < 2)
    range = {std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
  if (range[1] == std::numeric_limits<int64_t>::min()) {
    if (auto* net = NetHub()) net->ReqRecentChatting(nDataTables::ChattingType::CTT_Alliance);
  } else if (auto* hub = Hub()) {
    hub->ReqForwardChatListByRoom(range[1], nDataTables::ChattingType::CTT_Alliance);
  }
}

// The town's territory list is asked for outside an alliance too, so that losing one also updates
// it.
void AllianceTerritory() {
  if (InAlliance()) Request(R::ReqGetAllianceFieldObjInfo);
  Request(R::ReqMyTownTerritoryInfoList);
}

// Power is reset only once the new hero list has been applied, not when the flag arrives.
void GreatmanState() {
  Request(R::ReqGetGreatmanInfoList, [] {
    if (auto* net = NetHub()) net->ResetPower();
  });
}

void MultiMarch() {
  auto* tables = core::services::Get<core::services::HolderTables>();
  // The first time in the sorted list sets when assembly ends, counted from the server's tick. A
  // first entry of 300 seconds adds 300,000,000,000 nanoseconds, and the addition saturates
  // instead of overflowing.
  const auto seconds = tables ? tables->SortRallyStandbyTimes() : std::vector<int32_t>{};
  if (seconds.empty()) {
    // Without a standby time the earlier end tick is left alone.
    core::Debug::Log("MyAllianceMultiMarchNoti: no rally standby time");
    return;
  }
  if (auto* hub = Hub())
    hub->SetAssembleEndTick(base::SaturatingAdd(ServerTick(), base::SecToNano(seconds.front())));
}

void PalaceShort() {
  Request(R::ReqGetShortPalaceSummaryInfo);
  PalaceFieldRefresh();
}

void PalaceDetail() {
  Request(R::ReqGetDetailPalaceSummaryInfo);
  PalaceFieldRefresh();
}

// The siege flags move palaceWarType on: WarReady here, War at the start, EnthronmentReady at the
// end, and Protected when the emperor changes. The type is set before the request, so it is right
// even before the summary arrives.
void ReadySiege() {
  PalaceWar(core::PalaceWarType::WarReady);
  PalaceDetail();
}

void StartSiege() {
  Toast(Text("String_UI_Palace", 124));
  PalaceWar(core::PalaceWarType::War);
  PalaceDetail();
}

void EndSiege() {
  PalaceWar(core::PalaceWarType::EnthronmentReady);
  PalaceDetail();
}

void AllianceBuilding() {
  // Sent without asking whether the field view is active, unlike the row for CDF_Fieldobj.
  Request(R::ReqObjectByFieldViewportBoth);
  if (InAlliance()) Request(R::ReqGetAllianceFieldObjInfo);
}

// The toast and the power reset wait for the new march list. The last argument sets notIndicator
// for the request.
void BallistarAttack() {
  core::Debug::Log("BallistarAttack received");
  Request(
      R::ReqMyMarchList,
      [] {
        Toast(Text("String_UI_Palace", 156));
        if (auto* net = NetHub()) net->ResetPower();
      },
      true);
}

// The regeneration timer is started from the callback, after the new lord data, and before the
// event so that listeners find it running.
void StaminaChange() {
  Request(R::ReqMyLordInfo, [] {
    if (auto* h = Hub()) h->StartLordStaminaRegenTimer();
    Notify(HubEvent::OnUpdateLordStamina);
  });
}

void ItemChange() {
  if (auto* net = NetHub()) {
    using L = nDataTables::InventoryLocationType;
    // The flag is a single bit and does not say where the item lies, so three inventory locations
    // are asked for, each with a request of its own.
    for (L l : {L::ILT_Inventory, L::ILT_Ticket, L::ILT_SlotEquipmentMaterial})
      net->ReqInventory(l);
  }
}

void MonsterInvade() {
  if (auto* hub = NetHub()) hub->OpenMonsterInvadeNotify(Text("String_UI_Field", 58));
  Request(R::ReqGetAllianceMonsterInvadeInfo);
}

// The empty callback is there only to reach the third argument, notIndicator.
void MyTownInfo() { Request(R::ReqMyTownInfo, {}, true); }

// Steps that compare before and after with the rules' helpers are the hub's.
void HandOverFlag(F flag) {
  auto* hub = Hub();
  if (!hub) return;
  // Set before the hand-over, so the hub's steps already see the palace as protected. The field
  // refresh comes after them.
  if (flag == F::CDF_ChangeEmperor) PalaceWar(core::PalaceWarType::Protected);
  auto record = std::make_shared<pc::NotiUpdateChangedFlags_data>();
  // Builds a record with just this flag's bit, even when several arrived together. The 64-bit 1
  // matters: CDF_WorldTreasureInfo is flag 46, beyond a 32-bit shift.
  record->Flags = uint64_t{1} << static_cast<int>(flag);
  hub->HandOver(NotiID::UpdateChangedFlags,
                {&pc::NotiUpdateChangedFlags_data::kClientRecordDesc, record});
  if (flag == F::CDF_ChangeEmperor) PalaceFieldRefresh();
}
// A row's action takes no argument, so each flag handed over needs a small function that names it.
void ChangeEmperor() { HandOverFlag(F::CDF_ChangeEmperor); }
void NewActionCashPackage() { HandOverFlag(F::CDF_NewActionCashPackage); }
void WorldTreasureInfo() { HandOverFlag(F::CDF_WorldTreasureInfo); }
void HolyWaterAmountChange() { HandOverFlag(F::CDF_HolyWaterAmountChange); }

// ---- The table --------------------------------------------------------------------------------

enum class When : uint8_t { Always, FieldView };

// What one flag does: up to two follow-up requests (sent in order, when `when` holds), or an
// action of its own. A row with neither does nothing.
struct FlagRow {
  // Not used to find the row, which is done by index. It is here for the compile-time check that
  // the index and the flag agree.
  F flag;
  // Only the first `count` entries are meant. The rest hold a default value that is a filler and
  // must not be sent.
  std::array<R, 2> requests{};
  uint8_t count = 0;
  When when = When::Always;
  // When set, it replaces the requests, and `when` is not looked at. An action that depends on the
  // field view has to test that itself.
  void (*action)() = nullptr;
};

// The type of the third argument picks the overload: a When limits a single request, while a
// second R makes a row of two requests that are sent in any view.
constexpr FlagRow Ask(F flag, R request, When when = When::Always) {
  return {flag, {request, R{}}, 1, when};
}
constexpr FlagRow Ask(F flag, R first, R second) { return {flag, {first, second}, 2}; }
constexpr FlagRow Do(F flag, void (*action)()) { return {flag, {}, 0, When::Always, action}; }
constexpr FlagRow None(F flag) { return {flag}; }

// One row per flag, in flag order.
constexpr FlagRow kFlagRows[] = {
    Ask(F::CDF_Fieldobj, R::ReqObjectByFieldViewportBoth, When::FieldView),
    Ask(F::CDF_March, R::ReqFieldViewport, When::FieldView),
    Do(F::CDF_ContinentChat, &ContinentChat),
    Do(F::CDF_AllianceChat, &AllianceChat),
    Ask(F::CDF_Horn, R::ReqGetHornMessage),
    Ask(F::CDF_NewMail, R::ReqGetUnreadMailCount),
    Ask(F::CDF_ChangeAlliance, R::UpdateAllianceInfo),
    Ask(F::CDF_NewAllianceHelp, R::ReqGetAllianceHelpList),
    None(F::CDF_TownCoachReady),
    Ask(F::CDF_AllianceWarUpdated, R::UpdateAllianceWarInfo, R::ReqMyMarchList),
    Ask(F::CDF_ChangeResource, R::UpdateWalletInfo),
    Ask(F::CDF_AllianceAdvertise, R::ReqGetAllianceAdvertiseMessage),
    Ask(F::CDF_TownMovedBySystem, R::AfterMoveTownByForced),
    Do(F::CDF_AllianceTerritory, &AllianceTerritory),
    Do(F::CDF_ChangeGreatmanState, &GreatmanState),
    Ask(F::CDF_ChangePrisonerState, R::ReqGetPrisonerInfoList),
    Ask(F::CDF_NewNotice, R::ReqGetNoticeList),
    Do(F::CDF_MyAllianceMultiMarchNoti, &MultiMarch),
    Ask(F::CDF_ChangeEffect, R::BuffEffectInfoUpdate),
    None(F::CDF_GoldCashPackageScheduleChanged),
    Ask(F::CDF_GrowthCashPackageScheduleChanged, R::ReqUpdateGetGrowthCashPackageInfo),
    None(F::CDF_VIPLevelUp),
    Do(F::CDF_PalaceChangeShortData, &PalaceShort),
    Do(F::CDF_PalaceChangeDetailData, &PalaceDetail),
    Do(F::CDF_ReadyPalaceSiegeDefense, &ReadySiege),
    Do(F::CDF_StartPalaceSiege, &StartSiege),
    Do(F::CDF_EndPalaceSiege, &EndSiege),
    Do(F::CDF_ChangeEmperor, &ChangeEmperor),
    Ask(F::CDF_CashChargeEventScheduleChanged, R::ReqGetCashChargeEventInfo),
    Ask(F::CDF_CombineItemStateChanged, R::ReqGetComposeItemEventInfoList),
    Do(F::CDF_NewActionCashPackage, &NewActionCashPackage),
    Ask(F::CDF_NewbieEventRewardStateAble, R::ReqGetEventNewbieLordInfo),
    Ask(F::CDF_VoucherCashPackageScheduleChanged, R::ReqGetVoucherCashPackageInfo),
    None(F::CDF_RecommendCashPackageScheduleChanged),
    Ask(F::CDF_NomalCashPackageScheduleChanged, R::ReqGetNormalCashPackageInfo),
    Ask(F::CDF_CashChargeEventTakeReward, R::ReqGetCashChargeEventInfo),
    None(F::CDF_SeasonEventChanged),
    Ask(F::CDF_NewAllianceShop, R::ReqGetListShopByAllianceHonor),
    Ask(F::CDF_NewAllianceTechnologyRecommend, R::ReqGetAllianceRecommendTechInfo),
    Do(F::CDF_ChangeAllianceBuilding, &AllianceBuilding),
    None(F::CDF_GreatmanTrainingComplete),
    Ask(F::CDF_VIPPoint, R::UpdateVIPPoint),
    Ask(F::CDF_ChangeAlliancePrivilege, R::ReqAlliancePrivilegeFunction,
        R::ReqAllianceMemberPrivateList),
    Do(F::CDF_BallistarAttack, &BallistarAttack),
    Do(F::CDF_StaminaChange, &StaminaChange),
    Do(F::CDF_ItemChange, &ItemChange),
    Do(F::CDF_WorldTreasureInfo, &WorldTreasureInfo),
    Do(F::CDF_MonsterInvadeAllianceJoin, &MonsterInvade),
    Do(F::CDF_HolyWaterAmountChange, &HolyWaterAmountChange),
    Do(F::CDF_MyTownInfo, &MyTownInfo),
};

// Runs at compile time. A row that is swapped, doubled or left out in the middle shifts the
// numbers and stops the build.
constexpr bool InFlagOrder() {
  for (std::size_t i = 0; i < std::size(kFlagRows); ++i)
    if (static_cast<std::size_t>(kFlagRows[i].flag) != i) return false;
  return true;
}
static_assert(InFlagOrder(), "one row per ChangeDataFlag, in its order");
// The order check alone would accept a table that ends too early. Comparing the size with the
// enum's count catches a flag added at the end without a row.
static_assert(std::size(kFlagRows) == base::EnumCount<F>());

}  // namespace

void OnNotiUpdateChangedFlag(int flag) {
  // The table has 50 rows, so flags 0 to 49 pass and set bits from 50 to 63 are ignored here. The
  // sign is tested first because the cast would turn a negative flag into a huge number.
  if (flag < 0 || static_cast<std::size_t>(flag) >= std::size(kFlagRows)) return;  // no such flag
  const FlagRow& row = kFlagRows[flag];
  // An action ends the handling here. Rows without one go on to their requests, and a row built by
  // None has a count of 0 and sends nothing.
  if (row.action) return row.action();
  if (row.when == When::FieldView && !FieldViewActive()) return;
  for (uint8_t i = 0; i < row.count; ++i) Request(row.requests[i]);
}

// Lists the set bits from lowest to highest: flags 9 (binary 1001) gives flag 0, CDF_Fieldobj, and
// flag 3, CDF_AllianceChat. Bits without a known flag are listed too and are dropped by
// OnNotiUpdateChangedFlag.
std::vector<nDataTables::ChangeDataFlag> SplitChangedFlags(uint64_t flags) {
  std::vector<nDataTables::ChangeDataFlag> out;
  for (int bit = 0; bit < 64; ++bit)
    if (flags >> bit & 1u) out.push_back(static_cast<nDataTables::ChangeDataFlag>(bit));
  return out;
}

// The rising order decides which flag has the last word. If the ready and start flags of a siege
// come together, WarReady is set first and War stays.
void OnNotiUpdateChangedFlags(uint64_t flags) {
  for (const nDataTables::ChangeDataFlag flag : SplitChangedFlags(flags))
    OnNotiUpdateChangedFlag(static_cast<int>(flag));
}

std::span<const NotiID> HandedOverNotifications() {
  // The hub's own operations (and the rules and screens behind them) take these records whole.
  static constexpr NotiID kIds[] = {NotiID::Levelup,
                                    NotiID::GetExperience,
                                    NotiID::AriseNewQuillTalk,
                                    NotiID::FieldBattleResult,
                                    NotiID::CompleteNormalQuest,
                                    NotiID::CompleteAchievement,
                                    NotiID::CompleteAllianceResearch,
                                    NotiID::RecvAllianceInvite,
                                    NotiID::KillRaidMonster,
                                    NotiID::MarchFail,
                                    NotiID::ProceedRecommendQuest,
                                    NotiID::StartNewPoll,
                                    NotiID::AllianceBookmarkAdd,
                                    NotiID::AllianceBookmarkDel,
                                    NotiID::SeasonalEventItemReward,
                                    NotiID::SeasonalEventGMEnd,
                                    NotiID::MinigameJackpot,
                                    NotiID::ChangeWonderState,
                                    NotiID::StartRankingEvent,
                                    NotiID::TakeWorldTreasure,
                                    NotiID::StartWorldTreasureContent,
                                    NotiID::WorldTreasureUseSkill,
                                    NotiID::StartDurationActiveSkill,
                                    NotiID::EnemyMoveOnAllianceTerritory,
                                    NotiID::ForewarnBuffEnd,
                                    NotiID::ManyGift};
  // The array is static, so the span stays valid after the return. An id whose handler does work
  // of its own before handing over, such as RemoveBuffInfo, is not listed.
  return kIds;
}

void InstallNotificationHandlers(NetworkManager& manager) {
  using R = HubRequest;
  // The manager gets the reading of the bits and their handling as two functions. A record of
  // another type reads as 0, which has no bits set and so causes no action.
  manager.SetBitsNotificationHandler(
      NotiID::UpdateChangedFlags,
      [](const protocol::AnyRecord& r) -> uint64_t {
        auto noti = r.As<pc::NotiUpdateChangedFlags_data>();
        return noti ? noti->Flags : 0;
      },
      &OnNotiUpdateChangedFlags);
  Register(manager, NotiID::CatchingBeganSingleMarchFromWatchTower,
           &OnNotiCatchingBeganSingleMarchFromWatchTower);
  Register(manager, NotiID::CatchingBeganMultiMarchFromWatchTower,
           &OnNotiCatchingBeganMultiMarchFromWatchTower);
  Register(manager, NotiID::CancelSingleMarchFromWatchTower,
           &OnNotiCancelSingleMarchFromWatchTower);
  Register(manager, NotiID::CancelMultiMarchFromWatchTower, &OnNotiCancelMultiMarchFromWatchTower);
  Register(manager, NotiID::CatchingBeganMonsterMarchFromWatchTower,
           &OnNotiCatchingBeganMonsterMarchFromWatchTower);
  Register(manager, NotiID::CancelMonsterMarchFromWatchTower,
           &OnNotiCancelMonsterMarchFromWatchTower);
  Register(manager, NotiID::EnterChatRoom, &OnNotiEnterChatRoom);
  Register(manager, NotiID::LeaveChatRoom, &OnNotiLeaveChatRoom);
  Register(manager, NotiID::RecvAllianceHelp, &OnNotiRecvAllianceHelp);
  Register(manager, NotiID::ChangeSingleMarch, &OnNotiChangeSingleMarch);
  Register(manager, NotiID::ChangeMultiMarch, &OnNotiChangeMultiMarch);
  Register(manager, NotiID::TownBattleResult, &OnNotiTownBattleResult);
  Register(manager, NotiID::ChangeBuffInfo, &OnNotiChangeBuffInfo);
  Register(manager, NotiID::RemoveBuffInfo, &OnNotiRemoveBuffInfo);
  Register(manager, NotiID::TakeNewGreatman, &OnNotiTakeNewGreatman);
  Register(manager, NotiID::UnlockGreatman, &OnNotiUnlockGreatman);
  Register(manager, NotiID::KickedFromAlliance, &OnNotiKickedFromAlliance);
  Register(manager, NotiID::CompleteQuestBoardQuest, &OnNotiCompleteQuestBoardQuest);
  Register(manager, NotiID::UpdateAllianceMarchWarInfoList, &OnNotiUpdateAllianceMarchWarInfoList);
  // These two need no local work, so a request takes the place of a handler.
  RegisterRequest(manager, NotiID::PahseQuestComplete, R::ReqGetPhaseQuestInfo);
  RegisterRequest(manager, NotiID::EndDurationActiveSkill, R::ReqGetDurationActiveSkillInfo);
  Nothing(manager, NotiID::KickedLogin);
  Nothing(manager, NotiID::SeasonalEventStart);
  for (NotiID id : HandedOverNotifications()) RegisterHandOver(manager, id);
}

}  // namespace net
