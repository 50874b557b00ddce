#include "game/objects/ColorObj.h"

#include "engine/display/Image.h"
#include "game/Assets.h"

namespace ivel {
namespace {

/// The halves overlap, so that no seam opens between them.
constexpr float OVERLAP = 3;

} // namespace

ColorObj::ColorObj()
    : _colA(add<Image>(Assets::getAtlas().getTexture("colorsBtnAA0000"))),
      _colB(add<Image>(Assets::getAtlas().getTexture("colorsBtnAB0000")))
{
    init(Type::Palette);
}

void ColorObj::init(Type type)
{
    const bool palette = type == Type::Palette;
    _colA->setTexture(Assets::getAtlas().getTexture(palette ? "colorsBtnAA0000" : "colorsBtnB0000"));
    _colA->readjustSize();

    // Even hidden, the second half would lengthen the strip.
    _colB->setVisible(palette);
    _colB->setX(palette ? _colA->width() - OVERLAP : 0);
    _colB->setSize(palette ? _colA->width() : 0, _colA->height());
}

int ColorObj::swatchAt(Point onStage) const
{
    return static_cast<int>(std::floor(globalToLocal(onStage).x / SWATCH_WIDTH));
}

} // namespace ivel
