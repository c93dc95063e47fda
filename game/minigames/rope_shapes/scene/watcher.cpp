#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "game/art/characters/figure.h"
#include "game/minigames/rope_shapes/scene/pieces.h"

namespace game::rope_shapes {
namespace {

using namespace engine;

/// On top of the beam, between the two middle posts.
constexpr Pose kSeat{
    .Position = {0, kPostHeight + 0.23f, kRopeDepth + 0.35f}, .Euler = art::kFacingCamera, .Scale = Vec3(0.58f)};
constexpr float kCheerSeconds = 1.4f;

/// Cheers whenever two ropes trade posts, and sits down again when they have been left alone for a moment.
class Watcher : public Component {
public:
    Ref<art::Figure> Angel;
    std::vector<Ref<ShapeRope>> Ropes;

private:
    void OnStart() override
    {
        for (const Ref<ShapeRope>& rope : Ropes) {
            rope->Exchanged.Add(this, &Watcher::Cheer);
        }
    }

    void Cheer(ShapeRope& /*other*/)
    {
        _sitDown.Cancel();
        Angel->Play(art::Move::Cheer);
        _sitDown = Tween::After(Node(), kCheerSeconds, [angel = Angel] { angel->Animator->SetTrigger("Idle"); });
    }

    Tween _sitDown;
};

}  // namespace

void AddWatcher(Node& parent, const std::vector<Ref<ShapeRope>>& ropes)
{
    art::Figure& angel = art::AddFigure(parent, art::AngelLook(), kSeat);
    angel.On("Idle", art::Move::Sit);
    auto& watcher = parent.AddChild("Watcher").Add<Watcher>();
    watcher.Angel = angel;
    watcher.Ropes = ropes;
}

}  // namespace game::rope_shapes
