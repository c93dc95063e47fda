/*
 * Fills a version 4 GUID template from std::random_device: x takes any hex digit, v one of 8, 9, a
 * or b.
 */
#include "services/random_id.h"

#include <random>

namespace services {

std::string NewRandomId()
{
    std::random_device entropy;
    std::string id = "xxxxxxxx-xxxx-4xxx-vxxx-xxxxxxxxxxxx";
    for (char& digit : id) {
        if (digit == 'x') {
            digit = "0123456789abcdef"[entropy() % 16];
        } else if (digit == 'v') {
            digit = "89ab"[entropy() % 4];
        }
    }
    return id;
}

}  // namespace services
