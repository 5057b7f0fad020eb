// The cash-package choice kept beside the replies in GameData: the representative package on
// the main screen, none at start and after every reset.
//
//   if (const auto& rep = core::CashPackageHolders::RepresentativePackage) show(rep->PackageInfo);
//
// The record's fields are table rows, which this layer cannot see: it is defined with the rules
// that choose it (rules/package/RepresentativePackage.h).
#pragma once

#include <memory>

namespace core {

struct RepresentativePackageDataGroup;

struct CashPackageHolders {
  static std::shared_ptr<const RepresentativePackageDataGroup> RepresentativePackage;
};

}  // namespace core
