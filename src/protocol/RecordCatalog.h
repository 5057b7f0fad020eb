// Catalogues of the declared continent records, one per declaring header, for start-up checks,
// tests and tools that walk every record (see base/Record.h for the descriptors).
//
//   for (const protocol::CommandRecords& c : protocol::TownCommands())
//     log(c.command, c.request->name, c.reply->name);
#pragma once

#include "base/Record.h"

namespace protocol {

// One command's request and reply records.
struct CommandRecords {
  const char* command;  // the command's name, as its CommandID member spells it
  const base::RecordDesc* request;
  const base::RecordDesc* reply;
};

}  // namespace protocol
