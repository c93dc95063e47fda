/*
 * Runs a guard's beat as a loop of tweens: StartPatrol picks the next point, StepToNext turns him
 * to it, and Walk takes him there and calls StartPatrol again. _patrolTween holds the step in
 * progress, so cancelling it breaks the loop. A touch of the stone thief turns him back, and a
 * bustable thief in the active radar ends the patrol and reports the catch to the manager.
 */
#include "game/minigames/stealth_master/rules/stealth_police_behaviour.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "game/minigames/stealth_master/rules/facing.h"
#include "game/minigames/stealth_master/rules/stealth_master_mini_game_manager.h"
#include "game/minigames/stealth_master/rules/stealth_player_behaviour.h"

namespace game::stealth_master {
namespace {

using engine::Tween;

constexpr float kTurnSeconds = 0.5f;
constexpr float kPauseBeforeWalk = 0.2f;
// A real turn waits this long, and a little more at random, so that the guards do not march in step.
constexpr float kLeastTurningDelay = 0.35f;
// Added to the least delay, this makes a real turn wait between 0.6 and 0.75 seconds.
constexpr float kTurningDelayFrom = 0.25f;
constexpr float kTurningDelayTo = 0.4f;
constexpr float kTurnToThiefSeconds = 0.25f;
constexpr engine::Color kAlarmBlue{0, 0, 1, 1};
constexpr float kAlarmFlashSeconds = 0.3f;
constexpr int kAlarmFlashes = 4;

}  // namespace

void StealthPoliceBehaviour::Initialize()
{
    const int count = static_cast<int>(PatrolPoints.size());
    if (count == 0) {
        engine::Log::Warning("Guard {} has no patrol points, and stands where he is", Node().Name());
        Animator->SetTrigger("Wait");
        return;
    }
    if (CurrentIndex < 0 || CurrentIndex >= count) {
        engine::Log::Warning("Guard {} starts on point {} of {}; the nearest is taken", Node().Name(), CurrentIndex,
                             count);
        // A start index of 5 among 3 points becomes 2, and -1 becomes 0, so the lookup below stays
        // inside the list.
        CurrentIndex = std::clamp(CurrentIndex, 0, count - 1);
    }
    if (Direction != 1 && Direction != -1) {
        engine::Log::Warning("Guard {} walks {} points at a time; one is taken", Node().Name(), Direction);
        // Keeps the sign and drops the size: -2 becomes -1, while 3 and 0 both become 1.
        Direction = Direction < 0 ? -1 : 1;
    }
    Node().SetPosition(PatrolPoints[CurrentIndex]->Position());
    if (count < 2) {
        Animator->SetTrigger("Wait");
        return;
    }
    StartPatrol();
    Animator->SetTrigger("Walk");
}

void StealthPoliceBehaviour::StartPatrol()
{
    const int count = static_cast<int>(PatrolPoints.size());
    if (_busted || count < 2) {
        return;
    }
    // At an end the step would leave the list, so he reverses. On point 1 of two with direction 1,
    // the next would be 2; direction becomes -1 and the next is 0.
    _nextIndex = CurrentIndex + Direction;
    if (_nextIndex < 0 || _nextIndex >= count) {
        Direction = -Direction;
        _nextIndex = CurrentIndex + Direction;
    }
    // Measured from where he stands, not from the last point, so a beat broken off halfway is
    // walked back at the same speed.
    const float distance = glm::distance(Node().Position(), PatrolPoints[_nextIndex]->Position());
    _timeBetweenTwoPoints = Speed > 0 ? distance / Speed : 0;
    StepToNext();
}

void StealthPoliceBehaviour::StepToNext()
{
    _tempAngle = YawTowards(Node().Position(), PatrolPoints[_nextIndex]->Position());
    // As the yaws read, not the short way round: a turn across north counts as a real one.
    const bool isRealTurn = std::abs(_tempAngle - Node().Euler().y) > kRealTurn;
    _turningDelay = 0;
    if (isRealTurn) {
        Animator->ResetTrigger("Walk");
        Animator->SetTrigger("Wait");
        _turningDelay = engine::Random().Range(kTurningDelayFrom, kTurningDelayTo) + kLeastTurningDelay;
    }
    // Moves on before he arrives: from here CurrentIndex is the point he is heading for, which
    // Walk and HitSomewhere both rely on.
    CurrentIndex = _nextIndex;
    _patrolTween = Tween::RotateY(Node(), _tempAngle, kTurnSeconds)
                       .Delayed(_turningDelay)
                       .OnStart([this, isRealTurn] {
                           if (isRealTurn) {
                               SwitchRadar(false);
                           }
                       })
                       .OnComplete([this, isRealTurn] {
                           if (isRealTurn) {
                               SwitchRadar(true);
                               Animator->ResetTrigger("Wait");
                               Animator->SetTrigger("Walk");
                           }
                           Walk();
                       });
}

void StealthPoliceBehaviour::Walk()
{
    const engine::Ref<engine::Node> point = PatrolPoints[CurrentIndex];
    _patrolTween =
        Tween::Move(Node(), point->Position(), _timeBetweenTwoPoints).Delayed(kPauseBeforeWalk).OnComplete([this] {
            // Cleared on arrival, so he can be turned back once on each walk, and lasting contact
            // with the stone does not make him swing to and fro.
            _hitSomewhere = false;
            StartPatrol();
        });
}

void StealthPoliceBehaviour::SwitchRadar(bool on)
{
    _isRadarActive = on;
    RadarCollider->SetEnabled(on);
    Radar->SetEnabled(on);
}

void StealthPoliceBehaviour::HitSomewhere()
{
    if (_hitSomewhere || _busted) {
        return;
    }
    _hitSomewhere = true;
    // Since CurrentIndex is already the point ahead, reversing leads to the one he came from:
    // walking from 0 to 1, he has index 1, and direction -1 sends him back to 0.
    Direction = -Direction;
    _patrolTween.Cancel();
    StartPatrol();
}

void StealthPoliceBehaviour::CancelPolice()
{
    // Unlike SwitchRadar, this leaves the radar's picture as it is, so the alarm can still flash
    // on it after a catch.
    RadarCollider->SetEnabled(false);
    _isRadarActive = false;
    _patrolTween.Cancel();
    Animator->SetTrigger("Wait");
}

void StealthPoliceBehaviour::TurnToThief()
{
    if (_player) {
        Tween::RotateY(Node(), YawTowards(Node().Position(), _player->Node().Position()), kTurnToThiefSeconds);
    }
}

void StealthPoliceBehaviour::OnRadarEntered(engine::Collider& other)
{
    _player = other.Node().FindInParents<StealthPlayerBehaviour>();
    // A thief who is stone, or already caught, passes through the radar unnoticed.
    if (!_player || !_player->CheckIfBustable() || !_isRadarActive) {
        return;
    }
    // Set before the rest, as it bars StartPatrol and HitSomewhere from setting him walking again.
    _busted = true;
    CancelPolice();
    Manager->PlayerBusted();
    // CancelPolice has set "Wait" twice by now, here and again through the manager's call to the
    // level; left pending, it could take over from the "Busted" pose.
    Animator->ResetTrigger("Wait");
    Animator->SetTrigger("Busted");
    TurnToThief();
    Tween::Value(Radar->Node(), Radar->Material.Tint, kAlarmBlue, kAlarmFlashSeconds,
                 [radar = Radar](engine::Color tint) { radar->Material.Tint = tint; })
        .PingPong(kAlarmFlashes);
}

}  // namespace game::stealth_master
