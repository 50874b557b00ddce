/*
 * Finds a face that can draw a given character: the registered font of the wanted name if it has
 * the character, otherwise the first suitable font of the device. The library opens device fonts
 * on demand and keeps each face in a map, so the pointers handed out hold until the Fonts object
 * is destroyed. Each Fonts object makes itself current and puts the previous one back at its end,
 * so nested ones must go in reverse order.
 */
#include "engine/text/Fonts.h"

#include "engine/text/Face.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <map>
#include <stdexcept>
#include <utility>

namespace ivel {

namespace {

Fonts* currentFonts = nullptr;

// The function is part of the type, so the smart pointers need not store it.
template <auto destroy>
struct Destroy
{
    void operator()(auto* object) const { destroy(object); }
};

using FontSet = std::unique_ptr<FcFontSet, Destroy<FcFontSetDestroy>>;

/// The device's fonts, the best first. Japanese is asked for because that is the text the embedded font cannot draw.
FontSet sortDeviceFonts(FcConfig* config, bool bold)
{
    const char* wish = bold ? "Noto Sans CJK JP,sans-serif:lang=ja:bold" : "Noto Sans CJK JP,sans-serif:lang=ja";
    const std::unique_ptr<FcPattern, Destroy<FcPatternDestroy>> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(wish)));
    // Fontconfig expects both substitutions, in this order, before a pattern is sorted against.
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result{};
    // FcTrue leaves out fonts that add no characters to those before them.
    return FontSet(FcFontSort(config, pattern.get(), FcTrue, nullptr, &result));
}

bool canDraw(const FcPattern* font, char32_t character)
{
    // The set still belongs to the font's pattern, so it is not freed here.
    FcCharSet* characters = nullptr;
    FcBool outlined = FcFalse;
    FcPatternGetBool(font, FC_OUTLINE, 0, &outlined);
    return outlined && FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
           FcCharSetHasChar(characters, character);
}

} // namespace

struct Fonts::Library
{
    Library()
    {
        FT_Library started = nullptr;
        if (FT_Init_FreeType(&started) != 0)
            throw std::runtime_error("FreeType did not start");
        freeType.reset(started);
    }

    /// The device's fonts are looked at only once some text needs them, since that takes a while.
    const Face* deviceFace(bool bold, char32_t character)
    {
        if (!config)
            config.reset(FcInitLoadConfigAndFonts());
        FontSet& fonts = deviceFonts.at(bold ? 1 : 0);
        if (!fonts)
            fonts = sortDeviceFonts(config.get(), bold);
        // A font that cannot be opened is passed over for the next. Without a font list the loop
        // does not run and the answer is null.
        for (int i = 0; fonts && i < fonts->nfont; ++i)
            if (const Face* face = canDraw(fonts->fonts[i], character) ? open(fonts->fonts[i]) : nullptr)
                return face;
        return nullptr;
    }

    const Face* open(const FcPattern* font)
    {
        // The pattern's address can be the key because deviceFonts keeps the patterns alive as
        // long as the library.
        if (const auto found = opened.find(font); found != opened.end())
            return &found->second;
        FcChar8* file = nullptr;
        int index = 0;
        FT_Face face = nullptr;
        // A collection file holds several faces, and the index picks one; it stays 0 if the
        // pattern names none.
        FcPatternGetInteger(font, FC_INDEX, 0, &index);
        if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch ||
            FT_New_Face(freeType.get(), reinterpret_cast<const char*>(file), index, &face) != 0)
            return nullptr;
        // Entries of a map never move, so earlier pointers survive later additions.
        return &opened.try_emplace(font, face).first->second;
    }

    // Declared first so that it is destroyed last: closing FreeType frees all its faces, and the
    // maps below must have released theirs by then.
    std::unique_ptr<FT_LibraryRec_, Destroy<FT_Done_FreeType>> freeType;
    std::unique_ptr<FcConfig, Destroy<FcConfigDestroy>> config;
    /// Regular and bold.
    std::array<FontSet, 2> deviceFonts;
    std::map<std::string, Face> registered;
    std::map<const FcPattern*, Face> opened;
};

Fonts::Fonts() : _previous(currentFonts), _library(std::make_unique<Library>())
{
    currentFonts = this;
}

Fonts::~Fonts()
{
    currentFonts = _previous;
}

Fonts& Fonts::current()
{
    if (!currentFonts)
        throw std::logic_error("text needs an engine");
    return *currentFonts;
}

void Fonts::registerFont(const std::string& name, platform::ByteView data)
{
    // The first font under a name stays, and so do the pointers to it.
    if (_library->registered.contains(name))
        return;
    FT_Face face = nullptr;
    // FreeType reads from this memory without copying it, so the data must outlive the face.
    if (FT_New_Memory_Face(_library->freeType.get(), data.data(), static_cast<FT_Long>(data.size()), 0, &face) != 0)
        throw std::runtime_error(name + " is not a font");
    _library->registered.try_emplace(name, face);
}

const Face* Fonts::faceFor(const std::string& name, bool bold, char32_t character)
{
    // An unknown name is no error but goes to the device's fonts, as does a missing character. The
    // result is null if they lack it too.
    const auto found = _library->registered.find(name);
    if (found != _library->registered.end() && found->second.has(character))
        return &found->second;
    return _library->deviceFace(bold, character);
}

} // namespace ivel
