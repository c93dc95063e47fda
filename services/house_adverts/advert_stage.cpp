/*
 * Builds a full-screen picture once, as a tree of nodes, and afterwards only changes their poses.
 * The constructor splits the parent at the horizon, fills both parts and lays the title across the
 * seam; whatever moves is registered through AddMoving with a function of time. ShowAt runs those
 * functions in turn. They work out each pose from the seconds alone and keep nothing between
 * calls, so moments can be shown in any order.
 */
#include "services/house_adverts/advert_stage.h"

#include <cmath>

#include "engine/motion/ease.h"
#include "engine/platform/dialog_skin.h"
#include "engine/ui/label.h"
#include "services/house_adverts/pictures.h"

namespace services {

using namespace engine;

namespace {

/// The height, as a part of the screen's, at which heaven meets hell.
constexpr float kHorizon = 0.52f;
constexpr Anchor kOnHorizon{{0.5f, kHorizon}, {0.5f, kHorizon}};
constexpr Color kInk = Rgb(0x27358C);

/// A wave between -1 and 1 with this period in seconds; things at different places are out of step.
float Sway(float seconds, float period, float place = 0)
{
    // Place shifts the phase by 0.37 radians a unit: a flame at x = 130 is 48.1 radians, or 7.66
    // cycles, ahead of one at 0, so the two look about a third of a cycle apart.
    return std::sin(seconds * 2 * kPi / period + place * 0.37f);
}

// Grows from 0 at the delay to 1 at 0.4 seconds after it, overshooting 1 on the way. The title,
// with a delay of 0.3, reaches its full size at 0.7 seconds.
float PopIn(float seconds, float delay)
{
    return Evaluate(Ease::OutBack, (seconds - delay) / 0.4f);
}

/// Adds a sprite at x and y, scaled by z.
Node& AddProp(Node& parent, const Sprite& sprite, Anchor at, Vec3 place, Vec2 pivot = Vec2(0.5f))
{
    // The z goes into the size and not into the local scale, so a motion may overwrite the scale
    // without losing it.
    return AddImage(parent, "Prop", sprite, {at, Vec2(place), sprite.Size * place.z, pivot}).Node();
}

}  // namespace

AdvertStage::AdvertStage(Node& parent, const std::string& slogan)
{
    AddHell(AddElement(parent, "Hell", {.At = {{0, 0}, {1, kHorizon}}}));
    AddHeaven(AddElement(parent, "Heaven", {.At = {{0, kHorizon}, {1, 1}}}));
    AddTitle(parent, slogan);
}

// The constructor poses nothing, so until the first call whatever pops in stands at its full size.
void AdvertStage::ShowAt(float seconds) const
{
    for (const auto& [node, motion] : _motions) {
        motion(*node, seconds);
    }
}

// A motion sets a position outright, so it must add its sway to the place where the node was
// built. It outlives the function that registers it, and therefore captures that place by value.
Node& AdvertStage::AddMoving(Node& node, Motion motion)
{
    _motions.emplace_back(node, std::move(motion));
    return node;
}

void AdvertStage::AddHell(Node& parent)
{
    AddImage(parent, "Sky", pictures::HellSky(), {.At = anchor::kFill, .Size = {40, 40}});
    AddRays(parent, Rgb(0xFF9A3C, 0.75f));
    for (const float side : {-1.0f, 1.0f}) {
        AddProp(parent, pictures::Crag(), anchor::kBottom, {side * 450, 0, 1.1f}, {0.5f, 0})
            .SetLocalScale({-side, 1, 1});
    }
    AddFigure(parent, pictures::Imp(), pictures::ImpWing(), {0, 30}, 0.2f);
    AddTreasure(parent, pictures::Gem(),
                {{-400, 230, 0.85f}, {410, 260, 0.7f}, {-270, -130, 0.65f}, {300, -110, 0.9f}});

    // The pivot is at the foot, so a flame stretches between 0.91 and 1.09 from a base that stays
    // put below hell's lower edge. Stretch and lean have periods of 0.7 and 1.3 seconds, so a
    // flame repeats itself only every 9.1 seconds.
    for (const Vec3& place : {Vec3(-370, -70, 1.05f), Vec3(380, -70, 1.1f), Vec3(-120, -90, 0.9f),
                              Vec3(130, -90, 0.95f), Vec3(-510, -70, 1.25f), Vec3(520, -70, 1.2f),
                              Vec3(-250, -80, 0.8f), Vec3(260, -80, 0.8f), Vec3(0, -80, 0.7f)}) {
        AddMoving(AddProp(parent, pictures::Flame(), anchor::kBottom, place, {0.5f, 0}), [place](Node& flame, float t) {
            flame.SetLocalScale({1, 1 + 0.09f * Sway(t, 0.7f, place.x), 1})
                .SetLocalEuler({0, 0, 4 * Sway(t, 1.3f, place.x)});
        });
    }
}

void AdvertStage::AddHeaven(Node& parent)
{
    Node& sky = AddImage(parent, "Sky", pictures::HeavenSky(), {.At = anchor::kFill, .Size = {40, 40}}).Node();
    sky.Add<ClipRect>();
    // The rays hang below the sky and not the parent, so that the sky's ClipRect cuts them off.
    AddRays(sky, kWhite.WithAlpha(0.8f));

    const auto addCloud = [&](Anchor at, Vec3 place) {
        AddMoving(AddProp(parent, pictures::Cloud(), at, place), [place](Node& cloud, float t) {
            cloud.SetLocalPosition({place.x + 14 * Sway(t, 5, place.x), place.y, 0});
        });
    };
    for (const Vec3& place : {Vec3(-470, 170, 0.55f), Vec3(490, 90, 0.6f)}) {
        addCloud(anchor::kCenter, place);
    }
    for (const Vec3& place : {Vec3(-470, 150, 1), Vec3(480, 130, 1.05f), Vec3(0, 70, 1.1f)}) {
        addCloud(anchor::kBottom, place);
    }
    for (const Vec3& place : {Vec3(-250, 330, 0.8f), Vec3(270, 300, 1), Vec3(-480, -30, 0.7f), Vec3(200, 400, 0.5f),
                              Vec3(440, 220, 0.6f), Vec3(-330, 240, 0.5f)}) {
        // The scale runs from 0.3 to 1.1 on top of z: with z = 0.5, a sparkle goes from 0.15 to
        // 0.55 of its picture's size.
        AddMoving(AddProp(parent, pictures::Sparkle(), anchor::kCenter, place),
                  [place](Node& sparkle, float t) { sparkle.SetLocalScale(0.7f + 0.4f * Sway(t, 1.2f, place.x)); });
    }
    AddFigure(parent, pictures::Angel(), pictures::AngelWing(), {0, 40}, 0.05f);
    AddTreasure(parent, pictures::Coin(),
                {{-400, -110, 0.9f}, {410, -130, 0.8f}, {-290, -220, 0.65f}, {300, -230, 0.6f}});
    for (const Vec3& place : {Vec3(-380, 0, 1), Vec3(390, 0, 1), Vec3(0, -10, 0.95f)}) {
        addCloud(anchor::kBottom, place);
    }
}

void AdvertStage::AddTitle(Node& parent, const std::string& slogan)
{
    Node& title = AddElement(parent, "Title", {kOnHorizon, {0, 20}, {1000, 260}});
    AddLabel(title, "Name", "Tesmir", LogoStyle(230));
    Node& ribbon =
        AddImage(title, "Ribbon", dialog_skin::Rounded(44), {anchor::kBottom, {0, -36}, {800, 92}}, kInk).Node();
    AddLabel(ribbon, "Slogan", slogan, {.Size = 50, .ShrinksToFit = true}, {.At = anchor::kFill, .Size = {-60, 0}});
    AddMoving(title, [](Node& node, float t) {
        node.SetLocalScale(PopIn(t, 0.3f)).SetLocalEuler({0, 0, 2 + 1.2f * Sway(t, 3)});
    });
}

void AdvertStage::AddRays(Node& parent, Color tint)
{
    AddMoving(AddImage(parent, "Rays", pictures::Rays(), {.Offset = {0, 40}, .Size = Vec2(1700)}, tint).Node(),
              [](Node& rays, float t) {
                  rays.SetLocalEuler({0, 0, t * 7});
              });
}

void AdvertStage::AddFigure(Node& parent, Sprite body, const Sprite& wing, Vec2 at, float delay)
{
    Node& figure = AddElement(parent, "Figure", {.Offset = at});
    for (const float side : {-1.0f, 1.0f}) {
        // The mirroring sits on the shoulder and not on the wing, so one and the same turn makes
        // the two wings beat as mirror images.
        Node& shoulder = AddElement(figure, "Shoulder", {.Offset = {side * 70, -120}}).SetLocalScale({side, 1, 1});
        AddMoving(AddProp(shoulder, wing, anchor::kCenter, {0, 0, 1.15f}, {0.09f, 0.23f}),
                  [delay](Node& node, float t) {
                      node.SetLocalEuler({0, 0, 6 + 9 * Sway(t + delay, 0.9f)});
                  });
    }
    AddImage(figure, "Body", std::move(body));
    // The delay sets the phase too: 0.2 for the imp and 0.05 for the angel put their bobbing 0.6
    // seconds apart, a third of its period of 1.8.
    AddMoving(figure, [=](Node& node, float t) {
        node.SetLocalScale(0.92f * PopIn(t, delay)).SetLocalPosition({at.x, at.y + 14 * Sway(t + 4 * delay, 1.8f), 0});
        node.SetLocalEuler({0, 0, 3 * Sway(t + 8 * delay, 3.6f)});
    });
}

void AdvertStage::AddTreasure(Node& parent, const Sprite& treasure, const std::vector<Vec3>& places)
{
    for (const Vec3& place : places) {
        AddMoving(AddProp(parent, treasure, anchor::kCenter, place), [place](Node& node, float t) {
            // Larger pieces arrive later: z = 0.9 starts to grow at 0.6 seconds, z = 0.6 at 0.3.
            node.SetLocalScale(PopIn(t, place.z - 0.3f))
                .SetLocalPosition({place.x, place.y + 12 * Sway(t, 2, place.x), 0});
            node.SetLocalEuler({0, 0, 14 * Sway(t, 2.6f, place.y)});
        });
    }
}

void AddAdvertTag(Node& parent, const Placement& placement)
{
    Node& tag = AddImage(parent, "Tag", dialog_skin::Rounded(14), placement, Rgb(0xFFC62E)).Node();
    // The lettering is sized from the placement, so its Size.y must be the tag's real height and
    // not a margin on a stretched anchor.
    AddLabel(tag, "Text", "AD", {.Size = placement.Size.y * 0.66f, .Fill = kInk});
}

TextStyle LogoStyle(float size)
{
    return {.Size = size,
            .Fill = Rgb(0xFFFBD8),
            .FillBottom = Rgb(0xFFB81E),
            .OutlineColor = kInk,
            .Outline = 0.095f,
            .Lip = 0.05f};
}

}  // namespace services
