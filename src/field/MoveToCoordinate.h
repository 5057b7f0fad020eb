// The coordinate popup (PopupType::MoveCoordinate): an x, a y and a continent number; moving
// shows the cell on the continent shown, or starts observing another continent there.
//
//   auto* p = ui->MakePopup<field::MoveCoordinatePopup>(ui::PopupType::MoveCoordinate);
//   p->Init(core::GameData::FieldInfo()->centerCoordinate);
//
// Hazards: main thread only; Init sets the texts without raising change events.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/UIInput.h"

namespace field {

// A whole 32-bit number as typed (surrounding spaces and a sign allowed), else none.
std::optional<int32_t> ParseInt32(std::string_view text);

class MoveCoordinatePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UIInput> inputX{this, "InputX"};
  widgets::Part<widgets::UIInput> inputY{this, "InputY"};
  widgets::Part<widgets::UIInput> inputContinentNum{this, "InputContinent"};
  widgets::Part<widgets::UIButton> moveButton{this, "MoveButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  std::vector<int32_t> liCoordinate;

  void Init(const std::vector<int32_t>& _Coordinate);
  // The input that fired (UIInput::current); nothing without one.
  void OnChangeInput();
  void OnChangeInput(widgets::UIInput& input);
  void OnMove();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
};

// The field HUD's coordinate button: only while the field view exists.
void OpenMoveCoordinate();
void RegisterMoveCoordinatePopup();

}  // namespace field
