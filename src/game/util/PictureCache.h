#pragma once

#include "engine/picture/Bitmap.h"

#include <functional>
#include <string>

namespace ivel {

class Scope;

/// Keeps the portal's pictures on the device. A file is written once, after its picture's first download, and from
/// then on is read in place of the portal. The names come from a server: a picture whose name could lead out of the
/// cache is shown without being kept.
class PictureCache
{
public:
    static PictureCache offers();
    static PictureCache notices();
    static PictureCache houseBanners();
    static PictureCache newGameBanners();
    static PictureCache gameCells();

    /// Answers in a later frame, unless the scope has ended or the picture cannot be had.
    void load(Scope& scope, const std::string& name, const std::string& url,
              std::function<void(Bitmap)> onPicture) const;

private:
    enum class Use
    {
        None,
        Read,
        ReadAndWrite
    };

    enum class Format
    {
        Png,
        Jpeg
    };

    PictureCache(std::string prefix, Use use, Format format = Format::Png);

    void keep(const std::string& path, const Bitmap& picture) const;

    /// What a name is appended to.
    std::string _prefix;
    Use _use;
    Format _format;
};

} // namespace ivel
