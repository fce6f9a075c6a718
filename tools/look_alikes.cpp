// look_alikes: prints the free face the windows show for each Windows face, "FACE=LOOK-ALIKE" a
// line, for the wine sessions of the tests, which map them in wine's registry so that lotto.exe
// under wine draws in the same faces as on a system without the Windows ones.
#include "program/faces.h"

#include <cstdio>

int main()
{
    for (const lotto::LookAlike &row : lotto::lookAlikes)
        std::printf("%s=%s\n", row.face, row.lookAlike);
    return 0;
}
