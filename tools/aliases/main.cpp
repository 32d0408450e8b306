// Writes the table by which the module loader finds one module under the name of every chapter canvas
// that the menus launch.

#include "mainui/menus/flashname.h"
#include "mainui/menus/menues.h"

#include <fstream>
#include <iostream>

namespace {

void writeAliases(std::ostream& table, std::string_view module)
{
    table << "name\tmodule\n";
    for (const tavin::Ausgabe ausgabe : tavin::alleAusgaben) {
        for (const tavin::Doppelseite& seite : tavin::doppelseiten(ausgabe)) {
            for (const tavin::Uebung& uebung : seite.uebungen) {
                if (tavin::liestFibeltext(uebung.leinwand, uebung.parameter))
                    table << uebung.leinwand << '\t' << module << '\n';
            }
        }
    }
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3) {
        std::cerr << "usage: make_aliases <aliases.tsv> <module>\n";
        return 2;
    }
    std::ofstream table;
    table.exceptions(std::ios::failbit | std::ios::badbit);
    table.open(argv[1]);
    writeAliases(table, argv[2]);
    table.close();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "make_aliases: " << error.what() << '\n';
    return 1;
}
