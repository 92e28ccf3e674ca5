#pragma once

#include <cstdint>

namespace Engine {

/// Base of everything that a `Ref` can point to. It gives the object an identity and lets handles notice its end.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// A number that no other object of this run has.
    int InstanceId() const { return _instanceId; }

    /// Objects alive now, of every kind: for measuring what a long run leaves behind.
    static int Count();

protected:
    /// Makes every handle to this object, also one taken later, read as none, ahead of the destructor.
    void ExpireRefs();

private:
    template <class T>
    friend class Ref;

    std::uint32_t* _slot; ///< Outlives the object; holds the generation of whoever owns the slot now.
    std::uint32_t _generation;
    int _instanceId;
};

} // namespace Engine
