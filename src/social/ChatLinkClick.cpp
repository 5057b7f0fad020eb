/*
 * Turns a tap on a label into the game action its link data names. SetURL shows the text with its
 * colour codes replaced, and a tap then runs from OnClick through LinkUnderTouch, which finds the
 * link's data, and ReadLinkData, which parses it into a LinkTarget, to Act, which carries it out.
 * Data that does not parse stops before Act, so Act sees only complete targets from a tap. Shared
 * minigame and treasure results are not in the link data: Act takes them from what SetData stored
 * on the label beforehand.
 */
#include "social/ChatLinkClick.h"

#include <charconv>
#include <regex>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Text.h"
#include "field/FieldMoves.h"
#include "field/Tile.h"
#include "field/WorldTreasurePopups.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceWar.h"
#include "routine/social/HubMail.h"
#include "rules/text/LocalText.h"
#include "rules/text/Notices.h"
#include "social/ChatLine.h"
#include "social/ChatLordPopup.h"
#include "ui/SmallLabels.h"
#include "ui/UIManager.h"
#include "widgets/Markup.h"
#include "widgets/UICamera.h"
#include "widgets/Widget.h"

namespace social {

namespace {

using T = nDataTables::ChattingMessageType;
using C = nDataTables::MailCategoryType;

// Returns at least one piece when empty ones are kept, even for empty text, which is why
// ReadLinkData may read parts[0] unchecked. With them kept, "a,,b" gives "a", "" and "b", so later
// fields hold their positions; with them dropped it gives "a" and "b".
std::vector<std::string> Split(std::string_view text, char sep, bool dropEmpty) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(sep, start);
    std::string piece(
        text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (!dropEmpty || !piece.empty()) out.push_back(std::move(piece));
    if (at == std::string_view::npos) return out;
    start = at + 1;
  }
}

std::optional<int32_t> Int(std::string_view text) {
  int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a number that fits 32 bits: "510" reads as 510, while "510a" stops
  // early at the letter and is refused, as are an overflowing number and a leading space.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace

std::optional<LinkTarget> ReadLinkData(std::string_view data) {
  // The comma is required even by types that carry no further field, so a bare type name is not
  // link data.
  if (data.find(',') == std::string_view::npos) return std::nullopt;
  const auto parts = Split(data, ',', false);
  const auto type = base::ParseEnum<T>(parts[0]);
  if (!type) return std::nullopt;
  LinkTarget t;
  t.type = *type;
  const std::string second = parts.size() > 1 ? parts[1] : std::string();
  switch (*type) {
    case T::CMT_BattleReportSystemLink:
      // With "CMT_BattleReportSystemLink,U1,x,L7" the mail is U1 and the sharer L7; the third
      // field is skipped but must be present to keep the sharer in fourth place.
      if (parts.size() < 4 || second.empty()) return std::nullopt;
      t.action = LinkAction::SharedBattleMail;
      t.category = C::MCT_PvPReport;
      t.mailUUID = second;
      t.lordID = parts[3];
      return t;
    case T::CMT_ScoutReportSystemLink:
    case T::CMT_ScoutProtectReportSystemLink:
    case T::CMT_ScoutProtectFailSystemLink:
    case T::CMT_ScoutFailSystemLink:
    case T::CMT_ScoutNotOccupyLordSystemLink:
    case T::CMT_Annihilation:
      // The action is left at the LinkTarget default, SharedMail, here and in the monster reports
      // below; changing that default would change what these links do.
      if (second.empty()) return std::nullopt;
      t.category = C::MCT_PvPReport;
      t.mailUUID = second;
      return t;
    case T::CMT_RaidMonsterKill:
    case T::CMT_RaidBattleReportSystemLink:
    case T::CMT_MonsterReportSystemLink:
      if (second.empty()) return std::nullopt;
      t.category = C::MCT_PvEReport;
      t.mailUUID = second;
      return t;
    case T::CMT_AllianceAdvertise:
      t.action = LinkAction::AllianceAdvertise;
      t.allianceName = second;
      return t;
    case T::CMT_AllianceCallofTheMultiMarchJoin:
    case T::CMT_AllianceCallofEliteBanditMultiMarchJoin:
    case T::CMT_AllianceCallofAllianceMonsterMultiMarchJoin:
    case T::CMT_AllianceMonsterSummon:
    case T::CMT_AllianceCallofETCMultiMarchJoin:
      t.action = LinkAction::AllianceWar;
      return t;
    case T::CMT_TileCoordinateLink: {
      // Empty pieces are dropped, so "510:490:" still gives the cell {510, 490}, while "510" or
      // "510:490:3" has the wrong number of coordinates and is refused.
      const auto xy = Split(second, ':', true);
      if (xy.size() != 2) return std::nullopt;
      const auto x = Int(xy[0]), y = Int(xy[1]);
      if (!x || !y) return std::nullopt;
      t.action = LinkAction::TileCoordinate;
      t.cell = {*x, *y};
      return t;
    }
    case T::CMT_MinigameReward:
    case T::CMT_SlotMachineJackPot:
      t.action = LinkAction::MinigameReward;
      return t;
    case T::CMT_WorldTreasureGet:
    case T::CMT_WorldTreasurePlunderGet:
      t.action = LinkAction::WorldTreasure;
      return t;
    default:
      return std::nullopt;
  }
}

// Replaces each eight-digit code wherever it stands in the text, not just those around links. With
// hex "00FF00FF", "[FF0000FF]Go" becomes "[00FF00FF]Go", while a six-digit code such as "[FF0000]"
// stays.
std::string RecolorLinks(std::string_view text, std::string_view hex) {
  if (hex == "00000000") return std::string(text);
  // Hexadecimal digits only: a class running up to a lowercase f would take letters and signs.
  static const std::regex kCode("\\[[0-9a-fA-F]{8}\\]");
  return std::regex_replace(std::string(text), kCode, "[" + std::string(hex) + "]");
}

// Makes sure there is a collider for Init to fit to the text; without one Init returns before
// setting any tap area.
void URLOnClick::Awake() {
  if (!GetObject().GetComponent<widgets::BoxCollider>())
    GetObject().AddComponent<widgets::BoxCollider>();
}

void URLOnClick::Start() { Init(); }

void URLOnClick::Init() {
  auto* sharp = GetObject().GetComponent<ui::UILabelSharp>();
  if (!sharp) return;
  sharp->SetSharp();
  sharpened = true;
  // The sharpened label changed its size: the tap area follows it.
  widgets::UILabel* label = GetLabel();
  auto* collider = GetObject().GetComponent<widgets::BoxCollider>();
  if (!label || !collider) return;
  // Corners 0 and 2 are opposite each other, so their midpoint is the centre and their difference
  // the size: (-50, -10) and (150, 10) give centre (50, 0) and size 200 by 20.
  const auto c = label->LocalCorners();
  collider->center = {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2, 0};
  collider->size = {c[2].x - c[0].x, c[2].y - c[0].y, 0};
}

std::string URLOnClick::DumpText() const {
  std::string out = sharpened ? "sharp" : "";
  const auto* collider = GetObject().GetComponent<widgets::BoxCollider>();
  // The space is added only after "sharp", so the result is "sharp links=off" or plain
  // "links=off". A label without a collider reports nothing about its links.
  if (collider && !collider->Enabled()) out += out.empty() ? "links=off" : " links=off";
  return out;
}

widgets::UILabel* URLOnClick::GetLabel() { return GetObject().GetComponent<widgets::UILabel>(); }

void URLOnClick::SetURL(const std::string& text) {
  // Eight padded digits match the form RecolorLinks expects; a colour of 0 becomes "00000000", the
  // value that leaves the text's own codes alone.
  urlHexCode = base::Format("{0:X8}", color);
  if (widgets::UILabel* label = GetLabel()) label->SetText(RecolorLinks(text, urlHexCode));
}

std::optional<std::string> URLOnClick::LinkUnderTouch() {
  widgets::UILabel* label = GetLabel();
  if (!label) return std::nullopt;
  const auto urls = label->Urls();
  if (urls.empty()) return std::nullopt;
  widgets::TouchState* touch = widgets::UICamera::currentTouch;
  // A tap aimed at the label by name has no point on the text.
  if (!touch || touch->forced) return urls.size() == 1 ? std::optional(urls.front()) : std::nullopt;
  const engine::Vec3 world = widgets::UICamera::ScreenToWorld(GetObject(), touch->pos);
  const int index = label->GetCharacterIndexAtPosition(world);
  if (index < 0) return std::nullopt;
  int at = 0;
  // Walks the runs, with at as the index of the current run's first character. For "Go " without a
  // link followed by "510:490" with one, index 5 is past the first run's 3 characters but below 3
  // + 7, so the second run's link is returned.
  for (const auto& run : widgets::ParseMarkup(label->ShownText())) {
    // The label's index counts characters, not bytes.
    int length = 0;
    for (base::Utf8Decoder d(run.text); d.Next();) ++length;
    if (index < at + length) return run.url.empty() ? std::nullopt : std::optional(run.url);
    at += length;
  }
  return std::nullopt;
}

void URLOnClick::OnClick() {
  const auto data = LinkUnderTouch();
  if (!data) {
    // Between the links the tap belongs to the chat or messenger line that holds the label.
    if (auto* line = GetObject().GetComponentInParent<MessageBaseList>()) line->OnClick();
    return;
  }
  auto* ui = ui::UIManager::instance();
  // While a main vertical popup is open the link is not followed; the player gets a toast instead.
  if (ui->UseVerticalUI && ui->CheckMainVerticalPopupOpened()) {
    rules::ShowToast(rules::LocalText("String_UI_Chatting", 40062));
    return;
  }
  if (ui->IsOpenPopup(ui::PopupType::StoryDungeonExplore)) return;
  // The actions menu belongs to a chat line, so it is closed before the link's own popup or map
  // move takes over.
  if (ui->GetLastPopupType() == ui::PopupType::Chatting) CloseOpenLineMenu();
  if (const auto target = ReadLinkData(*data)) Act(*target);
}

void URLOnClick::Act(const LinkTarget& t) {
  auto* hub = routine::Hub<routine::HubMail>();
  auto* ui = ui::UIManager::instance();
  switch (t.action) {
    case LinkAction::SharedBattleMail:
      hub->ReqGetSharedMail(t.type, t.category, t.mailUUID, t.lordID);
      return;
    case LinkAction::SharedMail:
      hub->ReqGetSharedMail(t.type, t.category, t.mailUUID);
      return;
    case LinkAction::AllianceAdvertise:
      routine::Hub<routine::HubAllianceLookup>()->ReqAllianceInfoByName(t.allianceName);
      return;
    case LinkAction::AllianceWar:
      routine::Hub<routine::HubAllianceWar>()->OpenPopupForAllianceWarInfo();
      return;
    case LinkAction::TileCoordinate: {
      // After the popups close, this case reads only ui and t, and OnClick keeps t on its own
      // stack, so nothing here depends on the label still existing. In game states other than the
      // two below, the tap only closes the popups.
      ui->CloseAllPopup();
      const auto state = ui->GetCurGameState();
      if (state == ui::GameState::Field || state == ui::GameState::MyTown) {
        field::CloseActionButtons();  // a ring left open would sit on the old cell
        rules::GameUtils::MoveField(t.cell);
      }
      return;
    }
    case LinkAction::MinigameReward:
      // The result comes from SetData, so a link whose label was given none, or one without
      // symbols, does nothing.
      if (minigame && minigame->symbolList) {
        engine::Object* view = ui->MakePopup(ui::PopupType::SlotMachineShareInfo);
        if (auto* c = view ? view->GetComponent<ui::PopupController>() : nullptr)
          c->SetQueuedArgs({*minigame->symbolList});
      }
      return;
    case LinkAction::WorldTreasure:
      if (!worldTreasure) return;
      if (auto* p = ui->MakePopup<field::WorldTreasureInfoUI>(ui::PopupType::WorldTreasureInfo))
        p->SetInfo(worldTreasure->worldTreasureType, field::WorldTreasureUIType::Shared, nullptr,
                   nullptr);
      return;
  }
}

}  // namespace social
