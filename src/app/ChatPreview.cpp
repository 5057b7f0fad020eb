#include "app/ChatPreview.h"

#include "core/ChattingInfo.h"
#include "core/GameData.h"
#include "text/TranslateManager.h"
#include "widgets/Markup.h"

namespace app {

std::vector<ui::MainUI::ChatLine> LatestChatLines(nDataTables::ChattingType type) {
  std::vector<ui::MainUI::ChatLine> out;
  const auto& info = core::GameData::ChattingInfo;
  if (!info) return out;
  const auto it = info->Chats.find(type);
  if (it == info->Chats.end()) return out;
  constexpr auto kDivider =
      static_cast<uint16_t>(nDataTables::ChattingMessageType::CMT_LoadingTime);
  // A line the player translated in the chat window reads translated here too.
  auto* tm = text::TranslateManager::instance();
  const auto translateType = type == nDataTables::ChattingType::CTT_Alliance
                                 ? text::TranslateType::AllianceChatting
                                 : text::TranslateType::Chatting;
  for (const core::ClaMessage& m : it->second) {
    ui::MainUI::ChatLine line;
    if (auto cached = tm ? tm->Get(m.ID, translateType) : nullptr; cached && cached->check)
      line.translated = widgets::StripMarkup(cached->textAfterTranslate);
    line.ID = m.ID;
    line.loadingTime = m.ChatMessageType == kDivider;
    line.SendLordNickname = m.SendLordNickname;
    // The stored text carries the client's links; the preview shows its words only.
    line.Msg = widgets::StripMarkup(m.Msg);
    out.push_back(std::move(line));
  }
  return out;
}

}  // namespace app
