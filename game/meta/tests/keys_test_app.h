#pragma once

#include "engine/physics/collider.h"
#include "engine/testing/gestures.h"
#include "engine/ui/pointer.h"
#include "game/core/data/game_data.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/tests/flow_test_app.h"
#include "game/testing/play_test.h"
#include "sdk/core/store/user_data.h"
#include "services/advert_nodes.h"

namespace game {

/// What a player can touch on a puppet level: a stone that wins it, one that loses it, and a key lying in it.
class PuppetControl : public engine::Component, public engine::IPressHandler {
public:
    enum class Kind { Win, Lose, Key };

    explicit PuppetControl(Kind kind) : _kind(kind) {}

    void OnPointerClick(const engine::PointerEvent& /*pointer*/) override
    {
        MiniGameManager& level = *MiniGameSystemManager::CurrentMiniGameManager();
        if (_kind == Kind::Key) {
            level.CollectKey(Node());
        } else {
            level.FinishMiniGame(_kind == Kind::Win);
        }
    }

private:
    Kind _kind;
};

/// The puppet levels, each with its stones and its key in front of the camera.
inline Catalogue TouchPuppetCatalogue()
{
    Catalogue catalogue = PuppetCatalogue();
    for (MiniGameEntry& entry : catalogue) {
        entry.Build = [build = entry.Build](engine::Node& root) -> MiniGameManager& {
            MiniGameManager& level = build(root);
            using enum PuppetControl::Kind;
            for (const auto& [name, kind, x] :
                 {std::tuple{"WinStone", Win, -1.5f}, {"LoseStone", Lose, 1.5f}, {"FoundKey", Key, 0.0f}}) {
                engine::Node& control = root.AddChild(name, {.Position = {x, kind == Key ? -1.5f : 0, 0}});
                control.Add<engine::BoxCollider>(engine::Vec3(0.8f));
                control.Add<PuppetControl>(kind);
            }
            return level;
        };
    }
    return catalogue;
}

/// The whole game, adverts included, on puppet levels that each have a key bubble.
class KeyLevelTest : public PlayTest {
protected:
    /// Without a number of keys it goes on with those that were saved.
    void Begin(std::optional<int> keys, GameSetup setup = {})
    {
        setup.MiniGames = TouchPuppetCatalogue();
        setup.Level = setup.Level.empty() ? R"("Aa","Fb")" : setup.Level;
        setup.RemoteValues.emplace(setup.RemoteValues.begin(), "KeyUseGames", R"("A","F")");
        setup.BeforeScene = [this, keys, plant = setup.BeforeScene] {
            if (plant) {
                plant();
            }
            if (keys) {
                sdk::UserData::Save(GameData::REWARDEDKEYKEY, *keys);
            }
            sdk::QuilloxSDK::AddListener(
                sdk::QuilloxEvent::InternalAnalytics::EVENT_OCCURED_FOR_ALL_PLATFORMS,
                {&engine::SceneRoot(), [this](const sdk::AnalyticEvent& event) { Events.push_back(event); }});
        };
        Start(std::move(setup));
    }

    static bool CanTouch(std::string_view name)
    {
        const engine::Node* node = engine::gestures::FindShown(name);
        return node != nullptr && engine::gestures::AimAt(*node);
    }

    /// Waits until a touch can reach the node; throws if none ever does.
    void Tap(const engine::Node& node)
    {
        App().RunUntil([&] { return engine::gestures::AimAt(node).has_value(); });
        App().Tap(engine::gestures::AimAt(node).value());
    }

    void Tap(std::string_view name)
    {
        App().RunUntil([&] { return CanTouch(name); });
        Tap(*engine::Ref(engine::gestures::FindShown(name)));
    }

    /// Watches or skips the advert that is coming up, and waits until another could be shown.
    void LeaveAdvert(bool watch)
    {
        Tap(watch ? services::advert_nodes::kCloseButton : services::advert_nodes::kSkipButton);
        App().Run(2);
    }

    static int Money() { return GameDataManager::Score() + GameDataManager::SecondaryScore(); }

    /// One parameter of each analytics event of this name.
    template <class T>
    std::vector<T> Reported(const std::string& eventName, const std::string& parameter) const
    {
        std::vector<T> values;
        for (const sdk::AnalyticEvent& event : Events) {
            for (const auto& [name, value] : event.Data) {
                if (event.Name == eventName && name == parameter) {
                    values.push_back(value.template As<T>());
                }
            }
        }
        return values;
    }

    std::vector<sdk::AnalyticEvent> Events;
};

}  // namespace game
