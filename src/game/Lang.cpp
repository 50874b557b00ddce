/*
 * Maps a locale name to a language and picks the font and picture frames for the language kept in
 * Run.
 */
#include "game/Lang.h"

#include "engine/render/TextureAtlas.h"
#include "game/Run.h"

namespace ivel {

Lang langOfLocale(std::string_view localeName)
{
    if (localeName.find("ko") != std::string_view::npos)
        return Lang::ko;
    return localeName.find("ja") != std::string_view::npos ? Lang::ja : Lang::en;
}

Lang lang()
{
    return Run::state().LANG;
}

const char* langFont()
{
    return lang() == Lang::ja ? "null" : "Verdana";
}

std::string langFrame(std::string_view name, int first)
{
    // Japanese is the third frame: with first 3, it gives 3 + 2 = 5.
    return TextureAtlas::frameName(name, first + byLang(0, 2, 1));
}

} // namespace ivel
