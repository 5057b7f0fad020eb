/*
 * Shows the lord's own alliance: its name, power, notice and symbol, the buttons to other alliance
 * screens and the member panel. Awake wires buttons, captions, tabs and markers; the observer's
 * Init fills the screen through InitUI, Init_Notice and SelectMemberBtn, and its hooks later
 * redraw what changed. The texts come from the alliance record in the game data, read again at
 * each redraw. Many buttons just hand over to a hub or open a popup, while the package, invite and
 * member ones check the lord's standing first.
 */
#include "alliance/AllianceLobbyUI.h"

#include <algorithm>

#include "alliance/AllianceNotification.h"
#include "alliance/AllianceScreenKit.h"
#include "alliance/AllianceSymbolIcon.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "engine/AssetBundle.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/ItemShopCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/alliance/HubAllianceHelp.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/alliance/HubAllianceSettings.h"
#include "routine/alliance/HubAllianceShop.h"
#include "routine/alliance/HubAllianceTech.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "routine/alliance/HubAllianceWar.h"
#include "routine/package/HubCashPackage.h"
#include "routine/world/HubWorldWonder.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/town/Capacities.h"
#include "tables/groups/CashPackageTable.h"
#include "text/QorLocalize.h"
#include "widgets/Markup.h"
#include "widgets/View.h"

namespace alliance {

namespace pc = packet_client2continent;
using nDataTables::AlliancePrivilegeFunction;
using ui::PopupType;

namespace {

constexpr const char* kSheet = "String_UI_Alliance";
constexpr int kTabGroup = 212;
// The gold shop's package tab (Normal 0, Gold 1).
constexpr int32_t kNormalPackageTab = 0;

ui::UIManager* Ui() { return ui::UIManager::instance(); }
routine::HubAllianceLookup* Hub() { return routine::Hub<routine::HubAllianceLookup>(); }

// Follows the hub's hooks for the lobby on its object.
class AllianceLobbyObserver : public core::GameNotification {
 public:
  void OnModifiedAllianceInfo() override {
    if (auto* lobby = Lobby()) lobby->OnModifiedAllianceInfo();
  }
  void OnUpdateAllianceTechHonor() override {
    if (auto* lobby = Lobby()) lobby->OnUpdateAllianceTechHonor();
  }
  void OnChangeAllianceSymbol() override {
    if (auto* lobby = Lobby()) lobby->OnChangeAllianceSymbol();
  }

 protected:
  void Init() override {
    auto* lobby = Lobby();
    if (!lobby) return;
    // The order matters: InitUI writes the notice that Init_Notice then measures for its tap box,
    // and the member panel is filled before it is hidden, so it starts out of view but ready.
    lobby->InitUI();
    lobby->Init_Notice();
    lobby->SelectMemberBtn();
    lobby->MemberPopup->SetActive(false);
  }

 private:
  AllianceLobbyUI* Lobby() const { return GetObject().GetComponent<AllianceLobbyUI>(); }
};

// Which marker each button carries, and whether it counts.
struct Marker {
  const char* button;
  AllianceNotification::Notification type;
  bool counts;
};
constexpr Marker kMarkers[] = {
    {"Buttons/Mission", AllianceNotification::Notification::Mission, false},
    {"Buttons/War", AllianceNotification::Notification::War, true},
    {"Buttons/Territory", AllianceNotification::Notification::Territory, false},
    {"Buttons/Wonder", AllianceNotification::Notification::Wonder, false},
    {"Buttons/Technology", AllianceNotification::Notification::Tech, false},
    {"Buttons/Shop", AllianceNotification::Notification::Shop, false},
    {"Buttons/Help", AllianceNotification::Notification::Support, true},
    {"Buttons/EmperorsWay", AllianceNotification::Notification::EmperorsWay, false},
    {"Tabs/Tab1", AllianceNotification::Notification::Total, true},
};

}  // namespace

// Gives from at f = 0 and to at f = 1, with the fraction of the step cut off: from 100 to 105, f =
// 0.5 gives 100 + 2 = 102. An object without a widget is left alone.
void TweenHeight::OnUpdate(float f, bool) {
  if (auto* w = GetObject().GetComponent<widgets::UIWidget>())
    w->SetHeight(from + static_cast<int>((to - from) * f));
}

const std::vector<std::pair<const char*, void (AllianceLobbyUI::*)()>>& AllianceLobbyUI::Buttons() {
  using L = AllianceLobbyUI;
  // Built once, at the first call. Awake binds a tap to each row, so a new button needs its path
  // and method here, and its caption separately in kCaptions.
  static const std::vector<std::pair<const char*, void (L::*)()>> kButtons = {
      {"Buttons/Member", &L::SelectMemberBtn},
      {"Notice/Scroll/Label", &L::OnClickNotice},
      {"Notice/EditButton", &L::OnClickNoticeChange},
      {"Buttons/Mission", &L::OnAllianceMission},
      {"Buttons/War", &L::OnAllianceWarInfo},
      {"Buttons/Territory", &L::OnAllianceTerritoryPopup},
      {"Buttons/Wonder", &L::OnWonderOverallInfoPopup},
      {"Buttons/Technology", &L::OnAllianceTechnology},
      {"Buttons/Shop", &L::SelectAllianceShopBtn},
      {"Buttons/Help", &L::SelectAllianceHelpBtn},
      {"Buttons/Message", &L::SelectAllianceMessage},
      {"Buttons/EmperorsWay", &L::OnEmperorsWay},
      {"Buttons/Package", &L::OnClickOpenAlliancePackageShopBtn},
      {"Buttons/NationalFlag", &L::SelectSetNationalFlag},
      {"Buttons/Config", &L::SelectAllianceConfigBtn},
      {"Buttons/Symbol", &L::SelectAllianceFlagBtn},
      {"Buttons/OtherAlliances", &L::SelectETCAllianceBtn},
      {"Buttons/Invite", &L::SelectAllianceInviteBtn},
      {"Buttons/ContributionRank", &L::SelectAllianceContributionRankBtn},
      {"Buttons/ChatUnblock", &L::SelectChatUnBlockBtn},
      {"BackButton", &L::OnClickBackButton},
      {"CloseButton", &L::OnClickCloseButton},
  };
  return kButtons;
}

void AllianceLobbyUI::Awake() {
  PopupController::Awake();
  engine::Object& root = GetObject();
  if (!root.GetComponent<AllianceLobbyObserver>()) root.AddComponent<AllianceLobbyObserver>();
  for (const auto& [path, method] : Buttons()) {
    engine::Object* o = widgets::FindOrCreatePath(root, path);
    auto* button = o->GetComponent<widgets::UIButton>();
    if (!button) button = o->AddComponent<widgets::UIButton>();
    auto weak = WeakAs<AllianceLobbyUI>();
    widgets::EventDelegate::Set(button->onClick, [weak, m = method] {
      if (auto* self = weak.Get()) (self->*m)();
    });
  }
  // The buttons' and tabs' captions follow the language like the lobby's other fixed texts.
  static constexpr std::pair<const char*, int32_t> kCaptions[] = {
      {"Buttons/Member/Label", 95001},
      {"Notice/EditButton/Label", 95002},
      {"Buttons/Mission/Label", 95003},
      {"Buttons/War/Label", 95004},
      {"Buttons/Territory/Label", 95005},
      {"Buttons/Wonder/Label", 95006},
      {"Buttons/Technology/Label", 95007},
      {"Buttons/Shop/Label", 95008},
      {"Buttons/Help/Label", 95009},
      {"Buttons/Message/Label", 95010},
      {"Buttons/EmperorsWay/Label", 95011},
      {"Buttons/Package/Label", 95012},
      {"Buttons/NationalFlag/Label", 95013},
      {"Buttons/Config/Label", 95014},
      {"Buttons/Symbol/Label", 95015},
      {"Buttons/OtherAlliances/Label", 95016},
      {"Buttons/Invite/Label", 95017},
      {"Buttons/ContributionRank/Label", 95018},
      {"Buttons/ChatUnblock/Label", 95019},
      {"Tabs/Tab1/Label", 95020},
      {"Tabs/Tab2/Label", 95021},
      {"Tabs/Tab3/Label", 95022},
  };
  for (auto [path, key] : kCaptions) text::KeyedLabel(root, path, "String_UI_Alliance", key);
  // The tabs show one panel at a time.
  for (auto& tab : toggle)
    if (auto* t = tab.Get(); t && t->group == 0) t->group = kTabGroup;
  // The third tab is the members'.
  if (auto* members = toggle[2].Get()) {
    auto weak = WeakAs<AllianceLobbyUI>();
    widgets::EventDelegate::Add(members->onChange, [weak] {
      auto* self = weak.Get();
      if (!self || !self->MemberPopup.Get()) return;
      const bool shown = self->toggle[2]->Value();
      self->MemberPopup->SetActive(shown);
      // Hidden, the panel heard no hook: it shows the members held now.
      if (shown) self->SelectMemberBtn();
    });
  }
  for (const Marker& m : kMarkers)
    AllianceNotification::Attach(*widgets::FindOrCreatePath(root, m.button), m.type, m.counts);
  if (auto* tween = Tween_Notice.Get()) {
    auto weak = WeakAs<AllianceLobbyUI>();
    widgets::EventDelegate::Set(tween->onFinished, [weak] {
      if (auto* self = weak.Get()) self->OnFinishTween();
    });
  }
}

void AllianceLobbyUI::Start() { PopupController::Start(); }

// Takes the tab to open with from the first stored argument. Only an exact int counts; anything
// else leaves the tabs as they are.
void AllianceLobbyUI::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const int* tab = std::any_cast<int>(&args[0])) SetUI(*tab);
}

// Tabs count from 1 here but from 0 in toggle: SetUI(3) switches toggle[2], the members' tab, on
// and the others off. A number outside the tabs matches none, so each is told to switch off.
void AllianceLobbyUI::SetUI(int tapButtonNum) {
  for (size_t i = 0; i < toggle.size(); ++i)
    if (auto* t = toggle[i].Get()) t->Set(static_cast<int>(i) + 1 == tapButtonNum);
}

void AllianceLobbyUI::InitUI() {
  const pc::MyAllianceInfo* info = OwnAllianceInfo();
  const pc::AllianceInfo4Join* a = info ? info->MyAlliance.get() : nullptr;
  // Without a record of an own alliance every label is left as it was.
  if (!a) return;
  Label_Name->SetText(widgets::EscapeMarkup(
      rules::GameUtils::GetAllianceInitialWithText(a->Initial.value_or(""), a->Name.value_or(""))));
  Label_LeaderNicname->SetText(
      rules::LocalText(kSheet, 40001, widgets::EscapeMarkup(a->LeaderNickname.value_or(""))));
  Label_Power->SetText(
      rules::LocalText(kSheet, 40002, rules::GameUtils::GetNumberString(a->Power, true)));
  Label_MemberCount->SetText(rules::LocalText(kSheet, 40003, a->MemberCount,
                                              rules::GameUtils::GetAllianceMemberMaxCount()));
  Label_Language->SetText(
      rules::LocalText(kSheet, 40004, rules::GameUtils::GetLanguageString(a->Language)));
  Label_Type->SetText(rules::LocalText(kSheet, a->AdmissionType == 0 ? 40005 : 40006));
  Label_Noti->SetText(widgets::EscapeMarkup(info->MyAlNotice.value_or("")));
  Label_AlHonor->SetText(base::Format("{0:##,##0}", info->MyAlHonor));
  SetSymbol();
  const auto flag = rules::GameUtils::GetAllianceNationalFlagTexture();
  nationalFlagTexture->mainTexture = flag ? flag->Name() : std::string();
  // The button to change the notice shows only where the lord's privileges allow it. It is set at
  // each redraw, so a change in them shows here too.
  noticeButtonObj->SetActive(rules::GameUtils::CheckPossiblePrivilegeGroup(
      AlliancePrivilegeFunction::ALPF_ChangeAllianceNotice, false));
}

void AllianceLobbyUI::SetSymbol() {
  const auto* a = rules::MyAllianceRecord();
  // Used when there is no alliance or no symbol, so the icon call gets an empty list rather than a
  // null pointer. It must live until that call, as symbol only refers to it.
  const std::vector<pc::AllianceSymbolOptionData> none;
  const auto& symbol = a && a->Symbol ? *a->Symbol : none;
  rules::GameUtils::CreateAllianceSymbolIcon(symbolPos.Get(), &symbol);
}

void AllianceLobbyUI::OnModifiedAllianceInfo() {
  // A lord who is out keeps the banner he saw.
  if (rules::GameUtils::CheckJoinAlliance()) InitUI();
}

void AllianceLobbyUI::OnUpdateAllianceTechHonor() {
  if (const auto* info = OwnAllianceInfo())
    Label_AlHonor->SetText(base::Format("{0:##,##0}", info->MyAlHonor));
}

void AllianceLobbyUI::OnChangeAllianceSymbol() { SetSymbol(); }

// Fills the member panel, for the member button, the member tab and the observer's Init. It does
// not show the panel; the tab's handler does that. A lord without an alliance gets a notice and
// nothing is filled.
void AllianceLobbyUI::SelectMemberBtn() {
  if (!rules::GameUtils::CheckJoinAlliance()) {
    Ui()->OpenOkPopup("", rules::LocalText(kSheet, 40124), rules::LocalText("String_UI_OK", 50004),
                      nullptr);
    return;
  }
  const auto& held = core::GameData::MyAllianceInfo;
  // Static, because members may refer to it: an absent member list is passed on as an empty one,
  // without a copy of the list in either case.
  static const std::vector<pc::AllianceLordProfile> kNoMembers;
  const auto& members =
      held->AllianceMemberPrivateList_data && held->AllianceMemberPrivateList_data->List
          ? *held->AllianceMemberPrivateList_data->List
          : kNoMembers;
  if (setMemberPanel)
    setMemberPanel(*MemberPopup.Get(), members, held->privilegeLvNameList, true);
  else
    routine::LogNotInHubYet("alliance::AllianceLobbyUI::setMemberPanel", {});
  // Only a lord who may see the admission list asks for it, from page 0. The panel above is filled
  // from the held data first, so it does not wait for the answer.
  if (rules::GameUtils::CheckAlliancePrivilege(
          AlliancePrivilegeFunction::ALPF_ViewAllianceAdmission))
    routine::Hub<routine::HubAllianceMembers>()->ReqAllianceAdmissionList(0);
}

// Makes the tap box as wide as the text and starts it at x = 0: a width of 300 gives a centre of
// 150, so the box runs from 0 to 300. An odd width such as 301 is halved in whole numbers, again
// to 150. The height is not touched.
void SizeColliderToText(widgets::UILabel* label, widgets::BoxCollider* box) {
  if (!label || !box) return;
  const int width = label->OverflowWidth();
  box->followWidget = false;
  box->size.x = static_cast<float>(width);
  box->center.x = static_cast<float>(width / 2);
}

// Meant for a tween's own callback, where current is the tween that has just finished; without one
// the arrow stays as it is. After playing forward the factor is above 0 and the arrow is mirrored
// in x; after playing back to 0 it is mirrored in y.
void TurnArrowWithTween(widgets::UISprite* arrow) {
  const widgets::UITweener* tween = widgets::UITweener::current;
  if (!tween || !arrow) return;
  // A flipped sprite is a mirrored scale here.
  arrow->GetObject().SetLocalScale(tween->Factor() > 0 ? engine::Vec3{-1, 1, 1}
                                                       : engine::Vec3{1, -1, 1});
}

void AllianceLobbyUI::SizeNoticeCollider() {
  SizeColliderToText(Label_Noti.Get(), Collider_Noti.Get());
}

void AllianceLobbyUI::Init_Notice() {
  isFullNotice = false;
  // The flag and the tween are reset together: a tween left open while isFullNotice is false would
  // make the next tap play forward from its end. It is then switched off so that it waits for that
  // tap.
  if (auto* tween = Tween_Notice.Get()) {
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
  SizeNoticeCollider();
}

// Takes the lobby as a plain pointer, so it must not outlive the lobby; OnClickNotice starts it
// through the lobby's own StartRoutine. Waiting a frame lets the changes made by the tap take
// effect before the text is measured.
engine::Routine AllianceLobbyUI::ResizeNoticeNextFrame(AllianceLobbyUI* self) {
  co_await engine::NextFrame{};
  self->SizeNoticeCollider();
}

void AllianceLobbyUI::OnClickNotice() {
  if (auto* scroll = Scroll_Notice.Get()) scroll->ResetPosition();
  auto* tween = Tween_Notice.Get();
  if (!isFullNotice) {
    // The state turns over at the tap, not at the tween's end, so a second tap during the movement
    // sends it back the other way.
    isFullNotice = true;
    if (tween) tween->PlayForward();
  } else {
    isFullNotice = false;
    if (tween) tween->PlayReverse();
  }
  noticeResize_ = StartRoutine(ResizeNoticeNextFrame(this));
}

void AllianceLobbyUI::OnFinishTween() { TurnArrowWithTween(arrowSprite.Get()); }

void AllianceLobbyUI::OnClickNoticeChange() { Ui()->MakePopup(PopupType::AllianceNoticeChange); }

void AllianceLobbyUI::OnAllianceMission() {
  // The mission popup reads its tab, by the tab's name, from the opening arguments.
  Ui()->OpenPopupWithArgs(static_cast<core::services::HubPopup>(PopupType::Mission), false,
                          {std::any(std::string("Alliance"))});
}

void AllianceLobbyUI::OnAllianceWarInfo() {
  routine::Hub<routine::HubAllianceWar>()->OpenPopupForAllianceWarInfo();
}

void AllianceLobbyUI::OnAllianceTerritoryPopup() {
  routine::Hub<routine::HubAllianceTerritory>()->ReqGetAllianceFieldObjInfoForPopup();
}

void AllianceLobbyUI::OnWonderOverallInfoPopup() {
  routine::Hub<routine::HubWorldWonder>()->OpenPopup_WondersOverallInfoPopup();
}

void AllianceLobbyUI::OnAllianceTechnology() {
  routine::Hub<routine::HubAllianceTech>()->OpenUI_AllianceTechMainPopup(
      nDataTables::AllianceTechnologyCategoryType::ATCT_Group1);
}

void AllianceLobbyUI::SelectAllianceShopBtn() {
  routine::Hub<routine::HubAllianceShop>()->OpenUI_AllianceShop();
}

void AllianceLobbyUI::SelectAllianceHelpBtn() {
  routine::Hub<routine::HubAllianceHelp>()->OpenUI_AllianceHelp();
}

void AllianceLobbyUI::OnEmperorsWay() { Ui()->MakePopup(PopupType::AllianceEmperorsWay); }

// Opens the gold shop on the alliance packages only if the lord could buy at least one of them;
// each failed condition ends in the same notice. The first package that passes is enough, since
// the shop opens on the group, not on that package.
void AllianceLobbyUI::OnClickOpenAlliancePackageShopBtn() {
  using nDataTables::NormalCashPackageUIGroupType;
  const auto refuse = [] { Hub()->OpenNotifyPopup(rules::LocalText(kSheet, 191)); };
  if (!rules::GameUtils::CheckJoinAlliance()) return refuse();
  const auto table = datatables::CashPackageTable();
  if (!table) return refuse();
  const auto& categories = table->NormalCashPackageCategoryDisplay;
  const auto category = std::find_if(categories.begin(), categories.end(), [](const auto& row) {
    return row.NormalCashPackageUIGroupType == NormalCashPackageUIGroupType::NCPUGT_Alliance;
  });
  const auto& town = core::GameData::MyTownInfo;
  const int castle = town ? town->GetCastleLevel() : 0;
  // A missing town counts as level 0. The category has its own castle level, checked before the
  // ranges of the single packages: a category at 10 refuses castle 9 even if a package starts at
  // 5.
  if (category == categories.end() || castle < category->CastleLv) return refuse();
  const auto& held = core::GameData::NormalCashPackageInfoList;
  if (!held || !held->PackageList) return refuse();
  for (const pc::NormalCashPackageInfo& state : *held->PackageList) {
    const auto type = static_cast<nDataTables::NormalCashPackageType>(state.NormalCashPackageType);
    const auto same = [type](const auto& row) { return row.NormalCashPackageType == type; };
    const auto& packages = table->NormalCashPackage;
    const auto package = std::find_if(packages.begin(), packages.end(), same);
    const auto& displays = table->NormalCashPackageDisplay;
    // A package needs both a sales row and a display row. One that lacks either is passed over,
    // not refused, so a state the tables do not know cannot hide a later package.
    if (package == packages.end() || std::none_of(displays.begin(), displays.end(), same)) continue;
    // The limit counts only where LimitBuy is 1: with MaxBuyCount 3, a BuyCnt of 3 is sold out and
    // 2 is not. With another LimitBuy value the count is ignored.
    const bool soldOut = package->LimitBuy == 1 && state.BuyCnt >= package->MaxBuyCount;
    // Both ends of the level range are included: 5 to 10 admits castles 5 and 10 and passes over 4
    // and 11.
    if (soldOut || castle < package->TownLevelMin || castle > package->TownLevelMax) continue;
    const auto& mapping = table->AllianceCashPackageMapping;
    if (std::none_of(mapping.begin(), mapping.end(), same)) continue;
    routine::Hub<routine::HubCashPackage>()->OpenGoldShop(
        kNormalPackageTab, NormalCashPackageUIGroupType::NCPUGT_Alliance);
    return;
  }
  refuse();
}

void AllianceLobbyUI::SelectSetNationalFlag() { Ui()->MakePopup(PopupType::AllianceNationalFlag); }

void AllianceLobbyUI::SelectAllianceConfigBtn() {
  Ui()->MakePopup(PopupType::AllianceConfig, true);
}

void AllianceLobbyUI::SelectAllianceFlagBtn() { Ui()->MakePopup(PopupType::AllianceSymbolChange); }

void AllianceLobbyUI::SelectETCAllianceBtn() { Hub()->OpenPopupForAllianceList(); }

void AllianceLobbyUI::SelectAllianceInviteBtn() {
  const auto* me =
      core::GameData::MyAllianceInfo ? core::GameData::MyAllianceInfo->GetMyProfile() : nullptr;
  const auto grades =
      rules::GameUtils::GetListGradePrivilege(AlliancePrivilegeFunction::ALPF_SendAllianceInvite);
  // PGLevel is looked up among the grades that hold the invite right, not compared as higher or
  // lower: with 4 and 5 listed, 3 is refused. A missing profile is refused too, with the same
  // notice.
  if (me && std::find(grades.begin(), grades.end(), static_cast<int>(me->PGLevel)) != grades.end())
    Hub()->OpenUI_AllianceInvitePopup();
  else
    routine::Hub<routine::HubAllianceSettings>()->OpenNotEnoughGradeNotiPopup(
        AlliancePrivilegeFunction::ALPF_SendAllianceInvite);
}

void AllianceLobbyUI::SelectAllianceContributionRankBtn() {
  Ui()->MakePopup(PopupType::AllianceContributionRanking, true);
}

void AllianceLobbyUI::SelectChatUnBlockBtn() { Ui()->OpenNotYetRealization(); }

// Closes only the lobby, whereas the close button takes down all popups.
void AllianceLobbyUI::OnClickBackButton() { Ui()->ClosePopup(PopupType::AllianceLobby); }

void AllianceLobbyUI::OnClickCloseButton() { Ui()->CloseAllPopup(); }

}  // namespace alliance
