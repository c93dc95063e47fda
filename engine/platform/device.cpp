/*
 * Answers questions about the machine and passes web pages on to whichever Device is installed.
 * The installed device is a pointer in the application's state that starts at a plain Device, so
 * Current has an answer before any Install. OpenLink and OpenInstalledPage each check what they
 * are given, then share Browse, which calls the virtual OpenInBrowser and logs a refusal. The
 * online state is cached between checks, while the machine's description is gathered once.
 */
#include "engine/platform/device.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <thread>

#include "engine/core/app_state.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/files.h"
#include "engine/platform/settings.h"
#include "engine/platform/web_address.h"

namespace engine {
namespace {

/// Callers ask every frame, and the answer costs several system calls.
constexpr double kOnlineCheckInterval = 1;

// Installed points into this same object at first, so a copy of the state would still refer to the
// original's Windowless.
struct DeviceState {
    Device Windowless;
    Device* Installed = &Windowless;
    bool IsOnline = true;
    // Makes the first call of IsOnline check at once, whatever the clock says.
    double OnlineCheckedAt = -std::numeric_limits<double>::infinity();
};

// The first variable that starts with two lower-case letters wins: "de_DE.UTF-8" gives "de", while
// "C" is passed over for the next one. The second letter is read only if the first fits, so an
// empty text is not read past its end.
std::string UserLanguage()
{
    const auto isLowerCase = [](char letter) { return letter >= 'a' && letter <= 'z'; };
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* locale = std::getenv(variable);
        if (locale != nullptr && isLowerCase(locale[0]) && isLowerCase(locale[1])) {
            return {locale, 2};
        }
    }
    return "en";
}

DeviceInfo Examine()
{
    utsname system{};
    uname(&system);
    // Pages times page size gives bytes, and the shift by 20 makes them megabytes: 4194304 pages
    // of 4096 bytes are 16384. The processor count may be reported as 0 when unknown, hence the
    // floor of 1.
    return {
        .ApplicationId = "com.tesmir.game",
        .ApplicationVersion = TESMIR_VERSION,
        .Model = fmt::format("PC ({})", system.machine),
        .OperatingSystem = fmt::format("{} {}", system.sysname, system.release),
        .Language = UserLanguage(),
        .MemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .ProcessorCount = static_cast<int>(std::max(1U, std::thread::hardware_concurrency())),
    };
}

bool NeedsNetwork(const Settings& settings)
{
    const auto servers = {&settings.RemoteConfigUrl, &settings.LoggingUrl, &settings.AllowListUrl,
                          &settings.CountryUrl};
    return std::ranges::any_of(servers,
                               [](const std::string* url) { return !url->empty() && !IsLoopbackAddress(*url); });
}

bool HasNetworkLink()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        return true;  // when there is no telling, let the requests find out
    }
    bool found = false;
    for (const ifaddrs* link = interfaces; link != nullptr && !found; link = link->ifa_next) {
        // Masking both flags and comparing with one demands that the link is running and is not
        // loopback. It must also have an IP address, but nothing here tests whether the internet
        // answers.
        const bool isUp = (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        const int family = link->ifa_addr != nullptr ? link->ifa_addr->sa_family : AF_UNSPEC;
        found = isUp && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return found;
}

}  // namespace

Device& Device::Current()
{
    return *AppState<DeviceState>().Installed;
}

void Device::Install(Device& device)
{
    AppState<DeviceState>().Installed = &device;
}

const DeviceInfo& Device::Info()
{
    static const DeviceInfo info = Examine();
    return info;
}

bool Device::OpenLink(const std::string& url)
{
    try {
        if (!IsWebAddress(url)) {
            Log::Warning("Refused to open \"{}\": it is not an http or https address", url);
            return false;
        }
    } catch (const std::runtime_error& failure) {
        Log::Warning("Cannot open \"{}\": {}", url, failure.what());
        return false;
    }
    return Browse(url);
}

bool Device::OpenInstalledPage(const std::string& resourceName)
{
    const std::optional<std::string> path = FindResource(resourceName);
    if (!path) {
        Log::Warning("Cannot open the page {}: it is not installed", resourceName);
        return false;
    }
    // Goes straight to Browse, since OpenLink accepts only http and https.
    return Browse(FileAddress(*path));
}

bool Device::Browse(const std::string& address)
{
    if (OpenInBrowser(address)) {
        return true;
    }
    Log::Warning("Nothing on this machine opens web pages, so {} was not shown", address);
    return false;
}

bool Device::IsOnline()
{
    DeviceState& state = AppState<DeviceState>();
    if (Time::RealNow() - state.OnlineCheckedAt >= kOnlineCheckInterval) {
        state.OnlineCheckedAt = Time::RealNow();
        state.IsOnline = !NeedsNetwork(Settings::Current()) || HasNetworkLink();
    }
    return state.IsOnline;
}

}  // namespace engine
