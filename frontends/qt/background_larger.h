#pragma once

namespace lotto {

// Makes the background's renderings above 100 % known to Qt's resource system, under
// :/lotto/background-150.qoi and so on; the first call does it, later ones nothing. Until then
// nothing of them is read: a window at 100 % maps no page of them in.
void registerLargerBackgrounds();

} // namespace lotto
