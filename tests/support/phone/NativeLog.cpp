#include "support/phone/NativeLog.h"

namespace ivel::test {

std::vector<NativeCall> NativeLog::calls(std::string_view function) const
{
    std::vector<NativeCall> found = _calls;
    if (!function.empty())
        std::erase_if(found, [&](const NativeCall& call) { return call.function != function; });
    return found;
}

std::optional<platform::NativeValue> NativeLog::note(std::string_view function,
                                                     std::vector<platform::NativeValue> arguments)
{
    _calls.push_back({std::string(function), std::move(arguments)});
    const auto dictated = _answers.find(function);
    // No answer differs from a dictated empty value, which still counts as one.
    if (dictated == _answers.end())
        return std::nullopt;
    return dictated->second;
}

} // namespace ivel::test
