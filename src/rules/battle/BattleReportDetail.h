// The detail of a battle report: which side is the player's, what each column's leader header
// shows and which lord rows follow in which order, for battle, hunting, elite-bandit and
// alliance-monster reports. The detail popup offers the calls in BattleMailDetailPopup.
//
//   rules::GameUtils::SetBattleMailDetailPopupInfo(mail, popup);   // headers and rows
//   rules::GameUtils::SetBattleMailDetailPopupInfo(mail, popup, mine, enemy, myKill, enemyKill);
//
// A lord row whose nickname is empty is a side's total; its troop count is the lord count.
// A leader or a row whose lord is not in the report is left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "rules/battle/ShortBattleInfo.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/UnitEnums.h"
#include "tables/enums/WorldEnums.h"

namespace core {
struct ClaMailObj;
}
namespace widgets {
class UISprite;
}

namespace rules::GameUtils {

// A column's leader: a great man's portrait, or a sprite (with the atlas it is in, or none).
struct BattleDetailLeader {
  enum class Form { GreatMan, Sprite, SpriteInAtlas } form = Form::GreatMan;
  std::string allianceInitial, name;
  double power = 0;
  nDataTables::GreatManType greatMan{};
  std::string sprite;
  nDataTables::IconDisplayAtlasType atlas{};
};

// A lord row: its troops by unit group with what they lost and killed; the town-defence form
// adds the defender's town, archer-tower kills and defence weapons.
// The Lord and Monster forms fill themselves from the units and kills: the lord's record
// gives its name and profile picture, the monster's kind and level its name and sprite.
struct BattleDetailRow {
  enum class Form { GreatMan, Sprite, TownDefence, Lord, Monster } form = Form::GreatMan;
  std::string allianceInitial, nickname;
  int32_t troopCount = 0;
  nDataTables::GreatManType greatMan{};
  std::string sprite;
  std::vector<packet_client2continent::BattleUnitInfo> units;
  std::vector<packet_client2continent::KillUnitInfo> kills;
  int32_t killCountFromArcherTower = 0;
  int32_t defenserTownLv = 0;
  int32_t defenserNation = 0;
  std::vector<packet_client2continent::DefenseWeaponObj> loseDefenseWeapon;
  std::vector<packet_client2continent::DefenseWeaponKillUnitInfo> defenseWeaponKillUnit;
  packet_client2continent::BattleLordInfo lord;
  nDataTables::FieldObjType monsterType{};
  int32_t monsterLv = 0;
};

// What the detail popup offers; ally is the player's column.
class BattleMailDetailPopup {
 public:
  virtual ~BattleMailDetailPopup() = default;
  virtual void SetBattleExplainLabel(nDataTables::BattleTypeGroup type) = 0;
  virtual void SetLeader(bool ally, const BattleDetailLeader& leader) = 0;
  virtual void AddRow(bool ally, const BattleDetailRow& row) = 0;
  virtual void SetShortBattleResultUI(bool mine, double remainPower, int64_t injured, int64_t dead,
                                      int64_t remain, int64_t kill) = 0;
};

// Any body other than the four report kinds leaves the popup as it is.
void SetBattleMailDetailPopupInfo(const core::ClaMailObj& mail, BattleMailDetailPopup& popup);
void SetBattleMailDetailPopupInfo(const protocol::MailBody& body, const std::string& owner,
                                  BattleMailDetailPopup& popup);
// Then each side's figures, its remaining power being its total less what the other killed.
void SetBattleMailDetailPopupInfo(const protocol::MailBody& body, const std::string& owner,
                                  BattleMailDetailPopup& popup,
                                  const ShortBattleResultInBattleMail& mine,
                                  const ShortBattleResultInBattleMail& enemy, double myKilledPower,
                                  double enemyKilledPower);
void SetBattleMailDetailPopupInfo(const core::ClaMailObj& mail, BattleMailDetailPopup& popup,
                                  const ShortBattleResultInBattleMail& mine,
                                  const ShortBattleResultInBattleMail& enemy, double myKilledPower,
                                  double enemyKilledPower);

// A sprite header on the ally side cannot be: logged, nothing shown.
void SetInfoLeaderBattleDetailPopup(bool ally, BattleMailDetailPopup& popup,
                                    const BattleDetailLeader& leader);
void SetInfoBattleDetailPopup(bool ally, BattleMailDetailPopup& popup, const BattleDetailRow& row);

// A unit-group row's icon: the highest unit type of the group among `units`; a group with none
// of them leaves the sprite as it is.
void SetUnitGroupSprite(widgets::UISprite* sprite, const std::vector<nDataTables::UnitType>& units,
                        nDataTables::UnitGroupType group);
void SetMonsterUnitGroupSprite(widgets::UISprite* sprite,
                               const std::vector<nDataTables::UnitType>& units,
                               nDataTables::UnitGroupType group);

}  // namespace rules::GameUtils
