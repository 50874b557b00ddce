/*
 * Puts the advertising networks behind one flag. init sets _extensionsStarted on Android when
 * debug is off, and until then the calls that open a wall or handle a session do nothing. Stars
 * and toasts do not look at that flag: makeStar pays on every platform, and showToast tests the
 * platform itself, so it does not depend on init.
 */
#include "game/manager/OfferwallMgr.h"

#include "game/Run.h"
#include "game/extensions/ContactMgr.h"
#include "game/extensions/DavANE.h"
#include "game/manager/SaveMgr.h"
#include "game/manager/StarMgr.h"
#include "game/util/EncDec.h"

namespace ivel {

namespace {

bool usesExtensions()
{
    return Run::isAndroid() && !Run::settings().debug;
}

platform::Networks& networks()
{
    return Run::phone().networks;
}

// The device id in encrypted form. showDAV and showAdpop hand it over just before they open their
// wall.
std::string userId()
{
    return EncDec::encrypt0(Run::state().DEVICE_ID);
}

} // namespace

void OfferwallMgr::init()
{
    SaveMgr::getInstance().loadLvLocal();
    if (!usesExtensions())
        return;
    DavANE::getInstance();
    networks().analytics.startApplication();
    networks().analytics.startSession();
    initNas(false);
    // Set last, so that no wall opens before the networks are set up.
    _extensionsStarted = true;
}

void OfferwallMgr::initNas(bool testMode)
{
    networks().nas.setUp(testMode);
}

void OfferwallMgr::showDAV()
{
    if (!_extensionsStarted)
        return;
    DavANE::getInstance().setCustno(userId());
    DavANE::getInstance().showAdList(byLang("무료 별 얻기", "Get free stars"));
}

void OfferwallMgr::showAdpop()
{
    if (!_extensionsStarted)
        return;
    networks().analytics.setUserId(userId());
    networks().adpopcorn.open();
}

void OfferwallMgr::openNas(const std::string& userData)
{
    if (_extensionsStarted)
        networks().nas.open(userData);
}

void OfferwallMgr::makeStar(int stars)
{
    // Zero or a negative number brings neither a toast nor a reward.
    if (stars <= 0)
        return;
    const std::string number = std::to_string(stars);
    showToast(byLang("무료 별 " + number + "개를 획득하였습니다!", "Received " + number + " free stars!"));
    StarMgr::getInstance().makeReward(stars);
}

void OfferwallMgr::showToast(const std::string& text)
{
    if (usesExtensions())
        ContactMgr::getInstance().toastMsg(text);
}

void OfferwallMgr::igawStart()
{
    if (!_extensionsStarted)
        return;
    networks().analytics.startSession();
    // The setting is text, so just the exact word "true" turns this on.
    if (Run::settings().ads.tarvel_active == "true")
        DavANE::getInstance().startNewTarvel();
}

void OfferwallMgr::igawEnd()
{
    if (_extensionsStarted)
        networks().analytics.endSession();
}

} // namespace ivel
