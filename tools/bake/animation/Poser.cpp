#include "bake/animation/Poser.h"

#include "bake/animation/Limbs.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ivel::bake {

namespace {

/// What trails is a damped spring. It is worked out from the last beats alone, so that loops close by themselves.
constexpr int SPRING_STEPS = 24;
constexpr double SPRING_STEP = 1.0 / 16;
constexpr double SPRING_PERIOD = 1.3;
constexpr double SPRING_DAMPING = 3.2;

/// A part that hangs from the head or the chest.
struct Pendant
{
    const char* bone;
    bool fromHead;
    double hang;  ///< the share of its holder's slant that gravity takes back
    double swing; ///< degrees for each unit that it is left behind sideways
    double flare; ///< degrees for each unit that it is left behind in a fall
    double limit;
};

constexpr std::array PENDANTS = std::to_array<Pendant>({
    {"Hair_1", true, 0.04, 0.05, 0, 1.2},
    {"Hair_2", true, 0.55, 0.45, 0, 13},
    {"Hair_3", true, 0.65, 0.6, 0.5, 18},
    {"Hair_4", true, 0.65, 0.6, -0.5, 18},
    {"R_earring", true, 1, 1.4, 1, 35},
    {"L_earring", true, 1, 1.4, -1, 35},
    {"Cape", false, 0.4, 0.45, 0, 10},
});

constexpr double SKIRT_SWING = 0.3;
constexpr double SKIRT_WITH_THIGHS = 0.55;
constexpr double SKIRT_LIMIT = 8;
constexpr double SKIRT_SPREAD_PER_DEGREE = 0.0035;
constexpr double SKIRT_FLARE_PER_UNIT = 0.005;
constexpr double SKIRT_WIDEST = 0.14;
/// How much of the shin's turn the cloth below the knee takes: it hangs from the knee and lags behind a kick. A shin
/// that comes back in under a knee thrust out turns it less, so that it stays in line with the thigh's cloth and opens
/// no gap beside the knee. It also sags, by this much of its length at a quarter turn, so that its hem still covers an
/// ankle that comes up to it.
constexpr double HEM_WITH_SHIN = 0.5;
constexpr double HEM_WITH_TUCKED_SHIN = 0.2;
constexpr double HEM_SAG = 0.3;
constexpr double HAIR_BOUNCE_PER_UNIT = 0.003;

constexpr double WRIST_DRAG = 0.35;
constexpr double WRIST_LIMIT = 28;
constexpr double HEAD_DRAG = 0.3;
constexpr double NOSE_DEPTH = 1.3;
constexpr double NECK_IN_SHRUG = 0.4;
constexpr double DANGLING_LIFT = 16;
constexpr double NARROWEST_TURN = 0.62;

/// "pout" and "frown" are smaller than some lips, which must make way for them.
constexpr int FIRST_SMALL_MOUTH = 5;

std::string letterOf(Side side)
{
    return side == Side::Left ? "L" : "R";
}

/// Turns the left side's x and angles into this side's.
double signOf(Side side)
{
    return side == Side::Left ? 1 : -1;
}

/// Nears the limit without the jolt of a clamp.
double limited(double value, double limit)
{
    return limit * std::tanh(value / limit);
}

/// How far a measure is ahead of a spring that follows it.
template <class Measure>
double lead(double beat, const Measure& measure)
{
    double followed = 0;
    double weights = 0;
    for (int step = 1; step <= SPRING_STEPS; ++step) {
        const double age = step * SPRING_STEP;
        const double weight = std::exp(-SPRING_DAMPING * age) * std::sin(2 * std::numbers::pi * age / SPRING_PERIOD);
        followed += weight * measure(beat - age);
        weights += weight;
    }
    return measure(beat) - followed / weights;
}

struct Body
{
    const Rig& rig;
    const Motion& motion;

    double number(double beat, Channel channel, Side side = Side::Left) const
    {
        return motion.at(beat, channel, side)[0];
    }

    /// From the hip joint to the ankle, with x outwards, while the pelvis is moved by `hip`.
    Pivot legSpan(double beat, Side side, Pivot hip) const
    {
        const Pivot pelvis = pivotOf(rig, "Hip");
        const Pivot atRest = pivotOf(rig, "L_leg_1");
        const Pivot joint = rotated({atRest.x, atRest.y - pelvis.y}, signOf(side) * number(beat, Channel::Tilt));
        const auto [outwards, lift] = motion.at(beat, Channel::Foot, side);
        return {outwards - signOf(side) * hip.x - joint.x,
                pivotOf(rig, "L_leg_3").y - lift - (pelvis.y + hip.y + joint.y)};
    }

    /// The pelvis sinks as far as it must for both feet to be where they are keyed.
    Pivot hipAt(double beat) const
    {
        const auto [x, y] = motion.at(beat, Channel::Hip);
        const double length = legLength(rig);
        Pivot hip{x, y};
        for (const Side side : SIDES) {
            const Pivot span = legSpan(beat, side, hip);
            hip.y += std::max(0.0, span.y - std::sqrt(std::max(0.0, length * length - span.x * span.x)));
        }
        return hip;
    }

    /// How far sideways the point of the spine is that stands at this y.
    double spineX(double beat, double y) const
    {
        return number(beat, Channel::Hip) + rotated({0, y - pivotOf(rig, "Body_1").y}, number(beat, Channel::Lean)).x;
    }

    double fallLead(double beat) const
    {
        return lead(beat, [&](double then) { return hipAt(then).y - number(then, Channel::Jump); });
    }

    void poseTrunk(Pose& pose, double beat) const
    {
        const double facing = rotated({1, 0}, number(beat, Channel::Spin)).x;
        pose.bones["Root"] = {.x = number(beat, Channel::Slide),
                              .y = -number(beat, Channel::Jump),
                              .scaleX = std::copysign(std::lerp(NARROWEST_TURN, 1, std::abs(facing)), facing)};
        const Pivot hip = hipAt(beat);
        const double tilt = number(beat, Channel::Tilt);
        pose.bones["Hip"] = {tilt, hip.x, hip.y};
        pose.bones["Body_1"] = {number(beat, Channel::Lean) - tilt};

        const double drag = HEAD_DRAG * lead(beat, [&](double then) { return number(then, Channel::Lean); });
        pose.bones["Head"] = {number(beat, Channel::Head) - drag, 0, NECK_IN_SHRUG * number(beat, Channel::Shrug)};
        const auto [x, y] = motion.at(beat, Channel::Look);
        for (const char* feature : {"Eyes", "Glasses", "Mouth"})
            pose.bones[feature] = {0, x, y};
        pose.bones["Nose"] = {0, x * NOSE_DEPTH, y};
        pose.displays["Mouth"] = number(beat, Channel::Mouth) >= FIRST_SMALL_MOUTH ? -1 : 0;
    }

    void poseArm(Pose& pose, double beat, Side side) const
    {
        const auto [upper, fore] = motion.at(beat, Channel::Arm, side);
        const double drag =
            WRIST_DRAG * lead(beat, [&](double then) { return motion.at(then, Channel::Arm, side)[1]; });
        const double wrist = number(beat, Channel::Wrist, side) - limited(drag, WRIST_LIMIT);
        const double outwards = -signOf(side);
        const double atRest = infoOf(Channel::Arm).rest[0];
        pose.bones[letterOf(side) + "_arm_1"] = {outwards * (upper - atRest), 0, -number(beat, Channel::Shrug)};
        pose.bones[letterOf(side) + "_arm_2"] = {outwards * (fore - upper)};
        pose.bones[letterOf(side) + "_hand_1"] = {outwards * std::clamp(wrist, -WRIST_LIMIT, WRIST_LIMIT)};
        (side == Side::Left ? pose.leftHand : pose.rightHand) =
            HAND_SHAPES[static_cast<std::size_t>(number(beat, Channel::Hand, side))];
    }

    void poseLeg(Pose& pose, double beat, Side side) const
    {
        const double dangle = std::clamp(motion.at(beat, Channel::Foot, side)[1] / DANGLING_LIFT, 0.0, 1.0);
        LegPose leg = legReaching(rig, legSpan(beat, side, hipAt(beat)), number(beat, Channel::Knee, side), dangle);
        for (BonePose* bone : {&leg.thigh, &leg.shin, &leg.foot})
            bone->rotation *= signOf(side);
        leg.thigh.rotation -= number(beat, Channel::Tilt);
        pose.bones[letterOf(side) + "_leg_1"] = leg.thigh;
        pose.bones[letterOf(side) + "_leg_2"] = leg.shin;
        pose.bones[letterOf(side) + "_leg_3"] = leg.foot;
        BonePose hem = leg.shin;
        hem.scaleY *= 1 + HEM_SAG * std::min(1.0, std::abs(hem.rotation) / 90);
        hem.rotation *= hem.rotation * signOf(side) > 0 ? HEM_WITH_TUCKED_SHIN : HEM_WITH_SHIN;
        pose.bones[letterOf(side) + "_skirt"] = hem;
        (side == Side::Left ? pose.leftLeg : pose.rightLeg) = number(beat, Channel::Stance, side) > 0 ? 'B' : 'A';
    }

    void trailPendants(Pose& pose, double beat) const
    {
        const double fall = fallLead(beat);
        for (const Pendant& pendant : PENDANTS) {
            const auto slant = [&](double then) {
                return number(then, Channel::Lean) + (pendant.fromHead ? number(then, Channel::Head) : 0);
            };
            const double y = pivotOf(rig, pendant.bone).y;
            const double behind = lead(beat, [&](double then) { return spineX(then, y); });
            const double angle = pendant.swing * behind + pendant.flare * fall - pendant.hang * slant(beat);
            pose.bones[pendant.bone] = {limited(angle, pendant.limit)};
        }
        pose.bones["Hair_2"].scaleY = 1 - HAIR_BOUNCE_PER_UNIT * fall;
    }

    /// It goes with the thighs, spreads with them, and gathers up as she sinks, so that a gown stays above the floor.
    void trailSkirt(Pose& pose, double beat) const
    {
        const double left = pose.bones["L_leg_1"].rotation;
        const double right = pose.bones["R_leg_1"].rotation;
        const double behind = lead(beat, [&](double then) { return number(then, Channel::Hip); });
        const double twirl = std::abs(rotated({0, 1}, number(beat, Channel::Spin) / 2).x);
        const double spread = SKIRT_SPREAD_PER_DEGREE * std::max(0.0, right - left) +
                              SKIRT_FLARE_PER_UNIT * std::max(0.0, fallLead(beat)) + SKIRT_WIDEST * twirl;
        const double toFloor = pivotOf(rig, "Root").y - pivotOf(rig, "Skirt").y;
        pose.bones["Skirt"] = {.rotation =
                                   limited(SKIRT_WITH_THIGHS * (left + right) / 2 + SKIRT_SWING * behind, SKIRT_LIMIT),
                               .scaleX = 1 + limited(spread, SKIRT_WIDEST),
                               .scaleY = 1 - pose.bones["Hip"].y / toFloor};
    }
};

} // namespace

Pose bodyAt(const Rig& rig, const Motion& motion, double beat)
{
    const Body body{rig, motion};
    Pose pose;
    body.poseTrunk(pose, beat);
    for (const Side side : SIDES) {
        body.poseArm(pose, beat, side);
        body.poseLeg(pose, beat, side);
    }
    body.trailPendants(pose, beat);
    body.trailSkirt(pose, beat);
    return pose;
}

Pose faceAt(const Motion& motion, double beat)
{
    // The first choice of each of these channels shows nothing.
    const auto displayOf = [&](Channel channel, Side side = Side::Left) {
        return static_cast<int>(motion.at(beat, channel, side)[0]) - 1;
    };
    Pose pose;
    pose.displays["mouth"] = displayOf(Channel::Mouth);
    pose.displays["cheeks"] = displayOf(Channel::Cheeks);
    for (const Side side : SIDES) {
        const int lid = displayOf(Channel::Eye, side);
        pose.displays["lid" + letterOf(side)] = lid;
        for (const char* part : {"eye", "lash"}) {
            pose.displays[part + letterOf(side)] = lid < 0 ? 0 : -1;
            pose.bones[part + letterOf(side)] = {.scaleY = motion.at(beat, Channel::Lid, side)[0]};
        }
        const auto [lift, worry] = motion.at(beat, Channel::Brow, side);
        pose.bones["brow" + letterOf(side)] = {signOf(side) * worry, 0, -lift};
    }
    return pose;
}

Pose poseAt(const Rig& rig, const Motion& motion, double beat, const Motion* face)
{
    Pose pose = bodyAt(rig, motion, beat);
    Pose features = face ? faceAt(*face, 0) : faceAt(motion, beat);
    pose.bones.merge(features.bones);
    pose.displays.merge(features.displays);
    if (face)
        pose.displays["Mouth"] = bodyAt(rig, *face, 0).displays["Mouth"];
    return pose;
}

} // namespace ivel::bake
