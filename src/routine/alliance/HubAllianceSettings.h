// The own alliance's settings and administration: name, initial, language, declaration,
// admission rule and national flag; the privilege table and the level names; the paid
// advertisement; the toast for a function above the lord's level; and UpdateAllianceInfo, the
// full refresh of every own-alliance record the server asks for when the alliance changes. A
// family of the request hub (GameRoutine derives from it). Main thread only.
//
//   hub->ReqChangeAllianceName("Dawn Riders");   // the held record takes the sent name on success
//   hub->UpdateAllianceInfo();                   // fourteen requests, then the level names
//
// Replies that carry only an error write what was requested, so the held data changes only after
// the server accepted the change, and exactly to what was sent.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/SystemEnums.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct AllianceGroup2Function;
struct RspAlliancePrivilegeFunction_data;
}  // namespace packet_client2continent

namespace routine {

class HubAllianceSettings : public virtual HubCore {
 public:
  using NamesCallback = std::function<void(const std::vector<std::string>& names)>;
  using PrivilegeCallback = std::function<void(
      const std::shared_ptr<packet_client2continent::RspAlliancePrivilegeFunction_data>&)>;

  void ReqChangeAllianceName(const std::string& allianceName);
  void ReqChangeAllianceInitial(const std::string& initial);
  void ReqChangeAllianceLanguage(nDataTables::SystemLanguageType languageType);
  void ReqUpdateAllianceDeclare(const std::string& msg);
  void ReqUpdateAllianceAdmissionType(nDataTables::AllianceAdmissionType admissType,
                                      uint8_t townLevel, int64_t power);
  // Refused with a toast when the flag is already the alliance's.
  void ReqChangeAllianceNationalFlag(nDataTables::AllianceNationalFlagType flag);
  void ReqAlliancePrivilegeFunction();
  // The reply goes to `callback` in place of the default store.
  void ReqAlliancePrivilegeFunction(PrivilegeCallback callback);
  // The default reply: the table is kept, then its hook.
  void RspAlliancePrivilegeFunction(
      const std::shared_ptr<packet_client2continent::RspAlliancePrivilegeFunction_data>& rsp);
  // Each sent pair sets the held entry's Value, or is appended when the table lacks it.
  void ReqUpdateAlliancePrivilegeFunction(
      const std::vector<packet_client2continent::AllianceGroup2Function>& datas);
  // Names of another alliance never replace the own ones.
  void ReqAlliancePrivilegeLevelNamesByAllianceUUID(const std::string& allianceUUID,
                                                    NamesCallback callback);
  void ReqAlliancePrivilegeLevelNamesByAllianceUUID(NamesCallback callback);
  void ReqChangeAlliancePrivilegeLevelNames(const std::vector<std::string>& nameList);
  void OpenNotEnoughGradeNotiPopup(nDataTables::AlliancePrivilegeFunction function);
  void ReqAllianceAdvertiseByGoldCoin();
  // Shows the alliance advertisement the server holds as a ticker notice.
  void ReqGetAllianceAdvertiseMessage();
  void ReqGetAllianceRecommendTechInfo();
  void ReqGetAlFameGradeContributeInfo();
  void UpdateAllianceInfo();

  void NotifyUpdateAllianceDeclare();
  void NotifyChangeAllianceNationalFlag();
  void NotifyAlliancePrivilegeFunction();
  void NotifyUpdateAlliancePrivilegeFunction();

 private:
  // The refresh's follow-up once the help list is stored: the level names, then the join.
  void AfterRefreshHelpList(bool newAlliance);
};

}  // namespace routine
