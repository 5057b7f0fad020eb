// The alliance families' shared sending forms: a chain step that sees its own error, and the
// holder of the own alliance. Include it only in the families' .cpp files.
#pragma once

#include <functional>
#include <memory>

#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "routine/HubNet.h"
#include "routine/HubSend.h"
#include "rules/text/LocalText.h"

namespace routine::alliance_steps {

inline core::cMyAllianceInfo& Holder() {
  auto& holder = core::GameData::MyAllianceInfo;
  if (!holder) holder = std::make_shared<core::cMyAllianceInfo>();
  return *holder;
}

// The one-button popup's own button text, for the popups that keep their default.
inline std::string OkText() { return rules::LocalText("String_UI_OK", 50004); }

// Sends one step of a chain: a reply with an error runs the common error action and then
// `failed` (the chain ends there); a success goes on with `next`.
template <class Request, class Body = Request>
void SendStep(HubCore& hub, const Body& body,
              std::function<void(const std::shared_ptr<typename CommandOf<Request>::Reply>&)> next,
              core::voidDelegate failed) {
  using Reply = typename CommandOf<Request>::Reply;
  hub.SendAs<Request>(
      body,
      [next = std::move(next), failed = std::move(failed)](const std::shared_ptr<Reply>& rsp) {
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          if (HubNet* net = HubNet::Current()) net->IsError(CommandOf<Request>::id, rsp->Error);
          if (failed) failed();
          return;
        }
        if (next) next(rsp);
      },
      net::SendType::NotUseCommonErrorAction);
}

// Sends `request`; its reply replaces the holder's `Slot`, then `done` runs.
template <auto Slot, class Request>
void SendKept(HubCore& hub, const Request& request, core::voidDelegate done = {},
              net::SendType sendType = net::SendType::None) {
  using Reply = typename CommandOf<Request>::Reply;
  hub.Send(
      request,
      [done = std::move(done)](const std::shared_ptr<Reply>& rsp) {
        Holder().*Slot = rsp;
        if (done) done();
      },
      sendType);
}

}  // namespace routine::alliance_steps
