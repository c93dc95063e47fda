/*
 * Seats two small figures, each on a cloud or a rock, one on either side of the middle, and passes
 * the game's moves on to them. AddCrew fills Members; React then plays a move on the members,
 * until Celebrate cheers and closes the crew to later moves.
 */
#include "game/art/scenery/clouds.h"
#include "game/art/scenery/rocks.h"
#include "game/minigames/planet_keyboard/scene/pieces.h"

namespace game::planet_keyboard {
namespace {

using engine::Vec3;

/// The right one's place; the left one's mirrors it.
constexpr Vec3 kPerch{1.98f, 0.85f, -0.9f};
constexpr float kTurnInward = 20;
constexpr float kFigureScale = 0.82f;
/// They stand small beside the monitor, where the lighter build of a head reads the same.
constexpr float kCoarserHeadBelow = 0.09f;

art::Look Maker()
{
    art::Look look = art::AngelLook();
    look.Hair = art::HairStyle::Fringe;
    look.HairColor = engine::kWhite;
    look.Beard = art::BeardStyle::Full;
    look.Glasses = art::Eyewear::Glasses;
    look.Wings = art::WingStyle::None;
    look.Robe = art::colors::kLilac;
    return look;
}

}  // namespace

void Crew::React(art::Move move)
{
    if (_isCelebrating) {
        return;
    }
    for (const engine::Ref<art::Figure>& member : Members) {
        member->Play(move);
    }
}

void Crew::Celebrate()
{
    React(art::Move::Cheer);
    // Set after the cheer, since React would drop the cheer itself if the flag were already up.
    // Nothing here lowers it again, so a second call does nothing.
    _isCelebrating = true;
}

Crew& AddCrew(engine::Node& parent, bool inHeaven)
{
    Crew& crew = parent.AddChild("Crew").Add<Crew>();
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 place = kPerch * Vec3(side, 1, 1);
        // The left one, at x = -1.98, is the chief: the Maker's look in heaven, and look and rock
        // number 0 in hell.
        const bool isChief = side < 0;
        if (inHeaven) {
            art::AddCloudPlatform(crew.Node(), place, 0.6f);
        } else {
            art::AddRock(crew.Node(), place, 0.7f, isChief ? 0 : 1);
        }
        const art::Look look = inHeaven ? (isChief ? Maker() : art::AngelLook()) : art::ImpLook(isChief ? 0 : 1);
        const Vec3 turn = art::kFacingCamera + Vec3(0, side * kTurnInward, 0);
        crew.Members.emplace_back(
            art::AddFigure(crew.Node(), look, {place, turn, Vec3(kFigureScale)}).CoarserHeadBelow(kCoarserHeadBelow));
    }
    return crew;
}

}  // namespace game::planet_keyboard
