// The definitions of the hub's typed request form and byte conversions. Include it in the files
// that send; it brings the network manager's road (HubNet) and the serializer.
//
//   Send(ReqMyWalletInfo_data{}, [this](const std::shared_ptr<RspMyWalletInfo_data>& rsp) {
//     MyWalletInfoCB(rsp);
//   }, net::SendType::NotIndicator);
//
// The reply callback runs only while the hub lives, and only with a reply of the command's own
// record type; anything else is logged and dropped.
#pragma once

#include <any>
#include <memory>
#include <utility>

#include "engine/Log.h"
#include "net/wire/QuillSerializer.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"

namespace routine {

template <class Request>
void HubCore::Send(const Request& request,
                   ReplyCallback<typename CommandOf<Request>::Reply> onReply,
                   net::SendType sendType, net::NetworkClientType clientType) {
  SendAs<Request>(request, std::move(onReply), sendType, clientType);
}

template <class Request, class Body>
void HubCore::SendAs(const Body& body, ReplyCallback<typename CommandOf<Request>::Reply> onReply,
                     net::SendType sendType, net::NetworkClientType clientType) {
  using Reply = typename CommandOf<Request>::Reply;
  HubNet* road = HubNet::Current();
  if (!road) return;
  auto record = std::make_shared<Body>(body);
  engine::WeakHandle<GameRoutine> self = SelfHandle();
  core::NetworkCallBack callback = [self, onReply = std::move(onReply)](const std::any&,
                                                                        const std::any& rsp) {
    if (!self.Get()) return;
    const auto* reply = std::any_cast<std::shared_ptr<Reply>>(&rsp);
    if (!reply || !*reply) {
      engine::log::Error(std::string("GameRoutine: a reply that is no ") +
                         Reply::kClientRecordDesc.name + "; dropped");
      return;
    }
    if (onReply) onReply(*reply);
  };
  road->SendRecord(CommandOf<Request>::id, protocol::AnyRecord{&Body::kClientRecordDesc, record},
                   std::move(callback), sendType, clientType);
}

template <class Record>
std::vector<uint8_t> HubCore::Serialize(const Record& record) {
  return net::QuillSerializer::SerializePacketBody(record);
}

template <class Record>
std::shared_ptr<Record> HubCore::Deserialize(const std::vector<uint8_t>& bytes) {
  auto out = std::make_shared<Record>();
  if (!net::QuillSerializer::DeserializePacketBody(bytes, *out)) return nullptr;
  return out;
}

}  // namespace routine
