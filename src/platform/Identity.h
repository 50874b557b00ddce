#pragma once

#include "platform/Handle.h"

#include <functional>
#include <string>

namespace ivel::platform {

struct Locale
{
    std::string name;   ///< "ko-KR"
    std::string region; ///< "KR"; may be empty
};

/// What the phone tells about itself and its owner.
class Identity
{
public:
    virtual ~Identity() = default;

    virtual Locale locale() const = 0;

    /// Empty when the provider has none.
    virtual std::string deviceId() const = 0;

    /// Answers later, perhaps with an empty text, perhaps never.
    virtual Handle askAdvertisingId(std::function<void(const std::string&)> onAnswer) = 0;
};

} // namespace ivel::platform
