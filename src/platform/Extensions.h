#pragma once

#include "platform/Callback.h"

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ivel::platform {

/// An argument or an answer of a native function: nothing, a truth value, a number, a text or a list of texts.
using NativeValue = std::variant<std::monostate, bool, int, std::string, std::vector<std::string>>;

/// The value when it is a T, else T's default: false, 0, empty.
template <typename T>
T valueOr(const NativeValue& value)
{
    const T* held = std::get_if<T>(&value);
    return held ? *held : T{};
}

/// The line to the native half of one extension. Destroying the context disposes of it.
class ExtensionContext
{
public:
    virtual ~ExtensionContext() = default;

    /// Answers at once; an unknown function answers nothing.
    virtual NativeValue call(std::string_view function, const std::vector<NativeValue>& arguments = {}) = 0;

    /// A code and a level text. Status events come between frames, never from inside a call.
    Broadcast<const std::string&, const std::string&> status;
};

/// The native extensions packed with the application.
class Extensions
{
public:
    virtual ~Extensions() = default;

    /// None when the phone lacks that extension.
    virtual std::unique_ptr<ExtensionContext> createContext(std::string_view extensionId) = 0;
};

} // namespace ivel::platform
