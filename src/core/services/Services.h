// Where core finds the services of later subsystems. Each providing subsystem installs its
// implementation at start-up; tests install the recording fakes of tests/support. A missing
// service is null, and callers treat it as "not there yet".
//
//   core::services::Set<core::services::Hub>(&hub);
//   if (auto* hub = core::services::Get<core::services::Hub>()) hub->...;
#pragma once

namespace core::services {

template <class Service>
struct Slot {
  static inline Service* current = nullptr;
};

template <class Service>
Service* Get() {
  return Slot<Service>::current;
}

// Returns the previous implementation.
template <class Service>
Service* Set(Service* implementation) {
  Service* previous = Slot<Service>::current;
  Slot<Service>::current = implementation;
  return previous;
}

}  // namespace core::services
