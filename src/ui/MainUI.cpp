#include "ui/MainUI.h"
#include "ui/HudSupport.h"

#include <algorithm>
#include <cmath>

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
#include "rules/DeviceSettings.h"
#include "rules/SceneUtils.h"
#include "rules/TimeUtils.h"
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

namespace ui {

CLIENT_ENUM_DEFINE(HudRefresh, UI_ENUM_HudRefresh)

namespace {

using nDataTables::WorkinglistNotiCountType;

engine::WeakHandle<MainUI> g_current;

std::string N0(int64_t v) { return base::Format("{0:N0}", v); }

using hud::ServerTick;

// The label's number without its separators; 0 when it is not one.
int64_t ShownNumber(const std::string& text) {
  int64_t v = 0;
  bool any = false;
  for (char c : text) {
    if (c == ',') continue;
    if (c < '0' || c > '9') return any ? v : 0;
    v = v * 10 + (c - '0');
    any = true;
  }
  return v;
}

// One object, touched only when its state differs (the scene helper's rule).
void SetActive(engine::Object* o, bool on) { hud::Show(o, on); }

// An alert or notice that came or went closes the gap in the grid that lays it out.
void RepositionGridOf(engine::Object& o) {
  if (auto* grid = o.Parent() ? o.Parent()->GetComponent<widgets::UIGrid>() : nullptr)
    grid->Reposition();
}

const packet_client2continent::MyLordObj* Lord() {
  auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyLordInfo_data) return nullptr;
  return town->MyLordInfo_data->LordInfo.get();
}

void SetWorkFlag(WorkinglistNotiCountType kind, bool on) {
  auto* hub = core::services::Get<core::services::Hub>();
  if (!hub) return;
  if (on) {
    hub->AddWorkingListNotiCount(kind);
  } else {
    hub->MinusWorkingListNotiCount(kind);
  }
}

bool HelpAllowed(nDataTables::AllianceHelpType type) {
  auto* hub = core::services::Get<core::services::Hub>();
  return hub && hub->CheckAllowedRequestAllianceHelp(type);
}

}  // namespace

MainUI* MainUI::Current() { return g_current.Get(); }

const std::vector<MainUIHookRow>& MainUI::HookTable() {
#define UI_MAINUI_ROW_(name, params, guard, ...) MainUIHookRow{#name, {__VA_ARGS__}},
  static const std::vector<MainUIHookRow> table{UI_MAINUI_HOOKS(UI_MAINUI_ROW_)};
#undef UI_MAINUI_ROW_
  return table;
}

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

void MainUI::Hear(std::initializer_list<HudRefresh> refreshes) {
  for (HudRefresh r : refreshes) Refresh(r);
}

void MainUI::Refresh(HudRefresh what) {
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
      if (mgr->ExistFullDisplayPopup() || !mgr->GetPopupObj(PopupType::Notify)) {
        return SetLordPower();
      }
      if (ShownNumber(view->LordPowerLabel->Text()) >= core::GameData::MyTownInfo->GetPower()) {
        return SetLordPower();
      }
      return SetLordPower_Animation();
    }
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
      SetActive(o, what == HudRefresh::FireAlert   ? fireOn_
                   : what == HudRefresh::CoachNoti ? coachOn_
                                                   : wreckOn_);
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
      return SetActive(&view->GreatManSkillSlotBtn->GetObject(), what == HudRefresh::ShowSkillBtn);
    case HudRefresh::PlunderToast:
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

void MainUI::Init() {
  g_current = WeakAs<MainUI>();
  view = GetObject().GetComponent<MainUIView>();
  if (!view) view = GetObject().AddComponent<MainUIView>();
  view->BindParts();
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
  bind(view->GreatManSkillSlotBtn.Get(), &MainUI::OnClickQuickSlotIconBtn);
  bind(view->TownBtn.Get(), &MainUI::SelectTownBtn);
  // The strip's figures are the resource bar's.
  engine::Object* strip = widgets::FindOrCreatePath(GetObject(), "Panel/Resources");
  if (!strip->GetComponent<ResourceViewUI>()) strip->AddComponent<ResourceViewUI>();
  // One work-slot button per slot kind; the template may already carry them.
  for (int kind : {MainUIHammer::BHT_Permanent, MainUIHammer::BHT_Period}) {
    engine::Object* o =
        widgets::FindOrCreatePath(GetObject(), "Panel/Town/Hammer" + std::to_string(kind));
    auto* hammer = o->GetComponent<MainUIHammer>();
    if (!hammer) {
      hammer = o->AddComponent<MainUIHammer>();
      hammer->hammerType = kind;
    }
    engine::Object* button = widgets::FindOrCreatePath(*o, "Button");
    auto* b = button->GetComponent<widgets::UIButton>();
    if (!b) b = button->AddComponent<widgets::UIButton>();
    auto weak = hammer->WeakAs<MainUIHammer>();
    widgets::EventDelegate::Set(b->onClick, [weak] {
      if (auto* h = weak.Get()) h->OnClickHammerBtn();
    });
  }
  InitUI();
}

void MainUI::OnDestroy() {
  if (g_current.Get() == this) g_current = {};
  core::GameNotification::OnDestroy();
}

void MainUI::InitUI() {
  SetResourcesUI();
  SetGoldShopFreeGiftIcon();
  SetChatting();
  SetLordInfo();
  CheckGameState();
  UpdateHeroQuestIcon();
  SetActive(view->VipOn.Get(), false);
  SetActive(view->battleVisualMenuObj.Get(), false);
  SetActive(view->beInvitedFromAlliance.Get(), false);
  SetNewItem();
  SetActiveAlertOtherMarch(false);
  if (const auto& field = core::GameData::FieldInfo()) {
    SetActiveAlertOtherMarch(field->ExistMarchToWatchTower);
    SetActiveAlertEnemyMarchEffect(field->ExistBeAttackMarch);
  }
  SetWarningEffect();
  SetActiveAlertMonsterInvade();
  SetSkillQuickSlotBtnLabel();
  SetGreatManSkillSlotBtnEffect();
  for (widgets::UIButton* b :
       {view->nonRegularEventBtnObj.Get(), view->limitedPackageBtnObj.Get(),
        view->newbieEventBtnObj.Get(), view->canBuyVoucherCashPackageBtnObj.Get(),
        view->canRecieveVoucherCashPackageBtnObj.Get(), view->RepresentativePackageObj.Get(),
        view->objFreeSlotmachine.Get(), view->objFreeCardGame.Get()}) {
    SetActive(&b->GetObject(), false);
  }
  SetEventButtonGrid();
  SetBuffInfoGrid();
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->NotiOnChangeWorkingListCount();
  SetWorkingListBadge();
  SetAllianceMonsterNoti();
}

void MainUI::CheckGameState() {
  curGameState = static_cast<int>(UIManager::instance()->GetCurGameState());
  const auto state = static_cast<GameState>(curGameState);
  if (state == GameState::Field || state == GameState::MyTown) {
    const bool town = state == GameState::MyTown;
    SetActive(view->townObjs.Get(), town);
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
      SetActive(&view->CoachNotiObj->GetObject(), false);
      SetActive(&view->WreckboxNotiObj->GetObject(), false);
      SetAllianceHelpIcon();
      SetActive(&view->FireAlertObj->GetObject(), false);
      SetActive(&view->artifactRuinNoti->GetObject(), false);
      auto* tutorial = core::services::Get<core::services::Tutorial>();
      if (tutorial && tutorial->PlayingForcedTutorialGroup() ==
                          static_cast<int>(nDataTables::ForcedTutorialGroupType::FTGT_ViewField)) {
        SetActive(&view->GreatManSkillSlotBtn->GetObject(), false);
      }
    }
  }
  Sound::instance()->PlaySE("worldmap_town_switch");
}

void MainUI::SetResourcesUI() {
  engine::Object* entries[] = {view->objFoodResource.Get(), view->objWoodResource.Get(),
                               view->objStoneResource.Get(), view->objIronResource.Get()};
  // Food, wood, stone and iron, as the resource bar checks them.
  const int kinds[] = {ResourceViewUI::RT_Food, ResourceViewUI::RT_Wood, ResourceViewUI::RT_Stone,
                       ResourceViewUI::RT_Iron};
  int shown = 0;
  for (int i = 0; i < 4; ++i) {
    const bool use = ResourceViewUI::ResourceUseAble(kinds[i]);
    SetActive(entries[i], use);
    shown += use ? 1 : 0;
  }
  const int width = kResourceBaseWidth + kResourceEntryWidth * shown;
  widgets::UISprite* bg = view->spResources.Get();
  // The background grows away from the screen edge it hangs on.
  if (rules::GameUtils::CheckIsArabUI()) {
    bg->rightAnchor.absolute = bg->leftAnchor.absolute + width;
  } else {
    bg->leftAnchor.absolute = bg->rightAnchor.absolute - width;
  }
  bg->SetWidth(width);
  SetUIRoot();
}

void MainUI::SetUIRoot() {
  UIManager* mgr = UIManager::instance();
  if (!mgr->isNotchPhone || mgr->safeareaWidthRatio <= 0) return;
  if (auto* root = GetObject().GetComponentInChildren<widgets::UIRoot>(true)) {
    root->manualWidth =
        static_cast<int>(static_cast<float>(mgr->basicUIRootManualWidth) / mgr->safeareaWidthRatio);
  }
}

void MainUI::MainUIPanelActive(bool onOff) {
  SetActive(view->UIPanelObj.Get(), onOff);
  if (onOff) {
    SetChatting();
  } else {
    SetActive(view->battleVisualMenuObj.Get(), false);
  }
}

// ---------------------------------------------------------------------------------------------
// Lord panel

void MainUI::SetLordInfo() {
  SetVIPLevel();
  SetLordPower();
  SetLordLevelName();
  SetRecieveAbleEventObj();
  SetExpBar();
  SetStaminaBar();
}

void MainUI::SetVIPLevel() {
  auto& town = core::GameData::MyTownInfo;
  const std::string level = std::to_string(town ? town->GetVIPLevel() : 0);
  view->VIPLabel->SetText(level);
  view->VipOffLabel->SetText(level);
}

void MainUI::SetVIPActive() {
  const bool active = vipRemain_ > 0;
  if (active == isVipOn) return;
  isVipOn = active;
  SetActive(view->VipOn.Get(), active);
}

void MainUI::SetLordPower() {
  auto& town = core::GameData::MyTownInfo;
  view->LordPowerLabel->SetText(N0(town ? town->GetPower() : 0));
}

void MainUI::SetLordLevelName() {
  const auto* lord = Lord();
  const int level = lord ? lord->Level : 0;
  view->LordLevelLabel->SetText(std::to_string(level));
  // The nickname is the player's own choice: no mark-up of its own.
  const std::string nick = widgets::EscapeMarkup(lord && lord->Nickname ? *lord->Nickname : "");
  view->LordLevelNameLabel->SetText(LocalFormat("String_UI_Common", 50002, level, nick));
}

void MainUI::SetRecieveAbleEventObj() {
  SetActive(view->RecieveAbleEventObj.Get(),
            core::GameData::bCompleteAchievement || core::GameData::bNewLordSkillPoint ||
                core::GameData::bArtifactCollectionRewardRecieveAble);
}

void MainUI::SetExpBar() {
  const auto* lord = Lord();
  const int level = lord ? lord->Level : 0;
  float value = 1;
  for (const auto& row : lordStatusRows) {
    if (row.LordLevel != level + 1) continue;
    if (row.LordRequiredExp > 0) {
      value = static_cast<float>(lord->Experience) / static_cast<float>(row.LordRequiredExp);
    }
    break;
  }
  view->ExpProgress->SetValue(value);
}

void MainUI::SetStaminaBar() {
  const auto* lord = Lord();
  const int level = lord ? lord->Level : 0;
  float value = 1;  // no row for the level: a full bar rather than a division by zero
  for (const auto& row : lordStatusRows) {
    if (row.LordLevel != level) continue;
    if (lord && row.LordMaxRegenStamina > 0 && lord->Stamina < row.LordMaxRegenStamina) {
      value = static_cast<float>(lord->Stamina) / static_cast<float>(row.LordMaxRegenStamina);
    }
    break;
  }
  view->StaminaProgress->SetValue(value);
}

void MainUI::SetLordPower_Animation() { StartRoutine(LordPowerUpdateAnimation(this)); }

engine::Routine MainUI::LordPowerUpdateAnimation(MainUI* self) {
  widgets::UILabel* label = self->view->LordPowerLabel.Get();
  engine::Object& obj = label->GetObject();
  obj.SetLocalScale({0.5f, 0.5f, 0.5f});
  label->color = self->increasingPowerLabelColor;
  // Whole numbers throughout: a float would show 123,456,789 as 123,456,792.
  const int64_t before = ShownNumber(label->Text());
  const int64_t target = core::GameData::MyTownInfo ? core::GameData::MyTownInfo->GetPower() : 0;
  double t = 0;
  co_await engine::NextFrame{};
  for (;;) {
    t += 2.0 * self->GetEngine().DeltaTime();
    const double k = std::clamp(t, 0.0, 1.0);
    const int64_t shown =
        k >= 1 ? target
               : before +
                     static_cast<int64_t>(std::nearbyint(static_cast<double>(target - before) * k));
    label->SetText(N0(shown));
    if (shown >= target) break;
    co_await engine::NextFrame{};
  }
  obj.SetLocalScale({0.5f, 0.5f, 0.5f});
  label->color = self->normalPowerLabelColor;
}

// ---------------------------------------------------------------------------------------------
// Chat preview, invitation and battle report

void MainUI::SetChatting() {
  const auto type = core::GameData::curFocusChattingType;
  if (type == nDataTables::ChattingType::CTT_Alliance) {
    view->chattingTypeIcon->SetSpriteName("Chat_Alliance");
  } else if (type == nDataTables::ChattingType::CTT_Continent) {
    view->chattingTypeIcon->SetSpriteName("Chat");
  }
  std::vector<ChatLine> messages;
  if (chatSource) {
    for (auto& m : chatSource(type)) {
      if (m.ID >= 1 && !m.loadingTime) messages.push_back(std::move(m));
    }
  }
  const std::string& hex = core::GameData::ChattingInfo
                               ? core::GameData::ChattingInfo->lordNickNameHexCode
                               : std::string("FF8A30FF");
  for (int i = 0; i < kChatRows; ++i) {
    // Bottom row first: the newest message sits lowest.
    const std::string row = "Panel/Chat/Row" + std::to_string(kChatRows - 1 - i);
    auto* nick = widgets::FindOrCreatePath(view->GetObject(), row + "/Nickname");
    auto* msg = widgets::FindOrCreatePath(view->GetObject(), row + "/Message");
    auto* nickLabel = nick->GetComponent<widgets::UILabel>();
    if (!nickLabel) nickLabel = nick->AddComponent<widgets::UILabel>();
    auto* msgLabel = msg->GetComponent<widgets::UILabel>();
    if (!msgLabel) msgLabel = msg->AddComponent<widgets::UILabel>();
    if (i >= static_cast<int>(messages.size())) {
      nickLabel->SetText("");
      msgLabel->SetText("");
      continue;
    }
    const ChatLine& m = messages[messages.size() - 1 - i];
    // Other players' names and words are theirs: escaped before the client's own colours.
    nickLabel->SetText(
        LocalFormat("String_ui_chatting", 15, hex, widgets::EscapeMarkup(m.SendLordNickname)));
    auto* ex = msg->GetComponent<ExLabel>();
    if (!ex) ex = msg->AddComponent<ExLabel>();
    ex->SetText(widgets::EscapeMarkup(m.translated ? *m.translated : m.Msg), 22,
                EmoticonSizeType::Param);
  }
}

void MainUI::SetContinentChatting() {
  core::GameData::curFocusChattingType = nDataTables::ChattingType::CTT_Continent;
  SetChatting();
}

void MainUI::SetAllianceInvite() {
  if (!invite_) return;
  const auto& noti = *invite_;
  invite_ = nullptr;
  view->otherLordNickname->SetText(widgets::EscapeMarkup(noti.LordNickname.value_or("")));
  view->allianceInviteMessageLabel->SetText(LocalFormat(
      "String_UI_MainUI", 10001, widgets::EscapeMarkup(noti.AllianceName.value_or(""))));
  SetActive(view->beInvitedFromAlliance.Get(), true);
}

void MainUI::OnOpenInviteAllianceMail() {
  SetActive(view->beInvitedFromAlliance.Get(), false);
  UIManager::instance()->MakePopup(PopupType::Mail);
}

bool MainUI::IsBattleVisualMailType(int32_t mailType) {
  return (mailType >= 1 && mailType <= 5) || mailType == 8;
}

void MainUI::StartBattleVisualBtn() {
  using nDataTables::MailCategoryType;
  if (mailCategory_ != MailCategoryType::MCT_PvPReport &&
      mailCategory_ != MailCategoryType::MCT_PvEReport)
    return;
  if (core::GameData::MailInfo && core::GameData::MailInfo->isStopedBattleBtn) return;
  if (!battleMailSource) return;
  std::optional<BattleMail> mail = battleMailSource(mailCategory_);
  if (!mail || !IsBattleVisualMailType(mail->MailType)) return;
  rules::GameUtils::StartCoroutine_Utils(this, IEBattleVisualBtnVisible,
                                         BattleVisualBtnVisible(this, *mail));
  battleMail_ = std::move(mail);  // the tap replays this one, started or not
}

engine::Routine MainUI::BattleVisualBtnVisible(MainUI* self, BattleMail mail) {
  SetActive(self->view->battleVisualMenuObj.Get(), true);
  widgets::UILabel* label = self->view->battleVisualMenuLabel.Get();
  if (mail.MailType == 8) {
    label->SetText(LocalFormat("String_UI_MainUI", 50007, mail.MonsterLv));
  } else if (mail.ownLordAttacked) {
    label->SetText(
        LocalFormat("String_UI_MainUI", 50008, widgets::EscapeMarkup(mail.DefenserLordNickname)));
  } else if (mail.ownLordDefended) {
    label->SetText(
        LocalFormat("String_UI_MainUI", 50006, widgets::EscapeMarkup(mail.AttackerLordNickname)));
  }
  while (core::GameData::MailInfo && core::GameData::MailInfo->isStopedBattleBtn) {
    co_await engine::WaitSeconds{1};
  }
  float elapsed = 0;
  while (elapsed < kBattleVisualSeconds) {
    co_await engine::NextFrame{};
    elapsed += self->GetEngine().DeltaTime();
  }
  self->OffBattleVisualBtn();
}

void MainUI::OffBattleVisualBtn() {
  IEBattleVisualBtnVisible = {};
  SetActive(view->battleVisualMenuObj.Get(), false);
}

void MainUI::OnClickBattleVisualBtn() {
  if (battleMail_ && replayBattle) replayBattle(*battleMail_);
}

void MainUI::SelectLordInfoBtn() { UIManager::instance()->MakePopup(PopupType::LordInfo, true); }
void MainUI::SelectBattlePointBtn() {
  UIManager::instance()->MakePopup(PopupType::LordDetailInfo, true);
}
void MainUI::SelectVIPInfoBtn() { UIManager::instance()->MakePopup(PopupType::VIPInfo, true); }
void MainUI::SelectInventoryBtn() {
  UIManager::instance()->MakePopup(PopupType::InventoryShop, true);
}
void MainUI::SelectOptionBtn() { UIManager::instance()->MakePopup(PopupType::OptionMain, true); }
void MainUI::OnMail() { UIManager::instance()->MakePopup(PopupType::Mail); }
void MainUI::OnChat() { UIManager::instance()->MakePopup(PopupType::Chatting); }
void MainUI::SelectWorkingListBtn() { UIManager::instance()->MakePopup(PopupType::WorkingList); }
void MainUI::SelectTownBtn() {
  auto* mgr = UIManager::instance();
  if (mgr->IsOpenPopup(PopupType::Cloud)) return;
  if (fieldBackButton) {
    fieldBackButton();
  } else {
    mgr->ChangeGameState(GameStateChangeType::MyTown);
  }
}
void MainUI::OnAlliance() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenAlliancePopup();
}
void MainUI::OnClickQuickSlotIconBtn() {
  if (auto* hub = core::services::Get<core::services::Hub>())
    hub->OpenGreatmanSkillQuickSlotPopup();
}
void MainUI::OpenGoldShop() {
  if (auto* hub = core::services::Get<core::services::Hub>()) hub->OpenGoldShop();
}
void MainUI::SelectFieldBtn() {
  auto* mgr = UIManager::instance();
  if (mgr->IsOpenPopup(PopupType::Cloud)) return;  // a state change is already under way
  mgr->ChangeGameState(GameStateChangeType::Field);
}

// ---------------------------------------------------------------------------------------------
// Alerts

void MainUI::SetActiveAlertOtherMarch(bool active) {
  engine::Object* alert = &view->MarchAlertObj->GetObject();
  if (alert->ActiveSelf() == active) return;
  if (!active) SetActiveAlertEnemyMarchEffect(false);  // the effect goes first
  SetActive(alert, active);
  RepositionGridOf(*alert);
}

void MainUI::SetActiveAlertEnemyMarchEffect(bool active) {
  SetActive(view->MarchAlertEffectObj.Get(), active);
  view->MarchAlertSprite->SetSpriteName(active ? "icon_Detect2" : "icon_Detect");
}

void MainUI::SetWarningEffect(std::optional<bool> closeAttack) {
  const auto& field = core::GameData::FieldInfo();
  const bool close = closeAttack ? *closeAttack : field && field->ExistBeCloseBeAttackMarch;
  const bool territory =
      core::GameData::MyTownInfo && core::GameData::MyTownInfo->invasionInMyTerritory;
  const bool invasion = existMonsterInvadeMarch && existMonsterInvadeMarch();
  SetActive(view->AttackWarningEffObj.Get(), close || territory || invasion);
}

void MainUI::SetActiveAlertMonsterInvade() {
  engine::Object& alert = view->monsterInvadeAlert->GetObject();
  const bool exists = existMonsterInvadeMarch && existMonsterInvadeMarch();
  SetActive(&alert, exists);
  if (!exists) return;
  if (monsterInvadeLook) {
    const MonsterInvadeLook look = monsterInvadeLook();
    view->monsterInvadeSprite->SetSpriteName(look.sprite);
    view->monsterInvadeGradeSprite->color = look.grade;
  }
  RepositionGridOf(alert);
}

void MainUI::SetWallBurnIcon() {
  const int64_t end = wallFireEndTick ? wallFireEndTick() : 0;
  SetActive(&view->FireAlertObj->GetObject(), end - ServerTick() > 0);
}

void MainUI::SetNewItem() {
  int n = 0;
  auto& town = core::GameData::MyTownInfo;
  if (town && town->Inventory_data && town->Inventory_data->Inven) {
    for (const auto& slot : *town->Inventory_data->Inven) n += slot.New ? 1 : 0;
  }
  SetActive(&view->NewItemCountLabel->GetObject(), n >= 1);
  if (n >= 1) view->NewItemCountLabel->SetText(std::to_string(n));
}

void MainUI::OnAlertOtherMarch() {
  auto& town = core::GameData::MyTownInfo;
  if (town && town->GetBuildingObj(nDataTables::BuildingType::BT_WatchTower)) {
    UIManager::instance()->MakePopup(PopupType::WatchTower);
  }
}

void MainUI::SelectFireAlertIcon() { UIManager::instance()->MakePopup(PopupType::WallInfo); }

// ---------------------------------------------------------------------------------------------
// Event and package buttons

void MainUI::SetEventButtonGrid() {
  // During the forced tutorial the buttons stay hidden as the set-up left them.
  auto* tutorial = core::services::Get<core::services::Tutorial>();
  if (tutorial && tutorial->PlayingForcedTutorialGroup() > 0) return;
  SetRepresentativePackage();
  SetLimitedPackageButton();
  SetNonRegularEventButton();
  SetNewbieEventButton();
  LimitPackageShopButton();
  SetFreeMiniGameButton();
}

void MainUI::SetNonRegularEventButton() {
  const bool on = eventHallOffers && !NonRegularEventCategories(eventHallOffers()).empty();
  SetActive(&view->nonRegularEventBtnObj->GetObject(), on);
}

void MainUI::SetFreeMiniGameButton() {
  // At most one of the two shows, the slot machine first.
  const bool slot = freeSlotMachine && freeSlotMachine();
  SetActive(&view->objFreeSlotmachine->GetObject(), slot);
  SetActive(&view->objFreeCardGame->GetObject(), !slot && freeCardGame && freeCardGame());
}

void MainUI::OnClickNonRegularEventBtn() {
  auto* hub = core::services::Get<core::services::Hub>();
  auto weak = WeakAs<MainUI>();
  auto next = [weak] {
    if (auto* self = weak.Get()) self->NonRegularEvent();
  };
  if (hub) {
    hub->ReqGetMissionEventRontationInfo(next);
  } else {
    next();
  }
}

void MainUI::NonRegularEvent() {
  const EventHallRoute r =
      RouteNonRegularEvent(eventHallOffers ? eventHallOffers() : EventHallOffers{});
  auto* hub = core::services::Get<core::services::Hub>();
  switch (r.kind) {
    case EventHallRoute::Kind::RequestMissionEvent:
      if (hub) hub->ReqGetMyMissionEventInfoForOpenPopup();
      return;
    case EventHallRoute::Kind::OpenAccrueEvent:
      if (hub) hub->OpenPopupForAccrueEvent(r.eventId);
      return;
    case EventHallRoute::Kind::OpenPopup:
      if (r.popup != PopupType::None) UIManager::instance()->MakePopup(r.popup);
      return;
  }
}

void MainUI::ONClickSlotmachineBtn() { UIManager::instance()->MakePopup(PopupType::SlotMachine); }
void MainUI::ONClickCardGameBtn() { UIManager::instance()->MakePopup(PopupType::CardGame); }

// ---------------------------------------------------------------------------------------------
// Buff icons and the great-man skill button

namespace {
std::vector<MainUI::BuffEnd> LordBuffs() {
  std::vector<MainUI::BuffEnd> out;
  auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo)
    return out;
  const auto& list = town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
  if (!list) return out;
  for (const auto& b : *list) out.push_back({b.BuffID, b.EndTick, {}});
  return out;
}
}  // namespace

engine::Routine MainUI::BuffTimer(MainUI* self, int64_t end, widgets::UILabel* label) {
  (void)self;
  for (;;) {
    // Saturating: an end at the largest time must not wrap around.
    const int64_t now = ServerTick();
    const int64_t remain = now < 0 && end > INT64_MAX + now ? INT64_MAX : end - now;
    label->SetText(rules::GameUtils::GetTimeTextWithoutSecText(remain));
    if (remain < 1) co_return;
    co_await engine::WaitSeconds{1};
  }
}

void MainUI::SetBuffInfoGrid() {
  SetEventBuffIcon();
  SetTownBuffIcon();
  SetVoucherPackageBuffIcon();
}

void MainUI::SetEventBuffIcon() {
  const std::vector<int64_t> ends = eventBuffEnds ? eventBuffEnds() : std::vector<int64_t>{};
  SetActive(&view->eventBuffIcon->GetObject(), !ends.empty());
  eventBuffTimer_.Stop();
  if (ends.empty()) return;
  const int64_t end = *std::min_element(ends.begin(), ends.end());
  eventBuffTimer_ = StartRoutine(BuffTimer(this, end, view->eventBuffTimeLabel.Get()));
}

void MainUI::SetTownBuffIcon() {
  // The buffs the buff list popup lists, so the icon never opens an empty list.
  std::vector<BuffEnd> list;
  for (const LordBuff& b : LobbyBuffInfoUI::GetBuffPopupDIsplayBuffList()) {
    list.push_back({b.BuffID, b.EndTick, {}});
  }
  SetActive(&view->townBuffIcon->GetObject(), !list.empty());
  townBuffTimer_.Stop();
  if (list.empty()) return;
  const auto first =
      std::min_element(list.begin(), list.end(),
                       [](const BuffEnd& a, const BuffEnd& b) { return a.EndTick < b.EndTick; });
  townBuffTimer_ = StartRoutine(BuffTimer(this, first->EndTick, view->townBuffTimeLabel.Get()));
}

void MainUI::SetVoucherPackageBuffIcon() {
  const std::vector<BuffEnd> list = voucherBuffs ? voucherBuffs() : std::vector<BuffEnd>{};
  SetActive(&view->voucherBuffIcon->GetObject(), !list.empty());
  if (list.empty()) return;
  // min_element keeps the first of equals: the icon of the package listed first.
  const auto first =
      std::min_element(list.begin(), list.end(),
                       [](const BuffEnd& a, const BuffEnd& b) { return a.EndTick < b.EndTick; });
  view->voucerBuffSprite->SetSpriteName(first->packageIcon);
  voucherBuffTimer_.Stop();
  voucherBuffTimer_ =
      StartRoutine(BuffTimer(this, first->EndTick, view->voucherBuffTimeLabel.Get()));
}

namespace {
void OpenBuffList(LobbyBuffInfoUI::LobbyBuffInfoUIType type) {
  auto* popup = UIManager::instance()->MakePopup<LobbyBuffInfoUI>(PopupType::LobbyBuffInfo);
  if (popup) popup->SetInfo(type);
}
}  // namespace

void MainUI::OnClickEventBuffIcon() {
  OpenBuffList(LobbyBuffInfoUI::LobbyBuffInfoUIType::EventBuff);
}
void MainUI::OnClickTownBuffIcon() { OpenBuffList(LobbyBuffInfoUI::LobbyBuffInfoUIType::TownBuff); }
void MainUI::OnClickVoucherBuffIcon() {
  OpenBuffList(LobbyBuffInfoUI::LobbyBuffInfoUIType::VoucherPackageBuff);
}

void MainUI::SetSkillQuickSlotBtnLabel() {
  const int n = usableSkillCount ? usableSkillCount() : 0;
  SetActive(view->AvailableSkillCntObj.Get(), n > 0);
  view->AvailableSkillCntLabel->SetText(std::to_string(n));
}

void MainUI::SetGreatManSkillSlotBtnEffect() {
  bool glow = false;
  for (const BuffEnd& b : LordBuffs()) {
    if (isGreatmanSkillBuff && isGreatmanSkillBuff(b.BuffID)) {
      glow = true;
      break;
    }
  }
  SetActive(view->GreatManSkillSlotEff.Get(), glow);
}

// ---------------------------------------------------------------------------------------------
// Working list

void MainUI::SetWorkingListBadge() {
  int sum = 0;
  for (const auto& [kind, count] : core::GameData::WorkingListCountList) {
    const int k = static_cast<int>(kind);
    if (k >= 0 && k <= 17) sum += count;
  }
  SetActive(view->NewWorkingListNoti.Get(), sum >= 1);
  if (sum >= 1) view->NewWorkingListNotiCountLabel->SetText(std::to_string(sum));
}

void MainUI::SetWorkingListFlags() {
  using K = WorkinglistNotiCountType;
  using H = nDataTables::AllianceHelpType;
  constexpr int kPermanent = 1, kPeriod = 2;
  const Work w = work_;
  auto barrackKind = [](int pos) -> std::optional<K> {
    auto& town = core::GameData::MyTownInfo;
    const auto* b = town ? town->GetBuildingObjAt(pos) : nullptr;
    if (!b) return std::nullopt;
    switch (static_cast<nDataTables::BuildingType>(b->Type)) {
      case nDataTables::BuildingType::BT_FootmanBarrack:
        return K::Collect_FootmanBarrack;
      case nDataTables::BuildingType::BT_ArcheryBarrack:
        return K::Collect_ArcheryBarrack;
      case nDataTables::BuildingType::BT_RiderBarrack:
        return K::Collect_RiderBarrack;
      case nDataTables::BuildingType::BT_SiegeBarrack:
        return K::Collect_SiegeBarrack;
      default:
        return std::nullopt;
    }
  };
  switch (w.kind) {
    case Work::StartHammer:
      if (w.arg == kPermanent) {
        SetWorkFlag(K::AllianceHelp_PermanentHammer, HelpAllowed(H::ALHT_Hammer0));
      } else if (w.arg == kPeriod) {
        SetWorkFlag(K::AllianceHelp_PeriodHammer, HelpAllowed(H::ALHT_Hammer1));
      }
      return;
    case Work::EndHammer:
    case Work::FreeHammer: {
      const bool free = w.kind == Work::FreeHammer;
      if (w.arg == kPermanent) {
        SetWorkFlag(K::AllianceHelp_PermanentHammer, false);
        SetWorkFlag(K::FreeBuild_PermanentHammer, free);
      } else if (w.arg == kPeriod) {
        SetWorkFlag(K::AllianceHelp_PeriodHammer, false);
        SetWorkFlag(K::FreeBuild_PeriodHammer, free);
      }
      return;
    }
    case Work::TrainDone:
    case Work::TrainClear:
      if (auto kind = barrackKind(w.arg)) SetWorkFlag(*kind, w.kind == Work::TrainDone);
      return;
    case Work::TrapDone:
    case Work::TrapClear:
      SetWorkFlag(K::Collect_Trap, w.kind == Work::TrapDone);
      return;
    case Work::StartTreat:
      SetWorkFlag(K::AllianceHelp_Treatment, HelpAllowed(H::ALHT_Treat));
      return;
    case Work::TreatDone:
    case Work::TreatClear:
      SetWorkFlag(K::AllianceHelp_Treatment, false);
      SetWorkFlag(K::Collect_Treatment, w.kind == Work::TreatDone);
      return;
    case Work::StartResearch:
      SetWorkFlag(K::AllianceHelp_Research, HelpAllowed(H::ALHT_TownTech));
      return;
    case Work::ResearchDone:
    case Work::ResearchClear:
      SetWorkFlag(K::AllianceHelp_Research, false);
      SetWorkFlag(K::Collect_Technology, w.kind == Work::ResearchDone);
      return;
    case Work::HelpAsked:
      switch (static_cast<H>(w.arg)) {
        case H::ALHT_Treat:
          return SetWorkFlag(K::AllianceHelp_Treatment, false);
        case H::ALHT_TownTech:
          return SetWorkFlag(K::AllianceHelp_Research, false);
        case H::ALHT_Hammer0:
          return SetWorkFlag(K::AllianceHelp_PermanentHammer, false);
        case H::ALHT_Hammer1:
          return SetWorkFlag(K::AllianceHelp_PeriodHammer, false);
        case H::ALHT_GreatmanResearch:
          return SetWorkFlag(K::AllianceHelp_GreatmanResearch, false);
        default:
          return;
      }
  }
}

}  // namespace ui
