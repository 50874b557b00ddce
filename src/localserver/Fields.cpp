/*
 * Looks up a request's values by name and turns them into checked types. The typed getters go
 * through `bytes` or `member`, so an absent name or a value of the wrong type ends in MALFORMED. A
 * Fields holds a reference to the JSON, which must outlive it and any reference taken from it.
 */
#include "localserver/Fields.h"

#include "localserver/Files.h"
#include "localserver/Refusal.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace ivel::server {
namespace {

constexpr std::size_t MAX_CODE_BYTES = 128;

/// A text that cannot be written as JSON would spoil every list that it later appears in.
bool isUtf8(const Json& text)
{
    try {
        // The dump of a string has at least its two quotes, so the answer hangs on the type_error
        // that invalid UTF-8 raises.
        return !text.dump().empty();
    } catch (const Json::type_error&) {
        return false;
    }
}

std::int64_t parseNumber(std::string_view text)
{
    std::int64_t value = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    // Parsing stops at the first character that is no digit, so "12a" leaves `end` short of
    // `last`; empty text sets `error`.
    if (error != std::errc() || end != last)
        throw MALFORMED;
    return value;
}

} // namespace

bool Fields::has(const char* name) const
{
    return _object.contains(name);
}

Fields Fields::object(const char* name) const
{
    return Fields(member(name));
}

std::string Fields::code(const char* name) const
{
    std::string value = text(name, MAX_CODE_BYTES);
    if (value.empty())
        throw MALFORMED;
    return value;
}

std::string Fields::text(const char* name, std::size_t maxBytes) const
{
    const std::string& value = bytes(name);
    if (value.size() > maxBytes || !isUtf8(member(name)))
        throw MALFORMED;
    return value;
}

std::int64_t Fields::number(const char* name, std::int64_t max) const
{
    const Json& given = member(name);
    // An unsigned value above the signed range turns negative here and is refused below. 3.0 is no
    // integer and, being no string either, fails in `bytes`.
    const std::int64_t value = given.is_number_integer() ? given.get<std::int64_t>() : parseNumber(bytes(name));
    if (value < 0 || value > max)
        throw MALFORMED;
    return value;
}

const std::string& Fields::jpeg(const char* name) const
{
    const std::string& value = bytes(name);
    if (!isJpeg(value))
        throw MALFORMED;
    return value;
}

const Json& Fields::member(const char* name) const
{
    if (!has(name))
        throw MALFORMED;
    return _object.at(name);
}

const std::string& Fields::bytes(const char* name) const
{
    const Json& value = member(name);
    if (!value.is_string())
        throw MALFORMED;
    return value.get_ref<const std::string&>();
}

} // namespace ivel::server
