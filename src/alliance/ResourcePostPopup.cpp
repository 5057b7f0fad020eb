/*
 * Turns taps, slides and typed numbers on four resource rows into one requested amount and lets
 * the derived screen judge it. Awake binds each control to OnUIEvent, which works out the request
 * from PostWallet and MaxWallet and passes it to SetPostWalletAmount. When that accepts, SetUI
 * redraws the rows; when it refuses, the slider or input goes back to the amount still chosen.
 * Awake fills rows, so it has to run before MakeValueColumn or PutSliderBack can use them.
 */
#include "alliance/ResourcePostPopup.h"

#include <charconv>
#include <cmath>

#include "alliance/AllianceScreenKit.h"
#include "rules/alliance/ResourcePost.h"

namespace alliance {

namespace GU = rules::GameUtils;
using nDataTables::StackableType;

namespace {

// The order has to match GU::kPostResourceOrder and GetStackableTypeNumnber: Awake fills rows by
// loop position, while the handlers look a row up by the type's number.
constexpr const char* kRowNames[4] = {"Food", "Wood", "Stone", "Iron"};

// A typed amount: empty counts as 0; anything but digits is refused.
std::optional<int64_t> TypedAmount(const std::string& text) {
  if (text.empty()) return 0;
  int64_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  // Digits too many for int64_t count as its largest value, so the screen judges a huge request;
  // "12a" stops short of the end and is refused below.
  if (ec == std::errc::result_out_of_range && p == end) return INT64_MAX;
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

template <class T>
void Bind(widgets::EventList& list, T* self, StackableType type, int uiType) {
  // The handler holds a weak handle, so an event that arrives after the popup is gone does
  // nothing.
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(list, [weak, type, uiType] {
    if (T* s = weak.Get()) s->OnUIEvent(type, uiType);
  });
}

}  // namespace

void ResourcePostPopup::Awake() {
  PopupController::Awake();
  engine::Object& root = GetObject();
  for (int i = 0; i < 4; ++i) {
    const std::string base = std::string("Rows/") + kRowNames[i] + "/";
    Row& r = rows[static_cast<std::size_t>(i)];
    r.add = ComponentAt<widgets::UIButton>(root, base + "Add");
    r.sub = ComponentAt<widgets::UIButton>(root, base + "Sub");
    r.slider = ComponentAt<widgets::UISlider>(root, base + "Slider");
    r.input = ComponentAt<widgets::UIInput>(root, base + "Input");
    const StackableType type = GU::kPostResourceOrder[i];
    Bind(r.add->onClick, this, type, AddOne);
    Bind(r.sub->onClick, this, type, SubOne);
    Bind(r.slider->onChange, this, type, Slider);
    // Taken once typing ends, not at every key.
    r.input->submitOnUnselect = true;
    Bind(r.input->onSubmit, this, type, Text);
  }
  OnClick(supportButton.Get(), static_cast<ResourcePostPopup*>(this),
          &ResourcePostPopup::OnSupport);
  OnClick(backButton.Get(), static_cast<ResourcePostPopup*>(this),
          &ResourcePostPopup::OnClickBackButton);
  OnClick(closeButton.Get(), static_cast<ResourcePostPopup*>(this),
          &ResourcePostPopup::OnClickCloseButton);
}

ui::UIWidgetValue* ResourcePostPopup::MakeValueColumn(const std::string& column, bool sliders) {
  auto* value = ComponentAt<ui::UIWidgetValue>(GetObject(), "Values/" + column);
  // Emptied first, so that a second call for the same column does not append the rows twice.
  value->Labels.clear();
  value->Sliders.clear();
  value->Inputs.clear();
  for (int i = 0; i < 4; ++i) {
    const Row& r = rows[static_cast<std::size_t>(i)];
    if (sliders) {
      value->Sliders.push_back(r.slider);
      value->Inputs.push_back(r.input);
    } else {
      value->Labels.push_back(ComponentAt<widgets::UILabel>(
          GetObject(), std::string("Rows/") + kRowNames[i] + "/" + column));
    }
  }
  return value;
}

int64_t ResourcePostPopup::Amount(const std::vector<Resource>& list, StackableType type) const {
  // A list too short to hold the resource reads as 0, so callers need not check for an unfilled
  // list.
  const auto i = static_cast<std::size_t>(GU::GetStackableTypeNumnber(type));
  return i < list.size() ? list[i].Amount : 0;
}

int64_t ResourcePostPopup::Chosen(StackableType type) const { return Amount(PostWallet, type); }

void ResourcePostPopup::SetChosen(StackableType type, int64_t amount) {
  const auto i = static_cast<std::size_t>(GU::GetStackableTypeNumnber(type));
  if (i < PostWallet.size()) PostWallet[i].Amount = amount;
}

ResourcePostPopup::PostResourceState ResourcePostPopup::StateOf(StackableType type) const {
  const auto i = static_cast<std::size_t>(GU::GetStackableTypeNumnber(type));
  return i < isPostList.size() ? isPostList[i] : PostResourceState::None;
}

// Replaces only PostWallet and PostWalletRate; isPostList, MaxWallet and the other lists keep what
// they held.
void ResourcePostPopup::ResetPostLists() {
  PostWallet = GU::EmptyPostWallet();
  PostWalletRate = GU::EmptyPostWallet();
}

void ResourcePostPopup::PutSliderBack(StackableType type) {
  widgets::UISlider* slider =
      rows[static_cast<std::size_t>(GU::GetStackableTypeNumnber(type))].slider;
  if (!slider) return;
  const int64_t max = Amount(MaxWallet, type);
  // The listeners are swapped out while the value is set, because a change event here would run
  // OnUIEvent again and could come back to this method. With 250 chosen of 1000 the slider goes to
  // 0.25; a maximum of 0 or less gives 0.
  widgets::EventList listeners;
  listeners.swap(slider->onChange);
  slider->SetValue(
      max > 0 ? static_cast<float>(static_cast<double>(Chosen(type)) / static_cast<double>(max))
              : 0.f);
  listeners.swap(slider->onChange);
}

void ResourcePostPopup::OnUIEvent(StackableType type, int uiType) {
  const auto i = static_cast<std::size_t>(GU::GetStackableTypeNumnber(type));
  const int64_t chosen = Chosen(type);
  std::optional<int64_t> request;
  switch (uiType) {
    case AddOne:
      request = chosen + 1;
      break;
    case SubOne:
      // No range check here: with 0 chosen this asks for -1, and SetPostWalletAmount decides.
      request = chosen - 1;
      break;
    case Slider: {
      const double share = rows[i].slider ? rows[i].slider->Value() : 0.0;
      // Rounded to the nearest unit: a maximum of 1000 at a share of 0.2506 asks for 251. A
      // negative maximum counts as 0.
      request = static_cast<int64_t>(
          std::llround(static_cast<double>(std::max<int64_t>(0, Amount(MaxWallet, type))) * share));
      break;
    }
    case Text:
      request = rows[i].input ? TypedAmount(rows[i].input->Value()) : std::nullopt;
      break;
    default:
      return;
  }
  if (request && SetPostWalletAmount(type, *request)) {
    SetUI();
    return;
  }
  // Refused: the controls show the amount that stays chosen.
  if (uiType == Slider) PutSliderBack(type);
  // SetUI writes the chosen amount over the refused text. A refused AddOne or SubOne changed no
  // control, so it needs no redraw.
  if (uiType == Text) SetUI();
}

void ResourcePostPopup::OnClickCloseButton() {
  if (auto* ui = ui::UIManager::instance()) ui->CloseAllPopup();
}

}  // namespace alliance
