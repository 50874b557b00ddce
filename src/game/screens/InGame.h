#pragma once

#include "game/objects/ani/CharHosts.h"
#include "game/screens/Screen.h"
#include "game/screens/hub/EntryFlow.h"
#include "game/screens/hub/Wardrobe.h"
#include "game/ui/PopupArguments.h"

namespace ivel {

class EventPost;
class VideoOffer;

/// The dress-up hub, which is the home screen: the characters in their dressing room, the wardrobe beside them, and the
/// buttons that lead everywhere else. Its collaborators are in hub/.
class InGame : public Screen, public CharHub
{
public:
    explicit InGame(Game& game);

    /// Lists the open tab again, with what the new level has unlocked.
    void actLevelup();

    /// Zooms in on the faces, or out again.
    void setLookScale(bool zoomedIn);
    void changeLookScale() { setLookScale(!_lookScaleBic); }

    void showCustomPopup(std::string_view key, const PopupArgument& a = {});

    int nowHairColor() const override { return _colors[CATE_HAIR]; }
    int nowEyesColor() const override { return _colors[CATE_EYES]; }
    int nowLipsColor() const override { return _colors[CATE_LIPS]; }
    void selectionChanged() override;

private:
    void build() override;
    void enter() override;
    void leave() override;

    void addNamePlate();
    void addButtons();
    void addButton(std::string_view picture, Point place, float scale, std::function<void()> action);
    void takeCharacters();
    void addPostAndVideo();
    /// Where the dolls at their size leave it room.
    void placeEventButton();

    void goToSetup();
    void goToRoom(std::string_view navigationId);
    void dressAtRandom(Point buttonPlace);
    void resetOutfit();

    WardrobeColors _colors{};
    bool _lookScaleBic = false;
    EntryFlow _entryFlow;

    // For one visit.
    std::shared_ptr<DisplayObject> _backdrop;
    std::shared_ptr<Wardrobe> _wardrobe;
    Scope _eventButtonPlace;

    // From the first arrival on.
    std::shared_ptr<EventPost> _post;
    std::shared_ptr<VideoOffer> _video;
};

} // namespace ivel
