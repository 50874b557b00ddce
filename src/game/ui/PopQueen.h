#pragma once

#include "game/ui/QueenPopup.h"

namespace ivel {

/// Announces the fashion queen. Its camera button saves her photo to the device.
class PopQueen : public QueenPopup
{
public:
    explicit PopQueen(Game& game);

private:
    std::string pictureAddress(const BoardData& queen) const override;
    std::string actionFace() const override;
    void act(const BoardDataPtr& queen, const std::optional<Bitmap>& picture) override;
};

} // namespace ivel
