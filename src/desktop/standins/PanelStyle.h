#pragma once

#include "engine/display/Button.h"
#include "engine/text/TextFormat.h"

// The look of the phone's own panels: plain and cool, so that nobody takes them for a part of the game.

namespace ivel::desktop::style {

inline constexpr Rgb PAPER = 0xFCFBFE;
inline constexpr Rgb INK = 0x2E2A3B;
inline constexpr Rgb SOFT_INK = 0x625C75;
inline constexpr Rgb ACCENT = 0x6750C8;
inline constexpr Rgb PALE_ACCENT = 0xEAE5FB;
inline constexpr Rgb MARK = 0xFFD75E;

/// A filled rectangle with smooth round corners, in panel units.
Texture roundedBox(Point size, float radius, Rgb color);

/// Centred text in the device's font.
TextFormat text(float size, Rgb color, bool bold = false);

/// The box that a text needs, but no larger than `limit`.
Point measure(const std::string& words, const TextFormat& format, Point limit);

/// A pill with a word on it. Its origin is its top left corner.
std::shared_ptr<Button> button(const std::string& label, Point size, bool highlighted);

/// The tag that marks a panel as a stand-in for a service. Its origin is its centre.
std::shared_ptr<Sprite> sampleMark();

std::string closeLabel();

} // namespace ivel::desktop::style
