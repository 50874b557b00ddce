#pragma once

#include <string_view>

namespace ivel {

/// Does what a text or image notice invites the player to: opens an offerwall, or an address.
void followNoticeAction(std::string_view action);

} // namespace ivel
