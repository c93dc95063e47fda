/*
 * Builds the letter from meshes and text and gives it the clip that flies it in, opens it, holds
 * it to be read and puts it aside. AddLetter has AddRig make the nodes, hangs a text and an emoji
 * for each prayer on the paper, and then adds the animator with ReadingClip. That clip moves the
 * root and leaves the carrier above it alone, so another clip can shift the carrier without the
 * two disturbing each other.
 */
#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/render/text_renderer.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/art/ui/text_styles.h"
#include "game/minigames/pray_letters/scene/pieces.h"

namespace game::pray_letters {

using namespace engine;

namespace {

constexpr Vec3 kPaper{2.3f, 2.7f, 0.04f};
constexpr Vec3 kEnvelope{2, 1.3f, 0.12f};
// The front is towards negative z: the paper's face lies at half its depth, -0.02, so writing at
// -0.05 stands clear of it.
constexpr float kInkDepth = -0.05f;

const Pose kPosted{kIsland + Vec3(-0.85f, 1.2f, -2), {16, 0, -30}, Vec3(0.1f)};
constexpr Pose kBeingRead{{0, 3.95f, -6.6f}, {16, 0, 0}, Vec3(1)};
constexpr Pose kSetAside{{-1.58f, 2.85f, -3.3f}, {16, -10, 7}, Vec3(0.5f)};

// When each step of the letter's clip is over.
constexpr float kArrived = 1;
constexpr float kOpened = 1.35f;
constexpr float kDrawnOut = 1.85f;
constexpr float kRead = 3.4f;
constexpr float kPutAway = 3.8f;
/// The letter's part ends while it is still being read: the hand, which follows some while after, then comes as soon
/// as the letter is aside and the chest in view.
constexpr float kLetterDone = kDrawnOut + 0.5f;

const Material kStationery{.Outline = 0.015f, .CastsShadow = false};

/// The parts that the letter's clip moves.
struct Rig {
    Node& Root;
    Node& Envelope;
    Node& Flap;
    Node& Paper;
};

MeshData PaperSheet()
{
    constexpr int kStripes = 4;
    MeshData sheet = shapes::Box(kPaper, 0.02f, art::Glowing(Rgb(0xFFF6DC), 0.85f));
    // This sheet is 0.12 larger each way and lies 0.03 behind, so 0.06 of it shows as a rim all
    // round.
    sheet.Add(shapes::Box(kPaper + Vec3(0.12f, 0.12f, 0), 0.02f, art::Glowing(Rgb(0xE89828), 0.85f)), {{0, 0, 0.03f}});
    // An airmail border along the top and the bottom.
    for (int i = -kStripes; i <= kStripes; ++i) {
        // For odd negative i the remainder is -1, not 1, so the test is against 0. The nine
        // stripes reach 4 * 0.245 + 0.11 = 1.09 from the middle, inside the half width of 1.15.
        const Surface ink = art::Glowing(i % 2 == 0 ? art::colors::kCoral : art::colors::kHeavenBlue, 0.85f);
        const MeshData stripe =
            shapes::Prism({{-0.11f, -0.05f}, {0.05f, -0.05f}, {0.11f, 0.05f}, {-0.05f, 0.05f}}, 0.06f, 0, ink);
        for (const float edge : {-1.0f, 1.0f}) {
            sheet.Add(stripe, {{0.245f * static_cast<float>(i), edge * (kPaper.y / 2 - 0.1f), 0}});
        }
    }
    return sheet;
}

MeshData Pocket()
{
    const Vec2 half = Vec2(kEnvelope) / 2.0f - 0.03f;
    return shapes::Box(kEnvelope, 0.05f, art::Glowing(Rgb(0xFFB8D0), 0.6f))
        .Add(shapes::Prism({-half, {half.x, -half.y}, {0, 0.1f}}, 0.16f, 0.02f, art::Glowing(Rgb(0xFFD0E0), 0.6f)));
}

/// Hanging from its fold, with the seal at its tip.
MeshData Flap()
{
    // The outline hangs from y 0 down to -0.8, so the node's origin lies on the fold and turning
    // the node swings the flap like a hinge.
    const float half = kEnvelope.x / 2;
    return shapes::Prism({{-half, 0}, {0, -0.8f}, {half, 0}}, 0.05f, 0.02f, art::Glowing(Rgb(0xFF90B8), 0.6f))
        .Add(shapes::Ellipsoid({0.24f, 0.24f, 0.06f}, art::surfaces::kRuby), {{0, -0.7f, -0.03f}})
        .Add(shapes::Prism(shapes::StarOutline(5, 0.16f, 0.08f), 0.05f, 0.015f, art::surfaces::kBrightGold),
             {{0, -0.7f, -0.09f}});
}

Node& AddWriting(Node& parent, std::string text, Vec3 place, const TextStyle& style)
{
    auto& writing = parent.AddChild("Writing", {place}).Add<TextRenderer>();
    writing.Text = std::move(text);
    writing.Style = style;
    writing.Box = Vec2(kPaper) - 0.3f;
    return writing.Node();
}

Node& AddEmoji(Node& paper, Smiley smiley)
{
    // The smiley's number is part of the name, so different smileys never ask for the same mesh.
    const Mesh mesh = Mesh::Named("emoji " + std::to_string(static_cast<int>(smiley)), [smiley] {
        return shapes::Sphere(1, art::Glowing(Rgb(0xFFD038), 0.6f), 28).Add(SmileyFeatures(smiley));
    });
    Node& emoji =
        AddModel(paper, "Emoji", mesh, {{0, -0.8f, kInkDepth}, {}, {0.36f, 0.36f, 0.1f}}, {.CastsShadow = false});
    const Vec3 tilt(0, 0, 9);
    emoji.Add<Animator>().AddState("Rock", Clip(1.4f).Loop().Euler(emoji, {{0, tilt}, {0.7f, -tilt}, {1.4f, tilt}}));
    return emoji;
}

Node& AddStamp(Node& paper)
{
    const Mesh plate = Mesh::Named("granted stamp", [] {
        return shapes::Box({2.7f, 0.9f, 0.06f}, 0.03f, art::Glowing(kWhite))
            .Add(shapes::Box({2.56f, 0.76f, 0.09f}, 0.03f, art::Glowing(Rgb(0x40C050))));
    });
    // Shares the emoji's place but lies further forward, at -0.2 against -0.05, and so covers it.
    // It has no size until the wish's clip scales it, and its caption, being a child, stays hidden
    // with it.
    Node& stamp = AddModel(paper, "Stamp", plate, {{0, -0.8f, -0.2f}, {0, 0, 6}, Vec3(0)}, kStationery);
    AddWriting(stamp, "Granted!", {0, 0, -0.08f}, art::ui::CaptionStyle(Rgb(0x187038), 0.56f));
    return stamp;
}

Rig AddRig(Node& carrier)
{
    Node& root = carrier.AddChild("Letter", kPosted);
    Node& envelope = AddModel(root, "Envelope", Mesh::Named("envelope", Pocket), {{0, 0, -0.25f}}, kStationery);
    art::AddWings(envelope.AddChild("Back", {{0, -0.2f, 0.1f}, {}, {1.25f, 1.25f, 0.3f}}), art::WingStyle::Feathered)
        .Effort = 1;
    // The flap hangs on the envelope and goes where that goes, while the paper hangs on the root
    // and stays when the envelope drops.
    return {root, envelope,
            AddModel(envelope, "Flap", Mesh::Named("envelope flap", Flap), {{0, kEnvelope.y / 2, -0.11f}}, kStationery),
            AddModel(root, "Paper", Mesh::Named("letter paper", PaperSheet), {.Scale = Vec3(0)}, kStationery)};
}

Clip ReadingClip(const Rig& rig, LetterBehaviour& behaviour)
{
    // Picks one member out of the poses, so that position, angles and scale share their key times.
    // The reading pose stands twice, at 1 and 3.4, which holds the letter still between them.
    const auto journey = [](Vec3 Pose::*part) {
        return Keys<Vec3>{
            {0, kPosted.*part}, {kArrived, kBeingRead.*part}, {kRead, kBeingRead.*part}, {kPutAway, kSetAside.*part}};
    };
    // From 1 to 1.35 the flap swings up and the paper grows to 0.4; by 1.85 the envelope has sunk
    // and shrunk to nothing while the paper reaches full size. The events refer to the node and
    // the behaviour themselves, not to the rig, which is gone once AddLetter returns.
    return Clip(kPutAway)
        .Position(rig.Root, journey(&Pose::Position))
        .Euler(rig.Root, journey(&Pose::Euler))
        .Scale(rig.Root, journey(&Pose::Scale))
        .Euler(rig.Flap, {{kArrived, {}}, {kOpened, {175, 0, 0}}})
        .Offset(rig.Envelope, {{kOpened, {}}, {kDrawnOut, {0, -2.2f, 0}, Ease::InQuad}})
        .Scale(rig.Envelope, Keys<float>{{kOpened, 1}, {kDrawnOut, 0, Ease::InCubic}})
        .Scale(rig.Paper, Keys<float>{{kArrived, 0}, {kOpened, 0.4f}, {kDrawnOut, 1, Ease::OutBack}})
        .Event(kOpened, [&root = rig.Root] { art::PlayEffect(root, art::Effect::Sparkles, root.Position()); })
        .Event(kLetterDone, [&behaviour] { behaviour.OnLetterAnimationEnd(); });
}

}  // namespace

Letter AddLetter(Node& parent, WishMaker& maker)
{
    Node& carrier = parent.AddChild("LetterCarrier");
    const Rig rig = AddRig(carrier);
    AddWriting(rig.Paper, "Dear God,", {0, 0.88f, kInkDepth}, art::ui::PlainStyle(art::colors::kRuby, 0.38f));
    // Levels and Emojis are filled in step, so one index gives a prayer's text and its emoji. The
    // texts share one place and start hidden.
    for (const Prayer& prayer : Prayers()) {
        const TextStyle hand = art::ui::PlainStyle(art::colors::kHeavenInk, 0.28f);
        maker.Levels.emplace_back(AddWriting(rig.Paper, prayer.Text, {0, 0.12f, kInkDepth}, hand).SetActive(false));
        maker.Emojis.emplace_back(AddEmoji(rig.Paper, prayer.Emoji).SetActive(false));
    }

    // Made before the clip, whose last event holds a reference to it.
    LetterBehaviour& behaviour = rig.Root.Add<LetterBehaviour>();
    behaviour.WishMaker = maker;
    rig.Root.Add<Animator>().AddState("Reading", ReadingClip(rig, behaviour));
    return {carrier, AddStamp(rig.Paper)};
}

}  // namespace game::pray_letters
