#pragma once

#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/testing/loopback_server.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/tests/sdk_test_app.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/values/json.h"
#include "sdk/core/vocabulary/sdk_constants.h"
#include "sdk/integrations/startup.h"

namespace sdk {

/// The whole SDK on the local services. Change the settings first, then call Start.
class IntegrationTestApp : public SdkTestApp {
public:
    using SdkTestApp::SdkTestApp;

    /// Boots as a user who has consented before, so that no alert is in the way.
    void Start()
    {
        UserData::Save(SDKConstants::UserDataKeys::USER_CONSENT, true);
        Boot(IntegrationStartupHooks());
    }

    void TapNode(const char* name)
    {
        ASSERT_TRUE(RunUntil([name] { return engine::SceneRoot().Find(name) != nullptr; })) << name;
        Tap(engine::Vec2(engine::SceneRoot().Find(name)->Position()));
    }

    /// Lets the requests under way end, while no game time passes.
    static void AwaitNetwork()
    {
        ASSERT_TRUE(engine::WaitUntil([] { return !engine::WebRequest::IsAnyPending(); }));
    }

    /// The parameters of each event of that name in one of the local services' journals.
    static std::vector<Parameters> Journalled(const std::string& journal, const std::string& name)
    {
        const std::string text =
            engine::ReadFile(engine::DataFolder::PathOf("journal/" + journal + ".jsonl")).value_or("");
        std::vector<Parameters> found;
        for (const std::string& line : StringUtilities::Split(text, "\n")) {
            if (line.starts_with(R"({"name":")" + name + '"')) {
                found.push_back(SerializingUtility::FromJson(line).As<Parameters>().At("parameters").As<Parameters>());
            }
        }
        return found;
    }

    engine::Settings& Settings = engine::Settings::Current();
};

/// The text of one parameter in each of these events.
inline std::vector<std::string> Each(const std::vector<Parameters>& events, const std::string& parameter)
{
    std::vector<std::string> texts;
    for (const Parameters& event : events) {
        texts.push_back(event.At(parameter).ToText());
    }
    return texts;
}

}  // namespace sdk
