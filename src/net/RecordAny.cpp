/*
 * Bridges untyped records to typed std::any values, log text and made-up replies, working from the
 * type descriptor that each record carries.
 */
#include "net/RecordAny.h"

#include "protocol/Dispatch.h"

namespace net {

std::any ToAny(const protocol::AnyRecord& record) {
  if (!record.desc || !record.ptr || !record.desc->ops->to_any) return {};
  return record.desc->ops->to_any(record.ptr);
}

std::string RecordText(const protocol::AnyRecord& r) {
  return r.desc && r.ptr ? base::RecordToLogText(*r.desc, r.ptr.get()) : std::string("null");
}

protocol::AnyRecord MakeErrorReply(packet_client2continent::CommandID cmd,
                                   nDataTables::ErrorCode error) {
  const protocol::CommandRow* row = protocol::FindCommand(static_cast<uint16_t>(cmd));
  if (!row || !row->reply) return {};
  protocol::AnyRecord rsp = protocol::AnyRecord::Create(*row->reply);
  // A reply type without an enum Error field is returned as created, without the code, so a
  // non-empty result does not prove that the error is in it.
  if (const base::FieldDesc* f = rsp.desc->FindField("Error");
      f && f->type->kind == base::FieldKind::kEnum) {
    base::StoreSigned(*f->type, f->In(rsp.ptr.get()), static_cast<int64_t>(error));
  }
  return rsp;
}

}  // namespace net
