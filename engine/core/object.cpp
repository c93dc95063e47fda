#include "engine/core/object.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

/// Generations step over the lowest bit, which is the mark.
constexpr std::uint64_t kGenerationStep = 2;

/// The present generation of every slot. A deque, because ids point into it.
struct SlotTable {
    std::deque<std::uint64_t> Generations;
    std::vector<std::uint64_t*> Free;
};

SlotTable& Slots()
{
    // Never freed: static handles may still be tested while the process exits.
    static SlotTable& table = *new SlotTable;
    return table;
}

}  // namespace

Object::Object()
{
    SlotTable& slots = Slots();
    if (slots.Free.empty()) {
        slots.Free.push_back(&slots.Generations.emplace_back(0));
    }
    _id._slot = slots.Free.back();
    _id._generation = *_id._slot;
    slots.Free.pop_back();
}

Object::~Object()
{
    *_id._slot = _id._generation + kGenerationStep;
    Slots().Free.push_back(_id._slot);
}

}  // namespace engine
