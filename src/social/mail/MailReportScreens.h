// Registers the battle report, composing and alliance mail popups by their types; called once
// by the composition root before the mailbox registers its stand-ins.
#pragma once

namespace social {

void RegisterMailReportPopups();

}  // namespace social
