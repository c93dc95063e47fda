/*
 * Assembles a figure's node tree, hangs meshes on it and fits the attachments its look asks for.
 * AddFigure leads the work: it makes the root, lets BuildRig create the joints, adds the animator
 * and the resting move, then puts wings, halo, horns and trident on nodes that BuildRig stored.
 * Meshes are asked for by a name made of the part and MeshKeyOf, so figures of equal look and
 * detail ask for the same ones. CoarserHeadBelow needs the skull that BuildRig stored.
 */
#include "game/art/characters/anatomy.h"
#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"

namespace game::art {
namespace {

using engine::Node;
using engine::Vec3;

constexpr Vec3 kNeck{0, 0.92f, 0};
constexpr Vec3 kShoulder{0.27f, 0.76f, 0.02f};
constexpr Vec3 kWaist{0, 0.4f, 0};
constexpr Vec3 kShoulderBlades{0, 0.72f, -0.3f};
constexpr Vec3 kRootOfTail{0, 0.38f, -0.26f};
/// The face is tipped up, since the cameras look down on it.
constexpr engine::Pose kSkull{.Position = {0, 0.44f, 0.02f}, .Euler = {-14, 0, 0}};

}  // namespace

void Figure::BuildRig()
{
    // The builder holds its own copies of the look, the detail and the function pointer, so it
    // depends neither on this figure nor on the locals here, whenever it runs.
    const auto meshOf = [&](const char* part, engine::MeshData (*build)(const Look&, Detail), Detail detail) {
        return engine::Mesh::Named(part + MeshKeyOf(_look, detail),
                                   [build, look = _look, detail] { return build(look, detail); });
    };
    const auto mesh = [&](const char* part, engine::MeshData (*build)(const Look&, Detail)) {
        return meshOf(part, build, _detail);
    };
    // The crowd's build of a part casts the same shadow in the shadow's coarse texels.
    const auto castFromCrowd = [&](engine::Node& model, const char* part,
                                   engine::MeshData (*build)(const Look&, Detail)) {
        if (IsFine(_detail)) {
            model.Get<engine::MeshRenderer>().ShadowMesh = meshOf(part, build, Detail::Crowd);
        }
    };
    const engine::Material bulk{.Outline = kFigureOutline};
    // Limbs of a crowd's figure cast no shadow.
    const engine::Material limb{.Outline = kFigureOutline, .CastsShadow = IsFine(_detail)};

    Stance = Node().AddChild("Stance");
    Body = Stance->AddChild("Body", {kWaist});
    // The torso is moved down by as much as Body was raised, so its coordinates start at Stance's
    // origin, while turning Body bends the figure at the waist.
    engine::Node& torso = AddModel(*Body, "Torso", mesh("torso ", BuildTorso), {-kWaist}, bulk);
    castFromCrowd(torso, "torso ", BuildTorso);
    Back = torso.AddChild("Back", {kShoulderBlades});

    Head = torso.AddChild("Head", {kNeck});
    // 1.9 - 0.92 puts it 0.98 above the neck. It hangs from Head and not from the skull, so the
    // skull's tip of 14 degrees doesn't tilt a halo or horns.
    HeadTop = Head->AddChild("HeadTop", {engine::kUp * kFigureHeight - kNeck});
    engine::Node& skull = AddModel(*Head, "Skull", mesh("head ", BuildHead), kSkull, bulk);
    castFromCrowd(skull, "head ", BuildHead);
    _skull = skull.Get<engine::MeshRenderer>();
    _face = AddModel(skull, "Face", {}, {}, {.CastsShadow = false}).Get<engine::MeshRenderer>();
    ShowFace(Mood, false);

    const engine::Mesh arm = mesh("arm ", BuildArm);
    LeftArm = AddModel(torso, "LeftArm", arm, {kShoulder * kMirrorPlace, kArmAtRest * kMirrorTurn}, limb);
    RightArm = AddModel(torso, "RightArm", arm, {kShoulder, kArmAtRest}, limb);
    castFromCrowd(*LeftArm, "arm ", BuildArm);
    castFromCrowd(*RightArm, "arm ", BuildArm);
    // The torso's rotation replaces the arm's, which cancels the tilt of an arm at rest.
    LeftHand = LeftArm->AddChild("LeftHand", {-engine::kUp * kArmLength}).SetRotation(torso.Rotation());
    RightHand = RightArm->AddChild("RightHand", {-engine::kUp * kArmLength}).SetRotation(torso.Rotation());

    const engine::Mesh leg = mesh("leg ", BuildLeg);
    LeftLeg = AddModel(torso, "LeftLeg", leg, {kHip * kMirrorPlace}, limb);
    RightLeg = AddModel(torso, "RightLeg", leg, {kHip}, limb);
    castFromCrowd(*LeftLeg, "leg ", BuildLeg);
    castFromCrowd(*RightLeg, "leg ", BuildLeg);
    if (_look.Kind == Species::Imp) {
        Tail = AddModel(torso, "Tail", mesh("tail ", BuildTail), {kRootOfTail}, limb);
    }
}

Figure& Figure::CoarserHeadBelow(float share)
{
    const auto head = [this](Detail detail) {
        return engine::Mesh::Named("head " + MeshKeyOf(_look, detail),
                                   [look = _look, detail] { return BuildHead(look, detail); });
    };
    // A figure built as Middle or Far matches neither branch and stays as it is.
    if (_detail == Detail::Hero) {
        _skull->MiddleMesh = head(Detail::Middle);
        _skull->MiddleBelow = share;
    } else if (_detail == Detail::Crowd) {
        _skull->DistantMesh = head(Detail::Far);
        _skull->DistantBelow = share;
    }
    return *this;
}

Figure& AddFigure(Node& parent, const Look& look, const engine::Pose& pose, Detail detail)
{
    // The root is inactive until rig, animator and attachments are in place; the last step
    // switches it on.
    Node& root = parent.AddChild(look.Kind == Species::Imp ? "Imp" : "Soul", pose).SetActive(false);
    auto& figure = root.Add<Figure>(look, detail);
    // Comes before the attachments, which hang from Back, HeadTop and RightHand.
    figure.BuildRig();
    figure.Animator = root.Add<engine::Animator>();
    figure.On("Idle", Move::Idle);

    if (look.Wings != WingStyle::None) {
        AddWings(*figure.Back, look.Wings, detail);
    }
    if (look.HasHalo) {
        AddHalo(*figure.HeadTop, kHaloOverHead, detail);
    }
    if (look.HasHorns) {
        AddHorns(*figure.HeadTop, detail);
    }
    if (look.HasTrident) {
        AddTrident(*figure.RightHand, kTridentInHand, detail);
    }
    root.SetActive(true);
    return figure;
}

}  // namespace game::art
