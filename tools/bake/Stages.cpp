#include "bake/Stages.h"

#include "bake/armatures/SmallArmatures.h"
#include "bake/core/Bakery.h"
#include "bake/doll/DollArt.h"
#include "bake/screens/ScreenArt.h"
#include "bake/sound/Sounds.h"
#include "bake/stickers/Stickers.h"

#include <array>

namespace ivel::bake {

namespace {

using Stage = void (*)(Bakery&);

/// No stage reads what another makes, so they run side by side.
constexpr std::array STAGES = std::to_array<Stage>({
    bakeDoll,
    bakeAtlases,
    bakeSmallArmatures,
    bakeSingles,
    bakeServerFiles,
    bakeSounds,
    bakeStickers,
});

} // namespace

void runStages(Bakery& bakery)
{
    bakery.jobs().run("stages", STAGES.size(), [&](std::size_t index) { STAGES[index](bakery); });
}

} // namespace ivel::bake
