// The world conquest resource bar (one area's conquest power, daily profit and upgrade points;
// every area's island-reset tickets and conquest coins, each with a floating change label when
// it changes, and a countdown to the next free tickets while none is left), and the upgrade-buff
// popup (PopupType::WorldConquestUpgradeBuffInfo: the passive effects an area's upgrade points
// unlock, tier by tier, the highest reached one marked).
//
//   auto* bar = widgets::CreateView<conquest::WorldConquestResourceUI>(engine, "", parent,
//                                                                      "ResourceBar");
//   bar->SetInfo(area);   // before it starts; WCAT_None shows tickets and coins only
//
// The dump shows "Power", "Profit", "Point", "FreeTicket", "Ticket" and "Coin" labels, each
// change label as "<label>/IncreaseResLabel/Label" or ".../DecreaseResLabel/Label"; the popup
// "Tiers/<threshold>/Point" with "Active" or "Inactive" beside it. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tables/enums/WorldEnums.h"
#include "tables/groups/WorldConquestTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/View.h"

namespace conquest {

class WorldConquestResourceUI : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> profitLabel{this, "Profit"};
  widgets::Part<widgets::UILabel> upgradePointLabel{this, "Point"};
  widgets::Part<widgets::UILabel> freeTicketLabel{this, "FreeTicket"};
  widgets::Part<widgets::UILabel> ticketLabel{this, "Ticket"};
  widgets::Part<widgets::UILabel> coinLabel{this, "Coin"};
  widgets::Part<widgets::UIButton> ticketButton{this, "TicketButton"};
  widgets::Part<widgets::UIButton> coinButton{this, "CoinButton"};
  widgets::Part<widgets::UIButton> upgradePointButton{this, "PointButton"};
  widgets::Part<widgets::UIButton> profitButton{this, "ProfitButton"};

  nDataTables::WorldConquestAreaType worldConquestAreaType =
      nDataTables::WorldConquestAreaType::WCAT_None;
  int64_t power = 0;
  int32_t profit = 0;
  int32_t upgradePoint = 0;
  int32_t freeTicketCnt = 0;
  int32_t normalTicketCnt = 0;
  int32_t coinCnt = 0;
  bool disableEffect = false;
  std::string IncreaseResEffObj = "UI/Common/IncreaseResLabel";
  std::string DecreaseResEffObj = "UI/Common/DecreaseResLabel";

  void SetInfo(nDataTables::WorldConquestAreaType area) { worldConquestAreaType = area; }
  void Init();
  void InitButton();
  void SetUI(bool initial);
  void SetConquestInfoUI(bool initial);
  void SetCommonInfoUI(bool initial);
  void SetPowerLabel(widgets::UILabel* label, int64_t& stored, int64_t value, bool effect);
  void SetLabel(widgets::UILabel* label, int32_t& stored, int32_t value, bool effect);
  void SetFreeTicketLabel(widgets::UILabel* label, int32_t value, bool effect);
  void SetEffect(widgets::UILabel& label, int64_t change);
  void OnFinishWorldConquestExplore(nDataTables::WorldConquestAreaType area);

 protected:
  void Start() override;
  void Update() override;

 private:
  bool started_ = false;
};

class WorldConquestUpgradeBuffList : public widgets::ClonableView<WorldConquestUpgradeBuffList> {
 public:
  widgets::Part<widgets::UILabel> explainLabel{this, "Explain"};
  widgets::Part<widgets::UILabel> valueLabel{this, "Value"};
  widgets::Part<engine::Object> inactiveObj{this, "Inactive"};

  void SetInfo(const nDataTables::cWorldConquestArea_Island_Upgrade_Passive& row, bool active);
};

class WorldConquestUpgradeBuffInfoGroup
    : public widgets::ClonableView<WorldConquestUpgradeBuffInfoGroup> {
 public:
  widgets::Part<engine::Object> grid{this, "Rows"};
  widgets::Part<widgets::UILabel> pointLabel{this, "Point"};
  widgets::Part<engine::Object> activeObj{this, "Active"};
  widgets::Part<engine::Object> inactiveObj{this, "Inactive"};

  void SetInfo(nDataTables::WorldConquestAreaType area, int32_t threshold,
               const std::vector<nDataTables::cWorldConquestArea_Island_Upgrade_Passive>& rows,
               bool active);
};

class WorldConquestUpgradeBuffUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> totalLabel{this, "Total"};
  widgets::Part<widgets::UIScrollView> scroll{this, "Scroll"};
  widgets::Part<engine::Object> table{this, "Scroll/Tiers"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::WorldConquestAreaType worldConquestAreaType =
      nDataTables::WorldConquestAreaType::WCAT_None;
  int32_t totalPoint = 0;
  std::map<int32_t, std::vector<nDataTables::cWorldConquestArea_Island_Upgrade_Passive>> dataDic;
  int32_t curActivePoint = -1;

  void SetInfo(nDataTables::WorldConquestAreaType area);
  void InitData();
  void SetUI();
  void SetList();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Build();
  engine::WeakHandle<engine::Object> activeGroup_;
};

}  // namespace conquest
