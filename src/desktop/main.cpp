#include "desktop/BuildSettings.h"
#include "desktop/DesktopPhone.h"
#include "desktop/LocalHosts.h"
#include "desktop/system/Heap.h"
#include "localserver/LocalServer.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

using namespace ivel;

void play()
{
    const auto folders = desktop::UserFolders::find();
    Settings settings = desktop::buildSettings();

    // The window comes first, so that a start without one leaves no files behind.
    std::optional<server::LocalServer> localServer;
    desktop::DesktopPhone phone(folders);
    if (desktop::needsLocalServer(settings)) {
        server::ServerOptions options = desktop::serverOptionsFor(settings);
        options.dataFolder = folders.data / "server";
        options.portal = desktop::PORTAL_CONTENT;
        settings = desktop::withLocalHosts(settings, localServer.emplace(std::move(options)).url());
    }
    phone.run(settings);
}

} // namespace

int main()
{
    desktop::prepareHeapForTextures();
    // A peer that hangs up is a failed request, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "ivel: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
