#include "engine/platform/sha256.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace engine {

std::string Sha256Hex(std::string_view bytes)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace engine
