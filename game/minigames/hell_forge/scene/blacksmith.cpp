/*
 * Builds the smith beside the forge, with his anvil and hammer, and lets him react to the game.
 * AddBlacksmith makes the models and the hammering clip, then hands the pot and the checker to a
 * Smith component. That component reads their state on every update and picks a mood or a move; it
 * changes nothing in the game's rules.
 */
#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/shapes.h"
#include "game/art/characters/attributes.h"
#include "game/art/effects/effects.h"
#include "game/minigames/hell_forge/scene/pieces.h"

namespace game::hell_forge {
namespace {

using namespace engine;
using art::Expression;
using art::Move;

constexpr Pose kSmith{{1.9f, 0, -1.25f}, {0, 200, 0}, Vec3(0.95f)};
constexpr Vec3 kAnvil{0.8f, 0, -2.0f};
constexpr float kAnvilTop = 0.78f;
constexpr Surface kAnvilIron{Rgb(0x5A4A78), 0.7f, 0.8f, 0.05f};
constexpr Surface kHandle = art::surfaces::kDarkWood;
constexpr Surface kHammerHead{Rgb(0x9C8CC8), 0.7f, 0.8f, 0.1f};
/// The hammering begins once the piece has risen.
constexpr float kCheerSeconds = 2;
// Shared by the posture of the blow and the event that throws the sparks, so the two stay
// together.
constexpr float kStrikeTime = 0.3f;
constexpr const char* kHammer = "Hammer";
constexpr float kWatchDegreesPerUnit = 12;
constexpr float kWatchDegreesPerSecond = 90;

MeshData BuildAnvil()
{
    MeshData anvil = shapes::Box({0.5f, 0.35f, 0.4f}, 0.05f, kAnvilIron);
    anvil.Add(shapes::Box({0.3f, 0.25f, 0.26f}, 0.04f, kAnvilIron), {.Position = kUp * 0.3f});
    anvil.Add(shapes::Box({0.8f, 0.18f, 0.34f}, 0.05f, kAnvilIron), {.Position = kUp * 0.52f});
    anvil.Add(
        shapes::Tube(shapes::Bend({{0.38f, 0.56f, 0}, 0.09f}, {{0.55f, 0.55f, 0}, 0.06f}, {{0.66f, 0.6f, 0}, 0.01f}),
                     kAnvilIron, 6, 6));
    // Lifts the whole by half the height of its 0.35 base, so that it stands on the floor. The top
    // then lies at 0.175 + 0.52 + 0.09 = 0.785, which kAnvilTop must follow if the boxes change.
    return MeshData().Add(anvil, {.Position = kUp * 0.175f});
}

MeshData BuildHammer()
{
    // The origin is where the hand holds it, so the handle reaches a little below.
    MeshData hammer = shapes::Rod({{0, -0.15f, 0}, 0.05f}, {{0, 0.75f, 0}, 0.05f}, kHandle, 6);
    hammer.Add(shapes::Box({0.46f, 0.26f, 0.26f}, 0.05f, kHammerHead), {.Position = kUp * 0.78f});
    // The band is 0.02 thicker than the head, so it shows 0.01 proud on each side instead of
    // flickering in the same plane.
    return hammer.Add(shapes::Box({0.1f, 0.28f, 0.28f}, 0.03f, art::surfaces::kBrightGold), {.Position = kUp * 0.78f});
}

/// Up over the shoulder and down on the anvil, again and again.
art::Choreography Hammering()
{
    // The last posture repeats the first, so the loop closes without a jump. A stroke takes 0.6
    // seconds, with the blow halfway and gathering speed as it falls.
    return {.Name = kHammer,
            .Face = Expression::Laughing,
            .Postures = {{.Time = 0, .Body = {-6, 0, 0}, .RightArm = {-170, 0, 15}},
                         {.Time = kStrikeTime,
                          .Stretch = 0.94f,
                          .Body = {14, 0, 0},
                          .RightArm = {-70, 0, 15},
                          .Arrival = Ease::InCubic},
                         {.Time = 0.6f, .Body = {-6, 0, 0}, .RightArm = {-170, 0, 15}}}};
}

/// Watches the pour: glad while the lava goes in, cross while it spills, nodding at every quarter, cheering when the
/// mould is full, and then hammering.
class Smith : public Component {
public:
    Ref<art::Figure> Figure;
    Ref<LavaPotController> Pot;
    Ref<ForgeChecker> Checker;

private:
    void OnUpdate() override
    {
        Watch();
        // Comes before the test for a full mould, which stays true during the forging and would
        // keep the hammering from ever starting.
        if (Pot->IsGameFinished()) {
            _sinceForged += Time::Delta();
            if (!_isHammering && _sinceForged > kCheerSeconds) {
                _isHammering = true;
                Figure->Animator->SetTrigger(kHammer);
            }
            return;
        }
        // Holds between the full mould and the start of the forging, while a finger still down
        // pours on.
        if (Checker->ForgeDone) {
            if (!std::exchange(_hasCheered, true)) {
                Figure->Play(Move::Cheer);
            }
            return;
        }
        // Whether he is pouring is asked first, as an idle pot is neither a hit nor a spill.
        Figure->Mood = !Pot->IsPouring()    ? Expression::Neutral
                       : Checker->IsTimerOn ? Expression::Happy
                                            : Expression::Angry;
        // Cut down to a whole number, so a milestone counts only once its share is full. The fill
        // never falls within a level, so each is played at most once; odd ones make him nod and
        // even ones jump.
        const int milestone = static_cast<int>(Checker->Fill() * kFillMilestones);
        if (milestone > _milestone) {
            _milestone = milestone;
            Figure->Play(milestone % 2 == 0 ? Move::Jump : Move::Nod);
        }
    }

    /// Turns towards the pot as it goes across, never so far as to turn from the camera.
    void Watch()
    {
        // Positive when the pot is at a smaller x than the smith. With him at 1.9 and the pot at
        // 0.4, the yaw is 200 + 1.5 * 12 = 218 degrees; the limits are 185 and 230.
        const float across = Figure->Node().Position().x - Pot->Node().Position().x;
        const float yaw =
            std::clamp(kSmith.Euler.y + across * kWatchDegreesPerUnit, kSmith.Euler.y - 15, kSmith.Euler.y + 30);
        // He turns at a limited speed, so a quick swipe of the pot does not snap him round.
        const float turned = MoveTowards(Figure->Node().Euler().y, yaw, kWatchDegreesPerSecond * Time::Delta());
        Figure->Node().SetEuler({0, turned, 0});
    }

    float _sinceForged = 0;
    bool _isHammering = false;
    bool _hasCheered = false;
    int _milestone = 0;
};

}  // namespace

void AddBlacksmith(Node& parent, LavaPotController& pot, ForgeChecker& checker)
{
    Node& root = parent.AddChild("Blacksmith");
    AddModel(root, "Anvil", Mesh::Named("forge anvil", BuildAnvil), {.Position = kAnvil, .Euler = {0, 20, 0}});
    art::Figure& figure = art::AddFigure(root, art::ImpLook(1), kSmith);
    AddModel(*figure.RightHand, "Hammer", Mesh::Named("forge hammer", BuildHammer), {.Euler = {0, 90, 0}},
             {.Outline = art::kFigureOutline});
    Clip hammering = figure.MakeClip(Hammering());
    const Vec3 strike = kAnvil + kUp * kAnvilTop;
    // The strike point is copied, since the clip plays long after this function has returned.
    hammering.Event(kStrikeTime, [&root, strike] {
        art::PlayEffect(root, art::Effect::Hit, strike, {.Scale = 0.5f, .Tint = art::colors::kLavaOrange});
        art::PlayEffect(root, art::Effect::FireBurst, strike, {.Scale = 0.25f});
    });
    // Loops until the level ends, but is entered only when Smith sets the trigger of the same
    // name. The event has to be added before the clip is moved away here.
    figure.Animator->AddTriggeredState(kHammer, std::move(hammering.Loop()));

    auto& smith = root.Add<Smith>();
    smith.Figure = figure;
    smith.Pot = pot;
    smith.Checker = checker;
}

}  // namespace game::hell_forge
