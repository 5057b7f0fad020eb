// The history of one wonder kind: who completed, lost or took it, and when. The hub opens it
// with the first page; dragging past the end of the list asks for the next page, until a short
// page arrives or the most kept have come. The same lines fill the overview's history tab.
//
//   field::OpenPopup(HubPopup::WonderHistory, {std::any(kind), std::any(firstPage)});
//
// Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "alliance/wonder/WonderKit.h"
#include "protocol/BattleRecords.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"

namespace packet_client2continent {
struct RspGetWonderHistoryPageByFOType_data;
}

namespace alliance {

class WonderHistoryItem : public widgets::View {
 public:
  widgets::Part<widgets::UISprite> bg{this, "BG"};
  widgets::Part<widgets::UILabel> lbTime{this, "Time"};
  widgets::Part<widgets::UILabel> lbMsg{this, "Msg"};
  std::string wonderName;
  packet_client2continent::WonderHistoryInfo historyData;

  void SetData(const std::string& name, const packet_client2continent::WonderHistoryInfo& data);
  void SetUI();

  // A line under `grid` at row `index`, filled when it starts.
  static WonderHistoryItem* Make(engine::Object& grid, int index, const std::string& name,
                                 const packet_client2continent::WonderHistoryInfo& data);

 protected:
  void Start() override;
};

class WonderHistroyUI : public ui::PopupController {
 public:
  widgets::Part<widgets::UILabel> lbinfo{this, "Info"};
  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<engine::Object> grid{this, "Scroll/Grid"};
  widgets::Part<engine::Object> objEmpty{this, "Empty"};
  widgets::Part<widgets::UILabel> emptyLabel{this, "Empty/Label"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeButton{this, "CloseButton"};
  nDataTables::FieldObjType wonderType{};
  std::vector<packet_client2continent::WonderHistoryInfo> wonderHistoryList;
  std::string wonderName;
  wonder::HistoryPaging paging;

  void SetData(nDataTables::FieldObjType type,
               const std::vector<packet_client2continent::WonderHistoryInfo>& list);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void AddHitoryList(const std::vector<packet_client2continent::WonderHistoryInfo>& list);
  void OnDragFinished();
  void HistoryDataRecieve(
      const std::shared_ptr<packet_client2continent::RspGetWonderHistoryPageByFOType_data>& rsp);
  void OnClickBackButton() override;
  void OnCloseAllPopup();

 protected:
  void Awake() override;
};

// A vertical clipped list of history lines in `scroll` with its lines under `grid`.
void SetUpWonderHistoryScroll(widgets::UIScrollView& scroll, engine::Object& grid,
                              bool synthesized);

void RegisterWonderHistroyUI();

}  // namespace alliance
