#pragma once

#include "engine/loading/ladeeintrag.h"

/// Loads one module file or sound file into its record, at most once.
namespace tavin::ModulLader {

enum class Typ { Modul, Mp3 };

/// `ordner` lies below the application root; canvases are looked for in the expansion file.
/// With a `klassenName` the record gets that class of the registry instead of the main object.
/// For a record that is loaded already, Ladeeintrag::modulIstGeladen comes before this returns.
void laden(const QString& ordner, std::string_view name, Ladeeintrag& ziel, Typ typ = Typ::Modul,
           std::string_view klassenName = {});

/// Whether the module file is there at all.
bool istInstalliert(const QString& ordner, std::string_view name);

} // namespace tavin::ModulLader
