// The tables of the local server, and the one way to open them.
#pragma once

#include "localserver/Database.h"

namespace ivel::server {

/// Opens the database in the folder (in memory for an empty path) and makes what is missing. A damaged file is set
/// aside under another name, since the game cannot pass its title without a server.
Database openDatabase(const std::filesystem::path& folder);

} // namespace ivel::server
