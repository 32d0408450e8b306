#pragma once

#include "engine/layers/ebene.h"

namespace tavin {

/// The lowest layer. It turns the other layers' short event names into the long ones of namespace
/// `ereignis`, which it sends to its canvas and then to the UI module.
class LeinwandEbene final : public Ebene {
public:
    explicit LeinwandEbene(UiModul& ui);

    void setInhalt(std::shared_ptr<DisplayObject> inhalt) override;
    void leeren() override;

    /// Without a long name the event keeps its own.
    void uebersetzen(std::string_view kurzerName, std::string_view langerName = {});

private:
    void anLeinwand(std::string_view ereignis);
    void endeMelden();
};

} // namespace tavin
