/*
 * Runs the screens on which a player picks a civilization or a nation, or changes the nation, up
 * to the question before the choice counts. The two Open functions create a screen, set its mode
 * and store a confirm callback that reads selectNationType when it runs. Toggles write that field,
 * and the confirm button passes the callback on to a question popup, so the screen has to outlive
 * the question's answer. In the change mode ActiveConfirmBtn also derives a cost, and the observer
 * has it worked out again. A label component for view templates is registered at the end.
 */
#include "town/buildings/ChooseNationUI.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "base/Enum.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "core/Resmanager.h"
#include "core/services/HubTown.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "engine/Engine.h"
#include "protocol/CoreRecords.h"
#include "protocol/QuestEventRecords.h"
#include "protocol/TownCommands.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/IconWidgets.h"
#include "rules/text/QuestTexts.h"
#include "rules/text/TimeUtils.h"
#include "rules/town/NationTreasureRules.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/GreatmanTable.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/UnitTable.h"
#include "text/QorLocal.h"
#include "town/buildings/BuildingsCommon.h"
#include "town/buildings/ChooseNationOKpopup.h"
#include "ui/Popups.h"
#include "widgets/Tween.h"
#include "widgets/UICamera.h"
#include "widgets/ViewTemplate.h"

namespace town {

using nDataTables::NationType;

namespace {

// Toggle groups of their own, so a chooser's sides or tabs exclude one another only.
constexpr int kCivilizationToggleGroup = 7101;
constexpr int kNationToggleGroup = 7102;

// A picture that is not shipped leaves the texture empty.
void ShowPicture(widgets::UITexture& texture, const std::string& path) {
  // The load serves as a test that the picture exists; the texture is given the path, not the
  // loaded result. An empty path skips the load.
  texture.mainTexture = !path.empty() && core::Resmanager::Load(path, "png") ? path : std::string();
}

// Gives 0 when there is no transport, so callers need no null check of their own.
int64_t ServerNow() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTime() : 0;
}

int64_t HeldGold() {
  return rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
}

void PlayTuto(nDataTables::ContentsTutorialGroupType type) {
  if (auto* hub = core::services::Get<core::services::HubTown>()) hub->PlayContentsTuto(type);
}

}  // namespace

void ChooseCivilizationUI::Awake() {
  PopupController::Awake();
  using buildings::BindClick;
  EastToggle->group = kCivilizationToggleGroup;
  WestToggle->group = kCivilizationToggleGroup;
  auto weak = WeakAs<ChooseCivilizationUI>();
  // The handler runs when the toggle goes off as well as on, which is why SelectEast and
  // SelectWest read the toggle's value instead of taking the call as a choice.
  widgets::EventDelegate::Set(EastToggle->onChange, [weak] {
    if (auto* self = weak.Get()) self->SelectEast();
  });
  widgets::EventDelegate::Set(WestToggle->onChange, [weak] {
    if (auto* self = weak.Get()) self->SelectWest();
  });
  BindClick(ConfirmButton.Get(), this, &ChooseCivilizationUI::SelectConfirmBtn);
  BindClick(CloseButton.Get(), this, &ChooseCivilizationUI::OnClickCloseButton);
  BindClick<ui::PopupController>(BackButton.Get(), this, &ui::PopupController::OnClickBackButton);
}

void ChooseCivilizationUI::Start() {
  PopupController::Start();
  TitleLabel->SetText(text::QorLocal::Get("String_UI_OK", 50011));
  EastLabel->SetText(rules::GameUtils::GetNationName(NationType::NT_East));
  WestLabel->SetText(rules::GameUtils::GetNationName(NationType::NT_West));
  ConfirmLabel->SetText(text::QorLocal::Get("String_UI_OK", 50004));
  // East starts chosen, whatever the template's toggles say.
  WestToggle->Set(false, false);
  // The field and both sides' looks are set directly below, so the opening state does not depend
  // on a toggle callback having run.
  EastToggle->Set(true, false);
  selectNationType = NationType::NT_East;
  ShowSide(true, true);
  ShowSide(false, false);
  PlayTuto(nDataTables::ContentsTutorialGroupType::CTGT_SelectCivilization);
}

// Going from East to West runs both handlers: East's sees false, greys its side and leaves
// selectNationType alone, and West's sees true and writes NT_West. Since the side that goes off
// writes nothing, the order of the two calls does not matter.
void ChooseCivilizationUI::SelectEast() {
  ShowSide(true, EastToggle->Value());
  if (EastToggle->Value()) selectNationType = NationType::NT_East;
}

void ChooseCivilizationUI::SelectWest() {
  ShowSide(false, WestToggle->Value());
  if (WestToggle->Value()) selectNationType = NationType::NT_West;
}

// Applies one state to a side's three objects: the chosen side is in colour with its tweens played
// forward, the other is grey with its tweens played back. A missing object is skipped by both
// helpers.
void ChooseCivilizationUI::ShowSide(bool east, bool chosen) {
  const std::vector<engine::Object*> side =
      east ? std::vector{eastGreatman.Get(), eastTexture.Get(), eastUnit.Get()}
           : std::vector{westTexture.Get(), westGreatman.Get(), westUnit.Get()};
  ChangeShader(chosen, side);
  PlayTween(chosen, side);
}

void ChooseCivilizationUI::ChangeShader(bool on, const std::vector<engine::Object*>& objects) {
  for (engine::Object* o : objects) {
    if (!o) continue;
    for (auto* texture : o->GetComponentsInChildren<widgets::UITexture>(true)) texture->grey = !on;
  }
}

void ChooseCivilizationUI::PlayTween(bool forward, const std::vector<engine::Object*>& objects) {
  for (engine::Object* o : objects) {
    if (!o) continue;
    for (auto* tween : o->GetComponentsInChildren<widgets::UITweener>(true)) tween->Play(forward);
  }
}

// The question names the nation selected at this moment, while onConfirm reads selectNationType
// again when it runs. The two agree as long as nothing changes the selection behind the open
// question.
void ChooseCivilizationUI::SelectConfirmBtn() {
  if (!onConfirm) return;
  auto* ok = ui::UIManager::instance()->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  ok->SetPopupTitle(text::QorLocal::Get("String_UI_OK", 50011),
                    text::QorLocal::Format("String_UI_OK", 50012,
                                           rules::GameUtils::GetNationName(selectNationType)),
                    text::QorLocal::Get("String_UI_OK", 50004), onConfirm);
}

// Closes every popup, where the back button goes through the base class's OnClickBackButton
// instead.
void ChooseCivilizationUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

// In the choose mode the player's own type is matched against NationReq, so a player of NT_East is
// offered the rows that require NT_East. In the change mode the rows of both civilizations are
// offered, less the player's present nation. The pointers lead into the table's own rows, not to
// copies, so they must not be kept past the table's life.
std::vector<const nDataTables::cNation*> ChooseNationUI::OfferedNations(eSelectType type) {
  std::vector<const nDataTables::cNation*> offered;
  const NationType own = rules::GameUtils::GetMyNationType();
  for (const auto& row : datatables::NationTable()->Nation) {
    const bool civilizationRow =
        row.NationReq == NationType::NT_East || row.NationReq == NationType::NT_West;
    const bool offer = type == eSelectType::Choose ? row.NationReq == own
                                                   : civilizationRow && row.NationType != own;
    if (offer) offered.push_back(&row);
  }
  return offered;
}

void ChooseNationUI::Awake() {
  PopupController::Awake();
  using buildings::BindClick;
  // The three buttons share one handler because they differ in the cost they show, not in what
  // they do; ActiveConfirmBtn leaves one of them visible at a time.
  BindClick(ChooseBtn.Get(), this, &ChooseNationUI::SelectConfirmBtn);
  BindClick(ChangeBtn.Get(), this, &ChooseNationUI::SelectConfirmBtn);
  BindClick(saleBtn.Get(), this, &ChooseNationUI::SelectConfirmBtn);
  BindClick(CloseButton.Get(), this, &ChooseNationUI::OnClickCloseButton);
  BindClick<ui::PopupController>(BackButton.Get(), this, &ui::PopupController::OnClickBackButton);
  // The tabs stand in a column at the screen's left, one under the other.
  if (tabGrid.Synthesized()) tabGrid->SetLocalPosition({-520, 220, 0});
  tabLayout->arrangement = widgets::Arrangement::Vertical;
  tabLayout->cellHeight = 60;
  if (!GetObject().GetComponent<ChooseNationObserver>())
    GetObject().AddComponent<ChooseNationObserver>();
}

// Counts on SetData having been called: the openers do so right after MakePopup, and the title,
// the offered tabs and the button all follow from SelectType.
void ChooseNationUI::Start() {
  PopupController::Start();
  PlayTuto(nDataTables::ContentsTutorialGroupType::CTGT_SelectNation);
  const bool change = SelectType == eSelectType::Change;
  TitleLabel->SetText(text::QorLocal::Get("String_UI_Nation", change ? 40005 : 40001));
  ChooseLabel->SetText(text::QorLocal::Get("String_UI_OK", 50004));
  ChangeLabel->SetText(text::QorLocal::Get("String_UI_Nation", 40012));
  // Clears whatever the grid held before, so that the tabs are exactly the offered nations, named
  // "1", "2" and so on.
  GetEngine().DestroyChildren(tabGrid.Get());
  int n = 0;
  for (const nDataTables::cNation* row : OfferedNations(SelectType)) {
    engine::Object* tab = GetEngine().CreateObject(std::to_string(++n), tabGrid.Get());
    auto* icon = tab->AddComponent<NationIcon>();
    icon->SetData(*this, *row);
    // Switching the first tab on lets its callback call SetSelectNation, which fills the panels.
    // It has to follow SetData, which creates the toggle and sets that callback. With no nation
    // offered no tab is switched on, and SelectConfirmBtn stops at NT_None.
    if (n == 1) icon->ThisToggle->Set(true, true);
  }
  // The layout runs once, after the last tab has been created, so that it places them all.
  tabLayout->Reposition();
  ActiveConfirmBtn();
}

// Builds the tab's toggle, label and icon in code and ties them to the screen. The screen is held
// weakly, so a tab does not keep it alive, and the row is held by pointer into the nation table.
void NationIcon::SetData(ChooseNationUI& _ChooseNationUI, const nDataTables::cNation& _NationData) {
  curSelectNationUI = _ChooseNationUI.WeakAs<ChooseNationUI>();
  curNationData = &_NationData;
  engine::Engine& engine = GetEngine();
  engine::Object* toggleObj = engine.CreateObject("Toggle", &GetObject());
  ThisToggle = toggleObj->AddComponent<widgets::UIToggle>();
  toggleObj->AddComponent<widgets::BoxCollider>();
  ThisToggle->group = kNationToggleGroup;
  TitleLabel = engine.CreateObject("Label", toggleObj)->AddComponent<widgets::UILabel>();
  TitleLabel->SetText(rules::GameUtils::GetNationName(_NationData.NationType));
  iconSprite = engine.CreateObject("Icon", toggleObj)->AddComponent<widgets::UISprite>();
  iconSprite->SetSpriteName(_NationData.ThumbnailIMG);
  // A row without a thumbnail hides the icon object and leaves the name alone on the tab.
  iconSprite->GetObject().SetActive(!_NationData.ThumbnailIMG.empty());
  auto weak = curSelectNationUI;
  widgets::UIToggle* toggle = ThisToggle;
  const NationType nation = _NationData.NationType;
  // The nation is captured by value, and the raw toggle pointer is the owner of this very
  // callback, so neither can outlast its use. A tab that goes off is ignored; the tab that goes on
  // reports the new nation.
  widgets::EventDelegate::Set(toggle->onChange, [weak, toggle, nation] {
    auto* screen = weak.Get();
    if (screen && toggle->Value()) screen->SetSelectNation(nation);
  });
}

// Works out the visible button and its cost from scratch, so it can be called again at any time.
// The change mode tries three cases in order: a held change item, a running sale, the full gold
// price. Each case must also leave eventInfo and the timer right for itself, since the previous
// call may have ended in another case.
void ChooseNationUI::ActiveConfirmBtn() {
  using nDataTables::ItemType;
  using nDataTables::StackableType;
  ChooseBtn->GetObject().SetActive(false);
  ChangeBtn->GetObject().SetActive(false);
  saleBtn->GetObject().SetActive(false);
  // The choose mode costs nothing and returns before the item count and the gold cost are written,
  // which SelectConfirmBtn relies on.
  if (SelectType == eSelectType::Choose) {
    ChooseBtn->GetObject().SetActive(true);
    return;
  }
  nationChangeItemCount = rules::GameUtils::GetItemCount(ItemType::IT_ChangeNation);
  // The item wins even while a sale runs. The gold cost keeps its old value here, which does no
  // harm: SelectConfirmBtn looks at it only when no item is held.
  if (nationChangeItemCount > 0) {
    updateRemainSaleTimer.Stop();
    eventInfo.reset();
    ChangeBtn->GetObject().SetActive(true);
    rules::GameUtils::SetItemIconSprite(CostIcon.Get(), ItemType::IT_ChangeNation);
    CostIconlabel->SetText(std::to_string(nationChangeItemCount));
    return;
  }
  const int64_t now = ServerNow();
  const auto sale = rules::GameUtils::GetNationChangeSale(now);
  isSaleState = sale.has_value();
  const int64_t full = rules::GameUtils::GetChangeNationFullPrice();
  if (!isSaleState) {
    ChangeBtn->GetObject().SetActive(true);
    // Stops the countdown of a sale that an earlier call may have started, and drops its event so
    // that SetSaleTime does nothing.
    updateRemainSaleTimer.Stop();
    eventInfo.reset();
    needChangeNationGoldCoinCost = full;
    rules::GameUtils::SetResourceIcon(CostIcon.Get(), StackableType::ST_GoldCoin);
    CostIconlabel->SetText(rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin, full));
    return;
  }
  saleBtn->GetObject().SetActive(true);
  // The event is copied, so the countdown does not depend on the local sale result once this call
  // returns.
  eventInfo = *sale->event;
  needChangeNationGoldCoinCost = rules::GameUtils::GetChangeNationSalePrice(full, sale->percent);
  rules::GameUtils::SetResourceIcon(saleCostIcon.Get(), StackableType::ST_GoldCoin);
  saleCostLabel->SetText(rules::GameUtils::CheckNeedAmountStr(StackableType::ST_GoldCoin,
                                                              needChangeNationGoldCoinCost));
  // The cast drops any fraction of the percentage for the label; the price above is worked out
  // from the uncast value.
  saleRatioLabel->SetText(text::QorLocal::Format(
      "String_UI_Alliance", 90, std::to_string(static_cast<int64_t>(sale->percent))));
  // Written once right away, because the routine waits a second before its first update and the
  // label would show stale text until then.
  SetSaleTime();
  // Without this stop each refresh during a sale would leave one more loop running beside the new
  // one.
  updateRemainSaleTimer.Stop();
  // The lambda captures nothing and takes the screen as a parameter. A coroutine keeps its
  // parameters in its own frame, while captures would live in this temporary lambda and be gone at
  // the first resume.
  updateRemainSaleTimer = StartRoutine([](ChooseNationUI* self) -> engine::Routine {
    // The loop lives as long as eventInfo is set: it is the event's presence, not the clock, that
    // keeps it going. If the event is dropped during the wait, SetSaleTime returns at once and the
    // loop then ends.
    while (self->eventInfo) {
      engine::WaitSeconds wait{1.0f};
      co_await wait;
      self->SetSaleTime();
    }
  }(this));
}

// The remaining time is held at zero from below: an EndTime of 500 at time 700 gives -200, which
// is shown as 0.
void ChooseNationUI::SetSaleTime() {
  if (!eventInfo) return;
  saleNameLabel->SetText(
      text::QorLocal::Format("String_UI_Nation", 10002,
                             rules::GameUtils::GetTimeTextUseNanoSec(
                                 std::max<int64_t>(0, eventInfo->EndTime - ServerNow()))));
}

// Recalculates the button and the cost alone; the tabs and the selected nation stay as they are.
void ChooseNationObserver::Refresh() {
  if (auto* ui = GetObject().GetComponent<ChooseNationUI>()) ui->ActiveConfirmBtn();
}

// Fills every panel for one nation from two tables' rows, Nation_Choice for most texts and
// pictures and Nation for the treasure's name and second text. Either row may be missing, so each
// use tests its pointer and falls back to an empty text or picture. That also clears what the
// previously selected tab had left.
void ChooseNationUI::SetSelectNation(NationType nation) {
  selectNationType = nation;
  Label_NationName->SetText(rules::GameUtils::GetNationName(nation));
  const nDataTables::cNation_Choice* choice = nullptr;
  // The loop does not stop at a match, so if several rows name the nation the last one counts; the
  // same holds for the Nation rows below.
  for (const auto& row : datatables::NationTable()->Nation_Choice)
    if (row.NationType == nation) choice = &row;
  const nDataTables::cNation* nationRow = nullptr;
  for (const auto& row : datatables::NationTable()->Nation)
    if (row.NationType == nation) nationRow = &row;
  constexpr const char* kTreasureExplain = "String_Explain_NationalTreasure";
  ShowPicture(*Texture_Nation, choice ? "BackgroundImage/" + choice->NationIMG : std::string());
  Label_NationEx->SetText(
      choice ? text::QorLocal::Get("String_Explain_Nation", choice->String_Key_NationExplain) : "");

  const auto greatman = NationGreatman(nation);
  // A nation without a great man hides the whole panel, so its labels may keep the old nation's
  // texts unseen.
  greatmanPanel->SetActive(greatman.has_value());
  if (greatman) {
    greatmanTexture->mainTexture = rules::GameUtils::GetBigGreatManImage(*greatman);
    greatmanNameLabel->SetText(rules::GameUtils::GetGreatmanName(*greatman));
    greatmanExplainLabel->SetText(rules::GameUtils::GetGreatmanExplain(*greatman));
    nationGreatmanExplainLabel->SetText(
        choice ? text::QorLocal::Get("String_Explain_NationGreatman",
                                     choice->String_Key_GreatManExplain)
               : "");
  }

  Label_BuildingName->SetText(nationRow
                                  ? text::QorLocal::Get("String_Name_NationalTreasure",
                                                        nationRow->String_Key_nationalTreasure)
                                  : "");
  ShowPicture(*treasureTexture,
              choice ? "NationTreasureTexture/" + choice->NationalTeasureIMG : std::string());
  // Both explanations come from the same string group but by different keys: this one by the
  // choice row's, the next by the nation row's.
  nationTreasureExplainLabel->SetText(
      choice ? text::QorLocal::Get(kTreasureExplain, choice->String_Key_nationalTreasure_Explain)
             : "");
  treasureExplainLabel->SetText(
      nationRow
          ? text::QorLocal::Get(kTreasureExplain, nationRow->String_Key_nationalTreasure_Explain)
          : "");

  const auto unit = NationUnit(nation);
  // Hidden as a whole like the great man's panel, when no unit belongs to the nation.
  unitPanel->SetActive(unit.has_value());
  if (unit) {
    constexpr const char* kUnitExplain = "String_Explain_NationUnit";
    // The name is optional, and a unit without one gets an empty label.
    unitNameLabel->SetText(rules::GameUtils::GetUnitName(*unit).value_or(""));
    nationUnitExplainLabel->SetText(
        choice ? text::QorLocal::Get(kUnitExplain, choice->String_Key_NationUnit_TitleExplain)
               : "");
    unitExplainLabel->SetText(
        choice ? text::QorLocal::Get(kUnitExplain, choice->String_Key_NationUnit_DetailExplain)
               : "");
    ShowPicture(*unitTexture,
                choice ? "NationUnitTexture/" + choice->NationalUnitPrefab : std::string());
  }
}

// The table keeps the purpose as text, so the nation is compared by its enumerator's name;
// renaming an enumerator without the table would end the match with no compile error. The purpose
// is a nation just for UAT_SelectNation rows, hence both tests. The first match wins.
std::optional<nDataTables::GreatManType> ChooseNationUI::NationGreatman(NationType nation) {
  const std::string name(base::EnumName(nation));
  for (const auto& row : datatables::GreatmanTable()->GreatmanGet_BuyCondition)
    if (row.BuyConditionUserActionType == nDataTables::UserActionType::UAT_SelectNation &&
        row.BuyConditionPurpose == name)
      return row.GreatManType;
  return std::nullopt;
}

// Takes the first unit row tied to the nation, so the table's order decides if there are several.
std::optional<nDataTables::UnitType> ChooseNationUI::NationUnit(NationType nation) {
  for (const auto& row : datatables::UnitTable()->Unit_Attribute)
    if (row.NationType == nation) return row.UnitTypeName;
  return std::nullopt;
}

// Checks the cost before the selection. With no item, a cost of 1000 and 800 gold held, the click
// leads to the gold shop; with one item held the gold is not looked at and the question opens.
void ChooseNationUI::SelectConfirmBtn() {
  // Short of gold without the item: the gold shop, not the question. In the choose mode both
  // figures are 0.
  if (nationChangeItemCount < 1 && HeldGold() < needChangeNationGoldCoinCost) {
    // The click ends here even when there is no popup service, so the question does not open for a
    // cost the player cannot meet.
    if (auto* popups = core::services::Get<core::services::HubPopups>())
      popups->OpenBuyGoldCoin(nDataTables::BuyGoldActionType::BGAT_Change_National);
    return;
  }
  // Nothing is chosen while the civilization offers no nation.
  if (!onConfirm || selectNationType == NationType::NT_None) return;
  auto* ok =
      ui::UIManager::instance()->MakePopup<ChooseNationOKpopup>(ui::PopupType::ChooseNationOK);
  if (!ok) return;
  const bool change = SelectType == eSelectType::Change;
  const std::string name = rules::GameUtils::GetNationName(selectNationType);
  // The cost is not handed over: the question works out its own from the same rules. The change
  // flag picks its button as well as the texts here.
  ok->SetUI(text::QorLocal::Get("String_UI_Nation", change ? 40005 : 40001),
            text::QorLocal::Format("String_UI_Nation", change ? 40004 : 40006, name), change,
            onConfirm);
}

void ChooseNationUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

// Opens the civilization or the nation screen by type; any other type does nothing. The confirm
// function is copied into the screen's callback and receives the nation selected at the time of
// the call, not at the time of opening.
void OpenNationChoice(ui::PopupType type, std::function<void(NationType)> confirm) {
  auto* manager = ui::UIManager::instance();
  if (type == ui::PopupType::ChooseCivilization) {
    auto* ui = manager->MakePopup<ChooseCivilizationUI>(type, true);
    if (!ui) return;
    auto weak = ui->WeakAs<ChooseCivilizationUI>();
    ui->SetConfirmBtn([weak, confirm] {
      // If the screen is already gone, confirm is not called and the choice is lost, so whoever
      // runs this callback has to do it before closing the screen.
      if (auto* self = weak.Get()) confirm(self->selectNationType);
    });
  } else if (type == ui::PopupType::ChooseNation) {
    auto* ui = manager->MakePopup<ChooseNationUI>(type, true);
    if (!ui) return;
    ui->SetData(ChooseNationUI::eSelectType::Choose);
    auto weak = ui->WeakAs<ChooseNationUI>();
    ui->SetConfirmBtn([weak, confirm] {
      if (auto* self = weak.Get()) confirm(self->selectNationType);
    });
  }
}

// Uses the same popup type as the first choice, so the type alone cannot tell the two apart; the
// mode given to SetData does.
void OpenNationChange(std::function<void(NationType)> confirm) {
  auto* ui =
      ui::UIManager::instance()->MakePopup<ChooseNationUI>(ui::PopupType::ChooseNation, true);
  if (!ui) return;
  ui->SetData(ChooseNationUI::eSelectType::Change);
  auto weak = ui->WeakAs<ChooseNationUI>();
  ui->SetConfirmBtn([weak, confirm = std::move(confirm)] {
    if (auto* self = weak.Get()) confirm(self->selectNationType);
  });
}

// Runs in Start because the template factory sets the two fields after AddComponent has returned.
// A default enum value means the field was not given. The unit wins if both are set, and with
// neither the label keeps its text.
void ChooseNationLabel::Start() {
  auto* label = GetObject().GetComponent<widgets::UILabel>();
  if (!label) return;
  if (unitType != nDataTables::UnitType{})
    label->SetText(rules::GameUtils::GetUnitName(unitType).value_or(""));
  else if (greatManType != nDataTables::GreatManType{})
    label->SetText(rules::GameUtils::GetGreatmanName(greatManType));
}

// Has to run before a view template that names this component is built. The string is the name
// templates use, so changing it breaks them.
void RegisterNationLabel() {
  widgets::ViewTemplates::RegisterComponentType(
      "ChooseNationLabel", typeid(ChooseNationLabel),
      [](engine::Object& o, const nlohmann::json& j,
         widgets::TemplateContext&) -> engine::Component* {
        auto* c = o.AddComponent<ChooseNationLabel>();
        const std::string unit = widgets::TemplateValues::String(j, "unitType");
        const std::string man = widgets::TemplateValues::String(j, "greatManType");
        // A missing or unknown name does not parse and leaves the default value, which Start takes
        // as not given.
        if (auto t = base::ParseEnum<nDataTables::UnitType>(unit)) c->unitType = *t;
        if (auto t = base::ParseEnum<nDataTables::GreatManType>(man)) c->greatManType = *t;
        return c;
      });
}

}  // namespace town
