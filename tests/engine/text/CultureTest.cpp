/*
 * Checks that Culture writes numbers and changes case by the rules of a language.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

using Engine::Culture;

TEST(CultureTest, WritesNumbersWithTheLanguagesSeparators) {
    EXPECT_EQ(Culture::Invariant().N0(1234567.5), "1,234,568");
    // Rounding half to even would give "2" here, and a number that rounds to zero drops its minus
    // sign.
    EXPECT_EQ(Culture::Invariant().N0(2.5), "3");
    EXPECT_EQ(Culture::Invariant().N0(-0.2), "0");
    EXPECT_EQ(Culture::Invariant().N2(2.99f), "2.99");
    EXPECT_EQ(Culture("de").N2(1500), "1.500,00");
    EXPECT_EQ(Culture("es").N0(1500), "1.500");
    EXPECT_EQ(Culture("ar").N0(1500), "1,500");
    EXPECT_EQ(Culture("pt-BR").General(1.2f), "1,2");
}

TEST(CultureTest, CasesAndNamesByLanguage) {
    // Turkish pairs i with a dotted capital.
    EXPECT_EQ(Culture("tr").ToUpper("elif"), "ELİF");
    EXPECT_EQ(Culture::Invariant().ToUpper("elif léo"), "ELIF LÉO");
    EXPECT_EQ(Culture("ko").EnglishName(), "Korean");
}
