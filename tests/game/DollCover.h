#pragma once

#include "engine/Engine.h"
#include "engine/armature/Armature.h"
#include "engine/render/Painter.h"
#include "game/manager/AniMgr.h"
#include "game/objects/ani/CharAni.h"
#include "game/objects/ani/CharSp.h"
#include "support/TestPhone.h"

#include <algorithm>

namespace ivel::test {

/// Up to this alpha a pixel is only the faint edge of a glow, and shows nothing.
constexpr int FAINTEST = 12;

/// The object alone, drawn where it stands on the stage, a pixel a unit.
inline Bitmap drawnAlone(TestPhone& phone, const DisplayObject& object)
{
    constexpr PixelSize STAGE{800, 480};
    Painter painter;
    object.render(painter, PaintState::onto(STAGE, object.parent()->globalMatrix()));
    return phone.engine().renderer().drawToBitmap(painter.batches(), STAGE, {});
}

/// The share of an area of the stage where a picture drawn a pixel a unit shows: a pixel of it that shows anything but
/// the faint edge of a glow counts.
inline double shareShown(const Bitmap& drawn, const Rect& area)
{
    const int left = std::max(0, static_cast<int>(area.x));
    const int top = std::max(0, static_cast<int>(area.y));
    const int right = std::min(drawn.width(), static_cast<int>(area.x + area.width));
    const int bottom = std::min(drawn.height(), static_cast<int>(area.y + area.height));
    int pixels = 0;
    int shown = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            ++pixels;
            shown += drawn.at(x, y).a > FAINTEST ? 1 : 0;
        }
    return pixels > 0 ? static_cast<double>(shown) / pixels : 0;
}

/// The pixels where two pictures of the same size both show.
inline int shownInBoth(const Bitmap& one, const Bitmap& other)
{
    int both = 0;
    for (std::size_t pixel = 0; pixel < one.pixels().size(); ++pixel)
        both += one.pixels()[pixel].a > FAINTEST && other.pixels()[pixel].a > FAINTEST ? 1 : 0;
    return both;
}

/// How much of some areas of the stage the dolls cover as they stand about.
class DollCover
{
public:
    static constexpr int IDLE_POSES = 8;
    /// Every quarter of a beat, through the longest of the poses' loops.
    static constexpr int MOMENTS = 16;
    static constexpr double MOMENT_SECONDS = 0.25;
    /// Once the fade from the pose before has ended.
    static constexpr double FADE_SECONDS = 0.5;

    /// Where the worst share of an area was met.
    struct Worst
    {
        double share = 0;
        int pose = 1;
        int moment = 0;
    };

    explicit DollCover(TestPhone& phone) : _phone(phone) {}

    CharSp& dolls() const { return *AniMgr::getInstance().getCharSp(); }

    /// Through the setup screen, as a player does.
    void choose(int count) const
    {
        if (dolls().activeNum() == count)
            return;
        _phone.tap("nameBg");
        _phone.settle();
        _phone.tap("selectMan" + std::to_string(count));
        _phone.tap("selectStart");
        _phone.settle();
    }

    std::vector<CharAni*> activeDolls() const
    {
        std::vector<CharAni*> active;
        for (int idx = 0; idx < CHAR_NUM; ++idx)
            if (dolls().getIdxChar(idx)->active())
                active.push_back(dolls().getIdxChar(idx).get());
        return active;
    }

    /// The share of each area that the dolls cover as they stand now.
    std::vector<double> sharesOf(const std::vector<Rect>& areas) const
    {
        const Bitmap drawn = drawnAlone(_phone, dolls());
        std::vector<double> shares;
        for (const Rect& area : areas)
            shares.push_back(shareShown(drawn, area));
        return shares;
    }

    /// Puts every active doll in an idle pose, `moment` quarters of a beat after its fade has ended. The game's own
    /// idle cycle goes on with the next frame.
    void pose(int pose, int moment) const
    {
        for (CharAni* doll : activeDolls()) {
            doll->ani("a" + std::to_string(pose));
            doll->getArmature().rig().advance(FADE_SECONDS + moment * MOMENT_SECONDS);
        }
    }

    /// The worst share of each area through every moment of the eight idle poses, in the outfits that the dolls wear.
    std::vector<Worst> worstInIdlePoses(const std::vector<Rect>& areas) const
    {
        std::vector<Worst> worst(areas.size());
        for (int pose = 1; pose <= IDLE_POSES; ++pose) {
            this->pose(pose, 0);
            for (int moment = 0; moment < MOMENTS; ++moment) {
                const std::vector<double> shares = sharesOf(areas);
                for (std::size_t area = 0; area < areas.size(); ++area)
                    if (shares[area] > worst[area].share)
                        worst[area] = {shares[area], pose, moment};
                for (CharAni* doll : activeDolls())
                    doll->getArmature().rig().advance(MOMENT_SECONDS);
            }
        }
        return worst;
    }

private:
    TestPhone& _phone;
};

} // namespace ivel::test
