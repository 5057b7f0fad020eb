/*
 * Runs the academy's main popup: a card per technology category and an area for the current
 * research. Cards and popup each listen to the hub through their own observer and read the same
 * research record, so neither has to notify the other. The first timer step of a research sets up
 * its icon, name and visible areas, and a flag then limits later steps to price, bar and time.
 * Finishing clears that flag so the next research is set up afresh. Buttons just send requests or
 * open other popups; the display changes when the hub's events come back.
 */
#include "town/research/AcademyUI.h"

#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "routine/HubAccess.h"
#include "routine/town/HubTownResearch.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/ResearchNames.h"
#include "rules/town/TownHolder.h"
#include "text/QorLocal.h"
#include "town/buildings/WorkingListPopup.h"
#include "town/research/AcademyTechTreeUI.h"
#include "town/research/ResearchCommon.h"
#include "town/troops/ScreenBinding.h"
#include "town/troops/TroopHub.h"
#include "town/troops/WorkCosts.h"
#include "ui/UseGoldCoinUI.h"

namespace town {

namespace pc = packet_client2continent;
using nDataTables::StackableType;
using nDataTables::TechnologyCategoryType;

namespace {

constexpr const char* kSheet = "String_UI_Academy";

// The category of the running research; none when the record names no technology.
const nDataTables::cTechnology_Attribute* ResearchAttribute() {
  // Null when the lookup finds no attribute, so callers test the result before reading a name,
  // icon or category.
  return research::TechAttribute(research::ResearchTech());
}

// The collect event updates the totals and the choice between research area and empty label; the
// switch to the collect view belongs to the finish event.
class AcademyObserver : public ScreenObserver<AcademyUI> {
 public:
  void OnUpdateResearchTownTechTimer(const pc::BuildingObj&, int64_t remain,
                                     float progress) override {
    With([&](AcademyUI& s) { s.OnUpdateResearch(remain, progress); });
  }
  void OnFinishResearchTownTechTimer(const pc::BuildingObj&) override {
    With([](AcademyUI& s) { s.OnFinishResearch(); });
  }
  void OnCollectedTownTech(const pc::BuildingObj&) override {
    With([](AcademyUI& s) { s.SetTechProgressLabel(); });
  }
};

class AcademyCategoryObserver : public ScreenObserver<AcademyCategoryIcon> {
 public:
  // The time and progress are dropped: a card shows whether its category is busy, not how far the
  // research is.
  void OnUpdateResearchTownTechTimer(const pc::BuildingObj&, int64_t, float) override {
    With([](AcademyCategoryIcon& s) { s.OnUpdateResearch(); });
  }
  void OnFinishResearchTownTechTimer(const pc::BuildingObj&) override {
    With([](AcademyCategoryIcon& s) {
      s.InitUI();
      // Must come after InitUI, which may set the flag again from the research record. With the
      // flag cleared, the next timer step for this category can switch the effect on.
      s.bInProgress = false;
    });
  }
  void OnCollectedTownTech(const pc::BuildingObj&) override {
    With([](AcademyCategoryIcon& s) { s.InitUI(); });
  }
};

}  // namespace

// ---- Category card ---------------------------------------------------------------------------

void AcademyCategoryIcon::Awake() {
  View::Awake();
  // Added once per card, so an event is not handled twice.
  if (!GetObject().GetComponent<AcademyCategoryObserver>())
    GetObject().AddComponent<AcademyCategoryObserver>();
  BindClick(*this, Button.Get(), &AcademyCategoryIcon::SelectIcon);
}

void AcademyCategoryIcon::Start() {
  View::Start();
  InitUI();
}

void AcademyCategoryIcon::SetData(const nDataTables::cTechnologyCategory_Attribute& attribute) {
  TechnologyCategory_Attribute = attribute;
}

void AcademyCategoryIcon::InitUI() {
  const auto& cat = TechnologyCategory_Attribute;
  rules::GameUtils::SetBGTexture(BGTexture.Get(), cat.CategoryBG);
  TitleLabel->SetText(rules::GameUtils::GetTechnologyCategoryName(cat.TechnologyCategoryType));
  TechExplainLabel->SetText(text::QorLocal::Format(kSheet, cat.CategoryExplainKey));
  const auto [learned, max] = research::CategoryTotals(cat.TechnologyCategoryType);
  TechProgressLabel->SetText(text::QorLocal::Format(kSheet, 50007, learned, max));
  const auto* attr = ResearchAttribute();
  // Just the card whose category owns the recorded technology takes the busy state; the others
  // leave their effect as it was.
  if (attr && attr->TechnologyCategoryType == cat.TechnologyCategoryType) {
    bInProgress = research::ResearchBusy();
    InProgressEff->SetActive(bInProgress);
  }
}

void AcademyCategoryIcon::OnUpdateResearch() {
  // Timer steps keep coming while research runs, so the flag lets the effect be switched on once
  // and later steps end here.
  if (bInProgress) return;
  const auto* attr = ResearchAttribute();
  if (!attr || attr->TechnologyCategoryType != TechnologyCategory_Attribute.TechnologyCategoryType)
    return;
  InProgressEff->SetActive(true);
  bInProgress = true;
}

void AcademyCategoryIcon::SelectIcon() {
  const TechnologyCategoryType type = TechnologyCategory_Attribute.TechnologyCategoryType;
  // The tree opens from the callback, so TroopHub's check on the academy decides whether it runs.
  // The type is captured by value, which keeps the callback valid even if the card is gone by
  // then.
  TroopHub::Get().MakePopupAbleCheck(nDataTables::BuildingType::BT_Academy,
                                     [type] { OpenAcademyTechTree(type); });
}

// ---- Academy ---------------------------------------------------------------------------------

void AcademyUI::Awake() {
  PopupController::Awake();
  if (!GetObject().GetComponent<AcademyObserver>()) GetObject().AddComponent<AcademyObserver>();
  BindClick(*this, ImmediateButton.Get(), &AcademyUI::OnClickImmediateButton);
  BindClick(*this, BoostButton.Get(), &AcademyUI::OnClickUseBoostItemButton);
  BindClick(*this, CollectButton.Get(), &AcademyUI::OnClickCollectButton);
  BindClick(*this, CloseButton.Get(), &AcademyUI::OnClickBackButton);
  BindClick(*this, CloseAllButton.Get(), &AcademyUI::OnCloseAllPopup);
}

void AcademyUI::Start() {
  PopupController::Start();
  Init();
}

void AcademyUI::Init() {
  // The cards are created first, then the totals, then the research area, so the done state below
  // has the last word on what that area shows.
  AddCategoryIcon();
  SetTechProgressLabel();
  // A research already done waits for its collect: no timer step will turn the area over.
  const bool done =
      research::ResearchIs(nDataTables::TownTechResearchWorkState::TTRWS_ResearchDone);
  // The two areas exclude each other. A research still running also starts in the first one and
  // gets its icon, name and time with the next timer step.
  InProgressObj->SetActive(!done);
  ProgressDoneObj->SetActive(done);
  if (done) {
    if (const auto* attr = ResearchAttribute()) {
      rules::GameUtils::SetTechIconSprite(ResearchIconSprite.Get(), attr->IconName);
      ResearchNameLabel->SetText(
          text::QorLocal::Format("String_Name_Technology", attr->TechNameStringKey));
    }
    // Set by hand because the bar is otherwise moved by timer steps, and a finished research gets
    // none.
    ResearchBar->SetValue(1.f);
  }
  if (auto* hub = core::services::Get<core::services::HubTown>())
    hub->PlayContentsTuto(nDataTables::ContentsTutorialGroupType::CTGT_UITechCategory);
}

void AcademyUI::AddCategoryIcon() {
  const auto table = datatables::TechnologyTable();
  if (!table) return;
  for (const auto& row : table->TechnologyCategory_Attribute) {
    auto* card = widgets::CreateView<AcademyCategoryIcon>(
        GetEngine(), "", CategoryGrid.Get(),
        std::to_string(static_cast<int>(row.TechnologyCategoryType)));
    // Copies the row into the card, so the card does not depend on the table afterwards. It must
    // be in place before the card's Start, whose InitUI reads the title, background and totals
    // from it.
    card->TechnologyCategory_Attribute = row;
  }
}

void AcademyUI::SetTechProgressLabel() {
  // Exactly one of the research area and the "no research" label is shown, both driven by this one
  // value.
  const bool busy = research::ResearchBusy();
  ResearchProgress->SetActive(busy);
  NoResearchLabelObj->SetActive(!busy);
  const auto [learned, max] = research::AllTotals();
  TechProgressLabel->SetText(text::QorLocal::Format(kSheet, 50006, learned, max));
}

void AcademyUI::OnUpdateResearch(int64_t remain, float progress) {
  // Runs on the first step after opening or after a finish. It also undoes the done view, which
  // covers a new research started while this popup stays open.
  if (!bInProgress) {
    if (const auto* attr = ResearchAttribute()) {
      rules::GameUtils::SetTechIconSprite(ResearchIconSprite.Get(), attr->IconName);
      ResearchNameLabel->SetText(
          text::QorLocal::Format("String_Name_Technology", attr->TechNameStringKey));
    }
    ResearchProgress->SetActive(true);
    NoResearchLabelObj->SetActive(false);
    InProgressObj->SetActive(true);
    ProgressDoneObj->SetActive(false);
    bInProgress = true;
  }
  // The price is worked out again from the remaining nanoseconds on each step, so the label and
  // the payment popup use the figure of the latest step.
  NeedGoldCoin = rules::GameUtils::ExchangeNanoSecToGoldCoin(remain);
  GoldCoinLabel->SetText(
      rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, NeedGoldCoin));
  ResearchBar->SetValue(progress);
  ResearchTime->SetText(rules::GameUtils::GetTimeTextUseNanoSec(remain));
}

void AcademyUI::OnFinishResearch() {
  InProgressObj->SetActive(false);
  ProgressDoneObj->SetActive(true);
  // Without this reset the next research would keep the previous icon and name, since the setup in
  // OnUpdateResearch would be skipped.
  bInProgress = false;
}

void AcademyUI::OnClickImmediateButton() {
  // The price is handed over at the tap and is not updated here while the payment popup is open.
  // That popup may be null, in which case no callback is set and nothing is requested.
  if (auto* pay = OpenGoldPayment(NeedGoldCoin,
                                  nDataTables::BuyGoldActionType::BGAT_Immediately_TechResearch))
    pay->SetData(ui::UseGoldCoinUI::eTimerType::AcademyTech, [] {
      // The callback captures nothing, so it works even if the academy popup has closed meanwhile.
      // The payment popup is closed before the finish request goes out.
      ui::UIManager::instance()->ClosePopup(ui::PopupType::UseGoldCoin);
      routine::Hub<routine::HubTownResearch>()->ReqFinishResearchTownTechInProgress();
    });
}

void AcademyUI::OnClickUseBoostItemButton() {
  OpenBoostItem(BoostItemKind::TownTechResearch, nullptr);
}

void AcademyUI::OnClickCollectButton() {
  // The view stays as it is until the hub reports the collect, which then refreshes the totals and
  // the research area.
  routine::Hub<routine::HubTownResearch>()->ReqCollectTownTech();
}

void AcademyUI::OnClickBackButton() {
  // Closes by popup type, so a tree or payment popup opened from here is left to its own close
  // call, unlike the close-all button.
  ui::UIManager::instance()->ClosePopup(ui::PopupType::Academy);
}

void AcademyUI::OnCloseAllPopup() { ui::UIManager::instance()->CloseAllPopup(); }

}  // namespace town
