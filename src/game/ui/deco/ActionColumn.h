#pragma once

#include "engine/display/Sprite.h"
#include "engine/render/Texture.h"

namespace ivel {

class Button;
class EntryBtn;
class StarMark;
struct StarPrize;

/// The column of buttons beside a finished photo or strip: enter, decorate, save and share, each with its star mark.
/// It makes their sounds and pays their marks; what they do is its owner's affair.
class ActionColumn : public Sprite
{
public:
    static constexpr Seconds FADE_TIME = 0.3s;

    struct Faces
    {
        Texture decorate;
        Texture save;
        Texture share;
    };

    struct Actions
    {
        std::function<void()> enter;
        std::function<void()> decorate;
        std::function<void()> save;
        std::function<void()> share;
    };

    /// Takes its place at the right edge of the stage, clear of the banner.
    ActionColumn(std::shared_ptr<EntryBtn> entryBtn, const Faces& faces, Actions actions);

    /// For a new picture: transparent and deaf, with the entry button ready and the marks drawn anew.
    void reset();
    /// Fades in and answers touches.
    void show();
    /// Stops answering at once, and fades out.
    void hide();

private:
    struct Row
    {
        std::shared_ptr<Button> button;
        std::shared_ptr<StarMark> mark;
    };

    Row addRow(const Texture& face, const StarPrize& prize);
    void listen(const Row& row, const std::function<void()>& action);
    void deafen();

    Actions _actions;
    std::shared_ptr<EntryBtn> _entryBtn;
    std::shared_ptr<StarMark> _uploadStar;
    Row _decorate;
    Row _save;
    Row _share;
    Scope _state;
};

} // namespace ivel
