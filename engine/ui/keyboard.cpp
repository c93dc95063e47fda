/*
 * Collects keystrokes in one queue and hands them, in the input stage of a frame, to the component
 * that holds the focus. Text and keys share the queue, so they arrive in the order in which they
 * were fed. A delivery first drops the focus if a press landed on another node, and only then
 * passes on the strokes.
 */
#include "engine/ui/keyboard.h"

#include <variant>
#include <vector>

#include "engine/scene/application.h"
#include "engine/scene/node.h"
#include "engine/ui/touch_tracker.h"

namespace engine {
namespace {

class KeyQueue : public Object {
public:
    using Stroke = std::variant<std::string, Key>;

    // The touch tracker is made first, so it has its turn first: a press moves the focus before the keys arrive.
    KeyQueue() : _touches(AppState<TouchTracker>())
    {
        Application::Current().Schedule(FrameStage::Input, {this, &KeyQueue::Deliver});
    }

    void SetFocus(Component* holder)
    {
        _holder = holder;
        // The serial ties the focus to this run of the holder: once RunSerial() gives another
        // value, Holder() answers null although the object still exists.
        _holderSerial = holder != nullptr ? holder->RunSerial() : 0;
    }

    Component* Holder() const { return _holder && _holder->RunSerial() == _holderSerial ? _holder.Get() : nullptr; }

    std::vector<Stroke> Strokes;

private:
    void Deliver()
    {
        if (Holder() != nullptr && WasPressedElsewhere()) {
            SetFocus(nullptr);
        }
        // The queue is emptied before the first handler runs, so strokes fed by a handler wait for
        // the next delivery. The holder is looked up again for each stroke, because a handler may
        // move or drop the focus.
        for (const Stroke& stroke : std::exchange(Strokes, {})) {
            if (auto* handler = dynamic_cast<IKeyHandler*>(Holder())) {
                const Key* key = std::get_if<Key>(&stroke);
                key != nullptr ? handler->OnKey(*key) : handler->OnText(std::get<std::string>(stroke));
            }
        }
    }

    // Needs a live holder, which Deliver() checks first. A press that no node took has a null
    // Pressed and so counts as elsewhere.
    bool WasPressedElsewhere() const
    {
        for (const Touch& touch : _touches.Touches) {
            if (touch.Phase == TouchPhase::Began && Pointers::Find(touch.Id)->Pressed.Get() != &_holder->Node()) {
                return true;
            }
        }
        return false;
    }

    const TouchTracker& _touches;
    Ref<Component> _holder;
    std::uint32_t _holderSerial = 0;
};

}  // namespace

void Keyboard::Focus(Component& handler)
{
    AppState<KeyQueue>().SetFocus(&handler);
}

void Keyboard::DropFocus()
{
    AppState<KeyQueue>().SetFocus(nullptr);
}

bool Keyboard::HasFocus(const Component& handler)
{
    return AppState<KeyQueue>().Holder() == &handler;
}

void KeyFeed::Type(std::string text)
{
    AppState<KeyQueue>().Strokes.emplace_back(std::move(text));
}

void KeyFeed::Press(Key key)
{
    AppState<KeyQueue>().Strokes.emplace_back(key);
}

}  // namespace engine
