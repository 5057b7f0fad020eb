// The small feature holders of GameData: group messenger, heroes, monster invasion, integrated
// shop, slot equipment, flower gifts, the palace and the chat-translation cache. Each is renewed
// as GameData says.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tables/enums/HeroEnums.h"

namespace packet_client2continent {
struct QuillTalkMessage;
struct QuillTalkGroupInfo;
struct GreatmanInfo;
struct GreatmanBuyConditionInfo;
struct GreatmanSkillCoolTimeInfo;
struct RspGetGreatmanDocumentaryCollectionList_data;
struct RspGetTrainingGreatmanInfoList_data;
struct RspGetGreatmanClassList_data;
struct RspGetGachaGreatmanInfo_data;
struct RspGetMonsterInvadeInfo_data;
struct RspGetAllianceMonsterInvadeInfo_data;
struct IntegratedShopInfo;
struct SlotEQItemCraftInfo;
struct OpenSlotEQItemInfo;
struct SlotEQItemInvenInfo;
struct RspGetBouquetGiftInfo_data;
struct MyBouquetGiftInfo;
struct ShortPalaceSummaryInfo;
struct PalacePostInfo;
struct PalaceTreasureInfo;
}  // namespace packet_client2continent

struct TranslateInfo;  // text/TranslateInfo.h

namespace core {

// The chat-translation cache, oldest first (text::TranslateManager keeps it). It lives for the
// process: a restart through Login keeps it.
class cTranslateInfo {
 public:
  std::vector<std::shared_ptr<::TranslateInfo>> translateInfoList;
};

// One messenger group as the mailbox lists it.
struct ClaQuillTalkGroup {
  std::shared_ptr<packet_client2continent::QuillTalkGroupInfo> QuillTalkGroupInfo;
  bool isChecked = false;  // ticked for reading or leaving several groups at once
  std::string name;
};

// Group messenger.
class cQuilltalkInfo {
 public:
  cQuilltalkInfo();
  ~cQuilltalkInfo();
  // The lord's groups; a group with an empty UUID marks that every page has been loaded.
  std::vector<ClaQuillTalkGroup> claQuillTalkGroupList;
  std::vector<packet_client2continent::QuillTalkMessage> quillTalkMessageList;
  std::vector<int64_t> quillGroupStartLastID;  // first and last id of the open group

  // A known group (same UUID) takes the new group record, any other is appended; then the list
  // is sorted: the end marker first, then the latest last message first.
  void AddMailQuillTalkGroup(const std::vector<ClaQuillTalkGroup>& groups);
  bool HasGroupEndMarker() const;
};

class cGreatmanInfo {
 public:
  cGreatmanInfo();
  ~cGreatmanInfo();
  std::shared_ptr<packet_client2continent::RspGetGreatmanDocumentaryCollectionList_data>
      greatDocumentaryCollection;
  std::vector<packet_client2continent::GreatmanInfo> greatmanInfoList;
  std::vector<packet_client2continent::GreatmanBuyConditionInfo> greatmanBuyConditionInfoList;
  std::shared_ptr<packet_client2continent::RspGetTrainingGreatmanInfoList_data>
      getTrainingGreatmanInfoList;
  std::shared_ptr<packet_client2continent::RspGetGreatmanClassList_data> getGreatmanClassList_data;
  std::vector<packet_client2continent::GreatmanSkillCoolTimeInfo> greatmanSkillCoolTimeInfoList;
  // The free fragment summons used and when; null until the reply arrives.
  std::shared_ptr<packet_client2continent::RspGetGachaGreatmanInfo_data> getGachaGreatmanInfo_data;
  bool checkViewAppearScene = false;
  bool checkViewingAppearScene = false;
};

class cMonsterInvadeInfo {
 public:
  cMonsterInvadeInfo();
  ~cMonsterInvadeInfo();
  std::shared_ptr<packet_client2continent::RspGetMonsterInvadeInfo_data> MonsterInvadeInfo;
  std::shared_ptr<packet_client2continent::RspGetAllianceMonsterInvadeInfo_data>
      AllianceMonsterInvadeInfo;
};

class cIntegratedShopInfo {
 public:
  cIntegratedShopInfo();
  ~cIntegratedShopInfo();
  std::vector<packet_client2continent::IntegratedShopInfo> integrateShopInfoList;
};

class cSlotEquipmentData {
 public:
  cSlotEquipmentData();
  ~cSlotEquipmentData();
  std::vector<packet_client2continent::SlotEQItemCraftInfo> slotEQCraftInfoList;
  std::vector<packet_client2continent::OpenSlotEQItemInfo> slotEQOpenSlotInfoList;
  std::map<nDataTables::SlotEquipmentGroupType,
           std::vector<packet_client2continent::SlotEQItemInvenInfo>>
      slotEQInvenItemDic;
  // An empty list for every group type but the one of value 0.
  void InitDic();
  // The full load: the lists taken over, the stacks rebuilt per group (an entry of a group
  // without a list is skipped).
  void TakeAllInfo(std::vector<packet_client2continent::SlotEQItemCraftInfo> craft,
                   std::vector<packet_client2continent::OpenSlotEQItemInfo> open,
                   const std::vector<packet_client2continent::SlotEQItemInvenInfo>& stacks);
};

// Both null until their replies arrive.
class cFlowerGiftInfo {
 public:
  cFlowerGiftInfo();
  ~cFlowerGiftInfo();
  std::shared_ptr<packet_client2continent::RspGetBouquetGiftInfo_data> timeInfo;
  std::shared_ptr<packet_client2continent::MyBouquetGiftInfo> myFlowerGiftInfo;
};

enum class PalaceWarType { Protected = 0, WarReady = 1, War = 2, EnthronmentReady = 3 };

class cPalaceInfo {
 public:
  cPalaceInfo();
  ~cPalaceInfo();
  std::shared_ptr<packet_client2continent::ShortPalaceSummaryInfo>
      shortPalaceSummaryInfoForObserving;
  std::shared_ptr<packet_client2continent::ShortPalaceSummaryInfo> shortPalaceSummaryInfo;
  std::vector<packet_client2continent::PalacePostInfo> palacePostList;
  std::vector<packet_client2continent::PalaceTreasureInfo> palaceTreasureList;
  PalaceWarType palaceWarType = PalaceWarType::Protected;
};

}  // namespace core
