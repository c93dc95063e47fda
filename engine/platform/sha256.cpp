/*
 * Computes SHA-256 over bytes held in memory and writes the digest as hexadecimal text. Sha256Hex
 * feeds the message, then the end mark, zeros and the bit length, byte by byte into one block;
 * each time the block is full, Compress mixes it into the running state. The eight words of that
 * state, after the last block, are the digest. Nothing is shared between calls.
 */
#include "engine/platform/sha256.h"

#include <fmt/format.h>

#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

constexpr std::size_t kBlockBytes = 64;
/// The message's length in bits closes its last block.
constexpr std::size_t kLengthBytes = 8;
// A single one bit followed by zeros, which keeps messages that differ only in trailing zero bytes
// apart.
constexpr std::uint8_t kEndMark = 0x80;

/// The first 32 bits of the fractional parts of the cube roots of the first 64 primes.
constexpr std::array<std::uint32_t, 64> kRoundConstants = {
    0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
    0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
    0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
    0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
    0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
    0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
    0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
    0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};

/// The first 32 bits of the fractional parts of the square roots of the first 8 primes.
constexpr std::array<std::uint32_t, 8> kInitialState = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                                        0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

using State = std::array<std::uint32_t, 8>;
using Block = std::array<std::uint8_t, kBlockBytes>;

void Compress(State& state, const Block& block)
{
    std::array<std::uint32_t, 64> schedule{};
    for (std::size_t i = 0; i < 16; ++i) {
        // Words are big-endian whatever the machine. The widening to 32 unsigned bits comes before
        // the shift, as a byte of 0x80 or more shifted by 24 would not fit a signed int.
        schedule[i] = std::uint32_t{block[i * 4]} << 24 | std::uint32_t{block[i * 4 + 1]} << 16 |
                      std::uint32_t{block[i * 4 + 2]} << 8 | std::uint32_t{block[i * 4 + 3]};
    }
    for (std::size_t i = 16; i < 64; ++i) {
        const std::uint32_t low = schedule[i - 15];
        const std::uint32_t high = schedule[i - 2];
        const std::uint32_t s0 = std::rotr(low, 7) ^ std::rotr(low, 18) ^ (low >> 3);
        const std::uint32_t s1 = std::rotr(high, 17) ^ std::rotr(high, 19) ^ (high >> 10);
        schedule[i] = schedule[i - 16] + s0 + schedule[i - 7] + s1;
    }
    // This copies the state; the values from before the rounds are still needed for the final
    // addition.
    auto [a, b, c, d, e, f, g, h] = state;
    for (std::size_t i = 0; i < 64; ++i) {
        // Each bit of e picks the bit of f where it is one and that of g where it is zero.
        const std::uint32_t choice = (e & f) ^ (~e & g);
        const std::uint32_t first =
            h + (std::rotr(e, 6) ^ std::rotr(e, 11) ^ std::rotr(e, 25)) + choice + kRoundConstants[i] + schedule[i];
        const std::uint32_t majority = (a & b) ^ (a & c) ^ (b & c);
        const std::uint32_t second = (std::rotr(a, 2) ^ std::rotr(a, 13) ^ std::rotr(a, 22)) + majority;
        // The words move down one place, from the last to the first, so that each is read before
        // it is overwritten.
        h = g;
        g = f;
        f = e;
        e = d + first;
        d = c;
        c = b;
        b = a;
        a = first + second;
    }
    const State rounds = {a, b, c, d, e, f, g, h};
    for (std::size_t i = 0; i < state.size(); ++i) {
        // Unsigned addition wraps at 32 bits, as the algorithm requires.
        state[i] += rounds[i];
    }
}

}  // namespace

std::string Sha256Hex(std::string_view bytes)
{
    State state = kInitialState;
    Block block{};
    std::size_t filled = 0;
    const auto put = [&](std::uint8_t byte) {
        block[filled++] = byte;
        // Emptying a full block at once keeps filled below 64 between calls, so the write above
        // stays in range.
        if (filled == kBlockBytes) {
            Compress(state, block);
            filled = 0;
        }
    };
    for (const char byte : bytes) {
        put(static_cast<std::uint8_t>(byte));
    }
    put(kEndMark);
    // With 55 message bytes the mark brings filled to 56 and no zero is needed. With 56 it is 57,
    // so seven zeros complete that block and 56 more start another.
    while (filled != kBlockBytes - kLengthBytes) {
        put(0);
    }
    const std::uint64_t bits = static_cast<std::uint64_t>(bytes.size()) * 8;
    // The highest byte goes first: for "abc", seven zeros and then 24. The eighth byte fills the
    // block, so put runs the last Compress and the state is final.
    for (int shift = 56; shift >= 0; shift -= 8) {
        put(static_cast<std::uint8_t>(bits >> shift));
    }
    // The format applies to each word, and the padding to eight digits keeps leading zeros.
    return fmt::format("{:08x}", fmt::join(state, ""));
}

}  // namespace engine
