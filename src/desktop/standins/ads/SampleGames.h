#pragma once

#include "engine/display/Sprite.h"
#include "game/Lang.h"

#include <array>

namespace ivel::desktop {

/// One of the invented games that the sample ads, the store and the local portal promote.
struct SampleGame
{
    std::string_view id;
    Words name;
    Words pitch;
    /// The pale colour behind its ads.
    Rgb tint;
    /// Its frame in the families of sample pictures.
    int frame;
};

inline constexpr std::array<SampleGame, 4> SAMPLE_GAMES{{
    {"org.example.ivel.cakeatelier",
     {"케이크 공방", "ケーキアトリエ", "Cake Atelier"},
     {"나만의 케이크를 굽고 꾸며요", "自分だけのケーキを焼いて飾ろう", "Bake and decorate your dream cake"},
     0xFFE9F0,
     0},
    {"org.example.ivel.petsalon",
     {"펫 살롱", "ペットサロン", "Pet Salon"},
     {"강아지를 씻기고 예쁘게 단장해요", "子犬を洗っておめかししよう", "Wash, brush and pamper the puppies"},
     0xE2F7F0,
     1},
    {"org.example.ivel.mermaidcove",
     {"인어의 바다", "マーメイドの入り江", "Mermaid Cove"},
     {"진주를 모아 바닷속을 꾸며요", "真珠を集めて海の中を飾ろう", "Gather pearls and deck out the reef"},
     0xE1F3FF,
     2},
    {"org.example.ivel.stargarden",
     {"별빛 정원", "ほしぞらガーデン", "Star Garden"},
     {"달빛 아래 별꽃을 키워요", "月明かりで星の花を育てよう", "Grow star flowers by moonlight"},
     0xEEE7FF,
     3},
}};

/// Null for any other application.
const SampleGame* findSampleGame(std::string_view id);

/// The game's icon, `size` units wide, with its name and its pitch to the right of it.
std::shared_ptr<Sprite> listingOf(const SampleGame& game, float size, float width);

/// The game's scene with its mascot swaying in it.
class Poster : public Sprite
{
public:
    Poster(const SampleGame& game, float width);
};

} // namespace ivel::desktop
