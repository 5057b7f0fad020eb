// Palace details and administration. The dated limits compare whole UTC dates: a post filled
// on 3 May may be filled again on 3 June, and the favoured resource changed on 3 May may change
// again on 3 June (comparing the day alone would refuse a month later).
#include "routine/world/HubWorldPalaceAdmin.h"

#include <algorithm>
#include <string>

#include "base/DateTime.h"
#include "core/Debug.h"
#include "core/FieldInfo.h"
#include "core/GameData.h"
#include "core/SmallHolders.h"
#include "core/services/HubPopups.h"
#include "core/services/Services.h"
#include "core/services/WorldViews.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldCommands.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialRecords.h"
#include "protocol/WorldContentCommands.h"
#include "routine/GameRoutine.h"
#include "routine/HubSend.h"
#include "routine/HubSendOrFail.h"
#include "rules/field/FieldCoordinates.h"
#include "rules/field/FieldFriendOrFoe.h"
#include "rules/field/PalaceRules.h"
#include "rules/text/LocalText.h"
#include "rules/text/TimeUtils.h"
#include "widgets/Markup.h"

namespace routine {

namespace pc = packet_client2continent;
using nDataTables::FieldObjType;
using nDataTables::IdentificationFriendOrFoeType;

namespace {

// Gates palace requests on locally stored data, sends them, and applies accepted changes to the
// same data. Most administrative replies carry nothing that is used here, so the handlers take the
// new value from a copy of the request and write it into the home summary or the post and treasure
// lists; the next check then refuses a repeat without a fresh summary. After that come the toast
// and the notification to listeners. The tile details, histories and search instead pass the reply
// on to a callback or a view.
constexpr const char* kPalaceSheet = "String_UI_Palace";
constexpr const char* kNotiSheet = "String_Explain_NotiPopup";

core::cPalaceInfo* Palace() { return core::GameData::PalaceInfo.get(); }

// The home continent's summary, or null when the holder or the summary is missing. A summary reply
// replaces the object, so reply handlers look it up again instead of keeping the pointer from the
// time of the request.
pc::ShortPalaceSummaryInfo* Summary() {
  auto* palace = Palace();
  return palace ? palace->shortPalaceSummaryInfo.get() : nullptr;
}

std::string Opt(const std::optional<std::string>& s) { return s.value_or(std::string()); }

// True for the player and allies only. An empty ID is refused before the lookup, so a tile without
// a holder never counts as friendly.
bool Friendly(const std::string& lordID) {
  if (lordID.empty()) return false;
  const auto iff = rules::GameUtils::GetIdentificationFriendOrFoeTypeUseLordID(lordID);
  return iff == IdentificationFriendOrFoeType::IFFT_User ||
         iff == IdentificationFriendOrFoeType::IFFT_Ally;
}

// Empty until a login reply is stored.
std::string OwnLordID() {
  const auto& login = core::GameData::rspLogin_data;
  return login ? Opt(login->LordID) : std::string();
}

// Details are never asked for a tile nobody holds or an enemy holds.
bool HolderAllows(const std::string& holder, const char* what) {
  // This is looser than Friendly: any holder that is not classed as an enemy passes, so a neutral
  // one is allowed here though Friendly would reject it.
  if (holder.empty()) {
    core::Debug::Log(std::string("GameRoutine: a ") + what + " without lord");
    return false;
  }
  if (rules::GameUtils::GetIdentificationFriendOrFoeTypeUseLordID(holder) ==
      IdentificationFriendOrFoeType::IFFT_Enemy) {
    core::Debug::Log(std::string("GameRoutine: a ") + what + " held by an enemy");
    return false;
  }
  return true;
}

// Whether the tile's details may be asked for.
bool DetailAllowed(const std::vector<int32_t>& pos, FieldObjType kind) {
  const auto k = static_cast<int>(kind);
  // The range test relies on the ballista kinds having consecutive enum values from
  // FO_FootmanBallista to FO_SiegeBallista. A new kind placed between them would be treated as a
  // ballista.
  if (k >= static_cast<int>(FieldObjType::FO_FootmanBallista) &&
      k <= static_cast<int>(FieldObjType::FO_SiegeBallista)) {
    const auto* b = rules::GameUtils::GetFieldPalaceBallistaInfo(pos);
    // A position with no ballista record yields an empty holder and is therefore refused.
    return HolderAllows(b ? Opt(b->OccupierLordUUID) : std::string(), "ballista");
  }
  if (kind != FieldObjType::FO_Palace) return true;
  auto* palace = Palace();
  const auto* summary = Summary();
  // Shortly before a siege, a friendly emperor is enough, whoever occupies the palace in the
  // viewport. In other states the occupier decides.
  if (palace && palace->palaceWarType == core::PalaceWarType::WarReady && summary &&
      Friendly(Opt(summary->EmperorLordUUID)))
    return true;
  const auto& view = core::GameData::FieldInfo()->RspFieldViewport_data;
  return HolderAllows(
      view && view->FieldPalace ? Opt(view->FieldPalace->OccupierLordUUID) : std::string(),
      "palace");
}

core::services::PalaceViews* Views() { return core::services::Get<core::services::PalaceViews>(); }

}  // namespace

// ---- Tile details, transfer, emperor, histories ----------------------------------------------

void HubWorldPalaceAdmin::ReqGetPalaceFieldObjDetailInfo(const std::vector<int32_t>& Pos,
                                                         DetailReply callback,
                                                         core::voidDelegate failed) {
  const FieldObjType kind = rules::GameUtils::ConvertCoordinateToFieldObjType(Pos);
  // A refusal runs `failed` at once, before this method returns, and sends nothing. Callers must
  // be ready for it during the call itself.
  if (!DetailAllowed(Pos, kind)) {
    if (failed) failed();
    return;
  }
  pc::ReqGetPalaceFieldObjDetailInfo_data req;
  req.Pos = Pos;
  SendOrFail(
      *this, req,
      [this, req, kind, callback = std::move(callback)](
          const std::shared_ptr<pc::RspGetPalaceFieldObjDetailInfo_data>& rsp) {
        // Listeners hear of the details before the caller's own callback runs. The position and
        // kind come from the request captured here, not from the reply.
        NotifyReqGetPalaceFieldObjDetailInfo(req.Pos.value_or(std::vector<int32_t>{}), kind, *rsp);
        if (callback) callback(req, *rsp);
      },
      std::move(failed));
}

void HubWorldPalaceAdmin::OpenPopupForFieldPalace(const std::vector<int32_t>& Pos,
                                                  const std::string& LordID) {
  // For a lord who is neither the player nor an ally the view opens straight away with null,
  // meaning no details, and no request is made.
  if (!Friendly(LordID)) {
    if (auto* views = Views()) views->OpenPalaceField(nullptr);
    return;
  }
  // Built on first use and then reused for later tiles; it captures nothing, so no position or
  // view is tied to it.
  if (!palaceFieldDetailCB_)
    palaceFieldDetailCB_ = [](const pc::ReqGetPalaceFieldObjDetailInfo_data&,
                              const pc::RspGetPalaceFieldObjDetailInfo_data& rsp) {
      if (auto* views = Views()) views->OpenPalaceField(&rsp);
    };
  ReqGetPalaceFieldObjDetailInfo(Pos, palaceFieldDetailCB_);
}

void HubWorldPalaceAdmin::ReqTransferOccupier(const std::vector<int32_t>& Pos,
                                              const std::string& LordID,
                                              const std::string& LordNickname,
                                              int32_t OccupierEmbassyLv, bool OnDefLeader) {
  // The five-argument form only asks for confirmation; nothing is sent until the player accepts.
  // An embassy level below 1 ends it here with a notice.
  if (OccupierEmbassyLv < 1) {
    OpenNotifyPopup("icon_mail_notice", rules::LocalText("String_UI_Field", 10180));
    return;
  }
  auto* ui = core::services::Get<core::services::HubPopups>();
  if (!ui) return;
  const std::string title = OnDefLeader ? rules::LocalText("String_UI_LeaderBuff", 18)
                                        : rules::LocalText("String_UI_OK", 100038);
  const std::string text = OnDefLeader ? rules::LocalText("String_UI_LeaderBuff", 17, LordNickname)
                                       : rules::LocalText("String_UI_OK", 100039, LordNickname);
  // The popup outlives this call, so the arguments are captured by value. Accepting calls the
  // three-argument overload, which sends the request.
  ui->OpenOkPopup(
      title, text, rules::LocalText("String_UI_LeaderBuff", 18),
      [this, Pos, LordID, LordNickname] { ReqTransferOccupier(Pos, LordID, LordNickname); });
}

void HubWorldPalaceAdmin::ReqTransferOccupier(const std::vector<int32_t>& Pos,
                                              const std::string& LordID,
                                              const std::string& LordNickname) {
  pc::ReqTransferOccupier_data req;
  req.Pos = Pos;
  req.LordID = LordID;
  // The nickname is not part of the request; it is carried along only for the toast.
  Send(req, [this, LordNickname](const std::shared_ptr<pc::RspTransferOccupier_data>&) {
    // The toast waits for the march list: the marches that moved are in it then.
    Self().ReqMyMarchList([this, LordNickname] {
      OpenNotifyPopup(rules::LocalText(kNotiSheet, 57, LordNickname));
      NotifyTransferOccupier();
    });
  });
}

// Names the player as the new emperor by passing the player's own lord ID to the overload below.
void HubWorldPalaceAdmin::ReqChangeEmperor() { ReqChangeEmperor(OwnLordID()); }

void HubWorldPalaceAdmin::ReqChangeEmperor(const std::string& LordID) {
  pc::ReqChangeEmperor_data req;
  req.LordUUID = LordID;
  // The request is copied into the handler because the lord ID announced to listeners is taken
  // from it.
  Send(req, [this, req](const std::shared_ptr<pc::RspChangeEmperor_data>& rsp) {
    RspChangeEmperorInfo(req, *rsp);
  });
}

void HubWorldPalaceAdmin::RspChangeEmperorInfo(const pc::ReqChangeEmperor_data& request,
                                               const pc::RspChangeEmperor_data&) {
  NotifyChangeEmperorInfo(Opt(request.LordUUID));
}

void HubWorldPalaceAdmin::OpenPopupForPalaceBattleRecord(FieldObjType FieldObjType) {
  pc::ReqGetPalaceHistoryBattleRecentPage_data req;
  req.FOType = static_cast<uint16_t>(FieldObjType);
  Send(req, [type = req.FOType](
                const std::shared_ptr<pc::RspGetPalaceHistoryBattleRecentPage_data>& rsp) {
    // Without the view service the reply is dropped. A reply without a list still opens the view,
    // with an empty one.
    if (auto* views = Views())
      views->OpenPalaceBattleRecord(type, rsp->PalaceHistoryBattleInfoList.value_or(
                                              std::vector<pc::PalaceHistoryBattleInfo>{}));
  });
}

// Unlike the popup request above, this adds a BaseID to the query and hands the reply to the
// caller, so it opens no view of its own.
void HubWorldPalaceAdmin::ReqGetPalaceHistoryBattleBackwardPage(
    FieldObjType FieldObjType, int64_t BaseID,
    PalaceReply<pc::RspGetPalaceHistoryBattleBackwardPage_data> callback,
    core::voidDelegate failed) {
  pc::ReqGetPalaceHistoryBattleBackwardPage_data req;
  req.FOType = static_cast<uint16_t>(FieldObjType);
  req.BaseID = BaseID;
  SendOrFail(*this, req, std::move(callback), std::move(failed));
}

void HubWorldPalaceAdmin::OpenPopupForPalaceGrantHistory(nDataTables::RoyalGiftType RoyalGiftType) {
  pc::ReqGetPalaceHistoryTreasureRecentPage_data req;
  req.RoyalGiftType = static_cast<uint16_t>(RoyalGiftType);
  // Only the gift type is captured, because the view needs it next to the list and the rest of the
  // request is no longer needed.
  Send(req, [type = req.RoyalGiftType](
                const std::shared_ptr<pc::RspGetPalaceHistoryTreasureRecentPage_data>& rsp) {
    if (auto* views = Views())
      views->OpenPalaceGrantHistory(type, rsp->PalaceHistoryTreasureInfoList.value_or(
                                              std::vector<pc::PalaceHistoryTreasureInfo>{}));
  });
}

// The treasure counterpart of the battle history page: selected by gift type instead of field
// object type, with the same callback and failure path.
void HubWorldPalaceAdmin::ReqPalaceHistoryTreasureList(
    nDataTables::RoyalGiftType RoyalGiftType, int64_t BaseID,
    PalaceReply<pc::RspGetPalaceHistoryTreasureBackwardPage_data> callback,
    core::voidDelegate failed) {
  pc::ReqGetPalaceHistoryTreasureBackwardPage_data req;
  req.RoyalGiftType = static_cast<uint16_t>(RoyalGiftType);
  req.BaseID = BaseID;
  SendOrFail(*this, req, std::move(callback), std::move(failed));
}

// This history is paged by a plain offset, where the battle and treasure histories use a BaseID.
void HubWorldPalaceAdmin::ReqPalaceHistoryEmperorList(
    int64_t Offset, PalaceReply<pc::RspGetPalaceHistoryEmperorPage_data> callback,
    core::voidDelegate failed) {
  pc::ReqGetPalaceHistoryEmperorPage_data req;
  req.Offset = Offset;
  SendOrFail(*this, req, std::move(callback), std::move(failed));
}

void HubWorldPalaceAdmin::OpenPopupForEmperorHallPopup() {
  // Offset 0 asks from the start of the list. No failure callback is given, so a failed request
  // leaves the hall unopened.
  ReqPalaceHistoryEmperorList(
      0, [](const std::shared_ptr<pc::RspGetPalaceHistoryEmperorPage_data>& rsp) {
        if (auto* views = Views())
          views->OpenEmperorHall(rsp->PalaceHistoryEmperorInfoList.value_or(
              std::vector<pc::PalaceHistoryEmperorInfo>{}));
      });
}

void HubWorldPalaceAdmin::NotifyReqGetPalaceFieldObjDetailInfo(
    const std::vector<int32_t>& Pos, FieldObjType FieldObjType,
    const pc::RspGetPalaceFieldObjDetailInfo_data& Rsp) {
  // The arguments are captured by reference, which relies on Notify having called the listeners by
  // the time it returns.
  Notify([&](core::GameNotification& v) {
    v.OnNotifyReqGetPalaceFieldObjDetailInfo(Pos, FieldObjType, Rsp);
  });
}
void HubWorldPalaceAdmin::NotifyTransferOccupier() {
  Notify([](core::GameNotification& v) { v.OnTransferOccpier(); });
}
void HubWorldPalaceAdmin::NotifyChangeEmperorInfo(const std::string& LordID) {
  Notify([&](core::GameNotification& v) { v.OnChangeEmperor(LordID); });
}

// ---- Administration --------------------------------------------------------------------------

void HubWorldPalaceAdmin::ReqSetPalacePost(nDataTables::PalacePostType PalacePostType,
                                           const std::string& LordID,
                                           const std::string& LordNickname) {
  const uint16_t type = static_cast<uint16_t>(PalacePostType);
  // Without palace data, or when the list has no such post, the date check is skipped and the
  // request goes out.
  if (auto* palace = Palace()) {
    const auto& posts = palace->palacePostList;
    auto post = std::find_if(posts.begin(), posts.end(),
                             [&](const pc::PalacePostInfo& p) { return p.PalacePostType == type; });
    // A ChangeTime of 0 means no change is recorded and must not be read as a date. The limit is
    // the calendar date, not 24 hours: a post filled at 23:50 UTC may be filled again at 00:10,
    // twenty minutes later.
    if (post != posts.end() && post->ChangeTime != 0 &&
        rules::GameUtils::CheckSameUtcDate(post->ChangeTime, HubNet::CurrentServerTime())) {
      OpenNotifyPopup(rules::LocalText(kPalaceSheet, 132));
      return;
    }
  }
  pc::ReqSetPalacePost_data req;
  req.PalacePostType = type;
  req.LordUUID = LordID;
  Send(req,
       [this, PalacePostType, LordNickname](const std::shared_ptr<pc::RspSetPalacePost_data>&) {
         // The reply brings no new post list, so the details are requested again to replace it,
         // including the change time tested above. The toast and the notification do not wait for
         // that second reply.
         Self().ReqGetDetailPalaceSummaryInfo();
         OpenNotifyPopup(rules::LocalText(kPalaceSheet, 131, LordNickname,
                                          rules::GameUtils::GetPalacePostName(PalacePostType)));
         NotifySetPalacePost();
       });
}

void HubWorldPalaceAdmin::ReqClearPalacePostByType(nDataTables::PalacePostType PalacePostType) {
  pc::ReqClearPalacePostByType_data req;
  req.PalacePostType = static_cast<uint16_t>(PalacePostType);
  Send(req, [this, req](const std::shared_ptr<pc::RspClearPalacePostByType_data>& rsp) {
    RspClearPalacePostByType(req, *rsp);
  });
}

void HubWorldPalaceAdmin::RspClearPalacePostByType(const pc::ReqClearPalacePostByType_data& request,
                                                   const pc::RspClearPalacePostByType_data&) {
  // Only the lord is removed from the stored post. Its ChangeTime stays, so a post filled today is
  // still refused by ReqSetPalacePost after being cleared.
  if (auto* palace = Palace())
    for (auto& post : palace->palacePostList) {
      if (post.PalacePostType != request.PalacePostType) continue;
      // The toast must come before the profile is replaced, since it reads the nickname of the
      // lord being removed.
      OpenNotifyPopup(rules::LocalText(
          kPalaceSheet, 142, post.LordProfile ? Opt(post.LordProfile->Nickname) : std::string()));
      // A new empty profile is assigned instead of blanking the old one, so anyone else sharing
      // the old profile keeps its contents.
      post.LordProfile = std::make_shared<pc::LordProfile>();
      break;
    }
  // Sent even when no stored post matched, so listeners refresh in either case.
  NotifyClearPalacePostByType();
}

void HubWorldPalaceAdmin::ReqSendPalaceTreasure(nDataTables::RoyalGiftType RoyalGiftType,
                                                const std::string& LordID,
                                                const std::string& LordNickname) {
  pc::ReqUsePalaceTreasure_data req;
  req.RoyalGiftType = static_cast<uint16_t>(RoyalGiftType);
  req.LordUUID = LordID;
  Send(req, [this, type = req.RoyalGiftType,
             LordNickname](const std::shared_ptr<pc::RspUsePalaceTreasure_data>&) {
    // Lowers the stored count of the first entry of this gift type by hand, because no new
    // treasure list is requested here.
    if (auto* palace = Palace())
      for (auto& t : palace->palaceTreasureList)
        if (t.RoyalGiftType == type) {
          --t.AbleGiftCount;
          break;
        }
    // The name is another player's: plain text in the notice.
    OpenNotifyPopup(rules::LocalText(kPalaceSheet, 140, widgets::EscapeMarkup(LordNickname)));
    NotifySendPalaceTreasure();
  });
}

void HubWorldPalaceAdmin::ReqExecuteGreatmanAmnesty(const std::string& AllianceUUID) {
  const auto* summary = Summary();
  // A missing summary refuses the amnesty, because without it no remaining count is known. The
  // other checks on the summary in this group let the request through in that case.
  if (!summary || summary->GreatmanAmnestyCount < 1) {
    OpenNotifyPopup(rules::LocalText(kPalaceSheet, 134));
    return;
  }
  pc::ReqExecuteGreatmanAmnesty_data req;
  req.AllianceUUID = AllianceUUID;
  Send(req, [this, req](const std::shared_ptr<pc::RspExecuteGreatmanAmnesty_data>& rsp) {
    RspExecuteGreatmanAmnesty(req, *rsp);
  });
}

void HubWorldPalaceAdmin::RspExecuteGreatmanAmnesty(const pc::ReqExecuteGreatmanAmnesty_data&,
                                                    const pc::RspExecuteGreatmanAmnesty_data&) {
  // Looked up again because the summary may have been replaced or cleared while the request was
  // under way.
  if (auto* s = Summary()) --s->GreatmanAmnestyCount;
  OpenNotifyPopup(rules::LocalText(kPalaceSheet, 136));
  // There is no notification of its own for the amnesty; listeners of the detailed summary are
  // told to redraw, as the count is part of it.
  Self().NotifyGetDetailPalaceSummaryInfo();
}

void HubWorldPalaceAdmin::ReqChangeResourceRate(FieldObjType FieldObjType) {
  const uint16_t type = static_cast<uint16_t>(FieldObjType);
  if (const auto* summary = Summary()) {
    // Choosing the resource already in force is refused first, with its own notice, so the player
    // is not told about the daily limit when nothing would change.
    if (summary->ResourceFOType == type) {
      OpenNotifyPopup(rules::LocalText(kNotiSheet, 55));
      return;
    }
    // As with the posts, 0 means never changed, and only a change on the same UTC date blocks
    // another.
    if (summary->ChangedResourceRateTime != 0 &&
        rules::GameUtils::CheckSameUtcDate(summary->ChangedResourceRateTime,
                                           HubNet::CurrentServerTime())) {
      OpenNotifyPopup(rules::LocalText(kNotiSheet, 54));
      return;
    }
  }
  pc::ReqChangeResourceRate_data req;
  req.FOType = type;
  Send(req, [this, req](const std::shared_ptr<pc::RspChangeResourceRate_data>& rsp) {
    RspChangeResourceRate(req, *rsp);
  });
}

void HubWorldPalaceAdmin::RspChangeResourceRate(const pc::ReqChangeResourceRate_data& request,
                                                const pc::RspChangeResourceRate_data&) {
  if (auto* s = Summary()) {
    s->ResourceFOType = request.FOType;
    // Stamped with the current server time, so a second change on the same date is refused locally
    // without waiting for a new summary.
    s->ChangedResourceRateTime = HubNet::CurrentServerTime();
  }
  OpenNotifyPopup(rules::LocalText(kPalaceSheet, 137));
  NotifyChangeResourceRate();
}

void HubWorldPalaceAdmin::ReqChangeContinentName(const std::string& Name) {
  // The name can be changed once: the flag comes with the summary and is also set by the reply
  // handler below. With no summary loaded the request is sent unchecked.
  if (const auto* summary = Summary(); summary && summary->UsedChangeContinentName) {
    OpenNotifyPopup(rules::LocalText(kPalaceSheet, 129));
    return;
  }
  pc::ReqChangeContinentName_data req;
  req.ContinentName = Name;
  Send(req, [this, req](const std::shared_ptr<pc::RspChangeContinentName_data>& rsp) {
    RspChangeContinentName(req, *rsp);
  });
}

void HubWorldPalaceAdmin::RspChangeContinentName(const pc::ReqChangeContinentName_data& request,
                                                 const pc::RspChangeContinentName_data&) {
  // Taken once from the request and used for both the toast and the stored name, so the two agree.
  const std::string name = Opt(request.ContinentName);
  OpenNotifyPopup(rules::LocalText(kPalaceSheet, 128, name));
  if (auto* s = Summary()) {
    s->UsedChangeContinentName = true;
    s->ContinentName = name;
  }
  NotifyChangeContinentName();
}

void HubWorldPalaceAdmin::ReqChangePalaceImage(uint16_t ContinentPalaceTypeGroup) {
  if (const auto* summary = Summary()) {
    // Tested before the used-up flag: picking the current palace type gives the notice that it is
    // already set, even if the single change has been spent.
    if (summary->ContinentPalaceType == ContinentPalaceTypeGroup) {
      OpenNotifyPopup(rules::LocalText(kNotiSheet, 55));
      return;
    }
    if (summary->UsedChangeContinentPalaceType) {
      OpenNotifyPopup(rules::LocalText(kPalaceSheet, 133));
      return;
    }
  }
  pc::ReqChangeContinentPalaceType_data req;
  req.ContinentPalaceType = ContinentPalaceTypeGroup;
  Send(req, [this, req](const std::shared_ptr<pc::RspChangeContinentPalaceType_data>& rsp) {
    RspChangePalaceImage(req, *rsp);
  });
}

void HubWorldPalaceAdmin::RspChangePalaceImage(const pc::ReqChangeContinentPalaceType_data& request,
                                               const pc::RspChangeContinentPalaceType_data&) {
  if (auto* s = Summary()) {
    // Flag and type are set together, so both checks in ReqChangePalaceImage are right for the
    // next attempt.
    s->UsedChangeContinentPalaceType = true;
    s->ContinentPalaceType = request.ContinentPalaceType;
  }
  OpenNotifyPopup(rules::LocalText(kPalaceSheet, 138));
  NotifyChangePalaceImage();
}

void HubWorldPalaceAdmin::ReqSetOneWord(const std::string& Message) {
  // There is no separate flag here: a non-empty stored word means it has been set, and blocks
  // another.
  if (const auto* summary = Summary(); summary && !Opt(summary->OneWord).empty()) {
    OpenNotifyPopup(rules::LocalText(kPalaceSheet, 130));
    return;
  }
  pc::ReqSetOneWord_data req;
  req.OneWord = Message;
  Send(req, [this, req](const std::shared_ptr<pc::RspSetOneWord_data>& rsp) {
    RspSetOneWord(req, *rsp);
  });
}

void HubWorldPalaceAdmin::RspSetOneWord(const pc::ReqSetOneWord_data& request,
                                        const pc::RspSetOneWord_data&) {
  // Storing the word is what closes the check above. An empty message would leave it open.
  if (auto* s = Summary()) s->OneWord = request.OneWord;
  OpenNotifyPopup(rules::LocalText(kPalaceSheet, 139));
  NotifySetOneWord();
}

void HubWorldPalaceAdmin::ReqSearchLordListByNickname(
    const std::string& Nickname, int32_t Page,
    PalaceReply<pc::RspSearchLordListByNickname_data> callback) {
  pc::ReqSearchLordListByNickname_data req;
  req.SearchWord = Nickname;
  req.Page = Page;
  // The caller's callback is the reply handler itself; nothing is stored, and no toast or
  // notification follows.
  Send(req, std::move(callback));
}

// Generates the notification methods that take no arguments. Those that pass data, such as
// NotifyChangeEmperorInfo, are written out by hand above.
#define PALACE_NOTIFY_(name, hook)                       \
  void HubWorldPalaceAdmin::name() {                     \
    Notify([](core::GameNotification& v) { v.hook(); }); \
  }
// The first name is the hub's method, the second the listener hook it calls. A new pair also needs
// the method declared in the class and the hook in core::GameNotification.
PALACE_NOTIFY_(NotifySetPalacePost, OnSetPalacePost)
PALACE_NOTIFY_(NotifyClearPalacePostByType, OnClearPalacePostByType)
PALACE_NOTIFY_(NotifySendPalaceTreasure, OnSendPalaceTreasure)
PALACE_NOTIFY_(NotifyChangeResourceRate, OnChangeResourceRate)
PALACE_NOTIFY_(NotifyChangeContinentName, OnChangeContinentName)
PALACE_NOTIFY_(NotifyChangePalaceImage, OnChangePalaceImage)
PALACE_NOTIFY_(NotifySetOneWord, OnSetOneWord)
#undef PALACE_NOTIFY_

}  // namespace routine
