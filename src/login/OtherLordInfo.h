// Another lord's popups: the information popup (level, nickname, main hero, the six artifact
// cells and the friend, block and alliance buttons), the detail popup (age, power, medal and the
// statistic groups of the lord tables) and the hero dictionary. All three show one snapshot of
// the server's `NeighborLordInfo`; only the information popup follows the friend and block
// lists while it is open.
//
//   login::OpenLordPopup(lordId);   // sends the request; the reply opens the information popup
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "login/OptionPages.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/SocialRecords.h"
#include "tables/enums/HeroEnums.h"
#include "tables/groups/ArtifactTable.h"
#include "tables/groups/LordTable.h"
#include "ui/ValueTweens.h"
#include "widgets/Sprite.h"

namespace login {

// One artifact slot of the information popup; a press shows the artifact's name.
class OtherLordArtifactEquipList : public widgets::View {
 public:
  widgets::Part<engine::Object> lockIcon{this, "Lock"};
  widgets::Part<engine::Object> infoIcon{this, "Info"};
  widgets::Part<engine::Object> notEmpty{this, "NotEmpty"};
  widgets::Part<engine::Object> empty{this, "Empty"};
  widgets::Part<widgets::UISprite> artifactSprite{this, "NotEmpty/Artifact"};
  widgets::Part<widgets::UISprite> artifactBGSprite{this, "NotEmpty/BG"};
  widgets::Part<widgets::UILabel> infoLabel{this, "Info/Label"};
  widgets::Part<widgets::UILabel> lvLabel{this, "NotEmpty/Level"};
  widgets::Part<widgets::UIEventTrigger> trigger{this, "Button"};
  const nDataTables::cArtifact_Attribute* attribute = nullptr;
  std::shared_ptr<packet_client2continent::NeighborEquipArtifactInfo> neighborEquipArtifactInfo;

  void SetIcon();
  void SetArtifactData(const packet_client2continent::NeighborEquipArtifactInfo& info);
  void Clear();
  void SetLock() { lockIcon->SetActive(true); }
  void CloseInfoIcon() { infoIcon->SetActive(false); }
  void OnPressList();
  void OnReleaseList();
  void SetInspector();

 protected:
  void Awake() override;
};

class OtherLordInfoPopup : public OptionPage {
 public:
  static constexpr int kArtifactSlots = 6;

  widgets::Part<widgets::UILabel> lvAndnickNameLabel{this, "LvAndNickname"};
  widgets::Part<widgets::UILabel> greatmanNameLabel{this, "GreatmanName"};
  widgets::Part<widgets::UITexture> greatmanTexture{this, "GreatmanTexture"};
  widgets::Part<widgets::UILabel> blockLabel{this, "BlockButton/Label"};
  widgets::Part<widgets::UILabel> friendLabel{this, "FriendButton/Label"};
  widgets::Part<widgets::UIButton> blockButton{this, "BlockButton"};
  widgets::Part<widgets::UIButton> friendButton{this, "FriendButton"};
  widgets::Part<widgets::UIButton> allianceButton{this, "AllianceButton"};
  widgets::Part<widgets::UIButton> detailButton{this, "DetailButton"};
  widgets::Part<widgets::UIButton> dictionaryButton{this, "DictionaryButton"};
  widgets::Part<widgets::UIButton> mailButton{this, "MailButton"};
  widgets::Part<widgets::UIButton> flowerButton{this, "FlowerButton"};
  widgets::Part<engine::Object> panel{this, "Panel"};
  // The palace post icon placed under `panel` for each lord shown (it reads LordID).
  std::string lordInfoPostIconObj = "UI/Common/LordInfoPostIcon";
  std::vector<OtherLordArtifactEquipList*> otherLordArtifactEquipList;
  std::string LordID;
  std::shared_ptr<packet_client2continent::NeighborLordInfo> neighborLordInfo;

  void SetInfo(std::shared_ptr<packet_client2continent::NeighborLordInfo> info,
               const std::string& lordId);
  void SetPopup();
  void SetEquipArtifactList();
  void OnAlliance();
  void OnAddFriend();
  void OnRemoveFriend();
  void OnAddBlock();
  void OnCancelBlock();
  void OnSendMail();
  void OnGreatmanInfo();
  void OnDetail();
  void OnSendFlowerGift();
  void OnClickBackButton() override;
  void CloseAllInfoIcons();

 protected:
  void Awake() override;

 private:
  bool IsMine() const;
  const std::string& Nickname() const;
};

// Follows the friend and block lists for the information popup on the same object.
class OtherLordInfoObserver : public core::GameNotification {
 public:
  void OnUpdateFriendList() override { Refresh(); }
  void OnUpdateBlockList() override { Refresh(); }
  void OnGetLordRelationList(nDataTables::LordRelationType type) override {
    if (type == nDataTables::LordRelationType::LRT_Friend) Refresh();
  }
  void OnSendBouquetGift(nDataTables::GreatManType, int64_t, const std::string&,
                         nDataTables::GiftType, int64_t, const std::string& lordId) override;

 private:
  void Refresh();
};

class OtherLordDetailInfoPopup : public OptionPage {
 public:
  widgets::Part<widgets::UITable> RecordGrouptable{this, "Scroll/Table"};
  widgets::Part<widgets::UITexture> greatmanTexture{this, "GreatmanTexture"};
  widgets::Part<widgets::UILabel> lvAndNicknameLabel{this, "LvAndNickname"};
  widgets::Part<widgets::UILabel> leftInfoLabel{this, "LeftInfo"};
  widgets::Part<widgets::UISprite> medalSprite{this, "Medal"};
  widgets::Part<widgets::UISprite> starNumlessSprite{this, "Medal/Stars"};
  widgets::Part<widgets::UISprite> starHaveNumSprite{this, "Medal/Star"};
  widgets::Part<widgets::UILabel> starNumLabel{this, "Medal/Star/Num"};
  widgets::Part<widgets::UILabel> medalInfoLabel{this, "MedalInfo"};
  widgets::Part<widgets::UILabel> emptyMedalLabel{this, "EmptyMedal"};
  std::shared_ptr<packet_client2continent::NeighborLordInfo> neighborLordInfo;

  void SetInfo(std::shared_ptr<packet_client2continent::NeighborLordInfo> info);
  void SetPopup();
  void SetMedal();
  void SetGroupScroll();
  std::string GetItemValue(nDataTables::LordDetailGroupData type) const;
  static int WinningRate(int32_t victories, int32_t losses);
  static int AchievementShare(int32_t completed, std::size_t quests);
};

class OtherLordGreatmanDictionaryList : public widgets::View {
 public:
  widgets::Part<widgets::UITexture> greatmanTexture{this, "Texture"};
  widgets::Part<widgets::UILabel> greatmanNameLabel{this, "Name"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  nDataTables::GreatManType greatManType{};
  bool owned = false;

  void SetInfo(nDataTables::GreatManType type, bool have);
  void OnListClick();
};

class OtherLordGreatmanDictionaryPopup : public OptionPage {
 public:
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<ui::FillAmountController> collection{this, "Collection"};
  std::vector<OtherLordGreatmanDictionaryList*> cells;

  void SetInfo(const packet_client2continent::NeighborLordInfo& info);
};

// Asks before sending a friend request to the lord: a full list, or a lord already a friend,
// ends in a notice instead. Nothing for the player's own lord.
void ConfirmAddFriend(const std::string& lordId, const std::string& nickname);

void RegisterOtherLordPopups();

}  // namespace login
