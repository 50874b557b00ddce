/*
 * Compares the AMF3 writer and reader with fixed bytes in both directions, then gives the reader
 * input that it has to refuse without crashing or using up memory.
 */
#include "engine/amf/Reader.h"
#include "engine/amf/Writer.h"

#include <gtest/gtest.h>

namespace ivel::amf {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(Amf, WritesAndReadsTheBytesThatOtherProgramsUse)
{
    // Lengths are doubled with 1 added, so the 3 bytes of "한" give 0x07, and an even number refers
    // back: the second "a" is 0x00, the first string in the table. The empty string, 0x01, takes
    // no place there.
    const std::pair<Value, Bytes> cases[] = {
        {nullptr, {0x01}},
        {true, {0x03}},
        {127, {0x04, 0x7F}},
        {128, {0x04, 0x81, 0x00}},
        {0x0FFFFFFF, {0x04, 0xBF, 0xFF, 0xFF, 0xFF}},
        {-1, {0x04, 0xFF, 0xFF, 0xFF, 0xFF}},
        {1.5, {0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}},
        {"한", {0x06, 0x07, 0xED, 0x95, 0x9C}},
        {Value::array({"a", "", "a"}), {0x09, 0x07, 0x01, 0x06, 0x03, 'a', 0x06, 0x01, 0x06, 0x00}},
        {Value::array().set(4, true), {0x09, 0x01, 0x03, '4', 0x03, 0x01}},
        {Value::object({{"a", Value::object({{"a", 1}})}}),
         {0x0A, 0x0B, 0x01, 0x03, 'a', 0x0A, 0x01, 0x00, 0x04, 0x01, 0x01, 0x01}},
    };
    for (const auto& [value, bytes] : cases) {
        EXPECT_EQ(write(value), bytes);
        EXPECT_TRUE(read(bytes) == value) << testing::PrintToString(bytes);
    }
}

TEST(Amf, AnIntegerBeyond29BitsTravelsAsADouble)
{
    // One more than 0x0FFFFFFF, the largest signed integer of 29 bits.
    const Bytes bytes = write(0x10000000);
    EXPECT_EQ(bytes.front(), 0x05);
    EXPECT_EQ(read(bytes)->asInt(), 0x10000000);
}

TEST(Amf, ReadsObjectReferencesAndSealedMembers)
{
    // 0x13 announces an object written in full with one sealed member. The closing 0x0A, 0x02
    // refers to object 1, because the list itself is object 0.
    const Value list = read(Bytes{0x09, 0x05, 0x01, 0x0A, 0x13, 0x03, 'P', 0x03, 'x', 0x04, 0x07, 0x0A, 0x02}).value();
    EXPECT_EQ(list[0]["x"].asInt(), 7);
    EXPECT_EQ(list[1]["x"].asInt(), 7);
}

TEST(Amf, RefusesWhatIsCutShortCyclicDeepOrInflated)
{
    const Bytes whole = write(Value::object({{"nick", "이벨"}, {"slots", Value::array({1, 2.5})}}));
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_FALSE(read(std::span(whole).first(length))) << length;

    Bytes deep;
    // Each level is a list of one item, so a reader that recursed without a limit would overflow
    // the stack.
    for (int level = 0; level < 100'000; ++level)
        deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);

    // Each list holds the one before it twice.
    constexpr std::uint8_t DOUBLINGS = 40;
    // The outer list is object 0 and the empty list object 1, so each new list refers twice to the
    // one before. These 286 bytes would unfold to 2^40 empty lists.
    Bytes inflated{0x09, 2 * (DOUBLINGS + 1) + 1, 0x01, 0x09, 0x01, 0x01};
    for (std::uint8_t list = 1; list <= DOUBLINGS; ++list) {
        const auto reference = static_cast<std::uint8_t>(2 * list);
        inflated.insert(inflated.end(), {0x09, 0x05, 0x01, 0x09, reference, 0x09, reference});
    }

    // After the first two come a list that contains itself, a reference into an empty string
    // table, and a string and a list that claim far more than follows.
    for (const Bytes& bytes : {deep, inflated, Bytes{0x09, 0x03, 0x01, 0x09, 0x00}, Bytes{0x06, 0x02},
                               Bytes{0x06, 0xFF, 0xFF, 0xFF, 0xFF}, Bytes{0x09, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}})
        EXPECT_FALSE(read(bytes));
}

} // namespace
} // namespace ivel::amf
