#pragma once

#include "engine/display/Sprite.h"
#include "game/objects/ani/CharHosts.h"
#include "game/objects/ani/Dresser.h"

namespace ivel {

class Armature;
class Effect;

/// How `changeOneFashion` puts an item on.
struct FashionChange
{
    /// Hair, eyes and lips keep the character's colour instead of taking the one chosen in the wardrobe.
    bool ownColor = false;
    /// Also takes off what yields to the change; see Dresser::change.
    bool cascade = true;
    /// A tap on a hair in the colour that she already has flips its direction.
    bool wardrobeTap = false;
};

/// One dressable character, with her origin at her centre and her soles 160 units below it. She wears an outfit, plays
/// poses, glows when selected, and in the cartoon maker follows the player's fingers.
class CharAni : public Sprite
{
public:
    CharAni(const CharHosts& hosts, int idx);

    int idx() const { return _idx; }
    Armature& getArmature() const { return *_armature; }

    const Outfit& outfit() const { return _dresser.outfit(); }
    int getCateFashion(Category category) const { return outfit().items[category]; }
    int nowHairColor() const { return outfit().hairColor; }
    int nowEyesColor() const { return outfit().eyesColor; }
    int nowLipsColor() const { return outfit().lipsColor; }

    /// Only a record: it is the container that shows and places her.
    bool active() const { return outfit().active; }
    void setActive(bool active) { _dresser.setActive(active); }

    /// Takes the active flag too.
    void wear(const Outfit& outfit) { _dresser.wear(outfit); }
    void changeOneFashion(Category category, int id, FashionChange how = {});
    void changeAllFashion() { wear(outfit()); }
    /// Both leave her active or inactive as she is.
    void changeResetFashion();
    void changeRandomFashion();

    /// A cartoon pose, whose label begins with "c", brings its own eyes and shows at once.
    void ani(std::string_view label);
    /// The next of the idle poses.
    void nextAni();
    void eyeAni(std::string_view label);
    /// Her animation has passed an "end" mark.
    void onEnd(Scope& scope, std::function<void()> listener) { _ended.connect(scope, std::move(listener)); }

    bool select() const { return _select; }
    void setSelect(bool select);
    /// Whether later selections make her glow.
    void setSelectAni(bool glow) { _selectAni = glow; }

    /// Start and stop the cartoon maker's gestures.
    void initOnTouch();
    void descroyOnTouch() { _gestures.clear(); }

private:
    void followCues(std::string_view cues);
    int wardrobeColor(Category category) const;

    CharHosts _hosts;
    int _idx;
    std::shared_ptr<Armature> _glow;
    std::shared_ptr<Armature> _armature;
    std::shared_ptr<DisplayObject> _shake;
    std::shared_ptr<Effect> _selectSparkle;
    std::shared_ptr<Effect> _randomSparkle;
    Dresser _dresser;

    std::string _aniType = "a1";
    bool _select = false;
    bool _selectAni = false;
    Signal<> _ended;
    Scope _gestures;
};

} // namespace ivel
