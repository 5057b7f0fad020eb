/*
 * Builds the label text for effect names and values and picks the buffs the popup lists. The value
 * functions meet in ValueText, which formats the number by display type and puts it with the
 * colour code into a shared localized string. The forms that take an effect id look its attribute
 * row up first, to learn the name key or the display type. The buff list reads the town holder and
 * the effect tables at the call and returns copies.
 */
#include "rules/hero/EffectTexts.h"

#include "base/Format.h"
#include "base/SaturatingCast.h"
#include "core/Debug.h"
#include "core/GameConst.h"
#include "core/GameData.h"
#include "core/MyTownInfo.h"
#include "protocol/AllianceWarCommands.h"
#include "rules/device/TableCache.h"
#include "rules/text/LocalText.h"
#include "rules/text/TextFormat.h"
#include "rules/text/TimeUtils.h"

namespace rules::GameUtils {

using nDataTables::EffectDisplayType;
namespace pc = packet_client2continent;

namespace {

constexpr std::string_view kCommon = "String_UI_Common";

// The key inside String_UI_Common. The sign flag changes only the two plus types: EDT_PlusRatio
// gives 15 with a sign and 13 without. The minus types keep 12 and 14 either way, and EDT_Time
// falls to the default, 11.
int ValueKey(EffectDisplayType type, bool withSign) {
  switch (type) {
    case EffectDisplayType::EDT_PlusFixedValue:
      return withSign ? 15 : 11;
    case EffectDisplayType::EDT_MinusFixedValue:
      return 12;
    case EffectDisplayType::EDT_PlusRatio:
      return withSign ? 15 : 13;
    case EffectDisplayType::EDT_MinusRatio:
      return 14;
    default:
      return 11;
  }
}

// EDT_Time is tested before the sign flag, so a time reads the same in the signed and unsigned
// forms. The colour code and the finished number are passed as the arguments of the localized
// string, which decides where they stand.
std::string ValueText(EffectDisplayType type, float value, std::string_view colorCode,
                      bool withSign) {
  std::string number;
  if (type == EffectDisplayType::EDT_Time) {
    number = GetTimeTextUseSec_HourFix(base::TruncSaturate<int32_t>(value));
  } else if (withSign) {
    number = GetNumberString(value, 2, true);
    // The signed texts share one key for fixed values and ratios; a ratio keeps its "%" so
    // that an effect reads the same on every screen.
    if (type == EffectDisplayType::EDT_PlusRatio) number += "%";
  } else {
    // The pattern groups thousands and keeps at most three decimals, without padding zeros: 1234.5
    // reads 1,234.5.
    number = base::ToString(base::FormatArg(value), "#,0.###");
  }
  return LocalText(kCommon, ValueKey(type, withSign), std::string(colorCode), number);
}

}  // namespace

std::string GetEffectExplainString(nDataTables::EffectTypeID id, std::string_view colorCode) {
  const auto* row = GetEffect_Attribute(id);
  if (!row) return {};
  return base::Format("{0}{1}", std::string(colorCode),
                      LocalText("String_Explain_Effect", row->EffectNameStringKey));
}

std::string GetEffectValueString(EffectDisplayType _type, float value, std::string_view colorCode) {
  return ValueText(_type, value, colorCode, false);
}

std::string GetEffectValueString(nDataTables::EffectTypeID id, float value,
                                 std::string_view colorCode) {
  // Handled before the row look-up, so this id gives its text even without an attribute row.
  if (id == nDataTables::EffectTypeID::ETI_User_IncreaseFreeBuildTime_Int) {
    // The whole free window in minutes, not the bonus.
    const float minutes =
        (static_cast<float>(core::GameConst::FreeBuildCompleteTimeSec) + value) / 60.0f;
    // With a free window of 300 seconds and a bonus of 120, minutes is 420 / 60 = 7. The colour
    // code is joined in front here, while ValueText passes it as an argument.
    return std::string(colorCode) + LocalText("String_UI_VIP", 40023, minutes);
  }
  const auto* row = GetEffect_Attribute(id);
  if (!row) return {};
  return GetEffectValueString(row->EffectDisplayType, value, colorCode);
}

std::string GetEffectValueWithSignString(EffectDisplayType _type, float value,
                                         std::string_view colorCode) {
  return ValueText(_type, value, colorCode, true);
}

std::string GetApplyEffectString(std::string_view _Text) {
  return base::Format("[85FF38FF]{0}", std::string(_Text));
}

std::vector<pc::Buff> GetBuffPopupDIsplayBuffList() {
  std::vector<pc::Buff> out;
  const auto& town = core::GameData::MyTownInfo;
  if (!town || !town->MyBuffEffectInfo_data || !town->MyBuffEffectInfo_data->BuffEffectInfo)
    return out;
  const auto& list = town->MyBuffEffectInfo_data->BuffEffectInfo->BuffList;
  if (!list) return out;
  // Held for the whole loop, because attribute points into this table's rows.
  auto table = datatables::EffectTable();
  for (const pc::Buff& buff : *list) {
    const nDataTables::cBuff_Attribute* attribute = nullptr;
    for (const auto& row : table->Buff_Attribute) {
      if (row.BuffEffectIDType == static_cast<nDataTables::BuffEffectIDType>(buff.BuffID)) {
        attribute = &row;
        break;
      }
    }
    // An id without a row is logged and skipped; the buffs after it are still listed.
    if (!attribute) {
      core::Debug::Log(core::EditorUtil::DebugMessage("BuffID", buff.BuffID,
                                                      "is not in the Buff_Attribute table"));
      continue;
    }
    for (const auto& display : table->BuffPopupList_Display) {
      if (display.BuffEffectGroupType == attribute->BuffEffectGroupType) {
        out.push_back(buff);
        // One matching display row is enough. Stopping here keeps a buff from being listed twice
        // when its group has several rows.
        break;
      }
    }
  }
  return out;
}

}  // namespace rules::GameUtils
