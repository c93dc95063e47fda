/*
 * Animates a figure: turns choreographies into clips for its Animator, and adds blinking, facial
 * expressions, level hands and a swinging tail. Play and On register a clip as a state under a
 * trigger. While a clip runs it writes the joints and also the expression weights, from which
 * OnLateUpdate picks the face each frame. ShowFace swaps the face mesh when the expression or the
 * blink changes.
 */
#include "game/art/characters/figure.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/art/characters/anatomy.h"

namespace game::art {
namespace {

using engine::Vec3;

constexpr float kBlinkSeconds = 0.12f;
constexpr float kShortestStare = 1.5f;
constexpr float kLongestStare = 4.5f;
constexpr float kTailDegreesPerSecond = 200;
constexpr float kTailSwing = 16;

/// One track of a move: what `read` takes from each posture.
template <class Read>
engine::Keys<Vec3> KeysOf(const Choreography& move, Read read)
{
    engine::Keys<Vec3> keys;
    for (const Posture& posture : move.Postures) {
        // Every posture gives a key to each track, so all joints share the same key times and
        // easing.
        keys.push_back({posture.Time, read(posture), posture.Arrival});
    }
    return keys;
}

Vec3 SquashedScale(const Posture& posture)
{
    // Keeps the volume: a stretch of 0.64 gives a width of 1.25, and 1.25 * 1.25 * 0.64 = 1. The
    // floor of 0.01 avoids dividing by zero and caps the width at 10.
    const float width = 1 / std::sqrt(std::max(posture.Stretch, 0.01f));
    return {width, posture.Stretch, width};
}

/// A leg that swings far slides out under the hem, or the foot would come through the robe.
Vec3 HipFor(const Look& look, Vec3 legTurn)
{
    // A turn of -40 degrees gives a swing of 0.5, which moves a robed figure's hip 0.08 forward
    // and 0.05 down. Beyond 80 degrees the slide stops growing. The squared term lowers the hip
    // for both directions.
    const float swing = std::clamp(-legTurn.x / 80, -1.0f, 1.0f);
    const Vec3 slide = look.Kind == Species::Imp ? Vec3(0, -0.04f, 0.08f) : Vec3(0, -0.2f, 0.16f);
    return kHip + slide * Vec3(0, swing * swing, swing);
}

}  // namespace

Figure::Figure(const Look& look, Detail detail) : Mood(look.Mood), _look(look), _detail(detail) {}

Figure& Figure::Play(Move move)
{
    // The prefix keeps these states apart from those that a mini-game has bound to other moves.
    const Choreography choreography = ChoreographyOf(move);
    const std::string state = move == Move::Idle ? "Idle" : "Move." + choreography.Name;
    // The clip is made at the first Play of a move and reused after that.
    if (!Animator->HasState(state)) {
        On(state, choreography);
    }
    // Drops the previous request before making the new one. The order matters when the same move
    // is played twice, since resetting afterwards would clear the new trigger.
    Animator->ResetTrigger(_lastPlayed);
    Animator->SetTrigger(state);
    _lastPlayed = state;
    return *this;
}

Figure& Figure::On(const std::string& trigger, Move move)
{
    return On(trigger, ChoreographyOf(move));
}

Figure& Figure::On(const std::string& trigger, const Choreography& move)
{
    if (Animator->HasState(trigger)) {
        Animator->AddState(trigger, MakeClip(move));
    } else {
        // The ending is given when the state is first added; an empty name stands for no return to
        // Idle.
        Animator->AddTriggeredState(trigger, MakeClip(move), move.Then == Ending::BackToIdle ? "Idle" : "");
    }
    return *this;
}

engine::Clip Figure::MakeClip(Move move)
{
    return MakeClip(ChoreographyOf(move));
}

engine::Clip Figure::MakeClip(const Choreography& move)
{
    // The last posture sets the length, so postures have to be in order of time. A move without
    // any gets a length of 0.
    engine::Clip clip(move.Postures.empty() ? 0 : move.Postures.back().Time);
    const auto turn = [&](engine::Node& joint, Vec3 Posture::*angles, Vec3 mirror = Vec3(1)) {
        clip.Euler(joint, KeysOf(move, [&](const Posture& posture) { return posture.*angles * mirror; }));
    };
    clip.Position(*Stance, KeysOf(move, [](const Posture& posture) { return engine::kUp * posture.Lift; }));
    clip.Scale(*Stance, KeysOf(move, SquashedScale));
    turn(*Body, &Posture::Body);
    turn(*Head, &Posture::Head);
    // Postures describe both sides as if they were the right one. The mirror keeps x and negates y
    // and z: (10, 20, 30) becomes (10, -20, -30).
    turn(*LeftArm, &Posture::LeftArm, kMirrorTurn);
    turn(*RightArm, &Posture::RightArm);
    turn(*LeftLeg, &Posture::LeftLeg, kMirrorTurn);
    turn(*RightLeg, &Posture::RightLeg);
    clip.Position(*LeftLeg, KeysOf(move, [this](const Posture& posture) {
        // HipFor reads just the turn about x, which mirroring leaves alone, so the place alone
        // needs to be mirrored.
        return HipFor(_look, posture.LeftLeg) * kMirrorPlace;
    }));
    clip.Position(*RightLeg, KeysOf(move, [this](const Posture& posture) { return HipFor(_look, posture.RightLeg); }));

    // The rest values are given, since a clip may be made while another is playing.
    const auto hold = [&](std::string property, float& field, float value) {
        // The setter refers to a field of this very figure, so the clip must not be used after the
        // figure is gone or to drive another one.
        clip.Float(*this, std::move(property), 0, [&field](float now) { field = now; }, {{0, value}});
    };
    hold("WingEffort", _wingEffort, move.WingEffort);
    if (move.Face) {
        const auto index = static_cast<std::size_t>(*move.Face);
        // The index makes each expression a property of its own, so two moves with different faces
        // write separate weights.
        hold(fmt::format("Expression{}", index), _expressionWeights.at(index), 1);
    }
    if (move.Then == Ending::Loop) {
        clip.Loop();
    }
    return clip;
}

void Figure::SetFlash(engine::Color flash)
{
    for (const auto& renderer : Node().FindAllInChildren<engine::MeshRenderer>(engine::Search::IncludeInactive)) {
        renderer->Material.Flash = flash;
    }
}

Expression Figure::CurrentExpression() const
{
    const auto strongest = std::ranges::max_element(_expressionWeights);
    // Mood shows unless a clip's face weighs more than 0.4: a strongest weight of 0.3 keeps the
    // mood, 0.5 replaces it. On a tie the expression listed first wins.
    return *strongest > 0.4f ? static_cast<Expression>(strongest - _expressionWeights.begin()) : Mood;
}

void Figure::OnStart()
{
    // No two figures of a crowd breathe or blink together.
    engine::RandomGenerator& random = engine::DecorRandom();
    _untilBlink = random.Range(kBlinkSeconds, kLongestStare);
    _tailAngle = random.Range(0.0f, 360.0f);
    // A figure that was told to play something else before it started is not pulled back to Idle.
    if (Animator->StateName() == "Idle") {
        Animator->Play("Idle", random.Value());
    }
}

void Figure::OnLateUpdate()
{
    // Uses the Animator's own time mode, so blinks and tail keep the same clock as the moves.
    const float delta = engine::Time::Delta(Animator->Mode);
    _untilBlink -= delta;
    // The eyes are shut while the countdown runs from 0 to -0.12; then a new stare of 1.5 to 4.5
    // seconds is drawn.
    if (_untilBlink < -kBlinkSeconds) {
        _untilBlink = engine::DecorRandom().Range(kShortestStare, kLongestStare);
    }
    const bool isBlinking = _untilBlink < 0;
    if (const Expression expression = CurrentExpression();
        expression != _shownExpression || isBlinking != _isBlinking) {
        ShowFace(expression, isBlinking);
    }

    // The inverse of the arm's turn cancels it, so a held thing does not tilt with the arm. It is
    // redone each frame, as the arm may have moved.
    LeftHand->SetLocalRotation(glm::conjugate(LeftArm->LocalRotation()));
    RightHand->SetLocalRotation(glm::conjugate(RightArm->LocalRotation()));
    if (Tail) {
        _tailAngle = engine::Wrap(_tailAngle + kTailDegreesPerSecond * delta, 360);
        // One swing takes 360 / 200 = 1.8 seconds. Sine and cosine are a quarter turn apart, so
        // the tail circles, 16 degrees about y and 8 about z.
        Tail->SetLocalEuler(Vec3(0, engine::SinDegrees(_tailAngle), engine::CosDegrees(_tailAngle) / 2) * kTailSwing);
    }
}

void Figure::ShowFace(Expression expression, bool isBlinking)
{
    _shownExpression = expression;
    _isBlinking = isBlinking;
    _face->Mesh = engine::Mesh::Named(
        fmt::format("face {} {} {}", MeshKeyOf(_look, _detail), static_cast<int>(expression), isBlinking),
        [=, look = _look, detail = _detail] { return BuildFace(look, detail, expression, isBlinking); });
}

}  // namespace game::art
