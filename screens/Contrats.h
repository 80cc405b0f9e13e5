// The named parts of each family of views, as the screens use them. The screens bind a view's
// parts once (platform::lie); the views test checks every class against its contract
// (views/VuesEtContrats.h says which class has which).
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QStringList>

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

// A drawing shared by several quantities takes the colours of the one it is made for.
struct VueCategorie {
    static constexpr platform::Propriete<int> categorie{"categorie"};
};

// A category button of the main menu: its glow.
struct VueBoutonCategorie {
    static constexpr platform::Propriete<double> ombre{"ombre"};
};

// The conversion table of an exercise, a lesson or a tool: where its first cell starts.
struct VueTableauConversion {
    static constexpr platform::Propriete<QPointF> origine{"origine"};
};

// The top bar of an exercise.
struct VueBarreExo {
    QPointer<QQuickItem> txt_level, infoLevel, txt_questions, txt_questions2, jauge;
    static constexpr platform::Propriete<double> echelle{"echelle"}; // of the gauge's fill
    // What the gauge says: right answers out of the answers given.
    static constexpr platform::Propriete<int> justes{"justes"};
    static constexpr platform::Propriete<int> reponses{"reponses"};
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
    QPointer<QQuickItem> btValider, btBack, chooseQuestions, chooseLevel, txtTitre, btVoixLente;
    // The rate of the voice, offered only where the run has one.
    static constexpr platform::Propriete<bool> voix{"voix"};
    static constexpr platform::Propriete<bool> lent{"lent"};
    static constexpr auto parties() {
        using V = VueConfiguration;
        return platform::parties<V>(
            {CONVERTIS_PARTIE(V, btValider), CONVERTIS_PARTIE(V, btBack),
             CONVERTIS_PARTIE(V, chooseQuestions), CONVERTIS_PARTIE(V, chooseLevel),
             CONVERTIS_PARTIE(V, txtTitre), CONVERTIS_PARTIE(V, btVoixLente)});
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
    // What caught the pupil out (its sentence and how often), whether a practice is offered,
    // and whether this series was one.
    static constexpr platform::Propriete<QVariantList> erreurs{"erreurs"};
    static constexpr platform::Propriete<bool> retravail{"retravail"}, entrainement{"entrainement"};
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
    static constexpr platform::Propriete<QString> nom{"nom"};
    static constexpr auto parties() {
        using V = VueQuitter;
        return platform::parties<V>({CONVERTIS_PARTIE(V, fond)});
    }
};

// The listen button (BtEcouter): whether the voice speaks, the key shown under it, the colours.
struct VueEcouter {
    static constexpr platform::Propriete<bool> parle{"parle"};
    static constexpr platform::Propriete<QString> touche{"touche"};
    static constexpr platform::Propriete<int> categorie{"categorie"};
    static constexpr std::array<platform::Partie<VueEcouter>, 0> parties() { return {}; }
};

// A top bar (an exercise's or a simple one): the room it leaves free at its right end, left of
// the quit button, in its design units.
struct VueBarre {
    static constexpr platform::Propriete<double> reserve{"reserve"};
};

// A "choose the adapted unit" exercise: the sentence, the correction's place, one button per
// unit (three for capacities).
struct VueChoixUnite {
    QPointer<QQuickItem> val, zoneCorrection, bt01, bt02, bt03, bt04;
    static constexpr platform::Propriete<double> lueur{"lueur"}; // of a unit button
    static constexpr auto parties() {
        using V = VueChoixUnite;
        return platform::parties<V>({CONVERTIS_PARTIE(V, val), CONVERTIS_PARTIE(V, zoneCorrection),
                                     CONVERTIS_PARTIE(V, bt01), CONVERTIS_PARTIE(V, bt02),
                                     CONVERTIS_PARTIE(V, bt03), CONVERTIS_PARTIE(V, bt04)});
    }
};

// A correction panel: its two lines after a wrong answer, what went wrong, and continue.
struct VueCorrection {
    QPointer<QQuickItem> val, val2, diagnostic, btContinuer;
    static constexpr auto parties() {
        using V = VueCorrection;
        return platform::parties<V>({CONVERTIS_PARTIE(V, val), CONVERTIS_PARTIE(V, val2),
                                     CONVERTIS_PARTIE(V, diagnostic),
                                     CONVERTIS_PARTIE(V, btContinuer)});
    }
};

// The category menu: every button that a category may offer (kEntreesMenu says which it does).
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

// The numeric keypad: its keys, the face of each key (tinted for feedback) and the label of each
// digit key.
struct VueClavierNum {
    QPointer<QQuickItem> t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, tVirgule, tDelete, tValide;
    QPointer<QQuickItem> f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, fVirgule, fDelete, fValide;
    QPointer<QQuickItem> v0, v1, v2, v3, v4, v5, v6, v7, v8, v9;
    static constexpr platform::Propriete<QColor> couleur{"color"}; // of a key's face
    static constexpr auto parties() {
        using V = VueClavierNum;
        using P = platform::Partie<V>;
        return platform::parties<V>({CONVERTIS_PARTIE(V, t0),
                                     CONVERTIS_PARTIE(V, t1),
                                     CONVERTIS_PARTIE(V, t2),
                                     CONVERTIS_PARTIE(V, t3),
                                     CONVERTIS_PARTIE(V, t4),
                                     CONVERTIS_PARTIE(V, t5),
                                     CONVERTIS_PARTIE(V, t6),
                                     CONVERTIS_PARTIE(V, t7),
                                     CONVERTIS_PARTIE(V, t8),
                                     CONVERTIS_PARTIE(V, t9),
                                     CONVERTIS_PARTIE(V, tVirgule),
                                     CONVERTIS_PARTIE(V, tDelete),
                                     CONVERTIS_PARTIE(V, tValide),
                                     P{"t0.fond", &V::f0},
                                     P{"t1.fond", &V::f1},
                                     P{"t2.fond", &V::f2},
                                     P{"t3.fond", &V::f3},
                                     P{"t4.fond", &V::f4},
                                     P{"t5.fond", &V::f5},
                                     P{"t6.fond", &V::f6},
                                     P{"t7.fond", &V::f7},
                                     P{"t8.fond", &V::f8},
                                     P{"t9.fond", &V::f9},
                                     P{"tVirgule.fond", &V::fVirgule},
                                     P{"tDelete.fond", &V::fDelete},
                                     P{"tValide.fond", &V::fValide},
                                     P{"t0.val", &V::v0},
                                     P{"t1.val", &V::v1},
                                     P{"t2.val", &V::v2},
                                     P{"t3.val", &V::v3},
                                     P{"t4.val", &V::v4},
                                     P{"t5.val", &V::v5},
                                     P{"t6.val", &V::v6},
                                     P{"t7.val", &V::v7},
                                     P{"t8.val", &V::v8},
                                     P{"t9.val", &V::v9}});
    }
    std::array<QQuickItem*, 10> chiffres() const {
        return {t0, t1, t2, t3, t4, t5, t6, t7, t8, t9};
    }
    std::array<QQuickItem*, 10> fonds() const { return {f0, f1, f2, f3, f4, f5, f6, f7, f8, f9}; }
    std::array<QQuickItem*, 10> vals() const { return {v0, v1, v2, v3, v4, v5, v6, v7, v8, v9}; }
};

// An exercise answered on the keypad: the instruction, the measure given, the answer field, the
// target unit, and its correction panel (its lines, the explanations beside lines 2 and 3, what
// went wrong, and continue).
struct VueSaisie {
    QPointer<QQuickItem> consigne, valeur, saisie, text_unite, correction, val, val2, val3,
        blocTexte1, blocTexte2, diagnostic, btContinuer;
    static constexpr auto parties() {
        using V = VueSaisie;
        using P = platform::Partie<V>;
        return platform::parties<V>({CONVERTIS_PARTIE(V, consigne), CONVERTIS_PARTIE(V, valeur),
                                     CONVERTIS_PARTIE(V, saisie), CONVERTIS_PARTIE(V, text_unite),
                                     CONVERTIS_PARTIE(V, correction), P{"correction.val", &V::val},
                                     P{"correction.val2", &V::val2}, P{"correction.val3", &V::val3},
                                     P{"correction.blocTexte1", &V::blocTexte1},
                                     P{"correction.blocTexte2", &V::blocTexte2},
                                     P{"correction.diagnostic", &V::diagnostic},
                                     P{"correction.btContinuer", &V::btContinuer}});
    }
};

// A number to place in the table: the draggable number and its fixed copy, the question, the
// answer field, the table with its marker, and the correction panel with its two verdict boxes.
// The volumes add the raised 3s after the units.
struct VueTableau {
    QPointer<QQuickItem> nombre, nombre2, nombreText, uniteText1, uniteText2, saisie, consigne01,
        tableau, marque, unite, virgule, correction, box01, box02, val, val2, diagnostic,
        btContinuer, exposant1, exposant3, lectureConversion;
    // Where the table lies, the height of its row of cells, and the highest place at which a
    // release is a drop on the table, in the view's units.
    static constexpr platform::Propriete<double> centre{"centre"}, ligneTableau{"ligneTableau"},
        yPose{"yPose"};
    // Where the number stands, as a reader says it after its name ("" at its start).
    static constexpr platform::Propriete<QString> placeNombre{"placeNombre"};
    static constexpr auto parties() {
        using V = VueTableau;
        using P = platform::Partie<V>;
        return platform::parties<V>({CONVERTIS_PARTIE(V, nombre),
                                     CONVERTIS_PARTIE(V, nombre2),
                                     CONVERTIS_PARTIE(V, nombreText),
                                     CONVERTIS_PARTIE(V, uniteText1),
                                     CONVERTIS_PARTIE(V, uniteText2),
                                     CONVERTIS_PARTIE(V, saisie),
                                     CONVERTIS_PARTIE(V, consigne01),
                                     CONVERTIS_PARTIE(V, tableau),
                                     P{"tableau.marque", &V::marque},
                                     P{"tableau.marque.unite", &V::unite},
                                     P{"tableau.marque.virgule", &V::virgule},
                                     CONVERTIS_PARTIE(V, correction),
                                     P{"correction.box01", &V::box01},
                                     P{"correction.box02", &V::box02},
                                     P{"correction.val", &V::val},
                                     P{"correction.val2", &V::val2},
                                     P{"correction.diagnostic", &V::diagnostic},
                                     P{"correction.btContinuer", &V::btContinuer},
                                     CONVERTIS_PARTIE(V, exposant1),
                                     CONVERTIS_PARTIE(V, exposant3),
                                     CONVERTIS_PARTIE(V, lectureConversion)});
    }
};

// A conversion tool: the table with its marker, the entry, the two options, the delete button,
// the conversion line and the hint; the raised 3s and the three-part line are the volumes'.
struct VueOutil {
    QPointer<QQuickItem> tableau, marque, unite, uniteL, virgule, cube, saisie, btDelete, c1, c2,
        conversion, information, cube1, conversion2, conversion3, cube2, cube3, repere;
    // The table's reading of its marker: its column, "" while it is hidden.
    static constexpr platform::Propriete<QString> nomRepere{"repere"};
    static constexpr auto parties() {
        using V = VueOutil;
        return platform::parties<V>(
            {CONVERTIS_PARTIE(V, tableau), platform::Partie<V>{"tableau.marque", &V::marque},
             platform::Partie<V>{"tableau.marque.unite", &V::unite},
             platform::Partie<V>{"tableau.marque.uniteL", &V::uniteL},
             platform::Partie<V>{"tableau.marque.virgule", &V::virgule},
             platform::Partie<V>{"tableau.marque.cube", &V::cube}, CONVERTIS_PARTIE(V, saisie),
             CONVERTIS_PARTIE(V, btDelete), CONVERTIS_PARTIE(V, c1), CONVERTIS_PARTIE(V, c2),
             CONVERTIS_PARTIE(V, conversion), CONVERTIS_PARTIE(V, information),
             CONVERTIS_PARTIE(V, cube1), CONVERTIS_PARTIE(V, conversion2),
             CONVERTIS_PARTIE(V, conversion3), CONVERTIS_PARTIE(V, cube2),
             CONVERTIS_PARTIE(V, cube3), platform::Partie<V>{"tableau.marque.repere", &V::repere}});
    }
};

// A unit keypad of the tool: digits t0 to t9, unit keys from t10 (the masses' up to t18), the
// comma, delete and validate keys; each key has its face fond and its label val.
struct VueClavierUnites {
    QPointer<QQuickItem> t0, t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11, t12, t13, t14, t15, t16,
        t17, t18, tVirgule, tDelete, tValide;
    // A unit key's name for a screen reader; whether validate answers.
    static constexpr platform::Propriete<QString> nomTouche{"nom"};
    static constexpr platform::Propriete<bool> actif{"actif"};
    static constexpr auto parties() {
        using V = VueClavierUnites;
        return platform::parties<V>({CONVERTIS_PARTIE(V, t0),      CONVERTIS_PARTIE(V, t1),
                                     CONVERTIS_PARTIE(V, t2),      CONVERTIS_PARTIE(V, t3),
                                     CONVERTIS_PARTIE(V, t4),      CONVERTIS_PARTIE(V, t5),
                                     CONVERTIS_PARTIE(V, t6),      CONVERTIS_PARTIE(V, t7),
                                     CONVERTIS_PARTIE(V, t8),      CONVERTIS_PARTIE(V, t9),
                                     CONVERTIS_PARTIE(V, t10),     CONVERTIS_PARTIE(V, t11),
                                     CONVERTIS_PARTIE(V, t12),     CONVERTIS_PARTIE(V, t13),
                                     CONVERTIS_PARTIE(V, t14),     CONVERTIS_PARTIE(V, t15),
                                     CONVERTIS_PARTIE(V, t16),     CONVERTIS_PARTIE(V, t17),
                                     CONVERTIS_PARTIE(V, t18),     CONVERTIS_PARTIE(V, tVirgule),
                                     CONVERTIS_PARTIE(V, tDelete), CONVERTIS_PARTIE(V, tValide)});
    }
};

// A "compare two measures" exercise: the measures and the sign between them, the three sign
// buttons, validate, the correction panel and its lines; volumes add the fields of the raised 3s
// and split each line in two fields.
struct VueComparaison {
    QPointer<QQuickItem> valG, valD, valOrdre, selecteur, bt1, bt2, bt3, btValider, correction, val,
        val2, val3, diagnostic, btContinuer, exposantG, exposantD, val4, val5, val6, exposant01,
        exposant02, exposant03, exposant04, exposant05, exposant06;
    static constexpr auto parties() {
        using V = VueComparaison;
        using P = platform::Partie<V>;
        return platform::parties<V>({CONVERTIS_PARTIE(V, valG),
                                     CONVERTIS_PARTIE(V, valD),
                                     CONVERTIS_PARTIE(V, valOrdre),
                                     CONVERTIS_PARTIE(V, selecteur),
                                     CONVERTIS_PARTIE(V, bt1),
                                     CONVERTIS_PARTIE(V, bt2),
                                     CONVERTIS_PARTIE(V, bt3),
                                     CONVERTIS_PARTIE(V, btValider),
                                     CONVERTIS_PARTIE(V, correction),
                                     P{"correction.val", &V::val},
                                     P{"correction.val2", &V::val2},
                                     P{"correction.val3", &V::val3},
                                     P{"correction.diagnostic", &V::diagnostic},
                                     P{"correction.btContinuer", &V::btContinuer},
                                     CONVERTIS_PARTIE(V, exposantG),
                                     CONVERTIS_PARTIE(V, exposantD),
                                     P{"correction.val4", &V::val4},
                                     P{"correction.val5", &V::val5},
                                     P{"correction.val6", &V::val6},
                                     P{"correction.exposant01", &V::exposant01},
                                     P{"correction.exposant02", &V::exposant02},
                                     P{"correction.exposant03", &V::exposant03},
                                     P{"correction.exposant04", &V::exposant04},
                                     P{"correction.exposant05", &V::exposant05},
                                     P{"correction.exposant06", &V::exposant06}});
    }
    // The parts that only the volumes' drawing has.
    static constexpr const char* desVolumes[] = {"exposantG",
                                                 "exposantD",
                                                 "correction.val4",
                                                 "correction.val5",
                                                 "correction.val6",
                                                 "correction.exposant01",
                                                 "correction.exposant02",
                                                 "correction.exposant03",
                                                 "correction.exposant04",
                                                 "correction.exposant05",
                                                 "correction.exposant06"};
};

// A "link equal measures" exercise: where the dots go, the captions of the side-by-side
// correction, validate, the correction panel.
struct VueLiaison {
    QPointer<QQuickItem> zoneDots, sousRep, btValider, correction, btContinuer;
    // On the correction: the right links as text, one line each, after a wrong answer.
    static constexpr platform::Propriete<QStringList> lignes{"lignes"};
    static constexpr auto parties() {
        using V = VueLiaison;
        return platform::parties<V>(
            {CONVERTIS_PARTIE(V, zoneDots), CONVERTIS_PARTIE(V, sousRep),
             CONVERTIS_PARTIE(V, btValider), CONVERTIS_PARTIE(V, correction),
             platform::Partie<V>{"correction.btContinuer", &V::btContinuer}});
    }
};

// A dot of the linking exercise and its measure.
struct VuePoint {
    QPointer<QQuickItem> dot, val;
    static constexpr platform::Propriete<bool> choisi{"choisi"};
    // The measure it is linked to, empty when it has no link.
    static constexpr platform::Propriete<QString> lien{"lien"};
    // It answers a press: false once the links are frozen, and in the correction.
    static constexpr platform::Propriete<bool> repond{"repond"};
    static constexpr auto parties() {
        using V = VuePoint;
        return platform::parties<V>({CONVERTIS_PARTIE(V, dot), CONVERTIS_PARTIE(V, val)});
    }
};

// The QR window: page 1 the names, the warning and its two buttons; page 2 the code's place and
// its two buttons. curseur is the place of the cursor in a name field.
struct VueCodeQR {
    QPointer<QQuickItem> ch_Nom, ch_Prenom, alerte, btValider, btFermer, cibleQR, btModifier,
        btQuitter;
    static constexpr platform::Propriete<int> curseur{"cursorPosition"};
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

// A lesson: its page's title, text, picture and number, the Next and Previous buttons; a table
// lesson also has the conversion table with its marker (the raised 3 is the volumes').
struct VueLecon {
    QPointer<QQuickItem> titre, texte, illustration, numeroPage, btNext, btPrev, tableau, marque,
        unite, uniteL, virgule, cube;
    static constexpr platform::Propriete<QString> image{"nom"}; // of its illustration
    static constexpr auto parties() {
        using V = VueLecon;
        return platform::parties<V>({CONVERTIS_PARTIE(V, titre), CONVERTIS_PARTIE(V, texte),
                                     CONVERTIS_PARTIE(V, illustration),
                                     CONVERTIS_PARTIE(V, numeroPage), CONVERTIS_PARTIE(V, btNext),
                                     CONVERTIS_PARTIE(V, btPrev), CONVERTIS_PARTIE(V, tableau),
                                     platform::Partie<V>{"tableau.marque", &V::marque},
                                     platform::Partie<V>{"tableau.marque.unite", &V::unite},
                                     platform::Partie<V>{"tableau.marque.uniteL", &V::uniteL},
                                     platform::Partie<V>{"tableau.marque.virgule", &V::virgule},
                                     platform::Partie<V>{"tableau.marque.cube", &V::cube}});
    }
    static constexpr std::array<const char*, 6> duTableau{"tableau",
                                                          "tableau.marque",
                                                          "tableau.marque.unite",
                                                          "tableau.marque.uniteL",
                                                          "tableau.marque.virgule",
                                                          "tableau.marque.cube"};
};

#undef CONVERTIS_PARTIE
