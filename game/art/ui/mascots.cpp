/*
 * Paints the faces and wings of two mascots and assembles them into an animated node. The face
 * painters share a head, eyes and mouth, and add their own layers around these, from back to
 * front. Each kind has a single wing picture, drawn for the right side and mirrored for the left.
 * `AddMascot` puts wings and face under one body node, which the looping clip moves, while each
 * wing swings about its shoulder.
 */
#include "game/art/ui/mascots.h"

#include <algorithm>

#include "engine/motion/animator.h"
#include "engine/render/sdf.h"
#include "engine/scene/node.h"
#include "game/art/palette.h"

namespace game::art::ui {

using namespace engine;

namespace {

constexpr float kLine = 7;
// The right eye; the left one is its mirror image.
constexpr Vec2 kEye{52, -38};
constexpr StickerColors kSkin{Rgb(0x8A3E3E), Rgb(0xF6B49C), Rgb(0xFFEAD6), Rgb(0xFFD2B4)};
constexpr StickerColors kImpSkin{Rgb(0x4A0A26), Rgb(0xD02848), Rgb(0xFF7468), Rgb(0xFF4552)};
constexpr StickerColors kHorn{Rgb(0x4A0A26), Rgb(0xE8B078), Rgb(0xFFFAE8), Rgb(0xFFD090)};
constexpr StickerColors kBatWing{Rgb(0x3C0C40), Rgb(0x8228B0), Rgb(0xD060F0), Rgb(0xA63CD4)};

Brush::Shape Head()
{
    // The ovals are built once and kept in the shape, and their blend smooths the join between
    // skull and cheeks.
    return [skull = Oval({0, -30}, {122, 112}), cheeks = Oval({0, -66}, {128, 82})](Vec2 point) {
        return sdf::Blend(skull(point), cheeks(point), 12);
    };
}

void PaintEyes(Brush& brush, Color iris, Mood mood)
{
    brush.Fill(Mirrored(Oval(kEye, {22, 29})), colors::kInk).Fill(Mirrored(Oval(kEye - Vec2(0, 11), {14, 13})), iris);
    // The glints are placed for each eye instead of mirrored, so that the light falls from the
    // same side in both.
    for (const Vec2& eye : {kEye, kEye * Vec2(-1, 1)}) {
        brush.Fill(Both(Disc(eye + Vec2(-7, 11), 9), Disc(eye + Vec2(9, -12), 4)), kWhite);
    }
    if (mood == Mood::Upset) {
        // A single tear beside the right eye, wide at the bottom and nearly pointed at the top.
        const auto tear = [](Vec2 point) { return sdf2::Stroke(point, {80, -96}, {74, -68}, 13, 2); };
        brush.Outlined(tear, {kWhite, Rgb(0x38B0FF), Rgb(0x9CEEFF), Rgb(0x7CDCFF)}, 2);
    }
}

void PaintMouth(Brush& brush, Mood mood, float width)
{
    // The top of a circle makes a frown, whatever the width.
    if (mood == Mood::Upset) {
        brush.Fill(Arc({0, -124}, 28, 5, 0, 48), colors::kInk);
        return;
    }
    // Negative below a parabola: the lip is at -94 in the middle and at -91 for x = 30, so the
    // corners of the mouth turn up.
    const auto belowLip = [](Vec2 point) { return point.y + 94 - point.x * point.x / 300; };
    const Brush::Shape mouth = Within(Oval({0, -74}, {width, 54}), belowLip);
    // The tongue's oval hangs over the lower edge, so it is cut to the mouth.
    brush.Fill(mouth, Rgb(0x5A1430)).Fill(Within(mouth, Oval({0, -126}, {width * 0.6f, 18})), Rgb(0xFF7890));
}

void PaintAngel(Brush& brush, Mood mood)
{
    const StickerColors& gold = ColorsOf(Hue::Gold);
    const StickerColors hair{kSkin.Line, gold.Lip, Rgb(0xFFE468), Rgb(0xFFB428)};
    // Head and ears are one shape, so a single outline runs round both without a line between
    // them.
    brush.Sticker(Both(Head(), Mirrored(Disc({128, -52}, 22))), kSkin, kLine);
    // Each curl packs its centre in x and y and its radius in z. They run from the sides to the
    // top, later ones overlapping earlier ones.
    for (const Vec3& curl : {Vec3(104, 8, 30), Vec3(82, 48, 38), Vec3(38, 68, 42)}) {
        brush.Outlined(Mirrored(Disc(Vec2(curl), curl.z)), hair, 5);
    }
    brush.Outlined(Disc({0, 54}, 36), hair, 5).Fill(Arc({0, 54}, 22, 4, -30, 35), kWhite.WithAlpha(0.7f));
    brush.Fill(Mirrored(Oval({86, -84}, {20, 14})), colors::kBlush.WithAlpha(0.8f), 14);
    PaintEyes(brush, Rgb(0x3C8CF0), mood);
    if (mood == Mood::Upset) {
        brush.Fill(Mirrored(Line({34, 6}, {68, -3}, 4)), kSkin.Line);
    }
    PaintMouth(brush, mood, 32);

    const float tilt = mood == Mood::Upset ? -12 : 4;
    const Brush::Shape ring = Oval({0, 0}, {78, 21});
    // The absolute value turns the filled oval into a band 18 wide. The point is moved to the
    // ring's centre before it is turned, or the tilt would swing the halo about the middle of the
    // face.
    const auto halo = [&](Vec2 point) { return std::abs(ring(Unturned(point - Vec2(0, 152), tilt))) - 9; };
    brush.Outlined(halo, gold, 5);
}

void PaintImp(Brush& brush, Mood mood)
{
    const auto horn = [](Vec2 point) {
        // Two tapering strokes with a small blend bend the horn at about {105, 105}.
        return sdf::Blend(sdf2::Stroke(point, {66, 56}, {104, 104}, 32, 24),
                          sdf2::Stroke(point, {106, 106}, {96, 172}, 23, 4), 6);
    };
    const auto ear = [](Vec2 point) { return sdf2::Stroke(point, {112, -46}, {178, 4}, 32, 4); };
    // The horns come before the head, which covers their roots.
    brush.Sticker(Mirrored(horn), kHorn, kLine).Sticker(Both(Head(), Mirrored(ear)), kImpSkin, kLine);
    brush.Fill(Mirrored(Line({132, -36}, {156, -14}, 6)), kImpSkin.Lip)
        .Fill(Arc({0, -30}, 92, 7, -24, 14), kWhite.WithAlpha(0.35f))
        .Fill(Mirrored(Oval(kEye, {35, 38})), kImpSkin.Line)
        .Fill(Mirrored(Oval(kEye, {31, 34})), Rgb(0xFFFAE8));
    PaintEyes(brush, colors::kLavaOrange, mood);
    // The sign tilts the brows: glad puts the inner ends at 17 and the outer at 27, a sly slant,
    // and upset puts them at 30 and 14, a worried one.
    const float scowl = mood == Mood::Glad ? 5 : -8;
    brush.Fill(Mirrored(Line({32, 22 - scowl}, {76, 22 + scowl}, 6.5f)), kImpSkin.Line);
    PaintMouth(brush, mood, 66);
    if (mood == Mood::Glad) {
        brush.Fill(Mirrored([](Vec2 point) {
                       // The fang's upper corners follow the curve of the lip, so it has to move
                       // with the parabola in `PaintMouth` and be painted after it.
                       return sdf2::Polygon(point, {{18, -92}, {34, -89}, {27, -104}});
                   }),
                   kWhite);
    }
}

void PaintFeatheredWing(Brush& brush)
{
    // This has to agree with the pivot in `AddWing`: {0.12, 0.3} of 340 by 300 is {-129.2, -60}
    // from the centre.
    constexpr Vec2 kShoulder{-130, -60};
    constexpr Vec2 kTips[] = {{-44, -104}, {14, -90}, {62, -52}, {102, 10}, {124, 96}};
    for (const Vec2& tip : kTips) {
        const auto feather = [&](Vec2 point) { return sdf2::Stroke(point, kShoulder, tip, 22, 32); };
        brush.Outlined(feather, {ColorsOf(Hue::White).Line, Rgb(0xB4BEF0), kWhite, Rgb(0xDCE2FF)}, 6);
    }
    // Short feathers, 0.56 of the way to each tip, joined into one shape so that they share an
    // outline and cover the roots of the long ones.
    const auto coverts = [&](Vec2 point) {
        float distance = sdf2::Circle(point, kShoulder, 24);
        for (const Vec2& tip : kTips) {
            distance = std::min(distance, sdf2::Stroke(point, kShoulder, Lerp(kShoulder, tip, 0.56f), 22, 26));
        }
        return distance;
    };
    brush.Outlined(coverts, {Rgb(0x9CA4E4), Rgb(0xDCE0FA), kWhite, kWhite}, 3);
}

void PaintBatWing(Brush& brush)
{
    constexpr Vec2 kWrist{10, 112};
    const std::vector<Vec2> outline{{-146, -40}, kWrist, {150, 40}, {86, -60}, {-16, -104}, {-146, -90}};
    const auto skin = [&](Vec2 point) {
        const float scallops = std::min({sdf2::Circle(point, {166, -40}, 76), sdf2::Circle(point, {62, -142}, 78),
                                         sdf2::Circle(point, {-86, -166}, 88)});
        // The maximum with the negated circles bites them out of the wing, which scallops its
        // trailing edge.
        return std::max(sdf2::Polygon(point, outline) - 4, -scallops);
    };
    brush.Outlined(skin, kBatWing, kLine);
    for (const Vec2& tip : {outline[3], outline[4]}) {
        // The ribs run from the wrist to two lower corners and are cut to the skin, because the
        // scallops come close to them.
        brush.Fill(Within(skin, Line(kWrist, tip, 4)), Rgb(0x6A1C94));
    }
    // The arm goes last, over the upper edge from the root through the wrist to the tip.
    brush.Outlined(Both(Line(outline[0], kWrist, 9), Line(kWrist, outline[2], 7)), kImpSkin, 5);
}

Image& AddWing(Node& body, bool heaven, float side)
{
    constexpr Vec2 kShoulderPivot{0.12f, 0.3f};
    Image& wing = AddImage(body, "Wing", MascotWing(heaven), {.Offset = {side * 80, -90}, .Pivot = kShoulderPivot});
    // `side` is -1 or 1; as a scale, -1 flips the picture into a left wing.
    wing.Node().SetLocalScale({side, 1, 1});
    return wing;
}

}  // namespace

Sprite MascotFace(bool heaven, Mood mood)
{
    // Kind and mood both enter the name, since each pair is a picture of its own.
    const std::string name = std::string(heaven ? "angel" : "imp") + (mood == Mood::Glad ? " glad" : " upset");
    return PaintedSprite(name, {400, 400}, [=](Brush& brush) { (heaven ? PaintAngel : PaintImp)(brush, mood); });
}

Sprite MascotWing(bool heaven)
{
    return PaintedSprite(heaven ? "angel wing" : "imp wing", {340, 300}, heaven ? PaintFeatheredWing : PaintBatWing);
}

Mascot AddMascot(Node& parent, bool heaven, Mood mood, Vec2 offset, float scale)
{
    constexpr float kBeat = 1.1f;
    Node& root = AddElement(parent, "Mascot", {.Offset = offset}).SetLocalScale(scale);
    // The clip moves this inner node, so the root keeps the offset and scale it was given.
    Node& body = AddElement(root, "Body", {});
    Image& left = AddWing(body, heaven, -1);
    Image& right = AddWing(body, heaven, 1);
    Image& face = AddPicture(body, "Face", MascotFace(heaven, mood));

    // Begins and ends at the same extent, so the loop has no jump: a body extent of -8 goes to 8
    // at 0.55 seconds and is back at 1.1. The wings get opposite angles to beat as mirror images.
    const auto swing = [](Vec3 extent) { return Keys<Vec3>{{0, extent}, {kBeat / 2, -extent}, {kBeat, extent}}; };
    auto& animator = root.Add<Animator>();
    animator.Mode = TimeMode::Unscaled;
    animator.AddState("Hover", Clip(kBeat)
                                   .Loop()
                                   .Offset(body, swing({0, -8, 0}))
                                   .Turn(left.Node(), swing({0, 0, -9}))
                                   .Turn(right.Node(), swing({0, 0, 9})));
    return {root, face, left, right};
}

}  // namespace game::art::ui
