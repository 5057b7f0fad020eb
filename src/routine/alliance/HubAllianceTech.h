// Alliance technology: the category list (which also names the recommended technologies), a
// technology's detail and its screen, contributing, starting research, recommending, clearing
// the contribution cooldown with gold coins, and the research-complete fan-out. A family of the
// request hub (GameRoutine derives from it). Main thread only.
//
//   hub->OpenUI_AllianceTechMainPopup(AllianceTechnologyCategoryType::ATCT_Group1);
//   hub->ReqAllianceTechResearchStart(category, tech);   // refused: key 10169, no common error
//
// Contribute and research replies always reach the hub: the contribute reply goes to the views
// unjudged, the research reply maps its own errors.
#pragma once

#include <memory>
#include <optional>

#include "routine/HubCore.h"
#include "tables/enums/WorldEnums.h"

namespace nDataTables {
struct cAllianceTechnologyAttribute;
struct cAllianceTechnologyGroup1;
}  // namespace nDataTables

namespace packet_client2continent {
struct AllianceTechnologyShortInfo;
struct NotiCompleteAllianceResearch_data;
struct RspGetAllianceTechnologyDetailInfo_data;
struct RspGetAllianceTechnologyListByCategory_data;
struct RspResearchAllianceTechnology_data;
}  // namespace packet_client2continent

namespace routine {

// The detail screen's state of a technology.
enum class AllianceTechState {
  None = 0,
  ContributeAble = 1,
  ResearchReady = 2,
  Researching = 3,
  Master = 4,
  Locked = 5
};

// One technology as its icon found it; made by the technology screen's state evaluation and
// handed on to the detail popup.
struct AllianceTechPopupState {
  AllianceTechState allianceTechState = AllianceTechState::None;
  bool recommendState = false;
  // A research of the category runs (this one or another), or the category is locked.
  bool researchingAnother = false;
  // The server's values, a level-0 record for a technology it does not list.
  std::shared_ptr<const packet_client2continent::AllianceTechnologyShortInfo> shortInfo;
  // The level the state refers to: the next one, the one being researched, or the last.
  std::shared_ptr<const nDataTables::cAllianceTechnologyGroup1> groupInfo;
};

class HubAllianceTech : public virtual HubCore {
 public:
  using Category = nDataTables::AllianceTechnologyCategoryType;
  using Tech = nDataTables::AllianceTechnologyType;

  // A detail request on its way: the row and the state the screen opens with.
  std::shared_ptr<const nDataTables::cAllianceTechnologyAttribute> attrData;
  std::optional<AllianceTechPopupState> popupState;

  void OpenUI_AllianceTechMainPopup(Category type);
  void ReqAllianceTechCategoryData(Category categoryType);
  void OpenUI_AllianceTechDetailPopup(const nDataTables::cAllianceTechnologyAttribute& attr,
                                      const AllianceTechPopupState& state);
  void ReqAllianceTechDetailnfo(Category categoryType, Tech techType);
  void ReqAllianceTechResearchStart(Category categoryType, Tech techType);
  void ReqAllianceTechContribute(Category categoryType, Tech techType,
                                 nDataTables::AllianceContributeSlotType slotType);
  void ReqAllianceTechRecommendOn(Category categoryType, Tech techType);
  void ReqAllianceTechRecommendOff(Tech techType);
  void ReqAllianceTechContributeCollDownReset();
  void NotifyCompleteAllianceResearch(
      const packet_client2continent::NotiCompleteAllianceResearch_data& data);
  // The cooldown bought off: it ends now.
  void NotifyAllianceTechContributeCollDownReset();
  // The first category's recommended list, taken without keeping the reply.
  void RspGetAllianceRecommendTechInfo(
      const std::shared_ptr<packet_client2continent::RspGetAllianceTechnologyListByCategory_data>&
          rsp);
  void NotifyGetAllianceRecommendTechInfo();
  void OpenUI_AllianceTechMainPopupCB(
      const std::shared_ptr<packet_client2continent::RspGetAllianceTechnologyListByCategory_data>&
          rsp,
      Category type);
  // The detail popup with the reply and the kept category; the kept row and state are dropped.
  void RspOpenUI_AllianceTechDetailPopup(
      const std::shared_ptr<packet_client2continent::RspGetAllianceTechnologyDetailInfo_data>&
          rsp);
  // A refusal for want of rank asks nothing more; other errors take the common action.
  void RspAllianceTechRearchStart(
      const std::shared_ptr<packet_client2continent::RspResearchAllianceTechnology_data>& rsp);

 private:
  // The list kept, the recommended ones taken, the seen snapshot pruned.
  void KeepCategoryList(
      const std::shared_ptr<packet_client2continent::RspGetAllianceTechnologyListByCategory_data>&
          rsp);
  void KeepRecommendTechList(
      const packet_client2continent::RspGetAllianceTechnologyListByCategory_data& rsp);
};

}  // namespace routine
