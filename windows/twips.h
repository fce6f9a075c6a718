#pragma once

// Layouts are kept in twips (1/1440 inch); the windows draw 15 twips to a logical pixel.
constexpr int twipsToPixels(int twips) { return twips / 15; }
