// The town's thieves: thief models ride on thief points (objects with a WaypointFollower that
// walk for as long as the town is shown) and are shown or hidden as thieves come out and are
// caught. A tap hits a thief; one brought to zero asks the server for the catch reward, shows
// it and vanishes until it is needed again.
//
//   auto* thieves = townObj->AddComponent<town::TownThieves>();
//   thieves->thiefPointList = points;
//   thieves->InitThief(templates);                  // the thief templates of the lord's age
//   thieves->OnNotiSpawnThief();                    // the hub's timer raised the count
//
// Each reward reply acts for the thief that asked first. A refused reward leaves that thief at
// zero, deaf to taps and to later replies, walking until the town is built again (which brings
// it back whole: it was never taken off the count). The count in GameData stays within
// 0..MaxSpawnThiefLimitCount here and is saved on the device in that range.
#pragma once

#include <deque>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "engine/WeakHandle.h"

namespace widgets {
class UIProgressBar;
}

namespace town {

class WaypointFollower;
class TownThieves;

class ThiefInfo : public engine::Clonable<ThiefInfo, core::GameNotification> {
 public:
  ThiefInfo() = default;
  ThiefInfo(const ThiefInfo&) = default;

  widgets::UIProgressBar* hpProgress = nullptr;
  engine::Object* DamageTextTarget = nullptr;
  engine::Object* DamageTextEffObj = nullptr;
  engine::Object* GetResoruceEffObj = nullptr;
  bool isForTutorial = false;
  int maxHP = 0, curHP = 0;
  bool isDead = false;
  engine::WeakHandle<TownThieves> owner;

  void SetInfo();
  void OnClickThief();
  bool CheckBeAttackedLast() const { return !isDead && curHP <= 0; }
  // Without an owner (a thief outside the town's set) the thief takes any reply itself;
  // the town's thieves get theirs through TownThieves, one reply each.
  void OnTakeCatchThiefReward(
      const packet_client2continent::RspTakeCatchThiefReward_data& res) override;
  void TakeCatchThiefReward(const packet_client2continent::RspTakeCatchThiefReward_data& res);
  void AddDamageEff(int damage);
  // Shows `amount` over the thief; the sprite is set by whoever knows the resource icons.
  engine::Object* AddGetResourceEff(int64_t amount);
  WaypointFollower* Follower() const;
  void OnCloned(const engine::CloneMap& map) override;

 protected:
  void Init() override { SetInfo(); }

 private:
  static engine::Routine Catch(ThiefInfo* self, uint16_t itemType, int64_t itemCount);
  static engine::Routine Escape(ThiefInfo* self);
  void UpdateBar();
};

class TownThieves : public engine::Clonable<TownThieves, core::GameNotification> {
 public:
  TownThieves() = default;
  TownThieves(const TownThieves&) = default;

  engine::Object* ThiefObject = nullptr;
  std::vector<WaypointFollower*> thiefPointList;
  std::vector<engine::Object*> deadThiefList;
  std::vector<engine::Object*> walkingThiefList;
  // The town camera that drags on a thief move (set on each thief's forwarder).
  engine::Component* townCamera = nullptr;

  // templates: the loaded thief templates of the lord's age (empty: no row or none loads).
  void InitThief(const std::vector<const engine::Object*>& templates);
  void OnNotiSpawnThief() override;
  // Back to hidden after a catch or an escape.
  void TownUiThiefUpdate(engine::Object& thief);

  // The reward request of a thief brought to zero; replies are matched in order.
  void AwaitReward(ThiefInfo& thief);
  // The reply goes to the thief that asked first.
  void OnTakeCatchThiefReward(
      const packet_client2continent::RspTakeCatchThiefReward_data& res) override;
  // The server refused the reward of the thief that asked first; later replies go past it.
  void OnRewardFailed();

 private:
  ThiefInfo* PopAwaiting();
  void ShowRandomHidden();
  void SaveCount() const;
  std::deque<engine::WeakHandle<ThiefInfo>> awaiting_;
};

}  // namespace town
