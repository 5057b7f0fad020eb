// The hub reached as one of its families, for units that call one or two families and so need
// not include the index (routine/GameRoutine.h) nor instantiate its singleton:
//
//   #include "routine/town/HubTownHammer.h"
//   routine::Hub<routine::HubTownHammer>()->ReqUpgradeBuilding(pos);
//   routine::Hub<routine::HubCore>()->OpenNotifyPopup(text);
//
// Hub<F>() is GameRoutine::instance() seen as F: created on first use, null without an engine;
// HubIfAny<F>() never creates it. A hub family's own unit calls another family with As<F>().
// A family called this way has its line in GameRoutine.cpp (a missing one fails at link time).
#pragma once

namespace routine {

template <class Family>
Family* Hub();

// GameRoutine::HasInstance(): whether the hub exists, never creating it.
bool HubExists();

// Hub<F>() while the hub exists, else null: for views that must never create it.
template <class Family>
Family* HubIfAny() {
  return HubExists() ? Hub<Family>() : nullptr;
}

}  // namespace routine
