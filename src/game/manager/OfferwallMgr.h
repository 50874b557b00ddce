#pragma once

#include "game/Singleton.h"

#include <string>

namespace ivel {

/// Opens the three offerwalls, keeps the analytics session in step with the application, and pays free stars.
/// The game never hears from an offerwall: its server credits the device, and ConnectMgr::getUpStar collects.
/// Everything but the stars is Android's alone.
class OfferwallMgr : public Singleton<OfferwallMgr>
{
public:
    /// Also reads the experience file, on every platform.
    void init();
    void initNas(bool testMode);

    void showDAV();
    void showAdpop();
    void openNas(const std::string& userData);

    /// Toasts the number and lets the stars fly.
    void makeStar(int stars);
    void showToast(const std::string& text);

    /// At every activation and deactivation.
    void igawStart();
    void igawEnd();

private:
    bool _extensionsStarted = false;
};

} // namespace ivel
