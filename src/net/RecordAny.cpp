#include "net/RecordAny.h"

#include <unordered_map>

#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/Dispatch.h"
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

namespace net {

namespace {

using Converter = std::any (*)(const std::shared_ptr<void>&);

template <class T>
std::any Typed(const std::shared_ptr<void>& p) {
  return std::static_pointer_cast<T>(p);
}

const std::unordered_map<const base::RecordDesc*, Converter>& Table() {
  using namespace ::packet_client2continent;
  static const auto* table = [] {
    auto* t = new std::unordered_map<const base::RecordDesc*, Converter>();
#define NET_ANY_COMMAND_(name, value)                                         \
  t->emplace(&Req##name##_data::kClientRecordDesc, &Typed<Req##name##_data>); \
  t->emplace(&Rsp##name##_data::kClientRecordDesc, &Typed<Rsp##name##_data>);
#define NET_ANY_NOTI_(name, value) \
  t->emplace(&Noti##name##_data::kClientRecordDesc, &Typed<Noti##name##_data>);
    PROTOCOL_ENUM_CommandID(NET_ANY_COMMAND_) PROTOCOL_ENUM_NotiID(NET_ANY_NOTI_)
#undef NET_ANY_COMMAND_
#undef NET_ANY_NOTI_
        return t;
  }();
  return *table;
}

}  // namespace

std::any ToAny(const protocol::AnyRecord& record) {
  if (!record.desc || !record.ptr) return {};
  const auto& table = Table();
  auto it = table.find(record.desc);
  return it == table.end() ? std::any{} : it->second(record.ptr);
}

protocol::AnyRecord MakeErrorReply(packet_client2continent::CommandID cmd,
                                   nDataTables::ErrorCode error) {
  const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(cmd));
  if (!row || !row->reply) return {};
  protocol::AnyRecord rsp = protocol::AnyRecord::Create(*row->reply);
  if (const base::FieldDesc* f = rsp.desc->FindField("Error");
      f && f->type->kind == base::FieldKind::kEnum) {
    base::StoreSigned(*f->type, f->In(rsp.ptr.get()), static_cast<int64_t>(error));
  }
  return rsp;
}

}  // namespace net
