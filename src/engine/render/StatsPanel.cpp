/*
 * Lays a label over a translucent black quad and refreshes it twice a second from the renderer's
 * counters.
 */
#include "engine/render/StatsPanel.h"

#include "engine/display/Quad.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextField.h"

namespace ivel {

StatsPanel::StatsPanel(Renderer& renderer)
{
    constexpr float WIDTH = 120;
    constexpr float HEIGHT = 36;
    constexpr std::size_t MEGABYTE = std::size_t{1024} * 1024;

    setTouchable(false);
    add<Quad>(WIDTH, HEIGHT, BLACK)->setAlpha(0.7f);
    const auto label = add<TextField>(WIDTH, HEIGHT, "", TextFormat{.color = WHITE});
    // The renderer is captured by reference, so it must outlive this timer. The division drops
    // fractions: 1.9 MB shows as 1.
    lifetime().every(0.5s, [&renderer, label] {
        label->setText(std::to_string(renderer.drawCalls()) + " draw calls\n" +
                       std::to_string(renderer.context().textureBytes / MEGABYTE) + " MB of textures");
    });
}

} // namespace ivel
