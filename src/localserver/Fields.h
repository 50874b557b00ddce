// The named values of one request, whether they came as JSON, as a form or as the parts of an upload. Each getter
// answers a typed value within its limits or throws MALFORMED, so nothing behind it sees unchecked input.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

namespace ivel::server {

using Json = nlohmann::json;

class Fields
{
public:
    explicit Fields(const Json& object) : _object(object) {}

    bool has(const char* name) const;
    Fields object(const char* name) const;

    /// A short text that is not empty: a flag, a device id, a series code.
    std::string code(const char* name) const;
    /// Valid UTF-8, possibly empty.
    std::string text(const char* name, std::size_t maxBytes) const;
    /// A whole number from 0 to `max`, sent as a number or as decimal text.
    std::int64_t number(const char* name, std::int64_t max = INT32_MAX) const;
    const std::string& jpeg(const char* name) const;

private:
    const Json& member(const char* name) const;
    const std::string& bytes(const char* name) const;

    const Json& _object;
};

} // namespace ivel::server
