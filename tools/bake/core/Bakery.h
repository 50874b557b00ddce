#pragma once

#include "bake/core/AssetTable.h"
#include "bake/core/Atlas.h"
#include "bake/core/Cache.h"
#include "bake/core/ContactSheet.h"
#include "bake/core/Jobs.h"

namespace ivel::bake {

/// One bake: where the sources are, the tools to work on them, and all that has been made of them so far.
/// A stage is a function that takes the bakery, reads its part of art/ and adds what it makes; any thread may add.
/// Atlases are packed after the last stage, so every stage may put pictures into any of them.
class Bakery
{
public:
    Bakery(Path art, Path cacheFolder, std::ostream* progress = nullptr);

    /// The folder of the sources.
    const Path& art() const { return _art; }
    const Cache& cache() const { return _cache; }
    Jobs& jobs() { return _jobs; }

    /// What is linked into the game, and what into the local server.
    AssetTable& assets() { return _assets; }
    AssetTable& serverFiles() { return _serverFiles; }

    /// Declares an atlas, which is emitted even if it stays empty. The game's own go by their folders in art/atlases/.
    void addAtlas(const std::string& atlas, AtlasSettings settings);
    void addPicture(const std::string& atlas, Picture picture);

    /// The sheet is made only when sheets are asked for, after the stages have returned: capture by value.
    void addSheet(const std::string& name, std::function<ContactSheet()> make);

    /// Turns the atlases into assets.
    void packAtlases();

    /// Draws each sheet whose name begins with the prefix to <folder>/<name>.png, and returns those files.
    /// Every atlas has a sheet, "atlases/<atlas>".
    std::vector<Path> writeSheets(const Path& folder, std::string_view prefix = {});

private:
    Path _art;
    Cache _cache;
    Jobs _jobs;
    AssetTable _assets;
    AssetTable _serverFiles;

    std::mutex _mutex;
    std::map<std::string, AtlasSettings> _atlases;
    std::map<std::string, std::vector<Picture>> _pictures;
    std::map<std::string, std::function<ContactSheet()>> _sheets;
};

} // namespace ivel::bake
