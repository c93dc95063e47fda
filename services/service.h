#pragma once

#include "engine/core/app_state.h"

namespace services {

/// The base of each outside service's interface. Unless another implementation is installed, the application uses the
/// one that the interface's `Local()` answers, which does the job on this machine.
template <class Interface>
class Service {
public:
    virtual ~Service() = default;

    static Interface& Current()
    {
        Interface* installed = engine::AppState<Choice>().Installed;
        return installed != nullptr ? *installed : Interface::Local();
    }

    /// Uses this implementation until the application ends, which it must outlive.
    static void Install(Interface& implementation) { engine::AppState<Choice>().Installed = &implementation; }

private:
    struct Choice {
        Interface* Installed = nullptr;
    };
};

}  // namespace services
