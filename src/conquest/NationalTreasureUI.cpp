/*
 * Fills the national treasure screen, the list of the alliance's nations and a small text popup
 * from table rows, the treasure building's level and the alliance list handed over by the opener.
 * That list arrives through SetQueuedArgs, is kept by SetData, and InitUI sums it for the lord's
 * own nation; the button for the nation list passes the same data on. InitUI also stores the item
 * count and the price by which ReqChangeNation later decides, so it has to run before a change is
 * requested. The change passes through two nested callbacks that hold the screen weakly, since it
 * may be gone before a nation is chosen.
 */
#include "conquest/NationalTreasureUI.h"

#include <utility>

#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "engine/Engine.h"
#include "field/FieldPopupBinding.h"
#include "protocol/CoreRecords.h"
#include "protocol/TownCommands.h"
#include "routine/GameRoutine.h"
#include "rules/hero/EffectTexts.h"
#include "rules/town/SpiritsAndNation.h"
#include "rules/town/TownHolder.h"
#include "tables/enums/ItemEnums.h"
#include "tables/enums/ShopEventEnums.h"
#include "tables/groups/NationTable.h"
#include "tables/groups/NationalTreasureTable.h"
#include "text/QorLocal.h"
#include "text/QorLocalize.h"
#include "ui/Popups.h"
#include "widgets/ClippedScroll.h"
#include "widgets/Layout.h"
#include "widgets/ViewTemplate.h"

namespace conquest {

namespace pc = packet_client2continent;
using field::BindClick;
using nDataTables::NationType;

namespace {

// Fixed labels, effect names and line formats come from this sheet; the treasure's name and
// explanation have sheets of their own, named in InitUI.
constexpr const char* kNationSheet = "String_UI_Nation";

// Level of the lord's own building. The nation list uses it too, so the rows of other nations are
// looked up at this same level.
int32_t TreasureLevel() {
  return rules::GameUtils::GetBuildingLevel(nDataTables::BuildingType::BT_NationalTreasure);
}

std::string EffectName(int32_t key) { return text::QorLocal::Get(kNationSheet, key); }

// "{0} {1} ({2} members)": the effect, its value for the effect's kind and the members.
std::string TotalText(int32_t nameKey, nDataTables::EffectTypeID effect, float total,
                      int32_t users) {
  return text::QorLocal::Format(kNationSheet, 40023, EffectName(nameKey),
                                rules::GameUtils::GetEffectValueString(effect, total),
                                std::to_string(users));
}

// Reads the list from the first argument. The pointer form of any_cast yields null instead of
// throwing, so a missing argument or one of another type gives an empty list. The type must match
// exactly: a vector of another element type is not converted.
std::vector<pc::AllianceNationalTreasure> TreasureArg(const std::vector<std::any>& args) {
  if (args.empty()) return {};
  if (const auto* list = std::any_cast<std::vector<pc::AllianceNationalTreasure>>(&args[0]))
    return *list;
  return {};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The treasure screen

void NationalTreasureInfoUI::Awake() {
  PopupController::Awake();
  BindClick(ChangeNationButton.Get(), this, &NationalTreasureInfoUI::OnClickChangeNationBtn);
  BindClick(AllianceEffectButton.Get(), this, &NationalTreasureInfoUI::OnClickAllianceEffectBtn);
  // The base class is named explicitly because the handler is a member of PopupController, while
  // "this" is the derived screen.
  BindClick<ui::PopupController>(BackButton.Get(), this, &ui::PopupController::OnClickBackButton);
  BindClick(CloseButton.Get(), this, &NationalTreasureInfoUI::OnClickCloseButton);
  ChangeNationLabel->SetText(text::QorLocal::Get(kNationSheet, 40012));
  AllianceEffectButtonLabel->SetText(text::QorLocal::Get(kNationSheet, 40021));
  widgets::MakeVerticalScroll(*EffectListScrollView, 560, 240);
  EffectListGrid->arrangement = widgets::Arrangement::Vertical;
  EffectListGrid->cellHeight = 80;
  // The lines sort by object name, and the prefixes "1_", "2_" and "3_" keep the personal effect
  // above the two alliance effects.
  EffectListGrid->sorting = widgets::Sorting::Alphabetic;
  // Filled at once: the first frame drawn must not show the labels empty.
  InitUI();
}

// Being called at all marks the lord as a member, so an empty list still counts as an alliance.
// The building is reset first, so a town without one leaves no earlier copy behind. Nothing is
// redrawn here; InitUI must follow.
void NationalTreasureInfoUI::SetData(std::vector<pc::AllianceNationalTreasure> list) {
  TreasureInfoList = std::move(list);
  isJoinedAlliance = true;
  curBuildingObjData.reset();
  if (const auto& town = core::GameData::MyTownInfo)
    if (const auto* b = town->GetBuildingObj(nDataTables::BuildingType::BT_NationalTreasure))
      curBuildingObjData = *b;
}

void NationalTreasureInfoUI::SetQueuedArgs(const std::vector<std::any>& args) {
  // Without arguments isJoinedAlliance keeps its false default, and what Awake has drawn stands.
  if (args.empty()) return;
  SetData(TreasureArg(args));
  InitUI();
}

void NationalTreasureInfoUI::Start() {
  PopupController::Start();
  // The screen opens on the treasure building; closing it takes the camera back.
  if (cameraOrigin_.Save()) town::ZoomTownCameraTo(nDataTables::BuildingType::BT_NationalTreasure);
  // Draws again, so data given through SetData alone, after Awake but before Start, still shows.
  // InitUI can thus run several times for one opening and must stay repeatable.
  InitUI();
}

void NationalTreasureInfoUI::OnDestroy() {
  // Called even when Save returned false in Start and no zoom took place.
  cameraOrigin_.Restore();
  PopupController::OnDestroy();
}

// Looks up the rows for the lord's nation and building level, then fills the labels. A row that is
// not found skips just the parts that need it, and those keep their former text.
void NationalTreasureInfoUI::InitUI() {
  EffectListGrid->Reposition();
  EffectListScrollView->ResetPosition();
  curNationType = rules::GameUtils::GetMyNationType();
  const auto* attribute =
      rules::GameUtils::GetNationalTreasureAttribute(curNationType, TreasureLevel());
  const auto* display = rules::GameUtils::GetNationalTreasureDisplay(curNationType);
  const auto* nation = rules::GameUtils::GetNationRow(curNationType);
  // Item count and price are kept as members because ReqChangeNation decides by them after the
  // choice, without reading them again.
  nationChangeItemCount = rules::GameUtils::GetItemCount(nDataTables::ItemType::IT_ChangeNation);
  // The full price: this screen's own test takes no sale into account.
  needChangeNationGoldCoinCost = rules::GameUtils::GetChangeNationFullPrice();
  if (nation) {
    NameLabel->SetText(
        text::QorLocal::Get("String_Name_NationalTreasure", nation->String_Key_nationalTreasure));
    ExplainLabel->SetText(text::QorLocal::Get("String_Explain_NationalTreasure",
                                              nation->String_Key_nationalTreasure_Explain));
  }
  if (display) {
    SingleEffectSprite->SetSpriteName(display->IconSingleEffect);
    AllianceEffectSprite1->SetSpriteName(display->IconAllianceEffect1);
    AllianceEffectSprite2->SetSpriteName(display->IconAllianceEffect2);
  }
  if (display && attribute)
    SingleEffectLabel->SetText(
        text::QorLocal::Format(kNationSheet, 40024, EffectName(display->SingleEffectString),
                               rules::GameUtils::GetEffectValueString(
                                   attribute->SingleEffect, attribute->SingleEffectValue)));
  // Without an alliance there is nothing to sum: both alliance lines get the same notice, while
  // the personal effect above is already filled.
  if (!isJoinedAlliance) {
    AllianceEffectLabel1->SetText(text::QorLocal::Get(kNationSheet, 40041));
    AllianceEffectLabel2->SetText(text::QorLocal::Get(kNationSheet, 40041));
    return;
  }
  // Both rows are needed from here: display names the effects, attribute tells the kind by which
  // their totals are formatted.
  if (!display || !attribute) return;
  const auto sum = rules::GameUtils::GetAllianceNationalEffectInfo(curNationType, TreasureInfoList);
  AllianceEffectLabel1->SetText(TotalText(
      display->AllianceEffect1String, attribute->AllianceEffect1, sum.totalValue1, sum.userCount));
  AllianceEffectLabel2->SetText(TotalText(
      display->AllianceEffect2String, attribute->AllianceEffect2, sum.totalValue2, sum.userCount));
}

// Members get the nation list, built from the data this screen already holds. Others get a prompt
// whose callback opens the alliance popup. If MakePopup returns null, the click has no effect.
void NationalTreasureInfoUI::OnClickAllianceEffectBtn() {
  auto* manager = ui::UIManager::instance();
  if (isJoinedAlliance) {
    if (auto* list = manager->MakePopup<NationalTreasureAllianceInfoPopup>(
            ui::PopupType::NationalTreasureAllianceInfo))
      list->SetInfo(TreasureInfoList);
    return;
  }
  auto* ok = manager->MakePopup<ui::OKPopup>(ui::PopupType::OK);
  if (!ok) return;
  ok->SetPopupTitle(text::QorLocal::Get(kNationSheet, 40042),
                    text::QorLocal::Get(kNationSheet, 40043),
                    text::QorLocal::Get(kNationSheet, 40044),
                    [] { routine::GameRoutine::instance()->OpenAlliancePopup(); });
}

void NationalTreasureInfoUI::OnClickChangeNationBtn() {
  const auto& open = routine::HubAllianceNation::openNationChange;
  // The opener is a replaceable function object; while none is set, the click does nothing, as
  // calling an empty std::function would throw.
  if (!open) return;
  auto weak = WeakAs<NationalTreasureInfoUI>();
  open([weak](NationType chosen) {
    routine::GameRoutine::instance()->OnChangeNationBtn([weak, chosen] {
      // The chooser is closed before the weak handle is tested, so it goes away even if this
      // screen no longer exists; in that case no request is sent.
      ui::UIManager::instance()->ClosePopup(ui::PopupType::ChooseNation);
      if (auto* self = weak.Get()) self->ReqChangeNation(chosen);
    });
  });
}

// A change item is spent before gold. With one item the gold is not looked at; with none and a
// price of 1000, a lord holding 999 is sent to buy gold and one holding exactly 1000 goes on. When
// gold is short, this method closes no popups.
void NationalTreasureInfoUI::ReqChangeNation(NationType nation) {
  auto* hub = routine::GameRoutine::instance();
  auto* manager = ui::UIManager::instance();
  if (nationChangeItemCount > 0) {
    manager->CloseAllPopup();
    hub->ReqChangeNationByItem(nation);
    return;
  }
  const int64_t gold =
      rules::GameUtils::GetMyTotalResourceAmount(nDataTables::StackableType::ST_GoldCoin);
  if (gold < needChangeNationGoldCoinCost) {
    manager->OpenBuyGoldCoin(nDataTables::BuyGoldActionType::BGAT_Change_National);
    return;
  }
  // Closing everything may take this screen along, so afterwards just the locals hub and nation
  // are used, no members.
  manager->CloseAllPopup();
  hub->ReqChangeNationByGoldCoin(nation);
}

void NationalTreasureInfoUI::OnClickCloseButton() { ui::UIManager::instance()->CloseAllPopup(); }

// ---------------------------------------------------------------------------------------------
// The alliance's nations

void NationalTreasureAllianceInfoIcon::SetInfo(
    const rules::GameUtils::AllianceNationalEffectInfo& info) {
  // The name is set before the table lookups, so a nation without rows is still named. With a
  // display row but no attribute row, the icons appear too, but no values.
  NationNameLabel->SetText(rules::GameUtils::GetNationName(info.nationType));
  const auto* row =
      rules::GameUtils::GetNationalTreasureAttribute(info.nationType, TreasureLevel());
  const auto* display = rules::GameUtils::GetNationalTreasureDisplay(info.nationType);
  if (!display) return;
  PublicSprite1->SetSpriteName(display->IconAllianceEffect1);
  PublicSprite2->SetSpriteName(display->IconAllianceEffect2);
  if (!row) return;
  // What one member brings at the lord's own level, then the alliance's sum.
  PublicLabel1->SetText(text::QorLocal::Format(
      kNationSheet, 40022, EffectName(display->AllianceEffect1String),
      rules::GameUtils::GetEffectValueString(row->AllianceEffect1, row->AllianceEffectValue1)));
  PublicLabel2->SetText(text::QorLocal::Format(
      kNationSheet, 40022, EffectName(display->AllianceEffect2String),
      rules::GameUtils::GetEffectValueString(row->AllianceEffect2, row->AllianceEffectValue2)));
  // The attribute row supplies just the effect's kind for formatting here; the sum and the member
  // count come from info.
  PublicTotalLabel1->SetText(TotalText(display->AllianceEffect1String, row->AllianceEffect1,
                                       info.totalValue1, info.userCount));
  PublicTotalLabel2->SetText(TotalText(display->AllianceEffect2String, row->AllianceEffect2,
                                       info.totalValue2, info.userCount));
}

void NationalTreasureAllianceInfoPopup::Awake() {
  PopupController::Awake();
  BindClick<ui::PopupController>(BackButton.Get(), this, &ui::PopupController::OnClickBackButton);
  TitleLabel->SetText(text::QorLocal::Get(kNationSheet, 40021));
  widgets::MakeVerticalScroll(*svList, 640, 420);
  grLayout->arrangement = widgets::Arrangement::Vertical;
  grLayout->cellHeight = 100;
}

void NationalTreasureAllianceInfoPopup::SetQueuedArgs(const std::vector<std::any>& args) {
  SetInfo(TreasureArg(args));
}

void NationalTreasureAllianceInfoPopup::SetInfo(
    const std::vector<pc::AllianceNationalTreasure>& list) {
  allianceNationalEffectInfoList = rules::GameUtils::GetAllianceNationalEffectInfoList(list);
  engine::Object& rows = *grList.Get();
  // Clears the rows of an earlier call, so a second SetInfo replaces the list instead of adding to
  // it.
  GetEngine().DestroyChildren(&rows);
  for (const auto& info : allianceNationalEffectInfoList) {
    // Each row object is named after its nation's enum name, which makes the "Rows/<nation>/..."
    // paths.
    auto* row = widgets::CreateView<NationalTreasureAllianceInfoIcon>(
        GetEngine(), "", &rows, std::string(base::EnumName(info.nationType)));
    row->SetInfo(info);
  }
  // In the order of the list (largest membership first), not by name.
  grLayout->sorting = widgets::Sorting::None;
  // Laid out once all rows exist and the sorting is set; the scroll is then reset to the new
  // content.
  grLayout->Reposition();
  svList->ResetPosition();
}

// ---------------------------------------------------------------------------------------------
// The text popup

void NationalTreasureTextPopup::Awake() {
  PopupController::Awake();
  BindClick(OKSprite.Get(), this, &NationalTreasureTextPopup::OnClickOK);
  BindClick<ui::PopupController>(BackButton.Get(), this, &ui::PopupController::OnClickBackButton);
}

// Without a callback the OK button is hidden and the back button remains. The test reads the
// member, because cb has already been moved from.
void NationalTreasureTextPopup::SetPopup(const std::string& title, const std::string& text,
                                         std::function<void()> cb) {
  TitleLabel->SetText(title);
  ExplainLabel->SetText(text);
  callback = std::move(cb);
  OKSprite->GetObject().SetActive(static_cast<bool>(callback));
}

// Runs the callback and closes nothing itself; if the popup should go away on OK, the callback has
// to see to it.
void NationalTreasureTextPopup::OnClickOK() {
  if (callback) callback();
}

// Ties each popup type to its controller class. The type for the nation list must stay paired with
// the class that OnClickAllianceEffectBtn asks MakePopup for.
void RegisterNationalTreasurePopups() {
  using ui::PopupType;
  ui::UIManager::RegisterPopupController<NationalTreasureInfoUI>(PopupType::NationalTreasureInfo);
  ui::UIManager::RegisterPopupController<NationalTreasureAllianceInfoPopup>(
      PopupType::NationalTreasureAllianceInfo);
  ui::UIManager::RegisterPopupController<NationalTreasureTextPopup>(
      PopupType::NationalTreasureText);
}

}  // namespace conquest
