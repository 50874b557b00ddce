/*
 * Puts a store of files in front of the picture loader. Each factory pairs a path prefix with a
 * right to read or write, which depends on the platform and, for some, on the debug setting. A
 * load checks the name, chooses between the kept file and the web address, and sends both through
 * the same loader, so the caller cannot tell them apart. A downloaded picture is written before it
 * is handed on.
 */
#include "game/util/PictureCache.h"

#include "engine/picture/Codecs.h"
#include "game/Run.h"
#include "game/util/PictureLoads.h"

#include <algorithm>
#include <ranges>

namespace ivel {

namespace {

constexpr std::string_view FILE_PATH = "/sdcard/.orustudio_cache";
constexpr int JPEG_QUALITY = 90;

std::string inSharedCache(std::string_view path)
{
    return std::string(FILE_PATH).append(path);
}

bool staysInside(std::string_view name)
{
    // Taken as unsigned, so the bytes of UTF-8 characters above 0x7F do not count as control
    // characters.
    const auto isOdd = [](unsigned char letter) { return letter < ' ' || letter == '\\'; };
    const auto leadsOut = [](const auto& range) {
        const std::string_view step(range.begin(), range.end());
        return step.empty() || step == "." || step == "..";
    };
    // Empty steps are refused too, so "/a", "a//b" and "a/" fail just as "a/../b" does, while
    // "a/b.png" passes.
    return !name.empty() && std::ranges::none_of(name, isOdd) &&
           std::ranges::none_of(std::views::split(name, '/'), leadsOut);
}

} // namespace

PictureCache::PictureCache(std::string prefix, Use use, Format format)
    : _prefix(std::move(prefix)), _use(use), _format(format)
{}

PictureCache PictureCache::offers()
{
    return {"com.oru.adoru.", Use::ReadAndWrite};
}

PictureCache PictureCache::notices()
{
    return {"com.oru.notice.", Run::isAndroid() ? Use::ReadAndWrite : Use::Read};
}

PictureCache PictureCache::houseBanners()
{
    return {inSharedCache("/com.oru.housead/.img/"), Run::isAndroid() ? Use::ReadAndWrite : Use::None};
}

PictureCache PictureCache::newGameBanners()
{
    // A debug run shows files that are already there but adds none.
    const Use use = Run::settings().debug ? Use::Read : Use::ReadAndWrite;
    return {inSharedCache("/com.oru.gv/.img/com.oru.newgame."), Run::isAndroid() ? use : Use::None, Format::Jpeg};
}

PictureCache PictureCache::gameCells()
{
    const Use use = Run::settings().debug ? Use::Read : Use::ReadAndWrite;
    return {Run::isAndroid() ? inSharedCache("/com.oru.gv/.img/") : "", use};
}

void PictureCache::load(Scope& scope, const std::string& name, const std::string& url,
                        std::function<void(Bitmap)> onPicture) const
{
    const platform::Storage& storage = Run::phone().storage;
    const std::string path = _prefix + name;
    const bool cached = _use != Use::None && staysInside(name);
    const bool kept = cached && storage.exists(path);
    // Some addresses are a server's from their first letter, and no server may name a file of the device.
    if (!kept && storage.pathOf(url))
        return;

    // The closure holds its own copy of the cache, since the factories answer by value and a
    // temporary one may be gone when the picture arrives.
    auto arrive = [cache = *this, path, cached, onPicture = std::move(onPicture)](std::optional<Bitmap> picture) {
        if (!picture)
            return;
        // Before the callback, which takes the picture away.
        if (cached)
            cache.keep(path, *picture);
        onPicture(std::move(*picture));
    };
    PictureLoads::getInstance().load(scope, kept ? storage.urlOf(path) : url, std::move(arrive));
}

void PictureCache::keep(const std::string& path, const Bitmap& picture) const
{
    platform::Storage& storage = Run::phone().storage;
    // A picture that was read from its file ends here as well, and is not encoded again. The same
    // holds if another load has written the file in the meantime.
    if (_use == Use::ReadAndWrite && !storage.exists(path))
        storage.write(path, _format == Format::Jpeg ? encodeJpeg(picture, JPEG_QUALITY) : encodePng(picture));
}

} // namespace ivel
