/*
 * Decodes one AMF3 value from bytes that may be malformed. `value` reads a marker and recurses
 * through `container` into lists and objects. Texts, traits and containers are numbered in three
 * tables as they appear, and later headers may refer to them by index, so each must be entered
 * just when the format counts it. The first broken rule throws `Malformed`, which `read` turns
 * into no value.
 */
#include "engine/amf/Reader.h"

#include "engine/amf/Marker.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace ivel::amf {
namespace {

constexpr int MAX_DEPTH = 32;
/// References are expanded into copies. This is how many times its own size the input may grow by them.
constexpr std::size_t MAX_EXPANSION = 32;

struct Malformed
{
};

void require(bool condition)
{
    if (!condition)
        throw Malformed{};
}

/// Texts go on into JSON and onto the screen, and neither takes broken UTF-8.
bool isUtf8(std::string_view text)
{
    // Indexed by the count of leading ones: the smallest code that needs that many bytes. C0 AF
    // would give 0x2F, which is below 0x80, and is refused as overlong.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    while (!text.empty()) {
        const auto lead = static_cast<std::uint8_t>(text.front());
        // 0 means a one-byte character, 1 a continuation byte, which cannot lead, and 2 to 4 the
        // length of the sequence.
        const auto ones = static_cast<std::size_t>(std::countl_one(lead));
        if (ones == 1 || ones > 4 || ones > text.size())
            return false;
        char32_t code = lead & (0x7F >> ones);
        for (std::size_t i = 1; i < ones; ++i) {
            if ((text[i] & 0xC0) != 0x80)
                return false;
            code = code << 6 | (text[i] & 0x3F);
        }
        if (code < SMALLEST[ones] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        text.remove_prefix(std::max<std::size_t>(ones, 1));
    }
    return true;
}

class Reader
{
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : _rest(bytes), _allowance(bytes.size() * MAX_EXPANSION) {}

    Value value(int depth)
    {
        require(depth <= MAX_DEPTH);
        _deepest = std::max(_deepest, depth);
        // Even a value without content costs 1, or references to long lists of nulls would expand
        // for free.
        spend(1);
        switch (const auto marker = static_cast<Marker>(byte())) {
        case Marker::Undefined:
            return {};
        case Marker::Null:
            return nullptr;
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            // Moves bit 28 into the sign bit and back down, so 0x1FFFFFFF becomes -1.
            return static_cast<std::int32_t>(u29() << 3) >> 3;
        case Marker::Double:
            return real();
        case Marker::String:
            return text();
        case Marker::Array:
        case Marker::Object:
            return container(marker, depth);
        }
        throw Malformed{};
    }

private:
    struct Traits
    {
        std::vector<std::string> sealed;
        bool dynamic = false;
    };

    /// A list or an object read before, and what a copy of it costs. Its value is missing until it has been read whole.
    struct Known
    {
        std::optional<Value> value;
        std::size_t cost = 0;
        int height = 0;
    };

    std::span<const std::uint8_t> take(std::size_t count)
    {
        require(count <= _rest.size());
        const auto taken = _rest.first(count);
        _rest = _rest.subspan(count);
        return taken;
    }

    std::uint8_t byte() { return take(1).front(); }

    void spend(std::size_t cost)
    {
        require(cost <= _allowance);
        _allowance -= cost;
    }

    template <class T>
    static const T& entry(const std::vector<T>& table, std::size_t index)
    {
        require(index < table.size());
        return table[index];
    }

    std::uint32_t u29()
    {
        std::uint32_t result = 0;
        for (int i = 0; i < 3; ++i) {
            const std::uint8_t next = byte();
            result = result << 7 | (next & 0x7F);
            if (next < 0x80)
                return result;
        }
        // A fourth byte gives all eight of its bits, 3 * 7 + 8 = 29. Shorter forms end at a byte
        // below 0x80, as 81 00 does for 128.
        return result << 8 | byte();
    }

    double real()
    {
        std::uint64_t bits = 0;
        for (const std::uint8_t next : take(sizeof bits))
            bits = bits << 8 | next;
        return std::bit_cast<double>(bits);
    }

    std::string copy(const std::string& text)
    {
        spend(text.size());
        return text;
    }

    std::string text()
    {
        const std::uint32_t header = u29();
        if (!(header & INLINE))
            return copy(entry(_texts, header >> 1));
        const auto bytes = take(header >> 1);
        // The empty text takes no place in the table; entering it would shift the indexes that
        // follow.
        if (bytes.empty())
            return {};
        require(isUtf8(_texts.emplace_back(bytes.begin(), bytes.end())));
        return copy(_texts.back());
    }

    Value container(Marker marker, int depth)
    {
        const std::uint32_t header = u29();
        if (!(header & INLINE))
            return reference(entry(_containers, header >> 1), depth);

        const std::size_t index = _containers.size();
        // Takes its place before its contents are read, so outer containers are numbered before
        // inner ones. Having no value yet, it cannot be referred to from inside itself.
        _containers.emplace_back();
        const std::size_t allowanceBefore = _allowance;
        const int deepestBefore = std::exchange(_deepest, depth);
        Value result = marker == Marker::Array ? array(header >> 1, depth + 1) : object(header, depth + 1);
        // A list of three integers costs 3 and has height 1. The container's own 1 is left out,
        // because `value` spends it for each reference as well. Stored by index, since nested
        // containers may have moved the table.
        _containers[index] = {result, allowanceBefore - _allowance, _deepest - depth};
        _deepest = std::max(_deepest, deepestBefore);
        return result;
    }

    Value reference(const Known& known, int depth)
    {
        // The copy sits at a new depth: height 3 is refused at depth 30, since 33 is over the
        // limit.
        require(known.value && depth + known.height <= MAX_DEPTH);
        spend(known.cost);
        _deepest = std::max(_deepest, depth + known.height);
        return *known.value;
    }

    void appendNamed(std::vector<Member>& members, int depth)
    {
        for (std::string name = text(); !name.empty(); name = text())
            members.push_back({std::move(name), value(depth)});
    }

    // Nothing is reserved from a count: lists grow only by what the bytes turn out to hold.
    Value array(std::size_t count, int depth)
    {
        Array result;
        appendNamed(result.sparse, depth);
        while (result.dense.size() < count)
            result.dense.push_back(value(depth));
        return result;
    }

    std::size_t traitsIndex(std::uint32_t header)
    {
        if (!(header & INLINE_TRAITS))
            return header >> 2;
        require(!(header & EXTERNALIZABLE));
        // Read though unused, to get past it and to enter it in the text table.
        text(); // the class name
        Traits traits{.dynamic = (header & DYNAMIC) != 0};
        // The count of sealed names stands above the four flag bits: 0x2B is dynamic with two of
        // them.
        while (traits.sealed.size() < header >> 4)
            traits.sealed.push_back(text());
        _traits.push_back(std::move(traits));
        return _traits.size() - 1;
    }

    Value object(std::uint32_t header, int depth)
    {
        // By index, because reading a member may make the table grow.
        const std::size_t traits = traitsIndex(header);
        Object result;
        // `entry` checks the index even when there are no sealed names, so the plain indexing
        // further down stays in range.
        for (std::size_t i = 0; i < entry(_traits, traits).sealed.size(); ++i)
            result.members.push_back({copy(_traits[traits].sealed[i]), value(depth)});
        if (_traits[traits].dynamic)
            appendNamed(result.members, depth);
        return result;
    }

    std::span<const std::uint8_t> _rest;
    std::size_t _allowance;
    int _deepest = 0;
    std::vector<std::string> _texts;
    std::vector<Traits> _traits;
    std::vector<Known> _containers;
};

} // namespace

std::optional<Value> read(std::span<const std::uint8_t> bytes)
{
    try {
        // Bytes after the first value are left unread.
        return Reader(bytes).value(0);
    } catch (const Malformed&) {
        return std::nullopt;
    }
}

} // namespace ivel::amf
