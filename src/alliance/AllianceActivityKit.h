// What the alliance activity screens share: an observer that hands the hub's hooks to its
// popup, the reward box (ui/RewardBoxIcon.h), and small readers of the own alliance.
//
//   auto* o = alliance::Observe(*this);          // the popup's own observer component
//   o->on = [weak] { if (auto* s = weak.Get()) s->Init(); };
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "alliance/AllianceActivityRules.h"
#include "base/Format.h"
#include "alliance/AllianceScreenKit.h"
#include "core/GameNotification.h"
#include "ui/RewardBoxIcon.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace packet_client2continent {
struct MyAllianceInfo;
struct RspGetListShopByAllianceHonor_data;
}  // namespace packet_client2continent
namespace alliance {

// Each hook the activity screens listen to calls `on` with its name; the few that carry a value
// leave it here first.
class ActivityObserver : public core::GameNotification {
 public:
  std::function<void(std::string_view hook)> on;
  bool upgraded = false;
  int64_t remainSec = 0;
  std::shared_ptr<packet_client2continent::RspGetListShopByAllianceHonor_data> shopReply;

  void OnGetAllianceWeeklyQuestList() override { Fire("OnGetAllianceWeeklyQuestList"); }
  void OnModifiedAllianceInfo() override { Fire("OnModifiedAllianceInfo"); }
  void OnChangeInvenItem() override { Fire("OnChangeInvenItem"); }
  void OnGetAlFameGradeContributeInfo() override { Fire("OnGetAlFameGradeContributeInfo"); }
  void OnContributeForAlFameGrade(bool up) override {
    upgraded = up;
    Fire("OnContributeForAlFameGrade");
  }
  void OnResetAlFameGradeContributeInfo() override { Fire("OnResetAlFameGradeContributeInfo"); }
  void OnSummonMonster() override { Fire("OnSummonMonster"); }
  void OnGetAllianceFieldObjInfo() override { Fire("OnGetAllianceFieldObjInfo"); }
  void OnContributeSummonsPoint() override { Fire("OnContributeSummonsPoint"); }
  void OnUpdateAllianceMissionTimer(int64_t sec) override {
    remainSec = sec;
    Fire("OnUpdateAllianceMissionTimer");
  }
  void OnGetAllianceMissionInfo() override { Fire("OnGetAllianceMissionInfo"); }
  void OnGetAllianceMissionInfo_NotNoti() override { Fire("OnGetAllianceMissionInfo_NotNoti"); }
  void OnTakeAllianceMissionReward() override { Fire("OnTakeAllianceMissionReward"); }
  void OnLeaveAlliance() override { Fire("OnLeaveAlliance"); }
  void OnGetAllianceAchievementInfo() override { Fire("OnGetAllianceAchievementInfo"); }
  void OnUpdateListShopByAllianceHonor(
      const packet_client2continent::RspGetListShopByAllianceHonor_data& reply) override;
  void OnBuyAtShopByAllianceToken() override { Fire("OnBuyAtShopByAllianceToken"); }
  void OnBuyAtShopByAllianceHonor() override { Fire("OnBuyAtShopByAllianceHonor"); }

 private:
  void Fire(std::string_view hook) {
    if (on) on(hook);
  }
};

// The observer on the view's object (added once).
template <class V>
ActivityObserver* Observe(V& view) {
  auto* o = view.GetObject().template GetComponent<ActivityObserver>();
  return o ? o : view.GetObject().template AddComponent<ActivityObserver>();
}

using ui::RewardBoxIcon;

int64_t ServerNow();
using base::Grouped;
// Gives a bar without a template its foreground and background sprites.
void EnsureBar(widgets::UIProgressBar* bar, int width = 600, int height = 20);
// Binds a part's button (made when the template has none) to a method of the view.
template <class T>
void Bind(T* self, engine::Object* o, void (T::*method)()) {
  if (!o) return;
  auto* b = o->GetComponent<widgets::UIButton>();
  if (!b) b = o->AddComponent<widgets::UIButton>();
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(b->onClick, [weak, method] {
    if (T* s = weak.Get()) (s->*method)();
  });
}

// The same for the child at `path` (made when the template has none).
template <class T>
void BindAt(T* self, const char* path, void (T::*method)()) {
  Bind(self, widgets::FindOrCreatePath(self->GetObject(), path), method);
}

}  // namespace alliance
