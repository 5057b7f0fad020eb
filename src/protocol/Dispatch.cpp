#include "protocol/Dispatch.h"

#include <array>
#include <iterator>

// Every header that declares message records; a header left out shows up as missing rows below.
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/SocialCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"

namespace packet_client2continent {

// Declarations of every record the enumerations name, so that a row can ask whether its record
// has been declared rather than fail to name it.
#define PROTOCOL_DECLARE_COMMAND_(name, value) \
  struct Req##name##_data;                     \
  struct Rsp##name##_data;
#define PROTOCOL_DECLARE_NOTI_(name, value) struct Noti##name##_data;
PROTOCOL_ENUM_CommandID(PROTOCOL_DECLARE_COMMAND_) PROTOCOL_ENUM_NotiID(PROTOCOL_DECLARE_NOTI_)

}  // namespace packet_client2continent

namespace protocol {

namespace {

using namespace ::packet_client2continent;

template <class T>
constexpr const base::RecordDesc* DescIfDeclared() {
  if constexpr (requires { T::kClientRecordDesc; }) {
    return &T::kClientRecordDesc;
  } else {
    return nullptr;
  }
}

#define PROTOCOL_COMMAND_ROW_(name, value)                               \
  CommandRow{CommandID::name, #name, DescIfDeclared<Req##name##_data>(), \
             DescIfDeclared<Rsp##name##_data>()},
#define PROTOCOL_NOTI_ROW_(name, value) \
  NotiRow{NotiID::name, #name, DescIfDeclared<Noti##name##_data>()},

constexpr CommandRow kCommandRows[] = {PROTOCOL_ENUM_CommandID(PROTOCOL_COMMAND_ROW_)};
constexpr NotiRow kNotiRows[] = {PROTOCOL_ENUM_NotiID(PROTOCOL_NOTI_ROW_)};

template <class T>
constexpr bool IsDeclared() {
  return requires { T::kClientRecordDesc; };
}

// Counted on the types, not on the row pointers: the addresses of the descriptors are not
// constants to every compiler mode (the sanitizers' among them).
#define PROTOCOL_COMMAND_MISSING_(name, value) \
  +(IsDeclared<Req##name##_data>() && IsDeclared<Rsp##name##_data>() ? 0 : 1)
#define PROTOCOL_NOTI_MISSING_(name, value) +(IsDeclared<Noti##name##_data>() ? 0 : 1)
static_assert((0 PROTOCOL_ENUM_CommandID(PROTOCOL_COMMAND_MISSING_)) == 0,
              "a CommandID member lacks its Req/Rsp record");
static_assert((0 PROTOCOL_ENUM_NotiID(PROTOCOL_NOTI_MISSING_)) == 0,
              "a NotiID member lacks its Noti record");

// Row index by number; -1 where no member has the number.
template <class Row, std::size_t N>
constexpr auto IndexOf(const Row (&rows)[N]) {
  constexpr std::size_t kSlots = 1024;
  std::array<int16_t, kSlots> index{};
  for (auto& i : index) i = -1;
  // A member numbered past the slots stops the build here (an out-of-range write).
  for (std::size_t i = 0; i < N; ++i) {
    index[static_cast<uint16_t>(rows[i].id)] = static_cast<int16_t>(i);
  }
  return index;
}

constexpr auto kCommandIndex = IndexOf(kCommandRows);
constexpr auto kNotiIndex = IndexOf(kNotiRows);

}  // namespace

const CommandRow* FindCommand(uint16_t cmd) noexcept {
  if (cmd >= kCommandIndex.size() || kCommandIndex[cmd] < 0) return nullptr;
  return &kCommandRows[kCommandIndex[cmd]];
}

const NotiRow* FindNotification(uint16_t cmd) noexcept {
  if (cmd >= kNotiIndex.size() || kNotiIndex[cmd] < 0) return nullptr;
  return &kNotiRows[kNotiIndex[cmd]];
}

bool IsRequestOf(uint16_t cmd, const base::RecordDesc* desc) noexcept {
  const CommandRow* row = FindCommand(cmd);
  if (!row || !desc) return false;
  if (desc == row->request) return true;
  namespace p = packet_client2continent;
  using C = p::CommandID;
  // These go with another record's body, and the server reads those keys: three of the login's,
  // and the summons cooldown's reset, which shares the technology cooldown's single Dummy.
  struct Other {
    C id;
    const base::RecordDesc* body;
  };
  static const Other kOthers[] = {
      {C::GetMyAllianceInfo, &p::RspRequestAllianceHelp_data::kClientRecordDesc},
      {C::AlliancePrivilegeFunction, &p::ReqAllianceStartNewPoll_data::kClientRecordDesc},
      {C::GetBouquetGiftInfo, &p::ReqGetLordBouquetGiftInfo_data::kClientRecordDesc},
      {C::ResetSummonsPointCooldownWithGoldCoin,
       &p::ReqResetContributeCooldownWithGoldCoin_data::kClientRecordDesc},
  };
  for (const Other& o : kOthers)
    if (static_cast<uint16_t>(o.id) == cmd && o.body == desc) return true;
  return false;
}

std::span<const CommandRow> CommandRows() noexcept { return kCommandRows; }
std::span<const NotiRow> NotiRows() noexcept { return kNotiRows; }

}  // namespace protocol
