/*
 * Collects atlases, pictures and sheets from the stages, then turns them into assets and contact
 * sheets. The add methods lock the shared maps; packAtlases and writeSheets read them without a
 * lock, so they must wait until the stages are done.
 */
#include "bake/core/Bakery.h"

#include "bake/core/BakeError.h"
#include "bake/core/Codecs.h"

#include <algorithm>

namespace ivel::bake {

Bakery::Bakery(Path art, Path cacheFolder, std::ostream* progress)
    : _art(std::move(art)), _cache(std::move(cacheFolder)), _jobs(progress)
{}

void Bakery::addAtlas(const std::string& atlas, AtlasSettings settings)
{
    // Called before the lock below, because addSheet takes the same mutex, which cannot be locked
    // twice by one thread. The sheet sorts its own copy of the pictures.
    addSheet("atlases/" + atlas, [this, atlas] {
        ContactSheet sheet{_pictures.at(atlas)};
        std::ranges::sort(sheet.pictures, {}, &Picture::name);
        return sheet;
    });

    const std::scoped_lock lock(_mutex);
    _atlases[atlas] = std::move(settings);
    // Keeps pictures that were added before the atlas was declared.
    _pictures.try_emplace(atlas);
}

void Bakery::addPicture(const std::string& atlas, Picture picture)
{
    const std::scoped_lock lock(_mutex);
    _pictures[atlas].push_back(std::move(picture));
}

void Bakery::addSheet(const std::string& name, std::function<ContactSheet()> make)
{
    const std::scoped_lock lock(_mutex);
    _sheets[name] = std::move(make);
}

void Bakery::packAtlases()
{
    std::vector<std::string> names;
    for (const auto& [name, pictures] : _pictures) {
        // Only addPicture makes a list without an atlas, and it puts a picture in at once, so
        // front() exists.
        if (!_atlases.contains(name))
            throw BakeError(pictures.front().source, "there is no atlas \"" + name + "\"");
        names.push_back(name);
    }

    _jobs.run("atlases", names.size(), [&](std::size_t index) {
        const AtlasSettings& settings = _atlases.at(names[index]);
        // Passes a copy of the pictures, which leaves the originals for the contact sheets.
        Atlas atlas = buildAtlas(settings, _pictures.at(names[index]), _cache, _jobs);
        _assets.add(settings.texture, std::move(atlas.texture), settings.density);
        _assets.add(settings.description, std::move(atlas.description), settings.density);
    });
}

std::vector<Path> Bakery::writeSheets(const Path& folder, std::string_view prefix)
{
    std::vector<std::string> names;
    for (const auto& [name, make] : _sheets) {
        if (name.starts_with(prefix))
            names.push_back(name);
    }

    return _jobs.map("contact sheets", names, [&](const std::string& name) {
        Path file = folder / (name + ".png");
        writeIfChanged(file, encodePng(_sheets.at(name)().draw(_cache, _jobs)));
        return file;
    });
}

} // namespace ivel::bake
