/*
 * Fills two alliance mail popups from the decoded mail body and from table or server data, and
 * answers their buttons. The grade popup takes one number from the body and uses it three times:
 * for the label, to look up the emblem parts, and to pick the effect rows. The invitation popup
 * needs two inputs, the mail and the alliance's reply, and keeps both because the join button
 * reads them later. In both, the base SetInfo runs first, since it stores the mail that the
 * inherited buttons and the time label work from.
 */
#include "social/mail/MailAlliancePopups.h"

#include "base/Format.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceMembership.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "social/mail/MailTables.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/FameGradeTable.h"
#include "tables/groups/MailTable.h"
#include "tables/groups/SymbolManagerTable.h"

namespace social {

namespace GU = rules::GameUtils;
namespace pc = packet_client2continent;
using mailui::Bind;
using mailui::kMail;
using mailui::Show;

namespace {

// Tolerates a null label, so callers can pass a part's Get() result without testing it first.
void SetAllianceMailText(widgets::UILabel* label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// ---- Fame grade ----------------------------------------------------------------------------

void MailEmperorsWayPopup::Awake() {
  MailBasePopup::Awake();
  // The row is prepared as the template for the effect cells and then hidden; SetEffect adds its
  // cells from it.
  mailui::EffectCell(effectRow.Get());
  Show(effectRow.Get(), false);
  Bind(moveButton.Get(), this, &MailEmperorsWayPopup::OnMoveEmperorsWayPopup);
  Bind(backButton.Get(), this, &MailBasePopup::OnClickBackButton);
}

void MailEmperorsWayPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  HideItemParts();  // the grade carries no items to receive
  // The row is looked up by the constant mail type, not by the type in the mail. Without a row
  // both labels keep the text they had.
  if (const auto* row = MailMappingOf(nDataTables::MailType::MT_AllianceFameGrade_Up)) {
    SetAllianceMailText(titleLabel.Get(),
                        rules::LocalText("String_Name_Mail", row->MailTitleStringKey));
    SetAllianceMailText(explainLabel.Get(),
                        rules::LocalText("String_Explain_Mail", row->MailExplainStringKey));
  }
  // A body that does not decode counts as grade 0, and that 0 then drives the label, the emblem
  // search and the effects alike.
  const auto body = mail.data.As<pc::AllianceFameGradeUpMailBody>();
  const int grade = body ? body->FameGrade : 0;
  SetAllianceMailText(gradeLabel.Get(),
                      rules::LocalText(kMail, 95, GU::GetAllianceFameGradeFullName(grade)));
  // Three tables are joined: the grade gives an option group, the group gives its value types, and
  // each value type gives an option type. If grade 3 maps to group 7 and the mapping holds (7,
  // 21), (7, 22) and (8, 30), the emblem gets two parts, 21 and 22.
  const auto symbols = datatables::SymbolManagerTable();
  for (const auto& reward : symbols->SymbolManager_RewardDisplay) {
    if (reward.AllianceGradeType != grade) continue;
    GU::SymbolOptions parts;
    for (const auto& group : symbols->SymbolManager_GroupMapping) {
      if (group.AllianceSymbolOptionGroupType != reward.AllianceSymbolOptionGroupType) continue;
      pc::AllianceSymbolOptionData part;
      part.ValueType = static_cast<uint16_t>(group.AllianceSymbolValueType);
      for (const auto& attr : symbols->SymbolManager_Attribute)
        if (attr.AllianceSymbolValueType == group.AllianceSymbolValueType) {
          // The first attribute row with this value type decides. When none matches, the part is
          // still added, with OptionType left at its default.
          part.OptionType = static_cast<uint16_t>(attr.AllianceSymbolOptionType);
          break;
        }
      parts.push_back(part);
    }
    GU::CreateAllianceSymbolIcon(symbolPos.Get(), &parts);
    // Stops at the first reward row of the grade, so one emblem at most is created under
    // symbolPos.
    break;
  }
  SetEffect(grade);
}

// A grade may have several effect rows, and each becomes its own cell. The grid is laid out once
// after the loop, when all the cells are in it.
void MailEmperorsWayPopup::SetEffect(int _Grade) {
  widgets::UIGrid* grid = effectGrid.Get();
  engine::Object* row = effectRow.Get();
  if (!grid || !row) return;
  for (const auto& e : datatables::FameGradeTable()->AllianceFameGrade_Effect)
    if (e.FameGrade == _Grade)
      mailui::AddCommonCell(*row, *grid)
          ->SetInfoForEffect(
              {.EffectTypeID = static_cast<uint16_t>(e.EffectTypeID), .EffectValue = e.Value});
  grid->Reposition();
}

void MailEmperorsWayPopup::OnMoveEmperorsWayPopup() {
  // Membership is tested when the button is pressed, not when the mail was opened, so the answer
  // reflects the current state.
  if (!GU::CheckJoinAlliance()) {
    routine::Hub<routine::HubAllianceMembership>()->OpenNotifyPopup(
        rules::LocalText("String_UI_Alliance", 10162));
    return;
  }
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->MakePopup(ui::PopupType::AllianceEmperorsWay);
}

// ---- Invitation ----------------------------------------------------------------------------

void MailAllianceInvitePopup::Awake() {
  MailBasePopup::Awake();
  Bind(joinButton.Get(), this, &MailAllianceInvitePopup::OnJoinAlliance);
  Bind(backButton.Get(), this, &MailAllianceInvitePopup::OnClickBackButton);
}

void MailAllianceInvitePopup::SetQueuedArgs(const std::vector<std::any>& args) {
  // Both arguments are required. The pointer form of any_cast yields null on a type mismatch
  // instead of throwing, so the second argument must be exactly this shared_ptr type; otherwise
  // the popup stays unfilled.
  if (args.size() < 2) return;
  const auto* mail = std::any_cast<core::ClaMailObj>(&args[0]);
  const auto* rsp = std::any_cast<std::shared_ptr<pc::RspAllianceInfoByUUID_data>>(&args[1]);
  if (mail && rsp) SetInfo(*mail, *rsp);
}

void MailAllianceInvitePopup::SetInfo(const core::ClaMailObj& mail,
                                      const std::shared_ptr<pc::RspAllianceInfoByUUID_data>& rsp) {
  MailBasePopup::SetInfo(mail);
  // Body and reply are stored before the early return, so OnJoinAlliance sees this mail's data, or
  // a null body, and not those of an earlier mail.
  inviteToJoinAllianceMailBody = mail.data.As<pc::InviteToJoinAllianceMailBody>();
  rspAllianceInfoByUUID_data = rsp;
  if (!inviteToJoinAllianceMailBody) return;
  const auto& body = *inviteToJoinAllianceMailBody;
  SetAllianceMailText(titleLabel.Get(), rules::LocalText(kMail, 10218));
  SetAllianceMailText(contentLabel.Get(),
                      rules::LocalText(kMail, 10219, body.AllianceName.value_or("")));
  SetTimeLabel(timeLabel.Get());
  // An invitation without an emblem shows the default one.
  GU::SymbolOptions symbol = body.AllianceSymbol.value_or(GU::SymbolOptions{});
  if (symbol.empty()) symbol = GU::GetDefaultAllianceSymbolDataList();
  GU::CreateAllianceSymbolIcon(symbolPos.Get(), &symbol);
  SetAllianceMailText(allianceNameLabel.Get(), body.AllianceName.value_or(""));
  // A missing reply, or a reply without Info, falls back to a default record, so the figures below
  // still get a text.
  const pc::AllianceInfo4Join info = rsp && rsp->Info ? *rsp->Info : pc::AllianceInfo4Join{};
  // The pattern groups digits in threes and keeps at least one: 1234567 reads 1,234,567.
  SetAllianceMailText(powerLabel.Get(), base::Format("{0:##,0}", info.Power));
  SetAllianceMailText(memberCountLabel.Get(), std::to_string(info.MemberCount));
  SetAllianceMailText(languageLabel.Get(), GU::GetLanguageString(info.Language));
}

void MailAllianceInvitePopup::OnJoinAlliance() {
  auto* hub = routine::Hub<routine::HubAllianceMembership>();
  // A player already in an alliance gets a notice and no request is sent.
  if (GU::CheckJoinAlliance()) {
    hub->OpenNotifyPopup(rules::LocalText(kMail, 10241));
    return;
  }
  if (!inviteToJoinAllianceMailBody) return;
  // With nullptr as the other branch the conditional yields a temporary; binding it to a const
  // reference keeps it alive until the function ends.
  const auto& info = rspAllianceInfoByUUID_data ? rspAllianceInfoByUUID_data->Info : nullptr;
  // An absent UUID or coupon code is sent as an empty string.
  hub->ReqAcceptAllianceInviteMail(info ? info->UUID.value_or("") : std::string(),
                                   inviteToJoinAllianceMailBody->CouponCode.value_or(""));
}

// Closes by its own constant type, where the base relies on popupType. MoveMail also reaches this
// override, because the call is virtual.
void MailAllianceInvitePopup::OnClickBackButton() {
  if (ui::UIManager::HasInstance())
    ui::UIManager::instance()->ClosePopup(ui::PopupType::MailAllianceInvite);
}

}  // namespace social
