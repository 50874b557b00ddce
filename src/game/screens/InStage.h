#pragma once

#include "game/manager/SoundMgr.h"
#include "game/objects/ani/CharHosts.h"
#include "game/screens/Screen.h"
#include "game/screens/stage/DanceShow.h"

namespace ivel {

/// The dance stage. The player lines up five dances in a practice room, performs them as a show, and watches other
/// players' shows. The screen has the buttons, and leaves the rest to its scene, its choreographer and its show.
class InStage : public Screen, public CharStage, private DanceShow::Host
{
public:
    explicit InStage(Game& game);
    ~InStage() override;

    void danceFinished() override;

private:
    struct View;

    void build() override;
    void enter() override;
    void leave() override;

    void lockEditing() override;
    void hideEditing() override;
    void resumeEditing(bool afterOwnShow) override;
    int nextDanceTrack() override;

    void listen();
    void goBack();
    void startShow();

    std::unique_ptr<View> _view;
    int _musicNum = SoundMgr::DANCE_MUSIC0;
};

} // namespace ivel
