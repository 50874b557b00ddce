// The contest server's six picture folders. A picture's name is made from its entry's number and nothing else, so a
// name that a player sends is never stored, and a path that a player asks for is never opened.
#pragma once

#include "localserver/Entry.h"

#include <optional>
#include <string_view>

namespace ivel::server {

class Contest;
class Files;

/// The `filename` of the entry's row.
std::string fileNameOf(const Entry& entry);

std::optional<std::string> findEntryPicture(std::string_view path, Contest& contest, const Files& files);

} // namespace ivel::server
