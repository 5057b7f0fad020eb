/*
 * Keeps the main HUD in step with the game data. Notification hooks generated from one macro table
 * check a guard and hand their list of HudRefresh values to Hear, which feeds them in order to
 * Refresh, and Refresh picks the setter that redraws that part. Init has to run before any of this
 * shows: it finds or adds the view, binds its parts and clicks, and ends in InitUI, which fills
 * the HUD once. CheckGameState stores the current game state, which the town-only notices in
 * Refresh consult later, and swaps the town and field groups. Until the view exists, Refresh can
 * only record its trace.
 */
#include "ui/MainUI.h"
#include "ui/HudSupport.h"
#include "ui/MainUIParts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Format.h"
#include "core/ChattingInfo.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyTownInfo.h"
#include "core/services/Hub.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "core/services/Tutorial.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/CoreRecords.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/NotificationRecords.h"
#include "protocol/TroopCommands.h"
#include "rules/device/DeviceSettings.h"
#include "rules/device/SceneUtils.h"
#include "rules/text/TimeUtils.h"
#include "tables/enums/AllEnums.h"
#include "ui/BuffListPopup.h"
#include "ui/ExLabel.h"
#include "ui/MainUIHammer.h"
#include "ui/NotifyUI.h"
#include "ui/PopupType.h"
#include "ui/ResourceViewUI.h"
#include "ui/Sound.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"

namespace ui {

CLIENT_ENUM_DEFINE(HudRefresh, UI_ENUM_HudRefresh)

namespace {

// The HUD that ran Init last. The handle is weak, so readers have to expect null before the first
// Init and after that HUD is destroyed.
engine::WeakHandle<MainUI> g_current;

}  // namespace

namespace hud {


// The label's number without its separators; 0 when it is not one.
int64_t ShownNumber(const std::string& text) {
  // Reads digits from the left and skips commas: "1,250" goes 1, 12, 125, 1250. An empty text
  // gives 0.
  int64_t v = 0;
  bool any = false;
  for (char c : text) {
    if (c == ',') continue;
    // The first character that is neither digit nor comma ends the reading, and what was read so
    // far counts: "12/30" gives 12, while "-5" gives 0 because no digit came before the sign.
    if (c < '0' || c > '9') return any ? v : 0;
    v = v * 10 + (c - '0');
    any = true;
  }
  return v;
}

// One object, touched only when its state differs (the scene helper's rule).
void SetActive(engine::Object* o, bool on) { Show(o, on); }

// An alert or notice that came or went closes the gap in the grid that lays it out.
void RepositionGridOf(engine::Object& o) {
  // An object without a parent, or whose parent carries no grid, is left where it is. Call this
  // after switching the object on or off, since the grid is laid out from the state it finds.
  if (auto* grid = o.Parent() ? o.Parent()->GetComponent<widgets::UIGrid>() : nullptr)
    grid->Reposition();
}

// Null until both the town holder and its lord reply exist, and also when the reply carries no
// lord. The pointer is borrowed from the reply, so use it at once and don't keep it past a call
// that may replace the reply.
const packet_client2continent::MyLordObj* Lord() {
  auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

// Raises or lowers one kind's working-list count through the hub. Without a hub the change is
// dropped and not remembered.
void SetWorkFlag(nDataTables::WorkinglistNotiCountType kind, bool on) {
  auto* hub = core::services::Get<core::services::Hub>();
  if (!hub) return;
  if (on) {
    hub->AddWorkingListNotiCount(kind);
  } else {
    hub->MinusWorkingListNotiCount(kind);
  }
}

// A missing hub counts as not allowed, so callers need no check of their own.
bool HelpAllowed(nDataTables::AllianceHelpType type) {
  auto* hub = core::services::Get<core::services::Hub>();
  return hub && hub->CheckAllowedRequestAllianceHelp(type);
}

}  // namespace hud

using hud::RepositionGridOf;
using hud::SetActive;
using hud::ShownNumber;

// May return null, so test the result at every call.
MainUI* MainUI::Current() { return g_current.Get(); }

// Lists each hook's name with the refreshes it asks for. The guard is left out of the rows, so a
// row shows what a hook refreshes when its guard passes, not that it will pass. The table is built
// on the first call and shared afterwards.
const std::vector<MainUIHookRow>& MainUI::HookTable() {
#define UI_MAINUI_ROW_(name, params, guard, ...) MainUIHookRow{#name, {__VA_ARGS__}},
  // The same hook list is expanded here into rows and further down into method bodies, so an entry
  // added to the list reaches both and the two can't drift apart.
  static const std::vector<MainUIHookRow> table{UI_MAINUI_HOOKS(UI_MAINUI_ROW_)};
#undef UI_MAINUI_ROW_
  return table;
}

// Turns one table entry into a MainUI method. The guard is pasted into the body, so it can use the
// hook's parameters by name as well as the HUD's members; when it is false the hook returns before
// anything is refreshed or traced.
#define UI_MAINUI_DEFINE_(name, params, guard, ...) \
  void MainUI::name params {                        \
    if (!(guard)) return;                           \
    Hear({__VA_ARGS__});                            \
  }
UI_MAINUI_HOOKS(UI_MAINUI_DEFINE_)
#undef UI_MAINUI_DEFINE_

bool MainUI::IsAchievementUI(nDataTables::AchievementUIType type) {
  return type == nDataTables::AchievementUIType::AUIT_Achievement_UI;
}
// Compares with the chat type focused at the moment of the call, so the same message type can pass
// at one time and fail at another.
bool MainUI::IsFocusedChat(nDataTables::ChattingType type) {
  return type == core::GameData::curFocusChattingType;
}
int MainUI::HammerType(const packet_client2continent::HammerObj& hammer) { return hammer.Type; }
int MainUI::TrainingPos(const packet_client2continent::TownTrainingInfo& info) {
  return info.BuildingPos;
}
int MainUI::CollectPos(const packet_client2continent::RspCollectTrainedUnit_data& res) {
  return res.BuildingPos;
}

// Refreshes run at once and in the order the table gives them; a value listed twice would be
// redrawn twice.
void MainUI::Hear(std::initializer_list<HudRefresh> refreshes) {
  for (HudRefresh r : refreshes) Refresh(r);
}

// Redraws one part of the HUD. Only the enum value arrives here, without the hook's arguments, so
// cases that need more than game data read members such as marchComing_, closeAttack_ or
// plundered_; these must be up to date before the call.
void MainUI::Refresh(HudRefresh what) {
  // Traced before the view check, so requests made to a HUD without a view are recorded too.
  if (traceRefreshes) refreshTrace.push_back(what);
  if (!view) return;
  switch (what) {
    case HudRefresh::LordExperience:
      return SetExpBar();
    case HudRefresh::LordStamina:
      return SetStaminaBar();
    case HudRefresh::LordLevelName:
      return SetLordLevelName();
    case HudRefresh::LordPower: {
      // The count-up plays only when a toast names the gain and nothing covers the screen.
      auto* mgr = UIManager::instance();
      // The popup manager may have no notify popup, and the popup may lack the component or its
      // label; each of these falls back to setting the power without the effect.
      engine::Object* toastObj = mgr->GetPopupObj(PopupType::Notify);
      auto* toast = toastObj ? toastObj->GetComponent<NotifyUI>() : nullptr;
      if (mgr->ExistFullDisplayPopup() || !toast || !toast->experienceAndPowerLabel.Get()) {
        return SetLordPower();
      }
      // The effect flies from the toast's power line.
      engine::Object& from = toast->experienceAndPowerLabel->GetObject();
      // The label's world position is converted to screen coordinates because the toast is a
      // separate popup; z is set to 0 as only the screen point matters.
      const engine::Vec2 screen = widgets::UICamera::WorldToScreen(from, from.Position());
      return MakeGetPowerEff({screen.x, screen.y, 0});
    }
    case HudRefresh::LordPortrait:
      return SetLordThumbnail();
    case HudRefresh::VIPLevel:
      return SetVIPLevel();
    case HudRefresh::VIPActive:
      return SetVIPActive();
    case HudRefresh::RewardMarker:
      return SetRecieveAbleEventObj();
    case HudRefresh::Chatting:
      return SetChatting();
    case HudRefresh::ContinentChatting:
      return SetContinentChatting();
    case HudRefresh::AllianceInvite:
      return SetAllianceInvite();
    case HudRefresh::BattleVisualBtn:
      return StartBattleVisualBtn();
    case HudRefresh::ResourceStrip:
      return SetResourcesUI();
    case HudRefresh::MarchAlert:
      // One request updates two things, the alert for a coming march and the effect for an
      // attacking one, each from its own flag.
      SetActiveAlertOtherMarch(marchComing_);
      return SetActiveAlertEnemyMarchEffect(marchAttack_);
    case HudRefresh::AttackWarning:
      return SetWarningEffect(closeAttack_);
    case HudRefresh::MonsterInvadeAlert:
      return SetActiveAlertMonsterInvade();
    case HudRefresh::FireAlert:
    case HudRefresh::CoachNoti:
    case HudRefresh::WreckBoxNoti: {
      // Town-only notices change only in the town.
      if (static_cast<GameState>(curGameState) != GameState::MyTown) return;
      engine::Object* o = what == HudRefresh::FireAlert   ? &view->FireAlertObj->GetObject()
                          : what == HudRefresh::CoachNoti ? &view->CoachNotiObj->GetObject()
                                                          : &view->WreckboxNotiObj->GetObject();
      // Repeats the choice made for the object above, so a notice added to this group needs a
      // branch in both chains; otherwise it falls through to the wreck box object and flag.
      SetActive(o, what == HudRefresh::FireAlert   ? fireOn_
                   : what == HudRefresh::CoachNoti ? coachOn_
                                                   : wreckOn_);
      // Has to follow the switch, so that the grid closes or opens the gap for the new state.
      RepositionGridOf(*o);
      return;
    }
    case HudRefresh::AllianceHelpNoti:
      return SetAllianceHelpIcon();
    case HudRefresh::ArtifactRuinNoti:
      return SetArtifactRuinIcon();
    case HudRefresh::AlMonsterNoti:
      return SetAllianceMonsterNoti();
    case HudRefresh::GoldShopBtn:
      return SetGoldShopFreeGiftIcon();
    case HudRefresh::NewItemBadge:
      return SetNewItem();
    case HudRefresh::RecommendQuest:
      return SetQuestBtn();
    case HudRefresh::QuestCompleteCount:
      return SetQuestCompleteCount();
    case HudRefresh::HeroQuestIcon:
      return UpdateHeroQuestIcon();
    case HudRefresh::EventButtons:
      return SetEventButtonGrid();
    case HudRefresh::FreeMiniGame:
      return SetFreeMiniGameButton();
    case HudRefresh::EventBuffIcon:
      return SetEventBuffIcon();
    case HudRefresh::TownBuffIcon:
      return SetTownBuffIcon();
    case HudRefresh::VoucherBuffIcon:
      return SetVoucherPackageBuffIcon();
    case HudRefresh::GreatManSkillEff:
      return SetGreatManSkillSlotBtnEffect();
    case HudRefresh::UsableSkillCount:
      return SetSkillQuickSlotBtnLabel();
    case HudRefresh::HideSkillBtn:
    case HudRefresh::ShowSkillBtn:
      // Both values share this line: ShowSkillBtn switches the button on, HideSkillBtn switches it
      // off.
      return SetActive(&view->GreatManSkillSlotBtn->GetObject(), what == HudRefresh::ShowSkillBtn);
    case HudRefresh::PlunderToast:
      // greatmanName is an optional callback; while it is unset the toast still opens, with an
      // empty name in the text.
      return NotifyUI::OpenNotifyPopup(std::make_shared<NotifyObj>(LocalFormat(
          "String_UI_GreatMan", 70025, greatmanName ? greatmanName(plundered_) : std::string())));
    case HudRefresh::WorkingListBadge:
      return SetWorkingListBadge();
    case HudRefresh::WorkingListFlags:
      return SetWorkingListFlags();
    default:
      // The quest, event, buff and alert families refresh through their own controls.
      return;
  }
}

// Sets the HUD up in a fixed order: register as current, get the view, bind its parts, attach the
// clicks, add the parts a template may lack, then fill everything through InitUI. The steps after
// BindParts dereference view parts without null checks, so nothing that uses a part may move above
// it.
void MainUI::Init() {
  g_current = WeakAs<MainUI>();
  view = GetObject().GetComponent<MainUIView>();
  // A template may bring its own view component; one is added only when none is found, so fields
  // set in the template are kept.
  if (!view) view = GetObject().AddComponent<MainUIView>();
  view->BindParts();
  // Searches from the button's parent, inactive grids included, so event grids that are switched
  // off at this moment are collected as well. Without a parent the list stays as it was.
  if (engine::Object* events = view->nonRegularEventBtnObj->GetObject().Parent())
    view->eventGridList = events->GetComponentsInChildren<widgets::UIGrid>(true);
  // Ties a button to a member function. The click holds only a weak handle to the HUD, so a click
  // arriving after the HUD is gone does nothing instead of calling into a dead object.
  auto bind = [this](widgets::UIButton* b, void (MainUI::*handler)()) {
    auto weak = WeakAs<MainUI>();
    widgets::EventDelegate::Set(b->onClick, [weak, handler] {
      if (MainUI* self = weak.Get()) (self->*handler)();
    });
  };
  bind(view->LordInfoBtn.Get(), &MainUI::SelectLordInfoBtn);
  bind(view->BattlePointBtn.Get(), &MainUI::SelectBattlePointBtn);
  bind(view->VIPInfoBtn.Get(), &MainUI::SelectVIPInfoBtn);
  bind(view->InventoryBtn.Get(), &MainUI::SelectInventoryBtn);
  bind(view->OptionBtn.Get(), &MainUI::SelectOptionBtn);
  bind(view->MailBtn.Get(), &MainUI::OnMail);
  bind(view->ChatBtn.Get(), &MainUI::OnChat);
  bind(view->WorkingListBtn.Get(), &MainUI::SelectWorkingListBtn);
  bind(view->FieldBtn.Get(), &MainUI::SelectFieldBtn);
  bind(view->BattleVisualBtn.Get(), &MainUI::OnClickBattleVisualBtn);
  bind(view->InviteBtn.Get(), &MainUI::OnOpenInviteAllianceMail);
  bind(view->eventBuffIcon.Get(), &MainUI::OnClickEventBuffIcon);
  bind(view->MarchAlertObj.Get(), &MainUI::OnAlertOtherMarch);
  bind(view->monsterInvadeAlert.Get(), &MainUI::OnMonsterInvadeAlert);
  bind(view->FireAlertObj.Get(), &MainUI::SelectFireAlertIcon);
  bind(view->nonRegularEventBtnObj.Get(), &MainUI::OnClickNonRegularEventBtn);
  bind(view->objFreeSlotmachine.Get(), &MainUI::ONClickSlotmachineBtn);
  bind(view->objFreeCardGame.Get(), &MainUI::ONClickCardGameBtn);
  bind(view->townBuffIcon.Get(), &MainUI::OnClickTownBuffIcon);
  bind(view->voucherBuffIcon.Get(), &MainUI::OnClickVoucherBuffIcon);
  bind(view->QuestActionBtn.Get(), &MainUI::SelectQuestActionBtn);
  bind(view->QuestBtn.Get(), &MainUI::SelectQuestBtn);
  bind(view->objHeroQuestIcon.Get(), &MainUI::OnClickHeroQuestIcon);
  bind(view->RepresentativePackageObj.Get(), &MainUI::OnClickRepresentativePackage);
  bind(view->limitedPackageBtnObj.Get(), &MainUI::OnClickLimitedPackageBtn);
  bind(view->newbieEventBtnObj.Get(), &MainUI::OnClickNewbieEventBtn);
  bind(view->canBuyVoucherCashPackageBtnObj.Get(), &MainUI::OnClickVoucherPackageBuyBtn);
  bind(view->canRecieveVoucherCashPackageBtnObj.Get(), &MainUI::OnClickVoucherPackageRecieveBtn);
  bind(view->goldShopBtnObj.Get(), &MainUI::OpenGoldShop);
  bind(view->CoachNotiObj.Get(), &MainUI::SelectCoachNotiBtn);
  bind(view->WreckboxNotiObj.Get(), &MainUI::SelectWreckBoxNotiBtn);
  bind(view->allianceHelpNotiObj.Get(), &MainUI::OnClickAllianceHelpBtn);
  bind(view->artifactRuinNoti.Get(), &MainUI::OnClickArtifactRuinIcon);
  bind(view->alMonsterNoti.Get(), &MainUI::OnAlMonster);
  bind(view->AllianceBtn.Get(), &MainUI::OnAlliance);
  // Optional callback, looked up only here: it must be set before Init to have an effect, and it
  // runs after the alliance button's click is bound.
  if (decorateAllianceButton) decorateAllianceButton(view->AllianceBtn->GetObject());
  bind(view->GreatManSkillSlotBtn.Get(), &MainUI::OnClickQuickSlotIconBtn);
  bind(view->TownBtn.Get(), &MainUI::SelectTownBtn);
  bind(view->ContinentMapBtn.Get(), &MainUI::SelectContinentMapBtn);
  // These three buttons lead to the FieldButtons callbacks instead of MainUI methods. The lambda
  // keeps only which member to use and looks the callback up on each click, so one assigned after
  // Init still works and an unset one makes the click do nothing.
  for (auto [button, press] : {std::pair{view->FindBtn.Get(), &FieldButtons::find},
                               std::pair{view->BookMarkBtn.Get(), &FieldButtons::bookMarkList},
                               std::pair{view->CoordinateBtn.Get(), &FieldButtons::coordinate}})
    widgets::EventDelegate::Set(button->onClick, [press] {
      if (auto& f = fieldButtons.*press) f();
    });
  // The strip's figures are the resource bar's.
  engine::Object* strip = widgets::FindOrCreatePath(GetObject(), "Panel/Resources");
  // Adding only when missing keeps a template's own component and avoids a second one if Init
  // meets the same object again.
  if (!strip->GetComponent<ResourceViewUI>()) strip->AddComponent<ResourceViewUI>();
  // One work-slot button per slot kind; the template may already carry them.
  for (int kind : {MainUIHammer::BHT_Permanent, MainUIHammer::BHT_Period}) {
    engine::Object* o =
        widgets::FindOrCreatePath(GetObject(), "Panel/Town/Hammer" + std::to_string(kind));
    // hammerType is written only on a component created here; one that came with the template
    // keeps the kind it was given there.
    auto* hammer = o->GetComponent<MainUIHammer>();
    if (!hammer) {
      hammer = o->AddComponent<MainUIHammer>();
      hammer->hammerType = kind;
    }
    engine::Object* button = widgets::FindOrCreatePath(*o, "Button");
    auto* b = button->GetComponent<widgets::UIButton>();
    if (!b) b = button->AddComponent<widgets::UIButton>();
    // The flip and the hammering, when the template leaves them out.
    if (!button->GetComponent<widgets::TweenScale>()) {
      // Both tweens start disabled so that nothing moves on its own when the HUD appears. The flip
      // goes to an x scale of -1, which mirrors the button sideways in 0.3 seconds.
      auto* flip = button->AddComponent<widgets::TweenScale>();
      flip->SetEnabled(false);
      flip->to = {-1, 1, 1};
      flip->duration = 0.3f;
    }
    engine::Object* face = widgets::FindOrCreatePath(*button, "Hammer");
    if (!face->GetComponent<widgets::TweenRotation>()) {
      // Swings the face between -20 and 25 degrees; ping-pong sends it back and forth instead of
      // jumping to the start after each quarter of a second.
      auto* swing = face->AddComponent<widgets::TweenRotation>();
      swing->SetEnabled(false);
      swing->from = {0, 0, -20};
      swing->to = {0, 0, 25};
      swing->duration = 0.25f;
      swing->style = widgets::TweenStyle::PingPong;
    }
    auto weak = hammer->WeakAs<MainUIHammer>();
    // This click goes to the slot's own MainUIHammer, again through a weak handle, and not to the
    // HUD.
    widgets::EventDelegate::Set(b->onClick, [weak] {
      if (auto* h = weak.Get()) h->OnClickHammerBtn();
    });
  }
  // Last on purpose: the setters it calls need the bound parts and the components added above.
  InitUI();
}

void MainUI::OnDestroy() {
  // Clears the handle only if it still points here. When a new HUD has run Init before the old one
  // is destroyed, Current() goes on returning the new one.
  if (g_current.Get() == this) g_current = {};
  core::GameNotification::OnDestroy();
}

// Brings every control to a known state once the view is bound. Alerts, menus and event buttons
// are first switched off and then shown again by the data or setters that follow, so the off steps
// must stay ahead of them.
void MainUI::InitUI() {
  SetResourcesUI();
  SetGoldShopFreeGiftIcon();
  SetChatting();
  SetNewItem();
  SetLordInfo();
  CheckGameState();
  UpdateHeroQuestIcon();
  SetActive(view->VipOn.Get(), false);
  RepositionNoticeGrid();
  // Off as the default, because field info may not be there yet; when it is, the two flags below
  // decide.
  SetActiveAlertOtherMarch(false);
  SetActive(view->battleVisualMenuObj.Get(), false);
  SetActive(view->beInvitedFromAlliance.Get(), false);
  SetGreatManSkillQuickSlotButton();
  if (const auto& field = core::GameData::FieldInfo()) {
    SetActiveAlertOtherMarch(field->ExistMarchToWatchTower);
    SetActiveAlertEnemyMarchEffect(field->ExistBeAttackMarch);
  }
  SetWarningEffect();
  SetActiveAlertMonsterInvade();
  for (widgets::UIButton* b :
       {view->nonRegularEventBtnObj.Get(), view->limitedPackageBtnObj.Get(),
        view->newbieEventBtnObj.Get(), view->canBuyVoucherCashPackageBtnObj.Get(),
        view->canRecieveVoucherCashPackageBtnObj.Get(), view->RepresentativePackageObj.Get(),
        view->objFreeSlotmachine.Get(), view->objFreeCardGame.Get()}) {
    // Done before SetEventButtonGrid, which would otherwise have its result overwritten by this
    // loop.
    SetActive(&b->GetObject(), false);
  }
  SetEventButtonGrid();
  SetBuffInfoGrid();
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->NotiOnChangeWorkingListCount();
  SetWorkingListBadge();
  SetAllianceMonsterNoti();
}

void MainUI::CheckGameState() {
  // Stored as a plain int and cast back to GameState where it is compared. Refresh reads this copy
  // and not the manager, so a state change reaches the town-only notices only after this method
  // has run.
  curGameState = static_cast<int>(UIManager::instance()->GetCurGameState());
  const auto state = static_cast<GameState>(curGameState);
  // In any other state both groups and their icons stay as they were; only the stored state
  // changes and the sound plays.
  if (state == GameState::Field || state == GameState::MyTown) {
    const bool town = state == GameState::MyTown;
    SetActive(view->townObjs.Get(), town);
    // Exactly one of the two groups is on after this, town or field.
    SetActive(view->fieldObjs.Get(), !town);
    if (town) {
      SetQuestBtn();
      SetTownCoachIcon();
      SetWreckBoxIcon();
      SetAllianceHelpIcon();
      SetWallBurnIcon();
      SetArtifactRuinIcon();
      SetActive(&view->GreatManSkillSlotBtn->GetObject(), true);
    } else {
      SetQuestCompleteCount();
      // These notices belong to the town and Refresh ignores them elsewhere, so they are hidden
      // here directly; nothing else in Refresh would take them off the field screen.
      SetActive(&view->CoachNotiObj->GetObject(), false);
      SetActive(&view->WreckboxNotiObj->GetObject(), false);
      SetAllianceHelpIcon();
      SetActive(&view->FireAlertObj->GetObject(), false);
      SetActive(&view->artifactRuinNoti->GetObject(), false);
      auto* tutorial = core::services::Get<core::services::Tutorial>();
      if (tutorial && tutorial->PlayingForcedTutorialGroup() ==
                          static_cast<int>(nDataTables::ForcedTutorialGroupType::FTGT_ViewField)) {
        // In the field the skill button is hidden only during this tutorial group; otherwise it
        // keeps its state. Entering the town switches it on again.
        SetActive(&view->GreatManSkillSlotBtn->GetObject(), false);
      }
    }
  }
  // Plays on each call, including the one from InitUI, not only when the state has really changed.
  Sound::instance()->PlaySE("worldmap_town_switch");
}

// Shows the resources that can be used, closes them up beside the gold coin and fits the
// background to their number. It can be called repeatedly, since positions and width are worked
// out from the coin and the count instead of being added to earlier values.
void MainUI::SetResourcesUI() {
  engine::Object* entries[] = {view->objFoodResource.Get(), view->objWoodResource.Get(),
                               view->objStoneResource.Get(), view->objIronResource.Get()};
  // Food, wood, stone and iron, as the resource bar checks them.
  const int kinds[] = {ResourceViewUI::RT_Food, ResourceViewUI::RT_Wood, ResourceViewUI::RT_Stone,
                       ResourceViewUI::RT_Iron};
  int shown = 0;
  bool use[4] = {};
  for (int i = 0; i < 4; ++i) {
    use[i] = ResourceViewUI::ResourceUseAble(kinds[i]);
    SetActive(entries[i], use[i]);
    shown += use[i] ? 1 : 0;
  }
  // The shown entries close up beside the gold coin, one entry apart in their order, so that
  // no gap stands where a locked resource would be and each stays on the background, which
  // shrinks from the other side.
  if (engine::Object* gold = view->objGoldCoinResource.Get()) {
    // Entries are placed in the coin's local coordinates, which fits only while they share its
    // parent. Without a coin they are switched on or off but not moved.
    const float goldX = gold->LocalPosition().x;
    // The entries keep the side of the gold coin the layout gave them (left, or right in a
    // mirrored layout); the last one stands next to the coin.
    float side = -1;
    // The first entry not standing exactly at the coin's x decides the side for all, hidden ones
    // included. Entries moved by an earlier call stay on their side, so the answer doesn't flip
    // between calls; if none differs, left is used.
    for (engine::Object* e : entries) {
      if (e && e->LocalPosition().x != goldX) {
        side = e->LocalPosition().x < goldX ? -1.0f : 1.0f;
        break;
      }
    }
    int place = 0;
    for (int i = 0; i < 4; ++i) {
      if (!use[i] || !entries[i]) continue;
      engine::Vec3 at = entries[i]->LocalPosition();
      // With three entries shown, place runs 0, 1, 2 and they stand 3, 2 and 1 entry widths from
      // the coin, so the last is its neighbour.
      at.x = goldX + side * static_cast<float>(kResourceEntryWidth * (shown - place));
      entries[i]->SetLocalPosition(at);
      // Counts placed entries only; a skipped one takes no slot, which is what closes the gap.
      ++place;
    }
  }
  // With two entries shown this is the base plus two entry widths; with none, the base alone
  // remains.
  const int width = kResourceBaseWidth + kResourceEntryWidth * shown;
  widgets::UISprite* bg = view->spResources.Get();
  // The background grows away from the screen edge it hangs on.
  if (rules::GameUtils::CheckIsArabUI()) {
    // The left anchor stays and the right one moves; in the other layout it is the reverse. The
    // width is set below to the same figure, so anchors and size agree.
    bg->rightAnchor.absolute = bg->leftAnchor.absolute + width;
  } else {
    bg->leftAnchor.absolute = bg->rightAnchor.absolute - width;
  }
  bg->SetWidth(width);
  SetUIRoot();
}

// Widens the UI root on notch phones so that the HUD's layout fits the safe area. The zero check
// also guards the division below.
void MainUI::SetUIRoot() {
  UIManager* mgr = UIManager::instance();
  if (!mgr->isNotchPhone || mgr->safeareaWidthRatio <= 0) return;
  if (auto* root = GetObject().GetComponentInChildren<widgets::UIRoot>(true)) {
    // A basic width of 1000 and a safe area of half the screen give 2000. It starts from the basic
    // width and not from the root's current one, so repeated calls, as from SetResourcesUI, don't
    // keep widening it.
    root->manualWidth =
        static_cast<int>(static_cast<float>(mgr->basicUIRootManualWidth) / mgr->safeareaWidthRatio);
  }
}

void MainUI::MainUIPanelActive(bool onOff) {
  // A HUD hidden in the frame it is built has no parts bound yet: only its panel switches, and
  // its set-up fills the preview.
  if (!view) {
    SetActive(GetObject().Find("Panel"), onOff);
    return;
  }
  SetActive(view->UIPanelObj.Get(), onOff);
  if (onOff) {
    // The chat preview is filled again on showing, so it matches the current data.
    SetChatting();
  } else {
    // Closes the battle visual menu along with the panel, so it isn't found open when the HUD
    // returns.
    SetActive(view->battleVisualMenuObj.Get(), false);
  }
}
}  // namespace ui
