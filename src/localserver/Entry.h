// One photo or cartoon strip of the contest, without its pictures.
#pragma once

#include <cstdint>
#include <string>

namespace ivel::server {

/// The values are stored in the database.
enum class EntryKind
{
    Photo = 0,
    Strip = 1
};

/// A photo has only the whole picture; a strip's thumbnail is its first panel.
enum class PictureSize
{
    Whole,
    Thumbnail
};

struct Entry
{
    std::int64_t idx = 0;
    EntryKind kind = EntryKind::Photo;
    std::string device;
    std::string nick;
    std::string title;
    std::int64_t enteredAt = 0;
    std::int64_t votes = 0;
    bool running = true; ///< Its day has not turned yet, so it takes votes.
    bool queen = false;
    std::string sample; ///< For a sample, the name of its embedded picture.
};

} // namespace ivel::server
