#pragma once

#include "platform/Bytes.h"

#include <memory>
#include <string>

namespace ivel {

class Face;

/// The fonts that text can be set in: those registered by name, and the device's own behind them.
class Fonts
{
public:
    /// Text uses the collection that was made last. Collections end in the reverse order of their making.
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    static Fonts& current();

    /// The data must live as long as the program. Throws std::runtime_error when it is no font.
    void registerFont(const std::string& name, platform::ByteView data);

    /// The named font if it has the character, else the best of the device's that has. Null when none has.
    const Face* faceFor(const std::string& name, bool bold, char32_t character);

private:
    struct Library;

    Fonts* _previous;
    std::unique_ptr<Library> _library;
};

} // namespace ivel
