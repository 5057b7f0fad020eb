// Whether a folder the client keeps files in can be used: made when missing, and a file can be
// written in it. A run whose data folder cannot be written says so and goes on without saving.
//
//   if (std::string why = app::FolderProblem(dataFolder); !why.empty())
//     std::cerr << "warning: the data folder " << dataFolder << " cannot be written: " << why;
#pragma once

#include <filesystem>
#include <string>

namespace app {

// Empty when `folder` exists (or was made) and takes a file; otherwise why not.
std::string FolderProblem(const std::filesystem::path& folder);

}  // namespace app
