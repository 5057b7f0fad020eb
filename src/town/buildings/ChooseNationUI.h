// The civilization and nation choosers the castle's upgrade opens at the ages that ask for a
// nation (PopupType::ChooseCivilization, PopupType::ChooseNation). They only show and confirm:
// the opener's callback decides what a confirmation does.
//
//   auto* ui = ui::UIManager::instance()->MakePopup<town::ChooseNationUI>(
//       ui::PopupType::ChooseNation, true);
//   ui->SetData(town::ChooseNationUI::eSelectType::Choose);   // before it starts
//   ui->SetConfirmBtn([ui] { Use(ui->selectNationType); });
//
// The dump shows "East/Label", "West/Label" and "ConfirmButton" on the first, one
// "Tabs/<n>/Toggle" per nation offered, "NationName", "NationExplain" and "ChooseBtn" on the
// second, with the nation's picture, its great man ("Greatman/Name", "Greatman/Explain",
// "Greatman/NationExplain"), its treasure ("Treasure/...") and its national unit ("Unit/...");
// a panel whose great man or unit the tables do not name is hidden. In the change mode "ChangeBtn"
// with its cost (the change item's count, or the gold price) or, while the price is on sale,
// "SaleBtn" with the sale's percent, price and time left. Each confirmation asks once more (an OK
// popup, the ChooseNationOK popup) before the callback runs.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Routine.h"
#include "protocol/QuestEventRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/UnitEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace nDataTables {
struct cNation;
}

namespace town {

class ChooseCivilizationUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UIToggle> EastToggle{this, "East"};
  widgets::Part<widgets::UILabel> EastLabel{this, "East/Label"};
  widgets::Part<widgets::UIToggle> WestToggle{this, "West"};
  widgets::Part<widgets::UILabel> WestLabel{this, "West/Label"};
  widgets::Part<widgets::UIButton> ConfirmButton{this, "ConfirmButton"};
  widgets::Part<widgets::UILabel> ConfirmLabel{this, "ConfirmButton/Label"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  // Each side's pictures: in colour while the side is chosen, grey otherwise.
  widgets::Part<engine::Object> eastGreatman{this, "East/Greatman"};
  widgets::Part<engine::Object> eastUnit{this, "East/Unit"};
  widgets::Part<engine::Object> eastTexture{this, "East/Picture"};
  widgets::Part<engine::Object> westGreatman{this, "West/Greatman"};
  widgets::Part<engine::Object> westUnit{this, "West/Unit"};
  widgets::Part<engine::Object> westTexture{this, "West/Picture"};

  nDataTables::NationType selectNationType = nDataTables::NationType::NT_East;

  void SetConfirmBtn(std::function<void()> del) { onConfirm = std::move(del); }
  void SelectEast();
  void SelectWest();
  void SelectConfirmBtn();
  void OnClickCloseButton();
  // Every texture under the objects in colour (on) or grey; every tween under them forward or
  // back.
  static void ChangeShader(bool on, const std::vector<engine::Object*>& objects);
  static void PlayTween(bool forward, const std::vector<engine::Object*>& objects);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowSide(bool east, bool chosen);
  std::function<void()> onConfirm;
};

class ChooseNationUI;

// One nation tab of the choice screen: its toggle with the nation's name and icon; turning the
// toggle on selects the nation on the screen.
class NationIcon : public engine::Component {
 public:
  widgets::UIToggle* ThisToggle = nullptr;
  widgets::UILabel* TitleLabel = nullptr;
  widgets::UISprite* iconSprite = nullptr;
  engine::WeakHandle<ChooseNationUI> curSelectNationUI;
  const nDataTables::cNation* curNationData = nullptr;

  void SetData(ChooseNationUI& _ChooseNationUI, const nDataTables::cNation& _NationData);
};

class ChooseNationUI : public ui::PopupController {
 public:
  enum class eSelectType { Choose = 0, Change = 1 };

  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> tabGrid{this, "Tabs"};
  widgets::Part<widgets::UIGrid> tabLayout{this, "Tabs"};
  widgets::Part<widgets::UILabel> Label_NationName{this, "NationName"};
  widgets::Part<widgets::UILabel> Label_NationEx{this, "NationExplain"};
  widgets::Part<widgets::UITexture> Texture_Nation{this, "Picture"};
  widgets::Part<engine::Object> greatmanPanel{this, "Greatman"};
  widgets::Part<widgets::UITexture> greatmanTexture{this, "Greatman/Picture"};
  widgets::Part<widgets::UILabel> greatmanNameLabel{this, "Greatman/Name"};
  widgets::Part<widgets::UILabel> greatmanExplainLabel{this, "Greatman/Explain"};
  widgets::Part<widgets::UILabel> nationGreatmanExplainLabel{this, "Greatman/NationExplain"};
  widgets::Part<widgets::UITexture> treasureTexture{this, "Treasure/Picture"};
  widgets::Part<widgets::UILabel> Label_BuildingName{this, "Treasure/Name"};
  widgets::Part<widgets::UILabel> nationTreasureExplainLabel{this, "Treasure/NationExplain"};
  widgets::Part<widgets::UILabel> treasureExplainLabel{this, "Treasure/Explain"};
  widgets::Part<engine::Object> unitPanel{this, "Unit"};
  widgets::Part<widgets::UITexture> unitTexture{this, "Unit/Picture"};
  widgets::Part<widgets::UILabel> unitNameLabel{this, "Unit/Name"};
  widgets::Part<widgets::UILabel> unitExplainLabel{this, "Unit/Explain"};
  widgets::Part<widgets::UILabel> nationUnitExplainLabel{this, "Unit/NationExplain"};
  widgets::Part<widgets::UIButton> ChooseBtn{this, "ChooseBtn"};
  widgets::Part<widgets::UILabel> ChooseLabel{this, "ChooseBtn/Label"};
  widgets::Part<widgets::UIButton> ChangeBtn{this, "ChangeBtn"};
  widgets::Part<widgets::UILabel> ChangeLabel{this, "ChangeBtn/Label"};
  widgets::Part<widgets::UISprite> CostIcon{this, "ChangeBtn/Cost/Icon"};
  widgets::Part<widgets::UILabel> CostIconlabel{this, "ChangeBtn/Cost/Value"};
  widgets::Part<widgets::UIButton> saleBtn{this, "SaleBtn"};
  widgets::Part<widgets::UILabel> saleRatioLabel{this, "SaleBtn/Ratio"};
  widgets::Part<widgets::UISprite> saleCostIcon{this, "SaleBtn/Cost/Icon"};
  widgets::Part<widgets::UILabel> saleCostLabel{this, "SaleBtn/Cost/Value"};
  widgets::Part<widgets::UILabel> saleNameLabel{this, "SaleBtn/Time"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  nDataTables::NationType selectNationType = nDataTables::NationType::NT_None;
  eSelectType SelectType = eSelectType::Choose;
  int64_t nationChangeItemCount = 0;
  int64_t needChangeNationGoldCoinCost = 0;
  bool isSaleState = false;
  // The seasonal event whose buff discounts the change, while its sale runs.
  std::optional<packet_client2continent::SeasonalEventInfo> eventInfo;

  void SetData(eSelectType type) { SelectType = type; }
  void SetConfirmBtn(std::function<void()> del) { onConfirm = std::move(del); }
  void SetSelectNation(nDataTables::NationType nation);
  void SelectConfirmBtn();
  void OnClickCloseButton();
  // The buttons and the change's price, again after every wallet, event or item change.
  void ActiveConfirmBtn();

  // The great man a nation brings (the one its choice unlocks) and its national unit, if the
  // tables name them.
  static std::optional<nDataTables::GreatManType> NationGreatman(nDataTables::NationType nation);
  static std::optional<nDataTables::UnitType> NationUnit(nDataTables::NationType nation);

  // The nations offered: in the choose mode those of the town's civilization, in the change
  // mode every nation but the town's own.
  static std::vector<const nDataTables::cNation*> OfferedNations(eSelectType type);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void SetSaleTime();
  std::function<void()> onConfirm;
  engine::RoutineHandle updateRemainSaleTimer;
};

// The nation chooser's ears: a change of the wallet, the seasonal events or the items sets its
// buttons up again.
class ChooseNationObserver : public core::GameNotification {
 public:
  void OnUpdateWalletInfo() override { Refresh(); }
  void OnUpdateSeasonalEventInfo() override { Refresh(); }
  void OnChangeInvenItem() override { Refresh(); }

 private:
  void Refresh();
};

// A label that names a unit or a great man typed into its view template ("unitType",
// "greatManType": member names); the unit wins when both are set.
class ChooseNationLabel : public engine::Clonable<ChooseNationLabel, engine::Component> {
 public:
  nDataTables::UnitType unitType{};
  nDataTables::GreatManType greatManType{};

  void Start() override;
};
// Makes ChooseNationLabel known to the view templates.
void RegisterNationLabel();

// Opens the chooser of the type in the choose mode; `confirm` gets the choice.
void OpenNationChoice(ui::PopupType type, std::function<void(nDataTables::NationType)> confirm);
// Opens the nation chooser in the change mode; `confirm` gets the choice.
void OpenNationChange(std::function<void(nDataTables::NationType)> confirm);

}  // namespace town
