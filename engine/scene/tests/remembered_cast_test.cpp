#include "engine/scene/remembered_cast.h"

#include <gtest/gtest.h>

#include "engine/testing/test_app.h"

namespace engine {
namespace {

/// An interface that sits behind the component's own base, so that the cast has to shift the pointer.
class Listener {
public:
    int Heard = 0;

protected:
    ~Listener() = default;
};

class Quiet : public Component {};
class Loud : public Component, public Listener {};
class Louder : public Loud {
public:
    double Volume = 0;
};

// The first answer for a type is remembered; the later ones must still find each object's own interface.
TEST(RememberedCast, AnswersAsTheCastDoesForEachObjectOfEachType)
{
    const TestApp app;
    Node& node = SceneRoot().AddChild("Node");
    Component* const components[] = {&node.Add<Quiet>(), &node.Add<Loud>(), &node.Add<Louder>(), &node.Add<Loud>(),
                                     &node.Add<Quiet>()};
    for (int round = 0; round < 2; ++round) {
        for (Component* component : components) {
            EXPECT_EQ(RememberedCast<Listener>(*component), dynamic_cast<Listener*>(component));
            EXPECT_EQ(RememberedCast<Loud>(*component), dynamic_cast<Loud*>(component));
            EXPECT_EQ(RememberedCast<const Louder>(*component), dynamic_cast<const Louder*>(component));
        }
    }
    RememberedCast<Listener>(*components[3])->Heard = 2;
    int heard = 0;
    node.ForEach<Listener>([&](Listener& listener) { heard += listener.Heard + 1; });
    EXPECT_EQ(heard, 5) << "three listeners, one of which heard twice";
}

}  // namespace
}  // namespace engine
