#pragma once

#include <string>

#include "engine/scene/component.h"

namespace engine {

/// The keys that edit text rather than type it.
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape };

/// Hears the keyboard while its component has the focus.
class IKeyHandler {
public:
    /// One or more UTF-8 characters.
    virtual void OnText(const std::string& text) = 0;
    virtual void OnKey(Key key) = 0;

protected:
    ~IKeyHandler() = default;
};

/// Who is being typed into. The focus is lost to a press on anything else, and when its holder stops running.
class Keyboard {
public:
    /// The component implements IKeyHandler.
    static void Focus(Component& handler);
    static void DropFocus();
    static bool HasFocus(const Component& handler);
};

/// Where typing comes from: the window, or a test. It takes effect at the start of the next frame, after the touches.
class KeyFeed {
public:
    /// Types text, or presses a key such as Backspace.
    static void Type(std::string text);
    static void Press(Key key);
};

}  // namespace engine
