/*
 * Draws two popups around a great man, one promoting him to the next grade and one listing how he
 * can be obtained, plus the condition rows the second one uses. Each popup is given its great man
 * first and draws itself in Start, so the type has to be set before Start runs. The condition rows
 * work differently: they redraw as soon as they receive a table row. Both popups compare the held
 * fragments with a cost from the tables and offer either the action itself or the way to summon
 * fragments. Clicks go through the hub or the UI manager and send or open nothing when that is
 * null.
 */
#include "content/greatmen/GreatManConditions.h"

#include <algorithm>

#include "content/greatmen/GreatmenCommon.h"
#include "routine/GameRoutine.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconUtils.h"
#include "rules/text/QuestTexts.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/TownEnums.h"
#include "ui/PopupType.h"

namespace content {

namespace GU = rules::GameUtils;
namespace gm = greatmen;
using nDataTables::GreatManType;

// --- Promotion -----------------------------------------------------------------------------------

std::string GreatManPromotionPopup::GetGradeSpriteName(int grade) {
  // Covers grades -1 to 4; any other grade yields an empty name. SetUI also asks for curGrade + 1,
  // so at grade 4 the lookup for 5 ends in the default branch.
  switch (grade) {
    case -1:
      return "rank_bar_gray";
    case 0:
      return "rank_bar_green";
    case 1:
      return "rank_bar_blue";
    case 2:
      return "rank_bar_purple";
    case 3:
      return "rank_bar_red";
    case 4:
      return "rank_bar_brown";
    default:
      return std::string();
  }
}

void GreatManPromotionPopup::Awake() {
  PopupController::Awake();
  gm::BindClick(objPromotionBtn.Get(), this, &GreatManPromotionPopup::OnClickPromotionBtn);
  gm::BindClick(objSummonFragmentBtn.Get(), this, &GreatManPromotionPopup::OnClickFragmenSummonBtn);
  gm::BindClick(backButton.Get(), this, &GreatManPromotionPopup::OnClickBackButton);
}

void GreatManPromotionPopup::Start() {
  PopupController::Start();
  SetUI();
}

void GreatManPromotionPopup::SetData(GreatManType type, int32_t grade) {
  // Only stores the values. A call made after Start changes nothing on screen until SetUI runs
  // again.
  greatmanType = type;
  curGrade = grade;
}

void GreatManPromotionPopup::SetUI() {
  // Either row can be null, so each later use has a fallback of 0.
  const auto* cur = gm::GradeRow(curGrade);
  const auto* next = gm::GradeRow(curGrade + 1);
  spBeforeGrade->SetSpriteName(GetGradeSpriteName(curGrade));
  lbBeforeGrade->SetText(gm::Text(50034, curGrade));
  lbBeforeMaxLv->SetText(gm::Text(50035, cur ? cur->GreatmanMaxLv : 0));
  spNextGrade->SetSpriteName(GetGradeSpriteName(curGrade + 1));
  lbNextGrade->SetText(gm::Text(50034, curGrade + 1));
  lbNextMaxLv->SetText(gm::Text(50035, next ? next->GreatmanMaxLv : 0));
  const int64_t count = gm::FragmentCount(greatmanType);
  // Without a next row the need is 0, and count >= need would then hold for a count of 0. That is
  // why the button choice below tests next as well.
  const int64_t need = next ? next->NeedGreatmanFragmentcount : 0;
  gm::SetBar(*pgFragment, count, need);
  // The count is not capped here: 45 held with 30 needed reads "45/30".
  lbFragment->SetText(std::to_string(count) + "/" + std::to_string(need));
  if (const auto* buy = gm::BuyRow(greatmanType))
    spFragmenItem->SetSpriteName(GU::GetItemIconName(buy->UseFragmentItem));
  const std::string name = GU::GetGreatmanName(greatmanType);
  // Without the next grade's row there is nothing to promote to.
  const bool enough = next && count >= need;
  // Exactly one of the two buttons is visible, and the explanation text follows the same flag.
  gm::Show(objSummonFragmentBtn, !enough);
  gm::Show(objPromotionBtn, enough);
  lbExplain->SetText(gm::Text(enough ? 50036 : 50038, name));
}

void GreatManPromotionPopup::OnClickPromotionBtn() {
  // The popup closes right after the request, and also when there is no hub and nothing was sent.
  if (auto* hub = gm::Hub()) hub->ReqPromoteGreatman(greatmanType);
  OnClickBackButton();
}

void GreatManPromotionPopup::OnClickFragmenSummonBtn() {
  if (auto* hub = gm::Hub()) hub->OpenUI_GreatManFragmentSummon();
}

// --- Condition rows ------------------------------------------------------------------------------

void GreatManGetConditionList::SetInfo(const nDataTables::cGreatmanGet_BuyCondition& row) {
  // The type must be set before SetUI, which switches on it to decide which stored row to read.
  // The table row is copied into the member, so later redraws do not need the argument.
  conditionType = GreatmanConditionType::Buy;
  greatmanGet_BuyCondition = row;
  greatmanType = row.GreatManType;
  SetUI();
}

void GreatManGetConditionList::SetInfo(const nDataTables::cGreatmanGet_FreeCondition& row) {
  conditionType = GreatmanConditionType::Free;
  greatmanGet_FreeCondition = row;
  greatmanType = row.GreatManType;
  SetUI();
}

void GreatManGetConditionList::SetInfo_noneContidion(GreatManType type) {
  // Stores no table row; the matching branch in SetUI uses fixed texts only.
  conditionType = GreatmanConditionType::OnlySummon;
  greatmanType = type;
  SetUI();
}

// Shows the bar, which SetUI hides first. An owned great man counts as done whatever the counter
// says, so the bar is full and the label reads purpose/purpose.
void GreatManGetConditionList::Progress(int64_t progress, int64_t purpose, bool owned) {
  gm::Show(pgClear, true);
  bool done = owned;
  if (owned) {
    pgClear->SetValue(1.0f);
    lbClear->SetText(std::to_string(purpose) + "/" + std::to_string(purpose));
  } else {
    // Keeps the value within 0 and purpose: progress 12 of 10 shows "10/10" and icon_ok, progress
    // -1 shows "0/10" and icon_no. A purpose of 0 counts as met.
    const int64_t clamped = std::min(std::max<int64_t>(progress, 0), purpose);
    done = clamped >= purpose;
    gm::SetBar(*pgClear, clamped, purpose);
    lbClear->SetText(std::to_string(clamped) + "/" + std::to_string(purpose));
  }
  spClear->SetSpriteName(done ? "icon_ok" : "icon_no");
}

void GreatManGetConditionList::SetUI() {
  // Hidden up front because only the Buy branch, through Progress, turns it on again. Otherwise a
  // row refilled from a Buy condition to another kind would keep the old bar.
  gm::Show(pgClear, false);
  const bool owned = GU::CheckExistGreatman(greatmanType);
  constexpr const char* kExplainSheet = "String_Explain_GreatmanCondition";
  switch (conditionType) {
    case GreatmanConditionType::Buy: {
      const auto& row = greatmanGet_BuyCondition;
      lbTitle->SetText(gm::Text(50048));
      lbExplain->SetText(rules::LocalText(
          kExplainSheet, row.BuyConditionExplainStringKey,
          GU::GetPurposeStr(row.BuyConditionUserActionType, row.BuyConditionPurpose),
          row.BuyConditionPurposeCount));
      Progress(GU::GetGreatmanBuyConditionValue(greatmanType), row.BuyConditionPurposeCount, owned);
      return;
    }
    case GreatmanConditionType::Free: {
      const auto& row = greatmanGet_FreeCondition;
      lbTitle->SetText(gm::Text(50049));
      lbExplain->SetText(
          rules::LocalText(kExplainSheet, row.FreeConditionExplainStringKey,
                           GU::GetPurposeStr(row.FreeGetUserActionType, row.FreeGetPurpose)));
      // No counter is shown for this kind, so the icon depends on ownership alone.
      spClear->SetSpriteName(owned ? "icon_ok" : "icon_no");
      return;
    }
    case GreatmanConditionType::OnlySummon:
      lbTitle->SetText(gm::Text(50080));
      lbExplain->SetText(gm::Text(50008));
      spClear->SetSpriteName(owned ? "icon_ok" : "icon_no");
      return;
  }
}

// --- Conditions popup ----------------------------------------------------------------------------

void GreatManGetConditionPopup::Awake() {
  PopupController::Awake();
  // The observer sits on the same object and passes inventory changes on to this popup. The check
  // avoids adding a second one.
  if (!GetObject().GetComponent<GreatManGetConditionObserver>())
    GetObject().AddComponent<GreatManGetConditionObserver>();
  gm::BindClick(objSummonGreatmanBtn.Get(), this,
                &GreatManGetConditionPopup::OnClickSummonGreatman);
  gm::BindClick(objSummonFragmentBtn.Get(), this,
                &GreatManGetConditionPopup::OnClickSummonGreatmanFragment);
  gm::BindClick(backButton.Get(), this, &GreatManGetConditionPopup::OnClickBackButton);
}

void GreatManGetConditionPopup::Start() {
  PopupController::Start();
  SetUI();
}

void GreatManGetConditionPopup::SetInfo(GreatManType type) {
  greatmanType = type;
  const auto& table = *datatables::GreatmanTable();
  const nDataTables::cGreatmanGet_BuyCondition* buy = nullptr;
  // Takes the first row of this type that has an action type; rows without one are passed over and
  // the search goes on.
  for (const auto& row : table.GreatmanGet_BuyCondition)
    if (row.GreatManType == type &&
        row.BuyConditionUserActionType != nDataTables::UserActionType{}) {
      buy = &row;
      break;
    }
  const nDataTables::cGreatmanGet_FreeCondition* free = nullptr;
  for (const auto& row : table.GreatmanGet_FreeCondition)
    if (row.GreatManType == type) {
      free = &row;
      break;
    }
  // Decides between real conditions and the summon-only row. A free row without an action type
  // adds nothing, so a great man with only such a row has count 0 and gets the summon-only row.
  const int count = (buy ? 1 : 0) +
                    (free && free->FreeGetUserActionType != nDataTables::UserActionType{} ? 1 : 0);
  engine::Object& list = *grid;
  // Counts the rows filled, starting from 1 through the pre-increment. The final HideRowsAfter
  // needs it to drop rows left from an earlier call: two rows before and one now leaves n at 1.
  std::size_t n = 0;
  if (count == 0) {
    if (auto* row = gm::ShowRow<GreatManGetConditionList>(list, ++n))
      row->SetInfo_noneContidion(type);
  } else {
    if (buy)
      if (auto* row = gm::ShowRow<GreatManGetConditionList>(list, ++n)) row->SetInfo(*buy);
    if (free)
      if (auto* row = gm::ShowRow<GreatManGetConditionList>(list, ++n)) row->SetInfo(*free);
  }
  gm::HideRowsAfter(list, n);
}

void GreatManGetConditionPopup::SetUI() {
  lbTitle->SetText(gm::Text(50005, GU::GetGreatmanName(greatmanType)));
  txGreatman->mainTexture = GU::GetBigGreatManImage(greatmanType);
  txGreatmanBG->mainTexture = GU::GetGreatmanBGTexture(greatmanType);
  // Looked up separately from SetInfo, which ignores buy rows without an action type. The fragment
  // cost therefore does not depend on the condition rows shown.
  const auto* buy = gm::BuyRow(greatmanType);
  const int64_t cost = buy ? buy->FragmentCost : 0;
  // An owned great man shows a full bar and neither button. Both paths set all three objects, so a
  // redraw after he is obtained leaves nothing stale.
  if (GU::CheckExistGreatman(greatmanType)) {
    pgFragment->SetValue(1.0f);
    lbFragment->SetText(std::to_string(cost) + "/" + std::to_string(cost));
    gm::Show(objGreatmanExist, true);
    gm::Show(objSummonGreatmanBtn, false);
    gm::Show(objSummonFragmentBtn, false);
    return;
  }
  // Capped at the cost, unlike in the promotion popup: 45 held at a cost of 30 shows "30/30".
  const int64_t clamped = std::min(std::max<int64_t>(gm::FragmentCount(greatmanType), 0), cost);
  gm::SetBar(*pgFragment, clamped, cost);
  lbFragment->SetText(std::to_string(clamped) + "/" + std::to_string(cost));
  gm::Show(objGreatmanExist, false);
  // Without a buy row cost and clamped are both 0 and the comparison alone would pass, so buy is
  // tested first to keep the summon button hidden.
  const bool enough = buy && clamped >= cost;
  gm::Show(objSummonGreatmanBtn, enough);
  gm::Show(objSummonFragmentBtn, !enough);
}

void GreatManGetConditionPopup::OnClickSummonGreatman() {
  if (auto* hub = gm::Hub()) hub->ReqBuyGreatmanByFragmentItem(greatmanType);
}

void GreatManGetConditionPopup::OnClickSummonGreatmanFragment() {
  if (auto* ui = gm::Manager())
    ui->MakePopup_AfterBuildingCheck(ui::PopupType::GreatManFragmentSummon,
                                     nDataTables::BuildingType::BT_University);
}

void GreatManGetConditionObserver::OnChangeInvenItem() {
  // Looks the popup up on each change and does nothing if the object has none.
  if (auto* p = GetObject().GetComponent<GreatManGetConditionPopup>()) p->OnChangeInvenItem();
}

}  // namespace content
