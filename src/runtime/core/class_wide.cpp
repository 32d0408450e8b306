#include "runtime/core/class_wide.h"

#include <vector>

namespace tavin {
namespace {

struct Slot {
    std::type_index type;
    std::shared_ptr<void> value;
};

std::vector<Slot>& allSlots()
{
    // Never destroyed: what it holds may need Qt, which is gone by the time statics are.
    static auto& slots = *new std::vector<Slot>;
    return slots;
}

} // namespace

void* detail::classWideSlot(std::type_index type, std::shared_ptr<void> (*make)())
{
    for (const Slot& slot : allSlots()) {
        if (slot.type == type)
            return slot.value.get();
    }
    std::shared_ptr<void> value = make();
    return allSlots().emplace_back(Slot{type, std::move(value)}).value.get();
}

void resetClassWideState()
{
    // A destructor may ask for class-wide state again, so each value leaves the list before it dies.
    while (!allSlots().empty()) {
        const Slot newest = std::move(allSlots().back());
        allSlots().pop_back();
    }
}

} // namespace tavin
