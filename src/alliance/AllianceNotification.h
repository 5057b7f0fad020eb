// The alliance red dots. AllianceNotification sits on an alliance button and shows one dot per
// news kind it carries (missions, war, territory, wonders, technology, shop, members' help,
// the emperor's way, or the total of those), some with a count; the single markers
// (AllianceBaseNotification and its four kinds) sit on one tab or row of the territory,
// technology, wonder and shop screens. "New" is what the alliance data holds and the seen-cache
// (GameData::MyAllianceInfo->allianceNotiInfo) does not; the markers only read.
//
//   AllianceNotification::Attach(*button, AllianceNotification::Notification::War, true);
//   auto* dot = row->AddComponent<alliance::AllianceShopNotification>();
//   dot->goodsType = 501; dot->notiType = AllianceBaseNotification::NotiType::List; dot->Set();
//
// Every refresh recomputes from GameData. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "engine/WeakHandle.h"
#include "tables/enums/TownEnums.h"
#include "tables/enums/WorldEnums.h"

namespace engine {
class Object;
}
namespace widgets {
class UILabel;
}

namespace alliance {

class AllianceNotification : public core::GameNotification {
 public:
  enum class Notification {
    None = 0,
    Total = 1,
    Mission = 2,
    War = 3,
    Territory = 4,
    Wonder = 5,
    Tech = 6,
    Shop = 7,
    Support = 8,
    EmperorsWay = 9,
  };
  struct AllianceNotificationInfo {
    Notification type = Notification::None;
    engine::WeakHandle<engine::Object> icon;
    engine::WeakHandle<widgets::UILabel> label;  // absent: the dot has no count
  };

  std::vector<AllianceNotificationInfo> infoList;

  void Set();

  // Whether the kind's dot shows, and its count where it has one (0 otherwise).
  static bool Check(Notification type);
  static int32_t Count(Notification type);

  // Adds a dot of the kind to the marker on `button` (made when it has none): the first is
  // "RedDot", the next "RedDot2" and so on, each with a counter "Count" when `counts`.
  static AllianceNotification* Attach(engine::Object& button, Notification type, bool counts);

  void OnModifiedAllianceInfo() override { Set(); }
  void OnGetAllianceMissionInfo() override { Set(); }
  void OnLeaveAlliance() override { Set(); }
  void OnTakeAllianceMissionReward() override { Set(); }
  void OnAllianceMissionNotiOff() override { Set(); }
  void OnUpdateAllianceHelpList() override { Set(); }
  void OnGetAllianceFieldObjInfo() override { Set(); }
  void OnCompleteWonder(nDataTables::FieldObjType) override { Set(); }
  void OnDestroyWonder(nDataTables::FieldObjType) override { Set(); }
  void OnChangedAllianceNotification() override { Set(); }
  void OnGetAllianceRecommendTechInfo() override { Set(); }
  void OnUpdateListShopByAllianceHonor(
      const packet_client2continent::RspGetListShopByAllianceHonor_data&) override {
    Set();
  }
  void OnUpdateAllianceMarchWarInfoListCount() override { Set(); }
  void OnGetAllianceWeeklyQuestList() override { Set(); }

 protected:
  void OnEnable() override;
};

class AllianceBaseNotification : public core::GameNotification {
 public:
  enum class NotiType { Tab = 0, List = 1 };

  engine::WeakHandle<engine::Object> noti;
  NotiType notiType = NotiType::Tab;

  virtual void Set();
  virtual bool SetTab() { return false; }
  virtual bool SetList() { return false; }

  void OnGetAllianceFieldObjInfo() override { Set(); }
  void OnNotifyRspAllianceTechCategoryData(nDataTables::AllianceTechnologyCategoryType) override {
    Set();
  }
  void OnUpdateListShopByAllianceHonor(
      const packet_client2continent::RspGetListShopByAllianceHonor_data&) override {
    Set();
  }
};

class AllianceTerritoryNotification : public AllianceBaseNotification {
 public:
  nDataTables::FieldObjCategoryType categoryType{};
  nDataTables::FieldObjType fieldObjType{};
  nDataTables::StackableType stackableType{};
  bool SetTab() override;
  bool SetList() override;
};

class AllianceTechNotification : public AllianceBaseNotification {
 public:
  nDataTables::AllianceTechnologyCategoryType categoryType{};
  nDataTables::AllianceTechnologyType type{};
  bool SetTab() override;
  bool SetList() override;
};

class AllianceWonderNotification : public AllianceBaseNotification {
 public:
  nDataTables::FieldObjType type{};
  std::string allianceUUID;
  bool SetTab() override;
  bool SetList() override;
};

class AllianceShopNotification : public AllianceBaseNotification {
 public:
  int32_t goodsType = 0;
  bool SetTab() override;
  bool SetList() override;
};

}  // namespace alliance
