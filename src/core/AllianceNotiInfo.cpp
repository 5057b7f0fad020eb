/*
 * Defines the four alliance notice records once for the program, from the field lists in the
 * header.
 */
#include "core/AllianceNotiInfo.h"

namespace core {

CLIENT_RECORD_DEFINE(AllianceMissionNotiInfo, REC_AllianceMissionNotiInfo)
CLIENT_RECORD_DEFINE(AllianceWonderNotiInfo, REC_AllianceWonderNotiInfo)
CLIENT_RECORD_DEFINE(AllianceBuildingNotiInfo, REC_AllianceBuildingNotiInfo)
CLIENT_RECORD_DEFINE(AllianceNotiInfo, REC_AllianceNotiInfo)

}  // namespace core
