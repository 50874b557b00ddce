#pragma once

#include "game/objects/Outfit.h"

#include <optional>
#include <string>

namespace ivel {

constexpr int CHAR_NUM = 3;

/// The five slots of a choreography: each NO_DANCE or a dance from 0 up.
using DanceData = std::array<int, 5>;
constexpr int NO_DANCE = -1;
constexpr DanceData NO_DANCES{NO_DANCE, NO_DANCE, NO_DANCE, NO_DANCE, NO_DANCE};

/// The three outfits with the selection and the choreography: what the outfit file keeps (the saved form) and what a
/// show sends to other players (the web form). A record that was read is always fit to show: every value is within
/// its limits, and the selected character is active.
struct OutfitRecord
{
    std::array<Outfit, CHAR_NUM> chars;
    int selectIdx = 0;
    DanceData danceData = NO_DANCES;

    bool operator==(const OutfitRecord&) const = default;

    /// No record at all gives three reset outfits.
    static OutfitRecord fromSaved(const amf::Value& record);
    /// Nothing if the text is not a JSON object.
    static std::optional<OutfitRecord> fromWeb(std::string_view json);

    amf::Value toSaved() const;
    std::string toWeb() const;
};

} // namespace ivel
