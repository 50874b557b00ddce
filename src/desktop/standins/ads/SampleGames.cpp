/*
 * Looks up the sample games by id and draws them, either as a row of icon, name and pitch or as an
 * animated scene. Both drawings take their pictures from atlas families by the game's frame
 * number, so a game in the table needs a picture in each family used here. Sizes follow from the
 * size or width that the caller passes.
 */
#include "desktop/standins/ads/SampleGames.h"

#include "desktop/standins/PanelStyle.h"
#include "engine/text/TextField.h"
#include "game/Assets.h"

namespace ivel::desktop {

namespace {

constexpr Point MASCOT_FEET{253, 236};
constexpr float SWAY = 0.05F;
constexpr float SWAY_PER_FRAME = 0.06F;

Texture pictureOf(const SampleGame& game, std::string_view family)
{
    return Assets::getTexture(TextureAtlas::frameName(family, game.frame));
}

} // namespace

const SampleGame* findSampleGame(std::string_view id)
{
    const auto found = std::ranges::find(SAMPLE_GAMES, id, &SampleGame::id);
    return found == SAMPLE_GAMES.end() ? nullptr : &*found;
}

std::shared_ptr<Sprite> listingOf(const SampleGame& game, float size, float width)
{
    auto listing = std::make_shared<Sprite>();
    const auto icon = listing->add<Image>(pictureOf(game, "sampleIcon"));
    icon->setScale(size / icon->width());

    const float left = size * 1.2F;
    const auto addLine = [&](const Words& words, TextFormat format, float top, float height) {
        format.hAlign = HAlign::Left;
        format.wrap = false;
        listing->addAt<TextField>({left, top}, width - left, height, words.str(), format);
    };
    // For a size of 60 the name is 20 high in a box from 2 to 34, and the pitch starts at 29, just
    // below the icon's middle.
    const float nameSize = 10 + size / 6;
    addLine(game.name, style::text(nameSize, style::INK, true), size / 2 - nameSize * 1.6F + 4, nameSize * 1.6F);
    addLine(game.pitch, style::text(nameSize * 0.72F, style::SOFT_INK), size / 2 - 1, nameSize * 1.3F);
    return listing;
}

Poster::Poster(const SampleGame& game, float width)
{
    setScale(width / add<Image>(pictureOf(game, "sampleScene"))->width());

    const auto mascot = addAt<Image>(MASCOT_FEET, pictureOf(game, "sampleMascot"));
    // The pivot is at the feet, so the mascot sways and stretches without leaving the ground.
    mascot->setPivot(mascot->width() / 2, mascot->height());
    onFrame(lifetime(), [swaying = mascot.get(), phase = 0.F]() mutable {
        // A full sway takes 2π / 0.06, about 105 frames; the stretch runs twice in that time.
        phase += SWAY_PER_FRAME;
        swaying->setRotation(SWAY * std::sin(phase));
        swaying->setScaleY(1 + SWAY / 3 * std::cos(2 * phase));
    });
}

} // namespace ivel::desktop
