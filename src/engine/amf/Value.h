#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ivel::amf {

class Value;
struct Member;

/// An anonymous object: members that are found by name.
struct Object
{
    std::vector<Member> members;
    bool operator==(const Object&) const;
};

/// A list. Elements from index 0 up to the first gap are dense; those behind a gap go by their index in decimal.
struct Array
{
    std::vector<Value> dense;
    std::vector<Member> sparse;
    bool operator==(const Array&) const;
};

/// One AMF3 value: undefined, null, a truth value, a number, a text, a list or an object.
///
/// Reading never fails. A member or an element that is not there is undefined, and every getter takes the answer for
/// a value of another type, so a record from a file is read without a single test:
///
///     const double x = file["data0"]["charPos"]["x"].asNumber();
///     const int scene = file["data0"]["scene"].asIntIn(0, CARTOON_BG_NUM - 1, 0);
///     const auto record = amf::Value::object({{"idx", 7}, {"slots", amf::Value::array(danceData)}});
class Value
{
public:
    using Data = std::variant<std::monostate, std::nullptr_t, bool, std::int32_t, double, std::string, Array, Object>;

    Value();
    Value(std::nullptr_t);
    Value(bool value);
    Value(int value);
    Value(double value);
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(Array array);
    Value(Object object);

    // Out of line, since Member is not complete yet.
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    static Value object();
    static Value object(std::vector<Member> members);
    static Value array();
    static Value array(std::vector<Value> elements);
    template <class Range>
    static Value array(const Range& elements)
    {
        return array(std::vector<Value>(std::begin(elements), std::end(elements)));
    }

    /// False for undefined and null.
    bool exists() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool(bool otherwise = false) const;
    /// The number with its fraction cut; nothing for any other value and for a number that an int cannot hold.
    std::optional<int> toInt() const;
    int asInt(int otherwise = 0) const;
    int asIntIn(int min, int max, int otherwise) const;
    /// Infinity and not-a-number count as no number.
    double asNumber(double otherwise = 0) const;
    std::string asString(std::string_view otherwise = {}) const;

    const Value& operator[](std::string_view name) const;
    const Value& operator[](int index) const;
    /// The dense elements of a list; empty for any other value.
    const std::vector<Value>& elements() const;

    /// Adds or replaces a member. A value that is no object becomes one.
    Value& set(std::string_view name, Value value);
    /// Adds or replaces an element, leaving a gap before it if need be. A value that is no list becomes one.
    Value& set(int index, Value value);

    const Data& data() const { return _data; }
    bool operator==(const Value&) const;

private:
    Data _data;
};

struct Member
{
    std::string name;
    Value value;
    bool operator==(const Member&) const = default;
};

} // namespace ivel::amf
