/*
 * Makes and stores the identifier that is given to ad mediation. The current time, padded to full
 * length, is scrambled by facts about the user, machine, application and moment, then shrunk back
 * and cleared of non-letters between the two alphabets.
 */
#include "sdk/integrations/adverts/mediation_user_id.h"

#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cstdlib>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/platform/device.h"
#include "sdk/core/store/user_data.h"
#include "sdk/core/utilities/string_utilities.h"
#include "sdk/core/vocabulary/sdk_constants.h"

namespace sdk {
namespace {

constexpr int kIdLength = 64;

/// Ticks of 100 ns since the year 1, with the bit that marks the time as UTC.
std::int64_t BinaryUtcNow()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::int64_t kTicksBefore1970 = 621'355'968'000'000'000;
    constexpr std::int64_t kUtcFlag = std::int64_t{1} << 62;
    const Ticks since1970 = std::chrono::duration_cast<Ticks>(engine::Time::Calendar().time_since_epoch());
    // The flag can be combined by "or" because present-day tick counts, about 6.4e17, lie well
    // below that bit at about 4.6e18.
    return (kTicksBefore1970 + since1970.count()) | kUtcFlag;
}

std::string UserName()
{
    const char* name = std::getenv("USER");
    return name != nullptr ? name : "";
}

std::string MachineName()
{
    std::array<char, 256> name{};
    // One byte is held back from a zeroed buffer, so the text is terminated even if the name is
    // cut, and empty if the call fails.
    gethostname(name.data(), name.size() - 1);
    return name.data();
}

/// Sends each of the six marks between 'Z' and 'a' into the nearer alphabet.
char ToLetter(char mark)
{
    const char base = mark - 'Z' < 'a' - mark ? 'A' : 'a';
    // The remainder is 0 to 24, so the result stays inside the alphabet. '[' is 91, nearer to 'Z',
    // and gives 'A' + 16 = 'Q'; '`' is 96, nearer to 'a', and gives 'a' + 21 = 'v'.
    return static_cast<char>(base + mark % 25);
}

std::string MakeUserId()
{
    const std::string& applicationId = engine::Device::Info().ApplicationId;
    const std::string milliseconds = fmt::format("{:.0f}", engine::Time::RealNow() * 1000);
    const std::string random = fmt::format("{}", engine::DecorRandom().Value());

    // The number has 19 digits, so 45 zeros precede it.
    std::string id = fmt::format("{:0{}}", BinaryUtcNow(), kIdLength);
    for (const std::string& fact : {UserName(), applicationId, milliseconds, MachineName(), applicationId, random}) {
        if (!fact.empty()) {
            id = StringUtilities::ScrambleBy(id, fact);
        }
    }
    return StringUtilities::DoForAllCharsInRange(StringUtilities::ShrinkWithBlending(id, kIdLength), 'Z', 'a',
                                                 ToLetter);
}

}  // namespace

std::string MediationUserId()
{
    using SDKConstants::UserDataKeys::USER_APP_WISE_UID;
    auto id = UserData::LoadOrDefault<std::string>(USER_APP_WISE_UID, "");
    if (id.empty()) {
        id = MakeUserId();
        // Time and chance go into the identifier, so it cannot be made again; if the stored one is
        // lost, the user gets a new one.
        UserData::Save(USER_APP_WISE_UID, id);
    }
    return id;
}

}  // namespace sdk
