// The lord's VIP as the continent server keeps it: points from point items (capped at the top
// level's start; each level reached adds its bonus time) and the active time that activation
// items extend. The lord record the server sends carries both.
//
//   devserver::ContinentVIP vip;
//   vip.Load(fixture["vip"]);          // {"VipPoint": 750, "VipEndTick": 0}
//   if (vip.Use(request, now)) ...      // after the items play spent a VIP item: push CDF_VIPPoint
//   vip.Overlay(lordReply);             // MyLordInfo's LordInfo gets the points and end
//   vip.OverlayEffects(buffReply, now); // MyBuffEffectInfo gains the level's effects while active
//   if (vip.Lapsed(now)) ...            // the active time ran out: push CDF_ChangeEffect
//
// Amounts come from the item and VIP sheets. Not thread-safe: the server plays it on its I/O
// thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "base/RecordJson.h"

namespace devserver {

class ContinentVIP {
 public:
  ContinentVIP();
  ~ContinentVIP();

  // Empty on success, else why the fixture was refused.
  std::string Load(const base::Json& vip);
  // Applies a used VIP item; true when the points changed (the lord is told by a flag).
  bool Use(const base::Json& request, int64_t now);
  void Overlay(base::Json& lordReply) const;
  // While the VIP is active, its level's effects (VIP_Effect) join the lord's effect list of a
  // MyBuffEffectInfo reply, so every effected figure counts them.
  void OverlayEffects(base::Json& buffReply, int64_t now) const;
  // True once when the active time has passed since the last call found it running.
  bool Lapsed(int64_t now);

 private:
  struct Tables;
  std::unique_ptr<Tables> tables_;
  int32_t point_ = 0;
  int64_t endTick_ = 0;
  bool wasActive_ = false;
};

}  // namespace devserver
