#pragma once

#include "engine/display/Sprite.h"

namespace ivel {

class Clip;

/// The button of one page of the contest board.
class PagingObj : public Sprite
{
public:
    explicit PagingObj(int page);

    /// Gives it the face of the page on show.
    void active(bool on);

    /// The page, from 0. The label counts from 1.
    const int idx;

private:
    std::shared_ptr<Clip> _face;
};

} // namespace ivel
