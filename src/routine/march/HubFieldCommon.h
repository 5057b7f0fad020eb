// What the field request families share: the field holder, the own march lists (never null
// once asked for), the game state, the two clocks and a few small look-ups.
#pragma once

#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/HubRules.h"
#include "core/services/HubTown.h"
#include "core/services/Localization.h"
#include "core/services/NetworkPopups.h"
#include "core/services/Services.h"
#include "protocol/CoreRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/MarchRecords.h"
#include "protocol/TownCommands.h"
#include "routine/HubNet.h"
#include "routine/march/HubFieldHooks.h"

namespace routine::field {

namespace pc = packet_client2continent;
using core::services::NetGameState;

// Nothing is created here, unlike in the helpers below: the field holder must exist before the
// first call.
inline core::cFieldInfo& Field() { return *core::GameData::FieldInfo(); }

// Makes an empty holder on first use, so callers can take a reference at any time. The records
// inside it may still be null.
inline core::cMyTownInfo& TownHolder() {
  auto& holder = core::GameData::MyTownInfo;
  if (!holder) holder = std::make_shared<core::cMyTownInfo>();
  return *holder;
}

// The own march list; null until its first reply.
inline pc::RspMyMarchList_data* MyMarchList() { return TownHolder().MyMarchList_data.get(); }

// A list missing from the reply becomes an empty one stored in the reply, so callers can add to it
// directly. The reference lasts only as long as that reply is held.
inline std::vector<pc::SingleMarchInfo>& Singles(pc::RspMyMarchList_data& list) {
  if (!list.SingleInfoList) list.SingleInfoList.emplace();
  return *list.SingleInfoList;
}
inline std::vector<pc::MultiMarchInfo>& Multis(pc::RspMyMarchList_data& list) {
  if (!list.MultiInfoList) list.MultiInfoList.emplace();
  return *list.MultiInfoList;
}

// Puts an empty reply in place when none is held. An empty result therefore does not show that the
// server has answered.
inline pc::RspMySingleMarchStayingInfo_data& Staying() {
  auto& data = Field().rspMySingleMarchStayingInfo_data;
  if (!data) data = std::make_shared<pc::RspMySingleMarchStayingInfo_data>();
  return *data;
}

inline core::RspMarchListByViewport_data& ViewportMarches() {
  auto& data = Field().rspMarchListByViewport_data;
  if (!data) data = std::make_shared<core::RspMarchListByViewport_data>();
  return *data;
}

// Gives None when the popup service is not registered, so callers need no null check.
inline NetGameState GameState() {
  const auto* ui = core::services::Get<core::services::NetworkPopups>();
  return ui ? ui->CurrentGameState() : NetGameState::None;
}

inline int64_t ServerTick() { return HubNet::CurrentServerTick(); }
// The observed continent's clock while one is observed, else the server tick.
inline int64_t ServerTickCheckObserve() {
  return Field().checkObserveContinent ? Field().observerTick : ServerTick();
}

// Returns a reference into the argument or to one shared empty string. Do not pass a temporary and
// keep the result, since it would dangle.
inline const std::string& Str(const std::optional<std::string>& s) {
  static const std::string empty;
  return s ? *s : empty;
}

// The const form leaves a missing list missing and lends a shared empty one for reading.
template <class T>
const std::vector<T>& List(const std::optional<std::vector<T>>& list) {
  static const std::vector<T> empty;
  return list ? *list : empty;
}
// Chosen for a non-const optional, where a missing list is created in place. Even a plain read
// through this form turns an absent list into a present, empty one.
template <class T>
std::vector<T>& List(std::optional<std::vector<T>>& list) {
  if (!list) list.emplace();
  return *list;
}

// A march without a line gives 0, the same value as a line whose end tick is 0.
inline int64_t EndTick(const std::shared_ptr<pc::MarchLineInfo>& line) {
  return line ? line->EndTick : 0;
}

// Keeps the low 16 bits only, so an enum value of -1 becomes 65535.
template <class E>
uint16_t U16(E v) {
  return static_cast<uint16_t>(v);
}

// Without the text service the result is an empty string, not the key.
inline std::string Text(const char* sheet, int32_t key) {
  auto* texts = core::services::Get<core::services::Localization>();
  return texts ? texts->Get(sheet, key) : std::string();
}

// The hook is optional; until one is set the call does nothing.
inline void RefreshMarchHud() {
  if (auto& hook = GetFieldHooks().setMarchUI) hook();
}

// May be null. The sound, inventory and item helpers below test it and quietly do nothing without
// the service, so a caller cannot tell whether an item was really taken off.
inline core::services::HubTown* TownService() {
  return core::services::Get<core::services::HubTown>();
}

inline void PlaySE(const std::string& clip) {
  if (auto* town = TownService()) town->PlaySE(clip);
}

inline void UpdateInventory() {
  if (auto* town = TownService()) town->UpdateInventory();
}

inline void DecreaseItem(uint16_t itemType, int64_t count) {
  if (auto* town = TownService()) town->DecreaseItem(itemType, count);
}

// Also false when the rules service is missing, so false does not prove that the lord has no
// alliance.
inline bool InAlliance() {
  auto* rules = core::services::Get<core::services::HubRules>();
  return rules && rules->CheckJoinAlliance();
}

// Opens the popup and hands it what it shows.
inline void OpenPopup(core::services::HubPopup popup, std::vector<std::any> args,
                      bool hideBelow = false) {
  if (auto* ui = core::services::Get<core::services::HubPopups>())
    ui->OpenPopupWithArgs(popup, hideBelow, args);
}

// Without a coordinate the hook still runs and receives the empty optional, so it must handle that
// case itself.
inline void MoveField(const std::optional<std::vector<int32_t>>& coordinate = std::nullopt) {
  if (auto& hook = GetFieldHooks().moveField) hook(coordinate);
}

}  // namespace routine::field

namespace routine::field {

// The lord record, made on first use; null LordInfo never reaches the callers.
inline pc::MyLordObj* Lord() {
  // Only the town holder is made on demand here. The result is null until a lord record is held,
  // so callers have to test it.
  auto& data = TownHolder().MyLordInfo_data;
  if (!data || !data->LordInfo) return nullptr;
  return data->LordInfo.get();
}

}  // namespace routine::field

namespace routine::field {

using Coordinate = std::vector<int32_t>;

// The town's tile; empty before the town record.
inline Coordinate MyTownTile() {
  // Returned by value, so the caller's copy stays valid when the town record is replaced. It is
  // also empty when the record carries no position, so check the size before indexing.
  const auto& town = TownHolder().MyTownInfo_data;
  return town && town->TownInfo ? List(town->TownInfo->FieldPos) : Coordinate{};
}

}  // namespace routine::field
