#include <algorithm>

#include "game/art/characters/look.h"
#include "game/minigames/open_the_gate/rules/open_the_gate_mini_game_manager.h"
#include "game/minigames/open_the_gate/scene/pieces.h"

namespace game::open_the_gate {
namespace {

using namespace engine;
using art::Expression;
using art::Move;

/// Beside the gate and in front of it, turned half towards the pieces.
constexpr Pose kKeeperPose{{-2.1f, 0, 0.2f}, {0, 180 + 35, 0}, Vec3(1.1f)};

/// Gapes at a piece in the hand, hops at each seat, shakes its head at a miss, and cheers the open gate.
class Keeper : public Component {
public:
    Ref<art::Figure> Figure;
    Ref<LevelController> Level;
    std::vector<Ref<DragObject>> Pieces;

private:
    void OnStart() override
    {
        Level->SocketLit.Add(this, [this](int /*id*/) {
            if (++_lit < OpenTheGateMiniGameManager::kObjectCount) {
                Figure->Play(Move::Jump);
            } else {
                Figure->Play(Move::Cheer);
            }
        });
        for (const auto& piece : Pieces) {
            piece->Refused.Add(this, [this] {
                if (_lit < OpenTheGateMiniGameManager::kObjectCount) {
                    Figure->Play(Move::Refuse);
                }
            });
        }
    }

    void OnUpdate() override
    {
        const bool isAnyHeld = std::ranges::any_of(Pieces, &DragObject::IsHeld);
        Figure->Mood = _lit >= OpenTheGateMiniGameManager::kObjectCount ? Expression::Laughing
                       : isAnyHeld                                      ? Expression::Surprised
                                                                        : Expression::Happy;
    }

    int _lit = 0;
};

}  // namespace

void AddKeeper(Node& level, LevelController& controller, const std::vector<Ref<DragObject>>& pieces)
{
    art::Figure& angel = art::AddFigure(level, art::AngelLook(1), kKeeperPose);
    auto& keeper = angel.Node().Add<Keeper>();
    keeper.Figure = angel;
    keeper.Level = controller;
    keeper.Pieces = pieces;
}

}  // namespace game::open_the_gate
