#pragma once

#include "engine/modul/modul.h"
#include "engine/sound/ton_manager.h"
#include "runtime/time/tween.h"
#include "session/startable_module.h"

#include <list>

namespace tavin {

/// Takes the starter's hand-over, and offers the services that all parts of the UI share.
class UiModulBasis : public Modul, public StartableModule {
public:
    /// Sent at the end of every tween. It does not say of which.
    static constexpr std::string_view tweenBeendet = "gfEn";

    void init(StarterBasis& starter, InsertChild addChildAt, std::shared_ptr<Clip> ladezustand) final;

    /// From init() on.
    StarterBasis& starter() const { return *starter_; }
    TonManager& ton() { return ton_; }

    /// Moves a property of `ziel` along the quartic curve; `setzen` writes it. With no time it all
    /// happens before this returns. An object has one tween: a new one takes over from the old.
    void tween(Object& ziel, double von, double nach, double sekunden, std::function<void(double)> setzen);
    /// The property stays where it is, and tweenBeendet is not sent.
    void tweenAbbrechen(const Object& ziel);

    /// Calls `funktion` once, never before returning, unless `besitzer` is gone by then.
    /// Without a condition that is after `sekunden`. A condition is tested every `intervall`
    /// seconds, until it holds or `sekunden` are used up; 0 seconds set no limit.
    static void verzoegerung(double sekunden, Object* besitzer, std::function<void()> funktion,
                             std::function<bool()> bedingung = {}, double intervall = 0.1);

    static QString konvertiereZuDateiname(QStringView text);

protected:
    /// Builds the layers and everything that works on them.
    virtual void initEbenen(const InsertChild& /*addChildAt*/, const std::shared_ptr<Clip>& /*ladezustand*/)
    {
    }
    /// Runs last in init().
    virtual void start() {}

private:
    struct LaufenderTween {
        Watch<Object> ziel;
        Tween tween;
    };

    StarterBasis* starter_ = nullptr;
    TonManager ton_;
    std::list<LaufenderTween> tweens_;
};

} // namespace tavin
