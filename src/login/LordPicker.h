// The lord picker: a list of lords in group rows, a nickname search on the server with paging
// as the player scrolls past the end, and the opener's callback for the lord tapped.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/GameNotification.h"
#include "login/OptionPages.h"
#include "protocol/AllianceRecords.h"
#include "protocol/SocialRecords.h"
#include "ui/ListWidgets.h"
#include "widgets/Layout.h"
#include "widgets/UIInput.h"

namespace login {

class SelectLordList : public widgets::View {
 public:
  using SelectLordCB = std::function<void(const std::string& lordId, const std::string& nick)>;
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Nickname"};
  widgets::Part<widgets::UILabel> powerLabel{this, "Power"};
  widgets::Part<widgets::UILabel> languageLabel{this, "Language"};
  widgets::Part<widgets::UITexture> lordTexture{this, "Portrait"};
  widgets::Part<widgets::UIButton> button{this, "Button"};
  SelectLordCB selectLordCB;
  packet_client2continent::SearchLordInfo searchLordInfo;
  // Set when the cell shows an alliance member's profile in place of a search entry.
  std::optional<packet_client2continent::AllianceLordProfile> lordProfile;

  void SetInfo(SelectLordCB cb, const packet_client2continent::SearchLordInfo& info);
  void SetInfo(SelectLordCB cb, const packet_client2continent::AllianceLordProfile& profile);
  void SetList();
  void OnClickList();

 protected:
  void Awake() override;
};

class SelectLordListGroup : public widgets::View {
 public:
  std::vector<SelectLordList*> list;
  std::vector<packet_client2continent::SearchLordInfo> infoList;

  void SetInfo(const SelectLordList::SelectLordCB& cb,
               std::vector<packet_client2continent::SearchLordInfo> entries, int cells);
  std::string GetFirstLordID() const;
  std::string GetLastLordID() const;
};

// Closes the lord picker on the same object once a palace action chosen from it is done.
class SelectLordPalaceObserver : public core::GameNotification {
 public:
  void OnSetPalacePost() override { Close(); }
  void OnChangeEmperor(const std::string&) override { Close(); }
  void OnSendPalaceTreasure() override { Close(); }

 private:
  void Close();
};

class SelectLordPopup : public OptionPage {
 public:
  enum class SelectLordPopupType { Common = 0, Palace = 1, Friend = 2 };
  using SelectLordCB = SelectLordList::SelectLordCB;
  // Whether the lord is in an alliance (the alliance holder installs it).
  static inline std::function<bool()> isInAlliance;

  widgets::Part<widgets::UIScrollView> scrollView{this, "Scroll"};
  widgets::Part<widgets::UIGrid> grid{this, "Scroll/Grid"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Title"};
  widgets::Part<widgets::UIInput> input{this, "Input"};
  widgets::Part<widgets::UILabel> emptyLabel{this, "Empty/Label"};  // shown with its marker
  widgets::Part<engine::Object> empty{this, "Empty"};
  // The visible list area's edges, for the recycling scroll made when the view has none.
  widgets::Part<engine::Object> topMarker{this, "Top"};
  widgets::Part<engine::Object> bottomMarker{this, "Bottom"};
  int groupCount = 2;
  SelectLordPopupType popupType = SelectLordPopupType::Common;
  SelectLordCB selectLordCB;
  bool isNetworkState = false;
  bool getableState = true;
  bool searchMode = false;
  std::vector<packet_client2continent::SearchLordInfo> searchLordInfoList;
  std::vector<packet_client2continent::SearchLordInfo> cachingLordInfoList;
  bool cachingListState = false;
  int page = 0;
  std::string searchNickname;
  ui::MailRecyclingScroll* recyclingScroll = nullptr;
  // Every group row made so far: the active ones are the list, the others wait for reuse.
  std::vector<SelectLordListGroup*> groups;
  std::vector<SelectLordListGroup*> ActiveGroups() const;

  void SetInfo(std::vector<packet_client2continent::SearchLordInfo> list, SelectLordPopupType type,
               SelectLordCB cb);
  void SetList();
  void OnSearch();
  void OnChangeInput();
  // Closes the picker; a flower-gift ranking under it is fetched again.
  void OnClickBackButton() override;
  void OnTopEmptyList(SelectLordListGroup* edge);
  void OnBottomEmptyList(SelectLordListGroup* edge);

 protected:
  void Awake() override;

 private:
  enum class Edge { None, Top, Bottom };
  SelectLordListGroup* AddGroup(std::vector<packet_client2continent::SearchLordInfo> entries,
                                Edge edge);
  void FindRecyclingScroll();
  engine::Vec3 gridStart_{};
  void ShowTexts();
};

void RegisterLordPickerPopups();

}  // namespace login
