// The great men's roster and growth: the roster refresh (which notices great men another lord
// has just carried off), the buy conditions and the documentary collection, the main great man,
// the restore at once and its countdown, promotion with fragments, experience bought with silver
// coins, the purchase with fragments, and the class list and class slots the roster's screens
// read. After a successful reply the held records are patched locally, as the server is taken to
// have done exactly what was asked; a reply naming a great man not held patches nothing.
// A family of the request hub: GameRoutine derives from it, so its members read as
// GameRoutine::Name. Main thread only.
//
//   hub->ReqGetGreatmanInfoList([] { /* roster replaced, OnChangeGreatmanInfo raised */ });
//   hub->ReqPurchaseGreatmanExpBySliverCoin(type, 500);  // at most one level per purchase
//   hub->StartCoroutineGreatmanRestoreTimer(type);       // OnUpdateGreatmanRestoreTime each step
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "routine/HubCore.h"

namespace packet_client2continent {
struct GreatmanInfo;
struct RspGetGreatmanInfoList_data;
struct RspGetGreatmanDocumentaryCollectionList_data;
struct InvenItem;
}  // namespace packet_client2continent

namespace nDataTables {
enum class GreatManType : int32_t;
enum class GreatManGroupType : int32_t;
enum class GreatmanFragmentSummonType : int32_t;
enum class GreatmanFragmentSummonStateType : int32_t;
enum class GreatmanTrainingSlotType : int32_t;
enum class GreatmanGetExpType : int32_t;
}  // namespace nDataTables

namespace routine {

class HubHero : public virtual HubCore {
 public:
  // The one running restore countdown.
  engine::RoutineHandle IEGreatmanRestoreTimer;

  void ReqGetGreatmanInfoList();
  void ReqGetGreatmanInfoList(core::voidDelegate _CB);
  void ReqGetGreatmanBuyConditionInfo();
  void ReqGetGreatmanBuyConditionInfo(core::voidDelegate _CB);
  void ReqGetGreatmanDocumentaryCollectionList();
  void ReqGetGreatmanDocumentaryCollectionListCB(
      const std::shared_ptr<packet_client2continent::RspGetGreatmanDocumentaryCollectionList_data>&
          result);
  void ReqChangeMainGreatmanType(nDataTables::GreatManType type);
  void ReqRestoreGreatmanImmediately(nDataTables::GreatManType type);
  void ReqPromoteGreatman(nDataTables::GreatManType type);
  void ReqPurchaseGreatmanExpBySliverCoin(nDataTables::GreatManType _greatmanType,
                                          int64_t _useSilver);
  void ReqBuyGreatmanByFragmentItem(nDataTables::GreatManType type);
  void ReqGetGreatmanClassList();
  void ReqGetGreatmanClassList(core::voidDelegate _CB);
  void ReqSetGreatmanClass(bool isSet, nDataTables::GreatManGroupType classType, uint16_t slotNum,
                           nDataTables::GreatManType type);

  // The roster reply: plunders seen against the held roster, new marks kept, then replaced.
  void RspGetGreatmanInfoList(
      const std::shared_ptr<packet_client2continent::RspGetGreatmanInfoList_data>& result);

  void StartCoroutineGreatmanRestoreTimer(nDataTables::GreatManType type);
  void StopCoroutineGreatmanRestoreTimer();
  // One step of the countdown at server tick `now`; false once it has ended.
  bool GreatmanRestoreStep(nDataTables::GreatManType type, int64_t now);

  void NotifyChangeGreatmanInfo();
  void NotifyChangeMainGreatman();
  void OnPromoteGreatman(nDataTables::GreatManType _greatmanType);
  void NotifyOnLevelUpGreatman(nDataTables::GreatManType type, int64_t _addedExp, int _addedLv);
  void NotifyOnPlunderGreatman(nDataTables::GreatManType type);
  void NotifyUpdateGreatmanRestoreTime(nDataTables::GreatManType type, int64_t remainTime);
  void NotifyFinishGreatmanRestoreTime();
  void NotifyGreatmanCompleteBuyCondition(nDataTables::GreatManType type);
  void NotifyOnUpdateGreatmanClassSet(nDataTables::GreatManGroupType classType, uint16_t slotNum);

  // --- Summons (HubSummon.cpp) ---
  // The one running free-summon countdown of the University's bubble.
  engine::RoutineHandle FreeGreatmanFragementTimer;
  // Normal or rare; any other kind sends nothing.
  void ReqGachaGreatman(nDataTables::GreatmanFragmentSummonType _gachaType,
                        nDataTables::GreatmanFragmentSummonStateType _summonType, int _gachaCount);
  // After a summon reply's gacha info is patched: pays, shows the result, tells the views.
  void RspGachaGreatman(nDataTables::GreatmanFragmentSummonType _gachaType,
                        nDataTables::GreatmanFragmentSummonStateType _summonType, int _gachaCount,
                        const std::vector<packet_client2continent::InvenItem>& rewards);
  void NotifyUpdateGachaGreatmanInfo();
  void NotifyOnUpdateUniversityBubbleIcon();
  // Refreshes the bubble now and again when the next free summon falls due.
  void StartFreeGreatmanFragementTimer();
  // When the next free summon (normal or rare) falls due, as a server tick; none without the
  // held gacha info.
  static std::optional<int64_t> NextFreeGreatmanFragmentTick();

  // --- Training slots (HubTraining.cpp) ---
  // The one running training countdown: it refreshes the University's bubble when the earliest
  // training ends. Every change of the slots restarts it.
  engine::RoutineHandle GreatManTrainTimer;
  void ReqGetTrainingGreatmanInfoList();
  void ReqTrainGreatman(nDataTables::GreatmanTrainingSlotType _slotType,
                        nDataTables::GreatManType _greatmanType,
                        nDataTables::GreatmanGetExpType _trainType);
  void ReqCancleTrainingGreatman(nDataTables::GreatmanTrainingSlotType _slotType);
  void ReqCompleteTrainedGreatman(nDataTables::GreatmanTrainingSlotType _slotType);
  void StartGreatManTrainTimer();
  // The earliest end among the slots in use; none when no slot trains.
  static std::optional<int64_t> NextTrainingEndTime();
  void NotifyOnUpdateGreatmanTrainInfo(nDataTables::GreatmanTrainingSlotType _trainSlotType);
  void NotifyOnCompleteTrainedGreatman(nDataTables::GreatmanTrainingSlotType _trainSlotType);

  // --- Appearance scenes (HubAppear.cpp) ---
  // The check for a great man still to be introduced, and the town part of his scene.
  engine::RoutineHandle CoroutineShowAppearGreatman;
  engine::RoutineHandle CoroutineGreatmanAppearPopup;
  // Power first, then the check: one scene at a time, the next after each end.
  void ShowAppearGreatmanScene();
  void StartCoroutineShowAppearGreatman();
  void StartCoroutineGreatmanAppearPopup(nDataTables::GreatManType type);
  void ReqViewSceneGreatman(nDataTables::GreatManType type);
  void EndAppearGreatmanScene();
  void NotifyGreatmanAppear(nDataTables::GreatManType type);
  // The first roster great man, in roster order, whose scene is unseen (town characters never).
  static std::optional<nDataTables::GreatManType> NextUnseenGreatman();

 private:
  void PromoteGreatmanCB(nDataTables::GreatManType type);
  void PurchaseGreatmanExpCB(nDataTables::GreatManType type, int64_t useSilver);
};

// My held record of the great man, or null (the one the hub patches).
packet_client2continent::GreatmanInfo* HeldGreatman(nDataTables::GreatManType type);

}  // namespace routine
