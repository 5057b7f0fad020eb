// The action ring over a tapped march: troop information, the move to its destination, rally
// information, return, speed-up and the end of an auto hunt. Its buttons are the troop
// action-button sheets' rows for the march's purpose, state and owner (a rally reads the rally
// sheet), in sheet order; the stop-auto-hunt button only while the march still hunts. Under the
// buttons it names the owner, the march's state and either the destination as a map link (my
// own marches) or the time to arrival (anyone else's), counted down every frame.
// The ring closes when the march leaves the viewport list or changes state there (unless the
// camera follows a march), when its arrival time has passed, and on the back key, which also
// frees the camera from following.
//
//   field::MarchActionBtn::Open(marchUUID);   // what a tap on a march's troops does
//   field::MarchActionBtn::Close();
//
// Hazards: main thread only; one ring for every march, hung under the tapped march's troops.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "field/BaseTileActionBtn.h"
#include "field/FieldParts.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct FieldSingleMarch;
struct FieldMultiMarch;
}  // namespace packet_client2continent

namespace widgets {
class UILabel;
}

namespace field {

class MarchActionBtn : public engine::Clonable<MarchActionBtn, BaseTileActionBtn> {
 public:
  // Opens the ring over the march or rally of that id in the viewport list; false when no
  // march object draws it.
  static bool Open(const std::string& marchUUID);
  // The one ring, hung under `parent` (made on first use).
  static MarchActionBtn* Get(engine::Object& parent);
  static bool Shown();
  static void Close();

  // The speed-up and return popups take their march here once they are open (by popup type):
  // uuid, the line's end tick and base duration; a participant also names its rally.
  using MarchTarget = std::function<void(const std::string& uuid, int64_t endTick, int64_t base)>;
  static inline std::function<void(const std::string& uuid, const std::string& rally,
                                   int64_t endTick, int64_t base)>
      speedUpParticipantMarch;
  static inline MarchTarget returnSingleMarch;
  static inline MarchTarget returnMultiMarch;

  std::shared_ptr<packet_client2continent::FieldSingleMarch> single;
  std::shared_ptr<packet_client2continent::FieldMultiMarch> multi;
  nDataTables::FieldObjType fieldObjType = nDataTables::FieldObjType::FO_None;
  bool isMulti = false;
  // The types of the shown buttons, in slot order.
  std::vector<nDataTables::TroopActionButtonType> shownTypes;

  void SetInfo(const packet_client2continent::FieldSingleMarch& march);
  void SetInfo(const packet_client2continent::FieldMultiMarch& rally);
  int GetBtnCount() override;
  void OnClickBackButton() override;
  void Update() override;

  // The button's handler, as a click runs it ("On" + the type's member name).
  void RunAction(nDataTables::TroopActionButtonType type);
  void OnTABT_TroopInfo();
  void OnTABT_MoveDestination();
  void OnTABT_RallyInfo();
  void OnTABT_Return();
  void OnTABT_MarchAcc();
  void OnTABT_StopAutoHunt();

  // The state line under the buttons; nullopt leaves the label as it was.
  static std::optional<std::string> MarchStateText(
      const packet_client2continent::FieldSingleMarch& march);
  // The cell the march heads for (the lord's town for a march on its way home).
  std::vector<int32_t> DestinationCell() const;

 private:
  nDataTables::IdentificationFriendOrFoeType Owner() const;
  bool MarchOnScreen() const;
  void SetCoordinateLabel();
  void SetStateLabel();
  void ReturnToShop();
  void Return_CB();

  HeldFieldPart<widgets::UILabel> lbCoordinate_;  // the countdown a frame writes
};

// Fills the march objects' tap and the field HUD's ring hooks with this ring.
void InstallMarchActionBtn();

}  // namespace field
