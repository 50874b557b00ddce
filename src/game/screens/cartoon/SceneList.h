#pragma once

#include "engine/Signal.h"
#include "game/util/ScrollSprite.h"

#include <vector>

namespace ivel {

class Clip;

/// The scrolling column of scenes at the right edge of the cartoon maker. It slides in from above when it is made.
class SceneList : public ScrollSprite
{
public:
    SceneList();

    void onPick(Scope& scope, std::function<void(int)> listener) { _picked.connect(scope, std::move(listener)); }

    /// The scenes look pale while the strip has no room for another.
    void setStripFull(bool full);

private:
    std::shared_ptr<Sprite> makeCell(int scene);

    std::vector<std::shared_ptr<Clip>> _thumbnails;
    Signal<int> _picked;
};

} // namespace ivel
