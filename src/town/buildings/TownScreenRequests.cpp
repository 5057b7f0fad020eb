/*
 * Holds the single shared set of request hooks, built on first use.
 */
#include "town/buildings/TownScreenRequests.h"

namespace town {

TownScreenRequests& ScreenRequests() {
  static TownScreenRequests requests;
  return requests;
}

}  // namespace town
