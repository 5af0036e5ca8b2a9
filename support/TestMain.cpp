// The main of the unit test programs: the FreeType font engine installed, as the programs do.
#include "platform/freetype/FreeTypeFontEngine.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    velmar::platform::FreeTypeFontEngine fonts;
    velmar::platform::ScopedFontEngine fontScope(fonts);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
