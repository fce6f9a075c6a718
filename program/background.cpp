/*
 * Picks the first rendering large enough, which is the smallest only while the table ascends by
 * percent.
 */
#include "program/background.h"

namespace lotto {

const BackgroundRendering &backgroundRenderingFor(double devicePixelRatio)
{
    for (const BackgroundRendering &rendering : backgroundRenderings)
        if (rendering.percent >= devicePixelRatio * 100 - 0.01)
            return rendering;
    return backgroundRenderings.back();
}

} // namespace lotto
