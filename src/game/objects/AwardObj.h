#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/RenderTexture.h"
#include "game/net/Replies.h"

namespace ivel {

/// One of the maker's games with the player's level in it. Its layers are painted onto one canvas as they arrive, so a
/// cell is a single image.
class AwardObj : public Sprite
{
public:
    explicit AwardObj(GameRow row);

    /// A level outside 0 to 5 shows the nearest of them.
    void updateStar(int level);

    const GameRow& getData() const { return _row; }
    bool isThisGame() const;
    bool isNeverPlayed() const { return !isThisGame() && !_row.lv; }

private:
    void loadPicture(const std::string& cacheName, const std::string& portalPath, Point place);
    void paintLayer(const Texture& texture, Point place);

    GameRow _row;
    RenderTexture _canvas;
};

} // namespace ivel
