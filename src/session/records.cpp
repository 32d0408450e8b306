/*
 * Looks up configurations and parameters in the pupil's records and writes the records out as
 * text. The lookups answer with a default when nothing fits, so callers get a value in either
 * case. The text of a larger record is built from the texts of its parts.
 */
#include "session/records.h"

#include "text/literals.h"

#include <QStringList>

#include <algorithm>

namespace tavin {

QString DatenbankKonstantenGameconfiguration::toString() const
{
    // One arg() call with all values fills the places in a single pass, so a "%1" inside a name
    // stays as it is.
    return u"_gameconfigurationId: %1_name: %2_degreeOfDifficulty: %3_flashname: %4"_s.arg(
        QString::number(gameconfigurationId), name, QString::number(degreeOfDifficulty), flashname);
}

DatenbankKonstantenGameconfiguration
DatenbankKonstanten::getGameconfigurationByFlashname(const QString& flashname) const
{
    const auto found =
        std::ranges::find(gameconfigurations, flashname, &DatenbankKonstantenGameconfiguration::flashname);
    // Returns a copy, which stays valid when the list changes. Callers recognize a failed search
    // by id 0.
    return found == gameconfigurations.end() ? DatenbankKonstantenGameconfiguration{} : *found;
}

QString DatenbankKonstanten::toString() const
{
    QStringList configurations;
    for (const auto& configuration : gameconfigurations)
        configurations << configuration.toString();
    return u"_screenname: %1 _age:%2 _bonusFactor:%3 _gameconfigurations:%4"_s.arg(
        screenname, QString::number(age), QString::number(bonusFactor), configurations.join(u','));
}

QString DatenbankVariablen::getParam(const QString& name, const QString& defaultVal) const
{
    const auto found = paramArray.find(name);
    // A parameter stored with an empty text gives the default too, so a caller cannot tell it from
    // a missing one.
    return found == paramArray.end() || found->second.isEmpty() ? defaultVal : found->second;
}

QString DatenbankVariablen::toString() const
{
    return u"_bonusValue: %1 _resultpoints:%2 _paramArray:%3"_s.arg(
        QString::number(bonusValue), QString::number(resultpoints), toStringParamArray());
}

QString DatenbankVariablen::toStringParamArray() const
{
    QString text;
    // Pairs come in the order of their names, and the separator also follows the last one: "a = 1
    // & b = 2 & ". Unlike in getParam(), empty values are kept.
    for (const auto& [name, value] : paramArray)
        text += u"%1 = %2 & "_s.arg(name, value);
    return text;
}

} // namespace tavin
