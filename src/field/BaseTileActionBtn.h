// The action-button ring of the world map, shared by the ring over a tapped tile and the one
// over a tapped march. It owns the slots: up to seven buttons on a fixed arc ("Btn0" …
// "Btn6", each with its "Label" and "Icon"), which turn into place when the ring opens, and
// one special button apart ("SpecialBtn"). A subclass says what the buttons are through
// GetBtnCount, filling them from ready groups (SetActionButtons) or from parallel lists
// (SetActionButtonIcons/LBs/Event). Every frame the shown ring closes itself once it has been
// scrolled off the screen; OnClickBackButton hides it, and the next opening clears it first.
//
//   class MyRing : public engine::Clonable<MyRing, field::BaseTileActionBtn> {
//     int GetBtnCount() override { SetActionButtons(groups_); return (int)groups_.size(); }
//   };
//   ring->InitInfo(data, tile);   // or the subclass's own set-up, then InitAnimation()
//
// Hazards: main thread only. A filled slot's click replaces the slot's earlier handler.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "rules/field/FieldCoordinates.h"
#include "tables/groups/ActionButtonTable.h"

namespace field {

class Tile;

// One button ready to be shown: the sheet row that chose it, its display row and its click.
struct TileActionBtnDataGroup {
  const nDataTables::cFieldActionButton* data = nullptr;
  const nDataTables::cFieldActionButton_Display* display = nullptr;
  std::function<void()> CB;
};

class BaseTileActionBtn : public engine::Clonable<BaseTileActionBtn, core::GameNotification> {
 public:
  static constexpr int kSlotCount = 7;
  // Where a slot starts turning from, in degrees.
  static constexpr float kSpinFrom = 24;
  // How far from the ring's centre the arc's buttons stand, in map units.
  static constexpr float kSlotRadius = 160;
  // How long the slots take to turn into place.
  float spinSeconds = 0.15f;

  rules::FieldData fieldData;
  engine::WeakHandle<Tile> tile;

  virtual void InitInfo(const rules::FieldData& data, Tile* tile);
  // Clears, asks GetBtnCount and turns that many slots into place.
  void InitAnimation();
  virtual int GetBtnCount() { return 0; }
  // The special group (smallest non-zero order, the earlier on a tie) goes apart and leaves
  // `groups`; the rest take the arc slots in order. Returns the special group's index, or -1.
  int SetActionButtons(std::vector<TileActionBtnDataGroup>& groups);
  // With a SpecialIndex other than -1 that entry goes to the special button.
  void SetActionButtonIcons(std::vector<std::string> IconImgNameList, int SpecialIndex = -1);
  void SetActionButtonLBs(std::vector<std::string> IconNameList, int SpecialIndex = -1);
  void SetActionButtonEvent(std::vector<std::function<void()>> EventList, int SpecialIndex = -1);
  // Under the gather button, while a tutorial plays, the marker its cursor looks for.
  void SetTuto(engine::Object& Parent, const std::string& IconSpriteName);
  bool CheckVisuableInScreen();
  void UpdateVisuableInScreen();
  virtual void OnClickBackButton();
  virtual void Clear();
  void Update() override;

  engine::Object& Slot(int i);
  engine::Object& SpecialSlot();

 protected:
  // The turn of the shown slots; the ring steps it every frame.
  void StepSpin();

 private:
  struct Spin {
    engine::WeakHandle<engine::Object> obj;
    float to = 0;
  };
  std::vector<Spin> spins_;
  double spinStart_ = -1;
  void FillSlot(engine::Object& slot, const std::string* icon, const std::string* label,
                const std::function<void()>* click);
};

}  // namespace field
