#include "game/art/characters/figure.h"
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/marble.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/slap_duel/rules/characters_controller.h"
#include "game/minigames/slap_duel/scene/pieces.h"

namespace game::slap_duel {
namespace {

using engine::Node;
using engine::Vec3;

/// Close enough for a swing to reach the other's cheek.
constexpr float kSpotX = 0.78f;
/// Each turns a little towards the camera from facing the other.
constexpr float kFacing = 125;
constexpr float kPlinthRadius = 0.72f;

// How far each zone's slap reaches before it lands, and how hard it rocks the one it lands on.
constexpr float kGreenReach = 0.2f;
constexpr float kYellowReach = 0.4f;
constexpr float kHardReel = 1;
constexpr float kLightReel = 0.55f;

/// What each twin's duellists stand on, and who they are.
struct Cast {
    art::Look Player;
    art::Look Enemy;
};

Cast CastOf(bool isHeaven, int opponentLook)
{
    if (isHeaven) {
        return {art::AngelLook(0), art::ImpLook(opponentLook + 1)};
    }
    return {art::ImpLook(0), art::AngelLook(opponentLook + 1)};
}

/// Where a duellist's feet are: on a dais among the clouds, or on a rock above the lava.
Vec3 AddPlinth(Node& level, float x, bool isHeaven)
{
    if (isHeaven) {
        art::AddDais(level, {x, 0, 0}, kPlinthRadius);
        return {x, art::kDaisHeight, 0};
    }
    art::AddRockIsle(level, {x, 0, 0}, kPlinthRadius);
    return {x, 0, 0};
}

/// A duellist who answers every trigger of a slap.
art::Figure& AddDuellist(Node& level, const art::Look& look, Side side, Vec3 feet)
{
    const float turn = side == Side::Left ? kFacing : -kFacing;
    art::Figure& figure = art::AddFigure(level, look, {.Position = feet, .Euler = {0, turn, 0}});
    figure.On(CharactersController::kSlapGreen, SlapMove(side, kGreenReach))
        .On(CharactersController::kSlapYellow, SlapMove(side, kYellowReach))
        .On(CharactersController::kSlapRed, WhiffMove(side))
        .On(CharactersController::kDamageGreen, ReelMove(side, kHardReel))
        .On(CharactersController::kDamageYellow, ReelMove(side, kLightReel))
        .On(CharactersController::kDamageRed, DodgeMove(side))
        .On(CharactersController::kDamageKnocked, art::Move::Faint)
        .On(CharactersController::kCheer, art::Move::Cheer);
    return figure;
}

}  // namespace

SlapLevel& BuildDuellists(Node& level, const DuelLayout& layout, bool isHeaven)
{
    const Cast cast = CastOf(isHeaven, layout.OpponentLook);
    auto& characters = level.AddChild("Characters").Add<CharactersController>();
    characters.Player = AddDuellist(level, cast.Player, Side::Left, AddPlinth(level, -kSpotX, isHeaven));
    characters.Enemy = AddDuellist(level, cast.Enemy, Side::Right, AddPlinth(level, kSpotX, isHeaven));
    characters.PlayerAnimator = characters.Player->Animator;
    characters.EnemyAnimator = characters.Enemy->Animator;

    auto& slapLevel = level.Add<SlapLevel>();
    slapLevel.CharactersController = characters;
    slapLevel.IndicatorTime = layout.IndicatorTime;
    return slapLevel;
}

}  // namespace game::slap_duel
