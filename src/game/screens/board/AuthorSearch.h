#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace ivel {

class TextField;

/// The small popup that offers to list all entries of one author. A touch anywhere else closes it.
class AuthorSearch : public Sprite
{
public:
    explicit AuthorSearch(std::function<void()> onSearch);

    /// Opens at that height of the stage, or as near to it as the banner allows.
    void open(const std::string& nick, float y);

private:
    std::shared_ptr<Sprite> _bubble;
    std::shared_ptr<TextField> _nick;
};

} // namespace ivel
