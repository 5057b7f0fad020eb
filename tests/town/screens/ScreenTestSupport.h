// The town's building and defence screens under test: the town test client with the screens'
// popups registered, a recorder for their typed requests and helpers that read the dump's texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../TownViewTestSupport.h"
#include "town/buildings/TownScreenPopups.h"
#include "town/buildings/TownScreenRequests.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace town::testing {

constexpr int64_t kSec = 1'000'000'000;

class ScreenTest : public TownViewTest {
 protected:
  void SetUp() override {
    TownViewTest::SetUp();
    RegisterTownScreenPopups();
    saved_ = ScreenRequests();
  }
  void TearDown() override {
    ScreenRequests() = saved_;
    TownViewTest::TearDown();
  }
  void Text(const char* sheet, int key, std::string text) {
    services_.localization.texts[{sheet, key}] = std::move(text);
  }
  static engine::Object* At(engine::Object* from, const std::string& path) {
    return from ? widgets::FindByPath(*from, path) : nullptr;
  }
  template <class T>
  static T* Get(engine::Object* from, const std::string& path) {
    engine::Object* o = At(from, path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  static std::string Label(engine::Object* from, const std::string& path) {
    auto* l = Get<widgets::UILabel>(from, path);
    return l ? l->Text() : "<none>";
  }
  static std::string Sprite(engine::Object* from, const std::string& path) {
    auto* s = Get<widgets::UISprite>(from, path);
    return s ? s->SpriteName() : "<none>";
  }
  static bool Shown(engine::Object* from, const std::string& path) {
    engine::Object* o = At(from, path);
    return o && o->ActiveInHierarchy();
  }
  static bool Enabled(engine::Object* from, const std::string& path) {
    auto* b = Get<widgets::UIButton>(from, path);
    return b && b->IsEnabled();
  }
  static void Tap(engine::Object* from, const std::string& path) {
    if (auto* b = Get<widgets::UIButton>(from, path)) b->Click();
  }

  TownScreenRequests saved_;
};

}  // namespace town::testing
