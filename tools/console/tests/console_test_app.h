#pragma once

#include <gmock/gmock.h>

#include "engine/core/screen.h"
#include "engine/platform/sha256.h"
#include "engine/testing/gestures.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/rich_label.h"
#include "engine/ui/scroll_view.h"
#include "sdk/integrations/tests/integration_test_app.h"
#include "tools/console/commands/command_row.h"
#include "tools/console/commands/registry.h"
#include "tools/console/core/in_game_console.h"
#include "tools/console/sdk_commands/debugging.h"
#include "tools/console/startup.h"

namespace console {

using engine::Node;
using Texts = std::vector<std::string>;

/// The console on the whole SDK, on a device that is listed unless AllowList is changed before Start.
class ConsoleTestApp : public sdk::IntegrationTestApp {
public:
    using IntegrationTestApp::IntegrationTestApp;

    static constexpr const char* kDeviceId = "test-device";

    /// Boots with these commands, and runs until all their rows are there.
    void Start(const CommandList& commands = Debugging::Commands())
    {
        Settings.AdvertisingId = kDeviceId;
        InGameConsoleConfig::InstallLoader([this](const std::string&) { return AllowList; });
        RegisterCommands(commands);
        IntegrationTestApp::Start();
        App.Boot(StartupHooks(), {});
        Run(2);
    }

    /// Logs nothing but warnings from now on, and has just these in the buffer once all of them are there.
    void KeepOnlyWarnings(const Texts& messages)
    {
        InGameConsoleConfig::SetTrackingLogTypes(false, false, true, false, false);
        InGameConsoleConfig::SetMaxTrackedLogCount(static_cast<int>(messages.size()));
        for (const std::string& message : messages) {
            engine::Log::Warning("{}", message);
        }
        AwaitNewestEntry(messages.back());
    }

    /// Lets the worker catch up, and the main thread hear of it.
    void AwaitNewestEntry(const std::string& message)
    {
        ASSERT_TRUE(engine::WaitUntil([&] { return !Buffered().empty() && Buffered().back().ends_with(message); }));
        Step(3);
    }

    static Texts Buffered()
    {
        Texts messages;
        for (engine::LogEntry entry; InGameConsole::TryGetLogItem(static_cast<int>(messages.size()), entry);) {
            messages.push_back(entry.Message);
        }
        return messages;
    }

    static Node* Shown(const std::string& name) { return engine::gestures::FindShown(name); }

    /// All the text that is shown at or below a node.
    static Texts TextsOf(const Node& root)
    {
        Texts texts;
        for (const auto& graphic : root.FindAllInChildren<engine::Graphic>()) {
            if (const std::optional<std::string> text = TextOf(*graphic)) {
                texts.push_back(*text);
            }
        }
        return texts;
    }

    static Node& NodeShowing(const std::string& text, const Node& root = engine::SceneRoot())
    {
        for (const auto& graphic : root.FindAllInChildren<engine::Graphic>()) {
            if (TextOf(*graphic) == text) {
                return graphic->Node();
            }
        }
        throw std::runtime_error("Nothing shows \"" + text + '"');
    }

    void TapOn(const Node& node)
    {
        Tap(node.Get<engine::RectTransform>().ScreenRect().Center());
        Step();
    }

    void TapText(const std::string& text, const Node& root = engine::SceneRoot()) { TapOn(NodeShowing(text, root)); }
    void TapCorner() { TapOn(*Shown("~_switchingButton")); }

    /// Opens the commands panel and scrolls to the row whose label begins like this.
    Node& Row(const std::string& label)
    {
        for (int taps = 0; taps < 2 && Shown("~CommandsPanel") == nullptr; ++taps) {
            TapCorner();
        }
        auto& view = engine::SceneRoot().Find("~CommandItemsScrollRect")->Get<engine::ScrollView>();
        for (const auto& row : view.Node().FindAllInChildren<CommandRow>()) {
            if (TextsOf(row->Node()).front().starts_with(label)) {
                view.ScrollTo(-row->Node().LocalPosition().y - engine::Screen::Height() / 2);
                return row->Node();
            }
        }
        throw std::runtime_error("There is no command \"" + label + '"');
    }

    void Call(const std::string& label) { TapText("Call", Row(label)); }

    /// Replaces the text of one of the input fields below a node, by tapping and typing.
    void Type(const Node& root, const std::string& text, std::size_t index = 0)
    {
        const auto field = root.FindAllInChildren<engine::InputField>().at(index);
        TapOn(field->Node());
        engine::KeyFeed::Press(engine::Key::End);
        for (std::size_t i = 0; i < field->Text().size(); ++i) {
            engine::KeyFeed::Press(engine::Key::Backspace);
        }
        engine::KeyFeed::Type(text);
        Step();
    }

    std::optional<std::string> AllowList = R"({"_hashedIDFAs": [")" + engine::Sha256Hex(kDeviceId) + R"("]})";

private:
    static std::optional<std::string> TextOf(const engine::Graphic& graphic)
    {
        if (const auto* label = dynamic_cast<const engine::Label*>(&graphic)) {
            return label->Text;
        }
        if (const auto* field = dynamic_cast<const engine::InputField*>(&graphic)) {
            return field->Text();
        }
        const auto* rich = dynamic_cast<const engine::RichLabel*>(&graphic);
        return rich != nullptr ? std::optional(rich->PlainText()) : std::nullopt;
    }
};

/// The fixture of most of the console's tests.
class ConsoleTest : public ConsoleTestApp, public testing::Test {};

}  // namespace console
