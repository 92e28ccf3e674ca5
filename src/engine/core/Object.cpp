/*
 * Gives each object a slot whose generation number handles compare with their own copy; ending an
 * object raises the number, and the slot is then reused.
 */
#include "engine/core/Object.h"

#include <deque>
#include <vector>

namespace Engine {
namespace {

struct SlotTable {
    // A deque, because growing it at the end leaves the addresses held in `_slot` valid.
    std::deque<std::uint32_t> Generations;
    std::vector<std::uint32_t*> Free;
    int LastInstanceId = 0;
};

// Never freed: a handle may be looked at while the process is ending.
SlotTable& Slots() {
    static auto* table = new SlotTable;
    return *table;
}

} // namespace

Object::Object() {
    SlotTable& table = Slots();
    if (table.Free.empty()) {
        _slot = &table.Generations.emplace_back(0);
    } else {
        _slot = table.Free.back();
        table.Free.pop_back();
    }
    _generation = *_slot;
    _instanceId = ++table.LastInstanceId;
}

Object::~Object() {
    ExpireRefs();
    Slots().Free.push_back(_slot);
}

int Object::Count() {
    const SlotTable& table = Slots();
    return static_cast<int>(table.Generations.size() - table.Free.size());
}

// Counts from the object's own generation, so the destructor's second call changes nothing.
void Object::ExpireRefs() {
    *_slot = _generation + 1;
}

} // namespace Engine
