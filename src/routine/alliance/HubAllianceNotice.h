// The alliance's notice text and symbol, and the symbol editor's fan-out that keeps its
// sub-lists in step. A family of the request hub (GameRoutine derives from it). Main thread only.
//
//   hub->ReqUpdateAllianceNotice("Rally at dusk");   // held only once the server accepted it
//
// Both replies carry only an error: the held record takes exactly what was sent.
#pragma once

#include <string>
#include <vector>

#include "routine/HubCore.h"
#include "tables/enums/WorldEnums.h"

namespace packet_client2continent {
struct AllianceSymbolOptionData;
}

namespace routine {

class HubAllianceNotice : public virtual HubCore {
 public:
  void ReqUpdateAllianceNotice(const std::string& notice);
  void ReqChangeAllianceSymbol(
      const std::vector<packet_client2continent::AllianceSymbolOptionData>& optionList);

  void NotifyChangeAllianceSymbol();
  void NotifySelectAllianceSymbolColorList(nDataTables::AllianceSymbolValueType valueType);
  void NotifySelectAllianceSymbolShapeList(
      const std::vector<nDataTables::AllianceSymbolValueType>& valueList);
  void NotifySelectAllianceSymbolCategoryList(nDataTables::AllianceSymbolContentsType contentType,
                                              nDataTables::AllianceSymbolOptionType optionType);
};

}  // namespace routine
