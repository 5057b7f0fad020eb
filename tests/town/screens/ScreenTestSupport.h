// The town's building and defence screens under test: the town test client with the screens'
// popups registered, a recorder for their typed requests and helpers that read the dump's texts.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../TownViewTestSupport.h"
#include "protocol/AllianceWarCommands.h"
#include "rules/device/TableCache.h"
#include "support/Ticks.h"
#include "tables/groups/EffectTable.h"
#include "town/buildings/TownScreenPopups.h"
#include "town/buildings/TownScreenRequests.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace town::testing {

using testsupport::kSec;

// Base of the screen tests. The request handlers are shared by the whole process, so they are
// copied before a test replaces any and put back afterwards. The static helpers find objects by
// path below a given object and accept a missing one, so a wrong path shows up as a failed
// expectation or a null, not as a crash.
class ScreenTest : public TownViewTest {
 protected:
  // A derived fixture must call this before it installs its own handlers; otherwise the saved copy
  // would contain them and they would outlive the test.
  void SetUp() override {
    TownViewTest::SetUp();
    RegisterTownScreenPopups();
    saved_ = ScreenRequests();
  }
  void TearDown() override {
    // Tests install lambdas that capture locals or the fixture by reference, so these must be gone
    // before another test can call them.
    ScreenRequests() = saved_;
    TownViewTest::TearDown();
  }
  // Setting the same sheet and key again replaces the earlier text.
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
  // False means either hidden, by itself or through a parent, or not found at all.
  static bool Shown(engine::Object* from, const std::string& path) {
    engine::Object* o = At(from, path);
    return o && o->ActiveInHierarchy();
  }
  static bool Enabled(engine::Object* from, const std::string& path) {
    auto* b = Get<widgets::UIButton>(from, path);
    return b && b->IsEnabled();
  }
  // Does nothing when there is no button at the path, so check an effect of the tap afterwards.
  static void Tap(engine::Object* from, const std::string& path) {
    if (auto* b = Get<widgets::UIButton>(from, path)) b->Click();
  }

  // A plus-ratio effect of its own for the group, held by the lord (per cent).
  static void Bonus(nDataTables::EffectGroupType group, float ratio) {
    namespace pc = packet_client2continent;
    // The group number gives each group its own ids, type id 1000 + g and type 500 + g, so bonuses
    // for different groups do not mix. The chain runs from the group to the type, from the type to
    // the type id, and from there to the lord's entry that carries the ratio.
    const int g = static_cast<int>(group);
    auto effects = datatables::EffectTable();
    nDataTables::cEffect_Attribute id;
    id.EffectTypeID = nDataTables::EffectTypeID(1000 + g);
    id.EffectType = nDataTables::EffectType(500 + g);
    id.EffectArgApplyType = nDataTables::EffectArgApplyType::EAAT_PlusRatio;
    effects->Effect_Attribute.push_back(id);
    // Runs after the new row is added so that the lookup built from the table includes it.
    rules::GameUtils::SetDic_Effect_Attribute();
    nDataTables::cEffectGroupAttribute row;
    row.EffectGroupType = group;
    row.EffectType1 = nDataTables::EffectType(500 + g);
    effects->EffectGroupAttribute.push_back(row);
    auto& town = *core::GameData::MyTownInfo;
    // Each level is created only when missing, so effects from earlier calls stay in the list.
    if (!town.MyBuffEffectInfo_data) {
      town.MyBuffEffectInfo_data = std::make_shared<pc::RspMyBuffEffectInfo_data>();
    }
    auto& info = town.MyBuffEffectInfo_data->BuffEffectInfo;
    if (!info) info = std::make_shared<pc::MyBuffEffectObj>();
    if (!info->LordEffectList) info->LordEffectList.emplace();
    pc::Effect e;
    e.EffectTypeID = static_cast<uint16_t>(1000 + g);
    e.EffectValue = ratio;
    info->LordEffectList->push_back(e);
  }
  // The town's own record, made when missing.
  static packet_client2continent::MyTownObj& TownObj() {
    // The town itself must already exist; only the records beneath it are created. Repeated calls
    // return the same object, so changes add up.
    auto& town = *core::GameData::MyTownInfo;
    if (!town.MyTownInfo_data) {
      town.MyTownInfo_data = std::make_shared<packet_client2continent::RspMyTownInfo_data>();
    }
    auto& obj = town.MyTownInfo_data->TownInfo;
    if (!obj) obj = std::make_shared<packet_client2continent::MyTownObj>();
    return *obj;
  }

  TownScreenRequests saved_;
};

}  // namespace town::testing
