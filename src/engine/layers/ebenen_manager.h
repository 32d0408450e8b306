#pragma once

#include "engine/layers/ebene.h"

namespace tavin {

/// Puts a given instance, or else a module loaded by name, into a layer.
class EbenenManager : public EventDispatcher {
public:
    static constexpr std::string_view aktualisierenBeendet = "aktualisierenBeendet";

    /// The layer must outlive its manager.
    explicit EbenenManager(Ebene& ebene) : ebene_(ebene) {}

    /// Takes the two reset values. The layer stays as it is.
    void zuruecksetzen();
    /// With an instance, aktualisierenBeendet comes before this returns.
    void aktualisieren();

    std::shared_ptr<DisplayObject> instanz;
    std::string name;
    std::shared_ptr<DisplayObject> resetInstanz;
    std::string resetName;

private:
    Ebene& ebene_;
};

} // namespace tavin
