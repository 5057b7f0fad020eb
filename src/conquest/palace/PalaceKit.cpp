/*
 * Implements the helpers the palace screens share, which turn absent input into something harmless
 * to display: a missing text becomes empty, a missing symbol an empty option list, and a missing
 * service a zero clock or no popup. They keep no state and look up game data and services on each
 * call.
 */
#include "conquest/palace/PalaceKit.h"

#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "core/services/Transport.h"
#include "field/FieldPopupBinding.h"
#include "protocol/AllianceRecords.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/hero/HeroAndArtifact.h"
#include "ui/CommonList.h"
#include "ui/UIText.h"
#include "widgets/Label.h"
#include "widgets/Markup.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace conquest::palace {

// Escaping keeps markup typed into a name from being read as formatting by a label. Use it for
// display; requests need the raw text from Str.
std::string Plain(const std::optional<std::string>& s) { return widgets::EscapeMarkup(Str(s)); }

std::string NameWithInitial(const std::optional<std::string>& initial,
                            const std::optional<std::string>& name) {
  return rules::GameUtils::GetAllianceInitialWithText(Plain(initial), Plain(name));
}

std::shared_ptr<packet_client2continent::ShortPalaceSummaryInfo> Summary() {
  const auto& palace = core::GameData::PalaceInfo;
  return palace ? palace->shortPalaceSummaryInfo : nullptr;
}

void SetPicture(widgets::UITexture* texture, uint16_t greatman) {
  if (texture)
    texture->mainTexture =
        rules::GameUtils::GetBigGreatManImage(static_cast<nDataTables::GreatManType>(greatman));
}

void SetSmallPicture(widgets::UITexture* texture, uint16_t greatman) {
  if (texture)
    texture->mainTexture =
        rules::GameUtils::GetSmallGreatManImage(static_cast<nDataTables::GreatManType>(greatman));
}

void ShowAllianceSymbol(
    engine::Object* anchor,
    const std::optional<std::vector<packet_client2continent::AllianceSymbolOptionData>>& symbol) {
  if (!anchor) return;
  const std::vector<packet_client2continent::AllianceSymbolOptionData> none;
  // The callee gets a pointer to a real list even when no symbol is given. `none` lives just until
  // this function returns.
  rules::GameUtils::CreateAllianceSymbolIcon(anchor, symbol ? &*symbol : &none);
}

int64_t ServerTick() {
  const auto* net = core::services::Get<core::services::Transport>();
  // Without a transport the result is 0, which callers can't tell from a real tick of 0.
  return net ? net->CurServerTick() : 0;
}

int64_t ServerTime() {
  const auto* net = core::services::Get<core::services::Transport>();
  return net ? net->CurServerTime() : 0;
}

void Confirm(int titleKey, const std::string& body, int buttonKey, std::function<void()> yes) {
  // Without the popup service nothing opens and `yes` is not called.
  if (auto* popups = core::services::Get<core::services::HubPopups>())
    popups->OpenOkPopup(ui::LocalText("String_UI_OK", titleKey), body,
                        ui::LocalText("String_UI_OK", buttonKey), std::move(yes));
}

}  // namespace conquest::palace
