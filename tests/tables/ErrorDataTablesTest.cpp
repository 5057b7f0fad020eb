/*
 * Loads the error sheets of the source tree into the process-wide table store and checks which
 * popup or text belongs to a command and error code. The store reads its sheets through the
 * resource manager, so the resources must be registered before the first load and unregistered
 * before the local object dies. The lookup object is made once and keeps answering after the store
 * is reset, so its answers follow what the store holds at the time of the call.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Resmanager.h"
#include "engine/Resources.h"
#include "tables/DataTables.h"
#include "tables/ErrorDataTables.h"

namespace {

using nDataTables::ErrorPopupActionType;

TEST(ErrorDataTablesTest, FirstRowOfTheShippedSheetsAnswers) {
  // Without the variable the sheets are looked for below the working directory.
  const char* root = std::getenv("CLIENT_SOURCE_DIR");
  engine::Resources resources(std::filesystem::path(root ? root : ".") / "resources/3_AssetBundle");
  core::Resmanager::SetBuiltInResources(&resources);
  auto& dt = datatables::DataTables::instance();
  dt.Reset();
  // Loads just the error part of the sheets, which is why the coupon lookup further down finds
  // nothing yet.
  dt.LoadErrorDataAtResFolder();
  const datatables::ErrorDataTables errors;

  auto toast = errors.FindContinentError(packet_client2continent::CommandID::ChangeNicknameByItem,
                                         nDataTables::ErrorCode::EC_InvalidParam);
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->ErrorPopupActionType, ErrorPopupActionType::EPAT_NotiPopup);
  // A pair with no row gives an empty result rather than a default popup.
  EXPECT_FALSE(errors.FindContinentError(packet_client2continent::CommandID::Login,
                                         nDataTables::ErrorCode::EC_None));
  // A refused item use or short wallet names its own text, not the generic one.
  using packet_client2continent::CommandID;
  const struct {
    CommandID command;
    nDataTables::ErrorCode error;
    int32_t key;
  } own[] = {{CommandID::UseItem, nDataTables::ErrorCode::EC_InsufficientItem, 5},
             {CommandID::AccelerateHammer, nDataTables::ErrorCode::EC_InsufficientItem, 5},
             {CommandID::AccelerateTownTech, nDataTables::ErrorCode::EC_InsufficientItem, 5},
             {CommandID::ConstructBuilding, nDataTables::ErrorCode::EC_InsufficientWallet, 25},
             {CommandID::ResearchTownTech, nDataTables::ErrorCode::EC_InsufficientWallet, 25}};
  for (const auto& c : own) {
    const auto row = errors.FindContinentError(c.command, c.error);
    ASSERT_TRUE(row) << base::EnumName(c.command);
    EXPECT_EQ(row->StringKey, c.key) << base::EnumName(c.command);
  }
  auto update =
      errors.FindWorldError(packet_client2login::WorldPacketType::LoginByExtAuth,
                            packet_client2login::Client2LoginErrorCode::CL2LG_EC_ServiceNotReady);
  ASSERT_TRUE(update);
  EXPECT_EQ(update->ErrorPopupActionType, ErrorPopupActionType::EPAT_CheckUpdate);
  // The coupon errors come only with the full group.
  EXPECT_FALSE(errors.FindGetError(5));
  // After the reset the next lookup brings in the full group by itself, so the same call that
  // failed above now finds row 5.
  dt.Reset();
  EXPECT_EQ(errors.FindGetError(5)->StringKey, 5);

  dt.Reset();
  core::Resmanager::SetBuiltInResources(nullptr);
}

}  // namespace
