/*
 * Builds the monitor: its casing and foot, a starry screen, wings or horns, and the progress bar
 * and pictures on the glass. AddMonitor hangs it all on one node and returns a Display of
 * references to the parts that change later, so that node must outlive the Display. The viewer is
 * on the -z side, so what lies in front of the screen has a smaller z. The first key sets the icon
 * and the colour of the pulse and the glow, so model.Keys must not be empty when AddMonitor is
 * called.
 */
#include <string>

#include "engine/core/random.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/glow.h"
#include "game/art/effects/pictures.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/planet_keyboard/scene/pieces.h"

namespace game::planet_keyboard {

using namespace engine;

namespace {

constexpr Pose kMonitorPose{.Position = {0, 3.2f, 1}, .Euler = {6, 0, 0}};
constexpr Vec2 kScreen{3.7f, 2.9f};
constexpr float kBezel = 0.27f;
constexpr Vec3 kPreviewPlace{0, 0.4f, -0.5f};
constexpr Vec3 kBarPlace{0, -1.06f, -0.08f};
constexpr Vec3 kBarSize{2, 0.36f, 0.06f};
constexpr float kPulseSeconds = 1.6f;
/// How far below the top corners the hell monitor's horns stand, so that their tips stay under the HUD.
constexpr float kHornDrop = 0.4f;

const Material kFlat{.CastsShadow = false};

/// Four bars round an opening of this size.
MeshData Frame(Vec2 opening, float width, float depth, const Surface& surface)
{
    // For a screen of 3.7 by 2.9 and a width of 0.27, outer is 4.24 by 3.44, and the bars' middles
    // lie 1.985 and 1.585 from the centre. Rails and posts both run the full outer length, and
    // overlap at the corners.
    const Vec2 outer = opening + 2 * width;
    const Vec2 middle = (opening + width) / 2.0f;
    const MeshData rail = shapes::Box({outer.x, width, depth}, width * 0.45f, surface);
    MeshData frame;
    frame.Add(rail, {{0, middle.y, 0}}).Add(rail, {{0, -middle.y, 0}});
    return frame.AddMirrored(shapes::Box({width, outer.y, depth}, width * 0.45f, surface), {{middle.x, 0, 0}});
}

MeshData Casing(const Model& model)
{
    // About where the parent's y = 0 lies in the monitor's own space; the foot starts there.
    const float floor = -kMonitorPose.Position.y;
    MeshData casing = Frame(kScreen, kBezel, 0.5f, model.Casing);
    // Overlaps both the casing and the edge of the screen by 0.05, which covers the seam.
    casing.Add(Frame(kScreen - 0.1f, 0.1f, 0.46f, model.Trim));
    casing.Add(shapes::Box({kScreen + 2.6f * kBezel, 0.5f}, 0.24f, model.Trim), {{0, 0, 0.32f}});
    casing.Add(shapes::Lathe({{0.9f, 0}, {0.85f, 0.25f}, {0.42f, 0.5f}, {0.3f, 0.9f}, {0.42f, 1.7f}}, model.Casing),
               {{0, floor, 0.4f}});
    casing.Add(shapes::Ring(0.34f, 0.08f, model.Trim), {{0, floor + 0.9f, 0.4f}});
    return casing.Add(shapes::Ring(0.88f, 0.1f, model.Trim), {{0, floor + 0.14f, 0.4f}});
}

MeshData NightSky(const Model& model)
{
    constexpr int kStars = 34;
    // Only the vertices are painted, so the colour blends from Dusk to Night between the lower and
    // the upper ones.
    MeshData sky = shapes::Quad(kScreen, art::Glowing(kWhite)).Edit([&model](Vertex& vertex) {
        vertex.Paint.Albedo = vertex.Position.y < 0 ? model.Dusk : model.Night;
    });
    const MeshData star =
        shapes::Prism(shapes::StarOutline(4, 1, 0.35f), 0.1f, 0, art::Glowing(art::colors::kPaleGold));
    // A fixed seed gives the same sky each time. The ranges below stop the stars short of the
    // edge: 0.46 * 3.7 is 1.70, of 1.85.
    RandomGenerator random(5);
    for (int i = 0; i < kStars; ++i) {
        const Vec2 place{random.Range(-0.46f, 0.46f), random.Range(-0.45f, 0.45f)};
        sky.Add(star, {{place * kScreen, -0.01f}, {}, Vec3(random.Range(0.03f, 0.09f))});
    }
    return sky.Add(shapes::Box(kBarSize + Vec3(0.1f, 0.1f, 0), 0.03f, art::Glowing(model.Night.Shaded(0.6f))),
                   {kBarPlace + Vec3(0, 0, 0.03f)});
}

void AddOrnaments(Node& monitor, bool inHeaven)
{
    const Vec2 corner = kScreen / 2.0f + kBezel;
    if (!inHeaven) {
        const art::Horns horns = art::AddHorns(monitor);
        horns.Left.SetLocalPose({{0.4f - corner.x, corner.y - kHornDrop, 0.2f}, {0, 0, 8}, Vec3(1.5f)});
        horns.Right.SetLocalPose({{corner.x - 0.4f, corner.y - kHornDrop, 0.2f}, {0, 0, -8}, Vec3(1.5f)});
        return;
    }
    for (const float side : {-1.0f, 1.0f}) {
        AddModel(monitor, "Wing", art::WingMesh(art::WingStyle::Feathered, side < 0),
                 {{side * (corner.x - 0.35f), 0.2f, 0.5f}, {0, 0, side * 24}, Vec3(1.05f)},
                 {.Outline = art::kFigureOutline});
    }
}

/// Rings that run out from the middle of the screen, one after the other.
Node& AddPulse(Node& monitor, Color color)
{
    Node& pulse = monitor.AddChild("ScreenEffect", {{0, kPreviewPlace.y - 0.1f, -0.1f}});
    auto& ring = pulse.AddChild("Ring").Add<SpriteRenderer>();
    ring.Picture = art::pictures::Ring();
    // The ring is clear at both ends of the loop, so its jump from 2.6 back to 1.2 is not seen.
    pulse.Add<Animator>().AddState(
        "Pulse",
        Clip(kPulseSeconds)
            .Loop()
            .Scale(ring.Node(), Keys<float>{{0, 1.2f}, {kPulseSeconds, 2.6f, Ease::OutQuad}})
            .Tint(ring, ring.Tint, {{0, color.WithAlpha(0)}, {0.3f, color}, {kPulseSeconds, color.WithAlpha(0)}}));
    return pulse;
}

Node& AddIcon(Node& monitor, const KeyLayout& firstKey)
{
    Node& icon = AddModel(monitor, "Icon", SignMesh(firstKey.Picture), {{0, kPreviewPlace.y - 0.1f, -0.2f}},
                          {.Tint = firstKey.Paint, .CastsShadow = false});
    // As long as the pulse, so that the two loops keep the same beat.
    const Keys<float> throb{{0, 1.15f}, {0.25f, 1.35f}, {kPulseSeconds, 1.15f}};
    icon.Add<Animator>().AddState("Throb", Clip(kPulseSeconds).Loop().Scale(icon, throb));
    return icon;
}

Node& AddBar(Node& monitor)
{
    const Mesh fill =
        Mesh::Named("progress bar", [] { return shapes::Box(kBarSize, 0.03f, art::Glowing(art::colors::kLeaf)); });
    // The node is at the bar's left end, with the fill moved half a length to the right, so
    // scaling x grows the bar from the left: at 0.5 it covers -1 to 0.
    const Vec3 half(kBarSize.x / 2, 0, 0);
    Node& bar = monitor.AddChild("Bar", {.Position = kBarPlace - half, .Scale = {0, 1, 1}});
    AddModel(bar, "Fill", fill, {half}, kFlat);
    return bar;
}

}  // namespace

Display AddMonitor(Node& parent, const Model& model)
{
    const std::string side = model.IsHeaven ? "heaven " : "hell ";
    Node& monitor =
        AddModel(parent, "Monitor", Mesh::Named(side + "monitor", [model] { return Casing(model); }), kMonitorPose);
    AddModel(monitor, "Screen", Mesh::Named(side + "screen", [model] { return NightSky(model); }), {}, kFlat);
    AddOrnaments(monitor, model.IsHeaven);
    art::AddGlow(monitor, {0, kPreviewPlace.y - 0.1f, -0.3f}, 3, model.Keys.front().Paint.WithAlpha(0.35f));

    // 0.08 nearer to the viewer than the bar's middle, and so clear of its front face at 0.03.
    auto& progress = monitor.AddChild("Progress", {kBarPlace + Vec3(0, 0, -0.08f)}).Add<TextRenderer>();
    progress.Text = "%0";
    progress.Box = {kBarSize.x, 1};
    progress.Style = art::ui::CaptionStyle(art::ui::InkOf(model.IsHeaven), 0.42f);
    return {monitor.AddChild("Preview", {kPreviewPlace}), AddPulse(monitor, model.Keys.front().Paint),
            AddIcon(monitor, model.Keys.front()), progress, AddBar(monitor)};
}

}  // namespace game::planet_keyboard
