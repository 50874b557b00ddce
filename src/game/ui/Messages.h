#pragma once

#include "engine/text/TextFormat.h"
#include "game/Lang.h"

#include <span>
#include <string_view>

namespace ivel {

/// What the message box shows and does for one key.
struct Message
{
    /// What OK does besides closing the box.
    enum class Action
    {
        None,
        ShowPhotoBoard,
        ShowCartoonBoard,
        RemovePhoto,
        RemoveCartoon,
        ReportCartoon,
        EmptyPanel,
        EmptyAllPanels,
        Exit,
        Update,
        PlayVideo,
        FollowNotice
    };

    enum class Sound
    {
        Warn,
        Vote,
        None
    };

    std::string_view key;

    /// May hold {a}, the caller's first value; {left} and {max}, the day's contest entries; {n}, the vote progress.
    Words text;

    Action action = Action::None;
    Sound sound = Sound::Warn;
};

/// Every message of the game.
std::span<const Message> messages();

/// Null for a key that does not exist.
const Message* findMessage(std::string_view key);

/// How messages and tips are set in the player's language.
TextFormat messageFormat();

} // namespace ivel
