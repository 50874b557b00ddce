/*
 * Works out joint angles for arms and legs from where the wrist or ankle should be. The law of
 * cosines gives the bend between the two bones; the limb is then laid out from a first bone
 * hanging straight down, and turned until its end points at the target. Here y grows downwards and
 * positive angles turn clockwise.
 */
#include "bake/animation/Limbs.h"

#include "bake/core/BakeError.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ivel::bake {

namespace {

constexpr double DEGREE = std::numbers::pi / 180;

double lengthOf(Pivot vector)
{
    return std::hypot(vector.x, vector.y);
}

/// How far clockwise of straight down.
double angleOf(Pivot vector)
{
    return std::atan2(-vector.x, vector.y) / DEGREE;
}

double boneLength(const Rig& rig, std::string_view bone, std::string_view child)
{
    const Pivot from = pivotOf(rig, bone);
    const Pivot to = pivotOf(rig, child);
    return lengthOf({to.x - from.x, to.y - from.y});
}

/// How far from straight two bones must bend to span the distance.
double bendFor(double upper, double lower, double distance)
{
    // Bones of 3 and 4 spanning 5 give a cosine of 0, a bend of 90 degrees; spanning 7 they are
    // straight. The clamp turns distances out of reach into 0 or 180 instead of NaN.
    const double cosine = (distance * distance - upper * upper - lower * lower) / (2 * upper * lower);
    return std::acos(std::clamp(cosine, -1.0, 1.0)) / DEGREE;
}

Pivot endOf(double upper, double lower, double bend)
{
    const Pivot second = rotated({0, lower}, bend);
    return {second.x, upper + second.y};
}

} // namespace

Pivot pivotOf(const Rig& rig, std::string_view bone)
{
    const Rig::Bone* found = rig.findBone(bone);
    if (!found)
        throw BakeError("rig.xml", "the animations need the bone " + std::string(bone));
    return found->pivot;
}

Pivot rotated(Pivot point, double degrees)
{
    const double cosine = std::cos(degrees * DEGREE);
    const double sine = std::sin(degrees * DEGREE);
    return {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

std::optional<ChannelValue> armReaching(const Rig& rig, Pivot wrist)
{
    const double upper = boneLength(rig, "L_arm_1", "L_arm_2");
    const double lower = boneLength(rig, "L_arm_2", "L_hand_1");
    const Pivot shoulder = pivotOf(rig, "L_arm_1");
    const Pivot way{wrist.x - shoulder.x, wrist.y - shoulder.y};
    if (lengthOf(way) > upper + lower || lengthOf(way) < std::abs(upper - lower))
        return {};

    // A wrist more below the shoulder than out from it gets a clockwise bend, any other the
    // opposite one.
    const bool foldsInwards = way.y > way.x;
    const double bend = (foldsInwards ? 1 : -1) * bendFor(upper, lower, lengthOf(way));
    const double direction = std::remainder(angleOf(way) - angleOf(endOf(upper, lower, bend)), 360);
    // Outwards is anticlockwise for this arm, hence the signs. The second number is the forearm's
    // own direction, not its bend: with bones of 10 and the wrist 10 out and 10 down, the result
    // is 0 and 90.
    return ChannelValue{-direction, -direction - bend};
}

double legLength(const Rig& rig)
{
    return boneLength(rig, "L_leg_1", "L_leg_3");
}

LegPose legReaching(const Rig& rig, Pivot ankle, double knee, double dangle)
{
    const double thigh = boneLength(rig, "L_leg_1", "L_leg_2");
    const double shin = boneLength(rig, "L_leg_2", "L_leg_3");
    const double distance = lengthOf(ankle);
    const double bend = knee * bendFor(thigh, shin, distance);

    // Shin and foot inherit the thigh's scale, so it shortens the whole leg along the thigh.
    const Pivot end = endOf(thigh, shin, bend);
    // A bend reduced by `knee` leaves the leg too long, so its y is scaled until the end is
    // `distance` away. Bones of 10 with no bend and a distance of 14.1 give 0.71. The lower limit
    // of 1 keeps the root real.
    const double shortening = std::sqrt(std::max(distance * distance - end.x * end.x, 1.0)) / end.y;
    const double swing = angleOf(ankle) - angleOf({end.x, end.y * shortening});

    // The foot's wanted direction is first expressed in the thigh's frame, then freed of the
    // inherited scale and turned back by the shin's bend. Its length after that becomes the foot's
    // own scale, which undoes the shortening.
    const Pivot footInThigh = rotated({0, 1}, dangle * (swing + bend) - swing);
    const Pivot foot = rotated({footInThigh.x, footInThigh.y / shortening}, -bend);
    return {.thigh = {.rotation = swing, .scaleY = shortening},
            .shin = {.rotation = bend},
            .foot = {.rotation = angleOf(foot), .scaleY = lengthOf(foot)}};
}

} // namespace ivel::bake
