#pragma once

#include "platform/Extensions.h"

#include <map>
#include <optional>

namespace ivel::test {

struct NativeCall
{
    /// An extension's function by its own name ("ToastMsg"); any other service's as "service.method"
    /// ("videoAds.showRewarded", "alerts.show", "photos.saveToAlbum").
    std::string function;
    std::vector<platform::NativeValue> arguments;

    /// The argument as a text; empty when it is none.
    std::string text(std::size_t index = 0) const { return platform::valueOr<std::string>(arguments.at(index)); }
};

/// The record of what the game asked of the phone's native side, and the answers that a test dictates.
class NativeLog
{
public:
    /// The calls since the last `forget`, oldest first: those of one function, or all.
    std::vector<NativeCall> calls(std::string_view function = {}) const;
    int count(std::string_view function) const { return static_cast<int>(calls(function).size()); }
    void forget() { _calls.clear(); }

    /// From now on the function answers this, and the stand-in behind it is no longer called.
    void answer(const std::string& function, platform::NativeValue value = {}) { _answers[function] = value; }

    /// Writes a call down, and gives the answer dictated for it.
    std::optional<platform::NativeValue> note(std::string_view function, std::vector<platform::NativeValue> arguments);

private:
    std::vector<NativeCall> _calls;
    std::map<std::string, platform::NativeValue, std::less<>> _answers;
};

} // namespace ivel::test
