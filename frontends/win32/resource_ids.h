#pragma once

// The numbers of lotto.exe's resources, shared by resources.rc and the code that loads them.
#define LOTTO_ICON 1
// Each rendering of the background is an RCDATA resource numbered by its scale in per cent:
// 100 is the 100 % one, 150 the 150 % one (background_pictures.rc, made by the build).
