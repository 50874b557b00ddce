#pragma once

#include "game/objects/OutfitRecord.h"

#include <optional>
#include <string>

namespace ivel {

class CharSp;

/// Lends the characters to other players' shows, and gives the player's own outfits, choreography and nickname back
/// afterwards. They are kept in memory meanwhile, so that they survive even when the outfit file could not be written.
class FriendShows
{
public:
    explicit FriendShows(CharSp& chars) : _chars(chars) {}
    FriendShows(const FriendShows&) = delete;
    FriendShows& operator=(const FriendShows&) = delete;

    /// From the first show that is taken until the player's own outfits are back.
    bool active() const { return _own.has_value(); }

    /// Takes the oldest queued show that can be read; false when there is none.
    bool takeNext();
    const std::string& nick() const { return _nick; }

    /// Dresses the characters for the show that was taken.
    void putOn();
    /// Does nothing unless a show was taken.
    void restore();

private:
    CharSp& _chars;
    std::optional<OutfitRecord> _own;
    OutfitRecord _show;
    std::string _nick;
};

} // namespace ivel
