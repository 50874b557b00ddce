#pragma once

// The stages that need nothing but their folder's drawings. Folders named "parts" hold what other drawings use, and
// are not baked themselves.

namespace ivel::bake {

class Bakery;

/// art/atlases/<atlas>/: the twelve atlases of the screens and popups.
void bakeAtlases(Bakery& bakery);

/// art/pictures/ and art/particles/, each file an asset of its name, and the embedded font.
void bakeSingles(Bakery& bakery);

/// art/server/: what the local server carries.
void bakeServerFiles(Bakery& bakery);

} // namespace ivel::bake
