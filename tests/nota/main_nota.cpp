// The main of the note's tests: the texts as the program shows them, from its
// Portuguese catalogues, with Brazilian regional settings whatever the
// machine's own.
#include "platform/core/uRegional.h"
#include "translations/uTraducoes.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    DefinirRegional(RegionalBrasileira());
    CarregarTraducoes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
