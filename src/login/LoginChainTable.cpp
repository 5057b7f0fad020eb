// The rows of the initial data chain: every group's requests in send order, the holder field each
// reply fills and the reply that leads on.
#include <nlohmann/json.hpp>
#include <utility>

#include "core/AllianceWarInfo.h"
#include "core/EventInfo.h"
#include "core/FieldInfo.h"
#include "core/FieldMarches.h"
#include "core/GameData.h"
#include "core/MailInfo.h"
#include "core/MyAllianceInfo.h"
#include "core/MyTownInfo.h"
#include "core/QuestEventHolders.h"
#include "core/SmallHolders.h"
#include "core/services/NotificationHub.h"
#include "core/services/Services.h"
#include "login/LoginChain.h"
#include "login/LoginShaping.h"
#include "login/LordRelations.h"
#include "login/SocialData.h"
#include "protocol/AdminCommands.h"
#include "protocol/AllianceCommands.h"
#include "protocol/AllianceWarCommands.h"
#include "protocol/DataLoadCommands.h"
#include "protocol/EventCommands.h"
#include "protocol/FieldCommands.h"
#include "protocol/HeroCommands.h"
#include "protocol/ItemShopCommands.h"
#include "protocol/LoginCommands.h"
#include "protocol/SocialCommands.h"
#include "protocol/TownCommands.h"
#include "protocol/TroopCommands.h"
#include "protocol/WorldContentCommands.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceWar.h"
#include "routine/world/HubWorldBookmark.h"
#include "rules/alliance/AllianceWarReplies.h"
#include "rules/event/RankingEventRules.h"
#include "rules/hero/ArtifactRules.h"
#include "rules/hero/GreatmanRules.h"
#include "rules/item/RewardUtils.h"
#include "rules/march/MarchKinds.h"
#include "text/QorLocal.h"

namespace login {
namespace {

namespace p = packet_client2continent;
using G = core::GameData;
using net::SendType;

// Reads the error code out of a type-erased reply, so that code handling any row can judge it
// without knowing the record type. The pointer form of any_cast matches the exact type and yields
// null instead of throwing. An empty any, a different record and a null shared_ptr therefore all
// come out as EC_Apifail, while a real reply gives its own Error field.
template <class Rsp>
ErrorCode ErrorOf(const std::any& reply) {
  // The any has to hold a shared_ptr to the mutable record exactly as named here. A shared_ptr to
  // a const record or the bare record would not match, and the reply would then count as failed.
  const auto* rsp = std::any_cast<std::shared_ptr<Rsp>>(&reply);
  return rsp && *rsp ? (*rsp)->Error : ErrorCode::EC_Apifail;
}

// Builds the plain form of a row. Rsp is named once here and drives both the error reader and the
// store, so the two can't disagree about the reply's type. The fields not set keep the defaults of
// ChainRequest: the command's own request record, no JSON fields, no send type, no hub call and no
// lead to the next step. The wrappers below change these one at a time.
template <class Rsp, class Fn>
ChainRequest Row(const char* method, CommandID command, const char* target, Fn fn) {
  // The method, target and field texts are kept as bare pointers. They have to outlive the table,
  // which string literals do; a pointer into a temporary std::string would dangle.
  ChainRequest row;
  row.method = method;
  row.command = command;
  row.target = target;
  row.error = &ErrorOf<Rsp>;
  // The closure owns a copy of fn and passes on a reply only when it has the right type and isn't
  // null. That is why the stores in the table dereference rsp without a check of their own. A
  // mismatched reply changes nothing here; ErrorOf is what turns it into an error code.
  row.store = [fn](const std::any& reply, LoginChain& chain) {
    if (const auto* rsp = std::any_cast<std::shared_ptr<Rsp>>(&reply); rsp && *rsp) fn(*rsp, chain);
  };
  return row;
}

// Marks the row whose reply leads to the step's next. Like the other wrappers, it takes the row by
// value and hands it back, so the wrappers nest in any order. The mark needn't be on the last
// request: in FinishTutorial it is on the first, so the language save sent after it isn't what the
// step waits for.
ChainRequest Next(ChainRequest row) {
  row.next = true;
  return row;
}
// Sets the fixed JSON for the body. The text replaces an earlier one instead of being merged with
// it, so a row wrapped twice keeps only the outer text. Values known only when the request is sent
// belong in dynamicFields.
ChainRequest Fields(ChainRequest row, const char* fields) {
  row.fields = fields;
  return row;
}
// Makes the request use another record's layout than the command's own. Only the address is kept,
// so the descriptor must live as long as the table; the callers pass static kClientRecordDesc
// members. A descriptor built on the spot would be gone before the first send.
ChainRequest Body(ChainRequest row, const base::RecordDesc& body) {
  row.body = &body;
  return row;
}
// Chooses how the send treats errors and the waiting display. With a type that runs the common
// error action, an error reply doesn't come back to the chain's callback, so changing the type of
// a row also changes whether the chain hears of its failure.
ChainRequest Sent(ChainRequest row, SendType type) {
  row.sendType = type;
  return row;
}

// Turns an optional list into a plain one by copying it. A reply without a list gives an empty
// vector, so a store using this clears what the holder had from an earlier login instead of
// leaving old entries in place.
template <class T>
std::vector<T> ListOf(const std::optional<std::vector<T>>& list) {
  return list.value_or(std::vector<T>{});
}

// A reply that replaces a holder field whole.
#define WHOLE(Method, Cmd, Holder, Field)         \
  Row<p::Rsp##Cmd##_data>(                        \
      Method, CommandID::Cmd, #Holder "." #Field, \
      [](const std::shared_ptr<p::Rsp##Cmd##_data>& rsp, LoginChain&) { G::Holder->Field = rsp; })
// A reply that replaces a plain static field of GameData.
#define STATIC(Method, Cmd, Field)                \
  Row<p::Rsp##Cmd##_data>(                        \
      Method, CommandID::Cmd, "GameData." #Field, \
      [](const std::shared_ptr<p::Rsp##Cmd##_data>& rsp, LoginChain&) { G::Field = rsp; })
// A reply of which a holder field takes one field (Expr over `rsp`).
#define TAKES(Method, Cmd, Holder, Field, Expr)   \
  Row<p::Rsp##Cmd##_data>(                        \
      Method, CommandID::Cmd, #Holder "." #Field, \
      [](const std::shared_ptr<p::Rsp##Cmd##_data>& rsp, LoginChain&) { Holder->Field = Expr; })
// A reply whose holder waits for a later feature: the chain keeps it under its target until that
// feature gives it a home.
#define WAITS(Method, Cmd, Target, Feature)                                                       \
  [] {                                                                                            \
    ChainRequest row = Row<p::Rsp##Cmd##_data>(Method, CommandID::Cmd, Target,                    \
                                               [](const std::shared_ptr<p::Rsp##Cmd##_data>& rsp, \
                                                  LoginChain& c) { c.Keep(Target, rsp); });       \
    row.waitsFor = Feature;                                                                       \
    return row;                                                                                   \
  }()
// A reply nobody reads: the request is sent for its effect on the server.
#define SENT_ONLY(Method, Cmd)                        \
  Row<p::Rsp##Cmd##_data>(Method, CommandID::Cmd, "", \
                          [](const std::shared_ptr<p::Rsp##Cmd##_data>&, LoginChain&) {})
// A reply whose store is shaped first (login/LoginShaping.h): Fn takes the reply's record.
#define SHAPED(Method, Cmd, Target, Fn) \
  Row<p::Rsp##Cmd##_data>(              \
      Method, CommandID::Cmd, Target,   \
      [](const std::shared_ptr<p::Rsp##Cmd##_data>& rsp, LoginChain&) { Fn(*rsp); })

// Every ranking group is asked for at once; their replies share one count per pass.
std::vector<ChainRequest> RankingEventTimeRows() {
  // The groups are read once, while the static table is being built, so both the number of rows
  // and the expected count stay fixed for the rest of the run. If the list is empty, no rows are
  // made and the group simply goes on with its declared requests.
  const auto groups = rules::GameUtils::GetAllRankingGroupList();
  const int expected = static_cast<int>(groups.size());
  std::vector<ChainRequest> rows;
  for (const auto group : groups) {
    ChainRequest row = Row<p::RspGetRankingEventTime_data>(
        "ReqGetRankingEventTime", CommandID::GetRankingEventTime, "EventInfo.actionPointEventList",
        [expected](const std::shared_ptr<p::RspGetRankingEventTime_data>& rsp, LoginChain& chain) {
          // This key names no holder field. It uses the chain's kept replies as a place for the
          // running count, so the count belongs to the chain and not to the static table, which
          // every chain shares. The suffix keeps it apart from the row's real target.
          static const std::string kCount = "EventInfo.actionPointEventList:received";
          const std::any* held = chain.Kept(kCount);
          // The first reply finds nothing under the key and starts from 0. The value form of
          // any_cast throws on a type other than int, so nothing else may be kept under this key.
          const int received = held ? std::any_cast<int>(*held) : 0;
          // The helper gets the count so far and the total, and what it returns becomes the count
          // for the next reply. With three groups, the first reply passes 0 and 3, and the second
          // passes whatever the first call returned, again with 3. The replies are told apart by
          // this count and not by their group, so they may arrive in any order.
          chain.Keep(kCount, RspGetRankingEventTime(rsp, received, expected));
        });
    // Captures the group by value, because the loop variable is gone long before the request is
    // sent. This field is the only thing that differs between the rows; the method, command and
    // target are the same for each of them.
    row.dynamicFields = [group](const LoginChain&) {
      base::Json j = base::Json::object();
      j["RankingGroupType"] = static_cast<int>(group);
      return j;
    };
    rows.push_back(std::move(row));
  }
  return rows;
}

// A group's requests from several parts, in order (a part made by a rule among declared rows).
std::vector<ChainRequest> Joined(std::initializer_list<std::vector<ChainRequest>> parts) {
  // The elements of an initializer_list are const, so the rows are copied and not moved, along
  // with their stored functions. This happens only while the table is built. The order of the
  // parts is the send order, and an empty part adds nothing.
  std::vector<ChainRequest> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// The hub keeps the rally countdown and tells the open views; the holder has it either way.
void SetAssembleEndTick(int64_t tick) {
  // The holder is written before the hub is looked up, so the tick is kept even when no hub is
  // registered. The only caller is the store of the multi march war list in Alliance3.
  G::MyAllianceInfo->assembleEndTick = tick;
  if (auto* hub = core::services::Get<core::services::NotificationHub>())
    hub->SetAssembleEndTick(tick);
}

// The war board's slots, made on first use (the board itself makes them when it opens first).
const std::shared_ptr<core::AllianceWarInfo>& WarInfo() {
  // Binds to the slot inside the holder, so the assignment below fills the holder itself and later
  // calls find the same object. The result is a reference to that slot: use it at once, as the
  // stores do, and don't hold it across a change of MyAllianceInfo. TAKES writes its holder
  // argument into the target text as spelled, so the rows built on this function have targets
  // beginning with WarInfo().
  auto& info = G::MyAllianceInfo->AllianceWarInfo;
  if (!info) info = std::make_shared<core::AllianceWarInfo>();
  return info;
}

// The game language the device plays in; a device whose language was never read still saves a valid
// member name.
ChainRequest SaveLanguageRow() {
  // Shared by two steps with different weight. FinishTutorial sends it unmarked beside the
  // tutorial's end, while SaveLanguage wraps it in Next and waits for its reply before Complete.
  ChainRequest row = SENT_ONLY("ReqSaveUserLanguageData", SetLordOptionData);
  // Evaluated for each send and not when the table is built, so it reads the language in force at
  // that moment and from the chain that is sending.
  row.dynamicFields = [](const LoginChain& chain) {
    base::Json j = base::Json::object();
    j["LordOptionDataType"] = 3;  // LODT_UserLanguageData
    // Calling an empty std::function throws, so an unset gameLanguage is checked first and treated
    // like one that returns no text.
    std::string language = chain.gameLanguage ? chain.gameLanguage() : std::string();
    // An empty name is never sent: with gameLanguage unset, language is "" and the request carries
    // SLT_US. A name such as SLT_KR would go out unchanged.
    j["OptionData"] = language.empty() ? std::string("SLT_US") : language;
    return j;
  };
  return row;
}

// Reads back the option that SaveLanguageRow writes, so the option type 3 here and there must stay
// equal. The step stands before AfterTuto1 and thus before Alliance4, where a default bookmark
// text is formatted in the language loaded by then.
ChainRequest LoadLanguageRow() {
  ChainRequest load = Row<p::RspGetLordOptionData_data>(
      "ReqLoadUserLanguageData", CommandID::GetLordOptionData, "ApplicationData.GameLanguage",
      [](const std::shared_ptr<p::RspGetLordOptionData_data>& rsp, LoginChain& chain) {
        // A missing option and an empty one are treated alike: applyLanguage isn't called and the
        // current language stays. The same holds when no applyLanguage is set, and in each case
        // the row still counts as answered.
        const std::string language = rsp->OptionData.value_or("");
        if (!language.empty() && chain.applyLanguage) chain.applyLanguage(language);
      });
  return Fields(std::move(load), R"({"LordOptionDataType":3})");
}

// The privilege-level names of the own alliance.
ChainRequest AllianceNamesRow() {
  // This row is a step of its own after Alliance4. The reply's names replace the whole list, and a
  // reply without names empties it.
  ChainRequest names = Row<p::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>(
      "RspGetAllianceFieldObjInfo", CommandID::AlliancePrivilegeLevelNamesByAllianceUUID,
      "MyAllianceInfo.privilegeLvNameList",
      [](const std::shared_ptr<p::RspAlliancePrivilegeLevelNamesByAllianceUUID_data>& rsp,
         LoginChain&) { G::MyAllianceInfo->privilegeLvNameList = ListOf(rsp->Names); });
  // The alliance id comes with the reply of the MyAlliance step, long after the table was built,
  // so it has to be read when the request is sent. Fixed fields could only hold a value known at
  // build time.
  names.dynamicFields = [](const LoginChain&) {
    base::Json j = base::Json::object();
    const auto& mine = G::MyAllianceInfo->MyAllianceInfo_data;
    // Each link is tested before the next is followed: the reply, its Info, then MyAlliance. If
    // one is missing, or the alliance has no UUID, the request still goes out, with an empty
    // string as its AllianceUUID.
    j["AllianceUUID"] = mine && mine->Info && mine->Info->MyAlliance
                            ? mine->Info->MyAlliance->UUID.value_or("")
                            : std::string();
    return j;
  };
  return names;
}

// A hub operation in its place in a group: it sends, stores and handles its errors as for any
// caller; the row names its command for the order.
ChainRequest HubRow(const char* method, CommandID command, const char* target,
                    std::function<void(ChainTransport&)> call) {
  // Leaves store and error unset, because the hub receives the reply and the chain never sees it.
  // For the same reason the table doesn't wrap these rows in Next: a step can't wait for a reply
  // that goes elsewhere. Code that walks the rows must test viaHub before it uses store or error.
  ChainRequest row;
  row.method = method;
  row.command = command;
  row.target = target;
  row.viaHub = std::move(call);
  return row;
}

// The own profile picture: the hub's request by the own lord id, its reply the hub's.
ChainRequest PortraitRow() {
  return HubRow("GameRoutine::ReqGetPortraitInfo", CommandID::GetPortraitInfo,
                "MyProfileImage.info", [](ChainTransport& transport) {
                  // The lord id is read when the row's turn comes and not when the table is built,
                  // since the table may be made before a login reply exists. Without a login
                  // reply, or without an id in it, the hub is called with an empty string.
                  transport.ReqGetPortraitInfo(
                      G::rspLogin_data ? G::rspLogin_data->LordID.value_or("") : "");
                });
}

// The chain, one declaration per group: id, the group method's name, its requests in send order,
// and where the reply marked Next leads.
const std::vector<ChainStep>& Steps() {
  using S = ChainStepId;
  // Built on the first call and never changed afterwards, so pointers to its steps and rows stay
  // valid while replies are under way. A row must not keep state of its own, since every chain and
  // every Start uses the same ones. Control follows the ids: BeforeTuto1 sends four requests, and
  // the reply marked Next, that of ReqMyBuffEffectInfo, leads to BeforeTuto2. The steps with no
  // requests at all are the paged ones, which the chain sends itself.
  static const std::vector<ChainStep> steps = {
      {S::BeforeTuto1,
       "ReqBeforeTutoRequiredData1",
       {Row<p::RspMyLordInfo_data>(
            "ReqMyLordInfo", CommandID::MyLordInfo, "MyTownInfo.MyLordInfo_data.LordInfo",
            [](const std::shared_ptr<p::RspMyLordInfo_data>& rsp, LoginChain&) {
              // Only the inner record: screens hold the outer one.
              if (G::MyTownInfo->MyLordInfo_data)
                G::MyTownInfo->MyLordInfo_data->LordInfo = rsp->LordInfo;
              else
                G::MyTownInfo->MyLordInfo_data = rsp;
            }),
        WHOLE("ReqMyTownInfo", MyTownInfo, MyTownInfo, MyTownInfo_data),
        WHOLE("ReqMyWalletInfo", MyWalletInfo, MyTownInfo, MyWalletInfo_data),
        Next(WHOLE("ReqMyBuffEffectInfo", MyBuffEffectInfo, MyTownInfo, MyBuffEffectInfo_data))},
       S::BeforeTuto2},
      {S::BeforeTuto2,
       "ReqBeforeTutoRequiredData2",
       {WHOLE("ReqMyBuildingInfo", MyBuildingInfo, MyTownInfo, MyBuildingInfo_data),
        WHOLE("ReqMyHammerInfo", MyHammerInfo, MyTownInfo, MyHammerInfo_data),
        WHOLE("ReqMyTownFarmInfoList", MyTownFarmInfoList, MyTownInfo, MyTownFarmInfoList_data),
        WHOLE("ReqTownShipwreckInfo", TownShipwreckInfo, MyTownInfo, TownShipwreck),
        Next(WHOLE("ReqTownCoachInfo", TownCoachInfo, MyTownInfo, TownCoachInfo_data))},
       S::BeforeTuto3},
      {S::BeforeTuto3,
       "ReqBeforeTutoRequiredData3",
       {WHOLE("ReqMyTroopInTown", MyTroopInTown, MyTownInfo, MyTroopInTown_data),
        Next(WHOLE("ReqMyLearnedTechnologies", MyLearnedTechnologies, MyTownInfo,
                   MyLearnedTechnologies_data))},
       S::BeforeTuto4},
      {S::BeforeTuto4,
       "ReqBeforeTutoRequiredData4",
       {Fields(WHOLE("ReqInventory", Inventory, MyTownInfo, Inventory_data),
               R"({"InventoryType":1})"),
        Fields(Row<p::RspInventory_data>(
                   "ReqArtifactFragmentStoreroom", CommandID::Inventory,
                   "MyTownInfo.ArtifactFragmentList",
                   [](const std::shared_ptr<p::RspInventory_data>& rsp, LoginChain&) {
                     // The Inventory command serves four lists, told apart only by InventoryType:
                     // 1, 3 and 5 in this group and 4 in AfterTuto1. The reply is therefore stored
                     // by the row that asked, never by the command. This one keeps the bare list,
                     // while type 1 keeps the whole reply.
                     G::MyTownInfo->ArtifactFragmentList = ListOf(rsp->Inven);
                   }),
               R"({"InventoryType":3})"),
        Next(Fields(Row<p::RspInventory_data>(
                        "ReqISlotEquipmentMaterialInven", CommandID::Inventory,
                        "MyTownInfo.SlotMaterialInventoryList",
                        [](const std::shared_ptr<p::RspInventory_data>& rsp, LoginChain&) {
                          // The marked row of the group. Moving another request behind it would
                          // let BeforeTuto5 start without waiting for that request's reply.
                          G::MyTownInfo->SlotMaterialInventoryList = ListOf(rsp->Inven);
                        }),
                    R"({"InventoryType":5})"))},
       S::BeforeTuto5},
      {S::BeforeTuto5,
       "ReqBeforeTutoRequiredData5",
       {Fields(WHOLE("GetDailyMissionList", GetQuestList, QuestInfo, DailyMissionList_data),
               R"({"QuestRecycleType":1})"),
        WHOLE("ReqGetRecommendQuestList", GetRecommendQuestList, QuestInfo,
              RecommendQuestList_data),
        Next(WHOLE("ReqGetAchievementList", GetAchievementList, QuestInfo, AchievementList_data))},
       S::BeforeTuto6},
      {S::BeforeTuto6,
       "ReqBeforeTutoRequiredData6",
       {Row<p::RspGetGreatmanInfoList_data>(
            "ReqGetGreatmanInfoList", CommandID::GetGreatmanInfoList,
            "GreatmanInfo.greatmanInfoList",
            [](const std::shared_ptr<p::RspGetGreatmanInfoList_data>& rsp, LoginChain&) {
              // The list goes through KeptGreatmen before it is stored, so readers of the holder
              // see only what that rule returns. A reply without a list is handed to the rule as
              // an empty one.
              G::GreatmanInfo->greatmanInfoList =
                  rules::GameUtils::KeptGreatmen(ListOf(rsp->GreatmanInfoList));
            }),
        Row<p::RspGetGreatmanBuyConditionInfoList_data>(
            "ReqGetGreatmanBuyConditionInfoList", CommandID::GetGreatmanBuyConditionInfoList,
            "GreatmanInfo.greatmanBuyConditionInfoList",
            [](const std::shared_ptr<p::RspGetGreatmanBuyConditionInfoList_data>& rsp,
               LoginChain&) {
              // Replaces the list without a filter, unlike the greatmen above; a reply without
              // conditions leaves an empty list.
              G::GreatmanInfo->greatmanBuyConditionInfoList =
                  ListOf(rsp->GreatmanBuyConditionInfoList);
            }),
        Next(Row<p::RspGetGreatmanSkillCoolTimeInfo_data>(
            "ReqGetGreatmanSkillCoolTimeInfo", CommandID::GetGreatmanSkillCoolTimeInfo,
            "GreatmanInfo.greatmanSkillCoolTimeInfoList",
            [](const std::shared_ptr<p::RspGetGreatmanSkillCoolTimeInfo_data>& rsp, LoginChain&) {
              // Only the list is kept and the rest of the reply is dropped. A reply without cool
              // times clears the earlier ones.
              G::GreatmanInfo->greatmanSkillCoolTimeInfoList = ListOf(rsp->SkillCoolTimeList);
            }))},
       S::BeforeTuto7},
      // The reply is read by the tutorial branch itself.
      {S::BeforeTuto7,
       "ReqBeforeTutoRequiredData7",
       {Next(WAITS("ReqGetForcedTutorialStep", GetForcedTutorialStep,
                   "TutorialManager.rspGetForcedTutorialStep", "the tutorial"))},
       S::TutorialBranch},
      {S::FinishTutorial,
       "TutorialBranch(finish now)",
       {Next(Row<p::RspFinishForcedTutorial_data>(
            "ReqFinishForcedTutorial", CommandID::FinishForcedTutorial,
            "TutorialManager.rspGetForcedTutorialStep.IsFinished",
            [](const std::shared_ptr<p::RspFinishForcedTutorial_data>& rsp, LoginChain& chain) {
              // Looks up the reply that BeforeTuto7 kept. The key must be spelled exactly like the
              // target of that row, since Kept finds replies by this text alone; renaming one
              // without the other would leave nothing to find here.
              const std::any* step = chain.Kept("TutorialManager.rspGetForcedTutorialStep");
              const auto* held =
                  step ? std::any_cast<std::shared_ptr<p::RspGetForcedTutorialStep_data>>(step)
                       : nullptr;
              // The helper gets the kept record itself and not a copy, so a change it makes is
              // seen by later readers of that reply. It gets null when no step reply was kept, and
              // must be able to take that.
              RspFinishForcedTutorial(*rsp, held ? held->get() : nullptr);
            })),
        SaveLanguageRow()},
       S::LoadLanguage},
      {S::SaveLanguage, "TutorialBranch(forced tutorial)", {Next(SaveLanguageRow())}, S::Complete},
      {S::LoadLanguage, "ReqLoadUserLanguageData", {Next(LoadLanguageRow())}, S::AfterTuto1},

      {S::AfterTuto1, "ReqAfterTutoRequiredData1",
       Joined({{
                   Sent(Fields(SENT_ONLY("ReqChargeItemForRaidRankingByLord",
                                         ChargeItemForRankingByLord),
                               R"({"RankingGroupType":1})"),
                        SendType::NotUseCommonErrorAction),
                   Fields(Row<p::RspInventory_data>(
                              "ReqTicketInventory",
                              CommandID::Inventory,
                              "MyTownInfo.TicketInventoryList",
                              [](const std::shared_ptr<p::RspInventory_data>& rsp, LoginChain&) {
                                // Type 4 of the same Inventory command. This row comes before the
                                // ranking rows, which are joined in between the two declared parts
                                // of the group.
                                G::MyTownInfo->TicketInventoryList = ListOf(rsp->Inven);
                              }),
                          R"({"InventoryType":4})"),
               },
               RankingEventTimeRows(),
               {Row<p::RspGetSequentialAttendanceInfo_data>(
                    "ReqGetSequentialAttendanceInfo", CommandID::GetSequentialAttendanceInfo,
                    "MyTownInfo.sequentialAttendanceInfo",
                    [](const std::shared_ptr<p::RspGetSequentialAttendanceInfo_data>& rsp,
                       LoginChain&) {
                      // Takes the inner record alone and assigns it as it comes, with no test for
                      // a missing one, so the previous attendance isn't kept in that case.
                      G::MyTownInfo->sequentialAttendanceInfo = rsp->AttendanceInfo;
                    }),
                PortraitRow(),
                Next(WHOLE("ReqGetLordSkillInfoList", GetLordSkillInfoList, LordSkillInfo,
                           SkillInfo))}}),
       S::AfterTuto2},
      {S::AfterTuto2,
       "ReqAfterTutoRequiredData2",
       {WHOLE("ReqGetUnreadMailCount", GetUnreadMailCount, MailInfo, rspGetUnreadMailCount),
        Next(Fields(SHAPED("ReqGetMyQuillTalkGroupList", GetMyQuillTalkGroupList,
                           "QuillTalkInfo.claQuillTalkGroupList", RspGetMyQuillTalkGroupList),
                    R"({"PageNumber":0})"))},
       S::AfterTuto3},
      {S::AfterTuto3,
       "ReqAfterTutoRequiredData3",
       {Row<p::RspMySingleMarchStayingInfo_data>(
            "ReqMySingleMarchStayingInfo", CommandID::MySingleMarchStayingInfo,
            "FieldInfo.rspMySingleMarchStayingInfo_data",
            [](const std::shared_ptr<p::RspMySingleMarchStayingInfo_data>& rsp, LoginChain&) {
              // FieldInfo is reached through a function, unlike the holders that WHOLE names
              // directly. WHOLE would put the parentheses into the target text; the row written
              // out keeps the plain target name.
              G::FieldInfo()->rspMySingleMarchStayingInfo_data = rsp;
            }),
        Next(Row<p::RspMyMarchList_data>("ReqMyMarchList", CommandID::MyMarchList,
                                         "MyTownInfo.MyMarchList_data",
                                         [](const std::shared_ptr<p::RspMyMarchList_data>& rsp,
                                            LoginChain&) { RspMyMarchList(rsp); }))},
       S::AfterTuto4},
      {S::AfterTuto4,
       "ReqAfterTutoRequiredData4",
       {WHOLE("ReqMyTownTreatmentInfo", MyTownTreatmentInfo, MyTownInfo, MyTownTreatmentInfo_data),
        WHOLE("ReqMyTownTrainingInfoList", MyTownTrainingInfoList, MyTownInfo,
              MyTownTrainingInfoList_data),
        WHOLE("ReqGetDefenseWeaponCraftInfo", GetDefenseWeaponCraftInfo, MyTownInfo,
              DefenseWeaponCraftInfo_data),
        WHOLE("ReqGetMyDefenseWeaponInfo", GetMyDefenseWeaponInfo, MyTownInfo,
              DefenseWeaponInfo_data),
        Next(WHOLE("ReqMyTownTechResearchInfo", MyTownTechResearchInfo, MyTownInfo,
                   MyTownTechResearchInfo_data))},
       S::AfterTuto5},
      {S::AfterTuto5,
       "ReqAfterTutoRequiredData5",
       {WHOLE("ReqGetGreatmanDocumentaryCollectionList", GetGreatmanDocumentaryCollectionList,
              GreatmanInfo, greatDocumentaryCollection),
        Row<p::RspGetMyArtifactList_data>(
            "ReqGetMyArtifactList", CommandID::GetMyArtifactList, "MyTownInfo.MyArtifactList",
            [](const std::shared_ptr<p::RspGetMyArtifactList_data>& rsp, LoginChain&) {
              // The filter changes the reply in place, before it is published below, so a reader
              // of the holder doesn't meet the unfiltered list. A reply without a list skips the
              // filter and is stored without one, and is not given an empty list.
              if (rsp->HaveArtifactList)
                rsp->HaveArtifactList = rules::GameUtils::KeptArtifacts(*rsp->HaveArtifactList);
              G::MyTownInfo->MyArtifactList = rsp;
            }),
        Next(STATIC("ReqGetArtifactCollectionList", GetArtifactCollectionList,
                    ArtifactCollectionList))},
       S::AfterTuto6},
      {S::AfterTuto6,
       "ReqAfterTutoRequiredData6",
       {WHOLE("ReqTownRuinsInfo", TownRuinsInfo, MyTownInfo, TownRuinsInfo_data),
        WHOLE("ReqGetStatueInfo", GetStatueInfo, MyTownInfo, StatueInfo),
        WHOLE("ReqGetFountainInfo", GetFountainInfo, MyTownInfo, FountainInfo),
        WHOLE("ReqMyTownTerritoryInfoList", MyTownTerritoryInfoList, MyTownInfo,
              MyTownTerritoryInfoList),
        WHOLE("ReqGetBankInfo", GetBankInfo, MyTownInfo, rspGetBankInfo),
        Next(WHOLE("ReqGetPhaseQuestInfo", GetPhaseQuestInfo, QuestInfo, PhaseQuestInfo_data))},
       S::AfterTuto7},
      {S::AfterTuto7,
       "ReqAfterTutoRequiredData7",
       {Row<p::RspGetLordBouquetGiftInfo_data>(
            "ReqGetLordBouquetGiftInfo", CommandID::GetLordBouquetGiftInfo,
            "FlowerGift.myFlowerGiftInfo",
            [](const std::shared_ptr<p::RspGetLordBouquetGiftInfo_data>& rsp, LoginChain&) {
              // Keeps the inner record alone, where the next row stores its whole reply. That next
              // row is also sent with this command's request record in place of its own.
              G::FlowerGift->myFlowerGiftInfo = rsp->MyBouquetGiftInfo;
            }),
        Next(Body(WHOLE("ReqGetBouquetGiftInfo", GetBouquetGiftInfo, FlowerGift, timeInfo),
                  p::ReqGetLordBouquetGiftInfo_data::kClientRecordDesc))},
       S::AfterTuto8},
      {S::AfterTuto8,
       "ReqAfterTutoRequiredData8",
       {WHOLE("ReqGetGachaGreatmanInfo", GetGachaGreatmanInfo, GreatmanInfo,
              getGachaGreatmanInfo_data),
        WHOLE("ReqGetTrainingGreatmanInfoList", GetTrainingGreatmanInfoList, GreatmanInfo,
              getTrainingGreatmanInfoList),
        WHOLE("ReqGetGreatmanClassList", GetGreatmanClassList, GreatmanInfo,
              getGreatmanClassList_data),
        Next(SHAPED("ReqGetSlotEQItemAllInfo", GetSlotEQItemAllInfo, "SlotEquipmentData",
                    RspGetSlotEQItemAllInfo))},
       S::MyAlliance},
      {S::MyAlliance,
       "GetGetMyAllianceInfo",
       {Next(Body(
           WHOLE("GetGetMyAllianceInfo", GetMyAllianceInfo, MyAllianceInfo, MyAllianceInfo_data),
           p::RspRequestAllianceHelp_data::kClientRecordDesc))},
       S::FriendPage},
      // The two lord lists page from the chain itself (LoginChain::SendFriendPage).
      {S::FriendPage, "ReqGetFriendList", {}, S::BlockPage},
      {S::BlockPage, "ReqGetBlockList", {}, S::AllianceBranch},
      {S::NoAlliance,
       "AllianceBranch(no alliance)",
       {HubRow("GameRoutine::ReqGetRecommendAllianceInfoList",
               CommandID::GetRecommendAllianceInfoList, "MyTownInfo.RecommendAllianceInfoList",
               [](ChainTransport& transport) { transport.ReqGetRecommendAllianceInfoList(); })},
       S::ContinentChat},

      {S::Alliance1,
       "ReqAllianceRequiredData1",
       {WHOLE("ReqAllianceMemberPrivateList", AllianceMemberPrivateList, MyAllianceInfo,
              AllianceMemberPrivateList_data),
        Next(Body(WHOLE("ReqAlliancePrivilegeFunction", AlliancePrivilegeFunction, MyAllianceInfo,
                        rspAlliancePrivilegeFunction),
                  p::ReqAllianceStartNewPoll_data::kClientRecordDesc))},
       S::Alliance2},
      {S::Alliance2,
       "ReqAllianceRequiredData2",
       {WHOLE("ReqGetMyRequestAllianceHelpList", GetMyRequestAllianceHelpList, MyAllianceInfo,
              MyRequestAllianceHelpList_data),
        WHOLE("ReqGetAllianceHelpList", GetAllianceHelpList, MyAllianceInfo, AllianceHelpList_data),
        Next(WHOLE("ReqGetMyAllianceSupportTroops", GetMyAllianceSupportTroops, MyAllianceInfo,
                   rspGetMyAllianceSupportTroops_data))},
       S::Alliance3},
      {S::Alliance3,
       "ReqAllianceRequiredData3",
       {Fields(TAKES("ReqAllianceGoingSingleMarchWarInfoList", AllianceGoingSingleMarchWarInfoList,
                     WarInfo(), rspAllianceGoingSingleMarchWarInfoList_data, rsp),
               R"({"Page":0})"),
        Fields(
            TAKES("ReqAllianceCommingSingleMarchWarInfoList", AllianceCommingSingleMarchWarInfoList,
                  WarInfo(), rspAllianceCommingSingleMarchWarInfoList_data, rsp),
            R"({"Page":0})"),
        Fields(TAKES("ReqAllianceCommingMonsterMarchWarInfoList",
                     AllianceCommingMonsterMarchWarInfoList, WarInfo(), monsterInvade, rsp),
               R"({"Page":0})"),
        Fields(Row<p::RspAllianceGoingMultiMarchWarInfoList_data>(
                   "ReqAllianceGoingMultiMarchWarInfoList",
                   CommandID::AllianceGoingMultiMarchWarInfoList,
                   "MyAllianceInfo.AllianceWarInfo."
                   "rspAllianceGoingMultiMarchWarInfoList_data",
                   [](const std::shared_ptr<p::RspAllianceGoingMultiMarchWarInfoList_data>& rsp,
                      LoginChain&) {
                     // Stored before the early return below, so the war board gets the new reply
                     // even when it carries no war list.
                     WarInfo()->rspAllianceGoingMultiMarchWarInfoList_data = rsp;
                     // Without a list there is nothing to take a start time from, and the rally
                     // countdown is left as it was.
                     if (!rsp->MultiWarInfo) return;
                     // The test asks whether a tick was found, not whether it is non-zero, so a
                     // tick of 0 would be passed on. When no tick is found, the earlier
                     // assembleEndTick stays in the holder.
                     if (const auto tick = WaitingRallyStartTick(*rsp->MultiWarInfo))
                       SetAssembleEndTick(*tick);
                   }),
               R"({"Page":0})"),
        Next(Fields(
            Row<p::RspAllianceCommingMultiMarchWarInfoList_data>(
                "ReqAllianceCommingMultiMarchWarInfoList",
                CommandID::AllianceCommingMultiMarchWarInfoList,
                "MyAllianceInfo.AllianceWarInfo.rspAllianceCommingMultiMarchWarInfoList_data",
                [](const std::shared_ptr<p::RspAllianceCommingMultiMarchWarInfoList_data>& rsp,
                   LoginChain&) {
                  // The reply must be in the holder before the hub recounts, because
                  // SetAllianceWarCount is given no list and has to find this one there. Marking
                  // another row as the last of the group would mean moving the recount with it.
                  WarInfo()->rspAllianceCommingMultiMarchWarInfoList_data = rsp;
                  // The last war list of the group: the war red dot counts them all.
                  if (auto* hub = routine::Hub<routine::HubAllianceWar>())
                    hub->SetAllianceWarCount();
                }),
            R"({"Page":0})"))},
       S::Alliance4},
      {S::Alliance4,
       "ReqAllianceRequiredData4",
       {Row<p::RspAllianceWarHistoryList_data>(
            "ReqAllianceWarHistoryList", CommandID::AllianceWarHistoryList,
            "MyAllianceInfo.rspAllianceWarHistoryList_data",
            [](const std::shared_ptr<p::RspAllianceWarHistoryList_data>& rsp, LoginChain&) {
              // The holder and rsp share one record, so the sort that follows also orders what the
              // holder shows, although the assignment comes first.
              G::MyAllianceInfo->rspAllianceWarHistoryList_data = rsp;
              SortWarHistory(*rsp);
            }),
        Row<p::RspGetAllianceBookmarkList_data>(
            "ReqGetAllianceBookmarkList", CommandID::GetAllianceBookmarkList,
            "MyAllianceInfo.rspGetAllianceBookmarkList",
            [](const std::shared_ptr<p::RspGetAllianceBookmarkList_data>& rsp, LoginChain&) {
              // In the language loaded now; a later language change keeps this text.
              rules::GameUtils::DropStrayBookmarks(*rsp);
              // The order matters: the stray bookmarks are dropped first, so the default text is
              // only given to those that stay, and the holder gets the reply last, when both
              // changes are done. The text is formatted once, here, and stored with the bookmark.
              SetDefaultBookmarkMsg(*rsp, text::QorLocal::Format("String_UI_Alliance", 10129));
              G::MyAllianceInfo->rspGetAllianceBookmarkList = rsp;
            }),
        Next(Row<p::RspGetAllianceFieldObjInfo_data>(
            "ReqGetAllianceFieldObjInfo", CommandID::GetAllianceFieldObjInfo,
            "MyAllianceInfo.rspGetAllianceFieldObjInfo_data",
            [](const std::shared_ptr<p::RspGetAllianceFieldObjInfo_data>& rsp, LoginChain&) {
              // Extends the reply's own record before it is published, so the holder never shows
              // the list without the default entry. It runs on each reply, and each reply is a new
              // record, so a repeated login doesn't add to an earlier list.
              AddDefaultAllianceMonster(*rsp);
              G::MyAllianceInfo->rspGetAllianceFieldObjInfo_data = rsp;
            }))},
       S::Alliance4Names},
      {S::Alliance4Names,
       "ReqAllianceRequiredData4(names)",
       {Next(AllianceNamesRow())},
       S::Alliance5},
      {S::Alliance5,
       "ReqAllianceRequiredData5",
       {Row<p::RspGetListShopByAllianceHonor_data>(
            "ReqGetListShopByAllianceHonor", CommandID::GetListShopByAllianceHonor,
            "MyAllianceInfo.goodsList",
            [](const std::shared_ptr<p::RspGetListShopByAllianceHonor_data>& rsp, LoginChain&) {
              // The shop reply feeds two holders: the goods list, emptied when the reply has none,
              // and the alliance's token balance below.
              G::MyAllianceInfo->goodsList = ListOf(rsp->GoodsInfo);
              const auto& mine = G::MyAllianceInfo->MyAllianceInfo_data;
              // The token is written into the record that the MyAlliance step stored, so it
              // refreshes that value without another alliance request. If that record or its Info
              // is missing, the token is dropped and only the goods are kept.
              if (mine && mine->Info) mine->Info->AllianceToken = rsp->AllianceToken;
              // The notice is cleared after the goods are stored and whatever the list holds, even
              // when it is empty. Without a registered hub there is nothing to clear.
              if (auto* notices = core::services::Get<core::services::NotificationHub>())
                notices->RemoveAllianceShopNotiInfo();
            }),
        HubRow("GameRoutine::ReqGetAllianceMissionInfo", CommandID::GetAllianceMissionInfo,
               "MyAllianceInfo.rspGetAllianceMissionInfo",
               [](ChainTransport& transport) { transport.ReqGetAllianceMissionInfo(); }),
        Next(Fields(
            Row<p::RspGetAllianceTechnologyListByCategory_data>(
                "ReqGetAllianceRecommendTechInfo", CommandID::GetAllianceTechnologyListByCategory,
                "MyAllianceInfo.recommendTechList",
                [](const std::shared_ptr<p::RspGetAllianceTechnologyListByCategory_data>& rsp,
                   LoginChain&) {
                  // A reply without category information yields an empty list, the same as a
                  // category that recommends nothing, so a reader can't tell the two apart. Both
                  // arms of the conditional must have the same type, hence the spelled-out vector
                  // of uint16_t.
                  G::MyAllianceInfo->recommendTechList =
                      rsp->CategoryInfo ? ListOf(rsp->CategoryInfo->RecommendTechType)
                                        : std::vector<uint16_t>{};
                  // Runs on every reply this store receives, including one that recommends no
                  // technology.
                  if (auto* notices = core::services::Get<core::services::NotificationHub>())
                    notices->RemoveAllianceTechNotiInfo();
                }),
            R"({"CategoryType":1})"))},
       S::Alliance6},
      {S::Alliance6,
       "ReqAllianceRequiredData6",
       {WHOLE("ReqGetAllianceMonsterInvadeInfo", GetAllianceMonsterInvadeInfo, MonsterInvadeInfo,
              AllianceMonsterInvadeInfo),
        WHOLE("ReqGetAlFameGradeContributeInfo", GetAlFameGradeContributeInfo, MyAllianceInfo,
              GetAlFameGradeContributeInfo),
        Fields(
            Row<p::RspGetQuestList_data>(
                "ReqGetAllianceQuestList", CommandID::GetQuestList, "MyAllianceInfo.GetQuestList",
                [](const std::shared_ptr<p::RspGetQuestList_data>& rsp, LoginChain&) {
                  // Sorted before the holder gets the reply, so readers find the reward steps in
                  // order. GetQuestList is also the command of the daily missions in BeforeTuto5;
                  // recycle type 4 here and 1 there separate them, and each row writes its own
                  // holder.
                  SortQuestRewardSteps(*rsp);
                  G::MyAllianceInfo->GetQuestList = rsp;
                }),
            R"({"QuestRecycleType":4})"),
        Next(WHOLE("ReqGetAllianceAchievementInfo", GetAllianceAchievementInfo, MyAllianceInfo,
                   achievementList))},
       S::AllianceChat},
      // The chat rooms page from the chain itself (LoginChain::SendChat).
      {S::AllianceChat, "ReqRecentChatListByAlliance", {}, S::ContinentChat},
      {S::ContinentChat, "ReqRecentChatListByContinent", {}, S::Common1},

      {S::Common1,
       "ReqCommonRequiredData1",
       {Fields(
            Row<p::RspGetLordOptionData_data>(
                "ReqBookmarkInfoList", CommandID::GetLordOptionData, "FieldInfo.bookMarkInfoList",
                [](const std::shared_ptr<p::RspGetLordOptionData_data>& rsp, LoginChain&) {
                  // Two ways to the same field. With the hub present, it gets the optional text
                  // untouched and deals with a missing one itself. Without it, the text is parsed
                  // here straight into the holder. If there is neither a hub nor a field holder,
                  // the reply is dropped.
                  if (auto* hub = routine::Hub<routine::HubWorldBookmark>()) {
                    hub->RspLoadBookMarkData(rsp->OptionData);
                  } else if (const auto& field = core::GameData::FieldInfo()) {
                    // A missing option is parsed as empty text, and text the parser rejects gives
                    // an empty set of bookmarks. The old bookmarks are replaced in both cases, so
                    // damaged text doesn't leave those of an earlier login behind.
                    field->bookMarkInfoList =
                        routine::HubWorldBookmark::ParseBookMarkText(rsp->OptionData.value_or(""))
                            .value_or(routine::HubWorldBookmark::BookMarks{});
                  }
                }),
            R"({"LordOptionDataType":1})"),
        Fields(Row<p::RspGetLordOptionData_data>(
                   "ReqGetLordOoptionDataForShowGreatman", CommandID::GetLordOptionData,
                   "MyTownInfo.checkShowGreatman",
                   [](const std::shared_ptr<p::RspGetLordOptionData_data>& rsp, LoginChain&) {
                     // Only the exact text true switches this on. A missing option, an empty one,
                     // True or 1 all give false, so a lord who never saved the option starts with
                     // it off. Code that saves it must write the lower-case word.
                     G::MyTownInfo->checkShowGreatman = rsp->OptionData.value_or("") == "true";
                   }),
               R"({"LordOptionDataType":5})"),
        Fields(Row<p::RspGetLordOptionData_data>(
                   "ReqGetLordOptionDataForArtifact", CommandID::GetLordOptionData,
                   "MyTownInfo.checkShowArtifact",
                   [](const std::shared_ptr<p::RspGetLordOptionData_data>& rsp, LoginChain&) {
                     // Same reading as above, but for option type 4 where the greatman option is
                     // type 5. The three GetLordOptionData rows of this group differ only in that
                     // number, so swapping two of them would put one option's value into another's
                     // field.
                     G::MyTownInfo->checkShowArtifact = rsp->OptionData.value_or("") == "true";
                   }),
               R"({"LordOptionDataType":4})"),
        Next(STATIC("ReqGetLordPushConfigGroup", GetLordPushConfigGroup, pushConfigInfo))},
       S::Common2},
      {S::Common2,
       "ReqCommonRequiredData2",
       {SHAPED("ReqResetMiniGameFreeTicket", ResetMiniGameFreeTicket, "MyTownInfo.Inventory_data",
               RspResetMiniGameFreeTicket),
        Fields(WHOLE("ReqGetSlotMachineInfo", GetLordMiniGameInfo, MyTownInfo, SlotmachinePlayData),
               R"({"MiniGameType":1})"),
        Next(Fields(WHOLE("ReqGetCardGameInfo", GetLordMiniGameInfo, MyTownInfo, CardGamePlayData),
                    R"({"MiniGameType":2})"))},
       S::Common3},
      {S::Common3,
       "ReqCommonRequiredData3",
       {Sent(WHOLE("ReqGetLordDungeonInfo", GetLordDungeonInfo, StoryDungeonData,
                   RspGetLordDungeonInfo),
             SendType::NotIndicator),
        Next(TAKES("ReqTimeQuestInfo", TimeQuestInfo, G::QuestInfo, myTimeQuestInfo, rsp->Info))},
       S::Common4},
      {S::Common4,
       "ReqCommonRequiredData4",
       {TAKES("ReqDetectMarchingToWatchTower", DetectMarchingToWatchTower, G::FieldInfo(),
              watchMarchInfo, rules::GameUtils::GetMarchInfoFromWatchTower(*rsp)),
        Next(SHAPED("ReqGetDetailPalaceSummaryInfo", GetDetailPalaceSummaryInfo,
                    "PalaceInfo.shortPalaceSummaryInfo", RspGetDetailPalaceSummaryInfo))},
       S::Common5},
      {S::Common5,
       "ReqCommonRequiredData5",
       {WHOLE("ReqWorldTreasureInfo", GetWorldTreasureInfo, WorldTreasureData,
              RspGetWorldTreasureInfo),
        WHOLE("ReqGetWorldTreasureSkillCoolTimeInfo", GetWorldTreasureSkillCoolTimeInfo,
              WorldTreasureData, skillCoolTimeInfo),
        Next(Row<p::RspGetDurationActiveSkillInfo_data>(
            "ReqGetDurationActiveSkillInfo", CommandID::GetDurationActiveSkillInfo,
            "GameData.durationActiveSkillList",
            [](const std::shared_ptr<p::RspGetDurationActiveSkillInfo_data>& rsp, LoginChain&) {
              // A new vector is made for each reply, so code still holding the earlier pointer
              // keeps the earlier list unchanged. A reply without a list gives an empty vector and
              // not a null pointer, so after this reply the list can be read without a null test.
              G::durationActiveSkillList =
                  std::make_shared<std::vector<p::DurationActive>>(ListOf(rsp->DurationActiveList));
            }))},
       S::Common6},
      {S::Common6,
       "ReqCommonRequiredData6",
       {WHOLE("ReqGetMonsterInvadeInfo", GetMonsterInvadeInfo, MonsterInvadeInfo,
              MonsterInvadeInfo),
        HubRow("GameRoutine::ReqGetRestingPlaceInfo_Login", CommandID::GetRestingPlaceInfo,
               "MyTownInfo.SpiritInfo",
               [](ChainTransport& transport) { transport.ReqGetRestingPlaceInfo_Login(); }),
        Next(Row<p::RspGetLordConquestInfo_data>(
            "ReqGetLordConquestInfo", CommandID::GetLordConquestInfo,
            "WorldConquestData.LordConquestInfo",
            [](const std::shared_ptr<p::RspGetLordConquestInfo_data>& rsp, LoginChain&) {
              // Passes the shared_ptr itself, where SHAPED would pass the record by reference. The
              // helper can thus keep the reply alive beyond this call; RspMyMarchList in
              // AfterTuto3 is called in the same way.
              RspGetLordConquestInfo(rsp);
            }))},
       S::Common7},
      {S::Common7,
       "ReqCommonRequiredData7",
       {SHAPED("ReqGetGrowthCashPackage", GetGrowthCashPackageInfo, "GameData.LimitCashPackageList",
               RspGetGrowthCashPackage),
        SHAPED("ReqGetVoucherCashPackageInfo", GetVoucherCashPackageInfo,
               "GameData.LimitCashPackageList", RspGetVoucherCashPackageInfo),
        STATIC("ReqGetNormalCashPackageInfo", GetNormalCashPackageInfo, NormalCashPackageInfoList),
        SHAPED("ReqGetActionCashPackageStateInfo", GetActionCashPackageStateInfo,
               "GameData.lordActionCashPackageStateList", RspGetActionCashPackageStateInfo),
        WHOLE("ReqGetCashChargeEventInfo", GetCashChargeEventInfo, EventInfo,
              rspGetCashChargeEventInfo_data),
        Next(Row<p::RspGetGoldShopFreeGiftInfo_data>(
            "ReqGetGoldShopFreeGiftInfo", CommandID::GetGoldShopFreeGiftInfo,
            "MyTownInfo.GetGoldShopFreeGiftInfo_data",
            [](const std::shared_ptr<p::RspGetGoldShopFreeGiftInfo_data>& rsp, LoginChain&) {
              // The rewards are merged in the reply before the holder gets it, so a view reading
              // the holder has the merged list. A reply without a reward list is stored as it is.
              if (rsp->RewardList)
                rsp->RewardList = rules::GameUtils::MergedByItem(*rsp->RewardList);
              G::MyTownInfo->GetGoldShopFreeGiftInfo_data = rsp;
            }))},
       S::Common8},
      // Not waited for: the seasonal-event requests that follow end the chain.
      {S::Common8,
       "ReqCommonRequiredData8",
       {WHOLE("ReqGetLordMonthlyRewardInfo", GetLordMonthlyRewardInfo, MyTownInfo,
              MonthlyRewardInfo),
        WHOLE("ReqGetEventNewbieLordInfo", GetEventNewbieLordInfo, EventInfo,
              rspGetEventNewbieLordInfo_data),
        WHOLE("ReqGetMissionEventInfo", GetMissionEventInfo, EventInfo,
              rspGetMissionEventInfo_data),
        WHOLE("ReqGetAccumAttendEventInfo", GetAccumAttendEventInfo, EventInfo,
              accumAttendEventInfo_data),
        TAKES("ReqGetComposeItemEventInfoList", GetComposeItemEventInfoList, G::EventInfo,
              composeItemEventList, ListOf(rsp->EventList))},
       S::SeasonEvents},
  };
  // Returned by reference, since a copy would give each caller its own steps and make pointers
  // into them short-lived.
  return steps;
}

}  // namespace

// A view of the static table without a copy. It can be kept for the rest of the run, because the
// vector behind it never grows or moves.
std::span<const ChainStep> ChainSteps() { return Steps(); }

// Finds the row of a step by a plain scan, which is enough for a table of this size. The ids that
// only decide or end have no row: TutorialBranch, AllianceBranch, SeasonEvents, Complete and None
// all give null, so a caller has to handle them apart. FriendPage, BlockPage, AllianceChat and
// ContinentChat are found, but with an empty request list.
const ChainStep* FindChainStep(ChainStepId id) {
  // The loop must bind by reference: the address returned has to be that of the table's element,
  // and the address of a loop copy would dangle as soon as the function returns.
  for (const ChainStep& step : ChainSteps()) {
    if (step.id == id) return &step;
  }
  // Null means that the id has no row in the table, not that the step is empty.
  return nullptr;
}

}  // namespace login
