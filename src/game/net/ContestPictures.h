#pragma once

// Where the contest server keeps the pictures of its entries.

#include <string>
#include <string_view>

namespace ivel {

enum class ContestPicture
{
    Photo,
    PhotoQueen,
    Thumbnail, ///< The first panel of a strip.
    QueenThumbnail,
    Strip,
    QueenStrip
};

/// The address of an entry's picture. Whatever the file name holds, it stays inside the folder of its kind.
std::string contestPictureUrl(ContestPicture kind, std::string_view filename);

} // namespace ivel
