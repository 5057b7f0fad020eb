// MessagePack bodies of continent frames, read and written straight from and into declared
// records (base/Record.h): one interpreter over the descriptor tables, no code per record.
//
//   std::vector<uint8_t> body = net::QuillSerializer::SerializePacketBody(req);
//   packet_client2continent::RspLogin_data rsp;
//   if (base::ReadStatus st = net::QuillSerializer::DeserializePacketBody(body, rsp); !st) ...
//
// Written form: a record is a map of every field in declared order keyed by its name; unsigned
// integers in the shortest unsigned form; signed integers in the shortest signed form (a positive
// value of 128 or more takes int16/int32/int64, never a uint form); float32 and float64 as such
// (never collapsed to an integer); strings in the str family; an enumeration field marked BYNAME
// as its member name (its number when no member has the value), any other as its number; lists
// as arrays (lists of uint8 too, never bin); absent strings, lists and records as nil, the key
// still present.
// Read form: a map; unknown keys are skipped with their values; a missing key or a nil value
// leaves the field as it is; an integer field takes any integer width that fits; a float field
// takes floats and integers; an enumeration takes its number or its member name, and an unknown
// ErrorCode name reads as EC_Apifail (the reply still arrives, as an error) while any other
// unknown name fails; bytes after the first value are not read.
// Outside input: nesting deeper than kMaxDepth fails, a container may not announce more elements
// than there are bytes left to hold them, and the elements one body may create are capped, so a
// small body cannot make a large allocation. Errors are returned with the record, the field
// path and the offset; nothing throws.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/ReadStatus.h"
#include "base/Record.h"

namespace net {

class QuillSerializer {
 public:
  static constexpr int kMaxDepth = 32;
  // What one body may make the reader allocate for list elements and nested records (a nil
  // element of a record list still builds the whole record): a base plus so much per body byte.
  static constexpr std::size_t kDecodeBudgetBase = std::size_t{16} << 20;
  static constexpr std::size_t kDecodeBudgetPerByte = 16;

  // Appends the body to `out`. Fails only on nesting deeper than kMaxDepth (a cycle of shared
  // records) or a string or list too long for the format.
  static base::ReadStatus EncodeValue(const base::TypeDesc& type, const void* value,
                                      std::vector<uint8_t>& out);
  static base::ReadStatus EncodeRecord(const base::RecordDesc& desc, const void* record,
                                       std::vector<uint8_t>& out);
  // Reads into `record` as it stands (a fresh record for a body).
  static base::ReadStatus DecodeRecord(const base::RecordDesc& desc, void* record,
                                       std::span<const uint8_t> bytes);

  // Typed forms; these also write the error to the log.
  template <base::ClientRecord T>
  static std::vector<uint8_t> SerializePacketBody(const T& body,
                                                  base::ReadStatus* status = nullptr) {
    std::vector<uint8_t> out;
    base::ReadStatus st = EncodeRecord(T::kClientRecordDesc, &body, out);
    if (!st) LogFailure("pack", st);
    if (status) *status = std::move(st);
    return out;
  }
  template <base::ClientRecord T>
  static base::ReadStatus DeserializePacketBody(std::span<const uint8_t> bytes, T& out) {
    base::ReadStatus st = DecodeRecord(T::kClientRecordDesc, &out, bytes);
    if (!st) LogFailure("unpack", st);
    return st;
  }

  // A check of a record's descriptor and of everything it nests: names present and unique,
  // field kinds the format can carry. `visited` collects what was checked, so a record held by
  // many is walked once. Empty on success.
  static std::string ValidateRecord(const base::RecordDesc& desc,
                                    std::vector<const base::RecordDesc*>& visited);

 private:
  static void LogFailure(const char* what, const base::ReadStatus& status);
};

}  // namespace net
