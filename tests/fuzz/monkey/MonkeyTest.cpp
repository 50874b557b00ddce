/*
 * Runs sixteen seeded monkeys, each on its own phone, which alternate between stretches of random
 * play and walks home. A walk that fails throws, and the test then reports the diary, a screenshot
 * and a description of the screen. Only monkey 0 must also see every place.
 */
#include "fuzz/monkey/Monkey.h"

#include "engine/Engine.h"

#include <gtest/gtest.h>

namespace ivel::test {
namespace {

constexpr int MONKEYS = 16;
// Ten hours among 16 monkeys is 37.5 minutes each, on the phone's clock.
constexpr Seconds SHIFT = Seconds(10h) / MONKEYS;
/// The first monkey must have been everywhere. If it has missed a place by the end of its shift it works on, up to
/// this.
constexpr Seconds LONGEST_SHIFT = 4 * SHIFT;
constexpr Seconds BETWEEN_WALKS_HOME = 150s;

PhoneOptions phoneOf(int monkey, std::uint32_t seed)
{
    // Cycles of 3 and 4 share no factor, so any 12 monkeys in a row meet every pairing of language
    // and platform setting.
    constexpr Lang LANGS[] = {Lang::ko, Lang::en, Lang::ja};
    PhoneOptions options{.lang = LANGS[monkey % 3], .seed = seed, .portal = "full"};
    if (monkey % 4 == 3)
        options.settings.PLATFORM = Platform::IOS;
    return options;
}

using Monkeys = testing::TestWithParam<int>;

TEST_P(Monkeys, ReachEveryPlaceAndAlwaysFindTheWayHome)
{
    // Keeps the seeds of different runs apart: test seed 1 gives 16 to 31, and 2 gives 32 to 47.
    const std::uint32_t seed = Mutator::testSeed() * MONKEYS + GetParam();
    TestPhone phone(phoneOf(GetParam(), seed));
    Monkey monkey(phone, seed);
    const auto hasMissed = [&] { return GetParam() == 0 && !monkey.unseen().empty(); };
    try {
        while (monkey.played() < (hasMissed() ? LONGEST_SHIFT : SHIFT)) {
            monkey.play(BETWEEN_WALKS_HOME);
            monkey.goHome();
        }
    } catch (const std::exception& error) {
        const std::string name = "monkey-" + std::to_string(seed);
        phone.screenshot(name);
        FAIL() << error.what() << '\n'
               << monkey.diary() << "In screenshots/" << name << ".png:" << Sight(phone.engine()).describe();
    }
    std::cout << "played " << monkey.played().count() << " s\n";
    EXPECT_FALSE(hasMissed()) << "never reached " << testing::PrintToString(monkey.unseen());
}

INSTANTIATE_TEST_SUITE_P(TenHours, Monkeys, testing::Range(0, MONKEYS));

} // namespace
} // namespace ivel::test
