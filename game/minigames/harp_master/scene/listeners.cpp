#include <algorithm>

#include "engine/physics/collider.h"
#include "game/art/characters/figure.h"
#include "game/art/effects/effects.h"
#include "game/art/scenery/clouds.h"
#include "game/minigames/harp_master/rules/harp_rope_controller.h"
#include "game/minigames/harp_master/scene/pieces.h"

namespace game::harp_master {
namespace {

using namespace engine;
using art::Expression;
using art::Move;

constexpr Pose kHarpist{{1.9f, 0, -0.35f}, {0, 200, 0}, Vec3(0.82f)};
constexpr Vec3 kConfettiPlace{0, 1.2f, -1};

/// A soul on a cloud of its own.
struct Seat {
    int Look = 0;
    Vec3 Place{0};
    float Yaw = 180;
};

constexpr Seat kSeats[] = {{0, {-3.05f, 0.5f, 3.5f}, 155}, {2, {3.1f, 1.6f, 4}, 205}};
/// The seats are small and far back, where their lumps need no fine cells.
constexpr float kSeatsCoarseBelow = 0.1f;
/// The harpist stands back by the harp's pillar, too small for the finest build of a head to show.
constexpr float kHarpistsCoarserHeadBelow = 0.09f;

constexpr Rect kCherubsSky{{-1.3f, 3.1f}, {2.9f, 5}};
constexpr float kCherubsDepth = 2;
/// Stands behind all else that can be touched, and fills the view.
constexpr Pose kSkySurface{.Position = {0, 0, 6}, .Scale = {40, 40, 1}};

/// The harpist frets until the first string is in, and everyone is glad of each one more.
class Listeners : public Component {
public:
    Ref<HarpMasterMinigameManager> Manager;
    Ref<art::Figure> Harpist;
    std::vector<Ref<art::Figure>> Audience;

private:
    void OnStart() override
    {
        for (const auto& rope : Manager->RopeControllers) {
            rope->Snapped.Add(this, &Listeners::Applaud);
            rope->Input->ObjectReleased.Add(this, [this, rope](Vec3) {
                if (rope->AllowInteract()) {
                    Harpist->Play(Move::Flinch);
                }
            });
        }
    }

    void OnUpdate() override
    {
        const bool isAnyHeld = std::ranges::any_of(Manager->RopeControllers, &RopeController::IsHeld);
        Harpist->Mood = isAnyHeld ? Expression::Surprised : Manager->Score == 0 ? Expression::Sad : Expression::Happy;
    }

    void Applaud()
    {
        const bool isStrung = Manager->Score >= HarpMasterMinigameManager::kSnapsToWin;
        Harpist->Play(isStrung ? Move::Cheer : Move::Jump);
        for (const auto& soul : Audience) {
            soul->Play(isStrung ? Move::Dance : Move::Nod).Mood = Expression::Happy;
        }
        if (isStrung) {
            art::PlayEffect(Node(), art::Effect::Confetti, kConfettiPlace);
            for (const StringLayout& string : Strings()) {
                PlayNotes(Node(), SlotPlace(string.Along) + kUp, string.Paint, 4);
            }
        }
    }
};

}  // namespace

void AddListeners(Node& parent, HarpMasterMinigameManager& manager)
{
    Node& root = parent.AddChild("Listeners");
    auto& listeners = root.Add<Listeners>();
    listeners.Manager = manager;
    listeners.Harpist = AddFigure(root, art::AngelLook(3), kHarpist).CoarserHeadBelow(kHarpistsCoarserHeadBelow);
    for (const Seat& seat : kSeats) {
        art::AddCloudPlatform(root, seat.Place, 0.75f, kSeatsCoarseBelow);
        listeners.Audience.emplace_back(
            AddFigure(root, art::SoulLook(seat.Look), {seat.Place, kUp * seat.Yaw, Vec3(0.72f)}, art::Detail::Crowd));
    }
}

void AddCherub(Node& parent)
{
    Node& sky = parent.AddChild("Sky", kSkySurface);
    sky.Add<BoxCollider>();
    sky.Add<InputEventHandler>();

    const Pose start{{kCherubsSky.Center(), kCherubsDepth}, art::kFacingCamera, Vec3(0.45f)};
    art::Figure& cherub = AddFigure(parent, art::AngelLook(2), start, art::Detail::Crowd).On("Idle", Move::Hover);
    auto& mover = cherub.Node().Add<HarpRopeController>();
    mover.InputManager = sky.Add<HarpMasterInputManager>();
    mover.MinX = kCherubsSky.Min.x;
    mover.MaxX = kCherubsSky.Max.x;
    mover.MinY = kCherubsSky.Min.y;
    mover.MaxY = kCherubsSky.Max.y;
}

}  // namespace game::harp_master
