/*
 * Loads modules by name from one folder and answers under the module's name. Each name gets one
 * entry, whose own events are turned into "<name>IstGeladen" or "<name>IstGescheitert" on the
 * loader; the loading itself is left to ModulLader.
 */
#include "engine/loading/gruppen_lader.h"

#include "runtime/core/errors.h"
#include "runtime/core/trace.h"

namespace tavin {
namespace {

// So "hm" becomes "modul/hauptmenue", while "hilfe" is not in the table and becomes "modul/hilfe".
QString ordnerVon(std::string_view gruppe)
{
    constexpr std::pair<std::string_view, std::string_view> ausgeschrieben[] = {
        {"dl", "dialog"}, {"hm", "hauptmenue"}, {"lw", "leinwand"}, {"mn", "menue"}};
    for (const auto& [kurz, lang] : ausgeschrieben) {
        if (kurz == gruppe)
            return u"modul/"_s + QString::fromUtf8(lang);
    }
    return u"modul/"_s + QString::fromUtf8(gruppe);
}

} // namespace

GruppenLader::GruppenLader(std::string_view gruppe, ModulLader::Typ typ)
    : ordner_(ordnerVon(gruppe)), typ_(typ)
{
}

void GruppenLader::laden(std::string_view name, std::string_view klassenName)
{
    std::shared_ptr<Ladeeintrag>& bekannt = eintraege_[std::string(name)];
    // The handlers are attached only to a new entry, so asking again for a name does not double
    // its answers.
    if (!bekannt) {
        bekannt = std::make_shared<Ladeeintrag>();
        bekannt->on(Ladeeintrag::modulIstGeladen, this, [this, typ = istGeladen(name)] { dispatch(typ); });
        bekannt->on(Ladeeintrag::modulIstGescheitert, this,
                    [this, typ = istGescheitert(name)] { dispatch(typ); });
    }
    trace(u"Ui7: Ui6.laden('%1/%2')"_s.arg(ordner_, QString::fromUtf8(name)));
    ModulLader::laden(ordner_, name, *bekannt, typ_, klassenName);
}

const Ladeeintrag& GruppenLader::eintrag(std::string_view name) const
{
    const auto gefunden = eintraege_.find(name);
    if (gefunden == eintraege_.end())
        throw ContractError(u"The module %1 was never asked for."_s.arg(QString::fromUtf8(name)));
    // An entry exists from the first laden(), so finding one does not mean that its module has
    // loaded.
    return *gefunden->second;
}

} // namespace tavin
