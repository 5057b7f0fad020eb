// The continent list: the login server's continents page by page as the player scrolls, each
// row with its name, emperor, emperor's alliance, palace picture and a live siege countdown,
// and an enter button that observes that continent (or returns home from it).
//
//   field::OpenWorldMapList();   // world login, first page, then the popup with it
//
// Continents that ban the device's country are left out; the list shows at least four rows,
// filled with rows that are not ready. Pages are asked for by continent number (the highest
// received plus one), at most one at a time, and none after a short page. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "core/GameNotification.h"
#include "protocol/LoginServerRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace widgets {
class UIScrollView;
}
namespace ui {
class RecyclingScroll;
}

namespace field {

// A row; its observer on the same object passes the world-list timer on.
class WorldMapListIcon : public widgets::View {
 public:
  widgets::Part<widgets::UILabel> continentNameLabel{this, "ContinentName"};
  widgets::Part<widgets::UILabel> continentTypeLabel{this, "ContinentType"};
  widgets::Part<widgets::UILabel> enperorNameLabel{this, "EmperorName"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<widgets::UILabel> allianceNameLabel{this, "AllianceName"};
  widgets::Part<widgets::UISprite> stateSprite{this, "StateIcon"};
  widgets::Part<widgets::UISprite> palaceSprite{this, "Palace"};
  widgets::Part<widgets::UIButton> EnterBtn{this, "EnterButton"};
  widgets::Part<widgets::UIButton> NotReadyBtn{this, "NotReadyButton"};
  widgets::Part<widgets::UILabel> NotReadyLabelObj{this, "NotReady"};
  widgets::Part<engine::Object> capitalObj{this, "Capital"};
  packet_client2login::ContinentConn continentConn;
  std::string continentName;

  void SetData(const packet_client2login::ContinentConn& _continentInfo);
  void SetObjectActive(bool notReady);
  void SetUI();
  void OnNotiWorldListTimer();
  void OnClickEnterBtn();

 protected:
  void Awake() override;

 private:
  bool notReady_ = true;
};

class WorldMapListPopup : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  widgets::Part<engine::Object> scrollObj{this, "Scroll"};
  widgets::UIScrollView* scroll = nullptr;
  engine::Object* iconObj = nullptr;  // the row template
  ui::RecyclingScroll* recyclingScroll = nullptr;
  std::vector<packet_client2login::ContinentConn> continetnList;
  int32_t minListCount = 4;
  bool endOfList = false;
  bool requestNewList = false;
  int32_t lastServerNum = 0;

  // The first page, right after the popup is made.
  void SetData(std::vector<packet_client2login::ContinentConn> _continetnList);
  void FillNotReadyList();
  bool SetDataCB(engine::Object* _obj, int _index);
  void OnNotiWorldListUpdate(const std::vector<packet_client2login::ContinentConn>& list);
  void OnClickBackButton() override;
  void OnClickCloseButton();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void RequestNextPage();
  void FindRecyclingScroll();
  bool timerStopped_ = false;
};

// The continent map's world button: a world login, the first page, then the list with it.
void OpenWorldMapList();
void RegisterWorldMapListPopup();

}  // namespace field
