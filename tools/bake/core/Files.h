#pragma once

// Whole files in and out. Failures are thrown as BakeError.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ivel::bake {

using Path = std::filesystem::path;

/// The content of a file, text or not.
using Bytes = std::string;

Bytes readFile(const Path& file);

/// Writes beside the file and renames, so that nobody sees half of it. Makes the folders on the way.
void writeFile(const Path& file, std::string_view bytes);

/// Leaves a file that already has this content untouched, so that the build does not redo what follows from it.
void writeIfChanged(const Path& file, std::string_view bytes);

/// The files below a folder, sorted, without hidden ones. A missing folder has none.
std::vector<Path> listFiles(const Path& folder, std::string_view extension = {});

} // namespace ivel::bake
