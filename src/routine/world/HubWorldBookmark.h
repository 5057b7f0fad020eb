// The field bookmarks (a JSON list kept on the server as lord option data), the generic
// lord-option requests, the field search with its not-found toast, the ruin popups' frame
// timer and the fan-out of a pushed field battle result.
// A family of the request hub: GameRoutine derives from it. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/HeroEnums.h"
#include "tables/enums/WorldEnums.h"

namespace core {
struct BookMarkInfo;
}
namespace packet_client2continent {
struct RspSearchFO_data;
struct ReqSearchFO_data;
struct NotiFieldBattleResult_data;
}  // namespace packet_client2continent

namespace routine {

class HubWorldBookmark : public virtual HubCore {
 public:
  using BookMarks = std::vector<core::BookMarkInfo>;
  using OptionCallback = std::function<void(const std::optional<std::string>& optionData)>;

  // The bookmark text: a compact JSON array of {"BookMarkType","Coordinate","Name"}.
  static std::string BookMarkText(const BookMarks& list);
  // Null when the text is no such array; an empty text is an empty list.
  static std::optional<BookMarks> ParseBookMarkText(const std::string& text);

  // Saves the whole list. A refused save puts the list back to what the server last agreed to,
  // so the screens and the server never disagree.
  void ReqSaveBookMarkData(core::voidDelegate callback = {});
  void ReqLoadBookMarkData();
  void RspLoadBookMarkData(const std::optional<std::string>& optionData);
  // Renames the bookmark after the object on its tile and moves it to the end, then saves.
  void RefreshBookMarkInfo(const core::BookMarkInfo& bookmark, const std::string& defaultName,
                           core::voidDelegate callback = {});
  // What the server holds since the last load or save; the login's load sets it too.
  void SetSavedBookMarks(const BookMarks& list);

  void ReqSetLordOptionData(nDataTables::LordOptionDataType type, const std::string& text,
                            core::voidDelegate callback);
  void ReqGetLordOptionData(nDataTables::LordOptionDataType type, OptionCallback callback);

  // The field search: posList, type and level of the last answer.
  void ReqSearchFO(const std::vector<int32_t>& startPos, nDataTables::FieldObjType type,
                   int32_t level, const std::vector<std::vector<int32_t>>& excludePos);
  // The caller's own search: nothing excluded, nothing stored, only `callback` sees the reply;
  // `notUseCommonErrorAction` leaves a refusal to it as well.
  using SearchCallback =
      std::function<void(const std::shared_ptr<packet_client2continent::RspSearchFO_data>&)>;
  void ReqSearchFO(const std::vector<int32_t>& startPos, nDataTables::FieldObjType type,
                   int32_t level, SearchCallback callback, bool notUseCommonErrorAction = false);
  void RspSearchFO(const packet_client2continent::ReqSearchFO_data& req,
                   const packet_client2continent::RspSearchFO_data& rsp);

  // The continent minimap, then the world-treasure owners, then the continent map popup around
  // the field view's centre (through the field hooks' openContinentMap).
  void ReqGetContinentMinimap();

  void NotifyUpdateBookmarkInfo();
  void NotifySearchFO();

  // While a ruin popup is open: OnUpdateRuinTimer at once and then every frame.
  engine::RoutineHandle IERuinTimer;
  void StartRuinTimer();
  void StopRuinTimer();
  static engine::Routine RuinTimer(GameRoutine* self);
  void NotiRuinTimer();

  // A troop of mine fought on the map: its units, the march lists, the town, the inventory,
  // the resting place and the wounded waiting for the hospital catch up.
  void NotifyOnNotiFieldBattleResult(
      const packet_client2continent::NotiFieldBattleResult_data& noti);

 private:
  std::shared_ptr<BookMarks> savedBookMarks_;
};

}  // namespace routine
