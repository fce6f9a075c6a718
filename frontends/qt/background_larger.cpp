#include "background_larger.h"

#include <QResource>

namespace lotto {

// The compressed resource file, in a section of its own that starts a 64 KiB block: the kernel
// maps the pages around one that is read in blocks of up to 64 KiB, so that pixels read at 100 %
// lying next to these would bring them in with them. The linker puts the section after the
// program's other read-only data, where nothing is read at start-up. GNU assembler, as the Linux
// front end's toolchains have.
asm(R"(
    .section .lotto_background_larger, "a", @progbits
    .balign 65536
lotto_background_larger:
    .incbin ")" LOTTO_BACKGROUND_LARGER_RCC R"("
    .previous
)");
extern "C" const unsigned char lotto_background_larger[];

void registerLargerBackgrounds()
{
    [[maybe_unused]] static const bool registered = QResource::registerResource(lotto_background_larger);
}

} // namespace lotto
