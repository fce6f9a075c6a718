// look_alikes: prints the free face the windows show for each Windows face lotto.exe asks for,
// "FACE=LOOK-ALIKE" a line, the outline twins of bitmap faces too, for the wine sessions of the
// tests, which map them in wine's registry so that lotto.exe under wine draws in the same faces as
// on a system without the Windows ones.
#include "program/faces.h"

#include <cstdio>

int main()
{
    for (const lotto::LookAlike &row : lotto::lookAlikes) {
        std::printf("%s=%s\n", row.face, row.lookAlike);
        if (const char *twin = lotto::outlineTwinOf(row.face))
            std::printf("%s=%s\n", twin, row.lookAlike);
    }
    return 0;
}
