// The named parts of each family of views, as the screens use them. The screens bind a view's
// parts once (platform::lie); the views test checks every class against its contract
// (views/VuesEtContrats.h says which class has which).
#pragma once

#include <QPointer>
#include <QQuickItem>

#include <array>

#include "platform/Contrat.h"

// A part named as its member.
#define CONVERTIS_PARTIE(Vue, nom)                                                                 \
    platform::Partie<Vue> {                                                                        \
#nom, &Vue::nom                                                                            \
    }

// Views whose parts no screen looks up (simple bars, placeholders, pictures).
struct VueSansPartie {
    static constexpr std::array<platform::Partie<VueSansPartie>, 0> parties() { return {}; }
};

// The top bar of an exercise.
struct VueBarreExo {
    QPointer<QQuickItem> txt_level, infoLevel, txt_questions, txt_questions2, jauge;
    static constexpr auto parties() {
        using V = VueBarreExo;
        return platform::parties<V>({CONVERTIS_PARTIE(V, txt_level), CONVERTIS_PARTIE(V, infoLevel),
                                     CONVERTIS_PARTIE(V, txt_questions),
                                     CONVERTIS_PARTIE(V, txt_questions2),
                                     CONVERTIS_PARTIE(V, jauge)});
    }
};

// A configuration screen; its two choosers are VueChoix.
struct VueConfiguration {
    QPointer<QQuickItem> btValider, btBack, chooseQuestions, chooseLevel, txtTitre;
    static constexpr auto parties() {
        using V = VueConfiguration;
        return platform::parties<V>({CONVERTIS_PARTIE(V, btValider), CONVERTIS_PARTIE(V, btBack),
                                     CONVERTIS_PARTIE(V, chooseQuestions),
                                     CONVERTIS_PARTIE(V, chooseLevel),
                                     CONVERTIS_PARTIE(V, txtTitre)});
    }
};

// A chooser: its options, and the counts of the question chooser (a level chooser has none;
// one of two levels has no bt03).
struct VueChoix {
    QPointer<QQuickItem> bt01, bt02, bt03, val1, val2, val3;
    static constexpr auto parties() {
        using V = VueChoix;
        return platform::parties<V>({CONVERTIS_PARTIE(V, bt01), CONVERTIS_PARTIE(V, bt02),
                                     CONVERTIS_PARTIE(V, bt03), CONVERTIS_PARTIE(V, val1),
                                     CONVERTIS_PARTIE(V, val2), CONVERTIS_PARTIE(V, val3)});
    }
};

// The results panel; val is the percentage carried by the marker niveau.
struct VueBilan {
    QPointer<QQuickItem> txtExercice, txtLevel, txtQuestions, niveau, val, bilanT, btQuitter,
        btDownload, btGenereQR;
    static constexpr auto parties() {
        using V = VueBilan;
        return platform::parties<V>(
            {CONVERTIS_PARTIE(V, txtExercice), CONVERTIS_PARTIE(V, txtLevel),
             CONVERTIS_PARTIE(V, txtQuestions), CONVERTIS_PARTIE(V, niveau),
             platform::Partie<V>{"niveau.val", &V::val}, CONVERTIS_PARTIE(V, bilanT),
             CONVERTIS_PARTIE(V, btQuitter), CONVERTIS_PARTIE(V, btDownload),
             CONVERTIS_PARTIE(V, btGenereQR)});
    }
};

// A dialog: the quit confirmation has both buttons, the load-error dialog only btAnnuler.
struct VueDialogue {
    QPointer<QQuickItem> btContinuer, btAnnuler;
    static constexpr auto parties() {
        using V = VueDialogue;
        return platform::parties<V>(
            {CONVERTIS_PARTIE(V, btContinuer), CONVERTIS_PARTIE(V, btAnnuler)});
    }
};

// The quit button of the top bars, whose face is tinted.
struct VueQuitter {
    QPointer<QQuickItem> fond;
    static constexpr auto parties() {
        using V = VueQuitter;
        return platform::parties<V>({CONVERTIS_PARTIE(V, fond)});
    }
};

// A "choose the adapted unit" exercise: the sentence, the correction's place, one button per
// unit (three for capacities).
struct VueChoixUnite {
    QPointer<QQuickItem> val, zoneCorrection, bt01, bt02, bt03, bt04;
    static constexpr auto parties() {
        using V = VueChoixUnite;
        return platform::parties<V>({CONVERTIS_PARTIE(V, val), CONVERTIS_PARTIE(V, zoneCorrection),
                                     CONVERTIS_PARTIE(V, bt01), CONVERTIS_PARTIE(V, bt02),
                                     CONVERTIS_PARTIE(V, bt03), CONVERTIS_PARTIE(V, bt04)});
    }
};

// A correction panel: its two lines after a wrong answer, and continue.
struct VueCorrection {
    QPointer<QQuickItem> val, val2, btContinuer;
    static constexpr auto parties() {
        using V = VueCorrection;
        return platform::parties<V>({CONVERTIS_PARTIE(V, val), CONVERTIS_PARTIE(V, val2),
                                     CONVERTIS_PARTIE(V, btContinuer)});
    }
};

// The category menu: every button that a category may offer (kEcrans says which it does).
struct VueMenuCat {
    QPointer<QQuickItem> btM0, btM1, btM2, btOutil, bt01, bt02, bt03, bt04, bt05;
    static constexpr auto parties() {
        using V = VueMenuCat;
        return platform::parties<V>(
            {CONVERTIS_PARTIE(V, btM0), CONVERTIS_PARTIE(V, btM1), CONVERTIS_PARTIE(V, btM2),
             CONVERTIS_PARTIE(V, btOutil), CONVERTIS_PARTIE(V, bt01), CONVERTIS_PARTIE(V, bt02),
             CONVERTIS_PARTIE(V, bt03), CONVERTIS_PARTIE(V, bt04), CONVERTIS_PARTIE(V, bt05)});
    }
};

// The icon bar of the main menu.
struct VueBarreIcone {
    QPointer<QQuickItem> btInfos, btPub;
    static constexpr auto parties() {
        using V = VueBarreIcone;
        return platform::parties<V>({CONVERTIS_PARTIE(V, btInfos), CONVERTIS_PARTIE(V, btPub)});
    }
};

// The QR window: page 1 the names, the warning and its two buttons; page 2 the code's place and
// its two buttons.
struct VueCodeQR {
    QPointer<QQuickItem> ch_Nom, ch_Prenom, alerte, btValider, btFermer, cibleQR, btModifier,
        btQuitter;
    static constexpr auto parties() {
        using V = VueCodeQR;
        return platform::parties<V>({CONVERTIS_PARTIE(V, ch_Nom), CONVERTIS_PARTIE(V, ch_Prenom),
                                     CONVERTIS_PARTIE(V, alerte), CONVERTIS_PARTIE(V, btValider),
                                     CONVERTIS_PARTIE(V, btFermer), CONVERTIS_PARTIE(V, cibleQR),
                                     CONVERTIS_PARTIE(V, btModifier),
                                     CONVERTIS_PARTIE(V, btQuitter)});
    }
};

// The about panel; version is written by the program.
struct VueInfos {
    QPointer<QQuickItem> fond, version, btMail, btTwitter, btFermer;
    static constexpr auto parties() {
        using V = VueInfos;
        return platform::parties<V>({CONVERTIS_PARTIE(V, fond), CONVERTIS_PARTIE(V, version),
                                     CONVERTIS_PARTIE(V, btMail), CONVERTIS_PARTIE(V, btTwitter),
                                     CONVERTIS_PARTIE(V, btFermer)});
    }
};

// The more-apps panel: its thirteen cards, each with its highlight effet.
struct VueShowMore {
    QPointer<QQuickItem> fond, btFermer, card1, card2, card3, card4, card5, card6, card7, card8,
        card9, card10, card11, card12, card13;
    static constexpr auto parties() {
        using V = VueShowMore;
        return platform::parties<V>(
            {CONVERTIS_PARTIE(V, fond), CONVERTIS_PARTIE(V, btFermer), CONVERTIS_PARTIE(V, card1),
             CONVERTIS_PARTIE(V, card2), CONVERTIS_PARTIE(V, card3), CONVERTIS_PARTIE(V, card4),
             CONVERTIS_PARTIE(V, card5), CONVERTIS_PARTIE(V, card6), CONVERTIS_PARTIE(V, card7),
             CONVERTIS_PARTIE(V, card8), CONVERTIS_PARTIE(V, card9), CONVERTIS_PARTIE(V, card10),
             CONVERTIS_PARTIE(V, card11), CONVERTIS_PARTIE(V, card12),
             CONVERTIS_PARTIE(V, card13)});
    }
    // The cards in their order.
    std::array<QQuickItem*, 13> cartes() const {
        return {card1, card2, card3,  card4,  card5,  card6, card7,
                card8, card9, card10, card11, card12, card13};
    }
};

// A card of the more-apps panel.
struct VueCarte {
    QPointer<QQuickItem> effet;
    static constexpr auto parties() {
        using V = VueCarte;
        return platform::parties<V>({CONVERTIS_PARTIE(V, effet)});
    }
};

#undef CONVERTIS_PARTIE
