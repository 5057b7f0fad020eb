/*
 * Draws one row of a ranking, for a lord or an alliance, and opens that lord's or alliance's popup
 * when tapped. The SetData overloads only store the entry, and Start draws it once, so data must
 * be set before Start; a later SetData does not redraw. Start fills the rank's look, hands over to
 * the lord or alliance row, and then highlights the player's own. A stored lord entry is tested
 * before an alliance entry throughout, so an icon holding both acts as a lord's row.
 */
#include "social/ranking/RankingIcon.h"

#include "base/Format.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "login/LordRelations.h"
#include "login/ProfileImageUI.h"
#include "protocol/AdminCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/event/RankingRows.h"
#include "rules/text/LocalText.h"
#include "tables/groups/RankingTable.h"
#include "widgets/Markup.h"
#include "widgets/ScreenDump.h"

namespace social {

namespace G = rules::GameUtils;
namespace pc = packet_client2continent;
using G::eRankingInfoType;

namespace {


// Null when the player is in no alliance or when some link of the alliance data is not there yet.
// The pointer leads into GameData, so use it at once and do not keep it.
const pc::AllianceInfo4Join* OwnAlliance() {
  if (!G::CheckJoinAlliance()) return nullptr;
  const auto& a = core::GameData::MyAllianceInfo;
  if (!a || !a->MyAllianceInfo_data || !a->MyAllianceInfo_data->Info) return nullptr;
  return a->MyAllianceInfo_data->Info->MyAlliance.get();
}

}  // namespace

void RankingIcon::SetData(nDataTables::LordRankingType type, int ranking,
                          const pc::LordInfo4Ranking& entry) {
  // From here on SetLordRow follows lordRankingType and ignores InfoType. No other overload clears
  // the flag, so an icon given this kind keeps it.
  useLordRankingType = true;
  lordRankingType = type;
  Ranking = ranking;
  LordRanking = entry;
}

void RankingIcon::SetData(eRankingInfoType type, int ranking, const pc::LordInfo4Ranking& entry) {
  InfoType = type;
  Ranking = ranking;
  LordRanking = entry;
}

void RankingIcon::SetData(eRankingInfoType type, int ranking,
                          const pc::AllianceInfo4Ranking& entry) {
  InfoType = type;
  Ranking = ranking;
  AllianceRanking = entry;
}

void RankingIcon::Awake() {
  View::Awake();
  auto* button = GetObject().GetComponent<widgets::UIButton>();
  if (!button) button = GetObject().AddComponent<widgets::UIButton>();
  auto weak = WeakAs<RankingIcon>();
  // The weak handle makes a click that arrives after the icon is gone do nothing.
  widgets::EventDelegate::Set(button->onClick, [weak] {
    if (auto* icon = weak.Get()) icon->SelectIcon();
  });
}

void RankingIcon::Start() {
  View::Start();
  // The ranking table is used without a null check, so it has to be loaded before an icon starts.
  const auto look = G::GetRankDisplay(datatables::RankingTable()->RankDisplay, Ranking);
  RankLabel->SetText(std::to_string(Ranking));
  RankBGSprite->SetSpriteName(look.RankSpriteName);
  widgets::Color c;
  // A colour that does not parse leaves the label's own colour in place.
  if (widgets::Color::ParseHex(look.RankLabelColor, c)) RankLabel->color = c;
  if (LordRanking)
    SetLordRow(*LordRanking);
  else if (AllianceRanking)
    SetAllianceRow(*AllianceRanking);
  const bool mine = IsMine();
  myBoard->SetActive(mine);
  if (mine) {
    // About 0.996, 0.878 and 0.439 as fractions. The three text labels turn gold, while the rank
    // number keeps the colour from the table.
    const widgets::Color gold{254 / 255.0f, 224 / 255.0f, 112 / 255.0f, 1.0f};
    for (widgets::UILabel* label : {TitleLabel.Get(), SubTitleLabel.Get(), ValueLabel.Get()}) {
      label->color = gold;
      widgets::ShowColourOnDump(label->GetObject());
    }
  }
}

bool RankingIcon::IsMine() const {
  if (LordRanking) {
    const std::string id = LordRanking->LordID.value_or("");
    // Without the empty test, an entry that has no ID would count as the player's own whenever
    // MyLordID is empty too.
    return !id.empty() && id == login::MyLordID();
  }
  if (AllianceRanking) {
    const pc::AllianceInfo4Join* mine = OwnAlliance();
    const std::string uuid = AllianceRanking->UUID.value_or("");
    // The same guard for alliances: two missing UUIDs are not a match.
    return mine && !uuid.empty() && mine->UUID.value_or("") == uuid;
  }
  return false;
}

void RankingIcon::SetLordRow(const pc::LordInfo4Ranking& e) {
  // A lord's row shows the lord's portrait; the alliance symbol's place stays empty.
  symbolPos->SetActive(false);
  LordIconTexutre->GetObject().SetActive(true);
  login::SetProfileImageTexture(LordIconTexutre.Get(), e.LordID.value_or(""),
                                nDataTables::GreatManType(e.MainGreatmanType), true,
                                e.IsUsePortrait);
  TitleLabel->SetText(widgets::EscapeMarkup(e.Nickname.value_or("")));
  // Conquest rows, chosen by either SetData route, use the title background and the others the
  // subtitle background; exactly one of the two is on.
  const bool conquest = useLordRankingType || InfoType == eRankingInfoType::WorldConquest_All;
  TitleBackGround->SetActive(conquest);
  SubTitleBackGround->SetActive(!conquest);
  std::string sub;
  // Power with its icon is the default, and the cases below replace only what differs.
  std::string sprite = "icon_power";
  std::string value = base::Grouped(e.Power);
  // In this branch only the subtitle varies: it carries the score of the chosen category, while
  // the value stays the lord's power. A type not listed leaves the subtitle empty.
  if (useLordRankingType) {
    using LRT = nDataTables::LordRankingType;
    switch (lordRankingType) {
      case LRT::LDRT_WorldConquest_Relic:
        sub = base::Grouped(e.WorldConquestRelicScore);
        break;
      case LRT::LDRT_WorldConquest_GreatMan:
        sub = base::Grouped(e.WorldConquestGreatManScore);
        break;
      case LRT::LDRT_WorldConquest_Technology:
        sub = base::Grouped(e.WorldConquestTechnologyScore);
        break;
      case LRT::LDRT_WorldConquest_Building:
        sub = base::Grouped(e.WorldConquestBuildingScore);
        break;
      case LRT::LDRT_WorldConquest_GemMuseum:
        sub = base::Grouped(e.WorldConquestGemMuseumScore);
        break;
      default:
        break;
    }
  } else {
    // The UUID, not the name, decides whether the lord has an alliance. Without one a fixed text
    // is shown, and with one the escaped name, even if that is blank.
    sub = e.AllianceUUID.value_or("").empty() ? rules::LocalText("String_UI_LordInfo", 10098)
                                              : widgets::EscapeMarkup(e.AllianceName.value_or(""));
    switch (InfoType) {
      case eRankingInfoType::LordRankingByTownLevel:
        sprite = "icon_mail_Defense_Success";
        value = std::to_string(e.TownLevel);
        break;
      case eRankingInfoType::LordRankingByLordLevel:
        sprite = "icon_level";
        value = std::to_string(e.LordLevel);
        break;
      case eRankingInfoType::LordRankingByKillCount:
        sprite = "icon_mail_troop_dead";
        value = base::Grouped(e.KillCount);
        break;
      case eRankingInfoType::LordRankingByGreatman:
        // Only the number changes here; the power icon stays.
        value = base::Grouped(e.GreatmanPower);
        break;
      case eRankingInfoType::WorldConquest_All:
        // The total score takes the place of the alliance name set above, and the value remains
        // power.
        sub = base::Grouped(e.WorldConquestTotalScore);
        break;
      default:
        break;
    }
  }
  SubTitleLabel->SetText(sub);
  TypeSprite->SetSpriteName(sprite);
  ValueLabel->SetText(value);
}

void RankingIcon::SetAllianceRow(const pc::AllianceInfo4Ranking& e) {
  LordIconTexutre->GetObject().SetActive(false);
  symbolPos->SetActive(true);
  // An alliance without symbol data gets no icon, and its place stays empty.
  if (e.Symbol) G::CreateAllianceSymbolIcon(symbolPos.Get(), &*e.Symbol);
  TitleLabel->SetText(widgets::EscapeMarkup(e.Name.value_or("")));
  SubTitleLabel->SetText(widgets::EscapeMarkup(e.LeaderNickname.value_or("")));
  TitleBackGround->SetActive(true);
  SubTitleBackGround->SetActive(false);
  // Every InfoType other than the kill ranking shows power, so a new alliance ranking needs its
  // own case here.
  const bool kills = InfoType == eRankingInfoType::AllianceRankingByKillCount;
  TypeSprite->SetSpriteName(kills ? "icon_mail_troop_dead" : "icon_power");
  ValueLabel->SetText(base::Grouped(kills ? e.KillCount : e.Power));
}

// The player's own lord row ignores the tap, but the player's own alliance opens like any other.
void RankingIcon::SelectIcon() {
  if (LordRanking) {
    // The own row does nothing when tapped.
    if (IsMine()) return;
    login::OpenLordPopup(LordRanking->LordID.value_or(""));
  } else if (AllianceRanking) {
    // When no hub offers the alliance lookup, the tap does nothing.
    if (auto* hub = routine::Hub<routine::HubAllianceLookup>())
      hub->OpenAllianceInfoPopupByUUID(AllianceRanking->UUID.value_or(""));
  }
}

}  // namespace social
