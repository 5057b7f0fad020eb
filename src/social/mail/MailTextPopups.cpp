/*
 * Turns a mail into the title, text, button and picture its popup shows, and draws them. Four view
 * functions build a MailTextView: text and item mails are first worded by mail type, then a row
 * matching the body's class may overwrite that; picture mails go by class alone, and letters and
 * palace gifts are handled in code. Each SetInfo calls the base, builds the view and passes it to
 * Draw, which keeps a copy. A click on the action button later reaches OnAction, which reads the
 * action from that copy.
 */
#include "base/Format.h"
#include "social/mail/MailTextPopups.h"

#include <functional>

#include "alliance/AllianceScreenKit.h"
#include "core/services/HubRules.h"
#include "core/services/Services.h"
#include "engine/Application.h"
#include "field/FieldMoves.h"
#include "login/ProfileImageUI.h"
#include "protocol/MailBodies.h"
#include "protocol/MailBodyRecords.h"
#include "protocol/QuestEventRecords.h"
#include "routine/HubAccess.h"
#include "routine/alliance/HubAllianceLookup.h"
#include "routine/alliance/HubAllianceTech.h"
#include "routine/social/HubMail.h"
#include "routine/world/HubWorldPrison.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/alliance/AllianceSymbols.h"
#include "rules/event/RankingEventRules.h"
#include "rules/field/MonsterInvade.h"
#include "rules/field/RaidMonsterRules.h"
#include "rules/hero/HeroAndArtifact.h"
#include "rules/item/ItemUtils.h"
#include "rules/social/MailNames.h"
#include "rules/social/MailRules.h"
#include "rules/text/LocalText.h"
#include "social/mail/MailRowTexts.h"
#include "social/mail/MailTables.h"
#include "social/mail/MailWidgets.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/CashPackageTable.h"
#include "tables/groups/MonsterInvadeTable.h"
#include "tables/groups/RankingTable.h"
#include "tables/groups/RewardTable.h"
#include "tables/groups/TroopTable.h"
#include "widgets/Markup.h"

namespace social {

namespace pc = packet_client2continent;
using namespace mailbody;
using mailui::Bind;
using mailui::kMail;
using mailui::PartAt;
using mailui::Show;
using nDataTables::MailType;
using ui::PopupType;
namespace GU = rules::GameUtils;

namespace {

constexpr const char* kTextName = "String_Name_Mail";
constexpr const char* kTextExplain = "String_Explain_Mail";

// A text of the mail sheet by key filled with values; kField takes the first value's text as it is.
constexpr int kField = -2;
// The key has three meanings: -1 leaves what an earlier step wrote, kField shows the first value
// with no sheet text around it, and anything else is a key of the mail sheet. 0 is a real key,
// used for the mission point reward's title, so it cannot stand for none.
struct Txt {
  int key = -1;  // -1: keep what is there
  std::vector<Arg> args;
};

// A body's value as a label shows it: names and texts from a server or another lord stay plain
// text; coordinates keep their links.
std::string ShownValue(const protocol::MailBody& body, const Arg& arg) {
  std::string v = Value(body, arg);
  return arg.kind == ArgKind::Text || arg.kind == ArgKind::Lord ? widgets::EscapeMarkup(v) : v;
}
std::vector<std::string> ShownValues(const protocol::MailBody& body, const std::vector<Arg>& args) {
  std::vector<std::string> out;
  out.reserve(args.size());
  for (const Arg& a : args) out.push_back(ShownValue(body, a));
  return out;
}
std::string ShownText(const protocol::MailBody& body, std::string_view field) {
  return widgets::EscapeMarkup(Text(body, field));
}

// Does not test for -1, so the caller has to, as ApplyClassRow does. With kField only the first
// value counts, and an empty list gives an empty text: the title of a SystemMailBody is simply its
// AdminNickname.
std::string Render(const Txt& t, const protocol::MailBody& body) {
  if (t.key == kField) return t.args.empty() ? std::string() : ShownValue(body, t.args.front());
  return Localized(kMail, t.key, ShownValues(body, t.args));
}

// Compares one chosen column as int64_t, so enum and integer columns work alike, and returns the
// first match or null. The pointer leads into rows, so callers keep the table in a local for as
// long as they read the row.
template <class Row, class Key>
const Row* FindMailRow(const std::vector<Row>& rows, Key Row::*column, int64_t value) {
  for (const Row& r : rows)
    if (static_cast<int64_t>(r.*column) == value) return &r;
  return nullptr;
}

MailType TypeOf(const core::ClaMailObj& mail) {
  return mail.mailObj ? static_cast<MailType>(mail.mailObj->MailType) : MailType::MT_None;
}

// ---- The category texts, filled with a type's values -----------------------------------------

struct Filled {
  // Values for the mapping texts, in order, with title and text filled separately. For some types
  // a value is itself a whole localized text, which goes into the mapping text as one value.
  std::vector<std::string> title, text;
};
using Filler = std::function<Filled(const core::ClaMailObj&)>;
// Ties a mail type to the code that computes its values, plus an optional action. Because the
// tables are built only once, button is a function and not a string: calling it for each view
// looks the text up at that moment.
struct TypeValues {
  MailType type;
  Filler fill;
  MailTextAction action = MailTextAction::None;
  std::string (*button)() = nullptr;
};

// Covers the types whose values are plain body fields. The lists are captured by copy, since the
// returned function lives on in a static table after the parameters are gone.
Filler ByArgs(std::vector<Arg> title, std::vector<Arg> text) {
  return [title, text](const core::ClaMailObj& m) {
    return Filled{ShownValues(m.data, title), ShownValues(m.data, text)};
  };
}

std::string FlowerButton() { return rules::LocalText("String_UI_FlowerGift", 24); }

// Built at the first call and kept; the fillers inside run again for each mail. A type needs a row
// only if its texts take values or it has an action or a button. For other types CategoryTexts
// passes no values to the mapping texts.
const std::vector<TypeValues>& TextTypeValues() {
  using M = MailType;
  static const std::vector<TypeValues> rows = {
      {M::MT_AllianceBuildingForcedReturn, ByArgs({}, {FField("FieldObjType")})},
      {M::MT_MonsterInvadeFail,
       [](const core::ClaMailObj& m) {
         // The fail type picks one title key and one text key, and each finished text becomes the
         // single value of the mapping's title or text. An unknown fail type gives no values.
         const auto table = datatables::MailTable();
         const auto* row = FindMailRow(table->Mail_MonsterInvadeFail,
                                       &nDataTables::cMail_MonsterInvadeFail::MonsterInvadeFailType,
                                       Int(m.data, "MonsterInvadeFailType"));
         if (!row) return Filled{};
         return Filled{{rules::LocalText(kTextName, row->RankMailTitleStringKey)},
                       {rules::LocalText(kTextExplain, row->RankMailExplainStringKey)}};
       }},
      {M::MT_AllianceDefenseLeaderBuffOn,
       ByArgs({}, {FText("LordNickName"), FField("FieldObjType"), FPos("FieldObjPos")})},
      {M::MT_Annihilation, ByArgs({FField("BattleFOType")},
                                  {FLord("DefenserAllianceInitial", "DefenserLordNickname")})},
      {M::MT_ManyGiftMail,
       ByArgs({FText("LordNickName")}, {FText("LordNickName"), FGroup("PopularPoint")}),
       MailTextAction::Appreciate, &FlowerButton},
      {M::MT_SeasonEndPopularityPointResult, ByArgs({}, {FGroup("PopularPoint"), FNum("Rank")})},
  };
  return rows;
}

const std::vector<TypeValues>& ItemTypeValues() {
  using M = MailType;
  static const std::vector<TypeValues> rows = {
      {M::MT_ActionPointRankingRewardMail,
       [](const core::ClaMailObj& m) {
         const auto table = datatables::MailTable();
         const auto* row = FindMailRow(table->Mail_RankMailMapping,
                                       &nDataTables::cMail_RankMailMapping::ActionPointRankingType,
                                       Int(m.data, "RankingType"));
         if (!row) return Filled{};
         return Filled{{rules::LocalText(kTextName, row->RankMailTitleStringKey)},
                       {Localized(kTextExplain, row->RankMailExplainStringKey,
                                  {base::Grouped(Int(m.data, "RankingPoint")),
                                   std::to_string(Int(m.data, "Ranking"))})}};
       }},
      {M::MT_RankingJoinReward,
       [](const core::ClaMailObj& m) {
         // The ranking group can come in two ways. A non-zero RankingType takes precedence and its
         // attribute row names the group; if that row is missing the group becomes 0, not the
         // RankingGroupType read here. With RankingType 0 and RankingGroupType 4, the lookup uses
         // 4.
         int64_t group = Int(m.data, "RankingGroupType");
         if (const int64_t ranking = Int(m.data, "RankingType"); ranking != 0) {
           const auto* attr = rules::GameUtils::FindRankingAttribute(
               static_cast<nDataTables::ActionPointRankingType>(ranking));
           group = attr ? static_cast<int64_t>(attr->ActionPointRankingGroupType) : 0;
         }
         const auto table = datatables::MailTable();
         const auto* row = FindMailRow(
             table->Mail_RankJoinRewardMapping,
             &nDataTables::cMail_RankJoinRewardMapping::ActionPointRankingGroupType, group);
         if (!row) return Filled{};
         return Filled{{rules::LocalText(kTextName, row->RankMailTitleStringKey)},
                       {rules::LocalText(kTextExplain, row->RankMailExplainStringKey)}};
       }},
      {M::MT_MonsterInvade_PointReward,
       [](const core::ClaMailObj& m) {
         const int64_t lord = Int(m.data, "LordBattlePoint");
         const int64_t alliance = Int(m.data, "AllianceBattlePoint");
         // The grade depends on the lord's and the alliance's points together. Without a grade the
         // third value is empty but still present.
         const auto* grade = GU::GetMonsterInvadeRewardGrade(lord, alliance);
         return Filled{{},
                       {base::Grouped(lord), base::Grouped(alliance),
                        grade ? std::to_string(grade->MonsterInvadeRewardGrade) : std::string()}};
       }},
      {M::MT_AllianceAchievementReward,
       [](const core::ClaMailObj& m) {
         return Filled{
             {},
             {GU::GetAllianceAchievementName(static_cast<nDataTables::AllianceAchievementType>(
                  Int(m.data, "AllianceAchieveType"))),
              std::to_string(Int(m.data, "Step"))}};
       }},
      {M::MT_GroupCashPackage_AllianceReward,
       [](const core::ClaMailObj& m) {
         const int64_t type = Int(m.data, "GroupCashPacketType");
         const auto table = datatables::CashPackageTable();
         const auto* row = FindMailRow(
             table->AllianceGroupCashPackageMapping,
             &nDataTables::cAllianceGroupCashPackageMapping::GroupCashPackageType, type);
         const std::string item = row ? GU::GetItemName(row->ItemType).value_or("") : std::string();
         return Filled{
             {},
             {GU::GetGroupCashPackageName(static_cast<nDataTables::GroupCashPackageType>(type)),
              item}};
       }},
  };
  return rows;
}

// Step one: the mapping row's title and text filled with the type's values.
void CategoryTexts(const core::ClaMailObj& mail, const std::vector<TypeValues>& table,
                   MailTextView& v) {
  // A type without a mapping row gets no wording here: title and text stay empty until a class row
  // fills them, though the action and button text may already be set.
  const MailType type = TypeOf(mail);
  Filled values;
  for (const TypeValues& row : table) {
    if (row.type != type) continue;
    values = row.fill(mail);
    v.action = row.action;
    if (row.button) v.buttonText = row.button();
  }
  if (const auto* mapping = MailMappingOf(type)) {
    v.title = MappedText(kTextName, mapping->MailTitleStringKey, values.title);
    v.text = MappedText(kTextExplain, mapping->MailExplainStringKey, values.text);
  }
}

// ---- Texts by the body's class --------------------------------------------------------------

struct ClassRow {
  // Rows are tried from the top and the first match is used, so a row with a condition must stand
  // before the general row of the same class.
  const base::RecordDesc* desc;  // null: a plain text body
  Txt title, text;
  std::function<bool(const core::ClaMailObj&)> when;                 // more than the class
  std::function<void(const core::ClaMailObj&, MailTextView&)> more;  // what a row cannot say
  bool hideReceive = false;
};

template <class B>
const base::RecordDesc* D() {
  // The address of the class's static descriptor serves as its identity: a row matches when
  // body.desc holds the same address.
  return &B::kClientRecordDesc;
}

// The lambda keeps the bare pointer, so field has to outlive the static tables; the callers pass
// string literals.
std::function<bool(const core::ClaMailObj&)> FieldIs(const char* field, int64_t value) {
  return [field, value](const core::ClaMailObj& m) { return Int(m.data, field) == value; };
}
// Tells apart mails that share one body class, such as the two kinds of mission rank reward.
std::function<bool(const core::ClaMailObj&)> TypeIs(MailType type) {
  return [type](const core::ClaMailObj& m) { return TypeOf(m) == type; };
}

bool ApplyClassRow(const std::vector<ClassRow>& rows, const core::ClaMailObj& mail,
                   MailTextView& v) {
  const protocol::MailBody& body = mail.data;
  for (const ClassRow& row : rows) {
    // A row with a null desc matches on the presence of plain text, not on a class.
    const bool cls = row.desc ? body.desc == row.desc : body.text.has_value();
    if (!cls || (row.when && !row.when(mail))) continue;
    // With -1 the wording from CategoryTexts stays, so a class row can replace the title alone.
    if (row.title.key != -1) v.title = Render(row.title, body);
    if (row.text.key != -1) v.text = Render(row.text, body);
    // For a plain text body the text is the mail's own, whatever row.text says, and it is escaped
    // before it reaches a label.
    if (!row.desc) v.text = widgets::EscapeMarkup(body.text.value_or(""));
    v.hideReceive = row.hideReceive;
    // Runs last so that it can replace anything the row has set, including the text and the
    // action.
    if (row.more) row.more(mail, v);
    return true;
  }
  return false;
}

void AccessEventTexts(const core::ClaMailObj& m, MailTextView& v) {
  v.title = GU::GetAccessEventMailTitleString(Text(m.data, "TitleKey"));
  v.text = GU::GetAccessEventMailContentString(Text(m.data, "ContentKey"));
}

void MultiLanguageText(const core::ClaMailObj& m, MailTextView& v) {
  // Two body classes carry the same kind of list. If the body is neither, contents stays empty and
  // the lookup receives no list.
  std::optional<std::vector<pc::MultiLanguageContent>> contents;
  if (auto gm = m.data.As<pc::GMSendMailMultiLanguageBody>()) contents = gm->ContentList;
  if (auto update = m.data.As<pc::UpdateMailBody>()) contents = update->ContentList;
  v.text = widgets::EscapeMarkup(GU::GetGMSendMailMultiLanguageMailContent(contents));
}

void MarchFailText(const core::ClaMailObj& m, MailTextView& v) {
  const auto troops = datatables::TroopTable();
  const auto* row = FindMailRow(troops->MarchFailStringMapping,
                                &nDataTables::cMarchFailStringMapping::MarchFailReasonType,
                                Int(m.data, "Reason"));
  // Replaces the text even when the reason is unknown; the popup then shows its title over an
  // empty text.
  v.text = row ? rules::LocalText("String_Name_NotiMarchFail", row->StirngMappingKey) : "";
}

// Text 10213 takes six values: three names, then three rewards. Short lists are padded with empty
// strings, because the values are matched by position. With rankers A and B the values start A, B,
// empty, and the first reward remains fourth; without padding it would slide into the third name's
// place.
void ContributionTexts(const core::ClaMailObj& m, MailTextView& v) {
  std::vector<std::string> values;
  // The server's ranker list may be shorter than the three the text names.
  std::vector<std::string> rankers;
  if (auto body = m.data.As<pc::AllianceContributionRankingMailBody>();
      body && body->RankerNicknames)
    rankers = *body->RankerNicknames;
  for (std::size_t i = 0; i < 3; ++i)
    values.push_back(i < rankers.size() ? widgets::EscapeMarkup(rankers[i]) : "");
  const auto alliance = datatables::AllianceTable();
  for (std::size_t i = 0; i < 3; ++i)
    values.push_back(i < alliance->ContributeRankingReward.size()
                         ? ContributionRewardText(alliance->ContributeRankingReward[i].FixRewardIDX)
                         : std::string());
  v.text = Localized(kMail, 10213, values);
  v.action = MailTextAction::Contribution;
  v.buttonText = rules::LocalText(kMail, 10217);
}

void SufferedScoutTexts(const core::ClaMailObj& m, MailTextView& v) {
  // Result 1 takes title 10026 with text 10027, anything else title 10029 with text 10028; mind
  // that the second pair is numbered the other way round.
  const bool seen = Int(m.data, "Result") == 1;
  v.title = rules::LocalText(kMail, seen ? 10026 : 10029);
  v.text = Localized(kMail, seen ? 10027 : 10028,
                     {ShownValue(m.data, FLord("AllianceInitial", "Nickname"))});
}

void WonderStateTexts(const core::ClaMailObj& m, MailTextView& v) {
  const std::vector<std::string> f{Value(m.data, FField("FOType"))};
  const std::string lord = ShownText(m.data, "LordNickname");
  // Cases 2, 5 and 6 use keys that the complete and destroy wonder rows of TextClassRows use as
  // well, so a change to those texts shows in both kinds of mail.
  switch (Int(m.data, "ActionType")) {
    case 2:
      v.title = Localized(kMail, 19, f), v.text = Localized(kMail, 20, f);
      break;
    case 5: {
      // The text names the alliance that lost it, as a destroy mail's does; left out it reads
      // "of -".
      const std::vector<std::string> lost{f[0], ShownText(m.data, "LordAllianceName")};
      v.title = Localized(kMail, 27, lost), v.text = Localized(kMail, 28, lost);
      break;
    }
    // Without an alliance name the text is 24 with two values; with one it is 53, which takes the
    // alliance as a third value.
    case 6:
      v.title = Localized(kMail, 23, f);
      v.text =
          Text(m.data, "LordAllianceName").empty()
              ? Localized(kMail, 24, {f[0], lord})
              : Localized(kMail, 53,
                          {f[0], lord,
                           ShownValue(m.data, FLord("LordAllianceInitial", "LordAllianceName"))});
      break;
    case 7:
      v.title = Localized(kMail, 51, f), v.text = Localized(kMail, 52, f);
      break;
    default:
      break;  // the category texts stay
  }
}

// Order carries meaning where a class appears twice. A DestroyWonderMailBody with no LordNickname
// takes the first of its rows and any other falls to the second. A ScoutReportMailBody matches
// only for Result 2 or 3; other results keep the category texts. Rows with neither key leave the
// wording to the function beside them.
const std::vector<ClassRow>& TextClassRows() {
  const Arg treasure = FTreasure("WorldTreasureType");
  static const std::vector<ClassRow> rows = {
      {D<pc::SystemMailBody>(),
       {kField, {FText("AdminNickname")}},
       {10015, {FText("Subject"), FText("Content")}}},
      {D<pc::TownMovedBySystemMailBody>(), {10185}, {10186}},
      {D<pc::MarchFailReportMailBody>(), {10014}, {}, nullptr, &MarchFailText},
      {D<pc::GreatmanPlunderReleaseAllMailBody>(),
       {10170},
       {10181, {FNum("ReleaseGreatmanCount")}}},
      {D<pc::GreatmanSuccessLiberationMailBody>(),
       {10172},
       {10184,
        {FLord("PlunderAllianceInitial", "PlunderNickname"), FNum("LiberationGreatmanCount")}}},
      {D<pc::ScoutReportMailBody>(),
       {10025},
       {10024, {FLord("TargetLordAllianceInitial", "TargetLordNickname")}},
       FieldIs("Result", 2)},
      {D<pc::ScoutReportMailBody>(), {10022}, {10253}, FieldIs("Result", 3)},
      {D<pc::SufferedScoutMailBody>(), {}, {}, nullptr, &SufferedScoutTexts},
      {D<pc::AllianceContributionRankingMailBody>(), {10090}, {}, nullptr, &ContributionTexts},
      {nullptr, {10247}, {}},
      {D<pc::AccessEventRewardBody>(), {}, {}, nullptr, &AccessEventTexts},
      {D<pc::GreatmanPlunderReturnAmnestyMailBody>(), {8}, {6, {FNum("ReleaseGreatmanCount")}}},
      {D<pc::OutsideLinkRewardMailBody>(), {100004}, {100005}},
      {D<pc::CompleteWonderMailBody>(), {19, {FField("FOType")}}, {20, {FField("FOType")}}},
      {D<pc::DestroyWonderMailBody>(),
       {27, {FField("FOType"), FText("LordAllianceName")}},
       {28, {FField("FOType"), FText("LordAllianceName")}},
       [](const core::ClaMailObj& m) { return Text(m.data, "LordNickname").empty(); }},
      {D<pc::DestroyWonderMailBody>(),
       {23,
        {FField("FOType"), FLord("LordAllianceInitial", "LordNickname"),
         FText("LordAllianceName")}},
       {24,
        {FField("FOType"), FLord("LordAllianceInitial", "LordNickname"),
         FText("LordAllianceName")}}},
      {D<pc::GMSendMailMultiLanguageBody>(), {10247}, {}, nullptr, &MultiLanguageText},
      {D<pc::ChangeWonderStateMailBody>(), {}, {}, nullptr, &WonderStateTexts},
      {D<pc::WorldTreasureByFieldBoxBody>(), {40000}, {40001, {treasure}}},
      {D<pc::WorldTreasurePlunderGetBody>(),
       {40002},
       {40003, {FText("LostOwnerNickname"), treasure}}},
      {D<pc::WorldTreasurePlunderLostBody>(),
       {40004},
       {40005, {FText("PlunderOwnerNickname"), treasure}}},
      {D<pc::WorldTreasureSleepUserBody>(), {40006}, {40007, {treasure}}},
      {D<pc::WorldTreasureByFieldBoxToAllianceBody>(),
       {40008},
       {40009, {FText("OwnerNickname"), treasure}}},
      {D<pc::WorldTreasurePlunderGetToAllianceBody>(),
       {40008},
       {40010, {FText("PlunderOwnerNickname"), FText("LostOwnerNickname"), treasure}}},
      {D<pc::WorldTreasurePlunderLostToAllianceBody>(),
       {40008},
       {40011, {FText("LostOwnerNickname"), FText("PlunderOwnerNickname"), treasure}}},
      {D<pc::WorldTreasureSkillMjolnirDamageBody>(),
       {40012},
       {40013, {treasure, FText("OwnerNickname")}}},
  };
  return rows;
}

void CashChargeTexts(const core::ClaMailObj& m, MailTextView& v) {
  const std::string event = GU::GetCashChargeEventName(Int(m.data, "CashChargeEventType"));
  v.title = Localized(kMail, 11, {event});
  v.text = Localized(kMail, 12, {event});
}

void PackageRewardTexts(const core::ClaMailObj& m, MailTextView& v) {
  std::string package, items;
  // The package name comes from a display row and the item names from the body. Either may be
  // missing and is then an empty value, so the package remains first and the items second.
  const auto table = datatables::CashPackageTable();
  if (const auto* row = FindMailRow(table->NormalCashPackageDisplay,
                                    &nDataTables::cNormalCashPackageDisplay::NormalCashPackageType,
                                    Int(m.data, "NormalCashPacketType")))
    package = rules::LocalText("String_Name_CashPackage", row->PackageName);
  if (auto body = m.data.As<pc::NormalCashPackageAllianceRewardMailBody>(); body && body->ItemList)
    for (const auto& item : *body->ItemList) {
      // The separator goes in only once something has been written, so items A and B join as A, B
      // with no leading comma.
      if (!items.empty()) items += ", ";
      items += GU::GetItemName(static_cast<nDataTables::ItemType>(item.ItemType)).value_or("");
    }
  v.text = Localized(kMail, 30001, {package, items});
}

// A seasonal or newbie event's reward: title and text name the event.
void EventNameTexts(const core::ClaMailObj& m, MailTextView& v) {
  // One function serves two classes: the newbie body is looked up by EventIDX and uses texts
  // 100012 and 100013, the other by DiaplayType with texts 100008 and 100009.
  const bool newbie = m.data.As<pc::EventNewbieEndRewardMailBody>() != nullptr;
  const std::vector<std::string> name{
      newbie ? GU::GetNewbieEventName(static_cast<int>(Int(m.data, "EventIDX")))
             : GU::GetSeasonEventName(static_cast<int>(Int(m.data, "DiaplayType")))};
  v.title = Localized(kMail, newbie ? 100012 : 100008, name);
  v.text = Localized(kMail, newbie ? 100013 : 100009, name);
}

// A class may read differently here than in TextClassRows: SystemMailBody shows its content alone,
// where the text popup puts subject and content into text 10015. The mission rank body relies on
// TypeIs to tell two rankings apart; under another mail type it keeps the category texts.
const std::vector<ClassRow>& ItemClassRows() {
  // The static rows outlive this local, so they capture it by copy and not by reference.
  const auto raidName = [](const core::ClaMailObj& m) {
    return GU::GetRaidMonsterName(
        static_cast<nDataTables::RaidMonsterType>(Int(m.data, "MonType")));
  };
  static const std::vector<ClassRow> rows = {
      {D<pc::SystemMailBody>(), {kField, {FText("AdminNickname")}}, {kField, {FText("Content")}}},
      {D<pc::SystemUpdateMailBody>(),
       {kField, {FText("UpdateVer")}},
       {10015, {FText("UpdateContent"), FText("MsgContent")}}},
      {D<pc::Alliance1stJoinMailBody>(), {10018}, {10017}},
      {D<pc::RaidMonsterFirstAttackRewardMailBody>(),
       {10098},
       {},
       nullptr,
       [raidName](const core::ClaMailObj& m, MailTextView& v) {
         v.text = Localized(kMail, 10150, {raidName(m)});
       }},
      {D<pc::RaidMonsterFinishAttackRewardMailBody>(),
       {10099},
       {},
       nullptr,
       [raidName](const core::ClaMailObj& m, MailTextView& v) {
         v.text = Localized(kMail, 10151, {raidName(m)});
       }},
      {D<pc::RaidMonsterAttackRankRewardMailBody>(),
       {10100},
       {},
       nullptr,
       [raidName](const core::ClaMailObj& m, MailTextView& v) {
         v.text = Localized(kMail, 10152, {raidName(m), std::to_string(Int(m.data, "Rank"))});
       }},
      {D<pc::GatheringReportMailBody>(),
       {10191},
       {10192, {FNum("FOLevel"), FField("FOType"), FPos("Pos")}},
       nullptr,
       nullptr,
       true},
      {D<pc::TreasureBoxResultMailBody>(), {10193}, {10194, {FPos("Pos")}}, nullptr, nullptr, true},
      {D<pc::GiveResourceRecvMailBody>(),
       {10103},
       {10212, {FText("LordNickname"), FPos("SrcTownPos")}},
       nullptr,
       nullptr,
       true},
      {D<pc::AllianceContributionRankingRewardMailBody>(), {10095}, {10216, {FNum("Ranking")}}},
      {D<pc::MissionEventRankRewardMailBody>(),
       {2},
       {3, {FNum("Ranking")}},
       TypeIs(MailType::MT_MissionEventMissionRankReward)},
      {D<pc::MissionEventRankRewardMailBody>(),
       {4},
       {5, {FNum("Ranking")}},
       TypeIs(MailType::MT_MissionEventRotationRankReward)},
      {D<pc::MissionEventPointRewardMailBody>(), {0}, {1, {FNum("Point")}}},
      {nullptr, {10247}, {}},
      {D<pc::AccessEventRewardBody>(), {}, {}, nullptr, &AccessEventTexts},
      {D<pc::GiveResourceSendMailBody>(),
       {10103},
       {10257, {FText("LordNickname")}},
       nullptr,
       nullptr,
       true},
      {D<pc::CashChargeEventMailBody>(), {}, {}, nullptr, &CashChargeTexts},
      {D<pc::CouponRewardMailBody>(), {13}, {14}},
      {D<pc::SeasonalEventAccumulateReward>(), {}, {}, nullptr, &EventNameTexts},
      {D<pc::EventNewbieEndRewardMailBody>(), {}, {}, nullptr, &EventNameTexts},
      {D<pc::GMSendMailMultiLanguageBody>(), {10247}, {}, nullptr, &MultiLanguageText},
      {D<pc::UpdateMailBody>(), {10083, {FText("Version")}}, {}, nullptr, &MultiLanguageText},
      {D<pc::AllianceMonsterWinResultMailBody>(),
       {38},
       {},
       nullptr,
       [](const core::ClaMailObj& m, MailTextView& v) {
         v.text = Localized(
             kMail, 39,
             {GU::GetAllianceMonsterName(static_cast<int>(Int(m.data, "AllianceMonsterLevel")))});
       }},
      {D<pc::NormalCashPackageAllianceRewardMailBody>(), {30000}, {}, nullptr, &PackageRewardTexts},
  };
  return rows;
}

using Pick = MailTextAction;

// Unlike ClassRow, this has no category texts to fall back on, so each row needs both a title and
// a text key; TextImageMailView renders them without looking for -1.
struct ImageRow {
  const base::RecordDesc* desc;
  Txt title, text;
  // Goes to the nickname label. It need not be a lord: some rows put a hero or an alliance here,
  // to match the picture.
  Arg name;
  const char* portrait;  // a GreatManType field; null: the alliance symbol
  Pick action = Pick::None;
  int buttonKey = 0;
  std::function<bool(const core::ClaMailObj&)> when;
};

// The first match counts here too: the admission and privilege classes list the row bound to one
// mail type first and the row for the remaining types after it. Rows with an action also name a
// button key, since Draw would otherwise show the button with an empty label.
const std::vector<ImageRow>& ImageRows() {
  const Arg plundered = FHero("PlunderedGreatmanType");
  const Arg plunderedLord = FLord("PlunderedAllianceInitial", "PlunderedNickname");
  const Arg tick = FTime("PlunderedTick");
  static const std::vector<ImageRow> rows = {
      {D<pc::GreatmanBePlunderMailBody>(),
       {10154},
       {10174, {plundered}},
       FText("PlunderNickname"),
       "PlunderMainGreatmanType"},
      {D<pc::GreatmanPlunderMailBody>(),
       {10156},
       {10175, {plunderedLord, plundered}},
       plundered,
       "PlunderedGreatmanType",
       Pick::ShowDetainees,
       10176},
      {D<pc::GreatmanBePlunderReturnDeportMailBody>(),
       {10158},
       {10177, {plundered}},
       FText("PlunderNickname"),
       "PlunderMainGreatmanType"},
      {D<pc::GreatmanPlunderReturnDeportMailBody>(),
       {10160},
       {10178, {plunderedLord, plundered, tick}},
       plundered,
       "PlunderedGreatmanType"},
      {D<pc::GreatmanBePlunderReturnReleaseMailBody>(),
       {10162},
       {10179, {plundered}},
       FText("PlunderNickname"),
       "PlunderMainGreatmanType"},
      {D<pc::GreatmanPlunderReturnReleaseMailBody>(),
       {10164},
       {10180, {plunderedLord, tick, plundered}},
       plundered,
       "PlunderedGreatmanType"},
      {D<pc::GreatmanBePlunderReturnLiberationMailBody>(),
       {10168},
       {10183, {FLord("PlunderAllianceInitial", "PlunderNickname"), tick, plundered}},
       FLord("LiberaterAllianceInitial", "LiberaterNickname"),
       "LiberaterMainGreatmanType"},
      {D<pc::GreatmanPlunderReturnLiberationMailBody>(),
       {10166},
       {10182, {FNum("LiberationGreatmanCount")}},
       FText("LiberaterNickname"),
       "LiberaterMainGreatmanType"},
      {D<pc::AllianceAdmissionMailBody>(),
       {10087},
       {10204, {FText("AllianceName")}},
       FText("AllianceName"),
       nullptr,
       Pick::None,
       0,
       TypeIs(MailType::MT_AllianceJoinAgree)},
      {D<pc::AllianceAdmissionMailBody>(),
       {10088},
       {10205, {FText("AllianceName")}},
       FText("AllianceName"),
       nullptr,
       Pick::FindAlliance,
       10206},
      {D<pc::AllianceMemberKickMailBody>(),
       {10207},
       {10208},
       FText("LordNickname"),
       "LordGreatmanType",
       Pick::FindAlliance,
       10206},
      {D<pc::InviteMoveTownMailBody>(),
       {10084},
       {10209},
       FText("LordNickname"),
       "LordGreatmanType",
       Pick::MoveOpponentTown,
       10238},
      {D<pc::AllianceChangePrivilegeGroupLevelMailBody>(),
       {10092},
       {10210},
       FText("LordNickname"),
       "LordGreatmanType",
       Pick::None,
       0,
       TypeIs(MailType::MT_AlliancePrivilegeLevelUp)},
      {D<pc::AllianceChangePrivilegeGroupLevelMailBody>(),
       {10093},
       {10211},
       FText("LordNickname"),
       "LordGreatmanType"},
      {D<pc::AllianceChangeLeaderMailBody>(),
       {10223},
       {10224},
       FText("LordNickname"),
       "LordGreatmanType"},
      {D<pc::GreatmanBePlunderReturnAmnestyMailBody>(),
       {8},
       {7, {FLord("PlunderAllianceInitial", "PlunderNickname"), tick, plundered}},
       plundered,
       "PlunderedGreatmanType"},
      {D<pc::UserCancelRallyMultiMarchMailBody>(),
       {10262},
       {10264, {FText("LordNickname")}},
       FText("LordNickname"),
       "LordGreatmanType"},
  };
  return rows;
}

// The rank's name in my alliance, or its default name where the alliance gave it none.
std::string PrivilegeName(int64_t level) {
  const auto group = static_cast<nDataTables::AlliancePrivilegeLevelGroup>(level);
  std::string name = GU::GetAlliancePrivilegeLVName(group);
  return name.empty() ? GU::GetAlliancePrivilegeCommonLVName(group) : name;
}

}  // namespace

// Joins the items of one fixed reward, each as its name followed by a text with its count. The
// last item takes text 10214 and those before it 10215: with three items the keys are 10215,
// 10215, 10214. An index without items gives an empty string.
std::string ContributionRewardText(int32_t fixRewardIdx) {
  const auto rewards = datatables::RewardTable();
  const auto items =
      rewards->GetRewardItemList(nDataTables::CommonRewardTypeGroup::CRTG_FixReward, fixRewardIdx);
  std::string out;
  for (std::size_t i = 0; i < items.size(); ++i) {
    out += GU::GetItemName(static_cast<nDataTables::ItemType>(items[i].ItemType)).value_or("");
    out += rules::LocalText(kMail, i + 1 < items.size() ? 10215 : 10214,
                            std::to_string(items[i].ItemCount));
  }
  return out;
}

namespace {

constexpr int kUnreadableBody = 10330;
constexpr int kUnreadableTitle = 10331;
constexpr int kUnshownItems = 10332;

// What a mail says that the server sent in a form the client cannot read: the kind's name and
// a plain sentence, never the blanks or keys of an empty record.
MailTextView WithUnreadableParts(const core::ClaMailObj& mail, MailTextView v, bool items) {
  // The view built so far rests on a body that could not be read, so title and text are replaced,
  // not extended. If the mail list has no title for the mail either, the general title 10331 is
  // used.
  if (mail.data.unreadable) {
    const std::string kind = social::MailRowTexts(mail).title;
    v.title = kind.empty() ? rules::LocalText(kMail, kUnreadableTitle) : kind;
    v.text = rules::LocalText(kMail, kUnreadableBody);
    // A button would act on the same unreadable body, so it is withdrawn.
    v.action = MailTextAction::None;
  }
  // Appended after the replacement above, so a mail with both problems shows both sentences on
  // separate lines.
  if (items && mail.attachmentUnshown)
    v.text += (v.text.empty() ? "" : "\n") + rules::LocalText(kMail, kUnshownItems);
  return v;
}

}  // namespace

// CategoryTexts must run first: it writes the general wording, and ApplyClassRow then replaces
// just the parts its row sets. The other way round the class texts would be lost. Passing false
// leaves out the note on attachments.
MailTextView TextMailView(const core::ClaMailObj& mail) {
  MailTextView v;
  CategoryTexts(mail, TextTypeValues(), v);
  ApplyClassRow(TextClassRows(), mail, v);
  return WithUnreadableParts(mail, std::move(v), false);
}

MailTextView TextItemMailView(const core::ClaMailObj& mail) {
  MailTextView v;
  CategoryTexts(mail, ItemTypeValues(), v);
  ApplyClassRow(ItemClassRows(), mail, v);
  // When this client cannot receive the update's items, the button changes from taking them to
  // opening the store. The check for an unreadable body comes later and can still cancel this.
  if (TypeOf(mail) == MailType::MT_UpdateMail && mail.data.As<pc::UpdateMailBody>() &&
      !GU::ReceiveableUpdateMail(Text(mail.data, "Version"))) {
    v.action = MailTextAction::OpenStore;
    v.buttonText = Localized(kMail, 32, {Text(mail.data, "Version")});
  }
  return WithUnreadableParts(mail, std::move(v), true);
}

MailTextView TextImageMailView(const core::ClaMailObj& mail) {
  MailTextView v;
  // Stops at the first matching row. There is no category step here, so a class that is not listed
  // leaves title and text empty and no picture chosen.
  for (const ImageRow& row : ImageRows()) {
    if (mail.data.desc != row.desc || (row.when && !row.when(mail))) continue;
    v.title = Render(row.title, mail.data);
    v.text = Render(row.text, mail.data);
    // Render cannot supply the rank names, which are looked up from the two levels in the body, so
    // its text is replaced by one with the names before and after the change.
    if (row.desc == D<pc::AllianceChangePrivilegeGroupLevelMailBody>())
      v.text = Localized(
          kMail, row.text.key,
          {PrivilegeName(Int(mail.data, "BeforeLv")), PrivilegeName(Int(mail.data, "AfterLv"))});
    v.nickname = ShownValue(mail.data, row.name);
    // A row gives either a portrait or the alliance symbol, never both.
    if (row.portrait)
      v.portrait = static_cast<uint16_t>(Int(mail.data, row.portrait));
    else
      v.allianceSymbol = true;
    v.action = row.action;
    if (row.buttonKey) v.buttonText = rules::LocalText(kMail, row.buttonKey);
    break;
  }
  return WithUnreadableParts(mail, std::move(v), false);
}

MailTextView TextItemImageMailView(const core::ClaMailObj& mail) {
  MailTextView v;
  // The gift's item names come from the mail's item list, not from the body. A body of neither
  // class leaves the view empty apart from the notes added at the end.
  if (auto letter = mail.data.As<pc::SystemUseLetterMailBody>()) {
    // A letter is another lord's words: plain text.
    v.title = Localized(kMail, 10149, {widgets::EscapeMarkup(letter->LordNickname.value_or(""))});
    v.text = widgets::EscapeMarkup(letter->Content.value_or(""));
    v.nickname = widgets::EscapeMarkup(letter->LordNickname.value_or(""));
    v.portrait = letter->LordGreatmanType;
    // Setting profileLordID, even to an empty string, makes Draw go through the lord's profile
    // picture and not the plain hero image; the palace gift leaves it unset.
    v.profileLordID = letter->LordID.value_or("");
  } else if (auto gift = mail.data.As<pc::SystemPalaceTreasureMailBody>()) {
    std::string names;
    for (const auto& item : mail.invenItemList) {
      if (!names.empty()) names += " , ";
      names += GU::GetItemName(static_cast<nDataTables::ItemType>(item.ItemType)).value_or("");
    }
    v.title = rules::LocalText("String_UI_Palace", 145);
    v.text = rules::LocalText("String_UI_Palace", 146, names);
    v.nickname = widgets::EscapeMarkup(gift->EmperorNickname.value_or(""));
    v.portrait = gift->EmperorGreatmanType;
  }
  return WithUnreadableParts(mail, std::move(v), true);
}

// ---- The popups ------------------------------------------------------------------------------

widgets::UIButton* MailTextPopupBase::ActionButton() {
  return PartAt<widgets::UIButton>(GetObject(), "Button");
}
widgets::UILabel* MailTextPopupBase::NicknameLabel() {
  return PartAt<widgets::UILabel>(GetObject(), "Nickname");
}
widgets::UITexture* MailTextPopupBase::LordTexture() {
  return PartAt<widgets::UITexture>(GetObject(), "LordTexture");
}
engine::Object* MailTextPopupBase::SymbolPos() {
  return widgets::FindOrCreatePath(GetObject(), "SymbolPos");
}

// The flags withButton_, withImage_ and withItems_ decide which groups of parts are drawn. A popup
// without items has its item parts hidden; the button and picture groups are simply left alone
// when their flag is off.
void MailTextPopupBase::Draw(const MailTextView& v) {
  // Kept because OnAction runs on a later click and reads the action from here.
  view = v;
  titleLabel->SetText(v.title);
  contentLabel->SetText(v.text);
  SetTimeLabel(timeLabel.Get());
  if (withButton_) {
    widgets::UIButton* button = ActionButton();
    // The button is hidden when there is no action, since it may still be showing from the
    // previous mail.
    const bool shown = v.action != MailTextAction::None;
    Show(button, shown);
    if (shown) {
      PartAt<widgets::UILabel>(button->GetObject(), "Label")->SetText(v.buttonText);
      Bind(button, this, &MailTextPopupBase::OnAction);
    }
  }
  if (withImage_ && v.nickname) NicknameLabel()->SetText(*v.nickname);
  if (withImage_) {
    widgets::UITexture* portrait = LordTexture();
    // Portrait and alliance symbol exclude each other: the texture is hidden whenever a symbol is
    // due or no hero is given.
    Show(portrait, !v.allianceSymbol && v.portrait.has_value());
    if (v.portrait && v.profileLordID) {
      if (!portrait->GetObject().GetComponent<login::ProfileTexture>())
        portrait->GetObject().AddComponent<login::ProfileTexture>();
      login::SetProfileImageTexture(portrait, *v.profileLordID,
                                    static_cast<nDataTables::GreatManType>(*v.portrait), false);
    } else if (v.portrait) {
      portrait->mainTexture =
          GU::GetSmallGreatManImage(static_cast<nDataTables::GreatManType>(*v.portrait));
    }
    if (v.allianceSymbol) {
      std::vector<pc::AllianceSymbolOptionData> symbol;
      // The symbol is read from claMailObj and not from the view, so the popup's mail must be in
      // place before Draw; the SetInfo methods call the base first. A body without a symbol leaves
      // the list empty and gets the default below.
      if (auto body = claMailObj.data.As<pc::AllianceAdmissionMailBody>())
        symbol = body->AllianceSymbol.value_or(symbol);
      // An alliance that never chose a symbol still shows a banner, not an empty frame.
      if (symbol.empty()) symbol = GU::GetDefaultAllianceSymbolDataList();
      alliance::DrawSymbol(*SymbolPos(), symbol);
    }
  }
  if (withItems_) {
    if (v.hideReceive) Show(receiveButton.Get(), false);
    SetItem();
    SetResource();
  } else {
    HideItemParts();
  }
}

// Empty by default: Draw binds the button to this name, and popup types with actions of their own
// supply the work.
void MailTextPopupBase::OnAction() {}

// These are the two actions that the text popup's tables can set; a new one there needs a branch
// here, or its button does nothing.
void MailTextPopup::OnAction() {
  if (view.action == MailTextAction::Contribution) OnContribution();
  if (view.action == MailTextAction::Appreciate) OnMoveForAppreciate();
}

void MailTextImagePopup::OnAction() {
  if (view.action == MailTextAction::ShowDetainees) OnShowDetainees();
  if (view.action == MailTextAction::FindAlliance) OnFindAlliance();
  // The move needs an invite body with a position; without either the click has no effect.
  if (view.action == MailTextAction::MoveOpponentTown)
    if (auto body = claMailObj.data.As<pc::InviteMoveTownMailBody>(); body && body->Pos)
      OnMoveOpponentTown(*body->Pos);
}

void MailTextPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  Draw(TextMailView(mail));
}

void MailTextPopup::OnContribution() {
  routine::Hub<routine::HubAllianceTech>()->OpenUI_AllianceTechMainPopup(
      nDataTables::AllianceTechnologyCategoryType::ATCT_Group1);
}

void MailTextPopup::OnMoveForAppreciate() {
  routine::Hub<routine::HubMail>()->OpenPopup_MailWrite_FlowerGift(
      Text(claMailObj.data, "LordNickName"));
}

// SetReceiveButton comes after Draw, so it has the final word on the receive button's click
// handler.
void MailTextItemPopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  Draw(TextItemMailView(mail));
  SetReceiveButton();
}

// Works the view out again from claMailObj and does not use the stored one, so the answer is the
// same whether or not Draw has run for this mail.
void MailTextItemPopup::SetReceiveButton() {
  MailBasePopup::SetReceiveButton();
  const MailTextView v = TextItemMailView(claMailObj);
  widgets::UIButton* button = receiveButton.Get();
  if (!button) return;
  // Bound again on each call, as an earlier update mail may have left the store handler on the
  // same button.
  if (v.action != MailTextAction::OpenStore) {
    Bind(button, this, &MailBasePopup::OnReceivePresent);
    return;
  }
  // An older client cannot take the update's gift: the button leads to the store instead.
  button->SetIsEnabled(true);
  SetReceiveButtonLabel(v.buttonText);
  // The click may come after the popup is gone, so the handler holds a weak reference and does
  // nothing if either the popup or the hub service is missing. The store address is asked for at
  // the click, not when the button is set up.
  auto weak = WeakAs<MailTextItemPopup>();
  widgets::EventDelegate::Set(button->onClick, [weak] {
    auto* self = weak.Get();
    auto* hub = core::services::Get<core::services::HubRules>();
    if (self && hub) self->GetEngine().GetApplication().OpenURL(hub->GetMarketAddress());
  });
}

void MailTextImagePopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  Draw(TextImageMailView(mail));
}

void MailTextImagePopup::OnShowDetainees() {
  routine::Hub<routine::HubWorldPrison>()->OpenUI_PrisonerInfoList();
}

void MailTextImagePopup::OnFindAlliance() {
  routine::Hub<routine::HubAllianceLookup>()->OpenPopupForAllianceList();
}

void MailTextImagePopup::OnMoveOpponentTown(const std::vector<int32_t>& pos) {
  // Fewer than two coordinates cannot name a field, so such a position is ignored.
  if (pos.size() >= 2) GU::MoveField(pos);
}

void MailTextItemImagePopup::SetInfo(const core::ClaMailObj& mail) {
  MailBasePopup::SetInfo(mail);
  Draw(TextItemImageMailView(mail));
}

}  // namespace social
