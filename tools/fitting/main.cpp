// The fitting room: draws outfits straight from their sources, without a bake. See docs/artists-guide.md.

#include "bake/animation/MotionFiles.h"
#include "bake/animation/MotionSheet.h"
#include "bake/core/Codecs.h"
#include "bake/core/ContactSheet.h"
#include "bake/core/Jobs.h"
#include "bake/core/Text.h"
#include "bake/doll/DollPainter.h"
#include "bake/doll/Thumbnails.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

namespace {

using namespace ivel::bake;

// Also serves as the error text: a missing argument, an unknown setting or an unknown view throws
// it, and main prints it to the error stream.
constexpr std::string_view USAGE = R"(usage: fitting <out.png> <view> [<category>=<id>]... [hair-colour=RRGGBB]
               [eye-colour=RRGGBB] [lip-colour=0..9] [ids=<id>,<first>-<last>...] [count=N] [seed=N]
  outfit        at rest, in two hard poses, and close up
  <category>    each item (or those of ids=) on the outfit: at rest, moving, and as its cell
  random        count= random outfits in mid-dance; the categories given are kept
  motion        the animations of labels=<label>,<label>..., each as a row of frames
)";

// Each box is left, top, width, height in doll units. FIGURE spans -92 to 92 across and -180 to
// 168 down, and LEGS ends at the same 168 (50 + 118).
constexpr Box FIGURE{-92, -180, 184, 348};
constexpr Box DANCER{-108, -180, 216, 348};
constexpr Box PORTRAIT{-78, -178, 156, 174};
constexpr Box FACE{-46, -122, 92, 82};
constexpr Box TORSO{-62, -78, 124, 118};
constexpr Box LEGS{-62, 50, 124, 118};

// Colours as RRGGBB. They are picked by index modulo the array's size, so entries can be added
// without touching the callers.
constexpr std::array<std::uint32_t, 9> COLOURS = {0xBF481C, 0xFFE466, 0x2B2B2B, 0xFF7DB1, 0x695041,
                                                  0x66D1FF, 0xFFFFFF, 0xA546DD, 0x1E65BB};

Pose kick()
{
    return {.bones = {{"Body_1", {-9}},
                      {"Head", {12}},
                      {"Hair_2", {-7}},
                      {"Hair_3", {6}},
                      {"Hair_4", {-10}},
                      {"Skirt", {-5}},
                      {"L_arm_1", {-95}},
                      {"L_arm_2", {-50}},
                      {"L_hand_1", {-15}},
                      {"R_arm_1", {25}},
                      {"R_arm_2", {-95}},
                      {"L_leg_1", {-30}},
                      {"L_leg_2", {80}},
                      {"R_leg_1", {4}}},
            .leftHand = 'b',
            .rightHand = 'd',
            .leftLeg = 'B'};
}

Pose cheer()
{
    return {.bones = {{"Hip", {4}},
                      {"Body_1", {8}},
                      {"Head", {-12}},
                      {"L_arm_1", {-25}},
                      {"L_arm_2", {-130}},
                      {"R_arm_1", {60}},
                      {"R_hand_1", {20}},
                      {"L_leg_1", {-16}},
                      {"L_leg_2", {22}},
                      {"R_leg_1", {14}}},
            .displays = {{"eyeL", -1}, {"lashL", -1}, {"lidL", 1}, {"mouth", 0}},
            .leftHand = 'c',
            .rightLeg = 'B'};
}

// The result points into CATEGORIES itself, or is null when no folder matches, so callers test it
// before use.
const CategoryInfo* findCategory(std::string_view folder)
{
    const auto info = std::ranges::find(CATEGORIES, folder, &CategoryInfo::folder);
    return info == CATEGORIES.end() ? nullptr : &*info;
}

// Settings from the command line. They are applied in order, so a later count or seed replaces an
// earlier one, while ids add up.
struct Request
{
    Outfit outfit;
    // Categories named on the command line, which randomShots must not replace.
    std::vector<Category> given;
    // Empty means that no filter applies and categoryShots shows each item.
    std::vector<int> ids;
    std::vector<std::string> labels;
    int count = 12;
    int seed = 1;

    void set(const std::string& name, const std::string& value)
    {
        // The outfit gets the first look at each name. A colour is accepted here too but is no
        // category, so it is not recorded in given.
        if (outfit.set(name, value)) {
            if (const CategoryInfo* info = findCategory(name))
                given.push_back(info->category);
        } else if (name == "labels") {
            labels = split(value, ",");
        } else if (name == "count" || name == "seed") {
            (name == "count" ? count : seed) = std::stoi(value);
        } else if (name == "ids") {
            for (const auto& range : split(value, ",")) {
                // A single id is its own first and last: "12,3-5" adds 12, 3, 4 and 5. A reversed
                // range adds nothing, and text that is no number makes stoi throw.
                const auto ends = split(range, "-");
                for (int id = std::stoi(ends.at(0)); id <= std::stoi(ends.back()); ++id)
                    ids.push_back(id);
            }
        } else {
            throw std::runtime_error(std::string(USAGE));
        }
    }
};

/// One picture of a sheet; without a view, the cell of the item.
struct Shot
{
    std::string name;
    Outfit outfit;
    Pose pose;
    std::optional<Box> view;
    double density = DEFAULT_DENSITY;
    // Read only when there is no view.
    Category category = Category::Hair;

    Picture take(const Wardrobe& wardrobe) const
    {
        if (!view)
            return drawCell(wardrobe, category, outfit[category]);
        // The painter gets a whole-number density and toPicture the exact one: a portrait at 4.4
        // is painted at 5.
        return DollPainter{wardrobe, outfit, pose, std::ceil(density)}.draw(*view).toPicture(name, density);
    }
};

// The order matters: run lays these six out in three columns, so whole figures fill the first row
// and close-ups the second.
std::vector<Shot> outfitShots(const Outfit& outfit)
{
    return {{"rest", outfit, {}, FIGURE, 3},       {"kick", outfit, kick(), DANCER, 3},
            {"cheer", outfit, cheer(), DANCER, 3}, {"portrait", outfit, {}, PORTRAIT, 4.4},
            {"torso", outfit, {}, TORSO, 4.4},     {"legs", outfit, {}, LEGS, 4.4}};
}

// Smaller areas get a higher density, so that details stay readable: hair comes out 306 pixels
// wide (170 * 1.8), a face item 368 (92 * 4).
std::pair<Box, double> framingOf(Category category)
{
    switch (category) {
    case Category::Hair:
    case Category::Cap:
    case Category::Skin:
        return {{-85, -190, 170, 215}, 1.8};
    case Category::Top:
    case Category::Gloves:
    case Category::Band:
        return {{-75, -110, 150, 150}, 2.4};
    case Category::Stocking:
    case Category::Shoes:
        return {{-45, 20, 100, 148}, 2.6};
    case Category::Pants:
    case Category::One:
        return {{-88, -90, 176, 258}, 1.8};
    default:
        return {FACE, 4};
    }
}

// The request is taken by value because its outfit is changed for each item. Three shots per item
// make two items to a row of six columns. Ids that the wardrobe lacks are passed over.
std::vector<Shot> categoryShots(const Wardrobe& wardrobe, Request request, Category category)
{
    std::vector<Shot> shots;
    const auto [view, density] = framingOf(category);
    for (const auto& [id, file] : wardrobe.items(category)) {
        if (!request.ids.empty() && std::ranges::count(request.ids, id) == 0)
            continue;
        // Replaces the previous item, and any id given for this category, while the rest of the
        // outfit stays.
        request.outfit[category] = id;
        shots.push_back({file.stem().string(), request.outfit, {}, view, density});
        // A copy, so that the cell shot and later items keep the requested colours.
        Outfit recoloured = request.outfit;
        // The offsets differ by 4 among nine distinct colours, so hair and eyes never match: id 3
        // takes entries 4 and 8, id 8 takes 0 and 4.
        recoloured.hairColour = COLOURS[(id + 1) % COLOURS.size()];
        recoloured.eyeColour = COLOURS[(id + 5) % COLOURS.size()];
        recoloured.lipColour = (id + 1) % LIP_COLOURS;
        recoloured.hairFallsRight = false;
        shots.push_back({"", recoloured, kick(), view, density});
        shots.push_back({.name = "", .outfit = request.outfit, .pose = {}, .view = {}, .category = category});
    }
    return shots;
}

std::vector<Shot> randomShots(const Wardrobe& wardrobe, const Request& request)
{
    // The same seed repeats the same sheet as long as the wardrobe and the settings stay the same.
    // Keeping a given category can skip a draw, which shifts the later picks.
    std::mt19937 draw(request.seed);
    std::vector<Shot> shots;
    for (int index = 0; index < request.count; ++index) {
        Outfit outfit = request.outfit;
        for (const CategoryInfo& info : CATEGORIES) {
            const auto& items = wardrobe.items(info.category);
            const bool isRare = info.category == Category::One || info.category == Category::Glass;
            // A rare category is left out two times in three. Others after Skin in the enum are
            // left out one time in five, and those up to Skin never are. Left out means keeping
            // the request's value, not clearing it.
            const bool isLeftOut = isRare ? draw() % 3 != 0 : info.category > Category::Skin && draw() % 5 == 0;
            // The emptiness test must come first, since the modulo below would divide by zero.
            if (!items.empty() && !isLeftOut && std::ranges::count(request.given, info.category) == 0)
                outfit[info.category] = std::next(items.begin(), draw() % items.size())->first;
        }
        // Colours are drawn anew for each outfit, even when the request sets them.
        outfit.hairColour = COLOURS[draw() % COLOURS.size()];
        outfit.eyeColour = COLOURS[draw() % COLOURS.size()];
        outfit.lipColour = static_cast<int>(draw() % LIP_COLOURS);
        shots.push_back({std::to_string(index), outfit, index % 2 == 0 ? kick() : cheer(), DANCER, 1.5});
    }
    return shots;
}

// Rows follow the order of the labels, and a repeated label gives a repeated row. The chosen
// motions are copies, so they outlive the full list.
std::vector<Motion> motionsOf(const Wardrobe& wardrobe, const Request& request)
{
    const auto all = loadMotions("art", wardrobe.rig());
    std::vector<Motion> chosen;
    for (const std::string& label : request.labels)
        chosen.push_back(findMotion(all, label));
    return chosen;
}

void run(const std::vector<std::string>& arguments)
{
    if (arguments.size() < 2)
        throw std::runtime_error(std::string(USAGE));
    Request request;
    // Splits at the first '='. Without one, npos + 1 wraps to 0 and the whole argument becomes
    // both name and value.
    for (auto setting = arguments.begin() + 2; setting != arguments.end(); ++setting)
        request.set(setting->substr(0, setting->find('=')), setting->substr(setting->find('=') + 1));

    // The path is relative, so the tool must be run from the directory that holds art.
    const Wardrobe wardrobe("art", Cache(IVEL_BAKE_CACHE));
    ContactSheet sheet{.pictures = {}, .columns = 6};
    std::vector<Shot> shots;
    if (const CategoryInfo* info = findCategory(arguments[1])) {
        shots = categoryShots(wardrobe, request, info->category);
    } else if (arguments[1] == "random") {
        shots = randomShots(wardrobe, request);
    } else if (arguments[1] == "outfit") {
        shots = outfitShots(request.outfit);
        sheet.columns = 3;
    } else if (arguments[1] == "motion") {
        // Replaces the whole sheet, columns included, and leaves shots empty.
        sheet = motionSheet(wardrobe, request.outfit, motionsOf(wardrobe, request));
    } else {
        throw std::runtime_error(std::string(USAGE));
    }

    // Shots are drawn as jobs sharing one const wardrobe. The step is skipped without shots, or it
    // would overwrite the pictures of a motion sheet.
    Jobs jobs;
    if (!shots.empty())
        sheet.pictures = jobs.map("dolls", shots, [&](const Shot& shot) { return shot.take(wardrobe); });
    // Written last, so an exception during drawing leaves an earlier picture in place.
    writeFile(std::filesystem::absolute(arguments[0]), encodePng(sheet.draw(wardrobe.cache(), jobs)));
}

} // namespace

int main(int count, char** arguments)
{
    try {
        // Skips the program name, so run sees the output path first and the view second.
        run({arguments + 1, arguments + count});
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
