// Popups of the world map's content: the scout confirmation (PopupType FieldScoutInfo) and the
// treasure box (FieldTreasureBoxInfo). The scout popup shows whose target it is, the stamina
// and the travel time, and sends the scout (at once while the lord has the insight buff,
// otherwise as a march); the treasure box shows its rewards and the time until it disappears,
// and sends a collecting march without units.
//
//   hub->OpenPopup_FieldScoutInfo(FO_Town, 5, {510, 500}, greatman, "DAWN", "Brenna", id, false,
//   0); field::OpenTreasureBoxPopup(box);        // the tile tap, with the box's viewport record
//
// Both stay open when a pre-check refuses, so the player can try again. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/FieldObjectRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"

namespace field {

class FieldScoutInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> costStaminaLabel{this, "Stamina"};
  widgets::Part<widgets::UILabel> allianceInitAndNicknameLabel{this, "Owner"};
  widgets::Part<widgets::UILabel> coordinateLabel{this, "Coordinate"};
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UITexture> greatManTexture{this, "Portrait"};
  widgets::Part<widgets::UIButton> scoutButton{this, "ScoutButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  int32_t greatmanType = 0;
  uint8_t fieldObjLevel = 0;
  std::vector<int32_t> pos;
  bool onTownShield = false;
  int64_t wonderConstructedTick = 0;
  std::string nickname, allianceInit, lordID;

  void SetInfo(nDataTables::FieldObjType _FieldObjType, uint8_t _FieldObjLevel,
               const std::vector<int32_t>& _Pos, int32_t _GreatManType,
               const std::string& _AllianceInit, const std::string& _Nickname,
               const std::string& _LordID, bool _OnTownShield, int64_t _WonderConstructedTick);
  void OnScout();
  void OnClickBackButton() override;
  // Makes the popup and fills it: the hub's opener.
  static void Open(nDataTables::FieldObjType type, int32_t foLv, const std::vector<int32_t>& pos,
                   int32_t greatmanType, const std::string& allianceInit,
                   const std::string& nickname, const std::string& lordID, bool onTownShield,
                   int64_t constructedTick);

 protected:
  void Awake() override;

 private:
  void SetPopup();
};

// The bookmark mark of a content popup: shown while the cell is in the lord's bookmarks.
bool CellIsBookmarked(const std::vector<int32_t>& cell);
// The bookmark button of a content popup: a marked cell leaves the bookmarks (and the list is
// saved); an unmarked one opens the add popup with the tile's record.
void ToggleCellBookmark(const std::vector<int32_t>& cell, bool marked);

class FieldTreasureBoxInfoPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbTreasureBoxName{this, "Name"};
  widgets::Part<widgets::UILabel> lbStamina{this, "Stamina"};
  widgets::Part<widgets::UILabel> lbDisappearTime{this, "DisappearTime"};
  widgets::Part<widgets::UISprite> bookmarkSpriteObj{this, "BookmarkSprite"};
  widgets::Part<engine::Object> grid{this, "Rewards"};
  widgets::Part<widgets::UIButton> collectButton{this, "CollectButton"};
  widgets::Part<widgets::UIButton> bookmarkButton{this, "BookmarkButton"};
  widgets::Part<widgets::UIButton> explainButton{this, "ExplainButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  packet_client2continent::FieldTreasureBoxShortInfo info;
  std::vector<int32_t> coordinate;
  int64_t lifeTimeSec = 0;  // -1: the level has no attribute row
  bool filled = false;

  void SetInfo(const packet_client2continent::FieldTreasureBoxShortInfo& _Info);
  void OnCollection();
  void OnAddBookmark();
  void OnExplain();
  void OnClickBackButton() override;
  void OnUpdateBookMarkInfo();
  void OnFieldViewport();
  // The box's time left in nanoseconds (negative once it has gone).
  int64_t TimeLeft() const;
  // False once the box has gone and the popup closed.
  bool Step();

 protected:
  void Awake() override;
  void Update() override;

 private:
  void SetRewards();
};

// Opens the treasure box popup on the box's record.
void OpenTreasureBoxPopup(const packet_client2continent::FieldTreasureBoxShortInfo& box);

class FieldContentObserver : public core::GameNotification {
 public:
  void OnUpdateBookMarkInfo() override;
  void OnFieldViewport() override;
  void OnUpdateRuinTimer() override;
};

void RegisterFieldContentPopups();

}  // namespace field
