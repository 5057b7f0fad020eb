// Arbitrary bytes as a format text and a few numeric arguments: formatting either succeeds or
// throws FormatError, and never crashes.
#include "base/Format.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Layout: [selector byte][8 bytes][8 bytes][8 bytes][format text...]
  if (size < 25 || size > 2048) return 0;
  const uint8_t selector = data[0];
  uint64_t raw[3];
  std::memcpy(raw, data + 1, sizeof raw);
  std::string_view fmt(reinterpret_cast<const char*>(data + 25), size - 25);

  // Alignment may legally ask for millions of spaces per item; keep the fuzzer on logic.
  int run = 0;
  for (char c : fmt) {
    run = (c >= '0' && c <= '9') ? run + 1 : 0;
    if (run > 5) return 0;
  }

  base::FormatArg args[4];
  for (int k = 0; k < 3; ++k) {
    uint64_t v = raw[k];
    switch ((selector >> (2 * k)) & 3) {
      case 0: {
        double d;
        std::memcpy(&d, &v, sizeof d);
        args[k] = d;
        break;
      }
      case 1: {
        float f;
        uint32_t low = static_cast<uint32_t>(v);
        std::memcpy(&f, &low, sizeof f);
        args[k] = f;
        break;
      }
      case 2:
        args[k] = static_cast<int64_t>(v);
        if (v & 1) args[k] = static_cast<int32_t>(v >> 1);
        if (v & 2) args[k] = static_cast<int8_t>(v >> 2);
        break;
      default:
        args[k] = v;
        break;
    }
  }
  args[3] = (selector & 0x40) ? base::FormatArg("text") : base::FormatArg();

  try {
    std::string out = base::Format(fmt, args);
    (void)out;
  } catch (const base::FormatError&) {
  }
  // The same bytes as a single specifier.
  for (const base::FormatArg& a : args) {
    try {
      (void)base::ToString(a, fmt);
    } catch (const base::FormatError&) {
    }
  }
  return 0;
}
