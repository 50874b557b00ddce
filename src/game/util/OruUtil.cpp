/*
 * Captures parts of the stage and classifies text by its characters.
 */
#include "game/util/OruUtil.h"

#include "engine/Engine.h"
#include "engine/text/Utf8.h"

namespace ivel {

Bitmap OruUtil::StageCapture(int x, int y, int width, int height)
{
    return Run::engine().captureStage({x, y, width, height});
}

int OruUtil::h_check(std::string_view text)
{
    for (const char32_t character : decodeUtf8(text)) {
        const auto within = [character](char32_t first, char32_t last) {
            return character >= first && character <= last;
        };
        // Whole syllables, then single letters. The first odd character decides: "a가!" gives 0,
        // "a!가" gives 2, and an empty text 1.
        if (within(U'\uAC00', U'\uD7A3') || within(U'\u3131', U'\u318E'))
            return 0;
        if (!within(U'0', U'9') && !within(U'A', U'Z') && !within(U'a', U'z'))
            return 2;
    }
    return 1;
}

} // namespace ivel
