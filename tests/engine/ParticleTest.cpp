/*
 * Runs one particle system through its life, counting particles and reading pixels at set times.
 */
#include "engine/particles/ParticleSystem.h"
#include "support/BareEngine.h"

#include <gtest/gtest.h>

namespace ivel::test {
namespace {

struct ParticleTest : testing::Test, BareEngine
{
};

TEST_F(ParticleTest, FlyFromTheEmitterForAsLongAsItIsAskedAndThenDieOut)
{
    const auto config = ParticleConfig::parse(R"(<particles count="10"><life value="1"/><angle value="90"/>
        <speed value="100"/><startSize value="12"/><endSize value="12"/>
        <startColor green="0" blue="0"/><endColor green="0" blue="0"/></particles>)");
    const auto system =
        stage.add<ParticleSystem>(config, Texture::fromBitmap(Bitmap(4, 4, Pixel::of(WHITE))), Point{50, 50});
    wait(1s);
    EXPECT_EQ(system->numParticles(), 0);

    // Ten particles that live a second each come at ten a second, so 0.55 s gives five, none of
    // them dead at 0.8 s.
    system->start(0.55s);
    wait(0.8s);
    EXPECT_EQ(system->numParticles(), 5);
    const Bitmap shot = engine.screenshot();
    EXPECT_EQ(shot.at(50, 100).rgb(), 0xFF0000U);
    // The youngest is at least 0.25 s old and so at least 25 below the emitter, clear of this
    // pixel.
    EXPECT_EQ(shot.at(50, 55).rgb(), WHITE);
    wait(1s);
    EXPECT_EQ(system->numParticles(), 0);
    EXPECT_THROW(ParticleConfig::parse("<particles/>"), std::runtime_error);
}

} // namespace
} // namespace ivel::test
