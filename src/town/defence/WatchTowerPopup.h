// The watch tower's warning list (PopupType::WatchTower): every single march, rally and monster
// invasion coming at the town, each told as far as the level of the tower that saw it allows.
//
//   ui::UIManager::instance()->MakePopup(ui::PopupType::WatchTower);
//
// Cells are "Grid/<i>" ("Sender", "Purpose", "Time", "Bar", "Coordinate"); monster cells add
// "Name" and "Position". The list rebuilds on every watch-tower change the hub announces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/MarchRecords.h"
#include "tables/groups/BuildingTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace town {

// The level rows that apply to an entry (none for a purpose the tower does not tell apart);
// rows are cumulative: every row at or below the tower's level applies.
std::optional<std::vector<nDataTables::cWatchTower_Single>> WatchTowerSingleRows(
    const packet_client2continent::SingleMarchInfoFromWatchTower& march);
std::optional<std::vector<nDataTables::cWatchTower_Multi>> WatchTowerMultiRows(
    const packet_client2continent::MultiMarchInfoFromWatchTower& rally);

// The approximate count of a troop seen without its exact size: its leading digit followed
// by zeros and "~" (12,345 gives "10,000~", 7 gives "7~").
std::string ApproximateCount(int64_t count);

class WatchTowerCommonList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> senderLabel{this, "Sender"};
  widgets::Part<widgets::UILabel> purposeLabel{this, "Purpose"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UIProgressBar> timeBar{this, "Bar"};
  widgets::Part<widgets::UITexture> portrait{this, "Portrait"};
  widgets::Part<engine::Object> coordinateObj{this, "Coordinate"};
  widgets::Part<widgets::UILabel> coordinateLabel{this, "Coordinate/Label"};
  widgets::Part<engine::Object> leaderEffect{this, "LeaderEffect"};
  widgets::Part<widgets::UIButton> button{this, "Button"};

  std::optional<packet_client2continent::SingleMarchInfoFromWatchTower>
      singleMarchInfoFromWatchTower;
  std::optional<packet_client2continent::MultiMarchInfoFromWatchTower> multiMarchInfoFromWatchTower;
  std::optional<std::vector<nDataTables::cWatchTower_Single>> liWatchTower_Single;
  std::optional<std::vector<nDataTables::cWatchTower_Multi>> liWatchTower_Multi;
  int32_t watchTowerLV = 0;
  int64_t remainTick = 1;
  int64_t endtickBeforeAccelerate = 0;
  int64_t assembleWaitTick = 0;
  std::optional<std::string> marchStateStringFormat;
  // The detail popup shows a rally's countdown only where the tower reveals its attack time.
  bool rallyTimeNeedsAttackTime = false;

  void SetSingMarch(const packet_client2continent::SingleMarchInfoFromWatchTower& march);
  void SetMultiMarch(const packet_client2continent::MultiMarchInfoFromWatchTower& rally);
  // Shown only for a rally whose leader buff is active.
  void SetLeaderEffect();
  bool IsExistenceNotiInfoType(nDataTables::NotiInfoType type) const;
  void OnClick_OpenDetailPopup();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Clear();
  void SetCommonUI();
};

// The troop section of a march's details as far as the tower shows it: the total text (empty
// when hidden) and one count text per unit row (none when the unit types are hidden).
struct WatchTowerTroops {
  bool known = false;  // false: only the "no information" text
  bool shown = false;  // the troop section, for a known march with units
  std::string total;
  std::vector<std::string> units;
};
WatchTowerTroops WatchTowerTroopTexts(const std::vector<packet_client2continent::UnitObj>& units,
                                      const WatchTowerCommonList& seen);

// A unit row of the details: the unit's icon and name and the count as far as it is seen.
class WatchTowerDetailUnitList : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<widgets::UISprite> icon{this, "Icon"};

  void SetUI(const packet_client2continent::UnitObj& unit, const std::string& count);
};

// The load a resource-support march carries: each cargo type's weight times its amount.
float WatchTowerCargoLoad(const std::vector<packet_client2continent::Resource>& cargo);

// One incoming march or rally in detail (PopupType::WatchTowerDetail): "Total", "Units/<i>"
// ("Name", "Count", "Icon"), "NoInfo", "Cargo/<Food|Wood|Stone|Iron|Load>", "LordLevel/Label",
// "Age", "Nation", "Entry/<Purpose|Time|Bar|Coordinate>", "SupportButton".
class WatchTowerDetailPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> totalLabel{this, "Total"};
  widgets::Part<widgets::UILabel> troopTitleLabel{this, "TroopTitle"};
  widgets::Part<engine::Object> troopGroup{this, "Troops"};
  widgets::Part<engine::Object> unitRows{this, "Units"};
  widgets::Part<widgets::UILabel> noInfoLabel{this, "NoInfo"};
  widgets::Part<engine::Object> cargoGroup{this, "Cargo"};
  widgets::Part<widgets::UILabel> foodLabel{this, "Cargo/Food"};
  widgets::Part<widgets::UILabel> woodLabel{this, "Cargo/Wood"};
  widgets::Part<widgets::UILabel> stoneLabel{this, "Cargo/Stone"};
  widgets::Part<widgets::UILabel> ironLabel{this, "Cargo/Iron"};
  widgets::Part<widgets::UILabel> loadLabel{this, "Cargo/Load"};
  widgets::Part<engine::Object> lordLevelGroup{this, "LordLevel"};
  widgets::Part<widgets::UILabel> lordLevelLabel{this, "LordLevel/Label"};
  widgets::Part<widgets::UILabel> ageLabel{this, "Age"};
  widgets::Part<widgets::UILabel> nationLabel{this, "Nation"};
  widgets::Part<widgets::UIButton> supportButton{this, "SupportButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  void SetSingMarch(const packet_client2continent::SingleMarchInfoFromWatchTower& march);
  void SetMultiMarch(const packet_client2continent::MultiMarchInfoFromWatchTower& rally);
  void OnUpdateMarchFromWatchTower();
  void OnRequestSupportTroop();
  void OnClickBackButton() override;
  // The entry as the list cell reads it (rows, countdown, texts).
  WatchTowerCommonList* Seen();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetTroops(const std::vector<packet_client2continent::UnitObj>& units);
  template <class Entry>
  void SetSender(const Entry& entry);
  void SetCargo(const packet_client2continent::SingleMarchInfoFromWatchTower& march);
};

class WatchTowerMonsterInvadeList : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> monsterSprite{this, "Monster"};
  widgets::Part<widgets::UISprite> gradeSprite{this, "Grade"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UIProgressBar> bar{this, "Bar"};
  widgets::Part<widgets::UILabel> positionLabel{this, "Position"};
  widgets::Part<widgets::UIButton> positionButton{this, "PositionButton"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  packet_client2continent::MonsterMarchInfoFromWatchTower monster{};

  void SetInfo(const packet_client2continent::MonsterMarchInfoFromWatchTower& entry);
  void OnShowCurrentPos();
  void OnDetailPopup();

 protected:
  void Awake() override;
  void Update() override;
};

// One monster invasion in detail (PopupType::WatchTowerDetailMonsterInvade): "Monster",
// "Grade", "Name", "Power", "Coordinate", "Time", "Bar", "Units/<Name|Monster|Count|Grade>",
// "Buffs/<i>", "NoBuffs", "SupportButton", "PositionButton".
class WatchTowerDetailMonsterInvadePopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UISprite> monsterSprite{this, "Monster"};
  widgets::Part<widgets::UISprite> gradeSprite{this, "Grade"};
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> coordinateLabel{this, "Coordinate"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UIProgressBar> bar{this, "Bar"};
  widgets::Part<widgets::UILabel> unitNameLabel{this, "Units/Name"};
  widgets::Part<widgets::UISprite> unitSprite{this, "Units/Monster"};
  widgets::Part<widgets::UILabel> unitCountLabel{this, "Units/Count"};
  widgets::Part<widgets::UISprite> unitGradeSprite{this, "Units/Grade"};
  widgets::Part<engine::Object> buffGrid{this, "Buffs"};
  widgets::Part<engine::Object> noBuffs{this, "NoBuffs"};
  widgets::Part<widgets::UIButton> supportButton{this, "SupportButton"};
  widgets::Part<widgets::UIButton> positionButton{this, "PositionButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  packet_client2continent::MonsterMarchInfoFromWatchTower info{};

  void SetInfo(const packet_client2continent::MonsterMarchInfoFromWatchTower& entry);
  void OnRequestSupport();
  void OnMoveCurrentPos();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool filled_ = false;
};

// Asks the alliance chat for help against what comes at the town; without an alliance only
// the notice that one is needed.
void RequestWatchTowerSupport();

class WatchTowerPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> emptyLabel{this, "Empty"};
  widgets::Part<widgets::UIGrid> grid{this, "Grid"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};

  void SetUI();
  void SetList();
  void OnClickBackButton() override;

 protected:
  void Awake() override;
  void Start() override;
};

// Hands the hub's watch-tower change to the popup on its object.
class WatchTowerObserver : public core::GameNotification {
 public:
  void OnUpdateMarchFromWatchTower() override;
};

}  // namespace town
