#pragma once

#include <cstdint>

namespace engine {

/// Names one Object for ever: when the object is gone its id matches nothing, even if the slot is used again.
class ObjectId {
public:
    constexpr ObjectId() = default;

    /// The object exists and has not been marked for destruction.
    bool IsAlive() const { return _slot != nullptr && *_slot == _generation; }
    /// The object's memory is still there, though it may be marked and waiting for the end of the frame.
    bool IsAllocated() const { return _slot != nullptr && (*_slot & ~kMarked) == _generation; }

    bool operator==(const ObjectId&) const = default;

private:
    friend class Object;
    static constexpr std::uint64_t kMarked = 1;

    std::uint64_t* _slot = nullptr;
    std::uint64_t _generation = 0;
};

/// Anything that can be the target of a Ref or own an event handler. Objects live on the main thread.
class Object {
public:
    /// Takes a fresh identity.
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Its identity, and whether it is still alive.
    ObjectId Id() const { return _id; }
    bool IsAlive() const { return _id.IsAlive(); }

protected:
    /// From now on handles test false and handlers are skipped, although the memory is still valid.
    void MarkDead() { *_id._slot |= ObjectId::kMarked; }

private:
    ObjectId _id;
};

}  // namespace engine
