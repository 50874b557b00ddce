/*
 * Gives tolerant access to a tree of AMF3 values, each held as one alternative of a variant.
 * Lookups return references into the tree, and a miss returns a shared undefined value that can
 * itself be indexed, so a chain of lookups runs through to a getter and its fallback. Writing
 * first turns the value into the container it needs, then replaces or adds an entry.
 */
#include "engine/amf/Value.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ivel::amf {
namespace {

const Value UNDEFINED;

// Among duplicate names the first wins, here as in put. The reference lasts until the vector
// changes.
const Value& find(const std::vector<Member>& members, std::string_view name)
{
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? UNDEFINED : found->value;
}

void put(std::vector<Member>& members, std::string_view name, Value value)
{
    const auto found = std::ranges::find(members, name, &Member::name);
    if (found == members.end())
        members.push_back({std::string(name), std::move(value)});
    else
        found->value = std::move(value);
}

// Whatever else the value held is discarded: setting a member on a text leaves an object with that
// one member.
template <class T>
T& become(Value::Data& data)
{
    return std::holds_alternative<T>(data) ? std::get<T>(data) : data.emplace<T>();
}

} // namespace

bool Object::operator==(const Object& other) const
{
    // The order of members does not count: a: 1, b: 2 equals b: 2, a: 1.
    return std::ranges::is_permutation(members, other.members);
}

bool Array::operator==(const Array& other) const
{
    return dense == other.dense && std::ranges::is_permutation(sparse, other.sparse);
}

Value::Value() = default;
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value::Value(std::nullptr_t) : _data(nullptr) {}
Value::Value(bool value) : _data(value) {}
Value::Value(int value) : _data(value) {}
Value::Value(double value) : _data(value) {}
// Without this overload a literal would turn into a bool, since the language prefers that
// conversion to one through a string class. The pointer must not be null.
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Array array) : _data(std::move(array)) {}
Value::Value(Object object) : _data(std::move(object)) {}

Value Value::object()
{
    return Object{};
}

Value Value::object(std::vector<Member> members)
{
    return Object{std::move(members)};
}

Value Value::array()
{
    return Array();
}

Value Value::array(std::vector<Value> elements)
{
    return Array{.dense = std::move(elements)};
}

bool Value::exists() const
{
    return !std::holds_alternative<std::monostate>(_data) && !std::holds_alternative<std::nullptr_t>(_data);
}

bool Value::isNumber() const
{
    return std::holds_alternative<std::int32_t>(_data) || std::holds_alternative<double>(_data);
}

bool Value::isString() const
{
    return std::holds_alternative<std::string>(_data);
}

bool Value::isArray() const
{
    return std::holds_alternative<Array>(_data);
}

bool Value::isObject() const
{
    return std::holds_alternative<Object>(_data);
}

bool Value::asBool(bool otherwise) const
{
    const auto* value = std::get_if<bool>(&_data);
    return value ? *value : otherwise;
}

std::optional<int> Value::toInt() const
{
    // Infinity stands for no number and fails the range check along with numbers that are too
    // large. The check precedes the cast, which is undefined for a double out of range. So -3.7
    // gives -3 and 3e9 gives nothing.
    const double whole = std::trunc(asNumber(std::numeric_limits<double>::infinity()));
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(whole);
}

int Value::asInt(int otherwise) const
{
    return toInt().value_or(otherwise);
}

int Value::asIntIn(int min, int max, int otherwise) const
{
    const auto value = toInt();
    // A number out of range is not clamped: 12 in 0 to 9 gives the fallback, which is itself not
    // checked.
    return value && *value >= min && *value <= max ? *value : otherwise;
}

double Value::asNumber(double otherwise) const
{
    if (const auto* whole = std::get_if<std::int32_t>(&_data))
        return *whole;
    const auto* real = std::get_if<double>(&_data);
    return real && std::isfinite(*real) ? *real : otherwise;
}

std::string Value::asString(std::string_view otherwise) const
{
    const auto* text = std::get_if<std::string>(&_data);
    return text ? *text : std::string(otherwise);
}

const Value& Value::operator[](std::string_view name) const
{
    const auto* object = std::get_if<Object>(&_data);
    return object ? find(object->members, name) : UNDEFINED;
}

const Value& Value::operator[](int index) const
{
    const auto* array = std::get_if<Array>(&_data);
    if (!array)
        return UNDEFINED;
    if (index >= 0 && index < std::ssize(array->dense))
        return array->dense[index];
    return find(array->sparse, std::to_string(index));
}

const std::vector<Value>& Value::elements() const
{
    static const std::vector<Value> NONE;
    const auto* array = std::get_if<Array>(&_data);
    return array ? array->dense : NONE;
}

Value& Value::set(std::string_view name, Value value)
{
    put(become<Object>(_data).members, name, std::move(value));
    return *this;
}

Value& Value::set(int index, Value value)
{
    auto& array = become<Array>(_data);
    const std::string name = std::to_string(index);
    if (index < 0 || index > std::ssize(array.dense)) {
        put(array.sparse, name, std::move(value));
    } else if (index < std::ssize(array.dense)) {
        array.dense[index] = std::move(value);
    } else {
        // Keeps an index from being held twice. With two dense elements, setting 3 goes to sparse,
        // setting 2 makes three dense ones, and setting 3 again lands here, where the old entry
        // "3" must go.
        std::erase_if(array.sparse, [&](const Member& member) { return member.name == name; });
        array.dense.push_back(std::move(value));
    }
    return *this;
}

// The type counts as well as the content, so the int 1 and the double 1.0 differ.
bool Value::operator==(const Value&) const = default;

} // namespace ivel::amf
