// The town figures' answers from the UI manager, the hub, the network clock and the rules.
#include <optional>
#include <utility>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "core/services/Tutorial.h"
#include "engine/Object.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"
#include "routine/item/HubItems.h"
#include "routine/item/HubWallet.h"
#include "routine/quest/HubQuest.h"
#include "routine/town/HubTownCoach.h"
#include "routine/town/HubTownThief.h"
#include "routine/town/HubTownTroops.h"
#include "routine/world/HubWorldConquest.h"
#include "rules/device/LocalSave.h"
#include "rules/device/TableCache.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/LocalText.h"
#include "rules/town/TownNoticeRules.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/ItemTable.h"
#include "town/TownData.h"
#include "town/TownServices.h"
#include "town/TownThieves.h"
#include "town/rewards/PlayTimeRewardPopups.h"
#include "ui/EffectManager.h"
#include "ui/MainUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "widgets/Sprite.h"

namespace town {
namespace {

// The string sheet for both forest popups; the row numbers are given at the calls.
constexpr const char* kBuildingMoveSheet = "String_UI_BuildingMove";

// The wallet icon a thief's resource reward floats with; the template's own for other items.
std::optional<nDataTables::StackableType> ThiefRewardIcon(nDataTables::ItemType type) {
  using nDataTables::ItemType;
  using nDataTables::StackableType;
  switch (type) {
    case ItemType::IT_GoldCoin1Reward:
      return StackableType::ST_GoldCoin;
    case ItemType::IT_Food1:
      return StackableType::RT_Food;
    case ItemType::IT_Wood1:
      return StackableType::RT_Wood;
    case ItemType::IT_Stone1:
      return StackableType::RT_Stone;
    case ItemType::IT_Iron1:
      return StackableType::RT_Iron;
    // An empty result tells ShowCatchThiefReward to leave the sprite as the template set it.
    default:
      return std::nullopt;
  }
}

// Holds no state: the overrides look up their manager or hub at the moment of the call, so the
// object can be installed before those exist.
class TownServicesImpl final : public TownServices {
 public:
  bool IsBlockedInput() const override { return ui::UIManager::instance()->IsBlockedInput(); }
  void SetBlockInput(bool blocked) override { ui::UIManager::instance()->SetBlockInput(blocked); }
  bool IsOpenPopup() const override { return ui::UIManager::instance()->IsOpenPopup(); }
  bool CheckOpenPopupForTuto() const override {
    return ui::UIManager::instance()->CheckOpenPopupForTuto();
  }
  bool IsPlayingTuto() const override {
    auto* tutorial = core::services::Get<core::services::Tutorial>();
    // With no tutorial service installed the answer is false, so figures behave as in normal play.
    return tutorial && tutorial->IsPlayingTuto();
  }
  // The world-conquest scene's ship stops following the camera while the player drags.
  void NotifyOnDragStartWorldConquestObject() override {
    // HubIfAny can come back empty; the drag notice is then dropped, since there is no ship to
    // inform.
    if (auto* hub = routine::HubIfAny<routine::HubWorldConquest>())
      hub->NotifyOnDragStartWorldConquestObject();
  }
  void StartTownCoachTimer() override {
    routine::Hub<routine::HubTownCoach>()->StartTownCoachTimer();
  }
  int64_t GetServerTime() const override { return routine::HubNet::CurrentServerTime(); }
  void ReqTakeCatchThiefReward(std::function<void()> failed) override {
    // The callback is handed on by move, so it belongs to the request from here on.
    routine::Hub<routine::HubTownThief>()->ReqTakeCatchThiefReward(std::move(failed));
  }
  // The item's row decides the display. An ILT_Inventory item flies to the inventory, an
  // ILT_Immediately item floats its amount over the thief and refreshes the wallet, and an unknown
  // item or another location shows nothing.
  void ShowCatchThiefReward(uint16_t itemType, int64_t itemCount, engine::Object& thief) override {
    using nDataTables::InventoryLocationType;
    const auto type = static_cast<nDataTables::ItemType>(itemType);
    const auto* row = rules::GameUtils::GetItem_List(type);
    if (!row) return;
    if (row->InventoryLocationType == InventoryLocationType::ILT_Inventory) {
      auto* items = routine::Hub<routine::HubItems>();
      if (!items) return;
      // The flight effect takes an inventory item, so type and count are packed into one here just
      // for display.
      items->MakeGatheringItemEff(packet_client2continent::InvenItem{itemType, itemCount});
      // Refreshes the ticket and slot-material views along with the inventory itself.
      for (auto where : {InventoryLocationType::ILT_Inventory, InventoryLocationType::ILT_Ticket,
                         InventoryLocationType::ILT_SlotEquipmentMaterial})
        items->UpdateInventory(where);
      return;
    }
    if (row->InventoryLocationType != InventoryLocationType::ILT_Immediately) return;
    // A thief object without ThiefInfo gets no floating amount, but the wallet is still refreshed
    // below.
    auto* info = thief.GetComponent<ThiefInfo>();
    if (engine::Object* eff = info ? info->AddGetResourceEff(itemCount) : nullptr) {
      // IT_Wood1 maps to RT_Wood, whose resource icon replaces the sprite's name; a type outside
      // the map keeps the template's sprite.
      if (auto icon = ThiefRewardIcon(type)) {
        engine::Object* sprite = eff->Find("Sprite");
        // The child is looked up by name, so an effect template without a "Sprite" child keeps its
        // look and shows just the amount.
        if (auto* s = sprite ? sprite->GetComponent<widgets::UISprite>() : nullptr)
          s->SetSpriteName(rules::GameUtils::GetResourceIcon(*icon));
      }
    }
    // Outside the effect's condition on purpose of order: the wallet display must follow the
    // reward even when nothing could float.
    routine::Hub<routine::HubWallet>()->UpdateWalletInfo();
  }
  void SaveThiefCount(int count) override {
    // The braces fix the saved value's type as int32_t, which a reader of this key has to match.
    rules::GameUtils::SaveLocalData(nDataTables::LocalSaveKey::LSK_ThiefCount, int32_t{count});
  }
  // The namespace qualifier is required: a plain CastleLevel() would find this member first and
  // recurse without end.
  int CastleLevel() const override { return town::CastleLevel(); }
  bool IsInTown() const override {
    return ui::UIManager::instance()->GetCurGameState() == ui::GameState::MyTown;
  }
  void PlaySE(const std::string& name) override { ui::Sound::instance()->PlaySE(name); }
  void MakeGetPowerEff(float screenX, float screenY) override {
    // The HUD object may be absent, or present without a MainUI component; the effect is skipped
    // in both cases.
    engine::Object* hud = ui::UIManager::instance()->GetCurMainUIObj();
    if (auto* main = hud ? hud->GetComponent<ui::MainUI>() : nullptr)
      main->MakeGetPowerEff({screenX, screenY, 0});
  }
  void OpenForestLevelNotice(int level) override {
    // The level is passed as the argument of row 20001, so the notice names the castle level
    // needed.
    routine::Hub<routine::HubCore>()->OpenNotifyPopup(
        rules::LocalText(kBuildingMoveSheet, 20001, level));
  }
  void ConfirmForestOpen(std::function<void()> ok) override {
    auto* popups = core::services::Get<core::services::HubPopups>();
    // Without the popup service ok does not run, so the forest is not opened unconfirmed.
    if (!popups) return;
    popups->OpenOkPopup(rules::LocalText(kBuildingMoveSheet, 20002),
                        rules::LocalText(kBuildingMoveSheet, 20003),
                        rules::LocalText(kBuildingMoveSheet, 20004), std::move(ok));
  }
  bool IsQuestBoardOpen() const override {
    return rules::GameUtils::CheckContentsLimit(nDataTables::ContentTypeGroup::CTG_QuestBoard);
  }
  void OpenPlayTimeReward() override {
    ui::UIManager::instance()->MakePopup(ui::PopupType::PlayTimeReward);
  }
  // Qualified for the same reason as CastleLevel: the free function shares this member's name.
  void OpenTipReward() override { town::OpenTipReward(); }
  void OpenQuestBoardDetail(int32_t greatManType) override {
    if (auto* hub = routine::Hub<routine::HubQuest>())
      hub->ReqGetQuestBoardInfo([greatManType] {
        // The detail takes the board entry of the great man from the reply just merged.
        if (auto* ui = core::services::Get<core::services::HubPopups>())
          ui->OpenPopupWithArgs(core::services::HubPopup::QuestBoardDetail, false,
                                {std::any(static_cast<nDataTables::GreatManType>(greatManType))});
      });
  }
  void ReqGetQuestBoardInfo() override {
    // No callback is passed here, unlike in OpenQuestBoardDetail, so this refreshes the board
    // without opening a popup.
    if (auto* hub = routine::Hub<routine::HubQuest>()) hub->ReqGetQuestBoardInfo();
  }
  void ReqOpenBuildingPointGroup(int16_t group, std::function<void()> failed) override {
    // The interface carries the group as int16_t, which spares its users the table enum; the cast
    // restores the type the hub expects.
    routine::Hub<routine::HubTownThief>()->ReqOpenBuildingPointGroup(
        static_cast<nDataTables::BuildingPointGroupType>(group), std::move(failed));
  }
  void NotifyUpdateDrillGroundUnit() override {
    routine::Hub<routine::HubTownTroops>()->NotifyUpdateDrillGroundUnit();
  }
  void PlayDisplayEffect(nDataTables::DisplayEffect effect, engine::Object& parent) override {
    // The parent arrives as a reference, so the effect manager is handed a non-null object to
    // attach to.
    ui::EffectManager::instance()->Play(effect, &parent);
  }
  // The HUD has no power-gain flight yet; the figure's part ends at the screen point.
};

}  // namespace

void InstallTownServices() {
  // A function-local static outlives this call, so the installed pointer stays valid while the
  // client runs. Calling again installs the same instance.
  static TownServicesImpl services;
  core::services::Set<TownServices>(&services);
}

}  // namespace town
