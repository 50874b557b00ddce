#pragma once

#include "engine/display/Clip.h"
#include "engine/display/Sprite.h"

#include <vector>

namespace ivel {

/// A whole number as a fixed row of digit pictures. Of a number that is too long it shows the lowest digits.
class NumObj : public Sprite
{
public:
    enum Skin
    {
        YS,
        VB,
        WS,
        CYS,
    };

    explicit NumObj(int digits, Skin skin = YS, bool leadingZeros = true);

    void init() { setNum(0); }

    int num() const { return _num; }
    /// A negative number shows as 0.
    void setNum(int num);

private:
    bool _leadingZeros;
    int _num = 0;
    /// The units first.
    std::vector<std::shared_ptr<Clip>> _digits;
};

} // namespace ivel
