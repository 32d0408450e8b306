/*
 * Serves as the canvas that the show sequence tests load by name. Its hooks and event handlers
 * write "probe: " entries to the trace, and the launch parameter "wirft" picks the step at which
 * it fails.
 */
#include "engine/canvas/leinwand.h"
#include "engine/sound/sprechtexte.h"
#include "runtime/core/trace.h"
#include "runtime/display/stage.h"
#include "runtime/modules/module.h"

namespace tavin {
namespace {

/// Tells the trace what happens to it, and throws in the hook that the parameter "wirft" names.
class ProbeLeinwand : public Leinwand {
public:
    ProbeLeinwand()
    {
        trace(u"probe: gemacht"_s);
        graphics().drawRect({0, 0, 800, 600}, rgb(0x00AA00));
        dialog()->erklaerung.text = sprechtext("spielAbgestuerzt");
        dialog()->erklaerung.sprecher.name = "Sil";
        on(event::click, this, [] { trace(u"probe: klick"_s); });
        on(event::keyUp, this, [] { trace(u"probe: taste"_s); });
        on(ereignis::menueOk, this, &Leinwand::ende);
    }

    void init(const LaunchParameters& parameter) override
    {
        // Read before the first melden(), which compares each hook with it.
        wirft_ = parameter.text("wirft");
        melden(u"init"_s);
        menue().drucktaster.ok.setBeimEinblendenAnzeigen(true);
        seitenzaehler(1, parameter.number("seiten"));
        // Leaves init open for 300 ms. "spaeter" throws from the timer, when no hook is running
        // any more.
        after(300ms, this, [this] {
            if (wirft_ == u"spaeter")
                throw std::runtime_error("probe broke");
            initBeendet();
        });
    }

    void start() override
    {
        melden(u"start"_s);
        stage().setFocus(this);
    }

private:
    void melden(const QString& hook) const
    {
        // Traced before throwing, so a failing hook still shows up.
        trace(u"probe: "_s + hook);
        if (hook == wirft_)
            throw std::runtime_error("probe broke");
        // Throws an int, which a handler for std::exception does not catch.
        if (wirft_ == u"zahl")
            throw 7;
    }

    QString wirft_;
};

} // namespace
} // namespace tavin

TAVIN_MODULE(tavin::makeMainObject<tavin::ProbeLeinwand>)
