// One row of the field HUD's own-march list: an icon, a state text with its countdown, a bar
// and one button (speed up, recall, or the alliance war board). The row shows one of my single
// marches or one of my rallies, as the troop-slot sheets say for its target, state and purpose.
//
//   row->SetInfo(march);     // the HUD fills a hidden row
//   row->Clear();            // and empties it again; the row never empties itself
//
// The HUD owns the rows (a fixed pool under its march table). Main thread only; the refresh
// runs every frame while the row is shown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/FieldObjectRecords.h"
#include "protocol/MarchRecords.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"
#include "tables/groups/TroopTable.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace field {

enum class MarchUIType { None = 0, Single = 1, Multi = 2 };

class MarchUI : public widgets::ClonableView<MarchUI> {
 public:
  widgets::Part<widgets::UISprite> spMarchIcon{this, "Icon"};
  widgets::Part<widgets::UILabel> lbMarchState{this, "State"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  widgets::Part<widgets::UILabel> buttonLabel{this, "Button/Label"};
  widgets::Part<widgets::UIProgressBar> progressBar{this, "Progress"};

  std::optional<packet_client2continent::SingleMarchInfo> singleMarchInfo;
  std::optional<packet_client2continent::MultiMarchInfo> multiMarchInfo;
  MarchUIType marchUIType = MarchUIType::None;
  std::optional<packet_client2continent::MyFieldFarmGatheringInfo> myFieldFarmGatheringInfo;
  std::optional<packet_client2continent::MyFieldRuinsDetailInfo> myFieldRuinsDetailInfo;
  std::optional<packet_client2continent::MyFieldAllianceFarmOccupyingInfo>
      myFieldAllianceFarmOccupyingInfo;
  std::optional<packet_client2continent::MyFieldAllianceWonderOccupyingInfo>
      myFieldAllianceWonderOccupyingInfo;
  std::optional<packet_client2continent::MyFieldAllianceMonsterOccupyingInfo>
      myFieldAllianceMonsterOccupyingInfo;
  std::optional<packet_client2continent::MyFieldAllianceFortressOccupyingInfo>
      myFieldAllianceFortressOccupyingInfo;
  std::optional<packet_client2continent::MyFieldAllianceDepotOccupyingInfo>
      myFieldAllianceDepotOccupyingInfo;
  std::string marchUIStateText;
  std::optional<nDataTables::cTroopSlotUI_SingleMarch> troopSlotUI_SingleMarch;
  std::optional<nDataTables::cTroopSlotUI_MultiMarch> troopSlotUI_MultiMarch;
  std::optional<std::vector<int32_t>> pos;
  int64_t endtickBeforeAccelerate = 0;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  nDataTables::TroopSlotType troopSlotType = nDataTables::TroopSlotType::TST_None;
  int64_t tutoFlowTick = 0;

  void SetInfo(const packet_client2continent::SingleMarchInfo& march);
  void SetInfo(const packet_client2continent::MultiMarchInfo& rally);
  void SetAccelerate();
  void Clear();
  bool Shown() const { return marchUIType != MarchUIType::None; }
  bool CheckAutoHunt() const { return troopSlotType == nDataTables::TroopSlotType::TST_AutoHunt; }
  bool CheckSameMarchUUIDWithFarmGathing(const std::string& _MarchUUID) const;
  bool CheckChangeAllianceBuildingState() const;
  // The UUID the row is sorted by: its march's, or its rally's.
  std::string SortUUID() const;

  // What the recall button calls back: the row's march, or my own march in the row's rally.
  const packet_client2continent::SingleMarchInfo* RecallMarch() const;
  std::string RecallUUID() const;
  void OnClick();
  void OnReturn();
  void OnAccelerate();
  void OnOpenHallOfWarPopup();
  void UpdateState();

  // The speed-up shop's set-up for a march or a rally (UUID, end tick, base duration); the
  // row opens the popup and hands it the march.
  static inline std::function<void(const std::string&, int64_t, int64_t)> setInfoForSingleMarch;
  static inline std::function<void(const std::string&, int64_t, int64_t)> setInfoForMultiMarch;

  // The first slot row for a single march's target, state and purpose; null without one.
  static const nDataTables::cTroopSlotUI_SingleMarch* SingleSlotRow(uint16_t foType, uint16_t state,
                                                                    uint16_t purpose);
  static const nDataTables::cTroopSlotUI_MultiMarch* MultiSlotRow(uint16_t foType, uint16_t state,
                                                                  uint16_t purpose);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetMarchTimeBeforeAccelerate();
  void SetState();
  void SetButton(int labelKey, void (MarchUI::*handler)());
  void UpdateSingle(int64_t now);
  void UpdateCamping(int64_t now);
  void UpdateDestroying(int64_t now);
  void RefreshStayingEntries();
  void SetBar(double value);
  // The time the forced tutorial has held this row's countdown, grown by this frame's hold.
  int64_t TutorialHold();
};

}  // namespace field
