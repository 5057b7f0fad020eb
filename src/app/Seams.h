// The running client's seams, each declared once: the service slots, hook structs, static
// sources and hooks, building-check openers, town request names, the stubs that log a missing
// step, the service methods whose body is empty and the popup types that open a placeholder,
// through which a lower layer reaches a later one. The composition root fills those without a
// `waitsFor`; the others wait for the feature named there and for the operation `fillsWith` names,
// and stay at their stand-in (an empty hook, a logged name, the "no tutorial" service) until it
// lands. docs/architecture.md ("Seams") lists the same rows, and the wiring test holds the code,
// the list and the document together: a wait whose operation exists in src/ fails it, so a wait
// ends the day its feature lands.
//
//   for (const app::Seam& s : app::DeclaredSeams())
//     if (s.waitsFor.empty() && !s.filled()) ...;   // a seam the root forgot
//
// A stub logs its seam's name through routine::LogNotInHubYet, never a free text.
//
// Hooks that a view fills while it lives (the town's move hooks, the effect views) are not
// seams of the root and are not listed.
#pragma once

#include <span>
#include <string_view>

namespace app {

enum class SeamKind {
  Service,
  Hook,
  Opener,
  TownRequest,
  Stub,           // a call that logs the seam's name instead of the step
  ServiceMethod,  // a method of the root's service implementations with an empty body
  Popup,          // a popup type the code opens that has no screen yet (a placeholder opens)
};

struct Seam {
  SeamKind kind;
  std::string_view name;      // as the code names it
  std::string_view owner;     // the file that declares it
  std::string_view waitsFor;  // the later feature that fills it; empty: the root fills it
  // The qualified operation that will fill a waiting seam (e.g. `rules::GameUtils::MoveInitField`);
  // empty when the root fills it.
  std::string_view fillsWith;
  // Whether something other than the stand-in is installed; null for a town request name,
  // which town::HubHasTownRequest answers, and for stubs and empty service methods, which wait
  // by their kind (the wiring test reads their source).
  bool (*filled)();
};

std::span<const Seam> DeclaredSeams();

}  // namespace app
