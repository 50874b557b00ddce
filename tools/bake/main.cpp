// ivel-bake: turns art/ into the files that are linked into the game, and draws contact sheets to look at.

#include "bake/Stages.h"
#include "bake/animation/DollPlacer.h"
#include "bake/core/Bakery.h"
#include "bake/core/Codecs.h"
#include "bake/screens/Frames.h"

#include <iostream>
#include <span>

namespace {

using namespace ivel::bake;
using Arguments = std::span<const std::string>;

constexpr const char* USAGE = R"(usage: ivel-bake assets <folder>             bake everything, for the build
       ivel-bake sheets <folder> [<prefix>]  draw the contact sheets whose names begin with the prefix
       ivel-bake look <out.png> <source>...  draw every frame of some SVG files, or of all in some folders
)";

// The order matters: the stages add pictures and files to the bakery, packing needs the pictures
// of all stages, and writing comes last because it puts out what has been gathered by then.
void bakeAssets(Bakery& bakery, const Path& folder)
{
    runStages(bakery);
    bakery.packAtlases();
    bakery.assets().write(folder / "game",
                          {"engine/EmbeddedAsset.h", "ivel::EmbeddedAsset", "ivel::embeddedAssets", true});
    bakery.serverFiles().write(
        folder / "server", {"localserver/EmbeddedFile.h", "ivel::server::EmbeddedFile", "ivel::server::embeddedFiles"});
}

// An empty prefix stands for no choice, as every name begins with it. Atlases are not packed here
// and no assets are written.
void drawSheets(Bakery& bakery, const Path& folder, std::string_view prefix)
{
    runStages(bakery);
    for (const Path& file : bakery.writeSheets(folder, prefix))
        std::cout << file.string() << '\n';
}

void look(Bakery& bakery, const Path& out, Arguments sources)
{
    DollPlacer dolls(bakery);
    ContactSheet sheet;
    for (const Path source : sources) {
        // A lone file is wrapped in a vector of one, so the inner loop serves folders and files
        // alike. Only folders are filtered by extension.
        for (const Path& file : is_directory(source) ? listFiles(source, ".svg") : std::vector{source})
            std::ranges::move(framesOf(dolls.load(file)), std::back_inserter(sheet.pictures));
    }
    writeFile(out, encodePng(sheet.draw(bakery.cache(), bakery.jobs())));
}

// Answers false when the command line makes no sense, which main turns into the usage text.
// Failures of the work itself travel as exceptions instead.
bool run(Arguments arguments)
{
    if (arguments.size() < 2)
        return false;
    Bakery bakery(IVEL_ART, IVEL_BAKE_CACHE, &std::cerr);
    if (arguments[0] == "assets")
        bakeAssets(bakery, arguments[1]);
    else if (arguments[0] == "sheets")
        drawSheets(bakery, arguments[1], arguments.size() > 2 ? arguments[2] : "");
    else if (arguments[0] == "look")
        look(bakery, arguments[1], arguments.subspan(2));
    else
        return false;
    return true;
}

} // namespace

int main(int count, char** values)
{
    try {
        // The temporary vector lives until run returns, so the span and the views taken from it
        // stay valid throughout. Adding 1 skips the program's name.
        if (run(std::vector<std::string>(values + 1, values + count)))
            return EXIT_SUCCESS;
        std::cerr << USAGE;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
