/*
 * Shrinks in integer arithmetic before cutting to powers of two: 3000 by 2000 limited to 1024
 * becomes 1024 by 683, then 1024 by 512.
 */
#include "media/PictureSize.h"

#include <algorithm>
#include <initializer_list>

PictureSize fitPicture(PictureSize picture, long largestSide, bool powerOfTwo) {
    PictureSize fit = picture;
    if (picture.width > largestSide || picture.height > largestSide) {
        const long longer = std::max(picture.width, picture.height);
        // Rounded to the nearest pixel, the longer side exactly largestSide.
        fit.width = std::max(1L, (picture.width * largestSide + longer / 2) / longer);
        fit.height = std::max(1L, (picture.height * largestSide + longer / 2) / longer);
    }
    if (powerOfTwo) {
        for (long* side : {&fit.width, &fit.height}) {
            // Starting at 1 means even a side of 0 comes out as 1.
            long p = 1;
            while (p * 2 <= *side) p *= 2;
            *side = p;
        }
    }
    return fit;
}
