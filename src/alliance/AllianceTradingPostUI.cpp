/*
 * Drives a form of four resource rows, all lists being indexed in the order of kPostResourceOrder.
 * SetInfo derives each row's limit from the cargo weight and the level requirements,
 * SetPostWalletAmount accepts or refuses a requested amount, and SetUI recomputes every figure
 * from PostWallet, which holds the chosen load. Sending asks for confirmation, looks the receiver
 * up again in the current member list and passes the load to the march hub, whose reply closes the
 * popups.
 */
#include "alliance/AllianceTradingPostUI.h"

#include <algorithm>

#include "alliance/AllianceScreenKit.h"
#include "base/Format.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "protocol/AllianceCommands.h"
#include "protocol/FieldCommands.h"
#include "routine/HubAccess.h"
#include "routine/march/HubFieldSingleMarch.h"
#include "rules/alliance/ResourcePost.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/march/MarchTime.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/ResourceRules.h"
#include "rules/town/ResourceWeight.h"
#include "rules/town/TownHolder.h"
#include "tables/groups/ResourceTable.h"
#include "widgets/Markup.h"

namespace alliance {

namespace pc = packet_client2continent;
namespace GU = rules::GameUtils;
using nDataTables::StackableType;
using LabelType = ui::UIWidgetValue::eType;

namespace {
std::string TradingText(int key) { return rules::LocalText("String_UI_Alliance", key); }
// Nicknames are written by players, so they are escaped before they go into labels and message
// texts that interpret markup. A missing name becomes empty text.
std::string TradingNickname(const pc::AllianceLordProfile& p) {
  return widgets::EscapeMarkup(p.Nickname.value_or(""));
}
}  // namespace

void AllianceTradingPostUI::Awake() {
  ResourcePostPopup::Awake();
  // SetInfo and SetUI use these four columns without a null check, so they have to be made before
  // either runs.
  UseWallatUI = MakeValueColumn("Keep");
  PostWallatSliderUI = MakeValueColumn("Slider", true);
  PostWallatUI = MakeValueColumn("Sent");
  PostWallatRateUI = MakeValueColumn("Received");
  LabelButton->SetText(TradingText(40118));
}

int32_t AllianceTradingPostUI::WeightOf(StackableType type) const {
  return GU::GetResourceWeight(type);
}

void AllianceTradingPostUI::SetInfo(const pc::AllianceLordProfile& profile) {
  targetProfile = profile;
  MaxWeight = GU::GetSupportResourceCargo();
  TradingExchangerate = GU::GetResourceSupportExchangeRate();
  // The building level picks the wallet route and with it the amounts on offer; a level equal to
  // the constant already takes the first route.
  const bool safeToo = GU::GetBuildingLevel(nDataTables::BuildingType::BT_TradingPost) >=
                       core::GameConst::MinTradingPostLvSafeResAvailable;
  myWallet = GU::InPostOrder(
      GU::GetUseWallet(safeToo ? nDataTables::UseWalletRoute::UWR_GiveResourceUseSafeRes
                               : nDataTables::UseWalletRoute::UWR_GiveResource));
  // Copied for its four typed entries; SetUI overwrites the amounts.
  UseWallet = myWallet;
  isPostList.assign(4, PostResourceState::None);
  MaxWallet = GU::EmptyPostWallet();
  for (std::size_t i = 0; i < 4; ++i) {
    const StackableType type = GU::kPostResourceOrder[i];
    const auto* row = GU::ResourceAttributeOf(type);
    // Both ends must meet the level: the sender with the required building, the receiver with the
    // town. A resource without an attribute row has no such condition.
    if (row &&
        (GU::RequiredBuildingLevelOfMine(row->RequireBuildingType) < row->RequireBuildingLevel ||
         profile.TownLv < row->RequireBuildingLevel)) {
      // The limit of -1 tells a locked row from one whose limit is merely 0.
      MaxWallet[i].Amount = -1;
      isPostList[i] = PostResourceState::Impossible;
      continue;
    }
    const int32_t weight = GU::GetResourceWeight(type);
    // Each limit assumes that the whole cargo carries this one resource. A cargo of 1000 at weight
    // 3 allows 333 units, the remainder being dropped. A weight of 0 or less gives limit 0, which
    // also avoids dividing by it.
    MaxWallet[i].Amount = weight > 0 ? MaxWeight / weight : 0;
    // A row can be used only when the cargo takes at least one unit and the lord's wallet holds
    // some of the resource.
    isPostList[i] = MaxWallet[i].Amount != 0 && myWallet[i].Amount != 0 ? PostResourceState::Be
                                                                        : PostResourceState::None;
  }
  // SetUI indexes PostWallet and PostWalletRate row by row, so the lists are reset before it is
  // called.
  ResetPostLists();
  for (auto* v : {UseWallatUI, PostWallatSliderUI, PostWallatUI, PostWallatRateUI})
    v->SetIsPostList(isPostList);
  SetUI();
  LabelRate->SetText("-" + GU::GetNumberString(TradingExchangerate, 2, true) + "%");
  // The time is worked out from the position in the profile handed in. The march takes its target
  // from the member list at the moment of sending, so the two can differ if the town has moved
  // meanwhile.
  LabelTime->SetText(GU::GetTimeTextUseSec(GU::CalcEffectedSingleMarchSpeed(
      nDataTables::SingleMarchPurpose::SMPP_SupportResource,
      profile.TownPos.value_or(std::vector<int32_t>{}), nDataTables::FieldObjType::FO_Town)));
  LabelTarget->SetText(rules::LocalText("String_UI_Alliance", 40113, TradingNickname(profile)));
  const auto& alliance = core::GameData::MyAllianceInfo;
  const pc::AllianceLordProfile* me = alliance ? alliance->GetMyProfile() : nullptr;
  TextureUser1->mainTexture = GU::GetSmallGreatManImage(
      static_cast<nDataTables::GreatManType>(me ? me->MainGreatmanType : 0));
  TextureUser2->mainTexture =
      GU::GetSmallGreatManImage(static_cast<nDataTables::GreatManType>(profile.MainGreatmanType));
}

void AllianceTradingPostUI::SetUI() {
  CurWeight = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // This is the room left under the row's limit, not the lord's stock; `keep` below holds the
    // stock. With 500 owned, a limit of 200 and 50 chosen, UseWallet is 150 and `keep` is 450.
    UseWallet[i].Amount = MaxWallet[i].Amount - PostWallet[i].Amount;
    // 50 units of weight 5 and 20 of weight 10 add up to 450. The weight is widened first so that
    // the product is formed in 64 bits.
    CurWeight += static_cast<int64_t>(WeightOf(GU::kPostResourceOrder[i])) * PostWallet[i].Amount;
  }
  LabelCur->SetText(std::to_string(CurWeight) + "/" + std::to_string(MaxWeight));
  std::vector<pc::Resource> keep = myWallet;
  // Works on a copy, because myWallet must stay the full stock that SetPostWalletAmount checks
  // against.
  for (std::size_t i = 0; i < 4; ++i) keep[i].Amount -= PostWallet[i].Amount;
  UseWallatUI->SetUILabel(keep, LabelType::User);
  PostWallatUI->SetUILabel(PostWallet, LabelType::User);
  for (std::size_t i = 0; i < 4; ++i)
    PostWalletRate[i].Amount = GU::AmountAfterTax(PostWallet[i].Amount, TradingExchangerate);
  PostWallatRateUI->SetUILabel(PostWalletRate, LabelType::User);
  PostWallatSliderUI->SetUISliderInput(PostWallet, MaxWallet, LabelType::User);
}

bool AllianceTradingPostUI::SetPostWalletAmount(StackableType type, int64_t amount) {
  // The lower of the stock and the row's limit; a locked row yields at most -1. The cargo room is
  // judged separately from CurWeight, which is the total of the last SetUI, so SetUI has to follow
  // an accepted change before the next amount is judged.
  const int64_t available = std::min(Amount(myWallet, type), Amount(MaxWallet, type));
  const auto next =
      GU::AcceptPostAmount(StateOf(type) == PostResourceState::Be, amount, Chosen(type), available,
                           GU::CargoRoomUnits(MaxWeight, CurWeight, WeightOf(type)));
  // A refusal leaves the chosen amount untouched.
  if (!next) return false;
  SetChosen(type, *next);
  return true;
}

void AllianceTradingPostUI::OnSupport() {
  if (GU::SumAmounts(PostWallet) <= 0) return;
  // The question may be answered after this popup is gone, so the callback holds a weak handle;
  // the march reply below does the same.
  auto weak = WeakAs<AllianceTradingPostUI>();
  OkPopup(TradingText(40118),
          rules::LocalText("String_UI_Alliance", 40135, TradingNickname(targetProfile)),
          TradingText(40178), [weak] {
            if (auto* s = weak.Get()) s->StartSingleMarchToTradingpost();
          });
}

void AllianceTradingPostUI::StartSingleMarchToTradingpost() {
  const auto& alliance = core::GameData::MyAllianceInfo;
  const pc::AllianceLordProfile* member = nullptr;
  if (alliance && alliance->AllianceMemberPrivateList_data &&
      alliance->AllianceMemberPrivateList_data->List)
    for (const auto& m : *alliance->AllianceMemberPrivateList_data->List)
      if (m.LordID && m.LordID == targetProfile.LordID) member = &m;
  // Having no alliance data or no member list ends in the same notice.
  if (!member) {
    Toast(TradingText(40136));
    return;
  }
  auto* hub = routine::Hub<routine::HubFieldSingleMarch>();
  if (!hub) return;
  auto weak = WeakAs<AllianceTradingPostUI>();
  // The full chosen load is passed on, not the taxed amounts, which serve only for display.
  hub->ReqSingleMarchToTradingpost(PostWallet, member->TownPos.value_or(std::vector<int32_t>{}),
                                   member->TownLv,
                                   [weak](const pc::ReqSingleMarchToTradingpost_data&,
                                          const pc::RspSingleMarchToTradingpost_data&) {
                                     if (auto* s = weak.Get()) s->SingleMarchToTradingpostCB();
                                   });
}

void AllianceTradingPostUI::SingleMarchToTradingpostCB() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

void AllianceTradingPostUI::Open(const pc::AllianceLordProfile& profile) {
  auto* ui = ui::UIManager::instance();
  if (!ui) return;
  if (auto* p = ui->MakePopup<AllianceTradingPostUI>(ui::PopupType::AllianceTradingPost))
    p->SetInfo(profile);
}

void RegisterAllianceTradingPostUI() {
  ui::UIManager::RegisterPopupController<AllianceTradingPostUI>(ui::PopupType::AllianceTradingPost);
}

}  // namespace alliance
