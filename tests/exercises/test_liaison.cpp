/*
 * Checks the matching exercise at three stages: the orders that shuffle the right-hand dots, the
 * links a pupil draws between two columns, and the verdict on those links. Dots are numbered from
 * 1 on both sides. The verdict tests build a set, link its dots through Liens and pass both to
 * liensJustes, which compares measures and not positions.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/exercices/Liaison.h"
#include "support/SourceScriptee.h"

namespace {

TEST(Liaison, ShuffleTablesNeverKeepTheLeftOrder) {
    // Level 1 orders three dots: 3! - 1 = 5 orders once the identity is left out, listed twice for
    // 10 rows. Level 2 has four dots, 4! - 1 = 23 rows. Level 3 has five dots and keeps 23 of its
    // 119 possible orders.
    const std::size_t lignes[] = {10, 23, 23};
    for (int niveau = 1; niveau <= 3; ++niveau) {
        const auto t = tableMelange(niveau);
        EXPECT_EQ(t.size(), lignes[niveau - 1]);
        Ordre identite(static_cast<std::size_t>(niveau + 2));
        for (std::size_t i = 0; i < identite.size(); ++i)
            identite[i] = static_cast<int>(i) + 1;
        std::set<Ordre> differents;
        for (const Ordre& o : t) {
            EXPECT_TRUE(std::is_permutation(o.begin(), o.end(), identite.begin(), identite.end()));
            EXPECT_NE(o, identite);
            differents.insert(o);
        }
        // Level 1 has only five orders to offer: each twice.
        EXPECT_EQ(differents.size(), niveau == 1 ? 5u : 23u);
    }
}

TEST(Liaison, RelinkingFromEitherSide) {
    Liens l(3);
    l.lie(1, 2);
    l.lie(3, 2); // right dot 2 now belongs to left dot 3
    // 0 stands for "no link", which is why dots are numbered from 1.
    EXPECT_EQ(l.droiteDe(1), 0);
    EXPECT_EQ(l.droiteDe(3), 2);
    EXPECT_EQ(l.gaucheDe(2), 3);
    EXPECT_EQ(l.nbLies(), 1);
    l.lie(3, 1); // its own link replaced
    EXPECT_EQ(l.gaucheDe(2), 0);
    EXPECT_EQ(l.gaucheDe(1), 3);
    EXPECT_FALSE(l.complets());
    // Left dot 3 already holds right dot 1, so these two links complete the set without displacing
    // anything: 1-2, 2-3, 3-1.
    l.lie(1, 2);
    l.lie(2, 3);
    EXPECT_TRUE(l.complets());
}

TEST(Liaison, RightWhenTheMeasuresAreEqual) {
    SourceGraine g(11);
    for (char lettre : {'L', 'M', 'C'})
        for (int niveau = 1; niveau <= 3; ++niveau)
            for (int tirage = 0; tirage < 50; ++tirage) {
                const auto sets = setDataAssociation(lettre, niveau);
                for (const Ensemble& e : sets) {
                    const int n = static_cast<int>(e.gauche.size());
                    // The sets come unshuffled, so linking i to i is the expected answer.
                    Liens droits(n);
                    for (int i = 1; i <= n; ++i)
                        droits.lie(i, i);
                    ASSERT_TRUE(liensJustes(e, droits));
                    // Two left dots exchanged: right only when their measures are equal.
                    for (int a = 1; a <= n; ++a)
                        for (int b = a + 1; b <= n; ++b) {
                            // Starting again from the right links keeps the swaps independent. The
                            // first call frees right dot a and left dot b, and the second joins
                            // them: for a = 1, b = 2 and three dots the result is 1-2, 2-1, 3-3.
                            Liens l = droits;
                            l.lie(a, b);
                            l.lie(b, a);
                            ASSERT_EQ(liensJustes(e, l), lienJuste(e, a, b));
                        }
                }
            }
}

TEST(Liaison, EqualLeftMeasuresLinkedEitherWay) {
    // Sets where two left measures are always equal: k km and 10k hm; 10 000k mm and 100k dm;
    // k/100 q and k kg.
    struct Cas {
        char lettre;
        int niveau, numero, a, b;
    };
    const Cas cas[] = {{'L', 1, 6, 1, 2}, {'M', 1, 6, 1, 2}, {'C', 1, 6, 1, 2}, {'L', 1, 7, 1, 3},
                       {'M', 1, 7, 1, 3}, {'C', 1, 7, 1, 3}, {'M', 2, 8, 2, 4}};
    SourceGraine g(13);
    for (const Cas& c : cas)
        for (int tirage = 0; tirage < 100; ++tirage) {
            // A new draw on each pass varies the values while the equality must hold. numero
            // counts from 1, hence the - 1.
            const Ensemble e =
                setDataAssociation(c.lettre, c.niveau)[static_cast<std::size_t>(c.numero - 1)];
            const int n = static_cast<int>(e.gauche.size());
            Liens l(n);
            for (int i = 1; i <= n; ++i)
                l.lie(i, i);
            l.lie(c.a, c.b);
            l.lie(c.b, c.a);
            ASSERT_TRUE(liensJustes(e, l)) << c.lettre << c.niveau << " set " << c.numero << ": "
                                           << e.gauche[static_cast<std::size_t>(c.a - 1)] << " "
                                           << e.gauche[static_cast<std::size_t>(c.b - 1)];
        }
}

TEST(Liaison, UnlinkedDotIsWrong) {
    const Ensemble e{{"1 m", "2 m", "3 m"}, {"10 dm", "20 dm", "30 dm"}};
    Liens l(3);
    l.lie(1, 1);
    l.lie(2, 2);
    // Two right links out of three are not enough: left dot 3 has none.
    EXPECT_FALSE(liensJustes(e, l));
    l.lie(3, 3);
    EXPECT_TRUE(liensJustes(e, l));
    // 0 is what droiteDe gives for an unlinked dot, so lienJuste has to answer false for it.
    EXPECT_FALSE(lienJuste(e, 3, 0));
}

} // namespace
