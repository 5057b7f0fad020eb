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
  auto tab = nDataTables::GoodsPopupTabType::GPTT_None;
  for (const auto& row : datatables::FlowerGiftTable()->Gift_Attribute)
    if (row.GiftType == gift) {
      tab = row.GoodsPopupTabType;
      break;
    }
  if (auto* hub = routine::Hub<routine::HubItemBuy>())
    hub->OpenPopup_GoodsShop(nDataTables::GoodsPopupType::GSPT_Gift, tab);
}

constexpr const char* kFlowerTexts = "String_UI_FlowerGift";
// The send popup's gift tabs and the history's tabs: one on at a time.
constexpr int kGiftTabGroup = 441;
constexpr int kHistoryTabGroup = 443;

template <class T>
T* FlowerAt(engine::Object& parent, std::string_view path) {
  engine::Object* o = widgets::FindOrCreatePath(parent, path);
  auto* c = o->GetComponent<T>();
  return c ? c : o->AddComponent<T>();
}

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

ui::UIManager* FlowerUi() {
  return ui::UIManager::HasInstance() ? ui::UIManager::instance() : nullptr;
}

routine::HubFlowerGift* FlowerHub() { return routine::Hub<routine::HubFlowerGift>(); }

const pc::MyBouquetGiftInfo& MyStanding() {
  static const pc::MyBouquetGiftInfo none{};
  const auto& held = core::GameData::FlowerGift;
  return held && held->myFlowerGiftInfo ? *held->myFlowerGiftInfo : none;
}

// "-" for a lord without a place or points.
std::string PlaceOf(const pc::RankingInfoForActionPoint& r) {
  return r.Ranking != 0 && r.Point > 0 ? std::to_string(r.Ranking) : std::string("-");
}

std::string FlowerCount(int64_t n) { return base::Format("{0:N0}", n); }

void TintLabel(widgets::UILabel* label, std::string_view hex) {
  const rules::Color32 c = G::ConvertHexCodeToColor32(hex);
  label->color = widgets::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

// A buff row: its icon and explanation, filled by the shared list row.
void BuffRow(engine::Object& parent, const std::string& name, nDataTables::BuffEffectIDType type) {
  engine::Object* row = widgets::FindOrCreatePath(parent, name);
  FlowerAt<widgets::UISprite>(*row, "BuffIcon");
  FlowerAt<widgets::UILabel>(*row, "BuffExplainValue");
  FlowerAt<ui::CommonList>(*row, "")->SetInfoForBuff(type);
}

// Forwards the hub's flower hooks to the flower popup on its object.
class FlowerObserver : public core::GameNotification {
 public:
  void OnSendBouquetGift(nDataTables::GreatManType type, int64_t popular, const std::string& name,
                         GiftType gift, int64_t point, const std::string& lord) override {
    if (auto* p = GetObject().GetComponent<FlowerGiftSendPopup>())
      p->OnSendBouquetGift(type, popular, name, gift, point, lord);
    if (auto* p = GetObject().GetComponent<FlowerGiftMyPassionPopup>()) p->Refresh(true);
  }
  void OnGetLordBouquetGiftInfo() override {
    if (auto* p = GetObject().GetComponent<FlowerGiftMyPassionPopup>()) p->Refresh(false);
  }
  void OnChangeInvenItem() override {
    if (auto* p = GetObject().GetComponent<FlowerGiftSendPopup>())
      p->OnToggleGiftType(p->giftType, false);
  }
  void OnChangeBuffInfo() override {
    if (auto* p = GetObject().GetComponent<FlowerGiftMyPassionPopup>())
      p->SetInfo(p->popularityInfo);
  }
};

void FlowerObserve(engine::Object& o) {
  if (!o.GetComponent<FlowerObserver>()) o.AddComponent<FlowerObserver>();
}

engine::Routine AfterSeconds(float sec) {
  if (sec > 0) {
    engine::WaitSeconds wait{sec};
    co_await wait;
  }
}

}  // namespace

// ---- Ranking -------------------------------------------------------------------------------

void FlowerGiftRankingPopup::Awake() {
  PopupController::Awake();
  FlowerClick(searchButton.Get(), [this] { OnSearchLord(); });
  FlowerClick(benefitButton.Get(), [] {
    if (auto* hub = routine::Hub<routine::HubEvents>())
      hub->OpenPopup_RankerDecorationInfo(rules::GameUtils::RankerDecorationRankType::Popularity);
  });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
  FlowerText(searchButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 3));
  FlowerText(benefitButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 5));
}

void FlowerGiftRankingPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.size() < 2) return;
  const auto* list = std::any_cast<std::vector<pc::RankingInfoForActionPoint>>(&args[0]);
  const auto* mine = std::any_cast<pc::RankingInfoForActionPoint>(&args[1]);
  if (list && mine) SetInfo(*list, *mine);
}

void FlowerGiftRankingPopup::SetInfo(const std::vector<pc::RankingInfoForActionPoint>& list,
                                     const pc::RankingInfoForActionPoint& mine) {
  myRankLabel->SetText(rules::LocalText(kFlowerTexts, 2, PlaceOf(mine)));
  empty->SetActive(list.empty());
  GetEngine().DestroyChildren(grid.Get());
  auto table = datatables::FlowerGiftTable();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& e = list[i];
    engine::Object* row = grid->CreateChild(std::to_string(i + 1));
    FlowerText(*row, "Rank", rules::LocalText(kFlowerTexts, 64, std::to_string(e.Ranking)));
    const std::string alliance = e.TargetAllianceName.value_or("");
    FlowerText(
        *row, "Alliance",
        alliance.empty() ? rules::LocalText(kFlowerTexts, 80) : widgets::EscapeMarkup(alliance));
    FlowerText(*row, "Name", widgets::EscapeMarkup(e.TargetName.value_or("")));
    FlowerText(*row, "Point", FlowerCount(e.Point));
    login::SetProfileImageTexture(FlowerAt<widgets::UITexture>(*row, "Portrait"),
                                  e.TargetUUID.value_or(""),
                                  nDataTables::GreatManType(e.TargetMainGreatManType), false);
    // A rank with a look of its own: its flags and colours; others plain white.
    const nDataTables::cGift_RankMapping* look = nullptr;
    if (table)
      for (const auto& m : table->Gift_RankMapping)
        if (m.Ranking == e.Ranking) look = &m;
    auto* rank = FlowerAt<widgets::UILabel>(*row, "Rank");
    rank->color = widgets::Color::White();
    engine::Object* flag = widgets::FindOrCreatePath(*row, "Flag");
    flag->SetActive(look != nullptr);
    if (look) {
      TintLabel(rank, look->LabelColor);
      FlowerAt<widgets::UISprite>(*flag, "")->SetSpriteName(look->SpritesName);
    }
    const std::string lord = e.TargetUUID.value_or("");
    FlowerClickAt(*row, "VisitButton", [lord] { login::OpenLordPopup(lord); });
  }
}

void FlowerGiftRankingPopup::OnSearchLord() {
  login::OpenPopup_SelectLord_Common(
      [](const std::string& lordID, const std::string&) { login::OpenLordPopup(lordID); });
}

void FlowerGiftRankingPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftRanking);
}

// ---- My passion ----------------------------------------------------------------------------

void FlowerGiftMyPassionPopup::Awake() {
  PopupController::Awake();
  FlowerObserve(GetObject());
  for (int i = 0; i < kDecoCount; ++i) widgets::FindOrCreatePath(*deco, std::to_string(i));
  FlowerClick(leftArrow.Get(), [this] {
    decoIndex = decoIndex <= 0 ? kDecoCount - 1 : decoIndex - 1;
    SetDeco(decoIndex);
  });
  FlowerClick(rightArrow.Get(), [this] {
    decoIndex = decoIndex + 1 >= kDecoCount ? 0 : decoIndex + 1;
    SetDeco(decoIndex);
  });
  FlowerClick(gradeButton.Get(), [] {
    if (auto* ui = FlowerUi()) ui->MakePopup(PopupType::FlowerGiftPassionGradeInfo);
  });
  FlowerClick(rankingButton.Get(), [] {
    if (auto* hub = FlowerHub()) hub->OpenPopup_FlowerGiftRanking(false);
  });
  FlowerClick(historyButton.Get(), [] {
    if (auto* hub = FlowerHub()) hub->OpenPopup_FlowerGiftHistory();
  });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
  FlowerText(gradeButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 44));
  FlowerText(rankingButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 1));
  FlowerText(historyButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 50));
}

void FlowerGiftMyPassionPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  if (args.empty()) return;
  if (const auto* info = std::any_cast<pc::RankingInfoForActionPoint>(&args[0])) SetInfo(*info);
}

void FlowerGiftMyPassionPopup::SetInfo(const pc::RankingInfoForActionPoint& info) {
  popularityInfo = info;
  seasonLabel->SetText(G::GetNextFlowerGiftTimeString());
  SetPopularityInfo();
  SetPassionInfo();
  if (auto* tutor = core::services::Get<core::services::HubTutorial>())
    tutor->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_PassionInfo);
}

void FlowerGiftMyPassionPopup::SetPopularityInfo() {
  SetDeco(decoIndex);
  rankLabel->SetText(rules::LocalText(kFlowerTexts, 35, PlaceOf(popularityInfo)));
  pointLabel->SetText(rules::LocalText(kFlowerTexts, 36, FlowerCount(MyStanding().PopularPoint)));
}

void FlowerGiftMyPassionPopup::SetPassionInfo() {
  const int64_t points = MyStanding().PassionPoint;
  const int grade = MyStanding().PassionGrade;
  if (const auto* next = G::NextPassionThreshold(points))
    passionLabel->SetText(
        rules::LocalText(kFlowerTexts, 40, FlowerCount(points), FlowerCount(next->PassionPoint)));
  else
    passionLabel->SetText(rules::LocalText(kFlowerTexts, 46));
  gradeLabel->SetText(rules::LocalText(kFlowerTexts, 39, std::to_string(grade)));
  benefitTitle->SetText(rules::LocalText(kFlowerTexts, 41, std::to_string(grade)));

  GetEngine().DestroyChildren(benefits.Get());
  auto table = datatables::FlowerGiftTable();
  std::vector<nDataTables::BuffEffectIDType> gradeBuffs, allBuffs;
  if (table)
    for (const auto& row : table->Gift_PassionBuff) {
      allBuffs.push_back(row.BuffEffectIDType);
      if (row.PassionGrade == grade) gradeBuffs.push_back(row.BuffEffectIDType);
    }
  for (std::size_t i = 0; i < gradeBuffs.size(); ++i)
    BuffRow(*benefits, std::to_string(i), gradeBuffs[i]);
  benefitEmpty->GetObject().SetActive(gradeBuffs.empty());
  if (gradeBuffs.empty())
    benefitEmpty->SetText(rules::LocalText(kFlowerTexts, 42, std::to_string(grade + 1)));

  GetEngine().DestroyChildren(inForce.Get());
  lastPassionBuffList.clear();
  const auto& town = core::GameData::MyTownInfo;
  if (town && town->MyBuffEffectInfo_data && town->MyBuffEffectInfo_data->BuffEffectInfo)
    for (const auto& b :
         town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList.value_or(std::vector<pc::Buff>{}))
      if (std::find(allBuffs.begin(), allBuffs.end(), nDataTables::BuffEffectIDType(b.BuffID)) !=
          allBuffs.end())
        lastPassionBuffList.push_back(b);
  inForceEmpty->SetActive(lastPassionBuffList.empty());
  if (lastPassionBuffList.empty()) remainLabel->SetText(rules::LocalText(kFlowerTexts, 43));
  for (std::size_t i = 0; i < lastPassionBuffList.size(); ++i)
    BuffRow(*inForce, std::to_string(i),
            nDataTables::BuffEffectIDType(lastPassionBuffList[i].BuffID));
}

void FlowerGiftMyPassionPopup::SetDeco(int active) {
  active = std::clamp(active, 0, kDecoCount - 1);
  for (int i = 0; i < kDecoCount; ++i)
    widgets::FindOrCreatePath(*deco, std::to_string(i))->SetActive(i == active);
}

void FlowerGiftMyPassionPopup::Update() {
  seasonLabel->SetText(G::GetNextFlowerGiftTimeString());
  if (!lastPassionBuffList.empty()) {
    const int64_t left = std::max<int64_t>(
        0, lastPassionBuffList.front().EndTick - routine::HubNet::CurrentServerTime());
    remainLabel->SetText(rules::LocalText(kFlowerTexts, 45, G::GetTimeTextUseNanoSec(left)));
  }
}

void FlowerGiftMyPassionPopup::Refresh(bool standingToo) {
  auto weak = WeakAs<FlowerGiftMyPassionPopup>();
  auto show = [weak] {
    if (auto* hud = routine::Hub<routine::HubHudRequests>())
      hud->ReqGetCurrentRanking(nDataTables::ActionPointRankingType::APRT_PopularityPoint_Lord,
                                [weak](const std::shared_ptr<pc::RankingInfoForActionPoint>& r) {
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
  auto table = datatables::FlowerGiftTable();
  if (!table || table->Gift_PassionBuff.empty()) return;
  const int last = table->Gift_PassionBuff.back().PassionGrade;
  for (int g = 1; g <= last; ++g) {
    engine::Object* row = grid->CreateChild(std::to_string(g));
    FlowerText(*row, "Grade", std::to_string(g));
    int need = 0;
    for (const auto& a : table->Gift_PassionAttribute)
      if (a.PassionGrade == g) need = a.PassionPoint;
    FlowerText(*row, "Point", FlowerCount(need));
    int i = 0;
    for (const auto& b : table->Gift_PassionBuff)
      if (b.PassionGrade == g)
        BuffRow(*widgets::FindOrCreatePath(*row, "Buffs"), std::to_string(i++), b.BuffEffectIDType);
  }
}

// ---- Sending -------------------------------------------------------------------------------

void FlowerGiftSendPopup::Awake() {
  PopupController::Awake();
  FlowerObserve(GetObject());
  flowerTab->group = kGiftTabGroup;
  eggTab->group = kGiftTabGroup;
  FlowerText(flowerTab->GetObject(), "Label", rules::LocalText(kFlowerTexts, 10));
  FlowerText(eggTab->GetObject(), "Label", rules::LocalText(kFlowerTexts, 11));
  FlowerText(skipToggle->GetObject(), "Label", rules::LocalText(kFlowerTexts, 12));
  widgets::EventDelegate::Set(flowerTab->onChange, [this] {
    if (!flowerTab->Value()) return;
    giftType = GiftType::GFT_Flower;
    OnToggleGiftType(giftType, true);
  });
  widgets::EventDelegate::Set(eggTab->onChange, [this] {
    if (!eggTab->Value()) return;
    giftType = GiftType::GFT_Egg;
    OnToggleGiftType(giftType, true);
  });
  widgets::EventDelegate::Set(skipToggle->onChange, [this] {
    G::SaveLocalData(nDataTables::LocalSaveKey::LSK_GiftPopupSkip, skipToggle->Value());
  });
  FlowerClick(historyButton.Get(), [this] {
    if (auto* hub = FlowerHub()) hub->OpenPopup_FlowerGiftHistory(lordID);
  });
  FlowerClick(rankingButton.Get(), [] {
    if (auto* hub = FlowerHub()) hub->OpenPopup_FlowerGiftRanking(false);
  });
  FlowerClick(previewButton.Get(), [] {
    if (auto* ui = FlowerUi()) ui->MakePopup(PopupType::FlowerGiftPreview);
  });
  FlowerClick(shopButton.Get(), [this] { OpenGiftGoodsShop(giftType); });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
  FlowerText(historyButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 50));
  FlowerText(rankingButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 1));
  FlowerText(previewButton->GetObject(), "Label", rules::LocalText(kFlowerTexts, 13));
  upLabel->GetObject().SetActive(false);
  appreciateMsg->SetActive(false);
  flowerEffectObj->SetActive(false);
  eggEffectObj->SetActive(false);
}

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
  popularityLabel->SetText(FlowerCount(popularPoint));
  nicknameLabel->SetText(widgets::EscapeMarkup(nickname));
  login::SetProfileImageTexture(FlowerAt<widgets::UITexture>(GetObject(), "Portrait"), lordID,
                                greatmanType, false);
  bool skip = false;
  G::LoadLocalData(nDataTables::LocalSaveKey::LSK_GiftPopupSkip, skip);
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
  if (!attribute) return;
  haveCountLabel->SetText(FlowerCount(G::GetItemCount(attribute->GiftMaterialItemType)));
  FlowerAt<widgets::UISprite>(GetObject(), "HaveIcon")
      ->SetSpriteName(G::GetItemIconName(attribute->GiftMaterialItemType));
}

void FlowerGiftSendPopup::OnToggleGiftType(GiftType type, bool reset) {
  (void)reset;  // the rows are made anew, so the list starts at its top either way
  GetEngine().DestroyChildren(grid.Get());
  SetHaveItem();
  int i = 0;
  for (const auto* row : G::FlowerSendRows(type)) {
    engine::Object* o = grid->CreateChild(std::to_string(++i));
    const std::string bundle = std::to_string(row->BundleValue);
    FlowerText(*o, "Name", rules::LocalText(kFlowerTexts, row->BundleNamcCSV, bundle));
    FlowerText(*o, "Explain", rules::LocalText(kFlowerTexts, row->BundleExplainCSV, bundle));
    FlowerAt<widgets::UISprite>(*o, "Icon")->SetSpriteName(row->Icon);
    const bool affordable = G::GetItemCount(row->ItemType) >= row->BundleValue;
    auto* send = FlowerAt<widgets::UIButton>(*o, "SendButton");
    FlowerText(send->GetObject(), "Label", rules::LocalText(kFlowerTexts, row->BundleSendCSV));
    send->GetObject().SetActive(affordable);
    auto* buy = FlowerAt<widgets::UIButton>(*o, "BuyButton");
    FlowerText(buy->GetObject(), "Label", rules::LocalText(kFlowerTexts, 14));
    buy->GetObject().SetActive(!affordable);
    const nDataTables::cGift_SendDisplay info = *row;
    const std::string name = nickname;
    FlowerClick(send, [info, name] {
      bool skip = false;
      G::LoadLocalData(nDataTables::LocalSaveKey::LSK_GiftPopupSkip, skip);
      if (skip) {
        if (auto* hub = FlowerHub()) hub->ReqSendBouquetGift(name, info.GiftType, info.BundleValue);
        return;
      }
      if (auto* ui = FlowerUi())
        if (auto* confirm =
                ui->MakePopup<FlowerGiftSendConfirmPopup>(PopupType::FlowerGiftSendConfirm))
          confirm->SetInfo(info, name);
    });
    FlowerClick(buy, [gift = info.GiftType] { OpenGiftGoodsShop(gift); });
  }
}

void FlowerGiftSendPopup::Update() { seasonLabel->SetText(G::GetNextFlowerGiftTimeString()); }

void FlowerGiftSendPopup::OnSendBouquetGift(nDataTables::GreatManType, int64_t popular,
                                            const std::string&, GiftType gift, int64_t point,
                                            const std::string& lord) {
  if (lord != lordID) return;
  popularPoint = popular;
  popularityLabel->SetText(FlowerCount(popularPoint));
  StartEffect(gift, point);
}

void FlowerGiftSendPopup::StartEffect(GiftType type, int64_t point) {
  if (!GetObject().ActiveInHierarchy()) return;
  auto weak = WeakAs<FlowerGiftSendPopup>();
  auto up = [](engine::WeakHandle<FlowerGiftSendPopup> w, GiftType t,
               int64_t p) -> engine::Routine {
    if (auto* s = w.Get()) co_await AfterSeconds(s->upEffectStartSec);
    auto* s = w.Get();
    if (!s) co_return;
    if (t != GiftType::GFT_None)
      TintLabel(s->upLabel.Get(), t == GiftType::GFT_Flower ? s->flowerColor : s->eggColor);
    s->upLabel->SetText("+" + FlowerCount(p));
    s->upLabel->GetObject().SetActive(true);
    // The points rise from where the label rests; a template may give its own path.
    engine::Object& label = s->upLabel->GetObject();
    auto* rise = label.GetComponent<widgets::TweenPosition>();
    if (!rise) {
      rise = label.AddComponent<widgets::TweenPosition>();
      rise->from = label.LocalPosition();
      rise->to = rise->from + engine::Vec3{0, 60, 0};
      rise->duration = std::max(0.01f, s->upEffectSec);
    }
    rise->ResetToBeginning();
    rise->PlayForward();
    co_await AfterSeconds(s->upEffectSec);
    if (auto* e = w.Get()) e->upLabel->GetObject().SetActive(false);
  };
  auto thanks = [](engine::WeakHandle<FlowerGiftSendPopup> w, GiftType t) -> engine::Routine {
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
    s->appreciateMsg->SetActive(false);
    if (t != GiftType::GFT_Flower) co_return;
    const auto& lord =
        core::GameData::MyTownInfo ? core::GameData::MyTownInfo->MyLordInfo_data : nullptr;
    const std::string me = lord && lord->LordInfo ? lord->LordInfo->Nickname.value_or("") : "";
    s->appreciateMsgLabel->SetText(rules::LocalText(kFlowerTexts, 23, widgets::EscapeMarkup(me)));
    s->appreciateMsg->SetActive(true);
    co_await AfterSeconds(s->appreciateEffectSec);
    if (auto* e = w.Get()) e->appreciateMsg->SetActive(false);
  };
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
  const auto* attribute = G::FlowerGiftAttribute(row.GiftType);
  const int64_t n = row.BundleValue;
  titleLabel->SetText(rules::LocalText(kFlowerTexts, row.BundlePopupCSV));
  const std::string bundle = rules::LocalText(kFlowerTexts, row.BundleNamcCSV, std::to_string(n));
  explainLabel->SetText(rules::LocalText(kFlowerTexts, row.BundlePopupExplainCSV,
                                         widgets::EscapeMarkup(name), bundle, std::to_string(n)));
  const int64_t passion = G::FlowerPoints(n, attribute ? attribute->AddPassionPoint : 0);
  const int64_t popular = G::FlowerPoints(n, attribute ? attribute->AddPopularityPoint : 0);
  passionLabel->SetText(rules::LocalText(kFlowerTexts, 26, FlowerCount(passion)));
  if (popular > 0)
    popularityLabel->SetText(rules::LocalText(kFlowerTexts, 27, FlowerCount(popular)));
  else
    popularityLabel->SetText(rules::LocalText(kFlowerTexts, 29));
  countLabel->SetText(FlowerCount(n));
  const auto* grade = G::FlowerShareGrade(row.GiftType, n);
  shareGrade->SetActive(grade != nullptr);
  chatShare->SetActive(grade && grade->ChatingUse == 1);
  noticeShare->SetActive(grade && grade->NotiUse == 1);
  if (grade)
    shareGradeLabel->SetText(rules::LocalText(kFlowerTexts, 28, std::to_string(grade->Grade)));
  sendLabel->SetText(rules::LocalText(kFlowerTexts, row.BundleSendCSV));
}

void FlowerGiftSendConfirmPopup::OnSend() {
  if (auto* hub = FlowerHub()) hub->ReqSendBouquetGift(nickname, info.GiftType, info.BundleValue);
  OnClickBackButton();
}

void FlowerGiftSendConfirmPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftSendConfirm);
}

// ---- Announcement preview ------------------------------------------------------------------

void FlowerGiftPreviewPopup::Awake() {
  PopupController::Awake();
  FlowerClick(backButton.Get(), [this] {
    if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftPreview);
  });
  auto table = datatables::FlowerGiftTable();
  if (!table) return;
  int i = 0;
  for (const auto& row : table->Gift_ManyGiftFunction) {
    engine::Object* group = grid->CreateChild(std::to_string(++i));
    FlowerText(*group, "Grade", rules::LocalText(kFlowerTexts, 28, std::to_string(row.Grade)));
    FlowerText(*group, "Need", rules::LocalText(kFlowerTexts, 15, FlowerCount(row.NeedItemCount)));
    if (row.ChatingUse == 1)
      FlowerAt<widgets::UISprite>(*group, "Chatting")->SetSpriteName(row.ChatingTexture);
    if (row.NotiUse == 1)
      FlowerAt<widgets::UISprite>(*group, "Notify")->SetSpriteName(row.NotiTexture);
  }
}

// ---- History -------------------------------------------------------------------------------

void FlowerGiftHistoryPopup::Awake() {
  RecycledHistoryList::Awake();
  topWaitsForNetwork = true;
  objectPool->PoolCount = {kPoolRows};
  receiveTab->group = kHistoryTabGroup;
  sendTab->group = kHistoryTabGroup;
  FlowerText(receiveTab->GetObject(), "Label", rules::LocalText(kFlowerTexts, 51));
  FlowerText(sendTab->GetObject(), "Label", rules::LocalText(kFlowerTexts, 53));
  widgets::EventDelegate::Set(receiveTab->onChange, [this] {
    if (receiveTab->Value()) SetList(GiftHistorySaveType::GHST_Reception);
  });
  widgets::EventDelegate::Set(sendTab->onChange, [this] {
    if (sendTab->Value()) SetList(GiftHistorySaveType::GHST_Send);
  });
  FlowerClick(backButton.Get(), [this] { OnClickBackButton(); });
}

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

void FlowerGiftHistoryPopup::SetInfo(std::vector<pc::LordBouquetGiftHistoryInfo> received,
                                     std::vector<pc::LordBouquetGiftHistoryInfo> sent) {
  receiveList = std::move(received);
  sendList = std::move(sent);
  receivePage = sendPage = 1;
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

void FlowerGiftHistoryPopup::SetList(GiftHistorySaveType type) {
  tabType = type;
  const auto& list = TabList();
  emptyObj->SetActive(list.empty());
  getable = !(type == GiftHistorySaveType::GHST_Reception ? receiveEnd : sendEnd);
  std::vector<int64_t> ids;
  for (std::size_t i = 0; i < list.size() && i < static_cast<std::size_t>(kPoolRows); ++i)
    ids.push_back(static_cast<int64_t>(i));
  ShowRows(ids);
}

std::optional<int64_t> FlowerGiftHistoryPopup::Above(int64_t id) const {
  if (id <= 0 || id > static_cast<int64_t>(TabList().size())) return std::nullopt;
  return id - 1;
}

std::optional<int64_t> FlowerGiftHistoryPopup::Below(int64_t id) const {
  if (id < 0 || id + 1 >= static_cast<int64_t>(TabList().size())) return std::nullopt;
  return id + 1;
}

void FlowerGiftHistoryPopup::FillRow(engine::Object& row, int64_t id) {
  const auto& list = TabList();
  if (id < 0 || id >= static_cast<int64_t>(list.size())) return;
  const pc::LordBouquetGiftHistoryInfo& e = list[static_cast<std::size_t>(id)];
  // Rows are named by their entry so a path finds the entry; a pooled row that showed this
  // entry before gives its name up.
  const std::string name = e.HistoryUUID.value_or("");
  if (engine::Object* parent = row.Parent())
    for (engine::Object* other : parent->Children())
      if (other != &row && other->Name() == name) other->SetName("Row");
  row.SetName(name);
  FlowerText(row, "Time", G::GetTimeTextUseNanoSec2(e.ActionTime, false));
  FlowerText(row, "Name", widgets::EscapeMarkup(e.TargetNickname.value_or("")));
  login::SetProfileImageTexture(FlowerAt<widgets::UITexture>(row, "Portrait"),
                                e.TargetLordUUID.value_or(""),
                                nDataTables::GreatManType(e.TargetGreatManType), false);
  const auto* attribute = G::FlowerGiftAttributeOfItem(nDataTables::ItemType(e.ItemType));
  const bool passion = attribute && attribute->AddPassionPoint > 0;
  auto* passionLabel = FlowerAt<widgets::UILabel>(row, "Passion");
  passionLabel->GetObject().SetActive(passion);
  if (passion)
    passionLabel->SetText(rules::LocalText(
        kFlowerTexts, 52, FlowerCount(G::FlowerPoints(e.ItemCount, attribute->AddPassionPoint))));
  FlowerText(row, "Count", FlowerCount(e.ItemCount));
  const auto* look = G::FlowerHistoryLook(nDataTables::ItemType(e.ItemType), e.ItemCount);
  FlowerAt<widgets::UISprite>(row, "Icon")->SetSpriteName(look ? look->Icon : std::string());
  const std::string lord = e.TargetLordUUID.value_or("");
  FlowerClickAt(row, "VisitButton", [lord] {
    if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftHistory);
    login::OpenLordPopup(lord);
  });
}

void FlowerGiftHistoryPopup::MergePage(GiftHistorySaveType type,
                                       const std::vector<pc::LordBouquetGiftHistoryInfo>& page) {
  const bool receive = type == GiftHistorySaveType::GHST_Reception;
  auto& list = receive ? receiveList : sendList;
  (receive ? receivePage : sendPage) += 1;
  if (page.size() < static_cast<std::size_t>(kPage)) (receive ? receiveEnd : sendEnd) = true;
  std::unordered_set<std::string> held;
  for (const auto& e : list) held.insert(e.HistoryUUID.value_or(""));
  for (const auto& e : page)
    if (held.insert(e.HistoryUUID.value_or("")).second) list.push_back(e);
}

// The list asks past its last entry; the row of the next entry follows from the scroll once
// the page is merged.
void FlowerGiftHistoryPopup::RequestOlder() { ReqGetBouquetGiftHistoryList(nullptr); }

void FlowerGiftHistoryPopup::ReqGetBouquetGiftHistoryList(std::function<void()> done) {
  auto* hub = FlowerHub();
  if (!hub) return;
  isNetworkState = true;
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
  const int page = receive ? receivePage : sendPage;
  if (shownLordID.empty())
    hub->ReqGetBouquetGiftHistoryList(type, page, merged);
  else
    hub->ReqGetNeighborBouquetGiftHistoryList(shownLordID, type, page, merged);
}

void FlowerGiftHistoryPopup::OnClickBackButton() {
  if (auto* ui = FlowerUi()) ui->ClosePopup(PopupType::FlowerGiftHistory);
}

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
