#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace ivel {

class Image;
class TextField;

/// The speech balloon of a cartoon panel, about its own centre. Only its text takes touches.
class TalkBoxObj : public Sprite
{
public:
    static constexpr Point TEXT_SIZE{140, 80};

    TalkBoxObj();

    /// Takes the scene's shape. In a flipped panel the text is mirrored back, so that it still reads.
    void initData(int scene, const std::string& str, bool flip);
    /// Shows the text through the word filter, or a grey hint for the empty text.
    void setStr(const std::string& str);
    void setTxtVieible(bool visible);
    /// The centre of the text on the stage.
    Point getTxtPos() const;

private:
    std::shared_ptr<Image> _balloon;
    std::shared_ptr<TextField> _text;
};

} // namespace ivel
