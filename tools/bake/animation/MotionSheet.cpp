/*
 * Poses the doll at even steps through each motion and paints every step as a captioned picture,
 * showing the face alone when the body does not move.
 */
#include "bake/animation/MotionSheet.h"

#include "bake/animation/Poser.h"
#include "bake/core/Text.h"

namespace ivel::bake {

namespace {

constexpr int FRAMES_IN_ROW = 8;
constexpr Box FIGURE{-115, -190, 230, 358};
constexpr Box FACE{-57.5, -150, 115, 100};

} // namespace

ContactSheet motionSheet(const Wardrobe& wardrobe, const Outfit& outfit, const std::vector<Motion>& motions)
{
    ContactSheet sheet{.pictures = {}, .columns = FRAMES_IN_ROW};
    for (const Motion& motion : motions) {
        const Box view = motion.movesBody() ? FIGURE : FACE;
        for (int frame = 0; frame < (motion.beats > 0 ? FRAMES_IN_ROW : 1); ++frame) {
            // Four beats give frames on 0, 0.5 and so on to 3.5; the end itself is not drawn.
            const double beat = motion.beats * frame / FRAMES_IN_ROW;
            const std::string caption = frame == 0 ? motion.label + " " + motion.title : formatNumber(beat);
            const DollPainter painter{wardrobe, outfit, poseAt(wardrobe.rig(), motion, beat)};
            // The face is half as wide as the figure, so it is drawn at 230 / 115 = 2 times the
            // size to fill the same width.
            sheet.pictures.push_back(painter.draw(view).toPicture(caption, FIGURE.width / view.width));
        }
    }
    return sheet;
}

} // namespace ivel::bake
