#pragma once

#include <random>
#include <string>

namespace ivel::test {

/// Spoils good input in random ways. The seed is GoogleTest's, so a longer hunt is
/// `fuzz_tests --gtest_filter='Fuzz.*' --gtest_shuffle --gtest_repeat=100`, and a find is replayed with
/// `--gtest_shuffle
/// --gtest_random_seed=N`.
class Mutator
{
public:
    static std::uint32_t testSeed();

    explicit Mutator(std::uint32_t seed = testSeed()) : _random(seed) {}

    std::size_t below(std::size_t count) { return _random() % count; }

    /// Changes, drops, doubles and cuts off bytes.
    std::string spoilBytes(std::string bytes);

    /// Mostly keeps the text valid JSON and puts hostile values in the place of some, so that the reader gets far.
    std::string spoilJson(const std::string& text);

    /// Whichever of the two suits the input.
    std::string spoil(const std::string& input);

private:
    std::mt19937 _random;
};

} // namespace ivel::test
