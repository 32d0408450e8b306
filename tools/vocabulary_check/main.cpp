// Reads the word and syllable tables as the program would, and names the first malformed row.

#include "text/table.h"
#include "vocabulary/tabellen.h"

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace tavin;

    if (argc != 3) {
        std::cerr << "usage: vocabulary_check <woerter.tsv> <silben.tsv>\n";
        return EXIT_FAILURE;
    }
    try {
        readWorttabelle(Table(QString::fromLocal8Bit(argv[1])));
        readSilbentabelle(Table(QString::fromLocal8Bit(argv[2])));
    } catch (const TableError& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
