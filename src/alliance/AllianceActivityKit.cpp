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
  shopReply = std::make_shared<packet_client2continent::RspGetListShopByAllianceHonor_data>(reply);
  Fire("OnUpdateListShopByAllianceHonor");
}

void RewardBoxIcon::Awake() {
  View::Awake();
  engine::Object* o = button.Get() ? &button->GetObject() : nullptr;
  if (!o) return;
  auto weak = WeakAs<RewardBoxIcon>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* s = weak.Get(); s && s->onTap) s->onTap();
  });
}

void RewardBoxIcon::SetInfo(activity::RewardState s, const std::string& text) {
  state = s;
  static const char* kSprites[] = {"box_open", "box_glow", "box_closed"};
  stateSprite->SetSpriteName(kSprites[static_cast<int>(s)]);
  label->SetText(text);
}

int64_t ServerNow() { return routine::HubNet::CurrentServerTime(); }

std::string Grouped(int64_t value) { return base::Format("{0:N0}", value); }

void EnsureBar(widgets::UIProgressBar* bar, int width, int height) {
  if (!bar) return;
  const auto make = [&](const char* name) {
    engine::Object* o = widgets::FindOrCreatePath(bar->GetObject(), name);
    auto* s = o->GetComponent<widgets::UISprite>();
    if (!s) s = o->AddComponent<widgets::UISprite>();
    s->SetDimensions(width, height);
    return s;
  };
  if (!bar->backgroundWidget) bar->backgroundWidget = make("Background");
  if (!bar->foregroundWidget) bar->foregroundWidget = make("Foreground");
}

}  // namespace alliance
