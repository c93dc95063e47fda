/*
 * Makes a figure play one reaction when the mini-game's camera comes within a given distance. The
 * component looks up its camera once, through a MiniGameManager above it, so the figure must
 * already sit below one when the component starts.
 */
#include "game/minigames/shared/onlooker.h"

#include "engine/render/camera.h"
#include "game/face/mini_game_manager.h"

namespace game {
namespace {

class Onlooker : public engine::Component {
public:
    Onlooker(art::Move reaction, float distance) : _reaction(reaction), _distance(distance) {}

private:
    void OnStart() override { _camera = Node().FindInParents<MiniGameManager>()->MiniGameCamera(); }

    void OnUpdate() override
    {
        if (glm::distance(_camera->Node().Position(), Node().Position()) < _distance) {
            Node().Get<art::Figure>().Play(_reaction);
            // Without this the move would be started again in every frame that the camera stays
            // near.
            SetEnabled(false);
        }
    }

    engine::Ref<engine::Camera> _camera;
    art::Move _reaction;
    float _distance;
};

}  // namespace

void AddOnlooker(art::Figure& figure, art::Move reaction, float withinDistance)
{
    figure.Node().Add<Onlooker>(reaction, withinDistance);
}

}  // namespace game
