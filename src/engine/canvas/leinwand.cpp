/*
 * Passes a canvas's requests on to the UI's function table and refuses those that come at the
 * wrong time. The forwarding methods get the table from tabelleFuer() and do nothing when it gives
 * null. uiLwFnCkIt() holds the rules for a permitted call and traces a refused one. The vocabulary
 * is separate from this: it is one shared record, read without the table.
 */
#include "engine/canvas/leinwand.h"

#include "engine/canvas/leinwand_funktionen.h"
#include "engine/ui/vokabular.h"
#include "runtime/core/class_wide.h"
#include "runtime/core/trace.h"

#include <cxxabi.h>

namespace tavin {
namespace {

// Starts with empty tables instead of null, so that the getters can hand out references before
// setVokabular() is called.
struct GemeinsamesVokabular {
    std::shared_ptr<const Vokabular> tabellen = std::make_shared<Vokabular>();
};

// The name of the object's actual class without its namespace: tavin::Leinwand gives "Leinwand".
// The demangled buffer comes from malloc, hence std::free.
QString klassenname(const Leinwand& leinwand)
{
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(leinwand).name(), nullptr, nullptr, nullptr), std::free);
    return QString::fromUtf8(name.get()).section(u"::"_s, -1);
}

} // namespace

Leinwand::Leinwand() = default;
Leinwand::~Leinwand() = default;

// A canvas without its own init() is ready at once, within this call.
void Leinwand::init(const LaunchParameters& /*parameter*/)
{
    initBeendet();
}

void Leinwand::initBeendet()
{
    if (auto* ui = tabelleFuer("iniEn", "initBeendet"))
        ui->iniEn();
}

void Leinwand::ende()
{
    if (auto* ui = tabelleFuer("en", "ende"))
        ui->en();
}

void Leinwand::deaktivieren(double alpha, std::uint32_t farbe)
{
    if (auto* ui = tabelleFuer("de", "deaktivieren"))
        ui->de(alpha, farbe);
}

void Leinwand::aktivieren()
{
    if (auto* ui = tabelleFuer("av", "aktivieren"))
        ui->av();
}

void Leinwand::seitenzaehler(int ist, int von)
{
    if (auto* ui = tabelleFuer("sz", "seitenzaehler"))
        ui->sz(ist, von);
}

QString Leinwand::konvertiereZuDateiname(QStringView text) const
{
    const auto* ui = tabelleFuer("kvZuDn", "konvertiereZuDateiname");
    // A refused call gives a null string, so callers cannot take the result for granted.
    return ui ? ui->kvZuDn(text) : QString();
}

bool Leinwand::wirdAktivVomUserinterfaceVerarbeitet() const
{
    // Asks the table directly, because uiLwFnCkIt() itself calls this method and a checked call
    // would go round in a circle.
    return tabelle_ && tabelle_->wiAkVmUiVa(*this);
}

const Worttabelle& Leinwand::wortschatz()
{
    return classWide<GemeinsamesVokabular>().tabellen->wortschatz;
}

const Silbentabelle& Leinwand::klatschsilben()
{
    return classWide<GemeinsamesVokabular>().tabellen->klatschsilben;
}

// Must not be null, as the getters dereference it. References taken from them earlier stay valid
// only while something else holds the old tables.
void Leinwand::setVokabular(std::shared_ptr<const Vokabular> vokabular)
{
    classWide<GemeinsamesVokabular>().tabellen = std::move(vokabular);
}

void Leinwand::uiLwFn(LeinwandFunktionen& tabelle)
{
    if (!tabelle_)
        tabelle_ = &tabelle;
}

LeinwandFunktionen* Leinwand::uiLwFnIt() const
{
    return tabelle_.get();
}

bool Leinwand::uiLwFnCkIt(std::string_view eintrag, std::string_view innererName) const
{
    // The inner name is what the trace reports and what the exception below is tested against; the
    // entry name is what must be in the table.
    const std::string_view funktion = innererName.empty() ? eintrag : innererName;
    if (!tabelle_ || !LeinwandFunktionen::hatEintrag(eintrag)) {
        fehlerMelden(u"Aufruf einer im UI-Modul nicht vorhandenen Funktion.", funktion);
        return false;
    }
    // Hiding the window is the one call allowed to a canvas that is not current. For example, "sz"
    // with "seitenzaehler" is then refused, while "winAbl" with FensterProxy::ausblendenName
    // passes.
    if (!wirdAktivVomUserinterfaceVerarbeitet() && funktion != FensterProxy::ausblendenName) {
        fehlerMelden(u"Der Funktionsaufruf darf nur erfolgen, wenn die Leinwand im UI-Modul aktiv ist.",
                     funktion);
        return false;
    }
    return true;
}

void Leinwand::fehlerMelden(QStringView grund, std::string_view funktion) const
{
    trace(u"\nACHTUNG: Tavin2-Leinwand-Fehler!!!\n> [object %1]\n> %2\n> Funktion: %3\n"_s.arg(
        klassenname(*this), grund, QString::fromUtf8(funktion)));
}

} // namespace tavin
