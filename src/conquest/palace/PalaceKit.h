// Small helpers the palace screens share: the set-up arguments a popup opened by type gets, the
// back button bound to a popup's own close, absent texts read as empty, the server's clocks,
// the palace confirmations and an effect line of a list.
//
//   if (const auto* detail = palace::ArgAs<Rsp>(args, 0)) SetInfo(*detail);
//
// Main thread only.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/EffectRow.h"
#include "widgets/Controls.h"

namespace engine {
class Object;
}
namespace widgets {
class UITexture;
}
namespace packet_client2continent {
struct ShortPalaceSummaryInfo;
struct AllianceSymbolOptionData;
}  // namespace packet_client2continent

namespace conquest::palace {

// Argument `i` as a T, whether it was queued by value or as a shared record.
template <class T>
const T* ArgAs(const std::vector<std::any>& args, std::size_t i) {
  if (i >= args.size()) return nullptr;
  if (const auto* p = std::any_cast<std::shared_ptr<T>>(&args[i])) return p->get();
  return std::any_cast<T>(&args[i]);
}

// The button closes the popup as its own back does; nothing once the popup is gone.
template <class T>
void BindBack(widgets::UIButton* button, T* self) {
  if (!button) return;
  auto weak = self->template WeakAs<T>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (T* s = weak.Get()) s->OnClickBackButton();
  });
}

inline std::string Str(const std::optional<std::string>& s) { return s.value_or(std::string()); }
// Names from other players are plain text.
std::string Plain(const std::optional<std::string>& s);
// "[INI] Name", both parts plain text.
std::string NameWithInitial(const std::optional<std::string>& initial,
                            const std::optional<std::string>& name);
// The continent's palace summary, or null before the first one.
std::shared_ptr<packet_client2continent::ShortPalaceSummaryInfo> Summary();
// The big picture of a great man.
void SetPicture(widgets::UITexture* texture, uint16_t greatman);
// The small picture of a great man, as on list rows.
void SetSmallPicture(widgets::UITexture* texture, uint16_t greatman);
// The alliance's symbol under the anchor (its children replaced); none given draws the plain one.
void ShowAllianceSymbol(
    engine::Object* anchor,
    const std::optional<std::vector<packet_client2continent::AllianceSymbolOptionData>>& symbol);

int64_t ServerTick();
int64_t ServerTime();
// A confirmation with its title and button from "String_UI_OK".
void Confirm(int titleKey, const std::string& body, int buttonKey, std::function<void()> yes);
using field::EffectRow;

}  // namespace conquest::palace
