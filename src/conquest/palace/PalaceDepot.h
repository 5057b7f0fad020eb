// The palace depot (323): one group per royal gift with its contents and the grants left, which
// the emperor hands to an alliance member; the gift's contents (324) and grant history (325);
// and the battle record of the palace or one ballista (321). Both histories are paged from the
// server, newest first:
//
//   hub->OpenPopupForPalaceBattleRecord(FieldObjType::FO_Palace);   // opens with the first page
//   hub->OpenPopupForPalaceGrantHistory(RoyalGiftType::RGT_RoyalGift1);
//
// Outside names are shown as plain text. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "conquest/palace/PalaceHistoryList.h"
#include "protocol/BattleRecords.h"
#include "protocol/CoreRecords.h"
#include "tables/groups/PalaceTable.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/View.h"

namespace conquest {

class PalaceDepotGroup : public widgets::ClonableView<PalaceDepotGroup> {
 public:
  widgets::Part<widgets::UILabel> nameLabel{this, "Name"};
  widgets::Part<widgets::UILabel> countLabel{this, "Count"};
  widgets::Part<engine::Object> itemGrid{this, "Items"};
  widgets::Part<widgets::UIButton> grantButton{this, "GrantButton"};
  widgets::Part<widgets::UIButton> grantListButton{this, "GrantListButton"};
  widgets::Part<widgets::UIButton> infoButton{this, "InfoButton"};

  nDataTables::cPalaceTreasure_Attribute palaceTreasure_Attribute;
  packet_client2continent::PalaceTreasureInfo palaceTreasure;
  packet_client2continent::InvenItem invenItem;
  std::string lordID;
  std::string lordNickname;

  void SetInfo(const nDataTables::cPalaceTreasure_Attribute& row);
  void SetGroup();
  void SetList();
  void OnInfo();
  void OnGrant();
  void OnGrant_CB(const std::string& id, const std::string& nickname);
  void OnGrantList();
  void OnSendPalaceTreasure() { SetInfo(palaceTreasure_Attribute); }

 protected:
  void Awake() override;
};

class PalaceDepotPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Groups"};
  widgets::Part<widgets::UIButton> helpButton{this, "HelpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  void OnHelp();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
};

// The items a royal gift holds: a fixed reward box's contents, else the item itself.
class PalaceGrantInfoPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Items"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  void SetInfo(const packet_client2continent::InvenItem& item);
  void SetQueuedArgs(const std::vector<std::any>& args) override;

 protected:
  void Awake() override;
};

class PalaceGrantHistoryList : public widgets::ClonableView<PalaceGrantHistoryList> {
 public:
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> contentLabel{this, "Content"};
  packet_client2continent::PalaceHistoryTreasureInfo entry;

  void SetInfo(const packet_client2continent::PalaceHistoryTreasureInfo& e);
};

class PalaceGrantHistoryPopup : public PalaceHistoryList {
 public:
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  nDataTables::RoyalGiftType royalGiftType = nDataTables::RoyalGiftType::RGT_None;
  std::vector<packet_client2continent::PalaceHistoryTreasureInfo> historyList;

  void SetInfo(nDataTables::RoyalGiftType type,
               const std::vector<packet_client2continent::PalaceHistoryTreasureInfo>& list);

 protected:
  void Awake() override;
  std::optional<int64_t> Above(int64_t id) const override;
  std::optional<int64_t> Below(int64_t id) const override;
  void RequestOlder() override;
  void FillRow(engine::Object& row, int64_t id) override;
};

class PalaceBattleRecordList : public widgets::ClonableView<PalaceBattleRecordList> {
 public:
  widgets::Part<widgets::UILabel> timeLabel{this, "Time"};
  widgets::Part<widgets::UILabel> contentLabel{this, "Content"};
  packet_client2continent::PalaceHistoryBattleInfo entry;

  void SetInfo(const packet_client2continent::PalaceHistoryBattleInfo& e);
};

class PalaceBattleRecordPopup : public PalaceHistoryList {
 public:
  widgets::Part<widgets::UIButton> helpButton{this, "HelpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  std::vector<packet_client2continent::PalaceHistoryBattleInfo> historyList;

  void SetInfo(nDataTables::FieldObjType type,
               const std::vector<packet_client2continent::PalaceHistoryBattleInfo>& list);
  void OnHelp();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  std::optional<int64_t> Above(int64_t id) const override;
  std::optional<int64_t> Below(int64_t id) const override;
  void RequestOlder() override;
  void FillRow(engine::Object& row, int64_t id) override;
};

// The content text of a battle record entry; empty for a battle type the record has no words for.
std::string PalaceBattleRecordText(const packet_client2continent::PalaceHistoryBattleInfo& e);

void RegisterPalaceDepotScreens();

}  // namespace conquest
