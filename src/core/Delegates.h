// Callback types that carry results back to their callers.
//
//   core::voidDelegate done = [] { ... };                  // completion, error
//   core::stringDelegate onError = [](const std::string& text) { ... };
//   core::NetworkCallBack cb = [](const std::any& req, const std::any& rsp) {
//     auto reply = std::any_cast<std::shared_ptr<RspLogin_data>>(rsp);   // checked cast
//   };
//
// A callback that may outlive its receiver is bound through engine::BindWeak.
#pragma once

#include <any>
#include <functional>
#include <string>

namespace core {

using voidDelegate = std::function<void()>;
using stringDelegate = std::function<void(const std::string& text)>;
// The request record that was sent and the reply that answers it, each held as the
// std::shared_ptr of its record type, so that the receiver's cast is checked.
using NetworkCallBack = std::function<void(const std::any& request, const std::any& result)>;

}  // namespace core
