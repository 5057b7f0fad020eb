// Arbitrary bytes as a mail's body text under a chosen mail type: decoding yields a body or none
// and never crashes; a decoded record writes back to JSON and reads again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "engine/Log.h"
#include "protocol/MailBodies.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Layout: [mail type byte][body text...]
  if (size < 1 || size > 16384) return 0;
  static const bool quiet = [] {
    engine::log::SetSink([](engine::LogLevel, std::string_view) {});
    return true;
  }();
  (void)quiet;
  const auto type = static_cast<nDataTables::MailType>(data[0] % 96);
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const protocol::MailBody body = protocol::DecodeMailBody(type, text);
  if (body.record) {
    base::TypeDesc type_desc{base::FieldKind::kRecord};
    type_desc.record = body.desc;
    const std::string again = base::JsonToText(base::ValueToJson(type_desc, body.record.get()));
    protocol::DecodeMailBody(type, again);
  }
  protocol::DecodeAttachItems(text);
  return 0;
}
