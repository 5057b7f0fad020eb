/*
 * Builds the alliance technology screen: a row of category tabs, a list of technology icons for
 * the chosen category, and the star gauge that the icons and the detail popup share. A tap on a
 * tab does not touch the list at once; it requests the category, and the reply leads to a rebuild
 * from the stored record. Each icon works out its state from its table row and that record, draws
 * itself, and hands the same state to the detail popup when tapped. Notices reach the screen
 * through an observer component on its object.
 */
#include "alliance/tech/AllianceTechMainUI.h"

#include <algorithm>
#include <string>

#include "alliance/AllianceNotification.h"
#include "alliance/AllianceScreenKit.h"
#include "alliance/tech/AllianceTechDetailUI.h"
#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/NotificationRecords.h"
#include "routine/HubAccess.h"
#include "routine/HubNet.h"
#include "routine/alliance/HubAllianceNoti.h"
#include "routine/alliance/HubAllianceTech.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/ResearchNames.h"
#include "widgets/Tween.h"

namespace alliance {

namespace {

namespace pc = packet_client2continent;
using nDataTables::AllianceTechnologyCategoryType;
using tech::TechState;

// The tabs share this toggle group, so switching one on switches the others off.
constexpr int kTechCategoryTabGroup = 2470;
constexpr float kTechIconRowHeight = 160;
constexpr float kTechTabWidth = 180;

std::string TechUiText(int key) { return rules::LocalText("String_UI_Alliance", key); }

// Shares ownership of the record, so a screen or icon that holds the pointer can go on using it
// after the stored reply is replaced. Null until a category reply has been stored.
std::shared_ptr<pc::AllianceTechnologyCategoryInfo> StoredTechCategory() {
  const auto& holder = core::GameData::MyAllianceInfo;
  const auto& rsp = holder ? holder->rspGetAllianceTechnologyListByCategory_data : nullptr;
  return rsp ? rsp->CategoryInfo : nullptr;
}

// Lets callers read fields without a null test. The result refers into the argument or to a static
// empty record, so pass a pointer that outlives the use, such as a member.
const pc::AllianceTechnologyCategoryInfo& CategoryOrEmpty(
    const std::shared_ptr<pc::AllianceTechnologyCategoryInfo>& info) {
  static const pc::AllianceTechnologyCategoryInfo kNoTechCategory;
  return info ? *info : kNoTechCategory;
}

std::shared_ptr<nDataTables::cAllianceTable> TechTable() { return datatables::AllianceTable(); }

// Looks up the screen for each notice and drops the notice when the component is not there.
class TechMainObserver : public core::GameNotification {
 public:
  AllianceTechMainUI* Screen() const { return GetObject().GetComponent<AllianceTechMainUI>(); }
  void OnUpdateAllianceTechHonor() override {
    if (auto* s = Screen()) s->OnUpdateAllianceTechHonor();
  }
  void OnNotifyAllianceTechResearchStartSuccess() override {
    if (auto* s = Screen()) s->OnNotifyAllianceTechResearchStartSuccess();
  }
  void OnNotifyAllianceTechResearchStartFail() override {
    if (auto* s = Screen()) s->OnNotifyAllianceTechResearchStartFail();
  }
  void OnCompleteAllianceResearch(const pc::NotiCompleteAllianceResearch_data&) override {
    if (auto* s = Screen()) s->OnCompleteAllianceResearch();
  }
  void OnNotifyRspAllianceTechCategoryData(AllianceTechnologyCategoryType category) override {
    if (auto* s = Screen()) s->OnNotifyRspAllianceTechCategoryData(category);
  }
  void OnGetAllianceRecommendTechInfo() override {
    if (auto* s = Screen()) s->OnGetAllianceRecommendTechInfo();
  }
};

}  // namespace

// Takes the largest phase count of all rows, and at least 1. With phases 3, 5 and 4 every gauge
// handles 5 stars, so the unused ones can be hidden.
int MaxStarCount() {
  int most = 1;
  if (const auto table = TechTable())
    for (const auto& row : table->AllianceTechnologyAttribute)
      most = std::max(most, row.SplitContributePhase);
  return most;
}

// The gauge gives the number of stars shown (back), the number that are full (front) and the
// experience inside the next one. With back 5, front 2, exp 30 and count 6, stars 1 and 2 are
// full, 3 blinks, 4 and 5 are empty and 6 is hidden.
void SetStarGauge(engine::Object& table, const tech::StarGauge& gauge, int count) {
  // Goes past the gauge's own stars up to count, so that stars left over from a longer gauge are
  // switched off.
  for (int i = 0; i < std::max(count, gauge.back); ++i) {
    const std::string star = std::to_string(i + 1);
    auto* back = ComponentAt<widgets::UISprite>(table, star + "/Back Star");
    auto* front = ComponentAt<widgets::UISprite>(table, star + "/Front Star");
    engine::Object* effect = widgets::FindOrCreatePath(front->GetObject(), "e_star_effect");
    auto* tween = front->GetObject().GetComponent<widgets::TweenAlpha>();
    // The tween is looked up before it is added, because the gauge is redrawn on the same stars
    // and would otherwise gain another tween each time.
    if (!tween) tween = front->GetObject().AddComponent<widgets::TweenAlpha>();
    back->SetSpriteName("star_empty");
    front->SetSpriteName("star_full");
    back->GetObject().SetActive(i < gauge.back);
    // The star being filled blinks.
    const bool filling = i < gauge.back && gauge.exp > 0 && i == gauge.front;
    front->GetObject().SetActive(i < gauge.front || filling);
    tween->SetEnabled(filling);
    // A stopped blink can leave the star half transparent, so one that is no longer filling gets
    // its full alpha back.
    if (!filling) front->SetAlpha(1);
    effect->SetActive(filling);
  }
}

// --- AllianceTechMainIcon ---

nDataTables::cAllianceTechnologyGroup1 AllianceTechMainIcon::CategoryGroupMapping(
    AllianceTechnologyCategoryType categoryType, nDataTables::AllianceTechnologyType techType,
    int techLevel) {
  // Without the table the caller gets a default-constructed row instead of a failure.
  const auto table = TechTable();
  return table ? table->GetAllianceTechnologyLevel(categoryType, techType, techLevel)
               : nDataTables::cAllianceTechnologyGroup1{};
}

// Takes the grade as a parameter, so that the icons and the detail popup apply the same rule to
// the grade each has stored.
bool AllianceTechMainIcon::IsHaveResearchAuth(int privilegeGrade) {
  const auto grades = rules::GameUtils::GetListGradePrivilege(
      nDataTables::AlliancePrivilegeFunction::ALPF_ChangeAllianceTechnology);
  return std::find(grades.begin(), grades.end(), privilegeGrade) != grades.end();
}

void AllianceTechMainIcon::Awake() {
  View::Awake();
  OnClick(IconButton.Get(), this, &AllianceTechMainIcon::OnClickIcon);
  OnClick(ResearchStartBtn.Get(), this, &AllianceTechMainIcon::OnClickResearchStartBtn);
  // A sprite name already set in the layout is kept; the default fills in just an empty one.
  if (MasterParts->SpriteName().empty()) MasterParts->SetSpriteName("tech_master");
}

// The state has to be worked out before SetPopup, which draws from the stored members alone. The
// row is copied, so the icon does not depend on the list it came from.
void AllianceTechMainIcon::SetData(const nDataTables::cAllianceTechnologyAttribute& attrData) {
  curAttrTableData = attrData;
  curCategoryInfo = StoredTechCategory();
  myPrivilegeGrade = rules::GameUtils::GetMyAlliancePrivilegeLevelGroup();
  curPopupState = checkPopupState(attrData, CategoryOrEmpty(curCategoryInfo));
  SetPopup();
}

void AllianceTechMainIcon::SetPopup() {
  // Starts with all state parts hidden, so each case below names just what it shows.
  for (engine::Object* o : {ResearchingParts.Get(), StarParts.Get(), ResearchReadyParts.Get(),
                            &MasterParts->GetObject(), RecommendParts.Get()})
    o->SetActive(false);
  TechIcon->SetSpriteName(curAttrTableData.AllyTechIcon);
  TechNameLabel->SetText(
      rules::GameUtils::GetAllianceTechnologyName(curAttrTableData.AllianceTechnologyType));
  const int level = curPopupState.shortInfo ? curPopupState.shortInfo->TechLevel : 0;
  LevelLabel->SetText(rules::LocalText("String_UI_Alliance", 30018, level));
  RecommendLabel->SetText(TechUiText(30017));
  const auto stars = tech::IconStars(curPopupState, curAttrTableData.SplitContributePhase);
  auto showStars = [&] {
    StarParts->SetActive(true);
    SetStarGauge(*StarIconTable, stars, MaxStarCount());
  };
  switch (curPopupState.allianceTechState) {
    case TechState::ContributeAble:
      RecommendParts->SetActive(curPopupState.recommendState);
      showStars();
      break;
    case TechState::ResearchReady:
      showStars();
      // The start button needs both the authority and no other research under way; the stars are
      // shown either way.
      ResearchReadyParts->SetActive(IsHaveResearchAuth(myPrivilegeGrade) &&
                                    !curPopupState.researchingAnother);
      break;
    case TechState::Researching:
      ResearchingParts->SetActive(true);
      // While researching, the label names the level being worked on: a technology at level 3
      // shows 4.
      LevelLabel->SetText(rules::LocalText("String_UI_Alliance", 30018, level + 1));
      // Fills in the remaining time and the bar as part of this draw.
      UIUpdate();
      break;
    case TechState::Master:
      showStars();
      MasterParts->GetObject().SetActive(true);
      break;
    case TechState::Locked:
      showStars();
      break;
    default:
      break;
  }
  RedDot->SetSpriteName("icon_reddot");
  auto* noti = GetObject().GetComponent<AllianceTechNotification>();
  // The red dot component is reused when the icon is drawn again, and its fields are simply set
  // anew.
  if (!noti) noti = GetObject().AddComponent<AllianceTechNotification>();
  noti->noti = RedDot->GetObject().Weak();
  noti->notiType = AllianceBaseNotification::NotiType::List;
  noti->categoryType = curAttrTableData.AllianceTechnologyCategoryType;
  noti->type = curAttrTableData.AllianceTechnologyType;
  // Set takes no arguments, so the target, the kind and the technology have to be filled in before
  // it.
  noti->Set();
}

void AllianceTechMainIcon::UIUpdate() {
  // Returns early unless this icon's technology is the one being researched, as the end tick
  // belongs to the whole category and not to one technology.
  if (curPopupState.allianceTechState != TechState::Researching || !curCategoryInfo) return;
  const int64_t remaining =
      curCategoryInfo->ResearchingEndTick - routine::HubNet::CurrentServerTick();
  // Past the end tick the time stays at zero until new data changes the state.
  ProgressLabel->SetText(rules::GameUtils::GetTimeTextUseNanoSec(std::max<int64_t>(remaining, 0)));
  const float work = curPopupState.groupInfo ? curPopupState.groupInfo->WorkAmount : 0.f;
  ResearchingProgress->SetValue(tech::ResearchProgress(work, remaining));
}

// Hands over the state from the last SetData, so the popup opens with what the icon shows.
void AllianceTechMainIcon::OnClickIcon() {
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->OpenUI_AllianceTechDetailPopup(curAttrTableData, curPopupState);
}

void AllianceTechMainIcon::OnClickResearchStartBtn() {
  // The button is hidden from members without authority, and the tap checks the same condition
  // again before it sends the request.
  if (!IsHaveResearchAuth(myPrivilegeGrade)) return;
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->ReqAllianceTechResearchStart(curAttrTableData.AllianceTechnologyCategoryType,
                                      curAttrTableData.AllianceTechnologyType);
}

// --- AllianceTechMainUI ---

void AllianceTechMainUI::Awake() {
  PopupController::Awake();
  // Added once per object, since two observers would rebuild the list twice for each notice.
  if (!GetObject().GetComponent<TechMainObserver>()) GetObject().AddComponent<TechMainObserver>();
  OnClick(BackButton.Get(), this, &AllianceTechMainUI::OnClickBackButton);
  OnClick(AllCloseButton.Get(), this, &AllianceTechMainUI::OnClickAllCloseButton);
}

// Init draws from the current category and its record, so SetQueuedArgs or SetData has to come
// first.
void AllianceTechMainUI::Start() {
  PopupController::Start();
  Init();
}

void AllianceTechMainUI::SetQueuedArgs(const std::vector<std::any>& args) {
  // No argument, or a first argument of another type, opens the screen on the first group.
  const auto* category =
      args.empty() ? nullptr : std::any_cast<AllianceTechnologyCategoryType>(&args[0]);
  SetData(category ? *category : AllianceTechnologyCategoryType::ATCT_Group1);
}

// Stores the choice without drawing; the record is whatever category reply was stored last, so the
// matching one should be there before the screen opens.
void AllianceTechMainUI::SetData(AllianceTechnologyCategoryType category) {
  curCategoryType = category;
  curCategoryInfo = StoredTechCategory();
}

void AllianceTechMainUI::Init() {
  SetCategoryItems();
  SetListItems();
  SetLabels();
}

// Tabs are found or created under their category number, so a repeated call reuses them. The
// number serves as the name, while the position follows the row order: the third row sits at 2 *
// 180 = 360.
void AllianceTechMainUI::SetCategoryItems() {
  const auto table = TechTable();
  if (!table) return;
  int i = 0;
  auto weak = WeakAs<AllianceTechMainUI>();
  for (const auto& row : table->AllianceTechnologyCategoryAttribute) {
    const auto category = row.AllianceTechnologyCategoryType;
    engine::Object* o =
        widgets::FindOrCreatePath(*CategoryGrid, std::to_string(static_cast<int>(category)));
    o->SetLocalPosition({kTechTabWidth * static_cast<float>(i++), 0, 0});
    auto* tab = o->GetComponent<AllianceTechCategoryTab>();
    if (!tab) tab = o->AddComponent<AllianceTechCategoryTab>();
    tab->categoryType = category;
    tab->NameLabel->SetText(rules::LocalText("String_UI_Alliance", row.CategoryName));
    tab->RedDot->SetSpriteName("icon_reddot");
    auto* noti = o->GetComponent<AllianceTechNotification>();
    if (!noti) noti = o->AddComponent<AllianceTechNotification>();
    noti->noti = tab->RedDot->GetObject().Weak();
    noti->notiType = AllianceBaseNotification::NotiType::Tab;
    noti->categoryType = category;
    noti->Set();
    widgets::UIToggle* toggle = tab->Toggle.Get();
    toggle->group = kTechCategoryTabGroup;
    // The screen opens on its category's tab; the toggle is set before it reports changes.
    toggle->Set(category == curCategoryType, false);
    // The handler is stored in the toggle and refers to both toggle and screen through weak
    // handles, so it keeps neither alive.
    auto tabHandle = toggle->WeakAs<widgets::UIToggle>();
    widgets::EventDelegate::Set(toggle->onChange, [weak, tabHandle, category] {
      auto* s = weak.Get();
      auto* t = tabHandle.Get();
      // The tab being switched off reports a change as well; testing the value lets just the newly
      // chosen one ask for its category.
      if (s && t && t->Value()) s->OnClickCategoryButton(category);
    });
  }
}

// Throws the icons away and builds them again, because the order of the rows may change with the
// recommendations. Without the table the list is left empty.
void AllianceTechMainUI::SetListItems() {
  // The first group has no lower group before it, so the panel with the unlock progress is hidden
  // there.
  TechProcessInfoObj->SetActive(curCategoryType != AllianceTechnologyCategoryType::ATCT_Group1);
  GetEngine().DestroyChildren(BottomGrid.Get());
  const auto table = TechTable();
  if (!table) return;
  const auto& info = CategoryOrEmpty(curCategoryInfo);
  // The recommended types are passed to the sort along with the category; a record without such a
  // list counts as having none.
  const auto rows = tech::SortedTechRows(table->AllianceTechnologyAttribute, curCategoryType,
                                         info.RecommendTechType.value_or(std::vector<uint16_t>{}));
  int i = 0;
  for (const auto& row : rows) {
    // Icons are named by their type, so a script finds one whatever the order.
    engine::Object* o =
        BottomGrid->CreateChild(std::to_string(static_cast<int>(row.AllianceTechnologyType)));
    // Rows go downward in steps of 160, so the third icon sits at -320.
    o->SetLocalPosition({0, -kTechIconRowHeight * static_cast<float>(i++), 0});
    o->AddComponent<AllianceTechMainIcon>()->SetData(row);
  }
  SetLabels();
}

// Honor is shown with grouped digits, 12345 as 12,345, and as 0 when there is no alliance record.
void AllianceTechMainUI::SetLabels() {
  const auto* mine = OwnAllianceInfo();
  HonorPointLabel->SetText(base::Format("{0:##,##0}", mine ? mine->MyAlHonor : 0));
  if (curCategoryType == AllianceTechnologyCategoryType::ATCT_Group1) {
    PrecedeLabel->SetText("");
    return;
  }
  const auto table = TechTable();
  const auto* row = table ? tech::CategoryRowOf(*table, curCategoryType) : nullptr;
  // Shows the total level reached in the lower group against the total this category needs to
  // unlock, with 0 for the need when the table has no row for it.
  PrecedeLabel->SetText(rules::LocalText(
      "String_UI_Alliance", 30019, CategoryOrEmpty(curCategoryInfo).CurrentLowRankTechTotalLevel,
      row ? row->NeedCategoryUnlockTotalLowRankTechLevel : 0));
}

// Refreshes the dots on the tabs alone; the icons set theirs while the list is being built.
void AllianceTechMainUI::SetNoti() {
  for (engine::Object* child : CategoryGrid->Children())
    if (auto* noti = child->GetComponent<AllianceTechNotification>()) noti->Set();
}

void AllianceTechMainUI::OnClickCategoryButton(AllianceTechnologyCategoryType category) {
  // The tab of the category already shown sends no request. curCategoryType is not changed here
  // but on the reply, so the list and its category stay in step.
  if (category == curCategoryType) return;
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->ReqAllianceTechCategoryData(category);
}

// The category and its record are both replaced before the list is built, as the sort uses one and
// the icons depend on the other.
void AllianceTechMainUI::OnNotifyRspAllianceTechCategoryData(
    AllianceTechnologyCategoryType category) {
  curCategoryType = category;
  curCategoryInfo = StoredTechCategory();
  SetListItems();
  SetNoti();
}

// A recommendation can affect the order of the rows as well as the mark on an icon, so the list is
// rebuilt rather than single icons changed.
void AllianceTechMainUI::OnGetAllianceRecommendTechInfo() {
  SetListItems();
  SetNoti();
}

// Requests the current category again; the list changes when the reply comes in, not here.
void AllianceTechMainUI::Reload() {
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->ReqAllianceTechCategoryData(curCategoryType);
}

void AllianceTechMainUI::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceTechMain);
}

void AllianceTechMainUI::OnClickAllCloseButton() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

// The hub is tested for null because the screen can be destroyed when no hub is available any
// more.
void AllianceTechMainUI::OnDestroy() {
  PopupController::OnDestroy();
  // Closing the screen marks what it showed as seen.
  if (auto* hub = routine::Hub<routine::HubAllianceNoti>()) hub->SaveAllianceTechNotiInfo();
}

// Registers the detail popup as well, so one call covers both screens.
void RegisterAllianceTechPopups() {
  ui::UIManager::RegisterPopupController<AllianceTechMainUI>(ui::PopupType::AllianceTechMain);
  RegisterAllianceTechDetailPopup();
}

}  // namespace alliance
