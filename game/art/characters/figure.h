#pragma once

#include <array>
#include <string>

#include "engine/motion/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/art/characters/look.h"
#include "game/art/characters/moves.h"

namespace game::art {

inline constexpr float kFigureHeight = 1.9f;
/// Turns a figure towards a camera that looks along +z.
inline constexpr engine::Vec3 kFacingCamera{0, 180, 0};

/// A soul, an angel or an imp. It stands on its node, faces +z, and breathes and blinks by itself:
///
///     Figure& soul = AddFigure(stage, SoulLook(3), {.Euler = kFacingCamera});
///     soul.On("Heaven", Move::Rise).On("Hell", Move::Fall);  // for rules that set triggers on soul.Animator
///     soul.Play(Move::Greet);                                // or simply
///
/// Its own node is never animated, so the game may move, turn and scale it, and put colliders on it.
class Figure : public engine::Component {
public:
    Figure(const Look& look, Detail detail);

    /// Starts in the state "Idle", which the trigger "Idle" returns to. Its time mode also rules eyes, tail and wings.
    engine::Ref<engine::Animator> Animator;
    /// The face it wears unless a move brings its own.
    Expression Mood;

    // The rig, which the moves drive.
    engine::Ref<engine::Node> Stance;
    engine::Ref<engine::Node> Body;
    engine::Ref<engine::Node> Head;
    engine::Ref<engine::Node> LeftArm;
    engine::Ref<engine::Node> RightArm;
    engine::Ref<engine::Node> LeftLeg;
    engine::Ref<engine::Node> RightLeg;
    /// Empty unless it is an imp.
    engine::Ref<engine::Node> Tail;

    // Where things are attached. The hands stay upright however the arms swing.
    engine::Ref<engine::Node> LeftHand;
    engine::Ref<engine::Node> RightHand;
    engine::Ref<engine::Node> HeadTop;
    engine::Ref<engine::Node> Back;

    /// Blends into a move now.
    Figure& Play(Move move);
    /// Makes a trigger, and a state of the same name, play a move. `On("Idle", Move::Hover)` changes how it rests.
    Figure& On(const std::string& trigger, Move move);
    Figure& On(const std::string& trigger, const Choreography& move);
    /// A move as a clip, to add events or more tracks to before giving it to the animator.
    engine::Clip MakeClip(Move move);
    engine::Clip MakeClip(const Choreography& move);

    /// Draws its head, the finest part of a figure, from a coarser build (`Middle` for a hero, `Far` for one of a
    /// crowd) while one unit of it takes up less than this share of the picture's height: for a figure that spends a
    /// while far off, as at the back of a queue or down a field.
    Figure& CoarserHeadBelow(float share);

    /// Mixes the figure and all that it carries towards a colour, by the colour's alpha.
    void SetFlash(engine::Color flash);

    /// The face it wears right now.
    Expression CurrentExpression() const;
    /// How hard the present move wants wings to beat.
    float WingEffort() const { return _wingEffort; }

private:
    friend Figure& AddFigure(engine::Node& parent, const Look& look, const engine::Pose& pose, Detail detail);
    static constexpr std::size_t kExpressionCount = static_cast<std::size_t>(Expression::Dizzy) + 1;

    void BuildRig();
    void OnStart() override;
    void OnLateUpdate() override;
    void ShowFace(Expression expression, bool isBlinking);

    Look _look;
    Detail _detail;
    engine::Ref<engine::MeshRenderer> _skull;
    engine::Ref<engine::MeshRenderer> _face;
    Expression _shownExpression = Expression::Neutral;
    bool _isBlinking = false;
    float _untilBlink = 0;
    float _tailAngle = 0;
    std::string _lastPlayed = "Idle";

    // Driven by the clips. A weight for each expression lets clips blend without passing through the ones between.
    std::array<float, kExpressionCount> _expressionWeights{};
    float _wingEffort = 0;
};

/// Makes a figure as a new child.
Figure& AddFigure(engine::Node& parent, const Look& look, const engine::Pose& pose = {}, Detail detail = Detail::Hero);

}  // namespace game::art
