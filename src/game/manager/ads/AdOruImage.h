#pragma once

#include "game/ui/PicturePopup.h"

#include <string>

namespace ivel {

/// What an offer asks of the player. The numbers are the reports' reward types.
enum class OfferType
{
    Install = 1,
    Run = 2
};

/// The rewards that wait for the player to come back to the game.
struct AwaitedRewards
{
    /// Due once the offered application is found installed.
    bool adOruChkInstallFlag = false;
    /// Due at once: the player has left to run the offered application.
    bool readyAdFreeFlag = false;
};

/// The popup of one offer. A touch on its picture sends the player to the store or to the other application, and
/// notes the reward that is to wait.
class AdOruImage : public PicturePopup
{
public:
    AdOruImage(AwaitedRewards& awaited, const Texture& closeButton, Sounds sounds = {});

    /// Begins to load the picture. Without a link, the store page opens or the application starts.
    /// The picture that is set already changes nothing.
    void initData(const std::string& picture, const std::string& package, OfferType type, const std::string& link = {});
    void init();
    void hide() { dismiss(); }

    /// Tells the portal of a step that the player has taken with an offer.
    static void report(std::string_view flag, const std::string& package, OfferType type);

private:
    void install();
    void run();

    AwaitedRewards& _awaited;
    std::optional<std::string> _fname;
    std::string _package;
    OfferType _type = OfferType::Install;
    std::string _link;
    Scope _loading;
};

} // namespace ivel
