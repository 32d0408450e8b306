/*
 * Runs the start-up sequence and offers tweens and delayed calls to the rest of the user
 * interface. Tweens are kept in tweens_, with at most one entry per target. Delayed calls keep no
 * state in the module: a conditional one carries its own from one timer to the next.
 */
#include "engine/ui/ui_modul_basis.h"

#include "text/tavin_string.h"

namespace tavin {
namespace {

struct Abfrage {
    Object* besitzer;
    std::function<void()> funktion;
    std::function<bool()> bedingung;
    Duration intervall;
    int uebrig; ///< 0 for no limit.
};

void abfragen(Abfrage abfrage)
{
    after(abfrage.intervall, abfrage.besitzer, [abfrage]() mutable {
        // With 1 second and an interval of 0.25, uebrig starts at 4, and the fourth test calls
        // funktion even if the condition fails. A start value of 0 never reaches 1, so only the
        // condition ends the wait.
        if (abfrage.bedingung() || abfrage.uebrig == 1)
            return abfrage.funktion();
        abfrage.uebrig = std::max(abfrage.uebrig - 1, 0);
        abfragen(std::move(abfrage));
    });
}

} // namespace

void UiModulBasis::init(StarterBasis& starter, InsertChild addChildAt, std::shared_ptr<Clip> ladezustand)
{
    // Set first, so that starter() already works in initEbenen() and start().
    starter_ = &starter;
    initEbenen(addChildAt, ladezustand);
    start();
}

void UiModulBasis::tween(Object& ziel, double von, double nach, double sekunden,
                         std::function<void(double)> setzen)
{
    tweenAbbrechen(ziel);
    LaufenderTween& neuer = tweens_.emplace_back();
    neuer.ziel = &ziel;
    neuer.tween.start(
        {von, nach, fromSeconds(sekunden), Easing::QuartInOut},
        [ziel = neuer.ziel, setzen = std::move(setzen)](double wert) {
            // The setter may refer to the target, so it is skipped once the target is gone.
            if (ziel)
                setzen(wert);
        },
        [this] { dispatch(tweenBeendet); });
}

void UiModulBasis::tweenAbbrechen(const Object& ziel)
{
    // Removing the entry destroys its tween. Entries whose target no longer exists are cleared out
    // along the way.
    tweens_.remove_if(
        [&ziel](const LaufenderTween& alter) { return alter.ziel.get() == &ziel || !alter.ziel; });
}

void UiModulBasis::verzoegerung(double sekunden, Object* besitzer, std::function<void()> funktion,
                                std::function<bool()> bedingung, double intervall)
{
    if (!bedingung)
        return after(fromSeconds(sekunden), besitzer, std::move(funktion));
    abfragen({besitzer, std::move(funktion), std::move(bedingung), fromSeconds(intervall),
              static_cast<int>(sekunden / intervall)});
}

QString UiModulBasis::konvertiereZuDateiname(QStringView text)
{
    return TavinString::konvertiereZuDateiname(text);
}

} // namespace tavin
