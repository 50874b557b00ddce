#pragma once

namespace ivel::platform {

/// The field being edited, in screen pixels; the input method keeps its candidates next to it.
struct EditArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The soft keyboard. Between beginEdit and endEdit the phone feeds typed and composed text to the engine.
class Keyboard
{
public:
    virtual ~Keyboard() = default;

    virtual void beginEdit(const EditArea& area) = 0;
    virtual void endEdit() = 0;
};

} // namespace ivel::platform
