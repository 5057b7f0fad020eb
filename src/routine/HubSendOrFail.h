// A request whose refusal the caller must hear of: with `failed` set it goes out without the
// transport's common error action, and a refused reply runs that action here and then
// `failed`; without `failed` it is an ordinary Send. The reply callback sees successes only.
//
//   SendOrFail(req, [](const auto& rsp) { Use(*rsp); }, [weak] { CloseRing(weak); });
//
// Hazards: include it only where requests are sent (it brings HubSend.h).
#pragma once

#include <utility>

#include "core/Delegates.h"
#include "routine/HubSend.h"

namespace routine {

template <class Request>
void SendOrFail(HubCore& hub, const Request& request,
                HubCore::ReplyCallback<typename CommandOf<Request>::Reply> onReply,
                core::voidDelegate failed) {
  if (!failed) {
    hub.Send(request, std::move(onReply));
    return;
  }
  hub.Send(
      request,
      [onReply = std::move(onReply),
       failed = std::move(failed)](const std::shared_ptr<typename CommandOf<Request>::Reply>& rsp) {
        if (rsp->Error != nDataTables::ErrorCode::EC_None) {
          if (HubNet* net = HubNet::Current()) net->IsError(CommandOf<Request>::id, rsp->Error);
          failed();
          return;
        }
        if (onReply) onReply(rsp);
      },
      net::SendType::NotUseCommonErrorAction);
}

}  // namespace routine
