// The palace contest's screens: the palace screen (317) with its emperor or occupier and the
// buttons to every other palace screen, the palace tile's popup (318) with the actions of the
// phase and the player's side, a ballista's popup (319) and the palace help (320).
//
//   hub->OpenPopupForFieldPalace({499, 499}, occupier);   // the tile tap: details for friends
//   auto* help = ui->MakePopup<conquest::PalaceHelpPopup>(ui::PopupType::PalaceHelp);
//   help->SetStartTab(nDataTables::PalaceHelpType::PHT_Ballista);
//
// Each popup only reads the palace holder and the viewport's palace and ballistas, and rebuilds
// in the hub's palace hooks. Main thread only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/SmallHolders.h"
#include "protocol/BattleRecords.h"
#include "protocol/FieldObjectRecords.h"
#include "protocol/WorldContentCommands.h"
#include "tables/enums/WorldEnums.h"
#include "ui/UIManager.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Layout.h"
#include "widgets/Sprite.h"
#include "widgets/View.h"

namespace conquest {

// The war type, the palace records and the player's side are members, so setup, the per-frame
// Update and the button handlers all see the same values. The records are pointers that start
// null, so code that can run before they are filled has to test them first.
class PalacePopup : public ui::PopupController {
 public:
  // Message, Alliance, Nickname and Picture have paths below this node, so switching it off takes
  // them with it. Generation and State sit outside and keep their own visibility.
  widgets::Part<engine::Object> lordObj{this, "Lord"};
  widgets::Part<engine::Object> messageObj{this, "Lord/Message"};
  widgets::Part<engine::Object> allianceObj{this, "Lord/Alliance"};
  widgets::Part<widgets::UILabel> generationLabel{this, "Generation"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Lord/Nickname"};
  widgets::Part<widgets::UILabel> allianceNameLabel{this, "Lord/Alliance/Name"};
  widgets::Part<engine::Object> symbolAnchor{this, "Lord/Alliance/Symbol"};
  widgets::Part<widgets::UILabel> messageLabel{this, "Lord/Message/Label"};
  widgets::Part<widgets::UILabel> stateLabel{this, "State"};
  widgets::Part<widgets::UITexture> lordTexture{this, "Lord/Picture"};
  widgets::Part<widgets::UIButton> positionButton{this, "Buttons/PositionButton"};
  widgets::Part<widgets::UIButton> depotButton{this, "Buttons/DepotButton"};
  widgets::Part<widgets::UIButton> liberationButton{this, "Buttons/LiberationButton"};
  widgets::Part<widgets::UIButton> messageButton{this, "Buttons/MessageButton"};
  widgets::Part<widgets::UIButton> settingButton{this, "Buttons/SettingButton"};
  widgets::Part<widgets::UIButton> hallButton{this, "Buttons/HallButton"};
  widgets::Part<widgets::UIButton> battleRecordButton{this, "Buttons/BattleRecordButton"};
  widgets::Part<widgets::UIButton> privilegeButton{this, "Buttons/PrivilegeButton"};
  widgets::Part<widgets::UIButton> helpButton{this, "HelpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  widgets::Part<widgets::UIButton> closeAllButton{this, "CloseAllButton"};

  // Protected is just a defined starting value. Until the field has been written, it says nothing
  // about the phase the palace is really in.
  core::PalaceWarType warType = core::PalaceWarType::Protected;
  // Shared ownership keeps this record alive while the popup holds it, even if its source drops
  // it. If the source swaps in a new record, this pointer still refers to the old one until it is
  // assigned again.
  std::shared_ptr<packet_client2continent::FieldPalaceObjShortInfo> fieldPalaceInfo;
  std::shared_ptr<packet_client2continent::ShortPalaceSummaryInfo> shortPalaceInfo;
  nDataTables::IdentificationFriendOrFoeType identificationFromFieldPalaceType =
      nDataTables::IdentificationFriendOrFoeType::IFFT_None;

  void Init();
  void SetPopup();
  void OnPosition();
  void OnDepot();
  void OnGreatmanLiberation();
  // Takes both the alliance's id and its name, so the caller that passes on a choice has to supply
  // the two together and the method needs no lookup to turn one into the other.
  void OnGreatmanLiberation_CB(const std::string& allianceUUID, const std::string& allianceName);
  void OnEmperorMessage();
  void OnSetting();
  void OnEmperorHall();
  void OnBattleRecord();
  void OnHelpEmperorPrivilege();
  void OnHelpPalace();
  void OnCloseAllPopup();

 protected:
  void Awake() override;
  void Start() override;
  // Runs each frame while the popup is active, so keep the work here small and allow for records
  // that are still null.
  void Update() override;
};

class PalaceFieldPopup : public ui::PopupController {
 public:
  // The layout splits twice: Occupier against NoOccupier, then Alliance against NoAlliance inside
  // Occupier. That gives three blocks, each with its own State label, so a state text has to go to
  // the label of the block being shown.
  widgets::Part<engine::Object> occupierObj{this, "Occupier"};
  widgets::Part<engine::Object> emptyOccupierObj{this, "NoOccupier"};
  widgets::Part<engine::Object> allianceObj{this, "Occupier/Alliance"};
  widgets::Part<engine::Object> noAllianceObj{this, "Occupier/NoAlliance"};
  // Sits directly under Occupier, outside both inner blocks, so it stays visible whichever of
  // Alliance and NoAlliance is switched on.
  widgets::Part<widgets::UILabel> generationLabel{this, "Occupier/Generation"};
  widgets::Part<widgets::UILabel> allianceNameLabel{this, "Occupier/Alliance/Name"};
  widgets::Part<engine::Object> symbolAnchor{this, "Occupier/Alliance/Symbol"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Occupier/Alliance/Nickname"};
  widgets::Part<widgets::UILabel> stateLabel{this, "Occupier/Alliance/State"};
  widgets::Part<widgets::UILabel> noAllianceNicknameLabel{this, "Occupier/NoAlliance/Nickname"};
  widgets::Part<widgets::UILabel> noAllianceStateLabel{this, "Occupier/NoAlliance/State"};
  widgets::Part<widgets::UILabel> helpLabel{this, "NoOccupier/Help"};
  widgets::Part<widgets::UILabel> emptyStateLabel{this, "NoOccupier/State"};
  // Unlike the picture in PalacePopup, this one hangs from the popup's root. Hiding Occupier does
  // not hide it, so an empty palace needs it handled separately.
  widgets::Part<widgets::UITexture> lordTexture{this, "Picture"};
  // A child of the bookmark button: hiding the button hides the mark too, while the mark can be
  // switched without affecting the button.
  widgets::Part<engine::Object> bookmarkMark{this, "BookmarkButton/Marked"};
  widgets::Part<widgets::UIButton> showPalaceButton{this, "Buttons/ShowPalaceButton"};
  widgets::Part<widgets::UIButton> assembleAttackButton{this, "Buttons/RallyButton"};
  widgets::Part<widgets::UIButton> attackButton{this, "Buttons/AttackButton"};
  widgets::Part<widgets::UIButton> scoutButton{this, "Buttons/ScoutButton"};
  widgets::Part<widgets::UIButton> appointmentEmperorButton{this, "Buttons/AppointButton"};
  widgets::Part<widgets::UIButton> enthronmentEmperorButton{this, "Buttons/EnthroneButton"};
  widgets::Part<widgets::UIButton> supportTroopButton{this, "Buttons/ReinforceButton"};
  widgets::Part<widgets::UIButton> showOccupierUnitButton{this, "Buttons/OccupiersButton"};
  widgets::Part<widgets::UIButton> returnMarchButton{this, "Buttons/ReturnButton"};
  widgets::Part<widgets::UIButton> transferButton{this, "Buttons/TransferButton"};
  widgets::Part<widgets::UIButton> bookmarkButton{this, "BookmarkButton"};
  widgets::Part<widgets::UIButton> battleRecordButton{this, "BattleRecordButton"};
  widgets::Part<widgets::UIButton> helpButton{this, "HelpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  // Non-owning pointer to the nickname label of the block in use, for example
  // Occupier/NoAlliance/Nickname for a lord without an alliance. It is null until a block has been
  // chosen, so test it before writing.
  widgets::UILabel* commonNicknameLabel = nullptr;
  widgets::UILabel* commonStateLabel = nullptr;
  std::shared_ptr<packet_client2continent::FieldPalaceObjShortInfo> palaceShort;
  core::PalaceWarType warType = core::PalaceWarType::Protected;
  std::shared_ptr<packet_client2continent::ShortPalaceSummaryInfo> shortPalaceInfo;
  nDataTables::IdentificationFriendOrFoeType identificationFromFieldPalaceType =
      nDataTables::IdentificationFriendOrFoeType::IFFT_None;
  // Null when the popup was opened without a fetched detail, so code that reads it needs a path
  // that works from the short record alone.
  std::shared_ptr<packet_client2continent::RspGetPalaceFieldObjDetailInfo_data> palaceDetail;
  // Starts empty. A filled position has two entries, as in {499, 499}, so check the size before
  // indexing.
  std::vector<int32_t> palacePos;

  // Before the view starts: the detail the hub fetched for a friendly palace (or none).
  void SetInfo(const packet_client2continent::RspGetPalaceFieldObjDetailInfo_data* detail);
  void Init();
  void SetPopup();
  void ResetInfo();
  void SetBookmark();
  void OnShowPalace();
  void OnAttack();
  void OnAssembleAttack();
  void OnScout();
  void OnSupportTroop();
  void OnReturn();
  void OnShowOccupierUnit();
  void OnTransfer();
  void OnAppointmentEmperor();
  void OnEnthronmentEmperor();
  void OnAddBookmark();
  void OnBattleRecord();
  void OnHelp();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  // The list's backing array lasts just for the calling statement. Use the pointers during the
  // call and do not keep the list itself.
  void ShowButtons(std::initializer_list<widgets::UIButton*> buttons);
  // The alliance or no-alliance block of the lord shown, and the labels the countdown writes.
  void SetOccupierLabels(
      const std::optional<std::string>& allianceUUID, const std::optional<std::string>& initial,
      const std::optional<std::string>& name,
      const std::optional<std::vector<packet_client2continent::AllianceSymbolOptionData>>& symbol);
  bool MyMarchStationed() const;
  // Relies on the labels picked by SetOccupierLabels, so it has to run after that choice. A change
  // of occupier that moves the lord to the other block needs the labels picked again first, or the
  // countdown goes to a hidden one.
  void WriteCountdown();
};

// Declares no Update of its own: a changed palace reaches it through Refresh and the remaining
// time through OnUpdatePalaceBallistaAttackSec, both called from outside.
class PalaceBallistaFieldPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> emptyOccupierObj{this, "NoOccupier"};
  widgets::Part<engine::Object> occupierObj{this, "Occupier"};
  widgets::Part<engine::Object> allianceObj{this, "Occupier/Alliance"};
  widgets::Part<widgets::UILabel> allianceNameLabel{this, "Occupier/Alliance/Name"};
  widgets::Part<engine::Object> symbolAnchor{this, "Occupier/Alliance/Symbol"};
  widgets::Part<widgets::UILabel> nicknameLabel{this, "Occupier/Alliance/Nickname"};
  // Lies beside Alliance, not inside a block of its own as in PalaceFieldPopup, so hiding Alliance
  // leaves this label showing unless it is switched off as well.
  widgets::Part<widgets::UILabel> noAllianceNicknameLabel{this, "Occupier/Nickname"};
  widgets::Part<widgets::UILabel> attackTimeLabel{this, "AttackTime"};
  widgets::Part<engine::Object> effectGrid{this, "Effects"};
  widgets::Part<widgets::UIButton> helpButton{this, "HelpButton"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};

  // Held by value, so it is a snapshot that does not follow the viewport. After a palace change it
  // is out of date until Refresh replaces it.
  packet_client2continent::FieldPalaceObjShortInfo fieldPalaceFortressInfo;

  void SetInfo(const packet_client2continent::FieldPalaceObjShortInfo& info);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  // Finds its ballista again in the viewport after a palace change.
  void Refresh();
  // The argument is a number of seconds left, not a point in time, so it must not be compared with
  // the server clock.
  void OnUpdatePalaceBallistaAttackSec(int64_t remainSec);
  void OnHelp();

 protected:
  void Awake() override;

 private:
  bool Firing() const;
};

// One help topic: its tab and, while chosen, its texts.
class PalaceHelpList : public widgets::ClonableView<PalaceHelpList> {
 public:
  widgets::Part<widgets::UIToggle> toggle{this, "Tab"};
  widgets::Part<widgets::UILabel> tabLabel{this, "Tab/Label"};
  // Title, Help and Detail are children of this object, so switching it shows or hides the three
  // texts together. The tab is outside it and stays clickable while the texts are hidden.
  widgets::Part<engine::Object> contentObj{this, "Content"};
  widgets::Part<widgets::UILabel> titleLabel{this, "Content/Title"};
  widgets::Part<widgets::UILabel> helpLabel{this, "Content/Help"};
  widgets::Part<widgets::UILabel> detailLabel{this, "Content/Detail"};
  nDataTables::PalaceHelpType palaceHelpType = nDataTables::PalaceHelpType::PHT_None;

  void SetInfo(nDataTables::PalaceHelpType type, int32_t titleKey, int32_t helpKey,
               int32_t detailKey);
  void Show(bool on);
};

class PalaceHelpPopup : public ui::PopupController {
 public:
  widgets::Part<engine::Object> grid{this, "Tabs"};
  // Every tab's content sits here; a tab turned on starts from the top.
  widgets::Part<widgets::UIScrollView> contentScroll{this, "Scroll"};
  widgets::Part<widgets::UIButton> backButton{this, "BackButton"};
  // PHT_None means that no particular tab was asked for, so it must not be treated as a topic to
  // look up.
  nDataTables::PalaceHelpType startPalaceHelpType = nDataTables::PalaceHelpType::PHT_None;

  void SetStartTab(nDataTables::PalaceHelpType type);
  void SetQueuedArgs(const std::vector<std::any>& args) override;
  void Select(nDataTables::PalaceHelpType type);

 protected:
  void Awake() override;

 private:
  void Build();
  // Weak handles do not keep the rows alive. A row may have been destroyed since it was stored, so
  // test the result of Get before using it.
  std::vector<engine::WeakHandle<PalaceHelpList>> rows_;
  nDataTables::PalaceHelpType firstType_ = nDataTables::PalaceHelpType::PHT_None;
};

// Opens the palace help on a tab.
void OpenPalaceHelp(nDataTables::PalaceHelpType type);

void RegisterPalacePopups();

}  // namespace conquest
