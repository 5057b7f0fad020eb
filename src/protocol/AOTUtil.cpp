#include "protocol/AOTUtil.h"

#include <vector>

#include "engine/Log.h"
#include "net/wire/QuillSerializer.h"
#include "protocol/Dispatch.h"

namespace protocol {

namespace {

struct Prepared {
  bool done = false;
  std::size_t count = 0;
  std::string error;
};

Prepared& State() {
  static Prepared state;
  return state;
}

}  // namespace

void AOTUtil::PrepareAll() {
  Prepared& state = State();
  if (state.done) return;
  std::vector<const base::RecordDesc*> visited;
  visited.reserve(1600);
  const auto check = [&](const base::RecordDesc* desc) {
    if (!desc) return;
    std::string err = net::QuillSerializer::ValidateRecord(*desc, visited);
    if (!err.empty() && state.error.empty()) {
      state.error = err;
      engine::log::Error("AOTUtil: " + err);
    }
  };
  for (const CommandRow& row : CommandRows()) {
    check(row.request);
    check(row.reply);
  }
  for (const NotiRow& row : NotiRows()) check(row.record);
  state.count = visited.size();
  state.done = true;
}

std::size_t AOTUtil::PreparedCount() noexcept { return State().count; }
const std::string& AOTUtil::LastError() noexcept { return State().error; }

}  // namespace protocol
