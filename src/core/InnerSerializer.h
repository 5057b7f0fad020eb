// Copies of the client's own records as bytes and back, through the records' descriptors: a
// compact binary form, not text, and no part of any protocol.
//
//   std::vector<uint8_t> bytes = core::InnerSerializer::Serialize(info);
//   std::shared_ptr<LordInfo> copy = core::InnerSerializer::DeserializeObject<LordInfo>(bytes);
//
// Nested records and lists are copied deeply. The bytes name their record type: reading them as
// another type, or reading truncated or damaged bytes, throws InnerSerializerError. Bytes after
// the object are not read. Never use it on bytes from outside the process.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "base/Record.h"

namespace core {

class InnerSerializerError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InnerSerializer {
 public:
  InnerSerializer() = delete;

  template <base::ClientRecord T>
  static std::vector<uint8_t> Serialize(const T& obj) {
    return Write(T::kClientRecordDesc, &obj);
  }
  // A null object is stored as the empty graph.
  template <base::ClientRecord T>
  static std::vector<uint8_t> Serialize(const std::shared_ptr<T>& obj) {
    return Write(T::kClientRecordDesc, obj.get());
  }
  // Null when the bytes hold the empty graph.
  template <base::ClientRecord T>
  static std::shared_ptr<T> DeserializeObject(std::span<const uint8_t> binaryData) {
    auto out = std::make_shared<T>();
    if (!Read(T::kClientRecordDesc, out.get(), binaryData)) return nullptr;
    return out;
  }

  static std::vector<uint8_t> Write(const base::RecordDesc& desc, const void* record);
  // False for the empty graph; throws on anything else that does not read as `desc`.
  static bool Read(const base::RecordDesc& desc, void* record, std::span<const uint8_t> bytes);
};

}  // namespace core
