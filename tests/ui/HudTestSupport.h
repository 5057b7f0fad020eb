// A main HUD in the town over the UI test client, with a hub fake that records the HUD's
// requests by name.
#pragma once

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "core/GameData.h"
#include "rules/device/TableCache.h"
#include "tables/groups/ItemTable.h"
#include "ui/MainUI.h"
#include "ui/NotifyUI.h"
#include "ui/ResourceViewUI.h"
#include "widgets/View.h"

namespace ui::testing {

// Writes each request down in place of acting on it. The entries go into the list inherited from
// RecordingHub, so they keep their order among the calls recorded there.
class HudRequestHub : public RecordingHub {
 public:
  void OpenUI_QuestInfoPopup() override { calls.push_back("OpenUI_QuestInfoPopup"); }
  void OpenUI_HeroQuestPopup() override { calls.push_back("OpenUI_HeroQuestPopup"); }
  void ReqGetRecommendQuestReward(int32_t id) override {
    // The id follows a colon, so a request for quest 12 reads ReqGetRecommendQuestReward:12.
    calls.push_back("ReqGetRecommendQuestReward:" + std::to_string(id));
  }
  void OpenGreatmanSkillQuickSlotPopup() override {
    calls.push_back("OpenGreatmanSkillQuickSlotPopup");
  }
  void OpenAlliancePopup() override { calls.push_back("OpenAlliancePopup"); }
  void ReqGiveAllAllianceHelp() override { calls.push_back("ReqGiveAllAllianceHelp"); }
  void OpenLimitPackageShop() override { calls.push_back("OpenLimitPackageShop"); }
  void ReqGetEventNewbieLordInfoForOpenPopup() override {
    calls.push_back("ReqGetEventNewbieLordInfoForOpenPopup");
  }
  void OpenPopupForAllianceWarInfo() override { calls.push_back("OpenPopupForAllianceWarInfo"); }
  void OpenGoldShop() override { calls.push_back("OpenGoldShop"); }
};

class HudTest : public UITest {
 protected:
  void SetUp() override {
    UITest::SetUp();
    // Takes the place of hub_ during the test, so the HUD's requests arrive in requests_.
    core::services::Set<core::services::Hub>(&requests_);
    ResourceViewUI::resourceUseAble = nullptr;
    // The rules and the back button are static and outlive a test, so they are cleared both here
    // and in TearDown.
    MainUI::questRules = {};
    MainUI::offerRules = {};
    MainUI::noticeRules = {};
    MainUI::fieldBackButton = nullptr;
    rules::GameUtils::DataDictionary().Reset();
    // Registered under GameState::None, this factory builds the main HUD. MainUI goes onto the
    // view's own object, where the path helpers below start their search.
    UIManager::SetStateViewFactory(GameState::None, [this](engine::Object* parent) {
      auto* v = widgets::CreateView<MainUIView>(*engine_, "", parent, "MainUI");
      v->GetObject().AddComponent<MainUI>();
      return &v->GetObject();
    });
  }
  void TearDown() override {
    MainUI::questRules = {};
    MainUI::offerRules = {};
    MainUI::noticeRules = {};
    MainUI::fieldBackButton = nullptr;
    rules::GameUtils::DataDictionary().Reset();
    // Puts the base fixture's hub back before requests_ is destroyed, so that the service does not
    // keep a pointer to a dead object.
    core::services::Set<core::services::Hub>(&hub_);
    UITest::TearDown();
  }
  // Returns the HUD only after the change has settled. Call this first, because Label, Shown and
  // Tap use MainUI::Current() without a null check.
  MainUI* Enter(GameStateChangeType state = GameStateChangeType::MyTown) {
    ui_->ChangeGameState(state);
    Settle();
    requests_.calls.clear();  // the state change's own calls
    return MainUI::Current();
  }
  std::string Label(const std::string& path) {
    auto* o = widgets::FindByPath(MainUI::Current()->GetObject(), path);
    auto* l = o ? o->GetComponent<widgets::UILabel>() : nullptr;
    // The marker tells a missing object or label from a label whose text is empty.
    return l ? l->Text() : "<none>";
  }
  bool Shown(const std::string& path) {
    auto* o = widgets::FindByPath(MainUI::Current()->GetObject(), path);
    // False for a missing path as well as for an object hidden by itself or through a parent.
    return o && o->ActiveInHierarchy();
  }
  void Tap(const std::string& path) {
    auto* o = widgets::FindByPath(MainUI::Current()->GetObject(), path);
    ASSERT_NE(o, nullptr) << path;
    auto* b = o->GetComponent<widgets::UIButton>();
    ASSERT_NE(b, nullptr) << path;
    // Clicks the component itself instead of tapping the screen through a ScreenDriver.
    b->Click();
  }
  // An item kept in the ordinary inventory, as its sheet row says.
  static void ListInInventory(nDataTables::cItemTable& items, nDataTables::ItemType type) {
    nDataTables::cItem_List row;
    row.ItemTypeNum = type;
    row.InventoryLocationType = nDataTables::InventoryLocationType::ILT_Inventory;
    items.Item_List.push_back(row);
  }
  // Empties the list while returning it, so each call gives only the requests made since the last
  // one.
  std::vector<std::string> TakeCalls() { return std::exchange(requests_.calls, {}); }

  HudRequestHub requests_;
};

}  // namespace ui::testing
