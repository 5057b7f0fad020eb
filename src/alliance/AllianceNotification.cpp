/*
 * Works out which alliance red dots are lit and with what number. Check and Count answer from the
 * cached game data for one kind of news, and AllianceNotification::Set applies those answers to
 * every dot listed on its button. Attach builds such dots at run time and adds them to that list.
 * The single markers work separately: AllianceBaseNotification::Set prepares one dot, and its
 * subclasses answer SetTab or SetList depending on notiType. Nothing is remembered between
 * refreshes, so Set can be called again at any moment.
 */
#include "alliance/AllianceNotification.h"

#include <algorithm>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/AllianceNotiInfo.h"
#include "core/GameData.h"
#include "core/MyAllianceInfo.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "protocol/AllianceCommands.h"
#include "rules/alliance/AllianceDisplay.h"
#include "rules/alliance/AllianceNewNotices.h"
#include "rules/alliance/AlliancePrivileges.h"
#include "rules/text/TimeUtils.h"
#include "tables/groups/AllianceTable.h"
#include "tables/groups/FieldTable.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace alliance {

using Kind = AllianceNotification::Notification;

namespace {

// One day in nanoseconds. It is subtracted from server ticks and compared with the stored look
// time, so all three must share that unit.
constexpr int64_t kDayNs = 86'400'000'000'000;

// A new mission grade, or a look older than the running mission period.
bool CheckMission() {
  const auto& held = core::GameData::MyAllianceInfo;
  if (!held) return false;
  // Missing mission info counts as 0 points, and a missing seen entry below as type 0 and time 0,
  // so an absent record still goes through the same comparisons.
  const int point = held->rspGetAllianceMissionInfo ? held->rspGetAllianceMissionInfo->Point : 0;
  const auto grade = static_cast<uint16_t>(rules::GameUtils::GetAlMissionGradeType(point));
  const auto& seen = held->allianceNotiInfo ? held->allianceNotiInfo->missionNotiInfo : nullptr;
  const uint16_t seenType = seen ? seen->type : 0;
  const int64_t seenTime = seen ? seen->time : 0;
  // Any difference lights the dot, a lower grade as well as a higher one.
  if (grade != seenType) return true;
  const base::DateTime next =
      rules::GameUtils::GetNextResetDateTime(nDataTables::RepeatWorkType::RWT_AllianceMissionReset);
  // Without a scheduled reset there is no running period to have missed.
  if (next == base::DateTime::MaxValue()) return false;
  // The running period is taken to start one day before the next reset. With the next reset at
  // noon on the 10th, a look at 11:00 on the 9th is too old and lights the dot, while one at 13:00
  // on the 9th does not. The subtraction saturates, so an extreme date cannot wrap around.
  return seenTime < base::SaturatingSub(next.ToServerTicks(), kDayNs);
}

int32_t WarCount() {
  const auto& held = core::GameData::MyAllianceInfo;
  return held ? held->warListCount : 0;
}

}  // namespace

// Total is answered through Count, which calls back here for the single kinds only, so the
// recursion ends after one level.
bool AllianceNotification::Check(Notification type) {
  switch (type) {
    case Kind::Total:
      return Count(Kind::Total) > 0;
    case Kind::Mission:
      return CheckMission();
    case Kind::War:
      return WarCount() > 0;
    case Kind::Territory:
      return !rules::GameUtils::GetNewAllianceTerritoryNotiInfo().empty();
    case Kind::Wonder:
      return !rules::GameUtils::GetNewAllianceWonderNotiInfo().empty();
    case Kind::Tech:
      return !rules::GameUtils::GetNewAllianceTechNotiInfo().empty();
    case Kind::Shop:
      return !rules::GameUtils::GetNewAllianceShopNotiInfo().empty();
    case Kind::Support:
      return rules::GameUtils::GetNewAllianceSupportNotiInfo() > 0;
    case Kind::EmperorsWay:
      return rules::GameUtils::CheckExistGetableAllianceMissionReward();
    default:
      return false;
  }
}

int32_t AllianceNotification::Count(Notification type) {
  switch (type) {
    case Kind::Total: {
      // Kinds with news, not items.
      int32_t kinds = 0;
      // Walks the enum by number, so Mission to EmperorsWay must stay contiguous, and a new kind
      // is counted only if it lies between them. Three wars and two help requests with no other
      // news make a total of 2, not 5.
      for (int k = static_cast<int>(Kind::Mission); k <= static_cast<int>(Kind::EmperorsWay); ++k)
        if (Check(static_cast<Kind>(k))) ++kinds;
      return kinds;
    }
    case Kind::War:
      return WarCount();
    case Kind::Support:
      return rules::GameUtils::GetNewAllianceSupportNotiInfo();
    default:
      return 0;
  }
}

// Refreshes at once on enabling, so the dots match the current data without waiting for the next
// notification.
void AllianceNotification::OnEnable() {
  GameNotification::OnEnable();
  Set();
}

void AllianceNotification::Set() {
  if (infoList.empty()) return;
  // Outside an alliance the dots are switched off without asking Check, whatever data is still
  // cached.
  if (!rules::GameUtils::CheckJoinAlliance()) {
    for (auto& info : infoList)
      if (auto* icon = info.icon.Get(); icon && info.type != Kind::None) icon->SetActive(false);
    return;
  }
  for (auto& info : infoList) {
    engine::Object* icon = info.icon.Get();
    // Icons are held weakly; a dot that no longer exists is skipped and its entry stays in the
    // list.
    if (!icon) continue;
    icon->SetActive(false);
    if (info.type == Kind::None) continue;
    const bool on = Check(info.type);
    icon->SetActive(on);
    // These are the kinds for which Count gives a real number. A kind added there must be added
    // here too, or its label is never written.
    const bool counted =
        info.type == Kind::Total || info.type == Kind::War || info.type == Kind::Support;
    if (on && counted)
      if (auto* label = info.label.Get())
        label->SetText(base::Format("{0:##,0}", Count(info.type)));
  }
}

AllianceNotification* AllianceNotification::Attach(engine::Object& button, Notification type,
                                                   bool counts) {
  auto* marker = button.GetComponent<AllianceNotification>();
  if (!marker) marker = button.AddComponent<AllianceNotification>();
  // One dot per kind: "RedDot", then "RedDot2", "RedDot3", ...
  const size_t n = marker->infoList.size();
  engine::Object* dot =
      widgets::FindOrCreatePath(button, n == 0 ? "RedDot" : "RedDot" + std::to_string(n + 1));
  auto* sprite = dot->GetComponent<widgets::UISprite>();
  if (!sprite) sprite = dot->AddComponent<widgets::UISprite>();
  // A picture that is already set is kept; only a nameless sprite gets the default one.
  if (sprite->SpriteName().empty()) sprite->SetSpriteName("icon_reddot");
  AllianceNotificationInfo info;
  info.type = type;
  info.icon = dot->Weak();
  if (counts) {
    engine::Object* count = widgets::FindOrCreatePath(*dot, "Count");
    auto* label = count->GetComponent<widgets::UILabel>();
    if (!label) label = count->AddComponent<widgets::UILabel>();
    info.label = label->WeakAs<widgets::UILabel>();
  }
  dot->SetActive(false);
  // The entry has to be in the list before Set runs, since Set is what lights the new dot. It also
  // refreshes the dots attached earlier.
  marker->infoList.push_back(std::move(info));
  marker->Set();
  return marker;
}

// ---------------------------------------------------------------------------------------------
// Single markers

void AllianceBaseNotification::Set() {
  // The owner has to fill in noti, notiType and the subclass's key fields before calling this.
  // Without a dot object there is nothing to do.
  engine::Object* dot = noti.Get();
  if (!dot) return;
  // A bare object from a template would switch on unseen: it gets the red dot picture.
  auto* sprite = dot->GetComponent<widgets::UISprite>();
  if (!sprite) sprite = dot->AddComponent<widgets::UISprite>();
  if (sprite->SpriteName().empty()) sprite->SetSpriteName("icon_reddot");
  dot->SetActive(false);
  bool on = false;
  switch (notiType) {
    case NotiType::Tab:
      on = SetTab();
      break;
    case NotiType::List:
      on = SetList();
      break;
    default:
      break;
  }
  dot->SetActive(on);
}

// New buildings carry an object type but no category, so the table's mapping translates. One new
// building of a type mapped to this tab's category is enough; without the table the dot stays off.
bool AllianceTerritoryNotification::SetTab() {
  const auto field = datatables::FieldTable();
  if (!field) return false;
  for (const auto& fresh : rules::GameUtils::GetNewAllianceTerritoryNotiInfo())
    for (const auto& row : field->FieldObject_CategoryMapping)
      if (row.FieldObjCategoryType == categoryType &&
          static_cast<uint16_t>(row.FieldObject) == fresh.type)
        return true;
  return false;
}

// Both keys must match: the same building type with another stackable type does not light this
// row.
bool AllianceTerritoryNotification::SetList() {
  const auto fresh = rules::GameUtils::GetNewAllianceTerritoryNotiInfo();
  return std::any_of(fresh.begin(), fresh.end(), [this](const core::AllianceBuildingNotiInfo& b) {
    return b.type == static_cast<uint16_t>(fieldObjType) &&
           b.stackableType == static_cast<uint16_t>(stackableType);
  });
}

// Goes the other way round from the territory tab: it walks the technologies of this category and
// looks each one up in the list of new ones, which is fetched once before the loop.
bool AllianceTechNotification::SetTab() {
  const auto table = datatables::AllianceTable();
  if (!table) return false;
  const auto fresh = rules::GameUtils::GetNewAllianceTechNotiInfo();
  for (const auto& row : table->AllianceTechnologyAttribute)
    if (row.AllianceTechnologyCategoryType == categoryType &&
        std::find(fresh.begin(), fresh.end(), static_cast<uint16_t>(row.AllianceTechnologyType)) !=
            fresh.end())
      return true;
  return false;
}

bool AllianceTechNotification::SetList() {
  const auto fresh = rules::GameUtils::GetNewAllianceTechNotiInfo();
  return std::find(fresh.begin(), fresh.end(), static_cast<uint16_t>(type)) != fresh.end();
}

// Has no category to test, so any new wonder lights the tab.
bool AllianceWonderNotification::SetTab() {
  return !rules::GameUtils::GetNewAllianceWonderNotiInfo().empty();
}

// The same wonder type can be listed for several alliances, so the alliance id has to match as
// well.
bool AllianceWonderNotification::SetList() {
  const auto fresh = rules::GameUtils::GetNewAllianceWonderNotiInfo();
  return std::any_of(fresh.begin(), fresh.end(), [this](const core::AllianceWonderNotiInfo& w) {
    return w.type == static_cast<uint16_t>(type) && w.allianceUUID == allianceUUID;
  });
}

bool AllianceShopNotification::SetTab() {
  return !rules::GameUtils::GetNewAllianceShopNotiInfo().empty();
}

// Matches on the goods type alone, while the tab above lights for any new goods.
bool AllianceShopNotification::SetList() {
  const auto fresh = rules::GameUtils::GetNewAllianceShopNotiInfo();
  return std::any_of(fresh.begin(), fresh.end(), [this](const auto& g) {
    return static_cast<int32_t>(g.GoodsType) == goodsType;
  });
}

}  // namespace alliance
