// The heads-up display over the world map: the centre coordinate, the arrow back to my town
// with its distance, the list of my own marches (a pool of MarchUI rows, folded to two), and the
// return-from-observed-continent button. The find, bookmark, coordinate and continent-map
// buttons are the main HUD's field panel; their handlers are this HUD's.
//
//   if (auto* hud = field::FieldUI::Current()) hud->SetMarchUI();   // after a march reply
//   if (field::FieldUI::CheckActiveActionBtn()) field::FieldUI::ClearActionBtn();
//
// One at a time: the UI manager builds it on entering the field and destroys it with the
// state's views. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/Math.h"
#include "field/MarchUI.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace field {

class TileActionBtn;

class FieldUIView : public widgets::View {
 public:
  static constexpr int kRows = 8;
  widgets::Part<widgets::UILabel> coordinateLabel{this, "coordinateLabel"};
  widgets::Part<engine::Object> gMoveBackMyTownGroup{this, "MoveBackMyTownGroup"};
  widgets::Part<engine::Object> MoveBackMyTown{this, "MoveBackMyTownGroup/Arrow"};
  widgets::Part<widgets::UILabel> lbCastleOffsetDistance{this, "MoveBackMyTownGroup/Distance"};
  widgets::Part<widgets::UIButton> returnTownButton{this, "MoveBackMyTownGroup/Button"};
  widgets::Part<widgets::UIButton> ReturnMyContinentButton{this, "ReturnMyContinentButton"};
  widgets::Part<widgets::UITable> marchListTable{this, "MarchList/Table"};
  widgets::Part<widgets::UIButton> marchListMoreInfoButton{this, "MarchList/MoreInfoButton"};
  widgets::Part<widgets::UILabel> marchListMoreInfoLabel{this, "MarchList/MoreInfoButton/Label"};
  widgets::Part<widgets::UISprite> marchListMoreInfoArrowSprite{this,
                                                                "MarchList/MoreInfoButton/Arrow"};
  // The marker a quest hangs on a HUD button; without a template it is the town's pointer sprite.
  widgets::Part<widgets::UISprite> buttonPointerObj{this, "ButtonPointer"};
  widgets::Part<engine::Object> tRangeLeftBottom{this, "RangeLeftBottom"};
  widgets::Part<engine::Object> tRangeRightTop{this, "RangeRightTop"};
};

class FieldUI : public core::GameNotification {
 public:
  static FieldUI* Current();

  FieldUIView* view = nullptr;
  std::vector<MarchUI*> liMarchUI;
  std::vector<engine::Vec2> liViewPortOffset;
  bool checkMarchListMoreInfo = false;
  int marchListFoldCount = 2;
  // A second tile ring that only a view template carries; the open test and the closing see it.
  engine::WeakHandle<TileActionBtn> tileActionBtn_33;

  void SetCurPos();
  void SetMarchUI();
  void InitMarchUI();
  void ClearAllMarchUI();
  // Empties the first row showing that single march; false when none does.
  bool ClearMarchUI(const std::string& marchUUID);
  // Any ring of the field is open / any tile ring is.
  static bool CheckActiveActionBtn();
  static bool CheckActiveTileActionBtn();
  static void ClearActionBtn();
  // Hangs a copy of the pointer marker under the button (after removing an old one).
  void SetButtonPointer(engine::Object* buttonObj, bool flag);

  void OnReturnTown();
  void OnMoveCoordinatePopup();
  void OnMarchListMoreInfo();
  void OnMyLordInfo();
  void OnFindFieldObject();
  void OnBookMarkListObject();
  void OnContinentMapObject();
  void OnReturnMyContinentTown();

  void OnObserveOtherContinent() override;
  void OnReturnMyContinent() override;

  // Rows in the order the table lays them out.
  std::vector<MarchUI*> SortedRows();
  static bool SortMarchListTable(engine::Object* a, engine::Object* b);

  // The march ring's open test and close (the march objects fill them with the ring).
  static inline std::function<bool()> marchActionBtnShown;
  static inline std::function<void()> closeMarchActionBtn;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ClearMarchUI();
  void CheckAccelerate();
  bool CheckModifyedMarchUI(const packet_client2continent::SingleMarchInfo& march,
                            const MarchUI& row) const;
  bool CheckChangeGatheringResourceMarch(const packet_client2continent::SingleMarchInfo& march,
                                         const MarchUI& row) const;
  bool CheckExistSingleMarchInWaitMultiMarch(
      const packet_client2continent::MultiMarchInfo& rally) const;
  void UpdateTownArrow();
  void SetFieldButtons();
  MarchUI* FirstHiddenRow();
  bool enabledOnce_ = false;
};

void RegisterFieldUI();

}  // namespace field
