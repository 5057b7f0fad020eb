/*
 * Ranks the alliance's members by their points for a day, a week or all time, and shows the
 * rewards for each rank in a second popup. Start only sends a request; the observer reports the
 * reply, and SetList sorts it into rankedList and resets the scroll. The scroll calls FillRow for
 * the cells it needs, which read rankedList and curRankingType, so both must be up to date before
 * a reset. Tabs sort the held reply again without a new request. A row's menu button hands its
 * profile to the popup, whose menu actions use that copy.
 */
#include "alliance/AllianceContributionRankingPopup.h"

#include <algorithm>
#include <memory>
#include <tuple>

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/Debug.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "protocol/AllianceCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMembers.h"
#include "routine/alliance/HubAllianceTech.h"
#include "rules/alliance/AllianceScreenRules.h"
#include "rules/item/IconUtils.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceTable.h"
#include "ui/RecyclingScroll.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
using RankingType = AllianceContributionRankingPopup::RankingType;

namespace {

constexpr const char* kRankingSheet = "String_UI_Alliance";
// The three tabs share this number so that switching one on switches the others off.
constexpr int kRankingTabGroup = 232;
constexpr int kRankingRowHeight = 90;
constexpr float kRewardBlockHeight = 130;
constexpr float kRewardItemWidth = 100;

class AllianceContributionRankingObserver : public core::GameNotification {
 public:
  void OnUpdateAllianceMemberPrivateList() override {
    if (auto* p = GetObject().GetComponent<AllianceContributionRankingPopup>())
      p->OnUpdateAllianceMemberPrivateList();
  }
};

// The fields stand in the order in which the ranking weighs them. RankingPointsOf fills them by
// position.
struct RankingPeriodPoints {
  int64_t honor = 0, contribution = 0, summon = 0;
};

// Each case must list honor, contribution and summon in that order: all three are int64_t, so a
// swap would compile and quietly put points in the wrong column and the wrong sort step.
RankingPeriodPoints RankingPointsOf(const pc::AllianceLordProfile& p, RankingType type) {
  // A member without point data counts as having zero of everything, so he is ranked among those
  // who earned nothing instead of being dropped.
  if (!p.AlRankingPoint) return {};
  const auto& r = *p.AlRankingPoint;
  switch (type) {
    case RankingType::Daily:
      return {r.AlDailyHonorRankingPoint, r.AlDailyContributeRankingPoint,
              r.AlDailySummonsPointRankingPoint};
    case RankingType::Weekly:
      return {r.AlWeeklyHonorRankingPoint, r.AlWeeklyContributeRankingPoint,
              r.AlWeeklySummonsPointRankingPoint};
    case RankingType::Accumulate:
      return {r.AlTotalHonorRankingPoint, r.AlTotalContributeRankingPoint,
              r.AlTotalSummonsPointRankingPoint};
    case RankingType::None:
      break;
  }
  return {};
}

// Nicknames compare as people read them, not by bytes.
int CompareRankingNames(const std::string& a, const std::string& b) {
  return rules::GameUtils::CompareNicknames(a, b);
}

struct RankingDecoration {
  const char* circle;
  bool recolour;
  widgets::Color label;
};

RankingDecoration RankingDecorationOf(int rank) {
  const auto m = rules::GameUtils::GetRankMedal(rank);
  // The medal colour comes in parts of 0 to 255 and the label wants 0 to 1, so 51 becomes 0.2. The
  // divisor must stay a float, since whole-number division would turn anything below 255 into 0.
  return {m.sprite, m.medal, widgets::Color{m.r / 255.0f, m.g / 255.0f, m.b / 255.0f, 1.0f}};
}

// Groups the digits in threes, so 1234567 reads 1,234,567; the last 0 of the pattern makes a zero
// show as 0 and not as nothing.
std::string RankingPointsText(int64_t v) { return base::Format("{0:##,0}", v); }

// Climbs from the object itself through its parents, so a row finds its popup however deep the
// scroll places it. Gives null if there is none above.
AllianceContributionRankingPopup* RankingPopupAbove(engine::Object& o) {
  for (engine::Object* p = &o; p; p = p->Parent())
    if (auto* popup = p->GetComponent<AllianceContributionRankingPopup>()) return popup;
  return nullptr;
}

}  // namespace

// Sorts a copy, so the held reply keeps its order and each tab starts from the same input. More
// honor wins, then more contribution, then more summon points: honor 11 with nothing else stands
// above honor 10 with contribution 500. RankingType::None skips the points and goes straight to
// the tie rules.
std::vector<pc::AllianceLordProfile> AllianceContributionRankingPopup::Ranked(
    const std::vector<pc::AllianceLordProfile>& list, RankingType type) {
  std::vector<pc::AllianceLordProfile> out = list;
  std::stable_sort(out.begin(), out.end(), [type](const auto& a, const auto& b) {
    if (type != RankingType::None) {
      const RankingPeriodPoints pa = RankingPointsOf(a, type), pb = RankingPointsOf(b, type);
      // Only unequal points decide here; equal ones must fall through to the tie rules. Both tests
      // compare the same three values, which keeps the order consistent, as std::stable_sort
      // requires.
      if (std::tie(pa.honor, pa.contribution, pa.summon) !=
          std::tie(pb.honor, pb.contribution, pb.summon))
        return std::tie(pa.honor, pa.contribution, pa.summon) >
               std::tie(pb.honor, pb.contribution, pb.summon);
    }
    // Among equal points the earlier join time stands first, and the nickname decides only between
    // members with the same one. If that ties too, the stable sort keeps the order of the reply.
    if (a.AlJoinTime != b.AlJoinTime) return a.AlJoinTime < b.AlJoinTime;
    return CompareRankingNames(a.Nickname.value_or(""), b.Nickname.value_or("")) < 0;
  });
  return out;
}

void AllianceContributionRankingPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AllianceContributionRankingObserver>())
    GetObject().AddComponent<AllianceContributionRankingObserver>();
  OnClick(rewardButton.Get(), this,
          &AllianceContributionRankingPopup::OnClickContributionRankingRewardPopupButton);
  OnClick(backButton.Get(), this, &AllianceContributionRankingPopup::OnClickBackButton);
  OnClick(banButton.Get(), this, &AllianceContributionRankingPopup::OnBan);
  OnClick(chatBlockButton.Get(), this,
          &AllianceContributionRankingPopup::OnAllianceChattingLordBlock);
  OnClick(mailButton.Get(), this, &AllianceContributionRankingPopup::OnWriteMail);
  OnClick(lordInfoButton.Get(), this, &AllianceContributionRankingPopup::OnLordInfo);
  auto weak = WeakAs<AllianceContributionRankingPopup>();
  // The tabs share one handler. It passes 0, which tells OnTab to find out from the toggle itself
  // which tab was meant.
  for (widgets::UIToggle* t : {tgDaily.Get(), tgWeekly.Get(), tgAccumulate.Get()}) {
    t->group = kRankingTabGroup;
    widgets::EventDelegate::Set(t->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnTab(0);
    });
  }
  menu->SetActive(false);
}

// Nothing is listed yet at this point: the rows appear when the reply's notification calls
// OnUpdateAllianceMemberPrivateList.
void AllianceContributionRankingPopup::Start() {
  PopupController::Start();
  ReSetData();
}

void AllianceContributionRankingPopup::ReSetData() {
  if (auto* hub = routine::Hub<routine::HubAllianceMembers>()) hub->ReqAllianceMemberPrivateList();
}

// Shows the server's time, or tick 0 without a transport. It is called only when a reply comes, so
// changing tabs does not make old figures look fresh.
void AllianceContributionRankingPopup::SetUpdateTime() {
  const auto* net = core::services::Get<core::services::Transport>();
  lbUpdateTime->SetText(
      rules::GameUtils::GetTimeTextUseNanoSec2(net ? net->CurServerTick() : 0, true));
}

void AllianceContributionRankingPopup::OnUpdateAllianceMemberPrivateList() {
  SetUpdateTime();
  SetList(curRankingType);
}

// Both a new reply and a tab change end here. The caller passes curRankingType, and it has to,
// because type orders the list while FillRow draws the points of curRankingType.
void AllianceContributionRankingPopup::SetList(RankingType type) {
  const auto& held = core::GameData::MyAllianceInfo;
  rspAllianceMemberPrivateList_data = held ? held->AllianceMemberPrivateList_data : nullptr;
  // A lasting empty list stands in when there is no reply or no list in it, so the code below
  // needs no null case.
  static const std::vector<pc::AllianceLordProfile> kNone;
  const auto& list = rspAllianceMemberPrivateList_data && rspAllianceMemberPrivateList_data->List
                         ? *rspAllianceMemberPrivateList_data->List
                         : kNone;
  rankedList = Ranked(list, type);

  const std::string me =
      core::GameData::rspLogin_data ? core::GameData::rspLogin_data->LordID.value_or("") : "";
  // Ranks count from 1, so finding the player at index 4 shows 5. The 0 remains when he is not
  // logged in or not in the list. An empty own id is never compared, since it would match a member
  // whose id is missing.
  int myRank = 0;
  for (std::size_t i = 0; i < rankedList.size(); ++i)
    if (!me.empty() && rankedList[i].LordID.value_or("") == me) {
      myRank = static_cast<int>(i) + 1;
      break;
    }
  MyRankLabel->SetText(rules::LocalText(kRankingSheet, 97, myRank));

  const auto count = static_cast<int>(rankedList.size());
  // The scroll is set up once; later calls only give it the new count. Its callback reads
  // rankedList afresh, so the new order shows without another SetScroll.
  if (rows_) {
    rows_->ResetAllItems(count, true);
    return;
  }
  rows_ = SetUpRowScrollOnGrid(*grid, kRankingRowHeight);
  auto weak = WeakAs<AllianceContributionRankingPopup>();
  // The scroll may ask for a cell after the popup is gone; the weak reference then yields null and
  // the callback answers false.
  rows_->SetScroll(count, [weak](engine::Object* cell, int index) {
    auto* self = weak.Get();
    return self && self->FillRow(cell, index);
  });
}

// Cells are reused as the list scrolls, so the row component is added on a cell's first use and
// only refilled later. An index outside rankedList gives false, which also covers a request made
// against an older, longer list.
bool AllianceContributionRankingPopup::FillRow(engine::Object* cell, int index) {
  if (!cell) return false;
  cell->SetName(std::to_string(index + 1));
  if (index < 0 || static_cast<std::size_t>(index) >= rankedList.size()) return false;
  auto* row = cell->GetComponent<AllianceContributionRankingList>();
  if (!row) row = cell->AddComponent<AllianceContributionRankingList>();
  row->SetInfo(rankedList[static_cast<std::size_t>(index)], index + 1, curRankingType);
  return true;
}

// A value other than 0 picks the ranking directly. With 0 the choice comes from the name of the
// toggle that fired, so the three toggle objects must keep names that end in Daily, Weekly and
// Accumulate.
void AllianceContributionRankingPopup::OnTab(int type) {
  RankingType chosen = static_cast<RankingType>(type);
  if (type == 0) {
    widgets::UIToggle* t = widgets::UIToggle::current;
    // Moving from one tab to another can also fire the tab being left; it is off by then and
    // ignored, so the list is sorted once and for the right period.
    if (!t || !t->Value()) return;
    std::string name = t->GetObject().Name();
    // Only a leading "tg" is cut, so "tgWeekly" becomes "Weekly" and a name without it is compared
    // as it stands.
    if (name.rfind("tg", 0) == 0) name.erase(0, 2);
    if (name == "Daily")
      chosen = RankingType::Daily;
    else if (name == "Weekly")
      chosen = RankingType::Weekly;
    else if (name == "Accumulate")
      chosen = RankingType::Accumulate;
    else
      return;
  }
  if (chosen == RankingType::None) return;
  // Must be set before SetList, because the rows filled during the reset read it.
  curRankingType = chosen;
  SetList(curRankingType);
}

void AllianceContributionRankingPopup::OnClickContributionRankingRewardPopupButton() {
  if (auto* ui = ui::UIManager::instance())
    ui->MakePopup(ui::PopupType::AllianceContributionRankingReward);
}

void AllianceContributionRankingPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance())
    ui->ClosePopup(ui::PopupType::AllianceContributionRanking);
}

// Keeps a copy of the profile: the row that opened the menu may be refilled with another member
// while the menu stands open.
void AllianceContributionRankingPopup::OnMenu(const pc::AllianceLordProfile& profile) {
  curAllianceLordProfile = profile;
  menu->SetActive(true);
}

// Hides the menu first, as the other menu actions do, then leaves the question and the removal to
// the hub.
void AllianceContributionRankingPopup::OnBan() {
  menu->SetActive(false);
  if (auto* hub = routine::Hub<routine::HubAllianceMembers>())
    hub->OpenOkPopupForKickAllianceMember(curAllianceLordProfile);
}

void AllianceContributionRankingPopup::OnAllianceChattingLordBlock() {
  menu->SetActive(false);
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  const std::string me =
      core::GameData::rspLogin_data ? core::GameData::rspLogin_data->LordID.value_or("") : "";
  // A player cannot block himself, so his own entry gets a notice in place of the question.
  if (curAllianceLordProfile.LordID.value_or("") == me) {
    OkPopup("", rules::LocalText(kRankingSheet, 40128), OkText());
    return;
  }
  // There is no alliance chat block to ask for yet: the question is asked and nothing follows.
  ui->OpenOkCancelPopup(
      "",
      rules::LocalText(kRankingSheet, 10134,
                       widgets::EscapeMarkup(curAllianceLordProfile.Nickname.value_or(""))),
      OkText(), rules::LocalText("String_UI_OK", 40002), [] {});
}

void AllianceContributionRankingPopup::OnWriteMail() {
  menu->SetActive(false);
  if (auto* ui = ui::UIManager::instance()) ui->OpenNotYetRealization();
}

void AllianceContributionRankingPopup::OnLordInfo() {
  menu->SetActive(false);
  core::Debug::Log("contribution ranking: lord information of " +
                   curAllianceLordProfile.Nickname.value_or(""));
}

// ---- Rows ------------------------------------------------------------------------------------

void AllianceContributionRankingList::Awake() {
  View::Awake();
  OnClick(button.Get(), this, &AllianceContributionRankingList::OnClickList);
  auto weak = WeakAs<AllianceContributionRankingList>();
  // Both the profile and the popup are looked up at the click, not here: the profile is then the
  // one from the latest SetInfo, and the popup is found from wherever the cell then hangs.
  widgets::EventDelegate::Set(menuButton->onClick, [weak] {
    auto* s = weak.Get();
    if (!s) return;
    if (auto* popup = RankingPopupAbove(s->GetObject())) popup->OnMenu(s->profile);
  });
}

// Serves fresh and reused rows alike, so what depends on the rank has to be written for each rank,
// not just for the medal ones.
void AllianceContributionRankingList::SetInfo(const pc::AllianceLordProfile& _Profile, int rank,
                                              RankingType type) {
  profile = _Profile;
  lbRanking->SetText(std::to_string(rank));
  lbNickName->SetText(widgets::EscapeMarkup(profile.Nickname.value_or("")));
  // With RankingType::None the three point labels keep whatever they showed before.
  if (type != RankingType::None) {
    const RankingPeriodPoints p = RankingPointsOf(profile, type);
    lbContribution->SetText(RankingPointsText(p.contribution));
    lbHonor->SetText(RankingPointsText(p.honor));
    lbSummon->SetText(RankingPointsText(p.summon));
  }
  login::SetProfileImageTexture(portrait.Get(), profile.LordID.value_or(""),
                                static_cast<nDataTables::GreatManType>(profile.MainGreatmanType),
                                true, profile.IsUsePortrait);
  lbRankName->SetText(base::Format("R{0}", profile.PGLevel));
  const RankingDecoration d = RankingDecorationOf(rank);
  spCircle->SetSpriteName(d.circle);
  // A recycled row may have shown a medal before.
  lbRanking->color = d.recolour ? d.label : widgets::Color{};
  // The background must be switched on as well as off, because a reused row may come from either
  // side of rank 3. Ranks 1 to 3 take the sprites colrRank1 to colrRank3; from rank 4 on it is
  // hidden.
  spBackground->GetObject().SetActive(rank <= 3);
  if (rank <= 3) spBackground->SetSpriteName("colrRank" + std::to_string(rank));
}

void AllianceContributionRankingList::OnClickList() {
  login::OpenLordPopup(profile.LordID.value_or(""));
}

// ---- Rewards ---------------------------------------------------------------------------------

void AllianceContributionRankingRewardPopup::Awake() {
  PopupController::Awake();
  OnClick(techButton.Get(), this,
          &AllianceContributionRankingRewardPopup::OnClickAllianceTechButton);
  OnClick(backButton.Get(), this, &AllianceContributionRankingRewardPopup::OnClickBackButton);
}

// Builds one block for each rewarded rank and, inside it, one item for each display entry of that
// rank. The tables do not change while the popup is open, so this runs once and needs no observer.
// Without the alliance table the popup stays as it was laid out.
void AllianceContributionRankingRewardPopup::Start() {
  PopupController::Start();
  const auto alliance = datatables::AllianceTable();
  if (!alliance) return;
  int block = 0;
  for (const auto* reward : alliance->GetContributeRankingRewardsByRank()) {
    engine::Object& title = RowObjectAt(*table, block++, kRewardBlockHeight);
    // Creates the label's object if the layout lacks it, so the Find on the next line has
    // something to return.
    widgets::FindOrCreatePath(title, "TitleLabel");
    engine::Object* labelObj = title.Find("TitleLabel");
    auto* label = labelObj->GetComponent<widgets::UILabel>();
    if (!label) label = labelObj->AddComponent<widgets::UILabel>();
    label->SetText(rules::LocalText(kRankingSheet, 100008, reward->ContributeRank));
    engine::Object* itemGrid = widgets::FindOrCreatePath(title, "Grid");
    int slot = 0;
    // The display entries of all ranks share one table, so it is gone through for each block and
    // the entries of other ranks are skipped. Items keep the table's order.
    for (const auto& display : alliance->ContributeRankingRewardDisplay) {
      if (display.Ranking != reward->ContributeRank) continue;
      engine::Object& item = RowObjectAt(*itemGrid, slot++, 0);
      // RowObjectAt stacks downwards, so it gets height 0 and the items are set side by side here.
      // The slot was already raised above, hence the minus one: the first item stands at x = 0,
      // the second at 100.
      item.SetLocalPosition({kRewardItemWidth * static_cast<float>(slot - 1), 0, 0});
      engine::Object* iconObj = widgets::FindOrCreatePath(item, "Icon");
      auto* icon = iconObj->GetComponent<widgets::UISprite>();
      if (!icon) icon = iconObj->AddComponent<widgets::UISprite>();
      icon->SetSpriteName(rules::GameUtils::GetItemIconName(display.ItemType));
      engine::Object* countObj = widgets::FindOrCreatePath(item, "Count");
      auto* count = countObj->GetComponent<widgets::UILabel>();
      if (!count) count = countObj->AddComponent<widgets::UILabel>();
      // A count of 1500 reads x1,500.
      count->SetText(base::Format("x{0:##,0}", display.ItemCount));
    }
    // Here slot equals the number of items placed, so this hides only objects beyond them.
    HideRowsFrom(*itemGrid, slot);
  }
  HideRowsFrom(*table, block);
}

void AllianceContributionRankingRewardPopup::OnClickAllianceTechButton() {
  if (auto* hub = routine::Hub<routine::HubAllianceTech>())
    hub->OpenUI_AllianceTechMainPopup(nDataTables::AllianceTechnologyCategoryType::ATCT_Group1);
}

void AllianceContributionRankingRewardPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance())
    ui->ClosePopup(ui::PopupType::AllianceContributionRankingReward);
}

// Covers both popups, since the ranking opens the reward popup by type and needs its controller
// registered as well.
void RegisterAllianceContributionRankingPopups() {
  ui::UIManager::RegisterPopupController<AllianceContributionRankingPopup>(
      ui::PopupType::AllianceContributionRanking);
  ui::UIManager::RegisterPopupController<AllianceContributionRankingRewardPopup>(
      ui::PopupType::AllianceContributionRankingReward);
}

}  // namespace alliance
