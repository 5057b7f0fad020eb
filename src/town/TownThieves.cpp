/*
 * Keeps one thief on each walking point, split between a hidden list and a walking list, and takes
 * a thief from tap to reward and back to hidden. A tap that leaves no hit points queues the thief
 * and sends a request; the reply goes to the front of that queue, whose thief plays its ending as
 * a routine and then returns itself to the hidden list. The count in the town data sets how many
 * should walk. InitThief has to run first, since the later steps move thieves between the lists it
 * fills.
 */
#include "town/TownThieves.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "town/TownCamera.h"
#include "town/TownRandom.h"
#include "town/TownServices.h"
#include "town/WaypointFollower.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"

namespace town {

using core::GameConst;

namespace {
int& ThiefCount() {
  static int none = 0;
  auto& town = core::GameData::MyTownInfo;
  return town ? town->TownThiefCount : none;
}
int ClampedCount(int n) { return std::clamp(n, 0, GameConst::MaxSpawnThiefLimitCount); }
}  // namespace

// ---- ThiefInfo -----------------------------------------------------------------------------

void ThiefInfo::OnCloned(const engine::CloneMap& map) {
  // A copied component still points at the source's bar and text target, so both go through the
  // map. The two effect objects are left as they are: they serve only as sources to instantiate,
  // and copies can share them.
  hpProgress = map.Map(hpProgress);
  DamageTextTarget = map.Map(DamageTextTarget);
}

// The search starts at the parent because InitThief hangs a thief under its point, and the
// follower sits on that point. Null for a thief with no parent, so callers check the result.
WaypointFollower* ThiefInfo::Follower() const {
  engine::Object* parent = GetObject().Parent();
  return parent ? parent->GetComponentInParent<WaypointFollower>(true) : nullptr;
}

void ThiefInfo::UpdateBar() {
  if (hpProgress && maxHP > 0)
    hpProgress->SetValue(static_cast<float>(curHP) / static_cast<float>(maxHP));
}

void ThiefInfo::SetInfo() {
  // Hit points and damage are both a roll times the same factor, so the rolls alone decide how
  // many taps a thief takes. With a factor of 10, a roll of 5 gives 50, and hits of 20 leave 30,
  // 10 and then -10: three taps.
  maxHP = RandomInclusive(GameConst::ThiefMinHP, GameConst::ThiefMaxHP) *
          GameConst::ThiefStandardHPandDMG;
  curHP = maxHP;
  isDead = false;
  if (hpProgress) hpProgress->SetValue(1);
}

void ThiefInfo::AddDamageEff(int damage) {
  if (!DamageTextTarget || !DamageTextEffObj) return;
  engine::Object* eff = GetEngine().Instantiate(*DamageTextEffObj, DamageTextTarget);
  if (engine::Object* l = eff->Find("Label")) {
    if (auto* label = l->GetComponent<widgets::UILabel>())
      label->SetText(base::Format("{0}", damage));
  }
}

engine::Object* ThiefInfo::AddGetResourceEff(int64_t amount) {
  if (!DamageTextTarget || !GetResoruceEffObj) return nullptr;
  engine::Object* eff = GetEngine().Instantiate(*GetResoruceEffObj, DamageTextTarget);
  if (engine::Object* l = eff->Find("Label")) {
    if (auto* label = l->GetComponent<widgets::UILabel>())
      label->SetText(base::Format("{0}", amount));
  }
  return eff;
}

void ThiefInfo::OnClickThief() {
  // A thief at zero may still be walking while its reply is on the way; ignoring taps here keeps
  // it from queueing a second request.
  if (curHP <= 0) return;
  if (auto* s = Services())
    s->PlayDisplayEffect(nDataTables::DisplayEffect::DE_Town_attack_thief, GetObject());
  int damage = RandomInclusive(GameConst::AtkToThiefMinDMG, GameConst::AtkToThiefMaxDMG) *
               GameConst::ThiefStandardHPandDMG;
  AddDamageEff(damage);
  curHP -= damage;
  if (curHP >= 1) {
    if (auto* f = Follower()) f->WaitSecWithAnimation("Die", 0.4f);
  } else if (isForTutorial) {
    GetEngine().Destroy(&GetObject());
  } else {
    // Queued before the request goes out, so an answer that comes back at once already finds the
    // thief in line.
    if (auto* o = owner.Get()) o->AwaitReward(*this);
    // The callback keeps a weak handle to the set instead of the thief or the town, since the
    // failure may arrive after either is gone; Get then gives null and nothing happens.
    auto thieves = owner;
    if (auto* s = Services()) {
      s->ReqTakeCatchThiefReward([thieves] {
        if (auto* o = thieves.Get()) o->OnRewardFailed();
      });
    }
  }
  UpdateBar();
}

void ThiefInfo::OnTakeCatchThiefReward(
    const packet_client2continent::RspTakeCatchThiefReward_data& res) {
  if (!owner.Get()) TakeCatchThiefReward(res);
}

void ThiefInfo::TakeCatchThiefReward(
    const packet_client2continent::RspTakeCatchThiefReward_data& res) {
  // Accepts a reply only at zero hit points and only once: isDead is set before the routine
  // starts, so a second reply during the ending is ignored until SetInfo clears the flag.
  if (curHP >= 1 || isDead) return;
  isDead = true;
  uint16_t type = res.RewardItem ? res.RewardItem->ItemType : 0;
  int64_t count = res.RewardItem ? res.RewardItem->ItemCount : 0;
  // A reply without a reward item counts as 0 and lets the thief escape, just like an item with a
  // count of 0.
  if (count < 1) {
    StartRoutine(Escape(this));
  } else {
    StartRoutine(Catch(this, type, count));
  }
}

engine::Routine ThiefInfo::Catch(ThiefInfo* self, uint16_t itemType, int64_t itemCount) {
  if (auto* f = self->Follower()) f->StopAnimation();
  co_await engine::WaitSeconds{0.01};
  if (auto* s = Services()) s->ShowCatchThiefReward(itemType, itemCount, self->GetObject());
  if (auto* f = self->Follower()) f->WaitSecWithAnimation("Die", 2);
  co_await engine::WaitSeconds{2};
  // Escape ends in the same call, so a thief leaves the walking list and lowers the count by one
  // whether or not it paid out.
  if (auto* o = self->owner.Get()) o->TownUiThiefUpdate(self->GetObject());
}

engine::Routine ThiefInfo::Escape(ThiefInfo* self) {
  if (auto* f = self->Follower()) f->StopAnimation();
  co_await engine::WaitSeconds{0.01};
  if (auto* f = self->Follower()) f->WaitSecWithAnimation("Attack", 1.5f);
  co_await engine::WaitSeconds{1.5};
  if (auto* o = self->owner.Get()) o->TownUiThiefUpdate(self->GetObject());
}

// ---- TownThieves ---------------------------------------------------------------------------

void TownThieves::SaveCount() const {
  if (auto* s = Services()) s->SaveThiefCount(ClampedCount(ThiefCount()));
}

void TownThieves::ShowRandomHidden() {
  if (deadThiefList.empty()) return;
  // With three hidden thieves the index must be 0 to 2, so this relies on Range leaving out its
  // upper bound.
  int pick = TownRandom().Range(0, static_cast<int>(deadThiefList.size()));
  engine::Object* thief = deadThiefList[pick];
  deadThiefList.erase(deadThiefList.begin() + pick);
  thief->SetActive(true);
  walkingThiefList.push_back(thief);
  // A thief coming back from a catch still has spent hit points and isDead set; without a new roll
  // it would ignore taps and replies.
  if (auto* info = thief->GetComponent<ThiefInfo>()) info->SetInfo();
}

void TownThieves::InitThief(const std::vector<const engine::Object*>& templates) {
  if (templates.empty()) {
    // No thief for this age: the count is cut to what can be shown.
    ThiefCount() = 0;
    SaveCount();
    return;
  }
  deadThiefList.clear();
  walkingThiefList.clear();
  awaiting_.clear();
  for (WaypointFollower* point : thiefPointList) {
    if (!point) continue;
    engine::Object& p = point->GetObject();
    // Walks a copy of the child list, because destroying a child may change the list being walked.
    for (engine::Object* old : std::vector<engine::Object*>(p.Children())) GetEngine().Destroy(old);
    const engine::Object* tpl =
        templates[TownRandom().Range(0, static_cast<int>(templates.size()))];
    engine::Object* thief = GetEngine().Instantiate(*tpl, &p);
    // One name whatever its look, so a thief is found at its point by path.
    thief->SetName("Thief");
    if (auto* clips = thief->GetComponent<engine::Animation>()) point->SetAnimation(clips);
    point->FixRotationObj_2D = thief->Find("FixRotation");
    point->FixtRotationObjUpdate();
    if (auto* drag = thief->GetComponentInChildren<UIDragTownCamera>(true)) {
      drag->draggableCamera = dynamic_cast<UIDraggableTownCamera*>(townCamera);
    }
    if (auto* info = thief->GetComponent<ThiefInfo>()) info->owner = WeakAs<TownThieves>();
    deadThiefList.push_back(thief);
  }
  for (engine::Object* t : deadThiefList) t->SetActive(false);
  int& count = ThiefCount();
  for (int i = 0; i < count; ++i) {
    // Showing a thief only moves it between lists, so the sum stays at the number of points
    // filled. With a count of 5 and three thieves, passes 0 to 2 show all three and pass 3 cuts
    // the count to 3.
    if (i >= static_cast<int>(deadThiefList.size() + walkingThiefList.size())) {
      count = i;
      break;
    }
    ShowRandomHidden();
  }
  SaveCount();
}

void TownThieves::OnNotiSpawnThief() {
  // The hub's timer raises the count without a cap; here it stops at the limit, and a thief
  // is shown while fewer walk than the count, so caught thieves keep being replaced.
  int& count = ThiefCount();
  count = ClampedCount(count);
  auto total = static_cast<int>(deadThiefList.size() + walkingThiefList.size());
  // Shows at most one thief per call. With three thieves, a count of 3 and one walking, two calls
  // are needed to fill up; a count of 4 shows none.
  if (count > total || deadThiefList.empty()) return;
  if (static_cast<int>(walkingThiefList.size()) >= count) return;
  ShowRandomHidden();
  SaveCount();
}

void TownThieves::TownUiThiefUpdate(engine::Object& thief) {
  thief.SetActive(false);
  auto it = std::find(walkingThiefList.begin(), walkingThiefList.end(), &thief);
  // Only a thief found walking joins the hidden list, so a repeated call can't enter it twice. The
  // count drops in either case, but not below 0.
  if (it != walkingThiefList.end()) {
    walkingThiefList.erase(it);
    deadThiefList.push_back(&thief);
  }
  int& count = ThiefCount();
  count = ClampedCount(count - 1);
  SaveCount();
}

void TownThieves::AwaitReward(ThiefInfo& thief) { awaiting_.push_back(thief.WeakAs<ThiefInfo>()); }

// Drops handles whose thief has been destroyed until it reaches a live one; null when nobody is
// waiting, and the reply is then ignored.
ThiefInfo* TownThieves::PopAwaiting() {
  while (!awaiting_.empty()) {
    ThiefInfo* thief = awaiting_.front().Get();
    awaiting_.pop_front();
    if (thief) return thief;
  }
  return nullptr;
}

void TownThieves::OnTakeCatchThiefReward(
    const packet_client2continent::RspTakeCatchThiefReward_data& res) {
  if (ThiefInfo* thief = PopAwaiting()) thief->TakeCatchThiefReward(res);
}

void TownThieves::OnRewardFailed() { PopAwaiting(); }

}  // namespace town
