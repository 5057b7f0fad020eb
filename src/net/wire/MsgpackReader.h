// The MessagePack reader behind QuillSerializer::DecodeRecord: one recursive pass over the bytes,
// driven by the record descriptors, that stores each value straight into its field. No event
// parser and no object tree sit in between; the rules and limits are those listed at the top of
// QuillSerializer.h.
//
//   std::string error = net::wire_detail::ReadMsgpackRecord(desc, &record, bytes);
//   // empty on success, else "Sample.Items[1].A: expected integer, got string (near byte 41)"
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/ReadStatus.h"
#include "base/Record.h"

namespace net::wire_detail {

struct MsgpackLimits {
  int max_depth;
  std::size_t budget_base;
  std::size_t budget_per_byte;
};

// Reads one map into `record`; bytes after it are not read.
base::ReadStatus ReadMsgpackRecord(const base::RecordDesc& desc, void* record,
                                   std::span<const uint8_t> bytes, const MsgpackLimits& limits);

}  // namespace net::wire_detail
