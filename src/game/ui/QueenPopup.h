#pragma once

#include "game/objects/BoardData.h"
#include "game/ui/Popup.h"
#include "game/util/ImageLoader.h"

#include <optional>

namespace ivel {

class Effect;
class Game;

/// What the two queen announcements have in common: a festive screen with the winner's picture and nickname, built for
/// each opening and freed when it closes. They differ in their pictures and in what their one action button does.
class QueenPopup : public Popup
{
public:
    void init(const BoardDataPtr& queen);

protected:
    struct Look
    {
        std::string_view background;
        std::string_view rosette;
        /// A family of worded frames.
        std::string_view heading;
        float japaneseNickSize;
    };

    QueenPopup(Game& game, const Look& look) : _game(game), _look(look) {}

    virtual std::string pictureAddress(const BoardData& queen) const = 0;
    virtual std::string actionFace() const = 0;
    /// There is no picture until it has arrived.
    virtual void act(const BoardDataPtr& queen, const std::optional<Bitmap>& picture) = 0;

    Game& _game;

private:
    void addPicture(const BoardData& queen);
    void addNamePlate(const std::string& nick);
    void dismiss(Effect& flashes);

    Look _look;
    std::optional<ImageLoader> _loader;
};

} // namespace ivel
