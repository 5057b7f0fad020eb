/*
 * Shows the stored battle history as a plain list of rows. Opening the popup and receiving a
 * history notification both end in SetPopup, which throws the old rows away and builds new ones
 * from the answer held in MyAllianceInfo. Each row is filled once, so its elapsed time stands
 * still until the next rebuild.
 */
#include "alliance/war/AllianceWarRecordPopup.h"

#include "alliance/AllianceScreenKit.h"
#include "alliance/war/WarKit.h"
#include "base/SaturatingCast.h"
#include "core/GameData.h"
#include "core/GameNotification.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceTable.h"

namespace alliance {

namespace GU = rules::GameUtils;
using nDataTables::BattleScaleType;
using namespace war;

namespace {

constexpr int64_t kRecordNanoPerSec = 1000000000;
constexpr float kRecordRowHeight = 120;

class RecordObserver : public core::GameNotification {
 public:
  void OnAllianceWarHistoryList() override {
    if (auto* p = GetObject().GetComponent<AllianceWarRecordPopup>()) p->OnAllianceWarHistoryList();
  }
};

}  // namespace

void AllianceWarRecordList::SetInfo(const packet_client2continent::AllianceWarResult& r) {
  // Two or more defending lords make it a rally battle: a count of 1 picks the single battle icon,
  // 2 the rally one.
  const auto scale =
      r.DstLordCount >= 2 ? BattleScaleType::BST_RallyBattle : BattleScaleType::BST_SingleBattle;
  // Stays empty when the table is missing or has no row for this scale.
  std::string icon;
  if (const auto table = datatables::AllianceTable())
    for (const auto& row : table->AllianceBattleRecord)
      if (row.BattleScaleType == scale) {
        icon = row.IconName;
        break;
      }
  iconSprite->SetSpriteName(icon);
  attackerNicknameLabel->SetText(NameWithInitial(r.SrcAllianceInitial, r.SrcLordNickname));
  defenderNicknameLabel->SetText(NameWithInitial(r.DstAllianceInitial, r.DstLordNickname));
  // The flags are relative to one side, while the labels name attacker and defender. Attacked and
  // won, or defended and lost, both mean the attacker won; IsAttack true with IsWin false gives
  // the defender the win text 30052.
  const bool attackerWon = r.IsAttack == r.IsWin;
  attackerResultLabel->SetText(AllianceText(attackerWon ? 30052 : 30053));
  defenderResultLabel->SetText(AllianceText(attackerWon ? 30053 : 30052));
  // The subtraction saturates, so an extreme WarTime cannot overflow. The division drops
  // fractions: 90.5 seconds become 90.
  timeLabel->SetText(GU::CalcLastTime(base::SaturatingSub(Now(), r.WarTime) / kRecordNanoPerSec));
}

void AllianceWarRecordPopup::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<RecordObserver>()) GetObject().AddComponent<RecordObserver>();
  OnClick(backButton.Get(), this, &AllianceWarRecordPopup::OnClickBackButton);
  peaceText->SetText(AllianceText(30026));
}

void AllianceWarRecordPopup::Start() {
  PopupController::Start();
  Init();
}

void AllianceWarRecordPopup::SetPopup() {
  // Cleared before the empty check, so an answer without records leaves no old rows under the
  // notice.
  GetEngine().DestroyChildren(grid.Get());
  const auto& rsp = core::GameData::MyAllianceInfo->rspAllianceWarHistoryList_data;
  const bool empty = !rsp || !rsp->WarList || rsp->WarList->empty();
  peaceMessageLabel->SetActive(empty);
  if (empty) return;
  int i = 0;
  for (const auto& record : *rsp->WarList) {
    // Names count from 1 and positions from 0: the third record is child "3" at y -240.
    engine::Object* o = grid->CreateChild(std::to_string(i + 1));
    o->SetLocalPosition({0, -kRecordRowHeight * static_cast<float>(i), 0});
    o->AddComponent<AllianceWarRecordList>()->SetInfo(record);
    ++i;
  }
}

void AllianceWarRecordPopup::OnClickBackButton() {
  if (auto* ui = ui::UIManager::instance()) ui->ClosePopup(ui::PopupType::AllianceWarRecord);
}

void RegisterAllianceWarRecordPopup() {
  ui::UIManager::RegisterPopupController<AllianceWarRecordPopup>(ui::PopupType::AllianceWarRecord);
}

}  // namespace alliance
