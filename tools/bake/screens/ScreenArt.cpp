/*
 * Bakes the drawings of the screens, the stand-alone pictures and the local server's files. The
 * three stages work alike: they list the files of their folder without the "parts", load drawings
 * through a DollPlacer shared by the stage's jobs, and hand the results to the bakery. They differ
 * in naming and in where the results go. Atlas frames are added as pictures to be packed later,
 * while singles and server pictures are rasterised to PNG at once, through the bakery's cache.
 */
#include "bake/screens/ScreenArt.h"

#include "bake/animation/DollPlacer.h"
#include "bake/core/Bakery.h"
#include "bake/core/Codecs.h"
#include "bake/core/Raster.h"
#include "bake/core/Text.h"
#include "bake/screens/Frames.h"

#include <algorithm>
#include <array>

namespace ivel::bake {

namespace {

// The folder's name does double duty: it is the folder below art/atlases and the key by which
// pictures are added to the atlas.
struct ScreenAtlas
{
    const char* folder;
    const char* texture;
    const char* description;
};

constexpr std::array ATLASES = std::to_array<ScreenAtlas>({
    {"intro", "AtlasTextureIntro1", "AtlasTextureIntroXml1"},
    {"setup", "AtlasTextureSetup1", "AtlasTextureSetupXml1"},
    {"game", "AtlasTextureGame1", "AtlasTextureGameXml1"},
    {"game-ext", "AtlasTextureGameExt1", "AtlasTextureGameExtXml1"},
    {"photo", "AtlasTexturePhoto1", "AtlasTexturePhotoXml1"},
    {"photo-bg", "AtlasTexturePhotoBg1", "AtlasTexturePhotoBgXml1"},
    {"stage", "AtlasTextureStage1", "AtlasTextureStageXml1"},
    {"popup", "AtlasTexturePopup1", "AtlasTexturePopupXml1"},
    {"cartoon", "AtlasTextureCartoon1", "AtlasTextureCartoonXml1"},
    {"cartoon-view", "AtlasTextureCartoonView1", "AtlasTextureCartoonViewXml1"},
    {"board", "AtlasTextureBoard1", "AtlasTextureBoardXml1"},
    {"adfree", "AdfreeTexture", "AdfreeXml"},
});

// Paths are compared relative to the folder, so a "parts" higher up on the disk does no harm,
// while "setup/parts/knob.svg" is dropped at whatever depth. Only a whole path element counts, not
// a name such as "parts-list.svg".
std::vector<Path> sourcesIn(const Path& folder, std::string_view extension = {})
{
    auto files = listFiles(folder, extension);
    std::erase_if(files, [&](const Path& file) {
        const Path relative = file.lexically_relative(folder);
        return std::find(relative.begin(), relative.end(), "parts") != relative.end();
    });
    return files;
}

// The name is the bare file name with no frame number. An ivel:density on the root goes before the
// usual density.
Picture wholePicture(const Svg& drawing, double usualDensity)
{
    return drawing.toPicture(drawing.source().stem(),
                             numberAttribute(drawing.root(), "ivel:density", usualDensity, drawing.source()));
}

/// The pictures of a drawing that stands alone: itself, or the frames that it asks for.
std::vector<Picture> singlesOf(const Svg& drawing)
{
    // The attribute also changes the naming: map.svg without it is "map", but with it the unnamed
    // frames are numbered, as in "map0000".
    if (drawing.root().attribute("ivel:frames"))
        return framesOf(drawing);
    return {wholePicture(drawing, DEFAULT_DENSITY)};
}

/// A server's pictures are named by their classes: the frame "cake+ko" of banner.svg is "banner-cake-ko".
/// As in an atlas, "cake=back+front" names its frame outright.
std::vector<Picture> serverPicturesOf(const Svg& drawing)
{
    std::vector<Picture> pictures;
    for (const std::string& frame : split(drawing.root().attribute("ivel:frames").as_string("+"))) {
        const std::size_t equals = frame.find('=');
        const bool named = equals != std::string::npos;
        const auto classes = split(named ? frame.substr(equals + 1) : frame, "+");
        // Server pictures have a density of 1 unless the drawing says otherwise. The reference
        // holds only until the next emplace_back, so the name is finished within this pass.
        Picture& picture = pictures.emplace_back(wholePicture(variantOf(drawing, classes), 1));
        for (const std::string& name : classes)
            picture.name += "-" + name;
        // Replaces the whole name built so far: "cake=back+front" in banner.svg is
        // "banner-back-front" for a moment and ends as "cake".
        if (named)
            picture.name = frame.substr(0, equals);
    }
    return pictures;
}

} // namespace

void bakeAtlases(Bakery& bakery)
{
    // The atlases are registered before the jobs start, so the jobs only have to name them.
    for (const auto& [folder, texture, description] : ATLASES)
        bakery.addAtlas(folder, {texture, description});

    const Path root = bakery.art() / "atlases";
    const auto files = sourcesIn(root, ".svg");
    DollPlacer dolls(bakery);
    bakery.jobs().run("screen art", files.size(), [&](std::size_t index) {
        const Svg drawing = dolls.load(files[index]);
        auto atlases = split(drawing.root().attribute("ivel:also").value());
        // The first folder below the root names the atlas, and deeper folders do not count:
        // "setup/buttons/ok.svg" goes to "setup". A drawing must therefore lie inside an atlas
        // folder. ivel:also lists further atlases that get the same frames.
        atlases.push_back(*files[index].lexically_relative(root).begin());
        for (const Picture& frame : framesOf(drawing)) {
            for (const auto& atlas : atlases)
                bakery.addPicture(atlas, frame);
        }
    });
}

void bakeSingles(Bakery& bakery)
{
    DollPlacer dolls(bakery);
    const auto files = sourcesIn(bakery.art() / "pictures", ".svg");
    const auto families = bakery.jobs().map("pictures", files, [&](const Path& file) {
        auto family = singlesOf(dolls.load(file));
        for (const Picture& picture : family)
            bakery.assets().add(picture.name, rasteriseToPng(picture, bakery.cache()), picture.density);
        return family;
    });
    std::vector<Picture> pictures;
    for (const auto& family : families)
        pictures.insert(pictures.end(), family.begin(), family.end());
    // The closure owns the pictures, because the local vectors are gone by the time a sheet is
    // drawn.
    bakery.addSheet("pictures", [pictures = std::move(pictures)] { return ContactSheet{pictures}; });

    // Particle files are parsed and printed anew, so the asset holds the printed form and not the
    // bytes of the file.
    for (const Path& file : sourcesIn(bakery.art() / "particles", ".xml"))
        bakery.assets().add(file.stem(), printXml(loadXml(file)));
    bakery.assets().add("Verdana", readFile(IVEL_EMBEDDED_FONT));
}

void bakeServerFiles(Bakery& bakery)
{
    const Path root = bakery.art() / "server";
    const auto files = sourcesIn(root);
    DollPlacer dolls(bakery);
    bakery.jobs().run("server files", files.size(), [&](std::size_t index) {
        Path name = files[index].lexically_relative(root);
        // Whatever is not a drawing is carried over byte for byte under its relative path.
        if (name.extension() != ".svg") {
            bakery.serverFiles().add(name, readFile(files[index]));
            return;
        }
        // replace_filename changes name in place but touches only its last element, so the
        // subfolder survives from one picture to the next: "shop/banner.svg" becomes
        // "shop/banner-cake-ko.png", then "shop/banner-cake-en.png".
        for (const Picture& picture : serverPicturesOf(dolls.load(files[index])))
            bakery.serverFiles().add(name.replace_filename(picture.name + ".png"),
                                     rasteriseToPng(picture, bakery.cache()));
    });
}

} // namespace ivel::bake
