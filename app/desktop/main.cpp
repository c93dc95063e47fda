// Writes the icon of the desktop entry, at build time: like all the art, it is made in code.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/icon.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: write-icon SIDE FILE\n", stderr);
        return EXIT_FAILURE;
    }
    app::PaintIcon(std::stoi(argv[1])).SavePng(argv[2]);
}
