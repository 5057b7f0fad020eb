/*
 * Lets a member send resources to the alliance depot or fetch them back, and fills the panel with
 * the alliance's own resources. SetInfo is the centre: it takes a depot record and a direction,
 * works out capacities and wallets, and redraws everything, both on opening and on each detail
 * reply. The four resource rows share one order, so wallets, maxima, states and chosen amounts are
 * matched by index. A changed amount passes through SetPostWalletAmount, SetUI recomputes the
 * totals, and OnSupport sends the march. The observer passes on the daily reset, which reloads the
 * depot, and viewport updates, which close the popup once the depot is gone.
 */
#include "alliance/AllianceStoragePopup.h"

#include <algorithm>

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceRecords.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/LoginCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "routine/session/HubDailyReset.h"
#include "routine/world/HubWorldAllianceObjects.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/ResourcePost.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/WalletUtils.h"
#include "rules/march/MarchTime.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ResourceTable.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::FieldObjType;
using nDataTables::SingleMarchPurpose;
using nDataTables::StackableType;
using LabelType = ui::UIWidgetValue::eType;

namespace {

// Sits on the popup's own object and passes two game notifications to it. The popup is looked up
// at each call, so no pointer to it is kept.
class AllianceStorageObserver : public core::GameNotification {
 public:
  void OnResetAllianceDepotDailyCapacity() override {
    if (auto* p = GetObject().GetComponent<AllianceStoragePopup>())
      p->OnResetAllianceDepotDailyCapacity();
  }
  void OnFieldViewport() override {
    if (auto* p = GetObject().GetComponent<AllianceStoragePopup>()) p->OnFieldViewport();
  }
};

std::string StorageText(int key) { return rules::LocalText("String_UI_Alliance", key); }


}  // namespace

void AllianceStoragePopup::Awake() {
  ResourcePostPopup::Awake();
  if (!GetObject().GetComponent<AllianceStorageObserver>())
    GetObject().AddComponent<AllianceStorageObserver>();
  // SetInfo uses these three columns without a check, so they have to exist before it first runs.
  PostWallatSliderUI = MakeValueColumn("Slider", true);
  PostWallatUI = MakeValueColumn("Source");
  PostWallatRateUI = MakeValueColumn("Target");
  if (engine::Object* o = widgets::FindOrCreatePath(GetObject(), "AllianceResource");
      o && !o->GetComponent<AllianceResource>())
    o->AddComponent<AllianceResource>();
}

// Returns a reference, not a copy. It points into buildingInfoData, or to a shared empty list when
// nothing is stored, so it must not be held across a SetInfo call, which replaces that record.
const std::vector<pc::Resource>& AllianceStoragePopup::StoredWallet() const {
  static const std::vector<pc::Resource> kNone;
  const auto& stored = buildingInfoData.MyStoredDepotInfo;
  return stored && stored->StoredWallet ? *stored->StoredWallet : kNone;
}

void AllianceStoragePopup::SetInfo(const pc::FieldAllianceDepotDetailInfo& _infoData,
                                   bool _isSave) {
  buildingInfoData = _infoData;
  isSave = _isSave;
  // An empty record stands in for a missing one, so a lord with nothing stored goes through the
  // same steps as any other.
  if (!buildingInfoData.MyStoredDepotInfo)
    buildingInfoData.MyStoredDepotInfo = std::make_shared<pc::StoredDepotInfo>();
  // The ring knows the depot's place and level only (no type): the lord's own part comes with
  // its detail.
  if (buildingInfoData.Type == 0) {
    // The type is filled in because OnFieldViewport later uses it to name the depot in its toast.
    buildingInfoData.Type = static_cast<uint16_t>(FieldObjType::FO_AllianceDepot);
    // The detail reply comes back through SetInfo. The flag lets this branch ask only once, so a
    // reply that also lacks a type cannot start an endless round of requests. Meanwhile the popup
    // is drawn with what is known.
    if (!asked) {
      asked = true;
      ReloadDepot();
    }
  }
  const auto* castleRow = GU::DepotCastleRow();
  // Without a castle row a default row is used, and without a depot level row the ratio is 0, so
  // the capacity sums below still have input.
  allianceDepot_CapacityPerCastleLevel =
      castleRow ? *castleRow : nDataTables::cAllianceDepot_CapacityPerCastleLevel{};
  const auto* depotRow = GU::DepotLevelRow(buildingInfoData.Level);
  const float ratio = depotRow ? depotRow->CapacityIncreaseRatio : 0.f;
  totalCapacity = GU::DepotCapacity(allianceDepot_CapacityPerCastleLevel.TotalCapacity, ratio);
  dailyCapacity = GU::DepotCapacity(allianceDepot_CapacityPerCastleLevel.DailyCapacity, ratio);
  SavingValue = GU::SumAmounts(StoredWallet());

  // Stored against total capacity belongs beside the depot, so it goes to the second caption in a
  // deposit and to the first in a withdrawal.
  const std::string targetCapacity = rules::LocalText(
      "String_UI_Alliance", 40148, base::Grouped(SavingValue), base::Grouped(totalCapacity));
  LabelTitle->SetText(StorageText(isSave ? 40145 : 40159));
  LabelButton->SetText(StorageText(isSave ? 40150 : 40158));
  LabelToday->SetText(StorageText(isSave ? 40146 : 40156));
  LabelTarget1->SetText(isSave ? StorageText(40147) : targetCapacity);
  LabelTarget2->SetText(isSave ? targetCapacity : StorageText(40157));

  if (isSave) {
    MaxValue = std::min(totalCapacity - SavingValue, dailyCapacity);
    DisplayMaxValue = dailyCapacity;
    myWallet = GU::GetUseWallet(nDataTables::UseWalletRoute::UWR_GiveResource);
  } else {
    // A withdrawal is limited only by what the lord has stored. DisplayMaxValue is left alone here
    // because only the deposit counter shows it.
    MaxValue = SavingValue;
    myWallet = StoredWallet();
    const auto& town = core::GameData::MyTownInfo;
    const auto& wallet = town && town->MyWalletInfo_data && town->MyWalletInfo_data->Wallet
                             ? town->MyWalletInfo_data->Wallet->RcsWallet
                             : std::nullopt;
    myWallet2 = GU::InPostOrder(wallet ? *wallet : std::vector<pc::Resource>{});
  }
  // Puts the wallet into the fixed four-row order. SetMaxWallet, SetUseWallet and SetUI all index
  // rows 0 to 3 and would pair amounts with the wrong resource if this came later.
  UseWallet = GU::InPostOrder(myWallet);
  myWallet = UseWallet;
  SetMaxWallet();
  ResetPostLists();
  // The columns take the row states that SetMaxWallet has just worked out, so these calls have to
  // follow it and come before SetUI fills in the amounts.
  PostWallatSliderUI->SetIsPostList(isPostList);
  PostWallatUI->SetIsPostList(isPostList);
  PostWallatRateUI->SetIsPostList(isPostList);
  SetUI();

  const std::vector<int32_t> pos = buildingInfoData.Pos.value_or(std::vector<int32_t>{});
  LabelTime->SetText(GU::GetTimeTextUseSec(GU::CalcEffectedSingleMarchSpeed(
      SingleMarchPurpose::SMPP_SupportResource, pos, FieldObjType::FO_Town)));

  const auto& alliance = core::GameData::MyAllianceInfo;
  const pc::AllianceLordProfile* me = alliance ? alliance->GetMyProfile() : nullptr;
  // With no profile loaded, type 0 is passed for the portrait.
  const std::string hero = GU::GetSmallGreatManImage(
      static_cast<nDataTables::GreatManType>(me ? me->MainGreatmanType : 0));
  // The march goes from left to right: lord to depot, or depot to lord.
  widgets::UITexture* user = isSave ? TextureUser1.Get() : TextureUser2.Get();
  widgets::UISprite* depot = isSave ? SpriteBuilding2.Get() : SpriteBuilding1.Get();
  user->mainTexture = hero;
  GU::SetAllianceBuildingSprite(depot, FieldObjType::FO_AllianceDepot);
  user->GetObject().SetActive(true);
  depot->GetObject().SetActive(true);
  (isSave ? TextureUser2.Get() : TextureUser1.Get())->GetObject().SetActive(false);
  (isSave ? SpriteBuilding1.Get() : SpriteBuilding2.Get())->GetObject().SetActive(false);
}

// Sets each row's ceiling and state. Needs myWallet in post order and isSave already set. A row is
// Impossible when its required building is too low, Be when it can be used, and None when a
// deposit has nothing to offer for it.
void AllianceStoragePopup::SetMaxWallet() {
  isPostList.assign(4, PostResourceState::None);
  MaxWallet = GU::EmptyPostWallet();
  const int64_t todayRoom = allianceDepot_CapacityPerCastleLevel.DailyCapacity -
                            (buildingInfoData.MyStoredDepotInfo
                                 ? buildingInfoData.MyStoredDepotInfo->CurrentDailyStoredAmount
                                 : 0);
  for (std::size_t i = 0; i < 4; ++i) {
    const StackableType type = GU::kPostResourceOrder[i];
    const auto* row = GU::ResourceAttributeOf(type);
    if (row &&
        GU::RequiredBuildingLevelOfMine(row->RequireBuildingType) < row->RequireBuildingLevel) {
      // The -1 tells a locked row apart from one that is open but has an empty wallet, which gets
      // 0.
      MaxWallet[i].Amount = -1;
      isPostList[i] = PostResourceState::Impossible;
      continue;
    }
    int64_t max = myWallet[i].Amount;
    // The lower bound of 0 keeps a used-up day from giving a negative ceiling; the row then turns
    // to None.
    if (isSave) max = std::max<int64_t>(0, std::min(max, todayRoom));
    MaxWallet[i].Amount = max;
    // In a withdrawal each unlocked row stays Be, even with nothing stored; its ceiling of 0 is
    // what limits it.
    isPostList[i] = !isSave || (max != 0 && myWallet[i].Amount != 0) ? PostResourceState::Be
                                                                     : PostResourceState::None;
  }
}

// Derives the unchosen rest and the total from the chosen amounts. CurValue is rebuilt from 0 on
// each call, so repeated calls do not add up.
void AllianceStoragePopup::SetUseWallet() {
  CurValue = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    UseWallet[i].Amount = MaxWallet[i].Amount - PostWallet[i].Amount;
    CurValue += PostWallet[i].Amount;
  }
  if (isSave) {
    // The deposit counter starts from what was already stored today: with 300 stored and 200
    // chosen it reads 500 against the day's maximum.
    CurValue += buildingInfoData.MyStoredDepotInfo
                    ? buildingInfoData.MyStoredDepotInfo->CurrentDailyStoredAmount
                    : 0;
    LabelCur->SetText(base::Format("{0:N0}/{1:N0}", CurValue, DisplayMaxValue));
  } else {
    // A withdrawal shows what would stay in the depot: 900 stored with 250 chosen reads 650.
    LabelCur->SetText(base::Grouped(MaxValue - CurValue));
  }
}

void AllianceStoragePopup::SetUI() {
  const LabelType type = isSave ? LabelType::Storage : LabelType::Collect;
  // Comes first because it refreshes CurValue and the counter label from the current choice.
  SetUseWallet();
  // Source and target columns preview the state after the march. Depositing 200 from a wallet of
  // 1,000 with 50 already stored shows 800 on the source side and 250 on the target side. In a
  // withdrawal the target is the lord's own total instead of the stored amount.
  std::vector<pc::Resource> left = myWallet;
  for (std::size_t i = 0; i < 4; ++i) left[i].Amount -= PostWallet[i].Amount;
  PostWallatUI->SetUILabel(left, type);
  const auto stored = GU::InPostOrder(StoredWallet());
  for (std::size_t i = 0; i < 4; ++i)
    PostWalletRate[i].Amount =
        PostWallet[i].Amount +
        (isSave ? stored[i].Amount : GU::GetMyTotalResourceAmount(GU::kPostResourceOrder[i]));
  PostWallatRateUI->SetUILabel(PostWalletRate, type);
  PostWallatSliderUI->SetUISliderInput(PostWallet, MaxWallet, type);
}

bool AllianceStoragePopup::SetPostWalletAmount(StackableType type, int64_t amount) {
  // Never past the row's maximum either: in a deposit that is also today's room.
  const int64_t available = std::min(Amount(myWallet, type), Amount(MaxWallet, type));
  // The row's state, its present choice, its own limit and the overall room all go into the
  // decision. In a withdrawal of 250 out of 900 that overall room is 650. With no accepted amount
  // the choice stays as it was and the caller gets false.
  const auto next = GU::AcceptPostAmount(StateOf(type) == PostResourceState::Be, amount,
                                         Chosen(type), available, MaxValue - CurValue);
  if (!next) return false;
  SetChosen(type, *next);
  return true;
}

void AllianceStoragePopup::OnSupport() {
  auto* hub = routine::Hub<routine::HubFieldSingleMarch>();
  if (!hub) return;
  // While the daily reset is still pending the march is held back, in both directions, since the
  // amounts on screen belong to the day before.
  if (routine::Hub<routine::HubDailyReset>()->GuardDelayedResetData(
          nDataTables::RepeatWorkType::RWT_AllianceDepotDailyCapacityResetTime))
    return;
  // An empty choice sends nothing and leaves the popup open.
  if (GU::SumAmounts(PostWallet) <= 0) return;
  const std::vector<int32_t> pos = buildingInfoData.Pos.value_or(std::vector<int32_t>{});
  if (isSave)
    hub->ReqSingleMarchDepositToAllianceDepot(pos, PostWallet);
  else
    hub->ReqSingleMarchWithdrawToAllianceDepot(pos, PostWallet);
  // Closes without waiting for the march's result.
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceStoragePopup::ReloadDepot() {
  auto* hub = routine::Hub<routine::HubFieldSingleMarch>();
  if (!hub) return;
  auto weak = WeakAs<AllianceStoragePopup>();
  // The direction is captured with the request, so the reply redraws the popup in the mode it was
  // asked for.
  const bool save = isSave;
  routine::Hub<routine::HubWorldAllianceObjects>()->ReqGetAllianceDepotDetailInfo(
      buildingInfoData.Pos.value_or(std::vector<int32_t>{}),
      [weak, save](const std::shared_ptr<pc::RspGetAllianceDepotDetailInfo_data>& rsp) {
        AllianceStoragePopup* self = weak.Get();
        // The popup may be closed before the reply lands, and a reply without a depot leaves the
        // present figures on screen.
        if (!self || !rsp || !rsp->DepotInfo) return;
        self->SetInfo(*rsp->DepotInfo, save);
      });
}

// The amount stored today is part of the depot's detail record, so the new day's figure is
// fetched, not guessed by zeroing the old one.
void AllianceStoragePopup::OnResetAllianceDepotDailyCapacity() { ReloadDepot(); }

void AllianceStoragePopup::OnFieldViewport() {
  const auto& field = core::GameData::FieldInfo();
  // Without viewport data nothing can be said about the depot, so the popup stays open.
  if (!field || !field->RspFieldViewport_data) return;
  const auto& depots = field->RspFieldViewport_data->FieldAlDepot;
  const std::vector<int32_t> pos = buildingInfoData.Pos.value_or(std::vector<int32_t>{});
  // The depot is recognised by its first two coordinates alone: one at 10, 20 keeps the popup open
  // only if the viewport lists a depot at 10, 20. With no depot list, or no usable position, the
  // code falls through to the toast and closes.
  if (depots && pos.size() >= 2)
    for (const auto& d : *depots)
      if (d.Pos && d.Pos->size() >= 2 && (*d.Pos)[0] == pos[0] && (*d.Pos)[1] == pos[1]) return;
  Toast(rules::LocalText("String_UI_Field", 12,
                         GU::GetFieldObjectName(static_cast<FieldObjType>(buildingInfoData.Type))));
  OnClickBackButton();
}

void AllianceStoragePopup::Open(const pc::FieldAllianceDepotDetailInfo& depot, bool save) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  // SetInfo needs the columns made in Awake, so it is called only on a popup that MakePopup has
  // returned.
  if (auto* p = ui->MakePopup<AllianceStoragePopup>(ui::PopupType::AllianceStorage))
    p->SetInfo(depot, save);
}

// Fills the five labels, first finding or creating any that are not yet set. Brick is read from
// its own field, while the other four are searched by type in the public wallet.
void AllianceResource::Init() {
  widgets::UILabel* labels[5] = {brick, food, wood, stone, iron};
  const char* names[5] = {"brick", "food", "wood", "stone", "iron"};
  for (int i = 0; i < 5; ++i)
    if (!labels[i])
      if (engine::Object* o = widgets::FindOrCreatePath(GetObject(), names[i])) {
        labels[i] = o->GetComponent<widgets::UILabel>();
        if (!labels[i]) labels[i] = o->AddComponent<widgets::UILabel>();
      }
  // The array holds copies of the pointers, so labels found above have to be written back to the
  // fields; a later Init then reuses them.
  brick = labels[0], food = labels[1], wood = labels[2], stone = labels[3], iron = labels[4];
  const auto& alliance = core::GameData::MyAllianceInfo;
  const auto& info = alliance && alliance->rspGetAllianceFieldObjInfo_data
                         ? alliance->rspGetAllianceFieldObjInfo_data->AlFOInfo
                         : nullptr;
  const bool member = GU::CheckJoinAlliance();
  auto amount = [&](StackableType type) -> std::string {
    // Outside an alliance, or before the alliance's field data has arrived, the figure is a plain
    // 0. A wallet that lacks the type also counts as 0, below.
    if (!member || !info || !info->PublicWallet) return "0";
    for (const auto& r : *info->PublicWallet)
      if (r.Type == static_cast<uint16_t>(type)) return GU::GetAmountStr(r.Amount);
    return GU::GetAmountStr(0);
  };
  if (brick) brick->SetText(member && info ? base::Format("{0:##,0}", info->Brick) : "0");
  if (food) food->SetText(amount(StackableType::RT_Food));
  if (wood) wood->SetText(amount(StackableType::RT_Wood));
  if (stone) stone->SetText(amount(StackableType::RT_Stone));
  if (iron) iron->SetText(amount(StackableType::RT_Iron));
}

void RegisterAllianceStoragePopup() {
  ui::UIManager::RegisterPopupController<AllianceStoragePopup>(ui::PopupType::AllianceStorage);
}

}  // namespace alliance
