#pragma once

#include "engine/display/Sprite.h"
#include "game/screens/stage/FriendShows.h"

namespace ivel {

class Button;
class Choreographer;
class Effect;
class Quad;
class ShowStar;
class StageScene;
class StopTimerBtn;
class TextField;

/// A dance show from the fade to black until the return to the choreography: opening, twenty seconds of dancing and
/// the cheers, for the player's own choreography or another player's. As a display it is all that lies above the
/// editing controls. Each phase ends whatever the one before had still scheduled.
class DanceShow : public Sprite
{
public:
    /// The screen around the show.
    class Host
    {
    public:
        virtual ~Host() = default;

        /// A show is coming: the editing controls stop listening.
        virtual void lockEditing() = 0;
        /// The screen is black: the editing controls go.
        virtual void hideEditing() = 0;
        virtual void resumeEditing(bool afterOwnShow) = 0;
        virtual int nextDanceTrack() = 0;
    };

    DanceShow(Host& host, CharSp& chars, StageScene& scene, Choreographer& choreographer, Point backPlace);

    void readyDance();
    void stopDance();

    /// Starts the next show of another player, asking the server for more when none is queued.
    void chkMoveFriend();

    /// The screen is being left: the player's own outfits come back at once.
    void abandon();

private:
    void buildNamePlate();
    void startDance();
    void standBy();
    void realStartDance();
    void updatePlayTime();
    void gotoEnding();
    void showEnding();
    void realStopDance();

    void nextFriend();
    void showFriendButtons(bool visible);
    void fadeCover(float alpha);
    void fadeMusic(float from, float to);
    void burstAt(Point place);

    Host& _host;
    CharSp& _chars;
    StageScene& _scene;
    Choreographer& _choreographer;
    FriendShows _friends{_chars};

    std::shared_ptr<Effect> _flashes;
    std::shared_ptr<Effect> _bursts;
    std::shared_ptr<Sprite> _namePlate;
    std::shared_ptr<TextField> _name;
    std::shared_ptr<Quad> _mk;
    std::shared_ptr<Button> _friLowBtn;
    std::shared_ptr<Button> _friBackBtn;
    std::shared_ptr<StopTimerBtn> _stopBtn;
    std::shared_ptr<ShowStar> _danceStar;

    int _ticks = 0;
    Scope _phase;
    Scope _coverTouches;
};

} // namespace ivel
