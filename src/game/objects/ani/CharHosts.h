#pragma once

// What the characters ask of the three screens that they call back.

namespace ivel {

/// The dress-up hub.
class CharHub
{
public:
    virtual ~CharHub() = default;

    /// The colours that are chosen in the wardrobe.
    virtual int nowHairColor() const = 0;
    virtual int nowEyesColor() const = 0;
    virtual int nowLipsColor() const = 0;

    /// The player has picked another character, on whichever screen.
    virtual void selectionChanged() = 0;
};

/// The dance stage.
class CharStage
{
public:
    virtual ~CharStage() = default;

    /// The dance has run its course.
    virtual void danceFinished() = 0;
};

/// The cartoon maker.
class CharCartoon
{
public:
    virtual ~CharCartoon() = default;

    /// The character in the panel was touched, and may have been moved, turned or scaled.
    virtual void updateCharPos() = 0;
};

struct CharHosts
{
    CharHub& hub;
    CharStage& stage;
    CharCartoon& cartoon;
};

} // namespace ivel
