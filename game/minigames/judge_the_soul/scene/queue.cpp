#include "game/art/characters/attributes.h"
#include "game/art/characters/figure.h"
#include "game/art/characters/vanish.h"
#include "game/minigames/judge_the_soul/rules/heaven_controller.h"
#include "game/minigames/judge_the_soul/scene/pieces.h"

namespace game::judge_the_soul {
namespace {

using art::Expression;
using art::Move;
using engine::Node;
using engine::Vec3;

constexpr Vec3 kFirstSteps{0, 0, 1.4f};
/// How far wings or horns must have grown before the soul notices, and before it is sure.
constexpr float kInkling = 0.1f;
constexpr float kCertainty = 0.65f;
/// Smaller than the soul behind the one being judged: the souls further back are drawn with coarser heads until they
/// come close.
constexpr float kCoarserHeadBelow = 0.09f;

/// Lets a soul's face follow what is growing on it.
class Suspense : public engine::Component {
public:
    Suspense(const Character& soul, art::Figure& figure) : _soul(soul), _figure(figure), _calm(figure.Mood) {}

private:
    void OnUpdate() override
    {
        const float hope = _soul->Halo->LocalScale().x;
        const float dread = _soul->Horn1->LocalScale().x;
        if (dread > kInkling) {
            _figure->Mood = dread > kCertainty ? Expression::Scared : Expression::Surprised;
        } else if (hope > kInkling) {
            _figure->Mood = hope > kCertainty ? Expression::Laughing : Expression::Happy;
        } else {
            _figure->Mood = _calm;
        }
    }

    engine::Ref<const Character> _soul;
    engine::Ref<art::Figure> _figure;
    Expression _calm;
};

void AddFates(Character& soul, const art::Figure& figure)
{
    const art::Wings& wings = art::AddWings(*figure.Back, art::WingStyle::Feathered);
    soul.Wing1 = art::Rehinge(*wings.Right, HeavenController::kWingSpread);
    soul.Wing2 = art::Rehinge(*wings.Left, -HeavenController::kWingSpread);
    soul.WingsParent = wings.Node().SetLocalScale(0);
    soul.Halo = art::AddHalo(*figure.HeadTop).SetLocalScale(0);

    const art::Horns horns = art::AddHorns(*figure.HeadTop);
    soul.Horn1 = horns.Left.SetLocalScale(0);
    soul.Horn2 = horns.Right.SetLocalScale(0);
}

Character& AddSoul(Node& level, const SoulLayout& layout, Vec3 position)
{
    art::Figure& figure =
        art::AddFigure(level, art::SoulLook(layout.Look), {.Position = position, .Euler = art::kFacingCamera});
    figure.On("Walk", Move::Walk).On("Greet", Move::Greet).On("Hell", Move::Fall).On("Heaven", Move::Rise);
    figure.CoarserHeadBelow(kCoarserHeadBelow);

    Character& soul = figure.Node().Add<Character>();
    soul.DeedPoint = layout.Deeds;
    soul.SinPoint = layout.Sins;
    soul.Animator = figure.Animator;
    AddFates(soul, figure);
    figure.Node().Add<Suspense>(soul, figure);
    // Heaven's gate stands behind the HUD's title: the saved go in sparkles on their way up to it.
    figure.Node().Add<art::VanishBeforeBand>();
    return soul;
}

}  // namespace

JudgeLevel& BuildQueue(Node& root, const QueueLayout& layout, const GamePlayController& gamePlay)
{
    JudgeLevel& level = root.Add<JudgeLevel>();
    for (std::size_t place = 0; place < layout.size(); ++place) {
        const Vec3 point = gamePlay.QueuePoints.at(place)->Position();
        level.Characters.emplace_back(AddSoul(root, layout[place], point + kFirstSteps));
    }
    return level;
}

}  // namespace game::judge_the_soul
