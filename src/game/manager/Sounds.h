/*
 * Gives each effect sound a constant of its own type, for SoundMgr::playSound to take; a bare
 * string literal does not convert to EffectSound by itself. The common sounds go another way, by
 * number through playCSound.
 */
#pragma once

// The names of the game's sounds.

#include <string_view>

namespace ivel {

/// An effect sound, by the name of its asset.
struct EffectSound
{
    // The view owns no text, so the characters must outlive every copy of the struct. The string
    // literals below last for the whole run.
    std::string_view name;
};

constexpr EffectSound SOUND_VOTE{"SOUND_VOTE"};
constexpr EffectSound SOUND_SET{"SOUND_SET"};
constexpr EffectSound SOUND_RESET{"SOUND_RESET"};
constexpr EffectSound SOUND_RANDOM{"SOUND_RANDOM"};
constexpr EffectSound SOUND_NICK{"SOUND_NICK"};
constexpr EffectSound SOUND_LOOK{"SOUND_LOOK"};
constexpr EffectSound SOUND_CLICK{"SOUND_CLICK"};
constexpr EffectSound SOUND_ROTATE{"SOUND_ROTATE"};
constexpr EffectSound SOUND_WIN{"SOUND_WIN"};
constexpr EffectSound SOUND_UPLOAD{"SOUND_UPLOAD"};
// Offers::build hands this sound and SOUND_POP_CLOSE to both offer popups.
constexpr EffectSound SOUND_POP_OPEN{"SOUND_POP_OPEN"};
constexpr EffectSound SOUND_POP_CLOSE{"SOUND_POP_CLOSE"};
constexpr EffectSound SOUND_PHOTO{"SOUND_PHOTO"};
constexpr EffectSound SOUND_PHOTO_OPEN{"SOUND_PHOTO_OPEN"};
constexpr EffectSound SOUND_PHOTO_CLOSE{"SOUND_PHOTO_CLOSE"};
constexpr EffectSound SOUND_FOCUS{"SOUND_FOCUS"};
constexpr EffectSound SOUND_LOADING{"SOUND_LOADING"};
constexpr EffectSound SOUND_LEVELUP{"SOUND_LEVELUP"};
constexpr EffectSound SOUND_CLAP1{"SOUND_CLAP1"};
constexpr EffectSound SOUND_CLAP2{"SOUND_CLAP2"};
constexpr EffectSound SOUND_CLAP3{"SOUND_CLAP3"};
constexpr EffectSound SOUND_CHAR_CHANGE{"SOUND_CHAR_CHANGE"};
constexpr EffectSound SOUND_STAR_MAKE{"SOUND_STAR_MAKE"};
constexpr EffectSound SOUND_STAR_CLICK{"SOUND_STAR_CLICK"};
constexpr EffectSound SOUND_STAR_BIG{"SOUND_STAR_BIG"};
constexpr EffectSound SOUND_STAR_GET{"SOUND_STAR_GET"};
// Offers::grant starts this sound and the next two together.
constexpr EffectSound SOUND_BUY0{"SOUND_BUY0"};
constexpr EffectSound SOUND_BUY1{"SOUND_BUY1"};
constexpr EffectSound SOUND_BUY2{"SOUND_BUY2"};

} // namespace ivel
