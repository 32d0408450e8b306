#pragma once

#include "runtime/core/object.h"
#include "text/silbentext.h"

namespace tavin {

/// One run of a chapter canvas: reading, or the gap texts. Making one puts its first page on the canvas,
/// which must outlive it.
class Fibelmodus : public Object {
public:
    /// The child may begin.
    virtual void start() {}
    /// Shows the next page. False if there is none.
    virtual bool seiteweiter() = 0;
    /// Whether the OK button or Enter may check the page at this moment.
    virtual bool istAuswertbar() const = 0;
    virtual Silbentext abschlusstext() const = 0;
};

} // namespace tavin
