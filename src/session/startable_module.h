#pragma once

#include <functional>
#include <memory>

namespace tavin {

class Clip;
class DisplayObject;
class StarterBasis;

/// Places an object among the starter's children; index 0 is the bottom.
using InsertChild = std::function<void(std::shared_ptr<DisplayObject> object, int index)>;

/// What the main object of a UI module offers to the starter, besides being a display object.
class StartableModule {
public:
    virtual ~StartableModule() = default;

    /// Called once, when the module file has loaded. The module is not placed on the stage: it inserts
    /// its layers at index 0, below the starter's frame. The starter holds the module from then on.
    /// What this throws, a StorageError above all, ends in the starter's error panel.
    virtual void init(StarterBasis& starter, InsertChild addChildAt, std::shared_ptr<Clip> ladezustand) = 0;
};

} // namespace tavin
