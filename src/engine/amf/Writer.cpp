/*
 * Encodes a value tree in one depth-first pass: std::visit picks the overload for the type held,
 * which writes a marker and its content and calls back for nested values. Buffer, text table and
 * traits flag are shared by the whole recursion, because references count across the entire
 * output. The text table keeps views into the value, which must therefore stay unchanged until the
 * bytes are finished.
 */
#include "engine/amf/Writer.h"

#include "engine/amf/Marker.h"

#include <bit>
#include <unordered_map>
#include <utility>

namespace ivel::amf {
namespace {

class Writer
{
public:
    std::vector<std::uint8_t> finish() { return std::move(_bytes); }

    void value(const Value& value) { std::visit(*this, value.data()); }

    void operator()(std::monostate) { marker(Marker::Undefined); }
    void operator()(std::nullptr_t) { marker(Marker::Null); }
    void operator()(bool truth) { marker(truth ? Marker::True : Marker::False); }

    void operator()(std::int32_t whole)
    {
        if (whole < MIN_INTEGER || whole > MAX_INTEGER)
            return (*this)(static_cast<double>(whole));
        marker(Marker::Integer);
        // The mask keeps the low 29 bits of the two's complement, so -1 goes out as FF FF FF FF.
        u29(static_cast<std::uint32_t>(whole) & 0x1FFFFFFF);
    }

    void operator()(double real)
    {
        marker(Marker::Double);
        const auto bits = std::bit_cast<std::uint64_t>(real);
        for (int shift = 56; shift >= 0; shift -= 8)
            byte(bits >> shift);
    }

    void operator()(const std::string& string)
    {
        marker(Marker::String);
        text(string);
    }

    void operator()(const Array& array)
    {
        marker(Marker::Array);
        u29(array.dense.size() << 1 | INLINE);
        // The format puts the named elements, closed by an empty name, before the dense ones.
        named(array.sparse);
        for (const Value& element : array.dense)
            value(element);
    }

    void operator()(const Object& object)
    {
        marker(Marker::Object);
        // Anonymous objects all share their traits, which are entry 0 of the table from the first one on.
        if (std::exchange(_traitsWritten, true)) {
            u29(INLINE);
        } else {
            u29(INLINE | INLINE_TRAITS | DYNAMIC);
            text({});
        }
        named(object.members);
    }

private:
    void byte(std::uint64_t low) { _bytes.push_back(static_cast<std::uint8_t>(low)); }
    void marker(Marker marker) { byte(static_cast<std::uint8_t>(marker)); }

    void u29(std::uint64_t number)
    {
        // Up to three bytes of seven bits; only in the longest form the last byte carries eight.
        const bool longest = number >= 1 << 21;
        const int lastBits = longest ? 8 : 7;
        for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
            // 300 gives 82 2C. The longest form also writes leading groups that are zero: 1 << 21
            // gives 80 C0 80 00.
            if (longest || number >> shift != 0)
                byte(number >> shift | 0x80);
        }
        byte(longest ? number : number & 0x7F);
    }

    void text(std::string_view text)
    {
        if (!text.empty()) {
            // The size before insertion is the index of a new text. For a, b, a the third is
            // written as reference 0, with the low bit clear. Empty texts take no entry.
            const auto [entry, isNew] = _texts.try_emplace(text, _texts.size());
            if (!isNew)
                return u29(entry->second << 1);
        }
        u29(text.size() << 1 | INLINE);
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }

    void named(const std::vector<Member>& members)
    {
        for (const Member& member : members) {
            // The empty name ends the list, so no member can carry it.
            if (member.name.empty())
                continue;
            text(member.name);
            value(member.value);
        }
        text({});
    }

    std::vector<std::uint8_t> _bytes;
    std::unordered_map<std::string_view, std::size_t> _texts;
    bool _traitsWritten = false;
};

} // namespace

std::vector<std::uint8_t> write(const Value& value)
{
    Writer writer;
    writer.value(value);
    return writer.finish();
}

} // namespace ivel::amf
