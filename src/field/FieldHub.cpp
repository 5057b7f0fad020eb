#include "field/FieldHub.h"

#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "routine/HubCore.h"

namespace field {
namespace {

// Until the hub's viewport family is installed: each request is logged, nothing is sent.
class LoggingRequests : public FieldRequests {
  static void Log(const char* name) { routine::LogNotInHubYet("field::FieldRequests", name); }

 public:
  void ReqFieldViewport(const Coordinate&) override { Log("ReqFieldViewport"); }
  void ReqObjectByFieldViewportBoth(const Coordinate&) override {
    Log("ReqObjectByFieldViewportBoth");
  }
  void ReqMarchListByViewportOfBoth(const Coordinate&) override {
    Log("ReqMarchListByViewportOfBoth");
  }
  void ReqMarchListByViewportOfBothForInitField() override {
    Log("ReqMarchListByViewportOfBothForInitField");
  }
  void ReqMarchListByViewportOfBothForLogin() override {
    Log("ReqMarchListByViewportOfBothForLogin");
  }
  // Clears the flag directly, as no request goes out.
  void ReqCloseEye() override { core::GameData::FieldInfo()->onFieldEye = false; }
  bool HasViewportMarches() const override { return false; }
  void CloseSubConnection() override { Log("CloseSubConnection"); }
};

// A function-local static, so the slot is ready even when used during another file's static
// initialisation.
FieldRequests*& Current() {
  static FieldRequests* current = nullptr;
  return current;
}

}  // namespace

void FieldRequests::NotYet(const char* name) {
  routine::LogNotInHubYet("field::FieldRequests", name);
}

FieldRequests& FieldRequests::Get() {
  static LoggingRequests standIn;
  FieldRequests* r = Current();
  return r ? *r : standIn;
}

FieldRequests* FieldRequests::Set(FieldRequests* requests) {
  FieldRequests* previous = Current();
  Current() = requests;
  return previous;
}

// Without a current HUD the functions are empty, and calling an empty std::function throws; test
// one before the call.
FieldHud& FieldHud::hooks() {
  static FieldHud empty;
  return current ? *current : empty;
}

}  // namespace field
