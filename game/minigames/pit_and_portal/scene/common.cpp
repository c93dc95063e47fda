/*
 * Builds what both twins share: camera, canvas, input, tutorial hint and one level template per
 * crowd layout. AddPlay wires these into a manager whose Opening must already be set, since it
 * reads the opening's position and fills in its Input. The templates run BuildCrowd later, on
 * instantiation, and it calls the twin's addCharacter for each body. AddWatcher serves that
 * callback, giving a body its figure and a face that reacts to the opening.
 */
#include "game/minigames/pit_and_portal/scene/pieces.h"

#include "engine/ui/canvas.h"
#include "game/art/effects/effects.h"
#include "game/face/easy_tutorial_handler.h"
#include "game/face/layers.h"

namespace game::pit_and_portal {
namespace {

using engine::Node;
using engine::Vec3;

constexpr float kNearDistance = 2.8f;
/// The camera looks steeply down, so the figures lean back to show it their faces.
constexpr Vec3 kLeaningBack{-18, 0, 0};
constexpr Vec3 kHintStroke{0, 0, 3.5f};
constexpr float kConfettiScale = 2.2f;

/// Changes a figure's face when the opening comes near.
class Watcher : public engine::Component {
public:
    // The calm face is the mood the figure has at this moment, so it must be set before the
    // watcher is added.
    Watcher(art::Figure& figure, const Opening& opening, art::Expression whenNear)
        : _figure(figure), _opening(opening), _calm(figure.Mood), _whenNear(whenNear)
    {
    }

private:
    void OnUpdate() override
    {
        // The distance counts height too: an angel lifted 3.1 above the portal is beyond 2.8 and
        // gets its first face back.
        const bool isNear = glm::distance(Node().Position(), _opening->Node().Position()) < kNearDistance;
        _figure->Mood = isNear ? _whenNear : _calm;
    }

    engine::Ref<art::Figure> _figure;
    engine::Ref<const Opening> _opening;
    art::Expression _calm;
    art::Expression _whenNear;
};

CrowdLevel& BuildCrowd(Node& root, const CrowdLayout& crowd, const AddCharacter& addCharacter)
{
    CrowdLevel& level = root.Add<CrowdLevel>();
    for (int index = 0; index < std::ssize(crowd); ++index) {
        // The layout's second number is depth: {2.3, -0.8} stands at x = 2.3, z = -0.8.
        Node& body =
            root.AddChild("Character", {.Position = {crowd[index].x, 0, crowd[index].y}, .Euler = art::kFacingCamera});
        // The sphere's centre is one radius up, so that its bottom touches the body's origin.
        body.Add<engine::SphereCollider>(kFootRadius, engine::kUp * kFootRadius);
        // Nothing may push a character out of the opening's reach: there is no restart button to save the level.
        engine::RigidBody& rigid = body.Add<engine::RigidBody>();
        rigid.FrozenPosition = {true, false, true};
        rigid.FrozenRotation = glm::bvec3(true);

        // Called once the rigid body exists, because the angel's callback looks it up to freeze y
        // as well.
        CrowdMember& character = addCharacter(body, index);
        character.LevelParent = level;
        level.Characters.emplace_back(character);
    }
    return level;
}

}  // namespace

void AddPlay(OpeningManager& manager, const art::Shot& shot, const std::vector<CrowdLayout>& crowds,
             const AddCharacter& addCharacter)
{
    Node& root = manager.Node();
    manager.Camera = art::AddStageCamera(root, shot);
    manager.Canvas = AddCanvas(root, "Canvas", draw_order::kMiniGameCanvas);
    manager.Opening->Input = AddInputSurface(manager.Canvas->Node()).Node().Add<OpeningInput>();

    const Vec3 start = manager.Opening->Node().Position();
    manager.Tutorial = AddTutorial(root, {{.RenderingCamera = manager.Camera,
                                           .HandActionType = HandActionTypes::Drag,
                                           .FromObject = root.AddChild("HintFrom", {.Position = start}),
                                           .ToObject = root.AddChild("HintTo", {.Position = start + kHintStroke})}});

    manager.Cleared.Add(&manager, [&manager] {
        art::PlayEffect(manager.Node(), art::Effect::Confetti, manager.Opening->Node().Position(),
                        {.Scale = kConfettiScale});
    });

    manager.LevelParent = root.AddChild("Levels");
    for (const CrowdLayout& crowd : crowds) {
        // Holds the layout by reference, so the crowds must outlive the templates, as the
        // function-local statics do.
        manager.LevelPrefabs.emplace_back(
            [&crowd, addCharacter](Node& level) -> CrowdLevel& { return BuildCrowd(level, crowd, addCharacter); });
    }
}

art::Figure& AddWatcher(Node& body, const art::Look& look, const Opening& opening, art::Expression whenNear)
{
    art::Figure& figure = art::AddFigure(body, look, {.Euler = kLeaningBack}, art::Detail::Crowd);
    body.Add<Watcher>(figure, opening, whenNear);
    return figure;
}

}  // namespace game::pit_and_portal
