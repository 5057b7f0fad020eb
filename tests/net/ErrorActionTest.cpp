// Error codes to toasts, popups and actions.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "net/NetworkErrorActionManager.h"
#include "support/CoreServices.h"
#include "support/GameDataReset.h"
#include "support/NetworkFakes.h"

namespace {

using nDataTables::ErrorCode;
using nDataTables::ErrorPopupActionType;
using net::NetworkErrorActionManager;
using packet_client2continent::CommandID;
using packet_client2login::Client2LoginErrorCode;
using NetPopup = core::services::NetPopup;
using NetStateChange = core::services::NetStateChange;

// Drives the error manager with fake tables, UI and hub, and reads from the fakes what it did. A
// test puts a row into a table, reports an error for a command, and looks at the toasts, popups,
// state changes and hub calls that follow. A row gives the action and the text key. For popup rows
// the action waits until OK is pressed. The three scoped members put fresh services and game data
// in place for each test, so nothing recorded carries over.
class ErrorActionTest : public ::testing::Test {
 protected:
  test::ScopedCoreServices core_;
  test::ScopedNetworkServices net_;
  test::ScopedGameDataReset gameData_;
};

TEST_F(ErrorActionTest, ToastRowShowsOnlyAToast) {
  net_.tables.continent[{CommandID::BuyAndUseItem, ErrorCode::EC_Apifail}] = {
      ErrorPopupActionType::EPAT_NotiPopup, 12};
  // Opened beforehand so the test can tell whether the error closes it. A toast leaves it open.
  net_.ui.OpenPopup(NetPopup::ConnectIndicator);
  NetworkErrorActionManager::UseCommonErrorAction(CommandID::BuyAndUseItem, ErrorCode::EC_Apifail);
  EXPECT_EQ(net_.hub.toasts, (std::vector<std::string>{"String_Explain_ContinentError:12"}));
  EXPECT_TRUE(net_.ui.errorTexts.empty());
  EXPECT_TRUE(net_.ui.IndicatorOpen());
}

TEST_F(ErrorActionTest, PopupRowRunsItsActionOnOk) {
  net_.tables.continent[{CommandID::BuyAndUseItem, ErrorCode::EC_Apifail}] = {
      ErrorPopupActionType::EPAT_GoTown, 40};
  net_.ui.OpenPopup(NetPopup::ConnectIndicator);
  NetworkErrorActionManager::UseCommonErrorAction(CommandID::BuyAndUseItem, ErrorCode::EC_Apifail);
  ASSERT_EQ(net_.ui.errorTexts.size(), 1u);
  EXPECT_EQ(net_.ui.errorTexts[0], "String_Explain_ContinentError:40");
  // Unlike a toast, the error popup takes the waiting indicator away.
  EXPECT_FALSE(net_.ui.IndicatorOpen());
  // The action runs only now, and the recorded state change comes from this press.
  net_.ui.PressOk();
  EXPECT_EQ(net_.ui.stateChanges, (std::vector<NetStateChange>{NetStateChange::MyTown}));
}

TEST_F(ErrorActionTest, MissingRowShowsTheGenericTextWithTheNamesAndOkOnlyCloses) {
  // Key 0 of the sheet is the generic text. {0} takes the command's name and {1} the error code's
  // name.
  core_.localization.texts[{"String_Explain_ContinentError", 0}] = "cmd {0} err {1}";
  NetworkErrorActionManager::UseCommonErrorAction(CommandID::Login, ErrorCode::EC_Disconnect);
  ASSERT_EQ(net_.ui.errorTexts.size(), 1u);
  EXPECT_EQ(net_.ui.errorTexts[0], "cmd Login err EC_Disconnect");
  // No callback is set, so pressing OK has nothing to run beyond closing the popup.
  EXPECT_FALSE(net_.ui.errorOk);
}

TEST_F(ErrorActionTest, PopupThatCannotOpenAsksForTheReportPopup) {
  // With the error popup refused, the manager falls back to the report popup, asked for once.
  net_.ui.canOpenErrorPopup = false;
  NetworkErrorActionManager::UseCommonErrorAction(CommandID::Login, ErrorCode::EC_Apifail);
  EXPECT_EQ(net_.ui.reportPopups, 1);
}

TEST_F(ErrorActionTest, MaintenanceRowBeforeAndAfterTheLogin) {
  // World errors have a table of their own, keyed by packet type and login error code.
  net_.tables.world[{net::WorldPacketType::LoginByExtAuth,
                     Client2LoginErrorCode::CL2LG_EC_ServiceNotReady}] = {
      ErrorPopupActionType::EPAT_CheckUpdate, 3};
  NetworkErrorActionManager::UseWorldErrorAction(net::WorldPacketType::LoginByExtAuth,
                                                 Client2LoginErrorCode::CL2LG_EC_ServiceNotReady,
                                                 11, 22);
  // Before the login is complete the two numbers are passed on, in order, to the server check, and
  // the game state stays as it is.
  EXPECT_EQ(net_.ui.serverChecks, (std::vector<std::pair<int64_t, int64_t>>{{11, 22}}));
  EXPECT_TRUE(net_.ui.stateChanges.empty());
  // Only this flag differs between the two identical calls. Once the login is complete, the same
  // row restarts the game instead.
  core::GameData::isLoginStateComplete = true;
  NetworkErrorActionManager::UseWorldErrorAction(net::WorldPacketType::LoginByExtAuth,
                                                 Client2LoginErrorCode::CL2LG_EC_ServiceNotReady,
                                                 11, 22);
  EXPECT_EQ(net_.ui.stateChanges, (std::vector<NetStateChange>{NetStateChange::Restart}));
  EXPECT_TRUE(net_.ui.errorTexts.empty());
}

TEST_F(ErrorActionTest, WorldErrorWithoutRowQuitsOnOk) {
  // The table has no row for this pair, and the two trailing numbers are left to their defaults.
  NetworkErrorActionManager::UseWorldErrorAction(net::WorldPacketType::ObserveContinent,
                                                 Client2LoginErrorCode::CL2LG_EC_Retry);
  ASSERT_EQ(net_.ui.errorTexts.size(), 1u);
  // The sheet's words, not a developer's line with the code's name.
  EXPECT_EQ(net_.ui.errorTexts[0], "String_Explain_WorldError:0");
  net_.ui.PressOk();
  EXPECT_EQ(net_.hub.quits, 1);
}

TEST_F(ErrorActionTest, EachActionDoesItsOneThing) {
  struct Case {
    ErrorPopupActionType action;
    std::vector<std::string> hubCalls;
    std::vector<NetStateChange> changes;
    std::vector<std::pair<NetPopup, bool>> popups;
  };
  // The columns are the hub calls, the state changes and the popup events, where true opens and
  // false closes. Empty columns are compared too, so an action that does something extra fails.
  // The order within a column counts: the market page has to be opened before the quit.
  const std::vector<Case> cases = {
      {ErrorPopupActionType::EPAT_None, {}, {}, {{NetPopup::NetworkError, false}}},
      {ErrorPopupActionType::EPAT_CloseAPK, {"Quit"}, {}, {}},
      {ErrorPopupActionType::EPAT_NetworkReconnect, {}, {}, {}},
      {ErrorPopupActionType::EPAT_Restart, {}, {NetStateChange::Restart}, {}},
      {ErrorPopupActionType::EPAT_GoBuyGoldCoin, {}, {}, {{NetPopup::GoldPackageShop, true}}},
      {ErrorPopupActionType::EPAT_GoInventory, {}, {}, {{NetPopup::InventoryShop, true}}},
      {ErrorPopupActionType::EPAT_GoField, {}, {NetStateChange::Field}, {}},
      {ErrorPopupActionType::EPAT_ResetInventoryData,
       {"ReqInventory 1", "ReqInventory 4", "ReqInventory 3", "ReqInventory 5"},
       {},
       {}},
      {ErrorPopupActionType::EPAT_ResetWalletData, {"ReqWallet"}, {}, {}},
      {ErrorPopupActionType::EPAT_ResetStaminaData, {"ReqMyLordInfo"}, {}, {}},
      {ErrorPopupActionType::EPAT_GoToAppMarket, {"OpenMarketPage", "Quit"}, {}, {}},
      {ErrorPopupActionType::EPAT_ResetTroopData, {"ReqTroopInTown"}, {}, {}},
      {ErrorPopupActionType::EPAT_ResetAllianceInfoData, {"ReqAllianceInfo"}, {}, {}},
      {ErrorPopupActionType::EPAT_OpenLoginPopup, {}, {}, {{NetPopup::SignAccount, true}}},
      {ErrorPopupActionType::EPAT_ResetPowerData, {"ResetPower"}, {}, {}},
      {ErrorPopupActionType::EPAT_ResetAccumAttendEventData, {"ReqAccumAttendEvent"}, {}, {}},
      {ErrorPopupActionType::EPAT_ResetAllianceAdmissionList, {"ReqAllianceAdmissionList"}, {}, {}},
      {static_cast<ErrorPopupActionType>(23), {}, {}, {}},
  };
  for (const Case& c : cases) {
    // New services for each case, so the recorded lists start empty and hold the effects of one
    // action only.
    test::ScopedNetworkServices fresh;
    // Marked open directly, which records no event, so that EPAT_None has a popup to close.
    fresh.ui.open[NetPopup::NetworkError] = true;
    NetworkErrorActionManager::ErrorActionCallback(c.action);
    // Names the action in any failure below, since the loop runs the same three checks for every
    // case.
    SCOPED_TRACE(base::EnumName(c.action));
    EXPECT_EQ(fresh.hub.calls, c.hubCalls);
    EXPECT_EQ(fresh.ui.stateChanges, c.changes);
    EXPECT_EQ(fresh.ui.popupEvents, c.popups);
  }
  // The viewport is asked for only on the world map.
  test::ScopedNetworkServices field;
  // These services start outside the world map, so the first call must ask for nothing. The same
  // action is repeated after the state changes to Field.
  NetworkErrorActionManager::ErrorActionCallback(ErrorPopupActionType::EPAT_UpdateViewPort);
  EXPECT_TRUE(field.hub.calls.empty());
  field.ui.state = core::services::NetGameState::Field;
  NetworkErrorActionManager::ErrorActionCallback(ErrorPopupActionType::EPAT_UpdateViewPort);
  EXPECT_EQ(field.hub.calls, (std::vector<std::string>{"ReqFieldViewport"}));
}

}  // namespace
