/*
 * Stores the honor shop reply for its listeners, reads the server clock and completes progress
 * bars that lack sprites.
 */
#include "alliance/AllianceActivityKit.h"

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceRecords.h"
#include "routine/HubNet.h"

namespace alliance {

void ActivityObserver::OnUpdateListShopByAllianceHonor(
    const packet_client2continent::RspGetListShopByAllianceHonor_data& reply) {
  // The callback receives only the hook's name, so the reply must be stored before Fire. The
  // shared copy lets a listener keep it after the caller's reply is gone.
  shopReply = std::make_shared<packet_client2continent::RspGetListShopByAllianceHonor_data>(reply);
  Fire("OnUpdateListShopByAllianceHonor");
}

int64_t ServerNow() { return routine::HubNet::CurrentServerTime(); }


void EnsureBar(widgets::UIProgressBar* bar, int width, int height) {
  if (!bar) return;
  const auto make = [&](const char* name) {
    engine::Object* o = widgets::FindOrCreatePath(bar->GetObject(), name);
    auto* s = o->GetComponent<widgets::UISprite>();
    if (!s) s = o->AddComponent<widgets::UISprite>();
    s->SetDimensions(width, height);
    return s;
  };
  // Only a missing widget is made, so sprites the bar already has keep their size.
  if (!bar->backgroundWidget) bar->backgroundWidget = make("Background");
  if (!bar->foregroundWidget) bar->foregroundWidget = make("Foreground");
}

}  // namespace alliance
