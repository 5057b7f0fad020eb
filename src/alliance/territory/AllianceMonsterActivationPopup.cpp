/*
 * Drives the popup for the alliance's summoned monster. A detail record arrives as a queued
 * argument or as a hub reply; SetInfo copies it along with the matching short record from the
 * viewport, and SetPopup draws either the summon side or the points side. An observer component on
 * the same object passes hub notifications on to the popup. When the viewport's short record stops
 * matching the kept one, the detail is requested again and its reply goes back through SetInfo,
 * which renews both copies. Update only refreshes the remaining time, and the history list is
 * filled from a reply of its own.
 */
#include "alliance/territory/AllianceMonsterActivationPopup.h"

#include <any>

#include "alliance/AllianceScreenKit.h"
#include "core/GameConst.h"
#include "core/GameNotification.h"
#include "protocol/AllianceWarCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceSummon.h"
#include "routine/alliance/HubAllianceTerritory.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceFieldBuildings.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldViewportChange.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceBuildingTable.h"
#include "widgets/Layout.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;

namespace {

constexpr float kMonsterHistoryRowHeight = 70;
// Compared with the raw StateType of the detail record; any other value is drawn as the points
// state.
constexpr uint16_t kMonsterStateSummon = 4;

// Sits on the popup's object and looks the popup up on each call, so it keeps no pointer that
// would have to be cleared.
class MonsterActivationObserver : public core::GameNotification {
 public:
  void Init() override {
    // The history is asked for once, as the popup joins the hub.
    if (auto* hub = routine::Hub<routine::HubAllianceSummon>()) hub->ReqGetSummonHistory();
  }
  void OnGetSummonHistory(const std::vector<pc::AllianceSummonHistory>& list) override {
    if (auto* p = GetObject().GetComponent<AllianceTerritoryMonsterActivePopup>())
      p->OnGetSummonHistory(list);
  }
  void OnFieldViewport() override {
    if (auto* p = GetObject().GetComponent<AllianceTerritoryMonsterActivePopup>())
      p->OnFieldViewport();
  }
  // A new march list takes the same path as a viewport change: the short records are compared, and
  // nothing is requested while they match.
  void OnMarchListByViewportOfBoth() override {
    if (auto* p = GetObject().GetComponent<AllianceTerritoryMonsterActivePopup>())
      p->OnFieldViewport();
  }
};

class MonsterHistoryRow : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> textLabel{this, "Text"};
};

}  // namespace

void AllianceTerritoryMonsterActivePopup::Awake() {
  PopupController::Awake();
  // A second observer on the object would forward each notification twice.
  if (!GetObject().GetComponent<MonsterActivationObserver>())
    GetObject().AddComponent<MonsterActivationObserver>();
  OnClick(backButton.Get(), static_cast<PopupController*>(this),
          &PopupController::OnClickBackButton);
  OnClick(closeAllButton.Get(), this, &AllianceTerritoryMonsterActivePopup::OnCloseAllPopup);
  OnClick(demolishButton.Get(), this, &AllianceTerritoryMonsterActivePopup::OnDemolish);
  // The history counts as empty until its reply comes; SetList then chooses the side to show.
  Show(empty.Get(), true);
  Show(notEmpty.Get(), false);
}

// Takes the record as a shared pointer or by value. The pointer form of any_cast gives null on a
// type mismatch instead of throwing, so a null shared pointer or an argument of another type
// leaves the popup unfilled.
void AllianceTerritoryMonsterActivePopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* p = std::any_cast<std::shared_ptr<pc::FieldAllianceMonsterDetailInfo>>(&args[0]);
      p && *p)
    SetInfo(**p);
  else if (const auto* r = std::any_cast<pc::FieldAllianceMonsterDetailInfo>(&args[0]))
    SetInfo(*r);
}

void AllianceTerritoryMonsterActivePopup::SetInfo(
    const pc::FieldAllianceMonsterDetailInfo& record) {
  if (IsDestroyed()) return;
  info = std::make_shared<pc::FieldAllianceMonsterDetailInfo>(record);
  // The short record is taken at the same moment as the detail, as the baseline for
  // OnFieldViewport. It stays null when the lookup finds nothing at that position.
  const auto* s = GU::GetFieldAllianceMonsterShortInfo(record.Pos.value_or(std::vector<int32_t>{}));
  shortInfo = s ? std::make_shared<pc::FieldAllianceMonsterShortInfo>(*s) : nullptr;
  SetPopup();
}

// Reads info without a null check, so SetInfo assigns it before calling here.
void AllianceTerritoryMonsterActivePopup::SetPopup() {
  const bool summoned = info->StateType == kMonsterStateSummon;
  Show(summonState.Get(), summoned);
  Show(pointState.Get(), !summoned);
  GU::SetAllianceBuildingSprite(buildingSprite.Get(), FieldObjType::FO_AllianceMonster1);
  buildingNameLabel->SetText(GU::GetFieldObjectName(FieldObjType::FO_AllianceMonster1));
  lvLabel->SetText(
      rules::LocalText("String_UI_Alliance", 10086, static_cast<int32_t>(info->Level)));
  if (summoned) {
    explainLabel->SetText(rules::LocalText("String_UI_Alliance", 80));
    buildingStateLabel->SetText(rules::LocalText("String_UI_Alliance", 45));
    SetRemainTimeProgress();
    return;
  }
  explainLabel->SetText(rules::LocalText("String_UI_Alliance", 79));
  buildingStateLabel->SetText(rules::LocalText("String_UI_Alliance", 47));
  const auto* own = OwnAllianceInfo();
  // Without an own alliance record the points count as 0 and the bar is empty.
  const int64_t points = own ? own->MyAlSummonsPoint : 0;
  pointStateLabel->SetText(
      rules::LocalText("String_UI_Alliance", 10067, points, core::GameConst::SummonPointMax));
  // Dividing as float keeps the fraction: with a maximum of 120, 30 points would set the bar to
  // 0.25.
  pointProgressBar->SetValue(static_cast<float>(points) /
                             static_cast<float>(core::GameConst::SummonPointMax));
}

void AllianceTerritoryMonsterActivePopup::Update() {
  // Frames can pass before the first record arrives, so info may still be null here.
  if (info && info->StateType == kMonsterStateSummon) SetRemainTimeProgress();
}

void AllianceTerritoryMonsterActivePopup::SetRemainTimeProgress() {
  if (!info || info->StateType != kMonsterStateSummon) return;
  const int64_t start = info->AllianceMonsterStartTick;
  summonProgressBar->SetValue(GU::GetAllianceMonsterRemainRatio(start));
  summonStateLabel->SetText(GU::GetAllianceMonsterRemainTimeText(start));
}

void AllianceTerritoryMonsterActivePopup::OnGetSummonHistory(
    const std::vector<pc::AllianceSummonHistory>& list) {
  SetList(list);
}

// Rows are fetched by index and reused between replies. With 3 entries, rows 0 to 2 are filled and
// hiding starts at 3, which covers rows left from a longer list; an empty list hides from 0.
void AllianceTerritoryMonsterActivePopup::SetList(
    const std::vector<pc::AllianceSummonHistory>& list) {
  Show(empty.Get(), list.empty());
  Show(notEmpty.Get(), !list.empty());
  const auto& display = datatables::AllianceBuildingTable()->AllianceMonsterHistory_Display;
  int i = 0;
  for (const auto& entry : list) {
    auto* row = RowAt<MonsterHistoryRow>(*grid, i++, kMonsterHistoryRowHeight);
    row->timeLabel->SetText(GU::GetTimeTextUseNanoSec2(entry.ActionTime, false));
    // The first display row with the same history type supplies the text key. A type the table
    // does not list keeps key 0.
    int key = 0;
    for (const auto& d : display)
      if (static_cast<uint16_t>(d.AllianceMonsterHistoryType) == entry.HistoryType) {
        key = d.PalaceHistoryStringIDX;
        break;
      }
    // The nickname is text chosen by a player, so it is escaped before it enters a label that
    // reads mark-up.
    row->textLabel->SetText(
        rules::LocalText("String_Explain_AllianceMonsterHistory", key,
                         widgets::EscapeMarkup(entry.LordNickname.value_or("")),
                         GU::GetAllianceMonsterName(entry.AllianceMonsterLevel)));
  }
  HideRowsFrom(*grid, i);
  // The list starts at its top when its template scrolls.
  if (auto* scroll = notEmpty->GetComponent<widgets::UIScrollView>()) scroll->ResetPosition();
}

void AllianceTerritoryMonsterActivePopup::OnFieldViewport() {
  if (IsDestroyed() || !info || !shortInfo) return;
  const std::vector<int32_t> pos = info->Pos.value_or(std::vector<int32_t>{});
  auto* now = GU::GetFieldAllianceMonsterShortInfo(pos);
  // A monster missing from the viewport is not taken as a change; only a record that is there and
  // differs leads to a request.
  if (!now || GU::CheckSameAllianceMonsterInfo(shortInfo.get(), now)) return;
  auto* hub = routine::Hub<routine::HubWorldAllianceObjects>();
  if (!hub) return;
  // The reply may come after the popup has gone. The weak handle then gives null and the reply is
  // dropped.
  auto weak = WeakAs<AllianceTerritoryMonsterActivePopup>();
  hub->ReqGetAllianceMonsterDetailInfo(
      pos, [weak](const std::shared_ptr<pc::RspGetAllianceMonsterDetailInfo_data>& rsp) {
        if (auto* s = weak.Get(); s && rsp && rsp->AlMonsterInfo) s->SetInfo(*rsp->AlMonsterInfo);
      });
}

void AllianceTerritoryMonsterActivePopup::OnDemolish() {
  // A refused check leaves the popup open. Once past it, the popup closes without waiting for the
  // answer to the request.
  if (!GU::CheckPossibleAllianceBuildingDemolish(FieldObjType::FO_AllianceMonster1)) return;
  if (auto* hub = routine::Hub<routine::HubAllianceTerritory>())
    hub->ReqUnplaceAllianceFieldObj(FieldObjType::FO_AllianceMonster1, false);
  OnClickBackButton();
}

void AllianceTerritoryMonsterActivePopup::OnCloseAllPopup() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void RegisterAllianceMonsterActivationPopup() {
  ui::UIManager::RegisterPopupController<AllianceTerritoryMonsterActivePopup>(
      ui::PopupType::AllianceTerritoryMonsterActive);
}

}  // namespace alliance
