/*
 * Opens an extension's context, subscribes to its status reports and closes both again; a missing
 * context is an ordinary state in which calls give defaults.
 */
#include "game/extensions/NativeExtension.h"

#include <iostream>

namespace ivel {

NativeExtension::NativeExtension(std::string_view name)
{
    try {
        _context = Run::phone().extensions.createContext("com.oru." + std::string(name));
    } catch (const std::exception& error) {
        trace(error.what());
        return;
    }
    if (_context)
        _statusReports =
            _context->status.listen([this](const auto& code, const auto& level) { onStatus(code, level); });
    else
        trace("[" + std::string(name) + "] context is null.");
}

void NativeExtension::disposeContext()
{
    // The subscription goes first, so no report can reach the wrapper while its context is being
    // destroyed.
    _statusReports.reset();
    _context.reset();
}

void NativeExtension::trace(std::string_view line)
{
    if (Run::settings().debug)
        std::clog << line << '\n';
}

} // namespace ivel
