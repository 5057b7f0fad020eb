/*
 * Drives the flower gift popups: the ranking, the lord's own passion page, the grade list, the
 * send list with its confirmation, the announcement preview and the gift history. Popups opened by
 * type receive untyped arguments that SetQueuedArgs checks and hands to SetInfo, which copies the
 * data and fills the parts. Requests go out through the hubs, and a sent gift comes back through
 * FlowerObserver, which sits on the popup's object and passes the hook on. Standing, town and buff
 * data are read from core::GameData when a page is drawn. Callbacks and routines that can outlast
 * their view hold weak handles and look the view up again before touching it.
 */
#include "social/flower/FlowerGiftScreens.h"

#include <algorithm>
#include <unordered_set>

#include "base/Format.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyTownInfo.h"
#include "core/SmallHolders.h"
#include "core/services/HubTutorial.h"
#include "core/services/Services.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/HubCore.h"
#include "routine/HubNet.h"
#include "routine/event/HubEvents.h"
#include "routine/event/HubFlowerGift.h"
#include "routine/item/HubItemBuy.h"
#include "routine/session/HubHudRequests.h"
#include "rules/device/LocalSave.h"
#include "rules/event/FlowerGiftRules.h"
#include "rules/item/IconUtils.h"
#include "rules/text/ColorAndFlags.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "ui/CommonList.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"
#include "widgets/Tween.h"

namespace social {

namespace pc = packet_client2continent;
namespace G = rules::GameUtils;
using nDataTables::GiftHistorySaveType;
using nDataTables::GiftType;
using ui::PopupType;

namespace {

// The gift goods shop on the tab of the gift in hand.
void OpenGiftGoodsShop(GiftType gift) {
  // Stays in force when no attribute row has this gift type, so the shop still opens but without a
  // chosen tab.
  auto tab = nDataTables::GoodsPopupTabType::GPTT_None;
  for (const auto& row : datatables::FlowerGiftTable()->Gift_Attribute)
    if (row.GiftType == gift) {
      // The first matching row decides the tab; later rows of the same gift type are not looked
      // at.
      tab = row.GoodsPopupTabType;
      break;
    }
  // A missing item hub makes the button do nothing.
  if (auto* hub = routine::Hub<routine::HubItemBuy>())
    hub->OpenPopup_GoodsShop(nDataTables::GoodsPopupType::GSPT_Gift, tab);
}

constexpr const char* kFlowerTexts = "String_UI_FlowerGift";
// The send popup's gift tabs and the history's tabs: one on at a time.
constexpr int kGiftTabGroup = 441;
// Differs from the send popup's group because the history can be opened from that popup; with a
// shared number, switching a history tab could turn off a gift tab underneath.
constexpr int kHistoryTabGroup = 443;

// Get-or-create for a component at a path: a missing object is made, then a missing component is
// added, so callers use the result without a null check. Repeated calls for the same path reuse
// what is there, which SetDeco relies on each time an arrow is pressed.
template <class T>
T* FlowerAt(engine::Object& parent, std::string_view path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  auto* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}

// Creates the label when the template has none at that path, so a button gets its caption either
// way.
void FlowerText(engine::Object& parent, std::string_view path, std::string text) {
  FlowerAt<widgets::UILabel>(parent, path)->SetText(std::move(text));
}

template <class F>
void FlowerClick(widgets::UIButton* button, F&& f) {
  widgets::EventDelegate::Set(button->onClick, std::forward<F>(f));
}

template <class F>
void FlowerClickAt(engine::Object& parent, std::string_view path, F&& f) {
  FlowerClick(FlowerAt<widgets::UIButton>(parent, path), std::forward<F>(f));
}

// Null while no UI manager exists, for example during shutdown, so callers test the result before
// opening or closing a popup.
ui::UIManager* FlowerUi() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

routine::HubFlowerGift* FlowerHub() { return routine::Hub<routine::HubFlowerGift>(); }

// The lord's own standing, or a default-constructed one while GameData holds none, so pages can
// draw before the first reply. The fallback is static because a reference is returned: a local
// would be gone by the time the caller reads it.
const pc::MyBouquetGiftInfo& MyStanding() {
  static const pc::MyBouquetGiftInfo none{};
  const auto& held = core::GameData::FlowerGift;
  return held && held->myFlowerGiftInfo ? *held->myFlowerGiftInfo : none;
}

// "-" for a lord without a place or points.
std::string PlaceOf(const pc::RankingInfoForActionPoint& r) {
  // Both conditions must hold: place 3 with 40 points gives "3", while place 3 with 0 points, or
  // place 0 with 40, gives "-".
  return r.Ranking != 0 && r.Point > 0 ? std::to_string(r.Ranking) : std::string("-");
}


// Byte channels are divided by 255 to reach the widget's 0 to 1 range: 255 becomes 1.0 and 51
// becomes 0.2. Alpha is taken from the converted code as well.
void TintLabel(widgets::UILabel* label, std::string_view hex) {
  const rules::Color32 c = G::ConvertHexCodeToColor32(hex);
  label->color = widgets::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// A buff row: its icon and explanation, filled by the shared list row.
void BuffRow(engine::Object& parent, const std::string& name, nDataTables::BuffEffectIDType type) {
  // Finds the row by name or makes it. Callers number rows from "0" and empty the parent
  // beforehand; otherwise going from three buffs to one would refill "0" and leave the old "1" and
  // "2" standing.
  engine::Object* row = widgets::FindOrCreatePath(parent, name);
  FlowerAt<widgets::UISprite>(*row, "BuffIcon");
  FlowerAt<widgets::UILabel>(*row, "BuffExplainValue");
  FlowerAt<ui::CommonList>(*row, "")->SetInfoForBuff(type);
}

// Forwards the hub's flower hooks to the flower popup on its object.
class FlowerObserver : public core::GameNotification {
 public:
  // One observer class serves both popups: the lookup gives null for the one that is not on this
  // object. The passion page asks for its standing again (true), since a gift can change the
  // lord's points.
  void OnSendBouquetGift(nDataTables::GreatManType type, int64_t popular, const std::string& name,
                         GiftType gift, int64_t point, const std::string& lord) override {
    if (auto* p = GetObject().GetComponent<FlowerGiftSendPopup>())
      p->OnSendBouquetGift(type, popular, name, gift, point, lord);
    if (auto* p = GetObject().GetComponent<FlowerGiftMyPassionPopup>()) p->Refresh(true);
  }
  // The standing has just arrived, so the passion page fetches the ranking alone. Passing true
  // here would request the standing again, and its reply would call this hook once more without
  // end.
  void OnGetLordBouquetGiftInfo() override {
    if (auto* p = GetObject().GetComponent<FlowerGiftMyPassionPopup>()) p->Refresh(false);
  }
  void OnChangeInvenItem() override {
    if (auto* p = GetObject().GetComponent<FlowerGiftSendPopup>()) p->OnChangeInvenItem();
  }
  // No request is needed: SetInfo gets the popup's own popularityInfo back, which makes its first
  // assignment a copy onto itself, and the buff rows are rebuilt from the town data held in
  // GameData.
  void OnChangeBuffInfo() override {
    if (auto* p = GetObject().GetComponent<FlowerGiftMyPassionPopup>())
      p->SetInfo(p->popularityInfo);
  }
};

// Adds the observer once per object; a second one would answer the same hook twice, restarting
// effects and doubling requests.
void FlowerObserve(engine::Object& o) {
  if (!o.GetComponent<FlowerObserver>()) o.AddComponent<FlowerObserver>();
}

// A delay of zero or less finishes without waiting, so an effect timed at 0 goes straight on to
// its next step. Callers can await the result in either case.
engine::Routine AfterSeconds(float sec) {
  if (sec > 0) {
    engine::WaitSeconds wait{sec};
    co_await wait;
  }
}

}  // namespace

// ---- Ranking -------------------------------------------------------------------------------

void FlowerGiftRankingPopup::Awake() {
  // The base runs first because the lines below already reach through the parts.
  PopupController::Awake();
  FlowerClick(searchButton.Get(), [this] { OnSearchLord(); });
  FlowerClick(benefitButton.Get(), [this] { OnFlowerBenefit(); });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
  FlowerClick(closeAllButton.Get(), [this] { OnCloseAllPopup(); });
  FlowerText(searchButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 3));
  FlowerText(benefitButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 5));
}

// Expects the ranking list, then the lord's own entry. The pointer form of any_cast gives null
// unless the stored type matches exactly, so too few arguments or a wrong type leave the popup
// unfilled rather than throwing. The other SetQueuedArgs methods here work the same way.
void FlowerGiftRankingPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  const auto* list = std::any_cast<std::vector<pc::RankingInfoForActionPoint>>(&args[0]);
  const auto* mine = std::any_cast<pc::RankingInfoForActionPoint>(&args[1]);
  if (list && mine) SetInfo(*list, *mine);
}

// Rebuilds the whole list on each call: the old rows go first, then one row is made for each entry
// in the order given. The order is not checked or sorted here.
void FlowerGiftRankingPopup::SetInfo(const std::vector<pc::RankingInfoForActionPoint>& list,
                                     const pc::RankingInfoForActionPoint& mine) {
  myRankLabel->SetText(rules::LocalText(kFlowerTexts, 2, PlaceOf(mine)));
  empty->SetActive(list.empty());
  GetEngine().DestroyChildren(grid.Get());
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Rows are named by their position from 1, not by the Ranking field: the first entry is "1"
    // even if its place is shared or different.
    auto* row = grid->CreateChild(std::to_string(i + 1))->AddComponent<FlowerGiftRankingList>();
    // The row is added from code, so its parts are bound before SetInfo writes through them.
    row->BindParts();
    row->SetInfo(list[i]);
  }
  // Runs after the loop so that the layout sees the full set of rows.
  if (auto* layout = grid->GetComponent<widgets::UIGrid>()) layout->Reposition();
}

void FlowerGiftRankingList::Awake() {
  View::Awake();
  // A row can be destroyed by the next SetInfo of the popup, so its click handler holds a weak
  // handle and does nothing once the row is gone. The popups' own buttons capture this directly.
  auto weak = WeakAs<FlowerGiftRankingList>();
  FlowerClick(visitButton.Get(), [weak] {
    if (auto* self = weak.Get()) self->OnOtherLordInfo();
  });
}

void FlowerGiftRankingList::SetInfo(const pc::RankingInfoForActionPoint& _RankingInfo) {
  // Kept as a copy: SetRank reads it below, and the visit button needs the lord's id long after
  // the caller's list is gone.
  rankingInfo = _RankingInfo;
  const auto& e = rankingInfo;
  rankLabel->SetText(rules::LocalText(kFlowerTexts, 64, std::to_string(e.Ranking)));
  // A missing alliance name and an empty one are treated alike: both show the text for a lord
  // without an alliance.
  const std::string alliance = e.TargetAllianceName.value_or("");
  allianceLabel->SetText(alliance.empty() ? rules::LocalText(kFlowerTexts, 80)
                                          : widgets::EscapeMarkup(alliance));
  login::SetProfileImageTexture(portrait.Get(), e.TargetUUID.value_or(""),
                                nDataTables::GreatManType(e.TargetMainGreatManType), false);
  // Player names may contain characters the label reads as markup, so they are escaped and appear
  // as typed.
  nameLabel->SetText(widgets::EscapeMarkup(e.TargetName.value_or("")));
  pointLabel->SetText(base::Grouped(e.Point));
  SetRank();
}

// Looks up the entry's place in the rank table and shows the background and flags when a row
// exists. The label is set to white before the early return, so a place without a row does not
// keep an earlier tint.
void FlowerGiftRankingList::SetRank() {
  // A rank with a look of its own: its flags and colours; others plain white.
  const nDataTables::cGift_RankMapping* look = nullptr;
  if (auto table = datatables::FlowerGiftTable())
    for (const auto& m : table->Gift_RankMapping)
      if (m.Ranking == rankingInfo.Ranking) {
        look = &m;
        break;
      }
  for (engine::Object* o : {&rankBackground->GetObject(), &flag1->GetObject(), &flag2->GetObject()})
    o->SetActive(look != nullptr);
  rankLabel->color = widgets::Color::White();
  widgets::ShowColourOnDump(rankLabel->GetObject());
  if (!look) return;
  TintLabel(rankLabel.Get(), look->LabelColor);
  const auto tint = [](std::string_view hex) {
    const rules::Color32 c = G::ConvertHexCodeToColor32(hex);
    return widgets::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  };
  // The gradient is switched on together with its two colours, as the sprite applies them only
  // when this flag is set.
  rankBackground->applyGradient = true;
  rankBackground->gradientBottom = tint(look->ListBottomColor);
  rankBackground->gradientTop = tint(look->ListTopColor);
  flag1->SetSpriteName(look->SpritesName);
  flag2->SetSpriteName(look->SpritesName);
}

void FlowerGiftRankingList::OnOtherLordInfo() {
  login::OpenLordPopup(rankingInfo.TargetUUID.value_or(""));
}

void FlowerGiftRankingPopup::OnSearchLord() {
  auto weak = WeakAs<FlowerGiftRankingPopup>();
  // The lord chooser can outlive this popup. If the ranking has gone when a lord is picked, the
  // callback opens that lord's popup itself, so the choice has the same result either way.
  login::OpenPopup_SelectLord_Common([weak](const std::string& lordID, const std::string& name) {
    if (auto* self = weak.Get())
      self->OnSearchLord_CB(lordID, name);
    else
      login::OpenLordPopup(lordID);
  });
}

void FlowerGiftRankingPopup::OnSearchLord_CB(const std::string& _LordID, const std::string&) {
  login::OpenLordPopup(_LordID);
}

void FlowerGiftRankingPopup::OnFlowerBenefit() {
  // Opens the ranker decoration page on its Popularity section.
  if (auto* hub = routine::Hub<routine::HubEvents>())
    hub->OpenPopup_RankerDecorationInfo(rules::GameUtils::RankerDecorationRankType::Popularity);
}

void FlowerGiftRankingPopup::OnCloseAllPopup() {
  if (auto* ui = FlowerUi()) ui->CloseAllPopup();
}

void FlowerGiftRankingPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftRanking);
}

// ---- My passion ----------------------------------------------------------------------------

void FlowerGiftMyPassionPopup::Awake() {
  PopupController::Awake();
  FlowerObserve(GetObject());
  // Makes the numbered panels "0" up to kDecoCount - 1 in advance, the names SetDeco looks up when
  // it switches between them.
  for (int i = 0; i < kDecoCount; ++i) widgets::FindOrCreatePath(*deco, std::to_string(i));
  FlowerClick(leftArrow.Get(), [this] { On1BenefitLeftArrow(); });
  FlowerClick(rightArrow.Get(), [this] { On1BenefitRightArrow(); });
  FlowerClick(gradeButton.Get(), [this] { OnGradeBenefit(); });
  FlowerClick(rankingButton.Get(), [this] { OnRanking(); });
  FlowerClick(historyButton.Get(), [this] { OnHistory(); });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
  FlowerClick(closeAllButton.Get(), [this] { OnCloseAllPopup(); });
  FlowerText(gradeButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 44));
  FlowerText(rankingButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 1));
  FlowerText(historyButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 50));
}

void FlowerGiftMyPassionPopup::On1BenefitLeftArrow() {
  // Steps back with wrap-around: with three panels the index goes 2, 1, 0 and then 2 again. The
  // right arrow wraps the other way, so decoIndex stays between 0 and kDecoCount - 1.
  decoIndex = decoIndex <= 0 ? kDecoCount - 1 : decoIndex - 1;
  SetDeco(decoIndex);
}

void FlowerGiftMyPassionPopup::On1BenefitRightArrow() {
  decoIndex = decoIndex + 1 >= kDecoCount ? 0 : decoIndex + 1;
  SetDeco(decoIndex);
}

void FlowerGiftMyPassionPopup::OnGradeBenefit() {
  if (auto* ui = FlowerUi()) ui->MakePopup(PopupType::FlowerGiftPassionGradeInfo);
}

void FlowerGiftMyPassionPopup::OnRanking() {
  if (auto* hub = FlowerHub()) hub->OpenPopup_FlowerGiftRanking(false);
}

void FlowerGiftMyPassionPopup::OnHistory() {
  if (auto* hub = FlowerHub()) hub->OpenPopup_FlowerGiftHistory();
}

void FlowerGiftMyPassionPopup::OnCloseAllPopup() {
  if (auto* ui = FlowerUi()) ui->CloseAllPopup();
}

void FlowerGiftMyPassionPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* info = std::any_cast<pc::RankingInfoForActionPoint>(&args[0])) SetInfo(*info);
}

// Entry point for the opening arguments, for the ranking reply in Refresh and for a buff change.
// It redraws the page from the ranking passed in plus the standing and buffs in GameData, so those
// must be current before it is called. The tutorial is offered on refreshes too, not just on
// opening.
void FlowerGiftMyPassionPopup::SetInfo(const pc::RankingInfoForActionPoint& info) {
  popularityInfo = info;
  seasonLabel->SetText(G::GetNextFlowerGiftTimeString());
  SetPopularityInfo();
  SetPassionInfo();
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_PassionInfo);
}

void FlowerGiftMyPassionPopup::SetPopularityInfo() {
  // Redraws the panel the lord had chosen, so a refresh does not jump back to the first one.
  SetDeco(decoIndex);
  // The place comes from the ranking reply, the points below from the standing in GameData. The
  // two arrive through separate requests, which is why Refresh can fetch them one after the other.
  rankLabel->SetText(rules::LocalText(kFlowerTexts, 35, PlaceOf(popularityInfo)));
  pointLabel->SetText(rules::LocalText(kFlowerTexts, 36, base::Grouped(MyStanding().PopularPoint)));
}

// Fills the passion half in three steps: progress toward the next threshold, the benefits of the
// current grade, then the passion buffs running in the town. The last step also sets
// lastPassionBuffList, which Update uses for the countdown.
void FlowerGiftMyPassionPopup::SetPassionInfo() {
  const int64_t points = MyStanding().PassionPoint;
  const int grade = MyStanding().PassionGrade;
  // A null result means there is no further threshold, so a fixed text replaces the "points of
  // goal" line.
  if (const auto* next = G::NextPassionThreshold(points))
    passionLabel->SetText(
        rules::LocalText(kFlowerTexts, 40, base::Grouped(points), base::Grouped(next->PassionPoint)));
  else
    passionLabel->SetText(rules::LocalText(kFlowerTexts, 46));
  gradeLabel->SetText(rules::LocalText(kFlowerTexts, 39, std::to_string(grade)));
  benefitTitle->SetText(rules::LocalText(kFlowerTexts, 41, std::to_string(grade)));

  GetEngine().DestroyChildren(benefits.Get());
  auto table = datatables::FlowerGiftTable();
  // One pass fills both lists: gradeBuffs holds what the current grade grants, while allBuffs
  // holds the buffs of every grade and serves below to tell passion buffs from the town's others.
  std::vector<nDataTables::BuffEffectIDType> gradeBuffs, allBuffs;
  if (table)
    for (const auto& row : table->Gift_PassionBuff) {
      allBuffs.push_back(row.BuffEffectIDType);
      if (row.PassionGrade == grade) gradeBuffs.push_back(row.BuffEffectIDType);
    }
  for (std::size_t i = 0; i < gradeBuffs.size(); ++i)
    BuffRow(*benefits, std::to_string(i), gradeBuffs[i]);
  // The notice stands in for missing rows and names the next grade: at grade 0 without benefits it
  // is given 1.
  benefitEmpty->GetObject().SetActive(gradeBuffs.empty());
  if (gradeBuffs.empty())
    benefitEmpty->SetText(rules::LocalText(kFlowerTexts, 42, std::to_string(grade + 1)));

  GetEngine().DestroyChildren(inForce.Get());
  // Cleared before the town data is checked, so if that data is absent the page shows no buffs and
  // Update stops counting down an old one.
  lastPassionBuffList.clear();
  const auto& town = core::GameData::MyTownInfo;
  // Each level can be missing before the town is loaded, so the chain is tested from the outside
  // in. Of the town's buffs, those whose id occurs in the passion table are kept, whatever grade
  // they belong to; a buff from an earlier grade therefore still shows while it runs.
  if (town && town->MyBuffEffectInfo_data && town->MyBuffEffectInfo_data->BuffEffectInfo)
    for (const auto& b :
         town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList.value_or(std::vector<pc::Buff>{}))
      if (std::find(allBuffs.begin(), allBuffs.end(), nDataTables::BuffEffectIDType(b.BuffID)) !=
          allBuffs.end())
        lastPassionBuffList.push_back(b);
  inForceEmpty->SetActive(lastPassionBuffList.empty());
  // Written here just for the empty case; with a buff in the list, Update writes this label on its
  // next pass.
  if (lastPassionBuffList.empty()) remainLabel->SetText(rules::LocalText(kFlowerTexts, 43));
  for (std::size_t i = 0; i < lastPassionBuffList.size(); ++i)
    BuffRow(*inForce, std::to_string(i),
            nDataTables::BuffEffectIDType(lastPassionBuffList[i].BuffID));
}

void FlowerGiftMyPassionPopup::SetDeco(int active) {
  // An index outside the range shows the nearest panel; without the clamp no panel would match and
  // the area would be blank.
  active = std::clamp(active, 0, kDecoCount - 1);
  // Each panel is a picture of its own, so the one shown is the one seen.
  for (int i = 0; i < kDecoCount; ++i)
    FlowerAt<widgets::UISprite>(*deco, std::to_string(i))->GetObject().SetActive(i == active);
}

// Keeps both countdowns moving. The time left is that of the first buff in the list and stops at
// zero: with an EndTick of 500 and a server time of 700 it shows 0, not -200, until the buff list
// is refreshed.
void FlowerGiftMyPassionPopup::Update() {
  seasonLabel->SetText(G::GetNextFlowerGiftTimeString());
  if (!lastPassionBuffList.empty()) {
    const int64_t left = std::max<int64_t>(
        0, lastPassionBuffList.front().EndTick - routine::HubNet::CurrentServerTime());
    remainLabel->SetText(rules::LocalText(kFlowerTexts, 45, G::GetTimeTextUseNanoSec(left)));
  }
}

// Refreshes in up to two steps. With standingToo, it requests the standing and returns; the
// observer then calls back with false, which requests the ranking, and that reply runs SetInfo.
// The order matters because SetInfo reads the standing from GameData while it draws.
void FlowerGiftMyPassionPopup::Refresh(bool standingToo) {
  auto weak = WeakAs<FlowerGiftMyPassionPopup>();
  auto show = [weak] {
    if (auto* hud = routine::Hub<routine::HubHudRequests>())
      hud->ReqGetCurrentRanking(nDataTables::ActionPointRankingType::APRT_PopularityPoint_Lord,
                                [weak](const std::shared_ptr<pc::RankingInfoForActionPoint>& r) {
                                  // The reply may come after the popup has closed, hence the weak
                                  // handle. A null reply draws the page with a default entry
                                  // instead of leaving the old place on screen.
                                  if (auto* p = weak.Get())
                                    p->SetInfo(r ? *r : pc::RankingInfoForActionPoint{});
                                });
  };
  if (standingToo) {
    // The standing's own hook shows it again when its reply comes.
    if (auto* hub = FlowerHub()) hub->ReqGetLordBouquetGiftInfo();
    return;
  }
  show();
}

void FlowerGiftMyPassionPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftMyPassion);
}

// ---- Passion grades ------------------------------------------------------------------------

void FlowerGiftPassionGradeInfoPopup::Awake() {
  PopupController::Awake();
  FlowerClick(backButton.Get(), [this] {
    if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftPassionGradeInfo);
  });
  // The list depends on the tables alone, so it is built once here and the popup takes no
  // arguments. Without benefit rows it stays empty.
  auto table = datatables::FlowerGiftTable();
  if (!table || table->Gift_PassionBuff.empty()) return;
  // Takes the last row's grade as the highest, so the table has to be ordered by grade. Rows
  // graded 1, 1, 3 produce list rows for 1, 2 and 3, where 2 receives an empty set of buffs.
  const int last = table->Gift_PassionBuff.back().PassionGrade;
  for (int g = 1; g <= last; ++g) {
    std::vector<nDataTables::cGift_PassionBuff> buffs;
    for (const auto& b : table->Gift_PassionBuff)
      if (b.PassionGrade == g) buffs.push_back(b);
    auto* row =
        grid->CreateChild(std::to_string(g))->AddComponent<FlowerGiftPassionGradeInfoList>();
    row->BindParts();
    row->SetInfo(buffs);
  }
}

void FlowerGiftPassionGradeInfoList::SetInfo(
    const std::vector<nDataTables::cGift_PassionBuff>& _InfoList) {
  // A grade without benefit rows has nothing to show.
  if (_InfoList.empty()) return;
  // The caller groups the rows by grade, so the first one speaks for the whole list.
  const int grade = _InfoList.front().PassionGrade;
  gradeLabel->SetText(std::to_string(grade));
  // The points needed for the grade come from a different table than its buffs. The value stays 0
  // when no attribute row matches; with several matches the last one counts.
  int need = 0;
  if (auto table = datatables::FlowerGiftTable())
    for (const auto& a : table->Gift_PassionAttribute)
      if (a.PassionGrade == grade) need = a.PassionPoint;
  pointLabel->SetText(base::Grouped(need));
  GetEngine().DestroyChildren(buffGrid.Get());
  int i = 0;
  for (const auto& b : _InfoList) BuffRow(*buffGrid, std::to_string(i++), b.BuffEffectIDType);
}

// ---- Sending -------------------------------------------------------------------------------

void FlowerGiftSendList::Awake() {
  View::Awake();
  auto weak = WeakAs<FlowerGiftSendList>();
  FlowerClick(sendButton.Get(), [weak] {
    if (auto* self = weak.Get()) self->OnSend();
  });
  FlowerClick(buyButton.Get(), [weak] {
    if (auto* self = weak.Get()) self->OnBuy();
  });
  FlowerText(buyButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 14));
}

// Fills a bundle row and keeps the bundle and the receiver's name, which OnSend uses later. It
// runs again on the same pooled row for other bundles, so both buttons are set on each call.
void FlowerGiftSendList::SetInfo(const nDataTables::cGift_SendDisplay& _Info,
                                 const std::string& _Nickname) {
  info = _Info;
  nickname = _Nickname;
  const std::string bundle = std::to_string(info.BundleValue);
  nameLabel->SetText(rules::LocalText(kFlowerTexts, info.BundleNamcCSV, bundle));
  explainLabel->SetText(rules::LocalText(kFlowerTexts, info.BundleExplainCSV, bundle));
  sendLabel->SetText(rules::LocalText(kFlowerTexts, info.BundleSendCSV));
  const rules::Color32 c = G::GetItemBGColor(info.ItemGradeType);
  backgroundSprite->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  itemSprite->SetSpriteName(info.Icon);
  // Exactly one of the two buttons is shown. For a bundle of 10, holding 10 items shows send and
  // holding 9 shows buy.
  const bool affordable = G::GetItemCount(info.ItemType) >= info.BundleValue;
  sendButton->GetObject().SetActive(affordable);
  buyButton->GetObject().SetActive(!affordable);
}

// Sends at once when the lord has chosen to skip confirmations, and otherwise hands the bundle and
// name to the confirmation popup, which sends them itself. The saved flag is read on each press,
// so a change of the toggle applies to rows already built.
void FlowerGiftSendList::OnSend() {
  bool skip = false;
  G::LoadLocalData(nDataTables::LocalSaveKey::LSK_GiftPopupSkip, skip);
  if (skip) {
    if (auto* hub = FlowerHub()) hub->ReqSendBouquetGift(nickname, info.GiftType, info.BundleValue);
    return;
  }
  if (auto* ui = FlowerUi())
    if (auto* confirm = ui->MakePopup<FlowerGiftSendConfirmPopup>(PopupType::FlowerGiftSendConfirm))
      confirm->SetInfo(info, nickname);
}

void FlowerGiftSendList::OnBuy() { OpenGiftGoodsShop(info.GiftType); }

void FlowerGiftSendPopup::Awake() {
  PopupController::Awake();
  // Without the observer the popup would not hear that a gift was sent or that the item count
  // changed.
  FlowerObserve(GetObject());
  flowerTab->group = kGiftTabGroup;
  eggTab->group = kGiftTabGroup;
  FlowerText(flowerTab->GetObject(), "Label", rules::LocalText(kFlowerTexts, 10));
  FlowerText(eggTab->GetObject(), "Label", rules::LocalText(kFlowerTexts, 11));
  FlowerText(skipToggle->GetObject(), "Label", rules::LocalText(kFlowerTexts, 12));
  widgets::EventDelegate::Set(flowerTab->onChange, [this] { OnToggleFlowerGift(); });
  widgets::EventDelegate::Set(eggTab->onChange, [this] { OnToggleEggGift(); });
  widgets::EventDelegate::Set(skipToggle->onChange, [this] { OnToggleConfirmSkip(); });
  FlowerClick(historyButton.Get(), [this] { OnHistory(); });
  FlowerClick(rankingButton.Get(), [this] { OnRanking(); });
  FlowerClick(previewButton.Get(), [this] { OnSharePreview(); });
  FlowerClick(shopButton.Get(), [this] { OnFlowerGiftShop(); });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
  FlowerClick(closeAllButton.Get(), [this] { OnCloseAllPopup(); });
  FlowerText(historyButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 50));
  FlowerText(rankingButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 1));
  FlowerText(previewButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 13));
  // The rising points and the thanks message start hidden; StartEffect shows them once a gift has
  // gone through.
  upLabel->GetObject().SetActive(false);
  // The rising points take the gift's colour: a flower's and an egg's read apart.
  widgets::ShowColourOnDump(upLabel->GetObject());
  appreciateMsg->SetActive(false);
  // A template without its own burst still shows one.
  for (auto [obj, sprite] : {std::pair{flowerEffectObj.Get(), "fx_gift_flower"},
                             std::pair{eggEffectObj.Get(), "fx_gift_egg"}}) {
    if (!obj->GetComponent<widgets::UIWidget>())
      obj->AddComponent<widgets::UISprite>()->SetSpriteName(sprite);
    obj->SetActive(false);
  }
  // The template serves as the pool's source for rows and is not itself a row, so it stays hidden.
  rowTemplate->SetActive(false);
  scrollView->movement = widgets::Movement::Vertical;
  objectPool = grid->GetComponent<ui::ObjectPool>();
  if (!objectPool) objectPool = grid->AddComponent<ui::ObjectPool>();
  // The template is the pool's one entry, which is why OnToggleGiftType asks for index 0.
  objectPool->Objects = {rowTemplate->Weak()};
}

void FlowerGiftSendPopup::OnToggleFlowerGift() {
  // The change event also reaches the tab being switched off. Without this test that tab would set
  // giftType back to its own kind and rebuild the wrong list.
  if (!flowerTab->Value()) return;
  giftType = GiftType::GFT_Flower;
  OnToggleGiftType(giftType, true);
}

void FlowerGiftSendPopup::OnToggleEggGift() {
  if (!eggTab->Value()) return;
  giftType = GiftType::GFT_Egg;
  OnToggleGiftType(giftType, true);
}

// Stores the choice that FlowerGiftSendList::OnSend reads before deciding whether to ask.
void FlowerGiftSendPopup::OnToggleConfirmSkip() {
  if (auto* t = skipToggle.Get())
    G::SaveLocalData(nDataTables::LocalSaveKey::LSK_GiftPopupSkip, t->Value());
}

void FlowerGiftSendPopup::OnHistory() {
  // Passes the lord shown in this popup, so the history is that lord's; the passion page calls the
  // same method without an id.
  if (auto* hub = FlowerHub()) hub->OpenPopup_FlowerGiftHistory(lordID);
}

void FlowerGiftSendPopup::OnRanking() {
  if (auto* hub = FlowerHub()) hub->OpenPopup_FlowerGiftRanking(false);
}

void FlowerGiftSendPopup::OnSharePreview() {
  if (auto* ui = FlowerUi()) ui->MakePopup(PopupType::FlowerGiftPreview);
}

void FlowerGiftSendPopup::OnFlowerGiftShop() { OpenGiftGoodsShop(giftType); }

void FlowerGiftSendPopup::OnCloseAllPopup() {
  if (auto* ui = FlowerUi()) ui->CloseAllPopup();
}

// An item gained or spent can turn a send button into a buy button or back, so the rows are
// refilled. Passing false keeps the scroll position, as the lord may be halfway down the list.
void FlowerGiftSendPopup::OnChangeInvenItem() {
  SetHaveItem();
  OnToggleGiftType(giftType, false);
}

// Expects the portrait type, the popularity points, the nickname and the lord id, in that order.
// The points must be stored as int64_t: a plain int would not match and nothing would be filled
// in.
void FlowerGiftSendPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 4) return;
  const auto* type = std::any_cast<nDataTables::GreatManType>(&args[0]);
  const auto* popular = std::any_cast<int64_t>(&args[1]);
  const auto* name = std::any_cast<std::string>(&args[2]);
  const auto* lord = std::any_cast<std::string>(&args[3]);
  if (type && popular && name && lord) SetInfo(*type, *popular, *name, *lord);
}

void FlowerGiftSendPopup::SetInfo(nDataTables::GreatManType type, int64_t popular,
                                  const std::string& name, const std::string& lord) {
  greatmanType = type;
  popularPoint = popular;
  nickname = name;
  lordID = lord;
  seasonLabel->SetText(G::GetNextFlowerGiftTimeString());
  popularityLabel->SetText(base::Grouped(popularPoint));
  nicknameLabel->SetText(widgets::EscapeMarkup(nickname));
  login::SetProfileImageTexture(portrait.Get(), lordID, greatmanType, false);
  bool skip = false;
  G::LoadLocalData(nDataTables::LocalSaveKey::LSK_GiftPopupSkip, skip);
  // Set with notification, so OnToggleConfirmSkip may run and save the value just loaded, which
  // leaves the stored choice as it was.
  skipToggle->Set(skip, true);
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_FlowerSend);
  // The starting tab builds the rows.
  if (giftType == GiftType::GFT_Egg)
    eggTab->Set(true, true);
  else
    flowerTab->Set(true, true);
}

void FlowerGiftSendPopup::SetHaveItem() {
  const auto* attribute = G::FlowerGiftAttribute(giftType);
  // Without an attribute row the material item is unknown, and the count and icon keep what they
  // showed.
  if (!attribute) return;
  haveCountLabel->SetText(base::Grouped(G::GetItemCount(attribute->GiftMaterialItemType)));
  haveItemSprite->SetSpriteName(G::GetItemIconName(attribute->GiftMaterialItemType));
}

// Rebuilds the bundle rows from the pool: rows go back, are renamed, and are then taken out again
// for the bundles of this type. A tab change also returns the scroll to the top.
void FlowerGiftSendPopup::OnToggleGiftType(GiftType type, bool reset) {
  objectPool->ReturnAll(false);
  // A returned row must not answer to a shown row's name.
  for (engine::Object* o : objectPool->GetObjectListAll()) o->SetName("Pooled");
  SetHaveItem();
  int i = 0;
  for (const auto* row : G::FlowerSendRows(type)) {
    engine::Object* o = objectPool->GetObject(0, true);
    if (!o) continue;
    // Counted after the null check, so the shown rows are named "1", "2", "3" without gaps even if
    // the pool fails to supply one.
    o->SetName(std::to_string(++i));
    // A reused row already has its component; it is added just for a row fresh from the template,
    // so click handlers are not set up twice.
    auto* list = o->GetComponent<FlowerGiftSendList>();
    if (!list) list = o->AddComponent<FlowerGiftSendList>();
    list->BindParts();
    list->SetInfo(*row, nickname);
  }
  objectPool->Reposition();
  if (reset) scrollView->ResetPosition();
}

void FlowerGiftSendPopup::Update() { seasonLabel->SetText(G::GetNextFlowerGiftTimeString()); }

void FlowerGiftSendPopup::OnSendBouquetGift(nDataTables::GreatManType type, int64_t popular,
                                            const std::string& name, GiftType gift, int64_t point,
                                            const std::string& lord) {
  // The hook reports gifts by receiver. One for another lord must not replace the name and points
  // of the lord shown here.
  if (lord != lordID) return;
  // Here point is the gain shown rising, while popular is the receiver's total that SetInfo
  // displays. lordID is passed back in, so the popup stays on the same lord.
  StartEffect(gift, point);
  SetInfo(type, popular, name, lordID);
}

// Plays the feedback for a sent gift as four separate routines: the rising points, the thanks
// message and one burst for each gift kind. Each has its own start delay and length and its own
// handle, so one can end or be restarted without touching the others.
void FlowerGiftSendPopup::StartEffect(GiftType type, int64_t point) {
  if (!GetObject().ActiveInHierarchy()) return;
  auto weak = WeakAs<FlowerGiftSendPopup>();
  // These lambdas capture nothing and take the handle as a parameter. A coroutine copies its
  // parameters into its own frame, while captures stay in the lambda object, which is gone once
  // StartEffect returns and the routine is still waiting.
  auto up = [](engine::WeakHandle<FlowerGiftSendPopup> w, GiftType t,
               int64_t p) -> engine::Routine {
    if (auto* s = w.Get()) co_await AfterSeconds(s->upEffectStartSec);
    // Looked up again after the wait, since the popup may have been destroyed in the meantime.
    // Pointers fetched before a co_await are not used after it.
    auto* s = w.Get();
    if (!s) co_return;
    // A gift type of none leaves the label's colour alone; a flower takes flowerColor and the
    // remaining type eggColor.
    if (t != GiftType::GFT_None)
      TintLabel(s->upLabel.Get(), t == GiftType::GFT_Flower ? s->flowerColor : s->eggColor);
    s->upLabel->SetText(base::Grouped(p));
    s->upLabel->GetObject().SetActive(true);
    // The points rise from where the label rests; a template may give its own path.
    engine::Object& label = s->upLabel->GetObject();
    // The tween made here stays on the label. Later sends find it and replay the same path;
    // measuring the start again could catch the label in mid-rise and make it climb higher with
    // each send.
    auto* rise = label.GetComponent<widgets::TweenPosition>();
    if (!rise) {
      rise = label.AddComponent<widgets::TweenPosition>();
      rise->from = label.LocalPosition();
      // A label resting at height 10 ends at 70, as 60 is added to its resting place.
      rise->to = rise->from + engine::Vec3{0, 60, 0};
      // The lower bound keeps the duration above zero when the effect length is set to 0.
      rise->duration = std::max(0.01f, s->upEffectSec);
    }
    rise->ResetToBeginning();
    rise->PlayForward();
    co_await AfterSeconds(s->upEffectSec);
    if (auto* e = w.Get()) e->upLabel->GetObject().SetActive(false);
  };
  auto thanks = [](engine::WeakHandle<FlowerGiftSendPopup> w, GiftType t) -> engine::Routine {
    // Tweens are rewound before the delay and started after it. They are held weakly because a
    // child object can vanish during the wait, and the search includes inactive children since the
    // message is normally hidden at this point.
    std::vector<engine::WeakHandle<widgets::UITweener>> tweens;
    if (auto* s = w.Get()) {
      for (auto* tw : s->appreciateMsg->GetComponentsInChildren<widgets::UITweener>(true)) {
        tw->ResetToBeginning();
        tweens.push_back(tw->WeakAs<widgets::UITweener>());
      }
      co_await AfterSeconds(s->appreciateEffectStartSec);
    }
    auto* s = w.Get();
    if (!s) co_return;
    for (auto& tw : tweens)
      if (auto* on = tw.Get()) on->PlayForward();
    // Hidden first for both gift kinds: an egg sent right after a flower takes the old message
    // away and ends here, while a flower shows the message afresh.
    s->appreciateMsg->SetActive(false);
    if (t != GiftType::GFT_Flower) co_return;
    const auto& lord =
        core::GameData::MyTownInfo ? core::GameData::MyTownInfo->MyLordInfo_data : nullptr;
    // The thanks text carries the name of the lord at this device, not the receiver's. It is blank
    // if the lord's data has not been loaded.
    const std::string me = lord && lord->LordInfo ? lord->LordInfo->Nickname.value_or("") : "";
    s->appreciateMsgLabel->SetText(rules::LocalText(kFlowerTexts, 23, widgets::EscapeMarkup(me)));
    s->appreciateMsg->SetActive(true);
    co_await AfterSeconds(s->appreciateEffectSec);
    if (auto* e = w.Get()) e->appreciateMsg->SetActive(false);
  };
  // Runs once for each burst on every send. t is the gift that was sent, own the kind this burst
  // belongs to, and egg picks the object and timings. When a flower is sent, the flower burst
  // plays, while the egg routine just hides an egg burst left from an earlier send.
  auto burst = [](engine::WeakHandle<FlowerGiftSendPopup> w, GiftType t, GiftType own,
                  bool egg) -> engine::Routine {
    if (auto* s = w.Get())
      co_await AfterSeconds(egg ? s->eggEffectStartSec : s->flowerEffectStartSec);
    auto* s = w.Get();
    if (!s) co_return;
    engine::Object& obj = egg ? *s->eggEffectObj : *s->flowerEffectObj;
    obj.SetActive(false);
    if (t != own) co_return;
    obj.SetActive(true);  // shown again, the effect plays from its start
    co_await AfterSeconds(egg ? s->eggEffectSec : s->flowerEffectSec);
    if (auto* e = w.Get()) (egg ? *e->eggEffectObj : *e->flowerEffectObj).SetActive(false);
  };
  // A send while the effects run starts each anew.
  auto restart = [this](engine::RoutineHandle& slot, engine::Routine r) {
    // The old routine is stopped before the new one starts; otherwise its closing step would hide
    // the new effect early. With a length of 2 seconds and a second send after 1.5, the effect
    // would vanish half a second in.
    slot.Stop();
    slot = StartRoutine(std::move(r));
  };
  restart(upEffect, up(weak, type, point));
  restart(appreciateEffect, thanks(weak, type));
  restart(flowerEffect, burst(weak, type, GiftType::GFT_Flower, false));
  restart(eggEffect, burst(weak, type, GiftType::GFT_Egg, true));
}

void FlowerGiftSendPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftSend);
}

// ---- Confirmation --------------------------------------------------------------------------

void FlowerGiftSendConfirmPopup::Awake() {
  PopupController::Awake();
  FlowerClick(sendButton.Get(), [this] { OnSend(); });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
}

void FlowerGiftSendConfirmPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  const auto* row = std::any_cast<nDataTables::cGift_SendDisplay>(&args[0]);
  const auto* name = std::any_cast<std::string>(&args[1]);
  if (row && name) SetInfo(*row, *name);
}

void FlowerGiftSendConfirmPopup::SetInfo(const nDataTables::cGift_SendDisplay& row,
                                         const std::string& name) {
  info = row;
  nickname = name;
  // May be null for a gift type without an attribute row. The point rates then count as 0, and the
  // popularity line uses the text for a gift that gains none.
  const auto* attribute = G::FlowerGiftAttribute(row.GiftType);
  const int64_t n = row.BundleValue;
  titleLabel->SetText(rules::LocalText(kFlowerTexts, row.BundlePopupCSV));
  const std::string bundle = rules::LocalText(kFlowerTexts, row.BundleNamcCSV, std::to_string(n));
  explainLabel->SetText(rules::LocalText(kFlowerTexts, row.BundlePopupExplainCSV,
                                         widgets::EscapeMarkup(name), bundle, std::to_string(n)));
  const int64_t passion = G::FlowerPoints(n, attribute ? attribute->AddPassionPoint : 0);
  const int64_t popular = G::FlowerPoints(n, attribute ? attribute->AddPopularityPoint : 0);
  itemSprite->SetSpriteName(row.Icon);
  sentItemSprite->SetSpriteName(row.Icon);
  const rules::Color32 c = G::GetItemBGColor(row.ItemGradeType);
  backgroundSprite->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  passionLabel->SetText(rules::LocalText(kFlowerTexts, 16, base::Grouped(passion)));
  // Chooses between two texts: 17 when the gift adds popularity, 29 when its rate is below 1.
  const bool gains = attribute && attribute->AddPopularityPoint >= 1;
  popularityLabel->SetText(rules::LocalText(kFlowerTexts, gains ? 17 : 29, base::Grouped(popular)));
  countLabel->SetText(rules::LocalText(kFlowerTexts, 21, base::Grouped(n)));
  // Null when a gift of this size earns no announcement. The whole share block is then hidden, and
  // the tests below check grade before reading its flags.
  const auto* grade = G::FlowerShareGrade(row.GiftType, n);
  shareGrade->SetActive(grade != nullptr);
  chatShare->SetActive(grade && grade->ChatingUse == 1);
  noticeShare->SetActive(grade && grade->NotiUse == 1);
  if (grade)
    shareGradeLabel->SetText(rules::LocalText(kFlowerTexts, 18, std::to_string(grade->Grade)));
  sendLabel->SetText(rules::LocalText(kFlowerTexts, row.BundleSendCSV));
}

void FlowerGiftSendConfirmPopup::OnSend() {
  // Closed first: the confirmation never waits for the answer.
  const auto sent = info;
  // Name and bundle are copied out before the popup closes, because closing may destroy it along
  // with its fields. After that call the request uses the local copies alone.
  const std::string to = nickname;
  OnClickBackButton();
  if (auto* hub = FlowerHub()) hub->ReqSendBouquetGift(to, sent.GiftType, sent.BundleValue);
}

void FlowerGiftSendConfirmPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftSendConfirm);
}

// ---- Announcement preview ------------------------------------------------------------------

void FlowerGiftPreviewList::SetInfo(const nDataTables::cGift_ManyGiftFunction& _Info,
                                    PreviewType _Type) {
  // The sample points are those for the smallest gift that earns this announcement, with a rate of
  // 0 if the gift type has no attribute row.
  const auto* attribute = G::FlowerGiftAttribute(_Info.GiftType);
  const std::string points = std::to_string(
      G::FlowerPoints(_Info.NeedItemCount, attribute ? attribute->AddPopularityPoint : 0));
  // Both labels get the number, as just one of the two parts is made visible below.
  notifyPointLabel->SetText(points);
  chatPointLabel->SetText(points);
  const bool notify = _Type == PreviewType::Notify;
  titleLabel->SetText(rules::LocalText(kFlowerTexts, notify ? 61 : 60));
  if (notify)
    notifyTexture->mainTexture = "BackgroundImage/" + _Info.NotiTexture;
  else
    chatTexture->mainTexture = "BackgroundImage/" + _Info.ChatingTexture;
  notifyTexture->GetObject().SetActive(notify);
  chatTexture->GetObject().SetActive(!notify);
  notifyPart->SetActive(notify);
  chatPart->SetActive(!notify);
}

// Shows one announcement step as a notice, a chat line or both. The notice is created first, so it
// comes before the chat line in the grid.
void FlowerGiftPreviewGroup::SetInfo(const nDataTables::cGift_ManyGiftFunction& _Info) {
  bigList->SetActive(false);
  smallList->SetActive(false);
  // Two samples use the small template and a single one the big template. With ChatingUse 1 and
  // NotiUse 0, one big chat sample appears; with both at 0 just the title is left.
  const bool both = _Info.ChatingUse == 1 && _Info.NotiUse == 1;
  const engine::Object& row = both ? *smallList : *bigList;
  if (_Info.NotiUse == 1) CreateList(row, _Info, FlowerGiftPreviewList::PreviewType::Notify);
  if (_Info.ChatingUse == 1) CreateList(row, _Info, FlowerGiftPreviewList::PreviewType::Chatting);
  titleLabel->SetText(rules::LocalText(kFlowerTexts, 71, base::Grouped(_Info.NeedItemCount)));
}

// Names the copy after its kind, so the two samples of a group can be told apart by path.
void FlowerGiftPreviewGroup::CreateList(const engine::Object& _Template,
                                        const nDataTables::cGift_ManyGiftFunction& _Info,
                                        FlowerGiftPreviewList::PreviewType _Type) {
  widgets::CopyTemplate<FlowerGiftPreviewList>(
      GetEngine(), _Template, grid.Get(),
      _Type == FlowerGiftPreviewList::PreviewType::Notify ? "Notify" : "Chatting")
      ->SetInfo(_Info, _Type);
}

void FlowerGiftPreviewPopup::Awake() {
  PopupController::Awake();
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
  groupTemplate->SetActive(false);
  auto gifts = datatables::FlowerGiftTable();
  if (!gifts) return;
  table->columns = 1;
  // Groups are named from "1" in table order.
  int i = 0;
  for (const auto& row : gifts->Gift_ManyGiftFunction)
    widgets::CopyTemplate<FlowerGiftPreviewGroup>(GetEngine(), *groupTemplate, &table->GetObject(),
                                                  std::to_string(++i))
        ->SetInfo(row);
  // Laid out once after the loop, when the groups have their contents.
  table->Reposition();
}

void FlowerGiftPreviewPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftPreview);
}

// ---- History -------------------------------------------------------------------------------

void FlowerGiftHistoryPopup::Awake() {
  RecycledHistoryList::Awake();
  topWaitsForNetwork = true;
  // The pool holds as many rows as SetList fills at first; longer lists are shown by reusing these
  // rows during scrolling.
  objectPool->PoolCount = {kPoolRows};
  receiveTab->group = kHistoryTabGroup;
  sendTab->group = kHistoryTabGroup;
  FlowerText(receiveTab->GetObject(), "Label", rules::LocalText(kFlowerTexts, 51));
  FlowerText(sendTab->GetObject(), "Label", rules::LocalText(kFlowerTexts, 53));
  widgets::EventDelegate::Set(receiveTab->onChange, [this] { OnToggleReceive(); });
  widgets::EventDelegate::Set(sendTab->onChange, [this] { OnToggleSend(); });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
}

void FlowerGiftHistoryPopup::OnToggleReceive() {
  if (receiveTab->Value()) SetList(GiftHistorySaveType::GHST_Reception);
}

void FlowerGiftHistoryPopup::OnToggleSend() {
  if (sendTab->Value()) SetList(GiftHistorySaveType::GHST_Send);
}

// Expects the received gifts, the sent gifts and the lord whose history this is. The id is stored
// before the lists because later page requests depend on it.
void FlowerGiftHistoryPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 3) return;
  using List = std::vector<pc::LordBouquetGiftHistoryInfo>;
  const auto* received = std::any_cast<List>(&args[0]);
  const auto* sent = std::any_cast<List>(&args[1]);
  const auto* lord = std::any_cast<std::string>(&args[2]);
  if (!received || !sent || !lord) return;
  shownLordID = *lord;
  SetInfo(*received, *sent);
}

// Takes over the first page of both lists and starts on the received tab. Both tabs can then be
// shown at once without a further request.
void FlowerGiftHistoryPopup::SetInfo(std::vector<pc::LordBouquetGiftHistoryInfo> received,
                                     std::vector<pc::LordBouquetGiftHistoryInfo> sent) {
  receiveList = std::move(received);
  sendList = std::move(sent);
  receivePage = sendPage = 1;
  // A page shorter than kPage is the last one. If kPage were 20, 7 entries would end the list,
  // while exactly 20 leaves it open and one more request finds out.
  receiveEnd = receiveList.size() < static_cast<std::size_t>(kPage);
  sendEnd = sendList.size() < static_cast<std::size_t>(kPage);
  // Set quietly and built here: a tab already on would not notify, and new lists must show.
  receiveTab->Set(true, false);
  sendTab->Set(false, false);
  SetList(GiftHistorySaveType::GHST_Reception);
}

const std::vector<pc::LordBouquetGiftHistoryInfo>& FlowerGiftHistoryPopup::TabList() const {
  return tabType == GiftHistorySaveType::GHST_Reception ? receiveList : sendList;
}

// Switches the visible tab. tabType is set first because TabList, and through it Above, Below and
// FillRow, picks its list by that field.
void FlowerGiftHistoryPopup::SetList(GiftHistorySaveType type) {
  tabType = type;
  const auto& list = TabList();
  emptyObj->SetActive(list.empty());
  // Older entries can be asked for until the list of this tab has reached its end; the two tabs
  // keep separate flags.
  getable = !(type == GiftHistorySaveType::GHST_Reception ? receiveEnd : sendEnd);
  // A row id is simply the entry's index in the current list. The ids stay valid when older pages
  // arrive, as MergePage appends at the back.
  std::vector<int64_t> ids;
  for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kPoolRows); ++i)
    ids.push_back(static_cast<int64_t>(i));
  ShowRows(ids);
}

// The id before this one, or none at the top. With five entries, 0 has none above it, 4 gives 3,
// and 5, one past the end, still gives the last entry, 4.
std::optional<int64_t> FlowerGiftHistoryPopup::Above(int64_t id) const {
  if (id <= 0 || id > static_cast<int64_t>(TabList().size())) return std::nullopt;
  return id - 1;
}

// The id after this one, or none at the end. With five entries, 3 gives 4 and 4 gives none; once a
// page has been merged, 4 gives 5.
std::optional<int64_t> FlowerGiftHistoryPopup::Below(int64_t id) const {
  if (id < 0 || id + 1 >= static_cast<int64_t>(TabList().size())) return std::nullopt;
  return id + 1;
}

void FlowerGiftHistoryPopup::FillRow(engine::Object& row, int64_t id) {
  const auto& list = TabList();
  // Ignores an id that does not fit the current list, since the two tabs differ in length.
  if (id < 0 || id >= static_cast<int64_t>(list.size())) return;
  const pc::LordBouquetGiftHistoryInfo& e = list[static_cast<std::size_t>(id)];
  // Rows are named by their entry so a path finds the entry; a pooled row that showed this
  // entry before gives its name up.
  const std::string name = e.HistoryUUID.value_or("");
  if (engine::Object* parent = row.Parent())
    for (engine::Object* other : parent->Children())
      if (other != &row && other->Name() == name) other->SetName("Row");
  row.SetName(name);
  auto* view = row.GetComponent<FlowerGiftHistoryList>();
  // A recycled row keeps its view, so the component is added and its parts bound just the first
  // time the row is used.
  if (!view) {
    view = row.AddComponent<FlowerGiftHistoryList>();
    view->BindParts();
  }
  view->SetInfo(e);
}

void FlowerGiftHistoryList::Awake() {
  View::Awake();
  auto weak = WeakAs<FlowerGiftHistoryList>();
  FlowerClick(visitButton.Get(), [weak] {
    if (auto* self = weak.Get()) self->OnVisit();
  });
}

void FlowerGiftHistoryList::SetInfo(const pc::LordBouquetGiftHistoryInfo& _Info) {
  // The copy is replaced whenever the row is reused, so the visit button opens the lord of the
  // entry now shown.
  info = _Info;
  const auto& e = info;
  timeLabel->SetText(G::GetTimeTextUseNanoSec2(e.ActionTime, false));
  login::SetProfileImageTexture(portrait.Get(), e.TargetLordUUID.value_or(""),
                                nDataTables::GreatManType(e.TargetGreatManType), false);
  nameLabel->SetText(widgets::EscapeMarkup(e.TargetNickname.value_or("")));
  // The entry records an item, not a gift type, so the point rates are looked up by item. Without
  // a match the passion line is hidden.
  const auto* attribute = G::FlowerGiftAttributeOfItem(nDataTables::ItemType(e.ItemType));
  const bool passion = attribute && attribute->AddPassionPoint > 0;
  // Set in both directions, because a reused row may have had the line hidden by its previous
  // entry.
  passionLabel->GetObject().SetActive(passion);
  if (passion)
    passionLabel->SetText(rules::LocalText(
        kFlowerTexts, 52, base::Grouped(G::FlowerPoints(e.ItemCount, attribute->AddPassionPoint))));
  countLabel->SetText(base::Grouped(e.ItemCount));
  // The look depends on the item and the amount together, so the same gift can have different
  // icons for different bundle sizes.
  const auto* look = G::FlowerHistoryLook(nDataTables::ItemType(e.ItemType), e.ItemCount);
  // Without a look the icon is cleared, so a reused row does not keep the picture of its previous
  // entry.
  iconSprite->SetSpriteName(look ? look->Icon : std::string());
  if (look) {
    const rules::Color32 c = G::GetItemBGColor(look->ItemGradeType);
    backgroundSprite->color = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
  }
}

void FlowerGiftHistoryList::OnVisit() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftHistory);
  login::OpenLordPopup(info.TargetLordUUID.value_or(""));
}

// Adds one page to the list it was requested for, counts it and notes whether it was the last. The
// page's full length decides that, before duplicates are dropped.
void FlowerGiftHistoryPopup::MergePage(GiftHistorySaveType type,
                                       const std::vector<pc::LordBouquetGiftHistoryInfo>& page) {
  const bool receive = type == GiftHistorySaveType::GHST_Reception;
  auto& list = receive ? receiveList : sendList;
  (receive ? receivePage : sendPage) += 1;
  if (page.size() < static_cast<std::size_t>(kPage)) (receive ? receiveEnd : sendEnd) = true;
  // New gifts can shift the pages between two requests, so a page may repeat entries already held.
  // Holding A and B, a page of B and C adds just C; the insert also catches repeats within the
  // page itself.
  std::unordered_set<std::string> held;
  for (const auto& e : list) held.insert(e.HistoryUUID.value_or(""));
  for (const auto& e : page)
    if (held.insert(e.HistoryUUID.value_or("")).second) list.push_back(e);
}

// The list asks past its last entry; the row of the next entry follows from the scroll once
// the page is merged.
void FlowerGiftHistoryPopup::RequestOlder() { ReqGetBouquetGiftHistoryList(nullptr); }

// Asks for the next page of the current tab and merges the reply. done, which may be empty, runs
// after the merge if the popup still exists.
void FlowerGiftHistoryPopup::ReqGetBouquetGiftHistoryList(std::function<void()> done) {
  auto* hub = FlowerHub();
  // Left before isNetworkState is set; with no request going out, nothing would clear the flag
  // again.
  if (!hub) return;
  isNetworkState = true;
  // The tab is remembered because the lord may switch while the reply is under way. The page still
  // goes into the list it was asked for, and getable changes only if that tab is the one on
  // screen.
  const GiftHistorySaveType type = tabType;
  const bool receive = type == GiftHistorySaveType::GHST_Reception;
  auto weak = WeakAs<FlowerGiftHistoryPopup>();
  auto merged = [weak, type, done](const std::vector<pc::LordBouquetGiftHistoryInfo>& page) {
    auto* self = weak.Get();
    if (!self) return;
    self->MergePage(type, page);
    self->isNetworkState = false;
    if (self->tabType == type)
      self->getable =
          !(type == GiftHistorySaveType::GHST_Reception ? self->receiveEnd : self->sendEnd);
    if (done) done();
  };
  // The number of pages held serves as the page to ask for: 1 after the opening page, 2 after one
  // merge. Each tab counts its own.
  const int page = receive ? receivePage : sendPage;
  // Without a stored lord id the request is for the player's own history; otherwise it names the
  // lord, so older pages belong to the same history as the first.
  if (shownLordID.empty())
    hub->ReqGetBouquetGiftHistoryList(type, page, merged);
  else
    hub->ReqGetNeighborBouquetGiftHistoryList(shownLordID, type, page, merged);
}

void FlowerGiftHistoryPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftHistory);
}

// Ties each popup type to the controller class that runs it. This has to happen before one of
// these popups is opened, since the callers above name just the type.
void RegisterFlowerGiftScreens() {
  using M = ui::UIManager;
  M::RegisterPopupController<FlowerGiftRankingPopup>(PopupType::FlowerGiftRanking);
  M::RegisterPopupController<FlowerGiftSendPopup>(PopupType::FlowerGiftSend);
  M::RegisterPopupController<FlowerGiftSendConfirmPopup>(PopupType::FlowerGiftSendConfirm);
  M::RegisterPopupController<FlowerGiftHistoryPopup>(PopupType::FlowerGiftHistory);
  M::RegisterPopupController<FlowerGiftMyPassionPopup>(PopupType::FlowerGiftMyPassion);
  M::RegisterPopupController<FlowerGiftPassionGradeInfoPopup>(
      PopupType::FlowerGiftPassionGradeInfo);
  M::RegisterPopupController<FlowerGiftPreviewPopup>(PopupType::FlowerGiftPreview);
}

}  // namespace social
