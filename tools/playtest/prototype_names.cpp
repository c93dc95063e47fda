/*
 * Copies the prototypes' names into a fresh list for the command line to check and print.
 */
#include "tools/playtest/prototypes.h"

namespace playtest {

std::vector<std::string> PrototypeNames()
{
    std::vector<std::string> names;
    for (const Prototype& prototype : Prototypes()) {
        names.push_back(prototype.Name);
    }
    return names;
}

}  // namespace playtest
