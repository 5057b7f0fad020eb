/*
 * Turns typed x, y and continent texts into a viewport move or an observe request. Awake binds the
 * inputs and buttons, Init fills in the starting texts, and each edit is corrected at once by
 * OnChangeInput. OnMove parses the texts again, since an input can still be empty or negative, and
 * checks the cell before acting on it.
 */
#include "field/MoveToCoordinate.h"

#include <charconv>
#include <string>

#include "core/FieldInfo.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "field/FieldHub.h"
#include "field/FieldObject.h"
#include "field/FieldPopupBinding.h"
#include "field/MoveObj.h"
#include "protocol/LoginServerRecords.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"

namespace field {

namespace {

// Highest cell index, used for x and y alike: indices start at 0, so it is one below the width.
constexpr int32_t kLast = core::GameConst::ContinentW - 1;

// Gives 0 while the login reply or its continent record is absent.
int32_t OwnContinent() {
  const auto& login = core::GameData::rspLoginByExtAuthkey;
  return login && login->ContinentConn ? login->ContinentConn->ContinentNumber : 0;
}

}  // namespace

std::optional<int32_t> ParseInt32(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  // from_chars takes a leading minus but no plus, so "+12" would fail without this.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The end check refuses trailing characters: "12a" stops at the "a" and gives none instead of
  // 12. A number beyond 32 bits fails through ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

void MoveCoordinatePopup::Awake() {
  PopupController::Awake();
  // The callbacks hold a weak handle, so one that fires after the popup is gone does nothing.
  auto weak = WeakAs<MoveCoordinatePopup>();
  for (widgets::UIInput* in : {inputX.Get(), inputY.Get(), inputContinentNum.Get()}) {
    if (!in) continue;
    widgets::EventDelegate::Set(in->onChange, [weak] {
      if (auto* s = weak.Get()) s->OnChangeInput();
    });
  }
  BindClick(moveButton.Get(), this, &MoveCoordinatePopup::OnMove);
  BindClick(backButton.Get(), this, &MoveCoordinatePopup::OnClickBackButton);
}

void MoveCoordinatePopup::Init(const std::vector<int32_t>& _Coordinate) {
  liCoordinate = _Coordinate;
  // A shorter coordinate leaves the x and y inputs as they are; the continent is filled in either
  // way.
  if (_Coordinate.size() >= 2) {
    inputX->Set(std::to_string(_Coordinate[0]), false);
    inputY->Set(std::to_string(_Coordinate[1]), false);
  }
  const auto& info = *core::GameData::FieldInfo();
  const int32_t continent = info.checkObserveContinent && info.observeContinentConn
                                ? info.observeContinentConn->ContinentNumber
                                : OwnContinent();
  inputContinentNum->Set(std::to_string(continent), false);
}

void MoveCoordinatePopup::OnChangeInput() {
  if (widgets::UIInput* in = widgets::UIInput::current) OnChangeInput(*in);
}

void MoveCoordinatePopup::OnChangeInput(widgets::UIInput& input) {
  const auto v = ParseInt32(input.Value());
  if (!v) {
    // Text too large for 32 bits lands here as well, so 99999999999 empties the input, while kLast
    // + 1 becomes kLast. Passing false keeps the correction from raising another change event.
    input.Set("", false);
  } else if (*v > kLast) {
    input.Set(std::to_string(kLast), false);
  }
}

void MoveCoordinatePopup::OnMove() {
  // A relocation ghost goes even when the typed cell is refused.
  if (MoveObj* m = MoveObj::Current()) m->OnClickBackButton();
  // Read before closing: a closed popup's parts are gone.
  const auto x = ParseInt32(inputX->Value());
  const auto y = ParseInt32(inputY->Value());
  const auto number = ParseInt32(inputContinentNum->Value());
  // Closing comes before the checks, so a refused entry closes the popup too. From here on only
  // locals are used.
  ui::UIManager::instance()->ClosePopup(ui::PopupType::MoveCoordinate);
  if (!x || !y || !number) {
    rules::ShowOKPopup(rules::LocalText("String_UI_Field", 3));
    return;
  }
  const std::vector<int32_t> cell{*x, *y};
  if (!rules::GameUtils::IsInContinentIndex(static_cast<float>(*x)) ||
      !rules::GameUtils::IsInContinentIndex(static_cast<float>(*y))) {
    rules::ShowToast(rules::LocalText("String_UI_Field", 10141, kLast));
    return;
  }
  const auto& info = *core::GameData::FieldInfo();
  if (*number == OwnContinent() || info.checkObserveContinent) {
    if (FieldObject* view = FieldObject::Current()) view->MoveViewport(cell);
    return;
  }
  FieldRequests::Get().ReqObserveOtherContinent(*number, cell);
}

void MoveCoordinatePopup::OnClickBackButton() {
  ui::UIManager::instance()->ClosePopup(ui::PopupType::MoveCoordinate);
}

void OpenMoveCoordinate() {
  if (!FieldObject::Current()) return;
  auto* popup =
      ui::UIManager::instance()->MakePopup<MoveCoordinatePopup>(ui::PopupType::MoveCoordinate);
  if (popup) popup->Init(core::GameData::FieldInfo()->centerCoordinate);
}

void RegisterMoveCoordinatePopup() {
  ui::UIManager::RegisterPopupController<MoveCoordinatePopup>(ui::PopupType::MoveCoordinate);
}

}  // namespace field
