#pragma once

// The numbers of lotto.exe's resources, shared by resources.rc and the code that loads them.
#define LOTTO_ICON 1
#define LOTTO_PICTURE 100
