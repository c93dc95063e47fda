#pragma once

#include "engine/testing/gestures.h"
#include "game/core/data/game_data.h"
#include "game/core/data/game_data_manager.h"
#include "game/core/tests/flow_test_app.h"
#include "game/testing/play_test.h"
#include "sdk/core/store/user_data.h"
#include "services/advert_nodes.h"

namespace game {

/// The whole game, adverts included, on puppet levels that each have a key bubble.
class KeyLevelTest : public PlayTest {
protected:
    /// Without a number of keys it goes on with those that were saved.
    void Begin(std::optional<int> keys, GameSetup setup = {})
    {
        setup.MiniGames = PuppetCatalogue();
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
