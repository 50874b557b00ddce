/*
 * Damages good input, either byte by byte or as a parsed JSON tree, with every choice drawn from
 * one seeded generator. The tree edits swap values for hostile ones or remove children, so the
 * text still parses and the damage reaches the code behind the parser.
 */
#include "fuzz/Mutator.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ivel::test {

namespace {

using nlohmann::json;

const json& hostileValues()
{
    static const json VALUES = [] {
        json values = json::parse(R"([null, true, -1, 0, 5, 99, 100, 117, 0.5, 2147483647, -2147483649, 1e300,
            18446744073709551615, "", "-1", "1e999", "nan", "true", "../../x", "file:///etc/passwd", "a\u0000\n%s",
            [], [null], [[]], [{}], {}])");
        values.push_back(std::string(5000, 'x'));
        values.push_back(json(300, json::object()));
        return values;
    }();
    return VALUES;
}

void collect(json& value, std::vector<json*>& all)
{
    all.push_back(&value);
    if (value.is_structured())
        for (json& child : value)
            collect(child, all);
}

} // namespace

std::uint32_t Mutator::testSeed()
{
    return GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
}

std::string Mutator::spoil(const std::string& input)
{
    return json::accept(input) ? spoilJson(input) : spoilBytes(input);
}

std::string Mutator::spoilBytes(std::string bytes)
{
    // Makes one to four edits, but stops once the bytes are gone, since below(0) would divide by
    // zero.
    for (std::size_t edits = 1 + below(4); edits > 0 && !bytes.empty(); --edits) {
        const std::size_t at = below(bytes.size());
        switch (below(6)) {
        case 0:
            bytes.erase(at, 1 + below(8));
            break;
        case 1:
            bytes.insert(at, bytes.substr(below(bytes.size()), below(40)));
            break;
        case 2:
            bytes.insert(at, 1 + below(4), '\xFF');
            break;
        case 3:
            // Cuts the tail off; at 0 nothing is left and the loop ends.
            bytes.resize(at);
            break;
        case 4:
            // Small numbers are AMF's type markers and references.
            bytes[at] = static_cast<char>(below(18));
            break;
        default:
            bytes[at] = static_cast<char>(below(256));
        }
    }
    return bytes;
}

std::string Mutator::spoilJson(const std::string& text)
{
    // One text in five gets raw byte damage instead, which may break the JSON syntax.
    if (below(5) == 0)
        return spoilBytes(text);
    json document = json::parse(text);
    for (std::size_t edits = 1 + below(5); edits > 0; --edits) {
        // Gathered afresh for each edit, because an erased or replaced value leaves the old
        // pointers to its children dangling. The root is in the list too, so it is never empty and
        // the whole document may be replaced.
        std::vector<json*> values;
        collect(document, values);
        json& victim = *values[below(values.size())];
        if (victim.is_structured() && !victim.empty() && below(2) == 0)
            victim.erase(std::next(victim.begin(), static_cast<long>(below(victim.size()))));
        else
            victim = hostileValues()[below(hostileValues().size())];
    }
    return document.dump();
}

} // namespace ivel::test
