#pragma once

#include "game/ui/QueenPopup.h"

namespace ivel {

/// Announces the cartoon queen. Its view button opens her strip in the viewer, above the announcement.
class PopCaQueen : public QueenPopup
{
public:
    explicit PopCaQueen(Game& game);

private:
    std::string pictureAddress(const BoardData& queen) const override;
    std::string actionFace() const override;
    void act(const BoardDataPtr& queen, const std::optional<Bitmap>& picture) override;
};

} // namespace ivel
