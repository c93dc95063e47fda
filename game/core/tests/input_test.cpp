/*
 * Checks which touches PlayerInputBase passes on to its handlers. Simulated fingers press on a
 * full input surface, a recorder on that surface writes down what it hears, and the tests compare
 * the list. Steps between the touch changes let each one be handled in its own frame.
 */
#include <gmock/gmock.h>

#include "engine/scene/node.h"
#include "engine/testing/test_app.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "game/face/player_input_base.h"

namespace game {
namespace {

using engine::TouchFeed;
using testing::ElementsAre;

// Notes the handler and the pointer id, such as "down0". Ids start at 0, so finger 1 of the touch
// feed is heard as 0 and finger 2 as 1.
class Recorder : public PlayerInputBase {
public:
    std::vector<std::string> Heard;

protected:
    void OnObjectSelected(const engine::PointerEvent& pointer) override { Note("down", pointer); }
    void OnObjectDragged(const engine::PointerEvent& pointer) override { Note("drag", pointer); }
    void OnObjectReleased(const engine::PointerEvent& pointer) override { Note("up", pointer); }

private:
    void Note(const std::string& what, const engine::PointerEvent& pointer)
    {
        Heard.push_back(what + std::to_string(pointer.PointerId));
    }
};

class PlayerInput : public testing::Test, public engine::TestApp {
protected:
    PlayerInput()
    {
        // With multi-touch on in the engine, a second finger that goes unheard was held back by
        // the component's own setting.
        engine::Input::SetMultiTouchEnabled(true);
        Step();
    }

    void DragSecondFingerBesideTheFirst()
    {
        TouchFeed::Press(1, {200, 200});
        Step();
        TouchFeed::Press(2, {600, 600});
        Step();
        TouchFeed::Move(2, {800, 800});
        Step();
        TouchFeed::Release(2);
        Step();
        TouchFeed::Release(1);
        Step();
    }

    // Built after the application base and before the constructor body, so the surface exists at
    // the first Step.
    Recorder& _input =
        AddInputSurface(engine::AddCanvas(engine::SceneRoot(), "Canvas", 0).Node()).Node().Add<Recorder>();
};

TEST_F(PlayerInput, FollowsOneFingerUnlessToldOtherwise)
{
    DragSecondFingerBesideTheFirst();
    // Taking the list out also empties it for the second round.
    EXPECT_THAT(std::exchange(_input.Heard, {}), ElementsAre("down0", "up0"));
    _input.MultiTouchSupport = true;
    DragSecondFingerBesideTheFirst();
    EXPECT_THAT(_input.Heard, ElementsAre("down0", "down1", "drag1", "up1", "up0"));
}

TEST_F(PlayerInput, AFingerLiftedWhileDeactivatedDoesNotCostTheNextTap)
{
    TouchFeed::Press(1, {200, 200});
    Step();
    _input.DeactivateController();
    TouchFeed::Release(1);
    Step(2);
    _input.ActivateController();
    Tap({200, 200});
    // The lift while deactivated leaves no "up0", yet the following tap is heard in full.
    EXPECT_THAT(_input.Heard, ElementsAre("down0", "down0", "up0"));
}

}  // namespace
}  // namespace game
