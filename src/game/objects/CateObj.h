#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

class Clip;
class Image;

/// One tab of the wardrobe, with the mark that tells of new items behind it.
class CateObj : public Sprite
{
public:
    explicit CateObj(int tab);

    void setActive(bool active);
    void setNewMark(bool shown);

private:
    std::shared_ptr<Clip> _face;
    std::shared_ptr<Image> _newMark;
};

} // namespace ivel
