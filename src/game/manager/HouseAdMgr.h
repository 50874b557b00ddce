#pragma once

#include "engine/display/Sprite.h"
#include "game/Singleton.h"
#include "game/net/Replies.h"

namespace ivel {

class Bitmap;

/// The title's banner for one of the maker's other games, drawn by the server's weights and shown once in a run.
/// It may also ask, in a native alert, whether to install one.
class HouseAdMgr : public Sprite, public Singleton<HouseAdMgr>
{
public:
    /// `path` is what the pictures' addresses begin with; `seconds` count from the picture's arrival.
    void init(const std::vector<HouseAdRow>& rows, const std::string& path, int seconds = 10, double alertProb = 0);
    void show();
    /// Takes the banner down and frees it. A picture that is still on its way is kept for later runs, but not shown.
    void hide();

private:
    const HouseAdRow& drawEntry() const;
    void present(const HouseAdRow& entry, Bitmap picture);
    void follow(const HouseAdRow& entry);
    void askToInstall(const HouseAdRow& entry);

    /// Their scores add up to 1.
    std::vector<HouseAdRow> _entries;
    std::string _path;
    Seconds _displayTime{};
    /// The picture's load, which outlasts the banner's showing.
    Scope _loading;
    Scope _showing;
};

} // namespace ivel
