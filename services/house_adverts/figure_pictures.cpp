/*
 * Paints the angel, the imp, their right wings and the poster from shapes given as distance
 * functions, negative inside and positive outside. Each public function hands a painter to
 * Easel::Picture with a name and a size. A painter lays its shapes down from back to front, so the
 * order of its calls is what hides one part behind another. Both figures share the head position,
 * the eyes and the smile, and the poster runs the angel's painter between its sky and its clouds.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/sdf.h"
#include "services/house_adverts/easel.h"
#include "services/house_adverts/pictures.h"

namespace services::pictures {
namespace {

using namespace engine;
using Shape = Easel::Shape;

constexpr Vec2 kFigureSize{460, 680};
constexpr Vec2 kWingSize{340, 300};
// Faces, ears and curls are placed from this point, but the bodies, halo and horns have picture
// coordinates of their own and stay behind if it moves. Its x must stay 0, because Easel::Pair
// mirrors about the middle of the picture.
constexpr Vec2 kHead{0, 60};

constexpr Clay kSkin{Rgb(0xFFDFC4), Rgb(0xF2A48E), Rgb(0xA8524E)};
constexpr Clay kRobe{kWhite, Rgb(0xB0BEF8), Rgb(0x4A55A8)};
constexpr Clay kGold{Rgb(0xFFD83E), Rgb(0xF28A14), Rgb(0xB0600E), 4};
constexpr Clay kImpSkin{Rgb(0xFF5F62), Rgb(0xC01E4E), Rgb(0x560C2C)};
constexpr Clay kHorn{Rgb(0xFFF3D2), Rgb(0xE0A070), Rgb(0x560C2C)};
constexpr Clay kMembrane{Rgb(0x9A3CB4), Rgb(0x56207C), Rgb(0x2E0A38)};
constexpr Color kEyeInk = Rgb(0x38183A);

void PaintEyes(Easel& easel, Color iris)
{
    const Vec2 eye = kHead + Vec2(66, -18);
    easel.Flat(Easel::Pair(Easel::Oval(eye, {28, 36})), kEyeInk);
    easel.Flat(Easel::Pair(Easel::Oval(eye + Vec2(0, -14), {18, 16})), iris, 5);
    // The glints are placed eye by eye instead of with Pair, so the large one sits up and to the
    // left in both eyes, as light from one side would leave it. Mirroring would turn one of them
    // round.
    for (const Vec2& center : {eye, Vec2(-eye.x, eye.y)}) {
        easel.Flat(Easel::Disc(center + Vec2(-8, 14), 11), kWhite).Flat(Easel::Disc(center + Vec2(11, -12), 5), kWhite);
    }
}

void PaintSmile(Easel& easel, Vec2 radii)
{
    const Vec2 top = kHead + Vec2(0, -66);
    // The second distance is negative below the line through the oval's centre, so only the lower
    // half remains, with a straight upper lip.
    const Shape mouth = [top, oval = Easel::Oval(top, radii)](Vec2 p) {
        return sdf::Intersect(oval(p), p.y - top.y, 8);
    };
    const Shape tongue = Easel::Oval(top - Vec2(0, radii.y), radii * Vec2(0.62f, 0.5f));
    easel.Flat(mouth, Rgb(0x64142E));
    // The larger of two distances is their overlap. Adding 3 shrinks the mouth by 3 pixels first,
    // which leaves a dark rim between tongue and lip.
    easel.Flat([&](Vec2 p) { return std::max(mouth(p) + 3, tongue(p)); }, Rgb(0xFF8A98));
}

void PaintCurls(Easel& easel)
{
    const Clay curl{kGold.Light, kGold.Shade, Rgb(0xD07A10), 3};
    // Runs from the side of the head up to the crown, so each higher curl overlaps the one below.
    // The radius grows on the way, from about 32 at 88 degrees to 44 at 0, where the pair falls
    // together into one curl.
    for (const float angle : {88, 66, 44, 22, 0}) {
        const Vec2 at = kHead + Vec2(142 * SinDegrees(angle), 12 + 122 * CosDegrees(angle));
        easel.Plump(Easel::Pair(Easel::Disc(at, 44 - angle * 0.14f)), curl, 36);
    }
    for (const Vec2& at : {Vec2(92, 74), Vec2(48, 90), Vec2(0, 88)}) {
        easel.Plump(Easel::Pair(Easel::Disc(kHead + at, 35)), curl, 34);
    }
}

void PaintAngel(Easel& easel)
{
    easel.Plump(Easel::Pair(Easel::Oval({46, -292}, {36, 26})), kSkin, 24);
    easel.Plump(Easel::Pair(Easel::Limb({66, -118}, {146, -98}, 34, 38)), kRobe, 34);
    easel.Plump(Easel::Pair(Easel::Disc({182, -80}, 30)), kSkin, 30);
    const Shape gown = [](Vec2 p) {
        // The big circle cuts the widening stroke off in a curved hem, whose lowest point is at
        // 130 - 418 = -288. Uncut, the stroke would run down to -390, past the picture's bottom
        // edge at -340.
        return sdf::Intersect(sdf2::Stroke(p, {0, -100}, {0, -262}, 76, 128), sdf2::Circle(p, {0, 130}, 418), 24);
    };
    easel.Plump(gown, kRobe, 90);
    // Keeps the part of the gown outside a circle with the same centre but a radius of 396, which
    // is a band 418 - 396 = 22 pixels wide along the hem. The 3 lets it stand out a little from
    // the robe.
    easel.Plump([&](Vec2 p) { return std::max(gown(p) - 3, -sdf2::Circle(p, {0, 130}, 396)); }, kGold, 11);
    easel.Plump(Easel::Oval({0, -76}, {88, 32}), kGold, 20);

    easel.Plump(Easel::Pair(Easel::Disc(kHead + Vec2(154, -30), 26)), kSkin, 24);
    easel.Plump(Easel::Oval(kHead, {158, 142}), kSkin, 110);
    easel.Flat(Easel::Pair(Easel::Oval(kHead + Vec2(106, -62), {28, 20})), Rgb(0xFF8A8E, 0.8f), 22);
    easel.Flat(Easel::Oval(kHead + Vec2(0, -44), {10, 7}), Rgb(0xF7AE98), 4);
    PaintEyes(easel, Rgb(0x3F86F0));
    PaintSmile(easel, {30, 36});
    PaintCurls(easel);

    // Taking the absolute distance and subtracting 11 turns the filled oval into a ring about 22
    // pixels thick. It is painted twice, first as a soft glow and then as solid gold.
    const Shape halo = [oval = Easel::Oval({0, 280}, {104, 26})](Vec2 p) { return std::abs(oval(p)) - 11; };
    easel.Flat(halo, Rgb(0xFFF6B0, 0.9f), 30).Plump(halo, kGold, 11);
}

void PaintImpBody(Easel& easel)
{
    const Shape tail = [](Vec2 p) {
        // A ring of radius 76, of which the second term keeps only the half below y = -190. The
        // smaller of two distances joins shapes, so the next line adds the pointed tip at the
        // ring's right end.
        const float curl = std::max(std::abs(sdf2::Circle(p, {100, -190}, 76)) - 11, p.y + 190);
        return std::min(curl, sdf2::Polygon(p, {{148, -198}, {184, -146}, {204, -204}}) - 7);
    };
    easel.Plump(tail, kImpSkin, 14);
    easel.Plump(Easel::Pair(Easel::Limb({46, -230}, {56, -286}, 34, 30)), kImpSkin, 30);
    easel.Plump(Easel::Pair(Easel::Oval({62, -300}, {40, 22})), kMembrane, 20);
    easel.Plump(Easel::Pair(Easel::Limb({66, -124}, {164, -78}, 27, 25)), kImpSkin, 26);
    easel.Plump(Easel::Pair(Easel::Disc({178, -68}, 31)), kImpSkin, 30);
    easel.Plump(Easel::Limb({0, -110}, {0, -172}, 76, 98), kImpSkin, 80);
    easel.Flat(Easel::Oval({0, -184}, {58, 60}), Painter::Gradient(-244, Rgb(0xFF8E78), -130, Rgb(0xFFC09A)));
}

void PaintImp(Easel& easel)
{
    PaintImpBody(easel);
    const Shape horn = [](Vec2 p) {
        // Two tapering strokes make the bend. The second starts almost where the first ends and
        // with nearly the same radius, 21 against 23, so that no step shows at the joint.
        return sdf::Blend(sdf2::Stroke(p, {84, 160}, {124, 216}, 36, 23),
                          sdf2::Stroke(p, {126, 220}, {116, 282}, 21, 4), 6);
    };
    easel.Plump(Easel::Pair(horn), kHorn, 28);
    easel.Plump(Easel::Pair(Easel::Limb(kHead + Vec2(140, -20), kHead + Vec2(208, 30), 34, 6)), kImpSkin, 24);
    easel.Plump(Easel::Oval(kHead, {158, 142}), kImpSkin, 110);
    easel.Flat(Easel::Pair(Easel::Oval(kHead + Vec2(110, -60), {26, 18})), Rgb(0xFFA890, 0.7f), 22);
    easel.Flat(Easel::Pair(Easel::Oval(kHead + Vec2(66, -16), {37, 43})), Rgb(0xFFF6E0));
    PaintEyes(easel, Rgb(0xFFA41E));
    easel.Flat(Easel::Pair(Easel::Limb(kHead + Vec2(32, 26), kHead + Vec2(100, 54), 11, 7)), kEyeInk);
    PaintSmile(easel, {54, 48});
    // The top edge lies 3 pixels below the lip, and growing the triangle by 2 nearly closes that
    // gap. The fangs must follow the smile, or the mouth would cover them.
    const Shape fang = [](Vec2 p) { return sdf2::Polygon(p - kHead, {{20, -69}, {38, -69}, {29, -87}}) - 2; };
    easel.Flat(Easel::Pair(fang), kWhite);
}

void PaintAngelWing(Easel& easel)
{
    const Vec2 shoulder{-140, -80};
    const Clay feather{kRobe.Light, kRobe.Shade, Rgb(0x7F8CD8), 3};
    // The longest row comes first and the shorter ones overlap it. The longest feather, at 38
    // degrees, measures 228 + 38 * 2.4 = 319 pixels and ends near (112, 117). With its end radius
    // of 28 it reaches y = 145, just inside the picture's edge at 150.
    for (const float row : {1.0f, 0.68f, 0.4f}) {
        for (const float angle : {-10, 2, 14, 26, 38}) {
            const float length = row * (228 + angle * 2.4f);
            const Vec2 tip = shoulder + length * Vec2(CosDegrees(angle), SinDegrees(angle));
            easel.Plump(Easel::Limb(shoulder, tip, 14, 17 + 11 * row), feather, 24);
        }
    }
}

void PaintImpWing(Easel& easel)
{
    const Vec2 shoulder{-140, -80};
    const Vec2 wrist{-10, 112};
    // The order matters: the ribs and the arm below pick their tips from this list by index.
    const std::vector<Vec2> outline{shoulder, wrist, {152, 40}, {96, -56}, {0, -112}};
    const Shape membrane = [&](Vec2 p) {
        // Joins three circles, which the next line subtracts from the polygon to bite curves out
        // of the wing's edge between its points.
        const float scallops = std::min(
            {sdf2::Circle(p, {156, -28}, 64), sdf2::Circle(p, {66, -114}, 62), sdf2::Circle(p, {-74, -156}, 82)});
        return std::max(sdf2::Polygon(p, outline), -scallops);
    };
    easel.Plump(membrane, kMembrane, 40);
    for (const Vec2& tip : {outline[4], outline[3]}) {
        easel.Flat(Easel::Limb(wrist, tip, 7, 3), kMembrane.Shade);
    }
    easel.Plump(
        [&](Vec2 p) {
            return std::min(sdf2::Stroke(p, shoulder, wrist, 15, 12), sdf2::Stroke(p, wrist, outline[2], 12, 5));
        },
        kImpSkin, 14);
}

}  // namespace

Sprite Angel()
{
    return Easel::Picture("angel", kFigureSize, PaintAngel);
}

Sprite Imp()
{
    return Easel::Picture("imp", kFigureSize, PaintImp);
}

Sprite AngelWing()
{
    return Easel::Picture("angel wing", kWingSize, PaintAngelWing);
}

Sprite ImpWing()
{
    return Easel::Picture("imp wing", kWingSize, PaintImpWing);
}

Sprite Poster()
{
    const auto paint = [](Easel& easel) {
        // A distance of -10 everywhere counts as inside, so this fills the whole picture.
        easel.Flat([](Vec2) { return -10.0f; }, Painter::Gradient(-360, Rgb(0x7FD4FF), 360, Rgb(0x2A7CF0)));
        easel.Flat(Easel::Disc(kHead, 250), kWhite.WithAlpha(0.55f), 160);
        PaintAngel(easel);
        // The third number is the puff's radius. Painted after the angel, the clouds hide the
        // lower part of the gown and the feet.
        for (const Vec3& puff : {Vec3(70, -320, 130), Vec3(220, -290, 125), Vec3(350, -240, 110)}) {
            easel.Flat(Easel::Pair(Easel::Disc(Vec2(puff), puff.z)),
                       Painter::Gradient(-360, kRobe.Shade, -200, kWhite));
        }
        // The minus sign swaps inside and outside, so the colour lands around the rounded square:
        // a frame 360 - 346 = 14 pixels wide, and thicker at the corners.
        easel.Flat([](Vec2 p) { return -sdf2::RoundRect(p, {0, 0}, Vec2(346), 36); }, kGold.Light);
    };
    return Easel::Picture("poster", Vec2(720), paint, 0.6f);
}

}  // namespace services::pictures
