// The national treasure screen (PopupType::NationalTreasureInfo): the treasure of the lord's
// nation, its personal effect and the two alliance effects summed over the alliance's members
// of that nation; the list of the alliance's nations (NationalTreasureAllianceInfo, eight rows
// always) and the way into the nation change. The hub opens it with the alliance's treasure
// list, or with nothing for a lord without an alliance.
//
//   ui->MakePopup(ui::PopupType::NationalTreasureInfo, true, {std::any(list)});
//
// The dump shows "Name", "Explain", the effect lines "EffectList/Grid/1_Single/Label",
// "EffectList/Grid/2_Alliance1/Label", "EffectList/Grid/3_Alliance2/Label",
// "ChangeNationButton" and "AllianceEffectButton"; the list shows "Rows/<nation>/Name",
// "Rows/<nation>/Public1" and "Rows/<nation>/Total1" (and 2). The screen's values are read once:
// an item bought while it is open counts the next time it opens.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/AllianceRecords.h"
#include "protocol/CoreRecords.h"
#include "rules/town/NationTreasureRules.h"
#include "tables/enums/TownEnums.h"
#include "town/TownCameraTrips.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace conquest {

class NationalTreasureInfoUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> NameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  // The three effect lines, one under the other in a clipped list.
  widgets::Part<widgets::UIScrollView> EffectListScrollView{this, "EffectList"};
  widgets::Part<widgets::UIGrid> EffectListGrid{this, "EffectList/Grid"};
  widgets::Part<widgets::UISprite> SingleEffectSprite{this, "EffectList/Grid/1_Single/Icon"};
  widgets::Part<widgets::UILabel> SingleEffectLabel{this, "EffectList/Grid/1_Single/Label"};
  widgets::Part<widgets::UISprite> AllianceEffectSprite1{this, "EffectList/Grid/2_Alliance1/Icon"};
  widgets::Part<widgets::UILabel> AllianceEffectLabel1{this, "EffectList/Grid/2_Alliance1/Label"};
  widgets::Part<widgets::UILabel> AllianceEffectTotalLabel1{this,
                                                            "EffectList/Grid/2_Alliance1/Total"};
  widgets::Part<widgets::UISprite> AllianceEffectSprite2{this, "EffectList/Grid/3_Alliance2/Icon"};
  widgets::Part<widgets::UILabel> AllianceEffectLabel2{this, "EffectList/Grid/3_Alliance2/Label"};
  widgets::Part<widgets::UILabel> AllianceEffectTotalLabel2{this,
                                                            "EffectList/Grid/3_Alliance2/Total"};
  widgets::Part<widgets::UIButton> ChangeNationButton{this, "ChangeNationButton"};
  widgets::Part<widgets::UILabel> ChangeNationLabel{this, "ChangeNationButton/Label"};
  widgets::Part<widgets::UIButton> AllianceEffectButton{this, "AllianceEffectButton"};
  widgets::Part<widgets::UILabel> AllianceEffectButtonLabel{this, "AllianceEffectButton/Label"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> CloseButton{this, "CloseButton"};

  // The lord's treasure building, when the screen was given the alliance's list.
  std::optional<packet_client2continent::BuildingObj> curBuildingObjData;
  std::vector<packet_client2continent::AllianceNationalTreasure> TreasureInfoList;
  bool isJoinedAlliance = false;
  int64_t nationChangeItemCount = 0;
  int64_t needChangeNationGoldCoinCost = 0;
  nDataTables::NationType curNationType = nDataTables::NationType::NT_None;

  void SetData(std::vector<packet_client2continent::AllianceNationalTreasure> list);
  // {std::vector<AllianceNationalTreasure>} for a member, nothing for a lord without alliance.
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void InitUI();
  void OnClickChangeNationBtn();
  void OnClickAllianceEffectBtn();
  void OnClickCloseButton();
  void ReqChangeNation(nDataTables::NationType nation);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  town::TownCameraOrigin cameraOrigin_;  // where the town camera stood before the zoom
};

class NationalTreasureAllianceInfoIcon : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> NationNameLabel{this, "Name"};
  widgets::Part<widgets::UISprite> PublicSprite1{this, "Icon1"};
  widgets::Part<widgets::UISprite> PublicSprite2{this, "Icon2"};
  widgets::Part<widgets::UILabel> PublicLabel1{this, "Public1"};
  widgets::Part<widgets::UILabel> PublicTotalLabel1{this, "Total1"};
  widgets::Part<widgets::UILabel> PublicLabel2{this, "Public2"};
  widgets::Part<widgets::UILabel> PublicTotalLabel2{this, "Total2"};

  void SetInfo(const rules::GameUtils::AllianceNationalEffectInfo& info);
};

class NationalTreasureAllianceInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<engine::Object> grList{this, "Rows"};
  // The eight nations scroll in a clipped list, one under the other.
  widgets::Part<widgets::UIScrollView> svList{this, "Rows"};
  widgets::Part<widgets::UIGrid> grLayout{this, "Rows"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  std::vector<rules::GameUtils::AllianceNationalEffectInfo> allianceNationalEffectInfoList;

  void SetInfo(const std::vector<packet_client2continent::AllianceNationalTreasure>& list);
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
};

class NationalTreasureTextPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> TitleLabel{this, "Title"};
  widgets::Part<widgets::UILabel> ExplainLabel{this, "Explain"};
  widgets::Part<widgets::UIButton> OKSprite{this, "OkButton"};
  widgets::Part<widgets::UIButton> BackButton{this, "BackButton"};

  void SetPopup(const std::string& title, const std::string& text, std::function<void()> cb);
  void OnClickOK();

 protected:
  void Awake() override;

 private:
  std::function<void()> callback;
};

void RegisterNationalTreasurePopups();

}  // namespace conquest
