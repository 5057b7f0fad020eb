// The running client's seams, each declared once: the service slots, hook structs, static
// sources and hooks, building-check openers and town request names through which a lower layer
// reaches a later one. The composition root fills those without a `waitsFor`; the others wait for
// the feature named there and stay at their stand-in (an empty hook, a logged name, the "no
// tutorial" service) until it lands. docs/architecture.md ("Seams") lists the same rows, and the
// wiring test holds the code, the list and the document together.
//
//   for (const app::Seam& s : app::DeclaredSeams())
//     if (s.waitsFor.empty() && !s.filled()) ...;   // a seam the root forgot
//
// Hooks that a view fills while it lives (the town's move hooks, the effect views) are not
// seams of the root and are not listed.
#pragma once

#include <span>
#include <string_view>

namespace app {

enum class SeamKind { Service, Hook, Opener, TownRequest };

struct Seam {
  SeamKind kind;
  std::string_view name;      // as the code names it
  std::string_view owner;     // the file that declares it
  std::string_view waitsFor;  // the later feature that fills it; empty: the root fills it
  // Whether something other than the stand-in is installed; null for a town request name,
  // which town::HubHasTownRequest answers.
  bool (*filled)();
};

std::span<const Seam> DeclaredSeams();

}  // namespace app
