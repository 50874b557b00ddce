#pragma once

#include "engine/picture/Bitmap.h"
#include "game/screens/Screen.h"

namespace ivel {

/// The photo studio.
// UNFINISHED
class InPhoto : public Screen
{
public:
    explicit InPhoto(Game& game) : Screen(game, {"photo", "photo_bg"}) {}

    /// Answers the path, or the empty text after a failure.
    std::string saveFile(const Bitmap& /*picture*/) { return {}; }

private:
    void build() override {}
    void enter() override {}
    void leave() override {}
};

} // namespace ivel
