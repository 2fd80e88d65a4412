#pragma once

namespace forms {

// Sizes and places are kept in twips (1/1440 inch); 15 twips make one pixel at 96 dots per inch.
constexpr int twipsPerPixel = 15;

constexpr int twipsToPixels(int twips) {
    return (twips >= 0 ? twips + twipsPerPixel / 2 : twips - twipsPerPixel / 2) / twipsPerPixel;
}

} // namespace forms
