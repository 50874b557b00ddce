/*
 * Reads a particle configuration from XML through small readers for numbers, points, spreads and
 * colours. Missing elements or attributes fall back to defaults, and only the count and life are
 * checked at the end, so a caller gets either a configuration that passes those checks or an
 * exception.
 */
#include "engine/particles/ParticleConfig.h"

#include <pugixml.hpp>

#include <stdexcept>

namespace ivel {

ParticleConfig ParticleConfig::parse(std::string_view xml)
{
    pugi::xml_document document;
    document.load_buffer(xml.data(), xml.size());
    // Without this root the node is null and its count reads as 0, which the check below rejects.
    const pugi::xml_node root = document.child("particles");

    const auto number = [root](const char* element, const char* attribute, float absent = 0) {
        return root.child(element).attribute(attribute).as_float(absent);
    };
    const auto point = [&](const char* element) { return Point{number(element, "x"), number(element, "y")}; };
    const auto varied = [&](const char* element) {
        return Varied{number(element, "value"), number(element, "spread")};
    };
    // Red, green and blue use the same spread but are drawn separately later; alpha has none.
    // Missing channels are 1, so the default is opaque white.
    const auto shade = [&](const char* element) {
        const float spread = number(element, "spread");
        return Shade{{{number(element, "red", 1), spread},
                      {number(element, "green", 1), spread},
                      {number(element, "blue", 1), spread},
                      {number(element, "alpha", 1), 0}}};
    };

    const ParticleConfig config{.count = root.attribute("count").as_int(),
                                .additive = root.attribute("blend").value() == std::string_view("add"),
                                .area = point("area"),
                                .gravity = point("gravity"),
                                .life = varied("life"),
                                .angle = varied("angle"),
                                .speed = varied("speed"),
                                .swirl = varied("swirl"),
                                .startSize = varied("startSize"),
                                .endSize = varied("endSize"),
                                .rotation = varied("rotation"),
                                .spin = varied("spin"),
                                .startColor = shade("startColor"),
                                .endColor = shade("endColor")};
    // Life must exceed its spread because painting divides by it: 2 with spread 2 could draw 0,
    // while 2 with spread 1 draws at least 1.
    if (config.count < 1 || config.life.value <= config.life.spread)
        throw std::runtime_error("a particle configuration needs a count and a life");
    return config;
}

} // namespace ivel
