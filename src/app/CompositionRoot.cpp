/*
 * Wires the client's screens, rules, hub and device services together, and takes the wiring out
 * again when the run is over. The layers reach each other through static function hooks, popup
 * registrations and service slots, which are filled here. The objects that many of those hooks and
 * slots point to live in Parts, which the root owns. The constructor wakes the singletons,
 * registers screens, puts its services into their slots and then fills the hooks. The destructor
 * empties the hooks and hands the slots back while Parts still exists, so construction and
 * destruction have to be changed as a pair.
 */
#include "app/CompositionRoot.h"

#include "alliance/AllianceScreens.h"
#include "app/ChatPreview.h"

#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "alliance/AllianceActivityScreens.h"
#include "alliance/AllianceBookmarkPopups.h"
#include "alliance/AllianceEntryScreens.h"
#include "alliance/AllianceInfoPopup.h"
#include "alliance/AllianceLobbyUI.h"
#include "alliance/AllianceMemberScreens.h"
#include "alliance/AllianceMissionPopups.h"
#include "alliance/AllianceMonsterPopups.h"
#include "alliance/AllianceProfileScreens.h"
#include "alliance/AllianceResourceScreens.h"
#include "alliance/tech/AllianceTechMainUI.h"
#include "alliance/territory/AllianceMonsterActivationPopup.h"
#include "alliance/territory/AllianceTerritoryPopup.h"
#include "alliance/territory/StayTroopPopup.h"
#include "alliance/territory/TerritoryDetailInfoPopup.h"
#include "alliance/territory/TerritoryEffectPopups.h"
#include "alliance/war/AllianceWarInfoUI.h"
#include "alliance/wonder/WonderScreens.h"
#include "app/EventHooks.h"
#include "app/FieldRequestsHub.h"
#include "app/PackageHooks.h"
#include "app/PalaceScreens.h"
#include "app/QuestHooks.h"
#include "app/SkillEffectScreens.h"
#include "battle/MailReplay.h"
#include "battle/card/CardBattlePopups.h"
#include "battle/card/ReportMails.h"
#include "battle/dungeon/StoryDungeonPopups.h"
#include "battle/dungeon/StoryDungeonRunPopups.h"
#include "battle/simulator/BattleSimulator.h"
#include "conquest/ConquestPopups.h"
#include "conquest/palace/EmperorScreens.h"
#include "conquest/palace/PalaceDepot.h"
#include "conquest/palace/PalacePopups.h"
#include "conquest/palace/PalaceSettings.h"
#include "content/artifacts/ArtifactPopups.h"
#include "content/equipment/EmblemScreens.h"
#include "content/event/NewbieEventScreens.h"
#include "content/gems/GemMuseumPopups.h"
#include "content/greatmen/GreatmenPopups.h"
#include "content/items/GainItemAfterUseItemPopup.h"
#include "content/items/GreatmanFragmentPopups.h"
#include "content/items/InventoryShopPopupUI.h"
#include "content/items/ItemPopups.h"
#include "content/items/ItemSlot.h"
#include "content/items/UseBoostItemUI.h"
#include "content/items/UseWorkAmountBoostItemPopup.h"
#include "content/lord/LordScreens.h"
#include "content/package/CashPackageResultUI.h"
#include "content/package/GoldShopScreens.h"
#include "content/quest/DailyMissionScreens.h"
#include "content/quest/QuestScreens.h"
#include "content/shop/BankScreens.h"
#include "content/shop/BuildItemShopPopup.h"
#include "content/shop/GoodsShopPopup.h"
#include "content/shop/IntegratedShopPopup.h"
#include "content/shop/MarketMainPopup.h"
#include "content/shop/VIPScreens.h"
#include "core/ApplicationData.h"
#include "core/AssetManager.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "core/services/ErrorTables.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/AssetBundle.h"
#include "engine/BundleCache.h"
#include "engine/DeviceStore.h"
#include "engine/Engine.h"
#include "engine/HeldComponent.h"
#include "field/ContinentMap.h"
#include "field/DraggableObject.h"
#include "field/FieldBookmarkMarks.h"
#include "field/FieldContentScreens.h"
#include "field/FieldHub.h"
#include "field/FieldMarches.h"
#include "field/FieldMoves.h"
#include "field/FieldObject.h"
#include "field/FieldObjects.h"
#include "field/FieldShopPopup.h"
#include "field/FieldUI.h"
#include "field/MarchActionBtn.h"
#include "field/MarchCountLackPopup.h"
#include "field/MarchUI.h"
#include "field/Tile.h"
#include "field/TileActionBtn.h"
#include "field/TileActionInfoHandlers.h"
#include "field/troops/SelectUnitPopup_Manager.h"
#include "login/ConsentPopups.h"
#include "login/LoginChain.h"
#include "login/LoginUI.h"
#include "login/LordPicker.h"
#include "login/LordRelations.h"
#include "login/OptionCommunity.h"
#include "login/OptionPages.h"
#include "login/ProfileImageUI.h"
#include "net/NetworkManager.h"
#include "platform/AndroidServices.h"
#include "platform/AttributionSdk.h"
#include "platform/LocalPlatformSdk.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/hero/GreatmanSceneHooks.h"
#include "routine/march/HubFieldHooks.h"
#include "rules/alliance/AllianceSummonRules.h"
#include "rules/battle/CardBattleReplay.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/WorldTreasureRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/hero/SkillUseChecks.h"
#include "rules/item/WalletUtils.h"
#include "rules/march/MarchPath.h"
#include "rules/march/MyMarches.h"
#include "rules/quest/QuestIcons.h"
#include "rules/text/TextFormat.h"
#include "rules/town/TownHolder.h"
#include "rules/town/TownNoticeRules.h"
#include "social/ChatWindow.h"
#include "social/flower/FlowerGiftScreens.h"
#include "social/mail/MailPopup.h"
#include "social/mail/MailReportScreens.h"
#include "social/mail/MailTextPopups.h"
#include "social/mail/MailWritePopup.h"
#include "social/ranking/RankingScreens.h"
#include "tables/DataTables.h"
#include "tables/ErrorDataTables.h"
#include "tables/StoreServices.h"
#include "tables/groups/BuildingTable.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/ResourceTable.h"
#include "text/QorLocal.h"
#include "town/MyTownUI.h"
#include "town/QuestNaviTown.h"
#include "town/TownActions.h"
#include "town/TownActionsHub.h"
#include "town/TownCamera.h"
#include "town/TownServices.h"
#include "town/buildings/BuildingUpgradeUI.h"
#include "town/buildings/ChooseNationUI.h"
#include "town/buildings/TownScreenRequests.h"
#include "town/buildings/WorkingListPopup.h"
#include "town/troops/TroopPopups.h"
#include "tutorial/TutorialManager.h"
#include "ui/GatheringItemIconEffect.h"
#include "ui/MainUI.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/ObjectAnimations.h"
#include "ui/PopupType.h"
#include "ui/ResourceViewUI.h"
#include "ui/SmallPopups.h"
#include "ui/StartupPopups.h"
#include "ui/UIManager.h"
#include "ui/UseGoldCoinUI.h"
#include "widgets/Label.h"
#include "widgets/Tween.h"
#include "widgets/ViewTemplate.h"

namespace app {

namespace {

using packet_client2continent::BuildingObj;

// A flying reward icon shows the item as every item cell does: grade background, name, count.
void GatheringItemCell(engine::Object& icon, const ui::GatheredItem& item) {
  // An icon that already carries an ItemSlot keeps it and only gets new data; adding without
  // looking first would stack a second cell on an icon that is used again.
  auto* cell = icon.GetComponent<content::ItemSlot>();
  if (!cell) cell = icon.AddComponent<content::ItemSlot>();
  packet_client2continent::InvenItem invenItem;
  invenItem.ItemType = static_cast<uint16_t>(item.itemType);  // made from a uint16_t type
  invenItem.ItemCount = item.count;
  cell->SetData(invenItem);
}

// Gold-coin prices from the shipped price rows, read on every call so a reloaded store counts.
int64_t PriceOfTime(int64_t nanoSec) {
  // The argument is a time span in nanoseconds, not seconds: one minute arrives as 60,000,000,000,
  // which is why the type has to be 64 bits wide.
  return rules::GameUtils::ExchangeNanoSecToGoldCoin(nanoSec);
}

// Copies type and amount of each missing resource into the protocol's record, because the price
// rule takes that form. The whole list is priced in a single call, not one resource at a time, so
// the result is one total in gold coins. An empty list is passed on as it is and the rule decides
// its price.
int64_t PriceOfResources(const std::vector<ui::BuyNeedResUI::Need>& missing) {
  std::vector<packet_client2continent::Resource> list;
  for (const auto& m : missing) {
    packet_client2continent::Resource r;
    r.Type = m.Type;
    r.Amount = m.Amount;
    list.push_back(r);
  }
  return rules::GameUtils::ExchangeResourceToGoldCoin(list);
}

// The invasion coming at the town, as the watch tower sees it.
ui::MainUI::MonsterInvadeLook InvasionLook() {
  // The stage is read once and used for both the sprite and the colour, so the two cannot come
  // from different stages.
  const int stage = rules::GameUtils::GetMonsterInvadeStage();
  const rules::Color32 c = rules::GameUtils::GetMonsterInvadeGradeColor(stage);
  // The rule's colour has channels from 0 to 255 while the widget's run from 0 to 1, hence the
  // division: 255 becomes 1.0 and 51 becomes 0.2. The divisor is a float on purpose, since an
  // integer division would turn every channel below 255 into 0.
  return {rules::GameUtils::GetMonsterInvadeSprite(stage),
          widgets::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}};
}

// The march the world map shows with this id, where it is now; nothing while it is not shown.
std::optional<std::vector<float>> ShownMarchPos(std::string_view id, bool multi) {
  // The multi flag does two jobs: it picks the kind of march and it picks which id is compared,
  // multiMarchUUID or MarchUUID. A single march is therefore never found by a multi march's id, or
  // the other way round. Marches flagged as alliance bookmarks are passed over, and so is one
  // whose curPos has fewer than two entries, because both are read below.
  for (const field::MarchObject* m : field::FieldMarches::Objects())
    if (!m->checkAllianceBookmarkMarch && m->marchInfo.isMulti == multi &&
        (multi ? m->marchInfo.multiMarchUUID : m->marchInfo.MarchUUID) == id &&
        m->marchInfo.curPos.size() >= 2)
      return std::vector<float>{static_cast<float>(m->marchInfo.curPos[0]),
                                static_cast<float>(m->marchInfo.curPos[1])};
  // An empty optional means "not shown", which a caller can tell apart from a march that really
  // stands at 0, 0.
  return std::nullopt;
}

// Creates the record on first use, so the result is not null even before the server has sent any
// march list. The pointer is borrowed from the shared record in FieldInfo and is good only until
// that record is replaced; the two march list hooks below therefore fetch it again on each call
// and do not keep it.
core::RspMarchListByViewport_data* ViewportMarches() {
  auto& stored = core::GameData::FieldInfo()->rspMarchListByViewport_data;
  if (!stored) stored = std::make_shared<core::RspMarchListByViewport_data>();
  return stored.get();
}

// The end of my wall's fire; 0 while the town record is not in.
int64_t WallFireEndTick() {
  // The record, its data and its town part can each be absent, so they are tested from the outside
  // in; the order matters because each test reads through the one before it.
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyTownInfo_data || !town->MyTownInfo_data->TownInfo) return 0;
  return town->MyTownInfo_data->TownInfo->FireEndTick;
}

// Null while no world map exists. The hooks that stop a drag or its spring rely on this and simply
// do nothing then.
field::DraggableObject* MapDrag() {
  field::FieldObject* map = field::FieldObject::Current();
  return map ? map->GetDraggableObject() : nullptr;
}

// Connects the world map's HUD. Apart from the plain function pointers, these hooks look the HUD
// up with FieldUI::Current() at the moment of the call and capture nothing, so they may stay
// installed while the HUD is created, destroyed and created again.
void InstallFieldHud() {
  auto& hud = field::FieldHud::hooks();
  hud.CheckActiveActionBtn = &field::FieldUI::CheckActiveActionBtn;
  hud.ClearActionBtn = &field::FieldUI::ClearActionBtn;
  ui::UIManager::clearFieldActionBtn = &field::FieldUI::ClearActionBtn;
  ui::UIManager::clearFieldMarchUI = [] {
    // The answer tells the caller whether there was a HUD to clear, not whether any march panel
    // was open on it.
    auto* fieldHud = field::FieldUI::Current();
    if (fieldHud) fieldHud->ClearAllMarchUI();
    return fieldHud != nullptr;
  };
  // The position handed in is ignored; the HUD's own SetCurPos takes no argument and works out
  // what to show by itself.
  hud.SetCurPos = [](const std::vector<int32_t>&) {
    if (auto* fieldHud = field::FieldUI::Current()) fieldHud->SetCurPos();
  };
  auto& field = routine::GetFieldHooks();
  field.setMarchUI = [] {
    if (auto* fieldHud = field::FieldUI::Current()) fieldHud->SetMarchUI();
  };
  // True only if the HUD exists and reports success for this march; without a HUD the answer is
  // false and the id is not looked at.
  field.clearMarchUI = [](const std::string& marchUUID) {
    auto* fieldHud = field::FieldUI::Current();
    return fieldHud && fieldHud->ClearMarchUI(marchUUID);
  };
}

bool InAlliance() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  return alliance && alliance->IsAllianceMember();
}

// The skill button glows while one of the lord's buffs is a great man's skill buff.
bool IsGreatmanSkillBuff(uint16_t buffId) {
  // Without the great man table the answer is false, so the button just does not glow. The table's
  // effect type is narrowed to uint16_t before comparing, because that is the form in which the
  // buff id arrives.
  const auto rows = datatables::GreatmanTable();
  if (!rows) return false;
  for (const auto& row : rows->GreatmanSkill_Buff)
    if (static_cast<uint16_t>(row.BuffEffectIDType) == buffId) return true;
  return false;
}

// The icon of the building under work, by its UUID ("" without a building or an icon row).
void BuildingIconOf(widgets::UISprite& sprite, const std::string& uuid) {
  // Only the building list may be missing here; MyTownInfo itself is read without a test and has
  // to exist before the hook is called. If no building carries the UUID, the sprite keeps whatever
  // it showed before. The loop stops at the first match.
  const auto& info = core::GameData::MyTownInfo->MyBuildingInfo_data;
  if (!info || !info->Buildings) return;
  for (const auto& b : *info->Buildings) {
    if (b.UUID != uuid) continue;
    rules::GameUtils::SetOwnTownBuildingIcon(&sprite,
                                             static_cast<nDataTables::BuildingType>(b.Type));
    return;
  }
}

// The hammer's tap on a working slot: the town camera goes to the build point at its zoom, and
// the point's building is tapped once it is there.
void FocusBuildPoint(int32_t pos) {
  // Needs the town view, the build point and the camera; if one is missing, for example because
  // the world map is open, the tap has no effect.
  town::MyTownUI* view = town::MyTownUI::Current();
  engine::Object* point = view ? view->FindBuildPoint(pos) : nullptr;
  town::UIDraggableTownCamera* camera = view ? view->TownCamera() : nullptr;
  if (!point || !camera) return;
  // The camera's own ZoomSize() is passed as the goal. The callback runs after the camera has
  // moved, by which time the town view may have been closed or rebuilt, so it keeps only the
  // position number and looks the view up again instead of holding the pointers found above.
  camera->ZoomToTarget(point->LocalPosition(), camera->ZoomSize(), 0.3f, [pos] {
    if (town::MyTownUI* now = town::MyTownUI::Current()) now->SelectBuildPoint(pos);
  });
}

// Fills the static hooks through which one layer calls another. Some of the lambdas keep a
// reference to the device, so it must outlive them; the root's destructor ensures this by running
// UninstallHooks before Parts, the device's owner, is freed. A hook added here needs its
// counterpart there, or it would outlast the run and could call into objects that are gone.
void InstallHooks(platform::LocalAndroidServices& device) {
  ui::UseGoldCoinUI::rules().exchangeNanoSecToGoldCoin = &PriceOfTime;
  ui::BuyNeedResUI::exchangeResourceToGoldCoin = &PriceOfResources;
  ui::MainUI::greatmanName = [](nDataTables::GreatManType type) {
    return rules::GameUtils::GetGreatmanName(type);
  };
  ui::MainUI::lordThumbnail = &login::ShowOwnPortrait;
  ui::NotifyUI::senderPortrait = [](widgets::UITexture& texture, const std::string& lordId,
                                    nDataTables::GreatManType type) {
    login::SetProfileImageTexture(&texture, lordId, type, false);
  };
  login::SelectLordPopup::isInAlliance = &InAlliance;
  login::OptionGiftCodeUI::clipboardText = [&device] { return device.GetClipboardText(); };
  login::LoginUI::internetReachable = [&device] { return device.InternetReachable(); };
  // First half of building the world map ahead of time. Loading the field state also brings its
  // HUD, which is hidden at once because the player is still in the login. The second half,
  // fieldPreloadInit, fills the view.
  login::LoginUI::fieldPreloadBuild = [] {
    auto* ui = ui::UIManager::instance();
    if (!ui) return;
    ui->LoadGameStateObject(ui::GameState::Field);
    if (engine::Object* hud = ui->GetFieldUIObject()) hud->SetActive(false);
    engine::log::Info("login: the field view is built during the loading");
  };
  // Second half of the preload. It works on the view held in GameData::FieldObject and reports
  // through done once that view is filled.
  login::LoginUI::fieldPreloadInit = [](core::voidDelegate done) {
    engine::Object* view = core::GameData::FieldObject;
    auto* field = view ? view->GetComponent<field::FieldObject>() : nullptr;
    // With no view to fill, done is still called, straight away. Returning without it would leave
    // a login that waits for the preload without its signal.
    if (!field) {
      if (done) done();
      return;
    }
    // Filling ends in a later callback, and the view may have been destroyed by then. A weak
    // handle yields null in that case, whereas the raw pointer would dangle; done is called either
    // way.
    auto handle = view->Weak();
    field->InitFieldObject([handle, done] {
      // Built ahead, shown only when the map is entered.
      if (engine::Object* v = handle.Get()) v->SetActive(false);
      engine::log::Info("login: the field view is filled and waits hidden");
      if (done) done();
    });
  };
  ui::MainUI::existMonsterInvadeMarch = &rules::GameUtils::CheckExistMonsterInvadeMarch;
  // Both sources of usable skills, great men and world treasures, go into one number: 2 of the
  // first and 1 of the second show as 3.
  ui::MainUI::usableSkillCount = [] {
    return rules::GameUtils::GetGreatmanUseableSkillCnt() +
           rules::GameUtils::GetWorldTreasureUseableSkillCnt();
  };
  ui::MainUI::isGreatmanSkillBuff = &IsGreatmanSkillBuff;
  ui::MainUI::freeSlotMachine = &rules::GameUtils::CheckPlayAbleFreeSlotMachine;
  ui::MainUI::freeCardGame = &rules::GameUtils::CheckPlayAbleFreeCardGame;
  ui::MainUIHammer::focusBuildPoint = &FocusBuildPoint;
  ui::MainUIHammer::buildingIcon = &BuildingIconOf;
  ui::MainUI::monsterInvadeLook = &InvasionLook;
  ui::MainUI::wallFireEndTick = &WallFireEndTick;
  ui::MainUI::chatSource = &LatestChatLines;
  ui::GatheringItemIcon::itemCell = &GatheringItemCell;
  ui::MainUI::noticeRules.mayCallAllianceMonster = &rules::GameUtils::CheckMayCallAllianceMonster;
  ui::MainUI::noticeRules.moveFieldAndTapTile = [](const std::vector<int32_t>& pos) {
    rules::GameUtils::MoveFieldWithActionBtn(pos);
  };
  alliance::AllianceMonsterPopup::moveToGate = &rules::GameUtils::MoveFieldWithActionBtn;
  // The popup is already made when this is called; the hook only tells it which kind of boost it
  // serves and for which field object type. An object without that component is left alone.
  alliance::AllianceTerritoryDetailInfoPopup::setUpWorkAmountBoost =
      [](engine::Object& popup, nDataTables::FieldObjType type) {
        using P = content::UseWorkAmountBoostItemPopup;
        if (auto* p = popup.GetComponent<P>()) p->SetData(P::BoostType::AllianceBuilding, type);
      };
  rules::GameUtils::visibleMarchPos = &ShownMarchPos;
  InstallFieldHud();
  auto& food = ui::FoodAnimation::field();
  // Falls back to 1 while no map exists, so a caller that scales or divides by the tile size still
  // gets a usable, non-zero number.
  food.tileSize = [] {
    field::FieldObject* view = field::FieldObject::Current();
    return view ? static_cast<float>(view->tileSize) : 1.f;
  };
  // Returns a check that the animation can ask again and again, not a single answer. The check
  // holds the tile object weakly, so once that object is destroyed it answers false instead of
  // reading freed memory. The lambda is mutable because the held component lookup is kept inside
  // it from one call to the next. If no tile is found above the object, the answer is false as
  // well.
  food.foodCollectMarchWatch = [](engine::Object& tileObject) -> std::function<bool()> {
    // The tile above the animal is found again only when the tree or its components change.
    return [object = tileObject.Weak(),
            tile = engine::HeldComponent<field::Tile, engine::Lookup::InParent>()]() mutable {
      const engine::Object* o = object.Get();
      const field::Tile* t = o ? tile.On(*o) : nullptr;
      return t && rules::GameUtils::CheckFoodCollectMarchExist(t->coordinate);
    };
  };
  food.lookCamera = [](engine::Object& sprite) {
    if (field::FieldObject* view = field::FieldObject::Current()) view->LookCamera(sprite);
  };
  auto& treasures = field::FieldWorldTreasure::hooks();
  treasures.GetUsersWorldTreasureTypeList = [](const std::string& lordId) {
    return rules::GameUtils::GetUsersWorldTreasureTypeList(lordId);
  };
  treasures.GetWorldTreasureSpriteName = &rules::GameUtils::GetWorldTreasureSpriteName;
  treasures.CheckWorldtreasureDurationSkillActiveTime =
      &rules::GameUtils::CheckWorldtreasureDurationSkillActiveTime;
  // Both hooks give out the address of a list inside the stored record. Going through
  // ViewportMarches() each time means that a record replaced by a newer answer is picked up on the
  // next call.
  field::FieldMarches::singleMarchList = [] { return &ViewportMarches()->SingleMarchList; };
  field::FieldMarches::multiMarchList = [] { return &ViewportMarches()->MultiMarchList; };
  field::InstallTroopSelection();
  field::InstallFieldContentScreens();
  field::GetInfoActionHooks().openLordPopup = &login::OpenLordPopup;
  // The shop is opened by the caller and handed in; this step only chooses its starting tab, so
  // the caller needs to know nothing about the shop's class.
  battle::StoryDungeonTicketViewUI::setTicketTab = [](engine::Object& shop) {
    if (auto* popup = shop.GetComponent<field::FieldShopPopup>())
      popup->SetStartFieldShopPopupType(field::FieldShopPopupType::StoryDungeonTicket);
  };
  // The reply is moved into the hub's request and comes back when the count is known. Without a
  // hub the request is dropped and the reply is not called, so a caller must not count on getting
  // an answer.
  field::TileActionBtn::supportTroopCount = [](const std::string& lordID,
                                               field::TileActionBtn::SupportCountReply reply) {
    if (routine::GameRoutine::HasInstance())
      routine::GameRoutine::instance()->ReqGetAllianceSupportTroopCount(lordID, std::move(reply));
  };
  // From here on "field" is also a local variable, the hub's hook table. Writing field:: still
  // means the namespace, because a name in front of :: is looked up only among namespaces and
  // types; "field." is the table. Some lines spell it ::field:: to make the difference plain.
  auto& field = routine::GetFieldHooks();
  field.mainHudAlive = [] { return ui::MainUI::Current() != nullptr; };
  // The callback is passed on to the state change. If there is no UI manager, nothing changes and
  // the callback is not run.
  field.changeStateToField = [](std::function<void()> done) {
    if (auto* ui = ui::UIManager::instance())
      ui->ChangeGameState(ui::GameStateChangeType::Field, std::move(done));
  };
  // The number is turned into its enumeration before it goes into std::any. A value comes out of
  // std::any only under the exact type that was put in, so storing the plain uint16_t would make
  // the popup's read fail.
  field.openForceMovedTown = [](uint16_t type) {
    if (auto* ui = ui::UIManager::instance())
      ui->MakePopup(ui::PopupType::ForceMovedTown, true,
                    {std::any(static_cast<nDataTables::ForceMoveTownType>(type))});
  };
  ui::ForceMovedTownUI::setForceMoveTownEffect = [] {
    if (routine::GameRoutine::HasInstance())
      routine::GameRoutine::instance()->SetForceMoveTownEffect();
  };
  field.openContinentMap = [](const std::vector<int32_t>& centre) {
    ::field::OpenContinentMap(centre);
  };
  ::field::ContinentMapHooks::hooks().ReqGetContinentMinimap = [] {
    if (auto* hub = routine::GameRoutine::instance()) hub->ReqGetContinentMinimap();
  };
  ::field::ContinentMapHooks::hooks().StartContinentMapRaidTimer = [] {
    if (auto* hub = routine::GameRoutine::instance()) hub->StartContinentMapRaidTimer();
  };
  ::field::ContinentMapHooks::hooks().StopContinentMapRaidTimer = [] {
    if (routine::GameRoutine::HasInstance())
      routine::GameRoutine::instance()->StopContinentMapRaidTimer();
  };
  ::field::ContinentMapHooks::hooks().StopWorldTickCoroutine = [] {
    if (routine::GameRoutine::HasInstance())
      routine::GameRoutine::instance()->StopWorldTickCoroutine();
  };
  field.clearActionBtn = &::field::FieldUI::ClearActionBtn;
  field.clearBeforeCenterCoordinate = [] {
    if (auto* map = field::FieldObject::Current()) map->ClearBeforeCenterCoordiante();
  };
  field.setBeforeCenterCoordinate = [](const std::vector<int32_t>& coordinate) {
    if (auto* map = field::FieldObject::Current()) map->SetBeforeCenterCoordinate(coordinate);
  };
  // An empty optional is not an error: it selects the overload without arguments, which chooses
  // the destination itself. A given coordinate is passed on unchanged.
  field.moveField = [](const std::optional<std::vector<int32_t>>& coordinate) {
    if (coordinate)
      rules::GameUtils::MoveField(*coordinate);
    else
      rules::GameUtils::MoveField();
  };
  field.moveViewport = [](const std::vector<int32_t>& coordinate) {
    if (auto* map = field::FieldObject::Current()) map->MoveViewport(coordinate);
  };
  // Only the pending spring towards a ring; the drag itself stops through setDragStop.
  field.stopTileActionButtonMoved = [] {
    // The spring is looked up, never added, and is switched off rather than removed, so it can be
    // used again for a later move. No map, no drag object or no spring means that there is nothing
    // to stop.
    if (auto* drag = MapDrag())
      if (auto* spring = drag->GetObject().GetComponent<widgets::SpringPosition>())
        spring->SetEnabled(false);
  };
  field.setDragStop = [] {
    if (auto* drag = MapDrag()) drag->SetDragStop();
  };
  field.setAllTileObject = [] {
    if (auto* map = field::FieldObject::Current()) map->SetAllTileObject();
  };
  field.moveFieldWithMoveObj = &rules::GameUtils::MoveFieldWithMoveObj;
  field.moveInitField = &rules::GameUtils::MoveInitField;
  // The battle is handed back as shared_ptr<void>, so the rules layer can keep it alive and let it
  // go without knowing its class; a shared_ptr to void still runs the deleter it was created with.
  rules::GameUtils::GetCardBattleReplayHooks().playBattle =
      [](const protocol::MailBody& mail) -> std::shared_ptr<void> {
    return battle::PlayMailBattle(mail);
  };
  town::InstallTownScreenRequests();
  town::BuildingUpgradeUI::openNationChoice = &town::OpenNationChoice;
  routine::HubAllianceNation::openNationChange = &town::OpenNationChange;
  routine::HubFlowerGift::ShowFlowerBedHook() = [] {
    auto* ui = ui::UIManager::instance();
    // The work is put into a lambda because it may run now or only after the change to the town.
    // It captures nothing and fetches the UI manager afresh, so it stays valid however long that
    // change takes.
    const auto show = [] {
      ui::UIManager::instance()->CloseAllPopup();
      rules::GameUtils::FindTargetBuildingAndEvent(nDataTables::BuildingType::BT_FlowerBed);
    };
    // Already in the town, the flower bed is shown directly. From any other state it has to wait
    // for the change to finish, since the building can be found only once the town is there.
    if (ui->GetCurGameState() == ui::GameState::MyTown)
      show();
    else
      ui->ChangeGameState(ui::GameStateChangeType::MyTown, show);
  };
  // Hooks of the working list popup. The reference is used again at the very end of this function
  // for setBoostItem. As with the field hooks, the map is looked up on each call and a missing one
  // makes the tap do nothing.
  auto& list = town::GetWorkingListHooks();
  list.followMarch = [](const std::vector<int32_t>& cell, const std::string& marchUUID) {
    if (auto* map = field::FieldObject::Current())
      map->MoveViewportWithMarchActionButton(cell, marchUUID);
  };
  list.moveToTile = [](const std::vector<int32_t>& tile) {
    if (auto* map = field::FieldObject::Current()) map->MoveViewportWithTileActionButton(tile);
  };
  list.setMissionDaily = [](engine::Object& popup) {
    if (auto* missions = popup.GetComponent<alliance::MissionPopup>())
      missions->SetInfo(alliance::MissionPopup::TabType::Daily);
  };
  list.setShopStartTab = [](engine::Object& popup) {
    if (auto* shop = popup.GetComponent<content::InventoryShopPopupUI>())
      shop->SetStartPopupTap(content::InventoryShopPopupUI::PopupToggleType::Shop);
  };
  // Attaching an item to a mail takes two hooks. This one lets the mail being written open the
  // inventory as a selector; attachToMail below carries the chosen item back. Neither keeps a
  // pointer to the other popup.
  social::MailWritePopup::openItemSelector() = [] {
    content::InventoryShopPopupUI::OpenItemSelector();
  };
  // The mail popup is found by its type when the item is chosen. If it has been closed in the
  // meantime, the choice is dropped.
  content::InventoryShopPopupUI::attachToMail() =
      [](const packet_client2continent::InvenItem& item) {
        if (!ui::UIManager::HasInstance()) return;
        if (auto* mail = ui::UIManager::instance()->GetPopupObj<social::MailWritePopup>(
                ui::PopupType::MailWrite))
          mail->SetInfo_AttachItem(item);
      };
  // This run of calls makes the popups known to the UI manager. Some registrations also put in
  // static hooks of their own, which do not appear here by name but are cleared at the end of
  // UninstallHooks.
  content::RegisterItemPopups();
  content::RegisterGoodsShopPopup();
  content::RegisterBuildItemShopPopup();
  content::RegisterGreatmanFragmentPopups();
  content::RegisterMarketPopup();
  content::RegisterIntegratedShopPopup();
  content::artifacts::RegisterArtifactPopups();
  content::lord::RegisterLordPopups();
  content::RegisterGainItemAfterUseItemPopup();
  content::RegisterGemPopups();
  content::RegisterEmblemPopups();
  content::RegisterGreatmenPopups();
  content::RegisterQuestPopups();
  content::RegisterDailyMissionPopups();
  content::RegisterNewbieEventPopups();
  content::RegisterCashPackageScreens();
  content::RegisterGoldShopScreens();
  content::RegisterBankScreens();
  content::RegisterVIPScreens();
  // Switches the VIP item popup to its activation items. It looks for the popup among those that
  // exist and does not open it, so the popup has to be there before this hook is called.
  field::MarchCountLackPopup::showVipActivationItems = [] {
    if (!ui::UIManager::HasInstance()) return;
    if (auto* vip = ui::UIManager::instance()->GetPopupObj<content::VIPItemUseUI>(
            ui::PopupType::VIPItemUse))
      vip->SetData(content::VIPItemUseUI::eType::Active);
  };
  battle::RegisterCardBattlePopups();
  battle::InstallCardBattleHooks();
  battle::RegisterStoryDungeonPopups();
  battle::InstallStoryDungeonHooks();
  alliance::InstallAllianceScreens();
  content::InstallItemHooks();
  social::RegisterMailDetailPopups();
  social::RegisterMailReportPopups();
  social::RegisterMailPopups();
  conquest::RegisterConquestPopups();
  conquest::RegisterPalacePopups();
  conquest::RegisterPalaceDepotScreens();
  conquest::RegisterEmperorScreens();
  conquest::RegisterPalaceSettings();
  social::InstallMailHooks();
  InstallQuestHooks();
  list.setBoostItem = [](engine::Object& popup, town::BoostItemKind kind,
                         const packet_client2continent::BuildingObj* building) {
    // The two enumerations share their numbers.
    const auto type = static_cast<content::UseBoostItemUI::eBoostType>(kind);
    if (auto* items = popup.GetComponent<content::UseBoostItemUI>()) items->SetData(type, building);
  };
}

// Undoes InstallHooks and InstallFieldHud. Setting a hook to null also destroys its lambda along
// with whatever it captured, such as the reference to the device. It has to run before Parts is
// freed, and the destructor calls it early for that reason.
void UninstallHooks() {
  ui::UseGoldCoinUI::rules().exchangeNanoSecToGoldCoin = nullptr;
  ui::BuyNeedResUI::exchangeResourceToGoldCoin = nullptr;
  ui::ForceMovedTownUI::setForceMoveTownEffect = nullptr;
  ui::MainUI::greatmanName = nullptr;
  ui::MainUI::lordThumbnail = nullptr;
  ui::NotifyUI::senderPortrait = nullptr;
  UninstallQuestHooks();
  login::SelectLordPopup::isInAlliance = nullptr;
  login::OptionGiftCodeUI::clipboardText = nullptr;
  login::LoginUI::internetReachable = nullptr;
  login::LoginUI::fieldPreloadBuild = nullptr;
  login::LoginUI::fieldPreloadInit = nullptr;
  ui::MainUI::existMonsterInvadeMarch = nullptr;
  ui::MainUI::usableSkillCount = nullptr;
  ui::MainUI::isGreatmanSkillBuff = nullptr;
  ui::MainUI::freeSlotMachine = nullptr;
  ui::MainUI::freeCardGame = nullptr;
  ui::MainUIHammer::focusBuildPoint = nullptr;
  ui::MainUIHammer::buildingIcon = nullptr;
  ui::MainUI::monsterInvadeLook = nullptr;
  ui::MainUI::wallFireEndTick = nullptr;
  ui::MainUI::chatSource = nullptr;
  ui::GatheringItemIcon::itemCell = nullptr;
  ui::MainUI::noticeRules.moveFieldAndTapTile = nullptr;
  ui::MainUI::noticeRules.mayCallAllianceMonster = nullptr;
  rules::GameUtils::visibleMarchPos = nullptr;
  rules::GameUtils::GetCardBattleReplayHooks().playBattle = nullptr;
  battle::UninstallCardBattleHooks();
  battle::UninstallStoryDungeonHooks();
  alliance::UninstallAllianceScreens();
  social::UninstallMailHooks();
  // Where a table is assigned {} as a whole, as here, a member added to it later is cleared
  // without another line. Hooks set to null one by one need a line each.
  field::FieldHud::hooks() = {};
  ui::UIManager::clearFieldActionBtn = nullptr;
  ui::UIManager::clearFieldMarchUI = nullptr;
  field::FieldMarches::singleMarchList = nullptr;
  field::FieldMarches::multiMarchList = nullptr;
  field::UninstallTroopSelection();
  field::UninstallFieldContentScreens();
  battle::StoryDungeonTicketViewUI::setTicketTab = nullptr;
  field::TileActionBtn::supportTroopCount = nullptr;
  // The hub's field table is cleared member by member, not as a whole, so each new member that is
  // filled at installation must be added to this list too.
  auto& field = routine::GetFieldHooks();
  field.mainHudAlive = nullptr;
  field.changeStateToField = nullptr;
  field.openForceMovedTown = nullptr;
  field.openContinentMap = nullptr;
  field::FieldWorldTreasure::hooks() = {};
  ui::FoodAnimation::field() = {};
  ::field::ContinentMapHooks::hooks().ReqGetContinentMinimap = nullptr;
  ::field::ContinentMapHooks::hooks().StartContinentMapRaidTimer = nullptr;
  ::field::ContinentMapHooks::hooks().StopContinentMapRaidTimer = nullptr;
  ::field::ContinentMapHooks::hooks().StopWorldTickCoroutine = nullptr;
  field.clearActionBtn = nullptr;
  field.setMarchUI = nullptr;
  field.clearMarchUI = nullptr;
  field.clearBeforeCenterCoordinate = nullptr;
  field.setBeforeCenterCoordinate = nullptr;
  field.moveField = nullptr;
  field.moveViewport = nullptr;
  field.stopTileActionButtonMoved = nullptr;
  field.setDragStop = nullptr;
  field.setAllTileObject = nullptr;
  field.moveFieldWithMoveObj = nullptr;
  field.moveInitField = nullptr;
  town::UninstallTownScreenRequests();
  town::BuildingUpgradeUI::openNationChoice = nullptr;
  routine::HubAllianceNation::openNationChange = nullptr;
  routine::HubFlowerGift::ShowFlowerBedHook() = nullptr;
  town::GetWorkingListHooks() = {};
  content::UninstallItemHooks();
  // What the screens' registrations put in and their own leaving keeps: out with the root too,
  // so that nothing reaches a screen of a run that is over.
  field::FieldObject::openMarchActionButton = nullptr;
  field::FieldObject::stopMarchCamera = nullptr;
  field::FieldObject::battleIcons = {};
  field::FieldObject::marchHoldsMonster = nullptr;
  field::FieldUI::marchActionBtnShown = nullptr;
  field::FieldUI::closeMarchActionBtn = nullptr;
  field::MarchUI::setInfoForSingleMarch = nullptr;
  field::MarchUI::setInfoForMultiMarch = nullptr;
  field::MarchActionBtn::speedUpParticipantMarch = nullptr;
  field::MarchActionBtn::returnSingleMarch = nullptr;
  field::MarchActionBtn::returnMultiMarch = nullptr;
  field::MarchCountLackPopup::showVipActivationItems = nullptr;
  field::GetInfoActionHooks().openLordPopup = nullptr;
  field.createFarmBattleIcon = nullptr;
  field.createMarchBattleIcon = nullptr;
  routine::GetMarchPopupHooks() = {};
  routine::GetGreatmanSceneHooks().playTownEntrance = nullptr;
  social::MailWritePopup::openItemSelector() = nullptr;
  content::InventoryShopPopupUI::attachToMail() = nullptr;
  alliance::AllianceInfoPopup::fillMemberPanel = nullptr;
  alliance::AllianceLobbyUI::setMemberPanel = nullptr;
  alliance::AllianceBookmarkModifyPopup::moveContinentMap = nullptr;
  field::AllianceBookmarkModifyInContinentMap::fillMarkRow = nullptr;
  alliance::AllianceMonsterPopup::moveToGate = nullptr;
  alliance::AllianceTerritoryDetailInfoPopup::setUpWorkAmountBoost = nullptr;
}

// Buildings whose popup is the hub's to open: it asks for their data first.
void InstallBuildingCheckOpeners() {
  using ui::PopupType;
  // The market popup is not opened here. The hub is asked for the market's data, and the popup
  // follows from its answer. The building that passed the check is not needed, so the parameter
  // has no name.
  ui::UIManager::RegisterBuildingCheckOpener(PopupType::MarketMain, [](const BuildingObj&) {
    if (auto* hub = routine::GameRoutine::instance()) hub->ReqTownMarketInfoForMarketPopup();
  });
  ui::UIManager::RegisterBuildingCheckOpener(PopupType::GreatManFragmentSummon,
                                             [](const BuildingObj&) {
                                               if (auto* hub = routine::GameRoutine::instance())
                                                 hub->OpenUI_GreatManFragmentSummon();
                                             });
  // The barrack that passed the check is the one the training screen serves.
  ui::UIManager::RegisterBuildingCheckOpener(PopupType::UnitTraining, &town::OpenUnitTraining);
}

// A null opener withdraws the one registered for that type. The three types here must match those
// in InstallBuildingCheckOpeners; one that is left out would keep its opener after the root is
// gone.
void UninstallBuildingCheckOpeners() {
  ui::UIManager::RegisterBuildingCheckOpener(ui::PopupType::MarketMain, nullptr);
  ui::UIManager::RegisterBuildingCheckOpener(ui::PopupType::GreatManFragmentSummon, nullptr);
  ui::UIManager::RegisterBuildingCheckOpener(ui::PopupType::UnitTraining, nullptr);
}

}  // namespace

// Owns the objects that the constructor lends to hooks and service slots, and remembers in the
// previous... pointers what a slot held before. Those pointers are borrowed, not owned. The struct
// sits on the heap behind a unique_ptr, so the addresses given out stay the same until the root is
// destroyed. Members are built in the order written and destroyed in reverse.
struct CompositionRoot::Parts {
  explicit Parts(platform::LocalAndroidServicesOptions deviceOptions)
      : device(std::move(deviceOptions)) {}
  ui::StartupPopups startupPopups;
  // The tutorial's restore sends the login's requests again through a chain of its own, which
  // never runs, so that their replies lead nowhere.
  login::NetworkChainTransport refetchTransport;
  // Takes the transport by reference, so the transport must be declared above it: it is then built
  // first and destroyed last.
  login::LoginChain refetchChain{refetchTransport};
  datatables::StoreServices storeServices;
  // The error actions find their rows (the built-in ErrorData) through this.
  datatables::ErrorDataTables errorTables;
  // What the slot held before the root took it, put back by the destructor; null means that it was
  // empty. The other previous... members follow the same pattern.
  core::services::ErrorTables* previousErrorTables = nullptr;
  platform::LocalAndroidServices device;
  // The install attribution the hub starts and logs to.
  platform::LocalAttributionSdk attribution;
  platform::AttributionSdk* previousAttribution = nullptr;
  // Sign-in, links and push: every request the pages make gets its answer on a later frame.
  std::optional<platform::LocalPlatformSdk> sdk;
  // Meaningful only when sdk holds a value. The SDK needs the device store and is therefore
  // optional; without a store the slot is not touched at all.
  platform::PlatformSdk* previousSdk = nullptr;
  town::TownActions* previousTownActions = nullptr;
  town::TownServices* previousTownServices = nullptr;
  // The world map's requests, answered by the hub's field families.
  FieldRequestsHub fieldRequests;
  field::FieldRequests* previousFieldRequests = nullptr;
  WorldFieldHub worldField;
  core::services::WorldField* previousWorldField = nullptr;
  // The palace popups and the map's ballista volleys.
  PalaceScreens palaceScreens;
  core::services::PalaceViews* previousPalaceViews = nullptr;
  field::FieldPalaceVolley palaceVolley;
  core::services::PalaceVolley* previousPalaceVolley = nullptr;
  // The prison lists, the world-treasure popups, the state change and the viewport move.
  WorldScreens worldScreens;
  core::services::WorldViews* previousWorldViews = nullptr;
  // The skill shows on the map, the town and the HUD; also the effects' field view.
  SkillEffectScreens skillEffects;
};

// The order of the steps counts. The singletons come first because later steps use them, services
// enter their slots before the hooks that lead to them, and a step that replaces an earlier
// default follows the step that sets it. Only the device options are moved out in the initialiser,
// so the other members of run can still be used in the body.
CompositionRoot::CompositionRoot(engine::Engine& engine, engine::Object* uiRoot, RunParts run)
    : parts_(std::make_unique<Parts>(std::move(run.device))) {
  net::NetworkManager* network = net::NetworkManager::instance();  // the clock and sending
  // The lambda keeps its own copy of bundles, so it does not depend on run, which ends with the
  // constructor. A null bundles counts as "not ready" and not as an error.
  network->contentCacheReady = [bundles = run.bundles] { return bundles && bundles->IsReady(); };
  network->stopRequested = std::move(run.stopRequested);
  datatables::DataTables::instance();             // the table store (TableStore)
  // Screens are read through the resolver, so that a downloaded UI bundle supplies them; a new
  // list or bundle drops the templates parsed from the old ones.
  widgets::ViewTemplates::SetLoader(
      [](std::string_view path) -> std::optional<std::string> {
        // Text() belongs to the loaded asset, which is released on return, so the text is copied
        // into a string of its own. A path that cannot be resolved gives an empty optional.
        auto asset = core::Resmanager::Load(path, "json");
        if (!asset) return std::nullopt;
        return std::string(asset->Text());
      },
      [] {
        // The number stands for the state of the bundles: when it goes from 3 to 4, say, templates
        // parsed under 3 are out of date. Before an asset manager exists it is 0. The manager is
        // only asked for, not created, since this may run at any time.
        return core::AssetManager::HasInstance()
                   ? core::AssetManager::instance()->BundleGeneration()
                   : uint64_t{0};
      });
  ui::UIManager* ui = ui::UIManager::instance();  // NetworkPopups and HubPopups
  social::ChattingManager::instance();            // the chat's manager in the scene
  ui->SetUIRoot(uiRoot);
  parts_->startupPopups.Install();
  login::RegisterLoginScreen();
  login::RegisterOptionPopups();
  login::RegisterConsentPopups();
  town::RegisterMyTownView();
  field::RegisterFieldView();
  social::RegisterChatScreens();
  social::RegisterRankingScreens();
  social::RegisterFlowerGiftScreens();
  battle::RegisterBattleSimulator();
  alliance::RegisterAllianceEntryScreens();
  alliance::RegisterAllianceProfileScreens();
  alliance::RegisterAllianceResourceScreens();
  alliance::RegisterAllianceWarScreens();
  alliance::RegisterAllianceActivityScreens();
  alliance::RegisterAllianceMemberScreens();
  alliance::RegisterWonderScreens();
  alliance::RegisterAllianceTechPopups();
  alliance::RegisterAllianceTerritoryPopup();
  alliance::RegisterTerritoryDetailInfoPopup();
  alliance::RegisterStayTroopPopup();
  alliance::RegisterAllianceMonsterActivationPopup();
  alliance::RegisterTerritoryEffectPopups();
  // The map popup is looked up at each call, so the hook may stay in place while the map is
  // closed; the request then has no effect.
  alliance::AllianceBookmarkModifyPopup::moveContinentMap = [](const std::vector<int32_t>& cell) {
    auto* map = ui::UIManager::instance()->GetPopupObj<field::ContinentMapPopup>(
        ui::PopupType::ContinentMap);
    if (map) map->MoveToCoordinate(cell);
  };
  field::AllianceBookmarkModifyInContinentMap::fillMarkRow =
      [](engine::Object& row, const packet_client2continent::AllianceBookmark& mark) {
        // The row gets its list component here, and the flag is set before SetInfo so that it is
        // already in place when the row is filled.
        auto* list = row.AddComponent<alliance::AllianceBookmarkModifyList>();
        list->checkInContinentMap = true;  // the map draws the mark's image itself
        list->SetInfo(mark);
      };
  // Set puts in the new service and returns the one that was there. That return value is the only
  // record of the former holder, so it has to be kept for the destructor. The next four slots work
  // the same way.
  parts_->previousFieldRequests = field::FieldRequests::Set(&parts_->fieldRequests);
  parts_->previousWorldField = core::services::Set<core::services::WorldField>(&parts_->worldField);
  parts_->previousPalaceViews =
      core::services::Set<core::services::PalaceViews>(&parts_->palaceScreens);
  parts_->previousPalaceVolley =
      core::services::Set<core::services::PalaceVolley>(&parts_->palaceVolley);
  parts_->previousWorldViews =
      core::services::Set<core::services::WorldViews>(&parts_->worldScreens);
  parts_->skillEffects.Install();
  text::QorLocal::InstallService();  // localized texts for every layer
  routine::GameRoutine::InstallServices();
  tutorial::TutorialManager::instance()->Install();  // over the hub's "no tutorial"
  // Captures the address of the chain inside Parts. That address stays valid for as long as the
  // root lives, and the destructor clears the hook before the chain goes.
  tutorial::TutorialManager::refetchLoginData =
      [chain = &parts_->refetchChain](std::span<const std::string_view> methods) {
        chain->Refetch(methods);
      };
  // The former holder has to be read before the next line, because InstallTownServices puts its
  // own service into the slot and its result is not used here.
  parts_->previousTownServices = core::services::Get<town::TownServices>();
  town::InstallTownServices();
  // Set(nullptr) is used to read the slot: it returns the former holder and leaves the slot empty
  // for a moment, until InstallTownActionsHub fills it. Swapping the two lines would save the
  // hub's own object as the previous one and then take it out.
  parts_->previousTownActions = town::TownActions::Set(nullptr);
  town::InstallTownActionsHub();
  parts_->previousErrorTables =
      core::services::Set<core::services::ErrorTables>(&parts_->errorTables);
  parts_->device.AttachTo(engine);
  // The return value is not kept, unlike with the other services, because the destructor empties
  // this slot instead of restoring it.
  core::services::Set<platform::AndroidServices>(&parts_->device);  // profile-picture pickers
  parts_->previousAttribution = core::services::Set<platform::AttributionSdk>(&parts_->attribution);
  // Sign-in, links and push keep their state in the device store, so without one no SDK is made
  // and the slot keeps what it had. The object is built inside the optional in Parts, which gives
  // it a fixed address to put into the slot.
  if (engine::DeviceStore* store = core::ApplicationData::DeviceStore()) {
    parts_->sdk.emplace(*store,
                        platform::LocalPlatformSdkOptions{.products = run.storeProducts,
                                                          .serviceStatus = run.sdkServiceStatus});
    parts_->sdk->AttachTo(engine);
    parts_->previousSdk = core::services::Set<platform::PlatformSdk>(&*parts_->sdk);
  }
  // The openers and hooks come after the services, so that whatever a hook reaches for is already
  // in its slot.
  InstallBuildingCheckOpeners();
  InstallHooks(parts_->device);
  InstallEventHooks();
  InstallPackageHooks();
  battle::ReportMails::Install(engine);
}

// The body runs before the members are destroyed, so Parts and its objects are still alive
// throughout. Everything that could still call into them is taken out here first; only after that
// does the unique_ptr free them.
CompositionRoot::~CompositionRoot() {
  // The network manager is a singleton that may already be gone, and is not created just to be
  // cleaned. Clearing contentCacheReady also lets go of the copy of bundles that its lambda holds.
  if (net::NetworkManager::HasInstance()) {
    net::NetworkManager::instance()->contentCacheReady = nullptr;
    net::NetworkManager::instance()->stopRequested = nullptr;
  }
  widgets::ViewTemplates::SetLoader(nullptr);
  UninstallHooks();
  UninstallEventHooks();
  UninstallPackageHooks();
  field::UnregisterFieldView();
  social::UnregisterChatScreens();
  field::FieldRequests::Set(parts_->previousFieldRequests);
  // The slot is given back only if it still holds this root's object. If something else has been
  // put in since, that newer service stays; restoring blindly would throw it out. The checks below
  // follow the same rule.
  if (core::services::Get<core::services::WorldField>() == &parts_->worldField)
    core::services::Set<core::services::WorldField>(parts_->previousWorldField);
  if (core::services::Get<core::services::PalaceViews>() == &parts_->palaceScreens)
    core::services::Set<core::services::PalaceViews>(parts_->previousPalaceViews);
  if (core::services::Get<core::services::PalaceVolley>() == &parts_->palaceVolley)
    core::services::Set<core::services::PalaceVolley>(parts_->previousPalaceVolley);
  if (core::services::Get<core::services::WorldViews>() == &parts_->worldScreens)
    core::services::Set<core::services::WorldViews>(parts_->previousWorldViews);
  parts_->skillEffects.Uninstall();
  UninstallBuildingCheckOpeners();
  if (core::services::Get<platform::AndroidServices>() == &parts_->device)
    core::services::Set<platform::AndroidServices>(nullptr);
  if (core::services::Get<platform::AttributionSdk>() == &parts_->attribution)
    core::services::Set<platform::AttributionSdk>(parts_->previousAttribution);
  // Without a value in sdk the constructor did not touch this slot, so there is nothing to give
  // back. With one, the slot must be changed before Parts destroys the SDK it points to.
  if (parts_->sdk) core::services::Set<platform::PlatformSdk>(parts_->previousSdk);
  // The tutorial was installed over the hub's default, so it leaves first and the hub's services
  // follow two lines below, the reverse of the order in the constructor.
  if (tutorial::TutorialManager::HasInstance()) tutorial::TutorialManager::instance()->Uninstall();
  tutorial::TutorialManager::refetchLoginData = nullptr;
  routine::GameRoutine::UninstallServices();
  core::services::Set<core::services::ErrorTables>(parts_->previousErrorTables);
  town::TownActions::Set(parts_->previousTownActions);
  core::services::Set<town::TownServices>(parts_->previousTownServices);
}

// The reference points into Parts and must not be kept beyond the root's lifetime.
platform::LocalAndroidServices& CompositionRoot::Device() { return parts_->device; }

}  // namespace app
