/*
 * Builds the scene and links the manager, the wish maker and the input with one another.
 * BuildPostOffice sets up camera and canvas first, since later steps use them, and then lets the
 * pieces hand their parts to the maker. The granting of the wish is prepared here as a clip, on an
 * animator that starts switched off.
 */
#include "game/art/characters/figure.h"
#include "game/art/scenery/backdrop.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/stage_camera.h"
#include "game/face/layers.h"
#include "game/minigames/pray_letters/pray_letters.h"
#include "game/minigames/pray_letters/rules/manager.h"
#include "game/minigames/pray_letters/scene/pieces.h"

namespace game::pray_letters {
namespace {

using engine::Clip;
using engine::Ease;
using engine::Keys;
using engine::Node;
using engine::Vec3;

constexpr art::Shot kShot{.Target = {0, 2.2f, 0}, .Distance = 15.5f, .Pitch = 16};
constexpr Vec3 kCounter{0, 0.3f, -3.7f};
constexpr float kCounterRadius = 1.95f;
const Vec3 kHandPlace = kCounter + Vec3(0.3f, 0.9f, -0.8f);
constexpr engine::Pose kPostmanPose{{1.75f, 1.55f, -2.2f}, {0, 200, 0}, Vec3(0.75f)};

// How far things go when the money is sent.
const Vec3 kDeliveryWay = kIsland + Vec3(0.85f, 0.6f, -0.3f) - kCounter;
// The money travels (0.95, 2.3, 8.4), so the camera follows it a little over half as far in depth.
constexpr Vec3 kCameraWay{0.1f, 0.25f, 4.6f};
constexpr Vec3 kLetterWay{1, -0.55f, 1.7f};
constexpr Vec3 kPostmanWay{-0.55f, -0.5f, 1.6f};
constexpr float kStampSeconds = 0.2f;

void AddScenery(Node& root)
{
    // The puffs along the floor's edges would lie behind the clouds below and the bank at the far end, or under the
    // dais and the island, and only add triangles.
    art::AddHeavenBackdrop(root, {.Center = {0, -0.4f, 1}, .Size = {5.4f, 15}, .HasLandmark = false, .HasRims = false});
    // Lowered by its own height, so that its top comes level with kCounter, the point the parcel
    // stands on.
    art::AddDais(root, kCounter - art::kDaisHeight * engine::kUp, kCounterRadius, art::colors::kLilac);
    art::AddCarpet(root, {{0, -0.3f, kCounter.z}, {0, -0.3f, kIsland.z}}, 2.4f, art::colors::kLilac);
}

art::Figure& AddPostman(Node& root)
{
    art::Look look = art::AngelLook();
    look.Hair = art::HairStyle::Fringe;
    look.Hat = art::Headwear::Cap;
    look.HatColor = look.Robe = art::colors::kHeavenBlue;
    look.Mood = art::Expression::Happy;
    return art::AddFigure(root, look, kPostmanPose).On("Idle", art::Move::Hover).CoarserHeadBelow(kCoarserHeadBelow);
}

/// The letter is stamped, and everything follows the money to the island.
Clip WishClip(Node& parcel, const Letter& letter, art::Figure& postman, Node& camera)
{
    // Starts from no offset and ends with the money's flight, so letter, postman and camera arrive
    // together with it.
    const auto way = [](Vec3 to) { return Keys<Vec3>{{0, {}}, {kDeliverySeconds, to}}; };
    // Halfway along and two units up, at (0.475, 3.15, 4.2), which bends the flight into an arc.
    const Vec3 summit = kDeliveryWay / 2.0f + 2.0f * engine::kUp;
    // The flight ends at 0.7 with the parcel at half size, and in the 0.2 seconds left the parcel
    // shrinks to nothing. The stamp lands at the start, going from 2.5 times its size down to 1.
    return Clip(kDeliverySeconds + kStampSeconds)
        .Offset(parcel,
                {{0, {}}, {kDeliverySeconds / 2, summit, Ease::InSine}, {kDeliverySeconds, kDeliveryWay, Ease::Linear}})
        .Scale(parcel, Keys<float>{{0, 1}, {kDeliverySeconds, 0.5f}, {kDeliverySeconds + kStampSeconds, 0}})
        .Scale(letter.Stamp, Keys<float>{{0, 2.5f}, {kStampSeconds, 1, Ease::InQuad}})
        .Offset(letter.Carrier, way(kLetterWay))
        .Offset(postman.Node(), way(kPostmanWay))
        .Offset(camera, way(kCameraWay))
        .Event(0, [&postman] { postman.Play(art::Move::Cheer); });
}

MiniGameManager& BuildPostOffice(Node& root)
{
    auto& manager = root.Add<PrayLettersMinigameManager>();
    manager.Lighting = {.CustomSkyBox = art::HeavenSky(), .CustomSun = art::AddHeavenSun(root)};
    manager.Camera = art::AddStageCamera(root, kShot);
    manager.Canvas = AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    AddScenery(root);

    WishMaker& maker = root.AddChild("WishMaker").Add<WishMaker>();
    manager.WishMaker = maker;
    maker.Manager = manager;
    // The input surface is added under the canvas, so the canvas must exist by now.
    maker.InputManager = AddInputSurface(manager.Canvas->Node()).Node().Add<PrayLettersInputManager>();
    Node& parcel = root.AddChild("Parcel", {kCounter});
    AddContainers(parcel, maker);
    AddIsland(root, maker);
    maker.Wish = maker.Node().Add<engine::Animator>();
    // Switched off before it has a state, so that the wish does not play as soon as the scene
    // stands.
    maker.Wish->SetEnabled(false);
    // AddLetter and AddPostman run in no fixed order here, so neither may count on the other's
    // nodes.
    maker.Wish->AddState("Grant", WishClip(parcel, AddLetter(root, maker), AddPostman(root), manager.Camera->Node()));

    Node& hint = root.AddChild("Hint", {kHandPlace});
    // One node is both start and end, so the hand clicks on the spot.
    manager.Tutorial = AddTutorial(root, {{.RenderingCamera = manager.Camera,
                                           .HandActionType = HandActionTypes::Click,
                                           .FromObject = hint,
                                           .ToObject = hint,
                                           .Time = 0.5f}})
                           .Handler();
    return manager;
}

}  // namespace

MiniGameEntry PrayLetters()
{
    return {MiniGameTypes::PrayLetters, static_cast<int>(Prayers().size()), BuildPostOffice};
}

}  // namespace game::pray_letters
